// The Italian tone rules on phrases laid by hand: a test program of the
// Italian program's streams, globals and speech data binds the tone rules
// with insert_f0 recorded, so that a test lays a phrase, puts the speech
// stage's variables where the driver would and reads the targets (mark,
// time and level) a rule places.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Languages/common/phrasing/phrasing_rules.h"
#include "Engine/Languages/itit61/itit61_program.h"
#include "Engine/Languages/itit61/speech/speech.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/kernels/rvm_kernel_entries.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/common/laid_chart.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/common/tone_fixture.h"
#include "tests/Engine/Languages/enus61/speech/stage_program.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace tones_test {
namespace {

using tone_fixture::Target;
using tone_fixture::first_postnuc;

#define ITS(X, name) X(shared, name, ::itit61::speech::name##_rule)
#define ITIT_TONE_RULES(X)                                                                                     \
  ITS(X, ital_high_tone) ITS(X, clash_tone_alert) ITS(X, ital_low_tone) ITS(X, ital_nucl_high_tone)           \
  ITS(X, ital_nucl_low_star_high_tone) ITS(X, ital_nucl_low_high_star_tone) ITS(X, ital_position_t_ptrs)      \
  ITS(X, ital_phr_initial_F0) ITS(X, ital_phrase_tone) ITS(X, ital_boundary_tone) ITS(X, init_phr_feature_vars) \
  ITS(X, ital_nucl_low_tone) ITS(X, ital_nucl_high_low_star_tone) ITS(X, ital_first_postnucl_accent)          \
  ITS(X, ital_postnucl_high_tone) ITS(X, insert_target_t3) ITS(X, ital_postnucl_f0) ITS(X, postnucl_f0)        \
  ITS(X, first_postnucl_accent) ITS(X, nucl_low_tone) ITS(X, adjust_ital_inton)                               \
  X(shared, num_words_in_range, ::lang_common::phrasing::num_words_in_range_rule)                            \
  X(kernel, in_syllable, &::rvm::native::in_syllable) X(kernel, insert_f0, &tone_fixture::record) X(kernel, set_first_postnuc_value, &tone_fixture::first_postnuc_value)
RVM_PROGRAM(ItTones, ITIT_TONE_RULES);

int link_new(void* instance) { return tst::module_link_new(instance, static_cast<uint8_t>(itit61::kStreamCount)); }

const enus61_test::ProgramShape& shape() {
  static const enus61_test::ProgramShape s{itit61_data_files,     itit61::kManifestStreams, itit61::kStreamCount,
                                           itit61::kInstanceSize, itit61::globals(),        itit61::global_count(),
                                           itit61::kStreamTable,  link_new};
  return s;
}
enus61_test::StageProgram& program() {
  static enus61_test::StageProgram p;
  static std::once_flag once;
  std::call_once(once, [] {
    enus61_test::read_stage_program(p, {"speech/tones.data"}, 0x50006, "Parlandor Test I", ItTones_program, shape());
  });
  return p;
}
int set_dict_new(void* instance) { return rvm::install_tables(instance, program().store); }
rvm_lang lang{};
bool bind() {
  static std::once_flag once;
  std::call_once(once, [] { enus61_test::bind_stage_program(program(), lang, "itto", set_dict_new, shape()); });
  return lang.id != 0;
}
int rule(const char* name) {
  for (int i = 0; ItTones_decl::names[i] != nullptr; ++i)
    if (std::string_view(ItTones_decl::names[i]) == name) return i;
  return -1;
}

// The Italian program as the tone fixture reads it.
struct ItalianTones {
  static constexpr int phone = itit61::kPhone, syllable = itit61::kSyllable, word = itit61::kWord,
                       phrase = itit61::kIntonPhr;
  static bool bind() { return tones_test::bind(); }
  static rvm_lang& lang() { return tones_test::lang; }
  static const rvm::Manifest& manifest() { return program().manifest; }
  static int rule(const char* name) { return tones_test::rule(name); }
  static rvm_stream_decl* stream_table() { return itit61::kStreamTable; }
  static const char* stream_name(int s) { return itit61::kManifestStreams[s].name; }
  static std::vector<tone_fixture::Constant> constants() {
    return {{"TONE_NONE", 0},      {"TONE_H", 2},         {"TONE_L", 3},          {"TONE_LSH", 4},
            {"PHR_COMMA", 1},      {"PHR_STATEMENT", 13}, {"PHR_QUESTION", 14},   {"PHR_EXCLAM", 16},
            {"MODE_3", 3},         {"MODE_5", 5},         {"INTON_POS_0", 0},     {"INTON_POS_3", 3},
            {"INTON_POS_4", 4},    {"synth_mode", 5},     {"first_high_pending", 1}, {"high_peak_placed", 0},
            {"postnuc_scale", 25}};
  }
  // The acoustic nucleus's end, which the phrase tone compares with the
  // phrase's end.
  static std::vector<const char*> nucleus_start_names() { return {}; }
  static std::vector<const char*> nucleus_end_names() { return {"ac_nuc_ptr"}; }
};

// A phrase laid on the chart: syllables of phones under words under one
// intonation phrase.
class Tones : public tone_fixture::ToneChart<ItalianTones> {};

// "parla": the stressed par and the unstressed la; "giovane" three
// syllables; "il" an unstressed article.
Tones::Word parla(int16_t level = 1) { return {{{{"p"}, {"a"}, {"r"}, 1}, {{"l"}, {"a"}, {}, 0}}, level}; }
Tones::Word giovane(int16_t level = 1) {
  return {{{{"J"}, {"o"}, {}, 1}, {{"v"}, {"a"}, {}, 0}, {{"n"}, {"e"}, {}, 0}}, level};
}
Tones::Word il() { return {{{{}, {"i"}, {"l"}, 0}}, -1}; }

// The phrase's record, coded: its kind, tones and break index.
TEST_F(Tones, ThePhraseFeaturesAreCoded) {
  const struct {
    const char *type, *phr_tone, *bound;
    int16_t kind, phr, bound_code;
  } cases[] = {{"!!", "h", "hb", 16, 2, 2}, {"??", "l", "hb", 14, 3, 2}, {",", "h", "lb", 1, 2, 3},
               {";", "l", "lb", 13, 3, 3},  {"wh?", "l", "lb", 14, 3, 3}, {"alt?", "h", "hb", 13, 2, 2}};
  for (const auto& c : cases) {
    lay({parla()}, c.type, c.phr_tone, c.bound, 3);
    EXPECT_EQ(get("phr_type_code"), c.kind) << c.type;
    EXPECT_EQ(get("phr_tone_code"), c.phr) << c.type;
    EXPECT_EQ(get("bound_tone_code"), c.bound_code) << c.type;
    EXPECT_EQ(get("phr_bk_index"), 3);
  }
  // Another variant leaves a wh-question's kind as it was.
  lay({parla()}, "wh?");
  set("synth_mode", 7);
  set("phr_type_code", -7);
  ASSERT_EQ(run("init_phr_feature_vars"), 0);
  EXPECT_EQ(get("phr_type_code"), -7);
}

// The prenuclear high tone: the first high of a sentence-initial phrase
// peaks highest (210 at stress 3), the next one of the phrase at 180; a
// stressed peak lowers the unstressed highs after it; an exclamation is
// 30 higher; a stressed syllable just before raises the pre-peak.
TEST_F(Tones, APrenuclearHighTonePeaksByItsPlaceAndStress) {
  lay({parla(3), parla(3), parla(1), parla(1)}, ".");
  const uint32_t t1 = words_[0].sylls[0].nuc_start, t2 = words_[0].sylls[0].end;
  auto high = [&](int w) {
    at(w, 0, 0);
    set_ptr("t1_ptr", t1);
    set_ptr("t2_ptr", t2);
    EXPECT_EQ(run("ital_high_tone"), 0);
    return take();
  };
  EXPECT_EQ(high(0), (std::vector<Target>{{t1, 0, 70}, {t2, 99, 210}}));
  EXPECT_EQ(get("t3_level"), 60);
  EXPECT_EQ(get("t3_time"), 99);
  EXPECT_EQ(get("first_high_pending"), 0);
  EXPECT_EQ(high(1), (std::vector<Target>{{t1, 0, 90}, {t2, 99, 180}}));
  // After a stressed peak: 70 and 40.
  EXPECT_EQ(high(2), (std::vector<Target>{{t1, 0, 40}, {t2, 99, 70}}));
  EXPECT_EQ(get("t3_level"), 30);
  // The same in an exclamation, each peak 30 higher.
  lay({parla(3), parla(1)}, "!");
  EXPECT_EQ(high(0), (std::vector<Target>{{t1, 0, 70}, {t2, 99, 240}}));
  set("high_peak_placed", 0);
  EXPECT_EQ(high(1), (std::vector<Target>{{t1, 0, 70}, {t2, 99, 150}}));
}

TEST_F(Tones, AStressClashRaisesThePrePeak) {
  // A stressed one-syllable word right before: a clash; the same word
  // destressed gives none.
  for (int16_t level : {1, -1}) {
    Word pa{{{{"p"}, {"a"}, {}, 1}}, level};
    lay({pa, parla(3)}, ".");
    at(1, 0, 0);
    set("first_high_pending", 0);
    const auto& s = words_[1].sylls[0];
    set_ptr("t1_ptr", s.nuc_start);
    set_ptr("t2_ptr", s.end);
    ASSERT_EQ(run("ital_high_tone"), 0);
    const bool clash = level >= 0;
    EXPECT_EQ(take(), (std::vector<Target>{{s.nuc_start, 0, clash ? 1 : 90}, {s.end, 99, 180}})) << level;
    EXPECT_EQ(get("t3_level"), clash ? 80 : 70);
  }
}

// A prenuclear low: where its marks coincide the low comes at 97 %.
TEST_F(Tones, APrenuclearLowTone) {
  lay({parla(), parla()}, ".");
  at(0, 0, 0);
  const uint32_t a = words_[0].sylls[0].nuc_start, b = words_[0].sylls[0].end;
  set_ptr("t1_ptr", a);
  set_ptr("t2_ptr", b);
  ASSERT_EQ(run("ital_low_tone"), 0);
  EXPECT_EQ(take(), (std::vector<Target>{{a, 0, 50}, {b, 0, 0}}));
  EXPECT_EQ(get("t3_level"), 50);
  EXPECT_EQ(get("t3_time"), 97);
  set_ptr("t2_ptr", a);
  ASSERT_EQ(run("ital_low_tone"), 0);
  EXPECT_EQ(take(), (std::vector<Target>{{a, 0, 50}, {a, 97, 0}}));
}

// The nuclear H*: a one-word phrase peaks at 35 %; stress 3 on a word
// that does not end the phrase peaks at 170 at 70 %.
TEST_F(Tones, TheNuclearHighTonePeaksByTheWordsPlace) {
  lay({parla()}, ".", "l", "lb", 2);
  at(0, 0, 2);
  const auto& pa = words_[0].sylls[0];
  ASSERT_EQ(run("ital_nucl_high_tone"), 0);
  EXPECT_EQ(take(), (std::vector<Target>{{pa.start, 10, 50}, {pa.nuc_start, 35, 70}}));
  lay({il(), parla(3), parla()}, ".", "l", "lb", 3);
  at(1, 0, 2);
  const auto& pa1 = words_[1].sylls[0];
  ASSERT_EQ(run("ital_nucl_high_tone"), 0);
  EXPECT_EQ(take(), (std::vector<Target>{{pa1.start, 10, 50}, {pa1.nuc_start, 70, 175}}));
}

// L*+H on a phrase-final syllable places only its two lows; L+H* in an
// exclamation before a strong break peaks at 60.
TEST_F(Tones, TheNuclearRisesAndFalls) {
  Word ma{{{{"m"}, {"a"}, {}, 1}}, 1};
  lay({il(), ma}, ".");
  at(1, 0, 2);
  const auto& s = words_[1].sylls[0];
  set_ptr("t1_ptr", s.start);
  set_ptr("t2_ptr", s.nuc_start);
  ASSERT_EQ(run("ital_nucl_low_star_high_tone"), 0);
  EXPECT_EQ(take(), (std::vector<Target>{{s.start, 10, 40}, {s.nuc_start, 70, 10}}));
  lay({il(), ma}, "!", "l", "lb", 3);
  at(1, 0, 2);
  const uint32_t vowel = words_[1].sylls[0].nuc_start;
  set_ptr("t2_ptr", vowel);
  ASSERT_EQ(run("ital_nucl_low_high_star_tone"), 0);
  EXPECT_EQ(take(), (std::vector<Target>{{vowel, 0, 50}, {vowel, 30, 60}}));
}

// On and after the nuclear word the second syllable's first mark is never
// the word's start: unbound after one consonant, the consonant before
// the vowel after two or more; from the third syllable on it is the start
// of the syllable before.
TEST_F(Tones, TheTimeMarksAfterTheNucleus) {
  Word parlo{{{{"p"}, {"a"}, {"r"}, 1}, {{"t"}, {"o"}, {}, 0}}, 1};
  Word pastra{{{{"p"}, {"a"}, {}, 1}, {{"s", "t", "r"}, {"a"}, {}, 0}}, 1};
  lay({parlo, pastra, giovane()}, ".");
  at(0, 1, 4);
  ASSERT_EQ(run("ital_position_t_ptrs"), 0);
  EXPECT_EQ(ptr("t1_ptr"), 0u);
  EXPECT_EQ(ptr("t2_ptr"), words_[0].sylls[1].nuc_start);
  at(1, 1, 4);
  ASSERT_EQ(run("ital_position_t_ptrs"), 0);
  EXPECT_EQ(ptr("t1_ptr"), words_[1].sylls[1].last_onset);
  at(2, 2, 2);
  ASSERT_EQ(run("ital_position_t_ptrs"), 0);
  EXPECT_EQ(ptr("t1_ptr"), words_[2].sylls[1].start);
  EXPECT_EQ(ptr("t3_ptr"), 0u);
  // Before the nuclear word: the vowel and the syllable's end, and the
  // end of an unstressed syllable after it for the third target.
  at(2, 0, 0);
  ASSERT_EQ(run("ital_position_t_ptrs"), 0);
  EXPECT_EQ(ptr("t1_ptr"), words_[2].sylls[0].nuc_start);
  EXPECT_EQ(ptr("t2_ptr"), words_[2].sylls[0].end);
  EXPECT_EQ(ptr("t3_ptr"), words_[2].sylls[1].end);
}

// The phrase tone and the boundary tone after it.
TEST_F(Tones, ThePhraseToneAndTheBoundaryTone) {
  // A high phrase tone after a low nucleus in a yes/no question: 110, and
  // a high boundary 120 at the phrase's last phone.
  lay({il(), parla()}, "?", "h", "hb", 4);
  set("nuc_tone_code", 3);
  at(1, 1, 2);
  const auto& la = words_[1].sylls[1];
  ASSERT_EQ(run("ital_phrase_tone"), 0);
  EXPECT_EQ(take(), (std::vector<Target>{{la.nuc_start, 75, 110}, {la.nuc_start, 99, 120}}));
  // A low phrase tone before a strong break: -25, and a low boundary -35;
  // late (85) where the word's vowel ends the phrase, earlier (55) where a
  // consonant other than a nasal follows it.
  lay({il(), parla()}, ".", "l", "lb", 3);
  set("nuc_tone_code", 2);
  at(1, 1, 4);
  const uint32_t a = words_[1].sylls[1].nuc_start;
  ASSERT_EQ(run("ital_phrase_tone"), 0);
  EXPECT_EQ(take(), (std::vector<Target>{{a, 85, -25}, {a, 99, -35}}));
  // Not the word's last syllable: nothing, and a failure.
  at(1, 0, 4);
  EXPECT_NE(run("ital_phrase_tone"), 0);
  EXPECT_TRUE(take().empty());
  lay({parla(), il()}, ".", "l", "lb", 3);
  set("nuc_tone_code", 2);
  at(1, 0, 4);
  const uint32_t i = words_[1].sylls[0].nuc_start;
  ASSERT_EQ(run("ital_phrase_tone"), 0);
  EXPECT_EQ(take().front(), (Target{i, 55, -25}));
}

// The phrase's first F0: without a nucleus a little above the first
// post-nuclear level; on a stressed word with its nucleus there, none.
TEST_F(Tones, ThePhraseInitialF0) {
  lay({parla(), parla()}, ".");
  at(0, 0, 0);
  set("nuc_tone_code", 0);
  first_postnuc() = 20;
  ASSERT_EQ(run("ital_phr_initial_F0"), 0);
  EXPECT_EQ(take(), (std::vector<Target>{{words_[0].sylls[0].start, 0, 37}}));
  set("nuc_tone_code", 2);
  ASSERT_EQ(run("ital_phr_initial_F0"), 0);
  EXPECT_EQ(take(), (std::vector<Target>{{words_[0].sylls[0].nuc_start, 0, 70}}));
  set("word_tone_status", 2);
  ASSERT_EQ(run("ital_phr_initial_F0"), 0);
  EXPECT_TRUE(take().empty());
}

// The nuclear L: its low at 90 % of a vowel followed by a consonant and
// more, at 30 % at the phrase's end, otherwise at the end of the vowel.
TEST_F(Tones, TheNuclearLowTone) {
  Word mio{{{{"m"}, {"i"}, {}, 1}, {{}, {"o"}, {}, 0}}, 1};
  lay({parla(), mio}, ".");
  const struct {
    int w, s, time;
  } cases[] = {{0, 0, 90}, {1, 0, 99}, {1, 1, 30}};
  for (const auto& c : cases) {
    at(c.w, c.s, 2);
    const auto& y = words_[c.w].sylls[c.s];
    ASSERT_EQ(run("ital_nucl_low_tone"), 0);
    EXPECT_EQ(take(), (std::vector<Target>{{y.start, 10, 40}, {y.nuc_start, c.time, 25}})) << c.w << c.s;
  }
}

// H+L* before a strong break: its low at 60, early in a vowel with a
// syllable after it.
TEST_F(Tones, TheNuclearHighLowStarTone) {
  lay({il(), parla()}, ".", "l", "lb", 3);
  at(1, 0, 2);
  const auto& pa = words_[1].sylls[0];
  set_ptr("t2_ptr", pa.nuc_start);
  ASSERT_EQ(run("ital_nucl_high_low_star_tone"), 0);
  EXPECT_EQ(take(), (std::vector<Target>{{pa.nuc_start, 0, 120}, {pa.nuc_start, 40, 60}}));
}

// After the nucleus: the first syllable at 7 % under a high phrase tone,
// at the first post-nuclear level; a post-nuclear high steps up from it,
// by 20 in a phrase of six words without a nucleus, which then keeps that
// step.
TEST_F(Tones, ThePostnuclearTargets) {
  lay({parla(), parla(), parla(), parla(), parla(), parla()}, ".", "h", "hb", 4);
  at(5, 0, 4);
  first_postnuc() = 45;
  ASSERT_EQ(run("ital_first_postnucl_accent"), 0);
  EXPECT_EQ(take(), (std::vector<Target>{{words_[5].sylls[0].nuc_end, 7, 45}}));
  EXPECT_EQ(get("postnuc_level"), 45);
  const uint32_t t2 = words_[5].sylls[1].start;
  set_ptr("t2_ptr", t2);
  set("postnuc_level", 20);
  set("postnuc_step", 25);
  set("nuc_tone_code", 2);
  ASSERT_EQ(run("ital_postnucl_high_tone"), 0);
  EXPECT_EQ(take(), (std::vector<Target>{{t2, 20, 28}}));  // 20 + 70 % of 12.5
  set("nuc_tone_code", 0);
  ASSERT_EQ(run("ital_postnucl_high_tone"), 0);
  EXPECT_EQ(take(), (std::vector<Target>{{t2, 20, 34}}));  // 20 + 70 % of 20
  EXPECT_EQ(get("postnuc_step"), 20);
}

// A pending third target waits for a later syllable, is dropped in an
// earlier one or in a phrase-final one, and is placed in its own.
TEST_F(Tones, APendingThirdTarget) {
  lay({parla(), parla()}, ".");
  const uint32_t in_first = words_[0].sylls[0].nuc_start;
  auto pend = [&](uint32_t mark) {
    set_ptr("t3_ptr", mark);
    set("t3_time", 50);
    set("t3_level", 60);
    set("t3_done", 0);
  };
  at(0, 0, 0);
  pend(words_[1].sylls[0].nuc_start);
  ASSERT_EQ(run("insert_target_t3"), 0);
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(ptr("t3_ptr"), words_[1].sylls[0].nuc_start);
  at(1, 0, 0);
  pend(in_first);
  ASSERT_EQ(run("insert_target_t3"), 0);
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(ptr("t3_ptr"), 0u);
  at(1, 1, 0);
  pend(words_[1].sylls[1].nuc_start);
  ASSERT_EQ(run("insert_target_t3"), 0);
  EXPECT_TRUE(take().empty());
  // Inside its syllable but off the syllable stream: moved on to the
  // phone's end, where the syllable ends.
  at(0, 1, 0);
  const uint32_t la = words_[0].sylls[1].end;
  pend(words_[0].sylls[1].nuc_start);
  ASSERT_EQ(run("insert_target_t3"), 0);
  EXPECT_EQ(take(), (std::vector<Target>{{la, 50, 60}}));
  EXPECT_EQ(get("t3_done"), 1);
  EXPECT_EQ(ptr("t3_ptr"), 0u);
}

// A statement's last word, stressed above 1 and of two syllables or more,
// after a destressed word that follows a word of stress 1, takes a low
// accent and its phrase a low nucleus; with one syllable it keeps them.
TEST_F(Tones, TheAccentAdjustmentLowersTheLastWord) {
  auto adjusted = [&](const Word& last) {
    lay({parla(1), il(), last}, ".");
    set_ptr("cur_word_start", words_[2].start);
    set_ptr("cur_word_end", words_[2].end);
    EXPECT_EQ(run("adjust_ital_inton"), 0);
    rvm::LangScope scope(&lang);
    const uint32_t w = rvm::right(in_, words_[2].start, itit61::kWord);
    const uint32_t p = rvm::right(in_, words_[0].start, itit61::kIntonPhr);
    const int accent = rvm::tok_data(w)[field_offset(itit61::kWord, "acc_valu")];
    const int nuc = rvm::tok_data(p)[field_offset(itit61::kIntonPhr, "nuc_tone")];
    return accent == value("word", "acc_valu", "l") && nuc == value("inton_phr", "nuc_tone", "L");
  };
  EXPECT_TRUE(adjusted(parla(2)));
  EXPECT_FALSE(adjusted(Word{{{{"m"}, {"a"}, {}, 1}}, 2}));
  EXPECT_FALSE(adjusted(parla(1)));
}

// The hooks run the Italian rule only in the Italian variant, and succeed
// either way; the post-nuclear ones fail where their rule has nothing to
// do.
TEST_F(Tones, TheHooksRunTheItalianRulesInTheItalianVariant) {
  lay({il(), parla()}, ".");
  at(1, 1, 2);
  ASSERT_EQ(run("nucl_low_tone"), 0);
  EXPECT_EQ(take().size(), 2u);
  set("synth_mode", 7);
  ASSERT_EQ(run("nucl_low_tone"), 0);
  EXPECT_TRUE(take().empty());
  set("synth_mode", 5);
  // Before the nucleus of a phrase that has one.
  set("nuc_tone_code", 2);
  set("inton_pos", 0);
  EXPECT_NE(run("postnucl_f0"), 0);
  // Right after the nucleus, but in the phrase's last syllable.
  set("inton_pos", 3);
  EXPECT_NE(run("first_postnucl_accent"), 0);
  EXPECT_TRUE(take().empty());
  at(1, 0, 2);
  ASSERT_EQ(run("first_postnucl_accent"), 0);
  EXPECT_EQ(take().size(), 1u);
}

}  // namespace
}  // namespace tones_test

namespace tones_test {
namespace {

using Italian = program_test::Of<0x50000>;

// The syllable estimate of a stretch of text, through its hook.
class Estimate : public program_test::ProgramOf<Italian> {
 protected:
  int16_t estimate(const std::string& text, int16_t start = 0) {
    std::vector<uint8_t> values;
    for (char c : " " + text + " ") values.push_back(static_cast<uint8_t>(value("inp", "name", std::string(1, c).c_str())));
    insert("inp", rvm::chart(in_)->start_mark, ptr("inp_end"), values);
    set_global("synth_mode", 5);
    const uint32_t from = mark_after("inp", 0), to = mark_after("inp", static_cast<int>(text.size()));
    EXPECT_EQ(run("estimate_lang_nsylls", short_cell(0, start), ptr_cell(1, from), ptr_cell(2, to)), 0);
    return cell_value(0);
  }
};

TEST_F(Estimate, EachVowelStartsASyllableButAGlide) {
  const struct {
    const char* text;
    int16_t sylls;
  } cases[] = {{"ciao", 2}, {"quando", 2}, {"aereo", 4}, {"piove", 2}, {"farmacia", 4}, {"la casa", 3}, {"str", 0}};
  for (const auto& c : cases) EXPECT_EQ(estimate(c.text, 5), 5 + c.sylls) << c.text;
}

}  // namespace
}  // namespace tones_test
