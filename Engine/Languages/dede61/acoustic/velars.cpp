// The targets of the German velar stops k and g: the formant loci at the
// segment's start by the phone before it and at its end by the phone
// after it, the release burst's frication and parallel amplitudes, and
// the release (the aspiration of an aspirated stop, the final voiced
// release of a g before a pause). Each step is a chain whose first
// holding row applies; the values are the rows of velars.data. The rules
// only set the segment's variables: the dispatch writes them afterwards.
#include <cstdint>
#include <initializer_list>

#include "Engine/Languages/dede61/acoustic/acoustic_rules.h"
#include "Engine/Languages/dede61/acoustic/stop_steps.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_program.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace dede61::acoustic {
namespace velars {
namespace {

using stop_steps::Around;
using stop_steps::kC;
using stop_steps::kN;
using stop_steps::kN1;
using stop_steps::kP;
using stop_steps::kP1;
using stop_steps::ends;
using stop_steps::starts;

// The list order gives these rows no priority: ger_ph_k picks each row by its name, and the order
// of its tests decides which case wins. The row locus is put first as a base. The rows
// after_o_not_after_S and after_u_U_o_w belong to a second chain, so their numbers replace those
// the first chain has put.
#define VEL_K_ONSET_ROWS(R)                                                                             \
  R(locus, "locus") R(after_nasal, "after_nasal") R(after_e, "after_e") R(after_i_j, "after_i_j")       \
  R(after_OE, "after_OE") R(after_front, "after_front") R(before_pause_after_O, "before_pause_after_O") \
  R(before_pause_after_back, "before_pause_after_back") R(after_central, "after_central")               \
  R(after_central_low_in_syllable, "after_central_low_in_syllable")                                     \
  R(after_r_l_in_syllable, "after_r_l_in_syllable") R(after_o_not_after_S, "after_o_not_after_S")       \
  R(after_u_U_o_w, "after_u_U_o_w")
// With the three formant columns F1 to F3, starts() can move the F1, F2 and F3 starts and nothing
// else. The offset tables share these columns, and having no F5 column they make ends() drop its
// F5 step at compile time.
RVM_TABLE(GerKOnset, GER_STOP_FORMANT_COLUMNS, VEL_K_ONSET_ROWS);
// There is no row for a following l: that case keeps the locus row. The pause row also depends on
// the phone before the stop, since a pause has no formants of its own to move towards.
#define VEL_K_OFFSET_ROWS(R)                                                                              \
  R(locus, "locus") R(before_i_e, "before_i_e") R(before_I_j, "before_I_j")                               \
  R(before_front_or_palatal, "before_front_or_palatal") R(before_dental, "before_dental")                 \
  R(before_R_or_central_vowel, "before_R_or_central_vowel") R(before_O, "before_O")                       \
  R(before_back_vowel, "before_back_vowel") R(before_pause_after_front_or_j, "before_pause_after_front_or_j")
RVM_TABLE(GerKOffset, GER_STOP_FORMANT_COLUMNS, VEL_K_OFFSET_ROWS);
// The burst step takes just the columns a table has, so with these three the A4F, A5F and AB steps
// fall away at compile time. Adding one of those columns means adding its target variable to
// VEL_USES too, or burst() no longer compiles for the g.
#define VEL_BURST_COLUMNS(C) C(value, AF) C(value, A2F) C(value, A3F)
// Two rows stand apart from the tested cases. The row across is the default when no other case
// holds, and small_head is never chosen as a burst: its AF is an amount subtracted from the chosen
// row's AF.
#define VEL_K_BURST_ROWS(R)                                                                       \
  R(before_n_in_syllable, "before_n_in_syllable") R(before_G_n, "before_G_n")                     \
  R(before_pause_after_front_or_schwa, "before_pause_after_front_or_schwa")                       \
  R(before_pause, "before_pause")                                                                 \
  R(in_syllable_tense_front_vowel_or_j_I_Y_schwa, "in_syllable_tense_front_vowel_or_j_I_Y_schwa") \
  R(in_syllable_E_OE_nasal_oe, "in_syllable_E_OE_nasal_oe")                                       \
  R(in_syllable_central_vowel, "in_syllable_central_vowel") R(in_syllable_vowel, "in_syllable_vowel") \
  R(in_syllable_l_before_front_or_central, "in_syllable_l_before_front_or_central")               \
  R(in_syllable_l, "in_syllable_l") R(in_syllable_s_S, "in_syllable_s_S")                         \
  R(in_syllable_t_d, "in_syllable_t_d") R(in_syllable_r, "in_syllable_r") R(in_syllable, "in_syllable") \
  R(across_t_d, "across_t_d") R(across_s_S, "across_s_S") R(across_stop_or_nasal, "across_stop_or_nasal") \
  R(across_l, "across_l") R(across_r_or_fricative, "across_r_or_fricative")                       \
  R(across_word_before_front_or_j, "across_word_before_front_or_j")                               \
  R(across_after_Y_OE_schwa, "across_after_Y_OE_schwa") R(across_after_front_or_j, "across_after_front_or_j") \
  R(across_after_central_before_front, "across_after_central_before_front")                       \
  R(across_after_central, "across_after_central") R(across, "across") R(small_head, "small_head")
RVM_TABLE(GerKBurst, VEL_BURST_COLUMNS, VEL_K_BURST_ROWS);
#define VEL_AH_COLUMN(C) C(value, AH)
// With AH as the single column, release() sets the aspiration target and leaves out its frication
// step. The row otherwise serves an aspirated k before a phone that no other row covers, such as a
// stressed vowel.
#define VEL_K_RELEASE_ROWS(R)                                                                  \
  R(before_pause_after_i_e, "before_pause_after_i_e") R(before_pause_after_I, "before_pause_after_I") \
  R(before_pause, "before_pause") R(before_n_t_l, "before_n_t_l")                              \
  R(before_unstressed_vowel, "before_unstressed_vowel") R(otherwise, "otherwise")
RVM_TABLE(GerKRelease, VEL_AH_COLUMN, VEL_K_RELEASE_ROWS);
#define VEL_G_ONSET_ROWS(R)                                                                          \
  R(locus, "locus") R(after_nasal, "after_nasal") R(after_i_e, "after_i_e") R(after_y_j, "after_y_j") \
  R(after_I, "after_I") R(after_front, "after_front")                                                \
  R(after_front_low_in_syllable, "after_front_low_in_syllable") R(after_l, "after_l")               \
  R(after_r, "after_r") R(after_schwa, "after_schwa") R(after_a, "after_a")                          \
  R(after_back_vowel, "after_back_vowel") R(after_w, "after_w")
RVM_TABLE(GerGOnset, GER_STOP_FORMANT_COLUMNS, VEL_G_ONSET_ROWS);
// Rows for single phones stand beside rows for whole features, so a phone can fit several of them.
// A following i that is high and front fits before_i_e, before_high_front_or_j and before_front;
// ger_ph_g tests them in that order and takes the first.
#define VEL_G_OFFSET_ROWS(R)                                                                        \
  R(locus, "locus") R(before_u, "before_u") R(before_U_o, "before_U_o") R(before_O, "before_O")     \
  R(before_schwa, "before_schwa") R(before_low, "before_low") R(before_n, "before_n")               \
  R(before_i_e, "before_i_e") R(before_high_front_or_j, "before_high_front_or_j")                   \
  R(before_front, "before_front")                                                                   \
  R(before_pause_after_tense_front_or_j, "before_pause_after_tense_front_or_j")
RVM_TABLE(GerGOffset, GER_STOP_FORMANT_COLUMNS, VEL_G_OFFSET_ROWS);
#define VEL_G_BURST_ROWS(R)                                                                  \
  R(before_n, "before_n") R(before_s, "before_s")                                            \
  R(before_high_front_or_e_j_schwa, "before_high_front_or_e_j_schwa") R(before_E, "before_E") \
  R(before_vowel, "before_vowel") R(before_r_in_syllable, "before_r_in_syllable") R(otherwise, "otherwise")
RVM_TABLE(GerGBurst, VEL_BURST_COLUMNS, VEL_G_BURST_ROWS);
// AV matters for the row final_before_pause, whose two cells are handed to final_voiced_release.
// The aspirated rows go through release(), which reads AH and has no step for AV.
#define VEL_G_RELEASE_COLUMNS(C) C(value, AV) C(value, AH)
#define VEL_G_RELEASE_ROWS(R) \
  R(aspirated_before_r, "aspirated_before_r") R(aspirated, "aspirated") R(final_before_pause, "final_before_pause")
RVM_TABLE(GerGRelease, VEL_G_RELEASE_COLUMNS, VEL_G_RELEASE_ROWS);

// What both velars read besides what every stop does: the phones'
// stress, the phone after next, the features and literals their chains
// name, and the burst's parallel amplitudes they set.
#define VEL_USES(X)                                      \
  GER_STOP_TARGET_USES(X)                                \
  X(Field, stress, "phone.stress")                       \
  X(Ptr, next_phone_end, "next_phone_end_ptr")           \
  X(Value, stop, "phone.manner_of_artic=stop")           \
  X(Value, fric, "phone.manner_of_artic=fric")           \
  X(Value, back, "phone.backness=back")                  \
  X(Value, low, "phone.height=low")                      \
  X(Value, high, "phone.height=high")                    \
  X(Value, tense, "phone.tenseness=tense")               \
  X(Value, dental, "phone.place_of_artic=dent")          \
  X(Value, aspirated, "phone.transition=asp")            \
  X(Text, i, "velars.i")                                 \
  X(Text, I, "velars.I")                                 \
  X(Text, e, "velars.e")                                 \
  X(Text, E, "velars.E")                                 \
  X(Text, j, "velars.j")                                 \
  X(Text, y, "velars.y")                                 \
  X(Text, Y, "velars.Y")                                 \
  X(Text, OE, "velars.OE")                               \
  X(Text, nasal_oe, "velars.nasal_oe")                   \
  X(Text, O, "velars.O")                                 \
  X(Text, o, "velars.o")                                 \
  X(Text, u_, "velars.u")                                \
  X(Text, U, "velars.U")                                 \
  X(Text, w, "velars.w")                                 \
  X(Text, a, "velars.a")                                 \
  X(Text, schwa, "velars.schwa")                         \
  X(Text, R, "velars.R")                                 \
  X(Text, r_, "velars.r")                                \
  X(Text, l, "velars.l")                                 \
  X(Text, n, "velars.n")                                 \
  X(Text, G, "velars.G")                                 \
  X(Text, s, "velars.s")                                 \
  X(Text, S, "velars.S")                                 \
  X(Text, t, "velars.t")                                 \
  X(Text, d, "velars.d")                                 \
  X(Text, g, "velars.g")                                 \
  X(Text, k, "velars.k")                                 \
  X(Text, pause, "velars.pause")                         \
  X(Short, burst_A2F, "burst_A2F")                       \
  X(Short, burst_A3F, "burst_A3F")
// The formant indices and get_amp_scale are listed for the k alone because its burst amplitudes
// are corrected for the output filters, while the g's rows are put as they stand.
#define VEL_K_USES(X)                                    \
  VEL_USES(X)                                            \
  X(Short, small_head, "small_head_flag")                \
  X(Short, F2_index, "F2_index")                         \
  X(Short, F3_index, "F3_index")                         \
  X(Rule, get_amp_scale, "get_amp_scale")                \
  X(Table<GerKOnset>, onset, "ger_k_onset")              \
  X(Table<GerKOffset>, offset, "ger_k_offset")           \
  X(Table<GerKBurst>, burst, "ger_k_burst")              \
  X(Table<GerKRelease>, release, "ger_k_release")
RVM_USES(GerKUses, VEL_K_USES);
// The table members carry the same names as in the k's list but other row types. Each rule
// therefore sets its own short aliases for the row names, and a row of one stop can't be used to
// index the other's table by mistake.
#define VEL_G_USES(X)                                    \
  VEL_USES(X)                                            \
  X(Rule, do_voice_bar, "do_voice_bar")                  \
  X(Rule, final_voiced_release, "final_voiced_release")  \
  X(Table<GerGOnset>, onset, "ger_g_onset")              \
  X(Table<GerGOffset>, offset, "ger_g_offset")           \
  X(Table<GerGBurst>, burst, "ger_g_burst")              \
  X(Table<GerGRelease>, release, "ger_g_release")
RVM_USES(GerGUses, VEL_G_USES);

// A vowel with the feature at the place.
template <class U, class Place>
bool vowel(const Around<U>& a, Place p, const rvm::use::Value& v) {
  // Both tests are needed because a consonant can carry a backness or tenseness value as well.
  // Without the class test, a back consonant would take a row meant for back vowels.
  return a.is(p, a.u.vow) && a.is(p, v);
}
// No syllable boundary at the segment's start (end); the test crosses the
// marks there but never a phone.
template <class U>
bool prev_in_syllable(const Around<U>& a) { return !a.before(a.u.syllable_edge); }
// The result is the absence of a boundary, so true means that the stop and the next phone share a
// syllable. In ger_ph_k this splits the burst rows into the in_syllable and across groups; in
// ger_ph_g it matters just for a following r.
template <class U>
bool next_in_syllable(const Around<U>& a) { return !a.after(a.u.syllable_edge); }

// The scan from the pointer steps over the stop's phone (when over_phone)
// and then over one more synchronisation mark of the phone stream;
// next_phone_end_ptr takes the position reached. False, the pointer
// kept, when a phone or the chart's end comes first.
template <class U>
bool release_point(rvm::Rule& r, const U& u, const rvm::use::Ptr& from, bool over_phone) {
  // Suppose marks 1 and 2 bound the stop and mark 3 is next. The k starts from its phone's start
  // with over_phone true: it steps over the phone from 1 to 2, then over one mark to 3. The g
  // starts from its end at 2 with over_phone false and reaches 3 as well.
  if (!r.scan(from, u.phone, rvm::rightwards, rvm::unfenced)) return false;
  if (over_phone && !(r.token_next(u.phone) && r.over_token())) return false;
  // The pointer is written as the last step of the && chain, so a failed scan or step can't leave
  // it half moved. Callers put the release targets only when this returns true.
  return r.over_mark() && r.keep_scan(u.next_phone_end);
}

// The output filters' correction (dB) at a formant's frequency, as
// get_amp_scale answers it; 0 when it does not answer.
int16_t amp_scale(rvm::Rule& r, const GerKUses& u, int16_t index, int16_t hz) {
  // The called rule takes variables and answers through the third one. That one starts at 0, which
  // is how a call that sets nothing comes out as no correction; the call's own result is not
  // looked at.
  const rvm::ShortVar p = r.short_local(index), v = r.short_local(hz), scale = r.short_local(0);
  r.call(u.get_amp_scale, p, v, scale);
  return scale.get();
}

}  // namespace
}  // namespace velars

// Sets the targets in a fixed order: starts by the phone before, ends by the phone after, burst,
// then release. The burst must follow the ends, because its correction is looked up at the F2 and
// F3 ends just chosen. A value put by a later row replaces an earlier one.
bool ger_ph_k(rvm::Rule& r, const velars::GerKUses& u) {
  using namespace velars;
  const Around a{r, u};
  const auto& On = u.onset;
  using O = GerKOnset;
  // The locus row is the base that later rows write over cell by cell. If it held F1 300 and F2
  // 1500 and the case row held "-" and 1800, the starts would be F1 300 and F2 1800. Putting it
  // after the chain would wipe out the case rows.
  starts(r, u, On[O::locus]);
  // Both answers are kept because the burst chain asks them again, and the offset chain uses the
  // first one for a stop before a pause.
  const bool front_before = a.is(kP, u.front), central_before = a.is(kP, u.cent);
  // Named phones come before the feature tests, as an e or i that is front would otherwise end in
  // after_front. A u before a pause is kept out of the back rows here and gets its values from the
  // second chain below. In that chain an o after S fails the first test but is named in the
  // second, so it takes after_u_U_o_w.
  if (a.is(kP, u.nas)) starts(r, u, On[O::after_nasal]);
  else if (a.named(kP, u.e)) starts(r, u, On[O::after_e]);
  else if (a.named_any(kP, {&u.i, &u.j})) starts(r, u, On[O::after_i_j]);
  else if (a.named(kP, u.OE)) starts(r, u, On[O::after_OE]);
  else if (front_before) starts(r, u, On[O::after_front]);
  else if (a.named(kN, u.pause) && a.is(kP, u.back) && !a.named(kP, u.u_))
    starts(r, u, On[a.named(kP, u.O) ? O::before_pause_after_O : O::before_pause_after_back]);
  else if (central_before) {
    starts(r, u, On[O::after_central]);
    // This row is laid over after_central instead of replacing the case: where it has "-", the
    // value of after_central stays, and where that has "-" too, the locus stays.
    if (a.is(kP, u.low) && prev_in_syllable(a)) starts(r, u, On[O::after_central_low_in_syllable]);
  } else if (prev_in_syllable(a) && a.named_any(kP, {&u.r_, &u.l})) starts(r, u, On[O::after_r_l_in_syllable]);
  // A second onset chain, always run: the rounded back phones lower F2.
  if (a.named(kP, u.o) && !a.named(kP1, u.S)) starts(r, u, On[O::after_o_not_after_S]);
  else if (a.named_any(kP, {&u.u_, &u.U, &u.o, &u.w})) starts(r, u, On[O::after_u_U_o_w]);

  const auto& Off = u.offset;
  using F = GerKOffset;
  // The ends are built like the starts, with the locus first and at most one case row over it. The
  // empty branch for l must stay at the head of the chain, since an l that is front or dental
  // would otherwise match a later test.
  ends(r, u, Off[F::locus]);
  // The j is added by name so that it counts with the front phones whatever its backness value is.
  // The last offset case and the across rows of the burst share this answer.
  const bool front_or_j_before = front_before || a.named(kP, u.j);
  if (a.named(kN, u.l)) {
    // before l the loci hold, whatever the l's features
  } else if (a.named_any(kN, {&u.i, &u.e})) ends(r, u, Off[F::before_i_e]);
  else if (a.named_any(kN, {&u.I, &u.j})) ends(r, u, Off[F::before_I_j]);
  else if (a.is(kN, u.front) || a.is(kN, u.pal)) ends(r, u, Off[F::before_front_or_palatal]);
  else if (a.is(kN, u.dental)) ends(r, u, Off[F::before_dental]);
  else if (a.named(kN, u.R) || vowel(a, kN, u.cent)) ends(r, u, Off[F::before_R_or_central_vowel]);
  else if (a.named(kN, u.O)) ends(r, u, Off[F::before_O]);
  else if (vowel(a, kN, u.back)) ends(r, u, Off[F::before_back_vowel]);
  else if (a.named(kN, u.pause) && front_or_j_before) ends(r, u, Off[F::before_pause_after_front_or_j]);

  // The burst's parallel amplitudes are given before the output filters'
  // correction at the final F2 and F3 ends, which both calls take.
  const int16_t scale2 = amp_scale(r, u, u.F2_index.get(r), u.F2_end.get(r));
  // Both lookups read the ends back from the segment's variables, so they see the locus value
  // wherever the case row had "-".
  const int16_t scale3 = amp_scale(r, u, u.F3_index.get(r), u.F3_end.get(r));
  using B = GerKBurst;
  const bool in_syllable = next_in_syllable(a);
  // This default stands for a k before a syllable boundary when no test below matches, for
  // instance between a back vowel other than Y, OE or schwa and a central vowel.
  B::Row row = B::across;
  bool corrected = true;
  // An n in the k's syllable is taken first, so the next test sees an n just when a boundary lies
  // between; G takes that row either way. The pause tests come before the syllable split, so a
  // boundary in front of the pause has no influence on the row.
  if (a.named(kN, u.n) && in_syllable) row = B::before_n_in_syllable;
  else if (a.named_any(kN, {&u.G, &u.n})) row = B::before_G_n;
  else if (a.named(kN, u.pause) && (front_before || a.named(kP, u.schwa))) row = B::before_pause_after_front_or_schwa;
  else if (a.named(kN, u.pause)) row = B::before_pause;
  else if (in_syllable) {
    // The vowel tests run from narrow to wide: named or tense front vowels, then E, OE and
    // nasal_oe, then central, then any vowel. Moving the central test up would take a central
    // schwa out of the first group.
    if ((vowel(a, kN, u.tense) && a.is(kN, u.front)) || a.named_any(kN, {&u.j, &u.I, &u.Y, &u.schwa}))
      row = B::in_syllable_tense_front_vowel_or_j_I_Y_schwa;
    else if (a.is(kN, u.vow) && a.named_any(kN, {&u.E, &u.OE, &u.nasal_oe})) row = B::in_syllable_E_OE_nasal_oe;
    else if (vowel(a, kN, u.cent)) row = B::in_syllable_central_vowel;
    else if (a.is(kN, u.vow)) row = B::in_syllable_vowel;
    else if (a.named(kN, u.l) && (a.is(kN1, u.front) || a.is(kN1, u.cent)))
      row = B::in_syllable_l_before_front_or_central;
    else if (a.named(kN, u.l)) row = B::in_syllable_l;
    else if (a.named_any(kN, {&u.s, &u.S})) row = B::in_syllable_s_S;
    else if (a.named_any(kN, {&u.t, &u.d})) row = B::in_syllable_t_d;
    else if (a.named(kN, u.r_)) row = B::in_syllable_r;
    else row = B::in_syllable;
  } else if (a.named_any(kN, {&u.t, &u.d})) row = B::across_t_d;
  else if (a.named_any(kN, {&u.s, &u.S})) row = B::across_s_S;
  else if (a.is(kN, u.stop) || a.is(kN, u.nas)) row = B::across_stop_or_nasal;
  else if (a.named(kN, u.l)) row = B::across_l;
  else if (a.named(kN, u.r_) || a.is(kN, u.fric)) row = B::across_r_or_fricative;
  else if (a.after(u.word_edge) && (a.is(kN, u.front) || a.named(kN, u.j))) {
    // the parallel amplitude stands without the correction here
    row = B::across_word_before_front_or_j;
    // The flag governs A2F alone. If the row has an A3F, that value still has its correction
    // subtracted.
    corrected = false;
  } else if (a.named_any(kP, {&u.Y, &u.OE, &u.schwa})) row = B::across_after_Y_OE_schwa;
  else if (front_or_j_before) row = B::across_after_front_or_j;
  else if (central_before && a.is(kN, u.front)) row = B::across_after_central_before_front;
  else if (central_before) row = B::across_after_central;
  // AF is set without a test for "-", so every row this chain can choose needs a number there. A2F
  // and A3F may be "-".
  const auto& b = u.burst[row];
  u.burst_AF.set(r, b.AF);
  // The "-" test has to come before the subtraction, because the marker less a correction would
  // look like a real amplitude. With A2F 50 and a correction of 4 the target becomes 46; with a
  // correction of -4 it becomes 54.
  if (b.A2F != rvm::kNoValue) u.burst_A2F.set(r, static_cast<int16_t>(b.A2F - (corrected ? scale2 : 0)));
  if (b.A3F != rvm::kNoValue) u.burst_A3F.set(r, static_cast<int16_t>(b.A3F - scale3));
  // Runs after AF is set, as it lowers the value just written: an AF of 60 with a small_head cell
  // of 3 gives 57. The parallel amplitudes stay as they are.
  if (u.small_head.get(r) == 1)
    u.burst_AF.set(r, static_cast<int16_t>(u.burst_AF.get(r) - u.burst[B::small_head].AF));

  // An aspirated k's release reaches one synchronisation mark past its
  // phone, where the aspiration ends.
  if (a.is(kC, u.aspirated) && release_point(r, u, u.phone_start, true)) {
    using L = GerKRelease;
    // A following pause is split by the phone before the k, the other cases by the phone after it.
    // A vowel takes its row only when its stress is 0; a stressed one keeps otherwise.
    L::Row ah = L::otherwise;
    if (a.named(kN, u.pause))
      ah = a.named_any(kP, {&u.i, &u.e}) ? L::before_pause_after_i_e : a.named(kP, u.I) ? L::before_pause_after_I : L::before_pause;
    else if (a.named_any(kN, {&u.n, &u.t, &u.l})) ah = L::before_n_t_l;
    else if (a.is(kN, u.vow) && a.stress(kN, 0)) ah = L::before_unstressed_vowel;
    stop_steps::release(r, u, u.release[ah]);
  }
  // The rule succeeds even when no release point was found; the release target and
  // next_phone_end_ptr are then left as they were.
  return true;
}
RVM_SHARED(ger_ph_k);

// Follows the same order as the k: starts, ends, burst, release. It differs in calling
// do_voice_bar between the formants and the burst, in putting its burst amplitudes uncorrected,
// and in having a voiced release before a pause.
bool ger_ph_g(rvm::Rule& r, const velars::GerGUses& u) {
  using namespace velars;
  const Around a{r, u};
  const auto& On = u.onset;
  using O = GerGOnset;
  starts(r, u, On[O::locus]);
  if (a.is(kP, u.nas)) starts(r, u, On[O::after_nasal]);
  else if (a.named_any(kP, {&u.i, &u.e})) starts(r, u, On[O::after_i_e]);
  else if (a.named_any(kP, {&u.y, &u.j})) starts(r, u, On[O::after_y_j]);
  else if (a.named(kP, u.I)) starts(r, u, On[O::after_I]);
  else if (a.is(kP, u.front)) {
    starts(r, u, On[O::after_front]);
    // Adds to after_front for a low front phone in the same syllable. A cell "-" here keeps the
    // after_front value set one step earlier.
    if (a.is(kP, u.low) && prev_in_syllable(a)) starts(r, u, On[O::after_front_low_in_syllable]);
  } else if (a.named(kP, u.l)) starts(r, u, On[O::after_l]);
  else if (a.named(kP, u.r_)) starts(r, u, On[O::after_r]);
  else if (a.named(kP, u.schwa)) starts(r, u, On[O::after_schwa]);
  else if (a.named(kP, u.a)) starts(r, u, On[O::after_a]);
  else if (vowel(a, kP, u.back)) starts(r, u, On[O::after_back_vowel]);
  else if (a.named(kP, u.w)) starts(r, u, On[O::after_w]);

  const auto& Off = u.offset;
  using F = GerGOffset;
  // The order settles phones that fit several rows: a vowel that is both low and front takes
  // before_low, as the low test comes before the front ones. The pause case is last and looks back
  // at the phone before the g, which must be j or both tense and front.
  ends(r, u, Off[F::locus]);
  if (a.named(kN, u.u_)) ends(r, u, Off[F::before_u]);
  else if (a.named_any(kN, {&u.U, &u.o})) ends(r, u, Off[F::before_U_o]);
  else if (a.named(kN, u.O)) ends(r, u, Off[F::before_O]);
  else if (a.named(kN, u.schwa)) ends(r, u, Off[F::before_schwa]);
  else if (a.is(kN, u.low)) ends(r, u, Off[F::before_low]);
  else if (a.named(kN, u.n)) ends(r, u, Off[F::before_n]);
  else if (a.named_any(kN, {&u.i, &u.e})) ends(r, u, Off[F::before_i_e]);
  else if ((a.is(kN, u.high) && a.is(kN, u.front)) || a.named(kN, u.j)) ends(r, u, Off[F::before_high_front_or_j]);
  else if (a.is(kN, u.front)) ends(r, u, Off[F::before_front]);
  else if (((a.is(kP, u.tense) && a.is(kP, u.front)) || a.named(kP, u.j)) && a.named(kN, u.pause))
    ends(r, u, Off[F::before_pause_after_tense_front_or_j]);

  // Called for every g, also before another velar, where the burst step below is skipped. Its
  // result is not tested, so it can't stop the rule.
  r.call(u.do_voice_bar);

  // Before another velar the g has no burst of its own.
  if (!a.named_any(kN, {&u.g, &u.k})) {
    using B = GerGBurst;
    // A phone that no test names keeps this row, for example an r across a syllable boundary,
    // since before_r_in_syllable asks for the same syllable.
    B::Row row = B::otherwise;
    // The tests for e, j, schwa and E must precede the general vowel test, or those of them that
    // are vowels would end in before_vowel.
    if (a.named(kN, u.n)) row = B::before_n;
    else if (a.named(kN, u.s)) row = B::before_s;
    else if ((a.is(kN, u.high) && a.is(kN, u.front)) || a.named_any(kN, {&u.e, &u.j, &u.schwa}))
      row = B::before_high_front_or_e_j_schwa;
    else if (a.named(kN, u.E)) row = B::before_E;
    else if (a.is(kN, u.vow)) row = B::before_vowel;
    else if (a.named(kN, u.r_) && next_in_syllable(a)) row = B::before_r_in_syllable;
    // The cells go through put_cell, so unlike the k's AF each of the three may be "-" and then
    // leaves its target alone.
    stop_steps::burst(r, u, u.burst[row]);
  }

  using L = GerGRelease;
  // Aspiration is tested first, so an aspirated g before a pause takes the row aspirated and
  // final_voiced_release is not called. A g that is neither aspirated nor before a pause gets no
  // release step at all.
  if (a.is(kC, u.aspirated)) {
    stop_steps::release(r, u, u.release[a.named(kN, u.r_) ? L::aspirated_before_r : L::aspirated]);
  } else if (a.named(kN, u.pause) && release_point(r, u, u.phone_end, false)) {
    // what the release answers does not matter to the stop
    const auto& f = u.release[L::final_before_pause];
    // The cells are copied into local variables because a called rule takes variables as its
    // arguments. By this point release_point has moved next_phone_end_ptr, so the called rule runs
    // with the new position in place.
    const rvm::ShortVar av = r.short_local(f.AV), ah = r.short_local(f.AH);
    r.call(u.final_voiced_release, av, ah);
  }
  return true;
}
RVM_SHARED(ger_ph_g);

}  // namespace dede61::acoustic
