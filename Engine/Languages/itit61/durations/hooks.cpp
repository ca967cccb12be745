// The duration hooks the shared duration stage calls for each syllable
// (the consonants of the onset and of the coda, then the nucleus), the
// Italian nucleus search, and the walk that times an onset or a coda one
// consonant at a time.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/speech/consonant_pass.h"
#include "Engine/Languages/common/speech/speech_steps.h"
#include "Engine/Languages/itit61/durations/durations.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace itit61::durations {

using rvm::PtrVar;

// The hooks run the Italian rule while the Italian code is in force; in
// another the caller goes on, and no duration is given.
#define ITAL_HOOK_USES(X, callee_name) X(Short, in_force, "synth_mode") X(Short, language_code, "MODE_5") \
  X(Rule, callee, callee_name)

// assign_cons_durs(first, last): the Italian walk over the stretch.
#define ASSIGN_CONS_USES(X) ITAL_HOOK_USES(X, "ital_cons_durs")
RVM_USES(AssignConsUses, ASSIGN_CONS_USES);
RVM_SHARED_AS(assign_cons_durs, (lang_common::frame::language_hook<AssignConsUses, PtrVar, PtrVar>));

// assign_nuc_durs(): the Italian nucleus driver.
#define ASSIGN_NUC_USES(X) ITAL_HOOK_USES(X, "assign_ital_nuc_durs")
RVM_USES(AssignNucUses, ASSIGN_NUC_USES);
RVM_SHARED_AS(assign_nuc_durs, (lang_common::frame::language_hook<AssignNucUses>));

// find_ital_nucleus(): the syllable's first vowel, the nucleus marks just
// before and after it. The search stops at the end of the syllable (the
// rule's fence); a syllable without a vowel keeps the marks it had.
#define FIND_NUCLEUS_USES(X)                  \
  X(Stream, phone, "phone")                   \
  X(Fences, syllable, "durations.nucleus_fence") \
  X(Value, vow, "phone.class=vow")            \
  X(Ptr, syll_start, "syll_start_ptr")        \
  X(Ptr, nuc_start, "nuc_start_ptr")          \
  X(Ptr, nuc_end, "nuc_end_ptr")
RVM_USES(FindNucleusUses, FIND_NUCLEUS_USES);

// The marks are the vowel token's own edges: the scan, once over the
// empty span of the transition into the vowel, would keep the mark it
// started that step from (the consonant's end), and the nucleus would
// then be that transition, the vowel left outside it.
bool find_ital_nucleus(rvm::Rule& r, const FindNucleusUses& u) {
  if (u.syll_start.get(r) == 0) return true;
  if (!r.scan(u.syll_start, u.phone, rvm::rightwards)) return true;
  for (int n = 0; n < rvm::Rule::kScanSteps; ++n) {
    if (!r.token_next(u.phone)) {
      if (!r.over_mark()) return true;
      continue;
    }
    if (r.is(u.vow)) {
      const uint32_t vowel = r.token_at_scan(u.phone);
      if (!rvm::is_token(vowel)) return true;
      rvm::set_var_word(u.nuc_start.cell(r), static_cast<int32_t>(rvm::tok_left(vowel)));
      rvm::set_var_word(u.nuc_end.cell(r), static_cast<int32_t>(rvm::tok_right(vowel)));
      return true;
    }
    if (!r.over_token()) return true;
  }
  return true;
}
RVM_SHARED(find_ital_nucleus);

// ital_cons_durs(first, last): every consonant between the two positions,
// timed by the rule its phone selects (the table's order) and entered on
// the Ms stream, with the burst its rule asked for. A vowel, the pause,
// J and C select no rule and get no duration here; a stretch that ends
// before it starts (a syllable without a vowel keeps the nucleus marks
// of the one before) gets none at all.
#define ITAL_CONS_DURS_USES(X)              \
  X(Stream, phone, "phone")                 \
  X(Text, p, "durations.p")                 \
  X(Text, t, "durations.t")                 \
  X(Text, k, "durations.k")                 \
  X(Text, b, "durations.b")                 \
  X(Text, d, "durations.d")                 \
  X(Text, g, "durations.g")                 \
  X(Text, w, "durations.w")                 \
  X(Text, y, "durations.y")                 \
  X(Text, l, "durations.l")                 \
  X(Text, L, "durations.L")                 \
  X(Text, r_, "durations.r")                \
  X(Text, R, "durations.R")                 \
  X(Text, f, "durations.f")                 \
  X(Text, v, "durations.v")                 \
  X(Text, s, "durations.s")                 \
  X(Text, z, "durations.z")                 \
  X(Text, S, "durations.S")                 \
  X(Text, Z, "durations.Z")                 \
  X(Text, T, "durations.T")                 \
  X(Text, D, "durations.D")                 \
  X(Text, n, "durations.n")                 \
  X(Text, N, "durations.N")                 \
  X(Text, m, "durations.m")                 \
  X(Text, G, "durations.G")                 \
  X(Ptr, phone_start, "seg_start_ptr")      \
  X(Ptr, phone_end, "seg_end_ptr")          \
  X(Real, seg_dur, "seg_dur")               \
  X(Short, burst_dur, "burst_dur")          \
  X(Short, segment, "cons_seg_kind")        \
  X(Rule, insert_dur, "insert_dur")         \
  X(Rule, burst, "insert_burst_dur")        \
  X(Rule, ph_p, "ital_ph_p_dur")            \
  X(Rule, ph_t, "ital_ph_t_dur")            \
  X(Rule, ph_k, "ital_ph_k_dur")            \
  X(Rule, ph_b, "ital_ph_b_dur")            \
  X(Rule, ph_d, "ital_ph_d_dur")            \
  X(Rule, ph_g, "ital_ph_g_dur")            \
  X(Rule, ph_w, "ital_ph_w_dur")            \
  X(Rule, ph_y, "ital_ph_y_dur")            \
  X(Rule, ph_l, "ital_ph_l_dur")            \
  X(Rule, ph_L, "ital_ph_L_dur")            \
  X(Rule, ph_r, "ital_ph_r_dur")            \
  X(Rule, ph_R, "ital_ph_R_dur")            \
  X(Rule, ph_f, "ital_ph_f_dur")            \
  X(Rule, ph_v, "ital_ph_v_dur")            \
  X(Rule, ph_s, "ital_ph_s_dur")            \
  X(Rule, ph_z, "ital_ph_z_dur")            \
  X(Rule, ph_S, "ital_ph_S_dur")            \
  X(Rule, ph_Z, "ital_ph_Z_dur")            \
  X(Rule, ph_T, "ital_ph_T_dur")            \
  X(Rule, ph_D, "ital_ph_D_dur")            \
  X(Rule, ph_n, "ital_ph_n_dur")            \
  X(Rule, ph_N, "ital_ph_N_dur")            \
  X(Rule, ph_m, "ital_ph_m_dur")            \
  X(Rule, ph_G, "ital_ph_G_dur")
RVM_USES(ItalConsDursUses, ITAL_CONS_DURS_USES);

bool ital_cons_durs(rvm::Rule& r, const ItalConsDursUses& u, PtrVar first, PtrVar last) {
  const lang_common::speech::ConsonantMember members[] = {
      {u.p, u.ph_p}, {u.t, u.ph_t}, {u.k, u.ph_k}, {u.b, u.ph_b}, {u.d, u.ph_d}, {u.g, u.ph_g},
      {u.w, u.ph_w}, {u.y, u.ph_y}, {u.l, u.ph_l}, {u.L, u.ph_L}, {u.r_, u.ph_r}, {u.R, u.ph_R},
      {u.f, u.ph_f}, {u.v, u.ph_v}, {u.s, u.ph_s}, {u.z, u.ph_z}, {u.S, u.ph_S}, {u.Z, u.ph_Z},
      {u.T, u.ph_T}, {u.D, u.ph_D}, {u.n, u.ph_n}, {u.N, u.ph_N}, {u.m, u.ph_m}, {u.G, u.ph_G},
  };
  lang_common::speech::time_stretch(r, u, first, last, members, u.seg_dur, u.segment,
                                    lang_common::speech::TimeEveryPhone{}, lang_common::speech::Unmatched::untimed);
  return true;
}
RVM_SHARED_LOCALS(ital_cons_durs, 2);

}  // namespace itit61::durations
