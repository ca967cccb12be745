// The Portuguese speech stage's set-up and tone rules on phrases laid by
// hand (the shared tone fixture over a test program of the Portuguese
// streams, globals and speech data, with insert_f0 recorded), and the
// program's hooks.
#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Languages/common/intonation/intonation_rules.h"
#include "Engine/Languages/common/phrasing/phrasing_rules.h"
#include "Engine/Languages/common/speech/speech_rules.h"
#include "Engine/Languages/ptbr/ptbr_program.h"
#include "Engine/Languages/itit61/speech/speech.h"
#include "Engine/Languages/ptbr/speech/speech.h"
#include "Engine/Runtime/kernels/rvm_kernel_entries.h"
#include "tests/Engine/Languages/common/tone_fixture.h"
#include "tests/Engine/Languages/common/word_chart.h"
#include "tests/Engine/Languages/enus61/speech/stage_program.h"

namespace speech_test {
namespace {

using tone_fixture::Target;
using Targets = std::vector<Target>;

#define PTS(X, name) X(shared, name, ::ptbr::speech::name##_rule)
#define PTBR_TONE_RULES(X)                                                                                        \
  PTS(X, por_position_t_ptrs) PTS(X, set_f0_range_ptrs) PTS(X, por_phr_initial_F0) PTS(X, por_prenucl_f0)       \
  PTS(X, por_high_tone) PTS(X, por_low_tone) PTS(X, por_low_high_star_tone) PTS(X, por_low_star_high_tone)       \
  PTS(X, por_high_low_star_tone) PTS(X, por_high_star_low_tone) PTS(X, por_peak) PTS(X, por_add_target)          \
  PTS(X, por_nucl_high_tone) PTS(X, por_nucl_low_tone) PTS(X, por_nucl_low_star_high_tone)                        \
  PTS(X, por_nucl_low_high_star_tone) PTS(X, por_nucl_high_low_star_tone) PTS(X, por_nucl_high_star_low_tone)    \
  PTS(X, set_first_postnuc_value) PTS(X, por_postnucl_f0)                      \
  PTS(X, por_postnucl_high_tone) PTS(X, por_phrase_tone) PTS(X, por_boundary_tone) PTS(X, is_minor_phrase_edge)  \
  PTS(X, following_minor_phrase_edge) PTS(X, is_phon_phrase_edge) PTS(X, high_tone) PTS(X, low_tone)             \
  PTS(X, low_high_star_tone) PTS(X, low_star_high_tone) PTS(X, high_low_star_tone) PTS(X, high_star_low_tone)    \
  PTS(X, postnucl_f0) PTS(X, first_postnucl_accent) PTS(X, nucl_low_tone) PTS(X, nucl_high_tone)                 \
  X(shared, por_first_postnucl_accent, ::itit61::speech::por_first_postnucl_accent_rule)                           \
  X(shared, init_phr_feature_vars, ::lang_common::speech::portuguese_form::init_phr_feature_vars_rule)           \
  X(shared, realize_prenucl_tone, ::lang_common::intonation::realize_prenucl_tone_rule)                          \
  X(shared, num_words_in_range, ::lang_common::phrasing::num_words_in_range_rule)                                \
  X(kernel, in_syllable, &::rvm::native::in_syllable) X(kernel, insert_f0, &tone_fixture::record)
RVM_PROGRAM(PtTones, PTBR_TONE_RULES);

int link_new(void* instance) { return tst::module_link_new(instance, static_cast<uint8_t>(ptbr::kStreamCount)); }

const enus61_test::ProgramShape& shape() {
  static const enus61_test::ProgramShape s{ptbr_data_files,     ptbr::kManifestStreams, ptbr::kStreamCount,
                                           ptbr::kInstanceSize, ptbr::globals(),        ptbr::global_count(),
                                           ptbr::kStreamTable,  link_new};
  return s;
}
enus61_test::StageProgram& program() {
  static enus61_test::StageProgram p;
  static std::once_flag once;
  std::call_once(once, [] {
    enus61_test::read_stage_program(p, {"speech/edges.data"}, 0x70006, "Parlandor Test P", PtTones_program, shape());
  });
  return p;
}
int set_dict_new(void* instance) { return rvm::install_tables(instance, program().store); }
rvm_lang tones_lang{};

struct PortugueseTones {
  static constexpr int phone = ptbr::kPhone, syllable = ptbr::kSyllable, word = ptbr::kWord,
                       phrase = ptbr::kIntonPhr;
  static bool bind() {
    static std::once_flag once;
    std::call_once(once, [] { enus61_test::bind_stage_program(program(), tones_lang, "ptto", set_dict_new, shape()); });
    EXPECT_TRUE(program().error.empty()) << program().error;
    return tones_lang.id != 0;
  }
  static rvm_lang& lang() { return tones_lang; }
  static const rvm::Manifest& manifest() { return program().manifest; }
  static int rule(const char* name) {
    for (int i = 0; PtTones_decl::names[i] != nullptr; ++i)
      if (std::string_view(PtTones_decl::names[i]) == name) return i;
    return -1;
  }
  static rvm_stream_decl* stream_table() { return ptbr::kStreamTable; }
  static const char* stream_name(int s) { return ptbr::kManifestStreams[s].name; }
  static std::vector<tone_fixture::Constant> constants() {
    return {{"tone_none", 0},          {"tone_H", 2},          {"tone_L", 3},          {"tone_LstarH", 4},
            {"tone_LHstar", 5},        {"tone_HstarL", 6},     {"tone_HLstar", 7},     {"ptype_comma", 1},
            {"ptype_statement", 13},   {"ptype_question", 14}, {"ptype_exclamation", 16}, {"ptype_cont_rise", 25},
            {"ptype_wh_question", 26}, {"spos_early", 0},      {"spos_pretonic", 1},   {"spos_tonic", 2},
            {"spos_posttonic", 3},     {"spos_late", 4},       {"c_yes", 1},           {"c_no", 0},
            {"lang_english", 1},       {"lang_spanish", 2},    {"lang_french", 3},     {"lang_italian", 5},
            {"lang_portuguese", 7},    {"current_language", 7}, {"first_accent_pending", 1},
            {"accent_boosted", 0},     {"postnuc_step", 25},   {"postnuc_level", -1}, {"phrase_type", 0}};
  }
  static std::vector<const char*> nucleus_start_names() { return {"acou_nuc_start"}; }
  static std::vector<const char*> nucleus_end_names() { return {"acou_nuc_end"}; }
};

class Tones : public tone_fixture::ToneChart<PortugueseTones> {
 protected:
  // A word's accent value.
  void accent(int w, const char* value_name) {
    const uint32_t t = rvm::right(in_, words_[w].start, ptbr::kWord);
    rvm::tok_data(t)[field_offset(ptbr::kWord, "acc_valu")] =
        static_cast<unsigned char>(value("word", "acc_valu", value_name));
  }
  // The accent's anchors as the nuclear step leaves them: t1 at the
  // syllable's start, nuc_start at its vowel.
  void anchors(int w, int s) {
    set_ptr("t1_ptr", words_[w].sylls[s].start);
    set_ptr("t2_ptr", words_[w].sylls[s].nuc_end);
  }
};

// "casa" (stressed first syllable), "café" (stressed last), "o" (an
// article without stress), "espada" (its stress after an s that closes the
// syllable before).
Tones::Word casa(int16_t level = 1) { return {{{{"k"}, {"a"}, {}, 1}, {{"z"}, {"a"}, {}, 0}}, level}; }
Tones::Word cafe(int16_t level = 1) { return {{{{"k"}, {"a"}, {}, 0}, {{"f"}, {"E"}, {}, 1}}, level}; }
Tones::Word o() { return {{{{}, {"u"}, {}, 0}}, -1}; }
Tones::Word espada(int16_t level = 1) {
  return {{{{}, {"i"}, {"s"}, 0}, {{"p"}, {"a"}, {}, 1}, {{"d"}, {"a"}, {}, 0}}, level};
}
Tones::Word ola(int16_t level = 1) { return {{{{}, {"c"}, {}, 0}, {{"l"}, {"a"}, {}, 1}}, level}; }

// The phrase's record, coded: a wh-question has a type of its own, an
// alternative question is a statement, a low tone before a high boundary
// at a minor break is a continuation rise (not at a break of 2), and ")"
// keeps the type before it.
TEST_F(Tones, ThePhraseFeaturesAreCoded) {
  const struct {
    const char *type, *phr_tone, *bound;
    int16_t bk, kind, phr, bound_code;
  } cases[] = {{".", "l", "lb", 3, 13, 3, 3},   {"?", "h", "hb", 3, 14, 2, 2},  {"wh?", "h", "lb", 3, 26, 2, 3},
               {"alt?", "h", "hb", 3, 13, 2, 2}, {"!!", "l", "lb", 3, 16, 3, 3}, {",", "l", "hb", 1, 25, 3, 2},
               {",", "l", "hb", 2, 1, 3, 2}};
  for (const auto& c : cases) {
    lay({casa()}, c.type, c.phr_tone, c.bound, c.bk);
    EXPECT_EQ(get("phrase_type"), c.kind) << c.type << " " << c.bk;
    EXPECT_EQ(get("phr_tone_code"), c.phr) << c.type;
    EXPECT_EQ(get("bound_tone_code"), c.bound_code) << c.type;
    EXPECT_EQ(get("phr_bk_index"), c.bk);
  }
  lay({casa()}, ")");
  set("phrase_type", 14);
  ASSERT_EQ(run("init_phr_feature_vars"), 0);
  EXPECT_EQ(get("phrase_type"), 14);
}

// The anchors: the movement starts before an s closing the syllable
// before, but at a word's own start; the vowel's end; the third target
// at the next vowel, or one phone before the word's end (and a failure)
// when the word ends unstressed, and none where the vowel ends the phrase.
TEST_F(Tones, TheAccentsAnchorsFollowItsSyllableAndWord) {
  lay({espada(), casa()}, ".");
  at(0, 1, 0);
  EXPECT_NE(run("por_position_t_ptrs"), 0);
  const auto& e = words_[0].sylls;
  EXPECT_EQ(ptr("t1_ptr"), e[0].nuc_end);  // before the s
  EXPECT_EQ(ptr("t2_ptr"), e[1].nuc_end);
  EXPECT_EQ(ptr("t3_ptr"), e[2].nuc_start);  // one phone before the word's end: the last a
  at(1, 0, 0);
  EXPECT_NE(run("por_position_t_ptrs"), 0);
  EXPECT_EQ(ptr("t1_ptr"), words_[1].sylls[0].start);  // a word's start keeps its own
  // A word with final stress: t3 at the next vowel past the consonants;
  // one phone after the syllable where the next word's first syllable is
  // stressed too; none at the phrase's end.
  lay({cafe(), ola()}, ".");
  at(0, 1, 0);
  EXPECT_EQ(run("por_position_t_ptrs"), 0);
  EXPECT_EQ(ptr("t3_ptr"), words_[1].sylls[1].nuc_start);
  Tones::Word prato{{{{"p", "r"}, {"a"}, {}, 1}, {{"t"}, {"u"}, {}, 0}}, 1};
  lay({cafe(), prato}, ".");
  at(0, 1, 0);
  EXPECT_EQ(run("por_position_t_ptrs"), 0);
  EXPECT_EQ(ptr("t3_ptr"), words_[1].sylls[0].last_onset);  // after the p, before the r
  lay({cafe(), ola()}, ".");
  at(1, 1, 2);
  EXPECT_EQ(run("por_position_t_ptrs"), 0);
  EXPECT_EQ(ptr("t3_ptr"), 0u);
}

// The nuclear H: its peak earlier the nearer the phrase's end (30, 65,
// 80), higher on an emphasised word (270 inside the phrase, 230 on its
// last word).
TEST_F(Tones, TheNuclearHighPeaksByItsPlaceAndEmphasis) {
  const struct {
    std::vector<Tones::Word> words;
    int w, s;
    int16_t time, level;
  } cases[] = {{{o(), cafe()}, 1, 1, 30, 150},       {{o(), casa()}, 1, 0, 65, 150},
               {{casa(), espada()}, 1, 1, 65, 150}, {{espada(), casa()}, 0, 1, 80, 150},
               {{casa(3), casa()}, 0, 0, 80, 270},  {{o(), cafe(3)}, 1, 1, 30, 230}};
  for (const auto& c : cases) {
    lay(c.words, ".");
    at(c.w, c.s, 2);
    anchors(c.w, c.s);
    set_ptr("t1_ptr", words_[c.w].sylls[c.s].last_onset);
    ASSERT_EQ(run("por_nucl_high_tone"), 0);
    const auto& sm = words_[c.w].sylls[c.s];
    const Targets got = take();
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got[got.size() - 1], (Target{sm.nuc_start, c.time, c.level})) << c.w << c.s;
    EXPECT_EQ(got[got.size() - 2].level, 50);
  }
}

// The low nuclei: L placed only where the syllable has an onset; in a
// comma phrase after a rising accent, 90 and 85 after a stressed syllable
// right before, 60 and 55 after another accent; H+L* 70 inside the
// phrase, 30 at its end, 200 to 20 emphasised there; H*+L's low onset.
TEST_F(Tones, TheLowNucleiByTheirPhrase) {
  lay({o(), ola()}, ".");
  at(1, 0, 2);
  set_ptr("t1_ptr", words_[1].sylls[0].start);
  ASSERT_EQ(run("por_nucl_low_tone"), 0);
  EXPECT_EQ(take(), (Targets{{words_[1].sylls[0].nuc_start, 15, 25}}));
  for (const char* before : {"lhs", "h"}) {
    lay({cafe(), casa()}, ",", "l", "hb", 2);
    accent(0, before);
    at(1, 0, 2);
    set_ptr("t1_ptr", words_[1].sylls[0].start);
    ASSERT_EQ(run("por_nucl_low_tone"), 0);
    const bool rising = std::string(before) == "lhs";
    const auto& s = words_[1].sylls[0];
    EXPECT_EQ(take(), (Targets{{s.start, 98, rising ? 90 : 60}, {s.nuc_start, 15, rising ? 85 : 55}})) << before;
  }
  // With no stressed syllable among the three before it, the nearer the
  // phrase's end after the nucleus, the higher its second level: 85 at
  // the end, 75 one syllable before it.
  const struct {
    Tones::Word last;
    int s;
    int16_t l2;
  } ends[] = {{cafe(), 1, 85}, {espada(), 1, 75}};
  for (const auto& e : ends) {
    lay({casa(), o(), e.last}, ",", "l", "hb", 2);
    accent(1, "lhs");
    at(2, e.s, 2);
    const auto& sy = words_[2].sylls[e.s];
    set_ptr("t1_ptr", sy.start);
    ASSERT_EQ(run("por_nucl_low_tone"), 0);
    EXPECT_EQ(take(), (Targets{{sy.start, 98, 60}, {sy.nuc_start, 15, e.l2}})) << e.l2;
  }
  const struct {
    std::vector<Tones::Word> words;
    int w;
    int16_t l1, t2, l2;
  } falls[] = {{{casa(), casa()}, 0, 120, 90, 70}, {{o(), casa()}, 1, 120, 90, 30}, {{o(), casa(3)}, 1, 200, 90, 20}};
  for (const auto& f : falls) {
    lay(f.words, ".");
    at(f.w, 0, 2);
    set_ptr("t1_ptr", words_[f.w].sylls[0].start);
    ASSERT_EQ(run("por_nucl_high_low_star_tone"), 0);
    const auto& s = words_[f.w].sylls[0];
    EXPECT_EQ(take(), (Targets{{s.start, 100, f.l1}, {s.nuc_start, f.t2, f.l2}})) << f.w;
  }
  // H*+L: low at the onset, the high late in the vowel; with no onset
  // only the high.
  lay({casa(), ola()}, ".");
  at(0, 0, 2);
  set_ptr("t1_ptr", words_[0].sylls[0].start);
  ASSERT_EQ(run("por_nucl_high_star_low_tone"), 0);
  EXPECT_EQ(take(), (Targets{{words_[0].sylls[0].start, 98, 25}, {words_[0].sylls[0].nuc_start, 75, 100}}));
  at(1, 0, 2);
  set_ptr("t1_ptr", words_[1].sylls[0].start);
  ASSERT_EQ(run("por_nucl_high_star_low_tone"), 0);
  EXPECT_EQ(take(), (Targets{{words_[1].sylls[0].nuc_start, 75, 100}}));
}

// L+H*: late in the vowel by default, earlier and lower on the phrase's
// last syllable, raised in an exclamation; a pretonic vowel of the word
// after a consonant takes the low at its middle.
TEST_F(Tones, TheNuclearLowHighStar) {
  lay({casa(), casa()}, ".");
  at(0, 0, 2);
  set_ptr("t1_ptr", words_[0].sylls[0].start);
  ASSERT_EQ(run("por_nucl_low_high_star_tone"), 0);
  EXPECT_EQ(take(), (Targets{{words_[0].sylls[0].start, 100, 30}, {words_[0].sylls[0].nuc_start, 100, 160}}));
  for (const char* type : {".", "!"}) {
    lay({o(), cafe()}, type);
    at(1, 1, 2);
    set_ptr("t1_ptr", words_[1].sylls[1].start);
    ASSERT_EQ(run("por_nucl_low_high_star_tone"), 0);
    const bool raised = std::string(type) == "!";
    // The pretonic a of ca-, after the k: the low moves to its start.
    EXPECT_EQ(take(), (Targets{{words_[1].sylls[0].nuc_start, 50, raised ? 50 : 30},
                               {words_[1].sylls[1].nuc_start, 35, raised ? 170 : 130}}))
        << type;
    EXPECT_EQ(ptr("t1_ptr"), words_[1].sylls[0].nuc_start);
  }
}

// The tail's base level from the phrase's tones, type and break.
TEST_F(Tones, TheTailsLevelComesFromThePhrase) {
  const struct {
    const char *type, *phr_tone;
    int16_t bk, nucleus;
    int words;
    int16_t level;
  } cases[] = {{".", "l", 3, 3, 1, -25}, {".", "l", 2, 3, 4, 15}, {".", "l", 2, 3, 2, 5},  {".", "l", 1, 3, 1, 25},
               {"!", "l", 1, 3, 2, 45},  {"?", "h", 3, 3, 1, 70}, {"?", "h", 3, 0, 1, 20}, {"?", "h", 3, 5, 1, 20},
               {",", "h", 1, 3, 1, 85},  {"wh?", "h", 3, 3, 1, 30}};
  for (const auto& c : cases) {
    std::vector<Tones::Word> ws;
    for (int i = 0; i < c.words; ++i) ws.push_back(casa());
    lay(ws, c.type, c.phr_tone, "lb", c.bk);
    set("nuc_tone", c.nucleus);
    set_ptr("nuc_word", words_[0].start);
    ASSERT_EQ(run("set_first_postnuc_value", {short_cell(0, 0)}), 0);
    EXPECT_EQ(cell_value(0), c.level) << c.type << " bk " << c.bk << " words " << c.words;
  }
}

// The phrase tone on the phrase's last syllable and the boundary tone at
// 99 percent of its last phone; nothing on another syllable.
TEST_F(Tones, ThePhraseAndBoundaryTones) {
  const struct {
    const char *type, *phr_tone, *bound;
    int16_t bk, name, level, boundary;
  } cases[] = {{"?", "h", "hb", 3, 1, 180, 200},   {".", "l", "lb", 3, 1, -35, -55},  {"wh?", "h", "lb", 3, 15, 140, 120},
               {"wh?", "h", "lb", 3, 8, 105, 85},  {"wh?", "h", "lb", 1, 3, 70, 60}, {"!", "l", "lb", 1, 1, -10, -20}};
  for (const auto& c : cases) {
    lay({casa(), cafe()}, c.type, c.phr_tone, c.bound, c.bk);
    const uint32_t t = rvm::right(in_, words_[1].start, ptbr::kWord);
    pvv::store<int16_t>(rvm::tok_data(t) + field_offset(ptbr::kWord, "name"), c.name);
    at(1, 0, 4);
    EXPECT_NE(run("por_phrase_tone"), 0);
    EXPECT_TRUE(take().empty());
    at(1, 1, 4);
    ASSERT_EQ(run("por_phrase_tone"), 0) << c.type;
    const Targets got = take();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].level, c.level) << c.type << " " << c.name;
    EXPECT_EQ(got[1], (Target{words_[1].sylls[1].nuc_start, 99, c.boundary})) << c.type;
  }
}

// The phrase tone's time after the nuclear word: 85 percent where the
// phrase ends at the nucleus or after one nasal, 55 after another
// consonant, 10 in an exclamation; on the nuclear word's stressed
// syllable 70.
TEST_F(Tones, ThePhraseTonesTime) {
  const struct {
    const char* coda;
    const char* type;
    int16_t word_pos;
    int32_t time;
  } cases[] = {{"", ".", 4, 85}, {"n", ".", 4, 85}, {"s", ".", 4, 55}, {"s", "!", 4, 10}, {"s", ".", 2, 70}};
  for (const auto& c : cases) {
    Tones::Word pas{{{{"p"}, {"a"}, {}, 1}}, 1};
    if (*c.coda != 0) pas.syllables[0].coda = {c.coda};
    lay({casa(), pas}, c.type, "l", "lb", 3);
    at(1, 0, c.word_pos);
    set("syll_stress_pos", 2);
    ASSERT_EQ(run("por_phrase_tone"), 0);
    EXPECT_EQ(take().at(0).time, c.time) << c.coda << " " << c.type;
  }
}

// A post-nuclear accent in a long phrase without nucleus: the step falls
// to 20 and the accent runs from 80 to 74 over a tail at 70.
TEST_F(Tones, APostnuclearAccentStepsFromTheTail) {
  lay({casa(), casa(), casa(), casa(), casa(), casa()}, ".");
  set("nuc_tone", 0);
  set("postnuc_level", 70);
  at(2, 0, 4);
  anchors(2, 0);
  ASSERT_EQ(run("por_postnucl_high_tone"), 0);
  EXPECT_EQ(take(), (Targets{{words_[2].sylls[0].start, 1, 80}, {words_[2].sylls[0].nuc_end, 0, 74}}));
  EXPECT_EQ(get("postnuc_step"), 20);
}

// The prenuclear peaks: the phrase's first high at stress 3 peaks at 210
// from 110; a later one of stress 1 after it falls to 60; an L*+H leaves
// its third target 40 above its peak before a stressed word, 10 above
// when none of the next four is.
TEST_F(Tones, ThePrenuclearPeaks) {
  lay({casa(3), casa(1), casa(1)}, ".");
  at(0, 0, 0);
  anchors(0, 0);
  ASSERT_EQ(run("por_high_tone"), 0);
  EXPECT_EQ(take(), (Targets{{words_[0].sylls[0].start, 0, 110}, {words_[0].sylls[0].nuc_end, 0, 210}}));
  EXPECT_EQ(get("first_accent_pending"), 0);
  EXPECT_EQ(get("t3_level"), 200);
  at(1, 0, 0);
  anchors(1, 0);
  ASSERT_EQ(run("por_high_tone"), 0);
  EXPECT_EQ(take().back(), (Target{words_[1].sylls[0].nuc_end, 0, 60}));
  for (int16_t next : {1, -1}) {
    lay({casa(2), o(), o(), o(), o(), casa(next)}, ".");
    if (next > 0) lay({casa(2), casa(1)}, ".");
    at(0, 0, 0);
    anchors(0, 0);
    ASSERT_EQ(run("por_low_star_high_tone"), 0);
    const int32_t peak = take().back().level;
    EXPECT_EQ(get("t3_level"), peak + 60 + (next > 0 ? 40 : 10)) << next;  // the peak is lowered by 60 at the phrase's start
  }
}

// A prenuclear accent by its word's accent value, through the shared
// choice of tone: L* falls to 0 at the vowel's end and leaves 50 pending,
// H*+L rises to 100 there, H+L* falls from 120 at the onset's end to 30 in
// the vowel; a word without stress takes none.
TEST_F(Tones, APrenuclearAccentByItsAccentValue) {
  const struct {
    const char* acc;
    int16_t level;
    std::vector<int32_t> times, levels;
  } cases[] = {{"l", 1, {0, 0}, {50, 0}}, {"hsl", 1, {0, 0}, {60, 100}}, {"hls", 1, {100, 90}, {120, 30}},
               {"l", -1, {}, {}}};
  for (const auto& c : cases) {
    lay({casa(c.level), casa()}, ".");
    accent(0, c.acc);
    at(0, 0, 0);
    ASSERT_EQ(run("por_prenucl_f0"), 0);
    const Targets got = take();
    ASSERT_EQ(got.size(), c.times.size()) << c.acc;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].time, c.times[i]) << c.acc << i;
      EXPECT_EQ(got[i].level, c.levels[i]) << c.acc << i;
    }
    if (got.empty()) continue;
    EXPECT_EQ(got[0].at, words_[0].sylls[0].start) << c.acc;
    EXPECT_EQ(ptr("t3_ptr"), words_[0].sylls[1].nuc_start) << c.acc;  // one phone before the word's end
  }
}

// The phrase's start: a phrase without nucleus starts at its tail's level
// (70 + 70 x 25 / 100 = 87); one with a nucleus that opens with an
// unstressed word starts at 130 and falls to 80 at 97 percent, 100 before
// a voiceless phone.
TEST_F(Tones, ThePhraseInitialTargets) {
  lay({casa()}, "?", "h", "hb", 3);
  set("nuc_tone", 0);
  at(0, 0, 0);
  ASSERT_EQ(run("por_phr_initial_F0"), 0);
  EXPECT_EQ(take(), (Targets{{words_[0].sylls[0].start, 0, 20 + 17}}));
  EXPECT_EQ(get("postnuc_level"), 20);
  lay({casa()}, ".", "h", "hb", 3);
  set("nuc_tone", 0);
  at(0, 0, 0);
  ASSERT_EQ(run("por_phr_initial_F0"), 0);
  EXPECT_EQ(take(), (Targets{{words_[0].sylls[0].start, 0, 87}}));
  for (const char* onset : {"v", "f"}) {
    Tones::Word de{{{{"d"}, {"i"}, {}, 0}}, -1};
    Tones::Word vaca{{{{onset}, {"a"}, {}, 1}, {{"k"}, {"a"}, {}, 0}}, 1};
    lay({de, vaca}, ".");
    set("nuc_tone", 3);
    at(0, 0, 0);
    ASSERT_EQ(run("por_phr_initial_F0"), 0);
    const auto& s = words_[0].sylls[0];
    const bool voiceless = std::string(onset) == "f";
    EXPECT_EQ(take(), (Targets{{s.start, 0, 130}, {s.nuc_start, 97, int32_t{voiceless ? 100 : 80}}})) << onset;
  }
}

// Before an accented word: a rise over three unstressed syllables after
// another (70 at the word's start, 110 after its first syllable), not
// when the word opens with a lone vowel.
TEST_F(Tones, TheInsertedTargetsRiseBeforeAnAccent) {
  Tones::Word pelo{{{{"p"}, {"e"}, {}, 0}, {{"l"}, {"u"}, {}, 0}}, -1};
  Tones::Word menino{{{{"m"}, {"e"}, {}, 0}, {{"n"}, {"i"}, {}, 0}, {{"n"}, {"u"}, {}, 0}}, 1};
  Tones::Word amigo{{{{}, {"a"}, {}, 0}, {{"m"}, {"i"}, {}, 0}, {{"g"}, {"u"}, {}, 0}}, 1};
  lay({pelo, menino, casa()}, ".");
  at(1, 0, 0);
  ASSERT_EQ(run("por_add_target"), 0);
  EXPECT_EQ(take(), (Targets{{words_[1].start, 0, 70}, {words_[1].sylls[0].end, 0, 110}}));
  lay({pelo, amigo, casa()}, ".");
  at(1, 0, 0);
  ASSERT_EQ(run("por_add_target"), 0);
  for (const Target& t : take()) EXPECT_NE(t.level, 110);
}

// The hooks run the Portuguese rules while Portuguese is in force; the
// post-nuclear ones hold back before the nucleus and at the phrase's last
// syllable.
TEST_F(Tones, TheHooksRunThePortugueseRules) {
  lay({o(), casa()}, ".");
  at(1, 0, 2);
  set_ptr("t1_ptr", words_[1].sylls[0].start);
  ASSERT_EQ(run("nucl_low_tone"), 0);
  EXPECT_EQ(take().size(), 2u);
  set("current_language", 5);
  ASSERT_EQ(run("nucl_low_tone"), 0);
  EXPECT_TRUE(take().empty());
  set("current_language", 7);
  set("nuc_tone", 2);
  set("nuc_pos", 0);
  EXPECT_NE(run("postnucl_f0"), 0);
  set("nuc_pos", 3);
  at(1, 1, 2);
  EXPECT_NE(run("first_postnucl_accent"), 0);
  at(1, 0, 2);
  set("nuc_pos", 3);
  EXPECT_EQ(run("first_postnucl_accent"), 0);
  EXPECT_EQ(take().size(), 1u);
}

// The range a target's time divides: a vowel's acoustic nucleus with the
// nasal that closes its syllable; the previous syllable's (and the
// syllable number one less) for a first target placed before its
// syllable; the one phone at any other mark.
TEST_F(Tones, ATargetsRangeIsItsVowelsNucleus) {
  Tones::Word canto{{{{"k"}, {"a"}, {"n"}, 1}, {{"t"}, {"u"}, {}, 0}}, 1};
  lay({canto}, ".");
  const auto& s = words_[0].sylls;
  auto range = [&](uint32_t mark, int16_t n) {
    EXPECT_EQ(run("set_f0_range_ptrs", {ptr_cell(0, mark), ptr_cell(1, 0), ptr_cell(2, 0), short_cell(3, n)}), 0);
    return std::vector<uint32_t>{pvv::load<uint32_t>(cells_ + 8, 4), pvv::load<uint32_t>(cells_ + 16, 4),
                                 static_cast<uint32_t>(cell_value(3))};
  };
  at(0, 0, 2);
  EXPECT_EQ(range(s[0].nuc_start, 5), (std::vector<uint32_t>{s[0].nuc_start, s[0].end, 5}));
  at(0, 1, 4);
  set_ptr("prev_acou_nuc_start", s[0].nuc_start);
  set_ptr("prev_acou_nuc_end", s[0].nuc_end);
  set_ptr("t1_ptr", s[0].nuc_start);
  EXPECT_EQ(range(s[0].nuc_start, 5), (std::vector<uint32_t>{s[0].nuc_start, s[0].end, 4}));
  EXPECT_EQ(range(s[1].start, 5), (std::vector<uint32_t>{s[1].start, s[1].nuc_start, 5}));
}

// The inserted targets after a word without stress: none when the
// syllable before it is unstressed; at 50 at its vowel when a stressed
// syllable ends the word before; after a word of stress 0, at the end of
// the accented word's first syllable.
TEST_F(Tones, TheInsertedTargetsAfterAWeakWord) {
  Tones::Word menino{{{{"m"}, {"e"}, {}, 0}, {{"n"}, {"i"}, {}, 0}, {{"n"}, {"u"}, {}, 1}}, 1};
  Tones::Word da{{{{"d"}, {"a"}, {}, 0}}, -1};
  lay({casa(), da, menino}, ".");
  at(2, 0, 0);
  ASSERT_EQ(run("por_add_target"), 0);
  EXPECT_TRUE(take().empty());
  lay({cafe(), da, menino}, ".");
  at(2, 0, 0);
  ASSERT_EQ(run("por_add_target"), 0);
  EXPECT_EQ(take(), (Targets{{words_[1].sylls[0].nuc_start, 0, 50}}));
  Tones::Word tem{{{{"t"}, {"e~"}, {}, 0}}, 0};
  lay({tem, menino}, ".");
  at(1, 0, 0);
  ASSERT_EQ(run("por_add_target"), 0);
  EXPECT_EQ(take(), (Targets{{words_[1].sylls[0].end, 0, 50}}));
}

// The phrase-edge tests: a word of accent L*+H opens a minor phrase; the
// word before a position is tested only inside its phrase; a stressed
// word before one without stress.
TEST_F(Tones, ThePhraseEdges) {
  lay({casa(), o(), casa()}, ".");
  accent(0, "lsh");
  auto cell = [&](int i, uint32_t mark) { return ptr_cell(i, mark); };
  EXPECT_EQ(run("is_minor_phrase_edge", {cell(0, words_[0].start)}), 0);
  EXPECT_NE(run("is_minor_phrase_edge", {cell(0, words_[1].start)}), 0);
  EXPECT_EQ(run("following_minor_phrase_edge", {cell(0, words_[0].end)}), 0);
  EXPECT_NE(run("following_minor_phrase_edge", {cell(0, words_[0].start)}), 0);
  EXPECT_EQ(run("is_phon_phrase_edge", {cell(0, words_[0].start)}), 0);
  EXPECT_NE(run("is_phon_phrase_edge", {cell(0, words_[1].start)}), 0);
}

}  // namespace
}  // namespace speech_test

namespace speech_test {
namespace {

// The word set-up of the program itself, on words the word stage has
// given syllables and stress.
class WordVars : public program_test::WordChart {
 protected:
  WordVars() : WordChart(program_test::Of<0x70000>::kDialect) {}
  void at_word(int w) {
    set_ptr("word_start_ptr", start(w));
    set_ptr("word_end_ptr", end(w));
  }
};

// init_word_vars: the word's syllables counted into word_nsylls (the word
// stage's root count stays as it was), its stress copied, its stressed
// syllable found; a word without stress leaves the stressed syllable of
// the word before.
TEST_F(WordVars, TheWordsSyllablesStressAndAccentedSyllable) {
  lay_words({{"casa", "k a z a"}, {"de", "d i"}, {"amor", "a m o r"}});
  for (int w = 0; w < 3; ++w) {
    EXPECT_EQ(run_quietly("create_syllables", ptr_cell(0, start(w)), ptr_cell(1, end(w))), 0);
    EXPECT_EQ(run_quietly("assign_stress", ptr_cell(0, start(w)), ptr_cell(1, end(w))), 0);
  }
  set_level(0, 1);
  set_level(1, -1);
  set_level(2, 2);
  set_global("word_syll_count", 7);
  at_word(0);
  ASSERT_EQ(run("init_word_vars"), 0);
  EXPECT_EQ(global("word_nsylls"), 2);
  EXPECT_EQ(global("word_syll_count"), 7);
  EXPECT_EQ(global("word_stress_copy"), 1);
  EXPECT_EQ(ptr("stressed_syll"), start(0));
  at_word(1);
  ASSERT_EQ(run("init_word_vars"), 0);
  EXPECT_EQ(global("word_nsylls"), 1);
  EXPECT_EQ(global("word_stress_level"), -1);
  EXPECT_EQ(ptr("stressed_syll"), start(0));
  at_word(2);
  ASSERT_EQ(run("init_word_vars"), 0);
  EXPECT_EQ(global("word_stress_level"), 2);
  EXPECT_NE(ptr("stressed_syll"), start(2));  // amor: its second syllable
  EXPECT_EQ(global("syll_stress_pos"), 0);
}

}  // namespace
}  // namespace speech_test
