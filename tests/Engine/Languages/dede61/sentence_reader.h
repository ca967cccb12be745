// Whole German sentences through the sentence loop the engine runs, read
// off the chart as the trace shows them (each text with a word-final -a
// set of its own, as the engine's generation scopes one around a run):
// shared by the figures tests that measure the text stage against
// hand-made tables (categories, phrase breaks, phrase stress) and the
// speech stage's timing tests. Each sentence goes through a fresh
// instance, and its words are read after the normalization that completes
// the sentence: their letters, categories and stress levels, and where
// the intonation phrases break.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/dede61/dede61_final.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Services/romanizer.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace dede61_sentences {

using German = program_test::Of<0x40000>;

inline bool env_on(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr && v[0] != '\0' && v[0] != '0';
}

// The table's UTF-8 as the Windows-1252 a German voice hands the program
// (the typographic quotes, the low ones among them, and the dashes in
// their plain forms, as the engine's text preparation gives them); false
// when a character has no byte there.
inline bool cp1252_of_utf8(const std::string& in, std::string* out) {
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

// A data file's lines in the program's characters, "#" lines and blank
// lines skipped, each with its line number. A line with a character the
// program's input has no byte for fails the test and is left out.
inline std::vector<std::pair<int, std::string>> data_lines(const std::string& name) {
  std::vector<std::pair<int, std::string>> out;
  std::ifstream in(std::string(PV_DEDE61_TEST_DATA) + "/" + name);
  EXPECT_TRUE(in.good()) << name;
  std::string utf8;
  for (int line = 1; std::getline(in, utf8); ++line) {
    if (!utf8.empty() && utf8.back() == '\r') utf8.pop_back();
    if (utf8.empty() || utf8[0] == '#') continue;
    std::string text;
    if (!cp1252_of_utf8(utf8, &text)) {
      ADD_FAILURE() << name << ":" << line << ": a character the program's input has no byte for";
      continue;
    }
    out.emplace_back(line, text);
  }
  return out;
}

// A Windows-1252 word in small letters, as the program keeps its words.
inline std::string lowered(const std::string& w) {
  std::string out;
  for (char ch : w) {
    auto c = static_cast<unsigned char>(ch);
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + 32);
    else if (c >= 0xC0 && c <= 0xDE && c != 0xD7) c = static_cast<unsigned char>(c + 32);
    out.push_back(static_cast<char>(c));
  }
  return out;
}

inline bool has_digit(const std::string& w) {
  for (char c : w)
    if (c >= '0' && c <= '9') return true;
  return false;
}

// A table's word: its letters as the text has them, and its tag (what the
// table gives it: a category, a mark; nothing in the break table).
struct Word {
  std::string text, tag;
};

// Characters that stand before or after a word without being part of it.
inline bool is_punct(unsigned char c) {
  return std::ispunct(c) != 0 || c == 0x82 || c == 0x84 || c == 0x8B || c == 0x9B || c == 0xAB || c == 0xBB;
}

// The word inside a token: the token without the punctuation before and
// after it (a full stop after digits belongs to the number).
inline std::string core(const std::string& token) {
  std::size_t a = 0, b = token.size();
  while (a < b && is_punct(static_cast<unsigned char>(token[a]))) ++a;
  while (b > a && is_punct(static_cast<unsigned char>(token[b - 1]))) --b;
  if (b < token.size() && token[b] == '.' && b > a && token[b - 1] >= '0' && token[b - 1] <= '9') ++b;
  return token.substr(a, b - a);
}

inline std::vector<std::string> split_blanks(const std::string& s) {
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

// What the program made of a sentence: its words, their categories and
// stress levels, and whether an intonation-phrase boundary lies in the gap
// after each word.
struct Reading {
  std::vector<std::string> words, categories;
  std::vector<int> levels;
  std::vector<bool> breaks;
};

// Which of the program's words each table word is: the index of its first
// word and one past its last. A number reads as several words: it takes the
// words up to the one the table's next word is. Empty when the words do not
// align.
inline std::vector<std::pair<int, int>> align(const std::vector<Word>& table, const std::vector<std::string>& got) {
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

inline std::string joined(const std::vector<std::string>& v) {
  std::string out;
  for (const std::string& s : v) out += (out.empty() ? "" : " ") + s;
  return out;
}

inline double share(int right, int all) { return all == 0 ? 0.0 : 100.0 * right / all; }

class SentenceReader : public program_test::ProgramOf<German> {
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
    // The word level records the unstressed -a before a pause in the
    // thread's set and the duration and acoustic rules ask for it: without
    // a set the -a is timed as any vowel.
    kavro61_german_final finals{};
    kavro61_german_final* const previous = kavro61_german_final_scope(&finals);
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
        apply_sentence();
        if (!pending()) break;
        run("reset_sent_vars");
      }
      done = done || !(pending() || global("input_exhausted") == 0);
    }
    testing::internal::GetCapturedStderr();
    kavro61_german_final_scope(previous);
    EXPECT_EQ(finals.disabled, 0) << "the word-final -a set could not grow: " << text;
    kavro61_german_final_dispose(&finals);
    return out;
  }

  // The sentence driver's step on a normalized sentence; a test that
  // reads the spoken chart runs the steps itself.
  virtual void apply_sentence() { run("apply_rules"); }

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
    const int level = rvm::field_number(manifest(), "word", "stress_level");
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      const uint32_t t = tokens[i];
      out->words.push_back(chars(rvm::tok_left(t), rvm::tok_right(t)));
      out->categories.push_back(
          d.fields[f].value_names[rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[f], d.fields[f].type)]);
      out->levels.push_back(
          static_cast<int>(rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[level], d.fields[level].type)));
      if (i + 1 < tokens.size()) out->breaks.push_back(boundary_between(rvm::tok_right(t), rvm::tok_left(tokens[i + 1])));
    }
  }
};

}  // namespace dede61_sentences
