// Roots whose stress no letter pattern gives: a root that begins with a
// lexical prefix (stressed on its second syllable), the words whose stress
// depends on their word class, and two groups of listed words with a fixed
// placement.
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;

// The last three rules are the stages that exceptional_stress_from_dict tries in turn, bound by
// the names multi_stress, except_stress1 and except_stress2. rootHasLexPrefix has to be set for
// the current root before the rule is called, since it decides whether those stages are used at
// all.
#define EXCEPTIONAL_USES(X)                \
  X(Stream, syllable, "syllable")          \
  X(Fences, fence, "stress.fence")         \
  X(Short, lex_prefix, "rootHasLexPrefix") \
  X(Rule, stressval, "insert_stressval")   \
  X(Rule, multi, "multi_stress")           \
  X(Rule, group1, "except_stress1")        \
  X(Rule, group2, "except_stress2")
RVM_USES(ExceptionalUses, EXCEPTIONAL_USES);

// Returns true once the root is dealt with, and false when neither the prefix nor any of the three
// stages claims it.
bool exceptional_stress_from_dict(Rule& r, const ExceptionalUses& u, PtrVar root_start, PtrVar root_end) {
  // A lexical prefix settles the matter by itself. True is returned even when the root has no
  // second syllable and nothing was inserted, so a prefixed root never reaches the word lists.
  if (u.lex_prefix.get(r) == 1) {
    const uint32_t first = r.token_after(root_start.get(), u.syllable);
    const uint32_t second = first != 0 ? r.token_after(rvm::tok_right(first), u.syllable) : 0;
    if (second != 0) {
      const PtrVar a = r.ptr_local(), b = r.ptr_local();
      const ShortVar one = r.short_local(1);
      a.set(r, rvm::tok_left(second));
      b.set(r, rvm::tok_right(second));
      r.call(u.stressval, a, b, one);
    }
    return true;
  }
  // The order is a priority, since evaluation stops at the first true. A root found both in
  // multi_stress and in a later list is stressed by its word class.
  return r.call(u.multi, root_start, root_end) || r.call(u.group1, root_start, root_end) ||
         r.call(u.group2, root_start, root_end);
}

#define GROUP1_USES(X)                        \
  X(Stream, inp, "inp")                       \
  X(Stream, syllable, "syllable")             \
  X(Fences, fence, "stress.fence")            \
  X(Short, alternation, "alternation_stress") \
  X(Short, ending, "root_ending_stress")      \
  X(Token, var, "syll_var")                   \
  X(Set, s461, "stress_second")               \
  X(Set, s462, "stress_first_two")            \
  X(Set, s463, "stress_first_and_last")       \
  X(Set, s464, "stress_first_ending")         \
  X(Set, s465, "stress_ending_second")        \
  X(Rule, stressval, "insert_stressval")
RVM_USES(Group1Uses, GROUP1_USES);

// Each list stands for a fixed placement over the first two syllables or over the first and the
// rest. A branch counts only if the root is in its set and its insertions succeed; otherwise the
// next set is tried, and false at the end sends the caller on to except_stress2.
bool except_stress1(Rule& r, const Group1Uses& u, PtrVar root_start, PtrVar root_end) {
  const uint32_t start = r.context(root_start.get(), u.syllable);
  const uint32_t first = r.token_after(start, u.syllable);
  const uint32_t second = first != 0 ? r.token_after(rvm::tok_right(first), u.syllable) : 0;
  // Every placement below needs the edges of both syllables, so a root of one syllable leaves
  // before any list is looked up.
  if (second == 0) return false;
  // Neighbouring spans share an edge: the first syllable runs from start to e1 and the second from
  // e1 to e2.
  const uint32_t e1 = rvm::tok_right(first), e2 = rvm::tok_right(second);
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  const ShortVar one = r.short_local(1);
  // Two ways to mark a span: put writes a given value directly into the syllable stream, while
  // primary hands the edges to insert_stressval with the value 1.
  auto put = [&](uint32_t from, uint32_t to, int16_t v) { return insert_syllable(r, u.syllable, u.var, from, to, v); };
  auto primary = [&](uint32_t from, uint32_t to) {
    a.set(r, from);
    b.set(r, to);
    return r.call(u.stressval, a, b, one);
  };
  const int16_t alt = u.alternation.get(r), ending = u.ending.get(r);
  if (r.in_set(u.s461, u.inp, root_start, root_end) && primary(e1, e2)) return true;
  if (r.in_set(u.s462, u.inp, root_start, root_end) && put(start, e1, alt) && put(e1, e2, alt)) return true;
  if (r.in_set(u.s463, u.inp, root_start, root_end) && put(start, e1, alt)) {
    // The closing span covers everything after the second syllable. In a root of three syllables
    // that is just the third. With two syllables last equals e2, nothing is left to mark, and the
    // branch does not succeed.
    const uint32_t last = r.context(root_end.get(), u.syllable);
    if (last != 0 && last != e2 && put(e2, last, alt)) return true;
  }
  if (r.in_set(u.s464, u.inp, root_start, root_end) && put(start, e1, alt) && put(e1, e2, ending)) return true;
  // The mirror of the set before it: the ending's value goes on the first syllable and the primary
  // stress on the second.
  if (r.in_set(u.s465, u.inp, root_start, root_end) && put(start, e1, ending) && primary(e1, e2)) return true;
  return false;
}

#define GROUP2_USES(X)                        \
  X(Stream, inp, "inp")                       \
  X(Stream, syllable, "syllable")             \
  X(Fences, fence, "stress.fence")            \
  X(Text, whole_root, "stress.whole_root")    \
  X(Set, s466, "strong_final")                \
  X(Set, s467, "strong_final_2")              \
  X(Set, s468, "strong_penult")               \
  X(Set, s469, "strong_penult_2")             \
  X(Set, s470, "strong_antepenult")           \
  X(Set, s471, "long_final")                  \
  X(Set, s472, "long_final_2")                \
  X(Set, s473, "long_penult")                 \
  X(Set, s474, "long_antepenult")             \
  X(Set, s475, "long_penult_2")               \
  X(Set, s476, "stress_first")                \
  X(Rule, strong, "apply_strong_alternation") \
  X(Rule, long_alt, "apply_long_alternation") \
  X(Rule, stressval, "insert_stressval")
RVM_USES(Group2Uses, GROUP2_USES);

// Chooses between two alternation rules and their arguments by set membership. The sets are tried
// in the order written and the first hit decides, so a root listed twice follows the earlier one.
bool except_stress2(Rule& r, const Group2Uses& u, PtrVar root_start, PtrVar root_end) {
  const ShortVar s = r.short_local(1), n = r.short_local(0);
  const PtrVar at = r.ptr_local(), b = r.ptr_local();
  auto in_set = [&](const rvm::use::Set& set) { return r.in_set(set, u.inp, root_start, root_end); };
  // Both arguments are set anew on each call, as the two locals are shared by all branches. The
  // rule's result is not examined: membership in a set is enough to claim the root.
  auto place = [&](const rvm::use::Rule& rule, int16_t value, int16_t count) {
    s.set(r, value);
    n.set(r, count);
    r.call(rule, s, n);
    return true;
  };
  // The second argument follows the sets, with 0 for the final ones, 1 for the penult and 2 for
  // the antepenult. The first is 1 or 2 within each group. The long sets further down use the same
  // numbering with the other rule.
  if (in_set(u.s466)) return place(u.strong, 1, 0);
  if (in_set(u.s467)) return place(u.strong, 2, 0);
  if (in_set(u.s468)) return place(u.strong, 1, 1);
  if (in_set(u.s469)) return place(u.strong, 2, 1);
  if (in_set(u.s470)) return place(u.strong, 1, 2);
  if (r.scan(root_start, u.inp, rvm::rightwards, rvm::unfenced) && r.text(u.whole_root) && r.keep_scan(at) &&
      r.only_marks_between(r.context(at.get(), u.inp), root_end.get(), u.inp))
    return place(u.strong, 2, 2);
  if (in_set(u.s471)) return place(u.long_alt, 1, 0);
  if (in_set(u.s472)) return place(u.long_alt, 2, 0);
  if (in_set(u.s473)) return place(u.long_alt, 1, 1);
  if (in_set(u.s475)) return place(u.long_alt, 2, 1);
  if (in_set(u.s474)) return place(u.long_alt, 1, 2);
  // A listed root counts as handled even if no syllable is found to stress.
  if (in_set(u.s476)) {
    at.set(r, r.context(root_start.get(), u.syllable));
    const uint32_t first = r.token_after(at.get(), u.syllable);
    if (first != 0) {
      b.set(r, rvm::tok_right(first));
      s.set(r, 1);
      r.call(u.stressval, at, b, s);
    }
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
#define NVA_USES(X)                               \
  X(Stream, inp, "inp")                           \
  X(Stream, word, "word")                         \
  X(Streams, fence, "stress.nva_fence")           \
  X(Value, noun, "word.category=noun")            \
  X(Value, verb, "word.category=verb")            \
  X(Value, adj, "word.category=adj")              \
  X(Value, adv, "word.category=adv")              \
  X(Value, be, "word.subcat=be")                  \
  X(Short, reading, "nva_reading")                \
  X(Short, reading_noun, "reading_noun")          \
  X(Short, reading_verb, "reading_verb")          \
  X(Short, reading_adj, "reading_adj")            \
  X(Ptr, prev_start, "prev_word_start")           \
  X(Ptr, prev_end, "prev_word_end")               \
  X(Ptr, next_start, "next_word_start")           \
  X(Ptr, next_end, "next_word_end")               \
  X(Set, before_adj, "before_adjective")          \
  X(Rule, from_morphs, "get_root_POS_from_morph") \
  X(Rule, copula, "is_copula_verb")
RVM_USES(NvaUses, NVA_USES);

// Whether the word is read as a noun, a verb or an adjective: its morphs
// first, then its category, then the word before it.
bool test_nva(Rule& r, const NvaUses& u, PtrVar start, PtrVar end) {
  const PtrVar ws = r.ptr_local(), we = r.ptr_local();
  // Widens the root to the edges of its word, leftwards from its start and rightwards from its
  // end, because the category belongs to the word and not to the root inside it.
  ws.set(r, r.context(start.get(), u.word, rvm::leftwards));
  we.set(r, r.context(end.get(), u.word));
  r.fence(u.fence);
  // nva_reading is passed along as an argument, and when this rule succeeds the function returns
  // without setting a reading of its own.
  if (r.call(u.from_morphs, ws, start, end, we, u.reading)) return true;
  if (const uint32_t next = r.token_after(we.get(), u.word); next != 0) {
    u.next_start.set(r, rvm::tok_left(next));
    u.next_end.set(r, rvm::tok_right(next));
  }
  const uint32_t word = r.token_after(ws.get(), u.word);
  // Checked in a fixed order, so a token that matched more than one of these categories would be
  // read as the first.
  if (r.token_is(word, u.noun)) return u.reading.set(r, u.reading_noun.get(r));
  if (r.token_is(word, u.verb)) return u.reading.set(r, u.reading_verb.get(r));
  if (r.token_is(word, u.adj)) return u.reading.set(r, u.reading_adj.get(r));
  // The word before, past any adverbs.
  uint32_t before = r.token_before(ws.get(), u.word);
  while (r.token_is(before, u.adv)) before = r.token_before(rvm::tok_left(before), u.word);
  if (before != 0) {
    // The pointers must be set first, as both the copula rule and the set lookup work on the span
    // between them. With the adverbs already skipped, a root after "is very" is judged by "is" and
    // read as an adjective.
    u.prev_start.set(r, rvm::tok_left(before));
    u.prev_end.set(r, rvm::tok_right(before));
    if (r.token_is(before, u.be) || r.call(u.copula, u.prev_start, u.prev_end) ||
        r.in_set(u.before_adj, u.inp, u.prev_start, u.prev_end))
      return u.reading.set(r, u.reading_adj.get(r));
  }
  // Zero means undecided, and writing it also clears the reading left by an earlier call.
  // full_reading in multi_stress depends on this to know that it should try its next test.
  return u.reading.set(r, 0);
}

}  // namespace

// The names of these rules also appear as strings in the tables of their callers, such as test_nva
// in CLASS_STRESS_USES and except_stress1 in EXCEPTIONAL_USES, so a renamed rule needs the
// matching row changed too.
RVM_SHARED(test_nva);
RVM_SHARED(exceptional_stress_from_dict);
RVM_SHARED(except_stress1);
RVM_SHARED(except_stress2);

}  // namespace enus61
