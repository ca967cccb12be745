// Adjectives and adverbs by their letters, and the gender of a noun or
// adjective that its letters leave open, taken from the determiner before
// it.
#include <vector>

#include "Engine/Languages/eses61/categories/categories.h"
#include "Engine/Languages/eses61/eses61_chart.h"

namespace eses61::categories {
namespace {

using rvm::IntVar;
using rvm::PtrVar;
using rvm::use::Text;

#define ADJS_USES(X)                                 \
  X(Streams, fence, "categories.fence")              \
  X(Stream, inp, "inp")                              \
  X(Value, adj, "word.category=adj")                 \
  X(Value, num, "word.subcat=num")                   \
  X(Set, never, "adjectives.never")                  \
  X(Set, words, "adjectives.words")                  \
  X(Set, stems, "adjectives.stems")                  \
  X(Set, ordinal_stems, "adjectives.ordinal_stems")  \
  X(Text, l1, "disambiguation.ending_s")             \
  X(Text, l2, "disambiguation.ending_a")             \
  X(Text, l3, "disambiguation.ending_o")             \
  X(Text, l4, "adjectives.ending_e")                 \
  X(Text, e4a, "adjectives.able")                    \
  X(Text, e2a, "adjectives.ci")                      \
  X(Text, e2b, "adjectives.al")                      \
  X(Text, e4b, "adjectives.ativ")                    \
  X(Ptr, stem_end, "sym_word_end")                   \
  X(Short, either, "gender_ambig")                   \
  X(Rule, get_gender_number, "get_gender_number")
RVM_USES(AdjsUses, ADJS_USES);

bool mark_adjs(rvm::Rule& r, const AdjsUses& u, PtrVar start, PtrVar end, IntVar gender, IntVar number) {
  r.clear_fence();
  r.fence(u.fence);
  if (r.in_set(u.never, u.inp, start, end)) return false;
  const std::vector<uint32_t> letters = tokens_between(r, u.inp, start.get(), end.get());
  const std::size_t n = letters.size();
  auto ends = [&](std::size_t k, const Text& t) { return ends_with(r, u.inp, letters, k, t); };
  // Where the word's stem ends once the optional plural and then one of
  // the endings given (or none) are taken off; every such stem, in the
  // order tried, with at least one letter.
  auto stems_before = [&](std::initializer_list<const Text*> endings) {
    std::vector<std::size_t> out;
    for (const std::size_t k : {ends(n, u.l1) ? n - 1 : n, n}) {
      for (const Text* e : endings)
        if (ends(k, *e) && k > static_cast<std::size_t>(e->count)) out.push_back(k - e->count);
      if (k >= 1) out.push_back(k);
      if (k == n) break;
    }
    return out;
  };
  auto stem_in = [&](std::initializer_list<const Text*> endings, const rvm::use::Set& set) {
    for (const std::size_t k : stems_before(endings)) {
      u.stem_end.set(r, mark_after(letters, k, start.get()));
      if (k >= 1 && k < n + 1 && r.in_set(set, u.inp, start, u.stem_end)) return true;
    }
    return false;
  };
  auto adjective = [&] {
    if (!r.mark(u.adj, start, end)) return false;
    r.call(u.get_gender_number, start, end, gender, number);
    return true;
  };
  // The plural letter is optional before every ending: tried present,
  // then absent.
  const std::vector<std::size_t> ends_at = ends(n, u.l1) ? std::vector<std::size_t>{n - 1, n} : std::vector<std::size_t>{n};
  // -able, -ables: either gender.
  for (const std::size_t k : ends_at)
    if (ends(k, u.e4a)) {
      gender.set(r, u.either.get(r));
      return adjective();
    }
  // -al, -cial, with a letter before: either gender.
  const std::size_t al = static_cast<std::size_t>(u.e2b.count), ci = static_cast<std::size_t>(u.e2a.count);
  if (ends(n, u.e2b) && ((ends(n - al, u.e2a) && n > al + ci) || n > al)) {
    gender.set(r, u.either.get(r));
    return adjective();
  }
  // -ativo, -ativa and their plurals.
  for (const std::size_t k : ends_at)
    if ((ends(k, u.l2) || ends(k, u.l3)) && ends(k - 1, u.e4b)) return adjective();
  if (r.in_set(u.words, u.inp, start, end)) return adjective();
  if (stem_in({&u.l2, &u.l3, &u.l4}, u.stems)) return adjective();
  if (stem_in({&u.l2, &u.l3}, u.ordinal_stems)) return r.mark(u.num, start, end) && adjective();
  return false;
}

#define ADVERBS_USES(X)                     \
  X(Streams, fence, "categories.fence")     \
  X(Stream, inp, "inp")                     \
  X(Value, adv, "word.category=adv")        \
  X(Set, not_adverbs, "word.not_adverbs")   \
  X(Text, ending, "word.adverb_ending")
RVM_USES(AdverbsUses, ADVERBS_USES);

// -mente after a stem of at least one letter, except the words that only
// end so.
bool mark_adverbs(rvm::Rule& r, const AdverbsUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  r.fence(u.fence);
  if (r.in_set(u.not_adverbs, u.inp, start, end)) return false;
  const std::vector<uint32_t> letters = tokens_between(r, u.inp, start.get(), end.get());
  if (letters.size() <= static_cast<std::size_t>(u.ending.count) ||
      !ends_with(r, u.inp, letters, letters.size(), u.ending))
    return false;
  return r.mark(u.adv, start, end);
}

#define CONTEXT_GENDER_USES(X)          \
  X(Stream, word, "word")               \
  X(Field, gender, "word.gender")       \
  X(Field, number, "word.number")       \
  X(Value, det, "word.category=det")    \
  X(Value, al, "word.clitic=al")        \
  X(Value, del, "word.clitic=del")
RVM_USES(ContextGenderUses, CONTEXT_GENDER_USES);

// After a determiner (or al, del) of the same number the word takes its
// gender.
bool get_context_gender(rvm::Rule& r, const ContextGenderUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  const uint32_t w = r.next_token(start.get(), u.word), before = r.token_before(start.get(), u.word);
  if (w == 0 || before == 0) return false;
  if (!(r.token_is(before, u.det) || r.token_is(before, u.al) || r.token_is(before, u.del))) return false;
  if (r.field(before, u.number) != r.field(w, u.number)) return false;
  const rvm::use::Value g{.stream = u.gender.stream, .field = u.gender.field, .value = r.field(before, u.gender)};
  return r.mark(g, start, end);
}

#define SUBCATEGORY_USES(X)                      \
  X(Stream, word, "word")                        \
  X(Value, noun, "word.category=noun")           \
  X(Value, adj, "word.category=adj")             \
  X(Value, noun_adj, "word.category=noun_adj")   \
  X(Value, ambig, "word.gender=ambig")           \
  X(Rule, context_gender, "get_context_gender")
RVM_USES(SubcategoryUses, SUBCATEGORY_USES);

bool mark_span_subcategory(rvm::Rule& r, const SubcategoryUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  const uint32_t w = r.next_token(start.get(), u.word);
  if ((r.token_is(w, u.noun) || r.token_is(w, u.adj) || r.token_is(w, u.noun_adj)) && r.token_is(w, u.ambig))
    r.call(u.context_gender, start, end);
  return true;
}

}  // namespace

RVM_SHARED(mark_adjs);
RVM_SHARED(mark_adverbs);
RVM_SHARED(get_context_gender);
RVM_SHARED(mark_span_subcategory);

}  // namespace eses61::categories
