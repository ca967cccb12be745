// The British duration of S. It reads the consonant's surroundings as US
// English's consonant rules do (enus61/speech/consonant.h); its cases are
// the British ones: the S of an affricate (after t inside a syllable) is
// short, any other S long before a pause and shorter in a weak word or
// syllable, and after a fricative every S takes two thirds of its length.
#include "Engine/Languages/engb61/durations/durations_rules.h"
#include "Engine/Languages/enus61/speech/consonant.h"

namespace engb61::durations {
namespace {

using enus61::speech::Around;
using enus61::speech::kN;
using enus61::speech::kP;
using enus61::speech::kP1;
using enus61::speech::pick;
using enus61::speech::when;

#define UK_S_MS_COLUMN(C) C(value, ms)
#define UK_S_DUR_ROWS(R)                                                       \
  R(affricate_after_syllable_initial_s_before_r, "affricate_after_syllable_initial_s_before_r") \
  R(affricate_before_unstressed_y, "affricate_before_unstressed_y")            \
  R(affricate_after_s_before_y, "affricate_after_s_before_y")                  \
  R(affricate_before_y_in_syllable, "affricate_before_y_in_syllable")          \
  R(affricate_weak_word, "affricate_weak_word")                                \
  R(affricate_before_y, "affricate_before_y")                                  \
  R(affricate_before_pause, "affricate_before_pause")                          \
  R(affricate_syllable_final, "affricate_syllable_final")                      \
  R(affricate_before_stop, "affricate_before_stop")                            \
  R(affricate, "affricate")                                                    \
  R(unstressed_before_pause, "unstressed_before_pause")                        \
  R(before_pause, "before_pause")                                              \
  R(weak_word, "weak_word")                                                    \
  R(unstressed, "unstressed")                                                  \
  R(word_final, "word_final")                                                  \
  R(before_obstruent, "before_obstruent")                                      \
  R(after_nasal, "after_nasal")                                                \
  R(after_stop, "after_stop")                                                  \
  R(syllable_final_before_r, "syllable_final_before_r")                        \
  R(otherwise, "otherwise")
RVM_TABLE(UkSDur, UK_S_MS_COLUMN, UK_S_DUR_ROWS);

#define S_DUR_USES(X)                      \
  FRIC_S_DUR_SHARED_USES(X)                \
  X(Field, stress, "phone.stress")         \
  X(Text, phone_s, "speech.phone_s")       \
  X(Text, context, "uk_dur.context_pause") \
  X(Short, word_level, "word_stress")      \
  X(Short, stress_ref, "stress_ref")       \
  X(Short, syll_level, "syll_stress")      \
  X(Table<UkSDur>, s_ms, "uk_S_dur_ms")
RVM_USES(SDurUses, S_DUR_USES);

// eng_ph_S_dur(): S by the phones around it and the strength of its word
// and syllable. The boundary lists are the syllable stream (list A) and
// the word stream (list B), as for t, d and n.
bool eng_ph_S_dur(rvm::Rule& r, const SDurUses& u) {
  const Around a{r, u};
  const auto& V = u.s_ms;
  using T = UkSDur;
  const bool weak_word = u.stress_ref.get(r) > u.word_level.get(r);
  const bool unstressed = u.syll_level.get(r) == 0;
  // A boundary of the list at the left edge of the phone before the S (of
  // the one before that).
  auto edge_before_P = [&](const rvm::use::Streams& list) { return a.P() && r.over_token() && r.scan_to_boundary(list); };
  auto edge_before_P1 = [&](const rvm::use::Streams& list) {
    return a.P1() && r.over_token() && r.scan_to_boundary(list);
  };
  const int32_t ms = pick(r, {
      {when([&] { return !a.before(u.syllable_edge) && a.named(kP, u.phone_t); }), 0,  // A
       {{when([&] { return a.named(kP1, u.phone_s) && edge_before_P1(u.syllable_edge) && a.named(kN, u.phone_r); }),
         V[T::affricate_after_syllable_initial_s_before_r].ms},
        {when([&] { return !a.after(u.syllable_edge) && a.named(kN, u.phone_y) && !a.stress(kN, 1); }),
         V[T::affricate_before_unstressed_y].ms},
        {when([&] {
           return !a.after(u.syllable_edge) && a.named(kN, u.phone_y) && !edge_before_P(u.syllable_edge) &&
                  a.named(kP1, u.phone_s);
         }), V[T::affricate_after_s_before_y].ms},
        {when([&] { return !a.after(u.syllable_edge) && a.named(kN, u.phone_y); }), V[T::affricate_before_y_in_syllable].ms},
        {when([&] { return weak_word; }), V[T::affricate_weak_word].ms},
        {when([&] { return a.named(kN, u.phone_y); }), V[T::affricate_before_y].ms},
        {when([&] { return a.named(kN, u.context); }), V[T::affricate_before_pause].ms},
        {when([&] { return a.after(u.syllable_edge); }), V[T::affricate_syllable_final].ms},
        {when([&] { return a.is(kN, u.stop); }), V[T::affricate_before_stop].ms},
        {rvm::otherwise, V[T::affricate].ms}}},
      {when([&] { return a.named(kN, u.context); }), 0,  // B1
       {{when([&] { return unstressed; }), V[T::unstressed_before_pause].ms}, {rvm::otherwise, V[T::before_pause].ms}}},
      {when([&] { return weak_word; }), V[T::weak_word].ms},                                                 // B2
      {when([&] { return unstressed; }), V[T::unstressed].ms},                                               // B3
      {when([&] { return a.after(u.word_edge); }), V[T::word_final].ms},                                     // B4
      {when([&] { return a.is(kN, u.con) && a.is_not(kN, u.son); }), V[T::before_obstruent].ms},
      {when([&] { return a.is(kP, u.nas); }), V[T::after_nasal].ms},                                         // B5
      {when([&] { return a.is(kP, u.stop); }), V[T::after_stop].ms},                                         // B6
      {when([&] { return a.after(u.syllable_edge) && !a.after(u.word_edge) && a.named(kN, u.phone_r); }),
       V[T::syllable_final_before_r].ms},  // B7
  }, V[T::otherwise].ms);                  // B8
  // C. after a fricative, two thirds of it
  if (a.is(kP, u.fric)) return u.cons_dur.set(r, rvm::Real(ms) * rvm::Real::raw(6600));
  return a.set(ms);
}

}  // namespace

RVM_SHARED(eng_ph_S_dur);

}  // namespace engb61::durations
