// What the text readers' tests read of the input after a reading: its
// runs of letters as words, and whether they hold the words a reader
// places, in their order (the words between them are other readers');
// and the rows of their tables.
#pragma once

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

namespace program_test {

// What a rule run answers: read (succeeded) or refused (failed).
inline constexpr int32_t kRead = 0, kRefused = 94;
// The input's end mark, which follows every text laid on a started
// instance.
inline constexpr const char* kEnd = " ";

// A row of a reader's table: the text, whether it is read, where the
// reading ends (characters of the text as written), and the words the
// reader itself places, in their order.
struct ReaderRow {
  const char* text;
  int32_t rc;
  int end;
  const char* words;
};

// The runs of letters of a Windows-1252 text (digits and signs between
// them split them; the characters of `also` count as letters),
// blank-separated.
inline std::string letter_runs(const std::string& text, const char* also = "") {
  std::string words, run;
  for (const char ch : text + " ") {
    const auto b = static_cast<unsigned char>(ch);
    if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b >= 0xC0 || (ch != 0 && std::strchr(also, ch) != nullptr)) {
      run += ch;
    } else if (!run.empty()) {
      words += (words.empty() ? "" : " ") + run;
      run.clear();
    }
  }
  return words;
}

// The text's runs of letters hold these words in this order.
inline bool holds_in_order(const std::string& text, const std::string& words, const char* also = "") {
  std::istringstream have(letter_runs(text, also)), want(words);
  std::string h, w;
  while (want >> w) {
    bool found = false;
    while (!found && have >> h) found = h == w;
    if (!found) return false;
  }
  return true;
}

}  // namespace program_test
