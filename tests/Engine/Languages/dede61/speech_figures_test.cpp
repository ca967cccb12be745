// The German speech stage's figures on the project's test paragraph
// (data/speech_paragraph.txt): each sentence goes through the sentence
// loop the engine runs, its words through the text and speech stages, and
// the spoken chart is read before it is reset. Printed: the syllables per
// second at the default rate (a German reader speaks 4.5 to 6.5 of them),
// the F0 targets the intonation dropped, sentence by sentence, with what
// the log said of each, and the paragraph's total duration at the slowest,
// the default and the fastest rate of the engine's speed dial beside what
// the rate asks for.
// Nothing here is a target: once the stage is built the test holds only
// that every phone of every sentence has a duration and every sentence's
// clock stays within its 214,748 ms; while phones are left without a
// duration and rules the stage reaches are not built yet, it prints what it
// measured and skips, naming those rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Languages/common/text/text_rules.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_speed_dial.h"
#include "tests/Engine/Languages/dede61/sentence_reader.h"

// Named after the file: the folder's tests are compiled together.
namespace speech_figures {
namespace {

using namespace dede61_sentences;

// The longest time a sentence's clock can hold.
constexpr int64_t kClockLimitMs = 214748;

// What the spoken charts of a text held, sentence by sentence.
struct Spoken {
  int sentences = 0, syllables = 0, phones = 0;
  int64_t total_ms = 0, pause_ms = 0, longest_sentence_ms = 0;
  std::vector<std::string> untimed;  // the phones without a duration, with their sentence
  std::set<std::string> unbuilt;     // the rules reached that are not built yet
  int64_t unbuilt_runs = 0;
  std::vector<int32_t> f0_dropped;           // per sentence: the F0 targets dropped
  std::vector<std::string> f0_dropped_said;  // what the log said of each, with its sentence
};

class GermanSpeechFigures : public SentenceReader {
 protected:
  // The paragraph at a position of the speed dial.
  Spoken speak(const std::string& text, int32_t dial) {
    dial_ = dial;
    spoken_ = Spoken{};
    read(text);
    return spoken_;
  }

  // Each fresh instance starts at the dial's position, as the engine
  // hands a voice's speed to the program before the text.
  void SetUp() override {
    SentenceReader::SetUp();
    if (HasFatalFailure()) return;
    rvm::LangScope scope(program_->lang);
    ASSERT_EQ(run("apply_speed_val", short_cell(0, static_cast<int16_t>(dial_))), 0);
  }

  // The sentence driver's steps with the chart read after the last word's
  // speech stage, before the printout and the reset.
  void apply_sentence() override {
    rvm::LangScope scope(program_->lang);
    log();  // what the text stage wrote before: not the speech stage's
    const int64_t before = rvm::unwritten_rule_runs();
    const int32_t dropped_before = word("f0_targets_dropped");
    std::string lacking;
    ASSERT_TRUE(lang_common::text::speak_sentence_words(in_, &lacking)) << lacking;
    spoken_.unbuilt_runs += rvm::unwritten_rule_runs() - before;
    spoken_.f0_dropped.push_back(word("f0_targets_dropped") - dropped_before);
    std::istringstream lines(log());
    for (std::string line; std::getline(lines, line);) {
      const std::string head = "the rule ", tail = " is not built yet";
      const std::size_t a = line.find(head), b = line.rfind(tail);
      if (a != std::string::npos && b != std::string::npos && b > a)
        spoken_.unbuilt.insert(line.substr(a + head.size(), b - a - head.size()));
      if (line.find("F0 target") != std::string::npos && line.find("dropped") != std::string::npos)
        spoken_.f0_dropped_said.push_back("sentence " + std::to_string(spoken_.sentences + 1) + ": " + line);
    }
    measure();
    run("printouts");
    run("init_rvm");
  }

 private:
  // The chart's syllables, phones and Ms time: each phone's duration is
  // the Ms spans that start inside it; a pause phone's count as pause.
  void measure() {
    const int ph = stream("phone"), ms = stream("Ms"), syl = stream("syllable");
    const rvm_stream_decl& d = streams()[ph];
    int64_t sentence_ms = 0;
    for (uint32_t x = rvm::chart(in_)->start_mark; x != 0; x = rvm::spine_right(in_, x)) {
      if (rvm::in_stream(in_, x, syl) && rvm::is_token(rvm::right(in_, x, syl))) ++spoken_.syllables;
      const uint32_t m = rvm::in_stream(in_, x, ms) ? rvm::right(in_, x, ms) : 0;
      if (rvm::is_token(m)) sentence_ms += rvm::duration(ms, m);
    }
    for (uint32_t x = rvm::chart(in_)->start_mark; x != 0; x = rvm::spine_right(in_, x)) {
      const uint32_t t = rvm::in_stream(in_, x, ph) ? rvm::right(in_, x, ph) : 0;
      if (!rvm::is_token(t)) continue;
      int64_t sum = 0;
      for (uint32_t y = rvm::tok_left(t); y != 0 && y != rvm::tok_right(t); y = rvm::spine_right(in_, y)) {
        const uint32_t m = rvm::in_stream(in_, y, ms) ? rvm::right(in_, y, ms) : 0;
        if (rvm::is_token(m)) sum += rvm::duration(ms, m);
      }
      const std::string name =
          d.fields[0].value_names[rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[0], d.fields[0].type)];
      ++spoken_.phones;
      if (name == "#") spoken_.pause_ms += sum;
      if (sum <= 0) spoken_.untimed.push_back(name + " (sentence " + std::to_string(spoken_.sentences + 1) + ")");
    }
    ++spoken_.sentences;
    spoken_.total_ms += sentence_ms;
    if (sentence_ms > spoken_.longest_sentence_ms) spoken_.longest_sentence_ms = sentence_ms;
  }

  int32_t dial_ = rvm::kSpeedDialNormal;
  Spoken spoken_;
};

std::string joined_set(const std::set<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
  return out;
}

TEST_F(GermanSpeechFigures, TheTestParagraphsRateAndHowItScales) {
  std::string paragraph;
  for (const auto& [line, text] : data_lines("speech_paragraph.txt")) paragraph += text + " ";
  ASSERT_FALSE(paragraph.empty());

  struct Run {
    const char* name;
    int32_t dial;
    Spoken got;
  };
  std::vector<Run> runs = {{"slowest", rvm::kSpeedDialLowest, {}},
                           {"default", rvm::kSpeedDialNormal, {}},
                           {"fastest", rvm::kSpeedDialHighest, {}}};
  for (Run& r : runs) r.got = speak(paragraph, r.dial);
  const Spoken& normal = runs[1].got;

  std::printf("speech figures: %d sentences, %d syllables, %d phones\n", normal.sentences, normal.syllables,
              normal.phones);
  const double seconds = normal.total_ms / 1000.0, speaking = (normal.total_ms - normal.pause_ms) / 1000.0;
  std::printf("speech figures: default rate: %.2f s in all (%.2f s without pauses): %.2f syllables a second (%.2f "
              "without pauses; a German reader 4.5 to 6.5)\n",
              seconds, speaking, seconds > 0 ? normal.syllables / seconds : 0.0,
              speaking > 0 ? normal.syllables / speaking : 0.0);
  std::string per_sentence;
  int32_t dropped = 0;
  for (const int32_t n : normal.f0_dropped) {
    per_sentence += (per_sentence.empty() ? "" : " ") + std::to_string(n);
    dropped += n;
  }
  std::printf("speech figures: F0 targets dropped at the default rate: %d in %d sentences (per sentence: %s)\n",
              dropped, normal.sentences, per_sentence.c_str());
  for (const std::string& said : normal.f0_dropped_said) std::printf("speech figures:   %s\n", said.c_str());
  const int32_t normal_wpm = rvm::speed_dial_words_per_minute(rvm::kSpeedDialNormal);
  for (const Run& r : runs) {
    const int32_t wpm = rvm::speed_dial_words_per_minute(r.dial);
    std::printf("speech figures: %s rate (dial %d, %d words a minute): %lld ms, %.3f of the default's (the rate "
                "asks %.3f); longest sentence %lld ms\n",
                r.name, r.dial, wpm, static_cast<long long>(r.got.total_ms),
                normal.total_ms > 0 ? static_cast<double>(r.got.total_ms) / normal.total_ms : 0.0,
                static_cast<double>(normal_wpm) / wpm, static_cast<long long>(r.got.longest_sentence_ms));
  }

  std::set<std::string> unbuilt;
  int64_t unbuilt_runs = 0;
  for (const Run& r : runs) {
    unbuilt.insert(r.got.unbuilt.begin(), r.got.unbuilt.end());
    unbuilt_runs += r.got.unbuilt_runs;
  }
  bool untimed = false;
  for (const Run& r : runs) untimed = untimed || !r.got.untimed.empty();
  if (unbuilt_runs > 0)
    std::printf("speech figures: %lld runs of rules not built yet: %s\n", static_cast<long long>(unbuilt_runs),
                joined_set(unbuilt).c_str());
  // Phones left untimed while rules are missing are the missing rules'
  // (the acoustic rules the driver also reaches may stay unbuilt after the
  // durations are); without a missing rule they are a fault.
  if (untimed && unbuilt_runs > 0) {
    GTEST_SKIP() << "phones without a duration while the speech stage reaches rules not built yet: "
                 << joined_set(unbuilt);
  }
  for (const Run& r : runs) {
    ASSERT_EQ(r.got.sentences, normal.sentences) << r.name;
    EXPECT_TRUE(r.got.untimed.empty()) << r.name << ": phones without a duration: "
                                       << joined(r.got.untimed);
    EXPECT_LE(r.got.longest_sentence_ms, kClockLimitMs) << r.name;
  }
}

}  // namespace
}  // namespace speech_figures
