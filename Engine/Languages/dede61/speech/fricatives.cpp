// The durations of the German fricatives s, z, f, v, S, Z, X and x by the
// phones and boundaries around them and the stress of their word,
// syllable and neighbours. Each rule tries its cases in order, the first
// that holds giving the value (ms, speech/fricatives.data); an f after the
// stop of pf in a stressed syllable is then shortened, the affricate's
// two parts sharing its length.
#include <cstdint>

#include "Engine/Languages/dede61/speech/consonant_rules.h"
#include "Engine/Languages/dede61/speech/speech_rules.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace dede61::speech {
namespace fricatives {
namespace {

// The rows follow the order of the cases in ger_ph_s_dur. Each name is given twice, as the
// identifier the rule writes as T::name and as a quoted label, and the two are kept alike. An L
// number in a row name is the number of the speech.L text that its case tests. A new case needs a
// row here, a value for it in the table and a place in the rule's list.
#define FRIC_s_ROWS(R)                                                   \
  R(after_fricative_phrase_final, "after_fricative_phrase_final")        \
  R(after_fricative, "after_fricative")                                  \
  R(phrase_final_after_L15, "phrase_final_after_L15")                    \
  R(phrase_final_after_nasal, "phrase_final_after_nasal")                \
  R(phrase_final_after_consonant, "phrase_final_after_consonant")        \
  R(phrase_final, "phrase_final")                                        \
  R(final_before_nasal_unstressed, "final_before_nasal_unstressed")      \
  R(final_before_nasal_after_L43, "final_before_nasal_after_L43")        \
  R(final_before_nasal, "final_before_nasal")                            \
  R(final_after_nasal_before_consonant, "final_after_nasal_before_consonant") \
  R(final_after_vowel_before_fricative, "final_after_vowel_before_fricative") \
  R(final_cluster_after_L5, "final_cluster_after_L5")                    \
  R(final_cluster_before_L21, "final_cluster_before_L21")                \
  R(final_cluster, "final_cluster")                                      \
  R(final_before_L41, "final_before_L41")                                \
  R(final_unstressed_before_L5, "final_unstressed_before_L5")            \
  R(final_unstressed_before_consonant, "final_unstressed_before_consonant") \
  R(final_reduced_before_vowel, "final_reduced_before_vowel")            \
  R(final_before_unstressed_vowel, "final_before_unstressed_vowel")      \
  R(final, "final")                                                      \
  R(after_L5_phrase_initial, "after_L5_phrase_initial")                  \
  R(after_L5_before_fricative_after_fricative, "after_L5_before_fricative_after_fricative") \
  R(after_L5_before_fricative, "after_L5_before_fricative")              \
  R(after_L5_stressed_before_vowel, "after_L5_stressed_before_vowel")    \
  R(after_L5_unstressed_before_vowel, "after_L5_unstressed_before_vowel") \
  R(after_L5_before_phrase_final_consonant, "after_L5_before_phrase_final_consonant") \
  R(after_L5_phrase_final, "after_L5_phrase_final")                      \
  R(after_L5_after_L21, "after_L5_after_L21")                            \
  R(after_L5_before_L6, "after_L5_before_L6")                            \
  R(after_L5, "after_L5")                                                \
  R(before_fricative_in_syllable, "before_fricative_in_syllable")        \
  R(before_L12_after_stressed_vowel, "before_L12_after_stressed_vowel")  \
  R(before_L12_in_word, "before_L12_in_word")                            \
  R(before_fricative, "before_fricative")                                \
  R(before_L5_L11_pause, "before_L5_L11_pause")                          \
  R(before_L5_L11, "before_L5_L11")                                      \
  R(reduced_before_stop, "reduced_before_stop")                          \
  R(before_unstressed_stop, "before_unstressed_stop")                    \
  R(before_stop, "before_stop")                                          \
  R(after_L5_after_consonant, "after_L5_after_consonant")                \
  R(before_h, "before_h")                                                \
  R(before_stressed_vowel, "before_stressed_vowel")                      \
  R(before_unstressed_vowel, "before_unstressed_vowel")                  \
  R(before_vowel, "before_vowel")                                        \
  R(before_labial_or_velar, "before_labial_or_velar")                    \
  R(otherwise, "otherwise")
// Makes the type FricsDur from the row list. Its Row type is what the rule's ms helper accepts, so
// a row of another fricative's table cannot be passed by mistake. The column list is shared with
// the other duration tables of these rules.
RVM_TABLE(FricsDur, CONS_MS_COLUMN, FRIC_s_ROWS);

// Adds to the common consonant list what the s rule tests beyond it. after_h is a value of the
// phone's after field, not a phone name, so the before_h case looks at how the next phone is
// marked. The L entries are texts compared through named or third_after, and s_ms is the table of
// durations.
#define FRIC_s_USES(X)                              \
  GER_CONSONANT_USES(X)                                   \
  X(Value, after_h, "phone.after=h")                \
  X(Value, lab, "phone.place_of_artic=lab")         \
  X(Value, vel, "phone.place_of_artic=vel")         \
  X(Text, L5, "speech.L5")                          \
  X(Text, L6, "speech.L6")                          \
  X(Text, L7, "speech.L7")                          \
  X(Text, L11, "speech.L11")                        \
  X(Text, L12, "speech.L12")                        \
  X(Text, L15, "speech.L15")                        \
  X(Text, L21, "speech.L21")                        \
  X(Text, L41, "speech.L41")                        \
  X(Text, L43, "speech.L43")                        \
  X(Table<FricsDur>, s_ms, "ger_s_dur_ms")
// Turns the list into the type FricsUses. The second argument of each entry becomes the member the
// rule reads, as in u.L5 or u.s_ms, so renaming an entry means changing the tests below as well.
RVM_USES(FricsUses, FRIC_s_USES);

// Picks one of 45 durations for an s from ten outer cases, six of which hold a list of their own.
// The broad order is: after a fricative in the word, at the word's end, after L5 in the syllable,
// then by the next phone. Each inner list ends with an otherwise, so once an outer case holds the
// later ones no longer matter. Moving a case up takes phones away from those below it.
bool ger_ph_s_dur(rvm::Rule& r, const FricsUses& u) {
  // Joins the rule's state with its uses, so that the tests can ask about the previous and next
  // phones and the edges beside them. Helpers such as third_after move the rule's scan, but first
  // place it again through a, so a test does not depend on where the one before it stopped.
  const Around a{r, u};
  using T = FricsDur;
  // Looks up a row's duration. The calls to ms stand directly in the case list, not inside the
  // lambdas, so the whole column is read while the list is built, before a case is chosen. Each
  // row named there must therefore be readable even when its case does not hold.
  auto ms = [&](T::Row row) { return u.s_ms[row].ms; };
  // A reference into u, not a copy. The lambdas below capture it by reference too, which holds
  // because the list is built and used within this one call.
  const auto& word = u.word_edge;
  const auto& syll = u.syllable_edge;
  const auto& phrase = u.phrase_edge;
  // The 0 of a case with an inner list is no duration; the inner list gives the value. Case 2
  // takes each word-final s that case 1 left, so from case 3 on no word edge follows the s. Its
  // phrase-final rows come first, and the rest of that list is for an s that ends a word inside a
  // phrase. Example: word-final, next phone a nasal, previous phone L43, syllable stress 0 gives
  // final_before_nasal_unstressed; with stress 1 it gives final_before_nasal_after_L43. Case 6
  // sees L5 only across a syllable edge, as case 3 took it inside the syllable.
  return a.set(pick(r, {
      {when([&] { return !a.before(word) && a.is(kP, u.fric); }), 0,  // 1
       {{when([&] { return a.after(phrase); }), ms(T::after_fricative_phrase_final)},
        {rvm::otherwise, ms(T::after_fricative)}}},
      {when([&] { return a.after(word); }), 0,  // 2
       {{when([&] { return a.after(phrase) && a.named(kP, u.L15); }), ms(T::phrase_final_after_L15)},
        {when([&] { return a.after(phrase) && a.is(kP, u.nas); }), ms(T::phrase_final_after_nasal)},
        {when([&] { return a.after(phrase) && obstruent(a, kP); }), ms(T::phrase_final_after_consonant)},
        {when([&] { return a.after(phrase); }), ms(T::phrase_final)},
        {when([&] { return a.is(kN, u.nas) && a.syll_stress() == 0; }), ms(T::final_before_nasal_unstressed)},
        {when([&] { return a.is(kN, u.nas) && a.named(kP, u.L43); }), ms(T::final_before_nasal_after_L43)},
        {when([&] { return a.is(kN, u.nas); }), ms(T::final_before_nasal)},
        {when([&] { return a.is(kP, u.nas) && a.is(kN, u.con); }), ms(T::final_after_nasal_before_consonant)},
        {when([&] { return (a.is(kP, u.vow) || a.is(kP, u.glid)) && a.is(kN, u.fric); }),
         ms(T::final_after_vowel_before_fricative)},
        {when([&] { return obstruent(a, kP) && a.is(kN, u.con) && a.named(kP, u.L5); }), ms(T::final_cluster_after_L5)},
        {when([&] { return obstruent(a, kP) && a.is(kN, u.con) && a.named(kN, u.L21); }),
         ms(T::final_cluster_before_L21)},
        {when([&] { return obstruent(a, kP) && a.is(kN, u.con); }), ms(T::final_cluster)},
        {when([&] { return a.named(kN, u.L41); }), ms(T::final_before_L41)},
        {when([&] { return a.stress(kC, 0) && a.named(kN, u.L5); }), ms(T::final_unstressed_before_L5)},
        {when([&] { return a.stress(kC, 0) && a.is(kN, u.con); }), ms(T::final_unstressed_before_consonant)},
        {when([&] { return a.is(kN, u.vow) && a.word_stress() < 0; }), ms(T::final_reduced_before_vowel)},
        {when([&] { return vowel(a, kN, 0); }), ms(T::final_before_unstressed_vowel)},
        {rvm::otherwise, ms(T::final)}}},
      {when([&] { return !a.before(syll) && a.named(kP, u.L5); }), 0,  // 3
       {{when([&] { return before_previous(a, phrase); }), ms(T::after_L5_phrase_initial)},
        {when([&] { return !a.after(syll) && a.is(kN, u.fric) && a.is(kP1, u.fric); }),
         ms(T::after_L5_before_fricative_after_fricative)},
        {when([&] { return !a.after(syll) && a.is(kN, u.fric); }), ms(T::after_L5_before_fricative)},
        {when([&] { return a.syll_stress() == 1 && a.is(kN, u.vow); }), ms(T::after_L5_stressed_before_vowel)},
        {when([&] { return a.syll_stress() == 0 && !a.after(syll) && a.is(kN, u.vow); }),
         ms(T::after_L5_unstressed_before_vowel)},
        {when([&] { return a.is(kN, u.con) && after_next(a, phrase); }), ms(T::after_L5_before_phrase_final_consonant)},
        {when([&] { return a.after(phrase); }), ms(T::after_L5_phrase_final)},
        {when([&] { return a.named(kP, u.L21); }), ms(T::after_L5_after_L21)},
        {when([&] { return a.named(kN, u.L6); }), ms(T::after_L5_before_L6)},
        {rvm::otherwise, ms(T::after_L5)}}},
      {when([&] { return a.is(kN, u.fric); }), 0,  // 4
       {{when([&] { return !a.after(syll); }), ms(T::before_fricative_in_syllable)},
        {when([&] { return vocalic(a, kP, 1) && a.after(syll) && a.named(kN, u.L12) && vowel(a, kN1, 0); }),
         ms(T::before_L12_after_stressed_vowel)},
        {when([&] { return !a.after(word) && a.named(kN, u.L12); }), ms(T::before_L12_in_word)},
        {rvm::otherwise, ms(T::before_fricative)}}},
      {when([&] { return !a.after(word) && a.is(kN, u.stop); }), 0,  // 5
       {{when([&] { return a.named(kN, u.L5) && !after_next(a, word) && a.named(kN1, u.L11) && third_after(a, u.L7); }),
         ms(T::before_L5_L11_pause)},
        {when([&] { return a.named(kN, u.L5) && !after_next(a, word) && a.named(kN1, u.L11); }), ms(T::before_L5_L11)},
        {when([&] { return a.word_stress() < 0 && a.is(kN, u.con); }), ms(T::reduced_before_stop)},
        {when([&] { return a.stress(kN, 0); }), ms(T::before_unstressed_stop)},
        {rvm::otherwise, ms(T::before_stop)}}},
      {when([&] { return a.named(kP, u.L5) && a.is(kP1, u.con); }), ms(T::after_L5_after_consonant)},  // 6
      {when([&] { return a.is(kN, u.after_h); }), ms(T::before_h)},                                    // 7
      {when([&] { return a.is(kN, u.vow); }), 0,                                                       // 8
       {{when([&] { return a.stress(kN, 1); }), ms(T::before_stressed_vowel)},
        {when([&] { return a.stress(kN, 0); }), ms(T::before_unstressed_vowel)},
        {rvm::otherwise, ms(T::before_vowel)}}},
      {when([&] { return a.is(kN, u.lab) || a.is(kN, u.vel); }), ms(T::before_labial_or_velar)},  // 9
      {rvm::otherwise, ms(T::otherwise)},                                                         // 10
  }));
}

// Rows for z, in the order of the rule's cases. The two rows for a stop with a fricative or a
// nasal before it look two phones back, and the plain word_initial_after_stop is what remains when
// the phone before the stop is neither.
#define FRIC_z_ROWS(R)                                                         \
  R(after_L11, "after_L11")                                                    \
  R(word_initial_after_stop_after_fricative, "word_initial_after_stop_after_fricative") \
  R(word_initial_after_stop_after_nasal, "word_initial_after_stop_after_nasal") \
  R(word_initial_after_stop, "word_initial_after_stop")                        \
  R(phrase_first_stressed_syllable, "phrase_first_stressed_syllable")          \
  R(word_initial_before_back, "word_initial_before_back")                      \
  R(word_initial, "word_initial")                                              \
  R(otherwise, "otherwise")
// The type of the z durations, with the same columns as the s table but its own rows.
RVM_TABLE(FriczDur, CONS_MS_COLUMN, FRIC_z_ROWS);

// Beyond the common list the z rule needs the backness of the next phone and phrase_syll_count, a
// number kept in a variable and not found from the phones around the z. That count must be up to
// date before the rule runs, since the rule reads it as it stands.
#define FRIC_z_USES(X)                         \
  GER_CONSONANT_USES(X)                              \
  X(Value, back, "phone.backness=back")        \
  X(Short, phrase_syll_count, "phrase_syll_count") \
  X(Text, L11, "speech.L11")                   \
  X(Table<FriczDur>, z_ms, "ger_z_dur_ms")
RVM_USES(FriczUses, FRIC_z_USES);

// Chooses the z duration mostly from what comes before it: L11, a stop across the word edge, then
// the place in phrase and word. The next phone counts in one case only, a word-initial z before a
// back phone.
bool ger_ph_z_dur(rvm::Rule& r, const FriczUses& u) {
  const Around a{r, u};
  using T = FriczDur;
  auto ms = [&](T::Row row) { return u.z_ms[row].ms; };
  const auto& word = u.word_edge;
  // Case 1 tests no edge, so L11 decides even when a word edge lies between. Cases 2 and 3 split a
  // word-initial z after a stop by the phone before that stop. Case 4 comes before the other
  // word-initial rows: with phrase_syll_count 1 and syllable stress 1, a z that opens a word
  // before a back phone gets phrase_first_stressed_syllable, not word_initial_before_back. Case 4
  // does not ask for a word edge, so a z inside the word can take it too.
  return a.set(pick(r, {
      {when([&] { return a.named(kP, u.L11); }), ms(T::after_L11)},  // 1
      {when([&] { return a.before(word) && a.is(kP, u.stop) && a.is(kP1, u.fric); }),
       ms(T::word_initial_after_stop_after_fricative)},  // 2
      {when([&] { return a.before(word) && a.is(kP, u.stop); }), 0,  // 3
       {{when([&] { return a.is(kP1, u.nas); }), ms(T::word_initial_after_stop_after_nasal)},
        {rvm::otherwise, ms(T::word_initial_after_stop)}}},
      {when([&] { return u.phrase_syll_count.get(r) == 1 && a.syll_stress() == 1; }),
       ms(T::phrase_first_stressed_syllable)},                                                   // 4
      {when([&] { return a.before(word) && a.is(kN, u.back); }), ms(T::word_initial_before_back)},  // 5
      {when([&] { return a.before(word); }), ms(T::word_initial)},                                  // 6
      {rvm::otherwise, ms(T::otherwise)},                                                           // 7
  }));
}

// Rows for f. The four L18 rows and the four nasal or fricative rows depend on the previous phone
// and are tried first; most of the later ones depend on what follows the f.
#define FRIC_f_ROWS(R)                                                         \
  R(after_L18_before_stressed_vowel, "after_L18_before_stressed_vowel")        \
  R(word_initial_after_L18_before_vowel, "word_initial_after_L18_before_vowel") \
  R(after_L18_before_glottal_onset, "after_L18_before_glottal_onset")          \
  R(after_L18_before_vowel, "after_L18_before_vowel")                          \
  R(after_nasal_or_fricative_before_L2, "after_nasal_or_fricative_before_L2")  \
  R(after_fricative, "after_fricative")                                        \
  R(after_stressed_nasal, "after_stressed_nasal")                              \
  R(after_nasal, "after_nasal")                                                \
  R(before_phrase_final_stop_not_primary, "before_phrase_final_stop_not_primary") \
  R(phrase_final, "phrase_final")                                              \
  R(before_fricative_in_word, "before_fricative_in_word")                      \
  R(before_cluster, "before_cluster")                                          \
  R(before_word_final_stop, "before_word_final_stop")                          \
  R(after_cluster, "after_cluster")                                            \
  R(reduced_before_stressed_vowel, "reduced_before_stressed_vowel")            \
  R(reduced, "reduced")                                                        \
  R(before_L2, "before_L2")                                                    \
  R(before_L4, "before_L4")                                                    \
  R(before_word_final_L26, "before_word_final_L26")                            \
  R(before_unstressed_syllable, "before_unstressed_syllable")                  \
  R(otherwise, "otherwise")
RVM_TABLE(FricfDur, CONS_MS_COLUMN, FRIC_f_ROWS);
// The factor for an f after L8 is kept as two numbers, times and over, in a table apart from the
// durations because it is applied on top of whichever duration was chosen.
#define FRIC_f_SCALE_COLUMNS(C) C(value, times) C(value, over)
#define FRIC_f_SCALE_ROWS(R) R(after_L8, "after_L8")
// A table with a single row, read as FricfScale::after_L8 once the duration is set.
RVM_TABLE(FricfScale, FRIC_f_SCALE_COLUMNS, FRIC_f_SCALE_ROWS);

// glot is, like after_h in the s rule, a value of the phone's after field and not a name. The list
// binds two tables, one for the duration and one for the shortening that may follow it.
#define FRIC_f_USES(X)                           \
  GER_CONSONANT_USES(X)                                \
  X(Value, glot, "phone.after=glot")             \
  X(Text, L2, "speech.L2")                       \
  X(Text, L4, "speech.L4")                       \
  X(Text, L8, "speech.L8")                       \
  X(Text, L18, "speech.L18")                     \
  X(Text, L26, "speech.L26")                     \
  X(Table<FricfDur>, f_ms, "ger_f_dur_ms")       \
  X(Table<FricfScale>, f_scale, "ger_f_scale")
RVM_USES(FricfUses, FRIC_f_USES);

// Works in two steps, unlike the other rules here: it first writes a duration from the case list,
// then may scale it when the f follows L8 in its own syllable. The order matters, since the second
// step is given factors but no duration and so builds on what the first has written.
bool ger_ph_f_dur(rvm::Rule& r, const FricfUses& u) {
  const Around a{r, u};
  using T = FricfDur;
  auto ms = [&](T::Row row) { return u.f_ms[row].ms; };
  const auto& word = u.word_edge;
  const auto& phrase = u.phrase_edge;
  // True when the next phone is a vowel with stress 0, or a consonant with such a vowel right
  // after it. It looks past one consonant at most. It tests no edge itself; case 18 adds the test
  // that the f does not end its word, but an edge after the next phone does not stop it.
  const auto unstressed_next = [&] {
    return vowel(a, kN, 0) || (a.is(kN, u.con) && vowel(a, kN1, 0));
  };
  // Case 1 takes vowels whose stress is not 0, so case 2 is left with stress 0. After case 8 the
  // previous phone is neither nasal nor fricative. In case 9 an f right at the phrase edge gets
  // phrase_final whatever its stress; before a last stop it does so only with syllable stress 1.
  // Case 11 looks across word edges and comes before case 12, so a word-final stop followed by a
  // word that begins with a consonant counts as a cluster, and before_word_final_stop is left for
  // other next words. The result of set is dropped because the step below may still change the
  // duration.
  a.set(pick(r, {
      {when([&] { return a.named(kP, u.L18) && a.is(kN, u.vow) && !a.stress(kN, 0); }),
       ms(T::after_L18_before_stressed_vowel)},  // 1
      {when([&] { return a.before(word) && a.named(kP, u.L18) && a.is(kN, u.vow); }),
       ms(T::word_initial_after_L18_before_vowel)},                                                     // 2
      {when([&] { return a.named(kP, u.L18) && a.is(kN, u.glot); }), ms(T::after_L18_before_glottal_onset)},  // 3
      {when([&] { return a.named(kP, u.L18) && a.is(kN, u.vow); }), ms(T::after_L18_before_vowel)},          // 4
      {when([&] { return (a.is(kP, u.nas) || a.is(kP, u.fric)) && a.named(kN, u.L2); }),
       ms(T::after_nasal_or_fricative_before_L2)},                                              // 5
      {when([&] { return a.is(kP, u.fric); }), ms(T::after_fricative)},                          // 6
      {when([&] { return a.is(kP, u.nas) && a.stress(kP, 1); }), ms(T::after_stressed_nasal)},  // 7
      {when([&] { return a.is(kP, u.nas); }), ms(T::after_nasal)},                               // 8
      {when([&] { return a.after(phrase) || (a.is(kN, u.stop) && after_next(a, phrase)); }), 0,  // 9
       {{when([&] { return !a.after(phrase) && a.syll_stress() != 1; }), ms(T::before_phrase_final_stop_not_primary)},
        {rvm::otherwise, ms(T::phrase_final)}}},
      {when([&] { return !a.after(word) && a.is(kN, u.fric); }), ms(T::before_fricative_in_word)},  // 10
      {when([&] { return obstruent(a, kN) && a.is(kN1, u.con); }), ms(T::before_cluster)},          // 11
      {when([&] { return a.is(kN, u.stop) && after_next(a, word); }), ms(T::before_word_final_stop)},  // 12
      {when([&] { return a.is(kP, u.con) && obstruent(a, kP1); }), ms(T::after_cluster)},            // 13
      {when([&] { return a.word_stress() < 0; }), 0,                                                 // 14
       {{when([&] { return vowel(a, kN, 1); }), ms(T::reduced_before_stressed_vowel)}, {rvm::otherwise, ms(T::reduced)}}},
      {when([&] { return a.named(kN, u.L2); }), ms(T::before_L2)},                            // 15
      {when([&] { return a.named(kN, u.L4); }), ms(T::before_L4)},                            // 16
      {when([&] { return a.named(kN, u.L26) && after_next2(a, word); }), ms(T::before_word_final_L26)},  // 17
      {when([&] { return !a.after(word) && unstressed_next(); }), ms(T::before_unstressed_syllable)},   // 18
      {rvm::otherwise, ms(T::otherwise)},                                                               // 19
  }));
  // The f of pf in a stressed syllable: the stop before it took part of
  // its length.
  if (a.syll_stress() != 0 && !a.before(u.syllable_edge) && a.named(kP, u.L8)) {
    // Any syllable stress but 0 gets here, which is wider than the test for 1 in case 9. With
    // syllable stress 2, an f between L8 and a phrase-final stop first takes
    // before_phrase_final_stop_not_primary and is then scaled as well. The syllable edge test
    // keeps out an L8 that ends the syllable before.
    const auto& scale = u.f_scale[FricfScale::after_L8];
    // The scaling's own result becomes the rule's result on this path.
    return scale_duration(a, scale.times, scale.over);
  }
  // Reached when no scaling applies; the duration picked above stands unchanged.
  return true;
}

// Rows for v. Three of the seven are for a v that opens its word, chosen by the word's stress and
// the vowel after it.
#define FRIC_v_ROWS(R)                                             \
  R(after_word_initial_L20, "after_word_initial_L20")              \
  R(word_initial_reduced, "word_initial_reduced")                  \
  R(word_initial_before_stressed_vowel, "word_initial_before_stressed_vowel") \
  R(word_initial, "word_initial")                                  \
  R(after_t_or_fricative, "after_t_or_fricative")                  \
  R(before_consonant, "before_consonant")                          \
  R(otherwise, "otherwise")
// The type of the v durations, indexed by the rows above.
RVM_TABLE(FricvDur, CONS_MS_COLUMN, FRIC_v_ROWS);

// name_t compares the phone's name field with one value, while L20 is a text matched through
// named. The two kinds of entry are tested by different calls, is and named, and cannot be
// swapped.
#define FRIC_v_USES(X)                   \
  GER_CONSONANT_USES(X)                        \
  X(Value, name_t, "phone.name=t")       \
  X(Text, L20, "speech.L20")             \
  X(Table<FricvDur>, v_ms, "ger_v_dur_ms")
RVM_USES(FricvUses, FRIC_v_USES);

// Looks at L20 before the v first, then at the word edge, then at the neighbours inside the word.
bool ger_ph_v_dur(rvm::Rule& r, const FricvUses& u) {
  const Around a{r, u};
  using T = FricvDur;
  auto ms = [&](T::Row row) { return u.v_ms[row].ms; };
  const auto& word = u.word_edge;
  // In case 2 the word's stress is asked before the vowel's: with word stress -1 and a next vowel
  // of stress 1 the v gets word_initial_reduced, not word_initial_before_stressed_vowel. Because
  // case 2 takes each word-initial v it sees, the t or fricative of case 3 stands in the same
  // word. Case 4 is reached only when neither of these came before the v, so what precedes wins
  // over a following consonant.
  return a.set(pick(r, {
      {when([&] { return a.named(kP, u.L20) && before_previous2(a, word); }), ms(T::after_word_initial_L20)},  // 1
      {when([&] { return a.before(word); }), 0,                                                           // 2
       {{when([&] { return a.word_stress() < 0; }), ms(T::word_initial_reduced)},
        {when([&] { return vowel(a, kN, 1); }), ms(T::word_initial_before_stressed_vowel)},
        {rvm::otherwise, ms(T::word_initial)}}},
      {when([&] { return a.is(kP, u.name_t) || a.is(kP, u.fric); }), ms(T::after_t_or_fricative)},  // 3
      {when([&] { return a.is(kN, u.con); }), ms(T::before_consonant)},                              // 4
      {rvm::otherwise, ms(T::otherwise)},                                                            // 5
  }));
}

// Rows for S, a different fricative from s; the names differ in case alone, as do the rule, its
// types and its table.
#define FRIC_S_ROWS(R)                                                     \
  R(before_L12, "before_L12")                                              \
  R(after_L5_before_L7, "after_L5_before_L7")                              \
  R(after_word_initial_L5_before_L44, "after_word_initial_L5_before_L44")  \
  R(after_word_initial_L5, "after_word_initial_L5")                        \
  R(after_L5, "after_L5")                                                  \
  R(after_L12_or_L11, "after_L12_or_L11")                                  \
  R(after_L23_or_L24_before_L5_or_L8, "after_L23_or_L24_before_L5_or_L8")  \
  R(after_L23_or_L24, "after_L23_or_L24")                                  \
  R(after_consonant_before_L26, "after_consonant_before_L26")              \
  R(in_word_after_consonant_before_consonant, "in_word_after_consonant_before_consonant") \
  R(in_word_after_consonant, "in_word_after_consonant")                    \
  R(before_t_or_p_in_word, "before_t_or_p_in_word")                        \
  R(word_initial_before_listed, "word_initial_before_listed")              \
  R(word_initial, "word_initial")                                          \
  R(before_consonant, "before_consonant")                                  \
  R(before_L7, "before_L7")                                                \
  R(syllable_initial_after_vowel_before_L19_or_L18, "syllable_initial_after_vowel_before_L19_or_L18") \
  R(otherwise, "otherwise")
RVM_TABLE(FricSDur, CONS_MS_COLUMN, FRIC_S_ROWS);

// The S rule tests the most texts of the eight. L45 to L49 serve one case together, the
// word-initial one, and share the row word_initial_before_listed, so a change to any of them moves
// phones between that row and word_initial.
#define FRIC_S_USES(X)                   \
  GER_CONSONANT_USES(X)                        \
  X(Value, name_t, "phone.name=t")       \
  X(Value, name_p, "phone.name=p")       \
  X(Text, L5, "speech.L5")               \
  X(Text, L7, "speech.L7")               \
  X(Text, L8, "speech.L8")               \
  X(Text, L11, "speech.L11")             \
  X(Text, L12, "speech.L12")             \
  X(Text, L18, "speech.L18")             \
  X(Text, L19, "speech.L19")             \
  X(Text, L23, "speech.L23")             \
  X(Text, L24, "speech.L24")             \
  X(Text, L26, "speech.L26")             \
  X(Text, L44, "speech.L44")             \
  X(Text, L45, "speech.L45")             \
  X(Text, L46, "speech.L46")             \
  X(Text, L47, "speech.L47")             \
  X(Text, L48, "speech.L48")             \
  X(Text, L49, "speech.L49")             \
  X(Table<FricSDur>, S_ms, "ger_S_dur_ms")
RVM_USES(FricSUses, FRIC_S_USES);

// Chooses the S duration by L12 after it, then by what stands before it, and only then by its
// place in the word and the next phone.
bool ger_ph_S_dur(rvm::Rule& r, const FricSUses& u) {
  const Around a{r, u};
  using T = FricSDur;
  auto ms = [&](T::Row row) { return u.S_ms[row].ms; };
  const auto& word = u.word_edge;
  const auto& syll = u.syllable_edge;
  // Case 5 tests no edge but case 6 wants the S not to open its word. So after a consonant that
  // ends the word before, an S is still timed by case 5 when L26 follows, and otherwise goes on to
  // cases 7 and 8. Case 7 comes before the word-initial case: an S that opens a word before t or p
  // gets before_t_or_p_in_word. Since case 9 takes any consonant that follows, case 10 is left
  // with an L7 that is not classed as one.
  return a.set(pick(r, {
      {when([&] { return a.named(kN, u.L12); }), ms(T::before_L12)},  // 1
      {when([&] { return !a.before(syll) && a.named(kP, u.L5); }), 0,  // 2
       {{when([&] { return a.named(kN, u.L7); }), ms(T::after_L5_before_L7)},
        {when([&] { return before_previous(a, word) && a.named(kN, u.L44); }), ms(T::after_word_initial_L5_before_L44)},
        {when([&] { return before_previous(a, word); }), ms(T::after_word_initial_L5)},
        {rvm::otherwise, ms(T::after_L5)}}},
      {when([&] { return a.named_any(kP, {&u.L12, &u.L11}); }), ms(T::after_L12_or_L11)},  // 3
      {when([&] { return a.named_any(kP, {&u.L23, &u.L24}); }), 0,                         // 4
       {{when([&] { return !a.after(syll) && a.named_any(kN, {&u.L5, &u.L8}); }), ms(T::after_L23_or_L24_before_L5_or_L8)},
        {rvm::otherwise, ms(T::after_L23_or_L24)}}},
      {when([&] { return obstruent(a, kP) && a.named(kN, u.L26); }), ms(T::after_consonant_before_L26)},  // 5
      {when([&] { return !a.before(word) && obstruent(a, kP); }), 0,                                     // 6
       {{when([&] { return !a.after(word) && a.is(kN, u.con); }), ms(T::in_word_after_consonant_before_consonant)},
        {rvm::otherwise, ms(T::in_word_after_consonant)}}},
      {when([&] { return !a.after(word) && (a.is(kN, u.name_t) || a.is(kN, u.name_p)); }),
       ms(T::before_t_or_p_in_word)},                  // 7
      {when([&] { return a.before(word); }), 0,  // 8
       {{when([&] { return a.named_any(kN, {&u.L49, &u.L45, &u.L46, &u.L47, &u.L48}); }),
         ms(T::word_initial_before_listed)},
        {rvm::otherwise, ms(T::word_initial)}}},
      {when([&] { return a.is(kN, u.con); }), ms(T::before_consonant)},  // 9
      {when([&] { return a.named(kN, u.L7); }), ms(T::before_L7)},       // 10
      {when([&] {
         // Case 8 has taken each S that opens a word, so the syllable edge asked for here lies
         // inside a word. The previous phone may be a vowel or a glide of any stress, which is why
         // the vocalic helper, which also wants a stress value, is not used.
         return a.before(syll) && (a.is(kP, u.vow) || a.is(kP, u.glid)) && a.named_any(kN, {&u.L19, &u.L18});
       }),
       ms(T::syllable_initial_after_vowel_before_L19_or_L18)},  // 11
      {rvm::otherwise, ms(T::otherwise)},                      // 12
  }));
}

// Rows for Z, the shortest list of the eight: only L6 before it and the stress of the next phone
// count.
#define FRIC_Z_ROWS(R)                                        \
  R(after_L6_before_unstressed, "after_L6_before_unstressed") \
  R(after_L6, "after_L6")                                     \
  R(otherwise, "otherwise")
RVM_TABLE(FricZDur, CONS_MS_COLUMN, FRIC_Z_ROWS);

// One text and one table on top of the common list.
#define FRIC_Z_USES(X)           \
  GER_CONSONANT_USES(X)                \
  X(Text, L6, "speech.L6")       \
  X(Table<FricZDur>, Z_ms, "ger_Z_dur_ms")
RVM_USES(FricZUses, FRIC_Z_USES);

// Separates a Z after L6 from the rest. No edge is tested, so an L6 at the end of the previous
// syllable or word counts too.
bool ger_ph_Z_dur(rvm::Rule& r, const FricZUses& u) {
  const Around a{r, u};
  using T = FricZDur;
  auto ms = [&](T::Row row) { return u.Z_ms[row].ms; };
  // The case with the stress test must stay above the plain L6 case, which would otherwise take
  // all its phones. The test asks for stress 0 on the next phone without asking whether that phone
  // is a vowel.
  return a.set(pick(r, {
      {when([&] { return a.named(kP, u.L6) && a.stress(kN, 0); }), ms(T::after_L6_before_unstressed)},  // 1
      {when([&] { return a.named(kP, u.L6); }), ms(T::after_L6)},                                        // 2
      {rvm::otherwise, ms(T::otherwise)},                                                                // 3
  }));
}

// Rows for X. Several cases look two or three phones ahead, so the names tell how many consonants
// stand between the X and the L7 or the word's end.
#define FRIC_X_ROWS(R)                                                         \
  R(phrase_final, "phrase_final")                                              \
  R(before_consonant_L7, "before_consonant_L7")                                \
  R(reduced_before_consonant_L7, "reduced_before_consonant_L7")                \
  R(before_two_consonants_L7, "before_two_consonants_L7")                      \
  R(in_syllable_cluster, "in_syllable_cluster")                                \
  R(before_word_final_L5_before_consonant, "before_word_final_L5_before_consonant") \
  R(before_word_final_L5, "before_word_final_L5")                              \
  R(before_L12, "before_L12")                                                  \
  R(before_voiceless_fricative, "before_voiceless_fricative")                  \
  R(after_fricative, "after_fricative")                                        \
  R(after_vowel_before_L19_L15, "after_vowel_before_L19_L15")                  \
  R(unstressed_before_consonant, "unstressed_before_consonant")                \
  R(otherwise, "otherwise")
RVM_TABLE(FricXDur, CONS_MS_COLUMN, FRIC_X_ROWS);

// name_r is there for one exclusion: a word-initial r after a word-final L5 does not count as the
// following consonant in before_word_final_L5_before_consonant.
#define FRIC_X_USES(X)                   \
  GER_CONSONANT_USES(X)                        \
  X(Value, name_r, "phone.name=r")       \
  X(Text, L5, "speech.L5")               \
  X(Text, L7, "speech.L7")               \
  X(Text, L12, "speech.L12")             \
  X(Text, L15, "speech.L15")             \
  X(Text, L19, "speech.L19")             \
  X(Table<FricXDur>, X_ms, "ger_X_dur_ms")
RVM_USES(FricXUses, FRIC_X_USES);

// Chooses the X duration almost wholly from what follows it, from the phrase edge through clusters
// to single phones. The previous phone is asked in cases 9 and 10 only.
bool ger_ph_X_dur(rvm::Rule& r, const FricXUses& u) {
  const Around a{r, u};
  using T = FricXDur;
  auto ms = [&](T::Row row) { return u.X_ms[row].ms; };
  const auto& word = u.word_edge;
  const auto& syll = u.syllable_edge;
  // The phrase edge comes first, so that a phrase-final X is not timed by phones beyond it. Cases
  // 2 and 3 find L7 after one and after two consonants, before case 4 can take the same consonants
  // as a plain cluster. Case 5 is case 6 with one more condition and must precede it: L5, a word
  // edge and then a consonant other than r gives the longer-named row, while r or a vowel after
  // the edge falls to case 6. Case 8 wants a fricative without voicing, so a voiced one goes on to
  // the later cases.
  return a.set(pick(r, {
      {when([&] { return a.after(u.phrase_edge); }), ms(T::phrase_final)},  // 1
      {when([&] { return a.is(kN, u.con) && a.named(kN1, u.L7); }), 0,      // 2
       {{when([&] { return a.word_stress() >= 0; }), ms(T::before_consonant_L7)},
        {rvm::otherwise, ms(T::reduced_before_consonant_L7)}}},
      {when([&] { return a.is(kN, u.con) && a.is(kN1, u.con) && third_after(a, u.L7); }),
       ms(T::before_two_consonants_L7)},  // 3
      {when([&] { return !a.after(syll) && a.is(kN, u.con) && !after_next(a, syll) && a.is(kN1, u.con); }),
       ms(T::in_syllable_cluster)},  // 4
      {when([&] { return a.named(kN, u.L5) && after_next(a, word) && a.is(kN1, u.con) && a.is_not(kN1, u.name_r); }),
       ms(T::before_word_final_L5_before_consonant)},                                                 // 5
      {when([&] { return a.named(kN, u.L5) && after_next(a, word); }), ms(T::before_word_final_L5)},  // 6
      {when([&] { return a.named(kN, u.L12); }), ms(T::before_L12)},                                  // 7
      {when([&] { return a.is(kN, u.fric) && a.is_not(kN, u.voic); }), ms(T::before_voiceless_fricative)},  // 8
      {when([&] { return !a.before(word) && a.is(kP, u.fric); }), ms(T::after_fricative)},                   // 9
      {when([&] {
         // The edge tested is the one after L19, so L19 and L15 must share a syllable. The edge
         // between the X and L19 is not tested, so the pair may begin the next syllable.
         return a.is(kP, u.vow) && a.named(kN, u.L19) && !after_next(a, syll) && a.named(kN1, u.L15);
       }),
       ms(T::after_vowel_before_L19_L15)},  // 10
      {when([&] { return a.syll_stress() == 0 && !a.after(word) && a.is(kN, u.con); }),
       ms(T::unstressed_before_consonant)},  // 11
      {rvm::otherwise, ms(T::otherwise)},    // 12
  }));
}

// Rows for x, distinct from X. The rows for the next phone stand before the word-final ones, and
// the rule's order gives that a meaning.
#define FRIC_x_ROWS(R)                                \
  R(before_stop, "before_stop")                       \
  R(before_fricative, "before_fricative")             \
  R(before_h, "before_h")                             \
  R(before_L7, "before_L7")                           \
  R(before_L19, "before_L19")                         \
  R(before_vowel, "before_vowel")                     \
  R(word_final_unstressed, "word_final_unstressed")   \
  R(word_final, "word_final")                         \
  R(before_consonant, "before_consonant")             \
  R(otherwise, "otherwise")
RVM_TABLE(FricxDur, CONS_MS_COLUMN, FRIC_x_ROWS);

// The same after field as in the s rule serves the before_h case; the other additions are two
// texts and the table.
#define FRIC_x_USES(X)                   \
  GER_CONSONANT_USES(X)                        \
  X(Value, after_h, "phone.after=h")     \
  X(Text, L7, "speech.L7")               \
  X(Text, L19, "speech.L19")             \
  X(Table<FricxDur>, x_ms, "ger_x_dur_ms")
RVM_USES(FricxUses, FRIC_x_USES);

// Chooses the x duration from the next phone first and from the word edge only when none of the
// first six cases fits. The phone before the x is not asked at all.
bool ger_ph_x_dur(rvm::Rule& r, const FricxUses& u) {
  const Around a{r, u};
  using T = FricxDur;
  auto ms = [&](T::Row row) { return u.x_ms[row].ms; };
  // Case 1 also takes a fricative followed by a stop, so it must precede case 2, which would take
  // that fricative alone. Cases 1 to 6 test no edge: a word-final x in a syllable of stress 0 gets
  // before_stop if the next word begins with a stop, and word_final_unstressed only if no earlier
  // case fits. Case 8 then sees an x inside its word, before a consonant that is neither stop nor
  // fricative.
  return a.set(pick(r, {
      {when([&] { return a.is(kN, u.stop) || (a.is(kN, u.fric) && a.is(kN1, u.stop)); }), ms(T::before_stop)},  // 1
      {when([&] { return a.is(kN, u.fric); }), ms(T::before_fricative)},                                        // 2
      {when([&] { return a.is(kN, u.after_h); }), ms(T::before_h)},                                             // 3
      {when([&] { return a.named(kN, u.L7); }), ms(T::before_L7)},                                              // 4
      {when([&] { return a.named(kN, u.L19); }), ms(T::before_L19)},                                            // 5
      {when([&] { return a.is(kN, u.vow); }), ms(T::before_vowel)},                                             // 6
      {when([&] { return a.after(u.word_edge); }), 0,                                                          // 7
       {{when([&] { return a.syll_stress() == 0; }), ms(T::word_final_unstressed)}, {rvm::otherwise, ms(T::word_final)}}},
      {when([&] { return a.is(kN, u.con); }), ms(T::before_consonant)},  // 8
      {rvm::otherwise, ms(T::otherwise)},                                // 9
  }));
}

}  // namespace
}  // namespace fricatives

using fricatives::ger_ph_f_dur;
using fricatives::ger_ph_s_dur;
using fricatives::ger_ph_S_dur;
using fricatives::ger_ph_v_dur;
using fricatives::ger_ph_x_dur;
using fricatives::ger_ph_X_dur;
using fricatives::ger_ph_z_dur;
using fricatives::ger_ph_Z_dur;
// RVM_SHARED is given a bare name, which the using lines above bring out of the inner namespaces.
// The eight rules are told apart by the phone letter and its case, so ger_ph_s_dur and
// ger_ph_S_dur are two rules, and a rule left out here or written in the wrong case would leave
// one fricative without its own.
RVM_SHARED(ger_ph_s_dur);
RVM_SHARED(ger_ph_z_dur);
RVM_SHARED(ger_ph_f_dur);
RVM_SHARED(ger_ph_v_dur);
RVM_SHARED(ger_ph_S_dur);
RVM_SHARED(ger_ph_Z_dur);
RVM_SHARED(ger_ph_X_dur);
RVM_SHARED(ger_ph_x_dur);

}  // namespace dede61::speech
