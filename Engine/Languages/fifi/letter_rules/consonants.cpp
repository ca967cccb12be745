// The rules of the consonant letters that are more than one phone each:
// c (and ch), h (silent at the word's end and after a morph's first
// consonant), n (velar before k, ng one velar), s (sh, sch), t, p (ph), q
// (qu), r (rr) and z (zh, zz); and the test whether a phone is followed by
// an h.
#include "Engine/Languages/fifi/letter_rules/letter.h"
#include "Engine/Languages/fifi/letter_rules/letter_rules.h"

namespace fifi::letter_rules {
namespace {

#define C_RULES_USES(X)                                \
  X(Stream, inp, "inp")                                \
  X(Stream, morph, "morph")                            \
  X(Fences, fence, "letter_rules.morph_fence")         \
  X(Ptr, morph_start, "cur_morph_start")               \
  X(Ptr, morph_end, "cur_morph_end")                   \
  X(Set, c_as_s, "letter_rules.c_as_s")                \
  X(Set, ch_as_sh, "letter_rules.ch_as_sh")            \
  X(Set, ch_as_affricate, "letter_rules.ch_as_affricate") \
  X(Text, h, "letter_rules.join_h")                    \
  X(Text, palatal_s, "letter_rules.palatal_s")         \
  X(Text, s, "letter_rules.s_phone")                   \
  X(Text, k, "letter_rules.c_phone")                   \
  X(Text, affricate, "letter_rules.affricate")
RVM_USES(CRulesUses, C_RULES_USES);

// ch is one phone whatever follows: the palatal s or the affricate in the
// listed loans, else k; a lone c is s in a morph that begins with a
// listed stretch (ce-, ci-, cy-), else k.
bool c_rules(Rule& r, const CRulesUses& u, PtrVar letter, PtrVar letter_end) {
  const Places at(r);
  const PtrVar scratch = r.ptr_local();
  const uint32_t after_c = letter_end.get(), morph_end = u.morph_end.get(r);
  const uint32_t next = letter_after(r, u.inp, after_c, u.morph);
  if (spells(r, next, u.h)) {
    letter_end.set(r, rvm::tok_right(next));
    const Text& phone = morph_begins_with(r, at, u.ch_as_sh, u.inp, u.morph_start, after_c, morph_end, scratch)
                            ? u.palatal_s
                        : morph_begins_with(r, at, u.ch_as_affricate, u.inp, u.morph_start, after_c, morph_end, scratch)
                            ? u.affricate
                            : u.k;
    return put(r, phone, letter.get(), letter_end.get());
  }
  const bool s = morph_begins_with(r, at, u.c_as_s, u.inp, u.morph_start, after_c, morph_end, scratch);
  return put(r, s ? u.s : u.k, letter.get(), letter_end.get());
}

#define H_RULES_USES(X)                         \
  X(Stream, inp, "inp")                         \
  X(Stream, phone, "phone")                     \
  X(Stream, morph, "morph")                     \
  X(Stream, word, "word")                       \
  X(Fences, fence, "letter_rules.morph_fence")  \
  X(Value, con, "inp.letter_type=con")          \
  X(Ptr, morph_start, "cur_morph_start")        \
  X(Text, h, "letter_rules.h_phone")
RVM_USES(HRulesUses, H_RULES_USES);

bool h_rules(Rule& r, const HRulesUses& u, PtrVar letter, PtrVar letter_end) {
  const Places at(r);
  // At the word's end the h is silent: the phone before it spans it. The
  // edge of a word or morph stays a phone boundary (a word that is an h
  // alone keeps its edges).
  if (boundary_at(r, u.inp, u.word, letter_end.get())) {
    r.add_mark(u.phone, letter_end.get());
    const uint32_t gap = r.last_mark(r.context(letter_end.get(), u.phone, rvm::Dir::left), u.phone, rvm::Dir::left);
    if (gap != 0 && !at.same(gap, letter_end.get()) && !r.on_stream(gap, u.morph) && !r.on_stream(gap, u.word) &&
        r.token_before(gap, u.phone) != 0)
      r.remove_mark(u.phone, gap);
    return true;
  }
  // After a morph's first consonant (th, rh) it is silent too.
  const uint32_t before = letter_before(r, u.inp, letter.get(), u.morph);
  if (r.token_is(before, u.con) && at.same(rvm::tok_left(before), u.morph_start.get(r))) return true;
  return put(r, u.h, letter.get(), letter_end.get());
}

#define N_RULES_USES(X)                         \
  X(Stream, inp, "inp")                         \
  X(Stream, morph, "morph")                     \
  X(Fences, fence, "letter_rules.morph_fence")  \
  X(Text, k, "letter_rules.nk_k")               \
  X(Text, g, "letter_rules.ng_g")               \
  X(Text, n, "letter_rules.n_phone")            \
  X(Text, velar, "letter_rules.velar_n")
RVM_USES(NRulesUses, N_RULES_USES);

// n before k is velar and leaves the k to its own rule; ng is one velar
// for both letters.
bool n_rules(Rule& r, const NRulesUses& u, PtrVar letter, PtrVar letter_end) {
  const uint32_t next = letter_after(r, u.inp, letter_end.get(), u.morph);
  if (spells(r, next, u.k)) return put(r, u.velar, letter.get(), letter_end.get());
  if (spells(r, next, u.g)) {
    letter_end.set(r, rvm::tok_right(next));
    return put(r, u.velar, letter.get(), letter_end.get());
  }
  return put(r, u.n, letter.get(), letter_end.get());
}

#define S_RULES_USES(X)                         \
  X(Stream, inp, "inp")                         \
  X(Stream, morph, "morph")                     \
  X(Stream, word, "word")                       \
  X(Fences, fence, "letter_rules.morph_fence")  \
  X(Ptr, morph_start, "cur_morph_start")        \
  X(Ptr, morph_end, "cur_morph_end")            \
  X(Set, s_as_sh, "letter_rules.s_as_sh")       \
  X(Text, h, "letter_rules.join_h")             \
  X(Text, ae, "letter_rules.ae")                \
  X(Text, a, "letter_rules.a")                  \
  X(Text, n, "letter_rules.clitic_n")           \
  X(Text, ch, "letter_rules.sch_ch")            \
  X(Text, palatal_s, "letter_rules.palatal_s")  \
  X(Text, s, "letter_rules.s_phone")
RVM_USES(SRulesUses, S_RULES_USES);

bool s_rules(Rule& r, const SRulesUses& u, PtrVar letter, PtrVar letter_end) {
  const uint32_t after_s = letter_end.get();
  const uint32_t next = letter_after(r, u.inp, after_s, u.morph);
  if (spells(r, next, u.h)) {
    // sh is one phone, but not in an s before the clitic -han, -hän at
    // the word's end (kissahan is kissa-han, onkos-han).
    const uint32_t vowel = letter_after(r, u.inp, rvm::tok_right(next), u.word);
    const uint32_t n = (spells(r, vowel, u.ae) || spells(r, vowel, u.a))
                           ? letter_after(r, u.inp, rvm::tok_right(vowel), u.word)
                           : 0;
    const bool clitic = spells(r, n, u.n) && boundary_at(r, u.inp, u.word, rvm::tok_right(n));
    if (!clitic) {
      letter_end.set(r, rvm::tok_right(next));
      return put(r, u.palatal_s, letter.get(), letter_end.get());
    }
  }
  // sch is one phone for the three letters.
  if (next != 0) {
    const uint32_t second = letter_after(r, u.inp, rvm::tok_right(next), u.morph);
    if (second != 0 && r.token_name(next, u.inp) == u.ch.data()[0] && r.token_name(second, u.inp) == u.ch.data()[1]) {
      letter_end.set(r, rvm::tok_right(second));
      return put(r, u.palatal_s, letter.get(), letter_end.get());
    }
  }
  const Places at(r);
  const PtrVar scratch = r.ptr_local();
  if (morph_begins_with(r, at, u.s_as_sh, u.inp, u.morph_start, after_s, u.morph_end.get(r), scratch))
    return put(r, u.palatal_s, letter.get(), letter_end.get());
  return put(r, u.s, letter.get(), letter_end.get());
}

#define T_RULES_USES(X)                         \
  X(Fences, fence, "letter_rules.morph_fence")  \
  X(Text, t, "letter_rules.t_phone")
RVM_USES(TRulesUses, T_RULES_USES);

bool t_rules(Rule& r, const TRulesUses& u, PtrVar letter, PtrVar letter_end) {
  return put(r, u.t, letter.get(), letter_end.get());
}

#define P_RULES_USES(X)                         \
  X(Stream, inp, "inp")                         \
  X(Ptr, morph_start, "cur_morph_start")        \
  X(Ptr, morph_end, "cur_morph_end")            \
  X(Set, ph_as_f, "letter_rules.ph_as_f")       \
  X(Text, h, "letter_rules.join_h")             \
  X(Text, f, "letter_rules.f_phone")            \
  X(Text, p, "letter_rules.p_phone")
RVM_USES(PRulesUses, P_RULES_USES);

// ph is f at a morph's start and in a morph that begins with a listed
// stretch (alpha); else the p is p and the h its own.
bool p_rules(Rule& r, const PRulesUses& u, PtrVar letter, PtrVar letter_end) {
  const uint32_t next = letter_after(r, u.inp, letter_end.get(), -1);
  if (spells(r, next, u.h)) {
    const Places at(r);
    const PtrVar scratch = r.ptr_local();
    if (at.same(letter.get(), u.morph_start.get(r)) ||
        morph_begins_with(r, at, u.ph_as_f, u.inp, u.morph_start, letter_end.get(), u.morph_end.get(r), scratch)) {
      letter_end.set(r, rvm::tok_right(next));
      return put(r, u.f, letter.get(), letter_end.get());
    }
  }
  return put(r, u.p, letter.get(), letter_end.get());
}

#define Q_RULES_USES(X)                    \
  X(Stream, inp, "inp")                    \
  X(Value, vow, "inp.letter_type=vow")     \
  X(Text, u_letter, "letter_rules.qu_u")   \
  X(Text, qu, "letter_rules.qu_phones")    \
  X(Text, k, "letter_rules.k_phone")
RVM_USES(QRulesUses, Q_RULES_USES);

// qu before a vowel is kv; a q otherwise is k and leaves the letter after
// it to its own rule.
bool q_rules(Rule& r, const QRulesUses& u, PtrVar letter, PtrVar letter_end) {
  const uint32_t next = letter_after(r, u.inp, letter_end.get(), -1);
  if (spells(r, next, u.u_letter) && r.token_is(letter_after(r, u.inp, rvm::tok_right(next), -1), u.vow)) {
    letter_end.set(r, rvm::tok_right(next));
    return put(r, u.qu, letter.get(), letter_end.get());
  }
  return put(r, u.k, letter.get(), letter_end.get());
}

#define R_RULES_USES(X)                  \
  X(Stream, inp, "inp")                  \
  X(Text, r_letter, "letter_rules.r")    \
  X(Text, r, "letter_rules.r_phone")     \
  X(Text, rr, "letter_rules.rr_phone")
RVM_USES(RRulesUses, R_RULES_USES);

// rr is one long r, also across a morph's edge.
bool r_rules(Rule& r, const RRulesUses& u, PtrVar letter, PtrVar letter_end) {
  const uint32_t next = letter_after(r, u.inp, letter_end.get(), -1);
  if (spells(r, next, u.r_letter)) {
    letter_end.set(r, rvm::tok_right(next));
    return put(r, u.rr, letter.get(), letter_end.get());
  }
  return put(r, u.r, letter.get(), letter_end.get());
}

#define Z_RULES_USES(X)                         \
  X(Stream, inp, "inp")                         \
  X(Stream, morph, "morph")                     \
  X(Fences, fence, "letter_rules.morph_fence")  \
  X(Text, h, "letter_rules.join_h")             \
  X(Text, z_letter, "letter_rules.z")           \
  X(Text, zh, "letter_rules.zh_phone")          \
  X(Text, z, "letter_rules.z_phone")
RVM_USES(ZRulesUses, Z_RULES_USES);

// zh is the voiced palatal (also across a morph's edge); z and zz inside
// the morph are one s.
bool z_rules(Rule& r, const ZRulesUses& u, PtrVar letter, PtrVar letter_end) {
  const uint32_t next = letter_after(r, u.inp, letter_end.get(), -1);
  if (spells(r, next, u.h)) {
    letter_end.set(r, rvm::tok_right(next));
    return put(r, u.zh, letter.get(), letter_end.get());
  }
  const uint32_t inside = letter_after(r, u.inp, letter_end.get(), u.morph);
  if (spells(r, inside, u.z_letter)) letter_end.set(r, rvm::tok_right(inside));
  return put(r, u.z, letter.get(), letter_end.get());
}

#define IS_AFTER_H_USES(X)            \
  X(Stream, phone, "phone")           \
  X(Value, h, "phone.after=h")        \
  X(Value, hh, "phone.after=hh")
RVM_USES(IsAfterHUses, IS_AFTER_H_USES);

bool is_after_h(Rule& r, const IsAfterHUses& u, PtrVar p) {
  const uint32_t next = phone_after(r, u.phone, p.get());
  return r.token_is(next, u.h) || r.token_is(next, u.hh);
}

}  // namespace

RVM_SHARED_LOCALS(c_rules, 4);
RVM_SHARED_LOCALS(h_rules, 2);
RVM_SHARED(n_rules);
RVM_SHARED_LOCALS(s_rules, 4);
RVM_SHARED(t_rules);
RVM_SHARED_LOCALS(p_rules, 4);
RVM_SHARED(q_rules);
RVM_SHARED(r_rules);
RVM_SHARED(z_rules);
RVM_SHARED(is_after_h);

}  // namespace fifi::letter_rules
