// The status file and the summaries its lines carry.
#include <gtest/gtest.h>

#include "Extension/StatusLog.h"
#include "Platform/process.h"
#include "tests/temp_container.h"

namespace {

using namespace parlandor;

class Status : public ::testing::Test {
 protected:
  // The final 1 overwrites a value already set, so each test here gets its own box even after one
  // has pointed the variable elsewhere.
  void SetUp() override { setenv("PARLANDOR_EXTENSION_STATE", (box.root() + "/state").c_str(), 1); }
  pvtest::TempContainer box;
};

TEST_F(Status, TheFileStartsAgainOncePast64KiB) {
  const std::string file = StatusLog::path();
  ASSERT_EQ(file, box.root() + "/state/engine-status.txt");
  pvtest::TempContainer::write(file, std::string(65536, 'x'));
  StatusLog::appendStatusNow("kept");
  // A file of exactly 65536 bytes is still appended to: "kept" and its newline make 65541. The
  // size is checked before a write, so the next line is the one that starts the file again.
  EXPECT_EQ(pvtest::TempContainer::read(file).size(), 65536u + 5);
  StatusLog::appendStatusNow("new");
  EXPECT_EQ(pvtest::TempContainer::read(file), "new\n");
  StatusLog::appendStatus("queued");
  StatusLog::pauseNote("voice=v pause started");
  // Queued lines must be flushed before the file is read, or the checks below would race the
  // writing.
  StatusLog::flush();
  const std::string text = pvtest::TempContainer::read(file);
  EXPECT_EQ(text.substr(0, 11), "new\nqueued\n");
  EXPECT_NE(text.find("Z voice=v pause started heldS=0.0 footprintMB="), std::string::npos) << text;
}

TEST_F(Status, NoFolderNoFileAndNoFault) {
  // A plain file stands where the state folder should go, so no folder can be made there.
  pvtest::TempContainer::write(box.root() + "/plain", "x");
  setenv("PARLANDOR_EXTENSION_STATE", (box.root() + "/plain").c_str(), 1);
  EXPECT_EQ(StatusLog::path(), "");
  StatusLog::appendStatusNow("lost");
}

TEST_F(Status, SegmentPitchSummary) {
  pv_request r{};
  pv_voice* v = pv_voice_open_lang(1, 0x10000);
  ASSERT_NE(v, nullptr);
  pv_voice_preset_params(v, &r.voice);
  pv_voice_close(v);
  r.prosody = {1, 0, 1, 1};
  EXPECT_EQ(StatusLog::segmentPitchSummary({}, r), "[]");
  SSML::Segment s;
  s.prosody = {2, 1.5, 1};
  pv_voice_params effective{};
  pv_prosody p{1, 2, 1.5, 1};
  pv_apply_prosody(&r.voice, &p, &effective);
  // The number after '>' is the baseline left once the prosody is applied to the request's voice,
  // not the preset's own.
  EXPECT_EQ(StatusLog::segmentPitchSummary({s}, r), "[2.00>" + std::to_string(effective.pitch_baseline) + " r1.50]");
  std::vector<SSML::Segment> many(13);
  const std::string summary = StatusLog::segmentPitchSummary(many, r);
  EXPECT_EQ(summary.substr(summary.size() - 5), " ...]");
  // Each listed segment has one '>', so 13 segments give 12 entries and then the ellipsis.
  EXPECT_EQ(std::count(summary.begin(), summary.end(), '>'), 12);
}

TEST(Footprint, ReadsTheRollupOrSaysItCannot) {
  pvtest::TempContainer box;
  const std::string rollup = box.root() + "/rollup";
  pvtest::TempContainer::write(rollup, "55d0-7ff [rollup]\nRss:               10240 kB\nPss:  9 kB\n");
  // The Rss line counts, not Pss, and its kB are units of 1024: 10240 kB gives 10485760 bytes.
  EXPECT_EQ(platform::footprint_from(rollup), 10240 * 1024);
  EXPECT_EQ(platform::footprint_from(box.root() + "/missing"), -1);
  EXPECT_GT(platform::physical_footprint_bytes(), 0);
}

}  // namespace
