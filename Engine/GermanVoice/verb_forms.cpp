// The verb-form analysers of the German morphology: inflected forms read
// from an infinitive, weak past forms, inflected participles and -ig forms,
// schwa endings read by the letter rules, and the -igung, -ung and -erung
// derivations. Each edits the end of its base reading.
#include <cstring>
#include <iterator>

#include "Engine/GermanVoice/morphology.h"
#include "Engine/GermanVoice/word_tables.h"
#include "Engine/Runtime/dictionaries/rvm_dict.h"

namespace german_voice::morphology {
namespace verb_forms {
namespace {

// One spelled ending and the phone tail that replaces the end of the base reading. Each tail
// carries the closing bracket, so the caller must first cut the base's own. kind picks the cut in
// en_form; the other functions here do not read it.
struct verb_ending {
  const char* text;
  const char* tail;
  int kind;
};

// en_form: the row number is the bit of the tables' verb_ending masks.
const verb_ending en_endings[] = {
    {"e", "]", 0},         {"en", "", 4},          {"est", "st]", 0},      {"et", "t]", 0},
    {"st", "st]", 1},      {"t", "t]", 1},         {"te", ".0t@]", 1},     {"ten", ".0t@n]", 1},
    {"test", ".0t@st]", 1}, {"tet", ".0t@t]", 1},  {"tes", ".0t@s]", 1},   {"ter", ".0tR]", 1},
    {"tem", ".0t@m]", 1},  {"end", "t]", 2},       {"ende", ".0d@]", 2},   {"enden", ".0d@n]", 2},
    {"endem", ".0d@m]", 2}, {"ender", ".0dR]", 2}, {"endes", ".0d@s]", 2}, {"ung", "UG]", 3},
    {"ungen", "UG.0@n]", 3}, {"er", "R]", 3},      {"ern", "Rn]", 3}};
// en_form loops to a literal 23 and uses the row number both as a mask bit and in the index ranges
// of compose_consonant_tail, so rows can't be inserted or reordered without changing the table
// data and those ranges.
static_assert(std::size(en_endings) == 23);

// Shared by ig_weak_inflection and er_weak_inflection. Both drop just the closing bracket of the
// base, so a tail either extends the last syllable ("t]") or opens a new unstressed one (".0t@]").
const verb_ending weak_past[] = {{"test", ".0t@st]", 0}, {"ten", ".0t@n]", 0}, {"tem", ".0t@m]", 0},
                             {"ter", ".0tR]", 0},    {"tes", ".0t@s]", 0}, {"tet", ".0t@t]", 0},
                             {"te", ".0t@]", 0},     {"st", "st]", 0},     {"t", "t]", 0}};
static_assert(std::size(weak_past) == 9);

// These tails start on the vowel because nested_weak_inflection has already appended the onset,
// ".0g" or ".0n". The five endings finish in different letters, so at most one row fits a word.
const verb_ending nested_tails[] = {{"en", "@n]", 0}, {"em", "@m]", 0}, {"er", "R]", 0}, {"es", "@s]", 0}, {"e", "@]", 0}};
static_assert(std::size(nested_tails) == 5);

// The tails follow a base reading that keeps its "@n": "end" gives "@nt]" and "ende" gives
// "@n.0d@]".
const verb_ending participle_endings[] = {{"endem", ".0d@m]", 0}, {"enden", ".0d@n]", 0}, {"ender", ".0dR]", 0},
                                      {"endes", ".0d@s]", 0}, {"ende", ".0d@]", 0},    {"end", "t]", 0}};
static_assert(std::size(participle_endings) == 6);
// Row j answers to role bit 4 + j in the inflections table. The readings include the opening two
// characters, which participle therefore skips when it copies the base.
const char* const participle_prefixes[6][2] = {{"", "`["},          {"be", "`[.0b@"},   {"ge", "`[.0g@"},
                                               {"ver", "`[.0fEr"}, {"er", "`[.0Er"}, {"ent", "`[.0Ent"}};

// Row j selects masks[j] of a weak_verb_row. Unlike the participle prefixes, these readings leave
// out the opening characters, which weak_verb writes itself.
const char* const weak_verb_prefixes[6][2] = {{"", ""},          {"be", ".0b@"}, {"ge", ".0g@"},
                                              {"ver", ".0fEr"}, {"er", ".0Er"}, {"ent", ".0Ent"}};
// The row number is the bit in a weak_verb_row mask. Rows 12 and up, from "ung" on, begin with a
// vowel; weak_verb tests for i >= 12 to rebuild the infinitive and resyllabify its end, so this
// split must hold if rows change.
const verb_ending weak_verb_endings[] = {
    {"n", "n]", 0},          {"t", "t]", 0},           {"te", ".0t@]", 0},   {"ten", ".0t@n]", 0},
    {"test", ".0t@st]", 0},  {"tet", ".0t@t]", 0},     {"tes", ".0t@s]", 0}, {"ter", ".0tR]", 0},
    {"tem", ".0t@m]", 0},    {"nd", "nt]", 0},         {"nde", "n.0d@]", 0}, {"nden", "n.0d@n]", 0},
    {"ung", "UG]", 0},       {"ungen", "UG.0@n]", 0},  {"er", "R]", 0},      {"ern", "Rn]", 0},
    {"erin", "@.0rIn]", 0},  {"erinnen", "@.0rI.0n@n]", 0}};
static_assert(std::size(weak_verb_endings) == 18);

// The tails replace "@n]" of an infinitive. Before a vowel the g opens the next syllable
// ("I.0g@]"); before a consonant or at the word end it is read X ("IXt]"). The empty last row
// takes the bare -ig form.
const verb_ending ig_tails[] = {
    {"ungen", "I.0gUG.0@n]", 0}, {"ung", "I.0gUG]", 0},      {"enden", "I.0g@n.0d@n]", 0},
    {"endem", "I.0g@n.0d@m]", 0}, {"ender", "I.0g@n.0dR]", 0}, {"endes", "I.0g@n.0d@s]", 0},
    {"ende", "I.0g@n.0d@]", 0},  {"end", "I.0g@nt]", 0},      {"en", "I.0g@n]", 0},
    {"em", "I.0g@m]", 0},        {"er", "I.0gR]", 0},         {"es", "I.0g@s]", 0},
    {"e", "I.0g@]", 0},          {"ten", "IX.0t@n]", 0},      {"tem", "IX.0t@m]", 0},
    {"ter", "IX.0tR]", 0},       {"tes", "IX.0t@s]", 0},      {"te", "IX.0t@]", 0},
    {"t", "IXt]", 0},            {"st", "IXst]", 0},          {"", "IX]", 0}};
static_assert(std::size(ig_tails) == 21);

// Row k owns two role bits in the er_derivations table: 2k for the t- endings and 2k + 1 for -ung
// and -ungen.
const char* const derive_er_prefixes[5][2] = {{"", ""}, {"ge", ".0g@"}, {"ver", ".0fEr"}, {"be", ".0b@"}, {"er", ".0Er"}};
// cut is the number of characters taken off the end of the stem's reading: 1 removes the closing
// bracket, 2 also the symbol before it. ung selects the second of the prefix's two role bits.
struct er_ending {
  const char* text;
  const char* tail;
  std::size_t cut;
  std::size_t minimum;  // letters beyond the prefix
  bool ung;
};
// Each minimum is the ending's length plus five, so the stem left between prefix and ending has at
// least five letters: "ung" needs 8, "te" needs 7. This also keeps the stem length subtraction in
// derive_er from wrapping.
const er_ending derive_er_endings[] = {
    {"ungen", "@.0rUG.0@n]", 2, 10, true}, {"ung", "@.0rUG]", 2, 8, true}, {"ten", ".0t@n]", 1, 8, false},
    {"tes", ".0t@s]", 1, 8, false},        {"tem", ".0t@m]", 1, 8, false}, {"ter", ".0tR]", 1, 8, false},
    {"te", ".0t@]", 1, 7, false},          {"t", "t]", 1, 6, false}};
static_assert(std::size(derive_er_endings) == 8);

// Rows 0 to 6 start with a consonant and leave the l in its syllable; rows 7 to 11 start with a
// vowel and move the l into a new one. el_weak_inflection tells them apart by index, so the order
// matters.
const verb_ending el_endings[] = {{"n", "n]", 0},     {"st", "st]", 0},       {"t", "t]", 0},     {"te", ".0t@]", 0},
                               {"ten", ".0t@n]", 0}, {"test", ".0t@st]", 0}, {"tet", ".0t@t]", 0}, {"e", ".0l@]", 1},
                               {"en", ".0l@n]", 1}, {"em", ".0l@m]", 1},   {"er", ".0lR]", 1}, {"es", ".0l@s]", 1}};
static_assert(std::size(el_endings) == 12);

// The last syllable (from the last mark) holds a vowel symbol.
bool last_syllable_voiced(const result& r) {
  // The scan starts two past the mark to skip the dot and its stress digit. A reading without a
  // mark counts as voiced, so that the caller does not try to remove one.
  const std::size_t m = last_mark(r);
  if (m == npos) return true;
  for (std::size_t i = m + 2; i < r.length; ++i)
    if (vowel_symbol(r.text[i])) return true;
  return false;
}

// The rows come from the sources current at the time of the call. The caller must test the result
// for null.
const contextual_stem_row* contextual_stem(const char* stem, std::size_t n) {
  const contextual_stem_table& t = current_sources().data->contextual_stems;
  return find_row(t.rows, t.count, [](const contextual_stem_row& r) { return r.stem; }, stem, n);
}

const weak_verb_row* weak_verb_entry(const char* w, std::size_t n) {
  const weak_verb_table& t = current_sources().data->weak_verbs;
  return find_row(t.rows, t.count, [](const weak_verb_row& r) { return r.word; }, w, n);
}

// The contextual stem's reading when its row admits verb_ending row i (and the
// prefix of mode), checked against the lexicon.
bool table_base(const kavro_override_table* view, const char* stem, std::size_t n, int i, int mode, result& base) {
  // Row bit i must admit the ending, and for a mode above 0 bit mode - 1 must admit the prefix;
  // mode 0 skips the prefix test.
  const contextual_stem_row* row = contextual_stem(stem, n);
  if (row == nullptr || ((row->endings >> i) & 1u) == 0) return false;
  if (mode > 0 && ((row->prefixes >> (mode - 1)) & 1u) == 0) return false;
  const rvm_dict_entry* e = nullptr;
  const int rc = look_up_either(view, stem, n, &e);
  if (rc < 0) return false;
  // A nonzero digest ties the row to one lexicon text: the entry must exist and hash to it, so a
  // changed or overridden entry disables the row. A zero digest means the opposite, that the stem
  // must have no entry at all.
  if (row->digest != 0) {
    if (rc != 1 || e == nullptr || fnv1a64(e->text, static_cast<std::size_t>(e->text_length)) != row->digest)
      return false;
  } else if (rc == 1) {
    return false;
  }
  return assign(base, row->reading, std::strlen(row->reading));
}

// Class 1: the tail follows the consonants the infinitive's last syllable
// leaves behind.
bool compose_consonant_tail(result& r, int i, bool table) {
  // Without "@n]" the last syllable may be only an onset. From ".1ma.0x@n]" remains ".1ma.0x"; its
  // last syllable has no vowel, so the mark is dropped and the consonant closes the syllable
  // before: ".1max", ready for "t]".
  cut(r, 3);  // "@n]"
  if (!last_syllable_voiced(r)) {
    const std::size_t m = last_mark(r);
    if (m == npos) return false;
    drop_mark(r, m);
  }
  // Table bases ending in "Ig" take X here instead of passing through devoice_final. This must
  // come before the tests below, which look at the final symbol as it now stands.
  if (table && ends(r.text, r.length, "Ig"))
    r.text[r.length - 1] = 'X';
  else
    devoice_final(r);
  const char* tail = en_endings[i].tail;
  char moved[16] = {0};
  // Only table bases merge with their tail. With row 4 a final s absorbs the s of "st]", giving
  // "st]" and not "sst]"; with rows 5 to 12 a final t is dropped so that the tail's t is not
  // doubled.
  if (table) {
    const char last = r.length > 0 ? r.text[r.length - 1] : 0;
    if (i == 4 && last == 's') {
      tail = "t]";
    } else if (i >= 5 && i <= 12 && last == 't') {
      cut(r, 1);
    }
    // Read again, since a t may just have been cut and uncovered a sibilant.
    const char now = r.length > 0 ? r.text[r.length - 1] : 0;
    if (i >= 6 && i <= 12 && (now == 's' || now == 'S') && !ends(r.text, r.length, "'")) {
      // The sibilant moves into the onset of the new syllable: "ras" with ".0t@]" becomes
      // "ra.0st@]". moved starts zeroed, which strcat relies on, and skipping two characters of
      // the tail drops its own ".0". The longest result, from "test", has eight characters and
      // fits.
      cut(r, 1);
      moved[0] = '.';
      moved[1] = '0';
      moved[2] = now;
      std::strcat(moved, tail + 2);
      tail = moved;
    }
  }
  return append(r, tail);
}

}  // namespace
}  // namespace verb_forms

using namespace verb_forms;  // the suffix tables

// Tries each ending by rebuilding the infinitive, stem plus "en", and editing the end of its
// reading. Returns 1 when the base came from the lexicon, 2 when it came from the contextual stem
// table and 0 when nothing fits. Callers that only want success must test against 0, not for 1.
// mode goes to table_base alone.
int en_form(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
            std::size_t* out_length, int mode) {
  for (int i = 0; i < 23; ++i) {
    const verb_ending& row = en_endings[i];
    const std::size_t k = std::strlen(row.text);
    if (!ends(word, length, row.text) || length < k + 2) continue;
    const std::size_t stem_length = length - k;
    // Keeps the rebuilt infinitive to 127 letters.
    if (stem_length > 125) continue;
    char infinitive[max_word + 3];
    std::memcpy(infinitive, word, stem_length);
    std::memcpy(infinitive + stem_length, "en", 2);
    result base;
    int source = 0;
    const rvm_dict_entry* e = nullptr;
    // The lexicon has precedence: the infinitive's role bit i must be set and its entry must yield
    // a reading. The table is asked only if that fails, and is keyed by the bare stem without
    // "en".
    if (((roles_for(current_sources().data->en_forms, view, infinitive, stem_length + 2, &e) >> i) & 1u) != 0 &&
        entry_reading(e, base))
      source = 1;
    else if (table_base(view, word, stem_length, i, mode, base))
      source = 2;
    else
      continue;
    // The kinds below cut fixed numbers of characters, which is right only when the reading ends
    // in "@n]". Five characters are the opening two and these three.
    if (base.length < 5 || base.length > 1011 || !reading_ends(base, "@n]")) continue;
    result r = base;
    // Kind 4 is the infinitive itself. Kind 0 keeps the schwa (".0x@" with "st]"), kind 2 keeps
    // "@n" (".0x@n" with "t]"), and kind 3 keeps just the onset (".0x" with "UG]").
    switch (row.kind) {
      case 4:
        break;
      case 0:
        cut(r, 2);
        append(r, row.tail);
        break;
      case 2:
        cut(r, 1);
        append(r, row.tail);
        break;
      case 3:
        cut(r, 3);
        append(r, row.tail);
        break;
      default:
        // Inside the switch, continue still moves on to the next ending of the outer loop.
        if (!compose_consonant_tail(r, i, source == 2)) continue;
        break;
    }
    if (emit(r, dst, out_length)) return source;
  }
  return 0;
}

// Reads the word up to and including "ig", then adds the weak ending to that reading: "IX]"
// becomes "IX.0t@]". No weak ending contains "ig", so at most one row fits the spelling and the
// result of emit can be returned at once.
int ig_weak_inflection(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                       std::size_t* out_length) {
  for (const verb_ending& t : weak_past) {
    const std::size_t k = std::strlen(t.text);
    if (length < k + 5 || !ends(word, length - k, "ig") || !ends(word, length, t.text)) continue;
    const std::size_t base_length = length - k - 2;
    // At least three letters stand before "ig", and the last of them must not be a vowel letter.
    if (vowel_letter(static_cast<unsigned char>(word[base_length - 1]))) continue;
    result r;
    if (!read(view, word, base_length + 2, r) || r.length <= 6 || !reading_ends(r, "IX]")) continue;
    // The -ig syllable must be unstressed; a reading whose last mark has another digit is refused.
    const std::size_t m = last_mark(r);
    if (m == npos || r.text[m + 1] != '0') continue;
    cut(r, 1);
    append(r, t.tail);
    return emit(r, dst, out_length);
  }
  return 0;
}

// Adds a schwa ending to a word that is already inflected or derived, in -ig or -en. The final
// consonant of the inner form becomes the onset of the new syllable: "IX]" gives "I.0g@]", and
// "@n]" gives "@.0n@]".
int nested_weak_inflection(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                           std::size_t* out_length) {
  for (const verb_ending& t : nested_tails) {
    const std::size_t k = std::strlen(t.text);
    if (length < k + 5 || !ends(word, length, t.text)) continue;
    const std::size_t base_length = length - k;
    result r;
    if (ends(word, base_length, "ig")) {
      if (!read(view, word, base_length, r) || r.length <= 6 || !reading_ends(r, "IX]")) continue;
      cut(r, 2);
      append(r, ".0g");
    } else if (ends(word, base_length, "en")) {
      // Both analysers below write text and length through pointers and can't touch the overflow
      // flag, so it is cleared here along with the length.
      r.length = 0;
      r.overflow = false;
      // Either source of en_form is good enough, hence the test against 0; the weak prefix
      // analysis is tried only when en_form finds nothing.
      if (en_form(view, word, base_length, r.text, &r.length, 0) == 0 &&
          lexical_weak_prefix(view, word, base_length, r.text, &r.length) != 1)
        continue;
      if (r.length <= 6 || !reading_ends(r, "@n]")) continue;
      cut(r, 2);
      append(r, ".0n");
    } else {
      continue;
    }
    append(r, t.tail);
    if (emit(r, dst, out_length)) return 1;
  }
  return 0;
}

// Forms in -end and its inflections, with or without a weak prefix. What lies between prefix and
// ending must, with "en" added, be a lexicon infinitive whose roles admit that prefix. The empty
// prefix fits every word, so for each ending the bare reading is tried first.
int participle(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
               std::size_t* out_length) {
  for (const verb_ending& t : participle_endings) {
    const std::size_t k = std::strlen(t.text);
    if (!ends(word, length, t.text)) continue;
    for (int j = 0; j < 6; ++j) {
      const char* prefix = participle_prefixes[j][0];
      const std::size_t p = std::strlen(prefix);
      if (length < k + p + 3 || !begins(word, length, prefix)) continue;
      const std::size_t stem_length = length - k - p;
      char infinitive[max_word + 3];
      std::memcpy(infinitive, word + p, stem_length);
      std::memcpy(infinitive + stem_length, "en", 2);
      const rvm_dict_entry* e = nullptr;
      const uint32_t roles = roles_for(current_sources().data->inflections, view, infinitive, stem_length + 2, &e);
      // Bit 4 stands for the bare verb and bits 5 to 9 for the five prefixes in table order.
      if ((roles & (16u << j)) == 0) continue;
      result base;
      if (!entry_reading(e, base) || base.length <= 4 || !reading_ends(base, "@n]")) continue;
      result r;
      assign(r, participle_prefixes[j][1], std::strlen(participle_prefixes[j][1]));
      // Skips the opening two characters, already supplied by the prefix row, and drops the
      // closing bracket. With "be" and "ende", ".1ma.0x@n]" gives ".0b@" + ".1ma.0x@n" + ".0d@]".
      append(r, base.text + 2, base.length - 3);
      append(r, t.tail);
      if (emit(r, dst, out_length)) return 1;
    }
  }
  return 0;
}

// Verbs whose infinitive ends in r or l plus n. The infinitive is rebuilt from the stem, its table
// row must admit the prefix and the ending, and its lexicon text must match the row's digest
// before the reading is edited.
int weak_verb(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
              std::size_t* out_length) {
  for (int i = 0; i < 18; ++i) {
    const verb_ending& t = weak_verb_endings[i];
    const std::size_t k = std::strlen(t.text);
    if (!ends(word, length, t.text)) continue;
    for (int j = 0; j < 6; ++j) {
      const char* prefix = weak_verb_prefixes[j][0];
      const std::size_t p = std::strlen(prefix);
      if (length < k + p + 3 || !begins(word, length, prefix)) continue;
      const std::size_t stem_length = length - k - p;
      // At least three letters must remain, and the bound holds the infinitive to 128 letters even
      // when an e is inserted.
      if (stem_length < 3 || stem_length > 126) continue;
      const char* stem = word + p;
      const char last = stem[stem_length - 1];
      if (last != 'r' && last != 'l') continue;
      char infinitive[max_word + 3];
      std::size_t n = 0;
      std::memcpy(infinitive, stem, stem_length - 1);
      n = stem_length - 1;
      // Before a vowel ending an l stem is written without its e, so it is put back: "samml" +
      // "ung" leads to "sammeln". An r stem keeps its e in spelling and needs only the n.
      if (i >= 12 && last == 'l') infinitive[n++] = 'e';
      infinitive[n++] = last;
      infinitive[n++] = 'n';
      const weak_verb_row* row = weak_verb_entry(infinitive, n);
      if (row == nullptr || ((row->masks[j] >> i) & 1u) == 0) continue;
      const rvm_dict_entry* e = nullptr;
      // The mask was made for one particular reading, so an entry whose text hashes differently is
      // passed over.
      if (look_up(view, infinitive, n, &e) != 1 || e == nullptr ||
          fnv1a64(e->text, static_cast<std::size_t>(e->text_length)) != row->digest)
        continue;
      result rest;
      if (!entry_reading(e, rest) || rest.length < 5 || rest.length > 1017 || !reading_ends(rest, "n]")) continue;
      cut(rest, 2);
      // A vowel ending removes the schwa before l, and the onset consonants must find a new place.
      // c0 to c1 is the stretch between the mark and the schwa; it must be non-empty and free of
      // vowel symbols.
      if (i >= 12 && reading_ends(rest, "@l")) {
        const std::size_t m = last_mark(rest);
        if (m == npos) continue;
        const std::size_t c0 = m + 2, c1 = rest.length - 2;
        bool consonants = c1 > c0;
        for (std::size_t x = c0; x < c1; ++x)
          if (vowel_symbol(rest.text[x])) consonants = false;
        if (!consonants) continue;
        char cons[16];
        const std::size_t cn = c1 - c0;
        if (cn >= sizeof cons) continue;
        // The consonants and the stress digit are copied out before the reading is cut back to the
        // mark, as the appends below write over that place.
        std::memcpy(cons, rest.text + c0, cn);
        const char digit = rest.text[m + 1];
        rest.length = m;
        rest.text[m] = 0;
        // A single consonant from this set can open a syllable with l: ".0b@l" becomes ".0bl".
        // Other consonants, and groups of them, close the syllable before: ".0m@l" becomes "m.0l".
        if (cn == 1 && std::strchr("bpgkfPS", cons[0]) != nullptr) {
          const char mark[2] = {'.', digit};
          append(rest, mark, 2);
          append(rest, cons, cn);
          append(rest, "l");
        } else {
          append(rest, cons, cn);
          const char mark[2] = {'.', digit};
          append(rest, mark, 2);
          append(rest, "l");
        }
      } else if (i >= 12 && reading_ends(rest, "R")) {
        // Before a vowel the r is spoken as an onset, so "R" opens up to "@.0r": with "UG]" the
        // end reads "@.0rUG]".
        cut(rest, 1);
        append(rest, "@.0r");
      }
      result r;
      assign(r, "`[", 2);
      append(r, weak_verb_prefixes[j][1]);
      append(r, rest.text + 2, rest.length - 2);
      append(r, t.tail);
      if (emit(r, dst, out_length)) return 1;
    }
  }
  return 0;
}

// Finds the base of an -ig form and its derivatives by putting "en" in place of "ig" and asking
// en_form. The tail then replaces "@n]" in the reading that comes back. At least three letters
// must precede "ig".
int ig_derivation(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                  std::size_t* out_length) {
  for (const verb_ending& t : ig_tails) {
    const std::size_t k = std::strlen(t.text);
    if (length < k + 5 || !ends(word, length, t.text) || !ends(word, length - k, "ig")) continue;
    const std::size_t x = length - k - 2;
    char infinitive[max_word + 3];
    std::memcpy(infinitive, word, x);
    std::memcpy(infinitive + x, "en", 2);
    result base;
    base.overflow = false;
    base.length = 0;
    if (en_form(view, infinitive, x + 2, base.text, &base.length, 0) == 0) {
      base.length = 0;
      // Second source: a lexicon word in r whose last syllable carries the main stress and ends in
      // a vowel symbol plus "r]". Words that start with a particle and have at least two letters
      // after it are refused.
      if (word[x - 1] != 'r') continue;
      const rvm_dict_entry* e = nullptr;
      if (look_up(view, word, x, &e) != 1 || !entry_reading(e, base)) continue;
      if (base.length <= 5 || base.length >= 1019 || !reading_ends(base, "r]") ||
          !vowel_symbol(base.text[base.length - 3]))
        continue;
      const std::size_t m = last_mark(base);
      if (m == npos || base.text[m + 1] != '1') continue;
      bool particle_start = false;
      for (const kavro_german_particle& pt : particles())
        if (pt.length + 2 <= x && begins(word, x, pt.word)) particle_start = true;
      if (particle_start) continue;
      // Gives the r word the shape of an infinitive so that both sources share the steps below:
      // "r]" becomes ".0r@n]", which then loses "@n]" and ends in ".0rIX]".
      cut(base, 2);
      append(base, ".0r@n]");
    }
    if (!reading_ends(base, "@n]")) continue;
    cut(base, 3);
    append(base, t.tail);
    if (emit(base, dst, out_length)) return 1;
  }
  return 0;
}

// Nouns in -ung and -ungen from a lexicon infinitive in -en. Any role bit in the ung_derivations
// table is enough. The tail takes the place of "@n]", so the verb's last onset stays and opens the
// -ung syllable.
int derive_en_ung(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                  std::size_t* out_length) {
  std::size_t base_length = 0;
  const char* tail = nullptr;
  if (length >= 6 && ends(word, length, "ungen")) {
    base_length = length - 5;
    tail = "UG.0@n]";
  } else if (length >= 4 && ends(word, length, "ung")) {
    base_length = length - 3;
    tail = "UG]";
  } else {
    return 0;
  }
  char infinitive[max_word + 3];
  std::memcpy(infinitive, word, base_length);
  std::memcpy(infinitive + base_length, "en", 2);
  const rvm_dict_entry* e = nullptr;
  if (roles_for(current_sources().data->ung_derivations, view, infinitive, base_length + 2, &e) == 0) return 0;
  result r;
  if (!entry_reading(e, r) || r.length < 5 || r.length > 1018 || !reading_ends(r, "@n]")) return 0;
  cut(r, 3);
  append(r, tail);
  return emit(r, dst, out_length);
}

// Builds on the stem between prefix and ending, which must itself be a lexicon entry; no
// infinitive is formed. For -ung a stem ".1bE.0sR]" loses two characters and becomes
// ".1bE.0s@.0rUG]"; for "te" it loses only the bracket and becomes ".1bE.0sR.0t@]".
int derive_er(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
              std::size_t* out_length) {
  for (int k = 0; k < 5; ++k) {
    const char* prefix = derive_er_prefixes[k][0];
    const std::size_t p = std::strlen(prefix);
    if (!begins(word, length, prefix)) continue;
    for (const er_ending& t : derive_er_endings) {
      const std::size_t en = std::strlen(t.text);
      if (length < p + t.minimum || !ends(word, length, t.text)) continue;
      const std::size_t stem_length = length - p - en;
      const rvm_dict_entry* e = nullptr;
      const uint32_t roles = roles_for(current_sources().data->er_derivations, view, word + p, stem_length, &e);
      if (((roles >> (2 * k + (t.ung ? 1 : 0))) & 1u) == 0) continue;
      result stem;
      // Leaves at least one character between the opening two and the cut, so the copy length
      // below is positive.
      if (!entry_reading(e, stem) || stem.length < 2 + t.cut + 1) continue;
      result r;
      assign(r, "`[", 2);
      append(r, derive_er_prefixes[k][1]);
      append(r, stem.text + 2, stem.length - 2 - t.cut);
      append(r, t.tail);
      if (emit(r, dst, out_length)) return 1;
    }
  }
  return 0;
}

// Schwa endings confirmed by reading the word twice with the letter rules. The stem alone must be
// one stressed syllable; its reading serves only as this check, and the reading of the whole word
// is what is emitted.
int strict_weak_inflection91(const char* word, std::size_t length, char* dst, std::size_t* out_length) {
  std::size_t k = 0;
  if (length >= 5 && (ends(word, length, "en") || ends(word, length, "em") || ends(word, length, "er") ||
                      ends(word, length, "es")))
    k = 2;
  else if (length >= 4 && ends(word, length, "e"))
    k = 1;
  else
    return 0;
  result stem, whole;
  if (!letter_rules(word, length - k, stem) || stem.length <= 5 || !reading_begins(stem, "`[.1") ||
      mark_count(stem) != 1)
    return 0;
  if (!letter_rules(word, length, whole) || whole.length < stem.length || !reading_begins(whole, "`[.1") ||
      has_mark(whole, '2'))
    return 0;
  // Index 2 is the first mark, right after the opening characters, so a last mark there means that
  // the ending added no syllable. The added syllable must be unstressed and hold "@" or "R".
  const std::size_t m = last_mark(whole);
  if (m == npos || m == 2 || whole.text[m + 1] != '0') return 0;
  if (std::memchr(whole.text + m, '@', whole.length - m) == nullptr &&
      std::memchr(whole.text + m, 'R', whole.length - m) == nullptr)
    return 0;
  return emit(whole, dst, out_length);
}

// Inflected forms of words in -el. The uninflected base is spelled out and read, its final "@l]"
// is checked, and the ending is joined according to whether it starts with a consonant or a vowel.
int el_weak_inflection(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                       std::size_t* out_length) {
  for (int i = 0; i < 12; ++i) {
    const verb_ending& t = el_endings[i];
    const std::size_t k = std::strlen(t.text);
    if (length < k + 4 || !ends(word, length - k, "l") || !ends(word, length, t.text)) continue;
    const std::size_t l = length - k - 1;  // index of the "l"
    // From here to the end of the loop body this name hides the struct of the same name.
    const bool verb_ending = i <= 6;
    const bool spelled = word[l - 1] == 'e';
    // The spelling "ckl" without e is accepted for the consonant endings and for "e" alone. The
    // other vowel endings need the written "el".
    const bool contracted = !spelled && (verb_ending || i == 7) && l >= 2 && word[l - 2] == 'c' && word[l - 1] == 'k';
    if (!spelled && !contracted) continue;
    const unsigned char before = static_cast<unsigned char>(word[l - 1]);
    if (!contracted && before != 'e' && (vowel_letter(before) || before == 'h' || before == 'l' || before == 'r'))
      continue;
    // A weak prefix: the rest analysed alone, joined after the prefix.
    static const char* const prefixes[6][2] = {{"be", "`[.0b@]"},   {"ge", "`[.0g@]"},   {"er", "`[.0Er]"},
                                               {"ver", "`[.0fEr]"}, {"ent", "`[.0Ent]"}, {"zer", "`[.0TEr]"}};
    for (const auto& pr : prefixes) {
      const std::size_t p = std::strlen(pr[0]);
      if (!begins(word, length, pr[0])) continue;
      if (p == 3 && length - k <= 3) continue;
      result rest, head, joined;
      rest.length = 0;
      rest.overflow = false;
      // The rest is analysed by this same function, endings included, so it finds its own row.
      // Every prefix has at least two letters, so the word shrinks with each call and the
      // recursion ends.
      if (el_weak_inflection(view, word + p, length - p, rest.text, &rest.length) != 1) continue;
      assign(head, pr[1], std::strlen(pr[1]));
      if (join(head, rest, 1, "", joined)) return emit(joined, dst, out_length);
    }
    // The letters before "el", or before the l in the contracted spelling. They must number at
    // least two, include a vowel letter and not end in "ts".
    const std::size_t core_end = spelled ? l - 1 : l;
    bool has_vowel = false;
    for (std::size_t x = 0; x < core_end; ++x)
      if (vowel_letter(static_cast<unsigned char>(word[x]))) has_vowel = true;
    if (!has_vowel || core_end < 2 || ends(word, core_end, "ts")) continue;
    char base[max_word + 2];
    std::size_t bn = 0;
    if (spelled) {
      std::memcpy(base, word, l + 1);
      bn = l + 1;
    } else {
      // Restores the missing e: for "wackle" l is 4, and "wack" + "el" gives a base of six
      // letters.
      std::memcpy(base, word, l);
      base[l] = 'e';
      base[l + 1] = 'l';
      bn = l + 2;
    }
    result r;
    // best_effort is asked only when read finds nothing; both results must pass the same "@l]"
    // test.
    if (!read(view, base, bn, r) && !best_effort(base, bn, r)) continue;
    if (r.length < 6 || r.length > 1011 || !reading_ends(r, "@l]")) continue;
    const std::size_t m = last_mark(r);
    if (m == npos) continue;
    // Counts from the dot to the closing bracket. Six is the mark, one onset consonant and "@l]";
    // five is the same without an onset, which is accepted for the consonant endings only.
    const std::size_t syllable = r.length - m;  // ".0" + ... + "@l]"
    if (r.text[m + 1] == '0' && syllable >= 6 && !vowel_symbol(r.text[m + 2]) && r.text[m + 2] != '\'' &&
        syllable == 6) {
      if (verb_ending) {
        cut(r, 1);
        append(r, t.tail);
      } else if (spelled) {
        // The written e keeps its schwa and the l moves on: ".0k@l]" becomes ".0k@.0l@]".
        cut(r, 2);
        append(r, t.tail);
      } else {
        // The contracted form loses its schwa. A consonant from this set stays as onset with the
        // l: ".0k@l]" becomes ".0kl@]". Otherwise it changes places with the mark, in as many
        // characters as before, so that cutting "@l]" still leaves the mark last. The tail's own
        // ".0" is skipped because a mark is already there.
        const char c = r.text[m + 2];
        if (std::strchr("bpgkfPS", c) == nullptr) {
          // The consonant closes the syllable before.
          r.text[m] = c;
          r.text[m + 1] = '.';
          r.text[m + 2] = '0';
        }
        cut(r, 3);
        append(r, t.tail + 2);
      }
    } else if (r.text[m + 1] == '0' && syllable == 5 && verb_ending) {
      cut(r, 1);
      append(r, t.tail);
    } else {
      continue;
    }
    // The symbols may have been rearranged in place, so the finished reading is checked as a whole
    // before it is emitted.
    if (well_formed(r) && emit(r, dst, out_length)) return 1;
  }
  return 0;
}

// Weak past endings on words in -er, with the part before the ending read by the letter rules. The
// tail follows the final "R": "R]" becomes "Rt]" or "R.0t@]".
int er_weak_inflection(const char* word, std::size_t length, char* dst, std::size_t* out_length) {
  const std::size_t n = length;
  // The tests up to the loop go by spelling alone: a word that begins like a particle or prefix
  // and is long enough is refused, whether or not those letters really are one.
  for (const kavro_german_particle& p : particles())
    if (n >= p.length + 2 && begins(word, n, p.word)) return 0;
  if (n > 4 && (begins(word, n, "be") || begins(word, n, "ge"))) return 0;
  if ((n > 5 && (begins(word, n, "ver") || begins(word, n, "ent") || begins(word, n, "zer"))) ||
      (n >= 5 && begins(word, n, "er")))
    return 0;
  // The literal is split because a hex escape takes in every hex digit that follows, and b and e
  // are hex digits. The umlaut is a single byte, so the words compared here use a one-byte
  // encoding.
  if ((n > 7 && begins(word, n, "unter")) || (n >= 7 && begins(word, n, "\xfc" "ber"))) return 0;
  if (n > 8 && begins(word, n, "wieder")) return 0;
  for (const verb_ending& t : weak_past) {
    const std::size_t k = std::strlen(t.text);
    if (length < k + 5 || !ends(word, length, t.text) || !ends(word, length - k, "er")) continue;
    result r;
    if (!letter_rules(word, length - k, r) || r.length <= 6 || !reading_ends(r, "R]")) continue;
    // The -er syllable must be unstressed.
    const std::size_t m = last_mark(r);
    if (m == npos || r.text[m + 1] != '0') continue;
    cut(r, 1);
    append(r, t.tail);
    if (emit(r, dst, out_length)) return 1;
  }
  return 0;
}

}  // namespace german_voice::morphology
