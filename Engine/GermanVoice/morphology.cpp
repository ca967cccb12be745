// The German morphological analysis: the entry with its stage order, the
// final stress correction of the marked stems, and the composition every
// stage shares (join, select_candidate, constituent_reading, the part
// readings and the table lookups).
#include "Engine/GermanVoice/morphology.h"

#include <cstring>
#include <iterator>

#include "Engine/GermanVoice/best_effort.h"
#include "Engine/GermanVoice/letter_rules.h"
#include "Engine/GermanVoice/root_planner.h"
#include "Engine/GermanVoice/word_tables.h"
#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Text/german_lexicon.h"
#include "Engine/Text/lexicon_override.h"
#include "Engine/Text/spr_notation.h"

namespace german_voice::morphology {
namespace morphology_core {
namespace {

// Null stands for the shipped record; current_sources() makes that choice. The pointer also goes
// into failure_key, so a failure found under one record is not taken for a failure under another.
thread_local const sources* g_sources = nullptr;

// The words (of the outermost word's analysis) already found to have no
// analysis. Stages ask for the same parts again and again, each asking
// the lexicon reading, which analyses the part again: without this a long
// unknown word costs time exponential in its length. Kept only for one
// outermost call, so nothing is remembered between calls; a full table
// only stops remembering.
struct failed_words {
  // Slot count of an open-addressed table. A key's home slot is key % size, and a search runs on
  // from there over at most 64 slots, wrapping at the end.
  static constexpr std::size_t size = 2048;
  uint64_t keys[size];
  // A slot counts as filled when its generation equals the current one. Raising the current
  // generation therefore empties the whole table without touching its slots.
  uint32_t generations[size];
  uint32_t generation;
  // How many analyse() calls are open on this thread. At 0 the next call is an outermost one and
  // starts a new generation; nested calls share the running one.
  int depth;
};
// Zeroed slots carry generation 0, and the first outermost call raises the counter to 1 before any
// lookup, so the fresh table reads as empty.
thread_local failed_words g_failed{};

// The table stores this key and not the word, so everything a failure depends on has to be mixed
// in: the folded letters, the override table and the sources record, the latter two by address.
uint64_t failure_key(const kavro_override_table* view, const char* w, std::size_t n) {
  uint64_t key = fnv1a64(w, n);
  key ^= reinterpret_cast<uintptr_t>(view) * 0x9E3779B97F4A7C15ull;
  key ^= reinterpret_cast<uintptr_t>(g_sources) * 0xC2B2AE3D27D4EB4Full;
  return key == 0 ? 1 : key;
}

// Linear probing. A stale slot ends the search with false, because remember_failure fills the
// first stale slot on the same path and nothing is removed within a generation. Both functions
// must keep the same start, step and limit of 64.
bool known_failure(uint64_t key) {
  for (std::size_t i = key % failed_words::size, probes = 0; probes < 64; ++probes, i = (i + 1) % failed_words::size) {
    if (g_failed.generations[i] != g_failed.generation) return false;
    if (g_failed.keys[i] == key) return true;
  }
  return false;
}

// When all 64 slots on the path are filled the key is dropped, which costs a repeated analysis and
// does not change a result. The path is not searched for the key first; a second copy would just
// occupy another slot.
void remember_failure(uint64_t key) {
  for (std::size_t i = key % failed_words::size, probes = 0; probes < 64; ++probes, i = (i + 1) % failed_words::size) {
    if (g_failed.generations[i] != g_failed.generation) {
      g_failed.generations[i] = g_failed.generation;
      g_failed.keys[i] = key;
      return;
    }
  }
}

// Stems whose compound reading carries its primary stress on the second
// stressed syllable (allerhöchst, jahrhundert, südost): searched exactly.
const char* const marked_stems[] = {
    "akademiemitglied", "allerart", "allererst", "allerfr\xfch", "allerheil", "allerh\xf6" "ch", "allerletzt",
    "allerlieb", "allermeist", "allermind", "allern\xe4" "ch", "allern\xf6t", "allerseel", "allerseit",
    "allersch\xf6n", "allersp\xe4t", "allerweg", "allerwen", "allerwert", "allerw\xe4rt", "arzneischrank",
    "arzneischr\xe4nk", "arzneiwar", "eulenspiegelei", "olivgr\xfcn", "untendurchm\xfcss", "buchstabier",
    "demn\xe4" "ch", "dorthingebracht", "falschm\xfcnzerei", "freibeuterei", "jahrhund", "jahrhundert", "jahrtaus",
    "jahrtausend", "jahrzehnt", "komparserie", "massenkarambolag", "nahost", "neueng", "nordost", "nordwest",
    "nord\xf6st", "psychotherapeut", "radiogramm", "radioskop", "radiotelegramm", "radiotelegraphie",
    "radiotelephonie", "rotgr\xfcn", "schauspielerei", "spitzb\xfc" "berei", "stadtausw\xe4rt", "s\xfc" "dost",
    "s\xfc" "dwest", "s\xfc" "d\xf6st", "vielweiberei", "viertelstund", "wahrschein", "wenngleich",
    "wichtigtuerei", "wilddieberei", "willkomm", "wortklauberei", "w\xe4hrenddess", "zweifelsohn"};
// The count has to change with the table. Some stems are split literals because a hex escape
// swallows every hex digit after it: in "h\xf6" "ch" the c would otherwise become part of the
// escape.
static_assert(std::size(marked_stems) == 66);

int shipped_root_plan(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                      std::size_t dst_size, std::size_t* out_length, int alternative, int strict) {
  return root_planner::root_plan(view, word, length, dst, dst_size, out_length, alternative, strict);
}

// Lower-case letters only, so the byte has to go through lower() first.
bool letter_byte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || c == 0xDF || c == 0xE4 || c == 0xF6 || c == 0xFC;
}

// In Windows-1252 the upper-case umlauts lie 32 below the lower-case ones, just as A-Z does: 0xC4
// + 32 is 0xE4. Other bytes pass unchanged and are left for letter_byte to judge.
unsigned char lower(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c == 0xC4 || c == 0xD6 || c == 0xDC) return static_cast<unsigned char>(c + 32);
  return c;
}

bool marked_stem(const char* stem, std::size_t length) {
  for (const char* m : marked_stems)
    if (std::strlen(m) == length && std::memcmp(m, stem, length) == 0) return true;
  return false;
}

// The length of the stem the marked test compares.
std::size_t marked_cut(const char* w, std::size_t n) {
  // The length limits leave at least three letters. "jahrhunderten" loses "en" and "viertelstunde"
  // loses "e", which gives the listed "jahrhundert" and "viertelstund". "ens" is tested first
  // because the last branch would take just its "s"; the "ss" test keeps "w\xe4hrenddess" whole.
  std::size_t s = n;
  if (n >= 6 && ends(w, n, "ens"))
    s = n - 3;
  else if (n >= 5 && (ends(w, n, "en") || ends(w, n, "em") || ends(w, n, "er") || ends(w, n, "es")))
    s = n - 2;
  else if (n >= 4 && (ends(w, n, "e") || (ends(w, n, "s") && !ends(w, n, "ss"))))
    s = n - 1;
  // Applied to what the ending left over, so a word in "eln" is not reached but one in "elen"
  // loses four letters in all.
  if (s > 4 && ends(w, s, "el")) s -= 2;
  return s;
}

// The first stressed mark 1 gives way to the first later mark 2.
void move_primary(result& r) {
  // A mark is a dot followed by 0, 1 or 2. Marks 1, 0, 2 become 2, 0, 1, so the two syllables swap
  // their stress and the length stays the same. The reading is left alone when its first stressed
  // mark is 2 or when no 2 follows the 1.
  std::size_t first = npos;
  for (std::size_t i = 0; i + 1 < r.length; ++i) {
    if (r.text[i] != '.' || r.text[i + 1] < '0' || r.text[i + 1] > '2') continue;
    if (first == npos) {
      if (r.text[i + 1] == '0') continue;
      if (r.text[i + 1] != '1') return;
      first = i;
    } else if (r.text[i + 1] == '2') {
      r.text[i + 1] = '1';
      r.text[first + 1] = '2';
      return;
    }
  }
}

// Genitive "s" after a schwa syllable: -1 gives up the whole word.
int genitive_s(const kavro_override_table* view, const char* w, std::size_t n, result& out) {
  if (n < 5) return 0;
  if (!(ends(w, n, "ens") || (n >= 6 && (ends(w, n, "erns") || ends(w, n, "elns"))) || ends(w, n, "ers"))) return 0;
  result base;
  // The word without its "s" is read as a word of its own, and that reading is reused below. The
  // upper limit leaves room for the one byte the result gains.
  if (!read(view, w, n - 1, base) || base.length < 5 || base.length > 1022) return 0;
  // The base must contain "@" or "R" somewhere in its reading; without either, the ending was not
  // read as a schwa syllable and the "s" is not added.
  if (std::memchr(base.text, '@', base.length) == nullptr && std::memchr(base.text, 'R', base.length) == nullptr)
    return -1;
  // Takes off the closing "]" so that the "s" lands inside the last syllable: "...n]" becomes
  // "...ns]".
  assign(out, base.text, base.length - 1);
  append(out, "s]");
  return well_formed(out) ? 1 : 0;
}

using stage_fn = int (*)(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*);

// A stage counts as a hit when it returns exactly 1 and leaves a non-empty reading. Otherwise the
// length is cleared again, so that a partial result of one stage cannot reach the next.
int run(stage_fn f, const kavro_override_table* view, const char* w, std::size_t n, result& r) {
  r.length = 0;
  r.overflow = false;
  if (f(view, w, n, r.text, &r.length) == 1 && r.length > 0) return 1;
  r.length = 0;
  return 0;
}

int feminine_form(const kavro_override_table* view, const char* w, std::size_t n, char* dst, std::size_t* out) {
  if (current_sources().feminine_ending(w, n) == 0) return 0;
  result r;
  if (!plan(view, w, n, r)) return 0;
  return emit(r, dst, out);
}

// The whole word is tried first. Failing that, "un" or "ab" is split off a word of nine or more
// letters and the rest is derived alone. Joining with stress 2 keeps the primary stress on the
// prefix: "`[.1Un]" and "`[.1a.0b]" give "`[.1Un.2a.0b]".
int derive_er_un_ab(const kavro_override_table* view, const char* w, std::size_t n, char* dst, std::size_t* out) {
  if (derive_er(view, w, n, dst, out) == 1) return 1;
  const bool un = begins(w, n, "un");
  if (n < 9 || !(un || begins(w, n, "ab"))) return 0;
  result rest, head, joined;
  if (derive_er(view, w + 2, n - 2, rest.text, &rest.length) != 1) return 0;
  assign(head, un ? "`[.1Un]" : "`[.1Ap]", 7);
  if (!join(head, rest, 2, "", joined)) return 0;
  return emit(joined, dst, out);
}

int negative_adjective_word(const kavro_override_table* view, const char* w, std::size_t n, char* dst,
                            std::size_t* out) {
  return negative_adjective(view, w, n, dst, out);
}

int inflect_plain(const kavro_override_table* view, const char* w, std::size_t n, char* dst, std::size_t* out) {
  return inflect(view, w, n, dst, out, nullptr);
}

// The limit itself is excluded: gated(n, 9) lets words of ten or more letters through, gated(n, 6)
// those of seven or more.
int gated(std::size_t n, std::size_t over) { return n > over ? 1 : 0; }

int tion_stage(const kavro_override_table* view, const char* w, std::size_t n, char* dst, std::size_t* out) {
  return gated(n, 9) && tion_compound(view, w, n, dst, out) == 1;
}
// Any non-zero result of en_form is turned into 1, unlike the neighbouring wrappers, which accept
// exactly 1. The test for a non-empty reading in run() still applies.
int en_form_stage(const kavro_override_table* view, const char* w, std::size_t n, char* dst, std::size_t* out) {
  return en_form(view, w, n, dst, out, 0) != 0 ? 1 : 0;
}
int unstressed_stage(const kavro_override_table* view, const char* w, std::size_t n, char* dst, std::size_t* out) {
  return gated(n, 6) && unstressed_first_member(view, w, n, dst, out) == 1;
}
int bound_heads_stage(const kavro_override_table* view, const char* w, std::size_t n, char* dst, std::size_t* out) {
  return n != 6 && bound_heads(view, w, n, dst, out) == 1;
}
int after_n_stage(const kavro_override_table* view, const char* w, std::size_t n, char* dst, std::size_t* out) {
  return gated(n, 6) && split_after_n(view, w, n, dst, out) == 1;
}
int after_double_stage(const kavro_override_table* view, const char* w, std::size_t n, char* dst,
                       std::size_t* out) {
  return gated(n, 6) && split_after_double(view, w, n, dst, out) == 1;
}
int strict_weak_stage(const kavro_override_table*, const char* w, std::size_t n, char* dst, std::size_t* out) {
  return strict_weak_inflection91(w, n, dst, out);
}
int er_weak_stage(const kavro_override_table*, const char* w, std::size_t n, char* dst, std::size_t* out) {
  return er_weak_inflection(w, n, dst, out);
}

// Stages 1 to 28, then 30 and 31a, in order; the collecting stages (29,
// 31b) and the rest stand between them in analyse().
const stage_fn before_particles[] = {
    particle_observed_verb, infix_zu,          feminine_form,          pronominal_particle,
    superlative_ending,     lich_derivation91, haft_derivation,        ig_weak_inflection,
    outer_weak_s,           tion_stage,        en_form_stage,          negative_particle,
    nested_weak_inflection, participle,        comparative,            weak_verb,
    unstressed_stage,       lexical_weak_prefix, ig_derivation,        derive_en_ung,
    derive_er_un_ab,        inflect_weak_adjective, negative_adjective_word, inflect_contracted_el,
    inflect_plain,          diminutive_t,      negative_weak_prefix,   structured_prefix,
    strict_weak_stage};
// Reached when separable_particles neither found a reading nor met an ambiguity.
const stage_fn after_particles[] = {el_weak_inflection, er_weak_stage, weak_left_particle, prefixed_compound,
                                    root_at_syllable_boundary};
// Reached when inflected_heads neither found a reading nor met an ambiguity.
const stage_fn after_heads[] = {nominal_linking_s, bound_heads_stage, free_first_member, legal_cluster_split,
                                cluster_compound,  after_n_stage,     after_double_stage, particle_cluster_compound,
                                retry_weak_prefix};

// 1 a reading recorded in r, 0 none (also for an ambiguous word).
int analyse(const kavro_override_table* view, const char* w, std::size_t n, result& r) {
  // The first hit wins, so the order of the tables is a ranking. Moving a stage changes the
  // reading of each word that more than one stage can handle.
  for (stage_fn f : before_particles)
    if (run(f, view, w, n, r)) return 1;
  r.length = 0;
  const int particles = separable_particles(view, w, n, r);
  // An ambiguous split ends the analysis instead of falling through, as a later stage would
  // otherwise settle the word on a reading the split left open. The same holds for inflected_heads
  // below.
  if (particles == stage_ambiguous) return 0;
  if (particles == stage_found && r.length > 0) return 1;
  for (stage_fn f : after_particles)
    if (run(f, view, w, n, r)) return 1;
  r.length = 0;
  const int heads = inflected_heads(view, w, n, r);
  if (heads == stage_ambiguous) return 0;
  if (heads == stage_found && r.length > 0) return 1;
  for (stage_fn f : after_heads)
    if (run(f, view, w, n, r)) return 1;
  r.length = 0;
  // As the last stage, its -1 and its 0 come to the same thing here: no analysis.
  return genitive_s(view, w, n, r) == 1 ? 1 : 0;
}

}  // namespace
}  // namespace morphology_core

using namespace morphology_core;

// Built once, on first use. The entries are matched by position, so they must follow the field
// order of sources.
const sources& shipped_sources() {
  static const sources record{kavro_german_lexicon_word,
                              kavro_german_g2p_word,
                              kavro_german_g2p_word_best_effort,
                              shipped_root_plan,
                              kavro_german_feminine_ending,
                              kavro_german_morphology_prefix_onset,
                              kavro_german_root_coda_legal,
                              kavro_german_morphology_constituent_class,
                              kavro_german_observed_verb,
                              &word_tables::morphology_tables()};
  return record;
}

const sources& current_sources() { return g_sources != nullptr ? *g_sources : shipped_sources(); }

// Affects the calling thread alone. The caller passes the returned pointer back in to end the
// scope, and because the record is kept by address it must outlive that scope. Null selects the
// shipped record.
const sources* sources_scope(const sources* record) {
  const sources* previous = g_sources;
  g_sources = record;
  return previous;
}

// Spelling.

bool vowel_letter(unsigned char c) {
  // Here "y" is a vowel, unlike in is_vowel of the letter rules, so the two tests are not
  // interchangeable.
  switch (c) {
    case 'a': case 'e': case 'i': case 'o': case 'u': case 'y': case 0xE4: case 0xF6: case 0xFC:
      return true;
    default:
      return false;
  }
}

// The sharp s (0xDF) counts as a consonant. Bytes that letter_byte rejects are neither vowel nor
// consonant.
bool consonant_letter(unsigned char c) { return letter_byte(c) && !vowel_letter(c); }

bool ends(const char* word, std::size_t length, const char* suffix) {
  const std::size_t k = std::strlen(suffix);
  return length >= k && std::memcmp(word + length - k, suffix, k) == 0;
}

bool begins(const char* word, std::size_t length, const char* prefix) {
  const std::size_t k = std::strlen(prefix);
  return length >= k && std::memcmp(word, prefix, k) == 0;
}

int prefix_onset(const char* word, std::size_t end, std::size_t start) {
  return current_sources().prefix_onset(word, end, start);
}

int root_coda_legal(const char* cluster, std::size_t length) {
  return current_sources().root_coda_legal(cluster, length);
}

// Phonetic strings.

bool reading_ends(const result& reading, const char* suffix) { return ends(reading.text, reading.length, suffix); }

bool reading_begins(const result& reading, const char* prefix) {
  return begins(reading.text, reading.length, prefix);
}

bool has_mark(const result& reading, char digit, std::size_t from) {
  for (std::size_t i = from; i + 1 < reading.length; ++i)
    if (reading.text[i] == '.' && reading.text[i + 1] == digit) return true;
  return false;
}

std::size_t mark_count(const result& reading) {
  std::size_t count = 0;
  for (std::size_t i = 0; i + 1 < reading.length; ++i)
    if (reading.text[i] == '.' && reading.text[i + 1] >= '0' && reading.text[i + 1] <= '2') ++count;
  return count;
}

// Returns the index of the dot, not of the digit, which is the position drop_mark expects. The
// loop condition also covers readings of length 0 and 1, which give npos.
std::size_t last_mark(const result& reading) {
  for (std::size_t i = reading.length; i-- > 1;)
    if (reading.text[i - 1] == '.' && reading.text[i] >= '0' && reading.text[i] <= '2') return i - 1;
  return npos;
}

// Text is added whole or not at all. Once an append has failed, the overflow flag makes later ones
// fail too, so callers may chain appends and leave the check to well_formed or emit.
bool append(result& out, const char* text, std::size_t length) {
  if (out.overflow || out.length + length > reading_size - 1) {
    out.overflow = true;
    return false;
  }
  std::memcpy(out.text + out.length, text, length);
  out.length += length;
  out.text[out.length] = 0;
  return true;
}

bool append(result& out, const char* text) { return append(out, text, std::strlen(text)); }

// Clears an earlier overflow, so a result can be reused. The text must not lie inside out, whose
// first byte is overwritten before the copy.
bool assign(result& out, const char* text, std::size_t length) {
  out.length = 0;
  out.overflow = false;
  out.text[0] = 0;
  return append(out, text, length);
}

bool well_formed(const result& reading) {
  return !reading.overflow && kavro_german_lexicon_validate_spr(reading.text, reading.length) == 1;
}

// The test for 0 is needed because strchr also finds the terminating NUL of its string.
bool vowel_symbol(char c) { return c != 0 && std::strchr("aAeEiIoOuUyY@R'", c) != nullptr; }

// Cutting more bytes than there are empties the reading; a plain subtraction would wrap around.
void cut(result& reading, std::size_t bytes) {
  reading.length = bytes > reading.length ? 0 : reading.length - bytes;
  reading.text[reading.length] = 0;
}

// m is the index of the dot and its digit must lie inside the reading, since the count of bytes to
// move would wrap otherwise. The tail closes up over the two bytes.
void drop_mark(result& reading, std::size_t m) {
  std::memmove(reading.text + m, reading.text + m + 2, reading.length - m - 2);
  reading.length -= 2;
  reading.text[reading.length] = 0;
}

// Works on the very last byte, so the closing "]" has to be removed first; with the bracket still
// there nothing changes.
void devoice_final(result& reading) {
  if (reading.length == 0) return;
  char& c = reading.text[reading.length - 1];
  if (c == 'b')
    c = 'p';
  else if (c == 'd')
    c = 't';
  else if (c == 'g')
    c = 'k';
  else if (c == 'z')
    c = 's';
}

bool entry_reading(const rvm_dict_entry* entry, result& out) {
  return entry != nullptr && entry->text_length >= 0 &&
         assign(out, entry->text, static_cast<std::size_t>(entry->text_length));
}

// There is no capacity argument: dst must have room for the reading and its NUL, up to
// reading_size bytes. On 0 neither dst nor out_length is touched.
int emit(const result& reading, char* dst, std::size_t* out_length) {
  if (reading.overflow || reading.length == 0 || reading.length > reading_size - 1) return 0;
  std::memcpy(dst, reading.text, reading.length);
  dst[reading.length] = 0;
  *out_length = reading.length;
  return 1;
}

// Readings of parts.

int read(const kavro_override_table* view, const char* word, std::size_t length, result& out) {
  // The lexicon reading may analyse the part in turn and so come back to the entry below; those
  // nested calls are what the depth counter and the failure table deal with.
  out.length = 0;
  out.overflow = false;
  if (current_sources().lexicon_word(view, word, length, out.text, reading_size, &out.length) == 1) return 1;
  out.length = 0;
  return 0;
}

// The strict plan goes first. Words in "et" or "est" get a second, non-strict try, and the other
// words end with the strict answer.
int plan(const kavro_override_table* view, const char* word, std::size_t length, result& out, int alternative) {
  const sources& s = current_sources();
  out.length = 0;
  out.overflow = false;
  if (s.root_plan(view, word, length, out.text, reading_size, &out.length, alternative, 1) == 1) return 1;
  if ((length >= 2 && ends(word, length, "et")) || (length >= 3 && ends(word, length, "est"))) {
    out.length = 0;
    if (s.root_plan(view, word, length, out.text, reading_size, &out.length, alternative, 0) == 1) return 1;
  }
  out.length = 0;
  return 0;
}

int letter_rules(const char* word, std::size_t length, result& out) {
  out.length = 0;
  out.overflow = false;
  if (current_sources().letter_rules(word, length, out.text, reading_size, &out.length) == 1) return 1;
  out.length = 0;
  return 0;
}

int best_effort(const char* word, std::size_t length, result& out) {
  out.length = 0;
  out.overflow = false;
  if (current_sources().best_effort(word, length, out.text, reading_size, &out.length, nullptr) == 1) return 1;
  out.length = 0;
  return 0;
}

int look_up(const kavro_override_table* view, const char* word, std::size_t length, const rvm_dict_entry** out) {
  return kavro_lexicon_find_override(view, word, length, out);
}

uint32_t roots_roles(const kavro_override_table* view, const char* word, std::size_t length) {
  return roles_for(current_sources().data->roots, view, word, length, nullptr);
}

// The fixture world's roots on a test's thread, the generated ones else.
uint32_t spelling_roles(const char* word, std::size_t length) {
  return german_voice::spelling_roles(current_sources().data->roots, word, length);
}

uint32_t constituent_class(const char* word, std::size_t length) {
  return static_cast<uint32_t>(current_sources().constituent_class(word, length));
}

bool observed_verb(const char* word, std::size_t length) { return current_sources().observed_verb(word, length) == 1; }

// Composition.

int join(const char* left, std::size_t left_length, const char* right, std::size_t right_length, int stress,
         const char* glue, char* dst, std::size_t* out_length) {
  // Each part needs at least four bytes, the brackets and something between them. The left part
  // loses its "]" and the right part its "`[": "`[.1a]", glue "s" and "`[.1b]" with stress 2 give
  // "`[.1as.2b]". The size test counts the three dropped bytes as well, so the appends cannot
  // overflow.
  const std::size_t glue_length = glue != nullptr ? std::strlen(glue) : 0;
  if (left_length <= 3 || right_length <= 3 || left_length + glue_length + right_length > reading_size - 1) return 0;
  result r;
  assign(r, left, left_length - 1);
  if (stress == 2) {
    // Of two neighbouring secondary stresses of the left part the earlier
    // one goes.
    std::size_t previous = npos;
    for (std::size_t i = 0; i + 1 < r.length; ++i) {
      if (r.text[i] != '.' || r.text[i + 1] < '0' || r.text[i + 1] > '2') continue;
      // Neighbouring means next to each other in the sequence of marks. Marks 1, 2, 2 become 1, 0,
      // 2, while 2, 0, 2 stays because an unstressed syllable stands between.
      if (r.text[i + 1] == '2' && previous != npos && r.text[previous + 1] == '2')
        r.text[previous + 1] = '0';
      previous = i;
    }
  }
  append(r, glue != nullptr ? glue : "", glue_length);
  const std::size_t right_start = r.length;
  append(r, right + 2, right_length - 2);
  // Starts at the right part, so the left part keeps its primary stress. Marks 0 and 2 of the
  // right part stay; with stress 1 its own primary stays too.
  for (std::size_t i = right_start; i + 1 < r.length; ++i)
    if (r.text[i] == '.' && r.text[i + 1] == '1') r.text[i + 1] = static_cast<char>('0' + stress);
  if (!reading_begins(r, "`[") || !well_formed(r)) return 0;
  return emit(r, dst, out_length);
}

// out must be neither left nor right: its length is cleared before theirs are read, and the join
// would then fail for a part that looks empty.
int join(const result& left, const result& right, int stress, const char* glue, result& out) {
  out.overflow = false;
  out.length = 0;
  if (join(left.text, left.length, right.text, right.length, stress, glue, out.text, &out.length) == 1) return 1;
  out.length = 0;
  return 0;
}

// Lets a collecting stage detect ambiguity. The first candidate is recorded, an identical later
// one is accepted, and a different one returns 0 and leaves the recorded reading as it was.
int select_candidate(result& recorded, const char* candidate, std::size_t candidate_length) {
  if (recorded.length == 0) return assign(recorded, candidate, candidate_length) ? 1 : 0;
  return recorded.length == candidate_length && std::memcmp(recorded.text, candidate, candidate_length) == 0 ? 1 : 0;
}

// The sources are tried in a fixed order: lexicon reading, root plan, then by mode. Mode 0 stops
// there, mode 2 adds the alternative root plan, and any non-zero mode ends with the best-effort
// reading from the spelling alone.
int constituent_reading(const kavro_override_table* view, const char* part, std::size_t length, result& out,
                        int mode) {
  if (read(view, part, length, out)) return 1;
  if (plan(view, part, length, out)) return 1;
  if (mode == 2 && plan(view, part, length, out, 1)) return 1;
  if (mode == 0) return 0;
  return best_effort(part, length, out);
}

}  // namespace german_voice::morphology

int kavro_german_morphology_word(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                                 std::size_t dst_size, std::size_t* out_length) {
  using namespace german_voice::morphology;
  using namespace german_voice::morphology::morphology_core;
  // A null dst with size 0 is allowed and asks for the length. A word above max_word returns 0
  // before its bytes are looked at, so an unaccepted letter gives -1 only within that limit.
  if (word == nullptr || length == 0 || out_length == nullptr || (dst == nullptr && dst_size != 0)) return -1;
  if (view == nullptr || length > max_word) return 0;
  char w[max_word + 1];
  for (std::size_t i = 0; i < length; ++i) {
    const unsigned char c = lower(static_cast<unsigned char>(word[i]));
    if (!letter_byte(c)) return -1;
    w[i] = static_cast<char>(c);
  }
  w[length] = 0;
  // Nested calls skip this and keep what the outermost word has learned so far.
  if (g_failed.depth == 0 && ++g_failed.generation == 0) {
    // Every slot's generation is stale once the counter wraps.
    for (uint32_t& g : g_failed.generations) g = 0;
    g_failed.generation = 1;
  }
  const uint64_t key = failure_key(view, w, length);
  // Can hit in nested calls only, since an outermost call has just started an empty generation.
  if (known_failure(key)) return 0;
  result r;
  r.length = 0;
  r.overflow = false;
  // The depth must be raised around analyse() and lowered before any return; left too high, it
  // would stop later words from getting a new generation.
  ++g_failed.depth;
  const int found = analyse(view, w, length, r);
  --g_failed.depth;
  if (!found) {
    // Recorded after the analysis has run to its end. Successes are not kept, so a part that does
    // have a reading is analysed again each time it is asked for.
    remember_failure(key);
    return 0;
  }
  // Looks at the spelling and not at the stage that produced the reading, and applies to nested
  // parts as well. Swapping two digits leaves the length reported below unchanged.
  const std::size_t stem = marked_cut(w, length);
  if (marked_stem(w, stem)) move_primary(r);
  *out_length = r.length;
  // The length excludes the NUL, so a capacity equal to it is still too small. out_length is
  // already set, and the caller can repeat the call with one byte more than it says.
  if (dst == nullptr || dst_size <= r.length) return -2;
  std::memcpy(dst, r.text, r.length + 1);
  return 1;
}
