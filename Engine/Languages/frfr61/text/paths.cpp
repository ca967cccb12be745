// A file name's extension after a position: its dot and two or three
// letters, or the wildcard, ending a word (rapport.pdf, *.txt, fichier.*).
// The dot is read as a word and the wildcard extension by its name; the
// extension's letters are left to the letter readers. What follows is
// then read as part of an address.
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/frfr61/text/text_rules.h"

namespace frfr61::text::paths {
namespace {

using rvm::PtrVar;

#define EXTENSION_USES(X)                             \
  X(Stream, inp, "inp")                               \
  X(Stream, word, "word")                             \
  X(Value, letter, "inp.character_type=letter")       \
  X(Short, spell_mode, "spell_mode")                  \
  X(Short, spell_off, "spell_mode_off")                    \
  X(Short, language, "current_language")              \
  X(Short, french, "lang_french")                     \
  X(Short, address_context, "address_context")        \
  X(Short, addr_part, "addr_part")                    \
  X(Ptr, token_end, "token_end")                      \
  X(Text, dot, "paths.dot")                           \
  X(Text, wildcard, "paths.wildcard")                 \
  X(Text, excluded, "paths.excluded_letter")          \
  X(Text, apostrophe, "paths.apostrophe")             \
  X(Text, dot_spoken, "paths.dot_spoken")             \
  X(Text, wildcard_spoken, "paths.wildcard_spoken")   \
  X(Rule, end_of_word, "end_of_word")
RVM_USES(ExtensionUses, EXTENSION_USES);

bool three_letter_extension(rvm::Rule& r, const ExtensionUses& u, PtrVar p) {
  if (u.spell_mode.get(r) != u.spell_off.get(r)) return false;
  const uint32_t before = r.token_before(p.get(), u.inp);
  if (!r.on_stream(p.get(), u.word) && !(before != 0 && r.token_named(before, u.wildcard))) return false;
  const PtrVar a = r.ptr_local(), e = r.ptr_local();
  a.set(r, p.get());
  if (!r.consume(u.dot, a)) return false;
  // The letters after the dot, up to three, none of them the one no
  // extension holds. The apostrophe, a letter of elided words, is none
  // of an extension's either: after a sentence's period two of them close
  // a quotation typed without its double quote (il dit ''oui.'').
  auto letters_then_end = [&](int count) {
    uint32_t x = a.get();
    for (int k = 0; k < count; ++k) {
      const uint32_t t = r.next_token(x, u.inp);
      if (t == 0 || !r.token_is(t, u.letter) || r.token_named(t, u.excluded) || r.token_named(t, u.apostrophe))
        return false;
      x = rvm::tok_right(t);
    }
    e.set(r, x);
    return r.call(u.end_of_word, e);
  };
  bool wildcard = false;
  if (!letters_then_end(3) && !letters_then_end(2)) {
    e.set(r, a.get());
    if (!(r.consume(u.wildcard, e) && r.call(u.end_of_word, e))) return false;
    wildcard = true;
  }
  if (u.language.get(r) == u.french.get(r) && r.insert(u.dot_spoken, p, a) && wildcard)
    r.insert(u.wildcard_spoken, a, e);
  u.token_end.set(r, e.get());
  u.address_context.set(r, u.addr_part.get(r));
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(three_letter_extension, 3);

}  // namespace frfr61::text::paths
