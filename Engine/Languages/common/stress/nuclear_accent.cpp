// The nuclear accent of an intonation phrase, for the programs that bind
// these bodies: which word carries it, the stress around it (after an
// emphasised or user-stressed nucleus, in questions), its accent value
// from the phrase's nuclear tone, and the language's own accent rules.
#include <functional>
#include <vector>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/stress/phrase_walk.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::stress {
namespace {

using phrase_walk::PhraseWord;
using phrase_walk::phrase_words_leftwards;

#define NUCLEAR_TONE_USES(X)                         \
  X(Stream, word, "word")                            \
  X(Fence, phrase, "inton_phr")                      \
  X(Value, none, "inton_phr.nuc_tone=none")          \
  X(Value, none_zero, "inton_phr.nuc_tone=noneZero") \
  X(Short, language, "cur_language")                 \
  X(Short, french, "lang_french")

// Whether the phrase has a nuclear tone (the test is not made for French).
template <class U>
bool has_nuclear_tone(rvm::Rule& r, const U& u, const rvm::PtrVar& phrase_start) {
  if (u.language.get(r) == u.french.get(r)) return true;
  const uint32_t phrase = r.next_token(phrase_start.get(), u.phrase);
  return !r.token_is_any(phrase, u.none, u.none_zero);
}

#define GET_NUCLEAR_USES(X)                    \
  NUCLEAR_TONE_USES(X)                         \
  X(Rule, mark_nuclear, "mark_nuclear_accent")
RVM_USES(GetNuclearUses, GET_NUCLEAR_USES);

// The phrase's last word is the nucleus unless the language's own rules
// move it (a program whose uses name the language hook asks it, for a
// phrase of more than one word); then it is marked.
template <class U>
bool nuclear_accent_steps(rvm::Rule& r, const U& u, rvm::PtrVar phrase_start, rvm::PtrVar phrase_end,
                          rvm::PtrVar nucleus_start, rvm::PtrVar nucleus_end) {
  if (!has_nuclear_tone(r, u, phrase_start)) return false;
  nucleus_end.set(r, phrase_end.get());
  // The boundary in front of the phrase's last word.
  const rvm::PtrVar before = r.ptr_local();
  r.clear_fence();
  if (r.scan(phrase_end, u.word, rvm::leftwards)) {
    r.over_marks();
    if (r.token_next(u.word) && r.over_token() && r.keep_scan(before)) nucleus_start.set(r, before.get());
  }
  r.fence({u.phrase});
  if constexpr (requires { u.lang_nuclear; }) {
    const uint32_t previous = nucleus_start.get() == 0 || nucleus_start.get() == phrase_start.get()
                                  ? 0
                                  : r.token_before(r.context(nucleus_start.get(), u.word, rvm::Dir::left), u.word,
                                                   u.phrase);
    const int16_t lang = u.language.get(r);
    if (previous != 0 && (lang == u.italian.get(r) || lang == u.german.get(r) || lang == u.mandarin.get(r))) {
      const rvm::PtrVar previous_start = r.ptr_local(rvm::tok_left(previous));
      r.call(u.lang_nuclear, nucleus_start, nucleus_end, previous_start);
    }
  }
  r.call(u.mark_nuclear, phrase_start, phrase_end, nucleus_start, nucleus_end);
  return true;
}

bool get_nuclear_accent(rvm::Rule& r, const GetNuclearUses& u, rvm::PtrVar phrase_start, rvm::PtrVar phrase_end,
                        rvm::PtrVar nucleus_start, rvm::PtrVar nucleus_end) {
  return nuclear_accent_steps(r, u, phrase_start, phrase_end, nucleus_start, nucleus_end);
}

#define MARK_NUCLEAR_USES(X)                  \
  X(Stream, word, "word")                     \
  X(Fence, phrase, "inton_phr")               \
  X(Field, stress_level, "word.stress_level") \
  X(Value, str, "word.annot=str")             \
  X(Value, str_acc, "word.annot=str_acc")     \
  X(Value, none, "inton_phr.nuc_tone=none")   \
  X(Short, unstressed, "unstressed")          \
  X(Short, nucleus, "stress_lvl_5")
RVM_USES(MarkNuclearUses, MARK_NUCLEAR_USES);

bool mark_nuclear_accent(rvm::Rule& r, const MarkNuclearUses& u, rvm::PtrVar phrase_start, rvm::PtrVar /*phrase_end*/,
                         rvm::PtrVar nucleus_start, rvm::PtrVar nucleus_end) {
  const rvm::PtrVar at = r.ptr_local(), reached = r.ptr_local();
  // Without a nuclear end (the French programs' call) no word is looked
  // for: the phrase has no nucleus.
  const std::vector<PhraseWord> words =
      nucleus_end.get() == 0 ? std::vector<PhraseWord>{}
                             : phrase_words_leftwards(r, u, phrase_start, nucleus_end.get(), at, reached);
  const int16_t zero = u.unstressed.get(r), five = u.nucleus.get(r);
  auto level = [&](const PhraseWord& w) { return static_cast<int16_t>(r.field(w.token, u.stress_level)); };
  auto user = [&](const PhraseWord& w) { return r.token_is_any(w.token, u.str, u.str_acc); };
  // The passes in order; the rightmost word of the first that finds one is
  // the nucleus. Only the first pass leaves the level as it is.
  const std::function<bool(const PhraseWord&)> passes[] = {
      [&](const PhraseWord& w) { return level(w) >= five; },
      [&](const PhraseWord& w) { return level(w) > zero; },
      [&](const PhraseWord& w) { return level(w) >= zero && !user(w); },
      [&](const PhraseWord& w) { return !user(w); },
  };
  for (int pass = 0; pass < 4; ++pass)
    for (const PhraseWord& w : words) {
      if (!passes[pass](w)) continue;
      at.set(r, w.start);
      reached.set(r, w.end);
      if (pass > 0) r.mark(u.stress_level, five, at, reached);
      nucleus_start.set(r, w.start);
      nucleus_end.set(r, w.end);
      return true;
    }
  // No word can carry it: the phrase has none.
  r.clear_fence();
  if (r.scan(phrase_start, u.phrase, rvm::rightwards) && r.token_next(u.phrase) && r.over_token() && r.keep_scan(at))
    r.mark(u.none, phrase_start, at);
  return true;
}

#define ACCENTS_USES(X)                           \
  NUCLEAR_TONE_USES(X)                            \
  X(Field, stress_level, "word.stress_level")     \
  X(Value, str, "word.annot=str")                 \
  X(Value, acc, "word.annot=acc")                 \
  X(Value, str_acc, "word.annot=str_acc")         \
  X(Value, undefined, "word.acc_valu=undefined")  \
  X(Value, question, "inton_phr.type=?")          \
  X(Value, question2, "inton_phr.type=??")        \
  X(Value, tone_h, "inton_phr.nuc_tone=H")        \
  X(Value, tone_l, "inton_phr.nuc_tone=L")        \
  X(Value, tone_lsh, "inton_phr.nuc_tone=LSH")    \
  X(Value, tone_lhs, "inton_phr.nuc_tone=LHS")    \
  X(Value, tone_hsl, "inton_phr.nuc_tone=HSL")    \
  X(Value, tone_hls, "inton_phr.nuc_tone=HLS")    \
  X(Value, acc_h, "word.acc_valu=h")              \
  X(Value, acc_l, "word.acc_valu=l")              \
  X(Value, acc_lsh, "word.acc_valu=lsh")          \
  X(Value, acc_lhs, "word.acc_valu=lhs")          \
  X(Value, acc_hsl, "word.acc_valu=hsl")          \
  X(Value, acc_hls, "word.acc_valu=hls")          \
  X(Short, unstressed, "unstressed")              \
  X(Short, nucleus, "stress_lvl_5")               \
  X(Short, emphasis, "stress_lvl_6")              \
  X(Short, english, "lang_eng")                   \
  X(Short, finnish, "lang_finnish")               \
  X(Ptr, cur_word_start, "cur_word_start")        \
  X(Ptr, cur_word_end, "cur_word_end")            \
  X(Rule, mark, "mark_word_stress")               \
  X(Rule, demote, "demote_word")                  \
  X(Rule, specific, "adjust_lg_specific_accents")
RVM_USES(AccentsUses, ACCENTS_USES);

bool adjust_accents(rvm::Rule& r, const AccentsUses& u, rvm::PtrVar phrase_start, rvm::PtrVar phrase_end,
                    rvm::PtrVar nucleus_start, rvm::PtrVar nucleus_end) {
  if (!has_nuclear_tone(r, u, phrase_start)) return false;
  const rvm::PtrVar at = r.ptr_local(), reached = r.ptr_local(), word = r.ptr_local();
  const uint32_t nucleus = r.next_token(nucleus_start.get(r), u.word);
  const int16_t zero = u.unstressed.get(r), five = u.nucleus.get(r);
  auto level = [&](const PhraseWord& w) { return static_cast<int16_t>(r.field(w.token, u.stress_level)); };
  auto set_level = [&](uint32_t start, const rvm::use::Rule& how) {
    word.set(r, start);
    r.call(how, word, u.unstressed);
  };
  const int16_t nucleus_level = static_cast<int16_t>(r.field(nucleus, u.stress_level));
  // The words left of the nucleus inside the phrase, nearest first.
  const std::vector<PhraseWord> left = phrase_words_leftwards(r, u, phrase_start, nucleus_start.get(), at, reached);
  if (nucleus != 0 && nucleus_level > five) {
    // An emphasised nucleus: the word before it (or the one before that,
    // when the nearer is unstressed) loses its stress.
    std::size_t treated = left.size();
    if (left.size() >= 2 && level(left[0]) <= zero && level(left[1]) < five)
      treated = 1;
    else if (!left.empty() && level(left[0]) < five)
      treated = 0;
    if (treated < left.size()) {
      set_level(left[treated].start, u.mark);
      if (nucleus_level > u.emphasis.get(r)) {
        std::size_t end = treated + 1;
        while (end < left.size() && level(left[end]) < five) ++end;
        // Up to a word at five or more all of them; up to the phrase's
        // start all but its first word.
        const std::size_t last = end < left.size() ? end : (end > treated + 1 ? end - 1 : treated + 1);
        for (std::size_t i = treated + 1; i < last; ++i) set_level(left[i].start, u.demote);
      }
    }
  }
  const uint32_t phrase = r.next_token(phrase_start.get(), u.phrase);
  const rvm::use::Rule& mark = u.mark;
  if (u.language.get(r) != u.finnish.get(r) && r.token_is_any(phrase, u.question, u.question2) && !left.empty() &&
      level(left[0]) > zero)
    set_level(left[0].start, mark);
  if (u.language.get(r) == u.english.get(r) && r.token_is_any(nucleus, u.str, u.str_acc)) {
    // After a nucleus the user stressed, the words the user did not stress
    // lose theirs and their accents.
    std::vector<PhraseWord> after;
    at.set(r, nucleus_end.get());
    for (int n = 0; n < rvm::Rule::kScanSteps; ++n) {
      if (r.only_marks_to(u.word, at, phrase_end, rvm::rightwards)) break;
      const uint32_t token = r.cross(at, u.word, rvm::rightwards, rvm::Fencing::fenced, reached, &at);
      if (token == 0) break;
      after.push_back(PhraseWord{at.get(), reached.get(), token});
      at.set(r, reached.get());
    }
    for (const PhraseWord& w : after) {
      if (r.token_is_any(w.token, u.str, u.str_acc) || level(w) <= zero) continue;
      u.cur_word_start.set(r, w.start);
      u.cur_word_end.set(r, w.end);
      r.mark(u.stress_level, zero, u.cur_word_start, u.cur_word_end);
      r.mark(u.undefined, u.cur_word_start, u.cur_word_end);
    }
  }
  r.call(u.specific, phrase_start, phrase_end, nucleus_start, nucleus_end);
  if (nucleus != 0 && !r.token_is_any(nucleus, u.acc, u.str_acc)) {
    const std::pair<const rvm::use::Value*, const rvm::use::Value*> tones[] = {
        {&u.tone_h, &u.acc_h},     {&u.tone_l, &u.acc_l},     {&u.tone_lsh, &u.acc_lsh},
        {&u.tone_lhs, &u.acc_lhs}, {&u.tone_hsl, &u.acc_hsl}, {&u.tone_hls, &u.acc_hls}};
    for (const auto& [tone, value] : tones)
      if (r.token_is(phrase, *tone)) {
        r.mark(*value, nucleus_start, nucleus_end);
        break;
      }
  }
  return true;
}

#define LG_SPECIFIC_USES(X)                      \
  X(Short, language, "cur_language")             \
  X(Short, english, "lang_eng")                  \
  X(Rule, english_accents, "adjust_eng_accents")
RVM_USES(LgSpecificUses, LG_SPECIFIC_USES);

bool adjust_lg_specific_accents(rvm::Rule& r, const LgSpecificUses& u, rvm::PtrVar phrase_start, rvm::PtrVar phrase_end,
                                rvm::PtrVar, rvm::PtrVar) {
  if (u.language.get(r) == u.english.get(r)) r.call(u.english_accents, phrase_start, phrase_end);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(get_nuclear_accent, 16);
RVM_SHARED_LOCALS(mark_nuclear_accent, 16);
RVM_SHARED_LOCALS(adjust_accents, 16);
RVM_SHARED(adjust_lg_specific_accents);

}  // namespace lang_common::stress

// The German form: the Italian, German and Mandarin programs' own rules
// may move the nucleus before it is marked.
namespace lang_common::stress::german_form {
namespace {

#define GERMAN_GET_NUCLEAR_USES(X)                    \
  GET_NUCLEAR_USES(X)                                 \
  X(Short, italian, "lang_italian")                   \
  X(Short, german, "lang_german")                     \
  X(Short, mandarin, "lang_mandarin")                 \
  X(Rule, lang_nuclear, "get_lang_nuclear_accent")
RVM_USES(GermanGetNuclearUses, GERMAN_GET_NUCLEAR_USES);

bool get_nuclear_accent(rvm::Rule& r, const GermanGetNuclearUses& u, rvm::PtrVar phrase_start,
                        rvm::PtrVar phrase_end, rvm::PtrVar nucleus_start, rvm::PtrVar nucleus_end) {
  return nuclear_accent_steps(r, u, phrase_start, phrase_end, nucleus_start, nucleus_end);
}

}  // namespace

RVM_SHARED_LOCALS(get_nuclear_accent, 16);

}  // namespace lang_common::stress::german_form
