// What the engine library says on standard error while it speaks, gathered
// by a tool so that a failure is told on one line: a part not in this
// build names itself there (the engine tells no caller otherwise whether a
// dialect's rule program is built), and a language whose rule program is
// missing is told as such.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/printable.h"

namespace pv_tools {

// Standard error goes to a temporary file from begin() to end(), which
// gives back what was written there.
class EngineNotes {
 public:
  void begin() {
    std::fflush(stderr);
    file_ = std::tmpfile();
    saved_ = file_ != nullptr ? dup(STDERR_FILENO) : -1;
    if (saved_ < 0 || dup2(fileno(file_), STDERR_FILENO) < 0) end();
  }

  // What was said, one note a line.
  std::vector<std::string> end() {
    std::vector<std::string> notes;
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
      saved_ = -1;
    }
    text_.clear();
    if (file_ == nullptr) return notes;
    std::rewind(file_);
    char b[1024];
    for (size_t n; (n = std::fread(b, 1, sizeof b, file_)) > 0;) text_.append(b, n);
    std::fclose(file_);
    file_ = nullptr;
    const std::string& text = text_;
    for (size_t at = 0; at < text.size();) {
      size_t end = text.find('\n', at);
      if (end == std::string::npos) end = text.size();
      const std::string line = text.substr(at, end - at);
      if (!line.empty()) notes.push_back(printable(line, 200));
      at = end + 1;
    }
    return notes;
  }

  // What end() gathered, as it was written.
  const std::string& text() const { return text_; }

 private:
  std::FILE* file_ = nullptr;
  int saved_ = -1;
  std::string text_;
};

// An engine note without its "pvv: " prefix.
inline std::string note_text(const std::string& note) { return note.rfind("pvv: ", 0) == 0 ? note.substr(5) : note; }

// What the engine said of a rule program not in this build, up to its
// "; the call fails"; empty when it said nothing of the kind.
inline std::string missing_program(const std::vector<std::string>& said) {
  for (const std::string& note : said)
    if (note.find(" rule program is not part of this build") != std::string::npos) {
      const std::string text = note_text(note);
      return text.substr(0, text.find(';'));
    }
  return {};
}

}  // namespace pv_tools
