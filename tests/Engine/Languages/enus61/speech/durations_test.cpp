// The duration pass of a syllable: the nucleus and the acoustic nucleus on
// phone charts with transition spans, the transition scaling and the
// syllable's times.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_dur.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "tests/Engine/Languages/enus61/speech/speech_fixture.h"

namespace {

using namespace speech_test;
using Durations = SpeechChart;

TEST_F(Durations, TheNucleusIsTheFirstVowelWithTheGlideAndLiquidsThatExtendIt) {
  // start and end are indexes into the syllable's marks, where mark i stands before phone i.
  struct Case {
    const char* what;
    std::vector<std::string> syllable;  // a blank is an empty span
    int16_t dialect;
    int start, end;  // indexes of the marks; -1 unset
  };
  // In "b a y l t" the nucleus takes a, y and l, from mark 1 to mark 4. In "b a l y" a glide after
  // the liquid no longer joins, so it ends at 3. With blanks between the phones it still reaches
  // the glide and ends right after it, at 5, without the blank that follows.
  const Case cases[] = {
      {"a vowel in a closed syllable", {"b", "a", "t"}, 0, 1, 2},
      {"a vowel, a glide and a liquid", {"b", "a", "y", "l", "t"}, 0, 1, 4},
      {"a vowel and two liquids", {"b", "a", "r", "l"}, 0, 1, 4},
      {"a liquid then a glide: two phones", {"b", "a", "l", "y"}, 0, 1, 3},
      {"across transition spans", {"b", " ", "a", " ", "y", " ", "t"}, 0, 2, 5},
      {"another dialect: the vowel alone", {"b", "a", "y"}, 1, 1, 2},
      {"no vowel", {"s", "t"}, 0, -1, -1},
  };
  for (const Case& c : cases) {
    fresh();
    const std::vector<uint32_t> m = phones(c.syllable);
    // The next syllable opens with a glide and has a vowel, so a search that ran past the
    // syllable's end would show: "b a r l" would grow by the y, and "s t" would find the a.
    const std::vector<uint32_t> next = phones({"y", "a"});
    span(kSyll, m.front(), m.back(), 1);
    span(kSyll, next.front(), next.back(), 0);
    set_ptr("syll_start_ptr", m.front());
    set_ptr("syll_end_ptr", m.back());
    set("dialect", c.dialect);
    EXPECT_EQ(run("find_nucleus"), 0) << c.what;
    // A pointer that was not found reads as 0.
    EXPECT_EQ(ptr("nuc_start_ptr"), c.start < 0 ? 0u : m[static_cast<std::size_t>(c.start)]) << c.what;
    EXPECT_EQ(ptr("nuc_end_ptr"), c.end < 0 ? 0u : m[static_cast<std::size_t>(c.end)]) << c.what;
  }
}

TEST_F(Durations, ASyllableWithoutAVowelHasAZeroWidthNucleusAtItsEnd) {
  const std::vector<uint32_t> m = phones({"s", "t"});
  phones({"#"});  // the t is released into the pause: its transition is not voiced
  span(kSyll, m.front(), m.back(), 0);
  // Two phones of 50 and 60 ms make the 110 ms the end time is checked against.
  span(kMs, m[0], m[1], 50);
  span(kMs, m[1], m[2], 60);
  set_ptr("syll_start_ptr", m.front());
  set_ptr("syll_end_ptr", m.back());
  // The time reference sits on the syllable's start, so its time is passed on unchanged as the
  // start time.
  set_ptr("time_ref_ptr", m.front());
  // A raw value with a fraction, 1234.5678 ms at 10000 units to the millisecond, shows that
  // nothing is rounded on the way; the end time is 13445678.
  set_real("time_ref", rvm::Real::raw(12345678));
  EXPECT_EQ(run("generate_durations"), 0);
  // Both the plain and the acoustic nucleus collapse onto the syllable's end.
  for (const char* p : {"nuc_start_ptr", "nuc_end_ptr", "ac_nuc_start_ptr", "ac_nuc_end_ptr"})
    EXPECT_EQ(ptr(p), m.back()) << p;
  EXPECT_EQ(real("syll_start_time").word(), 12345678);
  EXPECT_EQ(real("syll_end_time").word(), 12345678 + 110 * 10000);
}

// Two vowels in two syllables joined by a voiced transition; the first
// syllable's acoustic nucleus, then the second's.
TEST_F(Durations, AVoicedTransitionBetweenTwoVowelsIsSharedWhenTheirStressesAgree) {
  struct Case {
    const char* what;
    int16_t first_stress, second_stress;
    int16_t transition;
    int into;  // ms of the transition in the first acoustic nucleus; -1: none
  };
  // A shared transition is halved in whole milliseconds: of 9 ms, 4 go to the first vowel and 5 to
  // the second. With -1 the first nucleus ends at its vowel and the whole transition falls to the
  // second.
  const Case cases[] = {
      {"both stressed, 9 ms", 1, 1, 9, 4},
      {"both unstressed, 9 ms", 0, 0, 9, 4},
      {"one stressed and one unstressed", 1, 0, 9, -1},
      {"a 1 ms transition is never split", 1, 1, 1, -1},
  };
  for (const Case& c : cases) {
    fresh();
    const std::vector<uint32_t> a = phones({"a"}, c.first_stress);
    const std::vector<uint32_t> gap = phones({" "});
    const std::vector<uint32_t> b = phones({"i"}, c.second_stress);
    // The voiced feature goes on the phone before the transition, here the first vowel.
    feature(a.front(), "transition=tvoic", 9);
    span(kMs, a[0], a[1], 100);
    span(kMs, gap[0], gap[1], c.transition);
    span(kMs, b[0], b[1], 100);
    set_ptr("nuc_start_ptr", a[0]);
    set_ptr("nuc_end_ptr", a[1]);
    EXPECT_EQ(run("find_acoustic_nuc"), 0) << c.what;
    // Raised for a transition between two vowels whether or not it is split, so that the next call
    // knows part or all of it is still to be claimed.
    EXPECT_EQ(get("vowel_hiatus_carry"), 1) << c.what;
    EXPECT_EQ(ptr("trans_end_ptr"), gap[1]) << c.what;
    if (c.into < 0) {
      EXPECT_EQ(ptr("ac_nuc_end_ptr"), a[1]) << c.what;
    } else {
      EXPECT_EQ(between("nuc_end_ptr", "ac_nuc_end_ptr"), c.into) << c.what;
    }
    // The next syllable starts where this acoustic nucleus ends.
    copy_ptr("prev_ac_nuc_end_ptr", "ac_nuc_end_ptr");
    // The second call reads prev_ac_nuc_end_ptr and the carry flag left by the first, so the two
    // runs cannot be swapped or separated by fresh().
    set_ptr("nuc_start_ptr", b[0]);
    set_ptr("nuc_end_ptr", b[1]);
    EXPECT_EQ(run("find_acoustic_nuc"), 0) << c.what;
    EXPECT_EQ(get("vowel_hiatus_carry"), 0) << c.what;
    // What the first nucleus did not take must lie before the second vowel: 9 - 4 = 5, or the full
    // 9 when there was no split. No millisecond is lost or counted twice.
    EXPECT_EQ(between("ac_nuc_start_ptr", "nuc_start_ptr"), c.transition - (c.into < 0 ? 0 : c.into)) << c.what;
  }
}

TEST_F(Durations, VoicedTransitionsBeforeAndAfterTheNucleusBelongToIt) {
  // Marks 1 to 2 and 3 to 4 are the transitions on either side of the vowel; the features on b and
  // a make both voiced, so the acoustic nucleus grows from 2..3 to 1..4.
  const std::vector<uint32_t> m = phones({"b", " ", "a", " ", "d"});
  feature(m[0], "transition=tvoic", 9);
  feature(m[2], "transition=tvoic", 9);
  set_ptr("nuc_start_ptr", m[2]);
  set_ptr("nuc_end_ptr", m[3]);
  EXPECT_EQ(run("find_acoustic_nuc"), 0);
  EXPECT_EQ(ptr("ac_nuc_start_ptr"), m[1]);
  EXPECT_EQ(ptr("ac_nuc_end_ptr"), m[4]);
  // The vowel is followed by a consonant, so nothing is left over for a next syllable.
  EXPECT_EQ(get("vowel_hiatus_carry"), 0);
  // Without the voiced feature the nucleus stays as it is.
  fresh();
  const std::vector<uint32_t> n = phones({"b", " ", "a", " ", "t"});
  set_ptr("nuc_start_ptr", n[2]);
  set_ptr("nuc_end_ptr", n[3]);
  EXPECT_EQ(run("find_acoustic_nuc"), 0);
  EXPECT_EQ(ptr("ac_nuc_start_ptr"), n[2]);
  EXPECT_EQ(ptr("ac_nuc_end_ptr"), n[3]);
}

TEST_F(Durations, ATransitionIsScaledInWholeMillisecondsAndNeverToZero) {
  struct Case {
    int16_t ms;
    int32_t factor;
    int scaled;
  };
  // The factor is a percentage. 7 ms at 150 is 10.5 and ends as 10; 5 ms at 10 is 0.5 and is held
  // at 1; 30 ms at 100 stays 30.
  for (const Case& c : {Case{7, 150, 10}, Case{5, 10, 1}, Case{30, 100, 30}}) {
    fresh();
    const std::vector<uint32_t> m = phones({"a", " "});
    // The blank is given its length on the time stream first, since the rule scales what is
    // already there.
    span(kMs, m[1], m[2], c.ms);
    void* from = ptr_cell(0, m[1]);
    void* to = ptr_cell(1, m[2]);
    void* factor = int_cell(2, c.factor);
    EXPECT_EQ(run("scale_transdur", {pvv::ref(from), pvv::ref(to), pvv::ref(factor)}), 0);
    // Read back from the chart, as the rule changes the stretch in place.
    EXPECT_EQ(ms_after(m[1]), c.scaled) << c.ms << " x " << c.factor;
  }
}

}  // namespace
