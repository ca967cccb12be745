// A word chart for a program's category rules, whatever its word fields:
// the words of a sentence with the marks the tagging would have given
// them, a rule run on one word, and the marks it leaves. Texts are
// written in UTF-8 and laid in Windows-1252.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/common/word_chart_text.h"

namespace program_test {

template <class Of>
class CategoryChartOf : public ProgramOf<Of> {
 protected:
  using Base = ProgramOf<Of>;
  using Base::in_;
  using Base::program_;

  // Lays the sentence: words written "letters/field=value/...", each
  // field of the word stream by its name ("stress=-1" the stress level,
  // "phones=s.E.d.u" the word's phones, dot-separated), a "|" closing an
  // intonation phrase; a hyphen written before a word stands in the
  // blank's place, double quotes around it quote it. The major phrase
  // (the global named by `major_start`) starts at the first word.
  void lay(const std::string& text, const char* major_start = "major_phrase_start") {
    rvm::LangScope scope(program_->lang);
    initrvm(in_, 0, nullptr);
    const ChartText laid = chart_text(text, [](ChartWord&) {});
    const std::vector<ChartWord>& ws = laid.words;
    this->insert_text(rvm::chart(in_)->start_mark, rvm::chart(in_)->end_mark, laid.letters.c_str());
    for (const ChartWord& w : ws) this->insert_word(this->mark_after("inp", w.from), this->mark_after("inp", w.to));
    int first = 0;
    for (std::size_t k = 0; k < ws.size(); ++k) {
      const int i = static_cast<int>(k);
      for (std::size_t p = 1; p < ws[k].parts.size(); ++p) {
        const std::string& part = ws[k].parts[p];
        const std::size_t eq = part.find('=');
        ASSERT_NE(eq, std::string::npos) << part;
        const std::string field = part.substr(0, eq), v = part.substr(eq + 1);
        if (field == "stress")
          set_stress(i, static_cast<int16_t>(std::stoi(v)));
        else if (field == "phones")
          lay_phones(i, v);
        else
          set_word(i, field.c_str(), v);
      }
      if (ws[k].closes || k + 1 == ws.size()) {
        this->insert_short("inton_phr", left(first), right(i), 1);
        first = i + 1;
      }
    }
    if (major_start != nullptr) this->set_ptr(major_start, left(0));
  }
  uint32_t word(int k) const { return this->chart_tokens("word")[static_cast<std::size_t>(k)]; }
  uint32_t left(int k) const { return rvm::tok_left(word(k)); }
  uint32_t right(int k) const { return rvm::tok_right(word(k)); }
  int field_offset(const char* field) const {
    const int f = rvm::field_number(this->manifest(), "word", field);
    return this->streams()[this->stream("word")].field_offsets[f];
  }
  void set_word(int k, const char* field, const std::string& v) {
    const int code = this->value("word", field, v.c_str());
    ASSERT_GE(code, 0) << field << "=" << v;
    rvm::tok_data(word(k))[field_offset(field)] = static_cast<unsigned char>(code);
  }
  void set_stress(int k, int16_t level) { pvv::store<int16_t>(rvm::tok_data(word(k)) + field_offset("stress_level"), level); }
  int16_t stress(int k) const { return pvv::load<int16_t>(rvm::tok_data(word(k)) + field_offset("stress_level")); }
  std::string name_of(int k, const char* field) const { return this->token_value(word(k), "word", field); }
  // The word's phones, laid over its letters.
  void lay_phones(int k, const std::string& dotted) {
    std::vector<uint8_t> values;
    std::istringstream in(dotted);
    for (std::string p; std::getline(in, p, '.');) {
      const int code = this->value("phone", "name", p.c_str());
      ASSERT_GE(code, 0) << p;
      values.push_back(static_cast<uint8_t>(code));
    }
    this->insert("phone", left(k), right(k), values);
  }
  std::string phones(int k) const { return this->names_over(word(k), "phone"); }
  // A rule on word k's edges.
  int32_t on_word(const char* rule, int k) {
    return this->run_quietly(rule, this->ptr_cell(0, left(k)), this->ptr_cell(1, right(k)));
  }
};

}  // namespace program_test
