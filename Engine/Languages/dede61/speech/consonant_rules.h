// What the German consonant duration rules share: the shapes of their
// value tables (speech/stops.data) and the context of the consonant
// between cur_phone and cur_phone_end (the common folder's
// speech/consonant_context.h) over the German names, with the tests the
// German lists add: a consonant that is no glide, a vowel (or glide) of a
// given stress, a boundary right before the previous phone or the one
// before it, or right after the phone after next, the third phone after,
// and the scaling of the duration just written.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/speech/consonant_context.h"
#include "Engine/Languages/dede61/speech/speech_rules.h"

namespace dede61::speech {

using lang_common::speech::Around;
using lang_common::speech::ConsRow;
using lang_common::speech::kC;
using lang_common::speech::kN;
using lang_common::speech::kN1;
using lang_common::speech::kP;
using lang_common::speech::kP1;
using lang_common::speech::pick;
using lang_common::speech::when;

using lang_common::speech::after_next;

// What every consonant rule reads: the phone stream and its features,
// the three boundary lists, C's edges, the duration it writes and the
// word's and syllable's stress. Each rule lists its own uses on top.
#define GER_CONSONANT_USES(X)                          \
  X(Stream, phone, "phone")                            \
  X(Field, stress, "phone.stress")                     \
  X(Value, vow, "phone.class=vow")                     \
  X(Value, con, "phone.class=con")                     \
  X(Value, voic, "phone.voicing=voic")                 \
  X(Value, stop, "phone.manner_of_artic=stop")         \
  X(Value, fric, "phone.manner_of_artic=fric")         \
  X(Value, nas, "phone.manner_of_artic=nas")           \
  X(Value, glid, "phone.manner_of_artic=glid")         \
  X(Streams, word_edge, "consonant.word_edge")         \
  X(Streams, syllable_edge, "consonant.syllable_edge") \
  X(Streams, phrase_edge, "consonant.phrase_edge")     \
  X(Ptr, phone_start, "cur_phone")                     \
  X(Ptr, phone_end, "cur_phone_end")                   \
  X(Real, cons_dur, "seg_dur")                         \
  X(Short, word_stress, "word_stress")                 \
  X(Short, syll_stress, "syll_stress")

// What the stops, G, r, l and the consonant driver read besides: the word
// before, the neighbours' backness, tenseness, length, sonority, voicing
// and transition, and the burst they write.
#define GER_STOP_USES(X)                               \
  GER_CONSONANT_USES(X)                                \
  X(Stream, word_stream, "word")                       \
  X(Field, word_level, "word.stress_level")            \
  X(Value, front, "phone.backness=front")              \
  X(Value, tense, "phone.tenseness=tense")             \
  X(Value, lax, "phone.tenseness=lax")                 \
  X(Value, shortv, "phone.length=short")               \
  X(Value, obstruent, "phone.sonority=~son")           \
  X(Value, voiceless, "phone.voicing=~voic")           \
  X(Value, asp, "phone.transition=asp")                \
  X(Short, burst_dur, "burst_dur")

// The value tables (stops.data, consonants.data): a duration (ms) or a
// percentage for each case a rule names by its role.
#define GER_PCT_COLUMN(C) C(value, pct)
// Each row gives its name twice, kept alike: as the identifier a rule indexes with, as in
// V[T::word_initial].ms, and as a string. In a name, after_ speaks of what precedes the consonant
// and before_ of what follows it. An L with a number is the label of a text literal, as u.L11 is
// for "speech.L11"; it is not the spelling of a phone.
#define GER_T_CLOSURE_MS_ROWS(R) \
  R(phrase_start, "phrase_start") \
  R(after_vowel_before_pause, "after_vowel_before_pause") \
  R(after_lax_word_final_before_L6, "after_lax_word_final_before_L6") \
  R(unstressed_word_final_before_vowel_reduced, "unstressed_word_final_before_vowel_reduced") \
  R(unstressed_word_final_before_vowel, "unstressed_word_final_before_vowel") \
  R(before_L6_weak, "before_L6_weak") \
  R(before_L6, "before_L6") \
  R(after_L8, "after_L8") \
  R(after_L1, "after_L1") \
  R(after_L11_before_L19_L15, "after_L11_before_L19_L15") \
  R(after_L12_before_L19_L15, "after_L12_before_L19_L15") \
  R(after_fricative_before_L19_L15, "after_fricative_before_L19_L15") \
  R(after_fricative_before_L10, "after_fricative_before_L10") \
  R(after_L4_before_L19_L15, "after_L4_before_L19_L15") \
  R(after_L15_before_L11, "after_L15_before_L11") \
  R(after_L15_before_L2, "after_L15_before_L2") \
  R(before_L5, "before_L5") \
  R(before_stop, "before_stop") \
  R(before_L11_after_pause, "before_L11_after_pause") \
  R(before_L11_after_L1_or_L8, "before_L11_after_L1_or_L8") \
  R(before_L11_L6, "before_L11_L6") \
  R(before_L11_L5_word_final, "before_L11_L5_word_final") \
  R(before_L11_stop, "before_L11_stop") \
  R(before_L11_after_consonant_before_pause, "before_L11_after_consonant_before_pause") \
  R(before_L11_after_L15, "before_L11_after_L15") \
  R(before_L11_after_L11, "before_L11_after_L11") \
  R(before_L11_after_consonant, "before_L11_after_consonant") \
  R(before_L11_back, "before_L11_back") \
  R(before_L11, "before_L11") \
  R(before_L19_L15, "before_L19_L15") \
  R(after_fricative_before_consonant, "after_fricative_before_consonant") \
  R(after_L11_L12_after_L5_before_pause, "after_L11_L12_after_L5_before_pause") \
  R(after_L11_L12_after_L5, "after_L11_L12_after_L5") \
  R(after_L11_L12_before_pause, "after_L11_L12_before_pause") \
  R(after_L11_L12_in_word, "after_L11_L12_in_word") \
  R(after_L11_L12, "after_L11_L12") \
  R(before_word_final_L19, "before_word_final_L19") \
  R(before_L18, "before_L18") \
  R(after_L15_before_vowel_in_word, "after_L15_before_vowel_in_word") \
  R(after_L15_before_vowel_word_final_reduced, "after_L15_before_vowel_word_final_reduced") \
  R(after_L15_before_vowel_word_final, "after_L15_before_vowel_word_final") \
  R(after_L15_before_vowel, "after_L15_before_vowel") \
  R(word_initial, "word_initial") \
  R(after_nasal_before_fricative, "after_nasal_before_fricative") \
  R(after_nasal_word_final, "after_nasal_word_final") \
  R(after_vowel_before_nasal, "after_vowel_before_nasal") \
  R(after_L18_before_pause, "after_L18_before_pause") \
  R(otherwise, "otherwise")
// Joins the rows to a column list to make the table type. CONS_MS_COLUMN supplies the ms field
// that the rules read. A rule reaches its table through its use list, as ger_get_h_dur does with
// X(Table<GerHMs>, h_ms, "ger_h_ms").
RVM_TABLE(GerTClosureMs, CONS_MS_COLUMN, GER_T_CLOSURE_MS_ROWS);
// Percentages for a duration that is already written. There is no otherwise row, so one of these
// contexts must have matched before a value is looked up; no row stands for an unchanged 100
// percent.
#define GER_T_SCALE_PCT_ROWS(R) \
  R(after_vowel_before_L12_L3_L10, "after_vowel_before_L12_L3_L10") \
  R(after_stop_before_L12_L3_L10, "after_stop_before_L12_L3_L10") \
  R(before_L15_in_word, "before_L15_in_word") \
  R(before_stop_in_word, "before_stop_in_word")
// GER_PCT_COLUMN in place of CONS_MS_COLUMN marks the other unit. These numbers multiply a
// duration, like the times argument of scale_duration, and must not be entered as milliseconds.
RVM_TABLE(GerTScalePct, GER_PCT_COLUMN, GER_T_SCALE_PCT_ROWS);
// The burst is timed apart from the closure: it goes to burst_dur, while the closure goes to
// seg_dur, and the two become separate segments. A change here therefore leaves the closure's
// length alone.
#define GER_T_BURST_MS_ROWS(R) \
  R(before_L5_L6, "before_L5_L6") \
  R(after_L12_L11, "after_L12_L11") \
  R(word_final, "word_final") \
  R(before_L11_L12, "before_L11_L12") \
  R(before_front, "before_front") \
  R(otherwise, "otherwise")
RVM_TABLE(GerTBurstMs, CONS_MS_COLUMN, GER_T_BURST_MS_ROWS);
// The before_L19_L15_after_ rows narrow the plain before_L19_L15 row by what stands on the other
// side. In a list where the first match wins, the narrow rows have to be tried first, or the plain
// one would take their cases as well.
#define GER_D_CLOSURE_MS_ROWS(R) \
  R(before_L13_unstressed, "before_L13_unstressed") \
  R(before_L13, "before_L13") \
  R(before_L19_L15_after_L15, "before_L19_L15_after_L15") \
  R(before_L19_L15_after_L18_L4, "before_L19_L15_after_L18_L4") \
  R(before_L19_L15_after_tense_front, "before_L19_L15_after_tense_front") \
  R(before_L19_L15_after_vowel, "before_L19_L15_after_vowel") \
  R(before_L19_L15, "before_L19_L15") \
  R(before_vowel_weak_after_L15_L5, "before_vowel_weak_after_L15_L5") \
  R(before_vowel_weak, "before_vowel_weak") \
  R(before_L19_L4, "before_L19_L4") \
  R(before_L19_L18, "before_L19_L18") \
  R(before_L2, "before_L2") \
  R(before_nasal, "before_nasal") \
  R(after_L3_before_short_e, "after_L3_before_short_e") \
  R(after_nasal_or_l, "after_nasal_or_l") \
  R(after_vowel_before_unstressed_vowel, "after_vowel_before_unstressed_vowel") \
  R(unstressed_before_vowel, "unstressed_before_vowel") \
  R(after_L20, "after_L20") \
  R(after_L5, "after_L5") \
  R(otherwise, "otherwise")
RVM_TABLE(GerDClosureMs, CONS_MS_COLUMN, GER_D_CLOSURE_MS_ROWS);
// Both rows look at the phone before the consonant, one of them inside the word only. As with
// GerTScalePct there is no fallback row to read.
#define GER_D_SCALE_PCT_ROWS(R) \
  R(after_L5_in_word, "after_L5_in_word") \
  R(after_stop, "after_stop")
RVM_TABLE(GerDScalePct, GER_PCT_COLUMN, GER_D_SCALE_PCT_ROWS);
// A rule that tests for a tense or front neighbour needs GER_STOP_USES, since GER_CONSONANT_USES
// has neither the tense nor the front value.
#define GER_D_BURST_MS_ROWS(R) \
  R(before_L18, "before_L18") \
  R(before_L19_L15_L4, "before_L19_L15_L4") \
  R(before_stressed_tense_front, "before_stressed_tense_front") \
  R(otherwise, "otherwise")
RVM_TABLE(GerDBurstMs, CONS_MS_COLUMN, GER_D_BURST_MS_ROWS);
// Two kinds of row are mixed here: contexts made by the neighbours and, towards the end, the
// stress rows not_primary and primary_. Both primary_ rows also ask for something on the right, so
// a primary case that fits neither is left to otherwise.
#define GER_P_CLOSURE_MS_ROWS(R) \
  R(phrase_start, "phrase_start") \
  R(before_L3_after_pause, "before_L3_after_pause") \
  R(before_L3_before_consonant, "before_L3_before_consonant") \
  R(before_L3, "before_L3") \
  R(before_pause, "before_pause") \
  R(before_L8, "before_L8") \
  R(before_L5_obstruent, "before_L5_obstruent") \
  R(after_short_vowel_reduced_word_final, "after_short_vowel_reduced_word_final") \
  R(after_short_vowel, "after_short_vowel") \
  R(after_L12_before_L2_L4, "after_L12_before_L2_L4") \
  R(after_nasal_syllable_initial_weak, "after_nasal_syllable_initial_weak") \
  R(after_nasal_syllable_initial, "after_nasal_syllable_initial") \
  R(after_L15_L14, "after_L15_L14") \
  R(not_primary, "not_primary") \
  R(primary_word_final_before_vowel, "primary_word_final_before_vowel") \
  R(primary_before_two_consonants, "primary_before_two_consonants") \
  R(otherwise, "otherwise")
RVM_TABLE(GerPClosureMs, CONS_MS_COLUMN, GER_P_CLOSURE_MS_ROWS);
// The burst contexts do not mirror the closure contexts. GerPClosureMs has no row called
// before_L2, so the row chosen there cannot be reused to index this table.
#define GER_P_BURST_MS_ROWS(R) \
  R(before_L2, "before_L2") \
  R(otherwise, "otherwise")
RVM_TABLE(GerPBurstMs, CONS_MS_COLUMN, GER_P_BURST_MS_ROWS);
// Some rows overlap. L19 followed by L15 fits both before_L19_L15 and before_L19, and a stressed
// case after a vowel and before L2 also fits after_vowel_before_L2. The longer name comes first,
// and the order of the tests has to keep it so.
#define GER_B_CLOSURE_MS_ROWS(R) \
  R(after_L15_before_vowel, "after_L15_before_vowel") \
  R(after_L14_before_vowel, "after_L14_before_vowel") \
  R(after_L5, "after_L5") \
  R(after_L8, "after_L8") \
  R(before_L18, "before_L18") \
  R(unstressed_before_vowel, "unstressed_before_vowel") \
  R(before_low, "before_low") \
  R(before_high, "before_high") \
  R(word_initial_after_fricative, "word_initial_after_fricative") \
  R(word_initial_after_consonant, "word_initial_after_consonant") \
  R(before_L19_L4, "before_L19_L4") \
  R(before_L19_L15, "before_L19_L15") \
  R(before_L19, "before_L19") \
  R(after_vowel_before_L2_stressed, "after_vowel_before_L2_stressed") \
  R(after_vowel_before_L2, "after_vowel_before_L2") \
  R(before_nasal, "before_nasal") \
  R(before_L4, "before_L4") \
  R(otherwise, "otherwise")
RVM_TABLE(GerBClosureMs, CONS_MS_COLUMN, GER_B_CLOSURE_MS_ROWS);
// A single row, so this burst has one length whatever surrounds the consonant. It is still read
// through a table, like the other bursts.
#define GER_B_BURST_MS_ROWS(R) \
  R(always, "always")
RVM_TABLE(GerBBurstMs, CONS_MS_COLUMN, GER_B_BURST_MS_ROWS);
// The before_stop rows widen step by step, from the same syllable after a nasal, to the same
// syllable, to the same word, to no limit at all. A stop in the same syllable also satisfies the
// wider rows, so this order must survive any insertion.
#define GER_K_CLOSURE_MS_ROWS(R) \
  R(phrase_start, "phrase_start") \
  R(before_L11, "before_L11") \
  R(after_L19, "after_L19") \
  R(after_L14_before_vowel, "after_L14_before_vowel") \
  R(after_nasal_before_vowel, "after_nasal_before_vowel") \
  R(before_stressed_k, "before_stressed_k") \
  R(before_stop_in_syllable_after_nasal, "before_stop_in_syllable_after_nasal") \
  R(before_stop_in_syllable, "before_stop_in_syllable") \
  R(before_stop_in_word, "before_stop_in_word") \
  R(before_stop, "before_stop") \
  R(syllable_final_before_dental, "syllable_final_before_dental") \
  R(before_dental, "before_dental") \
  R(before_pause, "before_pause") \
  R(unstressed_before_vowel_in_syllable, "unstressed_before_vowel_in_syllable") \
  R(before_unstressed_in_word, "before_unstressed_in_word") \
  R(syllable_initial_after_L5_before_vowel, "syllable_initial_after_L5_before_vowel") \
  R(after_stop, "after_stop") \
  R(syllable_initial_after_fricative_before_vowel, "syllable_initial_after_fricative_before_vowel") \
  R(otherwise, "otherwise")
RVM_TABLE(GerKClosureMs, CONS_MS_COLUMN, GER_K_CLOSURE_MS_ROWS);
// Two labels side by side, as in before_L1_L9, may mean a sequence or a choice, and the name does
// not tell which. Read the condition in the rule before reusing such a row.
#define GER_K_BURST_MS_ROWS(R) \
  R(before_L1_L9, "before_L1_L9") \
  R(after_L12_L11, "after_L12_L11") \
  R(before_obstruent_in_word, "before_obstruent_in_word") \
  R(otherwise, "otherwise")
RVM_TABLE(GerKBurstMs, CONS_MS_COLUMN, GER_K_BURST_MS_ROWS);
// This table and GerGBurstMs are separate from GerGMs below. The uses of ger_ph_G_dur list GerGMs
// alone, so a new value here does not move the duration which that rule writes.
#define GER_G_CLOSURE_MS_ROWS(R) \
  R(after_L17_before_L19_L15, "after_L17_before_L19_L15") \
  R(before_L19_L15, "before_L19_L15") \
  R(before_nasal, "before_nasal") \
  R(after_vowel_before_unstressed_vowel, "after_vowel_before_unstressed_vowel") \
  R(lax_around, "lax_around") \
  R(before_L19_L4, "before_L19_L4") \
  R(before_L4, "before_L4") \
  R(after_nasal_before_vowel, "after_nasal_before_vowel") \
  R(after_unstressed_vowel_before_vowel, "after_unstressed_vowel_before_vowel") \
  R(after_L3, "after_L3") \
  R(otherwise, "otherwise")
RVM_TABLE(GerGClosureMs, CONS_MS_COLUMN, GER_G_CLOSURE_MS_ROWS);
// Neither row is an otherwise, so the table offers no default; the code that reads it has to
// settle on one of the two by itself.
#define GER_G_BURST_MS_ROWS(R) \
  R(closure, "closure") \
  R(before_stressed_vowel, "before_stressed_vowel")
RVM_TABLE(GerGBurstMs, CONS_MS_COLUMN, GER_G_BURST_MS_ROWS);
// The rows follow the seven cases of ger_ph_G_dur in order. before_pause is picked when the next
// phone spells L7, not by a test of the phrase edge. before_L21 is tried after in_word, so it
// applies only where a word edge follows the consonant.
#define GER_G_MS_ROWS(R) \
  R(between_stressed_and_unstressed_vowel, "between_stressed_and_unstressed_vowel") \
  R(before_pause, "before_pause") \
  R(before_L22, "before_L22") \
  R(before_L1_obstruent, "before_L1_obstruent") \
  R(in_word, "in_word") \
  R(before_L21, "before_L21") \
  R(otherwise, "otherwise")
RVM_TABLE(GerGMs, CONS_MS_COLUMN, GER_G_MS_ROWS);
// The rows follow the order of the cases in ger_ph_r_dur. "Reduced" means a negative stress level
// there: between_vowels_reduced looks at the word's own stress, after_reduced_word_stressed at the
// level of the word that ends just before the r.
#define GER_R_MS_ROWS(R) \
  R(phrase_start, "phrase_start") \
  R(after_obstruent_in_syllable, "after_obstruent_in_syllable") \
  R(between_vowels_reduced, "between_vowels_reduced") \
  R(between_vowels, "between_vowels") \
  R(before_front, "before_front") \
  R(before_stressed_vowel, "before_stressed_vowel") \
  R(word_initial_stressed, "word_initial_stressed") \
  R(after_reduced_word_stressed, "after_reduced_word_stressed") \
  R(otherwise, "otherwise")
RVM_TABLE(GerRMs, CONS_MS_COLUMN, GER_R_MS_ROWS);
// Paired labels count outwards from the l. before_L19_L15 wants L19 next and L15 after it, whereas
// after_L19_L15_word_final wants L19 right before the l and L15 before that, so the phones are
// read as L15, L19, l.
#define GER_L_MS_ROWS(R) \
  R(after_L11, "after_L11") \
  R(after_L12, "after_L12") \
  R(syllable_final, "syllable_final") \
  R(after_L16, "after_L16") \
  R(before_L19_L15, "before_L19_L15") \
  R(before_L5_vowel, "before_L5_vowel") \
  R(after_L19_L15_word_final, "after_L19_L15_word_final") \
  R(after_L19_word_final, "after_L19_word_final") \
  R(after_L19_syllable_final, "after_L19_syllable_final") \
  R(after_L19, "after_L19") \
  R(after_aspirated_fricative_onset, "after_aspirated_fricative_onset") \
  R(after_aspirated_stop_onset_stressed, "after_aspirated_stop_onset_stressed") \
  R(after_aspirated_stop_onset, "after_aspirated_stop_onset") \
  R(after_aspirated_unstressed, "after_aspirated_unstressed") \
  R(after_aspirated, "after_aspirated") \
  R(after_consonant_unstressed, "after_consonant_unstressed") \
  R(after_consonant, "after_consonant") \
  R(word_initial, "word_initial") \
  R(unstressed_between_vowels, "unstressed_between_vowels") \
  R(otherwise, "otherwise")
RVM_TABLE(GerLMs, CONS_MS_COLUMN, GER_L_MS_ROWS);
// Read by ger_get_h_dur. The otherwise row also serves a syllable start where no word begins, and
// reduced_word is used only while the current language is German.
#define GER_H_MS_ROWS(R) \
  R(stressed, "stressed") \
  R(reduced_word, "reduced_word") \
  R(otherwise, "otherwise")
RVM_TABLE(GerHMs, CONS_MS_COLUMN, GER_H_MS_ROWS);

// A consonant that is not a glide at the place.
template <class U, class Place>
bool obstruent(const Around<U>& a, Place at) {
  // This is wider than the value u.obstruent of GER_STOP_USES, which asks for ~son. Sonority is
  // not looked at here, only con without glid, so the two tests cannot be swapped for one another.
  return a.is(at, a.u.con) && a.is_not(at, a.u.glid);
}
// A vowel, or else a glide, at the place, with that phone stress.
template <class U, class Place>
bool vocalic(const Around<U>& a, Place at, int32_t stress) {
  // The parentheses matter: && binds tighter than ||, so without them a vowel of whatever stress
  // would pass and the stress would be asked of glides alone.
  return (a.is(at, a.u.vow) || a.is(at, a.u.glid)) && a.stress(at, stress);
}
// A vowel at the place with that phone stress.
template <class U, class Place>
bool vowel(const Around<U>& a, Place at, int32_t stress) {
  // The strict form of vocalic: a glide fails here even when it carries the wanted stress.
  return a.is(at, a.u.vow) && a.stress(at, stress);
}
// A boundary of the list right before the previous phone, right before
// the one before it, right after the phone after next.
template <class U>
bool before_previous(const Around<U>& a, const rvm::use::Streams& list) {
  // The calls depend on each other's scan position. a.P() goes to the previous phone, over_token
  // crosses it, and scan_to_boundary then looks for the list's boundary on its far side. If a.P()
  // fails the result is false, so a missing phone reads the same as a missing boundary.
  return a.P() && a.r.over_token() && a.r.scan_to_boundary(list);
}
// With the phones P1, P, C in reading order, this asks for an edge before P1, while
// before_previous asks for the one between P1 and P. ger_ph_l_dur uses it to check that a
// fricative two phones back opens its syllable.
template <class U>
bool before_previous2(const Around<U>& a, const rvm::use::Streams& list) {
  return a.P1() && a.r.over_token() && a.r.scan_to_boundary(list);
}
// The counterpart on the right: with C, N, N1 in reading order, it asks for an edge behind N1.
// False can also mean that there is no N1, so a negated call holds near the end of the stream too.
template <class U>
bool after_next2(const Around<U>& a, const rvm::use::Streams& list) {
  return a.N1() && a.r.over_token() && a.r.scan_to_boundary(list);
}
// The third phone after C spells the literal.
template <class U>
bool third_after(const Around<U>& a, const rvm::use::Text& t) {
  // Starts from the second phone after C, crosses it, takes the next phone and compares its text.
  // It is false when fewer than three phones follow. No boundary is tested here, so a caller that
  // wants the phone in the same word must check that separately.
  return a.N1() && a.r.over_token() && a.r.token_next(a.u.phone) && a.r.text(t);
}
// The duration just written, times / over in the reals' rounding (a
// closure by a percentage, the f of pf by its share).
template <class U>
bool scale_duration(const Around<U>& a, int32_t times, int32_t over = 100) {
  // Reads back the duration and overwrites it, so a rule must have set one first. With 60 ms,
  // times 80 and the default over of 100 give 60 * 80 / 100 = 48. The scaling accumulates: a
  // second call with 80 would start from 48 and give about 38.
  return a.u.cons_dur.set(a.r, a.u.cons_dur.get(a.r) * rvm::Real(times) / rvm::Real(over));
}

}  // namespace dede61::speech
