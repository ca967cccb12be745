// The word dictionary (10) and the root dictionary (1): a hit is one root
// morph over the letters matched, with the entry's phones. The user's
// root dictionary stands before the root dictionary, and before the word
// dictionary only for the words that dictionary knows; a spelled user
// entry comes back here through internal_dict_lookup.
#include "Engine/Languages/itit61/morphs/morphs.h"
#include "Engine/Languages/itit61/morphs/roots.inc"
#include "Engine/Languages/itit61/morphs/words.inc"

namespace itit61::morphs {
namespace {

using rvm::PtrVar;

#define MORPH_WORD_ROW(X, a) X(Action, a_##a, "morphs.words:" #a) X(Text, p_##a, "morph_words." #a)
#define ITAL_WORDS_USES(X)                   \
  ITIT61_MORPH_DICTIONARY_USES(X, "morphs.words") \
  X(Text, root, "morphs.root")               \
  X(Rule, user, "user_rootdict")             \
  ITIT61_MORPH_WORDS(MORPH_WORD_ROW, X)
RVM_USES(ItalWordsUses, ITAL_WORDS_USES);

bool ital_words(rvm::Rule& r, const ItalWordsUses& u, PtrVar start, PtrVar end) {
  const int32_t code = look_up(r, u, start, end);
  if (code < 0) return false;
  if (r.call(u.user, u.dict_start, u.dict_end)) return true;
  const rvm::use::Text* phones = nullptr;
  ITIT61_MORPH_WORDS(ITIT61_PHONES_OF, X)
  return phones != nullptr && place_piece(r, u, phones, u.root);
}

#define MORPH_ROOT_ROW(X, a) X(Action, a_##a, "morphs.roots:" #a) X(Text, p_##a, "morph_roots." #a)
#define ITAL_ROOTS_USES(X)                      \
  X(Stream, inp, "inp")                         \
  ITIT61_MORPH_DICTIONARY_USES(X, "morphs.roots") \
  X(Text, root, "morphs.root")                  \
  X(Text, truncation, "morph_roots.truncation") \
  ITIT61_MORPH_ROOTS_PLAIN(MORPH_ROOT_ROW, X)   \
  ITIT61_MORPH_ROOTS_TRUNCATED(MORPH_ROOT_ROW, X)
RVM_USES(ItalRootsUses, ITAL_ROOTS_USES);

// A truncated root has its phones only before the apostrophe that marks
// the truncation (the character right after it, read across the word's
// end); anywhere else it is a root the letter rules read.
bool ital_roots(rvm::Rule& r, const ItalRootsUses& u, PtrVar start, PtrVar end) {
  const int32_t code = look_up(r, u, start, end);
  if (code < 0) return false;
  const rvm::use::Text* phones = nullptr;
  ITIT61_MORPH_ROOTS_TRUNCATED(ITIT61_PHONES_OF, X)
  const bool truncated = phones != nullptr;
  ITIT61_MORPH_ROOTS_PLAIN(ITIT61_PHONES_OF, X)
  if (phones == nullptr) return false;
  if (truncated) {
    const bool before_mark = r.test([&] {
      return r.scan(u.dict_end, u.inp, rvm::rightwards) && r.text(u.truncation);
    });
    if (!before_mark) phones = nullptr;
  }
  return place_piece(r, u, phones, u.root);
}

#define ITAL_ROOTS_DICT_LOOKUP_USES(X) \
  X(Rule, user, "user_rootdict")       \
  X(Rule, roots, "ital_roots")
RVM_USES(ItalRootsDictLookupUses, ITAL_ROOTS_DICT_LOOKUP_USES);

bool ital_roots_dict_lookup(rvm::Rule& r, const ItalRootsDictLookupUses& u, PtrVar start, PtrVar end) {
  return r.call(u.user, start, end) || r.call(u.roots, start, end);
}

#define INTERNAL_DICT_LOOKUP_USES(X)          \
  X(Short, language, "current_language")      \
  X(Short, italian, "language_italian")       \
  X(Rule, words, "ital_words")                \
  X(Rule, roots, "ital_roots")
RVM_USES(InternalDictLookupUses, INTERNAL_DICT_LOOKUP_USES);

// The way back from a spelled user entry: by then an entry has been
// applied, so the word dictionary's own user lookup refuses and its
// phones are the ones used.
bool internal_dict_lookup(rvm::Rule& r, const InternalDictLookupUses& u, PtrVar start, PtrVar end) {
  if (u.language.get(r) != u.italian.get(r)) return false;
  return r.call(u.words, start, end) || r.call(u.roots, start, end);
}

}  // namespace

RVM_SHARED(ital_words);
RVM_SHARED(ital_roots);
RVM_SHARED(ital_roots_dict_lookup);
RVM_SHARED(internal_dict_lookup);

}  // namespace itit61::morphs
