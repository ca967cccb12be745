// The British durations of y and l. They read the consonant's surroundings
// as US English's consonant rules do (enus61/speech/consonant.h), but
// their cases differ: a y after a gap or a fricative at a morph start is
// short where the American rule counts stops instead, and a British l has
// no cases for n or a voiceless consonant before it.
#include "Engine/Languages/engb61/durations/durations_rules.h"
#include "Engine/Languages/enus61/speech/consonant.h"

namespace engb61::durations {
namespace {

using enus61::speech::Around;
using enus61::speech::kN;
using enus61::speech::kP;
using enus61::speech::pick;
using enus61::speech::when;

#define UK_MS_COLUMN(C) C(value, ms)
#define UK_Y_DUR_ROWS(R)                                                               \
  R(weak_word, "weak_word")                                                            \
  R(after_obstruent_in_syllable, "after_obstruent_in_syllable")                        \
  R(before_literal, "before_literal")                                                  \
  R(morph_initial_after_gap_or_fricative, "morph_initial_after_gap_or_fricative")      \
  R(otherwise, "otherwise")
RVM_TABLE(UkYDur, UK_MS_COLUMN, UK_Y_DUR_ROWS);
#define UK_L_DUR_ROWS(R)                                                               \
  R(word_initial_after_obstruent, "word_initial_after_obstruent")                      \
  R(word_initial, "word_initial")                                                      \
  R(after_literal_a, "after_literal_a")                                                \
  R(otherwise, "otherwise")
RVM_TABLE(UkLDur, UK_MS_COLUMN, UK_L_DUR_ROWS);

#define Y_DUR_USES(X)                  \
  Y_DUR_SHARED_USES(X)                 \
  X(Value, name_gap, "phone.name=GAP") \
  X(Text, next, "uk_dur.y_before")     \
  X(Short, word_level, "word_stress")  \
  X(Short, stress_ref, "stress_ref")   \
  X(Table<UkYDur>, y_ms, "uk_y_dur_ms")
RVM_USES(YDurUses, Y_DUR_USES);

// eng_ph_y_dur(): y by its word's strength and the phones around it.
bool eng_ph_y_dur(rvm::Rule& r, const YDurUses& u) {
  const Around a{r, u};
  const auto& V = u.y_ms;
  using T = UkYDur;
  const bool before = a.P();
  return a.set(pick(r, {
      {when([&] { return u.word_level.get(r) < u.stress_ref.get(r); }), V[T::weak_word].ms},  // 1
      {when([&] { return before && !a.before(u.syllable_edge) && a.is(kP, u.con) && a.is_not(kP, u.son); }),
       V[T::after_obstruent_in_syllable].ms},  // 2
      {when([&] { return before && a.is_not(kP, u.name_pause) && a.named(kN, u.next); }), V[T::before_literal].ms},  // 3
      {when([&] { return before && a.before(u.morph_edge) && (a.is(kP, u.name_gap) || a.is(kP, u.fric)); }),
       V[T::morph_initial_after_gap_or_fricative].ms},  // 4
      {rvm::otherwise, V[T::otherwise].ms},  // 5
  }));
}

#define L_DUR_USES(X)                                   \
  X(Stream, phone, "phone")                             \
  X(Value, con, "phone.class=con")                      \
  X(Value, son, "phone.sonority=son")                   \
  X(Value, name_l, "phone.name=l")                      \
  X(Text, literal_a, "uk_dur.l_after_a")                \
  X(Text, literal_b, "uk_dur.l_after_b")                \
  X(Streams, word_edge, "speech.word_edge")             \
  X(Ptr, phone_start, "phone_start_ptr")                \
  X(Ptr, phone_end, "phone_end_ptr")                    \
  X(Ptr, block_start, "block_start_ptr")                \
  X(Real, cons_dur, "cons_dur")                         \
  X(Table<UkLDur>, l_ms, "uk_l_dur_ms")
RVM_USES(LDurUses, L_DUR_USES);

// eng_ph_l_dur(): a word-initial l is long after a vowel, short after an
// obstruent or at the utterance's start; an l after another l at a word
// boundary counts as inside the word.
bool eng_ph_l_dur(rvm::Rule& r, const LDurUses& u) {
  const Around a{r, u};
  const auto& V = u.l_ms;
  using T = UkLDur;
  const bool before = a.P();
  return a.set(pick(r, {
      {when([&] { return before && a.before(u.word_edge) && !a.is(kP, u.name_l); }), 0,  // 1
       {{when([&] { return a.at_block_start() || (a.is(kP, u.con) && a.is_not(kP, u.son)) || a.named(kP, u.literal_b); }),
         V[T::word_initial_after_obstruent].ms},
        {rvm::otherwise, V[T::word_initial].ms}}},
      {when([&] { return a.named(kP, u.literal_a); }), V[T::after_literal_a].ms},  // 2
      {rvm::otherwise, V[T::otherwise].ms},  // 3
  }));
}

}  // namespace

RVM_SHARED(eng_ph_y_dur);
RVM_SHARED(eng_ph_l_dur);

}  // namespace engb61::durations
