// synthesizeRange(mode, from, to, start, end, limit) and the common
// callInternalSynthesizer it calls: the range's index mark, then the
// synthesizer's call with the voice's settings unless synthesis is off;
// for the rules and for a driver whose view holds these rows and runs the
// bodies straight for each phone.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::acoustic {

#define SYNTH_RANGE_USES(X)              \
  X(Short, off_a, "synthesis_off_a")     \
  X(Short, off_b, "synthesis_off_b")     \
  X(Rule, phoneme_index, "PhonemeIndex") \
  X(Rule, internal, "callInternalSynthesizer")
#define INTERNAL_USES(X)                 \
  X(Real, limit_all, "synth_time_limit") \
  X(Short, rate, "sample_rate")          \
  X(Short, flag, "synthesis_flag")       \
  X(Short, formants, "num_formants")     \
  X(Real, gain, "overall_gain")          \
  X(Real, level_a, "source_level_a")     \
  X(Real, level_b, "source_level_b")     \
  X(Real, level_c, "source_level_c")     \
  X(Short, diplo, "diplo_setting")       \
  X(Real, df1, "df1_setting")            \
  X(Real, btz, "btz_setting")            \
  X(Real, b3f, "b3f_setting")            \
  X(Real, b4f, "b4f_setting")            \
  X(Real, b5f, "b5f_setting")

// A view that holds the call's rows runs callInternalSynthesizer's body
// straight (for a program that binds the common body).
template <class U>
concept SynthesizerCallView = requires(const U& u) {
  u.limit_all;
  u.btz;
};

// The settings the engine replaces in its constant parameter record (df1,
// btz, b3f, b4f, b5f; a setting number 0 ends the list), in cells of the
// running rule's frame: a driver that calls the synthesizer for each phone
// takes them once.
struct SettingNumbers {
  rvm::ShortVar df1, btz, b3f, b4f, b5f, end;
  SettingNumbers() = default;
  explicit SettingNumbers(rvm::Rule& r)
      : df1(r.short_local(12)),
        btz(r.short_local(35)),
        b3f(r.short_local(47)),
        b4f(r.short_local(48)),
        b5f(r.short_local(49)),
        end(r.short_local(0)) {}
};

template <class U>
bool call_synthesizer(rvm::Rule& r, const U& u, const SettingNumbers& n, rvm::ShortVar mode, rvm::RealVar start,
                      rvm::RealVar end, rvm::RealVar limit) {
  const uint32_t args[25] = {r.instance_ref(),      mode.offset(),         start.offset(),      end.offset(),
                             limit.offset(),        u.limit_all.offset(r), u.rate.offset(r),    u.flag.offset(r),
                             u.formants.offset(r),  u.gain.offset(r),      u.level_a.offset(r), u.level_b.offset(r),
                             u.level_c.offset(r),   u.diplo.offset(r),     n.df1.offset(),      u.df1.offset(r),
                             n.btz.offset(),        u.btz.offset(r),       n.b3f.offset(),      u.b3f.offset(r),
                             n.b4f.offset(),        u.b4f.offset(r),       n.b5f.offset(),      u.b5f.offset(r),
                             n.end.offset()};
  return call_link(r, "callSynthesizeArray", args, 25) == 0;
}

// The range's hand-off; cells: the setting numbers a straight caller took
// for its walk (none: taken here when the synthesizer is called).
template <class U>
bool synthesize_range(rvm::Rule& r, const U& u, rvm::ShortVar mode, rvm::PtrVar from, rvm::PtrVar to,
                      rvm::RealVar start, rvm::RealVar end, rvm::RealVar limit,
                      const SettingNumbers* cells = nullptr) {
  r.call(u.phoneme_index, from, to);
  if (u.off_a.get(r) != 0 || u.off_b.get(r) != 0) return true;
  if constexpr (SynthesizerCallView<U>) {
    if (start.get() == end.get()) return true;
    if (cells != nullptr) return call_synthesizer(r, u, *cells, mode, start, end, limit);
    return call_synthesizer(r, u, SettingNumbers(r), mode, start, end, limit);
  } else {
    return r.call(u.internal, mode, from, to, start, end, limit);
  }
}

}  // namespace lang_common::acoustic
