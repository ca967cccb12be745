// The British duration of n. It reads the consonant's surroundings as US
// English's consonant rules do (enus61/speech/consonant.h); its cases are
// the British ones: long at the start of a phrase in a weak word, long
// when stressed before a pause, and by a schwa, a vowel, a glide or the
// obstruent next to it otherwise.
#include "Engine/Languages/engb61/durations/durations_rules.h"
#include "Engine/Languages/enus61/speech/consonant.h"

namespace engb61::durations {
namespace {

using enus61::speech::Around;
using enus61::speech::kC;
using enus61::speech::kN;
using enus61::speech::kN1;
using enus61::speech::kP;
using enus61::speech::kP1;
using enus61::speech::pick;
using enus61::speech::when;

// The single column ms is what V[T::row].ms reads in the rule, a length in milliseconds.
#define UK_N_MS_COLUMN(C) C(value, ms)
// Row order carries no priority here. The rule reaches a row by its enumerator, and the order of
// the tests in eng_ph_n_dur() decides which one applies, so a row renamed here must be renamed
// there too. The names say less than the tests behind them: before_s, for one, also needs the s to
// be in the same word and to have no pause after it.
#define UK_N_DUR_ROWS(R)                                                       \
  R(before_n, "before_n")                                                      \
  R(weak_phrase_initial, "weak_phrase_initial")                                \
  R(weak_between_vowels, "weak_between_vowels")                                \
  R(weak, "weak")                                                              \
  R(stressed_before_pause, "stressed_before_pause")                            \
  R(after_schwa_word_final_before_pause_or_d, "after_schwa_word_final_before_pause_or_d") \
  R(after_schwa_word_final, "after_schwa_word_final")                          \
  R(after_schwa_syllable_final_before_stressed, "after_schwa_syllable_final_before_stressed") \
  R(after_schwa_before_consonant, "after_schwa_before_consonant")              \
  R(after_schwa, "after_schwa")                                                \
  R(word_final_before_vowel, "word_final_before_vowel")                        \
  R(between_vowels_word_initial, "between_vowels_word_initial")                \
  R(between_vowels_after_unstressed, "between_vowels_after_unstressed")        \
  R(between_vowels, "between_vowels")                                          \
  R(word_initial_after_consonant, "word_initial_after_consonant")              \
  R(syllable_initial_after_consonant_unstressed, "syllable_initial_after_consonant_unstressed") \
  R(syllable_initial_after_consonant, "syllable_initial_after_consonant")      \
  R(before_s, "before_s")                                                      \
  R(after_glide_syllable_final, "after_glide_syllable_final")                  \
  R(after_glide_before_voiced, "after_glide_before_voiced")                    \
  R(after_glide_before_obstruent, "after_glide_before_obstruent")              \
  R(after_glide, "after_glide")                                                \
  R(before_d_after_tense, "before_d_after_tense")                              \
  R(before_d_after_vowel, "before_d_after_vowel")                              \
  R(before_d, "before_d")                                                      \
  R(before_t, "before_t")                                                      \
  R(syllable_final_before_unstressed_stop, "syllable_final_before_unstressed_stop") \
  R(syllable_final_before_stop_off_reference, "syllable_final_before_stop_off_reference") \
  R(syllable_final_before_stop, "syllable_final_before_stop")                  \
  R(before_obstruent, "before_obstruent")                                      \
  R(after_s, "after_s")                                                        \
  R(otherwise, "otherwise")
RVM_TABLE(UkNDur, UK_N_MS_COLUMN, UK_N_DUR_ROWS);

// The entries become the members of u. The shared list supplies the phone classes, phone names and
// edges that most tests read; the British cases add the pause text, the phrase edge and the two
// stress levels whose comparison marks a weak word.
#define N_DUR_USES(X)                           \
  NASAL_n_DUR_SHARED_USES(X)                    \
  X(Text, context, "uk_dur.context_pause")      \
  X(Streams, phrase_edge, "speech.phrase_edge") \
  X(Short, word_level, "word_stress")           \
  X(Short, stress_ref, "stress_ref")            \
  X(Table<UkNDur>, n_ms, "uk_n_dur_ms")
RVM_USES(NDurUses, N_DUR_USES);

// eng_ph_n_dur(): n by its word's strength, its own stress and the phones
// around it. The boundary lists are the syllable stream (list A) and the
// word stream (list B), as for t and d.
bool eng_ph_n_dur(rvm::Rule& r, const NDurUses& u) {
  // The marks passed to a name a phone by its place: kC is the n itself, kP the phone before it,
  // kP1 the one before that, kN the next phone and kN1 the one after it.
  const Around a{r, u};
  const auto& V = u.n_ms;
  using T = UkNDur;
  // A word is weak only when ref is strictly greater than level. With ref 2, a level of 1 goes to
  // case 2, which always yields a length, so the cases after it see only levels of 2 or more. That
  // is why ref != level in 3h can only mean a word above the reference: level 3 takes the
  // off_reference row, level 2 the plain syllable_final_before_stop row.
  const int16_t level = u.word_level.get(r), ref = u.stress_ref.get(r);
  // True for a vowel whose stress is anything but n, so the argument names the value shut out.
  // Case 2 shuts out 0 before the n and 1 after it: a vowel of stress 1, then n, then a vowel of
  // stress 0 passes both tests, while a following vowel of stress 1 fails.
  auto vowel_not_stress = [&](auto at, int n) { return a.is(at, u.vow) && !a.stress(at, n); };
  // Lets one voiced stop or fricative stand between the n and the pause, so that a stressed n
  // before a final d is lengthened like one directly before the pause. Case 3a asks this ahead of
  // 3h, so such an n never reaches the before_d rows.
  auto before_pause_or_voiced_obstruent_before_pause = [&] {
    return a.named(kN, u.context) ||
           (a.is(kN, u.voic) && (a.is(kN, u.stop) || a.is(kN, u.fric)) && a.named(kN1, u.context));
  };
  // The first test that holds gives the length, so a later case may rely on the earlier ones
  // having failed. Each group closes with rvm::otherwise, so once its outer test holds the search
  // ends inside it. For example, an n after x in the same syllable, with a vowel next and no word
  // end, takes after_schwa in 3b and never gets to the vowel cases 3c and 3d. In 3d, a.P() moves
  // to the phone before, and the stress field is then read there; without such a phone the row
  // fails.
  return a.set(pick(r, {
      {when([&] { return a.named(kN, u.phone_n); }), V[T::before_n].ms},  // 1
      {when([&] { return ref > level; }), 0,                              // 2
       {{when([&] { return a.before(u.phrase_edge); }), V[T::weak_phrase_initial].ms},
        {when([&] { return vowel_not_stress(kP, 0) && vowel_not_stress(kN, 1); }), V[T::weak_between_vowels].ms},
        {rvm::otherwise, V[T::weak].ms}}},
      {when([&] { return a.stress(kC, 1) && before_pause_or_voiced_obstruent_before_pause(); }),
       V[T::stressed_before_pause].ms},  // 3a
      {when([&] { return !a.before(u.syllable_edge) && (a.is(kP, u.name_x) || a.is(kP, u.name_X)); }), 0,  // 3b
       {{when([&] { return a.end_on(u.word_stream) && (a.named(kN, u.context) || a.named(kN, u.phone_d)); }),
         V[T::after_schwa_word_final_before_pause_or_d].ms},
        {when([&] { return a.end_on(u.word_stream); }), V[T::after_schwa_word_final].ms},
        {when([&] { return a.after(u.syllable_edge) && a.is(kN, u.con) && !a.named(kN1, u.context) && a.stress(kN, 1); }),
         V[T::after_schwa_syllable_final_before_stressed].ms},
        {when([&] { return a.is(kN, u.con) && !a.named(kN1, u.context); }), V[T::after_schwa_before_consonant].ms},
        {rvm::otherwise, V[T::after_schwa].ms}}},
      {when([&] { return a.after(u.word_edge) && a.is(kN, u.vow) && !a.named(kN, u.context); }),
       V[T::word_final_before_vowel].ms},  // 3c
      {when([&] { return (a.is(kP, u.vow) || a.is(kP, u.glid)) && vowel_not_stress(kN, 1); }), 0,  // 3d
       {{when([&] { return a.before(u.word_edge); }), V[T::between_vowels_word_initial].ms},
        {when([&] { return a.P() && !r.field_eq(u.stress, 1); }), V[T::between_vowels_after_unstressed].ms},
        {rvm::otherwise, V[T::between_vowels].ms}}},
      {when([&] { return a.before(u.syllable_edge) && a.is(kP, u.con); }), 0,  // 3e
       {{when([&] { return a.before(u.word_edge); }), V[T::word_initial_after_consonant].ms},
        {when([&] { return a.stress(kC, 0); }), V[T::syllable_initial_after_consonant_unstressed].ms},
        {rvm::otherwise, V[T::syllable_initial_after_consonant].ms}}},
      {when([&] { return !a.after(u.word_edge) && a.named(kN, u.phone_s) && !a.named(kN1, u.context); }),
       V[T::before_s].ms},  // 3f
      {when([&] {  // 3g
         // The glide must share the syllable with the n and have a vowel before it; a y or w after
         // anything else leaves the n to the later cases. Inside the group the voiced row comes
         // first, so after_glide_before_obstruent is left for stops and fricatives that are not
         // voiced. An n followed by a vowel whose stress is not 1 has already gone to 3d.
         return !a.before(u.syllable_edge) && (a.is(kP, u.name_y) || a.is(kP, u.name_w)) && a.is(kP1, u.vow);
       }), 0,
       {{when([&] { return a.after(u.syllable_edge); }), V[T::after_glide_syllable_final].ms},
        {when([&] { return a.is(kN, u.voic); }), V[T::after_glide_before_voiced].ms},
        {when([&] { return a.is(kN, u.stop) || a.is(kN, u.fric); }), V[T::after_glide_before_obstruent].ms},
        {rvm::otherwise, V[T::after_glide].ms}}},
      {when([&] { return a.is(kN, u.stop) || a.is(kN, u.fric); }), 0,  // 3h
       {{when([&] { return !a.after(u.syllable_edge) && a.named(kN, u.phone_d) && a.is(kP, u.vow) && a.is(kP, u.tense); }),
         V[T::before_d_after_tense].ms},
        {when([&] { return !a.after(u.syllable_edge) && a.named(kN, u.phone_d) && a.is(kP, u.vow); }),
         V[T::before_d_after_vowel].ms},
        {when([&] { return !a.after(u.syllable_edge) && a.named(kN, u.phone_d); }), V[T::before_d].ms},
        {when([&] { return !a.after(u.syllable_edge) && a.named(kN, u.phone_t); }), V[T::before_t].ms},
        {when([&] {
           return a.after(u.syllable_edge) && !a.after(u.word_edge) && a.is(kN, u.stop) && a.P() &&
                  !r.field_eq(u.stress, 1) && a.stress(kN, 0);
         }), V[T::syllable_final_before_unstressed_stop].ms},
        {when([&] { return a.after(u.syllable_edge) && !a.after(u.word_edge) && a.is(kN, u.stop) && ref != level; }),
         V[T::syllable_final_before_stop_off_reference].ms},
        {when([&] { return a.after(u.syllable_edge) && !a.after(u.word_edge) && a.is(kN, u.stop); }),
         V[T::syllable_final_before_stop].ms},
        {rvm::otherwise, V[T::before_obstruent].ms}}},
      {when([&] { return !a.before(u.syllable_edge) && a.named(kP, u.phone_s); }), V[T::after_s].ms},  // 3i
  }, V[T::otherwise].ms));
}

}  // namespace

// The rule sits in the unnamed namespace, and this line makes it available under the name declared
// in durations_rules.h.
RVM_SHARED(eng_ph_n_dur);

}  // namespace engb61::durations
