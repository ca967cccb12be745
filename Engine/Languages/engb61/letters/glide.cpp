// Whether the British u takes the y glide before it (the yod of tune, duke,
// presume, cute, music, annual): not after r, not before the endings that keep
// the plain u, not after a q before r; then after a consonant phone that keeps the
// glide in British speech, or after the letter n.
#include "Engine/Languages/engb61/letters/letter_rules.h"
#include "Engine/Languages/enus61/letters/letter_rule.h"

namespace engb61 {
namespace {

#define GLIDE_USES(X)                                \
  ENUS61_LETTER_USES(X)                              \
  X(Stream, phone, "phone")                          \
  X(Ptr, word_left, "current_word")                  \
  X(Short, dialect, "dialect")                       \
  X(Short, british, "variety_uk")                    \
  X(Text, i, "y_ins_left_env.i")                     \
  X(Text, r_letter, "y_ins_left_env.r")              \
  X(Text, a, "y_ins_left_env.a")                     \
  X(Text, f_letter, "y_ins_left_env.q")              \
  X(Text, th, "y_ins_left_env.th")                   \
  X(Text, in, "y_ins_left_env.in")                   \
  X(Text, cc, "y_ins_left_env.cc")                   \
  X(Text, ji, "y_ins_left_env.ji")                   \
  X(Text, cer, "y_ins_left_env.cer")                 \
  X(Text, phone_p, "y_ins_left_env.phone_p")         \
  X(Text, phone_b, "y_ins_left_env.phone_b")         \
  X(Text, phone_f, "y_ins_left_env.phone_f")         \
  X(Text, phone_k, "y_ins_left_env.phone_k")         \
  X(Text, phone_m, "y_ins_left_env.phone_m")         \
  X(Text, phone_h, "y_ins_left_env.phone_h")         \
  X(Text, phone_v, "y_ins_left_env.phone_v")         \
  X(Text, phone_t, "y_ins_left_env.phone_t")         \
  X(Text, phone_z, "y_ins_left_env.phone_z")         \
  X(Text, phone_d, "y_ins_left_env.phone_d")         \
  X(Text, nn, "y_ins_left_env.nn")                   \
  X(Text, n, "y_ins_left_env.n")
RVM_USES(GlideUses, GLIDE_USES);

bool y_ins_left_env(rvm::Rule& r, const GlideUses& u) {
  // Under the British variety next() and before() stay in the morph from
  // their first move; nextf() and beforef() may leave the boundary they
  // start on.
  enus61::Letter<GlideUses> l(r, u);
  auto text = [&](const rvm::use::Text& t) { return r.text(t); };
  // 1. No glide after r (rule, true).
  if (l.beforef() && text(u.r_letter)) return false;
  // 2. The endings that keep the plain u: ua, a u at the end, uth, a final
  // ui, uini, ucci, ujii.
  if ((l.nextf() && text(u.a)) || l.ends_morph(u.letter_end) || (l.nextf() && text(u.th) && l.at_end()) ||
      (l.nextf() && text(u.i) && l.at_end()) || (l.nextf() && text(u.in) && text(u.i)) ||
      (l.nextf() && text(u.cc) && text(u.i)) || (l.nextf() && text(u.ji) && text(u.i)))
    return false;
  // 3. A u between q and r, and the u of rec- read backwards.
  if (l.left_from(u.letter_end) && r.over_token() && text(u.f_letter) && l.next() && text(u.r_letter)) return false;
  if (l.before() && text(u.cer)) return false;
  // 4. Only British speech keeps these glides.
  if (u.dialect.get(r) != u.british.get(r)) return false;
  // 5. The phone before the u: p, b, f, k, m, h, v, t, z (not after k,
  // as the x of a word, unless the word begins with it) and d.
  const rvm::use::Text* phones[] = {&u.phone_p, &u.phone_b, &u.phone_f, &u.phone_k, &u.phone_m,
                                    &u.phone_h, &u.phone_v, &u.phone_t, &u.phone_z, &u.phone_d};
  auto phone_before = [&] {
    r.fence(u.fence_morph);
    return r.scan(u.letter_start, u.phone, rvm::leftwards, rvm::unfenced);
  };
  for (const rvm::use::Text* p : phones) {
    if (!r.test([&] { return phone_before() && text(*p); })) continue;
    if (p != &u.phone_z || r.at(u.word_left)) return true;
    if (!r.test([&] { return phone_before() && text(*p) && text(u.phone_k); })) return true;
  }
  // Or the letters before it end in n (annual, numeric).
  return (l.before() && text(u.nn)) || (l.before() && text(u.n));
}

}  // namespace

RVM_SHARED(y_ins_left_env);

}  // namespace engb61
