// The place loci and the glide and liquid consonants, run on the marked
// phone of a phone chart with the syllable's stress flag.
#include "tests/Engine/Languages/enus61/acoustic/phone_chart_fixture.h"

namespace {

using namespace enus61_acoustic_test;
using namespace enus61::acoustic;

// The place loci, run on the chart's marked phone with the syllable's
// stress flag: F1, F2 and F3 at both edges, F4 and F5 at the start.
using Locus = std::array<int16_t, 8>;

class PlaceLoci : public PhoneChart {
 protected:
  Locus locus(const char* rule, const std::string& line, int16_t unstressed = 0, int32_t duration = 80) {
    chart(line);
    set_real("seg_duration", duration);
    set_short("F4_start", 3250);
    set_short("F5_start", 3700);
    set_short("unstressed_syll", unstressed);
    EXPECT_EQ(run(rule), 0) << rule;
    Locus l{};
    const char* names[] = {"F1_start", "F1_end", "F2_start", "F2_end", "F3_start", "F3_end", "F4_start", "F5_start"};
    for (int i = 0; i < 8; ++i) l[i] = get_short(names[i]);
    return l;
  }
  struct Case {
    const char* line;
    int16_t unstressed;
    Locus expected;
  };
  void expect(const char* rule, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      const Locus got = locus(rule, c.line, c.unstressed);
      EXPECT_EQ(std::vector<int16_t>(got.begin(), got.end()),
                std::vector<int16_t>(c.expected.begin(), c.expected.end()))
          << rule << " in \"" << c.line << "\", unstressed " << c.unstressed;
    }
  }
};

TEST_F(PlaceLoci, BilabialGlide) {
  expect("eng_bilab_Fv",
         {// After r: F2 700, F3 1900; after another alveolar only F2; after a
          // labial the defaults.
          {"r *w a", 0, {290, 290, 700, 600, 1900, 2200, 3300, 3600}},
          {"t *w a", 0, {290, 290, 700, 600, 2200, 2200, 3300, 3600}},
          {"p *w a", 0, {290, 290, 600, 600, 2200, 2200, 3300, 3600}},
          {"i *w a", 0, {290, 290, 900, 600, 2200, 2200, 3300, 3600}},
          {"o *w a", 0, {290, 290, 600, 600, 2000, 2200, 3300, 3600}},
          // After a in its syllable the glide's F1 and F2 follow the next
          // phone; across a syllable edge a low vowel gives 800 and the
          // ordinary right edge applies.
          {"a *w t", 0, {450, 450, 1050, 1050, 2200, 2200, 3300, 3600}},
          {"A *w r", 0, {550, 550, 1000, 1000, 2200, 2200, 3300, 3600}},
          {"a *w #", 0, {550, 550, 900, 900, 2200, 2200, 3300, 3600}},
          {"a *w o", 0, {490, 490, 800, 750, 2200, 2200, 3300, 3600}},
          {"a . *w t", 0, {290, 290, 800, 800, 2200, 2200, 3300, 3600}},
          {"p *w r", 0, {290, 290, 600, 750, 2200, -2, 3300, 3600}},
          {"p *w k", 0, {290, 290, 600, 710, 2200, 2200, 3300, 3600}},
          // Unstressed: each formant's edges merge into the start, 50 above
          // their mean; a -2 edge blocks its formant.
          {"p *w i", 1, {290, 290, 725, -1, 2250, -1, 3300, 3600}},
          {"R *w i", 1, {290, 290, 725, -1, -2, 2200, 3300, 3600}}});
}

TEST_F(PlaceLoci, Labial) {
  expect("eng_lab_Fv", {{"p *p p", 0, {-1, -1, -2, -2, -2, -2, 3300, 3600}},
                        {"t *p u", 0, {-1, -1, 1000, 920, 2200, 2150, 3300, 3600}},
                        {"t *p u r", 1, {-1, -1, 1000, 920, 2200, 1850, 3300, 3600}},
                        {"t *p u . r", 1, {-1, -1, 1000, 920, 2200, 2150, 3300, 3600}},
                        {"t *p x r", 1, {-1, -1, 1000, 1000, 2200, 1850, 3300, 3600}},
                        {"t *p x r", 0, {-1, -1, 1000, 1000, 2200, 2250, 3300, 3600}},
                        {"t *p U l", 0, {-1, -1, 1000, 850, 2200, 2400, 3300, 3600}},
                        {"i *p e", 0, {-1, -1, 1300, 1400, 2200, 2400, 3300, 3600}},
                        {"e *p i", 0, {-1, -1, 1150, 1250, 2200, 2250, 3300, 3600}},
                        {"l *p r", 0, {-1, -1, 700, 850, 2200, 2250, 3300, 3600}},
                        {"r *p l", 0, {-1, -1, 1000, 850, -2, 2250, 3300, 3600}},
                        {"o *p y", 0, {-1, -1, 850, 1500, 2200, 2400, 3300, 3600}},
                        {"W *p Y", 0, {-1, -1, 1100, 1200, 2200, 2250, 3300, 3600}},
                        {"Y *p", 0, {-1, -1, 1300, 1000, 2200, 2250, 3300, 3600}}});
}

TEST_F(PlaceLoci, Interdental) {
  // F4 and F5 are not the interdental's: they keep what they held.
  expect("eng_intd_Fv", {{"t *T s", 0, {-1, -1, -2, -2, -2, -2, 3250, 3700}},
                         {"o *T r", 0, {-1, -1, 1150, 1450, 2600, 2500, 3250, 3700}},
                         {"c *T", 0, {-1, -1, 1150, 1450, 2600, 2600, 3250, 3700}},
                         {"e *T e", 0, {-1, -1, 1800, 1850, 2600, 2600, 3250, 3700}},
                         {"I *T I", 0, {-1, -1, 1600, 1550, 2600, 2600, 3250, 3700}},
                         {"O *T Y", 0, {-1, -1, 1350, 1350, 2600, 2600, 3250, 3700}}});
}

TEST_F(PlaceLoci, Palatal) {
  expect("eng_pal_Fv", {{"y *S a", 0, {-1, -1, 1950, 1700, 2400, 2400, 3600, 4000}},
                        {"t *S r", 0, {-1, -1, 1700, 1700, 2400, 2400, 3600, 4000}},
                        {"t *S a", 0, {-1, -1, -2, 1700, -2, 2400, 3600, 4000}},
                        {"w *S i", 0, {-1, -1, 1450, 1850, 2300, 2600, 3600, 4000}},
                        {"e *S e", 0, {-1, -1, 1950, 1850, 2400, 2600, 3600, 4000}},
                        {"I *S I", 0, {-1, -1, 1900, 1750, 2400, 2500, 3600, 4000}},
                        {"A *S", 0, {-1, -1, 1800, 1700, 2400, 2400, 3600, 4000}},
                        {"a *S t", 0, {-1, -1, 1700, -2, 2400, -2, 3600, 4000}}});
  EXPECT_EQ(get_short("F4_end"), 3600);
  EXPECT_EQ(get_short("F5_end"), 4000);
}

TEST_F(PlaceLoci, HighPalatalGlide) {
  expect("eng_high_pal_Fv",
         {// Stressed before a consonant: F2's edges meet at their mean.
          {"t *y t", 0, {300, 300, 2155, 2155, 2900, 2800, 3250, 3700}},
          {"y *y t", 0, {300, 300, -2, 2050, -2, 2800, 3250, 3700}},
          {"w *y p", 0, {300, 300, 1825, 1825, 2700, -2, 3250, 3700}},
          // An l or a velar after it has no changes of its own (the l then
          // merges F2 and F3 into the start like a vowel).
          {"t *y k", 0, {300, 300, 2155, 2155, 2900, 2800, 3250, 3700}},
          {"t *y l", 0, {300, 300, 2155, -1, 2850, -1, 3250, 3700}},
          // Unstressed before a consonant the ends are unset.
          {"t *y t", 1, {300, 300, 2260, -1, 2900, -1, 3250, 3700}},
          {"x *y l", 1, {400, 400, 1700, -1, 2400, -1, 3250, 3700}},
          // After a vowel of its syllable F1 rises, F3 falls, and before a
          // back vowel F2 falls too; then F2 and F3 merge into the start.
          {"a *y o", 0, {400, 400, 1850, -1, 2400, -1, 3250, 3700}},
          {"a *y e", 0, {400, 400, 2175, -1, 2450, -1, 3250, 3700}},
          // Between two tense vowels across a syllable edge: the merged F2
          // start is raised 100; F1 falls before the high one.
          {"e . *y i", 0, {200, 200, 2150, -1, 2800, -1, 3250, 3700}},
          {"o . *y e", 0, {300, 300, 2125, -1, 2850, -1, 3250, 3700}},
          {"u *y #", 0, {400, 400, 1750, 1850, 2400, 2400, 3250, 3700}}});
  // At a phrase edge before e the glide's B3 is 200.
  set_short("B3_target", 0);
  locus("eng_high_pal_Fv", "# ! *y e");
  EXPECT_EQ(get_short("B3_target"), 200);
  locus("eng_high_pal_Fv", "# *y e");
  EXPECT_EQ(get_short("B3_target"), kB3Default);
}

TEST_F(PlaceLoci, Velar) {
  expect("eng_vel_Fv", {{"k *k k", 0, {-1, -1, -2, -2, -2, -2, 3250, 3700}},
                        {"w *k a", 0, {-1, -1, 1000, 1650, -2, 2300, 3250, 3700}},
                        {"e *k i", 0, {-1, -1, 2200, 2050, 2700, 2600, 3250, 3700}},
                        // The velar nasal raises the high values but F3's end.
                        {"e *G i", 0, {-1, -1, 2300, 2150, 2800, 2600, 3250, 3700}},
                        {"c *k #", 0, {-1, -1, 950, 1550, 2200, 2200, 3250, 3700}},
                        {"u *k o", 0, {-1, -1, 1100, 1400, 2300, 2300, 3250, 3700}},
                        // F2 starts lower before a back vowel, higher before a
                        // front one, not across a syllable edge.
                        {"a *k u", 0, {-1, -1, 1450, 1350, 2300, 2300, 3250, 3700}},
                        {"l *k i", 0, {-1, -1, 1200, 2050, -2, 2600, 3250, 3700}},
                        {"l *k . i", 0, {-1, -1, 1000, 2050, -2, 2600, 3250, 3700}},
                        // After U the start follows the end.
                        {"U *k r", 0, {-1, -1, 1250, 1250, 2300, 2300, 3250, 3700}},
                        {"U *k w", 0, {-1, -1, 1200, 1000, 2300, -2, 3250, 3700}}});
}

TEST_F(PlaceLoci, Lateral) {
  expect("eng_lat_Fv", {{"l *l l", 0, {-1, -1, -2, -2, -2, -2, 3250, 3700}},
                        {"w *l a", 0, {-1, -1, 900, 800, 2800, 3000, 3250, 3700}},
                        {"w . *l a", 0, {-1, -1, 800, 800, 3000, 3000, 3250, 3700}},
                        {"r *l a", 0, {-1, -1, 1000, 800, 2700, 3000, 3250, 3700}},
                        {"r . *l a", 0, {-1, -1, 900, 800, 2700, 3000, 3250, 3700}},
                        {"e *l p", 0, {-1, -1, 950, 750, 2900, 2700, 3250, 3700}},
                        {"E *l p e", 0, {-1, -1, 900, 800, 3000, 3000, 3250, 3700}},
                        {"A *l t", 0, {-1, -1, 800, 950, 3000, 3000, 3250, 3700}},
                        {"o *l X", 0, {-1, -1, 700, 950, 2900, 3000, 3250, 3700}}});
  // A short l is flat at its means; one of 50 units is not short.
  const Locus short_l = locus("eng_lat_Fv", "i *l e", 0, 40);
  EXPECT_EQ((std::array<int16_t, 4>{short_l[2], short_l[3], short_l[4], short_l[5]}),
            (std::array<int16_t, 4>{925, 925, 2900, 2900}));
  const Locus long_l = locus("eng_lat_Fv", "i *l e", 0, 50);
  EXPECT_EQ((std::array<int16_t, 4>{long_l[2], long_l[3], long_l[4], long_l[5]}),
            (std::array<int16_t, 4>{950, 900, 2900, 2900}));
}

TEST_F(PlaceLoci, Retroflex) {
  expect("eng_ret_Fv", {{"r *r r", 0, {-1, -1, -2, -2, -2, -2, 3300, 3600}},
                        {"t *r u", 0, {-1, -1, 1300, 1100, 1750, 1500, 3300, 3600}},
                        {"e *r c", 0, {-1, -1, 1400, 1000, 1650, 1600, 3300, 3600}},
                        {"e . *r a", 0, {-1, -1, 1500, 1200, 1850, 1600, 3300, 3600}},
                        {"i . *r #", 0, {-1, -1, 1200, 1350, 1850, 1650, 3300, 3600}},
                        {"I *r y", 0, {-1, -1, 1300, 1500, 1850, 1800, 3300, 3600}},
                        {"w . *r Y", 0, {-1, -1, 1100, 1200, 1650, 1750, 3300, 3600}},
                        {"w | *r Y", 0, {-1, -1, 1050, 1200, 1650, 1750, 3300, 3600}},
                        {"l *r e", 0, {-1, -1, 1200, 1200, -2, 1650, 3300, 3600}},
                        {"p *r #", 0, {-1, -1, 1050, 1200, 1650, 1600, 3300, 3600}},
                        // Two r-coloured vowels: the first keeps its end.
                        {"t *R R", 0, {-1, -1, 1300, 1200, 1750, 1600, 3300, 3600}},
                        {"t *r R", 0, {-1, -1, 1300, -2, 1750, -2, 3300, 3600}}});
  EXPECT_EQ(get_short("B3_target"), get_short("B3_word_default") + 100);
  // A consonant r before a stressed tense front vowel, after a word edge:
  // all three formants lower; not before an unstressed one, nor for R.
  const auto lowered = [&](const char* line) {
    chart(line);
    set_short("F1_start", 400);
    set_short("F1_end", 400);
    EXPECT_EQ(run("eng_ret_Fv"), 0);
    return std::array<int16_t, 6>{get_short("F1_start"), get_short("F1_end"),   get_short("F2_start"),
                                  get_short("F2_end"),   get_short("F3_start"), get_short("F3_end")};
  };
  using Six = std::array<int16_t, 6>;
  EXPECT_EQ(lowered("t | *r i'1"), (Six{350, 350, 1200, 1100, 1550, 1550}));
  EXPECT_EQ(lowered("# *r i'1"), (Six{350, 350, 1100, 1100, 1450, 1550}));
  EXPECT_EQ(lowered("t | *r i'0"), (Six{400, 400, 1300, 1200, 1750, 1750}));
  EXPECT_EQ(lowered("t | *r . i'1"), (Six{400, 400, 1300, 1200, 1750, 1750}));
  EXPECT_EQ(lowered("t | *R i'1"), (Six{400, 400, 1300, 1200, 1750, 1750}));
}

TEST_F(PlaceLoci, Alveolar) {
  // With a wide band and five formants the oral alveolars' F4 and F5 are
  // 4000 and 4300, 3300 and 3800 before r in the word; nasals keep theirs.
  expect("eng_alv_Fv", {{"t *t t", 0, {-1, -1, -2, -2, -2, -2, 4000, 4300}},
                        {"k *t a", 0, {-1, -1, -2, 1500, -2, 2550, 4000, 4300}},
                        {"k *n a", 0, {-1, -1, 1500, 1500, 2550, 2550, 3250, 3700}},
                        {"a *n t", 0, {-1, -1, 1500, -2, 2550, 2550, 3250, 3700}},
                        {"a *t t", 0, {-1, -1, 1500, -2, 2550, -2, 4000, 4300}},
                        {"p *t r", 0, {-1, -1, 1350, 1500, 2550, 2250, 3300, 3800}},
                        {"p *t | r", 0, {-1, -1, 1350, 1500, 2550, 2250, 4000, 4300}},
                        {"l *t y", 0, {-1, -1, 1100, 1800, 2650, 2550, 4000, 4300}},
                        {"e *t R", 0, {-1, -1, 1700, 1500, 2550, 2450, 4000, 4300}},
                        {"e *t e", 0, {-1, -1, 1800, 1750, 2650, 2750, 4000, 4300}},
                        {"I *t I", 0, {-1, -1, 1600, 1650, 2650, 2550, 4000, 4300}},
                        {"i *t A", 0, {-1, -1, 1800, 1600, 2550, 2550, 4000, 4300}},
                        {"E *t", 0, {-1, -1, 1600, 1500, 2550, 2550, 4000, 4300}},
                        {"Y *t #", 0, {-1, -1, 1600, 1700, 2550, 2650, 4000, 4300}},
                        {"u *t #", 0, {-1, -1, 1500, 1500, 2550, 2550, 4000, 4300}}});
  // The sample rate and the formant count.
  const struct {
    int16_t sr, formants, female;
    Locus expected;
  } voices[] = {{22050, 3, 0, {-1, -1, 1500, 1500, 3400, 2550, 3250, 3700}},
                {8000, 3, 0, {-1, -1, 1500, 1500, 3800, 2550, 3250, 3700}},
                {8000, 5, 0, {-1, -1, 1500, 1500, 2550, 2550, 3800, 3700}},
                {8000, 5, 1, {-1, -1, 1500, 1500, 2550, 2550, 3800, 4000}}};
  for (const auto& c : voices) {
    set_voice("sr", c.sr);
    set_short("num_formants", c.formants);
    set_short("female_voice", c.female);
    const Locus got = locus("eng_alv_Fv", "a *t a");
    EXPECT_EQ(std::vector<int16_t>(got.begin(), got.end()), std::vector<int16_t>(c.expected.begin(), c.expected.end()))
        << c.sr << " Hz, " << c.formants << " formants";
  }
  // Frication amplitudes by the formant count; voiced bursts raised where set.
  set_voice("sr", 22050);
  const struct {
    const char* line;
    int16_t formants, a3, a4, a5;
  } fric[] = {{"a *s a", 3, 50, 0, 0},
              {"a *s a", 4, 0, 50, 0},
              {"a *s a", 5, 0, 0, 50},
              {"a *z a", 5, 0, 50, 50},
              {"a *n a", 5, 0, 0, 0}};
  for (const auto& c : fric) {
    for (const char* g : {"A3F_target", "A4F_target", "A5F_target"}) set_short(g, 0);
    set_short("num_formants", c.formants);
    locus("eng_alv_Fv", c.line);
    EXPECT_EQ((std::array<int16_t, 3>{get_short("A3F_target"), get_short("A4F_target"), get_short("A5F_target")}),
              (std::array<int16_t, 3>{c.a3, c.a4, c.a5}))
        << c.line << " with " << c.formants << " formants";
  }
  // A stop's burst at its highest formant, as a fricative's noise; a
  // voiced one's raised where set (by 5, 5, 7), the others left as they
  // were.
  const struct {
    const char* line;
    int16_t formants, a3, a4, a5;
  } burst[] = {{"a *t a", 3, 50, -3, 0},  {"a *t a", 4, 0, 50, 0},  {"a *t a", 5, 0, -3, 50},
               {"a *t a", 7, 0, -3, 50},  {"a *d a", 3, 55, -3, 0}, {"a *d a", 4, 0, 55, 0},
               {"a *d a", 5, 0, -3, 57},  {"a *n a", 5, 0, -3, 0},  {"a *s a", 5, 0, -3, 0}};
  for (const auto& c : burst) {
    chart(c.line);
    set_short("num_formants", c.formants);
    set_short("A3F_burst", 0);
    set_short("A4F_burst", -3);
    set_short("A5F_burst", 0);
    EXPECT_EQ(run("eng_alv_Fv"), 0);
    EXPECT_EQ((std::array<int16_t, 3>{get_short("A3F_burst"), get_short("A4F_burst"), get_short("A5F_burst")}),
              (std::array<int16_t, 3>{c.a3, c.a4, c.a5}))
        << c.line << " with " << c.formants << " formants";
  }
}

TEST_F(PlaceLoci, GlideAndLiquidConsonants) {
  auto amplitudes = [&](const char* rule, const char* line) {
    locus(rule, line);
    return std::array<int16_t, 4>{get_short("AV_target"), get_short("AH_target"), get_short("TL_target"),
                                  get_short("nas_AV_done")};
  };
  using Amps = std::array<int16_t, 4>;
  set_short("B2_word_default", 90);
  // w: voiced, breathed through after an aspirated stop when stressed, or
  // devoiced; its bandwidths from the voice's second one in every case.
  EXPECT_EQ(amplitudes("eng_ph_w", "p *w'1 a"), (Amps{50, 0, 0, 0}));
  EXPECT_EQ(get_short("B2_target"), 72);
  EXPECT_EQ(get_short("B3_target"), 495);
  EXPECT_EQ(field_of_nucleus("sonority"), value("phone", "sonority", "son"));
  EXPECT_EQ(amplitudes("eng_ph_w", "p^a *w'1 a"), (Amps{0, 55, 0, 0}));
  EXPECT_EQ(field_of_nucleus("sonority"), value("phone", "sonority", "~son"));
  EXPECT_EQ(amplitudes("eng_ph_w", "p^a *w'0 a"), (Amps{50, 0, 0, 0}));
  EXPECT_EQ(amplitudes("eng_ph_w", "p^a . *w'1 a"), (Amps{50, 0, 0, 0}));
  EXPECT_EQ(amplitudes("eng_ph_w", "p *w^v a"), (Amps{0, 60, 0, 0}));
  EXPECT_EQ(get_short("B3_target"), 495);
  // y, whatever its locus wrote.
  EXPECT_EQ(amplitudes("eng_ph_y", "# ! *y e"), (Amps{53, 0, 0, 0}));
  EXPECT_EQ(get_short("B2_target"), 250);
  EXPECT_EQ(get_short("B3_target"), 500);
  // l: its own F1 start, F2 and F3 from the locus.
  EXPECT_EQ(amplitudes("eng_ph_l", "t *l a"), (Amps{50, 0, 0, 0}));
  EXPECT_EQ(get_short("F1_start"), 300);
  EXPECT_EQ(get_short("F2_start"), 900);
  // r: F1 by its neighbours, voicing by their sonority, B3 120.
  const struct {
    const char* line;
    int16_t f1_start, f1_end;
    Amps amps;
  } r_cases[] = {{"t *r a", 300, 400, {50, 0, 0, 0}},   {"a *r a", 400, 400, {0, 0, 0, 1}},
                 {"a ! *r t", 300, 400, {52, 0, 0, 0}}, {"a *r t", 400, 400, {55, 0, 0, 0}},
                 {"l *r a", 400, 400, {0, 0, 0, 1}},    {"a | *r i", 400, 300, {0, 0, 0, 1}}};
  for (const auto& c : r_cases) {
    EXPECT_EQ(amplitudes("eng_ph_r", c.line), c.amps) << c.line;
    EXPECT_EQ(get_short("F1_start"), c.f1_start) << c.line;
    EXPECT_EQ(get_short("F1_end"), c.f1_end) << c.line;
    EXPECT_EQ(get_short("B3_target"), 120) << c.line;
  }
}

TEST_F(PlaceLoci, TheTablesRowsTheCasesRestOn) {
  int base_targets = 0;
  for (const char* column : {"F1_start", "F1_end", "F2_start", "F2_end", "F3_start", "F3_end", "F4_start", "F5_start"})
    base_targets += target_cell("locus_bilabial", "base", column).op == rvm::CellOp::value;
  EXPECT_EQ(base_targets, 8);
  EXPECT_EQ(target_cell("locus_bilabial", "after_a_before_coronal", "F2_start").op, rvm::CellOp::add);
  EXPECT_EQ(target_cell("locus_bilabial", "after_a_before_coronal", "F2_start").value, 350);
  EXPECT_EQ(target_numbers("locus_bilabial", "unstressed"), (std::vector<int16_t>{101, 50}));
  EXPECT_EQ(target_cell("locus_labial", "after_labial", "F2_start").value, kNoTarget);
  EXPECT_EQ(target_cell("locus_labial", "after_labial", "F2_start").op, rvm::CellOp::value);
  EXPECT_EQ(target_cell("locus_interdental", "before_r", "F3_end").value, 2500);
}

}  // namespace
