// What the French figure tests share for reading their hand-marked tables.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Engine/Text/cp1252.h"

namespace frfr61_marked {

// Letters only, in lower case (Windows-1252): what both sides of an
// alignment are compared on, so that apostrophes, hyphens, blanks and signs
// never count.
inline std::string letters_of(const std::string& s) {
  std::string out;
  for (unsigned char c : s) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    else if (c >= 0xC0 && c <= 0xDE && c != 0xD7) c += 0x20;
    else if (c == 0x8C) c = 0x9C;
    if ((c >= 'a' && c <= 'z') || c == 0x9C || (c >= 0xDF && c != 0xF7)) out += static_cast<char>(c);
  }
  return out;
}

// The letter pass writes î as i before the words are made (dîner is read
// over d i n e r), so an alignment compares the two sides with î and i as
// one letter; else every word after a î would count as parted.
inline bool same_letter(char expected, char said) {
  const auto folded = [](char c) { return static_cast<unsigned char>(c) == 0xEE ? 'i' : c; };
  return folded(expected) == folded(said);
}

// A line of a table (UTF-8) in the program's Windows-1252.
inline std::string narrow(const std::string& utf8) {
  std::string s, error;
  EXPECT_TRUE(pv::text::narrow_to_cp1252(utf8.data(), utf8.size(), "table", &s, &error)) << error;
  return s;
}

// A fixture that reads a table's text sentence by sentence.
template <class Fixture>
class SentenceReader : public Fixture {
 protected:
  // Every sentence of the text through the sentence loop of a fresh
  // program: take() sees each as the loop leaves it, before the sentence is
  // spoken (which clears the chart) and the next one read, and returns
  // whether it found any word; a sentence without one ends the reading.
  template <class Take>
  void each_sentence(const std::string& text, Take take) {
    this->TearDown();
    this->SetUp();
    this->write_input(text.c_str());
    testing::internal::CaptureStderr();
    this->run("reset_sent_vars");
    this->run("get_tok");
    for (int sentence = 0; sentence < 8; ++sentence) {
      this->set_global("sentence_complete", 0);
      for (int i = 0; i < 20 && this->global("sentence_complete") == 0; ++i) {
        this->run("get_input");
        this->run("normalize_text", this->ptr_cell(0, this->ptr("sentence_start")),
                  this->ptr_cell(1, this->ptr("sentence_cut")));
      }
      if (this->global("sentence_complete") == 0 || !take()) break;
      this->run("apply_rules");
      this->run("reset_sent_vars");
    }
    testing::internal::GetCapturedStderr();
  }
  // The words of the sentence the loop left, blank-separated.
  std::string sentence_words() const {
    std::string words;
    for (uint32_t w : this->chart_tokens("word"))
      if (const std::string l = letters_of(this->names_over(w, "inp")); !l.empty())
        words += (words.empty() ? "" : " ") + l;
    return words;
  }
  // The words of the text's sentences, the sentences parted by `between`.
  std::string words_of(const char* text, const char* between = " ") {
    std::string said;
    each_sentence(narrow(text), [&] {
      const std::string words = sentence_words();
      if (words.empty()) return false;
      said += (said.empty() ? "" : between) + words;
      return true;
    });
    return said;
  }
};

}  // namespace frfr61_marked
