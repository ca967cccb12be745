// The values a special kind gives the phrase being built, once, just
// before it is inserted: a reporting clause has no nucleus of its own, a
// tag is said flat and low, a vocative rises to its end, and a reporting
// clause after a question keeps the question's rise when it is short.
#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/itit61/phrasing/phrasing.h"

namespace itit61::phrasing {
namespace {

using lang_common::phrasing::phrase_words::word_after;
using rvm::PtrVar;
using rvm::Rule;

// A reporting clause after a question of fewer words than this keeps the
// question's rise.
constexpr int kShortSaidQuestion = 7;

#define CURR_PHR_VALS_USES(X)                         \
  X(Stream, word, "word")                             \
  X(Stream, phrase, "inton_phr")                      \
  X(Short, kind, "curr_phr_kind")                     \
  X(Short, said, "phr_kind_said")                     \
  X(Short, tag, "phr_kind_tag")                       \
  X(Short, vocative, "phr_kind_vocative")             \
  X(Short, said_question, "phr_kind_said_question")   \
  X(Short, language, "current_language")              \
  X(Short, french, "lang_french")                     \
  X(Short, italian, "language_italian")               \
  X(Short, spanish, "lang_spanish")                   \
  X(Short, portuguese, "lang_portuguese")             \
  X(Short, mandarin, "language_mandarin")             \
  X(TokenField, nuc_tone, "currPhr.nuc_tone")         \
  X(TokenField, phr_tone, "currPhr.phr_tone")         \
  X(TokenField, bound_tone, "currPhr.bound_tone")     \
  X(Value, none, "inton_phr.nuc_tone=none")           \
  X(Value, none_zero, "inton_phr.nuc_tone=noneZero")  \
  X(Value, l, "inton_phr.phr_tone=l")                 \
  X(Value, h, "inton_phr.phr_tone=h")                 \
  X(Value, hb, "inton_phr.bound_tone=hb")
RVM_USES(CurrPhrValsUses, CURR_PHR_VALS_USES);

bool assign_currPhr_vals(Rule& r, const CurrPhrValsUses& u, PtrVar start) {
  const int16_t kind = u.kind.get(r), language = u.language.get(r);
  bool other_kinds = false;
  if (kind == 0) {
  } else if (kind == u.said.get(r)) {
    u.nuc_tone.set(r, u.none.value);
  } else if (kind == u.tag.get(r)) {
    u.nuc_tone.set(r, u.none_zero.value);
    if (language == u.french.get(r) || language == u.italian.get(r) || language == u.spanish.get(r) ||
        language == u.portuguese.get(r))
      u.phr_tone.set(r, u.l.value);
  } else if (kind == u.said_question.get(r)) {
    u.nuc_tone.set(r, u.none.value);
    // The words of the phrase being built only: the count stops at its
    // end, never in the sentence beyond it.
    int words = 0;
    uint32_t t = start.get() == 0 ? 0 : r.token_after(start.get(), u.word);
    for (; t != 0 && words < kShortSaidQuestion; t = word_after(r, u.word, rvm::tok_right(t), u.phrase)) ++words;
    if (words < kShortSaidQuestion) {
      u.nuc_tone.set(r, u.none_zero.value);
      u.phr_tone.set(r, u.h.value);
      u.bound_tone.set(r, u.hb.value);
    } else {
      other_kinds = true;
    }
  } else {
    other_kinds = true;
  }
  if (other_kinds && language != u.mandarin.get(r) && language != u.french.get(r) && kind == u.vocative.get(r)) {
    u.nuc_tone.set(r, u.none.value);
    u.bound_tone.set(r, u.hb.value);
  }
  u.kind.set(r, int16_t{0});
  return true;
}

}  // namespace

RVM_SHARED(assign_currPhr_vals);

}  // namespace itit61::phrasing
