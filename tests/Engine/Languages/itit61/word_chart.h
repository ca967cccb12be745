// A word chart of the Italian program for the category rules: a phrase
// laid as the text stage leaves it for the tagging (its letters, a word
// token over each word, one intonation phrase over them all, the
// sentence's start before the first word), and the word's fields read
// back. In the phrase, words are parted by blanks; a "|" inside a word
// parts its morphs (the last one an enclitic: dam|melo); "{category=det,
// subcat=artic,stress=1}" after a word gives it those fields, as an
// earlier pass would have. Texts are UTF-8, laid in Windows-1252.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/common/windows_1252.h"

namespace itit61_words {

using Italian = program_test::Of<0x50000>;

class WordChart : public program_test::ProgramOf<Italian> {
 protected:
  void lay(const std::string& utf8) {
    TearDown();
    SetUp();
    const std::string text = program_test::windows_1252(utf8);
    std::string letters;
    std::vector<std::vector<std::pair<std::string, std::string>>> given;
    std::vector<std::vector<int>> splits;
    edges_.clear();
    int from = -1;
    std::vector<int> cuts;
    const auto close = [&] {
      if (from < 0) return;
      edges_.push_back({from, static_cast<int>(letters.size())});
      given.emplace_back();
      splits.push_back(cuts);
      cuts.clear();
      from = -1;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (c == '{') {
        close();
        const std::size_t end = text.find('}', i);
        const std::string body = text.substr(i + 1, end - i - 1);
        for (std::size_t p = 0; p < body.size();) {
          const std::size_t comma = body.find(',', p), eq = body.find('=', p);
          const std::size_t stop = comma == std::string::npos ? body.size() : comma;
          given.back().push_back({body.substr(p, eq - p), body.substr(eq + 1, stop - eq - 1)});
          p = stop + 1;
        }
        i = end;
        continue;
      }
      if (c == '|') {
        cuts.push_back(static_cast<int>(letters.size()));
        continue;
      }
      if (c == ' ') {
        close();
      } else if (from < 0) {
        from = static_cast<int>(letters.size());
      }
      letters += c;
    }
    close();
    std::vector<uint8_t> values;
    for (char c : letters) {
      const int v = value("inp", "name", std::string(1, c).c_str());
      EXPECT_GT(v, 0) << utf8;
      values.push_back(static_cast<uint8_t>(v > 0 ? v : 0));
    }
    insert("inp", rvm::chart(in_)->start_mark, ptr("input_end"), values);
    for (std::size_t k = 0; k < edges_.size(); ++k) {
      const auto [a, b] = edges_[k];
      insert_word(mark_after("inp", a), mark_after("inp", b));
      // The morphs: a root up to the last cut, an enclitic after it.
      if (!splits[k].empty()) {
        const int cut = splits[k].back();
        insert("morph", mark_after("inp", a), mark_after("inp", cut), {static_cast<uint8_t>(value("morph", "name", "root"))});
        insert("morph", mark_after("inp", cut), mark_after("inp", b), {static_cast<uint8_t>(value("morph", "name", "clit"))});
      }
    }
    insert_short("inton_phr", left(0), right(count() - 1), 1);
    for (int k = 0; k < count(); ++k)
      for (const auto& [field, v] : given[static_cast<std::size_t>(k)]) set_word(k, field, v);
    set_ptr("sentence_start", left(0));
    set_ptr("sent_start", left(0));
  }
  int count() const { return static_cast<int>(edges_.size()); }
  uint32_t left(int k) const { return mark_after("inp", edges_[static_cast<std::size_t>(k)].first); }
  uint32_t right(int k) const { return mark_after("inp", edges_[static_cast<std::size_t>(k)].second); }
  uint32_t token(int k) const { return chart_tokens("word").at(static_cast<std::size_t>(k)); }
  void set_word(int k, const std::string& field, const std::string& v) {
    const rvm_stream_decl& d = streams()[stream("word")];
    if (field == "stress") {
      const int f = rvm::field_number(manifest(), "word", "stress_level");
      const int16_t level = static_cast<int16_t>(std::stoi(v));
      std::memcpy(rvm::tok_data(token(k)) + d.field_offsets[f], &level, sizeof level);
      return;
    }
    const int code = value("word", field.c_str(), v.c_str());
    ASSERT_GE(code, 0) << field << "=" << v;
    const int f = rvm::field_number(manifest(), "word", field.c_str());
    rvm::tok_data(token(k))[d.field_offsets[f]] = static_cast<unsigned char>(code);
  }
  std::string field(int k, const char* name) const {
    const rvm_stream_decl& d = streams()[stream("word")];
    const int f = rvm::field_number(manifest(), "word", name);
    return d.fields[f].value_names[rvm::read_scalar(rvm::tok_data(token(k)) + d.field_offsets[f], d.fields[f].type)];
  }
  int stress(int k) const {
    const rvm_stream_decl& d = streams()[stream("word")];
    const int f = rvm::field_number(manifest(), "word", "stress_level");
    return rvm::read_scalar(rvm::tok_data(token(k)) + d.field_offsets[f], d.fields[f].type);
  }
  // Word k's category and subcategory.
  std::string fields(int k) const { return field(k, "category") + " " + field(k, "subcat"); }
  // The rule on word k's marks (the last word when k is -1): the fields
  // it left, after "fails " when it failed. The rules that take the
  // root's marks too are handed the whole word as its root.
  std::string ask(const char* rule, int k = -1) {
    if (k < 0) k = count() - 1;
    const std::string name = rule;
    const uint32_t a = ptr_cell(0, left(k)), b = ptr_cell(1, right(k));
    int32_t rc;
    if (name == "mark_ital_content_word")
      rc = run_quietly(rule, a, ptr_cell(2, left(k)), ptr_cell(3, right(k)), b);
    else if (name == "is_unambig_nounadj")
      rc = run_quietly(rule, a, ptr_cell(2, left(k)), b);
    else
      rc = run_quietly(rule, a, b);
    return (rc == pvv::kRuleSucceeded ? "" : "fails ") + fields(k);
  }
  // The tagging pass's hook on word k: its four marks (the root the whole
  // word).
  std::string tag(int k = -1) {
    if (k < 0) k = count() - 1;
    const int32_t rc = run_quietly("mark_content_word", ptr_cell(0, left(k)), ptr_cell(1, left(k)),
                                   ptr_cell(2, right(k)), ptr_cell(3, right(k)));
    return (rc == pvv::kRuleSucceeded ? "" : "fails ") + fields(k);
  }

  std::vector<std::pair<int, int>> edges_;
};

}  // namespace itit61_words
