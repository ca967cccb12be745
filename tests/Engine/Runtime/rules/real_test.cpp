// Reals of rule code: value x 10000 with the rules' own rounding, checked
// against worked values of the intonation window.
#include <gtest/gtest.h>

#include "Engine/Runtime/rules/rvm_fixed.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace {

using rvm::Real;

TEST(Real, ProductsQuotientsAndConversionsRoundAsTheRulesDo) {
  struct Case {
    const char* what;
    int32_t got;
    int32_t want;
  };
  const Case cases[] = {
      {"1.5 x 1.5", (Real::raw(15000) * Real::raw(15000)).word(), 22500},
      {"0.0007 x 1.5 rounds the half up", (Real::raw(7) * Real::raw(15000)).word(), 11},
      {"-0.0007 x 1.5 rounds the half away from zero", (Real::raw(-7) * Real::raw(15000)).word(), -11},
      {"0.0001 x 0.4 rounds down", (Real::raw(1) * Real::raw(4000)).word(), 0},
      {"2 / 3", (Real(2) / Real(3)).word(), 6667},
      {"-2 / 3", (Real(-2) / Real(3)).word(), -6667},
      {"1 / 3", (Real(1) / 3).word(), 3333},
      {"0.0011 / 3 truncates below the half", (Real::raw(11) / 3).word(), 4},
      {"0.0015 / 2 rounds the half away from zero", (Real::raw(15) / 2).word(), 8},
      {"a quotient by 0 is undefined", (Real(5) / Real(0)).word(), rvm::kUndefinedReal},
      {"2.9999 to an integer in an expression", Real::raw(29999).to_int(), 3},
      {"2.9998 to an integer in an expression", Real::raw(29998).to_int(), 2},
      {"-2.9999 to an integer in an expression", Real::raw(-29999).to_int(), -3},
      {"2.9999 stored in a short truncates", Real::raw(29999).stored_short(), 2},
      {"-2.9999 stored in a short truncates", Real::raw(-29999).stored_short(), -2},
      {"the undefined real stored in a short", Real::raw(1).stored_short(), rvm::kUndefinedShort},
      {"the undefined short as a real", Real::from_short(rvm::kUndefinedShort).word(), rvm::kUndefinedReal},
      {"the undefined real stored in an int", Real::raw(1).stored_int(), rvm::kUndefinedInt},
      {"an integer as a real", Real(130).word(), 1300000},
      {"sums are exact", (Real::raw(12345) + Real::raw(-45)).word(), 12300},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// The pitch window of a voice and its declination: Midline 120 Hz,
// Rangeval 50, 10 syllables, no declination fields set.
TEST(Real, ThePitchWindowWorkedExampleComesOut) {
  const Real midline(120);
  const Real wind = Real(50) * midline / 100;
  const Real base = midline - Real(9) * wind / 10;
  const int32_t floor = (midline * 5 / 10).to_int();
  EXPECT_EQ(wind, Real(60));
  EXPECT_EQ(base, Real(66));
  EXPECT_EQ(floor, 60);
  // The base falls by 3 Hz a syllable: 66 Hz to 36 Hz over 10 syllables.
  const int32_t f = base.stored_int();
  const Real ratio = Real(f) / Real(f - 30);
  const Real rate = Real::raw(rvm::fixed_log(ratio.word())) / 10;
  const Real at5 = Real(f) / Real::raw(rvm::fixed_exp((Real(5) * rate).word()));
  EXPECT_GE(at5.word(), 487000) << "about 48.7 Hz at syllable 5";
  EXPECT_LT(at5.word(), 488000);

  // Midline 100 Hz, Rangeval 50: window 50, base 55, level 90 % at Midline.
  const Real w2 = Real(50) * Real(100) / 100;
  const Real b2 = Real(100) - Real(9) * w2 / 10;
  EXPECT_EQ(w2, Real(50));
  EXPECT_EQ(b2, Real(55));
  EXPECT_EQ(b2 + w2 * Real::raw(9000), Real(100));
}

}  // namespace
