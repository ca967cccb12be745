// The consonant loci: the F2 and F3 (and for some places F4, F5 and F1)
// a consonant's tracks reach at its left edge, from the phone before, and
// at its right edge, toward the phone after. Each rule sets the start
// values of its place, then the first left-edge case that holds, then the
// first right-edge case, then its closing step. The numbers are the tables
// por_locus_* of loci.data, their rows named by the cases here; a row
// moves a value ("add") or sets it. -2 marks an edge with no target of its
// own, so the track runs straight through from the neighbour.
#include <cstdint>
#include <initializer_list>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/ptbr/consonants/consonant_case.h"
#include "Engine/Languages/ptbr/consonants/consonants.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace ptbr::consonants {
namespace {

using lang_common::acoustic::on;
using lang_common::acoustic::Segment;
using rvm::any_of;
using rvm::is;
using rvm::otherwise;

// Rows follow the testing order of the cases in por_labial_Fv. right_6_after_velar is a variant of
// right_6: both answer to a following a, and the rule tests the variant first.
#define LABIAL_ROWS(R)                                                                                          \
  R(start, "start") R(left_1, "left_1") R(left_2, "left_2") R(left_3, "left_3") R(left_4, "left_4")            \
  R(left_5, "left_5") R(left_6, "left_6") R(right_1, "right_1") R(right_2, "right_2") R(right_3, "right_3")    \
  R(right_4, "right_4") R(right_5, "right_5") R(right_6_after_velar, "right_6_after_velar")                    \
  R(right_6, "right_6") R(right_7, "right_7")
RVM_TABLE(LabialLocus, POR_EDGE_COLUMNS, LABIAL_ROWS);

// No start row here, because this table only adjusts F2 edges that another rule has already
// placed. Each name gives a direction and an edge: raise_left is chosen by a following phone in
// i_set, raise_right by a preceding one.
#define COART_ROWS(R) R(raise_left, "raise_left") R(lower_left, "lower_left") R(raise_right, "raise_right") \
  R(lower_right, "lower_right")
RVM_TABLE(CoartLocus, POR_EDGE_COLUMNS, COART_ROWS);

// Both sides test the same five classes in the same order, so left_3 and right_3 answer to the
// same kind of neighbour.
#define EDGE_ROWS(R)                                                                                          \
  R(start, "start") R(left_1, "left_1") R(left_2, "left_2") R(left_3, "left_3") R(left_4, "left_4")          \
  R(left_5, "left_5") R(right_1, "right_1") R(right_2, "right_2") R(right_3, "right_3") R(right_4, "right_4") \
  R(right_5, "right_5")
RVM_TABLE(PalatalLocus, POR_EDGE_COLUMNS, EDGE_ROWS);

// The numbers do not match across the two sides. The palatal nasal and the l selector have cases
// on the left only, so a front high neighbour is left_2 on one side and right_1 on the other.
#define HIGH_PALATAL_ROWS(R)                                                                                  \
  R(start, "start") R(left_1, "left_1") R(left_2, "left_2") R(left_3, "left_3") R(left_4, "left_4")          \
  R(left_5, "left_5") R(right_1, "right_1") R(right_2, "right_2") R(right_3, "right_3") R(right_4, "right_4")
RVM_TABLE(HighPalatalLocus, POR_EDGE_COLUMNS, HIGH_PALATAL_ROWS);

// The gaps in the numbering are deliberate cases without a row. The fourth and fifth cases on each
// side of por_dental_Fv carry nullptr, which keeps the start values, so left_4, left_5, right_4
// and right_5 have nothing to look up.
#define DENTAL_ROWS(R)                                                                                        \
  R(start, "start") R(left_1, "left_1") R(left_2, "left_2") R(left_3, "left_3") R(left_6, "left_6")          \
  R(left_7, "left_7") R(right_1, "right_1") R(right_2, "right_2") R(right_3, "right_3") R(right_6, "right_6") \
  R(right_7, "right_7") R(right_8, "right_8") R(narrow_3, "narrow_3") R(narrow, "narrow")                    \
  R(narrow_female, "narrow_female") R(wide_3, "wide_3")
RVM_TABLE(DentalLocus, POR_EDGE_COLUMNS, DENTAL_ROWS);
// The frication and burst amplitudes the dental rule's closing step sets
// (dB) by the formants the voice renders, and the voiced stop's gain.
#define DENTAL_NOISE_COLUMNS(C) C(value, value)
// Two rows are not levels to be set. voiced_gain is added to a burst amplitude that is already
// there, and narrow_rate is compared with the voice's sr to choose between the narrow and the wide
// rows.
#define DENTAL_NOISE_ROWS(R)                                                                                \
  R(fric_3, "fric_3") R(fric_4, "fric_4") R(fric_more, "fric_more") R(burst_3, "burst_3")                  \
  R(burst_4, "burst_4") R(burst_before_r, "burst_before_r") R(burst_more, "burst_more")                    \
  R(voiced_gain, "voiced_gain") R(narrow_rate, "narrow_rate")
RVM_TABLE(DentalNoise, DENTAL_NOISE_COLUMNS, DENTAL_NOISE_ROWS);

// right_7 to right_9 are applied outside the pick lists, because each may be followed by an
// after_pause row. after_pause_round serves both right_7 and right_8, while after_pause_open_o
// goes with right_9 alone.
#define VELAR_ROWS(R)                                                                                         \
  R(start, "start") R(left_1, "left_1") R(left_2, "left_2") R(left_3, "left_3") R(left_4, "left_4")          \
  R(left_5, "left_5") R(left_6, "left_6") R(left_7, "left_7") R(left_8, "left_8") R(left_9, "left_9")        \
  R(left_10, "left_10") R(right_1, "right_1") R(right_2, "right_2") R(right_3, "right_3")                    \
  R(right_4, "right_4") R(right_5, "right_5") R(right_6, "right_6") R(right_7, "right_7")                    \
  R(right_8, "right_8") R(right_9, "right_9") R(right_10, "right_10")                                        \
  R(after_pause_round, "after_pause_round") R(after_pause_open_o, "after_pause_open_o")
RVM_TABLE(VelarLocus, POR_EDGE_COLUMNS, VELAR_ROWS);
// The short velar's draw of its F2 edges: below this duration (ms), a
// spread above this (Hz), the end moved by this part (ten-thousandths).
#define VELAR_SHORT_COLUMNS(C) C(value, below_ms) C(value, spread) C(value, part)
// A single row whose three columns are read together, so the limit, the spread and the part are
// tuned as one set.
#define VELAR_SHORT_ROWS(R) R(short_velar, "short_velar")
RVM_TABLE(VelarShort, VELAR_SHORT_COLUMNS, VELAR_SHORT_ROWS);

// Names used below but not listed here, such as left, right, phone and the F2 and F3 edges, come
// in through POR_SEGMENT_USES and POR_FORMANT_USES. Case matters in the phone names: y and Y, w
// and W, n and N are separate phones with separate tests. Each Table entry ties a row type to its
// por_locus_ name, so a type and its name have to change together.
#define LOCI_USES(X)                                                      \
  POR_SEGMENT_USES(X)                                                     \
  POR_FORMANT_USES(X)                                                     \
  X(Stream, inton_phr, "inton_phr")                                       \
  X(Real, dur, "seg_dur")                                                 \
  X(Short, num_formants, "num_formants")                                  \
  X(Short, female_voice, "female_voice")                                  \
  X(Short, const_one, "const_one")                                        \
  X(TokenField, sr, "voice_rec.sr")                                       \
  X(Short, A4F, "a4f_target")                                             \
  X(Short, A5F, "a5f_target")                                             \
  X(Short, burst_A4F, "burst_a4f")                                        \
  X(Short, burst_A5F, "burst_a5f")                                        \
  X(Value, con, "phone.class=con")                                        \
  X(Value, vow, "phone.class=vow")                                        \
  X(Value, son, "phone.sonority=son")                                     \
  X(Value, voiced, "phone.voicing=voic")                                  \
  X(Value, stop, "phone.manner_of_artic=stop")                            \
  X(Value, fric, "phone.manner_of_artic=fric")                            \
  X(Value, lab, "phone.place_of_artic=lab")                               \
  X(Value, alv, "phone.place_of_artic=alv")                               \
  X(Value, pal, "phone.place_of_artic=pal")                               \
  X(Value, vel, "phone.place_of_artic=vel")                               \
  X(Value, high, "phone.place_of_artic=high")                             \
  X(Value, mid, "phone.place_of_artic=mid")                               \
  X(Value, front, "phone.backness=front")                                 \
  X(Value, back, "phone.backness=back")                                   \
  X(Value, ghost_C, "phone.diaph_ghost=+C")                               \
  X(Value, ghost_J, "phone.diaph_ghost=+J")                               \
  X(Value, a, "phone.name=a")                                             \
  X(Value, c_, "phone.name=c")                                            \
  X(Value, i, "phone.name=i")                                             \
  X(Value, i_nas, "phone.name=i~")                                        \
  X(Value, o, "phone.name=o")                                             \
  X(Value, y, "phone.name=y")                                             \
  X(Value, Y, "phone.name=Y")                                             \
  X(Value, N, "phone.name=N")                                             \
  X(Value, ly, "phone.name=ly")                                           \
  X(Value, w, "phone.name=w")                                             \
  X(Value, W, "phone.name=W")                                             \
  X(Value, l, "phone.name=l")                                             \
  X(Value, r_, "phone.name=r")                                            \
  X(Value, n, "phone.name=n")                                             \
  X(Value, s_, "phone.name=s")                                            \
  X(Value, z, "phone.name=z")                                             \
  X(Value, d, "phone.name=d")                                             \
  X(Value, t, "phone.name=t")                                             \
  X(Text, w_selector, "speech.w_selector")                                \
  X(Text, l_selector, "speech.l_selector")                                \
  X(Text, r_selector, "speech.r_selector")                                \
  X(Text, pause, "speech.pause_beside")                                   \
  X(Text, front_high, "consonants.front_high")                            \
  X(Text, palatal_nasal, "consonants.palatal_nasal")                      \
  X(Text, nasal_glide, "consonants.nasal_glide")                          \
  X(Streams, word_edge, "speech.word_edge")                               \
  X(Rule, coart, "por_coart_Fv")                                          \
  X(Table<LabialLocus>, labial, "por_locus_labial")                       \
  X(Table<CoartLocus>, coart_v, "por_locus_coart")                        \
  X(Table<PalatalLocus>, palatal, "por_locus_palatal")                    \
  X(Table<HighPalatalLocus>, high_palatal, "por_locus_high_palatal")      \
  X(Table<DentalLocus>, dental, "por_locus_dental")                       \
  X(Table<DentalNoise>, dental_noise, "por_locus_dental_noise")           \
  X(Table<VelarLocus>, velar, "por_locus_velar")                          \
  X(Table<VelarShort>, velar_short, "por_locus_velar_short")
RVM_USES(LociUses, LOCI_USES);

using S = Segment<LociUses>;
using Case = ConsonantCase<LociUses>;

// Places the edges from the immediate neighbours, then hands over to por_coart_Fv, which weighs
// the two neighbours against each other. por_ph_m also calls this rule and lays its own vowel rows
// over the result.
bool por_labial_Fv(rvm::Rule& r, const LociUses& u) {
  const Case c(r, u);
  const S& s = c.s;
  using L = LabialLocus;
  const auto& v = u.labial;
  s.apply(v[L::start]);
  // Narrow classes stand before wide ones. A phone that is both in i_set and front takes left_4
  // and never gets to left_5, so moving the front case up would hide the i_set row.
  pick<L>(s, {{on(c.prev, is(u.lab) && !is(u.w)), &v[L::left_1]},
              {on(c.prev, any_of(u.r_selector)), &v[L::left_2]},
              {on(c.prev, is(u.a) || is(u.alv)), &v[L::left_3]},
              {on(c.prev, i_set(u)), &v[L::left_4]},
              {on(c.prev, is(u.front)), &v[L::left_5]},
              {on(c.prev, u_set(u)), &v[L::left_6]}});
  // Before a: after a velar, or with no phone stream to the left at all,
  // both edges come down; otherwise the a pulls the right edge up.
  const bool a_lowers = c.at(c.prev, is(u.vel)) || !r.scan(u.left, u.phone, rvm::leftwards);
  // right_6_after_velar has to come before right_6, since the plain test for a would also hold and
  // win. The boolean is worked out beforehand and wrapped in when() so that it can be joined to
  // the test on the next phone.
  pick<L>(s, {{on(c.next, is(u.lab) && !is(u.w)), &v[L::right_1]},
              {on(c.next, any_of(u.r_selector)), &v[L::right_2]},
              {on(c.next, i_set(u)), &v[L::right_3]},
              {on(c.next, is(u.front)), &v[L::right_4]},
              {on(c.next, is(u.pal) || is(u.alv)), &v[L::right_5]},
              {on(c.next, is(u.a)) && rvm::when([a_lowers] { return a_lowers; }), &v[L::right_6_after_velar]},
              {on(c.next, is(u.a)), &v[L::right_6]},
              {on(c.next, u_set(u)), &v[L::right_7]}});
  // Must come last: the coarticulation rule reads F2_start and F2_end as the rows above have left
  // them.
  r.call(u.coart);
  return true;
}

// Carries one neighbour's colour through the consonant to the far edge. The left edge is adjusted
// for the phone after and the right edge for the phone before, and only when one neighbour belongs
// to the set and the other does not. Between two phones of i_set, for example, neither raise row
// applies.
bool por_coart_Fv(rvm::Rule& r, const LociUses& u) {
  const Case c(r, u);
  const S& s = c.s;
  using K = CoartLocus;
  const auto& v = u.coart_v;
  // The phone after, reached by stepping over exactly the current phone.
  const rvm::Place next = [&r, &u] {
    // Each step has to succeed in turn: find the phone from the left mark, step over it, land on
    // the right mark, then take the phone beyond. If one step over does not end on the right mark,
    // as when the segment spans more than one phone, the place does not exist and no edge is
    // touched.
    return r.scan(u.left, u.phone, rvm::rightwards) && r.over_token() && r.at(u.right) &&
           r.scan(u.right, u.phone, rvm::rightwards) && r.token_next(u.phone);
  };
  const bool reached = s.exists(next);
  const auto in = [&](const rvm::Place& p, const rvm::Pred& set) { return c.at(p, set); };
  // Not the plain negation of the test above: the phone must also exist. Without that, a missing
  // neighbour would count as lying outside the set and would trigger a shift.
  const auto not_in = [&](const rvm::Place& p, const rvm::Pred& set) { return c.there(p) && !s.holds(set, p); };
  if (reached) {
    const int16_t left = u.F2_start.get(r);
    // The bound of 200 keeps edges without a target out of the adjustment. An F2_start of 1100 may
    // be moved, while -2 stays -2; adding to it would turn the marker into a bogus frequency.
    if (not_in(c.prev, i_set(u)) && in(next, i_set(u)) && left > 200)
      s.apply(v[K::raise_left]);
    else if (not_in(c.prev, u_set(u)) && in(next, u_set(u)) && left > 200)
      s.apply(v[K::lower_left]);
    // Read after the left edge's row has been applied, so the test sees F2_end as it stands by
    // then. The left and right choices are independent, and a segment may get one of each.
    const int16_t right = u.F2_end.get(r);
    if (in(c.prev, i_set(u)) && not_in(next, i_set(u)) && right > 200)
      s.apply(v[K::raise_right]);
    else if (in(c.prev, u_set(u)) && not_in(next, u_set(u)) && right > 200)
      s.apply(v[K::lower_right]);
  }
  return true;
}

// Takes its edges wholly from the two neighbours, with no closing step. A neighbour that fits no
// case leaves its side at the start row's values.
bool por_pal_Fv(rvm::Rule& r, const LociUses& u) {
  const Case c(r, u);
  const S& s = c.s;
  using P = PalatalLocus;
  const auto& v = u.palatal;
  s.apply(v[P::start]);
  // The diaphone ghosts are tested first and so win over whatever other class the phone belongs
  // to. Likewise u_set precedes back or labial, and the named phones y, Y and i precede the
  // general front case.
  pick<P>(s, {{on(c.prev, is(u.ghost_C) || is(u.ghost_J)), &v[P::left_1]},
              {on(c.prev, u_set(u)), &v[P::left_2]},
              {on(c.prev, is(u.back) || is(u.lab)), &v[P::left_3]},
              {on(c.prev, is(u.y) || is(u.Y) || is(u.i)), &v[P::left_4]},
              {on(c.prev, is(u.front) || is(u.N) || is(u.ly)), &v[P::left_5]}});
  pick<P>(s, {{on(c.next, is(u.ghost_C) || is(u.ghost_J)), &v[P::right_1]},
              {on(c.next, u_set(u)), &v[P::right_2]},
              {on(c.next, is(u.back) || is(u.lab)), &v[P::right_3]},
              {on(c.next, is(u.y) || is(u.Y) || is(u.i)), &v[P::right_4]},
              {on(c.next, is(u.front) || is(u.N) || is(u.ly)), &v[P::right_5]}});
  return true;
}

// One edge takes the other's value where that is a target.
void copy_edge(rvm::Rule& r, const rvm::use::Short& into, const rvm::use::Short& from) {
  // The test for 1 or more keeps a missing target from overwriting a real one: with -2 in from and
  // 1900 in into, into stays 1900. The source edge is never changed.
  if (from.get(r) >= 1) into.set(r, from.get(r));
}

// Sets each edge from its neighbour and then may flatten the tracks by copying one edge over the
// other. The copies have to follow both pick lists, since they pass on the final value of the edge
// they trust.
bool por_high_pal_Fv(rvm::Rule& r, const LociUses& u) {
  const Case c(r, u);
  const S& s = c.s;
  using H = HighPalatalLocus;
  const auto& v = u.high_palatal;
  s.apply(v[H::start]);
  pick<H>(s, {{on(c.prev, any_of(u.palatal_nasal)), &v[H::left_1]},
              {on(c.prev, any_of(u.front_high)), &v[H::left_2]},
              {on(c.prev, is(u.back) || is(u.lab)), &v[H::left_3]},
              {on(c.prev, any_of(u.l_selector)), &v[H::left_4]},
              {on(c.prev, any_of(u.r_selector)), &v[H::left_5]}});
  // right_4 is a remainder case. Back, labial and r-like phones have been taken by the rows before
  // it, so it is left with vowels that are neither front nor back nor labial.
  pick<H>(s, {{on(c.next, any_of(u.front_high)), &v[H::right_1]},
              {on(c.next, is(u.back) || is(u.lab)), &v[H::right_2]},
              {on(c.next, any_of(u.r_selector)), &v[H::right_3]},
              {on(c.next, is(u.vow) && !is(u.front)), &v[H::right_4]}});
  // After an obstruent the glide holds its left values across the
  // segment; at a phrase's start, its right values.
  if (c.at(c.prev, is(u.con) && !is(u.son))) {
    // The two copies run in opposite directions and exclude each other, with the obstruent tested
    // first. With F2 at 2100 on the left and 1800 on the right, an obstruent before gives 2100 at
    // both edges, and a phrase start without one gives 1800 at both.
    copy_edge(r, u.F2_end, u.F2_start);
    copy_edge(r, u.F3_end, u.F3_start);
  } else if (r.scan(u.left, u.inton_phr, rvm::leftwards, rvm::Fencing::unfenced)) {
    copy_edge(r, u.F2_start, u.F2_end);
    copy_edge(r, u.F3_start, u.F3_end);
  }
  return true;
}

// Works in two stages: the edges from the neighbours for every phone that comes here, then formant
// and noise adjustments for s, z, d and t alone. por_ph_n calls it too, and for an n it ends after
// the first stage.
bool por_dental_Fv(rvm::Rule& r, const LociUses& u) {
  const Case c(r, u);
  const S& s = c.s;
  using D = DentalLocus;
  const auto& v = u.dental;
  const auto& noise = u.dental_noise;
  s.apply(v[D::start]);
  // The nullptr cases are not idle. They end the search with the start values kept, so a palatal
  // or front neighbour cannot fall through to u_set or to back or labial. N, y, Y, ly and i are
  // tested ahead of them and so still get left_3.
  pick<D>(s, {{on(c.prev, is(u.r_)), &v[D::left_1]},
              {on(c.prev, is(u.alv) && !is(u.l)), &v[D::left_2]},
              {on(c.prev, is(u.N) || is(u.y) || is(u.Y) || is(u.ly) || is(u.i)), &v[D::left_3]},
              {on(c.prev, is(u.pal)), nullptr},
              {on(c.prev, is(u.front)), nullptr},
              {on(c.prev, u_set(u)), &v[D::left_6]},
              {on(c.prev, is(u.back) || is(u.lab)), &v[D::left_7]}});
  // The phone after the r must be there and be neither high nor front.
  const bool r_before_low_back = c.there(c.after) && !c.at(c.after, is(u.high) || is(u.front));
  const bool nasal = c.at(c.self, is(u.n));
  // The order gives n a special path: it can still take right_1 to right_3, but its own nullptr
  // case then stops the search, so no u_set, back, labial or a row moves its right edge. An r
  // whose following phone is missing, high or front fails the first case and goes on down the
  // list.
  pick<D>(s, {{on(c.next, is(u.r_)) && rvm::when([r_before_low_back] { return r_before_low_back; }),
               &v[D::right_1]},
              {on(c.next, is(u.alv) && !is(u.l)), &v[D::right_2]},
              {on(c.next, is(u.y) || is(u.N) || is(u.ly) || is(u.Y) || is(u.i)), &v[D::right_3]},
              {on(c.next, is(u.pal)), nullptr},
              {rvm::when([nasal] { return nasal; }), nullptr},
              {on(c.next, u_set(u)), &v[D::right_6]},
              {on(c.next, is(u.back) || is(u.lab)), &v[D::right_7]},
              {on(c.next, is(u.a)), &v[D::right_8]}});
  // Leaves early for the other phones, so the rows and noise levels below never reach them.
  if (!c.at(c.self, is(u.s_) || is(u.z) || is(u.d) || is(u.t))) return true;
  const int16_t formants = u.num_formants.get(r);
  // The comparison is for an exact match with the table, so any other sr takes the wide branch.
  // That branch has a row for three formants only; with more, the edges stay as picked.
  if (u.sr.get(r) == noise[DentalNoise::narrow_rate].value) {
    if (formants == 3) {
      s.apply(v[D::narrow_3]);
    } else if (formants > 3) {
      s.apply(v[D::narrow]);
      // Applied on top of the narrow row, not in its place, so the female row has to come second.
      if (u.female_voice.get(r) == u.const_one.get(r)) s.apply(v[D::narrow_female]);
    }
  } else if (formants == 3) {
    s.apply(v[D::wide_3]);
  }
  // The level goes to the fourth formant's amplitude when three formants are rendered and to the
  // fifth's otherwise; the other amplitude is left alone.
  if (c.at(c.self, is(u.fric))) {
    if (formants == 3)
      u.A4F.set(r, noise[DentalNoise::fric_3].value);
    else if (formants == 4)
      u.A5F.set(r, noise[DentalNoise::fric_4].value);
    else
      u.A5F.set(r, noise[DentalNoise::fric_more].value);
  }
  if (c.at(c.self, is(u.stop))) {
    if (formants == 3) {
      u.burst_A4F.set(r, noise[DentalNoise::burst_3].value);
    } else if (formants == 4) {
      u.burst_A5F.set(r, noise[DentalNoise::burst_4].value);
    } else {
      // The r must follow within the same word: if the right mark coincides with a word edge, the
      // burst takes the ordinary level. The distinction is made only in this branch, so voices
      // with three or four formants do not get it.
      const bool inside_word_before_r = !r.synced(u.right, u.word_edge) && c.at(c.next, is(u.r_));
      u.burst_A5F.set(r, noise[inside_word_before_r ? DentalNoise::burst_before_r : DentalNoise::burst_more].value);
    }
    // The gain goes only to amplitudes of 1 or more, so an unset one is not turned into a level.
    // With a gain of 3, a burst at 50 becomes 53 and one at -2 stays there. This has to follow the
    // assignments above, which would otherwise overwrite the sum.
    if (c.at(c.self, is(u.voiced)))
      for (const rvm::use::Short* b : {&u.burst_A4F, &u.burst_A5F})
        if (b->get(r) >= 1) add(r, *b, noise[DentalNoise::voiced_gain].value);
  }
  return true;
}

// Sets the left edge, then the right, then lets a preceding pause correct the left, and last
// narrows the F2 movement of a short segment. por_ph_ng starts from the result of all four steps.
bool por_velar_Fv(rvm::Rule& r, const LociUses& u) {
  const Case c(r, u);
  const S& s = c.s;
  using V = VelarLocus;
  const auto& v = u.velar;
  s.apply(v[V::start]);
  const bool glide_after_i_nas = c.at(c.before_prev, is(u.i_nas));
  // o, c and the high back phones come before the general back or labial row, which would
  // otherwise absorb them. A nasal glide counts with the i group only when the phone before it is
  // i~; any other nasal glide goes on to the later cases.
  pick<V>(s, {{on(c.prev, is(u.vel)), &v[V::left_1]},
              {on(c.prev, is(u.alv) && !is(u.r_) && !is(u.l)), &v[V::left_2]},
              {on(c.prev, is(u.a)), &v[V::left_3]},
              {on(c.prev, is(u.i) || is(u.y) || is(u.N) || is(u.ly) || is(u.Y)) ||
                   (on(c.prev, any_of(u.nasal_glide)) && rvm::when([glide_after_i_nas] { return glide_after_i_nas; })),
               &v[V::left_4]},
              {on(c.prev, is(u.front) && is(u.mid)), &v[V::left_5]},
              {on(c.prev, is(u.pal)), &v[V::left_6]},
              {on(c.prev, (is(u.back) && is(u.high)) || is(u.w) || is(u.W)), &v[V::left_7]},
              {on(c.prev, is(u.o)), &v[V::left_8]},
              {on(c.prev, is(u.c_)), &v[V::left_9]},
              {on(c.prev, is(u.back) || is(u.lab)), &v[V::left_10]}});
  const bool after_pause = c.at(c.prev, any_of(u.pause));
  // The result tells whether one of these six cases held. Only when none did does the code below
  // look at the remaining phones, so the two lists act as a single first-match order.
  const bool right = pick<V>(s, {{on(c.next, is(u.vel)), &v[V::right_1]},
                                 {on(c.next, any_of(u.w_selector)), &v[V::right_2]},
                                 {on(c.next, is(u.alv) && !is(u.r_) && !is(u.l)), &v[V::right_3]},
                                 {on(c.next, is(u.a)), &v[V::right_4]},
                                 {on(c.next, is(u.i) || is(u.y) || is(u.i_nas) || is(u.N) || is(u.ly)), &v[V::right_5]},
                                 {on(c.next, is(u.front) || is(u.pal)), &v[V::right_6]}});
  // The rounded and the open back vowels after a pause also set the left
  // edge's F2.
  if (!right) {
    if (c.at(c.next, (is(u.back) && is(u.high)) || is(u.w) || is(u.W))) {
      s.apply(v[V::right_7]);
      // Comes after the right-edge row so that the pause's correction has the last word. It stands
      // outside the pick list because one following vowel then applies two rows, where a pick
      // applies one.
      if (after_pause) s.apply(v[V::after_pause_round]);
    } else if (c.at(c.next, is(u.o))) {
      s.apply(v[V::right_8]);
      if (after_pause) s.apply(v[V::after_pause_round]);
    } else if (c.at(c.next, is(u.c_))) {
      s.apply(v[V::right_9]);
      if (after_pause) s.apply(v[V::after_pause_open_o]);
    } else {
      pick<V>(s, {{on(c.next, is(u.back) || is(u.lab)), &v[V::right_10]}});
    }
  }
  // A short velar draws its F2 edges toward each other when they lie far
  // apart.
  const auto& k = u.velar_short[VelarShort::short_velar];
  const int16_t a = u.F2_start.get(r), b = u.F2_end.get(r);
  // Both edges must be real targets, or a -2 would be averaged in as if it were a frequency. The
  // limits are strict: a duration equal to below_ms, or a difference equal to spread, leaves the
  // edges alone. Both subtractions are tested because either edge may be the higher.
  if (a >= 1 && b >= 1 && u.dur.get(r) < rvm::Real(k.below_ms) && (a - b > k.spread || b - a > k.spread)) {
    // The sum is formed as an int, so two large int16_t values cannot overflow before the halving.
    const int16_t mean = static_cast<int16_t>((a + b) / 2);
    u.F2_start.set(r, mean);
    // The start goes all the way to the mean, the end only part of the way. With 2000 and 1400 the
    // mean is 1700; a part of 5000 (one half) then moves the end to 1550. The movement thus
    // shrinks from 600 to 150 but keeps its direction.
    const rvm::Real moved = rvm::Real(b) + rvm::Real::raw(k.part) * rvm::Real(mean - b);
    u.F2_end.set(r, static_cast<int16_t>(moved.stored_int()));
  }
  return true;
}

}  // namespace

// The labial, dental and velar rules are also named in NASAL_USES, so a change to their edges
// shifts m, n and ng as well.
RVM_SHARED(por_labial_Fv);
// por_labial_Fv reaches this rule through the name listed in LOCI_USES, not by a direct call, so
// renaming it means changing that entry too.
RVM_SHARED(por_coart_Fv);
RVM_SHARED(por_pal_Fv);
RVM_SHARED(por_high_pal_Fv);
RVM_SHARED(por_dental_Fv);
RVM_SHARED(por_velar_Fv);

}  // namespace ptbr::consonants
