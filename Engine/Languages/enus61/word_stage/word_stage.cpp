// The word stage: every word of a sentence through the symbolic rules of
// one word (variables, morphs, letters, phone adjustments, syllables,
// stress, adjustments after syllables, projection), the test for a word
// given as phonetic input, the per-word resets, and the range deletions on
// the morph and syllable streams that the adjustments use.
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {

namespace {

using rvm::PtrVar;
using rvm::Rule;

// ---------------------------------------------------------------------------
#define WORD_LEVEL_USES(X)                     \
  X(Stream, word, "word")                      \
  X(Ptr, current_word, "current_word")         \
  X(Ptr, current_word_end, "current_word_end") \
  X(Short, phonetic, "word_is_phonetic")       \
  X(Short, language, "language")               \
  X(Short, english, "lang_english")            \
  X(Rule, is_spr, "is_spr")                    \
  X(Rule, symbolic, "eng_symbolic_rules")
// Each row gives a kind, the member name used on u and the name as a string; the two may differ,
// as phonetic stands for "word_is_phonetic".
RVM_USES(WordLevelUses, WORD_LEVEL_USES);

// The words between first and last, left to right. The loop runs on
// current_word itself, so a rule of the pipeline that moves it moves the
// loop.
bool word_level_rules(Rule& r, const WordLevelUses& u, PtrVar first, PtrVar last) {
  // The stop position is worked out once, before any word is processed, and by the same
  // before_token step as current_word, so the two can be compared for equality.
  rvm::Walk walk = r.walk();
  const PtrVar scratch = r.ptr_local();
  const uint32_t stop = r.before_token(last.get(), u.word);
  u.current_word.set(r, r.before_token(first.get(), u.word));
  while (u.current_word.get(r) != stop) {
    const uint32_t token = r.token_after(u.current_word.get(r), u.word);
    // The end of the word stream ends the loop even if the stop was not met.
    if (token == 0) break;
    // The word's right edge must be stored before the calls below, because the symbolic rules
    // receive it as their end.
    u.current_word_end.set(r, rvm::tok_right(token));
    // The flag is raised here before the symbolic rules run and lowered right after them, so it
    // holds for one word and does not carry over to the next.
    if (r.call(u.is_spr, u.current_word, scratch)) u.phonetic.set(r, int16_t{1});
    // With another language set, the word is passed over without symbolic rules, but the loop
    // still advances.
    if (u.language.get(r) == u.english.get(r)) r.call(u.symbolic, u.current_word, u.current_word_end);
    u.phonetic.set(r, int16_t{0});
    // The token is looked up again from current_word instead of reusing the one above, since the
    // rules in between may have moved that pointer or replaced the token.
    const uint32_t done = r.token_after(u.current_word.get(r), u.word);
    if (done == 0) break;
    u.current_word.set(r, r.before_token(rvm::tok_right(done), u.word));
    walk.step();
  }
  // Every way out of the loop ends here, so first is moved up to last even after an early break.
  return first.set(r, last.get());
}

// ---------------------------------------------------------------------------
// ---------------------------------------------------------------------------
#define SYMBOLIC_USES(X)                          \
  X(Rule, init, "init_eng_symbolic_vars")         \
  X(Rule, morphs, "analyze_morphs2")              \
  X(Rule, letters, "generate_diaphones")          \
  X(Rule, pre_syll, "pre_syll_phone_adjustments") \
  X(Rule, syllables, "create_eng_syllables")      \
  X(Rule, stress, "assign_eng_stress")            \
  X(Rule, post_syll, "post_syll_adjustments")     \
  X(Rule, phones, "break_into_phones")
RVM_USES(SymbolicUses, SYMBOLIC_USES);

// Eight steps, whatever each of them answers.
bool eng_symbolic_rules(Rule& r, const SymbolicUses& u, PtrVar start, PtrVar end) {
  // The reset has to come first: a suffixStress left from the previous word would make
  // assign_suffix_stress skip its spelling test. It takes no range and reads current_word itself.
  r.call(u.init);
  r.call(u.morphs, start, end);
  r.call(u.letters, start, end);
  r.call(u.pre_syll, start, end);
  // Syllables must exist before the stress step, whose rules find their targets as tokens of the
  // syllable stream.
  r.call(u.syllables, start, end);
  r.call(u.stress, start, end);
  r.call(u.post_syll, start, end);
  r.call(u.phones, start, end);
  return true;
}

// ---------------------------------------------------------------------------
#define SYMBOLIC_VARS_USES(X)                \
  X(Stream, word, "word")                    \
  X(Ptr, current_word, "current_word")       \
  X(Value, grk, "word.origin=grk")           \
  X(Value, latin, "word.origin=latin")       \
  X(Value, spnsh, "word.origin=spnsh")       \
  X(Value, frnch, "word.origin=frnch")       \
  X(Short, classical, "classicalOrigin")     \
  X(Short, suffix_stress, "suffixStress")    \
  X(Short, prefix_stress, "prefixStress")    \
  X(Int, pattern, "stressPattern")           \
  X(Short, stripped, "suffix_stripped")      \
  X(Short, final_mark, "final_stress_mark")  \
  X(Short, origin_lang, "word_origin_lang")  \
  X(Short, spanish, "lang_spanish")          \
  X(Short, french, "lang_french")            \
  X(Rule, morph_vars, "init_eng_morph_vars")
RVM_USES(SymbolicVarsUses, SYMBOLIC_VARS_USES);

bool init_eng_symbolic_vars(Rule& r, const SymbolicVarsUses& u) {
  r.call(u.morph_vars);
  // Each test starts afresh at current_word with the fence cleared, so the order of the tests does
  // not affect a single answer. A failed scan counts as not of that origin.
  auto origin = [&](const rvm::use::Value& v) {
    r.clear_fence();
    return r.scan(u.current_word, u.word, rvm::rightwards, rvm::unfenced) && r.is(v);
  };
  u.classical.set(r, static_cast<int16_t>(origin(u.grk) || origin(u.latin) ? 1 : 0));
  // Zero means undecided for suffixStress: assign_suffix_stress looks at the spelling while it is
  // 0 and takes another value as given.
  for (const rvm::use::Short* v : {&u.suffix_stress, &u.prefix_stress}) v->set(r, int16_t{0});
  u.pattern.set(r, 0);
  u.stripped.set(r, int16_t{0});
  u.final_mark.set(r, int16_t{0});
  // apply_spanish_stress compares this variable with lang_spanish. A Latin word gets
  // classicalOrigin 1 and origin language 0, a Spanish one 0 and lang_spanish.
  if (origin(u.spnsh)) return u.origin_lang.set(r, u.spanish.get(r));
  if (origin(u.frnch)) return u.origin_lang.set(r, u.french.get(r));
  return u.origin_lang.set(r, int16_t{0});
}

#define MORPH_VARS_USES(X)                  \
  X(Short, strip_mark, "suffix_strip_mark") \
  X(Short, lex_prefix, "rootHasLexPrefix")  \
  X(Short, from_dict, "root_from_dict")     \
  X(Short, user_root, "user_root_found")    \
  X(Short, suffixes, "suffix_count")        \
  X(Short, prefixes, "numPrefixes")         \
  X(Short, split, "compound_split_allowed") \
  X(Short, changed, "morphs_changed")       \
  X(Short, state, "morph_analysis_state")
RVM_USES(MorphVarsUses, MORPH_VARS_USES);

bool init_eng_morph_vars(Rule& r, const MorphVarsUses& u) {
  // numPrefixes bounds the loop of assign_prefix_stress, so at 0 no prefix is visited.
  for (const rvm::use::Short* v : {&u.strip_mark, &u.lex_prefix, &u.from_dict, &u.user_root, &u.suffixes, &u.prefixes})
    v->set(r, int16_t{0});
  // These three start at 1, so they cannot be merged with the group above.
  for (const rvm::use::Short* v : {&u.split, &u.changed, &u.state}) v->set(r, int16_t{1});
  return true;
}

// ---------------------------------------------------------------------------
// Range deletions: the neighbour on the dissolved side takes the stretch.
#define SYLL_STREAM_USES(X) X(Stream, syllable, "syllable")
RVM_USES(SyllStreamUses, SYLL_STREAM_USES);

// This rule and its mirror below differ in the last argument alone, which picks the side.
bool delete_syll_from_left(Rule& r, const SyllStreamUses& u, PtrVar a, PtrVar b) {
  return delete_range(r, u.syllable, a, b, true);
}
bool delete_syll_from_right(Rule& r, const SyllStreamUses& u, PtrVar a, PtrVar b) {
  return delete_range(r, u.syllable, a, b, false);
}

}  // namespace

RVM_SHARED(word_level_rules);
RVM_SHARED(eng_symbolic_rules);
RVM_SHARED(init_eng_symbolic_vars);
RVM_SHARED(init_eng_morph_vars);
RVM_SHARED(delete_syll_from_left);
RVM_SHARED(delete_syll_from_right);

}  // namespace enus61
