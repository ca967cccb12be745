// The French speech stage's state on small phone charts: the phrase's
// classes, the word's and syllable's variables as the syllable loop
// advances them, the word without a vowel, the pause after a word and the
// pause durations of a gap, and the speaking rate on a segment.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/common/text/text_rules.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "tests/Engine/Languages/frfr61/word_chart.h"

namespace speech_test {
namespace {

constexpr int32_t kRealScale = 10000;

class FrenchSpeech : public program_test::ProgramOf<frfr61_test::French> {
 protected:
  struct Laid {
    std::vector<std::pair<uint32_t, uint32_t>> sylls;  // of the first word
    uint32_t word_start = 0, word_end = 0;
    std::vector<uint32_t> phones;  // every phone token laid, in order
  };

  // The phone named so after the mark `last`; answers the mark after it.
  // "#VC" and "#AP" are pauses of that manner, "#12" a pause of 12 ms.
  uint32_t add_phone(uint32_t last, std::string name, std::vector<uint32_t>& tokens) {
    const rvm_stream_decl& decl = streams()[stream("phone")];
    std::string manner;
    int16_t ms = -1;
    if (name.size() > 1 && name[0] == '#') {
      const std::string rest = name.substr(1);
      if (rest == "VC" || rest == "AP")
        manner = rest;
      else if (rest.rfind("AP", 0) == 0) {
        manner = "AP";
        ms = static_cast<int16_t>(std::stoi(rest.substr(2)));
      } else {
        ms = static_cast<int16_t>(std::stoi(rest));
      }
      name = "#";
    }
    const int code = value("phone", "name", name.c_str());
    EXPECT_GE(code, 0) << name;
    uint32_t mark = 0;
    const uint32_t token = lay_phone(last, code, &mark);
    unsigned char* d = rvm::tok_data(token);
    if (!manner.empty())
      d[decl.field_offsets[rvm::field_number(manifest(), "phone", "manner_of_artic")]] =
          static_cast<unsigned char>(value("phone", "manner_of_artic", manner.c_str()));
    if (ms >= 0)
      pvv::store<int16_t>(d + decl.field_offsets[rvm::field_number(manifest(), "phone", "duration")], ms);
    EXPECT_EQ(vdef_proj(in_, mark, stream("Ms")), 1);
    tokens.push_back(token);
    return mark;
  }

  void set_field(uint32_t token, const char* s, const char* field, const char* v) {
    const rvm_stream_decl& d = streams()[stream(s)];
    rvm::tok_data(token)[d.field_offsets[rvm::field_number(manifest(), s, field)]] =
        static_cast<unsigned char>(value(s, field, v));
  }

  // Lays "p a . t a | # | t a": "." a syllable boundary, "|" a word
  // boundary; the first word's syllables take `stresses` and the word
  // stress `level`; one phrase of `type` over everything. The gap between
  // the words ("#..." phones) is a word of its own only on the phone
  // stream: no word or syllable token covers it. The first word is the
  // one in hand, as the sentence loop hands it over.
  Laid lay(const std::string& layout, const std::vector<int16_t>& stresses, int16_t level = 1,
           const char* type = ".") {
    rvm::LangScope scope(program_->lang);
    initrvm(in_, 0, nullptr);
    Laid out;
    const int ph = stream("phone"), syll = stream("syllable"), word = stream("word"),
              phrase = stream("inton_phr");
    const uint32_t first = rvm::chart(in_)->start_mark;
    for (int s : {ph, syll, word, phrase, stream("Ms")}) EXPECT_EQ(vdef_proj(in_, first, s), 1);
    std::vector<std::vector<uint32_t>> words{{first}};  // each word's syllable edges
    std::vector<bool> gap{false};
    uint32_t last = first;
    std::istringstream in(layout);
    for (std::string t; in >> t;) {
      if (t == "." || t == "|") {
        EXPECT_EQ(vdef_proj(in_, last, syll), 1);
        words.back().push_back(last);
        if (t == "|") {
          EXPECT_EQ(vdef_proj(in_, last, word), 1);
          words.push_back({last});
          gap.push_back(false);
        }
        continue;
      }
      if (t[0] == '#') gap.back() = true;
      last = add_phone(last, t, out.phones);
    }
    EXPECT_EQ(vdef_proj(in_, last, syll), 1);
    EXPECT_EQ(vdef_proj(in_, last, word), 1);
    EXPECT_EQ(vdef_proj(in_, last, phrase), 1);
    words.back().push_back(last);
    for (std::size_t w = 0; w < words.size(); ++w) {
      if (gap[w]) continue;
      const std::vector<uint32_t>& e = words[w];
      for (std::size_t i = 0; i + 1 < e.size(); ++i)
        insert_short("syllable", e[i], e[i + 1], w == 0 && i < stresses.size() ? stresses[i] : 1);
      insert_word(e.front(), e.back());
    }
    for (std::size_t i = 0; i + 1 < words[0].size(); ++i) out.sylls.push_back({words[0][i], words[0][i + 1]});
    out.word_start = words[0].front();
    out.word_end = words[0].back();
    const uint32_t w0 = chart_tokens("word")[0];
    pvv::store<int16_t>(rvm::tok_data(w0) + streams()[word].field_offsets[rvm::field_number(manifest(), "word",
                                                                                              "stress_level")],
                        level);
    insert_short("inton_phr", first, last, 1);
    set_field(chart_tokens("inton_phr")[0], "inton_phr", "type", type);
    set_ptr("newest_word_start", out.word_start);
    set_ptr("newest_word_end", out.word_end);
    set_ptr("word_syll_end", 0);
    return out;
  }

  // The syllable loop as the driver runs it: each syllable's edges, then
  // its set-up; answers what `read` reads after each set-up.
  template <class F>
  std::vector<int> each_syllable(const Laid& laid, F read) {
    std::vector<int> seen;
    for (const auto& [a, b] : laid.sylls) {
      set_ptr("syll_loop_ptr", a);
      set_ptr("cur_syll_ptr", b);
      EXPECT_EQ(run("init_syll_vars"), pvv::kRuleSucceeded);
      seen.push_back(read());
    }
    return seen;
  }

  uint32_t real_cell(int i, int32_t ms) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypeReal);
    rvm::set_var_word(c, ms * kRealScale);
    return pvv::ref(c);
  }
  double real_value(int i) const { return pvv::load<int32_t>(cells_ + 8 * i, 4) / double(kRealScale); }
  void set_real(const char* name, int32_t v) { rvm::set_int(in_, handle(name), v * kRealScale); }
};

// The phrase's type, phrase tone and boundary tone as the classes the F0
// rules compare.
TEST_F(FrenchSpeech, ThePhraseTypeAndTonesBecomeTheirClasses) {
  const std::vector<std::pair<const char*, int>> types{{",", 1},   {")", 2},   {".", 13},   {";", 13},
                                                       {"?", 14},  {"??", 14}, {"!", 16},   {"!!", 16},
                                                       {"wh?", 26}, {"alt?", 27}};
  for (const auto& [type, cls] : types) {
    lay("p a", {1}, 1, type);
    set_global("phr_type_class", -7);
    set_ptr("phrase_start_ptr", rvm::chart(in_)->start_mark);
    EXPECT_EQ(run("init_phr_feature_vars"), pvv::kRuleSucceeded);
    EXPECT_EQ(global("phr_type_class"), cls) << type;
  }
  struct Tones {
    const char *phr, *bound;
    int phr_class, bound_class;
  };
  for (const Tones& t : {Tones{"l", "hb", 3, 2}, Tones{"h", "lb", 2, 3}, Tones{"h", "hb", 2, 2}}) {
    lay("p a", {1}, 1, "!!");
    const uint32_t phr = chart_tokens("inton_phr")[0];
    set_field(phr, "inton_phr", "phr_tone", t.phr);
    set_field(phr, "inton_phr", "bound_tone", t.bound);
    set_ptr("phrase_start_ptr", rvm::chart(in_)->start_mark);
    run("init_phr_feature_vars");
    EXPECT_EQ(global("phr_type_class"), 16);
    EXPECT_EQ(global("phr_tone_class"), t.phr_class) << t.phr;
    EXPECT_EQ(global("bound_tone_class"), t.bound_class) << t.bound;
  }
}

// The word's set-up and the syllable loop: the stress position runs from
// the most stressed syllable, the count, the word-final syllable and the
// syllable before the phrase's last.
TEST_F(FrenchSpeech, TheSyllableLoopPlacesEachSyllableAgainstTheStressedOne) {
  struct Case {
    const char* word;
    std::vector<int16_t> stresses;
    std::vector<int> positions, phrase_pos;
  };
  const std::vector<Case> cases{
      {"p a", {1}, {2}, {1}},
      {"p a . t a . k a . m a", {1, 0, 0, 0}, {2, 3, 4, 4}, {0, 0, 2, 1}},
      {"p a . t a . k a", {0, 0, 1}, {0, 1, 2}, {0, 2, 1}},
  };
  for (const Case& c : cases) {
    const Laid laid = lay(c.word, c.stresses);
    ASSERT_EQ(run_quietly("init_word_vars"), pvv::kRuleSucceeded) << c.word;
    EXPECT_EQ(global("word_syll_count"), static_cast<int16_t>(c.stresses.size())) << c.word;
    EXPECT_EQ(ptr("word_syll_end"), laid.word_end) << c.word;
    EXPECT_EQ(global("word_ends_phrase"), 1) << c.word;
    EXPECT_EQ(global("word_is_phrase_initial"), 1) << c.word;
    std::vector<int> phrase_pos, final_flags;
    const std::vector<int> positions = each_syllable(laid, [&] {
      phrase_pos.push_back(global("syll_phrase_pos"));
      final_flags.push_back(global("syll_is_word_final"));
      return global("syll_pos");
    });
    EXPECT_EQ(positions, c.positions) << c.word;
    EXPECT_EQ(phrase_pos, c.phrase_pos) << c.word;
    EXPECT_EQ(final_flags.back(), 1) << c.word;
    EXPECT_EQ(global("syll_index"), static_cast<int16_t>(c.stresses.size())) << c.word;
  }
}

// The driver walks every syllable of the word once, from its first to its
// last, and stops there: the syllable set-up has run once a syllable.
TEST_F(FrenchSpeech, TheDriverWalksTheWordsSyllablesOnce) {
  for (const auto& [word, stresses] : {std::pair{"p a", std::vector<int16_t>{1}},
                                       std::pair{"p a . t a . k a", std::vector<int16_t>{0, 0, 1}},
                                       std::pair{"p a . t a | t a", std::vector<int16_t>{1, 0}}}) {
    lay(word, stresses);
    EXPECT_EQ(run_quietly("run_speech_module"), pvv::kRuleSucceeded) << word;
    EXPECT_EQ(global("syll_index"), static_cast<int16_t>(stresses.size())) << word;
    EXPECT_EQ(global("syll_is_word_final"), 1) << word;
    EXPECT_EQ(global("syll_pos"), stresses.back() == 1 ? 2 : 3) << word;
  }
}

// A word without a vowel has no syllable to time: its set-up fails and the
// driver stops with it, computing nothing of the word.
TEST_F(FrenchSpeech, AWordWithoutAVowelEndsItsSpeechStage) {
  lay("p s", {1});
  EXPECT_NE(run_quietly("init_word_vars"), pvv::kRuleSucceeded);
  lay("p s", {1});
  EXPECT_NE(run_quietly("run_speech_module"), pvv::kRuleSucceeded);
  EXPECT_EQ(global("syll_index"), 0);
}

// A word the pause phone follows: the word and its last syllable say so,
// and only then does the pause step act.
TEST_F(FrenchSpeech, APauseAfterTheWordEnablesThePauseDurations) {
  Laid laid = lay("p a . t a | #VC | t a", {0, 1});
  ASSERT_EQ(run_quietly("init_word_vars"), pvv::kRuleSucceeded);
  EXPECT_EQ(global("word_before_pause_lit"), 1);
  const std::vector<int> flags = each_syllable(laid, [&] { return global("syll_before_pause_lit"); });
  EXPECT_EQ(flags, (std::vector<int>{0, 1}));
  laid = lay("p a . t a | t a", {0, 1});
  ASSERT_EQ(run_quietly("init_word_vars"), pvv::kRuleSucceeded);
  EXPECT_EQ(global("word_before_pause_lit"), 0);
  EXPECT_NE(run_quietly("insert_pause_durs"), pvv::kRuleSucceeded);
}

// The pauses of the gap after a word: a voice-change pause takes 50 ms
// alone, what the pause before it leaves of 25 ms, or goes; followed by
// another pause it goes and that pause lasts at least 25 ms, unless it is
// an annotation's pause.
TEST_F(FrenchSpeech, TheGapsPausesGetTheirDurations) {
  struct Case {
    const char* gap;
    std::vector<int> ms;  // the Ms intervals of the gap's pauses, in order
    int pauses_left;
  };
  const std::vector<Case> cases{
      {"#VC", {50}, 1},
      {"#10 #VC", {10, 15}, 2},
      {"#30 #VC", {30}, 1},
      {"#VC #12", {25}, 1},
      {"#VC #AP12", {12}, 1},
  };
  for (const Case& c : cases) {
    const Laid laid = lay(std::string("p a | ") + c.gap + " | t a", {1});
    ASSERT_EQ(run_quietly("init_word_vars"), pvv::kRuleSucceeded) << c.gap;
    each_syllable(laid, [] { return 0; });
    set_real("word_stretch_fac", 100);
    set_real("next_stretch_fac", 100);
    EXPECT_EQ(run_quietly("insert_pause_durs"), pvv::kRuleSucceeded) << c.gap;
    std::vector<int> ms;
    for (uint32_t t : chart_tokens("phone"))
      if (token_value(t, "phone", "name") == "#") {
        const uint32_t left = rvm::tok_left(t);
        const uint32_t m = rvm::right(in_, left, stream("Ms"));
        if (m != 0 && rvm::is_token(m)) ms.push_back(rvm::read_scalar(rvm::tok_data(m), rvm::kTypeShort));
      }
    EXPECT_EQ(ms, c.ms) << c.gap;
    int pauses = 0;
    for (uint32_t t : chart_tokens("phone")) pauses += token_value(t, "phone", "name") == "#";
    EXPECT_EQ(pauses, c.pauses_left) << c.gap;
  }
}

// The speaking rate on one segment: the factor of the word's voice, and at
// a change of rate at the word's end the old factor for its consonants and
// its last segment, none for its vowels, which the new one reaches later.
TEST_F(FrenchSpeech, TheSpeakingRateScalesASegmentByTheWordsFactor) {
  struct Case {
    int rate, next;
    int phone;  // the segment's phone: 0 the p, 1 the a
    bool at_word_end;
    double ms;
    int switch_due;
  };
  const std::vector<Case> cases{
      {100, 100, 0, false, 80, 0}, {200, 200, 0, false, 160, 0}, {200, 200, 1, false, 160, 0},
      {50, 100, 0, false, 40, 0},  {50, 100, 1, false, 80, 1},   {50, 100, 1, true, 40, 0},
  };
  for (const Case& c : cases) {
    const Laid laid = lay("p a | t a", {1});
    set_ptr("word_syll_end", laid.word_end);
    set_real("word_stretch_fac", c.rate);
    set_real("next_stretch_fac", c.next);
    set_global("stretch_switch_due", 0);
    const uint32_t mark = c.at_word_end ? laid.word_end : rvm::tok_left(laid.phones[c.phone]);
    EXPECT_EQ(run("apply_speed_anno", real_cell(0, 80), ptr_cell(1, mark)), pvv::kRuleSucceeded);
    EXPECT_DOUBLE_EQ(real_value(0), c.ms) << c.rate << "/" << c.next << " phone " << c.phone;
    EXPECT_EQ(global("stretch_switch_due"), c.switch_due) << c.rate << "/" << c.next << " phone " << c.phone;
  }
}

// At a phrase's start a formant starts where its pair's second value
// lies, when that value is placed; 0 or an unset value leaves it.
TEST_F(FrenchSpeech, APhraseStartCarriesPlacedFormantValuesOver) {
  const std::vector<std::pair<int16_t, int16_t>> cases{{300, 300}, {0, 111}, {-1, 111}, {-2, 111}, {1, 1}};
  for (const auto& [second, first] : cases) {
    for (const char* f : {"f1", "f2", "f3"}) {
      set_global((std::string(f) + "_first_val").c_str(), 111);
      set_global((std::string(f) + "_second_val").c_str(), second);
    }
    EXPECT_EQ(run("set_phr_init_form_vals"), pvv::kRuleSucceeded);
    for (const char* f : {"f1", "f2", "f3"})
      EXPECT_EQ(global((std::string(f) + "_first_val").c_str()), first) << f << " after " << second;
  }
}

// Whole sentences through the sentence loop's word and speech stages, as
// the trace tool's timing shows them: each phone's own time on the Ms
// stream (a vowel's is its nucleus less the voiced transitions around it).
class FrenchSpokenSentence : public program_test::ProgramOf<frfr61_test::French> {
 protected:
  void speak(const char* text) {
    TearDown();
    SetUp();
    set_global("synthesis_off_a", 1);  // the times, and no sound
    read_sentence(text);
    rvm::LangScope scope(program_->lang);
    testing::internal::CaptureStderr();  // the acoustic stage is not built yet
    std::string lacking;
    EXPECT_TRUE(lang_common::text::speak_sentence_words(in_, &lacking)) << lacking;
    testing::internal::GetCapturedStderr();
  }
  std::string phone_names() const {
    std::string out;
    for (uint32_t t : chart_tokens("phone")) out += (out.empty() ? "" : " ") + token_value(t, "phone", "name");
    return out;
  }
  int32_t phone_ms(std::size_t k) const {
    rvm::LangScope scope(program_->lang);
    const std::vector<uint32_t> t = chart_tokens("phone");
    if (k >= t.size()) return -1;
    const int ms = stream("Ms");
    int32_t sum = 0;
    for (uint32_t x = rvm::tok_left(t[k]); x != 0 && x != rvm::tok_right(t[k]); x = rvm::spine_right(in_, x)) {
      const uint32_t m = rvm::in_stream(in_, x, ms) ? rvm::right(in_, x, ms) : 0;
      if (rvm::is_token(m)) sum += rvm::duration(ms, m);
    }
    return sum;
  }
};

// The first word of a text takes its voice's rate like every other word
// (read from the sentence's start, where the word begins: it had rate 0,
// every vowel of it at the 3 ms floor), and only the phrase's second-last
// syllable counts as such (every syllable but the last did, and no
// unstressed word was shortened).
// "tu": y 75 ms, x1.1 before the vowel of "es", x0.8 an unstressed word:
// 66, less t's transition (30) and half the one into E (20): 16.
// "es", the second-last syllable: E 95, x1.2 before l, no unstressed-word
// step: 114, less 20 and 20: 74. "la": a 95, x1.05 the accent, x1.6 the
// phrase's last low vowel: 159.6, less l's transition (20): 139.
// "Bonjour": the b keeps its 40 ms closure and 8 ms burst, o~ its 67 ms.
TEST_F(FrenchSpokenSentence, TheFirstWordAndThePhrasesSecondLastSyllableAreTimedAsTheirPlaces) {
  const struct {
    const char* text;
    const char* phones;
    std::vector<std::pair<std::size_t, int32_t>> ms;  // phone index, its own ms
  } cases[] = {
      {"Tu es l\xe0 ?", "t y E l a #", {{1, 16}, {2, 74}, {4, 139}}},
      {"Bonjour.", "b o~ N Z u r #", {{0, 48}, {1, 67}}},
  };
  for (const auto& c : cases) {
    speak(c.text);
    EXPECT_EQ(phone_names(), c.phones) << c.text;
    for (const auto& [k, want] : c.ms) EXPECT_EQ(phone_ms(k), want) << c.text << ", phone " << k;
  }
}

// At the fastest rate the acoustic nucleus of "un" (E~ N and the
// transitions after them) is squeezed below the vowel's 3 ms minimum:
// the squeeze leaves the transitions no time rather than a negative one,
// so that k starts where N ends and time never runs backwards. Every
// segment of the sentence lasts 0 ms or more.
TEST_F(FrenchSpokenSentence, AtTheFastestRateNoSegmentRunsBackwards) {
  speak("`vs250 Sur le quai, un caf\xe9 \xe0 la main.");
  ASSERT_NE(phone_names().find("E~ N k"), std::string::npos) << phone_names();
  rvm::LangScope scope(program_->lang);
  const int ms = stream("Ms");
  std::vector<int32_t> spans;
  for (uint32_t x = ptr("chart_start"); x != 0; x = rvm::spine_right(in_, x)) {
    const uint32_t t = rvm::in_stream(in_, x, ms) ? rvm::right(in_, x, ms) : 0;
    if (rvm::is_token(t)) spans.push_back(rvm::duration(ms, t));
    if (x == ptr("input_end")) break;
  }
  ASSERT_GT(spans.size(), 40u);
  for (std::size_t k = 0; k < spans.size(); ++k) EXPECT_GE(spans[k], 0) << "segment " << k;
}

}  // namespace
}  // namespace speech_test
