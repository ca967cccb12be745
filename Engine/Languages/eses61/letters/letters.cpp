// The letter rules. Each rule gets the marks around its letter, A before
// it and B after it; B comes back moved past the letters the rule took
// with its own, and the walk goes on from there. A rule tries its cases in
// order and the first that holds inserts its phones between A and B.
#include "Engine/Languages/eses61/letters/letters.h"

#include "Engine/Languages/elgr61/elgr61_hooks.h"

namespace eses61::letters {
namespace {

#define LETTERS_USES(X)                                 \
  X(Stream, inp, "inp")                                 \
  X(Stream, phone, "phone")                             \
  X(Streams, fence, "letters.fence")                    \
  X(Value, vow, "inp.letter_type=vow")                  \
  X(Value, con, "inp.letter_type=con")                  \
  X(Value, name_i, "inp.name=i")                        \
  X(Ptr, word_start, "cur_word_start")                  \
  X(Ptr, word_end, "cur_word_end")                      \
  X(Ptr, sym_start, "sym_word_start")                   \
  X(Ptr, sym_end, "sym_word_end")                       \
  X(Set, x_as_j, "letters.x_as_j")                      \
  X(Set, vowels_apart, "letters.vowels_apart")          \
  X(Set, greek_two, "letters.greek_two")                \
  X(Text, b, "letters.b")                               \
  X(Text, c, "letters.c")                               \
  X(Text, c_cedilla, "letters.c_cedilla")               \
  X(Text, d, "letters.d")                               \
  X(Text, f, "letters.f")                               \
  X(Text, g, "letters.g")                               \
  X(Text, h, "letters.h")                               \
  X(Text, j, "letters.j")                               \
  X(Text, k, "letters.k")                               \
  X(Text, l, "letters.l")                               \
  X(Text, m, "letters.m")                               \
  X(Text, n, "letters.n")                               \
  X(Text, enye, "letters.enye")                         \
  X(Text, p, "letters.p")                               \
  X(Text, q, "letters.q")                               \
  X(Text, r, "letters.r")                               \
  X(Text, s, "letters.s")                               \
  X(Text, t, "letters.t")                               \
  X(Text, v, "letters.v")                               \
  X(Text, w, "letters.w")                               \
  X(Text, x, "letters.x")                               \
  X(Text, y, "letters.y")                               \
  X(Text, z, "letters.z")                               \
  X(Text, a, "letters.a")                               \
  X(Text, a_acute, "letters.a_acute")                   \
  X(Text, e, "letters.e")                               \
  X(Text, e_acute, "letters.e_acute")                   \
  X(Text, i, "letters.i")                               \
  X(Text, i_acute, "letters.i_acute")                   \
  X(Text, o, "letters.o")                               \
  X(Text, o_acute, "letters.o_acute")                   \
  X(Text, u, "letters.u")                               \
  X(Text, u_acute, "letters.u_acute")                   \
  X(Text, u_diaeresis, "letters.u_diaeresis")           \
  X(Text, ye, "letters.ye")                             \
  X(Text, ph_a, "letters.phone_a")                      \
  X(Text, ph_a_y, "letters.phone_a_y")                  \
  X(Text, ph_a_w, "letters.phone_a_w")                  \
  X(Text, ph_e, "letters.phone_e")                      \
  X(Text, ph_e_y, "letters.phone_e_y")                  \
  X(Text, ph_e_w, "letters.phone_e_w")                  \
  X(Text, ph_i, "letters.phone_i")                      \
  X(Text, ph_y, "letters.phone_y")                      \
  X(Text, ph_o, "letters.phone_o")                      \
  X(Text, ph_o_y, "letters.phone_o_y")                  \
  X(Text, ph_o_w, "letters.phone_o_w")                  \
  X(Text, ph_o_y_e, "letters.phone_o_y_e")              \
  X(Text, ph_u, "letters.phone_u")                      \
  X(Text, ph_w, "letters.phone_w")                      \
  X(Text, ph_b, "letters.phone_b")                      \
  X(Text, ph_C, "letters.phone_C")                      \
  X(Text, ph_T, "letters.phone_T")                      \
  X(Text, ph_k, "letters.phone_k")                      \
  X(Text, ph_s, "letters.phone_s")                      \
  X(Text, ph_z, "letters.phone_z")                      \
  X(Text, ph_d, "letters.phone_d")                      \
  X(Text, ph_D, "letters.phone_D")                      \
  X(Text, ph_f, "letters.phone_f")                      \
  X(Text, ph_g, "letters.phone_g")                      \
  X(Text, ph_g_w, "letters.phone_g_w")                  \
  X(Text, ph_j, "letters.phone_j")                      \
  X(Text, ph_L, "letters.phone_L")                      \
  X(Text, ph_l, "letters.phone_l")                      \
  X(Text, ph_m, "letters.phone_m")                      \
  X(Text, ph_n, "letters.phone_n")                      \
  X(Text, ph_N, "letters.phone_N")                      \
  X(Text, ph_p, "letters.phone_p")                      \
  X(Text, ph_r, "letters.phone_r")                      \
  X(Text, ph_R, "letters.phone_R")                      \
  X(Text, ph_t, "letters.phone_t")                      \
  X(Text, ph_k_s, "letters.phone_k_s")                  \
  X(Text, ph_k_w, "letters.phone_k_w")                  \
  X(Text, ph_Y, "letters.phone_Y")                      \
  X(Text, ph_S, "letters.phone_S")                      \
  X(Set, s_before_h, "letters.s_before_h")              \
  X(Short, dialect, "cur_dialect")                      \
  X(Short, mexican, "mexican_dialect")                  \
  X(Rule, rule_a, "apply_span_a_rules")                 \
  X(Rule, rule_c, "apply_span_c_rules")                 \
  X(Rule, rule_c_cedilla, "apply_span_c_cedilla_rules") \
  X(Rule, rule_d, "apply_span_d_rules")                 \
  X(Rule, rule_e, "apply_span_e_rules")                 \
  X(Rule, rule_f, "apply_span_f_rules")                 \
  X(Rule, rule_g, "apply_span_g_rules")                 \
  X(Rule, rule_h, "apply_span_h_rules")                 \
  X(Rule, rule_i, "apply_span_i_rules")                 \
  X(Rule, rule_j, "apply_span_j_rules")                 \
  X(Rule, rule_k, "apply_span_k_rules")                 \
  X(Rule, rule_l, "apply_span_l_rules")                 \
  X(Rule, rule_m, "apply_span_m_rules")                 \
  X(Rule, rule_n, "apply_span_n_rules")                 \
  X(Rule, rule_enye, "apply_span_enye_rules")           \
  X(Rule, rule_o, "apply_span_o_rules")                 \
  X(Rule, rule_p, "apply_span_p_rules")                 \
  X(Rule, rule_q, "apply_span_q_rules")                 \
  X(Rule, rule_r, "apply_span_r_rules")                 \
  X(Rule, rule_s, "apply_span_s_rules")                 \
  X(Rule, rule_t, "apply_span_t_rules")                 \
  X(Rule, rule_u, "apply_span_u_rules")                 \
  X(Rule, rule_v, "apply_span_v_rules")                 \
  X(Rule, rule_w, "apply_span_w_rules")                 \
  X(Rule, rule_x, "apply_span_x_rules")                 \
  X(Rule, rule_y, "apply_span_y_rules")                 \
  X(Rule, rule_z, "apply_span_z_rules")
RVM_USES(LettersUses, LETTERS_USES);

using rvm::PtrVar;

using Text = rvm::use::Text;

// The letter in hand between A and B, inside its word.
class Letter {
 public:
  Letter(rvm::Rule& r, const LettersUses& u, PtrVar a, PtrVar b) : r_(r), u_(u), a_(a), b_(b) { r.fence(u.fence); }

  // The letter itself, the next letter (after B) and the letter before A
  // spell the literal. A scan's first move may cross the word's edge, so
  // the edges are tested first; its later moves stay inside the word.
  bool is(const Text& t) { return r_.scan(a_, u_.inp, rvm::rightwards) && r_.text(t); }
  bool next(const Text& t) { return !last() && r_.scan(b_, u_.inp, rvm::rightwards) && r_.text(t); }
  bool next_any(std::initializer_list<const Text*> ts) {
    for (const Text* t : ts)
      if (next(*t)) return true;
    return false;
  }
  bool prev(const Text& t) { return !first() && r_.scan(a_, u_.inp, rvm::leftwards) && r_.text(t); }
  // The letter after the next one spells one of the literals.
  bool after_next(std::initializer_list<const Text*> ts) {
    for (const Text* t : ts)
      if (!last() && r_.scan(b_, u_.inp, rvm::rightwards) && r_.over_token() && r_.text(*t)) return true;
    return false;
  }
  // The next letter is a vowel letter (and, with not_i, not i).
  bool next_vowel(bool not_i = false) {
    return !last() && r_.scan(b_, u_.inp, rvm::rightwards) && r_.token_next(u_.inp) && r_.is(u_.vow) &&
           !(not_i && r_.is(u_.name_i));
  }
  bool prev_vowel() {
    return !first() && r_.scan(a_, u_.inp, rvm::leftwards) && r_.token_next(u_.inp) && r_.is(u_.vow);
  }
  bool next_consonant() {
    return !last() && r_.scan(b_, u_.inp, rvm::rightwards) && r_.token_next(u_.inp) && r_.is(u_.con);
  }
  bool after_next_vowel() {
    return !last() && r_.scan(b_, u_.inp, rvm::rightwards) && r_.over_token() && r_.token_next(u_.inp) &&
           r_.is(u_.vow);
  }
  // The word's letters up to B, the letter in hand the last of them, are a
  // member of the set.
  bool prefix_in(const rvm::use::Set& s) { return r_.in_set(s, u_.inp, u_.word_start, b_); }
  // The letter is the word's first, or its last (B is the word's end).
  bool first() { return r_.same(a_, u_.word_start); }
  bool last() { return r_.same(b_, u_.word_end); }
  // The whole word is a member of the set.
  bool word_in(const rvm::use::Set& s) { return r_.in_set(s, u_.inp, u_.word_start, u_.word_end); }
  // Takes the literal's letters after B with the letter in hand.
  bool take(const Text& t) { return r_.consume(t, b_); }
  bool put(const Text& phones) { return r_.insert(phones, a_, b_); }
  // A case that takes letters and then does not hold leaves B as it was.
  template <class Case>
  bool when(Case&& c) {
    const uint32_t before = b_.get();
    if (r_.test(c)) return true;
    b_.set(r_, before);
    return false;
  }

 private:
  rvm::Rule& r_;
  const LettersUses& u_;
  PtrVar a_, b_;
};

#define LETTER_RULE(name) bool name(rvm::Rule& r, const LettersUses& u, PtrVar a, PtrVar b)

// A letter of one phone whatever its neighbours.
template <Text LettersUses::*Phone>
LETTER_RULE(one_phone) {
  Letter l(r, u, a, b);
  return l.put(u.*Phone);
}

// a, e, o: the accented vowel is one vowel; before i or u the two letters
// are a diphthong, except where the word parts them (e and o before i).
LETTER_RULE(apply_span_a_rules) {
  Letter l(r, u, a, b);
  if (l.when([&] { return l.is(u.a_acute) && l.put(u.ph_a); })) return true;
  if (l.when([&] { return l.next(u.i) && l.take(u.i) && l.put(u.ph_a_y); })) return true;
  if (l.when([&] { return l.next(u.u) && l.take(u.u) && l.put(u.ph_a_w); })) return true;
  return l.put(u.ph_a);
}
LETTER_RULE(apply_span_e_rules) {
  Letter l(r, u, a, b);
  if (l.when([&] { return l.is(u.e_acute) && l.put(u.ph_e); })) return true;
  if (l.when([&] { return l.next(u.i) && !l.word_in(u.vowels_apart) && l.take(u.i) && l.put(u.ph_e_y); }))
    return true;
  if (l.when([&] { return l.next(u.u) && l.take(u.u) && l.put(u.ph_e_w); })) return true;
  return l.put(u.ph_e);
}
LETTER_RULE(apply_span_o_rules) {
  Letter l(r, u, a, b);
  if (l.when([&] { return l.is(u.o_acute) && l.put(u.ph_o); })) return true;
  if (l.when([&] { return l.next(u.i) && !l.word_in(u.vowels_apart) && l.take(u.i) && l.put(u.ph_o_y); }))
    return true;
  if (l.when([&] { return l.next(u.u) && l.take(u.u) && l.put(u.ph_o_w); })) return true;
  if (l.when([&] { return l.first() && l.next(u.ye) && l.take(u.ye) && l.put(u.ph_o_y_e); })) return true;
  return l.put(u.ph_o);
}
// i: a glide after an accented a or e and before another vowel.
LETTER_RULE(apply_span_i_rules) {
  Letter l(r, u, a, b);
  if (l.when([&] { return l.is(u.i_acute) && l.put(u.ph_i); })) return true;
  if (l.when([&] { return (l.prev(u.a_acute) || l.prev(u.e_acute)) && l.put(u.ph_y); })) return true;
  if (l.when([&] { return l.next_vowel(true) && l.put(u.ph_y); })) return true;
  return l.put(u.ph_i);
}
// u: a glide before a vowel letter other than u; the accented u and the
// u with the diaeresis that no g took stay vowels.
LETTER_RULE(apply_span_u_rules) {
  Letter l(r, u, a, b);
  if (l.when([&] { return (l.is(u.u_acute) || l.is(u.u_diaeresis)) && l.put(u.ph_u); })) return true;
  if (l.when([&] { return l.next_vowel() && !l.next(u.u) && l.put(u.ph_w); })) return true;
  return l.put(u.ph_u);
}
// y: the glide after a vowel at the word's end or before a consonant, the
// consonant after or before a vowel, else the vowel.
LETTER_RULE(apply_span_y_rules) {
  Letter l(r, u, a, b);
  if (l.when([&] { return l.prev_vowel() && (l.last() || l.next_consonant()) && l.put(u.ph_y); })) return true;
  if (l.when([&] { return (l.prev_vowel() || l.next_vowel()) && l.put(u.ph_Y); })) return true;
  return l.put(u.ph_i);
}
// c: the interdental of Castilian before e and i, the affricate of ch,
// and k with the glide before ua, uo and ui (the vowel is left to its own
// rule).
LETTER_RULE(apply_span_c_rules) {
  Letter l(r, u, a, b);
  if (l.when([&] { return l.next_any({&u.e, &u.i, &u.e_acute, &u.i_acute}) && l.put(u.ph_T); })) return true;
  if (l.when([&] { return l.next(u.h) && l.take(u.h) && l.put(u.ph_C); })) return true;
  if (l.when([&] { return l.next(u.u) && l.after_next({&u.a, &u.o, &u.i}) && l.take(u.u) && l.put(u.ph_k_w); }))
    return true;
  return l.put(u.ph_k);
}
// d. Greek, which this program speaks, reads the Castilian word for two
// (a number the Greek text left to the program) with its own fricative.
LETTER_RULE(apply_span_d_rules) {
  Letter l(r, u, a, b);
  if (l.when([&] { return elgr61::greek_in_force() && l.first() && l.word_in(u.greek_two) && l.put(u.ph_D); })) return true;
  return l.put(u.ph_d);
}
// g: gu before e or i is g with a silent u, gü before them g and the
// glide, g before them the velar fricative.
LETTER_RULE(apply_span_g_rules) {
  Letter l(r, u, a, b);
  if (l.when([&] {
        return l.next(u.u) && l.after_next({&u.e, &u.e_acute, &u.i, &u.i_acute}) && l.take(u.u) && l.put(u.ph_g);
      }))
    return true;
  if (l.when([&] {
        return l.next(u.u_diaeresis) && l.after_next({&u.e, &u.i}) && l.take(u.u_diaeresis) && l.put(u.ph_g_w);
      }))
    return true;
  if (l.when([&] { return l.next_any({&u.e, &u.e_acute, &u.i, &u.i_acute}) && l.put(u.ph_j); })) return true;
  return l.put(u.ph_g);
}
// h is silent: the letter keeps no phone mark of its own, so the next
// letter's phones start where the previous letter's end.
LETTER_RULE(apply_span_h_rules) {
  Letter l(r, u, a, b);
  if (!r.erase(u.phone, a, b)) return false;
  if (!r.same(a, u.sym_start)) r.remove_mark(u.phone, a);
  return true;
}
// l: ll is the palatal.
LETTER_RULE(apply_span_l_rules) {
  Letter l(r, u, a, b);
  if (l.when([&] { return l.next(u.l) && l.take(u.l) && l.put(u.ph_L); })) return true;
  return l.put(u.ph_l);
}
// n: a final ng (a loanword's) is read n.
LETTER_RULE(apply_span_n_rules) {
  Letter l(r, u, a, b);
  if (l.when([&] { return l.next(u.g) && l.take(u.g) && l.last() && l.put(u.ph_n); })) return true;
  return l.put(u.ph_n);
}
// p: initial ps and pn drop the p, ph is f.
LETTER_RULE(apply_span_p_rules) {
  Letter l(r, u, a, b);
  if (l.when([&] { return l.first() && l.next(u.s) && l.take(u.s) && l.put(u.ph_s); })) return true;
  if (l.when([&] { return l.first() && l.next(u.n) && l.take(u.n) && l.put(u.ph_n); })) return true;
  if (l.when([&] { return l.next(u.h) && l.take(u.h) && l.put(u.ph_f); })) return true;
  return l.put(u.ph_p);
}
// q: the u of qu before a vowel is silent.
LETTER_RULE(apply_span_q_rules) {
  Letter l(r, u, a, b);
  if (l.when([&] { return l.next(u.u) && l.after_next_vowel() && l.take(u.u) && l.put(u.ph_k); })) return true;
  return l.put(u.ph_k);
}
// r: rr, an initial r and an r after s, l or n are the trill.
LETTER_RULE(apply_span_r_rules) {
  Letter l(r, u, a, b);
  if (l.when([&] { return l.next(u.r) && l.take(u.r) && l.put(u.ph_R); })) return true;
  if (l.when([&] { return l.first() && l.put(u.ph_R); })) return true;
  if (l.when([&] { return (l.prev(u.s) || l.prev(u.l) || l.prev(u.n)) && l.put(u.ph_R); })) return true;
  return l.put(u.ph_r);
}
// s: voiced before a voiced consonant; ss is one s. Mexican Spanish reads
// the sh of its loanwords (flash, sushi) as the palatal fricative, but not
// where a prefix ends in the s (deshacer, dishabituar).
LETTER_RULE(apply_span_s_rules) {
  Letter l(r, u, a, b);
  if (l.when([&] { return l.next_any({&u.l, &u.m, &u.n, &u.d}) && l.put(u.ph_z); })) return true;
  if (l.when([&] { return l.next(u.r) && l.put(u.ph_z); })) return true;
  if (u.dialect.get(r) == u.mexican.get(r) &&
      l.when([&] { return l.next(u.h) && !l.prefix_in(u.s_before_h) && l.take(u.h) && l.put(u.ph_S); }))
    return true;
  if (l.when([&] { return l.next(u.s) && l.take(u.s) && l.put(u.ph_s); })) return true;
  return l.put(u.ph_s);
}
// x: j in the words that keep the old spelling, s at the start before i,
// ks elsewhere.
LETTER_RULE(apply_span_x_rules) {
  Letter l(r, u, a, b);
  if (l.when([&] { return l.word_in(u.x_as_j) && l.put(u.ph_j); })) return true;
  if (l.when([&] { return l.first() && l.next(u.i) && l.put(u.ph_s); })) return true;
  return l.put(u.ph_k_s);
}

// The walk over the word in hand: each letter's rule by the first literal
// that spells it, in a fixed order; a letter that none spells gets no
// phone and the walk goes on.
bool generate_span_diaphons(rvm::Rule& r, const LettersUses& u) {
  r.fence(u.fence);
  const PtrVar a = r.ptr_local(u.word_start.get(r)), b = r.ptr_local();
  struct Choice {
    const Text* letter;
    const rvm::use::Rule* rule;
  };
  const Choice choices[] = {
      {&u.b, &u.rule_v},        {&u.c, &u.rule_c},         {&u.d, &u.rule_d},       {&u.f, &u.rule_f},
      {&u.g, &u.rule_g},        {&u.h, &u.rule_h},         {&u.j, &u.rule_j},       {&u.k, &u.rule_k},
      {&u.l, &u.rule_l},        {&u.m, &u.rule_m},         {&u.n, &u.rule_n},       {&u.enye, &u.rule_enye},
      {&u.p, &u.rule_p},        {&u.q, &u.rule_q},         {&u.r, &u.rule_r},       {&u.s, &u.rule_s},
      {&u.t, &u.rule_t},        {&u.v, &u.rule_v},         {&u.w, &u.rule_w},       {&u.x, &u.rule_x},
      {&u.y, &u.rule_y},        {&u.z, &u.rule_z},         {&u.c_cedilla, &u.rule_c_cedilla},
      {&u.a, &u.rule_a},        {&u.a_acute, &u.rule_a},   {&u.e, &u.rule_e},       {&u.e_acute, &u.rule_e},
      {&u.i, &u.rule_i},        {&u.i_acute, &u.rule_i},   {&u.o, &u.rule_o},       {&u.o_acute, &u.rule_o},
      {&u.u, &u.rule_u},        {&u.u_acute, &u.rule_u},   {&u.u_diaeresis, &u.rule_u},
  };
  for (int guard = 0; guard < 1000; ++guard) {
    if (r.same(a, u.word_end)) break;
    // The letter after A; B after it. The word's end stops the walk.
    if (!(r.scan(a, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(b))) break;
    for (const Choice& c : choices)
      if (r.scan(a, u.inp, rvm::rightwards) && r.text(*c.letter)) {
        r.call(*c.rule, a, b);
        break;
      }
    // A silent first letter leaves a phone mark at A with no phone between
    // it and the word's start: the word's first phone starts at its start.
    if (!r.same(a, u.word_start) && r.only_marks_to(u.phone, a, u.word_start, rvm::leftwards, rvm::unfenced))
      r.remove_mark(u.phone, a);
    a.set(r, b.get());
  }
  if (!r.on_stream(u.sym_end.get(r), u.phone)) r.add_mark(u.phone, u.sym_end);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(generate_span_diaphons, 4);
RVM_SHARED(apply_span_a_rules);
RVM_SHARED(apply_span_e_rules);
RVM_SHARED(apply_span_o_rules);
RVM_SHARED(apply_span_i_rules);
RVM_SHARED(apply_span_u_rules);
RVM_SHARED(apply_span_y_rules);
RVM_SHARED(apply_span_c_rules);
RVM_SHARED(apply_span_d_rules);
RVM_SHARED(apply_span_g_rules);
RVM_SHARED(apply_span_h_rules);
RVM_SHARED(apply_span_l_rules);
RVM_SHARED(apply_span_n_rules);
RVM_SHARED(apply_span_p_rules);
RVM_SHARED(apply_span_q_rules);
RVM_SHARED(apply_span_r_rules);
RVM_SHARED(apply_span_s_rules);
RVM_SHARED(apply_span_x_rules);
RVM_SHARED_AS(apply_span_c_cedilla_rules, one_phone<&LettersUses::ph_s>);
RVM_SHARED_AS(apply_span_f_rules, one_phone<&LettersUses::ph_f>);
RVM_SHARED_AS(apply_span_j_rules, one_phone<&LettersUses::ph_j>);
RVM_SHARED_AS(apply_span_k_rules, one_phone<&LettersUses::ph_k>);
RVM_SHARED_AS(apply_span_m_rules, one_phone<&LettersUses::ph_m>);
RVM_SHARED_AS(apply_span_enye_rules, one_phone<&LettersUses::ph_N>);
RVM_SHARED_AS(apply_span_t_rules, one_phone<&LettersUses::ph_t>);
RVM_SHARED_AS(apply_span_v_rules, one_phone<&LettersUses::ph_b>);
RVM_SHARED_AS(apply_span_w_rules, one_phone<&LettersUses::ph_w>);
RVM_SHARED_AS(apply_span_z_rules, one_phone<&LettersUses::ph_T>);

}  // namespace eses61::letters
