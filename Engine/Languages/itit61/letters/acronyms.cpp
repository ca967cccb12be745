// Italian runs of capitals: spelled letter by letter when no Italian word
// could be written so (no vowel, vowels only, or a cluster no Italian
// word begins or ends with), read as a word otherwise; and the two
// cluster tests, which the prefix stripping of the word categories reads
// too.
#include <cstdint>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/itit61/letters/letters.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace itit61::letters {
namespace acronyms {
namespace {

using lang_common::text::each_char;
using lang_common::text::kMaxLetterRun;
using rvm::PtrVar;
using rvm::use::Text;

#define ITAL_ACROTEST_USES(X)                \
  X(Stream, inp, "inp")                      \
  X(Value, vow, "inp.letter_type=vow")       \
  X(Value, con, "inp.letter_type=con")       \
  X(Set, read, "acronyms_read")              \
  X(Set, spelled, "acronyms_spelled")        \
  X(Rule, onset, "ital_legal_initial_cons")  \
  X(Rule, coda, "ital_legal_final_cons")
RVM_USES(ItalAcrotestUses, ITAL_ACROTEST_USES);

// Spelled (true) or read as a word (false): the first test that applies
// decides. A glide letter is no vowel here.
bool ital_acrotest(rvm::Rule& r, const ItalAcrotestUses& u, PtrVar start, PtrVar end) {
  if (r.in_set(u.read, u.inp, start, end)) return false;
  if (r.in_set(u.spelled, u.inp, start, end)) return true;
  uint32_t first = 0, last = 0;
  int count = 0, vowels = 0;
  const PtrVar walk = r.ptr_local();
  each_char(r, u.inp, start, end, walk, [&] {
    const uint32_t t = r.next_token(walk.get(), u.inp);
    if (first == 0) first = t;
    last = t;
    if (r.token_is(t, u.vow)) ++vowels;
    return ++count < kMaxLetterRun;
  });
  if (vowels == 0 || vowels == count) return true;
  if (count >= 7) return false;
  if (!r.token_is(first, u.vow) && !r.call(u.onset, start)) return true;
  return r.token_is(last, u.con) && !r.call(u.coda, end);
}

// The consonant tokens of a cluster, in their order; how many there were
// (kept up to kClusterKept).
constexpr int kClusterKept = 4;
struct Cluster {
  uint32_t tokens[kClusterKept] = {};
  int size = 0;
  uint32_t at(int k) const { return k < size && k < kClusterKept ? tokens[k] : 0; }
};

#define ITAL_INITIAL_CONS_USES(X)                      \
  X(Stream, inp, "inp")                                \
  X(Value, vow, "inp.letter_type=vow")                 \
  X(Value, con, "inp.letter_type=con")                 \
  X(Value, glid, "inp.letter_type=glid")               \
  X(Text, never_alone, "onset.never_alone")            \
  X(Text, its_vowel, "onset.never_alone_vowel")        \
  X(Text, s, "onset.s")                                \
  X(Text, r_after, "onset.r")                          \
  X(Text, p, "onset.p")                                \
  X(Text, b, "onset.b")                                \
  X(Text, l, "onset.l")                                \
  X(Text, g, "onset.g")                                \
  X(Text, c, "onset.c")                                \
  X(Text, n, "onset.n")                                \
  X(Text, k, "onset.k")                                \
  X(Text, f, "onset.f")                                \
  X(Text, t, "onset.t")                                \
  X(Text, d, "onset.d")                                \
  X(Text, triple, "onset.triple")                      \
  X(Text, pairs, "onset.pairs")
RVM_USES(ItalInitialConsUses, ITAL_INITIAL_CONS_USES);

// The cluster spells the letters of the literal from place `from` on,
// as many as it has.
bool spells_at(const rvm::Rule& r, const Cluster& c, const Text& t, int from) {
  if (c.size > kClusterKept || from + c.size > t.count) return false;
  for (int k = 0; k < c.size; ++k)
    if (r.token_name(c.tokens[k], t.stream) != t.data()[from + k]) return false;
  return true;
}
// The cluster spells the literal exactly.
bool spells(const rvm::Rule& r, const Cluster& c, const Text& t) { return c.size == t.count && spells_at(r, c, t, 0); }
// The cluster is two letters and one of the pairs the literal holds one
// after the other.
bool one_of_pairs(const rvm::Rule& r, const Cluster& c, const Text& t) {
  if (c.size != 2) return false;
  for (int k = 0; k + 2 <= t.count; k += 2)
    if (spells_at(r, c, t, k)) return true;
  return false;
}

// The consonants from pos up to the first vowel are a legal onset: the
// first alternative that holds, each but the one of s, p or b and l
// ending where it says. The consonant that never stands alone stands
// alone before its own vowel, as q before u: the u is a vowel letter,
// so without that every word of qu ("QUANTO", "QUESTO") was spelled.
// The glide letter y that begins a word stands as its consonant
// ("YOGA", "YOGURT"): a glide is no vowel, and without that no word of
// y was ever read. The prefix stripping asks only at a consonant, so y
// reaches this test from the runs of capitals alone.
bool ital_legal_initial_cons(rvm::Rule& r, const ItalInitialConsUses& u, PtrVar pos) {
  Cluster c;
  uint32_t at = pos.get(), t = 0;
  const auto in_cluster = [&](uint32_t k) { return r.token_is(k, u.con) || (c.size == 0 && r.token_is(k, u.glid)); };
  for (; c.size < kMaxLetterRun && (t = r.next_token(at, u.inp)) != 0 && in_cluster(t); ++c.size) {
    if (c.size < kClusterKept) c.tokens[c.size] = t;
    at = rvm::tok_right(t);
  }
  if (!r.token_is(t, u.vow)) return false;
  const auto is = [&](int k, const Text& l) { return r.token_named(c.at(k), l); };
  const auto any = [&](int k, std::initializer_list<const Text*> ls) {
    for (const Text* l : ls)
      if (is(k, *l)) return true;
    return false;
  };
  if (c.size == 1 && (!is(0, u.never_alone) || r.token_named(t, u.its_vowel))) return true;
  if (is(0, u.s) && (c.size == 2 || (c.size == 3 && is(2, u.r_after)))) return true;
  if (spells(r, c, u.triple)) return true;
  if (c.size >= 3 && is(0, u.s) && any(1, {&u.p, &u.b}) && is(2, u.l)) return true;
  if (c.size == 2 && any(0, {&u.g, &u.c}) && is(1, u.n)) return true;
  if (c.size == 2 && any(0, {&u.p, &u.c, &u.k, &u.g, &u.f, &u.b}) && is(1, u.l)) return true;
  if (c.size == 2 && any(0, {&u.p, &u.c, &u.t, &u.k, &u.g, &u.f, &u.b, &u.s, &u.d}) && is(1, u.r_after)) return true;
  return one_of_pairs(r, c, u.pairs);
}

#define ITAL_FINAL_CONS_USES(X)           \
  X(Stream, inp, "inp")                   \
  X(Value, con, "inp.letter_type=con")    \
  X(Text, s, "rewrite.to_s")              \
  X(Text, l, "coda.l")                    \
  X(Text, d, "rewrite.to_d")              \
  X(Text, s_after_l, "rewrite.to_s_cedilla") \
  X(Text, t, "coda.t")                    \
  X(Text, r_first, "coda.r")              \
  X(Text, n, "rewrite.to_n")              \
  X(Text, h, "coda.h")                    \
  X(Text, z, "coda.z")                    \
  X(Text, f, "coda.f")
RVM_USES(ItalFinalConsUses, ITAL_FINAL_CONS_USES);

// The consonants that end at pos are a legal word end: one consonant, or
// one of the listed pairs; three never.
bool ital_legal_final_cons(rvm::Rule& r, const ItalFinalConsUses& u, PtrVar pos) {
  uint32_t last = 0, before = 0, third = 0;
  last = r.token_before(pos.get(), u.inp);
  if (!r.token_is(last, u.con)) return false;
  before = r.token_before(rvm::tok_left(last), u.inp);
  if (!r.token_is(before, u.con)) return true;
  third = r.token_before(rvm::tok_left(before), u.inp);
  if (r.token_is(third, u.con)) return false;
  const auto is = [&](uint32_t t, const Text& l) { return r.token_named(t, l); };
  if (is(last, u.s)) return true;
  if (is(before, u.l) && (is(last, u.d) || is(last, u.s_after_l) || is(last, u.t))) return true;
  if (is(before, u.r_first) && (is(last, u.d) || is(last, u.s_after_l) || is(last, u.t) || is(last, u.n))) return true;
  if (is(before, u.s) &&
      (is(last, u.l) || is(last, u.t) || is(last, u.n) || is(last, u.h) || is(last, u.s) || is(last, u.z)))
    return true;
  const bool doubles = is(before, u.f) || is(before, u.l) || is(before, u.n) || is(before, u.z);
  return doubles && r.token_name(before, u.inp) == r.token_name(last, u.inp);
}

#define ACROTEST_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "italian", "ital_acrotest")
RVM_USES(AcrotestHookUses, ACROTEST_HOOK_USES);

}  // namespace
}  // namespace acronyms

RVM_SHARED_AS(ital_acrotest, acronyms::ital_acrotest);
RVM_SHARED_AS(acrotest, (lang_common::frame::language_making_hook<acronyms::AcrotestHookUses>));
RVM_SHARED_AS(ital_legal_initial_cons, acronyms::ital_legal_initial_cons);
RVM_SHARED_AS(ital_legal_final_cons, acronyms::ital_legal_final_cons);

}  // namespace itit61::letters
