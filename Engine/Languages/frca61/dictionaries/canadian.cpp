// The Canadian words (dictionary 11) and roots (10): words and loans of
// Canada that the French letter rules misread (cégep, toé; chum, party,
// courriel), asked after every other dictionary has missed, with the fence
// open. Some roots hold a long vowel (prêtre, fnêtre, team, break): the
// phone strings carry names only, so the vowel is a phone of its own,
// marked long, between the root's two strings.
#include <cstdint>

#include "Engine/Languages/frca61/dictionaries/dictionaries.h"
#include "Engine/Languages/frfr61/dictionaries/dictionaries.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace frca61::dictionaries {
namespace {

using rvm::PtrVar;

// The actions of dictionaries 11 and 10, named as their data names them;
// a root with a long vowel names its vowel and the string after it.
#define FRCA61_CANFREN_WORDS(R, X) R(X, cegep) R(X, ben) R(X, toe)
#define FRCA61_CANFREN_ROOTS(R, L, X)                                                                            \
  R(X, lunch) R(X, party) R(X, carcajou) R(X, chum) R(X, cute) R(X, courriel) R(X, ouais) R(X, fun) L(X, pretre) \
  R(X, toboggan) R(X, gang) L(X, fnetre) R(X, depanneur) R(X, achigan) L(X, team) L(X, break_)

#define CANFREN_WORD_USE(X, act) X(Action, a_##act, "canfren_words:" #act) X(Text, p_##act, "canwords." #act)
#define CANFREN_WORDS_USES(X)              \
  X(Stream, phone, "phone")                \
  X(Dictionary, dict, "canfren_words")     \
  FRCA61_CANFREN_WORDS(CANFREN_WORD_USE, X)
RVM_USES(CanfrenWordsUses, CANFREN_WORDS_USES);

// Each word its one phone string.
bool canfren_words(rvm::Rule& r, const CanfrenWordsUses& u, PtrVar left, PtrVar right) {
  return frfr61::dictionaries::with_entry(r, u, left, right, [&](int32_t code, const PtrVar& L, const PtrVar& R) {
#define CANFREN_WORD_CASE(X, act) \
  if (code == u.a_##act) return r.insert(u.p_##act, L, R);
    FRCA61_CANFREN_WORDS(CANFREN_WORD_CASE, X)
#undef CANFREN_WORD_CASE
    return false;
  });
}

#define CANFREN_ROOT_USE(X, act) X(Action, a_##act, "canfren_roots:" #act) X(Text, p_##act, "canroots." #act)
#define CANFREN_LONG_ROOT_USE(X, act) \
  CANFREN_ROOT_USE(X, act) X(Text, v_##act, "canroots." #act ".vowel") X(Text, q_##act, "canroots." #act ".after")
#define CANFREN_ROOTS_USES(X)                                       \
  X(Stream, phone, "phone")                                         \
  X(Dictionary, dict, "canfren_roots")                              \
  X(Value, long_vowel, "phone.length=long")                         \
  FRCA61_CANFREN_ROOTS(CANFREN_ROOT_USE, CANFREN_LONG_ROOT_USE, X)
RVM_USES(CanfrenRootsUses, CANFREN_ROOTS_USES);

// The root's phones; a root with a long vowel then that vowel, marked
// long, and the phones after it, in that order before the right mark.
bool canfren_roots(rvm::Rule& r, const CanfrenRootsUses& u, PtrVar left, PtrVar right) {
  return frfr61::dictionaries::with_entry(r, u, left, right, [&](int32_t code, const PtrVar& L, const PtrVar& R) {
#define CANFREN_ROOT_CASE(X, act) \
  if (code == u.a_##act) return r.insert(u.p_##act, L, R);
#define CANFREN_LONG_ROOT_CASE(X, act)                                                                         \
  if (code == u.a_##act)                                                                                       \
    return r.insert(u.p_##act, L, R) && append_marked(r, u, u.v_##act, R, &u.long_vowel) &&                  \
           append_marked(r, u, u.q_##act, R);
    FRCA61_CANFREN_ROOTS(CANFREN_ROOT_CASE, CANFREN_LONG_ROOT_CASE, X)
#undef CANFREN_ROOT_CASE
#undef CANFREN_LONG_ROOT_CASE
    return false;
  });
}

}  // namespace

RVM_SHARED_LOCALS(canfren_words, 8);
RVM_SHARED_LOCALS(canfren_roots, 16);

}  // namespace frca61::dictionaries
