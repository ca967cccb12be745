// The formant targets of the central and back oral vowels a, open o, o
// and u, in the front vowels' scheme (front.cpp): own values (a's chosen
// by where its syllable stands to the word's stress), a head that may
// stand in for the left list, the left and right lists, then the final
// steps, where these vowels reduce or flatten their movement when
// unstressed. The values are vowels.data's tables.
#include <cstdint>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/common/acoustic/targets.h"
#include "Engine/Languages/ptbr/vowels/vowel_uses.h"
#include "Engine/Languages/ptbr/vowels/vowels.h"

namespace ptbr::vowels {
namespace {

using lang_common::acoustic::F1s;
using lang_common::acoustic::F2e;
using lang_common::acoustic::F2s;
using lang_common::acoustic::F3e;
using lang_common::acoustic::F3s;
using lang_common::acoustic::kUnset;
using lang_common::acoustic::on;
using lang_common::acoustic::Segment;
using rvm::any_of;
using rvm::is;
using rvm::named;

// A word ends after the vowel inside its phrase.
template <class U>
bool word_end_in_phrase(const Segment<U>& n, const U& u) {
  // A word end that is also the phrase's end answers false, so the rows this guards are for a
  // vowel followed by another word of its phrase.
  return n.edge_after(u.word_edge) && !n.edge_after(u.phrase_edge);
}

// An unstressed open o's or o's movement flattened to one held value per
// formant: F2 at its mean raised by 150 (both ends above 900) or 70, F3 at
// its mean.
template <class U>
void flatten(const Segment<U>& n) {
  // Ends of 1000 and 1100 are both above 900 and give 1050 + 150 = 1200. Ends of 900 and 1000 give
  // 950 + 70 = 1020: the comparison is strict, and one end at 900 is enough for the lower raise.
  // The integer division drops a half.
  constexpr int16_t kHighF2 = 900, kHighRaise = 150, kLowRaise = 70;
  // A pair with either value below 1 is left as it stands, having no movement to average. The two
  // formants are tested apart, so F3 can be flattened when F2 is not.
  if (const int16_t s = n.get(F2s), e = n.get(F2e); s >= 1 && e >= 1) {
    n.set(F2s, static_cast<int16_t>((s + e) / 2 + (s > kHighF2 && e > kHighF2 ? kHighRaise : kLowRaise)));
    n.set(F2e, kUnset);
  }
  if (const int16_t s = n.get(F3s), e = n.get(F3e); s >= 1 && e >= 1) {
    n.set(F3s, static_cast<int16_t>((s + e) / 2));
    n.set(F3e, kUnset);
  }
}

// ---- a ----
#define A_ROWS(R)                                                                                               \
  R(own_tonic_before_nasal, "own_tonic_before_nasal") R(own_posttonic, "own_posttonic") R(own, "own")           \
  R(between_palatals, "between_palatals") R(after_front_glide, "after_front_glide")                            \
  R(after_palatal, "after_palatal") R(after_S_Z, "after_S_Z") R(after_palatal_or_front, "after_palatal_or_front") \
  R(after_rounded, "after_rounded") R(after_labial, "after_labial") R(after_back, "after_back")                 \
  R(after_tap, "after_tap") R(after_n, "after_n") R(after_l, "after_l") R(before_palatal, "before_palatal")     \
  R(before_front_glide, "before_front_glide") R(before_S_Z, "before_S_Z")                                       \
  R(before_palatal_or_front, "before_palatal_or_front") R(before_rounded, "before_rounded")                     \
  R(before_back, "before_back") R(before_liquid_then_front_glide, "before_liquid_then_front_glide")             \
  R(before_tap, "before_tap") R(before_n, "before_n")                                                           \
  R(before_alveolar_then_front_glide, "before_alveolar_then_front_glide")                                       \
  R(before_alveolar_then_front, "before_alveolar_then_front") R(before_l, "before_l")                           \
  R(before_pause, "before_pause") R(unstressed_between_rounded, "unstressed_between_rounded")                   \
  R(word_end, "word_end") R(word_end_before_front_high, "word_end_before_front_high")                           \
  R(word_end_before_rounded, "word_end_before_rounded")
RVM_TABLE(ATargets, POR_F1234_COLUMNS, A_ROWS);
#define A_USES(X) POR_VOWEL_USES(X) X(Table<ATargets>, targets, "vowel_a")
RVM_USES(AUses, A_USES);

// Rows are laid over one another in order: own values, left list, right list, then the unstressed
// steps, which read back F1 and F2 as the earlier rows left them. Moving the unstressed part up
// would make its thresholds test other values.
bool por_ph_a(rvm::Rule& r, const AUses& u) {
  // The segment is built unfenced, so the phrase edge has to be asked for by name where it
  // matters, as word_end_in_phrase does.
  const Segment<AUses> n(r, u, Segment<AUses>::Unfenced{});
  const auto& v = u.targets;
  using T = ATargets;
  const auto prev = n.prev(), next = n.next(), next2 = n.after_next();
  const int16_t pos = u.stress_pos.get(r);
  // The nasal must stand in the vowel's own word. A tonic a that ends its word before a word
  // starting with a nasal fails here and goes on to the position test below, which parts posttonic
  // from the rest.
  if (pos == u.tonic.get(r) && !n.edge_after(u.word_edge) && n.holds(is(u.nas), next))
    n.apply(v[T::own_tonic_before_nasal]);
  else if (pos >= u.posttonic.get(r))
    n.apply(v[T::own_posttonic]);
  else
    n.apply(v[T::own]);
  const auto palatal_like = is(u.pal) || (is(u.front) && is(u.high));
  const auto front_glide = any_of(u.s_y, u.s_i, u.s_Y);
  const auto palatal = named(u.s_palatal_a) || named(u.s_palatal_b);
  const auto S_Z = is(u.named_S) || is(u.named_Z);
  const auto rounded = named(u.s_w) || named(u.s_u);
  // Between palatals across the word's end the whole vowel is fronted, and
  // its end is the left list's.
  const bool between = n.holds(palatal_like, prev) && n.edge_after(u.word_edge) && n.holds(palatal_like, next);
  // The order runs from narrow to broad. The front glides, the palatal literals and S or Z stand
  // above the class test for pal or front, which would hide them if it came first. The between row
  // has to lead, because its left phone is pal or front and would satisfy that lower row too. A
  // left phone that fits nothing leaves the own values in place.
  const Rows<T> left[] = {
      {rvm::when([&] { return between; }), &v[T::between_palatals]},
      {on(prev, front_glide), &v[T::after_front_glide]},
      {on(prev, palatal), &v[T::after_palatal]},
      {on(prev, S_Z), &v[T::after_S_Z]},
      {on(prev, is(u.pal) || is(u.front)), &v[T::after_palatal_or_front]},
      {on(prev, rounded), &v[T::after_rounded]},
      {on(prev, is(u.lab)), &v[T::after_labial]},
      {on(prev, is(u.back)), &v[T::after_back]},
      {on(prev, is(u.named_r)), &v[T::after_tap]},
      {on(prev, is(u.named_n)), &v[T::after_n]},
      {on(prev, is(u.named_l)), &v[T::after_l]}};
  n.first(left);
  if (!between) {
    // Here n stands above the two alveolar rows and l below them: an n takes before_n whatever
    // follows it, while an l that the alveolar literal covers takes one of those rows when a front
    // phone comes next, and before_l otherwise. The alveolar row for a following i or y precedes
    // the one for front phones in general, which would hide it.
    const Rows<T> right[] = {
        {on(next, palatal), &v[T::before_palatal]},
        {on(next, front_glide), &v[T::before_front_glide]},
        {on(next, S_Z), &v[T::before_S_Z]},
        {on(next, is(u.pal) || is(u.front)), &v[T::before_palatal_or_front]},
        {on(next, rounded), &v[T::before_rounded]},
        {on(next, is(u.back)), &v[T::before_back]},
        {on(next, any_of(u.s_strong_r, u.s_lateral)) && on(next2, any_of(u.s_y, u.s_i)),
         &v[T::before_liquid_then_front_glide]},
        {on(next, is(u.named_r)), &v[T::before_tap]},
        {on(next, is(u.named_n)), &v[T::before_n]},
        {on(next, named(u.s_alveolar)) && on(next2, is(u.named_y) || is(u.named_i)),
         &v[T::before_alveolar_then_front_glide]},
        {on(next, named(u.s_alveolar)) && on(next2, is(u.front)), &v[T::before_alveolar_then_front]},
        {on(next, is(u.named_l)), &v[T::before_l]},
        {on(next, is(u.named_pause)), &v[T::before_pause]}};
    n.first(right);
  }
  if (u.unstressed.get(r) != 1) return true;
  const auto u_like = is(u.named_u) || is(u.named_w) || is(u.named_u_nas);
  // F1's start is read after both lists have run: 551 passes, while 550 does not and control goes
  // on to the word-end test. When the row applies, the early return keeps the word-end rows from
  // being laid over it.
  if (n.holds(u_like, prev) && n.holds(u_like, next) && n.get(F1s) >= 551) {
    n.apply(v[T::unstressed_between_rounded]);
    return true;
  }
  if (word_end_in_phrase(n, u)) {
    // This row goes on first, and the thresholds in final_rows then read the F1 and F2 it leaves.
    // With F2's start at 1349 before an i the front-high row follows; at 1350 the word_end values
    // stand.
    n.apply(v[T::word_end]);
    const Rows<T> final_rows[] = {
        {on(next, is(u.named_i) || is(u.named_i_nas) || is(u.named_y)) &&
             rvm::when([&] { return n.get(F2s) <= 1349; }),
         &v[T::word_end_before_front_high]},
        {on(next, u_like) && rvm::when([&] { return n.get(F1s) >= 551; }), &v[T::word_end_before_rounded]}};
    n.first(final_rows);
  }
  return true;
}

// ---- open o and o: the unstressed steps they share ----
// The first that holds: after a labial or back phone (but before the open
// vowel) the track runs through the vowel's end (o: its start, and o's
// later step is skipped: false); an alveolar or palatal before the open
// vowel raises F2; before a labial or back phone (not followed by a front
// glide) the end runs through; before the open vowel F2's end rises;
// otherwise the movement is flattened.
template <class U, class T>
bool unstressed_back(const Segment<U>& n, const U& u, const typename T::Values* const* rows) {
  // The entries of rows are picked by index, so a caller must list them in this order: after a
  // labial or back phone, alveolar or palatal before the open vowel, before a labial or back
  // phone, before the open vowel.
  const auto prev = n.prev(), next = n.next(), next2 = n.after_next();
  const auto open = named(u.s_open_vowel);
  const bool before_open = n.holds(open, next);
  // A negated test of a phone that is not there fails too.
  if (n.holds(is(u.lab) || is(u.back), prev) && n.exists(next) && !before_open) {
    n.apply(*rows[0]);
    // por_ph_o takes this false as the sign to return at once; por_ph_c discards the result.
    return false;
  }
  if (n.holds(is(u.alv) || is(u.pal), prev) && before_open) {
    n.apply(*rows[1]);
    return true;
  }
  // The phone after next must exist because the i or y test on it is negated. With a labial next
  // and nothing after it, this step is passed over and the steps below decide.
  if (n.holds(is(u.lab) || is(u.back), next) && n.exists(next2) &&
      !n.holds(is(u.named_i) || is(u.named_y), next2)) {
    n.apply(*rows[2]);
    return true;
  }
  // A labial on the left with the open vowel on the right can come this far: the first step
  // refuses it because of its !before_open, and the second wants an alveolar or palatal.
  if (before_open) {
    n.apply(*rows[3]);
    return true;
  }
  flatten(n);
  return true;
}

// ---- open o ----
#define C_ROWS(R)                                                                                            \
  R(own, "own") R(unstressed_after_palatal_sonorant, "unstressed_after_palatal_sonorant")                   \
  R(after_labial_or_back, "after_labial_or_back") R(after_palatal_or_front, "after_palatal_or_front")       \
  R(after_strong_r, "after_strong_r") R(before_palatal_sonorant, "before_palatal_sonorant")                 \
  R(before_w, "before_w") R(before_palatal_or_front, "before_palatal_or_front")                             \
  R(before_back_or_u, "before_back_or_u") R(before_strong_r, "before_strong_r")                             \
  R(unstressed_after_labial, "unstressed_after_labial")                                                     \
  R(unstressed_alveolar_before_open, "unstressed_alveolar_before_open")                                     \
  R(unstressed_before_labial, "unstressed_before_labial") R(unstressed_before_open, "unstressed_before_open")
RVM_TABLE(CTargets, POR_F123_COLUMNS, C_ROWS);
#define C_USES(X) POR_VOWEL_USES(X) X(Table<CTargets>, targets, "vowel_c")
RVM_USES(CUses, C_USES);

bool por_ph_c(rvm::Rule& r, const CUses& u) {
  const Segment<CUses> n(r, u, Segment<CUses>::Unfenced{});
  const auto& v = u.targets;
  using T = CTargets;
  n.apply(v[T::own]);
  const auto prev = n.prev(), next = n.next();
  const bool unstressed = u.unstressed.get(r) == 1;
  const auto palatal_sonorant = is(u.named_N) || is(u.named_ly);
  // The head replaces the left list and nothing more: the right list and the shared unstressed
  // steps still run after it. A stressed vowel after N or ly goes through the left list instead.
  if (unstressed && n.holds(palatal_sonorant, prev)) {
    n.apply(v[T::unstressed_after_palatal_sonorant]);
  } else {
    const Rows<T> left[] = {
        {on(prev, is(u.lab) || is(u.back) || is(u.named_w) || is(u.named_u)), &v[T::after_labial_or_back]},
        {on(prev, is(u.pal) || is(u.front)), &v[T::after_palatal_or_front]},
        {on(prev, named(u.s_strong_r)), &v[T::after_strong_r]}};
    n.first(left);
  }
  const Rows<T> right[] = {{on(next, palatal_sonorant), &v[T::before_palatal_sonorant]},
                           {on(next, named(u.s_w)), &v[T::before_w]},
                           {on(next, is(u.pal) || is(u.front)), &v[T::before_palatal_or_front]},
                           {on(next, is(u.back) || is(u.named_u)), &v[T::before_back_or_u]},
                           {on(next, named(u.s_strong_r)), &v[T::before_strong_r]}};
  n.first(right);
  if (unstressed) {
    // These steps come after both lists because flatten averages the start and end that the lists
    // left; run earlier, it would average the own values and the lists would then be laid over the
    // flattened track.
    const T::Values* const rows[] = {&v[T::unstressed_after_labial], &v[T::unstressed_alveolar_before_open],
                                     &v[T::unstressed_before_labial], &v[T::unstressed_before_open]};
    (void)unstressed_back<CUses, T>(n, u, rows);
  }
  return true;
}

// ---- o ----
#define O_ROWS(R)                                                                                            \
  R(own, "own") R(unstressed_after_palatal, "unstressed_after_palatal") R(after_front_glide, "after_front_glide") \
  R(after_palatal_or_front, "after_palatal_or_front") R(after_strong_r, "after_strong_r")                   \
  R(after_alveolar, "after_alveolar") R(before_w, "before_w") R(before_palatal, "before_palatal")           \
  R(before_front_glide, "before_front_glide") R(before_palatal_or_front, "before_palatal_or_front")         \
  R(before_strong_r, "before_strong_r") R(before_alveolar, "before_alveolar")                               \
  R(unstressed_after_labial, "unstressed_after_labial")                                                     \
  R(unstressed_alveolar_before_open, "unstressed_alveolar_before_open")                                     \
  R(unstressed_before_labial, "unstressed_before_labial") R(unstressed_before_open, "unstressed_before_open")
RVM_TABLE(OTargets, POR_F123_COLUMNS, O_ROWS);
#define O_USES(X) POR_VOWEL_USES(X) X(Table<OTargets>, targets, "vowel_o")
RVM_USES(OUses, O_USES);

bool por_ph_o(rvm::Rule& r, const OUses& u) {
  const Segment<OUses> n(r, u, Segment<OUses>::Unfenced{});
  const auto& v = u.targets;
  using T = OTargets;
  n.apply(v[T::own]);
  const auto prev = n.prev(), next = n.next();
  const bool unstressed = u.unstressed.get(r) == 1;
  const auto palatal = named(u.s_palatal_a) || named(u.s_palatal_b);
  const auto front_glide = any_of(u.s_i, u.s_y, u.s_Y);
  // The head works as in por_ph_c but is chosen by the two palatal literals. A palatal on the left
  // of a stressed o falls to the left list, where the class rows can take it.
  if (unstressed && n.holds(palatal, prev)) {
    n.apply(v[T::unstressed_after_palatal]);
  } else {
    const Rows<T> left[] = {{on(prev, front_glide), &v[T::after_front_glide]},
                            {on(prev, is(u.pal) || is(u.front)), &v[T::after_palatal_or_front]},
                            {on(prev, named(u.s_strong_r)), &v[T::after_strong_r]},
                            {on(prev, is(u.alv)), &v[T::after_alveolar]}};
    n.first(left);
  }
  const Rows<T> right[] = {{on(next, named(u.s_w)), &v[T::before_w]},
                           {on(next, palatal), &v[T::before_palatal]},
                           {on(next, front_glide), &v[T::before_front_glide]},
                           {on(next, is(u.pal) || is(u.front)), &v[T::before_palatal_or_front]},
                           {on(next, named(u.s_strong_r)), &v[T::before_strong_r]},
                           {on(next, is(u.alv)), &v[T::before_alveolar]}};
  n.first(right);
  if (unstressed) {
    const T::Values* const rows[] = {&v[T::unstressed_after_labial], &v[T::unstressed_alveolar_before_open],
                                     &v[T::unstressed_before_labial], &v[T::unstressed_before_open]};
    if (!unstressed_back<OUses, T>(n, u, rows)) return true;
  }
  // A rise of F2 into a z after the transition is halved.
  const int16_t s = n.get(F2s), e = n.get(F2e);
  // A start of 900 and an end of 1101 become 900 and 900 + 201 / 2 = 1000. A fall or a level track
  // is untouched, as is a start below 1. The chain must keep its order: the scan is placed at
  // trans_end, token_next moves over one phone, and r.is then asks about that phone.
  if (s >= 1 && e > s && r.scan(u.trans_end, u.phone, rvm::rightwards) && r.token_next(u.phone) &&
      r.is(u.named_z))
    n.set(F2e, static_cast<int16_t>(s + (e - s) / 2));
  return true;
}

// ---- u ----
#define U_ROWS(R)                                                                                              \
  R(own, "own") R(unstressed_word_end, "unstressed_word_end") R(phrase_initial, "phrase_initial")             \
  R(after_palatal, "after_palatal") R(after_front_glide, "after_front_glide") R(after_rounded, "after_rounded") \
  R(after_palatal_or_front, "after_palatal_or_front") R(after_lateral, "after_lateral")                       \
  R(after_strong_r, "after_strong_r") R(after_n, "after_n") R(after_a, "after_a")                             \
  R(before_palatal_sonorant, "before_palatal_sonorant") R(before_front_glide, "before_front_glide")            \
  R(before_u_nas, "before_u_nas") R(before_rounded, "before_rounded")                                         \
  R(before_labial_then_front_glide, "before_labial_then_front_glide")                                         \
  R(before_palatal_or_front, "before_palatal_or_front") R(before_lateral, "before_lateral")                   \
  R(before_strong_r, "before_strong_r") R(before_n_or_l, "before_n_or_l") R(before_a, "before_a")             \
  R(word_end, "word_end") R(word_end_before_front_high, "word_end_before_front_high")
RVM_TABLE(UTargets, POR_F123_COLUMNS, U_ROWS);
#define U_USES(X) POR_VOWEL_USES(X) X(Table<UTargets>, targets, "vowel_u")
RVM_USES(UUses, U_USES);

bool por_ph_u(rvm::Rule& r, const UUses& u) {
  const Segment<UUses> n(r, u, Segment<UUses>::Unfenced{});
  const auto& v = u.targets;
  using T = UTargets;
  n.apply(v[T::own]);
  const auto prev = n.prev(), next = n.next(), next2 = n.after_next();
  const bool unstressed = u.unstressed.get(r) == 1;
  // This row is laid over the own values and does not stand in for the left list as the heads of
  // open o and o do, so a left row can still follow it. A vowel whose left mark is the phrase
  // start is left out.
  if (unstressed && !r.same(u.left, u.phrase_start) && word_end_in_phrase(n, u)) n.apply(v[T::unstressed_word_end]);
  const auto lab_back = is(u.lab) || is(u.back);
  const auto i_y = is(u.named_i) || is(u.named_y);
  // phrase_initial leads, so at the phrase's start the unfenced left neighbour is not consulted.
  // The nullptr row ends the search with nothing applied: after a labial or back phone the values
  // stay, and later rows, such as the strong r's, are not tried for a phone that is also back. The
  // w and u row stands above it for that reason.
  const Rows<T> left[] = {{rvm::when([&] { return n.edge_before(u.phrase_edge); }), &v[T::phrase_initial]},
                          {on(prev, named(u.s_palatal_b) || named(u.s_palatal_a)), &v[T::after_palatal]},
                          {on(prev, any_of(u.s_i, u.s_y)), &v[T::after_front_glide]},
                          {on(prev, any_of(u.s_w, u.s_u)), &v[T::after_rounded]},
                          {on(prev, lab_back), nullptr},
                          {on(prev, is(u.pal) || is(u.front)), &v[T::after_palatal_or_front]},
                          {on(prev, named(u.s_lateral)), &v[T::after_lateral]},
                          {on(prev, named(u.s_strong_r)), &v[T::after_strong_r]},
                          {on(prev, is(u.named_n)), &v[T::after_n]},
                          {on(prev, is(u.named_a)), &v[T::after_a]}};
  n.first(left);
  // The same stop is used on the right, with one case lifted above it: a labial followed by i or y
  // takes before_labial_then_front_glide, while a labial followed by a meets the nullptr row and
  // keeps the end as it was. Rounded phones are tested earlier, since one classed as back would be
  // stopped too.
  const Rows<T> right[] = {
      {on(next, is(u.named_ly) || is(u.named_N)), &v[T::before_palatal_sonorant]},
      {on(next, i_y), &v[T::before_front_glide]},
      {on(next, is(u.named_u_nas)), &v[T::before_u_nas]},
      {on(next, is(u.named_w) || is(u.named_W) || is(u.named_u)), &v[T::before_rounded]},
      {on(next, lab_back) && on(next2, i_y), &v[T::before_labial_then_front_glide]},
      {on(next, lab_back), nullptr},
      {on(next, is(u.pal) || is(u.front)), &v[T::before_palatal_or_front]},
      {on(next, named(u.s_lateral)), &v[T::before_lateral]},
      {on(next, named(u.s_strong_r)), &v[T::before_strong_r]},
      {on(next, is(u.named_n) || is(u.named_l)), &v[T::before_n_or_l]},
      {on(next, named(u.s_a)), &v[T::before_a]}};
  n.first(right);
  // An unstressed word-final u runs its end into the next word (before u~
  // the right list has already joined them).
  if (unstressed && n.edge_after(u.word_edge) && n.exists(next) && !n.holds(named(u.s_open_vowel), next) &&
      !n.holds(is(u.named_u_nas), next)) {
    // The condition asks for the word's edge alone, without the phrase test of word_end_in_phrase,
    // and it requires a next phone because the two tests after that are negated. Coming after the
    // right list, this row is laid over what that list set.
    n.apply(v[T::word_end]);
    // F2's start is read after the word_end row: at 999 the second row is laid on top, at 1000 it
    // is not.
    if (n.holds(is(u.named_i) || is(u.named_i_nas) || is(u.named_y), next) && n.get(F2s) <= 999)
      n.apply(v[T::word_end_before_front_high]);
  }
  return true;
}

}  // namespace

RVM_SHARED(por_ph_a);
RVM_SHARED(por_ph_c);
RVM_SHARED(por_ph_o);
RVM_SHARED(por_ph_u);

}  // namespace ptbr::vowels
