// Finnish letter runs: the letters of other languages rewritten into the
// ones the Finnish letter rules read (é as e, ø as ö, æ as ä, ß as ss,
// ü and ý as y), and the u that glides between q and a vowel (aquarelli)
// typed as a consonant, so that the letter rules give it no vowel of its
// own. And the hyphen of a hyphenated word ("EU-maa"), which parts its
// two words.
#include <cstdint>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/fifi/letters/letters.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace fifi::letters {
namespace normalize {
namespace {

using lang_common::text::each_letter;
using lang_common::text::LetterAt;
using rvm::PtrVar;
using rvm::use::Text;
using rvm::use::Texts;

constexpr char kAs[] = "letters.a_grave letters.a_acute letters.a_circumflex letters.a_tilde";
constexpr char kEs[] = "letters.e_grave letters.e_acute letters.e_circumflex letters.e_diaeresis";
constexpr char kIs[] = "letters.i_grave letters.i_acute letters.i_circumflex letters.i_diaeresis";
constexpr char kOs[] = "letters.o_grave letters.o_acute letters.o_circumflex letters.o_tilde letters.oe";
constexpr char kUs[] = "letters.u_grave letters.u_acute letters.u_circumflex";

#define NORMALIZE_FIN_LETTERS_USES(X)                      \
  X(Stream, inp, "inp")                                    \
  X(Value, vow, "inp.letter_type=vow")                     \
  X(Value, con, "inp.letter_type=con")                     \
  X(Texts, as, kAs)                                        \
  X(Text, a, "letters.a")                                  \
  X(Text, c_cedilla, "letters.c_cedilla")                  \
  X(Text, c_cedilla_to, "letters.c_cedilla_to")            \
  X(Text, eth, "letters.eth")                              \
  X(Text, eth_to, "letters.eth_to")                        \
  X(Text, n_tilde, "letters.n_tilde")                      \
  X(Text, n_tilde_to, "letters.n_tilde_to")                \
  X(Texts, es, kEs)                                        \
  X(Text, e, "letters.e")                                  \
  X(Texts, is, kIs)                                        \
  X(Text, i, "letters.i")                                  \
  X(Text, o_slash, "letters.o_slash")                      \
  X(Text, o_slash_to, "letters.o_slash_to")                \
  X(Texts, os, kOs)                                        \
  X(Text, o, "letters.o")                                  \
  X(Text, ae, "letters.ae")                                \
  X(Text, ae_to, "letters.ae_to")                          \
  X(Text, sharp_s, "letters.sharp_s")                      \
  X(Text, sharp_s_to, "letters.sharp_s_to")                \
  X(Text, u, "letters.u")                                  \
  X(Text, q, "letters.q")                                  \
  X(Texts, us, kUs)                                        \
  X(Text, u_diaeresis, "letters.u_diaeresis")              \
  X(Text, y_acute, "letters.y_acute")                      \
  X(Text, y, "letters.y")
RVM_USES(NormalizeFinLettersUses, NORMALIZE_FIN_LETTERS_USES);

// Character by character, the first rewrite whose character it is; what
// a rewrite puts in is never looked at again, so a u made of ú is no
// glide. The glide test reads only inside the span: its first character
// is never one.
bool normalize_fin_letters(rvm::Rule& r, const NormalizeFinLettersUses& u, PtrVar start, PtrVar end) {
  return each_letter(r, u.inp, start, end, [&](const LetterAt& c) {
    const Text* to = nullptr;
    if (c.in(u.as))
      to = &u.a;
    else if (c.is(u.c_cedilla))
      to = &u.c_cedilla_to;
    else if (c.is(u.eth))
      to = &u.eth_to;
    else if (c.is(u.n_tilde))
      to = &u.n_tilde_to;
    else if (c.in(u.es))
      to = &u.e;
    else if (c.in(u.is))
      to = &u.i;
    else if (c.is(u.o_slash))
      to = &u.o_slash_to;
    else if (c.in(u.os))
      to = &u.o;
    else if (c.is(u.ae))
      to = &u.ae_to;
    else if (c.is(u.sharp_s))
      to = &u.sharp_s_to;
    else if (c.is(u.u) && !r.only_marks_between(start.get(), c.cur.get(), u.inp) &&
             r.token_named(r.next_token(c.cur.get(), u.inp, rvm::leftwards), u.q) &&
             r.token_is(r.next_token(c.after.get(), u.inp), u.vow))
      r.mark(u.con, c.cur, c.after);
    else if (c.in(u.us))
      to = &u.u;
    else if (c.is(u.u_diaeresis) || c.is(u.y_acute))
      to = &u.y;
    // A rewrite the chart refuses leaves the character as it was.
    if (to != nullptr) r.insert(*to, c.cur, c.after);
  });
}

#define NORMALIZE_LETTERS_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "finnish_language", "normalize_fin_letters")
RVM_USES(NormalizeLettersHookUses, NORMALIZE_LETTERS_HOOK_USES);

#define FIN_HYPHENATED_USES(X) X(Text, parting, "compound.parting")
RVM_USES(FinHyphenatedUses, FIN_HYPHENATED_USES);

// The hyphen between the two words gives way to what parts them.
bool fin_hyphenated_compound(rvm::Rule& r, const FinHyphenatedUses& u, PtrVar before, PtrVar after) {
  return r.insert(u.parting, before, after);
}

}  // namespace
}  // namespace normalize

RVM_SHARED_AS(normalize_fin_letters, normalize::normalize_fin_letters);
// The hook of the shared lowering and letter readers: the Finnish
// rewrites while Finnish is in force; it succeeds whatever they do.
RVM_SHARED_AS(normalize_letters,
              (lang_common::frame::language_hook<normalize::NormalizeLettersHookUses, rvm::PtrVar, rvm::PtrVar>));
RVM_SHARED_AS(fin_hyphenated_compound, normalize::fin_hyphenated_compound);

}  // namespace fifi::letters
