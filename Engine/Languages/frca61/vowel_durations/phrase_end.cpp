// The Canadian steps of the accent and the phrase's end: the word's accent
// and the edge of a minor phrase, the lengthening of the phrase's last
// full vowel by the phrase's type, the vowel and what closes it, the
// phrase's next-to-last syllable, and the first syllable of a phrase that
// holds no other vowel.
#include "Engine/Languages/frca61/vowel_durations/phrase_steps.h"
#include "Engine/Languages/frca61/vowel_durations/vowel_durations.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace frca61::vowel_durations {
namespace {

// adjust_dur_pitch_accent(): a stressed word's accent prominence and tone
// scale the vowel (a floor by the syllable's stress when it shortens); a
// stressed syllable at a minor phrase edge gains by what closes it.
#define CANFREN_ACCENT_USES(X)                            \
  X(Stream, phone, "phone")                               \
  X(Stream, word, "word")                                 \
  X(Field, stress_level, "word.stress_level")             \
  X(Value, weak, "word.accprom=weak")                     \
  X(Value, strong, "word.accprom=strong")                 \
  X(Value, hls, "word.acc_valu=hls")                      \
  X(Value, hsl, "word.acc_valu=hsl")                      \
  X(Value, h, "word.acc_valu=h")                          \
  X(Value, l, "word.acc_valu=l")                          \
  X(Value, nas, "phone.manner_of_artic=nas")              \
  X(Ptr, word_start, "word_loop_ptr")                     \
  X(Ptr, nuc_start, "nuc_start_ptr")                      \
  X(Ptr, nuc_end, "nuc_end_ptr")                          \
  X(Ptr, syll_end, "cur_syll_ptr")                        \
  X(Short, syll_stress, "syll_stress")                    \
  X(Real, dur, "nuc_dur")                                 \
  X(Table<CanfrenAccentFactors>, f, "canfren_accent_factors") \
  X(Rule, minor_break, "is_minor_phrase_break")           \
  SETDUR_USES(X)
RVM_USES(CanfrenAccentUses, CANFREN_ACCENT_USES);

bool adjust_dur_pitch_accent(rvm::Rule& r, const CanfrenAccentUses& u) {
  using F = CanfrenAccentFactors;
  const uint32_t start = u.word_start.get(r);
  const uint32_t word = start == 0 ? 0 : r.token_after(start, u.word);
  if (word == 0) return false;
  const int32_t level = r.field(word, u.stress_level);
  if (level < 1) return false;
  if (r.token_is(word, u.weak))
    frfr61::vowel_durations::shorten_to_floor<F>(r, u, F::weak);
  else if (r.token_is(word, u.strong))
    scale(r, u, u.f[F::strong]);
  else if (r.token_is_any(word, u.hls, u.hsl) && level < 2)
    frfr61::vowel_durations::shorten_to_floor<F>(r, u, F::falling);
  else if (u.syll_stress.get(r) == 1 && r.token_is(word, u.h) && level < 2)
    scale(r, u, u.f[F::high]);
  else if (r.token_is(word, u.l) && level < 2)
    scale(r, u, u.f[F::low]);
  frfr61::vowel_durations::add_before_minor_break<F>(r, u);
  return true;
}

RVM_USES(CanfrenFinalUses, CANFREN_FINAL_USES);
bool adjust_canfren_phrase_fin_vowels(rvm::Rule& r, const CanfrenFinalUses& u) { return phrase_final_of(r, u); }
RVM_USES(CanfrenSingleUses, CANFREN_SINGLE_USES);
bool adjust_canfren_single_word(rvm::Rule& r, const CanfrenSingleUses& u) { return single_word_of(r, u); }

}  // namespace

RVM_SHARED(adjust_dur_pitch_accent);
RVM_SHARED(adjust_canfren_phrase_fin_vowels);
RVM_SHARED(adjust_canfren_single_word);

}  // namespace frca61::vowel_durations
