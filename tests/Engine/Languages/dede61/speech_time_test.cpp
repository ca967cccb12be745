// Where a spoken German sentence's time goes, on short sentences through
// the sentence loop the engine runs: a vowel's voiced transitions are
// carved out of its nucleus duration (the stretch the acoustic rules treat
// as the vowel takes exactly that duration), an aspirated release is the
// stop's own and stays outside it; at the default rate the decision
// lists' values, the nucleus and the pauses stand as they are given.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Languages/common/text/text_rules.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_speed_dial.h"
#include "tests/Engine/Languages/dede61/sentence_reader.h"

// Named after the file: the folder's tests are compiled together.
namespace speech_time {
namespace {

using namespace dede61_sentences;

constexpr int32_t kRealScale = 10000;

// A phone of the spoken chart with the Ms time that starts inside it (and,
// where it is read, the time from its end to the next phone's start: the
// transition after it).
struct Timed {
  std::string name;
  int64_t ms;
  int64_t after = -1;
};

// What the sentence's last syllable left in the stage's globals, read off
// the chart before the sentence is reset.
struct LastNucleus {
  int64_t nuc_dur = 0;        // whole ms
  int64_t acoustic = -1;      // Ms time from ac_start to ac_end
  int64_t before_vowel = -1;  // Ms time from ac_start to nuc_start
};

class GermanSpeechTime : public SentenceReader {
 protected:
  void SetUp() override {
    SentenceReader::SetUp();
    if (HasFatalFailure()) return;
    rvm::LangScope scope(program_->lang);
    ASSERT_EQ(run("apply_speed_val", short_cell(0, static_cast<int16_t>(rvm::kSpeedDialNormal))), 0);
  }

  void speak(const std::string& text) {
    phones_.clear();
    origins_.clear();
    last_ = LastNucleus{};
    read(text);
  }

  void apply_sentence() override {
    rvm::LangScope scope(program_->lang);
    // Where the sentence's times are counted from as its speech begins.
    origins_.push_back(ptr("time_ref_ptr") == ptr("chart_start"));
    std::string lacking;
    ASSERT_TRUE(lang_common::text::speak_sentence_words(in_, &lacking)) << lacking;
    measure();
    run("printouts");
    run("init_rvm");
  }

  std::vector<Timed> phones_;
  std::vector<bool> origins_;  // per sentence: timed from its chart's start
  LastNucleus last_;

 private:
  // The Ms time of the tokens that start at the marks from one position up
  // to another (-1 when either is unset or the walk misses the end).
  int64_t ms_between(uint32_t from, uint32_t to) const {
    if (from == 0 || to == 0) return -1;
    const int ms = stream("Ms");
    int64_t sum = 0;
    for (uint32_t x = from; x != 0; x = rvm::spine_right(in_, x)) {
      if (x == to) return sum;
      const uint32_t m = rvm::in_stream(in_, x, ms) ? rvm::right(in_, x, ms) : 0;
      if (rvm::is_token(m)) sum += rvm::duration(ms, m);
    }
    return -1;
  }

  void measure() {
    const int ph = stream("phone");
    const rvm_stream_decl& d = streams()[ph];
    uint32_t previous_end = 0;
    for (uint32_t x = rvm::chart(in_)->start_mark; x != 0; x = rvm::spine_right(in_, x)) {
      const uint32_t t = rvm::in_stream(in_, x, ph) ? rvm::right(in_, x, ph) : 0;
      if (!rvm::is_token(t) || rvm::tok_left(t) != x) continue;
      const std::string name =
          d.fields[0].value_names[rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[0], d.fields[0].type)];
      if (!phones_.empty()) phones_.back().after = ms_between(previous_end, x);
      phones_.push_back({name, ms_between(rvm::tok_left(t), rvm::tok_right(t))});
      previous_end = rvm::tok_right(t);
    }
    last_.nuc_dur = word("nuc_dur") / kRealScale;
    last_.acoustic = ms_between(ptr("ac_nuc_start_ptr"), ptr("ac_nuc_end_ptr"));
    last_.before_vowel = ms_between(ptr("ac_nuc_start_ptr"), ptr("nuc_start_ptr"));
  }
};

// The vowel of a sentence's last syllable: its acoustic nucleus, the vowel
// with the voiced transitions into and out of it, takes the nucleus
// duration, not that duration on top of the transitions. After the
// aspirated k of "kam" the acoustic nucleus starts at the vowel (the
// release is the stop's); after the l of "lag" it starts with the
// transition from the l. "kam": a long a of 140 ms, 1.2 at the phrase's
// end before m, 0.9 after the aspirated onset: 151 ms, the a and its 25 ms
// into the m. Where the transitions are longer than the nucleus ("ich",
// "nicht": 75 ms from I into the X) they shrink in proportion and the
// vowel keeps its 3 ms; the stretch is still the nucleus duration.
TEST_F(GermanSpeechTime, TheVowelsTransitionsAreCarvedOutOfItsNucleus) {
  const struct {
    const char* sentence;
    int64_t nuc_dur;       // 0: not checked
    bool from_the_onset;   // the transition from the onset is the vowel's
  } cases[] = {
      {"Er kam.", 151, false},
      {"Er lag.", 0, true},
      {"Wir sahen es.", 0, false},
      {"Das weiß ich.", 0, false},
      {"Ich auch nicht.", 0, true},
  };
  for (const auto& c : cases) {
    speak(c.sentence);
    ASSERT_FALSE(phones_.empty()) << c.sentence;
    if (c.nuc_dur != 0) {
      EXPECT_EQ(last_.nuc_dur, c.nuc_dur) << c.sentence;
    }
    EXPECT_GT(last_.nuc_dur, 0) << c.sentence;
    EXPECT_EQ(last_.acoustic, last_.nuc_dur) << c.sentence;
    if (c.from_the_onset)
      EXPECT_GT(last_.before_vowel, 0) << c.sentence;
    else
      EXPECT_EQ(last_.before_vowel, 0) << c.sentence;
  }
}

// At the default rate every duration is the value its rule gives: a
// phrase-final s after a glide 155 ms, a phrase-final n after a schwa
// 110 ms in an unstressed syllable, the pause at a sentence's end 400 ms
// and at a comma 150 ms (the lengths the phrasing gave the pause phones).
TEST_F(GermanSpeechTime, AtTheDefaultRateTheValuesStand) {
  const struct {
    const char* sentence;
    std::vector<Timed> expected;  // in chart order, among the phones
  } cases[] = {
      {"Das Haus.", {{"s", 155}, {"#", 400}}},
      {"Ja, wir kommen.", {{"#", 150}, {"n", 110}, {"#", 400}}},
  };
  for (const auto& c : cases) {
    speak(c.sentence);
    std::ostringstream got;
    for (const Timed& p : phones_) got << p.name << ":" << p.ms << " ";
    // The expected phones in order, each the first such phone after the
    // one before: the s of "Haus" is the last s, the n of "kommen" the
    // one before the sentence's pause.
    std::size_t at = 0;
    for (const Timed& e : c.expected) {
      std::size_t found = phones_.size();
      for (std::size_t k = at; k < phones_.size(); ++k)
        if (phones_[k].name == e.name && (k + 1 == phones_.size() || e.name == "#" || phones_[k + 1].name == "#")) {
          found = k;
          break;
        }
      ASSERT_LT(found, phones_.size()) << c.sentence << ": no " << e.name << " in " << got.str();
      EXPECT_EQ(phones_[found].ms, e.ms) << c.sentence << ": " << e.name << " in " << got.str();
      at = found + 1;
    }
  }
}

// The sentence is read as the engine's generation reads it, with the
// thread's word-final -a set in place: the unstressed -a of "Anna" before
// the sentence's pause is recorded by the word level, and the transition
// into the pause takes the vowel rule's 60 ms and the final -a's 16.25
// (76 ms). Without the set the word level records nothing and the -a
// keeps 60, as a vowel that is no final -a does (the e of "Anne").
TEST_F(GermanSpeechTime, AWordFinalAKeepsItsLongerTransitionIntoThePause) {
  const struct {
    const char* sentence;
    const char* vowel;
    int64_t after;
  } cases[] = {
      {"Das ist Anna.", "A", 76},
      {"Das ist Anne.", "@", 60},
  };
  for (const auto& c : cases) {
    speak(c.sentence);
    std::ostringstream got;
    for (const Timed& p : phones_) got << p.name << ":" << p.ms << "+" << p.after << " ";
    ASSERT_GE(phones_.size(), 2u) << c.sentence;
    const Timed& last = phones_[phones_.size() - 2];
    ASSERT_EQ(phones_.back().name, "#") << got.str();
    EXPECT_EQ(last.name, c.vowel) << got.str();
    EXPECT_EQ(last.after, c.after) << c.sentence << ": " << got.str();
  }
}

// Every sentence is timed from its own chart's start: the first
// syllable's start and the F0 targets are counted from there. The mark the
// sentence before ended on is gone with its chart; a sentence whose first
// syllable had no pause before it was timed from that freed mark and could
// crash ("Zriczhlt x(v. a. für2 der mehr.": the input is cut after "x(v.",
// which no abbreviation token is, so "vor allem." ends the first sentence
// where the reading stopped and "für" opens the second).
TEST_F(GermanSpeechTime, EverySentenceIsTimedFromItsOwnChartsStart) {
  for (const char* text : {"Guten Tag. Haben Sie noch ein Zimmer frei? Ja.", "Zriczhlt x(v. a. für2 der mehr."}) {
    speak(text);
    ASSERT_GE(origins_.size(), 2u) << text;
    for (std::size_t i = 0; i < origins_.size(); ++i) EXPECT_TRUE(origins_[i]) << text << ": sentence " << i + 1;
  }
}

}  // namespace
}  // namespace speech_time
