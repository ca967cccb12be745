#include "Engine/Text/german_lexicon.h"

#include <cstring>

#include "Engine/GermanVoice/letter_rules.h"
#include "Engine/GermanVoice/morphology.h"
#include "Engine/GermanVoice/root_planner.h"
#include "Engine/GermanVoice/word_tables.h"
#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Text/german_reference_lexicon.h"
#include "Engine/Text/lexicon_override.h"
#include "Engine/Text/spr_notation.h"

namespace german_lexicon {

// Words the later sources read wrongly, compared without regard to case.
const builtin_word roots82[] = {
    {"kontext", "`[.0kOn.1tEkst]"},
    {"pers\xf6" "nlich", "`[.0pEr.1z'oe'n.0lIX]"},
    {"verschluss", "`[.0fEr.1SlUs]"},
    {"verschlusses", "`[.0fEr.1SlU.0s@s]"},
    {"verschlusssystem", "`[.0fEr.1SlUs.0zY.2stem]"},
    {"verschlussmechanismus", "`[.0fEr.1SlUs.2mE.0XA.2nIs.0mUs]"},
    {"verschlusssache", "`[.0fEr.1SlUs.2zA.0x@]"},
    {"verschlusssachen", "`[.0fEr.1SlUs.2zA.0x@n]"},
    {"verschlusszeit", "`[.0fEr.1SlUs.2T'aj't]"},
    {"verschlusszeiten", "`[.0fEr.1SlUs.2T'aj'.0t@n]"},
    {"rei\xdf" "verschluss", "`[.1r'aj's.0fR.2SlUs]"},
    {"schnellverschluss", "`[.1SnEl.0fR.2SlUs]"},
    {"drehverschluss", "`[.1dre.0fR.2SlUs]"},
    {"schraubverschluss", "`[.1Sr'aw'p.0fR.2SlUs]"},
    {"klettverschluss", "`[.1klEt.0fR.2SlUs]"},
    {"sicherheitsverschluss", "`[.2zI.0XE.1r'aj'.0TvR.2SlUs]"},
    {"zentralverschluss", "`[.0TEn.1trAl.0vR.2SlUs]"},
    {"t\xfc" "rverschluss", "`[.1tYr.0fR.2SlUs]"},
    {"verursache", "`[.0fEr.1ur.2zA.0x@]"},
    {"verursachen", "`[.0fEr.1ur.2zA.0x@n]"},
    {"verursachst", "`[.0fEr.1ur.2zAxst]"},
    {"verursacht", "`[.0fEr.1ur.2zAxt]"},
    {"verursachte", "`[.0fEr.1ur.2zAx.0t@]"},
    {"verursachten", "`[.0fEr.1ur.2zAx.0t@n]"},
    {"verursachtest", "`[.0fEr.1ur.2zAx.0t@st]"},
    {"verursachtet", "`[.0fEr.1ur.2zAx.0t@t]"},
    {"verursachter", "`[.0fEr.1ur.2zAx.0tR]"},
    {"verursachtes", "`[.0fEr.1ur.2zAx.0t@s]"},
    {"verursachtem", "`[.0fEr.1ur.2zAx.0t@m]"},
    {"verursachend", "`[.0fEr.1ur.2zA.0x@nt]"},
    {"verursachende", "`[.0fEr.1ur.2zA.0x@n.0d@]"},
    {"verursachenden", "`[.0fEr.1ur.2zA.0x@n.0d@n]"},
    {"verursachendem", "`[.0fEr.1ur.2zA.0x@n.0d@m]"},
    {"verursachender", "`[.0fEr.1ur.2zA.0x@n.0dR]"},
    {"verursachendes", "`[.0fEr.1ur.2zA.0x@n.0d@s]"},
    {"verursacher", "`[.0fEr.1ur.2zA.0xR]"},
    {"verursachers", "`[.0fEr.1ur.2zA.0xRs]"},
    {"verursachern", "`[.0fEr.1ur.2zA.0xRn]"},
    {"verursacherin", "`[.0fEr.1ur.2zA.0x@.0rIn]"},
    {"verursacherinnen", "`[.0fEr.1ur.2zA.0x@.0rI.0n@n]"},
    {"verursachung", "`[.0fEr.1ur.2zA.0xUG]"},
    {"verursachungen", "`[.0fEr.1ur.2zA.0xUG.0@n]"},
    {"unverursacht", "`[.1Un.0fEr.0ur.2zAxt]"},
    {"mitverursachen", "`[.1mIt.0fEr.2ur.0zA.0x@n]"},
    {"mitverursacht", "`[.1mIt.0fEr.2ur.0zAxt]"},
    {"mitverursacher", "`[.1mIt.0fEr.2ur.0zA.0xR]"},
    {"urs\xe4" "chlich", "`[.1ur.2zEX.0lIX]"},
    {"verursacherprinzip", "`[.0fEr.1ur.2zA.0xR.0prIn.2Tip]"},
    {"verursachungsprinzip", "`[.0fEr.1ur.2zA.0xUGs.0prIn.2Tip]"},
};
const std::size_t roots82_count = sizeof roots82 / sizeof roots82[0];

namespace {

unsigned char fold(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || c == 0xC4 || c == 0xD6 || c == 0xDC) return static_cast<unsigned char>(c + 32);
  return c;
}

bool same_folded(const char* word, std::size_t length, const char* lower) {
  if (std::strlen(lower) != length) return false;
  for (std::size_t i = 0; i < length; ++i)
    if (fold(static_cast<unsigned char>(word[i])) != static_cast<unsigned char>(lower[i])) return false;
  return true;
}

bool well_formed(const char* text, std::size_t length) {
  return text != nullptr && length >= 3 && text[0] == '`' && text[1] == '[' &&
         kavro_german_lexicon_validate_spr(text, length) == 1;
}

// A checked reading into the caller's buffer.
int copy_reading(const char* text, std::size_t length, char* out, std::size_t out_size, std::size_t* out_length) {
  if (!well_formed(text, length)) return -1;
  *out_length = length;
  if (out == nullptr || out_size <= length) return -2;
  std::memcpy(out, text, length);
  out[length] = '\0';
  return 1;
}

// What a reading source of the alternative speech path wrote must be a
// phonetic block as well: a source that answers with anything else gives
// -1 rather than a reading no reader takes.
int checked(int result, const char* out, const std::size_t* out_length) {
  if (result == 1 && !well_formed(out, *out_length)) return -1;
  return result;
}

bool vowel(char c) { return std::strchr("aeiouy", c) != nullptr && c != '\0'; }

// Vowel groups of the spelling: a vowel at the start, and each one after a
// letter that is not a vowel.
int vowel_groups(const char* word, std::size_t length) {
  int groups = 0;
  for (std::size_t i = 0; i < length; ++i)
    if (vowel(word[i]) && (i == 0 || !vowel(word[i - 1]))) ++groups;
  return groups;
}

// Whether the root planner reads the word: its stem without the ending has
// two vowel groups and is a constituent the planner handles.
bool planned_stem(const char* word, std::size_t stem) {
  return vowel_groups(word, stem) >= 2 && (kavro_german_morphology_constituent_class(word, stem) & 6) != 0;
}

// The reference lexicon's row of the word as written, else, for a word
// with a capital first letter, the row of its lower-case form: the first
// word of a sentence ("Und", "Es") and a noun written like a listed adverb
// ("Morgen") read as the lexicon lists them. A row of its own for the
// capital form ("Haus", "Tag") still comes first.
const rvm_dict_entry* reference_row(const char* word, std::size_t length) {
  const kavro_override_table& table = *pv::text::reference_view();
  if (const rvm_dict_entry* row = pv::text::override_search(table, word, length)) return row;
  if (length == 0 || length > 127) return nullptr;
  const auto first = static_cast<unsigned char>(word[0]);
  if (fold(first) == first) return nullptr;
  char key[128];
  std::memcpy(key, word, length);
  key[0] = static_cast<char>(fold(first));
  return pv::text::override_search(table, key, length);
}

bool ends_with(const char* word, std::size_t length, const char* ending) {
  const std::size_t n = std::strlen(ending);
  return length >= n && std::memcmp(word + length - n, ending, n) == 0;
}

}  // namespace

// ß is a letter of German words like any other here; a reading that has no
// use for it refuses it itself.
bool word_letter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == 0xC4 || c == 0xD6 || c == 0xDC || c == 0xDF ||
         c == 0xE4 || c == 0xF6 || c == 0xFC;
}

int copy_pronunciation(const rvm_dict_entry* row, char* out, std::size_t out_size, std::size_t* out_length) {
  if (row == nullptr || out_length == nullptr || row->text_length < 0) return -1;
  return copy_reading(row->text, static_cast<std::size_t>(row->text_length), out, out_size, out_length);
}

const char* source_name(source which) {
  switch (which) {
    case source::overrides: return "overrides";
    case source::builtins: return "built-in words";
    case source::reference: return "reference lexicon";
    case source::morphology: return "morphology";
    case source::root_planner: return "root planner";
    case source::letter_rules: return "letter rules";
    default: return "none";
  }
}

int read_word(const kavro_override_table* table, const char* word, std::size_t length, char* out,
              std::size_t out_size, std::size_t* out_length, source* which) {
  *which = source::none;
  if (word == nullptr || length == 0 || out_length == nullptr || (out == nullptr && out_size != 0)) return -1;
  for (std::size_t i = 0; i < length; ++i)
    if (!word_letter(static_cast<unsigned char>(word[i]))) return -1;
  // The caller's table, with the thread's active resolver before it; the
  // resolver is asked only when a table is given.
  if (table != nullptr) {
    *which = source::overrides;
    const rvm_dict_entry* row = nullptr;
    const int found = kavro_lexicon_find_override(table, word, length, &row);
    if (found < 0) return -1;
    if (found == 1) return copy_pronunciation(row, out, out_size, out_length);
  }
  *which = source::builtins;
  for (std::size_t i = 0; i < roots82_count; ++i)
    if (same_folded(word, length, roots82[i].word))
      return copy_reading(roots82[i].reading, std::strlen(roots82[i].reading), out, out_size, out_length);
  // The reference lexicon by its own rows alone: a resolver not asked for
  // the caller's missing table is not asked here either.
  *which = source::reference;
  if (const rvm_dict_entry* row = reference_row(word, length))
    return copy_pronunciation(row, out, out_size, out_length);
  *which = source::morphology;
  if (const int r = kavro_german_morphology_word(table, word, length, out, out_size, out_length); r != 0)
    return checked(r, out, out_length);
  if (length > 4) {
    bool plan = false;
    if (ends_with(word, length, "e"))
      plan = planned_stem(word, length - 1);
    else if (length > 5 && (ends_with(word, length, "en") || ends_with(word, length, "em") ||
                            ends_with(word, length, "er") || ends_with(word, length, "es")))
      plan = planned_stem(word, length - 2);
    *which = source::root_planner;
    if (plan) {
      if (const int r = kavro_german_root_plan_word(table, word, length, out, out_size, out_length); r != 0)
        return checked(r, out, out_length);
    }
  }
  *which = source::letter_rules;
  return checked(kavro_german_g2p_word(word, length, out, out_size, out_length), out, out_length);
}

}  // namespace german_lexicon

int kavro_german_lexicon_word(const kavro_override_table* table, const char* word, std::size_t length, char* out,
                              std::size_t out_size, std::size_t* out_length) {
  german_lexicon::source which;
  return german_lexicon::read_word(table, word, length, out, out_size, out_length, &which);
}
