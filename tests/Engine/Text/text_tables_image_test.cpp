/*
 * Checks the binary image of the text tables: tables built from a few rows must come back from it
 * and write out again to the same bytes, the embedded image must do likewise, and images damaged
 * in one place must be refused with a fitting message. The damage cases patch bytes at computed
 * offsets, so the header size and section layout assumed here have to follow any change to the
 * format.
 */
#include "Engine/Text/text_tables_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

using namespace pv::text;

namespace {

// A few rows of the main tables, enough that each kind of section (plain,
// pooled strings, local-name blocks) has something in it.
TableData small_tables() {
  DataFiles f;
  f.names = "0041\tcapital a\tgroßes A\n00E9\tsmall e acute\tkleines e mit Akut\n";
  // The empty fields hold places: the row has ten language columns, and seven empty ones put the
  // Greek text in the last, index 9.
  f.local_names = "00E9\té-de\té-es\t\t\t\t\t\t\t\tέ-el\n";
  f.cldr = "1F600\tgrinsendes Gesicht\tgrinning face\n";
  f.compat = "FB01\tfi\n";
  f.greek = "0391\n";
  f.readings = "native\t0041\t`[.1a]\t`[.1e]\n";
  TableData t;
  build_tables(f, t);
  return t;
}

uint32_t u32(const std::string& image, std::size_t at) {
  uint32_t v;
  std::memcpy(&v, image.data() + at, sizeof v);
  return v;
}
void put_u32(std::string& image, std::size_t at, uint32_t v) { std::memcpy(image.data() + at, &v, sizeof v); }

constexpr std::size_t kHeader = 40;

TEST(TextTablesImage, ReadsBackAsBuilt) {
  const TableData t = small_tables();
  const std::string image = tables_image(view_of(t));
  EXPECT_TRUE(tables_image_intact(image));
  Tables back;
  std::string error;
  ASSERT_TRUE(read_tables_image(image, back, &error)) << error;
  EXPECT_TRUE(std::ranges::equal(back.strings, t.strings));
  ASSERT_EQ(back.names.size(), 2u);
  EXPECT_STREQ(back.str(back.names[1].german), "kleines e mit Akut");
  EXPECT_TRUE(std::ranges::equal(back.local_text, t.local_text));
  EXPECT_EQ(back.blocks_per_language, t.blocks_per_language);
  EXPECT_TRUE(std::ranges::equal(back.greek, t.greek));
  ASSERT_NE(find_cp(back.compat, 0xFB01), nullptr);
  EXPECT_STREQ(back.str(find_cp(back.compat, 0xFB01)->text), "fi");
  // Writing the tables out again also covers what is not compared above, such as the readings.
  EXPECT_EQ(tables_image(back), image);
}

// The one the library carries reads, carries its checksum, and is the
// image of what it reads as.
TEST(TextTablesImage, EmbeddedImageIsIntact) {
  const std::string_view image = embedded_tables_image();
  EXPECT_TRUE(tables_image_intact(image));
  Tables back;
  std::string error;
  ASSERT_TRUE(read_tables_image(image, back, &error)) << error;
  // An image of nearly empty tables would pass the round trip too, so the row count is checked as
  // well.
  EXPECT_GT(back.names.size(), 1000u);
  EXPECT_EQ(tables_image(back), image);
}

TEST(TextTablesImage, RefusesStaleOrDamagedImages) {
  const TableData data = small_tables();
  const std::string good = tables_image(view_of(data));
  const std::size_t strings_bytes = data.strings.size();
  // Eight bytes starting with the size precede a section's rows, and the pool is padded to a
  // multiple of eight. A pool of 61 bytes takes 64, which puts this at 40 + 8 + 64 = 112 and the
  // first row at 120.
  const std::size_t names_at = kHeader + 8 + (strings_bytes + 7) / 8 * 8;  // the names section's size
  struct Case {
    const char* what;
    std::string image;
    const char* message;
  } cases[] = {
      {"empty", "", "not a text tables image"},
      {"other bytes", std::string(good).replace(0, 8, "somefile"), "not a text tables image"},
      {"older format", [&] { auto s = good; put_u32(s, 8, u32(s, 8) + 1); return s; }(), "stale: made for format"},
      {"other row layout", [&] { auto s = good; put_u32(s, 12, u32(s, 12) ^ 1); return s; }(), "stale:"},
      {"cut short", good.substr(0, good.size() - 9), "section"},
      {"cut inside the header", good.substr(0, kHeader - 1), "not a text tables image"},
      {"trailing bytes", good + std::string(8, '\0'), "bytes behind the last section"},
      {"section size past the end", [&] { auto s = good; put_u32(s, kHeader, 1u << 30); return s; }(),
       "section 0 claims"},
      {"section size not whole rows", [&] { auto s = good; put_u32(s, names_at, u32(s, names_at) - 4); return s; }(),
       "section 1 claims"},
      {"name past the pool", [&] { auto s = good; put_u32(s, names_at + 8 + 4, 1u << 20); return s; }(),
       "section 1 points past the string pool"},
      {"pool without its end", [&] { auto s = good; s[kHeader + 8 + strings_bytes - 1] = 'x'; return s; }(),
       "the string pool is damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts out filled, so that the emptiness check below proves a refused read clears its
    // output.
    Tables out = view_of(data);
    std::string error;
    EXPECT_FALSE(read_tables_image(c.image, out, &error));
    EXPECT_EQ(error.rfind("text tables image: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_TRUE(out.names.empty() && out.strings.empty());
  }
  // Damage a reader need not catch is the checksum's to find.
  std::string flipped = good;
  // Changes one bit of the pool's third byte and leaves sizes and offsets as they were.
  flipped[kHeader + 8 + 2] ^= 0x20;
  EXPECT_FALSE(tables_image_intact(flipped));
}

}  // namespace
