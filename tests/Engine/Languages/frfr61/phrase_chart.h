// What the phrasing tests of several programs read on their word charts
// (word_chart.h) and their sentences: the word a rule left a position at,
// a field of a phrase token, and a sentence's phrases with their words and
// "type/nuc_tone/phr_tone/bound_tone".
#pragma once

#include <cstdint>
#include <string>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/marked_text.h"
#include "tests/Engine/Languages/frfr61/word_chart.h"

namespace frfr61_test {

template <class Program>
class PhraseChartOf : public WordChartOf<Program> {
  using Base = WordChartOf<Program>;

 protected:
  using Base::end;
  using Base::in_;
  using Base::manifest;
  using Base::program_;
  using Base::start;
  using Base::stream;
  using Base::streams;
  using Base::words_;

  // The word whose start (or end) the position in cell i is, or -1.
  int word_at(int i, bool end_edge = false) const {
    const uint32_t at = pvv::load<uint32_t>(this->cells_ + 8 * i, 4);
    for (int w = 0; w < static_cast<int>(words_.size()); ++w)
      if ((end_edge ? end(w) : start(w)) == at) return w;
    return -1;
  }
  // A field of the phrase token that starts at word w ("" when there is
  // none).
  std::string phrase_field(const char* field, int w = 0) const {
    rvm::LangScope scope(program_->lang);
    const int sn = stream("inton_phr");
    uint32_t t = start(w);
    for (int n = 0; n < 100 && t != 0 && rvm::is_mark(t); ++n) t = rvm::right(in_, t, sn);
    if (t == 0) return "";
    const rvm_stream_decl& d = streams()[sn];
    const int f = rvm::field_number(manifest(), "inton_phr", field);
    return d.fields[f].value_names[rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[f], d.fields[f].type)];
  }
};

// Sentences through the sentence loop: their phrases, each with its words
// and "type/nuc_tone/phr_tone/bound_tone".
template <class Program>
class PhraseSentencesOf : public frfr61_marked::SentenceReader<program_test::ProgramOf<Program>> {
 protected:
  std::string phrases_of(const std::string& text) {
    std::string out;
    this->each_sentence(text, [&] {
      for (uint32_t p : this->chart_tokens("inton_phr")) {
        std::string words;
        for (uint32_t w : this->tokens_over(p, "word"))
          words += (words.empty() ? "" : " ") + this->names_over(w, "inp");
        out += (out.empty() ? "[" : " [") + words + "] " + this->token_value(p, "inton_phr", "type") + '/' +
               this->token_value(p, "inton_phr", "nuc_tone") + '/' + this->token_value(p, "inton_phr", "phr_tone") +
               '/' + this->token_value(p, "inton_phr", "bound_tone");
      }
      return true;
    });
    return out;
  }
};

}  // namespace frfr61_test
