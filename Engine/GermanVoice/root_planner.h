// German root planner: a reading for a single long stem with an optional
// ending (loanword stems, -ion and -ie stems, stems the role tables confirm,
// feminine forms, -ung, -ieren, -isch), planned phone by phone, cut into
// syllables and stressed by German loanword rules. It refuses (0) whatever
// looks like a compound, a prefixed verb or a form another method reads.
#pragma once

#include <cstddef>

#include "Engine/Text/lexicon_override.h"

// root_plan strict; when that gives 0 and the word ends "et" or "est",
// relaxed. 1 reading written, 0 no plan, -2 out null or too small (the
// needed length in out_length).
int kavro_german_root_plan_word(const kavro_override_table* view, const char* word, std::size_t length, char* out,
                                std::size_t capacity, std::size_t* out_length);

// 5 for a word (lower case) of 8 letters or more ending "innen", 2 for one
// of 5 or more ending "in"; 0 otherwise, after a vowel, or for the words
// that end so without being feminine forms.
int kavro_german_feminine_ending(const char* word, std::size_t length);

// 1 for famos and rigoros and their forms in -e, -en, -em, -er, -es.
int kavro_german_root_plan_os_adjective(const char* word, std::size_t length);

namespace german_voice::root_planner {

inline constexpr std::size_t max_plan = 128;

struct plan_phone {
  char text[8];
  int letter;  // index of the letter it came from, -1 for none
  bool vowel;
  bool full_vowel;
  bool j_inside;  // a "j" that did not begin a syllable in its reading
  int stress;     // stress digit of its syllable in a reading, -1 spelled
};

struct plan {
  plan_phone phones[max_plan];
  std::size_t count;
  int primary;  // index of the phone that carried the reading's primary stress, -1 none
  std::size_t seam = 0;  // the first phone after a prefix spelled apart, 0 none
};

// 1 reading written, 0 no plan, -2 out null or too small.
int root_plan(const kavro_override_table* view, const char* word, std::size_t length, char* out,
              std::size_t capacity, std::size_t* out_length, int alternative, int strict);

// Fills the plan from a reading; mode 0 drops "@", mode 2 expands "R" into
// "@" and "r". 1 when the reading parsed with a phone and a primary stress.
int from_reading(plan* target, const char* reading, std::size_t reading_length, int* primary_out, int mode);

// Fills the plan from the folded stem's letters; 0 for a letter without
// phone or more than 128 phones. A seam (the length of a prefix the stem
// begins with, 0 none) splits the spelling: the prefix and the rest are
// spelled as words of their own, and a consonant doubled over the seam is
// one phone (an|nahme).
int spell(plan* target, const char* stem, std::size_t length, bool quantity_hint, std::size_t seam = 0);

const char* front_g_class(const char* stem, std::size_t length);
int avoids_final_stress(const char* stem, std::size_t length);
const char* vowel_name(unsigned char letter);
int tail(const char* text, std::size_t length, const char* suffix);

}  // namespace german_voice::root_planner
