// Consonant and schwa adjustments after stress: one l where a morph ends
// in l and the next begins with it (beautifully), no schwa between a
// consonant and l before -ing (travelling), s voiced where British says z
// (exact, resist, thousand, cosmic), an unstressed r-coloured vowel said
// as r before a vowel (difference), and an h after a consonant dropped.
#include <initializer_list>

#include "Engine/Languages/engb61/phone_adjustments/spelling.h"
#include "Engine/Languages/engb61/word_stage/word_stage_rules.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using Lit = rvm::use::Text;

#define DEGEMINATE_USES(X)                           \
  X(Fence, word, "word")                             \
  X(Stream, phone, "phone")                          \
  X(Stream, inp, "inp")                              \
  X(Stream, syllable, "syllable")                    \
  X(Text, final_l, "post.final_l")                   \
  X(Text, ending, "degeminate.ending")               \
  X(Text, before_a, "degeminate.before_a")           \
  X(Text, before_b, "degeminate.before_b")           \
  X(Text, after, "degeminate.after")                 \
  X(Rule, delete_syll, "delete_syll_from_right")     \
  X(Rule, delete_phone, "delete_phone_from_left")
RVM_USES(DegeminateUses, DEGEMINATE_USES);

bool degeminate_l(Rule& r, const DegeminateUses& u, PtrVar p1, PtrVar p2) {
  const int32_t inp = u.inp;
  if (!r.token_named(r.token_after(p2.get(), u.phone), u.final_l)) return false;
  // -ful before -ly: the schwa goes too, and its syllable.
  const uint32_t letters = r.context(p2.get(), inp, rvm::leftwards);
  const uint32_t x = spelled_before(r, inp, letters, u.ending);
  const uint32_t before = x == 0 ? 0 : r.token_before(x, inp);
  if (x != 0 && (r.token_named(before, u.before_a) || r.token_named(before, u.before_b)) &&
      spell(r, inp, r.context(p2.get(), inp), {&u.after}) != 0) {
    const uint32_t kept = p1.get();
    const uint32_t schwa = r.token_before(p1.get(), u.phone, u.word);
    if (schwa != 0) p1.set(r, rvm::tok_left(schwa));
    const PtrVar syll = r.ptr_local();
    syll.set(r, r.context(p1.get(), u.syllable, rvm::leftwards));
    if (!r.call(u.delete_syll, syll, p2)) p1.set(r, kept);
  }
  r.call(u.delete_phone, p1, p2);
  return true;
}

#define SCHWA_L_USES(X)                                           \
  X(Fence, word, "word")                                          \
  X(Stream, phone, "phone")                                       \
  X(Stream, morph, "morph")                                       \
  X(Stream, syllable, "syllable")                                 \
  X(Value, root, "morph.name=root")                               \
  X(Value, suf, "morph.name=suf")                                 \
  X(Value, ing, "morph.type=ing")                                 \
  X(Value, con, "phone.class=con")                                \
  X(Value, vow, "phone.class=vow")                                \
  X(Short, stripped, "suffix_stripped")                           \
  X(Text, final_l, "post.final_l")                                \
  X(Text, schwa_a, "schwa_l.schwa_a")                             \
  X(Text, schwa_b, "schwa_l.schwa_b")                             \
  X(Texts, before, "schwa_l.c1 schwa_l.c2 schwa_l.c3 schwa_l.c4 schwa_l.c5 schwa_l.c6 schwa_l.c7 schwa_l.c8 schwa_l.c9 schwa_l.c10") \
  X(Rule, delete_syll, "delete_syll_from_right")                  \
  X(Rule, delete_phone, "delete_phone_from_left")
RVM_USES(SchwaLUses, SCHWA_L_USES);

bool delete_schwa_bef_l(Rule& r, const SchwaLUses& u, PtrVar p) {
  const int32_t fence = u.word;
  const uint32_t root = r.token_before(r.context(p.get(), u.morph, rvm::leftwards), u.morph);
  const uint32_t suffix = r.token_after(r.context(p.get(), u.morph), u.morph);
  if (!r.token_is(root, u.root) || !r.token_is(suffix, u.suf)) return false;
  if (u.stripped.get(r) != 1 && !r.token_is(suffix, u.ing)) return false;
  const uint32_t l = r.token_before(r.context(p.get(), u.phone, rvm::leftwards), u.phone, fence);
  if (!r.token_named(l, u.final_l)) return false;
  const uint32_t q = rvm::tok_left(l);
  if (!r.boundary_over_marks(q, u.phone, u.syllable, rvm::leftwards)) return false;
  const uint32_t schwa = r.token_before(q, u.phone, fence);
  if (!(r.token_named(schwa, u.schwa_a) || r.token_named(schwa, u.schwa_b))) return false;
  const uint32_t c = r.token_before(rvm::tok_left(schwa), u.phone, fence);
  bool listed = false;
  for (const Lit& lit : u.before) listed = listed || r.token_named(c, lit);
  if (!listed) return false;
  uint32_t t = r.token_before(rvm::tok_left(c), u.phone, fence);
  for (int k = 0; t != 0 && r.token_is(t, u.con) && k < 16; ++k) t = r.token_before(rvm::tok_left(t), u.phone, fence);
  if (!r.token_is(t, u.vow)) return false;
  const PtrVar from = r.ptr_local(), to = r.ptr_local(), syll = r.ptr_local();
  from.set(r, rvm::tok_left(schwa));
  to.set(r, q);
  syll.set(r, r.context(from.get(), u.syllable, rvm::leftwards));
  r.call(u.delete_syll, syll, to);
  r.call(u.delete_phone, from, to);
  return true;
}

#define VOICE_S_USES(X)                               \
  X(Fence, morph, "morph")                            \
  X(Stream, phone, "phone")                           \
  X(Stream, inp, "inp")                               \
  X(Field, stress, "phone.stress")                    \
  X(Value, voic, "phone.voicing=voic")                \
  X(Value, vow, "phone.class=vow")                    \
  X(Value, w, "phone.name=w")                         \
  X(Value, y, "phone.name=y")                         \
  X(Ptr, root_start, "root_start")                    \
  X(Ptr, root_end, "root_end")                        \
  X(Short, count, "word_syll_count")                  \
  X(Text, z, "voice_s.z")                             \
  X(Text, t2a, "voice_s.t2a")                         \
  X(Text, t2b, "voice_s.t2b")                         \
  X(Text, ex, "voice_s.ex")                           \
  X(Text, h, "voice_s.h")                             \
  X(Text, k, "voice_s.k")                             \
  X(Text, g, "voice_s.g")                             \
  X(Text, re, "voice_s.re")                           \
  X(Text, thou, "voice_s.thou")
RVM_USES(VoiceSUses, VOICE_S_USES);

bool voice_phone_s(Rule& r, const VoiceSUses& u, PtrVar s_start, PtrVar s_end) {
  if (u.count.get(r) == 1) return false;
  const int32_t inp = u.inp, fence = u.morph;
  const uint32_t s = r.token_after(s_start.get(), u.phone);
  const uint32_t before = r.token_before(s_start.get(), u.phone, fence);
  const uint32_t after = r.token_after(s_end.get(), u.phone, 0, fence);
  const uint32_t root = r.context(u.root_start.get(r), inp);
  auto voice = [&]() { return r.insert(u.z, s_start, s_end); };
  // 1, 2: between voiced phones, the s stressed; after a stressed vowel
  // before m, or n inside the root (cosmic, plasma).
  if (r.token_is(before, u.voic) && r.field(s, u.stress) == 1 && r.token_is(after, u.voic) && !r.token_is(after, u.vow) &&
      !r.token_is_any(after, u.w, u.y))
    return voice();
  if (r.token_is(before, u.vow) && r.field(before, u.stress) != 0 &&
      (r.token_named(after, u.t2a) ||
       (r.token_named(after, u.t2b) &&
        !ends_at(r, rvm::tok_right(after), r.before_token(u.root_end.get(r), u.phone), u.phone))))
    return voice();
  // 3: ex, or exh, before a stressed vowel: gz (exact, exhaust).
  const uint32_t letters_end = r.on_stream(s_end.get(), inp) ? s_end.get() : 0;
  const uint32_t ex = letters_end == 0 ? 0 : spelled_before(r, inp, letters_end, u.ex);
  if (ex != 0 && ends_at(r, root, ex, inp)) {
    uint32_t end = letters_end;
    if (const uint32_t h = spell(r, inp, end, {&u.h}); h != 0) end = h;
    const uint32_t vowel = r.token_after(r.context(end, u.phone), u.phone);
    if (r.token_is(vowel, u.vow) && r.field(vowel, u.stress) != 0) {
      if (r.token_named(before, u.k)) {
        const PtrVar from = r.ptr_local();
        from.set(r, rvm::tok_left(before));
        r.insert(u.g, from, s_start);
      }
      const PtrVar to = r.ptr_local();
      to.set(r, r.context(end, u.phone));
      return r.insert(u.z, s_start, to);
    }
  }
  // 4, 5: re- before a stressed vowel (resist), thou- before a voiced phone
  // (thousand), at the root's start.
  const uint32_t letters_start = r.on_stream(s_start.get(), inp) ? s_start.get() : 0;
  const uint32_t s_letter_end = letters_start == 0 ? 0 : r.token_after(letters_start, inp);
  const uint32_t after_letter = s_letter_end == 0 ? 0 : r.token_after(r.context(rvm::tok_right(s_letter_end), u.phone), u.phone);
  const uint32_t re = letters_start == 0 ? 0 : spelled_before(r, inp, letters_start, u.re);
  if (re != 0 && ends_at(r, root, re, inp) && r.token_is(after_letter, u.vow) && r.field(after_letter, u.stress) == 1)
    return voice();
  const uint32_t thou = letters_start == 0 ? 0 : spelled_before(r, inp, letters_start, u.thou);
  if (thou != 0 && ends_at(r, root, thou, inp) && r.token_is(after_letter, u.voic)) return voice();
  return false;
}

#define R_TO_R_USES(X)                         \
  X(Fence, word, "word")                       \
  X(Stream, phone, "phone")                    \
  X(Stream, inp, "inp")                        \
  X(Stream, syllable, "syllable")              \
  X(Field, stress, "phone.stress")             \
  X(Value, R, "phone.name=R")                  \
  X(Text, r_phone, "post.r")                   \
  X(Text, letter, "r_to_r.letter")             \
  X(Text, three, "r_to_r.three")               \
  X(Text, two, "r_to_r.two")
RVM_USES(RToRUses, R_TO_R_USES);

bool R_to_r(Rule& r, const RToRUses& u, PtrVar start, PtrVar end) {
  const int32_t inp = u.inp;
  const uint32_t v = r.token_after(start.get(), u.phone);
  if (!r.token_is(v, u.R) || r.field(v, u.stress) != 0) return false;
  const uint32_t from = r.context(end.get(), inp);
  const uint32_t l = r.token_after(from, inp);
  if (!r.token_named(l, u.letter)) return false;
  if (spell(r, inp, rvm::tok_right(l), {&u.three}) == 0 && spell(r, inp, rvm::tok_right(l), {&u.two}) == 0)
    return false;
  // The r joins the next syllable: the R's syllable and its right edge go.
  const PtrVar s = r.ptr_local(), e = r.ptr_local();
  s.set(r, r.context(start.get(), u.syllable, rvm::leftwards));
  e.set(r, r.context(end.get(), u.syllable));
  r.insert(u.r_phone, start, end);
  if (s.get() != 0 && e.get() != 0) {
    r.erase(u.syllable, s, e);
    if (r.on_stream(end.get(), u.syllable)) r.remove_mark(u.syllable, end);
  }
  return true;
}

#define DELETE_H_USES(X)                              \
  X(Stream, phone, "phone")                           \
  X(Stream, syllable, "syllable")                     \
  X(Text, h, "post.h")                                \
  X(Rule, from_left, "delete_phone_from_left")        \
  X(Rule, from_right, "delete_phone_from_right")
RVM_USES(DeleteHUses, DELETE_H_USES);

bool delete_h(Rule& r, const DeleteHUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  const uint32_t h = r.token_after(start.get(), u.phone);
  // A boundary after the h stays where it is.
  if (r.token_named(h, u.h) && r.boundary_over_marks(end.get(), u.phone, u.syllable))
    r.call(u.from_left, start, end);
  else
    r.call(u.from_right, start, end);
  return true;
}

}  // namespace

RVM_SHARED(degeminate_l);
RVM_SHARED(delete_schwa_bef_l);
RVM_SHARED(voice_phone_s);
RVM_SHARED(R_to_r);
RVM_SHARED(delete_h);

}  // namespace engb61
