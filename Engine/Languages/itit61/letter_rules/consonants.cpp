// The consonant letters other than c, g, s and z. A doubled letter is one
// stretch of two phones, both marked long (rr one trill); h has no phone
// of its own; n before a velar is the velar nasal; qu before a vowel of
// the root is k and w; j, k, w and x have one reading each.
#include "Engine/Languages/itit61/letter_rules/letter.h"
#include "Engine/Languages/itit61/letter_rules/letter_rules.h"

namespace itit61::letter_rules {
namespace {

#define CONSONANT_USES(X)                             \
  ITAL_LETTER_USES(X)                                 \
  X(Stream, phone, "phone")                           \
  X(Value, geminate, "phone.geminate=yes")            \
  X(Value, ghost_n, "phone.diaph_ghost=+n")           \
  X(Text, b, "letter_walk.b")                         \
  X(Text, c, "letter_walk.c")                         \
  X(Text, d, "letter_walk.d")                         \
  X(Text, e1, "letter_walk.e1")                       \
  X(Text, f, "letter_walk.f")                         \
  X(Text, g, "letter_walk.g")                         \
  X(Text, i1, "letter_walk.i1")                       \
  X(Text, l, "letter_walk.l")                         \
  X(Text, m, "letter_walk.m")                         \
  X(Text, n, "letter_walk.n")                         \
  X(Text, p, "letter_walk.p")                         \
  X(Text, q, "letter_walk.q")                         \
  X(Text, r, "letter_walk.r")                         \
  X(Text, t, "letter_walk.t")                         \
  X(Text, u1, "letter_walk.u1")                       \
  X(Text, v, "letter_walk.v")                         \
  X(Text, ph_b, "letter_phone.b")                     \
  X(Text, ph_b_b, "letter_phone.b_b")                 \
  X(Text, ph_d, "letter_phone.d")                     \
  X(Text, ph_d_d, "letter_phone.d_d")                 \
  X(Text, ph_f, "letter_phone.f")                     \
  X(Text, ph_f_f, "letter_phone.f_f")                 \
  X(Text, ph_l, "letter_phone.l")                     \
  X(Text, ph_l_l, "letter_phone.l_l")                 \
  X(Text, ph_m, "letter_phone.m")                     \
  X(Text, ph_m_m, "letter_phone.m_m")                 \
  X(Text, ph_n, "letter_phone.n")                     \
  X(Text, ph_n_n, "letter_phone.n_n")                 \
  X(Text, ph_p, "letter_phone.p")                     \
  X(Text, ph_p_p, "letter_phone.p_p")                 \
  X(Text, ph_t, "letter_phone.t")                     \
  X(Text, ph_t_t, "letter_phone.t_t")                 \
  X(Text, ph_v, "letter_phone.v")                     \
  X(Text, ph_v_v, "letter_phone.v_v")                 \
  X(Text, ph_r, "letter_phone.r")                     \
  X(Text, ph_R, "letter_phone.R")                     \
  X(Text, ph_J, "letter_phone.J")                     \
  X(Text, ph_k, "letter_phone.k")                     \
  X(Text, ph_k_s, "letter_phone.k_s")                 \
  X(Text, ph_G, "letter_phone.G")                     \
  X(Text, ph_k_w, "letter_phone.k_w")
RVM_USES(ConsonantUses, CONSONANT_USES);

using ConsonantLetter = Letter<ConsonantUses>;

#define CONSONANT_RULE(name) bool name(rvm::Rule& r, const ConsonantUses& u, PtrVar a, PtrVar b)

// A letter of one phone whatever its neighbours.
template <Text ConsonantUses::*Phone>
CONSONANT_RULE(one_phone) {
  ConsonantLetter l(r, u, a, b);
  return l.put(u.*Phone);
}

// The doubling rules: the letter and a second one like it are one stretch
// of two long phones, a single letter one phone. The doubled f is read
// only inside the morph; the others across a morph boundary too.
template <Text ConsonantUses::*Own, Text ConsonantUses::*Single, Text ConsonantUses::*Doubled, Read Reading>
CONSONANT_RULE(doubling) {
  ConsonantLetter l(r, u, a, b);
  const Run next = l.after(Reading);
  if (l.is(next[0], u.*Own)) {
    const uint32_t own_end = l.b().get();
    l.take(next.end[0]);
    if (l.put(u.*Doubled)) return l.mark(u.geminate);
    // The second letter already has its phone, an enclitic's (dammi,
    // fallo, dimmelo: the verb's m before mi): the letter in hand is the
    // long consonant's first half alone. Left to fail, the verb lost its
    // consonant and the doubled letter was said single.
    l.take(own_end);
    return l.put(u.*Single) && l.mark(u.geminate);
  }
  return l.put(u.*Single);
}

// r: rr is the trill, one phone for both letters and no long mark; r the
// tap.
CONSONANT_RULE(apply_ital_r_rules) {
  ConsonantLetter l(r, u, a, b);
  const Run next = l.after(Read::unfenced);
  if (l.is(next[0], u.r)) {
    l.take(next.end[0]);
    return l.put(u.ph_R);
  }
  return l.put(u.ph_r);
}

// h has no phone. Inside the root the phone of the letter before it
// reaches over it (its phone mark moves from before the h to after it);
// at the root's start it leaves the phone stream as it is.
CONSONANT_RULE(apply_ital_h_rules) {
  r.clear_fence();
  if (ConsonantLetter(r, u, a, b).root_start()) return true;
  r.add_mark(u.phone, b);
  r.remove_mark(u.phone, a);
  return true;
}

// n: nn long; before c or g that no front vowel follows (anche, lungo) and
// before q (cinque) the velar nasal, marked as an n's; n elsewhere.
CONSONANT_RULE(apply_ital_n_rules) {
  ConsonantLetter l(r, u, a, b);
  const Run open = l.after(Read::unfenced);
  if (l.is(open[0], u.n)) {
    l.take(open.end[0]);
    return l.put(u.ph_n_n) && l.mark(u.geminate);
  }
  const Run next = l.after();
  const bool front = l.is(next[1], u.e1) || l.is(next[1], u.i1);
  if (((l.is(next[0], u.c) || l.is(next[0], u.g)) && !front) || l.is(next[0], u.q))
    return l.put(u.ph_G) && l.mark(u.ghost_n);
  return l.put(u.ph_n);
}

// q: with the u after it, when a vowel of the root follows the u, k and w
// (quando); k alone elsewhere.
CONSONANT_RULE(apply_ital_q_rules) {
  ConsonantLetter l(r, u, a, b);
  const Run next = l.after();
  if (l.is(next[0], u.u1) && l.vowel(next[1]) && l.in_root(next.end[1])) {
    l.take(next.end[0]);
    return l.put(u.ph_k_w);
  }
  return l.put(u.ph_k);
}

}  // namespace

RVM_SHARED_AS(apply_ital_b_rules, (doubling<&ConsonantUses::b, &ConsonantUses::ph_b, &ConsonantUses::ph_b_b, Read::unfenced>));
RVM_SHARED_AS(apply_ital_d_rules, (doubling<&ConsonantUses::d, &ConsonantUses::ph_d, &ConsonantUses::ph_d_d, Read::unfenced>));
RVM_SHARED_AS(apply_ital_f_rules, (doubling<&ConsonantUses::f, &ConsonantUses::ph_f, &ConsonantUses::ph_f_f, Read::fenced>));
RVM_SHARED_AS(apply_ital_l_rules, (doubling<&ConsonantUses::l, &ConsonantUses::ph_l, &ConsonantUses::ph_l_l, Read::unfenced>));
RVM_SHARED_AS(apply_ital_m_rules, (doubling<&ConsonantUses::m, &ConsonantUses::ph_m, &ConsonantUses::ph_m_m, Read::unfenced>));
RVM_SHARED_AS(apply_ital_p_rules, (doubling<&ConsonantUses::p, &ConsonantUses::ph_p, &ConsonantUses::ph_p_p, Read::unfenced>));
RVM_SHARED_AS(apply_ital_t_rules, (doubling<&ConsonantUses::t, &ConsonantUses::ph_t, &ConsonantUses::ph_t_t, Read::unfenced>));
RVM_SHARED_AS(apply_ital_v_rules, (doubling<&ConsonantUses::v, &ConsonantUses::ph_v, &ConsonantUses::ph_v_v, Read::unfenced>));
RVM_SHARED(apply_ital_r_rules);
RVM_SHARED(apply_ital_h_rules);
RVM_SHARED(apply_ital_n_rules);
RVM_SHARED(apply_ital_q_rules);
RVM_SHARED_AS(apply_ital_j_rules, one_phone<&ConsonantUses::ph_J>);
RVM_SHARED_AS(apply_ital_k_rules, one_phone<&ConsonantUses::ph_k>);
RVM_SHARED_AS(apply_ital_w_rules, one_phone<&ConsonantUses::ph_v>);
RVM_SHARED_AS(apply_ital_x_rules, one_phone<&ConsonantUses::ph_k_s>);

}  // namespace itit61::letter_rules
