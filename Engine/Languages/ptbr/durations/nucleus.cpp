// The syllable's nucleus and the walk over its onset and its coda: the
// nucleus is the syllable's first vowel with the glide that directly
// follows it inside the syllable (a falling diphthong); every consonant
// before or after it is timed by the rule its phone selects and entered
// on the Ms stream, with the burst its rule asked for.
#include "Engine/Languages/common/speech/consonant_pass.h"
#include "Engine/Languages/common/speech/speech_steps.h"
#include "Engine/Languages/ptbr/durations/durations.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace ptbr::durations {

using rvm::PtrVar;

// find_por_nucleus(): nuc_start just before the syllable's first vowel,
// nuc_end after it, or after the glide that follows it in the syllable.
// The search stops at the end of the syllable; a syllable without a vowel
// keeps the marks it had (null).
#define FIND_NUCLEUS_USES(X)                     \
  X(Stream, phone, "phone")                      \
  X(Stream, syllable, "syllable")                \
  X(Value, vow, "phone.class=vow")               \
  X(Value, glid, "phone.manner_of_artic=glid")   \
  X(Ptr, syll_start, "syll_start_ptr")           \
  X(Ptr, nuc_start, "nuc_start_ptr")             \
  X(Ptr, nuc_end, "nuc_end_ptr")
RVM_USES(FindNucleusUses, FIND_NUCLEUS_USES);

// The walk goes node by node along the phone stream and stops at the
// first syllable boundary after a token (a scan's steps over marks alone
// would let it run on into the next syllable's vowel). The marks are the
// tokens' own edges (the scan, once over the empty span of a transition,
// would keep the mark it started that step from). The glide is taken only
// when no mark between it and the vowel is a syllable boundary: the glide
// of the next syllable never is.
bool find_por_nucleus(rvm::Rule& r, const FindNucleusUses& u) {
  const uint32_t start = u.syll_start.get(r);
  if (start == 0 || !r.on_stream(start, u.phone)) return true;
  bool passed_token = false;
  for (uint32_t x = start, k = 0; x != 0 && k < 256; ++k) {
    if (passed_token && r.on_stream(x, u.syllable)) return true;
    const uint32_t n = r.step(x, u.phone);
    if (n == 0) return true;
    if (rvm::is_mark(n)) {
      x = n;
      continue;
    }
    if (!r.token_is(n, u.vow)) {
      passed_token = true;
      x = rvm::tok_right(n);
      continue;
    }
    uint32_t end = rvm::tok_right(n);
    for (uint32_t m = end, j = 0; m != 0 && j < 64; ++j) {
      if (r.on_stream(m, u.syllable)) break;
      const uint32_t next = r.step(m, u.phone);
      if (next == 0) break;
      if (rvm::is_mark(next)) {
        m = next;
        continue;
      }
      if (r.token_is(next, u.glid)) end = rvm::tok_right(next);
      break;
    }
    rvm::set_var_word(u.nuc_start.cell(r), static_cast<int32_t>(rvm::tok_left(n)));
    rvm::set_var_word(u.nuc_end.cell(r), static_cast<int32_t>(end));
    return true;
  }
  return true;
}
RVM_SHARED(find_por_nucleus);

// is_simple_nucleus(): the nucleus is a lone vowel: the first phone after
// nuc_start is a vowel and nuc_end lies right after it.
#define SIMPLE_NUCLEUS_USES(X)       \
  X(Stream, phone, "phone")          \
  X(Value, vow, "phone.class=vow")   \
  X(Ptr, nuc_start, "nuc_start_ptr") \
  X(Ptr, nuc_end, "nuc_end_ptr")
RVM_USES(SimpleNucleusUses, SIMPLE_NUCLEUS_USES);

bool is_simple_nucleus(rvm::Rule& r, const SimpleNucleusUses& u) {
  if (u.nuc_start.get(r) == 0 || u.nuc_end.get(r) == 0) return false;
  return r.scan(u.nuc_start, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone) && r.is(u.vow) &&
         r.over_token() && r.at(u.nuc_end);
}
RVM_SHARED(is_simple_nucleus);

// por_cons_durs(first, last): every consonant between the two positions,
// timed by the rule its phone selects (the list's order: data strings
// 839-860), adjusted for its syllable, and entered on the Ms stream, with
// the burst its rule asked for. A vowel, a transition, the pause, GAP and
// any phone of no rule get no duration here.
#define POR_CONS_DURS_USES(X)               \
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
  X(Text, ly, "durations.ly")               \
  X(Text, r_, "durations.r")                \
  X(Text, R, "durations.R")                 \
  X(Text, f, "durations.f")                 \
  X(Text, sS_first, "durations.sS_first")   \
  X(Text, sS_second, "durations.sS_second") \
  X(Text, v, "durations.v")                 \
  X(Text, z, "durations.z")                 \
  X(Text, Z, "durations.Z")                 \
  X(Text, nasal_first, "durations.nasal_first") \
  X(Text, nasal_second, "durations.nasal_second") \
  X(Text, N, "durations.N")                 \
  X(Text, last, "durations.last")           \
  X(Ptr, phone_start, "cur_phone")          \
  X(Ptr, phone_end, "cur_phone_end")        \
  X(Real, seg_dur, "seg_dur")               \
  X(Short, burst_dur, "burst_dur")          \
  X(Short, segment, "pause_seg_kind")       \
  X(Rule, insert_dur, "insert_dur")         \
  X(Rule, burst, "insert_burst_dur")        \
  X(Rule, adjust, "cons_syll_phone_adjust") \
  X(Rule, ph_p, "por_ph_p_dur")             \
  X(Rule, ph_t, "por_ph_t_dur")             \
  X(Rule, ph_k, "por_ph_k_dur")             \
  X(Rule, ph_b, "por_ph_b_dur")             \
  X(Rule, ph_d, "por_ph_d_dur")             \
  X(Rule, ph_g, "por_ph_g_dur")             \
  X(Rule, ph_w, "por_ph_w_dur")             \
  X(Rule, ph_y, "por_ph_y_dur")             \
  X(Rule, ph_l, "por_ph_l_dur")             \
  X(Rule, ph_ly, "por_ph_ly_dur")           \
  X(Rule, ph_r, "por_ph_r_dur")             \
  X(Rule, ph_R, "por_ph_R_dur")             \
  X(Rule, ph_f, "por_ph_f_dur")             \
  X(Rule, ph_sS, "por_ph_sS_dur")           \
  X(Rule, ph_v, "por_ph_v_dur")             \
  X(Rule, ph_z, "por_ph_z_dur")             \
  X(Rule, ph_Z, "por_ph_Z_dur")             \
  X(Rule, nasal, "por_nasal_dur")           \
  X(Rule, ph_N, "por_ph_N_dur")
RVM_USES(PorConsDursUses, POR_CONS_DURS_USES);

namespace {
// The syllable adjustment after a consonant's own rule, its answer
// ignored as every step's of the walk.
struct SyllableAdjustment {
  const PorConsDursUses& u;
  void operator()(rvm::Rule& r) const { r.call(u.adjust); }
};
}  // namespace

bool por_cons_durs(rvm::Rule& r, const PorConsDursUses& u, PtrVar first, PtrVar last) {
  const lang_common::speech::ConsonantMember members[] = {
      {u.p, u.ph_p},           {u.t, u.ph_t},           {u.k, u.ph_k},           {u.b, u.ph_b},
      {u.d, u.ph_d},           {u.g, u.ph_g},           {u.w, u.ph_w},           {u.y, u.ph_y},
      {u.l, u.ph_l},           {u.ly, u.ph_ly},         {u.r_, u.ph_r},          {u.R, u.ph_R},
      {u.f, u.ph_f},           {u.sS_first, u.ph_sS},   {u.sS_second, u.ph_sS},  {u.v, u.ph_v},
      {u.z, u.ph_z},           {u.Z, u.ph_Z},           {u.nasal_first, u.nasal}, {u.nasal_second, u.nasal},
      {u.N, u.ph_N},           {u.last, u.ph_y},
  };
  lang_common::speech::time_stretch(r, u, first, last, members, u.seg_dur, u.segment,
                                    lang_common::speech::TimeEveryPhone{}, lang_common::speech::Unmatched::untimed,
                                    SyllableAdjustment{u});
  return true;
}
RVM_SHARED_LOCALS(por_cons_durs, 2);

}  // namespace ptbr::durations
