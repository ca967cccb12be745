// a, i, u and y: one phone each. i and y are the vowel i or the glide, u
// the vowel u or the glide w, by the letters around them (a vowel after
// them above all), the root's first letters and the roots listed.
#include "Engine/Languages/itit61/letter_rules/letter.h"
#include "Engine/Languages/itit61/letter_rules/letter_rules.h"

namespace itit61::letter_rules {
namespace {

constexpr char kILeftContexts[] =
    "i_rules.left_f i_rules.left_om i_rules.left_pat i_rules.left_craz i_rules.left_metr i_rules.left_es "
    "i_rules.left_od";

#define VOWEL_USES(X)                                   \
  ITAL_LETTER_USES(X)                                   \
  X(Stream, phone, "phone")                             \
  X(Value, accent, "inp.accent=yes")                    \
  X(Value, name_i, "inp.name=i")                        \
  X(Value, name_u, "inp.name=u")                        \
  X(Text, a1, "letter_walk.a1")                         \
  X(Text, e1, "letter_walk.e1")                         \
  X(Text, i1, "letter_walk.i1")                         \
  X(Text, o1, "letter_walk.o1")                         \
  X(Text, m, "letter_walk.m")                           \
  X(Text, r, "letter_walk.r")                           \
  X(Text, s, "letter_walk.s")                           \
  X(Text, t, "letter_walk.t")                           \
  X(Text, ph_a, "vowel_rules.a")                        \
  X(Text, ph_i, "vowel_rules.i")                        \
  X(Text, ph_y, "vowel_rules.y")                        \
  X(Text, ph_u, "vowel_rules.u")                        \
  X(Text, ph_w, "vowel_rules.w")                        \
  X(Texts, i_left, kILeftContexts)                      \
  X(Text, i_left_er, "i_rules.left_er")                 \
  X(Text, i_ol, "i_rules.ol")                           \
  X(Text, i_og, "i_rules.og")                           \
  X(Text, i_ag, "i_rules.ag")                           \
  X(Text, y_context, "y_rules.context")                 \
  X(Set, ci_vowel, "c_rules.ci_vowel")                  \
  X(Set, glide_roots, "i_rules.glide_roots")            \
  X(Set, vowel_denied, "i_rules.vowel_denied")          \
  X(Set, vowel_roots, "i_rules.vowel_roots")            \
  X(Set, u_vowel_roots, "u_rules.vowel_roots")          \
  X(Set, u_glide_roots, "u_rules.glide_roots")
RVM_USES(VowelUses, VOWEL_USES);

using VowelLetter = Letter<VowelUses>;

#define VOWEL_RULE(name) bool name(rvm::Rule& r, const VowelUses& u, PtrVar a, PtrVar b)

// a is always the vowel a; its rule reads nothing, so it is not fenced.
VOWEL_RULE(apply_ital_a_rules) {
  r.clear_fence();
  return r.insert(u.ph_a, a, b);
}

// y: the vowel i where no vowel comes before it and a consonant, the
// context letter or the word's end after it (hobby); the glide elsewhere
// (yogurt, maya).
VOWEL_RULE(apply_ital_y_rules) {
  VowelLetter l(r, u, a, b);
  const Run before = l.before(), next = l.after();
  if (!l.vowel(before[0]) && (l.consonant(next[0]) || l.is(next[0], u.y_context) || l.ends_word(b.get())))
    return l.put(u.ph_i);
  return l.put(u.ph_y);
}

// u: the vowel with a written accent, at the word's end after a
// consonant and in the roots listed (due, duetto); the glide before
// another vowel where no vowel comes before it (uomo, guerra), and after a
// vowel other than u inside a morph (causa, paura); the vowel elsewhere.
VOWEL_RULE(apply_ital_u_rules) {
  VowelLetter l(r, u, a, b);
  const Run before = l.before(), next = l.after();
  if (r.token_is(l.self(), u.accent)) return l.put(u.ph_u);
  if (l.consonant(before[0]) && l.ends_word(b.get())) return l.put(u.ph_u);
  if (l.root_prefix_in(u.u_vowel_roots, 2) && !l.root_in(u.u_glide_roots)) return l.put(u.ph_u);
  if (l.vowel(next[0]) && !r.token_is(next[0], u.name_u) && !l.vowel(before[0])) return l.put(u.ph_w);
  if (l.is(before[0], u.i1)) return l.put(u.ph_u);
  if (l.is(before[0], u.r) && l.vowel(next[0])) return l.put(u.ph_u);
  if (!r.synced(a, u.fence) && l.vowel(before[0]) && !r.token_is(before[0], u.name_u)) return l.put(u.ph_w);
  return l.put(u.ph_u);
}

// i: the vowel with a written accent and at the word's end after a
// consonant. Before another vowel the glide (piano, fiore) but in the
// stressed endings (-grafia, -eria), the roots listed and the roots set
// 31 begins; after another vowel the glide (aiuto) but after the glide w
// before a consonant (guida), at the word's end (mai), before sm or st and
// a vowel (egoismo) and in the roots set 31 begins; the vowel elsewhere.
VOWEL_RULE(apply_ital_i_rules) {
  VowelLetter l(r, u, a, b);
  const Run before = l.before(), next = l.after();
  if (r.token_is(l.self(), u.accent)) return l.put(u.ph_i);
  if (l.consonant(before[0]) && l.ends_word(b.get())) return l.put(u.ph_i);
  if (l.vowel(next[0]) && !r.token_is(next[0], u.name_i)) {
    const bool final_a_or_e = (l.is(next[0], u.a1) || l.is(next[0], u.e1)) && l.ends_root(next.end[0]);
    bool ending = false;
    for (const Text& t : u.i_left) ending = ending || l.spells(before, 0, t);
    if (ending && final_a_or_e) return l.put(u.ph_i);
    if (l.spells(before, 0, u.i_left_er) && final_a_or_e && !l.root_prefix_in(u.glide_roots, 3))
      return l.put(u.ph_i);
    if (l.spells(next, 0, u.i_ol) &&
        (l.spells(next, 2, u.i_og) || l.spells(next, 2, u.i_ag) || l.is(next[2], u.o1) || l.is(next[2], u.a1)) &&
        !l.root_prefix_in(u.glide_roots, 3))
      return l.put(u.ph_i);
    if (l.root_in(u.vowel_roots)) return l.put(u.ph_i);
    if (l.root_prefix_in(u.ci_vowel, 3) && !l.span_in(u.vowel_denied, u.root_beg, b.get())) return l.put(u.ph_i);
    return l.put(u.ph_y);
  }
  if (l.vowel(before[0]) && !r.token_is(before[0], u.name_i) && !l.root_start()) {
    const uint32_t at = a.get();
    const uint32_t left = r.on_stream(at, u.phone) ? r.next_token(at, u.phone, rvm::Dir::left) : 0;
    if (left != 0 && r.token_named(left, u.ph_w) && !l.vowel(next[0])) return l.put(u.ph_i);
    if (l.ends_word(b.get())) return l.put(u.ph_i);
    if (l.is(next[0], u.s) && (l.is(next[1], u.m) || l.is(next[1], u.t)) && l.vowel(next[2])) return l.put(u.ph_i);
    if (l.root_prefix_in(u.ci_vowel, 3)) return l.put(u.ph_i);
    return l.put(u.ph_y);
  }
  return l.put(u.ph_i);
}

}  // namespace

RVM_SHARED(apply_ital_a_rules);
RVM_SHARED(apply_ital_y_rules);
RVM_SHARED(apply_ital_u_rules);
RVM_SHARED(apply_ital_i_rules);

}  // namespace itit61::letter_rules
