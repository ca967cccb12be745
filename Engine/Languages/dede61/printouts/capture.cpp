// The capture hooks: what the German print-out's walk reports, kept in the
// thread's capture record when its owner installed one.
#include "Engine/Languages/dede61/printouts/capture.h"

#include <algorithm>
#include <cstdlib>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_program.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace dede61::printouts {
namespace {
// The record belongs to the caller; only its pointer is kept here, so it must stay alive until
// another record or null is installed on this thread.
thread_local kavro61_german_capture* installed = nullptr;
thread_local NumberLiaison liaison;
// The glottal onsets sit in a 64-bit mask, shifted by the syllable count less one; 64 keeps the
// largest shift at 63.
constexpr int32_t kMaxSyllables = 64;
constexpr int32_t kMaxLevel = 8;
}  // namespace

kavro61_german_capture* capture() { return installed; }
NumberLiaison& number_liaison() { return liaison; }

}  // namespace dede61::printouts

using dede61::printouts::capture;

extern "C" {

// Passing the returned record back in ends a scope, so captures can nest.
kavro61_german_capture* kavro61_german_capture_scope(kavro61_german_capture* record) {
  kavro61_german_capture* previous = dede61::printouts::installed;
  dede61::printouts::installed = record;
  return previous;
}

// Compares instead of subtracting, since the difference of two unsigned positions may not fit an
// int.
int phrase_order(const void* a, const void* b) {
  const uint32_t x = static_cast<const kavro61_german_capture_phrase*>(a)->position;
  const uint32_t y = static_cast<const kavro61_german_capture_phrase*>(b)->position;
  return x < y ? -1 : x > y ? 1 : 0;
}

// The liaison is cleared before the record is looked up, because the phone printer uses it even
// when nothing is captured.
void kavro61_german_word_begin(void*, uint32_t position_variable) {
  dede61::printouts::number_liaison() = {};
  kavro61_german_capture* c = capture();
  if (c == nullptr) return;
  if (c->words == nullptr || c->word_count >= c->word_capacity) {
    c->overflow = 1;
    return;
  }
  kavro61_german_capture_word& w = c->words[c->word_count++];
  w = {};
  const uint32_t a = position_variable == 0 ? 0 : rvm::var_pointer(pvv::at(position_variable));
  if (c->phrases == nullptr || c->phrase_count == 0) return;
  // Sorting waits until a word needs the lookup; each new prediction clears the flag, and the
  // binary search below relies on the order.
  if (!c->sorted) {
    if (c->phrase_count >= 2) std::qsort(c->phrases, c->phrase_count, sizeof *c->phrases, phrase_order);
    c->sorted = 1;
  }
  const kavro61_german_capture_phrase* first = c->phrases;
  const kavro61_german_capture_phrase* end = first + c->phrase_count;
  const auto* at = std::lower_bound(first, end, a, [](const kavro61_german_capture_phrase& p, uint32_t v) {
    return p.position < v;
  });
  // Level 0 is stored as 1 and level 8 as 9, which leaves 0 to mean no break.
  if (at != end && at->position == a) w.phrase_level = static_cast<uint8_t>(at->level + 1);
}

void kavro61_german_syllable_begin() {
  kavro61_german_capture* c = capture();
  // After an overflow the last stored word may not be the current one, so counting stops rather
  // than adding to the wrong word.
  if (c == nullptr || c->word_count == 0 || c->overflow != 0) return;
  kavro61_german_capture_word& w = c->words[c->word_count - 1];
  if (w.syllables < dede61::printouts::kMaxSyllables) ++w.syllables;
  else c->overflow = 1;
}

void kavro61_german_predicted_phrase(void* instance, uint32_t position, int32_t level) {
  kavro61_german_capture* c = capture();
  if (c == nullptr || level < 0 || level > dede61::printouts::kMaxLevel || position == 0 || c->phrases == nullptr)
    return;
  // The first word token at or after the position, over the spine.
  uint32_t at = position;
  const rvm_lang* lang = instance == nullptr ? nullptr : rvm_lang_of(instance);
  if (const rvm::Manifest* m = lang == nullptr ? nullptr : rvm::program_manifest(lang); m != nullptr) {
    // The chart's links are read under the instance's own program.
    const rvm::LangScope scope(lang);
    const int word = rvm::stream_number(*m, "word");
    // Stores the mark directly before the word token, as the lookup at a word's start compares
    // marks. If none is found within the bound, the given position stays.
    for (uint32_t x = position, n = 0; x != 0 && n < 200000; x = rvm::spine_right(instance, x), ++n) {
      if (!rvm::in_stream(instance, x, word)) continue;
      const uint32_t t = rvm::right(instance, x, word);
      if (t != 0 && !rvm::is_mark(t)) {
        at = x;
        break;
      }
    }
  }
  if (c->phrase_count >= c->phrase_capacity) {
    c->overflow = 1;
    return;
  }
  c->sorted = 0;
  c->phrases[c->phrase_count++] = {at, static_cast<uint8_t>(level), {0, 0, 0}};
}

}  // extern "C"
