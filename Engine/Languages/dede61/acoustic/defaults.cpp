// The German formant targets flattened at a phrase's edge: a consonant
// that opens a phrase holds its end targets from its start, one that
// closes a phrase holds its start targets to its end (F1 excepted, whose
// fall into the pause the voice makes itself).
#include "Engine/Languages/dede61/acoustic/acoustic_rules.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::acoustic {
namespace defaults {
namespace {

#define DEF_EDGE_USES(X)                                                                        \
  X(Short, F1_start, "F1_start") X(Short, F2_start, "F2_start") X(Short, F3_start, "F3_start") \
  X(Short, F4_start, "F4_start") X(Short, F5_start, "F5_start") X(Short, F1_end, "F1_end")     \
  X(Short, F2_end, "F2_end") X(Short, F3_end, "F3_end") X(Short, F4_end, "F4_end")             \
  X(Short, F5_end, "F5_end")
RVM_USES(EdgeUses, DEF_EDGE_USES);

// -1: the target is not set.
constexpr int16_t kUnset = -1;

void hold(rvm::Rule& r, const rvm::use::Short& from, const rvm::use::Short& to) {
  if (from.get(r) != kUnset) to.set(r, from.get(r));
}

bool set_phr_init_form_vals(rvm::Rule& r, const EdgeUses& u) {
  hold(r, u.F1_end, u.F1_start);
  hold(r, u.F2_end, u.F2_start);
  hold(r, u.F3_end, u.F3_start);
  hold(r, u.F4_end, u.F4_start);
  hold(r, u.F5_end, u.F5_start);
  return true;
}

bool set_phr_fin_form_vals(rvm::Rule& r, const EdgeUses& u) {
  hold(r, u.F2_start, u.F2_end);
  hold(r, u.F3_start, u.F3_end);
  hold(r, u.F4_start, u.F4_end);
  hold(r, u.F5_start, u.F5_end);
  return true;
}

}  // namespace
}  // namespace defaults

using defaults::set_phr_fin_form_vals;
using defaults::set_phr_init_form_vals;
RVM_SHARED(set_phr_init_form_vals);
RVM_SHARED(set_phr_fin_form_vals);

}  // namespace dede61::acoustic
