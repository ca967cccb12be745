// Finnish breaks in a stretch without punctuation, at its coordinating
// conjunctions. A conjunction that stands right before a phrase boundary
// must break (priority 1); elsewhere one may break before a conjunction
// (priority 2) when it joins words of different kinds, or a number to a
// noun, but not two adpositions, nor a possessive and its noun to a noun
// before, nor words that may be read as verbs on either side.
#include <cstdint>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/fifi/phrasing/phrasing.h"

namespace fifi::phrasing {
namespace {

using lang_common::phrasing::phrase_words::end_of;
using lang_common::phrasing::phrase_words::start_of;
using lang_common::phrasing::phrase_words::word_after;
using lang_common::phrasing::phrase_words::word_before;
using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;

#define LANG_OBLIGATORY_USES(X) LANGUAGE_HOOK_USES(X, "finnish_language", "find_fin_obligatory_phrase")
RVM_USES(LangObligatoryUses, LANG_OBLIGATORY_USES);
#define LANG_POTENTIAL_USES(X) LANGUAGE_HOOK_USES(X, "finnish_language", "find_fin_potential_phrase")
RVM_USES(LangPotentialUses, LANG_POTENTIAL_USES);

bool find_lang_obligatory_phrase(Rule& r, const LangObligatoryUses& u, PtrVar start, PtrVar end, ShortVar prio) {
  r.clear_fence();
  return lang_common::frame::language_making_rule_hook<LangObligatoryUses, PtrVar, PtrVar, ShortVar>(r, u, start,
                                                                                                    end, prio);
}

bool find_lang_potential_phrase(Rule& r, const LangPotentialUses& u, PtrVar start, PtrVar end, ShortVar prio) {
  r.clear_fence();
  return lang_common::frame::language_hook<LangPotentialUses, PtrVar, PtrVar, ShortVar>(r, u, start, end, prio);
}

#define FIN_OBLIGATORY_USES(X)          \
  X(Stream, word, "word")               \
  X(Stream, phrase, "inton_phr")        \
  X(Value, coord, "word.subcat=coord")
RVM_USES(FinObligatoryUses, FIN_OBLIGATORY_USES);

// The word that ends at the end mark is a coordinating conjunction with a
// phrase boundary right after it (at its end or in the gap before the
// next word).
bool find_fin_obligatory_phrase(Rule& r, const FinObligatoryUses& u, PtrVar /*start*/, PtrVar end, ShortVar prio) {
  r.clear_fence();
  if (end.get() == 0) return false;
  const uint32_t w = r.token_before(r.context(end.get(), u.word, rvm::Dir::left), u.word);
  if (w == 0 || !r.token_is(w, u.coord)) return false;
  if (!r.boundary_over_marks(end_of(w), u.word, u.phrase)) return false;
  prio.set(r, int16_t{1});
  return true;
}

#define FIN_POTENTIAL_USES(X)      \
  X(Fence, phrase, "inton_phr")    \
  X(Rule, coord_conj, "coord_conj")
RVM_USES(FinPotentialUses, FIN_POTENTIAL_USES);

bool find_fin_potential_phrase(Rule& r, const FinPotentialUses& u, PtrVar start, PtrVar end, ShortVar prio) {
  r.clear_fence();
  r.fence({u.phrase});
  return r.call(u.coord_conj, start, end, prio);
}

#define COORD_CONJ_USES(X)                          \
  X(Stream, word, "word")                           \
  X(Fences, fence, "breaks.coord_fence")            \
  X(Value, coord, "word.subcat=coord")              \
  X(Value, adpos, "word.subcat=adpos")              \
  X(Value, num, "word.subcat=num")                  \
  X(Value, pos, "word.subcat=pos")                  \
  X(Value, nounadj, "word.category=nounadj")        \
  X(Value, nounadj_verb, "word.category=nounadj_verb") \
  X(Value, adv_verb, "word.category=adv_verb")      \
  X(Field, category, "word.category")
RVM_USES(CoordConjUses, COORD_CONJ_USES);

// The tests of a conjunction's context, in order; each of the last four
// is asked at the conjunction, then a word further left at a time while
// the fence allows, before the next is asked. A test that holds blocks
// the break or accepts it.
bool coord_conj(Rule& r, const CoordConjUses& u, PtrVar start, PtrVar end, ShortVar prio) {
  r.clear_fence();
  r.fence(u.fence);
  const int32_t fence = u.fence.count > 0 ? u.fence.data()[0] : -1;
  const uint32_t conj = word_after(r, u.word, start.get());
  if (conj == 0 || !r.token_is(conj, u.coord)) return false;
  auto is_any = [&](uint32_t w, auto&... v) { return w != 0 && (r.token_is(w, v) || ...); };
  auto before = [&](uint32_t w) { return w == 0 ? 0u : word_before(r, u.word, start_of(w), fence); };
  auto after = [&](uint32_t w) { return w == 0 ? 0u : word_after(r, u.word, end_of(w), fence); };
  if (is_any(before(conj), u.nounadj_verb, u.adv_verb)) return false;
  if (is_any(word_after(r, u.word, end.get(), fence), u.nounadj_verb, u.adv_verb)) return false;
  enum class Verdict { none, blocks, accepts };
  auto at = [&](int test, uint32_t w0) {
    const uint32_t m1 = before(w0), m2 = before(m1), p1 = after(w0), p2 = after(p1);
    switch (test) {
      case 0:
        return is_any(m1, u.adpos) && is_any(p1, u.adpos) ? Verdict::blocks : Verdict::none;
      case 1:
        return is_any(m1, u.nounadj) && m2 != 0 && !r.token_is(m2, u.num) && is_any(p1, u.num) ? Verdict::accepts
                                                                                                : Verdict::none;
      case 2:
        return is_any(m1, u.nounadj) && is_any(p1, u.pos) && is_any(p2, u.nounadj) ? Verdict::blocks
                                                                                    : Verdict::none;
      default:
        return m1 != 0 && p1 != 0 && p2 != 0 && r.field(w0, u.category) != r.field(p2, u.category)
                   ? Verdict::accepts
                   : Verdict::none;
    }
  };
  for (int test = 0; test < 4; ++test) {
    for (uint32_t w = conj; w != 0; w = before(w)) {
      const Verdict v = at(test, w);
      if (v == Verdict::blocks) return false;
      if (v == Verdict::accepts) {
        prio.set(r, int16_t{2});
        return true;
      }
    }
  }
  return false;
}

}  // namespace

RVM_SHARED(find_lang_obligatory_phrase);
RVM_SHARED(find_fin_obligatory_phrase);
RVM_SHARED(find_lang_potential_phrase);
RVM_SHARED(find_fin_potential_phrase);
RVM_SHARED(coord_conj);

}  // namespace fifi::phrasing
