// The run of one rule, shared by every rule body.
#include "Engine/Runtime/rules/rvm_rule.h"

#include <span>

#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/memory/pvv_frames_inline.h"

namespace rvm {

void Rule::submit_interval(int32_t track, int32_t value, int32_t t1, int32_t t2) {
  kavro61_submit_interval(in_, track, value, t1, t2);
}

namespace {
// The place and kind of field f of the token variable at var.
rvm_value_ref token_variable_ref(void* var, int32_t field) {
  set_var_selector(var, static_cast<int16_t>(field));
  const rvm_value_ref ref = tvar_ref(var);
  tvar_clear_selection(var);
  return ref;
}
}  // namespace

int32_t token_variable_field(void* var, int32_t field) {
  const rvm_value_ref ref = token_variable_ref(var, field);
  if (ref.type == kTypeShort) return pvv::load<int16_t>(ref.data);
  if (ref.type == kTypeReal || ref.type == kTypeInt) return pvv::load<int32_t>(ref.data);
  return pvv::load<uint8_t>(ref.data);
}

void set_token_variable_field(void* var, int32_t field, int32_t value) {
  const rvm_value_ref ref = token_variable_ref(var, field);
  if (ref.type == kTypeShort)
    pvv::store<int16_t>(ref.data, static_cast<int16_t>(value));
  else if (ref.type == kTypeReal || ref.type == kTypeInt)
    pvv::store<int32_t>(ref.data, value);
  else
    pvv::store<uint8_t>(ref.data, static_cast<uint8_t>(value));
}

int32_t run_rule_with(void* in, const Param* params, int count, int locals, RuleBody body, void* context) {
  if (count < 0 || count > kMaxRuleParams) return pvv::kRuleFailed;
  const int n = streams(in);
  const FrameLayout layout(n, locals);
  // The frame steps inline: every rule runs through them. The procedure
  // entry writes the save record and the fence positions before anything
  // reads them, and the fence list is read only as far as a fence()
  // wrote it: the frame is zeroed from the scan flags on (they, the
  // parameter cells and the locals start at zero).
  uint32_t frame_ref = 0;
  const pvv::RuleFrame taken = pvv::detail::open_rule_frame(
      *pvv::thread_ctx(), layout.size, layout.fence_at + 2 * static_cast<std::size_t>(n), &frame_ref);
  // A rule that did not run must not look to its caller as if it had
  // succeeded.
  if (taken.frame == nullptr) return pvv::kRuleFailed;
  unsigned char* frame = taken.frame;
  pvv_landing* landing = taken.landing;
  const uint32_t key = frame_ref + pvv::kRuleLandingSlot;
  int32_t result = pvv::kRuleFailed;
  bool entered = false;
  try {
    const int jumped = pvv_land_run(landing, [&] {
      if (enter_rule(in, frame, frame_ref, layout.fence_at, key) != 0) return;
      entered = true;
      Rule rule(in, frame, layout, landing, taken.ctx);
      for (int i = 0; i < count; ++i)
        if (get_parm(in, rule.param(i), pvv::at(params[i].argument), params[i].type) != 0) return;
      if (!body(context, rule)) return;
      int i = 0;
      for (const Param& p : std::span<const Param>(params, static_cast<std::size_t>(count))) {
        // Only scalar arguments take a value back; a token argument passed
        // one field, which a whole-token store would overrun.
        if (var_type(pvv::at(p.argument)) >= 0) {
          ++i;
          continue;
        }
        rvm_value_ref to{};
        rvm_value_ref from{};
        value_ref(&to, pvv::at(p.argument));
        value_ref(&from, rule.param(i++));
        if (!assign_same_kind(to, from)) vassign(&to, &from);
      }
      result = pvv::kRuleSucceeded;
    });
    if (jumped != 0) result = pvv::kRuleFailed;
    // Leaving raises on into the caller when the error flag is set below
    // the outermost rule; the handler below drops this frame on the way.
    if (entered) return_from_rule(in, *taken.ctx);
  } catch (...) {
    pvv::detail::close_rule_frame(taken);
    throw;
  }
  pvv::detail::close_rule_frame(taken);
  return result;
}

}  // namespace rvm
