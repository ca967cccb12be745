// The text of a word chart written as its tests write it: words
// "letters/field/field..." parted by blanks, a "|" closing an intonation
// phrase, a hyphen before a word standing in the blank's place, double
// quotes around a word quoting it. What the chart lays: the letters (in
// Windows-1252) and each word's parts and edges in them.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "tests/Engine/Languages/common/windows_1252.h"

namespace program_test {

struct ChartWord {
  std::vector<std::string> parts;  // the letters first, as the caller left them
  bool closes = false;             // the word closes an intonation phrase
  int from = 0, to = 0;            // its letters' edges in the text laid
};

struct ChartText {
  std::vector<ChartWord> words;
  std::string letters;
};

// take(word) runs on each word before its letters are laid, so a caller
// may read marks of its own off them.
template <class Take>
ChartText chart_text(const std::string& text, Take&& take) {
  ChartText out;
  std::istringstream in(text);
  for (std::string item; in >> item;) {
    if (item == "|") {
      if (!out.words.empty()) out.words.back().closes = true;
      continue;
    }
    ChartWord w;
    std::istringstream parts(item);
    for (std::string p; std::getline(parts, p, '/');) w.parts.push_back(p);
    take(w);
    out.words.push_back(w);
  }
  for (ChartWord& w : out.words) {
    std::string word = w.parts[0];
    if (word.size() > 1 && word[0] == '-') {
      out.letters += '-';
      word.erase(0, 1);
    } else if (!out.letters.empty()) {
      out.letters += ' ';
    }
    const bool quoted = word.size() > 2 && word.front() == '"' && word.back() == '"';
    if (quoted) out.letters += '"', word = word.substr(1, word.size() - 2);
    w.from = static_cast<int>(out.letters.size());
    out.letters += windows_1252(word);
    w.to = static_cast<int>(out.letters.size());
    if (quoted) out.letters += '"';
  }
  return out;
}

}  // namespace program_test
