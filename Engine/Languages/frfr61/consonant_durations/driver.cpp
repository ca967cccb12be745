// The walk over a syllable's onset or coda and the context tests the
// consonant rules share. Both French programs bind these; the Canadian
// one times its consonants with rules of its own of the same names, which
// the walk reaches by name.
#include "Engine/Languages/common/speech/consonant_pass.h"
#include "Engine/Languages/common/speech/speech_steps.h"
#include "Engine/Languages/frfr61/consonant_durations/consonant_durations.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace frfr61::consonant_durations {

using rvm::PtrVar;

// fren_cons_durs(first, last): every consonant between the two positions,
// timed by the rule its phone selects (in this order) and entered on the
// Ms stream, with the burst its rule asked for. A vowel or the pause in
// the stretch, and a phone no rule is named after, get no duration here;
// a stretch that ends before it starts gets none at all. Both French
// programs bind the common insert_dur with its stretch and speed run
// straight: the walk runs that body straight too (its rows give the phone
// stream, the pause and burst_dur).
#define FREN_CONS_DURS_USES(X)              \
  INSERT_DUR_DIRECT_USES(X)                 \
  X(Value, vow, "phone.class=vow")          \
  X(Text, p, "cons.p")                      \
  X(Text, t, "cons.t")                      \
  X(Text, k, "cons.k")                      \
  X(Text, b, "cons.b")                      \
  X(Text, d, "cons.d")                      \
  X(Text, g, "cons.g")                      \
  X(Text, w, "cons.w")                      \
  X(Text, H, "cons.H")                      \
  X(Text, l, "cons.l")                      \
  X(Text, r_, "cons.r")                     \
  X(Text, f, "cons.f")                      \
  X(Text, v, "cons.v")                      \
  X(Text, s, "cons.s")                      \
  X(Text, z, "cons.z")                      \
  X(Text, S, "cons.S")                      \
  X(Text, Z, "cons.Z")                      \
  X(Text, n, "cons.n")                      \
  X(Text, m, "cons.m")                      \
  X(Text, vel_n, "cons.vel_n")              \
  X(Text, pal_n, "cons.pal_n")              \
  X(Text, j, "cons.j")                      \
  X(Ptr, phone_start, "seg_ptr")            \
  X(Ptr, phone_end, "seg_end_ptr")          \
  X(Real, seg_dur, "seg_dur")               \
  X(Short, segment, "dur_kind_segment")     \
  X(Rule, burst, "insert_burst_dur")        \
  X(Rule, ph_p, "fren_ph_p_dur")            \
  X(Rule, ph_t, "fren_ph_t_dur")            \
  X(Rule, ph_k, "fren_ph_k_dur")            \
  X(Rule, ph_b, "fren_ph_b_dur")            \
  X(Rule, ph_d, "fren_ph_d_dur")            \
  X(Rule, ph_g, "fren_ph_g_dur")            \
  X(Rule, ph_w, "fren_ph_w_dur")            \
  X(Rule, ph_H, "fren_ph_H_dur")            \
  X(Rule, ph_l, "fren_ph_l_dur")            \
  X(Rule, ph_r, "fren_ph_r_dur")            \
  X(Rule, ph_f, "fren_ph_f_dur")            \
  X(Rule, ph_v, "fren_ph_v_dur")            \
  X(Rule, ph_s, "fren_ph_s_dur")            \
  X(Rule, ph_z, "fren_ph_z_dur")            \
  X(Rule, ph_S, "fren_ph_S_dur")            \
  X(Rule, ph_Z, "fren_ph_Z_dur")            \
  X(Rule, ph_n, "fren_ph_n_dur")            \
  X(Rule, ph_m, "fren_ph_m_dur")            \
  X(Rule, ph_vel_n, "fren_ph_vel_n_dur")    \
  X(Rule, ph_pal_n, "fren_ph_pal_n_dur")    \
  X(Rule, ph_j, "fren_ph_j_dur")
RVM_USES(FrenConsDursUses, FREN_CONS_DURS_USES);

template <class U>
bool fren_cons_durs_body(rvm::Rule& r, const U& u, PtrVar first, PtrVar last) {
  const lang_common::speech::ConsonantMember members[] = {
      {u.p, u.ph_p}, {u.t, u.ph_t}, {u.k, u.ph_k}, {u.b, u.ph_b}, {u.d, u.ph_d}, {u.g, u.ph_g},
      {u.w, u.ph_w}, {u.H, u.ph_H}, {u.l, u.ph_l}, {u.r_, u.ph_r}, {u.f, u.ph_f}, {u.v, u.ph_v},
      {u.s, u.ph_s}, {u.z, u.ph_z}, {u.S, u.ph_S}, {u.Z, u.ph_Z}, {u.n, u.ph_n}, {u.m, u.ph_m},
      {u.vel_n, u.ph_vel_n}, {u.pal_n, u.ph_pal_n}, {u.j, u.ph_j},
  };
  // Each phone of the stretch; seg_ptr is the walk's own place.
  r.clear_fence();
  const auto vowel_or_pause = [&](rvm::Rule& rr) {
    return (rr.scan(u.phone_start, u.phone, rvm::rightwards, rvm::unfenced) && rr.token_next(u.phone) && rr.is(u.vow)) ||
           (rr.scan(u.phone_start, u.phone, rvm::rightwards, rvm::unfenced) && rr.token_next(u.phone) && rr.is(u.pause));
  };
  lang_common::speech::time_stretch(r, u, first, last, members, u.seg_dur, u.segment, vowel_or_pause,
                                    lang_common::speech::Unmatched::untimed);
  return true;
}
RVM_SHARED_DECL(fren_cons_durs);
constexpr ::rvm::SharedRule fren_cons_durs_rule =
    ::rvm::shared_rule<fren_cons_durs_body<FrenConsDursUses>, 4>("fren_cons_durs");

// assign_cons_durs(first, last): the French walk while French is in force
// (its body run straight: the hook's view holds its rows, so a stretch
// costs no rule call of its own for it); in another language nothing, and
// the caller goes on.
#define ASSIGN_CONS_USES(X)                \
  FREN_CONS_DURS_USES(X)                   \
  X(Short, in_force, "current_language")   \
  X(Short, language_code, "lang_french")
RVM_USES(AssignConsUses, ASSIGN_CONS_USES);

bool assign_cons_durs(rvm::Rule& r, const AssignConsUses& u, PtrVar first, PtrVar last) {
  if (u.in_force.get(r) == u.language_code.get(r)) fren_cons_durs_body(r, u, first, last);
  return true;
}
RVM_SHARED_LOCALS(assign_cons_durs, 4);

// before_h_aspire(): the consonant is followed, inside its intonation
// phrase, by the mute e and a phone that opens on a glottal onset (a
// word of h aspiré).
#define BEFORE_H_ASPIRE_USES(X)           \
  X(Stream, phone, "phone")               \
  X(Fences, phrase, "speech.sync_stream_a") \
  X(Value, schwa, "phone.name=x")         \
  X(Value, glot, "phone.after=glot")      \
  X(Ptr, phone_end, "seg_end_ptr")
RVM_USES(BeforeHAspireUses, BEFORE_H_ASPIRE_USES);

bool before_h_aspire(rvm::Rule& r, const BeforeHAspireUses& u) {
  return r.scan(u.phone_end, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone) && r.is(u.schwa) &&
         r.over_token() && r.token_next(u.phone) && r.is(u.glot) && r.over_token();
}
RVM_SHARED(before_h_aspire);

// final_son_in_3_cluster(at): a word-final r, l or m between two
// consonants, the sonorant just after the position, all inside one
// intonation phrase.
#define FINAL_SON_USES(X)                    \
  X(Stream, phone, "phone")                  \
  X(Fences, phrase, "speech.sync_stream_a")  \
  X(Streams, word, "speech.sync_stream_b")   \
  X(Value, con, "phone.class=con")           \
  X(Value, name_r, "phone.name=r")           \
  X(Value, name_l, "phone.name=l")           \
  X(Value, name_m, "phone.name=m")
RVM_USES(FinalSonUses, FINAL_SON_USES);

bool final_son_in_3_cluster(rvm::Rule& r, const FinalSonUses& u, PtrVar at) {
  if (!(r.scan(at, u.phone, rvm::leftwards, rvm::unfenced) && r.token_next(u.phone) && r.is(u.con))) return false;
  if (!(r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone))) return false;
  if (!(r.is(u.name_r) || r.is(u.name_l) || r.is(u.name_m))) return false;
  return r.over_token() && r.scan_to_boundary(u.word) && r.token_next(u.phone) && r.is(u.con) && r.over_token();
}
RVM_SHARED(final_son_in_3_cluster);

// cc_across_accentual_phrase(): in a word of stress level 1 the consonant
// ends the word and a consonant opens the next, in the same intonation
// phrase.
#define CC_ACROSS_USES(X)                    \
  X(Stream, phone, "phone")                  \
  X(Fences, phrase, "speech.sync_stream_a")  \
  X(Streams, word, "speech.sync_stream_b")   \
  X(Value, con, "phone.class=con")           \
  X(Ptr, phone_end, "seg_end_ptr")           \
  X(Short, word_stress, "word_stress_level")
RVM_USES(CcAcrossUses, CC_ACROSS_USES);

bool cc_across_accentual_phrase(rvm::Rule& r, const CcAcrossUses& u) {
  if (u.word_stress.get(r) != 1) return false;
  if (!(r.scan(u.phone_end, u.phone, rvm::rightwards, rvm::unfenced) && r.scan_to_boundary(u.word))) return false;
  return r.scan(u.phone_end, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone) && r.is(u.con) &&
         r.over_token();
}
RVM_SHARED(cc_across_accentual_phrase);

// minor_phrase_r_edge(): the consonant ends a stressed word that ends a
// minor phrase.
#define MINOR_EDGE_USES(X)                   \
  X(Stream, phone, "phone")                  \
  X(Ptr, phone_end, "seg_end_ptr")           \
  X(Ptr, word_end, "word_syll_end")          \
  X(Short, word_stress, "word_stress_level") \
  X(Rule, minor_break, "is_minor_phrase_break")
RVM_USES(MinorEdgeUses, MINOR_EDGE_USES);

bool minor_phrase_r_edge(rvm::Rule& r, const MinorEdgeUses& u) {
  return coincide(r, u, u.phone_end, u.word_end) && u.word_stress.get(r) >= 1 && r.call(u.minor_break);
}
RVM_SHARED(minor_phrase_r_edge);

// is_minor_phrase_break(): the current word ends a minor phrase.
#define MINOR_BREAK_USES(X) X(Short, at_edge, "word_at_minor_edge") X(Short, no, "const_no")
RVM_USES(MinorBreakUses, MINOR_BREAK_USES);

bool is_minor_phrase_break(rvm::Rule& r, const MinorBreakUses& u) { return u.at_edge.get(r) != u.no.get(r); }
RVM_SHARED(is_minor_phrase_break);

}  // namespace frfr61::consonant_durations
