// Castilian Spanish as a caller following the speech sees it: the index
// marks the caller puts at word starts come back through the generation
// driver in text order, each timed within the audio, the marks of later
// words later than those before them.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Languages/eses61/eses61.h"
#include "Engine/Runtime/hooks/rvm_generation.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "tests/Engine/Languages/common/heard_speech.h"

namespace {

constexpr int32_t kCastilian = 0x20000;

TEST(IndexMarks, WordStartMarksComeBackInOrderAtTheirWordsTimes) {
  ASSERT_EQ(rvm_lang_register_eses61(), 0);
  rvm_lang_bind_all();
  const char* text = "El perro come carne. Hace sol.";
  const std::vector<kavro61_mark> marks = program_test::word_start_marks(text);
  ASSERT_EQ(marks.size(), 6u);
  program_test::Heard heard;
  const kavro61_result result = program_test::speak_through_driver(kCastilian, text, &heard, marks);
  program_test::expect_word_marks_in_order(heard, marks, result.total);
}

}  // namespace
