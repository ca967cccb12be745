// The Canadian front rounded vowels y, Y, eu and oe and back rounded
// vowels u, U, o and c. The Canadian forms add the lowering before the r
// of a closed final syllable, the diphthongs of stressed eu, oe and c, the
// long u, and the frication a devoiced y or u takes from the fricative
// before it.
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "Engine/Languages/frca61/rounded_nasal/context.h"
#include "Engine/Languages/frca61/rounded_nasal/rounded_nasal.h"

namespace frca61::rounded_nasal {
namespace {

// Sets the formant and bandwidth targets of one vowel segment per rule, layer upon layer. A rule
// writes its table's defaults, then the first row that fits the phone before the vowel, then the
// first that fits the phone after it, and last the rows for stress, length, diphthong or
// devoicing. Later rows are written after earlier ones, so the order of these steps decides which
// value a shared target keeps. The y, u and o rules ask canadian() and leave out their Canadian
// steps when it is false; the other five do not ask. The y and u rules also hand a devoiced vowel
// on to the frication rule.
#define Y_ROWS(R)                                                                                                   \
  R(defaults, "defaults") R(after_affricate, "after_affricate") R(after_lit_a, "after_lit_a")                      \
  R(after_lit_b, "after_lit_b") R(after_bilabial, "after_bilabial") R(after_labiodental, "after_labiodental")     \
  R(after_alveolar, "after_alveolar") R(after_j_nuc, "after_j_nuc") R(after_palatal, "after_palatal")             \
  R(after_high_palatal, "after_high_palatal") R(after_velar, "after_velar") R(before_lit_a, "before_lit_a")       \
  R(before_velar, "before_velar") R(before_labial, "before_labial") R(before_alveolar_or_a, "before_alveolar_or_a") \
  R(before_nasalized, "before_nasalized") R(before_palatal, "before_palatal") R(canadian, "canadian")             \
  R(stressed_before_lit_a, "stressed_before_lit_a")
#define Y_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) \
  C(cell, F3_end) C(cell, F4_start) C(cell, F4_end) C(cell, F5_start) C(cell, B2) C(cell, B3)
RVM_TABLE(YTargets, Y_COLUMNS, Y_ROWS);

// The order of the rows in this list, as in the other tables, does not decide which row wins. That
// is settled by the order of the left and right arrays in the rule, so a new row has to be placed
// there as well.
#define LAX_Y_ROWS(R)                                                                                         \
  R(defaults, "defaults") R(after_affricate, "after_affricate") R(after_lit_b, "after_lit_b")                \
  R(after_alveolar_or_r, "after_alveolar_or_r") R(before_velar, "before_velar") R(before_alveolar, "before_alveolar") \
  R(before_palatal, "before_palatal") R(before_r_z_Z_v_j, "before_r_z_Z_v_j")
// This list stops at F3 and two bandwidths, so no row of this table can give a value for F4 or F5.
// A rule that needs a further target needs its column here first.
#define LAX_Y_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) \
  C(cell, F3_end) C(cell, B2) C(cell, B3)
RVM_TABLE(LaxYTargets, LAX_Y_COLUMNS, LAX_Y_ROWS);

#define EU_ROWS(R)                                                                                           \
  R(defaults, "defaults") R(after_labial, "after_labial") R(after_high_or_palatal, "after_high_or_palatal") \
  R(after_velar, "after_velar") R(after_lit_a, "after_lit_a") R(after_alveolar, "after_alveolar")           \
  R(before_high_or_palatal, "before_high_or_palatal") R(before_labial, "before_labial")                     \
  R(before_lit_a, "before_lit_a") R(diphthong, "diphthong")
#define EU_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) \
  C(cell, F3_end) C(cell, F4_start) C(cell, F4_end)
RVM_TABLE(EuTargets, EU_COLUMNS, EU_ROWS);

#define OE_ROWS(R)                                                                                             \
  R(defaults, "defaults") R(after_alveolar, "after_alveolar") R(after_palatal_sonorant, "after_palatal_sonorant") \
  R(after_velar, "after_velar") R(after_lit_a, "after_lit_a") R(before_front_glide, "before_front_glide")     \
  R(before_velar, "before_velar") R(before_lit_b, "before_lit_b") R(before_final_lit_a, "before_final_lit_a") \
  R(before_lit_a_closing, "before_lit_a_closing") R(stressed, "stressed")
#define OE_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) \
  C(cell, F3_end) C(cell, F4_start) C(cell, F4_end) C(cell, B1) C(cell, B2) C(cell, B3)
RVM_TABLE(OeTargets, OE_COLUMNS, OE_ROWS);

// Two of these rows stack rather than compete: long_before_j_nuc is written on top of long_vowel,
// so it only has to differ where the following glide changes the long vowel.
#define U_ROWS(R)                                                                                                \
  R(defaults, "defaults") R(stressed_before_lit_a, "stressed_before_lit_a") R(after_labiodental, "after_labiodental") \
  R(after_l, "after_l") R(after_r, "after_r") R(after_bilabial, "after_bilabial") R(after_alveolar, "after_alveolar") \
  R(after_palatal, "after_palatal") R(before_labiodental, "before_labiodental")                                   \
  R(before_alveolar_then_i_or_j, "before_alveolar_then_i_or_j") R(before_lit_b, "before_lit_b")                  \
  R(before_alveolar, "before_alveolar") R(before_palatal, "before_palatal") R(unstressed, "unstressed")          \
  R(long_vowel, "long_vowel") R(long_before_j_nuc, "long_before_j_nuc") R(after_nasalized, "after_nasalized")
#define U_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) \
  C(cell, F3_end) C(cell, F4_start) C(cell, F5_start) C(cell, B2)
RVM_TABLE(UTargets, U_COLUMNS, U_ROWS);

#define LAX_U_ROWS(R)                                                                                              \
  R(defaults, "defaults") R(after_bilabial, "after_bilabial") R(after_labiodental, "after_labiodental")           \
  R(after_velar, "after_velar") R(before_labiodental, "before_labiodental") R(before_lit_q, "before_lit_q")       \
  R(before_palatal, "before_palatal") R(before_l, "before_l") R(before_alveolar, "before_alveolar")               \
  R(between_alveolars, "between_alveolars") R(destressed, "destressed")
#define LAX_U_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) \
  C(cell, F3_end)
RVM_TABLE(LaxUTargets, LAX_U_COLUMNS, LAX_U_ROWS);

#define O_ROWS(R)                                                                                               \
  R(defaults, "defaults") R(after_bilabial, "after_bilabial") R(after_alveolar, "after_alveolar")               \
  R(after_velar, "after_velar") R(after_palatal_front, "after_palatal_front") R(after_y, "after_y")             \
  R(before_alveolar, "before_alveolar") R(before_velar, "before_velar") R(before_lit_a, "before_lit_a")         \
  R(stressed_closed, "stressed_closed") R(open, "open")
#define O_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) \
  C(cell, F3_end)
RVM_TABLE(OTargets, O_COLUMNS, O_ROWS);

// The stressed_ rows are paired with plain ones for the same neighbour. The rule tries the
// stressed row first and the plain one serves the remaining syllables, so both have to be complete
// enough to stand alone.
#define C_ROWS(R)                                                                                                  \
  R(defaults, "defaults") R(before_nasal, "before_nasal") R(stressed_after_lit_p, "stressed_after_lit_p")         \
  R(stressed_after_labial, "stressed_after_labial") R(after_labial, "after_labial") R(after_palatal, "after_palatal") \
  R(after_velar, "after_velar") R(after_l, "after_l") R(after_alveolar, "after_alveolar")                         \
  R(stressed_before_labial, "stressed_before_labial") R(before_labial, "before_labial") R(before_l, "before_l")    \
  R(before_alveolar, "before_alveolar") R(before_palatal, "before_palatal") R(before_velar, "before_velar")       \
  R(unstressed, "unstressed") R(diphthong, "diphthong")
#define C_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) \
  C(cell, F3_end) C(cell, F4_start) C(cell, F4_end) C(cell, B1)
RVM_TABLE(CTargets, C_COLUMNS, C_ROWS);

// The frication a devoiced vowel takes from the fricative before it, in
// the order the frication rule takes them.
#define DEVOICED_COLUMNS(C) C(value, A1F) C(value, A2F) C(value, A3F) C(value, A4F) C(value, A5F) C(value, AB) C(value, AF)
// Each row serves a voiceless and voiced pair, so s and z give the same frication. The rule reads
// all seven values of the chosen row without a test, so none of them is optional.
#define DEVOICED_ROWS(R) R(after_s_or_z, "after_s_or_z") R(after_S_or_Z, "after_S_or_Z") R(after_f_or_v, "after_f_or_v")
RVM_TABLE(Devoiced, DEVOICED_COLUMNS, DEVOICED_ROWS);

// Only s, S and f are named here because z, Z and v already come with CANFREN_VOWEL_USES; the Y
// rule, which does not take this list, tests them too. Naming them again would declare the same
// member twice in YUses and UUses.
#define DEVOICED_USES(X)                                                                                         \
  X(Value, named_s, "phone.name=s") X(Value, named_S, "phone.name=S") X(Value, named_f, "phone.name=f")         \
  X(Real, start, "seg_start_time") X(Real, end, "seg_end_time") X(Short, fric_done, "fric_amps_set")            \
  X(Rule, fric_amps, "do_fric_amps") X(Table<Devoiced>, frication, "canfren_devoiced_vowel")

// The table member is called targets in each vowel's list, and the shared members keep the same
// names, which is what lets stress_is and devoiced_frication be templates over the rule's own
// type. DEVOICED_USES is added for y and u alone, the two rules that call devoiced_frication.
#define Y_USES(X) CANFREN_VOWEL_USES(X) DEVOICED_USES(X) X(Table<YTargets>, targets, "canfren_y")
RVM_USES(YUses, Y_USES);
#define LAX_Y_USES(X) CANFREN_VOWEL_USES(X) X(Table<LaxYTargets>, targets, "canfren_lax_y")
RVM_USES(LaxYUses, LAX_Y_USES);
#define EU_USES(X) CANFREN_VOWEL_USES(X) X(Table<EuTargets>, targets, "canfren_eu")
RVM_USES(EuUses, EU_USES);
#define OE_USES(X) CANFREN_VOWEL_USES(X) X(Table<OeTargets>, targets, "canfren_oe")
RVM_USES(OeUses, OE_USES);
#define U_USES(X) CANFREN_VOWEL_USES(X) DEVOICED_USES(X) X(Table<UTargets>, targets, "canfren_u")
RVM_USES(UUses, U_USES);
#define LAX_U_USES(X) CANFREN_VOWEL_USES(X) X(Table<LaxUTargets>, targets, "canfren_lax_u")
RVM_USES(LaxUUses, LAX_U_USES);
#define O_USES(X) CANFREN_VOWEL_USES(X) X(Table<OTargets>, targets, "canfren_o")
RVM_USES(OUses, O_USES);
#define C_USES(X) CANFREN_VOWEL_USES(X) X(Table<CTargets>, targets, "canfren_c")
RVM_USES(CUses, C_USES);

// Compares the stress value found on the vowel's own segment. This is a different reading from
// syll_value and word_stress, which some rules take straight from their uses; the u rule consults
// all three, so one cannot be swapped for another without changing which vowels match.
template <class U>
bool stress_is(const Segment<U>& n, const U& u, int16_t s) {
  return n.holds(equals(u.stress, s), n.self());
}

// A devoiced vowel after s or z, S or Z, f or v carries that fricative's
// frication over its span; the flag keeps the amplitude rule from laying
// its own even when the frication rule refuses.
template <class U>
void devoiced_frication(rvm::Rule& r, const Segment<U>& n, const U& u) {
  // A voiced vowel leaves here before anything is written, so callers need not test for devoicing
  // themselves.
  if (!n.holds(is(u.devoiced), n.self())) return;
  const auto prev = n.prev();
  std::optional<Devoiced::Row> row;
  // The three tests exclude one another and look only at the phone directly before the vowel. A
  // devoiced vowel after t, for example, matches none of them and leaves row empty.
  if (n.holds(is(u.named_s) || is(u.named_z), prev))
    row = Devoiced::after_s_or_z;
  else if (n.holds(is(u.named_S) || is(u.named_Z), prev))
    row = Devoiced::after_S_or_Z;
  else if (n.holds(is(u.named_f) || is(u.named_v), prev))
    row = Devoiced::after_f_or_v;
  // With no fricative before the vowel the flag stays as it was, so the amplitude rule is still
  // free to lay its own values.
  if (!row) return;
  const Devoiced::Values& v = u.frication[*row];
  // The seven locals are passed by position, in the order A1F to A5F, then AB, then AF. Swapping
  // two of them would still compile, as they share one type, but would put an amplitude on the
  // wrong parameter.
  const rvm::ShortVar a[7] = {r.short_local(v.A1F), r.short_local(v.A2F), r.short_local(v.A3F), r.short_local(v.A4F),
                              r.short_local(v.A5F), r.short_local(v.AB), r.short_local(v.AF)};
  // The span runs over the whole segment, from its start time to its end time, so the frication
  // covers the vowel itself and not the fricative before it.
  const rvm::RealVar t0 = r.real_local(u.start.get(r)), t1 = r.real_local(u.end.get(r));
  r.call(u.fric_amps, a[0], a[1], a[2], a[3], a[4], a[5], a[6], t0, t1, u.left, u.right);
  u.fric_done.set(r, int16_t{1});
}

// Serves both kinds of French. The neighbour rows without ca in front apply to both, while the
// Canadian row, the stressed row and the devoicing follow only after the early return.
bool fren_ph_y(rvm::Rule& r, const YUses& u) {
  const Segment<YUses> n(r, u, Segment<YUses>::Unfenced{});
  const auto& v = u.targets;
  using T = YTargets;
  n.apply(v[T::defaults]);
  const auto prev = n.prev(), next = n.next();
  const bool canada = canadian(r, u);
  // Wraps the answer as a condition so that it can be joined with tests on a neighbour. It holds a
  // copy of the flag, which does not change while the rule runs.
  const auto ca = when([=] { return canada; });
  // Only the first row that holds is used, so narrow tests stand before broad ones. The named
  // phones lit_a and lit_b come ahead of the place classes; behind them, a phone that also belongs
  // to a class would take the general row and its own would never be reached.
  const Rows<T> left[] = {{ca && on(prev, is(u.ghost_D) || is(u.ghost_T)), &v[T::after_affricate]},
                          {ca && on(prev, named(u.lit_a)), &v[T::after_lit_a]},
                          {on(prev, named(u.lit_b)), &v[T::after_lit_b]},
                          {on(prev, is(u.bilab)), &v[T::after_bilabial]},
                          {on(prev, is(u.labiodent)), &v[T::after_labiodental]},
                          {on(prev, is(u.alv)), &v[T::after_alveolar]},
                          {on(prev, named(u.ph_j_nuc)), &v[T::after_j_nuc]},
                          {on(prev, is(u.pal) && !is(u.high)), &v[T::after_palatal]},
                          {on(prev, is(u.pal) && is(u.high)), &v[T::after_high_palatal]},
                          {on(prev, is(u.vel)), &v[T::after_velar]}};
  n.first(left);
  const Rows<T> right[] = {{ca && on(next, named(u.lit_a)), &v[T::before_lit_a]},
                           {on(next, is(u.vel)), &v[T::before_velar]},
                           {on(next, is(u.bilab) || is(u.labiodent)), &v[T::before_labial]},
                           {on(next, is(u.alv) || is(u.named_a)), &v[T::before_alveolar_or_a]},
                           {on(next, is(u.nasalized)), &v[T::before_nasalized]},
                           // A palatal after the vowel draws its onset, not its end.
                           {on(next, is(u.pal) && !is(u.high)), &v[T::before_palatal]}};
  n.first(right);
  // The neighbour rows are already written at this point, so the rule has done its work for the
  // other kind of French and reports success.
  if (!canada) return true;
  n.apply(v[T::canadian]);
  // Before lit_a a stressed Canadian vowel has by now taken before_lit_a and the canadian row;
  // this one is written last and so has the final word on the targets it fills.
  if (stress_is(n, u, 1) && n.holds(named(u.lit_a), next)) n.apply(v[T::stressed_before_lit_a]);
  devoiced_frication(r, n, u);
  return true;
}

bool canfren_ph_Y(rvm::Rule& r, const LaxYUses& u) {
  const Segment<LaxYUses> n(r, u, Segment<LaxYUses>::Unfenced{});
  const auto& v = u.targets;
  using T = LaxYTargets;
  n.apply(v[T::defaults]);
  const auto prev = n.prev(), next = n.next();
  // The r is named beside the alveolar class, so it shares the alveolars' row whether or not its
  // own features put it in that class.
  const Rows<T> left[] = {{on(prev, is(u.ghost_D) || is(u.ghost_T)), &v[T::after_affricate]},
                          {on(prev, named(u.lit_b)), &v[T::after_lit_b]},
                          {on(prev, is(u.alv) || is(u.named_r)), &v[T::after_alveolar_or_r]}};
  n.first(left);
  const Rows<T> right[] = {{on(next, is(u.vel)), &v[T::before_velar]},
                           {on(next, is(u.alv)), &v[T::before_alveolar]},
                           {on(next, is(u.pal)), &v[T::before_palatal]}};
  n.first(right);
  // This test stands outside the right array because it adds to the chosen row instead of
  // replacing it. A following z that is alveolar takes before_alveolar first and then this row on
  // top.
  if (n.holds(is(u.named_r) || is(u.named_z) || is(u.named_Z) || is(u.named_v) || is(u.named_j), next))
    n.apply(v[T::before_r_z_Z_v_j]);
  return true;
}

// The limit on the final F2 at the end is checked for each vowel, not just for one that took the
// diphthong row. An F2 end of 1700 becomes 1650, while 1650 and anything lower stay as the rows
// left them.
bool canfren_ph_eu(rvm::Rule& r, const EuUses& u) {
  const Segment<EuUses> n(r, u, Segment<EuUses>::Unfenced{});
  const auto& v = u.targets;
  using T = EuTargets;
  n.apply(v[T::defaults]);
  const auto prev = n.prev(), next = n.next();
  // The high or palatal test comes before the velar one, so a velar that also counts as high takes
  // after_high_or_palatal. The right array keeps no velar row at all, and such a phone can only
  // match there by being high or palatal.
  const Rows<T> left[] = {{on(prev, is(u.bilab) || is(u.labiodent)), &v[T::after_labial]},
                          {on(prev, is(u.high) || is(u.pal)), &v[T::after_high_or_palatal]},
                          {on(prev, is(u.vel)), &v[T::after_velar]},
                          {on(prev, named(u.lit_a)), &v[T::after_lit_a]},
                          {on(prev, is(u.alv)), &v[T::after_alveolar]}};
  n.first(left);
  const Rows<T> right[] = {{on(next, is(u.high) || is(u.pal)), &v[T::before_high_or_palatal]},
                           {on(next, is(u.labiodent) || is(u.bilab)), &v[T::before_labial]},
                           {on(next, named(u.lit_a)), &v[T::before_lit_a]}};
  n.first(right);
  // Both conditions are needed: stress on the vowel itself, and a stretch from its right edge that
  // passes consonants_to_edge for unit_s. Otherwise the targets from the neighbour rows stand.
  if (stress_is(n, u, 1) && consonants_to_edge(r, u, u.right.get(r), u.unit_s)) n.apply(v[T::diphthong]);
  // The diphthong's rise stops at the front vowels' F2.
  if (n.get(lang_common::acoustic::F2e) >= 1651) n.set(lang_common::acoustic::F2e, 1650);
  return true;
}

bool canfren_ph_oe(rvm::Rule& r, const OeUses& u) {
  const Segment<OeUses> n(r, u, Segment<OeUses>::Unfenced{});
  const auto& v = u.targets;
  using T = OeTargets;
  using lang_common::acoustic::F2s;
  n.apply(v[T::defaults]);
  const auto prev = n.prev(), next = n.next();
  // Stress is read here from the syllable value, and only the value 1 counts. It steers the choice
  // of the right row as well as the steps after it.
  const bool stressed = u.syll_value.get(r) == 1;
  const Rows<T> left[] = {{on(prev, is(u.alv)), &v[T::after_alveolar]},
                          {on(prev, is(u.pal) && is(u.son)), &v[T::after_palatal_sonorant]},
                          {on(prev, is(u.vel)), &v[T::after_velar]},
                          {on(prev, named(u.lit_a)), &v[T::after_lit_a]}};
  n.first(left);
  // The last two rows both concern lit_a. A stressed vowel that passes the first takes
  // before_final_lit_a and never sees the second; an unstressed one fails it and is tried against
  // unit_u instead. The conditions capture by reference, which holds only because the array is
  // used before this function returns.
  const Rows<T> right[] = {
      {on(next, named(u.ph_j_nuc) || named(u.ph_i)), &v[T::before_front_glide]},
      {on(next, is(u.vel)), &v[T::before_velar]},
      {on(next, named(u.lit_b)), &v[T::before_lit_b]},
      {when([&] { return stressed && next_then_edge(r, u, u.lit_a, u.unit_s); }), &v[T::before_final_lit_a]},
      {when([&] { return next_then_edge(r, u, u.lit_a, u.unit_u, false); }), &v[T::before_lit_a_closing]}};
  n.first(right);
  // A destressed word of one syllable leaves its F2 to the phones beside
  // it, except at the phrase's edges.
  if (u.word_stress.get(r) < 0 && r.same(u.syll_left, u.word_syll_left) && r.same(u.syll_right, u.word_syll_right)) {
    // The two sides are decided apart. A vowel that opens the phrase keeps its F2 start but still
    // gives up its F2 end, unless it closes the phrase too.
    if (!r.same(u.nuc_left, u.phr_left)) n.set(F2s, lang_common::acoustic::kNoTarget);
    if (!r.same(u.nuc_right, u.phr_right)) n.set(lang_common::acoustic::F2e, lang_common::acoustic::kNoTarget);
    // Leaving here matters for the cleared F2: the floor for unstressed vowels below would
    // otherwise compare the no-target mark with 1249 as if it were a frequency.
    return true;
  }
  if (!stressed) {
    // Puts a floor under the F2 start of an unstressed vowel: 1200 is raised to 1250, and 1250 or
    // more is kept. The stressed row is not for these vowels, hence the return.
    if (n.get(F2s) <= 1249) n.set(F2s, 1250);
    return true;
  }
  // Where lit_a follows and the vowel's right edge is no unit_s edge, the right row has already
  // shaped the vowel, and the stressed row would write over it. At such an edge the stressed row
  // may still apply.
  if (!edge_at(r, u, u.right, u.unit_s) && n.holds(named(u.lit_a), next)) return true;
  // After an alveolar the onset row is likewise kept, so the stressed row is reached only when
  // neither neighbour has a claim.
  if (n.holds(is(u.alv), prev)) return true;
  n.apply(v[T::stressed]);
  return true;
}

bool fren_ph_u(rvm::Rule& r, const UUses& u) {
  const Segment<UUses> n(r, u, Segment<UUses>::Unfenced{});
  const auto& v = u.targets;
  using T = UTargets;
  n.apply(v[T::defaults]);
  const auto prev = n.prev(), next = n.next(), next2 = n.after_next();
  const bool canada = canadian(r, u);
  const bool stressed = u.syll_value.get(r) == 1;
  // This case stands alone: the vowel gets the defaults and this one row, and the neighbour rows,
  // the length, the nasal step and the devoicing are all skipped by the return.
  if (canada && stressed && n.holds(named(u.lit_a), next)) {
    n.apply(v[T::stressed_before_lit_a]);
    return true;
  }
  const auto ca = when([=] { return canada; });
  // Palatal fricatives are left out on both sides, so they find no palatal row and keep the
  // defaults unless another class fits them.
  const auto palatal_not_fric = is(u.pal) && !is(u.fric);
  // The Canadian rows for l and r come before the alveolar one. When canada is false they fail,
  // and an l that counts as alveolar falls through to after_alveolar.
  const Rows<T> left[] = {{ca && on(prev, is(u.labiodent)), &v[T::after_labiodental]},
                          {ca && on(prev, is(u.named_l)), &v[T::after_l]},
                          {ca && on(prev, is(u.named_r)), &v[T::after_r]},
                          {on(prev, is(u.bilab)), &v[T::after_bilabial]},
                          {on(prev, is(u.alv)), &v[T::after_alveolar]},
                          {on(prev, palatal_not_fric), &v[T::after_palatal]}};
  n.first(left);
  // The three alveolar rows run from narrow to broad. With the plain alveolar test first, neither
  // the look at the second phone nor the lit_b row could ever be reached.
  const Rows<T> right[] = {
      {ca && on(next, is(u.labiodent)), &v[T::before_labiodental]},
      {on(next, is(u.alv)) && on(next2, is(u.named_i) || is(u.named_j)), &v[T::before_alveolar_then_i_or_j]},
      {on(next, is(u.alv)) && on(next, named(u.lit_b)), &v[T::before_lit_b]},
      {on(next, is(u.alv)), &v[T::before_alveolar]},
      {on(next, palatal_not_fric), &v[T::before_palatal]}};
  n.first(right);
  // Either sign is enough: a stress of 0 on the vowel, or a negative stress on its word even where
  // the vowel has some stress of its own.
  if (stress_is(n, u, 0) || u.word_stress.get(r) < 0) n.apply(v[T::unstressed]);
  if (canada && stressed && n.holds(is(u.long_vowel), n.self())) {
    n.apply(v[T::long_vowel]);
    if (n.holds(named(u.ph_j_nuc), next)) n.apply(v[T::long_before_j_nuc]);
  }
  // Written after the unstressed and long rows, so a nasalized phone before the vowel has the last
  // say on the targets this row fills. It holds for both kinds of French.
  if (n.holds(is(u.nasalized), prev)) n.apply(v[T::after_nasalized]);
  if (canada) devoiced_frication(r, n, u);
  return true;
}

bool canfren_ph_U(rvm::Rule& r, const LaxUUses& u) {
  const Segment<LaxUUses> n(r, u, Segment<LaxUUses>::Unfenced{});
  const auto& v = u.targets;
  using T = LaxUTargets;
  n.apply(v[T::defaults]);
  const auto prev = n.prev(), next = n.next();
  const Rows<T> left[] = {{on(prev, is(u.bilab)), &v[T::after_bilabial]},
                          {on(prev, is(u.labiodent)), &v[T::after_labiodental]},
                          {on(prev, is(u.vel)), &v[T::after_velar]}};
  n.first(left);
  // The l is tried before the alveolar class so that it keeps a row of its own, and it is shut out
  // again from the step for two alveolars below. That step also relies on first() telling whether
  // a row held.
  const Rows<T> right[] = {{on(next, is(u.labiodent)), &v[T::before_labiodental]},
                           {on(next, named(u.lit_q)), &v[T::before_lit_q]},
                           {on(next, is(u.pal)), &v[T::before_palatal]},
                           {on(next, is(u.named_l)), &v[T::before_l]},
                           {on(next, is(u.alv)), &v[T::before_alveolar]}};
  // Between two alveolars the onset moves as well.
  if (n.first(right) && n.holds(is(u.alv), next) && !n.holds(is(u.named_l), next) && n.holds(is(u.alv), prev))
    n.apply(v[T::between_alveolars]);
  // Comes last so that a negative word stress can override what the neighbours gave. A word stress
  // of 0 does not count.
  if (u.word_stress.get(r) < 0) n.apply(v[T::destressed]);
  return true;
}

bool fren_ph_o(rvm::Rule& r, const OUses& u) {
  const Segment<OUses> n(r, u, Segment<OUses>::Unfenced{});
  const auto& v = u.targets;
  using T = OTargets;
  n.apply(v[T::defaults]);
  const auto prev = n.prev(), next = n.next();
  const bool canada = canadian(r, u);
  const auto ca = when([=] { return canada; });
  // The first entry has no row on purpose: for a Canadian vowel after lit_a it ends the search,
  // and the onset keeps its defaults. Without it, lit_a could go on to match one of the classes
  // below.
  const Rows<T> left[] = {{ca && on(prev, named(u.lit_a)), nullptr},
                          {on(prev, is(u.bilab)), &v[T::after_bilabial]},
                          {on(prev, is(u.alv)), &v[T::after_alveolar]},
                          {on(prev, is(u.vel)), &v[T::after_velar]},
                          {on(prev, named(u.lit_n) || named(u.ph_j_nuc) || named(u.ph_i)), &v[T::after_palatal_front]},
                          {on(prev, named(u.ph_y)), &v[T::after_y]}};
  n.first(left);
  const Rows<T> right[] = {{on(next, is(u.alv)), &v[T::before_alveolar]},
                           {on(next, is(u.vel)), &v[T::before_velar]},
                           {ca && on(next, named(u.lit_a)), &v[T::before_lit_a]}};
  n.first(right);
  if (!canada) return true;
  // A Canadian vowel always takes one of these two rows. The closed one needs stress, no liaison
  // phone next and no unit_s edge at the vowel's right; failing any of these, an unstressed vowel
  // in a closed syllable included, it takes open.
  if (stress_is(n, u, 1) && !n.holds(is(u.liaison), next) && !edge_at(r, u, u.right, u.unit_s))
    n.apply(v[T::stressed_closed]);
  else
    n.apply(v[T::open]);
  return true;
}

bool canfren_ph_c(rvm::Rule& r, const CUses& u) {
  const Segment<CUses> n(r, u, Segment<CUses>::Unfenced{});
  const auto& v = u.targets;
  using T = CTargets;
  n.apply(v[T::defaults]);
  const auto prev = n.prev(), next = n.next();
  // Applied before the left and right arrays and not as a part of them, so a nasal that is also
  // labial or alveolar still gets its place row, written over this one.
  if (n.holds(is(u.nas), next)) n.apply(v[T::before_nasal]);
  const bool stressed = u.syll_value.get(r) == 1;
  const auto st = when([=] { return stressed; });
  const auto labial = is(u.bilab) || is(u.labiodent);
  // From narrow to broad once more: stressed after lit_p, stressed after a labial, then any
  // labial. An unstressed vowel fails the first two, so a labial before it leads to after_labial.
  const Rows<T> left[] = {{st && on(prev, named(u.lit_p)), &v[T::stressed_after_lit_p]},
                          {st && on(prev, labial), &v[T::stressed_after_labial]},
                          {on(prev, labial), &v[T::after_labial]},
                          {on(prev, is(u.pal)), &v[T::after_palatal]},
                          {on(prev, is(u.vel)), &v[T::after_velar]},
                          {on(prev, is(u.named_l)), &v[T::after_l]},
                          {on(prev, is(u.alv)), &v[T::after_alveolar]}};
  n.first(left);
  const Rows<T> right[] = {{st && on(next, labial), &v[T::stressed_before_labial]},
                           {on(next, labial), &v[T::before_labial]},
                           {on(next, is(u.named_l)), &v[T::before_l]},
                           {on(next, is(u.alv)), &v[T::before_alveolar]},
                           {on(next, is(u.pal)), &v[T::before_palatal]},
                           {on(next, is(u.vel)), &v[T::before_velar]}};
  n.first(right);
  // The unstressed row is written over the neighbour rows, and the return keeps an unstressed
  // vowel from the diphthong.
  if (!stressed) {
    n.apply(v[T::unstressed]);
    return true;
  }
  // The diphthong needs a consonant or glide before the vowel as well as lit_a up to the unit_s
  // edge after it, so a stressed vowel that follows another vowel keeps its plain targets.
  if (n.holds(is(u.con) || is(u.glid), prev) && next_then_edge(r, u, u.lit_a, u.unit_s)) n.apply(v[T::diphthong]);
  return true;
}

}  // namespace

// These lines stand after the unnamed namespace has closed because the header declares a matching
// _rule object for each function in frca61::rounded_nasal. A new vowel rule needs its entry in
// both places.
RVM_SHARED_LOCALS(fren_ph_y, 24);
RVM_SHARED_LOCALS(canfren_ph_Y, 24);
RVM_SHARED_LOCALS(canfren_ph_eu, 24);
RVM_SHARED_LOCALS(canfren_ph_oe, 24);
RVM_SHARED_LOCALS(fren_ph_u, 24);
RVM_SHARED_LOCALS(canfren_ph_U, 24);
RVM_SHARED_LOCALS(fren_ph_o, 24);
RVM_SHARED_LOCALS(canfren_ph_c, 24);

}  // namespace frca61::rounded_nasal
