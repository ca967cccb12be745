// The speech stage's duration pass of a syllable and the word's most
// stressed syllable, as the programs that bind them run them.
#include "Engine/Languages/common/speech/speech_rules.h"

#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::speech {
namespace {

// generate_durations(): the syllable's transitions and pauses first, so
// that the nucleus finders see them; then its nucleus and acoustic
// nucleus, its phones' durations and its times. Each step's answer is
// ignored: a step that finds nothing to do leaves the next its chance.
#define GENERATE_USES(X)                     \
  X(Rule, transitions, "insert_transitions") \
  X(Rule, pauses, "insert_pause_durs")       \
  X(Rule, nucleus, "find_nucleus")           \
  X(Rule, acoustic, "find_acoustic_nuc")     \
  X(Rule, phone_durs, "assign_phone_durs")   \
  X(Rule, offsets, "set_syll_offset_vals")
RVM_USES(GenerateUses, GENERATE_USES);

bool generate_durations(rvm::Rule& r, const GenerateUses& u) {
  r.call(u.transitions);
  r.call(u.pauses);
  r.call(u.nucleus);
  r.call(u.acoustic);
  r.call(u.phone_durs);
  r.call(u.offsets);
  return true;
}

// find_most_stressed_syll(): the start of the last syllable of stress 1
// between the word's syllable marks, read from the word's end leftwards
// and never past its start; the word's start when no syllable has it.
#define MOST_STRESSED_USES(X)                      \
  X(Stream, syllable, "syllable")                  \
  X(Ptr, word_start, "syll_word_start_ptr")        \
  X(Ptr, word_end, "syll_word_end_ptr")            \
  X(Ptr, result, "stressed_syll_ptr")
RVM_USES(MostStressedUses, MOST_STRESSED_USES);

bool find_most_stressed_syll(rvm::Rule& r, const MostStressedUses& u) {
  const uint32_t start = u.word_start.get(r), end = u.word_end.get(r);
  uint32_t result = start;
  if (end != 0 && r.on_stream(end, u.syllable)) {
    rvm::Walk walk = r.walk();
    for (uint32_t x = end; x != 0 && x != start;) {
      const uint32_t n = r.step(x, u.syllable, rvm::leftwards);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      if (rvm::read_scalar(rvm::tok_data(n), rvm::kTypeShort) == 1) {
        result = rvm::tok_left(n);
        break;
      }
      x = rvm::tok_left(n);
      walk.step();
    }
  }
  rvm::set_var_word(u.result.cell(r), static_cast<int32_t>(result));
  return true;
}

}  // namespace

RVM_SHARED(generate_durations);
RVM_SHARED(find_most_stressed_syll);

}  // namespace lang_common::speech
