// The British durations of t and d. Their cases read the consonant's
// surroundings as US English's stop rules do (enus61/speech/consonant.h),
// but a t's full and weak syllables are told apart before its neighbours
// are looked at (a t before a vowel of a full syllable has a length of
// its own), and a d before a weak word or an unstressed vowel is short.
#include "Engine/Languages/engb61/durations/durations_rules.h"
#include "Engine/Languages/enus61/speech/consonant.h"

namespace engb61::durations {
namespace {

using enus61::speech::after_next;
using enus61::speech::Around;
using enus61::speech::kC;
using enus61::speech::kN;
using enus61::speech::kN1;
using enus61::speech::kP;
using enus61::speech::kP1;
using enus61::speech::pick;
using enus61::speech::when;

// All four tables of t and d use this one column, so a change to it reaches the d tables as well.
#define UK_T_MS_COLUMN(C) C(value, ms)
// The first fourteen rows up to full_syllable serve cases 1 to 5e, and the four weak rows serve
// case 6. Only the tests in eng_ph_t_dur() set the priority between them.
#define UK_T_DUR_ROWS(R)                                                               \
  R(utterance_initial, "utterance_initial")                                            \
  R(after_n_or_G, "after_n_or_G")                                                      \
  R(before_t, "before_t")                                                              \
  R(before_S, "before_S")                                                              \
  R(after_s_before_n_or_voiceless_stop, "after_s_before_n_or_voiceless_stop")          \
  R(word_initial_after_fricative, "word_initial_after_fricative")                      \
  R(word_final_after_fricative, "word_final_after_fricative")                          \
  R(between_fricatives, "between_fricatives")                                          \
  R(after_fricative, "after_fricative")                                                \
  R(after_stop_before_s, "after_stop_before_s")                                        \
  R(before_fricative, "before_fricative")                                              \
  R(before_nasal, "before_nasal")                                                      \
  R(before_vowel, "before_vowel")                                                      \
  R(full_syllable, "full_syllable")                                                    \
  R(weak_word_final, "weak_word_final")                                                \
  R(weak_word_initial, "weak_word_initial")                                            \
  R(weak_after_stressed, "weak_after_stressed")                                        \
  R(weak_syllable, "weak_syllable")
RVM_TABLE(UkTDur, UK_T_MS_COLUMN, UK_T_DUR_ROWS);
// The burst has a table of its own because it is chosen separately from the duration, by the next
// phone alone and whether it shares the syllable with the t.
#define UK_T_BURST_ROWS(R)                                                             \
  R(before_t_d_or_n, "before_t_d_or_n")                                                \
  R(before_r, "before_r")                                                              \
  R(before_stop_or_sibilant, "before_stop_or_sibilant")                                \
  R(otherwise, "otherwise")
RVM_TABLE(UkTBurst, UK_T_MS_COLUMN, UK_T_BURST_ROWS);

// The vowel class is added for case 5d, which gives a t before a vowel in a full syllable its own
// length.
#define T_DUR_USES(X)                   \
  STOP_T_DUR_SHARED_USES(X)             \
  X(Value, vow, "phone.class=vow")      \
  X(Table<UkTDur>, t_ms, "uk_t_dur_ms") \
  X(Table<UkTBurst>, t_burst_ms, "uk_t_burst_ms")
RVM_USES(TDurUses, T_DUR_USES);

// eng_ph_t_dur(): t by its neighbours, in a full syllable or a weak one
// (unstressed, or in a word below the reference stress); then its burst.
bool eng_ph_t_dur(rvm::Rule& r, const TDurUses& u) {
  const Around a{r, u};
  const auto& V = u.t_ms;
  using T = UkTDur;
  const auto& B = u.t_burst_ms;
  using TB = UkTBurst;
  // Used in 5a for the phone after the t. Case 3 has already taken a following t, so there it can
  // only find another voiceless stop.
  auto voiceless_stop = [&](auto at) { return a.is(at, u.stop) && a.is_not(at, u.voic); };
  // The first test that holds wins. Case 2 leaves out a t that ends its word before a consonant:
  // with n before it and m after it, such a t goes on and, in a full syllable, stops at the nasal
  // case 5c. Cases 5a to 5e all ask for a full syllable and 5e asks for nothing more, so the rows
  // from 6 on are reached by weak syllables only and need not test for it. In 5a the word edges
  // come before between_fricatives, so a word-final t between two fricatives counts as word-final.
  a.set(pick(r, {
      {when([&] { return a.at_block_start(); }), V[T::utterance_initial].ms},  // 1
      {when([&] { return a.named_any(kP, {&u.phone_n, &u.phone_G}) && !(a.after(u.word_edge) && a.is(kN, u.con)); }),
       V[T::after_n_or_G].ms},  // 2
      {when([&] { return a.named(kN, u.phone_t); }), V[T::before_t].ms},  // 3
      {when([&] { return !a.after(u.syllable_edge) && a.named(kN, u.phone_S) && a.is_not(kN1, u.name_pause); }),
       V[T::before_S].ms},  // 4
      {when([&] { return !a.unstressed() && a.is(kP, u.fric); }), 0,  // 5a
       {{when([&] { return a.named(kP, u.phone_s) && (a.named(kN, u.phone_n) || voiceless_stop(kN)); }),
         V[T::after_s_before_n_or_voiceless_stop].ms},
        {when([&] { return a.before(u.word_edge); }), V[T::word_initial_after_fricative].ms},
        {when([&] { return a.after(u.word_edge); }), V[T::word_final_after_fricative].ms},
        {when([&] { return a.is(kN, u.fric); }), V[T::between_fricatives].ms},
        {rvm::otherwise, V[T::after_fricative].ms}}},
      {when([&] { return !a.unstressed() && a.is(kN, u.fric); }), 0,  // 5b
       {{when([&] { return a.is(kP, u.stop) && a.named(kN, u.phone_s); }), V[T::after_stop_before_s].ms},
        {rvm::otherwise, V[T::before_fricative].ms}}},
      {when([&] { return !a.unstressed() && a.is(kN, u.nas); }), V[T::before_nasal].ms},  // 5c
      {when([&] { return !a.unstressed() && a.is(kN, u.vow); }), V[T::before_vowel].ms},  // 5d
      {when([&] { return !a.unstressed(); }), V[T::full_syllable].ms},  // 5e
      {when([&] { return a.end_on(u.word_stream); }), V[T::weak_word_final].ms},  // 6
      {when([&] { return a.before(u.word_edge); }), V[T::weak_word_initial].ms},
      {when([&] { return a.P() && !r.field_eq(u.stress, 0) && a.stress(kC, 0); }), V[T::weak_after_stressed].ms},
      {rvm::otherwise, V[T::weak_syllable].ms},
  }));
  // The burst is picked afresh, whichever duration case applied. No edge is tested here, so a t, d
  // or n in the next word counts too.
  if (a.named_any(kN, {&u.phone_t, &u.phone_d, &u.phone_n})) return a.burst(B[TB::before_t_d_or_n].ms);
  // The r has to be in the same syllable. A t that ends its syllable before an r falls through to
  // the otherwise row, since r is not in the list below.
  if (!a.after(u.syllable_edge) && a.named(kN, u.phone_r)) return a.burst(B[TB::before_r].ms);
  return a.burst(a.named_any(kN, {&u.phone_g, &u.phone_k, &u.phone_b, &u.phone_p, &u.phone_S, &u.phone_s})
                     ? B[TB::before_stop_or_sibilant].ms
                     : B[TB::otherwise].ms);
}

// The rows follow the order of the cases in eng_ph_d_dur(), but it is the order of the tests there
// that decides. An after_nasal d, for example, can never become syllable_final, because case 1
// settles every d after a nasal.
#define UK_D_DUR_ROWS(R)                                                               \
  R(after_nasal, "after_nasal")                                                        \
  R(weak_and, "weak_and")                                                              \
  R(after_l, "after_l")                                                                \
  R(between_stressed_and_unstressed_vowel, "between_stressed_and_unstressed_vowel")    \
  R(before_weak_word_or_unstressed_vowel, "before_weak_word_or_unstressed_vowel")      \
  R(after_stop, "after_stop")                                                          \
  R(after_d_after_nasal, "after_d_after_nasal")                                        \
  R(weak_syllable, "weak_syllable")                                                    \
  R(before_voiceless_stop, "before_voiceless_stop")                                    \
  R(syllable_final, "syllable_final")                                                  \
  R(before_Z, "before_Z")                                                              \
  R(otherwise, "otherwise")
RVM_TABLE(UkDDur, UK_T_MS_COLUMN, UK_D_DUR_ROWS);
#define UK_D_BURST_ROWS(R)                                                             \
  R(between_voiced_obstruent_and_stop, "between_voiced_obstruent_and_stop")            \
  R(before_t_d_or_n, "before_t_d_or_n")                                                \
  R(otherwise, "otherwise")
RVM_TABLE(UkDBurst, UK_T_MS_COLUMN, UK_D_BURST_ROWS);

// Two levels are easily confused here: word_level is a field read from the word after the d, while
// u.word_stress, from the shared list, is the level of the d's own word. Both are compared with
// stress_ref.
#define D_DUR_USES(X)                       \
  STOP_D_DUR_SHARED_USES(X)                 \
  X(Stream, word_stream, "word")            \
  X(Field, word_level, "word.stress_level") \
  X(Text, and_vowel, "uk_dur.and_vowel")    \
  X(Text, pause, "uk_dur.context_pause")    \
  X(Short, stress_ref, "stress_ref")        \
  X(Table<UkDDur>, d_ms, "uk_d_dur_ms")     \
  X(Table<UkDBurst>, d_burst_ms, "uk_d_burst_ms")
RVM_USES(DDurUses, D_DUR_USES);

// eng_ph_d_dur(): d by the phones around it, its word's and its
// syllable's stress and the word after it; then its burst.
bool eng_ph_d_dur(rvm::Rule& r, const DDurUses& u) {
  const Around a{r, u};
  const auto& V = u.d_ms;
  using T = UkDDur;
  const auto& B = u.d_burst_ms;
  using TB = UkDBurst;
  const int16_t ref = u.stress_ref.get(r), level = u.word_stress.get(r);
  // The word is the weak vowel of "and", the nasal and this d.
  auto weak_and = [&] {
    // The word must open with the and_vowel text, and the two steps that follow must come out
    // exactly at the end of this d, so a longer word does not match. The middle phone is not
    // tested here; case 1 has already found it to be a nasal. The d must also end the word, either
    // because the two pointers agree or because a scan to the right from the d arrives at the
    // word's end.
    return r.scan(u.word_start, u.phone, rvm::rightwards, rvm::unfenced) && r.text(u.and_vowel) && r.over_token() &&
           r.over_token() && r.at(u.phone_end) &&
           (r.same(u.phone_end, u.word_end) ||
            (r.scan(u.phone_end, u.phone, rvm::rightwards, rvm::unfenced) && r.at(u.word_end)));
  };
  // The d ends its word and the word after it is weaker than the reference.
  auto before_weak_word = [&] {
    const rvm::PtrVar word = r.ptr_local();
    // Both conditions must hold before word is used: the d is at a word edge, and a place in the
    // word stream was found to its right.
    if (!a.after(u.word_edge) || !r.pointer_to_context_if_any(u.phone_end, u.word_stream, rvm::rightwards, word))
      return false;
    // The step may give no token, as when no word follows, so is_token() guards the field read.
    // The comparison is strict: with ref 2, a next word of level 1 is weak and one of level 2 is
    // not.
    const uint32_t next = r.step(word.get(), u.word_stream);
    return rvm::is_token(next) && r.field(next, u.word_level) < ref;
  };
  // Where cases overlap, the earlier one wins. A d between a vowel of stress 1 and a vowel of
  // stress 0 satisfies both 3 and 4 and takes 3; after a vowel of stress 2 only 4 holds. Case 6
  // uses ref >= level where case 1 uses ref > level, so a word exactly at the reference is not
  // weak for weak_and but is for weak_syllable. Cases 7 to 10 therefore see only words above the
  // reference in syllables of stress 1. Case 8 also accepts one consonant between the d and the
  // syllable's end, so before_Z needs a Z that does not close the syllable.
  a.set(pick(r, {
      {when([&] { return a.is(kP, u.nas); }), 0,  // 1
       {{when([&] { return ref > level && weak_and(); }), V[T::weak_and].ms}, {rvm::otherwise, V[T::after_nasal].ms}}},
      {when([&] { return a.named(kP, u.phone_l) && !a.named(kN, u.pause); }), V[T::after_l].ms},  // 2
      {when([&] { return a.is_not(kP, u.con) && a.stress(kP, 1) && a.is(kN, u.vow) && !a.stress(kN, 1); }),
       V[T::between_stressed_and_unstressed_vowel].ms},  // 3
      {when([&] { return before_weak_word() || (a.is(kN, u.vow) && a.stress(kN, 0)); }),
       V[T::before_weak_word_or_unstressed_vowel].ms},  // 4
      {when([&] { return a.is(kP, u.stop); }), 0,  // 5
       {{when([&] { return !a.before(u.word_edge) && a.named(kP, u.phone_d) && a.is(kP1, u.nas); }),
         V[T::after_d_after_nasal].ms},
        {rvm::otherwise, V[T::after_stop].ms}}},
      {when([&] { return ref >= level || u.syll_stress.get(r) != 1; }), V[T::weak_syllable].ms},  // 6
      {when([&] { return a.is(kN, u.stop) && a.is_not(kN, u.voic); }), V[T::before_voiceless_stop].ms},  // 7
      {when([&] { return (a.is(kN, u.con) && after_next(a, u.syllable_edge)) || a.after(u.syllable_edge); }),
       V[T::syllable_final].ms},  // 8
      {when([&] { return a.named(kN, u.phone_Z); }), V[T::before_Z].ms},  // 9
      {rvm::otherwise, V[T::otherwise].ms},  // 10
  }));
  // The test for son keeps out vowels and other voiced sonorants before the d, and the test for
  // alv leaves stops of that class to the rows below. A d between z and g takes this burst;
  // between a vowel and g it takes the otherwise row.
  if (a.is(kP, u.voic) && a.is_not(kP, u.son) && a.is(kN, u.stop) && a.is_not(kN, u.alv))
    return a.burst(B[TB::between_voiced_obstruent_and_stop].ms);
  return a.burst(a.named_any(kN, {&u.phone_t, &u.phone_d, &u.phone_n}) ? B[TB::before_t_d_or_n].ms
                                                                        : B[TB::otherwise].ms);
}

}  // namespace

// Both rules are reached through the names declared in durations_rules.h, as their definitions are
// local to this file.
RVM_SHARED(eng_ph_t_dur);
RVM_SHARED(eng_ph_d_dur);

}  // namespace engb61::durations
