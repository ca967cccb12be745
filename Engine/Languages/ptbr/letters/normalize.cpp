// Brazilian Portuguese letter runs: the letters of other languages
// rewritten into those the Portuguese letter rules read (ñ as nh, ä as a,
// û as a plain u), a soft hyphen dropped, and the u that
// glides between q or g and a vowel (quando, guerra) typed as a
// consonant, so that the letter rules give it no vowel of its own.
#include <cstdint>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/ptbr/letters/letters.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace ptbr::letters {
namespace normalize {
namespace {

using lang_common::text::each_letter;
using lang_common::text::LetterAt;
using rvm::PtrVar;
using rvm::use::Text;
using rvm::use::Texts;

constexpr char kGroup1[] = "letters.a_diaeresis letters.a_ring letters.ae";
constexpr char kGroup2[] = "letters.u_grave letters.u_grave_capital";
constexpr char kGroup3[] = "letters.o_grave letters.o_diaeresis letters.o_slash";
constexpr char kGroup4[] = "letters.i_grave letters.i_circumflex letters.i_diaeresis letters.y_diaeresis";
constexpr char kGroup5[] = "letters.thorn letters.eth";

#define NORMALIZE_POR_LETTERS_USES(X)                      \
  X(Stream, inp, "inp")                                    \
  X(Value, vow, "inp.letter_type=vow")                     \
  X(Value, con, "inp.letter_type=con")                     \
  X(Text, dropped, "letters.dropped")                      \
  X(Text, single_1, "letters.single_1")                    \
  X(Text, single_1_to, "letters.single_1_to")              \
  X(Text, double_from, "letters.double")                   \
  X(Text, double_to, "letters.double_to")                  \
  X(Texts, group_1, kGroup1)                               \
  X(Text, group_1_to, "letters.group_1_to")                \
  X(Texts, group_2, kGroup2)                               \
  X(Text, group_2_to, "letters.group_2_to")                \
  X(Texts, group_3, kGroup3)                               \
  X(Text, group_3_to, "letters.group_3_to")                \
  X(Texts, group_4, kGroup4)                               \
  X(Text, group_4_to, "letters.group_4_to")                \
  X(Texts, group_5, kGroup5)                               \
  X(Text, group_5_to, "letters.group_5_to")                \
  X(Text, u, "letters.u")                                  \
  X(Text, glide_after_1, "letters.glide_after_q")          \
  X(Text, glide_after_2, "letters.glide_after_g")          \
  X(Text, single_2, "letters.single_2")                    \
  X(Text, single_3, "letters.single_3")                    \
  X(Text, single_3_to, "letters.single_3_to")
RVM_USES(NormalizePorLettersUses, NORMALIZE_POR_LETTERS_USES);

// Character by character, the one rule whose character it is; what a
// rewrite puts in is never looked at again. The glide test comes before
// the û rewrite, so the u it gives stays a vowel. The trema's ü is kept:
// the letter rules say it as the glide w (lingüiça, argüir).
bool normalize_por_letters(rvm::Rule& r, const NormalizePorLettersUses& u, PtrVar start, PtrVar end) {
  return each_letter(r, u.inp, start, end, [&](const LetterAt& c) {
    const Text* to = nullptr;
    bool dropped = false;
    if (c.is(u.dropped))
      dropped = true;
    else if (c.is(u.single_1))
      to = &u.single_1_to;
    else if (c.is(u.double_from))
      to = &u.double_to;
    else if (c.in(u.group_1))
      to = &u.group_1_to;
    else if (c.in(u.group_2))
      to = &u.group_2_to;
    else if (c.in(u.group_3))
      to = &u.group_3_to;
    else if (c.in(u.group_4))
      to = &u.group_4_to;
    else if (c.in(u.group_5))
      to = &u.group_5_to;
    else if (c.is(u.u)) {
      const uint32_t before = r.token_before(rvm::tok_left(c.t), u.inp);
      const uint32_t next = r.next_token(c.after.get(), u.inp);
      if ((r.token_named(before, u.glide_after_1) || r.token_named(before, u.glide_after_2)) &&
          r.token_is(next, u.vow))
        r.mark(u.con, c.cur, c.after);
    } else if (c.is(u.single_2))
      to = &u.u;
    else if (c.is(u.single_3))
      to = &u.single_3_to;
    // A rewrite the chart refuses leaves the character as it was.
    if (dropped)
      r.erase(u.inp, c.cur, c.after);
    else if (to != nullptr)
      r.insert(*to, c.cur, c.after);
  });
}

#define NORMALIZE_LETTERS_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_portuguese", "normalize_por_letters")
RVM_USES(NormalizeLettersHookUses, NORMALIZE_LETTERS_HOOK_USES);

}  // namespace
}  // namespace normalize

RVM_SHARED_AS(normalize_por_letters, normalize::normalize_por_letters);
// The hook of the shared lowering and letter readers: the Portuguese
// rewrites while Portuguese is in force; it succeeds whatever they do.
RVM_SHARED_AS(normalize_letters,
              (lang_common::frame::language_hook<normalize::NormalizeLettersHookUses, rvm::PtrVar, rvm::PtrVar>));

}  // namespace ptbr::letters
