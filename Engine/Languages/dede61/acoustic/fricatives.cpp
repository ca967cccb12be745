// The German fricatives f, v, s, z, S, Z, x and X: each rule gives its
// segment default targets, moves its start by the phone before it and its
// end by the phone after it (the first row that holds), lets the phrase
// edge rules have their say, then sets its frication (overall level and
// spectrum) and its voicing or its release aspiration. The rules only set
// module variables; the segment's writers turn them into tracks. The
// values are the rows of fricatives.data, named by the conditions tested
// here.
#include <cstdint>
#include <initializer_list>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/common/acoustic/targets.h"
#include "Engine/Languages/common/speech/consonant_context.h"
#include "Engine/Languages/dede61/acoustic/acoustic_rules.h"
#include "Engine/Languages/dede61/acoustic/consonant_targets.h"
#include "Engine/Languages/dede61/speech/consonant_rules.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace dede61::acoustic {
namespace fricatives {
namespace {

using lang_common::speech::kC;
using lang_common::speech::kN;
using lang_common::speech::kP;
using lang_common::speech::kP1;

// The F2 and F3 bandwidth columns are added to the targets the German consonant rules share,
// because these rules also set B2 and B3.
#define FRICATIVES_TARGET_COLUMNS(C) GER_CON_TARGET_COLUMNS(C) C(cell, B2) C(cell, B3)
// Each row is given twice, as the identifier the rules use (T::f_after_l) and as its text name.
// The prefix before the first underscore is the phone, and its case counts: s_ and S_, z_ and Z_,
// x_ and X_ belong to different rules.
#define FRICATIVES_TARGET_ROWS(R)                                                                                     \
  R(f_defaults, "f_defaults") R(f_after_front_or_palatal, "f_after_front_or_palatal") R(f_after_l, "f_after_l") \
  R(f_after_back_round, "f_after_back_round") R(f_before_front, "f_before_front") R(f_before_oe, "f_before_oe") \
  R(f_before_back_round, "f_before_back_round") R(f_before_a, "f_before_a")                                   \
  R(v_defaults, "v_defaults") R(v_after_front_or_palatal, "v_after_front_or_palatal") R(v_after_I, "v_after_I") \
  R(v_after_l, "v_after_l") R(v_after_back_round, "v_after_back_round") R(v_before_front, "v_before_front")   \
  R(v_after_s_before_back_round, "v_after_s_before_back_round") R(v_after_s_before_a, "v_after_s_before_a")   \
  R(v_before_back_round, "v_before_back_round") R(v_before_O_or_a, "v_before_O_or_a")                         \
  R(v_bandwidths, "v_bandwidths")                                                                             \
  R(s_defaults, "s_defaults") R(s_child_8000, "s_child_8000") R(s_child, "s_child") R(s_adult, "s_adult")     \
  R(s_8000_female, "s_8000_female") R(s_8000, "s_8000") R(s_four_formants, "s_four_formants")                 \
  R(s_five_formants, "s_five_formants") R(s_after_tense_front, "s_after_tense_front")                         \
  R(s_before_i_or_j, "s_before_i_or_j") R(s_before_back_round, "s_before_back_round")                         \
  R(z_defaults, "z_defaults") R(z_child, "z_child") R(z_adult, "z_adult") R(z_8000_female, "z_8000_female")   \
  R(z_8000, "z_8000") R(z_four_formants, "z_four_formants") R(z_five_formants, "z_five_formants")             \
  R(z_after_w_or_u, "z_after_w_or_u") R(z_before_back_round, "z_before_back_round") R(z_before_a, "z_before_a") \
  R(S_defaults, "S_defaults") R(S_after_i_or_e, "S_after_i_or_e") R(S_after_u_or_o, "S_after_u_or_o")         \
  R(S_after_t, "S_after_t") R(S_before_i_or_e, "S_before_i_or_e") R(S_before_u_or_U, "S_before_u_or_U")       \
  R(S_before_o, "S_before_o") R(S_before_labial, "S_before_labial")                                           \
  R(Z_defaults, "Z_defaults") R(Z_after_d, "Z_after_d")                                                       \
  R(x_defaults, "x_defaults") R(x_after_a, "x_after_a") R(x_after_R, "x_after_R") R(x_after_o, "x_after_o")   \
  R(x_after_u, "x_after_u") R(x_after_back, "x_after_back") R(x_before_a_or_R, "x_before_a_or_R")             \
  R(x_before_A, "x_before_A") R(x_before_o, "x_before_o") R(x_before_O, "x_before_O")                         \
  R(x_before_back_round, "x_before_back_round") R(x_before_pause, "x_before_pause")                           \
  R(X_defaults, "X_defaults") R(X_after_i, "X_after_i") R(X_after_I, "X_after_I") R(X_after_e, "X_after_e")   \
  R(X_after_dental, "X_after_dental") R(X_after_E, "X_after_E") R(X_after_y, "X_after_y")                     \
  R(X_after_Y, "X_after_Y") R(X_after_OE, "X_after_OE") R(X_after_j, "X_after_j") R(X_before_i, "X_before_i") \
  R(X_before_e, "X_before_e") R(X_before_E, "X_before_E") R(X_before_y, "X_before_y")                         \
  R(X_before_Y, "X_before_Y") R(X_before_oe, "X_before_oe") R(X_before_OE, "X_before_OE")                     \
  R(X_before_A, "X_before_A") R(X_before_j, "X_before_j")
RVM_TABLE(FricTargets, FRICATIVES_TARGET_COLUMNS, FRICATIVES_TARGET_ROWS);

// Each column here has its own line in sources() below, written out by hand. A column added here
// without a line there would be declared but never reach its module variable.
#define FRICATIVES_SOURCE_COLUMNS(C) \
  C(cell, AF) C(cell, AB) C(cell, A2F) C(cell, A3F) C(cell, A4F) C(cell, A5F) C(cell, AV) C(cell, release_AH)
// Some row names, such as s_child, z_child and s_four_formants, also occur in the target table
// with other contents. The aliases T and S keep them apart, so check the prefix when moving a row
// between calls.
#define FRICATIVES_SOURCE_ROWS(R)                                                                                        \
  R(aspirated, "aspirated") R(f_after_p, "f_after_p") R(f_otherwise, "f_otherwise") R(v_after_s, "v_after_s")     \
  R(v_otherwise, "v_otherwise") R(s_phrase_final, "s_phrase_final") R(s_word_final, "s_word_final")             \
  R(s_after_t, "s_after_t") R(s_before_nasal, "s_before_nasal") R(s_otherwise, "s_otherwise")                   \
  R(s_child, "s_child") R(s_four_formants, "s_four_formants") R(s_after_phrase_initial_t, "s_after_phrase_initial_t") \
  R(s_A5F, "s_A5F") R(z_frication, "z_frication") R(z_child, "z_child") R(z_devoiced, "z_devoiced")             \
  R(z_voiced, "z_voiced") R(S_after_syllable_edge_before_t, "S_after_syllable_edge_before_t")                   \
  R(S_otherwise, "S_otherwise") R(S_child, "S_child") R(Z_frication, "Z_frication")                             \
  R(Z_before_pause, "Z_before_pause") R(Z_word_final, "Z_word_final") R(Z_voiced, "Z_voiced")                   \
  R(x_frication, "x_frication") R(x_before_pause, "x_before_pause") R(X_before_pause, "X_before_pause")         \
  R(X_word_final_before_fricative, "X_word_final_before_fricative") R(X_otherwise, "X_otherwise")               \
  R(X_child, "X_child") R(X_after_front, "X_after_front") R(X_spectrum, "X_spectrum")
RVM_TABLE(FricSources, FRICATIVES_SOURCE_COLUMNS, FRICATIVES_SOURCE_ROWS);

// One number per row: the share of the segment, in percent, after which voicing stops. Only v and
// z have rows, as only their rules call voicing_stops().
#define FRICATIVES_STOP_COLUMNS(C) C(value, pct)
#define FRICATIVES_STOP_ROWS(R) R(v, "v") R(z, "z")
RVM_TABLE(FricVoicingStop, FRICATIVES_STOP_COLUMNS, FRICATIVES_STOP_ROWS);

// One view serves the eight rules: what they read of the chart and the
// voice, the targets and sources they set, the phones they name.
#define FRICATIVES_USES(X)                                         \
  GER_CON_TARGET_USES(X)                                     \
  X(Short, B2, "B2_val")                                     \
  X(Short, B3, "B3_val")                                     \
  X(Short, AF, "AF_val")                                     \
  X(Short, AB, "fric_AB")                                    \
  X(Short, A2F, "fric_A2F")                                  \
  X(Short, A3F, "fric_A3F")                                  \
  X(Short, A4F, "fric_A4F")                                  \
  X(Short, A5F, "fric_A5F")                                  \
  X(Short, AV, "AV_val")                                     \
  X(Short, release_AH, "release_AH")                         \
  X(Short, female, "female_voice")                           \
  X(Short, small_head, "small_head_flag")                    \
  X(Short, num_formants, "num_formants")                     \
  X(TokenField, sr, "voice_klatt.sr")                        \
  X(Real, seg_start, "seg_start")                            \
  X(Real, seg_dur, "seg_dur")                                \
  X(Real, voicing_stop, "voicing_stop_time")                 \
  X(Value, voic, "phone.voicing=voic")                       \
  X(Value, stop, "phone.manner_of_artic=stop")               \
  X(Value, fric, "phone.manner_of_artic=fric")               \
  X(Value, nas, "phone.manner_of_artic=nas")                 \
  X(Value, con, "phone.class=con")                           \
  X(Value, front, "phone.backness=front")                    \
  X(Value, back, "phone.backness=back")                      \
  X(Value, tense, "phone.tenseness=tense")                   \
  X(Value, pal, "phone.place_of_artic=pal")                  \
  X(Value, lab, "phone.place_of_artic=lab")                  \
  X(Value, dent, "phone.place_of_artic=dent")                \
  X(Value, asp, "phone.transition=asp")                      \
  X(Value, tvoic, "phone.transition=tvoic")                  \
  X(Text, i, "fricatives.i")                                 \
  X(Text, I, "fricatives.I")                                 \
  X(Text, e, "fricatives.e")                                 \
  X(Text, E, "fricatives.E")                                 \
  X(Text, nasal_E, "fricatives.nasal_E")                     \
  X(Text, y, "fricatives.y")                                 \
  X(Text, Y, "fricatives.Y")                                 \
  X(Text, oe, "fricatives.oe")                               \
  X(Text, OE, "fricatives.OE")                               \
  X(Text, nasal_oe, "fricatives.nasal_oe")                   \
  X(Text, a, "fricatives.a")                                 \
  X(Text, A, "fricatives.A")                                 \
  X(Text, nasal_a, "fricatives.nasal_a")                     \
  X(Text, u, "fricatives.u")                                 \
  X(Text, U, "fricatives.U")                                 \
  X(Text, o, "fricatives.o")                                 \
  X(Text, O, "fricatives.O")                                 \
  X(Text, nasal_o, "fricatives.nasal_o")                     \
  X(Text, j, "fricatives.j")                                 \
  X(Text, w, "fricatives.w")                                 \
  X(Text, l, "fricatives.l")                                 \
  X(Text, R, "fricatives.R")                                 \
  X(Text, p, "fricatives.p")                                 \
  X(Text, t, "fricatives.t")                                 \
  X(Text, d, "fricatives.d")                                 \
  X(Text, s, "fricatives.s")                                 \
  X(Text, S, "fricatives.S")                                 \
  X(Text, pause, "fricatives.pause")                         \
  X(Rule, voice_bar, "do_voice_bar")                         \
  X(Table<FricTargets>, t_, "fricative_targets")             \
  X(Table<FricSources>, src, "fricative_sources")            \
  X(Table<FricVoicingStop>, stops, "fricative_voicing_stop")
// Member names that differ only in case are different phones: u.s and u.S, u.i and u.I, u.oe and
// u.OE. The Text members are passed by address in the lists below, so that one test can take
// several phones.
RVM_USES(FricUses, FRICATIVES_USES);

using T = FricTargets;
using S = FricSources;
using Fric = Consonant<FricUses>;

// A source row: each of its cells changes its value.
void sources(const Fric& c, S::Row row) {
  // Rules stack source rows on the same eight variables. A child's s in the middle of a word, for
  // example, can run s_otherwise, s_child, s_A5F and aspirated one after the other, so a row has
  // to be read together with those applied before it.
  const FricUses& u = c.u;
  const auto& v = c.u.src[row];
  c.change(u.AF, v.AF);
  c.change(u.AB, v.AB);
  c.change(u.A2F, v.A2F);
  c.change(u.A3F, v.A3F);
  c.change(u.A4F, v.A4F);
  c.change(u.A5F, v.A5F);
  c.change(u.AV, v.AV);
  c.change(u.release_AH, v.release_AH);
}
// Targets are stacked as well: the defaults row goes first and the neighbour rows follow, so a
// rule must apply its defaults before any row for a neighbour.
void targets(const Fric& c, T::Row row) { c.seg.apply(c.u.t_[row]); }
// The first row of a chain whose condition holds; none: nothing changes.
void first(const Fric& c, std::initializer_list<Choice<T::Row>> chain) {
  // At most one row is applied, and the order of the list decides between conditions that overlap.
  // The conditions have all been worked out when the list is built, before this loop starts, so a
  // test in a later row runs even when an earlier row wins and must be valid on its own.
  for (const auto& k : chain)
    if (k.holds) return targets(c, k.row);
}

// The release of f, s and S: aspirated when the phone's own transition
// says so.
void aspiration(const Fric& c) {
  // f, s and S call this as their last step, after their own source rows. The other rules do not
  // call it.
  if (c.a.is(kC, c.u.asp)) sources(c, S::aspirated);
}
// Voicing of v and z stops part of the way into the segment.
void voicing_stops(const Fric& c, FricVoicingStop::Row row) {
  // The result is a point in time, not a length, because the segment start is added. With a start
  // of 200, a duration of 80 and a row of 50 percent it is 200 + 80 * 50 / 100 = 240. Start and
  // duration are read at the moment of the call, so a later change to either would not move the
  // stop.
  const FricUses& u = c.u;
  u.voicing_stop.set(c.r, u.seg_start.get(c.r) + u.seg_dur.get(c.r) * rvm::Real(u.stops[row].pct) / rvm::Real(100));
}

// The plainest form of the plan: defaults, one row at most for the phone before, one at most for
// the phone after, phrase edges, source, release. The other rules differ from it mainly in their
// special cases.
bool ger_ph_f(rvm::Rule& r, const FricUses& u) {
  const Fric c(r, u);
  const auto& a = c.a;
  targets(c, T::f_defaults);
  // The first row tests chart features and the later ones test names, so the order matters: a
  // previous l that the chart marks as front or palatal would take the first row and never reach
  // f_after_l.
  first(c, {{a.is(kP, u.front) || a.is(kP, u.pal), T::f_after_front_or_palatal},
            {a.named(kP, u.l), T::f_after_l},
            {a.named_any(kP, {&u.u, &u.o, &u.U, &u.w, &u.nasal_o}), T::f_after_back_round}});
  // The back round list is not the same on both sides. The phone before may be w but not O, the
  // phone after may be O but not w.
  first(c, {{a.named_any(kN, {&u.i, &u.I, &u.e}) || a.is(kN, u.pal) || a.named(kN, u.y), T::f_before_front},
            {a.named(kN, u.oe), T::f_before_oe},
            {a.named_any(kN, {&u.u, &u.o, &u.U, &u.O, &u.nasal_o}), T::f_before_back_round},
            {a.named_any(kN, {&u.a, &u.A, &u.nasal_a}), T::f_before_a}});
  // The phrase edge rules work on targets the neighbour rows have already settled. Called earlier,
  // their changes could be replaced by those rows.
  c.phrase_edges();
  // An f that follows p in its syllable, as in the pf of Pfad, has its own source row.
  sources(c, c.in_syllable_after(u.p) ? S::f_after_p : S::f_otherwise);
  aspiration(c);
  // Each of the eight rules ends in a single return of true, whichever rows it applied.
  return true;
}

// A preceding s in the same syllable matters twice for v: it selects the rows for the following
// vowel and the source row.
bool ger_ph_v(rvm::Rule& r, const FricUses& u) {
  const Fric c(r, u);
  const auto& a = c.a;
  targets(c, T::v_defaults);
  first(c, {{a.named_any(kP, {&u.i, &u.e, &u.y}) || a.is(kP, u.pal), T::v_after_front_or_palatal},
            {a.named(kP, u.I), T::v_after_I},
            {a.named(kP, u.l), T::v_after_l},
            {a.named_any(kP, {&u.u, &u.o, &u.U, &u.nasal_o}), T::v_after_back_round}});
  // Kept in a variable because the end targets and the source row must both follow the same
  // answer.
  const bool after_s = c.in_syllable_after(u.s);
  // A front or palatal phone next is tested before the s, so v in s v i takes v_before_front just
  // as it does without the s.
  if (a.named_any(kN, {&u.i, &u.I, &u.e, &u.y}) || a.is(kN, u.pal)) {
    targets(c, T::v_before_front);
  } else if (after_s) {
    // The two branches place O differently. After s it goes with the back round vowels, while
    // without s it shares a row with a. Merging the lists would change the v before O in one of
    // the two cases.
    first(c, {{a.named_any(kN, {&u.u, &u.o, &u.U, &u.O, &u.nasal_o}), T::v_after_s_before_back_round},
              {a.named_any(kN, {&u.a, &u.A, &u.nasal_a}), T::v_after_s_before_a}});
  } else {
    first(c, {{a.named_any(kN, {&u.u, &u.o, &u.U, &u.nasal_o}), T::v_before_back_round},
              {a.named_any(kN, {&u.O, &u.a, &u.A, &u.nasal_a}), T::v_before_O_or_a}});
  }
  c.phrase_edges();
  sources(c, after_s ? S::v_after_s : S::v_otherwise);
  // Applied to every v, after the neighbour rows and the phrase edges. Nothing later in this rule
  // touches the targets.
  targets(c, T::v_bandwidths);
  // Unconditional here, whereas z sets its stop time only when it stays voiced.
  voicing_stops(c, FricVoicingStop::v);
  return true;
}

// The defaults s and z share the plan of: the child's F3 start alone, else
// F3 at both ends and F4 (and F5) by the rate and the formants in use.
void sibilant_defaults(const Fric& c, T::Row child_8000, T::Row child, T::Row adult, T::Row at_8000_female,
                       T::Row at_8000, T::Row four, T::Row five) {
  // A child voice gets one row from here. Any other voice gets two: the adult row, then one chosen
  // by sample rate, sex or formant count.
  const FricUses& u = c.u;
  const bool rate_8000 = u.sr.get(c.r) == 8000;
  // This return comes before the adult row, so a child voice never mixes in adult values, and its
  // sex and formant count play no part.
  if (u.small_head.get(c.r) == 1) return targets(c, rate_8000 ? child_8000 : child);
  targets(c, adult);
  // The female flag counts only at 8000, and the formant count only at other rates. A female voice
  // at 8000 gets adult and then at_8000_female, even with four formants in use.
  if (rate_8000) return targets(c, u.female.get(c.r) == 1 ? at_8000_female : at_8000);
  // Any count other than 4 takes the row for five formants.
  targets(c, u.num_formants.get(c.r) == 4 ? four : five);
}

// The source of s is built in layers: a row for its position, perhaps one for the voice, one of
// two closing rows, and then the release.
bool ger_ph_s(rvm::Rule& r, const FricUses& u) {
  const Fric c(r, u);
  const auto& a = c.a;
  targets(c, T::s_defaults);
  sibilant_defaults(c, T::s_child_8000, T::s_child, T::s_adult, T::s_8000_female, T::s_8000, T::s_four_formants,
                    T::s_five_formants);
  // The phone before must be both tense and front, and no word edge may lie between it and the s.
  if (!a.before(u.word_edge) && a.is(kP, u.tense) && a.is(kP, u.front)) targets(c, T::s_after_tense_front);
  // The outer test also closes off the back round row. A next phone that is front or palatal but
  // not i, I, e or j, such as a front y, gets no row at all and keeps the defaults for its end.
  if (a.is(kN, u.pal) || a.is(kN, u.front)) {
    if (a.named_any(kN, {&u.i, &u.I, &u.e, &u.j})) targets(c, T::s_before_i_or_j);
  } else if (a.named_any(kN, {&u.u, &u.o, &u.U})) {
    targets(c, T::s_before_back_round);
  }
  c.phrase_edges();
  // The widest edge is tested first, since the end of a phrase is also the end of a word and
  // s_word_final would otherwise take it. For the same reason an s after t at the end of a word
  // gets the word-final row, not s_after_t.
  if (a.after(u.phrase_edge))
    sources(c, S::s_phrase_final);
  else if (a.after(u.word_edge))
    sources(c, S::s_word_final);
  else if (c.in_syllable_after(u.t))
    sources(c, S::s_after_t);
  else if (!a.after(u.syllable_edge) && a.is(kN, u.nas))
    sources(c, S::s_before_nasal);
  else
    sources(c, S::s_otherwise);
  // The child row goes before the formant count, so a child voice with four formants gets s_child
  // alone. A voice that is neither gets no row at this step.
  if (u.small_head.get(r) == 1)
    sources(c, S::s_child);
  else if (u.num_formants.get(r) == 4)
    sources(c, S::s_four_formants);
  // Looks one phone further back: the t must itself open the phrase, as in the ts of Zeit at the
  // start of an utterance. Otherwise s_A5F applies, so one of the two rows is always used.
  const bool phrase_initial_t = a.named(kP, u.t) && dede61::speech::before_previous(a, u.phrase_edge);
  sources(c, phrase_initial_t ? S::s_after_phrase_initial_t : S::s_A5F);
  aspiration(c);
  return true;
}

// After the common plan, z decides between a devoiced and a voiced source from the phones on both
// sides.
bool ger_ph_z(rvm::Rule& r, const FricUses& u) {
  const Fric c(r, u);
  const auto& a = c.a;
  targets(c, T::z_defaults);
  // z has no separate child row for the 8000 rate, so the same row is passed for both.
  sibilant_defaults(c, T::z_child, T::z_child, T::z_adult, T::z_8000_female, T::z_8000, T::z_four_formants,
                    T::z_five_formants);
  // This test stands apart from the chain below because it concerns the phone before, so z between
  // u and a gets both z_after_w_or_u and z_before_a.
  if (a.named_any(kP, {&u.w, &u.u})) targets(c, T::z_after_w_or_u);
  first(c, {{a.named_any(kN, {&u.o, &u.u, &u.nasal_o}), T::z_before_back_round},
            {a.named_any(kN, {&u.a, &u.A, &u.nasal_a}), T::z_before_a}});
  c.phrase_edges();
  sources(c, S::z_frication);
  if (u.small_head.get(r) == 1) sources(c, S::z_child);
  // Being voiceless is not enough: the next phone must also be a fricative or a stop.
  const bool voiceless_obstruent_next = a.is_not(kN, u.voic) && (a.is(kN, u.fric) || a.is(kN, u.stop));
  // The two tests on the phone before differ. A stop counts whether voiced or not, but only with
  // no syllable edge in between. A fricative counts only when voiceless, and then across a
  // syllable edge too.
  const bool after_stop = !a.before(u.syllable_edge) && a.is(kP, u.stop);
  const bool after_voiceless_fricative = a.is_not(kP, u.voic) && a.is(kP, u.fric);
  // One of the three conditions is enough. The stop time belongs to the voiced branch and is not
  // set in the devoiced one.
  if (voiceless_obstruent_next || after_stop || after_voiceless_fricative) {
    sources(c, S::z_devoiced);
  } else {
    sources(c, S::z_voiced);
    voicing_stops(c, FricVoicingStop::z);
  }
  // Called on both branches, after the targets, the source and any stop time have been set.
  r.call(u.voice_bar);
  return true;
}

// S adds rows for a preceding t and a following labial, and treats the cluster St at the start of
// a syllable as a case of its own.
bool ger_ph_S(rvm::Rule& r, const FricUses& u) {
  const Fric c(r, u);
  const auto& a = c.a;
  targets(c, T::S_defaults);
  // Three tests of their own, each applied when it holds.
  if (a.named_any(kP, {&u.i, &u.e})) targets(c, T::S_after_i_or_e);
  // This test and the one above name the same phone, so at most one of them can hold.
  if (a.named_any(kP, {&u.u, &u.o})) targets(c, T::S_after_u_or_o);
  // Covers the S of tsch, as in deutsch.
  if (c.in_syllable_after(u.t)) targets(c, T::S_after_t);
  // The labial test is a chart feature and stands last, so the vowels named above it keep their
  // own rows whatever the chart says of their place.
  first(c, {{a.named_any(kN, {&u.i, &u.e}), T::S_before_i_or_e},
            {a.named_any(kN, {&u.u, &u.U}), T::S_before_u_or_U},
            {a.named_any(kN, {&u.o, &u.nasal_o}), T::S_before_o},
            {a.is(kN, u.lab), T::S_before_labial}});
  c.phrase_edges();
  // This is the S of Stein: a syllable edge before it and a t after it. The child row lies inside
  // the other branch, so a child voice gets no S_child in this cluster.
  if (a.before(u.syllable_edge) && a.named(kN, u.t)) {
    sources(c, S::S_after_syllable_edge_before_t);
  } else {
    sources(c, S::S_otherwise);
    if (u.small_head.get(r) == 1) sources(c, S::S_child);
  }
  aspiration(c);
  return true;
}

// Z has no rows for neighbouring vowels. Its only contextual target row is the one after d in the
// same syllable.
bool ger_ph_Z(rvm::Rule& r, const FricUses& u) {
  const Fric c(r, u);
  const auto& a = c.a;
  targets(c, T::Z_defaults);
  if (c.in_syllable_after(u.d)) targets(c, T::Z_after_d);
  c.phrase_edges();
  sources(c, S::Z_frication);
  // Not part of the chain below, so a Z at the end of a word before a pause gets Z_frication,
  // Z_before_pause and Z_word_final in turn.
  if (a.named(kN, u.pause)) sources(c, S::Z_before_pause);
  // The end of a word outranks the tvoic transition. With neither, the frication row stands as it
  // is. The transition may be marked on the phone before or on Z itself.
  if (a.after(u.word_edge))
    sources(c, S::Z_word_final);
  else if (a.is(kP, u.tvoic) || a.is(kC, u.tvoic))
    sources(c, S::Z_voiced);
  return true;
}

// x differs from the other rules in its handling of the end: F2 may be held level, and only the
// phrase-initial edge rule is called.
bool ger_ph_x(rvm::Rule& r, const FricUses& u) {
  const Fric c(r, u);
  const auto& a = c.a;
  targets(c, T::x_defaults);
  // The o row is skipped when the phone before the o is S. Such an o then falls through to the
  // last row and takes x_after_back if the chart marks it as back.
  first(c, {{a.named_any(kP, {&u.a, &u.A}), T::x_after_a},
            {a.named(kP, u.R), T::x_after_R},
            {a.named(kP, u.o) && !a.named(kP1, u.S), T::x_after_o},
            {a.named(kP, u.u), T::x_after_u},
            {a.named(kP, u.w) || a.is(kP, u.back), T::x_after_back}});
  // Before a consonant the end holds the start (after the start rows);
  // the w of the later row is a consonant too and ends there.
  if (a.named_any(kN, {&u.a, &u.R})) {
    // Tested before the consonant branch, so that R keeps its own row even where the chart classes
    // it as a consonant.
    targets(c, T::x_before_a_or_R);
  } else if (a.is(kN, u.con)) {
    // Copies whatever F2 start the rows above have left, so the chain for the phone before must
    // run first. In sucht, for instance, the start set by x_after_u also becomes the end before t.
    u.F2_end.set(r, u.F2_start.get(r));
  } else {
    first(c, {{a.named(kN, u.A), T::x_before_A},
              {a.named(kN, u.o), T::x_before_o},
              {a.named(kN, u.O), T::x_before_O},
              {a.named_any(kN, {&u.w, &u.u, &u.U, &u.nasal_o}), T::x_before_back_round},
              {a.named(kN, u.pause), T::x_before_pause}});
  }
  // Only the start of a phrase is treated here. A following pause is handled by the rule's own
  // rows, x_before_pause in the targets above and in the sources below.
  c.phrase_initial_edge();
  sources(c, S::x_frication);
  if (a.named(kN, u.pause)) sources(c, S::x_before_pause);
  return true;
}

// X has the finest split by vowel, with nearly every front vowel given a row of its own on each
// side.
bool ger_ph_X(rvm::Rule& r, const FricUses& u) {
  const Fric c(r, u);
  const auto& a = c.a;
  targets(c, T::X_defaults);
  first(c, {{a.named(kP, u.i), T::X_after_i},
            {a.named(kP, u.I), T::X_after_I},
            {a.named(kP, u.e), T::X_after_e},
            {a.is(kP, u.dent), T::X_after_dental},
            {a.named_any(kP, {&u.E, &u.nasal_E, &u.oe}), T::X_after_E},
            {a.named(kP, u.y), T::X_after_y},
            {a.named(kP, u.Y), T::X_after_Y},
            {a.named_any(kP, {&u.OE, &u.nasal_oe}), T::X_after_OE},
            {a.named(kP, u.j), T::X_after_j}});
  // The grouping is not a mirror of the chain above. Before X, nasal_E and oe share the row of E;
  // after X, nasal_E shares the row of y and oe has its own.
  first(c, {{a.named(kN, u.i), T::X_before_i},
            {a.named(kN, u.e), T::X_before_e},
            {a.named(kN, u.E), T::X_before_E},
            {a.named_any(kN, {&u.y, &u.nasal_E}), T::X_before_y},
            {a.named(kN, u.Y), T::X_before_Y},
            {a.named(kN, u.oe), T::X_before_oe},
            {a.named_any(kN, {&u.OE, &u.nasal_oe}), T::X_before_OE},
            {a.named(kN, u.A), T::X_before_A},
            {a.named(kN, u.j), T::X_before_j}});
  c.phrase_edges();
  // A pause is tested before the word edge. The end of a word counts only with a fricative next,
  // so a word-final X before a vowel takes X_otherwise.
  if (a.named(kN, u.pause))
    sources(c, S::X_before_pause);
  else if (a.after(u.word_edge) && a.is(kN, u.fric))
    sources(c, S::X_word_final_before_fricative);
  else
    sources(c, S::X_otherwise);
  // A second source row is always added. A child voice gets X_child whatever came before; for
  // other voices the front list holds only i, e, I, y and j, so X after E or Y takes X_spectrum.
  if (u.small_head.get(r) == 1)
    sources(c, S::X_child);
  else if (a.named_any(kP, {&u.i, &u.e, &u.I, &u.y, &u.j}))
    sources(c, S::X_after_front);
  else
    sources(c, S::X_spectrum);
  return true;
}

}  // namespace
}  // namespace fricatives

using fricatives::ger_ph_f;
using fricatives::ger_ph_v;
using fricatives::ger_ph_s;
using fricatives::ger_ph_z;
using fricatives::ger_ph_S;
using fricatives::ger_ph_Z;
using fricatives::ger_ph_x;
using fricatives::ger_ph_X;
// The rules sit in an unnamed namespace, so other source files cannot link to them by name. A new
// rule needs both a using line above and a line here.
RVM_SHARED(ger_ph_f);
RVM_SHARED(ger_ph_v);
RVM_SHARED(ger_ph_s);
RVM_SHARED(ger_ph_z);
RVM_SHARED(ger_ph_S);
RVM_SHARED(ger_ph_Z);
RVM_SHARED(ger_ph_x);
RVM_SHARED(ger_ph_X);

}  // namespace dede61::acoustic
