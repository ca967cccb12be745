// British vowel reduction. An unstressed vowel of a root of more than one
// syllable becomes schwa or the reduced high vowel by its letters and its
// neighbours (or stays: a tense vowel at the root's end, a vowel before
// another vowel, which may become its glide or high form); a schwa between
// a labial and r before another unstressed vowel may go with its syllable
// (camera, general). The vowels of a reduced function word take their
// reduced forms.
#include <initializer_list>

#include "Engine/Languages/engb61/phone_adjustments/spelling.h"
#include "Engine/Languages/engb61/word_stage/word_stage_rules.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using Lit = rvm::use::Text;

#define REDUCE_VOWEL_USES(X)                  \
  X(Stream, phone, "phone")                   \
  X(Value, red, "phone.manner_of_artic=red")  \
  X(Value, n, "phone.name=n")                 \
  X(Short, count, "word_syll_count")          \
  X(Short, dialect, "eng_dialect")            \
  X(Short, british, "dialect_british")        \
  X(Rule, protected_vowel, "no_reduce_vowel") \
  X(Rule, reduce_uk, "reduce_UK_vowels")
RVM_USES(ReduceVowelUses, REDUCE_VOWEL_USES);

bool reduce_vowel(Rule& r, const ReduceVowelUses& u, PtrVar start, PtrVar end) {
  if (u.count.get(r) == 1) return false;
  const uint32_t v = r.token_after(start.get(), u.phone);
  if (r.token_is(v, u.red) || r.token_is(v, u.n)) return true;
  if (r.call(u.protected_vowel, start, end)) return false;
  if (u.dialect.get(r) == u.british.get(r)) r.call(u.reduce_uk, start, end);
  return true;
}

#define NO_REDUCE_USES(X)                       \
  X(Stream, phone, "phone")                     \
  X(Stream, morph, "morph")                     \
  X(Stream, syllable, "syllable")               \
  X(Field, stress, "phone.stress")              \
  X(Value, tense, "phone.manner_of_artic=tense") \
  X(Value, R, "phone.name=R")                   \
  X(Value, A, "phone.name=A")                   \
  X(Value, vow, "phone.class=vow")              \
  X(Ptr, root_end, "root_end")                  \
  X(Short, dialect, "eng_dialect")              \
  X(Short, british, "dialect_british")          \
  X(Text, n1, "reduce.n1")                      \
  X(Text, n2, "reduce.n2")                      \
  X(Text, n3, "reduce.n3")                      \
  X(Text, n4, "reduce.n4")                      \
  X(Text, n5, "reduce.n5")                      \
  X(Text, n6, "reduce.n6")                      \
  X(Text, n7, "reduce.n7")                      \
  X(Text, n8, "reduce.n8")                      \
  X(Text, n9, "reduce.n9")                      \
  X(Text, n10, "reduce.n10")                    \
  X(Text, n11, "reduce.n11")                    \
  X(Text, n12, "reduce.n12")                    \
  X(Rule, merge, "delete_syll_from_right")
RVM_USES(NoReduceUses, NO_REDUCE_USES);

bool no_reduce_vowel(Rule& r, const NoReduceUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  const uint32_t v = r.token_after(start.get(), u.phone);
  if (v == 0) return false;
  const uint32_t root_end = r.before_token(u.root_end.get(r), u.phone);
  // 1. A British tense vowel that ends the root, but the r-coloured one.
  if (u.dialect.get(r) == u.british.get(r) && r.token_is(v, u.tense) && !r.token_is(v, u.R) &&
      ends_at(r, rvm::tok_right(v), root_end, u.phone))
    return true;
  // 2. Before another vowel of the morph.
  const uint32_t next = r.token_after(rvm::tok_right(v), u.phone, 0, u.morph);
  if (r.token_is(next, u.vow)) {
    if (r.token_named(v, u.n1) || r.token_named(v, u.n2)) return r.insert(u.n3, start, end), true;
    if (r.token_named(v, u.n4)) return r.insert(u.n5, start, end), true;
    if ((r.token_named(v, u.n6) && !ends_at(r, rvm::tok_right(v), root_end, u.phone)) || r.token_named(v, u.n7))
      return r.insert(u.n8, start, end), true;
    const uint32_t before = r.token_before(start.get(), u.phone);
    const uint32_t after_next = r.token_after(rvm::tok_right(next), u.phone);
    if (!r.token_named(before, u.n9) && r.token_named(v, u.n5) && r.token_is(next, u.A) && r.field(next, u.stress) == 0 &&
        r.token_named(after_next, u.n10)) {
      // actual: act-wal, the u's syllable merged with the next.
      r.insert(u.n11, start, end);
      const PtrVar syll = r.ptr_local();
      syll.set(r, r.context(start.get(), u.syllable, rvm::leftwards));
      r.call(u.merge, syll, end);
    }
    return true;
  }
  // 3. The pair that keeps its vowel (lilac).
  const uint32_t after = r.token_after(rvm::tok_right(v), u.phone);
  return r.token_name(v, u.phone) == u.n12.data()[0] && after != 0 && r.token_name(after, u.phone) == u.n12.data()[1];
}

#define REDUCE_UK_USES(X)                              \
  X(Fence, word, "word")                               \
  X(Stream, phone, "phone")                            \
  X(Stream, inp, "inp")                                \
  X(Stream, syllable, "syllable")                      \
  X(Field, syll_name, "syllable.name")                 \
  X(Value, alv, "phone.place_of_artic=alv")            \
  X(Value, pal, "phone.place_of_artic=pal")            \
  X(Value, vel, "phone.place_of_artic=vel")            \
  X(Value, front, "phone.backness=front")              \
  X(Value, r_, "phone.name=r")                         \
  X(Value, m_, "phone.name=m")                         \
  X(Value, l_, "phone.name=l")                         \
  X(Value, n_, "phone.name=n")                         \
  X(Ptr, root_start, "root_start")                     \
  X(Ptr, root_end, "root_end")                         \
  X(Short, lex_prefix, "lexical_prefix_flag")          \
  X(Texts, p, "reduce.p0 reduce.pa reduce.pb reduce.pc reduce.pd reduce.pe") \
  X(Texts, e, "reduce.e1 reduce.e2 reduce.e3 reduce.e4 reduce.e5 reduce.e6 reduce.e7 reduce.e8") \
  X(Text, r0, "reduce.r0")                             \
  X(Text, r1, "reduce.r1")                             \
  X(Text, L3a, "reduce.L3a")                           \
  X(Text, L6a, "reduce.L6a")                           \
  X(Text, L2a, "reduce.L2a")                           \
  X(Text, L2b, "reduce.L2b")                           \
  X(Text, L2c, "reduce.L2c")                           \
  X(Text, L2d, "reduce.L2d")                           \
  X(Text, L2e, "reduce.L2e")                           \
  X(Text, L4a, "reduce.L4a")                           \
  X(Text, L2f, "reduce.L2f")                           \
  X(Text, L2g, "reduce.L2g")                           \
  X(Text, L2h, "reduce.L2h")                           \
  X(Text, L5a, "reduce.L5a")                           \
  X(Text, L3b, "reduce.L3b")                           \
  X(Text, L2i, "reduce.L2i")                           \
  X(Text, La, "reduce.La")                             \
  X(Text, Lb, "reduce.Lb")                             \
  X(Text, Lc, "reduce.Lc")                             \
  X(Text, Ld, "reduce.Ld")                             \
  X(Text, Le, "reduce.Le")                             \
  X(Text, Lf, "reduce.Lf")                             \
  X(Text, Lg, "reduce.Lg")                             \
  X(Text, Lh, "reduce.Lh")                             \
  X(Text, Li, "reduce.Li")                             \
  X(Text, Lj, "reduce.Lj")                             \
  X(Text, Lk, "reduce.Lk")                             \
  X(Text, Ll, "reduce.Ll")                             \
  X(Text, Lm, "reduce.Lm")                             \
  X(Text, Ln, "reduce.Ln")                             \
  X(Text, Lo, "reduce.Lo")                             \
  X(Text, Lp, "reduce.Lp")                             \
  X(Text, Lq, "reduce.Lq")                             \
  X(Rule, schwa_r, "delete_schwa_r_syll")
RVM_USES(ReduceUkUses, REDUCE_UK_USES);

bool reduce_UK_vowels(Rule& r, const ReduceUkUses& u, PtrVar start, PtrVar end) {
  const int32_t inp = u.inp, fence = u.word;
  const uint32_t v = r.token_after(start.get(), u.phone);
  if (v == 0) return false;
  const uint32_t letters = r.on_stream(start.get(), inp) ? start.get() : 0;  // the vowel's letters begin here
  const uint32_t letters_end = r.on_stream(end.get(), inp) ? end.get() : 0;
  const uint32_t root = r.context(u.root_start.get(r), inp);
  const uint32_t root_end = r.context(u.root_end.get(r), inp, rvm::leftwards);
  const bool root_initial = letters != 0 && ends_at(r, root, letters, inp);
  const bool ends_root = ends_at(r, rvm::tok_right(v), r.before_token(u.root_end.get(r), u.phone), u.phone);
  const uint32_t first = letters == 0 ? 0 : r.token_after(letters, inp);
  const uint32_t before1 = letters == 0 ? 0 : r.token_before(letters, inp);
  const uint32_t before2 = before1 == 0 ? 0 : r.token_before(rvm::tok_left(before1), inp);
  const uint32_t last = letters_end == 0 ? 0 : r.token_before(letters_end, inp);
  const uint32_t next = r.token_after(rvm::tok_right(v), u.phone, 0, fence);
  const bool syll_after = r.boundary_over_marks(rvm::tok_right(v), u.phone, u.syllable);
  const bool word_after = r.boundary_over_marks(rvm::tok_right(v), u.phone, fence);
  auto is = [&](uint32_t t, const Lit& l) { return r.token_named(t, l); };
  // The letters from the root's start up to the vowel are exactly these.
  auto prefix_is = [&](std::initializer_list<const Lit*> lits) {
    const uint32_t x = spell(r, inp, root, lits);
    return x != 0 && letters != 0 && ends_at(r, x, letters, inp);
  };
  auto syllable_after_letter = [&](uint32_t letter) {
    return letter != 0 && r.boundary_over_marks(rvm::tok_right(letter), inp, u.syllable);
  };
  const Lit& P0 = u.p[0];
  enum Action { kKeep, kR0, kR1, kSchwa } action = kR0;
  const uint32_t before_phone = r.token_before(start.get(), u.phone);
  if (is(v, P0)) {
    action = kR0;
  } else if (is(before_phone, u.p[1]) && is(v, u.p[2])) {
    action = kR0;
  } else if ((root_initial && spell(r, inp, letters, {&u.L3a})) || spell(r, inp, letters, {&u.L6a})) {
    action = kKeep;
  } else if (root_initial && (spell(r, inp, letters, {&u.L2a, &u.L2b}) || spell(r, inp, letters, {&u.L2a, &u.La}))) {
    action = kKeep;
  } else if (is(before1, u.Lb) && (is(before2, u.La) || is(before2, u.Lc)) && spell(r, inp, letters, {&u.L2c})) {
    action = kR0;
  } else if (spell(r, inp, letters, {&u.L2d, &u.L2e}) || spell(r, inp, letters, {&u.L2d, &u.L4a, &u.Lb}) ||
             spell(r, inp, letters, {&u.L2d, &u.L4a, &u.Ld})) {
    action = kR0;
  } else if ((prefix_is({&u.Le}) || prefix_is({&u.Lf}) || prefix_is({&u.Lf, &u.Lg}) || prefix_is({&u.Lf, &u.Lh})) &&
             is(first, u.Li)) {
    action = kR0;
  } else if (u.lex_prefix.get(r) == 1 && root_initial && spell(r, inp, letters, {&u.L2f})) {
    action = kSchwa;
  } else if (u.lex_prefix.get(r) == 1 && is(before1, u.Lh) && ends_at(r, root, rvm::tok_left(before1), inp) &&
             is(first, u.Lj)) {
    action = kR1;
  } else if (spell(r, inp, letters, {&u.L2g, &u.Lk, &u.Ll, &u.Lc}) || spell(r, inp, letters, {&u.L2g, &u.Lk, &u.Ll, &u.L2h}) ||
             spell(r, inp, letters, {&u.L2g, &u.Lj, &u.Ll, &u.Lc}) || spell(r, inp, letters, {&u.L2g, &u.Lj, &u.Ll, &u.L2h})) {
    action = kR0;
  } else if ((root_initial || prefix_is({&u.Lm}) || prefix_is({&u.Ln}) || prefix_is({&u.Lh})) && is(first, u.Lj) &&
             first != 0 && (is(r.token_after(rvm::tok_right(first), inp), u.Lo) || is(r.token_after(rvm::tok_right(first), inp), u.Le))) {
    action = kR1;
  } else if ([&] {
               uint32_t x = spell(r, inp, letters, {&u.Lj, &u.Ll});
               if (x == 0) x = spell(r, inp, letters, {&u.Li, &u.Ll});
               if (x == 0 || !r.boundary_over_marks(x, inp, u.syllable)) return false;
               const uint32_t s = r.context(start.get(), u.syllable, rvm::leftwards);
               const uint32_t own = s == 0 ? 0 : r.token_after(s, u.syllable);
               return own != 0 && r.token_before(s, u.syllable, fence) != 0 && !r.on_stream(s, fence) &&
                      r.field(own, u.syll_name) == 0;
             }()) {
    action = kR0;
  } else if ((root_initial && is(first, u.Lk) && syllable_after_letter(first)) ||
             (is(first, u.Lk) && ends_at(r, rvm::tok_right(first), root_end, inp))) {
    action = kR0;
  } else if (is(first, u.Lk) && (syllable_after_letter(first) ||
                                 (is(r.token_after(rvm::tok_right(first), inp), u.Lg) &&
                                  syllable_after_letter(r.token_after(rvm::tok_right(first), inp))))) {
    action = kR0;
  } else if (is(first, u.Li) && !r.token_is_any(r.token_after(rvm::tok_right(first), u.phone), u.alv, u.pal)) {
    action = kR0;
  } else if (is(last, u.Lp) && !r.token_is_any(next, u.alv, u.pal) && ends_root) {
    action = kR0;
  } else if (is(first, u.Lb) &&
             [&] {
               for (const Lit* second : {&u.La, &u.Lq}) {
                 const uint32_t x = spell(r, inp, letters, {&u.Lb, second, &u.L5a});
                 if (x != 0 && ends_at(r, x, root_end, inp)) return true;
               }
               return false;
             }()) {
    action = kKeep;
  } else if (!is(v, u.p[3]) && is(v, u.p[4])) {
    action = kR0;
  } else if (syll_after && [&] {
               for (const Lit& e : u.e)
                 if (is(v, e)) return true;
               return false;
             }()) {
    action = kR0;
  } else if (!word_after && r.token_is(next, u.pal)) {
    action = kR1;
  } else if (syll_after && !is(next, u.p[5])) {
    action = kR1;
  } else if (is(last, u.Lj) && last != 0 && r.boundary_over_marks(rvm::tok_left(last), inp, fence, rvm::leftwards) &&
             letters_end != 0 && is(r.token_after(letters_end, inp), u.Ll)) {
    action = kR1;
  } else if ((is(last, u.Lb) || is(last, u.Ld)) && r.token_is(next, u.alv)) {
    action = kR1;
  } else if (!word_after && r.token_is(next, u.alv)) {
    action = kR0;
  } else if (root_initial && spell(r, inp, letters, {&u.L3b})) {
    action = kR1;
  } else if (r.token_is(v, u.front) && next != 0 && !r.token_is_any(next, u.r_, u.m_, u.l_, u.n_)) {
    action = kR1;
  } else if (r.token_is(next, u.vel)) {
    action = kR1;
  } else if (is(last, u.Lb) && letters_end != 0 && spell(r, inp, letters_end, {&u.L2i})) {
    action = kR1;
  }
  switch (action) {
    case kKeep:
      return false;
    case kSchwa:
      r.call(u.schwa_r, start);
      return true;
    case kR0:
    case kR1:
      r.insert(action == kR0 ? u.r0 : u.r1, start, end);
      r.call(u.schwa_r, start);
      return true;
  }
  return true;
}


#define SCHWA_R_USES(X)                              \
  X(Stream, phone, "phone")                          \
  X(Stream, inp, "inp")                              \
  X(Stream, syllable, "syllable")                    \
  X(Field, stress, "phone.stress")                   \
  X(Value, red, "phone.manner_of_artic=red")         \
  X(Value, vow, "phone.class=vow")                   \
  X(Value, con, "phone.class=con")                   \
  X(Value, lab, "phone.place_of_artic=lab")          \
  X(Value, stop, "phone.manner_of_artic=stop")       \
  X(Value, con_letter, "inp.letter_type=con")        \
  X(Text, n3, "reduce.n3")                           \
  X(Text, n9, "reduce.n9")                           \
  X(Text, L4s, "reduce.L4s")                         \
  X(Text, Lsa, "reduce.Lsa")                         \
  X(Text, Lsb, "reduce.Lsb")                         \
  X(Text, L3s, "reduce.L3s")                         \
  X(Text, L3t, "reduce.L3t")                         \
  X(Text, L3u, "reduce.L3u")                         \
  X(Text, L2s, "reduce.L2s")                         \
  X(Ptr, root_start, "root_start")                   \
  X(Ptr, root_end, "root_end")                       \
  X(Rule, delete_syll, "delete_syll_from_left")      \
  X(Rule, delete_phone, "delete_phone_from_left")
RVM_USES(SchwaRUses, SCHWA_R_USES);

bool delete_schwa_r_syll(Rule& r, const SchwaRUses& u, PtrVar start) {
  r.clear_fence();
  const int32_t inp = u.inp;
  const uint32_t v = r.token_after(start.get(), u.phone);
  if (v == 0 || !r.token_is(v, u.red)) return false;
  // Not the root's first vowel: a letter other than a consonant lies
  // between the root's start and the vowel.
  const uint32_t root = r.context(u.root_start.get(r), inp);
  if (r.on_stream(start.get(), inp)) {
    bool first_vowel = true;
    for (uint32_t x = start.get(), k = 0; x != 0 && !ends_at(r, root, x, inp) && k < 200; ++k) {
      const uint32_t t = r.token_before(x, inp);
      if (t == 0) break;
      if (!r.token_is(t, u.con_letter)) {
        first_vowel = false;
        break;
      }
      x = rvm::tok_left(t);
    }
    if (first_vowel) return false;
  }
  const uint32_t n9 = r.token_after(rvm::tok_right(v), u.phone);
  const uint32_t after = n9 == 0 ? 0 : r.token_after(rvm::tok_right(n9), u.phone);
  if (!r.token_named(n9, u.n9) || !r.token_is(after, u.vow) || r.field(after, u.stress) != 0) return false;
  // Case A: the root ends in the four letters from the vowel, after one of
  // two letters; else case B: a labial not after a stop before the vowel.
  const uint32_t root_end = r.context(u.root_end.get(r), inp, rvm::leftwards);
  bool deletable = false;
  if (r.on_stream(start.get(), inp)) {
    const uint32_t x = spell(r, inp, start.get(), {&u.L4s});
    const uint32_t before = r.token_before(start.get(), inp);
    deletable = x != 0 && ends_at(r, x, root_end, inp) && (r.token_named(before, u.Lsa) || r.token_named(before, u.Lsb));
  }
  if (!deletable) {
    const uint32_t c = r.token_before(start.get(), u.phone);
    const uint32_t c2 = c == 0 ? 0 : r.token_before(rvm::tok_left(c), u.phone);
    const uint32_t after_next = r.token_after(rvm::tok_right(after), u.phone);
    // Read leftwards from the root's end, nearest letter first.
    auto ends_in = [&](const Lit& lit, uint32_t* before) {
      uint32_t x = root_end;
      for (int k = 0; k < lit.count; ++k) {
        const uint32_t t = r.token_before(x, inp);
        if (t == 0 || r.token_name(t, inp) != lit.data()[k]) return false;
        x = rvm::tok_left(t);
      }
      if (before != nullptr) *before = x;
      return true;
    };
    uint32_t t_start = 0;
    const bool t_ending = ends_in(u.L3t, &t_start);
    bool l2s_before = false;
    if (t_ending) {
      uint32_t x = t_start;
      l2s_before = true;
      for (int k = 0; k < u.L2s.count && l2s_before; ++k) {
        const uint32_t t = r.token_before(x, inp);
        l2s_before = t != 0 && r.token_name(t, inp) == u.L2s.data()[k];
        if (t != 0) x = rvm::tok_left(t);
      }
    }
    deletable = r.token_is(c, u.con) && r.token_is(c, u.lab) && !r.token_is(c2, u.stop) && !r.token_named(after, u.n3) &&
                !r.token_named(after_next, u.n9) && !ends_in(u.L3s, nullptr) && !ends_in(u.L3u, nullptr) &&
                !(t_ending && !l2s_before);
  }
  if (!deletable) return false;
  const PtrVar syll = r.ptr_local(), vowel_end = r.ptr_local();
  syll.set(r, r.context(start.get(), u.syllable, rvm::leftwards));
  vowel_end.set(r, rvm::tok_right(v));
  if (!r.call(u.delete_syll, syll, vowel_end)) return false;
  r.call(u.delete_phone, start, vowel_end);
  return true;
}

#define FUNCT_VOWEL_USES(X)                        \
  X(Stream, phone, "phone")                        \
  X(Stream, inp, "inp")                            \
  X(Stream, word, "word")                          \
  X(Stream, phrase, "inton_phr")                   \
  X(Field, stress_level, "word.stress_level")      \
  X(Value, vow, "phone.class=vow")                 \
  X(Ptr, cur_phone, "cur_phone")                   \
  X(Ptr, cur_phone_end, "cur_phone_end")           \
  X(Short, reduced_level, "reduced_word_stress")   \
  X(Short, dialect, "eng_dialect")                 \
  X(Short, british, "dialect_british")             \
  X(Text, n2, "reduce.n2")                         \
  X(Text, n6, "reduce.n6")                         \
  X(Text, f1, "reduce.f1")                         \
  X(Text, f2, "reduce.f2")                         \
  X(Text, L2w, "reduce.L2w")                       \
  X(Text, L2x, "reduce.L2x")                       \
  X(Text, L2y, "reduce.L2y")                       \
  X(Text, L3w, "reduce.L3w")                       \
  X(Text, L3x, "reduce.L3x")                       \
  X(Text, L2z, "reduce.L2z")                       \
  X(Text, L3y, "reduce.L3y")                       \
  X(Set, unreduced, "reduce.unreduced")
RVM_USES(FunctVowelUses, FUNCT_VOWEL_USES);

bool reduce_funct_vowel(Rule& r, const FunctVowelUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  const int32_t inp = u.inp;
  const uint32_t w = r.token_after(start.get(), u.word);
  if (w == 0 || r.field(w, u.stress_level) != u.reduced_level.get(r)) return false;
  // The word's letters are exactly the literals.
  const uint32_t from = r.before_token(start.get(), inp), to = r.before_token(end.get(), inp);
  auto word_is = [&](std::initializer_list<const Lit*> lits) {
    const uint32_t x = spell(r, inp, from, lits);
    return x != 0 && ends_at(r, x, to, inp);
  };
  if (word_is({&u.L2w}) || word_is({&u.L2x, &u.L2w}) || word_is({&u.L2y, &u.L2w}) || word_is({&u.L3w})) return false;
  if (u.dialect.get(r) == u.british.get(r) && r.in_set(u.unreduced, inp, start, end)) return false;
  if (r.on_stream(start.get(), u.phrase) && (word_is({&u.L3x}) || word_is({&u.L2z}))) return false;
  const uint32_t stop = r.before_token(end.get(), u.phone);
  for (uint32_t p = r.before_token(start.get(), u.phone); p != 0 && p != stop;) {
    const uint32_t t = r.token_after(p, u.phone);
    if (t == 0) break;
    u.cur_phone.set(r, p);
    u.cur_phone_end.set(r, rvm::tok_right(t));
    if (r.token_is(t, u.vow)) {
      if (r.token_named(t, u.n2))
        r.insert(u.f1, u.cur_phone, u.cur_phone_end);
      else if (r.on_stream(p, inp) && spell(r, inp, p, {&u.L3y}) != 0)
        r.insert(u.n6, u.cur_phone, u.cur_phone_end);
      else
        r.insert(u.f2, u.cur_phone, u.cur_phone_end);
    }
    p = r.before_token(u.cur_phone_end.get(r), u.phone);
  }
  return true;
}

}  // namespace

RVM_SHARED(reduce_vowel);
RVM_SHARED(no_reduce_vowel);
RVM_SHARED(reduce_UK_vowels);
RVM_SHARED(delete_schwa_r_syll);
RVM_SHARED(reduce_funct_vowel);

}  // namespace engb61
