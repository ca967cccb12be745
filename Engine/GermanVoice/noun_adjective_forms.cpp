// The adjective and noun form analysers of the German morphology:
// superlatives and comparatives, inflected -ig, -lich and -isch adjectives
// and their -keit nouns, inflectional endings, contracted -el forms, the
// -lich and -haft suffixes and diminutives in -chen.
#include <cstring>
#include <iterator>

#include "Engine/GermanVoice/morphology.h"
#include "Engine/GermanVoice/word_tables.h"
#include "Engine/Runtime/dictionaries/rvm_dict.h"

namespace german_voice::morphology {
namespace noun_adjective_forms {
namespace {

// Builds the phone reading of an inflected or derived German word by stripping a spelled ending,
// finding a reading for the base that is left and attaching the phones of the ending. The
// table-driven analysers walk a list of endings, where text is the spelling, tail the phones and
// kind a value whose meaning depends on the table. A base reading comes from the dictionary view
// or from a role table, usually loses its closing bracket, is adjusted at the seam and is handed
// to emit with the caller's buffer. An analyser returns 0 when the word does not fit it.
struct form_ending {
  const char* text;
  const char* tail;
  int kind;
};

// The empty ending fits any word, so it comes last and the st check in superlative_ending does the
// filtering. The tails bring the closing bracket that the base has lost.
const form_ending superlative_endings[] = {{"ens", "@ns]", 0}, {"en", "@n]", 0}, {"em", "@m]", 0}, {"er", "R]", 0},
                                       {"es", "@s]", 0},   {"e", "@]", 0},   {"", "]", 0}};
static_assert(std::size(superlative_endings) == 7);
// The bare -er form has no row here; inflect has one for that spelling.
const form_ending comparative_endings[] = {{"eren", "@n]", 0}, {"erem", "@m]", 0}, {"erer", "R]", 0}, {"eres", "@s]", 0},
                                       {"ere", "@]", 0}};
static_assert(std::size(comparative_endings) == 5);
// Class 0-6: the tail and whether the base keeps its last syllable open
// for a vowel form_ending (1) or the -keit noun follows it whole (0).
const form_ending adjective_endings[] = {{"keiten", ".0k'aj'.0t@n", 0}, {"keit", ".0k'aj't", 0}, {"en", "@n", 1},
                                     {"em", "@m", 1},                {"er", "R", 1},            {"es", "@s", 1},
                                     {"e", "@", 1}};
// The row number is the class adjective_ending returns, so these rows and its shapes list must
// keep the same order.
static_assert(std::size(adjective_endings) == 7);
// Here kind is a role bit looked for in the inflections table, and the row number is the bit
// tested in the weak_endings roles. Reordering the rows would change which endings a base admits.
const form_ending inflect_endings[] = {{"n", "n", 4},   {"s", "s", 2},   {"en", "@n", 1}, {"em", "@m", 1},
                                   {"er", "R", 1},  {"es", "@s", 1}, {"e", "@", 1}};
static_assert(std::size(inflect_endings) == 7);
const form_ending contracted_el_endings[] = {{"en", "@n", 0}, {"em", "@m", 0}, {"er", "R", 0}, {"es", "@s", 0}, {"e", "@", 0}};
static_assert(std::size(contracted_el_endings) == 5);
const form_ending lich_tails[] = {{"lichen", ".0lI.0X@n]", 0}, {"lichem", ".0lI.0X@m]", 0}, {"licher", ".0lI.0XR]", 0},
                              {"liches", ".0lI.0X@s]", 0}, {"liche", ".0lI.0X@]", 0},   {"lich", ".0lIX]", 0}};
static_assert(std::size(lich_tails) == 6);
// The tails are bracketed readings of their own because join takes two readings. Before a vowel
// the t moves into the next syllable, hence hAft but hAf.0t@.
const form_ending haft_endings[] = {{"", "`[.0hAft]", 0},        {"e", "`[.0hAf.0t@]", 0},   {"en", "`[.0hAf.0t@n]", 0},
                                {"em", "`[.0hAf.0t@m]", 0},  {"es", "`[.0hAf.0t@s]", 0}, {"er", "`[.0hAf.0tR]", 0},
                                {"est", "`[.0hAf.0t@st]", 0}, {"end", "`[.0hAf.0t@nt]", 0}};
static_assert(std::size(haft_endings) == 8);

bool look_up_reading(const kavro_override_table* view, const char* w, std::size_t n, result& out, bool capital) {
  const rvm_dict_entry* e = nullptr;
  const int rc = capital ? look_up_either(view, w, n, &e) : look_up(view, w, n, &e);
  return rc == 1 && entry_reading(e, out);
}

// A row whose reading cannot be loaded counts as having no roles, so a caller that asked for a
// reading and got nonzero roles can use it at once.
uint32_t table_roles(const role_table& t, const kavro_override_table* view, const char* w, std::size_t n,
                     result* reading) {
  const rvm_dict_entry* e = nullptr;
  const uint32_t roles = roles_for(t, view, w, n, &e);
  if (roles != 0 && reading != nullptr && !entry_reading(e, *reading)) return 0;
  return roles;
}

bool is_particle(const char* w, std::size_t n) { return particle_named(w, n) != nullptr; }

// The phone symbol before "]" (a quoted one ends in "'").
char final_symbol(const result& r) { return r.length >= 2 ? r.text[r.length - 2] : 0; }

// A vowel form_ending opens a new syllable: the base's last consonant moves
// behind the mark, spelled as the base writes it where it is voiced.
void open_for_vowel(result& r, const char* base, std::size_t bn) {
  const char last = r.length > 0 ? r.text[r.length - 1] : 0;
  // A final R splits in two: the schwa closes the old syllable and r opens the new one.
  if (last == 'R') {
    cut(r, 1);
    append(r, "@.0r");
    return;
  }
  if (vowel_symbol(last)) {
    append(r, ".0");
    return;
  }
  const unsigned char spelled = static_cast<unsigned char>(base[bn - 1]);
  char c = last;
  // A base spelled lieb ends in a spoken p, but its new onset is .0b. After n the g keeps the
  // spoken symbol because ng is one sound, and a double s stays voiceless.
  if (spelled == 'b' || spelled == 'd' || spelled == 'v')
    c = static_cast<char>(spelled);
  else if (spelled == 'g' && !(bn >= 2 && base[bn - 2] == 'n'))
    c = 'g';
  else if (spelled == 's' && !(bn >= 2 && base[bn - 2] == 's'))
    c = 'z';
  cut(r, 1);
  const char mark[3] = {'.', '0', c};
  append(r, mark, 3);
}

}  // namespace
}  // namespace noun_adjective_forms

using namespace noun_adjective_forms;

// Takes the ending and then st off the word. For kleinsten the ending en leaves nine minus two
// minus two letters, the base klein, whose reading gets .0st and @n].
int superlative_ending(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                       std::size_t* out_length) {
  for (const form_ending& t : superlative_endings) {
    const std::size_t k = std::strlen(t.text);
    if (length < k + 5 || !ends(word, length, t.text) || !ends(word, length - k, "st")) continue;
    const std::size_t bn = length - k - 2;
    result base;
    // A base with no usable entry of its own gets a second chance through read, but just for -ig
    // words whose reading really ends in IX].
    if (!look_up_reading(view, word, bn, base, false) || base.length < 6) {
      if (!(length >= k + 7 && ends(word, bn, "ig") && read(view, word, bn, base) && base.length >= 7 &&
            reading_ends(base, "IX]")))
        continue;
    }
    const char last = final_symbol(base);
    if (last == 's' || last == 'z' || last == 'S' || last == 'T') continue;
    cut(base, 1);
    // Without an ending st closes the base's last syllable; with one it opens a new syllable.
    append(base, k == 0 ? "st" : ".0st");
    append(base, t.tail);
    if (emit(base, dst, out_length)) return 1;
  }
  return 0;
}

// Derives the reading from the verb: sterblich leaves sterb, the infinitive sterben is read, and
// its ending is replaced by the -lich tail. A stem in er takes just n, as in fordern.
int lich_derivation91(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                      std::size_t* out_length) {
  for (const form_ending& t : lich_tails) {
    const std::size_t k = std::strlen(t.text);
    if (length < k + 3 || !ends(word, length, t.text)) continue;
    const std::size_t bn = length - k;
    // The shortest ending has four letters and at most two are added, so the infinitive is shorter
    // than the word.
    char infinitive[max_word + 3];
    std::memcpy(infinitive, word, bn);
    const bool er = ends(word, bn, "er");
    std::size_t n = bn;
    if (er) {
      infinitive[n++] = 'n';
    } else {
      infinitive[n++] = 'e';
      infinitive[n++] = 'n';
    }
    result r;
    if (!read(view, infinitive, n, r) || r.length < 7 || has_mark(r, '2')) continue;
    if (er) {
      if (!reading_ends(r, "Rn]")) continue;
      cut(r, 2);
    } else {
      if (!reading_ends(r, "@n]")) continue;
      cut(r, 3);
      // Cutting @n] strands the consonants that opened the last syllable. They may rejoin the stem
      // only if the mark before them is 0 and no vowel follows it; they are then final and go
      // through devoice_final.
      const std::size_t m = last_mark(r);
      if (m == npos || r.text[m + 1] != '0') continue;
      bool voiced = false;
      for (std::size_t x = m + 2; x < r.length; ++x)
        if (vowel_symbol(r.text[x])) voiced = true;
      if (voiced) continue;
      drop_mark(r, m);
      devoice_final(r);
    }
    append(r, t.tail);
    if (emit(r, dst, out_length)) return 1;
  }
  return 0;
}

int haft_derivation(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                    std::size_t* out_length) {
  for (const form_ending& t : haft_endings) {
    const std::size_t k = std::strlen(t.text);
    if (length < k + 4 + 3 || !ends(word, length, t.text) || !ends(word, length - k, "haft")) continue;
    const std::size_t bn = length - k - 4;
    // Particles and the bare prefixes below are not nouns or stems that -haft could attach to, and
    // a base in c would split a ch.
    if (word[bn - 1] == 'c' || is_particle(word, bn)) continue;
    if (bn == 3 && (begins(word, bn, "ver") || begins(word, bn, "ent") || begins(word, bn, "zer"))) continue;
    if (bn == 2 && (begins(word, bn, "be") || begins(word, bn, "ge") || begins(word, bn, "er"))) continue;
    result base, suffix, joined;
    if (!read(view, word, bn, base)) continue;
    assign(suffix, t.tail, std::strlen(t.tail));
    // Once the two readings join, the result of emit is final; a failed join moves on to the next
    // ending.
    if (join(base, suffix, 0, "", joined)) return emit(joined, dst, out_length);
  }
  return 0;
}

// Adds s to a word in l, n or r whose last syllable is weak, as in vaters from vater. The base may
// come from best_effort, so this analyser can answer for bases read does not know.
int outer_weak_s(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                 std::size_t* out_length) {
  if (length <= 4 || !(ends(word, length, "ls") || ends(word, length, "ns") || ends(word, length, "rs"))) return 0;
  // A word that opens with one of these prefixes before a possible onset is left to other
  // analysers.
  if (length > 5 && (begins(word, length, "be") || begins(word, length, "ge") || begins(word, length, "er")) &&
      prefix_onset(word, length, 2) == 1)
    return 0;
  if (length > 6 && (begins(word, length, "ver") || begins(word, length, "ent") || begins(word, length, "zer")) &&
      prefix_onset(word, length, 3) == 1)
    return 0;
  result r;
  if (!read(view, word, length - 1, r) && !best_effort(word, length - 1, r)) return 0;
  if (r.length < 7 || r.length > 1022) return 0;
  // The last syllable must carry mark 0 and contain @ or R, otherwise the s is not simply added.
  const std::size_t m = last_mark(r);
  if (m == npos || r.text[m + 1] != '0') return 0;
  if (std::memchr(r.text + m, '@', r.length - m) == nullptr && std::memchr(r.text + m, 'R', r.length - m) == nullptr)
    return 0;
  cut(r, 1);
  append(r, "s]");
  return emit(r, dst, out_length);
}

// For kleinere the base is klein, which needs role bit 8 in the inflections table. Its n becomes
// the onset .0n, then @.0r and the tail @] follow.
int comparative(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                std::size_t* out_length) {
  for (const form_ending& t : comparative_endings) {
    const std::size_t k = std::strlen(t.text);
    // Both minimums leave a base of at least four letters.
    if (length < (k == 4 ? 8u : 7u) || !ends(word, length, t.text)) continue;
    const std::size_t bn = length - k;
    result r;
    if ((table_roles(current_sources().data->inflections, view, word, bn, &r) & 8u) == 0 || r.length >= 1008)
      continue;
    cut(r, 1);
    const char last = r.length > 0 ? r.text[r.length - 1] : 0;
    if (last == 'R') {
      cut(r, 1);
      append(r, "@.0r");
    } else if (vowel_symbol(last)) {
      append(r, ".0");
    } else {
      const unsigned char spelled = static_cast<unsigned char>(word[bn - 1]);
      char c = last;
      if (spelled == 'b' || spelled == 'd')
        c = static_cast<char>(spelled);
      else if (spelled == 'g' && !(bn >= 2 && word[bn - 2] == 'n'))
        c = 'g';
      else if (spelled == 's' && !(bn >= 2 && word[bn - 2] == 's'))
        c = 'z';
      cut(r, 1);
      const char mark[3] = {'.', '0', c};
      append(r, mark, 3);
    }
    append(r, "@.0r");
    append(r, t.tail);
    if (well_formed(r) && emit(r, dst, out_length)) return 1;
  }
  return 0;
}

// Finds the base of an -ig, -lich or -isch form in either capitalisation, or as a negated
// adjective, and leaves the ending to the exported form function.
int inflect_weak_adjective(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                           std::size_t* out_length) {
  std::size_t bn = 0;
  if (adjective_ending(word, length, &bn) < 0) return 0;
  result base;
  if (!look_up_reading(view, word, bn, base, true)) {
    // The failed lookup may have left its state in base, and negative_adjective writes straight
    // into the text, so length and overflow are reset first.
    base.length = 0;
    base.overflow = false;
    if (negative_adjective(view, word, bn, base.text, &base.length) != 1) return 0;
  }
  // The form function's error codes also become 0 here.
  return kavro_german_adjective_form(word, length, base.text, base.length, dst, reading_size, out_length) == 1 ? 1
                                                                                                              : 0;
}

// Restores the dropped e to find the base: dunkle gives dunk plus el, so dunkel is looked up. Its
// final @l] then becomes l and the ending, which makes l part of the onset.
int inflect_contracted_el(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                          std::size_t* out_length) {
  for (const form_ending& t : contracted_el_endings) {
    const std::size_t k = std::strlen(t.text);
    if (length < (k == 2 ? 5u : 4u) || !ends(word, length, t.text) || !ends(word, length - k, "l")) continue;
    const std::size_t x = length - k - 1;
    char el[max_word + 3];
    std::memcpy(el, word, x);
    el[x] = 'e';
    el[x + 1] = 'l';
    result r;
    if (table_roles(current_sources().data->el_contractions, view, el, x + 2, &r) == 0) continue;
    if (r.length < 5 || r.length > 1019 || !reading_ends(r, "@l]")) continue;
    cut(r, 3);
    append(r, "l");
    append(r, t.tail);
    append(r, "]");
    if (well_formed(r) && emit(r, dst, out_length)) return 1;
  }
  return 0;
}

// Tries the plain inflection endings in table order, so a word in en is first tested as a base in
// e plus n. On success roles_out, if given, receives the root roles of the base; otherwise it is
// left untouched.
int inflect(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
            std::size_t* out_length, uint32_t* roles_out) {
  const tables& data = *current_sources().data;
  for (int i = 0; i < 7; ++i) {
    const form_ending& t = inflect_endings[i];
    const std::size_t k = std::strlen(t.text);
    if (length < k + 3 || !ends(word, length, t.text)) continue;
    const std::size_t bn = length - k;
    // Keeps a word such as musiker from being read as musik plus an inflectional er.
    if ((i == 2 && ends(word, bn, "ir")) || (i == 4 && ends(word, bn, "ik"))) continue;
    result r, weak_reading;
    const uint32_t roles = table_roles(data.inflections, view, word, bn, &r);
    const uint32_t weak = table_roles(data.weak_endings, view, word, bn, &weak_reading);
    const bool admitted = ((weak >> i) & 1u) != 0;
    // The inflections reading wins when its role bit fits. Otherwise the weak_endings row must
    // admit this very ending, for en row 2 and so bit value 4, and supplies its own reading.
    if ((roles & static_cast<uint32_t>(t.kind)) == 0) {
      if (!admitted) continue;
      r = weak_reading;
    }
    if (r.length >= 1016) continue;
    cut(r, 1);
    if (t.kind == 1) {
      // Bit 128 lies above the seven ending bits and moves the whole st into the new syllable,
      // where open_for_vowel would move just the t.
      if ((weak & 128u) != 0 && ends(r.text, r.length, "st")) {
        cut(r, 2);
        append(r, ".0st");
      } else {
        open_for_vowel(r, word, bn);
      }
    }
    append(r, t.tail);
    append(r, "]");
    if (!well_formed(r) || !emit(r, dst, out_length)) continue;
    if (roles_out != nullptr) *roles_out = roots_roles(view, word, bn);
    return 1;
  }
  return 0;
}

// Handles bases in t, so bettchen is read as bett plus .0X@n]. The base is tried through read,
// then plan, then best_effort.
int diminutive_t(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                 std::size_t* out_length) {
  const bool genitive = ends(word, length, "chens");
  const std::size_t k = genitive ? 5 : 4;
  if (!genitive && !ends(word, length, "chen")) return 0;
  if (length < k + 3) return 0;
  const std::size_t bn = length - k;
  if (word[bn - 1] != 't' || is_particle(word, bn)) return 0;
  result r;
  if (!read(view, word, bn, r) && !plan(view, word, bn, r) && !best_effort(word, bn, r)) return 0;
  if (r.length <= 3) return 0;
  cut(r, 1);
  append(r, genitive ? ".0X@ns]" : ".0X@n]");
  return emit(r, dst, out_length);
}

// Returns the class of the ending, or -1 if the word is no such form; base_length is written on
// success alone. For wenige the ending e leaves wenig, five letters, and gives class 6.
int adjective_ending(const char* word, std::size_t length, std::size_t* base_length) {
  if (word == nullptr || length <= 4) return -1;
  struct shape {
    const char* text;
    std::size_t minimum;
    int cls;
  };
  // The keiten row must precede en, because the first matching spelling decides and a wrong base
  // then ends the search.
  static const shape shapes[] = {{"keiten", 10, 0}, {"keit", 8, 1}, {"en", 6, 2}, {"em", 6, 3},
                                 {"er", 6, 4},      {"es", 6, 5},   {"e", 5, 6}};
  for (const shape& s : shapes) {
    const std::size_t k = std::strlen(s.text);
    if (!ends(word, length, s.text)) continue;
    const std::size_t bn = length - k;
    const bool long_base = ends(word, bn, "lich") || ends(word, bn, "isch");
    if (!long_base && !ends(word, bn, "ig")) return -1;
    // An -ig base needs four letters, a -lich or -isch base five.
    if (length < s.minimum + (long_base ? 1 : 0)) return -1;
    if (base_length != nullptr) *base_length = bn;
    return s.cls;
  }
  return -1;
}

}  // namespace german_voice::morphology

// Returns 1 when the form is written, 0 when word or reading does not fit, -1 for bad arguments
// and -2 when dst is too small. A null dst of size 0 asks for the length, which is set before the
// size check.
int kavro_german_adjective_form(const char* word, std::size_t word_length, const char* base_reading,
                                std::size_t base_reading_length, char* dst, std::size_t dst_size,
                                std::size_t* out_length) {
  using namespace german_voice::morphology;
  if (word == nullptr || base_reading == nullptr || out_length == nullptr || (dst == nullptr && dst_size != 0))
    return -1;
  std::size_t bn = 0;
  const int cls = adjective_ending(word, word_length, &bn);
  if (cls < 0 || base_reading_length <= 6 || base_reading_length > reading_size - 1) return 0;
  result r;
  assign(r, base_reading, base_reading_length);
  const bool ix = reading_ends(r, "IX]");
  if (!ix && !reading_ends(r, "IS]")) return 0;
  const noun_adjective_forms::form_ending& t = noun_adjective_forms::adjective_endings[cls];
  // Before a vowel the final consonant becomes the next onset, and spelled -ig regains its g: a
  // reading in IX] becomes I.0g@] for wenige. Before -keit just the bracket goes.
  if (t.kind == 1) {
    const char dropped = ix ? 'X' : 'S';
    r.length -= 2;
    r.text[r.length] = 0;
    append(r, ".0");
    const char c = ends(word, bn, "ig") ? 'g' : dropped;
    append(r, &c, 1);
  } else {
    r.length -= 1;
    r.text[r.length] = 0;
  }
  append(r, t.tail);
  if (!append(r, "]")) return 0;
  *out_length = r.length;
  // The terminating zero needs one byte beyond the reported length.
  if (dst == nullptr || dst_size <= r.length) return -2;
  std::memcpy(dst, r.text, r.length + 1);
  return 1;
}
