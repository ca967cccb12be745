// The German nucleus targets, nasalisation, the pole and zero writer and
// the parameter filters on small phone charts: each vowel and sonorant
// rule in the contexts that tell its chains apart, the bandwidths of a
// nasalized vowel, the nasal pole and zero of a segment, and the head-size
// and 8000 Hz corrections (with bandwidths too wide for 16 bits).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_program.h"
#include "tests/Engine/Languages/dede61/data_tables.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

namespace acoustic_vowels_test {
namespace {

using Points = std::vector<std::pair<int32_t, int32_t>>;
// F1_start, F1_end, F2_start, F2_end, F3_start, F3_end.
using Formants = std::array<int16_t, 6>;
constexpr int16_t U_ = -1;  // unset

struct Case {
  const char* chart;
  const char* rule;
  Formants expected;
  int word_level = 0;
};

class VowelsChart : public dede61_test::GermanChart {
 protected:
  void SetUp() override {
    Program::SetUp();
    voice("hed_size", 50);
    voice("vocal_tract", 0);
    voice("sr", 11025);
    set_global("voice_gender", 0);
    set_global("formant_scale_percent", 100);
    for (const char* g : {"F1_start", "F1_end", "F2_start", "F2_end", "F3_start", "F3_end", "F4_end", "F5_end"})
      set_global(g, -1);
    set_global("F4_start", 3300);
    set_global("F5_start", 3850);
    set_global("B1_val", 90);
    set_global("B2_val", 110);
    set_global("B3_val", 170);
    set_global("B4_val", 250);
    set_global("B5_val", 300);
    set_global("FNP_val", 200);
    set_global("FNZ_val", 200);
  }
  void voice(const char* field, int v) {
    rvm::LangScope scope(program_->lang);
    rvm::set_token_variable_field(rvm::global_value(in_, handle("voice_record")),
                                  rvm::field_number(manifest(), "klatt", field), v);
  }
  void set_field(uint32_t token, const char* field, const std::string& v) {
    const rvm_stream_decl& d = streams()[stream("phone")];
    const int f = rvm::field_number(manifest(), "phone", field);
    unsigned char* at = rvm::tok_data(token) + d.field_offsets[f];
    if (std::string(field) == "stress") {
      pvv::store<int16_t>(at, static_cast<int16_t>(std::stoi(v)));
    } else {
      const int code = value("phone", field, v.c_str());
      ASSERT_GE(code, 0) << field << "=" << v;
      *at = static_cast<unsigned char>(code);
    }
  }
  void edge(uint32_t mark, const char* s) { vdef_proj(in_, mark, stream(s)); }

  // Phones from the chart's start; the current phone is in brackets, the
  // nucleus between braces (the current phone alone when none are
  // written). Between phones "." is a syllable boundary, "_" a word
  // boundary and "|" an intonation-phrase boundary (each also the ones
  // below it); the chart's two ends are all three. A phone takes
  // "+h"/"+glot" for its after mark, ":vow"/":con" for its class, "'" for
  // stress 1 and "=<manner>" for another manner of articulation. Each
  // word gets a word token of the level given.
  void lay(const std::string& line, int word_level = 0) {
    rvm::LangScope scope(program_->lang);
    uint32_t last = rvm::chart(in_)->start_mark;
    std::vector<uint32_t> word_edges{last};
    std::vector<std::pair<uint32_t, const char*>> edges{{last, "inton_phr"}};
    uint32_t nucleus_start = 0, nucleus_end = 0, current = 0;
    std::istringstream in(line);
    for (std::string t; in >> t;) {
      if (t == "." || t == "_" || t == "|") {
        edges.emplace_back(last, t == "." ? "syllable" : t == "_" ? "word" : "inton_phr");
        if (t != ".") word_edges.push_back(last);
        continue;
      }
      if (t.front() == '{') {
        nucleus_start = last;
        t.erase(0, 1);
      }
      const bool closes = t.back() == '}';
      if (closes) t.pop_back();
      const bool is_current = t.front() == '[';
      if (is_current) t = t.substr(1, t.size() - 2);
      std::string after, cls, manner;
      bool stressed = false;
      if (const auto eq = t.find('='); eq != std::string::npos) {
        manner = t.substr(eq + 1);
        t.resize(eq);
      }
      if (t.size() > 1 && t.back() == '\'') {
        stressed = true;
        t.pop_back();
      }
      if (const auto plus = t.find('+'); plus != std::string::npos) {
        after = t.substr(plus + 1);
        t.resize(plus);
      }
      if (const auto colon = t.find(':'); colon != std::string::npos && colon > 0 && t != "E:") {
        cls = t.substr(colon + 1);
        t.resize(colon);
      }
      uint32_t next = 0;
      const uint32_t tok = add_phone(last, t, cls, after, &next);
      ASSERT_NE(next, 0u) << t;
      if (!manner.empty()) set_field(tok, "manner_of_artic", manner);
      if (stressed) set_field(tok, "stress", "1");
      if (is_current) {
        set_ptr("seg_start_ptr", last);
        set_ptr("seg_end_ptr", next);
        current = tok;
      }
      last = next;
      if (closes) nucleus_end = last;
    }
    ASSERT_NE(current, 0u) << line;
    edges.emplace_back(last, "inton_phr");
    word_edges.push_back(last);
    for (const auto& [mark, s] : edges) {
      const std::string name = s;
      edge(mark, "syllable");
      if (name != "syllable") edge(mark, "word");
      if (name == "inton_phr") edge(mark, "inton_phr");
    }
    for (std::size_t k = 0; k + 1 < word_edges.size(); ++k) {
      if (word_edges[k] == word_edges[k + 1]) continue;
      insert_word(word_edges[k], word_edges[k + 1]);
    }
    for (std::size_t k = 0; k < chart_tokens("word").size(); ++k) set_level(static_cast<int>(k), word_level);
    set_ptr("nucleus_start_ptr", nucleus_start != 0 ? nucleus_start : rvm::tok_left(current));
    set_ptr("nucleus_end_ptr", nucleus_end != 0 ? nucleus_end : rvm::tok_right(current));
  }
  Formants formants() const {
    return {global("F1_start"), global("F1_end"), global("F2_start"),
            global("F2_end"),   global("F3_start"), global("F3_end")};
  }
  Points track(int t) {
    Points got;
    int32_t time = 0, value = 0;
    while (arrayStreamNextVal(in_, t, &time, &value) == 1) got.emplace_back(time, value);
    return got;
  }
  // A global's cell, as a rule's parameter word.
  uint32_t global_cell(const char* name, int value_offset) {
    return pvv::ref(static_cast<unsigned char*>(rvm::global_value(in_, handle(name))) - value_offset);
  }
  // The rule on the chart; the first three formants it leaves.
  void check(const Case& c) {
    lay(c.chart, c.word_level);
    EXPECT_EQ(run(c.rule), pvv::kRuleSucceeded) << c.chart;
    EXPECT_EQ(formants(), c.expected) << c.rule << " on " << c.chart;
  }
  int16_t filtered(const char* rule, int16_t param, int16_t v) {
    EXPECT_EQ(run(rule, short_cell(0, param), short_cell(1, v)), pvv::kRuleSucceeded) << rule;
    return cell_value(1);
  }
};

// Each vowel rule in the contexts that tell its chains apart.
TEST_F(VowelsChart, VowelTargetsByContext) {
  const Case cases[] = {
      // a before j or w of its own syllable is A; across a syllable edge
      // it keeps its own targets.
      {"t [a] j", "stanger_ph_a", {820, U_, 1300, U_, 2500, U_}},
      {"t [a] w", "stanger_ph_a", {780, U_, 1300, U_, 2500, U_}},
      {"t [a] . j", "stanger_ph_a", {800, U_, 1250, 1220, 2500, U_}},
      {"v [a] n", "stanger_ph_a", {800, U_, 1100, 1275, 2500, U_}},
      {"v [A] j", "stanger_ph_A", {800, U_, 1150, U_, 2500, U_}},
      // o before j of its syllable is O, never o.
      {"[o] j", "stanger_ph_o", {550, U_, 900, U_, 2500, U_}},
      {"S [o] n", "stanger_ph_o", {400, U_, 760, 760, 2400, 2400}},
      // R is a glide by its features: in the vowel's syllable it holds
      // the vowel like j; across a syllable edge F2 moves to 800.
      {"[o] R", "stanger_ph_o", {390, U_, 735, 735, 2400, 2400}},
      {"[o] . R", "stanger_ph_o", {390, U_, 735, 800, 2400, 2400}},
      {"e [o] t", "stanger_ph_o", {390, U_, 900, 735, 2400, 2400}},
      {"f [O] l", "stanger_ph_O", {570, U_, 890, U_, 2400, U_}},
      {"m [O] l", "stanger_ph_O", {500, U_, 900, U_, 2400, U_}},
      // Y after l into a glide holds the adjusted start.
      {"l [Y] j", "stanger_ph_Y", {400, U_, 1310, 1310, 2100, U_}},
      {"[Y] X", "stanger_ph_Y", {400, U_, 1480, 1690, 2100, U_}},
      // e in the word e R: by its level and its after mark.
      {"[e] R", "stanger_ph_e", {400, U_, 1800, 1800, 2700, U_}, -1},
      {"[e] R", "stanger_ph_e", {400, U_, 2150, 2150, 2700, U_}, 0},
      {"[e+h] R", "stanger_ph_e", {400, U_, 2050, 2050, 2700, U_}, -1},
      {"b [e] R", "stanger_ph_e", {400, U_, 2100, 1960, 2700, U_}},
      {"[e] A", "stanger_ph_e", {370, U_, 2150, 1900, 2700, U_}},
      {"[e] _ A", "stanger_ph_e", {370, U_, 2150, 2150, 2700, U_}},
      // E after a word-initial f: only unstressed; stressed it falls
      // through to the z test and keeps 1800.
      {"_ f [E] r", "stanger_ph_E", {550, U_, 1550, U_, 2600, U_}},
      {"_ f [E'] r", "stanger_ph_E", {550, U_, 1800, U_, 2600, U_}},
      {"b [E] X", "stanger_ph_E", {600, U_, 1640, U_, 2600, 2610}},
      // i after r: not when it follows h or a glottal stop.
      {"r [i] l", "stanger_ph_i", {265, 265, 2000, 2000, 2900, 2900}},
      {"r [i+h]", "stanger_ph_i", {265, 265, 2150, 2150, 2900, 2900}},
      {"r [i+glot] r", "stanger_ph_i", {265, 265, 2150, 1980, 2900, 2680}},
      {"R:vow [I'] r", "stanger_ph_I", {350, U_, 2000, 1850, 2800, 2800}},
      {"k [I] X", "stanger_ph_I", {380, U_, 2000, U_, 2520, U_}},
      // A at a word's end: 700, unless the next word begins with x.
      {"[A] _ m", "stanger_ph_A", {700, U_, 1160, U_, 2500, U_}},
      {"[A] _ x", "stanger_ph_A", {800, U_, 1160, U_, 2500, U_}},
      {"r [A] t", "stanger_ph_A", {780, U_, 1200, U_, 2300, U_}},
      {"p [E:] r", "stanger_ph_long_E", {500, U_, 2000, 1900, 2600, 2600}},
      {"t [u] n", "stanger_ph_u", {280, U_, 780, 780, 2400, U_}},
      {"t [u] . n", "stanger_ph_u", {250, U_, 750, 750, 2400, U_}},
      {"m [u] s", "stanger_ph_u", {320, U_, 750, 820, 2600, U_}},
      {"t [U] G", "stanger_ph_U", {420, U_, 1000, 800, 2400, U_}},
      {"g [U] n", "stanger_ph_U", {390, U_, 930, U_, 2400, U_}},
      {"r [y] d R", "stanger_ph_y", {320, U_, 1750, 1600, 2300, U_}},
      {"z [oe] k", "stanger_ph_oe", {380, U_, 1480, 1370, 2250, 2150}},
      {"r [OE] X", "stanger_ph_OE", {540, U_, 1200, U_, 2140, U_}},
      // The schwa before a word boundary never takes the word-internal
      // changes.
      {"b [@] _ m", "stanger_ph_schwa", {420, U_, 1270, U_, 2500, U_}},
      {"b [@] _ j", "stanger_ph_schwa", {420, U_, 1700, U_, 2500, U_}},
      {"b [@] _ i", "stanger_ph_schwa", {420, U_, 1540, U_, 2500, U_}},
      {"k [@] _ i", "stanger_ph_schwa", {450, U_, 1700, U_, 2260, U_}},
      {"b [@] m", "stanger_ph_schwa", {450, U_, 1540, 1440, 2500, U_}},
      {"E: [@] t'", "stanger_ph_schwa", {520, U_, 1600, U_, 2500, U_}},
      // The nasal vowels: the same in every context but oe~ after f or v.
      {"t [a~] n", "stanger_ph_nasal_a", {624, U_, 960, U_, 2880, U_}},
      {"v [oe~]", "stanger_ph_nasal_oe", {630, U_, 1300, U_, 2700, U_}},
      {"m [oe~]", "stanger_ph_nasal_oe", {610, U_, 1350, U_, 2700, U_}},
      {"f [o~]", "stanger_ph_nasal_o", {450, U_, 650, U_, 2800, U_}},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    check(c);
  }
}

// The nasal vowels write their other targets too; E~ moves nothing.
TEST_F(VowelsChart, NasalVowelsSetBandwidthsPoleAndZero) {
  lay("[E~]");
  ASSERT_EQ(run("stanger_ph_nasal_E"), pvv::kRuleSucceeded);
  EXPECT_EQ(formants(), (Formants{570, 570, 1850, 1850, 2550, 2550}));
  EXPECT_EQ((std::array<int16_t, 6>{global("F4_start"), global("F4_end"), global("F5_start"), global("F5_end"),
                                    global("FNP_val"), global("FNZ_val")}),
            (std::array<int16_t, 6>{3500, 3500, 4000, 4000, 250, 350}));
  TearDown();
  SetUp();
  lay("[a~]");
  ASSERT_EQ(run("stanger_ph_nasal_a"), pvv::kRuleSucceeded);
  EXPECT_EQ((std::array<int16_t, 4>{global("B1_val"), global("FNP_val"), global("FNZ_val"), global("F4_start")}),
            (std::array<int16_t, 4>{180, 280, 350, 3300}));
  TearDown();
  SetUp();
  lay("[oe~]");
  ASSERT_EQ(run("stanger_ph_nasal_oe"), pvv::kRuleSucceeded);
  EXPECT_EQ((std::array<int16_t, 4>{global("B1_val"), global("B2_val"), global("B3_val"), global("FNP_val")}),
            (std::array<int16_t, 4>{200, 110, 400, 200}));
}

// R, j, w and l of a nucleus.
TEST_F(VowelsChart, SonorantNucleusTargets) {
  const struct {
    const char* chart;
    const char* rule;
    std::array<int16_t, 6> expected;  // F1_start, F2_start, F2_end, F3_start, F3_end, F4_start
  } cases[] = {
      // R after a: at a phrase's end F2 falls to 1300, before i it rises;
      // an R that is a glide (its own manner) gets no end.
      {"{a [R=liq]}", "stanger_ph_R", {570, 1190, 1300, 2320, U_, 3300}},
      {"{a [R=liq]} i", "stanger_ph_R", {570, 1190, 1765, 2320, U_, 3300}},
      {"{a [R]}", "stanger_ph_R", {570, 1190, U_, 2320, U_, 3300}},
      {"{a [R]} i", "stanger_ph_R", {570, 1190, U_, 2320, U_, 3300}},
      // After a consonant, before a labial.
      {"t [R=liq] p", "stanger_ph_R", {600, 1250, U_, 2420, U_, 3300}},
      {"S [R=liq] | a", "stanger_ph_R", {600, 1450, 1400, 2280, U_, 3300}},
      // R as the whole nucleus before n and a word boundary: 1200 at its
      // end whatever precedes; its start 550/1330 only after no consonant.
      {"{[R=liq]} n", "stanger_ph_R", {550, 1330, 1200, 2280, U_, 3300}},
      {"t {[R=liq]} n", "stanger_ph_R", {600, 1500, 1200, 2280, U_, 3300}},
      {"t {[R=liq]} n t", "stanger_ph_R", {600, 1500, U_, 2280, U_, 3300}},
      // After a glide: the vowel chain, none of which holds.
      {"j [R=liq] t", "stanger_ph_R", {600, 1360, U_, 2280, U_, 3300}},
      // Before a word that begins with an aspirated vowel: no end.
      {"{u [R=liq]} _ a+h", "stanger_ph_R", {550, 997, U_, 2060, U_, 3300}},
      {"{U [R=liq]} X", "stanger_ph_R", {520, 1125, 1100, 2280, U_, 3300}},
      {"{U [R=liq]} _ X", "stanger_ph_R", {520, 1125, 1710, 2280, U_, 3300}},
      // j after u, O, i (in its syllable) and R.
      {"u [j]", "stanger_ph_j", {300, 1900, U_, 2450, U_, 3400}},
      {"O [j] S", "stanger_ph_j", {350, 1800, U_, 2450, U_, 3400}},
      {"i [j] k", "stanger_ph_j", {265, 2150, U_, 2900, U_, 3400}},
      {"i . [j] k", "stanger_ph_j", {420, 1950, U_, 2450, U_, 3400}},
      {"R [j]", "stanger_ph_j", {420, 1900, U_, 2450, U_, 3400}},
      {"A [j] n", "stanger_ph_j", {420, 1900, U_, 2500, U_, 3400}},
      {"[w] p", "stanger_ph_w", {400, 975, U_, 2260, U_, 3200}},
      // l after O: 1500 and 2400; after another back phone 1500 only;
      // after g E 450/1700.
      {"O [l]", "stanger_ph_l", {350, 1500, U_, 2400, U_, 3450}},
      {"o~ [l]", "stanger_ph_l", {350, 1500, U_, 2800, U_, 3450}},
      {"g E [l]", "stanger_ph_l", {450, 1700, U_, 2800, U_, 3450}},
      {"i [l]", "stanger_ph_l", {300, 1550, U_, 3100, U_, 3600}},
      {"a [l]", "stanger_ph_l", {350, 1500, U_, 2800, U_, 3450}},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    lay(c.chart);
    EXPECT_EQ(run(c.rule), pvv::kRuleSucceeded) << c.chart;
    EXPECT_EQ((std::array<int16_t, 6>{global("F1_start"), global("F2_start"), global("F2_end"), global("F3_start"),
                                      global("F3_end"), global("F4_start")}),
              c.expected)
        << c.rule << " on " << c.chart;
  }
  // w keeps its B3 and F5 in every context; no sonorant moves F1.
  EXPECT_EQ(global("F1_end"), U_);
  TearDown();
  SetUp();
  lay("[w] p");
  ASSERT_EQ(run("stanger_ph_w"), pvv::kRuleSucceeded);
  EXPECT_EQ(global("B3_val"), 500);
  EXPECT_EQ(global("F5_start"), 3900);
}

// B1, B2 and B4 of a vowel before a nasal of its word.
TEST_F(VowelsChart, NasalizedVowelBandwidths) {
  const struct {
    const char* chart;
    int16_t voice_B1;
    int tract;
    std::array<int16_t, 3> expected;  // B1, B2, B4
  } cases[] = {
      {"t [a] n", 120, 0, {270, 110, 250}},
      {"t [a] n", 300, 1, {500, 110, 250}},
      {"[i] n", 120, 0, {270, 110, 250}},
      {"[e] n", 120, 0, {220, 110, 250}},
      {"[y] m", 120, 0, {220, 110, 250}},
      {"[u] m", 120, 0, {320, 210, 200}},
      {"{[u] j} n", 120, 0, {270, 110, 250}},
      // Across a word boundary, or a nucleus that ends in a nasal: kept.
      {"[a] _ n", 120, 0, {90, 110, 250}},
      {"{[a] n} m", 120, 0, {90, 110, 250}},
      {"[a] t", 120, 0, {90, 110, 250}},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    set_global("voice_B1", c.voice_B1);
    voice("vocal_tract", c.tract);
    lay(c.chart);
    ASSERT_EQ(run("nasalize_vow"), pvv::kRuleSucceeded) << c.chart;
    EXPECT_EQ((std::array<int16_t, 3>{global("B1_val"), global("B2_val"), global("B4_val")}), c.expected)
        << c.chart << " tract " << c.tract;
  }
}

// The pole over the segment; the zero too, or as one point at the middle
// of a nasal consonant.
TEST_F(VowelsChart, PoleAndZeroOfASegment) {
  for (const char* chart : {"a [n]", "[a] n"}) {
    TearDown();
    SetUp();
    lay(chart);
    rvm::set_int(in_, handle("seg_start"), 1000 * 10000);
    rvm::set_int(in_, handle("seg_end"), 1080 * 10000);
    rvm::set_int(in_, handle("seg_dur"), 80 * 10000);
    set_global("FNP_val", 280);
    set_global("FNZ_val", 350);
    ASSERT_EQ(run("do_FTZ_FTP"), pvv::kRuleSucceeded) << chart;
    EXPECT_EQ(track(11), (Points{{1000, 280}, {1080, 280}})) << chart;
    if (std::string(chart) == "a [n]") {
      EXPECT_EQ(track(12), (Points{{1040, 350}})) << chart;
    } else {
      EXPECT_EQ(track(12), (Points{{1000, 350}, {1080, 350}})) << chart;
    }
  }
}

// The value kernels write what the German filter endpoint gives.
TEST_F(VowelsChart, ValueKernelsPassTheGermanFilter) {
  lay("[a]");
  voice("hed_size", 30);
  set_global("formant_scale_percent", 110);
  rvm::set_int(in_, handle("seg_start"), 100 * 10000);
  rvm::set_int(in_, handle("seg_end"), 200 * 10000);
  ASSERT_EQ(run("add_filtered_val", short_cell(0, 2), short_cell(1, 2000), global_cell("seg_start", 4),
                global_cell("seg_end", 4)),
            pvv::kRuleSucceeded);
  EXPECT_EQ(track(2), (Points{{100, 2200}, {200, 2200}}));
}

// The two filters as rules, and the filter endpoint, with their worked
// values; bandwidths multiplied past 16 bits are held at the edge.
TEST_F(VowelsChart, HeadSizeAndEightKilohertzFilters) {
  lay("[a]");
  const struct {
    const char* rule;
    int head, tract, female, scale, sr;
    int16_t param, value, result;
  } cases[] = {
      {"eightkHz_filter", 50, 0, 0, 100, 8000, 3, 3650, 3600},
      {"eightkHz_filter", 50, 0, 0, 100, 8000, 4, 4000, 3900},
      {"eightkHz_filter", 50, 0, 0, 100, 8000, 9, 400, 600},
      {"eightkHz_filter", 50, 1, 1, 100, 8000, 9, 400, 1000},
      {"eightkHz_filter", 35, 1, 1, 100, 8000, 8, 120, 480},
      {"eightkHz_filter", 45, 1, 1, 100, 8000, 8, 120, 240},
      {"eightkHz_filter", 20, 1, 1, 100, 8000, 8, 5000, 3000},
      {"eightkHz_filter", 45, 1, 1, 100, 8000, 8, 20000, 500},
      {"size_filter", 30, 0, 0, 110, 11025, 2, 2000, 2200},
      {"size_filter", 40, 0, 0, 100, 11025, 10, 300, 2400},
      {"size_filter", 40, 1, 1, 100, 11025, 10, 300, 300},
      {"size_filter", 40, 0, 0, 100, 11025, 10, 5000, 32767},
      {"size_filter", 50, 1, 1, 100, 11025, 9, 3500, 3000},
      {"size_filter", 40, 1, 1, 100, 11025, 9, 1000, 1600},
      // The endpoint: the same corrections, the head size only when it is
      // not 50.
      {"run_filters", 40, 0, 0, 100, 11025, 10, 5000, 32767},
      {"run_filters", 40, 0, 0, 100, 11025, 10, 300, 2400},
      {"run_filters", 20, 1, 1, 100, 8000, 8, 5000, 3000},
      {"run_filters", 50, 1, 1, 100, 11025, 9, 3500, 3500},
  };
  for (const auto& c : cases) {
    voice("hed_size", c.head);
    voice("vocal_tract", c.tract);
    voice("sr", c.sr);
    set_global("voice_gender", static_cast<int16_t>(c.female));
    set_global("female_voice", static_cast<int16_t>(c.female));
    set_global("formant_scale_percent", static_cast<int16_t>(c.scale));
    EXPECT_EQ(filtered(c.rule, c.param, c.value), c.result)
        << c.rule << " track " << c.param << " value " << c.value << " head " << c.head;
  }
}

// The value tables as transcribed: every row a case names.
TEST(AcousticVowelsData, TablesHoldTheirRows) {
  dede61_test::expect_table_rows("acoustic/nasal_filters.data", {{"nasalized_vowel", 4}});
  dede61_test::expect_table_rows(
      "acoustic/vowels.data",
      {{"stanger_i", 4},     {"stanger_I", 10},     {"stanger_e", 9},  {"stanger_long_E", 3}, {"stanger_E", 6},
       {"stanger_a", 5},     {"stanger_A", 9},      {"stanger_u", 7},  {"stanger_U", 6},      {"stanger_o", 5},
       {"stanger_O", 5},     {"stanger_y", 3},      {"stanger_Y", 3},  {"stanger_oe", 4},     {"stanger_OE", 3},
       {"stanger_schwa", 12}, {"stanger_nasal", 5}, {"stanger_R", 28}, {"stanger_j", 11},     {"stanger_w", 2},
       {"stanger_l", 9}});
}

}  // namespace
}  // namespace acoustic_vowels_test
