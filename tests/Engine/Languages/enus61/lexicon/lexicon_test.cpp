/*
 * These tests turn lexicon text, lines of key, stress pattern and phones under a counted header,
 * into searchable dictionaries and check what lookups return. The same entries go through two
 * routes: load parses text, while image packs a loaded dictionary into bytes that attach then
 * reads in place, so those bytes must outlive the attached object. Small inline texts cover
 * parsing, refusals and damaged images. The later tests run over the checked-in dictionaries, the
 * packed copies embedded in the program, and load_lexicons, which builds a set from a list of
 * files ended by a null name.
 */
#include "Engine/Languages/enus61/lexicon/lexicon.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Languages/enus61/lexicon/lexicons.h"
#include "tests/Engine/Languages/enus61/lexicon/phone_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using enus61_test::kPhoneCount;
using enus61_test::kPhones;

// Phone values are indexes into kPhones. The names are joined by single spaces with none at the
// end, so the result can be compared directly with the phone part of a lexicon line.
std::string phones_of(const enus61::LexiconEntry& e) {
  std::string s;
  for (int i = 0; i < e.phone_count; ++i) s += (i ? " " : "") + std::string(kPhones[e.phones[i]]);
  return s;
}

// A file that cannot be opened gives an empty string, not an error here. The callers notice it
// later: load refuses a text without a header, and the holdout test requires a minimum word count.
// Binary mode keeps the bytes, carriage returns included, as they are on disk.
std::string read_file(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The fixed name "t.lex" is what error messages start with, so the expected strings below can
// include it together with the line number.
bool load(enus61::Lexicon& lex, const std::string& text, std::string* error) {
  return lex.load(text.data(), text.size(), kPhones, kPhoneCount, error, "t.lex");
}

TEST(Lexicon, LoadsAndFindsEntries) {
  enus61::Lexicon lex;
  std::string error;
  ASSERT_TRUE(load(lex,
                   "# comment\n"
                   "lexicon roots2 15 inp phone 5\n"
                   "a 0 x\n"
                   "aardvark 12 a r d v a r k\n"
                   "c@t 1 k c@ t\n"
                   "c@ts 1s k c@ t s\n"
                   "education 2010 E J x k e S x n\n",
                   &error))
      << error;
  EXPECT_EQ(lex.name(), "roots2");
  EXPECT_EQ(lex.number(), 15);
  EXPECT_EQ(lex.size(), 5u);
  enus61::LexiconEntry e{};
  ASSERT_TRUE(lex.find("education", &e));
  EXPECT_EQ(e.key, "education");
  EXPECT_EQ(e.stress_pattern, 2010);
  EXPECT_EQ(phones_of(e), "E J x k e S x n");
  ASSERT_TRUE(lex.find("c@t", &e));  // two-character phone names
  EXPECT_EQ(phones_of(e), "k c@ t");
  EXPECT_FALSE(e.s_ending);
  ASSERT_TRUE(lex.find("a", &e));
  EXPECT_EQ(e.stress_pattern, 0);
  // The misses are picked around the stored keys: the empty key, "aa" and "b" falling between
  // neighbours, "aardvarks" extending a key, "educatio" being a prefix of one, and "zzz" sorting
  // after the last. A search that compared only the shared length would wrongly accept some of
  // them.
  for (const char* missing : {"", "aa", "aardvarks", "b", "educatio", "zzz"}) {
    EXPECT_FALSE(lex.find(missing, &e)) << missing;
  }
  // The mark after the stress pattern: the entry ends in the -s ending, in
  // the text and in the image packed from it.
  const std::string image = lex.image(kPhones, kPhoneCount);
  enus61::Lexicon packed;
  ASSERT_TRUE(packed.attach(image.data(), image.size(), kPhones, kPhoneCount, &error, "t.lex")) << error;
  // Both dictionaries must agree. "c@t" is looked up after "c@ts" into the same entry, so a
  // successful find has to clear s_ending as well as set it.
  for (const enus61::Lexicon* l : {&lex, &packed}) {
    ASSERT_TRUE(l->find("c@ts", &e));
    EXPECT_EQ(e.stress_pattern, 1);
    EXPECT_EQ(phones_of(e), "k c@ t s");
    EXPECT_TRUE(e.s_ending);
    ASSERT_TRUE(l->find("c@t", &e));
    EXPECT_FALSE(e.s_ending);
  }
}

TEST(Lexicon, RefusesBadTextsWithTheirLine) {
  const std::string head = "lexicon eng_words 23 inp phone ";
  const struct {
    std::string text;
    const char* error;
  } cases[] = {
      {"", "t.lex: no \"lexicon\" header"},
      {"a 1 x\n", "t.lex:1: expected \"lexicon <name> <number> inp phone <entries>\""},
      {"lexicon eng_words 23 inp phone\n", "t.lex:1: expected"},
      {"lexicon eng_words 23 inp morph 0\n", "t.lex:1: keys are spelled on inp and pronounced on phone"},
      {head + "2\nab 1 x b\n", "t.lex: the header counts 2 entries, the file has 1"},
      {head + "2\nb 1 b x\na 1 x\n", "t.lex:3: key out of order: \"a\" after \"b\""},
      {head + "2\na 1 x\na 1 e\n", "t.lex:3: duplicate key \"a\""},
      {head + "1\n# note\n\nab 13 x b\n", "t.lex:4: bad stress pattern \"13\" of \"ab\""},
      {head + "1\nab 2202020202 x b\n", "t.lex:2: bad stress pattern"},
      {head + "1\nab 1x x b\n", "t.lex:2: bad stress pattern"},
      {head + "1\nab 1ss x b\n", "t.lex:2: bad stress pattern"},
      {head + "1\nab s x b\n", "t.lex:2: bad stress pattern"},
      {head + "1\nab 1\n", "t.lex:2: no phones for \"ab\""},
      {head + "1\nab 1 x Q\n", "t.lex:2: unknown phone \"Q\" in \"ab\""},
      {head + "1\nab 1 x GA\n", "t.lex:2: unknown phone \"GA\""},
      {head + "1\n   \n", "t.lex:2: a line of blanks"},
      {head + "1\n" + std::string(256, 'a') + " 1 x\n", "is longer than 255 bytes"},
  };
  for (const auto& c : cases) {
    enus61::Lexicon lex;
    std::string error;
    EXPECT_FALSE(load(lex, c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    // A refused text must leave nothing behind, even when earlier lines were good: in the
    // duplicate case "a 1 x" was read before the error, yet "a" must not be found. Passing a null
    // entry asks only whether the key exists.
    EXPECT_EQ(lex.size(), 0u);
    EXPECT_FALSE(lex.find("a", nullptr));
  }
}

TEST(Lexicon, LongerPhoneNamesAndCarriageReturns) {
  enus61::Lexicon lex;
  std::string error;
  // The carriage return before each newline must not become part of the entry count or of the last
  // phone. The "#" here is a phone, since it stands inside an entry and does not start the line.
  ASSERT_TRUE(load(lex, "lexicon x 1 inp phone 1\r\nab 1 GAP x #\r\n", &error)) << error;
  enus61::LexiconEntry e{};
  ASSERT_TRUE(lex.find("ab", &e));
  EXPECT_EQ(phones_of(e), "GAP x #");
}

const char kSmall[] =
    "lexicon roots2 15 inp phone 4\n"
    "a 0 x\n"
    "aardvark 12 a r d v a r k\n"
    "c@t 1 k c@ t\n"
    "education 2010 E J x k e S x n\n";

// Rebuilds the key, pattern and phones as a lexicon line would show them. The -s mark is not
// included, so comparisons made through this function do not cover it; LoadsAndFindsEntries checks
// that flag directly.
std::string entry_text(const enus61::LexiconEntry& e) {
  return std::string(e.key) + " " + std::to_string(e.stress_pattern) + " " + phones_of(e);
}

// A packed image is used in place and says what its text says.
TEST(Lexicon, AnImageReadsAsItsText) {
  enus61::Lexicon text;
  std::string error;
  ASSERT_TRUE(load(text, kSmall, &error)) << error;
  const std::string image = text.image(kPhones, kPhoneCount);
  EXPECT_TRUE(enus61::Lexicon::is_image(image.data(), image.size()));
  EXPECT_TRUE(enus61::Lexicon::image_intact(image.data(), image.size()));
  // The size leaves out the terminating zero that sizeof counts for a string literal.
  EXPECT_FALSE(enus61::Lexicon::is_image(kSmall, sizeof kSmall - 1));
  enus61::Lexicon packed;
  ASSERT_TRUE(packed.attach(image.data(), image.size(), kPhones, kPhoneCount, &error, "t.lex")) << error;
  EXPECT_EQ(packed.name(), "roots2");
  EXPECT_EQ(packed.number(), 15);
  // Equal sizes are asserted first because the loop below uses one index for both dictionaries.
  ASSERT_EQ(packed.size(), text.size());
  for (std::size_t i = 0; i < text.size(); ++i) EXPECT_EQ(entry_text(packed.at(i)), entry_text(text.at(i)));
  enus61::LexiconEntry e{};
  ASSERT_TRUE(packed.find("c@t", &e));
  EXPECT_EQ(entry_text(e), "c@t 1 k c@ t");
  for (const char* missing : {"", "aa", "aardvarks", "b", "zzz"}) EXPECT_FALSE(packed.find(missing, &e)) << missing;
  EXPECT_LT(packed.bytes(), text.bytes()) << "an attached image copies nothing";
}

// An image the program cannot trust is refused, with what is wrong, and
// leaves the dictionary empty: damaged bytes that would send a lookup
// outside the image or break its search, or an image packed for phones
// the program no longer has.
TEST(Lexicon, RefusesADamagedOrStaleImage) {
  enus61::Lexicon text;
  std::string error;
  ASSERT_TRUE(load(text, kSmall, &error)) << error;
  const std::string image = text.image(kPhones, kPhoneCount);
  // The first row follows the 48-byte header and the name "roots2" padded to 8.
  const std::size_t row0 = 48 + 8, row_size = 16;
  // Takes the image by value, so each case damages its own copy. memcpy writes the value in the
  // machine's byte order and works at an offset of any alignment.
  auto put32 = [](std::string s, std::size_t at, uint32_t v) {
    std::memcpy(s.data() + at, &v, sizeof v);
    return s;
  };
  auto put8 = [](std::string s, std::size_t at, uint8_t v) {
    s[at] = static_cast<char>(v);
    return s;
  };
  std::string swapped = image;  // rows 0 and 1 exchanged: keys out of order
  // Exchanges bytes 56 to 71 with bytes 72 to 87. Row 0 then holds "aardvark" and row 1 holds "a",
  // so row 1 is the first one smaller than its predecessor and is the row named in the error.
  std::swap_ranges(swapped.begin() + row0, swapped.begin() + row0 + row_size, swapped.begin() + row0 + row_size);
  std::string high_phone = image;
  // The last byte of the image is a phone value. Valid values run from 0 to kPhoneCount - 1, so
  // kPhoneCount is the smallest one that must be refused.
  high_phone.back() = static_cast<char>(kPhoneCount);
  // A copy of the phone table with one name changed and the count unchanged, so the mismatch can
  // be noticed only from the names themselves. The vector must live as long as the cases, which
  // keep a pointer into it.
  std::vector<const char*> other(kPhones, kPhones + kPhoneCount);
  other[1] = "B";
  // Within a row, the 32-bit values at +0 and +4 are offsets and the bytes at +8 and +9 are
  // lengths. For the wrapping case, row 2 has a three-byte key and three phones: 0xFFFFFFFF + 3 is
  // 2 in 32-bit arithmetic, which would look like a position inside the image. The bounds check
  // must therefore not depend on a 32-bit sum.
  const struct {
    std::string bytes;
    const char* const* phones;
    const char* error;
  } cases[] = {
      {"PVLEX", kPhones, "t.lex: not a packed lexicon"},
      {"XX" + image.substr(2), kPhones, "t.lex: not a packed lexicon"},
      {image.substr(0, image.size() - 1), kPhones, "damaged: its sizes do not add up to its"},
      {put32(image, 12, 5), kPhones, "damaged: its sizes do not add up"},
      {put32(image, 20, 300), kPhones, "damaged: its sizes do not add up"},
      {put32(image, row0 + row_size, 1000), kPhones, "damaged: row 1 points outside it"},
      {put32(image, row0 + 4, 0xFFFFFFF0u), kPhones, "damaged: row 0 points outside it"},
      // Offsets whose sum with the length wraps past 32 bits, and empty
      // keys or phones, in any of the rows checked together.
      {put32(image, row0 + 2 * row_size, 0xFFFFFFFFu), kPhones, "damaged: row 2 points outside it"},
      {put8(image, row0 + 3 * row_size + 8, 0), kPhones, "damaged: row 3 points outside it"},
      {put8(image, row0 + 2 * row_size + 9, 0), kPhones, "damaged: row 2 points outside it"},
      {swapped, kPhones, "damaged: row 1 is out of key order"},
      {high_phone, kPhones, "damaged: a phone value beyond the program's phones"},
      {image, other.data(), "made for other phones than the program's; build the program again"},
  };
  using Order = enus61::Lexicon::KeyOrder;
  for (const auto& c : cases) {
    // An image the packer checked skips only the order walk: every other
    // fault is still refused.
    for (const Order order : {Order::check, Order::checked_when_packed}) {
      // The swapped image is the one case whose only fault is the order, so attach accepts it in
      // this mode. It is tried separately after the loop.
      if (order == Order::checked_when_packed && std::string_view(c.error).find("key order") != std::string_view::npos)
        continue;
      enus61::Lexicon lex;
      // Without this, a message left by the previous pass could satisfy the check even if attach
      // wrote none.
      error.clear();
      EXPECT_FALSE(lex.attach(c.bytes.data(), c.bytes.size(), c.phones, kPhoneCount, &error, "t.lex", order))
          << c.error;
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
      EXPECT_EQ(lex.size(), 0u);
      EXPECT_FALSE(lex.find("a", nullptr));
    }
  }
  EXPECT_FALSE(enus61::Lexicon::image_intact(high_phone.data(), high_phone.size()));
  // Keys out of order in an image taken as checked make lookups miss and
  // read nothing outside it.
  enus61::Lexicon unordered;
  ASSERT_TRUE(unordered.attach(swapped.data(), swapped.size(), kPhones, kPhoneCount, &error, "t.lex",
                               Order::checked_when_packed))
      << error;
  // The results are ignored because a search over unordered rows may hit or miss a stored key;
  // what matters is that it ends and stays inside the image. "zzz" is not stored at all, so it
  // must miss whatever the order.
  for (std::size_t i = 0; i < text.size(); ++i) unordered.find(text.at(i).key, nullptr);
  EXPECT_FALSE(unordered.find("zzz", nullptr));
}

// The checked-in dictionaries load, hold what the generator wrote, and
// none of them holds a held-out word.
TEST(Lexicon, CheckedInDictionaries) {
  // The order matters: the find lambda below searches the dictionaries in this sequence and
  // reports the first that has the key, which is what the expected dictionary names rely on.
  const char* names[] = {"eng_words", "GAroots", "roots1a", "roots1b", "roots2", "roots3",
                         "roots4",    "roots5",  "pnames",  "places"};
  std::vector<enus61::Lexicon> dicts(std::size(names));
  std::size_t entries = 0;
  for (std::size_t i = 0; i < dicts.size(); ++i) {
    std::string path = std::string(PV_LEXICON_DIR) + "/" + names[i] + ".lex";
    // This text is gone at the end of each pass, while the dictionaries are searched later. The
    // test thus relies on load keeping what it needs, unlike attach, which reads the caller's
    // bytes.
    std::string text = read_file(path);
    std::string error;
    ASSERT_TRUE(dicts[i].load(text.data(), text.size(), kPhones, kPhoneCount, &error, path.c_str())) << error;
    EXPECT_EQ(dicts[i].name(), names[i]);
    entries += dicts[i].size();
  }
  EXPECT_GT(entries, 100000u);

  // Returns the name of the first dictionary holding the key and fills the entry from it, or
  // returns null when none has it.
  auto find = [&](const char* key, enus61::LexiconEntry* e) -> const char* {
    for (std::size_t i = 0; i < dicts.size(); ++i)
      if (dicts[i].find(key, e)) return names[i];
    return nullptr;
  };
  const struct {
    const char* key;
    const char* dict;
    int32_t pattern;
    const char* phones;
  } words[] = {
      {"nation", "roots3", 10, "n e S x n"},        {"walked", "eng_words", 1, "w c k t"},
      {"mexico", "places", 102, "m E k s x k o"},   {"university", "roots5", 20100, "y u n x v R s x t i"},
      {"the", "roots5", 0, "D x"},                  {"olivia", "pnames", 100, "o l I v i x"},
  };
  for (const auto& w : words) {
    enus61::LexiconEntry e{};
    const char* dict = find(w.key, &e);
    ASSERT_NE(dict, nullptr) << w.key;
    EXPECT_STREQ(dict, w.dict) << w.key;
    EXPECT_EQ(e.stress_pattern, w.pattern) << w.key;
    EXPECT_EQ(phones_of(e), w.phones) << w.key;
  }
  EXPECT_EQ(find("record", nullptr), nullptr);  // set aside as a homograph

  // The words the letter measurements hold out are the dictionaries' like
  // any other: the measurements mask them, users get them. A regular
  // plural is left out for its singular, whose phones begin it.
  EXPECT_EQ(find("girls", nullptr), nullptr);
  std::istringstream holdout(read_file(PV_HOLDOUT_FILE));
  std::string line;
  int held = 0, plurals = 0;
  while (std::getline(holdout, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    // The fields are separated by tabs: the key, its phones, and possibly more that is ignored. If
    // no second tab follows, find returns npos and the computed length is huge, which substr cuts
    // to the end of the line.
    const std::string key = line.substr(0, tab), phones = line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
    enus61::LexiconEntry e{};
    ++held;
    if (find(key.c_str(), &e) != nullptr) {
      EXPECT_EQ(phones_of(e), phones) << key;
      continue;
    }
    // Or an -ing form left out for its root, which the -ing stripper finds,
    // or the plural of one (beatings).
    bool singular = false;
    // The key must be strictly longer than the ending, which leaves at least one letter of stem
    // and keeps the subtraction from going below zero.
    auto ends_in = [&](const char* end) {
      const std::size_t n = std::strlen(end);
      return key.size() > n && key.compare(key.size() - n, n, end) == 0;
    };
    // Tries the stems left by cutting one to four letters. Cuts of 1 and 2 need a final "s", a cut
    // of 3 needs "ing" and a cut of 4 needs "ings". For "beatings" that gives "beating", then
    // "beatin", skips the cut of 3, and then gives "beat". Once a stem has matched, the remaining
    // cuts are skipped.
    for (std::size_t cut : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{4}}) {
      const bool ending = cut == 4 ? ends_in("ings") : cut == 3 ? ends_in("ing") : key.back() == 's';
      if (singular || key.size() <= cut || !ending) continue;
      if (find(key.substr(0, key.size() - cut).c_str(), &e) != nullptr)
        singular = phones.rfind(phones_of(e) + " ", 0) == 0;
    }
    EXPECT_TRUE(singular) << key;
    // Counts each word that was not found directly, the -ing forms as well as the plurals.
    ++plurals;
  }
  // These minimums keep the test from passing without checking anything, as it would if the
  // holdout file were missing or empty.
  EXPECT_GE(held, 2000);
  EXPECT_GT(plurals, 0);
}

// The program embeds its lexicon texts packed: each image is whole and
// reads entry by entry as its checked-in text.
TEST(LexiconSet, TheProgramEmbedsItsTextsPacked) {
  int files = 0;
  // The list ends at the entry with a null name. The packed bytes are attached where they lie in
  // the program, and the size is passed explicitly, so nothing depends on a terminating zero.
  for (const rvm::EmbeddedFile* f = enus61_lexicon_files; f->name != nullptr; ++f, ++files) {
    ASSERT_TRUE(enus61::Lexicon::is_image(f->text, f->size)) << f->name;
    EXPECT_TRUE(enus61::Lexicon::image_intact(f->text, f->size)) << f->name;
    enus61::Lexicon packed, text;
    std::string error;
    ASSERT_TRUE(packed.attach(f->text, f->size, kPhones, kPhoneCount, &error, f->name)) << error;
    const std::string source = read_file(std::string(PV_LEXICON_DIR) + "/" + f->name);
    ASSERT_TRUE(text.load(source.data(), source.size(), kPhones, kPhoneCount, &error, f->name)) << error;
    ASSERT_EQ(packed.size(), text.size()) << f->name;
    for (std::size_t i = 0; i < text.size(); ++i)
      ASSERT_EQ(entry_text(packed.at(i)), entry_text(text.at(i))) << f->name << " entry " << i;
  }
  EXPECT_EQ(files, 10);
}

// The program's set: every ".lex" file of the embedded list, each under
// its number; the key stream's letters for reading spans.
TEST(LexiconSet, LoadsEveryLexiconFileOnce) {
  const char roots[] = "lexicon roots2 15 inp phone 1\nab 1 A b\n";
  const char names[] = "lexicon pnames 11 inp phone 1\nann 1 A n\n";
  // This text has no lexicon header and would fail if it were parsed. The load succeeding with two
  // dictionaries shows that files are chosen by their ".lex" ending.
  const char data[] = "not a lexicon\n";
  const rvm::EmbeddedFile files[] = {{"a.data", data, sizeof data - 1},
                                     {"pnames.lex", names, sizeof names - 1},
                                     {"roots2.lex", roots, sizeof roots - 1},
                                     {nullptr, nullptr, 0}};
  enus61::LexiconSet set;
  std::string error;
  ASSERT_TRUE(enus61::load_lexicons(files, enus61::kManifestStreams, enus61::kStreamCount, &set, &error)) << error;
  ASSERT_EQ(set.dictionaries.size(), 2u);
  ASSERT_NE(set.by_number(15), nullptr);
  EXPECT_EQ(set.by_number(15)->name(), "roots2");
  EXPECT_EQ(set.by_number(13), nullptr);
  EXPECT_EQ(set.letters[1], 'a');  // inp's value 1 is the letter a
  EXPECT_EQ(set.letters[0], 0) << "GAP spells nothing";
  std::vector<rvm::NumberDecl> numbers;
  enus61::lexicon_numbers(set, &numbers);
  ASSERT_EQ(numbers.size(), 2u);
  // "roots2" is expected second, which holds both by its place in the file list and by its number,
  // 15 after 11.
  EXPECT_STREQ(numbers[1].name, "roots2");
  EXPECT_EQ(numbers[1].number, 15);
  EXPECT_STREQ(numbers[1].file, "roots2.lex");
}

TEST(LexiconSet, RefusesABadFileOrARepeatedNumber) {
  const char roots[] = "lexicon roots2 15 inp phone 1\nab 1 A b\n";
  // The header promises zero entries and none follow, so the text is valid on its own and the
  // repeated number 15 is its only fault.
  const char again[] = "lexicon roots3 15 inp phone 0\n";
  const char bad[] = "lexicon roots4 17 inp phone 1\nab 1 A Q\n";
  const char headless[] = "ab 1 A b\n";
  const struct {
    rvm::EmbeddedFile second;
    const char* error;
  } cases[] = {
      {{"roots3.lex", again, sizeof again - 1}, "roots3.lex: dictionary 15 is loaded already"},
      {{"roots4.lex", bad, sizeof bad - 1}, "roots4.lex:2: unknown phone \"Q\""},
      {{"roots5.lex", headless, sizeof headless - 1}, "roots5.lex: no lexicon header"},
  };
  // A good "roots2.lex" comes first in every case, so the refusal must come from the second file,
  // and the message must begin with that file's name. The headless text gets a different message
  // here than Lexicon::load gives for a missing header line.
  for (const auto& c : cases) {
    const rvm::EmbeddedFile files[] = {{"roots2.lex", roots, sizeof roots - 1}, c.second, {nullptr, nullptr, 0}};
    enus61::LexiconSet set;
    std::string error;
    EXPECT_FALSE(enus61::load_lexicons(files, enus61::kManifestStreams, enus61::kStreamCount, &set, &error));
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

}  // namespace
