// The nuclear accent of an Italian phrase and its accent: the phrase's last
// word carries it unless a listed word near the end draws it onto itself
// or passes it back (never further than two words); an emphatic nucleus
// of a falling phrase is said high.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/itit61/phrasing/phrasing.h"

namespace itit61::phrasing {
namespace {

using lang_common::phrasing::phrase_words::phrase_at;
using lang_common::phrasing::phrase_words::Reader;
using lang_common::phrasing::phrase_words::word_before;
using rvm::PtrVar;
using rvm::Rule;

#define LANG_NUCLEAR_USES(X) LANGUAGE_HOOK_USES(X, "language_italian", "get_ital_nuclear_accent")
RVM_USES(LangNuclearUses, LANG_NUCLEAR_USES);

#define ITAL_NUCLEAR_USES(X) X(Rule, cases, "ital_specific_word_cases")
RVM_USES(ItalNuclearUses, ITAL_NUCLEAR_USES);

bool get_ital_nuclear_accent(Rule& r, const ItalNuclearUses& u, PtrVar nuc_start, PtrVar nuc_end, PtrVar prev_start) {
  r.call(u.cases, nuc_start, nuc_end, prev_start);
  return true;
}

#define WORD_CASES_USES(X)                  \
  X(Stream, inp, "inp")                     \
  X(Stream, word, "word")                   \
  X(Set, draws, "phrasing.draws_nucleus")   \
  X(Set, passes, "phrasing.passes_nucleus")
RVM_USES(WordCasesUses, WORD_CASES_USES);

// The word before another, when a gap separates them (a word written onto
// the next one is no word of its own here).
uint32_t separate_word_before(Rule& r, int32_t word, uint32_t w) {
  if (w == 0) return 0;
  const uint32_t before = word_before(r, word, rvm::tok_left(w));
  return before != 0 && rvm::tok_right(before) != rvm::tok_left(w) ? before : 0;
}

bool ital_specific_word_cases(Rule& r, const WordCasesUses& u, PtrVar nuc_start, PtrVar nuc_end, PtrVar prev_start) {
  const uint32_t w = nuc_start.get() == 0 ? 0 : r.token_after(nuc_start.get(), u.word);
  if (w == 0) return false;
  const uint32_t w1 = separate_word_before(r, u.word, w);
  const uint32_t w2 = separate_word_before(r, u.word, w1);
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  Reader read{r, u.inp, u.word, a, b};
  if (read.word_in(u.draws, w)) return true;
  if (read.word_in(u.draws, w1) || read.word_in(u.passes, w)) {
    const uint32_t old_start = nuc_start.get();
    nuc_start.set(r, w1 != 0 ? rvm::tok_left(w1) : prev_start.get());
    nuc_end.set(r, old_start);
    return true;
  }
  // A word that passes the nucleus back while it opens the phrase has no
  // word before it to pass it to: the nucleus stays on the last word
  // ("Poi basta.").
  if (read.word_in(u.draws, w2) || (w2 != 0 && read.word_in(u.passes, w1))) {
    nuc_start.set(r, rvm::tok_left(w2));
    nuc_end.set(r, rvm::tok_left(w1));
    return true;
  }
  return false;
}

#define LG_SPECIFIC_USES(X) LANGUAGE_HOOK_USES(X, "language_italian", "adjust_ital_accents")
RVM_USES(LgSpecificUses, LG_SPECIFIC_USES);

#define ITAL_ACCENTS_USES(X)                    \
  X(Stream, word, "word")                       \
  X(Stream, phrase, "inton_phr")                \
  X(Field, stress_level, "word.stress_level")   \
  X(Value, HLS, "inton_phr.nuc_tone=HLS")       \
  X(Value, H, "inton_phr.nuc_tone=H")           \
  X(Short, nuclear, "nuclear_stress_level")
RVM_USES(ItalAccentsUses, ITAL_ACCENTS_USES);

// An emphatic nucleus of a falling phrase stays high.
bool adjust_ital_accents(Rule& r, const ItalAccentsUses& u, PtrVar start, PtrVar end, PtrVar nuc_start, PtrVar) {
  const uint32_t nucleus = nuc_start.get() == 0 ? 0 : r.token_after(nuc_start.get(), u.word);
  const uint32_t phrase = phrase_at(r, u.phrase, start.get());
  if (nucleus != 0 && phrase != 0 && r.field(nucleus, u.stress_level) > u.nuclear.get(r) &&
      r.token_is(phrase, u.HLS))
    r.mark(u.H, start, end);
  return true;
}

}  // namespace

RVM_SHARED_AS(get_lang_nuclear_accent, (lang_common::frame::language_hook<LangNuclearUses, PtrVar, PtrVar, PtrVar>));
RVM_SHARED(get_ital_nuclear_accent);
RVM_SHARED_LOCALS(ital_specific_word_cases, 2);
RVM_SHARED_AS(adjust_lg_specific_accents,
              (lang_common::frame::language_hook<LgSpecificUses, PtrVar, PtrVar, PtrVar, PtrVar>));
RVM_SHARED(adjust_ital_accents);

}  // namespace itit61::phrasing
