// The writing of a segment's targets that the acoustic stage's programs
// share (see amplitudes.cpp): its use-list rows and the steps, with the
// voice filter of the bandwidths the program's own.
#pragma once

#include <cstdint>
#include <utility>

#include "Engine/Languages/common/acoustic/tracks.h"
#include "Engine/Render/kavro_render.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::acoustic::segment_writer {

// insert_acoustic_vals(): the whole segment, formants first. INSERT_ROWS
// are its rows but the phone stream, for a view that holds that stream
// already.
#define INSERT_USES(X)                     \
  X(Stream, phone, "phone")                \
  INSERT_ROWS(X)
#define INSERT_ROWS(X)                     \
  X(Value, son, "phone.sonority=son")      \
  X(Ptr, left, "seg_left_ptr")             \
  X(Real, start, "seg_start_time")         \
  X(Real, end, "seg_end_time")             \
  X(Short, F1s, "F1_start")                \
  X(Short, F1e, "F1_end")                  \
  X(Short, F2s, "F2_start")                \
  X(Short, F2e, "F2_end")                  \
  X(Short, F3s, "F3_start")                \
  X(Short, F3e, "F3_end")                  \
  X(Short, F4s, "F4_start")                \
  X(Short, F4e, "F4_end")                  \
  X(Short, F5s, "F5_start")                \
  X(Short, F5e, "F5_end")                  \
  X(Short, B1, "B1_target")                \
  X(Short, B2, "B2_target")                \
  X(Short, B3, "B3_target")                \
  X(Short, B4, "B4_target")                \
  X(Short, B5, "B5_target")                \
  X(Short, F1_track, "F1_track")           \
  X(Short, F2_track, "F2_track")           \
  X(Short, F3_track, "F3_track")           \
  X(Short, F4_track, "F4_track")           \
  X(Short, F5_track, "F5_track")           \
  X(Short, B1_track, "B1_track")           \
  X(Short, B2_track, "B2_track")           \
  X(Short, B3_track, "B3_track")           \
  X(Short, B4_track, "B4_track")           \
  X(Short, B5_track, "B5_track")           \
  X(Rule, doF, "doF")                      \
  X(Rule, ftz_ftp, "do_FTZ_FTP")           \
  X(Rule, son_amps, "do_son_amps")         \
  X(Rule, non_son_amps, "do_non_son_amps") \
  X(Rule, release, "do_release")
// do_FTZ_FTP(): the nasal pole over the phone; the nasal zero over the
// phone, or as one point in the middle of a nasal consonant. FTZ_ROWS are
// the rows a view holding INSERT_USES adds to run it straight.
#define FTZ_ROWS(X)                          \
  X(Value, nas, "phone.manner_of_artic=nas") \
  X(Value, con, "phone.class=con")           \
  X(Ptr, right, "seg_right_ptr")             \
  X(Short, pole, "nasal_pole_target")        \
  X(Short, zero, "nasal_zero_target")        \
  X(Rule, doFNP, "doFNP")                    \
  X(Rule, doFNZ, "doFNZ")
// The rows of the direct writing (insert_segment_direct), INSERT_ROWS and
// the nasal pole and zero's.
#define DIRECT_INSERT_ROWS(X)                \
  INSERT_ROWS(X)                             \
  X(Real, duration, "seg_duration")          \
  FTZ_ROWS(X)
#define DIRECT_INSERT_USES(X)                \
  X(Stream, phone, "phone")                  \
  DIRECT_INSERT_ROWS(X)
#define FTZ_USES(X)                          \
  X(Stream, phone, "phone")                  \
  X(Ptr, left, "seg_left_ptr")               \
  X(Real, start, "seg_start_time")           \
  X(Real, end, "seg_end_time")               \
  X(Real, duration, "seg_duration")          \
  FTZ_ROWS(X)
// The Portuguese form: a phone that is no vowel after a nasalized glide
// (the nasal glide of "bem" before a consonant) takes its zero as one
// point too, so the nasal coupling fades through it from the glide's.
// Its rows have names of their own: a view that writes segments (a
// dispatch's, with a glide and nasality of its own) never takes this form.
#define PORTUGUESE_FTZ_USES(X)                              \
  FTZ_USES(X)                                               \
  X(Value, after_glide_vow, "phone.class=vow")              \
  X(Value, after_glide_glide, "phone.manner_of_artic=glid") \
  X(Value, after_glide_nasalized, "phone.nasality=nasalized")

template <class U>
void nasal_pole_and_zero(rvm::Rule& r, const U& u) {
  const rvm::ShortVar pole = r.short_local(u.pole.get(r)), zero = r.short_local(u.zero.get(r));
  r.call(u.doFNP, pole, u.start, u.end, u.left, u.right);
  bool point = r.scan(u.left, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.is(u.nas) && r.is(u.con);
  if constexpr (requires { u.after_glide_glide; }) {
    if (!point) {
      const uint32_t at = r.context(u.left.get(r), u.phone);
      const uint32_t self = at == 0 ? 0 : r.next_token(at, u.phone);
      const uint32_t before = at == 0 ? 0 : r.token_before(at, u.phone);
      point = before != 0 && r.token_is(before, u.after_glide_nasalized) && r.token_is(before, u.after_glide_glide) &&
              !(self != 0 && r.token_is(self, u.after_glide_vow));
    }
  }
  if (point) {
    const rvm::RealVar mid = r.real_local(u.start.get(r) + u.duration.get(r) * rvm::Real::raw(5000));
    r.call(u.doFNZ, zero, mid, mid, u.left, u.left);
  } else {
    r.call(u.doFNZ, zero, u.start, u.end, u.left, u.right);
  }
}

// The writing itself, for any view with these rows; filter(track, value)
// is the program's voice filter of a bandwidth, and formant(track, on,
// off) writes a formant's targets (the doF rule, or a program's own doF
// body called straight when the writing sits beside it).
template <class U, class Filter, class Formant>
void insert_segment(rvm::Rule& r, const U& u, Filter filter, Formant formant) {
  const rvm::use::Short* formants[5][3] = {{&u.F1_track, &u.F1s, &u.F1e},
                                           {&u.F2_track, &u.F2s, &u.F2e},
                                           {&u.F3_track, &u.F3s, &u.F3e},
                                           {&u.F4_track, &u.F4s, &u.F4e},
                                           {&u.F5_track, &u.F5s, &u.F5e}};
  for (const auto& f : formants) {
    const rvm::ShortVar track = r.short_local(f[0]->get(r)), on = r.short_local(f[1]->get(r)),
                        off = r.short_local(f[2]->get(r));
    formant(track, on, off);
  }
  // Bandwidths hold over the whole phone, through the voice filter.
  const rvm::use::Short* bandwidths[5][2] = {
      {&u.B1_track, &u.B1}, {&u.B2_track, &u.B2}, {&u.B3_track, &u.B3}, {&u.B4_track, &u.B4}, {&u.B5_track, &u.B5}};
  for (const auto& b : bandwidths) {
    const int32_t track = b[0]->get(r);
    put_track(r, track, filter(track, b[1]->get(r)), u.start.get(r), u.end.get(r));
  }
  // A view that holds the nasal pole and zero's rows runs their body
  // straight.
  if constexpr (requires { u.doFNZ; })
    nasal_pole_and_zero(r, u);
  else
    r.call(u.ftz_ftp);
  const bool sonorant = r.scan(u.left, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.is(u.son);
  r.call(sonorant ? u.son_amps : u.non_son_amps);
  r.call(u.release);
}
template <class U, class Filter>
void insert_segment(rvm::Rule& r, const U& u, Filter filter) {
  insert_segment(r, u, filter, [&](const rvm::ShortVar& track, const rvm::ShortVar& on, const rvm::ShortVar& off) {
    r.call(u.doF, track, on, off);
  });
}

// One formant or bandwidth track over the segment: a start target at the
// start, an end target at the end; an end of -1 holds the start over the
// segment, 0 or -2 writes nothing at that end, so the track runs on.
// filter(track, value) is the voice filter of an edge's value.
template <class U, class Filter>
bool write_formant(rvm::Rule& r, const U& u, const Filter& filter, rvm::ShortVar track, rvm::ShortVar start,
                   rvm::ShortVar end) {
  if (r.error_raised()) return false;
  const int32_t t = track.get();
  int32_t s = start.get(), e = end.get();
  const int32_t t0 = u.start.get(r).word(), t1 = u.end.get(r).word();
  if (s > 0) {
    // A segment too short for a movement gets one averaged target.
    if (u.duration.get(r) < rvm::Real(16) && e > 0) {
      s = (s + e) / 2;
      e = -1;
    }
    const int32_t v = filter(t, s);
    r.submit_interval(t, v, t0, t0);
    if (e == -1) r.submit_interval(t, v, t1, t1);
  }
  if (e > 0) {
    const int32_t v = filter(t, e);
    if (s == -1)
      r.submit_interval(t, v, t0, t1);
    else
      r.submit_interval(t, v, t1, t1);
  }
  return true;
}

// The cells of the running rule's frame the writing of a segment takes (a
// caller that runs it straight counts them among its own).
constexpr int kSegmentWritingLocals = 18;

// The common insert_acoustic_vals of the programs that bind the doF and
// the do_FTZ_FTP beside it (both French programs and Finnish): each
// formant straight to the doF body rather than through a rule call of its
// own (five a segment), all ten of the segment's values through one
// reading of the voice filter, and the nasal pole and zero's body run
// straight too. For the rule, and for a caller whose view holds
// DIRECT_INSERT_USES and whose programs bind that rule.
template <class U>
void insert_segment_direct(rvm::Rule& r, const U& u) {
  kavro_voice_filter v{};
  const bool voice = r.native(segment_voice_filter, &v);
  const auto filter = [&](int32_t track, int32_t value) -> int32_t {
    return voice ? static_cast<int16_t>(kavro_voice_filter_endpoint(&v, track, value)) : value;
  };
  insert_segment(r, u, filter, [&](const rvm::ShortVar& track, const rvm::ShortVar& on, const rvm::ShortVar& off) {
    write_formant(r, u, filter, track, on, off);
  });
}

// do_fric_amps(a1f, a2f, a3f, a4f, a5f, ab, af, t0, t1, left, right).
#define FRIC_USES(X)               \
  X(Short, A1F_track, "A1F_track") \
  X(Short, A2F_track, "A2F_track") \
  X(Short, A3F_track, "A3F_track") \
  X(Short, A4F_track, "A4F_track") \
  X(Short, A5F_track, "A5F_track") \
  X(Short, AB_track, "AB_track")   \
  X(Rule, doAF, "doAF")
// The writing itself: put(track, value, t0, t1) writes a parallel
// amplitude the program's way.
template <class U, class Put>
void fric_amps(rvm::Rule& r, const U& u, const Put& put, rvm::ShortVar a1f, rvm::ShortVar a2f, rvm::ShortVar a3f,
               rvm::ShortVar a4f, rvm::ShortVar a5f, rvm::ShortVar ab, rvm::ShortVar af, rvm::RealVar t0,
               rvm::RealVar t1, rvm::PtrVar left, rvm::PtrVar right) {
  const std::pair<const rvm::use::Short*, rvm::ShortVar> parallel[] = {
      {&u.A1F_track, a1f}, {&u.A2F_track, a2f}, {&u.A3F_track, a3f},
      {&u.A4F_track, a4f}, {&u.A5F_track, a5f}, {&u.AB_track, ab}};
  for (const auto& [track, value] : parallel)
    put(*track, value.get(), t0.get(), t1.get());
  r.call(u.doAF, af, t0, t1, left, right);
}

// The common do_fric_amps: each parallel amplitude straight onto its track.
template <class U>
void fric_amps_on_tracks(rvm::Rule& r, const U& u, rvm::ShortVar a1f, rvm::ShortVar a2f, rvm::ShortVar a3f,
                         rvm::ShortVar a4f, rvm::ShortVar a5f, rvm::ShortVar ab, rvm::ShortVar af, rvm::RealVar t0,
                         rvm::RealVar t1, rvm::PtrVar left, rvm::PtrVar right) {
  fric_amps(
      r, u,
      [&](const rvm::use::Short& track, int32_t value, rvm::Real from, rvm::Real to) {
        put_track(r, track, value, from, to);
      },
      a1f, a2f, a3f, a4f, a5f, ab, af, t0, t1, left, right);
}

// A caller of do_fric_amps whose view holds FRIC_USES (one whose programs
// all bind the common body) runs that body straight; any other calls the
// rule its program binds.
template <class U>
void call_fric_amps(rvm::Rule& r, const U& u, rvm::ShortVar a1f, rvm::ShortVar a2f, rvm::ShortVar a3f,
                    rvm::ShortVar a4f, rvm::ShortVar a5f, rvm::ShortVar ab, rvm::ShortVar af, rvm::RealVar t0,
                    rvm::RealVar t1, rvm::PtrVar left, rvm::PtrVar right) {
  if constexpr (requires { u.A1F_track; u.doAF; })
    fric_amps_on_tracks(r, u, a1f, a2f, a3f, a4f, a5f, ab, af, t0, t1, left, right);
  else
    r.call(u.fric_amps, a1f, a2f, a3f, a4f, a5f, ab, af, t0, t1, left, right);
}

}  // namespace lang_common::acoustic::segment_writer
