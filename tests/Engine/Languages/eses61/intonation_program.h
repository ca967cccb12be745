// "tstt": the Castilian tone rules bound to the program's own streams,
// globals and intonation data, with every F0 target recorded as it is
// handed to insert_f0, so that a test can lay a phrase on the chart, put
// the speech stage's variables where the driver would, and read the
// targets (anchor, time and level) a rule places.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Languages/eses61/eses61_program.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/common/laid_chart.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace tstt {

// The program with insert_f0 recorded, and the one with its own insert_f0
// and the F0 track's points recorded ("tstf").
extern rvm_lang lang, lang_full;
// Binds the program once; false, saying why on standard error, if it
// could not.
bool bind_program(bool full = false);
int rule(const char* name, bool full = false);
const rvm::Manifest& manifest();
// A value table of the program's intonation data, by name (null if none).
const rvm::TableDecl* table(const char* name);

// A target as insert_f0 received it.
struct Target {
  uint32_t at;
  int32_t time, level;
};
extern std::vector<Target> targets;
// A point of the F0 track: its track, value (Hz) and time (ms).
struct Point {
  int32_t track, value;
  rvm::Real time;
};
extern std::vector<Point> points;
inline bool operator==(const Target& a, const Target& b) {
  return a.at == b.at && a.time == b.time && a.level == b.level;
}
inline void PrintTo(const Target& t, std::ostream* os) {
  *os << "{" << t.at << ", " << t.time << ", " << t.level << "}";
}

}  // namespace tstt

namespace eses61_test {

// A phrase laid on the chart: syllables of phones under words under one
// intonation phrase, and the marks the speech stage's variables take.
class ToneChart : public ::testing::Test {
 public:
  struct Syllable {
    std::vector<std::string> onset, nucleus, coda;
    int16_t stress = 0;
  };
  struct Word {
    std::vector<Syllable> syllables;
    int16_t level = 0;
    const char* accent = "undefined";
  };
  struct Phrase {
    const char* type = ".";
    const char* nuc_tone = "H";
    const char* phr_tone = "l";
    const char* bound_tone = "lb";
    int16_t bk = 4;
  };
  // The marks of one syllable.
  struct SyllMarks {
    uint32_t start, nuc_start, nuc_end, end;
    int32_t start_time;
  };
  // A syllable as the speech stage visits it: its word and place in it,
  // its number in its word and in the phrase, its stress and its place
  // towards its word's stressed syllable.
  struct Visit {
    int w, s;
    int16_t in_word, in_phrase, stress, word_pos;
  };
  struct WordMarks {
    uint32_t start, end;
    std::vector<SyllMarks> sylls;
    int16_t level;
  };

 protected:
  void SetUp() override {
    ASSERT_TRUE(tstt::bind_program(full_));
    scope_ = std::make_unique<rvm::LangScope>(full_ ? &tstt::lang_full : &tstt::lang);
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(1, 64));
    fresh();
  }
  // A new instance with an empty chart and the constants the rules use.
  void fresh() {
    if (in_ != nullptr) rvm_delete(in_);
    in_ = rvm_new();
    ASSERT_TRUE(tst::ready(in_));
    rvm::reset_compounds(in_);
    constants();
    nuclear_ = -1;
    tstt::targets.clear();
    tstt::points.clear();
  }
  void TearDown() override {
    if (in_ != nullptr) rvm_delete(in_);
    pvv_arena_free(cells_);
    scope_.reset();
  }

  int32_t handle(const char* name) {
    const int32_t h = rvm::global_handle(tstt::manifest(), name);
    EXPECT_NE(h, -1) << name;
    return h;
  }
  void set(const char* name, int16_t v) { rvm::set_short(in_, handle(name), v); }
  int16_t get(const char* name) { return rvm::get_short(in_, handle(name)); }
  void set_ptr(const char* name, uint32_t mark) { pvv::store<uint32_t>(rvm::global_value(in_, handle(name)), mark); }
  uint32_t ptr(const char* name) { return pvv::load<uint32_t>(rvm::global_value(in_, handle(name))); }

  // The constants the rules compare with, as the set-up gives them.
  void constants() {
    const struct {
      const char* name;
      int16_t v;
    } k[] = {{"span_lang", 2},        {"cur_lang", 2},          {"castilian_dialect", 0}, {"mexican_dialect", 1},
             {"cur_dialect", 0},      {"pos_before", 0},        {"pos_just_before", 1},   {"pos_at", 2},
             {"pos_just_after", 3},   {"pos_after", 4},         {"yes", 1},               {"no", 0},
             {"final_mark", 1},       {"tone_none", 0},         {"tone_H", 2},            {"tone_L", 3},
             {"tone_LSH", 4},         {"tone_LHS", 5},          {"tone_HSL", 6},          {"tone_HLS", 7},
             {"accent_stress_level", 2}, {"continuation_type", 1}, {"period_type", 13},   {"question_type", 14},
             {"excl_type", 16},       {"wh_question_type", 26}, {"postnuc_base", -1},     {"postnuc_range", 25},
             {"first_high_tone", 1},  {"peak_boosted", 0}};
    for (const auto& c : k) set(c.name, c.v);
  }

  int32_t run(const char* rule, std::vector<uint32_t> params = {}) {
    const int index = tstt::rule(rule, full_);
    EXPECT_GE(index, 0) << rule;
    return laid_chart::run_rule(in_, full_ ? tstt::lang_full : tstt::lang, index, params);
  }
  uint32_t short_cell(int i, int16_t v) { return laid_chart::short_cell(cells_, i, v); }
  int16_t cell_short(int i) const { return rvm::var_short(cells_ + 8 * i); }

  int value(const char* stream, const char* field, const std::string& v) {
    const int n = rvm::value_number(tstt::manifest(), stream, field, v.c_str());
    EXPECT_GE(n, 0) << stream << "." << field << "=" << v;
    return n;
  }
  uint32_t mark_after(int s, uint32_t m) { return laid_chart::mark_after(in_, s, m); }
  unsigned char* token(int s, uint32_t l, uint32_t r, int16_t v) { return laid_chart::token(in_, s, l, r, v); }
  unsigned char* span(int s, uint32_t from, uint32_t to, int16_t v = 0) { return laid_chart::span(in_, s, from, to, v); }
  // Appends a phone with its features and stress.
  uint32_t phone(const std::string& name, int16_t stress) {
    const rvm_stream_decl& decl = eses61::kStreamTable[eses61::kPhone];
    const int code = value("phone", "name", name);
    const uint32_t m = mark_after(eses61::kPhone, last_);
    unsigned char* d = token(eses61::kPhone, last_, m, static_cast<int16_t>(code));
    const auto* features = static_cast<const unsigned char*>(decl.feature_table) + decl.feature_row_size * code;
    for (int i = 0; i < 7; ++i) d[i] = features[i];
    pvv::store<int16_t>(d, 8, stress);
    // Its duration: a vowel 80 ms, any other phone 60.
    const int16_t ms = d[0] == static_cast<unsigned char>(value("phone", "class", "vow")) ? 80 : 60;
    span(eses61::kMs, last_, m, ms);
    time_ += ms;
    last_ = m;
    return m;
  }
  // Lays the words as one phrase (after an earlier statement over the
  // first `before` of them, when there is one); the word, syllable and
  // phrase marks are kept for at().
  void lay(const std::vector<Word>& words, const Phrase& p, std::size_t before = 0) {
    last_ = rvm::chart(in_)->start_mark;
    time_ = 0;
    uint32_t phrase_start = last_;
    words_.clear();
    for (const Word& w : words) {
      WordMarks wm{last_, 0, {}, w.level};
      for (const Syllable& s : w.syllables) {
        SyllMarks sm{last_, 0, 0, 0, time_};
        for (const auto& n : s.onset) phone(n, s.stress);
        sm.nuc_start = last_;
        for (const auto& n : s.nucleus) phone(n, s.stress);
        sm.nuc_end = last_;
        for (const auto& n : s.coda) phone(n, s.stress);
        sm.end = last_;
        span(eses61::kSyllable, sm.start, sm.end, s.stress);
        wm.sylls.push_back(sm);
      }
      wm.end = last_;
      unsigned char* d = span(eses61::kWord, wm.start, wm.end, 1);
      pvv::store<int16_t>(d, 8, w.level);
      d[10] = static_cast<unsigned char>(value("word", "acc_valu", w.accent));
      words_.push_back(wm);
    }
    if (before > 0) {
      const uint32_t first_end = words_[before].start;
      for (const uint32_t m : {phrase_start, first_end, last_}) EXPECT_EQ(vdef_proj(in_, m, eses61::kIntonPhr), 1);
      unsigned char* e = token(eses61::kIntonPhr, phrase_start, first_end, 1);
      e[2] = static_cast<unsigned char>(value("inton_phr", "type", ","));
      set_ptr("sent_start_mark", phrase_start);
      phrase_start = first_end;
    }
    unsigned char* d = before > 0 ? token(eses61::kIntonPhr, phrase_start, last_, 1)
                                  : span(eses61::kIntonPhr, phrase_start, last_, 1);
    d[2] = static_cast<unsigned char>(value("inton_phr", "type", p.type));
    d[3] = static_cast<unsigned char>(value("inton_phr", "nuc_tone", p.nuc_tone));
    d[4] = static_cast<unsigned char>(value("inton_phr", "phr_tone", p.phr_tone));
    d[5] = static_cast<unsigned char>(value("inton_phr", "bound_tone", p.bound_tone));
    pvv::store<int16_t>(d, 6, p.bk);
    set_ptr("phr_start_mark", phrase_start);
    if (before == 0) set_ptr("sent_start_mark", phrase_start);
    for (const char* g : {"phr_end_mark", "sent_end_mark"}) set_ptr(g, last_);
    // The phrase's codes as the phrase's start gives them.
    const struct {
      const char* type;
      int16_t code;
    } codes[] = {{".", 13}, {",", 1}, {";", 13}, {"?", 14}, {"??", 14}, {"!", 16}, {"!!", 16}, {"alt?", 13}, {"wh?", 26}};
    for (const auto& c : codes)
      if (std::string(c.type) == p.type) set("phr_type_code", c.code);
    set("phr_tone_code", std::string(p.phr_tone) == "h" ? 2 : 3);
    set("bound_tone_code", std::string(p.bound_tone) == "hb" ? 2 : 3);
    set("phr_bk_index", p.bk);
  }
  // The speech stage's variables at syllable s of word w, as the driver
  // leaves them before the tone rules run; pos is the syllable's place
  // towards the nucleus.
  void at(int w, int s, int16_t pos) {
    const WordMarks& wm = words_[w];
    const SyllMarks& sm = wm.sylls[s];
    set_ptr("speech_word_start", wm.start);
    set_ptr("speech_word_end", wm.end);
    set_ptr("syll_word_start_ptr", wm.start);
    set_ptr("syll_word_end_ptr", wm.end);
    set_ptr("syll_start", sm.start);
    set_ptr("syll_end", sm.end);
    set_ptr("nuc_start", sm.nuc_start);
    set_ptr("nuc_end", sm.nuc_end);
    set_ptr("acoustic_nuc_end_mark", sm.nuc_end);
    rvm::set_int(in_, handle("syll_start_time"), rvm::Real(sm.start_time).word());
    set("word_stress_level", wm.level);
    set("first_word_in_phr", w == 0 ? 1 : 0);
    const bool final_word = w + 1 == static_cast<int>(words_.size());
    const bool last_syll = s + 1 == static_cast<int>(wm.sylls.size());
    set("word_phrase_final", final_word ? 1 : 0);
    set("last_syll_in_word", last_syll ? 1 : 0);
    set("last_syll_in_phr", final_word && last_syll ? 1 : 0);
    set("syll_inton_pos", pos);
    set("word_inton_pos", nuclear_ < 0 || w > nuclear_ ? 4 : w == nuclear_ ? 2 : 0);
  }
  // The phrase's nucleus is word w, of the tone code given (H is 2); no
  // nucleus is code 0.
  void nucleus(int w, int16_t tone = 2) {
    nuclear_ = w;
    set_ptr("nucl_word_mark", w < 0 ? 0u : words_[w].start);
    set("nucl_acc_code", tone);
  }
  // Runs the driver on each syllable with the variables the speech stage
  // sets; the driver's own state stays as the syllable before left it.
  std::vector<std::vector<tstt::Target>> drive(const std::vector<Visit>& visits) {
    std::vector<std::vector<tstt::Target>> placed;
    for (const Visit& y : visits) {
      const int16_t syll_pos = get("syll_inton_pos"), word_pos = get("word_inton_pos");
      at(y.w, y.s, syll_pos);
      set("word_inton_pos", word_pos);
      set("syll_num_in_word", y.in_word);
      set("syll_num_in_phrase", y.in_phrase);
      set("syll_stress", y.stress);
      set("syll_word_pos", y.word_pos);
      EXPECT_EQ(run("generate_intonation"), 0);
      placed.push_back(take());
    }
    return placed;
  }
  std::vector<tstt::Target> take() {
    std::vector<tstt::Target> t = tstt::targets;
    tstt::targets.clear();
    return t;
  }

  void* in_ = nullptr;
  unsigned char* cells_ = nullptr;
  // A voice of the given midline and range as the voice in force and the
  // next word's (no change of voice after a word); the previous word's is
  // unset, so the first word sets the window.
  void set_voice(int32_t midline, int16_t range) {
    for (const char* v : {"cur_voice", "next_voice"}) {
      auto* d = static_cast<unsigned char*>(rvm::var_data(rvm::global_value(in_, handle(v))));
      pvv::store<int16_t>(d, 24, range);
      pvv::store<int32_t>(d, 32, rvm::Real(midline).word());
      for (int off = 40; off <= 46; off += 2) pvv::store<int16_t>(d, off, -9999);
    }
  }

  bool full_ = false;
  uint32_t last_ = 0;
  int32_t time_ = 0;
  int nuclear_ = -1;
  std::vector<WordMarks> words_;
  std::unique_ptr<rvm::LangScope> scope_;
};

}  // namespace eses61_test
