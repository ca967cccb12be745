// The durations of the nasals by the phones around them, their place at
// word, syllable and phrase edges and the stress around them.
#include "Engine/Languages/enus61/speech/consonant.h"

namespace enus61::speech {

namespace {
// True when a boundary from the list is reached after the phone that follows C. The m rule uses it
// to ask whether that phone closes its syllable.
template <class U>
bool boundary_after_N(const Around<U>& a, const rvm::use::Streams& list) {
  // The order is fixed: N() comes first, then the scan steps over that phone, and only then looks
  // for the boundary. With no next phone the chain stops at once and gives false.
  return a.N() && a.r.over_token() && a.r.scan_to_boundary(list);
}
}  // namespace

// phone_end is listed beside phone_start because this rule also looks to the right of C, and both
// pause searches below start from it.
#define NASAL_m_DUR_USES(X)                         \
  X(Stream, phone, "phone")                         \
  X(Stream, word_stream, "word")                    \
  X(Stream, syllable, "syllable")                   \
  X(Field, stress, "phone.stress")                  \
  X(Value, vow, "phone.class=vow")                  \
  X(Value, con, "phone.class=con")                  \
  X(Value, voic, "phone.voicing=voic")              \
  X(Value, son, "phone.sonority=son")               \
  X(Value, stop, "phone.manner_of_artic=stop")      \
  X(Value, fric, "phone.manner_of_artic=fric")      \
  X(Value, nas, "phone.manner_of_artic=nas")        \
  X(Value, lab, "phone.place_of_artic=lab")         \
  X(Text, phone_n, "speech.phone_n")                \
  X(Text, phone_s, "speech.phone_s")                \
  X(Text, pause, "speech.pause")                    \
  X(Streams, word_edge, "speech.word_edge")         \
  X(Streams, syllable_edge, "speech.syllable_edge") \
  X(Streams, phrase_edge, "speech.phrase_edge")     \
  X(Ptr, phone_start, "phone_start_ptr")            \
  X(Ptr, phone_end, "phone_end_ptr")                \
  X(Real, cons_dur, "cons_dur")                     \
  X(Short, syll_stress, "syll_stress")              \
  X(Short, unstressed, "unstressed_syll")           \
  X(Short, yes, "yes")                              \
  X(Table<NasalmDur>, m_ms, "m_dur_ms")
RVM_USES(NasalmDurUses, NASAL_m_DUR_USES);

// Gives m its duration. A pause right after it outranks everything else, then come word start and
// lack of stress, and only then the finer tests on neighbouring phones and edges.
bool eng_ph_m_dur(rvm::Rule& r, const NasalmDurUses& u) {
  const Around a{r, u};
  const auto& V = u.m_ms;
  using T = NasalmDur;
  // The pause follows C with only consonants between.
  auto pause_after_consonants = [&] {
    // Holds the position reached so far, so that each pass can set the scan again from it.
    const rvm::PtrVar at = r.ptr_local();
    // Starting from phone_end makes the search independent of where an earlier condition left the
    // scan.
    if (!(r.scan(u.phone_end, u.phone, rvm::rightwards, rvm::unfenced) && r.keep_scan(at))) return false;
    // Each pass looks at one phone. For m, p, s, pause the first two passes step over p and s and
    // the third finds the pause. For m, p and a vowel the second pass gives false. The bound of 64
    // keeps the loop finite.
    for (int i = 0; i < 64; ++i) {
      if (!(r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone))) return false;
      if (r.text(u.pause)) return true;
      // Sets the scan back before the phone just compared with the pause, so the consonant test
      // and the step over it apply to that same phone.
      r.scan(at, u.phone, rvm::rightwards, rvm::unfenced);
      // Keeping the new position is what moves the search forward; without it the next pass would
      // look at the same phone again.
      if (!(r.is(u.con) && r.over_token() && r.keep_scan(at))) return false;
    }
    // No pause within 64 phones counts as none.
    return false;
  };
  // The first phone after the nearest syllable boundary at or after C's end.
  auto pause_after_syllable = [&] {
    // A pointer local of its own, so this search does not depend on the one above.
    const rvm::PtrVar at = r.ptr_local();
    // With no syllable boundary to the right there is nothing to look behind, and the answer is
    // false.
    if (!r.pointer_to_context_if_any(u.phone_end, u.syllable, rvm::rightwards, at)) return false;
    // Only the single phone right after the boundary is compared; unlike the search above, this
    // one does not step over consonants.
    return r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone) && r.text(u.pause);
  };
  // A case with an inner list carries 0 as its own value; the duration comes from the inner list,
  // which ends in otherwise, so such a case never falls through. Case 4 takes a labial in the same
  // word before case 5 can, so a voiced labial stop reaches case 5 only across a word edge. An m
  // that starts a word is settled by case 2 and never reaches the unstressed rows.
  return a.set(pick(r, {
      {when([&] { return a.named(kN, u.pause); }), V[T::before_pause].ms},                                                  // 1
      {when([&] { return a.start_on(u.word_stream); }), 0,                                            // 2
       {{when([&] { return a.is(kP, u.vow) && a.stress(kC, 1); }), V[T::word_initial_stressed_after_vowel].ms},
        {when([&] { return a.before(u.phrase_edge) && a.stress(kC, 1); }), V[T::phrase_initial_stressed].ms},
        {rvm::otherwise, V[T::word_initial].ms}}},
      {when([&] { return a.unstressed(); }), 0,                                                       // 3
       {{when([&] { return a.end_on(u.word_stream) || pause_after_consonants(); }), V[T::unstressed_word_final_or_before_pause].ms},
        {when([&] { return a.stress(kP, 1); }), V[T::unstressed_after_stressed].ms},
        {rvm::otherwise, V[T::unstressed].ms}}},
      {when([&] { return !a.after(u.word_edge) && a.is(kN, u.lab); }), V[T::before_labial].ms},                             // 4
      {when([&] { return a.is(kN, u.voic) && stop_or_fric(a, kN) && boundary_after_N(a, u.syllable_edge); }), 0,  // 5
       {{when(pause_after_syllable), V[T::before_voiced_obstruent_before_pause].ms},
        {when([&] { return a.syll_stress() == 2; }), V[T::before_voiced_obstruent_secondary].ms},
        {rvm::otherwise, V[T::before_voiced_obstruent].ms}}},
      {when([&] { return a.is(kP, u.con) && a.is_not(kP, u.son); }), 0,                               // 6
       {{when([&] { return a.is(kP, u.nas); }), V[T::after_nasal].ms}, {rvm::otherwise, V[T::after_obstruent].ms}}},
      {when([&] { return a.end_on(u.syllable) && !a.after(u.word_edge); }), V[T::syllable_final].ms},                       // 7
      {when([&] { return a.is(kN, u.con); }), 0,                                                      // 8
       {{when([&] { return !a.after(u.word_edge) && stop_or_fric(a, kN) && a.named(kN1, u.pause); }), V[T::before_obstruent_before_pause].ms},
        {when([&] { return !a.after(u.word_edge) && stop_or_fric(a, kN); }), V[T::before_obstruent].ms},
        {when([&] { return a.named(kN, u.phone_n); }), V[T::before_n].ms},
        {rvm::otherwise, V[T::before_consonant].ms}}},
      {when([&] { return !a.before(u.syllable_edge) && a.named(kP, u.phone_s); }), V[T::after_s].ms},                            // 9
      {when([&] { return a.syll_stress() == 2 && a.is(kP, u.vow); }), V[T::secondary_after_vowel].ms},                         // 10
      {rvm::otherwise, V[T::otherwise].ms},                                                                         // 11
  }));
}
// The two pause searches take pointer locals, which the other rules here do not, hence the form
// with a locals argument.
RVM_SHARED_LOCALS(eng_ph_m_dur, 4);

// Names such as glid, name_x, phone_d and tense, used below but not listed here, come from
// NASAL_n_DUR_SHARED_USES.
#define NASAL_n_DUR_USES(X)            \
  NASAL_n_DUR_SHARED_USES(X)           \
  X(Stream, phrase, "inton_phr")       \
  X(Text, pause, "speech.pause")       \
  X(Short, word_stress, "word_stress") \
  X(Table<NasalnDur>, n_ms, "n_dur_ms")
RVM_USES(NasalnDurUses, NASAL_n_DUR_USES);

// Gives n its duration. A following n is tested before anything else, and reduced words, those
// with a negative word_stress, are settled next, so from case 3 on word_stress is 0 or more.
bool eng_ph_n_dur(rvm::Rule& r, const NasalnDurUses& u) {
  const Around a{r, u};
  const auto& V = u.n_ms;
  using T = NasalnDur;
  // Glides count as vowels only on the left of n: case 6 applies this to the phone before and asks
  // for a true vowel after.
  auto vowel_or_glide = [&](auto at) { return a.is(at, u.vow) || a.is(at, u.glid); };
  // The order decides overlaps. In case 4 the word-final rows come first, so the two rows before a
  // consonant apply only when n does not end its word. Case 8 takes an s in the same word unless a
  // pause follows it; an s before a pause goes on to case 10.
  return a.set(pick(r, {
      {when([&] { return a.named(kN, u.phone_n); }), V[T::before_n].ms},                                                   // 1
      {when([&] { return a.word_stress() < 0; }), 0,                                                  // 2
       {{when([&] { return a.start_on(u.phrase); }), V[T::reduced_word_phrase_initial].ms},
        {when([&] { return a.is(kP, u.vow) && !a.stress(kP, 0) && a.is(kN, u.vow) && !a.stress(kN, 1); }), V[T::reduced_word_between_vowels].ms},
        {rvm::otherwise, V[T::reduced_word].ms}}},
      {when([&] {                                                                                      // 3
         // The pause may follow directly or after one voiced stop or fricative, so both n, pause
         // and n, d, pause match. A voiceless t in that place does not.
         return a.stress(kC, 1) &&
                (a.named(kN, u.pause) || (a.is(kN, u.voic) && stop_or_fric(a, kN) && a.named(kN1, u.pause)));
       }), V[T::stressed_before_pause].ms},
      {when([&] { return !a.before(u.syllable_edge) && (a.is(kP, u.name_x) || a.is(kP, u.name_X)); }), 0,     // 4
       {{when([&] { return a.end_on(u.word_stream) && a.named_any(kN, {&u.pause, &u.phone_d}); }), V[T::after_schwa_word_final_before_pause_or_d].ms},
        {when([&] { return a.end_on(u.word_stream); }), V[T::after_schwa_word_final].ms},
        {when([&] { return a.is(kN, u.con) && !a.named(kN1, u.pause) && a.after(u.syllable_edge) && a.stress(kN, 1); }), V[T::after_schwa_before_stressed_syllable].ms},
        {when([&] { return a.is(kN, u.con) && !a.named(kN1, u.pause); }), V[T::after_schwa_before_consonant].ms},
        {rvm::otherwise, V[T::after_schwa].ms}}},
      {when([&] { return a.after(u.word_edge) && !a.named(kN, u.pause) && a.is(kN, u.vow); }), V[T::word_final_before_vowel].ms},         // 5
      {when([&] { return vowel_or_glide(kP) && a.is(kN, u.vow) && !a.stress(kN, 1); }), 0,            // 6
       {{when([&] { return !a.before(u.word_edge) && !a.stress(kP, 1); }), V[T::between_vowels_word_internal].ms}, {rvm::otherwise, V[T::between_vowels].ms}}},
      {when([&] { return a.before(u.syllable_edge) && a.is(kP, u.con); }), 0,                                 // 7
       {{when([&] { return !a.before(u.word_edge) && a.stress(kC, 0); }), V[T::syllable_initial_unstressed_after_consonant].ms}, {rvm::otherwise, V[T::syllable_initial_after_consonant].ms}}},
      {when([&] { return !a.after(u.word_edge) && a.named(kN, u.phone_s) && !a.named(kN1, u.pause); }), V[T::before_s].ms},        // 8
      {when([&] {                                                                                      // 9
         // Needs a vowel two phones back and a y or w right before n in the same syllable, as in
         // vowel, y, n. A glide without a vowel before it is left to the later cases.
         return !a.before(u.syllable_edge) && (a.is(kP, u.name_y) || a.is(kP, u.name_w)) && a.is(kP1, u.vow);
       }), 0,
       {{when([&] { return !a.after(u.syllable_edge) && a.is_not(kN, u.voic) && stop_or_fric(a, kN); }), V[T::after_glide_before_voiceless_obstruent].ms},
        {rvm::otherwise, V[T::after_glide].ms}}},
      {when([&] { return stop_or_fric(a, kN); }), 0,                                                  // 10
       {{when([&] { return !a.after(u.syllable_edge) && a.named(kN, u.phone_d) && a.is(kP, u.vow) && a.is_not(kP, u.tense); }), V[T::after_lax_vowel_before_d].ms},
        {when([&] { return !a.after(u.syllable_edge) && a.named(kN, u.phone_d); }), V[T::before_d].ms},
        {when([&] { return !a.after(u.syllable_edge) && a.named(kN, u.phone_t); }), V[T::before_t].ms},
        {when([&] {
           // The three syllable-final rows share one setting: a syllable edge but no word edge
           // after n, then a stop. This one also needs weak stress on both sides. The next asks
           // for word_stress other than 0, which here means above 0: with 1 it gives
           // syllable_final_before_stop_in_stressed_word, with 0 the choice passes to the plain
           // row.
           return a.after(u.syllable_edge) && !a.after(u.word_edge) && a.is(kN, u.stop) && !a.stress(kP, 1) && a.stress(kN, 0);
         }), V[T::syllable_final_before_unstressed_stop].ms},
        {when([&] { return a.after(u.syllable_edge) && !a.after(u.word_edge) && a.is(kN, u.stop) && a.word_stress() != 0; }), V[T::syllable_final_before_stop_in_stressed_word].ms},
        {when([&] { return a.after(u.syllable_edge) && !a.after(u.word_edge) && a.is(kN, u.stop); }), V[T::syllable_final_before_stop].ms},
        {rvm::otherwise, V[T::before_stop_or_fricative].ms}}},
      {when([&] { return !a.before(u.syllable_edge) && a.named(kP, u.phone_s); }), V[T::after_s].ms},                            // 11
      {rvm::otherwise, V[T::otherwise].ms},                                                                         // 12
  }));
}
RVM_SHARED(eng_ph_n_dur);

// vel and stop are tested together on the next phone, while low and tense describe the one before.
#define NASAL_G_DUR_USES(X)                      \
  X(Stream, phone, "phone")                      \
  X(Value, vow, "phone.class=vow")               \
  X(Value, con, "phone.class=con")               \
  X(Value, son, "phone.sonority=son")            \
  X(Value, stop, "phone.manner_of_artic=stop")   \
  X(Value, tense, "phone.manner_of_artic=tense") \
  X(Value, vel, "phone.place_of_artic=vel")      \
  X(Value, low, "phone.place_of_artic=low")      \
  X(Text, phone_k, "speech.phone_k")             \
  X(Text, pause, "speech.pause")                 \
  X(Streams, word_edge, "speech.word_edge")      \
  X(Ptr, phone_start, "phone_start_ptr")         \
  X(Ptr, phone_end, "phone_end_ptr")             \
  X(Real, cons_dur, "cons_dur")                  \
  X(Short, syll_stress, "syll_stress")           \
  X(Table<NasalGDur>, G_ms, "G_dur_ms")
RVM_USES(NasalGDurUses, NASAL_G_DUR_USES);

// Gives G its duration. Closeness to a pause is tested first, then stress, and the neighbouring
// phones decide the rest.
bool eng_ph_G_dur(rvm::Rule& r, const NasalGDurUses& u) {
  const Around a{r, u};
  const auto& V = u.G_ms;
  using T = NasalGDur;
  // Case 1 covers G before a pause and G before one consonant and a pause. There k gives
  // final_unstressed_or_before_k whatever the stress, as in G, k, pause with syll_stress 1. Case 2
  // removes every other syll_stress, 2 included, so cases 3 and 4 apply only at 1. Case 3 also
  // catches a missing next phone, so case 4 can rely on there being one.
  return a.set(pick(r, {
      {when([&] { return (a.is(kN, u.con) && a.named(kN1, u.pause)) || a.named(kN, u.pause); }), 0,            // 1
       {{when([&] { return a.syll_stress() != 1 || a.named(kN, u.phone_k); }), V[T::final_unstressed_or_before_k].ms},
        {when([&] { return a.is(kN, u.con); }), V[T::final_before_consonant].ms},
        {when([&] { return a.is(kP, u.vow) && a.is_not(kP, u.tense) && a.is_not(kP, u.low) && a.named(kN, u.pause); }), V[T::final_after_lax_mid_vowel].ms},
        {rvm::otherwise, V[T::final].ms}}},
      {when([&] { return a.syll_stress() != 1; }), V[T::unstressed].ms},                                             // 2
      {when([&] { return !a.N() || a.is(kN, u.son) || a.is_not(kN, u.con); }), V[T::before_sonorant_or_vowel].ms},                 // 3
      {rvm::otherwise, 0,                                                                              // 4
       {{when([&] { return !a.after(u.word_edge) && a.is(kN, u.vel) && a.is(kN, u.stop); }), V[T::before_velar_stop].ms},
        {when([&] { return a.is(kP, u.vow) && a.is(kP, u.low); }), V[T::after_low_vowel].ms},
        {rvm::otherwise, V[T::otherwise].ms}}},
  }));
}
RVM_SHARED(eng_ph_G_dur);

}  // namespace enus61::speech
