// The program's streams: a fresh token of each takes its stream's
// defaults, a name brings its implied features, and the character list
// gives every class of character the features the rules test.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "tests/Engine/Languages/eses61/charts.h"

namespace {

using eses61::kStreamTable;

// Finds a field's position by a linear search on its name. A miss is recorded as a test failure
// and returns 0, so the caller carries on with the stream's first field instead of indexing out of
// range.
int field_index(int s, std::string_view field) {
  const rvm_stream_decl& d = kStreamTable[s];
  for (uint32_t i = 0; i < d.field_count; ++i)
    if (field == d.fields[i].name) return static_cast<int>(i);
  ADD_FAILURE() << d.name << " has no field " << field;
  return 0;
}

// A token's field as a number; an enumerated one as its value's name.
struct Token {
  // Picks the declaration in kStreamTable that gives the offsets and types for reading data, so it
  // must be the stream the bytes were filled for.
  int s;
  unsigned char data[64] = {};
  // The field's type code decides the width: -5 reads four bytes, -4 two signed bytes, anything
  // else one unsigned byte.
  int32_t number(std::string_view f) const {
    const int i = field_index(s, f);
    const unsigned char* p = data + kStreamTable[s].field_offsets[i];
    int32_t v = 0;
    if (kStreamTable[s].fields[i].type == -5)
      std::memcpy(&v, p, 4);
    else if (kStreamTable[s].fields[i].type == -4) {
      // Going through int16_t keeps the sign: the two bytes of -9999 widen to -9999, not 55537.
      int16_t w = 0;
      std::memcpy(&w, p, 2);
      v = w;
    } else
      v = *p;
    return v;
  }
  // Uses the number as an index into value_names without a bounds check, so call it only for
  // enumerated fields.
  std::string value(std::string_view f) const {
    return kStreamTable[s].fields[field_index(s, f)].value_names[number(f)];
  }
};

// The reverse of Token::value: turns a value's name into its index. An unknown name records a
// failure and yields 0.
int value_index(int s, std::string_view field, std::string_view name) {
  const rvm_field_decl& f = kStreamTable[s].fields[field_index(s, field)];
  for (int i = 0; i < f.value_count; ++i)
    if (name == f.value_names[i]) return i;
  ADD_FAILURE() << field << " has no value " << name;
  return 0;
}

// A fresh token, named when name is given.
Token fresh(int s, const char* name = nullptr) {
  // The braces set s alone; data takes its initializer and starts as zeros, so bytes vinitflds
  // leaves alone read as 0.
  Token t{s};
  rvm::LangScope scope(&rvm_lang_eses61);
  uint16_t zero = 0;
  // The name's index has to fit one byte; the largest in the 210-value character list is 209.
  uint8_t v = name == nullptr ? 0 : static_cast<uint8_t>(value_index(s, "name", name));
  // The name's index is passed only when the stream's first field has type -1; for other streams a
  // 16-bit zero goes in and the name argument has no effect.
  vinitflds(s, t.data, kStreamTable[s].fields[0].type == -1 ? static_cast<const void*>(&v) : &zero);
  return t;
}

class Streams : public ::testing::Test {
 protected:
  void SetUp() override { eses61_test::bind(); }
};

TEST_F(Streams, FreshTokensTakeTheirStreamsDefaults) {
  const Token inp = fresh(eses61::kInp);
  EXPECT_EQ(inp.value("accent"), "~yes");
  EXPECT_EQ(inp.value("afterslash"), "~yes");
  const Token word = fresh(eses61::kWord);
  EXPECT_EQ(word.value("d_step"), "down");
  EXPECT_EQ(word.value("acc_valu"), "h");
  EXPECT_EQ(word.value("reproc"), "no");
  const Token phone = fresh(eses61::kPhone);
  EXPECT_EQ(phone.value("voicing"), "~voic");
  EXPECT_EQ(phone.value("manner_of_artic"), "undefined");
  const Token klatt = fresh(eses61::kKlatt);
  const struct {
    const char* field;
    // 11891500 does not fit in 16 bits, so Midline passes only if its declared type selects the
    // four-byte read.
    int32_t value;
  } voice[] = {{"gain_fac", 100},      {"stretch_fac", 100},   {"sr", 11025},         {"hed_size", 50},
               {"PSgain", 20200},      {"Rangeval", 30},       {"Midline", 11891500}, {"BDeclnLevel", -9999},
               {"BDeclnScale", -9999}, {"ADeclnLevel", -9999}, {"ADeclnScale", -9999}};
  for (const auto& c : voice) EXPECT_EQ(klatt.number(c.field), c.value) << c.field;
}

TEST_F(Streams, APhonesNameBringsItsImpliedFeatures) {
  // C and L must agree in all seven features below, so the values then checked on C hold for L
  // too. Lower-case l is a different phone, whose place is undefined.
  const Token c = fresh(eses61::kPhone, "C"), l = fresh(eses61::kPhone, "L");
  for (const char* f : {"class", "voicing", "sonority", "manner_of_artic", "place_of_artic", "height", "backness"})
    EXPECT_EQ(c.value(f), l.value(f)) << f;
  EXPECT_EQ(c.value("manner_of_artic"), "affr");
  EXPECT_EQ(c.value("place_of_artic"), "pal");
  EXPECT_EQ(c.value("voicing"), "~voic");
  EXPECT_EQ(fresh(eses61::kPhone, "l").value("place_of_artic"), "undefined");
  const Token ng = fresh(eses61::kPhone, "ng");
  EXPECT_EQ(ng.value("manner_of_artic"), "nas");
  EXPECT_EQ(ng.value("place_of_artic"), "vel");
  const Token o = fresh(eses61::kPhone, "o");
  EXPECT_EQ(o.value("height"), "mid");
  EXPECT_EQ(o.value("backness"), "back");
  EXPECT_EQ(o.value("place_of_artic"), "undefined");
}

TEST_F(Streams, TheCharacterListGivesEachClassItsFeatures) {
  const rvm_field_decl& name = kStreamTable[eses61::kInp].fields[0];
  // The count includes GAP at index 0, which the loop skips by starting at 1.
  ASSERT_EQ(name.value_count, 210);
  // Every name is one character (GAP aside), and none is there twice.
  for (int i = 1; i < name.value_count; ++i) {
    ASSERT_EQ(std::strlen(name.value_names[i]), 1u) << i;
    // value_index returns the first match, so a repeated name would leave its later entry out of
    // reach. Comparing with earlier entries alone covers each pair once.
    for (int j = 1; j < i; ++j) EXPECT_STRNE(name.value_names[i], name.value_names[j]) << i;
  }
  // Octal escapes are single Windows-1252 bytes. Among these rows only the acute vowels \341 and
  // \332 have accent yes; \374 and \340, with a diaeresis and a grave, are plain vowels.
  const struct {
    const char* ch;
    const char* letcase;
    const char* type;
    const char* letter;
    const char* accent;
  } cases[] = {
      {"a", "lower", "letter", "vow", "~yes"},
      {"U", "upper", "letter", "vow", "~yes"},
      {"\361", "lower", "letter", "con", "~yes"},
      {"\321", "upper", "letter", "con", "~yes"},
      {"y", "lower", "letter", "glid", "~yes"},
      {"Y", "upper", "letter", "glid", "~yes"},
      {"\341", "lower", "letter", "vow", "yes"},
      {"\332", "upper", "letter", "vow", "yes"},
      {"\374", "lower", "letter", "vow", "~yes"},
      {"\340", "lower", "letter", "vow", "~yes"},
      {"\346", "lower", "letter", "vow", "~yes"},
      {"\337", "lower", "letter", "con", "~yes"},
      {"'", "undefined", "letter", "undefined", "~yes"},
      {"7", "undefined", "digit", "undefined", "~yes"},
      {"\275", "undefined", "fraction", "undefined", "~yes"},
      {"?", "undefined", "punct", "undefined", "~yes"},
      {" ", "undefined", "eow_dlmtr", "undefined", "~yes"},
      {"]", "undefined", "eow_dlmtr", "undefined", "~yes"},
      {"[", "undefined", "undefined", "undefined", "~yes"},
      {"\240", "undefined", "eow_dlmtr", "undefined", "~yes"},
      {"\227", "undefined", "eow_dlmtr", "undefined", "~yes"},
      {"\200", "undefined", "undefined", "undefined", "~yes"},
      {"\211", "undefined", "undefined", "undefined", "~yes"},
      {"\206", "undefined", "undefined", "undefined", "~yes"},
      {"\272", "undefined", "undefined", "undefined", "~yes"},
  };
  for (const auto& c : cases) {
    const Token t = fresh(eses61::kInp, c.ch);
    // Casting through unsigned char prints the byte's code: \361 shows as 241, where a signed char
    // would widen to 4294967281.
    SCOPED_TRACE(static_cast<unsigned>(static_cast<unsigned char>(c.ch[0])));
    EXPECT_EQ(t.value("letcase"), c.letcase);
    EXPECT_EQ(t.value("character_type"), c.type);
    EXPECT_EQ(t.value("letter_type"), c.letter);
    EXPECT_EQ(t.value("accent"), c.accent);
  }
}

}  // namespace
