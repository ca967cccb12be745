// The stops' targets: F1 at the closure's edges, the release burst and
// its spectrum by the neighbours, the aspiration after a voiceless
// release, and for b, d and g their voicing and voice bar; each calls the
// loci of its place for F2 to F5. The values are the table por_stops of
// consonants.data, one row a case.
#include <cstdint>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/ptbr/consonants/consonant_case.h"
#include "Engine/Languages/ptbr/consonants/consonants.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace ptbr::consonants {
namespace {

using rvm::any_of;
using rvm::is;

// There is one column, so a row is a single number and code reads it by row name alone, as in
// c[Stops::g_spread].
#define STOP_COLUMNS(C) C(value, value)
// The prefix of a row is the stop that uses it. Two rows are shared: release_before_pause by p, t
// and k, and after_stress_drop by the five stops other than g, which has a burst row of its own
// for that case.
#define STOP_ROWS(R)                                                                                          \
  R(p_F1_left, "p_F1_left") R(p_F1_right, "p_F1_right") R(p_burst_between_vowels, "p_burst_between_vowels")  \
  R(p_burst, "p_burst") R(p_burst_AB, "p_burst_AB") R(release_before_pause, "release_before_pause")          \
  R(after_stress_drop, "after_stress_drop") R(b_F1, "b_F1") R(b_burst_AB, "b_burst_AB") R(b_AV, "b_AV")      \
  R(b_bar_after_nasal, "b_bar_after_nasal") R(b_bar, "b_bar") R(b_burst_before_round, "b_burst_before_round") \
  R(b_burst, "b_burst") R(t_F1, "t_F1") R(t_burst_between_vowels, "t_burst_between_vowels")                  \
  R(t_burst, "t_burst") R(d_F1, "d_F1") R(d_burst, "d_burst") R(d_AV, "d_AV") R(d_bar, "d_bar")              \
  R(d_burst_before_round, "d_burst_before_round") R(d_burst_weak, "d_burst_weak") R(k_F1, "k_F1")            \
  R(k_burst, "k_burst") R(k_front_A4F, "k_front_A4F") R(k_front_A5F, "k_front_A5F")                          \
  R(k_front_A6F, "k_front_A6F") R(k_A3F_back_high, "k_A3F_back_high") R(k_A3F_back, "k_A3F_back")            \
  R(k_A3F, "k_A3F") R(g_F1, "g_F1") R(g_burst_after_stress, "g_burst_after_stress") R(g_burst, "g_burst")    \
  R(g_devoiced_AV, "g_devoiced_AV") R(g_devoiced_AH, "g_devoiced_AH") R(g_bar, "g_bar")                      \
  R(g_AV_before_round, "g_AV_before_round") R(g_AV, "g_AV") R(g_front_A4F, "g_front_A4F")                    \
  R(g_A3F_round, "g_A3F_round") R(g_A3F_back, "g_A3F_back") R(g_A3F, "g_A3F")                                \
  R(g_release_AV, "g_release_AV") R(g_release_AH, "g_release_AH") R(g_spread, "g_spread")                    \
  R(g_AV_spread, "g_AV_spread")
RVM_TABLE(Stops, STOP_COLUMNS, STOP_ROWS);

// One list serves all six rules, though some entries matter to one alone: ghost_C to t, ghost_J to
// d, nasalized to b, trans_end and release to g.
#define STOP_USES(X)                                       \
  POR_SEGMENT_USES(X)                                      \
  POR_FORMANT_USES(X)                                      \
  X(Ptr, trans_end, "trans_end")                           \
  X(Short, burst_AF, "burst_af")                           \
  X(Short, burst_A3F, "burst_a3f")                         \
  X(Short, burst_A4F, "burst_a4f")                         \
  X(Short, burst_A5F, "burst_a5f")                         \
  X(Short, burst_A6F, "burst_a6f")                         \
  X(Short, burst_AB, "burst_ab")                           \
  X(Short, release_AH, "release_ah")                       \
  X(Short, AV, "av_target")                                \
  X(Short, AH, "ah_target")                                \
  X(Short, voice_bar, "voicebar_amp")                      \
  X(Short, stress_pos, "syll_stress_pos")                  \
  X(Short, spos_tonic, "spos_tonic")                       \
  X(Field, stress, "phone.stress")                         \
  X(Value, con, "phone.class=con")                         \
  X(Value, vow, "phone.class=vow")                         \
  X(Value, son, "phone.sonority=son")                      \
  X(Value, nasalized, "phone.nasality=nasalized")          \
  X(Value, high, "phone.place_of_artic=high")              \
  X(Value, back, "phone.backness=back")                    \
  X(Value, ghost_C, "phone.diaph_ghost=+C")                \
  X(Value, ghost_J, "phone.diaph_ghost=+J")                \
  X(Value, w, "phone.name=w")                              \
  X(Value, W, "phone.name=W")                              \
  X(Value, r_, "phone.name=r")                             \
  X(Text, pause, "speech.pause_beside")                    \
  X(Text, y_selector, "speech.y_selector")                 \
  X(Text, front_high, "consonants.front_high")             \
  X(Text, front_mid, "consonants.front_mid")               \
  X(Text, high_back_round, "speech.high_back_round")       \
  X(Text, mid_back_round, "consonants.mid_back_round")     \
  X(Streams, syllable_edge, "speech.syllable_edge")        \
  X(Rule, labial, "por_labial_Fv")                         \
  X(Rule, palatal, "por_pal_Fv")                           \
  X(Rule, dental, "por_dental_Fv")                         \
  X(Rule, velar, "por_velar_Fv")                           \
  X(Rule, release, "final_voiced_release")                 \
  X(Table<Stops>, v, "por_stops")
RVM_USES(StopUses, STOP_USES);
using Stop = ConsonantCase<StopUses>;

// The phone reached by stepping from the stop's start over the stop.
rvm::Place stepped_next(rvm::Rule& r, const StopUses& u) {
  // The steps run only when the place is tested, and the first that fails ends the search. The
  // closure holds r and u by reference, so it must not outlive the rule call that made it.
  return [&r, &u] {
    return r.scan(u.left, u.phone, rvm::rightwards) && r.over_token() && r.token_next(u.phone);
  };
}
// The phone right after the transition that follows the stop.
rvm::Place after_transition(rvm::Rule& r, const StopUses& u) {
  // The scan starts at trans_end, not at the stop's left edge, so trans_end must be set before
  // this place is tested.
  return [&r, &u] { return r.scan(u.trans_end, u.phone, rvm::rightwards) && r.token_next(u.phone); };
}
// Both sides must be vowels; when the left one is not, the right side is not searched.
bool intervocalic(const Stop& c) {
  return c.at(c.prev, is(c.u.vow)) && c.at(stepped_next(c.r, c.u), is(c.u.vow));
}
// The syllable is the first or a later one after the word's stress.
bool after_stress(const Stop& c) { return c.u.stress_pos.get(c.r) > c.u.spos_tonic.get(c.r); }
// The row holds the size of the drop and the sign is turned here: with a row of 3, a target of 50
// becomes 47. Call it after the target is set, since a later set would wipe out the drop.
void weaken(const Stop& c, const rvm::use::Short& g) { add(c.r, g, static_cast<int16_t>(-c[Stops::after_stress_drop])); }
rvm::Pred back_high(const StopUses& u) { return is(u.back) && is(u.high); }
// The con half is needed: without it, a phone that is no consonant but lacks the son mark would
// pass too.
rvm::Pred obstruent(const StopUses& u) { return is(u.con) && !is(u.son); }

// p is the one stop here with separate F1 rows for the two edges; the others write one row to
// both.
bool por_ph_p(rvm::Rule& r, const StopUses& u) {
  const Stop c(r, u);
  c.set(u.F1_start, Stops::p_F1_left);
  c.set(u.F1_end, Stops::p_F1_right);
  c.set(u.burst_AF, intervocalic(c) ? Stops::p_burst_between_vowels : Stops::p_burst);
  c.set(u.burst_AB, Stops::p_burst_AB);
  r.call(u.labial);
  // Written only before a pause; otherwise this rule leaves release_AH as it stands.
  if (c.at(c.next, any_of(u.pause))) c.set(u.release_AH, Stops::release_before_pause);
  // Both burst targets lose the same amount, so this must follow the sets above.
  if (after_stress(c)) {
    weaken(c, u.burst_AB);
    weaken(c, u.burst_AF);
  }
  return true;
}

bool por_ph_b(rvm::Rule& r, const StopUses& u) {
  const Stop c(r, u);
  c.set(u.F1_start, Stops::b_F1);
  c.set(u.F1_end, Stops::b_F1);
  c.set(u.burst_AB, Stops::b_burst_AB);
  c.set(u.AV, Stops::b_AV);
  // Only the phone before the stop decides the bar; the stress drop below leaves the bar and AV
  // alone.
  c.set(u.voice_bar, c.at(c.prev, is(u.nasalized)) ? Stops::b_bar_after_nasal : Stops::b_bar);
  // w is tested by name, so it counts whatever its backness and height marks say.
  c.set(u.burst_AF, c.at(c.next, back_high(u) || is(u.w)) ? Stops::b_burst_before_round : Stops::b_burst);
  if (after_stress(c)) {
    weaken(c, u.burst_AB);
    weaken(c, u.burst_AF);
  }
  r.call(u.labial);
  return true;
}

bool por_ph_t(rvm::Rule& r, const StopUses& u) {
  const Stop c(r, u);
  c.set(u.F1_start, Stops::t_F1);
  c.set(u.F1_end, Stops::t_F1);
  c.set(u.burst_AF, intervocalic(c) ? Stops::t_burst_between_vowels : Stops::t_burst);
  if (after_stress(c)) weaken(c, u.burst_AF);
  // Exactly one of the two places is called. t reads the ghost mark on itself, while d reads its
  // mark on the next phone.
  r.call(c.at(c.self, is(u.ghost_C)) ? u.palatal : u.dental);
  if (c.at(c.next, any_of(u.pause))) c.set(u.release_AH, Stops::release_before_pause);
  return true;
}

bool por_ph_d(rvm::Rule& r, const StopUses& u) {
  const Stop c(r, u);
  c.set(u.F1_start, Stops::d_F1);
  c.set(u.F1_end, Stops::d_F1);
  c.set(u.burst_AF, Stops::d_burst);
  c.set(u.AV, Stops::d_AV);
  c.set(u.voice_bar, Stops::d_bar);
  // The order matters: an unstressed high back vowel meets both tests and takes
  // d_burst_before_round, not d_burst_weak. If neither holds, d_burst from above stays.
  if (c.at(c.next, back_high(u) || is(u.w)))
    c.set(u.burst_AF, Stops::d_burst_before_round);
  else if (c.at(c.next, obstruent(u) || rvm::equals(u.stress, 0)))
    c.set(u.burst_AF, Stops::d_burst_weak);
  // The drop comes off whichever burst row was chosen above, so it has to stay after that choice.
  if (after_stress(c)) weaken(c, u.burst_AF);
  r.call(c.at(c.next, is(u.ghost_J)) ? u.palatal : u.dental);
  return true;
}

bool por_ph_k(rvm::Rule& r, const StopUses& u) {
  const Stop c(r, u);
  c.set(u.F1_start, Stops::k_F1);
  c.set(u.F1_end, Stops::k_F1);
  c.set(u.burst_AF, Stops::k_burst);
  // The branches write different targets: A4F to A6F before a front phone, A3F before the rest.
  // Those of the branch not taken are left untouched.
  if (c.at(c.next, any_of(u.front_high, u.y_selector, u.front_mid))) {
    c.set(u.burst_A4F, Stops::k_front_A4F);
    c.set(u.burst_A5F, Stops::k_front_A5F);
    c.set(u.burst_A6F, Stops::k_front_A6F);
  } else {
    // The narrower test comes first; with the plain back test ahead of it, k_A3F_back_high would
    // never be reached.
    c.set(u.burst_A3F, c.at(c.next, back_high(u)) ? Stops::k_A3F_back_high
                       : c.at(c.next, is(u.back)) ? Stops::k_A3F_back
                                                  : Stops::k_A3F);
  }
  if (after_stress(c)) weaken(c, u.burst_AF);
  if (c.at(c.next, any_of(u.pause))) c.set(u.release_AH, Stops::release_before_pause);
  r.call(u.velar);
  return true;
}

bool por_ph_g(rvm::Rule& r, const StopUses& u) {
  const Stop c(r, u);
  c.set(u.F1_start, Stops::g_F1);
  c.set(u.F1_end, Stops::g_F1);
  // g picks a whole row after the stress instead of subtracting the shared drop, so weaken is not
  // called here.
  c.set(u.burst_AF, after_stress(c) ? Stops::g_burst_after_stress : Stops::g_burst);
  // An obstruent on one side is enough. An r on the right does not count, so g before r stays
  // voiced unless an obstruent precedes it.
  if (c.at(c.prev, obstruent(u)) || c.at(c.next, obstruent(u) && !is(u.r_))) {
    // A g between obstruents is devoiced: no voice bar.
    c.set(u.AV, Stops::g_devoiced_AV);
    c.set(u.AH, Stops::g_devoiced_AH);
  } else {
    // Only this branch writes voice_bar, and only the other writes AH.
    c.set(u.voice_bar, Stops::g_bar);
    c.set(u.AV, c.at(c.next, back_high(u) || is(u.w) || is(u.W)) ? Stops::g_AV_before_round : Stops::g_AV);
  }
  // When the stop's right edge is also a syllable edge, the next phone does not shape the burst
  // spectrum and neither A4F nor A3F is written here.
  if (!r.synced(u.right, u.syllable_edge)) {
    // The first match wins, so the round back sets must precede the plain back test. Unlike k, the
    // last case asks that a next phone exists, and without one nothing is set.
    if (c.at(c.next, any_of(u.front_high, u.y_selector, u.front_mid)))
      c.set(u.burst_A4F, Stops::g_front_A4F);
    else if (c.at(c.next, any_of(u.mid_back_round, u.high_back_round)))
      c.set(u.burst_A3F, Stops::g_A3F_round);
    else if (c.at(c.next, is(u.back)))
      c.set(u.burst_A3F, Stops::g_A3F_back);
    else if (c.there(c.next))
      c.set(u.burst_A3F, Stops::g_A3F);
  }
  // The pause is looked for beyond the transition, not right after the stop. The two table values
  // go to the release rule through fresh locals.
  if (c.at(after_transition(r, u), any_of(u.pause)))
    r.call(u.release, r.short_local(c[Stops::g_release_AV]), r.short_local(c[Stops::g_release_AH]));
  r.call(u.velar);
  // This reads F2 after the velar rule has placed it, and replaces the AV chosen earlier. The
  // difference is signed: with a row of 250, 1900 down to 1600 gives 300 and passes, while 1600 up
  // to 1900 gives -300 and does not.
  if (u.F2_start.get(r) - u.F2_end.get(r) > c[Stops::g_spread]) c.set(u.AV, Stops::g_AV_spread);
  return true;
}

}  // namespace

// The rules above sit in an unnamed namespace, so other files cannot name them directly; these
// lines stand outside it to share them.
RVM_SHARED(por_ph_p);
RVM_SHARED(por_ph_b);
RVM_SHARED(por_ph_t);
RVM_SHARED(por_ph_d);
RVM_SHARED(por_ph_k);
RVM_SHARED(por_ph_g);

}  // namespace ptbr::consonants
