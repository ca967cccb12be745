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

}  // namespace program_test
