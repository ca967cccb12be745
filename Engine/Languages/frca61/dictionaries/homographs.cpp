// The Canadian homograph words (dictionary 7): the actions both French
// programs say alike are the French program's (frfr61/dictionaries/
// homographs.h), read in Canada's dialect with Canada's data (août said u);
// Canada says its own way tire (said so in Canada alone, its i long before
// r), tandis (its s said before que, a whole word) and œufs (eu in the
// plural and counted after douze, œf otherwise).
//
// Whether a numeral counts a noun after it in its phrase (six enfants,
// huit petits chiens), as the homograph words six, dix and huit ask: the
// first noun or adjective after it within the phrase, words of other
// categories passed over; a noun of set 59 (ans, heures, jours ...) takes
// the numeral's own final consonant, and a numeral counts another numeral
// only when that one acts as a noun (set 158: six premiers).
#include <cstdint>

#include "Engine/Languages/frca61/dictionaries/dictionaries.h"
#include "Engine/Languages/frfr61/dictionaries/homographs.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace frca61::dictionaries {
namespace {

using rvm::PtrVar;
namespace homographs = frfr61::dictionaries::homographs;

#define CANADA_HOMOG_ACTIONS(A, X) A(X, tire) A(X, tandis) A(X, oeufs)
#define CANADA_HOMOG_TEXTS(T, X)                                                                                  \
  T(X, tire) T(X, tire_i) T(X, tire_after) T(X, tandis_s) T(X, tandis) T(X, tandis_que) T(X, oeufs_pl) T(X, oeufs) \
  T(X, oeufs_counted) T(X, oeufs_douze)
#define CA_HOMOG_WORDS_USES(X)                       \
  HOMOG_COMMON_USES(X)                               \
  X(Short, own_dialect, "dialect_canada")            \
  X(Value, long_vowel, "phone.length=long")          \
  CANADA_HOMOG_ACTIONS(HOMOG_ACTION_USE, X)          \
  CANADA_HOMOG_TEXTS(HOMOG_TEXT_USE, X)
RVM_USES(CaHomogWordsUses, CA_HOMOG_WORDS_USES);

using Homograph = homographs::Homograph<CaHomogWordsUses>;

bool branch(rvm::Rule& r, const CaHomogWordsUses& u, const Homograph& h, int32_t code) {
  // tire: said so in Canada alone; its i is long, between two strings.
  if (code == u.a_tire)
    return !h.own_dialect() ||
           (h.insert(u.tire) && append_marked(r, u, u.tire_i, u.match_end, &u.long_vowel) &&
            append_marked(r, u, u.tire_after, u.match_end));
  // tandis: its s said before que, a whole word.
  if (code == u.a_tandis) return h.insert(h.word_begins(h.next(), {&u.tandis_que}, true) ? u.tandis_s : u.tandis);
  // œufs: plural, counted after douze, or as said alone.
  if (code == u.a_oeufs) {
    if (h.tagged(h.own(), u.pl)) return h.insert(u.oeufs_pl);
    return h.insert(h.word_is(h.prev(), u.oeufs_douze) ? u.oeufs_counted : u.oeufs);
  }
  return false;
}

bool fren_homog_words(rvm::Rule& r, const CaHomogWordsUses& u, PtrVar start, PtrVar end) {
  return homographs::lookup(r, u, start, end,
                            [&](const Homograph& h, int32_t code) { return branch(r, u, h, code); });
}

#define CA_IS_PRENOM_MODIFIER_USES(X)                \
  X(Stream, inp, "inp")                              \
  X(Stream, word, "word")                            \
  X(Fence, phrase, "inton_phr")                      \
  X(Value, nounadj, "word.category=nounadj")         \
  X(Value, num, "word.cat3=num")                     \
  X(Set, own_final, "hyphen.after_pair")             \
  X(Set, numerals, "nouns.numerals")                 \
  X(Short, dialect, "dialect")                       \
  X(Short, canada, "dialect_canada")                 \
  X(Ptr, null_ptr, "null_ptr")
RVM_USES(CaIsPrenomModifierUses, CA_IS_PRENOM_MODIFIER_USES);

bool is_prenom_modifier(rvm::Rule& r, const CaIsPrenomModifierUses& u, PtrVar end) {
  const PtrVar first = r.ptr_local(u.null_ptr.get(r)), second = r.ptr_local(u.null_ptr.get(r));
  uint32_t noun = 0;
  if (end.get() != 0) {
    uint32_t at = end.get();
    for (int n = 0; n < 256; ++n) {
      const uint32_t w = r.token_after(at, u.word, 0, u.phrase);
      if (w == 0) break;
      if (r.token_is(w, u.nounadj)) {
        noun = w;
        first.set(r, rvm::tok_left(w));
        second.set(r, rvm::tok_right(w));
        break;
      }
      at = rvm::tok_right(w);
    }
  }
  if (second.get() == u.null_ptr.get(r)) return false;
  if (u.dialect.get(r) == u.canada.get(r) && r.in_set(u.own_final, u.inp, first, second)) return false;
  if (!r.token_is(noun, u.num)) return true;
  return r.in_set(u.numerals, u.inp, first, second);
}

}  // namespace

RVM_SHARED_LOCALS(fren_homog_words, 24);
RVM_SHARED_LOCALS(is_prenom_modifier, 8);

}  // namespace frca61::dictionaries
