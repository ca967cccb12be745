// The Canadian rounded vowels, the nasal glide and the nasal vowels on
// small phone charts: the segment's targets reset as the acoustic stage
// resets them, the rule run on the "*" phone with its syllable, word and
// phrase pointed at, and its targets read back against the design's
// worked values.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "tests/Engine/Languages/frfr61/vowel_chart.h"

namespace rounded_nasal_test {
namespace {

using Canadian = program_test::Of<0x30001>;
using Targets = std::map<std::string, int>;

// The syllable values of the chart's syllables, the word's stress level,
// the syllable's second flag, and fields set on the phone in hand's
// previous phone ("+T": the stop of an affricate, "nas": nasalized).
struct Context {
  std::vector<int16_t> sylls{1};
  int16_t word_stress = 1, syll_flag = 0;
  const char* prev_mark = "";
};

class CanadianRoundedNasalTargets : public frfr61_test::VowelChartOf {
 protected:
  CanadianRoundedNasalTargets() : VowelChartOf(Canadian::kDialect) {}

  // The span index holding phone i of the chart (spans of sylls_, words_ or
  // phrases_).
  std::size_t span_of(const std::vector<Span>& spans, std::size_t i) const {
    std::size_t k = 0;
    for (std::size_t s = 0; s < spans.size(); ++s)
      for (std::size_t j = 0; j <= i; ++j)
        if (phones_[j].first == spans[s].first) k = s;
    return k;
  }
  void set_phone_field(std::size_t i, const char* field, const char* v) {
    const rvm_stream_decl& d = streams()[stream("phone")];
    rvm::tok_data(rvm::right(in_, phones_[i].first, stream("phone")))
        [d.field_offsets[rvm::field_number(manifest(), "phone", field)]] =
        static_cast<unsigned char>(value("phone", field, v));
  }
  // Lays the line ("*" before the phone in hand), points the stage at that
  // phone and resets its targets.
  void prepare(std::string line, const Context& c) {
    std::istringstream in(line);
    std::string out;
    std::size_t phones = 0, current = 0;
    for (std::string t; in >> t;) {
      if (t[0] == '*') current = phones, t.erase(0, 1);
      if (t != "." && t != "|" && t != "!" && t != "~") ++phones;
      out += t + " ";
    }
    lay(out, c.sylls);
    const Span p = phones_[current];
    const Span s = sylls_[span_of(sylls_, current)], w = words_[span_of(words_, current)],
               ph = phrases_[span_of(phrases_, current)];
    set_ptr("seg_ptr", p.first);
    set_ptr("seg_end_ptr", p.second);
    set_ptr("nucleus_start", p.first);
    set_ptr("nucleus_end", p.second);
    set_ptr("cur_syll_left", s.first);
    set_ptr("cur_syll_right", s.second);
    set_ptr("word_syll_start", w.first);
    set_ptr("word_syll_end", w.second);
    set_ptr("cur_word_ptr", w.second);
    set_ptr("phrase_start_ptr", ph.first);
    set_ptr("phrase_end_ptr", ph.second);
    const std::size_t k = span_of(sylls_, current);
    set_global("syll_stress", k < c.sylls.size() ? c.sylls[k] : 0);
    set_global("word_stress_level", c.word_stress);
    set_global("syll_flag", c.syll_flag);
    set_global("dialect_id", global("dialect_canadian"));
    if (std::string(c.prev_mark) == "+T") set_phone_field(current - 1, "diaph_ghost", "+T");
    if (std::string(c.prev_mark) == "nas") set_phone_field(current - 1, "nasality", "nasalized");
    for (const char* t : {"f1_start", "f1_end", "f2_start", "f2_end", "f3_start", "f3_end", "f4_end", "f5_end"})
      set_global(t, -1);
    set_global("f4_start", 3400);
    set_global("f5_start", 4400);
    for (const char* b : {"b1_target", "b2_target", "b3_target"}) set_global(b, 90);
    for (const char* t : {"fnp_target", "fnz_target"}) set_global(t, 200);
    for (const char* t : {"av_target", "tl_target", "fric_amps_set"}) set_global(t, 0);
  }
  void expect(const char* rule, const char* line, const Context& c, const Targets& want) {
    prepare(line, c);
    ASSERT_EQ(run(rule), pvv::kRuleSucceeded) << rule << " on " << line;
    for (const auto& [name, v] : want) EXPECT_EQ(global(name.c_str()), v) << rule << " on " << line << ": " << name;
  }
};

constexpr const char* kF = "f1_start";

struct Case {
  const char* rule;
  const char* line;
  Context ctx;
  Targets want;
};

Targets f123(int f1s, int f1e, int f2s, int f2e, int f3s, int f3e) {
  return {{kF, f1s}, {"f1_end", f1e}, {"f2_start", f2s}, {"f2_end", f2e}, {"f3_start", f3s}, {"f3_end", f3e}};
}
Targets with(Targets t, const Targets& more) {
  for (const auto& [k, v] : more) t[k] = v;
  return t;
}

// The front rounded vowels.
TEST_F(CanadianRoundedNasalTargets, FrontRounded) {
  const Case cases[] = {
      // A y alone: its own targets with the Canadian F4 and bandwidths.
      {"fren_ph_y", "*y", {}, with(f123(320, 320, 1750, 1750, 2200, 2200),
                                   {{"f4_start", 3100}, {"f4_end", 3100}, {"f5_start", 3600}, {"b2_target", 200},
                                    {"b3_target", 200}, {"b1_target", 90}})},
      {"fren_ph_y", "p *y k", {}, f123(320, 320, 1680, 1750, 2000, 2100)},
      // A palatal that is not high after it moves the start, whatever the
      // onset set.
      {"fren_ph_y", "p *y S", {}, f123(320, 320, 1650, 1750, 2000, 2200)},
      // Stressed before the r: the offset row, then the lowering; the
      // alveolar onset's -2 stays.
      {"fren_ph_y", "t *y/1 r", {}, f123(350, 350, -2, 1450, 2400, 2500)},
      // After the stop of an affricate (t of T) the Canadian onset row wins.
      {"fren_ph_y", "t *y", {{1}, 1, 0, "+T"}, f123(320, 320, 1600, 1750, 2200, 2200)},
      {"canfren_ph_Y", "*Y r", {}, with(f123(350, 350, 1650, 1650, 2100, 2100), {{"b2_target", 200}})},
      {"canfren_ph_Y", "*Y p", {}, f123(380, 380, 1650, 1650, 2200, 2200)},
      // A stressed eu closed by k at its word's end becomes a diphthong; open,
      // it keeps its own targets.
      {"canfren_ph_eu", "*eu/1 k", {}, f123(450, 375, 1450, 1550, 2400, 2500)},
      {"canfren_ph_eu", "*eu/1", {}, f123(400, 400, 1400, 1400, 2400, 2300)},
      {"canfren_ph_eu", "*eu/1 p", {}, f123(450, 375, 1450, 1350, 2400, 2500)},
      // A derived F3 stays derived through the diphthong.
      {"canfren_ph_eu", "i *eu/1 k", {}, f123(450, 375, 1700, 1550, -2, 2500)},
      {"canfren_ph_eu", "*eu/1 k . a", {{1, 0}}, f123(400, 400, 1400, 1400, 2400, 2300)},
      // An unstressed oe: F2 start held at 1250 at least.
      {"canfren_ph_oe", "p *oe", {{0}}, f123(550, 550, 1400, 1400, 2400, 2400)},
      {"canfren_ph_oe", "r *oe", {{0}}, f123(575, 550, 1250, 1400, 2400, 2400)},
      // A destressed word of one syllable: F2 from the neighbours, except
      // at the phrase's edge.
      {"canfren_ph_oe", "a | *oe | a", {{0, 0, 0}, -1}, f123(550, 550, -2, -2, 2400, 2400)},
      {"canfren_ph_oe", "*oe | a", {{0, 0}, -1}, f123(550, 550, 1400, -2, 2400, 2400)},
      // Stressed before a word-final r: the first lowered set.
      {"canfren_ph_oe", "p *oe r", {}, with(f123(675, 700, 1370, 1375, 2700, 2700),
                                            {{"f4_start", 3200}, {"f4_end", 3200}, {"b1_target", 150}})},
      // Stressed and open: the final set.
      {"canfren_ph_oe", "p *oe", {}, with(f123(500, 475, 1250, 1375, 2600, 2400),
                                          {{"f4_start", 3300}, {"f4_end", 3300}, {"b3_target", 200}})},
  };
  for (const Case& c : cases) expect(c.rule, c.line, c.ctx, c.want);
}

// The back rounded vowels.
TEST_F(CanadianRoundedNasalTargets, BackRounded) {
  const Case cases[] = {
      // A stressed u before the r: its whole rule, whatever else.
      {"fren_ph_u", "t *u/0 r", {}, with(f123(360, 300, 950, 750, 2200, 2200),
                                         {{"f4_start", 3300}, {"f5_start", 3600}, {"b2_target", 75}})},
      {"fren_ph_u", "t *u/1 t i", {}, f123(280, 280, 1000, 1100, 2300, 2400)},
      {"fren_ph_u", "t *u/0 t i", {}, f123(280, 280, 1100, 1200, 2300, 2400)},
      {"fren_ph_u", "S *u/1", {}, f123(280, 280, 850, 850, 2200, 2200)},
      {"fren_ph_u", "nj *u/1", {}, f123(280, 280, 1100, 850, 2600, 2200)},
      {"fren_ph_u", "*u^long/1", {}, f123(330, 280, 950, 850, 2200, 2200)},
      {"fren_ph_u", "m *u/1", {{1}, 1, 0, "nas"}, f123(280, 280, 800, 850, 3000, 3000)},
      {"canfren_ph_U", "t *U t", {}, f123(390, 390, 1000, 1200, 2300, 2300)},
      {"canfren_ph_U", "p *U t", {}, f123(390, 390, 900, 1200, 2300, 2300)},
      {"canfren_ph_U", "*U", {{1}, -1}, f123(330, 330, 1000, 1000, 2400, 2400)},
      {"canfren_ph_U", "*U S", {}, f123(390, 410, 1050, 990, 2300, 2300)},
      // A stressed o closed inside its word, and an o at its word's end.
      {"fren_ph_o", "*o/1 h", {}, f123(500, 425, 950, 825, 2550, 2550)},
      {"fren_ph_o", "p *o/1 h", {}, f123(500, 425, 925, 825, 2500, 2550)},
      {"fren_ph_o", "*o/1", {}, f123(425, 425, 875, 875, 2550, 2550)},
      // After the r nothing of the onset list applies, bilabial or not.
      {"fren_ph_o", "r *o/1", {}, f123(425, 425, 875, 875, 2550, 2550)},
      {"canfren_ph_c", "*c m", {{0}}, {{"b1_target", 240}}},
      {"canfren_ph_c", "p *c t", {{0}}, with(f123(575, 575, 1075, 1325, 2500, 2650), {{"f4_end", -2}})},
      {"canfren_ph_c", "h *c r", {}, with(f123(685, 605, 1100, 1100, 2800, 3000), {{"f4_start", 3700}, {"f4_end", 3700}})},
  };
  for (const Case& c : cases) expect(c.rule, c.line, c.ctx, c.want);
}

// A devoiced y or u takes the fricative's frication before it over its
// span, and marks its frication placed; after a stop, or voiced, it takes
// none and leaves the amplitude rules their own.
TEST_F(CanadianRoundedNasalTargets, DevoicedVowelsTakeTheFricativesFrication) {
  using Points = std::vector<std::pair<int32_t, int32_t>>;
  const auto track = [&](int t) {
    Points got;
    int32_t time = 0, v = 0;
    while (arrayStreamNextVal(in_, t, &time, &v) == 1) got.emplace_back(time, v);
    return got;
  };
  constexpr int kA2F = 23, kA3F = 24, kA5F = 26;
  const struct {
    const char* line;
    int done;
    Points a2f, a3f, a5f;
  } cases[] = {{"s *V^dropped", 1, {{20, 0}, {60, 0}}, {{20, 20}, {60, 20}}, {{20, 55}, {60, 55}}},
               {"Z *V^dropped", 1, {{20, 0}, {60, 0}}, {{20, 0}, {60, 0}}, {{20, 0}, {60, 0}}},
               {"f *V^dropped", 1, {{20, 30}, {60, 30}}, {{20, 40}, {60, 40}}, {{20, 30}, {60, 30}}},
               {"p *V^dropped", 0, {}, {}, {}},
               {"s *V", 0, {}, {}, {}}};
  int32_t base = 0;
  for (const char* vowel : {"y", "u"}) {
    for (const auto& c : cases) {
      std::string line = c.line;
      line.replace(line.find('V'), 1, vowel);
      prepare(line, {{0}});
      if (streamArrayCount(in_) == 0) {
        ASSERT_EQ(createStreamArrays(in_, rvm_tracks::kStandardCount), 1);
      }
      // Each case later than the last: a track refuses a point earlier than
      // its last one.
      base += 100;
      const auto at = [&](const Points& p) {
        Points out;
        for (const auto& [t, v] : p) out.emplace_back(t + base, v);
        return out;
      };
      for (const auto& [name, t] : std::vector<std::pair<const char*, int>>{
               {"AF_track", 21}, {"A1F_track", 22}, {"A2F_track", kA2F}, {"A3F_track", kA3F}, {"A4F_track", 25},
               {"A5F_track", kA5F}, {"AB_track", 27}})
        set_global(name, static_cast<int16_t>(t));
      rvm::set_int(in_, handle("seg_start_time"), (base + 20) * kRealScale);
      rvm::set_int(in_, handle("seg_end_time"), (base + 60) * kRealScale);
      const std::string rule = std::string(vowel) == "y" ? "fren_ph_y" : "fren_ph_u";
      ASSERT_EQ(run(rule.c_str()), pvv::kRuleSucceeded);
      EXPECT_EQ(global("fric_amps_set"), c.done) << line;
      EXPECT_EQ(track(kA2F), at(c.a2f)) << line;
      EXPECT_EQ(track(kA3F), at(c.a3f)) << line;
      EXPECT_EQ(track(kA5F), at(c.a5f)) << line;
    }
  }
}

// The nasal glide and o~.
TEST_F(CanadianRoundedNasalTargets, NasalGlideAndNasalO) {
  const Case cases[] = {
      {"canfren_ph_nas_glide", "a~ *N", {}, {{kF, 400}, {"f1_end", -1}, {"f2_start", -2}, {"f2_end", -2},
                                             {"f3_start", -2}, {"f3_end", -1}, {"tl_target", 20}, {"av_target", 55},
                                             {"fnz_target", 250}, {"fnp_target", 200}}},
      {"canfren_ph_o_nas", "b *o~ | a", {{1, 0}}, with(f123(650, 600, 1150, 1100, 2600, 2900),
                                                       {{"f4_start", 3500}, {"b1_target", 300}, {"b3_target", 300},
                                                        {"fnp_target", 350}, {"fnz_target", 375}})},
      // The nasal glide after it ends the nucleus.
      {"canfren_ph_o_nas", "b *o~ N | a", {{1, 0}}, f123(650, 600, 1150, 1100, 2600, 2900)},
      {"canfren_ph_o_nas", "b *o~ t a", {}, f123(650, 400, 1150, 850, 2900, 2900)},
      {"canfren_ph_o_nas", "b *o~ | a", {{0, 0}}, f123(450, 450, 950, 950, 2900, 2900)},
      // The stream's last phone ends its word: stressed, it takes the
      // word-final targets.
      {"canfren_ph_o_nas", "b *o~", {{1, 0}}, f123(650, 600, 1150, 1100, 2600, 2900)},
  };
  for (const Case& c : cases) expect(c.rule, c.line, c.ctx, c.want);
}

// The nasal vowels a~, E~ (both forms) and oe~; a nasal vowel that is
// the stream's last phone ends its word and its syllable.
TEST_F(CanadianRoundedNasalTargets, NasalVowels) {
  const Case cases[] = {
      {"canfren_ph_a_nas", "*a~ t a", {}, {{kF, 725}, {"f1_end", 600}, {"f2_start", 1150}, {"f2_end", 1000}}},
      {"canfren_ph_a_nas", "*a~ t a", {{0}}, {{kF, 725}, {"f1_end", 725}, {"f2_start", 1150}, {"f2_end", 1150}}},
      {"canfren_ph_a_nas", "t *a~ t a", {{0}}, {{"f2_start", 1300}, {"f2_end", 1150}}},
      {"canfren_ph_a_nas", "p *a~ | a", {{1, 0}}, {{"f2_start", 1150}, {"f1_end", 725}}},
      {"canfren_ph_a_nas", "k *a~ | a", {{1, 0}}, {{"f2_start", 1200}}},
      {"canfren_ph_a_nas", "t *a~ | a", {{1, 0}}, {{"f2_start", 1300}, {"fnz_target", 450}, {"fnp_target", 400}}},
      // E~ unstressed: plain where it ends its syllable, diphthongised
      // where its syllable goes on.
      {"canfren_ph_E_nas", "t *E~ . t a", {{0, 1}}, {{kF, 500}, {"f1_end", 500}, {"f2_start", 1700}, {"f2_end", 1800}}},
      {"canfren_ph_E_nas", "t *E~ t . a", {{0, 1}}, {{kF, 500}, {"f1_end", 550}, {"f2_start", 1600}, {"f2_end", 1750}}},
      {"canfren_ph_E_nas", "t *E~ p . a", {{0, 1}}, {{"f1_end", 550}, {"f2_end", 1650}}},
      // The nasal glide after it belongs to its nucleus: the syllable ends
      // with the nucleus, so the plain form.
      {"canfren_ph_E_nas", "t *E~ N . t a", {{0, 1}}, {{kF, 500}, {"f1_end", 500}, {"f2_start", 1700}, {"f2_end", 1800}}},
      // Stressed and closed up to the word's end: the closed diphthong.
      {"canfren_ph_E_nas", "t *E~ t", {}, {{kF, 500}, {"f1_end", 400}, {"f2_start", 1600}, {"f2_end", 1850},
                                           {"b1_target", 240}, {"fnz_target", 325}, {"f4_start", 3900}}},
      {"canfren_ph_E_nas", "w *E~ t", {}, {{kF, 450}, {"f2_start", 1300}}},
      // The stream's last phone ends its word (stressed: the open
      // diphthong) and its syllable (unstressed: the plain form).
      {"canfren_ph_E_nas", "t *E~", {}, {{kF, 500}, {"f1_end", 550}, {"f2_start", 1600}, {"f2_end", 1750}}},
      {"canfren_ph_E_nas", "t *E~", {{0}}, {{kF, 500}, {"f1_end", 500}, {"f2_start", 1700}, {"f2_end", 1800}}},
      {"canfren_ph_oe_nas", "h *oe~ | a", {{1, 0}}, {{"f2_start", 1350}, {"f2_end", 1350}, {"f1_end", 350}}},
      {"canfren_ph_oe_nas", "h *oe~ | a", {{0, 0}}, {{"f2_start", 1300}, {"f2_end", 1300}, {"f1_end", 450}}},
      {"canfren_ph_oe_nas", "h *oe~", {}, {{"f2_start", 1350}, {"f2_end", 1350}}},
      {"canfren_ph_oe_nas", "k *oe~ t a", {}, {{"f2_start", 1350}, {"f2_end", 1425}}},
      {"canfren_ph_oe_nas", "k *oe~ t a", {{1}, 1, 1}, {{"f2_start", 1250}, {"f2_end", 1425}}},
  };
  for (const Case& c : cases) expect(c.rule, c.line, c.ctx, c.want);
}

}  // namespace
}  // namespace rounded_nasal_test
