// The letter walk over the morphs that no dictionary pronounced, the two
// dispatchers it hands each letter to (vowels, long vowels among them, and
// consonants), and the glide test of i, u and y.
#include "Engine/Languages/fifi/letter_rules/letter.h"
#include "Engine/Languages/fifi/letter_rules/letter_rules.h"

namespace fifi::letter_rules {
namespace {

#define GENERATE_DIAPHONES_USES(X)                 \
  X(Stream, inp, "inp")                            \
  X(Stream, phone, "phone")                        \
  X(Stream, morph, "morph")                        \
  X(Value, vow, "inp.letter_type=vow")             \
  X(Value, unpronounced, "morph.phonesAssigned=no") \
  X(Ptr, morph_start, "cur_morph_start")           \
  X(Ptr, morph_end, "cur_morph_end")               \
  X(Rule, vowel, "assign_vow_phoneme")             \
  X(Rule, consonant, "assign_con_phonemes")
RVM_USES(GenerateDiaphonesUses, GENERATE_DIAPHONES_USES);

// A rule that took letters past its morph's end (an rr across a seam)
// has pronounced the next morph's first letters too: that morph's walk
// starts after them.
bool generate_diaphones(Rule& r, const GenerateDiaphonesUses& u, PtrVar word_start, PtrVar word_end) {
  const Places at(r);
  const PtrVar letter = r.ptr_local(), letter_end = r.ptr_local();
  uint32_t resume = 0;
  rvm::Walk walk = r.walk();
  for (uint32_t x = r.context(word_start.get(), u.morph); x != 0 && !at.same(x, word_end.get()); walk.step()) {
    const uint32_t m = r.next_token(x, u.morph);
    if (m == 0) break;
    x = rvm::tok_right(m);
    if (!r.token_is(m, u.unpronounced)) {
      resume = 0;
      continue;
    }
    u.morph_start.set(r, rvm::tok_left(m));
    u.morph_end.set(r, rvm::tok_right(m));
    const uint32_t end = rvm::tok_right(m);
    letter.set(r, rvm::tok_left(m));
    // Letters the previous morph's last rule took.
    if (resume != 0) {
      uint32_t y = letter.get();
      while (!at.same(y, resume) && !at.same(y, end)) {
        walk.step();
        const uint32_t t = r.token_after(y, u.inp);
        if (t == 0) break;
        y = rvm::tok_right(t);
      }
      const bool inside = at.same(y, resume);
      resume = 0;
      if (!inside) continue;
      letter.set(r, y);
    }
    while (!at.same(letter.get(), end)) {
      walk.step();
      const uint32_t t = r.token_after(letter.get(), u.inp);
      if (t == 0) break;
      letter_end.set(r, rvm::tok_right(t));
      r.call(r.token_is(t, u.vow) ? u.vowel : u.consonant, letter, letter_end);
      // Inside a morph the phones need not keep the letters' boundaries;
      // at a morph's edges they do. The letter's end is made a boundary
      // first: a letter that got no phone (a silent h, a letter no rule
      // names) is then spanned by the phone before it, which else would
      // run on over the rest of the word and leave no place for its
      // phones.
      r.add_mark(u.phone, letter_end.get());
      const uint32_t l = letter.get();
      if (r.on_stream(l, u.phone) && !r.on_stream(l, u.morph) && r.token_before(l, u.phone) != 0)
        r.remove_mark(u.phone, l);
      // Past the morph's end: the letters the rule took lie in the next
      // morph.
      bool passed_end = false;
      for (uint32_t y = rvm::tok_right(t); !at.same(y, letter_end.get()); walk.step()) {
        if (at.same(y, end)) {
          passed_end = true;
          break;
        }
        const uint32_t n = r.token_after(y, u.inp);
        if (n == 0) break;
        y = rvm::tok_right(n);
      }
      if (passed_end) {
        resume = letter_end.get();
        break;
      }
      letter.set(r, letter_end.get());
    }
  }
  return true;
}

// The vowel letters, in the order the dispatcher tries them.
constexpr char kVowelLetters[] =
    "letter_rules.a letter_rules.ae letter_rules.e letter_rules.i letter_rules.o letter_rules.oe letter_rules.u "
    "letter_rules.y letter_rules.ao";

#define ASSIGN_VOW_PHONEME_USES(X)              \
  X(Stream, inp, "inp")                         \
  X(Stream, phone, "phone")                     \
  X(Stream, morph, "morph")                     \
  X(Fences, fence, "letter_rules.morph_fence")  \
  X(Value, long_, "phone.length=long")          \
  X(Short, long_vowel, "long_vowel")            \
  X(Texts, vowels, kVowelLetters)               \
  X(Text, ae, "letter_rules.ae_phone")          \
  X(Text, o, "letter_rules.o_phone")            \
  X(Text, oe, "letter_rules.oe_phone")          \
  X(Text, ao, "letter_rules.ao_phone")          \
  X(Rule, a_rules, "a_rules")                   \
  X(Rule, e_rules, "e_rules")                   \
  X(Rule, i_rules, "i_rules")                   \
  X(Rule, u_rules, "u_rules")                   \
  X(Rule, y_rules, "y_rules")
RVM_USES(AssignVowPhonemeUses, ASSIGN_VOW_PHONEME_USES);

// A doubled vowel letter is one long phone over both letters: its rule
// sees letter_end past the second, and the glide test fails meanwhile.
bool assign_vow_phoneme(Rule& r, const AssignVowPhonemeUses& u, PtrVar letter, PtrVar letter_end) {
  const uint32_t vowel = letter_after(r, u.inp, letter.get(), -1);
  if (vowel == 0) return false;
  const uint32_t next = letter_after(r, u.inp, letter_end.get(), u.morph);
  if (next != 0 && r.token_name(next, u.inp) == r.token_name(vowel, u.inp)) {
    letter_end.set(r, rvm::tok_right(next));
    u.long_vowel.set(r, int16_t{1});
  }
  // Place by place: the rules of a, e, i, u and y, and the one phone of
  // ä, o, ö and å.
  const rvm::use::Rule* const rules[] = {&u.a_rules, nullptr, &u.e_rules, &u.i_rules, nullptr,
                                         nullptr,    &u.u_rules, &u.y_rules, nullptr};
  const Text* const phones[] = {nullptr, &u.ae, nullptr, nullptr, &u.o, &u.oe, nullptr, nullptr, &u.ao};
  int k = 0;
  for (const Text& t : u.vowels) {
    if (spells(r, vowel, t)) {
      if (rules[k] != nullptr)
        r.call(*rules[k], letter, letter_end);
      else
        put(r, *phones[k], letter.get(), letter_end.get());
      break;
    }
    ++k;
  }
  if (u.long_vowel.get(r) == 1 && mark_value(r, u.long_, letter.get(), letter_end.get()))
    u.long_vowel.set(r, int16_t{0});
  return true;
}

// The consonant letters, in the order the dispatcher tries them.
constexpr char kConsonantLetters[] =
    "letter_rules.b letter_rules.c letter_rules.d letter_rules.f letter_rules.g letter_rules.h letter_rules.j "
    "letter_rules.k letter_rules.l letter_rules.m letter_rules.n letter_rules.p letter_rules.q letter_rules.r "
    "letter_rules.s letter_rules.t letter_rules.v letter_rules.w letter_rules.x letter_rules.z letter_rules.sh";

#define ASSIGN_CON_PHONEMES_USES(X)         \
  X(Stream, inp, "inp")                     \
  X(Texts, letters, kConsonantLetters)      \
  X(Text, b, "letter_rules.b_phone")        \
  X(Text, d, "letter_rules.d_phone")        \
  X(Text, f, "letter_rules.f_phone")        \
  X(Text, g, "letter_rules.g_phone")        \
  X(Text, j, "letter_rules.j_phone")        \
  X(Text, k, "letter_rules.k_phone")        \
  X(Text, l, "letter_rules.l_phone")        \
  X(Text, m, "letter_rules.m_phone")        \
  X(Text, v, "letter_rules.v_phone")        \
  X(Text, x, "letter_rules.x_phones")       \
  X(Text, sh, "letter_rules.sh_phone")      \
  X(Rule, c_rules, "c_rules")               \
  X(Rule, h_rules, "h_rules")               \
  X(Rule, n_rules, "n_rules")               \
  X(Rule, p_rules, "p_rules")               \
  X(Rule, q_rules, "q_rules")               \
  X(Rule, r_rules, "r_rules")               \
  X(Rule, s_rules, "s_rules")               \
  X(Rule, t_rules, "t_rules")               \
  X(Rule, z_rules, "z_rules")
RVM_USES(AssignConPhonemesUses, ASSIGN_CON_PHONEMES_USES);

// A letter none of the 21 names gets no phone. The v of w, the k of a
// lone q and of c, and the palatal s of š are the phones the rules of
// those letters give too.
bool assign_con_phonemes(Rule& r, const AssignConPhonemesUses& u, PtrVar letter, PtrVar letter_end) {
  const uint32_t t = letter_after(r, u.inp, letter.get(), -1);
  const rvm::use::Rule* const rules[] = {nullptr,    &u.c_rules, nullptr,    nullptr,    nullptr,    &u.h_rules,
                                         nullptr,    nullptr,    nullptr,    nullptr,    &u.n_rules, &u.p_rules,
                                         &u.q_rules, &u.r_rules, &u.s_rules, &u.t_rules, nullptr,    nullptr,
                                         nullptr,    &u.z_rules, nullptr};
  const Text* const phones[] = {&u.b,    nullptr, &u.d,    &u.f,    &u.g,    nullptr, &u.j,
                                &u.k,    &u.l,    &u.m,    nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr, &u.v,    &u.v,    &u.x,    nullptr, &u.sh};
  int k = 0;
  for (const Text& letter_text : u.letters) {
    if (spells(r, t, letter_text)) {
      if (rules[k] != nullptr)
        r.call(*rules[k], letter, letter_end);
      else
        put(r, *phones[k], letter.get(), letter_end.get());
      break;
    }
    ++k;
  }
  return true;
}

#define POSTVOC_GLIDE_USES(X)             \
  X(Stream, phone, "phone")               \
  X(Stream, word, "word")                 \
  X(Stream, morph, "morph")               \
  X(Value, vow, "phone.class=vow")        \
  X(Value, long_, "phone.length=long")    \
  X(Value, root, "morph.name=root")       \
  X(Ptr, morph_start, "cur_morph_start")  \
  X(Short, long_vowel, "long_vowel")

RVM_USES(PostvocGlideUses, POSTVOC_GLIDE_USES);

// The letter at p directly follows a short vowel phone (of this morph or
// the one before): the second half of a diphthong. Never while a doubled
// vowel's phone is still to be marked long, and never at the word's start
// or at the first letter of a compound's later root: the vowel that ends
// the word or the part before is no part of this one's syllable (talo
// ilma keeps the i of ilma a vowel, tyttöystävä and kaksikymmentäyksi the
// y of their last part).
bool postvoc_glide(Rule& r, const PostvocGlideUses& u, PtrVar p) {
  if (u.long_vowel.get(r) == 1) return false;
  if (boundary_at(r, u.phone, u.word, p.get())) return false;
  const uint32_t morph_start = u.morph_start.get(r);
  if (morph_start != 0 && Places(r).same(p.get(), morph_start) &&
      r.token_is(r.next_token(r.context(morph_start, u.morph), u.morph), u.root))
    return false;
  const uint32_t before = phone_before(r, u.phone, p.get());
  return r.token_is(before, u.vow) && !r.token_is(before, u.long_);
}

}  // namespace

RVM_SHARED_LOCALS(generate_diaphones, 4);
RVM_SHARED(assign_vow_phoneme);
RVM_SHARED(assign_con_phonemes);
RVM_SHARED(postvoc_glide);

}  // namespace fifi::letter_rules
