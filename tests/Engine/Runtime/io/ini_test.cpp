// The joint configuration text and its reader.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Engine/Runtime/io/rvm_ini.h"
#include "Engine/Runtime/memory/pvv_support.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace {

// Checks the configuration text joined from the registered programs' own texts, the ini_ functions
// that search it, and helpers for language numbers. The fixture registers the programs before it
// opens the reader; section walks then move the reader's cursor, and values come back as strings
// the caller deletes. A plain copy of the joint text serves as the yardstick for the faster
// reader. The function here gives one language's text up to its first 0xFF byte.
std::string text_of(const rvm_lang& lang) {
  const auto* t = reinterpret_cast<const char*>(lang.ini_text);
  const std::string whole(t, static_cast<std::size_t>(lang.ini_size));
  return whole.substr(0, whole.find('\xFF'));
}

class Ini : public ::testing::Test {
 protected:
  void SetUp() override {
    tst::register_programs();
    ini_ctor(&reader_);
    ASSERT_NE(reader_.text, nullptr);
  }
  // Copies the value before deleting it, and turns a null answer into "<null>" so that the case
  // table can expect a missing key like any other value.
  std::string get(const char* section, const char* key) {
    char* v = ini_getString(&reader_, section, key);
    if (v == nullptr) return "<null>";
    std::string s(v);
    cpp_delete(v);
    return s;
  }
  ini_reader reader_{};
};

TEST_F(Ini, TheJointTextIsTheFirstTextWholeThenEachNumberedPart) {
  const std::string joint(reinterpret_cast<const char*>(rvm_lang_ini()), static_cast<std::size_t>(rvm_lang_ini_size()));
  const std::string a = text_of(tst::lang_a);
  const std::string b = text_of(tst::lang_b);
  // The first text stays whole, the second loses everything before its "[1.1]", and a single 0xFF
  // closes the joint text.
  const std::string expected = a + "\n\n" + b.substr(b.find("[1.1]")) + "\xFF";
  EXPECT_EQ(joint, expected);
  EXPECT_EQ(reader_.size, static_cast<int32_t>(expected.size()));
  EXPECT_EQ(reader_.cursor, 0);
  std::size_t independent = 0;
  for (std::size_t p = joint.find("[LanguageIndependent]"); p != std::string::npos;
       p = joint.find("[LanguageIndependent]", p + 1))
    ++independent;
  EXPECT_EQ(independent, 1u);
  EXPECT_EQ(rvm_lang_ini(), rvm_lang_ini()) << "built once";
}

TEST_F(Ini, ValuesAreReadBySectionAndKey) {
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  };
  const Case cases[] = {
      {"1.0", "Voice1", "0 50 65 30 0 0 50 92"},
      {"1.0", "Voice8", "0 30 61 44 18 20 50 90"},
      {"1.0", "Phoneme1", "68 0 0 0 0 0 0 50 100 128 25 130 130 180 125"},
      {"1.0", "Path", "spktsta.syn"},
      {"1.0", "Voice10", "<null>"},  // not the line of Voice1, and not 1.1's line
      {"1.1", "Voice1", "1 40 70 30 0 0 50 90"},  // not the line of Voice10 before it
      {"1.1", "Voice10", "9 9 9 9 9 9 9 9"},
      {"1.1", "Path", "spktstb.syn"},
      {"1.1", "Empty", "<null>"},
      {"1.1", "Bare", "after"},  // a key without "=" takes the next value on
      {"LanguageIndependent", "LogLevel", "4"},  // the first language's section only
      {"LanguageIndependent", "Voice1", "<null>"},
      {"2.0", "Voice1", "<null>"},
      {"1.0", "Voice", "<null>"},
  };
  for (const Case& c : cases) EXPECT_EQ(get(c.section, c.key), c.value) << c.section << " " << c.key;
}

TEST_F(Ini, SectionsAreWalkedInOrder) {
  // The answers point into the text at the bracket and are not cut off after the heading, hence
  // the comparisons by length.
  const char* s = ini_getFirstSection(&reader_);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(std::strncmp(s, "[LanguageIndependent]", 21), 0);
  s = ini_getNextSection(&reader_);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(std::strncmp(s, "[1.0]", 5), 0);
  s = ini_getNextSection(&reader_);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(std::strncmp(s, "[1.1]", 5), 0);
  EXPECT_EQ(ini_getNextSection(&reader_), nullptr);

  ini_reader empty{};
  EXPECT_EQ(ini_getFirstSection(&empty), nullptr);
  EXPECT_EQ(ini_getString(&empty, "1.0", "Voice1"), nullptr);
}

// The joint text's reader jumps from line to line; a reader of a copy of
// the same bytes reads them one by one. Both find the same places.
TEST_F(Ini, TheJointTextIsSearchedAsAByteByByteReaderSearchesIt) {
  const std::string bytes(reinterpret_cast<const char*>(reader_.text), static_cast<std::size_t>(reader_.size));
  ini_reader copy{reinterpret_cast<const unsigned char*>(bytes.data()), reader_.size, 0};
  const int32_t size = reader_.size;
  // The limits include windows too short for the key and, with size / 3, some that end before they
  // start; a miss must answer the same number from both readers.
  for (const char* key : {"Voice1", "Voice10", "Path", "Bare", "Empty", "[", "[1.1]", "LogLevel", "Phoneme1", "Nope"})
    for (int32_t from : {0, 1, 7, 40, size / 2, size - 2})
      for (int32_t limit : {size, size / 3, from + 5, from + 1})
        EXPECT_EQ(ini_stringSearch(&reader_, key, from, limit), ini_stringSearch(&copy, key, from, limit))
            << key << " from " << from << " to " << limit;
  // Goes on while either reader finds a section, so one that stops early fails the assertion
  // instead of ending the loop. The texts lie at different addresses, so offsets are compared.
  for (const char* a = ini_getFirstSection(&reader_), *b = ini_getFirstSection(&copy); a != nullptr || b != nullptr;
       a = ini_getNextSection(&reader_), b = ini_getNextSection(&copy)) {
    ASSERT_TRUE(a != nullptr && b != nullptr);
    EXPECT_EQ(a - reinterpret_cast<const char*>(reader_.text), b - bytes.data());
    EXPECT_EQ(reader_.cursor, copy.cursor);
  }
  // Values too: the joint text's reader keeps where each section it found
  // lies and its keys, so a second read of a section comes from what it
  // kept. Keys that end a longer key ("oice1", "Filter0") are searched for.
  auto value = [](ini_reader* r, const char* section, const char* key) {
    char* v = ini_getString(r, section, key);
    const std::string s = v == nullptr ? "<null>" : v;
    cpp_delete(v);
    return s;
  };
  // The first pass lets the reader fill what it keeps, the second reads from it. Only agreement is
  // tested, so keys such as "Voice1=1" need no fixed answer.
  for (int pass = 0; pass < 2; ++pass)
    for (const char* section : {"1.0", "1.1", "LanguageIndependent", "2.0", "1.", ""})
      for (const char* key : {"Voice1", "Voice10", "Path", "Bare", "Empty", "LogLevel", "Nope", "Phoneme0", "Phoneme1",
                              "oice1", "Filter0", "Voice", "Voice1=1", "[1.1]", "Next=after"})
        EXPECT_EQ(value(&reader_, section, key), value(&copy, section, key)) << section << " " << key;
}

TEST(IniSearch, AMatchResumesInsideTheLineAndABracketMatchesAnywhere) {
  // Voice1 lies at 2, Voice12 at 11 and the bracket at 21. The size is 26, the literal's own
  // closing zero left out.
  static const unsigned char text[] = "VoVoice1=x\0Voice12=y\0[a]\0\xFF";
  const ini_reader r{text, static_cast<int32_t>(sizeof text - 1), 0};
  EXPECT_EQ(ini_stringSearch(&r, "Voice1", 0, r.size), 2);
  // A miss answers the limit or more, not -1. Voice12 takes up 11 to 17, so a limit of 15 cuts it
  // off.
  EXPECT_GE(ini_stringSearch(&r, "Voice12", 0, 15), 15) << "a match may not run past the limit";
  EXPECT_EQ(ini_stringSearch(&r, "Voice12", 0, r.size), 11);
  EXPECT_EQ(ini_stringSearch(&r, "[", 0, r.size), 21);
  // Voice stands at 2 and 11, but with a digit behind it both times, so neither counts.
  EXPECT_GE(ini_stringSearch(&r, "Voice", 0, r.size), r.size);
}

TEST(IniHelpers, LanguageStringsAreSplitAndPacked) {
  struct Split {
    const char* text;
    uint8_t third_in;
    int32_t count;
    uint8_t major, minor, third;
  };
  // The count is of characters read: 5 for "1.2.3", 0 for "x.1". The third number is built on the
  // value passed in, so 1 and "3" give 13, while major and minor are set anew.
  const Split splits[] = {
      {"6.1", 0, 3, 6, 1, 0}, {"6", 0, 1, 6, 0, 0}, {".5", 0, 2, 0, 5, 0},
      {"1.2.3", 0, 5, 1, 2, 3}, {"1.2.3", 1, 5, 1, 2, 13}, {"x.1", 0, 0, 0, 0, 0},
  };
  for (const Split& s : splits) {
    uint8_t major = 99, minor = 99, third = s.third_in;
    EXPECT_EQ(lg_splitLanguageString(s.text, &major, &minor, &third), s.count) << s.text;
    EXPECT_EQ(major, s.major) << s.text;
    EXPECT_EQ(minor, s.minor) << s.text;
    EXPECT_EQ(third, s.third) << s.text;
  }
  struct Pack {
    const char* text;
    uint32_t id;
  };
  // Major goes into the upper 16 bits and minor into the lower: 18 is 0x12, so "18" packs to
  // 0x120000. Text without a leading number, as "x", overwrites the preset value with 0.
  const Pack packs[] = {{"1.1", 0x10001}, {"18", 0x120000}, {"6.1", 0x60001}, {"x", 0}, {".2", 2}};
  for (const Pack& p : packs) {
    lidnt_record r{0xDEAD, {}};
    std::strcpy(r.text, p.text);
    lidnt_setPackedInt(&r);
    EXPECT_EQ(r.packed, p.id) << p.text;
  }
  // The AND must be above zero as a signed number: 3 and 1 share bit 0, 2 and 1 share none, and
  // the last pair shares just the sign bit.
  EXPECT_EQ(isUnicodeCodeSet(0x3, 0x1), 1);
  EXPECT_EQ(isUnicodeCodeSet(0x2, 0x1), 0);
  EXPECT_EQ(isUnicodeCodeSet(0x80000001u, 0x80000000u), 0) << "a negative AND is not a code set";
}

}  // namespace
