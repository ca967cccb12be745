// The German word level's native stem code: the test whether the user's
// dictionary lists a word (so that the stem repairs leave it alone), and
// the stem repair the word pipeline runs on every root after its stress
// and phone adjustments, which ends by recording the word-final -a phones
// before a pause in the thread's final -a set (dede61_final.h).
#pragma once

#include <cstdint>
#include <vector>

extern "C" {
// 1 when the word's text of `length` characters, read from the word that
// holds `position` (its case from the input's marks), is in the user's
// dictionary: the generation's overlay, else its resolver; 0 otherwise,
// and always for 128 characters or more or outside a generation.
int32_t kavro61_german_user_entry(void* instance, uint32_t position, int32_t length);
// Repairs the phones and syllable stresses of the current word (the stem
// between the two positions) that the letter rules get wrong, and records
// its final -a.
void kavro_dede61_repair_stem(void* instance, uint32_t stem_start, uint32_t stem_end);
}

namespace dede61 {
// A word of the repair's tables: the input codes of its letters.
struct RepairWord {
  const uint8_t* codes = nullptr;
  int32_t count = 0;
};
// The words and word tables the repairs read, from the program's data: the
// words repaired by their text, the nominal prefixes with their heads and
// endings, the number words' units, tens and endings, the ch roots and the
// word after them.
struct RepairTables {
  RepairWord samt, touch, vierund, unter, ueber, auswahl;
  std::vector<RepairWord> under_heads, upper_heads, head_endings, units, tens, number_endings, ch_roots;
};
// The repair with its tables (null: the repairs that need none).
void repair_stem_with(void* instance, uint32_t stem_start, uint32_t stem_end, const RepairTables* tables);
// The rule-table form of the user-entry test: the arguments are the
// caller's variables (a position and a 16-bit length).
int32_t word_has_user_entry_rule(void* instance, uint32_t self, uint32_t position, uint32_t length);
}  // namespace dede61
