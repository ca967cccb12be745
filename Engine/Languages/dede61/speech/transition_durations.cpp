// The duration of the transition after a German stop, vowel, fricative,
// nasal, r or l: each rule tries its cases in order, the first that holds
// decides, and when none does the duration stays what the dispatcher gave
// (30 ms). The values are the rows of transitions.data.
#include <cstdint>

#include "Engine/Languages/dede61/speech/speech_rules.h"
#include "Engine/Languages/dede61/speech/transition_sides.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace dede61::speech {
namespace transition_durations {

using transition::At;

// Each rule has one table with a single column, the duration in ms. Its rows are named after the
// rule's cases, so a case is traced from the row in its set call to the value in the data.
#define TRDUR_MS_COLUMN(C) C(value, ms)

// The word that begins at the position: its stress level, or kNoWord.
constexpr int32_t kNoWord = -32768;
// Scans right from p along the word stream to the next word token and reads its stress level. A
// failed scan, no token or a token of 0 gives kNoWord. Since kNoWord is itself far below zero,
// callers must rule it out before they compare: a bare test for level < 0 would also hold where
// there is no word.
template <class U, class P>
int32_t word_level_at(rvm::Rule& r, const U& u, const P& p) {
  if (!(r.scan(p, u.word, rvm::rightwards, rvm::unfenced) && r.token_next(u.word))) return kNoWord;
  const uint32_t w = r.token_at_scan(u.word);
  return w == 0 ? kNoWord : r.field(w, u.word_level);
}

// ---------------------------------------------------------------- stops
#define TRDUR_STOP_ROWS(R)                                                                             \
  R(c1, "c1") R(c2, "c2") R(c3, "c3") R(c4, "c4") R(c5, "c5") R(c6, "c6") R(c7, "c7") R(c8, "c8")      \
  R(c9, "c9") R(c10, "c10") R(c11, "c11") R(c12, "c12") R(c13, "c13") R(c14, "c14") R(c15, "c15")      \
  R(c16, "c16") R(c17_word, "c17_word") R(c17_asp, "c17_asp") R(c17_other, "c17_other")                \
  R(c18_syllable, "c18_syllable") R(c18_stressed, "c18_stressed") R(c18_other, "c18_other")            \
  R(c19, "c19") R(c20, "c20") R(v1, "v1") R(v2_low, "v2_low") R(v2_l, "v2_l") R(v2_other, "v2_other")  \
  R(v3, "v3") R(v4, "v4") R(v5, "v5") R(v6_unstressed, "v6_unstressed") R(v6_other, "v6_other")        \
  R(u1, "u1") R(u2_asp, "u2_asp") R(u2_other, "u2_other") R(u3_start, "u3_start")                      \
  R(u3_lax_pct, "u3_lax_pct") R(u3_secondary_pct, "u3_secondary_pct")                                  \
  R(u3_unstressed_pct, "u3_unstressed_pct") R(u3_back_high_pct, "u3_back_high_pct")                    \
  R(u3_g_pct, "u3_g_pct") R(u3_labial_asp_pct, "u3_labial_asp_pct") R(u3_labial_pct, "u3_labial_pct")  \
  R(u3_velar_pct, "u3_velar_pct") R(u3_after_k_pct, "u3_after_k_pct") R(u3_add, "u3_add")
// The rows ending in _pct also sit in the ms column, but they are percentages, which the voiceless
// part of the rule multiplies in. u3_start and u3_add are plain durations. Passing a _pct row to
// set would store a percentage as a time.
RVM_TABLE(StopTrans, TRDUR_MS_COLUMN, TRDUR_STOP_ROWS);

// The texts r, l and pause are speech.L2, speech.L4 and speech.L7; the other texts keep their
// numbers. The member u.r is thus the text for the phone, while a bare r in the rules is the
// rvm::Rule. Positions, edges and the classes vow, nas, fric and stop are not listed here, because
// they come in with GER_TRANSITION_SIDES_USES.
#define TRDUR_STOP_USES(X)                              \
  GER_TRANSITION_SIDES_USES(X)                                   \
  X(Stream, word, "word")                               \
  X(Field, word_level, "word.stress_level")             \
  X(Short, syll_stress, "syll_stress")                  \
  X(Value, asp, "phone.transition=asp")                 \
  X(Value, voic, "phone.voicing=voic")                  \
  X(Value, voiceless, "phone.voicing=~voic")            \
  X(Value, low, "phone.height=low")                     \
  X(Value, high, "phone.height=high")                   \
  X(Value, back, "phone.backness=back")                 \
  X(Value, cent, "phone.backness=cent")                 \
  X(Value, lab, "phone.place_of_artic=lab")             \
  X(Value, vel, "phone.place_of_artic=vel")             \
  X(Value, short_, "phone.length=short")                \
  X(Value, lax, "phone.tenseness=lax")                  \
  X(Value, name_r, "phone.name=r")                      \
  X(Text, L1, "speech.L1") X(Text, r, "speech.L2")      \
  X(Text, L3, "speech.L3") X(Text, l, "speech.L4")      \
  X(Text, L5, "speech.L5") X(Text, L6, "speech.L6")     \
  X(Text, pause, "speech.L7") X(Text, L8, "speech.L8")  \
  X(Text, L9, "speech.L9") X(Text, L10, "speech.L10")   \
  X(Text, L16, "speech.L16") X(Text, L18, "speech.L18") \
  X(Text, L19, "speech.L19") X(Text, L40, "speech.L40") \
  X(Text, L47, "speech.L47") X(Text, L64, "speech.L64") \
  X(Text, L65, "speech.L65")                            \
  X(Table<StopTrans>, ms, "stop_trans_ms")
RVM_USES(StopTransUses, TRDUR_STOP_USES);

}  // namespace transition_durations

// Works in three stages: cases c1 to c20 by neighbour, then the voiced stops, which end in a table
// row whatever follows, then the voiceless stops, whose last case computes its value from
// percentages. dur is written only where a case decides, so each plain return true keeps the
// incoming duration. Many early cases are narrower forms of later ones, so moving one changes
// which row wins.
bool get_ger_stop_trans_dur(rvm::Rule& r, const transition_durations::StopTransUses& u, rvm::IntVar dur) {
  using namespace transition_durations;
  const transition::Sides s{r, u};
  auto M = [&](StopTrans::Row row) { return static_cast<int32_t>(u.ms[row].ms); };
  auto set = [&](StopTrans::Row row) { return dur.set(r, M(row)); };
  // True when a syllable ends right after the stop, which separates a stop that closes its
  // syllable from one that shares it with the next phone. Several pairs of cases differ only in
  // this: L5 before r takes c8 across the edge and can take c19 inside the syllable.
  const bool syll_end = s.edge(u.cur_phone_end, u.syllable_edge);
  const bool asp = s.is(At::left, u.asp);
  auto stop_is = [&](const rvm::use::Text& t) { return s.named(At::left, t); };
  auto right_is = [&](const rvm::use::Text& t) { return s.named(At::right, t); };
  auto next_is = [&](const rvm::use::Text& t) { return s.named(At::next, t); };
  // With one true, this asks for a vowel with stress 1. With one false, it asks for a vowel with
  // any other stress, so a vowel with stress 2 counts there just as one with stress 0 does. In
  // both forms a phone that is not a vowel fails.
  auto vowel_stressed = [&](At at, bool one) {
    return s.is(at, u.vow) && (one ? s.stress(at, 1) : !s.stress(at, 1));
  };
  if (asp && next_is(u.pause)) return set(StopTrans::c1);
  if (asp && s.is(At::next, u.nas)) return set(StopTrans::c2);
  if (s.is(At::left, u.voiceless) && !syll_end && s.is(At::next, u.fric)) return set(StopTrans::c3);
  if (stop_is(u.L8) && right_is(u.L3)) return set(StopTrans::c4);
  // This block does not return at its end: an L5 that matches none of its tests goes on to the
  // general cases. It has to come before them, since L5 before a nasal at a word edge must get
  // c10, while the same test without the stop's name gives c14 further down.
  if (stop_is(u.L5)) {
    if (right_is(u.L10) || right_is(u.L3)) return set(StopTrans::c5);
    if (s.is(At::right, u.fric)) return set(StopTrans::c6);
    if (s.edge(u.ac_boundary, u.word_edge) && right_is(u.r)) return set(StopTrans::c7);
    if (syll_end && next_is(u.r)) return set(StopTrans::c8);
    if (s.is(At::before_left, u.nas) && syll_end && s.is(At::next, u.vow) && s.stress(At::next, 2))
      return set(StopTrans::c9);
    if (s.edge(u.ac_boundary, u.word_edge) && s.is(At::right, u.nas)) return set(StopTrans::c10);
    if (right_is(u.L1)) return set(StopTrans::c11);
  }
  if (stop_is(u.L1) && right_is(u.L5)) return set(StopTrans::c12);
  if (stop_is(u.L1) && !syll_end && vowel_stressed(At::next, false)) return set(StopTrans::c13);
  // From here on the tests widen. A nasal across a word edge gives c14 for any stop still
  // undecided, L9 before another nasal gives c15, and the remaining nasals fall to c16. L9 before
  // a nasal at a word edge therefore gets c14, not c15.
  if (s.edge(u.ac_boundary, u.word_edge) && s.is(At::right, u.nas)) return set(StopTrans::c14);
  if (stop_is(u.L9) && s.is(At::right, u.nas)) return set(StopTrans::c15);
  // Takes all remaining nasals, stops and fricatives on the right. A phone named r is let through
  // even where it carries the fricative value, because the cases below treat r on its own; without
  // the exception it would end here with c16.
  if (s.is(At::right, u.nas) || s.is(At::right, u.stop) || (s.is(At::right, u.fric) && !s.is(At::right, u.name_r)))
    return set(StopTrans::c16);
  // The word edge is asked first and outweighs aspiration: an aspirated stop before l gets
  // c17_word at a word's end, and c17_asp only where just a syllable ends. An l in the same
  // syllable is left to the later cases.
  if (syll_end && next_is(u.l)) {
    if (s.edge(u.cur_phone_end, u.word_edge)) return set(StopTrans::c17_word);
    return set(asp ? StopTrans::c17_asp : StopTrans::c17_other);
  }
  // L1 before r is decided here in every case. Inside the syllable the phone after the r matters:
  // a vowel with stress 1 gives c18_stressed, while a vowel with other stress, or no vowel there,
  // gives c18_other.
  if (stop_is(u.L1) && next_is(u.r)) {
    if (syll_end) return set(StopTrans::c18_syllable);
    return set(vowel_stressed(At::after_next, true) ? StopTrans::c18_stressed : StopTrans::c18_other);
  }
  // Unlike L1 above, L5 is decided here only when the vowel after the r, or after L16, has stress
  // 1. With any other stress it goes on to the voiced or voiceless part.
  if (stop_is(u.L5) && !syll_end && next_is(u.r) && vowel_stressed(At::after_next, true)) return set(StopTrans::c19);
  if (stop_is(u.L5) && !syll_end && next_is(u.L16) && vowel_stressed(At::after_next, true))
    return set(StopTrans::c20);
  // Every path through this block returns a row, so nothing below sees a voiced stop. L40 settles
  // in one line, and there a low or back phone is asked for before l. For L6 the named phones L18
  // and L19 come before the low or back test, so they get v3 even if they are low or back too.
  if (s.is(At::left, u.voic)) {  // the voiced stops
    if (!syll_end && next_is(u.r)) return set(StopTrans::v1);
    const bool low_or_back = s.is(At::next, u.low) || s.is(At::next, u.back);
    if (stop_is(u.L40)) return set(low_or_back ? StopTrans::v2_low : next_is(u.l) ? StopTrans::v2_l : StopTrans::v2_other);
    if (stop_is(u.L6) && (next_is(u.L18) || next_is(u.L19))) return set(StopTrans::v3);
    if (stop_is(u.L6) && low_or_back) return set(StopTrans::v4);
    if (stop_is(u.L9) && s.is(At::next, u.cent)) return set(StopTrans::v5);
    return set(s.stress(At::next, 0) ? StopTrans::v6_unstressed : StopTrans::v6_other);
  }
  // The voicing values are asked for one by one, so a left phone that carries neither of them
  // leaves here with its duration unchanged.
  if (!s.is(At::left, u.voiceless)) return true;
  // The voiceless stops.
  if (s.is(At::right, u.vow) && s.edge(u.ac_boundary, u.word_edge)) {
    // Across a word edge only a following word with a level below 0 changes anything: level -1
    // gives u1, level 0 keeps the incoming duration. Both ways return, so the percentages further
    // down never apply to a vowel that begins a new word.
    const int32_t level = word_level_at(r, u, u.ac_boundary);
    if (level != kNoWord && level < 0) return set(StopTrans::u1);
    return true;
  }
  // No syllable starts at the stop and a fricative stands before it, so the two share a syllable.
  // These stops get a fixed row and skip the percentages.
  if (!s.edge(u.cur_phone, u.syllable_edge) && s.is(At::before_left, u.fric))
    return set(asp ? StopTrans::u2_asp : StopTrans::u2_other);
  int32_t d = M(StopTrans::u3_start);
  // Each factor is applied to the rounded result of the one before, and the division drops the
  // fraction, so the order of the calls affects the result. With made-up values, 45 at 90 percent
  // gives 40 and then at 70 percent 28; the other way round it gives 31 and then 27.
  auto times = [&](StopTrans::Row pct) { d = d * M(pct) / 100; };
  // The vowel's quality, read through an r that stands before it.
  const bool short_or_lax = s.is(At::right, u.short_) || s.is(At::right, u.lax);
  const bool r_then_short = right_is(u.r) && (s.is(At::after_right, u.short_) || s.is(At::after_right, u.lax));
  // An r followed by a phone with stress other than 0 cancels the lax factor, even when the right
  // phone is itself short or lax. The s.at test makes sure there is a phone after the r, so that a
  // missing one does not count as stressed.
  const bool r_then_stressed = right_is(u.r) && s.at(At::after_right) && !s.stress(At::after_right, 0);
  if ((short_or_lax || r_then_short) && !r_then_stressed) times(StopTrans::u3_lax_pct);
  // The place factor is on by default. L1 before L47, L65 or L64 skips the stress and L9 factors
  // in the block below but still gets its place factor, because only the L9 branch turns place
  // off.
  bool place = true;
  if (!(stop_is(u.L1) && (next_is(u.L47) || next_is(u.L65) || next_is(u.L64)))) {
    // The stress comes from the variable syll_stress, not from the phone on the right. The
    // branches exclude each other: the factor for a high back phone applies only when the stress
    // is neither 2 nor 0, so it is never multiplied with a stress factor.
    const int32_t stress = u.syll_stress.get(r);
    if (stress == 2)
      times(StopTrans::u3_secondary_pct);
    else if (stress == 0)
      times(StopTrans::u3_unstressed_pct);
    else if (s.is(At::next, u.back) && s.is(At::next, u.high))
      times(StopTrans::u3_back_high_pct);
    if (stop_is(u.L9)) {
      times(StopTrans::u3_g_pct);
      place = false;
    }
  }
  // At most one place factor is applied. Labial is asked first, then velar, and last an L5 that
  // begins a syllable after L1 and stands before a phone whose stress is not 0. A stop that fits
  // none of these keeps d as it is.
  if (place) {
    if (s.is(At::left, u.lab))
      times(asp && !syll_end && next_is(u.l) ? StopTrans::u3_labial_asp_pct : StopTrans::u3_labial_pct);
    else if (s.is(At::left, u.vel))
      times(StopTrans::u3_velar_pct);
    else if (stop_is(u.L5) && s.edge(u.cur_phone, u.syllable_edge) && s.named(At::before_left, u.L1) &&
             s.at(At::next) && !s.stress(At::next, 0))
      times(StopTrans::u3_after_k_pct);
  }
  // Added after all the percentages, so the amount goes in unscaled. Moved above them, it would
  // shrink along with the rest.
  if (stop_is(u.L8) && !syll_end && next_is(u.r)) d += M(StopTrans::u3_add);
  return dur.set(r, d);
}
RVM_SHARED(get_ger_stop_trans_dur);

namespace transition_durations {
// --------------------------------------------------------------- vowels
#define TRDUR_VOW_ROWS(R)                                                                                  \
  R(c1, "c1") R(c2, "c2") R(c3, "c3") R(c4, "c4") R(c5, "c5") R(c6, "c6") R(c7a_back, "c7a_back")          \
  R(c7a_central, "c7a_central") R(c7b, "c7b") R(c7c, "c7c") R(c7d, "c7d") R(c8_word, "c8_word")            \
  R(c8_other, "c8_other") R(c9a_front, "c9a_front") R(c9a_other, "c9a_other") R(c9b, "c9b") R(c9c, "c9c")  \
  R(c9d, "c9d") R(c9e, "c9e") R(c9f, "c9f") R(c10, "c10") R(c11, "c11") R(c12_back, "c12_back")            \
  R(c12_other, "c12_other") R(c13, "c13") R(c14, "c14") R(c15, "c15") R(c16, "c16") R(c17, "c17")          \
  R(c18, "c18") R(c19_named, "c19_named") R(c19_other, "c19_other") R(c20, "c20") R(c21, "c21")            \
  R(c22, "c22") R(c23, "c23") R(c24, "c24") R(c25, "c25") R(c26, "c26") R(c27, "c27") R(c28, "c28")        \
  R(c29, "c29")
// Rows that share a number belong to one block of the rule: c7a to c7d are for a following L16,
// c9a to c9f for a following r or L18. Once such a block is entered it always returns, so no later
// row can apply to those neighbours.
RVM_TABLE(VowTrans, TRDUR_MS_COLUMN, TRDUR_VOW_ROWS);

#define TRDUR_VOW_USES(X)                                                                     \
  GER_TRANSITION_SIDES_USES(X)                                                                         \
  X(Ptr, sentence_end, "sentence_end_ptr")                                                    \
  X(Value, front, "phone.backness=front")                                                     \
  X(Value, back, "phone.backness=back")                                                       \
  X(Value, cent, "phone.backness=cent")                                                       \
  X(Value, low, "phone.height=low")                                                           \
  X(Value, tense, "phone.tenseness=tense")                                                    \
  X(Value, short_, "phone.length=short")                                                      \
  X(Value, vel, "phone.place_of_artic=vel")                                                   \
  X(Value, pal, "phone.place_of_artic=pal")                                                   \
  X(Value, dent, "phone.place_of_artic=dent")                                                 \
  X(Value, name_e, "phone.name=e")                                                            \
  X(Value, name_n, "phone.name=n")                                                            \
  X(Text, L1, "speech.L1") X(Text, r, "speech.L2") X(Text, L3, "speech.L3")                   \
  X(Text, l, "speech.L4") X(Text, pause, "speech.L7") X(Text, L8, "speech.L8")                \
  X(Text, L9, "speech.L9") X(Text, L14, "speech.L14") X(Text, L15, "speech.L15")              \
  X(Text, L16, "speech.L16") X(Text, L17, "speech.L17") X(Text, L18, "speech.L18")            \
  X(Text, L19, "speech.L19") X(Text, L24, "speech.L24") X(Text, L25, "speech.L25")            \
  X(Text, L41, "speech.L41") X(Text, L44, "speech.L44") X(Text, L45, "speech.L45")            \
  X(Text, L46, "speech.L46") X(Text, L47, "speech.L47") X(Text, L48, "speech.L48")            \
  X(Text, L49, "speech.L49") X(Text, L52, "speech.L52") X(Text, L63, "speech.L63")            \
  X(Text, L64, "speech.L64") X(Text, L65, "speech.L65") X(Text, L66, "speech.L66")            \
  X(Table<VowTrans>, ms, "vow_trans_ms")
RVM_USES(VowTransUses, TRDUR_VOW_USES);

// The sentence's end lies at the transition, one more empty step follows
// and the pause phone after it: that step's mark, or 0.
template <class U>
uint32_t sentence_final_pause(rvm::Rule& r, const U& u, const rvm::PtrVar& at) {
  // The walk starts at the end of the vowel, and at holds the position reached so far. Each step
  // is stored with keep_scan, so the next scan goes on from there.
  if (!(r.scan(u.cur_phone_end, u.phone, rvm::rightwards, rvm::unfenced) && r.keep_scan(at))) return 0;
  bool reached = false;
  // Compares at most 64 positions, so the sentence's end is found if it lies no more than 63 marks
  // on. over_mark lets the walk cross marks alone: a phone before the sentence's end breaks the
  // loop with reached still false, and the result is 0.
  for (int i = 0; i < 64; ++i) {
    if ((reached = r.same(at, u.sentence_end))) break;
    if (!(r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.over_mark() && r.keep_scan(at))) break;
  }
  if (!reached) return 0;
  // This step is stored in at, but the check for the pause phone after it is not. The value
  // returned is therefore the mark in front of the pause, not a position beyond it.
  if (!(r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.over_mark() && r.keep_scan(at))) return 0;
  if (!(r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone) && r.text(u.pause))) return 0;
  return at.get();
}

}  // namespace transition_durations

// After the sentence-final case the rule runs from named vowels and neighbours to whole classes of
// right phones. A case that fails without returning passes the vowel on, so an L19 that misses c2
// to c5 can still be decided by the general cases below.
bool get_ger_vow_trans_dur(rvm::Rule& r, const transition_durations::VowTransUses& u, rvm::IntVar dur) {
  using namespace transition_durations;
  const transition::Sides s{r, u};
  const rvm::PtrVar at = r.ptr_local();
  auto set = [&](VowTrans::Row row) { return dur.set(r, static_cast<int32_t>(u.ms[row].ms)); };
  // This case must come first, and it does more than set dur: it moves ac_boundary to the mark
  // that was found, so whatever runs after the rule sees the new boundary. The cases below read
  // phones relative to ac_boundary; returning at once keeps them from reading around the moved
  // one.
  if (const uint32_t mark = sentence_final_pause(r, u, at); mark != 0) {
    rvm::set_var_word(u.ac_boundary.cell(r), static_cast<int32_t>(mark));
    return set(VowTrans::c1);
  }
  const bool syll_end = s.edge(u.cur_phone_end, u.syllable_edge);
  const bool word_end = s.edge(u.cur_phone_end, u.word_edge);
  // V: the vowel from cur_phone_end; W: the same vowel from ac_boundary.
  constexpr At V = At::left, W = At::left_of_boundary;
  auto next_is = [&](const rvm::use::Text& t) { return s.named(At::next, t); };
  auto right_is = [&](const rvm::use::Text& t) { return s.named(At::right, t); };
  if (!syll_end && s.named(V, u.L19) && next_is(u.l)) return set(VowTrans::c2);
  // For L19 before a nasal, a syllable end inside the word gives c3, while the same syllable or a
  // word end gives c5. L14 is asked by name before the class tests, so it gets c4 even where it
  // would also count as a nasal, unless c3 has already taken it.
  if (s.named(V, u.L19)) {
    if (syll_end && !word_end && (s.is(At::next, u.stop) || s.is(At::next, u.nas))) return set(VowTrans::c3);
    if (next_is(u.L14)) return set(VowTrans::c4);
    if (s.is(At::next, u.stop) || s.is(At::next, u.nas) || s.is(At::next, u.fric)) return set(VowTrans::c5);
  }
  if (!syll_end && s.is(V, u.back) && s.is(At::next, u.vel)) return set(VowTrans::c6);
  // At a word's end the vowel's class chooses the row, and a vowel that is neither back, low nor
  // central keeps the incoming duration. Inside a word, c7b and c7c need L16 in the same syllable;
  // if a syllable ends between them, any vowel gets c7d.
  if (next_is(u.L16)) {
    if (word_end) {
      if (s.is(V, u.back) || s.is(V, u.low)) return set(VowTrans::c7a_back);
      if (s.is(V, u.cent)) return set(VowTrans::c7a_central);
      return true;
    }
    if (!syll_end && s.named(V, u.L46)) return set(VowTrans::c7b);
    if (!syll_end && s.is(V, u.back)) return set(VowTrans::c7c);
    return set(VowTrans::c7d);
  }
  if (next_is(u.L17)) return set(word_end ? VowTrans::c8_word : VowTrans::c8_other);
  // c9c takes a short e before r and before L18 alike, but c9d takes other short vowels only
  // before r. A short vowel before L18 that is not e therefore goes on to c9e or c9f. c9f has no
  // condition, so the block always decides.
  if (right_is(u.r) || right_is(u.L18)) {
    if (word_end && next_is(u.r)) return set(s.is(V, u.front) || s.is(V, u.pal) ? VowTrans::c9a_front : VowTrans::c9a_other);
    if (s.named(W, u.L63) && right_is(u.L18)) return set(VowTrans::c9b);
    if (s.is(W, u.name_e) && s.is(W, u.short_)) return set(VowTrans::c9c);
    if (s.is(W, u.short_) && right_is(u.r)) return set(VowTrans::c9d);
    if ((s.named(W, u.L65) || s.named(W, u.L46)) && right_is(u.L18)) return set(VowTrans::c9e);
    return set(VowTrans::c9f);
  }
  // L47 and L64 are exempt and go on to the class tests below, where a front vowel before a stop
  // or fricative may still get c15.
  if (next_is(u.L3) && !s.named(V, u.L47) && !s.named(V, u.L64)) return set(VowTrans::c10);
  if (!syll_end && s.named(V, u.L49) && next_is(u.L1)) return set(VowTrans::c11);
  if (next_is(u.L25)) return set(s.is(V, u.back) ? VowTrans::c12_back : VowTrans::c12_other);
  const bool front = s.is(V, u.front);
  // The named neighbour has to come before the class: where L15 is a nasal, the next line would
  // also match and give c14.
  if (front && next_is(u.L15)) return set(VowTrans::c13);
  if (front && s.is(At::next, u.nas)) return set(VowTrans::c14);
  if (front && (s.is(At::next, u.stop) || s.is(At::next, u.fric))) return set(VowTrans::c15);
  if (next_is(u.L9) && !s.is(V, u.tense)) return set(VowTrans::c16);
  if (right_is(u.L41)) return set(VowTrans::c17);
  if ((s.named(W, u.L65) || s.named(W, u.L46)) && right_is(u.L24)) return set(VowTrans::c18);
  if (!syll_end && next_is(u.l))
    return set(s.any(V, {&u.L44, &u.L63, &u.L52, &u.L48}) ? VowTrans::c19_named : VowTrans::c19_other);
  // A dental named n is kept out of c20, so L46 or L45 before n falls to c21, the row for every
  // dental that is still undecided.
  if ((s.named(W, u.L46) || s.named(W, u.L45)) && s.is(At::right, u.dent) && !s.is(At::right, u.name_n))
    return set(VowTrans::c20);
  if (s.is(At::right, u.dent)) return set(VowTrans::c21);
  if (!word_end && next_is(u.L19)) return set(VowTrans::c22);
  const bool front_w = s.is(W, u.front);
  // The tests after a front vowel go from narrow to wide. An unstressed low vowel on the right
  // also fits c25, so c23 has to be asked first. A vowel on the right with stress 1 can reach c26
  // or c27, but c24 takes it first if it is L47 or L46 after a front vowel.
  if (front_w && s.is(At::right, u.low) && s.stress(At::right, 0)) return set(VowTrans::c23);
  if (front_w && (right_is(u.L47) || right_is(u.L46))) return set(VowTrans::c24);
  if (front_w && s.is(At::right, u.vow) && s.stress(At::right, 0)) return set(VowTrans::c25);
  // The two-phone literal read from the vowel leftwards.
  if (r.scan(u.ac_boundary, u.phone, rvm::leftwards, rvm::unfenced) && r.text(u.L66) && s.is(At::right, u.vow) &&
      s.stress(At::right, 1))
    return set(VowTrans::c26);
  if (s.is(At::right, u.vow)) return set(VowTrans::c27);
  // A tense front vowel before L8 is held back here and goes to the last test, which asks only
  // whether the right phone is a stop.
  if (right_is(u.L8) && !(front_w && s.is(W, u.tense))) return set(VowTrans::c28);
  if (s.is(At::right, u.stop)) return set(VowTrans::c29);
  return true;
}
RVM_SHARED_LOCALS(get_ger_vow_trans_dur, 2);

namespace transition_durations {
// ----------------------------------------------------------- fricatives
#define TRDUR_FRIC_ROWS(R)                                                                               \
  R(c1, "c1") R(c2, "c2") R(c3_named, "c3_named") R(c3_other, "c3_other") R(c4_named, "c4_named")        \
  R(c4_other, "c4_other") R(c5, "c5") R(c6, "c6") R(c7, "c7") R(c8a, "c8a") R(c8b, "c8b") R(c8c, "c8c")  \
  R(c9, "c9") R(c10, "c10") R(c11, "c11") R(c13a_unstressed, "c13a_unstressed")                          \
  R(c13a_other, "c13a_other") R(c13b, "c13b") R(c13c, "c13c") R(c14, "c14") R(c15, "c15") R(c16, "c16")
// There is no c12 row. That case is L12 before a vowel, for which the rule returns without setting
// anything.
RVM_TABLE(FricTrans, TRDUR_MS_COLUMN, TRDUR_FRIC_ROWS);

#define TRDUR_FRIC_USES(X)                                                           \
  GER_TRANSITION_SIDES_USES(X)                                                                \
  X(Short, syll_stress, "syll_stress")                                               \
  X(Value, asp, "phone.transition=asp")                                              \
  X(Value, glot, "phone.after=glot")                                                 \
  X(Value, name_r, "phone.name=r")                                                   \
  X(Field, name, "phone.name")                                                       \
  X(Field, transition, "phone.transition")                                           \
  X(Field, after, "phone.after")                                                     \
  X(Field, ghost, "phone.diaph_ghost")                                               \
  X(Text, r, "speech.L2") X(Text, L3, "speech.L3") X(Text, l, "speech.L4")           \
  X(Text, L10, "speech.L10") X(Text, L11, "speech.L11") X(Text, L12, "speech.L12")   \
  X(Text, L13, "speech.L13") X(Text, L15, "speech.L15") X(Text, L41, "speech.L41")   \
  X(Text, L44, "speech.L44") X(Text, L46, "speech.L46") X(Text, L47, "speech.L47")   \
  X(Text, L64, "speech.L64") X(Text, L65, "speech.L65")                              \
  X(Table<FricTrans>, ms, "fric_trans_ms")
RVM_USES(FricTransUses, TRDUR_FRIC_USES);

}  // namespace transition_durations

// Neighbouring consonants are handled first, whatever the fricative, and then the fricatives one
// by one. The blocks for L3 and L10 and for L11 and L41 return even when none of their tests
// holds, so the closing cases c14 to c16 never apply to those four.
bool get_ger_fric_trans_dur(rvm::Rule& r, const transition_durations::FricTransUses& u, rvm::IntVar dur) {
  using namespace transition_durations;
  const transition::Sides s{r, u};
  auto set = [&](FricTrans::Row row) { return dur.set(r, static_cast<int32_t>(u.ms[row].ms)); };
  auto fric_is = [&](const rvm::use::Text& t) { return s.named(At::left, t); };
  auto next_is = [&](const rvm::use::Text& t) { return s.named(At::next, t); };
  auto right_is = [&](const rvm::use::Text& t) { return s.named(At::right, t); };
  if (fric_is(u.L12) && s.is(At::next, u.nas)) return set(FricTrans::c1);
  if ((fric_is(u.L11) || fric_is(u.L12)) && next_is(u.L12)) return set(FricTrans::c2);
  // Has to precede c6, which takes any following phone named r and would otherwise hide the
  // aspirated case.
  if (s.is(At::left, u.asp) && next_is(u.r))
    return set(fric_is(u.L3) || fric_is(u.L10) ? FricTrans::c3_named : FricTrans::c3_other);
  // A nasal across a syllable edge is taken here, with a row of its own for L11 before L15. A
  // nasal without that edge is left to c5.
  if (s.edge(u.ac_boundary, u.syllable_edge) && s.is(At::right, u.nas))
    return set(fric_is(u.L11) && right_is(u.L15) ? FricTrans::c4_named : FricTrans::c4_other);
  if (s.is(At::right, u.nas)) return set(FricTrans::c5);
  if (s.is(At::next, u.fric) || s.is(At::next, u.name_r)) return set(FricTrans::c6);
  if (s.is(At::right, u.stop)) return set(FricTrans::c7);
  if (fric_is(u.L3) || fric_is(u.L10)) {
    if (s.is(At::right, u.vow) && s.edge(u.ac_boundary, u.word_edge)) return set(FricTrans::c8a);
    if (s.is(At::next, u.vow)) return set(FricTrans::c8b);
    // L10 before l gets c8c anywhere, L3 only when a syllable ends between them. L3 and l in one
    // syllable reach the return below and keep the incoming duration.
    if (next_is(u.l) && (fric_is(u.L10) || s.edge(u.cur_phone_end, u.syllable_edge))) return set(FricTrans::c8c);
    return true;
  }
  // A geminate: the same phone token on both sides, field by field.
  {
    // Both tokens must exist before any field is read. The && in the loop keeps this order: once
    // same is false, r.field is not called again, so a token of 0 is never read. One differing
    // field out of the five, stress for example, is enough to rule out c9.
    const uint32_t a = s.token(At::left_of_boundary), b = s.token(At::right);
    bool same = a != 0 && b != 0;
    for (const rvm::use::Field* f : {&u.name, &u.stress, &u.transition, &u.after, &u.ghost})
      same = same && r.field(a, *f) == r.field(b, *f);
    if (same) return set(FricTrans::c9);
  }
  if ((fric_is(u.L12) || fric_is(u.L13)) && s.any(At::right, {&u.L47, &u.L64, &u.L65})) return set(FricTrans::c10);
  if (fric_is(u.L13) && s.is(At::right, u.vow)) return set(FricTrans::c11);
  // This return is needed although it sets nothing: without it, L12 before a vowel would run on to
  // the glottal and vowel cases at the end and get one of their rows.
  if (fric_is(u.L12) && s.is(At::right, u.vow)) return true;
  if (fric_is(u.L11) || fric_is(u.L41)) {
    if (right_is(u.L44))
      return set(u.syll_stress.get(r) == 0 ? FricTrans::c13a_unstressed : FricTrans::c13a_other);
    if (s.edge(u.cur_phone_end, u.word_edge) && s.is(At::next, u.vow)) return set(FricTrans::c13b);
    if (right_is(u.L47) || right_is(u.L46)) return set(FricTrans::c13c);
    return true;
  }
  // From narrow to wide: a glottal onset with stress 1 gives c14, any other glottal onset c15, and
  // a vowel without one c16. In reverse order, c16 would take the glottal vowels too.
  if (s.is(At::right, u.glot) && s.stress(At::right, 1)) return set(FricTrans::c14);
  if (s.is(At::right, u.glot)) return set(FricTrans::c15);
  if (s.is(At::right, u.vow)) return set(FricTrans::c16);
  return true;
}
RVM_SHARED(get_ger_fric_trans_dur);

namespace transition_durations {
// --------------------------------------------------------------- nasals
#define TRDUR_NAS_ROWS(R)                                                                                   \
  R(c1, "c1") R(c2, "c2") R(c3, "c3") R(c4, "c4") R(c5, "c5") R(c6a, "c6a") R(c6b, "c6b") R(c6c, "c6c")     \
  R(c6d, "c6d") R(c6e, "c6e") R(c6f, "c6f") R(c6g, "c6g") R(c6h, "c6h") R(c6i, "c6i")                       \
  R(c7_vowel, "c7_vowel") R(c7_other, "c7_other") R(c8, "c8")
RVM_TABLE(NasTrans, TRDUR_MS_COLUMN, TRDUR_NAS_ROWS);

#define TRDUR_NAS_USES(X)                                                            \
  GER_TRANSITION_SIDES_USES(X)                                                                \
  X(Stream, word, "word")                                                            \
  X(Field, word_level, "word.stress_level")                                          \
  X(Value, dent, "phone.place_of_artic=dent")                                        \
  X(Value, vel, "phone.place_of_artic=vel")                                          \
  X(Value, name_f, "phone.name=f")                                                   \
  X(Value, glot, "phone.after=glot")                                                 \
  X(Text, r, "speech.L2") X(Text, L3, "speech.L3") X(Text, L10, "speech.L10")        \
  X(Text, L14, "speech.L14") X(Text, L15, "speech.L15") X(Text, L17, "speech.L17")   \
  X(Text, L18, "speech.L18") X(Text, L19, "speech.L19") X(Text, L25, "speech.L25")   \
  X(Text, L45, "speech.L45") X(Text, L46, "speech.L46") X(Text, L47, "speech.L47")   \
  X(Text, L49, "speech.L49") X(Text, L64, "speech.L64") X(Text, L65, "speech.L65")   \
  X(Table<NasTrans>, ms, "nas_trans_ms")
RVM_USES(NasTransUses, TRDUR_NAS_USES);

}  // namespace transition_durations

// The right phone decides first, for any nasal, up to c5. After that the nasal's own name picks
// the block. L15 and L14 always leave the rule in their own parts, while a nasal that is none of
// L15, L14 and L25 keeps the incoming duration.
bool get_ger_nas_trans_dur(rvm::Rule& r, const transition_durations::NasTransUses& u, rvm::IntVar dur) {
  using namespace transition_durations;
  const transition::Sides s{r, u};
  const rvm::PtrVar word_end = r.ptr_local(), phone_end = r.ptr_local();
  auto set = [&](NasTrans::Row row) { return dur.set(r, static_cast<int32_t>(u.ms[row].ms)); };
  auto left_is = [&](const rvm::use::Text& t) { return s.named(At::left, t); };
  auto right_is = [&](const rvm::use::Text& t) { return s.named(At::right, t); };
  // Asked before the stops, because a dental stop after a velar nasal fits both lines and has to
  // get c1.
  if (s.is(At::right, u.dent) && s.is(At::left, u.vel)) return set(NasTrans::c1);
  if (s.is(At::right, u.stop)) return set(NasTrans::c2);
  if (left_is(u.L25) && right_is(u.L10)) return set(NasTrans::c3);
  // A fricative named f is let through to the cases below; all other fricatives on the right end
  // here with c4.
  if (s.is(At::right, u.nas) || (s.is(At::right, u.fric) && !s.is(At::right, u.name_f)) || right_is(u.r))
    return set(NasTrans::c4);
  const bool word_edge = s.edge(u.cur_phone_end, u.word_edge);
  // A word of the right phone alone, not stressed above 0, its phone with
  // a glottal onset and primary stress.
  if (word_edge && s.is(At::right, u.glot) && s.stress(At::right, 1)) {
    // The word is crossed from cur_phone_end and the phone from ac_boundary, and each crossing
    // leaves its end in its own pointer. If the ends coincide, or only marks lie between them, the
    // word holds just that phone. In a word of two phones, phone_end lies before the second one
    // and c5 fails. Level 0 is accepted here, whereas the stop rule's u1 needs a level below 0.
    const int32_t level = word_level_at(r, u, u.cur_phone_end);
    const uint32_t w = r.cross(u.cur_phone_end, u.word, rvm::rightwards, rvm::unfenced, word_end);
    const uint32_t p = r.cross(u.ac_boundary, u.phone, rvm::rightwards, rvm::unfenced, phone_end);
    if (level != kNoWord && level <= 0 && w != 0 && p != 0 &&
        (r.same(word_end, phone_end) || r.only_marks_between(phone_end.get(), word_end.get(), u.phone)))
      return set(NasTrans::c5);
  }
  if (left_is(u.L15)) {
    // At a word edge L47 and L64 get c6a, but L65 is not in this test and gets c6b there too.
    // Swapped with the next line, c6a would never be reached.
    if (word_edge && (right_is(u.L47) || right_is(u.L64))) return set(NasTrans::c6a);
    if (s.any(At::right, {&u.L65, &u.L64, &u.L47})) return set(NasTrans::c6b);
    if (right_is(u.L19)) return set(NasTrans::c6c);
    if (s.is(At::right, u.dent)) return set(NasTrans::c6d);
    // L46, L49, L45 and L18 get c6e to c6g only inside the nasal's syllable. Across a syllable
    // edge these tests all fail, and such a phone normally keeps the incoming duration.
    const bool in_syllable = !s.edge(u.cur_phone_end, u.syllable_edge);
    if (in_syllable && right_is(u.L46)) return set(NasTrans::c6e);
    if (in_syllable && (right_is(u.L49) || right_is(u.L45))) return set(NasTrans::c6f);
    if (in_syllable && right_is(u.L18)) return set(NasTrans::c6g);
    if (right_is(u.L3)) return set(NasTrans::c6h);
    if (right_is(u.L17)) return set(NasTrans::c6i);
    return true;
  }
  // L14 always gets a row: c7_vowel for a vowel across a word edge, c7_other for everything else,
  // including a vowel inside the word.
  if (left_is(u.L14))
    return set(s.at(At::right) && word_edge && s.is(At::right, u.vow) ? NasTrans::c7_vowel : NasTrans::c7_other);
  if (left_is(u.L25) && (right_is(u.L19) || right_is(u.L18))) return set(NasTrans::c8);
  return true;
}
RVM_SHARED_LOCALS(get_ger_nas_trans_dur, 2);

namespace transition_durations {
// ------------------------------------------------------------------- r
#define TRDUR_R_ROWS(R)                                                                                      \
  R(c1, "c1") R(c2, "c2") R(c3, "c3") R(c4, "c4") R(c5, "c5") R(c6, "c6") R(c7, "c7") R(c8, "c8")            \
  R(c9, "c9") R(c10, "c10") R(c11, "c11") R(c12, "c12") R(c13, "c13")
RVM_TABLE(RTrans, TRDUR_MS_COLUMN, TRDUR_R_ROWS);

#define TRDUR_R_USES(X)                                                              \
  GER_TRANSITION_SIDES_USES(X)                                                                \
  X(Value, son, "phone.sonority=son")                                                \
  X(Value, front, "phone.backness=front")                                            \
  X(Value, dent, "phone.place_of_artic=dent")                                        \
  X(Value, pal, "phone.place_of_artic=pal")                                          \
  X(Value, asp, "phone.transition=asp")                                              \
  X(Text, L5, "speech.L5") X(Text, pause, "speech.L7") X(Text, L18, "speech.L18")    \
  X(Text, L19, "speech.L19") X(Text, L41, "speech.L41") X(Text, L44, "speech.L44")   \
  X(Text, L46, "speech.L46") X(Text, L52, "speech.L52")                              \
  X(Table<RTrans>, ms, "r_trans_ms")
RVM_USES(RTransUses, TRDUR_R_USES);

}  // namespace transition_durations

// Consonants and named phones on the right are settled first. Only the vowels and sonorants left
// after that depend on the phone before the r.
bool get_ger_r_trans_dur(rvm::Rule& r, const transition_durations::RTransUses& u, rvm::IntVar dur) {
  using namespace transition_durations;
  const transition::Sides s{r, u};
  auto set = [&](RTrans::Row row) { return dur.set(r, static_cast<int32_t>(u.ms[row].ms)); };
  auto right_is = [&](const rvm::use::Text& t) { return s.named(At::right, t); };
  if (right_is(u.pause)) return set(RTrans::c1);
  if (right_is(u.L41)) return set(RTrans::c2);
  if (!s.edge(u.cur_phone_end, u.syllable_edge) && right_is(u.L5)) return set(RTrans::c3);
  // Place is asked before manner: a dental stop, nasal or fricative gets c4, and only consonants
  // of other places get c5.
  if (s.is(At::right, u.dent) || s.is(At::right, u.pal)) return set(RTrans::c4);
  if (s.is(At::right, u.nas) || s.is(At::right, u.stop) || s.is(At::right, u.fric)) return set(RTrans::c5);
  if (right_is(u.L19) || right_is(u.L18)) return set(RTrans::c6);
  if (right_is(u.L44) || right_is(u.L52)) return set(RTrans::c7);
  // The phone before the r, read over the r from ac_boundary.
  const bool after_asp = r.scan(u.ac_boundary, u.phone, rvm::leftwards, rvm::unfenced) && r.token_next(u.phone) &&
                         r.over_token() && r.at(u.cur_phone) && r.token_next(u.phone) && r.is(u.asp);
  // Aspiration before the r and a front vowel after it make four outcomes: both give c8,
  // aspiration with another vowel c9, a front vowel alone c10, and neither c11 for L46 or c12 for
  // other vowels. As c9 is asked before c11, the vowel L46 after an aspirated phone gets c9. The
  // r.at(u.cur_phone) test above requires the step over the r to end exactly at cur_phone.
  const bool front_vowel = s.is(At::right, u.vow) && s.is(At::right, u.front);
  if (after_asp && front_vowel) return set(RTrans::c8);
  if (after_asp && s.is(At::right, u.vow)) return set(RTrans::c9);
  if (front_vowel) return set(RTrans::c10);
  if (right_is(u.L46)) return set(RTrans::c11);
  if (s.is(At::right, u.vow)) return set(RTrans::c12);
  if (s.is(At::right, u.son)) return set(RTrans::c13);
  return true;
}
RVM_SHARED(get_ger_r_trans_dur);

namespace transition_durations {
// ------------------------------------------------------------------- l
#define TRDUR_L_ROWS(R)                                                                                 \
  R(c1, "c1") R(c2a, "c2a") R(c2b, "c2b") R(c3, "c3") R(c4_unstressed, "c4_unstressed")                 \
  R(c4_other, "c4_other") R(c5, "c5") R(c6, "c6") R(c8, "c8") R(c9, "c9")
// There is no c7 row. The rule returns without setting anything for a low or back phone that gets
// past c6.
RVM_TABLE(LTrans, TRDUR_MS_COLUMN, TRDUR_L_ROWS);

#define TRDUR_L_USES(X)                                                              \
  GER_TRANSITION_SIDES_USES(X)                                                                \
  X(Value, son, "phone.sonority=son")                                                \
  X(Value, front, "phone.backness=front")                                            \
  X(Value, back, "phone.backness=back")                                              \
  X(Value, low, "phone.height=low")                                                  \
  X(Value, vel, "phone.place_of_artic=vel")                                          \
  X(Value, glot, "phone.after=glot")                                                 \
  X(Text, r, "speech.L2") X(Text, l, "speech.L4") X(Text, L16, "speech.L16")         \
  X(Text, L44, "speech.L44") X(Text, L47, "speech.L47") X(Text, L64, "speech.L64")   \
  X(Table<LTrans>, ms, "l_trans_ms")
RVM_USES(LTransUses, TRDUR_L_USES);

}  // namespace transition_durations

bool get_ger_l_trans_dur(rvm::Rule& r, const transition_durations::LTransUses& u, rvm::IntVar dur) {
  using namespace transition_durations;
  const transition::Sides s{r, u};
  auto set = [&](LTrans::Row row) { return dur.set(r, static_cast<int32_t>(u.ms[row].ms)); };
  auto right_is = [&](const rvm::use::Text& t) { return s.named(At::right, t); };
  if (s.is(At::right, u.nas) || s.is(At::right, u.stop) || s.is(At::right, u.fric) || right_is(u.r))
    return set(LTrans::c1);
  // Covers an l that begins a word with a phone before it, and always returns. An l with no phone
  // before it fails the first test and goes through the general cases, even at a word's start.
  if (s.at(At::before_left) && s.edge(u.cur_phone, u.word_edge)) {
    if (s.is(At::right, u.son) && !s.is(At::right, u.front)) return set(LTrans::c2a);
    if (right_is(u.L44)) return set(LTrans::c2b);
    return true;
  }
  if (right_is(u.L16)) return set(LTrans::c3);
  // A glottal onset always decides: an unstressed vowel gets c4_unstressed, anything else
  // c4_other. L44, L47 and L64 therefore reach c5 and c6 only without a glottal onset.
  if (s.is(At::right, u.glot))
    return set(s.is(At::right, u.vow) && s.stress(At::right, 0) ? LTrans::c4_unstressed : LTrans::c4_other);
  if (right_is(u.L44)) return set(LTrans::c5);
  if (right_is(u.L47) || right_is(u.L64)) return set(LTrans::c6);
  // Keeps the incoming duration for low and back phones. It has to come before the next line,
  // which would give c8 to those that are sonorant.
  if (s.is(At::right, u.low) || s.is(At::right, u.back)) return true;
  // A following l is excluded although it may be sonorant, so it can only get c9, and only if it
  // is velar.
  if (s.is(At::right, u.son) && !right_is(u.l) && !right_is(u.r)) return set(LTrans::c8);
  if (s.is(At::right, u.vel)) return set(LTrans::c9);
  return true;
}
RVM_SHARED(get_ger_l_trans_dur);

}  // namespace dede61::speech
