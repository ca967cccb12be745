// The French pause annotation on a prepared chart: the pause cut into
// pieces, scaled by the speaking rate in 64 bits, capped, and none for 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Runtime/program/rvm_form.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace {

using French = program_test::Of<0x30000>;

class Annotations : public program_test::ProgramOf<French> {
 protected:
  // The annotation's text from the chart's start: its start and its
  // letter in cells 0 and 1, its end in cell 2.
  void lay(const char* text) {
    insert_text(ptr("chart_start"), ptr("input_end"), text);
    ptr_cell(0, mark_after("inp", 0));
    ptr_cell(1, mark_after("inp", 0));
    ptr_cell(2, mark_after("inp", static_cast<int>(std::string(text).size())));
  }
  int32_t run_anno(const char* rule) {
    return run_quietly(rule, pvv::ref(cells_), pvv::ref(cells_ + 8), pvv::ref(cells_ + 16));
  }
};

// Pieces of at most 32767 ms, a remainder below 3 raised to 3; the rate's
// stretch scales the pause first, on 64-bit products, so a pause above
// 214748 ms at a rate other than the normal one comes out scaled and not
// wrapped; over 327670 the pause is capped.
TEST_F(Annotations, APauseIsScaledAndCutIntoPieces) {
  const struct {
    const char* text;
    int rate;  // percent
    std::vector<int32_t> pieces;
  } cases[] = {
      {"p0", 100, {}},
      {"p32767", 100, {32767}},
      {"p32768", 100, {32767, 3}},
      {"p100000", 100, {32767, 32767, 32767, 1699}},
      {"p500", 80, {400}},
      {"p300000", 80, {32767, 32767, 32767, 32767, 32767, 32767, 32767, 10631}},
      {"p400000", 100, std::vector<int32_t>(10, 32767)},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    rvm::set_int(in_, handle("rate_dur_factor"), rvm::Real(c.rate).word());
    lay(c.text);
    ASSERT_EQ(run_anno("pause_anno"), pvv::kRuleSucceeded) << c.text;
    EXPECT_EQ(names("Ms"), c.pieces) << c.text << " at " << c.rate;
    EXPECT_EQ(names("phone").size(), c.pieces.size()) << "a pause phone per piece";
  }
}

// Another letter is another annotation.
TEST_F(Annotations, APauseIsKnownByItsLetter) {
  lay("x300");
  EXPECT_EQ(run_anno("pause_anno"), pvv::kRuleFailed);
  EXPECT_TRUE(names("Ms").empty());
}

}  // namespace
