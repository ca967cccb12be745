// The vowel letters. A vowel before a nasal consonant letter that closes
// its syllable is nasal and takes the consonant letter with it (the
// nasal-vowel test moves b past it); an unstressed final o is u and a final
// e i; o and e after ã (and e after õ) are the nasal glide of the
// diphthong; i and u are glides next to another vowel by the cases below.
#include "Engine/Languages/ptbr/letter_rules/letter.h"
#include "Engine/Languages/ptbr/letter_rules/letter_rules.h"

namespace ptbr::letter_rules {
namespace {

#define VOWEL_USES(X)                                          \
  PTBR_LETTER_USES(X)                                          \
  X(Streams, boundary, "letter_rules.walk_fence")              \
  X(Value, phone_vow, "phone.class=vow")                       \
  X(Value, phone_u, "phone.name=u")                            \
  X(Text, a_tilde, "letter_rules.a_tilde")                     \
  X(Text, i, "letter_rules.i")                                 \
  X(Text, m, "letter_rules.m")                                 \
  X(Text, r_letter, "letter_rules.r")                          \
  X(Text, u_letter, "letter_rules.u")                          \
  X(Text, i_before_nh, "letter_rules.i_before_nh")             \
  X(Text, e_after_a_tilde, "letter_rules.e_after_a_tilde")     \
  X(Text, e_after_o_tilde, "letter_rules.e_after_o_tilde")     \
  X(Text, e_nasal_after, "letter_rules.e_nasal_after")         \
  X(Text, e_nasal_last, "letter_rules.e_nasal_last")           \
  X(Text, ph_e_open, "letter_rules.ph_e_open")                 \
  X(Text, ph_e_close, "letter_rules.ph_e_close")               \
  X(Text, ph_e_nasal, "letter_rules.ph_e_nasal")               \
  X(Text, ph_e_accent_acute, "letter_rules.ph_e_accent_acute") \
  X(Text, ph_e_accent_circ, "letter_rules.ph_e_accent_circ")   \
  X(Text, ph_a, "letter_rules.ph_a")                           \
  X(Text, ph_a_nasal, "letter_rules.ph_a_nasal")               \
  X(Text, ph_a_nasal_glide, "letter_rules.ph_a_nasal_glide")   \
  X(Text, ph_i, "letter_rules.ph_i")                           \
  X(Text, ph_y, "letter_rules.ph_y")                           \
  X(Text, ph_i_nasal, "letter_rules.ph_i_nasal")               \
  X(Text, ph_o_open, "letter_rules.ph_o_open")                 \
  X(Text, ph_o_close, "letter_rules.ph_o_close")               \
  X(Text, ph_o_nasal, "letter_rules.ph_o_nasal")               \
  X(Text, ph_u, "letter_rules.ph_u")                           \
  X(Text, ph_w, "letter_rules.ph_w")                           \
  X(Text, ph_u_nasal, "letter_rules.ph_u_nasal")               \
  X(Text, ph_u_y, "letter_rules.ph_u_y")                       \
  X(Text, ph_nasal_back, "letter_rules.ph_nasal_back_glide")  \
  X(Text, ph_nasal_front, "letter_rules.ph_nasal_front_glide") \
  X(Rule, nasal, "is_nasalized_vowel")
RVM_USES(VowelUses, VOWEL_USES);

using VowelLetter = Letter<VowelUses>;

#define VOWEL_RULE(name) bool name(rvm::Rule& r, const VowelUses& u, PtrVar a, PtrVar b)

// A letter of one phone whatever its neighbours.
template <Text VowelUses::*Phone>
VOWEL_RULE(one_vowel) {
  VowelLetter l(r, u, a, b);
  return l.put(u.*Phone);
}

// The vowel is nasalized by the letter after it, which b then covers.
bool nasalized(rvm::Rule& r, const VowelUses& u, PtrVar b) { return r.call(u.nasal, b); }

// A vowel whose phone is nasal before a nasalizing consonant, else oral.
template <Text VowelUses::*Nasal, Text VowelUses::*Oral>
VOWEL_RULE(nasal_or_oral) {
  VowelLetter l(r, u, a, b);
  if (l.when([&] { return nasalized(r, u, b) && l.put(u.*Nasal); })) return true;
  return l.put(u.*Oral);
}

// á, â and à; ô; é and ê: nasal before a nasalizing consonant (câmbio,
// cômputo, têm), else their oral vowel.
VOWEL_RULE(accented_a_rules) { return nasal_or_oral<&VowelUses::ph_a_nasal, &VowelUses::ph_a>(r, u, a, b); }
VOWEL_RULE(o_circon_rules) { return nasal_or_oral<&VowelUses::ph_o_nasal, &VowelUses::ph_o_close>(r, u, a, b); }
VOWEL_RULE(e_acute_rules) { return nasal_or_oral<&VowelUses::ph_e_nasal, &VowelUses::ph_e_open>(r, u, a, b); }
VOWEL_RULE(e_circon_rules) { return nasal_or_oral<&VowelUses::ph_e_nasal, &VowelUses::ph_e_close>(r, u, a, b); }
// í and ú the same: their accent marks the stress, not an oral vowel, and
// língua, olímpico and fúngico are as nasal as lindo and mundo.
VOWEL_RULE(i_acute_rules) { return nasal_or_oral<&VowelUses::ph_i_nasal, &VowelUses::ph_i>(r, u, a, b); }
VOWEL_RULE(u_acute_rules) { return nasal_or_oral<&VowelUses::ph_u_nasal, &VowelUses::ph_u>(r, u, a, b); }

// The next letter spells the literal and the position after it is at a
// boundary of the walk's list (the word's end).
bool next_at_boundary(rvm::Rule& r, const VowelUses& u, VowelLetter& l, const Text& t) {
  const PtrVar after = r.ptr_local();
  return !l.last_of_word() && r.scan(l.b(), u.inp, rvm::rightwards) && r.text(t) && r.keep_scan(after) &&
         r.synced(after, u.boundary);
}

// a: a final am is the nasal a and the nasal glide (falam); before another
// nasalizing consonant the nasal a; else a.
VOWEL_RULE(a_rules) {
  VowelLetter l(r, u, a, b);
  if (l.when([&] { return next_at_boundary(r, u, l, u.m) && l.take(u.m) && l.put(u.ph_a_nasal_glide); })) return true;
  if (l.when([&] { return nasalized(r, u, b) && l.put(u.ph_a_nasal); })) return true;
  return l.put(u.ph_a);
}

// e: after ã or õ the nasal glide (mãe, põe); an e that ends the span the
// i of the unstressed final e; oral before no nasalizing consonant; the
// nasal e before one.
VOWEL_RULE(e_rules) {
  VowelLetter l(r, u, a, b);
  if (l.when([&] { return l.accented(u.acute) && l.put(u.ph_e_accent_acute); })) return true;
  if (l.when([&] { return l.accented(u.circ) && l.put(u.ph_e_accent_circ); })) return true;
  if (l.when([&] { return l.prev_any({&u.e_after_a_tilde, &u.e_after_o_tilde}) && l.put(u.ph_nasal_front); }))
    return true;
  if (l.when([&] { return l.last_of_span() && l.put(u.ph_i); })) return true;
  const uint32_t oral_end = b.get();
  if (!nasalized(r, u, b)) return l.put(u.ph_e_close);
  if (l.when([&] {
        const PtrVar from = r.ptr_local(oral_end);
        return l.prev(u.e_nasal_after) && r.scan(from, u.inp, rvm::rightwards) && r.text(u.e_nasal_last) &&
               l.last_of_span() && l.put(u.ph_e_accent_acute);
      }))
    return true;
  return l.put(u.ph_e_accent_circ);
}

// i: after ã the nasal glide (cãibra); nasal before a nasalizing
// consonant; after a vowel the glide, but a vowel of its own before a
// final r (sair), before u, before nh (rainha) and after i or u; before a
// vowel the glide.
VOWEL_RULE(i_rules) {
  VowelLetter l(r, u, a, b);
  if (l.when([&] { return l.prev(u.a_tilde) && l.put(u.ph_nasal_front); })) return true;
  if (l.when([&] { return nasalized(r, u, b) && l.put(u.ph_i_nasal); })) return true;
  if (l.prev_is(u.vow)) {
    if (l.when([&] { return next_at_boundary(r, u, l, u.r_letter) && l.put(u.ph_i); })) return true;
    if (l.when([&] { return l.next(u.u_letter) && l.put(u.ph_i); })) return true;
    if (l.when([&] { return l.next_is(u.vow) && l.put(u.ph_y); })) return true;
    if (l.when([&] { return l.next(u.i_before_nh) && l.put(u.ph_i); })) return true;
    if (l.when([&] { return !l.prev_any({&u.i, &u.u_letter}) && l.put(u.ph_y); })) return true;
    return l.put(u.ph_i);
  }
  return l.put(u.ph_i);
}

// o: after ã the nasal glide (mão); the span's last o is u (unstressed
// final o); nasal before a nasalizing consonant; else the close o.
VOWEL_RULE(o_rules) {
  VowelLetter l(r, u, a, b);
  if (l.when([&] { return l.accented(u.acute) && l.put(u.ph_o_open); })) return true;
  if (l.when([&] { return l.accented(u.circ) && l.put(u.ph_o_close); })) return true;
  if (l.when([&] { return l.prev(u.a_tilde) && l.put(u.ph_nasal_back); })) return true;
  if (l.when([&] { return l.last_of_span() && l.put(u.ph_u); })) return true;
  if (l.when([&] { return nasalized(r, u, b) && l.put(u.ph_o_nasal); })) return true;
  return l.put(u.ph_o_close);
}

// u: nasal before a nasalizing consonant; the glide after a vowel phone
// other than u (mau, céu); u and the glide before an i that ends the span
// (fui); else u.
VOWEL_RULE(u_rules) {
  VowelLetter l(r, u, a, b);
  if (l.when([&] { return nasalized(r, u, b) && l.put(u.ph_u_nasal); })) return true;
  if (l.when([&] {
        if (!l.has_prev()) return false;
        const uint32_t before = r.next_token(r.context(a.get(), u.phone, rvm::Dir::left), u.phone, rvm::Dir::left);
        return before != 0 && r.token_is(before, u.phone_vow) && !r.token_is(before, u.phone_u) && l.put(u.ph_w);
      }))
    return true;
  if (l.when([&] {
        const PtrVar end = r.ptr_local();
        return l.next(u.i) && r.scan(b, u.inp, rvm::rightwards) && r.text(u.i) && r.keep_scan(end) &&
               r.same(end, u.span_end) && l.take(u.i) && l.put(u.ph_u_y);
      }))
    return true;
  return l.put(u.ph_u);
}

}  // namespace

RVM_SHARED(a_rules);
RVM_SHARED(e_rules);
RVM_SHARED(i_rules);
RVM_SHARED(o_rules);
RVM_SHARED(u_rules);
RVM_SHARED_AS(a_tilda_rules, one_vowel<&VowelUses::ph_a_nasal>);
RVM_SHARED_AS(o_acute_rules, one_vowel<&VowelUses::ph_o_open>);
RVM_SHARED_AS(o_tilda_rules, one_vowel<&VowelUses::ph_o_nasal>);
RVM_SHARED(accented_a_rules);
RVM_SHARED(o_circon_rules);
RVM_SHARED(e_acute_rules);
RVM_SHARED(e_circon_rules);
RVM_SHARED(i_acute_rules);
RVM_SHARED(u_acute_rules);

}  // namespace ptbr::letter_rules
