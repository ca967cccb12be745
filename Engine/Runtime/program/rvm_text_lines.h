// The line form the runtime's plain-text formats share (module data texts,
// program schema texts): one item a line, "#" at a line's start a comment,
// a line that starts with "+" continuing the one above, words separated by
// blanks or tabs.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace rvm {

struct TextLine {
  std::string text;
  int number;  // of its first line in the text, from 1
};

// The logical lines of a text, comments and empty lines left out; false,
// with the line in *bad_line, at a continuation line with nothing above it.
bool text_lines(const char* text, std::size_t size, std::vector<TextLine>* out, int* bad_line);

// The words of a line.
std::vector<std::string> text_words(const std::string& s);

}  // namespace rvm
