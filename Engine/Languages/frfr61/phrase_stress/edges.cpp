// The opening and closing words of a French intonation phrase. At the
// start of a major phrase a few question and presentative openings stress
// their verb, wh-word or adverb; at the end an unstressed last word takes
// the stress, and a few closing words that lean on the word before lose
// it. Each rule hands back how far its words reach, so that the walk over
// the inner words leaves them alone.
#include "Engine/Languages/frfr61/phrase_stress/phrase_stress.h"
#include "Engine/Languages/frfr61/phrase_stress/words.h"

namespace frfr61::phrase_stress {
namespace {

using rvm::PtrVar;
using rvm::Rule;

#define EDGE_USES(X)                                \
  PHRASE_STRESS_VALUES(X)                           \
  X(Ptr, major_start, "major_phr_start")            \
  X(Ptr, null_ptr, "null_word_ptr")                 \
  X(Short, destressed, "destressed_level")          \
  X(Set, closing_pair_last, "word_pairs.last") \
  X(Set, closing_pair_first, "word_pairs.first") \
  X(Set, closing_adverbs, "phrase_end.adverbs")     \
  X(Text, je, "phrase_end.je")                      \
  X(Text, ce_word, "phrase_end.ce")                 \
  X(Text, after_de, "phrase_end.after_de")          \
  X(Rule, nonpickup, "get_nonpickup_word")
RVM_USES(EdgeUses, EDGE_USES);

bool fren_phr_init_wd_stress(Rule& r, const EdgeUses& u, PtrVar phrase_start, PtrVar phrase_end, PtrVar loop_start) {
  r.clear_fence();
  Around<EdgeUses> a(r, u);
  Marker<EdgeUses> m(r, u);
  const PtrVar n = r.ptr_local(), s = r.ptr_local(loop_start.get());
  r.call(u.nonpickup, phrase_start, phrase_end, n, s);
  const auto done = [&] {
    loop_start.set(r, s.get());
    return true;
  };
  if (!r.same(phrase_start, u.major_start)) return done();
  const uint32_t null = u.null_ptr.get(r);
  const uint32_t w0 = n.get() == 0 || n.get() == null ? 0 : a.self(n.get());
  if (w0 == 0) return done();
  // The opening words, read past the phrase's end (no fence).
  uint32_t w[6] = {w0};
  for (int i = 1; i < 6; ++i) w[i] = a.after_token(w[i - 1], false);
  const auto is = [&](int i, const rvm::use::Value& v) { return a.is(w[i], v); };
  const auto reach = [&](int i) { s.set(r, rvm::tok_right(w[i])); };
  // Qu'est-ce, où est-ce ...: the verb, and an adverb or a second
  // qu'est-ce after it.
  if ((is(0, u.wh) || is(0, u.que)) && is(1, u.be) && is(2, u.ce)) {
    m.mark(w[1], 1);
    reach(2);
    if (is(3, u.adv)) {
      m.mark(w[3], 1);
      reach(3);
    } else if (is(3, u.que) && is(4, u.ce) && is(5, u.be)) {
      m.mark(w[5], 1);
      reach(5);
    }
    return done();
  }
  if (is(0, u.ce) && is(1, u.be) && is(2, u.wh) && !is(2, u.que)) {
    m.mark(w[2], 1);
    reach(2);
    return done();
  }
  if (is(0, u.prep) && is(1, u.wh) && !is(1, u.que)) {
    m.mark(w[1], 1);
    reach(1);
    return done();
  }
  if (is(0, u.wh) && !is(0, u.que) && is(1, u.ce) && is(2, u.be)) {
    m.mark(w[2], 1);
    reach(2);
    return done();
  }
  if (is(0, u.que)) {
    uint32_t t = w[1];
    for (int k = 0; k < Rule::kScanSteps && a.is(t, u.pro); ++k) t = a.after_token(t, false);
    if (a.is(t, u.verb)) {
      m.mark(w[0], 0);
      return done();
    }
  }
  if (is(0, u.wh) && is(0, u.nounadj)) {
    if (is(1, u.verb)) m.mark(w[0], 1);
    return done();
  }
  if (is(0, u.wh)) m.mark(w[0], 1);
  return done();
}

bool fren_phr_final_wd_stress(Rule& r, const EdgeUses& u, PtrVar loop_start, PtrVar phrase_end, PtrVar loop_end) {
  Around<EdgeUses> a(r, u);
  Marker<EdgeUses> m(r, u);
  const auto done = [&] { return true; };
  const uint32_t last = a.near.token(phrase_end.get(), rvm::leftwards);
  if (last == 0) return done();
  const uint32_t before = a.before_token(last, true), before2 = a.before_token(before, true);
  const int level = r.field(last, u.stress_level);
  const auto first_of_loop = [&](uint32_t t) { return t != 0 && a.self(loop_start.get()) == t; };
  const auto in = [&](const rvm::use::Set& set, uint32_t from, uint32_t to) {
    return r.in_set(set, u.inp, r.ptr_local(from), r.ptr_local(to));
  };
  // The last two words, when a gap parts them and the one before them is
  // a noun, adjective or pronoun that is no comparative and no subject.
  const bool pair = before != 0 && rvm::tok_left(last) != rvm::tok_right(before) && before2 != 0 &&
                    (a.is(before2, u.nounadj) || a.is(before2, u.pro)) && !a.is(before2, u.compare) &&
                    !a.is(before2, u.subj);
  // A closing je or ce (puis-je, est-ce) keeps its level.
  if (a.spelled(last, u.je) || a.spelled(last, u.ce_word)) {
    loop_end.set(r, rvm::tok_left(last));
    return done();
  }
  if (level < 1) {
    loop_end.set(r, rvm::tok_left(last));
    m.mark(last, 1);
    return done();
  }
  if ((a.is(last, u.adv) || a.is(last, u.nounadj)) && (a.is(before, u.nounadj) || a.is(before, u.pro)) &&
      !a.is(before, u.pastpart) && !a.is(before, u.prespart) && !a.is(before, u.compare) && !a.is(before, u.subj) &&
      !first_of_loop(before) && in(u.closing_adverbs, rvm::tok_left(last), phrase_end.get())) {
    loop_end.set(r, rvm::tok_left(last));
    m.mark(last, u.destressed.get(r));
    return done();
  }
  if (a.spelled(last, u.after_de) && a.is(before, u.de) && !a.is(before, u.det) && !first_of_loop(before)) {
    loop_end.set(r, rvm::tok_left(before));
    m.mark(last, u.destressed.get(r));
    return done();
  }
  if (pair && in(u.closing_pair_first, rvm::tok_left(before), rvm::tok_right(before)) &&
      in(u.closing_pair_last, rvm::tok_left(last), phrase_end.get())) {
    loop_end.set(r, rvm::tok_left(before));
    m.mark(before, u.destressed.get(r));
  }
  return done();
}

}  // namespace

RVM_SHARED_LOCALS(fren_phr_init_wd_stress, 16);
RVM_SHARED_LOCALS(fren_phr_final_wd_stress, 24);

}  // namespace frfr61::phrase_stress
