// The line form of the runtime's plain-text formats.
#include "Engine/Runtime/program/rvm_text_lines.h"

#include <cstring>

namespace rvm {

bool text_lines(const char* text, std::size_t size, std::vector<TextLine>* out, int* bad_line) {
  std::size_t pos = 0;
  int number = 0;
  while (pos < size) {
    const char* start = text + pos;
    const void* nl = std::memchr(start, '\n', size - pos);
    const std::size_t len = nl == nullptr ? size - pos : static_cast<std::size_t>(static_cast<const char*>(nl) - start);
    // Without a final newline this passes size by one, which ends the loop.
    pos += len + 1;
    ++number;
    std::string line(start, len);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '+') {
      if (out->empty()) {
        *bad_line = number;
        return false;
      }
      out->back().text += " " + line.substr(1);
      continue;
    }
    out->push_back({line, number});
  }
  return true;
}

std::vector<std::string> text_words(const std::string& s) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    // Trailing blanks leave i equal to start, so no empty word is added.
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

}  // namespace rvm
