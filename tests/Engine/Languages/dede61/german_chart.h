// A started German instance whose tests lay phones on the chart (a phone
// with its feature row, optionally another class or after mark), lay a
// sentence of words with their categories and phrases, or read the words
// built over the input.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "Engine/Languages/common/text/text_rules.h"
#include "tests/Engine/Languages/common/windows_1252.h"

namespace dede61_test {

using German = program_test::Of<0x40000>;

// The program reads Windows-1252; the tests' texts are written in UTF-8
// and hold only letters of Latin-1.
using program_test::windows_1252;

class GermanChart : public program_test::ProgramOf<German> {
 protected:
  // The words of the sentence read in go through the whole road, the
  // stages' messages kept off the test's output; a word that does not get
  // through fails the test, naming `what` and the rules it lacked.
  void speak_words_quietly(const char* what = "") {
    rvm::LangScope scope(program_->lang);
    testing::internal::CaptureStderr();
    std::string lacking;
    EXPECT_TRUE(lang_common::text::speak_sentence_words(in_, &lacking)) << what << ": " << lacking;
    testing::internal::GetCapturedStderr();
  }
  // The phone named so after the mark `last`: its token, and the new mark
  // after it in `next` (0 when it could not be laid). Runs under the
  // program's scope.
  uint32_t add_phone(uint32_t last, const std::string& name, const std::string& cls, const std::string& after,
                     uint32_t* next) {
    const rvm_stream_decl& decl = streams()[stream("phone")];
    const uint32_t token = lay_phone(last, name, next);
    if (token == 0) return 0;
    unsigned char* d = rvm::tok_data(token);
    if (!cls.empty())
      d[decl.field_offsets[rvm::field_number(manifest(), "phone", "class")]] =
          static_cast<unsigned char>(value("phone", "class", cls.c_str()));
    if (!after.empty())
      d[decl.field_offsets[rvm::field_number(manifest(), "phone", "after")]] =
          static_cast<unsigned char>(value("phone", "after", after.c_str()));
    return token;
  }
  // A field of the k-th token (from 0) of a stream, or -99 when there is
  // no such token.
  int32_t token_field(const char* s, std::size_t k, const char* field) const {
    const std::vector<uint32_t> t = chart_tokens(s);
    if (k >= t.size()) return -99;
    const rvm_stream_decl& d = streams()[stream(s)];
    const int f = rvm::field_number(manifest(), s, field);
    return rvm::read_scalar(rvm::tok_data(t[k]) + d.field_offsets[f], d.fields[f].type);
  }
  // Lays a chart written as phones and marks: "|" a word boundary (the
  // chart's ends are word edges too), "." a syllable boundary, "!" an
  // intonation-phrase boundary. Each other item is a phone, which
  // `phone(item, last)` lays after the mark `last`, answering the mark
  // after it (0: not laid). Runs under the program's scope.
  template <class F>
  void lay_marked(const std::string& line, F phone) {
    rvm::LangScope scope(program_->lang);
    initrvm(in_, 0, nullptr);
    uint32_t last = rvm::chart(in_)->start_mark;
    std::vector<uint32_t> word_edges{last};
    std::istringstream in(line);
    for (std::string t; in >> t;) {
      if (t == "|" || t == "." || t == "!") {
        if (t == "|") word_edges.push_back(last);
        EXPECT_EQ(vdef_proj(in_, last, stream("syllable")), 1);
        if (t == "!") {
          EXPECT_EQ(vdef_proj(in_, last, stream("inton_phr")), 1);
        }
        continue;
      }
      const uint32_t next = phone(t, last);
      ASSERT_NE(next, 0u) << t;
      last = next;
    }
    word_edges.push_back(last);
    for (std::size_t k = 0; k + 1 < word_edges.size(); ++k) {
      if (word_edges[k] == word_edges[k + 1]) continue;
      EXPECT_EQ(vdef_proj(in_, word_edges[k], stream("syllable")), 1);
      EXPECT_EQ(vdef_proj(in_, word_edges[k + 1], stream("syllable")), 1);
      insert_word(word_edges[k], word_edges[k + 1]);
    }
  }

  // Lays the sentence: words written
  // "letters/category[/subcat[/level[/annotation[/reproc]]]]" or
  // "letters/category[/subcat][:level]" (an empty part or "-" leaves the
  // default: category undef, subcat non, the level below, annotation
  // none, reproc no; a "!" first: the user stressed the word), a "|"
  // between two words
  // closing an intonation phrase, a "?" after a word making its phrase a
  // question. The letters go on inp with a blank between words (a hyphen
  // written first stands in the blank's place, a comma written first
  // before it, outside the word), in small letters when the text stage
  // would have made them so; a word token over each word, an
  // intonation-phrase token over each phrase; the major phrase and the
  // sentence span them all. A word without a level gets the one given
  // here, or keeps the token's own. Answers each phrase's first and last
  // word.
  std::vector<std::pair<int, int>> lay_words(const std::string& text, std::optional<int> level = std::nullopt,
                                             bool small_letters = false) {
    rvm::LangScope scope(program_->lang);
    initrvm(in_, 0, nullptr);
    struct Word {
      std::string letters, category, subcat, annot, reproc;
      std::optional<int> level;
      bool user = false, closes = false, question = false;
    };
    std::vector<Word> ws;
    std::istringstream in(text);
    for (std::string item; in >> item;) {
      if (item == "|" || item == "?") {
        if (!ws.empty()) (item == "|" ? ws.back().closes : ws.back().question) = true;
        continue;
      }
      Word w;
      w.level = level;
      if (item.size() > 1 && item[0] == '!') {
        w.user = true;
        item.erase(0, 1);
      }
      if (const std::size_t colon = item.find(':'); colon != std::string::npos && colon > 0) {
        w.level = std::stoi(item.substr(colon + 1));
        item.erase(colon);
      }
      std::istringstream parts(item);
      std::string given;
      std::getline(parts, w.letters, '/');
      std::getline(parts, w.category, '/');
      std::getline(parts, w.subcat, '/');
      if (std::getline(parts, given, '/') && !given.empty() && given != "-") w.level = std::stoi(given);
      std::getline(parts, w.annot, '/');
      std::getline(parts, w.reproc, '/');
      ws.push_back(w);
    }
    std::string letters;
    edges_.clear();
    for (Word& w : ws) {
      if (w.letters.size() > 1 && w.letters[0] == '-') {
        letters += '-';
        w.letters.erase(0, 1);
      } else if (w.letters.size() > 1 && w.letters[0] == ',') {
        letters += ", ";
        w.letters.erase(0, 1);
      } else if (!letters.empty()) {
        letters += ' ';
      }
      const int at = static_cast<int>(letters.size());
      for (const char ch : windows_1252(w.letters)) {
        const auto b = static_cast<unsigned char>(ch);
        const bool capital = (b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7);
        letters += static_cast<char>(small_letters && capital ? b + 0x20 : b);
      }
      edges_.push_back({at, static_cast<int>(letters.size())});
    }
    insert_text(rvm::chart(in_)->start_mark, rvm::chart(in_)->end_mark, letters.c_str());
    for (const auto& [a, b] : edges_) insert_word(mark_after("inp", a), mark_after("inp", b));
    std::vector<std::pair<int, int>> phrases;
    int first = 0;
    bool question = false;
    for (std::size_t k = 0; k < ws.size(); ++k) {
      const int i = static_cast<int>(k);
      set_word(i, "category", ws[k].category.empty() || ws[k].category == "-" ? "undef" : ws[k].category);
      set_word(i, "subcat", ws[k].subcat.empty() || ws[k].subcat == "-" ? "non" : ws[k].subcat);
      if (ws[k].user) set_word(i, "annot", "str");
      if (!ws[k].annot.empty() && ws[k].annot != "-") set_word(i, "annot", ws[k].annot);
      if (!ws[k].reproc.empty() && ws[k].reproc != "-") set_word(i, "reproc", ws[k].reproc);
      if (ws[k].level) set_level(i, *ws[k].level);
      question = question || ws[k].question;
      if (ws[k].closes || k + 1 == ws.size()) {
        insert_short("inton_phr", left(first), right(i), 1);
        if (question) set_phrase_type(static_cast<int>(phrases.size()), "?");
        phrases.push_back({first, i});
        first = i + 1;
        question = false;
      }
    }
    if (ws.empty()) return phrases;
    const int last = static_cast<int>(ws.size()) - 1;
    set_ptr("major_phr_start", left(0));
    set_ptr("major_phr_end", right(last));
    set_ptr("sent_start", left(0));
    set_ptr("sent_end", right(last));
    return phrases;
  }
  // Word k's left and right edges on the word stream (0 for no word).
  uint32_t left(int k) const { return k < 0 ? 0 : rvm::tok_left(chart_tokens("word")[static_cast<std::size_t>(k)]); }
  uint32_t right(int k) const { return k < 0 ? 0 : rvm::tok_right(chart_tokens("word")[static_cast<std::size_t>(k)]); }
  // Where word k of the sentence laid last begins and ends among the
  // letters of inp; the mark after its n-th letter.
  std::pair<int, int> letters_of(int k) const { return edges_[static_cast<std::size_t>(k)]; }
  uint32_t inside(int k, int n) const { return mark_after("inp", letters_of(k).first + n); }
  // The letters before a mark (over the marks standing at one place), or -1.
  int place_of(uint32_t mark) const {
    const int is = stream("inp");
    for (int k = 0; k <= static_cast<int>(letters().size()); ++k)
      for (uint32_t x = mark_after("inp", k); x != 0 && rvm::is_mark(x); x = rvm::right(in_, x, is))
        if (x == mark) return k;
    return -1;
  }
  // A one-byte field of word k by its value's name; its stress level; the
  // type of phrase p by its value's name.
  void set_word(int k, const char* field, const std::string& v) {
    const int code = value("word", field, v.c_str());
    ASSERT_GE(code, 0) << field << "=" << v;
    const int f = rvm::field_number(manifest(), "word", field);
    rvm::tok_data(chart_tokens("word")[static_cast<std::size_t>(k)])[streams()[stream("word")].field_offsets[f]] =
        static_cast<unsigned char>(code);
  }
  void set_level(int k, int level) {
    const int f = rvm::field_number(manifest(), "word", "stress_level");
    pvv::store<int16_t>(rvm::tok_data(chart_tokens("word")[static_cast<std::size_t>(k)]) +
                            streams()[stream("word")].field_offsets[f],
                        static_cast<int16_t>(level));
  }
  int16_t stress(int k) const {
    const int f = rvm::field_number(manifest(), "word", "stress_level");
    return pvv::load<int16_t>(rvm::tok_data(chart_tokens("word")[static_cast<std::size_t>(k)]) +
                              streams()[stream("word")].field_offsets[f]);
  }
  // The words' levels, blank-separated.
  std::string levels() const {
    std::string out;
    for (std::size_t k = 0; k < chart_tokens("word").size(); ++k)
      out += (out.empty() ? "" : " ") + std::to_string(stress(static_cast<int>(k)));
    return out;
  }
  void set_phrase_type(int p, const char* type) {
    const int code = value("inton_phr", "type", type);
    ASSERT_GE(code, 0) << type;
    const int f = rvm::field_number(manifest(), "inton_phr", "type");
    rvm::tok_data(chart_tokens("inton_phr")[static_cast<std::size_t>(p)])[streams()[stream("inton_phr")].field_offsets[f]] =
        static_cast<unsigned char>(code);
  }

  // The words of the word stream, blank-separated.
  std::string words() const {
    std::string out;
    const std::string text = letters();
    for (uint32_t w : chart_tokens("word")) {
      int from = -1, to = -1;
      for (int k = 0; k <= static_cast<int>(text.size()); ++k) {
        if (mark_after("inp", k) == rvm::tok_left(w) && from < 0) from = k;
        if (mark_after("inp", k) == rvm::tok_right(w)) to = k;
      }
      out += (out.empty() ? "" : " ") + (from >= 0 && to >= from ? text.substr(from, to - from) : "?");
    }
    return out;
  }

 private:
  // Each laid word's first letter and the letter after its last, on inp.
  std::vector<std::pair<int, int>> edges_;
};

}  // namespace dede61_test
