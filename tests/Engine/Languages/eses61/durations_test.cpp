// The duration stage of the program on charts the tests build: the
// consonants' durations and bursts by their context, the driver's Ms
// intervals, the transitions and their features, the pauses, the focus
// stretch and the nucleus's sequence.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/hooks/rvm_generation.h"
#include "Engine/Runtime/chart/rvm_dur.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/eses61/charts.h"

namespace {

using eses61::kStreamTable;
// Numbers of the streams, used both to index kStreamTable and as the stream argument of the chart
// calls. A syllable, word or phrase boundary lies on the same marks as the phones, and the Ms
// stream holds the durations that the rules write.
constexpr int kWord = 2, kPhone = 4, kPhrase = 5, kSyll = 7, kMs = 8;
// Byte offsets of the phone token's fields (the stream's layout).
constexpr int kNameAt = 7, kStressAt = 8, kTransitionAt = 10, kDurationAt = 12;

// A test lays phones from the left with phones(), puts words and syllables over their marks with
// span(), sets the globals that the rule reads, runs the rule and then reads back globals, phone
// fields or Ms intervals. Marks belong to the chart that the latest fresh() made, so a mark taken
// before a fresh() must not be used after it.
class Durations : public eses61_test::Instance {
 protected:
  void SetUp() override {
    Instance::SetUp();
    {
      // The constants the rules compare with; the start's rules that are
      // not built yet say so.
      rvm::LangScope scope(&rvm_lang_eses61);
      // GoogleTest allows one stderr capture at a time, so the capture must be closed by
      // GetCapturedStderr() even though its text is dropped here. Keep the two calls paired around
      // proc_start.
      testing::internal::CaptureStderr();
      EXPECT_EQ(rvm_lang_eses61.proc_start(in_), 0);
      testing::internal::GetCapturedStderr();
    }
    normal_rate();
    // Room for eight variable cells of eight bytes. A rule receives its variables as 32-bit words
    // made by pvv::ref(), so the cells are taken from the arena and not kept as plain members of
    // the fixture.
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(1, 64));
    fresh();
  }
  void TearDown() override {
    // Released before the base class tears down, the reverse of the order in SetUp().
    pvv_arena_free(cells_);
    Instance::TearDown();
  }
  // An empty chart; the speech-stage values a test does not set are 0.
  void fresh() {
    // initrvm() starts the chart again but the rule globals are a separate matter, so those a case
    // could inherit from the one before are cleared by name below. Others, such as
    // curr_phone_start, seg_dur, nuc_dur, final_mark or cur_dialect, are not in the lists, and a
    // test that depends on one has to set it itself.
    rvm::LangScope scope(&rvm_lang_eses61);
    initrvm(in_, 0, nullptr);
    // Both marks are read again after initrvm(), because phones() appends from last_ and inserts
    // its new marks before end_.
    last_ = rvm::chart(in_)->start_mark;
    end_ = rvm::chart(in_)->end_mark;
    for (const char* g : {"syll_stress", "syll_unstressed", "word_stress_level", "word_phrase_final", "focus_state",
                          "burst_dur", "pause_due"})
      set_global(g, 0);
    for (const char* g : {"syll_start", "syll_end", "syll_nuc_start", "syll_nuc_end", "speech_word_start",
                          "speech_word_end", "phrase_start_ptr", "phrase_end_ptr", "sp_word_ptr"})
      set_ptr(g, 0);
  }
  // An unknown name is reported with EXPECT and not ASSERT, since GoogleTest's ASSERT macros
  // return without a value and cannot be used in a function that answers one. Execution goes on
  // with -1.
  int32_t handle(const char* name) {
    const int32_t h = rvm::global_handle(eses61::manifest(), name);
    EXPECT_NE(h, -1) << name;
    return h;
  }
  // Pointer globals hold a mark as a raw 32-bit word, with 0 for no mark. They are stored
  // directly, while set_real() goes through the integer setter.
  void set_ptr(const char* name, uint32_t mark) { pvv::store<uint32_t>(rvm::global_value(in_, handle(name)), mark); }
  uint32_t ptr(const char* name) { return pvv::load<uint32_t>(rvm::global_value(in_, handle(name))); }
  // Real values are fixed point with four decimals: 97.2 is held as 972000. Rounding rather than
  // truncating keeps a decimal that has no exact binary form from landing one unit low.
  void set_real(const char* name, double v) {
    rvm::set_int(in_, handle(name), static_cast<int32_t>(std::llround(v * 10000)));
  }
  // Dividing the integer by 10000.0 gives the double nearest to the decimal value, which is also
  // what the literal in a test becomes. That is why tests can compare with EXPECT_EQ: 972000 /
  // 10000.0 equals 97.2 exactly.
  double real(const char* name) { return rvm::get_int(in_, handle(name)) / 10000.0; }
  int value(int s, const char* field, const std::string& v) {
    const int n = rvm::value_number(eses61::manifest(), kStreamTable[s].name, field, v.c_str());
    EXPECT_GE(n, 0) << field << "=" << v;
    return n;
  }
  // Inserts a token between two marks that are already boundaries of the stream, and answers the
  // token found to the right of l. The value given is that of field 0: for a phone its name, for a
  // syllable its stress.
  uint32_t token(int s, uint32_t l, uint32_t r, int16_t v) {
    rvm::LangScope scope(&rvm_lang_eses61);
    unsigned char buf[2];
    // The value reference must match the width of field 0, one byte for an 8-bit enumeration and
    // otherwise two.
    if (rvm::field_type(s, 0) == rvm::kTypeEnum8)
      buf[0] = static_cast<unsigned char>(v);
    else
      pvv::store<int16_t>(buf, v);
    const rvm_value_ref ref{buf, rvm::field_type(s, 0), 0};
    EXPECT_EQ(vins_tok(in_, s, l, r, &ref), 1);
    return rvm::right(in_, l, s);
  }
  // Makes a new mark in the stream between m and the chart's end. Because end_ is the right limit,
  // repeated calls on the latest mark build the chart from left to right.
  uint32_t mark_after(int s, uint32_t m) {
    rvm::LangScope scope(&rvm_lang_eses61);
    return pvv::ref(vins_sync(in_, s, m, end_));
  }
  // Appends phones with the inventory's features ("" leaves an empty
  // span); answers the marks, the first one included.
  std::vector<uint32_t> phones(const std::vector<std::string>& names) {
    rvm::LangScope scope(&rvm_lang_eses61);
    const rvm_stream_decl& decl = kStreamTable[kPhone];
    // The list starts with the mark where the new phones begin, so n names give n + 1 marks and
    // phone i lies between marks[i] and marks[i + 1]. The tests index their marks on this basis.
    std::vector<uint32_t> marks{last_};
    for (const std::string& n : names) {
      const uint32_t m = mark_after(kPhone, last_);
      if (!n.empty()) {
        const int code = value(kPhone, "name", n);
        // The token is inserted with its name alone, and the feature bytes are then filled in from
        // the row of the inventory that the name's number selects.
        unsigned char* d = rvm::tok_data(token(kPhone, last_, m, static_cast<int16_t>(code)));
        const auto* features = static_cast<const unsigned char*>(decl.feature_table) + decl.feature_row_size * code;
        // Copies bytes 0 to 6, which stop just short of kNameAt, so the name that token() stored
        // is kept. The stress, transition and duration fields lie further on and are not touched
        // by this copy.
        for (int i = 0; i < 7; ++i) d[i] = features[i];
      }
      // Moving last_ on lets a later call of phones() continue the same chart where this one
      // stopped.
      last_ = m;
      marks.push_back(m);
    }
    return marks;
  }
  // A phone must start at the mark. Where an empty span starts there instead, what lies to the
  // right is a mark and has no token data.
  unsigned char* phone_at(uint32_t mark) { return rvm::tok_data(rvm::right(in_, mark, kPhone)); }
  // Makes a phone mark a boundary of another stream as well. span() needs this at both ends before
  // it can insert its token. Neighbouring spans share a mark and so project it twice, and the
  // expected answer is 1 both times.
  void project(uint32_t mark, int s) {
    rvm::LangScope scope(&rvm_lang_eses61);
    EXPECT_EQ(vdef_proj(in_, mark, s), 1);
  }
  // A token of the stream (syllable: its stress value; word: its fields)
  // over a range of marks.
  uint32_t span(int s, uint32_t from, uint32_t to, int16_t v = 0) {
    project(from, s);
    project(to, s);
    return token(s, from, to, v);
  }
  // The Ms duration between two marks.
  int32_t ms_between(uint32_t a, uint32_t b) {
    // Puts the two marks in the first two cells, loads them as the ends of the range and lets
    // dur_expr leave the total in the last cell. The sum takes in all the intervals of a
    // consonant: a d with a closure of 35 and a release of 5 gives 40, where ms_after() gives 35.
    rvm::LangScope scope(&rvm_lang_eses61);
    for (int i : {0, 1}) {
      unsigned char* c = cells_ + 8 * i;
      rvm::set_var_type(c, rvm::kTypePointer);
      rvm::set_var_word(c, static_cast<int32_t>(i == 0 ? a : b));
    }
    rvm::set_var_type(cells_ + 56, rvm::kTypeInt);
    lpta_rpta_loadp(in_, cells_, cells_ + 8);
    dur_expr(in_, kMs, cells_ + 56);
    return rvm::var_word(cells_ + 56);
  }
  // The value of the Ms token that starts at the mark, or -1.
  int ms_after(uint32_t mark) {
    // Answers -1 both when nothing lies to the right of the mark on the Ms stream and when an
    // empty span does, so a test can tell an untimed phone from a timed one.
    const uint32_t t = rvm::right(in_, mark, kMs);
    return rvm::is_token(t) ? pvv::load<int16_t>(rvm::tok_data(t)) : -1;
  }
  // Runs a rule that takes one variable: its result, the variable's value.
  int32_t run_with(const char* rule, unsigned char* variable) {
    // The rule gets a reference to the cell and can write its answer there, so the caller reads
    // the cell afterwards. The count passed to rvm_run_rule includes the instance, which is the
    // first word.
    rvm::LangScope scope(&rvm_lang_eses61);
    const int index = eses61::rule_index(rule);
    EXPECT_GE(index, 0) << rule;
    const uint32_t words[] = {pvv::ref(in_), pvv::ref(variable)};
    return rvm_run_rule(in_, &eses61::program_rules().rules[index], words, 2);
  }
  int32_t run_with_two(const char* rule, uint32_t a, uint32_t b) {
    rvm::LangScope scope(&rvm_lang_eses61);
    const int index = eses61::rule_index(rule);
    EXPECT_GE(index, 0) << rule;
    // Uses the third and fourth cells, clear of the first two that ms_between() overwrites.
    for (int i : {2, 3}) {
      unsigned char* c = cells_ + 8 * i;
      rvm::set_var_type(c, rvm::kTypePointer);
      rvm::set_var_word(c, static_cast<int32_t>(i == 2 ? a : b));
    }
    const uint32_t words[] = {pvv::ref(in_), pvv::ref(cells_ + 16), pvv::ref(cells_ + 24)};
    return rvm_run_rule(in_, &eses61::program_rules().rules[index], words, 3);
  }
  // The starting value is the caller's choice so that it can show whether the rule wrote at all:
  // started from 17, a rule that does nothing gives 17 back.
  int32_t run_int(const char* rule, int32_t start) {
    unsigned char* c = cells_ + 40;
    rvm::set_var_type(c, rvm::kTypeInt);
    rvm::set_var_word(c, start);
    EXPECT_EQ(run_with(rule, c), 0) << rule;
    return rvm::var_word(c);
  }
  // Cells by byte offset: 0 and 8 hold marks for ms_between() and for the rules run by hand, 16
  // and 24 the marks of run_with_two(), 32 a real value, 40 the integer of run_int() or the kind
  // of an interval, 48 the value of the focus test and 56 the sum from dur_expr. A new helper must
  // not take a cell that is still in use around its call.
  unsigned char* cells_ = nullptr;
  uint32_t last_ = 0, end_ = 0;
};

// ---- Consonants -------------------------------------------------------

struct Context {
  // The field c counts phones but phrase_mark counts marks. For {"p", "a"} with c = 0, phrase mark
  // 0 is the boundary before p, so p opens the phrase.
  std::vector<std::string> phones;
  int c;                            // the consonant's index
  int16_t syll_stress = 1;
  std::vector<int16_t> stress = {};  // phone.stress of each phone (0 when not given)
  int phrase_mark = -1;              // a mark that is an inton_phr boundary
  bool word_final = false;           // speech_word_end is the consonant's end
  int16_t phrase_final = 0, word_stress = 1, unstressed = 0;
};

// The tables fill this and Context by position, so the order of the members matters. For example
// {{"a", "s", "a"}, 1, 0, {}, -1, false, 0, 1, 1} is the s of a-s-a with syll_stress 0, no phone
// stresses, no phrase boundary, not word-final, phrase_final 0, word_stress 1 and unstressed 1.
struct Case {
  const char* what;
  const char* rule;
  Context at;
  double ms;
  int burst;  // -1: not looked at
};

class ConsonantRules : public Durations {
 protected:
  // Builds the row's context on a new chart, runs the one rule directly without the driver, and
  // reads its two results from the globals seg_dur and burst_dur.
  void check(const Case& c) {
    fresh();
    const Context& x = c.at;
    const std::vector<uint32_t> m = phones(x.phones);
    // The list may be shorter than the phones, and the ones left out keep the stress they were
    // inserted with. Phone stress is separate from syll_stress, and some rows set the two
    // differently on purpose.
    for (std::size_t i = 0; i < x.stress.size(); ++i)
      if (x.stress[i] != 0) pvv::store<int16_t>(phone_at(m[i]) + kStressAt, x.stress[i]);
    if (x.phrase_mark >= 0) project(m[static_cast<std::size_t>(x.phrase_mark)], kPhrase);
    set_ptr("curr_phone_start", m[static_cast<std::size_t>(x.c)]);
    set_ptr("curr_phone_end", m[static_cast<std::size_t>(x.c) + 1]);
    // Otherwise speech_word_end stays at the 0 that fresh() gave it, which no phone's end can
    // equal.
    if (x.word_final) set_ptr("speech_word_end", m[static_cast<std::size_t>(x.c) + 1]);
    set_global("syll_stress", x.syll_stress);
    set_global("word_phrase_final", x.phrase_final);
    set_global("word_stress_level", x.word_stress);
    set_global("syll_unstressed", x.unstressed);
    // Starting from 0 means that a burst in the result was set by this rule and not left over from
    // the row before.
    set_global("burst_dur", 0);
    // No row expects 77, so a rule that fails to set a duration cannot pass by accident.
    set_real("seg_dur", 77);
    EXPECT_EQ(run(c.rule), 0) << c.what;
    EXPECT_EQ(real("seg_dur"), c.ms) << c.what;
    if (c.burst >= 0) { EXPECT_EQ(global("burst_dur"), c.burst) << c.what; }
  }
};

TEST_F(ConsonantRules, EachConsonantIsTimedByTheFirstCaseThatHolds) {
  // Several rows differ in one condition to show what decides. The phones a-d-s give 35 when d
  // ends its word and 50 when it does not. s before t gives 50 with syll_stress 0 and 75 with 1 or
  // 2. t before i keeps its closure of 75 but releases in 20 ms when the i carries phone stress
  // and in 10 when it does not. A p before the pause is 60 * 1.7 = 102.
  const Case cases[] = {
      {"d between vowels", "span_ph_d_dur", {{"a", "d", "a"}, 1}, 35, 5},
      {"d after n, inside its word", "span_ph_d_dur", {{"a", "n", "d", "o"}, 2}, 10, 5},
      {"d first, before a vowel other than e", "span_ph_d_dur", {{"d", "a"}, 0}, 50, 5},
      {"d first, before e", "span_ph_d_dur", {{"d", "e"}, 0}, 45, 5},
      {"d ending its word", "span_ph_d_dur", {{"a", "d", "s"}, 1, 1, {}, -1, true}, 35, 0},
      {"d before an obstruent: no burst", "span_ph_d_dur", {{"a", "d", "s"}, 1}, 50, 0},
      {"d before the tap: the long burst", "span_ph_d_dur", {{"d", "r", "a"}, 0}, 50, 13},
      {"s before the pause", "span_ph_s_dur", {{"a", "s", "#"}, 1}, 120, 0},
      {"s before t, unstressed", "span_ph_s_dur", {{"a", "s", "t"}, 1, 0}, 50, -1},
      {"s before t, stressed", "span_ph_s_dur", {{"a", "s", "t"}, 1, 1}, 75, -1},
      {"s before t, secondary stress: the stressed value", "span_ph_s_dur", {{"a", "s", "t"}, 1, 2}, 75, -1},
      {"s before a voiced obstruent: timed as z", "span_ph_s_dur", {{"a", "s", "b", "a"}, 1, 1}, 55, -1},
      {"s before a voiced obstruent, unstressed: as z", "span_ph_s_dur", {{"a", "s", "b", "a"}, 1, 0}, 55, -1},
      {"s after s", "span_ph_s_dur", {{"s", "s", "a"}, 1}, 50, -1},
      // After a consonant: short before l, longer before a glide or a vowel
      // (the phone table holds the nasals and the tap no sonorants: they
      // take an obstruent's 55).
      {"s between consonants, before l", "span_ph_s_dur", {{"n", "s", "l", "a"}, 1}, 20, -1},
      {"s between consonants, before a glide", "span_ph_s_dur", {{"n", "s", "w", "a"}, 1}, 60, -1},
      {"s after a consonant, before a vowel", "span_ph_s_dur", {{"n", "s", "a"}, 1}, 60, -1},
      {"s between vowels, unstressed syllable", "span_ph_s_dur", {{"a", "s", "a"}, 1, 0, {}, -1, false, 0, 1, 1}, 70, -1},
      {"s between vowels", "span_ph_s_dur", {{"a", "s", "a"}, 1}, 100, -1},
      {"R whatever its context", "span_ph_R_dur", {{"s", "R", "#"}, 1}, 60, -1},
      {"j as R", "span_ph_j_dur", {{"a", "j", "a"}, 1}, 60, -1},
      {"the glottal stop", "span_ph_glot_dur", {{"a", "t", "a"}, 1}, 90, -1},
      {"n before the vowel, stressed", "span_ph_n_dur", {{"a", "n", "a"}, 1, 1}, 60, -1},
      {"n unstressed, phrase-final word", "span_ph_n_dur", {{"a", "n", "a"}, 1, 0, {}, -1, false, 1}, 40, -1},
      {"n unstressed", "span_ph_n_dur", {{"a", "n", "a"}, 1, 0}, 25, -1},
      {"n before the pause", "span_ph_n_dur", {{"a", "n", "#"}, 1}, 100, -1},
      {"n before a voiced stop", "span_ph_n_dur", {{"a", "n", "d", "a"}, 1}, 70, -1},
      {"m after a nasal, unstressed", "span_ph_m_dur", {{"n", "m", "a"}, 1, 0}, 20, -1},
      {"m after a nasal, stressed", "span_ph_m_dur", {{"n", "m", "a"}, 1, 1}, 40, -1},
      {"p opening the phrase", "span_ph_p_dur", {{"p", "a"}, 0, 1, {}, 0}, 5, 10},
      {"p before the pause: 60 times 1.7, no burst", "span_ph_p_dur", {{"a", "p", "#"}, 1}, 102, 0},
      {"p stressed between vowels", "span_ph_p_dur", {{"a", "p", "a"}, 1, 1, {0, 1}}, 70, 10},
      {"p before the tap", "span_ph_p_dur", {{"a", "p", "r", "a"}, 1}, 50, 15},
      {"p before w", "span_ph_p_dur", {{"a", "p", "w", "a"}, 1}, 50, 16},
      {"r after a voiceless consonant", "span_ph_r_dur", {{"t", "r", "a"}, 1}, 30, -1},
      {"r between vowels: the tap's default", "span_ph_r_dur", {{"a", "r", "a"}, 1}, 23, -1},
      {"l between unstressed vowels", "span_ph_l_dur", {{"a", "l", "a"}, 1}, 30, -1},
      {"l after the tap", "span_ph_l_dur", {{"r", "l", "a"}, 1}, 50, -1},
      {"T before the pause", "span_ph_T_dur", {{"a", "T", "#"}, 1}, 95, 20},
      {"B between a vowel and a glide", "span_ph_B_dur", {{"a", "B", "y"}, 1}, 15, -1},
      {"B elsewhere", "span_ph_B_dur", {{"a", "B", "a"}, 1}, 30, -1},
      {"ng before a voiced stop", "span_ph_ng_dur", {{"a", "ng", "g"}, 1}, 90, -1},
      {"G before l", "span_ph_G_dur", {{"a", "G", "l"}, 1}, 35, -1},
      {"G unstressed", "span_ph_G_dur", {{"a", "G", "a"}, 1, 0}, 45, -1},
      {"b after a nasal, before a vowel", "span_ph_b_dur", {{"m", "b", "a"}, 1}, 10, 5},
      {"w first", "span_ph_w_dur", {{"w", "a"}, 0}, 30, -1},
      {"w after an obstruent", "span_ph_w_dur", {{"k", "w", "a"}, 1}, 15, -1},
      {"k opening the phrase", "span_ph_k_dur", {{"k", "a"}, 0, 1, {}, 0}, 5, 20},
      {"k before s and a consonant", "span_ph_k_dur", {{"a", "k", "s", "t"}, 1}, 15, 0},
      {"k before a stop: no release", "span_ph_k_dur", {{"a", "k", "t", "a"}, 1}, 55, 0},
      {"k stressed before i: the syllable's stress 0 sets the closure", "span_ph_k_dur",
       {{"a", "k", "i"}, 1, 0, {0, 1}}, 50, 25},
      {"t after n", "span_ph_t_dur", {{"n", "t", "a"}, 1}, 20, 10},
      {"t stressed before w", "span_ph_t_dur", {{"a", "t", "w"}, 1, 1, {0, 1}}, 50, 30},
      {"t stressed before the designated i", "span_ph_t_dur", {{"a", "t", "i"}, 1, 1, {0, 1}}, 75, 20},
      {"t unstressed before i: the plain release", "span_ph_t_dur", {{"a", "t", "i"}, 1, 1}, 75, 10},
      {"g between vowels", "span_ph_g_dur", {{"a", "g", "a"}, 1}, 45, 10},
      {"g after n inside its word", "span_ph_g_dur", {{"n", "g", "a"}, 1}, 10, 10},
      {"g first before l", "span_ph_g_dur", {{"g", "l", "a"}, 0}, 20, 10},
      {"D before the pause", "span_ph_D_dur", {{"a", "D", "#"}, 1}, 80, -1},
      {"D in a reduced word", "span_ph_D_dur", {{"a", "D", "o"}, 1, 1, {0, 0, 1}, -1, false, 0, -1}, 35, -1},
      {"y between vowels", "span_ph_y_dur", {{"a", "y", "a"}, 1}, 40, -1},
      {"y after a voiced obstruent before a stressed vowel", "span_ph_y_dur", {{"b", "y", "a"}, 1, 1, {0, 0, 1}}, 5, -1},
      {"z unstressed", "span_ph_z_dur", {{"a", "z", "m"}, 1, 0}, 55, -1},
      {"f opening the phrase", "span_ph_f_dur", {{"f", "a"}, 0, 1, {}, 0}, 120, -1},
      {"S after t", "span_ph_S_dur", {{"t", "S", "a"}, 1}, 40, -1},
      {"S elsewhere", "span_ph_S_dur", {{"a", "S", "a"}, 1}, 150, -1},
      {"Y, a fricative", "span_ph_Y_dur", {{"a", "Y", "a"}, 1}, 50, -1},
      {"L in Castilian, with its release", "span_ph_L_dur", {{"a", "L", "a"}, 1}, 35, 20},
      {"N", "span_ph_N_dur", {{"a", "N", "a"}, 1}, 75, -1},
      {"Z", "span_ph_Z_dur", {{"a", "Z", "a"}, 1}, 20, -1},
  };
  // A row depends on nothing from the one before it, since check() rebuilds the chart and sets the
  // context again, so rows can be added or moved freely.
  for (const Case& c : cases) check(c);
}

// L has each Spanish dialect's own closure and release; in the Mexican
// dialect it is shorter with a longer release.
TEST_F(ConsonantRules, LIsTimedByItsDialect) {
  // The same phones and position in both cases, so the dialect alone accounts for the change from
  // 35 and 20 to 25 and 30.
  const Case castilian{"L in Castilian", "span_ph_L_dur", {{"a", "L", "a"}, 1}, 35, 20};
  const Case mexican{"L in Mexican", "span_ph_L_dur", {{"a", "L", "a"}, 1}, 25, 30};
  check(castilian);
  // fresh() does not touch cur_dialect, so the setting lasts through the fresh() inside check().
  // For the same reason it has to be put back to 0 by hand.
  set_global("cur_dialect", 1);
  check(mexican);
  set_global("cur_dialect", 0);
}

// Mexican Spanish weakens the s: before d in an unstressed syllable it is
// timed as D (30 ms there), between two sonorants (the second unstressed)
// in a word of no stress as z (60 ms there); elsewhere, and in Castilian,
// by its context alone.
TEST_F(ConsonantRules, TheMexicanSIsTimedAsDOrZWhereItWeakens) {
  // Here syll_stress is 0 and syll_unstressed is 1 while the word itself keeps a stress of 1: the
  // weakening before d goes by the syllable.
  const Context before_d{{"a", "s", "d", "a"}, 1, 0, {}, -1, false, 0, 1, 1};
  // This context has a word stress of 0. The next two each change one thing in it, the word's
  // stress to 1 or the stress of the following a to 1, and either change is enough to keep the s
  // at its full 100 ms.
  const Context between_sonorants{{"a", "s", "a"}, 1, 1, {}, -1, false, 0, 0, 0};
  const Context stressed_word{{"a", "s", "a"}, 1, 1, {}, -1, false, 0, 1, 0};
  const Context stressed_next{{"a", "s", "a"}, 1, 1, {0, 0, 1}, -1, false, 0, 0, 0};
  // The values the D and z rules give the consonant in those contexts.
  check({"D rule", "span_ph_D_dur", before_d, 30, -1});
  // Fixes the 60 that the table below expects of a weakened s. If the rule for D or z is retuned,
  // these two checks fail along with the Mexican column and show where the change came from.
  check({"z rule", "span_ph_z_dur", between_sonorants, 60, -1});
  const struct {
    const char* what;
    Context at;
    double castilian, mexican;
  } cases[] = {
      {"s before d, unstressed syllable", before_d, 55, 30},
      {"s between sonorants in an unstressed word", between_sonorants, 100, 60},
      {"s between sonorants in a stressed word", stressed_word, 100, 100},
      {"s before a stressed sonorant", stressed_next, 100, 100},
  };
  for (const auto& c : cases) {
    // Runs the same context under both dialects. Before d the s is 55 in Castilian and 30 in
    // Mexican, while in the stressed word it is 100 in both.
    check({c.what, "span_ph_s_dur", c.at, c.castilian, -1});
    set_global("cur_dialect", 1);
    check({c.what, "span_ph_s_dur", c.at, c.mexican, -1});
    set_global("cur_dialect", 0);
  }
}

// The driver: the consonants of a stretch, each with its Ms interval and
// the release at its end; vowels, the pause and C are not timed.
TEST_F(Durations, TheDriverWritesEachConsonantsIntervalAndItsBurst) {
  // Five phones give the marks m[0] to m[5], so d starts at m[1], s at m[3] and the pause at m[4].
  const std::vector<uint32_t> m = phones({"a", "d", "a", "s", "#"});
  set_global("syll_stress", 1);
  ASSERT_EQ(run_with_two("span_cons_durs", m[0], m[5]), 0);
  // d between vowels: its 35 ms, then its release interval of 5 ms.
  EXPECT_EQ(ms_after(m[1]), 35);
  // Adds up both intervals of d, 35 + 5, whereas the check above sees just the first of them.
  EXPECT_EQ(ms_between(m[1], m[2]), 40);
  // The global is overwritten for each consonant in turn, so after the run it speaks for s, the
  // last one timed. The burst of d has to be read from its own phone.
  EXPECT_EQ(global("burst_dur"), 0) << "reset for s, which has no burst";
  // d's last 5 ms are its release interval, and d's phone records it.
  EXPECT_EQ(pvv::load<int16_t>(phone_at(m[1]) + kDurationAt), 5);
  EXPECT_EQ(ms_between(m[3], m[4]), 120) << "s before the pause, without a release";
  EXPECT_EQ(ms_after(m[0]), -1) << "the vowel is not timed here";
  EXPECT_EQ(ms_after(m[4]), -1) << "nor the pause";

  fresh();
  const std::vector<uint32_t> v = phones({"a", "C", "o"});
  // The driver still answers 0 when it meets a phone it does not time, so the absence of an
  // interval is what the test has to look for.
  ASSERT_EQ(run_with_two("span_cons_durs", v[0], v[3]), 0);
  EXPECT_EQ(ms_after(v[1]), -1) << "C has no rule";
}

TEST_F(Durations, AConsonantInALongSyllableIsShortenedButNotASonorant) {
  // One syllable of four phones: s t r a.
  const std::vector<uint32_t> m = phones({"s", "t", "r", "a"});
  // The driver finds the length of the syllable through a syllable token on the chart and the two
  // pointers set below, so the test supplies both.
  span(kSyll, m[0], m[4], 1);
  set_ptr("syll_start", m[0]);
  set_ptr("syll_end", m[4]);
  set_global("syll_stress", 1);
  // The stretch stops at m[3], before the vowel, though the syllable runs on to m[4]. The vowel
  // still counts towards the four phones.
  ASSERT_EQ(run_with_two("span_cons_durs", m[0], m[3]), 0);
  // 75 * 0.90 = 67.5, and the half millisecond added before truncation makes it 68.
  EXPECT_EQ(ms_between(m[0], m[1]), 68) << "s before t, 75 times 0.90, rounded";
  // Looks at the first interval alone, so a release that follows the closure of t does not enter
  // the comparison.
  EXPECT_EQ(ms_after(m[1]), 36) << "t after s, 40 times 0.90";
  EXPECT_EQ(ms_between(m[2], m[3]), 30) << "the tap after t keeps its 30";
}

// ---- Transitions --------------------------------------------------------

struct TransCase {
  const char* what;
  std::vector<std::string> phones;  // the transition follows phone 0
  double ms;
};

TEST_F(Durations, EachTransitionIsTimedByTheRuleOfThePhoneItLeaves) {
  // The result can depend on two phones ahead. An s before o gives 50, but before a and then the
  // stop t it gives 1. A vowel before s gives 10 when a second s follows and 60 when the pause
  // does.
  const TransCase cases[] = {
      {"r before a consonant", {"r", "t", "a"}, 10},
      {"r before the pause", {"r", "#"}, 10},
      {"R before a vowel", {"R", "a"}, 45},
      {"R last", {"R"}, 45},
      {"L before a", {"L", "a", "i"}, 70},
      {"N before a front phone after e", {"N", "e", "i"}, 30},
      {"L before o, then the pause", {"L", "o", "#"}, 70},
      {"N before e, then an obstruent", {"N", "e", "s"}, 15},
      {"L last", {"L"}, 50},
      {"n before a stop", {"n", "t"}, 1},
      {"m before a fricative", {"m", "f"}, 10},
      {"n before a vowel", {"n", "a"}, 30},
      {"p before a stop after the next phone", {"p", "s", "t"}, 1},
      {"p before i", {"p", "i"}, 40},
      {"p before a front vowel", {"p", "e"}, 36},
      {"t before e", {"t", "e"}, 25},
      {"t before a", {"t", "a"}, 60},
      {"t before the pause", {"t", "#"}, 50},
      {"f before i", {"f", "i"}, 50},
      {"s before a back vowel", {"s", "o"}, 50},
      {"s before a stop after the next phone", {"s", "a", "t"}, 1},
      {"l, no class of its own", {"l", "a"}, 30},
      {"the pause", {"#", "a"}, 1},
      {"a vowel before a doubled phone", {"a", "s", "s"}, 10},
      {"a back vowel before a, then y", {"o", "a", "y"}, 75},
      {"a front vowel before a, then w", {"e", "a", "w"}, 50},
      {"a vowel before the pause after the next phone", {"a", "s", "#"}, 60},
      {"a central vowel before o, then a glide", {"a", "o", "y"}, 75},
      {"a vowel before another phone, then r", {"o", "i", "r"}, 50},
  };
  for (const TransCase& c : cases) {
    fresh();
    const std::vector<uint32_t> m = phones(c.phones);
    // The rule is handed just the variable for its answer. It takes the phone it leaves from these
    // pointers and the phones that follow from the chart, which is why the rows list the later
    // phones as well.
    set_ptr("curr_phone_start", m[0]);
    set_ptr("curr_phone_end", m[1]);
    set_ptr("next_phone_end", m[1]);
    // Starts from 0, a value that no row expects, so a rule that leaves the variable alone fails
    // here.
    EXPECT_EQ(run_int("get_trans_dur", 0), c.ms) << c.what;
  }
}

TEST_F(Durations, TheTransitionFeatureMarksAnAspiratedOrAVoicedTransition) {
  struct Feature {
    const char* what;
    std::vector<std::string> phones;
    const char* value;
  } cases[] = {
      {"p before the pause: aspirated", {"p", "#"}, "asp"},
      {"two voiceless phones keep their value", {"s", "t"}, "undefined"},
      {"a nasal before a stop keeps its value", {"m", "b"}, "undefined"},
      {"a vowel before a vowel: voiced", {"a", "e"}, "tvoic"},
      {"the pause keeps its value", {"#", "a"}, "undefined"},
  };
  for (const Feature& c : cases) {
    fresh();
    const std::vector<uint32_t> m = phones(c.phones);
    set_ptr("curr_phone_start", m[0]);
    set_ptr("curr_phone_end", m[1]);
    // The rule writes the transition field of the current phone. phones() does not fill that
    // field, so the rows that expect "undefined" show that the rule left it as it was.
    ASSERT_EQ(run("span_trans_features"), 0);
    EXPECT_EQ(phone_at(m[0])[kTransitionAt], value(kPhone, "transition", c.value)) << c.what;
  }
}

TEST_F(Durations, TheTransitionsOfASyllableAreIntervalsOfTheirOwn) {
  const std::vector<uint32_t> m = phones({"p", "a", "n", "t"});
  // The syllable covers p, a and n. The t stays outside it and serves as the right context of n.
  span(kSyll, m[0], m[3], 1);
  set_ptr("syll_start", m[0]);
  set_ptr("syll_end", m[3]);
  ASSERT_EQ(run("insert_transitions"), 0);
  // After p, a and n an empty span, timed by its rule.
  const uint32_t after_p = rvm::right(in_, m[1], kPhone);
  // An empty span shows up as a mark directly to the right of m[1] on the phone stream, where the
  // next phone's token would otherwise be found.
  ASSERT_TRUE(rvm::is_mark(after_p)) << "no empty span after p";
  EXPECT_EQ(ms_after(m[1]), 1) << "p before a, then the nasal n";
  // The same lookup from the end of a. The timing is then read from m[2], because the transition's
  // interval starts where the phone ends.
  const uint32_t after_a = rvm::right(in_, m[2], kPhone);
  ASSERT_TRUE(rvm::is_mark(after_a));
  EXPECT_EQ(ms_after(m[2]), 30) << "a before n";
  EXPECT_EQ(ms_after(m[3]), 1) << "n before the stop t, outside the syllable";
  // The span after the syllable's last phone lies inside the syllable: the
  // next one starts after it.
  const uint32_t after_n = rvm::right(in_, m[3], kPhone);
  ASSERT_TRUE(rvm::is_mark(after_n));
  EXPECT_TRUE(rvm::in_stream(in_, after_n, kSyll));
}

// ---- Pauses and focus -------------------------------------------------

TEST_F(Durations, TheFocusStretchLengthensOnlyTheEmphasisedSyllable) {
  // Both conditions must hold, level 3 and state 2. With either one missing the rule answers 94
  // and leaves the 100 untouched. When both hold it answers 0 and the value becomes 100 * 1.10 =
  // 110.
  struct Focus {
    int16_t level, state;
    int32_t result;
    double ms;
  } cases[] = {{3, 2, 0, 110}, {2, 2, 94, 100}, {3, 1, 94, 100}};
  for (const Focus& f : cases) {
    set_global("word_stress_level", f.level);
    set_global("focus_state", f.state);
    // The value is changed in place as fixed point, from 1000000 to 1100000 in the first row.
    unsigned char* c = cells_ + 48;
    rvm::set_var_type(c, rvm::kTypeReal);
    rvm::set_var_word(c, 100 * 10000);
    EXPECT_EQ(run_with("stretch_focus", c), f.result) << f.level << "/" << f.state;
    EXPECT_EQ(rvm::var_word(c), static_cast<int32_t>(f.ms * 10000)) << f.level << "/" << f.state;
  }
}

// ---- The nucleus --------------------------------------------------------

TEST_F(Durations, TheStartValueComesFromTheVowel) {
  const std::pair<const char*, double> vowels[] = {{"a", 120}, {"o", 110}, {"i", 100}, {"e", 110}, {"u", 100}};
  for (const auto& [vowel, ms] : vowels) {
    fresh();
    // The t keeps the nucleus away from the chart's start, so it lies between m[1] and m[2] and
    // the rule has to follow the pointers to reach the vowel.
    const std::vector<uint32_t> m = phones({"t", vowel});
    set_ptr("syll_nuc_start", m[1]);
    set_ptr("syll_nuc_end", m[2]);
    ASSERT_EQ(run("assign_span_start_dur"), 0);
    EXPECT_EQ(real("nuc_dur"), ms) << vowel;
  }
}

TEST_F(Durations, ALongWordShortensItsNucleiUnlessItEndsThePhrase) {
  struct Length {
    int syllables;
    bool phrase_end;
    double start, ms;
  } cases[] = {{3, false, 100, 100}, {4, false, 100, 95},  {5, false, 100, 90}, {7, false, 100, 85},
               {4, true, 100, 100},  {4, false, 20.5, 20}, {5, false, 21, 20}};
  // Four syllables scale by 0.95, five by 0.90 and seven by 0.85, while three leave the value
  // alone. The last two rows reach the floor of 20: 20.5 * 0.95 = 19.475 and 21 * 0.90 = 18.9
  // would both fall below it.
  for (const Length& l : cases) {
    fresh();
    // A word of single vowels, with a syllable laid over each one, so the number of phones is also
    // the number of syllables.
    std::vector<std::string> names(static_cast<std::size_t>(l.syllables), "a");
    const std::vector<uint32_t> m = phones(names);
    for (int i = 0; i < l.syllables; ++i) span(kSyll, m[static_cast<std::size_t>(i)], m[static_cast<std::size_t>(i) + 1]);
    // The phrase boundary at the word's last mark is the one difference between the two rows of
    // four syllables that start from 100. It holds off the shortening, giving 100 instead of 95.
    if (l.phrase_end) project(m.back(), kPhrase);
    set_ptr("speech_word_start", m.front());
    set_ptr("speech_word_end", m.back());
    set_real("nuc_dur", l.start);
    ASSERT_EQ(run("word_syll_adjust"), 0);
    EXPECT_EQ(real("nuc_dur"), l.ms) << l.syllables << (l.phrase_end ? " at the phrase end" : "");
  }
}

TEST_F(Durations, EstarAfterAnInterrogativeEndsTheSequenceAt20Ms) {
  // The same words are tried with the syllable of estar unstressed and stressed. Just the
  // unstressed one may end at 20, which shows that the shortcut depends on stress as well as on
  // the two words.
  for (int16_t stress : {0, 1}) {
    fresh();
    // qué está: the interrogative's vowel, then estar's first vowel.
    const std::vector<uint32_t> m = phones({"e", "e", "s"});
    const uint32_t q = span(kWord, m[0], m[1]), e = span(kWord, m[1], m[3]);
    // Sets a word field by name, taking its offset and width from the stream's declaration. The
    // name must belong to the word stream, as the search runs until it matches. A null value
    // stores 0.
    auto field = [&](uint32_t w, const char* name, const char* v) {
      const rvm_stream_decl& d = kStreamTable[kWord];
      int f = 0;
      while (std::string(d.fields[f].name) != name) ++f;
      unsigned char* at = rvm::tok_data(w) + d.field_offsets[f];
      const int n = v == nullptr ? 0 : value(kWord, name, v);
      if (d.fields[f].type == rvm::kTypeEnum8) *at = static_cast<unsigned char>(n);
      else pvv::store<int16_t>(at, static_cast<int16_t>(n));
    };
    field(q, "subcat", "interrog");
    field(e, "subcat", "estar");
    field(e, "stress_level", nullptr);
    // The syllable in hand is the first of the second word, so the interrogative is found to the
    // left of speech_word_start, outside the word being timed.
    set_ptr("syll_nuc_start", m[1]);
    set_ptr("syll_nuc_end", m[2]);
    set_ptr("syll_start", m[1]);
    set_ptr("syll_end", m[3]);
    set_ptr("speech_word_start", m[1]);
    set_ptr("speech_word_end", m[3]);
    set_global("syll_stress", stress);
    // The two globals are kept opposite to each other, so the rules never see a syllable that is
    // both stressed and unstressed.
    set_global("syll_unstressed", stress == 0 ? 1 : 0);
    set_global("word_stress_level", 0);
    set_global("final_mark", 1);
    set_global("comma_type", 1);
    ASSERT_EQ(run("assign_span_nuc_durs"), 0);
    if (stress == 0) { EXPECT_EQ(real("nuc_dur"), 20); }
    else EXPECT_NE(real("nuc_dur"), 20);
  }
}

TEST_F(Durations, TheSequenceRunsItsStepsInOrder) {
  // a stressed syllable "ta" of an unstressed word: 120 (a), then
  // shorten_unstress (0.90, floor 60) = 108, syll_phone_adjust: two phones,
  // no factor; word_stress_adjust_dur (0.90, cap... floor 80) = 97.2; then
  // the vowel gets its interval.
  const std::vector<uint32_t> m = phones({"t", "a"});
  span(kSyll, m[0], m[2], 1);
  set_ptr("syll_start", m[0]);
  set_ptr("syll_end", m[2]);
  set_ptr("syll_nuc_start", m[1]);
  set_ptr("syll_nuc_end", m[2]);
  set_ptr("speech_word_start", m[0]);
  set_ptr("speech_word_end", m[2]);
  set_global("syll_stress", 1);
  set_global("word_stress_level", 0);
  set_global("final_mark", 1);
  set_global("comma_type", 1);
  ASSERT_EQ(run("assign_nuc_durs"), 0);
  // The exact value stays in nuc_dur: 120 * 0.90 = 108, then 108 * 0.90 = 97.2.
  EXPECT_EQ(real("nuc_dur"), 97.2);
  // The interval is a whole number: 97.2 + 0.5 = 97.7, truncated to 97.
  EXPECT_EQ(ms_between(m[1], m[2]), 97);
}


// One step of the sequence on a syllable: the phones, the nucleus and the
// syllable (indices of marks), the globals the step reads, the value it
// starts from and the value it leaves.
struct Step {
  const char* what;
  const char* rule;
  std::vector<std::string> phones;
  int nuc_start, nuc_end, syll_start, syll_end;
  // Applied after the defaults that check() sets, so a row names just the globals in which it
  // differs from them.
  std::vector<std::pair<const char*, int16_t>> globals;
  double start, ms;
  std::vector<int> phrase_marks = {};
  std::vector<int16_t> stress = {};
};

class NucleusSteps : public Durations {
 protected:
  // Runs one step on its own, with nuc_dur given and read back, so a row shows the effect of that
  // step without those that come before or after it in the full sequence.
  void check(const Step& c) {
    fresh();
    // fresh() does not clear these globals, so they are set again for each row. A row chooses its
    // kind of phrase through phrase_type: 1 matches comma_type for a continuation, 3 matches
    // quest_type for a question, and the 0 below serves for a statement.
    set_global("final_mark", 1);
    set_global("comma_type", 1);
    set_global("quest_type", 3);
    set_global("wh_quest_type", 9);
    set_global("phrase_type", 0);
    set_global("syll_word_pos", 0);
    set_global("word_syll_count", 0);
    set_global("word_final_syll", 0);
    set_global("phrase_final_syll", 0);
    const std::vector<uint32_t> m = phones(c.phones);
    auto at = [&](int i) { return m[static_cast<std::size_t>(i)]; };
    for (std::size_t i = 0; i < c.stress.size(); ++i)
      if (c.stress[i] != 0) pvv::store<int16_t>(phone_at(m[i]) + kStressAt, c.stress[i]);
    for (int p : c.phrase_marks) project(at(p), kPhrase);
    span(kSyll, at(c.syll_start), at(c.syll_end), 1);
    set_ptr("syll_start", at(c.syll_start));
    set_ptr("syll_end", at(c.syll_end));
    set_ptr("syll_nuc_start", at(c.nuc_start));
    set_ptr("syll_nuc_end", at(c.nuc_end));
    // The word always spans all the phones of the row, even those outside the syllable. That is
    // how a row can place a syllable inside its word, as in t-a-a with the syllable on the last a.
    set_ptr("speech_word_start", m.front());
    set_ptr("speech_word_end", m.back());
    // The phrase starts at the syllable in hand, so a row that also sets phrase_final_syll
    // describes a phrase of one syllable.
    set_ptr("phrase_start_ptr", at(c.syll_start));
    for (const auto& [name, v] : c.globals) set_global(name, v);
    set_real("nuc_dur", c.start);
    ASSERT_EQ(run(c.rule), 0) << c.what;
    EXPECT_EQ(real("nuc_dur"), c.ms) << c.what;
  }
};

TEST_F(NucleusSteps, EachStepScalesOrShiftsTheNucleusByItsContext) {
  // Limits apply after the factor: 30 * 0.55 = 16.5 is raised to 20, 62 * 0.90 = 55.8 to 60, and
  // 480 * 1.10 = 528 is cut to 500. Factors can build on each other, as when 55 is halved to 27.5
  // for an a before another a. The rows of add_cast_dur add or take milliseconds instead: 30 for a
  // diphthong, 65 when it is stressed at the phrase's end, and 20 less before a glide that opens
  // the next syllable.
  const Step steps[] = {
      // Unstressed nuclei: a reduced word by its vowel, the last resort 0.65.
      {"reduced word, a", "cast_shorten_unstress", {"t", "a"}, 1, 2, 0, 2, {{"syll_unstressed", 1}, {"word_stress_level", -1}}, 100, 55},
      {"reduced word, u", "cast_shorten_unstress", {"t", "u"}, 1, 2, 0, 2, {{"syll_unstressed", 1}, {"word_stress_level", -1}}, 100, 70},
      {"reduced word, a vowel of no row", "cast_shorten_unstress", {"t", "y"}, 1, 2, 0, 2, {{"syll_unstressed", 1}, {"word_stress_level", -1}}, 100, 65},
      {"reduced word, floor 20", "cast_shorten_unstress", {"t", "a"}, 1, 2, 0, 2, {{"syll_unstressed", 1}, {"word_stress_level", -1}}, 30, 20},
      {"first syllable before the accent, after a voiced obstruent, before a voiced phone", "cast_shorten_unstress",
       {"b", "e", "n"}, 1, 2, 0, 2, {{"syll_unstressed", 1}, {"word_syll_count", 1}, {"syll_word_pos", 1}}, 100, 83},
      {"first syllable before the accent, after a voiceless phone", "cast_shorten_unstress", {"t", "e", "n"}, 1, 2, 0, 2,
       {{"syll_unstressed", 1}, {"word_syll_count", 1}, {"syll_word_pos", 1}}, 100, 75},
      {"just before the accent, not first", "cast_shorten_unstress", {"t", "i"}, 1, 2, 0, 2,
       {{"syll_unstressed", 1}, {"word_syll_count", 2}, {"syll_word_pos", 1}}, 100, 75},
      {"word-final just after the accent, after a voiced obstruent", "cast_shorten_unstress", {"d", "o"}, 1, 2, 0, 2,
       {{"syll_unstressed", 1}, {"syll_word_pos", 3}, {"word_final_syll", 1}}, 100, 75},
      {"the same at the phrase's end: falls to the other cases", "cast_shorten_unstress", {"d", "o"}, 1, 2, 0, 2,
       {{"syll_unstressed", 1}, {"syll_word_pos", 3}, {"word_final_syll", 1}}, 100, 60, {2}},
      {"reduced word, a before an unstressed a: both factors", "cast_shorten_unstress", {"t", "a", "a"}, 1, 2, 0, 2,
       {{"syll_unstressed", 1}, {"word_stress_level", -1}}, 100, 27.5},
      {"the stressed syllable of an unstressed word, floor 60", "cast_shorten_unstress", {"t", "a"}, 1, 2, 0, 2,
       {{"syll_stress", 1}}, 100, 90},
      {"the same near its floor", "cast_shorten_unstress", {"t", "a"}, 1, 2, 0, 2, {{"syll_stress", 1}}, 62, 60},
      // Syllable size and coda.
      {"one phone, inside the word", "syll_phone_adjust", {"t", "a", "a"}, 2, 3, 2, 3, {}, 100, 110},
      {"one phone at the word's start: no factor", "syll_phone_adjust", {"a", "t"}, 0, 1, 0, 1, {}, 100, 100},
      {"two phones: no factor", "syll_phone_adjust", {"t", "a"}, 1, 2, 0, 2, {}, 100, 100},
      {"three phones ending in a nasal: only the coda's rule, which a nasal is not", "syll_phone_adjust", {"t", "a", "n"}, 1, 2, 0, 3, {}, 100, 100},
      {"three phones, an obstruent coda: both", "syll_phone_adjust", {"t", "a", "s"}, 1, 2, 0, 3, {}, 100, 85.5},
      {"four phones, open", "syll_phone_adjust", {"t", "r", "a", "y"}, 2, 3, 0, 4, {}, 100, 90},
      // Word stress: emphasis lengthens, capped at 500; an unstressed word's stressed syllable shortens.
      {"emphasised", "word_stress_adjust_dur", {"t", "a"}, 1, 2, 0, 2, {{"word_stress_level", 3}}, 100, 110},
      {"emphasised, capped", "word_stress_adjust_dur", {"t", "a"}, 1, 2, 0, 2, {{"word_stress_level", 3}}, 480, 500},
      {"unstressed word, stressed syllable", "word_stress_adjust_dur", {"t", "a"}, 1, 2, 0, 2, {{"syll_stress", 1}}, 100, 90},
      // The phrase's last syllable.
      {"a continuation, the accent's syllable ending the phrase", "phrase_final_dur", {"t", "a"}, 1, 2, 0, 2,
       {{"phrase_final_syll", 1}, {"phrase_type", 1}, {"syll_word_pos", 2}}, 100, 130},
      {"a question, just after the accent", "phrase_final_dur", {"t", "a"}, 1, 2, 0, 2,
       {{"phrase_final_syll", 1}, {"phrase_type", 3}, {"syll_word_pos", 3}}, 100, 160},
      {"a question, before the accent: no change", "phrase_final_dur", {"t", "a"}, 1, 2, 0, 2,
       {{"phrase_final_syll", 1}, {"phrase_type", 3}, {"syll_word_pos", 0}}, 100, 100},
      {"a statement, stressed", "phrase_final_dur", {"t", "a"}, 1, 2, 0, 2,
       {{"phrase_final_syll", 1}, {"syll_stress", 1}}, 100, 120},
      {"a statement, a reduced word: no change", "phrase_final_dur", {"t", "a"}, 1, 2, 0, 2,
       {{"phrase_final_syll", 1}, {"syll_stress", 1}, {"word_stress_level", -1}}, 100, 100},
      {"not the phrase's last syllable", "phrase_final_dur", {"t", "a"}, 1, 2, 0, 2, {{"syll_stress", 1}}, 100, 100},
      // Milliseconds added or taken.
      {"a diphthong", "add_cast_dur", {"t", "a", "y"}, 1, 3, 0, 3, {}, 100, 130},
      {"a stressed diphthong at the phrase's end", "add_cast_dur", {"t", "a", "y"}, 1, 3, 0, 3, {{"syll_stress", 1}}, 100, 165, {3}},
      {"stressed before the pause", "add_cast_dur", {"t", "a", "#"}, 1, 2, 0, 2, {{"syll_stress", 1}}, 100, 130},
      {"a glide opening the next syllable", "add_cast_dur", {"t", "a", "y", "a"}, 1, 2, 0, 2, {}, 100, 80},
      {"after a voiceless stop and the tap", "add_cast_dur", {"t", "r", "a"}, 2, 3, 0, 3, {}, 100, 80},
      // A stressed syllable before another stress of its word.
      {"nothing follows in the word", "secondary_stress_short", {"t", "a"}, 1, 2, 0, 2, {}, 100, 100},
  };
  for (const Step& c : steps) check(c);
}

TEST_F(NucleusSteps, AStressedSyllableBeforeAnotherStressOfItsWordShortens) {
  struct Secondary {
    std::vector<int16_t> values;  // the word's syllables; the first is in hand
    double ms;
  } cases[] = {{{1, 0, 1}, 80}, {{1, 1}, 75}, {{1, 0, 0}, 100}, {{0, 1}, 100}};
  // A stress in the very next syllable shortens more, to 75, than one a syllable further on, to
  // 80. With no later stress, or when the first syllable is itself unstressed, the value stays at
  // 100.
  for (const Secondary& c : cases) {
    fresh();
    std::vector<std::string> names(c.values.size(), "a");
    const std::vector<uint32_t> m = phones(names);
    // Marks where the word begins and ends on the word stream without inserting a word token. The
    // syllables laid below then lie between those two boundaries.
    project(m.front(), kWord);
    project(m.back(), kWord);
    for (std::size_t i = 0; i < c.values.size(); ++i) span(kSyll, m[i], m[i + 1], c.values[i]);
    set_ptr("syll_start", m[0]);
    set_real("nuc_dur", 100);
    ASSERT_EQ(run("secondary_stress_short"), 0);
    EXPECT_EQ(real("nuc_dur"), c.ms) << c.values.size();
  }
}

TEST_F(NucleusSteps, APhraseOfOneSyllableLengthensByHowItsNucleusEnds) {
  // The nucleus indices carry the distinction. In a-y the nucleus covers both phones and so ends
  // in a glide, while in a-R and a-s it stops at mark 1 and the consonant closes the syllable.
  const Step steps[] = {
      {"ending in a glide", "adjust_single_word", {"a", "y"}, 0, 2, 0, 2, {{"phrase_final_syll", 1}}, 100, 135},
      {"before R", "adjust_single_word", {"a", "R"}, 0, 1, 0, 2, {{"phrase_final_syll", 1}}, 100, 115},
      {"before another consonant", "adjust_single_word", {"a", "s"}, 0, 1, 0, 2, {{"phrase_final_syll", 1}}, 100, 130},
      {"open", "adjust_single_word", {"t", "a"}, 1, 2, 0, 2, {{"phrase_final_syll", 1}}, 100, 115},
  };
  for (const Step& c : steps) {
    NucleusSteps::check(c);
  }
}

// The pauses after a word: each pause phone is timed by its own duration,
// and a voice-change pause by the pauses around it.
TEST_F(Durations, AVoiceChangePauseIsTimedByThePausesAroundIt) {
  struct Pause {
    const char* manner;  // "" an ordinary pause
    int16_t ms;
  };
  struct PauseCase {
    const char* what;
    std::vector<Pause> pauses;
    std::vector<int> ms;  // each pause's interval, -1 when it is gone
    // The rows with an ordinary 10 ms pause come to 25 ms in all, whichever comes first: 10 + 15
    // when the voice change follows, or one pause of 25 when it comes first and is removed.
    std::vector<int16_t> fields = {};  // the pauses' duration fields afterwards, when looked at
  } cases[] = {
      {"a voice-change pause alone", {{"VC", 0}}, {50}},
      {"after a 10 ms pause", {{"", 10}, {"VC", 0}}, {10, 15}},
      {"after a 40 ms pause: deleted", {{"", 40}, {"VC", 0}}, {40, -1}},
      {"before a 10 ms pause: that one lasts 25", {{"VC", 0}, {"", 10}}, {-1, 25}, {25}},
      {"before an annotation's pause: deleted, the other unchanged", {{"VC", 0}, {"AP", 10}}, {-1, 10}, {10}},
  };
  for (const PauseCase& c : cases) {
    fresh();
    // The phones are a, then n pauses, then b, so pause i starts at m[i + 1] and b at m[n + 1].
    // The two words on either side leave the pauses between words.
    std::vector<std::string> names{"a"};
    for (std::size_t i = 0; i < c.pauses.size(); ++i) names.push_back("#");
    names.push_back("b");
    const std::vector<uint32_t> m = phones(names);
    const std::size_t n = c.pauses.size();
    span(kWord, m[0], m[1]);
    span(kWord, m[n + 1], m[n + 2]);
    for (std::size_t i = 0; i < n; ++i) {
      unsigned char* d = phone_at(m[i + 1]);
      // Byte 3 of the phone holds its manner, which phones() filled from the inventory. An
      // ordinary pause keeps that value, and the others have it replaced before the rule runs.
      if (*c.pauses[i].manner != 0) d[3] = static_cast<unsigned char>(value(kPhone, "manner_of_artic", c.pauses[i].manner));
      pvv::store<int16_t>(d + kDurationAt, c.pauses[i].ms);
    }
    // fresh() clears this flag, so it is raised for each row before the rule is run.
    set_global("pause_due", 1);
    set_ptr("speech_word_syll_end", m[1]);
    ASSERT_EQ(run("insert_pause_durs"), 0) << c.what;
    // The pauses left on the phone stream, and the intervals of the kept ones.
    int left = 0, kept = 0;
    // Walks the phone stream from the start. To the right of a mark lies a token, whose right end
    // is the next stop, or another mark when the span is empty, or 0 at the end. Counting this way
    // finds the pauses that are really left, without relying on marks around a deleted one.
    for (uint32_t x = rvm::chart(in_)->start_mark; x != 0;) {
      const uint32_t t = rvm::right(in_, x, kPhone);
      if (t == 0) break;
      if (rvm::is_token(t)) {
        if (rvm::tok_data(t)[kNameAt] == value(kPhone, "name", "#")) ++left;
        x = rvm::tok_right(t);
      } else {
        x = t;
      }
    }
    for (std::size_t i = 0; i < n; ++i) {
      // A deleted pause has no interval to compare. Its removal is confirmed by the count below,
      // which must equal the number of pauses expected to stay.
      if (c.ms[i] < 0) continue;
      ++kept;
      EXPECT_EQ(ms_after(m[i + 1]), c.ms[i]) << c.what << ": pause " << i;
    }
    EXPECT_EQ(left, kept) << c.what;
    // The field is read from the last pause, which starts at m[n]. In the rows that fill this list
    // the voice-change pause comes first and is the one deleted, so the last pause is the one that
    // remains.
    for (std::size_t k = 0; k < c.fields.size(); ++k)
      EXPECT_EQ(pvv::load<int16_t>(phone_at(m[n]) + kDurationAt), c.fields[k]) << c.what;
  }
}

// An interval: the focus stretch, half a millisecond for the truncation,
// the kind's least length, and the burst's length kept.
TEST_F(Durations, AnIntervalIsStretchedRoundedAndHeldAtItsKindsLeast) {
  struct Interval {
    // Half a millisecond is added before truncation, then the least length applies. 34.5 becomes
    // 35, and 12.6 becomes 13.1 and so 13. A transition of 0.2 becomes 0.7, truncates to 0 and is
    // held at 1. A segment of 1 is held at 3, while a transition of 2 stays at 2.
    const char* what;
    double value;
    const char* kind;
    int16_t level;
    int ms;
  } cases[] = {
      {"rounded", 34.5, "kind_segment", 1, 35},
      {"a segment of 1 ms lasts 3", 1, "kind_segment", 1, 3},
      {"a transition of 0.2 ms lasts 1", 0.2, "kind_transition", 1, 1},
      {"a transition of 2 ms keeps them", 2, "kind_transition", 1, 2},
      {"in the emphasised syllable", 100, "kind_segment", 3, 110},
      {"a burst", 12.6, "kind_burst", 1, 13},
  };
  for (const Interval& c : cases) {
    fresh();
    const std::vector<uint32_t> m = phones({"t", "a"});
    set_global("word_stress_level", c.level);
    // The state is 2 in all the rows, so the level alone decides on the focus stretch: 3 in the
    // row that goes from 100 to 110, and 1 in the rest.
    set_global("focus_state", 2);
    // Cleared so that the burst row can show that the rule itself records the length, rounded to
    // 13 as in the interval.
    set_global("burst_dur", 0);
    rvm::LangScope scope(&rvm_lang_eses61);
    unsigned char* v = cells_ + 32;
    rvm::set_var_type(v, rvm::kTypeReal);
    rvm::set_var_word(v, static_cast<int32_t>(std::llround(c.value * 10000)));
    for (int i : {0, 1}) {
      unsigned char* p = cells_ + 8 * i;
      rvm::set_var_type(p, rvm::kTypePointer);
      rvm::set_var_word(p, static_cast<int32_t>(m[static_cast<std::size_t>(i)]));
    }
    unsigned char* k = cells_ + 40;
    rvm::set_var_type(k, rvm::kTypeInt);
    rvm::set_var_word(k, global(c.kind));
    // The arguments are the instance, the value, the two marks of the range and the kind, all but
    // the first as references to cells. The order must match what insert_dur expects.
    const uint32_t words[] = {pvv::ref(in_), pvv::ref(v), pvv::ref(cells_), pvv::ref(cells_ + 8), pvv::ref(k)};
    EXPECT_EQ(rvm_run_rule(in_, &eses61::program_rules().rules[eses61::rule_index("insert_dur")], words, 5), 0) << c.what;
    EXPECT_EQ(ms_after(m[0]), c.ms) << c.what;
    // The rule is given a reference to the value but must leave it as it was. The stretching and
    // rounding show in the Ms interval and not in the caller's variable.
    EXPECT_EQ(rvm::var_word(v), static_cast<int32_t>(std::llround(c.value * 10000))) << c.what << ": the caller's value";
    if (std::string(c.kind) == "kind_burst") { EXPECT_EQ(global("burst_dur"), c.ms); }
  }
}

// The speaking rate: both of the word's rates scale every duration; a rate
// that changes at the word's end scales the word's consonants and its last
// segment by the old rate and leaves its vowels to the new one, saying so;
// the pause of a change of voice keeps its length.
TEST_F(Durations, TheSpeakingRateScalesEachDurationOfItsWord) {
  struct Rate {
    // The rates are percentages of length, not of speed: 200 turns 80 ms into 160 and 50 turns it
    // into 40. In the row of the vowel before a change the value stays at 80 and the flag becomes
    // 1, which tells the caller that the new rate is still to come.
    const char* what;
    double rate, next;
    int phone;      // the phone after the mark the rule is given
    bool word_end;  // that mark ends the word
    double ms;
    int16_t switch_due;
  } cases[] = {
      {"normal speed", 100, 100, 0, false, 80, 0},
      {"twice as slow", 200, 200, 0, false, 160, 0},
      {"twice as fast", 50, 50, 1, false, 40, 0},
      {"a consonant before the change", 200, 100, 0, false, 160, 0},
      {"a vowel before the change", 200, 100, 1, false, 80, 1},
      {"the word's last segment", 200, 100, 1, true, 160, 0},
      {"a voice change's pause", 200, 200, 2, false, 80, 0},
  };
  for (const Rate& c : cases) {
    fresh();
    const std::vector<uint32_t> m = phones({"k", "a", "#"});
    phone_at(m[2])[3] = static_cast<unsigned char>(value(kPhone, "manner_of_artic", "VC"));
    set_real("stretch_at_start", c.rate);
    set_real("stretch_at_end", c.next);
    // In the rows that are not at the word's end the pointer goes to the last mark, m[3]. The
    // marks given to the rule are m[0], m[1] and m[2], so it cannot match one of them by chance.
    set_ptr("speech_word_syll_end", c.word_end ? m[static_cast<std::size_t>(c.phone)] : m[3]);
    // fresh() does not clear this flag, and the row after the vowel expects it to be 0 again.
    set_global("speed_anno_applied", 0);
    rvm::LangScope scope(&rvm_lang_eses61);
    unsigned char* d = cells_ + 32;
    rvm::set_var_type(d, rvm::kTypeReal);
    rvm::set_var_word(d, 80 * 10000);
    unsigned char* p = cells_;
    rvm::set_var_type(p, rvm::kTypePointer);
    rvm::set_var_word(p, static_cast<int32_t>(m[static_cast<std::size_t>(c.phone)]));
    const uint32_t words[] = {pvv::ref(in_), pvv::ref(d), pvv::ref(p)};
    EXPECT_EQ(rvm_run_rule(in_, &eses61::program_rules().rules[eses61::rule_index("apply_speed_anno")], words, 3), 0)
        << c.what;
    // Unlike insert_dur, this rule does change the caller's variable in place.
    EXPECT_EQ(rvm::var_word(d), static_cast<int32_t>(std::llround(c.ms * 10000))) << c.what;
    EXPECT_EQ(global("speed_anno_applied"), c.switch_due) << c.what;
  }
}

// A word through the Castilian road, then its consonants timed: the
// worked durations of d, first in its word and between vowels.
class RoadDurations : public eses61_test::WordRoad {
 protected:
  // Repeats the start of Durations::SetUp() because this fixture stands on WordRoad, where the
  // phones come from running a written word through the rules and are not laid by hand.
  void SetUp() override {
    WordRoad::SetUp();
    rvm::LangScope scope(&rvm_lang_eses61);
    testing::internal::CaptureStderr();
    EXPECT_EQ(rvm_lang_eses61.proc_start(in_), 0);
    testing::internal::GetCapturedStderr();
    normal_rate();
  }
  // The marks of the phone stream from the chart's start, one per phone
  // boundary (the first one included).
  std::vector<uint32_t> phone_marks() const {
    std::vector<uint32_t> out{rvm::chart(in_)->start_mark};
    for (uint32_t x = out[0]; x != 0;) {
      const uint32_t n = rvm::right(in_, x, kPhone);
      if (n == 0) break;
      // An empty span is stepped over without recording a mark, so what is collected is the first
      // mark and the right end of each phone.
      x = rvm::is_mark(n) ? n : rvm::tok_right(n);
      if (!rvm::is_mark(n)) out.push_back(x);
    }
    return out;
  }
  // The same reading as in Durations, needed again here because the two fixtures share no class
  // that has it.
  int ms_after(uint32_t mark) const {
    const uint32_t t = rvm::right(in_, mark, kMs);
    return rvm::is_token(t) ? pvv::load<int16_t>(rvm::tok_data(t)) : -1;
  }
};

TEST_F(RoadDurations, TheWordsConsonantsGetTheirDurationsAndBursts) {
  lay("dado");
  ASSERT_EQ(road(), 0);
  // Here phones() is the reading helper of the base fixture, which answers the phones as text. The
  // check guards the indices below: d must be phones 0 and 2.
  ASSERT_EQ(phones(), "d a d o");
  const std::vector<uint32_t> m = phone_marks();
  // Four phones give five marks, and m[4] is used below as the end of the stretch.
  ASSERT_EQ(m.size(), 5u);
  set_global("syll_stress", 1);
  rvm::LangScope scope(&rvm_lang_eses61);
  const uint32_t words[] = {pvv::ref(in_), ptr_cell(0, m[0]), ptr_cell(1, m[4])};
  testing::internal::CaptureStderr();
  ASSERT_EQ(rvm_run_rule(in_, &eses61::program_rules().rules[eses61::rule_index("span_cons_durs")], words, 3), 0);
  testing::internal::GetCapturedStderr();
  // The same 50 as in the hand-built row for d first before a, now reached from the spelling.
  EXPECT_EQ(ms_after(m[0]), 50) << "d opening the word, before a, not e";
  EXPECT_EQ(ms_after(m[2]), 35) << "d between vowels, inside the word";
  const rvm_stream_decl& ph = kStreamTable[kPhone];
  // Phones 0 and 2 are the two d's. The burst is read through the stream's declaration, at the
  // offset of field 11, and not through a byte offset written in this file.
  for (int i : {0, 2})
    EXPECT_EQ(pvv::load<int16_t>(rvm::tok_data(rvm::right(in_, m[static_cast<std::size_t>(i)], kPhone)) + ph.field_offsets[11]), 5)
        << "the burst of the d at " << i;
}

// A Greek request: B takes the Greek durations, and a stressed syllable of
// an unstressed word keeps its length, only capped.
class GreekRequest : public Durations {
 protected:
  static int32_t frame_hook(void*, const int32_t*, int32_t) { return 1; }
  // The base comes first because the synth belongs to the instance it creates. The request must
  // then be reachable through the hook context before a rule runs, since the Greek dialect is
  // stated there and not in cur_dialect.
  void SetUp() override {
    Durations::SetUp();
    request_.dialect = kavro61_greek;
    // The context keeps pointers to members of this fixture, so they stay valid for as long as the
    // test runs.
    context_.request = &request_;
    context_.result = &result_;
    rvm_synth* synth = rvm_synth_layer::synth_of(in_);
    ASSERT_NE(synth, nullptr);
    synth->frame_hook = frame_hook;
    synth->hook_context = &context_;
    // The hooks are registered without naming an instance, so they are not tied to this one and
    // have to be withdrawn in TearDown().
    rvm_set_generation_hooks(&kHooks);
  }
  void TearDown() override {
    // Withdrawn before the base tears down, so that tests which run later do not find the hooks
    // still in place.
    rvm_set_generation_hooks(nullptr);
    Durations::TearDown();
  }
  // The eighth entry alone is filled, with the same function that is placed in the synth's
  // frame_hook.
  static constexpr rvm_generation_hooks kHooks = {nullptr, nullptr, nullptr, nullptr,
                                                  nullptr, nullptr, nullptr, &frame_hook};
  kavro61_request request_{};
  kavro61_result result_{};
  kavro61_generation context_{};
};

// (Between a vowel and a glide, where Castilian gives 15 ms, Greek gives 50:
// the glide is a consonant of the phone table.)
TEST_F(GreekRequest, BTakesTheGreekDurationsAndTheLexicalDurationIsKept) {
  const std::pair<std::vector<std::string>, double> cases[] = {
      {{"a", "B", "y"}, 50}, {{"a", "B", "a"}, 60}, {{"s", "B", "a"}, 50}, {{"a", "B", "s"}, 50}};
  for (const auto& [names, ms] : cases) {
    fresh();
    const std::vector<uint32_t> m = phones(names);
    // B is phone 1 in all the rows, whatever stands on either side of it.
    set_ptr("curr_phone_start", m[1]);
    set_ptr("curr_phone_end", m[2]);
    ASSERT_EQ(run("span_ph_B_dur"), 0);
    EXPECT_EQ(real("seg_dur"), ms) << names[0] << " B " << names[2];
  }
  // These globals describe the stressed syllable of an unstressed word. In Castilian 100 would
  // become 90 by the factor 0.90. Here 70 stays as it is and 100 is cut to the cap of 80.
  set_global("word_stress_level", 0);
  set_global("syll_stress", 1);
  for (const auto& [start, ms] : {std::pair{70.0, 70.0}, std::pair{100.0, 80.0}}) {
    set_real("nuc_dur", start);
    ASSERT_EQ(run("word_stress_adjust_dur"), 0);
    EXPECT_EQ(real("nuc_dur"), ms) << start;
  }
}

// The hooks run the Spanish rules only while Spanish is in force.
TEST_F(Durations, AnotherLanguageInForceLeavesTheHooksAlone) {
  const std::vector<uint32_t> m = phones({"a", "s", "#"});
  set_ptr("curr_phone_start", m[0]);
  set_ptr("curr_phone_end", m[1]);
  set_ptr("next_phone_end", m[1]);
  // The language is changed in the global alone and the chart stays as it is, so the same calls
  // can be made again below under Spanish.
  set_global("curr_lang", global("lang_english"));
  // Getting 17 back shows that the variable was not written. A start of 0 would not tell an
  // untouched variable from a result of 0.
  EXPECT_EQ(run_int("get_trans_dur", 17), 17);
  // The run still answers 0 when it does nothing, so the proof lies in the missing interval
  // checked below.
  ASSERT_EQ(run_with_two("assign_cons_durs", m[0], m[3]), 0);
  EXPECT_EQ(ms_after(m[1]), -1);
  // As with 17 above, a value chosen to be recognised if it is left alone.
  set_real("nuc_dur", 77);
  set_ptr("syll_nuc_start", m[0]);
  ASSERT_EQ(run("assign_nuc_durs"), 0);
  EXPECT_EQ(real("nuc_dur"), 77);
  // Repeating the calls on the same chart with Spanish in force shows that the silence before came
  // from the language and not from a missing pointer or phone.
  set_global("curr_lang", global("lang_spanish"));
  EXPECT_EQ(run_int("get_trans_dur", 17), 60) << "a before s, then the pause";
  ASSERT_EQ(run_with_two("assign_cons_durs", m[0], m[3]), 0);
  EXPECT_EQ(ms_after(m[1]), 120);
}

}  // namespace
