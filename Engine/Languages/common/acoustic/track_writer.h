// A value written on a parameter track through a program's breakpoint
// writer rule (the four arguments it takes: track, value, start, end), for
// bodies that pass their values through the program rather than straight
// to the track.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/acoustic/breakpoints.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace lang_common::acoustic::track_writer {

// The four locals that carry a point to the writer: the track, the value
// and the point's two times, set as the writer reads its parameters.
class TrackPoint {
 protected:
  explicit TrackPoint(rvm::Rule& r)
      : r_(r), track_(r.int_local()), value_(r.int_local()), t0_(r.real_local()), t1_(r.real_local()) {}
  void load(const rvm::use::Short& track, int32_t value, rvm::Real t0, rvm::Real t1) const {
    track_.set(r_, static_cast<int32_t>(track.get(r_)));
    value_.set(r_, value);
    t0_.set(r_, t0);
    t1_.set(r_, t1);
  }

  rvm::Rule& r_;
  rvm::IntVar track_, value_;
  rvm::RealVar t0_, t1_;
};

// Values reach the tracks through the program's breakpoint writer, which
// counts a value a track refuses rather than lose it unseen.
class TrackWriter : TrackPoint {
 public:
  TrackWriter(rvm::Rule& r, const rvm::use::Rule& append) : TrackPoint(r), append_(append) {}
  void operator()(const rvm::use::Short& track, int32_t value, rvm::Real t0, rvm::Real t1) const {
    load(track, value, t0, t1);
    r_.call(append_, track_, value_, t0_, t1_);
  }

 private:
  const rvm::use::Rule& append_;
};

// The counting writer's own steps (addStreamArraySsVal of the common
// folder, breakpoints.cpp) run in the caller's call, for a body whose
// programs all bind that writer: a rule call of its own for every point
// would only add a frame. The same four locals carry the values, so the
// writer reads them as it reads its parameters.
class CountedTrackWriter : TrackPoint {
 public:
  CountedTrackWriter(rvm::Rule& r, const rvm::use::Int& dropped) : TrackPoint(r), dropped_(dropped) {}
  void operator()(const rvm::use::Short& track, int32_t value, rvm::Real t0, rvm::Real t1) const {
    load(track, value, t0, t1);
    const int32_t answer = r_.native(&::append_interval_reporting, pvv::ref(track_.at), pvv::ref(value_.at),
                                     pvv::ref(t0_.at), pvv::ref(t1_.at));
    count_refusal(r_, dropped_, answer, track_.get(), t0_.get());
  }

 private:
  const rvm::use::Int& dropped_;
};

}  // namespace lang_common::acoustic::track_writer
