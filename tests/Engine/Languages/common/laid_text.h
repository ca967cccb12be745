// A text laid on a started instance for a rule program's letter tests:
// written in UTF-8, put on the chart in the program's Windows-1252 before
// the input's end mark, a rule run on a span of it, and the characters
// read back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Text/cp1252.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace laid_text {

inline std::string cp1252(const std::string& utf8) {
  std::string out, error;
  EXPECT_TRUE(pv::text::narrow_to_cp1252(utf8.data(), utf8.size(), "test", &out, &error)) << error;
  return out;
}

template <class Of>
class LaidText : public program_test::ProgramOf<Of> {
 protected:
  // The text (UTF-8) put on the chart before the input's end mark.
  void lay(const std::string& utf8) {
    std::vector<uint8_t> values;
    for (char c : cp1252(utf8)) {
      const int v = this->value("inp", "name", std::string(1, c).c_str());
      EXPECT_GT(v, 0) << utf8;
      values.push_back(static_cast<uint8_t>(std::max(v, 0)));
    }
    this->insert("inp", rvm::chart(this->in_)->start_mark, this->ptr("input_end"), values);
  }
  void fresh() {
    this->TearDown();
    this->SetUp();
  }
  uint32_t after(int k) const { return this->mark_after("inp", k); }
  // The chart's characters, without the input's end mark after them.
  std::string text() const {
    std::string out = this->letters();
    if (!out.empty()) out.pop_back();
    return out;
  }
  // Runs a rule on the span from place a to place b of the laid text.
  int32_t on_span(const char* rule, int a, int b) {
    return this->run_quietly(rule, this->ptr_cell(0, after(a)), this->ptr_cell(1, after(b)));
  }
  static constexpr int32_t kFailed = pvv::kRuleFailed;
};

}  // namespace laid_text
