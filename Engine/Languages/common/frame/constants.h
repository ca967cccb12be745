// The start's constants: a program's schema lists the constants its start
// stores in its globals (constants.schema), in the order it stores them,
// and the build makes that list the program's constants() (tools/
// program-pack). The one body that stores them is here, bound by every
// program that keeps its constants so: the table up to the voice table,
// the voice table (the program's set_voice_param_constants), the rest,
// then the language's own constants (set_lang_global_constants).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_program.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::frame {

// One constant of a program's list: its global, its stored word (a real's
// value x 10000) and its place in the constants table (0 outside it).
struct ProgramConstant {
  const char* name;
  int32_t value;
  int32_t place;
};

// A program's list, as the build made it.
struct ConstantsSource {
  const ProgramConstant* (*constants)();
  int (*count)();
  int (*before_voices)();  // how many of the table's constants precede the voice table
};

namespace detail {

struct ConstantCell {
  int32_t handle;
  int32_t value;
};

// The list's globals resolved once against the manifest of each program
// that binds the body (-1 for a constant the program has no global for).
// Never destroyed: a host's detached engine threads may still start an
// instance while the process exits.
template <const ConstantsSource& Source>
const std::vector<ConstantCell>& constant_cells() {
  static std::mutex& lock = *new std::mutex;
  static auto& by_program = *new std::map<const rvm_lang*, std::vector<ConstantCell>>;
  const rvm_lang* lang = rvm_lang_in_force();
  const std::lock_guard<std::mutex> hold(lock);
  auto [at, fresh] = by_program.try_emplace(lang);
  if (fresh) {
    const rvm::Manifest* m = rvm::program_manifest(lang);
    const ProgramConstant* list = Source.constants();
    if (m == nullptr) {
      for (int i = 0; i < Source.count(); ++i) at->second.push_back({-1, list[i].value});
    } else {
      const rvm::GlobalHandles handles(*m);
      for (int i = 0; i < Source.count(); ++i) at->second.push_back({handles(list[i].name), list[i].value});
    }
  }
  return at->second;
}

inline void store_constant(rvm::Rule& r, const ConstantCell& c) {
  if (c.handle == -1) return;
  const int code = static_cast<int>(static_cast<uint32_t>(c.handle) >> 24);
  if (code == rvm::kCodeShort)
    r.native(rvm::set_short, c.handle, static_cast<int16_t>(c.value));
  else
    r.native(rvm::set_int, c.handle, c.value);
}

}  // namespace detail

// The constants a program's stages give outside the shared table
// (outside_table in their schema files): the shared start stores only the
// table, so the program's own constants rule stores these.
template <const ConstantsSource& Source>
void store_constants_outside_table(rvm::Rule& r) {
  const auto& cells = detail::constant_cells<Source>();
  const ProgramConstant* list = Source.constants();
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (list[i].place == 0) detail::store_constant(r, cells[i]);
}

// The body: u names the rules set_voice_param_constants (voice_constants)
// and set_lang_global_constants (lang). A program whose start also bounds
// the token length by half the input block (token_limit, block_limit) and
// sums its two phrase sizes after the language's own constants (sum_a,
// sum_b, sum) names those globals in u too.
template <const ConstantsSource& Source, class U>
bool store_global_constants(rvm::Rule& r, const U& u) {
  const auto& cells = detail::constant_cells<Source>();
  const std::size_t before_voices = static_cast<std::size_t>(Source.before_voices());
  for (std::size_t i = 0; i < before_voices && i < cells.size(); ++i) detail::store_constant(r, cells[i]);
  r.call(u.voice_constants);
  for (std::size_t i = before_voices; i < cells.size(); ++i) detail::store_constant(r, cells[i]);
  if constexpr (requires { u.token_limit; }) {
    // Stored after the sizes run, which nothing later in the table
    // changes: half the block, rounded, where it is the smaller.
    const rvm::Real half = rvm::Real(u.block_limit.get(r)) / rvm::Real(2);
    if (half.to_int() < u.token_limit.get(r)) u.token_limit.set(r, static_cast<int16_t>(half.to_int()));
  }
  r.call(u.lang);
  if constexpr (requires { u.sum; })
    u.sum.set(r, static_cast<int16_t>(u.sum_a.get(r) + u.sum_b.get(r)));
  return true;
}

}  // namespace lang_common::frame
