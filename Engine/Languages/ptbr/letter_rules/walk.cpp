// The letter walk over the span of a word that no dictionary gave phones,
// and the nasal-vowel test its vowel rules ask.
#include "Engine/Languages/ptbr/letter_rules/letter.h"
#include "Engine/Languages/ptbr/letter_rules/letter_rules.h"

namespace ptbr::letter_rules {
namespace {

// The letters the walk chooses by, a group for the vowel letters and one
// for the others, each in the order it tries them; the rules of
// generate_diaphones' tables go with them place by place (the accented a
// has three letters, the accented u two).
constexpr char kVowelLetters[] =
    "letter_rules.a letter_rules.a_tilde letter_rules.e letter_rules.e_acute letter_rules.e_circ letter_rules.i "
    "letter_rules.i_acute letter_rules.o letter_rules.o_acute letter_rules.o_circ letter_rules.o_tilde "
    "letter_rules.u letter_rules.u_acute letter_rules.a_acute letter_rules.a_circ letter_rules.a_grave";
constexpr char kOtherLetters[] =
    "letter_rules.b letter_rules.c letter_rules.c_cedilla letter_rules.d letter_rules.f letter_rules.g "
    "letter_rules.h letter_rules.j letter_rules.k letter_rules.l letter_rules.m letter_rules.n letter_rules.p "
    "letter_rules.q letter_rules.r letter_rules.s letter_rules.t letter_rules.u_diaeresis "
    "letter_rules.u_diaeresis_capital "
    "letter_rules.v letter_rules.w letter_rules.x letter_rules.y letter_rules.z";

#define GENERATE_DIAPHONES_USES(X)                \
  X(Stream, inp, "inp")                           \
  X(Stream, phone, "phone")                       \
  X(Fences, fence, "letter_rules.walk_fence")     \
  X(Streams, edge, "letter_rules.walk_fence")     \
  X(Value, vow, "inp.letter_type=vow")            \
  X(Value, phone_con, "phone.class=con")          \
  X(Short, root_found, "root_found")              \
  X(Short, user_phon_word, "user_phon_word")      \
  X(Short, true_val, "true_val")                  \
  X(Ptr, span_start, "lts_span_start")            \
  X(Ptr, span_end, "lts_span_end")                \
  X(Text, o, "letter_rules.o")                    \
  X(Text, a, "letter_rules.a")                    \
  X(Texts, vowels, kVowelLetters)                 \
  X(Texts, others, kOtherLetters)                 \
  X(Rule, a_rules, "a_rules")                     \
  X(Rule, a_tilda_rules, "a_tilda_rules")         \
  X(Rule, e_rules, "e_rules")                     \
  X(Rule, e_acute_rules, "e_acute_rules")         \
  X(Rule, e_circon_rules, "e_circon_rules")       \
  X(Rule, i_rules, "i_rules")                     \
  X(Rule, i_acute_rules, "i_acute_rules")         \
  X(Rule, o_rules, "o_rules")                     \
  X(Rule, o_acute_rules, "o_acute_rules")         \
  X(Rule, o_circon_rules, "o_circon_rules")       \
  X(Rule, o_tilda_rules, "o_tilda_rules")         \
  X(Rule, u_rules, "u_rules")                     \
  X(Rule, u_acute_rules, "u_acute_rules")         \
  X(Rule, accented_a_rules, "accented_a_rules")   \
  X(Rule, b_rules, "b_rules")                     \
  X(Rule, c_rules, "c_rules")                     \
  X(Rule, c_cedille_rules, "c_cedille_rules")     \
  X(Rule, d_rules, "d_rules")                     \
  X(Rule, f_rules, "f_rules")                     \
  X(Rule, g_rules, "g_rules")                     \
  X(Rule, h_rules, "h_rules")                     \
  X(Rule, j_rules, "j_rules")                     \
  X(Rule, k_rules, "k_rules")                     \
  X(Rule, l_rules, "l_rules")                     \
  X(Rule, m_rules, "m_rules")                     \
  X(Rule, n_rules, "n_rules")                     \
  X(Rule, p_rules, "p_rules")                     \
  X(Rule, q_rules, "q_rules")                     \
  X(Rule, r_rules, "r_rules")                     \
  X(Rule, s_rules, "s_rules")                     \
  X(Rule, t_rules, "t_rules")                     \
  X(Rule, accented_u_rules, "accented_u_rules")   \
  X(Rule, v_rules, "v_rules")                     \
  X(Rule, w_rules, "w_rules")                     \
  X(Rule, x_rules, "x_rules")                     \
  X(Rule, y_rules, "y_rules")                     \
  X(Rule, z_rules, "z_rules")                     \
  X(Rule, delete_phone, "delete_phone_from_left")
RVM_USES(GenerateDiaphonesUses, GENERATE_DIAPHONES_USES);

// The letter's phones end in a consonant that repeats the phone before
// them (ss, the ch after an s): the letter's phones go, so a doubled
// consonant is one phone. The last phone of the word before is no double
// of the word's first (mas sala keeps both s).
bool repeats_consonant(const rvm::Rule& r, const GenerateDiaphonesUses& u, uint32_t a, uint32_t b) {
  const uint32_t from = r.context(a, u.phone), to = r.context(b, u.phone, rvm::Dir::left);
  if (from == 0 || to == 0 || !r.token_between(from, to, u.phone)) return false;
  const uint32_t last = r.next_token(to, u.phone, rvm::Dir::left);
  if (last == 0 || !r.token_is(last, u.phone_con)) return false;
  const uint32_t before = r.next_token(rvm::tok_left(last), u.phone, rvm::Dir::left);
  if (before == 0 || r.boundary_over_marks(rvm::tok_right(before), u.phone, u.edge.data()[0])) return false;
  return r.token_name(before, u.phone) == r.token_name(last, u.phone);
}

bool generate_diaphones(rvm::Rule& r, const GenerateDiaphonesUses& u, PtrVar span_start, PtrVar final_vowel,
                        PtrVar span_end) {
  // A word whose phones a dictionary or the user's phonetic input gave.
  if (u.root_found.get(r) == u.true_val.get(r) || u.user_phon_word.get(r) == u.true_val.get(r)) return true;
  if (span_start.get() == 0 || span_end.get() == 0) return true;
  // Where the final vowel letter begins, when the span ends in o or a.
  if (!r.test([&] { return r.scan(span_end, u.inp, rvm::leftwards) && r.text(u.o) && r.keep_scan(final_vowel); }) &&
      !r.test([&] { return r.scan(span_end, u.inp, rvm::leftwards) && r.text(u.a) && r.keep_scan(final_vowel); }))
    final_vowel.set(r, span_end.get());
  u.span_start.set(r, span_start.get());
  u.span_end.set(r, span_end.get());
  const rvm::use::Rule* const vowel_rules[] = {
      &u.a_rules,  &u.a_tilda_rules,  &u.e_rules,          &u.e_acute_rules,    &u.e_circon_rules,  &u.i_rules,
      &u.i_acute_rules, &u.o_rules,   &u.o_acute_rules,    &u.o_circon_rules,   &u.o_tilda_rules,   &u.u_rules,
      &u.u_acute_rules, &u.accented_a_rules, &u.accented_a_rules, &u.accented_a_rules};
  const rvm::use::Rule* const other_rules[] = {
      &u.b_rules, &u.c_rules, &u.c_cedille_rules, &u.d_rules, &u.f_rules, &u.g_rules, &u.h_rules, &u.j_rules,
      &u.k_rules, &u.l_rules, &u.m_rules, &u.n_rules, &u.p_rules, &u.q_rules, &u.r_rules, &u.s_rules,
      &u.t_rules, &u.accented_u_rules, &u.accented_u_rules, &u.v_rules, &u.w_rules, &u.x_rules, &u.y_rules,
      &u.z_rules};
  const PtrVar a = r.ptr_local(span_start.get()), b = r.ptr_local();
  for (rvm::Walk walk = r.walk(); !r.same(a, u.span_end); walk.step()) {
    // The letter after a; b after it. The word's end stops the walk (a
    // rule that took letters past the span's end has reached it).
    if (!r.same(a, span_start) && r.synced(a, u.edge)) break;
    if (!(r.scan(a, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(b))) break;
    const bool vowel = r.scan(a, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.vow);
    const rvm::use::Texts& letters = vowel ? u.vowels : u.others;
    const rvm::use::Rule* const* rules = vowel ? vowel_rules : other_rules;
    int k = 0;
    for (const Text& letter : letters) {
      if (r.scan(a, u.inp, rvm::rightwards) && r.text(letter)) {
        r.call(*rules[k], a, b);
        break;
      }
      ++k;
    }
    if (repeats_consonant(r, u, a.get(), b.get())) r.call(u.delete_phone, a, b);
    a.set(r, b.get());
  }
  return true;
}

#define IS_NASALIZED_VOWEL_USES(X)             \
  X(Stream, inp, "inp")                        \
  X(Fences, fence, "letter_rules.fence")       \
  X(Streams, edge, "letter_rules.fence")       \
  X(Value, vow, "inp.letter_type=vow")         \
  X(Text, m, "letter_rules.m")                 \
  X(Text, n, "letter_rules.n")                 \
  X(Text, h, "letter_rules.nasal_h")
RVM_USES(IsNasalizedVowelUses, IS_NASALIZED_VOWEL_USES);

// The vowel that ends at vowel_end is nasal when m, or n, follows it and
// no vowel letter follows that (an h neither, after n: the nh of manhã is
// the palatal, not a closing n); vowel_end then moves past the consonant.
bool is_nasalized_vowel(rvm::Rule& r, const IsNasalizedVowelUses& u, PtrVar vowel_end) {
  if (r.synced(vowel_end, u.edge)) return false;
  const PtrVar after = r.ptr_local(vowel_end.get());
  auto next_is_vowel = [&] {
    return !r.synced(after, u.edge) && r.scan(after, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.vow);
  };
  auto next_is_h = [&] { return !r.synced(after, u.edge) && r.scan(after, u.inp, rvm::rightwards) && r.text(u.h); };
  bool nasal = false;
  if (r.consume(u.m, after)) {
    nasal = !next_is_vowel();
  } else if (r.consume(u.n, after)) {
    nasal = !next_is_vowel() && !next_is_h();
  }
  if (!nasal) return false;
  vowel_end.set(r, after.get());
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(generate_diaphones, 4);
RVM_SHARED(is_nasalized_vowel);

}  // namespace ptbr::letter_rules
