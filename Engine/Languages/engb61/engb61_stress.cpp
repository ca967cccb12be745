// The UK English program's stress exceptions: words whose British stress
// the rules would not give, with the stress pattern each takes; and the
// rework of a word's last syllables after its suffixes were analysed.
#include <cstdint>
#include <initializer_list>

#include "Engine/Languages/engb61/engb61_frame.h"
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
namespace {

#define EXCEPT_STRESS_USES(X)                         \
  X(Fence, phrase, "inton_phr")                       \
  X(Dictionary, words, "uk_stress_exceptions")        \
  X(Action, p12, "uk_stress_exceptions:pattern_12")   \
  X(Action, p10, "uk_stress_exceptions:pattern_10")   \
  X(Action, p1, "uk_stress_exceptions:pattern_1")     \
  X(Action, p21, "uk_stress_exceptions:pattern_21")   \
  X(Action, p201, "uk_stress_exceptions:pattern_201") \
  X(Action, p102, "uk_stress_exceptions:pattern_102") \
  X(Int, pattern, "stress_pattern")
RVM_USES(ExceptStressUses, EXCEPT_STRESS_USES);

// A listed word takes the stress pattern of its entry's action (one digit
// a syllable, the last syllable's last: 10 stresses the first of two).
bool UK_except_stress(rvm::Rule& r, const ExceptStressUses& u, rvm::PtrVar left, rvm::PtrVar right) {
  const int32_t action = r.lookup(u.words, left, right);
  if (action < 0) return false;
  const struct {
    const rvm::use::Action* action;
    int32_t pattern;
  } patterns[] = {{&u.p12, 12}, {&u.p10, 10}, {&u.p1, 1}, {&u.p21, 21}, {&u.p201, 201}, {&u.p102, 102}};
  for (const auto& p : patterns)
    if (action == p.action->number) return u.pattern.set(r, p.pattern);
  return false;
}

#define STRESS_ADJUST_USES(X)                          \
  X(Stream, inp, "inp")                                \
  X(Stream, phone, "phone")                            \
  X(Stream, syllable, "syllable")                      \
  X(Value, vow, "phone.class=vow")                     \
  X(Token, syllable_var, "syll_var")                   \
  X(Ptr, word_left, "word_start")                      \
  X(Ptr, word_right, "word_end")                       \
  X(Ptr, suffix1, "suffix_ptr1")                       \
  X(Ptr, suffix2, "suffix_ptr2")                       \
  X(Ptr, suffix3, "suffix_ptr3")                       \
  X(Ptr, suffix4, "suffix_ptr4")                       \
  X(Ptr, suffix5, "suffix_ptr5")                       \
  X(Ptr, suffix6, "suffix_ptr6")                       \
  X(Ptr, reset_mark, "reset_mark")                     \
  X(Ptr, no_position, "no_position")                   \
  X(Text, letters_e, "stress_adjust.letters_e")        \
  X(Text, letters_u, "stress_adjust.letters_u")        \
  X(Text, letters_r, "stress_adjust.letters_r")        \
  X(Text, letters_l, "stress_adjust.letters_l")        \
  X(Text, glide_pair, "stress_adjust.glide_pair")      \
  X(Rule, onset, "assign_eng_syll_init_con")
RVM_USES(StressAdjustUses, STRESS_ADJUST_USES);

// The suffix marks say how the word's last two syllables go: one merged
// into the other (the third phone from the end dropped), or the
// last-but-one left unstressed; the letter before the suffix decides
// between the two. A suffix mark is set when it differs from the pointer
// no rule sets; resetting one points it at the reset mark.
bool UK_stress_adjust(rvm::Rule& r, const StressAdjustUses& u, rvm::PtrVar at) {
  auto reset = [&](std::initializer_list<const rvm::use::Ptr*> marks) {
    for (const rvm::use::Ptr* m : marks) m->set(r, u.reset_mark.get(r));
  };
  auto is_set = [&](const rvm::use::Ptr& m) { return m.get(r) != u.no_position.get(r); };
  const uint32_t word_left = r.context(u.word_left.get(r), u.syllable);
  // The syllable that holds the position must not be the word's first.
  const uint32_t gate = r.context(at.get(), u.syllable, rvm::leftwards);
  if (gate == 0 || word_left == 0) return false;
  if (gate == word_left || !r.token_between(word_left, gate, u.syllable)) {
    reset({&u.suffix6, &u.suffix2, &u.suffix4});
    return false;
  }
  const uint32_t a = r.context(u.word_right.get(r), u.syllable);
  if (!is_set(u.suffix1) && !is_set(u.suffix3) && !is_set(u.suffix5)) return true;
  // The boundaries before the last and the last-but-one syllable, and the
  // word's last three phones, read leftwards from its end.
  const uint32_t last = a == 0 ? 0 : r.token_before(a, u.syllable);
  const uint32_t last_but_one = last == 0 ? 0 : r.token_before(rvm::tok_left(last), u.syllable);
  uint32_t phones[3] = {};
  for (uint32_t x = r.context(u.word_right.get(r), u.phone, rvm::leftwards), k = 0; k < 3; ++k) {
    phones[k] = x == 0 ? 0 : r.token_before(x, u.phone);
    if (phones[k] == 0) return false;
    x = rvm::tok_left(phones[k]);
  }
  if (last_but_one == 0) return false;
  const rvm::PtrVar b1 = r.ptr_local(rvm::tok_left(last)), b2 = r.ptr_local(rvm::tok_left(last_but_one));
  const rvm::PtrVar end = r.ptr_local(a);
  // The third phone from the end goes, with the mark it leaves after it.
  auto drop_third_phone = [&] {
    const rvm::PtrVar left = r.ptr_local(rvm::tok_left(phones[2])), right = r.ptr_local(rvm::tok_right(phones[2]));
    return enus61::delete_range(r, u.phone, left, right, false);
  };
  if (!is_set(u.suffix1) && !is_set(u.suffix3)) {
    // The last two syllables become one, the last one's.
    if (!drop_third_phone() || !enus61::delete_range(r, u.syllable, b2, b1, false)) return false;
    reset({&u.suffix6});
    return true;
  }
  if (is_set(u.suffix1) && r.scan(u.word_right, u.inp, rvm::rightwards) && r.text(u.glide_pair)) {
    reset({&u.suffix2, &u.suffix4});
    return true;
  }
  const uint32_t before = r.token_before(r.context(at.get(), u.inp, rvm::leftwards), u.inp);
  bool keep = before == 0;
  for (const rvm::use::Text* letter : {&u.letters_e, &u.letters_u, &u.letters_r, &u.letters_l})
    keep = keep || r.token_named(before, *letter);
  if (keep) {
    // The last-but-one syllable stays, unstressed.
    if (!enus61::insert_syllable(r, u.syllable, u.syllable_var, b2.get(), b1.get(), 0)) return false;
    reset({&u.suffix2, &u.suffix4});
    return true;
  }
  // The last two syllables merge and the last is cut again: what lies
  // before its onset goes to the syllable before.
  if (!drop_third_phone() || !r.erase(u.syllable, b2, end)) return false;
  // The onset is sought, as when the syllables were cut, from the last
  // syllable's vowel: the last of the two phones left, or the last phone
  // when neither is a vowel.
  const uint32_t nucleus = r.token_is(phones[0], u.vow) || !r.token_is(phones[1], u.vow) ? phones[0] : phones[1];
  const rvm::PtrVar vowel = r.ptr_local(rvm::tok_left(nucleus)), onset = r.ptr_local();
  if (!r.call(u.onset, vowel, onset)) return false;
  // No onset found: the phone begins the syllable itself.
  if (onset.get() == 0) onset.set(r, vowel.get());
  if (!enus61::insert_syllable(r, u.syllable, u.syllable_var, onset.get(), a, 0)) return false;
  const uint32_t left_of = r.step(onset.get(), u.syllable, rvm::leftwards);
  if (rvm::is_mark(left_of)) return r.remove_mark(u.syllable, left_of);
  reset({&u.suffix2, &u.suffix4});
  return true;
}

}  // namespace

RVM_SHARED(UK_except_stress);
RVM_SHARED_LOCALS(UK_stress_adjust, 12);

}  // namespace engb61
