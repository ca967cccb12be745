// A word chart for the category rules of the Italian program, or of
// another program whose words carry the same fields (the dialect the
// fixture is made for: the Italian one unless a derived fixture names
// another): the words of a sentence with the fields the tagging would have
// given them, a rule run on one word, and the fields it leaves. Texts are
// written in UTF-8 and laid in Windows-1252.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/common/word_chart_text.h"

namespace itit61_test {

using Italian = program_test::Of<0x50000>;

class CategoryChart : public program_test::Instance {
 protected:
  explicit CategoryChart(int32_t dialect = Italian::kDialect) : Instance(dialect) {}

  // Lays the sentence: words written "letters/category/subcat/stress"
  // (a part left out or "-" keeps the default: undef, non, 0), a "|"
  // closing an intonation phrase; a word written "letters+" is marked
  // for gender agreement (reproc gendr), one written "letters!" carries
  // the user's stress annotation, one written "^letters" is written with a
  // capital (its first letter's case upper, as the lower-casing leaves
  // it). A hyphen written before a word stands
  // in the blank's place, double quotes around it quote it. The major
  // phrase and the sentence span them all.
  void lay(const std::string& text) {
    rvm::LangScope scope(program_->lang);
    initrvm(in_, 0, nullptr);
    // The word's own marks, read off its letters: a capital, the gender
    // agreement, the user's stress.
    struct Marks {
      bool capital = false, gender = false, annotated = false;
    };
    std::vector<Marks> marks;
    const program_test::ChartText laid = program_test::chart_text(text, [&](program_test::ChartWord& w) {
      Marks m;
      std::string& letters = w.parts[0];
      if (letters.size() > 1 && letters[0] == '^') m.capital = true, letters.erase(0, 1);
      if (letters.size() > 1 && letters.back() == '+') m.gender = true, letters.pop_back();
      if (letters.size() > 1 && letters.back() == '!') m.annotated = true, letters.pop_back();
      marks.push_back(m);
    });
    const std::vector<program_test::ChartWord>& ws = laid.words;
    insert_text(rvm::chart(in_)->start_mark, rvm::chart(in_)->end_mark, laid.letters.c_str());
    for (const program_test::ChartWord& w : ws) insert_word(mark_after("inp", w.from), mark_after("inp", w.to));
    for (std::size_t k = 0; k < ws.size(); ++k)
      if (marks[k].capital) set_letter(ws[k].from, "letcase", "upper");
    int first = 0;
    for (std::size_t k = 0; k < ws.size(); ++k) {
      const int i = static_cast<int>(k);
      const std::vector<std::string>& p = ws[k].parts;
      if (p.size() > 1 && p[1] != "-") set_word(i, "category", p[1]);
      if (p.size() > 2 && p[2] != "-") set_word(i, "subcat", p[2]);
      if (p.size() > 3 && p[3] != "-") set_stress(i, static_cast<int16_t>(std::stoi(p[3])));
      if (marks[k].gender) set_word(i, "reproc", "gendr");
      if (marks[k].annotated) set_word(i, "annot", "str");
      if (ws[k].closes || k + 1 == ws.size()) {
        insert_short("inton_phr", left(first), right(i), 1);
        first = i + 1;
      }
    }
    // The phrase's and the sentence's limits under each program's names
    // (a name the program has not is left).
    for (const char* name :
         {"major_phr_start_ptr", "major_phrase_start", "sentence_start", "sent_start", "sentence_origin"})
      if (handle(name) != -1) set_ptr(name, left(0));
    for (const char* name : {"major_phr_end_ptr", "major_phrase_end", "sent_end_ptr"})
      if (handle(name) != -1) set_ptr(name, right(static_cast<int>(ws.size()) - 1));
  }
  int words() const { return static_cast<int>(chart_tokens("word").size()); }
  uint32_t word(int k) const { return chart_tokens("word")[static_cast<std::size_t>(k)]; }
  uint32_t left(int k) const { return rvm::tok_left(word(k)); }
  uint32_t right(int k) const { return rvm::tok_right(word(k)); }
  void set_word(int k, const char* field, const std::string& v) {
    const int code = value("word", field, v.c_str());
    ASSERT_GE(code, 0) << field << "=" << v;
    const int f = rvm::field_number(manifest(), "word", field);
    rvm::tok_data(word(k))[streams()[stream("word")].field_offsets[f]] = static_cast<unsigned char>(code);
  }
  // The enumerated field of the input letter at position i of the text.
  void set_letter(int i, const char* field, const char* v) {
    const int code = value("inp", field, v);
    ASSERT_GE(code, 0) << field << "=" << v;
    const int f = rvm::field_number(manifest(), "inp", field);
    const uint32_t letter = chart_tokens("inp")[static_cast<std::size_t>(i)];
    rvm::tok_data(letter)[streams()[stream("inp")].field_offsets[f]] = static_cast<unsigned char>(code);
  }
  void set_stress(int k, int16_t level) {
    const int f = rvm::field_number(manifest(), "word", "stress_level");
    pvv::store<int16_t>(rvm::tok_data(word(k)) + streams()[stream("word")].field_offsets[f], level);
  }
  std::string name_of(int k, const char* field) const {
    const int f = rvm::field_number(manifest(), "word", field);
    const rvm_stream_decl& d = streams()[stream("word")];
    return d.fields[f].value_names[rvm::tok_data(word(k))[d.field_offsets[f]]];
  }
  // Word k's category and, when it has one, subcategory: "prep/artic",
  // "nounadj" (the subcategory's first value is the program's none).
  std::string reading(int k) const {
    const int f = rvm::field_number(manifest(), "word", "subcat");
    const std::string sub = name_of(k, "subcat");
    return name_of(k, "category") + (sub == streams()[stream("word")].fields[f].value_names[0] ? "" : "/" + sub);
  }
  int16_t stress(int k) const {
    const int f = rvm::field_number(manifest(), "word", "stress_level");
    return pvv::load<int16_t>(rvm::tok_data(word(k)) + streams()[stream("word")].field_offsets[f]);
  }
  // Word k's letters on the input stream.
  std::string letters(int k) const {
    std::string out;
    for (uint32_t c : tokens_over(word(k), "inp")) out += token_value(c, "inp", "name");
    return out;
  }
  // A rule on word k's edges.
  int32_t on_word(const char* rule, int k) { return run_quietly(rule, ptr_cell(0, left(k)), ptr_cell(1, right(k))); }
};

}  // namespace itit61_test
