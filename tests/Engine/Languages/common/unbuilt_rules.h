// The rules of a list that are not built yet in a program (todo rows, or
// no row at all), for the tests of readings that pass through another
// stage's rules: such a test waits for them, naming them.
#pragma once

#include <initializer_list>
#include <string>

#include "Engine/Runtime/program/rvm_form.h"

namespace program_test {

// The names among `rules` that the program (its rows and its index by
// name) has not built, parted by commas; empty when it has built them
// all.
inline std::string unbuilt(const rvm::ProgramRules& program, int (*index)(const char*),
                           std::initializer_list<const char*> rules) {
  std::string out;
  for (const char* name : rules) {
    const int k = index(name);
    if (k < 0 || program.kinds[k] == rvm::RowKind::todo) out += std::string(out.empty() ? "" : ", ") + name;
  }
  return out;
}

// The names of every todo row of the program, each after a blank; empty
// when every row stands for a built rule.
inline std::string todo_rows(const rvm::ProgramRules& program) {
  std::string out;
  for (int i = 0; i < program.rule_count; ++i)
    if (program.kinds[i] == rvm::RowKind::todo) out += std::string(" ") + program.rules[i].name;
  return out;
}

}  // namespace program_test
