// The German readings' word tables and their lookups. The big tables are
// generated (tools/german-word-tables) into Engine/GermanVoice/data/*.inc;
// the short ones the design gives in full are written out here.
#include "Engine/GermanVoice/word_tables.h"

#include <cstring>
#include <iterator>

#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Text/lexicon_override.h"

namespace german_voice {
namespace word_tables {
namespace {

constexpr kavro_german_class_row kClasses[] = {
#include "Engine/GermanVoice/data/classes.inc"
};
// Roots and inflections share one row type: a spelling, its roles, and a digest of the lexicon
// text that roles_for compares before it believes the roles.
constexpr kavro_german_role_row kRoots[] = {
#include "Engine/GermanVoice/data/roots.inc"
};
constexpr kavro_german_role_row kInflections[] = {
#include "Engine/GermanVoice/data/inflections.inc"
};
// Rows do not hold roles themselves but indices into kObservedRoles, one each for the context,
// fallback and alternative reading.
constexpr kavro_german_observed_row kObservedWords[] = {
#include "Engine/GermanVoice/data/observed_words.inc"
};
constexpr kavro_german_observed_role kObservedRoles[] = {
#include "Engine/GermanVoice/data/observed_roles.inc"
};

// Longer particles stand before the shorter ones they begin with, so that
// a scan in order takes the longest.
constexpr kavro_german_particle kParticles[] = {
    {"weiter", "`[.1v'aj'.0tR]"},
    {"kennen", "`[.1kE.0n@n]"},
    {"fort", "`[.1fOrt]"},
    {"gegen\xfc" "ber", "`[.0ge.0g@n.1y.0bR]"},
    {"herunter", "`[.0hE.1rUn.0tR]"},
    {"hin\xfc" "ber", "`[.0hI.1ny.0bR]"},
    {"hervor", "`[.0hEr.1for]"},
    {"heraus", "`[.0hE.1r'aw's]"},
    {"herein", "`[.0hE.1r'aj'n]"},
    {"herauf", "`[.0hE.1r'aw'f]"},
    {"hinauf", "`[.0hI.1n'aw'f]"},
    {"hinein", "`[.0hI.1n'aj'n]"},
    {"hinaus", "`[.0hI.1n'aw's]"},
    {"vorbei", "`[.0for.1b'aj']"},
    {"herab", "`[.0hE.1rAp]"},
    {"heran", "`[.0hE.1rAn]"},
    {"herum", "`[.0hE.1rUm]"},
    {"hinab", "`[.0hI.1nAp]"},
    {"her", "`[.1hEr]"},
    {"hin", "`[.1hIn]"},
    {"zusammen", "`[.0Tu.1zA.0m@n]"},
    {"zur\xfc" "ck", "`[.0Tu.1rYk]"},
    {"nach", "`[.1nax]"},
    {"auf", "`[.1'aw'f]"},
    {"aus", "`[.1'aw's]"},
    {"bei", "`[.1b'aj']"},
    {"ein", "`[.1'aj'n]"},
    {"mit", "`[.1mIt]"},
    {"vor", "`[.1for]"},
    {"weg", "`[.1vEk]"},
    {"ab", "`[.1Ap]"},
    {"an", "`[.1An]"},
    {"um", "`[.1Um]"},
    {"zu", "`[.1Tu]"},
};

// Short endings stand before longer ones that contain them, so a scan that stopped at the first
// fitting suffix would take e and not te from machte. This is the reverse of the order in
// kParticles.
constexpr const char* kVerbEndings[] = {"e",   "en",  "est", "et",  "st",   "t",     "te",    "ten",   "test", "tet",
                                        "tes", "ter", "tem", "end", "ende", "enden", "endem", "ender", "endes"};

// Sorted byte-wise; looked up by exact length and bytes.
constexpr const char* kRootCodas[] = {
    "bb",  "bst", "ch",   "chs",  "chst", "cht", "chz", "ck",   "dd",   "dl",  "dn",  "dt",  "ff",  "ft",  "gd",
    "gg",  "gn",  "hl",   "hm",   "hn",   "hnd", "hnt", "hr",   "hrd",  "hrt", "kk",  "kt",  "lb",  "lbst", "lch",
    "ld",  "ldt", "lf",   "lft",  "lg",   "lk",  "ll",  "lm",   "ln",   "lp",  "lph", "ls",  "lst", "lt",  "lz",
    "mb",  "md",  "mm",   "mp",   "mpf",  "mph", "ms",  "mt",   "nch",  "nd",  "ndt", "nf",  "nft", "ng",  "ngs",
    "ngst", "nk", "nn",   "ns",   "nst",  "nt",  "nth", "ntz",  "nz",   "pf",  "ph",  "pp",  "pst", "pt",  "rb",
    "rbst", "rch", "rcht", "rck", "rd",   "rdt", "rf",  "rft",  "rg",   "rh",  "rk",  "rl",  "rm",  "rn",  "rnst",
    "rnz", "rp",  "rph",  "rr",   "rrh",  "rs",  "rst", "rt",   "rth",  "rtz", "rv",  "rz",  "rzt", "sch", "sk",
    "sp",  "ss",  "st",   "th",   "tt",   "tz",  "wn",  "wsk",  "zt",   "zz",
};

// One lookup for the row types that have a word column. The key is compared as given, so folding
// is up to the caller.
template <typename Row>
const Row* search(const Row* rows, std::size_t count, const char* word, std::size_t length) {
  return find_row(rows, count, [](const Row& row) { return row.word; }, word, length);
}

// A lower-cased copy in the caller's buffer of `size` bytes (NUL behind),
// or false when the word does not fit.
bool lower_copy(const char* word, std::size_t length, char* buffer, std::size_t size) {
  // A length equal to size is refused because the NUL needs a byte: a buffer of 128 holds at most
  // 127 letters.
  if (word == nullptr || length >= size) return false;
  for (std::size_t i = 0; i < length; ++i) buffer[i] = fold(word[i]);
  buffer[length] = '\0';
  return true;
}

bool upper_case(char letter) {
  // Text is in single-byte Latin-1, where 0xC4, 0xD6 and 0xDC are the capital umlauts. The cast is
  // needed because those bytes are negative where char is signed, and the comparisons would fail.
  auto c = static_cast<unsigned char>(letter);
  return (c >= 'A' && c <= 'Z') || c == 0xC4 || c == 0xD6 || c == 0xDC;
}

char upper(char letter) {
  auto c = static_cast<unsigned char>(letter);
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 32);
  // Umlauts have the same distance of 32 between the cases as a to z. The sharp s, 0xDF, has no
  // capital in this encoding and passes through unchanged.
  if (c == 0xE4 || c == 0xF6 || c == 0xFC) return static_cast<char>(c - 32);
  return letter;
}

// strchr also finds the terminating NUL of the set, so without the first test a '\0' would count
// as a member.
bool one_of(char letter, const char* set) { return letter != '\0' && std::strchr(set, letter) != nullptr; }

// Folds first because vowel knows lower-case letters only. The index is not checked; callers keep
// it within the word.
bool vowel_at(const char* word, std::size_t i) { return vowel(fold(word[i])) == 1; }

// Only the word is folded, so the suffix must be written in lower case. The length test comes
// first, as length - n would otherwise wrap around.
bool ends_with_folded(const char* word, std::size_t length, const char* suffix) {
  std::size_t n = std::strlen(suffix);
  if (n > length) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (fold(word[length - n + i]) != suffix[i]) return false;
  }
  return true;
}

template <typename Row, std::size_t N>
const Row* rows_of(const Row (&table)[N], std::size_t* count) {
  if (count) *count = N;
  return table;
}

// An index out of range falls back to entry 0, so the lookup stays within the table whatever the
// row holds.
const kavro_german_observed_role& role_at(uint8_t index) {
  // The generator writes only indices below the table's size.
  return kObservedRoles[index < std::size(kObservedRoles) ? index : 0];
}

}  // namespace
}  // namespace word_tables

namespace wt = word_tables;

// Touches A to Z and the three capital umlauts and ignores the locale, so that keys come out the
// same on each machine.
char fold(char letter) {
  auto c = static_cast<unsigned char>(letter);
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c + 32);
  if (c == 0xC4 || c == 0xD6 || c == 0xDC) return static_cast<char>(c + 32);
  return letter;
}

// y counts as a vowel, and capitals yield 0, so letters have to be folded before they are passed
// in.
int vowel(char letter) {
  switch (static_cast<unsigned char>(letter)) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case 'y':
    case 0xE4:
    case 0xF6:
    case 0xFC:
      return 1;
    default:
      return 0;
  }
}

// Negative when key sorts before word. Bytes compare as unsigned, which puts umlauts behind z, and
// a prefix sorts before the longer word: "ab" against "abc" gives -1. Only key has to end in NUL.
int compare_key(const char* key, const char* word, std::size_t length) {
  std::size_t key_length = std::strlen(key);
  std::size_t shorter = key_length < length ? key_length : length;
  int c = std::memcmp(key, word, shorter);
  if (c != 0) return c;
  if (key_length == length) return 0;
  return key_length < length ? -1 : 1;
}

// The 64-bit FNV-1a hash: xor first, then multiply, with unsigned wrap-around intended. The cast
// keeps umlaut bytes from being sign-extended, which would change the hash and make the digests in
// the role tables miss.
uint64_t fnv1a64(const char* bytes, std::size_t length) {
  uint64_t hash = 0xcbf29ce484222325ULL;
  for (std::size_t i = 0; i < length; ++i) {
    hash ^= static_cast<unsigned char>(bytes[i]);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

role_table roots() { return {wt::kRoots, std::size(wt::kRoots)}; }
role_table inflections() { return {wt::kInflections, std::size(wt::kInflections)}; }

const kavro_german_class_row* classes(std::size_t* count) { return wt::rows_of(wt::kClasses, count); }
const kavro_german_observed_row* observed_words(std::size_t* count) { return wt::rows_of(wt::kObservedWords, count); }
const kavro_german_observed_role* observed_roles(std::size_t* count) { return wt::rows_of(wt::kObservedRoles, count); }
// The same table and order as particles, for callers that want a pointer and a count.
const kavro_german_particle* prefixes(std::size_t* count) { return wt::rows_of(wt::kParticles, count); }
std::span<const kavro_german_particle> particles() { return wt::kParticles; }

// Matches the whole word byte for byte without folding, so "Auf" does not find "auf". The
// longest-first order plays no part here.
const kavro_german_particle* particle_named(const char* word, std::size_t length) {
  if (word == nullptr) return nullptr;
  for (const kavro_german_particle& p : wt::kParticles)
    if (p.length == length && std::memcmp(p.word, word, length) == 0) return &p;
  return nullptr;
}
const char* const* verb_endings(std::size_t* count) { return wt::rows_of(wt::kVerbEndings, count); }

// Tries the spelling as given and only on a result of 0 again with a capital, so "haus" also
// reaches "Haus". Other results, errors included, are returned at once. Words over 127 letters get
// no second try because the key would not fit.
int look_up_either(const kavro_override_table* view, const char* word, std::size_t length,
                   const rvm_dict_entry** out) {
  const int found = kavro_lexicon_find_override(view, word, length, out);
  if (found != 0 || word == nullptr || length == 0 || length > 127) return found;
  // A noun is listed with its capital.
  char key[128];
  std::memcpy(key, word, length);
  key[0] = wt::upper(key[0]);
  return kavro_lexicon_find_override(view, key, length, out);
}

// A role counts only while the lexicon still holds the text it was recorded for: if the entry
// found has another digest, the answer is 0, the same as for an unknown word. out is written only
// on success.
uint32_t roles_for(const kavro_german_role_row* table, std::size_t count, const kavro_override_table* view,
                   const char* word, std::size_t length, const rvm_dict_entry** out) {
  if (word == nullptr || table == nullptr || length < 3 || length > 24) return 0;
  char key[25];
  // Copied without folding, unlike in spelling_roles, so capitals stay in the key that the table
  // is searched with. The limit of 24 letters above leaves room for the NUL.
  std::memcpy(key, word, length);
  key[length] = '\0';
  const kavro_german_role_row* row = wt::search(table, count, key, length);
  if (row == nullptr) return 0;
  const rvm_dict_entry* entry = nullptr;
  const int found = look_up_either(view, key, length, &entry);
  if (found != 1 || entry == nullptr || entry->text == nullptr || entry->text_length < 0) return 0;
  if (fnv1a64(entry->text, static_cast<std::size_t>(entry->text_length)) != row->digest) return 0;
  if (out) *out = entry;
  return row->roles;
}

uint32_t spelling_roles(const char* word, std::size_t length) { return spelling_roles(roots(), word, length); }

// Goes by spelling alone, without the lexicon and its digest, so it can report roles where
// roles_for gives 0.
uint32_t spelling_roles(const role_table& table, const char* word, std::size_t length) {
  char key[128];
  if (length == 0 || !wt::lower_copy(word, length, key, sizeof key)) return 0;
  const kavro_german_role_row* row = wt::search(table.rows, table.count, key, length);
  return row ? row->roles : 0;
}

int ends(const kavro_german_word_role* record, const char* suffix) {
  if (record == nullptr || record->word == nullptr || suffix == nullptr) return 0;
  std::size_t n = std::strlen(suffix);
  // At least two letters must remain before the suffix: "gut" ends in "t", but "end" does not
  // count as ending in "end".
  if (record->length < n + 2) return 0;
  return wt::ends_with_folded(record->word, record->length, suffix) ? 1 : 0;
}

// Guesses a role from the ending for a word missing from the observed table. The code sits in the
// low 16 bits and the flag in bit 16, which word_role takes apart again. The tests run from
// special to general, and the first that fits decides.
uint32_t ending_role(const kavro_german_word_role* record) {
  constexpr uint32_t kFlag = 1u << 16;
  if (record == nullptr || record->word == nullptr) return 0x0C11 | kFlag;
  const char* w = record->word;
  std::size_t n = record->length;
  if (n > 4 && ends(record, "end")) return 0x1102 | kFlag;
  if ((n >= 4 && ends(record, "ig")) || (n >= 6 && (ends(record, "isch") || ends(record, "lich"))) ||
      (n >= 5 && (ends(record, "bar") || ends(record, "sam")))) {
    return 0x0C02 | kFlag;
  }
  // Must come before the plain "en" test below: "gegangen" gives 0x0C00 here, whereas "gehen",
  // with five letters, falls through to 0x0C12. The length is tested first so that w[1] exists.
  if ((n >= 6 && fold(w[0]) == 'g' && fold(w[1]) == 'e' && (ends(record, "e") || ends(record, "en"))) ||
      (n > 6 && ends(record, "ernen"))) {
    return 0x0C00 | kFlag;
  }
  if ((n >= 4 && ends(record, "en")) || ends(record, "ern") || ends(record, "eln") || ends(record, "t")) {
    return 0x0C12 | kFlag;
  }
  if (ends(record, "e") || ends(record, "te")) return 0x0C12 | kFlag;
  return 0x0C11 | kFlag;
}

// Fills in the role fields from the observed table, or failing that from the ending. context takes
// precedence over alternative, and only the readings without context go through the capital rule
// at the end.
void word_role(kavro_german_word_role* record, bool context, bool alternative) {
  if (record == nullptr) return;
  // Defaults for all three codes. For a word not in the table the context and default codes keep
  // this value, even when code is replaced by the guess.
  record->code = record->context_code = record->default_code = 0x0C11;
  record->code_flag = record->context_flag = record->default_flag = 1;
  record->flags = 0;
  record->found = 0;
  // The copy of the chosen flag follows the chosen code on every path, the
  // early ends included, so that no reader sees a stale one.
  record->chosen_flag = record->code_flag;
  char key[128];
  const kavro_german_observed_row* row = nullptr;
  if (record->length > 0 && record->length <= 127 && wt::lower_copy(record->word, record->length, key, sizeof key)) {
    row = wt::search(wt::kObservedWords, std::size(wt::kObservedWords), key, record->length);
  }
  if (row != nullptr) {
    const kavro_german_observed_role& ctx = wt::role_at(row->context);
    const kavro_german_observed_role& def = wt::role_at(row->fallback);
    const kavro_german_observed_role& chosen =
        context ? ctx : (alternative ? wt::role_at(row->alternative) : def);
    record->context_code = ctx.code;
    record->context_flag = ctx.flag;
    record->default_code = def.code;
    record->default_flag = def.flag;
    record->code = chosen.code;
    record->code_flag = chosen.flag;
    record->flags = row->flags;
    record->found = 1;
    if (context) {
      record->chosen_flag = record->code_flag;
      return;
    }
  } else {
    // An unknown word in context keeps 0x0C11; its ending is not consulted.
    if (context) return;
    uint32_t guess = ending_role(record);
    record->code = static_cast<uint16_t>(guess & 0xFFFF);
    record->code_flag = static_cast<uint8_t>(guess >> 16);
  }
  // A capital turns the low-byte classes 0, 2, 17 and 18 into 0x0C0B. "Wagen", if not in the
  // table, is first guessed as 0x0C12 from its "en", low byte 18, and ends as 0x0C0B. Other
  // classes keep their code despite the capital.
  unsigned word_class = record->code & 0xFF;
  if (record->length > 0 && wt::upper_case(record->word[0]) &&
      (word_class == 0 || word_class == 2 || word_class == 17 || word_class == 18)) {
    record->code = 0x0C0B;
    record->code_flag = 1;
    record->flags = 0;
  }
  record->chosen_flag = record->code_flag;
}

}  // namespace german_voice

using german_voice::fold;
using german_voice::vowel;

int kavro_german_morphology_constituent_class(const char* word, std::size_t length) {
  char key[128];
  if (length == 0 || !german_voice::word_tables::lower_copy(word, length, key, sizeof key)) return 0;
  const auto* row = german_voice::word_tables::search(german_voice::word_tables::kClasses,
                                                      std::size(german_voice::word_tables::kClasses), key, length);
  return row ? static_cast<int>(row->classes) : 0;
}

// Inflections are tried when the roots give no roles, which includes a root row whose digest no
// longer fits. out then holds the entry of the table that succeeded.
int kavro_german_morphology_observed_root(const kavro_override_table* view, const char* word, std::size_t length,
                                          const rvm_dict_entry** out) {
  auto r = german_voice::roots();
  if (german_voice::roles_for(r.rows, r.count, view, word, length, out) != 0) return 1;
  auto i = german_voice::inflections();
  return german_voice::roles_for(i.rows, i.count, view, word, length, out) != 0 ? 1 : 0;
}

int kavro_german_morphology_is_root_boundary(const char* word, std::size_t word_length, std::size_t k) {
  // Both parts need at least three letters. k is compared with word_length before the subtraction,
  // which would otherwise wrap around to a huge value.
  if (word == nullptr || k <= 2 || k > word_length || word_length - k < 3) return 0;
  return (german_voice::spelling_roles(word, k) & german_voice::kRootFirstMember) ? 1 : 0;
}

int kavro_german_observed_verb(const char* word, std::size_t length) {
  char key[128];
  if (length == 0 || !german_voice::word_tables::lower_copy(word, length, key, sizeof key)) return 0;
  const auto* row = german_voice::word_tables::search(german_voice::word_tables::kObservedWords,
                                                      std::size(german_voice::word_tables::kObservedWords), key, length);
  if (row == nullptr) return 0;
  // Judges by the fallback role only, where a low byte of 18 marks the verb; the context and
  // alternative readings are not consulted.
  return (german_voice::word_tables::role_at(row->fallback).code & 0xFF) == 18 ? 1 : 0;
}

// Tells whether the letters from start up to the first vowel can open a German syllable, so that a
// prefix may end there. end is exclusive. Without a vowel in the range the answer is 0.
int kavro_german_morphology_prefix_onset(const char* word, std::size_t end, std::size_t start) {
  if (word == nullptr) return 0;
  std::size_t v = start;
  while (v < end && !german_voice::word_tables::vowel_at(word, v)) ++v;
  if (v >= end) return 0;
  std::size_t n = v - start;
  // A vowel at once or a single consonant is accepted whatever the letter; this also ensures that
  // the two letters read next exist.
  if (n <= 1) return 1;
  char a = fold(word[start]);
  char b = fold(word[start + 1]);
  if (n == 2) {
    if (b == 'l' && german_voice::word_tables::one_of(a, "bpgkf")) return 1;
    if (b == 'r' && german_voice::word_tables::one_of(a, "bptdgkf")) return 1;
    if (a == 's' && (b == 'p' || b == 't')) return 1;
    if ((a == 'c' || a == 'p' || a == 't') && b == 'h') return 1;
    if (a == 'k' && b == 'n') return 1;
    return 0;
  }
  // Accepts sch, str, spr and spl. Longer clusters reach the final 0.
  if (n == 3) {
    char c = fold(word[start + 2]);
    if (a == 's' && ((b == 'c' && c == 'h') || (b == 't' && c == 'r') || (b == 'p' && (c == 'r' || c == 'l')))) {
      return 1;
    }
  }
  return 0;
}

int kavro_german_root_coda_legal(const char* cluster, std::size_t length) {
  // An empty or one-letter coda passes before the pointer is looked at, so cluster may be null in
  // that case.
  if (length <= 1) return 1;
  // Four letters is the longest entry in kRootCodas, and key has room for exactly that many and
  // the NUL.
  if (cluster == nullptr || length > 4) return 0;
  char key[5];
  for (std::size_t i = 0; i < length; ++i) key[i] = fold(cluster[i]);
  key[length] = '\0';
  for (const char* coda : german_voice::word_tables::kRootCodas) {
    if (std::strcmp(coda, key) == 0) return 1;
  }
  return 0;
}
