// The German /r/, lateral and glide targets on small phone charts: the
// formant chains and voicing of l, j and w; the r's formant chains, its
// onset pieces and its other-r source; the r predicates; the voicing
// callback of a consonantal r.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/dede61/acoustic/r.h"
#include "Engine/Languages/dede61/dede61.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_handles.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/dede61/data_tables.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

namespace acoustic_r_laterals_glides_test {
namespace {

using Points = std::vector<std::pair<int32_t, int32_t>>;
constexpr int kAV = 19, kAH = 20;
constexpr int32_t kMs = 10000;

// The targets the rules set, read after a run; -9 marks one left alone.
const char* const kTargets[] = {"F1_start", "F2_start", "F2_end",   "F3_start", "F3_end",  "F4_start", "F5_start",
                                "B2_val",   "B3_val",   "AV_val",   "AH_val",   "AF_val",  "fric_A2F", "DI_val",
                                "TL_val",   "AV_set",   "AH_set",   "release_AV"};

class RLateralsGlides : public dede61_test::GermanChart {
 protected:
  void SetUp() override {
    Program::SetUp();
    for (const char* t : kTargets) set_global(t, -9);
    set_global("AV_set", 0);
    set_global("AH_set", 0);
    set_global("breathy_TL", 0);
    set_global("small_head_flag", 0);
    segment(100, 200);
  }
  void segment(int32_t from_ms, int32_t to_ms, int32_t extra_ten_thousandths = 0) {
    rvm::set_int(in_, handle("seg_start"), from_ms * kMs);
    rvm::set_int(in_, handle("seg_end"), to_ms * kMs + extra_ten_thousandths);
    rvm::set_int(in_, handle("seg_dur"), (to_ms - from_ms) * kMs + extra_ten_thousandths);
  }
  // Phones from the chart's start, the current one in brackets. Before a
  // phone: | a syllable boundary, ~ a word boundary (also a syllable's),
  // ! a phrase boundary (also a word's and a syllable's). After its name:
  // :con or :vow its class, /field=value a field (a number for a number
  // field).
  void lay(const std::string& line) {
    rvm::LangScope scope(program_->lang);
    uint32_t last = rvm::chart(in_)->start_mark;
    std::istringstream in(line);
    for (std::string t; in >> t;) {
      int edge = 0;  // 1 syllable, 2 word, 3 phrase
      for (; !t.empty() && (t.front() == '|' || t.front() == '~' || t.front() == '!'); t.erase(0, 1))
        edge = t.front() == '|' ? 1 : t.front() == '~' ? 2 : 3;
      const bool current = t.front() == '[';
      if (current) t = t.substr(1, t.size() - 2);
      std::vector<std::pair<std::string, std::string>> fields;
      for (std::size_t slash; (slash = t.rfind('/')) != std::string::npos; t.resize(slash)) {
        const std::string f = t.substr(slash + 1);
        fields.emplace_back(f.substr(0, f.find('=')), f.substr(f.find('=') + 1));
      }
      std::string cls;
      if (t.ends_with(":con") || t.ends_with(":vow")) {
        cls = t.substr(t.size() - 3);
        t.resize(t.size() - 4);
      }
      uint32_t next = 0;
      const uint32_t tok = add_phone(last, t, cls, "", &next);
      ASSERT_NE(next, 0u) << t;
      const char* streams_at[] = {"syllable", "word", "inton_phr"};
      for (int k = 0; k < edge; ++k) {
        ASSERT_EQ(vdef_proj(in_, last, stream(streams_at[k])), 1);
      }
      for (const auto& [f, v] : fields) set_field(tok, f, v);
      if (current) {
        set_ptr("seg_start_ptr", last);
        set_ptr("seg_end_ptr", next);
        set_ptr("phone_ptr", last);
      }
      last = next;
    }
  }
  void set_field(uint32_t tok, const std::string& f, const std::string& v) {
    const rvm_stream_decl& decl = streams()[stream("phone")];
    const int n = rvm::field_number(manifest(), "phone", f.c_str());
    ASSERT_GE(n, 0) << f;
    unsigned char* at = rvm::tok_data(tok) + decl.field_offsets[n];
    if (!v.empty() && (std::isdigit(static_cast<unsigned char>(v[0])) != 0 || v[0] == '-'))
      pvv::store<int16_t>(at, static_cast<int16_t>(std::stoi(v)));
    else
      *at = static_cast<unsigned char>(value("phone", f.c_str(), v.c_str()));
  }
  Points track(int t) {
    Points got;
    int32_t time = 0, value = 0;
    while (arrayStreamNextVal(in_, t, &time, &value) == 1) got.emplace_back(time, value);
    return got;
  }
  // The targets named, in order, as the rule left them.
  std::vector<int16_t> read(std::initializer_list<const char*> names) {
    std::vector<int16_t> out;
    for (const char* n : names) out.push_back(global(n));
    return out;
  }
};

// The data tables hold every row their rules name.
TEST_F(RLateralsGlides, TheValueTables) {
  dede61_test::expect_table_rows("acoustic/laterals_glides.data",
                                 {{"ger_l_targets", 7}, {"ger_l_voicing", 3}, {"ger_j_targets", 7},
                                  {"ger_j_voicing", 5}, {"ger_w_targets", 1}, {"ger_w_voicing", 3},
                                  {"ger_glide_bandwidths", 2}, {"ger_glide_small_head", 1}});
  dede61_test::expect_table_rows("acoustic/r.data", {{"ger_r_targets", 17},
                                                     {"ger_r_pieces", 6},
                                                     {"ger_r_source", 4},
                                                     {"ger_r_coda", 7}});
}

// l, j and w: start targets F1-F5, bandwidths, voicing and l's release
// voicing (-9: left alone).
TEST_F(RLateralsGlides, LateralAndGlideTargets) {
  const struct {
    const char* rule;
    const char* chart;
    int16_t small_head;
    std::vector<int16_t> want;  // F1 F2 F3 F4 F5 start, B2, B3, AV, release_AV
  } cases[] = {
      // l before i whatever precedes it; after O in its word also F3.
      {"ger_ph_l", "t [l] i", 0, {300, 1550, 2900, 3450, 3900, -9, -9, 46, 55}},
      {"ger_ph_l", "O [l] i", 0, {300, 1550, 2400, 3450, 3900, -9, -9, 46, 55}},
      {"ger_ph_l", "O ~[l] j", 0, {300, 1550, 2900, 3450, 3900, -9, -9, 46, 50}},
      {"ger_ph_l", "~[l] o", 0, {400, 1300, 2900, 3450, 3900, -9, -9, 46, 50}},
      {"ger_ph_l", "a [l] R", 0, {400, 1500, 2900, 3450, 3900, -9, -9, 46, 55}},
      {"ger_ph_l", "a [l] O", 0, {400, 1400, 2900, 3450, 3900, -9, -9, 46, 55}},
      {"ger_ph_l", "a [l] a", 0, {400, 1230, 2900, 3450, 3900, -9, -9, 46, 55}},
      {"ger_ph_l", "a [l]", 0, {400, 1450, 2900, 3450, 3900, -9, -9, 46, 55}},
      // j: the next-phone row first, then the phone before; F4 and F5
      // after X whatever held.
      {"ger_ph_j", "a [j] u", 0, {300, 1900, 2500, -9, -9, 250, 500, 52, -9}},
      {"ger_ph_j", "@ [j] a", 0, {300, 1900, 2700, -9, -9, 250, 500, 48, -9}},
      {"ger_ph_j", "a [j] I", 0, {300, 1800, 2600, -9, -9, 250, 500, 52, -9}},
      {"ger_ph_j", "i [j] e", 0, {300, 2200, 2900, -9, -9, 250, 500, 52, -9}},
      {"ger_ph_j", "X [j] @", 0, {300, 1940, 2700, 3400, 4000, 250, 500, 53, -9}},
      {"ger_ph_j", "X [j] u", 0, {300, 1900, 2500, 3400, 4000, 250, 500, 52, -9}},
      // j's voicing: not before a vowel of its syllable; after A or r;
      // before @ or E: R; before a low phone, O, o, E: or E; otherwise;
      // the small-head voice 9 less.
      {"ger_ph_j", "a [j]", 0, {300, 1800, 2600, -9, -9, 250, 500, 54, -9}},
      {"ger_ph_j", "a [j] |a", 1, {300, 1800, 2600, -9, -9, 250, 500, 45, -9}},
      {"ger_ph_j", "I [j] t", 0, {300, 2100, 2900, -9, -9, 250, 500, 54, -9}},
      {"ger_ph_j", "A [j] a", 0, {300, 2100, 2900, -9, -9, 250, 500, 48, -9}},
      {"ger_ph_j", "A [j] a", 1, {300, 2100, 2900, -9, -9, 250, 500, 39, -9}},
      {"ger_ph_j", "r [j] E: R", 0, {300, 2100, 2900, -9, -9, 250, 500, 48, -9}},
      {"ger_ph_j", "t [j] E: R", 0, {300, 2100, 2900, -9, -9, 250, 500, 53, -9}},
      {"ger_ph_j", "t [j] E: n", 0, {300, 2100, 2900, -9, -9, 250, 500, 48, -9}},
      {"ger_ph_j", "t [j] O", 0, {300, 2100, 2900, -9, -9, 250, 500, 48, -9}},
      {"ger_ph_j", "t [j] I", 0, {300, 2100, 2900, -9, -9, 250, 500, 52, -9}},
      // w: before a vowel of its syllable 50 with every voice; else 58,
      // 48 with the small head.
      {"ger_ph_w", "t [w] a", 1, {400, 940, 2260, -9, -9, 250, 500, 50, -9}},
      {"ger_ph_w", "a [w] |a", 0, {400, 940, 2260, -9, -9, 250, 500, 58, -9}},
      {"ger_ph_w", "a [w] t", 1, {400, 940, 2260, -9, -9, 250, 500, 48, -9}},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    lay(c.chart);
    set_global("small_head_flag", c.small_head);
    EXPECT_EQ(run(c.rule), pvv::kRuleSucceeded) << c.chart;
    EXPECT_EQ(read({"F1_start", "F2_start", "F3_start", "F4_start", "F5_start", "B2_val", "B3_val", "AV_val",
                    "release_AV"}),
              c.want)
        << c.rule << " " << c.chart << " small head " << c.small_head;
  }
}

// The r's formant chains: a syllable-initial r's start by the phone
// before it and its end by the phone after it; any other r's start by
// the phone after it, further after a labial. An r that opens the chart
// opens its phrase: its targets hold their ends from its start.
TEST_F(RLateralsGlides, TheFormantChainsOfR) {
  const struct {
    const char* chart;
    std::vector<int16_t> want;  // F1_start F2_start F2_end F3_start F3_end
  } cases[] = {
      {"|[r] i", {400, 1670, 1670, 2300, 2300}},  {"b |[r] u", {400, 1000, 840, 2100, 2000}},
      {"E: |[r] a", {400, 1320, -9, 2200, -9}},   {"O |[r] O", {400, 1200, 1200, 2000, 2000}},
      {"u |[r] I", {400, 850, 1450, 2000, 2200}}, {"o~ |[r] E~", {400, 1200, 1450, 2000, 2200}},
      {"a |[r] y", {400, 1320, 1200, 2100, 2000}}, {"t [r] e", {400, 1670, -9, 2300, -9}},
      {"t [r] E~", {400, 1450, -9, 2200, -9}},    {"t [r] u", {400, 1320, -9, 2000, -9}},
      {"p [r] u", {400, 1000, 850, 2000, -9}},    {"p [r] O", {400, 900, -9, 2000, -9}},
      {"f [r] Y", {400, 1200, -9, 2000, -9}},     {"k [r] y", {400, 1320, -9, 2000, -9}},
      {"p [r] a", {400, 1320, -9, 2100, -9}},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    lay(c.chart);
    // F1's end unset, as the segment reset leaves it (the r sets none).
    set_global("F1_end", -1);
    EXPECT_EQ(run_quietly("ger_ph_r"), pvv::kRuleSucceeded) << c.chart;
    EXPECT_EQ(read({"F1_start", "F2_start", "F2_end", "F3_start", "F3_end"}), c.want) << c.chart;
  }
}

// A syllable-initial r of 60 ms or more writes four pieces of aspiration
// (the AH track shows them one higher: the r is consonantal), a shorter
// one two; with breathy_TL 7 the pieces carry 26, 47, 26, 51 before the
// source's step. Either marks its voicing and aspiration as written.
TEST_F(RLateralsGlides, TheOnsetPiecesOfR) {
  lay("a |[r] t");
  set_global("breathy_TL", 7);
  EXPECT_EQ(run_quietly("ger_ph_r"), pvv::kRuleSucceeded);
  EXPECT_EQ(track(kAH), (Points{{100, 27}, {120, 27}, {121, 48}, {151, 48}, {152, 27}, {172, 27}, {173, 52}, {200, 52}}));
  EXPECT_EQ(read({"AV_set", "AH_set", "AV_val", "AH_val", "TL_val"}), (std::vector<int16_t>{1, 1, -9, -9, 7}));

  const struct {
    int32_t extra;  // ten-thousandths of a ms past 60 ms less one
    std::size_t points;
  } lengths[] = {{10000, 8}, {9999, 4}};
  for (const auto& l : lengths) {
    TearDown();
    SetUp();
    lay("a |[r] t");
    segment(100, 159, l.extra);
    EXPECT_EQ(run_quietly("ger_ph_r"), pvv::kRuleSucceeded);
    EXPECT_EQ(track(kAH).size(), l.points) << "60 ms less " << 10000 - l.extra;
  }
  TearDown();
  SetUp();
  lay("a |[r] t");
  segment(100, 140);
  EXPECT_EQ(run_quietly("ger_ph_r"), pvv::kRuleSucceeded);
  EXPECT_EQ(track(kAH), (Points{{100, 28}, {114, 28}, {115, 53}, {140, 53}}));
}

// An onset r of the split source (class 1: nothing before it, a vowel
// after) has its aspiration written whole by the writer when the first
// piece (27 from the segment's start) arrives: 28, 49, 28, 53 up to the
// segment's end, the last piece (52) dropped by the writer. A long r's
// own second and third pieces then lie before the track's last point and
// are refused and counted; a short r has no piece between.
TEST_F(RLateralsGlides, TheSplitSourceOfAnOnsetR) {
  const struct {
    int32_t to_ms;
    Points ah;
    int32_t dropped;
    const char* said;
  } cases[] = {
      {200, {{100, 28}, {120, 28}, {121, 49}, {150, 49}, {151, 28}, {171, 28}, {172, 53}, {200, 53}}, 2,
       "dede61: a breakpoint of AH at 121 ms was lost: earlier than the track's last (1 dropped)\n"
       "dede61: a breakpoint of AH at 152 ms was lost: earlier than the track's last (2 dropped)\n"},
      {140, {{100, 28}, {108, 28}, {109, 49}, {120, 49}, {121, 28}, {129, 28}, {130, 53}, {140, 53}}, 0, ""},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    lay("|[r] i");
    segment(100, c.to_ms);
    rvm::set_int(in_, handle("breakpoints_dropped"), 0);
    log();
    EXPECT_EQ(run("ger_ph_r"), pvv::kRuleSucceeded);
    EXPECT_EQ(track(kAH), c.ah) << c.to_ms - 100 << " ms";
    EXPECT_EQ(word("breakpoints_dropped"), c.dropped) << c.to_ms - 100 << " ms";
    EXPECT_EQ(log(), c.said);
  }
}

// A short onset r after a vowel before j or an unstressed U is voiced and
// aspirated by its own values, which the driver writes later; an r inside
// its syllable gets voicing, frication and diplophonia by what precedes.
TEST_F(RLateralsGlides, TheSourceValuesOfR) {
  const struct {
    const char* chart;
    int16_t breathy;
    std::vector<int16_t> want;  // AV_val AH_val AF_val fric_A2F DI_val AV_set TL_val
  } cases[] = {
      {"a |[r] j", 0, {40, 52, -9, -9, -9, 0, 0}},         {"a |[r] U", 7, {40, 51, -9, -9, -9, 0, 7}},
      {"d [r] a", 7, {40, -9, 48, 50, 40, 0, 7}},          {"t [r] a", 0, {0, -9, 45, 50, 40, 0, 0}},
      {"f [r] a", 0, {40, -9, 45, 50, 40, 0, 0}},          {"k/transition=asp [r] a", 0, {40, -9, 45, 50, 60, 0, 0}},
      {"a [r]", 0, {40, -9, 45, 50, 40, 0, 0}},            {"v [r] a", 0, {40, -9, 49, 50, 40, 0, 0}},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    lay(c.chart);
    segment(100, 140);
    set_global("breathy_TL", c.breathy);
    EXPECT_EQ(run_quietly("ger_ph_r"), pvv::kRuleSucceeded) << c.chart;
    EXPECT_EQ(read({"AV_val", "AH_val", "AF_val", "fric_A2F", "DI_val", "AV_set", "TL_val"}), c.want) << c.chart;
  }
  // Before a stressed U the short r writes its own two pieces.
  TearDown();
  SetUp();
  lay("a |[r] U/stress=1");
  segment(100, 140);
  EXPECT_EQ(run_quietly("ger_ph_r"), pvv::kRuleSucceeded);
  EXPECT_EQ(global("AV_set"), 1);
}

// The r predicates on the r at phone_ptr: the r of "vier" before "und"
// (the U not after h or a glottal stop), and the consonantal r.
TEST_F(RLateralsGlides, TheRPredicates) {
  const struct {
    const char* chart;
    bool four_r, consonantal;
  } cases[] = {
      {"f i [r] U n t", true, true},
      {"f i [r] U/after=h n t", false, false},
      {"f i [r] U/after=glot n t", false, false},
      {"f i |[r] U/after=glot n t", false, true},
      {"f i [r] U n", false, false},
      {"t [r] a", false, true},
      {"[r] a", false, true},
      {"a [r]", false, false},
      {"a |[r]", false, true},
      {"t [l]", false, false},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    lay(c.chart);
    EXPECT_EQ(run("number_four_r") == pvv::kRuleSucceeded, c.four_r) << c.chart;
    EXPECT_EQ(run("consonant_r") == pvv::kRuleSucceeded, c.consonantal) << c.chart;
  }
}

// The voicing callback over a segment from 100 to 200 ms unless said.
TEST_F(RLateralsGlides, TheVoicingCallback) {
  const struct {
    const char* chart;
    int32_t from_ms, to_ms;  // the segment
    int16_t value;
    int32_t a, b;  // the interval, ten-thousandths
    bool handled;
    Points written;
  } cases[] = {
      // A point at the end of oe before an r of its syllable: 2 lower.
      {"[oe] r", 100, 200, 30, 200 * kMs, 200 * kMs, true, {{200, 28}}},
      {"[oe] R:con", 100, 200, 30, 210 * kMs, 210 * kMs, true, {{210, 28}}},
      {"[oe] R:vow", 100, 200, 30, 200 * kMs, 200 * kMs, false, {}},
      {"[oe] |r", 100, 200, 30, 200 * kMs, 200 * kMs, false, {}},
      {"[oe] r", 100, 200, 2, 200 * kMs, 200 * kMs, false, {}},
      {"[oe] r", 100, 200, 30, 190 * kMs, 190 * kMs, false, {}},
      {"[o] r", 100, 200, 30, 200 * kMs, 200 * kMs, false, {}},
      // Class 3 (the r of "vier"): the silent start voiced to the end, the
      // second piece dropped.
      {"f i [r] U n t", 100, 200, 0, 100 * kMs, 150 * kMs, true, {{100, 41}, {200, 41}}},
      {"f i [r] U n t", 100, 200, 28, 150 * kMs, 200 * kMs, true, {}},
      {"f i [r] U n t", 100, 200, 5, 100 * kMs, 150 * kMs, false, {}},
      // Class 1 (an onset r with nothing before it): a 10 ms r silent to
      // 8 ms, voiced from 9 ms; a 6 ms r and a shorter one unchanged.
      {"|[r] a", 100, 110, 0, 100 * kMs, 103 * kMs + 5000, true, {{100, 0}, {108, 0}, {109, 41}, {110, 41}}},
      {"|[r] a", 100, 110, 28, 103 * kMs + 5000, 110 * kMs, true, {}},
      {"|[r] a", 100, 106, 0, 100 * kMs, 102 * kMs, false, {}},
      {"|[r] a", 100, 105, 0, 100 * kMs, 102 * kMs, false, {}},
      // No class: unchanged.
      {"t [r] a", 100, 200, 0, 100 * kMs, 150 * kMs, false, {}},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    lay(c.chart);
    segment(c.from_ms, c.to_ms);
    unsigned char* cells = cells_ + 8 * 10;
    const int32_t words[] = {kAV, c.value, c.a, c.b};
    const int16_t types[] = {rvm::kTypeInt, rvm::kTypeInt, rvm::kTypeReal, rvm::kTypeReal};
    for (int k = 0; k < 4; ++k) {
      rvm::set_var_type(cells + 8 * k, types[k]);
      rvm::set_var_word(cells + 8 * k, words[k]);
    }
    const int32_t rc = run_quietly("consonant_r_voicing", pvv::ref(cells), pvv::ref(cells + 8), pvv::ref(cells + 16),
                                   pvv::ref(cells + 24));
    EXPECT_EQ(rc == pvv::kRuleSucceeded, c.handled) << c.chart << " value " << c.value;
    EXPECT_EQ(track(kAV), c.written) << c.chart << " value " << c.value;
    // The function the voicing kernel is handed gives the same answer.
    TearDown();
    SetUp();
    lay(c.chart);
    segment(c.from_ms, c.to_ms);
    rvm::LangScope scope(program_->lang);
    EXPECT_EQ(kavro_dede61_consonant_r_voicing(in_, kAV, c.value, c.a, c.b) == 1, c.handled) << c.chart;
  }
}

}  // namespace
}  // namespace acoustic_r_laterals_glides_test
