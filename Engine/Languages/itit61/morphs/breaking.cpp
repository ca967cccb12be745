// The morph breaker: the proclitics off the front, then the first of the
// word dictionary, the root dictionary, a prefix and a root, enclitics
// and a root, number-word components and a root; a word none of them
// knows is one root. What a later step of an alternative refuses leaves
// what its first step split off in place, so a prefix, a root and
// enclitics are found by two alternatives in turn.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/itit61/morphs/morphs.h"
#include "Engine/Languages/itit61/word_stage/word_stage.h"

namespace itit61::morphs {

Letters::Letters(const rvm::Rule& rule, int32_t inp_stream, uint32_t from, uint32_t to)
    : r(rule), inp(inp_stream), first(from), last(to) {
  if (from == 0 || to == 0) return;
  t = word_stage::tokens_from_to(rule, inp_stream, from, to);
}

uint32_t Letters::mark(std::size_t k) const {
  if (k == 0) return first;
  if (k >= t.size()) return last;
  return rvm::tok_left(t[k]);
}

bool Letters::spells(std::size_t k, const rvm::use::Text& x) const {
  const auto n = static_cast<std::size_t>(x.count);
  if (n == 0 || k + n > t.size()) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (name(k + i) != x.data()[i]) return false;
  return true;
}

bool Letters::one_of(std::size_t k, const rvm::use::Text& x) const {
  if (k >= t.size()) return false;
  for (int i = 0; i < x.count; ++i)
    if (name(k) == x.data()[i]) return true;
  return false;
}

int Letters::place_of(uint32_t m) const {
  if (m == 0) return -1;
  if (m == first) return 0;
  if (m == last) return static_cast<int>(t.size());
  for (std::size_t k = 0; k < t.size(); ++k) {
    if (rvm::tok_left(t[k]) == m) return static_cast<int>(k);
    if (rvm::tok_right(t[k]) == m) return static_cast<int>(k + 1);
  }
  return -1;
}

bool in_set_between(rvm::Rule& r, const rvm::use::Set& set, int32_t inp, const rvm::PtrVar& a, const rvm::PtrVar& b,
                    uint32_t from, uint32_t to) {
  if (from == 0 || to == 0 || from == to) return false;
  a.set(r, from);
  b.set(r, to);
  return r.in_set(set, inp, a, b);
}

namespace {

using rvm::PtrVar;

#define STRIP_CLITICS_USES(X) LANGUAGE_HOOK_USES(X, "italian", "break_into_ital_morphs")
RVM_USES(StripCliticsUses, STRIP_CLITICS_USES);

#define BREAK_INTO_ITAL_MORPHS_USES(X)              \
  X(Short, applied, "user_entry_applied")           \
  X(Text, root, "morphs.root")                      \
  X(Rule, proclitics, "strip_ital_proclitics")      \
  X(Rule, words, "ital_words")                      \
  X(Rule, roots, "ital_roots_dict_lookup")          \
  X(Rule, prefixes, "strip_ital_prefixes")          \
  X(Rule, enclitics, "enclitics")                   \
  X(Rule, numwords, "ital_numwords")
RVM_USES(BreakIntoItalMorphsUses, BREAK_INTO_ITAL_MORPHS_USES);

bool break_into_ital_morphs(rvm::Rule& r, const BreakIntoItalMorphsUses& u, PtrVar word_start, PtrVar root_start,
                            PtrVar root_end, PtrVar word_end) {
  root_start.set(r, word_start.get());
  root_end.set(r, word_end.get());
  u.applied.set(r, int16_t{0});
  r.call(u.proclitics, word_start, root_start);
  if (r.call(u.words, root_start, word_end)) return true;
  if (r.call(u.roots, root_start, word_end)) return true;
  if (r.call(u.prefixes, root_start, root_end, word_start, word_end) && r.call(u.roots, root_start, word_end))
    return true;
  if (r.call(u.enclitics, root_start, root_end, word_start, word_end) && r.call(u.roots, root_start, root_end))
    return true;
  r.call(u.numwords, root_start, root_end);
  if (r.call(u.roots, root_start, root_end)) return true;
  r.insert(u.root, root_start, root_end);
  return true;
}

#define ITAL_NUMWORDS_USES(X)                        \
  X(Fences, fence, "morphs.fence")                   \
  X(Stream, inp, "inp")                              \
  X(Stream, word, "word")                            \
  X(Value, letter, "inp.character_type=letter")      \
  X(Value, nounadj, "word.category=nounadj")         \
  X(Value, num, "word.subcat=num")                   \
  X(Set, components, "morphs.number_words")          \
  X(Text, sei, "morphs.sei")                         \
  X(Text, root, "morphs.root")
RVM_USES(ItalNumwordsUses, ITAL_NUMWORDS_USES);

// The shortest component split off is three letters long: what is
// shorter (un, tr) is never taken for one.
constexpr std::size_t kShortestComponent = 3;

// A compound number word from the left: each component the set holds
// becomes a root while another follows it; the last is left to the
// caller's root lookup, and the word is marked a number. The candidates
// are read within the range given (the word less its clitics).
bool ital_numwords(rvm::Rule& r, const ItalNumwordsUses& u, PtrVar start, PtrVar end) {
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  for (rvm::Walk walk = r.walk();; walk.step()) {
    const Letters l(r, u.inp, start.get(), end.get());
    const std::size_t n = l.size();
    std::size_t p = 0;
    for (std::size_t k = n; k >= kShortestComponent && p == 0; --k)
      if (in_set_between(r, u.components, u.inp, a, b, l.mark(0), l.mark(k))) p = k;
    if (p == 0) return true;
    if (p == n) {
      const uint32_t w = r.next_token(r.context(start.get(), u.word, rvm::Dir::left), u.word);
      if (w == 0) return true;
      // The character before the component, inside the word.
      const Letters before(r, u.inp, rvm::tok_left(w), start.get());
      const bool letter_before = before.size() > 0 && before.is(before.size() - 1, u.letter);
      if (p == static_cast<std::size_t>(u.sei.count) && l.spells(0, u.sei) && !letter_before) return false;
      a.set(r, rvm::tok_left(w));
      b.set(r, rvm::tok_right(w));
      r.mark(u.nounadj, a, b);
      r.mark(u.num, a, b);
      return true;
    }
    bool next = false;
    for (std::size_t k = p + kShortestComponent; k <= n && !next; ++k)
      next = in_set_between(r, u.components, u.inp, a, b, l.mark(p), l.mark(k));
    if (!next) return true;
    a.set(r, l.mark(0));
    b.set(r, l.mark(p));
    if (!r.insert(u.root, a, b)) return true;
    start.set(r, b.get());
  }
}

}  // namespace

RVM_SHARED_AS(strip_clitics,
              (::lang_common::frame::language_hook<StripCliticsUses, PtrVar, PtrVar, PtrVar, PtrVar>));
RVM_SHARED(break_into_ital_morphs);
RVM_SHARED_LOCALS(ital_numwords, 2);

}  // namespace itit61::morphs
