// The nucleus duration steps that read the stress the phrase level gave:
// a word under focus lengthens its vowels, an unstressed word and an
// unstressed syllable shorten theirs, a secondary-stressed syllable by its
// vowel's height or nasality. Nothing is changed on the syllable before a
// phrase's last, whose length the phrase-final steps decide.
#include "Engine/Languages/common/frame/setdur.h"
#include <cstdint>

#include "Engine/Languages/frfr61/syllables/syllables.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace frfr61::syllables {
namespace {

#define SETDUR_COLUMNS(C) C(value, factor) C(value, limit)
#define WORD_STRESS_ROWS(R)                                                                        \
  R(strong_focus, "strong_focus") R(focus, "focus") R(unstressed_word, "unstressed_word")         \
  R(stressed_before_shortener, "stressed_before_shortener") R(high_before_vowel, "high_before_vowel") \
  R(level_zero, "level_zero")
RVM_TABLE(WordStressSteps, SETDUR_COLUMNS, WORD_STRESS_ROWS);
#define SECONDARY_ROWS(R) R(high, "high") R(nasal, "nasal") R(mid, "mid") R(low, "low")
RVM_TABLE(SecondarySteps, SETDUR_COLUMNS, SECONDARY_ROWS);

// setdur with a row's factor and limit, its common body run straight from
// the caller's view (which holds its row).
using ::lang_common::frame::scale;

#define WORD_STRESS_USES(X)                            \
  X(Stream, phone, "phone")                            \
  X(Stream, syllable, "syllable")                      \
  X(Stream, phrase, "inton_phr")                       \
  X(Stream, word, "word")                              \
  X(Value, vow, "phone.class=vow")                     \
  X(Value, high, "phone.height=high")                  \
  X(Field, stress, "phone.stress")                     \
  X(Text, shortener_1, "syllables.shortener_1")        \
  X(Text, shortener_2, "syllables.shortener_2")        \
  X(Text, penult, "syllables.phrase_penult_pos")       \
  X(Short, level, "word_stress_level")                 \
  X(Short, position, "syll_phrase_pos")                \
  X(Ptr, nuc_start, "nuc_start_ptr")                   \
  X(Ptr, first_syll, "word_first_syll_ptr")            \
  X(Ptr, last_syll, "word_last_syll_ptr")              \
  X(Table<WordStressSteps>, steps, "word_stress_steps") \
  SETDUR_USES(X)
RVM_USES(WordStressUses, WORD_STRESS_USES);

// The phone right of a mark, none when an intonation-phrase boundary lies
// at the mark or among the marks after it.
inline uint32_t phone_in_phrase(const rvm::Rule& r, int32_t phone, int32_t phrase, uint32_t at) {
  return at == 0 ? 0 : r.token_after(at, phone, 0, phrase);
}

bool make_stanfren_word_stress_adjustments(rvm::Rule& r, const WordStressUses& u) {
  const int16_t s = u.level.get(r);
  const bool penult = u.position.get(r) == u.penult.short_value();
  const auto& t = u.steps;
  if (s > 3) return scale(r, u, t[WordStressSteps::strong_focus]), true;
  if (s == 3) return scale(r, u, t[WordStressSteps::focus]), true;
  if (s == 1 || s == 2) return true;
  const uint32_t at = u.nuc_start.get(r);
  const uint32_t nucleus = phone_in_phrase(r, u.phone, u.phrase, at);
  if (s < 0) {
    if (penult) return true;
    const uint32_t first = u.first_syll.get(r);
    const uint32_t n = first == 0 ? 0 : r.step(r.last_mark(first, u.syllable), u.syllable);
    const bool one_syllable = n != 0 && !rvm::is_mark(n) && r.only_marks_between(rvm::tok_right(n), u.last_syll.get(r), u.syllable);
    // Two vowels side by side before the nucleus, inside its phrase (the
    // first pair looked at: the phone before the nucleus and the nucleus).
    bool vowels_meet = false;
    for (uint32_t right = nucleus, guard = 0; one_syllable && !vowels_meet && right != 0 && guard < 4096; ++guard) {
      const uint32_t left = r.token_before(r.context(rvm::tok_left(right), u.phone, rvm::Dir::left), u.phone, u.phrase);
      vowels_meet = r.token_is(left, u.vow) && r.token_is(right, u.vow);
      right = left;
    }
    if (!vowels_meet) scale(r, u, t[WordStressSteps::unstressed_word]);
    return true;
  }
  const uint32_t after = nucleus == 0 ? 0 : phone_in_phrase(r, u.phone, u.phrase, rvm::tok_right(nucleus));
  if (nucleus != 0 && !r.token_is(nucleus, u.high) && r.field(nucleus, u.stress) == 1 &&
      (r.token_named(after, u.shortener_1) || r.token_named(after, u.shortener_2)))
    return scale(r, u, t[WordStressSteps::stressed_before_shortener]), true;
  if (penult) return true;
  if (nucleus != 0 && r.token_is(nucleus, u.high) && r.boundary_over_marks(rvm::tok_right(nucleus), u.phone, u.word) &&
      r.token_is(after, u.vow))
    return scale(r, u, t[WordStressSteps::high_before_vowel]), true;
  scale(r, u, t[WordStressSteps::level_zero]);
  return true;
}

#define TWO_SYLL_USES(X)                            \
  X(Stream, phone, "phone")                         \
  X(Stream, phrase, "inton_phr")                    \
  X(Value, high, "phone.height=high")               \
  X(Value, mid, "phone.height=mid")                 \
  X(Value, low, "phone.height=low")                 \
  X(Value, nasalized, "phone.nasality=nasalized")   \
  X(Text, penult, "syllables.phrase_penult_pos")    \
  X(Short, position, "syll_phrase_pos")             \
  X(Ptr, nuc_start, "nuc_start_ptr")                \
  X(Table<SecondarySteps>, steps, "secondary_stress_steps") \
  SETDUR_USES(X)
RVM_USES(TwoSyllUses, TWO_SYLL_USES);

bool stanfren_stress_two_syll(rvm::Rule& r, const TwoSyllUses& u) {
  if (u.position.get(r) == u.penult.short_value()) return true;
  const uint32_t v = phone_in_phrase(r, u.phone, u.phrase, u.nuc_start.get(r));
  const auto& t = u.steps;
  if (r.token_is(v, u.high)) scale(r, u, t[SecondarySteps::high]);
  else if (r.token_is(v, u.nasalized)) scale(r, u, t[SecondarySteps::nasal]);
  else if (r.token_is(v, u.mid)) scale(r, u, t[SecondarySteps::mid]);
  else if (r.token_is(v, u.low)) scale(r, u, t[SecondarySteps::low]);
  return true;
}

// Each dialect's own default shortening: the France one, or in Canadian
// French the Canadian one.
#define ZERO_SYLL_USES(X)                            \
  X(Stream, phone, "phone")                          \
  X(Stream, phrase, "inton_phr")                     \
  X(Value, vow, "phone.class=vow")                   \
  X(Text, penult, "syllables.phrase_penult_pos")     \
  X(Short, position, "syll_phrase_pos")              \
  X(Short, dialect, "dialect_id")                    \
  X(Short, france, OWN_DIALECT)                      \
  X(Ptr, nuc_end, "nuc_end_ptr")                     \
  X(Rule, shortening, SHORTENING)
#define OWN_DIALECT "dialect_standard"
#define SHORTENING "sf_default_shortening"
RVM_USES(ZeroSyllUses, ZERO_SYLL_USES);
#undef OWN_DIALECT
#undef SHORTENING
#define OWN_DIALECT "dialect_canada"
#define SHORTENING "cf_default_shortening"
RVM_USES(CanadaZeroSyllUses, ZERO_SYLL_USES);
#undef OWN_DIALECT
#undef SHORTENING

template <class U>
bool stress_zero_syll(rvm::Rule& r, const U& u) {
  if (u.position.get(r) == u.penult.short_value()) return true;
  if (r.token_is(phone_in_phrase(r, u.phone, u.phrase, u.nuc_end.get(r)), u.vow)) return true;
  if (u.dialect.get(r) == u.france.get(r)) r.call(u.shortening);
  return true;
}

}  // namespace

RVM_SHARED(make_stanfren_word_stress_adjustments);
RVM_SHARED(stanfren_stress_two_syll);
RVM_SHARED_AS(stress_zero_syll, stress_zero_syll<ZeroSyllUses>);

namespace canada_form {
RVM_SHARED_AS(stress_zero_syll, stress_zero_syll<CanadaZeroSyllUses>);
}  // namespace canada_form

}  // namespace frfr61::syllables
