// The two r phones: r, a tap or short trill by its place and length, and
// R, a long trill. Both take the trill's formants from the phones around
// them (fin_trill_Fv), lay their source phases straight on the tracks
// (r by one of five patterns, R by its cycles; r_phases.cpp), correct
// their formants beside consonants and submit their tilt
// (add_TL_to_trill). The numbers are the tables fin_trill_formants,
// fin_r and fin_r_open_voicing of loci.data.
#include <cstdint>
#include <vector>

#include "Engine/Languages/fifi/loci/loci.h"
#include "Engine/Languages/fifi/loci/locus_case.h"
#include "Engine/Languages/fifi/loci/r_phases.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace fifi::loci {
namespace {

using rvm::is;
using rvm::named;
using rvm::Real;

// Each row is given as an identifier and as the same name in a string; the rules pick rows by the
// identifier, so a new row needs both spellings here. The left_ rows are chosen for the phone
// before the trill, the right_ rows for the phone after it.
#define TRILL_ROWS(R)                                                                                           \
  R(start, "start") R(four_formants, "four_formants")                                                          \
  R(left_back_low_before_front_high, "left_back_low_before_front_high") R(left_back_low, "left_back_low")      \
  R(left_back_mid, "left_back_mid") R(left_back_high, "left_back_high")                                        \
  R(left_front_high_unround, "left_front_high_unround") R(left_front_high, "left_front_high")                  \
  R(left_front_mid_unround, "left_front_mid_unround") R(left_front_round, "left_front_round")                  \
  R(left_front_low, "left_front_low") R(left_r, "left_r") R(left_alveolar, "left_alveolar")                   \
  R(left_velar_before_front, "left_velar_before_front") R(left_velar_before_back, "left_velar_before_back")    \
  R(left_velar_before_l, "left_velar_before_l")                                                                \
  R(right_back_low_after_front_high, "right_back_low_after_front_high") R(right_back_low, "right_back_low")    \
  R(right_back_mid, "right_back_mid") R(right_back_high, "right_back_high")                                    \
  R(right_front_high_unround, "right_front_high_unround") R(right_front_high, "right_front_high")              \
  R(right_front_mid_unround, "right_front_mid_unround") R(right_front_round, "right_front_round")              \
  R(right_front_low, "right_front_low") R(right_r, "right_r") R(right_obstruent, "right_obstruent")            \
  R(right_l_before_other, "right_l_before_other") R(right_velar, "right_velar") R(R_before_back, "R_before_back")
RVM_TABLE(TrillFormants, FIN_EDGE_COLUMNS, TRILL_ROWS);
// One column, value, serves both tables below, whose rows each hold a single number.
#define R_VALUE(C) C(value, value)
#define R_ROWS(R)                                                                                                 \
  R(B4, "B4") R(F1_end_before_low, "F1_end_before_low") R(F1_end_before_high, "F1_end_before_high")              \
  R(F1_end, "F1_end") R(F1_raise_before_pause, "F1_raise_before_pause")                                          \
  R(three_phase_above_ms, "three_phase_above_ms")                                                                \
  R(three_phase_before_obstruent_above_ms, "three_phase_before_obstruent_above_ms")                             \
  R(six_cycles_above_ms, "six_cycles_above_ms") R(tilt_high_F4, "tilt_high_F4") R(tilt_high, "tilt_high")        \
  R(tilt_mid_F4, "tilt_mid_F4") R(tilt_mid, "tilt_mid") R(tilt_low_F4, "tilt_low_F4") R(tilt_low, "tilt_low")
RVM_TABLE(RValues, R_VALUE, R_ROWS);
#define OPEN_ROWS(R)                                                                                           \
  R(before_back_high, "before_back_high") R(before_back_mid, "before_back_mid") R(before_back, "before_back") \
  R(before_front_high_unround, "before_front_high_unround") R(before_front_high, "before_front_high")         \
  R(before_front_mid, "before_front_mid") R(other, "other") R(female_drop, "female_drop")
RVM_TABLE(OpenVoicing, R_VALUE, OPEN_ROWS);

// One list of uses serves all the rules here, and they work on the same variables: fin_trill_Fv
// leaves the formants that fin_ph_r then adjusts and add_TL_to_trill reads, and submit sets the
// done flags for whichever pattern ran. Several Rule entries name functions defined below, so a
// function and its string have to be renamed together.
#define TRILL_USES(X)                                                                                           \
  FIN_SEGMENT_USES(X)                                                                                           \
  FIN_FORMANT_USES(X)                                                                                           \
  FIN_FEATURE_USES(X)                                                                                           \
  X(Ptr, chunk_start, "chunk_start") X(Ptr, chunk_end, "chunk_end_ptr") X(Ptr, syll_start, "syll_start_ptr") \
  X(Real, start_time, "seg_start_time") X(Real, end_time, "seg_end_time") X(Real, dur, "seg_dur")              \
  X(Short, syll_mark, "syll_mark") X(Short, num_formants, "num_formants") X(Short, TL_voice, "TL_voice")        \
  X(Short, AH_voice, "AH_voice") X(TokenField, breathi, "voice_rec.breathi")                                   \
  X(TokenField, vocal_tract, "voice_rec.vocal_tract") X(Short, B4, "B4") X(Short, TL, "TL")                     \
  X(Short, TL_done, "TL_done") X(Short, AV_done, "AV_done") X(Short, AH_done, "AH_done")                       \
  X(Short, AF_done, "AF_done") X(Short, AH_stream, "AH_stream") X(Short, TL_stream, "TL_stream")               \
  X(Short, A3F_stream, "A3F_stream") X(Short, A4F_stream, "A4F_stream") X(Short, A5F_stream, "A5F_stream")    \
  X(Value, w, "phone.name=w") X(Text, ph_r, "fin_ph.r") X(Text, ph_l, "fin_ph.l") X(Text, K16, "loci.K16")    \
  X(Text, K20, "loci.K20") X(Streams, syllable_edge, "loci.syllable") X(Rule, trill_Fv, "fin_trill_Fv")       \
  X(Rule, tilt, "add_TL_to_trill") X(Rule, add_tilt, "add_tilt") X(Rule, doAV, "doAV") X(Rule, doAF, "doAF")   \
  X(Rule, put, "addStreamArraySsVal") X(Rule, nf_three, "nf_three_ph_r") X(Rule, init_two, "init_two_ph_r")   \
  X(Rule, fin_two, "fin_two_ph_r") X(Rule, fin_three, "fin_three_ph_r")                                       \
  X(Rule, intervocalic, "fin_intervocalic_r") X(Table<TrillFormants>, formants, "fin_trill_formants")         \
  X(Table<RValues>, v, "fin_r") X(Table<OpenVoicing>, open, "fin_r_open_voicing")
RVM_USES(TrillUses, TRILL_USES);

using TrillCase = ConsonantCase<TrillUses>;
using T = TrillFormants;
using V = RValues;

// Only a breathiness of exactly 100 counts as fully breathy; 99 does not.
RSegment segment_of(rvm::Rule& r, const TrillUses& u) {
  return r_segment(u.start_time.get(r), u.end_time.get(r), u.dur.get(r), u.TL_voice.get(r), u.AH_voice.get(r),
                   u.breathi.get(r) == 100);
}

// Submits the phases in their order; a submission that fails is passed
// over and the next one made. The voicing is done, the aspiration too,
// and the frication where a phase gave one.
void submit(rvm::Rule& r, const TrillUses& u, const std::vector<Submission>& phases) {
  const TrillCase c(r, u);
  bool frication = false;
  for (const Submission& p : phases) {
    // A phase that begins at the segment's start is anchored to the left token, one that ends at
    // its end to the right token, and 0 stands for no anchor. The middle one of three phases
    // passes 0 for both and is placed by its times alone.
    const uint32_t from = p.at_start ? u.left.get(r) : 0, to = p.at_end ? u.right.get(r) : 0;
    switch (p.what) {
      // Voicing and frication go through their writer rules, which take the anchors; the other
      // sources go straight to their tracks by time, so at_start and at_end have no effect on
      // them.
      case Source::AV:
        c.interval(u.doAV, p.value, p.from, p.to, from, to);
        break;
      case Source::AF:
        c.interval(u.doAF, p.value, p.from, p.to, from, to);
        frication = true;
        break;
      case Source::AH:
        c.put(u.AH_stream, p.value, p.from, p.to);
        break;
      case Source::A3F:
        c.put(u.A3F_stream, p.value, p.from, p.to);
        break;
      case Source::A4F:
        c.put(u.A4F_stream, p.value, p.from, p.to);
        break;
      case Source::A5F:
        c.put(u.A5F_stream, p.value, p.from, p.to);
        break;
    }
  }
  // Set after the loop whatever the submissions gave, so even an empty list marks voicing and
  // aspiration as done.
  u.AV_done.set(r, int16_t{1});
  u.AH_done.set(r, int16_t{1});
  if (frication) u.AF_done.set(r, int16_t{1});
}

// Rows go from general to particular: the start row, the four-formant row if it applies, then at
// most one row for the left phone and one for the right. Both trills call this before they touch a
// formant themselves, since a later call would undo their changes.
bool fin_trill_Fv(rvm::Rule& r, const TrillUses& u) {
  const TrillCase c(r, u);
  const auto& s = c.s;
  const auto& f = u.formants;
  const rvm::Pred pull = palatal_pull(u);
  s.apply(f[T::start]);
  if (u.num_formants.get(r) == 4) s.apply(f[T::four_formants]);
  // The vowel rows, alike on both sides; a back low phone's F2 looks at
  // the phone on the other side.
  const auto vowel = [&](const rvm::Place& at, const rvm::Place& other, bool left) {
    // The first match wins, so the order settles phones that fit several tests: a rounded front
    // mid vowel fails the unrounded mid test and takes the front round row, while a rounded front
    // high one is caught earlier by a front high row.
    if (c.at(at, is(u.back) && is(u.low))) {
      if (c.at(other, pull))
        s.apply(f[left ? T::left_back_low_before_front_high : T::right_back_low_after_front_high]);
      else
        s.apply(f[left ? T::left_back_low : T::right_back_low]);
    } else if (c.at(at, is(u.back) && is(u.mid))) {
      s.apply(f[left ? T::left_back_mid : T::right_back_mid]);
    } else if (c.at(at, (is(u.back) && is(u.high)) || is(u.w))) {
      // A w shares the row of the high back vowels, whatever its own height.
      s.apply(f[left ? T::left_back_high : T::right_back_high]);
    } else if (c.at(at, pull)) {
      // This test has to precede the plain front high one, which would take front high phones
      // before palatal_pull was asked.
      s.apply(f[left ? T::left_front_high_unround : T::right_front_high_unround]);
    } else if (c.at(at, is(u.front) && is(u.high))) {
      s.apply(f[left ? T::left_front_high : T::right_front_high]);
    } else if (c.at(at, is(u.front) && is(u.mid) && is(u.unround))) {
      s.apply(f[left ? T::left_front_mid_unround : T::right_front_mid_unround]);
    } else if (c.at(at, is(u.front) && is(u.round))) {
      s.apply(f[left ? T::left_front_round : T::right_front_round]);
    } else if (c.at(at, is(u.front) && is(u.low))) {
      s.apply(f[left ? T::left_front_low : T::right_front_low]);
    } else if (c.at(at, named(u.ph_r))) {
      s.apply(f[left ? T::left_r : T::right_r]);
    } else {
      // False means that no row was applied, and sends the caller on to its consonant tests.
      return false;
    }
    return true;
  };
  const rvm::Pred obstruent = is(u.con) && is(u.nonson);
  // The call both tests and applies, so its branch is empty; the consonant rows are tried only
  // when the left phone took no row in it.
  if (vowel(c.prev, c.next, true)) {
  } else if (c.at(c.prev, is(u.alv))) {
    s.apply(f[T::left_alveolar]);
  } else if (c.at(c.prev, obstruent && is(u.vel))) {
    // After a velar obstruent the phone on the far side of the trill picks the row. If it fits
    // none of the three tests, or there is no such phone, the general rows stand.
    if (c.at(c.next, is(u.front) || is(u.pal)))
      s.apply(f[T::left_velar_before_front]);
    else if (c.at(c.next, is(u.back) || is(u.lab)))
      s.apply(f[T::left_velar_before_back]);
    else if (c.at(c.next, named(u.K20)))
      s.apply(f[T::left_velar_before_l]);
  }
  if (vowel(c.next, c.prev, false)) {
  } else if (c.at(c.next, obstruent)) {
    // Obstruents are asked before velars, so the velar row is left for velars that are not
    // obstruents.
    s.apply(f[T::right_obstruent]);
  } else if (c.at(c.next, named(u.ph_l))) {
    // Before l the phone after the l decides: if palatal_pull holds there, nothing is applied and
    // the general rows stand. With no phone after the l the inner test fails, so the row is
    // applied.
    if (!c.at(c.after, pull)) s.apply(f[T::right_l_before_other]);
  } else if (c.at(c.next, is(u.vel))) {
    s.apply(f[T::right_velar]);
  }
  return true;
}

// A consonant beside the trill, other than a glide's manner, leaves all
// four formants of that end to it.
void derive_beside_consonant(rvm::Rule& r, const TrillUses& u, bool left) {
  const TrillCase c(r, u);
  // With no phone on that side the test fails and the formants stay as they are.
  if (!c.at(left ? c.prev : c.next, is(u.con) && !is(u.glid))) return;
  const rvm::use::Short* const onsets[] = {&u.F1_start, &u.F2_start, &u.F3_start, &u.F4_start};
  const rvm::use::Short* const offsets[] = {&u.F1_end, &u.F2_end, &u.F3_end, &u.F4_end};
  // This writes -2 over values set earlier, so it has to run after the formant rows and the F1
  // steps.
  for (const rvm::use::Short* g : left ? onsets : offsets) g->set(r, int16_t{-2});
}

// Sets the formants, runs exactly one phase pattern, adjusts F1 at the end, then gives up the ends
// beside consonants and submits the tilt. The results of the calls are not looked at, so the rule
// succeeds even when a pattern fails.
bool fin_ph_r(rvm::Rule& r, const TrillUses& u) {
  const TrillCase c(r, u);
  c.set(u.B4, V::B4);
  r.call(u.trill_Fv);
  const Real d = u.dur.get(r);
  // Strictly above: an r of exactly the limit is not long enough.
  const bool long_enough = d > Real(c[V::three_phase_above_ms]);
  const rvm::Pred obstruent = is(u.con) && is(u.nonson);
  // The first test that holds picks the pattern. Unless it ends the chunk, a short r between two
  // obstruents takes the initial two phases, because the phone before is asked about ahead of the
  // phone after. An r that does end the chunk takes three phases before an obstruent however short
  // it is.
  if (long_enough && (r.same(u.left, u.chunk_start) || (u.syll_mark.get(r) == 2 && r.same(u.left, u.syll_start))))
    r.call(u.nf_three);
  else if (long_enough && c.s.edge_before(u.syllable_edge) && c.at(c.prev, is(u.con)))
    r.call(u.nf_three);
  else if ((d > Real(c[V::three_phase_before_obstruent_above_ms]) || r.same(u.right, u.chunk_end)) &&
           c.at(c.next, obstruent))
    r.call(u.nf_three);
  else if (c.at(c.prev, obstruent))
    r.call(u.init_two);
  else if (c.at(c.next, obstruent || is(u.after_h) || is(u.after_hh)))
    r.call(u.fin_two);
  else if (c.at(c.next, named(u.K16)))
    r.call(u.fin_three);
  else
    r.call(u.intervocalic);
  // F1 at the end is chosen anew from the next phone, in place of what fin_trill_Fv gave. A phone
  // that is neither low, high nor K16, or no phone at all, takes the plain F1_end row.
  if (c.at(c.next, is(u.low))) {
    c.set(u.F1_end, V::F1_end_before_low);
  } else if (c.at(c.next, is(u.high))) {
    c.set(u.F1_end, V::F1_end_before_high);
  } else if (c.at(c.next, named(u.K16))) {
    // Before K16 the end follows the start instead of a fixed value: with F1_start at 450 and a
    // raise of 40, say, F1_end becomes 490. If F1_start is below 1 there is no frequency to add
    // to, and F1_end keeps what fin_trill_Fv left. F1_start is read here before the next step may
    // put -2 in it.
    if (u.F1_start.get(r) >= 1) u.F1_end.set(r, static_cast<int16_t>(u.F1_start.get(r) + c[V::F1_raise_before_pause]));
  } else {
    c.set(u.F1_end, V::F1_end);
  }
  derive_beside_consonant(r, u, true);
  derive_beside_consonant(r, u, false);
  // This comes last because the tilt is chosen from F4 as the steps above leave it, -2 included.
  r.call(u.tilt);
  return true;
}

// Unlike r, R has one pattern, keeps the F1 end of its formant rows and gives up only its start
// beside a consonant; its end keeps its own formants whatever follows.
bool fin_ph_R(rvm::Rule& r, const TrillUses& u) {
  const TrillCase c(r, u);
  c.set(u.B4, V::B4);
  r.call(u.trill_Fv);
  // Applied after fin_trill_Fv so that this row has the last word before a back phone.
  if (c.at(c.next, is(u.back))) c.s.apply(u.formants[T::R_before_back]);
  submit(r, u, long_trill(segment_of(r, u)));
  derive_beside_consonant(r, u, true);
  r.call(u.tilt);
  return true;
}

// The trill's tilt, steeper the higher its fourth formant; a low F4 keeps
// the voice's own.
bool add_TL_to_trill(rvm::Rule& r, const TrillUses& u) {
  const TrillCase c(r, u);
  const int16_t f4 = u.F4_start.get(r), f4_end = u.F4_end.get(r);
  // Hands the row's amount to add_tilt; the tilt to submit is then read back from TL below.
  const auto step = [&](V::Row row) { r.call(u.add_tilt, r.short_local(c[row])); };
  // The limits are tried from the highest down, and an F4 equal to a limit falls to the next step.
  // An F4_start of -1 takes the steepest step, but the -2 left beside a consonant does not match
  // that test. F4 at the end counts for the lowest step only, so a high F4 there cannot bring a
  // steeper one.
  if (f4 > c[V::tilt_high_F4] || f4 == -1)
    step(V::tilt_high);
  else if (f4 > c[V::tilt_mid_F4])
    step(V::tilt_mid);
  else if (f4 > c[V::tilt_low_F4] || f4_end > c[V::tilt_low_F4])
    step(V::tilt_low);
  else
    u.TL.set(r, u.TL_voice.get(r));
  // One tilt value covers the whole segment, whatever phases were laid out in it.
  c.put(u.TL_stream, u.TL.get(r), u.start_time.get(r), u.end_time.get(r));
  u.TL_done.set(r, int16_t{1});
  return true;
}

// The non-final layout; fin_ph_r also comes here for an r before an obstruent when the r is long
// or ends the chunk.
bool nf_three_ph_r(rvm::Rule& r, const TrillUses& u) {
  submit(r, u, three_phase_r(segment_of(r, u), false));
  return true;
}

// The same layout function with final set; fin_ph_r comes here when the next phone is K16 and no
// earlier case held.
bool fin_three_ph_r(rvm::Rule& r, const TrillUses& u) {
  submit(r, u, three_phase_r(segment_of(r, u), true));
  return true;
}

bool fin_two_ph_r(rvm::Rule& r, const TrillUses& u) {
  const TrillCase c(r, u);
  // No next phone takes the voiced variant.
  submit(r, u, final_two_phase_r(segment_of(r, u), c.at(c.next, !is(u.voiced)), c.at(c.next, named(u.ph_l))));
  return true;
}

bool init_two_ph_r(rvm::Rule& r, const TrillUses& u) {
  const TrillCase c(r, u);
  // As with the next phone in fin_two_ph_r, a missing previous phone fails the test and takes the
  // voiced variant.
  submit(r, u, initial_two_phase_r(segment_of(r, u), c.at(c.prev, !is(u.voiced))));
  return true;
}

bool fin_intervocalic_r(rvm::Rule& r, const TrillUses& u) {
  const TrillCase c(r, u);
  using O = OpenVoicing;
  const auto& o = u.open;
  // Narrow tests come before wide ones: before_back gets the back vowels that are neither high nor
  // mid, and before_front_high those front high ones that are not unrounded. A front low vowel, or
  // no next phone, takes other.
  const O::Row row = c.at(c.next, is(u.back) && is(u.high))                        ? O::before_back_high
                     : c.at(c.next, is(u.back) && is(u.mid))                       ? O::before_back_mid
                     : c.at(c.next, is(u.back))                                    ? O::before_back
                     : c.at(c.next, is(u.front) && is(u.high) && is(u.unround))    ? O::before_front_high_unround
                     : c.at(c.next, is(u.front) && is(u.high))                     ? O::before_front_high
                     : c.at(c.next, is(u.front) && is(u.mid))                      ? O::before_front_mid
                                                                                   : O::other;
  int16_t open_av = o[row].value;
  // Lowers the opening's voicing for vocal tract 1: a row of 58 with a drop of 3, for example,
  // gives 55.
  if (u.vocal_tract.get(r) == 1) open_av = static_cast<int16_t>(open_av - o[O::female_drop].value);
  submit(r, u, intervocalic_r(segment_of(r, u), open_av));
  // submit marks frication done only when a phase carried some; here it is marked done whichever
  // phases the duration gave.
  u.AF_done.set(r, int16_t{1});
  return true;
}

}  // namespace

RVM_SHARED(fin_trill_Fv);
RVM_SHARED_LOCALS(fin_ph_r, 8);
RVM_SHARED_LOCALS(fin_ph_R, 96);
RVM_SHARED_LOCALS(add_TL_to_trill, 8);
RVM_SHARED_LOCALS(nf_three_ph_r, 48);
RVM_SHARED_LOCALS(fin_three_ph_r, 48);
RVM_SHARED_LOCALS(fin_two_ph_r, 48);
RVM_SHARED_LOCALS(init_two_ph_r, 48);
RVM_SHARED_LOCALS(fin_intervocalic_r, 64);

}  // namespace fifi::loci
