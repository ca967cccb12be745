// Consonant durations: each consonant of an onset or coda is timed by the
// rule of its phone, and a stop that the rule gave a release burst gets
// the burst as a second, short segment at its end.
#include "Engine/Languages/common/speech/consonant_pass.h"
#include "Engine/Languages/enus61/speech/consonant.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"

namespace enus61::speech {

// The dispatch: the consonant's phone names its rule.
#define CONS_DURS_USES(X)                \
  X(Stream, phone, "phone")              \
  X(Text, phone_t, "speech.phone_t")     \
  X(Text, phone_n, "speech.phone_n")     \
  X(Text, phone_s, "speech.phone_s")     \
  X(Text, phone_k, "speech.phone_k")     \
  X(Text, phone_d, "speech.phone_d")     \
  X(Text, phone_r, "speech.phone_r")     \
  X(Text, phone_z, "speech.phone_z")     \
  X(Text, phone_f, "speech.phone_f")     \
  X(Text, phone_p, "speech.phone_p")     \
  X(Text, phone_w, "speech.phone_w")     \
  X(Text, phone_m, "speech.phone_m")     \
  X(Text, phone_D, "speech.phone_D")     \
  X(Text, phone_F, "speech.phone_F")     \
  X(Text, phone_b, "speech.phone_b")     \
  X(Text, phone_l, "speech.phone_l")     \
  X(Text, phone_v, "speech.phone_v")     \
  X(Text, phone_G, "speech.phone_G")     \
  X(Text, phone_g, "speech.phone_g")     \
  X(Text, phone_S, "speech.phone_S")     \
  X(Text, phone_y, "speech.phone_y")     \
  X(Text, phone_Z, "speech.phone_Z")     \
  X(Text, phone_T, "speech.phone_T")     \
  X(Text, phone_glottal_stop, "speech.phone_glottal_stop") \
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
// The names differ by case alone in several pairs: phone_s and phone_S, or ph_d and ph_D, are
// separate phones with separate rules. phone_start, phone_end, burst_dur, insert_dur and burst are
// not named in the rule below, but u goes whole to time_consonants, so look there before dropping
// an entry.
RVM_USES(ConsDursUses, CONS_DURS_USES);

// from and to bound the stretch. For a syllable with no vowel, generate_durations passes
// syll_start and syll_end through assign_cons_durs, so every phone of the syllable is timed here.
bool eng_cons_durs(rvm::Rule& r, const ConsDursUses& u, rvm::PtrVar from, rvm::PtrVar to) {
  // The walk needs variables of its own. from and to can stand for pointers of the pass itself,
  // such as syll_start, and those have to stay where they are for the steps that follow.
  const rvm::PtrVar limit = r.ptr_local(), at = r.ptr_local();
  // Each consonant's phone beside the rule named after it.
  const lang_common::speech::ConsonantMember members[] = {
      {u.phone_t, u.ph_t}, {u.phone_n, u.ph_n}, {u.phone_s, u.ph_s}, {u.phone_k, u.ph_k},
      {u.phone_d, u.ph_d}, {u.phone_r, u.ph_r}, {u.phone_z, u.ph_z}, {u.phone_f, u.ph_f},
      {u.phone_p, u.ph_p}, {u.phone_w, u.ph_w}, {u.phone_m, u.ph_m}, {u.phone_D, u.ph_D},
      {u.phone_F, u.ph_F}, {u.phone_b, u.ph_b}, {u.phone_l, u.ph_l}, {u.phone_v, u.ph_v},
      {u.phone_G, u.ph_G}, {u.phone_g, u.ph_g}, {u.phone_S, u.ph_S}, {u.phone_y, u.ph_y},
      {u.phone_Z, u.ph_Z}, {u.phone_T, u.ph_T}, {u.phone_glottal_stop, u.ph_glot},
  };
  // Moves v itself, over the marks in front of a phone, and tells whether that worked. This is why
  // it is given the local copies and not from and to.
  auto to_token = [&](const rvm::PtrVar& v) { return over_marks(r, v, u.phone); };
  // 1. the stretch
  rvm::set_var_word(at.at, static_cast<int32_t>(from.get()));
  rvm::set_var_word(limit.at, static_cast<int32_t>(to.get()));
  // If either end cannot be brought to a phone, there is nothing to time. That counts as success,
  // and cons_dur is left as it was, since no consonant rule has run yet.
  if (!to_token(at) || !to_token(limit)) return true;
  // 2. each consonant; a phone of no member keeps the duration the one
  // before it had.
  lang_common::speech::time_consonants(r, u, at, limit, members, u.cons_dur, u.plain);
  // The outcome of the single consonants is not reported: the rule succeeds once the stretch has
  // been gone through.
  return true;
}
RVM_SHARED_LOCALS(eng_cons_durs, 2);

}  // namespace enus61::speech
