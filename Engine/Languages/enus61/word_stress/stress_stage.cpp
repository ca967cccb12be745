// Word stress: the stage that gives each morph of a word its stress (the
// user's marks, a dictionary pattern or the root rules), the primitives
// the English stress rules write through, and the weight of a syllable
// (the stress insertion and a root's last syllable and syllable count are
// the common folder's, common/words/word_stage.cpp).
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace enus61 {
namespace {

using rvm::IntVar;
using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;
using Lit = rvm::use::Text;

// ---------------------------------------------------------------------------
// The stage.

#define STAGE_USES(X)                              \
  X(Stream, word, "word")                          \
  X(Stream, morph, "morph")                        \
  X(Fences, fence, "stress.fence")                 \
  X(Streams, phrase_end, "stress.phrase_end")      \
  X(Field, level, "word.stress_level")             \
  X(Value, root, "morph.name=root")                \
  X(Value, spr, "morph.phonesAssigned=spr")        \
  X(Short, sylls, "numSylls")                      \
  X(Short, prefixes, "numPrefixes")                \
  X(Short, suffixes, "suffix_count")               \
  X(Short, prefix_stress, "prefixStress")          \
  X(Short, suffix_stress, "suffixStress")          \
  X(Short, secondary, "rootStressSecondary")       \
  X(Int, pattern, "stressPattern")                 \
  X(Short, root_sylls, "numRootSylls")             \
  X(Ptr, last_end, "lastRootSyllEnd")              \
  X(Ptr, curr_morph, "curr_morph")                 \
  X(Ptr, morph_end, "morph_end")                   \
  X(Short, destressed_syll, "destressed_syll")     \
  X(Token, var, "syll_var")                        \
  X(Stream, syllable, "syllable")                  \
  X(Rule, prefix_rule, "assign_prefix_stress")     \
  X(Rule, suffix_rule, "assign_suffix_stress")     \
  X(Rule, user, "assign_user_stress")              \
  X(Rule, apply_pattern, "insert_stress_pattern")  \
  X(Rule, extrametrical, "set_extrametrical_syll") \
  X(Rule, count, "get_numRootSylls")               \
  X(Rule, stressval, "insert_stressval")           \
  X(Rule, root_stress, "assign_root_stress")
RVM_USES(StageUses, STAGE_USES);

// The result is built by the rules it calls, and they share state through the variables in u:
// curr_morph and morph_end tell them which root is meant, and rootStressSecondary tells them
// whether a main stress has already been given. A word of one syllable is settled in the first
// branch. Longer words have their affixes done first, then their roots from left to right.
bool assign_eng_stress(Rule& r, const StageUses& u, PtrVar start, PtrVar end) {
  if (u.sylls.get(r) == 1) {
    // A destressed word that does not end a phrase loses its stress.
    const uint32_t w = r.token_after(start.get(), u.word);
    // With no word here, or with a stress level of 0 or more, there is nothing to take away, so
    // the rule succeeds without inserting anything.
    if (w == 0 || r.field(w, u.level) >= 0) return true;
    // The fence stops the look-ahead at the word's own end.
    if (r.on_stream(rvm::tok_right(w), u.phrase_end.data()[0])) return true;
    insert_syllable(r, u.syllable, u.var, r.context(start.get(), u.syllable),
                    r.context(end.get(), u.syllable, rvm::leftwards), u.destressed_syll.get(r));
    return true;
  }
  // The prefix rule is handed curr_morph itself as its second argument, so it must hold the word's
  // start before that call.
  u.curr_morph.set(r, start.get());
  if (u.prefixes.get(r) != 0) r.call(u.prefix_rule, start, u.curr_morph);
  if (u.suffixes.get(r) != 0) r.call(u.suffix_rule, end);
  u.secondary.set(r, 0);
  // An affix that carries stress 1 takes the word's main stress, so the roots must start out as
  // secondary. This is tested after both affix rules have been called, and after the flag left by
  // the previous word has been cleared.
  if (u.prefix_stress.get(r) == 1 || u.suffix_stress.get(r) == 1) u.secondary.set(r, 1);
  const ShortVar one = r.short_local(1);
  const PtrVar loop_end = r.ptr_local();
  loop_end.set(r, end.get());
  // Only the first morph is found from start. Each later one is found from the right edge of the
  // one before, and loop_end bounds both searches.
  for (uint32_t t = r.token_after(start.get(), u.morph, loop_end.get()); t != 0;) {
    // Set for every morph, root or not, because insert_eng_stress takes the start of its root from
    // this variable and not from its arguments.
    u.curr_morph.set(r, rvm::tok_left(t));
    // Taken before the rules run. set_extrametrical_syll may move morph_end to the left, but the
    // walk must go on from the morph's full right edge.
    const uint32_t after = rvm::tok_right(t);
    // Morphs that are not roots are only stepped over here.
    if (r.token_is(t, u.root)) {
      u.morph_end.set(r, after);
      // The first source that applies wins: marks given by the user, then a dictionary pattern
      // that is not 0, then the root rules.
      if (r.token_is(t, u.spr)) {
        r.call(u.user, u.curr_morph, u.morph_end);
      } else if (u.pattern.get(r) != 0) {
        // insert_stress_pattern leaves the pattern at 0, so it serves one root only. In a word
        // with two roots, the second goes on to the root rules.
        r.call(u.apply_pattern, u.curr_morph, u.morph_end);
      } else {
        // The result is not tested, since most roots lack the ending. When it does match,
        // morph_end moves left, and the count and the stress rules below work on the shortened
        // root.
        r.call(u.extrametrical, u.morph_end);
        // The count keeps the end it is given when the root has no vowel:
        // give it this root's end, not one an earlier word left behind.
        u.last_end.set(r, u.morph_end.get(r));
        r.call(u.count, u.curr_morph, u.morph_end, u.root_sylls, u.last_end);
        // A root of one syllable leaves no choice of place, so it gets its stress directly.
        // insert_stressval still turns the 1 into 2 when the secondary flag is set.
        if (u.root_sylls.get(r) == 1)
          r.call(u.stressval, u.curr_morph, u.last_end, one);
        else
          r.call(u.root_stress, u.curr_morph, u.morph_end);
      }
      // From here on a main stress counts as given, so insert_stressval writes 2 for later roots.
      // In a word of two roots with no stressed affix, the flag is 0 for the first and 1 for the
      // second.
      u.secondary.set(r, 1);
    }
    // Leaves after the last morph, without asking for a token that starts at the end itself.
    if (after == loop_end.get()) break;
    t = r.token_after(after, u.morph, loop_end.get());
  }
  u.curr_morph.set(r, loop_end.get());
  return true;
}

#define USER_USES(X)               \
  X(Stream, phone, "phone")        \
  X(Stream, syllable, "syllable")  \
  X(Value, vow, "phone.class=vow") \
  X(Field, stress, "phone.stress") \
  X(Field, name, "syllable.name")  \
  X(Short, sylls, "numSylls")
RVM_USES(UserUses, USER_USES);

// Goes through the root's syllables from left to right and copies the stress number of the first
// vowel found from each syllable's left edge into that syllable's name.
bool assign_user_stress(Rule& r, const UserUses& u, PtrVar root_start, PtrVar root_end) {
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  for (uint32_t s = r.token_after(root_start.get(), u.syllable, root_end.get()); s != 0;
       s = r.token_after(rvm::tok_right(s), u.syllable, root_end.get())) {
    uint32_t v = r.token_after(rvm::tok_left(s), u.phone);
    while (v != 0 && !r.token_is(v, u.vow)) v = r.token_after(rvm::tok_right(v), u.phone);
    // No vowel remains to the right, so no later syllable could find one either. The rule still
    // succeeds and keeps the marks already made.
    if (v == 0) break;
    const int16_t value = r.field(v, u.stress);
    // In a word of two or more syllables, a vowel stress below 1 leaves the syllable's name as it
    // was. With vowel values 0 and 1, only the second syllable is marked. With a syllable count
    // below 2, even a 0 is written.
    if (u.sylls.get(r) >= 2 && value < 1) continue;
    a.set(r, rvm::tok_left(s));
    b.set(r, rvm::tok_right(s));
    r.mark(u.name, value, a, b);
  }
  return true;
}

#define EXTRAMETRICAL_USES(X)         \
  X(Stream, inp, "inp")               \
  X(Fences, fence, "stress.fence")    \
  X(Text, ending, "stress.xm_ending") \
  X(Text, before, "stress.xm_before") \
  X(Text, first, "stress.xm_first")   \
  X(Text, second, "stress.xm_second")
RVM_USES(ExtrametricalUses, EXTRAMETRICAL_USES);

// -able and -ible: the le does not count for stress.
bool set_extrametrical_syll(Rule& r, const ExtrametricalUses& u, PtrVar root_end) {
  // The three scans are chained: mid is the position left of the ending, and at is the position
  // left of the text before it. Each scan starts where the last one stopped.
  const PtrVar at = r.ptr_local(), mid = r.ptr_local();
  if (!(r.scan(root_end, u.inp, rvm::leftwards) && r.text(u.ending) && r.keep_scan(mid))) return false;
  if (!(r.scan(mid, u.inp, rvm::leftwards) && r.text(u.before) && r.keep_scan(at))) return false;
  // The second alternative scans again from at, so it does not depend on how far the first attempt
  // got.
  if (!(r.scan(at, u.inp, rvm::leftwards) && r.text(u.first)) && !(r.scan(at, u.inp, rvm::leftwards) && r.text(u.second)))
    return false;
  // Only the ending is cut off; the letters matched further left serve as a condition. The root's
  // end is written once all the tests have passed, so a failed match leaves it unchanged.
  return root_end.set(r, mid.get());
}

// ---------------------------------------------------------------------------
// Primitives.

#define INSERT_STRESSVAL_USES(X)             \
  X(Stream, syllable, "syllable")            \
  X(Fences, fence, "stress.fence")           \
  X(Short, secondary, "rootStressSecondary") \
  X(Token, var, "syll_var")
RVM_USES(InsertStressvalUses, INSERT_STRESSVAL_USES);

bool insert_stressval(Rule& r, const InsertStressvalUses& u, PtrVar left, PtrVar right, ShortVar value) {
  // The secondary flag overrides whatever value the caller passes: a value of 1 stays 1 while the
  // flag is 0 and becomes 2 once it is 1.
  const int16_t v = u.secondary.get(r) == 1 ? 2 : value.get();
  return insert_syllable(r, u.syllable, u.var, r.context(left.get(), u.syllable), r.context(right.get(), u.syllable),
                         v);
}

#define MARK_SYLL_USES(X)          \
  X(Field, name, "syllable.name")  \
  X(Field, stress, "phone.stress")
RVM_USES(MarkSyllUses, MARK_SYLL_USES);

// Writes the same value over the same span twice, as the syllable's name and as the phones'
// stress. If the first mark fails, the second is not tried.
bool mark_syll_stress(Rule& r, const MarkSyllUses& u, PtrVar left, PtrVar right, ShortVar value) {
  if (!r.mark(u.name, value.get(), left, right)) return false;
  return r.mark(u.stress, value.get(), left, right);
}

#define APPLY_STRESS_VAL_USES(X)  \
  X(Field, name, "syllable.name")
RVM_USES(ApplyStressValUses, APPLY_STRESS_VAL_USES);

bool apply_stressVal(Rule& r, const ApplyStressValUses& u, PtrVar left, PtrVar right, ShortVar value) {
  // Zero means "leave alone", not "write 0". A 0 digit in a stress pattern therefore keeps the
  // name the syllable already has.
  if (value.get() == 0) return true;
  return r.mark(u.name, value.get(), left, right);
}

#define ZERO_USES(X)               \
  X(Stream, syllable, "syllable")  \
  X(Fences, fence, "stress.fence") \
  X(Field, name, "syllable.name")
RVM_USES(ZeroUses, ZERO_USES);

// Acts on the syllable that begins at the given position, and fails if the position is unset or is
// not a boundary of the syllable stream.
bool zero_stress_syll(Rule& r, const ZeroUses& u, PtrVar at) {
  const uint32_t p = at.get();
  if (p == 0 || !r.on_stream(p, u.syllable)) return false;
  const uint32_t s = r.token_after(p, u.syllable);
  if (s == 0) return false;
  // A syllable with main stress is never zeroed; the caller gets false and the name stays 1.
  if (r.field(s, u.name) == 1) return false;
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  a.set(r, rvm::tok_left(s));
  b.set(r, rvm::tok_right(s));
  return r.mark(u.name, 0, a, b);
}

// a modulo b as the runtime's modulo: b = 0 gives a, b = -1 gives 0,
// otherwise the remainder of truncating division.
int32_t modulo(int32_t a, int32_t b) {
  // Both special cases come before the % because C++ leaves division by zero undefined, and
  // likewise the lowest int32_t value modulo -1. Otherwise the sign follows a: modulo(-7, 3) is
  // -1.
  if (b == 0) return a;
  if (b == -1) return 0;
  return a % b;
}

bool modulus(Rule& r, const rvm::NoUses&, IntVar a, IntVar b, IntVar result) {
  return result.set(r, modulo(a.get(), b.get()));
}

// Splits x in place: 120 gives digit 0 and leaves 12 in x. A negative x gives a negative digit, so
// -12 gives -2 and leaves -1.
bool strip_last_digit(Rule& r, const rvm::NoUses&, IntVar x, IntVar digit) {
  const int32_t v = x.get();
  digit.set(r, modulo(v, 10));
  return x.set(r, v / 10);
}

#define PATTERN_USES(X)              \
  X(Stream, phone, "phone")          \
  X(Stream, syllable, "syllable")    \
  X(Value, vow, "phone.class=vow")   \
  X(Int, pattern, "stressPattern")   \
  X(Rule, strip, "strip_last_digit") \
  X(Rule, apply, "apply_stressVal")
RVM_USES(PatternUses, PATTERN_USES);

// The pattern's last digit belongs to the root's last syllable, the one
// before it to the syllable before, and so on; digits left over at the
// root's start are dropped.
bool insert_stress_pattern(Rule& r, const PatternUses& u, PtrVar root_start, PtrVar root_end) {
  const IntVar digit = r.int_local(0);
  const ShortVar value = r.short_local(0);
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  // Looks leftwards from the root's end for its last vowel. The syllable walk starts at that
  // vowel's right edge, so consonants after it do not matter.
  uint32_t v = r.token_before(r.context(root_end.get(), u.phone), u.phone);
  while (v != 0 && !r.token_is(v, u.vow)) v = r.token_before(rvm::tok_left(v), u.phone);
  if (v != 0) {
    const uint32_t stop = r.context(root_start.get(), u.syllable);
    uint32_t q = r.context(rvm::tok_right(v), u.syllable);
    while (q != 0 && q != stop) {
      const uint32_t s = r.token_before(q, u.syllable);
      if (s == 0) break;
      // The strip rule works on stressPattern itself, so each pass uses up one digit. With pattern
      // 10 and two syllables, the last takes 0 and leaves 1, then the one before takes 1 and
      // leaves 0, which ends the loop.
      r.call(u.strip, u.pattern, digit);
      value.set(r, digit.get());
      a.set(r, rvm::tok_left(s));
      b.set(r, q);
      r.call(u.apply, a, b, value);
      // Tested after the digit has been applied, or the leftmost digit would be lost. Once the
      // pattern is 0, only zeros could follow, and those change nothing.
      if (u.pattern.get(r) == 0) break;
      q = rvm::tok_left(s);
    }
  }
  // Reached on every path, even when no vowel was found. Pattern 2010 on a two-syllable root uses
  // 0 and then 1, and the remaining 20 must not reach the next root.
  return u.pattern.set(r, 0);
}

#define ENG_STRESS_USES(X)               \
  X(Stream, syllable, "syllable")        \
  X(Fences, fence, "stress.fence")       \
  X(Ptr, curr_morph, "curr_morph")       \
  X(Token, var, "syll_var")              \
  X(Short, ending, "root_ending_stress") \
  X(Rule, stressval, "insert_stressval")
RVM_USES(EngStressUses, ENG_STRESS_USES);

// Works on the first two syllables from curr_morph. The code picks the pattern: 1 stresses the
// first, 2 the second, 3 the first with the ending stress on the second, and 4 the reverse of 3.
bool insert_eng_stress(Rule& r, const EngStressUses& u, PtrVar, ShortVar code) {
  const PtrVar start = r.ptr_local(), e1 = r.ptr_local(), e2 = r.ptr_local();
  const ShortVar one = r.short_local(1);
  start.set(r, r.context(u.curr_morph.get(r), u.syllable));
  const uint32_t s1 = r.token_after(start.get(), u.syllable);
  if (s1 != 0) e1.set(r, rvm::tok_right(s1));
  const uint32_t s2 = s1 != 0 ? r.token_after(rvm::tok_right(s1), u.syllable) : 0;
  if (s2 != 0) e2.set(r, rvm::tok_right(s2));
  // Inserts root_ending_stress directly, not through insert_stressval, so the secondary flag does
  // not change this value. It fails when either edge is unset, as e2 is when there is no second
  // syllable.
  auto ending = [&](const PtrVar& a, const PtrVar& b) {
    return a.get() != 0 && b.get() != 0 && insert_syllable(r, u.syllable, u.var, a.get(), b.get(), u.ending.get(r));
  };
  switch (code.get()) {
    case 1:
      return r.call(u.stressval, start, e1, one);
    case 2:
      return e2.get() != 0 && r.call(u.stressval, e1, e2, one);
    case 3:
      return r.call(u.stressval, start, e1, one) && ending(e1, e2);
    case 4:
      return ending(start, e1) && e2.get() != 0 && r.call(u.stressval, e1, e2, one);
    default:
      // Any other code inserts nothing and counts as success.
      return true;
  }
}

#define ADJ_STRESS_USES(X)                    \
  X(Stream, phone, "phone")                   \
  X(Fences, fence, "stress.fence")            \
  X(Ptr, morph_end, "morph_end")              \
  X(Text, full, "stress.adj_full")            \
  X(Text, reduced, "stress.adj_reduced")      \
  X(Rule, strong, "apply_strong_alternation")
RVM_USES(AdjStressUses, ADJ_STRESS_USES);

// An adjective in -ate: its vowel reduced, the stress on the
// antepenultimate (moderate, the adjective). An -ate that came reduced
// already (a dictionary's private, x t) is stressed all the same: the
// callers take the root as settled once they have called this rule, so
// a refusal here would leave the word with no stress at all.
bool insert_adj_stress(Rule& r, const AdjStressUses& u, PtrVar, PtrVar) {
  // Steps back from morph_end within the fence: the last phone first, then the one before it,
  // which has to be the vowel of the ending.
  const uint32_t last = r.token_before(r.context(u.morph_end.get(r), u.phone), u.phone, u.fence.data()[0]);
  if (last == 0) return false;
  const uint32_t vowel = r.token_before(rvm::tok_left(last), u.phone, u.fence.data()[0]);
  const bool full = r.token_named(vowel, u.full);
  if (!full && !r.token_named(vowel, u.reduced)) return false;
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  a.set(r, rvm::tok_left(vowel));
  b.set(r, rvm::tok_right(vowel));
  // Only the full vowel is replaced. One that is already reduced stays as it is, and both cases go
  // on to the stress call below.
  if (full) r.insert(u.reduced, a, b);
  const ShortVar s = r.short_local(1), n = r.short_local(2);
  r.call(u.strong, s, n);
  return true;
}

// ---------------------------------------------------------------------------
// Measures.

#define HEAVY_USES(X)                         \
  X(Stream, inp, "inp")                       \
  X(Stream, phone, "phone")                   \
  X(Fences, fence, "stress.fence")            \
  X(Value, con, "phone.class=con")            \
  X(Value, vow, "phone.class=vow")            \
  X(Value, red, "phone.manner_of_artic=red")  \
  X(Value, con_letter, "inp.letter_type=con") \
  X(Text, end_phones, "heavy.ending")         \
  X(Text, end_letters, "heavy.letters")       \
  X(Text, pair_not, "heavy.pair_not")         \
  X(Text, after_pair, "heavy.after_pair")     \
  X(Text, phone_I, "heavy.phone_I")           \
  X(Text, phone_E, "heavy.phone_E")           \
  X(Text, phone_U, "heavy.phone_U")           \
  X(Text, phone_A, "heavy.phone_A")           \
  X(Text, phone_H, "heavy.phone_H")           \
  X(Text, phone_a, "heavy.phone_a")           \
  X(Text, phone_c, "heavy.phone_c")           \
  X(Text, phone_L, "heavy.phone_L")           \
  X(Text, phone_o, "heavy.phone_o")           \
  X(Text, phone_R, "heavy.phone_R")           \
  X(Text, phone_y, "heavy.phone_y")           \
  X(Text, phone_i, "heavy.phone_i")
RVM_USES(HeavyUses, HEAVY_USES);

// Heavy (true) or light.
bool heavy_syllable(Rule& r, const HeavyUses& u, PtrVar boundary) {
  // The numbered tests run in order and the first that matches decides. The two heavy tests come
  // first, so a doubled consonant letter makes the syllable heavy even after a reduced vowel.
  const PtrVar at = r.ptr_local();
  const uint32_t p = boundary.get();
  const uint32_t before = r.token_before(r.context(p, u.phone), u.phone);
  const uint32_t before2 = before != 0 ? r.token_before(rvm::tok_left(before), u.phone) : 0;
  const uint32_t after = r.token_after(p, u.phone);
  // 1. The ending's two phones, a consonant, and the letters after it.
  if (before2 != 0 && u.end_phones.count == 2 && r.token_name(before2, u.phone) == u.end_phones.data()[0] &&
      r.token_name(before, u.phone) == u.end_phones.data()[1] && r.token_is(after, u.con)) {
    // The phones have matched, so the test moves to the spelling: the position after the consonant
    // phone is carried over to the letter stream and the letters are read from there.
    at.set(r, r.context(rvm::tok_right(after), u.inp));
    if (r.scan(at, u.inp, rvm::rightwards, rvm::unfenced) && r.text(u.end_letters)) return true;
  }
  // 2. A doubled consonant letter after the boundary.
  at.set(r, r.context(p, u.inp));
  // The doubled-letter test is skipped when the boundary has no place in the letter stream, or
  // when the letters there begin with the excluded text.
  if (at.get() != 0 && !(r.scan(at, u.inp, rvm::rightwards, rvm::unfenced) && r.text(u.pair_not))) {
    const uint32_t l1 = r.token_after(at.get(), u.inp);
    const uint32_t l2 = l1 != 0 ? r.token_after(rvm::tok_right(l1), u.inp) : 0;
    // The two letters must have the same name, the first must be a consonant letter, and the
    // letter after the pair must not be the one named by after_pair.
    if (r.token_is(l1, u.con_letter) && l2 != 0 && r.token_name(l1, u.inp) == r.token_name(l2, u.inp) &&
        !r.token_named(r.token_after(rvm::tok_right(l2), u.inp), u.after_pair))
      return true;
  }
  // The three lax vowels and any phone of the reduced class always count as light. with_b adds the
  // longer list, which is used only for a vowel standing right at the boundary.
  auto light_vowel = [&](uint32_t t, bool with_b) {
    for (const rvm::use::Text* lax : {&u.phone_I, &u.phone_E, &u.phone_U})
      if (r.token_named(t, *lax)) return true;
    if (with_b)
      for (const rvm::use::Text* light :
           {&u.phone_A, &u.phone_H, &u.phone_a, &u.phone_c, &u.phone_L, &u.phone_o, &u.phone_R})
        if (r.token_named(t, *light)) return true;
    return r.token_is(t, u.red);
  };
  // 3. A short or reduced vowel at the boundary.
  if (before != 0 && light_vowel(before, true)) return false;
  // Looks past a y at the boundary to the phone before it, this time with the short list only.
  if (r.token_named(before, u.phone_y) && before2 != 0 && light_vowel(before2, false)) return false;
  // 4, 5. Vowels meeting.
  if (r.token_is(before, u.vow) && r.token_is(after, u.vow)) return false;
  if (r.token_is(before, u.vow) && r.token_is(before2, u.vow)) return false;
  // 6. i, then y and a vowel.
  if (r.token_named(before, u.phone_i) && r.token_named(after, u.phone_y) &&
      r.token_is(r.token_after(rvm::tok_right(after), u.phone), u.vow))
    return false;
  // Whatever none of the light tests caught counts as heavy.
  return true;
}

}  // namespace

// The rules above sit in an unnamed namespace and call one another through r.call, by the names
// given as strings in the USES lists, such as "strip_last_digit". Those strings match the function
// names, so a rename has to change both.
RVM_SHARED(assign_eng_stress);
RVM_SHARED(assign_user_stress);
RVM_SHARED(set_extrametrical_syll);
RVM_SHARED(insert_stressval);
RVM_SHARED(mark_syll_stress);
RVM_SHARED(apply_stressVal);
RVM_SHARED(zero_stress_syll);
RVM_SHARED(modulus);
RVM_SHARED(strip_last_digit);
RVM_SHARED(insert_stress_pattern);
RVM_SHARED(insert_eng_stress);
RVM_SHARED(insert_adj_stress);
RVM_SHARED(heavy_syllable);

}  // namespace enus61
