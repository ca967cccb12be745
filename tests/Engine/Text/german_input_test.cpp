// The German input steps on Windows-1252 texts, with the worker's
// dictionaries and the German rules stood in for by small stubs: a main
// dictionary, an overlay table, a long-word entry and a rule program that
// knows the readings of a few texts.
#include "Engine/Text/german_input.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Text/text_pipeline.h"

namespace german_input_test {
namespace {

const std::string kLong101(101, 'a');
const std::string kLong100(100, 'b');
const std::string kEntry513(513, 'x');
int g_short_long_lookups = 0;

const char* main_text(const char* word, std::size_t length) {
  static const std::map<std::string, std::string> entries = {
      {"Bhf", "Bahnhof"}, {"Str", "Stra\xdf" "e"}, {"Zu", kEntry513}, {"Ab", "a\x81" "b"}};
  const auto it = entries.find(std::string(word, length));
  return it == entries.end() ? nullptr : it->second.c_str();
}

// Sorted by word.
const rvm_dict_entry kRows[] = {{"Haus", 4, "`[.1haUs]", 9},
                                {"Tor", 3, "`[.1tor]", 8},
                                {"Tor-Weg", 7, "`[.1tor]`[.1vek]", 16},
                                {"T\xfcr", 3, "`[.1tYr]", 8}};

kavro_override_table overlay() { return {kRows, 4}; }

const rvm_dict_entry* long_override(const char* word, std::size_t length) {
  static const rvm_dict_entry long_entry{kLong101.c_str(), 101, "`[.1lAN]", 8};
  static const rvm_dict_entry shorter_entry{kLong100.c_str(), 100, "`[.1kUrts]", 10};
  if (length <= 100) ++g_short_long_lookups;
  const std::string w(word, length);
  if (w == kLong101) return &long_entry;
  if (w == kLong100) return &shorter_entry;
  return nullptr;
}

// The rule program's text output for the texts the cases read.
int text_output(const char* text, std::size_t length, char* out, std::size_t size, std::size_t* got) {
  static const std::map<std::string, std::string> readings = {
      // Haus-Tür: the parts' readings are joined into one block, which
      // differs from the rules' reading of the word.
      {"`[.1haUs] `[.1tYr]", " `[.1haUs] `[.1tYr] "},
      {"Haus-T\xfcr", " `[.1haUs.0tur] "},
      // Haus-Tor: the rules already read it with the parts' phones.
      {"`[.1haUs] `[.1tor]", " `[.1haUs] `[.1tor] "},
      {"Haus-Tor", " `[.1haUs.2tor] "},
      // Tür-Garten-Tor: two blocks in the word's reading, four in the
      // compound's, and a part the rules read as two: written part by part.
      {"`[.1tYr] Garten `[.1tor]", " `[.1tYr] `[.1gar] `[.0t@n] `[.1tor] "},
      {"T\xfcr-Garten-Tor", " `[.1tYr.0gar] `[.1tEn.2tor] "},
      {"Garten", " `[.1gar] `[.0t@n] "},
  };
  const auto it = readings.find(std::string(text, length));
  if (it == readings.end()) return 0;
  *got = it->second.size();
  if (*got + 1 > size) return 0;
  std::memcpy(out, it->second.c_str(), *got + 1);
  return 1;
}

const kavro_german_sources kSources{&main_text, nullptr, nullptr, &overlay, &long_override, &text_output};

struct Text {
  char* text;
  int64_t* offsets;
  std::size_t length;
  explicit Text(const std::string& s) : length(s.size()) {
    text = static_cast<char*>(std::malloc(s.size() + 1));
    offsets = static_cast<int64_t*>(std::malloc((s.size() + 1) * sizeof(int64_t)));
    std::memcpy(text, s.c_str(), s.size() + 1);
    for (std::size_t i = 0; i <= s.size(); ++i) offsets[i] = static_cast<int64_t>(i);
  }
  ~Text() {
    std::free(text);
    std::free(offsets);
  }
  std::string str() const { return std::string(text, length); }
  std::vector<int64_t> sources() const { return std::vector<int64_t>(offsets, offsets + length + 1); }
};

// The thread as a German render leaves it: the stub sources, phrase
// prediction on, the dictionaries on.
class GermanInput : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = kavro_german_sources_scope(&kSources);
    options_ = pvv_tls.text_options;
    pvv_tls.text_options = {0, 1, 0};
    g_short_long_lookups = 0;
  }
  void TearDown() override {
    kavro_german_sources_scope(&previous_);
    pvv_tls.text_options = options_;
  }
  // The five steps in the pipeline's order; the first failing step's result.
  static int run(Text& t, int voice_tags) {
    german_compact_input(t.text, t.offsets, &t.length, voice_tags);
    for (auto step : {&german_main_input, &german_dictionary_compound_input, &german_long_overlay_input,
                      &german_currency_input})
      if (const int r = step(&t.text, &t.offsets, &t.length, voice_tags); r != 0) return r;
    return 0;
  }
  kavro_german_sources previous_{};
  pvv_text_options options_{};
};

TEST_F(GermanInput, TextsInAndOut) {
  struct Case {
    std::string in;
    int voice_tags;
    std::string out;
  };
  const std::string parts129 = [] {
    std::string w = "T\xfcr";
    for (int k = 0; k < 128; ++k) w += "-T\xfcr";
    return w;
  }();
  const Case cases[] = {
      // Quotes: a question or a hyphenated word between them makes them
      // plain; otherwise, or without a closing mark, they stay.
      {"Er fragt \x84Wie geht's?\x93 und geht.", 1, "Er fragt \"Wie geht's?\" und geht."},
      {"\xabgut-gemeint\xbb", 0, "\"gut-gemeint\""},
      {"\x84Haus\x93 und 'Tor'", 1, "\x84Haus\x93 und 'Tor'"},
      {"\x84Wie geht's?", 1, "\x84Wie geht's?"},
      {"x\x84Wie?\x93", 1, "x\x84Wie?\x93"},
      {"\x84Wie\n?\x93", 1, "\x84Wie\n?\x93"},
      // The single low and left marks close with a left or right single
      // mark, an apostrophe with an apostrophe.
      {"\x82Wie?\x91 \x91Was?\x92 'Wer?'", 1, "\"Wie?\" \"Was?\" \"Wer?\""},
      {"\x82Wie?\x94 und \x93Was?'", 1, "\x82Wie?\x94 und \x93Was?'"},
      // Soft hyphens: dropped inside a word, kept after a digit.
      {"Bahn\xad\xadhof", 1, "Bahnhof"},
      {"12\xad" "34 und 5\xad", 1, "12\xad" "34 und 5\xad"},
      // Redundant switches go, with the blank after them; before a full
      // stop the blanks in front go too.
      {"`pp1 Ja", 1, "Ja"},
      {"`pp0 Ja `pp0 nein", 1, "`pp0 Ja nein"},
      {"`pp1 Ja", 0, "`pp1 Ja"},
      {"`da1 Ja `da0 nein", 1, "Ja `da0 nein"},
      {"Ja `p0.", 1, "Ja."},
      {"Ja `p10.", 1, "Ja `p10."},
      // Main dictionary: whole words and hyphen parts; an entry over 512
      // bytes or with a byte Windows-1252 lacks is not used.
      {"Bhf Bhf-Str Zu Ab", 1, "Bahnhof Bahnhof-Stra\xdf" "e Zu Ab"},
      // Text style: blanks around its annotations, no words under it.
      {"a`ts1Bhf`ts0 Bhf", 1, "a `ts1 Bhf `ts0 Bahnhof"},
      // Compounds: the parts' readings joined into the word's block; the
      // word kept when the rules read it so already, when no part is
      // listed, or when it has more parts than a compound.
      {"Die Haus-T\xfcr.", 1, "Die `[.1haUs.2tYr].", },
      {"Das Haus-Tor.", 1, "Das Haus-Tor."},
      {"Die T\xfcr-Garten-Tor.", 1, "Die `[.1tYr] Garten `[.1tor]."},
      {"Am Tor-Weg", 1, "Am `[.1tor] `[.1vek]"},
      {"Garten-Zaun", 1, "Garten-Zaun"},
      {parts129 + " Haus-T\xfcr", 1, parts129 + " `[.1haUs.2tYr]"},
      // Long words: over 100 bytes looked up, 100 never.
      {kLong101 + " " + kLong100, 1, "`[.1lAN] " + kLong100},
      // Currency: the euro sign after amounts, a blank before it.
      {"5EUR", 1, "5 \x80"},
      {"5 \x80 und 5\x80", 1, "5 \x80 und 5 \x80"},
      {"Es kostet 1.000,50 Euro.", 1, "Es kostet 1.000,50 \x80."},
      {"1 000 000eur", 1, "1 000 000 \x80"},
      {"1.234.567.890.123EUR 012EUR A5EUR 5EURO 5EUROPA", 1, "1.234.567.890.123EUR 012EUR A5EUR 5 \x80 5EUROPA"},
      // Phones after a stress digit are no amount and mark.
      {"`[.1eUr] `[.0Om.1EUR] `[ 5EUR", 0, "`[.1eUr] `[.0Om.1EUR] `[ 5 \x80"},
      {"", 1, ""},
      {"?!", 1, "?!"},
  };
  for (const Case& c : cases) {
    Text t(c.in);
    EXPECT_EQ(run(t, c.voice_tags), 0) << c.in;
    EXPECT_EQ(t.str(), c.out) << c.in;
    EXPECT_EQ(t.text[t.length], '\0');
    EXPECT_EQ(t.offsets[t.length], static_cast<int64_t>(c.in.size())) << c.in;
  }
  EXPECT_EQ(g_short_long_lookups, 0);
}

// A replacement takes the source offset of its word's first byte, an
// inserted blank and euro sign the mark's; what stays keeps its own.
TEST_F(GermanInput, ReplacementsKeepTheirSourceOffsets) {
  Text t("\x84Wie?\x93 Bhf 5EUR Bahn\xadhof");
  ASSERT_EQ(run(t, 1), 0);
  ASSERT_EQ(t.str(), "\"Wie?\" Bahnhof 5 \x80 Bahnhof");
  const std::vector<int64_t> want = {0, 1, 2, 3, 4, 5, 6,                   // "Wie?"
                                     7, 7, 7, 7, 7, 7, 7, 10,               // Bahnhof, blank
                                     11, 12, 12, 15,                        // 5, blank, euro, blank
                                     16, 17, 18, 19, 21, 22, 23, 24};       // Bahn hof, end
  EXPECT_EQ(t.sources(), want);

  Text parts("x Bhf-Str");
  ASSERT_EQ(run(parts, 1), 0);
  ASSERT_EQ(parts.str(), "x Bahnhof-Stra\xdf" "e");
  EXPECT_EQ(parts.sources(), (std::vector<int64_t>{0, 1, 2, 2, 2, 2, 2, 2, 2, 5, 2, 2, 2, 2, 2, 2, 9}));
}

// Bad arguments and a word of too many parts fail without touching the
// text or the buffer.
TEST_F(GermanInput, FailuresLeaveTheTextAsItWas) {
  Text t("Bhf");
  std::size_t length = t.length;
  for (auto step : {&german_main_input, &german_dictionary_compound_input, &german_long_overlay_input,
                    &german_currency_input}) {
    EXPECT_EQ(step(&t.text, nullptr, &length, 1), -1);
    EXPECT_EQ(step(nullptr, &t.offsets, &length, 1), -1);
  }
  EXPECT_EQ(t.str(), "Bhf");

  std::string word = "Haus";
  for (int k = 0; k < 128; ++k) word += "-Haus";
  Text w(word);
  const kavro_override_table table = overlay();
  pv::text::append_buffer buffer;
  buffer.put_fixed("x", 0);
  EXPECT_EQ(german_append_compound_parts(&buffer, w.text, w.offsets, 0, w.length, &table), -1);
  EXPECT_EQ(std::string(buffer.bytes.begin(), buffer.bytes.end()), "x");
  EXPECT_EQ(buffer.sources.size(), 1u);
  // 128 parts are written, listed ones by their entries with a blank.
  const std::size_t last = word.rfind('-');
  ASSERT_EQ(german_append_compound_parts(&buffer, w.text, w.offsets, 0, last, &table), 0);
  EXPECT_EQ(buffer.bytes.size(), 1 + 128 * 9 + 127u);
}

// Parts side by side: a hyphen between two unlisted ones (with its own
// offset), a blank beside a listed one (with the hyphen's).
TEST_F(GermanInput, CompoundPartsAreWrittenOneByOne) {
  Text t("Garten-Haus-Zaun-Weg");
  const kavro_override_table table = overlay();
  pv::text::append_buffer buffer;
  ASSERT_EQ(german_append_compound_parts(&buffer, t.text, t.offsets, 0, t.length, &table), 0);
  EXPECT_EQ(std::string(buffer.bytes.begin(), buffer.bytes.end()), "Garten `[.1haUs] Zaun-Weg");
  EXPECT_EQ(buffer.sources[6], 6);
  EXPECT_EQ(buffer.sources[7], 7);
  EXPECT_EQ(buffer.sources[15], 7);
  EXPECT_EQ(buffer.sources[16], 11);
  EXPECT_EQ(buffer.sources[21], 16);
}

TEST(GermanCompoundPhones, ReadsThePhonesOfEveryBlock) {
  const std::string text = " `[.1haUs] `4 `[.0t'oe'r] ";
  kavro_compound_phones it{};
  it.text = text.c_str();
  it.length = text.size();
  std::vector<int> phones;
  int phone = 0, r = 0;
  while ((r = compound_phone_next(&it, &phone)) == 1) phones.push_back(phone);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(phones, (std::vector<int>{20, 1, 10, 31, 33, 42, 29}));
  for (const std::string bad : {"`[.1h.2.0a]", "`[.1haUs", "`[.1h%]"}) {
    kavro_compound_phones b{};
    b.text = bad.c_str();
    b.length = bad.size();
    while ((r = compound_phone_next(&b, &phone)) == 1) {
    }
    EXPECT_EQ(r, -1) << bad;
  }
}

TEST(GermanCurrencyAmount, AcceptsGermanAmountsOnly) {
  const struct {
    const char* text;
    int amount;
  } cases[] = {{"5", 1},         {" 12,50", 1},       {"1.000", 1},     {"1 000 000", 1}, {"0", 1},
               {"0,99", 1},      {"999.999.999.999", 1}, {"1000", 0},   {"05", 0},        {"1,5", 0},
               {"1.00", 0},      {"1.000.", 0},       {"1,500", 0},     {"1.234.567.890.123", 0},
               {"", 0},          {"x5", 0}};
  for (const auto& c : cases) {
    const std::size_t n = std::strlen(c.text);
    const std::size_t from = c.text[0] == 'x' ? 1 : 0;
    EXPECT_EQ(german_currency_amount(c.text, from, n), c.amount) << c.text;
  }
}

// The override lookup asks the active resolver before the table.
const rvm_dict_entry kResolved{"Haus", 4, "`[.1hAUs]", 9};
const rvm_dict_entry* resolve(const rvm_dict_resolver*, const char* word, int32_t length) {
  return std::string(word, static_cast<std::size_t>(length)) == "Haus" ? &kResolved : nullptr;
}

TEST(GermanLexiconOverride, TheResolverAnswersFirst) {
  const kavro_override_table table = overlay();
  const rvm_dict_entry* row = nullptr;
  EXPECT_EQ(kavro_lexicon_find_override(&table, "Haus", 4, &row), 1);
  EXPECT_EQ(row, &kRows[0]);
  EXPECT_EQ(kavro_lexicon_find_override(&table, "Hau", 3, &row), 0);
  rvm_dict_resolver resolver{};
  resolver.self = &resolver;
  resolver.lookup = &resolve;
  const rvm_dict_resolver* previous = kavro_active_resolver_scope(&resolver);
  EXPECT_EQ(kavro_lexicon_find_override(&table, "Haus", 4, &row), 1);
  EXPECT_EQ(row, &kResolved);
  EXPECT_EQ(kavro_lexicon_find_override(&table, "Tor", 3, &row), 1);
  EXPECT_EQ(row, &kRows[1]);
  kavro_active_resolver_scope(previous);
  const kavro_override_table broken{nullptr, 2};
  EXPECT_EQ(kavro_lexicon_find_override(&broken, "Haus", 4, &row), -1);
  EXPECT_EQ(kavro_lexicon_find_override(&table, "", 0, &row), -1);
  EXPECT_EQ(kavro_lexicon_find_override(&table, "Ha\0s", 4, &row), -1);
}

// The pipeline runs the steps for German only.
TEST(GermanInputPipeline, RunsForGermanOnly) {
  kavro_render_voice v{};
  v.speed = 50;
  v.pitch = 50;
  const std::string text = "Bahn\xc2\xad" "hof 5EUR";
  for (const int32_t dialect : {0x40000, 0x10000}) {
    kavro_pipeline_run run{};
    ASSERT_EQ(kavro_text_pipeline_prepare(dialect, text.data(), text.size(), 0, 100, 0, &v, nullptr, 0, nullptr, 0,
                                          &run),
              0);
    EXPECT_EQ(std::string(run.text, run.length), dialect == 0x40000 ? "Bahnhof 5 \x80" : "Bahn\xadhof 5EUR");
    kavro_text_pipeline_release(&run);
  }
}

}  // namespace
}  // namespace german_input_test
