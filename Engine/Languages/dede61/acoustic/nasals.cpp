// The German nasal consonants m, n and G (the velar nasal): each rule
// gives its segment default targets, moves its start by the phone before
// it and its end by the phone after it (the first row that holds), lets
// the phrase edge rules have their say, then chooses its voicing (a level
// of its own, or the sonorants around it carrying it), its nasal pole and
// zero and bandwidths from the voice, a female voice's tilt, and the
// voiced release before a pause. The values are the rows of nasals.data,
// named by the conditions tested here.
#include <cstdint>
#include <initializer_list>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/common/acoustic/targets.h"
#include "Engine/Languages/common/speech/consonant_context.h"
#include "Engine/Languages/dede61/acoustic/acoustic_rules.h"
#include "Engine/Languages/dede61/acoustic/consonant_targets.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace dede61::acoustic {
namespace nasals {
namespace {

using lang_common::acoustic::F3e;
using lang_common::acoustic::F3s;
using lang_common::speech::kC;
using lang_common::speech::kN;
using lang_common::speech::kP;

// The consonant targets with the nasal pole and zero added, so one row can shift the formants and
// the nasal resonance together.
#define NASALS_TARGET_COLUMNS(C) GER_CON_TARGET_COLUMNS(C) C(cell, pole) C(cell, zero)
// The prefix tells which rule uses a row; female is shared by all three. Each rule applies its
// defaults first and then the rows for the neighbours, so several rows may act on one segment.
#define NASALS_TARGET_ROWS(R)                                                                                   \
  R(m_defaults, "m_defaults") R(m_before_pause, "m_before_pause") R(m_after_i_or_e, "m_after_i_or_e")          \
  R(m_after_j, "m_after_j") R(m_after_back, "m_after_back") R(m_after_back_round, "m_after_back_round")        \
  R(m_after_a, "m_after_a") R(m_after_R, "m_after_R") R(m_after_X, "m_after_X")                                \
  R(m_before_front, "m_before_front") R(m_before_back, "m_before_back") R(m_before_r, "m_before_r")            \
  R(n_defaults, "n_defaults") R(n_after_y, "n_after_y") R(n_after_i, "n_after_i") R(n_after_j, "n_after_j")    \
  R(n_after_front, "n_after_front") R(n_after_u_or_o, "n_after_u_or_o") R(n_after_w_or_U, "n_after_w_or_U")    \
  R(n_after_O, "n_after_O") R(n_after_m, "n_after_m") R(n_before_i, "n_before_i")                              \
  R(n_before_back_round, "n_before_back_round") R(n_before_back, "n_before_back")                              \
  R(n_before_front, "n_before_front") R(n_before_m, "n_before_m") R(n_before_labial, "n_before_labial")        \
  R(G_defaults, "G_defaults") R(G_after_vocalic_R, "G_after_vocalic_R") R(G_after_back, "G_after_back")        \
  R(G_after_E, "G_after_E") R(G_after_A, "G_after_A") R(G_before_back_or_low, "G_before_back_or_low")          \
  R(G_before_i, "G_before_i") R(G_before_front, "G_before_front") R(female, "female")
RVM_TABLE(NasalTargets, NASALS_TARGET_COLUMNS, NASALS_TARGET_ROWS);

// Two cells that voice() hands on as a pair, to AV_val and to AV_set.
#define NASALS_VOICING_COLUMNS(C) C(cell, AV) C(cell, AV_set)
// A rule ends up with one row of its chain; m_low_before_pause and n_unstressed_before_consonant
// are applied afterwards, over that choice.
#define NASALS_VOICING_ROWS(R)                                                                                 \
  R(m_intervocalic, "m_intervocalic") R(m_final_after_unstressed, "m_final_after_unstressed")                \
  R(m_after_sonorant_before_voiceless, "m_after_sonorant_before_voiceless")                                  \
  R(m_unstressed_before_obstruent, "m_unstressed_before_obstruent")                                          \
  R(m_before_final_obstruent, "m_before_final_obstruent") R(m_before_weak, "m_before_weak")                  \
  R(m_otherwise, "m_otherwise") R(m_low_before_pause, "m_low_before_pause") R(n_final, "n_final")            \
  R(n_before_voiceless, "n_before_voiceless") R(n_intervocalic, "n_intervocalic") R(n_otherwise, "n_otherwise") \
  R(n_unstressed_before_consonant, "n_unstressed_before_consonant") R(G_before_voiceless, "G_before_voiceless") \
  R(G_final, "G_final") R(G_before_obstruent, "G_before_obstruent") R(G_intervocalic, "G_intervocalic")      \
  R(G_otherwise, "G_otherwise")
RVM_TABLE(NasalVoicing, NASALS_VOICING_COLUMNS, NASALS_VOICING_ROWS);

// B1 to B3 are factors in tenths of the voice's bandwidths, not Hz. release_AV and release_AH are
// added to the nasal's own AV, while the far_release pair are levels used as they stand.
#define NASALS_VALUE_COLUMNS(C)                                                                               \
  C(value, zero_above_pole) C(value, B1) C(value, B2) C(value, B3) C(value, tilt_from) C(value, tilt_less)  \
  C(value, release_AV) C(value, release_AH) C(value, far_release_AV) C(value, far_release_AH)
#define NASALS_VALUE_ROWS(R) R(m, "m") R(n, "n") R(G, "G")
RVM_TABLE(NasalValues, NASALS_VALUE_COLUMNS, NASALS_VALUE_ROWS);

// One view serves the three rules.
#define NASALS_USES(X)                                       \
  GER_CON_TARGET_USES(X)                                    \
  X(Ptr, next_end, "next_phone_end_ptr")                    \
  X(Short, pole, "FNP_val")                                 \
  X(Short, zero, "FNZ_val")                                 \
  X(Short, B1_val, "B1_val")                                \
  X(Short, B2_val, "B2_val")                                \
  X(Short, B3_val, "B3_val")                                \
  X(Short, voice_B1, "voice_B1")                            \
  X(Short, voice_B2, "voice_B2")                            \
  X(Short, voice_B3, "voice_B3")                            \
  X(Short, AV, "AV_val")                                    \
  X(Short, AV_set, "AV_set")                                \
  X(Short, TL, "TL_val")                                    \
  X(Short, breathy_TL, "breathy_TL")                        \
  X(Short, release_AH, "release_AH")                        \
  X(TokenField, vocal_tract, "voice_klatt.vocal_tract")     \
  X(Value, son, "phone.sonority=son")                       \
  X(Value, voic, "phone.voicing=voic")                      \
  X(Value, stop, "phone.manner_of_artic=stop")              \
  X(Value, fric, "phone.manner_of_artic=fric")              \
  X(Value, con, "phone.class=con")                          \
  X(Value, vow, "phone.class=vow")                          \
  X(Value, back, "phone.backness=back")                     \
  X(Value, front, "phone.backness=front")                   \
  X(Value, low, "phone.height=low")                         \
  X(Value, pal, "phone.place_of_artic=pal")                 \
  X(Value, lab, "phone.place_of_artic=lab")                 \
  X(Value, after_h, "phone.after=h")                        \
  X(Text, i, "nasals.i")                                    \
  X(Text, I, "nasals.I")                                    \
  X(Text, e, "nasals.e")                                    \
  X(Text, E, "nasals.E")                                    \
  X(Text, long_E, "nasals.long_E")                          \
  X(Text, y, "nasals.y")                                    \
  X(Text, j, "nasals.j")                                    \
  X(Text, u, "nasals.u")                                    \
  X(Text, U, "nasals.U")                                    \
  X(Text, o, "nasals.o")                                    \
  X(Text, O, "nasals.O")                                    \
  X(Text, a, "nasals.a")                                    \
  X(Text, A, "nasals.A")                                    \
  X(Text, w, "nasals.w")                                    \
  X(Text, R, "nasals.R")                                    \
  X(Text, r, "nasals.r")                                    \
  X(Text, ich, "nasals.X")                                    \
  X(Text, S, "nasals.S")                                    \
  X(Text, m, "nasals.m")                                    \
  X(Text, schwa, "nasals.schwa")                            \
  X(Text, pause, "nasals.pause")                            \
  X(Rule, voiced_release, "final_voiced_release")           \
  X(Rule, modulate_nas_AV, "modulate_nas_AV")               \
  X(Table<NasalTargets>, t_, "nasal_targets")               \
  X(Table<NasalVoicing>, voicing, "nasal_voicing")          \
  X(Table<NasalValues>, values, "nasal_values")
RVM_USES(NasalUses, NASALS_USES);

using T = NasalTargets;
using V = NasalVoicing;
using Nasal = Consonant<NasalUses>;

// Puts one row on the segment over what earlier rows left, so the order of calls decides the
// result.
void targets(const Nasal& c, T::Row row) { c.seg.apply(c.u.t_[row]); }
// Applies the first row whose condition holds, or nothing if none does. The list is built before
// the loop starts, so every condition is evaluated even when the first one holds; conditions must
// not rely on an earlier one having failed.
void first(const Nasal& c, std::initializer_list<Choice<T::Row>> chain) {
  for (const auto& k : chain)
    if (k.holds) return targets(c, k.row);
}
// Level and AV_set must come from the same row, so they are changed together here. A second call
// goes over the first.
void voice(const Nasal& c, V::Row row) {
  c.change(c.u.AV, c.u.voicing[row].AV);
  c.change(c.u.AV_set, c.u.voicing[row].AV_set);
}
// As first(), for voicing. The chains of the three rules end in a true entry, so one row is always
// chosen.
void first_voicing(const Nasal& c, std::initializer_list<Choice<V::Row>> chain) {
  for (const auto& k : chain)
    if (k.holds) return voice(c, k.row);
}

// The phone after next: the first phone to the right of
// next_phone_end_ptr; none when the walk has not placed it.
bool after_next_is(const Nasal& c, const rvm::use::Value& v) {
  // The zero test comes before the scan, so an unplaced pointer answers false. Each call starts
  // again from next_phone_end_ptr, so repeated tests do not depend on one another. Where no phone
  // is found the answer is also false, which matters to a caller that negates it.
  return c.u.next_end.get(c.r) != 0 && c.r.scan(c.u.next_end, c.u.phone, rvm::rightwards, rvm::unfenced) &&
         c.r.token_next(c.u.phone) && c.r.is(v);
}
// The same walk, with the phone matched by name instead of by a feature value.
bool after_next_is(const Nasal& c, const rvm::use::Text& t) {
  return c.u.next_end.get(c.r) != 0 && c.r.scan(c.u.next_end, c.u.phone, rvm::rightwards, rvm::unfenced) &&
         c.r.token_next(c.u.phone) && c.r.text(t);
}

// A pause is a phone of its own here, found by its name as the next one.
bool before_pause(const Nasal& c) { return c.a.named(kN, c.u.pause); }
// Decides much of the voicing: a nasal after a sonorant can continue its voicing, and the final
// releases and modulate_nas_AV also depend on it.
bool after_sonorant(const Nasal& c) { return c.a.is(kP, c.u.son); }
// Between two sonorants, the second not after an h.
bool intervocalic(const Nasal& c) {
  // All three conditions are about the immediate neighbours; a sonorant marked as after h does not
  // count on the right side.
  return after_sonorant(c) && c.a.is(kN, c.u.son) && !c.a.is(kN, c.u.after_h);
}
bool voiceless_next(const Nasal& c) { return c.a.is_not(kN, c.u.voic); }
// Goes by manner, stop or fricative only, whether voiced or voiceless.
bool obstruent_next(const Nasal& c) { return c.a.is(kN, c.u.stop) || c.a.is(kN, c.u.fric); }

// A bandwidth of the voice times the row's tenths, in the rules' reals,
// stored as the runtime stores a real (91 x 1.5 gives 136).
void bandwidth(const Nasal& c, const rvm::use::Short& to, const rvm::use::Short& voice, int16_t tenths) {
  // The tenths are divided as reals: 15 gives 1.5, where an integer division would give 1 and lose
  // the half. With a voice bandwidth of 91 the product is 136.5, stored as 136; 10 tenths keep the
  // voice's value.
  const rvm::Real b = rvm::Real(voice.get(c.r)) * (rvm::Real(tenths) / rvm::Real(10));
  to.set(c.r, static_cast<int16_t>(b.to_int()));
}
// The zero above the pole, then a female voice's pole, zero and tilt.
void zero(const Nasal& c, const NasalValues::Values& v) {
  // Reads the pole as the target rows left it, so it must run after them. With a pole of 270 and a
  // distance of 100 the zero would be 370.
  c.u.zero.set(c.r, static_cast<int16_t>(c.u.pole.get(c.r) + v.zero_above_pole));
}
void female_voice(const Nasal& c, const NasalValues::Values& v) {
  // A vocal_tract other than 1 leaves targets and tilt alone.
  if (c.u.vocal_tract.get(c.r) != 1) return;
  // Applied after zero() in all three rules, so the zero is derived from the pole before this row
  // acts, and the row has the last word on both.
  targets(c, T::female);
  const int16_t breathy = c.u.breathy_TL.get(c.r);
  // The tilt changes only from tilt_from upwards. With tilt_from 6 and tilt_less 4, a breathy_TL
  // of 6 would give 2, while 5 would leave TL_val untouched.
  if (breathy >= v.tilt_from) c.u.TL.set(c.r, static_cast<int16_t>(breathy - v.tilt_less));
}
// F3 of the segment at the mean of its two ends, the end then unset.
void merge_F3(const Nasal& c) {
  // Both ends must be at least 1; with either below that there is no mean to take and the ends
  // stay as they are. The rules call it after the female row, so that row's targets are in place
  // by then.
  if (c.u.F3_start.get(c.r) >= 1 && c.u.F3_end.get(c.r) >= 1) c.seg.merge(F3s, F3e, true);
}
// The voiced release: after a sonorant before the pause at the nasal's
// own voicing, else before a pause after next at the fixed levels.
void release(const Nasal& c, const NasalValues::Values& v) {
  rvm::Rule& r = c.r;
  int16_t av = 0, ah = 0;
  // Needs the final AV, so the voicing chain and anything that corrects it must have run. With an
  // AV of 50 and a release_AV of -5, the release would get 45.
  if (after_sonorant(c) && before_pause(c)) {
    av = static_cast<int16_t>(c.u.AV.get(r) + v.release_AV);
    ah = static_cast<int16_t>(c.u.AV.get(r) + v.release_AH);
  } else if (after_next_is(c, c.u.pause)) {
    // The pause stands one phone further on, so the levels come from the table and do not follow
    // the nasal's AV.
    av = v.far_release_AV;
    ah = v.far_release_AH;
  } else {
    // With no pause in either place the release rule is not called at all.
    return;
  }
  // Passes the two levels as short locals of this call, voicing first and aspiration second.
  r.call(c.u.voiced_release, r.short_local(av), r.short_local(ah));
}

// The order is fixed by what each step reads: targets, phrase edges, voicing, then the zero from
// the pole, bandwidths, the female voice, the F3 merge, and last the release, which reads AV.
bool ger_ph_m(rvm::Rule& r, const NasalUses& u) {
  const Nasal c(r, u);
  const auto& a = c.a;
  const auto& v = u.values[NasalValues::m];
  targets(c, T::m_defaults);
  // Comes straight after the defaults, so the rows for the preceding phone still go over it.
  if (before_pause(c)) targets(c, T::m_before_pause);
  // Named phones first, then the back class, then the rest; a phone takes only one branch.
  if (a.named_any(kP, {&u.i, &u.e})) {
    targets(c, T::m_after_i_or_e);
  } else if (a.named(kP, u.j)) {
    targets(c, T::m_after_j);
  } else if (a.is(kP, u.back)) {
    targets(c, T::m_after_back);
    // A second row over m_after_back, not a replacement: after u both are applied, after another
    // back phone only the first.
    if (a.named_any(kP, {&u.U, &u.u, &u.o})) targets(c, T::m_after_back_round);
  } else {
    // Reached only when the phone before is not i, e, j or back. An A or a that is marked back has
    // already taken m_after_back.
    first(c, {{a.named_any(kP, {&u.A, &u.a}), T::m_after_a},
              {a.named(kP, u.R), T::m_after_R},
              {a.named(kP, u.ich), T::m_after_X}});
  }
  // Independent of the phone before: one row for each side may be applied, this one second. An r
  // marked back takes m_before_back, as the class is tested first.
  first(c, {{a.is(kN, u.front) || a.is(kN, u.pal), T::m_before_front},
            {a.is(kN, u.back), T::m_before_back},
            {a.named(kN, u.r), T::m_before_r}});
  // After the rows for both neighbours, so the phrase edge rules work on the finished targets, and
  // before the zero is derived from the pole.
  c.phrase_edges();
  // weak_before narrows sonorant to a preceding phone of stress 0, so the tests using it must
  // stand above the wider ones.
  const bool sonorant = after_sonorant(c), weak_before = sonorant && a.stress(kP, 0);
  // Before a pause, an m after a sonorant of stress 0 fits both the second and the third entry and
  // takes the second, m_final_after_unstressed. With another stress it falls to the third.
  first_voicing(c, {{intervocalic(c), V::m_intervocalic},
                    {weak_before && before_pause(c), V::m_final_after_unstressed},
                    {sonorant && (voiceless_next(c) || before_pause(c)), V::m_after_sonorant_before_voiceless},
                    {weak_before && obstruent_next(c), V::m_unstressed_before_obstruent},
                    {sonorant && obstruent_next(c) && after_next_is(c, u.pause), V::m_before_final_obstruent},
                    {a.stress(kN, 0) || a.stress(kN, 2), V::m_before_weak},
                    {true, V::m_otherwise}});
  // Goes over the chain's choice when a low phone comes before and a pause after. It must precede
  // release(), which builds its levels on AV.
  if (a.is(kP, u.low) && before_pause(c)) voice(c, V::m_low_before_pause);
  zero(c, v);
  bandwidth(c, u.B2_val, u.voice_B2, v.B2);
  bandwidth(c, u.B3_val, u.voice_B3, v.B3);
  female_voice(c, v);
  merge_F3(c);
  release(c, v);
  return true;
}

// Follows the same order as the m rule, with its own rows, but calls modulate_nas_AV between the
// F3 merge and the release.
bool ger_ph_n(rvm::Rule& r, const NasalUses& u) {
  const Nasal c(r, u);
  const auto& a = c.a;
  const auto& v = u.values[NasalValues::n];
  targets(c, T::n_defaults);
  // Only the first two rows ask for the same word. A y or i in the previous word is passed over
  // there and may still match a later row, such as n_after_front if it is front.
  const bool same_word = !a.before(u.word_edge);
  first(c, {{same_word && a.named(kP, u.y), T::n_after_y},
            {same_word && a.named_any(kP, {&u.i, &u.I, &u.e, &u.S}), T::n_after_i},
            {a.named(kP, u.j), T::n_after_j},
            {a.is(kP, u.pal) || a.is(kP, u.front) || a.named(kP, u.schwa), T::n_after_front},
            {a.named_any(kP, {&u.u, &u.o}), T::n_after_u_or_o},
            {a.named_any(kP, {&u.w, &u.U}), T::n_after_w_or_U},
            {a.named(kP, u.O), T::n_after_O},
            {a.named(kP, u.m), T::n_after_m}});
  // An O counts as back and round only when a j follows it; the j is the phone after next.
  const bool O_j = a.named(kN, u.O) && after_next_is(c, u.j);
  // The names come before the classes: a next m takes n_before_m even if it is labial, and an O
  // with j after it takes n_before_back_round even if it is back.
  first(c, {{a.named_any(kN, {&u.i, &u.I, &u.e}), T::n_before_i},
            {O_j || a.named_any(kN, {&u.o, &u.u}), T::n_before_back_round},
            {a.is(kN, u.back), T::n_before_back},
            {a.is(kN, u.front), T::n_before_front},
            {a.named(kN, u.m), T::n_before_m},
            {a.is(kN, u.lab), T::n_before_labial}});
  c.phrase_edges();
  const bool sonorant = after_sonorant(c);
  // An n before a voiced stop with a sonorant behind it, as before d and a vowel, can be voiced
  // like one between sonorants. The negated test is reached only once a phone after next has been
  // found, so a missing one cannot pass.
  const bool voiced_stop_then_sonorant = a.is(kN, u.voic) && a.is(kN, u.stop) && after_next_is(c, u.son) &&
                                         !after_next_is(c, u.after_h);
  // The pause is tested first, so a final n after a sonorant takes n_final whatever voicing the
  // pause carries. The intervocalic entry asks for a preceding sonorant in both of its halves.
  first_voicing(c, {{sonorant && before_pause(c), V::n_final},
                    {sonorant && voiceless_next(c), V::n_before_voiceless},
                    {intervocalic(c) || (sonorant && voiced_stop_then_sonorant), V::n_intervocalic},
                    {true, V::n_otherwise}});
  // Stress 0 of the nasal itself, not of a neighbour. Before a consonant or a pause this row goes
  // over the chain's choice, even over n_final.
  if (a.stress(kC, 0) && (a.is(kN, u.con) || before_pause(c))) voice(c, V::n_unstressed_before_consonant);
  zero(c, v);
  bandwidth(c, u.B2_val, u.voice_B2, v.B2);
  bandwidth(c, u.B3_val, u.voice_B2, v.B3);
  female_voice(c, v);
  merge_F3(c);
  // Called before release(), so the release levels are built on the AV that stands after this rule
  // has run.
  if (sonorant && before_pause(c)) r.call(u.modulate_nas_AV);
  release(c, v);
  return true;
}

// Unlike m and n, G leaves both ends of F3 unmerged and does not call the release rule; it writes
// only release_AH.
bool ger_ph_G(rvm::Rule& r, const NasalUses& u) {
  const Nasal c(r, u);
  const auto& a = c.a;
  const auto& v = u.values[NasalValues::G];
  targets(c, T::G_defaults);
  // R counts for the first row only when it is classed as a vowel; any other R goes on to the
  // later tests and may match the back row.
  first(c, {{a.named(kP, u.R) && a.is(kP, u.vow), T::G_after_vocalic_R},
            {a.is(kP, u.back) || a.named(kP, u.w), T::G_after_back},
            {a.named(kP, u.E), T::G_after_E},
            {a.named(kP, u.A), T::G_after_A}});
  // Back or low is asked first, so a front phone that is also low takes G_before_back_or_low and
  // not G_before_front.
  first(c, {{a.is(kN, u.back) || a.is(kN, u.low), T::G_before_back_or_low},
            {a.named_any(kN, {&u.i, &u.I, &u.e, &u.long_E}), T::G_before_i},
            {a.is(kN, u.front) || a.named(kN, u.schwa), T::G_before_front}});
  c.phrase_edges();
  // Of the three rules only G scales B1 as well.
  bandwidth(c, u.B1_val, u.voice_B1, v.B1);
  bandwidth(c, u.B2_val, u.voice_B2, v.B2);
  bandwidth(c, u.B3_val, u.voice_B2, v.B3);
  zero(c, v);
  const bool sonorant = after_sonorant(c);
  // After a sonorant, a pause next already takes G_before_voiceless. G_final is therefore left for
  // a pause with no sonorant before, or for a consonant with a pause behind it that the first
  // entry did not take.
  first_voicing(c, {{sonorant && (voiceless_next(c) || a.is(kN, u.stop) || before_pause(c)), V::G_before_voiceless},
                    {before_pause(c) || (a.is(kN, u.con) && after_next_is(c, u.pause)), V::G_final},
                    {a.is(kN, u.con) && !a.is(kN, u.son), V::G_before_obstruent},
                    {intervocalic(c), V::G_intervocalic},
                    {true, V::G_otherwise}});
  female_voice(c, v);
  // The voicing must be chosen by now, since this concerns the AV of a final G after a sonorant.
  if (sonorant && before_pause(c)) r.call(u.modulate_nas_AV);
  // Only for a pause after the next phone. The aspiration is the nasal's own AV plus the row's
  // amount, so an AV of 48 with an amount of 2 would give 50; otherwise release_AH keeps its
  // value.
  if (after_next_is(c, u.pause)) u.release_AH.set(r, static_cast<int16_t>(u.AV.get(r) + v.release_AH));
  return true;
}

}  // namespace
}  // namespace nasals

using nasals::ger_ph_G;
using nasals::ger_ph_m;
using nasals::ger_ph_n;
RVM_SHARED(ger_ph_m);
RVM_SHARED(ger_ph_n);
RVM_SHARED(ger_ph_G);

}  // namespace dede61::acoustic
