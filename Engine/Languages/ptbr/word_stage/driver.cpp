// The word's steps in their order: its morphs (from the dictionaries or
// the suffix rules), its letters' phones, its syllables and stress, then
// the phone adjustments: mid-vowel lowering, and phone by phone from the
// right the gliding, epenthesis and affrication of Brazilian speech.
#include <cstdint>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/ptbr/word_stage/word_stage.h"

namespace ptbr::word_stage {
namespace {

using rvm::PtrVar;
namespace phrase_words = lang_common::phrasing::phrase_words;

#define SYMBOLIC_HOOK_USES(X)                  \
  X(Short, in_force, "current_language")       \
  X(Short, portuguese, "lang_portuguese")      \
  X(Ptr, word, "lts_word")                     \
  X(Ptr, word_end, "lts_word_end")             \
  X(Rule, pipeline, "por_symbolic_rules")
RVM_USES(SymbolicHookUses, SYMBOLIC_HOOK_USES);

// The word loop's hook: the word in hand (the loop's two globals) through
// the Portuguese pipeline, whatever it answers.
bool symbolic_rules(rvm::Rule& r, const SymbolicHookUses& u) {
  if (u.in_force.get(r) != u.portuguese.get(r)) return true;
  const PtrVar word = r.ptr_local(u.word.get(r)), word_end = r.ptr_local(u.word_end.get(r));
  r.call(u.pipeline, word, word_end);
  return true;
}

#define POR_SYMBOLIC_RULES_USES(X)                 \
  X(Rule, init_word_vars, "init_por_word_vars")    \
  X(Rule, morphs, "break_into_morphs")             \
  X(Rule, letters, "generate_diaphones")           \
  X(Rule, syllables, "create_syllables")           \
  X(Rule, stress, "assign_stress")                 \
  X(Rule, adjust, "adjust_phones")
RVM_USES(PorSymbolicRulesUses, POR_SYMBOLIC_RULES_USES);

// The stretch the letter rules convert starts as the whole word: the
// morph breaker narrows it, and a phonetic block, which it leaves alone,
// keeps the word's own edges for the later steps.
bool por_symbolic_rules(rvm::Rule& r, const PorSymbolicRulesUses& u, PtrVar word_start, PtrVar word_end) {
  r.clear_fence();
  r.load_range(word_start, word_end);
  const PtrVar span_start = r.ptr_local(word_start.get()), span_end = r.ptr_local(word_end.get());
  const PtrVar final_vowel = r.ptr_local();
  r.call(u.init_word_vars);
  r.call(u.morphs, word_start, span_start, span_end, word_end);
  r.call(u.letters, span_start, final_vowel, span_end);
  r.call(u.syllables, word_start, word_end);
  r.call(u.stress, word_start, word_end);
  r.call(u.adjust, word_start, final_vowel, span_end, word_end);
  return true;
}

#define ADJUST_PHONES_USES(X)                     \
  X(Stream, phone, "phone")                       \
  X(Short, phonetic, "user_phon_word")            \
  X(Short, true_val, "true_val")                  \
  X(Rule, lowering, "mid_vowel_lowering")         \
  X(Rule, gliding, "gliding")                     \
  X(Rule, epenthesis, "vowel_epenthesis")         \
  X(Rule, affrication, "affrication")
RVM_USES(AdjustPhonesUses, ADJUST_PHONES_USES);

// From the last phone of the converted stretch leftwards to the word's
// first: a phone that glides takes no epenthesis, and only a stop (the
// phones epenthesis accepts) may become an affricate. Each step works on
// its phone and on what lies right of it, so the phones still to visit
// stand as they were listed.
bool adjust_phones(rvm::Rule& r, const AdjustPhonesUses& u, PtrVar word_start, PtrVar final_vowel, PtrVar span_end,
                   PtrVar word_end) {
  r.clear_fence();
  if (u.phonetic.get(r) == u.true_val.get(r)) return true;
  r.call(u.lowering, word_start, final_vowel, span_end, word_end);
  if (word_start.get() == 0 || span_end.get() == 0) return true;
  const std::vector<uint32_t> phones = phrase_words::tokens_between(
      r, u.phone, r.context(word_start.get(), u.phone), r.context(span_end.get(), u.phone));
  const PtrVar before = r.ptr_local(), after = r.ptr_local();
  for (auto p = phones.rbegin(); p != phones.rend(); ++p) {
    before.set(r, rvm::tok_left(*p));
    after.set(r, rvm::tok_right(*p));
    if (r.call(u.gliding, before, after)) continue;
    if (r.call(u.epenthesis, before, after)) r.call(u.affrication, before, after);
  }
  return true;
}

}  // namespace

RVM_SHARED(symbolic_rules);
RVM_SHARED(por_symbolic_rules);
RVM_SHARED(adjust_phones);

}  // namespace ptbr::word_stage
