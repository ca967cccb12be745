// The laterals and glides: l (its onset and offset by its neighbours, one
// F2 level, no voicing of its own between sonorants), the palatal L (its
// long halves, and a single L's two voicing stages), the glide y (the
// vowel i's targets where no vowel follows) and w (F2 lowered by band);
// a glide after a voiceless stop is devoiced or weakened. The values are
// the tables ital_laterals_glides and ital_w_F2_bands of consonants.data.
#include <cstdint>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/itit61/consonants/consonants.h"
#include "Engine/Languages/itit61/consonants/segment_case.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace itit61::consonants {
namespace {

using lang_common::acoustic::Segment;
using rvm::any_of;
using rvm::is;
using rvm::Real;

#define LATERAL_COLUMNS(C) C(value, value)
// Each entry pairs the enumerator the rules use with the same name as text. The prefix tells which
// rule reads a row (l_, L_, y_ or w_), and case matters: l_F1 and L_F1 are different rows.
#define LATERAL_ROWS(R) \
  R(l_F1, "l_F1") \
  R(l_F2, "l_F2") \
  R(l_F3, "l_F3") \
  R(l_F4, "l_F4") \
  R(l_F5, "l_F5") \
  R(l_F1_after_alveolar, "l_F1_after_alveolar") \
  R(l_F2_after_alveolar_before_i, "l_F2_after_alveolar_before_i") \
  R(l_F2_after_alveolar, "l_F2_after_alveolar") \
  R(l_F2_after_back_before_mid_front, "l_F2_after_back_before_mid_front") \
  R(l_F1_after_u_before_mid_front, "l_F1_after_u_before_mid_front") \
  R(l_F2_after_back_before_dental, "l_F2_after_back_before_dental") \
  R(l_F2_after_back, "l_F2_after_back") \
  R(l_F2_after_i, "l_F2_after_i") \
  R(l_F2_after_i_before_back, "l_F2_after_i_before_back") \
  R(l_F4_after_y, "l_F4_after_y") \
  R(l_F2_after_mid_front, "l_F2_after_mid_front") \
  R(l_F2_end_before_i_after_i, "l_F2_end_before_i_after_i") \
  R(l_F2_end_before_i_phrase_start, "l_F2_end_before_i_phrase_start") \
  R(l_F2_end_before_i, "l_F2_end_before_i") \
  R(l_F1_end_before_open_e, "l_F1_end_before_open_e") \
  R(l_F3_end_before_open_e, "l_F3_end_before_open_e") \
  R(l_F2_end_before_a, "l_F2_end_before_a") \
  R(l_F4_end_before_a, "l_F4_end_before_a") \
  R(l_F2_end_before_back_round, "l_F2_end_before_back_round") \
  R(l_F2_end_before_u_after_front, "l_F2_end_before_u_after_front") \
  R(l_F2_end_before_u, "l_F2_end_before_u") \
  R(l_F2_end_before_alveolar_after_front, "l_F2_end_before_alveolar_after_front") \
  R(l_F2_end_before_alveolar, "l_F2_end_before_alveolar") \
  R(l_AV, "l_AV") \
  R(l_B1_scale, "l_B1_scale") \
  R(l_B2_scale, "l_B2_scale") \
  R(l_B3_scale, "l_B3_scale") \
  R(l_B4_scale, "l_B4_scale") \
  R(L_F5, "L_F5") \
  R(L_F2_phrase_start, "L_F2_phrase_start") \
  R(L_F2_drop, "L_F2_drop") \
  R(L_AV_second, "L_AV_second") \
  R(L_F1_end_second, "L_F1_end_second") \
  R(L_AV_first, "L_AV_first") \
  R(L_F1, "L_F1") \
  R(L_F1_end, "L_F1_end") \
  R(L_F1_before_i, "L_F1_before_i") \
  R(L_F1_end_before_i, "L_F1_end_before_i") \
  R(L_B1_scale, "L_B1_scale") \
  R(L_B5_scale, "L_B5_scale") \
  R(L_split, "L_split") \
  R(L_AV, "L_AV") \
  R(L_AV_after, "L_AV_after") \
  R(y_F1, "y_F1") \
  R(y_F3_drop, "y_F3_drop") \
  R(y_AH, "y_AH") \
  R(y_AV, "y_AV") \
  R(w_F1_between_vowels, "w_F1_between_vowels") \
  R(w_F1, "w_F1") \
  R(w_F3_bound, "w_F3_bound") \
  R(w_F3_drop, "w_F3_drop") \
  R(w_B2, "w_B2") \
  R(w_B3, "w_B3") \
  R(w_AV_after_voiceless_before_front, "w_AV_after_voiceless_before_front") \
  R(w_AV_after_voiceless, "w_AV_after_voiceless") \
  R(w_AV, "w_AV")
RVM_TABLE(Laterals, LATERAL_COLUMNS, LATERAL_ROWS);
// A band holds the F2 from which it applies, the amount taken off the start edge and the amount
// taken off the end edge.
#define W_BAND_COLUMNS(C) C(value, bound) C(value, drop) C(value, end_drop)
// The order is part of the meaning: ital_ph_w tries band_1 first and stops at the first bound that
// F2 reaches, so the bounds must fall from band_1 to band_4 or a later band cannot be reached.
#define W_BAND_ROWS(R) R(band_1, "band_1") R(band_2, "band_2") R(band_3, "band_3") R(band_4, "band_4")
RVM_TABLE(WBands, W_BAND_COLUMNS, W_BAND_ROWS);

// The phone sets X1 to X9 used below are not listed here; they come in through the ITAL_ lists.
// The four Rule entries are rules these functions call, two of them the locus rules
// ital_high_pal_Fv and ital_labial_Fv.
#define LATERAL_USES(X)                                 \
  ITAL_SEGMENT_USES(X)                                  \
  ITAL_TIME_USES(X)                                     \
  ITAL_FORMANT_USES(X)                                  \
  X(Short, B1, "B1_targ")                               \
  X(Short, B2, "B2_targ")                               \
  X(Short, B3, "B3_targ")                               \
  X(Short, B4, "B4_targ")                               \
  X(Short, B5, "B5_targ")                               \
  X(Short, B1_dflt, "B1_dflt")                          \
  X(Short, B2_dflt, "B2_dflt")                          \
  X(Short, B3_dflt, "B3_dflt")                          \
  X(Short, B4_dflt, "B4_dflt")                          \
  X(Short, B5_dflt, "B5_dflt")                          \
  X(Short, AV, "AV_targ")                               \
  X(Short, AH, "AH_targ")                               \
  X(Short, AV_set, "AV_set")                            \
  X(Short, AH_set, "AH_set")                            \
  X(Short, TL_base, "TL_base")                          \
  X(Value, vow, "phone.class=vow")                      \
  X(Value, son, "phone.sonority=son")                   \
  X(Value, voiced, "phone.voicing=voic")                \
  X(Value, alv, "phone.place_of_artic=alv")             \
  X(Value, pal, "phone.place_of_artic=pal")             \
  X(Value, lab, "phone.place_of_artic=lab")             \
  X(Value, low, "phone.height=low")                     \
  X(Value, front, "phone.backness=front")               \
  X(Value, back, "phone.backness=back")                 \
  X(Value, l, "phone.name=l")                           \
  X(Value, L, "phone.name=L")                           \
  X(Value, a, "phone.name=a")                           \
  X(Value, i, "phone.name=i")                           \
  X(Value, y, "phone.name=y")                           \
  X(Value, t, "phone.name=t")                           \
  X(Value, d, "phone.name=d")                           \
  X(Value, k, "phone.name=k")                           \
  ITAL_SHARED_PHONE_USES(X)                             \
  X(Streams, list_B, "speech.list_B")                   \
  X(Streams, list_C, "speech.list_C")                   \
  X(Rule, high_palatal, "ital_high_pal_Fv")             \
  X(Rule, labial, "ital_labial_Fv")                     \
  X(Rule, vowel_i, "stanital_ph_i")                     \
  X(Rule, doAV, "doAV")                                 \
  X(Table<Laterals>, v, "ital_laterals_glides")         \
  X(Table<WBands>, bands, "ital_w_F2_bands")
RVM_USES(LateralUses, LATERAL_USES);

using L = Laterals;
using Son = SegmentCase<LateralUses>;

// Writes level defaults to the formant edges, lets one left-edge case and then one right-edge case
// overwrite them, and last folds F2 into one level. The folding has to follow both chains, since
// it averages what they leave.
bool ital_ph_l(rvm::Rule& r, const LateralUses& u) {
  const Son c(r, u);
  // An edge that no case below touches keeps the value given here. F5 gets a start alone.
  for (const auto [g, row] : {std::pair{&u.F1_start, L::l_F1}, {&u.F1_end, L::l_F1}, {&u.F2_start, L::l_F2},
                              {&u.F2_end, L::l_F2}, {&u.F3_start, L::l_F3}, {&u.F3_end, L::l_F3},
                              {&u.F4_start, L::l_F4}, {&u.F4_end, L::l_F4}, {&u.F5_start, L::l_F5}})
    c.set(*g, row);
  const rvm::Pred mid_front = any_of(u.X7, u.X8);
  // The first case that holds wins. After another l this one has no F2 or F3 start of its own
  // (-2), which also keeps the averaging below from replacing its F2 end.
  if (c.at(c.prev, is(u.l))) {
    u.F2_start.set(r, int16_t{-2});
    u.F3_start.set(r, int16_t{-2});
  } else if (c.at(c.prev, is(u.alv) || is(u.a))) {
    c.set(u.F1_start, L::l_F1_after_alveolar);
    c.set(u.F2_start, c.at(c.next, any_of(u.X2) || is(u.y)) ? L::l_F2_after_alveolar_before_i : L::l_F2_after_alveolar);
  } else if (c.at(c.prev, is(u.back) || is(u.lab))) {
    // In this branch F1 changes only for an X5 before and a mid-front phone after; otherwise its
    // start stays at l_F1.
    if (c.at(c.after, mid_front)) {
      c.set(u.F2_start, L::l_F2_after_back_before_mid_front);
      if (c.at(c.prev, any_of(u.X5))) c.set(u.F1_start, L::l_F1_after_u_before_mid_front);
    } else {
      c.set(u.F2_start, c.at(c.next, is(u.t) || is(u.d)) ? L::l_F2_after_back_before_dental : L::l_F2_after_back);
    }
  } else if (c.at(c.prev, is(u.i) || is(u.y) || is(u.pal))) {
    // With no phone after, the there test settles the choice as l_F2_after_i; the before_back row
    // needs a following phone in X6, X4 or X9.
    c.set(u.F2_start, !c.there(c.next) || !c.at(c.next, any_of(u.X6, u.X4, u.X9)) ? L::l_F2_after_i
                                                                                  : L::l_F2_after_i_before_back);
    // Applies when no list_C edge parts the y from the l. The ends of F3 and F4 then repeat their
    // starts (-1), though the right-edge cases below run later and can still replace them: F3
    // before X8, F4 before X6, F3 again before l.
    if (c.at(c.prev, is(u.y)) && !c.s.edge_before(u.list_C)) {
      c.set(u.F4_start, L::l_F4_after_y);
      u.F3_end.set(r, int16_t{-1});
      u.F4_end.set(r, int16_t{-1});
    }
  } else if (c.at(c.prev, mid_front)) {
    c.set(u.F2_start, L::l_F2_after_mid_front);
  }
  if (c.at(c.next, any_of(u.X2) || is(u.y))) {
    // The phone before is asked first, so an i or palatal across a list_B edge still gives the
    // after_i row. The phrase_start row needs both a list_B edge and a phone before it; an l with
    // nothing before it takes the plain row.
    c.set(u.F2_end, c.at(c.prev, is(u.i) || is(u.pal))                  ? L::l_F2_end_before_i_after_i
                    : c.there(c.prev) && c.s.edge_before(u.list_B)      ? L::l_F2_end_before_i_phrase_start
                                                                        : L::l_F2_end_before_i);
  } else if (c.at(c.next, any_of(u.X8))) {
    // F2 is left out here, so its end keeps l_F2 and enters the average below with that value.
    c.set(u.F1_end, L::l_F1_end_before_open_e);
    c.set(u.F3_end, L::l_F3_end_before_open_e);
  } else if (c.at(c.next, any_of(u.X6))) {
    c.set(u.F2_end, L::l_F2_end_before_a);
    c.set(u.F4_end, L::l_F4_end_before_a);
  } else if (c.at(c.next, any_of(u.X4, u.X9))) {
    c.set(u.F2_end, L::l_F2_end_before_back_round);
  } else if (c.at(c.next, any_of(u.X5))) {
    c.set(u.F2_end, c.at(c.prev, is(u.front)) ? L::l_F2_end_before_u_after_front : L::l_F2_end_before_u);
  } else if (c.at(c.next, is(u.alv))) {
    c.set(u.F2_end, c.at(c.prev, is(u.front)) ? L::l_F2_end_before_alveolar_after_front : L::l_F2_end_before_alveolar);
  } else if (c.at(c.next, is(u.l))) {
    // The counterpart of the case after an l: the first l leaves its F2 and F3 ends open and the
    // second leaves its starts open, so neither sets a target where they meet.
    u.F2_end.set(r, int16_t{-2});
    u.F3_end.set(r, int16_t{-2});
  }
  // Two real F2 targets become one level: 1000 and 1301 give 2301 / 2 = 1150 by whole-number
  // division, and the end is set to -1 to repeat it. The tests for 1 or more keep the marks -1 and
  // -2 out of the sum.
  if (u.F2_start.get(r) >= 1 && u.F2_end.get(r) >= 1) {
    u.F2_start.set(r, static_cast<int16_t>((u.F2_start.get(r) + u.F2_end.get(r)) / 2));
    u.F2_end.set(r, int16_t{-1});
  }
  // Between two sonorants AV gets no value and AV_set is raised instead, as ital_ph_L does after
  // placing its voicing itself. An l on either side fails the test, so both members of an l pair
  // write l_AV.
  if (c.at(c.prev, is(u.son) && !is(u.l)) && c.at(c.next, is(u.son) && !is(u.l)))
    u.AV_set.set(r, int16_t{1});
  else
    c.set(u.AV, L::l_AV);
  // Bandwidths are worked out from the defaults, not from the current targets, so earlier changes
  // to B1 to B4 do not add up. B5 is not touched here, whereas ital_ph_L treats B1 and B5.
  c.scaled(u.B1, u.B1_dflt, L::l_B1_scale);
  c.scaled(u.B2, u.B2_dflt, L::l_B2_scale);
  c.scaled(u.B3, u.B3_dflt, L::l_B3_scale);
  c.scaled(u.B4, u.B4_dflt, L::l_B4_scale);
  return true;
}

// Takes the palatal loci as a base, then ends in one of three ways: the second half of a long L,
// its first half, or a single L voiced in two stages. The locus rule must run first because it
// writes F2 and F3 afresh and would undo the changes made here.
bool ital_ph_L(rvm::Rule& r, const LateralUses& u) {
  const Son c(r, u);
  r.call(u.high_palatal);
  c.set(u.F5_start, L::L_F5);
  // The phrase-start value replaces F2 outright. Elsewhere the locus start is lowered, unless the
  // phone before is i, y or L or the start is a mark: with a drop of 150, 2000 becomes 1850 and -2
  // stays -2.
  if (c.at(c.prev, any_of(u.X1)) || c.s.edge_before(u.list_B))
    c.set(u.F2_start, L::L_F2_phrase_start);
  else if (c.there(c.prev) && !c.at(c.prev, is(u.i) || is(u.y) || is(u.L)) && u.F2_start.get(r) >= 1)
    u.F2_start.set(r, static_cast<int16_t>(u.F2_start.get(r) - c[L::L_F2_drop]));
  // Tested before the phone after, so an L with an L on both sides counts as a second half. It
  // returns without scaling B1 and B5 and without the doAV calls.
  if (c.at(c.prev, is(u.L))) {
    c.set(u.AV, L::L_AV_second);
    u.F1_start.set(r, int16_t{-2});
    c.set(u.F1_end, L::L_F1_end_second);
    u.F3_start.set(r, int16_t{-2});
    return true;
  }
  // The first half leaves its F1 and F3 ends open, matching the open starts of the second half, so
  // the tracks run through the joint.
  if (c.at(c.next, is(u.L))) {
    c.set(u.AV, L::L_AV_first);
    c.set(u.F1_start, L::L_F1);
    u.F1_end.set(r, int16_t{-2});
    u.F3_end.set(r, int16_t{-2});
    c.scaled(u.B1, u.B1_dflt, L::L_B1_scale);
    c.scaled(u.B5, u.B5_dflt, L::L_B5_scale);
    return true;
  }
  const bool before_i = c.at(c.next, any_of(u.X2));
  c.set(u.F1_start, before_i ? L::L_F1_before_i : L::L_F1);
  c.set(u.F1_end, before_i ? L::L_F1_end_before_i : L::L_F1_end);
  c.scaled(u.B1, u.B1_dflt, L::L_B1_scale);
  c.scaled(u.B5, u.B5_dflt, L::L_B5_scale);
  // L_split is stored in the raw form of a Real, hence Real::raw and not a conversion. With start
  // 100, duration 80 and a split of 0.75, t1 is 160 and t2 is 161; the step of 1 keeps the two
  // stages from sharing a time.
  const Real s = u.start_time.get(r), t1 = s + u.dur.get(r) * Real::raw(c[L::L_split]), t2 = t1 + Real(1);
  // The first stage is tied to the left edge pointer and the second to the right one; the empty
  // pointers stand at the inner boundary, which has no edge of its own.
  r.call(u.doAV, r.short_local(c[L::L_AV]), r.real_local(s), r.real_local(t1), r.ptr_local(u.left.get(r)),
         r.ptr_local());
  r.call(u.doAV, r.short_local(c[L::L_AV_after]), r.real_local(t2), r.real_local(u.end_time.get(r)), r.ptr_local(),
         r.ptr_local(u.right.get(r)));
  // AV itself is not written on this path; the flag records that the voicing has been placed.
  return u.AV_set.set(r, int16_t{1});
}

// After a voiceless stop (t, k for y; any voiceless phone for w) inside
// the syllable, with a phone after the glide's start.
bool after_voiceless(const Son& c, const rvm::Pred& which) {
  // The test for a phone before comes first, so a glide with nothing before it is turned away
  // before that neighbour's features are asked for.
  return c.there(c.prev) && !c.s.edge_before(c.u.list_C) && c.at(c.prev, which) && c.there(c.self);
}

// Formants depend on the phone after and voicing on the phone before, so the two steps are
// independent.
bool ital_ph_y(rvm::Rule& r, const LateralUses& u) {
  const Son c(r, u);
  if (c.at(c.next, is(u.vow))) {
    // F1 may be set ahead of the call because the palatal locus rule writes F2 and F3 alone.
    c.set(u.F1_start, L::y_F1);
    r.call(u.high_palatal);
  } else {
    // The vowel rule has to run before the loop, which lowers the F3 values it left; marks below 1
    // are passed over.
    r.call(u.vowel_i);
    for (const rvm::use::Short* f : {&u.F3_start, &u.F3_end})
      if (f->get(r) >= 1) f->set(r, static_cast<int16_t>(f->get(r) - c[L::y_F3_drop]));
  }
  // Voicing is replaced by aspiration, reduced by half of TL_base in whole numbers: with y_AH 50
  // and TL_base 7 the result is 50 - 3 = 47. The early return keeps y_AV from overwriting the
  // zero.
  if (after_voiceless(c, is(u.t) || is(u.k))) {
    u.AV.set(r, int16_t{0});
    u.AH.set(r, static_cast<int16_t>(c[L::y_AH] - u.TL_base.get(r) / 2));
    return u.AH_set.set(r, int16_t{1});
  }
  c.set(u.AV, L::y_AV);
  return true;
}

// The labial loci come first and are then lowered, so the call must stay ahead of both loops. It
// does not write F1, which is why F1 can be set before it.
bool ital_ph_w(rvm::Rule& r, const LateralUses& u) {
  const Son c(r, u);
  const rvm::Pred non_low_vowel = is(u.vow) && !is(u.low);
  c.set(u.F1_start, c.at(c.prev, non_low_vowel) && c.at(c.next, non_low_vowel) ? L::w_F1_between_vowels : L::w_F1);
  r.call(u.labial);
  // At most one band lowers each edge. With bounds of 1500 and 1000, an F2 of 1200 misses the
  // first and takes the second band's drop; the break keeps the lowered value from being tested
  // again.
  for (const bool end : {false, true}) {
    const rvm::use::Short& f = end ? u.F2_end : u.F2_start;
    for (const WBands::Row band : {WBands::band_1, WBands::band_2, WBands::band_3, WBands::band_4})
      if (f.get(r) >= u.bands[band].bound) {
        f.set(r, static_cast<int16_t>(f.get(r) - (end ? u.bands[band].end_drop : u.bands[band].drop)));
        break;
      }
  }
  // The gate is a bound from the table, not 1 as in the y rule, so a real F3 below that bound also
  // stays as it is.
  for (const rvm::use::Short* f : {&u.F3_start, &u.F3_end})
    if (f->get(r) >= c[L::w_F3_bound]) f->set(r, static_cast<int16_t>(f->get(r) - c[L::w_F3_drop]));
  c.set(u.B2, L::w_B2);
  c.set(u.B3, L::w_B3);
  // A w after a voiceless phone is weakened through AV alone; AH is not touched, unlike the y
  // after t or k. Within that case, a front phone or a after it chooses the row.
  if (!c.there(c.prev))
    c.set(u.AV, L::w_AV);
  else if (after_voiceless(c, !is(u.voiced)))
    c.set(u.AV, c.at(c.next, is(u.front) || is(u.a)) ? L::w_AV_after_voiceless_before_front : L::w_AV_after_voiceless);
  else
    c.set(u.AV, L::w_AV);
  return true;
}

}  // namespace

// ital_ph_L has its own figure; it is the one rule of the four that itself makes short, real and
// pointer locals, for its two doAV calls.
RVM_SHARED_LOCALS(ital_ph_l, 2);
RVM_SHARED_LOCALS(ital_ph_L, 16);
RVM_SHARED_LOCALS(ital_ph_y, 2);
RVM_SHARED_LOCALS(ital_ph_w, 2);

}  // namespace itit61::consonants
