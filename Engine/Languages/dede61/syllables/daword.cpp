// The stress of a da-word (darauf, dafür, damit): on its first part or on
// its last, by whether it opens the sentence, its root's letters, the
// verbs that follow it to the phrase's end and the words before it.
#include "Engine/Languages/dede61/categories/content.h"
#include "Engine/Languages/dede61/syllables/syllables_rules.h"

namespace dede61::syllables {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::use::Text;

#define DAWORD_USES(X)                                 \
  X(Stream, inp, "inp")                                \
  X(Stream, word, "word")                              \
  X(Stream, morph, "morph")                            \
  X(Stream, phone, "phone")                            \
  X(Fence, phrase, "inton_phr")                        \
  X(Value, vow, "phone.class=vow")                     \
  X(Value, schwa, "phone.name=@")                      \
  X(Value, vow_letter, "inp.letter_type=vow")          \
  X(Value, root, "morph.name=root")                    \
  X(Value, aux, "word.category=aux")                   \
  X(Value, verb, "word.category=verb")                 \
  X(Ptr, start, "cur_word_start")                      \
  X(Ptr, end, "cur_word_end")                          \
  X(Ptr, root_start, "root_start")                     \
  X(Ptr, sentence_start, "sentence_start")             \
  X(Short, placed, "word_stress_placed")               \
  X(Text, unstressed, "daword.wo")                     \
  X(Text, final_unless_verb, "daword.mit")             \
  X(Texts, final_roots, kFinalRoots)                   \
  X(Text, before_phrase, "daword.und")                 \
  X(Text, before_word, "daword.rauf")                  \
  X(Text, final_before, "daword.kommt")                \
  X(Set, one_before, "words.set_136")                  \
  X(Set, two_before, "words.set_137")                  \
  X(Set, three_before, "words.set_138")                \
  X(Rule, stress, "insert_ger_particle_stress")
constexpr char kFinalRoots[] = "daword.her daword.hin daword.neben daword.heim daword.zu daword.be";
RVM_USES(DawordUses, DAWORD_USES);

// The word opens the sentence: it starts where the sentence does, or no
// word stands before it on the word stream (the sentence's start may lie
// on marks before the word stream's own).
bool opens_sentence(Rule& r, const DawordUses& u, const Places& at, uint32_t start) {
  if (start == 0) return false;
  rvm::Walk walk = r.walk();
  for (uint32_t x = start;;) {
    if (at.same(x, u.sentence_start.get(r))) return true;
    const uint32_t n = r.step(x, u.word, rvm::leftwards);
    if (n == 0) return true;
    if (!rvm::is_mark(n)) return false;
    x = n;
    walk.step();
  }
}

bool assign_stress_in_daword(Rule& r, const DawordUses& u) {
  const Places at(r);
  const uint32_t start = u.start.get(r), end = u.end.get(r);
  // Only the first part of a longer word, beginning with its root: not a
  // da-word of its own.
  if (!r.error_raised() && start != 0 && end != 0) {
    const uint32_t w = r.token_after(start, u.word);
    const uint32_t m = r.token_after(start, u.morph);
    if (w != 0 && !at.same(rvm::tok_right(w), end) && r.token_is(m, u.root)) return false;
  }
  auto stress_at = [&](const rvm::use::Ptr& p) {
    const PtrVar at_var = r.ptr_local(p.get(r));
    r.call(u.stress, at_var);
    return u.placed.set(r, int16_t{1});
  };
  // When the analysis left the whole word one root (dafür, dabei), its
  // first part is da up to its vowel, and the root begins after it; the
  // first part's stress is then the word's first full vowel.
  const bool whole_root = at.same(u.root_start.get(r), start);
  const PtrVar root_from = r.ptr_local(u.root_start.get(r));
  if (whole_root && start != 0 && end != 0) {
    const categories::WordLetters w(r, u.inp, r.ptr_local(start), r.ptr_local(end));
    for (int k = 0; k + 1 < w.size(); ++k)
      if (w.is(k, u.vow_letter)) {
        root_from.set(r, w.mark_at(k + 1));
        break;
      }
  }
  auto initial = [&] {
    if (!whole_root) return stress_at(u.root_start);
    for (uint32_t t : tokens_between(r, at, u.phone, start, end))
      if (r.token_is(t, u.vow) && !r.token_is(t, u.schwa)) {
        const PtrVar after = r.ptr_local(rvm::tok_right(t));
        r.call(u.stress, after);
        break;
      }
    return u.placed.set(r, int16_t{1});
  };
  auto final_ = [&] { return stress_at(u.end); };
  // The words before: Q the end of the one right before, P1..P3 the starts
  // of the one, two and three words before; a step over a phrase boundary
  // (other than the word's own start) is not taken.
  uint32_t q = 0, p[3] = {0, 0, 0};
  if (start != 0) {
    uint32_t x = start;
    for (int k = 0; k < 3; ++k) {
      if (k > 0 && r.on_stream(x, u.phrase)) break;
      const uint32_t mark = r.step(x, u.word, rvm::leftwards);
      if (mark == 0 || !rvm::is_mark(mark) || r.on_stream(mark, u.phrase)) break;
      const uint32_t token = r.next_token(mark, u.word, rvm::leftwards);
      if (token == 0) break;
      if (k == 0) q = mark;
      p[k] = rvm::tok_left(token);
      x = p[k];
    }
  }
  auto begins = [&](const auto& from, const Text& t) {
    return r.scan(from, u.inp, rvm::rightwards) && r.text(t);
  };
  if (begins(u.start, u.unstressed)) return true;
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  const categories::WordLetters root(r, u.inp, root_from, r.ptr_local(end));
  auto root_is = [&](const Text& t) { return root.size() == t.count && root.begins(0, t); };
  if (opens_sentence(r, u, at, start)) {
    for (const Text& t : u.final_roots)
      if (begins(root_from, t)) return final_();
    if (root_is(u.final_unless_verb)) {
      const uint32_t after = r.token_after(end, u.word);
      if (!r.token_is(after, u.aux) && !r.token_is(after, u.verb)) return final_();
    }
    if (root_is(u.before_word)) {
      const PtrVar after = r.ptr_local();
      if (r.scan(u.end, u.inp, rvm::rightwards) && r.text(u.final_before) && r.keep_scan(after) &&
          r.on_stream(after.get(), u.word))
        return final_();
    }
    return initial();
  }
  const std::vector<uint32_t> next = tokens_between(r, at, u.word, end, 0, u.phrase);
  if (p[0] != 0 && r.on_stream(p[0], u.phrase) && next.empty()) {
    a.set(r, p[0]);
    b.set(r, q);
    const categories::WordLetters before(r, u.inp, a, b);
    if (before.size() == u.before_phrase.count && before.begins(0, u.before_phrase)) return initial();
  }
  // Verbs, then at most one auxiliary, to the phrase's end.
  std::size_t k = 0;
  while (k < next.size() && r.token_is(next[k], u.verb)) ++k;
  if (k < next.size() && r.token_is(next[k], u.aux)) ++k;
  if (k != next.size()) return final_();
  const rvm::use::Set* sets[3] = {&u.one_before, &u.two_before, &u.three_before};
  for (int n = 0; n < 3; ++n) {
    if (p[n] == 0) break;
    a.set(r, p[n]);
    b.set(r, q);
    if (r.in_set(*sets[n], u.inp, a, b)) return initial();
  }
  return final_();
}

}  // namespace

RVM_SHARED_LOCALS(assign_stress_in_daword, 24);

}  // namespace dede61::syllables
