// The durations of the German nasals m and n and the glides j and w by the
// phones and boundaries around them and the stress of their word,
// syllable and neighbours. Each rule tries its cases in order, the first
// that holds giving the value (ms, speech/sonorants.data).
#include <cstdint>

#include "Engine/Languages/dede61/speech/consonant_rules.h"
#include "Engine/Languages/dede61/speech/speech_rules.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace dede61::speech {
namespace sonorants {
namespace {

// Picks one millisecond value for the current phone from a table of named rows, with a separate
// rule for each of the four sounds. A row list declares the table type, a uses list binds the
// texts, values and table that the rule reads, and the rule pairs ordered conditions with rows.
// pick chooses the value and a.set takes it. The rules share no mutable state and do not call one
// another. Each case list and sub-list ends in an otherwise entry, so a value is found whatever
// the surroundings. Order is part of the logic: later cases count on earlier ones having failed.
#define SON_m_ROWS(R)                                                         \
  R(before_nasal, "before_nasal")                                             \
  R(before_L19_then_L15_or_L4, "before_L19_then_L15_or_L4")                   \
  R(after_L19_before_L1, "after_L19_before_L1")                               \
  R(word_final_after_L26, "word_final_after_L26")                             \
  R(after_L19_before_L7, "after_L19_before_L7")                               \
  R(word_final_after_L19_before_vowel, "word_final_after_L19_before_vowel")   \
  R(word_final_after_L19, "word_final_after_L19")                             \
  R(syllable_final_after_L19, "syllable_final_after_L19")                     \
  R(before_unstressed_vowel_in_word, "before_unstressed_vowel_in_word")       \
  R(syllable_final_after_L18, "syllable_final_after_L18")                     \
  R(before_L7, "before_L7")                                                   \
  R(before_word_final_L50, "before_word_final_L50")                           \
  R(before_L50_in_word, "before_L50_in_word")                                 \
  R(word_initial_after_L15_or_L25, "word_initial_after_L15_or_L25")           \
  R(after_nasal, "after_nasal")                                               \
  R(after_consonant, "after_consonant")                                       \
  R(word_final_before_L1, "word_final_before_L1")                             \
  R(before_L8, "before_L8")                                                   \
  R(syllable_final_before_stressed_stop, "syllable_final_before_stressed_stop") \
  R(word_final_before_voiceless_stop, "word_final_before_voiceless_stop")     \
  R(before_L40, "before_L40")                                                 \
  R(word_final_unstressed_before_vowel, "word_final_unstressed_before_vowel") \
  R(word_final_reduced_before_vowel, "word_final_reduced_before_vowel")       \
  R(word_final_before_vowel, "word_final_before_vowel")                       \
  R(word_final, "word_final")                                                 \
  R(before_word_final_stop, "before_word_final_stop")                         \
  R(before_voiceless, "before_voiceless")                                     \
  R(otherwise, "otherwise")
// The first argument of each R entry becomes the name that the rule writes as T::name, and the
// second is the same word as a string. Renaming a row therefore means changing both arguments and
// the rule. The shared CONS_MS_COLUMN supplies the ms field that the rule reads from a row.
RVM_TABLE(SonmDur, CONS_MS_COLUMN, SON_m_ROWS);

// Each X entry gives a kind, the member name used through u, and the text key it is bound to.
// Members such as word_edge, syllable_edge, nas, vow, stop and voic are not listed here, because
// they come from GER_CONSONANT_USES. A phone name newly tested in the rule needs an entry here
// first, or u has no such member.
#define SON_m_USES(X)                    \
  GER_CONSONANT_USES(X)                        \
  X(Text, L1, "speech.L1")               \
  X(Text, L4, "speech.L4")               \
  X(Text, L7, "speech.L7")               \
  X(Text, L8, "speech.L8")               \
  X(Text, L15, "speech.L15")             \
  X(Text, L18, "speech.L18")             \
  X(Text, L19, "speech.L19")             \
  X(Text, L25, "speech.L25")             \
  X(Text, L26, "speech.L26")             \
  X(Text, L40, "speech.L40")             \
  X(Text, L50, "speech.L50")             \
  X(Table<SonmDur>, m_ms, "ger_m_dur_ms")
// Turns the list above into the struct that ger_ph_m_dur receives by const reference, so the rule
// can read these bindings but not replace them.
RVM_USES(SonmUses, SON_m_USES);

// Works through 24 numbered cases over 28 rows; the difference comes from cases 6, 13 and 20,
// which split further by sub-lists of two, two and three rows. The numbers at the line ends give
// the order of testing, so an inserted case shifts the meaning of those below it. The return value
// is whatever a.set returns.
bool ger_ph_m_dur(rvm::Rule& r, const SonmUses& u) {
  // The condition lambdas below capture this object by reference, so it has to live until pick has
  // returned. Declaring it as a local before the list ensures that.
  const Around a{r, u};
  using T = SonmDur;
  // Every ms(...) call in the list runs while the list is being built, before pick looks at a
  // condition. All the rows named below are thus read on each call, not just the chosen one, while
  // the conditions are passed as lambdas.
  auto ms = [&](T::Row row) { return u.m_ms[row].ms; };
  // after(word) asks for a word edge behind the current phone, which is what the row names call
  // word_final; before(word) asks for one in front of it, word_initial.
  const auto& word = u.word_edge;
  // The same pair of questions for syllables. Where a word test and a syllable test share a
  // context, as in cases 6 and 7 after L19, the word test stands first so that the narrower case
  // gets its own row.
  const auto& syll = u.syllable_edge;
  // A case with a sub-list carries 0 in the value place and the sub-list gives the duration. Cases
  // 3 and 5 must precede 6, or a word-final m after L19 before L1 or L7 would get a general
  // word-final row. In case 20, syllable stress is tested before word stress: syllable 0 with word
  // -1 gives word_final_unstressed_before_vowel, syllable 1 with word -1 gives
  // word_final_reduced_before_vowel, and syllable 1 with word 0 gives word_final_before_vowel.
  // Case 21 takes the remaining word-final m, so 22 to 24 see only an m with more of its word to
  // come.
  return a.set(pick(r, {
      {when([&] { return a.is(kN, u.nas); }), ms(T::before_nasal)},  // 1
      {when([&] { return a.named(kN, u.L19) && !after_next(a, syll) && a.named_any(kN1, {&u.L15, &u.L4}); }),
       ms(T::before_L19_then_L15_or_L4)},                                                        // 2
      {when([&] { return a.named(kP, u.L19) && a.named(kN, u.L1); }), ms(T::after_L19_before_L1)},  // 3
      {when([&] { return a.named(kP, u.L26) && a.after(word); }), ms(T::word_final_after_L26)},      // 4
      {when([&] { return a.named(kP, u.L19) && a.named(kN, u.L7); }), ms(T::after_L19_before_L7)},  // 5
      {when([&] { return a.named(kP, u.L19) && a.after(word); }), 0,                                 // 6
       {{when([&] { return a.is(kN, u.vow); }), ms(T::word_final_after_L19_before_vowel)},
        {rvm::otherwise, ms(T::word_final_after_L19)}}},
      {when([&] { return a.named(kP, u.L19) && a.after(syll); }), ms(T::syllable_final_after_L19)},       // 7
      {when([&] { return !a.after(word) && vowel(a, kN, 0); }), ms(T::before_unstressed_vowel_in_word)},  // 8
      {when([&] { return a.named(kP, u.L18) && a.after(syll); }), ms(T::syllable_final_after_L18)},       // 9
      {when([&] { return a.named(kN, u.L7); }), ms(T::before_L7)},                                        // 10
      {when([&] { return a.named(kN, u.L50) && after_next2(a, word); }), ms(T::before_word_final_L50)},   // 11
      {when([&] { return !a.after(word) && a.named(kN, u.L50); }), ms(T::before_L50_in_word)},            // 12
      {when([&] { return a.is(kP, u.nas); }), 0,                                                          // 13
       {{when([&] { return a.before(word) && a.named_any(kP, {&u.L15, &u.L25}); }),
         ms(T::word_initial_after_L15_or_L25)},
        {rvm::otherwise, ms(T::after_nasal)}}},
      {when([&] { return obstruent(a, kP); }), ms(T::after_consonant)},  // 14
      {when([&] { return a.word_stress() >= 0 && a.after(word) && a.named(kN, u.L1); }),
       ms(T::word_final_before_L1)},                                 // 15
      {when([&] { return a.named(kN, u.L8); }), ms(T::before_L8)},  // 16
      {when([&] { return a.after(syll) && a.is(kN, u.stop) && a.stress(kN, 1); }),
       ms(T::syllable_final_before_stressed_stop)},  // 17
      {when([&] { return a.after(word) && a.is_not(kN, u.voic) && a.is(kN, u.stop); }),
       ms(T::word_final_before_voiceless_stop)},                       // 18
      {when([&] { return a.named(kN, u.L40); }), ms(T::before_L40)},  // 19
      {when([&] { return a.after(word) && a.is(kN, u.vow); }), 0,     // 20
       {{when([&] { return a.syll_stress() == 0; }), ms(T::word_final_unstressed_before_vowel)},
        {when([&] { return a.word_stress() < 0; }), ms(T::word_final_reduced_before_vowel)},
        {rvm::otherwise, ms(T::word_final_before_vowel)}}},
      {when([&] { return a.after(word); }), ms(T::word_final)},                                           // 21
      {when([&] { return a.is(kN, u.stop) && after_next(a, word); }), ms(T::before_word_final_stop)},     // 22
      {when([&] { return a.is_not(kN, u.voic); }), ms(T::before_voiceless)},                              // 23
      {rvm::otherwise, ms(T::otherwise)},                                                                 // 24
  }));
}

// Rows stand in the order in which the rule tests them, with sub-list rows in the place of their
// case. Fifteen of them, from after_vowel_before_L6_or_L12_then_L19 to before_obstruent, belong to
// case 8 alone.
#define SON_n_ROWS(R)                                                             \
  R(between_stressed_and_unstressed_vowel, "between_stressed_and_unstressed_vowel") \
  R(after_L51, "after_L51")                                                       \
  R(unstressed_before_L7, "unstressed_before_L7")                                 \
  R(word_final_after_L19_before_vowel, "word_final_after_L19_before_vowel")       \
  R(word_final_after_L19_before_L6_or_L5, "word_final_after_L19_before_L6_or_L5") \
  R(word_final_after_L19_before_labial, "word_final_after_L19_before_labial")     \
  R(word_final_after_L19, "word_final_after_L19")                                 \
  R(syllable_final_after_L19, "syllable_final_after_L19")                         \
  R(after_obstruent_in_syllable, "after_obstruent_in_syllable")                   \
  R(after_stop_after_nasal, "after_stop_after_nasal")                             \
  R(after_stop_or_fricative, "after_stop_or_fricative")                           \
  R(syllable_final_after_nasal, "syllable_final_after_nasal")                     \
  R(after_nasal_before_syllable_final_stop, "after_nasal_before_syllable_final_stop") \
  R(after_nasal, "after_nasal")                                                   \
  R(after_vowel_before_L6_or_L12_then_L19, "after_vowel_before_L6_or_L12_then_L19") \
  R(stressed_before_L6, "stressed_before_L6")                                     \
  R(before_L6, "before_L6")                                                       \
  R(after_L18_before_L5, "after_L18_before_L5")                                   \
  R(before_cluster_then_L7, "before_cluster_then_L7")                             \
  R(before_stressed_L5_in_word, "before_stressed_L5_in_word")                     \
  R(reduced_before_L5, "reduced_before_L5")                                       \
  R(before_L5_then_consonant, "before_L5_then_consonant")                         \
  R(before_L5_in_syllable, "before_L5_in_syllable")                               \
  R(before_L5, "before_L5")                                                       \
  R(before_L3, "before_L3")                                                       \
  R(unstressed_before_obstruent, "unstressed_before_obstruent")                   \
  R(stressed_before_L15, "stressed_before_L15")                                   \
  R(syllable_final_before_obstruent, "syllable_final_before_obstruent")           \
  R(before_obstruent, "before_obstruent")                                         \
  R(before_dental_then_L7, "before_dental_then_L7")                               \
  R(before_L11_then_consonant, "before_L11_then_consonant")                       \
  R(before_dental, "before_dental")                                               \
  R(after_L18_or_L4_before_L7, "after_L18_or_L4_before_L7")                       \
  R(before_L7, "before_L7")                                                       \
  R(word_final_after_L18_before_vowel, "word_final_after_L18_before_vowel")       \
  R(word_final_after_L18, "word_final_after_L18")                                 \
  R(syllable_final_before_consonant, "syllable_final_before_consonant")           \
  R(before_glottal_onset, "before_glottal_onset")                                 \
  R(stressed_syllable, "stressed_syllable")                                       \
  R(before_phone, "before_phone")                                                 \
  R(otherwise, "otherwise")
// Declares a table type separate from that of m, although several row names, such as after_nasal
// and before_L7, occur in both. The alias T inside each rule decides which table such a name
// refers to.
RVM_TABLE(SonnDur, CONS_MS_COLUMN, SON_n_ROWS);

// lab and dent test the place of articulation, while glot tests a different feature, phone.after.
// name_s matches a phone by its name, which lets case 9 leave s out of one of its rows. The fric
// and con members used by the rule come from the shared list.
#define SON_n_USES(X)                        \
  GER_CONSONANT_USES(X)                            \
  X(Value, lab, "phone.place_of_artic=lab")  \
  X(Value, dent, "phone.place_of_artic=dent") \
  X(Value, glot, "phone.after=glot")         \
  X(Value, name_s, "phone.name=s")           \
  X(Text, L3, "speech.L3")                   \
  X(Text, L4, "speech.L4")                   \
  X(Text, L5, "speech.L5")                   \
  X(Text, L6, "speech.L6")                   \
  X(Text, L7, "speech.L7")                   \
  X(Text, L11, "speech.L11")                 \
  X(Text, L12, "speech.L12")                 \
  X(Text, L15, "speech.L15")                 \
  X(Text, L18, "speech.L18")                 \
  X(Text, L19, "speech.L19")                 \
  X(Text, L51, "speech.L51")                 \
  X(Table<SonnDur>, n_ms, "ger_n_dur_ms")
// Produces the struct for ger_ph_n_dur. It repeats some keys of the m list, such as speech.L19,
// because each rule is handed only its own struct.
RVM_USES(SonnUses, SON_n_USES);

// Handles 18 numbered cases over 41 rows, with sub-lists in cases 4, 6, 7, 8 and 9. The early
// cases look mostly at what precedes the n, and from case 8 on the next phone and the edges decide
// more. An n after a stop, fricative or nasal never gets as far as case 8, whatever follows it,
// because the sub-lists of 6 and 7 end in otherwise.
bool ger_ph_n_dur(rvm::Rule& r, const SonnUses& u) {
  // As in the m rule, the conditions refer to this local, so it must outlive the call to pick.
  const Around a{r, u};
  using T = SonnDur;
  // Reads the ms field of a row of ger_n_dur_ms. Since the calls happen while the list is built,
  // even rows in sub-lists that are not entered are read.
  auto ms = [&](T::Row row) { return u.n_ms[row].ms; };
  // Case 1 needs no word edge on either side, so it applies only inside a word. Case 4 needs one
  // behind the n and divides by the first phone beyond it, so a neighbour may belong to the next
  // word.
  const auto& word = u.word_edge;
  // In case 6, no syllable edge before the n means that the obstruent and the n share a syllable;
  // only an n that opens its syllable reaches the two rows after that.
  const auto& syll = u.syllable_edge;
  // Case 8 ends in otherwise, so cases 9 to 18 see no next phone that is a stop, fricative or
  // nasal; the dentals of 9 and the consonants of 14 are the remaining ones. Inside 8, narrow L5
  // tests come before the plain one. Take a word-final n before L5, not after L18, with word
  // stress 1 and a vowel after the L5: the stressed, reduced and consonant tests fail, the
  // syllable edge rules out before_L5_in_syllable, and before_L5 is chosen. Case 3 must precede 10
  // and 11, which therefore get L7 only when syllable stress is not 0.
  return a.set(pick(r, {
      {when([&] { return !a.before(word) && vocalic(a, kP, 1) && !a.after(word) && vowel(a, kN, 0); }),
       ms(T::between_stressed_and_unstressed_vowel)},                                                      // 1
      {when([&] { return a.named(kP, u.L51) && a.N(); }), ms(T::after_L51)},                               // 2
      {when([&] { return a.syll_stress() == 0 && a.named(kN, u.L7); }), ms(T::unstressed_before_L7)},      // 3
      {when([&] { return a.named(kP, u.L19) && a.after(word); }), 0,                                       // 4
       {{when([&] { return a.is(kN, u.vow); }), ms(T::word_final_after_L19_before_vowel)},
        {when([&] { return a.named_any(kN, {&u.L6, &u.L5}); }), ms(T::word_final_after_L19_before_L6_or_L5)},
        {when([&] { return a.is(kN, u.lab); }), ms(T::word_final_after_L19_before_labial)},
        {rvm::otherwise, ms(T::word_final_after_L19)}}},
      {when([&] { return a.named(kP, u.L19) && a.after(syll); }), ms(T::syllable_final_after_L19)},  // 5
      {when([&] { return a.is(kP, u.stop) || a.is(kP, u.fric); }), 0,                                // 6
       {{when([&] { return !a.before(syll); }), ms(T::after_obstruent_in_syllable)},
        {when([&] { return a.is(kP, u.stop) && a.is(kP1, u.nas); }), ms(T::after_stop_after_nasal)},
        {rvm::otherwise, ms(T::after_stop_or_fricative)}}},
      {when([&] { return a.is(kP, u.nas); }), 0,  // 7
       {{when([&] { return a.after(syll); }), ms(T::syllable_final_after_nasal)},
        {when([&] { return a.is(kN, u.stop) && after_next(a, syll); }), ms(T::after_nasal_before_syllable_final_stop)},
        {rvm::otherwise, ms(T::after_nasal)}}},
      // 8; its sub-list on the next phone L5 (8.5) is written out in place.
      {when([&] { return a.is(kN, u.stop) || a.is(kN, u.fric) || a.is(kN, u.nas); }), 0,
       {{when([&] { return a.is(kP, u.vow) && a.named_any(kN, {&u.L6, &u.L12}) && a.named(kN1, u.L19); }),
         ms(T::after_vowel_before_L6_or_L12_then_L19)},
        {when([&] { return a.named(kN, u.L6) && a.syll_stress() == 1; }), ms(T::stressed_before_L6)},
        {when([&] { return a.named(kN, u.L6); }), ms(T::before_L6)},
        {when([&] { return a.named(kP, u.L18) && a.named(kN, u.L5); }), ms(T::after_L18_before_L5)},
        {when([&] { return !a.after(syll) && a.named(kN1, u.L7); }), ms(T::before_cluster_then_L7)},
        {when([&] { return a.named(kN, u.L5) && !a.after(word) && a.stress(kN, 1); }),
         ms(T::before_stressed_L5_in_word)},
        {when([&] { return a.named(kN, u.L5) && a.word_stress() < 0; }), ms(T::reduced_before_L5)},
        {when([&] { return a.named(kN, u.L5) && a.is(kN1, u.con); }), ms(T::before_L5_then_consonant)},
        {when([&] { return a.named(kN, u.L5) && !a.after(syll); }), ms(T::before_L5_in_syllable)},
        {when([&] { return a.named(kN, u.L5); }), ms(T::before_L5)},
        {when([&] { return a.named(kN, u.L3); }), ms(T::before_L3)},
        {when([&] { return a.syll_stress() == 0; }), ms(T::unstressed_before_obstruent)},
        {when([&] { return a.syll_stress() == 1 && a.named(kN, u.L15); }), ms(T::stressed_before_L15)},
        {when([&] { return a.after(syll); }), ms(T::syllable_final_before_obstruent)},
        {rvm::otherwise, ms(T::before_obstruent)}}},
      {when([&] { return !a.after(word) && a.is(kN, u.dent); }), 0,  // 9
       {{when([&] { return a.is_not(kN, u.name_s) && a.named(kN1, u.L7); }), ms(T::before_dental_then_L7)},
        {when([&] { return a.named(kN, u.L11) && a.is(kN1, u.con); }), ms(T::before_L11_then_consonant)},
        {rvm::otherwise, ms(T::before_dental)}}},
      {when([&] { return a.named_any(kP, {&u.L18, &u.L4}) && a.named(kN, u.L7); }),
       ms(T::after_L18_or_L4_before_L7)},                             // 10
      {when([&] { return a.named(kN, u.L7); }), ms(T::before_L7)},  // 11
      {when([&] { return a.named(kP, u.L18) && a.after(word) && a.is(kN, u.vow); }),
       ms(T::word_final_after_L18_before_vowel)},                                                        // 12
      {when([&] { return a.named(kP, u.L18) && a.after(word); }), ms(T::word_final_after_L18)},           // 13
      {when([&] { return a.after(syll) && a.is(kN, u.con); }), ms(T::syllable_final_before_consonant)},   // 14
      {when([&] { return a.word_stress() >= 0 && a.is(kN, u.glot); }), ms(T::before_glottal_onset)},      // 15
      {when([&] { return a.syll_stress() == 1; }), ms(T::stressed_syllable)},                             // 16
      {when([&] { return a.N(); }), ms(T::before_phone)},                                                 // 17
      {rvm::otherwise, ms(T::otherwise)},                                                                 // 18
  }));
}

// Five rows for four cases, since the second case splits in two. before_stressed_word_final_e is
// reached only inside that case, so a j before such an e but after some other phone does not use
// it.
#define SON_j_ROWS(R)                                                   \
  R(word_initial, "word_initial")                                       \
  R(before_stressed_word_final_e, "before_stressed_word_final_e")       \
  R(after_l_nasal_or_stop, "after_l_nasal_or_stop")                     \
  R(between_L44_and_L52, "between_L44_and_L52")                         \
  R(otherwise, "otherwise")
// Declares the row names for T in ger_ph_j_dur, with the same ms column as the other tables here.
RVM_TABLE(SonjDur, CONS_MS_COLUMN, SON_j_ROWS);

// name_l and name_e match phones by name through Value entries tested with a.is, whereas L11, L44
// and L52 are Text entries tested with a.named or a.named_any. The two kinds are not passed to the
// same test.
#define SON_j_USES(X)                    \
  GER_CONSONANT_USES(X)                        \
  X(Value, name_l, "phone.name=l")       \
  X(Value, name_e, "phone.name=e")       \
  X(Text, L11, "speech.L11")             \
  X(Text, L44, "speech.L44")             \
  X(Text, L52, "speech.L52")             \
  X(Table<SonjDur>, j_ms, "ger_j_dur_ms")
// Gives ger_ph_j_dur its struct; the nasal, stop and edge members it also uses come from the
// shared list.
RVM_USES(SonjUses, SON_j_USES);

// Tests the start of the word first, so the later cases apply only to a j inside a word. There the
// preceding phone decides, and the phones that follow matter only for the e test and for the L44
// and L52 pair.
bool ger_ph_j_dur(rvm::Rule& r, const SonjUses& u) {
  // Both the case list and the final_e helper hold references to this object, so it is declared
  // ahead of them.
  const Around a{r, u};
  using T = SonjDur;
  // Reads the ms field of a row of ger_j_dur_ms, once for each row named in the list.
  auto ms = [&](T::Row row) { return u.j_ms[row].ms; };
  const auto& word = u.word_edge;
  // A stressed e that ends the word, or is followed only by L11 there.
  const auto final_e = [&] {
    // after_next looks for the edge behind the next phone, and after_next2 one phone further on.
    // With the j followed by a stressed e and then the word edge, the first arm holds; with e, L11
    // and the edge, the second does; with e, L11 and a further phone of the word, neither does.
    return a.is(kN, u.name_e) && a.stress(kN, 1) &&
           (after_next(a, word) || (a.named(kN1, u.L11) && after_next2(a, word)));
  };
  // The first row of case 2 also needs a syllable edge before the previous phone, so that the l,
  // nasal or stop opens the syllable the j stands in. If that or the e test fails, the sub-list
  // falls to after_l_nasal_or_stop and does not go on to case 3. Case 3 accepts L44 or L52 on
  // either side, so the order of the two does not matter.
  return a.set(pick(r, {
      {when([&] { return a.before(word); }), ms(T::word_initial)},  // 1
      {when([&] { return a.is(kP, u.name_l) || a.is(kP, u.nas) || a.is(kP, u.stop); }), 0,  // 2
       {{when([&] { return before_previous(a, u.syllable_edge) && final_e(); }), ms(T::before_stressed_word_final_e)},
        {rvm::otherwise, ms(T::after_l_nasal_or_stop)}}},
      {when([&] { return a.named_any(kP, {&u.L44, &u.L52}) && a.named_any(kN, {&u.L52, &u.L44}); }),
       ms(T::between_L44_and_L52)},        // 3
      {rvm::otherwise, ms(T::otherwise)},  // 4
  }));
}

// The smallest of the tables: one row for each of the four cases, with no sub-lists.
#define SON_w_ROWS(R)                            \
  R(phrase_initial, "phrase_initial")            \
  R(word_initial, "word_initial")                \
  R(after_nasal_or_stop, "after_nasal_or_stop")  \
  R(otherwise, "otherwise")
// Declares SonwDur, whose row names word_initial and otherwise also exist in the j table but are
// separate entries with their own values.
RVM_TABLE(SonwDur, CONS_MS_COLUMN, SON_w_ROWS);

// Only the table is added here. The edges and the nasal and stop classes that the rule tests are
// all in the shared list, and no phone is tested by name.
#define SON_w_USES(X) \
  GER_CONSONANT_USES(X)     \
  X(Table<SonwDur>, w_ms, "ger_w_dur_ms")
// Gives ger_ph_w_dur its struct, which holds the shared members and w_ms.
RVM_USES(SonwUses, SON_w_USES);

// Uses only what stands before the w: an edge, or the class of the previous phone. What follows
// the w and the stress of its syllable and word have no effect on the value.
bool ger_ph_w_dur(rvm::Rule& r, const SonwUses& u) {
  // Referred to by the conditions below, so it must last until pick returns.
  const Around a{r, u};
  using T = SonwDur;
  // Reads the ms field of a row of ger_w_dur_ms; all four rows are read on each call.
  auto ms = [&](T::Row row) { return u.w_ms[row].ms; };
  // The phrase test has to precede the word test: a w that opens both a phrase and a word would
  // otherwise get word_initial. Case 3 is reached only when there is no word edge before the w, so
  // a stop or nasal ending the previous word does not count. For example, a w after a stop inside
  // a word fails 1 and 2 and takes after_nasal_or_stop, and after a vowel there it takes
  // otherwise.
  return a.set(pick(r, {
      {when([&] { return a.before(u.phrase_edge); }), ms(T::phrase_initial)},                   // 1
      {when([&] { return a.before(u.word_edge); }), ms(T::word_initial)},                       // 2
      {when([&] { return a.is(kP, u.nas) || a.is(kP, u.stop); }), ms(T::after_nasal_or_stop)},  // 3
      {rvm::otherwise, ms(T::otherwise)},                                                       // 4
  }));
}

}  // namespace
}  // namespace sonorants

using sonorants::ger_ph_j_dur;
using sonorants::ger_ph_m_dur;
using sonorants::ger_ph_n_dur;
using sonorants::ger_ph_w_dur;
// The rules are defined in an unnamed namespace, so other source files cannot name them directly.
// The using-declarations above bring them into dede61::speech, which lets these lines name them
// without a qualifier; a new rule needs both its using-declaration and its own line here.
RVM_SHARED(ger_ph_m_dur);
RVM_SHARED(ger_ph_n_dur);
RVM_SHARED(ger_ph_j_dur);
RVM_SHARED(ger_ph_w_dur);

}  // namespace dede61::speech
