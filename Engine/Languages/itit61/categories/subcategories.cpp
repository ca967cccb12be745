// The verb forms a word's letters show: past participle, present
// participle, gerund, infinitive. The ending is read from the word's end,
// the letters the stem may keep before it taken off in turn, and the stem
// must be a known verb's. The word's category is not read: a word tagged
// as a noun or adjective may still be a verb form, which the content
// words' disambiguation reads.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "Engine/Languages/itit61/categories/categories.h"
#include "Engine/Languages/itit61/word_stage/word_stage.h"

namespace itit61::categories {
namespace {

using rvm::PtrVar;
using rvm::use::Text;

#define MARK_ITAL_SUBCATEGORY_USES(X)                                                            \
  X(Stream, inp, "inp")                                                                          \
  X(Stream, word, "word")                                                                        \
  X(Value, non, "word.subcat=non")                                                               \
  X(Value, pastpart, "word.subcat=pastpart")                                                     \
  X(Value, prespart, "word.subcat=prespart")                                                     \
  X(Value, gerund, "word.subcat=gerund")                                                         \
  X(Value, inf, "word.subcat=inf")                                                               \
  X(Value, vowel, "inp.letter_type=vow")                                                         \
  X(Text, c3, "phrasing.c3") X(Text, c7, "phrasing.c7") X(Text, c8, "phrasing.c8")              \
  X(Text, c9, "phrasing.c9") X(Text, c10, "phrasing.c10") X(Text, c11, "phrasing.c11")          \
  X(Text, c18, "phrasing.c18") X(Text, c21, "categories.c21") X(Text, pp2, "categories.pp2")    \
  X(Text, g3, "phrasing.g3")                                                                     \
  X(Set, after_inf_long, "verb_forms.after_infinitive_pairs")                                    \
  X(Set, after_inf, "verb_forms.after_infinitive")                                               \
  X(Set, participle_stems, "verb_forms.participle_stems")                                        \
  X(Ptr, split, "split_ptr")                                                                     \
  X(Rule, common_verb, "is_verb_in_common_set")                                                  \
  X(Rule, ambiguous_verb, "is_verb_in_ambiguous_set")
RVM_USES(MarkItalSubcategoryUses, MARK_ITAL_SUBCATEGORY_USES);
using U = MarkItalSubcategoryUses;

using Alternatives = std::initializer_list<const Text*>;

// The letters ending at position end spell the literal: where it starts,
// or -1.
int ends_at(const rvm::Rule& r, const std::vector<uint32_t>& l, int end, const Text& t) {
  const int at = end - t.count;
  if (end < 0 || at < 0) return -1;
  for (int i = 0; i < t.count; ++i)
    if (r.token_name(l[static_cast<std::size_t>(at + i)], t.stream) != t.data()[i]) return -1;
  return at;
}

// The stem ends the ending pattern leaves, in the order they are tried:
// the pattern's elements from the word's end leftwards, each element's
// alternatives in their order with the elements further left tried inside
// each, then the optional letters c11 and c9 before it taken off (both,
// c9, c11, neither).
void stem_ends(const rvm::Rule& r, const U& u, const std::vector<uint32_t>& l, int end,
               const std::vector<Alternatives>& pattern, std::size_t k, std::vector<int>& out) {
  if (end < 0) return;
  if (k == pattern.size()) {
    const int before_i = ends_at(r, l, end, u.c9);
    if (before_i >= 0 && ends_at(r, l, before_i, u.c11) >= 0) out.push_back(ends_at(r, l, before_i, u.c11));
    if (before_i >= 0) out.push_back(before_i);
    if (const int before_h = ends_at(r, l, end, u.c11); before_h >= 0) out.push_back(before_h);
    out.push_back(end);
    return;
  }
  for (const Text* t : pattern[pattern.size() - 1 - k]) stem_ends(r, u, l, ends_at(r, l, end, *t), pattern, k + 1, out);
}

std::vector<int> stems(const rvm::Rule& r, const U& u, const std::vector<uint32_t>& l,
                       const std::vector<Alternatives>& pattern) {
  std::vector<int> out;
  stem_ends(r, u, l, static_cast<int>(l.size()), pattern, 0, out);
  std::vector<int> kept;
  for (int e : out)
    if (e >= 1) kept.push_back(e);
  return kept;
}

bool mark_ital_subcategory(rvm::Rule& r, const U& u, PtrVar start, PtrVar end) {
  const uint32_t token = r.next_token(start.get(), u.word);
  if (token == 0 || !r.token_is(token, u.non)) return false;
  const std::vector<uint32_t> l = word_stage::tokens_from_to(r, u.inp, start.get(), end.get());
  if (l.empty()) return false;
  const PtrVar stem_end = r.ptr_local();
  auto verb = [&](int e) {
    stem_end.set(r, rvm::tok_left(l[static_cast<std::size_t>(e)]));
    return r.call(u.common_verb, start, stem_end) || r.call(u.ambiguous_verb, start, stem_end);
  };
  auto mark = [&](const rvm::use::Value& v) { return r.mark(v, start, end); };
  auto any_verb = [&](const std::vector<Alternatives>& pattern) {
    for (int e : stems(r, u, l, pattern))
      if (verb(e)) return true;
    return false;
  };

  if (any_verb({{&u.c10, &u.c9, &u.c21}, {&u.c3}, {&u.c10, &u.c8, &u.c9, &u.c7}})) return mark(u.pastpart);
  if (l.size() >= 2 && r.token_is(l.back(), u.vowel)) {
    const PtrVar before_vowel = r.ptr_local(rvm::tok_left(l.back()));
    if (r.in_set(u.participle_stems, u.inp, start, before_vowel)) return mark(u.pastpart);
  }
  if (any_verb({{&u.c10, &u.c8}, {&u.pp2}, {&u.c8, &u.c9}})) return mark(u.prespart);
  if (any_verb({{&u.c10, &u.c8}, {&u.g3}})) return mark(u.gerund);

  // The infinitive: the first pattern that matches decides.
  std::vector<int> plain = stems(r, u, l, {{&u.c10, &u.c8, &u.c9, &u.c18}, {&u.c18}});
  if (plain.empty()) plain = stems(r, u, l, {{&u.c10, &u.c8, &u.c9, &u.c18}, {&u.c18}, {&u.c8}});
  if (!plain.empty()) return verb(plain.front()) && mark(u.inf);
  // With a final sequence of two letters or more, the longest first.
  const PtrVar word_end = r.ptr_local(end.get());
  for (int k = 1; k + 2 <= static_cast<int>(l.size()); ++k) {
    const int r_at = ends_at(r, l, k, u.c18);
    if (r_at < 0) continue;
    int stem = -1;
    for (const Text* t : {&u.c10, &u.c8, &u.c9})
      if ((stem = ends_at(r, l, r_at, *t)) >= 1) break;
    if (stem < 1) continue;
    u.split.set(r, rvm::tok_left(l[static_cast<std::size_t>(k)]));
    if (!r.in_set(u.after_inf, u.inp, u.split, word_end) && !r.in_set(u.after_inf_long, u.inp, u.split, word_end))
      continue;
    return verb(stem) && mark(u.inf);
  }
  return false;
}

}  // namespace

RVM_SHARED_LOCALS(mark_ital_subcategory, 4);

}  // namespace itit61::categories
