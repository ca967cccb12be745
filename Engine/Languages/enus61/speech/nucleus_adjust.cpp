// Small corrections of the nucleus duration (vowel height and stress
// context, aspiration before the vowel, reduced words); the focus stretch
// that the distribution applies to it is the common folder's
// (common/speech/durations.cpp).
#include "Engine/Languages/enus61/speech/speech_rules.h"

namespace enus61::speech {

#define DUR_ADJUST_ROWS(R)                                                                                 \
  R(before_voiced_fricative, "before_voiced_fricative")                                                    \
  R(two_phone_secondary, "two_phone_secondary")                                                            \
  R(unstressed_low_before_syllables, "unstressed_low_before_syllables")
#define TENTHS_COLUMN(C) C(value, tenths)
// Only A1 to A3 take their factor from this table, one row each; A4 and stages B and C carry their
// tenths in the code.
RVM_TABLE(DurAdjust, TENTHS_COLUMN, DUR_ADJUST_ROWS);

// Each handle the rule reads through u needs an entry here.
#define ADJUST_USES(X)                                \
  X(Stream, phone, "phone")                           \
  X(Stream, syllable, "syllable")                     \
  X(Stream, inp, "inp")                               \
  X(Field, stress, "phone.stress")                    \
  X(Field, syll_value, "syllable.name")               \
  X(Value, vow, "phone.class=vow")                    \
  X(Value, voic, "phone.voicing=voic")                \
  X(Value, fric, "phone.manner_of_artic=fric")        \
  X(Value, glid, "phone.manner_of_artic=glid")        \
  X(Value, tense, "phone.manner_of_artic=tense")      \
  X(Value, high, "phone.place_of_artic=high")         \
  X(Value, low, "phone.place_of_artic=low")           \
  X(Value, R, "phone.name=R")                         \
  X(Value, asp, "phone.transition=asp")               \
  X(Real, nucdur, "nucdur")                           \
  X(Ptr, nuc_start, "nuc_start_ptr")                  \
  X(Ptr, nuc_end, "nuc_end_ptr")                      \
  X(Ptr, syll_end, "syll_end_ptr")                    \
  X(Ptr, word_start, "word_start_ptr")                \
  X(Short, syll_stress, "syll_stress")                \
  X(Short, word_stress, "word_stress")                \
  X(Text, phone_l, "speech.phone_l")                  \
  X(Text, phone_A, "speech.phone_A")                  \
  X(Text, phone_i, "speech.phone_i")                  \
  X(Text, phone_x, "speech.phone_x")                  \
  X(Text, letters_that, "speech.letters_that")        \
  X(Streams, word_edge, "speech.word_edge")           \
  X(Streams, syllable_edge, "speech.syllable_edge")   \
  X(Streams, two_unstressed, "speech.two_unstressed") \
  X(Table<DurAdjust>, adjust, "dur_adjust_tenths")
RVM_USES(AdjustUses, ADJUST_USES);

// dur_adjustments(): three parts in order, all inside the word.
bool dur_adjustments(rvm::Rule& r, const AdjustUses& u) {
  // Has to precede the scans below: it bounds them at the word's edges, so next() cannot pick up a
  // phone of the following word.
  r.fence(u.word_edge);
  const rvm::PtrVar kept = r.ptr_local();
  // first, last and next each scan afresh and leave a phone as the current token, which the r.is,
  // r.text and r.field_eq tests after them read.
  auto first = [&] { return r.scan(u.nuc_start, u.phone, rvm::rightwards) && r.token_next(u.phone); };
  auto last = [&] { return r.scan(u.nuc_end, u.phone, rvm::leftwards) && r.token_next(u.phone); };
  auto next = [&] { return r.scan(u.nuc_end, u.phone, rvm::rightwards) && r.token_next(u.phone); };
  // True only when stepping over exactly two phones from the start lands on the nucleus end. It
  // moves the scan position, so callers read a phone again afterwards.
  auto two_phones = [&] { return first() && r.over_token() && r.over_token() && r.at(u.nuc_end); };
  // Writes the result back to nucdur, so the stages compound: 100 with 12 tenths in A4 becomes
  // 120, and 9 tenths in stage B then make it 108.
  auto tenths = [&](int32_t n) { return u.nucdur.set(r, u.nucdur.get(r) * rvm::Real(n) / rvm::Real(10)); };
  const auto& A = u.adjust;

  // Stage A, the first case that matches.
  auto syllables_after = [&] {
    if (r.synced(u.syll_end, u.word_edge) || !r.scan(u.syll_end, u.syllable, rvm::rightwards)) return false;
    // The two syllables after this one must match entries 0 and 1 of the list, in that order.
    for (int i = 0; i < 2; ++i)
      if (!(r.token_next(u.syllable) && r.field_eq(u.syll_value, listed_value(u.two_unstressed, i)) && r.over_token()))
        return false;
    // A third syllable must follow before the word ends. The position is kept first because
    // synced() tests a pointer, not the scan position.
    return r.keep_scan(kept) && !r.synced(kept, u.word_edge) && r.scan(kept, u.syllable, rvm::rightwards) &&
           r.token_next(u.syllable);
  };
  // One chain, so at most one factor of stage A applies: a two-phone nucleus that meets A1 never
  // reaches A2.
  if (u.syll_stress.get(r) == 1 && !r.synced(u.nuc_end, u.syllable_edge) && next() && r.is(u.voic) && r.is(u.fric)) {
    tenths(A[DurAdjust::before_voiced_fricative].tenths);  // A1
  } else if (two_phones() && first() && r.field_eq(u.stress, 2)) {
    // first() runs again because two_phones() has left the scan at the nucleus end.
    tenths(A[DurAdjust::two_phone_secondary].tenths);  // A2
  } else if (last() && r.is(u.low) && r.field_eq(u.stress, 0) && syllables_after()) {
    // syllables_after() comes last since it moves the scan off the phone being tested.
    tenths(A[DurAdjust::unstressed_low_before_syllables].tenths);  // A3
  } else if (last() && (r.field_eq(u.stress, 1) || (last() && r.text(u.phone_i))) && next() &&
             (r.is(u.vow) || r.is(u.glid)) && r.field_eq(u.stress, 0)) {  // A4
    if (last() && r.is(u.R) && r.field_eq(u.stress, 0))
      tenths(11);
    else if (last() && r.is(u.tense) && r.is(u.high))
      tenths(11);
    else if (first() && !r.is(u.high) && two_phones() && last() && r.text(u.phone_l))
      tenths(11);
    else
      tenths(12);
  }
  // Stage B: an aspirated release before the nucleus.
  if (r.scan(u.nuc_start, u.phone, rvm::leftwards) && r.token_next(u.phone) && r.is(u.asp)) tenths(9);
  // Stage C: words without positive stress.
  if (u.word_stress.get(r) > 0) return true;
  // Sets the duration outright, which discards whatever stages A and B did to it.
  if (last() && r.text(u.phone_x) && r.scan(u.word_start, u.inp, rvm::rightwards) && r.text(u.letters_that))
    return u.nucdur.set(r, rvm::Real(85));
  if (u.word_stress.get(r) == 0) return tenths(9);
  // Reached only with negative word stress: 100 becomes 80 when the nucleus ends in phone_A,
  // otherwise 90.
  return tenths(last() && r.text(u.phone_A) ? 8 : 9);
}
RVM_SHARED_LOCALS(dur_adjustments, 2);

}  // namespace enus61::speech
