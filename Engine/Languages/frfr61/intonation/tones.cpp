// The hooks by which the shared intonation rules reach the French tone
// rules, the nuclear H*L and the low tones that lead to the dialect's own,
// the target-word test and a phrase's first F0.
#include "Engine/Languages/frfr61/intonation/intonation.h"

namespace frfr61::intonation {
namespace {

using rvm::ShortVar;

// A hook hands over to its French rule while French is the language in
// force; no fence of the caller's is left to limit the rule's scans.
#define FREN_HOOK_USES(X, named)        \
  X(Short, language, "cur_language")    \
  X(Short, french, "lang_french")       \
  X(Rule, body, named)

template <class U>
bool run_french_body(rvm::Rule& r, const U& u) {
  r.clear_fence();
  if (u.language.get(r) == u.french.get(r)) r.call(u.body);
  return true;
}

#define FREN_HOOK(rule, Uses, named)                                         \
  RVM_USES(Uses, FREN_HOOK_USES_##rule);                                     \
  bool rule(rvm::Rule& r, const Uses& u) { return run_french_body(r, u); }

#define FREN_HOOK_USES_nucl_high_star_low_tone(X) FREN_HOOK_USES(X, "fren_nucl_high_star_low_tone")
#define FREN_HOOK_USES_nucl_low_tone(X) FREN_HOOK_USES(X, "fren_nucl_low_tone")
#define FREN_HOOK_USES_phrase_tone(X) FREN_HOOK_USES(X, "fren_phrase_tone")
#define FREN_HOOK_USES_high_star_low_tone(X) FREN_HOOK_USES(X, "fren_high_star_low_tone")
#define FREN_HOOK_USES_high_low_star_tone(X) FREN_HOOK_USES(X, "fren_high_low_star_tone")
#define FREN_HOOK_USES_low_star_high_tone(X) FREN_HOOK_USES(X, "fren_low_star_high_tone")
#define FREN_HOOK_USES_low_high_star_tone(X) FREN_HOOK_USES(X, "fren_low_high_star_tone")
#define FREN_HOOK_USES_position_t_ptrs(X) FREN_HOOK_USES(X, "fren_position_t_ptrs")

FREN_HOOK(nucl_high_star_low_tone, NuclHighStarLowHookUses, "fren_nucl_high_star_low_tone")
FREN_HOOK(nucl_low_tone, NuclLowHookUses, "fren_nucl_low_tone")
FREN_HOOK(phrase_tone, PhraseToneHookUses, "fren_phrase_tone")
FREN_HOOK(high_star_low_tone, HighStarLowHookUses, "fren_high_star_low_tone")
FREN_HOOK(high_low_star_tone, HighLowStarHookUses, "fren_high_low_star_tone")
FREN_HOOK(low_star_high_tone, LowStarHighHookUses, "fren_low_star_high_tone")
FREN_HOOK(low_high_star_tone, LowHighStarHookUses, "fren_low_high_star_tone")
FREN_HOOK(position_t_ptrs, PositionHookUses, "fren_position_t_ptrs")

// The postnuclear hook is refused on a prenuclear syllable of a phrase
// whose nucleus has a tone: the prenuclear rules place its targets.
#define POSTNUCL_HOOK_USES(X)                  \
  FREN_HOOK_USES(X, "fren_postnucl_f0")        \
  X(Short, syll_pos, "syll_inton_pos")         \
  X(Short, nucl_tone, "nucl_tone_class")
RVM_USES(PostnuclHookUses, POSTNUCL_HOOK_USES);

bool postnucl_f0(rvm::Rule& r, const PostnuclHookUses& u) {
  if (u.syll_pos.get(r) == kPosBefore && u.nucl_tone.get(r) != kToneNone) return false;
  return run_french_body(r, u);
}

// H*L on the nucleus: the vowel's target falls to 50 after a high start
// at the syllable's first target, a little later in a word that opens a
// phrase it does not close, a little earlier where the first target is the
// vowel's own start.
#define NUCL_HSL_USES(X)                              \
  X(Ptr, nucleus_start, "nucleus_start")              \
  X(Ptr, t1, "t1_ptr")                                \
  X(Short, initial, "word_is_phrase_initial")         \
  X(Short, ends, "word_ends_phrase")                  \
  X(Rule, floating, "realize_floating_tone")          \
  X(Rule, insert, "insert_f0")
RVM_USES(NuclHslUses, NUCL_HSL_USES);

bool fren_nucl_high_star_low_tone(rvm::Rule& r, const NuclHslUses& u) {
  r.clear_fence();
  r.call(u.floating);
  int16_t a = 55;
  const ShortVar b = r.short_local(10), high = r.short_local(70), low = r.short_local(50);
  if (u.t1.get(r) != 0 && u.nucleus_start.get(r) == u.t1.get(r)) a = 50;
  if (u.t1.get(r) != 0) r.call(u.insert, u.t1, b, high);
  if (u.initial.get(r) == kYes && u.ends.get(r) != kYes) a = 60;
  r.call(u.insert, u.nucleus_start, r.short_local(a), low);
  return true;
}

#define NUCL_LOW_USES(X)                              \
  X(Short, dialect, "fren_dialect")                   \
  X(Short, france, "stanfren_dialect")                \
  X(Rule, floating, "realize_floating_tone")          \
  X(Rule, france_low, "stanfren_nucl_low_tone")
RVM_USES(NuclLowUses, NUCL_LOW_USES);

bool fren_nucl_low_tone(rvm::Rule& r, const NuclLowUses& u) {
  r.clear_fence();
  r.call(u.floating);
  if (u.dialect.get(r) == u.france.get(r)) r.call(u.france_low);
  return true;
}

// A tone the French rules draw as another: the nuclear L*H as the
// nuclear low tone, the prenuclear L*H as the low tone.
#define NUCL_LSH_USES(X) X(Rule, as, "fren_nucl_low_tone")
RVM_USES(NuclLshUses, NUCL_LSH_USES);
#define LSH_USES(X) X(Rule, as, "fren_low_tone")
RVM_USES(LshUses, LSH_USES);

template <class U>
bool drawn_as(rvm::Rule& r, const U& u) {
  r.clear_fence();
  r.call(u.as);
  return true;
}

// A word with no accent value and no second accent is no target word.
#define TARGET_WORD_USES(X)                        \
  X(Stream, word, "word")                          \
  X(Value, undefined, "word.acc_valu=undefined")   \
  X(Value, no_second, "word.second_acc=no_acci")   \
  X(Ptr, word_start, "newest_word_start")
RVM_USES(TargetWordUses, TARGET_WORD_USES);

bool is_french_target_syll(rvm::Rule& r, const TargetWordUses& u) {
  const uint32_t w = u.word_start.get(r) == 0 ? 0 : r.token_after(u.word_start.get(r), u.word);
  return !(w != 0 && r.token_is(w, u.undefined) && r.token_is(w, u.no_second));
}

// The F0 a phrase starts at, in percent of the window: a wh-question
// high, a parenthesis low, a phrase without a nuclear tone lower still;
// after a comma phrase a little lower than at a sentence's start, and low
// where the phrase opens on an unstressed word.
#define INITIAL_F0_USES(X)                         \
  X(Stream, word, "word")                          \
  X(Stream, phrase, "inton_phr")                   \
  X(Field, level, "word.stress_level")             \
  X(Value, comma, "inton_phr.type=,")              \
  X(Value, second_li, "word.second_acc=li")        \
  X(Short, dialect, "fren_dialect")                \
  X(Short, france, "stanfren_dialect")             \
  X(Short, phr_type, "phr_type_class")             \
  X(Short, phr_tone, "phr_tone_class")             \
  X(Short, bound_tone, "bound_tone_class")         \
  X(Short, nucl_tone, "nucl_tone_class")           \
  X(Ptr, phrase_start, "phrase_start_ptr")
RVM_USES(InitialF0Uses, INITIAL_F0_USES);

bool get_initial_f0_value(rvm::Rule& r, const InitialF0Uses& u, ShortVar v) {
  if (u.dialect.get(r) != u.france.get(r)) return true;
  const uint32_t start = u.phrase_start.get(r);
  const uint32_t before =
      start == 0 ? 0 : r.next_token(r.context(start, u.phrase, rvm::Dir::left), u.phrase, rvm::Dir::left);
  const uint32_t first = start == 0 ? 0 : r.token_after(start, u.word);
  auto by_first_word = [&](int16_t stressed) -> int16_t {
    if (first == 0) return stressed;
    return r.field(first, u.level) < 1 ? int16_t{30} : stressed;
  };
  const int16_t type = u.phr_type.get(r);
  int16_t value;
  if (type == kPhrWh)
    value = 100;
  else if (type == kPhrParen)
    value = 40;
  else if (u.nucl_tone.get(r) == kToneNone)
    value = 30;
  else if (before != 0 && r.token_is(before, u.comma)) {
    if (type != kPhrComma)
      value = 60;
    else if (u.phr_tone.get(r) == kToneL && u.bound_tone.get(r) == kBoundH)
      value = 30;
    else
      value = by_first_word(50);
  } else if (first != 0 && r.token_is(first, u.second_li)) {
    value = 20;
  } else {
    value = by_first_word(70);
  }
  return v.set(r, value);
}

}  // namespace

RVM_SHARED(nucl_high_star_low_tone);
RVM_SHARED(nucl_low_tone);
RVM_SHARED(phrase_tone);
RVM_SHARED(high_star_low_tone);
RVM_SHARED(high_low_star_tone);
RVM_SHARED(low_star_high_tone);
RVM_SHARED(low_high_star_tone);
RVM_SHARED(position_t_ptrs);
RVM_SHARED(postnucl_f0);
RVM_SHARED(fren_nucl_high_star_low_tone);
RVM_SHARED(fren_nucl_low_tone);
RVM_SHARED_AS(fren_nucl_low_star_high_tone, drawn_as<NuclLshUses>);
RVM_SHARED_AS(fren_low_star_high_tone, drawn_as<LshUses>);
RVM_SHARED(is_french_target_syll);
RVM_SHARED(get_initial_f0_value);

}  // namespace frfr61::intonation
