// Noun or adjective: a word tagging left either is a noun after a
// determiner or preposition it agrees with, an adjective after muy, a
// comparative, an adverb or a noun it agrees with; in the last pass the
// defaults decide.
#include "Engine/Languages/eses61/categories/categories.h"

namespace eses61::categories {
namespace {

using rvm::IntVar;
using rvm::PtrVar;
using rvm::use::Value;

// Three rules share this list, but each builds its own uses type from it, which is why before and
// after are templates.
#define NEIGHBOUR_VALUES(X)                       \
  X(Stream, word, "word")                         \
  X(Value, noun, "word.category=noun")            \
  X(Value, adj, "word.category=adj")              \
  X(Value, noun_adj, "word.category=noun_adj")    \
  X(Value, det, "word.category=det")              \
  X(Value, prep, "word.category=prep")            \
  X(Value, quant, "word.category=quant")          \
  X(Value, adv, "word.category=adv")              \
  X(Value, conj, "word.category=conj")            \
  X(Value, verb, "word.category=verb")            \
  X(Value, al, "word.clitic=al")                  \
  X(Value, del, "word.clitic=del")                \
  X(Value, muy, "word.subcat=muy")                \
  X(Value, comparative, "word.subcat=comparative") \
  X(Value, indef, "word.subcat=indef")            \
  X(Value, coord, "word.subcat=coord")            \
  X(Value, prop_name, "word.subcat=prop_name")    \
  X(Value, todo, "word.subcat=todo")              \
  X(Value, num, "word.subcat=num")                \
  X(Ptr, null_mark, "null_mark")                  \
  X(Short, pass, "gcat_pass")                     \
  X(Short, passes, "gcat_npasses")                \
  X(Short, na, "gn_not_applic")                   \
  X(Rule, get_gender_number, "get_gender_number") \
  X(Rule, match, "match_gender_number")           \
  X(Rule, mark_gender_number, "mark_gender_number")

// The token next to the word on either side (0 for none).
template <class U>
uint32_t before(const rvm::Rule& r, const U& u, uint32_t start) {
  return start == 0 ? 0 : r.token_before(start, u.word);
}
template <class U>
uint32_t after(const rvm::Rule& r, const U& u, uint32_t end) {
  return end == 0 ? 0 : r.token_after(end, u.word);
}
// With no neighbour t is 0 and every test fails, so callers may pass the result of before or after
// unchecked.
inline bool is(const rvm::Rule& r, uint32_t t, const Value& v) { return t != 0 && r.token_is(t, v); }

#define IS_NOUN_USES(X) NEIGHBOUR_VALUES(X)
RVM_USES(IsNounUses, IS_NOUN_USES);

// The caller hands over the previous word's span; a prev_start equal to null_mark stands for no
// previous word. On success the word is marked as a noun and its open gender and number are filled
// in; on failure nothing is marked.
bool is_noun(rvm::Rule& r, const IsNounUses& u, PtrVar prev_start, PtrVar prev_end, PtrVar start, PtrVar end) {
  const IntVar gender = r.int_local(), number = r.int_local();
  const uint32_t prev = prev_start.get() == u.null_mark.get(r) ? 0 : r.next_token(prev_start.get(), u.word);
  auto noun = [&] {
    r.mark(u.noun, start, end);
    r.call(u.mark_gender_number, start, end, gender, number);
    return true;
  };
  // These neighbours are enough by themselves, with no agreement asked. al and del are held back
  // for the agreement test below.
  if ((is(r, prev, u.prep) && !is(r, prev, u.al) && !is(r, prev, u.del)) || is(r, prev, u.det)) return noun();
  const bool article = is(r, prev, u.det) || is(r, prev, u.al) || is(r, prev, u.del) || is(r, prev, u.quant);
  if (article && r.call(u.match, prev_start, prev_end, start, end, gender, number)) return noun();
  // In the last pass any previous word that agrees will do, whatever its category.
  if (u.pass.get(r) == u.passes.get(r) && prev != 0 && r.call(u.match, prev_start, prev_end, start, end, gender, number))
    return noun();
  return false;
}

#define IS_ADJ_USES(X) NEIGHBOUR_VALUES(X)
RVM_USES(IsAdjUses, IS_ADJ_USES);

// Looks only at what stands to the left. The word's own gender and number are read first, and a
// word for which either does not apply is refused before any neighbour is tested.
bool is_adj(rvm::Rule& r, const IsAdjUses& u, PtrVar start, PtrVar end) {
  const IntVar gender = r.int_local(), number = r.int_local();
  const uint32_t prev = before(r, u, start.get());
  const PtrVar ps = r.ptr_local(prev == 0 ? 0 : rvm::tok_left(prev)), pe = r.ptr_local(prev == 0 ? 0 : rvm::tok_right(prev));
  r.call(u.get_gender_number, start, end, gender, number);
  if (gender.get() == u.na.get(r) || number.get() == u.na.get(r)) return false;
  auto adj = [&] {
    r.mark(u.adj, start, end);
    r.call(u.mark_gender_number, start, end, gender, number);
    return true;
  };
  if (is(r, prev, u.muy) || is(r, prev, u.comparative)) return adj();
  // After a noun agreement alone decides (casa blanca); without it the word is refused here and
  // the later tests are not tried.
  if (is(r, prev, u.noun)) return r.call(u.match, ps, pe, start, end, gender, number) && adj();
  if (is(r, prev, u.adv) && !is(r, prev, u.indef)) return adj();
  // An adjective joined to an earlier one (alto y delgado) waits for the last pass. prev is known
  // to exist by the time its left mark is taken, since the tests before it fail on 0.
  if (u.pass.get(r) == u.passes.get(r) && is(r, prev, u.conj) && is(r, prev, u.coord) &&
      is(r, before(r, u, rvm::tok_left(prev)), u.adj))
    return adj();
  return false;
}

#define NOUN_VS_ADJ_USES(X)                    \
  NEIGHBOUR_VALUES(X)                          \
  X(Rule, pro_vs_content, "pro_vs_content")    \
  X(Rule, is_adj, "is_adj")                    \
  X(Rule, is_noun, "is_noun")
RVM_USES(NounVsAdjUses, NOUN_VS_ADJ_USES);

bool noun_vs_adj(rvm::Rule& r, const NounVsAdjUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  const IntVar gender = r.int_local(), number = r.int_local();
  const uint32_t w = r.next_token(start.get(), u.word);
  const uint32_t prev = before(r, u, start.get()), next = after(r, u, end.get());
  const PtrVar ps = r.ptr_local(prev == 0 ? u.null_mark.get(r) : rvm::tok_left(prev)),
               pe = r.ptr_local(prev == 0 ? u.null_mark.get(r) : rvm::tok_right(prev)),
               ns = r.ptr_local(next == 0 ? 0 : rvm::tok_left(next)), ne = r.ptr_local(next == 0 ? 0 : rvm::tok_right(next));
  const bool last = u.pass.get(r) == u.passes.get(r);
  auto mark = [&](const Value& v) { return r.mark(v, start, end); };
  auto nominal = [&](uint32_t t) { return is(r, t, u.noun) || is(r, t, u.adj) || is(r, t, u.noun_adj); };
  if (is(r, w, u.prop_name)) {
    r.call(u.pro_vs_content, start, end);
    return true;
  }
  if (is(r, w, u.todo)) {
    if (is(r, prev, u.det) && !nominal(next)) return mark(u.noun);
    if (is(r, next, u.det) && nominal(after(r, u, rvm::tok_right(next)))) return mark(u.adj);
    if (is(r, next, u.verb)) return mark(u.noun);
    return last && mark(u.adj);
  }
  if (is(r, w, u.num)) {
    // Before a nominal the number is an adjective, and the following word's span goes to match, so
    // that the agreement is sought with the word it counts.
    if (nominal(next)) {
      mark(u.adj);
      r.call(u.match, start, end, ns, ne, gender, number);
      r.call(u.mark_gender_number, start, end, gender, number);
      return true;
    }
    // Until the last pass the following word may still become a nominal, so the noun reading is
    // held back.
    if (!last) return false;
    if (is(r, prev, u.det)) {
      r.call(u.match, start, end, ps, pe, gender, number);
      r.call(u.mark_gender_number, start, end, gender, number);
    }
    return mark(u.noun);
  }
  // The adjective test must come first: in the last pass is_noun accepts any agreeing word on the
  // left, so it would also claim blanca in casa blanca.
  if (r.call(u.is_adj, start, end)) return true;
  if (prev != 0 && r.call(u.is_noun, ps, pe, start, end)) return true;
  if (!last) return false;
  // By default the word is a noun, and with no neighbour to agree with, its gender and number come
  // from its own fields or ending.
  mark(u.noun);
  r.call(u.get_gender_number, start, end, gender, number);
  r.call(u.mark_gender_number, start, end, gender, number);
  return true;
}

}  // namespace

RVM_SHARED(is_noun);
RVM_SHARED(is_adj);
RVM_SHARED(noun_vs_adj);

}  // namespace eses61::categories
