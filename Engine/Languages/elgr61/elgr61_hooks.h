// The Greek hooks of the Castilian Spanish program, which speaks Greek:
// the kept lexical durations and the stress pass over unstressed words.
#pragma once

#include <cstdint>

#include "Engine/Runtime/hooks/rvm_generation.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/program/rvm_lang.h"

namespace elgr61 {
// The language in force is Greek, which the Castilian program speaks too.
// Read without the runtime's fatal stop for no language: a rule that asks
// with none in force takes its Castilian path.
inline bool greek_in_force() {
  const rvm_lang* l = pvv_tls.rvm_lang_current;
  return l != nullptr && l->id == kavro61_greek;
}
}  // namespace elgr61

extern "C" {

// Greek, spoken by the Castilian Spanish program. The hooks act only for a
// Greek request whose text does not set its own stress marks (a backquote
// followed by 0, 1 or 2); for every other request they do nothing.

// True for such a Greek request: the word keeps its lexical durations.
int32_t kavro61_greek_keep_lexical_duration(void* instance);

// Non-zero when the phone just right of the mark (a mark of the phone
// stream) is e, i or y, before which the velar fricative is fronted; zero
// otherwise, also when there is no such phone. Reads the chart only.
int32_t kavro61_greek_front_chi(void* instance, uint32_t mark);
// The Greek duration (ms) of the phone B, the Greek v, which the Castilian
// duration rule of B hands over: shorter next to a consonant (non-zero
// prev_consonant or next_consonant: the phone before or after it is one).
int32_t kavro_elgr61_v_duration(int32_t prev_consonant, int32_t next_consonant);
// The Greek name of the one character between two marks of the input
// stream, as the Greek text front writes it (phonetic blocks), in values of
// the stream's "name" field, written to codes: their count, or 0 when
// Greek is not in force, the character has no Greek name or the name does
// not fit. The Castilian character-name rule inserts it in place of the
// Spanish name.
int32_t kavro_elgr61_greek_name(void* instance, uint32_t left, uint32_t right, uint8_t* codes, int32_t capacity);

}  // extern "C"

// One stress candidate word of the Greek stress pass.
struct kavro61_greek_run_entry {
  unsigned char* stress_level;  // the word token's 16-bit stress_level field
  int32_t vowels;
  int32_t conjunction;  // the word is a subordinating conjunction
  int32_t follows;      // the word follows a preposition-article pair
};

extern "C" {
// The Greek stress pass over the words from one pointer variable to the
// other: words without a stress of their own take one on every third word
// of each run, with conjunctions and preposition-article pairs considered.
void kavro61_greek_adjust_word_stress(void* instance, const void* from_variable, const void* to_variable);
// Finishes a run of unstressed candidate words at a stressed word of the
// given stress level: stresses every third word (see the .cpp).
void greek_finish_unstressed_run(kavro61_greek_run_entry* entries, int32_t count, int32_t level);
}

namespace elgr61 {

// While it lives, for Greek only: the input record just left of `start`,
// when it closes a Greek phonetic word (the front's block: "`[", phone
// letters with syllable marks, stress digits and quotes, "]"), and the one
// just right of the punctuation token after `start`, when it opens such a
// word, read as an ordinary lower-case vowel letter, so that the
// punctuation rules treat a mark between two Greek words as they would
// one between two words. Every field it changed is restored when it goes.
class PunctuationScope {
 public:
  PunctuationScope(void* instance, uint32_t start);
  ~PunctuationScope();
  PunctuationScope(const PunctuationScope&) = delete;
  PunctuationScope& operator=(const PunctuationScope&) = delete;
  int marked() const { return count_; }

 private:
  struct Saved {
    uint32_t token;
    uint8_t fields[6];
  };
  void mark(uint32_t token);
  Saved saved_[2] = {};
  int count_ = 0;
  int offsets_[6] = {-1, -1, -1, -1, -1, -1};
};

}  // namespace elgr61
