// The consonant loci: the F2 and F3 (for labials and dentals F4 and F5
// too) a consonant's tracks reach at its left edge (from the phone before)
// and its right edge (toward the phone after). Each rule sets its
// defaults, then the first left-edge case that holds, then the first
// right-edge case, then its final steps; a nested case is a list of its
// own. The values are the tables ital_locus_* of loci.data, their rows
// named by the cases here. -2 marks an edge with no target of its own,
// -1 one that repeats the other edge.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/itit61/consonants/consonants.h"
#include "Engine/Languages/itit61/consonants/segment_case.h"
#include "Engine/Languages/itit61/consonants/locus_rows.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace itit61::consonants {
namespace {

using lang_common::acoustic::F2e;
using lang_common::acoustic::F2s;
using lang_common::acoustic::F3e;
using lang_common::acoustic::F3s;
using lang_common::acoustic::on;
using lang_common::acoustic::Segment;
using rvm::any_of;
using rvm::is;
using rvm::otherwise;

// HighPalatalLocus is built from the same four columns, so a change here alters both tables.
#define PALATAL_COLUMNS(C) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end)
// The numbers count clauses in the order they are tried, separately for each side. They do not
// pair up by phone: PL29 is left_3 but right_4, and PL32 with PL33 is left_4 but right_2.
#define PALATAL_ROWS(R)                                                                                    \
  R(start, "start") R(left_1, "left_1") R(left_2, "left_2") R(left_3, "left_3") R(left_4, "left_4")        \
  R(right_1, "right_1") R(right_2, "right_2") R(right_3, "right_3") R(right_4, "right_4")
RVM_TABLE(PalatalLocus, PALATAL_COLUMNS, PALATAL_ROWS);

// F4 and F5 have a start and no end column. LabialLocus shares these columns.
#define DENTAL_COLUMNS(C) \
  C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(cell, F4_start) C(cell, F5_start)
// A left_ or right_ number names the outer clause, chosen by the neighbour on that side, and the
// suffix names the nested case, often chosen by the other neighbour. The rows after right_6 belong
// to the final steps and are laid over what the two edges gave.
#define DENTAL_ROWS(R)                                                                                            \
  R(start, "start") R(left_1, "left_1") R(left_2_before_front_high, "left_2_before_front_high")                  \
  R(left_2_before_front, "left_2_before_front") R(left_2_before_back, "left_2_before_back") R(left_2, "left_2")   \
  R(left_3_before_front, "left_3_before_front") R(left_3, "left_3")                                              \
  R(left_4_before_front_high, "left_4_before_front_high") R(left_4_before_back_round, "left_4_before_back_round") \
  R(left_5_unstressed, "left_5_unstressed") R(left_5, "left_5")                                                  \
  R(left_6_before_front_high, "left_6_before_front_high") R(left_6, "left_6") R(left_7, "left_7")                \
  R(left_8, "left_8") R(right_1, "right_1") R(right_2_after_back, "right_2_after_back")                          \
  R(right_2_unstressed, "right_2_unstressed") R(right_2, "right_2") R(right_3_after_back, "right_3_after_back")  \
  R(right_3_after_palatal, "right_3_after_palatal") R(right_3, "right_3")                                        \
  R(right_4_after_front, "right_4_after_front") R(right_4_unstressed, "right_4_unstressed")                      \
  R(right_4, "right_4") R(right_5, "right_5") R(right_6, "right_6")                                              \
  R(word_start_before_front_high, "word_start_before_front_high")                                                \
  R(narrow_voice_class_3, "narrow_voice_class_3") R(narrow, "narrow") R(narrow_small_size, "narrow_small_size")  \
  R(voice_class_3, "voice_class_3") R(before_retroflex, "before_retroflex")
RVM_TABLE(DentalLocus, DENTAL_COLUMNS, DENTAL_ROWS);
// A single row: the noise level itself and the amount added to a voiced stop's bursts.
#define DENTAL_NOISE_COLUMNS(C) C(value, level) C(value, voiced_gain)
#define DENTAL_NOISE_ROWS(R) R(amplitude, "amplitude")
RVM_TABLE(DentalNoise, DENTAL_NOISE_COLUMNS, DENTAL_NOISE_ROWS);

// left_3 is divided by which back or low phone stands before, while left_7 is divided by the phone
// before that one.
#define HIGH_PALATAL_ROWS(R)                                                                                 \
  R(start, "start") R(left_1, "left_1") R(left_2, "left_2")                                                  \
  R(left_3_after_back_round, "left_3_after_back_round") R(left_3_after_open_o, "left_3_after_open_o")        \
  R(left_3_after_a, "left_3_after_a") R(left_4, "left_4") R(left_5, "left_5") R(left_6, "left_6")            \
  R(left_7_after_back, "left_7_after_back") R(left_7, "left_7") R(right_1, "right_1") R(right_2, "right_2")  \
  R(right_3, "right_3") R(right_4, "right_4") R(right_5, "right_5") R(right_6, "right_6") R(right_7, "right_7")
RVM_TABLE(HighPalatalLocus, PALATAL_COLUMNS, HIGH_PALATAL_ROWS);

// Four left clauses (2, 3, 6 and 8) are divided by the phone after. left_8 has no plain row, so in
// that clause the default stays unless a front high phone follows. The last three rows are final
// steps.
#define LABIAL_ROWS(R)                                                                                          \
  R(start, "start") R(left_1, "left_1") R(left_2_before_front_high, "left_2_before_front_high")                \
  R(left_2_before_open_o, "left_2_before_open_o") R(left_2, "left_2")                                          \
  R(left_3_before_front_high, "left_3_before_front_high") R(left_3_before_front, "left_3_before_front")        \
  R(left_3_before_open_o, "left_3_before_open_o") R(left_3, "left_3")                                          \
  R(left_4_before_front_high, "left_4_before_front_high") R(left_4, "left_4") R(left_5, "left_5")              \
  R(left_6_before_front_high, "left_6_before_front_high") R(left_6, "left_6") R(left_7, "left_7")              \
  R(left_8_before_front_high, "left_8_before_front_high") R(right_1, "right_1")                                \
  R(right_2_after_mid_front, "right_2_after_mid_front") R(right_2, "right_2") R(right_3, "right_3")            \
  R(right_4, "right_4") R(right_5, "right_5") R(right_6, "right_6")                                            \
  R(open_o_to_front_high, "open_o_to_front_high") R(steady_F3, "steady_F3") R(raise_F2, "raise_F2")
RVM_TABLE(LabialLocus, DENTAL_COLUMNS, LABIAL_ROWS);

// The consonant in hand, its edges, the values and literals the cases
// name, and what the dental rule's voice steps read.
#define LOCI_USES(X)                                                  \
  ITAL_SEGMENT_USES(X)                                                \
  ITAL_FORMANT_USES(X)                                  \
  X(Short, A3F, "A3F_targ")                                           \
  X(Short, A4F, "A4F_targ")                                           \
  X(Short, A5F, "A5F_targ")                                           \
  X(Short, burst_A3F, "burst_A3F")                                    \
  X(Short, burst_A4F, "burst_A4F")                                    \
  X(Short, burst_A5F, "burst_A5F")                                    \
  X(Short, voice_class, "voice_class")                                \
  X(Short, size_mode, "size_filter_mode")                             \
  X(Short, size_mode_1, "size_mode_1")                                \
  X(TokenField, sr, "word_klatt_tok.sr")                              \
  X(Field, stress, "phone.stress")                                    \
  X(Value, voiced, "phone.voicing=voic")                              \
  X(Value, stop, "phone.manner_of_artic=stop")                        \
  X(Value, fric, "phone.manner_of_artic=fric")                        \
  X(Value, lab, "phone.place_of_artic=lab")                           \
  X(Value, alv, "phone.place_of_artic=alv")                           \
  X(Value, pal, "phone.place_of_artic=pal")                           \
  X(Value, ret, "phone.place_of_artic=ret")                           \
  X(Value, low, "phone.height=low")                                   \
  X(Value, front, "phone.backness=front")                             \
  X(Value, back, "phone.backness=back")                               \
  X(Value, geminate, "phone.geminate=yes")                            \
  X(Value, a, "phone.name=a")                                         \
  X(Value, i, "phone.name=i")                                         \
  X(Value, y, "phone.name=y")                                         \
  X(Value, l, "phone.name=l")                                         \
  X(Value, n, "phone.name=n")                                         \
  X(Value, r_, "phone.name=r")                                        \
  X(Value, w, "phone.name=w")                                         \
  X(Text, PL11, "speech.PL11")                                        \
  X(Text, PL12, "speech.PL12")                                        \
  X(Text, PL15, "speech.PL15")                                        \
  X(Text, PL17, "speech.PL17")                                        \
  X(Text, PL18, "speech.PL18")                                        \
  X(Text, PL19, "speech.PL19")                                        \
  X(Text, PL20, "speech.PL20")                                        \
  X(Text, PL22, "speech.PL22")                                        \
  X(Text, PL23, "speech.PL23")                                        \
  X(Text, PL24, "speech.PL24")                                        \
  X(Text, PL25, "speech.PL25")                                        \
  X(Text, PL26, "speech.PL26")                                        \
  X(Text, PL27, "speech.PL27")                                        \
  X(Text, PL28, "speech.PL28")                                        \
  X(Text, PL29, "speech.PL29")                                        \
  X(Text, PL30, "speech.PL30")                                        \
  X(Text, PL31, "speech.PL31")                                        \
  X(Text, PL32, "speech.PL32")                                        \
  X(Text, PL33, "speech.PL33")                                        \
  X(Text, PL34, "speech.PL34")                                        \
  X(Text, PL35, "speech.PL35")                                        \
  X(Streams, PL13_unit, "speech.PL13_unit")                           \
  X(Streams, PL15_unit, "speech.PL15_unit")                           \
  X(Table<PalatalLocus>, palatal, "ital_locus_palatal")               \
  X(Table<DentalLocus>, dental, "ital_locus_dental")                  \
  X(Table<DentalNoise>, dental_noise, "ital_locus_dental_noise")      \
  X(Table<HighPalatalLocus>, high_palatal, "ital_locus_high_palatal") \
  X(Table<LabialLocus>, labial, "ital_locus_labial")
RVM_USES(LociUses, LOCI_USES);

using S = Segment<LociUses>;


// A phone with no geminate mark, or the one after a geminate one passed
// over (the labial rule's tests of the phone after, and of the one before
// in its right clause 2).
rvm::Place past_geminate(rvm::Rule& r, const LociUses& u, const rvm::Place& at) {
  // Returns a place that is worked out again at each test, not a position found once. It keeps its
  // own copy of the inner place but refers to the rule and its uses, so it must not outlive the
  // rule call. It steps over one phone at most: a second geminate in a row is accepted as it
  // stands. It fails if the inner place fails or no further phone is found.
  return [&r, &u, at] {
    if (!at()) return false;
    if (!r.is(u.geminate)) return true;
    return r.over_token() && r.token_next(u.phone);
  };
}

// The plainest of the four locus rules: defaults, one left case, one right case, and no final
// steps.
bool ital_pal_Fv(rvm::Rule& r, const LociUses& u) {
  const S s(r, u, S::Unfenced{});
  using P = PalatalLocus;
  const auto& v = u.palatal;
  const auto prev = s.prev(), next = s.next();
  // The defaults go first so that a neighbour found in no list, or no neighbour, leaves usable
  // values behind.
  s.apply(v[P::start]);
  // Cases are tried from the top and the first that holds is applied. There is no closing
  // otherwise, so an unlisted phone before leaves the start row in force.
  pick<P>(s, {{on(prev, any_of(u.PL12, u.PL11)), &v[P::left_1]},
              {on(prev, any_of(u.PL35, u.PL31)), &v[P::left_2]},
              {on(prev, any_of(u.PL29)), &v[P::left_3]},
              {on(prev, any_of(u.PL32, u.PL33)), &v[P::left_4]}});
  // Chosen by the phone after alone and applied after the left case, so where both rows fill the
  // same column the right one stands.
  pick<P>(s, {{on(next, any_of(u.PL18, u.PL19)), &v[P::right_1]},
              {on(next, any_of(u.PL32, u.PL33)), &v[P::right_2]},
              {on(next, any_of(u.PL35, u.PL31)), &v[P::right_3]},
              {on(next, any_of(u.PL29)), &v[P::right_4]}});
  return true;
}

// Works in two parts: the formant loci from the neighbours, then adjustments by sampling rate and
// voice class together with the noise amplitudes. An n goes through the first part and leaves
// before the second.
bool ital_dental_Fv(rvm::Rule& r, const LociUses& u) {
  const S s(r, u, S::Unfenced{});
  using D = DentalLocus;
  const auto& v = u.dental;
  const auto prev = s.prev(), next = s.next(), self = s.self();
  // These names are local to this rule. Here back_round is PL29 and PL27, and PL35 with PL31 is
  // high_back; in ital_labial_Fv back_round means PL35 and PL31, so conditions cannot be copied
  // between the two as they stand.
  const rvm::Pred front_high = any_of(u.PL34, u.PL26), back_round = any_of(u.PL29, u.PL27),
                  high_back = any_of(u.PL35, u.PL31), mid_front = any_of(u.PL32, u.PL33);
  // Asked of the phone before in the left cases and of the phone after in the right ones, not of
  // the consonant itself.
  const rvm::Pred unstressed = rvm::equals(u.stress, 0);
  s.apply(v[D::start]);
  // pick reports whether a case held, so an alveolar before takes left_1 and the whole nested
  // chain is skipped.
  if (!pick<D>(s, {{on(prev, is(u.alv)), &v[D::left_1]}})) {
    // The phone before chooses the clause and the phone after usually chooses the row within it.
    // Once a clause is entered no later one is tried, even if none of its rows fits: after PL30, a
    // following phone that is neither front high nor back round applies nothing, and the defaults
    // remain.
    if (s.holds(back_round, prev))
      pick<D>(s, {{on(next, front_high), &v[D::left_2_before_front_high]},
                  {on(next, is(u.front) || is(u.pal)), &v[D::left_2_before_front]},
                  {on(next, is(u.back)), &v[D::left_2_before_back]},
                  {otherwise, &v[D::left_2]}});
    else if (s.holds(high_back, prev))
      pick<D>(s, {{on(next, is(u.front)), &v[D::left_3_before_front]}, {otherwise, &v[D::left_3]}});
    else if (s.holds(any_of(u.PL30), prev))
      pick<D>(s, {{on(next, front_high), &v[D::left_4_before_front_high]},
                  {on(next, back_round), &v[D::left_4_before_back_round]}});
    else if (s.holds(front_high, prev))
      pick<D>(s, {{on(prev, unstressed), &v[D::left_5_unstressed]}, {otherwise, &v[D::left_5]}});
    else if (s.holds(mid_front, prev))
      pick<D>(s, {{on(next, front_high), &v[D::left_6_before_front_high]}, {otherwise, &v[D::left_6]}});
    else
      pick<D>(s, {{on(prev, is(u.pal)), &v[D::left_7]}, {on(prev, is(u.r_)), &v[D::left_8]}});
  }
  // An l is alveolar too but is kept out of right_1, so it goes on to the nested tests like other
  // phones.
  if (!pick<D>(s, {{on(next, is(u.alv) && !is(u.l)), &v[D::right_1]}})) {
    // Within a clause the phone before is asked ahead of stress. An unstressed high back vowel
    // after a back phone therefore takes right_2_after_back, not right_2_unstressed, and a front
    // phone before has the same priority in clause 4.
    if (s.holds(high_back, next))
      pick<D>(s, {{on(prev, is(u.back)), &v[D::right_2_after_back]},
                  {on(next, unstressed), &v[D::right_2_unstressed]},
                  {otherwise, &v[D::right_2]}});
    else if (s.holds(back_round, next))
      pick<D>(s, {{on(prev, is(u.back)), &v[D::right_3_after_back]},
                  {on(prev, any_of(u.PL34, u.PL26, u.PL24)), &v[D::right_3_after_palatal]},
                  {otherwise, &v[D::right_3]}});
    else if (s.holds(front_high, next))
      pick<D>(s, {{on(prev, is(u.front)), &v[D::right_4_after_front]},
                  {on(next, unstressed), &v[D::right_4_unstressed]},
                  {otherwise, &v[D::right_4]}});
    else
      pick<D>(s, {{on(next, mid_front), &v[D::right_5]}, {on(next, is(u.pal)), &v[D::right_6]}});
  }
  // Laid over both edges, so it must follow the two chains. It needs a PL13_unit edge before the
  // consonant and a front high phone after it.
  if (s.edge_before(u.PL13_unit) && s.holds(front_high, next)) s.apply(v[D::word_start_before_front_high]);
  // A nasal n keeps the loci found so far; the rate, voice class and noise steps below do not
  // reach it.
  if (s.holds(is(u.n), self)) return true;
  const int16_t voice_class = u.voice_class.get(r);
  // At a rate of 8000 the narrow rows are used and the retroflex case is not tried. At other rates
  // voice class 3 has its own row, and the remaining classes get a change only before a retroflex.
  if (u.sr.get(r) == 8000) {
    if (voice_class == 3) {
      s.apply(v[D::narrow_voice_class_3]);
    } else {
      // Two layers: the narrow row first, then the small-size row on top when the current size
      // mode equals size_mode_1. Swapping them would let the general row overwrite the special
      // one.
      s.apply(v[D::narrow]);
      if (u.size_mode.get(r) == u.size_mode_1.get(r)) s.apply(v[D::narrow_small_size]);
    }
  } else if (voice_class == 3) {
    s.apply(v[D::voice_class_3]);
  } else if (!s.edge_after(u.PL15_unit) && s.holds(is(u.ret), next)) {
    // Reached only when no PL15_unit edge stands between the consonant and the retroflex.
    s.apply(v[D::before_retroflex]);
  }
  // The noise of the consonant: the third parallel amplitude for voice
  // class 3, the fourth for 4, the fifth otherwise.
  const auto& noise = u.dental_noise[DentalNoise::amplitude];
  // This pointer and the next are chosen by the same test, so the frication and burst amplitudes
  // stay on the same formant: class 4 gives A4F and burst_A4F.
  const rvm::use::Short* const which = voice_class == 3 ? &u.A3F : voice_class == 4 ? &u.A4F : &u.A5F;
  const rvm::use::Short* const burst = voice_class == 3 ? &u.burst_A3F : voice_class == 4 ? &u.burst_A4F : &u.burst_A5F;
  // A fricative sets its steady noise and returns, so the burst amplitudes are written for stops
  // alone.
  if (s.holds(is(u.fric), self)) {
    which->set(r, noise.level);
    // Comparing the pointer asks whether the voice class was neither 3 nor 4. Only then does a
    // PL17 phone get the same level on A4F as well as on A5F.
    if (which == &u.A5F && s.holds(any_of(u.PL17), self)) u.A4F.set(r, noise.level);
    return true;
  }
  if (s.holds(is(u.stop), self)) {
    // The level is stored before the gain is added, so the chosen burst receives both. The gain
    // goes to each of the three bursts that is already 1 or more: with level 50 and gain 5 the
    // chosen one ends at 55, another at 40 rises to 45, and one at 0 stays silent.
    burst->set(r, noise.level);
    if (s.holds(is(u.voiced), self))
      for (const rvm::use::Short* b : {&u.burst_A3F, &u.burst_A4F, &u.burst_A5F})
        if (b->get(r) >= 1) b->set(r, static_cast<int16_t>(b->get(r) + noise.voiced_gain));
  }
  return true;
}

// Besides standing as a rule of its own, this is the base that ital_ph_L and ital_ph_y call and
// then adjust. It writes F2 and F3 alone, so F1, F4, F5 and voicing are left to the caller.
bool ital_high_pal_Fv(rvm::Rule& r, const LociUses& u) {
  const S s(r, u, S::Unfenced{});
  using H = HighPalatalLocus;
  const auto& v = u.high_palatal;
  // prev2, the phone two back, serves a single test, the split of left clause 7.
  const auto prev = s.prev(), next = s.next(), self = s.self(), prev2 = s.before_prev();
  s.apply(v[H::start]);
  const rvm::Pred palatal = any_of(u.PL24, u.PL22, u.PL26);
  // The two direct cases come first. After them a back or low phone before has a clause to itself:
  // if it is in none of PL35, PL31, PL29 and PL30, no row is applied and the labial and alveolar
  // cases are not tried either. PL25 is looked at last, so a phone that is both alveolar and in
  // PL25 takes left_6.
  if (!pick<H>(s, {{on(prev, palatal), &v[H::left_1]}, {on(prev, is(u.i)), &v[H::left_2]}})) {
    if (s.holds(is(u.back) || is(u.low), prev))
      pick<H>(s, {{on(prev, any_of(u.PL35, u.PL31)), &v[H::left_3_after_back_round]},
                  {on(prev, any_of(u.PL29)), &v[H::left_3_after_open_o]},
                  {on(prev, any_of(u.PL30)), &v[H::left_3_after_a]}});
    else if (!pick<H>(s, {{on(prev, is(u.lab)), &v[H::left_4]},
                          {on(prev, any_of(u.PL23)), &v[H::left_5]},
                          {on(prev, is(u.alv)), &v[H::left_6]}}) &&
             s.holds(any_of(u.PL25), prev))
      pick<H>(s, {{on(prev2, is(u.back) || is(u.lab)), &v[H::left_7_after_back]}, {otherwise, &v[H::left_7]}});
  }
  // One flat list, with none of the nesting of the left side. A following phone outside it, or
  // none at all, leaves the end as the rows above set it.
  pick<H>(s, {{on(next, palatal), &v[H::right_1]},
              {on(next, any_of(u.PL34)), &v[H::right_2]},
              {on(next, any_of(u.PL35, u.PL31)), &v[H::right_3]},
              {on(next, any_of(u.PL29)), &v[H::right_4]},
              {on(next, any_of(u.PL30)), &v[H::right_5]},
              {on(next, is(u.lab)), &v[H::right_6]},
              {on(next, any_of(u.PL28)), &v[H::right_7]}});
  // The lateral's F2 keeps one level: its own start before another
  // lateral, else the higher of its two edges.
  if (s.holds(any_of(u.PL22), self)) {
    // A start of 1900 and an end of 2100 both become 2100. The marks take part in the comparison
    // as plain numbers, so an end of -2 beside a start of 1900 becomes 1900. Before another
    // lateral the start wins even if it is lower.
    if (s.holds(any_of(u.PL22), next))
      u.F2_end.set(r, u.F2_start.get(r));
    else if (u.F2_start.get(r) <= u.F2_end.get(r))
      u.F2_start.set(r, u.F2_end.get(r));
    else
      u.F2_end.set(r, u.F2_start.get(r));
    // Returning here keeps the averaging below away from the lateral, whose F2 must stay written
    // on both edges.
    return true;
  }
  // PL26 phones take this step whatever their neighbours, PL24 phones only after another PL24
  // phone.
  if (s.holds(any_of(u.PL26), self) || (s.holds(any_of(u.PL24), prev) && s.holds(any_of(u.PL24), self))) {
    for (const auto [a, b] : {std::pair{F2s, F2e}, std::pair{F3s, F3e}})
      if (s.get(a) >= 1 && s.get(b) >= 1) {
        // Start and end become their mean and the end repeats it: 2200 and 2400 give 2300 and -1.
        // F2 and F3 are judged separately, so a mark on one does not stop the other from being
        // levelled.
        s.set(a, static_cast<int16_t>((s.get(a) + s.get(b)) / 2));
        s.set(b, -1);
      }
  }
  return true;
}

// Left and right cases look across to the far neighbour, often past a geminate phone, and two
// final steps then overwrite the result. ital_ph_w calls this rule for its base values and lowers
// F2 and F3 afterwards.
bool ital_labial_Fv(rvm::Rule& r, const LociUses& u) {
  const S s(r, u, S::Unfenced{});
  using L = LabialLocus;
  const auto& v = u.labial;
  const auto prev = s.prev(), self = s.self(), next = s.next();
  // The phone after in left clauses 2, 3, 6 and 8 and right clause 2, and
  // the one before in right clause 2, pass over one geminate phone.
  const auto next_g = past_geminate(r, u, next), prev_g = past_geminate(r, u, prev);
  // back_round is PL35 and PL31 here, unlike in the dental rule; PL29 stands apart as open_o.
  const rvm::Pred front_high = any_of(u.PL34, u.PL26), mid_front = any_of(u.PL32, u.PL33),
                  open_o = any_of(u.PL29), back_round = any_of(u.PL35, u.PL31);
  // Used twice: it selects left clause 4 and it rules out right clause 2.
  const bool word_start = s.edge_before(u.PL13_unit);
  s.apply(v[L::start]);
  // The order decides overlaps. An a, an alveolar or a front high phone before is tested ahead of
  // word_start, so its clause holds even across the word edge. The clauses below word_start are
  // reached only inside a word. Clause 4 tests the phone directly after, not the one past a
  // geminate.
  if (!pick<L>(s, {{on(prev, is(u.lab)), &v[L::left_1]}})) {
    if (s.holds(is(u.a) || is(u.alv) || is(u.l), prev))
      pick<L>(s, {{on(next_g, front_high), &v[L::left_2_before_front_high]},
                  {on(next_g, open_o), &v[L::left_2_before_open_o]},
                  {otherwise, &v[L::left_2]}});
    else if (s.holds(front_high, prev))
      pick<L>(s, {{on(next_g, front_high), &v[L::left_3_before_front_high]},
                  {on(next_g, is(u.front) || is(u.pal)), &v[L::left_3_before_front]},
                  {on(next_g, open_o), &v[L::left_3_before_open_o]},
                  {otherwise, &v[L::left_3]}});
    else if (word_start)
      pick<L>(s, {{on(next, front_high), &v[L::left_4_before_front_high]}, {otherwise, &v[L::left_4]}});
    else if (s.holds(back_round, prev))
      s.apply(v[L::left_5]);
    else if (s.holds(mid_front, prev))
      pick<L>(s, {{on(next_g, front_high), &v[L::left_6_before_front_high]}, {otherwise, &v[L::left_6]}});
    else if (s.holds(is(u.pal), prev))
      s.apply(v[L::left_7]);
    else if (s.holds(open_o, prev))
      pick<L>(s, {{on(next_g, front_high), &v[L::left_8_before_front_high]}});
  }
  // With no phone before, a test that asks that the phone before is not
  // something holds.
  const bool prev_there = s.exists(prev_g);
  // Asked past a geminate, whereas the i and y test below looks at the phone directly before. The
  // existence test has to come first in both, so that a missing phone counts as not being one of
  // these.
  const bool prev_not_front_or_open = !prev_there || !s.holds(any_of(u.PL34, u.PL26, u.PL29), prev_g);
  const bool prev_not_i_y = !s.exists(prev) || !s.holds(is(u.i) || is(u.y), prev);
  // The result is kept in a flag because clauses 2 and 3 carry conditions on both neighbours,
  // which sit outside a single list of cases. A w after the consonant is labial but does not count
  // here.
  bool right = pick<L>(s, {{on(next, is(u.lab) && !is(u.w)), &v[L::right_1]}});
  // If the word starts here, or the phone before is front high or PL29, this clause is passed
  // over. The lists below have no front high test of their own, so such a consonant usually keeps
  // the end it already has.
  if (!right && !word_start && prev_not_front_or_open && s.holds(front_high, next_g)) {
    // The closing otherwise means some row is applied, which is why the flag can be raised without
    // looking at the result of pick.
    pick<L>(s, {{on(prev_g, mid_front), &v[L::right_2_after_mid_front]}, {otherwise, &v[L::right_2]}});
    right = true;
  }
  // A mid-front phone directly after an i or y plus consonant does not get this row; it falls
  // through to the last list.
  if (!right && prev_not_i_y && s.holds(mid_front, next)) {
    s.apply(v[L::right_3]);
    right = true;
  }
  if (!right)
    pick<L>(s, {{on(next, is(u.a) || is(u.alv) || is(u.l) || any_of(u.PL28)), &v[L::right_4]},
                {on(next, back_round), &v[L::right_5]},
                {on(next, any_of(u.PL23)), &v[L::right_6]}});
  // Replaces what both edges chose, so it must come after them. The return at its end also keeps
  // raise_F2 from being laid on top.
  if (s.holds(open_o, prev) && s.holds(front_high, next)) {
    s.apply(v[L::open_o_to_front_high]);
    if (s.holds(any_of(u.PL20), self)) {
      // Levels F3 downward. Start 2300 and end 2500 leave 2300 with the end at -1; 2500 and 2300
      // leave 2300 with the start at -1. If the two are equal the end is the one marked.
      const int16_t a = u.F3_start.get(r), b = u.F3_end.get(r);
      if (a >= 1 && b >= 1) {
        // The lower edge keeps its value, the other repeats it.
        (b < a ? u.F3_start : u.F3_end).set(r, int16_t{-1});
      } else {
        // With a mark on either edge there is no lower value to choose, so the row supplies F3
        // instead.
        s.apply(v[L::steady_F3]);
      }
    }
    return true;
  }
  // The same condition is put to both neighbours, and both must meet it before a PL15 consonant
  // gets the raised F2. A missing neighbour cannot supply that match.
  const rvm::Pred inner = is(u.front) || is(u.pal) || is(u.alv) || is(u.a);
  if (s.holds(any_of(u.PL15), self) && s.holds(inner, prev) && s.holds(inner, next)) s.apply(v[L::raise_F2]);
  return true;
}

}  // namespace

// LATERAL_USES refers to ital_high_pal_Fv and ital_labial_Fv by name as text, so renaming either
// function means changing that list as well.
RVM_SHARED(ital_pal_Fv);
RVM_SHARED(ital_dental_Fv);
RVM_SHARED(ital_high_pal_Fv);
RVM_SHARED(ital_labial_Fv);

}  // namespace itit61::consonants
