// The letter rules after stress: a stressed i said as the diphthong of my
// where the letters allow it (diet, item), a root-final y after a
// consonant said so in a stressed syllable after an unstressed one
// (apply, deny), and the British loss of the vowel before a final -ry in
// a long root (secretary, laboratory, territory), whose syllable merges
// with the next.
#include <initializer_list>

#include "Engine/Languages/engb61/phone_adjustments/spelling.h"
#include "Engine/Languages/engb61/word_stage/word_stage_rules.h"
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using Lit = rvm::use::Text;

#define STRONG_I_USES(X)                        \
  X(Stream, inp, "inp")                         \
  X(Stream, phone, "phone")                     \
  X(Stream, morph, "morph")                     \
  X(Field, stress, "phone.stress")              \
  X(Value, vow, "phone.class=vow")              \
  X(Value, i, "phone.name=i")                   \
  X(Value, con, "inp.letter_type=con")          \
  X(Value, vowel_letter, "inp.letter_type=vow") \
  X(Text, diphthong, "strong.i_phone")          \
  X(Text, letters_gh, "strong.letters_gh")      \
  X(Text, letters_c, "strong.letters_c")        \
  X(Text, letters_a, "strong.letters_a")        \
  X(Text, letters_m, "strong.letters_m")        \
  X(Text, letters_o, "strong.letters_o")        \
  X(Text, letters_n, "strong.letters_n")        \
  X(Text, letters_d, "strong.letters_d")        \
  X(Text, letters_i, "strong.letters_i")        \
  X(Text, letters_tal, "strong.letters_tal")    \
  X(Ptr, root_start, "root_start")              \
  X(Ptr, root_end, "root_end")                  \
  X(Short, origin, "word_origin_code")          \
  X(Short, origin_one, "origin_code_one")
RVM_USES(StrongIUses, STRONG_I_USES);

bool stress_based_strong_i(Rule& r, const StrongIUses& u, PtrVar i_start, PtrVar i_end) {
  r.clear_fence();
  const uint32_t phone = r.on_stream(i_start.get(), u.phone) ? r.token_after(i_start.get(), u.phone) : 0;
  if (phone == 0 || r.field(phone, u.stress) == 0 || !r.token_is(phone, u.vow)) return false;
  if (!(rvm::tok_right(phone) == i_end.get() || r.only_marks_between(rvm::tok_right(phone), i_end.get(), u.phone)))
    return false;
  const uint32_t letter = r.token_after(i_start.get(), u.inp);
  const uint32_t before = r.token_before(i_start.get(), u.inp);
  const uint32_t after = letter == 0 ? 0 : rvm::tok_right(letter);
  const uint32_t root = r.context(u.root_start.get(r), u.inp);
  auto at_root_start = [&](uint32_t mark) { return mark == root || r.only_marks_between(mark, root, u.inp) || r.only_marks_between(root, mark, u.inp); };
  const bool before_begins_root = before != 0 && at_root_start(rvm::tok_left(before));
  if (r.token_is(before, u.con) && before_begins_root && (spell(r, u.inp, after, {&u.letters_gh}) != 0)) return false;
  if (u.origin.get(r) != 0 && u.origin.get(r) != u.origin_one.get(r)) return false;
  auto strong = [&]() { return r.insert(u.diphthong, i_start, i_end); };
  // Test A: a vowel other than i follows in the morph.
  const uint32_t next = r.token_after(i_end.get(), u.phone, 0, u.morph);
  if (r.token_is(next, u.vow) && !r.token_is(next, u.i)) {
    const bool c1 = r.token_named(before, u.letters_c) && (spell(r, u.inp, after, {&u.letters_a}) != 0);
    const bool c2 = r.token_named(before, u.letters_m) && before_begins_root &&
                    ((spell(r, u.inp, after, {&u.letters_a, &u.letters_n}) != 0) ||
                     (spell(r, u.inp, after, {&u.letters_a, &u.letters_m}) != 0));
    // C3: consonants, the i, and one vowel letter make the root.
    bool c3 = false;
    {
      uint32_t x = root;
      bool ok = true;
      for (uint32_t t = r.token_after(x, u.inp); t != 0 && t != letter; t = r.token_after(x, u.inp)) {
        if (!r.token_is(t, u.con)) ok = false;
        x = rvm::tok_right(t);
      }
      const uint32_t v = r.token_after(after, u.inp);
      const uint32_t end = r.context(u.root_end.get(r), u.inp, rvm::leftwards);
      c3 = ok && v != 0 && r.token_is(v, u.vowel_letter) &&
           (rvm::tok_right(v) == end || r.only_marks_between(rvm::tok_right(v), end, u.inp));
    }
    const bool c4 = (spell(r, u.inp, after, {&u.letters_a, &u.letters_n}) != 0) ||
                    (spell(r, u.inp, after, {&u.letters_o, &u.letters_n}) != 0);
    if (!c1 && !c2 && !c3 && !c4) return strong();
  }
  // Test B: a root-initial i before a consonant letter and a vowel letter.
  if (!at_root_start(i_start.get())) return false;
  const uint32_t c = r.token_after(after, u.inp);
  const uint32_t v = c == 0 ? 0 : r.token_after(rvm::tok_right(c), u.inp);
  if (!r.token_is(c, u.con) || !r.token_is(v, u.vowel_letter)) return false;
  if ((spell(r, u.inp, after, {&u.letters_m}) != 0) || (spell(r, u.inp, after, {&u.letters_n}) != 0) ||
      (spell(r, u.inp, after, {&u.letters_d, &u.letters_i, &u.letters_o}) != 0) ||
      (spell(r, u.inp, after, {&u.letters_tal}) != 0))
    return false;
  return strong();
}

#define STRONG_Y_USES(X)                     \
  X(Stream, inp, "inp")                      \
  X(Stream, syllable, "syllable")            \
  X(Field, name, "syllable.name")            \
  X(Value, con, "inp.letter_type=con")       \
  X(Text, strong_y, "strong.y_phone")        \
  X(Ptr, root_end, "root_end")               \
  X(Short, count, "word_syll_count")
RVM_USES(StrongYUses, STRONG_Y_USES);

bool stress_based_strong_y(Rule& r, const StrongYUses& u, PtrVar y_start, PtrVar y_end) {
  r.clear_fence();
  if (u.count.get(r) == 1) return false;
  const uint32_t y = r.token_after(y_start.get(), u.inp);
  const uint32_t end = r.context(u.root_end.get(r), u.inp, rvm::leftwards);
  if (y == 0 || !(rvm::tok_right(y) == end || r.only_marks_between(rvm::tok_right(y), end, u.inp))) return false;
  if (!r.token_is(r.token_before(y_start.get(), u.inp), u.con)) return false;
  // The y's syllable and the one before it.
  const uint32_t boundary = r.context(y_start.get(), u.syllable, rvm::leftwards);
  const uint32_t own = r.token_after(boundary, u.syllable);
  const uint32_t previous = r.token_before(boundary, u.syllable);
  if (own == 0 || previous == 0 || r.field(previous, u.name) != 0 || r.field(own, u.name) == 0) return false;
  return r.insert(u.strong_y, y_start, y_end);
}

#define VOWEL_R_USES(X)                          \
  X(Stream, inp, "inp")                          \
  X(Stream, phone, "phone")                      \
  X(Stream, syllable, "syllable")                \
  X(Field, name, "syllable.name")                \
  X(Field, stress, "phone.stress")               \
  X(Value, o, "inp.name=o")                      \
  X(Token, var, "syll_var")                      \
  X(Text, before_vowel, "strong.r_before_vowel") \
  X(Text, after_r, "strong.r_after")             \
  X(Text, letters_a, "strong.letters_a")         \
  X(Ptr, root_end, "root_end")                   \
  X(Short, root_sylls, "num_root_sylls")         \
  X(Rule, delete_phone, "delete_phone_from_left")
RVM_USES(VowelRUses, VOWEL_R_USES);

bool UK_vow_r_to_r(Rule& r, const VowelRUses& u, PtrVar v_start, PtrVar r_start, PtrVar r_end) {
  r.clear_fence();
  // 1. t, the vowel letter, the r, and a final letter that ends the root.
  if (!r.token_named(r.token_before(v_start.get(), u.inp), u.before_vowel)) return false;
  const uint32_t last = r.token_after(r_end.get(), u.inp);
  const uint32_t end = r.context(u.root_end.get(r), u.inp, rvm::leftwards);
  if (!r.token_named(last, u.after_r) || !(rvm::tok_right(last) == end || r.only_marks_between(rvm::tok_right(last), end, u.inp)))
    return false;
  // 2. Roots of four syllables or more.
  if (u.root_sylls.get(r) <= 3) return false;
  // 3. The vowel letter, or an o after a syllable that is not stressed.
  const uint32_t vowel_letter = r.token_after(v_start.get(), u.inp);
  const uint32_t s = r.context(v_start.get(), u.syllable, rvm::leftwards);
  if (!r.token_named(vowel_letter, u.letters_a)) {
    if (!r.token_is(vowel_letter, u.o)) return false;
    const uint32_t previous = s == 0 ? 0 : r.token_before(s, u.syllable);
    if (previous != 0 && r.field(previous, u.name) == 1) return false;
  }
  // 4. The vowel's syllable and the next, found before anything changes: a
  // vowel with no syllable to merge into keeps its place.
  const uint32_t own = s == 0 ? 0 : r.token_after(s, u.syllable);
  const uint32_t next = own == 0 ? 0 : r.token_after(rvm::tok_right(own), u.syllable);
  if (next == 0 || !r.on_stream(v_start.get(), u.phone) || !r.on_stream(r_start.get(), u.phone)) return false;
  const int16_t kept = static_cast<int16_t>(r.field(next, u.name));
  const PtrVar from = r.ptr_local(), to = r.ptr_local();
  from.set(r, s);
  to.set(r, rvm::tok_right(next));
  // 5, 6. The vowel goes; one syllable with the next one's stress spans both.
  const uint32_t between = rvm::tok_right(own);
  r.call(u.delete_phone, v_start, r_start);
  r.erase(u.syllable, from, to);
  r.remove_mark(u.syllable, between);
  enus61::insert_syllable(r, u.syllable, u.var, from.get(), to.get(), kept);
  r.mark(u.stress, kept, from, to);
  return true;
}

}  // namespace

RVM_SHARED(stress_based_strong_i);
RVM_SHARED(stress_based_strong_y);
RVM_SHARED(UK_vow_r_to_r);

}  // namespace engb61
