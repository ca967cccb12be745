// Letters whose pronunciation follows the stress the word was given: the
// consonant before an unstressed u is palatalised (nature, graduate,
// measure) or a glide comes between them (value, regular, January); a
// stressed i before another vowel, or at the start of a root before a
// consonant and a vowel, is the vowel of bite (bias, idea); a root-final y
// after a consonant that follows an unstressed syllable and is itself
// stressed is that vowel too (classify).
#include "Engine/Languages/enus61/word_stress/spelling.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using spelling::C;
using spelling::Cstar;
using spelling::El;
using spelling::L;
using spelling::none_of;
using spelling::one_of;
using spelling::V;

#define PALATAL_USES(X)                         \
  X(Stream, inp, "inp")                         \
  X(Stream, phone, "phone")                     \
  X(Stream, syllable, "syllable")               \
  X(Fences, fence, "adjust.pu_fence")           \
  X(Value, vow, "inp.letter_type=vow")          \
  X(Value, con, "inp.letter_type=con")          \
  X(Value, ph_con, "phone.class=con")           \
  X(Value, ph_n, "phone.name=n")                \
  X(Value, stop, "phone.manner_of_artic=stop")  \
  X(Field, syll_value, "syllable.name")         \
  X(Short, sylls, "numSylls")                   \
  X(Short, dialect, "dialect")                  \
  X(Short, dialect_uk, "dialect_uk")            \
  X(Ptr, curr_morph, "curr_morph")              \
  X(Ptr, morph_end, "morph_end")                \
  X(Text, phone_u, "adjust.pu_phone_u")         \
  X(Text, phone_m, "adjust.pu_phone_m")         \
  X(Text, phone_f, "adjust.pu_phone_f")         \
  X(Text, phone_v, "adjust.pu_phone_v")         \
  X(Text, phone_l, "adjust.pu_phone_l")         \
  X(Text, phone_n, "adjust.pu_phone_n")         \
  X(Text, phone_C, "adjust.pu_phone_C")         \
  X(Text, phone_J, "adjust.pu_phone_J")         \
  X(Text, phone_y, "adjust.pu_phone_y")         \
  X(Text, phone_y_u, "adjust.pu_phone_y_u")     \
  X(Text, phone_Z, "adjust.pu_phone_Z")         \
  X(Text, ang, "adjust.pu_ang")                 \
  X(Text, e, "adjust.pu_e")                     \
  X(Text, t, "adjust.pu_t")                     \
  X(Text, d, "adjust.pu_d")                     \
  X(Text, s, "adjust.pu_s")                     \
  X(Text, ure, "adjust.pu_ure")                 \
  X(Text, a, "adjust.pu_a")                     \
  X(Text, o, "adjust.pu_o")                     \
  X(Text, i, "adjust.pu_i")                     \
  X(Text, unstressed, "adjust.pu_unstressed")   \
  X(Text, pair_before, "adjust.pu_pair_before") \
  X(Text, pair_own, "adjust.pu_pair_own")
RVM_USES(PalatalUses, PALATAL_USES);

bool palatal_cons_bef_u(Rule& r, const PalatalUses& u, PtrVar p, PtrVar p_end) {
  if (u.sylls.get(r) == 1) return false;
  const uint32_t vowel = r.token_after(p.get(), u.phone);
  if (!r.token_named(vowel, u.phone_u)) return false;
  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  const uint32_t root = r.before_token(u.curr_morph.get(r), u.inp);
  const uint32_t root_end = r.before_token(u.morph_end.get(r), u.inp);
  auto at_root_start = [&](uint32_t pos) { return r.before_token(pos, u.inp) == root; };
  auto at_root_end = [&](uint32_t pos) { return r.before_token(pos, u.inp) == root_end; };
  const bool british = u.dialect.get(r) == u.dialect_uk.get(r);
  // Only consonants before it: the u is the root's first vowel (cute).
  // British speech leaves that to the stress test below.
  if (!british && s.ends(p.get(), {Cstar()}, at_root_start)) return false;
  const uint32_t before = r.token_before(rvm::tok_left(vowel), u.phone);
  const uint32_t next1 = r.token_after(rvm::tok_right(vowel), u.phone);
  const uint32_t next2 = next1 != 0 ? r.token_after(rvm::tok_right(next1), u.phone) : 0;
  if (s.begins(p_end.get(), {C()}, at_root_end)) return false;
  if (r.token_is(before, u.ph_con) && !r.token_is(before, u.ph_n) && r.token_is(next1, u.ph_con) && r.token_is(next2, u.ph_con)) return false;
  if (s.ends(p.get(), {L(u.ang)})) return false;
  // The u's syllable and the one before it: an unstressed u after a
  // stressed syllable, or the second pair of values.
  const uint32_t b = r.context(p.get(), u.syllable, rvm::leftwards);
  const uint32_t own = r.token_after(b, u.syllable), prev = r.token_before(b, u.syllable);
  if (own == 0 || prev == 0) return false;
  const int16_t own_v = r.field(own, u.syll_value), prev_v = r.field(prev, u.syll_value);
  if (!((own_v == u.unstressed.short_value() && prev_v != u.unstressed.short_value()) ||
        (prev_v == u.pair_before.short_value() && own_v == u.pair_own.short_value())))
    return false;
  const PtrVar at = r.ptr_local(rvm::tok_left(vowel));

  // A consonant the u can follow so, and the u not the root's last letter
  // (a silent e after it does not count: value).
  uint32_t c0 = 0;
  if (r.token_is(before, u.stop) || r.token_named(before, u.phone_m) || r.token_named(before, u.phone_f) ||
      r.token_named(before, u.phone_v)) {
    c0 = rvm::tok_left(before);
  } else if (r.token_named(before, u.phone_l) || r.token_named(before, u.phone_n)) {
    const uint32_t further = r.token_before(rvm::tok_left(before), u.phone);
    if (further != 0 && !r.token_is(further, u.ph_con)) c0 = rvm::tok_left(further);
  }
  const bool not_last = s.begins(p_end.get(), {L(u.e)}, at_root_end) || !at_root_end(p_end.get());
  if (c0 != 0 && not_last) {
    const PtrVar from = r.ptr_local(c0);
    if (s.ends(p.get(), {L(u.t)}) && r.insert(u.phone_C, from, at)) return true;
    if (s.ends(p.get(), {L(u.d)}) && r.insert(u.phone_J, from, at)) return true;
    if ((!british && r.token_named(before, u.phone_l)) || r.token_named(before, u.phone_n)) {
      // The consonant stays in the syllable before; the u's syllable
      // begins with the glide. In British speech only n does (continue,
      // January); after l the glide goes with the vowel (value).
      const TokenLocal kept(r, 8, u.phone);
      if (r.scan(at, u.phone, rvm::leftwards) && r.keep_token(kept)) {
        const PtrVar start = r.ptr_local(r.context(b, u.phone));
        if (r.insert(u.phone_y, start, at)) {
          r.place_left(start.get());
          r.place_right(start.get());
          const uint32_t args[4] = {r.instance_ref(), static_cast<uint32_t>(u.phone), kept.offset(), 0};
          call_link(r, "insert_lv", args, 4);
          return true;
        }
      }
    }
    // The glide and the vowel for the u's vowel (regular).
    const PtrVar end = r.ptr_local(rvm::tok_right(vowel));
    if (r.insert(u.phone_y_u, at, end)) return true;
  }
  // s before -ure at the morph's end, not ss (measure).
  if (s.ends(p.get(), {none_of({{L(u.s)}}), L(u.s)}) &&
      s.begins(p.get(), {L(u.ure)}, [&](uint32_t pos) { return r.boundary_over_marks(pos, u.inp, u.fence.data()[0]); })) {
    const uint32_t letter = r.token_before(p.get(), u.inp);
    const PtrVar from = r.ptr_local(before != 0 ? rvm::tok_left(before) : rvm::tok_left(letter));
    const PtrVar to = r.ptr_local(before != 0 ? rvm::tok_right(before) : p.get());
    if (r.insert(u.phone_Z, from, to)) return true;
  }
  // t before an unstressed u and a vowel (actual, spiritual).
  if (s.ends(p.get(), {L(u.t)}) && s.begins(p_end.get(), {one_of({{L(u.a)}, {L(u.o)}, {L(u.e)}, {L(u.i)}})}) &&
      own_v == u.unstressed.short_value()) {
    const uint32_t letter = r.token_before(p.get(), u.inp);
    const PtrVar from = r.ptr_local(rvm::tok_left(letter));
    if (r.insert(u.phone_C, from, p)) return true;
  }
  return false;
}

#define STRONG_I_USES(X)               \
  X(Stream, inp, "inp")                \
  X(Stream, phone, "phone")            \
  X(Fences, fence, "adjust.si_fence")  \
  X(Value, vow, "inp.letter_type=vow") \
  X(Value, con, "inp.letter_type=con") \
  X(Value, ph_vow, "phone.class=vow")  \
  X(Value, ph_i, "phone.name=i")       \
  X(Field, stress, "phone.stress")     \
  X(Short, sylls, "numSylls")          \
  X(Ptr, curr_morph, "curr_morph")     \
  X(Ptr, morph_end, "morph_end")       \
  X(Short, origin, "word_origin_lang") \
  X(Short, english, "lang_english")    \
  X(Text, strong, "adjust.si_strong")  \
  X(Text, ll, "adjust.si_ll")          \
  X(Text, c, "adjust.si_c")            \
  X(Text, a, "adjust.si_a")            \
  X(Text, t, "adjust.si_t")            \
  X(Text, n, "adjust.si_n")            \
  X(Text, m, "adjust.si_m")            \
  X(Text, o, "adjust.si_o")            \
  X(Text, d, "adjust.si_d")            \
  X(Text, i, "adjust.si_i")            \
  X(Text, e, "adjust.si_e")            \
  X(Text, tal, "adjust.si_tal")
RVM_USES(StrongIUses, STRONG_I_USES);

bool stress_based_strong_i(Rule& r, const StrongIUses& u, PtrVar p, PtrVar p_end) {
  if (u.sylls.get(r) == 1) return false;
  const uint32_t ph = r.token_after(p.get(), u.phone);
  if (ph == 0 || r.field(ph, u.stress) == 0) return false;
  if (!r.token_is(ph, u.ph_vow) || !r.only_marks_between(rvm::tok_right(ph), p_end.get(), u.phone)) return false;

  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  const rvm::use::Streams no_fence{};
  spelling::Spelling unfenced(r, u.inp, no_fence, u.vow, u.con);
  const uint32_t root = r.before_token(u.curr_morph.get(r), u.inp);
  auto at_root_start = [&](uint32_t pos) { return r.before_token(pos, u.inp) == root; };
  auto at_root_end = [&](uint32_t pos) {
    return pos == u.morph_end.get(r) || r.only_marks_between(pos, u.morph_end.get(r), u.inp);
  };
  const uint32_t at = p.get(), after = p_end.get();

  // The second letter of a root after one consonant, before these two
  // letters, keeps the short vowel.
  if (s.ends(at, {C()}, at_root_start) && s.begins(after, {L(u.ll)})) return false;
  if (u.origin.get(r) != 0 && u.origin.get(r) != u.english.get(r)) return false;

  const uint32_t next = r.token_after(after, u.phone);
  if (next != 0 && r.token_is(next, u.ph_vow) && !r.token_is(next, u.ph_i) &&
      !(s.ends(at, {L(u.c)}) && s.begins(after, {L(u.a)})) &&
      !(s.ends(at, {L(u.t)}, at_root_start) && s.begins(after, {L(u.a), one_of({{L(u.n)}, {L(u.m)}})})) &&
      !(s.ends(at, {Cstar()}, at_root_start) && s.begins(after, {V()}, at_root_end)) &&
      !unfenced.begins(after, {one_of({{L(u.a)}, {L(u.o)}}), L(u.n)}) && r.insert(u.strong, p, p_end))
    return true;

  return at_root_start(at) && s.begins(after, {C(), V()}) &&
         s.begins(after, {none_of({{L(u.m)},
                                   {L(u.n)},
                                   {L(u.d), one_of({{L(u.i)}, {L(u.e)}}), L(u.o)},
                                   {L(u.tal)}})}) &&
         r.insert(u.strong, p, p_end);
}

#define STRONG_Y_USES(X)                      \
  X(Stream, inp, "inp")                       \
  X(Stream, syllable, "syllable")             \
  X(Fences, fence, "adjust.sy_fence")         \
  X(Value, con, "inp.letter_type=con")        \
  X(Field, syll_value, "syllable.name")       \
  X(Short, sylls, "numSylls")                 \
  X(Ptr, morph_end, "morph_end")              \
  X(Text, unstressed, "adjust.sy_unstressed") \
  X(Text, strong, "adjust.sy_strong")
RVM_USES(StrongYUses, STRONG_Y_USES);

bool stress_based_strong_y(Rule& r, const StrongYUses& u, PtrVar p, PtrVar p_end) {
  if (u.sylls.get(r) == 1) return false;
  const uint32_t end = u.morph_end.get(r);
  const uint32_t y = r.token_before(r.context(end, u.inp, rvm::leftwards), u.inp);
  if (y == 0 || rvm::tok_left(y) != p.get()) return false;
  if (!r.token_is(r.token_before(p.get(), u.inp), u.con)) return false;
  const int16_t w4 = u.unstressed.short_value();
  const uint32_t start = r.context(p.get(), u.syllable, rvm::leftwards);
  const uint32_t before = r.token_before(start, u.syllable);
  const uint32_t own = r.token_after(start, u.syllable);
  if (before == 0 || own == 0 || r.field(before, u.syll_value) != w4 || r.field(own, u.syll_value) == w4) return false;
  return r.insert(u.strong, p, p_end);
}

}  // namespace

RVM_SHARED_LOCALS(palatal_cons_bef_u, 12);
RVM_SHARED(stress_based_strong_i);
RVM_SHARED(stress_based_strong_y);

}  // namespace enus61
