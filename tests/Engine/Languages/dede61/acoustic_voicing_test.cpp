// The German voice's word defaults, the phrase-edge targets, the nucleus
// voicing, a female voice's breathiness, the amplitude scale, the /h/
// aspiration and the glottal onsets, closures and stops, on small phone
// charts with the segment pointers and times set by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/dede61/dede61.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_handles.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/dede61/data_tables.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

namespace acoustic_voicing_test {
namespace {

using Points = std::vector<std::pair<int32_t, int32_t>>;

// Stream arrays by number.
constexpr int kOQ = 16, kDI = 18;

class VoicingChart : public dede61_test::GermanChart {
 protected:
  void SetUp() override {
    Program::SetUp();
    voice("hed_size", 50);
    voice("vocal_tract", 0);
    voice("sr", 11025);
    times(100, 200, 300);
  }
  void voice(const char* field, int v) {
    rvm::LangScope scope(program_->lang);
    rvm::set_token_variable_field(rvm::global_value(in_, handle("voice_klatt")),
                                  rvm::field_number(manifest(), "klatt", field), v);
  }
  int voice_field(const char* field) const { return var_field("voice_klatt", "klatt", field); }
  void set_real(const char* name, int v) { rvm::set_int(in_, handle(name), v * 10000); }
  void times(int start, int end, int next_end) {
    set_real("seg_start", start);
    set_real("seg_end", end);
    set_real("seg_dur", end - start);
    set_real("next_seg_end", next_end);
  }
  void set_phone_field(uint32_t token, const char* field, int16_t v) {
    const rvm_stream_decl& d = streams()[stream("phone")];
    pvv::store<int16_t>(rvm::tok_data(token) + d.field_offsets[rvm::field_number(manifest(), "phone", field)], v);
  }
  // The phones from the chart's start, written as names ('x: stress 1),
  // and marks between them: "." a syllable boundary, "|" a syllable and
  // intonation-phrase boundary, "[" "]" the nucleus, "{" "}" the segment,
  // "<" the sentence's start, "~n" a stretch of n ms without a phone,
  // "(" ")" a word (with "(-1" its stress level), "g:x" a phone after a
  // glottal mark, "h:x" a phone after an h.
  void lay(const std::string& line) {
    rvm::LangScope scope(program_->lang);
    uint32_t last = rvm::chart(in_)->start_mark, word_from = 0;
    int word_level = 0;
    const auto boundary = [&](const char* s) { ASSERT_EQ(vdef_proj(in_, last, stream(s)), 1) << s; };
    std::istringstream in(line);
    for (std::string t; in >> t;) {
      if (t == ".") {
        boundary("syllable");
      } else if (t == "|") {
        boundary("syllable");
        boundary("inton_phr");
      } else if (t == "[") {
        set_ptr("nucleus_start_ptr", last);
      } else if (t == "]") {
        set_ptr("nucleus_end_ptr", last);
      } else if (t == "{") {
        set_ptr("seg_start_ptr", last);
      } else if (t == "}") {
        set_ptr("seg_end_ptr", last);
      } else if (t == "<") {
        set_ptr("sentence_start_ptr", last);
      } else if (t.front() == '(') {
        boundary("word");
        word_from = last;
        word_level = t.size() > 1 ? std::stoi(t.substr(1)) : 0;
        set_ptr("word_start_ptr", last);
      } else if (t == ")") {
        boundary("word");
        insert_short("word", word_from, last, 1);
        const uint32_t w = rvm::right(in_, word_from, stream("word"));
        const rvm_stream_decl& d = streams()[stream("word")];
        pvv::store<int16_t>(rvm::tok_data(w) + d.field_offsets[rvm::field_number(manifest(), "word", "stress_level")],
                            static_cast<int16_t>(word_level));
      } else if (t.front() == '~') {
        const uint32_t mark = pvv::ref(vins_sync(in_, stream("phone"), last, rvm::chart(in_)->end_mark));
        boundary("Ms");
        ASSERT_EQ(vdef_proj(in_, mark, stream("Ms")), 1);
        insert_short("Ms", last, mark, static_cast<int16_t>(std::stoi(t.substr(1))));
        last = mark;
      } else {
        std::string after;
        if (t.starts_with("g:") || t.starts_with("h:")) {
          after = t.front() == 'g' ? "glot" : "h";
          t.erase(0, 2);
        }
        const bool stressed = t.front() == '\'';
        if (stressed) t.erase(0, 1);
        uint32_t next = 0;
        const uint32_t tok = add_phone(last, t, "", after, &next);
        ASSERT_NE(next, 0u) << t;
        if (stressed) set_phone_field(tok, "stress", 1);
        last = next;
      }
    }
  }
  Points track(int t) {
    Points got;
    int32_t time = 0, value = 0;
    while (arrayStreamNextVal(in_, t, &time, &value) == 1) got.emplace_back(time, value);
    return got;
  }
  void fresh() {
    TearDown();
    SetUp();
  }
};

// Each value table with the rows of its rule's cases: the twenty-three
// cases of the nucleus voicing (the table's twenty rows, row 8 and row 16
// with their alternatives), the eight of its end.
TEST(AcousticVoicingTables, EachTableHasItsRows) {
  dede61_test::expect_table_rows("acoustic/defaults.data", {{"ger_word_defaults", 5}});
  dede61_test::expect_table_rows("acoustic/voicing.data", {{"ger_nucleus_av", 23}, {"ger_nucleus_av_end", 8}});
  dede61_test::expect_table_rows("acoustic/glottal.data", {{"ger_glottal", 6}});
}

// The voice-level values of each kind of voice, and a voice's fixed tilt
// or aspiration.
TEST_F(VoicingChart, WordDefaultsFollowTheVoice) {
  const struct {
    int tract, breathi, head, sr, formants, small, tl_fixed, ah_fixed;
    int oq, tl, ah, b1, b2, b3, b4, b5, f4, f5, head_after, scale;
  } cases[] = {
      {0, 0, 50, 11025, 5, 0, 0, 0, 56, 0, 34, 120, 100, 150, 330, 260, 3600, 3900, 50, 100},
      {0, 100, 50, 11025, 5, 0, 0, 0, 99, 35, 54, 120, 100, 150, 330, 260, 3600, 3900, 50, 100},
      // Four formants at 8000 Hz: 18 x 8 / 10 = 14.4.
      {1, 50, 50, 8000, 4, 0, 0, 0, 85, 14, 20, 300, 200, 150, 300, 500, 4200, 4600, 50, 100},
      // The child: a small head adds 18 to the tilt.
      {1, 50, 20, 11025, 5, 1, 0, 0, 100, 36, 25, 200, 100, 350, 500, 500, 4200, 4600, 20, 115},
      {1, 100, 50, 11025, 3, 0, 0, 0, 70, 36, 50, 350, 100, 350, 1000, 1000, 4200, 4600, 50, 100},
      // A head size past the scale's end is held there.
      {0, 0, 130, 11025, 5, 0, 0, 0, 56, 0, 34, 120, 100, 150, 330, 260, 3600, 3900, 100, 75},
      {0, 0, -20, 11025, 5, 0, 0, 0, 56, 0, 34, 120, 100, 150, 330, 260, 3600, 3900, 0, 125},
      // Fixed values stay (7 and 9 as set); the rate's scaling still
      // applies to a female voice's.
      {0, 100, 50, 11025, 5, 0, 1, 1, 99, 7, 9, 120, 100, 150, 330, 260, 3600, 3900, 50, 100},
      {1, 50, 50, 8000, 4, 0, 1, 0, 85, 5, 20, 300, 200, 150, 300, 500, 4200, 4600, 50, 100},
  };
  for (const auto& c : cases) {
    fresh();
    voice("vocal_tract", c.tract);
    voice("breathi", c.breathi);
    voice("hed_size", c.head);
    voice("sr", c.sr);
    set_global("num_formants", static_cast<int16_t>(c.formants));
    set_global("small_head_flag", static_cast<int16_t>(c.small));
    set_global("breathy_TL_fixed", static_cast<int16_t>(c.tl_fixed));
    set_global("breathy_AH_fixed", static_cast<int16_t>(c.ah_fixed));
    set_global("breathy_TL", 7);
    set_global("breathy_AH", 9);
    ASSERT_EQ(run("set_word_default_acoustic_vals"), pvv::kRuleSucceeded);
    const std::string at = "tract " + std::to_string(c.tract) + " breathi " + std::to_string(c.breathi) + " head " +
                           std::to_string(c.head) + " sr " + std::to_string(c.sr);
    EXPECT_EQ(global("OQ_default"), c.oq) << at;
    EXPECT_EQ(global("breathy_TL"), c.tl) << at;
    EXPECT_EQ(global("breathy_AH"), c.ah) << at;
    const std::vector<int> got = {global("voice_B1"), global("voice_B2"), global("voice_B3"), global("voice_B4"),
                                  global("voice_B5"), global("voice_F4"), global("voice_F5")};
    EXPECT_EQ(got, (std::vector<int>{c.b1, c.b2, c.b3, c.b4, c.b5, c.f4, c.f5})) << at;
    EXPECT_EQ(voice_field("hed_size"), c.head_after) << at;
    EXPECT_EQ(global("formant_scale"), c.scale) << at;
  }
}

// A phrase's first segment holds its end targets from its start (F1 to
// F5), its last its start targets to its end (F2 to F5 only); an unset
// target moves nothing.
TEST_F(VoicingChart, PhraseEdgesFlattenTheTargets) {
  const char* start[] = {"F1_start", "F2_start", "F3_start", "F4_start", "F5_start"};
  const char* end[] = {"F1_end", "F2_end", "F3_end", "F4_end", "F5_end"};
  const auto load = [&] {
    const int16_t s[] = {300, 1500, -1, 3500, 4000}, e[] = {500, -1, 2600, 3600, 4100};
    for (int k = 0; k < 5; ++k) {
      set_global(start[k], s[k]);
      set_global(end[k], e[k]);
    }
  };
  const auto read = [&](const char* const* names) {
    std::vector<int> v;
    for (int k = 0; k < 5; ++k) v.push_back(global(names[k]));
    return v;
  };
  load();
  ASSERT_EQ(run("set_phr_init_form_vals"), pvv::kRuleSucceeded);
  EXPECT_EQ(read(start), (std::vector<int>{500, 1500, 2600, 3600, 4100}));
  EXPECT_EQ(read(end), (std::vector<int>{500, -1, 2600, 3600, 4100}));
  load();
  ASSERT_EQ(run("set_phr_fin_form_vals"), pvv::kRuleSucceeded);
  EXPECT_EQ(read(start), (std::vector<int>{300, 1500, -1, 3500, 4000}));
  EXPECT_EQ(read(end), (std::vector<int>{500, 1500, 2600, 3500, 4000}));
}

// The nucleus voicing by the nucleus and its context. A phrase-final
// nucleus ("|" after its syllable) outside a one-word stretch ends 5 dB
// lower; an unstressed one there is 3 dB lower throughout.
TEST_F(VoicingChart, NucleusVoicingByTheTable) {
  const struct {
    const char* chart;
    int syll_stress;
    int av, av_end;
  } cases[] = {
      {"| { [ 'A j ] } . t", 1, 50, 45},
      {"| { [ 'A w ] } . t", 1, 50, 48},
      {"| { [ 'a ] } . t", 2, 47, 45},
      {"| { [ 'a ] } . t", 1, 50, 48},
      // Unstressed @ closed by n in the phrase's last syllable: 50, 48,
      // then 3 lower.
      {". { [ @ ] } n |", 0, 47, 45},
      {". { [ 'i ] } . t", 1, 53, 51},
      {". { [ 'i l ] } . t", 1, 57, 52},
      {". { [ 'oe ] } . t", 1, 57, 55},
      {". { [ 'o ] } . t", 1, 54, 52},
      {". { [ 'E ] } . t", 1, 52, 50},
      {". { [ 'I l ] } . t", 1, 53, 48},
      {". { [ 'y R ] } . t", 1, 54, 52},
      {". { [ 'R ] } . t", 1, 48, 46},
      {". { [ 'E: ] } . t", 1, 51, 49},
      // U: after a nasal, before n or s in its syllable, else.
      {". m { [ 'U ] } n .", 1, 53, 48},
      {". { [ 'U ] } s .", 1, 58, 56},
      {". { [ 'U ] } . t", 1, 54, 52},
      // u closed by a non-nasal, then before a nasal of its syllable.
      {". { [ 'u ] } t .", 1, 58, 56},
      {". { [ 'u ] } n .", 1, 55, 52},
      {". { [ 'u ] } G .", 1, 55, 52},
      {". { [ 'Y ] } n .", 1, 55, 48},
      // A phrase-final stressed nucleus: 5 dB lower at its end.
      {". { [ 'e ] } |", 1, 51, 46},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.chart);
    set_global("syll_stress", static_cast<int16_t>(c.syll_stress));
    set_global("nuc_AV", -1);
    ASSERT_EQ(run("get_nuc_AV"), pvv::kRuleSucceeded) << c.chart;
    EXPECT_EQ(global("nuc_AV"), c.av) << c.chart;
    EXPECT_EQ(global("nuc_AV_end"), c.av_end) << c.chart;
  }
}

// A range's first phone reaches the engine as an index mark at the
// current output position; the range that ends the sentence adds the end
// mark (character 197, the program's "\xA4").
TEST_F(VoicingChart, PhonemeIndexMarksTheRangeAndTheSentenceEnd) {
  using Marks = std::vector<std::pair<int32_t, int32_t>>;
  Marks heard;
  registerPhonemeCallback(
      in_, [](int32_t value, int32_t at, void* user) { static_cast<Marks*>(user)->emplace_back(value, at); }, &heard);
  rvm::linkbuf_of(in_)->want_phoneme_indices = 1;
  lay("'a n t");
  const uint32_t from = rvm::chart(in_)->start_mark;
  const std::vector<uint32_t> phones = chart_tokens("phone");
  const uint32_t end = rvm::tok_right(phones.back());
  set_ptr("sentence_stop_ptr", end);
  ASSERT_EQ(run("PhonemeIndex", ptr_cell(0, from), ptr_cell(1, rvm::tok_right(phones[0]))), pvv::kRuleSucceeded);
  EXPECT_EQ(heard, (Marks{{'a', 0}}));
  heard.clear();
  ASSERT_EQ(run("PhonemeIndex", ptr_cell(0, rvm::tok_right(phones[0])), ptr_cell(1, end)), pvv::kRuleSucceeded);
  EXPECT_EQ(heard, (Marks{{'n', 0}, {0xA4, 0}}));
}

// A male voice with a high Midline keeps the a row's 50: the rule's
// Midline test never holds.
TEST_F(VoicingChart, TheMidlineTestOfAKeepsFifty) {
  lay(". { [ 'a ] } . t");
  set_global("syll_stress", 1);
  voice("vocal_tract", 0);
  {
    rvm::LangScope scope(program_->lang);
    rvm::set_token_variable_field(rvm::global_value(in_, handle("voice_klatt")),
                                  rvm::field_number(manifest(), "klatt", "Midline"), 4000 * 10000);
  }
  ASSERT_EQ(run("get_stanger_nuc_AV"), pvv::kRuleSucceeded);
  EXPECT_EQ(global("nuc_AV"), 50);
}

// Another variety computes nothing.
TEST_F(VoicingChart, OnlyTheStandardVarietyIsComputed) {
  lay(". { [ 'a ] } . t");
  set_global("ger_variety", 1);
  set_global("nuc_AV", -1);
  ASSERT_EQ(run("get_nuc_AV"), pvv::kRuleSucceeded);
  EXPECT_EQ(global("nuc_AV"), -1);
}

// A female voice's tilt and aspiration by the vowel class, its stress, a
// nasal after it and a statement's end.
TEST_F(VoicingChart, FemaleBreathinessByVowel) {
  const struct {
    const char* chart;
    const char* type;
    int breathy_TL, breathy_AH;
    int tl, ah, av_change;
  } cases[] = {
      // Back: tilt one less, aspiration 3 more, voicing 1 less.
      {". { [ 'u ] } . t", "?", 10, 20, 9, 23, -1},
      // Low.
      {". { [ 'a ] } . t", "?", 10, 20, 11, 12, 0},
      // Front: a stressed front vowel with breathy_AH 8 keeps AH 0.
      {". { [ 'i ] } . t", "?", 10, 8, 11, 0, 0},
      {". { [ 'i ] } . t", "?", 10, 20, 11, 15, 0},
      {". { [ 'y ] } . t", "?", 10, 20, 11, 15, 0},
      // Neither back, low nor front: the voice's values.
      {". { [ '@ ] } . t", "?", 10, 20, 10, 20, 0},
      // Unstressed: tilt and aspiration up.
      {". { [ i ] } . t", "?", 10, 20, 12, 18, 0},
      // A nasal closing the syllable: 3 less.
      {". { [ 'i ] } n .", "?", 10, 20, 11, 12, 0},
      // A statement's end: 4 less.
      {". { [ 'i ] } |", ".", 10, 20, 11, 11, 0},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.chart);
    {
      rvm::LangScope scope(program_->lang);
      // One phrase of the type over the whole chart.
      const uint32_t from = rvm::chart(in_)->start_mark;
      const std::vector<uint32_t> phones = chart_tokens("phone");
      const uint32_t to = rvm::tok_right(phones.back());
      vdef_proj(in_, from, stream("inton_phr"));
      vdef_proj(in_, to, stream("inton_phr"));
      insert_short("inton_phr", from, to, 1);
      const uint32_t phrase = rvm::right(in_, from, stream("inton_phr"));
      const rvm_stream_decl& d = streams()[stream("inton_phr")];
      rvm::tok_data(phrase)[d.field_offsets[rvm::field_number(manifest(), "inton_phr", "type")]] =
          static_cast<unsigned char>(value("inton_phr", "type", c.type));
    }
    set_global("breathy_TL", static_cast<int16_t>(c.breathy_TL));
    set_global("breathy_AH", static_cast<int16_t>(c.breathy_AH));
    set_global("nuc_AV", 50);
    set_global("nuc_AV_end", 48);
    ASSERT_EQ(run("modify_breathiness_for_femV"), pvv::kRuleSucceeded) << c.chart;
    EXPECT_EQ(global("TL_val"), c.tl) << c.chart;
    EXPECT_EQ(global("AH_val"), c.ah) << c.chart;
    EXPECT_EQ(global("nuc_AV"), 50 + c.av_change) << c.chart;
    EXPECT_EQ(global("TL_set"), 1);
    EXPECT_EQ(global("AH_set"), 1);
  }
}

// One dB per 200 Hz that the head size moves a formant, toward zero.
TEST_F(VoicingChart, AmplitudeScaleFollowsTheHeadSizeShift) {
  const struct {
    int head, scale;
    int16_t param, value, result;
  } cases[] = {
      {50, 100, 2, 1800, 0},
      {0, 125, 2, 1800, 2},
      {0, 125, 3, 2400, 3},
      {100, 75, 2, 1800, -2},
  };
  for (const auto& c : cases) {
    voice("hed_size", c.head);
    set_global("formant_scale", static_cast<int16_t>(c.scale));
    ASSERT_EQ(run("get_amp_scale", short_cell(0, c.param), short_cell(1, c.value), short_cell(2, 99)),
              pvv::kRuleSucceeded);
    EXPECT_EQ(cell_value(2), c.result) << "head " << c.head << " F" << c.param << " " << c.value;
  }
}

// The /h/ before a nucleus of 50 dB: 9 below it at a phrase's start, 6
// inside, a quarter dB less per step of the breathy tilt (39.5 is 39).
TEST_F(VoicingChart, HAspirationFollowsTheNucleus) {
  const struct {
    const char* opening;
    int breathy_TL, release_AH;
  } cases[] = {
      {"|", 0, 41},
      {".", 0, 44},
      {"|", 18, 36},
      {".", 18, 39},
  };
  for (const auto& c : cases) {
    fresh();
    lay("t " + std::string(c.opening) + " h { [ 'a ] } n .");
    set_global("syll_stress", 1);
    set_global("breathy_TL", static_cast<int16_t>(c.breathy_TL));
    ASSERT_EQ(run("do_h_amps", ptr_cell(0, ptr("seg_end_ptr"))), pvv::kRuleSucceeded);
    EXPECT_EQ(global("nuc_AV"), 50);
    EXPECT_EQ(global("release_AH"), c.release_AH) << c.opening << " tilt " << c.breathy_TL;
  }
}

// An h that begins a word is spoken over the stretch before the word's
// first phone, from the end of the phone before (over the stretch's mark):
// no voicing, no frication, and the aspiration the h rule gives by the
// nucleus after it (50 dB: 41 at a phrase's start, 44 inside).
TEST_F(VoicingChart, AWordInitialHIsAspiratedOverTheStretchBeforeItsWord) {
  for (const auto& [opening, AH] : {std::pair{"|", 41}, std::pair{".", 44}}) {
    fresh();
    lay("< ( t ) " + std::string(opening) + " ~80 ( { [ h:'a ] } n ) .");
    set_global("syll_stress", 1);
    set_real("prev_seg_end", 100);
    times(180, 260, 300);
    const uint32_t t_end = rvm::tok_right(chart_tokens("phone")[0]);
    ASSERT_EQ(run("word_initial_h"), pvv::kRuleSucceeded);
    EXPECT_EQ(global("release_AH"), AH) << opening;
    EXPECT_EQ(ptr("h_left_ptr"), t_end) << opening;
    EXPECT_EQ(track(global("AH_track")), (Points{{100, AH}, {180, AH}})) << opening;
    EXPECT_EQ(track(global("AV_track")), (Points{{100, 0}, {180, 0}})) << opening;
    EXPECT_EQ(track(global("AF_track")), (Points{{100, 0}, {180, 0}})) << opening;
  }
}

// The glottal onset of a marked vowel: at the sentence's start on the
// vowel itself, elsewhere in the middle third of the stretch before it,
// lighter in a destressed word.
TEST_F(VoicingChart, GlottalOnsets) {
  const struct {
    const char* chart;
    int start, end, next_end;
    Points di, oq;
  } cases[] = {
      {"< { g:'a } t", 100, 180, 250, {{100, 100}, {121, 0}, {180, 0}}, {{100, 33}, {121, 100}, {180, 100}}},
      {"< { g:'a } t", 100, 145, 170, {{100, 100}, {121, 0}}, {{100, 33}, {121, 100}}},
      {"< { g:'a } t", 100, 145, 150, {{100, 100}, {116, 0}}, {{100, 33}, {116, 100}}},
      {"< { g:'a } g:a", 100, 145, 170, {{100, 0}, {145, 0}}, {{100, 100}, {145, 100}}},
      // After the pause phone, inside the sentence.
      {"< t # { g:'a } t", 100, 180, 250, {{100, 100}, {121, 0}, {180, 0}}, {{100, 33}, {121, 100}, {180, 100}}},
      // Directly after a phone: nothing.
      {"< t { g:'a } t", 100, 180, 250, {}, {}},
      // A stretch of 60 ms: the creak from 39 to 19 before the vowel.
      {"< ( t ) ~60 ( { g:'a } t )", 100, 180, 250, {{61, 100}, {81, 100}, {100, 0}, {180, 0}},
       {{61, 33}, {81, 33}, {100, 100}, {180, 100}}},
      {"< ( t ) ~60 (-1 { g:'a } t )", 100, 180, 250, {{61, 20}, {81, 20}, {100, 0}, {180, 0}},
       {{61, 33}, {81, 33}, {100, 100}, {180, 100}}},
      {"< ( a ) ~60 (-1 { g:'a } t )", 100, 180, 250, {{61, 80}, {81, 80}, {100, 0}, {180, 0}},
       {{61, 33}, {81, 33}, {100, 100}, {180, 100}}},
      {"< ( t ) ~3 ( { g:'a } t )", 100, 180, 250, {}, {}},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.chart);
    times(c.start, c.end, c.next_end);
    set_global("OQ_default", 100);
    voice("diplo", 0);
    set_global("word_stress_level", static_cast<int16_t>(std::string(c.chart).find("(-1") != std::string::npos ? -1 : 0));
    ASSERT_EQ(run_quietly("do_glot_onset"), pvv::kRuleSucceeded) << c.chart;
    EXPECT_EQ(track(kDI), c.di) << c.chart << " " << c.end << " " << c.next_end;
    EXPECT_EQ(track(kOQ), c.oq) << c.chart << " " << c.end << " " << c.next_end;
  }
}

// The closure before a glottal-marked vowel: 30 ms in a destressed word,
// 40 in an unstressed syllable, none in a stressed one or before an
// unmarked vowel.
TEST_F(VoicingChart, GlottalClosureLength) {
  const struct {
    int word_level, syll_stress;
    const char* next;
    int32_t result;
    int16_t length;
  } cases[] = {
      {-1, 1, "g:a", pvv::kRuleSucceeded, 30}, {-1, 0, "g:a", pvv::kRuleSucceeded, 30},
      {0, 0, "g:a", pvv::kRuleSucceeded, 40},  {2, 0, "g:a", pvv::kRuleSucceeded, 40},
      {0, 1, "g:a", pvv::kRuleFailed, 0},      {-1, 0, "a", pvv::kRuleFailed, 0},
  };
  for (const auto& c : cases) {
    fresh();
    lay(std::string("t { n } ") + c.next + " .");
    {
      rvm::LangScope scope(program_->lang);
      const std::vector<uint32_t> phones = chart_tokens("phone");
      set_ptr("next_phone_end_ptr", rvm::tok_right(phones[2]));
      vdef_proj(in_, ptr("seg_end_ptr"), stream("Ms"));
      vdef_proj(in_, ptr("next_phone_end_ptr"), stream("Ms"));
    }
    set_global("word_stress_level", static_cast<int16_t>(c.word_level));
    set_global("syll_stress", static_cast<int16_t>(c.syll_stress));
    EXPECT_EQ(run("do_glot", short_cell(0, 0)), c.result) << c.word_level << " " << c.syll_stress << " " << c.next;
    EXPECT_EQ(cell_value(0), c.length) << c.word_level << " " << c.syll_stress << " " << c.next;
    const std::vector<int32_t> ms = names("Ms");
    EXPECT_EQ(ms, c.length == 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.length});
  }
}

// The glottal stop before a segment runs on after an unstressed m and
// creaks (DI 100, OQ 20) from two thirds of the stretch before it.
TEST_F(VoicingChart, GlottalStopsBeforeASegment) {
  const struct {
    const char* chart;
    Points di, oq;
  } cases[] = {
      {"( m ~30 { a } t )", {}, {}},
      {"( m ~30 { 'a } t )", {{80, 100}, {100, 100}}, {{80, 20}, {100, 20}}},
      // A destressed word after a nasal, and after l unless the vowel is A.
      {"(-1 n ~30 { 'a } t )", {}, {}},
      {"(-1 n ~30 { 'A } t )", {{80, 100}, {100, 100}}, {{80, 20}, {100, 20}}},
      {"(-1 l ~30 { 'a } t )", {}, {}},
      {"(-1 l ~30 { 'I } s )", {{80, 100}, {100, 100}}, {{80, 20}, {100, 20}}},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.chart);
    ASSERT_EQ(run_quietly("do_ger_glot_stop"), pvv::kRuleSucceeded) << c.chart;
    EXPECT_EQ(track(kDI), c.di) << c.chart;
    EXPECT_EQ(track(kOQ), c.oq) << c.chart;
  }
}

}  // namespace
}  // namespace acoustic_voicing_test
