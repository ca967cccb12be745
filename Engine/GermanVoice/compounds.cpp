// Compound splitting in the German morphology: a word split into two
// members, each read, joined with the compound stress (the first member
// keeps its primary stress, the second's becomes secondary, or unstressed
// after a suffix-like head). Split points come from syllable boundaries,
// consonant clusters, linking "s", doubled consonants and the word tables;
// every proposal is checked against the lexicon.
#include <cstring>
#include <iterator>
#include <string_view>

#include "Engine/GermanVoice/morphology.h"
#include "Engine/GermanVoice/word_tables.h"
#include "Engine/Runtime/dictionaries/rvm_dict.h"

namespace german_voice::morphology {
namespace compounds {
namespace {

// Onsets a second member may begin with; an onset's index is its bit in
// the coda masks.
const char* const boundary_onsets[] = {
    "b",  "bl", "br",  "c",   "ch",   "chl",  "chr",  "cl",   "cr",   "d",   "dr",  "f",  "fl",
    "fr", "g",  "gh",  "gl",  "gn",   "gr",   "h",    "j",    "k",    "kl",  "kn",  "kr", "l",
    "m",  "n",  "p",   "pfl", "pfr",  "ph",   "phl",  "phr",  "pl",   "pr",  "q",   "qu", "r",
    "s",  "sc", "sch", "schl", "schm", "schn", "schr", "schw", "sh",  "sk",  "sp",  "spl", "spr",
    "st", "str", "sz", "t",   "th",   "thl",  "thr",  "tr",   "v",    "w",   "x",   "z",  "zw"};
// onset_index scans up to the literal 65, so a new onset needs that bound and this check changed
// together.
static_assert(std::size(boundary_onsets) == 65);

// Codas a first member may end with.
const char* const boundary_codas[] = {
    "b",   "bb",  "bst", "c",   "ch",  "chs",  "chst", "cht", "chz", "ck",  "d",   "dd",  "dl",  "dn",  "dt",
    "f",   "ff",  "ft",  "g",   "gd",  "gg",   "gn",   "h",   "hl",  "hm",  "hn",  "hnd", "hnt", "hr",  "hrd",
    "hrt", "j",   "k",   "kk",  "kt",  "l",    "lb",   "lbst", "lch", "ld", "ldt", "lf",  "lft", "lg",  "lk",
    "ll",  "lm",  "ln",  "lp",  "lph", "ls",   "lst",  "lt",  "lz",  "m",   "mb",  "md",  "mm",  "mp",  "mpf",
    "mph", "ms",  "mt",  "n",   "nch", "nd",   "ndt",  "nf",  "nft", "ng",  "ngs", "ngst", "nk", "nn",  "ns",
    "nst", "nt",  "nth", "ntz", "nz",  "p",    "pf",   "ph",  "pp",  "pst", "pt",  "q",   "r",   "rb",  "rbst",
    "rch", "rcht", "rck", "rd", "rdt", "rf",   "rft",  "rg",  "rh",  "rk",  "rl",  "rm",  "rn",  "rnst", "rnz",
    "rp",  "rph", "rr",  "rrh", "rs",  "rst",  "rt",   "rth", "rtz", "rv",  "rz",  "rzt", "s",   "sch", "sk",
    "sp",  "ss",  "st",  "t",   "th",  "tt",   "tz",   "v",   "w",   "wn",  "wsk", "x",   "z",   "zt",  "zz"};
// The list is passed to listed with the literal 135; this check keeps that number and the table in
// step.
static_assert(std::size(boundary_codas) == 135);

// Codas that may stand before "pf".
const char* const pf_codas[] = {
    "b",   "bb",  "bst", "ch",  "chs", "chst", "cht", "chz", "ck",  "d",   "dd",  "dn",  "dt",  "f",   "ff",
    "ft",  "g",   "gd",  "gg",  "gn",  "h",    "hl",  "hm",  "hn",  "hnd", "hnt", "hr",  "hrd", "hrt", "k",
    "kk",  "kt",  "lb",  "lbst", "lch", "ld",  "ldt", "lf",  "lft", "lg",  "lk",  "ll",  "ln",  "lph", "ls",
    "lst", "lt",  "lz",  "mb",  "md",  "mpf",  "mph", "ms",  "mt",  "n",   "nch", "nd",  "ndt", "nf",  "nft",
    "ng",  "ngs", "ngst", "nk", "nn",  "ns",   "nst", "nt",  "nth", "nz",  "pf",  "ph",  "pp",  "pst", "pt",
    "rb",  "rbst", "rch", "rcht", "rck", "rd", "rdt", "rf",  "rft", "rg",  "rh",  "rk",  "rn",  "rnst", "rnz",
    "rph", "rrh", "rs",  "rst", "rt",  "rth",  "rv",  "rz",  "rzt", "s",   "sch", "sk",  "ss",  "st",  "t",
    "th",  "tt",  "v",   "wn",  "wsk", "z",    "zt",  "zz",  "tz"};
// cluster_compound passes the literal 114 with this list, and "pf" itself is missing from
// boundary_onsets, so these codas are its sole gate besides "tz".
static_assert(std::size(pf_codas) == 114);

// Endings stripped before cluster splitting, in order.
const char* const cluster_endings[] = {"ungen", "enden", "endem", "ender", "endes", "ende", "nisse", "nissen",
                                         "licher", "lichen", "liche", "ischen", "ischer", "ische", "heit", "keit",
                                         "schaft", "ung", "nis", "niss", "lich", "isch", "reich", "bar", "sam",
                                         "haft", "end", "est", "ern", "et", "en", "er", "em", "es", "e", "ig"};
// The first match in the list is the one stripped, so a long ending must stand before a shorter
// one it ends with: "schaft" before "haft", "ungen" before "en".
static_assert(std::size(cluster_endings) == 36);

// Suffixes that free_first_member refuses to take for a second member, alone or followed by a
// short inflection.
const char* const derivations[] = {"bar", "lich", "isch", "end", "ung", "nis", "niss"};
static_assert(std::size(derivations) == 7);
// Unstressed prefixes that make free_first_member give up on a word when a plausible stem onset
// follows them.
const char* const weak_members[] = {"be", "ge", "ver", "er", "ent", "zer"};
static_assert(std::size(weak_members) == 6);

bool listed(const char* const* list, std::size_t count, std::string_view s) {
  for (std::size_t i = 0; i < count; ++i)
    if (s == list[i]) return true;
  return false;
}

// Gives -1 for an empty or unlisted onset, which coda_precedes turns into a refusal, so callers
// can pass the result straight on.
int onset_index(std::string_view onset) {
  for (int i = 0; i < 65; ++i)
    if (onset == boundary_onsets[i]) return i;
  return -1;
}

// Whether a coda may precede an onset across a member boundary. "c" stands
// only before the onsets that begin with its own sound; an "s" or "t" onset
// would as well close the coda and is left to the split that keeps it
// there; "l" and "r" after a plosive or "f" would make a cluster onset,
// and "r" and "h" after "t" the onsets "tr" and "th".
bool coda_precedes(std::string_view coda, int onset) {
  // The empty string is not in the coda list, so from here on coda.back() has a character to read.
  if (onset < 0 || !listed(boundary_codas, 135, coda)) return false;
  const std::string_view o = boundary_onsets[onset];
  if (coda == "c")
    return o == "qu" || o == "sc" || o == "sch" || o == "schl" || o == "schm" || o == "schn" || o == "schr" ||
           o == "schw" || o == "st" || o == "str";
  // "sch", "st" and "str" are absent from this list, so a split before them stays possible: "n"
  // before "st" passes, "n" before "sp" does not.
  static const char* const closing[] = {"s", "sh", "sk", "sp", "spl", "spr", "sz", "t", "th", "thl", "thr", "tr"};
  for (const char* c : closing)
    if (o == c) return false;
  const char last = coda.back();
  // The onset is compared whole: "nk" before "r" is refused because the coda ends in "k", while
  // "nk" before "br" passes.
  if (std::strchr("bdgkpf", last) != nullptr && (o == "l" || o == "r")) return false;
  if (last == 't' && (o == "r" || o == "h")) return false;
  return true;
}

bool ends_any(const char* w, std::size_t n, std::initializer_list<const char*> suffixes) {
  for (const char* s : suffixes)
    if (ends(w, n, s)) return true;
  return false;
}

// Looks at the half-open range from..to. The cast matters because umlauts are single bytes above
// 127, which would be negative where char is signed.
bool has_vowel(const char* w, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i)
    if (vowel_letter(static_cast<unsigned char>(w[i]))) return true;
  return false;
}

// A member the table lists by spelling whose lexicon entry no longer gives
// the reading its digest was made from.
bool stale_member(const kavro_override_table* view, const char* w, std::size_t n) {
  // A word the spelling table does not list cannot be stale, so the lexicon is consulted just for
  // listed ones.
  if (spelling_roles(w, n) == 0) return false;
  const rvm_dict_entry* e = nullptr;
  return look_up_either(view, w, n, &e) == 1 && roles_for(current_sources().data->roots, view, w, n, nullptr) == 0;
}

// The roots entry of a member whose roles have the bit.
bool roots_reading(const kavro_override_table* view, const char* w, std::size_t n, uint32_t bit, result& out,
                   uint32_t* roles = nullptr) {
  // The roles are handed back even when the result is false, so a caller must go by the return
  // value before it trusts them. Passing ~0u as the bit accepts an entry with whatever role it
  // has.
  const rvm_dict_entry* e = nullptr;
  const uint32_t r = roles_for(current_sources().data->roots, view, w, n, &e);
  if (roles != nullptr) *roles = r;
  return (r & bit) != 0 && entry_reading(e, out);
}

// The stress mark the second member gets in join: 0 if its roles contain bit 4, otherwise 2.
int head_stress(const kavro_override_table* view, const char* w, std::size_t n) {
  return (roots_roles(view, w, n) & 4u) != 0 ? 0 : 2;
}

bool plan_word(const kavro_override_table* view, const char* w, std::size_t n, result& out) {
  return plan(view, w, n, out) != 0;
}

}  // namespace
}  // namespace compounds

// Splits after "tion" or "sion" with a linking "s". The index p is the position of that "s", which
// belongs to neither member's reading and is given to join apart. "aktionstag" is the shortest
// case: ten letters, p = 6, left "aktion", right "tag". The leftmost split that reads and joins
// wins.
int tion_compound(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                  std::size_t* out_length) {
  using namespace compounds;
  if (length <= 9) return 0;
  // The bound p + 4 <= length leaves at least three letters after the "s".
  for (std::size_t p = 6; p + 4 <= length; ++p) {
    if (!(ends(word, p, "tion") || ends(word, p, "sion")) || word[p] != 's') continue;
    result left, right, joined;
    if (constituent_reading(view, word, p, left, 0) && constituent_reading(view, word + p + 1, length - p - 1, right, 1) &&
        join(left, right, 2, "s", joined))
      return emit(joined, dst, out_length);
  }
  return 0;
}

// Takes a first member whose own reading starts with an unstressed syllable. Such a member must be
// in the roots table with a particular set of roles and have a reading of at least two marked
// syllables. The longest first member is tried first.
int unstressed_first_member(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                            std::size_t* out_length) {
  using namespace compounds;
  if (length <= 6) return 0;
  // The length test above makes length - 3 at least 4, and the loop stops at 4, so the unsigned
  // index neither starts too low nor wraps below zero.
  for (std::size_t p = length - 3; p >= 4; --p) {
    // Bits 1, 2 and 32 must all be set and bit 16 must be clear; bits outside the mask do not
    // matter.
    if ((roots_roles(view, word, p) & (1u | 2u | 16u | 32u)) != (1u | 2u | 32u)) continue;
    if ((constituent_class(word, p) & 16u) == 0) continue;
    result left, right, joined;
    if (!read(view, word, p, left) || left.length <= 7 || !reading_begins(left, "`[.0") || mark_count(left) < 2)
      continue;
    if (constituent_reading(view, word + p, length - p, right, 1) &&
        join(left, right, head_stress(view, word + p, length - p), "", joined))
      return emit(joined, dst, out_length);
  }
  return 0;
}

// Splits where a consonant is followed by a vowel, a place where spelling alone shows no boundary.
// It therefore asks for more proof than the cluster rules: a roots entry on the left, and on the
// right either class bit 16 or a reading that starts with a separable particle.
int root_at_syllable_boundary(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                              std::size_t* out_length) {
  using namespace compounds;
  if (length <= 6) return 0;
  for (std::size_t p = length - 4; p >= 3; --p) {
    const char* right = word + p;
    const std::size_t rn = length - p;
    if (!vowel_letter(static_cast<unsigned char>(right[0])) || !consonant_letter(static_cast<unsigned char>(word[p - 1])))
      continue;
    result left, rr, joined;
    if (!roots_reading(view, word, p, 1u, left)) continue;
    const bool head = (constituent_class(right, rn) & 16u) != 0;
    // One side must carry class evidence: bit 1 on the left member or bit 16 on the right.
    if ((constituent_class(word, p) & 1u) == 0 && !head) continue;
    if (!read(view, right, rn, rr) || rr.length <= 4 || !reading_begins(rr, "`[.")) continue;
    // The particle has to be heard as well as spelled. Its table reading, less the last character,
    // must open the right member's reading and be followed by ".", the start of a new syllable; a
    // word that merely begins with the same letters fails.
    bool particle_start = false;
    for (const kavro_german_particle& pt : particles()) {
      const std::size_t k = std::strlen(pt.reading) - 1;
      if (begins(right, rn, pt.word) && rr.length > k + 1 && std::memcmp(rr.text, pt.reading, k) == 0 &&
          rr.text[k] == '.')
        particle_start = true;
    }
    if (!head && !particle_start) continue;
    // If the letter rules read the whole word with an unstressed first syllable, that speaks
    // against a first member carrying the main stress, so this split is dropped.
    result whole;
    if (letter_rules(word, length, whole) && whole.length >= 5 && reading_begins(whole, "`[.0")) continue;
    result retried;
    // The helper fills the text and length directly, so the result is put into its empty state by
    // hand first. A weak-prefix reading of the whole word takes precedence over the join below.
    retried.length = 0;
    retried.overflow = false;
    if (retry_weak_prefix(view, word, length, retried.text, &retried.length) == 1) return emit(retried, dst, out_length);
    if (join(left, rr, 2, "", joined)) return emit(joined, dst, out_length);
  }
  return 0;
}

// Collects candidates over all split points instead of stopping at the first. When
// select_candidate refuses one, the word is reported as ambiguous and no reading is chosen. The
// caller must pass recorded with length 0, because a non-zero length at the end counts as found.
int inflected_heads(const kavro_override_table* view, const char* word, std::size_t length, result& recorded) {
  using namespace compounds;
  if (length <= 5) return stage_none;
  for (std::size_t p = 3; p + 3 <= length; ++p) {
    const char* right = word + p;
    const std::size_t rn = length - p;
    // A vowel start is not handled here; root_at_syllable_boundary deals with that case under
    // stricter tests.
    if (!consonant_letter(static_cast<unsigned char>(right[0]))) continue;
    // After "d" or "t" an "s" may just as well close the first member, so the split is not
    // proposed.
    if (right[0] == 's' && (word[p - 1] == 'd' || word[p - 1] == 't')) continue;
    result rr;
    rr.length = 0;
    rr.overflow = false;
    uint32_t roles = 0;
    // The first source that answers supplies both rr and roles; the two branches with empty bodies
    // did their work in the condition. The participle and "-ung" helpers report no roles, so those
    // branches set 2, which leads to secondary stress below. The order is significant: a later
    // source is not asked once an earlier one has answered.
    if (en_participle_head(view, right, rn, en_boundary_scope(word, p), rr.text, &rr.length) == 1) {
      roles = 2;
    } else if (roots_reading(view, right, rn, ~0u, rr, &roles)) {
    } else if (inflect(view, right, rn, rr.text, &rr.length, &roles) == 1 && roles != 0) {
    } else if (derive_en_ung(view, right, rn, rr.text, &rr.length) == 1) {
      roles = 2;
    } else if (nested_compound_head(view, right, rn, rr.text, &rr.length, &roles) != 1) {
      continue;
    }
    // A right part with neither bit 2 nor bit 4 cannot serve as a head, even though it has a
    // reading.
    if ((roles & (2u | 4u)) == 0) continue;
    const int stress = (roles & 4u) != 0 ? 0 : 2;
    result left, joined;
    // A first member ending in a double consonant may be read by plan when the roots table lacks
    // it, since the pair itself marks the boundary. For "bett" (p = 4) the letters at 3 and 2 are
    // equal, so doubled holds.
    const bool doubled = p >= 4 && word[p - 1] == word[p - 2] && consonant_letter(static_cast<unsigned char>(word[p - 1])) &&
                         !(p >= 5 && word[p - 3] == word[p - 1]);
    if (roots_reading(view, word, p, 1u, left) || (doubled && plan_word(view, word, p, left))) {
      // Both this candidate and the linking-"s" one can be offered at the same p; they are
      // compared with everything recorded so far.
      if (join(left, rr, stress, "", joined) && select_candidate(recorded, joined.text, joined.length) == 0)
        return stage_ambiguous;
    }
    // The same split with the "s" taken as a link: in "amtshaus" p is 4, word[3] is "s" and the
    // stem is "amt". Requiring p > 3 keeps the stem at three letters or more. Heads with bit 4
    // take no link.
    if ((roles & 4u) == 0 && p > 3 && word[p - 1] == 's') {
      result stem;
      stem.length = 0;
      stem.overflow = false;
      if (roots_reading(view, word, p - 1, 16u, stem) ||
          nominal_left(view, word, p - 1, stem.text, &stem.length) == 1) {
        if (join(stem, rr, stress, "s", joined) && select_candidate(recorded, joined.text, joined.length) == 0)
          return stage_ambiguous;
      }
    }
  }
  return recorded.length != 0 ? stage_found : stage_none;
}

// Splits after a noun in "-heit", "-keit", "-ung", "-ität" or "-schaft" with a linking "s", where
// p is the position of the "s". "zeitungsamt" gives p = 7, left "zeitung" and right "amt".
// nominal_left decides by the ending whether the left part qualifies.
int nominal_linking_s(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                      std::size_t* out_length) {
  using namespace compounds;
  if (length <= 8) return 0;
  for (std::size_t p = 5; p + 4 <= length; ++p) {
    if (word[p] != 's') continue;
    result left, right, joined;
    left.length = 0;
    left.overflow = false;
    if (nominal_left(view, word, p, left.text, &left.length) == 1 &&
        constituent_reading(view, word + p + 1, length - p - 1, right, 0) && join(left, right, 2, "s", joined))
      return emit(joined, dst, out_length);
  }
  return 0;
}

// Looks for a second member whose constituent class has bit 2 or 4, trying the longest right part
// first, so p starts at 3 and grows.
int bound_heads(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                std::size_t* out_length) {
  using namespace compounds;
  if (length < 7) return 0;
  for (std::size_t rn = length - 3; rn >= 4; --rn) {
    const std::size_t p = length - rn;
    const char* right = word + p;
    const auto bound = [](const char* w, std::size_t n) { return (constituent_class(w, n) & (2u | 4u)) != 0; };
    // The class is looked up with the inflection taken off too: one letter for "e" or "s", two for
    // "en", "er", "em" or "es". At least three letters remain in each case. This affects the test
    // alone; the reading below is made from the full right part.
    bool qualifies = bound(right, rn);
    if (!qualifies && ends(word, length, "e")) qualifies = bound(right, rn - 1);
    if (!qualifies && rn > 4 && ends_any(word, length, {"en", "er", "em", "es"})) qualifies = bound(right, rn - 2);
    if (!qualifies && ends(word, length, "s")) qualifies = bound(right, rn - 1);
    if (!qualifies) continue;
    result left, rr, joined;
    // Without a roots entry the first member may still be read by rule, but just when it ends in a
    // consonant and has no lexicon entry. A word the lexicon knows and the roots table does not
    // offer as a first member is not guessed at.
    if (!roots_reading(view, word, p, 1u, left)) {
      const rvm_dict_entry* e = nullptr;
      if (!consonant_letter(static_cast<unsigned char>(word[p - 1])) || look_up(view, word, p, &e) == 1) continue;
      if (!plan_word(view, word, p, left) && !letter_rules(word, p, left)) continue;
    }
    if (constituent_reading(view, right, rn, rr, 0) && join(left, rr, 2, "", joined))
      return emit(joined, dst, out_length);
  }
  return 0;
}

// Combines a first member from the roots table with a second member from a widening series of
// sources. Words that look like prefix plus stem are turned away first; then the longest first
// member is tried before shorter ones, and a failed join moves on to the next split.
int free_first_member(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                      std::size_t* out_length) {
  using namespace compounds;
  for (const char* weak : weak_members) {
    const std::size_t k = std::strlen(weak);
    if (!begins(word, length, weak)) continue;
    std::size_t c = k;
    while (c < length && consonant_letter(static_cast<unsigned char>(word[c]))) ++c;
    // The consonants after the prefix decide. In "gebrauch" the run after "ge" is "br", a possible
    // stem onset, so the word is left alone. In "bergbau" the run after "be" is "rgb", which no
    // stem begins with, so "be" is no prefix here and splitting goes on.
    const std::string_view run(word + k, c - k);
    const bool legal = run.size() <= 1 || run == "sp" || run == "st" ||
                       (run.size() == 2 && std::strchr("bpgkf", run[0]) != nullptr && run[1] == 'l') ||
                       (run.size() == 2 && std::strchr("bptdgkf", run[0]) != nullptr && run[1] == 'r') ||
                       (run.size() >= 3 && run.substr(0, 3) == "sch");
    if (legal) return 0;
  }
  if (length < 6) return 0;
  for (std::size_t p = length - 3; p >= 3; --p) {
    const char* right = word + p;
    const std::size_t rn = length - p;
    const unsigned char last = static_cast<unsigned char>(word[p - 1]);
    // A final "e" is kept apart from the other vowels, because it counts as a member's end only
    // when it is read as a schwa, tested further down.
    const bool vowel_final = vowel_letter(last) && last != 'e';
    // Counts runs of adjacent vowel letters as a rough number of syllables, so "au" is one group
    // and not two.
    std::size_t groups = 0;
    for (std::size_t i = 0; i < rn; ++i)
      if (vowel_letter(static_cast<unsigned char>(right[i])) &&
          (i == 0 || !vowel_letter(static_cast<unsigned char>(right[i - 1]))))
        ++groups;
    // True for a short second member such as "bahn" after "auto": one consonant, then a vowel, and
    // a single vowel group. After a vowel this is the one kind of consonant start that is
    // accepted.
    const bool open = vowel_final && rn > 1 && groups == 1 && consonant_letter(static_cast<unsigned char>(right[0])) &&
                      vowel_letter(static_cast<unsigned char>(right[1]));
    // A three-letter second member is considered only after a vowel-final first member.
    if (!vowel_final && rn <= 3) continue;
    bool derived = false;
    for (const char* d : derivations) {
      const std::size_t dn = std::strlen(d);
      if (!begins(right, rn, d)) continue;
      // What follows the suffix must be empty or a bare inflection: "ungen" is "ung" plus "en" and
      // is rejected as a member, while "endlauf" leaves "lauf" and is kept.
      const std::string_view tail(right + dn, rn - dn);
      if (tail.empty() || tail == "e" || tail == "en" || tail == "em" || tail == "er" || tail == "es") derived = true;
    }
    if (derived || (rn > 3 && begins(right, rn, "tion")) || (constituent_class(word, p) & 1u) == 0) continue;
    result left;
    if (!roots_reading(view, word, p, 1u, left)) continue;
    if (vowel_final) {
      if (!vowel_letter(static_cast<unsigned char>(right[0])) && !open) continue;
    } else if (!consonant_letter(last) && !(last == 'e' && reading_ends(left, "@]"))) {
      continue;
    }
    // Keeps a right part that the participle rule has blocked from coming back through the looser
    // sources below.
    if (blocked_participle_head(view, right, rn, en_boundary_scope(word, p)) == 1) continue;
    result rr;
    rr.length = 0;
    rr.overflow = false;
    // Direct sources come first: a roots entry with whatever role, then an inflected form. The
    // guards that follow restrict just the guessing after these two fail.
    bool found = roots_reading(view, right, rn, ~0u, rr) || inflect(view, right, rn, rr.text, &rr.length, nullptr) == 1;
    if (!found) {
      const bool s_after_dt = right[0] == 's' && (last == 'd' || last == 't');
      const bool bdt = rn > 3 && ends_any(word, length, {"bt", "dt", "gt"});
      const bool zu = rn != 4 && begins(right, rn, "zu");
      const bool consonant_start = consonant_letter(static_cast<unsigned char>(right[0]));
      const bool doubled_start = rn > 1 && right[0] == right[1] && consonant_start;
      // Four shapes bar the general reading: "s" after "d" or "t", a word ending in "bt", "dt" or
      // "gt", a right part starting with "zu", and one starting with a doubled consonant. A vowel
      // start after a consonant also needs a known root inside the right part.
      if (!s_after_dt && !bdt && !zu &&
          (vowel_final || consonant_start || (final_root_class(right, rn) & (2u | 4u)) != 0) && !doubled_start)
        found = constituent_reading(view, right, rn, rr, open ? 1 : 0) != 0;
      // These last two attempts are not subject to the guards above. A consonant start may be
      // planned, and a right part long enough to hold a weak prefix and a stem may be read as a
      // word of its own.
      if (!found && consonant_start) found = plan_word(view, right, rn, rr);
      if (!found && ((rn >= 6 && (begins(right, rn, "ge") || begins(right, rn, "be") || begins(right, rn, "er"))) ||
                     (rn > 6 && (begins(right, rn, "ver") || begins(right, rn, "ent") || begins(right, rn, "zer")))))
        found = read(view, right, rn, rr) != 0;
    }
    result joined;
    if (found && join(left, rr, head_stress(view, right, rn), "", joined)) return emit(joined, dst, out_length);
  }
  return 0;
}

// A late split for words that neither the letter rules nor plan can read whole. Beyond that it
// demands a known root in the second member and no sign that the word is a prefixed one.
int legal_cluster_split(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                        std::size_t* out_length) {
  using namespace compounds;
  if (length <= 5) return 0;
  result whole;
  if (letter_rules(word, length, whole) || plan_word(view, word, length, whole)) return 0;
  for (const char* weak : {"be", "ge", "er"})
    if (begins(word, length, weak) && prefix_onset(word, length, 2) == 1) return 0;
  if (length != 5)
    for (const char* weak : {"ver", "ent", "zer"})
      if (begins(word, length, weak) && prefix_onset(word, length, 3) == 1) return 0;
  // For a particle spelled "auf", a word beginning "auff" is not split here: the second "f"
  // belongs to what follows the particle, and a cluster split could draw it into the first member.
  // "um" is exempt.
  for (const kavro_german_particle& pt : particles())
    if (std::strcmp(pt.word, "um") != 0 && length > pt.length && begins(word, length, pt.word) &&
        word[pt.length] == pt.word[pt.length - 1])
      return 0;
  for (std::size_t p = 3; p + 3 <= length; ++p) {
    const char* right = word + p;
    const std::size_t rn = length - p;
    // A vowel may not open the second member, except a "u" that follows "o".
    if (vowel_letter(static_cast<unsigned char>(right[0])) && !(right[0] == 'u' && word[p - 1] == 'o')) continue;
    if (final_root_class(right, rn) == 0) continue;
    if (ends(word, p, "er") && (constituent_class(word, p) & 1u) != 0) continue;
    // Skips a first member ending in "bt", "dt", "gt", "kt" or "pt".
    if (p >= 2 && word[p - 1] == 't' && std::strchr("bdgkp", word[p - 2]) != nullptr) continue;
    // Three equal letters in a row inside the first member mean that the boundary lies further
    // left, as three in a row arise where two members meet.
    bool triple = false;
    for (std::size_t i = 2; i < p; ++i)
      if (word[i] == word[i - 1] && word[i] == word[i - 2]) triple = true;
    if (triple) continue;
    // A listed member whose lexicon entry no longer matches is not rebuilt from guesses; the split
    // is passed over.
    if (stale_member(view, word, p) || stale_member(view, right, rn)) continue;
    result left, rr, joined;
    if (constituent_reading(view, right, rn, rr, 0) && constituent_reading(view, word, p, left, 1) &&
        join(left, rr, 2, "", joined))
      return emit(joined, dst, out_length);
  }
  return 0;
}

// Proposes splits from consonant clusters in the word's stem and then reads both sides. It works
// in three steps: words with a better explanation are turned away, endings are stripped to find
// where the stem stops at s, and each j inside the stem is tested. The result 1 also serves
// particle_cluster_compound as a yes or no answer.
int cluster_compound(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                     std::size_t* out_length) {
  using namespace compounds;
  result probe;
  if (letter_rules(word, length, probe) || plan_word(view, word, length, probe)) return 0;
  if (ends(word, length, "zu") || ends(word, length, "bei")) return 0;
  if (best_effort(word, length, probe) && mark_count(probe) > 0) {
    // ".2" opens a syllable with secondary stress. Two or more of them show that the best-effort
    // reading already has several members, which one two-way split would not reproduce.
    std::size_t twos = 0;
    for (std::size_t i = 0; i + 1 < probe.length; ++i)
      if (probe.text[i] == '.' && probe.text[i + 1] == '2') ++twos;
    if (twos > 1) return 0;
  }
  if (length >= 5)
    for (const char* b : {"be", "ge", "er", "ab", "an", "zu", "un"})
      if (begins(word, length, b)) return 0;
  if (length != 5)
    for (const char* b : {"ver", "ent", "zer", "auf", "aus", "ein", "vor", "mit"})
      if (begins(word, length, b)) return 0;
  if (length > 6 && begins(word, length, "nach")) return 0;
  // s marks the end of the stem after up to four endings are taken off, each leaving at least
  // three letters. "landschaften" loses "en" (12 to 10) and then "schaft" (10 to 4), so it is too
  // short to split and the suffix is not mistaken for a member. The split points are limited by s,
  // but the second member is still read with its endings.
  std::size_t s = length;
  for (int round = 0; round < 4; ++round) {
    const std::size_t before = s;
    for (const char* e : cluster_endings) {
      const std::size_t k = std::strlen(e);
      if (s > k + 2 && ends(word, s, e)) {
        s -= k;
        break;
      }
    }
    if (s == before) break;
  }
  if (s <= 5) return 0;
  for (std::size_t j = 3; j + 3 <= s; ++j) {
    // proposed lets a split be tried; evidence lets it be accepted. The "er" route sets the first
    // alone, so its split also needs the schwa test at the end of the loop unless the cluster test
    // succeeds as well.
    bool proposed = false, evidence = false;
    // After "er": a listed onset follows.
    if (j > 3 && j < s && consonant_letter(static_cast<unsigned char>(word[0])) && ends(word, j, "er")) {
      std::size_t v = j;
      while (v < s && consonant_letter(static_cast<unsigned char>(word[v]))) ++v;
      const std::string_view onset(word + j, v - j);
      if (v > j && v < s && onset != "n" && onset != "s" && onset != "gh" && onset != "sc" &&
          (onset_index(onset) >= 0 || onset == "pf"))
        proposed = true;
    }
    if (consonant_letter(static_cast<unsigned char>(word[j - 1])) && consonant_letter(static_cast<unsigned char>(word[j]))) {
      // c moves back to just after the preceding vowel and v forward to the next one, so
      // word[c..j) is the coda and word[j..v) the onset. The "u" of "qu" is counted with the
      // onset, otherwise "qu" would be cut to "q".
      std::size_t c = j;
      while (c > 0 && !vowel_letter(static_cast<unsigned char>(word[c - 1]))) --c;
      std::size_t v = j;
      while (v < s && (!vowel_letter(static_cast<unsigned char>(word[v])) || (word[v] == 'u' && v > 0 && word[v - 1] == 'q')))
        ++v;
      // A vowel must stand before the coda and, inside the stem, after the onset; else one side
      // would have no syllable.
      if (c > 0 && v < s) {
        const std::string_view coda(word + c, j - c), onset(word + j, v - j);
        // In "handball" j = 3 gives coda "n" and onset "db", which is not listed, so it fails. At
        // j = 4 the coda is "nd" and the onset "b"; both are listed and no exception applies, so
        // the split is proposed.
        if (onset == "pf" ? (coda == "tz" || listed(pf_codas, 114, coda)) : coda_precedes(coda, onset_index(onset))) {
          proposed = true;
          evidence = true;
        }
      }
    }
    if (!proposed) continue;
    const char* right = word + j;
    const std::size_t rn = length - j;
    if (length > j + 2 && ends_any(word, length, {"bt", "dt", "gt"})) continue;
    if (begins(word, length, "synchron") && j <= 7) continue;
    if (begins(right, rn, "haft") || ends_any(word, j, {"sub", "kon", "kal", "dis"})) continue;
    if (!has_vowel(word, j, s)) continue;
    if (stale_member(view, word, j) || stale_member(view, right, rn)) continue;
    result left, rr, joined;
    // The first member may come from the weakest source, best_effort, whereas the second must pass
    // constituent_reading.
    if (!read(view, word, j, left) && !plan_word(view, word, j, left) && !best_effort(word, j, left)) continue;
    if (!constituent_reading(view, right, rn, rr, 2)) continue;
    // Holds for a first member whose reading ends in "R]" and contains an unstressed syllable, as
    // expected of a true "-er" ending.
    const bool schwa_r = left.length > 3 && reading_ends(left, "R]") && has_mark(left, '0');
    if ((evidence || schwa_r) && join(left, rr, 2, "", joined)) return emit(joined, dst, out_length);
  }
  return 0;
}

// Splits after a first member ending in vowel, consonant and "n", such as "stern". The letter that
// follows must be one that cannot easily belong to the same cluster, and both sides must be
// readable.
int split_after_n(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                  std::size_t* out_length) {
  using namespace compounds;
  for (std::size_t p = 4; p + 3 <= length; ++p) {
    if (word[p - 1] != 'n' || !consonant_letter(static_cast<unsigned char>(word[p - 2])) ||
        !vowel_letter(static_cast<unsigned char>(word[p - 3])))
      continue;
    if (root_coda_legal(word + p - 2, 2) != 1) continue;
    const bool nn = word[p - 2] == 'n';
    // More letters are allowed after "nn" than after another consonant plus "n": "d", "g", "k",
    // "n" and "z" appear in the first set alone. "sternbild" has "b" after "rn", which is in both.
    if (std::strchr(nn ? "bdfghklmnprwz" : "bfhlmprw", word[p]) == nullptr) continue;
    const char* right = word + p;
    std::size_t rn = length - p;
    // One inflection is set aside before the vowel check, so that its vowel does not count: the
    // right part "den" leaves "d" and is refused, while "bild" passes.
    std::size_t core = rn;
    if (ends(right, rn, "e"))
      core = rn - 1;
    else if (ends_any(right, rn, {"en", "em", "er", "es"}))
      core = rn - 2;
    if (!has_vowel(right, 0, core)) continue;
    result left, rr, joined;
    if (constituent_reading(view, word, p, left, 1) && constituent_reading(view, right, rn, rr, 2) &&
        join(left, rr, head_stress(view, right, rn), "", joined))
      return emit(joined, dst, out_length);
  }
  return 0;
}

// Splits after a doubled consonant that stands before another consonant: "fallbeil" has the pair
// at i = 2, so p = 4 and the members are "fall" and "beil". The loop bound keeps word[i + 2]
// inside the word.
int split_after_double(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                       std::size_t* out_length) {
  using namespace compounds;
  for (std::size_t i = 1; i + 2 < length; ++i) {
    // The pair at i, i+1 after a different letter, before a consonant.
    if (word[i] != word[i + 1] || word[i - 1] == word[i] || !consonant_letter(static_cast<unsigned char>(word[i])) ||
        !consonant_letter(static_cast<unsigned char>(word[i + 2])) || length - (i + 2) < 3)
      continue;
    const std::size_t p = i + 2;
    result left, rr, joined;
    if (plan_word(view, word, p, left) && constituent_reading(view, word + p, length - p, rr, 0) &&
        join(left, rr, 2, "", joined))
      return emit(joined, dst, out_length);
  }
  return 0;
}

// Handles a particle in front of a word that is itself a cluster compound. The rest must have at
// least six letters, the minimum cluster_compound can split.
int particle_cluster_compound(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                              std::size_t* out_length) {
  using namespace compounds;
  const auto particle_rows = particles();
  for (std::size_t pi = 0; pi < particle_rows.size(); ++pi) {
    const kavro_german_particle& pt = particle_rows[pi];
    if (!begins(word, length, pt.word) || length < pt.length + 6) continue;
    // A row is skipped when an earlier row also matches the word, so the order of the particle
    // table decides which of several matching particles is used.
    bool longer = false;
    for (std::size_t q = 0; q < pi; ++q)
      if (begins(word, length, particle_rows[q].word)) longer = true;
    if (longer) continue;
    const char* rest = word + pt.length;
    const std::size_t rn = length - pt.length;
    char split[reading_size];
    std::size_t sn = 0;
    result rr, pre, joined;
    // The split is a test: its text is discarded, and the reading joined to the particle is the
    // one read gives for the rest.
    if (cluster_compound(view, rest, rn, split, &sn) != 1 || !read(view, rest, rn, rr)) continue;
    assign(pre, pt.reading, std::strlen(pt.reading));
    if (join(pre, rr, 2, "", joined)) return emit(joined, dst, out_length);
  }
  return 0;
}

// Reads a right part that is itself a compound, for inflected_heads. Its own second member comes
// from the roots table or from inflection, so nesting goes no deeper than this. It returns -1 when
// two splits disagree, and roles_out is written only once a reading has been recorded.
int nested_compound_head(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                         std::size_t* out_length, uint32_t* roles_out) {
  using namespace compounds;
  if (length <= 5) return 0;
  result recorded;
  recorded.length = 0;
  recorded.overflow = false;
  uint32_t recorded_roles = 0;
  for (std::size_t p = 3; p + 3 <= length; ++p) {
    const char* right = word + p;
    const std::size_t rn = length - p;
    if (!consonant_letter(static_cast<unsigned char>(right[0]))) continue;
    if (right[0] == 's' && (word[p - 1] == 'd' || word[p - 1] == 't')) continue;
    result rr;
    rr.length = 0;
    rr.overflow = false;
    uint32_t roles = 0;
    if (!roots_reading(view, right, rn, ~0u, rr, &roles) &&
        !(inflect(view, right, rn, rr.text, &rr.length, &roles) == 1))
      continue;
    if ((roles & (2u | 4u)) == 0) continue;
    result left, joined;
    // Keeps the recorded roles in step with the accepted candidate; a refused candidate leaves
    // them as they were.
    const auto offer = [&](const result& candidate) {
      if (select_candidate(recorded, candidate.text, candidate.length) == 0) return false;
      recorded_roles = roles;
      return true;
    };
    if (roots_reading(view, word, p, 1u, left) && join(left, rr, (roles & 4u) != 0 ? 0 : 2, "", joined) &&
        !offer(joined))
      return -1;
    // left is reused here for the stem without the "s", so this attempt must come after the plain
    // join has been offered.
    if ((roles & 4u) == 0 && p > 3 && word[p - 1] == 's' && roots_reading(view, word, p - 1, 16u, left) &&
        join(left, rr, 2, "s", joined) && !offer(joined))
      return -1;
  }
  if (recorded.length == 0) return 0;
  if (roles_out != nullptr) *roles_out = recorded_roles;
  return emit(recorded, dst, out_length);
}

int nominal_left(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                 std::size_t* out_length) {
  using namespace compounds;
  // "-ung" is accepted from six letters, "-heit", "-keit" and "-ität" from seven and "-schaft"
  // from nine, so at least three letters precede each of them. The "ä" is the single byte E4; the
  // "t" after it is no hex digit and ends the escape.
  const bool shape = (length > 6 && ends_any(word, length, {"heit", "keit", "ung", "it\xe4t"})) ||
                     (length >= 9 && ends(word, length, "schaft")) || (length == 6 && ends(word, length, "ung"));
  result r;
  // The shape is tested first, so words without such an ending are not looked up at all.
  if (!shape || !read(view, word, length, r)) return 0;
  return emit(r, dst, out_length);
}

// Finds a known root inside a second member by peeling off an ending and a weak prefix, and
// returns its class bits 2, 4 and 16, or 0 if there is none. Callers use it as a test; the reading
// is made elsewhere from the full spelling.
uint32_t final_root_class(const char* word, std::size_t length) {
  using namespace compounds;
  // Both lists begin with the empty string, so the unpeeled word is tried first and the first
  // non-zero class wins. For "verbindungen", peeling "ungen" and "ver" leaves "bind" (12 - 5 - 3 =
  // 4 letters).
  static const char* const endings[] = {"", "e", "en", "er", "em", "es", "s", "ung", "ungen", "igung", "igungen"};
  static const char* const prefixes[] = {"", "be", "ge", "ver", "er", "ent"};
  for (const char* e : endings) {
    const std::size_t en = std::strlen(e);
    if (!ends(word, length, e)) continue;
    for (const char* p : prefixes) {
      const std::size_t pn = std::strlen(p);
      // The length is checked before the subtraction, which is unsigned and would wrap when ending
      // and prefix overlap; the core keeps at least three letters and at most max_word.
      if (!begins(word, length, p) || length < en + pn + 3 || length - en - pn > max_word) continue;
      const uint32_t cls = constituent_class(word + pn, length - en - pn) & (2u | 4u | 16u);
      if (cls != 0) return cls;
    }
  }
  return 0;
}

}  // namespace german_voice::morphology
