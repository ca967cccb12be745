// The program's own control rules: the constants of its module globals,
// and its language's own constants and start values. The entry rules, rule
// I/O, registration and resets are the common folder's
// (Engine/Languages/common/frame/control.cpp).
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_program.h"

namespace enus61 {
namespace {

#define CONSTANTS_USES(X)                               \
  X(Rule, voice_constants, "set_voice_param_constants") \
  X(Rule, lang, "set_lang_global_constants")
RVM_USES(ConstantsUses, CONSTANTS_USES);

// The constant globals and their values, resolved once against the
// manifest of each program that binds the body (-1 for a constant the
// program has no global for). Never destroyed: a host's detached engine
// threads may still start an instance while the process exits.
struct ConstantCell {
  int32_t handle;
  int32_t value;
};
const std::vector<ConstantCell>& constant_cells() {
  static std::mutex& lock = *new std::mutex;
  static auto& by_program = *new std::map<const rvm_lang*, std::vector<ConstantCell>>;
  const rvm_lang* lang = rvm_lang_in_force();
  const std::lock_guard<std::mutex> hold(lock);
  auto [at, fresh] = by_program.try_emplace(lang);
  if (fresh) {
    const rvm::Manifest* m = rvm::program_manifest(lang);
    if (m == nullptr) {
      for (int i = 0; i < constant_count(); ++i) at->second.push_back({-1, constants()[i].value});
    } else {
      const rvm::GlobalHandles handles(*m);
      for (int i = 0; i < constant_count(); ++i) at->second.push_back({handles(constants()[i].name), constants()[i].value});
    }
  }
  return at->second;
}

void store_constant(rvm::Rule& r, const ConstantCell& c) {
  if (c.handle == -1) return;
  const int code = static_cast<int>(static_cast<uint32_t>(c.handle) >> 24);
  if (code == rvm::kCodeShort)
    r.native(rvm::set_short, c.handle, static_cast<int16_t>(c.value));
  else
    r.native(rvm::set_int, c.handle, c.value);
}

bool set_global_constants(rvm::Rule& r, const ConstantsUses& u) {
  // The table's constants up to the run of 1 to 10, the voice table, the
  // sizes run (1000, 500, 100), then the rest of the table and the
  // constants outside it; the language's own constants last.
  const auto& cells = constant_cells();
  const std::size_t before_voices = static_cast<std::size_t>(constants_before_voices());
  for (std::size_t i = 0; i < before_voices; ++i) store_constant(r, cells[i]);
  r.call(u.voice_constants);
  for (std::size_t i = before_voices; i < cells.size(); ++i) store_constant(r, cells[i]);
  r.call(u.lang);
  return true;
}

// A language module's own constants and start values.
#define LANG_CONSTANTS_USES(X) X(Rule, callee, "set_eng_global_constants")
RVM_USES(LangConstantsUses, LANG_CONSTANTS_USES);
#define LANG_VARS_USES(X) X(Rule, callee, "init_eng_vars")
RVM_USES(LangVarsUses, LANG_VARS_USES);

}  // namespace

RVM_SHARED(set_global_constants);
RVM_SHARED_AS(set_lang_global_constants, call_only<LangConstantsUses>);
RVM_SHARED_AS(init_lang_vars, call_only<LangVarsUses>);

}  // namespace enus61
