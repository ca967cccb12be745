// The proclitics peeled off the front of a word one after the other
// (dell'amico, c'era): the stretch up to the first apostrophe, when a
// vowel follows somewhere after it and the proclitic dictionary knows it,
// gets its phones and a proclitic morph, and the root starts behind it.
#include "Engine/Languages/itit61/morphs/morphs.h"
#include "Engine/Languages/itit61/morphs/proclitics.inc"

namespace itit61::morphs {
namespace {

using rvm::PtrVar;

#define STRIP_ITAL_PROCLITICS_USES(X)            \
  X(Stream, inp, "inp")                          \
  X(Stream, word, "word")                        \
  X(Value, vow, "inp.letter_type=vow")           \
  X(Text, mark, "proclitics.mark")               \
  X(Rule, proclitics, "proclitics")
RVM_USES(StripItalProcliticsUses, STRIP_ITAL_PROCLITICS_USES);

// The search for the mark keeps inside the word; the vowel that makes
// the stretch a proclitic may stand anywhere after it.
bool strip_ital_proclitics(rvm::Rule& r, const StripItalProcliticsUses& u, PtrVar word_start, PtrVar root_start) {
  // The word's end bounds the search for the mark, as the word's fence
  // would.
  const uint32_t w = r.token_after(word_start.get(), u.word);
  if (w == 0) return true;
  const uint32_t word_end = rvm::tok_right(w);
  const PtrVar p = r.ptr_local();
  for (rvm::Walk walk = r.walk();; walk.step()) {
    // At least one character, then the first that is the mark.
    const Letters l(r, u.inp, root_start.get(), word_end);
    std::size_t k = 1;
    while (k < l.size() && l.name(k) != u.mark.data()[0]) ++k;
    if (k >= l.size()) return true;
    const uint32_t after_mark = rvm::tok_right(l.t[k]);
    bool vowel = false;
    for (uint32_t v = r.token_after(after_mark, u.inp); v != 0 && !vowel; v = r.token_after(rvm::tok_right(v), u.inp)) {
      vowel = r.token_is(v, u.vow);
      walk.step();
    }
    if (!vowel) return true;
    p.set(r, after_mark);
    if (!r.call(u.proclitics, root_start, p)) return true;
    root_start.set(r, p.get());
  }
}

#define PROCLITIC_ROW(X, a) X(Action, a_##a, "morphs.proclitics:" #a) X(Text, p_##a, "proclitics." #a)
#define PROCLITICS_USES(X)                     \
  ITIT61_MORPH_DICTIONARY_USES(X, "morphs.proclitics") \
  X(Text, morph, "morphs.proclit")             \
  ITIT61_PROCLITICS(PROCLITIC_ROW, X)
RVM_USES(ProcliticsUses, PROCLITICS_USES);

const rvm::use::Text* phones_of(const ProcliticsUses& u, int32_t code) {
  const rvm::use::Text* phones = nullptr;
  ITIT61_PROCLITICS(ITIT61_PHONES_OF, X)
  return phones;
}

}  // namespace

RVM_SHARED_LOCALS(strip_ital_proclitics, 1);
RVM_SHARED_AS(proclitics, dictionary_piece<ProcliticsUses>);

}  // namespace itit61::morphs
