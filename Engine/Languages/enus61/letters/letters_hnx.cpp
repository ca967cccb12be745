// The letter rules of three consonants: h (silent after a digraph's first
// letter, in a consonant cluster and at the end of a morph), n (the velar
// nasal of ng) and x (z at the start of a Greek-looking morph, k s
// elsewhere, with the k sh of -xious, -xion and -xua-).
#include "Engine/Languages/enus61/letters/letter_rule.h"

namespace enus61 {
namespace {

// ---------------------------------------------------------------------------
#define H_USES(X)                          \
  X(Stream, inp, "inp")                    \
  X(Streams, fence_morph, "letters.fence") \
  X(Value, con, "inp.letter_type=con")     \
  X(Ptr, letter_start, "letter_start")     \
  X(Ptr, letter_end, "letter_end")         \
  X(Ptr, root_start, "root_start")         \
  X(Ptr, root_end, "root_end")             \
  X(Short, origin_class, "origin_class")   \
  X(Short, origin_6, "origin_6")           \
  X(Text, A, "h_rules.A")                  \
  X(Text, B, "h_rules.B")                  \
  X(Text, C, "h_rules.C")                  \
  X(Text, D, "h_rules.D")                  \
  X(Text, E, "h_rules.E")                  \
  X(Text, F_, "h_rules.F")                 \
  X(Text, P, "h_rules.P")                  \
  X(Text, Q, "h_rules.Q")
RVM_USES(HUses, H_USES);

bool h_rules(rvm::Rule& r, const HUses& u) {
  Letter<HUses> l(r, u);
  const rvm::PtrVar before = r.ptr_local();
  // After a consonant letter of the same morph. The h that begins a morph
  // (the head of loop|hole, crack|head, down|hill) is not the second letter
  // of a digraph or cluster that the morph before it ends in.
  if (!l.first() && l.left() && l.letter(u.con) && r.keep_scan(before)) {
    for (const rvm::use::Text* t : {&u.A, &u.B, &u.C, &u.D})
      if (l.left() && r.text(*t)) return true;  // the second letter of a digraph
    if (l.left_from(before) && l.letter(u.con)) return true;  // in a cluster
    if (l.left_from(before) && l.at_start()) return true;     // after a morph-initial consonant
    if (l.ends_morph(u.letter_end)) return true;
    if (l.right() && r.text(u.E) && l.at_end()) return true;
    return l.put(u.P);
  }
  if (r.same(u.letter_end, u.root_end)) return true;
  // A morph-initial h with F: one sound for both, and a Greek-looking word.
  if (l.left_from(u.letter_end) && r.over_token() && l.at_start() && l.right() && r.text(u.F_)) {
    if (l.take(u.F_) && l.put(u.Q)) return u.origin_class.set(r, u.origin_6.get(r));
  }
  return l.put(u.P);
}

// ---------------------------------------------------------------------------
#define N_USES(X)                          \
  X(Stream, inp, "inp")                    \
  X(Streams, fence_morph, "letters.fence") \
  X(Ptr, letter_start, "letter_start")     \
  X(Ptr, letter_end, "letter_end")         \
  X(Ptr, root_end, "root_end")             \
  X(Text, A, "n_rules.A")                  \
  X(Text, B, "n_rules.B")                  \
  X(Text, C, "n_rules.C")                  \
  X(Text, D, "n_rules.D")                  \
  X(Text, E, "n_rules.E")                  \
  X(Text, G, "n_rules.G")                  \
  X(Text, P, "n_rules.P")                  \
  X(Text, Q, "n_rules.Q")
RVM_USES(NUses, N_USES);

bool n_rules(rvm::Rule& r, const NUses& u) {
  Letter<NUses> l(r, u);
  const rvm::PtrVar after = r.ptr_local();
  if (l.right() && r.text(u.A) && r.keep_scan(after)) {
    auto next = [&](const rvm::use::Text& t) { return l.right_from(after) && r.text(t); };
    const bool pair = l.ends_morph(after) || (next(u.B) && r.over_token()) || next(u.C) ||
                      (next(u.D) && (l.at_end() || (r.text(u.E) && l.at_end()))) || (next(u.G) && l.at_end());
    if (pair && l.take(u.A) && l.put(u.P)) return true;
  }
  return l.put(u.Q);
}

// ---------------------------------------------------------------------------
#define X_USES(X)                          \
  X(Stream, inp, "inp")                    \
  X(Streams, fence_morph, "letters.fence") \
  X(Value, vow, "inp.letter_type=vow")     \
  X(Ptr, letter_start, "letter_start")     \
  X(Ptr, letter_end, "letter_end")         \
  X(Ptr, root_start, "root_start")         \
  X(Ptr, root_end, "root_end")             \
  X(Short, origin_class, "origin_class")   \
  X(Short, origin_6, "origin_6")           \
  X(Text, A, "x_rules.A")                  \
  X(Text, B, "x_rules.B")                  \
  X(Text, C, "x_rules.C")                  \
  X(Text, D, "x_rules.D")                  \
  X(Text, E, "x_rules.E")                  \
  X(Text, F_, "x_rules.F")                 \
  X(Text, G, "x_rules.G")                  \
  X(Text, H, "x_rules.H")                  \
  X(Text, J, "x_rules.J")                  \
  X(Text, K, "x_rules.K")                  \
  X(Text, P, "x_rules.P")                  \
  X(Text, Q, "x_rules.Q")                  \
  X(Text, R, "x_rules.R")                  \
  X(Text, S, "x_rules.S")
RVM_USES(XUses, X_USES);

bool x_rules(rvm::Rule& r, const XUses& u) {
  Letter<XUses> l(r, u);
  const rvm::PtrVar after = r.ptr_local();
  auto next = [&](const rvm::use::Text& t) { return l.right_from(after) && r.text(t); };
  auto greek = [&] { return l.put(u.P) && u.origin_class.set(r, u.origin_6.get(r)); };
  if (r.same(u.root_start, u.letter_start)) {
    if (l.right() && r.text(u.A) && r.keep_scan(after) &&
        (next(u.B) || next(u.C) || next(u.A) || (next(u.D) && r.text(u.E)) || next(u.F_) || next(u.E)))
      return greek();
    if (l.right() && r.text(u.F_) && r.keep_scan(after) && !next(u.G)) return greek();
    return l.put(u.Q);
  }
  // A vowel letter anywhere before the x: the sh endings. Which vowel it is
  // does not matter, so the nearest decides.
  bool vowel_before = l.left_from(u.letter_end) && r.over_token();
  while (vowel_before && !r.is(u.vow)) vowel_before = r.over_token();
  if (vowel_before) {
    // The ending's letters must stay in the x's morph (not the u of a
    // sex|ual split after the x): the test gives them back when the phones
    // cannot go over them, and the x keeps its k s.
    auto ending = [&](std::initializer_list<const rvm::use::Text*> taken, const rvm::use::Text& context) {
      return r.test([&] {
        if (!l.right()) return false;
        for (const rvm::use::Text* t : taken)
          if (!r.text(*t)) return false;
        if (!r.keep_scan(after) || !next(context)) return false;
        return l.right_from(after) && r.keep_scan(u.letter_end) && l.put(u.R);
      });
    };
    if (ending({&u.H, &u.F_}, u.J) || ending({&u.H}, u.E) || ending({&u.F_}, u.K)) return true;
  }
  if (l.right() && r.text(u.G)) l.take(u.G);
  return l.put(u.S);
}

}  // namespace

ENUS61_BODY(h_rules);
ENUS61_BODY(n_rules);
ENUS61_BODY(x_rules);

}  // namespace enus61
