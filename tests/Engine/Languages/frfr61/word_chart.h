// The text of a prepared French word chart: its words blank-separated,
// "^" joining two pieces with no blank between them, a piece in brackets
// text with no word token over it ("prends^(-)^le", "pommes^(, )^poires"),
// and "|" closing an intonation phrase. A word may carry its fields after
// "/", colon-separated ("les/art:def:det:pl"); which fields they are is
// the test's.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace frfr61_test {

struct ChartWord {
  int a, b;  // the characters before its start and its end
  std::string fields;
};
struct ChartText {
  std::string text;  // UTF-8, as written
  std::vector<ChartWord> words;
  std::vector<std::pair<int, int>> phrases;  // first and last word
};

// The pieces are narrowed by the caller's function (to the program's
// character code), so that the offsets are the chart's.
template <class Narrow>
ChartText parse_chart(const std::string& spec, Narrow narrow) {
  ChartText out;
  int phrase_from = -1;
  bool first_item = true;
  for (std::size_t i = 0; i < spec.size();) {
    if (spec[i] == ' ') {
      ++i;
      continue;
    }
    if (spec[i] == '|') {
      if (phrase_from >= 0) out.phrases.push_back({phrase_from, static_cast<int>(out.words.size()) - 1});
      phrase_from = -1;
      ++i;
      continue;
    }
    // An item ends at a blank or "|" outside brackets.
    std::size_t j = i;
    for (bool quoted = false; j < spec.size() && (quoted || (spec[j] != ' ' && spec[j] != '|')); ++j)
      if (spec[j] == '(' || spec[j] == ')') quoted = spec[j] == '(';
    if (!first_item) out.text += ' ';
    first_item = false;
    const std::string item = spec.substr(i, j - i);
    for (std::size_t k = 0; k <= item.size();) {
      std::size_t e = item.find('^', k);
      if (e == std::string::npos) e = item.size();
      std::string piece = item.substr(k, e - k);
      if (!piece.empty() && piece.front() == '(') {
        out.text += narrow(piece.substr(1, piece.size() - 2));
      } else {
        std::string fields;
        if (const std::size_t slash = piece.find('/'); slash != std::string::npos) {
          fields = piece.substr(slash + 1);
          piece.resize(slash);
        }
        const int a = static_cast<int>(out.text.size());
        out.text += narrow(piece);
        out.words.push_back({a, static_cast<int>(out.text.size()), fields});
        if (phrase_from < 0) phrase_from = static_cast<int>(out.words.size()) - 1;
      }
      k = e + 1;
    }
    i = j;
  }
  if (phrase_from >= 0) out.phrases.push_back({phrase_from, static_cast<int>(out.words.size()) - 1});
  return out;
}

}  // namespace frfr61_test
