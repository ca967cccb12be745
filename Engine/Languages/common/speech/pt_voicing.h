// The steps of do_pt_voicing that the programs binding it share: the
// consonant's voicing as a point at the time it changes, that time cleared,
// then none up to the end when the tail flag asks for it. The view names
// the value (cons_av), the time (pt_voicing), the tail flag (pt_devoice),
// the end of the tail (time_ref; both absent in a program without the
// tail) and the rule doAV (av); the caller gives
// the pointer pair handed to doAV.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace lang_common::speech::pt_voicing {

template <class U, class L, class R>
void point_voicing(rvm::Rule& r, const U& u, const L& left, const R& right) {
  const rvm::IntVar value = r.int_local(u.cons_av.get(r));
  const rvm::RealVar when = r.real_local(u.pt_voicing.get(r));
  r.call(u.av, value, when, when, left, right);
  u.pt_voicing.set(r, rvm::Real());
  // A program without the tail flag writes the point alone.
  if constexpr (requires { u.pt_devoice; }) {
    if (u.pt_devoice.get(r) == 1) {
      value.set(r, 0);
      r.call(u.av, value, when, u.time_ref, left, right);
    }
  }
}

}  // namespace lang_common::speech::pt_voicing
