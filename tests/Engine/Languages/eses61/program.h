// The Castilian Spanish program registered and bound, as the engine binds
// it, for the program's tests (the engine library does not register it
// yet), and small readers of its instances and tokens.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/eses61/eses61.h"
#include "Engine/Languages/eses61/eses61_program.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_start.h"

namespace eses61_test {

inline void bind() {
  ASSERT_EQ(rvm_lang_register_enus61(), 0);
  ASSERT_EQ(rvm_lang_register_eses61(), 0);
  rvm_lang_bind_all();
  ASSERT_EQ(rvm_lang_eses61.id, eses61::kDialect);
}

// A started instance of the program, deleted with the fixture.
class Instance : public ::testing::Test {
 protected:
  void SetUp() override {
    bind();
    rvm::LangScope scope(&rvm_lang_eses61);
    in_ = rvm_new();
    ASSERT_NE(in_, nullptr);
    ASSERT_EQ(jynwinMainDLL(in_, 1, nullptr), 1);
  }
  void TearDown() override {
    rvm::LangScope scope(&rvm_lang_eses61);
    if (in_ != nullptr) rvm_delete(in_);
  }
  int32_t run(const char* rule) {
    rvm::LangScope scope(&rvm_lang_eses61);
    const int index = eses61::rule_index(rule);
    EXPECT_GE(index, 0) << rule;
    const uint32_t self = pvv::ref(in_);
    return rvm_run_rule(in_, &eses61::program_rules().rules[index], &self, 1);
  }
  int16_t global(const char* name) {
    const int32_t h = rvm::global_handle(eses61::manifest(), name);
    EXPECT_NE(h, -1) << name;
    return rvm::get_short(in_, h);
  }
  void set_global(const char* name, int16_t v) {
    rvm::set_short(in_, rvm::global_handle(eses61::manifest(), name), v);
  }
  void* in_ = nullptr;
};

}  // namespace eses61_test
