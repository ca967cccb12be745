// The annotation reader shared by the text front ends and the command
// interface.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Text/inline_tag.h"

namespace {

TEST(InlineTag, Grammar) {
  struct Case {
    const char* text;
    int allow_vp;
    uint32_t type;
    uint64_t length;
    uint32_t value;
  } cases[] = {
      // Limits: a digit that takes the number past its limit is no annotation.
      {"`vs250", 0, 5, 6, 250}, {"`vs251", 0, 0, 0, 0}, {"`p100", 0, 8, 5, 100}, {"`p60000", 0, 8, 7, 60000},
      {"`p60001", 0, 0, 0, 0}, {"`p", 0, 0, 0, 0}, {"`px", 0, 0, 0, 0}, {"`p1x", 0, 8, 3, 1},
      {"`p007", 0, 8, 5, 7}, {"`vb100", 0, 4, 6, 100}, {"`vb101", 0, 0, 0, 0},
      {"`vv100", 0, 6, 6, 100}, {"`vf0", 0, 7, 4, 0}, {"`vg1", 0, 9, 4, 1}, {"`vg2", 0, 0, 0, 0},
      {"`vh100", 0, 10, 6, 100}, {"`vr5", 0, 11, 4, 5}, {"`vy99", 0, 12, 5, 99},
      // Switches.
      {"`pp1", 0, 16, 4, 1}, {"`pp2", 0, 0, 0, 0}, {"`pp0", 0, 16, 4, 0}, {"`da1", 0, 15, 4, 1},
      {"`ts2", 0, 2, 4, 2}, {"`ts3", 0, 0, 0, 0},
      // Emphasis: one digit, or 00.
      {"`00", 0, 3, 3, 0}, {"`0", 0, 3, 2, 0}, {"`7", 0, 3, 2, 7}, {"`01", 0, 0, 0, 0},
      {"`10", 0, 0, 0, 0}, {"`12", 0, 0, 0, 0}, {"`000", 0, 0, 0, 0}, {"`5x", 0, 3, 2, 5},
      // Hz pitch and words per minute: 0 is no annotation.
      {"`vbhz150", 0, 4, 8, 1150}, {"`vbhz24000", 0, 4, 10, 25000}, {"`vbhz24001", 0, 0, 0, 0},
      {"`vbhz0", 0, 0, 0, 0}, {"`vbhz200", 0, 4, 8, 1200},
      {"`vwpm0", 0, 0, 0, 0}, {"`vwpm6001", 0, 0, 0, 0}, {"`vwpm6000", 0, 17, 9, 6000},
      // Presets: one digit 1..9.
      {"`v5", 0, 13, 3, 5}, {"`v9x", 0, 13, 3, 9}, {"`v0", 0, 0, 0, 0}, {"`v12", 0, 0, 0, 0},
      // Language switch.
      {"`l1.1", 0, 14, 5, 0x10001}, {"`l18.0", 0, 14, 6, 0x120000}, {"`l1.0.0", 0, 14, 7, 0x10000},
      {"`l1.", 0, 14, 3, 0x10000}, {"`l1.0.x", 0, 14, 5, 0x10000}, {"`l1.0.5x", 0, 14, 7, 65536},
      {"`l32767", 0, 14, 7, 32767u << 16}, {"`l32768", 0, 0, 0, 0}, {"`l1.65536", 0, 0, 0, 0},
      {"`l1.0.65536", 0, 0, 0, 0}, {"`l", 0, 0, 0, 0},
      // Phonetic blocks.
      {"`[abc]", 0, 1, 6, 0}, {"`[]", 0, 1, 3, 0}, {"`[ab`c]", 0, 0, 0, 0}, {"`[a[b]", 0, 0, 0, 0},
      {"`[.1e", 0, 0, 0, 0}, {"`[a`b]", 0, 0, 0, 0},
      // The pipeline's pause form, only where allowed; capitals are nothing.
      {"`vp100", 0, 0, 0, 0}, {"`vp100", 1, 8, 6, 100}, {"`VS5", 0, 0, 0, 0}, {"`Vb5", 0, 0, 0, 0},
      {"`", 0, 0, 0, 0}, {"x`p5", 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    kavro_inline_tag r{};
    kavro_inline_tag_read(&r, c.text, std::char_traits<char>::length(c.text), c.allow_vp);
    EXPECT_EQ(r.type, c.type) << c.text;
    EXPECT_EQ(r.length, c.length) << c.text;
    EXPECT_EQ(r.value, c.value) << c.text;
  }
}

// The tools' reading, as the voice applies a control: the voice values and
// the pause past their limits are capped, the one-digit switches take one
// digit (text mode up to 3); the rest reads by the grammar.
TEST(InlineTag, AsTheVoiceAppliesIt) {
  struct Case {
    const char* text;
    uint32_t type;
    uint64_t length;
    uint32_t value;
  } cases[] = {
      {"`vs250", 5, 6, 250}, {"`vs300", 5, 6, 250}, {"`vs99999999999999999999x", 5, 23, 250},
      {"`vs0300", 5, 7, 250}, {"`vb101", 4, 6, 100}, {"`vv101", 6, 6, 100}, {"`vf150", 7, 6, 100},
      {"`vh101", 10, 6, 100}, {"`vr999", 11, 6, 100}, {"`vy101", 12, 6, 100}, {"`vy99", 12, 5, 99},
      {"`p70000", 8, 7, 70000}, {"`p327670", 8, 8, 327670}, {"`p999999", 8, 8, 327670}, {"`p", 0, 0, 0},
      {"`ts3", 2, 4, 3}, {"`ts3x", 2, 4, 3}, {"`ts4", 0, 0, 0}, {"`ts02", 0, 0, 0}, {"`ts12", 0, 0, 0},
      {"`ts", 0, 0, 0}, {"`da1", 15, 4, 1}, {"`da01", 0, 0, 0}, {"`da2", 0, 0, 0}, {"`pp0", 16, 4, 0},
      {"`pp00", 0, 0, 0},
      // As by the grammar: the voice refuses these, or reads them so.
      {"`vg2", 0, 0, 0}, {"`vg01", 9, 5, 1}, {"`v0", 0, 0, 0}, {"`v12", 0, 0, 0}, {"`vwpm0", 0, 0, 0},
      {"`vwpm6001", 0, 0, 0}, {"`vbhz24001", 0, 0, 0}, {"`vbhz200", 4, 8, 1200}, {"`vp100", 0, 0, 0},
      {"`12", 0, 0, 0}, {"`00", 3, 3, 0}, {"`l1.0.5x", 14, 7, 65536}, {"`[ab]", 1, 5, 0},
  };
  for (const auto& c : cases) {
    kavro_inline_tag r{};
    EXPECT_EQ(pv::text::inline_control_read(&r, c.text, std::char_traits<char>::length(c.text)), &r);
    EXPECT_EQ(r.type, c.type) << c.text;
    EXPECT_EQ(r.length, c.length) << c.text;
    EXPECT_EQ(r.value, c.value) << c.text;
  }
}

TEST(InlineTag, ReadsOnlyTheBytesItIsGiven) {
  kavro_inline_tag r{};
  EXPECT_EQ(kavro_inline_tag_read(&r, "`p123", 4, 0), &r);
  EXPECT_EQ(r.length, 4u);
  EXPECT_EQ(r.value, 12u);
  kavro_inline_tag_read(&r, "`[ab]", 4, 0);
  EXPECT_EQ(r.type, 0u) << "the closing bracket lies beyond the end";
  kavro_inline_tag_read(&r, std::string("`[a\0b]", 6).data(), 6, 0);
  EXPECT_EQ(r.type, 0u) << "a NUL ends the block";
  kavro_inline_tag_read(&r, "`p5", 1, 0);
  EXPECT_EQ(r.type, 0u) << "at least two bytes";
  EXPECT_EQ(kavro_inline_tag_read(nullptr, "`p5", 3, 0), nullptr);
}

TEST(InlineTag, EscapeParity) {
  const std::string t = "a\\\\\\`";
  EXPECT_FALSE(pv::text::inline_escaped("`", 0));
  EXPECT_TRUE(pv::text::inline_escaped("\\`", 1));
  EXPECT_FALSE(pv::text::inline_escaped("\\\\`", 2));
  EXPECT_TRUE(pv::text::inline_escaped(t.c_str(), 4));
}

}  // namespace
