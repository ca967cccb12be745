// Brazilian Portuguese questions: a wh-question begins with its question
// word, or has it second or third after an adverb, an article, a
// conjunction or a stressed preposition ("E onde você mora?", "Desde
// quando?"); an alternative question holds the conjunction of a choice
// after its first word ("Você vem ou fica?").
#include <vector>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/ptbr/phrasing/phrasing.h"

namespace ptbr::phrasing {
namespace {

using lang_common::phrasing::phrase_words::end_of;
using lang_common::phrasing::phrase_words::Reader;
using lang_common::phrasing::phrase_words::word_after;
using lang_common::phrasing::phrase_words::words_in;
using rvm::PtrVar;
using rvm::Rule;

#define ISIT_WH_USES(X) LANGUAGE_HOOK_USES(X, "lang_portuguese", "isit_por_WH")
RVM_USES(IsitWhUses, ISIT_WH_USES);

// The Portuguese test reads from the phrase's start only.
bool isitWH(Rule& r, const IsitWhUses& u, PtrVar start, PtrVar) {
  return u.in_force.get(r) != u.language_code.get(r) || r.call(u.callee, start);
}

#define POR_WH_USES(X)                            \
  X(Stream, word, "word")                         \
  X(Field, stress_level, "word.stress_level")     \
  X(Value, interrog, "word.subcat=interrog")      \
  X(Value, adv, "word.category=adv")              \
  X(Value, def, "word.subcat=def")                \
  X(Value, coord, "word.category=coord")          \
  X(Value, prep, "word.category=prep")            \
  X(Value, nondef, "word.cat2=nondef")
RVM_USES(PorWhUses, POR_WH_USES);

bool isit_por_WH(Rule& r, const PorWhUses& u, PtrVar start) {
  auto next = [&](uint32_t w) { return w == 0 ? 0u : word_after(r, u.word, end_of(w)); };
  auto is = [&](uint32_t w, const rvm::use::Value& v) { return w != 0 && r.token_is(w, v); };
  auto stressed_prep = [&](uint32_t w) {
    return is(w, u.prep) && is(w, u.nondef) && r.field(w, u.stress_level) > 0;
  };
  auto leading = [&](uint32_t w) { return is(w, u.adv) || is(w, u.def) || is(w, u.coord) || stressed_prep(w); };
  const uint32_t first = word_after(r, u.word, start.get());
  if (is(first, u.interrog)) return true;
  const uint32_t second = next(first), third = next(second);
  if (leading(first) && is(second, u.interrog)) return true;
  return (is(first, u.coord) || stressed_prep(first)) && leading(second) && is(third, u.interrog);
}

#define ISIT_ALT_USES(X) LANGUAGE_HOOK_USES(X, "lang_portuguese", "isit_por_Alt")
RVM_USES(IsitAltUses, ISIT_ALT_USES);

#define POR_ALT_USES(X)                           \
  X(Stream, inp, "inp")                           \
  X(Stream, word, "word")                         \
  X(Value, coord, "word.category=coord")          \
  X(Text, choice, "phrasing.alternative")
RVM_USES(PorAltUses, POR_ALT_USES);

// The conjunction of a choice as a whole word, the first word not counted.
bool isit_por_Alt(Rule& r, const PorAltUses& u, PtrVar start, PtrVar end) {
  const std::vector<uint32_t> words = words_in(r, u.word, start.get(), end.get());
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  Reader read{r, u.inp, u.word, a, b};
  for (std::size_t k = 1; k < words.size(); ++k)
    if (r.token_is(words[k], u.coord) && read.spells(words[k], u.choice)) return true;
  return false;
}

}  // namespace

RVM_SHARED(isitWH);
RVM_SHARED(isit_por_WH);
RVM_SHARED_AS(isitAlt, (lang_common::frame::language_making_rule_hook<IsitAltUses, PtrVar, PtrVar>));
RVM_SHARED_LOCALS(isit_por_Alt, 2);

}  // namespace ptbr::phrasing
