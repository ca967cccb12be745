// The French tests' prepared word charts, as written in a test: the words,
// blank-separated; "^" joins two pieces without a blank between them, a
// piece in brackets is text with no word token over it ("prends^(-)^le"),
// and "|" closes an intonation phrase. A word may carry fields after "/",
// colon-separated, which each test reads in its own order
// ("le/art:def:det").
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace frfr61_test {

struct ChartWord {
  int a, b;  // its first character and the one after its last
  std::string fields;
};

struct Chart {
  std::string text;
  std::vector<ChartWord> words;
  std::vector<std::pair<int, int>> phrases;  // first and last word
};

// Reads a chart's text, its words and its phrases; narrow turns a piece
// into the program's characters.
template <class Narrow>
Chart read_chart(const std::string& spec, Narrow narrow) {
  Chart c;
  int from = -1;
  bool first_item = true;
  for (std::size_t i = 0; i < spec.size();) {
    if (spec[i] == ' ') {
      ++i;
      continue;
    }
    if (spec[i] == '|') {
      if (from >= 0) c.phrases.push_back({from, static_cast<int>(c.words.size()) - 1});
      from = -1;
      ++i;
      continue;
    }
    std::size_t j = spec.find_first_of(" |", i);
    if (j == std::string::npos) j = spec.size();
    if (!first_item) c.text += ' ';
    first_item = false;
    const std::string item = spec.substr(i, j - i);
    for (std::size_t k = 0; k <= item.size();) {
      std::size_t e = item.find('^', k);
      if (e == std::string::npos) e = item.size();
      std::string piece = item.substr(k, e - k);
      if (!piece.empty() && piece.front() == '(') {
        c.text += narrow(piece.substr(1, piece.size() - 2));
      } else {
        std::string fields;
        if (const std::size_t slash = piece.find('/'); slash != std::string::npos) {
          fields = piece.substr(slash + 1);
          piece = piece.substr(0, slash);
        }
        const int a = static_cast<int>(c.text.size());
        c.text += narrow(piece);
        c.words.push_back({a, static_cast<int>(c.text.size()), fields});
        if (from < 0) from = static_cast<int>(c.words.size()) - 1;
      }
      k = e + 1;
    }
    i = j;
  }
  if (from >= 0) c.phrases.push_back({from, static_cast<int>(c.words.size()) - 1});
  return c;
}

}  // namespace frfr61_test
