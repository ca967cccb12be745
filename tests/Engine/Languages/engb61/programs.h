// Both English programs registered and bound, as the engine binds them,
// for the UK program's tests, which link the programs' areas without the
// engine library that registers them.
#pragma once

#include <gtest/gtest.h>

#include "Engine/Languages/engb61/engb61.h"
#include "Engine/Languages/engb61/engb61_program.h"
#include "Engine/Languages/enus61/enus61.h"

namespace engb61_test {

inline void bind_both() {
  ASSERT_EQ(rvm_lang_register_enus61(), 0);
  ASSERT_EQ(rvm_lang_register_engb61(), 0);
  rvm_lang_bind_all();
  ASSERT_EQ(rvm_lang_enus61.id, 0x10000);
  ASSERT_EQ(rvm_lang_engb61.id, 0x10001);
}

// The UK program for the rule fixture of US English's tests
// (tests/Engine/Languages/enus61/program_fixture.h).
struct UkEnglish {
  static rvm_lang& lang() { return rvm_lang_engb61; }
  static const rvm::Manifest& manifest() { return engb61::manifest(); }
  static int rule_index(const char* name) { return engb61::rule_index(name); }
  static const rvm_rule& rule(int index) { return engb61::program_rules().rules[index]; }
  static void bind() { bind_both(); }
};

}  // namespace engb61_test
