// The nuclear accent of an intonation phrase: which word carries it, the
// stress around it (after an emphasised or user-stressed nucleus, in
// questions), its accent value from the phrase's nuclear tone, and the
// potential minor breaks after stressed words.
#include <functional>
#include <vector>

#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/stress/variety.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

// More words than a pattern ever needs to look at on one side.
constexpr std::size_t kMaxLook = 64;

// A word of the phrase: its two marks and its token.
struct PhraseWord {
  uint32_t start = 0, end = 0, token = 0;
};

// The words of the phrase from the edge of a word onwards, nearest first,
// each crossed with the rule's fence (strict: not even the first move
// leaves a phrase boundary), at most max of them.
std::vector<PhraseWord> words_from(rvm::Rule& r, int32_t word, uint32_t edge, rvm::Dir d, std::size_t max,
                                   const rvm::PtrVar& at, const rvm::PtrVar& reached) {
  std::vector<PhraseWord> out;
  at.set(r, edge);
  while (out.size() < max) {
    const uint32_t token = r.cross(at, word, d, rvm::unfenced, reached, &at);
    if (token == 0) break;
    const uint32_t a = at.get(), b = reached.get();
    out.push_back(d == rvm::rightwards ? PhraseWord{a, b, token} : PhraseWord{b, a, token});
    at.set(r, b);
  }
  return out;
}

// The words of the phrase from its end leftwards, the last word first:
// each next word is crossed unless only marks lead to the phrase start.
template <class U>
std::vector<PhraseWord> phrase_words_leftwards(rvm::Rule& r, const U& u, const rvm::PtrVar& phrase_start, uint32_t from,
                                               const rvm::PtrVar& at, const rvm::PtrVar& reached) {
  std::vector<PhraseWord> out;
  at.set(r, from);
  for (int n = 0; n < rvm::Rule::kScanSteps; ++n) {
    if (r.only_marks_to(u.word, at, phrase_start, rvm::leftwards)) break;
    const uint32_t token = r.cross(at, u.word, rvm::leftwards, rvm::Fencing::fenced, reached, &at);
    if (token == 0) break;
    out.push_back(PhraseWord{reached.get(), at.get(), token});
    at.set(r, reached.get());
  }
  return out;
}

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

bool get_nuclear_accent(rvm::Rule& r, const GetNuclearUses& u, rvm::PtrVar phrase_start, rvm::PtrVar phrase_end,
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
  r.call(u.mark_nuclear, phrase_start, phrase_end, nucleus_start, nucleus_end);
  return true;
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
  const std::vector<PhraseWord> words = phrase_words_leftwards(r, u, phrase_start, nucleus_end.get(), at, reached);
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

#define ENG_ACCENTS_USES(X)                     \
  X(Stream, word, "word")                       \
  X(Fence, phrase, "inton_phr")                 \
  X(Field, stress_level, "word.stress_level")   \
  X(Field, brk_priority, "word.brk_priority")   \
  X(Short, stressed, "stress_high")             \
  X(Value, there, "word.category=there")        \
  X(Value, comp, "word.category=comp")          \
  X(Value, pro, "word.category=pro")            \
  X(Value, wh, "word.category=wh")              \
  X(Value, conj, "word.category=conj")          \
  X(Value, subj, "word.subcat=subj")            \
  X(Value, subord, "word.subcat=subord")        \
  X(Rule, minor_break, "is_minor_phrase_break")
RVM_USES(EngAccentsUses, ENG_ACCENTS_USES);

bool adjust_eng_accents(rvm::Rule& r, const EngAccentsUses& u, rvm::PtrVar phrase_start, rvm::PtrVar phrase_end) {
  const rvm::PtrVar at = r.ptr_local(), reached = r.ptr_local(), start = r.ptr_local(), end = r.ptr_local();
  std::vector<PhraseWord> words;
  at.set(r, phrase_start.get());
  for (int n = 0; n < rvm::Rule::kScanSteps; ++n) {
    if (r.only_marks_to(u.word, at, phrase_end, rvm::rightwards)) break;
    const uint32_t token = r.cross(at, u.word, rvm::rightwards, rvm::Fencing::fenced, reached, &at);
    if (token == 0) break;
    words.push_back(PhraseWord{at.get(), reached.get(), token});
    at.set(r, reached.get());
  }
  for (const PhraseWord& w : words) {
    if (r.field(w.token, u.stress_level) != u.stressed.get(r)) continue;
    start.set(r, w.start);
    end.set(r, w.end);
    // A clause-like word after it, with two words before it.
    const bool two_before = words_from(r, u.word, w.start, rvm::leftwards, 2, at, reached).size() == 2;
    const std::vector<PhraseWord> next = words_from(r, u.word, w.end, rvm::rightwards, 1, at, reached);
    const uint32_t n = next.empty() ? 0 : next[0].token;
    const bool clause = n != 0 && (r.token_is(n, u.there) || r.token_is(n, u.comp) ||
                                   (r.token_is(n, u.pro) && r.token_is(n, u.subj)) || r.token_is(n, u.wh) ||
                                   (r.token_is(n, u.conj) && r.token_is(n, u.subord)));
    if (two_before && clause)
      r.mark(u.brk_priority, 10, start, end);
    else if (r.call(u.minor_break, start, end))
      r.mark(u.brk_priority, 20, start, end);
  }
  return true;
}

#define MINOR_BREAK_USES(X)              \
  X(Stream, word, "word")                \
  X(Fence, phrase, "inton_phr")          \
  X(Stream, inp, "inp")                  \
  X(Text, joint, "stress.word_joint")    \
  X(Value, noun, "word.category=noun")   \
  X(Value, adj, "word.category=adj")     \
  X(Value, undef, "word.category=undef") \
  X(Value, adv, "word.category=adv")     \
  X(Value, verb, "word.category=verb")   \
  X(Value, aux, "word.category=aux")     \
  X(Value, prep, "word.category=prep")   \
  X(Value, pro, "word.category=pro")     \
  X(Value, det, "word.category=det")     \
  X(Value, ed, "word.subcat=ed")         \
  X(Value, neg, "word.subcat=neg")       \
  X(Value, subj, "word.subcat=subj")
RVM_USES(MinorBreakUses, MINOR_BREAK_USES);

// British usage looks past the phrase's end for the verb or auxiliary
// after a noun and for the subject before a verb (the words may belong to
// the next or the last phrase), and takes the words between two nouns in
// their order: articles, then adverbs, then adjectives.
template <Variety kVariety>
bool is_minor_phrase_break(rvm::Rule& r, const MinorBreakUses& u, rvm::PtrVar word_start, rvm::PtrVar word_end) {
  constexpr bool british = kVariety == Variety::british;
  const rvm::PtrVar at = r.ptr_local(), reached = r.ptr_local();
  const uint32_t w = r.next_token(word_start.get(r), u.word);
  auto right = [&](std::size_t max) { return words_from(r, u.word, word_end.get(), rvm::rightwards, max, at, reached); };
  // A word joined to the next one by the joining character.
  if (r.scan(word_end, u.inp, rvm::rightwards) && r.text(u.joint) && !right(1).empty()) return false;
  // One of the first three words of its phrase: its start, or the start of
  // one of the two words before it, is a phrase boundary.
  const std::vector<PhraseWord> before = words_from(r, u.word, word_start.get(), rvm::leftwards, 3, at, reached);
  if (before.size() < 3) return false;
  for (uint32_t start : {word_start.get(), before[0].start, before[1].start})
    if (r.boundary_over_marks(start, u.word, u.phrase, rvm::leftwards)) return false;
  const std::vector<PhraseWord> next = right(kMaxLook);
  // The words the verb tests read: the British ones across phrase ends.
  if (british) r.clear_fence();
  const std::vector<PhraseWord> onward = british ? right(kMaxLook) : next;
  auto category_of = [&](std::size_t i, const rvm::use::Value& v) {
    return i < onward.size() && r.token_is(onward[i].token, v);
  };
  std::size_t advs = 0;
  while (advs < onward.size() && r.token_is(onward[advs].token, u.adv)) ++advs;
  const bool nominal = r.token_is_any(w, u.noun, u.adj, u.undef);
  bool verb_break = (nominal && (category_of(advs, u.verb) || category_of(advs, u.ed)) && onward.size() >= advs + 2) ||
                    (nominal && category_of(advs, u.aux) && onward.size() >= advs + 3);
  if (!verb_break && r.token_is(w, u.verb) && category_of(0, u.prep) && onward.size() >= 2 &&
      !r.token_is(onward[1].token, u.verb)) {
    const std::vector<PhraseWord> back = words_from(r, u.word, word_start.get(), rvm::leftwards, kMaxLook, at, reached);
    for (const PhraseWord& b : back) {
      if (r.token_is_any(b.token, u.adv, u.aux, u.neg)) continue;
      verb_break = r.token_is(b.token, u.subj) && r.token_is(b.token, u.pro);
      break;
    }
  }
  if (british) r.fence({u.phrase});
  if (verb_break) return true;
  if (r.token_is(w, u.noun) && !next.empty() && !r.token_is(next[0].token, u.noun)) {
    std::size_t k = 0;
    if (british) {
      for (const rvm::use::Value* v : {&u.det, &u.adv, &u.adj})
        while (k < next.size() && r.token_is(next[k].token, *v)) ++k;
    } else {
      while (k < next.size() && r.token_is_any(next[k].token, u.det, u.adv, u.adj)) ++k;
    }
    if (k >= 1 && k < next.size() && r.token_is(next[k].token, u.noun)) return true;
  }
  return false;
}

}  // namespace

RVM_SHARED_LOCALS(get_nuclear_accent, 16);
RVM_SHARED_LOCALS(mark_nuclear_accent, 16);
RVM_SHARED_LOCALS(adjust_accents, 16);
RVM_SHARED(adjust_lg_specific_accents);
RVM_SHARED_LOCALS(adjust_eng_accents, 16);
ENUS_SHARED_VARIETIES(is_minor_phrase_break, is_minor_phrase_break, 16);

}  // namespace enus61
