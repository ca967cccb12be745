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
  X(Short, letters_variety, "dialect")   \
  X(Short, letters_us, "dialect_us")   \
  X(Value, con, "inp.letter_type=con")     \
  X(Ptr, letter_start, "letter_start")     \
  X(Ptr, letter_end, "letter_end")         \
  X(Ptr, root_start, "root_start")         \
  X(Ptr, root_end, "root_end")             \
  X(Short, origin_class, "origin_class")   \
  X(Short, origin_6, "origin_6")           \
  X(Text, c, "h_rules.c")                  \
  X(Text, s, "h_rules.s")                  \
  X(Text, t, "h_rules.t")                  \
  X(Text, p, "h_rules.p")                  \
  X(Text, ey, "h_rules.ey")                \
  X(Text, q, "h_rules.q")                  \
  X(Text, phone_h, "h_rules.phone_h")      \
  X(Text, phone_Y, "h_rules.phone_Y")
RVM_USES(HUses, H_USES);

bool h_rules(rvm::Rule& r, const HUses& u) {
  Letter<HUses> l(r, u);
  const rvm::PtrVar before = r.ptr_local();
  // After a consonant letter of the same morph. The h that begins a morph
  // (the head of loop|hole, crack|head, down|hill) is not the second letter
  // of a digraph or cluster that the morph before it ends in.
  if (!l.first() && l.left() && l.letter(u.con) && r.keep_scan(before)) {
    for (const rvm::use::Text* t : {&u.c, &u.s, &u.t, &u.p})
      if (l.left() && r.text(*t)) return true;  // the second letter of a digraph
    if (l.left_from(before) && l.letter(u.con)) return true;  // in a cluster
    if (l.left_from(before) && l.at_start()) return true;     // after a morph-initial consonant
    if (l.ends_morph(u.letter_end)) return true;
    if (l.right() && r.text(u.ey) && l.at_end()) return true;
    return l.put(u.phone_h);
  }
  if (r.same(u.letter_end, u.root_end)) return true;
  // A morph-initial h with q, a spelling no word has: one sound for both,
  // and a Greek-looking word.
  if (l.left_from(u.letter_end) && r.over_token() && l.at_start() && l.right() && r.text(u.q)) {
    if (l.take(u.q) && l.put(u.phone_Y)) return u.origin_class.set(r, u.origin_6.get(r));
  }
  return l.put(u.phone_h);
}

// ---------------------------------------------------------------------------
#define N_USES(X)                          \
  X(Stream, inp, "inp")                    \
  X(Streams, fence_morph, "letters.fence") \
  X(Short, letters_variety, "dialect")   \
  X(Short, letters_us, "dialect_us")   \
  X(Ptr, letter_start, "letter_start")     \
  X(Ptr, letter_end, "letter_end")         \
  X(Ptr, root_end, "root_end")             \
  X(Text, g, "n_rules.g")                  \
  X(Text, s, "n_rules.s")                  \
  X(Text, t, "n_rules.t")                  \
  X(Text, en, "n_rules.en")                \
  X(Text, ly, "n_rules.ly")                \
  X(Text, man, "n_rules.man")              \
  X(Text, phone_G, "n_rules.phone_G")      \
  X(Text, phone_n, "n_rules.phone_n")
RVM_USES(NUses, N_USES);

bool n_rules(rvm::Rule& r, const NUses& u) {
  Letter<NUses> l(r, u);
  const rvm::PtrVar after = r.ptr_local();
  if (l.right() && r.text(u.g) && r.keep_scan(after)) {
    auto next = [&](const rvm::use::Text& t) { return l.right_from(after) && r.text(t); };
    const bool pair = l.ends_morph(after) || (next(u.s) && r.over_token()) || next(u.t) ||
                      (next(u.en) && (l.at_end() || (r.text(u.ly) && l.at_end()))) || (next(u.man) && l.at_end());
    if (pair && l.take(u.g) && l.put(u.phone_G)) return true;
  }
  return l.put(u.phone_n);
}

// ---------------------------------------------------------------------------
#define X_USES(X)                             \
  X(Stream, inp, "inp")                       \
  X(Streams, fence_morph, "letters.fence")    \
  X(Short, letters_variety, "dialect")      \
  X(Short, letters_us, "dialect_us")      \
  X(Value, vow, "inp.letter_type=vow")        \
  X(Ptr, letter_start, "letter_start")        \
  X(Ptr, letter_end, "letter_end")            \
  X(Ptr, root_start, "root_start")            \
  X(Ptr, root_end, "root_end")                \
  X(Short, origin_class, "origin_class")      \
  X(Short, origin_6, "origin_6")              \
  X(Text, y, "x_rules.y")                     \
  X(Text, l, "x_rules.l")                     \
  X(Text, s, "x_rules.s")                     \
  X(Text, p, "x_rules.p")                     \
  X(Text, n, "x_rules.n")                     \
  X(Text, u_letter, "x_rules.u")              \
  X(Text, x, "x_rules.x")                     \
  X(Text, io, "x_rules.io")                   \
  X(Text, a, "x_rules.a")                     \
  X(Text, phone_z, "x_rules.phone_z")         \
  X(Text, phone_k_S_x, "x_rules.phone_k_S_x") \
  X(Text, phone_k_s, "x_rules.phone_k_s")
RVM_USES(XUses, X_USES);

bool x_rules(rvm::Rule& r, const XUses& u) {
  Letter<XUses> l(r, u);
  const rvm::PtrVar after = r.ptr_local();
  auto next = [&](const rvm::use::Text& t) { return l.right_from(after) && r.text(t); };
  auto greek = [&] { return l.put(u.phone_z) && u.origin_class.set(r, u.origin_6.get(r)); };
  if (r.same(u.root_start, u.letter_start)) {
    if (l.right() && r.text(u.y) && r.keep_scan(after) &&
        (next(u.l) || next(u.s) || next(u.y) || (next(u.p) && r.text(u.n)) || next(u.u_letter) || next(u.n)))
      return greek();
    if (l.right() && r.text(u.u_letter) && r.keep_scan(after) && !next(u.x)) return greek();
    return l.put(u.phone_z);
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
        return l.right_from(after) && r.keep_scan(u.letter_end) && l.put(u.phone_k_S_x);
      });
    };
    if (ending({&u.io, &u.u_letter}, u.s) || ending({&u.io}, u.n) || ending({&u.u_letter}, u.a)) return true;
  }
  if (l.right() && r.text(u.x)) l.take(u.x);
  return l.put(u.phone_k_s);
}

}  // namespace

RVM_SHARED(h_rules);
RVM_SHARED(n_rules);
RVM_SHARED(x_rules);

}  // namespace enus61
