// The nuclear accent of a French intonation phrase: French has no nuclear
// word, so the phrase only records that it has no nuclear tone of its
// own; the accents are then the accentual phrases' (adjust_fren_accents).
#include "Engine/Languages/frfr61/accents/accents.h"

namespace frfr61::accents {
namespace {

using rvm::PtrVar;

#define FREN_GET_NUCLEAR_USES(X)                \
  X(Stream, word, "word")                       \
  X(Fence, phrase, "inton_phr")                 \
  X(Rule, mark_nuclear, "mark_nuclear_accent")
RVM_USES(FrenGetNuclearUses, FREN_GET_NUCLEAR_USES);

// A nuclear end given with a word before it makes that word's start the
// nuclear start; the mark may move both bounds, which go back to the
// caller.
bool get_nuclear_accent(rvm::Rule& r, const FrenGetNuclearUses& u, PtrVar phrase_start, PtrVar phrase_end,
                        PtrVar nucleus_start, PtrVar nucleus_end) {
  if (nucleus_end.get() != 0) {
    const uint32_t word = r.next_token(r.context(nucleus_end.get(), u.word, rvm::Dir::left), u.word, rvm::Dir::left);
    if (word != 0) nucleus_start.set(r, rvm::tok_left(word));
  }
  r.call(u.mark_nuclear, phrase_start, phrase_end, nucleus_start, nucleus_end);
  return true;
}

#define FREN_ACCENTS_USES(X)                         \
  X(Stream, word, "word")                            \
  X(Fence, phrase, "inton_phr")                      \
  X(Field, stress_level, "word.stress_level")        \
  X(Value, str, "word.annot=str")                    \
  X(Value, str_acc, "word.annot=str_acc")            \
  X(Value, undefined, "word.acc_valu=undefined")     \
  X(Short, language, "curr_lang")                    \
  X(Short, english, "english_language")                      \
  X(Short, french, "lang_french")                    \
  X(Short, italian, "lang_italian")                  \
  X(Short, spanish, "lang_spanish")                  \
  X(Short, portuguese, "lang_portuguese")            \
  X(Short, finnish, "lang_finnish")                  \
  X(Short, deaccented, "deaccented_level")           \
  X(Ptr, cur_word_start, "curr_word_start")          \
  X(Ptr, cur_word_end, "curr_word_end")              \
  X(Rule, specific, "adjust_lg_specific_accents")
RVM_USES(FrenAccentsUses, FREN_ACCENTS_USES);

// Without a nuclear word (always, in French) no word is post-nuclear and
// the steps around the nucleus have nothing to act on; the phrase goes to
// the language's own accent rules.
bool adjust_accents(rvm::Rule& r, const FrenAccentsUses& u, PtrVar phrase_start, PtrVar phrase_end,
                    PtrVar nucleus_start, PtrVar nucleus_end) {
  const int16_t lang = u.language.get(r);
  if (lang != u.italian.get(r) && nucleus_end.get() != 0) {
    // The words after the nucleus lose the stress the user did not give.
    for (uint32_t t = r.next_token(r.context(nucleus_end.get(), u.word), u.word), n = 0; t != 0 && n < 4096; ++n) {
      if (r.only_marks_between(rvm::tok_left(t), phrase_end.get(), u.word)) break;
      u.cur_word_start.set(r, rvm::tok_left(t));
      u.cur_word_end.set(r, rvm::tok_right(t));
      if (!r.token_is_any(t, u.str, u.str_acc) && static_cast<int16_t>(r.field(t, u.stress_level)) > 0) {
        r.mark(u.stress_level, u.deaccented.get(r), u.cur_word_start, u.cur_word_end);
        r.mark(u.undefined, u.cur_word_start, u.cur_word_end);
      }
      if (r.only_marks_between(rvm::tok_right(t), phrase_end.get(), u.word)) break;
      const uint32_t from = r.context(rvm::tok_right(t), u.word);
      t = from == 0 ? 0 : r.next_token(from, u.word);
    }
  }
  if (lang == u.english.get(r) || lang == u.french.get(r) || lang == u.italian.get(r) || lang == u.spanish.get(r) ||
      lang == u.portuguese.get(r) || lang == u.finnish.get(r))
    r.call(u.specific, phrase_start, phrase_end, nucleus_start, nucleus_end);
  return true;
}

#define FREN_LG_SPECIFIC_USES(X)                  \
  X(Short, language, "curr_lang")                 \
  X(Short, french, "lang_french")                 \
  X(Rule, french_accents, "adjust_fren_accents")
RVM_USES(FrenLgSpecificUses, FREN_LG_SPECIFIC_USES);

bool adjust_lg_specific_accents(rvm::Rule& r, const FrenLgSpecificUses& u, PtrVar p1, PtrVar p2, PtrVar p3,
                                PtrVar p4) {
  r.clear_fence();
  if (u.language.get(r) == u.french.get(r)) r.call(u.french_accents, p1, p2, p3, p4);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(get_nuclear_accent, 4);
RVM_SHARED_LOCALS(adjust_accents, 4);
RVM_SHARED(adjust_lg_specific_accents);

}  // namespace frfr61::accents
