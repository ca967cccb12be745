// The durations of the stops, the glottal stop and the flap, and of their
// release bursts, by the phones and boundaries around them.
#include "Engine/Languages/enus61/speech/consonant.h"

namespace enus61::speech {


// Each entry gives a kind of handle, the member it becomes in u, and the runtime name it is bound
// to. Several entries, such as block_start, cons_dur and burst_dur, are not named in the body
// below: Around receives the whole list as u and reads them by member name, so renaming or
// dropping one breaks the helper calls that need it.
#define STOP_P_DUR_USES(X)                          \
  X(Stream, phone, "phone")                         \
  X(Field, stress, "phone.stress")                  \
  X(Value, vow, "phone.class=vow")                  \
  X(Value, stop, "phone.manner_of_artic=stop")      \
  X(Value, fric, "phone.manner_of_artic=fric")      \
  X(Value, nas, "phone.manner_of_artic=nas")        \
  X(Text, phone_s, "speech.phone_s")                \
  X(Text, phone_r, "speech.phone_r")                \
  X(Text, phone_p, "speech.phone_p")                \
  X(Text, phone_m, "speech.phone_m")                \
  X(Text, phone_b, "speech.phone_b")                \
  X(Text, phone_l, "speech.phone_l")                \
  X(Text, pause, "speech.pause")                    \
  X(Text, phone_s_pause, "speech.phone_s_pause")    \
  X(Streams, word_edge, "speech.word_edge")         \
  X(Streams, syllable_edge, "speech.syllable_edge") \
  X(Ptr, phone_start, "phone_start_ptr")            \
  X(Ptr, phone_end, "phone_end_ptr")                \
  X(Ptr, block_start, "block_start_ptr")            \
  X(Real, cons_dur, "cons_dur")                     \
  X(Short, burst_dur, "burst_dur")                  \
  X(Short, word_stress, "word_stress")              \
  X(Table<StoppDur>, p_ms, "p_dur_ms")              \
  X(Table<StoppBurst>, p_burst_ms, "p_burst_ms")
RVM_USES(StoppDurUses, STOP_P_DUR_USES);

// The rule sets two results from the same surroundings, first the duration and then the release
// burst. The two choices are independent: the row that gave the duration is not consulted for the
// burst. The p, t, k, b, d and g rules all have this shape, with their milliseconds kept in tables
// and only the conditions in code.
bool eng_ph_p_dur(rvm::Rule& r, const StoppDurUses& u) {
  const Around a{r, u};
  const auto& V = u.p_ms;
  using T = StoppDur;
  const auto& B = u.p_burst_ms;
  using TB = StoppBurst;
  // The first row that holds wins, so a row may rely on the failure of those above it. A row with
  // 0 and a nested list takes its value from that list, which ends in rvm::otherwise so that the 0
  // is not used. Row 5 shows the order at work: p before s in one syllable, as in "naps" before a
  // pause, gets before_s_pause; in "lamps" the nasal rules that out and it gets before_s, though
  // row 6 also deals with nasals.
  a.set(pick(r, {
      {when([&] { return a.at_block_start(); }), V[T::stretch_initial].ms},                                               // 1
      {when([&] { return a.word_stress() < 0; }), V[T::reduced_word].ms},                                              // 2
      {when([&] { return a.named(kN, u.pause); }), V[T::before_pause].ms},                                                  // 3
      {when([&] { return a.is_not(kP, u.nas) && a.after(u.word_edge) && a.is(kN, u.fric); }), V[T::word_final_before_fricative].ms},     // 4
      {when([&] { return !a.after(u.syllable_edge) && a.named(kN, u.phone_s); }), 0,                                  // 5
       {{when([&] { return a.is_not(kP, u.nas) && a.named(kN, u.phone_s_pause); }), V[T::before_s_pause].ms}, {rvm::otherwise, V[T::before_s].ms}}},
      {when([&] { return a.is(kP, u.nas) && a.is(kN, u.stop); }), V[T::between_nasal_and_stop].ms},                              // 6
      {when([&] {                                                                                      // 7
         // An r or l between the vowel and the p is looked through, so the p of "help" in "help
         // us" counts as following a vowel just as that of "keep" does. A nasal is not looked
         // through. Before a pause neither word gets this far, because row 3 has already decided.
         return (a.is(kP, u.vow) || (a.named_any(kP, {&u.phone_r, &u.phone_l}) && a.is(kP1, u.vow))) && a.after(u.syllable_edge);
       }), V[T::syllable_final_after_vowel].ms},
      {when([&] { return a.before(u.syllable_edge) && a.is(kP, u.nas) && a.stress(kC, 0); }), V[T::unstressed_after_nasal].ms},         // 8
      {rvm::otherwise, V[T::otherwise].ms},                                                                          // 9
  }));
  // Reduced words, those with negative word stress, are settled before the next phone is looked
  // at. A p that opens the block in such a word therefore takes stretch_initial as its duration,
  // from row 1, but still the reduced_word burst.
  if (a.word_stress() < 0) return a.burst(B[TB::reduced_word].ms);
  // No boundary is tested here, so the labial may belong to the next word: the p of "stop" gets
  // the before_labial burst in "stop boys".
  return a.burst(a.named_any(kN, {&u.phone_p, &u.phone_b, &u.phone_m}) ? B[TB::before_labial].ms : B[TB::otherwise].ms);
}
// The plain form fits a body that takes no local rule variables. A body that calls r.ptr_local(),
// r.int_local() or the like is registered with RVM_SHARED_LOCALS and a count instead, so adding a
// local to one of these rules means changing this line too.
RVM_SHARED(eng_ph_p_dur);

// Only the two tables are added here. The phones, values, boundaries and pointers the body reads,
// u.name_pause and u.word_stream among them, come from the shared list, so an entry changed there
// also changes what this rule can use.
#define STOP_T_DUR_USES(X)             \
  STOP_T_DUR_SHARED_USES(X)            \
  X(Table<StoptDur>, t_ms, "t_dur_ms") \
  X(Table<StoptBurst>, t_burst_ms, "t_burst_ms")
RVM_USES(StoptDurUses, STOP_T_DUR_USES);

// Stress matters here through unstressed() rather than through the sign of the word stress: unlike
// the p and k rules, this one has no row for reduced words.
bool eng_ph_t_dur(rvm::Rule& r, const StoptDurUses& u) {
  const Around a{r, u};
  const auto& V = u.t_ms;
  using T = StoptDur;
  const auto& B = u.t_burst_ms;
  using TB = StoptBurst;
  // Both tests are needed: the voicing test alone would also accept a voiceless fricative, and the
  // stop test alone a voiced stop. The position is a parameter, so the test can be used for
  // another neighbour.
  auto voiceless_stop = [&](auto at) { return a.is_not(at, u.voic) && a.is(at, u.stop); };
  // Row 2 leaves out a word-final t before a consonant: in "winter" the t takes after_n_or_G, but
  // in "want to" it goes on to row 3 and takes before_t. Row 5 settles unstressed syllables, so
  // rows 6 to 9 are for the others. There, the t of "acts" takes after_stop_before_s and that of
  // "cats" before_fricative. In the unstressed_after_stressed test, r.field_eq names no phone and
  // reads the one the call before it reached, so those two must stay in that order.
  a.set(pick(r, {
      {when([&] { return a.at_block_start(); }), V[T::stretch_initial].ms},                                               // 1
      {when([&] { return a.named_any(kP, {&u.phone_n, &u.phone_G}) && !(a.after(u.word_edge) && a.is(kN, u.con)); }), V[T::after_n_or_G].ms},  // 2
      {when([&] { return a.named(kN, u.phone_t); }), V[T::before_t].ms},                                                   // 3
      {when([&] { return !a.after(u.syllable_edge) && a.named(kN, u.phone_S) && a.is_not(kN1, u.name_pause); }), V[T::before_S].ms},  // 4
      {when([&] { return a.unstressed(); }), 0,                                                       // 5
       {{when([&] { return a.end_on(u.word_stream); }), V[T::unstressed_word_final].ms},
        {when([&] { return !a.before(u.word_edge) && a.P() && !r.field_eq(u.stress, 0) && a.stress(kC, 0); }), V[T::unstressed_after_stressed].ms},
        {rvm::otherwise, V[T::unstressed].ms}}},
      {when([&] { return a.is(kP, u.fric); }), 0,                                                     // 6
       {{when([&] { return a.named(kP, u.phone_s) && (voiceless_stop(kN) || a.named(kN, u.phone_n)); }), V[T::after_s_before_voiceless_stop_or_n].ms},
        {when([&] { return !a.before(u.word_edge) && !a.after(u.word_edge) && a.is(kN, u.fric); }), V[T::between_fricatives].ms},
        {rvm::otherwise, V[T::after_fricative].ms}}},
      {when([&] { return a.is(kN, u.fric); }), 0,                                                     // 7
       {{when([&] { return a.is(kP, u.stop) && a.named(kN, u.phone_s); }), V[T::after_stop_before_s].ms}, {rvm::otherwise, V[T::before_fricative].ms}}},
      {when([&] { return a.is(kN, u.nas); }), V[T::before_nasal].ms},                                                 // 8
      {rvm::otherwise, V[T::otherwise].ms},                                                                         // 9
  }));
  // This comes first and ignores boundaries, so in "want to" the t of "want" gets this burst
  // although the next t is in another word.
  if (a.named_any(kN, {&u.phone_t, &u.phone_d, &u.phone_n})) return a.burst(B[TB::before_t_d_or_n].ms);
  // The r counts only inside the same syllable, as in "tree". In "at rest" the boundary after the
  // t rules this out, and since r is not in the list below either, the burst is the otherwise
  // value.
  if (!a.after(u.syllable_edge) && a.named(kN, u.phone_r)) return a.burst(B[TB::before_r].ms);
  return a.burst(a.named_any(kN, {&u.phone_g, &u.phone_k, &u.phone_b, &u.phone_p, &u.phone_S, &u.phone_s}) ? B[TB::before_stop_or_sibilant].ms : B[TB::otherwise].ms);
}
RVM_SHARED(eng_ph_t_dur);

// Syllable stress enters by two routes: syll_stress() reads a number, while unstressed() needs the
// pair unstressed and yes. The body uses the first for the duration and the second for the burst,
// so the list must hold all three.
#define STOP_K_DUR_USES(X)                          \
  X(Stream, phone, "phone")                         \
  X(Stream, word_stream, "word")                    \
  X(Field, stress, "phone.stress")                  \
  X(Value, vow, "phone.class=vow")                  \
  X(Value, con, "phone.class=con")                  \
  X(Value, stop, "phone.manner_of_artic=stop")      \
  X(Value, fric, "phone.manner_of_artic=fric")      \
  X(Value, liq, "phone.manner_of_artic=liq")        \
  X(Value, nas, "phone.manner_of_artic=nas")        \
  X(Value, glid, "phone.manner_of_artic=glid")      \
  X(Text, phone_s, "speech.phone_s")                \
  X(Text, phone_k, "speech.phone_k")                \
  X(Text, phone_r, "speech.phone_r")                \
  X(Text, phone_l, "speech.phone_l")                \
  X(Text, phone_G, "speech.phone_G")                \
  X(Text, phone_g, "speech.phone_g")                \
  X(Text, pause, "speech.pause")                    \
  X(Text, phone_s_pause, "speech.phone_s_pause")    \
  X(Streams, word_edge, "speech.word_edge")         \
  X(Streams, syllable_edge, "speech.syllable_edge") \
  X(Ptr, phone_start, "phone_start_ptr")            \
  X(Ptr, phone_end, "phone_end_ptr")                \
  X(Ptr, block_start, "block_start_ptr")            \
  X(Real, cons_dur, "cons_dur")                     \
  X(Short, burst_dur, "burst_dur")                  \
  X(Short, word_stress, "word_stress")              \
  X(Short, syll_stress, "syll_stress")              \
  X(Short, unstressed, "unstressed_syll")           \
  X(Short, yes, "yes")                              \
  X(Table<StopkDur>, k_ms, "k_dur_ms")              \
  X(Table<StopkBurst>, k_burst_ms, "k_burst_ms")
RVM_USES(StopkDurUses, STOP_K_DUR_USES);

bool eng_ph_k_dur(rvm::Rule& r, const StopkDurUses& u) {
  const Around a{r, u};
  const auto& V = u.k_ms;
  using T = StopkDur;
  const auto& B = u.k_burst_ms;
  using TB = StopkBurst;
  // Row 2 must precede row 5, since G is itself a nasal and would otherwise get after_nasal; it
  // also precedes the reduced and unstressed rows, so k after G keeps its value whatever the
  // stress. Row 6 takes a following consonant before row 7 looks back: the k of "screen" is timed
  // by the r after it, while that of "skin", with a vowel next, is timed by the s before it. In
  // "back room" the liquid lies across a boundary, so the k ends at before_consonant.
  a.set(pick(r, {
      {when([&] { return a.at_block_start(); }), V[T::stretch_initial].ms},                                               // 1
      {when([&] { return a.named(kP, u.phone_G); }), V[T::after_G].ms},                                                  // 2
      {when([&] { return a.word_stress() < 0; }), V[T::reduced_word].ms},                                              // 3
      {when([&] { return a.syll_stress() == 0; }), 0,                                                 // 4
       {{when([&] { return a.named(kN, u.pause) || (a.named(kN, u.phone_s) && a.named(kN1, u.pause)); }), V[T::unstressed_before_pause].ms}, {rvm::otherwise, V[T::unstressed_syllable].ms}}},
      {when([&] { return a.is(kP, u.nas); }), V[T::after_nasal].ms},                                                  // 5
      {when([&] { return a.is(kN, u.con); }), 0,                                                      // 6
       {{when([&] { return !a.after(u.syllable_edge) && (a.is(kN, u.liq) || a.is(kN, u.glid)); }), V[T::before_liquid_or_glide].ms},
        {when([&] { return !a.after(u.word_edge) && a.is(kN, u.stop); }), V[T::before_stop].ms},
        {when([&] { return a.is(kN, u.fric) && a.end_on(u.word_stream); }), V[T::before_word_final_fricative].ms},
        {when([&] { return a.is(kN, u.fric) && a.named(kN, u.phone_s_pause); }), V[T::before_s_pause].ms},
        {when([&] { return a.is(kN, u.fric); }), V[T::before_fricative].ms},
        {rvm::otherwise, V[T::before_consonant].ms}}},
      {when([&] { return a.is(kP, u.stop) || a.is(kP, u.fric); }), V[T::after_stop_or_fricative].ms},                            // 7
      {when([&] { return !a.after(u.syllable_edge) && a.is(kN, u.vow) && a.stress(kN, 2); }), V[T::before_secondary_vowel].ms},         // 8
      {rvm::otherwise, V[T::otherwise].ms},                                                                         // 9
  }));
  // The burst has a ranked list of its own. Row 3 needs a syllable that is not unstressed, so an
  // unstressed k that begins its syllable after a vowel of stress 1 passes it and takes
  // after_stressed_vowel in row 4. Row 2 asks for word stress above 0, so k before l or r in a
  // word of stress 0 falls through, and as l and r are not vowels or glides, row 3 does not take
  // it either.
  return a.burst(pick(r, {
      {when([&] { return a.named_any(kN, {&u.phone_k, &u.phone_g}); }), B[TB::before_velar].ms},                                        // 1
      {when([&] { return a.word_stress() > 0 && !a.after(u.syllable_edge) && a.named_any(kN, {&u.phone_l, &u.phone_r}); }), B[TB::before_liquid_in_stressed_word].ms},  // 2
      {when([&] { return !a.unstressed() && !a.after(u.syllable_edge) && (a.is(kN, u.vow) || a.is(kN, u.glid)); }), B[TB::before_vowel_or_glide].ms},  // 3
      {when([&] { return a.before(u.syllable_edge) && a.is(kP, u.vow) && a.stress(kP, 1); }), B[TB::after_stressed_vowel].ms},          // 4
      {when([&] { return !a.after(u.word_edge) && a.is(kN, u.nas); }), B[TB::before_nasal].ms},                             // 5
      {when([&] { return a.stress(kC, 1) && a.after(u.word_edge) && a.is(kN, u.vow); }), B[TB::word_final_before_vowel].ms},          // 6
      {rvm::otherwise, B[TB::otherwise].ms},                                                                          // 7
  }));
}
RVM_SHARED(eng_ph_k_dur);

// This list has neither block_start nor word_stress, so at_block_start() and word_stress() can't
// be used in the body until their handles are added here.
#define STOP_B_DUR_USES(X)                       \
  X(Stream, phone, "phone")                      \
  X(Field, stress, "phone.stress")               \
  X(Value, vow, "phone.class=vow")               \
  X(Value, stop, "phone.manner_of_artic=stop")   \
  X(Value, fric, "phone.manner_of_artic=fric")   \
  X(Value, nas, "phone.manner_of_artic=nas")     \
  X(Text, phone_t, "speech.phone_t")             \
  X(Text, phone_d, "speech.phone_d")             \
  X(Text, phone_p, "speech.phone_p")             \
  X(Text, phone_w, "speech.phone_w")             \
  X(Text, phone_m, "speech.phone_m")             \
  X(Text, phone_b, "speech.phone_b")             \
  X(Streams, word_edge, "speech.word_edge")      \
  X(Ptr, phone_start, "phone_start_ptr")         \
  X(Ptr, phone_end, "phone_end_ptr")             \
  X(Real, cons_dur, "cons_dur")                  \
  X(Short, burst_dur, "burst_dur")               \
  X(Short, syll_stress, "syll_stress")           \
  X(Table<StopbDur>, b_ms, "b_dur_ms")           \
  X(Table<StopbBurst>, b_burst_ms, "b_burst_ms")
RVM_USES(StopbDurUses, STOP_B_DUR_USES);

bool eng_ph_b_dur(rvm::Rule& r, const StopbDurUses& u) {
  const Around a{r, u};
  const auto& V = u.b_ms;
  using T = StopbDur;
  const auto& B = u.b_burst_ms;
  using TB = StopbBurst;
  // A d or t after a nasal is looked through, so the b of "back" counts as after a nasal in "sent
  // back" just as in "ten boys". It is kept as one function because the unstressed row and row 3
  // must agree on what this means.
  auto after_nasal = [&] { return a.is(kP, u.nas) || (a.named_any(kP, {&u.phone_d, &u.phone_t}) && a.is(kP1, u.nas)); };
  // Syllable stress 0 and 2 are settled first, so in a syllable of stress 2 a nasal before the b
  // changes nothing. Row 3 must come before row 4, or the b in "sent back" would be taken as
  // following a plain stop. Row 4 then tells "this book", word-initial after a fricative, from
  // "that book". Row 5 applies only inside a word: the b of "about" can take it, that of "a book"
  // can't.
  a.set(pick(r, {
      {when([&] { return a.syll_stress() == 0; }), 0,                                                 // 1
       {{when(after_nasal), V[T::unstressed_after_nasal].ms}, {rvm::otherwise, V[T::unstressed_syllable].ms}}},
      {when([&] { return a.syll_stress() == 2; }), V[T::secondary_stress].ms},                                             // 2
      {when(after_nasal), V[T::after_nasal].ms},                                                                       // 3
      {when([&] { return a.is(kP, u.stop) || a.is(kP, u.fric); }), 0,                                 // 4
       {{when([&] { return a.before(u.word_edge) && a.is(kP, u.fric); }), V[T::word_initial_after_fricative].ms}, {rvm::otherwise, V[T::after_stop_or_fricative].ms}}},
      {when([&] { return !a.before(u.word_edge) && a.is(kP, u.vow) && a.stress(kP, 0); }), V[T::after_unstressed_vowel].ms},         // 5
      {when([&] { return !a.after(u.word_edge) && a.named(kN, u.phone_w); }), V[T::before_w].ms},                             // 6
      {rvm::otherwise, V[T::otherwise].ms},                                                                          // 7
  }));
  // Neither stress nor a boundary is asked about, so the b of "rub" gets the before_labial burst
  // in "rub both".
  return a.burst(a.named_any(kN, {&u.phone_b, &u.phone_p, &u.phone_m}) ? B[TB::before_labial].ms : B[TB::otherwise].ms);
}
RVM_SHARED(eng_ph_b_dur);

#define STOP_D_DUR_USES(X)             \
  STOP_D_DUR_SHARED_USES(X)            \
  X(Text, phone_A, "speech.phone_A")   \
  X(Text, pause, "speech.pause")       \
  X(Table<StopdDur>, d_ms, "d_dur_ms") \
  X(Table<StopdBurst>, d_burst_ms, "d_burst_ms")
RVM_USES(StopdDurUses, STOP_D_DUR_USES);

// The rule needs the word's start and end as well as the phone's, because one of its rows is for a
// single whole word rather than for a context of neighbouring phones.
bool eng_ph_d_dur(rvm::Rule& r, const StopdDurUses& u) {
  const Around a{r, u};
  const auto& V = u.d_ms;
  using T = StopdDur;
  const auto& B = u.d_burst_ms;
  using TB = StopdBurst;
  // The word is the three phones A, the nasal and this d.
  auto reduced_and = [&] {
    // Matching A moves the scan past it, and the two token steps pass two more phones, which must
    // end where this d ends. That the middle one is a nasal is not checked here: row 1 has already
    // tested it. The last part requires the word to end there too, either at the same pointer or
    // with only marks between. So A, n, d alone passes, "hand" fails on its first phone, and
    // "candy" does as well.
    return r.scan(u.word_start, u.phone, rvm::rightwards, rvm::unfenced) && r.text(u.phone_A) && r.over_token() &&
           r.over_token() && r.at(u.phone_end) &&
           (r.same(u.phone_end, u.word_end) ||
            (r.scan(u.phone_end, u.phone, rvm::rightwards, rvm::unfenced) && r.at(u.word_end)));
  };
  // A word stress below 0 is tested before reduced_and(), so the scan over the word is made only
  // for reduced words. Row 2 leaves a d before a pause to the later rows: in a stressed "cold" at
  // the end of a sentence it reaches row 7 and takes syllable_final. Row 7 also accepts one
  // consonant between the d and the end of the syllable, as in "beds". As it stands above row 8, a
  // d before Z gets before_Z only when neither the d nor the Z ends the syllable.
  a.set(pick(r, {
      {when([&] { return a.is(kP, u.nas); }), 0,                                                      // 1
       {{when([&] { return a.word_stress() < 0 && reduced_and(); }), V[T::reduced_and].ms}, {rvm::otherwise, V[T::after_nasal].ms}}},
      {when([&] { return a.named(kP, u.phone_l) && !a.named(kN, u.pause); }), V[T::after_l].ms},                              // 2
      {when([&] { return a.is_not(kP, u.con) && a.stress(kP, 1) && a.is(kN, u.vow) && !a.stress(kN, 1); }), V[T::between_stressed_and_unstressed_vowel].ms},  // 3
      {when([&] { return a.is(kP, u.stop); }), 0,                                                     // 4
       {{when([&] { return !a.before(u.word_edge) && a.named(kP, u.phone_d) && a.is(kP1, u.nas); }), V[T::after_d_after_nasal].ms}, {rvm::otherwise, V[T::after_stop].ms}}},
      {when([&] { return a.word_stress() <= 0 || a.syll_stress() != 1; }), V[T::unstressed].ms},                    // 5
      {when([&] { return a.is_not(kN, u.voic) && a.is(kN, u.stop); }), V[T::before_voiceless_stop].ms},                        // 6
      {when([&] { return (a.is(kN, u.con) && after_next(a, u.syllable_edge)) || a.after(u.syllable_edge); }), V[T::syllable_final].ms},  // 7
      {when([&] { return a.named(kN, u.phone_Z); }), V[T::before_Z].ms},                                                  // 8
      {rvm::otherwise, V[T::otherwise].ms},                                                                         // 9
  }));
  // The alveolar stops are left out so that t and d reach the next line. In "rubbed paper" the d
  // stands between b and p and takes this burst; in "rubbed two" it takes before_t_d_or_n.
  if (a.is(kP, u.voic) && a.is_not(kP, u.son) && a.is(kN, u.stop) && a.is_not(kN, u.alv)) return a.burst(B[TB::between_voiced_obstruent_and_stop].ms);
  return a.burst(a.named_any(kN, {&u.phone_t, &u.phone_d, &u.phone_n}) ? B[TB::before_t_d_or_n].ms : B[TB::otherwise].ms);
}
RVM_SHARED(eng_ph_d_dur);

// The place and manner fields also describe vowels: high is a value of place and tense one of
// manner. They are separate fields, so one phone can match both, as the burst choice requires.
#define STOP_G_DUR_USES(X)                          \
  X(Stream, phone, "phone")                         \
  X(Field, stress, "phone.stress")                  \
  X(Value, con, "phone.class=con")                  \
  X(Value, stop, "phone.manner_of_artic=stop")      \
  X(Value, nas, "phone.manner_of_artic=nas")        \
  X(Value, tense, "phone.manner_of_artic=tense")    \
  X(Value, high, "phone.place_of_artic=high")       \
  X(Text, phone_k, "speech.phone_k")                \
  X(Text, phone_l, "speech.phone_l")                \
  X(Text, phone_g, "speech.phone_g")                \
  X(Text, pause, "speech.pause")                    \
  X(Streams, word_edge, "speech.word_edge")         \
  X(Streams, syllable_edge, "speech.syllable_edge") \
  X(Ptr, phone_start, "phone_start_ptr")            \
  X(Ptr, phone_end, "phone_end_ptr")                \
  X(Real, cons_dur, "cons_dur")                     \
  X(Short, burst_dur, "burst_dur")                  \
  X(Short, unstressed, "unstressed_syll")           \
  X(Short, yes, "yes")                              \
  X(Table<StopgDur>, g_ms, "g_dur_ms")              \
  X(Table<StopgBurst>, g_burst_ms, "g_burst_ms")
RVM_USES(StopgDurUses, STOP_G_DUR_USES);

bool eng_ph_g_dur(rvm::Rule& r, const StopgDurUses& u) {
  const Around a{r, u};
  const auto& V = u.g_ms;
  using T = StopgDur;
  const auto& B = u.g_burst_ms;
  using TB = StopgBurst;
  // The nasal row comes first and so holds in stressed and unstressed syllables alike. An
  // unstressed g before a pause is let through row 2 and is timed by the rows below, for example
  // as after_stop or otherwise. Row 4 stands above row 5, so with secondary stress a g before a
  // stop in the same word takes secondary_before_consonant, not before_stop.
  a.set(pick(r, {
      {when([&] { return a.is(kP, u.nas); }), V[T::after_nasal].ms},                                                  // 1
      {when([&] { return a.unstressed() && !a.named(kN, u.pause); }), V[T::unstressed_not_before_pause].ms},                               // 2
      {when([&] { return a.is(kP, u.stop); }), V[T::after_stop].ms},                                                 // 3
      {when([&] { return a.stress(kC, 2) && !a.after(u.word_edge) && a.is(kN, u.con); }), V[T::secondary_before_consonant].ms},         // 4
      {when([&] { return !a.after(u.syllable_edge) && a.is(kN, u.stop); }), V[T::before_stop].ms},                            // 5
      {rvm::otherwise, V[T::otherwise].ms},                                                                          // 6
  }));
  if (a.named_any(kN, {&u.phone_g, &u.phone_k})) return a.burst(B[TB::before_velar].ms);
  // All three conditions must hold for the next phone: the g of "geese" qualifies, but the same
  // vowel without stress 1 leaves the burst to the line below.
  if (a.is(kN, u.high) && a.is(kN, u.tense) && a.stress(kN, 1)) return a.burst(B[TB::before_stressed_tense_high].ms);
  // The l must share the syllable: the g of "glass" takes before_l, while in "big lake" the
  // boundary after the g leads to otherwise.
  return a.burst(!a.after(u.syllable_edge) && a.named(kN, u.phone_l) ? B[TB::before_l].ms : B[TB::otherwise].ms);
}
RVM_SHARED(eng_ph_g_dur);

// There is no burst_dur here because the rule sets no burst, and no phone_start because it looks
// only at what follows the phone.
#define GLOT_DUR_USES(X)                       \
  X(Stream, phone, "phone")                    \
  X(Value, glid, "phone.manner_of_artic=glid") \
  X(Streams, word_edge, "speech.word_edge")    \
  X(Ptr, phone_end, "phone_end_ptr")           \
  X(Real, cons_dur, "cons_dur")                \
  X(Short, word_stress, "word_stress")         \
  X(Table<GlotDur>, glot_ms, "glot_dur_ms")
RVM_USES(GlotDurUses, GLOT_DUR_USES);

bool eng_ph_glot_dur(rvm::Rule& r, const GlotDurUses& u) {
  const Around a{r, u};
  const auto& V = u.glot_ms;
  using T = GlotDur;
  // Word stress 0 counts as not reduced; only a negative value goes on to the choice below. The
  // result of a.set is returned directly, as no burst step follows.
  if (a.word_stress() >= 0) return a.set(V[T::word_not_reduced].ms);
  // Both conditions are needed: a glide after the glottal stop inside the same reduced word gives
  // reduced_word, and so does a word end followed by anything but a glide.
  return a.set(a.after(u.word_edge) && a.is(kN, u.glid) ? V[T::reduced_word_final_before_glide].ms : V[T::reduced_word].ms);
}
RVM_SHARED(eng_ph_glot_dur);

// The flap: the same in every context.
#define FLAP_DUR_USES(X)                    \
  X(Real, cons_dur, "cons_dur")             \
  X(Short, burst_dur, "burst_dur")          \
  X(Table<FlapDur>, flap_ms, "flap_dur_ms")
RVM_USES(FlapDurUses, FLAP_DUR_USES);

bool eng_ph_F_dur(rvm::Rule& r, const FlapDurUses& u) {
  const Around a{r, u};
  // One table row holds both numbers, the duration in ms and the burst in burst, where the stops
  // above keep two tables, because here no context could make the two choices differ.
  const auto& flap = u.flap_ms[FlapDur::flap];
  a.set(flap.ms);
  return a.burst(flap.burst);
}
RVM_SHARED(eng_ph_F_dur);

}  // namespace enus61::speech
