// The formant, bandwidth and nasal targets of the nasal vowels, in the
// front vowels' scheme (front.cpp). Their targets move through the vowel
// (but a~'s), i~ and e~ set the nasal zero above the pole so that the pair
// no longer cancels, and a~, o~ and u~ take their right context after the
// nucleus (NN: the first phone after nuc_end, past a glide that closes
// it). The values are vowels.data's tables.
#include <cstdint>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/common/acoustic/targets.h"
#include "Engine/Languages/ptbr/vowels/vowel_uses.h"
#include "Engine/Languages/ptbr/vowels/vowels.h"

namespace ptbr::vowels {
namespace {

using lang_common::acoustic::F2e;
using lang_common::acoustic::F2s;
using lang_common::acoustic::F3e;
using lang_common::acoustic::kUnset;
using lang_common::acoustic::on;
using lang_common::acoustic::Segment;
using rvm::any_of;
using rvm::is;
using rvm::named;

// Besides the vowels' view: the nucleus's end, the stresses, the segment's
// length and the bandwidths with the voice's own.
#define POR_NASAL_USES(X)                                                                                     \
  POR_VOWEL_USES(X) X(Ptr, nuc_end, "nuc_end") X(Short, syll_stress, "syll_stress")                           \
  X(Short, word_stress_level, "word_stress_level") X(Real, seg_dur, "seg_dur") X(Short, b1, "b1_target")      \
  X(Short, b2, "b2_target") X(Short, b3, "b3_target") X(Short, b4, "b4_target") X(Short, voice_b1, "voice_b1") \
  X(Short, voice_b2, "voice_b2") X(Short, voice_b3, "voice_b3") X(Short, voice_b4, "voice_b4")                \
  X(Value, con, "phone.class=con") X(Text, s_nasal_back_glide, "vowels.nasal_back_glide")

// i~'s and a~'s tables, whose F1 end stays unset.
#define POR_I_NAS_COLUMNS(C) C(cell, F1_start) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end)

// The nasal zero above the pole: i~'s and e~'s.
constexpr int16_t kINasZero = 100;
// The same distance as e gets before N in front.cpp, and a fifth of i~'s: over a pole of 250 the
// zero lies at 270 for e~ and at 350 for i~.
constexpr int16_t kENasZero = 20;

// The first phone after the nucleus and the one after it; the nucleus's
// last phone.
template <class U>
rvm::Place after_nucleus(rvm::Rule& r, const U& u) {
  // The scan sits inside the returned lambda, so it runs afresh from nuc_end at each test and does
  // not depend on where an earlier test left the rule. The lambda holds r and u by reference and
  // must not outlive the rule's call.
  return [&r, &u] { return r.scan(u.nuc_end, u.phone, rvm::rightwards) && r.token_next(u.phone); };
}
template <class U>
rvm::Place after_nucleus2(rvm::Rule& r, const U& u) {
  return [&r, &u] {
    // Each step needs the one before it: the first phone must be there to be stepped over, and the
    // second must follow it. If either is missing the place fails, and so does a row that tests
    // it.
    return r.scan(u.nuc_end, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.over_token() &&
           r.token_next(u.phone);
  };
}
template <class U>
rvm::Place nucleus_last(rvm::Rule& r, const U& u) {
  // This looks leftwards from nuc_end, so it finds the phone that closes the nucleus, the vowel
  // itself if no glide does. The u~ rule uses it to tell a Y or a back glide from the context
  // outside the nucleus.
  return [&r, &u] { return r.scan(u.nuc_end, u.phone, rvm::leftwards) && r.token_next(u.phone); };
}

// ---- i~ ----
#define I_NAS_ROWS(R) \
  R(own, "own") R(own_stressed_end, "own_stressed_end") R(after_strong_r, "after_strong_r") \
  R(stressed_before_velar, "stressed_before_velar")
RVM_TABLE(INasTargets, POR_I_NAS_COLUMNS, I_NAS_ROWS);
#define I_NAS_USES(X) POR_NASAL_USES(X) X(Table<INasTargets>, targets, "vowel_i_nas")
RVM_USES(INasUses, I_NAS_USES);

// There are no first-match lists here: each row is tested by itself, and several can be applied in
// turn, later ones over earlier ones. The velar row comes last because it asks whether the F2 and
// F3 ends have been set by then.
bool por_ph_i_nas(rvm::Rule& r, const INasUses& u) {
  const Segment<INasUses> n(r, u, Segment<INasUses>::Unfenced{});
  const auto& v = u.targets;
  using T = INasTargets;
  n.apply(v[T::own]);
  // Stressed means a flag of exactly 0 here, while the other nasal rules test for exactly 1.
  const bool stressed = u.unstressed.get(r) == 0;
  if (stressed) n.apply(v[T::own_stressed_end]);
  if (n.holds(named(u.s_strong_r), n.prev())) n.apply(v[T::after_strong_r]);
  // An unstressed i~ keeps its unset ends before a velar.
  if (n.holds(is(u.vel), n.next()) && n.get(F2e) >= 1 && n.get(F3e) >= 1) n.apply(v[T::stressed_before_velar]);
  // Wide bandwidths of a nasal i; its B2 is twice the voice's B2, as u~'s.
  u.b1.set(r, static_cast<int16_t>(2 * u.voice_b1.get(r)));
  u.b2.set(r, static_cast<int16_t>(2 * u.voice_b2.get(r)));
  // B3 is doubled along with B1 and B2, so a voice value of 150 gives 300; B4 is left as it was.
  // The u~ rule widens B1 and B2 alone, and only when unstressed.
  u.b3.set(r, static_cast<int16_t>(2 * u.voice_b3.get(r)));
  // The zero is derived from the pole's present value, so it has to be set again if the pole is
  // changed later.
  u.zero.set(r, static_cast<int16_t>(u.pole.get(r) + kINasZero));
  return true;
}

// ---- e~ ----
#define E_NAS_ROWS(R)                                                                              \
  R(own, "own") R(unstressed_word_start, "unstressed_word_start")                                  \
  R(word_before_consonant, "word_before_consonant") R(word_before_other, "word_before_other")
RVM_TABLE(ENasTargets, POR_F123_COLUMNS, E_NAS_ROWS);
#define E_NAS_USES(X) POR_NASAL_USES(X) X(Table<ENasTargets>, targets, "vowel_e_nas")
RVM_USES(ENasUses, E_NAS_USES);

// The rule never looks at the phone before the vowel. Its context rows concern an unstressed e~
// with a word edge before it, and exactly one of the two word_before rows is then applied.
bool por_ph_e_nas(rvm::Rule& r, const ENasUses& u) {
  const Segment<ENasUses> n(r, u, Segment<ENasUses>::Unfenced{});
  const auto& v = u.targets;
  using T = ENasTargets;
  n.apply(v[T::own]);
  // This stands before the early return so that a stressed or word-internal e~ gets its raised
  // zero too.
  u.zero.set(r, static_cast<int16_t>(u.pole.get(r) + kENasZero));
  if (u.unstressed.get(r) != 1 || !n.edge_before(u.word_edge)) return true;
  // The word's end at or after the vowel's: the phone after it decides
  // whether the vowel's ends run to a consonant's targets.
  n.apply(v[T::unstressed_word_start]);
  // False is also the answer when the scan fails, when the phones run out before a word edge, or
  // when no phone follows that edge; these cases take word_before_other.
  bool before_consonant = false;
  if (r.scan(u.right, u.phone, rvm::rightwards, rvm::Fencing::unfenced)) {
    // If the word ends with the vowel, the edge is met at once and the loop does not run.
    // Otherwise the loop steps over one phone at a time: with two more phones in the word it steps
    // twice, and the phone tested is the first of the next word.
    bool at_end = r.scan_to_boundary(u.word_edge);
    while (!at_end && r.token_next(u.phone) && r.over_token()) at_end = r.scan_to_boundary(u.word_edge);
    before_consonant = at_end && r.token_next(u.phone) && r.is(u.con);
  }
  n.apply(v[before_consonant ? T::word_before_consonant : T::word_before_other]);
  return true;
}

// ---- a~ ----
#define A_NAS_ROWS(R)                                                                                           \
  R(own, "own") R(after_front, "after_front") R(after_S_Z, "after_S_Z")                                         \
  R(after_palatal_or_front, "after_palatal_or_front") R(after_rounded, "after_rounded")                         \
  R(after_labial_or_back, "after_labial_or_back") R(before_front, "before_front") R(before_S_Z, "before_S_Z")   \
  R(before_palatal_or_front, "before_palatal_or_front") R(before_rounded, "before_rounded")                     \
  R(before_labial, "before_labial") R(before_back, "before_back")                                               \
  R(before_liquid_then_front_glide, "before_liquid_then_front_glide")                                           \
  R(before_alveolar_then_front_glide, "before_alveolar_then_front_glide")                                       \
  R(before_alveolar_then_front, "before_alveolar_then_front") R(before_pause, "before_pause")                   \
  R(unstressed, "unstressed") R(short_before_vowel, "short_before_vowel")
RVM_TABLE(ANasTargets, POR_I_NAS_COLUMNS, A_NAS_ROWS);
#define A_NAS_USES(X) POR_NASAL_USES(X) X(Table<ANasTargets>, targets, "vowel_a_nas")
RVM_USES(ANasUses, A_NAS_USES);

// A short unstressed a~ (20 ms or less, in ten-thousandths of a ms) is
// held, and raised by this much over its two F2 targets' mean.
constexpr int32_t kShortANas = 200000;
constexpr int16_t kShortANasRaise = 150;

// After the two lists a stressed a~ is finished. An unstressed one gets its own row on top, and a
// short one goes further: a row before a vowel, nothing more at a phrase end, and otherwise a
// levelled F2.
bool por_ph_a_nas(rvm::Rule& r, const ANasUses& u) {
  const Segment<ANasUses> n(r, u, Segment<ANasUses>::Unfenced{});
  const auto& v = u.targets;
  using T = ANasTargets;
  n.apply(v[T::own]);
  // The right context is taken from nuc_end, so a glide that closes the nucleus is not mistaken
  // for the phone after it.
  const auto prev = n.prev(), nn = after_nucleus(r, u), nn2 = after_nucleus2(r, u);
  const auto front = any_of(u.s_y, u.s_i, u.s_palatal_a, u.s_palatal_b, u.s_Y);
  const auto S_Z = is(u.named_S) || is(u.named_Z);
  const auto rounded = named(u.s_w) || named(u.s_u);
  // The specific tests come before the broad classes. S and Z would be lost to
  // after_palatal_or_front if the data classes them as palatal, and w and u to
  // after_labial_or_back if it classes them as labial or back.
  const Rows<T> left[] = {{on(prev, front), &v[T::after_front]},
                          {on(prev, S_Z), &v[T::after_S_Z]},
                          {on(prev, is(u.pal) || is(u.front)), &v[T::after_palatal_or_front]},
                          {on(prev, rounded), &v[T::after_rounded]},
                          {on(prev, is(u.lab) || is(u.back)), &v[T::after_labial_or_back]}};
  n.first(left);
  // The later rows look two phones ahead, and there the y or i row must precede the wider front
  // row. A liquid with no y or i after it does not end this list, unlike in o~'s rule; it goes on
  // to the rows below.
  const Rows<T> right[] = {
      {on(nn, front), &v[T::before_front]},
      {on(nn, S_Z), &v[T::before_S_Z]},
      {on(nn, is(u.pal) || is(u.front)), &v[T::before_palatal_or_front]},
      {on(nn, rounded), &v[T::before_rounded]},
      {on(nn, is(u.lab)), &v[T::before_labial]},
      {on(nn, is(u.back)), &v[T::before_back]},
      {on(nn, any_of(u.s_strong_r, u.s_lateral)) && on(nn2, any_of(u.s_y, u.s_i)),
       &v[T::before_liquid_then_front_glide]},
      {on(nn, named(u.s_alveolar)) && on(nn2, is(u.named_y) || is(u.named_i)),
       &v[T::before_alveolar_then_front_glide]},
      {on(nn, named(u.s_alveolar)) && on(nn2, is(u.front)), &v[T::before_alveolar_then_front]},
      {on(nn, is(u.named_pause)), &v[T::before_pause]}};
  n.first(right);
  if (u.unstressed.get(r) != 1) return true;
  n.apply(v[T::unstressed]);
  // The limit itself counts as short: 20 ms is 200000 and goes on, while 25 ms is 250000 and
  // returns with the unstressed row's targets.
  if (u.seg_dur.get(r).word() > kShortANas) return true;
  if (n.holds(is(u.vow), nn)) {
    n.apply(v[T::short_before_vowel]);
    return true;
  }
  // A nucleus that ends its phrase keeps its two F2 targets, however short it is.
  if (r.synced(u.nuc_end, u.phrase_edge)) return true;
  // Starts of 1300 and ends of 1500 give a mean of 1400 and a held value of 1550. Unsetting the
  // end leaves the start as the one F2 target. If either is below 1 there is no mean and nothing
  // changes.
  if (const int16_t s = n.get(F2s), e = n.get(F2e); s >= 1 && e >= 1) {
    n.set(F2s, static_cast<int16_t>((s + e) / 2 + kShortANasRaise));
    n.set(F2e, kUnset);
  }
  return true;
}

// ---- o~ ----
#define O_NAS_ROWS(R)                                                                                      \
  R(own, "own") R(after_front_glide, "after_front_glide") R(after_palatal_or_front, "after_palatal_or_front") \
  R(after_liquid_after_front_glide, "after_liquid_after_front_glide")                                     \
  R(after_liquid_after_front, "after_liquid_after_front") R(after_liquid_in_word, "after_liquid_in_word") \
  R(after_alveolar, "after_alveolar") R(before_rounded, "before_rounded")                                 \
  R(before_front_glide, "before_front_glide") R(before_palatal_or_front, "before_palatal_or_front")       \
  R(before_liquid_then_front_glide, "before_liquid_then_front_glide")                                     \
  R(before_liquid_then_front, "before_liquid_then_front") R(before_liquid_in_word, "before_liquid_in_word") \
  R(before_alveolar, "before_alveolar")
RVM_TABLE(ONasTargets, POR_F1234_COLUMNS, O_NAS_ROWS);
#define O_NAS_USES(X) POR_NASAL_USES(X) X(Table<ONasTargets>, targets, "vowel_o_nas")
RVM_USES(ONasUses, O_NAS_USES);

// Both sides are written as if-chains rather than row lists because a liquid opens a sub-list. In
// a flat list, a liquid whose sub-rows all failed would go on to the alveolar row; here the chain
// has already been decided.
bool por_ph_o_nas(rvm::Rule& r, const ONasUses& u) {
  const Segment<ONasUses> n(r, u, Segment<ONasUses>::Unfenced{});
  const auto& v = u.targets;
  using T = ONasTargets;
  n.apply(v[T::own]);
  const auto prev = n.prev(), prev2 = n.before_prev(), nn = after_nucleus(r, u), nn2 = after_nucleus2(r, u);
  const auto front_glide = any_of(u.s_i, u.s_y);
  const auto liquid = any_of(u.s_strong_r, u.s_lateral);
  const auto pal_front = is(u.pal) || is(u.front);
  // A liquid beside the vowel ends its list whether or not one of its
  // sub-rows holds.
  if (n.holds(front_glide, prev)) {
    n.apply(v[T::after_front_glide]);
  } else if (n.holds(pal_front, prev)) {
    n.apply(v[T::after_palatal_or_front]);
  } else if (n.holds(liquid, prev)) {
    // The phone beyond the liquid decides: a front glide first, then a front or palatal phone.
    // Failing both, the in-word row needs the vowel not to start its word. For a liquid that ends
    // the previous word with neither before it, nothing is applied and the start targets stay the
    // own row's.
    const Rows<T> sub[] = {{on(prev2, front_glide), &v[T::after_liquid_after_front_glide]},
                           {on(prev2, is(u.front) || is(u.pal)), &v[T::after_liquid_after_front]},
                           {rvm::when([&] { return !n.edge_before(u.word_edge); }), &v[T::after_liquid_in_word]}};
    n.first(sub);
  } else if (n.holds(is(u.alv), prev)) {
    n.apply(v[T::after_alveolar]);
  }
  // The right side asks for the rounded phones first, a test the left side does not have.
  if (n.holds(any_of(u.s_w, u.s_W, u.s_u, u.s_o, u.s_u_nas), nn)) {
    n.apply(v[T::before_rounded]);
  } else if (n.holds(front_glide, nn)) {
    n.apply(v[T::before_front_glide]);
  } else if (n.holds(pal_front, nn)) {
    n.apply(v[T::before_palatal_or_front]);
  } else if (n.holds(liquid, nn)) {
    // The mirror of the left sub-list, but the word edge is looked for at nuc_end, not at the
    // vowel, because a glide may still lie between the vowel and the end of its nucleus.
    const Rows<T> sub[] = {{on(nn2, front_glide), &v[T::before_liquid_then_front_glide]},
                           {on(nn2, is(u.front) || is(u.pal)), &v[T::before_liquid_then_front]},
                           {rvm::when([&] { return !r.synced(u.nuc_end, u.word_edge); }), &v[T::before_liquid_in_word]}};
    n.first(sub);
  } else if (n.holds(is(u.alv), nn)) {
    n.apply(v[T::before_alveolar]);
  }
  return true;
}

// ---- u~ ----
#define U_NAS_ROWS(R)                                                                                        \
  R(own, "own") R(unstressed_word, "unstressed_word") R(unstressed_syllable, "unstressed_syllable")          \
  R(after_front_glide, "after_front_glide") R(after_palatal, "after_palatal") R(after_rounded, "after_rounded") \
  R(after_palatal_or_front, "after_palatal_or_front") R(after_liquid, "after_liquid") R(after_l, "after_l")  \
  R(after_alveolar_or_a, "after_alveolar_or_a") R(nucleus_closed_by_Y, "nucleus_closed_by_Y")               \
  R(before_velar, "before_velar") R(before_front_sonorant, "before_front_sonorant")                         \
  R(before_rounded, "before_rounded") R(before_labial_then_front_glide, "before_labial_then_front_glide")   \
  R(before_palatal_or_front, "before_palatal_or_front") R(before_liquid, "before_liquid")                   \
  R(before_alveolar_or_l, "before_alveolar_or_l") R(before_a, "before_a")                                   \
  R(nucleus_closed_by_W, "nucleus_closed_by_W")
RVM_TABLE(UNasTargets, POR_F1234_COLUMNS, U_NAS_ROWS);
#define U_NAS_USES(X) POR_NASAL_USES(X) X(Table<UNasTargets>, targets, "vowel_u_nas")
RVM_USES(UNasUses, U_NAS_USES);

// Three separate stress values are read: the word's level and the syllable's stress choose a base
// row, and the unstressed flag decides the bandwidths at the end. They are tested independently,
// so a change to one does not carry over to the others.
bool por_ph_u_nas(rvm::Rule& r, const UNasUses& u) {
  const Segment<UNasUses> n(r, u, Segment<UNasUses>::Unfenced{});
  const auto& v = u.targets;
  using T = UNasTargets;
  n.apply(v[T::own]);
  // At most one of the two rows is applied. In a word of level -1 a syllable of stress 0 gets
  // unstressed_word alone; unstressed_syllable needs a level of 0 or more.
  if (u.word_stress_level.get(r) < 0)
    n.apply(v[T::unstressed_word]);
  else if (u.syll_stress.get(r) == 0)
    n.apply(v[T::unstressed_syllable]);
  const auto prev = n.prev(), nn = after_nucleus(r, u), nn2 = after_nucleus2(r, u), last = nucleus_last(r, u);
  const auto lab_back = is(u.lab) || is(u.back);
  const auto i_y = is(u.named_i) || is(u.named_y);
  // The null row leaves the start targets alone after a labial or back phone. w and u must stand
  // above it to be moved at all, and l above the alveolar class to get its own row.
  const Rows<T> left[] = {{on(prev, any_of(u.s_i, u.s_y)), &v[T::after_front_glide]},
                          {on(prev, named(u.s_palatal_b) || named(u.s_palatal_a)), &v[T::after_palatal]},
                          {on(prev, any_of(u.s_w, u.s_u)), &v[T::after_rounded]},
                          {on(prev, lab_back), nullptr},
                          {on(prev, is(u.pal) || is(u.front)), &v[T::after_palatal_or_front]},
                          {on(prev, any_of(u.s_strong_r, u.s_lateral)), &v[T::after_liquid]},
                          {on(prev, is(u.named_l)), &v[T::after_l]},
                          {on(prev, is(u.alv) || is(u.named_a)), &v[T::after_alveolar_or_a]}};
  n.first(left);
  // A Y that closes the nucleus settles the end targets by itself: the right list is skipped, and
  // the phone after the nucleus has no effect.
  if (n.holds(named(u.s_Y), last)) {
    n.apply(v[T::nucleus_closed_by_Y]);
  } else {
    // Velars are asked first, so one that is also classed as back does not stop at the null row.
    // The last row tests the nucleus's own closing glide, and is reached only if no row on the
    // following phone has held: with a labial next, the null row ends the list first.
    const Rows<T> right[] = {
        {on(nn, is(u.vel)), &v[T::before_velar]},
        {on(nn, is(u.named_i) || is(u.named_y) || is(u.named_ly) || is(u.named_N)), &v[T::before_front_sonorant]},
        {on(nn, is(u.named_w) || is(u.named_u) || is(u.named_W)), &v[T::before_rounded]},
        {on(nn, lab_back) && on(nn2, i_y), &v[T::before_labial_then_front_glide]},
        {on(nn, lab_back), nullptr},
        {on(nn, is(u.pal) || is(u.front)), &v[T::before_palatal_or_front]},
        {on(nn, any_of(u.s_strong_r, u.s_lateral)), &v[T::before_liquid]},
        {on(nn, is(u.alv) || is(u.named_l)), &v[T::before_alveolar_or_l]},
        {on(nn, named(u.s_a)), &v[T::before_a]},
        {on(last, named(u.s_nasal_back_glide)), &v[T::nucleus_closed_by_W]}};
    n.first(right);
  }
  // An unstressed u~'s low formants are wide, its fourth narrow.
  if (u.unstressed.get(r) == 1) {
    // The driver may still change this B1: with a vocal tract of 1, a voice B1 of 120 gives 240
    // here and is then raised to the floor of 300.
    u.b1.set(r, static_cast<int16_t>(2 * u.voice_b1.get(r)));
    u.b2.set(r, static_cast<int16_t>(2 * u.voice_b2.get(r)));
    // The halving is in whole numbers, so 251 gives 125. B3 is not touched, and a stressed u~
    // keeps all the bandwidths it came with.
    u.b4.set(r, static_cast<int16_t>(u.voice_b4.get(r) / 2));
  }
  return true;
}

}  // namespace

// The driver tries i~, e~, a~ and o~ by phone name and u~ by a selector string, and calls these
// rules by the names given here.
RVM_SHARED(por_ph_i_nas);
RVM_SHARED(por_ph_e_nas);
RVM_SHARED(por_ph_a_nas);
RVM_SHARED(por_ph_o_nas);
RVM_SHARED(por_ph_u_nas);

}  // namespace ptbr::vowels
