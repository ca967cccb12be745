#include "Engine/Text/word_segmentation.h"

#include "Engine/Text/spr_notation.h"
#include "Engine/Text/text_pipeline.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int32_t kUs = 0x10000;

// A rule program in miniature: a few words and letters with their blocks.
int fake_reader(int32_t, const char* word, std::size_t length, char* out, std::size_t size, std::size_t* got) {
  static const std::map<std::string, std::string> blocks = {
      {"thank", "`[.1TAGk]"}, {"you", "`[.1yu]"},     {"word", "`[.1wRd]"},
      {"segmentation", "`[.2sEg.0mEn.1te.0SXn]"},     {"C", "`[.1si]"},
      {"D", "`[.1di]"},       {"U", "`[.1yu]"},       {"R", "`[.1ar]"},
      {"L", "`[.1El]"},       {"A", "`[.1e]"},        {"B", "`[.1bi]"},
      {"O", "`[.1o]"},        {"S", "`[.1Es]"},       {"X", "`[.1Eks]"},
      // The rules read these glued words whole: with the phones of their
      // parts (other stress), and with other phones.
      {"youthank", "`[.1yu.0TAGk]"},                  {"thankword", "`[.1TAG.0kwxd]"},
      // Checked compounds: afterimage still misread as when it was checked,
      // scuttlebutt read right by now, and candle read otherwise than then.
      {"afterimage", "`[.1Af.0tR.2Y.0mXJ]"},          {"after", "`[.1Af.0tR]"},
      {"image", "`[.1I.0mXJ]"},                       {"scuttlebutt", "`[.1skH.0Fxl.2bHt]"},
      {"scuttle", "`[.1skH.0Fxl]"},                   {"butt", "`[.1bHt]"},
      {"candlelight", "`[.1kAn.0dx.2lYt]"},           {"candle", "`[.1kAn.0dL]"},
      {"light", "`[.1lYt]"}};
  const auto it = blocks.find(std::string(word, length));
  if (it == blocks.end()) return 0;
  *got = it->second.size();
  if (*got + 1 > size) return -2;
  std::memcpy(out, it->second.c_str(), *got + 1);
  return 1;
}

struct Segmented {
  std::string text;
  std::vector<int64_t> offsets;
  int rc;
};

// A user dictionary: "OSes" in the main volume, "xbox" among the roots.
const char* fake_lookup(void*, int32_t volume, const char* key) {
  const std::string k = key;
  if (volume == 0 && k == "OSes") return "os";
  if (volume == 0 && k == "iPad.app") return "ipad app";
  if (volume == 1 && k == "xbox") return "xbox";
  return nullptr;
}

Segmented segment(const std::string& in, int english, int case_split, std::vector<int64_t> markers = {},
                  kavro_word_reader reader = &fake_reader, bool dictionary = false, int32_t dialect = kUs) {
  static int set = 0;
  const kavro_wordseg_options options{english, case_split, nullptr, 0, reader,
                                      dictionary ? &set : nullptr, &fake_lookup, 0};
  const kavro_wordseg_options previous = kavro_wordseg_options_scope(&options);
  auto* t = static_cast<char*>(std::malloc(in.size() + 1));
  auto* o = static_cast<int64_t*>(std::malloc((in.size() + 1) * sizeof(int64_t)));
  std::memcpy(t, in.c_str(), in.size() + 1);
  for (std::size_t i = 0; i <= in.size(); ++i) o[i] = static_cast<int64_t>(i);
  std::size_t n = in.size();
  Segmented r;
  r.rc = wordseg_input(&t, &o, &n, dialect, markers.data(), markers.size());
  r.text.assign(t, n);
  r.offsets.assign(o, o + n + 1);
  std::free(t);
  std::free(o);
  kavro_wordseg_options_scope(&previous);
  return r;
}

TEST(WordSegmentation, InputCases) {
  struct Case {
    const char* in;
    int english, case_split;
    const char* out;
  } const cases[] = {
      // A plural initialism whose plural is a syllable of its own is
      // spelled with it, switches or not; the rules read the others.
      {"two OSes here", 0, 0, "two `[.1o.1EsXz] here"},
      {"BOXes", 1, 1, "`[.1bi.1o.1EksXz]"},
      {"CDs URLs", 1, 1, "CDs URLs"},
      {"QXs", 0, 0, "QXs"},  // Q has no block in the fixture: kept
      // Glued words become one block of their parts' readings, stressed on
      // the first part: the later parts' primary stress turns secondary.
      {"thankyou", 1, 0, "`[.1TAGk.2yu]"},
      {"wordsegmentation", 1, 0, "`[.1wRd.2sEg.0mEn.2te.0SXn]"},
      // Read whole with the parts' phones the word stays; read with other
      // phones it is cut.
      {"youthank", 1, 0, "youthank"},
      {"thankword", 1, 0, "`[.1TAGk.2wRd]"},
      {"thankyou", 1, 1, "`[.1TAGk.2yu]"},
      // A checked compound takes its checked reading only while the rules
      // misread the whole word as then and read the parts as then.
      {"afterimage", 1, 0, "`[.1Af.0tR.2I.0mXJ]"},
      {"scuttlebutt", 1, 0, "scuttlebutt"},
      {"candlelight", 1, 0, "candlelight"},
      {"thankyou", 0, 0, "thankyou"},
      // Known words and words the rules cannot read stay.
      {"thank you", 1, 0, "thank you"},
      {"bookshelf", 1, 0, "bookshelf"},
      // Mixed case.
      {"iPhoneCase", 0, 1, "i Phone Case"},
      {"HTMLParser", 0, 1, "HTML Parser"},
      {"iPhoneCase", 0, 0, "iPhoneCase"},
      // A plural initialism behind a lower-case run is spelled there.
      {"myBOXes", 0, 1, "my `[.1bi.1o.1EksXz]"},
      // Under a text style nothing changes.
      {"`ts1 iPhoneCase", 0, 1, "`ts1 iPhoneCase"},
  };
  for (const Case& c : cases) {
    const Segmented r = segment(c.in, c.english, c.case_split);
    EXPECT_EQ(r.rc, 0) << c.in;
    EXPECT_EQ(r.text, c.out) << c.in << " english " << c.english << " case " << c.case_split;
  }
}

TEST(WordSegmentation, SourceOffsetsFollowTheWords) {
  const Segmented r = segment("xx iPhone", 0, 1);
  ASSERT_EQ(r.text, "xx i Phone");
  // The inserted blank takes the offset of the capital behind it.
  EXPECT_EQ((std::vector<int64_t>{0, 1, 2, 3, 4, 4, 5, 6, 7, 8, 9}), r.offsets);
  const Segmented p = segment("a OSes", 0, 0);
  EXPECT_EQ(p.offsets[2], 2);
  EXPECT_EQ(p.offsets[p.text.size() - 1], 2);
  EXPECT_EQ(p.offsets.back(), 6);
}

TEST(WordSegmentation, MarkerInsideAWordKeepsIt) {
  EXPECT_EQ(segment("thankyou", 1, 1, {3}).text, "thankyou");
  EXPECT_EQ(segment("iPhoneCase", 1, 1, {6}).text, "iPhoneCase");
  EXPECT_EQ(segment("ok OSes", 1, 1, {4}).text, "ok OSes");
  // A marker at the word's start is not inside it.
  EXPECT_EQ(segment("ok iPhone", 0, 1, {3}).text, "ok i Phone");
}

TEST(WordSegmentation, GuardedTextAndDictionaryTokensStay) {
  // A non-zero guard byte anywhere in the word keeps it whole.
  const std::string text = "thankyou iPhone";
  for (const auto& [from, to, expected] :
       {std::tuple{0, 0, "`[.1TAGk.2yu] i Phone"}, std::tuple{5, 6, "thankyou i Phone"},
        std::tuple{10, 11, "`[.1TAGk.2yu] iPhone"}, std::tuple{8, 9, "`[.1TAGk.2yu] i Phone"}}) {
    std::vector<unsigned char> guard(text.size(), 0);
    for (int k = from; k < to; ++k) guard[static_cast<std::size_t>(k)] = 1;
    const kavro_wordseg_options options{1, 1, guard.data(), guard.size(), &fake_reader, nullptr, nullptr, 0};
    const kavro_wordseg_options previous = kavro_wordseg_options_scope(&options);
    auto* t = static_cast<char*>(std::malloc(text.size() + 1));
    auto* o = static_cast<int64_t*>(std::malloc((text.size() + 1) * sizeof(int64_t)));
    std::memcpy(t, text.c_str(), text.size() + 1);
    for (std::size_t i = 0; i <= text.size(); ++i) o[i] = static_cast<int64_t>(i);
    std::size_t n = text.size();
    EXPECT_EQ(wordseg_input(&t, &o, &n, kUs, nullptr, 0), 0);
    EXPECT_EQ(std::string(t, n), expected) << from << ".." << to;
    std::free(t);
    std::free(o);
    kavro_wordseg_options_scope(&previous);
  }
  // A dictionary entry runs on over the punctuation inside its token, less
  // the punctuation that ends it, and is kept whole.
  EXPECT_EQ(segment("my iPad.app, ok", 0, 1, {}, &fake_reader, true).text, "my iPad.app, ok");
  EXPECT_EQ(segment("my iPad.app, ok", 0, 1, {}, &fake_reader, false).text, "my i Pad.app, ok");
}

TEST(WordSegmentation, WithoutAReaderNoBlockIsMade) {
  // Parts that are all words are left to the rules to read whole; parts
  // with spelled letters are handed on as words.
  EXPECT_EQ(segment("thankyou OSes", 1, 1, {}, nullptr).text, "thankyou OSes");
  EXPECT_EQ(segment("tmpfile afterimage", 1, 0, {}, nullptr).text, "T M P file afterimage");
  EXPECT_EQ(segment("iPhoneCase", 1, 1, {}, nullptr).text, "i Phone Case");
}

TEST(WordSegmentation, UserDictionaryWordsStay) {
  EXPECT_EQ(segment("two OSes", 1, 1, {}, &fake_reader, true).text, "two OSes");
  // Known as a root with a regular ending, and in any case.
  EXPECT_EQ(segment("XBoxes", 0, 1, {}, &fake_reader, true).text, "XBoxes");
  EXPECT_EQ(segment("XBoxes", 0, 1, {}, &fake_reader, false).text, "X Boxes");
  EXPECT_EQ(segment("XBoxxing", 0, 1, {}, &fake_reader, true).text, "XBoxxing") << "a root with its last letter doubled";
}

TEST(WordSegmentation, ThePipelineRunsTheStep) {
  const kavro_wordseg_options options{0, 1, nullptr, 0, &fake_reader, nullptr, nullptr, 0};
  const kavro_wordseg_options previous = kavro_wordseg_options_scope(&options);
  kavro_render_voice v{};
  v.pitch = 50;
  v.speed = 50;
  const std::string text = "my iPhoneCase and iPhone";
  const int64_t index = 8;  // inside the first word, which stays whole
  kavro_pipeline_run run;
  ASSERT_EQ(kavro_text_pipeline_prepare(kUs, text.data(), text.size(), 1, 100, 0, &v, &index, 1, nullptr, 0, &run), 0);
  kavro_wordseg_options_scope(&previous);
  const std::string got(run.text, run.length);
  EXPECT_NE(got.find("iPhoneCase and i Phone"), std::string::npos) << got;
  kavro_text_pipeline_release(&run);
}

TEST(WordSegmentation, EnglishCuts) {
  struct Case {
    const char* word;
    int rc;
    const char* parts;
  } const cases[] = {
      {"thankyou", 1, "thank you"},
      {"metrictons", 1, "metric tons"},
      // Checked compounds are cut where they were checked, although each is
      // a known word the search would leave whole.
      {"afterimage", 1, "after image"},
      {"ScuttleButt", 1, "scuttle butt"},
      {"candlelight", 1, "candle light"},
      // Derived words of a known stem stay whole: a short stem, a stem whose
      // past form is known although the word cuts into two pieces, a stem
      // with a doubled last letter, and y written i. Without a known past or
      // participle of the stem the two pieces win.
      {"fanless", 0, ""},
      {"tuneable", 0, ""},
      {"spammable", 0, ""},
      {"pitifulness", 0, ""},
      {"glitchless", 1, "glitch less"},
      // Spelled pieces and letters no piece takes, as upper-case letters.
      {"tmpfile", 1, "T M P file"},
      {"xqzfile", 1, "X Q Z file"},
      {"mxitool", 1, "M X igh tool"},  // a spelled i reads as its name
      {"jjafile", 1, "J J ay file"},
      // Common words the lexicon reads by its letter rules alone, and so
      // leaves out, are pieces through the frequency list.
      {"boyscout", 1, "boy scout"},
      {"passwordreset", 1, "password reset"},
      // Names and rare words on the whole-word list, which the search would
      // cut into a spelled letter and a sayable rest, stay whole.
      {"kwashiorkor", 0, ""},
      {"Hameln", 0, ""},
      {"thank", 0, ""},       // a known word
      {"thanked", 0, ""},     // a known word with a regular ending
      {"bcdfg", 0, ""},       // no vowel
      {"xiv", 0, ""},         // a roman numeral
      {"a", 0, ""},           // a single letter
      {"thank-you", 0, ""},   // not a letter inside
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", -1, ""},  // 33 letters
  };
  for (const Case& c : cases) {
    char out[256] = "";
    EXPECT_EQ(kavro_wordseg_english(c.word, std::strlen(c.word), 0, out, sizeof out), c.rc) << c.word;
    if (c.rc == 1) {
      EXPECT_STREQ(out, c.parts) << c.word;
    }
  }
  char small[4];
  EXPECT_EQ(kavro_wordseg_english("thankyou", 8, 0, small, sizeof small), -1);
  EXPECT_EQ(kavro_wordseg_english("afterimage", 10, 0, small, sizeof small), -1);
  // The checked compounds are the dialect's own.
  char out[64];
  EXPECT_EQ(kavro_wordseg_english("afterimage", 10, 1, out, sizeof out), 0);
  EXPECT_EQ(kavro_wordseg_english("kwashiorkor", 11, 1, out, sizeof out), 0);
}

TEST(WordSegmentation, CheckedCompoundReadings) {
  struct Case {
    const char* word;
    const char* rule_reading;
    const char* verified_reading;
  } const cases[] = {
      {"afterimage", "`[.1Af.0tR.2Y.0mXJ]", "`[.1Af.0tR.2I.0mXJ]"},
      {"scuttlebutt", "`[.1skHt.0lX.0bXt]", "`[.1skH.0Fxl.2bHt]"},
      {"CandleLight", "`[.1kAn.0dx.2lYt]", "`[.1kAn.0dxl.2lYt]"},
  };
  for (const Case& c : cases) {
    const char* rule = nullptr;
    const char* verified = nullptr;
    ASSERT_EQ(kavro_wordseg_reference(c.word, std::strlen(c.word), 0, &rule, &verified), 1) << c.word;
    EXPECT_STREQ(rule, c.rule_reading) << c.word;
    EXPECT_STREQ(verified, c.verified_reading) << c.word;
  }
  const char* rule = nullptr;
  const char* verified = nullptr;
  for (const char* other : {"thankyou", "afterimag", "afterimages", "after-image", ""})
    EXPECT_EQ(kavro_wordseg_reference(other, std::strlen(other), 0, &rule, &verified), 0) << other;
  EXPECT_EQ(kavro_wordseg_reference("afterimage", 10, 1, &rule, &verified), 0);
  EXPECT_EQ(kavro_wordseg_reference("goatskin", 8, 1, &rule, &verified), 1);  // the UK list's own
  // Under UK English the word is no checked compound and stays whole.
  EXPECT_EQ(segment("afterimage", 1, 0, {}, &fake_reader, false, 0x10001).text, "afterimage");
  // A checked compound whose parts the rules cannot read stays whole too.
  EXPECT_EQ(segment("afterimage", 1, 0, {}, nullptr).text, "afterimage");
}

// Every row of the lists as shipped: a checked compound is found, cut where
// it was checked, and both its readings are blocks the dialect's phonetic
// reader takes, the checked one differing from the one it mends; a whole
// word is never cut.
TEST(WordSegmentation, TheShippedListsHoldTogether) {
  for (const int uk : {0, 1}) {
    const std::string code = uk != 0 ? "engb" : "enus";
    std::ifstream verified(std::string(PV_TEXT_DATA) + "/wordseg_verified_" + code + ".tsv");
    ASSERT_TRUE(verified) << code;
    int rows = 0;
    for (std::string line; std::getline(verified, line);) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream fields(line);
      std::string word, rule, checked;
      std::size_t cut = 0;
      ASSERT_TRUE(fields >> word >> cut >> rule >> checked) << line;
      ++rows;
      const char* rule_reading = nullptr;
      const char* verified_reading = nullptr;
      ASSERT_EQ(kavro_wordseg_reference(word.c_str(), word.size(), uk, &rule_reading, &verified_reading), 1) << word;
      EXPECT_EQ(rule_reading, "`" + rule) << word;
      EXPECT_EQ(verified_reading, "`" + checked) << word;
      EXPECT_NE(rule, checked) << word;
      char out[64];
      ASSERT_EQ(kavro_wordseg_english(word.c_str(), word.size(), uk, out, sizeof out), 1) << word;
      EXPECT_EQ(out, word.substr(0, cut) + " " + word.substr(cut)) << word;
      for (const char* block : {rule_reading, verified_reading}) {
        kavro_english_phone* phones = nullptr;
        std::size_t count = 0, error = 0;
        EXPECT_EQ(pv::text::parse_english(block, std::strlen(block), &phones, &count, &error, uk), 0)
            << word << " " << block << " at " << error;
        std::free(phones);
      }
    }
    EXPECT_GT(rows, 0) << code;
    std::ifstream whole(std::string(PV_TEXT_DATA) + "/wordseg_" + code + "_words.txt");
    ASSERT_TRUE(whole) << code;
    for (std::string word; std::getline(whole, word);) {
      if (word.empty() || word[0] == '#') continue;
      char out[128];
      EXPECT_EQ(kavro_wordseg_english(word.c_str(), word.size(), uk, out, sizeof out), 0) << word << ": " << out;
    }
  }
}

TEST(WordSegmentation, UnicodeClassesAndFolding) {
  EXPECT_EQ(kavro_wordseg_category('a'), 9u);
  EXPECT_EQ(kavro_wordseg_category(0x0393), 10u);  // Greek capital gamma
  EXPECT_EQ(kavro_wordseg_category(0x0301), 12u);  // combining acute
  EXPECT_EQ(kavro_wordseg_category('-'), 0u);
  char out[12];
  EXPECT_EQ(std::string(out, kavro_wordseg_casefold(0xDF, out)), "ss");
  EXPECT_EQ(std::string(out, kavro_wordseg_casefold('Q', out)), "q");
  EXPECT_EQ(kavro_wordseg_casefold(0x110000, out), 0u);
  // A code point above U+FFFF is four bytes, folded or not.
  EXPECT_EQ(std::string(out, kavro_wordseg_casefold(0x1F600, out)), "\xF0\x9F\x98\x80");
  EXPECT_EQ(std::string(out, kavro_wordseg_casefold(0x10400, out)), "\xF0\x90\x90\xA8");
  // Mixed case in UTF-8 text is split between characters, never inside one.
  EXPECT_EQ(segment("αβΓδ", 0, 1, {}, &fake_reader, false, 0x120000).text, "αβ Γδ");
  // Single-byte text is read as Windows-1252.
  EXPECT_EQ(segment("\xE9\xC9t\xE9", 0, 1).text, "\xE9 \xC9t\xE9");
}

TEST(WordSegmentation, PluralAcronym) {
  const char* text = "CDsURLsBOXesaBsÉTs";
  EXPECT_TRUE(wordseg_plural_acronym(text, 0, 3, 0));
  EXPECT_TRUE(wordseg_plural_acronym(text, 3, 7, 0));
  EXPECT_TRUE(wordseg_plural_acronym(text, 7, 12, 0));
  EXPECT_FALSE(wordseg_plural_acronym(text, 12, 15, 0));  // a lower-case letter
  EXPECT_FALSE(wordseg_plural_acronym(text, 1, 3, 0));   // one capital
  // German spells the initialisms whose plural s is no syllable of its own,
  // English only those whose plural is one.
  constexpr int32_t kDe = 0x40000;
  EXPECT_EQ(segment("zwei ABs", 0, 0, {}, &fake_reader, false, kDe).text, "zwei `[.1e.1bis]");
  EXPECT_EQ(segment("zwei BOXes", 0, 0, {}, &fake_reader, false, kDe).text, "zwei BOXes");
  EXPECT_EQ(segment("two ABs", 0, 0).text, "two ABs");
}

TEST(WordSegmentation, LongAndGluedTextInBoundedTime) {
  const std::string letters(10000, 'a');
  std::string glued;
  while (glued.size() < 5000) glued += "thankyouwordsegmentation";
  glued.resize(5000);
  std::string cases;
  while (cases.size() < 10000) cases += "ABc";
  const std::string mixed = "αβγ thankyou 中文 iPhone";
  const Segmented a = segment(letters, 1, 1);
  const Segmented b = segment(glued, 1, 1);
  const Segmented c = segment(mixed, 1, 1);
  const Segmented d = segment(cases, 1, 1);
  // Words beyond a cut's reach are kept whole: nothing lost.
  EXPECT_EQ(a.text, letters);
  EXPECT_EQ(b.text, glued);
  EXPECT_NE(c.text.find("αβγ"), std::string::npos);
  EXPECT_NE(c.text.find("中文"), std::string::npos);
  EXPECT_EQ(d.text.substr(0, 9), "A Bc A Bc");
  EXPECT_EQ(d.text.size(), cases.size() + cases.size() / 3 * 2 - 1);
}

}  // namespace
