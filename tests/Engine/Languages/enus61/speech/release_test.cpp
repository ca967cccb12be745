// The source at a phone's release: the aspiration over the transition
// after a sentence-final nucleus or a released stop, the split of a final
// voiced release, and the voicing point of a partly voiced obstruent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Engine/Languages/enus61/speech/speech_fixture.h"

namespace {

using namespace speech_test;
// These are stream numbers, the first argument of addStreamArraySsVal. Recorded calls are told
// apart by them, since aspiration and tilt go through the same kernel.
constexpr int kAH = 20, kTL = 15;

// Copies the arguments of the calls with this name, in the order they were made, so an index into
// the result is the call's position among its own kind.
std::vector<std::vector<int32_t>> calls_of(const char* rule) {
  std::vector<std::vector<int32_t>> out;
  for (const tsts::Call& c : tsts::calls)
    if (std::string(c.rule) == rule) out.push_back(c.args);
  return out;
}

class ReleaseChart : public SpeechChart {
 protected:
  // "b a", a 40 ms transition, then the phone after; times 100 and 140 ms.
  std::vector<uint32_t> build(const char* after, bool final_nucleus) {
    // fresh() clears the recorded segments but not the calls, so those of an earlier case would be
    // counted again without this.
    tsts::calls.clear();
    // Four names give five marks: the phone under test lies from m[1] to m[2], the blank leaves
    // m[2] to m[3] empty for the transition, and the next phone starts at m[3].
    const std::vector<uint32_t> m = phones({"b", "a", " ", after});
    span(kMs, m[2], m[3], 40);
    set_ptr("phone_start_ptr", m[1]);
    set_ptr("phone_end_ptr", m[2]);
    set_ptr("trans_end_ptr", m[3]);
    // Both pointers must meet at the phone's end for the nucleus to count as sentence-final.
    if (final_nucleus) {
      set_ptr("nuc_end_ptr", m[2]);
      set_ptr("sent_end_ptr", m[2]);
    }
    set_real("time_ref", rvm::Real(100));
    set_real("seg_trans_end_time", rvm::Real(140));
    return m;
  }
  // Writes straight into the klatt token held by cur_voice, at byte 12 for the breathiness and
  // byte 8 for the vocal tract. It has to follow fresh(), which replaces the instance and its
  // globals.
  void voice(int16_t breathi, int16_t tract) {
    auto* cell = static_cast<unsigned char*>(rvm::global_value(in_, handle("cur_voice")));
    pvv::store<int16_t>(rvm::var_data(cell), 12, breathi);
    pvv::store<int16_t>(rvm::var_data(cell), 8, tract);
  }
};

TEST_F(ReleaseChart, ASentenceFinalNucleusGetsABreathyOffset) {
  struct Case {
    const char* what;
    int16_t breathi, tract, ah_flag, rel_ah;
    int ah;  // -1: none written
  };
  // The division is by integers: 57 / 10 gives 5 and so 35, while 48 / 10 gives 4 and so 34. The
  // two sources differ by one, which shows which value the rule took.
  const Case cases[] = {
      {"no breathiness, no release value", 0, 0, 0, 0, 35},
      {"no breathiness, a release value", 0, 0, 0, 44, 44},
      {"the voice's breathiness adjusted the phone", 20, 1, 1, 0, 35},  // 30 + 57 / 10
      {"... and the phone has a release value", 20, 1, 1, 44, -1},
      {"otherwise the word's aspiration", 20, 0, 0, 0, 34},             // 30 + 48 / 10
  };
  for (const Case& c : cases) {
    fresh();
    const std::vector<uint32_t> m = build("#", true);
    voice(c.breathi, c.tract);
    set("ah_flag", c.ah_flag);
    set("rel_ah_val", c.rel_ah);
    set("ah_val", 57);
    set("word_ah_val", 48);
    EXPECT_EQ(run("do_release"), 0) << c.what;
    const auto ah = calls_of("addStreamArraySsVal");
    // The case with no append has to leave the loop here, as there is no ah[0] to look at.
    if (c.ah < 0) {
      EXPECT_TRUE(ah.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(ah.size(), 1u) << c.what;
    // Times are compared as the raw words of their reals, the form in which the recorder keeps
    // them.
    EXPECT_EQ(ah[0], (std::vector<int32_t>{kAH, c.ah, rvm::Real(100).word(), rvm::Real(140).word()})) << c.what;
    EXPECT_EQ(ptr("trans_end_ptr"), m[3]);
  }
}

TEST_F(ReleaseChart, AReleasedStopIsAspiratedUnlessADroppedHFollowsAcrossAWord) {
  for (bool h_after : {false, true}) {
    fresh();
    const std::vector<uint32_t> m = build("a", false);
    if (h_after) {
      // m[3] is where the following phone starts, and the mark is then projected onto the word
      // stream so that a word boundary stands before it.
      feature(m[3], "after=h", 11);
      EXPECT_EQ(vdef_proj(in_, m[3], kWord), 1);
    }
    set("rel_ah_val", 50);
    set("rel_av_val", 40);
    EXPECT_EQ(run("do_release"), 0);
    const auto ah = calls_of("addStreamArraySsVal");
    const auto av = calls_of("doAV");
    if (h_after) {
      EXPECT_TRUE(ah.empty() && av.empty());
    } else {
      ASSERT_EQ(ah.size(), 1u);
      EXPECT_EQ(ah[0], (std::vector<int32_t>{kAH, 50, rvm::Real(100).word(), rvm::Real(140).word()}));
      ASSERT_EQ(av.size(), 1u) << "without a final voiced release the release is voiced";
      // The arguments of doAV are the value, the start and end times, and the marks at both ends.
      EXPECT_EQ(av[0], (std::vector<int32_t>{40, rvm::Real(100).word(), rvm::Real(140).word(), static_cast<int32_t>(m[2]),
                                             static_cast<int32_t>(m[3])}));
    }
  }
}

TEST_F(ReleaseChart, AFinalVoicedReleaseIsVoicedToItsEndAndVoicelessAfter) {
  const std::vector<uint32_t> m = build("a", false);
  set("rel_av_val", 45);
  set("word_tl_val", 7);
  set_real("rel_end_time", rvm::Real(120));
  EXPECT_EQ(run("do_release"), 0);
  const auto av = calls_of("doAV");
  const auto tl = calls_of("addStreamArraySsVal");
  ASSERT_EQ(av.size(), 2u);
  ASSERT_EQ(tl.size(), 2u);
  // The rule makes this mark itself, so the test can only read it back from the first call and
  // require the second call to start from it.
  const uint32_t split = static_cast<uint32_t>(av[0][4]);
  EXPECT_NE(split, m[2]);
  EXPECT_NE(split, m[3]);
  EXPECT_EQ(av[0], (std::vector<int32_t>{45, rvm::Real(100).word(), rvm::Real(120).word(), static_cast<int32_t>(m[2]),
                                         static_cast<int32_t>(split)}));
  EXPECT_EQ(tl[0], (std::vector<int32_t>{kTL, 7, rvm::Real(100).word(), rvm::Real(120).word()}));
  EXPECT_EQ(av[1], (std::vector<int32_t>{0, rvm::Real(120).word(), rvm::Real(140).word(), static_cast<int32_t>(split),
                                         static_cast<int32_t>(m[3])}));
  EXPECT_EQ(tl[1], (std::vector<int32_t>{kTL, 0, rvm::Real(120).word(), rvm::Real(140).word()}));
  // Less than 1 ms after the phone's end: no split.
  fresh();
  build("a", false);
  set("rel_av_val", 45);
  // The offset is added to the raw word, because a whole number of milliseconds could not express
  // so short a release.
  set_real("rel_end_time", rvm::Real::raw(rvm::Real(100).word() + 5000));
  EXPECT_EQ(run("do_release"), 0);
  EXPECT_TRUE(calls_of("doAV").empty());
}

TEST_F(ReleaseChart, APartlyVoicedObstruentChangesItsVoicingAtItsPoint) {
  for (int16_t devoice : {0, 1}) {
    fresh();
    const std::vector<uint32_t> m = build("a", false);
    set("cons_av_val", 52);
    set("pt_devoice", devoice);
    // The point at 90 ms lies before the phone's end at 100, which leaves 10 ms to devoice when
    // pt_devoice is 1.
    set_real("pt_voicing_val", rvm::Real(90));
    EXPECT_EQ(run("do_pt_voicing"), 0);
    // The rule uses up the point: it is zero again afterwards.
    EXPECT_EQ(real("pt_voicing_val").word(), 0);
    const auto av = calls_of("doAV");
    ASSERT_EQ(av.size(), devoice == 1 ? 2u : 1u);
    EXPECT_EQ(av[0][0], 52);
    EXPECT_EQ(av[0][1], rvm::Real(90).word());
    EXPECT_EQ(av[0][2], rvm::Real(90).word()) << "a single point";
    if (devoice == 1) {
      EXPECT_EQ(av[1], (std::vector<int32_t>{0, rvm::Real(90).word(), rvm::Real(100).word(),
                                             static_cast<int32_t>(m[1]), static_cast<int32_t>(m[2])}));
    }
  }
}

}  // namespace
