// The UK English module frame's rules on a started instance of the
// program: the sentence count, the start values and constants, and the
// head-size filter of the acoustic values.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include <memory>

#include "Engine/Languages/engb61/engb61_program.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "Engine/Runtime/rules/rvm_real.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/engb61/uk_english.h"

namespace {

// The rows the program hands to the engine's phoneme registration, which
// keeps nothing and answers -1.
std::vector<std::vector<int16_t>> g_phonemes;
uintptr_t spy_phoneme(const uintptr_t* args) {
  std::vector<int16_t> row;
  for (int k = 4; k < 19; ++k) row.push_back(rvm::var_short(pvv::at(static_cast<uint32_t>(args[k]))));
  g_phonemes.push_back(row);
  return static_cast<uintptr_t>(-1);
}

class Frame : public ::testing::Test {
 protected:
  void SetUp() override {
    engb61_test::bind_both();
    scope_.reset();  // a scope made again restores the language it found
    scope_ = std::make_unique<rvm::LangScope>(&rvm_lang_engb61);
    in_ = rvm_new();
    ASSERT_NE(in_, nullptr);
    ASSERT_EQ(jynwinMainDLL(in_, 1, nullptr), 1);
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(1, 8 * 4));
    rvm::new_run(in_);
  }
  void TearDown() override {
    pvv_arena_free(cells_);
    rvm_delete(in_);
  }
  int32_t handle(const char* name) {
    const int32_t h = rvm::global_handle(engb61::manifest(), name);
    EXPECT_NE(h, -1) << name;
    return h;
  }
  void set(const char* name, int16_t v) { rvm::set_short(in_, handle(name), v); }
  int16_t get(const char* name) { return rvm::get_short(in_, handle(name)); }
  // A field of the current voice's record.
  void voice(const char* field, int16_t v) {
    const rvm::Manifest& m = engb61::manifest();
    const int s = rvm::stream_number(m, "klatt");
    const rvm_stream_decl* d = rvm::stream_decl(s);
    auto* record = rvm::var_data(static_cast<unsigned char*>(rvm::global_value(in_, handle("cur_klatt"))));
    pvv::store<int16_t>(record + d->field_offsets[rvm::field_number(m, "klatt", field)], v);
  }
  void* short_var(int i, int16_t v) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypeShort);
    rvm::set_var_short(c, v);
    return c;
  }
  int16_t short_value(int i) const { return rvm::var_short(cells_ + 8 * i); }
  void* ptr_var(int i, uint32_t mark) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypePointer);
    pvv::store<uint32_t>(c, 4, mark);
    return c;
  }
  // A phone with its default features just right of last; the mark after
  // it (0 when the phone is not the program's).
  uint32_t insert_phone(uint32_t last, const char* name) {
    const rvm::Manifest& m = engb61::manifest();
    const int ph = rvm::stream_number(m, "phone");
    const rvm_stream_decl& decl = *rvm::stream_decl(ph);
    const int code = rvm::value_number(m, "phone", "name", name);
    EXPECT_GE(code, 0) << name;
    if (code < 0) return 0;
    const uint32_t next = pvv::ref(vins_sync(in_, ph, last, rvm::chart(in_)->end_mark));
    unsigned char value[2] = {static_cast<unsigned char>(code), 0};
    const rvm_value_ref ref{value, rvm::field_type(ph, 0), 0};
    EXPECT_EQ(vins_tok(in_, ph, last, next, &ref), 1);
    unsigned char* d = rvm::tok_data(rvm::right(in_, last, ph));
    const auto* features = static_cast<const unsigned char*>(decl.feature_table) + decl.feature_row_size * code;
    for (int i = 0; i < 6; ++i) d[i] = features[i];
    return next;
  }
  // Phones with their default features from the chart's start, each word
  // a token of the word stream; the marks at the words' edges.
  std::vector<uint32_t> words(const std::vector<std::vector<const char*>>& phones) {
    const rvm::Manifest& m = engb61::manifest();
    const int word = rvm::stream_number(m, "word");
    uint32_t last = rvm::chart(in_)->start_mark;
    std::vector<uint32_t> edges{last};
    EXPECT_EQ(vdef_proj(in_, last, word), 1);
    for (const auto& w : phones) {
      for (const char* name : w) last = insert_phone(last, name);
      EXPECT_EQ(vdef_proj(in_, last, word), 1);
      unsigned char n[2] = {static_cast<unsigned char>(edges.size()), 0};
      const rvm_value_ref ref{n, rvm::field_type(word, 0), 0};
      EXPECT_EQ(vins_tok(in_, word, edges.back(), last, &ref), 1);
      edges.push_back(last);
    }
    return edges;
  }
  // The phones from the chart's start, with each one's diaph_ghost.
  std::string phones() {
    const rvm::Manifest& m = engb61::manifest();
    const int ph = rvm::stream_number(m, "phone"), ghost = rvm::field_number(m, "phone", "diaph_ghost");
    const rvm_stream_decl* d = rvm::stream_decl(ph);
    std::string out;
    for (uint32_t x = rvm::chart(in_)->start_mark, steps = 0; x != 0 && steps < 1000; ++steps) {
      const uint32_t n = rvm::right(in_, x, ph);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      const unsigned char* data = rvm::tok_data(n);
      out += std::string(out.empty() ? "" : " ") + d->fields[0].value_names[data[d->field_offsets[0]]];
      const std::string g = d->fields[ghost].value_names[data[d->field_offsets[ghost]]];
      if (g != "undefined") out += "(" + g + ")";
      x = rvm::tok_right(n);
    }
    return out;
  }
  // The characters of text on the input stream from the chart's start; the
  // marks before each character and after the last.
  std::vector<uint32_t> letters(const std::string& text) {
    const rvm::Manifest& m = engb61::manifest();
    const int inp = rvm::stream_number(m, "inp");
    uint32_t last = rvm::chart(in_)->start_mark;
    const uint32_t end = rvm::chart(in_)->end_mark;
    std::vector<uint32_t> marks{last};
    for (char c : text) {
      const uint32_t next = pvv::ref(vins_sync(in_, inp, last, end));
      unsigned char value[2] = {static_cast<unsigned char>(rvm::value_number(m, "inp", "name", std::string(1, c).c_str())), 0};
      const rvm_value_ref ref{value, rvm::field_type(inp, 0), 0};
      EXPECT_EQ(vins_tok(in_, inp, last, next, &ref), 1);
      last = next;
      marks.push_back(next);
    }
    return marks;
  }
  int32_t run(const char* rule, std::initializer_list<void*> params = {}) {
    const int index = engb61::rule_index(rule);
    EXPECT_GE(index, 0) << rule;
    uint32_t words[8] = {pvv::ref(in_)};
    int n = 1;
    for (void* p : params) words[n++] = pvv::ref(p);
    return rvm_run_rule(in_, &engb61::program_rules().rules[index], words, n);
  }

  std::unique_ptr<rvm::LangScope> scope_;
  void* in_ = nullptr;
  unsigned char* cells_ = nullptr;
};

// The count goes up to 999, or from 1001 up to 1999, and stays at 0.
TEST_F(Frame, TheOutputFileNumberCountsUpToItsLimits) {
  const struct {
    int16_t before, after;
  } cases[] = {{0, 0}, {1, 2}, {998, 999}, {999, 999}, {1000, 1000}, {1001, 1002}, {1998, 1999}, {1999, 1999}, {-5, -4}};
  for (const auto& c : cases) {
    set("output_file_number", c.before);
    EXPECT_EQ(run("increment_output_file_number"), pvv::kRuleSucceeded);
    EXPECT_EQ(get("output_file_number"), c.after) << c.before;
  }
}

TEST_F(Frame, ThePassStartsInEnglishInTheBritishVariety) {
  set("lang_english", 1);
  ASSERT_EQ(run("set_eng_global_constants"), pvv::kRuleSucceeded);
  EXPECT_EQ(get("variety_us"), 0);
  EXPECT_EQ(get("variety_uk"), 1);
  EXPECT_EQ(get("dict_src_internal"), 1);
  EXPECT_EQ(get("dict_src_words"), 2);
  // A word is weak below the reference level 0: the default level of a
  // dictionary entry that names none (-1, a preposition's) is weak, the
  // unstressed level itself is not.
  EXPECT_EQ(get("stress_ref"), 0);
  set("current_language", 7);
  ASSERT_EQ(run("init_eng_vars"), pvv::kRuleSucceeded);
  EXPECT_EQ(get("english_variety"), 1);
  // The names the shared rules give the same roles.
  EXPECT_EQ(get("eng_dialect"), 1);
  EXPECT_EQ(get("dialect"), 1);
  EXPECT_EQ(get("mode"), 1);
  // Nothing to do, and done.
  for (const char* empty : {"reset_eng_sent_vars", "extend_vals"}) EXPECT_EQ(run(empty), pvv::kRuleSucceeded) << empty;
}

// 38 registrations, the phonemes of the configuration text in its order
// (the schwa and L, no flap), counted whatever the engine answers.
TEST_F(Frame, ThePhonemesAreRegisteredAsTheConfigurationListsThem) {
  const rvm_lang& r = rvm_lang_engb61;
  rvm_link_fn* slot = nullptr;
  const rvm::Manifest& m = engb61::manifest();
  for (int i = 1; i <= m.stub_count + m.link_count; ++i)
    if (std::strcmp(r.link_names[i], "registerPhoneme") == 0) slot = const_cast<rvm_link_fn*>(&r.link[i]);
  ASSERT_NE(slot, nullptr);
  const rvm_link_fn engine = *slot;
  *slot = spy_phoneme;
  g_phonemes.clear();
  set("phoneme_count", 5);
  EXPECT_EQ(run("register_eng_phones", {short_var(0, 1), short_var(1, 1)}), pvv::kRuleSucceeded);
  *slot = engine;
  EXPECT_EQ(get("phoneme_count"), 43);
  ASSERT_EQ(g_phonemes.size(), 38u);
  EXPECT_EQ(g_phonemes[0], (std::vector<int16_t>{64, 0, 0, 0, 0, 0, 0, 75, 150, 128, 140, 150, 130, 150, 100}));
  EXPECT_EQ(g_phonemes[7][0], 76);
  EXPECT_EQ(g_phonemes[37], (std::vector<int16_t>{164, 0, 0, 0, 0, 0, 0, 0, 170, 128, 0, 0, 0, 0, 0}));
  for (const auto& row : g_phonemes) EXPECT_NE(row[0], 70) << "no flap";
}

// The voice filter of the female tract raises F4 only in a segment with
// an F4 target of its own (onset or offset above 0), and F5 likewise.
TEST_F(Frame, TheVoiceFilterRaisesF4AndF5OnlyWithTargetsOfTheirOwn) {
  voice("hed_size", 50);
  voice("vocal_tract", 1);
  voice("sr", 11025);
  set("head_size_pct", 100);
  const struct {
    int16_t f4_start, f4_end, f5_start, f5_end, channel, value, result;
  } cases[] = {
      {-1, 3600, -1, 0, 4, 2000, 2400},  // F4's offset target: raised
      {-1, 0, -1, 0, 4, 2000, 2000},     // no F4 target
      {-1, 3600, -1, 0, 5, 2000, 2000},  // no F5 target
      {0, 0, 3500, 0, 5, 2000, 2400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "channel " << c.channel << " F4 " << c.f4_start << "/" << c.f4_end);
    set("F4_start", c.f4_start);
    set("F4_end", c.f4_end);
    set("F5_start", c.f5_start);
    set("F5_end", c.f5_end);
    EXPECT_EQ(run("run_filters", {short_var(0, c.channel), short_var(1, c.value)}), pvv::kRuleSucceeded);
    EXPECT_EQ(short_value(1), c.result);
  }
}

// Listed words take their British stress pattern; others are refused and
// leave the pattern as it was.
TEST_F(Frame, TheStressExceptionsGiveTheirPatterns) {
  const std::vector<uint32_t> m = letters("ballet magazine table organise weekday");
  const int32_t pattern = handle("stress_pattern");
  const struct {
    int from, to;
    int32_t result, pattern;
  } cases[] = {{0, 6, pvv::kRuleSucceeded, 10},
               {7, 15, pvv::kRuleSucceeded, 201},
               {16, 21, pvv::kRuleFailed, 7},
               {22, 30, pvv::kRuleSucceeded, 102},
               {31, 38, pvv::kRuleSucceeded, 12},
               {0, 3, pvv::kRuleFailed, 7}};  // a part of a listed word
  for (const auto& c : cases) {
    rvm::set_int(in_, pattern, 7);
    EXPECT_EQ(run("UK_except_stress", {ptr_var(0, m[c.from]), ptr_var(1, m[c.to])}), c.result) << c.from;
    EXPECT_EQ(rvm::get_int(in_, pattern), c.pattern) << c.from;
  }
}

// A formant's targets on a segment: onset and offset on a long one, their
// average at both ends on a short one (under 16 ms), the onset held over
// the segment when the offset is -1, nothing for 0 and 0.
TEST_F(Frame, TheFormantTargetsOfASegment) {
  ASSERT_EQ(stmarray_new(in_), 0);
  ASSERT_EQ(createStreamArrays(in_, rvm_tracks::kStandardCount), 1);
  voice("hed_size", 50);
  voice("vocal_tract", 0);
  voice("sr", 11025);
  rvm::set_int(in_, handle("seg_start_time"), rvm::Real(100).word());
  rvm::set_int(in_, handle("seg_end_time"), rvm::Real(200).word());
  using Points = std::vector<std::pair<int32_t, int32_t>>;
  // Each case on a track of its own (F1 to F4), since a track takes no
  // point before its last.
  const struct {
    int16_t track;
    int32_t duration;
    int16_t onset, offset;
    Points points;  // time in ms, value
  } cases[] = {
      {1, 16, 700, 800, {{100, 700}, {200, 800}}},
      {2, 15, 700, 800, {{100, 750}, {200, 750}}},
      {3, 40, 700, -1, {{100, 700}, {200, 700}}},
      {4, 40, 0, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.duration << " ms, " << c.onset << "/" << c.offset);
    rvm::set_int(in_, handle("phone_dur"), rvm::Real(c.duration).word());
    ASSERT_EQ(run("doF", {short_var(0, c.track), short_var(1, c.onset), short_var(2, c.offset)}), pvv::kRuleSucceeded);
    Points got;
    int32_t time = 0, value = 0;
    while (arrayStreamNextVal(in_, c.track, &time, &value) == 1) got.emplace_back(time, value);
    EXPECT_EQ(got, c.points);
  }
}

// A word-final t or d after a vowel, r or glide becomes a flap before a
// word that begins with a vowel, within the phrase; an h between them goes
// only where the next word's h can go, else nothing changes.
TEST_F(Frame, AWordFinalTOrDBecomesAFlapBeforeAVowel) {
  const struct {
    std::vector<std::vector<const char*>> words;
    int32_t result;
    const char* phones;
  } cases[] = {
      {{{"I", "t"}, {"I", "z"}}, pvv::kRuleSucceeded, "I F(+t) I z"},
      {{{"b", "E", "r", "d"}, {"A", "n"}}, pvv::kRuleSucceeded, "b E r F(+d) A n"},
      {{{"k", "E", "p", "t"}, {"I", "t"}}, pvv::kRuleFailed, "k E p t I t"},      // after a consonant
      {{{"I", "t"}, {"t", "u"}}, pvv::kRuleFailed, "I t t u"},                    // before a consonant
      {{{"I", "t"}, {"h", "I", "z"}}, pvv::kRuleSucceeded, "I t h I z"},          // an h that stays
      {{{"I", "s"}, {"I", "z"}}, pvv::kRuleFailed, "I s I z"},                    // no t or d
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phones);
    TearDown();
    SetUp();
    const std::vector<uint32_t> w = words(c.words);
    EXPECT_EQ(run("word_final_flap", {ptr_var(0, w[0]), ptr_var(1, w[1]), ptr_var(2, w[1]), ptr_var(3, w[2])}),
              c.result);
    EXPECT_EQ(phones(), c.phones);
  }
}

// The central vowel x that ends a nucleus takes its first two formants
// from the phones before it in the nucleus: front after I or E, a little
// back after a y, further back after U or a w (and then no phrase end
// opens it); at an intonation phrase's end its F1 starts at 575. A vowel
// that does not end the nucleus, before no phrase end, keeps its targets.
TEST_F(Frame, TheCentralVowelTakesItsTargetsFromItsNucleus) {
  const struct {
    std::vector<const char*> phones;
    int nucleus_start, segment, nucleus_end;
    bool phrase_end;
    std::vector<int16_t> f1_f2;  // F1 start, F1 end, F2 start, F2 end
  } cases[] = {
      {{"n", "I", "x"}, 1, 2, 3, false, {575, 575, 1600, 1600}},
      {{"s", "E", "x"}, 1, 2, 3, false, {575, 575, 1600, 1600}},
      {{"f", "a", "y", "x"}, 1, 3, 4, false, {575, 575, 1400, 1400}},
      {{"f", "a", "y", "x", "z"}, 2, 3, 4, false, {100, 200, 300, 400}},  // the pair must open the nucleus
      {{"k", "U", "x"}, 1, 2, 3, true, {550, 550, 1300, 1300}},
      {{"h", "a", "w", "x"}, 1, 3, 4, true, {550, 550, 1300, 1300}},
      {{"b", "I", "x", "d"}, 1, 2, 2, false, {100, 200, 300, 400}},
      {{"b", "I", "x", "d"}, 1, 2, 2, true, {575, 200, 300, 400}},
      {{"d", "A", "x"}, 1, 2, 3, true, {575, 200, 300, 400}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.phones.size() << " phones, segment " << c.segment);
    TearDown();
    SetUp();
    std::vector<std::vector<const char*>> each;
    for (const char* p : c.phones) each.push_back({p});
    const std::vector<uint32_t> m = words(each);
    auto put = [&](const char* name, uint32_t mark) { rvm::set_int(in_, handle(name), static_cast<int32_t>(mark)); };
    put("nucleus_start_ptr", m[c.nucleus_start]);
    put("nucleus_end_ptr", m[c.nucleus_end]);
    put("seg_start", m[c.segment]);
    put("seg_end", m[c.segment + 1]);
    if (c.phrase_end) {
      ASSERT_EQ(vdef_proj(in_, m[c.segment + 1], rvm::stream_number(engb61::manifest(), "inton_phr")), 1);
    }
    const char* const targets[] = {"nuc_f1_start", "nuc_f1_end", "nuc_f2_start", "nuc_f2_end"};
    for (int i = 0; i < 4; ++i) set(targets[i], static_cast<int16_t>(100 * (i + 1)));
    EXPECT_EQ(run("UK_ph_x"), pvv::kRuleSucceeded);
    std::vector<int16_t> got;
    for (const char* t : targets) got.push_back(get(t));
    EXPECT_EQ(got, c.f1_f2);
  }
}

// A single hyphen makes a hyphenated prefix, at the input's end too; two
// in a row do not.
TEST_F(Frame, AHyphenatedPrefixHasOneHyphen) {
  const std::vector<uint32_t> m = letters("co-op--x-");
  const struct {
    int at;
    int32_t result;
  } cases[] = {{2, pvv::kRuleSucceeded}, {5, pvv::kRuleFailed}, {6, pvv::kRuleSucceeded},
               {8, pvv::kRuleSucceeded}, {0, pvv::kRuleFailed}};
  for (const auto& c : cases) EXPECT_EQ(run("hyphenated_prefix", {ptr_var(0, m[c.at])}), c.result) << c.at;
}

TEST_F(Frame, TheHeadSizeFilterScalesByTheVoice) {
  const struct {
    int16_t selector, value, head_pct, hed_size, vocal_tract, tract, result;
  } cases[] = {
      {0, 1234, 100, 50, 0, 0, 1234},    // the formants at a neutral head
      {5, 1000, 85, 50, 0, 0, 850},
      {3, -7, 50, 50, 0, 0, -3},         // toward zero
      {9, 5000, 100, 50, 0, 0, 5000},    // no cap without a tract of its own
      {9, 5000, 100, 30, 1, 0, 3000},
      {9, 2000, 100, 40, 1, 0, 3000},    // 3200, capped
      {9, 1000, 100, 45, 1, 0, 1600},
      {9, -5, 100, 45, 1, 0, -8},
      {10, 100, 100, 40, 0, 0, 800},
      {10, 100, 100, 39, 0, 0, 100},
      {10, 100, 100, 40, 0, 1, 100},
      {10, 5000, 100, 40, 0, 0, 32767},  // held at the edge, not wrapped negative
      {10, -5000, 100, 40, 0, 0, -32768},
      {6, 100, 100, 40, 1, 0, 100},
      {8, 100, 100, 40, 1, 0, 100},
      {11, 100, 100, 40, 1, 0, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "selector " << c.selector << " value " << c.value);
    set("head_size_pct", c.head_pct);
    set("tract_sel", c.tract);
    voice("hed_size", c.hed_size);
    voice("vocal_tract", c.vocal_tract);
    EXPECT_EQ(run("size_filter", {short_var(0, c.selector), short_var(1, c.value)}), pvv::kRuleSucceeded);
    EXPECT_EQ(short_value(1), c.result);
  }
}

}  // namespace

namespace {

// A nucleus on a chart of phones: "|" is a word boundary, "." a syllable
// boundary, "+" a morph boundary, "%" an intonation phrase boundary, and
// the nucleus is the phone in brackets, a phone with a quote after it has
// stress 1; every phone lasts ms on the Ms stream.
class Nucleus : public Frame {
 protected:
  void lay(const std::string& line, int16_t ms = 100, int16_t word_level = 0) {
    const rvm::Manifest& m = engb61::manifest();
    const int ph = rvm::stream_number(m, "phone"), word = rvm::stream_number(m, "word");
    const rvm_stream_decl& decl = *rvm::stream_decl(ph);
    const std::pair<char, const char*> edges[] = {{'|', "word"}, {'.', "syllable"}, {'+', "morph"}, {'%', "inton_phr"}};
    uint32_t last = rvm::chart(in_)->start_mark, word_start = last;
    bool nucleus_word = false;
    rvm::set_int(in_, handle("seg_duration"), int32_t{ms} * 10000);
    auto close_word = [&] {
      ASSERT_EQ(vdef_proj(in_, last, word), 1);
      if (nucleus_word) rvm::set_int(in_, handle("word_end_ptr"), static_cast<int32_t>(last));
      nucleus_word = false;
      if (word_start == last) return;
      word_starts_.push_back(word_start);
      unsigned char n[2] = {1, 0};
      const rvm_value_ref ref{n, rvm::field_type(word, 0), 0};
      ASSERT_EQ(vins_tok(in_, word, word_start, last, &ref), 1);
      unsigned char* d = rvm::tok_data(rvm::right(in_, word_start, word));
      const rvm_stream_decl* wd = rvm::stream_decl(word);
      pvv::store<int16_t>(d + wd->field_offsets[rvm::field_number(m, "word", "stress_level")], word_level);
      word_start = last;
    };
    ASSERT_EQ(vdef_proj(in_, last, word), 1);
    std::istringstream in(line);
    for (std::string t; in >> t;) {
      bool edge = false;
      for (const auto& [c, stream] : edges)
        if (t == std::string(1, c)) {
          if (c == '|') close_word();
          else ASSERT_EQ(vdef_proj(in_, last, rvm::stream_number(m, stream)), 1);
          edge = true;
        }
      if (edge) continue;
      // Marks after the phone: ' stressed, ^a aspirated, ^v devoiced, ^h
      // an h stood before it.
      bool stressed = false, aspirated = false, devoiced = false, after_h = false;
      for (bool more = true; more && t.size() > 1;) {
        if (t.back() == '\'') {
          stressed = true;
          t.pop_back();
        } else if (t.ends_with("^a") || t.ends_with("^v") || t.ends_with("^h")) {
          (t.back() == 'a' ? aspirated : t.back() == 'v' ? devoiced : after_h) = true;
          t.resize(t.size() - 2);
        } else {
          more = false;
        }
      }
      const bool nucleus = t.front() == '[';
      const std::string name = nucleus ? t.substr(1, t.size() - 2) : t;
      const uint32_t next = insert_phone(last, name.c_str());
      ASSERT_NE(next, 0u) << name;
      unsigned char* d = rvm::tok_data(rvm::right(in_, last, ph));
      if (stressed) pvv::store<int16_t>(d + decl.field_offsets[rvm::field_number(m, "phone", "stress")], 1);
      if (aspirated)
        d[decl.field_offsets[rvm::field_number(m, "phone", "transition")]] =
            static_cast<unsigned char>(rvm::value_number(m, "phone", "transition", "asp"));
      if (devoiced)
        d[decl.field_offsets[rvm::field_number(m, "phone", "voicing")]] =
            static_cast<unsigned char>(rvm::value_number(m, "phone", "voicing", "~voic"));
      if (after_h)
        d[decl.field_offsets[rvm::field_number(m, "phone", "after")]] =
            static_cast<unsigned char>(rvm::value_number(m, "phone", "after", "h"));
      const int ms_stream = rvm::stream_number(m, "Ms");
      ASSERT_EQ(vdef_proj(in_, last, ms_stream), 1);
      ASSERT_EQ(vdef_proj(in_, next, ms_stream), 1);
      unsigned char v[2];
      pvv::store<int16_t>(v, ms);
      const rvm_value_ref mref{v, rvm::field_type(ms_stream, 0), 0};
      ASSERT_EQ(vins_tok(in_, ms_stream, last, next, &mref), 1);
      if (nucleus) {
        rvm::set_int(in_, handle("seg_left_ptr"), static_cast<int32_t>(last));
        rvm::set_int(in_, handle("seg_right_ptr"), static_cast<int32_t>(next));
        rvm::set_int(in_, handle("word_start_ptr"), static_cast<int32_t>(word_start));
        nucleus_word = true;
      }
      last = next;
    }
    close_word();
  }
  // The targets a rule leaves, from the segment reset's -1.
  std::vector<int16_t> targets(const char* rule) {
    for (const char* t : kTargets) set(t, -1);
    EXPECT_EQ(run(rule), pvv::kRuleSucceeded) << rule;
    std::vector<int16_t> got;
    for (const char* t : kTargets) got.push_back(get(t));
    return got;
  }
  // The after feature of the phone right of a mark.
  std::string after(uint32_t mark) {
    const rvm::Manifest& m = engb61::manifest();
    const int ph = rvm::stream_number(m, "phone"), f = rvm::field_number(m, "phone", "after");
    const rvm_stream_decl* d = rvm::stream_decl(ph);
    uint32_t n = rvm::right(in_, mark, ph);
    while (n != 0 && rvm::is_mark(n)) n = rvm::right(in_, n, ph);
    if (n == 0) return "none";
    return d->fields[f].value_names[rvm::tok_data(n)[d->field_offsets[f]]];
  }
  // A rule's six formant targets on a chart whose phones last ms each.
  struct TargetCase {
    const char* rule;
    const char* chart;
    int16_t ms;
    std::vector<int16_t> f;  // F1, F1_2, F2, F2_2, F3, F3_2
  };
  template <std::size_t N>
  void check(const TargetCase (&cases)[N]) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.rule << " in " << c.chart << ", " << c.ms << " ms");
      TearDown();
      SetUp();
      lay(c.chart, c.ms);
      EXPECT_EQ(targets(c.rule), c.f);
    }
  }
  std::vector<uint32_t> word_starts_;
  static constexpr const char* kTargets[] = {"F1_start", "F1_end", "F2_start", "F2_end", "F3_start", "F3_end"};
};

// Each vowel's defaults, and the contexts that move them, from the chain of
// tests each rule tries on the phones beside its nucleus.
TEST_F(Nucleus, EachUkVowelTakesItsTargetsFromItsContext) {
  const TargetCase cases[] = {
      {"UK_ph_A", "k [A] t", 100, {675, -1, 1475, -1, 2350, -1}},
      {"UK_ph_A", "s [A] G", 100, {700, 700, 1560, 1775, 2600, -1}},  // a velar nasal
      {"UK_ph_A", "m [A] n", 100, {700, 700, 1560, -1, 2600, -1}},    // another nasal: no F2 end
      {"UK_ph_A", "b [A] g", 100, {675, 600, 1475, 1650, 2350, 2300}},
      {"UK_ph_e", "d [e] n", 100, {480, 340, 1700, 2200, 2450, 2600}},
      {"UK_ph_e", "s [e] l", 100, {550, 440, 1600, 1800, 2450, -1}},
      {"UK_ph_e", "s [e] . l", 100, {480, 340, 1700, 2000, 2450, -1}},  // the l of the next syllable
      {"UK_ph_e", "l [e] t", 100, {630, 340, 1680, 2000, 2450, -1}},
      {"UK_ph_ac", "p [@] t", 100, {530, 600, 1030, 970, 2300, -1}},
      {"UK_ph_ac", "t [@] p", 100, {600, -1, 1030, 970, 2300, -1}},
      {"UK_ph_R", "h [R] %", 100, {575, -1, 1350, -1, 2285, -1}},
      {"UK_ph_R", "w [R] d", 100, {520, -1, 1200, -1, 2285, -1}},
      {"UK_ph_R", "g [R] l", 100, {520, -1, 1450, 1200, 2285, -1}},
      {"UK_ph_L", "b [L]", 100, {400, -1, 850, -1, 2700, -1}},
      {"UK_ph_I", "b [I] r", 100, {380, -1, 1900, -1, 2450, -1}},
      {"UK_ph_I", "l [I] G", 100, {400, -1, 1700, 1900, 2450, -1}},  // the velar after any chain step
      {"UK_ph_H", "t [H] S", 100, {630, -1, 1200, -1, 2450, -1}},
      {"UK_ph_H", "t [H] k", 100, {630, -1, 1200, -1, 2275, -1}},
      {"UK_ph_c", "k [c] l", 100, {440, -1, 750, 800, 2300, -1}},
      {"UK_ph_c", "k [c] | l", 100, {440, -1, 750, -1, 2600, -1}},  // an l of the next word
      {"UK_ph_U", "w [U] d", 100, {425, -1, 1000, -1, 2185, -1}},
      {"UK_ph_U", "p [U] t", 100, {475, -1, 1000, 1200, 2185, -1}},
      {"UK_ph_U", "k [U] k", 100, {450, -1, 1350, 1000, 2185, -1}},
      {"UK_ph_o", "g [o] %", 100, {560, 350, 1400, 1100, 2250, 2100}},
      {"UK_ph_o", "y [o] t", 100, {560, 350, 1600, 1280, 2250, 2100}},
      {"UK_ph_o", "g [o] l d +", 100, {520, 520, 875, 640, 2250, 2600}},   // exactly 100 ms: no closing
      {"UK_ph_o", "g [o] l d +", 120, {520, 400, 875, 640, 2250, 2600}},
      {"UK_ph_o", "t [o] l", 120, {520, 400, 1050, 875, 2250, 2600}},
      {"UK_ph_o", "g [o] . l +", 120, {520, 400, 1150, 875, 2250, 2600}},
      {"UK_ph_o", "g [o] a y", 100, {560, 560, 1400, 1400, 2250, 2100}},
      {"UK_ph_o", "g [o] . I", 100, {560, 350, 1400, 1200, 2250, 2100}},
      {"UK_ph_i", "s [i] t", 100, {320, -1, 2050, 2200, 2500, -1}},
      {"UK_ph_i", "s [i] t", 15, {320, 320, 2050, 2050, 2500, 2500}},  // too short to move
      {"UK_ph_i", "w [i] l", 14, {320, 320, 1300, 1300, 2500, 2500}},
      {"UK_ph_i", "w [i] l", 100, {320, -1, 2050, 1900, 2400, -1}},
      {"UK_ph_i", "l [i] | r", 100, {320, -1, 2050, 1800, 2400, -1}},   // word-final between liquids
      {"UK_ph_i", "s [i] | a", 100, {320, -1, 2050, 1800, 2500, -1}},
      {"UK_ph_i", "s [i] | i", 100, {320, -1, 2050, 2200, 2500, -1}},   // a high vowel after it
      {"UK_ph_X", "w [X] t", 100, {360, 360, 1650, 1650, 2450, 2450}},
      {"UK_ph_X", "w [X] #", 100, {360, 360, 1550, 1750, 2350, 2550}},  // before a pause it moves
      {"UK_ph_X", "r [X] t S", 100, {360, 360, 1750, 1750, 2250, 2250}},
      {"UK_ph_X", "y [X] w", 100, {360, 360, 1750, 1750, 2400, 2400}},
  };
  check(cases);
}

// The syllabic nasals and the w of a diphthong set bandwidths and the
// nasal pole and zero besides their formants; a voice with a vocal tract
// of its own widens m's B2. THOUGHT after a tongue-front consonant takes
// the higher F2 only in a word below the reference stress level.
TEST_F(Nucleus, SonorantNucleiSetTheirBandwidthsAndNasalFormants) {
  const char* const extra[] = {"B2_target", "B3_target", "B4_target", "B5_target", "nasal_pole_target",
                               "nasal_zero_target"};
  const struct {
    const char* rule;
    const char* chart;
    int16_t tract, ref, level;
    std::vector<int16_t> f;      // F1, F1_2, F2, F2_2, F3, F3_2
    std::vector<int16_t> other;  // B2, B3, B4, B5, FNP, FNZ (77: left alone)
  } cases[] = {
      {"UK_ph_n", "t [n] n", 0, 0, 0, {300, 300, 1600, 1600, 2500, 2500}, {200, 300, 500, 500, 270, 450}},
      {"UK_ph_n", "t [n] | n", 0, 0, 0, {300, 300, 1600, 1900, 2500, 2500}, {200, 300, 500, 500, 270, 450}},
      {"UK_ph_n", "t [n] | y", 0, 0, 0, {300, 300, 1600, 2000, 2500, 2500}, {200, 300, 500, 500, 270, 450}},
      {"UK_ph_n", "t [n]", 0, 0, 0, {300, 300, 1600, 1900, 2500, 2500}, {200, 300, 500, 500, 270, 450}},
      {"UK_ph_m", "z [m]", 0, 0, 0, {300, 300, 1200, -1, 2400, -1}, {200, 77, 77, 77, 200, 320}},
      {"UK_ph_m", "z [m]", 1, 0, 0, {300, 300, 1200, -1, 2400, -1}, {350, 77, 77, 77, 200, 320}},
      {"UK_ph_w", "b [w] a", 0, 0, 0, {650, -1, 950, -1, 2200, -1}, {77, 500, 77, 77, 77, 77}},
      {"UK_ph_w", "a [w]", 0, 0, 0, {575, -1, 1100, -1, 2200, -1}, {77, 500, 77, 77, 77, 77}},
      {"UK_ph_w", "a [w] x", 0, 0, 0, {575, -1, 1250, -1, 2200, -1}, {77, 500, 77, 77, 77, 77}},
      {"UK_ph_w", "a [w] l", 0, 0, 0, {550, -1, 900, -1, 2200, -1}, {77, 500, 77, 77, 77, 77}},
      {"UK_ph_w", "a [w] . l", 0, 0, 0, {575, -1, 1100, -1, 2200, -1}, {77, 500, 77, 77, 77, 77}},
      {"UK_ph_c", "t [c] t", 0, 2, 1, {440, -1, 900, 900, 2600, -1}, {77, 77, 77, 77, 77, 77}},
      {"UK_ph_c", "t [c] t", 0, 1, 1, {440, -1, 850, 850, 2600, -1}, {77, 77, 77, 77, 77, 77}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.rule << " in " << c.chart);
    TearDown();
    SetUp();
    lay(c.chart, 100, c.level);
    voice("vocal_tract", c.tract);
    set("stress_ref", c.ref);
    for (const char* t : extra) set(t, 77);
    EXPECT_EQ(targets(c.rule), c.f);
    std::vector<int16_t> got;
    for (const char* t : extra) got.push_back(get(t));
    EXPECT_EQ(got, c.other);
  }
}

// The glide y after a (by the whole diphthong's length and by an l
// after it), after c and elsewhere; a, u, E and the r and l nuclei by
// their neighbours. Every phone of the chart lasts ms.
TEST_F(Nucleus, TheGlidesAndTheOtherNucleiTakeTheirTargetsFromTheirNeighbours) {
  const TargetCase cases[] = {
      {"UK_ph_y", "a [y] t", 49, {500, -1, 1700, -1, 2300, -1}},   // a diphthong of 98 ms
      {"UK_ph_y", "a [y] p", 49, {500, -1, 1700, -1, 2300, -1}},   // and no labial end after it
      {"UK_ph_y", "a [y] p", 50, {490, 375, 1760, 1500, 2300, -1}},
      {"UK_ph_y", "a [y] l", 9, {575, -1, 1250, -1, -1, -1}},
      {"UK_ph_y", "a [y] l", 10, {575, -1, 1500, -1, -1, -1}},
      {"UK_ph_y", "c [y]", 100, {410, 350, 1700, 1800, 2100, 2300}},
      {"UK_ph_y", "c [y] l", 100, {580, 580, 1300, 1300, 2100, 2300}},
      {"UK_ph_y", "c [y] | l", 100, {410, 350, 1700, 1800, 2100, 2300}},
      {"UK_ph_y", "t [y] u", 100, {400, -1, 1800, -1, 2500, -1}},
      {"UK_ph_a", "p [a] k", 100, {630, -1, 1140, 1200, 2700, -1}},
      {"UK_ph_a", "t [a] y", 100, {750, 750, 1200, 1200, 2700, -1}},
      {"UK_ph_a", "o [a] y", 100, {575, 750, 1200, 1200, 2700, -1}},
      {"UK_ph_a", "h [a] w", 100, {700, -1, 1450, 1450, 2250, -1}},
      {"UK_ph_a", "h [a] . w", 100, {650, -1, 1140, 1080, 2700, -1}},  // the w of the next syllable
      {"UK_ph_a", "u [a] r", 100, {650, -1, 1200, 1080, 2200, -1}},
      {"UK_ph_u", "d [u] x", 100, {370, 370, 1550, 1000, 2200, -1}},
      {"UK_ph_u", "p [u] l |", 100, {300, 300, 800, 800, 2200, -1}},
      {"UK_ph_u", "p [u] . l |", 100, {300, 300, 1000, 1000, 2200, -1}},
      {"UK_ph_u", "t y [u] n", 100, {280, 300, 1920, 1300, 2250, -1}},
      {"UK_ph_u", "y [u] n", 100, {300, 300, 1800, 1300, 2250, -1}},
      {"UK_ph_u", "t y [u] k", 100, {280, 300, 1920, 1920, 2250, -1}},
      {"UK_ph_u", "r [u] d", 100, {300, 300, 1450, 1300, 2200, -1}},
      {"UK_ph_u", "m [u] v", 100, {300, 300, 1420, 1200, 2200, -1}},
      {"UK_ph_u", "t [u] a", 9, {300, 300, 1500, 1500, 2200, -1}},
      {"UK_ph_u", "t [u] a", 10, {300, 300, 1500, 1000, 2200, -1}},
      {"UK_ph_u", "t [u] r", 100, {300, 300, 1500, 1250, 2200, -1}},
      {"UK_ph_E", "b [E] d", 100, {525, -1, 1700, -1, 2400, -1}},
      {"UK_ph_E", "b [E] r", 100, {600, -1, 1700, -1, 2400, -1}},
      {"UK_ph_E", "b [E] l", 100, {575, -1, 1600, -1, 2400, -1}},
      {"UK_ph_r", "t x [r] i", 100, {440, 380, 1200, -1, 1950, -1}},
      {"UK_ph_r", "a [r] a", 100, {440, -1, 1000, 1000, 1950, -1}},
      {"UK_ph_r", "c [r] L", 100, {440, -1, 1000, -1, 1950, -1}},
      {"UK_ph_l", "u [l]", 100, {300, -1, 800, 800, 3000, 3000}},  // the lateral locus's own F2 and F3
      {"UK_vals", "s [i] t", 100, {320, -1, 2050, 2200, 2500, -1}},
      {"UK_vals", "p [@] t", 100, {530, 600, 1030, 970, 2300, -1}},
      {"UK_vals", "s [Y] t", 100, {-1, -1, -1, -1, -1, -1}},  // no value rule of its own
      {"nucleus_vals", "s [e] t", 100, {480, 340, 1700, 2000, 2450, -1}},
  };
  check(cases);
  // A state other than the first leaves the nucleus with its reset targets.
  TearDown();
  SetUp();
  lay("s [e] t");
  set("engb_state", 2);
  set("engb_state_1", 1);
  EXPECT_EQ(targets("nucleus_vals"), std::vector<int16_t>(6, -1));
}

// The schwa: a short one (under 100 ms) runs through from its neighbours
// (-2: no edge target of its own), a longer one takes their colour; its F1
// start falls between close neighbours and its end is then unset. Before
// a dark l after an obstruent the whole vowel takes the l's F2. Through the
// nucleus table, x goes to this rule.
TEST_F(Nucleus, TheSchwaRunsThroughWhenShortAndTakesItsNeighboursColourWhenLong) {
  const TargetCase cases[] = {
      {"eng_ph_x", "t [x] t", 80, {470, -1, -2, -2, -2, -2}},
      {"eng_ph_x", "t [x] t", 100, {470, -1, 1450, 1300, 2450, 2550}},
      {"eng_ph_x", "p [x] l", 100, {470, -1, 950, 950, 2350, 2700}},
      {"eng_ph_x", "A [x] #", 100, {500, -1, 1400, 1300, 2450, 2550}},  // after a front vowel, before the pause
      {"UK_vals", "t [x] t", 100, {470, -1, 1450, 1300, 2450, 2550}},
  };
  check(cases);
}

// A vowel-initial word starts with a glottal onset after a pause, at the
// sentence's start, after the same vowel, or after a reduced vowel when
// its first vowel is stressed and the word is at least at the reference
// level; a consonant-initial word never does, nor does a word whose first
// vowel an h stood before, which keeps the h's mark.
TEST_F(Nucleus, AVowelInitialWordCreaksByItsContext) {
  const struct {
    const char* chart;
    int word;
    int16_t ref, level;
    bool sentence_start, marked;
  } cases[] = {
      {"# | A t", 1, 0, 0, false, true},
      {"A t", 0, 0, 0, true, true},
      {"A t | s", 0, 0, 0, false, false},     // not at the sentence's start
      {"s i | i t", 1, 0, 0, false, true},
      {"s i | A t", 1, 0, 0, false, false},
      {"t x | A' t", 1, 0, 0, false, true},
      {"t X | A' t", 1, 0, 0, false, true},
      {"t x | A t", 1, 0, 0, false, false},   // unstressed
      {"t x | A' t", 1, 1, 0, false, false},  // below the reference level
      {"# | t A", 1, 0, 0, false, false},
      {"A^h t", 0, 0, 0, true, false},
      {"t x | A'^h t", 1, 0, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chart);
    TearDown();
    SetUp();
    word_starts_.clear();
    lay(c.chart, 100, c.level);
    const uint32_t w = word_starts_.at(static_cast<std::size_t>(c.word));
    rvm::set_int(in_, handle("cur_word_start"), static_cast<int32_t>(w));
    rvm::set_int(in_, handle("sentence_origin"), static_cast<int32_t>(c.sentence_start ? w : 0));
    set("stress_ref", c.ref);
    const std::string laid = after(w);
    EXPECT_EQ(run("do_word_initial_creak", {ptr_var(0, w)}), c.marked ? pvv::kRuleSucceeded : pvv::kRuleFailed);
    EXPECT_EQ(after(w), c.marked ? "glot" : laid);
  }
}

// A breakpoint earlier than its track's last is refused: the writers still
// answer success, as their callers expect, but the loss is counted and
// named once a run. An interval whose start is refused is lost whole; a
// point in time order after the refusal is kept.
// The source and parameter-track writers of a segment, on a chart whose
// bracketed phone is the segment, which starts at 1000 ms.
class Segment : public Nucleus {
 protected:
  using Points = std::vector<std::pair<int32_t, int32_t>>;
  void lay_segment(const std::string& chart, int32_t ms) {
    ASSERT_EQ(stmarray_new(in_), 0);
    ASSERT_EQ(createStreamArrays(in_, rvm_tracks::kStandardCount), 1);
    ASSERT_EQ(run("set_global_constants"), pvv::kRuleSucceeded);  // the tracks' numbers
    ASSERT_EQ(run("set_eng_global_constants"), pvv::kRuleSucceeded);
    ASSERT_EQ(run("init_eng_vars"), pvv::kRuleSucceeded);  // the British variety
    lay(chart, static_cast<int16_t>(ms));
    voice("breathi", 0);
    voice("vocal_tract", 0);
    voice("sr", 11025);
    times("seg_start_time", 1000);
    times("seg_end_time", 1000 + ms);
    times("seg_duration", ms);
  }
  // A fresh instance with the chart laid: one case of a table.
  void relay_segment(const std::string& chart, int32_t ms) {
    TearDown();
    SetUp();
    lay_segment(chart, ms);
  }
  void times(const char* name, int32_t ms) { rvm::set_int(in_, handle(name), ms * 10000); }
  Points track(int t) {
    Points got;
    int32_t time = 0, value = 0;
    while (arrayStreamNextVal(in_, t, &time, &value) == 1) got.emplace_back(time, value);
    return got;
  }
  // The phone token next to a pointer's mark, right or left of it (over
  // marks).
  uint32_t phone_beside(const char* pointer, bool rightwards) {
    const int ph = rvm::stream_number(engb61::manifest(), "phone");
    auto step = [&](uint32_t x) { return rightwards ? rvm::right(in_, x, ph) : rvm::left(in_, x, ph); };
    uint32_t n = step(static_cast<uint32_t>(rvm::get_int(in_, handle(pointer))));
    while (n != 0 && rvm::is_mark(n)) n = step(n);
    EXPECT_NE(n, 0u) << pointer;
    return n;
  }
  // The segment's phone field (a stop's burst length in phone.duration).
  void phone_field(const char* field, int16_t v) {
    const rvm::Manifest& m = engb61::manifest();
    const uint32_t n = phone_beside("seg_left_ptr", true);
    ASSERT_NE(n, 0u);
    pvv::store<int16_t>(
        rvm::tok_data(n) + rvm::stream_decl(rvm::stream_number(m, "phone"))->field_offsets[rvm::field_number(m, "phone", field)], v);
  }
  // The phone token after the segment's, and the mark after it.
  uint32_t next_phone() { return phone_beside("seg_right_ptr", true); }
  uint32_t end_of_next_phone() { return rvm::tok_right(next_phone()); }
  // Gives a phone token a value of one of its enumerated fields.
  void phone_value(uint32_t token, const char* field, const char* value) {
    const rvm::Manifest& m = engb61::manifest();
    const int ph = rvm::stream_number(m, "phone");
    const int code = rvm::value_number(m, "phone", field, value);
    ASSERT_GE(code, 0) << value;
    rvm::tok_data(token)[rvm::stream_decl(ph)->field_offsets[rvm::field_number(m, "phone", field)]] =
        static_cast<unsigned char>(code);
  }
  // Syllable tokens over the chart, one between each two of its syllable
  // marks ('.' in the chart) and its ends, with the names given; the marks.
  std::vector<uint32_t> name_syllables(const std::vector<int16_t>& names) {
    const rvm::Manifest& m = engb61::manifest();
    const int syl = rvm::stream_number(m, "syllable"), ph = rvm::stream_number(m, "phone");
    uint32_t last = rvm::chart(in_)->start_mark;
    for (uint32_t n = rvm::right(in_, last, ph); n != 0; n = rvm::right(in_, last, ph)) last = rvm::is_mark(n) ? n : rvm::tok_right(n);
    EXPECT_EQ(vdef_proj(in_, rvm::chart(in_)->start_mark, syl), 1);
    EXPECT_EQ(vdef_proj(in_, last, syl), 1);
    std::vector<uint32_t> edges{rvm::chart(in_)->start_mark};
    for (uint32_t n = rvm::right(in_, edges.back(), syl); n != 0 && rvm::is_mark(n); n = rvm::right(in_, n, syl))
      edges.push_back(n);
    EXPECT_EQ(edges.size(), names.size() + 1);
    for (std::size_t k = 0; k < names.size() && k + 1 < edges.size(); ++k) {
      unsigned char v[2];
      pvv::store<int16_t>(v, names[k]);
      const rvm_value_ref ref{v, rvm::field_type(syl, 0), 0};
      EXPECT_EQ(vins_tok(in_, syl, edges[k], edges[k + 1], &ref), 1);
    }
    return edges;
  }
  // The phone token before the segment's.
  uint32_t prev_phone() { return phone_beside("seg_left_ptr", false); }
  // Takes the phone before the segment's away, leaving its stretch (and
  // its time) only marks, as between a phone and the transition after it.
  void clear_phone_before() {
    const int ph = rvm::stream_number(engb61::manifest(), "phone");
    const uint32_t n = prev_phone();
    ASSERT_NE(n, 0u);
    ASSERT_EQ(vdel_2pt(in_, ph, rvm::tok_left(n), static_cast<uint32_t>(rvm::get_int(in_, handle("seg_left_ptr")))), 1);
  }
  // A fresh segment of 100 ms in the British variety the pass starts in,
  // spoken with the given vocal tract (1: female), before any breathiness
  // step.
  void lay_british(const std::string& chart, int16_t tract) {
    relay_segment(chart, 100);
    voice("vocal_tract", tract);
    set("breathy_TL_done", 0);
    set("dialect_british", 1);
    set("eng_dialect", 1);
  }
  // The value of a one-byte field of the segment's phone.
  std::string segment_value(const char* field) {
    const rvm::Manifest& m = engb61::manifest();
    const int ph = rvm::stream_number(m, "phone"), f = rvm::field_number(m, "phone", field);
    uint32_t n = rvm::right(in_, static_cast<uint32_t>(rvm::get_int(in_, handle("seg_left_ptr"))), ph);
    while (n != 0 && rvm::is_mark(n)) n = rvm::right(in_, n, ph);
    if (n == 0) return "none";
    const rvm_stream_decl* d = rvm::stream_decl(ph);
    return d->fields[f].value_names[rvm::tok_data(n)[d->field_offsets[f]]];
  }
  // The amplitude targets and flags a value rule leaves, from -1.
  std::vector<int16_t> amplitudes(const char* rule, std::initializer_list<const char*> names) {
    for (const char* t : names) set(t, -1);
    EXPECT_EQ(run(rule), pvv::kRuleSucceeded) << rule;
    std::vector<int16_t> got;
    for (const char* t : names) got.push_back(get(t));
    return got;
  }
};

// Every syllable holds the tracheal pole and zero at 250 Hz and its flutter;
// a whispering voice has no voicing over it.
TEST_F(Segment, ASyllableCarriesItsTrachealPoleZeroAndFlutter) {
  for (const int16_t breathi : {0, 100}) {
    SCOPED_TRACE(breathi);
    TearDown();
    SetUp();
    lay_segment("t [A] t", 100);
    voice("breathi", breathi);
    times("syll_start_time", 1000);
    times("syll_end_time", 1300);
    set("flutter_value", 25);
    ASSERT_EQ(run("insert_syll_level_vals"), pvv::kRuleSucceeded);
    EXPECT_EQ(track(rvm_tracks::FTP), (Points{{1000, 250}, {1300, 250}}));
    EXPECT_EQ(track(rvm_tracks::FTZ), (Points{{1000, 250}, {1300, 250}}));
    EXPECT_EQ(track(rvm_tracks::FL), (Points{{1000, 25}, {1300, 25}}));
    EXPECT_EQ(track(rvm_tracks::AV), breathi == 100 ? (Points{{1000, 0}, {1300, 0}}) : Points{});
  }
}

// A nasal consonant of 80 ms has its nasal zero as one point in its middle
// and its pole over it; a vowel has both over the segment.
TEST_F(Segment, ANasalConsonantHasItsZeroAtItsMiddle) {
  const struct {
    const char* chart;
    Points fnz_times;
  } cases[] = {{"A [n] A", {{1040, 0}}}, {"t [A] t", {{1000, 0}, {1080, 0}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chart);
    TearDown();
    SetUp();
    lay_segment(c.chart, 80);
    set("nasal_pole_target", 270);
    set("nasal_zero_target", 450);
    ASSERT_EQ(run("do_FTZ_FTP"), pvv::kRuleSucceeded);
    Points fnp = track(rvm_tracks::FNP), fnz = track(rvm_tracks::FNZ);
    ASSERT_EQ(fnp.size(), 2u);
    EXPECT_EQ(fnp[0].first, 1000);
    EXPECT_EQ(fnp[1].first, 1080);
    for (auto& p : fnz) p.second = 0;  // the voice filter decides the value
    EXPECT_EQ(fnz, c.fnz_times);
  }
}

// A sibilant's frication rises to its middle and falls again, and the
// segment's other frication writers then leave it alone; a nasal's
// voicing is one point at 80 % of it, written once.
TEST_F(Segment, FricationAndNasalVoicingArePoints) {
  lay_segment("A [s] A", 100);
  set("AF_target", 50);
  set("A4F_target", 40);
  ASSERT_EQ(run("modulate_noise"), pvv::kRuleSucceeded);
  EXPECT_EQ(track(rvm_tracks::AF), (Points{{1000, 45}, {1050, 55}, {1100, 45}}));
  EXPECT_EQ(track(rvm_tracks::A4F), (Points{{1000, 40}, {1100, 40}}));
  EXPECT_EQ(get("noise_done"), 1);

  TearDown();
  SetUp();
  lay_segment("A [n] A", 50);
  times("seg_start_time", 200);
  times("seg_end_time", 250);
  set("AV_target", 45);
  ASSERT_EQ(run("modulate_nas_AV"), pvv::kRuleSucceeded);
  ASSERT_EQ(run("modulate_nas_AV"), pvv::kRuleSucceeded);
  EXPECT_EQ(track(rvm_tracks::AV), (Points{{240, 45}}));
}

// A stop's closure values end where its burst begins; the burst's
// frication follows, with no voicing, aspiration or tilt. Without a burst
// amplitude the closure runs to the segment's end.
TEST_F(Segment, AStopsBurstFollowsItsClosure) {
  for (const int16_t burst : {60, 0}) {
    SCOPED_TRACE(burst);
    TearDown();
    SetUp();
    lay_segment("A [t] A", 100);
    phone_field("duration", 20);
    set("AF_burst", burst);
    set("AH_target", 10);
    set("trans_fric_before", -1);
    set("trans_AF", -1);
    ASSERT_EQ(run("do_non_son_amps"), pvv::kRuleSucceeded);
    if (burst != 0) {
      EXPECT_EQ(track(rvm_tracks::AH), (Points{{1000, 10}, {1080, 10}, {1080, 0}, {1100, 0}}));
      EXPECT_EQ(track(rvm_tracks::AF), (Points{{1000, 0}, {1080, 0}, {1080, 60}, {1100, 60}}));
    } else {
      EXPECT_EQ(track(rvm_tracks::AH), (Points{{1000, 10}, {1100, 10}}));
      EXPECT_EQ(track(rvm_tracks::AF), (Points{{1000, 0}, {1100, 0}}));
    }
  }
}

// A pause holds every track at its silence value.
TEST_F(Segment, APauseIsSilentOnEveryTrack) {
  lay_segment("t [A] t", 100);
  unsigned char* p = static_cast<unsigned char*>(pvv_arena_calloc(4, 8));
  for (int i = 0; i < 2; ++i) rvm::set_var_type(p + 8 * i, rvm::kTypePointer);
  for (int i = 2; i < 4; ++i) rvm::set_var_type(p + 8 * i, rvm::kTypeReal);
  pvv::store<int32_t>(p + 16, 4, 1000 * 10000);
  pvv::store<int32_t>(p + 24, 4, 1100 * 10000);
  ASSERT_EQ(run("define_all_params_for_silence", {p, p + 8, p + 16, p + 24}), pvv::kRuleSucceeded);
  pvv_arena_free(p);
  const std::pair<int, int32_t> expected[] = {
      {rvm_tracks::F0, 1000}, {rvm_tracks::F1, 500}, {rvm_tracks::F5, 4500}, {rvm_tracks::B3, 100},
      {rvm_tracks::FNZ, 270}, {rvm_tracks::FTP, 500}, {rvm_tracks::OQ, 50},  {rvm_tracks::AV, 0},
      {rvm_tracks::AB, 0}};
  for (const auto& [t, v] : expected) {
    SCOPED_TRACE(stream_names[t]);
    EXPECT_EQ(track(t), (Points{{1000, v}, {1100, v}}));
  }
}

// The velar nasal: F1 by the pause after it, its voicing by its
// neighbours, its bandwidths from the voice's (B3 from the voice's B2), and
// its voicing as one point when it ends a word after a sonorant.
TEST_F(Segment, TheVelarNasalTakesItsValuesFromItsNeighbours) {
  const struct {
    const char* chart;
    int16_t f1, av;
    Points av_track;
  } cases[] = {
      {"I [G] k", 250, 44, {}},  // after a sonorant, before a voiceless phone
      {"s [G] k", 250, 45, {}},  // before an obstruent
      {"s [G] #", 300, 43, {}},  // before the pause
      {"I [G] x", 250, 49, {}},
      {"I [G] #", 300, 44, {{1080, 44}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chart);
    TearDown();
    SetUp();
    lay_segment(c.chart, 100);
    set("B1_word_default", 60);
    set("B2_word_default", 90);
    set("nasal_pole_target", 270);
    set("AH_aspiration", -1);
    ASSERT_EQ(run("eng_ph_G"), pvv::kRuleSucceeded);
    // Released into the pause that follows it: aspirated just below its
    // voicing; otherwise its release is left alone.
    const bool before_pause = std::string(c.chart).ends_with("#");
    EXPECT_EQ(get("AH_aspiration"), before_pause ? c.av - 2 : -1);
    EXPECT_EQ(get("F1_start"), c.f1);
    EXPECT_EQ(get("F1_end"), c.f1);
    EXPECT_EQ(get("F5_start"), 4400);
    EXPECT_EQ(get("AV_target"), c.av);
    EXPECT_EQ((std::vector<int16_t>{get("B1_target"), get("B2_target"), get("B3_target")}),
              (std::vector<int16_t>{54, 135, 108}));
    EXPECT_EQ(get("nasal_zero_target"), 470);
    EXPECT_EQ(track(rvm_tracks::AV), c.av_track);
  }
}

// w keeps the labial locus's formants in every context. Devoiced, it is
// aspirated with no tilt; stressed after an aspirated stop of its own
// syllable, it is breathed through and no longer a sonorant; otherwise it
// is voiced. Its bandwidths are 0.8 and 5.5 times the voice's B2,
// truncated.
TEST_F(Segment, TheGlideWIsVoicedBreathedOrDevoicedByItsContext) {
  const struct {
    const char* chart;
    int16_t b2_voice;
    std::vector<int16_t> amps;  // AV, AH, TL
    const char* sonority;
    std::vector<int16_t> bandwidths;  // B2, B3
  } cases[] = {
      {"p^a [w]' A", 100, {-1, 55, -1}, "~son", {80, 550}},
      {"p^a [w] A", 100, {50, -1, -1}, "son", {80, 550}},     // unstressed
      {"p^a . [w]' A", 100, {50, -1, -1}, "son", {80, 550}},  // the stop ends its syllable
      {"p [w]' A", 100, {50, -1, -1}, "son", {80, 550}},      // unaspirated
      {"[w]' A", 100, {50, -1, -1}, "son", {80, 550}},        // nothing before it
      {"p^a [w]^v' A", 93, {-1, 60, 0}, "son", {74, 511}},    // devoicing comes first
      {"A [w] A", 0, {50, -1, -1}, "son", {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chart);
    TearDown();
    SetUp();
    lay_segment(c.chart, 100);
    set("B2_word_default", c.b2_voice);
    const std::vector<int16_t> labial = targets("eng_bilab_Fv");
    EXPECT_EQ(targets("eng_ph_w"), labial);
    EXPECT_EQ(amplitudes("eng_ph_w", {"AV_target", "AH_target", "TL_target"}), c.amps);
    EXPECT_EQ(segment_value("sonority"), c.sonority);
    EXPECT_EQ((std::vector<int16_t>{get("B2_target"), get("B3_target")}), c.bandwidths);
  }
}

// British y sets only its first targets: closer and fronter after an
// obstruent of its own syllable than after a sonorant, at a syllable's
// start or with nothing before it. Its voicing and bandwidths are fixed, and
// a female tract's breathiness follows.
TEST_F(Segment, TheGlideYTakesItsBritishTargetsFromThePhoneBeforeIt) {
  const struct {
    const char* chart;
    int16_t tract;
    std::vector<int16_t> f;  // F1, F1_2, F2, F2_2, F3, F3_2
  } cases[] = {
      {"s [y] u", 0, {250, -1, 2130, -1, 2600, -1}},
      {"t [y] u", 1, {250, -1, 2130, -1, 2600, -1}},
      {"A [y] u", 0, {300, -1, 1860, -1, 2400, -1}},
      {"l [y] u", 0, {300, -1, 1860, -1, 2400, -1}},
      {"s . [y] u", 1, {300, -1, 1860, -1, 2400, -1}},
      {"[y] u", 0, {300, -1, 1860, -1, 2400, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chart);
    lay_british(c.chart, c.tract);
    EXPECT_EQ(targets("eng_ph_y"), c.f);
    EXPECT_EQ((std::vector<int16_t>{get("AV_target"), get("B2_target"), get("B3_target")}),
              (std::vector<int16_t>{53, 250, 500}));
    EXPECT_EQ(get("breathy_TL_done"), c.tract);
  }
}

// British r's F1 is 300 at both ends: its start falls after a consonant
// other than l or r, or at a phrase's start, and its end before a tense
// high vowel across a word edge. Between sonorants its voicing is left to
// the nasal rule; otherwise it is weaker after a consonant and at a
// phrase's start. B2 200 and B3 120 in every case.
TEST_F(Segment, TheRTakesItsBritishF1AndVoicingFromItsNeighbours) {
  const struct {
    const char* chart;
    int16_t tract;
    int16_t f1_start, f1_end;
    std::vector<int16_t> voicing;  // AV, nasal voicing done
  } cases[] = {
      {"t [r] A", 0, 200, 300, {50, -1}},
      {"A [r] t", 1, 300, 300, {55, -1}},
      {"A [r] A", 0, 300, 300, {-1, 1}},
      {"r [r] t", 0, 300, 300, {50, -1}},    // after r F1 stays
      {"l [r] A", 0, 300, 300, {-1, 1}},     // after l F1 stays
      {"A % [r] t", 0, 200, 300, {52, -1}},  // a phrase's start lowers F1 after a vowel too
      {"l % [r] A", 1, 200, 300, {-1, 1}},
      {"A | [r] i", 0, 300, 200, {-1, 1}},
      {"A | [r] I", 0, 300, 300, {-1, 1}},   // lax
      {"A [r] i", 0, 300, 300, {-1, 1}},     // within the word
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chart);
    lay_british(c.chart, c.tract);
    EXPECT_EQ(amplitudes("eng_ph_r", {"AV_target", "nas_AV_done"}), c.voicing);
    EXPECT_EQ(get("F1_start"), c.f1_start);
    EXPECT_EQ(get("F1_end"), c.f1_end);
    EXPECT_EQ((std::vector<int16_t>{get("B2_target"), get("B3_target")}), (std::vector<int16_t>{200, 120}));
    EXPECT_EQ(get("breathy_TL_done"), c.tract);
  }
}

// The alveolar locus in British speech: an r inside the alveolar's
// syllable takes the cluster's lower F3, and a stop released into a
// lateral of its syllable (a reduced vowel and l, or a syllabic l) a
// stronger A5F burst, raised for a voiced stop; a nasal has no burst.
TEST_F(Segment, TheAlveolarLocusKnowsTheBritishClusterAndLateralRelease) {
  const struct {
    const char* chart;
    int16_t f3_end, a5f_burst;
  } cases[] = {
      {"o [t] . r", 2250, 50}, {"o [t] r", 2050, 50},   {"o [t] x l", 2550, 55}, {"o [t] L", 2550, 55},
      {"o [t] . x l", 2550, 50}, {"o [t] x . l", 2550, 50}, {"o [d] L", 2550, 62},   {"o [n] r", 2050, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chart);
    relay_segment(c.chart, 100);
    set("num_formants", 5);
    set("A5F_burst", 0);
    ASSERT_EQ(run("eng_alv_Fv"), pvv::kRuleSucceeded);
    EXPECT_EQ((std::vector<int16_t>{get("F2_start"), get("F3_start"), get("F2_end")}),
              (std::vector<int16_t>{1500, 2550, 1500}));
    EXPECT_EQ(get("F3_end"), c.f3_end);
    EXPECT_EQ(get("A5F_burst"), c.a5f_burst);
  }
}

// The British t: released into a reduced vowel and l of its syllable it
// has a burst of its own, an aspirated t before a sonorant a weaker one,
// and its aspiration into the next word is weaker; unstressed, burst and
// aspiration are lower.
TEST_F(Segment, TheBritishTKnowsTheLateralReleaseAndTheWordEdge) {
  const struct {
    const char* chart;
    bool aspirated;
    int16_t af, a3f, ah;
  } cases[] = {
      {"o [t]' #", false, 55, 0, 0},   {"o [t]' x l", false, 55, 60, 0}, {"o [t]' . x l", false, 60, 0, 0},
      {"o [t]' A", true, 50, 0, 47},   {"o [t]' | A", true, 50, 0, 42},  {"o [t] #", true, 52, 0, 48},
      {"o [t]", true, 57, 0, 45},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chart);
    relay_segment(c.chart, 100);
    if (c.aspirated) phone_field("transition", 1);
    set("num_formants", 5);
    for (const char* t : {"AF_burst", "A3F_burst", "AH_aspiration"}) set(t, 0);
    ASSERT_EQ(run("eng_ph_t"), pvv::kRuleSucceeded);
    EXPECT_EQ((std::vector<int16_t>{get("F1_start"), get("F1_end")}), (std::vector<int16_t>{300, 300}));
    EXPECT_EQ((std::vector<int16_t>{get("AF_burst"), get("A3F_burst"), get("AH_aspiration")}),
              (std::vector<int16_t>{c.af, c.a3f, c.ah}));
  }
}

// The k's burst by the phone after it within its syllable and across an
// edge; unstressed and for a small female head the burst is weaker (65 - 6
// - 3 before the pause with nothing after it).
TEST_F(Segment, TheKsBurstFollowsItsNeighboursAndStress) {
  const struct {
    const char* chart;
    int16_t syll_stress, small_head;
    int16_t af, a2f, a3f;
  } cases[] = {
      {"o [k] l", 1, 0, 66, 61, 0}, {"o [k] . x l", 1, 0, 65, 65, 0}, {"o [k] g", 1, 0, 0, 0, 0},
      {"o [k]", 0, 1, 56, 65, 0},   {"o [k]", 0, 0, 59, 65, 0},       {"o [k] l", 2, 0, 64, 61, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.chart << " " << c.syll_stress << " " << c.small_head);
    relay_segment(c.chart, 100);
    set("syll_stress", c.syll_stress);
    set("word_stress_level", 1);
    set("small_female_head", c.small_head);
    for (const char* t : {"AF_burst", "A2F_burst", "A3F_burst"}) set(t, 0);
    ASSERT_EQ(run("eng_ph_k"), pvv::kRuleSucceeded);
    EXPECT_EQ((std::vector<int16_t>{get("AF_burst"), get("A2F_burst"), get("A3F_burst")}),
              (std::vector<int16_t>{c.af, c.a2f, c.a3f}));
  }
}

// The British n: F1 by the tense high vowel before a vowel, its voicing by
// its neighbours (none of its own into a sonorant), a palatal onset before a y of its syllable, the female
// pole and zero, and its release before the pause: weaker after a
// sonorant, else at 45 whenever the pause is the next phone (not when a
// phone stands between).
TEST_F(Segment, TheBritishNTakesItsValuesFromItsNeighbours) {
  const struct {
    const char* chart;
    int16_t tract;
    int16_t f1, av, f2_start, f3_start, pole, zero, release_av, release_ah;
  } cases[] = {
      {"[n] A", 0, 200, 49, 1500, 2550, 200, 350, 0, 0},  {"A [n]", 0, 200, 49, 1500, 2550, 200, 350, 0, 0},
      {"i [n] A", 1, 250, 0, 1800, 2550, 250, 450, 0, 0},   {"A [n]' y", 0, 200, 0, 2000, 2500, 200, 350, 0, 0},
      {"A [n]' . y", 0, 200, 0, 1500, 2550, 200, 350, 0, 0}, {"A [n] #", 0, 200, 41, 1500, 2550, 200, 350, 39, 37},
      {"k [n] #", 0, 200, 47, 1500, 2550, 200, 350, 45, 45}, {"k [n] t #", 0, 200, 47, 1500, 2550, 200, 350, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.chart << " " << c.tract);
    relay_segment(c.chart, 100);
    voice("vocal_tract", c.tract);
    rvm::set_int(in_, handle("next_seg_right_ptr"), rvm::get_int(in_, handle("seg_right_ptr")));
    set("nasal_pole_target", 200);
    for (const char* t : {"AV_target", "release_AV", "AH_aspiration", "nas_AV_done"}) set(t, 0);
    ASSERT_EQ(run("eng_ph_n"), pvv::kRuleSucceeded);
    EXPECT_EQ((std::vector<int16_t>{get("F1_start"), get("AV_target"), get("F2_start"), get("F3_start")}),
              (std::vector<int16_t>{c.f1, c.av, c.f2_start, c.f3_start}));
    EXPECT_EQ((std::vector<int16_t>{get("nasal_pole_target"), get("nasal_zero_target"), get("release_AV"),
                                    get("AH_aspiration")}),
              (std::vector<int16_t>{c.pole, c.zero, c.release_av, c.release_ah}));
  }
}

// The British Z: no voicing of its own after a d of its syllable (the
// voiced affricate), else 40 where a voiced transition is marked; its
// voicing point at the middle of a segment of up to 80 ms, else by its
// sonorant neighbours; devoiced to its end before the pause (also across a
// d); its frication weaker before the pause and plain between d and r.
TEST_F(Segment, TheBritishZVoicesByItsNeighbours) {
  const struct {
    const char* chart;
    int32_t duration;  // ten-thousandths of a ms
    bool tvoic;
    int16_t av;
    int32_t point;  // ten-thousandths of a ms
    int16_t devoice, af;
  } cases[] = {
      {"A [Z] A", 800000, true, 40, 10400000, 0, 57},   {"t [Z] t", 800001, false, 0, 0, 0, 57},
      {"A [Z] A", 1000000, false, 0, 10600000, 0, 57},  {"d [Z] A", 1000000, true, 0, 10600000, 0, 57},
      {"d . [Z] A", 1000000, true, 40, 10600000, 0, 57}, {"A [Z] #", 1000000, false, 0, 10400000, 1, 54},
      {"t [Z] d #", 1000000, false, 0, 0, 1, 57},        {"d [Z] r", 1000000, false, 0, 10600000, 0, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.chart << " " << c.duration);
    relay_segment(c.chart, 100);
    rvm::set_int(in_, handle("seg_duration"), c.duration);
    if (c.tvoic) phone_field("transition", 2);
    for (const char* t : {"AV_target", "AF_target", "voiced_fric_flag"}) set(t, 0);
    rvm::set_int(in_, handle("pt_voicing_time"), 0);
    ASSERT_EQ(run("eng_ph_Z"), pvv::kRuleSucceeded);
    EXPECT_EQ(get("F1_start"), 300);
    EXPECT_EQ((std::vector<int16_t>{get("AV_target"), get("voiced_fric_flag"), get("AF_target"), get("A3F_target"),
                                    get("A4F_target")}),
              (std::vector<int16_t>{c.av, c.devoice, c.af, 62, 59}));
    EXPECT_EQ(rvm::get_int(in_, handle("pt_voicing_time")), c.point);
  }
}

// A word-initial h before the vowel: the time before the vowel is aspirated
// by the vowel after it (A, unstressed: 39 - 3), unvoiced and without
// frication, from the end of the phone before (here the vowel's own start,
// with no transition stretch between).
TEST_F(Segment, AWordInitialHAspiratesTheTimeBeforeItsVowel) {
  lay_segment("o | [A] t", 100);
  times("prev_seg_end_time", 950);
  set("AH_aspiration", 0);
  ASSERT_EQ(run("word_initial_h"), pvv::kRuleSucceeded);
  EXPECT_EQ(get("AH_aspiration"), 36);
  EXPECT_EQ(rvm::get_int(in_, handle("h_left_ptr")), rvm::get_int(in_, handle("seg_left_ptr")));
  EXPECT_EQ(track(rvm_tracks::AH), (Points{{950, 36}, {1000, 36}}));
  EXPECT_EQ(track(rvm_tracks::AV), (Points{{950, 0}, {1000, 0}}));
  EXPECT_EQ(track(rvm_tracks::AF), (Points{{950, 0}, {1000, 0}}));
}

// The British p: none before a labial; a strong burst at a word's start
// before a vowel (with no phone before it too) and into a lateral of its
// syllable (with a high A3F); weaker before the pause; its aspiration by
// the liquid after it. Every burst has the bypass path's 70.
TEST_F(Segment, TheBritishPsBurstFollowsItsNeighbours) {
  const struct {
    const char* chart;
    bool aspirated;
    int16_t af, a3f, ab, ah;
  } cases[] = {
      {"o [p] b", true, 0, 0, 0, 49},    {"[p] A", false, 60, 0, 70, 0},    {"o [p] x l", false, 60, 60, 70, 0},
      {"o [p] L", false, 60, 60, 70, 0}, {"o [p] . x l", false, 50, 0, 70, 0}, {"o [p] #", true, 47, 0, 70, 49},
      {"o [p] r", true, 55, 0, 70, 54},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chart);
    relay_segment(c.chart, 100);
    if (c.aspirated) phone_field("transition", 1);
    for (const char* t : {"AF_burst", "A3F_burst", "AB_burst", "AH_aspiration"}) set(t, 0);
    ASSERT_EQ(run("eng_ph_p"), pvv::kRuleSucceeded);
    EXPECT_EQ((std::vector<int16_t>{get("AF_burst"), get("A3F_burst"), get("AB_burst"), get("AH_aspiration")}),
              (std::vector<int16_t>{c.af, c.a3f, c.ab, c.ah}));
  }
}

// The British z: voiced at 37 unless an edge or its neighbours silence it
// (at a word's end, also with nothing after it; before the voiceless
// pause), 30 between sonorants
// across a word edge; its voicing point at its middle up to 80 ms, else
// by its neighbours; devoiced before the pause with its frication weaker.
TEST_F(Segment, TheBritishZVoicesByItsNeighboursAndItsWordEdge) {
  const struct {
    const char* chart;
    int32_t ms;
    int16_t av;
    int32_t point_ms;
    int16_t devoice, af;
  } cases[] = {
      {"A [z] A", 60, 37, 1030, 0, 65},  {"n [z] #", 100, 0, 1070, 1, 62}, {"v [z] #", 100, 0, 1050, 1, 62},
      {"A [z] #", 100, 0, 1040, 1, 62},  {"A [z] A", 100, 37, 1060, 0, 65}, {"A [z]", 100, 0, 1020, 0, 65},
      {"A [z] | A", 100, 30, 1060, 0, 65},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.chart << " " << c.ms);
    relay_segment(c.chart, c.ms);
    for (const char* t : {"AV_target", "AF_target", "voiced_fric_flag"}) set(t, 0);
    rvm::set_int(in_, handle("pt_voicing_time"), 0);
    ASSERT_EQ(run("eng_ph_z"), pvv::kRuleSucceeded);
    EXPECT_EQ((std::vector<int16_t>{get("F1_start"), get("F1_end")}), (std::vector<int16_t>{300, 300}));
    EXPECT_EQ((std::vector<int16_t>{get("AV_target"), get("voiced_fric_flag"), get("AF_target")}),
              (std::vector<int16_t>{c.av, c.devoice, c.af}));
    EXPECT_EQ(rvm::get_int(in_, handle("pt_voicing_time")), c.point_ms * 10000);
  }
}

// The British l: F1 higher at its start after a consonant before W, F2 by
// the vowel after it, F3 2400 and its voicing; a female voice's
// breathiness.
TEST_F(Segment, TheBritishLTakesItsFormantsFromTheVowelAfterIt) {
  const struct {
    const char* chart;
    int16_t tract;
    int16_t f1, f2_start, f2_end, breathy;
  } cases[] = {
      {"p [l] W", 0, 360, 1200, -1, 0}, {"A [l] W", 0, 270, 1200, -1, 0}, {"p [l] u", 0, 270, 1200, -1, 0},
      {"p [l] R", 0, 270, 1440, 1300, 0}, {"p [l] o", 0, 270, 1400, -1, 0}, {"p [l] A", 1, 270, 1300, -1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.chart << " " << c.tract);
    relay_segment(c.chart, 100);
    voice("vocal_tract", c.tract);
    for (const char* t : {"F1_start", "F2_start", "F2_end", "F3_start"}) set(t, -1);
    for (const char* t : {"AV_target", "breathy_TL_done"}) set(t, 0);
    ASSERT_EQ(run("eng_ph_l"), pvv::kRuleSucceeded);
    EXPECT_EQ((std::vector<int16_t>{get("F1_start"), get("F2_start"), get("F2_end"), get("F3_start"), get("AV_target")}),
              (std::vector<int16_t>{c.f1, c.f2_start, c.f2_end, 2400, 50}));
    EXPECT_EQ(get("breathy_TL_done"), c.breathy);
  }
}

// The synthesizer settings of a voice: its gender, the small female head,
// and the overall gain a quarter dB per percent of gain away from 100 above
// the base of its class, with the tract and gender levels.
TEST_F(Frame, TheSynthesizerSettingsFollowTheVoice) {
  const struct {
    int16_t tract, head, gain;
    int16_t female, small_head;
    int32_t overall, b3f, tract_level, gender_level;  // dB and Hz
  } cases[] = {
      {0, 50, 80, 0, 0, -1, 350, 0, -5},
      {1, 22, 100, 1, 1, 5, 1000, -7, -3},
      {1, 29, 100, 1, 1, 5, 1000, -7, -3},
      {1, 30, 100, 1, 0, 3, 350, -7, -3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.tract << "/" << c.head << "/" << c.gain);
    voice("sr", 22050);
    voice("vocal_tract", c.tract);
    voice("hed_size", c.head);
    voice("gain_fac", c.gain);
    ASSERT_EQ(run("set_klattparms"), pvv::kRuleSucceeded);
    EXPECT_EQ(get("female_voice"), c.female);
    EXPECT_EQ(get("small_female_head"), c.small_head);
    EXPECT_EQ(rvm::get_int(in_, handle("overall_gain")), c.overall * 10000);
    EXPECT_EQ(rvm::get_int(in_, handle("b3f_setting")), c.b3f * 10000);
    EXPECT_EQ(rvm::get_int(in_, handle("source_level_b")), c.tract_level * 10000);
    EXPECT_EQ(rvm::get_int(in_, handle("source_level_c")), c.gender_level * 10000);
    EXPECT_EQ(rvm::get_int(in_, handle("source_level_a")), 6 * 10000);
  }
}

TEST_F(Frame, ARefusedBreakpointIsCountedAndNamedWithItsTrackAndTime) {
  ASSERT_EQ(stmarray_new(in_), 0);
  ASSERT_EQ(createStreamArrays(in_, rvm_tracks::kStandardCount), 1);
  auto real_var = [&](int i, int32_t ms) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypeReal);
    pvv::store<int32_t>(c, 4, ms * 10000);
    return c;
  };
  auto interval = [&](int16_t value, int32_t t1, int32_t t2) {
    return run("addStreamArraySsVal", {short_var(0, rvm_tracks::AV), short_var(1, value), real_var(2, t1), real_var(3, t2)});
  };
  // The fixture has four cells; the point's fifth parameter, a pointer
  // that carries no value, takes one of its own.
  unsigned char* fifth = static_cast<unsigned char*>(pvv_arena_calloc(1, 8));
  rvm::set_var_type(fifth, rvm::kTypePointer);
  auto point = [&](int16_t value, int32_t t) {
    return run("addStreamArrayPtVal",
               {short_var(0, rvm_tracks::AV), short_var(1, value), real_var(2, t), short_var(3, 0), fifth});
  };
  EXPECT_EQ(interval(50, 100, 150), pvv::kRuleSucceeded);
  EXPECT_EQ(point(55, 150), pvv::kRuleSucceeded);
  EXPECT_EQ(rvm::get_int(in_, handle("breakpoints_dropped")), 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(interval(60, 120, 200), pvv::kRuleSucceeded);
  EXPECT_EQ(point(60, 90), pvv::kRuleSucceeded);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said,
            "engb61: a breakpoint of AV at 120 ms was lost: earlier than the track's last (1 dropped)\n"
            "engb61: a breakpoint of AV at 90 ms was lost: earlier than the track's last (2 dropped)\n");
  EXPECT_EQ(rvm::get_int(in_, handle("breakpoints_dropped")), 2);
  EXPECT_EQ(point(40, 160), pvv::kRuleSucceeded);
  std::vector<std::pair<int32_t, int32_t>> got;
  int32_t time = 0, value = 0;
  while (arrayStreamNextVal(in_, rvm_tracks::AV, &time, &value) == 1) got.emplace_back(time, value);
  EXPECT_EQ(got, (std::vector<std::pair<int32_t, int32_t>>{{100, 50}, {150, 50}, {150, 55}, {160, 40}}));
  pvv_arena_free(fifth);
  run("init_eng_vars");
  EXPECT_EQ(rvm::get_int(in_, handle("breakpoints_dropped")), 0) << "the count is the pass's own";
}

// The nucleus voicing amplitude by the nucleus and its neighbours, in a
// phrase's first word: the start value, and the end 2 dB below it (4 when
// the nucleus ends in a liquid); a syllable without primary stress loses
// more by the reductions US English's rule reads.
TEST_F(Segment, TheNucleusVoicingFollowsTheVowelAndItsContext) {
  // The segment is the nucleus's first phone (wide: the phone after it is
  // its last), in a phrase's first word.
  auto nucleus_voicing = [&](int16_t syll_stress, bool wide) {
    set("phr_initial_word", get("yes"));
    set("syll_stress", syll_stress);
    rvm::set_int(in_, handle("nuc_start_ptr"), rvm::get_int(in_, handle("seg_left_ptr")));
    rvm::set_int(in_, handle("nuc_end_ptr"),
                 static_cast<int32_t>(wide ? end_of_next_phone() : rvm::get_int(in_, handle("seg_right_ptr"))));
    return run("get_nuc_AV");
  };
  const struct {
    const char* chart;
    bool weak_word, female, wide;  // wide: the nucleus takes the phone after the segment too
    int16_t syll_stress, start, end;
  } cases[] = {
      {"t [x] t", true, false, false, 1, 54, 52},    // a word below the reference stress
      {"t [x] t", false, false, false, 1, 52, 50},   // otherwise: the reduced row, less one for the schwa
      {"t [X] t", false, false, false, 1, 53, 51},
      {"t [x] | t", false, false, false, 1, 53, 51},  // a word's end inside the phrase
      {"t [x] | % t", false, false, false, 1, 52, 50},  // and a phrase's end
      {"i [x] t", false, false, false, 1, 48, 46},    // after a front vowel
      {"i [X] t", false, false, false, 1, 53, 51},    // the reduced high vowel is not the schwa
      {"k [c] r", false, false, false, 1, 56, 54},    {"k [c] t", false, false, false, 1, 52, 50},
      {"p [u] p", false, false, false, 1, 59, 57},    // between labials
      {"p [u] t", false, false, false, 1, 57, 55},    // after a labial only
      {"t [u] t", false, false, false, 1, 55, 53},    {"t [o] l", false, false, false, 1, 56, 54},
      {"t [o] t", false, false, false, 1, 55, 53},    {"t [@] t", false, false, false, 1, 52, 50},
      {"t [a] t", false, false, false, 1, 50, 48},    {"t [A] t", false, false, false, 1, 53, 51},
      {"t [H] t", false, false, false, 1, 54, 52},    {"t [E] t", false, false, false, 1, 54, 52},
      {"t [i] t", false, false, false, 1, 55, 53},    {"t [I] t", false, false, false, 1, 57, 55},
      {"t [R] t", false, false, false, 1, 55, 53},    {"t [U] t", false, false, false, 1, 57, 55},
      {"t [n] t", false, false, false, 1, 55, 53},    {"t [n] t", false, true, false, 1, 53, 51},  // a syllabic nasal alone
      {"t [n] t", false, false, true, 1, 57, 55},     // a nasal with more in its nucleus
      {"t [A] l", false, false, true, 1, 53, 49},     // a nucleus ending in a liquid
      {"t [A] r", false, false, true, 1, 53, 49},     {"t [A] y", false, false, true, 1, 53, 51},
      {"t [A] t", false, false, false, 0, 50, 46},    // an unstressed syllable
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.chart << (c.weak_word ? " weak word" : "") << (c.female ? " female" : "")
                                      << (c.wide ? " wide" : "") << " stress " << c.syll_stress);
    relay_segment(c.chart, 100);
    voice("vocal_tract", c.female ? 1 : 0);
    set("word_stress", static_cast<int16_t>(get("stress_ref") - (c.weak_word ? 1 : 0)));
    ASSERT_EQ(nucleus_voicing(c.syll_stress, c.wide), pvv::kRuleSucceeded);
    EXPECT_EQ(get("nuc_av_start"), c.start);
    EXPECT_EQ(get("nuc_av_end"), c.end);
  }
  // A reduced vowel of an unstressed syllable right after the primary
  // stress is softer; after a syllable of other stress it is not.
  for (const int16_t before : {1, 2}) {
    SCOPED_TRACE(::testing::Message() << "after a syllable of stress " << before);
    relay_segment("t A . t [x] t", 100);
    const std::vector<uint32_t> edges = name_syllables({before, 0});
    ASSERT_EQ(edges.size(), 3u);
    rvm::set_int(in_, handle("syll_start_ptr"), static_cast<int32_t>(edges[1]));
    set("word_stress", get("stress_ref"));
    ASSERT_EQ(nucleus_voicing(1, false), pvv::kRuleSucceeded);
    EXPECT_EQ(get("nuc_av_start"), before == 1 ? 50 : 52);
  }
}

// A sonorant's source: a nucleus's voicing as two points over its acoustic
// span from its first segment (from the nucleus's own start in a hiatus,
// to its own end before a vowel),
// its tilt the word's default unless a rule set its own, its aspiration
// the segment's own (the word's for a child's tract); nothing of that at a
// later segment of the nucleus, and no voicing points for a whispering
// voice; another sonorant is voiced over the phone. Every segment has no
// frication and the voice's diplophonia and the word's open quotient.
TEST_F(Segment, ASonorantsSourceFollowsItsPlaceInTheSyllable) {
  const struct {
    const char* chart;
    bool nucleus, first, whisper;
    int acoustic_start;  // 0: the segment's; 1: the phone before's; 2: that, where the previous nucleus ends
    bool long_acoustic;  // the acoustic nucleus runs on over the next phone
    int16_t tract;
    Points av, tl, ah;
  } cases[] = {
      {"t [A] t", true, true, false, 0, false, 0, {{1001, 53}, {1100, 51}}, {{1001, 7}, {1100, 7}}, {{1001, 20}, {1100, 20}}},
      {"t [A] t", true, true, false, 0, true, 0, {{1001, 53}, {1200, 51}}, {{1001, 7}, {1200, 7}}, {{1001, 20}, {1200, 20}}},
      {"t [A] A", true, true, false, 0, true, 0, {{1001, 53}, {1100, 51}}, {{1001, 7}, {1100, 7}}, {{1001, 20}, {1100, 20}}},
      {"l [A] t", true, true, false, 1, false, 0, {{901, 53}, {1100, 51}}, {{901, 7}, {1100, 7}}, {{901, 20}, {1100, 20}}},
      {"l [A] t", true, true, false, 2, false, 0, {{1001, 53}, {1100, 51}}, {{1001, 7}, {1100, 7}}, {{1001, 20}, {1100, 20}}},
      {"t [A] t", true, true, true, 0, false, 0, {}, {{1001, 7}, {1100, 7}}, {{1001, 20}, {1100, 20}}},
      {"t [A] t", true, true, false, 0, false, 2, {{1001, 53}, {1100, 51}}, {{1001, 7}, {1100, 7}}, {{1001, 30}, {1100, 30}}},
      {"t [A] t", true, false, false, 0, false, 0, {}, {}, {}},
      {"A [l] A", false, false, false, 0, false, 0, {{1000, 45}, {1100, 45}}, {{1000, 7}, {1100, 7}}, {{1000, 20}, {1100, 20}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.chart << (c.nucleus ? " nucleus" : "") << (c.first ? " first" : "")
                                      << (c.whisper ? " whisper" : "") << " acoustic start " << c.acoustic_start
                                      << (c.long_acoustic ? " long" : "") << " tract " << c.tract);
    relay_segment(c.chart, 100);
    set("current_language", get("lang_english"));
    voice("breathi", c.whisper ? 100 : 0);
    voice("vocal_tract", c.tract);
    voice("diplo", 3);
    set("word_stress", get("stress_ref"));
    set("phr_initial_word", get("yes"));
    set("syll_stress", 1);
    const int32_t left = rvm::get_int(in_, handle("seg_left_ptr")), right = rvm::get_int(in_, handle("seg_right_ptr"));
    // A later segment's nucleus starts elsewhere.
    const int32_t nuc = c.first ? left : right;
    rvm::set_int(in_, handle("nuc_start_ptr"), nuc);
    const auto ac_start = static_cast<int32_t>(c.acoustic_start == 0 ? static_cast<uint32_t>(nuc) : rvm::tok_left(prev_phone()));
    rvm::set_int(in_, handle("ac_nuc_start_ptr"), ac_start);
    if (c.acoustic_start == 2) rvm::set_int(in_, handle("prev_ac_nuc_end_ptr"), ac_start);
    rvm::set_int(in_, handle("nuc_end_ptr"), right);
    rvm::set_int(in_, handle("ac_nuc_end_ptr"), c.long_acoustic ? static_cast<int32_t>(end_of_next_phone()) : right);
    set("syll_position", c.nucleus ? get("in_nucleus") : static_cast<int16_t>(get("in_nucleus") + 1));
    set("nuc_av_start", -1);
    set("AV_target", 45);
    set("AH_target", 20);
    set("breathy_AH_done", 1);
    set("breath_factor", 7);
    set("breath_level", 30);
    set("AV_word_default", 56);
    ASSERT_EQ(run("do_son_amps"), pvv::kRuleSucceeded);
    EXPECT_EQ(track(rvm_tracks::AV), c.av);
    EXPECT_EQ(track(rvm_tracks::TL), c.tl);
    EXPECT_EQ(track(rvm_tracks::AH), c.ah);
    EXPECT_EQ(track(rvm_tracks::A3F), (Points{{1000, 0}, {1100, 0}}));
    EXPECT_EQ(track(rvm_tracks::DI), (Points{{1000, 3}, {1100, 3}}));
    EXPECT_EQ(track(rvm_tracks::OQ), (Points{{1000, 56}, {1100, 56}}));
  }
  // After a consonant voiced into its transition, a sonorant is voiced from
  // where that consonant's segment ended.
  relay_segment("d [l] A", 100);
  phone_value(prev_phone(), "transition", "tvoic");
  rvm::set_int(in_, handle("prev_seg_right_ptr"), static_cast<int32_t>(rvm::tok_left(prev_phone())));
  times("prev_seg_end_time", 950);
  set("syll_position", static_cast<int16_t>(get("in_nucleus") + 1));
  set("AV_target", 45);
  ASSERT_EQ(run("do_son_amps"), pvv::kRuleSucceeded);
  EXPECT_EQ(track(rvm_tracks::AV), (Points{{950, 45}, {1100, 45}}));
}

// A creaky onset after a pause: points of DI 100 and a third of the open
// quotient at the vowel's start, the modal values 21 ms later over a long
// vowel, or as points 21 or 16 ms later over a short one by when its
// transition ends; a short vowel whose transition ends soon has no creak.
// After another phone the creak lies in the stretch of marks before the
// vowel, from two thirds to one third of it, and there is none when the
// stretch is shorter than 4 ms.
TEST_F(Segment, AGlottalOnsetCreaksByTheVowelsLengthAndPlace) {
  const struct {
    const char* chart;
    int32_t ms, next_end;
    bool gap;  // the phone before the vowel leaves only its stretch of marks
    Points di, oq;
  } cases[] = {
      {"# [A] t", 80, 1100, false, {{1000, 100}, {1021, 3}, {1080, 3}}, {{1000, 18}, {1021, 56}, {1080, 56}}},
      {"# [A] t", 40, 1070, false, {{1000, 100}, {1021, 3}}, {{1000, 18}, {1021, 56}}},
      {"# [A] t", 40, 1060, false, {{1000, 100}, {1016, 3}}, {{1000, 18}, {1016, 56}}},
      {"# [A] t", 40, 1035, false, {{1000, 3}, {1040, 3}}, {{1000, 56}, {1040, 56}}},
      {"# [A] A", 40, 1070, false, {{1000, 100}, {1021, 3}}, {{1000, 18}, {1021, 56}}},
      {"s t [A] t", 30, 1100, true, {{981, 100}, {991, 100}, {1000, 3}, {1030, 3}},
       {{981, 18}, {991, 18}, {1000, 56}, {1030, 56}}},
      {"s t [A] t", 3, 1100, true, {}, {}},
      {"t [A] t", 80, 1100, false, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.chart << " " << c.ms << " ms, transition to " << c.next_end
                                      << (c.gap ? ", a stretch before" : ""));
    relay_segment(c.chart, c.ms);
    if (c.gap) clear_phone_before();
    voice("diplo", 3);
    set("AV_word_default", 56);
    times("next_seg_end_time", c.next_end);
    ASSERT_EQ(run("do_glot_onset"), pvv::kRuleSucceeded);
    EXPECT_EQ(track(rvm_tracks::DI), c.di);
    EXPECT_EQ(track(rvm_tracks::OQ), c.oq);
  }
  // A vowel whose next phone creaks too has none of its own.
  relay_segment("# [A] A", 40);
  voice("diplo", 3);
  set("AV_word_default", 56);
  times("next_seg_end_time", 1070);
  phone_value(next_phone(), "after", "glot");
  ASSERT_EQ(run("do_glot_onset"), pvv::kRuleSucceeded);
  EXPECT_EQ(track(rvm_tracks::DI), (Points{{1000, 3}, {1040, 3}}));
}

}  // namespace
