// The durations of the liquids and glides by the phones and boundaries
// before them (that of an h the phrase rules folded into the phone after
// it is the common folder's get_h_dur).
#include "Engine/Languages/enus61/speech/consonant.h"

namespace enus61::speech {

// The first argument gives the kind of entry, the second its member name in u and the third the
// chart name it stands for. Entries such as phone_start and cons_dur are not mentioned in the rule
// body. Around is built from the whole list, so check there before dropping one.
#define L_DUR_USES(X)                               \
  X(Stream, phone, "phone")                         \
  X(Value, con, "phone.class=con")                  \
  X(Value, voic, "phone.voicing=voic")              \
  X(Value, son, "phone.sonority=son")               \
  X(Value, stop, "phone.manner_of_artic=stop")      \
  X(Value, tense, "phone.manner_of_artic=tense")    \
  X(Value, name_l, "phone.name=l")                  \
  X(Value, name_y, "phone.name=y")                  \
  X(Text, phone_n, "speech.phone_n")                \
  X(Text, pause, "speech.pause")                    \
  X(Streams, word_edge, "speech.word_edge")         \
  X(Streams, syllable_edge, "speech.syllable_edge") \
  X(Ptr, phone_start, "phone_start_ptr")            \
  X(Ptr, block_start, "block_start_ptr")            \
  X(Real, cons_dur, "cons_dur")                     \
  X(Table<LDur>, l_ms, "l_dur_ms")
RVM_USES(LDurUses, L_DUR_USES);

// Gives l its duration from the phone and boundaries before it. None of the cases looks at what
// follows.
bool eng_ph_l_dur(rvm::Rule& r, const LDurUses& u) {
  const Around a{r, u};
  const auto& V = u.l_ms;
  using T = LDur;
  // An obstruent: a consonant that is not sonorant. Used only by the word-initial case, where
  // block start and a pause count the same.
  auto non_son_con = [&] { return a.is(kP, u.con) && a.is_not(kP, u.son); };
  // Cases are tried in order, so their order matters. A word-initial l after n is settled by case
  // 1 and never gets after_n. A word-initial l after another l skips cases 1 to 3 and is left to
  // the last two.
  return a.set(pick(r, {
      {when([&] { return a.before(u.word_edge) && !a.is(kP, u.name_l); }), 0,                             // 1
       {{when([&] { return a.at_block_start() || non_son_con() || a.named(kP, u.pause); }), V[T::word_initial_after_obstruent_or_pause].ms}, {rvm::otherwise, V[T::word_initial].ms}}},
      {when([&] { return a.named(kP, u.phone_n); }), V[T::after_n].ms},                                                   // 2
      {when([&] {                                                                                      // 3
         // Voiceless consonants of any manner count here, but voiced ones only when they are
         // stops. After a voiced fricative the choice therefore moves on to the syllable test
         // below.
         return !a.before(u.word_edge) && ((a.is(kP, u.con) && a.is_not(kP, u.voic)) || (a.is(kP, u.voic) && a.is(kP, u.stop)));
       }), V[T::after_voiceless_or_voiced_stop].ms},
      {when([&] { return a.before(u.syllable_edge) && a.is_not(kP, u.tense) && a.is_not(kP, u.name_y); }), V[T::syllable_initial_after_lax].ms},  // 4
      {rvm::otherwise, V[T::otherwise].ms},                                                                          // 5
  }));
}
RVM_SHARED(eng_ph_l_dur);

// unstressed and yes are not named in the rule body, which asks through a.unstressed() instead.
#define R_DUR_USES(X)                          \
  X(Stream, phone, "phone")                    \
  X(Value, stop, "phone.manner_of_artic=stop") \
  X(Value, fric, "phone.manner_of_artic=fric") \
  X(Value, name_m, "phone.name=m")             \
  X(Value, name_b, "phone.name=b")             \
  X(Text, phone_s, "speech.phone_s")           \
  X(Streams, word_edge, "speech.word_edge")    \
  X(Ptr, phone_start, "phone_start_ptr")       \
  X(Real, cons_dur, "cons_dur")                \
  X(Short, unstressed, "unstressed_syll")      \
  X(Short, yes, "yes")                         \
  X(Table<RDur>, r_ms, "r_dur_ms")
RVM_USES(RDurUses, R_DUR_USES);

// Gives r its duration, with the phone before it weighed ahead of stress: stress is looked at only
// once cases 1 to 3 have failed.
bool eng_ph_r_dur(rvm::Rule& r, const RDurUses& u) {
  const Around a{r, u};
  const auto& V = u.r_ms;
  using T = RDur;
  // Case 1 has no boundary test, so an m or b counts even across a word edge. The stop and
  // fricative case needs both phones in one word: r after a word-final stop falls through to the
  // stress test.
  return a.set(pick(r, {
      {when([&] { return a.is(kP, u.name_m) || a.is(kP, u.name_b); }), V[T::after_m_or_b].ms},                        // 1
      {when([&] { return !a.before(u.word_edge) && (a.is(kP, u.stop) || a.is(kP, u.fric)); }), V[T::after_stop_or_fricative].ms},    // 2
      {when([&] { return !a.before(u.word_edge) && a.named(kP, u.phone_s); }), V[T::after_s].ms},                             // 3
      {when([&] { return !a.unstressed(); }), V[T::stressed].ms},                                                  // 4
      {rvm::otherwise, V[T::otherwise].ms},                                                                          // 5
  }));
}
RVM_SHARED(eng_ph_r_dur);

// Both stress levels are listed because the rule uses them differently: word_stress splits full
// from reduced words, and syll_stress only refines the full ones.
#define W_DUR_USES(X)                               \
  X(Stream, phone, "phone")                         \
  X(Value, vow, "phone.class=vow")                  \
  X(Value, voic, "phone.voicing=voic")              \
  X(Value, stop, "phone.manner_of_artic=stop")      \
  X(Text, phone_s, "speech.phone_s")                \
  X(Streams, word_edge, "speech.word_edge")         \
  X(Streams, syllable_edge, "speech.syllable_edge") \
  X(Ptr, phone_start, "phone_start_ptr")            \
  X(Real, cons_dur, "cons_dur")                     \
  X(Short, word_stress, "word_stress")              \
  X(Short, syll_stress, "syll_stress")              \
  X(Table<WDur>, w_ms, "w_dur_ms")
RVM_USES(WDurUses, W_DUR_USES);

// Gives w its duration. A negative word_stress marks a reduced word here, and zero still counts as
// a full word.
bool eng_ph_w_dur(rvm::Rule& r, const WDurUses& u) {
  const Around a{r, u};
  const auto& V = u.w_ms;
  using T = WDur;
  // Case 1 takes every word_stress of 0 or more, and its inner list ends in otherwise, so cases 2
  // to 4 see reduced words only. With word_stress 0, syll_stress 0 and no voiceless stop or s
  // before, the row is unstressed_syllable; with word_stress -1 the choice starts at case 2.
  return a.set(pick(r, {
      {when([&] { return a.word_stress() >= 0; }), 0,                                                 // 1
       {{when([&] { return !a.before(u.syllable_edge) && a.is_not(kP, u.voic) && a.is(kP, u.stop); }), V[T::after_voiceless_stop].ms},
        {when([&] { return a.named(kP, u.phone_s); }), V[T::after_s].ms},
        {when([&] { return a.syll_stress() == 0; }), V[T::unstressed_syllable].ms},
        {rvm::otherwise, V[T::stressed_word].ms}}},
      {when([&] { return a.before(u.word_edge) && a.named(kP, u.phone_s); }), V[T::reduced_word_initial_after_s].ms},                              // 2
      {when([&] { return a.before(u.word_edge) && a.is(kP, u.vow); }), V[T::reduced_word_initial_after_vowel].ms},                             // 3
      {rvm::otherwise, V[T::reduced_word].ms},                                                                          // 4
  }));
}
RVM_SHARED(eng_ph_w_dur);

// Members the rule uses but this list lacks, such as con, son, name_pause and morph_edge, come
// from Y_DUR_SHARED_USES.
#define Y_DUR_USES(X)                          \
  Y_DUR_SHARED_USES(X)                         \
  X(Value, stop, "phone.manner_of_artic=stop") \
  X(Text, phone_u, "speech.phone_u")           \
  X(Short, word_stress, "word_stress")         \
  X(Table<YDur>, y_ms, "y_dur_ms")
RVM_USES(YDurUses, Y_DUR_USES);

// Gives y its duration. Unlike the other rules here it also looks at the phone after C, to pick
// out a following u.
bool eng_ph_y_dur(rvm::Rule& r, const YDurUses& u) {
  const Around a{r, u};
  const auto& V = u.y_ms;
  using T = YDur;
  // Reduced words leave at once, whatever surrounds the y. Case 2 precedes the morph test, so an
  // obstruent in the same syllable gives after_obstruent even at a morph edge. Case 4 is thus left
  // for stops and fricatives with a syllable edge between them and the y.
  return a.set(pick(r, {
      {when([&] { return a.word_stress() < 0; }), V[T::reduced_word].ms},                                              // 1
      {when([&] { return !a.before(u.syllable_edge) && a.is(kP, u.con) && a.is_not(kP, u.son); }), V[T::after_obstruent].ms},    // 2
      {when([&] { return a.is_not(kP, u.name_pause) && a.named(kN, u.phone_u); }), V[T::before_u].ms},                    // 3
      {when([&] { return a.before(u.morph_edge) && (a.is(kP, u.stop) || a.is(kP, u.fric)); }), V[T::morph_initial_after_stop_or_fricative].ms},     // 4
      {rvm::otherwise, V[T::otherwise].ms},                                                                          // 5
  }));
}
RVM_SHARED(eng_ph_y_dur);

}  // namespace enus61::speech
