// The prefix and particle analysers of the German morphology: separable
// particles (stressed, the verb's own stress becoming secondary), infix
// "zu", the unstressed verb prefixes, negative "un", "\xfc" "ber", "unter",
// "wieder" and "non", and the pronominal adverbs on hier, da, dar, wo, wor.
#include <cstring>
#include <iterator>
#include <string_view>

#include "Engine/GermanVoice/morphology.h"
#include "Engine/GermanVoice/word_tables.h"
#include "Engine/Runtime/dictionaries/rvm_dict.h"

namespace german_voice::morphology {

namespace prefixes {
namespace {

// Readings have the form "`[.1x.0y]": an opening, then a dot and a stress digit before each
// syllable, then "]". head stops before the "]" so that another reading can be added from its
// third character on; reading is for callers that use join.
struct weak_prefix {
  const char* word;
  std::size_t length;
  const char* head;     // the reading the rest follows, without "]"
  const char* reading;  // the prefix alone
};
// The order is part of the contract. lexical_weak_prefix passes the position plus one to en_form
// and stops before "zer", and prefixed_compound picks entries by index.
const weak_prefix weak_prefixes[6] = {{"be", 2, "`[.0b@", "`[.0b@]"},      {"ge", 2, "`[.0g@", "`[.0g@]"},
                                      {"ver", 3, "`[.0fEr", "`[.0fEr]"},   {"er", 2, "`[.0Er", "`[.0Er]"},
                                      {"ent", 3, "`[.0Ent", "`[.0Ent]"},   {"zer", 3, "`[.0TEr", "`[.0TEr]"}};

// Umlauts are single bytes here. The octal \374 is the same byte as \xfc, but a hex escape would
// go on to swallow the "be" of "ber" as further hex digits. The same holds for "gem\344ch" further
// down.
const char* const pronominal_heads[] = {"zwischen", "hinter", "gegen", "neben", "unter", "\374ber", "durch",
                                          "nach",     "von",    "vor",   "mit",   "bei",   "f\xfcr",      "aus",
                                          "auf",      "ein",    "an",    "zu",    "um",    "in"};
static_assert(std::size(pronominal_heads) == 20);

// head again leaves out the "]", so structured_prefix can check what follows the particle's
// syllable.
struct inner_particle {
  const char* word;
  const char* head;
};
// Used only to decide whether "wieder" stands before a verb that has a stressed particle of its
// own.
const inner_particle inner_particles[] = {
    {"her", "`[.1hEr"},  {"hin", "`[.1hIn"},   {"auf", "`[.1'aw'f"}, {"aus", "`[.1'aw's"}, {"ein", "`[.1'aj'n"},
    {"an", "`[.1An"},    {"ab", "`[.1Ap"},     {"vor", "`[.1for"},   {"nach", "`[.1nax"},  {"zu", "`[.1Tu"},
    {"weg", "`[.1vEk"},  {"mit", "`[.1mIt"},   {"bei", "`[.1b'aj'"}};
static_assert(std::size(inner_particles) == 13);

// Words that look prefixed and are not.
const char* const protected_beginnings[] = {
    "enten", "enter", "enterich", "entrisch", "erasmus", "erich", "erigier", "erika", "erodier", "erog",
    "erotisch", "erban", "erben", "erbin", "erdapf", "erdatmosph\xe4re", "erdig", "erdumlauf", "erdreis",
    "erd\xe4pf", "erd\xf6l", "erfurt", "erker", "erstem", "ersten", "erster", "erstes", "erstregist", "erwin",
    "interess", "interface", "internat", "interne", "interpretier", "unesco", "union", "uniform", "unita",
    "univers", "undacht", "undein", "unser", "unten", "beatri", "beere", "beet", "beug", "beule", "beut", "beben",
    "becher", "begen", "begonie", "behr", "berit", "beryll", "besen", "bestem", "besten", "bester", "bestes",
    "bestorientier", "bestorganisier", "bestred", "betel", "beten", "betest", "betet", "betung", "geest",
    "geograf", "geograph", "geolog", "geomet", "georg", "geben", "geber", "gebung", "geblich", "gedern", "gegen",
    "gegner", "gehegelimer", "gehen", "gehest", "gelia", "gelier", "geminier", "gem\344ch", "genanalys",
    "general", "generation", "generell", "gener\xf6s", "genial", "genier", "genuin", "gerier", "germanier",
    "germinier", "gesten", "gestern", "gestrig", "verand", "verena", "veritab", "veron", "verbal", "verben",
    "verbum", "verdun", "versatil", "version", "vertikal", "zeremonie", "zerobond", "zerren", "zoomen", "zootier",
    "zupfen"};
static_assert(std::size(protected_beginnings) == 120);

// The length limit keeps short rests out: "ver" with over 4 matches "verbi" but not "verb".
struct listed_prefix {
  const char* word;
  std::size_t over;  // the rest must be longer than this
};
// A rest that begins another prefix: a double prefix is refused.
const listed_prefix prefix_list[] = {{"ge", 4},  {"be", 4},  {"ver", 4}, {"er", 4},  {"zer", 4}, {"ent", 4},
                                     {"miss", 5}, {"um", 4}, {"zu", 4},  {"an", 4},  {"aus", 4}, {"auf", 4},
                                     {"ab", 4},  {"vor", 4}, {"ein", 4}, {"nach", 5}, {"bei", 4}};

// with_un widens the test to a rest that starts with "un", whatever its length, and to "voll" in
// rests of six letters or more.
bool begins_prefix_list(const char* rest, std::size_t n, bool with_un) {
  for (const listed_prefix& p : prefix_list)
    if (n > p.over && begins(rest, n, p.word)) return true;
  if (with_un && (begins(rest, n, "un") || (n > 5 && begins(rest, n, "voll")))) return true;
  return false;
}

// The digit of the first syllable sits at index 3, after "`[.". A shorter reading gives a zero
// byte, which equals none of the digits it is compared with.
char first_digit(const result& r) { return r.length > 3 ? r.text[3] : 0; }

// Counts a character only where it follows a dot, that is as a syllable's stress digit.
std::size_t count_char(const result& r, char c, std::size_t from = 0) {
  std::size_t k = 0;
  for (std::size_t i = from; i + 1 < r.length; ++i)
    if (r.text[i] == '.' && r.text[i + 1] == c) ++k;
  return k;
}

// The reading of a particle, without its "]", begins the reading and is
// followed there by a mark.
bool reading_starts_with_particle(const char* rest, std::size_t n, const result& reading) {
  // Spelling and reading must agree on the same particle. The dot demanded after it makes sure
  // that the particle's last syllable ends there and another one follows.
  for (const kavro_german_particle& p : particles()) {
    if (!begins(rest, n, p.word)) continue;
    const std::size_t k = std::strlen(p.reading) - 1;
    if (reading.length > k + 1 && std::memcmp(reading.text, p.reading, k) == 0 && reading.text[k] == '.') return true;
  }
  return false;
}

int join_parts(const char* left, const result& right, int stress, const char* glue, result& out) {
  result l;
  assign(l, left, std::strlen(left));
  return join(l, right, stress, glue, out);
}

// plan is tried only when read has no answer.
int read_or_plan(const kavro_override_table* view, const char* w, std::size_t n, result& out) {
  return read(view, w, n, out) || plan(view, w, n, out);
}

// The present participle's infinitive and its en_heads bits, 0 when the
// word is none.
uint32_t participle_heads(const kavro_override_table* view, const char* w, std::size_t n) {
  static const char* const endings[] = {"endem", "enden", "ender", "endes", "ende", "end"};
  for (const char* e : endings) {
    const std::size_t k = std::strlen(e);
    // The stem must keep at least two letters. "laufend" gives "lauf", and with "en" added the
    // infinitive "laufen" is looked up.
    if (n < k + 2 || !ends(w, n, e)) continue;
    // The ending removed has at least three letters and "en" has two, so the infinitive is shorter
    // than the word and fits for any word up to max_word.
    char infinitive[max_word + 3];
    const std::size_t stem = n - k;
    std::memcpy(infinitive, w, stem);
    std::memcpy(infinitive + stem, "en", 2);
    return roles_for(current_sources().data->en_heads, view, infinitive, stem + 2, nullptr);
  }
  return 0;
}

}  // namespace
}  // namespace prefixes

// Splits particle plus known verb, with or without "zu" between them. It accepts only verbs that
// observed_verb confirms, and returns the first particle whose parts join.
int particle_observed_verb(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                           std::size_t* out_length) {
  using namespace prefixes;
  if (length <= 5 || !(ends(word, length, "en") || ends(word, length, "ln") || ends(word, length, "rn"))) return 0;
  for (const kavro_german_particle& p : particles()) {
    if (std::strcmp(p.word, "um") == 0 || std::strcmp(p.word, "hin") == 0) continue;
    if (length < p.length + 4 || !begins(word, length, p.word)) continue;
    std::size_t start = p.length;
    const char* glue = "";
    // With at least four letters after it, "zu" is taken as the infix: "aufzumachen" tests
    // "machen" and joins with the syllable ".0Tu". There is no second attempt that leaves "zu" in
    // the verb.
    if (length > p.length + 5 && begins(word + p.length, length - p.length, "zu")) {
      start += 2;
      glue = ".0Tu";
    }
    const char* rest = word + start;
    const std::size_t rn = length - start;
    if (rn == 0 || !observed_verb(rest, rn)) continue;
    // These two exclusions apply only without the infix: "bei" directly before a vowel, and words
    // in "aber", where "ab" would cut into a longer beginning.
    if (*glue == 0) {
      if (std::strcmp(p.word, "bei") == 0 && vowel_letter(static_cast<unsigned char>(rest[0]))) continue;
      if (std::strcmp(p.word, "ab") == 0 && begins(word, length, "aber")) continue;
    }
    result r, joined;
    // The verb's reading must start unstressed or with main stress. One that starts with secondary
    // stress is passed over and the next particle tried.
    if (!read_or_plan(view, rest, rn, r) || r.length < 5 || (first_digit(r) != '0' && first_digit(r) != '1'))
      continue;
    if (join_parts(p.reading, r, 2, glue, joined)) return emit(joined, dst, out_length);
  }
  return 0;
}

// Looser than particle_observed_verb: the part after "zu" need only be readable, not a known verb.
// The two length tests together ask for at least seven letters.
int infix_zu(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
             std::size_t* out_length) {
  using namespace prefixes;
  if (length <= 5 || length == 6 || !ends(word, length, "en")) return 0;
  result r, joined;
  // The particle here is itself "hinzu", so seven letters are removed and the second "zu" becomes
  // the infix. If this fails, the particle loop is not tried, since it would cut the word at the
  // wrong "zu".
  if (length > 9 && begins(word, length, "hinzuzu")) {
    if (read(view, word + 7, length - 7, r) && join_parts("`[.0hIn.1Tu]", r, 2, ".0Tu", joined))
      return emit(joined, dst, out_length);
    return 0;
  }
  for (const kavro_german_particle& p : particles()) {
    if (std::strcmp(p.word, "hin") == 0 || length < p.length + 5 || !begins(word, length, p.word)) continue;
    if (!begins(word + p.length, length - p.length, "zu")) continue;
    if (read(view, word + p.length + 2, length - p.length - 2, r) && join_parts(p.reading, r, 2, ".0Tu", joined))
      return emit(joined, dst, out_length);
  }
  return 0;
}

// Splits the word into a head such as "da", one of pronominal_heads and possibly a verb form after
// it. The first head whose parts can be read and joined gives the result.
int pronominal_particle(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                        std::size_t* out_length) {
  using namespace prefixes;
  const char* prefix = nullptr;
  bool r_insert = false, da = false, hier = false, dar = false, wor = false, wo = false;
  std::size_t start = 0;
  if (length >= 6 && begins(word, length, "hier")) {
    hier = true;
    r_insert = vowel_letter(static_cast<unsigned char>(word[4]));
    prefix = r_insert ? "`[.0hi]" : "`[.0hir]";
    // "dar" and "wor" before a vowel must be tested ahead of "da" and "wo". Since r is a
    // consonant, "darauf" would otherwise be cut into "da" and "rauf", and no head begins that
    // way.
    start = 4;
  } else if (length >= 5 && begins(word, length, "dar") && vowel_letter(static_cast<unsigned char>(word[3]))) {
    prefix = "`[.0da]";
    r_insert = da = dar = true;
    start = 3;
  } else if (length >= 5 && begins(word, length, "wor") && vowel_letter(static_cast<unsigned char>(word[3]))) {
    prefix = "`[.0vo]";
    r_insert = wor = true;
    start = 3;
  } else if (length >= 4 && begins(word, length, "da") && consonant_letter(static_cast<unsigned char>(word[2]))) {
    prefix = "`[.0da]";
    da = true;
    start = 2;
  } else if (length >= 4 && begins(word, length, "wo") && consonant_letter(static_cast<unsigned char>(word[2]))) {
    prefix = "`[.0vo]";
    wo = true;
    start = 2;
  } else {
    return 0;
  }
  for (const char* head : pronominal_heads) {
    const std::size_t hn = std::strlen(head);
    if (!begins(word + start, length - start, head)) continue;
    const std::size_t after = length - start - hn;
    const bool letters_follow = after > 0;
    // These heads are accepted only when they end the word, so a longer word that merely begins
    // with "darin" is not split there.
    if (letters_follow && dar && std::strcmp(head, "in") == 0) continue;
    if (letters_follow && (wor || wo) && std::strcmp(head, "zwischen") == 0) continue;
    result h;
    if (!read(view, head, hn, h)) continue;
    // For "woran" and longer words built on it, the first 'A' of the head's reading becomes 'a'.
    // Index 2 skips the opening of the reading.
    if (wor && std::strcmp(head, "an") == 0) {
      for (std::size_t i = 2; i < h.length; ++i)
        if (h.text[i] == 'A') {
          h.text[i] = 'a';
          break;
        }
    }
    // The linking r belongs to the second syllable, so it goes in after the stress digit:
    // "`[.1Un]" becomes "`[.1rUn]". The first four characters must therefore be exactly "`[.1".
    // For "hier" the prefix reading has dropped its own r in this case.
    if (r_insert) {
      if (!reading_begins(h, "`[.1")) continue;
      result with_r;
      assign(with_r, h.text, 4);
      append(with_r, "r");
      append(with_r, h.text + 4, h.length - 4);
      h = with_r;
    }
    static const char* const stressing[] = {"von", "vor", "durch", "zwischen", "hinter", "neben"};
    bool stressed = false;
    // Main stress moves to the first part only for complete da and dar words: with the listed
    // heads, and with any head after "dar" except "ein" and "um".
    if (!letters_follow && da) {
      for (const char* s : stressing)
        if (std::strcmp(head, s) == 0) stressed = true;
      if (dar && std::strcmp(head, "ein") != 0 && std::strcmp(head, "um") != 0) stressed = true;
    }
    const bool fuer = std::strcmp(head, "f\xfcr") == 0 && (hier || (da && letters_follow));
    result pre, joined;
    assign(pre, prefix, std::strlen(prefix));
    // Index 3 is the prefix's stress digit. The next call then passes 2 for the "f\xfcr" case, 0
    // for the other stressed ones and 1 when the head keeps the main stress.
    if (stressed || fuer) pre.text[3] = '1';
    if (!join(pre, h, fuer ? 2 : (stressed ? 0 : 1), "", joined)) continue;
    if (!letters_follow) return emit(joined, dst, out_length);
    const char* rest = word + start + hn;
    std::size_t rn = after;
    const char* glue = "";
    // A "zu" is split off only if at least three letters remain after it.
    if (rn > 4 && begins(rest, rn, "zu")) {
      rest += 2;
      rn -= 2;
      glue = ".0Tu";
    }
    result rr, whole;
    rr.length = 0;
    rr.overflow = false;
    // What follows must be a root with role bit 8 or 32, a form that en_form accepts or a
    // participle. Otherwise this head is dropped and the next one tried.
    const bool stem = (roots_roles(view, rest, rn) & (8u | 32u)) != 0 && read(view, rest, rn, rr);
    if (!stem && en_form(view, rest, rn, rr.text, &rr.length, 0) == 0 &&
        participle(view, rest, rn, rr.text, &rr.length) != 1)
      continue;
    if (join(joined, rr, 2, glue, whole)) return emit(whole, dst, out_length);
  }
  return 0;
}

// For "un" before a word that already carries a particle. The rest must have main stress first and
// a secondary stress somewhere, and must begin with a particle's reading or with that of "voll".
int negative_particle(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                      std::size_t* out_length) {
  using namespace prefixes;
  if (length <= 7 || !begins(word, length, "un") || begins(word, length, "unun")) return 0;
  const char* rest = word + 2;
  const std::size_t rn = length - 2;
  result r;
  if (!read(view, rest, rn, r) || r.length <= 7 || first_digit(r) != '1' || !has_mark(r, '2')) return 0;
  const bool voll = length > 8 && begins(rest, rn, "voll") && r.length > 8 && reading_begins(r, "`[.1fOl.");
  if (!reading_starts_with_particle(rest, rn, r) && !voll) return 0;
  std::size_t bn = 0;
  const rvm_dict_entry* e = nullptr;
  // If the word without its adjective ending is a dictionary entry, the split is refused and that
  // entry is left to decide.
  if (adjective_ending(word, length, &bn) >= 0 && look_up(view, word, bn, &e) == 1) return 0;
  // "un" takes the main stress, so the first syllable of the rest has to lose its own before the
  // two are joined.
  r.text[3] = '0';
  result joined;
  if (!join_parts("`[.1Un]", r, 2, "", joined)) return 0;
  return emit(joined, dst, out_length);
}

// Expects the length without any inflection ending. The part after "un" must be a dictionary
// entry, and both its spelling and its reading must end like an adjective in "ig", "lich" or
// "isch".
int negative_adjective(const kavro_override_table* view, const char* word, std::size_t base_length, char* dst,
                       std::size_t* out_length) {
  using namespace prefixes;
  const std::size_t n = base_length;
  if (n <= 6 || !begins(word, n, "un") || begins(word, n, "unun")) return 0;
  if (!ends(word, n, "ig") && !ends(word, n, "lich") && !ends(word, n, "isch")) return 0;
  const rvm_dict_entry* e = nullptr;
  result r;
  if (look_up(view, word + 2, n - 2, &e) != 1 || !entry_reading(e, r)) return 0;
  // The finished reading is four characters longer than r, because six are put in front and two
  // removed, so 1018 allows at most 1022.
  if (r.length < 7 || r.length > 1018 || !(reading_ends(r, "IX]") || reading_ends(r, "IS]"))) return 0;
  // Exactly one stressed syllable is required. It becomes the secondary one below, which turns
  // "`[.1x.0IX]" into "`[.1Un.2x.0IX]".
  if (count_char(r, '1') + count_char(r, '2') != 1) return 0;
  for (std::size_t i = 0; i + 1 < r.length; ++i)
    if (r.text[i] == '.' && (r.text[i + 1] == '1' || r.text[i + 1] == '2')) r.text[i + 1] = '2';
  result out;
  assign(out, "`[.1Un", 6);
  append(out, r.text + 2, r.length - 2);
  if (!well_formed(out)) return 0;
  return emit(out, dst, out_length);
}

// For "un" before one of the six unstressed prefixes. It relies on the rest being readable as it
// stands and only checks that the prefix came out as a separate unstressed syllable.
int negative_weak_prefix(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                         std::size_t* out_length) {
  using namespace prefixes;
  if (length < 7 || !begins(word, length, "un")) return 0;
  const char* rest = word + 2;
  const std::size_t rn = length - 2;
  for (const weak_prefix& p : weak_prefixes) {
    if (!begins(rest, rn, p.word)) continue;
    // Three-letter prefixes need one more letter in the word and one more character in the reading
    // than the two-letter ones.
    const bool long_prefix = p.length == 3;
    if (long_prefix && length <= 7) continue;
    result r, joined;
    if (!read(view, rest, rn, r)) continue;
    if (long_prefix ? r.length <= 7 : r.length < 7) continue;
    const std::size_t hn = std::strlen(p.head);
    if (r.length <= hn || std::memcmp(r.text, p.head, hn) != 0 || r.text[hn] != '.') continue;
    if (join_parts("`[.1Un]", r, 2, "", joined)) return emit(joined, dst, out_length);
  }
  return 0;
}

// Builds a verb or adjective from an unstressed prefix and a known rest. Only the first five
// prefixes take part; retry_weak_prefix also handles "zer".
int lexical_weak_prefix(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                        std::size_t* out_length) {
  using namespace prefixes;
  for (int k = 0; k < 5; ++k) {
    const weak_prefix& p = weak_prefixes[k];
    if (length < p.length + 4 || !begins(word, length, p.word)) continue;
    const char* rest = word + p.length;
    const std::size_t rn = length - p.length;
    result r;
    r.length = 0;
    r.overflow = false;
    // kind records where the reading came from: en_form's own result, 3 for an adjective in "ig",
    // or 0 for a plain dictionary entry found below. The later tests are stricter for some kinds
    // than for others.
    int kind = en_form(view, rest, rn, r.text, &r.length, k + 1);
    if (kind == 0 && ig_derivation(view, rest, rn, r.text, &r.length) == 1) kind = 3;
    if (kind == 0) {
      // A rest that is only listed as a whole word must end like a verb form. The word's own table
      // is asked first, then the reference table if there is one.
      if (!(ends(word, length, "en") || ends(word, length, "bt") || ends(word, length, "dt") ||
            ends(word, length, "gt")))
        continue;
      const rvm_dict_entry* e = nullptr;
      const kavro_override_table* reference = current_sources().data->reference;
      if (!(look_up(view, rest, rn, &e) == 1 && entry_reading(e, r)) &&
          !(reference != nullptr && look_up(reference, rest, rn, &e) == 1 && entry_reading(e, r)))
        continue;
    }
    if (r.length <= 4 || !reading_begins(r, "`[.")) continue;
    // Before a vowel "ent" is accepted only for kind 2; the other kinds need a consonant after it.
    if (std::strcmp(p.word, "ent") == 0 && kind != 2 && !consonant_letter(static_cast<unsigned char>(rest[0])))
      continue;
    if (count_char(r, '1') != 1) continue;
    // Guards against two prefixes in a row. A rest that itself begins like a prefix passes only
    // for kind 2 or 3, when its main stress comes first with no secondary stress, or when it is
    // shorter than four letters.
    if (!(kind == 2 || kind == 3 || (!has_mark(r, '2') && reading_begins(r, "`[.1")) || rn < 4 ||
          !begins_prefix_list(rest, rn, false)))
      continue;
    result out;
    assign(out, p.head, std::strlen(p.head));
    // Skipping two characters drops the "`[" of the rest, so "`[.0b@" and "`[.1x]" give
    // "`[.0b@.1x]".
    append(out, r.text + 2, r.length - 2);
    if (well_formed(out)) return emit(out, dst, out_length);
  }
  return 0;
}

// Handles four fixed beginnings whose stress depends on the rest. The default leaves the main
// stress on the rest after "\xfc" "ber" and "unter" and puts it on "wieder" and "non".
int structured_prefix(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                      std::size_t* out_length) {
  using namespace prefixes;
  const char* prefix = nullptr;
  int stress = 1;
  std::size_t start = 0;
  bool wieder = false, non = false, over_under = false;
  if (length >= 7 && begins(word, length, "\xfc" "ber")) {
    prefix = "`[.0y.0bR]";
    start = 4;
    over_under = true;
  } else if (length >= 8 && begins(word, length, "unter")) {
    prefix = "`[.0Un.0tR]";
    start = 5;
    over_under = true;
  } else if (length >= 9 && begins(word, length, "wieder")) {
    prefix = "`[.1vi.0dR]";
    stress = 2;
    start = 6;
    // Words in "nonn", "nonsp" and "nonst" are excluded, as is a vowel after "non". The length of
    // seven makes the look at word[4] valid.
    wieder = true;
  } else if (length >= 7 && begins(word, length, "non") && consonant_letter(static_cast<unsigned char>(word[3])) &&
             word[3] != 'n' && !(word[3] == 's' && (word[4] == 'p' || word[4] == 't'))) {
    prefix = "`[.1non]";
    stress = 2;
    start = 3;
    non = true;
  } else {
    return 0;
  }
  result joined;
  // If "zu" is followed by a known verb, the infix reading is tried first. A verb that starts
  // unstressed leaves "wieder" unstressed as well. If this fails, the general path below goes on
  // with "zu" still in the rest.
  if (wieder && length > 11 && begins(word, length, "wiederzu") && observed_verb(word + 8, length - 8)) {
    result r;
    if (read(view, word + 8, length - 8, r) && r.length > 4) {
      const bool unstressed = reading_begins(r, "`[.0");
      if (join_parts(unstressed ? "`[.0vi.0dR]" : "`[.1vi.0dR]", r, unstressed ? 1 : 2, ".0Tu", joined))
        return emit(joined, dst, out_length);
    }
  }
  const char* rest = word + start;
  const std::size_t rn = length - start;
  result r;
  // The letter-by-letter fallback is open only to "\xfc" "ber" and "unter"; after "wieder" and
  // "non" the rest must be read or planned.
  if (!read_or_plan(view, rest, rn, r) && (wieder || non || !best_effort(rest, rn, r))) return 0;
  // When the rest starts unstressed, as in a verb that has a weak prefix, the main stress moves
  // onto the first part. start is 4 only for "\xfc" "ber", which is how the two are told apart.
  if (over_under && r.length > 4 && reading_begins(r, "`[.0")) {
    prefix = start == 4 ? "`[.1y.0bR]" : "`[.1Un.0tR]";
    stress = 2;
  }
  if (wieder) {
    bool inner = false;
    for (const inner_particle& ip : inner_particles) {
      const std::size_t hn = std::strlen(ip.head);
      // The particle must show in the spelling and as complete syllables in the reading, hence the
      // dot or "]" right after it.
      if (begins(rest, rn, ip.word) && r.length > hn && std::memcmp(r.text, ip.head, hn) == 0 &&
          (r.text[hn] == '.' || r.text[hn] == ']'))
        inner = true;
    }
    char scratch[reading_size];
    std::size_t sn = 0;
    // derive_en_ung serves only as a test; the reading it writes to scratch is not used.
    if (inner || derive_en_ung(view, rest, rn, scratch, &sn) == 1) {
      prefix = "`[.0vi.0dR]";
      stress = 1;
    }
  }
  if (!join_parts(prefix, r, stress, "", joined)) return 0;
  return emit(joined, dst, out_length);
}

// Tries all particles and collects the candidates in recorded, which the caller must pass in
// empty. As soon as select_candidate returns 0 the search ends as ambiguous; otherwise the result
// says whether anything was recorded.
int separable_particles(const kavro_override_table* view, const char* word, std::size_t length, result& recorded) {
  using namespace prefixes;
  const tables& data = *current_sources().data;
  for (std::size_t pi = 0; pi < particles().size(); ++pi) {
    const kavro_german_particle& p = particles()[pi];
    if (length < p.length + 3 || !begins(word, length, p.word)) continue;
    const bool her_hin_long = p.length > 3 && (begins(p.word, p.length, "her") || begins(p.word, p.length, "hin"));
    // The first pass takes the letters after the particle as they are, the second removes a "zu"
    // first. Both can add a candidate for the same particle.
    for (int pass = 1; pass <= 2; ++pass) {
      std::size_t start = p.length;
      if (pass == 2) {
        if (!begins(word + p.length, length - p.length, "zu")) break;
        start += 2;
      }
      const char* rest = word + start;
      const std::size_t rn = length - start;
      if (rn == 0) continue;
      // For the longer her and hin particles a following "zu" is left to the second pass.
      if (pass == 1 && her_hin_long && begins(rest, rn, "zu") && rn > 4) continue;
      // A doubled letter after "her" or "hin", as in "herr", means the word does not divide there.
      if (pass == 1 && p.length == 3 && (std::strcmp(p.word, "her") == 0 || std::strcmp(p.word, "hin") == 0) &&
          rest[0] == p.word[2])
        continue;
      result r;
      r.length = 0;
      r.overflow = false;
      bool role = false;
      // Between particle and "zu" form only role bit 8 counts; without "zu" bit 32 is good enough
      // too.
      const uint32_t needed = pass == 2 ? 8u : (8u | 32u);
      const rvm_dict_entry* e = nullptr;
      if ((roles_for(data.roots, view, rest, rn, &e) & needed) != 0 && entry_reading(e, r)) role = true;
      if (!role) {
        bool weak = false;
        for (const weak_prefix& wp : weak_prefixes) {
          if (!begins(rest, rn, wp.word)) continue;
          if ((wp.length == 2 && rn > 4) || (wp.length == 3 && rn > 5))
            if (prefix_onset(rest, rn, wp.length) == 1) weak = true;
        }
        char scratch[reading_size];
        std::size_t sn = 0;
        const bool en = pass == 2 && ends(word, length, "en") && rn > 3 && en_form(view, rest, rn, scratch, &sn, 0) != 0;
        // A rest with a weak prefix qualifies only if it starts with a consonant, which leaves out
        // "er" and "ent", and if its reading starts unstressed. An en form after "zu" needs
        // neither.
        if (en || (weak && !vowel_letter(static_cast<unsigned char>(rest[0])))) {
          if (read(view, rest, rn, r) && r.length > 6 && (en || first_digit(r) == '0')) role = true;
        }
      }
      if (!role && pass == 1) {
        // The position in this list becomes the scope bit, so it must match the order in
        // en_boundary_scope: "auf" is third and gives 4.
        static const char* const scoped[5] = {"aus", "ein", "auf", "ab", "an"};
        for (int s = 0; s < 5 && !role; ++s)
          if (std::strcmp(p.word, scoped[s]) == 0 &&
              en_participle_head(view, rest, rn, 1u << s, r.text, &r.length) == 1)
            role = true;
      }
      // Covers participles such as "gemacht" after a particle, recognised by their unstressed
      // "ge".
      if (!role && pass == 1 && rn > 4 && begins(rest, rn, "ge") &&
          (ends(word, length, "t") || ends(word, length, "en"))) {
        if (read(view, rest, rn, r) && r.length > 7 && reading_begins(r, "`[.0g@")) role = true;
      }
      if (!role && pass == 2 && her_hin_long) break;
      if (!role) {
        // From here on the evidence is weaker, so it is used only without "zu", before a consonant
        // and while no candidate has been recorded.
        if (pass != 1 || recorded.length != 0 || !consonant_letter(static_cast<unsigned char>(rest[0]))) continue;
        // If a longer particle earlier in the list also begins the word, the shorter one makes no
        // weak candidate. The test sees only earlier entries, so it depends on the order of
        // particles().
        bool longer_begins = false;
        for (std::size_t qi = 0; qi < pi; ++qi)
          if (particles()[qi].length > p.length && particles()[qi].length < length &&
              begins(word, length, particles()[qi].word))
            longer_begins = true;
        if (longer_begins) continue;
        const bool zu = std::strcmp(p.word, "zu") == 0, um = std::strcmp(p.word, "um") == 0;
        result quick;
        quick.length = 0;
        quick.overflow = false;
        if (ends(word, length, "en") && rn > 3 && !zu) {
          if (en_form(view, rest, rn, quick.text, &quick.length, 0) == 0 || first_digit(quick) != '1')
            quick.length = 0;
        }
        // The letter fallback is believed only for a two-syllable verb shape: main stress first
        // and an ending in "@n]".
        if (quick.length == 0 && ends(word, length, "en") && rn > 4 && !zu && prefix_onset(rest, rn, 0) == 1) {
          if (!best_effort(rest, rn, quick) || first_digit(quick) != '1' || !reading_ends(quick, "@n]") ||
              mark_count(quick) != 2)
            quick.length = 0;
        }
        if (quick.length != 0 && has_mark(quick, '2')) quick.length = 0;
        // strict means that nothing so far marks the rest as a verb or its noun. Each test below
        // can clear it: a particle of five letters or more, a quick reading, an "ung" noun or a
        // verb ending on a known root.
        bool strict = true;
        char scratch[reading_size];
        std::size_t sn = 0;
        if (p.length > 4 || quick.length != 0) strict = false;
        if (strict && !zu && !um && derive_en_ung(view, rest, rn, scratch, &sn) == 1) strict = false;
        if (strict && (ends(word, length, "ung") || ends(word, length, "ungen")) && rn > 5 && !zu && !um) {
          result planned;
          if (plan(view, rest, rn, planned) && first_digit(planned) == '1') {
            quick = planned;
            strict = false;
          }
        }
        if (strict) {
          static const char* const verb_ends[19] = {"e",   "en",  "est", "et",  "st",   "t",    "te",
                                                    "ten", "test", "tet", "tes", "ter",  "tem",  "end",
                                                    "ende", "enden", "endem", "ender", "endes"};
          for (const char* ve : verb_ends) {
            const std::size_t k = std::strlen(ve);
            if (rn < k + 2 || !ends(rest, rn, ve)) continue;
            // The root must have role bit 32 and en_form must give exactly 2 for the whole rest;
            // either one alone does not count as a verb form.
            if ((roots_roles(view, rest, rn - k) & 32u) != 0 && en_form(view, rest, rn, scratch, &sn, 0) == 2) {
              strict = false;
              break;
            }
          }
        }
        if (strict) {
          bool adjective = false;
          for (const char* suffix : {"lich", "isch", "ig"}) {
            if (rn >= 5 && ends(rest, rn, suffix)) {
              result lr;
              if (letter_rules(rest, rn, lr)) adjective = true;
            }
          }
          if (!adjective) {
            if (zu) continue;
            // Looks for a point where the word, or the rest alone, starts with a part of class bit
            // 1 and has at least three letters left. Such a word may be a compound, so the
            // particle reading is dropped.
            bool free_member = false;
            for (std::size_t b = p.length + 1; b + 3 <= length && !free_member; ++b)
              if ((constituent_class(word, b) & 1u) != 0) free_member = true;
            for (std::size_t b = 3; b + 3 <= rn && !free_member; ++b)
              if ((constituent_class(rest, b) & 1u) != 0) free_member = true;
            if (free_member) continue;
            result planned, constituent;
            if (!plan(view, rest, rn, planned)) continue;
            const bool one_syllable = mark_count(planned) == 1;
            // A planned rest must start unstressed, or be a single stressed syllable in a word
            // that ends in "s".
            if (!(first_digit(planned) == '0' || (first_digit(planned) == '1' && one_syllable && ends(word, length, "s"))))
              continue;
            // Two separate analyses must give the same reading character for character before this
            // weakest kind of candidate is accepted.
            if (!constituent_reading(view, rest, rn, constituent, 2) || constituent.length != planned.length ||
                std::memcmp(constituent.text, planned.text, planned.length) != 0)
              continue;
            r = planned;
            role = true;
          }
        }
        if (!role) {
          if (quick.length != 0)
            r = quick;
          else if (!read(view, rest, rn, r))
            continue;
          role = true;
        }
      }
      result joined;
      if (pass == 1) {
        // Nouns in "ung" with "um" leave the particle unstressed and the main stress on the rest,
        // the reverse of the usual pattern.
        const bool um_ung = std::strcmp(p.word, "um") == 0 && (ends(word, length, "ung") || ends(word, length, "ungen"));
        if (!join_parts(um_ung ? "`[.0Um]" : p.reading, r, um_ung ? 1 : 2, "", joined)) continue;
      } else if (!join_parts(p.reading, r, 2, ".0Tu", joined)) {
        continue;
      }
      if (select_candidate(recorded, joined.text, joined.length) == 0) return stage_ambiguous;
    }
  }
  return recorded.length != 0 ? stage_found : stage_none;
}

// Finds a word such as a noun in "en" or "er" followed by a part that begins with one of six
// vowel-initial particles. Both sides keep at least five letters.
int weak_left_particle(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                       std::size_t* out_length) {
  using namespace prefixes;
  if (length <= 9) return 0;
  static const char* const vowel_particles[] = {"auf", "aus", "ein", "ab", "an", "um"};
  for (std::size_t s = 5; s + 5 <= length; ++s) {
    // The left part qualifies either as a whole with class bit 1, or because it has class bit 2 or
    // 4 once its last two letters are removed.
    const bool ending = ends(word, s, "en") || ends(word, s, "er");
    if (!((ending && (constituent_class(word, s) & 1u) != 0) || (constituent_class(word, s - 2) & (2u | 4u)) != 0))
      continue;
    const char* right = word + s;
    const std::size_t rn = length - s;
    for (const char* vp : vowel_particles) {
      const kavro_german_particle* pt = particle_named(vp, std::strlen(vp));
      if (pt == nullptr || !begins(right, rn, vp) || rn < pt->length + 3) continue;
      result left, rr, joined;
      if (!read(view, word, s, left) || left.length <= 4) continue;
      if (!reading_ends(left, "@n]") && !reading_ends(left, "R]")) continue;
      if (!constituent_reading(view, right, rn, rr, 2)) continue;
      const std::size_t k = std::strlen(pt->reading) - 1;
      // Spelling alone is not enough: the right part's reading must also begin with the particle,
      // or the letters only happen to look like it.
      if (rr.length < k || std::memcmp(rr.text, pt->reading, k) != 0) continue;
      if (join(left, rr, 2, "", joined)) return emit(joined, dst, out_length);
    }
  }
  return 0;
}

// Reads prefix or particle plus a compound. The split after the prefix starts with a middle part
// of three letters and grows, so the shortest middle part that works is used.
int prefixed_compound(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                      std::size_t* out_length) {
  using namespace prefixes;
  struct head {
    const char* word;
    std::size_t length;
    const char* reading;
    int stress;
    bool weak;
  };
  // Room for five weak prefixes and 34 particles. The loop that fills it has no limit of its own,
  // so the array must grow with particles().
  head heads[5 + 34];
  std::size_t count = 0;
  // "ge" is tried before "be", and "zer" is left out. Weak prefixes join with stress 1, particles
  // with 2.
  for (int k : {1, 0, 2, 3, 4})
    heads[count++] = {weak_prefixes[k].word, weak_prefixes[k].length, weak_prefixes[k].reading, 1, true};
  for (const kavro_german_particle& p : particles()) heads[count++] = {p.word, p.length, p.reading, 2, false};
  static const char* const end_rests[] = {"end", "ende", "enden", "ender", "endem", "endes"};
  for (std::size_t h = 0; h < count; ++h) {
    const head& pf = heads[h];
    if (length < pf.length + 6 || !begins(word, length, pf.word)) continue;
    for (std::size_t m = 3; pf.length + m + 3 <= length; ++m) {
      const char* middle = word + pf.length;
      const char* remainder = middle + m;
      const std::size_t rn = length - pf.length - m;
      const uint32_t cls = constituent_class(middle, m);
      result pre, joined, whole;
      assign(pre, pf.reading, std::strlen(pf.reading));
      if ((cls & 8u) != 0) {
        result mid, rest;
        const rvm_dict_entry* e = nullptr;
        // Root entries are preferred to a general reading of the middle part, and the next split
        // is tried if neither exists.
        if (!((roots_roles(view, middle, m) != 0 && look_up_either(view, middle, m, &e) == 1 && entry_reading(e, mid)) ||
              read(view, middle, m, mid)))
          continue;
        // A remainder that is only a participle ending such as "ende" means the middle part is a
        // verb stem and not the first half of a compound.
        bool refused = false;
        for (const char* er : end_rests)
          if (std::strlen(er) == rn && std::memcmp(er, remainder, rn) == 0) refused = true;
        if (refused) continue;
        if (!constituent_reading(view, remainder, rn, rest, 2)) {
          std::size_t bn = 0;
          result base;
          // If the remainder is not known as a constituent, its adjective ending is removed, the
          // base read and the ending added back to the reading.
          if (adjective_ending(remainder, rn, &bn) < 0 || !read(view, remainder, bn, base)) continue;
          rest.length = 0;
          rest.overflow = false;
          if (kavro_german_adjective_form(remainder, rn, base.text, base.length, rest.text, reading_size,
                                          &rest.length) != 1)
            continue;
        }
        // Middle and remainder are joined first, so the prefix is set against the stress of the
        // finished compound.
        if (join(mid, rest, 2, "", joined) && join(pre, joined, pf.stress, "", whole))
          return emit(whole, dst, out_length);
      } else if ((cls & 1u) != 0) {
        if (pf.weak && vowel_letter(static_cast<unsigned char>(remainder[0]))) continue;
        result inner;
        inner.overflow = false;
        // Analyses everything after the prefix in one go; the middle part only served to find the
        // boundary. The result must have a secondary stress after its main stress, as a compound
        // does.
        if (kavro_german_morphology_word(view, middle, length - pf.length, inner.text, reading_size, &inner.length) !=
            1)
          continue;
        const char* one = static_cast<const char*>(std::memchr(inner.text, '1', inner.length));
        if (one == nullptr || !has_mark(inner, '2', static_cast<std::size_t>(one - inner.text))) continue;
        if (join(pre, inner, pf.stress, "", whole)) return emit(whole, dst, out_length);
      }
    }
  }
  return 0;
}

// A later attempt for words the letter rules cannot read. The protected list is checked before any
// prefix is removed, and it matches beginnings, so "geben" also covers longer words that start
// with it.
int retry_weak_prefix(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                      std::size_t* out_length) {
  using namespace prefixes;
  result whole;
  if (letter_rules(word, length, whole)) return 0;
  for (const char* b : protected_beginnings)
    if (begins(word, length, b)) return 0;
  for (const weak_prefix& p : weak_prefixes) {
    if (length < p.length + 4 || !begins(word, length, p.word)) continue;
    const char* rest = word + p.length;
    const std::size_t rn = length - p.length;
    const bool vowel_start = vowel_letter(static_cast<unsigned char>(rest[0]));
    const bool ung = length >= 4 && ends(word, length, "ung") && vowel_letter(static_cast<unsigned char>(word[length - 4]));
    // Checks that a German word could start where the prefix ends. One consonant is enough; a
    // longer run must be in the list. A rest that starts with a vowel, or an "ung" noun with a
    // vowel before the ending, skips the check.
    if (!vowel_start && !(rn >= 4 && ung)) {
      std::size_t c = 0;
      while (c < rn && !vowel_letter(static_cast<unsigned char>(rest[c]))) ++c;
      const std::string_view run(rest, c);
      static const char* const onsets[] = {"bl", "pl", "gl", "kl", "fl", "br", "pr", "tr", "dr", "gr", "kr", "fr",
                                           "gm", "gn", "kn", "pf", "sp", "st", "ch", "ph", "th", "sch"};
      bool legal = c == 1;
      for (const char* o : onsets)
        if (run == o) legal = true;
      if (!legal) continue;
      if (rn > 3 && begins_prefix_list(rest, rn, true)) continue;
    }
    result r;
    if (!read(view, rest, rn, r)) {
      // If the whole word can be planned, this split is given up. Otherwise only a rest in "h" may
      // use the letter fallback, and only with exactly one full vowel, where "@" does not count.
      result planned;
      if (plan(view, word, length, planned)) continue;
      if (rest[0] != 'h' || !best_effort(rest, rn, r)) continue;
      std::size_t full = 0;
      for (std::size_t i = 2; i < r.length; ++i)
        if (r.text[i] != '@' && r.text[i] != '.' && vowel_symbol(r.text[i]) && r.text[i] != '\'') ++full;
      if (full != 1) continue;
    }
    // A main stress followed by a secondary one marks the rest as a compound, which is then
    // analysed again before the prefix goes on.
    const char* one = static_cast<const char*>(std::memchr(r.text + 2, '1', r.length - 2));
    if (one != nullptr && has_mark(r, '2', static_cast<std::size_t>(one - r.text))) {
      bool head = false;
      // Looks for a final part with class bit 16, either bare or with the ending e, en, em, er or
      // es. If there is one the full word analysis is used, otherwise cluster_compound.
      for (std::size_t i = 3; i + 1 < rn && !head; ++i) {
        const std::size_t tail = rn - i;
        if ((constituent_class(rest + i, tail) & 16u) != 0) head = true;
        if (!head && ends(rest + i, tail, "e") && (constituent_class(rest + i, tail - 1) & 16u) != 0) head = true;
        for (const char* e : {"en", "em", "er", "es"})
          if (!head && tail > 2 && ends(rest + i, tail, e) && (constituent_class(rest + i, tail - 2) & 16u) != 0)
            head = true;
      }
      result again;
      again.overflow = false;
      again.length = 0;
      const int rc = head ? kavro_german_morphology_word(view, rest, rn, again.text, reading_size, &again.length)
                          : cluster_compound(view, rest, rn, again.text, &again.length);
      if (rc != 1) continue;
      r = again;
    }
    result pre, joined;
    assign(pre, p.reading, std::strlen(p.reading));
    if (join(pre, r, 1, "", joined)) return emit(joined, dst, out_length);
  }
  return 0;
}

// Gives a reading only if the participle's infinitive is listed for one of the boundaries in
// scope; the reading itself comes from the participle form, not the infinitive.
int en_participle_head(const kavro_override_table* view, const char* word, std::size_t length, uint32_t scope,
                       char* dst, std::size_t* out_length) {
  using namespace prefixes;
  if ((participle_heads(view, word, length) & scope) == 0) return 0;
  result r;
  r.overflow = false;
  r.length = 0;
  if (en_form(view, word, length, r.text, &r.length, 0) == 0) return 0;
  return emit(r, dst, out_length);
}

// The counterpart of en_participle_head: 1 means the participle is listed, but for other
// boundaries than this one. A word that is no participle, or has no listing, gives 0.
int blocked_participle_head(const kavro_override_table* view, const char* word, std::size_t length, uint32_t scope) {
  using namespace prefixes;
  const uint32_t heads = participle_heads(view, word, length);
  return heads != 0 && (heads & scope) == 0 ? 1 : 0;
}

// Turns the left part of a split into one scope bit: "aus" 1, "ein" 2, "auf" 4, "ab" 8, "an" 16,
// and 32 for anything else. The length is compared first, so "auf" does not match "aufs".
uint32_t en_boundary_scope(const char* left, std::size_t left_length) {
  static const char* const scoped[5] = {"aus", "ein", "auf", "ab", "an"};
  for (int s = 0; s < 5; ++s)
    if (std::strlen(scoped[s]) == left_length && std::memcmp(scoped[s], left, left_length) == 0) return 1u << s;
  return 32;
}

}  // namespace german_voice::morphology
