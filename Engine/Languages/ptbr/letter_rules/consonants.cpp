// The consonant letters, and the u with the diaeresis and y, which the walk
// hands to the consonant rules (their letter type is no vowel). Each rule
// tries its cases in order; the first that holds inserts its phones
// between a and b, b moved past the letters it took with its own.
#include "Engine/Languages/ptbr/letter_rules/letter.h"
#include "Engine/Languages/ptbr/letter_rules/letter_rules.h"

namespace ptbr::letter_rules {
namespace {

#define CONSONANT_USES(X)                                \
  PTBR_LETTER_USES(X)                                    \
  X(Streams, r_edge, "letter_rules.strong_r_edge")          \
  X(Text, a, "letter_rules.a")                           \
  X(Text, b, "letter_rules.b")                           \
  X(Text, c, "letter_rules.c")                           \
  X(Text, d, "letter_rules.d")                           \
  X(Text, e, "letter_rules.e")                           \
  X(Text, e_acute, "letter_rules.e_acute")               \
  X(Text, e_circ, "letter_rules.e_circ")                 \
  X(Text, g, "letter_rules.g")                           \
  X(Text, h, "letter_rules.h")                           \
  X(Text, i, "letter_rules.i")                           \
  X(Text, i_acute, "letter_rules.i_acute")               \
  X(Text, j, "letter_rules.j")                           \
  X(Text, l, "letter_rules.l")                           \
  X(Text, m, "letter_rules.m")                           \
  X(Text, n, "letter_rules.n")                           \
  X(Text, r, "letter_rules.r")                           \
  X(Text, s, "letter_rules.s")                           \
  X(Text, u, "letter_rules.u")                           \
  X(Text, v, "letter_rules.v")                           \
  X(Text, s_after_tran, "letter_rules.s_after_tran")     \
  X(Text, s_after_ob, "letter_rules.s_after_ob")         \
  X(Text, s_before_qui, "letter_rules.s_before_qui")     \
  X(Text, s_before_ch, "letter_rules.s_before_ch")       \
  X(Text, x_ending_ar, "letter_rules.x_ending_ar")       \
  X(Text, x_prefix_re, "letter_rules.x_prefix_re")       \
  X(Text, x_prefix_co, "letter_rules.x_prefix_co")       \
  X(Text, ph_k, "letter_rules.ph_k")                     \
  X(Text, ph_p, "letter_rules.ph_p")                     \
  X(Text, ph_t, "letter_rules.ph_t")                     \
  X(Text, ph_j, "letter_rules.ph_j")                     \
  X(Text, ph_w, "letter_rules.ph_w")                     \
  X(Text, ph_s, "letter_rules.ph_s")                     \
  X(Text, ph_z, "letter_rules.ph_z")                     \
  X(Text, ph_x, "letter_rules.ph_x")                     \
  X(Text, ph_k_s, "letter_rules.ph_k_s")                 \
  X(Text, ph_i, "letter_rules.ph_i")                     \
  X(Text, ph_y, "letter_rules.ph_y")                     \
  X(Text, ph_b, "letter_rules.ph_b")                     \
  X(Text, ph_d, "letter_rules.ph_d")                     \
  X(Text, ph_f, "letter_rules.ph_f")                     \
  X(Text, ph_g, "letter_rules.ph_g")                     \
  X(Text, ph_g_w, "letter_rules.ph_g_w")                 \
  X(Text, ph_k_w, "letter_rules.ph_k_w")                 \
  X(Text, ph_m, "letter_rules.ph_m")                     \
  X(Text, ph_n, "letter_rules.ph_n")                     \
  X(Text, ph_v, "letter_rules.ph_v")                     \
  X(Text, ph_ch, "letter_rules.ph_ch")                   \
  X(Text, ph_dj, "letter_rules.ph_dj")                   \
  X(Text, ph_lh, "letter_rules.ph_lh")                   \
  X(Text, ph_nh, "letter_rules.ph_nh")                   \
  X(Text, ph_l, "letter_rules.ph_l")                     \
  X(Text, ph_l_coda, "letter_rules.ph_l_coda")           \
  X(Text, ph_tap, "letter_rules.ph_tap")                 \
  X(Text, ph_strong_r, "letter_rules.ph_strong_r")       \
  X(Set, w_as_v, "letter_rules.w_as_v")                  \
  X(Set, x_ks_contexts, "letter_rules.x_ks_contexts")    \
  X(Set, x_ks_prefixes, "letter_rules.x_ks_prefixes")    \
  X(Set, x_s_prefixes, "letter_rules.x_s_prefixes")      \
  X(Set, x_z_prefixes, "letter_rules.x_z_prefixes")      \
  X(Set, x_final_s, "letter_rules.x_final_s")
RVM_USES(ConsonantUses, CONSONANT_USES);

using ConsonantLetter = Letter<ConsonantUses>;

#define CONSONANT_RULE(name) bool name(rvm::Rule& r, const ConsonantUses& u, PtrVar a, PtrVar b)

// A letter of one phone whatever its neighbours.
template <Text ConsonantUses::*Phone>
CONSONANT_RULE(one_phone) {
  ConsonantLetter l(r, u, a, b);
  return l.put(u.*Phone);
}

// The next letter, or the one after it, is one of the front vowels before
// which c and g are soft and the u of qu and gu is silent.
bool next_front(ConsonantLetter& l, const ConsonantUses& u) {
  return l.next_any({&u.e, &u.i, &u.e_acute, &u.e_circ, &u.i_acute});
}
bool after_next_front(ConsonantLetter& l, const ConsonantUses& u) {
  return l.after_next({&u.e, &u.i, &u.e_acute, &u.e_circ, &u.i_acute});
}

// c: ch the palatal, c before a front vowel s, else k.
CONSONANT_RULE(c_rules) {
  ConsonantLetter l(r, u, a, b);
  if (l.when([&] { return l.next(u.h) && l.take(u.h) && l.put(u.ph_ch); })) return true;
  if (l.when([&] { return next_front(l, u) && l.put(u.ph_s); })) return true;
  return l.put(u.ph_k);
}

// d: dj of loanwords is the affricate, one phone for both letters.
CONSONANT_RULE(d_rules) {
  ConsonantLetter l(r, u, a, b);
  if (l.when([&] { return l.next(u.j) && l.take(u.j) && l.put(u.ph_dj); })) return true;
  return l.put(u.ph_d);
}

// n: nh the palatal nasal.
CONSONANT_RULE(n_rules) {
  ConsonantLetter l(r, u, a, b);
  if (l.when([&] { return l.next(u.h) && l.take(u.h) && l.put(u.ph_nh); })) return true;
  return l.put(u.ph_n);
}

// l: lh the palatal lateral, ll one l, l before a vowel l; before a
// consonant or at the word's end the vocalized l.
CONSONANT_RULE(l_rules) {
  ConsonantLetter l(r, u, a, b);
  if (l.when([&] { return l.next(u.h) && l.take(u.h) && l.put(u.ph_lh); })) return true;
  if (l.when([&] { return l.next(u.l) && l.take(u.l) && l.put(u.ph_l); })) return true;
  if (l.when([&] { return l.next_is(u.vow) && l.put(u.ph_l); })) return true;
  return l.put(u.ph_l_coda);
}

// q: qu before a front vowel is k (quero, aqui), before another vowel k
// and the glide (quando, quociente), q alone k.
CONSONANT_RULE(q_rules) {
  ConsonantLetter l(r, u, a, b);
  if (l.when([&] { return l.next(u.u) && after_next_front(l, u) && l.take(u.u) && l.put(u.ph_k); }))
    return true;
  if (l.when([&] { return l.next(u.u) && l.after_next_is(u.vow) && l.take(u.u) && l.put(u.ph_k_w); })) return true;
  return l.put(u.ph_k);
}

// r: rr, an r at the word's start and an r after n, l or s are the strong
// r; else the tap.
CONSONANT_RULE(r_rules) {
  ConsonantLetter l(r, u, a, b);
  if (l.when([&] { return l.next(u.r) && l.take(u.r) && l.put(u.ph_strong_r); })) return true;
  if (l.when([&] { return r.synced(a, u.r_edge) && l.put(u.ph_strong_r); })) return true;
  if (l.when([&] { return l.prev_any({&u.n, &u.l, &u.s}) && l.put(u.ph_strong_r); })) return true;
  return l.put(u.ph_tap);
}

// w: v in the words listed, else the glide.
CONSONANT_RULE(w_rules) {
  ConsonantLetter l(r, u, a, b);
  if (l.when([&] { return r.in_set(u.w_as_v, u.inp, u.span_start, u.span_end) && l.put(u.ph_v); })) return true;
  return l.put(u.ph_w);
}

// z: s at the word's end (luz, vez), else z.
CONSONANT_RULE(z_rules) {
  ConsonantLetter l(r, u, a, b);
  if (l.when([&] { return l.last_of_word() && l.put(u.ph_s); })) return true;
  return l.put(u.ph_z);
}

// y: the glide after a vowel or at the word's start, and before a vowel;
// else the vowel i.
CONSONANT_RULE(y_rules) {
  ConsonantLetter l(r, u, a, b);
  if (l.when([&] { return (!l.has_prev() || l.prev_is(u.vow)) && l.put(u.ph_y); })) return true;
  if (l.when([&] { return l.next_is(u.vow) && l.put(u.ph_y); })) return true;
  return l.put(u.ph_i);
}

// h is silent. Inside the span the phone of the letter before reaches over
// it (the phone mark moves from before the h to after it); the span's
// first h leaves the phone stream as it is.
CONSONANT_RULE(h_rules) {
  if (r.same(a, u.span_start)) return true;
  r.add_mark(u.phone, b);
  r.remove_mark(u.phone, a);
  return true;
}

// g: before a front vowel the j; gu before a vowel takes the u: before a
// front vowel g alone (guerra, guia), before another vowel g and the
// glide (água, guarda); else g.
CONSONANT_RULE(g_rules) {
  ConsonantLetter l(r, u, a, b);
  if (l.when([&] { return next_front(l, u) && l.put(u.ph_j); })) return true;
  if (l.when([&] { return l.next(u.u) && after_next_front(l, u) && l.take(u.u) && l.put(u.ph_g); }))
    return true;
  if (l.when([&] { return l.next(u.u) && l.after_next_is(u.vow) && l.take(u.u) && l.put(u.ph_g_w); })) return true;
  return l.put(u.ph_g);
}

// s before a vowel: z after a vowel (casa), after the prefix trans
// (transitar) and in obséquio; else s. Before a consonant: z before a
// voiced one (mesmo, asno), the palatal before ch, else s.
CONSONANT_RULE(s_rules) {
  ConsonantLetter l(r, u, a, b);
  if (l.next_is(u.vow)) {
    if (l.when([&] { return l.prev_is(u.vow) && l.put(u.ph_z); })) return true;
    if (l.when([&] { return l.prev(u.s_after_tran) && l.put(u.ph_z); })) return true;
    if (l.when([&] {
          return l.prev(u.s_after_ob) && l.next_any({&u.e, &u.e_acute}) &&
                 r.scan(b, u.inp, rvm::rightwards) && r.over_token() && r.text(u.s_before_qui) && l.put(u.ph_z);
        }))
      return true;
    return l.put(u.ph_s);
  }
  if (l.when([&] { return l.next_any({&u.b, &u.d, &u.g, &u.j, &u.v, &u.m, &u.n, &u.l}) && l.put(u.ph_z); }))
    return true;
  if (l.when([&] { return l.next(u.s_before_ch) && l.put(u.ph_x); })) return true;
  return l.put(u.ph_s);
}

// x, by what follows it, what precedes it and the word sets.
CONSONANT_RULE(x_rules) {
  ConsonantLetter l(r, u, a, b);
  // A prefix of the span (from its start) in the set, the shortest first,
  // growing a letter at a time up to the word's end: from the one that
  // ends at b, or (past) from the one that ends a letter after it.
  auto prefix_in = [&](const rvm::use::Set& set, bool past) {
    const PtrVar end = r.ptr_local(b.get());
    if (!past && r.in_set(set, u.inp, u.span_start, end)) return true;
    for (rvm::Walk walk = r.walk(); !r.synced(end, u.edge); walk.step()) {
      if (!(r.scan(end, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(end))) break;
      if (r.in_set(set, u.inp, u.span_start, end)) return true;
    }
    return false;
  };
  // The span starts with the literal's letters (none: at once), then the
  // letter before x.
  auto span_starts = [&](const Text* prefix, const Text& before) {
    const PtrVar at = r.ptr_local();
    return r.scan(u.span_start, u.inp, rvm::rightwards) && (prefix == nullptr || r.text(*prefix)) && r.text(before) &&
           r.keep_scan(at) && r.same(at, a);
  };
  if (l.next_is(u.con)) return l.put(u.ph_s);
  if (l.next_is(u.vow)) {
    if (l.has_prev() && !l.prev_is(u.vow)) {
      if (l.when([&] { return l.prev(u.r) && l.put(u.ph_k_s); })) return true;
      return l.put(u.ph_x);
    }
    if (l.when([&] {
          const PtrVar end = r.ptr_local();
          return r.scan(b, u.inp, rvm::rightwards) && r.text(u.x_ending_ar) && r.keep_scan(end) &&
                 r.same(end, u.span_end) && l.put(u.ph_x);
        }))
      return true;
    if (l.when([&] {
          const PtrVar from = r.ptr_local();
          return l.has_prev() && r.scan(a, u.inp, rvm::leftwards) && r.over_token() && r.over_token() &&
                 r.keep_scan(from) && r.in_set(u.x_ks_contexts, u.inp, from, b) && l.put(u.ph_k_s);
        }))
      return true;
    if (l.when([&] { return prefix_in(u.x_ks_prefixes, false) && l.put(u.ph_k_s); })) return true;
    if (l.when([&] {
          return (span_starts(nullptr, u.e) || span_starts(&u.x_prefix_re, u.e) ||
                  span_starts(&u.x_prefix_co, u.e)) &&
                 l.put(u.ph_z);
        }))
      return true;
    if (l.when([&] { return span_starts(nullptr, u.e_circ) && l.put(u.ph_z); })) return true;
    if (l.when([&] { return prefix_in(u.x_s_prefixes, true) && l.put(u.ph_s); })) return true;
    if (l.when([&] { return prefix_in(u.x_z_prefixes, false) && l.put(u.ph_z); })) return true;
    return l.put(u.ph_x);
  }
  if (l.when([&] { return r.in_set(u.x_final_s, u.inp, u.span_start, u.span_end) && l.put(u.ph_s); })) return true;
  return l.put(u.ph_k_s);
}

}  // namespace

RVM_SHARED(c_rules);
RVM_SHARED(d_rules);
RVM_SHARED(g_rules);
RVM_SHARED(h_rules);
RVM_SHARED(l_rules);
RVM_SHARED(n_rules);
RVM_SHARED(q_rules);
RVM_SHARED(r_rules);
RVM_SHARED(s_rules);
RVM_SHARED(w_rules);
RVM_SHARED_LOCALS(x_rules, 16);
RVM_SHARED(y_rules);
RVM_SHARED(z_rules);
RVM_SHARED_AS(b_rules, one_phone<&ConsonantUses::ph_b>);
RVM_SHARED_AS(c_cedille_rules, one_phone<&ConsonantUses::ph_s>);
RVM_SHARED_AS(f_rules, one_phone<&ConsonantUses::ph_f>);
RVM_SHARED_AS(j_rules, one_phone<&ConsonantUses::ph_j>);
RVM_SHARED_AS(k_rules, one_phone<&ConsonantUses::ph_k>);
RVM_SHARED_AS(m_rules, one_phone<&ConsonantUses::ph_m>);
RVM_SHARED_AS(p_rules, one_phone<&ConsonantUses::ph_p>);
RVM_SHARED_AS(t_rules, one_phone<&ConsonantUses::ph_t>);
RVM_SHARED_AS(v_rules, one_phone<&ConsonantUses::ph_v>);
RVM_SHARED_AS(accented_u_rules, one_phone<&ConsonantUses::ph_w>);

}  // namespace ptbr::letter_rules
