// The source of a phone's release: aspiration over the transition after a
// released stop or a sentence-final nucleus, a final voiced release split
// into a voiced and a voiceless part, and the voicing change inside a
// partly voiced obstruent.
#include "Engine/Languages/enus61/speech/speech_rules.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"

namespace enus61::speech {

namespace {
// q lies at p or after it with only marks between.
bool reaches(rvm::Rule& r, const rvm::use::Stream& phone, const rvm::use::Ptr& p, const rvm::use::Ptr& q) {
  return r.same(p, q) || (r.scan(p, phone, rvm::rightwards, rvm::unfenced) && r.at(q));
}
}  // namespace

// do_release(): the three phases; each that applies writes its values.
#define DO_RELEASE_USES(X)                      \
  X(Stream, phone, "phone")                     \
  X(Stream, ms, "Ms")                           \
  X(Value, after_h, "phone.after=h")            \
  X(Text, pause, "speech.pause")                \
  X(Streams, word_edge, "speech.word_edge")     \
  X(Ptr, phone_end, "phone_end_ptr")            \
  X(Ptr, trans_end, "trans_end_ptr")            \
  X(Ptr, nuc_end, "nuc_end_ptr")                \
  X(Ptr, sent_end, "sent_end_ptr")              \
  X(Real, time_ref, "time_ref")                 \
  X(Real, seg_trans_end, "seg_trans_end_time")  \
  X(Real, rel_end, "rel_end_time")              \
  X(Short, rel_ah, "rel_ah_val")                \
  X(Short, rel_av, "rel_av_val")                \
  X(Short, ah, "ah_val")                        \
  X(Short, ah_flag, "ah_flag")                  \
  X(Short, word_ah, "word_ah_val")              \
  X(Short, word_ah_fixed, "word_ah_fixed")      \
  X(Short, word_tl, "word_tl_val")              \
  X(Short, parm_ah, "parm_ah")                  \
  X(Short, parm_tl, "parm_tl")                  \
  X(TokenField, breathi, "cur_voice.breathi")   \
  X(TokenField, tract, "cur_voice.vocal_tract") \
  X(Rule, append, "addStreamArraySsVal")        \
  X(Rule, av, "doAV")
RVM_USES(DoReleaseUses, DO_RELEASE_USES);

bool do_release(rvm::Rule& r, const DoReleaseUses& u) {
  const rvm::IntVar value = r.int_local(), track = r.int_local();
  const rvm::PtrVar mark = r.ptr_local();
  auto write = [&](const rvm::use::Short& parm, int32_t v, const auto& from, const auto& to) {
    track.set(r, parm.get(r));
    value.set(r, v);
    r.call(u.append, track, value, from, to);
  };
  // 1. a sentence-final nucleus before the pause: breathy offset
  const bool final_nucleus = reaches(r, u.phone, u.phone_end, u.nuc_end) && reaches(r, u.phone, u.phone_end, u.sent_end);
  if (final_nucleus && r.scan(u.phone_end, u.phone, rvm::rightwards, rvm::unfenced) && r.over_mark() &&
      r.keep_scan(mark) && r.scan(mark, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone) &&
      r.text(u.pause)) {
    rvm::set_var_word(u.trans_end.cell(r), static_cast<int32_t>(mark.get()));
    const int16_t rel = u.rel_ah.get(r);
    if (u.breathi.get(r) == 0 || u.word_ah_fixed.get(r) == 1) {
      write(u.parm_ah, rel != 0 ? rel : 35, u.time_ref, u.seg_trans_end);
    } else if (u.tract.get(r) == 1 && u.ah_flag.get(r) == 1) {
      if (rel == 0) write(u.parm_ah, 30 + u.ah.get(r) / 10, u.time_ref, u.seg_trans_end);
    } else {
      write(u.parm_ah, rel != 0 ? rel : 30 + u.word_ah.get(r) / 10, u.time_ref, u.seg_trans_end);
    }
    return true;
  }
  // 2. a released phone, unless a dropped h follows across a boundary
  if (u.rel_ah.get(r) != 0) {
    const bool h_next =
        r.scan(u.phone_end, u.phone, rvm::rightwards, rvm::unfenced) &&
        r.scan_to_boundary(u.word_edge) &&
        r.token_next(u.phone) && r.is(u.after_h);
    if (!h_next) {
      if (r.scan(u.phone_end, u.phone, rvm::rightwards, rvm::unfenced) && r.over_mark()) r.keep_scan(u.trans_end);
      if (u.rel_end.get(r).word() == 0) {
        value.set(r, u.rel_av.get(r));
        r.call(u.av, value, u.time_ref, u.seg_trans_end, u.phone_end, u.trans_end);
      }
      write(u.parm_ah, u.rel_ah.get(r), u.time_ref, u.seg_trans_end);
    }
  }
  // 3. a final voiced release: voiced with the word's tilt up to its end,
  // voiceless after it
  const rvm::Real rel_end = u.rel_end.get(r);
  if (rel_end.word() == 0) return true;
  const int32_t offset = (rel_end - u.time_ref.get(r)).to_int();
  if (offset < 1) return true;
  const uint32_t split = r.native(vsplit_time, u.ms, u.phone_end.get(r), offset);
  if (split == 0) return true;
  rvm::set_var_word(mark.at, static_cast<int32_t>(split));
  value.set(r, u.rel_av.get(r));
  r.call(u.av, value, u.time_ref, u.rel_end, u.phone_end, mark);
  write(u.parm_tl, u.word_tl.get(r), u.time_ref, u.rel_end);
  value.set(r, 0);
  r.call(u.av, value, u.rel_end, u.seg_trans_end, mark, u.trans_end);
  write(u.parm_tl, 0, u.rel_end, u.seg_trans_end);
  return true;
}
RVM_SHARED_LOCALS(do_release, 3);

}  // namespace enus61::speech
