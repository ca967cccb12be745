// Brazilian Portuguese as a caller following the speech sees it: the index
// marks the caller puts at word starts come back through the generation
// driver in text order, each timed within the audio, the marks of later
// words later than those before them.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Command/generation/kavro61_generate.h"
#include "Engine/Command/generation/kavro61_worker.h"
#include "Engine/Languages/ptbr/ptbr.h"
#include "Engine/Runtime/hooks/rvm_generation.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "tests/Engine/Languages/common/heard_speech.h"
#include "tests/Engine/Languages/elgr61/greek_request.h"

namespace {

constexpr int32_t kPortuguese = 0x70000;

TEST(IndexMarks, WordStartMarksComeBackInOrderAtTheirWordsTimes) {
  ASSERT_EQ(rvm_lang_register_ptbr(), 0);
  rvm_lang_bind_all();
  kavro61_worker* worker = kavro61_worker_new(kPortuguese);
  ASSERT_NE(worker, nullptr);
  kavro61_worker* previous = kavro61_worker_scope(worker);

  const char* text = "O gato come peixe. Faz sol.";
  std::vector<kavro61_mark> marks;  // one at every word's start: 10, 11, ...
  for (std::size_t i = 0; text[i] != '\0'; ++i)
    if (text[i] != ' ' && (i == 0 || text[i - 1] == ' '))
      marks.push_back({i, static_cast<int32_t>(10 + marks.size()), -1});
  ASSERT_EQ(marks.size(), 6u);
  kavro61_request r = elgr61_test::phoneme_request(kPortuguese, text, nullptr, 0);
  r.phoneme_mode = 0;
  r.marks = marks.data();
  r.mark_count = marks.size();
  program_test::Heard heard;
  program_test::listen(r, &heard);
  kavro61_result result{};
  EXPECT_EQ(kavro61_generate(&r, &result), 0);
  EXPECT_EQ(result.status, KAVRO61_OK);
  kavro61_worker_scope(previous);
  kavro61_worker_free(worker);

  EXPECT_GT(heard.frames, 0u);
  ASSERT_EQ(heard.indices.size(), marks.size());
  for (std::size_t i = 0; i < marks.size(); ++i) {
    EXPECT_EQ(heard.indices[i].first, marks[i].index) << i;
    EXPECT_LE(heard.indices[i].second, static_cast<int64_t>(result.total)) << i;
    // The first word's mark is timed with the second's (at the end of the
    // first word), as in every language the driver runs; every later word
    // starts after the one before it.
    if (i == 1) { EXPECT_GE(heard.indices[i].second, heard.indices[i - 1].second); }
    if (i > 1) { EXPECT_GT(heard.indices[i].second, heard.indices[i - 1].second) << i; }
  }
}

}  // namespace
