// The letter rules of the consonants other than c, g, q, s, t and x. Most
// have one phone; the root's end decides the silent b, d, l, m, n and p and
// the liaison consonant that a final d, n or z leaves for the phonology
// pass (which keeps it before a vowel and drops it elsewhere); h is the
// aspirated-h marker only at the start of the words that block liaison.
#include "Engine/Languages/frfr61/letter_rules/consonants.h"

#include "Engine/Languages/frfr61/word_stage/liaison_con.h"

namespace frfr61::letter_rules {
namespace {

using rvm::PtrVar;

#define CONSONANT_USES(X)                                   \
  X(Stream, inp, "inp")                                     \
  X(Stream, phone, "phone")                                 \
  X(Stream, word, "word")                                   \
  X(Fences, fence, "letter_rules.fence")                    \
  X(Value, vow, "inp.letter_type=vow")                      \
  X(Value, letter, "inp.character_type=letter")             \
  X(Value, name_i, "inp.name=i")                            \
  X(Value, name_u, "inp.name=u")                            \
  X(Value, name_q, "inp.name=q")                            \
  X(Value, name_l, "inp.name=l")                            \
  X(Value, name_s, "inp.name=s")                            \
  X(Value, nasalized, "phone.nasality=nasalized")           \
  X(Value, liaison, "phone.special=liaison")                \
  X(Value, denas, "phone.special=denas")                    \
  X(Ptr, root_start, "root_start_ptr")                      \
  X(Ptr, root_end, "root_end_ptr")                          \
  X(Ptr, word_start, "cur_word_start")                      \
  X(Ptr, word_end, "cur_word_end")                          \
  X(Ptr, scratch, "scratch_ptr")                            \
  X(Rule, is_liaison_con, "is_liaison_con")                 \
  X(Text, a, "dispatch.a")                                  \
  X(Text, e, "dispatch.e")                                  \
  X(Text, h, "dispatch.h")                                  \
  X(Text, i, "dispatch.i1")                                 \
  X(Text, l, "dispatch.l")                                  \
  X(Text, m, "dispatch.m")                                  \
  X(Text, n, "dispatch.n")                                  \
  X(Text, t, "dispatch.t")                                  \
  X(Text, u, "dispatch.u1")                                 \
  X(Text, z, "dispatch.z")                                  \
  X(Text, vi, "l_rules.vi")                                 \
  X(Text, to, "m_rules.to")                                 \
  X(Text, da, "m_rules.da")                                 \
  X(Text, ba, "p_rules.ba")                                 \
  X(Text, com, "p_rules.com")                               \
  X(Text, sculp, "p_rules.sculp")                           \
  X(Text, ph_k, "letter_rules.k")                           \
  X(Text, ph_Z, "letter_rules.Z")                           \
  X(Text, ph_s, "letter_rules.s")                           \
  X(Text, ph_b, "letter_rules.b")                           \
  X(Text, ph_d, "letter_rules.d")                           \
  X(Text, ph_f, "letter_rules.f")                           \
  X(Text, ph_h, "letter_rules.h_aspire")                    \
  X(Text, ph_dZ, "letter_rules.J")                          \
  X(Text, ph_l, "letter_rules.l")                           \
  X(Text, ph_m, "letter_rules.m")                           \
  X(Text, ph_n, "letter_rules.n")                           \
  X(Text, ph_p, "letter_rules.p")                           \
  X(Text, ph_r, "letter_rules.r")                           \
  X(Text, ph_v, "letter_rules.v")                           \
  X(Text, ph_w, "letter_rules.w")                           \
  X(Text, ph_dz, "letter_rules.d_z")                        \
  X(Text, ph_z, "letter_rules.z")                           \
  X(Text, ph_j, "letter_rules.PN")                           \
  X(Text, liaison_t, "letter_rules.liaison_t")              \
  X(Text, liaison_n, "letter_rules.liaison_n")              \
  X(Text, liaison_z, "letter_rules.liaison_z")              \
  X(Set, l_silent, "l_rules.final_silent")                  \
  X(Set, ll_plain, "l_rules.ll_plain")                      \
  X(Set, j_affricate, "j_rules.affricate")                  \
  X(Set, d_sounded, "d_rules.final_sounded")                \
  X(Set, z_affricate, "z_rules.affricate")                  \
  X(Set, mp_sounded, "p_rules.mp_sounded")                  \
  X(Set, p_silent, "p_rules.final_silent")                  \
  X(Set, w_as_v, "w_rules.as_v")                            \
  X(Set, h_aspirated, "h_rules.aspirated")                  \
  X(Set, h_aspirated_stems, "h_rules.aspirated_stems")
RVM_USES(ConsonantUses, CONSONANT_USES);

using OtherLetter = Consonant<ConsonantUses>;
using Text = rvm::use::Text;

#define CONSONANT_RULE(name) bool name(rvm::Rule& r, const ConsonantUses& u, PtrVar cur, PtrVar next)

// A letter of one phone whatever its neighbours.
template <Text ConsonantUses::*Phone>
CONSONANT_RULE(one_phone) {
  OtherLetter l(r, u, cur, next);
  return l.put(u.*Phone);
}

// b: silent in a root's final mb (plomb), b elsewhere.
CONSONANT_RULE(b_rules) {
  OtherLetter l(r, u, cur, next);
  if (l.when([&] { return l.before(u.m) && l.root_ends() && l.none(); })) return true;
  return l.put(u.ph_b);
}

// d: sounded inside the root and at the end of the roots that sound it;
// elsewhere a final d is a liaison t where the word takes one (grand ami),
// else silent.
CONSONANT_RULE(d_rules) {
  OtherLetter l(r, u, cur, next);
  if (l.when([&] { return !l.last() && l.put(u.ph_d); })) return true;
  if (l.when([&] { return l.root_in(u.d_sounded) && l.put(u.ph_d); })) return true;
  if (r.call(u.is_liaison_con)) return word_stage::append_liaison_con(r, u.liaison_t, u.liaison, cur, next);
  return true;
}

// h: the aspirated-h marker at the start of the roots that block liaison
// and elision (the root itself, or one of the stems its family begins
// with, the shortest tried first); silent everywhere else.
CONSONANT_RULE(h_rules) {
  OtherLetter l(r, u, cur, next);
  if (!l.first()) return true;
  if (l.when([&] { return l.root_in(u.h_aspirated) && l.put(u.ph_h); })) return true;
  // The word's end stops the spans: the scan is fenced from its first move.
  const PtrVar end = r.ptr_local(next.get());
  for (rvm::Walk walk = r.walk(); r.scan(end, u.inp, rvm::rightwards, rvm::unfenced) && r.over_token() &&
                                  r.keep_scan(end);
       walk.step())
    if (r.in_set(u.h_aspirated_stems, u.inp, u.root_start, end)) return l.put(u.ph_h);
  return true;
}

// j: the affricate of the English loanwords, Z elsewhere.
CONSONANT_RULE(j_rules) {
  OtherLetter l(r, u, cur, next);
  if (l.when([&] { return l.root_in(u.j_affricate) && l.put(u.ph_dZ); })) return true;
  return l.put(u.ph_Z);
}

// l: the l of a final -quil(s) before anything else; ill after a vowel or
// consonant is the glide j but in ville and the roots that keep the l; a
// final l silent in its roots, the glide after ai, ei and ui, l elsewhere.
CONSONANT_RULE(l_rules) {
  OtherLetter l(r, u, cur, next);
  {
    // The letters around l, read on the input whatever the fence: three
    // before it, the l itself and the one after it (or after a final s).
    const uint32_t at = r.context(cur.get(), u.inp, rvm::Dir::left);
    const uint32_t b1 = r.next_token(at, u.inp, rvm::Dir::left);
    const uint32_t b2 = b1 == 0 ? 0 : r.next_token(rvm::tok_left(b1), u.inp, rvm::Dir::left);
    const uint32_t b3 = b2 == 0 ? 0 : r.next_token(rvm::tok_left(b2), u.inp, rvm::Dir::left);
    const uint32_t self = r.next_token(at, u.inp, rvm::Dir::right);
    uint32_t after = self == 0 ? 0 : r.next_token(rvm::tok_right(self), u.inp, rvm::Dir::right);
    if (after != 0 && r.token_is(after, u.name_s)) after = r.next_token(rvm::tok_right(after), u.inp, rvm::Dir::right);
    if (r.token_is(b1, u.name_i) && r.token_is(b2, u.name_u) && r.token_is(b3, u.name_q) &&
        r.token_is(self, u.name_l) && (after == 0 || !r.token_is(after, u.letter)))
      return l.put(u.ph_l);
  }
  if (l.when([&] { return l.before(u.i) && !l.before_from_root_start(u.i) && l.after(u.l) && l.take(u.l); })) {
    if (l.when([&] {
          return l.before(u.vi) && l.after(u.e) && (l.before_from_root_start(u.vi) || l.after_then_root_end(u.e)) &&
                 l.put(u.ph_l);
        }))
      return true;
    if (l.when([&] { return l.root_in(u.ll_plain) && l.put(u.ph_l); })) return true;
    return l.put(u.ph_j);
  }
  if (l.when([&] { return !l.last() && l.put(u.ph_l); })) return true;
  if (l.when([&] { return l.root_in(u.l_silent) && l.none(); })) return true;
  if (l.when([&] {
        return (l.before_seq({&u.i, &u.a}) || l.before_seq({&u.i, &u.e}) || l.before_seq({&u.i, &u.u})) &&
               l.put(u.ph_j);
      }))
    return true;
  return l.put(u.ph_l);
}

// m: one phone for the m that ends a root before the m of -ment; mn after
// auto- and damn- is n; m elsewhere.
CONSONANT_RULE(m_rules) {
  OtherLetter l(r, u, cur, next);
  if (l.when([&] { return l.root_ends() && l.after(u.m) && l.none(); })) return true;
  if (l.when([&] { return l.after(u.n) && (l.before(u.to) || l.before(u.da)) && l.take(u.n) && l.put(u.ph_n); }))
    return true;
  return l.put(u.ph_m);
}

// n: n inside the root and after an oral vowel; a final n after a nasal
// vowel is silent, or the liaison n where the word takes one (bon ami),
// and then the nasal vowel is marked to lose its nasality. The Canadian
// program keeps the mark before the nasal vowel in scratch_ptr whether or
// not the n makes a liaison (mark_always); French keeps it only with the
// liaison.
template <bool mark_always>
CONSONANT_RULE(n_rules_form) {
  OtherLetter l(r, u, cur, next);
  if (l.when([&] { return !l.last() && l.put(u.ph_n); })) return true;
  // The last phone made for the word, when it is one of this word's.
  const uint32_t vowel =
      r.same(cur, u.word_start) ? 0 : r.token_before(r.context(cur.get(), u.phone, rvm::Dir::left), u.phone, u.word);
  if (r.token_is(vowel, u.nasalized)) {
    if (mark_always) u.scratch.set(r, rvm::tok_left(vowel));
    if (!r.call(u.is_liaison_con)) return true;
    if (!word_stage::append_liaison_con(r, u.liaison_n, u.liaison, cur, next)) return false;
    u.scratch.set(r, rvm::tok_left(vowel));
    return r.mark(u.denas, u.scratch, cur);
  }
  return l.put(u.ph_n);
}

// p: ph is f; a final p silent in its roots and after m (champ) but in the
// roots that sound it; silent before the t of bapt-, compt- and sculpt-,
// and with the t in a final mpt (prompt); p elsewhere.
CONSONANT_RULE(p_rules) {
  OtherLetter l(r, u, cur, next);
  if (l.when([&] { return l.after(u.h) && l.take(u.h) && l.put(u.ph_f); })) return true;
  if (l.last()) {
    if (l.when([&] { return l.root_in(u.p_silent) && l.none(); })) return true;
    if (l.when([&] { return l.before(u.m) && !l.root_in(u.mp_sounded) && l.none(); })) return true;
    return l.put(u.ph_p);
  }
  if (l.when([&] {
        return l.after(u.t) && (l.before(u.ba) || l.before(u.com) || l.before(u.sculp)) && l.none();
      }))
    return true;
  if (l.when([&] { return l.before(u.m) && l.after_then_root_end(u.t) && l.take(u.t) && l.none(); })) return true;
  return l.put(u.ph_p);
}

// w: v in the German loanwords, w before a vowel, silent elsewhere.
CONSONANT_RULE(w_rules) {
  OtherLetter l(r, u, cur, next);
  if (l.when([&] { return l.root_in(u.w_as_v) && l.put(u.ph_v); })) return true;
  if (l.when([&] { return l.after_is(u.vow) && l.put(u.ph_w); })) return true;
  return true;
}

// z: s after t (quartz), the liaison z at the word's end (chez, assez),
// dz in the Italian loanwords (zz taken along), z elsewhere.
CONSONANT_RULE(z_rules) {
  OtherLetter l(r, u, cur, next);
  if (l.when([&] { return l.before(u.t) && l.put(u.ph_s); })) return true;
  if (r.same(next, u.word_end)) return word_stage::append_liaison_con(r, u.liaison_z, u.liaison, cur, next);
  if (l.root_in(u.z_affricate)) {
    l.when([&] { return l.after(u.z) && l.take(u.z); });
    return l.put(u.ph_dz);
  }
  return l.put(u.ph_z);
}

}  // namespace

RVM_SHARED(b_rules);
RVM_SHARED(d_rules);
RVM_SHARED_LOCALS(h_rules, 2);
RVM_SHARED(j_rules);
RVM_SHARED(l_rules);
RVM_SHARED(m_rules);
RVM_SHARED_AS(n_rules, n_rules_form<false>);
RVM_SHARED(p_rules);
RVM_SHARED(w_rules);
RVM_SHARED(z_rules);
RVM_SHARED_AS(cedille_rules, one_phone<&ConsonantUses::ph_s>);
RVM_SHARED_AS(f_rules, one_phone<&ConsonantUses::ph_f>);
RVM_SHARED_AS(k_rules, one_phone<&ConsonantUses::ph_k>);
RVM_SHARED_AS(r_rules, one_phone<&ConsonantUses::ph_r>);
RVM_SHARED_AS(v_rules, one_phone<&ConsonantUses::ph_v>);

namespace canada_form {
RVM_SHARED_AS(n_rules, n_rules_form<true>);
}  // namespace canada_form

}  // namespace frfr61::letter_rules
