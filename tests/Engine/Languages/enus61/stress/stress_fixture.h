// Sentences laid on the chart by hand for the phrase-stress rules: each
// word a word token over its letters with its category, subcategory,
// contraction, user annotation and stress level; each intonation phrase an
// inton_phr token from its first word's start to its last word's end, with
// its type and nuclear tone; a blank between words.
#pragma once

#include <string>
#include <vector>

#include "tests/Engine/Languages/enus61/us_english.h"

namespace enus61_test {

// Turns plain structs into chart tokens and gives tests access to token fields by stream, index
// and name. A test describes its words and phrases, sentence() writes the text, the word and
// inton_phr tokens and then their fields, and the marks it keeps are passed to the rules as
// arguments. Defaults describe a plain unstressed noun, so a test names only what matters to it.
// Field names and enum values are looked up in the language's manifest and stream table.
struct HandWord {
  const char* text;
  int level = 0;
  const char* category = "noun";
  const char* subcat = "non";
  const char* annot = "none";
  const char* contrac = "no";
};
struct HandPhrase {
  std::vector<HandWord> words;
  const char* type = ".";
  const char* tone = "H";
};

class StressChart : public Program {
 protected:
  void sentence(const std::vector<HandPhrase>& phrases) {
    std::string text;
    for (const HandPhrase& p : phrases)
      for (const HandWord& w : p.words) text += (text.empty() ? "" : " ") + std::string(w.text);
    insert_text(ptr("chart_start"), ptr("input_end"), text.c_str());
    std::vector<std::pair<uint32_t, uint32_t>> spans;
    // Offset in letters from the chart's start. For "it was" the first word spans 0 to 2, the
    // blank moves the offset to 3, and the second spans 3 to 6.
    int at = 0;
    for (const HandPhrase& p : phrases)
      for (const HandWord& w : p.words) {
        const int n = static_cast<int>(std::string(w.text).size());
        spans.push_back({mark_after("inp", at), mark_after("inp", at + n)});
        at += n + 1;
      }
    for (const auto& [a, b] : spans) insert_word(a, b);
    std::size_t k = 0;
    starts_.clear();
    ends_.clear();
    for (const HandPhrase& p : phrases) {
      starts_.push_back(spans[k].first);
      // k runs through the words of all phrases. A phrase needs at least one word, because
      // spans[k] before this step and spans[k - 1] after it are taken as its first and last.
      k += p.words.size();
      ends_.push_back(spans[k - 1].second);
      // The token's value is the phrase number counted from 1, as starts_ has already grown.
      insert_short("inton_phr", starts_.back(), ends_.back(), static_cast<int16_t>(starts_.size()));
    }
    k = 0;
    // Fields are filled in only once every token exists, since set() finds a token by its index in
    // the stream.
    for (std::size_t p = 0; p < phrases.size(); ++p) {
      set("inton_phr", static_cast<int>(p), "type", value("inton_phr", "type", phrases[p].type));
      set("inton_phr", static_cast<int>(p), "nuc_tone", value("inton_phr", "nuc_tone", phrases[p].tone));
      for (const HandWord& w : phrases[p].words) {
        const int i = static_cast<int>(k++);
        set("word", i, "category", value("word", "category", w.category));
        set("word", i, "subcat", value("word", "subcat", w.subcat));
        set("word", i, "annot", value("word", "annot", w.annot));
        set("word", i, "contrac", value("word", "contrac", w.contrac));
        set("word", i, "stress_level", w.level);
      }
    }
    word_marks_ = spans;
  }
  // Runs the phrase-stress pass over phrase p.
  int32_t stress_phrase(int p = 0) {
    return run("adjust_words_in_phrase", ptr_cell(0, starts_[p]), ptr_cell(1, ends_[p]));
  }

  // Finds the field's number by name, reports its type and returns the address inside the token's
  // data. An index past the last token throws from at().
  unsigned char* field_at(const char* s, int k, const char* name, int16_t* type) const {
    const rvm_stream_decl& d = enus61::kStreamTable[stream(s)];
    const int f = rvm::field_number(enus61::manifest(), s, name);
    *type = d.fields[f].type;
    return rvm::tok_data(chart_tokens(s).at(static_cast<std::size_t>(k))) + d.field_offsets[f];
  }
  void set(const char* s, int k, const char* name, int v) {
    int16_t type = 0;
    unsigned char* at = field_at(s, k, name, &type);
    // An 8-bit enum takes one byte; any other field is written as 16 bits, so set() suits only
    // fields of these two widths.
    if (type == rvm::kTypeEnum8)
      *at = static_cast<unsigned char>(v);
    else
      pvv::store<int16_t>(at, static_cast<int16_t>(v));
  }
  int32_t get(const char* s, int k, const char* name) const {
    int16_t type = 0;
    const unsigned char* at = field_at(s, k, name, &type);
    return rvm::read_scalar(at, type);
  }
  std::string name_of(const char* s, int k, const char* name) const {
    const int f = rvm::field_number(enus61::manifest(), s, name);
    // The stored number indexes the field's value names, so this works only for fields that have
    // such names.
    return enus61::kStreamTable[stream(s)].fields[f].value_names[get(s, k, name)];
  }
  int level(int k) const { return get("word", k, "stress_level"); }
  std::vector<int> levels() const {
    std::vector<int> out;
    // Counts the word tokens on the chart, not the words laid, so a word added or lost by a rule
    // changes the length and fails the comparison.
    for (std::size_t k = 0; k < chart_tokens("word").size(); ++k) out.push_back(level(static_cast<int>(k)));
    return out;
  }

  std::vector<uint32_t> starts_, ends_;
  std::vector<std::pair<uint32_t, uint32_t>> word_marks_;
};

}  // namespace enus61_test
