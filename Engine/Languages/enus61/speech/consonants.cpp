// Consonant durations: each consonant of an onset or coda is timed by the
// rule of its phone, and a stop that the rule gave a release burst gets
// the burst as a second, short segment at its end.
#include "Engine/Languages/enus61/speech/consonant.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"

namespace enus61::speech {

// The dispatch: the phone's literal, in this order, names its rule.
#define CONS_DURS_USES(X)                \
  X(Stream, phone, "phone")              \
  X(Texts, PL, "PL07..PL29")             \
  X(Ptr, phone_start, "phone_start_ptr") \
  X(Ptr, phone_end, "phone_end_ptr")     \
  X(Real, cons_dur, "cons_dur")          \
  X(Short, burst_dur, "burst_dur")       \
  X(Short, plain, "seg_kind_plain")      \
  X(Rule, insert_dur, "insert_dur")      \
  X(Rule, burst, "insert_burst_dur")     \
  X(Rule, ph_t, "eng_ph_t_dur")          \
  X(Rule, ph_n, "eng_ph_n_dur")          \
  X(Rule, ph_s, "eng_ph_s_dur")          \
  X(Rule, ph_k, "eng_ph_k_dur")          \
  X(Rule, ph_d, "eng_ph_d_dur")          \
  X(Rule, ph_r, "eng_ph_r_dur")          \
  X(Rule, ph_z, "eng_ph_z_dur")          \
  X(Rule, ph_f, "eng_ph_f_dur")          \
  X(Rule, ph_p, "eng_ph_p_dur")          \
  X(Rule, ph_w, "eng_ph_w_dur")          \
  X(Rule, ph_m, "eng_ph_m_dur")          \
  X(Rule, ph_D, "eng_ph_D_dur")          \
  X(Rule, ph_F, "eng_ph_F_dur")          \
  X(Rule, ph_b, "eng_ph_b_dur")          \
  X(Rule, ph_l, "eng_ph_l_dur")          \
  X(Rule, ph_v, "eng_ph_v_dur")          \
  X(Rule, ph_G, "eng_ph_G_dur")          \
  X(Rule, ph_g, "eng_ph_g_dur")          \
  X(Rule, ph_S, "eng_ph_S_dur")          \
  X(Rule, ph_y, "eng_ph_y_dur")          \
  X(Rule, ph_Z, "eng_ph_Z_dur")          \
  X(Rule, ph_T, "eng_ph_T_dur")          \
  X(Rule, ph_glot, "eng_ph_glot_dur")
RVM_USES(ConsDursUses, CONS_DURS_USES);

bool eng_cons_durs(rvm::Rule& r, const ConsDursUses& u, rvm::PtrVar from, rvm::PtrVar to) {
  const rvm::PtrVar limit = r.ptr_local(), at = r.ptr_local();
  const rvm::use::Rule* const members[] = {&u.ph_t, &u.ph_n, &u.ph_s, &u.ph_k, &u.ph_d, &u.ph_r, &u.ph_z, &u.ph_f,
                                           &u.ph_p, &u.ph_w, &u.ph_m, &u.ph_D, &u.ph_F, &u.ph_b, &u.ph_l, &u.ph_v,
                                           &u.ph_G, &u.ph_g, &u.ph_S, &u.ph_y, &u.ph_Z, &u.ph_T, &u.ph_glot};
  auto to_token = [&](const rvm::PtrVar& v) { return over_marks(r, v, u.phone); };
  // 1. the stretch
  rvm::set_var_word(at.at, static_cast<int32_t>(from.get()));
  rvm::set_var_word(limit.at, static_cast<int32_t>(to.get()));
  if (!to_token(at) || !to_token(limit)) return true;
  // 2. each consonant
  for (int guard = 0; guard < 256 && !r.same(at, limit); ++guard) {
    if (!(r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone))) break;
    rvm::set_var_word(u.phone_start.cell(r), static_cast<int32_t>(at.get()));
    if (!(r.over_token() && r.keep_scan(u.phone_end))) break;
    u.burst_dur.set(r, 0);
    for (int i = 0; i < static_cast<int>(std::size(members)); ++i) {
      if (r.scan(u.phone_start, u.phone, rvm::rightwards, rvm::unfenced) && r.text(u.PL[7 + i])) {
        r.call(*members[i]);
        break;
      }
    }
    // A phone of no member keeps the duration the one before it had.
    r.call(u.insert_dur, u.cons_dur, u.phone_start, u.phone_end, u.plain);
    if (u.burst_dur.get(r) != 0) r.call(u.burst);
    rvm::set_var_word(at.at, static_cast<int32_t>(u.phone_end.get(r)));
    if (r.same(at, limit) || !to_token(at)) break;
  }
  return true;
}
RVM_SHARED_LOCALS(eng_cons_durs, 2);

// insert_burst_dur(): the burst, a segment of its own from a new mark of
// the Ms stream to the stop's end; the stop's phone records its length.
#define BURST_USES(X)                    \
  X(Stream, ms, "Ms")                    \
  X(Field, duration, "phone.duration")   \
  X(Ptr, phone_start, "phone_start_ptr") \
  X(Ptr, phone_end, "phone_end_ptr")     \
  X(Ptr, burst_start, "burst_start_ptr") \
  X(Short, burst_dur, "burst_dur")       \
  X(Short, burst_kind, "seg_kind_burst") \
  X(Rule, insert_dur, "insert_dur")
RVM_USES(BurstUses, BURST_USES);

bool insert_burst_dur(rvm::Rule& r, const BurstUses& u) {
  // The mark: on the Ms stream, right before the stop's end; the segment
  // the burst gets is the only token after it.
  r.new_mark_before(u.ms, u.phone_end, u.burst_start);
  const rvm::RealVar ms = r.real_local(rvm::Real(u.burst_dur.get(r)));
  r.call(u.insert_dur, ms, u.burst_start, u.phone_end, u.burst_kind);
  return r.mark(u.duration, u.burst_dur.get(r), u.phone_start, u.phone_end);
}
RVM_SHARED_LOCALS(insert_burst_dur, 1);

}  // namespace enus61::speech
