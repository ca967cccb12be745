// What the sentence figure tests share: a table of hand-tagged sentences
// (word/category tokens, punctuation tokens and "|" breaks), read through a
// program's sentence loop and scored against it, category by category and
// break by break.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/marked_text.h"

namespace tagged_sentences {

using frfr61_marked::letters_of;
using frfr61_marked::narrow;

struct Word {
  std::string letters, category;  // category "-": not scored
  bool elided = false;            // written with its apostrophe: l', dell', un'
  bool number = false;            // digits or a Roman numeral: the program reads them out
};
struct Sentence {
  std::string text;
  std::vector<Word> words;
  std::set<size_t> breaks;  // letter offsets where the reader starts a new phrase
};

inline std::string letters_and_digits(const std::string& form) {
  std::string out;
  for (char c : form) out += c >= '0' && c <= '9' ? std::string(1, c) : letters_of(std::string(1, c));
  return out;
}
inline std::string without_digits(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c < '0' || c > '9') out += c;
  return out;
}

inline bool closing(const std::string& t) {
  return t == "," || t == ";" || t == ":" || t == "." || t == "?" || t == "!";
}

// A table line: word/category tokens, punctuation tokens and "|" marks. The
// text is the words joined by blanks, punctuation against the word before
// (the opening guillemet against the word after), an elided word against
// the next, an opening mark (guillemet, bracket, quote) against the word
// after and a dash between blanks; a break is every "|" and every comma,
// semicolon, colon or closing mark (a closing guillemet with it) that has
// words before and after it: a phrase cannot begin before the row's first
// word nor after its last.
inline bool opening(const std::string& t) { return t == "«" || t == "(" || t == "[" || t == "“" || t == "‘"; }
inline bool dash(const std::string& t) { return t == "—" || t == "–"; }

inline Sentence parse(const std::string& line) {
  Sentence s;
  std::istringstream in(line);
  std::vector<std::string> items;
  for (std::string t; in >> t;) items.push_back(t);
  // A mark can only break before a word that follows it: the last item
  // holding a word's slash is known once for the row.
  size_t last_word = 0;
  for (size_t j = 0; j < items.size(); ++j)
    if (items[j].find('/') != std::string::npos) last_word = j + 1;
  size_t letters = 0;
  bool glue = true;
  for (size_t i = 0; i < items.size(); ++i) {
    const std::string& t = items[i];
    const bool more = i + 1 < last_word;
    if (t == "|") {
      if (letters > 0 && more) s.breaks.insert(letters);
      continue;
    }
    const size_t slash = t.rfind('/');
    if (slash == std::string::npos || slash == 0) {
      // Punctuation.
      if (opening(t) || dash(t)) {
        if (!glue) s.text += ' ';
        s.text += narrow(t);
        glue = opening(t);
        continue;
      }
      s.text += narrow(t);
      glue = false;
      if (closing(t) && letters > 0 && more) s.breaks.insert(letters);
      continue;
    }
    const std::string form = narrow(t.substr(0, slash));
    if (!glue) s.text += ' ';
    s.text += form;
    glue = !form.empty() && form.back() == '\'';
    const std::string category = t.substr(slash + 1);
    bool digits = false, roman = !form.empty();
    for (char c : form) {
      digits = digits || (c >= '0' && c <= '9');
      roman = roman && std::string_view("IVXLCDM").find(c) != std::string_view::npos;
    }
    // A number written in digits keeps its digits as its letters: with none,
    // a break before it and one after it would fall on one offset, and a
    // phrase the program begins before the number would pass for the
    // reader's after it.
    const std::string l = digits ? letters_and_digits(form) : letters_of(form);
    s.words.push_back({l, category, glue, digits || (roman && category == "-")});
    letters += l.size();
  }
  return s;
}

inline std::vector<Sentence> read_table(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::vector<Sentence> out;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') out.push_back(parse(line));
  return out;
}

struct Reading {
  std::vector<Word> words;           // letters, category
  std::vector<size_t> phrase_sizes;  // each phrase's count of words
};

// The program's reading of a text: its words with the table's name for
// each (Name(category, subcat) gives it) and its intonation phrases.
template <class Program>
class Reader : public frfr61_marked::SentenceReader<program_test::ProgramOf<Program>> {
 protected:
  template <class Name>
  Reading read(const std::string& text, Name name) {
    Reading out;
    this->each_sentence(text, [&] {
      const size_t before = out.words.size();
      for (uint32_t p : this->chart_tokens("inton_phr"))
        if (const size_t n = this->tokens_over(p, "word").size()) out.phrase_sizes.push_back(n);
      for (uint32_t w : this->chart_tokens("word"))
        out.words.push_back({letters_of(this->names_over(w, "inp")),
                             name(this->token_value(w, "word", "category"), this->token_value(w, "word", "subcat"))});
      return out.words.size() != before;
    });
    return out;
  }
};

// The letter offsets inside the reading where its phrases after the first
// begin (a phrase of words without letters makes none).
inline std::set<size_t> breaks_of(const Reading& r) {
  size_t total = 0;
  for (const Word& w : r.words) total += w.letters.size();
  std::set<size_t> out;
  for (size_t i = 0, w = 0, letters = 0; i + 1 < r.phrase_sizes.size(); ++i) {
    for (const size_t end = w + r.phrase_sizes[i]; w < end && w < r.words.size(); ++w)
      letters += r.words[w].letters.size();
    if (letters > 0 && letters < total) out.insert(letters);
  }
  return out;
}

// The reading with the words the program read out of a number of the table
// (digits, a Roman numeral) put back as that one unscored word, so that the
// words and breaks after it are compared where they stand: the program's
// words from where the number begins up to the first from which the
// program's letters go on as the table's do. A word the program spells
// otherwise (Sr. read senhor) is put back the same way under the table's
// letters, keeping the program's category when the program made one word of
// it; else every word and break after it would be lost to the comparison.
inline Reading folded_to_table(const std::vector<Word>& table, const Reading& r) {
  Reading out;
  std::vector<size_t> new_index(r.words.size() + 1);
  size_t j = 0, table_at = 0, program_at = 0;
  const auto copy = [&] {
    new_index[j] = out.words.size();
    program_at += r.words[j].letters.size();
    out.words.push_back(r.words[j++]);
  };
  const auto letters_from = [&](size_t k, size_t n) {
    std::string from;
    for (size_t m = k; m < r.words.size() && from.size() < n; ++m) from += r.words[m].letters;
    return from;
  };
  for (size_t i = 0; i < table.size(); ++i) {
    while (j < r.words.size() && program_at + r.words[j].letters.size() <= table_at) copy();
    const std::string& own = table[i].letters;
    const bool respelled = !table[i].number && !own.empty() && j < r.words.size() && program_at == table_at &&
                           letters_from(j, own.size()).compare(0, own.size(), own) != 0;
    if (table[i].number || respelled) {
      // The table's letters after the word, up to the next number and a
      // dozen letters at most: enough that a word the number made (mil
      // novecentos) does not pass for the words after it.
      std::string next;
      for (size_t k = i + 1; k < table.size() && !table[k].number && next.size() < 12; ++k) next += table[k].letters;
      size_t k = respelled ? j + 1 : j;
      for (; k < r.words.size(); ++k)
        if (!next.empty() && letters_from(k, next.size()).compare(0, next.size(), next) == 0) break;
      if (k > j && (k < r.words.size() || next.empty())) {
        for (size_t m = j; m < k; ++m) new_index[m] = out.words.size();
        out.words.push_back({own, respelled && k == j + 1 ? r.words[j].category : "-"});
        program_at = table_at + own.size();
        j = k;
      }
    }
    table_at += own.size();
  }
  while (j < r.words.size()) copy();
  new_index[r.words.size()] = out.words.size();
  // Each phrase starts at its first word, renumbered; a phrase the folding
  // swallowed whole is gone.
  std::set<size_t> starts;
  for (size_t i = 0, first = 0; i < r.phrase_sizes.size(); first += r.phrase_sizes[i++])
    starts.insert(new_index[std::min(first, r.words.size())]);
  for (auto it = starts.begin(); it != starts.end() && *it < out.words.size(); ++it) {
    const auto next = std::next(it);
    out.phrase_sizes.push_back((next == starts.end() ? out.words.size() : std::min(*next, out.words.size())) - *it);
  }
  return out;
}

struct Score {
  int words = 0, right = 0, breaks_right = 0, breaks_counted = 0;
  std::string misses;                  // one line a miss, with its sentence
  std::map<std::string, int> by_kind;  // "nounadj read verb", "break missed before que" ...
  double category_share() const { return words ? static_cast<double>(right) / words : 0; }
  double break_share() const { return breaks_counted ? static_cast<double>(breaks_right) / breaks_counted : 0; }
  // The kinds of miss that cost most, most first.
  std::string costliest(size_t n) const {
    std::vector<std::pair<int, std::string>> kinds;
    for (const auto& [kind, count] : by_kind) kinds.push_back({-count, kind});
    std::sort(kinds.begin(), kinds.end());
    std::string out;
    for (size_t i = 0; i < kinds.size() && i < n; ++i)
      out += "  " + std::to_string(-kinds[i].first) + "  " + kinds[i].second + "\n";
    return out;
  }
};

// Both sides are aligned by their letters alone: a word is right only when
// the program has a word over exactly the same letters (before the point
// where the two spellings part) with the same category; a break is the
// letter offset where a phrase ends and the next begins, and the break
// share is the right breaks over the table's breaks plus the program's
// breaks the table lacks. Read(text) gives the program's Reading.
template <class Read>
Score score(const std::vector<Sentence>& table, Read read) {
  Score out;
  for (const Sentence& s : table) {
    std::string expected;
    for (const Word& w : s.words) expected += w.letters;
    EXPECT_EQ(without_digits(expected), letters_of(s.text)) << s.text;
    const Reading got = folded_to_table(s.words, read(s.text));
    std::string said;
    for (const Word& w : got.words) said += w.letters;
    size_t agree = 0;
    while (agree < expected.size() && agree < said.size() && expected[agree] == said[agree]) ++agree;
    std::set<size_t> program_starts;
    for (size_t g = 0; const Word& p : got.words) {
      program_starts.insert(g);
      g += p.letters.size();
    }
    // An elided article or preposition the program reads inside the word
    // after it (l'esame is one word whose proclitic is a morph) is scored
    // with that word, whose reading starts where the proclitic does.
    size_t at = 0, host_from = 0;
    // The table word that begins at each letter offset, to name a break.
    std::map<size_t, std::string> word_at;
    for (const Word& w : s.words) {
      const size_t from = at;
      word_at.emplace(from, w.letters);
      at += w.letters.size();
      if (program_starts.count(from) || from == 0) host_from = from;
      if (w.elided && !program_starts.count(at)) continue;
      if (w.category == "-") continue;
      std::string reading = "(not a word)";
      size_t g = 0;
      for (const Word& p : got.words) {
        if (g == host_from && g + p.letters.size() == at && at <= agree) reading = p.category;
        g += p.letters.size();
      }
      ++out.words;
      if (reading == w.category) {
        ++out.right;
      } else {
        out.misses += "  " + w.letters + ": " + w.category + " read " + reading + "   (" + s.text + ")\n";
        ++out.by_kind[w.category + " read " + reading];
      }
    }
    const auto before = [&](size_t b) {
      const auto it = word_at.find(b);
      return it == word_at.end() ? std::string("(mid-word)") : it->second;
    };
    const std::set<size_t> have = breaks_of(got);
    for (size_t b : s.breaks) {
      ++out.breaks_counted;
      if (have.count(b)) {
        ++out.breaks_right;
      } else {
        out.misses += "  break missed at " + expected.substr(0, b) + "|   (" + s.text + ")\n";
        ++out.by_kind["break missed before " + before(b)];
      }
    }
    for (size_t b : have)
      if (!s.breaks.count(b)) {
        ++out.breaks_counted;
        out.misses += "  break not wanted at " + expected.substr(0, b) + "|   (" + s.text + ")\n";
        ++out.by_kind["break not wanted before " + before(b)];
      }
  }
  return out;
}

}  // namespace tagged_sentences
