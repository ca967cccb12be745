// The acoustic stage's vowel targets, nucleus voicing and source rules on
// a chart of phones the test lays: the segment marks set round one phone,
// the segment globals set, the rule run by name.
#include <gtest/gtest.h>

#include <tuple>

#include <sstream>
#include <string>
#include <vector>

#include "tests/Engine/Languages/eses61/charts.h"

namespace {

using eses61_test::WordChart;

class PhoneChart : public WordChart {
 protected:
  // Lays the phones (blank-separated; a stressed phone written with a
  // trailing ', as e'), with a word token over each run between " | ".
  void lay_phones(const std::string& text) {
    rvm::LangScope scope(&rvm_lang_eses61);
    initrvm(in_, 0, nullptr);
    std::vector<uint8_t> names;
    std::vector<int16_t> stress;
    std::vector<int> word_ends;
    std::istringstream in(text);
    for (std::string p; in >> p;) {
      if (p == "|") {
        word_ends.push_back(static_cast<int>(names.size()));
        continue;
      }
      const bool stressed = p.size() > 1 && p.back() == '\'';
      if (stressed) p.pop_back();
      names.push_back(static_cast<uint8_t>(value(eses61::kPhone, "name", p)));
      stress.push_back(stressed ? 1 : 0);
    }
    word_ends.push_back(static_cast<int>(names.size()));
    const uint32_t start = rvm::chart(in_)->start_mark, end = rvm::chart(in_)->end_mark;
    lpta_rpta_loadp(in_, pvv::at(ptr_cell(6, start)), pvv::at(ptr_cell(7, end)));
    ASSERT_EQ(insert_2pt_s(in_, eses61::kPhone, static_cast<int32_t>(names.size()), names.data(), 0), 0);
    tokens_.clear();
    for (uint32_t x = start; x != 0;) {
      const uint32_t n = rvm::right(in_, x, eses61::kPhone);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      tokens_.push_back(n);
      x = rvm::tok_right(n);
    }
    ASSERT_EQ(tokens_.size(), names.size());
    const rvm_stream_decl& ph = eses61::kStreamTable[eses61::kPhone];
    for (std::size_t i = 0; i < tokens_.size(); ++i)
      pvv::store<int16_t>(rvm::tok_data(tokens_[i]) + ph.field_offsets[8], stress[i]);
    const int16_t one = 1;
    int from = 0;
    for (int to : word_ends) {
      lpta_rpta_loadp(in_, pvv::at(ptr_cell(6, before(from))), pvv::at(ptr_cell(7, before(to))));
      ASSERT_EQ(insert_2pt_i(in_, eses61::kWord, 1, reinterpret_cast<const uint8_t*>(&one), 0), 0);
      from = to;
    }
    set_ptr("chart_start_mark", start);
    set_ptr("chart_end_mark", end);
  }
  // The mark before phone k (after the last one when k is their count).
  uint32_t before(int k) const {
    return k < static_cast<int>(tokens_.size()) ? rvm::tok_left(tokens_[k]) : rvm::tok_right(tokens_.back());
  }
  // The segment is phone k, of duration ms, in a syllable stressed or not.
  void segment(int k, bool unstressed, int ms = 80) {
    set_ptr("curr_phone_start", before(k));
    set_ptr("curr_phone_end", before(k + 1));
    set_ptr("nuc_start", before(k));
    set_ptr("nuc_end", before(k + 1));
    set_global("syll_unstressed", unstressed ? 1 : 0);
    rvm::set_int(in_, rvm::global_handle(eses61::manifest(), "seg_dur"), ms * 10000);
  }
  std::vector<int16_t> targets() {
    std::vector<int16_t> out;
    for (const char* g : {"F1_onset", "F2_onset", "F2_offset", "F3_onset", "F3_offset"}) out.push_back(global(g));
    return out;
  }
  std::vector<uint32_t> tokens_;
};

struct VowelCase {
  const char* phones;
  int vowel;
  bool unstressed;
  int ms;
  std::vector<int16_t> f;  // F1 onset, F2 onset and offset, F3 onset and offset
};

// Each vowel's worked targets: its base, a context of each chain and the
// unstressed step (-2 from the neighbours, -1 none of its own).
TEST_F(PhoneChart, VowelTargetsFollowTheirContextChains) {
  const std::pair<const char*, VowelCase> cases[] = {
      {"stanspan_ph_a", {"a", 0, false, 80, {660, 1400, 1400, 2450, 2450}}},
      {"stanspan_ph_a", {"a #", 0, false, 80, {660, 1400, 1350, 2450, 2450}}},
      {"stanspan_ph_a", {"p a", 1, false, 80, {660, 1200, 1400, 2450, 2450}}},
      // Before a labial the F3 onset, not the offset, falls.
      {"stanspan_ph_a", {"a p", 0, false, 80, {660, 1400, 1200, 2400, 2450}}},
      {"stanspan_ph_a", {"t a t", 1, true, 30, {650, 1500, 1500, 2550, 2550}}},
      // Short and unstressed: one merged F2 (the mean of 1400 and 1500, + 50).
      {"stanspan_ph_a", {"a s", 0, true, 15, {650, 1500, -1, 2450, 2550}}},
      {"stanspan_ph_a", {"a o", 0, true, 15, {650, 1400, -2, 2450, -2}}},
      {"stanspan_ph_o", {"p o", 1, false, 80, {480, 900, 900, 2500, 2500}}},
      {"stanspan_ph_o", {"p o", 1, true, 80, {480, -2, 900, -2, 2500}}},
      {"stanspan_ph_o", {"t o n", 1, true, 80, {480, 1125, -1, 2500, -1}}},
      {"stanspan_ph_o", {"o", 0, true, 80, {480, 970, -1, 2500, -1}}},
      {"stanspan_ph_o", {"e r o", 2, false, 80, {510, 1030, 900, -2, 2500}}},
      // i between a labial and an alveolar: the alveolar lowers the left F2.
      {"stanspan_ph_i", {"p i s", 1, false, 80, {280, 1800, 2100, 2700, 2800}}},
      {"stanspan_ph_i", {"t i a", 1, true, 80, {350, -2, 2000, 2800, 2750}}},
      {"stanspan_ph_e", {"p e t", 1, true, 80, {480, 1600, -1, 2570, 2650}}},
      {"stanspan_ph_u", {"l u n", 1, true, 80, {300, 1175, -1, 2600, 2600}}},
  };
  for (const auto& [rule, c] : cases) {
    lay_phones(c.phones);
    segment(c.vowel, c.unstressed, c.ms);
    for (const char* g : {"F1_onset", "F1_offset", "F2_onset", "F2_offset", "F3_onset", "F3_offset"}) set_global(g, -1);
    ASSERT_EQ(run(rule), 0) << rule << " " << c.phones;
    EXPECT_EQ(targets(), c.f) << rule << " " << c.phones << (c.unstressed ? " unstressed" : "");
    EXPECT_EQ(global("F1_offset"), -1) << "the vowel rules leave F1's offset alone";
  }
}

// Before a nasal of its word a vowel's B1 widens; a front vowel's less, a
// back vowel's more with B2; the exempt u only widens.
TEST_F(PhoneChart, BandwidthsBeforeANasal) {
  const struct {
    const char* phones;
    int16_t b1, b2, b4;
  } cases[] = {{"a n", 210, 100, 300}, {"e n", 160, 100, 300}, {"o n", 260, 200, 250},
               {"u n", 210, 100, 300}, {"e | n a", 60, 100, 300}};
  for (const auto& c : cases) {
    lay_phones(c.phones);
    segment(0, false);
    set_global("default_b1", 60);
    set_global("b1_val", 60);
    set_global("b2_val", 100);
    set_global("b4_val", 300);
    ASSERT_EQ(run("nasalize_vow"), 0) << c.phones;
    EXPECT_EQ(global("b1_val"), c.b1) << c.phones;
    EXPECT_EQ(global("b2_val"), c.b2) << c.phones;
    EXPECT_EQ(global("b4_val"), c.b4) << c.phones;
  }
}

// A female voice's tilt and aspiration by the vowel's class, then its
// stress (dB over the word's tilt 5 and aspiration 10).
TEST_F(PhoneChart, FemaleBreathinessByVowelClassAndStress) {
  const struct {
    const char* phones;
    int16_t tl, ah, av;
  } cases[] = {{"o'", 4, 13, 54}, {"o", 5, 16, 54}, {"a'", 6, 2, 55}, {"e'", 6, 5, 55}, {"l", 0, 13, 55}};
  for (const auto& c : cases) {
    lay_phones(c.phones);
    segment(0, false);
    set_global("default_tl", 5);
    set_global("default_ah", 10);
    set_global("nuc_av", 55);
    set_global("tl_set", 0);
    set_global("ah_set", 0);
    ASSERT_EQ(run("modify_breathiness_for_femV"), 0) << c.phones;
    EXPECT_EQ(global("tl_val"), c.tl) << c.phones;
    EXPECT_EQ(global("ah_val"), c.ah) << c.phones;
    EXPECT_EQ(global("nuc_av"), c.av) << c.phones;
    EXPECT_EQ(global("tl_set"), 1);
    EXPECT_EQ(global("ah_set"), 1);
  }
}

struct VoicingCase {
  const char* phones;
  int vowel;
  bool unstressed;
  bool last_of_statement;
  int16_t syll_stress;
  int16_t av, av2;
};

TEST_F(PhoneChart, NucleusVoicingByStressVowelAndPlace) {
  const VoicingCase cases[] = {
      {"p a", 1, true, false, 0, 50, 48},
      {"p o", 1, true, false, 0, 53, 51},
      {"p i'", 1, false, false, 1, 56, 54},
      {"# i'", 1, false, false, 1, 53, 51},
      {"p e'", 1, false, false, 1, 55, 53},
      // A stressed syllable whose vowel has no primary stress.
      {"p a", 1, false, false, 1, 55, 53},
      // The last, unstressed syllable of a two-word statement; a one-word one
      // keeps its levels.
      {"s e | p e", 3, true, true, 0, 51, 47},
      {"p e", 1, true, true, 0, 53, 51},
      {"s e | p e'", 3, false, true, 1, 55, 50},
      // A nasal and a stop after the nucleus lower its second level; a nasal
      // and a vowel do not.
      {"a n t", 0, true, false, 0, 50, 47},
      {"a n a", 0, true, false, 0, 50, 48},
  };
  for (const VoicingCase& c : cases) {
    lay_phones(c.phones);
    segment(c.vowel, c.unstressed);
    set_global("nuc_AV", -1);
    set_global("syll_stress", c.syll_stress);
    set_global("last_syll_in_phr", c.last_of_statement ? 1 : 0);
    set_global("period_type", 13);
    set_global("phr_type_code", 13);
    ASSERT_EQ(run("get_stanspan_nuc_AV"), 0) << c.phones;
    EXPECT_EQ(global("nuc_AV"), c.av) << c.phones;
    EXPECT_EQ(global("nuc_AV2"), c.av2) << c.phones;
  }
  // A wh-question's last syllable falls like a statement's in the Mexican
  // dialect only.
  for (const auto& [dialect, av, av2] : {std::tuple{0, 53, 51}, {1, 51, 47}}) {
    lay_phones("s e | p e");
    segment(3, true);
    set_global("nuc_AV", -1);
    set_global("syll_stress", 0);
    set_global("last_syll_in_phr", 1);
    set_global("period_type", 13);
    set_global("wh_question_type", 26);
    set_global("mex_dialect_val", 1);
    set_global("phr_type_code", 26);
    set_global("span_dialect", static_cast<int16_t>(dialect));
    ASSERT_EQ(run("get_stanspan_nuc_AV"), 0);
    EXPECT_EQ(global("nuc_AV"), av) << "dialect " << dialect;
    EXPECT_EQ(global("nuc_AV2"), av2) << "dialect " << dialect;
  }
  // A nucleus that matches no vowel keeps the level it had.
  lay_phones("p l");
  segment(1, true);
  set_global("nuc_AV", -1);
  set_global("last_syll_in_phr", 0);
  ASSERT_EQ(run("get_nuc_AV"), 0);
  EXPECT_EQ(global("nuc_AV"), -1);
  EXPECT_EQ(global("nuc_AV2"), -3);
}

TEST_F(PhoneChart, VoiceBarByItsNeighbours) {
  struct Case {
    const char* phones;
    int at;
    int16_t formants;
    int16_t tl, av;  // -7: unchanged
  } cases[] = {
      {"d a", 0, 5, 35, 20},  {"d a", 0, 3, 35, 35},  {"a d a", 1, 5, 35, 20}, {"m d a", 1, 5, 35, 35},
      {"b d a", 1, 5, 35, 20}, {"C d a", 1, 5, 35, 20}, {"s d a", 1, 5, -7, -7}, {"t d a", 1, 5, -7, -7},
      {"a d s", 1, 5, -7, -7}, {"n d a", 1, 5, -7, -7},
      // The pair stands far before the phone in hand.
      {"n d a l a b a", 5, 5, -7, -7},
  };
  for (const Case& c : cases) {
    lay_phones(c.phones);
    segment(c.at, false);
    set_global("num_formants", c.formants);
    set_global("TL_target", -7);
    set_global("AV_target", -7);
    ASSERT_EQ(run("do_voice_bar"), 0) << c.phones;
    EXPECT_EQ(global("TL_target"), c.tl) << c.phones;
    EXPECT_EQ(global("AV_target"), c.av) << c.phones;
  }
}

}  // namespace

#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace {

using Points = std::vector<std::pair<int32_t, int32_t>>;

// The writers of the parameter tracks on a chart: what they put on the
// tracks, and what becomes of a value a track refuses.
class Writers : public PhoneChart {
 protected:
  void SetUp() override {
    PhoneChart::SetUp();
    ASSERT_EQ(stmarray_new(in_), 0);
    ASSERT_EQ(createStreamArrays(in_, rvm_tracks::kStandardCount), 1);
    testing::internal::CaptureStderr();
    ASSERT_EQ(run("set_global_constants"), 0);
    testing::internal::GetCapturedStderr();
    lay_phones("a s a");
    segment(1, false, 100);
    set_real("seg_start_time", 100);
    set_real("curr_end_time", 200);
  }
  void set_real(const char* name, int32_t ms) {
    rvm::set_int(in_, rvm::global_handle(eses61::manifest(), name), ms * 10000);
  }
  uint32_t real_cell(int i, int32_t ms) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypeReal);
    pvv::store<int32_t>(c, 4, ms * 10000);
    return pvv::ref(c);
  }
  // doAF(value, start, end, from, to), the marks before phones from and to.
  int32_t do_af(int16_t value, int32_t start, int32_t end, int from, int to) {
    rvm::LangScope scope(&rvm_lang_eses61);
    const uint32_t words[] = {pvv::ref(in_), short_cell(0, value), real_cell(1, start), real_cell(2, end),
                              ptr_cell(3, before(from)), ptr_cell(4, before(to))};
    return rvm_run_rule(in_, &eses61::program_rules().rules[eses61::rule_index("doAF")], words, 6);
  }
  void voice(const char* field, int16_t v) {
    rvm::LangScope scope(&rvm_lang_eses61);
    const rvm::Manifest& m = eses61::manifest();
    const rvm_stream_decl* d = rvm::stream_decl(rvm::stream_number(m, "klatt"));
    auto* record = rvm::var_data(
        static_cast<unsigned char*>(rvm::global_value(in_, rvm::global_handle(m, "cur_voice"))));
    pvv::store<int16_t>(record + d->field_offsets[rvm::field_number(m, "klatt", field)], v);
  }
  Points track(int index) {
    Points got;
    int32_t time = 0, value = 0;
    while (arrayStreamNextVal(in_, index, &time, &value) == 1) got.emplace_back(time, value);
    return got;
  }
};

// Both marks at the end of the phone in hand: one point at its end time,
// whatever the times given; any other marks: the value over the times.
TEST_F(Writers, FricationIsAPointAtThePhonesEndOrAnInterval) {
  EXPECT_EQ(do_af(50, 110, 140, 2, 2), 0);
  EXPECT_EQ(do_af(55, 210, 240, 1, 1), 0);
  EXPECT_EQ(track(rvm_tracks::AF), (Points{{200, 50}, {210, 55}, {240, 55}}));
  EXPECT_EQ(global("af_refused"), 0);
}

// A value the track refuses (a time before its last point) still answers
// success, as the callers expect; it is counted, and named once a run.
TEST_F(Writers, ARefusedFricationValueIsCountedAndNamedOncePerRun) {
  ASSERT_EQ(do_af(50, 150, 180, 0, 1), 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(do_af(60, 120, 130, 0, 1), 0);
  EXPECT_EQ(do_af(60, 100, 110, 0, 1), 0);
  const std::string first = testing::internal::GetCapturedStderr();
  EXPECT_EQ(global("af_refused"), 2);
  EXPECT_EQ(first, "eses61: a frication value the AF track refused was lost\n");
  rvm::new_run(in_);
  testing::internal::CaptureStderr();
  EXPECT_EQ(do_af(60, 100, 110, 0, 1), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), first);
  EXPECT_EQ(global("af_refused"), 3);
  EXPECT_EQ(track(rvm_tracks::AF), (Points{{150, 50}, {180, 50}}));
}

// The noise of a fricative rises to its middle and falls, through doAF,
// and holds the parallel amplitudes over the segment.
TEST_F(Writers, NoiseModulationGoesThroughTheFricationWriter) {
  set_global("AF_target", 60);
  set_global("A3F_target", 48);
  set_global("noise_done", 0);
  ASSERT_EQ(run("modulate_noise"), 0);
  EXPECT_EQ(track(rvm_tracks::AF), (Points{{100, 55}, {150, 65}, {200, 55}}));
  EXPECT_EQ(track(rvm_tracks::A3F), (Points{{100, 48}, {200, 48}}));
  EXPECT_EQ(global("fric_done"), 1);
}

// A trill's tilt over the word's by its F4, held over the segment.
TEST_F(Writers, TrillTiltByItsF4) {
  const std::pair<int16_t, int16_t> cases[] = {{3001, 10}, {3400, 10}, {3401, 20}, {-1, 20}, {3000, 0}};
  lay_phones("a r a");
  segment(1, false);
  for (const auto& [f4, added] : cases) {
    ASSERT_EQ(resetStreamArrayC(in_), 0);
    set_global("default_tl", 5);
    set_global("f4_left", f4);
    set_global("tl_set", 0);
    ASSERT_EQ(run("add_TL_to_trill"), 0) << f4;
    EXPECT_EQ(global("tl_val"), 5 + added) << f4;
    EXPECT_EQ(global("tl_set"), 1);
    EXPECT_EQ(track(rvm_tracks::TL), (Points{{100, 5 + added}, {200, 5 + added}})) << f4;
  }
}

// A nucleus after a voiceless stop is voiced from a little after its start
// to its end, at the two levels of its vowel, with the word's tilt and
// aspiration unless a rule chose its own; a voice of breathiness 100 has no
// voicing.
TEST_F(Writers, SonorantSourceOfANucleus) {
  lay_phones("p a");
  segment(1, false, 100);
  set_global("language", 2);
  for (int16_t breathi : {50, 100}) {
    ASSERT_EQ(resetStreamArrayC(in_), 0);
    voice("breathi", breathi);
    set_global("nuc_AV", -1);
    set_global("last_syll_in_phr", 0);
    set_global("default_tl", 3);
    set_global("default_ah", 40);
    set_global("ah_val", 44);
    set_global("ah_set", 1);
    set_global("tl_set", 0);
    set_global("OQ_default", 50);
    ASSERT_EQ(run("do_son_amps"), 0);
    EXPECT_EQ(track(rvm_tracks::AV), breathi == 100 ? Points{} : (Points{{110, 55}, {200, 53}})) << breathi;
    EXPECT_EQ(track(rvm_tracks::TL), (Points{{110, 3}, {200, 3}}));
    EXPECT_EQ(track(rvm_tracks::AH), (Points{{110, 44}, {200, 44}}));
    EXPECT_EQ(track(rvm_tracks::OQ), (Points{{100, 50}, {200, 50}}));
  }
}

// The dispatcher gives a vowel its rule's targets, and only a female
// voice whose breathiness is not 100 its breathiness. The segment's
// emission after it is another stage's, not looked at here.
TEST_F(Writers, TheDispatcherChoosesTheVowelsRuleAndTheFemaleSource) {
  lay_phones("p a");
  segment(1, false);
  const struct {
    int16_t tract, breathi, tl_set;
  } cases[] = {{0, 50, 0}, {1, 50, 1}, {1, 100, 0}};
  for (const auto& c : cases) {
    voice("vocal_tract", c.tract);
    voice("breathi", c.breathi);
    set_global("tl_set", 0);
    set_global("F1_onset", -1);
    testing::internal::CaptureStderr();
    run("stanspan_vals");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(global("F1_onset"), 660);
    EXPECT_EQ(global("tl_set"), c.tl_set) << c.tract << " " << c.breathi;
  }
}

// A release runs over the next segment: voiced and aspirated when it is
// aspirated, with the word's tilt in every case.
TEST_F(Writers, ReleaseOverTheNextSegment) {
  lay_phones("t a");
  segment(0, false, 100);
  set_real("next_seg_end_time", 230);
  set_global("default_tl", 4);
  for (int16_t ah : {0, 52}) {
    ASSERT_EQ(resetStreamArrayC(in_), 0);
    set_global("rel_ah", ah);
    set_global("rel_av", 30);
    ASSERT_EQ(run("do_release"), 0);
    EXPECT_EQ(track(rvm_tracks::TL), (Points{{200, 4}, {230, 4}})) << ah;
    EXPECT_EQ(track(rvm_tracks::AH), ah == 0 ? Points{} : (Points{{200, 52}, {230, 52}}));
    EXPECT_EQ(track(rvm_tracks::AV), ah == 0 ? Points{} : (Points{{200, 30}, {230, 30}}));
  }
}

}  // namespace

#include <fstream>
#include <map>

namespace {

// The rows of each value table of a data file of the program's folder.
std::map<std::string, int> table_rows(const std::string& file) {
  std::ifstream in(std::string(PV_ESES61_SOURCE_DIR) + "/" + file);
  std::map<std::string, int> rows;
  std::string table;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string kind, name;
    words >> kind >> name;
    if (kind == "table") table = name, rows[table] = 0;
    if (kind == "row") ++rows[table];
  }
  return rows;
}

// Each vowel table holds its base row, one row per context of the design's
// chains that changes a target (a row that only stops a chain is none; o's
// rhotic rows with their three alternatives are one each) and its
// unstressed row: a 1 + 9 + 14 + 1, o 1 + 9 + 11 + 1, i 1 + 5 + 5 + 1,
// e 1 + 5 + 5 + 1 (its nasal row) + 1, u 1 + 7 + 7 + 1.
TEST(VowelTables, RowsAsTheContextChainsHaveThem) {
  const std::map<std::string, int> vowels = table_rows("vowels/vowels.data");
  const std::map<std::string, int> expected = {
      {"vowel_a", 25}, {"vowel_o", 22}, {"vowel_i", 12}, {"vowel_e", 13}, {"vowel_u", 16},
      {"vowel_y", 1}, {"vowel_w", 2}, {"female_breathiness", 4}, {"female_breathiness_steps", 3},
      {"nasal_bandwidths", 4}, {"nucleus_av", 5}, {"nucleus_av_drops", 4}};
  EXPECT_EQ(vowels, expected);
  const std::map<std::string, int> sources = table_rows("sources/sources.data");
  EXPECT_EQ(sources, (std::map<std::string, int>{
                         {"voice_bar", 3}, {"trill_tilt", 2}, {"frication_point", 1}, {"voicing_onset", 3}}));
}

}  // namespace
