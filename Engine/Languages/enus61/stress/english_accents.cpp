// The English accent rules of an intonation phrase, which the common
// folder's accent adjustment (common/stress/nuclear_accent.cpp) runs in
// English: the potential minor breaks after stressed words.
#include <vector>

#include "Engine/Languages/common/stress/phrase_walk.h"
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/stress/variety.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using lang_common::stress::phrase_walk::kMaxLook;
using lang_common::stress::phrase_walk::PhraseWord;
using lang_common::stress::phrase_walk::words_from;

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

RVM_SHARED_LOCALS(adjust_eng_accents, 16);
ENUS_SHARED_VARIETIES(is_minor_phrase_break, is_minor_phrase_break, 16);

}  // namespace enus61
