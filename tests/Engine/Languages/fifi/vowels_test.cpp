// The Finnish vowel and glide targets on a line of phones (the French
// programs' phone line, laid on the Finnish program): the segment's
// targets reset as the segment defaults reset them, a rule run on the
// line's "*name" phone, its targets read back. A phone written "x+h" (or
// "x+hh") carries an h after it; "^L" makes it long, "'n" gives it stress n.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Engine/Languages/fifi/fifi_program.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "tests/Engine/Languages/common/data_tables.h"
#include "tests/Engine/Languages/frfr61/segment_chart.h"

namespace fifi_vowels_test {
namespace {

// F1 to F4: onset, offset.
using Targets = std::array<int16_t, 8>;

// The voice's upper formants and bandwidths the reset starts from.
constexpr int16_t kF4 = 3250, kF5 = 4400;
constexpr int16_t kB[] = {60, 90, 100, 250, 300};

struct Case {
  const char* rule;
  const char* line;
  int16_t syll_mark;
  Targets expected;
};

class FinnishVowels : public frfr61_test::PhoneLine {
 protected:
  static constexpr const char* kTargets[] = {"F1_onset", "F1_offset", "F2_onset", "F2_offset",
                                             "F3_onset", "F3_offset", "F4_onset", "F4_offset"};
  static constexpr const char* kBandwidths[] = {"B1", "B2", "B3", "B4", "B5"};
  FinnishVowels() : PhoneLine(fifi::kDialect) {}

  // Lays the line (its h marks taken off first), points the segment at
  // the phone in hand and resets the targets.
  void lay(const std::string& line) {
    std::istringstream in(line);
    std::string plain;
    std::vector<std::pair<std::size_t, std::string>> h;
    std::size_t phone = 0;
    for (std::string w; in >> w;) {
      if (w != "!" && w != "|" && w != ".") {
        if (const std::size_t at = w.find('+'); at != std::string::npos) {
          h.emplace_back(phone, w.substr(at + 1));
          w.erase(at);
        }
        ++phone;
      }
      plain += w + " ";
    }
    lay_line(plain);
    rvm::LangScope scope(program_->lang);
    const int ps = stream("phone");
    for (const auto& [i, v] : h) {
      const uint8_t n = static_cast<uint8_t>(value("phone", "after", v.c_str()));
      ASSERT_EQ(vmark(in_, ps, rvm::field_number(manifest(), "phone", "after"), marks_[i], marks_[i + 1], &n), 1);
    }
    set_ptr("seg_start_ptr", marks_[current_]);
    set_ptr("seg_end_ptr", marks_[current_ + 1]);
    for (const char* t : kTargets) set_global(t, -1);
    set_global("F4_onset", kF4);
    set_global("F5_onset", kF5);
    for (int b = 0; b < 5; ++b) set_global(kBandwidths[b], kB[b]);
    set_global("B1_default", kB[0]);
    set_global("B2_default", kB[1]);
    set_global("B3_default", kB[2]);
    for (const char* f : {"AV", "AH", "AV_done", "AH_done", "TL_done"}) set_global(f, 0);
    set_global("FNZ", 200);
    set_global("TL_voice", 10);
    set_ptr("chunk_start", 0);
    set_ptr("phr_start", 0);
    set_ptr("nuc_end", marks_[current_ + 1]);
    voice("vocal_tract", 0);
  }
  Targets run_on(const char* rule, const std::string& line, int16_t syll_mark) {
    lay(line);
    set_global("syll_mark", syll_mark);
    EXPECT_EQ(run_quietly(rule), 0) << rule << " on " << line;
    return targets();
  }
  // A field of the voice in force.
  void voice(const char* field, int16_t v) {
    rvm::LangScope scope(program_->lang);
    const rvm_stream_decl& d = streams()[stream("klatt")];
    auto* record = rvm::var_data(static_cast<unsigned char*>(rvm::global_value(in_, handle("voice_rec"))));
    pvv::store<int16_t>(record + d.field_offsets[rvm::field_number(manifest(), "klatt", field)], v);
  }
  std::vector<int16_t> bandwidths() const {
    std::vector<int16_t> out;
    for (const char* b : kBandwidths) out.push_back(global(b));
    return out;
  }
  Targets targets() const {
    Targets out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = global(kTargets[i]);
    return out;
  }
  void check(std::initializer_list<Case> cases) {
    for (const Case& c : cases)
      EXPECT_EQ(run_on(c.rule, c.line, c.syll_mark), c.expected) << c.rule << " on " << c.line << ", mark "
                                                                  << c.syll_mark;
  }
};

// The offglide I by the vowel before it and the phone after it; the final
// limit lowers an F2 end above 2000 before a labial or l.
TEST_F(FinnishVowels, OffglideI) {
  check({
      {"stanfin_ph_I", "t a *I", 0, {400, 350, 1900, 1950, -2, 2650, kF4, -1}},
      {"stanfin_ph_I", "t a *I", 1, {400, 350, 2100, 2100, -2, 2650, kF4, -1}},
      {"stanfin_ph_I", "e *I p", 0, {300, -1, 2200, 2000, 2800, 2850, kF4, -1}},
      {"stanfin_ph_I", "A *I p", 0, {300, -1, 2100, 2000, 2800, 2850, kF4, -1}},
      {"stanfin_ph_I", "A *I l", 0, {300, -1, 2250, 2000, 2800, 2850, kF4, -1}},
      {"stanfin_ph_I", "A *I t", 0, {300, -1, 2250, 2250, 2800, 2850, kF4, -1}},
      {"stanfin_ph_I", "y *I", 0, {280, -1, -2, 2150, -2, 2750, -2, 3300}},
      {"stanfin_ph_I", "u *I m", 0, {350, -1, -2, 2000, -2, 2600, kF4, -1}},
      {"stanfin_ph_I", "*I", 0, {350, -1, 1900, 1950, -2, 2650, kF4, -1}},
  });
}

// ao: the same eight values in any context, F5 left to the defaults.
TEST_F(FinnishVowels, BackRoundedLoanVowel) {
  check({
      {"stanfin_ph_ao", "t *ao p", 0, {400, 500, 800, 1000, 2400, 2600, 3500, 3500}},
      {"stanfin_ph_ao", "*ao^L", 1, {400, 500, 800, 1000, 2400, 2600, 3500, 3500}},
  });
  EXPECT_EQ(global("F5_onset"), kF5);
}

// The reduction halves a long vowel's distance to its own values (612.5
// truncated to 612), leaves -2 alone, and fails for a short vowel.
TEST_F(FinnishVowels, LongVowelReduction) {
  EXPECT_EQ(run_on("stanfin_ph_a", "p *a^L k", 1), (Targets{612, 625, 1025, 1075, 2525, 2500, 3500, 3500}));
  lay("t *a^L");
  set_global("F1_onset", -2);
  set_global("F2_onset", 1050);
  const uint32_t f1 = short_cell(0, 625), f2 = short_cell(1, 625), f3 = short_cell(2, 2600), f4 = short_cell(3, 3500);
  EXPECT_EQ(run_quietly("reduce_long_vowel_coarticulation", f1, f2, f3, f4), 0);
  EXPECT_EQ(global("F1_onset"), -2);
  EXPECT_EQ(global("F2_onset"), 837);
  lay("t *a");
  set_global("F2_onset", 1050);
  EXPECT_NE(run_quietly("reduce_long_vowel_coarticulation", f1, f2, f3, f4), 0);
  EXPECT_EQ(global("F2_onset"), 1050);
}

// a: the back-vowel rows (1 only for the last vowel of its morph with mark
// 0), j with and without Q8 between, the alveolar row held before another
// alveolar, the vowel's own h, and the h after it.
TEST_F(FinnishVowels, OpenBackVowel) {
  check({
      {"stanfin_ph_a", "o *a'0", 1, {550, 625, 1050, 1050, 2600, 2600, 3500, 3500}},
      {"stanfin_ph_a", "o *a'0", 0, {-2, 625, -2, 1050, -2, 2600, 3500, 3500}},
      {"stanfin_ph_a", "j *a o", 1, {580, 625, 1300, 1050, 2600, 2600, 3500, 3500}},
      {"stanfin_ph_a", "j r *a o", 1, {580, 625, 1200, 1050, 2600, 2600, 3500, 3500}},
      {"stanfin_ph_a", "j *a i", 1, {580, 625, 1100, 1250, 2450, 2700, 3500, 3500}},
      {"stanfin_ph_a", "t *a l", 1, {580, 625, 1150, 1050, 2600, 2600, 3800, 3500}},
      {"stanfin_ph_a", "t *a v", 1, {580, 600, 1150, 1000, 2600, 2400, 3800, 3500}},
      {"stanfin_ph_a", "t *a s", 1, {625, 625, 1050, 1300, 2600, 2600, 3500, 3800}},
      {"stanfin_ph_a", "t *a^L p", 1, {602, 625, 1050, 1050, 2600, 2600, 3650, 3500}},
      {"stanfin_ph_a", "r *a+h t", 1, {625, 625, 1050, 1300, 2600, 2600, 3500, 3800}},
      {"stanfin_ph_a", "t *a p+h", 1, {580, 700, 1150, 1050, 2600, 2600, 3800, 3500}},
      {"stanfin_ph_a", "r *a r i", 1, {625, 625, 1050, 1250, 2300, 2700, -2, 3500}},
  });
}

// A: the F3 lowering of a mark-0 syllable (not before Q4 or a glide, and
// at the utterance's end), the bandwidths, and the labial row.
TEST_F(FinnishVowels, OpenFrontVowel) {
  check({
      {"stanfin_ph_A", "t *A t", 0, {680, 680, 1550, 1550, 2300, 2300, kF4, -1}},
      {"stanfin_ph_A", "t *A s", 0, {680, 680, 1550, 1550, 2550, 2550, kF4, -1}},
      {"stanfin_ph_A", "t *A I", 0, {680, 600, 1550, 1650, 2550, 2550, kF4, -1}},
      {"stanfin_ph_A", "d *A", 1, {680, 680, 1550, 1500, 2550, 2550, kF4, -1}},
      {"stanfin_ph_A", "*A", 0, {680, 680, 1500, 1500, 2300, 2300, kF4, -1}},
      {"stanfin_ph_A", "m *A'0 p", 1, {650, 650, 1450, 1450, 2550, 2550, kF4, -1}},
      {"stanfin_ph_A", "e *A'0", 1, {550, 680, 1600, 1500, 2550, 2550, kF4, -1}},
      // An unstressed short vowel after i (kiviä), after y (ryijyä).
      {"stanfin_ph_A", "i *A'0", 1, {500, 680, 1700, 1500, 2550, 2550, kF4, -1}},
      {"stanfin_ph_A", "y *A'0", 1, {500, 680, 1500, 1500, -2, 2550, kF4, -1}},
      {"stanfin_ph_A", "O *A'0", 1, {550, 680, 1500, 1500, -2, 2550, kF4, -1}},
      // Across a word's edge: after a (anna äidille), before another A
      // (mitä äiti).
      {"stanfin_ph_A", "a *A", 1, {750, 680, 1500, 1500, 2550, 2550, kF4, -1}},
      {"stanfin_ph_A", "t *A A", 1, {680, 750, 1550, 1500, 2550, 2550, kF4, -1}},
  });
  EXPECT_EQ(global("B5"), 500);
  EXPECT_EQ(global("B2"), kB[1]);
  run_on("stanfin_ph_A", "A h *A", 1);
  EXPECT_EQ(global("B2"), 200);
}

// e: the stressed and unstressed vowel after i, the mark-0 shift with its
// floors and ceiling, and the l rows.
TEST_F(FinnishVowels, MidFrontVowel) {
  check({
      {"stanfin_ph_e", "p *e p", 0, {500, 500, 1750, 1750, 2500, 2500, kF4, -1}},
      {"stanfin_ph_e", "i *e'1", 1, {450, 450, 2000, 2000, 2700, 2700, kF4, -1}},
      {"stanfin_ph_e", "i *e'0", 1, {450, 450, 2000, 2000, -2, 2700, kF4, -1}},
      {"stanfin_ph_e", "i *e'0", 0, {500, 500, 1900, 1900, -2, 2600, kF4, -1}},
      {"stanfin_ph_e", "t *e l", 0, {500, 500, 1800, 1650, 2500, 2600, kF4, -1}},
      {"stanfin_ph_e", "l *e l", 1, {450, 450, 1850, 1800, 2700, 2700, kF4, -1}},
      {"stanfin_ph_e", "v *e l", 1, {450, 450, 1850, 2000, 2500, 2700, kF4, -1}},
      {"stanfin_ph_e", "*e l", 1, {450, 450, 2000, 1800, 2700, 2700, kF4, -1}},
      {"stanfin_ph_e", "r *e+h r", 1, {450, 450, 2000, 1900, 2700, 2550, kF4, -1}},
      {"stanfin_ph_e", "G *e u", 1, {400, 450, 2000, 1850, 2800, 2500, kF4, -1}},
  });
}

// i: its own h skips the onsets, a consonant carrying an h raises F3's
// onset, a short mark-0 i loses F2 and F3 to its floors, a long one not.
TEST_F(FinnishVowels, HighFrontVowel) {
  check({
      {"stanfin_ph_i", "r *i+h", 1, {250, 250, 2170, 2170, 2900, 2900, kF4, -1}},
      {"stanfin_ph_i", "r *i", 1, {300, 250, 1900, 2170, 2700, 2900, -2, -1}},
      {"stanfin_ph_i", "t *i k+h", 1, {250, 250, 2170, 2250, 3100, 2900, kF4, -1}},
      {"stanfin_ph_i", "p *i p", 0, {250, 250, 1995, 1995, 2700, 2700, kF4, -1}},
      {"stanfin_ph_i", "p *i^L p", 0, {250, 250, 2120, 2120, 2850, 2850, (kF4 + 3500) / 2, -1}},
      {"stanfin_ph_i", "l *i l", 1, {300, 300, 1950, 1950, 2800, 2800, kF4, -1}},
      {"stanfin_ph_i", "v *i l", 1, {250, 300, 2070, 2170, 2800, 2800, kF4, -1}},
      {"stanfin_ph_i", "u l *i", 1, {300, 250, 1850, 2170, 2600, 2900, kF4, -1}},
      {"stanfin_ph_i", "t *i U", 1, {250, 250, 2170, 2000, 2950, -2, kF4, -1}},
  });
}

// o: the mark-0 F3, the short o between alveolars (after the reduction),
// the long o after a palatal sonorant, and the tilt after a nasal.
TEST_F(FinnishVowels, MidBackVowel) {
  check({
      {"stanfin_ph_o", "*o", 0, {440, 440, 840, 840, 2200, 2200, 3300, -1}},
      {"stanfin_ph_o", "t *o t", 0, {500, 500, 1000, 1000, 2200, 2200, 3300, -1}},
      {"stanfin_ph_o", "j *o^L", 1, {440, 440, 920, 840, 2400, 2400, 3300, -1}},
      {"stanfin_ph_o", "s *o+h s", 1, {440, 440, 840, 950, 2400, 2400, 3300, 3100}},
      {"stanfin_ph_o", "u'1 *o'0", 1, {440, 440, 840, 840, -2, 2400, 3300, -1}},
  });
  EXPECT_EQ(global("F5_onset"), 3700);
  EXPECT_EQ(global("TL_done"), 0);
  run_on("stanfin_ph_o", "m *o", 1);
  EXPECT_EQ(global("TL_done"), 1);
}

// O: the front high onset of a short unstressed O, and the F2 limit before
// r at one end only.
TEST_F(FinnishVowels, MidFrontRoundedVowel) {
  check({
      {"stanfin_ph_O", "i *O'0 r", 1, {450, 450, 1500, 1550, -2, 2200, kF4, -1}},
      {"stanfin_ph_O", "p *O r", 1, {450, 450, 1450, 1500, 2200, 2200, kF4, -1}},
      {"stanfin_ph_O", "l *O l", 1, {450, 450, 1650, 1650, 2300, 2300, kF4, -1}},
      {"stanfin_ph_O", "v *O v", 1, {450, 450, 1350, 1350, 2300, 2300, kF4, -1}},
      // After r only F4 enters from it; after j, and before m.
      {"stanfin_ph_O", "r *O", 1, {450, 450, 1550, 1550, 2200, 2200, -2, -1}},
      {"stanfin_ph_O", "j *O'1", 1, {450, 450, 1700, 1550, 2300, 2200, kF4, -1}},
      {"stanfin_ph_O", "t *O m", 1, {450, 450, 1650, 1450, 2300, 2200, kF4, -1}},
  });
  EXPECT_EQ(global("B2"), 200);
}

// u: its narrow bandwidths, the diphthong uo, the tautosyllabic I (F2 from
// an onset with no target of its own too), the velar by the mark.
TEST_F(FinnishVowels, HighBackVowel) {
  check({
      {"stanfin_ph_u", "*u o'0", 1, {280, 330, 700, 750, 2150, 2300, 3500, 3500}},
      {"stanfin_ph_u", "t *u I", 1, {280, 280, 700, 900, 2150, 2200, 3500, 3500}},
      {"stanfin_ph_u", "k *u", 0, {350, 280, 800, 700, 2150, 2150, 3500, 3500}},
      {"stanfin_ph_u", "k *u", 1, {280, 280, 750, 700, 2150, 2150, 3500, 3500}},
      {"stanfin_ph_u", "t *u . I", 1, {280, 280, 700, 900, 2150, 2150, 3500, 3500}},
  });
  EXPECT_EQ(std::vector<int16_t>({global("B1"), global("B2"), global("B3"), global("B4"), global("B5")}),
            (std::vector<int16_t>{63, 72, 150, 150, 100}));
  EXPECT_EQ(global("F5_onset"), 3900);
}

// U: the u rule, then the onset from the nucleus.
TEST_F(FinnishVowels, OffglideU) {
  check({
      {"stanfin_ph_U", "o *U", 1, {280, 280, 750, 750, 2050, 2050, 3100, 3100}},
      {"stanfin_ph_U", "*U", 1, {400, 280, 900, 700, -2, 2150, 3500, 3500}},
      {"stanfin_ph_U", "e *U v", 1, {280, 325, 1000, 800, 2350, 2350, 3500, -2}},
      {"stanfin_ph_U", "a *U j", 1, {400, 280, 900, 1000, -2, 2150, 3500, 3500}},
  });
}

// y and Y.
TEST_F(FinnishVowels, FrontRoundedVowels) {
  check({
      {"stanfin_ph_y", "*y", 1, {300, 300, 1650, 1650, 2100, 2100, 3300, -1}},
      {"stanfin_ph_y", "*y'1 O'0", 1, {300, 360, 1650, -2, 2100, 2000, 3300, -1}},
      {"stanfin_ph_y", "*y^L'1 O'0", 1, {300, 300, 1650, 1650, 2100, 2100, 3300, -1}},
      {"stanfin_ph_y", "j *y I", 1, {300, 300, 1800, 1800, 2400, 2300, 3300, -1}},
      // After r (ryhmä), and before an unrounded front high vowel.
      {"stanfin_ph_y", "r *y", 1, {300, 300, 1550, 1650, 2000, 2100, 3100, -1}},
      {"stanfin_ph_y", "t *y i", 1, {300, 300, 1700, 1750, 2250, 2300, 3300, -1}},
      {"stanfin_ph_Y", "O *Y", 1, {300, 275, -2, 1800, -2, 2000, 3300, -1}},
      {"stanfin_ph_Y", "O *Y l", 1, {275, 275, -2, 1600, -2, 2100, 3300, -1}},
      {"stanfin_ph_Y", "A *Y p", 1, {400, 300, -2, 1500, -2, 2100, 3300, -1}},
      {"stanfin_ph_Y", "A *Y f", 1, {400, 300, -2, 1600, -2, 2200, 3300, -1}},
      {"stanfin_ph_Y", "A *Y v", 1, {450, 425, -2, 1200, -2, 2200, 3300, -1}},
      // käykö, and äy at the end.
      {"stanfin_ph_Y", "A *Y k", 1, {400, 350, -2, 1500, -2, 2100, 3300, -1}},
      {"stanfin_ph_Y", "A *Y", 1, {400, 300, -2, 1700, -2, 2100, 3300, -1}},
      {"stanfin_ph_Y", "e *Y", 1, {300, 300, -2, 1650, -2, 2100, 3300, -1}},
  });
  EXPECT_EQ(global("F5_onset"), 3600);
  EXPECT_EQ(global("B2"), 200);
}

// w: F1's onset between two vowels that are not open, F2 lowered from the
// labial loci by its band (the offset's third band by 200, not 300), the
// floor of 600 for an end with no target of its own, F3, the narrow
// bandwidths and the voicing after a voiceless phone of its syllable.
TEST_F(FinnishVowels, GlideW) {
  // The onset's and the offset's drops by band.
  const auto lowered = [](int16_t f2, bool onset) -> int16_t {
    const int16_t v = f2 >= 1600 ? f2 - 500 : f2 >= 1300 ? f2 - 400 : f2 >= 1000 ? f2 - (onset ? 300 : 200)
                      : f2 >= 600 ? f2 - 200 : f2;
    return v < 600 ? 600 : v;
  };
  struct W {
    const char* line;
    int16_t F2_onset, F2_offset;  // what the loci are given to start from
    int16_t F1_onset, AV;
  };
  for (const W& c : {W{"o *w o", 1600, 1100, 280, 50}, W{"a *w o", 1599, 1000, 350, 50},
                     W{"*w e", -2, 999, 350, 50}, W{"s *w e", 1300, 650, 350, 48},
                     W{"s *w a", 1000, 590, 350, 45}, W{"s . *w a", 1000, 590, 350, 50},
                     W{"d *w a", 1000, 590, 350, 50}}) {
    lay(c.line);
    set_global("F2_onset", c.F2_onset);
    set_global("F2_offset", c.F2_offset);
    set_global("F3_onset", 1900);
    set_global("F3_offset", 1899);
    // The loci as the labial rule leaves them on this line.
    run_quietly("fin_labial_Fv");
    const std::vector<int16_t> loci = {global("F2_onset"), global("F2_offset"), global("F3_onset"),
                                       global("F3_offset")};
    lay(c.line);
    set_global("F2_onset", c.F2_onset);
    set_global("F2_offset", c.F2_offset);
    set_global("F3_onset", 1900);
    set_global("F3_offset", 1899);
    EXPECT_EQ(run_quietly("fin_ph_w"), 0) << c.line;
    EXPECT_EQ(global("F1_onset"), c.F1_onset) << c.line;
    EXPECT_EQ(global("F2_onset"), lowered(loci[0], true)) << c.line;
    EXPECT_EQ(global("F2_offset"), lowered(loci[1], false)) << c.line;
    EXPECT_EQ(global("F3_onset"), loci[2] >= 1900 ? loci[2] - 200 : loci[2]) << c.line;
    EXPECT_EQ(global("F3_offset"), loci[3] >= 1900 ? loci[3] - 200 : loci[3]) << c.line;
    EXPECT_EQ(global("AV"), c.AV) << c.line;
    EXPECT_EQ(global("B2"), 80);
    EXPECT_EQ(global("B3"), 50);
  }
}

// j: an i with F3 lowered at the utterance's end, voiceless and aspirated
// after t in its syllable, a flat F2 between two unstressed back vowels,
// its voicing by its neighbours, and 10 dB less at the stretch's start.
TEST_F(FinnishVowels, GlideJ) {
  EXPECT_EQ(run_on("fin_ph_j", "a *j", 1), (Targets{250, 250, 2170, 2170, 2700, 2700, kF4, -1}));
  EXPECT_EQ(global("AV"), 39);
  run_on("fin_ph_j", "t *j a", 1);
  EXPECT_EQ(std::vector<int16_t>({global("F1_onset"), global("AV"), global("AH"), global("AH_done")}),
            (std::vector<int16_t>{250, 0, 45, 1}));
  run_on("fin_ph_j", "t . *j a", 1);
  EXPECT_EQ(global("AV"), 39);
  EXPECT_EQ(global("AH_done"), 0);
  run_on("fin_ph_j", "o *j'0 a'0", 1);
  EXPECT_EQ(std::vector<int16_t>({global("F2_onset"), global("F2_offset"), global("AV"), global("AV_done")}),
            (std::vector<int16_t>{1900, 1900, 37, 1}));
  run_on("fin_ph_j", "i *j i", 1);
  EXPECT_EQ(global("AV"), 30);
  run_on("fin_ph_j", "u *j u", 1);
  EXPECT_EQ(global("AV"), 33);
  run_on("fin_ph_j", "o *j e", 1);
  EXPECT_EQ(global("AV"), 35);
  // The first phone of the stretch being processed.
  lay("o *j e");
  set_global("syll_mark", 1);
  set_ptr("chunk_start", marks_[current_]);
  EXPECT_EQ(run_quietly("fin_ph_j"), 0);
  EXPECT_EQ(std::vector<int16_t>({global("AV"), global("AV_done"), global("TL_done")}),
            (std::vector<int16_t>{25, 1, 1}));
  // At the start of its phrase too, the voicing runs from the glide's start
  // to its middle (a glide of 60 ms: 30 ms on); elsewhere it is one point
  // at the middle.
  using Points = std::vector<std::pair<int32_t, int32_t>>;
  const auto av_points = [&] {
    Points got;
    int32_t time = 0, value = 0;
    while (arrayStreamNextVal(in_, rvm_tracks::AV, &time, &value) == 1) got.emplace_back(time, value);
    return got;
  };
  for (const auto& [phrase_start, start, expected] :
       {std::tuple{true, 100, Points{{100, 29}, {130, 29}}}, std::tuple{false, 200, Points{{230, 29}}}}) {
    lay("*j a");
    if (streamArrayCount(in_) == 0) {
      ASSERT_EQ(createStreamArrays(in_, rvm_tracks::kStandardCount), 1);
    }
    av_points();
    set_global("av_array", rvm_tracks::AV);
    set_global("syll_mark", 1);
    rvm::set_int(in_, handle("seg_start"), start * 10000);
    rvm::set_int(in_, handle("seg_end"), (start + 60) * 10000);
    rvm::set_int(in_, handle("seg_dur"), 60 * 10000);
    set_ptr("chunk_start", marks_[current_]);
    set_ptr("phr_start", phrase_start ? marks_[current_] : marks_[current_ + 1]);
    EXPECT_EQ(run_quietly("fin_ph_j"), 0);
    EXPECT_EQ(av_points(), expected) << "phrase start " << phrase_start;
  }
  // Limits beside rounded phones.
  run_on("fin_ph_j", "y *j", 1);
  EXPECT_EQ(global("F3_onset"), 2600);
}

// The nasalized vowels, which no Finnish rule calls: B1 widened (more for
// a female voice), then by the vowel; the nasal zero lifted by the first.
TEST_F(FinnishVowels, NasalizedVowels) {
  const auto after = [&](const char* rule, const char* line, int16_t tract) {
    lay(line);
    voice("vocal_tract", tract);
    EXPECT_EQ(run_quietly(rule), 0) << rule << " on " << line;
    std::vector<int16_t> out = bandwidths();
    out.push_back(global("FNZ"));
    return out;
  };
  using V = std::vector<int16_t>;
  EXPECT_EQ(after("fin_nas_vow", "t *i n", 1), (V{185, 90, 200, 250, 300, 225}));
  EXPECT_EQ(after("fin_nas_vow", "t *A n", 0), (V{160, 90, 100, 250, 300, 225}));
  EXPECT_EQ(after("fin_nas_vow", "t *a n", 0), (V{200, 170, 100, 210, 260, 225}));
  EXPECT_EQ(after("fin_nas_vow", "n *a j", 0), (V{160, 90, 100, 250, 300, 225}));
  EXPECT_EQ(after("fin_nas_vow", "a *I n", 0), (V{120, 90, 100, 250, 340, 225}));
  EXPECT_EQ(after("fin_nas_vow", "n *I", 0), (V{60, 90, 100, 250, 300, 200}));
  EXPECT_EQ(after("fin_nas_vow", "t *a t", 0), (V{60, 90, 100, 250, 300, 200}));
  EXPECT_EQ(after("nasalize_vow", "t *a n", 0), (V{260, 190, 100, 200, 250, 200}));
  EXPECT_EQ(after("nasalize_vow", "t *e n", 1), (V{210, 90, 100, 250, 350, 200}));
  EXPECT_EQ(after("nasalize_vow", "t *a | n", 0), (V{60, 90, 100, 250, 300, 200}));
  EXPECT_EQ(after("nasalize_vow", "t *n n", 0), (V{60, 90, 100, 250, 300, 200}));
}

// Each value table holds the rows its rule's chains name: one per row of
// the chains (a row whose value depends on the syllable's mark, the
// vowel's length or a further test, one per outcome), the own values and
// the steps after the chains.
TEST(FinnishVowelData, EachTableHasItsRows) {
  program_test::expect_table_rows(fifi_data_files, fifi::kManifestStreams, fifi::kStreamCount, "vowels/vowels.data",
                                  {{"vowel_I", 7 + 2 + 2 + 1},
                                   {"vowel_ao", 1},
                                   {"vowel_a", 1 + 12 + 9 + 1},
                                   {"vowel_A", 2 + 14 + 8},
                                   {"vowel_e", 1 + 8 + 7},
                                   {"vowel_i", 1 + 7 + 10},
                                   {"vowel_o", 2 + 6 + 7 + 2},
                                   {"vowel_O", 1 + 8 + 5},
                                   {"vowel_u", 1 + 7 + 10},
                                   {"vowel_U", 1 + 4},
                                   {"vowel_y", 1 + 5 + 6},
                                   {"vowel_Y", 3 + 7},
                                   {"glide_w_F2", 4},
                                   {"glide_j_voicing", 6},
                                   {"nasal_vowel", 5},
                                   {"nasalized_vowel", 5}});
}

}  // namespace
}  // namespace fifi_vowels_test
