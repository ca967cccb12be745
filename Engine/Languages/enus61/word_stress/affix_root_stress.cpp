// Stress of a word's prefixes and of its stress-bearing suffix, and the
// root stress the pattern rules fall back on: the dispatcher over the
// pattern rules, the weight-sensitive default, the words of Spanish
// origin, and the two alternations through which a main stress is written
// with the secondary stresses before it.
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;
using Lit = rvm::use::Text;

// The first full (not reduced) vowel from the position, or with last_reduced
// the last reduced one when there is no full one before stop.
uint32_t first_full_vowel(const Rule& r, int32_t phone, const rvm::use::Value& vow, const rvm::use::Value& red,
                          uint32_t from, uint32_t stop, bool last_reduced) {
  // Holds the latest reduced vowel seen. For two reduced vowels and no full one the second is
  // returned with last_reduced, and 0 without it.
  uint32_t reduced = 0;
  // The walk ends when the marks passed include stop. A stop of 0 sets no limit, which is how
  // assign_suffix_stress calls it.
  for (uint32_t t = r.token_after(from, phone, stop); t != 0; t = r.token_after(rvm::tok_right(t), phone, stop)) {
    if (!r.token_is(t, vow)) continue;
    // A full vowel wins at once, even after reduced ones.
    if (!r.token_is(t, red)) return t;
    reduced = t;
  }
  return last_reduced ? reduced : 0;
}

// ---------------------------------------------------------------------------
#define PREFIX_USES(X)                       \
  X(Stream, inp, "inp")                      \
  X(Stream, phone, "phone")                  \
  X(Stream, morph, "morph")                  \
  X(Fences, fence, "stress.fence")           \
  X(Streams, fence2, "stress.fence2")        \
  X(Value, root, "morph.name=root")          \
  X(Value, vow, "phone.class=vow")           \
  X(Value, red, "phone.manner_of_artic=red") \
  X(Short, prefixes, "numPrefixes")          \
  X(Short, prefix_stress, "prefixStress")    \
  X(Ptr, morph_end, "morph_end")             \
  X(Text, ex, "stress.prefix_ex")            \
  X(Text, mini, "stress.prefix_mini")        \
  X(Set, primary_a, "prefix_primary")        \
  X(Set, primary_b, "prefix_primary_2")      \
  X(Set, secondary, "prefix_secondary")      \
  X(Rule, insert, "insert_stress")
RVM_USES(PrefixUses, PREFIX_USES);

// Visits numPrefixes morphs from start, gives each a value of 0, 1 or 2 and writes it on the
// prefix's vowel through insert_stress. morph_pos is left at the end of the last prefix visited,
// or at start when there is none.
bool assign_prefix_stress(Rule& r, const PrefixUses& u, PtrVar start, PtrVar morph_pos) {
  // Finds the first root at or after start and publishes its right edge in morph_end, which the
  // set lookups below and the root stress rules read. Without a root token morph_end keeps its
  // earlier value.
  for (uint32_t t = r.token_after(start.get(), u.morph); t != 0; t = r.token_after(rvm::tok_right(t), u.morph))
    if (r.token_is(t, u.root)) {
      u.morph_end.set(r, rvm::tok_right(t));
      break;
    }
  r.fence(u.fence2);
  const PtrVar v_start = r.ptr_local(), v_end = r.ptr_local(), from = r.ptr_local(), to = r.ptr_local(),
               at = r.ptr_local();
  const ShortVar value = r.short_local(0);
  uint32_t pos = start.get();
  for (int k = 0; k < u.prefixes.get(r); ++k) {
    const uint32_t prefix = r.token_after(pos, u.morph);
    // Fewer morphs than numPrefixes end the loop early, and pos stays at the last one handled.
    if (prefix == 0) break;
    const uint32_t p_start = rvm::tok_left(prefix), p_end = rvm::tok_right(prefix);
    // Reduced vowels are accepted here, so that a prefix with nothing but reduced vowels still
    // gets its 0 written.
    const uint32_t vowel = first_full_vowel(r, u.phone, u.vow, u.red, p_start, p_end, true);
    // True when the literal covers the whole prefix: after the match only marks may lie before
    // p_end. A longer prefix that merely begins with the same letters fails.
    auto exactly = [&](const Lit& lit) {
      from.set(r, p_start);
      return r.scan(from, u.inp, rvm::rightwards, rvm::unfenced) && r.text(lit) && r.keep_scan(at) &&
             r.only_marks_between(r.context(at.get(), u.inp), p_end, u.inp);
    };
    // The starting value is 1 for the two exact spellings and 2 for other prefixes; the tests
    // below may replace it.
    int16_t v = exactly(u.ex) || exactly(u.mini) ? 1 : 2;
    // A reduced vowel settles the value at 0 and the sets are not consulted, whatever the spelling
    // said.
    if (vowel != 0 && r.token_is(vowel, u.red)) {
      v = 0;
    } else {
      // The span looked up runs from the prefix to the root's end, not to the prefix's end, so an
      // entry can depend on the root as well. Primary sets outrank the secondary one, and a prefix
      // in none of them keeps its starting value: an exact spelling found in the secondary set
      // alone drops from 1 to 2.
      from.set(r, p_start);
      to.set(r, u.morph_end.get(r));
      if (r.in_set(u.primary_a, u.inp, from, to) || r.in_set(u.primary_b, u.inp, from, to))
        v = 1;
      else if (r.in_set(u.secondary, u.inp, from, to))
        v = 2;
      // One prefix with value 1 is enough to raise prefixStress; later prefixes do not lower it.
      // It is raised even if the prefix has no vowel to write on.
      if (v == 1) u.prefix_stress.set(r, 1);
    }
    // A prefix without a vowel gets no stress, but the walk still moves past it.
    if (vowel != 0) {
      v_start.set(r, rvm::tok_left(vowel));
      v_end.set(r, rvm::tok_right(vowel));
      value.set(r, v);
      r.call(u.insert, v_start, v_end, value);
    }
    pos = p_end;
  }
  return morph_pos.set(r, pos);
}

#define SUFFIX_USES(X)                       \
  X(Stream, inp, "inp")                      \
  X(Stream, phone, "phone")                  \
  X(Stream, morph, "morph")                  \
  X(Fences, fence, "stress.fence")           \
  X(Streams, fence2, "stress.fence2")        \
  X(Value, root, "morph.name=root")          \
  X(Value, vow, "phone.class=vow")           \
  X(Value, red, "phone.manner_of_artic=red") \
  X(Short, suffix_stress, "suffixStress")    \
  X(Text, ee, "stress.suffix_ee")            \
  X(Text, r, "stress.suffix_r")              \
  X(Text, i, "stress.suffix_i")              \
  X(Text, z, "stress.suffix_z")              \
  X(Text, s, "stress.suffix_s")              \
  X(Text, e, "stress.suffix_e")              \
  X(Rule, insert, "insert_stress")
RVM_USES(SuffixUses, SUFFIX_USES);

// Finds the suffix stretch after the word's last root, settles suffixStress from its spelling if
// that is still 0, and writes the value on the first full vowel. Answers false when there is no
// root or the spelling is not one of those listed.
bool assign_suffix_stress(Rule& r, const SuffixUses& u, PtrVar word_end) {
  uint32_t suffix_start = 0;
  // The walk goes leftwards from the word's end, so with several roots the last one is taken, and
  // everything after it counts as the suffix.
  for (uint32_t t = r.token_before(r.context(word_end.get(), u.morph), u.morph); t != 0;
       t = r.token_before(rvm::tok_left(t), u.morph))
    if (r.token_is(t, u.root)) {
      suffix_start = rvm::tok_right(t);
      break;
    }
  if (suffix_start == 0) return false;
  const PtrVar at = r.ptr_local(), v_start = r.ptr_local(), v_end = r.ptr_local();
  const ShortVar value = r.short_local(0);
  // The first stream of the list supplies the boundary a suffix spelling has to end at.
  const int32_t end_stream = u.fence2.data()[0];
  // Matches the literals one after another, each from where the one before ended, and then
  // requires a boundary there, so a suffix that goes on after the listed letters does not match.
  // Every attempt restarts at suffix_start, so a failed one leaves nothing behind.
  auto spells = [&](std::initializer_list<const Lit*> lits) {
    at.set(r, suffix_start);
    for (const Lit* lit : lits)
      if (!(r.scan(at, u.inp, rvm::rightwards, rvm::unfenced) && r.text(*lit) && r.keep_scan(at))) return false;
    return r.boundary_over_marks(r.context(at.get(), u.inp), u.inp, end_stream);
  };
  // A value already present skips the spelling test and is used as it is. Otherwise ee, alone or
  // followed by r, gives 1, and i, z or s, e gives 2.
  if (u.suffix_stress.get(r) == 0) {
    if (spells({&u.ee}) || spells({&u.ee, &u.r}))
      u.suffix_stress.set(r, 1);
    else if (spells({&u.i, &u.z, &u.e}) || spells({&u.i, &u.s, &u.e}))
      u.suffix_stress.set(r, 2);
    else
      return false;
  }
  // A suffix without a full vowel has no syllable to take the stress.
  const uint32_t vowel = first_full_vowel(r, u.phone, u.vow, u.red, suffix_start, 0, false);
  // The rule still succeeds, and suffixStress keeps the value settled above although nothing is
  // written.
  if (vowel == 0) return true;
  v_start.set(r, rvm::tok_left(vowel));
  v_end.set(r, rvm::tok_right(vowel));
  value.set(r, u.suffix_stress.get(r));
  r.call(u.insert, v_start, v_end, value);
  return true;
}

// ---------------------------------------------------------------------------
#define ROOT_STRESS_USES(X)                                 \
  X(Fences, fence, "stress.fence")                          \
  X(Rule, exceptional, "exceptional_stress_from_dict")      \
  X(Rule, spanish, "apply_spanish_stress")                  \
  X(Rule, penult_one_two_longalt, "penult_one_two_longalt") \
  X(Rule, final_one, "final_one")                           \
  X(Rule, penult_one, "penult_one")                         \
  X(Rule, final_two, "final_two")                           \
  X(Rule, antepenult_one, "antepenult_one")                 \
  X(Rule, penult_two, "penult_two")                         \
  X(Rule, special, "special_cases")                         \
  X(Rule, fallback, "default_stress")                       \
  X(Rule, two_stress_begin, "two_stress_begin")
// The order of trial is set by the chain of calls in assign_root_stress, not by the order of these
// rows.
RVM_USES(RootStressUses, ROOT_STRESS_USES);

bool assign_root_stress(Rule& r, const RootStressUses& u, PtrVar root_start, PtrVar root_end) {
  // A stress from the dictionary ends the rule completely, so two_stress_begin does not run on it
  // either.
  if (r.call(u.exceptional, root_start, root_end)) return true;
  // The order is a priority: the first rule to answer true stops the chain, so moving one changes
  // which pattern wins. default_stress stands last and answers true for every root, so the chain's
  // own result is not needed.
  r.call(u.spanish) || r.call(u.penult_one_two_longalt) || r.call(u.final_one) || r.call(u.penult_one) ||
      r.call(u.final_two) || r.call(u.antepenult_one) || r.call(u.penult_two) || r.call(u.special) ||
      r.call(u.fallback);
  // Runs after whichever rule of the chain applied.
  r.call(u.two_stress_begin, root_start);
  return true;
}

#define DEFAULT_USES(X)                           \
  X(Stream, syllable, "syllable")                 \
  X(Fences, fence, "stress.fence")                \
  X(Ptr, curr_morph, "curr_morph")                \
  X(Ptr, morph_end, "morph_end")                  \
  X(Short, root_sylls, "numRootSylls")            \
  X(Short, ending, "root_ending_stress")          \
  X(Token, var, "syll_var")                       \
  X(Rule, last, "find_last_syll")                 \
  X(Rule, stressval, "insert_stressval")          \
  X(Rule, heavy, "heavy_syllable")                \
  X(Rule, strong, "apply_strong_alternation")     \
  X(Rule, two_stress_ending, "two_stress_ending")
RVM_USES(DefaultUses, DEFAULT_USES);

// Stresses the first syllable of a two-syllable root, and otherwise chooses the target by weight
// and leaves the earlier syllables to the strong alternation. The root's last syllable may then
// get a stress of its own.
bool default_stress(Rule& r, const DefaultUses& u) {
  const PtrVar l = r.ptr_local(), e = r.ptr_local(), a = r.ptr_local(), b = r.ptr_local();
  const ShortVar s = r.short_local(1), n = r.short_local(1);
  // l and e enclose the root's last syllable. They serve both the weight test, which is made at l,
  // and the ending stress at the bottom.
  r.call(u.last, u.morph_end, l, e);
  if (u.root_sylls.get(r) == 2) {
    a.set(r, r.context(u.curr_morph.get(r), u.syllable));
    const uint32_t first = r.token_after(a.get(), u.syllable);
    if (first != 0) {
      b.set(r, rvm::tok_right(first));
      r.call(u.stressval, a, b, s);
    }
  } else {
    // A heavy penultimate takes the stress, a light one passes it on.
    n.set(r, r.call(u.heavy, l) ? 1 : 2);
    // n counts syllables back from the root's last. With five syllables, a heavy fourth gives n 1:
    // the fourth gets 1 and the second gets 2. A light fourth gives n 2: the third gets 1 and the
    // first gets 2.
    r.call(u.strong, s, n);
  }
  // Needs a last syllable to have been found. root_ending_stress is read after two_stress_ending
  // has answered, so a value set by that rule is the one used.
  if (l.get() != 0 && e.get() != 0 && r.call(u.two_stress_ending))
    insert_syllable(r, u.syllable, u.var, l.get(), e.get(), u.ending.get(r));
  return true;
}

// The root's last syllable moved n syllables leftwards (as far as there
// are syllables), between a and b.
template <class U>
void target(rvm::Rule& r, const U& u, const PtrVar& a, const PtrVar& b, int16_t n) {
  // Works for any use list that has last, morph_end and syllable. With three syllables, n of 2
  // ends on the first, and so does n of 5.
  r.call(u.last, u.morph_end, a, b);
  for (int16_t k = 0; k < n; ++k) {
    const uint32_t t = r.token_before(a.get(), u.syllable);
    if (t == 0) break;
    // The old start becomes the new end before a moves, so a and b enclose one syllable after each
    // step.
    b.set(r, a.get());
    a.set(r, rvm::tok_left(t));
  }
}

// The main stress of both alternations: value on the target, n syllables
// before the root's last. True when the alternation is complete with it:
// no target, or the target is the root's second syllable (whose first
// syllable then takes the alternation's stress after a secondary main
// stress). root: the root's start on the syllable stream.
template <class U>
bool main_stress(Rule& r, const U& u, const PtrVar& a, const PtrVar& b, const ShortVar& value, int16_t n,
                 uint32_t* root) {
  // Taken before the calls, so the test for a secondary main stress below uses the value the
  // caller passed in.
  const int16_t s = value.get();
  target(r, u, a, b, n);
  // root is not filled in on this path, so callers must return on true without using it.
  if (a.get() == 0 || b.get() == 0) return true;
  r.call(u.stressval, a, b, value);
  *root = r.context(u.curr_morph.get(r), u.syllable);
  const uint32_t first = r.token_after(*root, u.syllable);
  // The target is the second syllable when the first one ends where it starts. A target that is
  // itself the first syllable fails this test and is left to the caller.
  if (first == 0 || rvm::tok_right(first) != a.get()) return false;
  if (s == 2) insert_syllable(r, u.syllable, u.var, *root, a.get(), u.alternation.get(r));
  return true;
}

#define STRONG_ALTERNATION_USES(X)            \
  X(Stream, syllable, "syllable")             \
  X(Fences, fence2, "stress.fence2")          \
  X(Ptr, curr_morph, "curr_morph")            \
  X(Ptr, morph_end, "morph_end")              \
  X(Short, alternation, "alternation_stress") \
  X(Token, var, "syll_var")                   \
  X(Rule, last, "find_last_syll")             \
  X(Rule, stressval, "insert_stressval")
// target and main_stress are templates over the use list, so the member names here have to agree
// with those in the long alternation's list.
RVM_USES(StrongAlternationUses, STRONG_ALTERNATION_USES);

// Writes s on the target and then stresses every second syllable leftwards to the root's start.
// The values are kept in a local, so the caller's s is not changed here.
bool apply_strong_alternation(Rule& r, const StrongAlternationUses& u, ShortVar s, ShortVar n) {
  rvm::Walk walk = r.walk();
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  const ShortVar value = r.short_local(s.get());
  uint32_t root = 0;
  if (main_stress(r, u, a, b, value, n.get(), &root)) return true;
  // The stress next to the target contrasts with it, and those further left are 2. With six
  // syllables, s 2 and n 1, the fifth gets 2, the third 1 and the first 2.
  value.set(r, s.get() == 1 ? 2 : 1);
  // Every second syllable before the target.
  for (uint32_t x = a.get(); x != 0 && x != root;) {
    const uint32_t skipped = r.token_before(x, u.syllable);
    // If the skipped syllable is the root's first, the next one would lie outside the root, so the
    // walk stops.
    if (skipped == 0 || rvm::tok_left(skipped) == root) break;
    const uint32_t taken = r.token_before(rvm::tok_left(skipped), u.syllable);
    if (taken == 0) break;
    a.set(r, rvm::tok_left(taken));
    b.set(r, rvm::tok_right(taken));
    r.call(u.stressval, a, b, value);
    value.set(r, 2);
    x = a.get();
    walk.step();
  }
  return true;
}

#define LONG_ALTERNATION_USES(X)              \
  X(Stream, syllable, "syllable")             \
  X(Stream, word, "word")                     \
  X(Fences, fence, "stress.fence")            \
  X(Ptr, curr_morph, "curr_morph")            \
  X(Ptr, morph_end, "morph_end")              \
  X(Short, sylls, "numSylls")                 \
  X(Short, alternation, "alternation_stress") \
  X(Token, var, "syll_var")                   \
  X(Rule, last, "find_last_syll")             \
  X(Rule, stressval, "insert_stressval")      \
  X(Rule, heavy, "heavy_syllable")
RVM_USES(LongAlternationUses, LONG_ALTERNATION_USES);

// Writes s on the target and at most one more stress, on the second or third syllable before it,
// where the strong alternation would go on to the root's start.
bool apply_long_alternation(Rule& r, const LongAlternationUses& u, ShortVar s, ShortVar n) {
  rvm::Walk walk = r.walk();
  const PtrVar a = r.ptr_local(), b = r.ptr_local(), end2 = r.ptr_local();
  const ShortVar value = r.short_local(s.get());
  uint32_t root = 0;
  if (main_stress(r, u, a, b, value, n.get(), &root)) return true;
  // The target is the root's first syllable, so no earlier one can be stressed. With s of 1,
  // alternation_stress is written on that same syllable.
  if (a.get() == root) {
    if (s.get() == 1) insert_syllable(r, u.syllable, u.var, a.get(), b.get(), u.alternation.get(r));
    return true;
  }
  value.set(r, s.get() == 1 ? 2 : 1);
  // Two syllables are needed before the target. Of four syllables, n 1 gives 3 and goes on, while
  // n 2 gives 2 and stops with the main stress already in place.
  if (u.sylls.get(r) - n.get() < 3) return true;
  // t1, t2 and t3 are the first, second and third syllables before the target. t1 stays unstressed
  // as the gap, and a missing t2 ends the rule.
  const uint32_t t1 = r.token_before(a.get(), u.syllable);
  const uint32_t t2 = t1 != 0 ? r.token_before(rvm::tok_left(t1), u.syllable) : 0;
  if (t2 == 0) return true;
  const uint32_t t3 = r.token_before(rvm::tok_left(t2), u.syllable);
  // The weight test is made at a syllable's right edge, as default_stress does for the
  // penultimate, so this position asks about t2.
  end2.set(r, rvm::tok_right(t2));
  // T3 only when it lies inside the root: walking left from its start
  // meets the root's start before the word's.
  auto inside_root = [&](uint32_t x) {
    for (; x != 0; walk.step()) {
      // The root is tested before the word, so a position that starts both counts as inside.
      if (x == root) return true;
      if (r.on_stream(x, u.word)) return false;
      // A step may land on a mark or on a token; for a token the walk goes on from its left edge,
      // so x is a position each time round.
      const uint32_t n = r.step(x, u.syllable, rvm::leftwards);
      x = n == 0 ? 0 : rvm::is_mark(n) ? n : rvm::tok_left(n);
    }
    return false;
  };
  uint32_t chosen = t2;
  // A light t2 passes the stress on to t3 if the root reaches that far. With five syllables, s 1
  // and n 1, the fourth gets 1; then the second gets 2 if heavy, otherwise the first does.
  if (!r.call(u.heavy, end2) && t3 != 0 && inside_root(rvm::tok_left(t3))) chosen = t3;
  a.set(r, rvm::tok_left(chosen));
  b.set(r, rvm::tok_right(chosen));
  r.call(u.stressval, a, b, value);
  return true;
}

#define FINAL_TWO_OPT_USES(X)                     \
  X(Stream, syllable, "syllable")                 \
  X(Fences, fence, "stress.fence")                \
  X(Ptr, morph_end, "morph_end")                  \
  X(Short, ending, "root_ending_stress")          \
  X(Token, var, "syll_var")                       \
  X(Rule, long_alt, "apply_long_alternation")     \
  X(Rule, last, "find_last_syll")                 \
  X(Rule, two_stress_ending, "two_stress_ending")
RVM_USES(FinalTwoOptUses, FINAL_TWO_OPT_USES);

// Puts 1 on the penultimate with the long alternation before it, then gives the last syllable
// root_ending_stress if two_stress_ending agrees. The last syllable is looked up here because the
// alternation works on its own pointers.
bool apply_longalt_final_two_opt(Rule& r, const FinalTwoOptUses& u) {
  const ShortVar s = r.short_local(1), n = r.short_local(1);
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  r.call(u.long_alt, s, n);
  r.call(u.last, u.morph_end, a, b);
  if (a.get() != 0 && b.get() != 0 && r.call(u.two_stress_ending))
    insert_syllable(r, u.syllable, u.var, a.get(), b.get(), u.ending.get(r));
  return true;
}

#define SPANISH_USES(X)                                 \
  X(Stream, inp, "inp")                                 \
  X(Fences, fence, "stress.fence")                      \
  X(Ptr, morph_end, "morph_end")                        \
  X(Short, origin, "word_origin_lang")                  \
  X(Short, spanish, "lang_spanish")                     \
  X(Text, so, "spanish.so")                             \
  X(Text, at, "spanish.at")                             \
  X(Text, a, "spanish.a")                               \
  X(Text, d, "spanish.d")                               \
  X(Text, t, "spanish.t")                               \
  X(Text, o, "spanish.o")                               \
  X(Text, e, "spanish.e")                               \
  X(Text, rod, "spanish.rod")                           \
  X(Text, c, "spanish.c")                               \
  X(Text, s, "spanish.s")                               \
  X(Rule, long_alt, "apply_long_alternation")           \
  X(Rule, final_two_opt, "apply_longalt_final_two_opt")
RVM_USES(SpanishUses, SPANISH_USES);

// Tries two groups of endings on any word, then further ones on words of Spanish origin, and
// finally the penultimate pattern. False is answered just for other origins with no matching
// ending, which lets assign_root_stress try its next rule.
bool apply_spanish_stress(Rule& r, const SpanishUses& u) {
  const PtrVar at = r.ptr_local();
  const ShortVar s = r.short_local(1), n = r.short_local(1);
  // The root's letters read leftwards from its end: each alternative is
  // one literal or a choice of literals per letter.
  auto ends = [&](std::initializer_list<std::initializer_list<const Lit*>> steps) {
    // Each attempt starts again from the root's end. The steps are therefore listed in reverse
    // spelling order, the root's last letters first.
    at.set(r, u.morph_end.get(r));
    for (const auto& choice : steps) {
      bool matched = false;
      for (const Lit* lit : choice)
        if (r.scan(at, u.inp, rvm::leftwards) && r.text(*lit) && r.keep_scan(at)) {
          matched = true;
          break;
        }
      if (!matched) return false;
    }
    return true;
  };
  // count is the distance from the root's last syllable: 0 stresses the last, 1 the penultimate, 2
  // the one before that. The main stress is 1 each time, and the answer is true whatever the
  // alternation returns.
  auto stress = [&](int16_t count) {
    n.set(r, count);
    r.call(u.long_alt, s, n);
    return true;
  };
  // Stands before the origin test on purpose of order: moved below it, these endings would no
  // longer apply to words of other origins.
  if (ends({{&u.so, &u.at}}) || ends({{&u.o, &u.a}, {&u.d, &u.t}, {&u.a}})) return stress(1);
  if (u.origin.get(r) != u.spanish.get(r)) return false;
  if (ends({{&u.rod}, {&u.a, &u.e}})) return stress(0);
  // The second pattern is the first with one more literal, s, at the root's end.
  if (ends({{&u.o, &u.a}, {&u.c}}) || ends({{&u.s}, {&u.o, &u.a}, {&u.c}})) return stress(2);
  // A Spanish word with no listed ending still gets stress here, so the pattern rules after this
  // one are not tried on it.
  r.call(u.final_two_opt);
  return true;
}

}  // namespace

RVM_SHARED(assign_prefix_stress);
RVM_SHARED(assign_suffix_stress);
RVM_SHARED(assign_root_stress);
RVM_SHARED(default_stress);
RVM_SHARED(apply_strong_alternation);
RVM_SHARED(apply_long_alternation);
RVM_SHARED(apply_longalt_final_two_opt);
RVM_SHARED(apply_spanish_stress);

}  // namespace enus61
