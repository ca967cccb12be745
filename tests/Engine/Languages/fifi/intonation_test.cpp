// The Finnish tone rules on phrases laid by hand (the shared tone fixture
// over a test program of the Finnish streams, globals and intonation
// data, with insert_f0 recorded): the accent's target points and spans,
// the nuclear, prenuclear and postnuclear tones, the phrase's edges and
// the hooks, and the value tables' rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Engine/Languages/common/intonation/intonation_rules.h"
#include "Engine/Languages/common/phrasing/phrasing_rules.h"
#include "Engine/Languages/common/speech/speech_rules.h"
#include "Engine/Languages/eses61/intonation/intonation.h"
#include "Engine/Languages/fifi/fifi_program.h"
#include "Engine/Languages/fifi/intonation/intonation.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/kernels/rvm_kernel_entries.h"
#include "tests/Engine/Languages/common/data_tables.h"
#include "tests/Engine/Languages/common/tone_fixture.h"
#include "tests/Engine/Languages/enus61/speech/stage_program.h"
#include "tests/Engine/Languages/fifi/duration_lines.h"

namespace fifi_intonation_test {
namespace {

using tone_fixture::Target;
using Targets = std::vector<Target>;

// The nucleus stage's pseudo-diphthong test, as a test asks.
bool& pseudo_diphthong() {
  static bool v = false;
  return v;
}
int32_t pseudo_diphthong_test(void* in, uint32_t) {
  return in != nullptr && pseudo_diphthong() ? pvv::kRuleSucceeded : pvv::kRuleFailed;
}

#define FIN(X, name) X(shared, name, ::fifi::intonation::name##_rule)
#define FIFI_TONE_RULES(X)                                                                                      \
  FIN(X, prenucl_f0) FIN(X, high_tone) FIN(X, low_tone) FIN(X, low_high_star_tone) FIN(X, high_star_low_tone)  \
  FIN(X, low_star_high_tone) FIN(X, high_low_star_tone) FIN(X, postnucl_f0) FIN(X, first_postnucl_accent)     \
  FIN(X, phr_initial_F0) FIN(X, position_t_ptrs) FIN(X, nucl_high_tone) FIN(X, nucl_low_tone)                 \
  FIN(X, nucl_low_high_star_tone) FIN(X, nucl_high_low_star_tone) FIN(X, nucl_low_star_high_tone)             \
  FIN(X, nucl_high_star_low_tone) FIN(X, phrase_tone) FIN(X, fin_position_t_ptrs) FIN(X, set_f0_range_ptrs)    \
  FIN(X, fin_nucl_high_tone) FIN(X, fin_nucl_low_tone) FIN(X, fin_nucl_low_high_star_tone)                    \
  FIN(X, fin_nucl_high_star_low_tone) FIN(X, fin_nucl_high_low_star_tone) FIN(X, fin_nucl_low_star_high_tone) \
  FIN(X, set_nuclhigh_levels) FIN(X, set_nuclhigh_pos) FIN(X, warp_nuclear_accent_position)                   \
  FIN(X, adjust_f0_for_sentence_type) FIN(X, fin_prenucl_f0) FIN(X, is_accentable_syllable)                   \
  FIN(X, fin_high_tone) FIN(X, fin_low_tone) FIN(X, fin_high_star_low_tone) FIN(X, fin_low_high_star_tone)    \
  FIN(X, fin_high_low_star_tone) FIN(X, fin_low_star_high_tone) FIN(X, warp_prenuclear_accent_position)       \
  FIN(X, fin_2stress_acc) FIN(X, fin_phr_initial_F0) FIN(X, fin_postnucl_f0) FIN(X, fin_postnucl_high_tone)   \
  FIN(X, fin_first_postnucl_accent) FIN(X, set_first_postnuc_value) FIN(X, fin_phrase_tone)                   \
  FIN(X, fin_boundary_tone)                                                                                     \
  X(shared, init_phr_feature_vars, ::lang_common::speech::init_phr_feature_vars_rule)                          \
  X(shared, realize_prenucl_tone, ::lang_common::intonation::realize_prenucl_tone_rule)                        \
  X(shared, num_words_in_range, ::lang_common::phrasing::num_words_in_range_rule)                              \
  X(kernel, in_syllable, &::rvm::native::in_syllable) X(kernel, insert_f0, &tone_fixture::record)              \
  X(kernel, is_left_pseudo_diphthong, &pseudo_diphthong_test) FIN(X, is_target_syll)                          \
  X(shared, insert_target_t3, ::eses61::intonation::portuguese_form::insert_target_t3_rule)
RVM_PROGRAM(FiTones, FIFI_TONE_RULES);

int link_new(void* instance) { return tst::module_link_new(instance, static_cast<uint8_t>(fifi::kStreamCount)); }

const enus61_test::ProgramShape& shape() {
  static const enus61_test::ProgramShape s{fifi_data_files,     fifi::kManifestStreams, fifi::kStreamCount,
                                           fifi::kInstanceSize, fifi::globals(),        fifi::global_count(),
                                           fifi::kStreamTable,  link_new};
  return s;
}
enus61_test::StageProgram& program() {
  static enus61_test::StageProgram p;
  static std::once_flag once;
  std::call_once(once, [] {
    enus61_test::read_stage_program(p, {"intonation/intonation.data"}, 0x90006, "Parlandor Test F", FiTones_program,
                                    shape());
  });
  return p;
}
int set_dict_new(void* instance) { return rvm::install_tables(instance, program().store); }
rvm_lang tones_lang{};

struct FinnishTones {
  static constexpr int phone = fifi::kPhone, syllable = fifi::kSyllable, word = fifi::kWord,
                       phrase = fifi::kIntonPhr;
  static bool bind() {
    static std::once_flag once;
    std::call_once(once, [] { enus61_test::bind_stage_program(program(), tones_lang, "fito", set_dict_new, shape()); });
    EXPECT_TRUE(program().error.empty()) << program().error;
    return tones_lang.id != 0;
  }
  static rvm_lang& lang() { return tones_lang; }
  static const rvm::Manifest& manifest() { return program().manifest; }
  static int rule(const char* name) {
    for (int i = 0; FiTones_decl::names[i] != nullptr; ++i)
      if (std::string_view(FiTones_decl::names[i]) == name) return i;
    return -1;
  }
  static rvm_stream_decl* stream_table() { return fifi::kStreamTable; }
  static const char* stream_name(int s) { return fifi::kManifestStreams[s].name; }
  // What the start stores, and a phrase's intonation state at its start.
  static std::vector<tone_fixture::Constant> constants() {
    return {{"tone_none", 0},        {"tone_h", 2},          {"tone_l", 3},
            {"tone_lsh", 4},         {"tone_lhs", 5},        {"tone_hsl", 6},
            {"tone_hls", 7},         {"stype_comma", 1},     {"stype_statement", 13},
            {"stype_question", 14},  {"stype_exclamation", 16}, {"stype_continuation", 25},
            {"pos_prenuclear", 0},   {"pos_nuclear", 2},     {"pos_first_postnuclear", 3},
            {"pos_postnuclear", 4},  {"pos_phrase_final", 1}, {"pos_phrase_penult", 2},
            {"flag_true", 1},        {"flag_false", 0},      {"lang_finnish", 9},
            {"current_language", 9}, {"prenuc_accent_countdown", 1}, {"prenuc_high_flag", 0},
            {"postnuc_high_scale", 25}, {"first_postnuc_level", -1}, {"prev_phrase_stype", 0}};
  }
  static std::vector<const char*> nucleus_start_names() { return {"acnuc_start"}; }
  static std::vector<const char*> nucleus_end_names() { return {"acnuc_end"}; }
};

class Tones : public tone_fixture::ToneChart<FinnishTones> {
 protected:
  void SetUp() override {
    tone_fixture::ToneChart<FinnishTones>::SetUp();
    pseudo_diphthong() = false;
  }
  // A word's accent value.
  void accent(int w, const char* value_name) {
    const uint32_t t = rvm::right(in_, words_[w].start, fifi::kWord);
    rvm::tok_data(t)[field_offset(fifi::kWord, "acc_valu")] =
        static_cast<unsigned char>(value("word", "acc_valu", value_name));
  }
  // The first vowel of syllable s of word w made long.
  void lengthen(int w, int s) {
    const uint32_t t = rvm::right(in_, words_[w].sylls[s].nuc_start, fifi::kPhone);
    rvm::tok_data(t)[field_offset(fifi::kPhone, "length")] = static_cast<unsigned char>(value("phone", "length", "long"));
  }
  // The speech stage's variables at syllable s of word w, and where the
  // word and the syllable stand towards the nucleus.
  void syll(int w, int s, int16_t word_pos, int16_t syll_pos) {
    at(w, s, word_pos);
    const auto& ws = words_[w];
    set("word_nsylls", static_cast<int16_t>(ws.sylls.size()));
    set("syll_index", static_cast<int16_t>(s + 1));
    set("syll_nucl_pos", syll_pos);
    const uint32_t t = rvm::right(in_, ws.sylls[s].start, fifi::kSyllable);
    set("syll_stress", pvv::load<int16_t>(rvm::tok_data(t)));
  }
  // The word marks of the phrase's first word as the sentence's start (a
  // phrase laid later in the sentence has another start).
  void later_in_sentence() { set_ptr("sent_start_ptr", 0); }

  // The laid phrase spoken as the intonation driver walks it: the
  // phrase's state at its start, each word's and syllable's place towards
  // the nucleus (word nw, its first primary stress; none when nw < 0),
  // and per syllable the phrase-initial target, the accent its place
  // asks, the first target after the nucleus, the pending third target
  // and, on the last word, the phrase tone. Returns the targets placed.
  Targets speak(int nw, const char* acc = "h") {
    const int16_t codes[] = {2, 3, 4, 5, 6, 7};
    const char* names[] = {"h", "l", "lsh", "lhs", "hsl", "hls"};
    const char* hooks[] = {"nucl_high_tone",          "nucl_low_tone",           "nucl_low_star_high_tone",
                           "nucl_low_high_star_tone", "nucl_high_star_low_tone", "nucl_high_low_star_tone"};
    int tone = -1;
    for (int i = 0; i < 6; ++i)
      if (std::string_view(acc) == names[i]) tone = i;
    for (const auto& [name, v] : {std::pair<const char*, int16_t>{"prenuc_accent_countdown", 1},
                                  {"prenuc_high_flag", 0},
                                  {"first_postnuc_level", -1},
                                  {"postnuc_high_scale", 25}})
      set(name, v);
    set_ptr("target_t3", 0);
    if (nw >= 0) {
      accent(nw, acc);
      set("nucl_tone", codes[tone]);
      set_ptr("nucl_word", words_[nw].start);
    } else {
      set("nucl_tone", 0);
      set_ptr("nucl_word", words_[0].start);
    }
    int16_t syll_pos = nw >= 0 ? 0 : 4;
    int16_t in_phrase = 0;
    uint32_t prev_start = 0, prev_end = 0;
    for (int w = 0; w < static_cast<int>(words_.size()); ++w) {
      const int16_t word_pos = nw < 0 ? 4 : w < nw ? 0 : w == nw ? 2 : 4;
      int stressed = 0;
      while (stressed + 1 < static_cast<int>(words_[w].sylls.size()) &&
             pvv::load<int16_t>(rvm::tok_data(rvm::right(in_, words_[w].sylls[stressed].start, fifi::kSyllable))) != 1)
        ++stressed;
      for (int s = 0; s < static_cast<int>(words_[w].sylls.size()); ++s) {
        if (syll_pos == 2)
          syll_pos = 3;
        else if (syll_pos == 3)
          syll_pos = 4;
        else if (word_pos == 2 && s == stressed)
          syll_pos = 2;
        syll(w, s, word_pos, syll_pos);
        set("syll_num_in_phrase", ++in_phrase);
        set_ptr("prev_acnuc_start", prev_start);
        set_ptr("prev_acnuc_end", prev_end);
        if (in_phrase == 1) run("phr_initial_F0");
        if (run("is_target_syll") == 0) {
          if (syll_pos == 2) {
            run("position_t_ptrs");
            run(hooks[tone]);
            set_ptr("nuc_syll_end_ptr", words_[w].sylls[s].end);
          } else if (syll_pos == 3 || nw < 0 || syll_pos != 0) {
            run("postnucl_f0");
          } else {
            run("prenucl_f0");
          }
        }
        run("first_postnucl_accent");
        run("insert_target_t3");
        if (w + 1 == static_cast<int>(words_.size())) run("phrase_tone");
        prev_start = words_[w].sylls[s].nuc_start;
        prev_end = words_[w].sylls[s].nuc_end;
      }
    }
    return take();
  }
};

// Finnish words, their syllables and stress (1 primary, 2 secondary).
Tones::Word tuli(int16_t level = 1) { return {{{{"t"}, {"u"}, {}, 1}, {{"l"}, {"i"}, {}, 0}}, level}; }
Tones::Word se(int16_t level = 1) { return {{{{"s"}, {"e"}, {}, 1}}, level}; }
Tones::Word ja() { return {{{{"j"}, {"a"}, {}, 1}}, -1}; }
// A nucleus between a voiced and a voiceless consonant, which the
// nuclear warp leaves as it is.
Tones::Word met(int16_t level = 2) { return {{{{"m"}, {"e"}, {"t"}, 1}}, level}; }
Tones::Word mettele(int16_t level = 2) {
  return {{{{"m"}, {"e"}, {"t"}, 1}, {{"t"}, {"e"}, {}, 0}, {{"l"}, {"e"}, {}, 0}}, level};
}
Tones::Word meni(int16_t level = 1) { return {{{{"m"}, {"e"}, {}, 1}, {{"n"}, {"i"}, {}, 0}}, level}; }

// Tuuli tuli mutta meni.
std::vector<Tones::Word> statement() {
  return {{{{{"t"}, {"u"}, {}, 1}, {{"l"}, {"i"}, {}, 0}}, 1}, tuli(), {{{{"m"}, {"u"}, {"t"}, 1}, {{"t"}, {"a"}, {}, 0}}, 1},
          meni(2)};
}
// Tuliko se?
std::vector<Tones::Word> question() {
  return {{{{{"t"}, {"u"}, {}, 1}, {{"l"}, {"i"}, {}, 0}, {{"k"}, {"o"}, {}, 0}}, 2}, se(-1)};
}

// The value tables as the rules' cases name them.
TEST(IntonationData, EachTableHasTheRowsItsRuleNames) {
  program_test::expect_table_rows(fifi_data_files, fifi::kManifestStreams, fifi::kStreamCount,
                                  "intonation/intonation.data",
                                  {{"nuclear_warp", 8},
                                   {"nuclear_warp_long", 1},
                                   {"prenuclear_peak_time", 6},
                                   {"high_tone_third_target", 6}});
}

// The phrase's first target: 100 in a question that opens its sentence,
// 70 otherwise (a question later in the sentence too), and both accent
// levels take it; a phrase without nucleus rides on the tail's level
// (15 + 17.5 = 32, -25 + 17.5 = -7).
TEST_F(Tones, ThePhraseStartsAt70Or100InAnOpeningQuestion) {
  const struct {
    const char* type;
    bool opens;
    int16_t level;
  } cases[] = {{".", true, 70}, {"?", true, 100}, {"?", false, 70}, {",", true, 70}};
  for (const auto& c : cases) {
    lay({tuli(2)}, c.type);
    if (!c.opens) later_in_sentence();
    set("nucl_tone", 2);
    syll(0, 0, 2, 2);
    ASSERT_EQ(run("phr_initial_F0"), 0);
    EXPECT_EQ(take(), (Targets{{words_[0].sylls[0].start, 0, c.level}})) << c.type << c.opens;
    EXPECT_EQ(get("last_accent_start_level"), c.level);
    EXPECT_EQ(get("last_accent_peak_level"), c.level);
  }
  for (const auto& [bk, level] : {std::pair<int16_t, int16_t>{1, 32}, {3, -7}}) {
    lay({ja(), se(0)}, ".", "l", "lb", bk);
    set("nucl_tone", 0);
    syll(0, 0, 4, 4);
    ASSERT_EQ(run("phr_initial_F0"), 0);
    EXPECT_EQ(take(), (Targets{{words_[0].sylls[0].start, 0, level}})) << bk;
  }
}

// The hooks: nothing in another language; postnucl_f0 holds back before
// the nucleus of a phrase that has one; first_postnucl_accent runs only
// right after the nuclear syllable, not at the phrase's end.
TEST_F(Tones, TheHooksRunFinnishOnlyAndHoldBackOutsideTheirSyllables) {
  lay({tuli(2), meni(2)}, ".");
  syll(0, 0, 2, 2);
  set("current_language", 7);
  EXPECT_EQ(run("phr_initial_F0"), 0);
  EXPECT_TRUE(take().empty());
  set("current_language", 9);
  set("nucl_tone", 2);
  syll(0, 0, 0, 0);
  EXPECT_NE(run("postnucl_f0"), 0);
  syll(0, 1, 2, 4);
  EXPECT_NE(run("first_postnucl_accent"), 0);  // not the one right after
  set("syll_nucl_pos", 3);
  EXPECT_EQ(run("first_postnucl_accent"), 0);
  EXPECT_EQ(take().size(), 1u);
  syll(1, 1, 4, 3);
  EXPECT_NE(run("first_postnucl_accent"), 0);  // the phrase's last syllable
}

// The target points: before the nucleus t1 at the vowel of the syllable
// before inside the phrase (the phrase's first syllable keeps its start),
// t2 at the vowel, t3 at the next vowel; a short root word before a
// strongly stressed word keeps the pending t3, the same word with a
// suffix does not; the nuclear word has no t3; a later word's ends the
// syllable or, at the phrase's end, the word.
TEST_F(Tones, TheTargetPointsFollowTheSyllablesAndTheWordsMorphs) {
  lay({tuli(), meni(2)}, ".");
  syll(0, 0, 0, 0);
  ASSERT_EQ(run("fin_position_t_ptrs"), 0);
  EXPECT_EQ(ptr("target_t1"), words_[0].sylls[0].start);
  EXPECT_EQ(ptr("target_t2"), words_[0].sylls[0].nuc_start);
  EXPECT_EQ(ptr("target_t3"), words_[0].sylls[1].nuc_start);
  syll(1, 0, 2, 2);
  ASSERT_EQ(run("fin_position_t_ptrs"), 0);
  EXPECT_EQ(ptr("target_t1"), words_[0].sylls[1].nuc_start);
  EXPECT_EQ(ptr("target_t3"), 0u);
  syll(1, 1, 4, 4);
  ASSERT_EQ(run("fin_position_t_ptrs"), 0);
  EXPECT_EQ(ptr("target_t3"), words_[1].end);
  for (bool suffix : {false, true}) {
    lay({se(), meni(2)}, ".");
    const uint32_t mid = words_[0].sylls[0].nuc_start;
    if (suffix) {
      laid_chart::span(in_, fifi::kMorph, words_[0].start, mid, static_cast<int16_t>(value("morph", "name", "root")));
      laid_chart::span(in_, fifi::kMorph, mid, words_[0].end, static_cast<int16_t>(value("morph", "name", "suf")));
    } else {
      laid_chart::span(in_, fifi::kMorph, words_[0].start, words_[0].end,
                       static_cast<int16_t>(value("morph", "name", "root")));
    }
    syll(0, 0, 0, 0);
    set_ptr("target_t3", words_[0].start);
    ASSERT_EQ(run("fin_position_t_ptrs"), 0);
    EXPECT_EQ(ptr("target_t3"), suffix ? words_[1].sylls[0].nuc_start : words_[0].start) << suffix;
  }
}

// A target's span: the acoustic nucleus when a vowel follows the mark,
// the one phone otherwise; a t1 lying in the syllable before takes that
// syllable's nucleus and its number.
TEST_F(Tones, ATargetsSpanIsTheNucleusOrTheOnePhone) {
  lay({tuli(), meni(2)}, ".");
  syll(0, 1, 0, 0);
  set_ptr("prev_acnuc_start", words_[0].sylls[0].nuc_start);
  set_ptr("prev_acnuc_end", words_[0].sylls[0].nuc_end);
  const auto& l = words_[0].sylls[1];
  auto span = [&](uint32_t mark) {
    const uint32_t m = ptr_cell(0, mark), s = ptr_cell(1, 0), e = ptr_cell(2, 0), n = short_cell(3, 5);
    EXPECT_EQ(run("set_f0_range_ptrs", {m, s, e, n}), 0);
    const auto read = [&](int i) { return rvm::var_pointer(cells_ + 8 * i); };
    return std::tuple{read(1), read(2), cell_value(3)};
  };
  EXPECT_EQ(span(l.nuc_start), std::tuple(l.nuc_start, l.nuc_end, int16_t{5}));
  EXPECT_EQ(span(l.start), std::tuple(l.start, l.nuc_start, int16_t{5}));  // the l
  set_ptr("target_t1", words_[0].sylls[0].nuc_start);
  EXPECT_EQ(span(words_[0].sylls[0].nuc_start),
            std::tuple(words_[0].sylls[0].nuc_start, words_[0].sylls[0].nuc_end, int16_t{4}));
}

// The nuclear warp: a long vowel 111 to 122 and 88; a short vowel after a
// voiced consonant and before a voiceless one unchanged; with no phone
// before it the last row (x 1.05, x 0.95).
TEST_F(Tones, TheNuclearWarpByTheNucleusAndItsNeighbours) {
  const struct {
    Tones::Word word;
    bool long_vowel;
    int16_t l2, l3;
  } cases[] = {{{{{{"m"}, {"a"}, {}, 1}}, 2}, true, 122, 88},
               {{{{{"m"}, {"e"}, {"t"}, 1}}, 2}, false, 111, 111},
               {{{{{}, {"e"}, {"t"}, 1}}, 2}, false, 116, 105},
               {{{{{"t"}, {"e"}, {"t"}, 1}}, 2}, false, 122, 111}};
  for (const auto& c : cases) {
    lay({c.word}, ".");
    if (c.long_vowel) lengthen(0, 0);
    syll(0, 0, 2, 2);
    ASSERT_EQ(run("warp_nuclear_accent_position", {short_cell(0, 111), short_cell(1, 111)}), 0);
    EXPECT_EQ(cell_value(0), c.l2) << c.l2;
    EXPECT_EQ(cell_value(1), c.l3) << c.l3;
  }
}

// The nuclear H's levels (a nucleus between a voiced and a voiceless
// consonant, which the warp leaves, in a statement): no accent before it,
// 90 and 111 inside the phrase, 80 and 101 at its end; after one accent
// the last peak and 0.75 of the last start; at a statement's end after
// one, a sixth and a third of the start, after more a quarter and a half;
// an emphatic word's peak 100 higher (70 at the phrase's end); both peak
// levels 10 lower at a break of 3 or more.
TEST_F(Tones, TheNuclearHighsLevelsFollowTheAccentsBeforeIt) {
  const struct {
    int16_t countdown, level;
    bool final_word;
    int16_t bk, l1, l2, l3;
  } cases[] = {{1, 2, false, 1, 90, 111, 111}, {1, 2, true, 1, 80, 101, 101}, {0, 2, false, 1, 60, 76, 76},
               {0, 2, true, 1, 16, 34, 34},    {-1, 2, true, 1, 25, 51, 51},  {1, 3, false, 1, 90, 111, 211},
               {1, 3, true, 1, 80, 101, 171},  {1, 2, false, 3, 90, 101, 101}};
  for (const auto& c : cases) {
    lay(c.final_word ? std::vector<Tones::Word>{ja(), met(c.level)} : std::vector<Tones::Word>{met(c.level), ja()},
        ".", "l", "lb",
        c.bk);
    syll(c.final_word ? 1 : 0, 0, 2, 2);
    set("prenuc_accent_countdown", c.countdown);
    set("last_accent_start_level", 100);
    set("last_accent_peak_level", 60);
    ASSERT_EQ(run("set_nuclhigh_levels", {short_cell(0, 0), short_cell(1, 0), short_cell(2, 0)}), 0);
    EXPECT_EQ((std::vector<int16_t>{cell_value(0), cell_value(1), cell_value(2)}),
              (std::vector<int16_t>{c.l1, c.l2, c.l3}))
        << c.countdown << c.final_word << c.level;
  }
}

// The nuclear tones' targets: H on a one-word phrase, its first target
// at the syllable's start (3) and its peak at 40 x 1.2; L+H* on a word of
// three syllables, 110 + 6 high, at 97 x 1.2 x 0.8 before the long t, 125
// higher on an emphatic word; L low at 30 on the phrase's last vowel, 99
// on an earlier one, 90 before a consonant and more (30 when the
// consonant ends the phrase).
TEST_F(Tones, TheNuclearTonesTargets) {
  lay({met()}, ".", "l", "lb", 1);
  syll(0, 0, 2, 2);
  set("nucl_tone", 2);
  ASSERT_EQ(run("position_t_ptrs"), 0);
  ASSERT_EQ(run("nucl_high_tone"), 0);
  const auto& m = words_[0].sylls[0];
  EXPECT_EQ(take(), (Targets{{m.start, 3, 80}, {m.nuc_start, 48, 101}}));
  EXPECT_EQ(get("last_accent_start_level"), 101);
  EXPECT_EQ(get("last_accent_peak_level"), 101);
  for (int16_t level : {2, 3}) {
    lay({mettele(level), ja()}, ".", "l", "lb", 1);
    syll(0, 0, 2, 2);
    ASSERT_EQ(run("position_t_ptrs"), 0);
    ASSERT_EQ(run("nucl_low_high_star_tone"), 0);
    const auto& s = words_[0].sylls[0];
    EXPECT_EQ(take(), (Targets{{s.start, 3, 70}, {s.nuc_start, level == 3 ? 97 : 92, level == 3 ? 241 : 116}}))
        << level;
  }
  const struct {
    std::vector<Tones::Word> words;
    int16_t time;
  } lows[] = {{{se(2)}, 30}, {{met()}, 30}, {{met(), ja()}, 90}};
  for (const auto& c : lows) {
    lay(c.words, ".");
    syll(0, 0, 2, 2);
    ASSERT_EQ(run("nucl_low_tone"), 0);
    EXPECT_EQ(take(), (Targets{{words_[0].sylls[0].start, 10, 40}, {words_[0].sylls[0].nuc_start, c.time, 25}}));
  }
  lay({se(2), ja()}, ".");
  syll(0, 0, 2, 2);
  ASSERT_EQ(run("nucl_high_low_star_tone"), 0);
  EXPECT_EQ(take().back().time, 90);  // the j and the a after the e
  lay({meni(2)}, ".");
  syll(0, 1, 2, 2);
  ASSERT_EQ(run("nucl_low_star_high_tone"), 0);
  EXPECT_EQ(take().back().time, 30);
  syll(0, 0, 2, 2);
  ASSERT_EQ(run("nucl_low_tone"), 0);
  EXPECT_EQ(take().back().time, 90);
}

// The sentence type's addition: an exclamation 20, a question 10; a
// one-word comma phrase's nucleus 25 (no accent before it), -5 after a
// comma phrase; half on an unstressed syllable of a word without stress.
TEST_F(Tones, TheSentenceTypeRaisesTheAccent) {
  const struct {
    const char* type;
    int16_t prev, word_pos, syll_stress, level, added;
  } cases[] = {{"!", 0, 0, 1, 1, 20}, {"?", 0, 0, 1, 1, 10}, {".", 0, 2, 1, 2, 0},
               {",", 0, 2, 1, 2, 25}, {",", 1, 2, 1, 2, -5}, {"?", 0, 0, 0, 0, 5}};
  for (const auto& c : cases) {
    lay({tuli(c.level)}, c.type, "l", "lb", 1);
    syll(0, 0, c.word_pos, c.word_pos);
    set("prev_phrase_stype", c.prev);
    set("syll_stress", c.syll_stress);
    ASSERT_EQ(run("adjust_f0_for_sentence_type", {short_cell(0, 100)}), 0);
    EXPECT_EQ(cell_value(0) - 100, c.added) << c.type << c.prev << c.syll_stress;
  }
}

// Which syllables take an accent: a full one (2) on a stressed word's
// primary stress, the light one (1) on its secondary stress and on the
// primary stress of a longer word without stress; a word of negative
// stress only when marked L+H*: 2 inside the phrase, 1 at its start for
// two syllables; a one-syllable word of stress 0 never.
TEST_F(Tones, AccentableSyllables) {
  const struct {
    int16_t level;
    int nsylls;
    int16_t stress;
    bool lhs, first;
    int16_t result;
  } cases[] = {{1, 2, 1, false, false, 2}, {1, 2, 2, false, false, 1}, {1, 2, 0, false, false, 0},
               {0, 2, 1, false, false, 1}, {0, 1, 1, false, false, 0}, {-1, 2, 1, true, false, 2},
               {-1, 2, 1, true, true, 1},  {-1, 3, 0, true, true, 2},  {-1, 2, 1, false, false, 0}};
  for (const auto& c : cases) {
    Tones::Word w = c.nsylls == 1 ? se(c.level) : c.nsylls == 2 ? tuli(c.level) : mettele(c.level);
    w.syllables[0].stress = c.stress;
    lay(c.first ? std::vector<Tones::Word>{w, meni(2)} : std::vector<Tones::Word>{meni(), w}, ".");
    const int at = c.first ? 0 : 1;
    if (c.lhs) accent(at, "lhs");
    syll(at, 0, 0, 0);
    ASSERT_EQ(run("is_accentable_syllable", {short_cell(0, -9)}), 0);
    EXPECT_EQ(cell_value(0), c.result) << c.level << c.nsylls << c.stress << c.lhs << c.first;
  }
  // No accent: the prenuclear rule fails and the countdown stays.
  lay({meni(), se(0), meni(2)}, ".");
  syll(1, 0, 0, 0);
  EXPECT_NE(run("fin_prenucl_f0"), 0);
  EXPECT_EQ(get("prenuc_accent_countdown"), 1);
}

// The prenuclear peak's time: a long a 70 in a phrase-initial word, 60
// without onset, 40 otherwise (49, 42, 28 on a secondary stress); a
// short vowel before a sonorant 95, 90, 80; before a voiceless stop 95
// everywhere (66 scaled).
TEST_F(Tones, ThePrenuclearPeakTimeByTheNucleus) {
  const Tones::Word maa{{{{"m"}, {"a"}, {}, 1}}, 1}, aa{{{{}, {"a"}, {}, 1}}, 1};
  const Tones::Word ul{{{{}, {"u"}, {"l"}, 1}}, 1}, tul{{{{"t"}, {"u"}, {"l"}, 1}}, 1};
  const Tones::Word ut{{{{}, {"u"}, {"t"}, 1}}, 1};
  const struct {
    Tones::Word word;
    bool long_vowel, initial;
    int16_t stress, time;
  } cases[] = {{maa, true, true, 1, 70}, {aa, true, false, 1, 60}, {maa, true, false, 1, 40},
               {maa, true, true, 2, 49}, {aa, true, false, 2, 42}, {maa, true, false, 2, 28},
               {tul, false, true, 1, 95}, {ul, false, false, 1, 90}, {tul, false, false, 1, 80},
               {ut, false, false, 1, 95}, {ut, false, false, 2, 66}};
  for (const auto& c : cases) {
    lay(c.initial ? std::vector<Tones::Word>{c.word, meni(2)} : std::vector<Tones::Word>{meni(), c.word, meni(2)},
        ".");
    const int w = c.initial ? 0 : 1;
    if (c.long_vowel) lengthen(w, 0);
    syll(w, 0, 0, 0);
    set("syll_stress", c.stress);
    ASSERT_EQ(run("warp_prenuclear_accent_position", {short_cell(0, 0)}), 0);
    EXPECT_EQ(cell_value(0), c.time) << c.long_vowel << c.initial << c.stress;
  }
}

// The prenuclear high: the first of a sentence-initial phrase on a word
// of two syllables, 130 + 4, twice at its vowel after the voiceless t, its
// third target's level (P + 3 x 50) / 4 before the stressed syllable two
// on, while the last peak keeps 50; the third of a phrase after levels 100
// and 60: min(110, 100) + 4, its first target at 58 and its third level
// 57; the countdown falls by one per accent.
TEST_F(Tones, ThePrenuclearHighByTheAccentsBefore) {
  lay({tuli(), meni(2)}, ".", "l", "lb", 1);
  set("nucl_tone", 2);
  syll(0, 0, 0, 0);
  ASSERT_EQ(run("prenucl_f0"), 0);
  const auto& t = words_[0].sylls[0];
  EXPECT_EQ(take(), (Targets{{t.nuc_start, 31, 134}, {t.nuc_start, 95, 134}}));
  EXPECT_EQ(get("t3_level"), 71);
  EXPECT_EQ(get("t3_time"), 97);
  EXPECT_EQ(get("last_accent_peak_level"), 50);
  EXPECT_EQ(get("last_accent_start_level"), 134);
  EXPECT_EQ(get("prenuc_accent_countdown"), 0);

  lay({meni(), tuli(), se(2)}, ".", "l", "lb", 1);
  set("nucl_tone", 2);
  syll(1, 0, 0, 0);
  set("prenuc_accent_countdown", -1);
  set("last_accent_start_level", 100);
  set("last_accent_peak_level", 60);
  ASSERT_EQ(run("prenucl_f0"), 0);
  const auto& u = words_[1].sylls[0];
  EXPECT_EQ(take(), (Targets{{words_[0].sylls[1].nuc_start, 90, 58}, {u.nuc_start, 26, 104}, {u.nuc_start, 80, 104}}));
  EXPECT_EQ(get("last_accent_peak_level"), 57);
  EXPECT_EQ(get("prenuc_accent_countdown"), -2);
  // After a strong accent: 50 lower, its first target 40.
  set("prenuc_high_flag", 1);
  set("prenuc_accent_countdown", 0);
  ASSERT_EQ(run("prenucl_f0"), 0);
  EXPECT_EQ(take().front(), (Target{words_[0].sylls[1].nuc_start, 90, 40}));
}

// A strongly stressed word before the nucleus (a -kin word has level 2, an
// emphasis 3) peaks higher and marks the phrase, so that the accents after
// it step down; a plain word leaves the mark clear. The peak is the level
// of the last target, 2 per syllable over the level chosen.
TEST_F(Tones, AStrongWordBeforeTheNucleusPeaksHigherAndMarksThePhrase) {
  const struct {
    int16_t level, countdown;
    int32_t peak;
    int16_t flag;
  } cases[] = {
      {2, 1, 134, 1}, {3, 1, 144, 1}, {1, 1, 134, 0},  // the phrase's first accent, the sentence's start
      {2, 0, 124, 1}, {3, 0, 134, 1}, {1, 0, 104, 0},  // a later accent
  };
  for (const auto& c : cases) {
    lay({tuli(c.level), meni(2)}, ".", "l", "lb", 1);
    set("nucl_tone", 2);
    syll(0, 0, 0, 0);
    set("prenuc_accent_countdown", c.countdown);
    set("prenuc_high_flag", 0);
    set("last_accent_peak_level", 150);
    ASSERT_EQ(run("prenucl_f0"), 0);
    const auto targets = take();
    ASSERT_FALSE(targets.empty());
    EXPECT_EQ(targets.back().level, c.peak) << c.level << " " << c.countdown;
    EXPECT_EQ(get("prenuc_high_flag"), c.flag) << c.level << " " << c.countdown;
  }
}

// The prenuclear low: mid before, low in the vowel, late in it where both
// points are one (a word at the phrase's start).
TEST_F(Tones, ThePrenuclearLow) {
  lay({se(), meni(2)}, ".");
  accent(0, "l");
  syll(0, 0, 0, 0);
  ASSERT_EQ(run("fin_position_t_ptrs"), 0);
  set_ptr("target_t1", words_[0].sylls[0].nuc_start);
  ASSERT_EQ(run("low_star_high_tone"), 0);
  const auto& s = words_[0].sylls[0];
  EXPECT_EQ(take(), (Targets{{s.nuc_start, 0, 50}, {s.nuc_start, 75, 0}}));
  EXPECT_EQ(get("t3_level"), 50);
}

// The light accent: none on a word marked low (nothing placed, the
// countdown and levels kept); on the first syllable of a word of twelve,
// 50 above the last peak, not 60.
TEST_F(Tones, TheLightAccent) {
  lay({tuli(), meni(2)}, ".", "l", "lb", 1);
  accent(0, "l");
  syll(0, 1, 0, 0);
  set("t3_level", 33);
  EXPECT_NE(run("fin_2stress_acc"), 0);
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(get("t3_level"), 33);
  Tones::Word twelve{{}, 1};
  for (int i = 0; i < 12; ++i) twelve.syllables.push_back({{"t"}, {"a"}, {}, static_cast<int16_t>(i == 0 ? 2 : 0)});
  lay({twelve, meni(2)}, ".", "l", "lb", 1);
  syll(0, 0, 0, 0);
  set("last_accent_peak_level", 70);
  set("last_accent_start_level", 200);
  set("prenuc_accent_countdown", -1);
  ASSERT_EQ(run("fin_2stress_acc"), 0);
  const Targets got = take();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], (Target{words_[0].sylls[0].start, 10, 65}));
  EXPECT_EQ(got[1].level, 120);
}

// After the nucleus: the first target never above the last peak; the
// tail's level at a break of 2 by the words after the nucleus, a third of
// it on the phrase's last word; the phrase tone -25 at a strong break, a
// high boundary 20 above it after a low phrase tone, 10 after a high one,
// a low one 10 below outside questions.
TEST_F(Tones, TheTailAndThePhrasesEnd) {
  lay({tuli(2), meni()}, ".", "l", "lb", 1);
  set("nucl_tone", 2);
  syll(0, 1, 2, 3);
  set("last_accent_peak_level", 10);
  ASSERT_EQ(run("first_postnucl_accent"), 0);
  EXPECT_EQ(take(), (Targets{{words_[0].sylls[1].nuc_end, 50, 10}}));
  EXPECT_EQ(get("first_postnuc_level"), 10);
  const struct {
    int nwords;
    bool final_word;
    int16_t value;
  } tails[] = {{3, false, 30}, {3, true, 10}, {2, false, 20}, {1, false, 10}, {1, true, 3}};
  for (const auto& c : tails) {
    std::vector<Tones::Word> words{tuli(2)};
    for (int i = 1; i < c.nwords; ++i) words.push_back(meni());
    lay(words, ".", "l", "lb", 2);
    set_ptr("nucl_word", words_[0].start);
    syll(c.final_word ? c.nwords - 1 : 0, 0, 2, 3);
    set("word_phrase_final", c.final_word ? 1 : 0);
    ASSERT_EQ(run("set_first_postnuc_value", {short_cell(0, 0)}), 0);
    EXPECT_EQ(cell_value(0), c.value) << c.nwords << c.final_word;
  }
  const struct {
    const char *type, *phr_tone, *bound;
    int16_t bk, tone, boundary;
  } ends[] = {{".", "l", "lb", 4, -25, -35}, {".", "l", "hb", 1, 10, 30}, {"?", "h", "hb", 1, 100, 110},
              {"?", "l", "lb", 1, 10, 10}};
  for (const auto& c : ends) {
    lay({meni(2), tuli()}, c.type, c.phr_tone, c.bound, c.bk);
    set("nucl_tone", 2);
    syll(1, 1, 4, 4);
    ASSERT_EQ(run("phrase_tone"), 0);
    const auto& l = words_[1].sylls[1];
    // The phrase ends with the vowel: the phrase tone late in it (85).
    EXPECT_EQ(take(), (Targets{{l.nuc_start, 85, c.tone}, {l.nuc_start, 99, c.boundary}})) << c.type << c.bound;
  }
  // Not on a syllable that does not end its word.
  syll(1, 0, 4, 4);
  EXPECT_NE(run("fin_phrase_tone"), 0);
}

// The tail's small accents: a stressed word after the nucleus gets one,
// 40 x 12.5 % above the tail's level, but not the word that starts where
// the nuclear syllable ends; a word of stress 0 none in a phrase
// with a nucleus, one as a phrase's last word without nucleus, except the
// one-syllable last word of a two-word phrase opening with a word without
// stress; a phrase of six words or more without nucleus scales by 20 %.
TEST_F(Tones, TheTailsSmallAccents) {
  const struct {
    std::vector<Tones::Word> words;
    int16_t tone;
    int16_t level;  // -1: none
    int16_t scale;
  } cases[] = {{{meni(2), tuli(1)}, 2, 20, 25},
               {{meni(2), tuli(0)}, 2, -1, 25},
               {{se(2), tuli(1)}, 2, -1, 25},
               {{ja(), tuli(0)}, 0, 20, 25},
               {{ja(), se(0)}, 0, -1, 25},
               {{ja(), tuli(), tuli(), tuli(), tuli(), tuli(0)}, 0, 23, 20}};
  for (const auto& c : cases) {
    lay(c.words, ".", "l", "lb", 1);
    const int w = static_cast<int>(c.words.size()) - 1;
    set("nucl_tone", c.tone);
    set_ptr("nuc_syll_end_ptr", c.tone != 0 ? words_[0].sylls[0].end : 0);
    syll(w, 0, 4, 4);
    set("first_postnuc_level", 15);
    ASSERT_EQ(run("postnucl_f0"), 0);
    Targets got = take();
    std::erase_if(got, [](const Target& t) { return t.time != 20; });  // the phrase's end aside
    EXPECT_EQ(got, c.level < 0 ? Targets{} : (Targets{{words_[w].sylls[0].nuc_start, 20, c.level}})) << w << c.tone;
    EXPECT_EQ(get("postnuc_high_scale"), c.scale);
  }
}

// Whole phrases. A statement starts at 70, peaks on its first accent
// and falls through its later ones to the nucleus and to a low phrase
// tone (-25 at the sentence's end) and a boundary 10 below it.
TEST_F(Tones, AStatementFalls) {
  lay(statement(), ".", "l", "lb", 4);
  lengthen(0, 0);
  const Targets got = speak(3);
  ASSERT_GE(got.size(), 6u);
  EXPECT_EQ(got.front(), (Target{words_[0].start, 0, 70}));
  const auto& ni = words_[3].sylls[1];
  EXPECT_EQ(got[got.size() - 2], (Target{ni.nuc_start, 75, -25}));  // in the nuclear word
  EXPECT_EQ(got.back(), (Target{ni.nuc_start, 99, -35}));
  int32_t peak = 0;
  for (const Target& t : got) peak = std::max(peak, t.level);
  EXPECT_GE(peak, 130);  // the first accent of a sentence-initial phrase
  EXPECT_EQ(got[1].level, peak);
  // The nuclear peak is below the first accent's.
  int32_t nuclear = 0;
  for (const Target& t : got)
    if (t.at == words_[3].sylls[0].nuc_start) nuclear = std::max(nuclear, t.level);
  EXPECT_GT(nuclear, 0);
  EXPECT_LT(nuclear, peak);
}

// A yes/no question that opens its sentence starts at 100 (70 later in
// the sentence), its accents 10 higher than a statement's, and its low
// boundary stays at the phrase tone's level.
TEST_F(Tones, AYesNoQuestionHasItsOwnTune) {
  auto tune = [&](const char* type, bool opens) {
    lay(question(), type, "l", "lb", 4);
    if (!opens) later_in_sentence();
    return speak(0);
  };
  const Targets q = tune("?", true), later = tune("?", false), s = tune(".", true);
  ASSERT_FALSE(q.empty());
  ASSERT_FALSE(later.empty());
  ASSERT_EQ(q.size(), s.size());
  EXPECT_EQ(q.front().level, 100);
  EXPECT_EQ(later.front().level, 70);
  EXPECT_EQ(s.front().level, 70);
  EXPECT_EQ(q.back().level, q[q.size() - 2].level);       // no lowering
  EXPECT_EQ(s.back().level, s[s.size() - 2].level - 10);  // a statement's
  // The nuclear accent's peak: a question's 10 above a statement's.
  EXPECT_EQ(q[2].level - s[2].level, 10);
}

// A one-word comma phrase: the nuclear high 25 higher (no accent before
// it), -5 after a comma phrase; a high phrase tone at 0.4 of the
// peak and a high boundary 10 above it.
TEST_F(Tones, AOneWordCommaPhrase) {
  for (int16_t prev : {0, 1}) {
    lay({tuli(2)}, ",", "h", "hb", 2);
    // A phrase after another of its sentence (the sentence's first phrase
    // starts with no phrase before it).
    if (prev == 1) later_in_sentence();
    set("prev_phrase_stype", prev);
    const auto& tu = words_[0].sylls[0];
    const auto& li = words_[0].sylls[1];
    const int16_t peak = prev == 1 ? 86 : 116;
    const int16_t tone = prev == 1 ? 34 : 46;
    EXPECT_EQ(speak(0), (Targets{{tu.start, 0, 70},
                                 {tu.start, 3, 80},
                                 {tu.nuc_start, 81, peak},
                                 {li.nuc_start, 75, tone},
                                 {li.nuc_start, 99, static_cast<int16_t>(tone + 10)}}))
        << prev;
    EXPECT_EQ(get("prev_phrase_stype"), 1);
  }
}

// Through the program: the F0 track of a spoken sentence up to its final
// pause (time, value in tenths of Hz).
class SpokenTune : public fifi_durations_test::SpokenLine {
 protected:
  std::vector<std::pair<int32_t, int32_t>> tune(const char* text) {
    TearDown();  // a fresh instance: the sentence opens the text
    SetUp();
    set_global("synthesis_off_a", 1);  // the times and tracks, no sound
    const std::string said = speak_sentence(text);
    EXPECT_EQ(rvmErrorThrown(in_), 0) << said;
    // The start of the sentence's last phone, its final pause.
    int32_t pause = 0, now = 0;
    for (const auto& [name, ms] : phone_spans()) {
      if (name == "#") pause = now;
      now += ms;
    }
    std::vector<std::pair<int32_t, int32_t>> points;
    int32_t time = 0, value = 0;
    while (arrayStreamNextVal(in_, 0, &time, &value) == 1)
      if (time < pause) points.emplace_back(time, value);
    return points;
  }
};

// A statement rises to its first accent and falls to below where it
// started; a yes/no question that opens its sentence starts higher (its
// phrase's first target at 100, not 70).
TEST_F(SpokenTune, AStatementFallsAndAQuestionStartsHigh) {
  const auto statement = tune("Tuuli tuli mutta meni.");
  ASSERT_GE(statement.size(), 4u);
  int32_t peak = 0;
  for (const auto& [time, value] : statement) peak = std::max(peak, value);
  EXPECT_GT(peak, statement.front().second);
  EXPECT_LT(statement.back().second, statement.front().second);
  for (std::size_t k = 1; k < statement.size(); ++k) EXPECT_GT(statement[k].first, statement[k - 1].first);
  const auto question = tune("Tuliko se?");
  ASSERT_GE(question.size(), 3u);
  EXPECT_GT(question.front().second, statement.front().second);
}

}  // namespace
}  // namespace fifi_intonation_test
