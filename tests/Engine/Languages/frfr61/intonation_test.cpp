// The French intonation on prepared phrases: words laid on inp with a word
// token over each and an intonation-phrase token over each phrase, their
// accent fields and stress levels as the accent model leaves them, and the
// intonation variables set as the speech stage's driver sets them; the
// tone choice, the peaks, the floating tones' trailing target and the
// word and phrase variables read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Languages/frfr61/intonation/intonation.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "tests/Engine/Languages/frfr61/word_chart.h"

namespace intonation_test {
namespace {

class Intonation : public frfr61_test::WordChart {
 protected:
  // A field of a token of a stream, by its value's name.
  void set_token(uint32_t t, const char* s, const char* field, const char* v) {
    rvm::LangScope scope(program_->lang);
    const int f = rvm::field_number(manifest(), s, field);
    const int n = value(s, field, v);
    ASSERT_GE(n, 0) << field << "=" << v;
    rvm::tok_data(t)[streams()[stream(s)].field_offsets[f]] = static_cast<unsigned char>(n);
  }
  uint32_t phrase_token(int w) const {
    rvm::LangScope scope(program_->lang);
    uint32_t x = start(w);
    for (int n = 0; n < 100; ++n) {
      const uint32_t t = rvm::right(in_, x, stream("inton_phr"));
      if (t == 0 || !rvm::is_mark(t)) return t;
      x = t;
    }
    return 0;
  }
  // Syllable tokens of the given values over the characters of a word,
  // one a character from its first.
  void syllables(int w, const std::vector<int16_t>& values) {
    int k = words_[w].a;
    for (int16_t v : values) {
      insert_short("syllable", after(k), after(k + 1), v);
      ++k;
    }
  }
  // Phone tokens over the characters of a word, one a character.
  void phones(int w, const std::vector<const char*>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      const int k = words_[w].a + static_cast<int>(i);
      insert("phone", after(k), after(k + 1), {static_cast<uint8_t>(value("phone", "name", names[i]))});
    }
  }
  void set_globals(std::initializer_list<std::pair<const char*, int16_t>> values) {
    for (const auto& [name, v] : values) set_global(name, v);
  }
  void france(bool yes) { set_global("dialect", global(yes ? "dialect_france" : "dialect_canada")); }
};

TEST_F(Intonation, APhraseStartsWhereItsKindAndItsNeighbourSay) {
  struct Case {
    const char* what;
    int16_t type, nucl, phr_tone, bound;
    bool after_comma;
    const char* first_word;  // its stress level, or "li" for a low second accent
    int16_t expected;
  };
  const Case cases[] = {
      {"a wh-question", frfr61::intonation::kPhrWh, 2, 0, 0, false, "1", 100},
      {"a parenthesis", frfr61::intonation::kPhrParen, 2, 0, 0, true, "1", 40},
      {"no nuclear tone", 13, 0, 0, 0, false, "1", 30},
      {"a statement after a comma phrase", 13, 2, 0, 0, true, "1", 60},
      {"a comma phrase rising after one", 1, 2, 3, 2, true, "1", 30},
      {"a comma phrase after one, unstressed start", 1, 2, 2, 2, true, "0", 30},
      {"a comma phrase after one, stressed start", 1, 2, 2, 2, true, "1", 50},
      {"a low second accent first", 13, 2, 0, 0, false, "li", 20},
      {"an unstressed start", 13, 2, 0, 0, false, "0", 30},
      {"a stressed start", 13, 2, 0, 0, false, "1", 70},
  };
  for (const Case& c : cases) {
    fresh();
    lay("alors | il vient |");
    set_token(phrase_token(0), "inton_phr", "type", c.after_comma ? "," : ".");
    if (std::string(c.first_word) == "li")
      set_token(token(1), "word", "second_acc", "li");
    else
      set_stress(1, static_cast<int16_t>(std::stoi(c.first_word)));
    set_ptr("phrase_start_ptr", start(1));
    set_globals({{"phr_type_class", c.type}, {"nucl_tone_class", c.nucl}, {"phr_tone_class", c.phr_tone},
                 {"bound_tone_class", c.bound}});
    france(true);
    EXPECT_EQ(run("get_initial_f0_value", short_cell(0, 55)), pvv::kRuleSucceeded) << c.what;
    EXPECT_EQ(cell_value(0), c.expected) << c.what;
    // The Canadian program leaves the value as it came.
    france(false);
    run("get_initial_f0_value", short_cell(0, 55));
    EXPECT_EQ(cell_value(0), 55) << c.what;
  }
}

TEST_F(Intonation, PeakPercentagesGiveTheirLevels) {
  // The worked values: 74, 75, 99 and 100 before the word's scaling.
  const std::pair<int, int> levels[] = {{74, 68}, {75, 75}, {99, 81}, {100, 100}, {60, 65}, {130, 107}};
  for (const auto& [pk, level] : levels) EXPECT_EQ(frfr61::intonation::peak_level(pk), level) << pk;
}

TEST_F(Intonation, AHighTonePeaksByStressPlaceAndPhrase) {
  struct Case {
    const char* what;
    int16_t acc_pos, stress, ends, strong_seen;
    bool first_phrase, first_word_of_wh, after_comma, comma_rise;
    int16_t nsylls;
    bool floating;
    int16_t pk, level, strong_after;
  };
  using namespace frfr61::intonation;
  const Case cases[] = {
      {"final accent, stress 2 inside the phrase", kAccFinal, 2, 0, 0, false, false, false, false, 1, false, 130, 53, 1},
      {"final accent, stress 3", kAccFinal, 3, 1, 0, false, false, false, false, 1, false, 150, 56, 1},
      {"final accent after a strong peak", kAccFinal, 1, 0, 1, false, false, false, false, 1, false, 60, 32, 1},
      {"final accent, little stress", kAccFinal, 1, 0, 0, false, false, false, false, 1, false, 100, 50, 0},
      {"initial accent in the first phrase", kAccInitial, 1, 0, 0, true, false, false, false, 1, false, 130, 53, 0},
      {"first word of a wh-question", kAccInitial, 1, 0, 0, true, true, false, false, 1, false, 145, 55, 0},
      {"first word of a wh-question, stress 3", kAccInitial, 3, 0, 0, true, true, false, false, 1, false, 120, 52, 1},
      {"initial accent, stress 2 inside the phrase", kAccInitial, 2, 0, 0, false, false, false, false, 1, false, 160, 57, 1},
      {"initial accent after a comma phrase", kAccInitial, 1, 0, 0, false, false, true, false, 2, false, 100, 55, 0},
      {"initial accent elsewhere", kAccInitial, 1, 0, 0, false, false, false, false, 3, false, 110, 61, 0},
      {"a comma phrase that continues low-high", kAccInitial, 1, 0, 0, false, false, false, true, 1, false, 66, 33, 0},
      {"a floating tone waiting", kAccInitial, 1, 0, 0, false, false, false, false, 1, true, 88, 102, 0},
  };
  for (const Case& c : cases) {
    fresh();
    lay("alors | il vient ici |");
    set_token(phrase_token(0), "inton_phr", "type", c.after_comma ? "," : ".");
    set_ptr("sent_left", start(0));
    set_ptr("phrase_start_ptr", start(c.first_phrase ? 0 : 1));
    const int w = c.first_phrase ? 0 : 2;
    set_ptr("newest_word_start", c.first_word_of_wh ? start(0) : start(w));
    set_ptr("newest_word_end", c.first_word_of_wh ? end(0) : end(w));
    set_ptr("cur_syll_left", end(w));
    set_globals({{"acc_pos_class", c.acc_pos}, {"word_stress", c.stress}, {"word_ends_phrase", c.ends},
                 {"strong_peak_seen", c.strong_seen}, {"phr_type_class", c.first_word_of_wh ? kPhrWh : c.comma_rise ? kPhrComma : int16_t{13}},
                 {"phr_tone_class", c.comma_rise ? kToneL : int16_t{0}}, {"bound_tone_class", c.comma_rise ? kBoundH : int16_t{0}},
                 {"word_syll_count", c.nsylls}, {"floating_tone_pending", c.floating ? kYes : kNo},
                 {"acc_tone_class", kToneH}, {"second_acc_class", 0}, {"prev_syll_accented", kNo},
                 {"next_syll_accented", kNo}});
    france(true);
    EXPECT_EQ(run("calc_peak", short_cell(0, 0), short_cell(1, 0)), pvv::kRuleSucceeded) << c.what;
    EXPECT_EQ(cell_value(1), c.pk) << c.what;
    EXPECT_EQ(cell_value(0), c.level) << c.what;
    EXPECT_EQ(global("strong_peak_seen"), c.strong_after) << c.what;
  }
}

TEST_F(Intonation, APeakSeesTheFloatingToneTheWordSetUpLeftWaiting) {
  // The word set-up and the floating tone's realisation keep the waiting
  // tone in the word's complex-accent flag; the peak must read that same
  // flag, or a standard French floating tone is scaled as an ordinary
  // accent (initial accent elsewhere: 110, x 0.8 while the tone waits).
  using namespace frfr61::intonation;
  const std::pair<int16_t, int16_t> waiting[] = {{kYes, 88}, {kNo, 110}};
  for (const auto& [flag, pk] : waiting) {
    fresh();
    lay("alors | il vient ici |");
    set_ptr("sent_left", start(0));
    set_ptr("phrase_start_ptr", start(1));
    set_ptr("newest_word_start", start(2));
    set_ptr("newest_word_end", end(2));
    set_ptr("cur_syll_left", end(2));
    set_globals({{"acc_pos_class", kAccInitial}, {"word_stress", 1}, {"word_ends_phrase", kNo},
                 {"strong_peak_seen", 0}, {"phr_type_class", 13}, {"word_syll_count", 1},
                 {"word_complex_accent", flag}, {"acc_tone_class", kToneH}, {"second_acc_class", 0},
                 {"prev_syll_accented", kNo}, {"next_syll_accented", kNo}});
    france(true);
    EXPECT_EQ(run("calc_peak", short_cell(0, 0), short_cell(1, 0)), pvv::kRuleSucceeded);
    EXPECT_EQ(cell_value(1), pk) << "complex accent " << flag;
  }
}

TEST_F(Intonation, AFloatingToneCarriesItsTrailingTargetOverTheSyllablesThatFollow) {
  // A two-syllable unstressed word before an unstressed word with no
  // second accent: 100 x 2 + 250 with five syllables after it, less with
  // fewer, and the last syllable's trailing target by the tone's kind.
  struct Case {
    int following;
    int16_t t3_time;
  };
  const Case cases[] = {{5, 450}, {4, 350}, {3, 250}, {2, 150}, {1, 50}};
  for (const Case& c : cases) {
    fresh();
    lay("ami le petitou |");
    syllables(0, {1, 0});
    if (c.following >= 1) syllables(1, {0});
    const std::vector<int16_t> rest[] = {{}, {}, {0}, {0, 0}, {0, 0, 0}, {0, 0, 0, 1}};
    syllables(2, rest[c.following]);
    set_stress(0, 0);
    set_stress(1, 0);
    set_ptr("newest_word_start", start(0));
    set_ptr("newest_word_end", end(0));
    set_ptr("word_syll_end", after(2));
    set_ptr("cur_syll_right", after(2));
    set_ptr("phrase_start_ptr", start(0));
    set_globals({{"word_stress", 0}, {"word_syll_count", 2}, {"next_syll_accented", 0}, {"nucl_tone_class", 2},
                 {"floating_tone_pending", 0}, {"acc_pos_class", frfr61::intonation::kAccFinal}});
    france(true);
    EXPECT_EQ(run("set_floating_tone_targets", short_cell(0, 0)), pvv::kRuleSucceeded) << c.following;
    EXPECT_EQ(global("t3_time"), c.t3_time) << c.following << " syllables after the word";
    // The word's last syllable: its trailing target is the first level.
    EXPECT_EQ(global("t3_level"), 75) << c.following;
  }
  // By kind, from the peak (100 here): 40 and 30 percent of it for kinds 2
  // and other, fixed levels for kinds 1 and 0.
  const std::pair<int16_t, int16_t> kinds[] = {{2, 40}, {1, 50}, {0, 75}, {5, 30}};
  for (const auto& [kind, level] : kinds) {
    fresh();
    lay("ami |");
    syllables(0, {1, 0});
    set_ptr("newest_word_start", start(0));
    set_ptr("newest_word_end", end(0));
    set_ptr("word_syll_end", after(2));
    set_ptr("cur_syll_right", after(2));
    set_ptr("phrase_start_ptr", start(0));
    set_globals({{"word_stress", 1}, {"word_syll_count", 2}, {"acc_pos_class", frfr61::intonation::kAccFinal},
                 {"floating_tone_pending", 0}});
    france(true);
    run("set_floating_tone_targets", short_cell(0, kind));
    EXPECT_EQ(global("t3_level"), level) << "kind " << kind;
  }
}

TEST_F(Intonation, AWordsAccentFieldsBecomeItsCodes) {
  lay("le grand chateau |");
  set_token(token(1), "word", "acc_valu", "hls");
  set_token(token(1), "word", "accpos", "penult");
  set_token(token(1), "word", "accprom", "strong");
  set_token(token(1), "word", "second_acc", "li");
  set_token(token(1), "word", "d_step", "down");
  set_ptr("word_loop_ptr", start(1));
  set_ptr("cur_word_ptr", end(1));
  set_ptr("phrase_start_ptr", start(0));
  set_globals({{"word_stress", 1}, {"nucl_tone_class", 0}, {"word_index_in_phrase", 1}});
  france(true);
  EXPECT_EQ(run("fren_init_word_inton_vars"), pvv::kRuleSucceeded);
  EXPECT_EQ(global("acc_tone_class"), frfr61::intonation::kToneHls);
  EXPECT_EQ(global("second_acc_class"), 2);
  EXPECT_EQ(global("word_accent_prom"), 2);
  EXPECT_EQ(global("acc_pos_class"), frfr61::intonation::kAccPenult);
  EXPECT_EQ(global("word_final_run"), 1) << "penult with stress: no search";
  EXPECT_EQ(global("word_downstep"), 1);
  EXPECT_EQ(global("word_complex_accent"), 1) << "hls with stress 1";
  EXPECT_EQ(global("word_index_in_phrase"), 2);
  // The Canadian program: the hls accent alone makes no complex accent, a
  // second accent does only while the phrase has a nucleus.
  france(false);
  run("fren_init_word_inton_vars");
  EXPECT_EQ(global("word_complex_accent"), 0);
  set_global("nucl_tone_class", 3);
  run("fren_init_word_inton_vars");
  EXPECT_EQ(global("word_complex_accent"), 1);
  // The first word of the phrase starts the count again.
  set_ptr("word_loop_ptr", start(0));
  set_ptr("cur_word_ptr", end(0));
  run("fren_init_word_inton_vars");
  EXPECT_EQ(global("word_index_in_phrase"), 1);
  EXPECT_EQ(global("acc_tone_class"), 0);
}

TEST_F(Intonation, APhrasesNuclearWordIsItsLastStressedEnough) {
  lay("le chat dort ici |");
  set_stress(0, 0);
  set_stress(3, 0);
  set_stress(1, 2);
  set_stress(2, 3);
  set_token(token(2), "word", "acc_valu", "l");
  set_ptr("phrase_start_ptr", start(0));
  set_ptr("phrase_end_ptr", end(3));
  set_globals({{"nucl_stress_threshold", 2}, {"nucl_tone_class", 6}});
  EXPECT_EQ(run("init_nuclwrd_vars"), pvv::kRuleSucceeded);
  EXPECT_EQ(ptr("nucl_word_ptr"), start(2));
  EXPECT_EQ(global("nucl_tone_class"), frfr61::intonation::kToneL);
  EXPECT_EQ(global("nucl_is_emphatic"), 1);
  // No word stressed enough: no nuclear word, and French keeps the kind.
  set_stress(1, 1);
  set_stress(2, 1);
  set_global("nucl_tone_class", 6);
  run("init_nuclwrd_vars");
  EXPECT_EQ(ptr("nucl_word_ptr"), 0u);
  EXPECT_EQ(global("nucl_tone_class"), 6);
  EXPECT_EQ(global("nucl_is_emphatic"), 0);
  // A phrase without a nucleus is postnuclear from its start.
  set_token(phrase_token(0), "inton_phr", "nuc_tone", "none");
  run("init_nuclwrd_vars");
  EXPECT_EQ(global("syll_inton_pos"), frfr61::intonation::kPosAfter);
  EXPECT_EQ(global("word_inton_pos"), frfr61::intonation::kPosAfter);
  EXPECT_EQ(global("nucl_tone_class"), 0);
}

TEST_F(Intonation, OnlyWordsWithAnAccentAreTargetWords) {
  lay("le chat |");
  set_ptr("newest_word_start", start(1));
  set_global("syll_stress", 0);
  EXPECT_EQ(run("is_french_target_syll"), pvv::kRuleFailed);
  EXPECT_EQ(run("is_target_syll"), pvv::kRuleFailed) << "an unstressed syllable of a word with no accent";
  set_global("syll_stress", 1);
  EXPECT_EQ(run("is_target_syll"), pvv::kRuleSucceeded) << "the primary-stressed syllable";
  set_global("syll_stress", 0);
  set_token(token(1), "word", "second_acc", "hi");
  EXPECT_EQ(run("is_french_target_syll"), pvv::kRuleSucceeded);
  EXPECT_EQ(run("is_target_syll"), pvv::kRuleSucceeded);
}

TEST_F(Intonation, DiscoursePitchIsLoweredByThePhrasesKind) {
  struct Case {
    int16_t kind;
    bool after_comma;
    int16_t v, expected;
  };
  const Case cases[] = {{14, false, 2, 1}, {14, false, 10, 7}, {1, true, 20, 12}, {1, false, 20, 15}, {13, true, 20, 20}};
  for (const Case& c : cases) {
    fresh();
    lay("alors | il vient |");
    set_token(phrase_token(0), "inton_phr", "type", c.after_comma ? "," : ".");
    set_ptr("phrase_start_ptr", start(1));
    set_global("phr_type_class", c.kind);
    EXPECT_EQ(run("discourse_pitch_modifications", short_cell(0, c.v)), pvv::kRuleSucceeded);
    EXPECT_EQ(cell_value(0), c.expected) << c.kind << " " << c.v;
  }
  EXPECT_EQ(run("discourse_pitch_modifications", short_cell(0, -1)), pvv::kRuleFailed);
  EXPECT_EQ(cell_value(0), -1);
}

TEST_F(Intonation, TargetsNotAfterTheLastAreDroppedAndCounted) {
  // "ami" of three 50 ms phones, one syllable, at the phrase's first: a
  // target at the vowel divides its acoustic nucleus.
  lay("ami |");
  std::vector<uint8_t> phones;
  for (const char* p : {"a", "m", "i"}) phones.push_back(static_cast<uint8_t>(value("phone", "name", p)));
  insert("phone", after(0), after(3), phones);
  for (int k = 0; k < 3; ++k) insert_short("Ms", after(k), after(k + 1), 50);
  set_ptr("cur_syll_left", after(0));
  set_ptr("cur_syll_right", after(3));
  set_ptr("acoustic_nuc_start_ptr", after(0));
  set_ptr("acoustic_nuc_end_ptr", after(1));
  set_global("syll_count_in_phrase", 1);
  rvm::set_int(in_, handle("f0_base"), 100 * 10000);
  rvm::set_int(in_, handle("f0_wind"), 0);
  rvm::set_int(in_, handle("last_f0_time"), 0);
  rvm::set_int(in_, handle("syll_start_time"), 0);
  rvm::set_int(in_, handle("f0_targets_dropped"), 0);
  struct Target {
    int16_t time;
    int32_t dropped, last_ms;
  };
  // 25 ms placed; the same time again and an earlier one dropped; 50 ms
  // placed. Each insert succeeds, placed or not.
  const Target targets[] = {{50, 0, 25}, {50, 1, 25}, {0, 2, 25}, {100, 2, 50}};
  for (const Target& t : targets) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(run("insert_f0", ptr_cell(0, after(0)), short_cell(1, t.time), short_cell(2, 40)), pvv::kRuleSucceeded);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(word("f0_targets_dropped"), t.dropped) << t.time;
    EXPECT_EQ(word("last_f0_time"), t.last_ms * 10000) << t.time;
    EXPECT_EQ(global("last_f0_level"), 40);
  }
  EXPECT_EQ(word("last_f0_value"), 100 * 10000) << "no window: the floor";
}

TEST_F(Intonation, TheTrailingTargetLiesInThePhoneBeforeIt) {
  lay("alvs |");
  phones(0, {"a", "l", "v", "s"});
  const std::pair<int, int16_t> cases[] = {{1, 97}, {2, 80}, {3, 50}, {4, 30}};
  for (const auto& [k, percent] : cases) {
    set_ptr("t3_ptr", after(k));
    EXPECT_EQ(run("set_t3_position"), pvv::kRuleSucceeded);
    EXPECT_EQ(global("t3_percent"), percent) << "after " << k << " phones";
  }
  // After the voiceless s, but at the phrase's end: 30 all the same; at a
  // vowel's end that opens a new phrase the phone before is another
  // phrase's.
  fresh();
  lay("ta | ami |");
  phones(0, {"t", "a"});
  phones(1, {"a", "m", "i"});
  set_ptr("t3_ptr", start(1));
  run("set_t3_position");
  EXPECT_EQ(global("t3_percent"), 30);
}

TEST_F(Intonation, TheTrailingTargetEndsTheNextSyllableWithinThePhrase) {
  lay("papa |");
  phones(0, {"p", "a", "p", "a"});
  syllables(0, {1, 0, 1, 0});  // a syllable a phone, to place t3 finely
  set_ptr("phrase_start_ptr", start(0));
  set_globals({{"syll_inton_pos", 0}, {"word_complex_accent", 0}, {"foll_syll_accented", 0},
               {"word_nsylls", 4}, {"syll_count_in_word", 1}});
  france(true);
  // The next syllable's end, moved on over the stop to the vowel's start.
  set_ptr("cur_syll_ptr", after(1));
  EXPECT_EQ(run("set_t3_pointer"), pvv::kRuleSucceeded);
  EXPECT_EQ(ptr("t3_ptr"), after(3));
  // The last syllable of the phrase: none follows, the rule fails.
  set_ptr("t3_ptr", 0);
  set_ptr("cur_syll_ptr", after(4));
  EXPECT_EQ(run("set_t3_pointer"), pvv::kRuleFailed);
  EXPECT_EQ(ptr("t3_ptr"), 0u);
  // The nuclear syllable and later ones have none.
  set_ptr("cur_syll_ptr", after(2));
  set_global("syll_inton_pos", 2);
  EXPECT_EQ(run("set_t3_pointer"), pvv::kRuleFailed);
  EXPECT_EQ(ptr("t3_ptr"), 0u);
}

TEST_F(Intonation, TheFirstTargetMovesBackToTheLastSonorousPhone) {
  // From the syllable's start leftwards: the end of the vowel before the
  // stop, or the phrase's start when no vowel, sonorant, nasal or r comes
  // first.
  struct Case {
    const char* word;
    std::vector<const char*> phones;
    int t1, expected;
  };
  const Case cases[] = {{"appa", {"a", "p", "p", "a"}, 2, 1}, {"spa", {"s", "p", "a"}, 2, 0}, {"alpa", {"a", "l", "p", "a"}, 3, 2}};
  for (const Case& c : cases) {
    fresh();
    lay(std::string(c.word) + " |");
    phones(0, c.phones);
    set_ptr("phrase_start_ptr", start(0));
    set_ptr("t1_ptr", after(c.t1));
    france(true);
    EXPECT_EQ(run("move_t1_end_prev_syllable"), pvv::kRuleSucceeded);
    EXPECT_EQ(ptr("t1_ptr"), after(c.expected)) << c.word;
    // The Canadian program leaves it.
    set_ptr("t1_ptr", after(c.t1));
    france(false);
    run("move_t1_end_prev_syllable");
    EXPECT_EQ(ptr("t1_ptr"), after(c.t1)) << c.word;
  }
}

TEST_F(Intonation, TheNuclearWordsSyllableMovesOnlyItsFirstTarget) {
  lay("appa |");
  phones(0, {"a", "p", "p", "a"});
  syllables(0, {0, 0, 1, 1});
  set_ptr("phrase_start_ptr", start(0));
  set_ptr("syll_loop_ptr", after(2));
  set_ptr("cur_syll_ptr", after(4));
  set_ptr("word_first_syll_ptr", after(0));
  set_ptr("nuc_start_ptr", after(3));
  set_ptr("word_loop_ptr", start(0));
  set_globals({{"word_complex_accent", 0}, {"word_inton_pos", 2}, {"prev_syll_accented", 0},
               {"word_second_accent", 1}, {"nucl_accent_kind", 3}, {"phr_type_class", 13}, {"syll_inton_pos", 0}});
  france(true);
  EXPECT_EQ(run("fren_position_t_ptrs"), pvv::kRuleSucceeded);
  EXPECT_EQ(ptr("t3_ptr"), 0u);
  EXPECT_EQ(ptr("t2_ptr"), after(3));
  EXPECT_EQ(ptr("t1_ptr"), after(1)) << "back to the end of the vowel before";
}

TEST_F(Intonation, AnUnstressedWordOfOeFloatsItsToneOnItsSecondSyllable) {
  struct Case {
    std::vector<const char*> phones;
    int16_t stress;
    bool on_first, on_second;
  };
  const Case cases[] = {{{"p", "oe", "t", "i", "t"}, 0, false, true},
                        {{"p", "a", "t", "i", "t"}, 0, true, false},
                        {{"p", "oe", "t", "i", "t"}, 1, true, false}};
  for (const Case& c : cases) {
    fresh();
    lay("petit |");
    phones(0, c.phones);
    set_ptr("word_first_syll_ptr", after(0));
    set_globals({{"word_stress_level", c.stress}, {"word_nsylls", 2}, {"word_end_syll_match", 0}});
    set_global("syll_count_in_word", 1);
    EXPECT_EQ(run("is_floating_tone_on_this_syllable") == pvv::kRuleSucceeded, c.on_first) << c.phones[1];
    set_global("syll_count_in_word", 2);
    EXPECT_EQ(run("is_floating_tone_on_this_syllable") == pvv::kRuleSucceeded, c.on_second) << c.phones[1];
  }
}

TEST_F(Intonation, AWordBeforeTheJoiningCharacterIsACompoundsPart) {
  lay("peut^(-)^etre la |");
  EXPECT_EQ(run("is_compound_word", ptr_cell(0, start(0)), ptr_cell(1, end(0))), pvv::kRuleSucceeded);
  EXPECT_EQ(run("is_compound_word", ptr_cell(0, start(1)), ptr_cell(1, end(1))), pvv::kRuleFailed);
  EXPECT_EQ(run("is_compound_word", ptr_cell(0, start(0)), ptr_cell(1, end(1))), pvv::kRuleFailed);
}

}  // namespace
}  // namespace intonation_test
