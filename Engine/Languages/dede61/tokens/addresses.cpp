// German file names: a name that ends in a dot and a short extension
// (three letters, two, or the wildcard) is marked to be read again as a
// path. (E-mail addresses and host names are the common folder's German
// forms.)
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/dede61/tokens/tokens_rules.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::tokens {
namespace {

using lang_common::text::next_on;
using rvm::PtrVar;

#define EXTENSION_USES(X)                        \
  X(Stream, inp, "inp")                          \
  X(Stream, word, "word")                        \
  X(Value, letter, "inp.character_type=letter")  \
  X(Value, apostrophe, "inp.name='")             \
  X(Short, spell_mode, "spell_mode")             \
  X(Short, spell_off, "spell_mode_off")          \
  X(Short, source, "token_source")               \
  X(Short, from_path, "token_source_path")       \
  X(Ptr, reproc_end, "reproc_end_ptr")           \
  X(Text, dot, "extension.dot")                  \
  X(Text, wildcard, "extension.wildcard")        \
  X(Rule, end_of_word, "end_of_word")
RVM_USES(ExtensionUses, EXTENSION_USES);

// After a word, or after the wildcard: the dot, then three letters, two
// letters or the wildcard, ending the word.
bool three_letter_extension(rvm::Rule& r, const ExtensionUses& u, PtrVar at) {
  if (u.spell_mode.get(r) != u.spell_off.get(r)) return false;
  const bool after_word = at.get() != 0 && r.on_stream(at.get(), u.word);
  if (!after_word && !(r.scan(at, u.inp, rvm::leftwards) && r.text(u.wildcard))) return false;
  const PtrVar ext = r.ptr_local(at.get()), end = r.ptr_local();
  if (!r.consume(u.dot, ext)) return false;
  // The letters of the extension, up to n of them, none an apostrophe.
  const auto letters = [&](int n) {
    end.set(r, ext.get());
    for (int k = 0; k < n; ++k) {
      if (!next_on(r, u.inp, end, u.letter) || next_on(r, u.inp, end, u.apostrophe)) return false;
      const uint32_t t = r.next_token(end.get(), u.inp);
      end.set(r, rvm::tok_right(t));
    }
    return r.call(u.end_of_word, end);
  };
  const auto wildcard = [&] {
    end.set(r, ext.get());
    return r.consume(u.wildcard, end) && r.call(u.end_of_word, end);
  };
  if (!letters(3) && !letters(2) && !wildcard()) return false;
  // The rule only marks the name, it rewrites nothing: when the text
  // stage offers the marked name again, this rule must let the other
  // readers take it, or the same mark is made for ever.
  if (u.source.get(r) == u.from_path.get(r) && u.reproc_end.get(r) == end.get()) return false;
  u.reproc_end.set(r, end.get());
  u.source.set(r, u.from_path.get(r));
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(three_letter_extension, 2);

}  // namespace dede61::tokens
