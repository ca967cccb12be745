// The glides: w after a vowel is the vowel u narrowed, elsewhere a labial
// with its own F1 and a lower F2 beside a high phone; y and Y take the
// high palatal loci (y's F2 held down between vowels); the nasal glides
// open a nasal zero 100 Hz above the pole. Bandwidth factors are in
// thousandths of the voice's, the integer part kept.
#include <algorithm>
#include <cstdint>

#include "Engine/Languages/ptbr/consonants/consonant_case.h"
#include "Engine/Languages/ptbr/sonorants/sonorants.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace ptbr::sonorants {
namespace {

using consonants::times_thousandths;
using rvm::any_of;
using rvm::is;

// Each row holds one number, in the column value. That number may be a target, a step to subtract
// or a factor in thousandths, and only the line that reads the row tells which.
#define GLIDE_COLUMNS(C) C(value, value)
#define GLIDE_ROWS(R)                                                                                          \
  R(w_F1, "w_F1") R(w_F1_before_high, "w_F1_before_high") R(w_F2_drop_by_high, "w_F2_drop_by_high")           \
  R(w_F3, "w_F3") R(w_B2, "w_B2") R(w_B3, "w_B3") R(w_AV, "w_AV") R(y_F1, "y_F1")                             \
  R(y_F1_before_close, "y_F1_before_close") R(y_AV, "y_AV") R(y_B2, "y_B2") R(y_B3, "y_B3")                   \
  R(y_F2_between_vowels, "y_F2_between_vowels") R(y_F3_drop_before_tap, "y_F3_drop_before_tap")             \
  R(W_F1, "W_F1") R(W_F2, "W_F2") R(W_F3, "W_F3") R(W_F4, "W_F4") R(W_B2, "W_B2") R(W_B3, "W_B3")             \
  R(nasal_zero_above_pole, "nasal_zero_above_pole") R(Y_F1, "Y_F1") R(Y_F1_before_high, "Y_F1_before_high")  \
  R(Y_B1, "Y_B1") R(Y_B3, "Y_B3") R(Y_small_head_below, "Y_small_head_below")
RVM_TABLE(Glides, GLIDE_COLUMNS, GLIDE_ROWS);

#define GLIDE_USES(X)                                      \
  POR_SEGMENT_USES(X)                                      \
  POR_FORMANT_USES(X)                                      \
  X(Short, B1, "b1_target")                                \
  X(Short, B2, "b2_target")                                \
  X(Short, B3, "b3_target")                                \
  X(Short, voice_B1, "voice_b1")                           \
  X(Short, voice_B2, "voice_b2")                           \
  X(Short, voice_B3, "voice_b3")                           \
  X(Short, AV, "av_target")                                \
  X(Short, pole, "fnp_target")                             \
  X(Short, zero, "fnz_target")                             \
  X(TokenField, tract, "voice_rec.vocal_tract")            \
  X(TokenField, head, "voice_rec.hed_size")                \
  X(Value, vow, "phone.class=vow")                         \
  X(Value, high, "phone.place_of_artic=high")              \
  X(Value, e, "phone.name=e")                              \
  X(Value, E, "phone.name=E")                              \
  X(Value, e_nas, "phone.name=e~")                         \
  X(Text, tap, "speech.r_selector")                        \
  X(Rule, ph_u, "por_ph_u")                                \
  X(Rule, labial_Fv, "por_labial_Fv")                      \
  X(Rule, high_pal_Fv, "por_high_pal_Fv")                  \
  X(Table<Glides>, v, "por_glides")
RVM_USES(GlideUses, GLIDE_USES);
using Glide = consonants::ConsonantCase<GlideUses>;
using G = Glides;

// The voice's bandwidth is only read and the target is replaced, so calling this again for a later
// segment does not compound the factor. A voice bandwidth of 75 with a factor of 1250 gives 93.75,
// stored as 93.
void scaled(const Glide& c, const rvm::use::Short& into, const rvm::use::Short& voice, G::Row factor) {
  into.set(c.r, times_thousandths(voice.get(c.r), c[factor]));
}
// Subtracts from whatever the target holds at that moment, so it has to follow the step that sets
// the formant, and two calls would lower it twice. Nothing here stops the result at zero.
void lower(const Glide& c, const rvm::use::Short& g, G::Row by) {
  g.set(c.r, static_cast<int16_t>(g.get(c.r) - c[by]));
}
// The nasal zero a fixed step above the pole.
void zero_above_pole(const Glide& c) {
  // The pole is read once, here. A pole changed after this call would leave the zero at its old
  // distance.
  c.u.zero.set(c.r, static_cast<int16_t>(c.u.pole.get(c.r) + c[G::nasal_zero_above_pole]));
}

bool por_ph_w(rvm::Rule& r, const GlideUses& u) {
  const Glide c(r, u);
  // After a vowel the formants are left to the u rule, and the labial rule is not called. The
  // shared lines after the branch then put the glide's own B2, B3 and AV over whatever that rule
  // left in them.
  if (c.at(c.prev, is(u.vow))) {
    r.call(u.ph_u);
  } else {
    const bool before_high = c.at(c.next, is(u.high));
    c.set(u.F1_start, before_high ? G::w_F1_before_high : G::w_F1);
    // The F2 drops below are taken from F2 as it stands after this call, and the flat F3 is
    // written over it, so the call has to stay ahead of both.
    r.call(u.labial_Fv);
    // The following phone acts on the end of F2 and the preceding one on its start, so between two
    // high phones both ends drop. A vowel before the glide has already taken the other branch, so
    // the high phone tested on the left is never a vowel.
    if (before_high) lower(c, u.F2_end, G::w_F2_drop_by_high);
    if (c.at(c.prev, is(u.high))) lower(c, u.F2_start, G::w_F2_drop_by_high);
    c.set(u.F3_start, G::w_F3);
    c.set(u.F3_end, G::w_F3);
  }
  scaled(c, u.B2, u.voice_B2, G::w_B2);
  scaled(c, u.B3, u.voice_B3, G::w_B3);
  c.set(u.AV, G::w_AV);
  return true;
}

bool por_ph_y(rvm::Rule& r, const GlideUses& u) {
  const Glide c(r, u);
  // Besides the high phones, e, E and e~ are listed by name to take the same lower row, since the
  // place test alone covers only phones marked high.
  c.set(u.F1_start, c.at(c.next, is(u.high) || is(u.e) || is(u.E) || is(u.e_nas)) ? G::y_F1_before_close : G::y_F1);
  c.set(u.AV, G::y_AV);
  scaled(c, u.B2, u.voice_B2, G::y_B2);
  scaled(c, u.B3, u.voice_B3, G::y_B3);
  // Has to run before the cap below, which works on the F2 and F3 this rule leaves behind.
  r.call(u.high_pal_Fv);
  // A glide between vowels, also across a tap, keeps its F2 down.
  const bool before_tap = c.at(c.next, any_of(u.tap));
  // A vowel is required on the left in both cases. With a tap on the right, the phone beyond the
  // tap must be a vowel too: vowel, y, tap, vowel is held down, while vowel, y, tap, consonant is
  // not.
  if (c.at(c.prev, is(u.vow)) && (c.at(c.next, is(u.vow)) || (before_tap && c.at(c.after, is(u.vow))))) {
    // Kept as int16_t because std::min needs both arguments of one type. It can only lower: with a
    // cap of 2000, an F2 of 2200 becomes 2000 and one of 1800 stays.
    const int16_t cap = c[G::y_F2_between_vowels];
    u.F2_start.set(r, std::min(u.F2_start.get(r), cap));
    u.F2_end.set(r, std::min(u.F2_end.get(r), cap));
    // An F3 end of 0 or less is left as it is, so the subtraction works only on a positive target.
    if (u.F3_end.get(r) >= 1 && before_tap) lower(c, u.F3_end, G::y_F3_drop_before_tap);
  }
  return true;
}

// Sets the start of four formants from the table and leaves their ends, B1 and AV as they were.
bool por_ph_W(rvm::Rule& r, const GlideUses& u) {
  const Glide c(r, u);
  c.set(u.F1_start, G::W_F1);
  c.set(u.F2_start, G::W_F2);
  c.set(u.F3_start, G::W_F3);
  c.set(u.F4_start, G::W_F4);
  zero_above_pole(c);
  scaled(c, u.B2, u.voice_B2, G::W_B2);
  scaled(c, u.B3, u.voice_B3, G::W_B3);
  return true;
}

bool por_ph_Y(rvm::Rule& r, const GlideUses& u) {
  const Glide c(r, u);
  c.set(u.F1_start, c.at(c.next, is(u.high)) ? G::Y_F1_before_high : G::Y_F1);
  r.call(u.high_pal_Fv);
  // Provisional for one kind of voice: the last test of this rule may set the zero equal to the
  // pole, so it must stay below this call.
  zero_above_pole(c);
  scaled(c, u.B1, u.voice_B1, G::Y_B1);
  scaled(c, u.B3, u.voice_B3, G::Y_B3);
  // A small female head has no nasal zero of its own.
  if (u.tract.get(r) == 1 && u.head.get(r) < c[G::Y_small_head_below]) u.zero.set(r, u.pole.get(r));
  return true;
}

}  // namespace

// The rule bodies have internal linkage. These lines pair, name for name, with the RVM_SHARED_DECL
// lines of sonorants.h, so a renamed rule has to change in both places.
RVM_SHARED(por_ph_w);
RVM_SHARED(por_ph_y);
RVM_SHARED(por_ph_W);
RVM_SHARED(por_ph_Y);

}  // namespace ptbr::sonorants
