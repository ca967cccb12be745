// The phrase-level pass over each intonation phrase, as the Castilian
// program binds it: the common folder's pass (common/phrasing/nucleus.h)
// with the Greek stress pass, the Castilian nucleus (the last word that can
// carry it) and the Spanish word stress and accent rules the pass reaches
// through its hooks.
#include "Engine/Languages/common/phrasing/nucleus.h"
#include "Engine/Languages/elgr61/elgr61_hooks.h"
#include "Engine/Languages/eses61/phrasing/phrasing.h"

namespace eses61::phrasing {
namespace {

using rvm::PtrVar;
using rvm::use::Value;

#define MARK_NUCLEAR_USES(X)                          \
  X(Stream, word, "word")                             \
  X(Fence, phrase, "inton_phr")                       \
  X(Field, stress_level, "word.stress_level")         \
  X(Value, str, "word.annot=str")                     \
  X(Value, str_acc, "word.annot=str_acc")             \
  X(Value, comma, "inton_phr.type=,")                 \
  X(Value, none, "inton_phr.nuc_tone=none")           \
  X(Value, high, "inton_phr.nuc_tone=H")              \
  X(Value, low_tone, "inton_phr.phr_tone=l")          \
  X(Short, lang, "cur_lang")                          \
  X(Short, spanish, "span_lang")                      \
  X(Short, level_2, "stress_level_2")
RVM_USES(MarkNuclearUses, MARK_NUCLEAR_USES);

// A ladder: an emphasised word, else the last stressed word, else the last
// word whose stress the user did not fix (a reduced one last of all).
bool mark_nuclear_accent(rvm::Rule& r, const MarkNuclearUses& u, PtrVar start, PtrVar end, PtrVar nuc_start,
                         PtrVar nuc_end) {
  std::vector<uint32_t> words = words_in(r, u.word, start.get(), end.get());
  auto stress = [&](uint32_t w) { return r.field(w, u.stress_level); };
  auto fixed = [&](uint32_t w) { return r.token_is_any(w, u.str, u.str_acc); };
  auto last_where = [&](auto&& holds) -> uint32_t {
    for (auto it = words.rbegin(); it != words.rend(); ++it)
      if (holds(*it)) return *it;
    return 0;
  };
  const int16_t two = u.level_2.get(r);
  const PtrVar from = r.ptr_local(), to = r.ptr_local();
  auto take = [&](uint32_t w, bool raise) {
    nuc_start.set(r, rvm::tok_left(w));
    nuc_end.set(r, rvm::tok_right(w));
    if (!raise) return;
    from.set(r, rvm::tok_left(w));
    to.set(r, rvm::tok_right(w));
    r.mark(u.stress_level, two, from, to);
  };
  if (const uint32_t w = last_where([&](uint32_t t) { return stress(t) >= two; }); w != 0) {
    take(w, false);
    // An emphasised word before a stressed one in a comma phrase: the
    // phrase rises on the emphasis and falls after it.
    if (u.lang.get(r) == u.spanish.get(r) && r.token_is(phrase_at(r, u.phrase, start.get()), u.comma)) {
      bool stressed_after = false;
      for (uint32_t t = word_after(r, u.word, rvm::tok_right(w), u.phrase); t != 0 && !stressed_after;
           t = word_after(r, u.word, rvm::tok_right(t), u.phrase))
        stressed_after = stress(t) > 0;
      if (stressed_after) {
        r.mark(u.low_tone, start, end);
        r.mark(u.high, start, end);
      }
    }
    return true;
  }
  uint32_t w = last_where([&](uint32_t t) { return stress(t) > 0; });
  if (w == 0) w = last_where([&](uint32_t t) { return stress(t) >= 0 && !fixed(t); });
  if (w == 0) w = last_where([&](uint32_t t) { return !fixed(t); });
  if (w != 0) {
    take(w, true);
    return true;
  }
  r.mark(u.none, start, end);
  return true;
}

#define WORD_STRESS_USES(X)       \
  X(Short, lang, "cur_lang")      \
  X(Short, spanish, "span_lang")  \
  X(Rule, span, "adjust_span_word_stress")
RVM_USES(WordStressUses, WORD_STRESS_USES);

// The phrase's own stress rules, for Spanish.
bool adjust_word_stress(rvm::Rule& r, const WordStressUses& u, PtrVar start, PtrVar end) {
  if (u.lang.get(r) == u.spanish.get(r)) r.call(u.span, start, end);
  return true;
}

#define SPECIFIC_ACCENTS_USES(X)  \
  X(Short, lang, "cur_lang")      \
  X(Short, spanish, "span_lang")  \
  X(Rule, span, "adjust_span_accents")
RVM_USES(SpecificAccentsUses, SPECIFIC_ACCENTS_USES);

bool adjust_lg_specific_accents(rvm::Rule& r, const SpecificAccentsUses& u, PtrVar start, PtrVar end, PtrVar,
                                PtrVar) {
  if (u.lang.get(r) == u.spanish.get(r)) r.call(u.span, start, end);
  return true;
}

#define SPAN_ACCENTS_USES(X)                            \
  X(Stream, word, "word")                               \
  X(Fence, phrase, "inton_phr")                         \
  X(Field, stress_level, "word.stress_level")           \
  X(Value, parenthetical, "inton_phr.type=)")           \
  X(Value, period, "inton_phr.type=.")                  \
  X(Value, semicolon, "inton_phr.type=;")               \
  X(Value, tone_l, "inton_phr.nuc_tone=L")              \
  X(Short, dialect, "cur_dialect")                      \
  X(Short, castilian, "castilian_dialect")              \
  X(Rule, lower, "lower_parenthetical")
RVM_USES(SpanAccentsUses, SPAN_ACCENTS_USES);

// A parenthetical is said low. In Castilian a statement whose last word
// that keeps its stress is emphasised falls on it. Fails when it changed
// nothing.
bool adjust_span_accents(rvm::Rule& r, const SpanAccentsUses& u, PtrVar start, PtrVar end) {
  const uint32_t p = phrase_at(r, u.phrase, start.get());
  if (p == 0) return false;
  const bool whole = r.only_marks_between(rvm::tok_right(p), end.get(), u.phrase) ||
                     r.only_marks_between(end.get(), rvm::tok_right(p), u.phrase);
  if (!whole) return false;
  if (r.token_is(p, u.parenthetical)) {
    r.call(u.lower, start, end);
    return true;
  }
  if (u.dialect.get(r) != u.castilian.get(r) || !r.token_is_any(p, u.period, u.semicolon)) return false;
  const std::vector<uint32_t> words = words_in(r, u.word, start.get(), end.get());
  if (words.size() < 2) return false;
  for (auto it = words.rbegin(); it != words.rend(); ++it) {
    const int32_t level = r.field(*it, u.stress_level);
    if (level < 0) continue;
    if (level <= 1) return false;
    r.mark(u.tone_l, start, end);
    return true;
  }
  return false;
}

#define LOWER_PARENTHETICAL_USES(X)                     \
  X(Stream, inp, "inp")                                 \
  X(Stream, word, "word")                               \
  X(Field, stress_level, "word.stress_level")           \
  X(Value, acc_l, "word.acc_valu=l")                    \
  X(Text, opening, "phrasing.parenthetical_opening")   \
  X(Text, phrase_end, "phrase_end_mark")              \
  X(Value, blank, "inp.name= ")
RVM_USES(LowerParentheticalUses, LOWER_PARENTHETICAL_USES);

// The words of a parenthetical that carry an ordinary stress take a low
// accent; only a parenthetical the opening bracket begins. Between the
// bracket and the first word there may be blanks, or the phrase-end mark
// a bracket written against its word has after it: neither is text that
// opens the phrase.
bool lower_parenthetical(rvm::Rule& r, const LowerParentheticalUses& u, PtrVar start, PtrVar end) {
  const uint32_t m = start.get() == 0 ? 0 : r.context(start.get(), u.inp, rvm::Dir::left);
  uint32_t before = m == 0 ? 0 : r.next_token(m, u.inp, rvm::Dir::left);
  for (int n = 0; n < 64 && before != 0 && (r.token_is(before, u.blank) || r.token_named(before, u.phrase_end)); ++n)
    before = r.next_token(rvm::tok_left(before), u.inp, rvm::Dir::left);
  if (before == 0 || !r.token_named(before, u.opening)) return false;
  const PtrVar from = r.ptr_local(), to = r.ptr_local();
  for (const uint32_t w : words_in(r, u.word, start.get(), end.get())) {
    if (r.field(w, u.stress_level) != 1) continue;
    from.set(r, rvm::tok_left(w));
    to.set(r, rvm::tok_right(w));
    r.mark(u.acc_l, from, to);
  }
  return true;
}

}  // namespace

// The pass every program binds, with the Greek stress pass between the
// nuclear accent and the accents around it (it does nothing but for a
// Greek request).
RVM_SHARED_DECL(adjust_words_in_phrase);
constexpr ::rvm::SharedRule adjust_words_in_phrase_rule =
    ::rvm::shared_rule<lang_common::phrasing::adjust_words_in_phrase<kavro61_greek_adjust_word_stress>, 2>(
        "adjust_words_in_phrase");
RVM_SHARED_LOCALS(mark_nuclear_accent, 2);
RVM_SHARED(adjust_word_stress);
RVM_SHARED(adjust_lg_specific_accents);
RVM_SHARED(adjust_span_accents);
RVM_SHARED_LOCALS(lower_parenthetical, 2);

}  // namespace eses61::phrasing
