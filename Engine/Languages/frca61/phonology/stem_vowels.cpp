// Two Canadian vowel rules: the high vowel between voiceless consonants
// that may go unsaid (petit, physique: the mark the speech stage reads),
// and the a of a stem said as the back A (passer, gagner, sable) where the
// letters after it call for it.
#include "Engine/Languages/dede61/categories/content.h"
#include "Engine/Languages/frca61/phonology/phonology.h"
#include "Engine/Languages/frca61/phonology/vowel_steps.h"

namespace frca61::phonology {

using rvm::PtrVar;

#define HIGH_DELETION_USES(X) HIGH_DELETION_ROWS(X) X(Fence, fence, "word")
RVM_USES(HighDeletionUses, HIGH_DELETION_USES);

bool mark_high_vowel_deletion(rvm::Rule& r, const HighDeletionUses& u, PtrVar p, PtrVar q) {
  return high_vowel_deletion_of(r, u, p, q);
}
RVM_SHARED(mark_high_vowel_deletion);

#define A_TO_A_USES(X)                               \
  X(Stream, phone, "phone")                          \
  X(Stream, inp, "inp")                              \
  X(Fence, fence, "word")                            \
  X(Value, vowel, "phone.class=vow")                 \
  X(Value, pause, "phone.name=#")                    \
  X(Value, long_, "phone.length=long")               \
  X(Value, vowel_letter, "inp.letter_type=vow")      \
  X(Value, con_letter, "inp.letter_type=con")        \
  X(Value, l, "inp.name=l")                          \
  X(Value, r_, "inp.name=r")                         \
  X(Value, t, "inp.name=t")                          \
  X(Ptr, start, "cur_word_start")                    \
  X(Ptr, end, "cur_word_end")                        \
  X(Ptr, span_left, "root_start")                    \
  X(Ptr, span_right, "root_end")                     \
  X(Text, front_a, "canfren.a")                      \
  X(Text, long_a, "canfren.long_a")                  \
  X(Texts, stem_endings, "stem_a.ions stem_a.ent stem_a.er stem_a.e") \
  X(Text, double_s, "stem_a.s")                      \
  X(Text, gn, "stem_a.n")                            \
  X(Texts, suffixes, "stem_a.abl_e stem_a.abl_es stem_a.abl_ment stem_a.abl_ent stem_a.abl_ite") \
  X(Text, abl, "stem_a.abl")                         \
  X(Set, endings, "stem_a.endings")                  \
  X(Set, kept_doubled, "stem_a.kept_doubled")        \
  X(Set, back_stems, "stem_a.back_stems")            \
  X(Set, kept_before_abl, "stem_a.kept_before_abl")  \
  X(Rule, first_root_vow, "first_root_vow")
RVM_USES(AToAUses, A_TO_A_USES);

// The stem's a is the back A before a doubled s or a gn (passer, gagner)
// and in the listed stems (sable, cadre); before -able, the a of the
// listed stems ahead of it (capable, not incapable); only where an ending
// of the list follows the a's consonants.
bool a_to_A_in_stems(rvm::Rule& r, const AToAUses& u) {
  const PtrVar a = r.ptr_local(), b = r.ptr_local(), at = r.ptr_local();
  using Letters = ::dede61::categories::WordLetters;
  const Letters word(r, u.inp, u.span_left.get(r), u.end.get(r), a, b);
  const Letters span(r, u.inp, u.span_left.get(r), u.span_right.get(r), a, b);
  const int n = word.size(), ns = span.size();
  // The letter index of a mark of the word (the run of marks before a
  // letter counts as that letter's place).
  auto index_of = [&](uint32_t mark) {
    const uint32_t x = r.context(mark, u.inp);
    for (int k = 0; k <= n; ++k) {
      const uint32_t m = word.mark_at(k);
      if (m == x || r.only_marks_between(m, x, u.inp) || r.only_marks_between(x, m, u.inp)) return k;
    }
    return -1;
  };
  // 1. The stem's end: before an inflectional ending and the vowels before
  // it, as far left as a vowel phone still precedes.
  int e = ns;
  bool placed = false;
  for (const rvm::use::Text& h : u.stem_endings) {
    if (placed || !span.ends(ns, h)) continue;
    const int end_of_stem = ns - h.count;
    int run = 0;
    while (end_of_stem - run > 0 && span.is(end_of_stem - run - 1, u.vowel_letter)) ++run;
    for (int c = end_of_stem - run; c <= end_of_stem && !placed; ++c) {
      at.set(r, span.mark_at(c));
      if (!r.test([&] { return r.call(u.first_root_vow, at); })) {
        e = c;
        placed = true;
      }
    }
  }
  // 2. The nearest a left of there, and 3. the vowel after its consonants.
  auto nearest_a = [&](uint32_t from) -> uint32_t {
    const std::vector<uint32_t> phones = phones_between(r, u.phone, u.start.get(r), from);
    for (std::size_t k = phones.size(); k-- > 0;)
      if (r.token_named(phones[k], u.front_a)) return phones[k];
    return 0;
  };
  uint32_t found = nearest_a(e == ns ? u.span_right.get(r) : span.mark_at(e));
  if (found == 0) return false;
  uint32_t c0 = rvm::tok_right(found);
  const uint32_t word_end = r.context(u.end.get(r), u.phone, rvm::Dir::left);
  for (rvm::Walk walk = r.walk(); !r.only_marks_between(c0, word_end, u.phone); walk.step()) {
    const uint32_t t = r.next_token(c0, u.phone);
    if (t == 0 || r.token_is(t, u.vowel) || r.token_is(t, u.pause)) break;
    c0 = rvm::tok_right(t);
  }
  const int k0 = index_of(c0), k8 = index_of(rvm::tok_right(found));
  // 4. What follows the consonants is an ending of the list.
  if (k0 < 0 || k8 < 0 || k0 >= n || !word.in(u.endings, k0, n)) return false;
  auto replace = [&](uint32_t vowel) {
    const PtrVar d0 = r.ptr_local(rvm::tok_left(vowel)), c8 = r.ptr_local(rvm::tok_right(vowel));
    r.insert(u.long_a, d0, c8);
    r.mark(u.long_, d0, c8);
    return true;
  };
  // 5a. A doubled s or a gn right after the a.
  if (k8 + 2 == k0 && word.is(k8, u.con_letter) && !word.is(k8, u.l) && !word.is(k8, u.r_) && !word.is(k8, u.t) &&
      (word.begins(k8 + 1, u.double_s) || word.begins(k8 + 1, u.gn)))
    return !word.in(u.kept_doubled, 0, k0) && replace(found);
  // 5b. A listed stem.
  if (word.in(u.back_stems, 0, k0)) return replace(found);
  // 5c. A listed stem before -able: the a ahead of it.
  bool suffix = false;
  for (const rvm::use::Text& h : u.suffixes) suffix = suffix || (n - k0 == h.count && word.begins(k0, h));
  if (!suffix || k0 < u.abl.count || !word.ends(k0, u.abl)) return false;
  const int k1 = k0 - u.abl.count;
  const uint32_t left_of = r.context(word.mark_at(k1), u.phone, rvm::Dir::left);
  const uint32_t one_left = r.next_token(left_of, u.phone, rvm::Dir::left);
  if (one_left == 0) return false;
  const uint32_t again = nearest_a(rvm::tok_left(one_left));
  if (again == 0 || !word.in(u.back_stems, 0, k1) || word.in(u.kept_before_abl, 0, k1)) return false;
  return replace(again);
}
RVM_SHARED(a_to_A_in_stems);

}  // namespace frca61::phonology
