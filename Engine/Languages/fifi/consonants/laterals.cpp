// The lateral's targets: l (its bandwidths next to front vowels, its
// onset and offset by the neighbours, level F2 to F4, its voicing put on
// the track by the rule between vowels and glides, tilt next to a high back
// vowel), and the l between vowels, whose formants come from the pair of
// vowels round its run (one l, or a double l). Several tests look through
// one neighbouring l to the phone beyond it. The numbers are the tables of
// consonants.data.
#include <cstdint>

#include "Engine/Languages/fifi/consonants/consonant_case.h"
#include "Engine/Languages/fifi/consonants/consonants.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace fifi::consonants {
namespace {

using rvm::is;
using rvm::named;

// Computes an l's formants, bandwidths, voicing and tilt by writing defaults first and then
// letting narrower cases overwrite them. The main rule looks for a run of l between vowels; when
// it finds one it calls the second rule with the run's two edges, and that rule writes its results
// into the same formant variables. Control then returns to the main rule, which levels F2 to F4,
// adjusts some offsets, and settles voicing and tilt. The order matters throughout, since later
// steps read, average or replace what earlier ones stored.
#define LATERAL_VALUE_COLUMNS(C) C(value, value)
#define L_VALUE_ROWS(R)                                                                                           \
  R(F1, "F1") R(F2, "F2") R(F3, "F3") R(F4, "F4") R(B1, "B1") R(B2, "B2") R(B3, "B3") R(B4, "B4") R(B5, "B5")     \
  R(B2_front_both, "B2_front_both") R(B3_front_both, "B3_front_both") R(B4_front_both, "B4_front_both")          \
  R(B5_front_both, "B5_front_both") R(B2_front_round, "B2_front_round") R(B2_front, "B2_front")                 \
  R(initial_F3, "initial_F3") R(initial_F4, "initial_F4") R(initial_F2_before_front, "initial_F2_before_front") \
  R(initial_B2, "initial_B2") R(initial_B4, "initial_B4") R(back_F2, "back_F2") R(round_F3, "round_F3")         \
  R(round_F4, "round_F4") R(after_n_F1, "after_n_F1") R(labial_F1, "labial_F1") R(labial_F2, "labial_F2")       \
  R(labial_F3, "labial_F3") R(labial_F4, "labial_F4") R(before_n_F1, "before_n_F1")                               \
  R(double_F2_before_i, "double_F2_before_i") R(double_F2_before_y, "double_F2_before_y")                       \
  R(double_F2_before_e, "double_F2_before_e") R(AV_glide_round, "AV_glide_round")                               \
  R(AV_before_high_back, "AV_before_high_back") R(AV_after_high_back, "AV_after_high_back")                     \
  R(AV_between_vowels, "AV_between_vowels") R(AV_before_consonant_female, "AV_before_consonant_female")         \
  R(AV_before_consonant, "AV_before_consonant") R(AV, "AV") R(tilt_strong, "tilt_strong") R(tilt, "tilt")
RVM_TABLE(LValues, LATERAL_VALUE_COLUMNS, L_VALUE_ROWS);

// The eight vowel classes of the intervocalic l, in the order they are
// tried, named by the Finnish vowel that stands for each.
#define VOWEL_CLASS_ROWS(R) \
  R(i, "i") R(e, "e") R(y, "y") R(O, "O") R(A, "A") R(a, "a") R(o, "o") R(u, "u")
#define VOWEL_F1_COLUMNS(C) C(value, F1)
// This order differs from that of the vowel classes and has to match the list of F1 tests in
// intervocalic_l, which turns the index of the matching test straight into a row.
#define VOWEL_F1_ROWS(R) R(a, "a") R(o, "o") R(u, "u") R(i, "i") R(y, "y") R(e, "e") R(O, "O") R(A, "A")
RVM_TABLE(VowelF1, VOWEL_F1_COLUMNS, VOWEL_F1_ROWS);
#define COLUMN_ONSET_COLUMNS(C) C(value, F3) C(value, F4) C(value, F5)
// The rows reuse the vowel-class order, so the class index found for the right-hand vowel serves
// directly as the row.
RVM_TABLE(ColumnOnsets, COLUMN_ONSET_COLUMNS, VOWEL_CLASS_ROWS);
#define PAIR_COLUMNS(C) C(value, F1_onset) C(value, F1_offset) C(value, F2) C(value, F3) C(value, F4) C(value, F5)
// Makes the eight rows of one left vowel, with the right vowel running through the class order.
// The lookup computes left times 8 plus right, so neither order can change alone.
#define PAIR_ROWS_OF_(R, left)                                                                  \
  R(left##_i, #left "_i") R(left##_e, #left "_e") R(left##_y, #left "_y") R(left##_O, #left "_O") \
  R(left##_A, #left "_A") R(left##_a, #left "_a") R(left##_o, #left "_o") R(left##_u, #left "_u")
#define PAIR_ROWS(R)                                                                                     \
  PAIR_ROWS_OF_(R, i) PAIR_ROWS_OF_(R, e) PAIR_ROWS_OF_(R, y) PAIR_ROWS_OF_(R, O) PAIR_ROWS_OF_(R, A) \
  PAIR_ROWS_OF_(R, a) PAIR_ROWS_OF_(R, o) PAIR_ROWS_OF_(R, u)
RVM_TABLE(Pairs, PAIR_COLUMNS, PAIR_ROWS);
#define INTERVOCALIC_VALUE_ROWS(R)                                                                               \
  R(F4, "F4") R(F5, "F5") R(double_F2_toward, "double_F2_toward") R(double_F3, "double_F3")                       \
  R(high_back_F1_from, "high_back_F1_from") R(high_back_F1, "high_back_F1") R(F4_cap_from, "F4_cap_from")        \
  R(F4_cap, "F4_cap")
RVM_TABLE(IntervocalicValues, LATERAL_VALUE_COLUMNS, INTERVOCALIC_VALUE_ROWS);

#define LATERAL_USES(X)                                   \
  FIN_SEGMENT_USES(X)                                     \
  FIN_FORMANT_USES(X)                                     \
  FIN_TIME_USES(X)                                        \
  X(Short, B1, "B1")                                      \
  X(Short, B2, "B2")                                      \
  X(Short, B3, "B3")                                      \
  X(Short, B4, "B4")                                      \
  X(Short, B5, "B5")                                      \
  X(Short, AV, "AV")                                      \
  X(Short, AV_done, "AV_done")                            \
  X(Short, TL_done, "TL_done")                            \
  X(TokenField, tract, "voice_rec.vocal_tract")           \
  X(Value, vow, "phone.class=vow")                        \
  X(Value, con, "phone.class=con")                        \
  X(Value, glide, "phone.class=glide")                    \
  X(Value, lab, "phone.place_of_artic=lab")               \
  X(Value, vel, "phone.place_of_artic=vel")               \
  X(Value, high, "phone.place_of_artic=high")             \
  X(Value, mid, "phone.place_of_artic=mid")               \
  X(Value, low, "phone.place_of_artic=low")               \
  X(Value, front, "phone.backness=front")                 \
  X(Value, back, "phone.backness=back")                   \
  X(Value, round, "phone.rounding=round")                 \
  X(Value, named_l, "phone.name=l")                       \
  X(Value, named_j, "phone.name=j")                       \
  X(Value, named_w, "phone.name=w")                       \
  X(Streams, phrase_edge, "consonants.phrase_edge")       \
  X(Text, ph_l, "fin_ph.l")                               \
  X(Text, ph_n, "fin_ph.n")                               \
  X(Text, K16, "loci.K16")                                     \
  X(Rule, intervocalic, "intervocalic_l")                 \
  X(Rule, doAV, "doAV")                                   \
  X(Rule, add_tilt, "add_tilt")                           \
  X(Table<LValues>, l, "fin_l")
RVM_USES(LateralUses, LATERAL_USES);

// There are no segment times and no vocal tract here, so midpoint() and female() cannot be called
// on this rule's Consonant. It still compiles because members of a class template are instantiated
// only when used.
#define INTERVOCALIC_USES(X)                              \
  FIN_SEGMENT_USES(X)                                     \
  FIN_FORMANT_USES(X)                                     \
  X(Value, high, "phone.place_of_artic=high")             \
  X(Value, mid, "phone.place_of_artic=mid")               \
  X(Value, low, "phone.place_of_artic=low")               \
  X(Value, front, "phone.backness=front")                 \
  X(Value, back, "phone.backness=back")                   \
  X(Value, round, "phone.rounding=round")                 \
  X(Value, named_l, "phone.name=l")                       \
  X(Value, named_j, "phone.name=j")                       \
  X(Value, named_w, "phone.name=w")                       \
  X(Text, ph_l, "fin_ph.l")                               \
  X(Text, Q51, "consonants.Q51")                                     \
  X(Text, Q52, "consonants.Q52")                                     \
  X(Text, Q53, "consonants.Q53")                                     \
  X(Table<VowelF1>, vowel_F1, "fin_l_vowel_F1")           \
  X(Table<ColumnOnsets>, column_onsets, "fin_l_column_onsets") \
  X(Table<Pairs>, pairs, "fin_l_pairs")                   \
  X(Table<IntervocalicValues>, iv, "fin_intervocalic_l")
RVM_USES(IntervocalicUses, INTERVOCALIC_USES);

class Lateral : public Consonant<LateralUses> {
 public:
  Lateral(rvm::Rule& r, const LateralUses& u) : Consonant(r, u) {}
  // A side looked at through one l: the neighbour itself first, then,
  // when it is an l, the phone beyond it.
  bool before(const rvm::Pred& p) const { return at(prev, p) || (at(prev, is(u.named_l)) && at(before_prev, p)); }
  // The neighbour is asked first, so a test that the l itself passes holds without looking
  // further. For the first l of l l i, a front test fails on the second l and then holds on the i;
  // a third l in a row would not be looked through.
  bool beyond(const rvm::Pred& p) const { return at(next, p) || (at(next, is(u.named_l)) && at(after, p)); }
  int16_t v(LValues::Row row) const { return u.l[row].value; }
  // Unlike put(), this writes the cell without checking for the no-value mark, so a "-" in this
  // table would be stored as a target.
  void put_v(const rvm::use::Short& g, LValues::Row row) const { g.set(r, v(row)); }
};

// Whether the l stands between vowels, and where its run starts and ends:
// the l with at most one l before and one after it, the longest run tried
// first (both sides, the left only, the right only, neither).
bool intervocalic_run(const Lateral& c, uint32_t& run_start, uint32_t& run_end) {
  rvm::Rule& r = c.r;
  const auto& u = c.u;
  const rvm::PtrVar left_beyond = r.ptr_local(), right_beyond = r.ptr_local();
  // The far pointer is meaningful only if the crossing succeeded, which is why left_l includes the
  // crossing's result and the loop asks left_l before it reads left_beyond. The right side works
  // the same way.
  const bool left_l = c.at(c.prev, is(u.named_l)) &&
                      r.cross(u.left, u.phone, rvm::leftwards, rvm::Fencing::unfenced, left_beyond) != 0;
  const bool right_l = c.at(c.next, is(u.named_l)) &&
                       r.cross(u.right, u.phone, rvm::rightwards, rvm::Fencing::unfenced, right_beyond) != 0;
  const rvm::Pred consonant = is(u.con) || is(u.named_j) || is(u.named_w);
  // For the first l of a l l i only right_l holds, so the first two pairs are skipped and the
  // third gives a run from this l's left edge to the far side of the second l. The second l
  // reaches the same two edges through the second pair, so both halves see the same vowels.
  for (const auto& [skip_left, skip_right] : {std::pair{true, true}, {true, false}, {false, true}, {false, false}}) {
    if ((skip_left && !left_l) || (skip_right && !right_l)) continue;
    const rvm::PtrVar from = r.ptr_local(skip_left ? left_beyond.get() : u.left.get(r));
    const rvm::PtrVar to = r.ptr_local(skip_right ? right_beyond.get() : u.right.get(r));
    // The two sides are not tested alike. A j or w blocks the run on the left but is accepted on
    // the right. A phone that is not there makes a test fail, so a missing left phone does not
    // reject the run, while a missing right phone does.
    if (c.at(c.before_mark(from), consonant)) continue;
    if (!c.at(c.after_mark(to), !is(u.con) || is(u.named_j) || is(u.named_w))) continue;
    // The outputs are written only on success; on false the caller's values stay untouched.
    run_start = from.get(), run_end = to.get();
    return true;
  }
  return false;
}

// Runs as a series of overwrites: defaults, bandwidths, onset, offset, levelling, late offsets,
// voicing, tilt. The onset cases are exclusive, and the one for a run between vowels delegates the
// formants to intervocalic_l.
bool fin_ph_l(rvm::Rule& r, const LateralUses& u) {
  const Lateral c(r, u);
  using V = LValues;
  const rvm::Real t_mid = c.midpoint();
  // Both ends of F1 to F4 get a value here, so the cases below need to write only what differs,
  // and a neighbour that matches no case still leaves complete targets.
  c.put_v(u.F1_on, V::F1), c.put_v(u.F1_off, V::F1);
  c.put_v(u.F2_on, V::F2), c.put_v(u.F2_off, V::F2);
  c.put_v(u.F3_on, V::F3), c.put_v(u.F3_off, V::F3);
  c.put_v(u.F4_on, V::F4), c.put_v(u.F4_off, V::F4);
  c.put_v(u.B1, V::B1), c.put_v(u.B2, V::B2), c.put_v(u.B3, V::B3), c.put_v(u.B4, V::B4), c.put_v(u.B5, V::B5);
  // Bandwidths next to front vowels.
  const rvm::Pred front = is(u.front), front_round = is(u.front) && is(u.round);
  // Once this case has failed, at most one side can be front, so the order of the sides below does
  // not matter. Within a side the rounded test has to come first, because a front rounded vowel
  // passes the plain front test too.
  if (c.before(front) && c.beyond(front)) {
    c.put_v(u.B2, V::B2_front_both), c.put_v(u.B3, V::B3_front_both);
    c.put_v(u.B4, V::B4_front_both), c.put_v(u.B5, V::B5_front_both);
  } else if (c.before(front_round)) {
    c.put_v(u.B2, V::B2_front_round);
  } else if (c.before(front)) {
    c.put_v(u.B2, V::B2_front);
  } else if (c.beyond(front_round)) {
    c.put_v(u.B2, V::B2_front_round);
  } else if (c.beyond(front)) {
    c.put_v(u.B2, V::B2_front);
  }
  // Onset.
  const bool initial = r.synced(u.left, u.phrase_edge) || c.at(c.prev, named(u.K16));
  bool between_vowels = false;
  uint32_t run_start = 0, run_end = 0;
  // Being initial outranks the search for a run, so an initial l is never handed to
  // intervocalic_l. The B2 and B4 set here replace those chosen for front vowels just above, while
  // B3 and B5 keep theirs.
  if (initial) {
    c.put_v(u.F3_on, V::initial_F3), c.put_v(u.F4_on, V::initial_F4);
    if (c.at(c.next, front)) c.put_v(u.F2_on, V::initial_F2_before_front);
    c.put_v(u.B2, V::initial_B2), c.put_v(u.B4, V::initial_B4);
  } else if (intervocalic_run(c, run_start, run_end)) {
    between_vowels = true;
    // The run's edges, not the segment's, are passed on, so either half of a double l gets its
    // formants from the outer vowels. The flag set above keeps the offset cases below from
    // overwriting what the call stored.
    r.call(u.intervocalic, r.ptr_local(run_start), r.ptr_local(run_end));
  } else if (c.at(c.prev, is(u.back))) {
    c.put_v(u.F2_on, V::back_F2);
    if (c.at(c.prev, is(u.round))) c.put_v(u.F3_on, V::round_F3), c.put_v(u.F4_on, V::round_F4);
  } else if (c.at(c.prev, is(u.round))) {
    c.put_v(u.F3_on, V::round_F3);
  } else if (c.at(c.prev, named(u.ph_l))) {
    // F1 to F3 are marked as derived from the l before, and F4 is left unset, so the levelling
    // below skips all three of F2, F3 and F4, which needs real targets at both ends.
    u.F1_on.set(r, int16_t{-2}), u.F2_on.set(r, int16_t{-2}), u.F3_on.set(r, int16_t{-2});
    u.F4_on.set(r, int16_t{-1});
  } else if (c.at(c.prev, named(u.ph_n))) {
    c.put_v(u.F1_on, V::after_n_F1);
  }
  // Offset, unless the vowels round the run gave it.
  if (!between_vowels) {
    // This looks through one l, whereas the back, round and n cases below ask the immediate
    // neighbour only. It also comes first, so a back phone that is labial or velar gets the labial
    // row.
    if (c.beyond(is(u.lab) || is(u.vel))) {
      c.put_v(u.F1_off, V::labial_F1), c.put_v(u.F2_off, V::labial_F2);
      c.put_v(u.F3_off, V::labial_F3), c.put_v(u.F4_off, V::labial_F4);
    } else if (c.at(c.next, is(u.back))) {
      c.put_v(u.F2_off, V::back_F2);
      if (c.at(c.next, is(u.round))) c.put_v(u.F3_off, V::round_F3), c.put_v(u.F4_off, V::round_F4);
    } else if (c.at(c.next, is(u.round))) {
      c.put_v(u.F3_off, V::round_F3);
    } else if (c.at(c.next, named(u.ph_l)) && c.at(c.after, !is(u.vow))) {
      for (const rvm::use::Short* g : {&u.F1_off, &u.F2_off, &u.F3_off, &u.F4_off}) g->set(r, int16_t{-2});
    } else if (c.at(c.next, named(u.ph_n))) {
      c.put_v(u.F1_off, V::before_n_F1);
    }
  }
  // The copy has to wait until the offset cases are done, and has to come before the consonant
  // case below, which can turn F1_off into -2 and would pass that mark on to the onset.
  if (initial) u.F1_on.set(r, u.F1_off.get(r));
  // An onset of 1000 and an offset of 1200 become an onset of 1100 with the offset at -1. A pair
  // holding -1 or -2 is left alone, which preserves the glide that intervocalic_l gives to a
  // double l. F1 is not levelled, so it may move through the segment.
  c.steady(u.F2_on, u.F2_off);
  c.steady(u.F3_on, u.F3_off);
  c.steady(u.F4_on, u.F4_off);
  // Offsets next to consonants and after a double l.
  const bool after_double = c.at(c.prev, is(u.named_l)) && c.at(c.before_prev, is(u.back) && !is(u.low));
  // These offsets are written after the levelling on purpose: earlier, an F2 offset would have
  // been averaged into the onset and then unset. A following consonant other than l also replaces
  // an F1 offset chosen above, such as labial_F1.
  if (c.at(c.next, is(u.con) && !is(u.named_l)))
    u.F1_off.set(r, int16_t{-2});
  else if (after_double && c.at(c.next, is(u.front) && is(u.high) && !is(u.round)))
    c.put_v(u.F2_off, V::double_F2_before_i);
  else if (after_double && c.at(c.next, is(u.front) && is(u.high)))
    c.put_v(u.F2_off, V::double_F2_before_y);
  else if (after_double && c.at(c.next, is(u.front) && is(u.mid) && !is(u.round)))
    c.put_v(u.F2_off, V::double_F2_before_e);
  // Voicing, put on the track by the rule except where no case holds.
  const rvm::Pred vowel_or_glide = is(u.vow) || is(u.glide), high_back = is(u.high) && is(u.back);
  // Stores the value in AV as well as passing it on, gives the midpoint as both the start and the
  // end time with two empty pointers, and then marks voicing as done.
  const auto at_mid = [&](V::Row row) {
    c.put_v(u.AV, row);
    r.call(u.doAV, r.short_local(u.AV.get(r)), r.real_local(t_mid), r.real_local(t_mid), r.ptr_local(),
           r.ptr_local());
    u.AV_done.set(r, int16_t{1});
  };
  // The cases overlap, so their order decides. An l between two high back vowels passes the
  // second, third and fourth tests and takes AV_before_high_back; the plain case of two vowels has
  // to stay behind the narrower ones.
  if (c.before(is(u.glide)) && c.beyond(is(u.round))) {
    at_mid(V::AV_glide_round);
  } else if (c.before(vowel_or_glide) && c.beyond(high_back)) {
    at_mid(V::AV_before_high_back);
  } else if (c.before(high_back) && c.beyond(is(u.vow))) {
    at_mid(V::AV_after_high_back);
  } else if (c.before(vowel_or_glide) && c.beyond(is(u.vow))) {
    at_mid(V::AV_between_vowels);
  } else if (c.before(vowel_or_glide) && c.beyond(is(u.con))) {
    c.put_v(u.AV, c.female() ? V::AV_before_consonant_female : V::AV_before_consonant);
    // Here the voicing runs from the midpoint to the segment's end instead of sitting at one time,
    // and the right edge is passed along with the end time.
    r.call(u.doAV, r.short_local(u.AV.get(r)), r.real_local(t_mid), r.real_local(u.t_end.get(r)), r.ptr_local(),
           r.ptr_local(u.right.get(r)));
    u.AV_done.set(r, int16_t{1});
  } else {
    // AV is set but AV_done is not, so in this case the rule itself puts nothing on the track.
    c.put_v(u.AV, V::AV);
  }
  // Tilt next to a high back vowel.
  int16_t tilt = 0;
  // What makes the tilt strong depends on the side: after a high back vowel it is a back phone
  // beyond, before one it is a front phone on the left. With high back vowels on both sides the
  // first branch decides, and gives tilt_strong.
  if (c.before(high_back))
    tilt = c.v(c.beyond(is(u.back)) ? V::tilt_strong : V::tilt);
  else if (c.beyond(high_back))
    tilt = c.v(c.before(front) ? V::tilt_strong : V::tilt);
  // Zero stands for no tilt; then neither the track nor TL_done is touched.
  if (tilt != 0) {
    r.call(u.add_tilt, r.short_local(tilt));
    u.TL_done.set(r, int16_t{1});
  }
  return true;
}

bool intervocalic_l(rvm::Rule& r, const IntervocalicUses& u, rvm::PtrVar run_start, rvm::PtrVar run_end) {
  const Consonant<IntervocalicUses> c(r, u);
  const auto& iv = u.iv;
  using IV = IntervocalicValues;
  // These are scans carried out when a test asks for them, not stored phones. They start from the
  // run's edges, so for a double l they reach the vowels and not the other l.
  const rvm::Place left = c.before_mark(run_start), right = c.after_mark(run_end);
  // These are the lowest of three layers: the right vowel's column may replace them, and the cell
  // for the pair may replace them again.
  u.F4_on.set(r, iv[IV::F4].value);
  u.F5_on.set(r, iv[IV::F5].value);
  // F1 at each end from the vowel on that side.
  const rvm::Pred f1_rows[] = {is(u.back) && is(u.low),
                               is(u.back) && is(u.mid),
                               is(u.back) && is(u.high),
                               is(u.front) && is(u.high) && !is(u.round),
                               is(u.front) && is(u.high) && is(u.round),
                               is(u.front) && is(u.mid) && !is(u.round),
                               is(u.front) && is(u.mid) && is(u.round),
                               is(u.front) && is(u.low)};
  // The index of the matching test is the table row: a back mid vowel matches at k = 1, which is
  // row o. Without a match the F1 already stored stays.
  for (int k = 0; k < 8; ++k)
    if (c.at(left, f1_rows[k])) {
      u.F1_on.set(r, u.vowel_F1[static_cast<VowelF1::Row>(k)].F1);
      break;
    }
  for (int k = 0; k < 8; ++k)
    if (c.at(right, f1_rows[k])) {
      u.F1_off.set(r, u.vowel_F1[static_cast<VowelF1::Row>(k)].F1);
      break;
    }
  // F2 to F5 at the start from the pair: the right vowel's column, then
  // the left vowel's row within it.
  const rvm::Pred classes[] = {(is(u.front) && is(u.high) && !is(u.round)) || is(u.named_j),
                               is(u.front) && is(u.mid) && !is(u.round),
                               is(u.front) && is(u.high),
                               is(u.front) && is(u.mid),
                               is(u.front),
                               is(u.back) && is(u.low),
                               is(u.back) && is(u.mid),
                               (is(u.back) && is(u.high)) || is(u.named_w)};
  // The class tests go from narrow to wide and the first match counts. A front high rounded vowel
  // fails tests 0 and 1 and stops at 2, the y class, and test 4 takes the front vowels left over.
  // A j counts as i and a w as u. If the right side has no class, column stays -1 and neither
  // table is used.
  int column = -1;
  for (int k = 0; k < 8 && column < 0; ++k)
    if (c.at(right, classes[k])) column = k;
  if (column >= 0) {
    const auto& onsets = u.column_onsets[static_cast<ColumnOnsets::Row>(column)];
    // put() skips cells without a value, so a gap here leaves the general F4 and F5, and a gap in
    // the pair's cell leaves these column values.
    c.put(u.F3_on, onsets.F3), c.put(u.F4_on, onsets.F4), c.put(u.F5_on, onsets.F5);
    for (int k = 0; k < 8; ++k)
      if (c.at(left, classes[k])) {
        // With a on the left (k = 5) and e on the right (column 1) the index is 5 * 8 + 1 = 41,
        // the row a_e.
        const auto& cell = u.pairs[static_cast<Pairs::Row>(k * 8 + column)];
        c.put(u.F1_on, cell.F1_onset), c.put(u.F1_off, cell.F1_offset);
        c.put(u.F2_on, cell.F2), c.put(u.F3_on, cell.F3), c.put(u.F4_on, cell.F4), c.put(u.F5_on, cell.F5);
        break;
      }
  }
  // The second l of a double l before a back mid vowel glides to it.
  constexpr int back_mid_column = 6;
  if (column == back_mid_column && c.at(c.prev, named(u.ph_l)) && c.at(c.self, named(u.ph_l))) {
    // The offset has to be worked out before F2_on is overwritten with -2 below. With an F2_on of
    // 1000 and a table value of 801, integer division gives 900.
    u.F2_off.set(r, static_cast<int16_t>((u.F2_on.get(r) + iv[IV::double_F2_toward].value) / 2));
    u.F3_off.set(r, iv[IV::double_F3].value);
    u.F2_on.set(r, int16_t{-2}), u.F3_on.set(r, int16_t{-2});
  }
  // Where two l's meet, F1 is derived from the neighbour: the second l loses its onset target and
  // the first its offset target, and only the ends facing the vowels keep their F1 values.
  if (c.at(c.prev, named(u.ph_l))) u.F1_on.set(r, int16_t{-2});
  if (c.at(c.next, named(u.ph_l))) u.F1_off.set(r, int16_t{-2});
  // Copies just real targets, so where the onset was set to -2 above, the offset worked out for
  // the gliding second l survives. The caller later averages the equal ends of F2 to F4 back to
  // the same number and unsets the offset; F5 is not levelled there and keeps both ends.
  for (const auto& [on, off] : {std::pair{&u.F2_on, &u.F2_off}, {&u.F3_on, &u.F3_off}, {&u.F4_on, &u.F4_off},
                                {&u.F5_on, &u.F5_off}})
    if (on->get(r) >= 1) off->set(r, on->get(r));
  // F1 after a high back vowel.
  if (c.at(left, (is(u.back) && is(u.high)) || is(u.named_w)) &&
      r.scan(run_start, u.phone, rvm::rightwards) && r.text(u.Q53) && u.F1_on.get(r) >= iv[IV::high_back_F1_from].value)
    u.F1_on.set(r, iv[IV::high_back_F1].value);
  // The F4 caps next to the vowels that lower it.
  const rvm::Pred lowers_F4 = named(u.Q52) || named(u.Q51);
  // Steps over one l from the run's start. The cap then asks that the phone reached is not an l,
  // which holds the onset cap to a run of a single l.
  const rvm::Place after_first_l = [&] {
    return r.scan(run_start, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.over_token() &&
           r.token_next(u.phone);
  };
  // The mirror image from the run's end: in a double l the phone before the last l is again an l,
  // so the offset cap does not apply either.
  const rvm::Place before_last_l = [&] {
    return r.scan(run_end, u.phone, rvm::leftwards) && r.token_next(u.phone) && r.over_token() &&
           r.token_next(u.phone);
  };
  if (u.F4_on.get(r) >= iv[IV::F4_cap_from].value && c.at(left, lowers_F4) && c.at(after_first_l, !is(u.named_l)))
    u.F4_on.set(r, iv[IV::F4_cap].value);
  // The onset and offset caps depend on different vowels, so the two ends of F4 can differ from
  // here on. The caller then levels them: a capped 3200 at one end and 3400 at the other would
  // give 3300.
  if (u.F4_off.get(r) >= iv[IV::F4_cap_from].value && c.at(before_last_l, !is(u.named_l)) && c.at(right, lowers_F4))
    u.F4_off.set(r, iv[IV::F4_cap].value);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(fin_ph_l, 32);
RVM_SHARED_LOCALS(intervocalic_l, 32);

}  // namespace fifi::consonants
