// The German intonation's checks on small charts: the syllables that carry
// an accent, a target's time against the last one, the pending third
// target drawn, kept or dropped (and each drop counted and logged), and
// the syllables of a stretch counted from its spelling.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

// The file's own names: the tests of a folder are compiled together.
namespace intonation_test {
namespace {

class Intonation : public dede61_test::GermanChart {
 protected:
  // Two syllables of phones from the chart's start, [t a] of value 1 and
  // [n a] of value 0; marks_ holds the five marks, the second syllable is
  // the current one.
  void lay_two_syllables() {
    rvm::LangScope scope(program_->lang);
    initrvm(in_, 0, nullptr);
    marks_ = {rvm::chart(in_)->start_mark};
    for (const char* name : {"t", "a", "n", "a"}) {
      uint32_t next = 0;
      add_phone(marks_.back(), name, "", "", &next);
      ASSERT_NE(next, 0u) << name;
      marks_.push_back(next);
    }
    for (const uint32_t m : {marks_[0], marks_[2], marks_[4]}) ASSERT_EQ(vdef_proj(in_, m, stream("syllable")), 1);
    insert_short("syllable", marks_[0], marks_[2], 1);
    insert_short("syllable", marks_[2], marks_[4], 0);
    set_ptr("syll_start_ptr", marks_[2]);
    set_ptr("syll_end_ptr", marks_[4]);
  }
  void set_real(const char* name, int ms) { rvm::set_int(in_, handle(name), ms * 10000); }
  int real(const char* name) const { return word(name) / 10000; }
  std::vector<uint32_t> marks_;
};

TEST_F(Intonation, OnlyPrimaryStressedSyllablesCarryAnAccent) {
  for (const auto& [stress, rc] : std::vector<std::pair<int16_t, int32_t>>{{1, 0}, {0, 94}, {2, 94}}) {
    set_global("syll_stress", stress);
    EXPECT_EQ(run("is_target_syll"), rc) << stress;
  }
}

// The first target of an utterance may stand at time 0; any later one must
// come after the last target placed.
TEST_F(Intonation, ATargetMustComeAfterTheLastOne) {
  lay_two_syllables();
  struct Case {
    int syll_time, last, offset;
    int32_t rc;
  } cases[] = {{0, 0, 0, 0}, {0, 0, 5, 0}, {40, 50, 10, 94}, {40, 50, 5, 94}, {40, 50, 30, 0}};
  for (const Case& c : cases) {
    set_real("syll_start_time", c.syll_time);
    set_real("last_f0_time", c.last);
    EXPECT_EQ(run("valid_f0_posn", ptr_cell(0, marks_[2]), short_cell(1, static_cast<int16_t>(c.offset))), c.rc)
        << c.syll_time << "+" << c.offset << " after " << c.last;
    EXPECT_EQ(real("f0_time"), c.syll_time + c.offset);
  }
}

// Where the pending third target stands decides whether it is drawn, waits
// or is dropped; a dropped one is counted and said on the log.
TEST_F(Intonation, TheThirdTargetIsDrawnKeptOrDroppedAndCounted) {
  lay_two_syllables();
  struct Case {
    int mark;  // where the target waits
    int16_t final_syll, state;
    bool kept, dropped;
  } cases[] = {
      {0, 0, 0, true, false},   // before the phone that opens this syllable: still pending
      {1, 0, 0, false, true},   // on the last phone of the previous syllable: its place has passed
      {3, 1, 0, false, true},   // inside, the phrase's last syllable
      {3, 0, 3, false, true},   // inside, the nuclear syllable
      {3, 0, 0, false, false},  // inside: drawn
  };
  for (const Case& c : cases) {
    const std::string where = std::to_string(c.mark) + "/" + std::to_string(c.final_syll) + "/" +
                              std::to_string(c.state);
    rvm::set_int(in_, handle("f0_targets_dropped"), 0);
    set_global("t3_placed_flag", 0);
    set_ptr("t3_target_ptr", marks_[static_cast<std::size_t>(c.mark)]);
    set_global("t3_target_time", 80);
    set_global("t3_target_level", 50);
    set_global("phrase_final_syll", c.final_syll);
    set_global("inton_state", c.state);
    log();
    EXPECT_EQ(run_quietly("insert_target_t3"), 0) << where;
    EXPECT_EQ(word("f0_targets_dropped"), c.dropped ? 1 : 0) << where;
    EXPECT_EQ(log().find("third F0 target dropped") != std::string::npos, c.dropped) << where;
    if (c.kept) {
      EXPECT_EQ(ptr("t3_target_ptr"), marks_[static_cast<std::size_t>(c.mark)]) << where;
      EXPECT_EQ(global("t3_target_time"), 80) << where;
    } else {
      EXPECT_EQ(ptr("t3_target_ptr"), ptr("no_target_ptr")) << where;
      EXPECT_EQ(global("t3_target_time"), 0) << where;
      EXPECT_EQ(global("t3_target_level"), 0) << where;
    }
    EXPECT_EQ(global("t3_placed_flag"), !c.kept && !c.dropped ? 1 : 0) << where;
  }
}

TEST_F(Intonation, NoPendingTargetLeavesNothingSet) {
  set_ptr("t3_target_ptr", ptr("no_target_ptr"));
  set_global("t3_target_time", 80);
  set_global("t3_target_level", 50);
  EXPECT_EQ(run("insert_target_t3"), 0);
  EXPECT_EQ(global("t3_target_time"), 0);
  EXPECT_EQ(global("t3_target_level"), 0);
  EXPECT_EQ(word("f0_targets_dropped"), 0);
}

// The spelling count: one per vowel letter that begins a nucleus, added to
// the count given; only a German run counts.
TEST_F(Intonation, SyllablesAreCountedFromTheSpelling) {
  struct Case {
    const char* word;
    int16_t syllables;
  } cases[] = {{"haus", 1}, {"bier", 1}, {"staat", 1}, {"eier", 2}, {"freuen", 2}, {"abend", 2},
               {"kaffee", 2}, {"häuser", 2}, {"straße", 2}, {"1234", 0}, {"xyz", 0}};
  for (const Case& c : cases) {
    lay_words(c.word);
    const auto [a, b] = letters_of(0);
    EXPECT_EQ(run("estimate_lang_nsylls", short_cell(0, 5), ptr_cell(1, mark_after("inp", a)),
                  ptr_cell(2, mark_after("inp", b))),
              0);
    EXPECT_EQ(cell_value(0), 5 + c.syllables) << c.word;
  }
  lay_words("haus");
  set_global("current_language", 1);
  const auto [a, b] = letters_of(0);
  EXPECT_EQ(run("estimate_lang_nsylls", short_cell(0, 5), ptr_cell(1, mark_after("inp", a)),
                ptr_cell(2, mark_after("inp", b))),
            0);
  EXPECT_EQ(cell_value(0), 5) << "another language leaves the count";
}

}  // namespace
}  // namespace intonation_test
