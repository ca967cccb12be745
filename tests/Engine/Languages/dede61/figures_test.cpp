// The German program's figures on two hand-made tables: the share of words
// whose category is the one a German reader gives them (data/categories.tsv),
// and the share of word gaps where the program breaks an intonation phrase
// exactly where a reader does (data/breaks.tsv). Each sentence goes through
// the sentence loop the engine runs on a fresh instance, and its words are
// read from the chart as the trace shows them: after the normalization that
// completes the sentence.
//
// A figure that falls more than a point below the one recorded here fails
// the test. PV_DEDE61_CATEGORY_MISSES=1 and PV_DEDE61_BREAK_MISSES=1 print
// every miss.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Services/romanizer.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace {

using German = program_test::Of<0x40000>;

// The figures as measured at the commit that recorded them, in percent. The
// tables are never tuned on: they only measure.
// Measured on 2026-12-29 once the category pass, the dictionary, the
// content-word tests, the deciders, the comma rules and the unpunctuated
// breaks were written: 998 of 1,099 words right, 847 of 885 word gaps
// (before any of them, 0 words and 832 gaps: phrases broke only at
// punctuation).
constexpr double kRecordedCategoryShare = 92.6;
constexpr double kRecordedBreakShare = 96.2;
constexpr double kTolerance = 1.0;

bool env_on(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr && v[0] != '\0' && v[0] != '0';
}

// The table's UTF-8 as the Windows-1252 a German voice hands the program
// (the typographic quotes, the low ones among them, and the dashes in
// their plain forms, as the engine's text preparation gives them); false
// when a character has no byte there.
bool cp1252_of_utf8(const std::string& in, std::string* out) {
  static const std::map<unsigned, std::string> kHigh = {
      {0x20AC, "\x80"}, {0x201A, "'"},     {0x201E, "\""}, {0x2039, "\x8B"}, {0x203A, "\x9B"},
      {0x201C, "\""},   {0x201D, "\""},   {0x2018, "'"},     {0x2019, "'"},     {0x2013, "-"},
      {0x2014, "-"},     {0x2026, "..."}};
  out->clear();
  for (std::size_t i = 0; i < in.size();) {
    const auto b = static_cast<unsigned char>(in[i]);
    unsigned cp = 0;
    int n = 0;
    if (b < 0x80) cp = b, n = 1;
    else if ((b & 0xE0) == 0xC0) cp = b & 0x1F, n = 2;
    else if ((b & 0xF0) == 0xE0) cp = b & 0x0F, n = 3;
    else return false;
    if (i + n > in.size()) return false;
    for (int k = 1; k < n; ++k) {
      const auto c = static_cast<unsigned char>(in[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    i += n;
    if (cp < 0x80 || (cp >= 0xA0 && cp < 0x100)) out->push_back(static_cast<char>(cp));
    else if (const auto it = kHigh.find(cp); it != kHigh.end()) *out += it->second;
    else return false;
  }
  return true;
}

// A Windows-1252 word in small letters, as the program keeps its words.
std::string lowered(const std::string& w) {
  std::string out;
  for (char ch : w) {
    auto c = static_cast<unsigned char>(ch);
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + 32);
    else if (c >= 0xC0 && c <= 0xDE && c != 0xD7) c = static_cast<unsigned char>(c + 32);
    out.push_back(static_cast<char>(c));
  }
  return out;
}

bool has_digit(const std::string& w) {
  for (char c : w)
    if (c >= '0' && c <= '9') return true;
  return false;
}

// A table's word: its letters as the text has them, and its tag (the
// category, or nothing in the break table).
struct Word {
  std::string text, tag;
};

// A table's sentence: the text the program reads, its words, and after
// each word but the last whether a reader breaks there.
struct Row {
  int line = 0;
  std::string text;
  std::vector<Word> words;
  std::vector<bool> breaks;
};

// Characters that stand before or after a word without being part of it.
bool is_punct(unsigned char c) {
  return std::ispunct(c) != 0 || c == 0x82 || c == 0x84 || c == 0x8B || c == 0x9B || c == 0xAB || c == 0xBB;
}

// The word inside a token: the token without the punctuation before and
// after it (a full stop after digits belongs to the number).
std::string core(const std::string& token) {
  std::size_t a = 0, b = token.size();
  while (a < b && is_punct(static_cast<unsigned char>(token[a]))) ++a;
  while (b > a && is_punct(static_cast<unsigned char>(token[b - 1]))) --b;
  if (b < token.size() && token[b] == '.' && b > a && token[b - 1] >= '0' && token[b - 1] <= '9') ++b;
  return token.substr(a, b - a);
}

std::vector<std::string> split_blanks(const std::string& s) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == ' ' || c == '\t') {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur.push_back(c);
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

// Reads a table: one sentence a line, "#" lines and blank lines skipped.
// In a tagged table each word carries "/category" before the punctuation
// that follows it; in a break table a "|" between two words marks a break.
// A line that cannot be read fails the test and is left out.
std::vector<Row> read_table(const std::string& name, bool tagged) {
  std::vector<Row> rows;
  std::ifstream in(std::string(PV_DEDE61_TEST_DATA) + "/" + name);
  EXPECT_TRUE(in.good()) << name;
  std::string utf8;
  for (int line = 1; std::getline(in, utf8); ++line) {
    if (!utf8.empty() && utf8.back() == '\r') utf8.pop_back();
    if (utf8.empty() || utf8[0] == '#') continue;
    Row row;
    row.line = line;
    std::string text;
    if (!cp1252_of_utf8(utf8, &text)) {
      ADD_FAILURE() << name << ":" << line << ": a character the program's input has no byte for";
      continue;
    }
    bool ok = true, pending_break = false;
    for (std::string token : split_blanks(text)) {
      if (token == "|") {
        ok = ok && !tagged && !row.words.empty() && !pending_break;
        pending_break = true;
        continue;
      }
      Word w;
      if (tagged) {
        // word/tag followed by punctuation: the tag is the run of small
        // letters, digits and underscores after the last slash.
        const std::size_t slash = token.rfind('/');
        if (slash == std::string::npos) {
          ok = false;
          break;
        }
        std::size_t end = slash + 1;
        while (end < token.size() && (std::islower(static_cast<unsigned char>(token[end])) != 0 ||
                                      std::isdigit(static_cast<unsigned char>(token[end])) != 0 || token[end] == '_'))
          ++end;
        w.tag = token.substr(slash + 1, end - slash - 1);
        token = token.substr(0, slash) + token.substr(end);
        ok = ok && !w.tag.empty();
      }
      w.text = core(token);
      if (w.text.empty()) {
        ok = false;
        break;
      }
      if (!row.words.empty()) row.breaks.push_back(pending_break);
      pending_break = false;
      row.text += (row.text.empty() ? "" : " ") + token;
      row.words.push_back(w);
    }
    if (!ok || pending_break || row.words.empty()) {
      ADD_FAILURE() << name << ":" << line << ": not a sentence of the table's form";
      continue;
    }
    rows.push_back(row);
  }
  return rows;
}

// What the program made of a sentence: its words, their categories, and
// whether an intonation-phrase boundary lies in the gap after each word.
struct Reading {
  std::vector<std::string> words, categories;
  std::vector<bool> breaks;
};

// Which of the program's words each table word is: the index of its first
// word and one past its last. A number reads as several words: it takes the
// words up to the one the table's next word is. Empty when the words do not
// align.
std::vector<std::pair<int, int>> align(const std::vector<Word>& table, const std::vector<std::string>& got) {
  std::vector<std::pair<int, int>> out;
  int at = 0;
  const int n = static_cast<int>(got.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    const std::string& w = table[i].text;
    if (!has_digit(w)) {
      if (at >= n || got[at] != lowered(w)) return {};
      out.emplace_back(at, at + 1);
      ++at;
      continue;
    }
    const bool last = i + 1 == table.size();
    if (!last && has_digit(table[i + 1].text)) return {};  // two numbers in a row: no anchor between them
    int end = at + 1;
    if (last) end = n;
    else
      while (end < n && got[end] != lowered(table[i + 1].text)) ++end;
    if (at >= n || end > n || (!last && end == n)) return {};
    out.emplace_back(at, end);
    at = end;
  }
  if (at != n) return {};
  return out;
}

class GermanFigures : public program_test::ProgramOf<German> {
 protected:
  // The sentence on a fresh instance, through the loop the engine's input
  // rule runs; the chart is read each time a sentence completes (a text
  // the program cuts into several sentences reads as their words in turn).
  Reading read(const std::string& text) {
    TearDown();
    SetUp();
    Reading out;
    if (HasFatalFailure()) return out;
    rvm::LangScope scope(program_->lang);
    write_input(engine_text(text).c_str());
    testing::internal::CaptureStderr();
    uint32_t first_token = 0;
    bool done = false;
    for (int pass = 0; pass < 20 && !done; ++pass) {
      set_global("input_exhausted", 0);
      if (!pending()) {
        run("reset_sent_vars");
        if (run("get_tok") != 0) break;
      }
      set_global("input_end_hits", 0);
      for (int guard = 0; guard < 200; ++guard) {
        if (rvmErrorThrown(in_) != 0) {
          done = true;
          break;
        }
        run("get_input");
        run("normalize_text", ptr_cell(0, ptr("sentence_start")), ptr_cell(1, ptr("sentence_cut")));
        if (global("sentence_complete") == 1) take(&out, &first_token);
        if (run("no_words_in_rvm") == 0) break;
        if (global("sentence_complete") == 0) {
          set_ptr("sentence_end", 0);
          if (global("input_exhausted") == 1 && ptr("sentence_start") == ptr("input_end")) {
            take(&out, &first_token);
            done = true;
            break;
          }
          continue;
        }
        run("apply_rules");
        if (!pending()) break;
        run("reset_sent_vars");
      }
      done = done || !(pending() || global("input_exhausted") == 0);
    }
    testing::internal::GetCapturedStderr();
    return out;
  }

 private:
  // The text as the synthesis thread hands it to the program: its bytes
  // that the program has no character for made plain or blank, and its
  // escapes written out (annotations off).
  std::string engine_text(const std::string& text) const {
    static const rz_owner_ops owner = {nullptr, nullptr, [](void*) -> int32_t { return 0; }};
    alignas(rz_manager) unsigned char memory[sizeof(rz_manager)];
    rz_manager* m = rz_ctor(memory, nullptr, &owner);
    char* prepared = nullptr;
    std::string out = text;
    if (rz_processText(m, text.data(), static_cast<int32_t>(text.size()), 0, &prepared) == 0 && prepared != nullptr)
      out = prepared;
    else
      ADD_FAILURE() << "the text could not be prepared: " << text;
    rz_dtor(m);
    return out;
  }

  bool pending() const {
    const int inp = stream("inp");
    for (uint32_t x = ptr("chart_start"); x != 0 && x != ptr("input_end");) {
      const uint32_t n = rvm::right(in_, x, inp);
      if (n == 0) return false;
      if (!rvm::is_mark(n)) return true;
      x = n;
    }
    return false;
  }

  // The input's characters of a word, from its left edge (or the first
  // input mark after it) to its right edge.
  std::string chars(uint32_t from, uint32_t to) const {
    const int inp = stream("inp");
    const rvm_stream_decl& d = streams()[inp];
    for (int steps = 0; from != 0 && from != to && !rvm::in_stream(in_, from, inp) && steps < 100000; ++steps)
      from = rvm::spine_right(in_, from);
    std::string out;
    for (uint32_t x = from; x != 0 && x != to && out.size() < 200;) {
      const uint32_t n = rvm::right(in_, x, inp);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      out += d.fields[0].value_names[rvm::read_scalar(rvm::tok_data(n) + d.field_offsets[0], d.fields[0].type)];
      x = rvm::tok_right(n);
    }
    return out;
  }

  // Whether an intonation-phrase boundary lies on the chart from one mark
  // to another, both included.
  bool boundary_between(uint32_t from, uint32_t to) const {
    const int phrase = stream("inton_phr");
    for (uint32_t x = from, steps = 0; x != 0 && steps < 100000; x = rvm::spine_right(in_, x), ++steps) {
      if (rvm::in_stream(in_, x, phrase)) return true;
      if (x == to) break;
    }
    return false;
  }

  // The chart's words now. When they begin with the word the last reading
  // began with, the chart still holds that sentence and this reading
  // replaces it; otherwise it follows it.
  void take(Reading* out, uint32_t* first_token) const {
    const std::vector<uint32_t> tokens = chart_tokens("word");
    if (tokens.empty()) return;
    if (tokens.front() == *first_token) *out = Reading{};
    else if (!out->words.empty()) out->breaks.push_back(true);
    *first_token = tokens.front();
    const int w = stream("word");
    const rvm_stream_decl& d = streams()[w];
    const int f = rvm::field_number(manifest(), "word", "category");
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      const uint32_t t = tokens[i];
      out->words.push_back(chars(rvm::tok_left(t), rvm::tok_right(t)));
      out->categories.push_back(
          d.fields[f].value_names[rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[f], d.fields[f].type)]);
      if (i + 1 < tokens.size()) out->breaks.push_back(boundary_between(rvm::tok_right(t), rvm::tok_left(tokens[i + 1])));
    }
  }
};

std::string joined(const std::vector<std::string>& v) {
  std::string out;
  for (const std::string& s : v) out += (out.empty() ? "" : " ") + s;
  return out;
}

double share(int right, int all) { return all == 0 ? 0.0 : 100.0 * right / all; }

// The table's words against the program's: a word is its own word in
// small letters, a number the words up to the table's next word (or all the
// rest); anything else does not align, and the sentence is then counted as
// missed rather than read off the wrong words.
TEST(GermanFiguresAlignment, NumbersTakeTheirWordsAndAnythingElseFailsWhole) {
  using Spans = std::vector<std::pair<int, int>>;
  const auto words = [](std::initializer_list<const char*> v) {
    std::vector<Word> out;
    for (const char* w : v) out.push_back({w, ""});
    return out;
  };
  const struct {
    std::vector<Word> table;
    std::vector<std::string> got;
    Spans spans;
  } cases[] = {
      {words({"Der", "Hund"}), {"der", "hund"}, {{0, 1}, {1, 2}}},
      {words({"seit", "2015", "in"}), {"seit", "zwei", "tausend", "f\xfcnfzehn", "in"}, {{0, 1}, {1, 4}, {4, 5}}},
      {words({"Oktober", "1990"}), {"oktober", "neunzehnhundert", "neunzig"}, {{0, 1}, {1, 3}}},
      {words({"\xc4pfel"}), {"\xe4pfel"}, {{0, 1}}},
      {words({"Der", "Hund"}), {"der", "katze"}, {}},        // another word
      {words({"Der", "Hund"}), {"der", "hund", "da"}, {}},   // a word left over
      {words({"Der", "Hund"}), {"der"}, {}},                 // a word missing
      {words({"um", "8", "Uhr"}), {"um", "acht"}, {}},       // the number's anchor never comes
      {words({"3", "4"}), {"drei", "vier"}, {}},             // two numbers with nothing between them
      {words({"Hund"}), {}, {}},
  };
  for (const auto& c : cases) {
    std::string text;
    for (const Word& w : c.table) text += w.text + " ";
    EXPECT_EQ(align(c.table, c.got), c.spans) << text;
  }
}

TEST_F(GermanFigures, WordCategoriesAgainstTheHandTaggedTable) {
  const std::vector<Row> rows = read_table("categories.tsv", true);
  ASSERT_GE(rows.size(), 120u);
  const bool show = env_on("PV_DEDE61_CATEGORY_MISSES");
  int right = 0, all = 0, unaligned = 0;
  std::map<std::string, int> pairs;
  for (const Row& row : rows) {
    const Reading got = read(row.text);
    all += static_cast<int>(row.words.size());
    const auto at = align(row.words, got.words);
    if (at.empty()) {
      ++unaligned;
      pairs["(words not aligned)"] += static_cast<int>(row.words.size());
      std::printf("categories.tsv:%d: the program's words \"%s\" do not align with the table's; all missed\n", row.line,
                  joined(got.words).c_str());
      continue;
    }
    for (std::size_t i = 0; i < row.words.size(); ++i) {
      std::string given;
      for (int k = at[i].first; k < at[i].second && given.empty(); ++k)
        if (got.categories[k] != row.words[i].tag) given = got.categories[k];
      if (given.empty()) {
        ++right;
        continue;
      }
      ++pairs[row.words[i].tag + " -> " + given];
      if (show)
        std::printf("categories.tsv:%d: %s tagged %s, given %s\n", row.line, row.words[i].text.c_str(),
                    row.words[i].tag.c_str(), given.c_str());
    }
  }
  ASSERT_GE(all, 1000);
  const double measured = share(right, all);
  std::printf("word categories: %d of %d words right (%.1f%%; recorded %.1f%%), %d sentences not aligned\n", right, all,
              measured, kRecordedCategoryShare, unaligned);
  std::vector<std::pair<int, std::string>> by_count;
  for (const auto& [pair, count] : pairs) by_count.emplace_back(-count, pair);
  std::sort(by_count.begin(), by_count.end());
  for (const auto& [count, pair] : by_count) std::printf("  %5d  %s\n", -count, pair.c_str());
  EXPECT_GE(measured, kRecordedCategoryShare - kTolerance);
}

TEST_F(GermanFigures, PhraseBreaksAgainstTheReadersTable) {
  const std::vector<Row> rows = read_table("breaks.tsv", false);
  ASSERT_GE(rows.size(), 100u);
  const bool show = env_on("PV_DEDE61_BREAK_MISSES");
  int right = 0, all = 0, unaligned = 0, missed_breaks = 0, extra_breaks = 0;
  for (const Row& row : rows) {
    const Reading got = read(row.text);
    all += static_cast<int>(row.breaks.size());
    const auto at = align(row.words, got.words);
    if (at.empty()) {
      ++unaligned;
      std::printf("breaks.tsv:%d: the program's words \"%s\" do not align with the table's; all missed\n", row.line,
                  joined(got.words).c_str());
      continue;
    }
    std::string marked;
    bool wrong = false;
    for (std::size_t i = 0; i < row.words.size(); ++i) {
      marked += (i == 0 ? "" : " ") + row.words[i].text;
      if (i + 1 == row.words.size()) break;
      // The gap between the table's two words: between the last word the
      // program made of the one and the first it made of the other.
      const bool broke = got.breaks[at[i].second - 1];
      if (broke == row.breaks[i]) {
        ++right;
        if (broke) marked += " |";
        continue;
      }
      wrong = true;
      marked += broke ? " +|" : " -|";
      ++(broke ? extra_breaks : missed_breaks);
    }
    if (show && wrong) std::printf("breaks.tsv:%d: %s\n", row.line, marked.c_str());
  }
  const double measured = share(right, all);
  std::printf(
      "phrase breaks: %d of %d word gaps right (%.1f%%; recorded %.1f%%); %d breaks missed, %d made where a reader "
      "makes none, %d sentences not aligned\n",
      right, all, measured, kRecordedBreakShare, missed_breaks, extra_breaks, unaligned);
  if (show) std::printf("  (\"-|\" a reader's break the program misses, \"+|\" a break only the program makes)\n");
  EXPECT_GE(measured, kRecordedBreakShare - kTolerance);
}

}  // namespace
