// The phrase-level pass over each intonation phrase: the word stress of
// the phrase, its nuclear accent, the Greek stress pass, the accents
// around the nucleus and the number words' agreement. The nucleus is the
// last word that can carry it; what follows it loses its stress, and it
// takes its accent from the phrase's nuclear tone.
#include "Engine/Languages/elgr61/elgr61_hooks.h"
#include "Engine/Languages/eses61/phrasing/phrasing.h"

namespace eses61::phrasing {
namespace {

using rvm::PtrVar;
using rvm::use::Value;

#define ADJUST_WORDS_USES(X)                          \
  X(Short, lang, "cur_lang")                          \
  X(Short, german, "lang_german")                     \
  X(Short, italian, "lang_italian")                   \
  X(Short, portuguese, "lang_portuguese")             \
  X(Short, spanish, "span_lang")                      \
  X(Short, trace_level, "trace_level")                \
  X(Rule, word_stress, "adjust_word_stress")          \
  X(Rule, nuclear, "get_nuclear_accent")              \
  X(Rule, accents, "adjust_accents")                  \
  X(Rule, numbers, "adjust_numbers")                  \
  X(Rule, print, "print_normalized_inp")
RVM_USES(AdjustWordsUses, ADJUST_WORDS_USES);

// The callees' results are not looked at: each is a step of the pass.
bool adjust_words_in_phrase(rvm::Rule& r, const AdjustWordsUses& u, PtrVar start, PtrVar end) {
  const PtrVar nuc_start = r.ptr_local(), nuc_end = r.ptr_local();
  r.call(u.word_stress, start, end);
  r.call(u.nuclear, start, end, nuc_start, nuc_end);
  // A Greek request re-stresses the phrase's words; any other does nothing.
  r.native(kavro61_greek_adjust_word_stress, start.cell(), end.cell());
  r.call(u.accents, start, end, nuc_start, nuc_end);
  const int16_t lang = u.lang.get(r);
  if (lang == u.german.get(r) || lang == u.italian.get(r) || lang == u.portuguese.get(r) ||
      lang == u.spanish.get(r)) {
    r.call(u.numbers, start, end);
    if (u.trace_level.get(r) == 3) r.call(u.print, start, end);
  }
  return true;
}

// The phrase token that starts at the mark.
uint32_t phrase_at(const rvm::Rule& r, int32_t phrase, uint32_t mark) {
  return mark == 0 ? 0 : r.next_token(r.context(mark, phrase), phrase);
}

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

#define ACCENTS_USES(X)                                    \
  X(Stream, word, "word")                                  \
  X(Fence, phrase, "inton_phr")                            \
  X(Field, stress_level, "word.stress_level")              \
  X(Value, str, "word.annot=str")                          \
  X(Value, str_acc, "word.annot=str_acc")                  \
  X(Value, acc, "word.annot=acc")                          \
  X(Value, acc_undefined, "word.acc_valu=undefined")       \
  X(Value, acc_h, "word.acc_valu=h")                       \
  X(Value, acc_l, "word.acc_valu=l")                       \
  X(Value, acc_lsh, "word.acc_valu=lsh")                   \
  X(Value, acc_lhs, "word.acc_valu=lhs")                   \
  X(Value, acc_hsl, "word.acc_valu=hsl")                   \
  X(Value, acc_hls, "word.acc_valu=hls")                   \
  X(Value, none, "inton_phr.nuc_tone=none")                \
  X(Value, none_zero, "inton_phr.nuc_tone=noneZero")       \
  X(Value, tone_h, "inton_phr.nuc_tone=H")                 \
  X(Value, tone_l, "inton_phr.nuc_tone=L")                 \
  X(Value, tone_lsh, "inton_phr.nuc_tone=LSH")             \
  X(Value, tone_lhs, "inton_phr.nuc_tone=LHS")             \
  X(Value, tone_hsl, "inton_phr.nuc_tone=HSL")             \
  X(Value, tone_hls, "inton_phr.nuc_tone=HLS")             \
  X(Value, question, "inton_phr.type=?")                   \
  X(Value, question2, "inton_phr.type=??")                 \
  X(Short, lang, "cur_lang")                               \
  X(Short, french, "lang_french")                          \
  X(Short, finnish, "lang_finnish")                        \
  X(Short, italian, "lang_italian")                        \
  X(Short, level_2, "stress_level_2")                      \
  X(Short, level_3, "stress_level_3")                      \
  X(Ptr, word_start, "curr_word_start")                    \
  X(Ptr, word_end, "curr_word_end")                        \
  X(Rule, mark_word_stress, "mark_word_stress")            \
  X(Rule, demote, "demote_word")                           \
  X(Rule, specific, "adjust_lg_specific_accents")
RVM_USES(AccentsUses, ACCENTS_USES);

bool adjust_accents(rvm::Rule& r, const AccentsUses& u, PtrVar start, PtrVar end, PtrVar nuc_start, PtrVar nuc_end) {
  const uint32_t p = phrase_at(r, u.phrase, start.get());
  if (u.lang.get(r) != u.french.get(r) && r.token_is_any(p, u.none, u.none_zero)) return false;
  const uint32_t nucleus = nuc_start.get() == 0 ? 0 : r.next_token(nuc_start.get(), u.word);
  if (nucleus == 0) return false;
  auto stress = [&](uint32_t w) { return r.field(w, u.stress_level); };
  const PtrVar w_at = r.ptr_local(), from = r.ptr_local(), to = r.ptr_local();
  const rvm::IntVar zero = r.int_local(0);
  const rvm::ShortVar zero_short = r.short_local(0);
  auto unstress = [&](uint32_t w) {
    w_at.set(r, rvm::tok_left(w));
    r.call(u.mark_word_stress, w_at, zero);
  };
  const uint32_t before = word_before(r, u.word, rvm::tok_left(nucleus), u.phrase);
  // An emphasised nucleus stands out: the stressed word before it (across
  // one unstressed word) loses its stress, and before a strong emphasis so
  // does the run of words before that.
  if (stress(nucleus) > u.level_2.get(r)) {
    uint32_t w = 0;
    if (before != 0 && stress(before) <= 0) {
      const uint32_t two_before = word_before(r, u.word, rvm::tok_left(before), u.phrase);
      if (two_before != 0 && stress(two_before) < u.level_2.get(r)) w = two_before;
    }
    if (w == 0 && before != 0 && stress(before) < u.level_2.get(r)) w = before;
    if (w != 0) {
      unstress(w);
      if (stress(nucleus) > u.level_3.get(r)) {
        std::vector<uint32_t> run;
        uint32_t t = word_before(r, u.word, rvm::tok_left(w), u.phrase);
        bool reached_bound = true;
        for (; t != 0; t = word_before(r, u.word, rvm::tok_left(t), u.phrase)) {
          if (stress(t) >= u.level_2.get(r)) {
            reached_bound = false;
            break;
          }
          run.push_back(t);
        }
        // The run leaves the scan's first word before it.
        if (reached_bound && !run.empty()) run.pop_back();
        for (auto it = run.rbegin(); it != run.rend(); ++it) {
          w_at.set(r, rvm::tok_left(*it));
          r.call(u.demote, w_at, zero_short);
        }
      }
    }
  }
  // A question's nucleus: the stressed word just before it gives way.
  if (u.lang.get(r) != u.finnish.get(r) && r.token_is_any(p, u.question, u.question2) && before != 0 &&
      stress(before) > 0)
    unstress(before);
  // After the nucleus no word keeps a stress the user did not give it.
  if (u.lang.get(r) != u.italian.get(r)) {
    for (uint32_t t : words_in(r, u.word, rvm::tok_right(nucleus), end.get())) {
      u.word_start.set(r, rvm::tok_left(t));
      u.word_end.set(r, rvm::tok_right(t));
      if (r.token_is_any(t, u.str, u.str_acc) || stress(t) <= 0) continue;
      from.set(r, rvm::tok_left(t));
      to.set(r, rvm::tok_right(t));
      r.mark(u.stress_level, 0, from, to);
      r.mark(u.acc_undefined, from, to);
    }
  }
  r.call(u.specific, start, end, nuc_start, nuc_end);
  if (r.token_is_any(nucleus, u.acc, u.str_acc)) return true;
  const Value* accent = r.token_is(p, u.tone_h)     ? &u.acc_h
                        : r.token_is(p, u.tone_l)   ? &u.acc_l
                        : r.token_is(p, u.tone_lsh) ? &u.acc_lsh
                        : r.token_is(p, u.tone_lhs) ? &u.acc_lhs
                        : r.token_is(p, u.tone_hsl) ? &u.acc_hsl
                        : r.token_is(p, u.tone_hls) ? &u.acc_hls
                                                    : nullptr;
  if (accent != nullptr) {
    from.set(r, rvm::tok_left(nucleus));
    to.set(r, rvm::tok_right(nucleus));
    r.mark(*accent, from, to);
  }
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
  X(Text, opening, "phrasing.parenthetical_opening")
RVM_USES(LowerParentheticalUses, LOWER_PARENTHETICAL_USES);

// The words of a parenthetical that carry an ordinary stress take a low
// accent; only a parenthetical the opening bracket begins.
bool lower_parenthetical(rvm::Rule& r, const LowerParentheticalUses& u, PtrVar start, PtrVar end) {
  const uint32_t m = start.get() == 0 ? 0 : r.context(start.get(), u.inp, rvm::Dir::left);
  const uint32_t before = m == 0 ? 0 : r.next_token(m, u.inp, rvm::Dir::left);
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

RVM_SHARED_LOCALS(adjust_words_in_phrase, 2);
RVM_SHARED_LOCALS(mark_nuclear_accent, 2);
RVM_SHARED_LOCALS(adjust_accents, 6);
RVM_SHARED(adjust_word_stress);
RVM_SHARED(adjust_lg_specific_accents);
RVM_SHARED(adjust_span_accents);
RVM_SHARED_LOCALS(lower_parenthetical, 2);

}  // namespace eses61::phrasing
