// The voices: the presets read from the voice table and the voice
// annotations, whose numbers out of range are capped or refused (read out
// as characters) and never wrapped into another value. Each setting the
// voice takes is reported to the engine as (setting, value).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/io/rvm_logio.h"
#include "tests/Engine/Languages/eses61/charts.h"

namespace {

using Reports = std::vector<std::pair<int32_t, int32_t>>;
Reports g_reports;

class VoiceAnno : public eses61_test::WordChart {
 protected:
  void SetUp() override {
    WordChart::SetUp();
    rvm::LangScope scope(&rvm_lang_eses61);
    ASSERT_EQ(run("set_voice_param_constants"), 0);
    rvm::linkbuf_of(in_)->anno_callback.function = reinterpret_cast<rvm_generic_fn>(
        +[](int32_t type, int32_t value, void*) -> int32_t {
          g_reports.emplace_back(type, value);
          return 0;
        });
  }
  void TearDown() override {
    rvm::linkbuf_of(in_)->anno_callback.function = nullptr;
    WordChart::TearDown();
  }
  // The settings an annotation's text (after its introducer) reports.
  Reports reports(const std::string& text) {
    g_reports.clear();
    lay(text, false);
    const uint32_t start = ptr_cell(0, rvm::chart(in_)->start_mark), at = ptr_cell(1, rvm::chart(in_)->start_mark),
                   end = ptr_cell(2, rvm::chart(in_)->end_mark);
    rvm::LangScope scope(&rvm_lang_eses61);
    const uint32_t words[] = {pvv::ref(in_), start, at, end};
    testing::internal::CaptureStderr();  // rules not built yet say so
    EXPECT_EQ(rvm_run_rule(in_, &eses61::program_rules().rules[eses61::rule_index("voice_anno")], words, 4), 0)
        << text;
    testing::internal::GetCapturedStderr();
    return g_reports;
  }
};

// Setting numbers: 5 vocal tract, 6 head size, 7 pitch baseline, 8 pitch
// fluctuation, 9 roughness, 10 breathiness, 11 speed, 12 volume.
TEST_F(VoiceAnno, NumbersOutOfRangeAreCappedOrRefused) {
  const struct {
    const char* text;
    Reports want;
  } cases[] = {
      {"vh40", {{6, 40}}},
      // A feature above its range takes its top, speed a higher one.
      {"vh400", {{6, 100}}},
      {"vr65535", {{9, 100}}},
      {"vs999", {{11, 250}}},
      {"vs250", {{11, 250}}},
      {"vv120", {{12, 100}}},
      // The gender is 0 or 1; another digit, or more than one, is refused.
      {"vg1", {{5, 1}}},
      {"vg2", {}},
      {"vg10", {}},
      // A feature without its digits is refused.
      {"vhx", {}},
      // A preset is one digit, 1 to 9.
      {"v0", {}},
      {"v12", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(reports(c.text), c.want) << c.text;
}

// A preset sets every setting from its row of the voice table, in the
// engine's order; the pitch baseline becomes the voice's midline.
TEST_F(VoiceAnno, APresetSetsEverySettingFromItsRow) {
  const Reports marisel = {{5, 1}, {6, 50}, {7, 81}, {8, 30}, {9, 0}, {10, 50}, {12, 100}, {11, 50}};
  EXPECT_EQ(reports("v2"), marisel);
  const Reports nonello = {{5, 0}, {6, 30}, {7, 61}, {8, 44}, {9, 18}, {10, 20}, {12, 90}, {11, 50}};
  EXPECT_EQ(reports("v8"), nonello);
}

// The rate annotation stretches durations by the normal rate over the rate
// asked for; a rate of 0 gives no stretch at all rather than a division.
TEST_F(VoiceAnno, TheRateStretchesDurations) {
  const int32_t h = rvm::global_handle(eses61::manifest(), "duration_stretch");
  reports("vwpm356");
  EXPECT_EQ(rvm::get_int(in_, h), 50 * 10000);
  reports("vwpm89");
  EXPECT_EQ(rvm::get_int(in_, h), 200 * 10000);
  reports("vwpm0");
  EXPECT_EQ(rvm::get_int(in_, h), 0);
}

}  // namespace
