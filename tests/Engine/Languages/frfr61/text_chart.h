// A chart for the text stage of either French program: the text laid
// before the input's end (with a word token over each blank-separated
// word when asked), the globals a reader leaves set first, a rule run on
// a range of the text, and the text read back in UTF-8. Base is the
// program's fixture (program_test::ProgramOf<...>).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Text/cp1252.h"
#include "tests/Engine/Languages/frfr61/cp1252_text.h"

namespace french_test {

// Globals set before a rule runs: each to a number, or to the value of a
// constant named so.
using State = std::vector<std::pair<const char*, const char*>>;

template <class Base>
class TextChart : public Base {
 protected:
  // The text put on the chart before the input's end, with a word token
  // over each blank-separated word when words is set.
  void lay(const std::string& utf8, bool words = false) {
    const std::string text = cp1252(utf8);
    std::vector<uint8_t> values;
    for (char c : text) {
      const int v = this->value("inp", "name", std::string(1, c).c_str());
      EXPECT_GE(v, 0) << utf8;
      values.push_back(static_cast<uint8_t>(v));
    }
    this->insert("inp", rvm::chart(this->in_)->start_mark, this->ptr("input_end"), values);
    if (!words) return;
    for (std::size_t i = 0; i < text.size();) {
      const std::size_t j = std::min(text.find(' ', i), text.size());
      this->insert_word(after(static_cast<int>(i)), after(static_cast<int>(j)));
      i = j + 1;
    }
  }
  uint32_t after(int k) const { return this->mark_after("inp", k); }
  // A word token over the characters from place a to place b.
  void word(int a, int b) { this->insert_word(after(a), after(b)); }
  // A new started instance in place of the test's, for the next case.
  void fresh() {
    this->TearDown();
    this->SetUp();
  }
  void set(const State& state) {
    for (const auto& [name, v] : state)
      this->set_global(name, v[0] >= '0' && v[0] <= '9' ? static_cast<int16_t>(std::stoi(v)) : this->global(v));
  }
  // The chart's letters in UTF-8, without the input's end after them.
  std::string text() const {
    std::string out;
    for (char c : this->letters()) {
      char buf[4];
      const char* end = pv::text::put_utf8(buf, pv::text::cp1252_code_point(static_cast<unsigned char>(c)));
      out.append(buf, static_cast<std::size_t>(end - buf));
    }
    if (!out.empty()) out.pop_back();
    return out;
  }
  // Runs a rule on the characters from place a to place b of the text.
  int32_t on_range(const char* rule, const std::string& utf8, int a, int b, const State& state = {},
                   bool words = false) {
    lay(utf8, words);
    set(state);
    return this->run_quietly(rule, this->ptr_cell(0, after(a)), this->ptr_cell(1, after(b)));
  }
  int32_t at(const char* rule, const std::string& utf8, int k, const State& state = {}, bool words = false) {
    lay(utf8, words);
    set(state);
    return this->run_quietly(rule, this->ptr_cell(0, after(k)));
  }
};

}  // namespace french_test
