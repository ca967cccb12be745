// The closures and release bursts of the German stops t, d, p, b, k and g,
// by the phones and boundaries around them: each rule runs its closure
// list, t and d then an adjustment list that scales the closure just
// written, and last the burst list (a burst of 0 is none).
#include "Engine/Languages/dede61/speech/consonant_rules.h"

namespace dede61::speech {

// The list fixes what the t rule can read: each X line gives a kind, the member name in u and the
// key it is bound to. GER_STOP_USES adds the part the stops share, which is where word_edge, vow
// and stop come from. A test on a further phone or feature needs its line here first. The L
// numbers agree between the stops, because L5 is bound to speech.L5 in each list that has it.
#define STOP_T_USES(X)                                 \
  GER_STOP_USES(X)                                    \
  X(Value, back, "phone.backness=back")                \
  X(Value, dent, "phone.place_of_artic=dent")          \
  X(Text, L1, "speech.L1")                             \
  X(Text, L2, "speech.L2")                             \
  X(Text, L3, "speech.L3")                             \
  X(Text, L4, "speech.L4")                             \
  X(Text, L5, "speech.L5")                             \
  X(Text, L6, "speech.L6")                             \
  X(Text, L7, "speech.L7")                             \
  X(Text, L8, "speech.L8")                             \
  X(Text, L10, "speech.L10")                           \
  X(Text, L11, "speech.L11")                           \
  X(Text, L12, "speech.L12")                           \
  X(Text, L15, "speech.L15")                           \
  X(Text, L18, "speech.L18")                           \
  X(Text, L19, "speech.L19")                           \
  X(Table<GerTClosureMs>, closure_ms, "ger_t_closure_ms") \
  X(Table<GerTScalePct>, scale_pct, "ger_t_scale_pct") \
  X(Table<GerTBurstMs>, burst_ms, "ger_t_burst_ms")
// Builds the GerPhTUses type from the list. The body reaches its keys and tables only through this
// type, so the list and the u members in the body have to change together.
RVM_USES(GerPhTUses, STOP_T_USES);

bool ger_ph_t_dur(rvm::Rule& r, const GerPhTUses& u) {
  const Around a{r, u};
  // V, S and B are short names for the closure, scale and burst tables. Each is indexed with the
  // enum of its own table, T, TS or TB.
  const auto& V = u.closure_ms;
  using T = GerTClosureMs;
  // The edge tests are lambdas so that a row evaluates them only when it is asked, and so that
  // they can stand as a row's whole condition, as word_start does in row 25.
  auto word_start = [&] { return a.before(u.word_edge); };
  auto word_end = [&] { return a.after(u.word_edge); };
  // Serves the adjustment list only. Closure rows 2 and 28 ask for a vowel alone, so a glide
  // before the t does not satisfy them.
  auto vowel_or_glide_before = [&] { return a.is(kP, u.vow) || a.is(kP, u.glid); };
  // Goes by obstruent(), not by the u.con value that row 19 tests on the next phone, so the two
  // tests are not interchangeable.
  auto consonant_before = [&] { return obstruent(a, kP); };
  // The next phone is L19 inside its syllable and L15 follows it.
  auto before_L19_L15 = [&] { return a.named(kN, u.L19) && !after_next(a, u.syllable_edge) && a.named(kN1, u.L15); };
  // The first row that holds wins, so narrow contexts stand above the broad ones that would
  // swallow them. Rows 6 and 7 refuse a following L11 so that such a t gets down to row 17, which
  // has its own case for L1 or L8 before. Row 13 takes L15, t, L11 within one syllable, which
  // leaves the L15 case of row 17 the t with a syllable edge after it. The 0 in a row with a
  // nested list is never the answer, because each nested list ends in otherwise.
  const int32_t closure = pick(r, {
      {when([&] { return a.before(u.phrase_edge); }), V[T::phrase_start].ms},  // 1
      {when([&] { return a.is(kP, u.vow) && a.named(kN, u.L7); }), V[T::after_vowel_before_pause].ms},  // 2
      {when([&] { return a.is(kP, u.lax) && word_end() && a.named(kN, u.L6); }), V[T::after_lax_word_final_before_L6].ms},  // 3
      {when([&] { return a.syll_stress() == 0 && word_end() && a.is(kN, u.vow); }), 0,  // 4
       {{when([&] { return a.word_stress() < 0; }), V[T::unstressed_word_final_before_vowel_reduced].ms},
        {rvm::otherwise, V[T::unstressed_word_final_before_vowel].ms}}},
      {when([&] { return a.named(kN, u.L6); }), 0,  // 5
       {{when([&] { return a.word_stress() < 1 || a.stress(kN, 0); }), V[T::before_L6_weak].ms},
        {rvm::otherwise, V[T::before_L6].ms}}},
      {when([&] { return !word_start() && a.named(kP, u.L8) && !a.named(kN, u.L11); }), V[T::after_L8].ms},  // 6
      {when([&] { return !word_start() && a.named(kP, u.L1) && !a.named(kN, u.L11); }), V[T::after_L1].ms},  // 7
      {when([&] { return a.named(kP, u.L11) && before_L19_L15(); }), V[T::after_L11_before_L19_L15].ms},  // 8
      {when([&] { return a.named(kP, u.L12) && before_L19_L15(); }), V[T::after_L12_before_L19_L15].ms},  // 9
      {when([&] { return a.is(kP, u.fric) && before_L19_L15(); }), V[T::after_fricative_before_L19_L15].ms},  // 10
      {when([&] { return a.is(kP, u.fric) && a.named(kN, u.L10); }), V[T::after_fricative_before_L10].ms},  // 11
      {when([&] { return a.named(kP, u.L4) && before_L19_L15(); }), V[T::after_L4_before_L19_L15].ms},  // 12
      {when([&] { return a.named(kP, u.L15) && !a.after(u.syllable_edge) && a.named(kN, u.L11); }), V[T::after_L15_before_L11].ms},  // 13
      {when([&] { return a.named(kP, u.L15) && a.named(kN, u.L2); }), V[T::after_L15_before_L2].ms},  // 14
      {when([&] { return a.named(kN, u.L5); }), V[T::before_L5].ms},  // 15
      {when([&] { return a.is(kN, u.stop); }), V[T::before_stop].ms},  // 16
      {when([&] { return a.named(kN, u.L11); }), 0,  // 17
       {{when([&] { return a.named(kP, u.L7); }), V[T::before_L11_after_pause].ms},
        {when([&] { return !word_start() && a.named_any(kP, {&u.L1, &u.L8}); }), V[T::before_L11_after_L1_or_L8].ms},
        {when([&] { return a.named(kN1, u.L6); }), V[T::before_L11_L6].ms},
        {when([&] { return a.named(kN1, u.L5) && after_next2(a, u.word_edge); }), V[T::before_L11_L5_word_final].ms},
        {when([&] { return a.is(kN1, u.stop); }), V[T::before_L11_stop].ms},
        {when([&] { return consonant_before() && a.named(kN1, u.L7); }), V[T::before_L11_after_consonant_before_pause].ms},
        {when([&] { return a.named(kP, u.L15); }), V[T::before_L11_after_L15].ms},
        {when([&] { return a.named(kP, u.L11); }), V[T::before_L11_after_L11].ms},
        {when(consonant_before), V[T::before_L11_after_consonant].ms},
        {when([&] { return !after_next(a, u.syllable_edge) && a.is(kN1, u.back); }), V[T::before_L11_back].ms},
        {rvm::otherwise, V[T::before_L11].ms}}},
      {when(before_L19_L15), V[T::before_L19_L15].ms},  // 18
      {when([&] { return !word_start() && a.is(kP, u.fric) && a.is(kN, u.con); }), V[T::after_fricative_before_consonant].ms},  // 19
      {when([&] { return a.named_any(kP, {&u.L11, &u.L12}); }), 0,  // 20
       {{when([&] { return !word_start() && !before_previous(a, u.word_edge) && a.named(kP1, u.L5) && a.named(kN, u.L7); }),
         V[T::after_L11_L12_after_L5_before_pause].ms},
        {when([&] { return !word_start() && !before_previous(a, u.word_edge) && a.named(kP1, u.L5); }), V[T::after_L11_L12_after_L5].ms},
        {when([&] { return a.named(kN, u.L7); }), V[T::after_L11_L12_before_pause].ms},
        {when([&] { return !word_start(); }), V[T::after_L11_L12_in_word].ms},
        {rvm::otherwise, V[T::after_L11_L12].ms}}},
      {when([&] { return a.named(kN, u.L19) && after_next(a, u.word_edge); }), V[T::before_word_final_L19].ms},  // 21
      {when([&] { return a.named(kN, u.L18); }), V[T::before_L18].ms},  // 22
      {when([&] { return !word_start() && a.named(kP, u.L15) && !word_end() && a.is(kN, u.vow); }), V[T::after_L15_before_vowel_in_word].ms},  // 23
      {when([&] { return a.named(kP, u.L15) && a.is(kN, u.vow); }), 0,  // 24
       {{when([&] { return word_end() && a.word_stress() < 0; }), V[T::after_L15_before_vowel_word_final_reduced].ms},
        {when(word_end), V[T::after_L15_before_vowel_word_final].ms},
        {rvm::otherwise, V[T::after_L15_before_vowel].ms}}},
      {when(word_start), V[T::word_initial].ms},  // 25
      {when([&] { return a.is(kP, u.nas) && a.is(kN, u.fric); }), V[T::after_nasal_before_fricative].ms},  // 26
      {when([&] { return a.is(kP, u.nas) && word_end(); }), V[T::after_nasal_word_final].ms},  // 27
      {when([&] { return a.is(kP, u.vow) && a.is(kN, u.nas); }), V[T::after_vowel_before_nasal].ms},  // 28
      {when([&] { return a.named(kP, u.L18) && a.named(kN, u.L7); }), V[T::after_L18_before_pause].ms},  // 29
      {rvm::otherwise, V[T::otherwise].ms},  // 30
  });
  // The closure has to be written before the adjustment, since scale_duration receives only the
  // percentage and works on the duration already set.
  a.set(closure);
  // The adjustment: 100 leaves the closure as it is.
  const auto& S = u.scale_pct;
  using TS = GerTScalePct;
  // Shared by the first two adjustment rows. The first also wants no phrase edge after the next
  // phone; where there is one, the search goes on to the rows below and ends at 100 if none of
  // them holds.
  auto before_L12_L3_L10 = [&] { return a.named_any(kN, {&u.L12, &u.L3, &u.L10}); };
  // At most one percentage applies, so adjustments never multiply. A t between a stop and L3 takes
  // the stop row and is not scaled again even if L3 is itself a stop. The final 100 is the answer
  // when no row holds, and a following dental stop in the same word gets the same 100 through its
  // nested case.
  const int32_t pct = pick(r, {
      {when([&] { return vowel_or_glide_before() && before_L12_L3_L10() && !after_next(a, u.phrase_edge); }),
       S[TS::after_vowel_before_L12_L3_L10].pct},
      {when([&] { return a.is(kP, u.stop) && before_L12_L3_L10(); }), S[TS::after_stop_before_L12_L3_L10].pct},
      {when([&] { return !word_end() && a.named(kN, u.L15); }), S[TS::before_L15_in_word].pct},
      {when([&] { return !word_end() && a.is(kN, u.stop); }), 0,
       {{when([&] { return a.is(kN, u.dent); }), 100}, {rvm::otherwise, S[TS::before_stop_in_word].pct}}},
  }, 100);
  // Skipping 100 leaves the duration exactly as a.set wrote it.
  if (pct != 100) scale_duration(a, pct);
  const auto& B = u.burst_ms;
  using TB = GerTBurstMs;
  // The order matters where contexts overlap. A t after L12 and before L5 gets the L5 and L6 row,
  // and a word-final t before a front phone gets the word_final row. The row for L12 or L11 before
  // the t asks for no syllable edge between them; with an edge there the search moves on.
  return a.burst(pick(r, {
      {when([&] { return a.named_any(kN, {&u.L5, &u.L6}); }), B[TB::before_L5_L6].ms},
      {when([&] { return !a.before(u.syllable_edge) && a.named_any(kP, {&u.L12, &u.L11}); }), B[TB::after_L12_L11].ms},
      {when(word_end), B[TB::word_final].ms},
      {when([&] { return !a.after(u.syllable_edge) && a.named_any(kN, {&u.L11, &u.L12}); }), B[TB::before_L11_L12].ms},
      {when([&] { return a.is(kN, u.front); }), B[TB::before_front].ms},
      {rvm::otherwise, B[TB::otherwise].ms},
  }));
}
// Pairs with the RVM_SHARED_DECL of the same name in speech_rules.h, so renaming the rule means
// changing both.
RVM_SHARED(ger_ph_t_dur);

// name_e and name_l are phone names taken as feature values and tested with a.is, while the L
// entries are texts tested with a.named; the kind in the first column decides which call fits.
#define STOP_D_USES(X)                                 \
  GER_STOP_USES(X)                                    \
  X(Value, name_e, "phone.name=e")                     \
  X(Value, name_l, "phone.name=l")                     \
  X(Text, L2, "speech.L2")                             \
  X(Text, L3, "speech.L3")                             \
  X(Text, L4, "speech.L4")                             \
  X(Text, L5, "speech.L5")                             \
  X(Text, L13, "speech.L13")                           \
  X(Text, L15, "speech.L15")                           \
  X(Text, L18, "speech.L18")                           \
  X(Text, L19, "speech.L19")                           \
  X(Text, L20, "speech.L20")                           \
  X(Table<GerDClosureMs>, closure_ms, "ger_d_closure_ms") \
  X(Table<GerDScalePct>, scale_pct, "ger_d_scale_pct") \
  X(Table<GerDBurstMs>, burst_ms, "ger_d_burst_ms")
RVM_USES(GerPhDUses, STOP_D_USES);

// Works like the t rule, but the closure goes straight from the list into a.set, because the
// adjustment below needs only the percentage and not the closure itself.
bool ger_ph_d_dur(rvm::Rule& r, const GerPhDUses& u) {
  const Around a{r, u};
  const auto& V = u.closure_ms;
  using T = GerDClosureMs;
  auto word_start = [&] { return a.before(u.word_edge); };
  // Holds for L19 next, no syllable edge after it, and then the given text. An edge between L19
  // and that text makes it fail, and the d can then fall to row 5, which takes L19 on its own.
  auto before_L19_then = [&](const rvm::use::Text& t) {
    return a.named(kN, u.L19) && !after_next(a, u.syllable_edge) && a.named(kN1, t);
  };
  // Row 1 reads the stress of the phone after L13, not of L13. In row 2 the tense front case
  // stands above the vowel case, which would otherwise take those vowels, and a glide counts there
  // only with a vowel before it. Row 3 takes weak syllables first: with syllable stress 0 and word
  // stress 1, a word-initial d before a vowel stops there, while the same d inside the word goes
  // on and reaches row 10 or 11 if nothing between holds. Row 10 looks at the stress of the next
  // vowel, row 11 at that of the d's own syllable.
  a.set(pick(r, {
      {when([&] { return a.named(kN, u.L13); }), 0,  // 1
       {{when([&] { return a.stress(kN1, 0); }), V[T::before_L13_unstressed].ms}, {rvm::otherwise, V[T::before_L13].ms}}},
      {when([&] { return before_L19_then(u.L15); }), 0,  // 2
       {{when([&] { return a.named(kP, u.L15); }), V[T::before_L19_L15_after_L15].ms},
        {when([&] { return a.named_any(kP, {&u.L18, &u.L4}); }), V[T::before_L19_L15_after_L18_L4].ms},
        {when([&] { return a.is(kP, u.front) && a.is(kP, u.tense); }), V[T::before_L19_L15_after_tense_front].ms},
        {when([&] { return a.is(kP, u.vow) || (a.is(kP, u.glid) && a.is(kP1, u.vow)); }), V[T::before_L19_L15_after_vowel].ms},
        {rvm::otherwise, V[T::before_L19_L15].ms}}},
      {when([&] { return a.is(kN, u.vow) && (a.word_stress() < 0 || (a.syll_stress() == 0 && word_start())); }), 0,  // 3
       {{when([&] { return a.named_any(kP, {&u.L15, &u.L5}); }), V[T::before_vowel_weak_after_L15_L5].ms},
        {rvm::otherwise, V[T::before_vowel_weak].ms}}},
      {when([&] { return before_L19_then(u.L4); }), V[T::before_L19_L4].ms},  // 4
      {when([&] { return a.named_any(kN, {&u.L19, &u.L18}); }), V[T::before_L19_L18].ms},  // 5
      {when([&] { return a.named(kN, u.L2); }), V[T::before_L2].ms},  // 6
      {when([&] { return a.is(kN, u.nas); }), V[T::before_nasal].ms},  // 7
      {when([&] { return a.named(kP, u.L3) && a.is(kN, u.name_e) && a.is(kN, u.shortv); }), V[T::after_L3_before_short_e].ms},  // 8
      {when([&] { return a.is(kP, u.nas) || a.is(kP, u.name_l); }), V[T::after_nasal_or_l].ms},  // 9
      {when([&] { return (a.is(kP, u.vow) || a.is(kP, u.glid)) && a.is(kN, u.vow) && a.stress(kN, 0); }),
       V[T::after_vowel_before_unstressed_vowel].ms},  // 10
      {when([&] { return a.syll_stress() == 0 && a.is(kN, u.vow); }), V[T::unstressed_before_vowel].ms},  // 11
      {when([&] { return a.named(kP, u.L20); }), V[T::after_L20].ms},  // 12
      {when([&] { return a.named(kP, u.L5); }), V[T::after_L5].ms},  // 13
      {rvm::otherwise, V[T::otherwise].ms},  // 14
  }));
  // The percentages are a table of their own, separate from the closure rows, so a d that took row
  // 13 after L5 can still be scaled for that same L5.
  const auto& S = u.scale_pct;
  using TS = GerDScalePct;
  // A word-initial d after L5 gets 100 from the nested otherwise, and that ends the search. Should
  // L5 also count as a stop, the after_stop row below is therefore not applied to it.
  const int32_t pct = pick(r, {
      {when([&] { return a.named(kP, u.L5); }), 0,
       {{when([&] { return !word_start(); }), S[TS::after_L5_in_word].pct}, {rvm::otherwise, 100}}},
      {when([&] { return a.is(kP, u.stop); }), S[TS::after_stop].pct},
  }, 100);
  // As for t, this must follow a.set, because it changes the duration written there.
  if (pct != 100) scale_duration(a, pct);
  const auto& B = u.burst_ms;
  using TB = GerDBurstMs;
  // The second row joins the two L19 contexts that have separate closures in rows 2 and 4. The
  // third needs all three conditions: a front vowel that is lax, or one whose stress is not 1,
  // takes the otherwise burst.
  return a.burst(pick(r, {
      {when([&] { return a.named(kN, u.L18); }), B[TB::before_L18].ms},
      {when([&] { return before_L19_then(u.L15) || before_L19_then(u.L4); }), B[TB::before_L19_L15_L4].ms},
      {when([&] { return a.is(kN, u.front) && a.is(kN, u.tense) && a.stress(kN, 1); }), B[TB::before_stressed_tense_front].ms},
      {rvm::otherwise, B[TB::otherwise].ms},
  }));
}
RVM_SHARED(ger_ph_d_dur);

// There is no scale table here: p, b, k and g keep the closure their list picks.
#define STOP_P_USES(X)                                 \
  GER_STOP_USES(X)                                    \
  X(Text, L2, "speech.L2")                             \
  X(Text, L3, "speech.L3")                             \
  X(Text, L4, "speech.L4")                             \
  X(Text, L5, "speech.L5")                             \
  X(Text, L7, "speech.L7")                             \
  X(Text, L8, "speech.L8")                             \
  X(Text, L12, "speech.L12")                           \
  X(Text, L14, "speech.L14")                           \
  X(Text, L15, "speech.L15")                           \
  X(Table<GerPClosureMs>, closure_ms, "ger_p_closure_ms") \
  X(Table<GerPBurstMs>, burst_ms, "ger_p_burst_ms")
RVM_USES(GerPhPUses, STOP_P_USES);

// Two steps only, the closure and then the burst. The closure list leans on stress more than the
// others do, since rows 10 and 11 split everything left over by whether the syllable has stress 1.
bool ger_ph_p_dur(rvm::Rule& r, const GerPhPUses& u) {
  const Around a{r, u};
  const auto& V = u.closure_ms;
  using T = GerPClosureMs;
  auto word_end = [&] { return a.after(u.word_edge); };
  // Row 10 takes every syllable whose stress is not 1, so the cases of row 11 see stress 1 only.
  // That is why row 11 can still test word stress: a p with syllable stress 1 and word stress 0,
  // at the word end before a vowel, gets primary_word_final_before_vowel. Row 2 wants L3 in the
  // same syllable; across a syllable edge an L3 is left to the later rows. Row 6 takes any p after
  // a short vowel inside a word, so rows 7 to 11 see such a vowel only across a word edge.
  a.set(pick(r, {
      {when([&] { return a.before(u.phrase_edge); }), V[T::phrase_start].ms},  // 1
      {when([&] { return !a.after(u.syllable_edge) && a.named(kN, u.L3); }), 0,  // 2
       {{when([&] { return a.named(kP, u.L7); }), V[T::before_L3_after_pause].ms},
        {when([&] { return !after_next(a, u.word_edge) && a.is(kN1, u.con); }), V[T::before_L3_before_consonant].ms},
        {rvm::otherwise, V[T::before_L3].ms}}},
      {when([&] { return a.named(kN, u.L7); }), V[T::before_pause].ms},  // 3
      {when([&] { return a.named(kN, u.L8); }), V[T::before_L8].ms},  // 4
      {when([&] { return !word_end() && a.named(kN, u.L5) && (a.is(kN1, u.fric) || a.is(kN1, u.stop)); }),
       V[T::before_L5_obstruent].ms},  // 5
      {when([&] { return !a.before(u.word_edge) && a.is(kP, u.vow) && a.is(kP, u.shortv); }), 0,  // 6
       {{when([&] { return a.word_stress() < 0 && word_end() && a.is(kN, u.vow); }), V[T::after_short_vowel_reduced_word_final].ms},
        {rvm::otherwise, V[T::after_short_vowel].ms}}},
      {when([&] { return a.named(kP, u.L12) && a.named_any(kN, {&u.L2, &u.L4}); }), V[T::after_L12_before_L2_L4].ms},  // 7
      {when([&] {  // 8
         // After a nasal, the p must open its syllable and lead to a vowel, directly or through
         // one L4 or L2. With L4 and then a consonant the row fails and the p goes on to row 9.
         // Inside the row a stress of 0 or 2 counts as weak, since only 1 escapes the first case.
         return a.before(u.syllable_edge) && a.is(kP, u.nas) &&
                (a.is(kN, u.vow) || (a.named_any(kN, {&u.L4, &u.L2}) && a.is(kN1, u.vow)));
       }), 0,
       {{when([&] { return a.syll_stress() != 1; }), V[T::after_nasal_syllable_initial_weak].ms},
        {rvm::otherwise, V[T::after_nasal_syllable_initial].ms}}},
      {when([&] { return a.named_any(kP, {&u.L15, &u.L14}); }), V[T::after_L15_L14].ms},  // 9
      {when([&] { return a.syll_stress() != 1; }), V[T::not_primary].ms},  // 10
      {rvm::otherwise, 0,  // 11
       {{when([&] { return a.word_stress() <= 0 && word_end() && a.is(kN, u.vow); }), V[T::primary_word_final_before_vowel].ms},
        {when([&] { return !a.after(u.syllable_edge) && a.is(kN, u.con) && a.is(kN1, u.con); }), V[T::primary_before_two_consonants].ms},
        {rvm::otherwise, V[T::otherwise].ms}}},
  }));
  const auto& B = u.burst_ms;
  using TB = GerPBurstMs;
  // Only an L2 in the same syllable changes the burst; an L2 after a syllable edge gets the
  // otherwise value.
  return a.burst(!a.after(u.syllable_edge) && a.named(kN, u.L2) ? B[TB::before_L2].ms : B[TB::otherwise].ms);
}
RVM_SHARED(ger_ph_p_dur);

#define STOP_B_USES(X)                                 \
  GER_STOP_USES(X)                                    \
  X(Value, low, "phone.height=low")                    \
  X(Value, high, "phone.height=high")                  \
  X(Text, L2, "speech.L2")                             \
  X(Text, L4, "speech.L4")                             \
  X(Text, L5, "speech.L5")                             \
  X(Text, L8, "speech.L8")                             \
  X(Text, L14, "speech.L14")                           \
  X(Text, L15, "speech.L15")                           \
  X(Text, L18, "speech.L18")                           \
  X(Text, L19, "speech.L19")                           \
  X(Table<GerBClosureMs>, closure_ms, "ger_b_closure_ms") \
  X(Table<GerBBurstMs>, burst_ms, "ger_b_burst_ms")
RVM_USES(GerPhBUses, STOP_B_USES);

// The closure carries all the context here, as the burst does not depend on the surroundings.
bool ger_ph_b_dur(rvm::Rule& r, const GerPhBUses& u) {
  const Around a{r, u};
  const auto& V = u.closure_ms;
  using T = GerBClosureMs;
  auto vowel_or_glide_before = [&] { return a.is(kP, u.vow) || a.is(kP, u.glid); };
  // The same test as in the d rule, kept local because it captures this rule's a and u.
  auto before_L19_then = [&](const rvm::use::Text& t) {
    return a.named(kN, u.L19) && !after_next(a, u.syllable_edge) && a.named(kN1, t);
  };
  // Rows 1 and 2 need a vowel after the b, rows 3 and 4 do not. Row 6 reads the stress of the b
  // itself and stands above the height rows, so an unstressed b before a high vowel gets the
  // unstressed value, and only a next phone that is neither low nor high gets past rows 7 and 8.
  // Row 9 takes the fricatives before row 10 asks for any obstruent. Row 13 catches the L19 that
  // rows 11 and 12 refused, and row 14 must precede row 15, which is the same test without the
  // stress.
  a.set(pick(r, {
      {when([&] { return a.named(kP, u.L15) && a.is(kN, u.vow); }), V[T::after_L15_before_vowel].ms},  // 1
      {when([&] { return a.named(kP, u.L14) && a.is(kN, u.vow); }), V[T::after_L14_before_vowel].ms},  // 2
      {when([&] { return a.named(kP, u.L5); }), V[T::after_L5].ms},  // 3
      {when([&] { return a.named(kP, u.L8); }), V[T::after_L8].ms},  // 4
      {when([&] { return a.named(kN, u.L18); }), V[T::before_L18].ms},  // 5
      {when([&] { return a.stress(kC, 0) && a.is(kN, u.vow); }), V[T::unstressed_before_vowel].ms},  // 6
      {when([&] { return a.is(kN, u.low); }), V[T::before_low].ms},  // 7
      {when([&] { return a.is(kN, u.high); }), V[T::before_high].ms},  // 8
      {when([&] { return a.before(u.word_edge) && a.is(kP, u.fric) && a.is(kN, u.vow); }), V[T::word_initial_after_fricative].ms},  // 9
      {when([&] { return a.before(u.word_edge) && obstruent(a, kP) && a.is(kN, u.vow); }),
       V[T::word_initial_after_consonant].ms},  // 10
      {when([&] { return before_L19_then(u.L4); }), V[T::before_L19_L4].ms},  // 11
      {when([&] { return before_L19_then(u.L15); }), V[T::before_L19_L15].ms},  // 12
      {when([&] { return a.named(kN, u.L19); }), V[T::before_L19].ms},  // 13
      {when([&] { return vowel_or_glide_before() && a.named(kN, u.L2) && a.stress(kN1, 1); }), V[T::after_vowel_before_L2_stressed].ms},  // 14
      {when([&] { return vowel_or_glide_before() && a.named(kN, u.L2); }), V[T::after_vowel_before_L2].ms},  // 15
      {when([&] { return a.is(kN, u.nas); }), V[T::before_nasal].ms},  // 16
      {when([&] { return !a.after(u.syllable_edge) && a.named(kN, u.L4); }), V[T::before_L4].ms},  // 17
      {rvm::otherwise, V[T::otherwise].ms},  // 18
  }));
  // A single table row serves every b, so a context-dependent burst would need both new rows and a
  // list like those of the other rules.
  return a.burst(u.burst_ms[GerBBurstMs::always].ms);
}
RVM_SHARED(ger_ph_b_dur);

// name_k lets the rule recognise a second k after this one, which row 6 of the closure list treats
// apart from other stops.
#define STOP_K_USES(X)                                 \
  GER_STOP_USES(X)                                    \
  X(Value, dent, "phone.place_of_artic=dent")          \
  X(Value, name_k, "phone.name=k")                     \
  X(Text, L1, "speech.L1")                             \
  X(Text, L5, "speech.L5")                             \
  X(Text, L7, "speech.L7")                             \
  X(Text, L9, "speech.L9")                             \
  X(Text, L11, "speech.L11")                           \
  X(Text, L12, "speech.L12")                           \
  X(Text, L14, "speech.L14")                           \
  X(Text, L19, "speech.L19")                           \
  X(Table<GerKClosureMs>, closure_ms, "ger_k_closure_ms") \
  X(Table<GerKBurstMs>, burst_ms, "ger_k_burst_ms")
RVM_USES(GerPhKUses, STOP_K_USES);

// The closure list widens step by step from the syllable to the word to any neighbour, so the edge
// tests in it depend on the rows above having failed.
bool ger_ph_k_dur(rvm::Rule& r, const GerPhKUses& u) {
  const Around a{r, u};
  const auto& V = u.closure_ms;
  using T = GerKClosureMs;
  // True when the syllable edge stands right before the k. The closure rows use it as it is, the
  // burst list uses its negation to ask that the phone before be in the same syllable.
  auto syllable_start = [&] { return a.before(u.syllable_edge); };
  // Rows 7 to 9 form a ladder for a following stop: the same syllable, then the same word, then
  // any. With a syllable edge but no word edge between them, row 7 fails and row 8 answers; with a
  // word edge too, row 9 does. Row 6 comes first so that a k before a k with stress other than 0
  // does not end in that ladder. Since row 9 leaves no stops, the dentals of rows 10 and 11 are
  // never stops. Row 15 must stay above row 16, which would take L5 first if it is a stop.
  a.set(pick(r, {
      {when([&] { return a.before(u.phrase_edge); }), V[T::phrase_start].ms},  // 1
      {when([&] { return a.named(kN, u.L11); }), V[T::before_L11].ms},  // 2
      {when([&] { return !a.before(u.word_edge) && a.named(kP, u.L19); }), V[T::after_L19].ms},  // 3
      {when([&] { return a.named(kP, u.L14) && a.is(kN, u.vow); }), V[T::after_L14_before_vowel].ms},  // 4
      {when([&] { return a.is(kP, u.nas) && a.is(kN, u.vow); }), V[T::after_nasal_before_vowel].ms},  // 5
      {when([&] { return a.is(kN, u.name_k) && !a.stress(kN, 0); }), V[T::before_stressed_k].ms},  // 6
      {when([&] { return !a.after(u.syllable_edge) && a.is(kN, u.stop); }), 0,  // 7
       {{when([&] { return a.is(kP, u.nas); }), V[T::before_stop_in_syllable_after_nasal].ms},
        {rvm::otherwise, V[T::before_stop_in_syllable].ms}}},
      {when([&] { return !a.after(u.word_edge) && a.is(kN, u.stop); }), V[T::before_stop_in_word].ms},  // 8
      {when([&] { return a.is(kN, u.stop); }), V[T::before_stop].ms},  // 9
      {when([&] { return a.after(u.syllable_edge) && a.is(kN, u.dent); }), V[T::syllable_final_before_dental].ms},  // 10
      {when([&] { return a.is(kN, u.dent); }), V[T::before_dental].ms},  // 11
      {when([&] { return a.named(kN, u.L7); }), V[T::before_pause].ms},  // 12
      {when([&] { return a.syll_stress() == 0 && !a.after(u.syllable_edge) && a.is(kN, u.vow); }),
       V[T::unstressed_before_vowel_in_syllable].ms},  // 13
      {when([&] { return !a.after(u.word_edge) && a.stress(kN, 0); }), V[T::before_unstressed_in_word].ms},  // 14
      {when([&] { return syllable_start() && a.named(kP, u.L5) && a.is(kN, u.vow); }), V[T::syllable_initial_after_L5_before_vowel].ms},  // 15
      {when([&] { return a.is(kP, u.stop); }), V[T::after_stop].ms},  // 16
      {when([&] { return syllable_start() && a.is(kP, u.fric) && a.is(kN, u.vow); }),
       V[T::syllable_initial_after_fricative_before_vowel].ms},  // 17
      {rvm::otherwise, V[T::otherwise].ms},  // 18
  }));
  const auto& B = u.burst_ms;
  using TB = GerKBurstMs;
  // L1 or L9 next decides before anything else. The third row looks at the word and not the
  // syllable, so a k before a fricative keeps that value across a syllable edge inside a word and
  // loses it across a word edge.
  return a.burst(pick(r, {
      {when([&] { return a.named_any(kN, {&u.L1, &u.L9}); }), B[TB::before_L1_L9].ms},
      {when([&] { return !syllable_start() && a.named_any(kP, {&u.L12, &u.L11}); }), B[TB::after_L12_L11].ms},
      {when([&] { return !a.after(u.word_edge) && (a.is(kN, u.stop) || a.is(kN, u.fric)); }), B[TB::before_obstruent_in_word].ms},
      {rvm::otherwise, B[TB::otherwise].ms},
  }));
}
RVM_SHARED(ger_ph_k_dur);

#define STOP_G_USES(X)                                 \
  GER_STOP_USES(X)                                    \
  X(Text, L3, "speech.L3")                             \
  X(Text, L4, "speech.L4")                             \
  X(Text, L15, "speech.L15")                           \
  X(Text, L17, "speech.L17")                           \
  X(Text, L19, "speech.L19")                           \
  X(Table<GerGClosureMs>, closure_ms, "ger_g_closure_ms") \
  X(Table<GerGBurstMs>, burst_ms, "ger_g_burst_ms")
RVM_USES(GerPhGUses, STOP_G_USES);

// Shares the shape of the b rule but picks between two bursts, by the vowel that follows.
bool ger_ph_g_dur(rvm::Rule& r, const GerPhGUses& u) {
  const Around a{r, u};
  const auto& V = u.closure_ms;
  using T = GerGClosureMs;
  auto before_L19_then = [&](const rvm::use::Text& t) {
    return a.named(kN, u.L19) && !after_next(a, u.syllable_edge) && a.named(kN1, t);
  };
  // Row 1 is row 2 with L17 before it, so it has to come first. Row 4 takes a next vowel of stress
  // 0 after a vowel or glide, which means row 9 sees only next vowels of other stress, and then
  // only if the vowel before has stress 0. Row 5 looks through one L4: a lax vowel, L4, g and a
  // lax vowel count as lax on both sides. Rows 6 and 7 differ in where L4 stands, after L19 or
  // directly after the g.
  a.set(pick(r, {
      {when([&] { return a.named(kP, u.L17) && before_L19_then(u.L15); }), V[T::after_L17_before_L19_L15].ms},  // 1
      {when([&] { return before_L19_then(u.L15); }), V[T::before_L19_L15].ms},  // 2
      {when([&] { return a.is(kN, u.nas); }), V[T::before_nasal].ms},  // 3
      {when([&] { return (a.is(kP, u.vow) || a.is(kP, u.glid)) && a.is(kN, u.vow) && a.stress(kN, 0); }),
       V[T::after_vowel_before_unstressed_vowel].ms},  // 4
      {when([&] { return (a.is(kP, u.lax) || (a.named(kP, u.L4) && a.is(kP1, u.lax))) && a.is(kN, u.lax); }), V[T::lax_around].ms},  // 5
      {when([&] { return before_L19_then(u.L4); }), V[T::before_L19_L4].ms},  // 6
      {when([&] { return a.named(kN, u.L4); }), V[T::before_L4].ms},  // 7
      {when([&] { return a.is(kP, u.nas) && a.is(kN, u.vow); }), V[T::after_nasal_before_vowel].ms},  // 8
      {when([&] { return a.is(kP, u.vow) && a.stress(kP, 0) && a.is(kN, u.vow); }), V[T::after_unstressed_vowel_before_vowel].ms},  // 9
      {when([&] { return a.named(kP, u.L3); }), V[T::after_L3].ms},  // 10
      {rvm::otherwise, V[T::otherwise].ms},  // 11
  }));
  const auto& B = u.burst_ms;
  using TB = GerGBurstMs;
  // The row named closure is read from the burst table, so it is a burst length and not the
  // closure set above. It serves each g whose next phone is not a vowel of stress 1, including a
  // vowel of stress 0 or 2.
  return a.burst(a.is(kN, u.vow) && a.stress(kN, 1) ? B[TB::before_stressed_vowel].ms : B[TB::closure].ms);
}
RVM_SHARED(ger_ph_g_dur);

}  // namespace dede61::speech
