// The formant targets of the Italian vowels and nuclear glides. Each vowel
// rule: its own values, the first row of its left list that holds (the
// phone before moves the start targets), the first row of its right list
// that holds (the phone after moves the end targets), then, for a weak
// vowel (its own stress 0 or less, or a destressed word), the reduction of
// its movement. A row that changes nothing still ends its list. The values
// are vowels.data's tables; a test on a phone that is not there fails.
#include <cstdint>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/common/acoustic/targets.h"
#include "Engine/Languages/itit61/vowels/vowels.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace itit61::vowels {
namespace {

using lang_common::acoustic::F1e;
using lang_common::acoustic::F1s;
using lang_common::acoustic::F2e;
using lang_common::acoustic::F2s;
using lang_common::acoustic::F3e;
using lang_common::acoustic::F3s;
using lang_common::acoustic::kNoTarget;
using lang_common::acoustic::kUnset;
using lang_common::acoustic::on;
using lang_common::acoustic::Segment;
using rvm::is;
using rvm::named;

// The segment, its neighbours' features and names, the stress of the
// vowel and of its word, and the F1 to F3 targets.
#define ITAL_VOWEL_USES(X)                                                                                     \
  X(Stream, phone, "phone") X(Stream, word, "word") X(Ptr, left, "seg_start_ptr") X(Ptr, right, "seg_end_ptr") \
  X(Ptr, word_start, "word_start_ptr") X(Field, stress, "phone.stress")                                       \
  X(Field, stress_level, "word.stress_level") X(Value, vow, "phone.class=vow")                                \
  X(Value, son, "phone.sonority=son") X(Value, lab, "phone.place_of_artic=lab")                               \
  X(Value, alv, "phone.place_of_artic=alv") X(Value, pal, "phone.place_of_artic=pal")                         \
  X(Value, vel, "phone.place_of_artic=vel") X(Value, front, "phone.backness=front")                           \
  X(Value, back, "phone.backness=back") X(Value, named_i, "phone.name=i") X(Value, named_y, "phone.name=y")   \
  X(Value, named_u, "phone.name=u") X(Value, named_w, "phone.name=w") X(Value, named_a, "phone.name=a")       \
  X(Value, named_l, "phone.name=l") X(Value, named_L, "phone.name=L") X(Value, named_r, "phone.name=r")       \
  X(Value, named_R, "phone.name=R") X(Value, named_S, "phone.name=S") X(Value, named_Z, "phone.name=Z")       \
  X(Short, F1_start, "F1_targ") X(Short, F1_end, "F1_targ2") X(Short, F2_start, "F2_targ")                     \
  X(Short, F2_end, "F2_targ2") X(Short, F3_start, "F3_targ") X(Short, F3_end, "F3_targ2")

// The columns shared by the tables of a, i, e and open e, and the base of u's. There is no F1_end
// among them, so a row of these vowels cannot move the end of F1; the tables of the back mid
// vowels are the ones that have that column.
#define ITAL_F123_COLUMNS(C) \
  C(cell, F1_start) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end)

// One entry of a context list: a condition and a pointer to the table row to apply when it holds.
// The entries point into the vowel's own table, so T must be the table type that the rule's
// `targets` use was declared with.
template <class T>
using Rows = rvm::Row<const typename T::Values*>;

// The vowel is weak: its own stress is 0 or less, or its word (the word
// token after the word's start) is destressed.
template <class U>
bool weak(rvm::Rule& r, const U& u, const Segment<U>& n) {
  // The place is tested before its field is read, so a phone that is not there counts as not weak
  // here. Below 1 means 0 or less: a stress of 0 or -1 makes the vowel weak, a stress of 1 does
  // not.
  const bool own = n.holds(rvm::Pred([&u](rvm::Rule& rr, const rvm::Place& at) {
                             return at() && rr.field_below(u.stress, 1);
                           }),
                           n.self());
  // A vowel weak by its own stress is settled here, and its word is not looked at.
  if (own) return true;
  // The word's limit differs from the vowel's: below 0, not below 1. A vowel of stress 1 is weak
  // in a word of level -1 but not in one of level 0. If the scan or the step to the word token
  // fails, the answer is false and the vowel keeps its full movement.
  return r.scan(u.word_start, u.word, rvm::rightwards) && r.token_next(u.word) && r.field_below(u.stress_level, 0);
}
// The vowel's own stress is 0 (not merely 0 or less).
template <class U>
bool stress_zero(const U& u, const Segment<U>& n, const rvm::Place& at) {
  // This is narrower than weak(): a vowel of stress -1 is weak but fails this test, and the word's
  // level plays no part. The list rows that use it therefore do not cover every vowel that is
  // later reduced.
  return n.holds(rvm::equals(u.stress, 0), at);
}
// The two targets of a formant become one held value: half their sum
// (rounded down) plus `raise`, when both are targets; the end is unset in
// any case.
template <class U>
void held(const Segment<U>& n, lang_common::acoustic::Target start, lang_common::acoustic::Target end,
          int16_t raise = 0) {
  // Both targets are read before either is written. The raise is added after the halving: 800 and
  // 901 with a raise of 100 give 1701 / 2 = 850, then 950. With only one target above 0 there is
  // no mean to take, and the start stays as it was.
  const int16_t s = n.get(start), e = n.get(end);
  if (s > 0 && e > 0) n.set(start, static_cast<int16_t>((s + e) / 2 + raise));
  // The end is cleared even when the start was left alone, so a lone end target is lost here. The
  // rules for a and for the back mid vowels therefore check both targets before they call; those
  // for e, open e and u call without that check, apart from u's far case.
  n.set(end, kUnset);
}

// ---- a ----
#define A_ROWS(R)                                                                                                 \
  R(own, "own") R(after_front_glide_at_syllable, "after_front_glide_at_syllable")                                \
  R(after_front_glide, "after_front_glide") R(after_S_Z, "after_S_Z") R(after_palatal_or_front, "after_palatal_or_front") \
  R(after_w_u, "after_w_u") R(after_labial_or_back, "after_labial_or_back") R(after_velar, "after_velar")        \
  R(after_rhotic, "after_rhotic") R(after_alveolar_or_l, "after_alveolar_or_l")                                  \
  R(unstressed_before_front_glide, "unstressed_before_front_glide") R(before_front_glide, "before_front_glide")   \
  R(before_S_Z, "before_S_Z") R(before_palatal_or_front, "before_palatal_or_front") R(before_w_u, "before_w_u")  \
  R(before_labial_or_back, "before_labial_or_back") R(before_velar, "before_velar")                              \
  R(before_rhotic_then_front_glide, "before_rhotic_then_front_glide") R(before_rhotic, "before_rhotic")          \
  R(before_D_then_front_glide, "before_D_then_front_glide") R(before_alveolar_or_l, "before_alveolar_or_l")      \
  R(reduced, "reduced") R(before_vowel, "before_vowel")
// These names are the T:: indexes used in stanital_ph_a. The order in which rows are tried is
// fixed by the two lists in that rule, not by this declaration, so a new row needs an entry there
// as well to have any effect.
RVM_TABLE(ATargets, ITAL_F123_COLUMNS, A_ROWS);
#define A_USES(X)                                                                                             \
  ITAL_VOWEL_USES(X) X(Text, string_A, "vowels.string_A") X(Text, string_B, "vowels.string_B")                 \
  X(Text, string_D, "vowels.string_D") X(Text, string_E, "vowels.string_E") X(Text, string_F, "vowels.string_F") \
  X(Streams, S1, "vowels.S1") X(Streams, S2, "vowels.S2") X(Table<ATargets>, targets, "vowel_a")
// Two stream sets serve two different questions: S1 is asked about the edge before the vowel, for
// the first row of the left list, and S2 about the edge after it, for the merging of F2 at the end
// of the rule.
RVM_USES(AUses, A_USES);

// Each step writes over the targets left by the one before: own values, left list, right list, the
// reduced row for a weak vowel, then the row for a following vowel. F2 may at last be merged into
// one held value. The order is part of the result, since a later row wins wherever two set the
// same target.
bool stanital_ph_a(rvm::Rule& r, const AUses& u) {
  const Segment<AUses> n(r, u, Segment<AUses>::Unfenced{});
  const auto& v = u.targets;
  using T = ATargets;
  // The own values have to come first: the context rows are applied on top of them, and where no
  // row of a list holds, they are what remains.
  n.apply(v[T::own]);
  const auto prev = n.prev(), self = n.self(), next = n.next(), next2 = n.after_next();
  // This set is wider than i_or_y below: it adds the phones of two strings to y and i. The left
  // list uses the wide set, the right list the narrow one, so the two sides do not treat the same
  // phones as front glides.
  const auto front_glide = is(u.named_y) || is(u.named_i) || named(u.string_E) || named(u.string_F);
  const auto rhotic = named(u.string_B) || named(u.string_A);
  const auto i_or_y = is(u.named_y) || is(u.named_i);
  // The narrow rows stand before the wide ones. A front glide before the vowel takes the first row
  // only if an S1 edge lies between them, otherwise the second. In the same way S and Z are tried
  // by name before the palatal row, and w and u before the labial or back row; placed later, they
  // could be taken by the wider test.
  const Rows<T> left[] = {
      {on(prev, front_glide) && rvm::when([&] { return n.edge_before(u.S1); }), &v[T::after_front_glide_at_syllable]},
      {on(prev, front_glide), &v[T::after_front_glide]},
      {on(prev, is(u.named_S) || is(u.named_Z)), &v[T::after_S_Z]},
      {on(prev, is(u.pal) || is(u.front)), &v[T::after_palatal_or_front]},
      {on(prev, is(u.named_w) || is(u.named_u)), &v[T::after_w_u]},
      {on(prev, is(u.lab) || is(u.back)), &v[T::after_labial_or_back]},
      {on(prev, is(u.vel)), &v[T::after_velar]},
      {on(prev, rhotic), &v[T::after_rhotic]},
      {on(prev, is(u.alv) || is(u.named_l)), &v[T::after_alveolar_or_l]}};
  n.first(left);
  // The first row needs a stress of exactly 0 on the a, and then a y, or an i whose stress is also
  // 0. An a of stress 0 before an i of stress 1 fails it and takes before_front_glide. The rows
  // that look two phones ahead stand before the plain rows for the same next phone, which would
  // otherwise end the list first.
  const Rows<T> right[] = {
      {rvm::when([&] { return stress_zero(u, n, self); }) &&
           (on(next, is(u.named_y)) || (on(next, is(u.named_i)) && on(next, rvm::equals(u.stress, 0)))),
       &v[T::unstressed_before_front_glide]},
      {on(next, i_or_y), &v[T::before_front_glide]},
      {on(next, is(u.named_S) || is(u.named_Z)), &v[T::before_S_Z]},
      {on(next, is(u.pal) || is(u.front)), &v[T::before_palatal_or_front]},
      {on(next, is(u.named_w) || is(u.named_u)), &v[T::before_w_u]},
      {on(next, is(u.lab) || is(u.back)), &v[T::before_labial_or_back]},
      {on(next, is(u.vel)), &v[T::before_velar]},
      {on(next, rhotic) && on(next2, i_or_y), &v[T::before_rhotic_then_front_glide]},
      {on(next, rhotic), &v[T::before_rhotic]},
      {on(next, named(u.string_D)) && on(next2, i_or_y), &v[T::before_D_then_front_glide]},
      {on(next, is(u.alv) || is(u.named_l)), &v[T::before_alveolar_or_l]}};
  // Run after the left list, so a target set by both a left and a right row ends with the right
  // row's value. The conditions look at phones and edges, not at targets, so the left row chosen
  // does not change which right row holds.
  n.first(right);
  // The reduction follows both lists, so its values replace those of the context rows where they
  // meet.
  if (weak(r, u, n)) n.apply(v[T::reduced]);
  // Before a vowel this row has the last word, over the reduced row too, and the early return
  // keeps the F2 movement from being merged below.
  if (n.holds(is(u.vow), next)) {
    n.apply(v[T::before_vowel]);
    return true;
  }
  // This merging does not ask for weakness: a stressed a gets it as well, unless an S2 edge
  // follows. F2 targets of 1400 and 1300 become a start of 1350 with the end unset. The two tests
  // for at least 1 are needed because held() would clear the end even when there is no pair to
  // average.
  if (!n.edge_after(u.S2) && n.get(F2s) >= 1 && n.get(F2e) >= 1) held(n, F2s, F2e);
  return true;
}

// ---- i and the nuclear y ----
#define I_ROWS(R)                                                                                                 \
  R(own, "own") R(after_vowel_in_syllable, "after_vowel_in_syllable") R(after_w_u, "after_w_u")                  \
  R(after_palatal_or_front, "after_palatal_or_front") R(after_labial_or_back, "after_labial_or_back")            \
  R(after_a, "after_a") R(after_rhotic, "after_rhotic") R(after_alveolar_or_l, "after_alveolar_or_l")            \
  R(before_w_u, "before_w_u") R(before_palatal_or_front, "before_palatal_or_front")                              \
  R(before_labial_or_back, "before_labial_or_back") R(before_a, "before_a") R(before_rhotic, "before_rhotic")    \
  R(before_alveolar_or_l, "before_alveolar_or_l") R(unstressed_before_vowel, "unstressed_before_vowel")          \
  R(unstressed_lowered, "unstressed_lowered")
// The two unstressed rows belong to neither list; stanital_ph_i applies at most one of them, after
// both lists are done.
RVM_TABLE(ITargets, ITAL_F123_COLUMNS, I_ROWS);
#define I_USES(X)                                                                                      \
  ITAL_VOWEL_USES(X) X(Text, string_A, "vowels.string_A") X(Text, string_B, "vowels.string_B")          \
  X(Streams, S3, "vowels.S3") X(Table<ITargets>, targets, "vowel_i")
RVM_USES(IUses, I_USES);

// Run for the vowel i and also by stanital_ph_y, for a glide at the end of its syllable, so a
// change here reaches both. Unlike a, this rule merges no targets: a weak i is altered by one more
// row or left as the lists made it.
bool stanital_ph_i(rvm::Rule& r, const IUses& u) {
  const Segment<IUses> n(r, u, Segment<IUses>::Unfenced{});
  const auto& v = u.targets;
  using T = ITargets;
  n.apply(v[T::own]);
  const auto prev = n.prev(), self = n.self(), next = n.next();
  const auto rhotic = named(u.string_B) || named(u.string_A);
  // The first row wants an i of stress exactly 0 with no S3 edge before it and a vowel other than
  // i as its left neighbour. With an edge there or a stress of 1, the same vowel is tried against
  // the rows below. A phone named a is tried after the labial or back row, so it reaches its own
  // row only if that wider test did not take it.
  const Rows<T> left[] = {
      {rvm::when([&] { return !n.edge_before(u.S3) && stress_zero(u, n, self); }) &&
           on(prev, is(u.vow) && !is(u.named_i)),
       &v[T::after_vowel_in_syllable]},
      {on(prev, is(u.named_w) || is(u.named_u)), &v[T::after_w_u]},
      {on(prev, is(u.pal) || is(u.front)), &v[T::after_palatal_or_front]},
      {on(prev, is(u.lab) || is(u.back)), &v[T::after_labial_or_back]},
      {on(prev, is(u.named_a)), &v[T::after_a]},
      {on(prev, rhotic), &v[T::after_rhotic]},
      {on(prev, is(u.alv) || is(u.named_l)), &v[T::after_alveolar_or_l]}};
  n.first(left);
  // The same order as on the left, without a row for a vowel in the same syllable. The named w and
  // u come first and the alveolars and l last, so a phone that fits several rows takes the
  // earliest.
  const Rows<T> right[] = {{on(next, is(u.named_w) || is(u.named_u)), &v[T::before_w_u]},
                           {on(next, is(u.pal) || is(u.front)), &v[T::before_palatal_or_front]},
                           {on(next, is(u.lab) || is(u.back)), &v[T::before_labial_or_back]},
                           {on(next, is(u.named_a)), &v[T::before_a]},
                           {on(next, rhotic), &v[T::before_rhotic]},
                           {on(next, is(u.alv) || is(u.named_l)), &v[T::before_alveolar_or_l]}};
  n.first(right);
  // A weak i before another i or a y also stops here, with the targets the lists gave it.
  if (!weak(r, u, n) || n.holds(is(u.named_i) || is(u.named_y), next)) return true;
  // Between a consonant that is no sonorant and no labial and a vowel the
  // start F2 runs through; after any consonant the set targets are lowered.
  const auto keeps_start = is(u.named_r) || is(u.named_R) || is(u.son) || is(u.lab);
  // A phone before that is not there fails both tests on prev, and both are negated: an i with
  // nothing before it takes the first row if a vowel other than i follows, and the lowered row
  // otherwise. After a labial and before a vowel, the first test fails and the i is lowered. After
  // a vowel, when the first case does not hold, nothing more is changed.
  if (!n.holds(keeps_start, prev) && n.holds(is(u.vow) && !is(u.named_i), next))
    n.apply(v[T::unstressed_before_vowel]);
  else if (!n.holds(is(u.vow), prev))
    n.apply(v[T::unstressed_lowered]);
  return true;
}

// The two kinds of column are handled apart: the cell F1_start is written by apply, while the
// value av is read from the row by stanital_ph_y, which sets it itself and only on one of its two
// paths.
#define Y_COLUMNS(C) C(cell, F1_start) C(value, av)
#define Y_ROWS(R) R(glide, "glide")
RVM_TABLE(YTargets, Y_COLUMNS, Y_ROWS);
#define Y_USES(X)                                                                                          \
  X(Stream, phone, "phone") X(Ptr, left, "seg_start_ptr") X(Ptr, right, "seg_end_ptr")                     \
  X(Short, F1_start, "F1_targ") X(Short, av, "AV_targ") X(Streams, S3, "vowels.S3")                        \
  X(Rule, as_i, "stanital_ph_i") X(Rule, locus, "ital_high_pal_Fv") X(Table<YTargets>, targets, "vowel_y")
RVM_USES(YUses, Y_USES);

// At the end of its syllable the glide is an i; inside it, a voiced
// glide whose F2 and F3 are the high palatal locus's.
bool stanital_ph_y(rvm::Rule& r, const YUses& u) {
  const Segment<YUses> n(r, u, Segment<YUses>::Unfenced{});
  const YTargets::Values& v = u.targets[YTargets::glide];
  // F1 is written before the syllable edge is looked at, so it is set on both paths. On the path
  // through the i rule, the rows applied there come later and may replace it.
  n.apply(v);
  // The i rule runs on this same phone with its own, left and right rows, and its answer is not
  // asked. Returning at once keeps the glide's AV value and the locus from being laid over the
  // vowel's targets.
  if (n.edge_after(u.S3)) {
    (void)r.call(u.as_i);
    return true;
  }
  // Set after the edge test, so a glide treated as an i keeps the AV target it came with.
  u.av.set(r, v.av);
  (void)r.call(u.locus);
  return true;
}

// ---- e and E ----
#define E_ROWS(R)                                                                                                \
  R(own, "own") R(after_w_u, "after_w_u") R(after_palatal_or_front, "after_palatal_or_front")                   \
  R(after_labial_or_back, "after_labial_or_back") R(after_rhotic, "after_rhotic") R(before_w_u, "before_w_u")  \
  R(before_palatal_or_front, "before_palatal_or_front") R(before_labial_or_back, "before_labial_or_back")       \
  R(before_rhotic, "before_rhotic") R(after_labial_or_back_before_C, "after_labial_or_back_before_C")           \
  R(unstressed_by_vowel_and_palatal, "unstressed_by_vowel_and_palatal") R(unstressed_merged, "unstressed_merged")
// Beside the eight rows of the shared lists, e has one extra right context and two rows for the
// weak vowel. One of those two serves both orders of a vowel and a lateral or palatal neighbour.
RVM_TABLE(ETargets, ITAL_F123_COLUMNS, E_ROWS);
#define OPEN_E_ROWS(R)                                                                                           \
  R(own, "own") R(after_w_u, "after_w_u") R(after_palatal_or_front, "after_palatal_or_front")                   \
  R(after_labial_or_back, "after_labial_or_back") R(after_rhotic, "after_rhotic") R(before_w_u, "before_w_u")  \
  R(before_palatal_or_front, "before_palatal_or_front") R(before_labial_or_back, "before_labial_or_back")       \
  R(before_rhotic, "before_rhotic") R(unstressed, "unstressed")                                                 \
  R(unstressed_after_vowel_before_lateral, "unstressed_after_vowel_before_lateral")                             \
  R(unstressed_after_lateral_before_vowel, "unstressed_after_lateral_before_vowel")                             \
  R(unstressed_merged, "unstressed_merged")
// Open e has more rows for the weak vowel than e: one applied to every weak one, then separate
// rows for the two orders of vowel and lateral, and one for the merged case.
RVM_TABLE(OpenETargets, ITAL_F123_COLUMNS, OPEN_E_ROWS);
#define E_USES(X)                                                                                      \
  ITAL_VOWEL_USES(X) X(Text, string_A, "vowels.string_A") X(Text, string_B, "vowels.string_B")          \
  X(Text, string_C, "vowels.string_C") X(Table<ETargets>, targets, "vowel_e")
RVM_USES(EUses, E_USES);
#define OPEN_E_USES(X)                                                                                 \
  ITAL_VOWEL_USES(X) X(Text, string_A, "vowels.string_A") X(Text, string_B, "vowels.string_B")          \
  X(Table<OpenETargets>, targets, "vowel_E")
RVM_USES(OpenEUses, OPEN_E_USES);

// The two mid front vowels' shared lists: the first of each that holds.
template <class T, class U>
void mid_front_lists(const Segment<U>& n, const U& u, const typename T::Values* const (&rows)[8]) {
  // The rows come by position: 0 to 3 are the left list and 4 to 7 the right, in the order of the
  // conditions below. A caller that swaps two of them still compiles and gives the wrong context's
  // targets, and one that passes fewer than eight leaves null pointers at the end.
  const auto prev = n.prev(), next = n.next();
  const auto rhotic = named(u.string_B) || named(u.string_A);
  // There is no row here for alveolars, velars or a by name. A left neighbour that fits none of
  // the four leaves the vowel's own start targets in place.
  const Rows<T> left[] = {{on(prev, is(u.named_w) || is(u.named_u)), rows[0]},
                          {on(prev, is(u.pal) || is(u.front)), rows[1]},
                          {on(prev, is(u.lab) || is(u.back)), rows[2]},
                          {on(prev, rhotic), rows[3]}};
  n.first(left);
  // The same four classes as on the left, with the last four rows. stanital_ph_e repeats these
  // conditions in right_held, so a change to them has to be made there too.
  const Rows<T> right[] = {{on(next, is(u.named_w) || is(u.named_u)), rows[4]},
                           {on(next, is(u.pal) || is(u.front)), rows[5]},
                           {on(next, is(u.lab) || is(u.back)), rows[6]},
                           {on(next, rhotic), rows[7]}};
  n.first(right);
}

// Own values and the shared lists come first, then one more right context that open e lacks. A
// weak e then takes one of two ways: beside a vowel and a lateral or palatal it keeps its F2
// movement, elsewhere F2 is merged into one held value.
bool stanital_ph_e(rvm::Rule& r, const EUses& u) {
  const Segment<EUses> n(r, u, Segment<EUses>::Unfenced{});
  const auto& v = u.targets;
  using T = ETargets;
  n.apply(v[T::own]);
  const auto prev = n.prev(), next = n.next();
  mid_front_lists<T>(n, u,
                     {&v[T::after_w_u], &v[T::after_palatal_or_front], &v[T::after_labial_or_back], &v[T::after_rhotic],
                      &v[T::before_w_u], &v[T::before_palatal_or_front], &v[T::before_labial_or_back],
                      &v[T::before_rhotic]});
  // The right list's last row, which only e has: after a back or labial
  // phone, before C. The right list ends at its first row that holds, so
  // it is tried only when none of the four did.
  const bool right_held = n.holds(is(u.named_w) || is(u.named_u) || is(u.pal) || is(u.front) || is(u.lab) ||
                                      is(u.back) || named(u.string_B) || named(u.string_A),
                                  next);
  // A following phone that is in string_C but is also labial, say, has already been taken by the
  // shared list, and right_held keeps this row from being laid over it. With no phone after, the
  // test on string_C fails and the row is not applied.
  if (!right_held && n.holds(is(u.back) || is(u.lab), prev) && n.holds(named(u.string_C), next))
    n.apply(v[T::after_labial_or_back_before_C]);
  if (!weak(r, u, n)) return true;
  const auto lateral_or_palatal = is(u.named_L) || is(u.pal);
  // The two neighbours must be one of each kind, in either order. A vowel on both sides, with
  // neither of them palatal or an L, does not count and goes on to the merging.
  if ((n.holds(is(u.vow), prev) && n.holds(lateral_or_palatal, next)) ||
      (n.holds(lateral_or_palatal, prev) && n.holds(is(u.vow), next))) {
    n.apply(v[T::unstressed_by_vowel_and_palatal]);
    return true;
  }
  // The mean is taken from the targets the lists left, and the row is applied after it. The other
  // way round, any F2 value in the row would enter the mean or be cleared with the end. Targets of
  // 1700 and 1900 become a start of 1800 before the row is applied.
  held(n, F2s, F2e);
  n.apply(v[T::unstressed_merged]);
  return true;
}

// Follows the path of stanital_ph_e up to the weak vowel, but with its own table and without the
// extra row before string_C. The weak vowel first gets a common row and then exactly one of three
// endings.
bool stanital_ph_E(rvm::Rule& r, const OpenEUses& u) {
  const Segment<OpenEUses> n(r, u, Segment<OpenEUses>::Unfenced{});
  const auto& v = u.targets;
  using T = OpenETargets;
  n.apply(v[T::own]);
  const auto prev = n.prev(), next = n.next();
  mid_front_lists<T>(n, u,
                     {&v[T::after_w_u], &v[T::after_palatal_or_front], &v[T::after_labial_or_back], &v[T::after_rhotic],
                      &v[T::before_w_u], &v[T::before_palatal_or_front], &v[T::before_labial_or_back],
                      &v[T::before_rhotic]});
  if (!weak(r, u, n)) return true;
  // Applied to every weak open e before the cases below, so their rows, and the mean taken in the
  // last case, build on its values.
  n.apply(v[T::unstressed]);
  // The plain l counts here, while the rule for e has only L and the palatals. A weak open e
  // between a vowel and an l therefore keeps its movement where an e in the same place may be
  // merged.
  const auto lateral_or_palatal = is(u.named_l) || is(u.named_L) || is(u.pal);
  if (n.holds(is(u.vow), prev) && n.holds(lateral_or_palatal, next))
    n.apply(v[T::unstressed_after_vowel_before_lateral]);
  else if (n.holds(lateral_or_palatal, prev) && n.holds(is(u.vow), next))
    n.apply(v[T::unstressed_after_lateral_before_vowel]);
  else {
    // Reached when the neighbours are not a vowel and a lateral or palatal in either order. As in
    // the rule for e, the mean comes before the row, so that the row's values are not averaged in.
    held(n, F2s, F2e);
    n.apply(v[T::unstressed_merged]);
  }
  return true;
}

// ---- u and the nuclear w ----
#define U_COLUMNS(C) ITAL_F123_COLUMNS(C) C(cell, F4_start) C(cell, F5_start)
#define U_ROWS(R)                                                                                                 \
  R(own, "own") R(after_i_y, "after_i_y") R(after_w, "after_w") R(after_labial_or_back, "after_labial_or_back")  \
  R(after_palatal_or_front, "after_palatal_or_front") R(after_rhotic, "after_rhotic")                            \
  R(after_alveolar_l_or_a, "after_alveolar_l_or_a") R(before_i_y, "before_i_y") R(before_w, "before_w")          \
  R(before_labial_or_back_then_i_y, "before_labial_or_back_then_i_y") R(before_labial_or_back, "before_labial_or_back") \
  R(before_palatal_or_front, "before_palatal_or_front") R(before_rhotic, "before_rhotic")                        \
  R(before_alveolar_or_l, "before_alveolar_or_l") R(before_a, "before_a")                                        \
  R(unstressed_after_i_y, "unstressed_after_i_y") R(unstressed_after_labial_or_back, "unstressed_after_labial_or_back") \
  R(unstressed_before_labial_or_back, "unstressed_before_labial_or_back")
// u adds the starts of F4 and F5 to the shared columns, which is why its use list names those two
// targets as well.
RVM_TABLE(UTargets, U_COLUMNS, U_ROWS);
// F2 and F3 are amounts here, not targets: stanital_ph_u passes them to held() as raises. They are
// declared as values, not cells, and this table's rows are not given to apply.
#define FRONTING_COLUMNS(C) C(value, F2) C(value, F3) C(list, numbers)
#define FRONTING_ROWS(R) R(far, "far") R(near, "near")
RVM_TABLE(UFronting, FRONTING_COLUMNS, FRONTING_ROWS);
#define U_USES(X)                                                                                            \
  ITAL_VOWEL_USES(X) X(Short, F4_start, "F4_targ") X(Short, F5_start, "F5_targ")                             \
  X(Text, string_A, "vowels.string_A") X(Text, string_B, "vowels.string_B") X(Text, string_C, "vowels.string_C") \
  X(Streams, S2, "vowels.S2") X(Table<UTargets>, targets, "vowel_u") X(Table<UFronting>, fronting, "vowel_u_fronting")
RVM_USES(UUses, U_USES);

// The lists go by the neighbours as for the other vowels. A weak u with no S2 edge after it then
// takes the first case that fits: after i or y, after a labial or back phone, before one, or the
// fronting that merges its targets.
bool stanital_ph_u(rvm::Rule& r, const UUses& u) {
  const Segment<UUses> n(r, u, Segment<UUses>::Unfenced{});
  const auto& v = u.targets;
  using T = UTargets;
  n.apply(v[T::own]);
  const auto prev = n.prev(), next = n.next(), next2 = n.after_next();
  const auto rhotic = named(u.string_B) || named(u.string_A);
  const auto i_or_y = is(u.named_i) || is(u.named_y);
  const auto labial_or_back = is(u.lab) || is(u.back);
  // Labial or back is tried before palatal or front, the reverse of the lists for a, i and e. A
  // phone with features of both kinds takes the labial row here and the palatal one there, so the
  // lists cannot be exchanged between the rules.
  const Rows<T> left[] = {{on(prev, i_or_y), &v[T::after_i_y]},
                          {on(prev, is(u.named_w)), &v[T::after_w]},
                          {on(prev, labial_or_back), &v[T::after_labial_or_back]},
                          {on(prev, is(u.pal) || is(u.front)), &v[T::after_palatal_or_front]},
                          {on(prev, rhotic), &v[T::after_rhotic]},
                          {on(prev, is(u.alv) || is(u.named_l) || is(u.named_a)), &v[T::after_alveolar_l_or_a]}};
  n.first(left);
  // The row that also wants an i or y two phones on must stand before the plain labial or back
  // row, which would hold for the same next phone and end the list. With no second phone the
  // longer test fails and the plain row is taken.
  const Rows<T> right[] = {{on(next, i_or_y), &v[T::before_i_y]},
                           {on(next, is(u.named_w)), &v[T::before_w]},
                           {on(next, labial_or_back) && on(next2, i_or_y), &v[T::before_labial_or_back_then_i_y]},
                           {on(next, labial_or_back), &v[T::before_labial_or_back]},
                           {on(next, is(u.pal) || is(u.front)), &v[T::before_palatal_or_front]},
                           {on(next, rhotic), &v[T::before_rhotic]},
                           {on(next, is(u.alv) || is(u.named_l)), &v[T::before_alveolar_or_l]},
                           {on(next, is(u.named_a)), &v[T::before_a]}};
  n.first(right);
  if (!weak(r, u, n)) return true;
  // A weak u at an S2 edge is not reduced at all and keeps what the two lists gave it.
  if (n.edge_after(u.S2)) return true;
  // At most one case applies. A labial before with a string_C phone after fails the second test,
  // then takes the third if that next phone is itself labial or back, and the fronting if not.
  // With no phone after, the negated string_C test succeeds, so a labial or back phone before is
  // enough for the second case.
  if (n.holds(i_or_y, prev)) {
    n.apply(v[T::unstressed_after_i_y]);
  } else if (n.holds(labial_or_back, prev) && !n.holds(named(u.string_C), next)) {
    n.apply(v[T::unstressed_after_labial_or_back]);
  } else if (n.holds(labial_or_back, next)) {
    n.apply(v[T::unstressed_before_labial_or_back]);
  } else {
    // Fronting: a u whose F2 targets both reach the far row's number is
    // raised by its F2; otherwise F2 and F3 are each held, raised by the
    // near row's values.
    const UFronting::Values& far = u.fronting[UFronting::far];
    const UFronting::Values& near = u.fronting[UFronting::near];
    // The limit is inclusive and both targets must reach it. Were it 1000 and the far raise 50,
    // targets of 1000 and 1100 would give 1050 + 50 = 1100, while 1000 and 999 would go to the
    // near case. F3 is left with its movement in the far case.
    const int16_t reach = far.numbers[0];
    if (n.get(F2s) >= reach && n.get(F2e) >= reach) {
      held(n, F2s, F2e, far.F2);
    } else {
      // Each formant is merged by itself, so one that lacks a target does not stop the other. The
      // one that lacks it gets no raise, and its end is unset all the same.
      held(n, F2s, F2e, near.F2);
      held(n, F3s, F3e, near.F3);
    }
  }
  return true;
}

#define W_COLUMNS(C) C(cell, F1_start) C(cell, F2_start) C(cell, F3_start) C(cell, B3)
#define W_ROWS(R) R(own, "own")
// The row has no end targets, and the use list of stanital_ph_w names none, so this rule cannot
// give the glide any movement of its own.
RVM_TABLE(WTargets, W_COLUMNS, W_ROWS);
#define W_USES(X)                                                                                       \
  X(Stream, phone, "phone") X(Ptr, left, "seg_start_ptr") X(Ptr, right, "seg_end_ptr")                  \
  X(Short, F1_start, "F1_targ") X(Short, F2_start, "F2_targ") X(Short, F3_start, "F3_targ")             \
  X(Short, B3, "B3_targ") X(Table<WTargets>, targets, "vowel_w")
RVM_USES(WUses, W_USES);

// The nuclear labio-velar glide has fixed targets.
bool stanital_ph_w(rvm::Rule& r, const WUses& u) {
  // Neither the neighbours nor the stress are asked: the single row is applied as it stands.
  const Segment<WUses> n(r, u, Segment<WUses>::Unfenced{});
  n.apply(u.targets[WTargets::own]);
  return true;
}

// ---- o and open o ----
#define O_COLUMNS(C)                                                                                          \
  C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end)      \
  C(cell, F4_start) C(cell, F5_start)
#define O_ROWS(R)                                                                                                 \
  R(own, "own") R(after_back_glide, "after_back_glide") R(after_labial_or_back, "after_labial_or_back")          \
  R(after_front_glide, "after_front_glide") R(after_palatal_or_front, "after_palatal_or_front")                  \
  R(after_rhotic_then_front_glide, "after_rhotic_then_front_glide")                                              \
  R(after_rhotic_then_palatal_or_front, "after_rhotic_then_palatal_or_front") R(after_rhotic, "after_rhotic")    \
  R(after_alveolar, "after_alveolar") R(after_velar_stop, "after_velar_stop") R(before_back_glide, "before_back_glide") \
  R(before_labial_or_back_then_i_y, "before_labial_or_back_then_i_y") R(before_labial_or_back, "before_labial_or_back") \
  R(before_front_glide, "before_front_glide") R(before_front, "before_front") R(before_palatal, "before_palatal") \
  R(before_rhotic_then_front_glide, "before_rhotic_then_front_glide")                                            \
  R(before_rhotic_then_palatal_or_front, "before_rhotic_then_palatal_or_front") R(before_rhotic, "before_rhotic") \
  R(before_alveolar, "before_alveolar") R(before_velar_stop_then_i_y, "before_velar_stop_then_i_y")              \
  R(before_velar_stop, "before_velar_stop") R(unstressed_before_lateral, "unstressed_before_lateral")
// One layout for both back mid vowels; the values come from two tables, vowel_o and vowel_c. It is
// the only one here with an F1_end column, so these two vowels can move F1 as well.
RVM_TABLE(OTargets, O_COLUMNS, O_ROWS);
#define O_PHONES_USES(X)                                                                                  \
  ITAL_VOWEL_USES(X) X(Short, F4_start, "F4_targ") X(Short, F5_start, "F5_targ")                          \
  X(Text, PL01, "vowels.PL01") X(Text, PL02, "vowels.PL02") X(Text, PL03, "vowels.PL03")                  \
  X(Text, PL04, "vowels.PL04") X(Text, PL05, "vowels.PL05") X(Text, PL06, "vowels.PL06")                  \
  X(Text, PL07, "vowels.PL07") X(Text, PL08, "vowels.PL08")
#define O_USES(X) O_PHONES_USES(X) X(Table<OTargets>, targets, "vowel_o")
// OUses and CUses have the same member names and differ in the table behind `targets`, which lets
// back_mid_vowel read either without knowing which it has.
RVM_USES(OUses, O_USES);
#define C_USES(X) O_PHONES_USES(X) X(Table<OTargets>, targets, "vowel_c")
RVM_USES(CUses, C_USES);

// The two back mid vowels: the same lists with their own values; o and
// open o differ in the third and fourth rows of the right list.
template <class U>
bool back_mid_vowel(rvm::Rule& r, const U& u, bool open) {
  // The caller's use list brings the values and `open` picks the conditions of the right list, so
  // the two must belong to the same vowel: OUses with false, CUses with true.
  const Segment<U> n(r, u, typename Segment<U>::Unfenced{});
  const auto& v = u.targets;
  using T = OTargets;
  n.apply(v[T::own]);
  const auto prev = n.prev(), prev2 = n.before_prev(), next = n.next(), next2 = n.after_next();
  const auto back_glide = named(u.PL04) || named(u.PL02);
  const auto front_glide = named(u.PL01) || named(u.PL03);
  const auto rhotic = named(u.PL06) || named(u.PL05);
  const auto labial_or_back = is(u.lab) || is(u.back);
  const auto palatal_or_front = is(u.pal) || is(u.front);
  const auto i_or_y = is(u.named_i) || is(u.named_y);
  // A rhotic before the vowel is looked through to the phone before it: a front glide there takes
  // the first rhotic row, another palatal or front phone the second, anything else or nothing the
  // plain one. The plain row has to stay last of the three, or it would hide the other two.
  const Rows<T> left[] = {{on(prev, back_glide), &v[T::after_back_glide]},
                          {on(prev, labial_or_back), &v[T::after_labial_or_back]},
                          {on(prev, front_glide), &v[T::after_front_glide]},
                          {on(prev, palatal_or_front), &v[T::after_palatal_or_front]},
                          {on(prev, rhotic) && on(prev2, front_glide), &v[T::after_rhotic_then_front_glide]},
                          {on(prev, rhotic) && on(prev2, palatal_or_front), &v[T::after_rhotic_then_palatal_or_front]},
                          {on(prev, rhotic), &v[T::after_rhotic]},
                          {on(prev, is(u.alv)), &v[T::after_alveolar]},
                          {on(prev, named(u.PL08)), &v[T::after_velar_stop]}};
  n.first(left);
  // o's third and fourth rows test the glide by name and the front and the
  // palatal phones apart; open o's the glide strings and both at once.
  const rvm::Pred third = open ? on(next, front_glide) : on(next, i_or_y);
  // For open o the row before_front serves palatal and front phones together. For o it takes the
  // front ones only, and since it is tried before the palatal row, a phone that is both goes to
  // before_front.
  const rvm::Pred fourth = open ? on(next, palatal_or_front) : on(next, is(u.front));
  // For open o this condition is false for every phone, so its before_palatal row is not applied;
  // the entry keeps the list the same length for both vowels.
  const rvm::Pred fifth = open ? rvm::when([] { return false; }) : on(next, is(u.pal));
  // The labial or back rows stand before the glide and front rows, so a next phone with features
  // of both kinds is taken by them. The rows that look at next2 each stand before the plain row
  // for the same next phone.
  const Rows<T> right[] = {{on(next, back_glide), &v[T::before_back_glide]},
                           {on(next, labial_or_back) && on(next2, i_or_y), &v[T::before_labial_or_back_then_i_y]},
                           {on(next, labial_or_back), &v[T::before_labial_or_back]},
                           {third, &v[T::before_front_glide]},
                           {fourth, &v[T::before_front]},
                           {fifth, &v[T::before_palatal]},
                           {on(next, rhotic) && on(next2, front_glide), &v[T::before_rhotic_then_front_glide]},
                           {on(next, rhotic) && on(next2, palatal_or_front), &v[T::before_rhotic_then_palatal_or_front]},
                           {on(next, rhotic), &v[T::before_rhotic]},
                           {on(next, is(u.alv)), &v[T::before_alveolar]},
                           {on(next, named(u.PL08)) && on(next2, i_or_y), &v[T::before_velar_stop_then_i_y]},
                           {on(next, named(u.PL08)), &v[T::before_velar_stop]}};
  n.first(right);
  if (!weak(r, u, n)) return true;
  // After a labial or back phone the starts of F2 and F3 are dropped and their ends kept. If no
  // phone follows, the PL07 test fails and this case still applies. A PL07 phone after the vowel
  // sends it on to the next cases.
  if (n.holds(labial_or_back, prev) && !n.holds(named(u.PL07), next)) {
    n.set(F2s, kNoTarget), n.set(F3s, kNoTarget);
  } else if (n.holds(labial_or_back, next) && !n.holds(i_or_y, next2)) {
    // The mirror of the first case: the starts stay and the ends go. An i or y after the labial
    // prevents it, and the vowel then goes on to the PL07 test and, failing that, to the merging.
    n.set(F2e, kNoTarget), n.set(F3e, kNoTarget);
  } else if (n.holds(named(u.PL07), next)) {
    n.apply(v[T::unstressed_before_lateral]);
  } else {
    // F2 and F3 are tested apart: with F2 at 1000 and 1201 and F3 lacking its end, F2 becomes a
    // start of 1100 with no end and F3 stays as it is. Without the test held() would also clear a
    // lone end target. F1 keeps its movement.
    for (const auto& [s, e] : {std::pair{F2s, F2e}, std::pair{F3s, F3e}})
      if (n.get(s) >= 1 && n.get(e) >= 1) held(n, s, e);
  }
  return true;
}

bool stanital_ph_o(rvm::Rule& r, const OUses& u) { return back_mid_vowel(r, u, false); }
bool stanital_ph_c(rvm::Rule& r, const CUses& u) { return back_mid_vowel(r, u, true); }

}  // namespace

// The rules are reached by name: the driver's use list holds these names as strings, and
// stanital_ph_y names stanital_ph_i in the same way. A rule renamed here must be renamed there
// too.
RVM_SHARED(stanital_ph_a);
RVM_SHARED(stanital_ph_i);
RVM_SHARED(stanital_ph_y);
RVM_SHARED(stanital_ph_e);
RVM_SHARED(stanital_ph_E);
RVM_SHARED(stanital_ph_u);
RVM_SHARED(stanital_ph_w);
RVM_SHARED(stanital_ph_o);
RVM_SHARED(stanital_ph_c);

}  // namespace itit61::vowels
