// A chart of the Castilian tests whose instance is a Mexican one: the two
// programs share their streams, globals and chart, so the chart is laid
// as a Castilian one is and the rules are run from the Mexican table.
#pragma once

#include <gtest/gtest.h>

#include "Engine/Languages/esmx61/esmx61.h"
#include "Engine/Languages/esmx61/esmx61_program.h"
#include "tests/Engine/Languages/eses61/charts.h"

namespace esmx61_test {

class MexicanChart : public eses61_test::NumberChart {
 protected:
  void SetUp() override {
    NumberChart::SetUp();
    ASSERT_EQ(rvm_lang_esmx61.id, 0x20001);
    castilian_ = in_;
    rvm::LangScope scope(&rvm_lang_esmx61);
    in_ = rvm_new();
    ASSERT_NE(in_, nullptr);
    ASSERT_EQ(jynwinMainDLL(in_, 1, nullptr), 1);
    ASSERT_EQ(run_mx("set_lang_global_constants"), 0);
    ASSERT_EQ(run_mx("init_lang_vars"), 0);
  }
  void TearDown() override {
    if (in_ != castilian_) {
      rvm::LangScope scope(&rvm_lang_esmx61);
      if (in_ != nullptr) rvm_delete(in_);
      in_ = castilian_;
    }
    NumberChart::TearDown();
  }
  // A rule of the Mexican table, on pointer cells or variables.
  template <class... P>
  int32_t run_mx(const char* rule, P... params) {
    rvm::LangScope scope(&rvm_lang_esmx61);
    const int index = esmx61::rule_index(rule);
    EXPECT_GE(index, 0) << rule;
    const uint32_t words[] = {pvv::ref(in_), static_cast<uint32_t>(params)...};
    return rvm_run_rule(in_, &esmx61::program_rules().rules[index], words, sizeof...(P) + 1);
  }
  void* castilian_ = nullptr;
};

}  // namespace esmx61_test
