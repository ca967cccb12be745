// The French tone rules on phrases laid by hand: the targets (anchor, time
// and level) the prenuclear, nuclear and edge rules place, with the
// program's tone data. The rules of the intonation stage around them (the
// anchors, the peak's levels, the floating tone's targets, the initial
// level) are stand-ins a test sets, and insert_f0 records what it gets.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Engine/Languages/common/intonation/intonation_rules.h"
#include "Engine/Languages/frfr61/frfr61_program.h"
#include "Engine/Languages/frfr61/tones/tones.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/enus61/speech/stage_program.h"
#include "tests/Engine/Languages/frfr61/stage_shape.h"
#include "tests/Engine/Languages/common/laid_chart.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace tones_test {
namespace {

struct Target {
  uint32_t at;
  int32_t time, level;
  bool operator==(const Target&) const = default;
};
void PrintTo(const Target& t, std::ostream* os) { *os << "{" << t.at << ", " << t.time << ", " << t.level << "}"; }

// What the stand-ins answer and what they were given.
std::vector<Target> targets;
std::vector<int32_t> floating_values;
bool fixed_here = true, floating_here = true;
int16_t peak_first = 40, peak_level = 100, initial_level = 70;

int32_t value_of(uint32_t var) {
  const void* v = pvv::at(var);
  return rvm::var_type(v) == rvm::kTypeShort ? rvm::var_short(v) : rvm::var_word(v);
}
void put_short(uint32_t var, int16_t v) { rvm::set_var_short(pvv::at(var), v); }

int32_t record(void* in, uint32_t, uint32_t at, uint32_t time, uint32_t level) {
  if (in == nullptr || at == 0 || time == 0 || level == 0) return pvv::kRuleFailed;
  const uint32_t mark = rvm::var_pointer(pvv::at(at));
  if (mark == 0) return pvv::kRuleFailed;
  targets.push_back({mark, value_of(time), value_of(level)});
  return pvv::kRuleSucceeded;
}
int32_t fixed(void*, uint32_t) { return fixed_here ? pvv::kRuleSucceeded : pvv::kRuleFailed; }
int32_t floating(void*, uint32_t) { return floating_here ? pvv::kRuleSucceeded : pvv::kRuleFailed; }
int32_t peak(void*, uint32_t, uint32_t first, uint32_t level) {
  put_short(first, peak_first);
  put_short(level, peak_level);
  return pvv::kRuleSucceeded;
}
int32_t floating_targets(void*, uint32_t, uint32_t value) {
  floating_values.push_back(value_of(value));
  return pvv::kRuleSucceeded;
}
int32_t initial(void*, uint32_t, uint32_t value) {
  put_short(value, initial_level);
  return pvv::kRuleSucceeded;
}

#define T(X, name) X(shared, name, ::frfr61::tones::name##_rule)
#define TONE_RULES(X)                                                                                                \
  T(X, prenucl_f0) T(X, high_tone) T(X, low_tone) T(X, fren_prenucl_f0) T(X, realize_floating_tone)                  \
  T(X, fren_high_tone) T(X, fren_high_plus_tone) T(X, fren_high_minus_tone) T(X, fren_high_star_low_tone)            \
  T(X, fren_high_low_star_tone) T(X, fren_low_high_star_tone) T(X, fren_low_tone) T(X, nucl_high_tone)               \
  T(X, nucl_high_low_star_tone) T(X, nucl_low_star_high_tone) T(X, nucl_low_high_star_tone) T(X, fren_nucl_high_tone) \
  T(X, fren_nucl_high_low_star_tone) T(X, fren_nucl_low_high_star_tone) T(X, stanfren_nucl_low_tone)                 \
  T(X, calculate_first_hls_value) T(X, phr_initial_F0) T(X, fren_phr_initial_F0) T(X, fren_postnucl_f0)              \
  T(X, first_postnucl_accent) T(X, fren_first_postnucl_accent) T(X, set_first_postnuc_value) T(X, fren_phrase_tone)  \
  T(X, fren_boundary_tone)                                                                                            \
  X(shared, shift_tone, ::lang_common::intonation::french_form::shift_tone_rule)                                    \
  X(kernel, insert_f0, &record) X(kernel, is_fixed_tone_on_this_syllable, &fixed)                                    \
  X(kernel, is_floating_tone_on_this_syllable, &floating) X(kernel, calc_peak, &peak)                                \
  X(kernel, set_floating_tone_targets, &floating_targets) X(kernel, get_initial_f0_value, &initial)                  \
  X(empty, fren_position_t_ptrs, -) X(empty, set_t3_position, -) X(empty, adjust_t3_for_prosodic_factors, -)         \
  X(empty, realize_prenucl_tone, -) X(empty, fren_nucl_low_star_high_tone, -)
RVM_PROGRAM(FrTones, TONE_RULES);

const enus61_test::ProgramShape& shape() { return frfr61_test::stage_shape(); }
enus61_test::StageProgram& program() {
  static enus61_test::StageProgram p;
  static std::once_flag once;
  std::call_once(once, [] {
    enus61_test::read_stage_program(p, {"tones/tones.data", "tones/france.data"}, 0x30006, "Parlandor Test FT", FrTones_program, shape());
  });
  return p;
}
int set_dict_new(void* instance) { return rvm::install_tables(instance, program().store); }
rvm_lang lang{};
bool bind() {
  static std::once_flag once;
  std::call_once(once, [] { enus61_test::bind_stage_program(program(), lang, "tstft", set_dict_new, shape()); });
  return lang.id != 0;
}
int rule_index(const char* name) {
  for (int i = 0; FrTones_decl::names[i] != nullptr; ++i)
    if (std::string_view(FrTones_decl::names[i]) == name) return i;
  return -1;
}

// A phrase laid on the chart: words of syllables of phones under one
// intonation phrase, with the marks the speech stage's variables take.
class Tones : public ::testing::Test {
 public:
  struct Syllable {
    std::vector<std::string> onset, nucleus, coda;
    int16_t stress = 0;
  };
  struct Word {
    std::vector<Syllable> syllables;
    int16_t level = 1;
    const char* accent = "h";
    const char* second = "no_acci";
  };
  struct Phrase {
    const char* type = ".";
    int16_t kind = 13;
    int16_t phrase_tone = 3, boundary_tone = 3, bk = 1;
  };
  struct SyllMarks {
    uint32_t start, nuc_start, nuc_end, end;
  };
  struct WordMarks {
    uint32_t start, end;
    std::vector<SyllMarks> sylls;
    int16_t level;
  };

 protected:
  void SetUp() override {
    ASSERT_TRUE(bind());
    scope_ = std::make_unique<rvm::LangScope>(&lang);
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(1, 64));
    fresh();
    targets.clear();
    floating_values.clear();
    fixed_here = floating_here = true;
    peak_first = 40;
    peak_level = 100;
    initial_level = 70;
  }
  // A new instance with an empty chart and the start's constants the
  // rules compare with.
  void fresh() {
    if (in_ != nullptr) rvm_delete(in_);
    in_ = rvm_new();
    ASSERT_TRUE(tst::ready(in_));
    rvm::reset_compounds(in_);
    // The start's constants the rules compare with.
    const struct {
      const char* name;
      int16_t v;
    } k[] = {{"lang_id", 3},          {"lang_french", 3},      {"const_yes", 1},       {"const_no", 0},
             {"tone_kind_none", 0},   {"acc_val_h", 2},        {"acc_val_l", 3},       {"acc_val_hls", 7},
             {"syll_pos_nuclear", 2}, {"syll_pos_first_postnuc", 3}, {"phrase_final_pos", 1}, {"pe_comma", 1},
             {"pe_period", 13},       {"pe_question", 14},     {"pe_exclamation", 16}, {"quest_wh", 26},
             {"ap_pos_initial", 0},   {"ap_strength_weak", 0}, {"ap_strength_strong", 2}, {"word_accent_pos", 1},
             {"word_accent_prom", 1}, {"nucl_stress_threshold", 2}};
    for (const auto& c : k) set(c.name, c.v);
  }
  void TearDown() override {
    if (in_ != nullptr) rvm_delete(in_);
    pvv_arena_free(cells_);
    scope_.reset();
  }

  int32_t handle(const char* name) {
    const int32_t h = rvm::global_handle(program().manifest, name);
    EXPECT_NE(h, -1) << name;
    return h;
  }
  void set(const char* name, int16_t v) { rvm::set_short(in_, handle(name), v); }
  int16_t get(const char* name) { return rvm::get_short(in_, handle(name)); }
  void set_ptr(const char* name, uint32_t mark) { pvv::store<uint32_t>(rvm::global_value(in_, handle(name)), mark); }

  int32_t run(const char* rule, std::vector<uint32_t> params = {}) {
    EXPECT_GE(rule_index(rule), 0) << rule;
    return laid_chart::run_rule(in_, lang, rule_index(rule), params);
  }
  uint32_t short_cell(int i, int16_t v) { return laid_chart::short_cell(cells_, i, v); }
  int16_t cell_short(int i) const { return rvm::var_short(cells_ + 8 * i); }

  int value(const char* stream, const char* field, const std::string& v) {
    const int n = rvm::value_number(program().manifest, stream, field, v.c_str());
    EXPECT_GE(n, 0) << stream << "." << field << "=" << v;
    return n;
  }
  uint32_t mark_after(int s, uint32_t m) { return laid_chart::mark_after(in_, s, m); }
  unsigned char* token(int s, uint32_t l, uint32_t r, int16_t v) { return laid_chart::token(in_, s, l, r, v); }
  unsigned char* span(int s, uint32_t from, uint32_t to, int16_t v = 0) { return laid_chart::span(in_, s, from, to, v); }
  void phone(const std::string& name) {
    const rvm_stream_decl& decl = frfr61::kStreamTable[frfr61::kPhone];
    const int code = value("phone", "name", name);
    const uint32_t m = mark_after(frfr61::kPhone, last_);
    unsigned char* d = token(frfr61::kPhone, last_, m, static_cast<int16_t>(code));
    const auto* features = static_cast<const unsigned char*>(decl.feature_table) + decl.feature_row_size * code;
    for (int i = 0; i < 10; ++i) d[i] = features[i];
    last_ = m;
  }
  // Lays the words as one phrase, starting the sentence unless told.
  void lay(const std::vector<Word>& words) { lay(words, Phrase{}); }
  void lay(const std::vector<Word>& words, const Phrase& p) {
    fresh();
    last_ = rvm::chart(in_)->start_mark;
    const uint32_t sentence_start = last_;
    if (!sentence_first_) {
      phone("#");
      span(frfr61::kIntonPhr, sentence_start, last_, 1);
    }
    const uint32_t phrase_start = last_;
    words_.clear();
    for (const Word& w : words) {
      WordMarks wm{last_, 0, {}, w.level};
      for (const Syllable& s : w.syllables) {
        SyllMarks sm{last_, 0, 0, 0};
        for (const auto& n : s.onset) phone(n);
        sm.nuc_start = last_;
        for (const auto& n : s.nucleus) phone(n);
        sm.nuc_end = last_;
        for (const auto& n : s.coda) phone(n);
        sm.end = last_;
        span(frfr61::kSyllable, sm.start, sm.end, s.stress);
        wm.sylls.push_back(sm);
      }
      wm.end = last_;
      unsigned char* d = span(frfr61::kWord, wm.start, wm.end, 1);
      pvv::store<int16_t>(d, 8, w.level);
      d[10] = static_cast<unsigned char>(value("word", "acc_valu", w.accent));
      d[11] = static_cast<unsigned char>(value("word", "second_acc", w.second));
      words_.push_back(wm);
    }
    unsigned char* d = span(frfr61::kIntonPhr, phrase_start, last_, 1);
    d[2] = static_cast<unsigned char>(value("inton_phr", "type", p.type));
    set_ptr("sentence_start_ptr", sentence_start);
    set_ptr("phrase_start_ptr", phrase_start);
    set_ptr("phrase_end_ptr", last_);
    set("phrase_kind", p.kind);
    set("phrase_tone_kind", p.phrase_tone);
    set("boundary_tone_kind", p.boundary_tone);
    set("phrase_bk_index", p.bk);
    phrase_words_ = static_cast<int>(words.size());
  }
  // The speech stage's variables at syllable s of word w: t1 at the
  // syllable's start, t2 at its nucleus.
  void at(int w, int s) {
    const WordMarks& wm = words_[w];
    const SyllMarks& sm = wm.sylls[s];
    set_ptr("word_loop_ptr", wm.start);
    set_ptr("cur_word_ptr", wm.end);
    set_ptr("word_first_syll_ptr", wm.sylls.front().start);
    set_ptr("word_last_syll_ptr", wm.sylls.back().end);
    set_ptr("syll_loop_ptr", sm.start);
    set_ptr("cur_syll_ptr", sm.end);
    set_ptr("nuc_start_ptr", sm.nuc_start);
    set_ptr("nuc_end_ptr", sm.nuc_end);
    set_ptr("t1_ptr", sm.start);
    set_ptr("t2_ptr", sm.nuc_start);
    set_ptr("t3_ptr", 0);
    set("syll_count_in_word", static_cast<int16_t>(s + 1));
    set("word_nsylls", static_cast<int16_t>(wm.sylls.size()));
    set("word_stress_level", wm.level);
    set("is_word_final_syll", s + 1 == static_cast<int>(wm.sylls.size()) ? 1 : 0);
    set("word_is_phrase_initial", w == 0 ? 1 : 0);
    set("word_is_phrase_final", w + 1 == phrase_words_ ? 1 : 0);
  }
  const SyllMarks& syll(int w, int s) const { return words_[w].sylls[s]; }

  std::unique_ptr<rvm::LangScope> scope_;
  void* in_ = nullptr;
  unsigned char* cells_ = nullptr;
  uint32_t last_ = 0;
  bool sentence_first_ = true;
  int phrase_words_ = 0;
  std::vector<WordMarks> words_;
};

// "chat", "maison", "le": a closed monosyllable, two open syllables, a
// destressed clitic.
Tones::Word chat(int16_t level = 1, const char* accent = "h") { return {{{{"S"}, {"a"}, {"t"}, 1}}, level, accent}; }
Tones::Word maison(int16_t level = 1) { return {{{{"m"}, {"E"}, {}, 0}, {{"z"}, {"o~"}, {}, 1}}, level}; }
Tones::Word le() { return {{{{"l"}, {"x"}, {}, 0}}, -1, "undefined"}; }


// Nuclear H: a mid t1 and a high nucleus at 15 %; after an accented
// syllable t1 starts at a quarter of its level and three quarters of the
// nucleus's; the nucleus comes at 60 % on a first word that does not end
// its phrase and in a comma phrase.
TEST_F(Tones, NuclearHighTone) {
  const struct {
    const char* what;
    int16_t kind, prev_accented, initial, final;
    Target t1, nucleus;
  } cases[] = {
      {"statement", 13, 0, 0, 0, {0, 10, 50}, {0, 15, 100}},
      {"after an accent", 13, 1, 0, 0, {0, 10, 87}, {0, 15, 100}},
      {"exclamation after an accent", 16, 1, 0, 0, {0, 10, 115}, {0, 15, 130}},
      {"first word of several", 13, 0, 1, 0, {0, 10, 50}, {0, 60, 100}},
      {"one-word phrase", 13, 0, 1, 1, {0, 10, 50}, {0, 15, 100}},
      {"comma phrase", 1, 0, 1, 1, {0, 10, 50}, {0, 60, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    targets.clear();
    lay({le(), chat(), chat()}, {".", c.kind});
    at(1, 0);
    set("prev_syll_accented", c.prev_accented);
    set("word_is_phrase_initial", c.initial);
    set("word_is_phrase_final", c.final);
    ASSERT_EQ(run("nucl_high_tone"), 0);
    Target t1 = c.t1, nucleus = c.nucleus;
    t1.at = syll(1, 0).start;
    nucleus.at = syll(1, 0).nuc_start;
    EXPECT_EQ(targets, (std::vector<Target>{t1, nucleus}));
  }
}

// Nuclear H+L*: the high part on t1 from calculate_first_hls_value (by
// the word's place for an initial accent, from the previous level
// otherwise), the low part on the nucleus.
TEST_F(Tones, NuclearHighLowStarTone) {
  const struct {
    const char* what;
    int w;
    int16_t kind, accent_pos, index, last_level, final, bk;
    int t1_level, nuc_time, nuc_level;
  } cases[] = {
      // 110 from the word's place; a phrase-final word keeps the low 25.
      {"initial accent, second word", 1, 13, 0, 2, 90, 1, 1, 110, 15, 25},
      // 120 raised to 144 on the first word, which does not end the phrase:
      // late, and the nucleus halfway between the two parts.
      {"initial accent, first word", 0, 13, 0, 1, 90, 0, 1, 144, 60, 84},
      // 60 x 0.6 = 36, raised to 50.
      {"previous level 60", 1, 13, 1, 2, 60, 1, 1, 50, 15, 25},
      // A comma phrase: t1 at the nucleus level 25, 30 on the first word;
      // the nucleus at 18, early where the syllable opens the phrase.
      {"comma phrase, first word", 0, 1, 0, 1, 90, 1, 1, 30, 50, 18},
      {"strong break", 1, 13, 0, 2, 90, 1, 3, 110, 15, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    targets.clear();
    lay({chat(), chat()}, {".", c.kind, 3, 3, c.bk});
    at(c.w, 0);
    set("word_accent_pos", c.accent_pos);
    set("word_index_in_phrase", c.index);
    set("last_f0_level", c.last_level);
    set("word_is_phrase_final", c.final);
    ASSERT_EQ(run("nucl_high_low_star_tone"), 0);
    EXPECT_EQ(targets, (std::vector<Target>{{syll(c.w, 0).start, 10, c.t1_level},
                                            {syll(c.w, 0).nuc_start, c.nuc_time, c.nuc_level}}));
  }
}

// Nuclear L+H*: a low target and a very high nucleus; a monosyllable
// inside the phrase takes its nucleus at 80 %, one that ends it at 75 %; a
// strong break lowers the nucleus to 60. The low target goes on t1 unless
// t1 is the word's start, on t2 then.
TEST_F(Tones, NuclearLowHighStarTone) {
  const struct {
    const char* what;
    int w;
    int16_t bk;
    int nuc_time, nuc_level;
  } cases[] = {
      {"monosyllable inside the phrase", 1, 1, 80, 130},
      {"monosyllable at the phrase end", 2, 1, 75, 130},
      {"strong break", 2, 3, 75, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    targets.clear();
    lay({chat(), chat(), chat()}, {".", 13, 3, 3, c.bk});
    at(c.w, 0);
    ASSERT_EQ(run("nucl_low_high_star_tone"), 0);
    const uint32_t nucleus = syll(c.w, 0).nuc_start;
    EXPECT_EQ(targets, (std::vector<Target>{{nucleus, 0, 30}, {nucleus, c.nuc_time, c.nuc_level}}));
  }
  // "plat": t1 after the p, inside the word.
  targets.clear();
  lay({chat(), {{{{"p", "l"}, {"a"}, {}, 1}}}});
  at(1, 0);
  const uint32_t inside = rvm::tok_right(rvm::right(in_, syll(1, 0).start, frfr61::kPhone));
  set_ptr("t1_ptr", inside);
  ASSERT_EQ(run("nucl_low_high_star_tone"), 0);
  EXPECT_EQ(targets, (std::vector<Target>{{inside, 0, 25}, {syll(1, 0).nuc_start, 75, 130}}));
}

// The low nucleus of French of France: with a low phrase tone t1 at 10
// (at 98 % where t1 is the word's start) and the nucleus at 5; after an
// accented syllable the nucleus alone.
TEST_F(Tones, NuclearLowTone) {
  lay({chat(), chat()});
  at(1, 0);
  ASSERT_EQ(run("stanfren_nucl_low_tone"), 0);
  EXPECT_EQ(targets, (std::vector<Target>{{syll(1, 0).start, 98, 10}, {syll(1, 0).nuc_start, 30, 5}}));
  targets.clear();
  set("prev_syll_accented", 1);
  ASSERT_EQ(run("stanfren_nucl_low_tone"), 0);
  EXPECT_EQ(targets, (std::vector<Target>{{syll(1, 0).nuc_start, 30, 5}}));
}

// The prenuclear high accent by its form (peak 100, first level 40 from
// calc_peak): H x 1.2 at 97 %, 65 % before an accented syllable when
// consonants close the nucleus's syllable and 50 % when the nucleus ends
// it; H+ x 1.4; H- x 1.1 before a destressed word, unchanged before a
// stressed one, x 0.9 before an accent; a downstepped word takes H*+L.
TEST_F(Tones, PrenuclearHighForms) {
  const struct {
    const char* what;
    bool open;
    int16_t prominence, followed, downstep, next_level;
    Target t1, t2;
    int16_t t3_level;
  } cases[] = {
      {"H", false, 1, 0, 0, 1, {0, 0, 40}, {0, 97, 120}, 40},
      {"H before an accent, closed", false, 1, 1, 0, 1, {0, 0, 40}, {0, 65, 120}, 40},
      {"H before an accent, open", true, 1, 1, 0, 1, {0, 0, 40}, {0, 50, 120}, 40},
      {"H+", false, 2, 0, 0, 1, {0, 0, 40}, {0, 97, 140}, 40},
      {"H+ before an accent", false, 2, 1, 0, 1, {0, 0, 40}, {0, 60, 140}, 40},
      {"H- before a destressed word", false, 0, 0, 0, 0, {0, 0, 40}, {0, 97, 110}, 40},
      {"H- before a stressed word", false, 0, 0, 0, 1, {0, 0, 40}, {0, 97, 100}, 40},
      {"H- before an accent", false, 0, 1, 0, 1, {0, 0, 40}, {0, 60, 90}, 40},
      {"downstepped", false, 1, 0, 1, 1, {0, 0, 70}, {0, 90, 85}, 75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    targets.clear();
    lay({c.open ? maison() : chat(), chat(c.next_level)});
    const int s = c.open ? 1 : 0;
    at(0, s);
    set("nucl_accent_kind", 2);
    set("word_accent_prom", c.prominence);
    set("foll_syll_accented", c.followed);
    set("word_downstep", c.downstep);
    ASSERT_EQ(run("high_tone"), 0);
    Target t1 = c.t1, t2 = c.t2;
    t1.at = syll(0, s).start;
    t2.at = syll(0, s).nuc_start;
    EXPECT_EQ(targets, (std::vector<Target>{t1, t2}));
    EXPECT_EQ(get("t3_level"), c.t3_level);
  }
}

// H+L*: on a monosyllable a rise (t1 at half the peak, t2 at the peak at
// 90 %, t3 at 90 %); on the third syllable of a word no t1, the fall from
// the peak at the nucleus.
TEST_F(Tones, PrenuclearHighLowStarTone) {
  lay({chat(), chat()});
  at(0, 0);
  ASSERT_EQ(run("fren_high_low_star_tone"), 0);
  EXPECT_EQ(targets, (std::vector<Target>{{syll(0, 0).start, 0, 50}, {syll(0, 0).nuc_start, 90, 100}}));
  EXPECT_EQ(get("t3_percent"), 90);
  EXPECT_EQ(get("t3_level"), 50);

  targets.clear();
  lay({{{{{"k"}, {"a"}, {}, 0}, {{"p"}, {"i"}, {}, 0}, {{"t"}, {"a"}, {"l"}, 1}}}, chat()});
  at(0, 2);
  ASSERT_EQ(run("fren_high_low_star_tone"), 0);
  EXPECT_EQ(targets, (std::vector<Target>{{syll(0, 2).nuc_start, 0, 50}}));
  EXPECT_EQ(get("t3_percent"), 0);
  EXPECT_EQ(get("t3_level"), 37);
}

// L: t1 at 20, moved on a strongly stressed word before the nucleus (20 %
// earlier in a question, 15 % later while t3 stays in the word, 20 % later
// otherwise), t2 at 10; after an emphatic word t3 goes to 4.
TEST_F(Tones, PrenuclearLowTone) {
  const struct {
    const char* type;
    bool t3_in_word;
    int t1_time;
  } cases[] = {{".", false, 20}, {"?", false, -20}, {".", true, 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + (c.t3_in_word ? " t3 in the word" : ""));
    targets.clear();
    lay({chat(3, "l"), chat()}, {c.type, 13});
    at(0, 0);
    set_ptr("nucl_word_ptr", words_[1].start);
    if (c.t3_in_word) set_ptr("t3_ptr", syll(0, 0).nuc_end);
    ASSERT_EQ(run("low_tone"), 0);
    EXPECT_EQ(targets, (std::vector<Target>{{syll(0, 0).start, c.t1_time, 20}, {syll(0, 0).nuc_start, 0, 10}}));
    EXPECT_EQ(get("t3_level"), 4);
    EXPECT_EQ(get("emphatic_accent_seen"), 1);
  }
}

// The floating tone: placed with the word's prominence (hi) or -1 (li),
// once; never on a word that has none or on a downstepped one.
TEST_F(Tones, FloatingTone) {
  Word hi = maison(), li = maison();
  hi.second = "hi";
  li.second = "li";
  lay({hi, li});
  at(0, 0);
  set("word_complex_accent", 1);
  set("word_accent_prom", 2);
  EXPECT_EQ(run("realize_floating_tone"), 0);
  EXPECT_EQ(get("word_complex_accent"), 0);
  EXPECT_NE(run("realize_floating_tone"), 0);
  at(1, 0);
  set("word_complex_accent", 1);
  EXPECT_EQ(run("realize_floating_tone"), 0);
  set("word_complex_accent", 1);
  set("word_downstep", 1);
  EXPECT_NE(run("realize_floating_tone"), 0);
  EXPECT_EQ(get("word_complex_accent"), 0);
  EXPECT_EQ(floating_values, (std::vector<int32_t>{2, -1}));
}

// The phrase tone on the nuclear word of a statement and the boundary
// tone after it (before the phrase's last phone at 99 %).
TEST_F(Tones, PhraseAndBoundaryTones) {
  const struct {
    const char* what;
    int16_t phrase_tone, boundary_tone, nucleus, bk, last_level, downstep;
    int time, level, boundary;
  } cases[] = {
      {"high phrase tone, nuclear l", 2, 0, 3, 1, 50, 0, 70, 120, 120},
      {"high phrase tone, nuclear hls", 2, 0, 7, 1, 50, 0, 70, 30, 30},
      {"high phrase tone, nuclear h", 2, 0, 2, 1, 50, 0, 70, 60, 60},
      // A fall of more than the window: 150 to 20, its time 70 moves to 85.
      {"fall from 150", 3, 0, 2, 1, 150, 0, 85, 20, 20},
      {"high boundary after a low phrase tone", 3, 2, 2, 1, 50, 0, 70, 50, 90},
      {"... after a strong break", 3, 2, 2, 3, 50, 0, 70, 50, 80},
      {"low boundary after a break of 2", 3, 3, 2, 2, 50, 0, 70, 10, -15},
      // The phrase tone at its full level, the boundary from 3/4 of it,
      // scaled by 3/4 again: (90 + 50) x 0.75.
      {"downstepped word", 2, 2, 3, 1, 50, 1, 70, 120, 105},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    targets.clear();
    lay({le(), chat()}, {".", 13, c.phrase_tone, c.boundary_tone, c.bk});
    at(1, 0);
    set("word_inton_pos", 2);
    set("syll_stress", 1);
    set("nucl_accent_kind", c.nucleus);
    set("last_f0_level", c.last_level);
    set("word_downstep", c.downstep);
    ASSERT_EQ(run("fren_phrase_tone"), 0);
    const uint32_t before_last = rvm::tok_left(rvm::left(in_, words_[1].end, frfr61::kPhone));
    EXPECT_EQ(targets, (std::vector<Target>{{syll(1, 0).nuc_start, c.time, c.level}, {before_last, 99, c.boundary}}));
  }
  // Only on the last syllable of a word.
  targets.clear();
  set("is_word_final_syll", 0);
  EXPECT_NE(run("fren_phrase_tone"), 0);
  EXPECT_TRUE(targets.empty());
}

// The first post-nuclear level after a break of 2 is a share of the last
// level that grows with the words left (two: 100 x 0.2 + 5); in an
// exclamation 45. Its target goes on the first syllable after the
// nucleus, not on the phrase's last.
TEST_F(Tones, FirstPostnuclearTarget) {
  lay({chat(), le(), chat()}, {".", 13, 3, 3, 2});
  at(0, 0);
  set("last_f0_level", 100);
  ASSERT_EQ(run("set_first_postnuc_value", {short_cell(0, 0)}), 0);
  EXPECT_EQ(cell_short(0), 25);
  set("phrase_kind", 16);
  ASSERT_EQ(run("set_first_postnuc_value", {short_cell(0, 0)}), 0);
  EXPECT_EQ(cell_short(0), 45);

  set("phrase_kind", 13);
  set("syll_inton_pos", 3);
  set("syll_phrase_pos", 1);
  EXPECT_NE(run("first_postnucl_accent"), 0);
  EXPECT_TRUE(targets.empty());
  set("syll_phrase_pos", 0);
  ASSERT_EQ(run("first_postnucl_accent"), 0);
  EXPECT_EQ(targets, (std::vector<Target>{{syll(0, 0).nuc_start, 50, 25}}));
  EXPECT_EQ(get("postnuc_t3_level"), 25);
}

// The phrase-initial target: always in a phrase without a nucleus (which
// sets the post-nuclear level at once); left out of the sentence's first
// phrase that opens on a stressed syllable of a stressed word, placed in
// the same phrase later in the sentence.
TEST_F(Tones, PhraseInitialTarget) {
  lay({chat(), chat()}, {".", 13, 3, 3, 1});
  at(0, 0);
  set("postnuc_t3_level", -1);
  set("nucl_accent_kind", 0);
  ASSERT_EQ(run("phr_initial_F0"), 0);
  EXPECT_EQ(targets, (std::vector<Target>{{syll(0, 0).start, 0, 70}}));
  EXPECT_EQ(get("postnuc_t3_level"), 25);

  targets.clear();
  set("nucl_accent_kind", 2);
  ASSERT_EQ(run("phr_initial_F0"), 0);
  EXPECT_TRUE(targets.empty());

  sentence_first_ = false;
  lay({chat(), chat()}, {".", 13, 3, 3, 1});
  at(0, 0);
  set("nucl_accent_kind", 2);
  ASSERT_EQ(run("phr_initial_F0"), 0);
  EXPECT_EQ(targets, (std::vector<Target>{{syll(0, 0).start, 0, 70}}));
}

// A post-nuclear syllable keeps the last level for the later ones; in a
// phrase without a nucleus the syllable that carries a word's accent gets
// H*+L, high under a high phrase tone and a high boundary.
TEST_F(Tones, PostnuclearStep) {
  lay({chat(), chat()}, {".", 13, 2, 2, 1});
  at(0, 0);
  set("nucl_accent_kind", 0);
  set("last_f0_level", 64);
  ASSERT_EQ(run("fren_postnucl_f0"), 0);
  EXPECT_EQ(get("postnuc_t3_level"), 64);
  EXPECT_EQ(targets, (std::vector<Target>{{syll(0, 0).start, 0, 95}, {syll(0, 0).nuc_start, 90, 115}}));
  EXPECT_EQ(get("t3_level"), 100);
  // Off the accented syllable nothing is placed.
  targets.clear();
  fixed_here = false;
  ASSERT_EQ(run("fren_postnucl_f0"), 0);
  EXPECT_TRUE(targets.empty());
}
}  // namespace
}  // namespace tones_test
