// The speech stage per word: the phrase's features, the word's flags,
// stress and voices, and the driver's loop over the word's syllables and
// the pause after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Engine/Languages/enus61/speech/speech_fixture.h"

namespace {

using namespace speech_test;
using WordVars = SpeechChart;

int count_calls(const char* rule) {
  int n = 0;
  for (const tsts::Call& c : tsts::calls) n += std::string(c.rule) == rule ? 1 : 0;
  return n;
}

TEST_F(WordVars, ThePhraseTokenGivesTheClassAndTheTones) {
  struct Case {
    const char* type;
    const char* phr_tone;    // "" none
    const char* bound_tone;  // "" none
    int16_t bk_index, language;
    int16_t phrase_class, phr_tone_class, bound_tone_class;
  };
  const Case cases[] = {
      {",", "", "", 0, 1, 1, 0, 0},
      {".", "l", "lb", 3, 1, 13, 3, 3},
      {";", "h", "", 3, 1, 13, 2, 0},
      {"?", "h", "hb", 3, 1, 14, 2, 2},
      {"??", "", "", 3, 1, 14, 0, 0},
      {"!", "", "", 3, 1, 16, 0, 0},
      {"!!", "", "", 3, 1, 16, 0, 0},
      {"wh?", "", "", 3, 1, 13, 0, 0},
      {"wh?", "", "", 3, 2, 99, 0, 0},      // Spanish: unchanged
      {"alt?", "", "", 3, 1, 13, 0, 0},
      {"alt?", "", "", 3, 3, 99, 0, 0},     // French: unchanged
      {",", "l", "hb", 1, 1, 25, 3, 2},     // a continuation rise
      {",", "l", "hb", 2, 1, 1, 3, 2},      // not at a minor break
      {",", "l", "hb", 1, 5, 1, 3, 2},      // Italian: no continuation rise
  };
  for (const Case& c : cases) {
    fresh();
    const std::vector<uint32_t> m = phones({"b", "a"});
    span(kPhrase, m.front(), m.back());
    unsigned char* d = rvm::tok_data(rvm::right(in_, m.front(), kPhrase));
    d[2] = static_cast<unsigned char>(value(std::string("inton_phr.type=") + c.type));
    if (*c.phr_tone) d[4] = static_cast<unsigned char>(value(std::string("inton_phr.phr_tone=") + c.phr_tone));
    else d[4] = 0xff;
    if (*c.bound_tone) d[5] = static_cast<unsigned char>(value(std::string("inton_phr.bound_tone=") + c.bound_tone));
    else d[5] = 0xff;
    pvv::store<int16_t>(d, 6, c.bk_index);
    set_ptr("phrase_start_ptr", m.front());
    set("current_language", c.language);
    set("phrase_class", 99);
    EXPECT_EQ(run("init_phr_feature_vars"), 0);
    const std::string what = std::string(c.type) + " " + c.phr_tone + " " + c.bound_tone + " bk " +
                             std::to_string(c.bk_index) + " language " + std::to_string(c.language);
    EXPECT_EQ(get("phrase_class"), c.phrase_class) << what;
    EXPECT_EQ(get("phr_tone_class"), c.phr_tone_class) << what;
    EXPECT_EQ(get("bound_tone_class"), c.bound_tone_class) << what;
    EXPECT_EQ(get("phr_bk_index"), c.bk_index) << what;
  }
}

class Words : public SpeechChart {
 protected:
  struct Word {
    std::vector<uint32_t> marks;
  };
  // A word of one syllable per entry of values, each syllable "b a", with
  // its stress level; a klatt token over it when stretch is not 0.
  std::vector<uint32_t> word(const std::vector<int16_t>& values, int16_t level, int16_t stretch = 0) {
    std::vector<uint32_t> starts;
    const uint32_t first = last_;
    for (int16_t v : values) {
      const std::vector<uint32_t> m = phones({"b", "a"}, v);
      span(kSyll, m.front(), m.back(), v);
      starts.push_back(m.front());
    }
    starts.push_back(last_);
    span(kWord, first, last_);
    pvv::store<int16_t>(rvm::tok_data(rvm::right(in_, first, kWord)), 8, level);
    if (stretch != 0) {
      span(kKlatt, first, last_);
      pvv::store<int16_t>(rvm::tok_data(rvm::right(in_, first, kKlatt)), 4, stretch);
    }
    return starts;
  }
  void at_word(const std::vector<uint32_t>& w) {
    set_ptr("word_start_ptr", w.front());
    set_ptr("word_end_ptr", w.back());
  }
};

TEST_F(Words, AWordsFlagsStressAndSyllables) {
  const std::vector<uint32_t> first = word({1, 0}, 3, 120);
  const std::vector<uint32_t> pause = phones({" ", "#"});
  const std::vector<uint32_t> second = word({1}, 3);
  span(kPhrase, first.front(), first.back());
  span(kPhrase, second.front(), second.back());
  set_ptr("sent_start_ptr", first.front());
  at_word(first);
  set("syll_num_in_word", 5);
  set("accent_syll_pos", 4);
  EXPECT_EQ(run("init_word_vars"), 0);
  EXPECT_EQ(get("phr_initial_word"), 1);
  EXPECT_EQ(get("sent_initial_word"), 1);
  EXPECT_EQ(get("phr_final_word"), 1);
  EXPECT_EQ(get("pause_after_word"), 1) << "the pause phone after the empty span";
  EXPECT_EQ(get("word_stress_level"), 3);
  EXPECT_EQ(get("word_stress"), 3);
  EXPECT_EQ(get("word_nsylls"), 2);
  EXPECT_EQ(real("cur_stretch_fac"), rvm::Real(120)) << "the voice the sentence's first word brings";
  EXPECT_EQ(ptr("phrase_start_ptr"), first.front());
  EXPECT_EQ(ptr("phrase_end_ptr"), first.back());
  EXPECT_EQ(get("syll_num_in_phrase"), 0);
  EXPECT_EQ(get("syll_num_in_word"), 0);
  EXPECT_EQ(get("accent_syll_pos"), 0);

  // The next word starts no voice of its own: the voice carries over. It
  // comes right after the nucleus, so its full accent is taken away.
  set("nuc_syll_pos", 3);
  at_word(second);
  EXPECT_EQ(run("init_word_vars"), 0);
  EXPECT_EQ(get("sent_initial_word"), 0);
  EXPECT_EQ(get("phr_initial_word"), 1);
  EXPECT_EQ(get("pause_after_word"), 0);
  EXPECT_EQ(real("cur_stretch_fac"), rvm::Real(120));
  EXPECT_EQ(get("word_stress_level"), 3);
  EXPECT_EQ(get("word_stress"), 0);
  EXPECT_EQ(get("word_nsylls"), 1);
  // After a word that ends on the nucleus it keeps it.
  set("nuc_syll_pos", 2);
  EXPECT_EQ(run("init_word_vars"), 0);
  EXPECT_EQ(get("word_stress"), 3);
}

TEST_F(Words, TheDriverRunsEachSyllableThenHandsThePauseOver) {
  struct Case {
    const char* what;
    int16_t output;
    int syllables;
    int acoustic, text_index, synthesized;  // text_index: the word's, then the pause's
  };
  const Case cases[] = {
      {"full synthesis", 1, 2, 2, 2, 1},
      {"durations and tones only", 2, 2, 0, 0, 0},
      {"a word without syllables", 1, 0, 0, 2, 1},
  };
  for (const Case& c : cases) {
    fresh();
    tsts::calls.clear();
    std::vector<uint32_t> w;
    if (c.syllables > 0) {
      w = word({1, 0}, 1);
    } else {
      w = phones({"b", "a"});
      span(kWord, w.front(), w.back());
    }
    const std::vector<uint32_t> pause = phones({" ", "#", " "});
    span(kMs, pause[1], pause[2], 200);
    span(kMs, pause[2], pause[3], 1);
    const std::vector<uint32_t> next = word({1}, 1);
    EXPECT_EQ(vdef_proj(in_, w.front(), 0), 1);  // the char_count stream
    at_word(w);
    set_ptr("sent_start_ptr", w.front());
    set("speech_output", c.output);
    EXPECT_EQ(run("run_speech_module"), 0) << c.what;
    EXPECT_EQ(count_calls("generate_intonation"), c.syllables) << c.what;
    EXPECT_EQ(count_calls("generate_acoustic_vals"), c.acoustic) << c.what;
    EXPECT_EQ(count_calls("text_index"), c.text_index) << c.what;
    EXPECT_EQ(count_calls("synthesizeRange"), c.synthesized) << c.what;
    EXPECT_EQ(get("syll_num_in_word"), c.syllables) << c.what;
    if (c.syllables > 0) {
      // The transition after the last syllable is a span of its own.
      EXPECT_EQ(get("word_final_syll"), 1) << c.what;
      EXPECT_EQ(get("pause_after_syll"), 1) << c.what;
    }
  }
}

}  // namespace

namespace {

using namespace speech_test;

// A word whose end no empty span follows has no pause position: it hands
// no pause over and reports no text position, and the rule run goes on.
TEST_F(Words, AWordWithoutASpanAfterItHandsNoPauseOver) {
  tsts::calls.clear();
  const std::vector<uint32_t> w = phones({"b", "a"});
  span(kWord, w.front(), w.back());
  const std::vector<uint32_t> next = phones({"d", "a"});
  span(kWord, next.front(), next.back());
  EXPECT_EQ(vdef_proj(in_, w.front(), 0), 1);
  set_ptr("word_start_ptr", w.front());
  set_ptr("word_end_ptr", w.back());
  set("speech_output", 1);
  EXPECT_EQ(run("run_speech_module"), 0);
  for (const tsts::Call& c : tsts::calls) {
    EXPECT_NE(std::string(c.rule), "text_index");
    EXPECT_NE(std::string(c.rule), "synthesizeRange");
  }
  EXPECT_EQ(rvmErrorThrown(in_), 0);
}

// The sentence's last range leaves at the pause after its last word. A
// phone of no word between that word and the pause would strand it: the
// run fails with a rule error rather than losing the sentence. A phone of
// no word before the next word, or with no pause after it, is left as it
// was.
TEST_F(Words, APhoneOfNoWordBeforeTheSentencesLastPauseIsARuleError) {
  struct Case {
    const char* what;
    std::vector<std::string> after;  // phones after the word; "w" starts a word "d a"
    bool error;
    int synthesized;
  };
  const Case cases[] = {
      {"the pause right after the word", {"#"}, false, 1},
      {"a phone of no word, then the pause", {"i", "#"}, true, 0},
      {"an empty span, a phone of no word, then the pause", {" ", "i", "#"}, true, 0},
      {"a phone of no word, then the next word", {"i", "w"}, false, 0},
      {"a phone of no word and no pause", {"i"}, false, 0},
  };
  for (const Case& c : cases) {
    fresh();
    tsts::calls.clear();
    const std::vector<uint32_t> w = phones({"b", "a"});
    span(kWord, w.front(), w.back());
    for (const std::string& p : c.after) {
      if (p == "w") {
        const std::vector<uint32_t> next = phones({"d", "a"});
        span(kWord, next.front(), next.back());
      } else {
        phones({p});
      }
    }
    EXPECT_EQ(vdef_proj(in_, w.front(), 0), 1);  // the char_count stream
    set_ptr("word_start_ptr", w.front());
    set_ptr("word_end_ptr", w.back());
    set_ptr("sent_start_ptr", w.front());
    set("speech_output", 1);
    run("run_speech_module");
    EXPECT_EQ(rvmErrorThrown(in_) != 0, c.error) << c.what;
    EXPECT_EQ(count_calls("synthesizeRange"), c.synthesized) << c.what;
  }
}

// One stressed phrase-final word "bat" before a pause, through the whole
// driver: every phone, transition and the pause get the durations their
// rules give (the nucleus's own rules are checked on their own).
TEST_F(Words, AWordBeforeAPauseIsTimedPhoneByPhone) {
  tsts::calls.clear();
  const std::vector<uint32_t> m = phones({"b", "a", "t"}, 1);
  span(kSyll, m.front(), m.back(), 1);
  span(kWord, m.front(), m.back());
  pvv::store<int16_t>(rvm::tok_data(rvm::right(in_, m.front(), kWord)), 8, 3);
  span(kPhrase, m.front(), m.back());
  const std::vector<uint32_t> pause = phones({"#"});
  pvv::store<int16_t>(phone_at(pause[0]), 12, 200);
  for (uint32_t x : {m[0], m[2]}) pvv::store<int16_t>(phone_at(x), 6, 0);  // only the vowel is stressed
  set_ptr("word_start_ptr", m.front());
  set_ptr("word_end_ptr", m.back());
  set_ptr("sent_start_ptr", m.front());
  set_ptr("sent_end_ptr", pause.back());
  set_ptr("block_start_ptr", m.front());
  set_ptr("time_ref_ptr", m.front());
  set("speech_output", 2);
  // The phone tokens: the transitions put new marks between them.
  const uint32_t b_tok = rvm::right(in_, m[0], kPhone), a_tok = rvm::right(in_, m[1], kPhone),
                 t_tok = rvm::right(in_, m[2], kPhone), pause_tok = rvm::right(in_, pause[0], kPhone);
  EXPECT_EQ(run("run_speech_module"), 0);
  auto ms_of = [&](uint32_t from, int16_t kind) {
    for (const tsts::Segment& s : tsts::segments)
      if (s.from == from && s.kind == kind) return rvm::Real::raw(s.ms_raw).to_int();
    return -1;
  };
  // The consonants, with the bursts of the stops.
  EXPECT_EQ(ms_of(rvm::tok_left(b_tok), 0), 90) << "b starting a stressed syllable";
  EXPECT_EQ(ms_of(rvm::tok_left(t_tok), 0), 60) << "t after the vowel";
  int bursts = 0;
  for (const tsts::Segment& s : tsts::segments) bursts += s.kind == 1;
  EXPECT_EQ(bursts, 2);
  // The transitions: b into the vowel, the vowel into t, t aspirated into
  // the pause, the pause's own.
  EXPECT_EQ(ms_of(rvm::tok_right(b_tok), 3), 30);
  EXPECT_EQ(ms_of(rvm::tok_right(a_tok), 3), 18);
  EXPECT_EQ(ms_of(rvm::tok_right(t_tok), 3), 80);
  EXPECT_EQ(ms_of(rvm::tok_right(pause_tok), 3), 1);
  EXPECT_EQ(rvm::tok_data(t_tok)[9], value("phone.transition=asp"));
  EXPECT_EQ(ms_of(rvm::tok_left(pause_tok), 0), 200) << "the pause";
  EXPECT_EQ(get("phr_final_syll"), 1);
  EXPECT_EQ(get("pause_after_syll"), 1);
}

}  // namespace
