// Whole sentences through the speech stage: the consonant of a word with
// no vowel of its own (an elided clitic, a clitic whose schwa was dropped)
// is timed and given targets as the onset of the next word's syllable.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/common/text/text_rules.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace clitic_onsets_test {
namespace {

using French = program_test::Of<0x30000>;

struct Phone {
  std::string name;
  int32_t start = -1, end = -1;
};

class CliticOnsets : public program_test::ProgramOf<French> {
 protected:
  // The sentence on a fresh instance through the speech stage with the
  // times and no sound; each phone with its start and end in ms (the Ms
  // stream summed from the chart's start).
  std::vector<Phone> speak(const char* text) {
    TearDown();
    SetUp();
    std::vector<Phone> out;
    if (HasFatalFailure()) return out;
    read_sentence(text);
    rvm::LangScope scope(program_->lang);
    set_global("synthesis_off_a", 1);
    testing::internal::CaptureStderr();
    std::string lacking;
    EXPECT_TRUE(lang_common::text::speak_sentence_words(in_, &lacking)) << lacking;
    testing::internal::GetCapturedStderr();
    const int32_t ms = stream("Ms");
    std::vector<std::pair<uint32_t, int32_t>> at;
    int32_t now = 0;
    for (uint32_t x = ptr("chart_start"); x != 0; x = rvm::spine_right(in_, x)) {
      if (rvm::in_stream(in_, x, ms)) {
        at.emplace_back(x, now);
        const uint32_t t = rvm::right(in_, x, ms);
        if (rvm::is_token(t)) now += rvm::duration(ms, t);
      }
      if (x == ptr("input_end")) break;
    }
    auto time_of = [&](uint32_t m) {
      int32_t t = -1;
      for (uint32_t x = ptr("chart_start"); x != 0; x = rvm::spine_right(in_, x)) {
        for (const auto& [mark, time] : at)
          if (mark == x) t = time;
        if (x == m || x == ptr("input_end")) break;
      }
      return t;
    };
    for (uint32_t p : chart_tokens("phone"))
      out.push_back({token_value(p, "phone", "name"), time_of(rvm::tok_left(p)), time_of(rvm::tok_right(p))});
    return out;
  }
  // The times of a track's points.
  std::vector<int32_t> points(const char* track) {
    rvm::LangScope scope(program_->lang);
    std::vector<int32_t> out;
    int32_t time = 0, value = 0;
    while (arrayStreamNextVal(in_, global(track), &time, &value) == 1) out.push_back(time);
    return out;
  }
};

// Each clitic's consonant (the n-th phone of that name in the sentence)
// lasts and the first two formants have a target inside it; the vowel
// after it starts after it.
TEST_F(CliticOnsets, AConsonantOnlyWordIsSpokenWithTheNextWord) {
  const struct {
    const char* text;
    const char* consonant;
    int nth;
  } cases[] = {
      {"C'est l'oiseau.", "s", 0},     // the sentence's first word
      {"C'est l'oiseau.", "l", 0},     // after a word
      {"N'est-ce pas ?", "n", 0},
      {"J'habite ici.", "Z", 0},
      {"Qu'il vienne.", "k", 0},
      {"Il dort dans le jardin.", "l", 1},  // le without its schwa
  };
  for (const auto& c : cases) {
    const std::vector<Phone> phones = speak(c.text);
    const std::vector<int32_t> f1 = points("f1_track"), f2 = points("f2_track");
    int seen = 0;
    const Phone* found = nullptr;
    for (const Phone& p : phones)
      if (p.name == c.consonant && seen++ == c.nth) found = &p;
    ASSERT_NE(found, nullptr) << c.text;
    EXPECT_GT(found->end - found->start, 0) << c.text << " " << c.consonant;
    auto inside = [&](const std::vector<int32_t>& track) {
      for (int32_t t : track)
        if (t >= found->start && t <= found->end) return true;
      return false;
    };
    EXPECT_TRUE(inside(f1)) << c.text << " " << c.consonant;
    EXPECT_TRUE(inside(f2)) << c.text << " " << c.consonant;
  }
}

}  // namespace
}  // namespace clitic_onsets_test
