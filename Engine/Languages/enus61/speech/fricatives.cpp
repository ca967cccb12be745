// The durations of the fricatives by the phones and boundaries around
// them and the stress of their word and syllable; the burst of T.
#include "Engine/Languages/enus61/speech/consonant.h"

namespace enus61::speech {

namespace {
// An obstruent, by two features: class con and not sonorant. Nasals, liquids and glides marked as
// sonorant therefore do not count, and neither does a vowel. The rule's uses list must contain con
// and son, as they are read through a.u.
template <class U, class Place>
bool non_son_con(const Around<U>& a, Place at) { return a.is(at, a.u.con) && a.is_not(at, a.u.son); }
// Needs voic and stop in the rule's uses list. Since the test is a part of non_son_con for
// ordinary stops, rules that use both ask this one first.
template <class U, class Place>
bool voiceless_stop(const Around<U>& a, Place at) { return a.is_not(at, a.u.voic) && a.is(at, a.u.stop); }
// A boundary of the list at the start of P (leftwards from it), or at the
// end of N+1 (rightwards from it).
template <class U>
bool before_P(const Around<U>& a, const rvm::use::Streams& list) {
  // The three steps share the scan position in r, so their order is fixed: go to P, step over it,
  // then look for the boundary from its far side. If there is no P, the answer is false, the same
  // as for no boundary.
  return a.P() && a.r.over_token() && a.r.scan_to_boundary(list);
}
template <class U>
bool after_N1(const Around<U>& a, const rvm::use::Streams& list) {
  // The mirror of before_P, one phone further out: the boundary is looked for beyond N+1, not
  // between N and N+1.
  return a.N1() && a.r.over_token() && a.r.scan_to_boundary(list);
}
}  // namespace

// The list has to match the helpers its rule calls. Around is a template over the uses type, and
// non_son_con, for one, reads a.u.con and a.u.son, so calling a helper without its entries does
// not compile. phone_start, phone_end and cons_dur are not named in the rule's body and reach
// Around the same way.
#define FRIC_f_DUR_USES(X)                     \
  X(Stream, phone, "phone")                    \
  X(Value, con, "phone.class=con")             \
  X(Value, voic, "phone.voicing=voic")         \
  X(Value, son, "phone.sonority=son")          \
  X(Value, stop, "phone.manner_of_artic=stop") \
  X(Value, fric, "phone.manner_of_artic=fric") \
  X(Text, phone_s, "speech.phone_s")           \
  X(Text, pause, "speech.pause")               \
  X(Streams, word_edge, "speech.word_edge")    \
  X(Ptr, phone_start, "phone_start_ptr")       \
  X(Ptr, phone_end, "phone_end_ptr")           \
  X(Real, cons_dur, "cons_dur")                \
  X(Short, unstressed, "unstressed_syll")      \
  X(Short, yes, "yes")                         \
  X(Table<FricfDur>, f_ms, "f_dur_ms")
RVM_USES(FricfDurUses, FRIC_f_DUR_USES);

bool eng_ph_f_dur(rvm::Rule& r, const FricfDurUses& u) {
  const Around a{r, u};
  const auto& V = u.f_ms;
  using T = FricfDur;
  // The first row that holds gives the value; a row with 0 hands the choice to its inner rows.
  // After s comes first and so wins even in an unstressed syllable. Row 3 looks two phones ahead:
  // f before t inside a word gets before_stop_or_fricative, but if a pause follows the t the row
  // fails, and with no fricative before the f the value is otherwise.
  return a.set(pick(r, {
      {when([&] { return a.named(kP, u.phone_s); }), V[T::after_s].ms},                                                   // 1
      {when([&] { return a.unstressed(); }), 0,                                                       // 2
       {{when([&] { return non_son_con(a, kP); }), V[T::unstressed_after_obstruent].ms}, {rvm::otherwise, V[T::unstressed].ms}}},
      {when([&] { return !a.after(u.word_edge) && stop_or_fric(a, kN) && !a.named(kN1, u.pause); }), V[T::before_stop_or_fricative].ms},   // 3
      {when([&] { return a.is(kP, u.fric); }), V[T::after_fricative].ms},                                                 // 4
      {when([&] { return a.named(kN, u.pause); }), V[T::before_pause].ms},                                                  // 5
      {rvm::otherwise, V[T::otherwise].ms},                                                                          // 6
  }));
}
RVM_SHARED(eng_ph_f_dur);

#define FRIC_v_DUR_USES(X)                     \
  X(Stream, phone, "phone")                    \
  X(Stream, word_stream, "word")               \
  X(Value, con, "phone.class=con")             \
  X(Value, voic, "phone.voicing=voic")         \
  X(Value, son, "phone.sonority=son")          \
  X(Value, stop, "phone.manner_of_artic=stop") \
  X(Value, fric, "phone.manner_of_artic=fric") \
  X(Text, phone_D, "speech.phone_D")           \
  X(Text, pause, "speech.pause")               \
  X(Streams, word_edge, "speech.word_edge")    \
  X(Ptr, phone_start, "phone_start_ptr")       \
  X(Ptr, phone_end, "phone_end_ptr")           \
  X(Real, cons_dur, "cons_dur")                \
  X(Short, unstressed, "unstressed_syll")      \
  X(Short, yes, "yes")                         \
  X(Table<FricvDur>, v_ms, "v_dur_ms")
RVM_USES(FricvDurUses, FRIC_v_DUR_USES);

bool eng_ph_v_dur(rvm::Rule& r, const FricvDurUses& u) {
  const Around a{r, u};
  const auto& V = u.v_ms;
  using T = FricvDur;
  // Row 1 takes every unstressed v, so the later rows describe stressed ones, and a pause has a
  // row in each part. In row 3 the voiceless stop must be asked for first, being the narrower
  // case. What precedes v is tested before what follows: v between two obstruents gets a value
  // from row 3, not before_obstruent. word_final is left for a v followed by neither a pause nor
  // an obstruent.
  return a.set(pick(r, {
      {when([&] { return a.unstressed(); }), 0,                                                       // 1
       {{when([&] { return a.named(kN, u.pause); }), V[T::unstressed_before_pause].ms},
        {when([&] { return a.after(u.word_edge) && a.named(kN, u.phone_D); }), V[T::unstressed_before_D].ms},
        {rvm::otherwise, V[T::unstressed].ms}}},
      {when([&] { return a.named(kN, u.pause); }), V[T::before_pause].ms},                                                  // 2
      {when([&] { return non_son_con(a, kP); }), 0,                                                   // 3
       {{when([&] { return voiceless_stop(a, kP); }), V[T::after_voiceless_stop].ms}, {rvm::otherwise, V[T::after_obstruent].ms}}},
      {when([&] { return non_son_con(a, kN); }), V[T::before_obstruent].ms},                                               // 4
      {when([&] { return a.end_on(u.word_stream); }), V[T::word_final].ms},                                          // 5
      {rvm::otherwise, V[T::otherwise].ms},                                                                          // 6
  }));
}
RVM_SHARED(eng_ph_v_dur);

#define FRIC_T_DUR_USES(X)                       \
  X(Stream, phone, "phone")                      \
  X(Field, stress, "phone.stress")               \
  X(Value, stop, "phone.manner_of_artic=stop")   \
  X(Value, fric, "phone.manner_of_artic=fric")   \
  X(Value, nas, "phone.manner_of_artic=nas")     \
  X(Text, phone_s, "speech.phone_s")             \
  X(Text, pause, "speech.pause")                 \
  X(Streams, word_edge, "speech.word_edge")      \
  X(Ptr, phone_start, "phone_start_ptr")         \
  X(Ptr, phone_end, "phone_end_ptr")             \
  X(Real, cons_dur, "cons_dur")                  \
  X(Short, burst_dur, "burst_dur")               \
  X(Short, word_stress, "word_stress")           \
  X(Table<FricTDur>, T_ms, "T_dur_ms")           \
  X(Table<FricTBurst>, T_burst_ms, "T_burst_ms")
// T has a burst as well as a duration, hence burst_dur and a second table. word_stress is needed
// for both.
RVM_USES(FricTDurUses, FRIC_T_DUR_USES);

bool eng_ph_T_dur(rvm::Rule& r, const FricTDurUses& u) {
  const Around a{r, u};
  const auto& V = u.T_ms;
  using T = FricTDur;
  // The result of this set is not looked at; the rule answers with the result of the burst below.
  // Row 2 names fricatives, stops and nasals one by one because non_son_con would leave sonorant
  // nasals out. It stands before row 3, so with an obstruent on both sides the one before T
  // decides, except that s in the same word has its own value.
  a.set(pick(r, {
      {when([&] { return a.word_stress() < 0; }), V[T::reduced_word].ms},                                              // 1
      {when([&] { return a.is(kP, u.fric) || a.is(kP, u.stop) || a.is(kP, u.nas); }), 0,            // 2
       {{when([&] { return !a.after(u.word_edge) && a.named(kN, u.phone_s); }), V[T::after_obstruent_or_nasal_before_s].ms}, {rvm::otherwise, V[T::after_obstruent_or_nasal].ms}}},
      {when([&] { return stop_or_fric(a, kN); }), V[T::before_stop_or_fricative].ms},                                              // 3
      {when([&] { return a.stress(kC, 1) && a.named(kN, u.pause); }), V[T::stressed_before_pause].ms},                              // 4
      {rvm::otherwise, V[T::otherwise].ms},                                                                          // 5
  }));
  // The burst depends on the word alone, not on the row that gave the duration. It uses the same
  // test as row 1, so the two agree: a word stress of -1 gives both reduced values, while 0 counts
  // as not reduced in both places.
  return a.burst(a.word_stress() < 0 ? u.T_burst_ms[FricTBurst::reduced_word].ms : u.T_burst_ms[FricTBurst::otherwise].ms);
}
RVM_SHARED(eng_ph_T_dur);

#define FRIC_D_DUR_USES(X)                  \
  X(Stream, phone, "phone")                 \
  X(Stream, word_stream, "word")            \
  X(Field, word_level, "word.stress_level") \
  X(Value, con, "phone.class=con")          \
  X(Text, pause, "speech.pause")            \
  X(Streams, word_edge, "speech.word_edge") \
  X(Ptr, phone_start, "phone_start_ptr")    \
  X(Ptr, phone_end, "phone_end_ptr")        \
  X(Ptr, block_start, "block_start_ptr")    \
  X(Real, cons_dur, "cons_dur")             \
  X(Short, unstressed, "unstressed_syll")   \
  X(Short, yes, "yes")                      \
  X(Table<FricDDur>, D_ms, "D_dur_ms")
RVM_USES(FricDDurUses, FRIC_D_DUR_USES);

// The one rule here that looks at another word: it reads the stress level of the word before from
// the word stream, where the other rules go by the phones and boundaries around C and by the
// stress variables.
bool eng_ph_D_dur(rvm::Rule& r, const FricDDurUses& u) {
  const Around a{r, u};
  const auto& V = u.D_ms;
  using T = FricDDur;
  // The word before C's word is a reduced one.
  auto reduced_word_before = [&] {
    // Taken inside the lambda, so the local is used just when the cheaper tests of row 3 have
    // held.
    const rvm::PtrVar at = r.ptr_local();
    // at receives the word mark found leftwards from the start of C. With no such mark there is no
    // word before, and the answer is false.
    if (!r.pointer_to_context_if_any(u.phone_start, u.word_stream, rvm::leftwards, at)) return false;
    const uint32_t w = r.step(at.get(), u.word_stream, rvm::leftwards);
    // The step can end on something that is not a token, for example where no word precedes, so
    // this is checked before the field is read. Negative means reduced: a level of -1 counts, 0
    // does not.
    return rvm::is_token(w) && r.field(w, u.word_level) < 0;
  };
  // Row 1 holds for stressed and unstressed D alike, and the start of a block counts as a pause.
  // Row 2 takes all the other stressed ones, so rows 3 to 5 are for unstressed D. Row 3 asks for D
  // at the start of a word, after a consonant, with a reduced word before it; the walk to that
  // word comes last, so it is made just when the rest holds.
  return a.set(pick(r, {
      {when([&] { return a.named(kP, u.pause) || a.at_block_start(); }), V[T::after_pause].ms},                          // 1
      {when([&] { return !a.unstressed(); }), 0,                                                      // 2
       {{when([&] { return a.named(kN, u.pause); }), V[T::stressed_before_pause].ms},
        {when([&] { return a.end_on(u.word_stream); }), V[T::stressed_word_final].ms},
        {rvm::otherwise, V[T::stressed].ms}}},
      {when([&] { return a.before(u.word_edge) && a.is(kP, u.con) && reduced_word_before(); }), V[T::after_reduced_word].ms},   // 3
      {when([&] { return a.end_on(u.word_stream); }), V[T::word_final].ms},                                          // 4
      {rvm::otherwise, V[T::otherwise].ms},                                                                          // 5
  }));
}
RVM_SHARED_LOCALS(eng_ph_D_dur, 2);

#define FRIC_s_DUR_USES(X)                          \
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
  X(Text, phone_t, "speech.phone_t")                \
  X(Text, phone_s, "speech.phone_s")                \
  X(Text, phone_k, "speech.phone_k")                \
  X(Text, phone_w, "speech.phone_w")                \
  X(Text, pause, "speech.pause")                    \
  X(Streams, word_edge, "speech.word_edge")         \
  X(Streams, syllable_edge, "speech.syllable_edge") \
  X(Ptr, phone_start, "phone_start_ptr")            \
  X(Ptr, phone_end, "phone_end_ptr")                \
  X(Real, cons_dur, "cons_dur")                     \
  X(Short, word_stress, "word_stress")              \
  X(Short, syll_stress, "syll_stress")              \
  X(Table<FricsDur>, s_ms, "s_dur_ms")
RVM_USES(FricsDurUses, FRIC_s_DUR_USES);

bool eng_ph_s_dur(rvm::Rule& r, const FricsDurUses& u) {
  const Around a{r, u};
  const auto& V = u.s_ms;
  using T = FricsDur;
  // By row 4 the word has positive stress and the syllable stress 1; a word stress of 1 with a
  // syllable stress of 2 still ends in row 3. In row 5 the s t s case precedes after_t: the last s
  // of "tests" gets after_s_t, that of "cats" after_t. In row 6 the cluster test fits "asks" and
  // "asked", where s or t ends the word after the stop. Word-initial s is gone by row 9, which
  // leaves it s and w within a word.
  return a.set(pick(r, {
      {when([&] { return a.named(kN, u.pause); }), 0,                                                      // 1
       {{when([&] { return non_son_con(a, kP); }), V[T::before_pause_after_obstruent].ms}, {rvm::otherwise, V[T::before_pause].ms}}},
      {when([&] { return a.word_stress() < 0; }), 0,                                                  // 2
       {{when([&] { return a.named(kN, u.phone_s); }), V[T::reduced_word_before_s].ms}, {rvm::otherwise, V[T::reduced_word].ms}}},
      {when([&] { return a.word_stress() == 0 || a.syll_stress() != 1; }), 0,                         // 3
       {{when([&] { return voiceless_stop(a, kN); }), V[T::unstressed_before_voiceless_stop].ms},
        {when([&] { return non_son_con(a, kP); }), V[T::unstressed_after_obstruent].ms},
        {rvm::otherwise, V[T::unstressed].ms}}},
      {when([&] { return a.is(kN, u.fric); }), 0,                                                     // 4
       {{when([&] { return a.named(kN, u.phone_s); }), V[T::before_s].ms}, {rvm::otherwise, V[T::before_fricative].ms}}},
      {when([&] { return non_son_con(a, kP); }), 0,                                                   // 5
       {{when([&] { return !a.before(u.word_edge) && a.named(kP, u.phone_t) && !before_P(a, u.word_edge) && a.named(kP1, u.phone_s); }), V[T::after_s_t].ms},
        {when([&] { return !a.before(u.word_edge) && a.named(kP, u.phone_t); }), V[T::after_t].ms},
        {when([&] { return a.before(u.word_edge) && a.named(kP, u.phone_k); }), V[T::word_initial_after_k].ms},
        {when([&] { return a.before(u.syllable_edge) && !a.after(u.word_edge) && a.is(kN, u.son); }), V[T::after_obstruent_before_sonorant].ms},
        {rvm::otherwise, V[T::after_obstruent].ms}}},
      {when([&] { return voiceless_stop(a, kN); }), 0,                                                // 6
       {{when([&] { return a.named(kN1, u.pause); }), V[T::before_voiceless_stop_pause].ms},
        {when([&] { return a.start_on(u.syllable) || a.end_on(u.word_stream); }), V[T::before_voiceless_stop_at_edge].ms},
        {when([&] { return a.named_any(kN1, {&u.phone_s, &u.phone_t}) && after_N1(a, u.word_edge); }), V[T::before_voiceless_stop_cluster].ms},
        {rvm::otherwise, V[T::before_voiceless_stop].ms}}},
      {when([&] { return a.end_on(u.word_stream); }), V[T::word_final].ms},                                         // 7
      {when([&] { return a.start_on(u.word_stream); }), V[T::word_initial].ms},                                       // 8
      {when([&] { return !a.after(u.syllable_edge) && a.named(kN, u.phone_w); }), V[T::before_w].ms},                            // 9
      {when([&] { return !a.before(u.word_edge) && a.is(kP, u.vow) && a.is(kN, u.vow) && a.stress(kN, 2); }), V[T::between_vowels_before_secondary].ms},  // 10
      {rvm::otherwise, V[T::otherwise].ms},                                                                         // 11
  }));
}
RVM_SHARED(eng_ph_s_dur);

#define FRIC_z_DUR_USES(X)                          \
  X(Stream, phone, "phone")                         \
  X(Stream, word_stream, "word")                    \
  X(Field, stress, "phone.stress")                  \
  X(Value, vow, "phone.class=vow")                  \
  X(Value, con, "phone.class=con")                  \
  X(Value, stop, "phone.manner_of_artic=stop")      \
  X(Value, nas, "phone.manner_of_artic=nas")        \
  X(Value, glid, "phone.manner_of_artic=glid")      \
  X(Text, phone_d, "speech.phone_d")                \
  X(Text, phone_r, "speech.phone_r")                \
  X(Text, phone_l, "speech.phone_l")                \
  X(Text, pause, "speech.pause")                    \
  X(Streams, syllable_edge, "speech.syllable_edge") \
  X(Ptr, phone_start, "phone_start_ptr")            \
  X(Ptr, phone_end, "phone_end_ptr")                \
  X(Real, cons_dur, "cons_dur")                     \
  X(Short, word_stress, "word_stress")              \
  X(Table<FriczDur>, z_ms, "z_dur_ms")
RVM_USES(FriczDurUses, FRIC_z_DUR_USES);

bool eng_ph_z_dur(rvm::Rule& r, const FriczDurUses& u) {
  const Around a{r, u};
  const auto& V = u.z_ms;
  using T = FriczDur;
  // A pause is tested before the reduced word, so a reduced word before a pause gets a
  // before_pause value. Row 3 precedes row 4, so a z that is a whole word counts as initial. In
  // row 4, z between two vowels across the word edge gets word_final_between_vowels, while after a
  // nasal it gets word_final. Row 5 asks just for stress 0 on the next phone, not for a vowel. The
  // d of row 6 must be in the same syllable as z.
  return a.set(pick(r, {
      {when([&] { return a.named(kN, u.pause); }), 0,                                                      // 1
       {{when([&] { return a.named_any(kP, {&u.phone_r, &u.phone_l}); }), V[T::before_pause_after_liquid].ms}, {rvm::otherwise, V[T::before_pause].ms}}},
      {when([&] { return a.word_stress() < 0; }), V[T::reduced_word].ms},                                              // 2
      {when([&] { return a.start_on(u.word_stream); }), V[T::word_initial].ms},                                        // 3
      {when([&] { return a.end_on(u.word_stream); }), 0,                                              // 4
       {{when([&] { return (a.is(kP, u.vow) || a.is(kP, u.glid)) && a.is(kN, u.vow); }), V[T::word_final_between_vowels].ms},
        {when([&] { return a.is(kP, u.con) && a.is_not(kP, u.nas) && (a.is(kN, u.vow) || a.is(kN, u.glid)); }), V[T::word_final_after_consonant_before_vowel].ms},
        {rvm::otherwise, V[T::word_final].ms}}},
      {when([&] { return a.stress(kN, 0); }), V[T::before_unstressed].ms},                                                  // 5
      {when([&] { return !a.before(u.syllable_edge) && a.named(kP, u.phone_d); }), V[T::after_d].ms},                            // 6
      {when([&] { return a.is(kN, u.stop); }), V[T::before_stop].ms},                                                 // 7
      {when([&] { return a.is(kP, u.nas) && a.named(kN, u.phone_l); }), V[T::after_nasal_before_l].ms},                              // 8
      {rvm::otherwise, V[T::otherwise].ms},                                                                         // 9
  }));
}
RVM_SHARED(eng_ph_z_dur);

#define FRIC_S_DUR_USES(X)             \
  FRIC_S_DUR_SHARED_USES(X)            \
  X(Value, voic, "phone.voicing=voic") \
  X(Text, pause, "speech.pause")       \
  X(Short, word_stress, "word_stress") \
  X(Short, syll_stress, "syll_stress") \
  X(Table<SScale>, S_scale, "S_scale") \
  X(Table<FricSDur>, S_ms, "S_dur_ms")
RVM_USES(FricSDurUses, FRIC_S_DUR_USES);

// Unlike its neighbours this rule does not store the chosen row directly: the value may still be
// scaled, so it is held in ms first.
bool eng_ph_S_dur(rvm::Rule& r, const FricSDurUses& u) {
  const Around a{r, u};
  const auto& V = u.S_ms;
  using T = FricSDur;
  // The order of pause and reduced word differs between the two groups. After t in the same
  // syllable the reduced word is asked first, so there a reduced word before a pause gets
  // after_t_reduced_word; without the t the pause comes first, and such a word gets a row 2 value.
  // Since row 1 has taken t within the syllable, after_stop is left with other stops and with a t
  // that closes the syllable before.
  const int32_t ms = pick(r, {
      {when([&] { return !a.before(u.syllable_edge) && a.named(kP, u.phone_t); }), 0,                                 // 1
       {{when([&] { return a.word_stress() < 0; }), V[T::after_t_reduced_word].ms},
        {when([&] { return a.named(kN, u.phone_y); }), V[T::after_t_before_y].ms},
        {when([&] { return a.named(kN, u.pause); }), V[T::after_t_before_pause].ms},
        {when([&] { return !a.after(u.syllable_edge) && a.is(kN, u.stop); }), V[T::after_t_before_stop].ms},
        {rvm::otherwise, V[T::after_t].ms}}},
      {when([&] { return a.named(kN, u.pause); }), 0,                                                      // 2
       {{when([&] { return a.syll_stress() == 0; }), V[T::unstressed_before_pause].ms}, {rvm::otherwise, V[T::before_pause].ms}}},
      {when([&] { return a.word_stress() < 0; }), V[T::reduced_word].ms},                                              // 3
      {when([&] { return a.syll_stress() == 0; }), V[T::unstressed_syllable].ms},                                             // 4
      {when([&] { return a.after(u.word_edge) || non_son_con(a, kN); }), V[T::word_final_or_before_obstruent].ms},                          // 5
      {when([&] { return a.is(kP, u.nas); }), V[T::after_nasal].ms},                                                 // 6
      {when([&] { return a.is(kP, u.stop); }), V[T::after_stop].ms},                                                // 7
      {when([&] { return a.after(u.syllable_edge) && !a.after(u.word_edge) && a.named(kN, u.phone_r); }), V[T::syllable_final_before_r].ms},        // 8
      {rvm::otherwise, V[T::otherwise].ms},                                                                         // 9
  });
  // After a fricative, shorter, by the ratio of S_scale.
  rvm::Real d = rvm::Real(ms);
  // The ratio is kept as two numbers, times and over; over must not be zero.
  const auto& scale = u.S_scale[SScale::after_fricative];
  // Multiplying before dividing keeps the steps exact where the result is whole: 90 ms at a ratio
  // of 2 over 3 would go through 180 to 60. It applies on top of whichever row was chosen.
  if (a.is(kP, u.fric)) d = d * rvm::Real(scale.times) / rvm::Real(scale.over);
  // Stored directly because d is already a Real, the type of cons_dur, while pick yields whole
  // milliseconds.
  return u.cons_dur.set(r, d);
}
RVM_SHARED(eng_ph_S_dur);

#define FRIC_Z_DUR_USES(X)               \
  X(Stream, phone, "phone")              \
  X(Text, phone_d, "speech.phone_d")     \
  X(Text, pause, "speech.pause")         \
  X(Ptr, phone_start, "phone_start_ptr") \
  X(Ptr, phone_end, "phone_end_ptr")     \
  X(Real, cons_dur, "cons_dur")          \
  X(Table<FricZDur>, Z_ms, "Z_dur_ms")
RVM_USES(FricZDurUses, FRIC_Z_DUR_USES);

bool eng_ph_Z_dur(rvm::Rule& r, const FricZDurUses& u) {
  const Around a{r, u};
  const auto& V = u.Z_ms;
  using T = FricZDur;
  // A pause after Z wins over a d before it. The d may belong to the syllable before, as no
  // boundary is tested, unlike the d of eng_ph_z_dur and the t of eng_ph_S_dur. Stress plays no
  // part, so the uses list has no stress entries.
  return a.set(pick(r, {
      {when([&] { return a.named(kN, u.pause); }), V[T::before_pause].ms},
      {when([&] { return a.named(kP, u.phone_d); }), V[T::after_d].ms},
      {rvm::otherwise, V[T::otherwise].ms},
  }));
}
RVM_SHARED(eng_ph_Z_dur);

}  // namespace enus61::speech
