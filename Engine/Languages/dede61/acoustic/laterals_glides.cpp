// The German lateral and glide targets: l, j and w take their formant
// start targets from the phones around them and a voicing amplitude; l
// also the voicing of its release, j and w their F2 and F3 bandwidths.
// They only set the segment's variables; the consonant dispatch writes
// them afterwards. Every value is a row of laterals_glides.data.
#include <cstdint>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/common/speech/consonant_context.h"
#include "Engine/Languages/dede61/acoustic/acoustic_rules.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace dede61::acoustic {
namespace laterals_glides {
namespace {

using lang_common::acoustic::Segment;
using lang_common::speech::Around;
using lang_common::speech::kN;
using lang_common::speech::kN1;
using lang_common::speech::kP;

// The start targets that the l and j tables have in common; the two tables differ only in their
// rows. The column names match the Short fields F1_start to F5_start of the views.
#define LG_START_COLUMNS(C) C(cell, F1_start) C(cell, F2_start) C(cell, F3_start) C(cell, F4_start) C(cell, F5_start)
// Row base goes on for any l, after_O may follow it, and at most one of the before_ rows comes
// last.
#define LG_L_TARGET_ROWS(R)                                                                                        \
  R(base, "base") R(after_O, "after_O") R(before_front_high, "before_front_high") R(before_u_o, "before_u_o") \
  R(before_R, "before_R") R(before_back, "before_back") R(before_low, "before_low")
RVM_TABLE(LTargets, LG_START_COLUMNS, LG_L_TARGET_ROWS);
// Both columns are plain numbers: ger_ph_l reads them directly and writes them to AV_val and
// release_AV.
#define LG_L_VOICING_COLUMNS(C) C(value, AV) C(value, release_AV)
// AV is taken from row any wherever the l stands; release_AV comes from one of the other two rows.
#define LG_L_VOICING_ROWS(R) R(any, "any") R(word_initial, "word_initial") R(inside_word, "inside_word")
RVM_TABLE(LVoicing, LG_L_VOICING_COLUMNS, LG_L_VOICING_ROWS);
// Row base goes on for any j, then at most one of the next five rows, and after_X on top of
// whichever was chosen.
#define LG_J_TARGET_ROWS(R)                                                                                    \
  R(base, "base") R(before_back_high, "before_back_high") R(after_schwa, "after_schwa") R(after_a, "after_a") \
  R(between_i_e, "between_i_e") R(before_schwa, "before_schwa") R(after_X, "after_X")
RVM_TABLE(JTargets, LG_START_COLUMNS, LG_J_TARGET_ROWS);
// A single AV column serves three tables: the levels of j, the levels of w, and the small head's
// drop.
#define LG_AV_COLUMN(C) C(value, AV)
// Exactly one of these rows gives the level of a j. They stand in the order ger_ph_j tests them,
// with otherwise for what is left.
#define LG_J_VOICING_ROWS(R)                                                                           \
  R(not_before_own_vowel, "not_before_own_vowel") R(after_A_or_r, "after_A_or_r")                     \
  R(before_schwa_or_ER, "before_schwa_or_ER") R(before_low_or_mid, "before_low_or_mid") R(otherwise, "otherwise")
RVM_TABLE(JVoicing, LG_AV_COLUMN, LG_J_VOICING_ROWS);
// The w sets only three formant starts, so its view needs no F4_start or F5_start.
#define LG_W_TARGET_COLUMNS(C) C(cell, F1_start) C(cell, F2_start) C(cell, F3_start)
#define LG_W_TARGET_ROWS(R) R(base, "base")
RVM_TABLE(WTargets, LG_W_TARGET_COLUMNS, LG_W_TARGET_ROWS);
#define LG_W_VOICING_ROWS(R) R(before_own_vowel, "before_own_vowel") R(small_head, "small_head") R(otherwise, "otherwise")
RVM_TABLE(WVoicing, LG_AV_COLUMN, LG_W_VOICING_ROWS);
// One table holds a row for each glide, and each rule applies its own row after its voicing.
#define LG_BANDWIDTH_COLUMNS(C) C(cell, B2) C(cell, B3)
#define LG_BANDWIDTH_ROWS(R) R(j, "j") R(w, "w")
RVM_TABLE(GlideBandwidths, LG_BANDWIDTH_COLUMNS, LG_BANDWIDTH_ROWS);
// An amount to subtract from the chosen j level, not a level itself.
#define LG_SMALL_HEAD_ROWS(R) R(j_drop, "j_drop")
RVM_TABLE(GlideSmallHead, LG_AV_COLUMN, LG_SMALL_HEAD_ROWS);

// The segment between seg_start_ptr and seg_end_ptr and its neighbours.
#define LG_SEGMENT_USES(X)                          \
  X(Stream, phone, "phone")                         \
  X(Ptr, phone_start, "seg_start_ptr")              \
  X(Ptr, phone_end, "seg_end_ptr")                  \
  X(Streams, syllable_edge, "consonant.syllable_edge") \
  X(Value, vow, "phone.class=vow")                  \
  X(Short, F1_start, "F1_start")                    \
  X(Short, F2_start, "F2_start")                    \
  X(Short, F3_start, "F3_start")                    \
  X(Short, AV, "AV_val")

// Beyond the shared segment fields, l needs the word edge, which decides both whether a preceding
// O counts and which release voicing is used.
#define LG_L_USES(X)                                \
  LG_SEGMENT_USES(X)                                \
  X(Streams, word_edge, "consonant.word_edge")      \
  X(Value, back, "phone.backness=back")             \
  X(Value, low, "phone.height=low")                 \
  X(Text, i, "laterals_glides.i")                   \
  X(Text, I, "laterals_glides.I")                   \
  X(Text, e, "laterals_glides.e")                   \
  X(Text, j, "laterals_glides.j")                   \
  X(Text, u_, "laterals_glides.u")                  \
  X(Text, o, "laterals_glides.o")                   \
  X(Text, O, "laterals_glides.O")                   \
  X(Text, R, "laterals_glides.R")                   \
  X(Short, F4_start, "F4_start")                    \
  X(Short, F5_start, "F5_start")                    \
  X(Short, release_AV, "release_AV")                \
  X(Table<LTargets>, targets, "ger_l_targets")      \
  X(Table<LVoicing>, voicing, "ger_l_voicing")
RVM_USES(LUses, LG_L_USES);

// What j and w share beyond the segment: the bandwidths they write and the small head flag, which
// each uses in its own way.
#define LG_GLIDE_USES(X)                            \
  LG_SEGMENT_USES(X)                                \
  X(Short, B2, "B2_val")                            \
  X(Short, B3, "B3_val")                            \
  X(Short, small_head, "small_head_flag")           \
  X(Table<GlideBandwidths>, bandwidths, "ger_glide_bandwidths")

// The phone names are for exact matches with a neighbour; low is the one broad class j tests
// besides the vowel class of the shared fields.
#define LG_J_USES(X)                                \
  LG_GLIDE_USES(X)                                  \
  X(Value, low, "phone.height=low")                 \
  X(Text, u_, "laterals_glides.u")                  \
  X(Text, U, "laterals_glides.U")                   \
  X(Text, o, "laterals_glides.o")                   \
  X(Text, O, "laterals_glides.O")                   \
  X(Text, schwa, "laterals_glides.schwa")           \
  X(Text, a, "laterals_glides.a")                   \
  X(Text, A, "laterals_glides.A")                   \
  X(Text, i, "laterals_glides.i")                   \
  X(Text, e, "laterals_glides.e")                   \
  X(Text, X_, "laterals_glides.X")                  \
  X(Text, r_, "laterals_glides.r")                  \
  X(Text, long_E, "laterals_glides.long_E")         \
  X(Text, E, "laterals_glides.E")                   \
  X(Text, R, "laterals_glides.R")                   \
  X(Short, F4_start, "F4_start")                    \
  X(Short, F5_start, "F5_start")                    \
  X(Table<JTargets>, targets, "ger_j_targets")      \
  X(Table<JVoicing>, voicing, "ger_j_voicing")      \
  X(Table<GlideSmallHead>, small_head_drop, "ger_glide_small_head")
RVM_USES(JUses, LG_J_USES);

#define LG_W_USES(X)                                \
  LG_GLIDE_USES(X)                                  \
  X(Table<WTargets>, targets, "ger_w_targets")      \
  X(Table<WVoicing>, voicing, "ger_w_voicing")
RVM_USES(WUses, LG_W_USES);

// The glide is followed within its syllable by a vowel: no syllable
// boundary right after it, and the next phone is a vowel.
template <class U>
bool before_own_vowel(const Around<U>& a) {
  // False both for a consonant next and for a vowel across a syllable boundary, so a glide closing
  // its syllable counts as not before a vowel even when the next syllable opens with one. Any view
  // used here must have syllable_edge and vow.
  return !a.after(a.u.syllable_edge) && a.is(kN, a.u.vow);
}

// Applies rows from the general to the particular: base, the phone before, the phone after. No
// neighbour makes the rule fail; with no match the base targets stand and voicing is still set.
bool ger_ph_l(rvm::Rule& r, const LUses& u) {
  const Around a{r, u};
  const Segment<LUses> s(r, u, Segment<LUses>::Unfenced{});
  const auto& t = u.targets;
  s.apply(t[LTargets::base]);
  const bool word_initial = a.before(u.word_edge);
  // An O ending the previous word has no effect, because the l then starts its own word.
  if (!word_initial && a.named(kP, u.O)) s.apply(t[LTargets::after_O]);
  // Named phones are tested ahead of the classes. A next phone u that is also back takes
  // before_u_o and never reaches before_back; putting the class tests first would hide the named
  // rows.
  if (a.named_any(kN, {&u.i, &u.I, &u.e, &u.j})) s.apply(t[LTargets::before_front_high]);
  else if (a.named_any(kN, {&u.u_, &u.o})) s.apply(t[LTargets::before_u_o]);
  else if (a.named(kN, u.R)) s.apply(t[LTargets::before_R]);
  else if (a.is(kN, u.back)) s.apply(t[LTargets::before_back]);
  else if (a.is(kN, u.low)) s.apply(t[LTargets::before_low]);
  const auto& v = u.voicing;
  u.AV.set(r, v[LVoicing::any].AV);
  // The same word_initial flag as for after_O picks the release level, so the two decisions agree
  // about where the word begins.
  u.release_AV.set(r, v[word_initial ? LVoicing::word_initial : LVoicing::inside_word].release_AV);
  return true;
}

// Targets and voicing are chosen by separate chains, so the row taken for one says nothing about
// the other. The bandwidths do not depend on the neighbours.
bool ger_ph_j(rvm::Rule& r, const JUses& u) {
  const Around a{r, u};
  const Segment<JUses> s(r, u, Segment<JUses>::Unfenced{});
  const auto& t = u.targets;
  s.apply(t[JTargets::base]);
  // The first match wins, and the chain mixes both sides: a j between schwa and u takes
  // before_back_high, as the next phone is asked first. The pair i before and e after needs both
  // to hold.
  if (a.named_any(kN, {&u.u_, &u.U, &u.o})) s.apply(t[JTargets::before_back_high]);
  else if (a.named(kP, u.schwa)) s.apply(t[JTargets::after_schwa]);
  else if (a.named(kP, u.a)) s.apply(t[JTargets::after_a]);
  else if (a.named(kP, u.i) && a.named(kN, u.e)) s.apply(t[JTargets::between_i_e]);
  else if (a.named(kN, u.schwa)) s.apply(t[JTargets::before_schwa]);
  // Outside the chain on purpose of order: after X and before u, before_back_high is applied first
  // and after_X then goes over it.
  if (a.named(kP, u.X_)) s.apply(t[JTargets::after_X]);
  const auto& v = u.voicing;
  // The row starts as otherwise, which remains when the j stands before a vowel of its own that no
  // later test picks.
  JVoicing::Row row = JVoicing::otherwise;
  // This test comes first, so the rest may take the next phone to be a vowel of the same syllable.
  // A long_E followed by R is caught before the plain long_E of before_low_or_mid.
  if (!before_own_vowel(a)) row = JVoicing::not_before_own_vowel;
  else if (a.named_any(kP, {&u.A, &u.r_})) row = JVoicing::after_A_or_r;
  else if (a.named(kN, u.schwa) || (a.named(kN, u.long_E) && a.named(kN1, u.R))) row = JVoicing::before_schwa_or_ER;
  else if (a.is(kN, u.low) || a.named_any(kN, {&u.O, &u.o, &u.long_E, &u.E})) row = JVoicing::before_low_or_mid;
  int16_t av = v[row].AV;
  // The drop applies to whichever row was chosen: a level of 50 with a drop of 4 would give 46.
  // The subtraction is done in int, hence the cast back to 16 bits.
  if (u.small_head.get(r) == 1) av = static_cast<int16_t>(av - u.small_head_drop[GlideSmallHead::j_drop].AV);
  u.AV.set(r, av);
  s.apply(u.bandwidths[GlideBandwidths::j]);
  return true;
}

// The w has one set of targets whatever its neighbours are; only its voicing depends on what
// follows and on the head size.
bool ger_ph_w(rvm::Rule& r, const WUses& u) {
  const Around a{r, u};
  const Segment<WUses> s(r, u, Segment<WUses>::Unfenced{});
  s.apply(u.targets[WTargets::base]);
  const auto& v = u.voicing;
  // The small head counts only when no vowel of the syllable follows. Before such a vowel the flag
  // is not consulted, unlike j, where it lowers any level.
  const WVoicing::Row row = before_own_vowel(a)         ? WVoicing::before_own_vowel
                            : u.small_head.get(r) == 1 ? WVoicing::small_head
                                                       : WVoicing::otherwise;
  u.AV.set(r, v[row].AV);
  s.apply(u.bandwidths[GlideBandwidths::w]);
  return true;
}

}  // namespace
}  // namespace laterals_glides

using laterals_glides::ger_ph_j;
using laterals_glides::ger_ph_l;
using laterals_glides::ger_ph_w;
RVM_SHARED(ger_ph_l);
RVM_SHARED(ger_ph_j);
RVM_SHARED(ger_ph_w);

}  // namespace dede61::acoustic
