// Vowel reduction: an unstressed full vowel of a root the letter rules
// pronounced becomes one of the two reduced vowels (which one the spelling
// and the next phone decide), unless it stands before another vowel, ends
// the root tense or is followed by a phone that keeps it; every vowel of a
// destressed function word is reduced, but for a few words.
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using Lit = rvm::use::Text;

// ---------------------------------------------------------------------------
#define REDUCE_USES(X)                       \
  X(Stream, phone, "phone")                  \
  X(Value, red, "phone.manner_of_artic=red") \
  X(Value, n, "phone.name=n")                \
  X(Short, sylls, "numSylls")                \
  X(Short, dialect, "dialect")               \
  X(Short, dialect_us, "dialect_us")         \
  X(Ptr, curr_letter, "curr_letter")         \
  X(Text, pb_r, "adjust.pb_r")               \
  X(Rule, keep, "no_reduce_vowel")           \
  X(Rule, reduce_ga, "reduce_GA_vowels")
RVM_USES(ReduceUses, REDUCE_USES);

bool reduce_vowel(Rule& r, const ReduceUses& u, PtrVar v_start, PtrVar v_end) {
  if (u.sylls.get(r) == 1) return false;
  const uint32_t t = r.token_after(u.curr_letter.get(r), u.phone);
  const bool us = u.dialect.get(r) == u.dialect_us.get(r);
  if (r.token_is(t, u.red) || r.token_is(t, u.n)) return true;
  if (us && r.token_named(t, u.pb_r)) return true;
  if (r.call(u.keep, v_start, v_end)) return false;
  if (us) r.call(u.reduce_ga, v_start, v_end);
  return true;
}

// ---------------------------------------------------------------------------
#define KEEP_USES(X)                             \
  X(Stream, phone, "phone")                      \
  X(Stream, syllable, "syllable")                \
  X(Fences, fence, "adjust.boundary")            \
  X(Value, tense, "phone.manner_of_artic=tense") \
  X(Value, vow, "phone.class=vow")               \
  X(Value, A, "phone.name=A")                    \
  X(Field, stress, "phone.stress")               \
  X(Short, dialect, "dialect")                   \
  X(Short, dialect_us, "dialect_us")             \
  X(Ptr, morph_end, "morph_end")                 \
  X(Text, p1, "reduce.vr_p1")                    \
  X(Text, p2, "reduce.vr_p2")                    \
  X(Text, p3, "reduce.vr_p3")                    \
  X(Text, p4, "reduce.vr_p4")                    \
  X(Text, p5, "reduce.vr_p5")                    \
  X(Text, p6, "reduce.vr_p6")                    \
  X(Text, p7, "reduce.vr_p7")                    \
  X(Text, p8, "reduce.vr_p8")                    \
  X(Text, p9, "reduce.vr_p9")                    \
  X(Text, pair, "reduce.vr_pair")                \
  X(Text, lq_p1, "liquids.lq_p1")                \
  X(Text, lq_p2, "liquids.lq_p2")                \
  X(Rule, merge, "delete_syll_from_right")
RVM_USES(KeepUses, KEEP_USES);

bool no_reduce_vowel(Rule& r, const KeepUses& u, PtrVar v_start, PtrVar v_end) {
  const uint32_t vowel = r.token_after(v_start.get(), u.phone);
  if (vowel == 0) return false;
  const bool at_end = r.only_marks_between(rvm::tok_right(vowel), u.morph_end.get(r), u.phone);
  if (u.dialect.get(r) == u.dialect_us.get(r) && r.token_is(vowel, u.tense) && at_end) return true;
  // Before another vowel, wherever it lies.
  const uint32_t next = r.token_after(v_end.get(), u.phone);
  if (r.token_is(next, u.vow)) {
    auto put = [&](const Lit& lit) { r.insert(lit, v_start, v_end); };
    const uint32_t before = r.token_before(r.context(v_start.get(), u.phone), u.phone);
    if (r.token_named(vowel, u.p1) || r.token_named(vowel, u.p2)) {
      put(u.p3);
    } else if (r.token_named(vowel, u.p4)) {
      put(u.p5);
    } else if ((r.token_named(vowel, u.p6) && !at_end) || r.token_named(vowel, u.p7)) {
      put(u.p8);
    } else if (before != 0 && !r.token_named(before, u.lq_p2) && r.token_named(vowel, u.p5) && r.token_is(next, u.A) &&
               r.field(next, u.stress) == 0 && r.token_named(r.token_after(rvm::tok_right(next), u.phone), u.lq_p1)) {
      // The vowel becomes the glide of the A's syllable.
      put(u.p9);
      const PtrVar s = r.ptr_local();
      s.set(r, r.context(v_start.get(), u.syllable, rvm::leftwards));
      r.call(u.merge, s, v_end);
    }
    return true;
  }
  // A vowel and the phone after it that keep the vowel as it is.
  return u.pair.count == 2 && r.token_name(vowel, u.phone) == u.pair.data()[0] && next != 0 &&
         r.token_name(next, u.phone) == u.pair.data()[1];
}

// ---------------------------------------------------------------------------
// The endings the reduction spells first, and the letters of its other
// cases. The rule reads both by their place (the letter list by slot,
// counted from 1 as the cases below name them), so each keeps its order.
constexpr char kGaEndings[] = "reduce.vr_s.eth reduce.vr_s.ive reduce.vr_s.age reduce.vr_s.nce";
constexpr char kGaLetters[] =
    "reduce.vr_c.t reduce.vr_c.o reduce.vr_c.e reduce.vr_c.i reduce.vr_c.m reduce.vr_c.im_m reduce.vr_c.ir_r "
    "reduce.vr_c.a reduce.vr_c.n reduce.vr_c.ann_n reduce.vr_c.o_ending reduce.vr_c.on_n";

#define GA_READS(X)                              \
  X(Stream, inp, "inp")                          \
  X(Stream, phone, "phone")                      \
  X(Fences, fence, "adjust.fence")               \
  X(Streams, boundary, "adjust.boundary")        \
  X(Streams, pb_boundary, "adjust.pb_boundary")  \
  X(Value, alv, "phone.place_of_artic=alv")      \
  X(Value, pal, "phone.place_of_artic=pal")      \
  X(Value, vel, "phone.place_of_artic=vel")      \
  X(Value, con, "phone.class=con")               \
  X(Value, r_, "phone.name=r")                   \
  X(Ptr, curr_morph, "curr_morph")               \
  X(Ptr, morph_end, "morph_end")                 \
  X(Text, lq_p1, "liquids.lq_p1")                \
  X(Text, lq_p2, "liquids.lq_p2")                \
  X(Texts, s, kGaEndings)                        \
  X(Texts, l, kGaLetters)                        \
  X(Rule, delete_schwa_r, "delete_schwa_r_syll")
#define GA_USES(X)                                                                            \
  GA_READS(X) X(Text, red_a, "reduce.vr_red_a") X(Text, red_b, "reduce.vr_red_b")          \
  X(Rule, schwa_r, "schwa_r_to_R")
RVM_USES(GaUses, GA_USES);
// British English keeps the rule in its table without the r-colouring of
// a reduced vowel; it reads the word's edges, and its own reduction's two
// reduced vowels.
#define BRITISH_GA_USES(X) \
  GA_READS(X) X(Text, red_a, "reduce.x") X(Text, red_b, "reduce.X") X(Stream, word, "word")
RVM_USES(BritishGaUses, BRITISH_GA_USES);

template <class Uses>
bool reduce_GA_body(Rule& r, const Uses& u, PtrVar v_start, PtrVar v_end) {
  constexpr bool british = !requires { u.schwa_r; };
  const PtrVar after = r.ptr_local();
  const int32_t pb = u.pb_boundary.data()[0], adj = u.boundary.data()[0];
  const uint32_t end = u.morph_end.get(r);
  // The letters from v_start spell the literals in turn; after holds the
  // position after them. The first scan is the fenced one, whose first move
  // may leave a word boundary: a vowel that begins the word starts on the
  // fence, and the strict scan could not read its letter, so the word's
  // first vowel would never meet the spelling cases (allot, occasion).
  auto spells = [&](std::initializer_list<const Lit*> lits) {
    after.set(r, v_start.get());
    bool first = true;
    for (const Lit* lit : lits) {
      if (!(r.scan(after, u.inp, rvm::rightwards, first ? rvm::Fencing::fenced : rvm::unfenced) && r.text(*lit) &&
            r.keep_scan(after)))
        return false;
      first = false;
    }
    return true;
  };
  auto ends_morph = [&] { return r.only_marks_between(r.context(after.get(), u.inp), end, u.inp); };
  auto at_pb = [&] { return r.boundary_over_marks(r.context(after.get(), u.inp), u.inp, pb); };
  auto letter = [&](int slot) { return &u.l[slot - 1]; };
  const bool starts_morph = r.only_marks_between(r.context(u.curr_morph.get(r), u.phone), v_start.get(), u.phone);
  const uint32_t next = r.token_after(v_end.get(), u.phone);
  const Lit* choice = &u.red_a;
  auto pick = [&](const Lit& lit) {
    choice = &lit;
    return true;
  };
  const bool decided =
      (spells({&u.s[0]}) && ends_morph() && pick(u.red_b)) ||
      (r.scan(v_start, u.inp, rvm::leftwards, rvm::unfenced) && r.text(*letter(1)) && spells({&u.s[1]}) &&
       pick(u.red_b)) ||
      (spells({&u.s[2]}) && ends_morph() && pick(u.red_b)) ||
      (spells({letter(2)}) && ([&] {
         const uint32_t p = r.token_after(after.get(), u.phone);
         return (!r.token_is(p, u.alv) && !r.token_is(p, u.pal)) || at_pb();
       }()) &&
       pick(u.red_a)) ||
      (starts_morph &&
       (spells({letter(3), letter(1)}) || spells({letter(3), letter(5)}) || spells({letter(4), letter(1)}) ||
        spells({letter(4), letter(5)})) &&
       pick(u.red_b)) ||
      (starts_morph && (spells({letter(4), letter(6)}) || spells({letter(4), letter(7)})) && pick(u.red_b)) ||
      (r.boundary_over_marks(v_start.get(), u.phone, adj) && spells({letter(8)}) && pick(u.red_a)) ||
      (((spells({letter(8)}) && ends_morph()) || (spells({letter(8), letter(9)}) && ends_morph()) ||
        (spells({letter(8), letter(10), letter(9)}) && ends_morph()) ||
        (spells({letter(8), &u.s[3]}) && ends_morph())) &&
       pick(u.red_a)) ||
      (((spells({letter(8)}) && at_pb()) || (spells({letter(8), letter(9)}) && at_pb())) && pick(u.red_a)) ||
      // British English reads the liquid only from a letter's edge, and an
      // alveolar or palatal only inside the word.
      ((!british || r.on_stream(v_end.get(), u.inp)) && (r.token_named(next, u.lq_p1) || r.token_named(next, u.lq_p2)) &&
       ([&] {
         uint32_t t = next;
         for (;;) {
           if (r.boundary_over_marks(rvm::tok_right(t), u.phone, pb)) return true;
           t = r.token_after(rvm::tok_right(t), u.phone);
           if (!r.token_is(t, u.con)) return false;
         }
       }()) &&
       pick(u.red_a)) ||
      (((spells({letter(11), letter(1)}) && ends_morph()) || (spells({letter(11), letter(12)}) && ends_morph())) &&
       pick(u.red_a)) ||
      (r.token_is(next, u.r_) && r.boundary_over_marks(rvm::tok_right(next), u.phone, adj) && pick(u.red_a)) ||
      ([&] {
         if constexpr (british) {
           if (r.on_stream(v_end.get(), u.word)) return false;
         }
         return r.token_is(next, u.alv) || r.token_is(next, u.pal);
       }() &&
       pick(u.red_b)) ||
      (r.boundary_over_marks(v_end.get(), u.phone, pb) && !r.token_named(next, u.lq_p2) && pick(u.red_b)) ||
      (r.token_is(next, u.vel) && pick(u.red_b));
  (void)decided;
  if constexpr (british) {
    // A refused vowel gives way to schwa; the rule fails when that is
    // refused too.
    if (!r.insert(*choice, v_start, v_end) && !r.insert(u.red_a, v_start, v_end)) return false;
    r.call(u.delete_schwa_r, v_start);
  } else {
    r.insert(*choice, v_start, v_end);
    if (!r.call(u.schwa_r, v_start, v_end)) r.call(u.delete_schwa_r, v_start);
  }
  return true;
}

bool reduce_GA_vowels(Rule& r, const GaUses& u, PtrVar v_start, PtrVar v_end) {
  return reduce_GA_body(r, u, v_start, v_end);
}
bool reduce_GA_vowels_british(Rule& r, const BritishGaUses& u, PtrVar v_start, PtrVar v_end) {
  return reduce_GA_body(r, u, v_start, v_end);
}

// ---------------------------------------------------------------------------
// The function words that keep their vowel: the first four anywhere (to,
// into, onto: in and on before to; who), the last two at a morph's start;
// the rule reads them by place, so the list keeps this order.
constexpr char kKeptFunctionWords[] =
    "reduce.fw_w.to reduce.fw_w.in reduce.fw_w.on reduce.fw_w.who reduce.fw_w.she reduce.fw_w.he";

#define FUNCT_USES(X)                      \
  X(Stream, inp, "inp")                    \
  X(Stream, phone, "phone")                \
  X(Stream, word, "word")                  \
  X(Streams, fw_sync, "reduce.fw_sync")    \
  X(Field, level, "word.stress_level")     \
  X(Value, vow, "phone.class=vow")         \
  X(Short, destressed, "destressed_level") \
  X(Ptr, curr_letter, "curr_letter")       \
  X(Ptr, next_letter, "next_letter")       \
  X(Text, p2, "reduce.vr_p2")              \
  X(Text, p6, "reduce.vr_p6")              \
  X(Text, red_a, "reduce.vr_red_a")        \
  X(Text, red_b, "reduce.vr_red_b")        \
  X(Texts, w, kKeptFunctionWords)          \
  X(Text, s1, "reduce.fw_s1")
RVM_USES(FunctUses, FUNCT_USES);

bool reduce_funct_vowel(Rule& r, const FunctUses& u, PtrVar w_start, PtrVar w_end) {
  const uint32_t word = r.token_after(w_start.get(), u.word);
  if (word == 0 || r.field(word, u.level) != u.destressed.get(r)) return false;
  const PtrVar from = r.ptr_local(), at = r.ptr_local();
  // The word's letters from the position are exactly the literals.
  auto exactly = [&](uint32_t start, std::initializer_list<const Lit*> lits) {
    at.set(r, start);
    for (const Lit* lit : lits)
      if (!(r.scan(at, u.inp, rvm::rightwards, rvm::unfenced) && r.text(*lit) && r.keep_scan(at))) return false;
    return r.only_marks_between(r.context(at.get(), u.inp), w_end.get(), u.inp);
  };
  bool first = true;
  for (uint32_t t = r.token_after(w_start.get(), u.phone, w_end.get()); t != 0;
       t = r.token_after(u.next_letter.get(r), u.phone, w_end.get())) {
    u.curr_letter.set(r, rvm::tok_left(t));
    u.next_letter.set(r, rvm::tok_right(t));
    if (!r.token_is(t, u.vow)) continue;
    if (first) {
      first = false;
      const uint32_t s = w_start.get();
      if (exactly(s, {&u.w[0]}) || exactly(s, {&u.w[1], &u.w[0]}) || exactly(s, {&u.w[2], &u.w[0]}) ||
          exactly(s, {&u.w[3]}))
        return false;
      if (r.boundary_over_marks(r.context(s, u.inp), u.inp, u.fw_sync.data()[0]) &&
          (exactly(s, {&u.w[4]}) || exactly(s, {&u.w[5]})))
        return false;
    }
    from.set(r, u.curr_letter.get(r));
    if (r.token_named(t, u.p2))
      r.insert(u.red_b, u.curr_letter, u.next_letter);
    else if (r.scan(from, u.inp, rvm::rightwards, rvm::unfenced) && r.text(u.s1))
      r.insert(u.p6, u.curr_letter, u.next_letter);
    else
      r.insert(u.red_a, u.curr_letter, u.next_letter);
  }
  return true;
}

}  // namespace

RVM_SHARED(reduce_vowel);
RVM_SHARED(no_reduce_vowel);
RVM_SHARED_LOCALS(reduce_GA_vowels, 4);
RVM_SHARED_DECL(reduce_GA_vowels_british);
constexpr ::rvm::SharedRule reduce_GA_vowels_british_rule =
    ::rvm::shared_rule<reduce_GA_vowels_british, 4>("reduce_GA_vowels");
RVM_SHARED(reduce_funct_vowel);

}  // namespace enus61
