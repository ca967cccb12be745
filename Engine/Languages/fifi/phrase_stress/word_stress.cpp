// The word stress inside a Finnish phrase, before its nucleus is chosen.
// A phrase said without a nucleus is levelled (the shared steps); in any
// other phrase of two words or more each word is offered, in turn, to the
// verb rule (a stressed verb gives way to an adverb that ends the stress
// of its phrase, to a verb after it, to its object or to a pronoun), the
// adposition rule (an adposition or possessive inside the phrase, away
// from a conjunction, loses its stress), the noun-phrase rule (the middle
// words of a run of nouns and adjectives, a listed fixed expression's
// second word, a noun between a verb and its attribute) and the rule of
// function words (a pronoun before a conjunction and a question word that
// opens its phrase are raised, a negation lowered, the phrase's last word
// never left below 0).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/common/stress/phrase_walk.h"
#include "Engine/Languages/fifi/phrase_stress/phrase_stress.h"

namespace fifi::phrase_stress {
namespace {

using lang_common::phrasing::phrase_words::end_of;
using lang_common::phrasing::phrase_words::Reader;
using lang_common::phrasing::phrase_words::start_of;
using lang_common::phrasing::phrase_words::word_after;
using lang_common::phrasing::phrase_words::word_before;
using lang_common::phrasing::phrase_words::words_in;
using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;

#define WORD_STRESS_USES(X)                           \
  X(Stream, word, "word")                             \
  X(Stream, phrase, "inton_phr")                      \
  X(Field, stress_level, "word.stress_level")         \
  X(Value, none, "inton_phr.nuc_tone=none")           \
  X(Value, none_zero, "inton_phr.nuc_tone=noneZero")  \
  X(Short, unstressed, "unstressed_level")            \
  X(Short, language, "current_language")              \
  X(Short, own_language, "finnish_language")          \
  X(Ptr, cur_word_start, "cur_word_start")            \
  X(Ptr, cur_word_end, "cur_word_end")                \
  X(Rule, mark, "mark_word_stress")                   \
  X(Rule, demote, "demote_word")                      \
  X(Rule, own_rules, "adjust_fin_word_stress")
RVM_USES(WordStressUses, WORD_STRESS_USES);

// The shared steps (a one-word phrase, a phrase without a nucleus), then
// the Finnish pass.
bool adjust_word_stress(Rule& r, const WordStressUses& u, PtrVar start, PtrVar end) {
  return lang_common::stress::phrase_walk::adjust_word_stress_steps(r, u, start, end);
}

// The values the word rules test, with the phrase they stay in.
#define WORD_TESTS_USES(X)                            \
  X(Stream, word, "word")                             \
  X(Fence, phrase, "inton_phr")                       \
  X(Field, stress_level, "word.stress_level")         \
  X(Rule, mark, "mark_word_stress")

// A word's neighbours in its phrase and its level, and the level given.
template <class U>
struct Words {
  Rule& r;
  const U& u;
  // The word given a level and the level, two locals of the rule's.
  PtrVar at;
  ShortVar value;
  uint32_t after(uint32_t w) const { return w == 0 ? 0 : word_after(r, u.word, end_of(w), u.phrase); }
  uint32_t before(uint32_t w) const { return w == 0 ? 0 : word_before(r, u.word, start_of(w), u.phrase); }
  int level(uint32_t w) const { return r.field(w, u.stress_level); }
  bool is(uint32_t w, const rvm::use::Value& v) const { return w != 0 && r.token_is(w, v); }
  template <class... V>
  bool is_any(uint32_t w, const V&... v) const {
    return w != 0 && (r.token_is(w, v) || ...);
  }
  void give(uint32_t w, int16_t level) const {
    at.set(r, start_of(w));
    value.set(r, level);
    r.call(u.mark, at, value);
  }
};

#define FIN_WORD_STRESS_USES(X)                       \
  X(Stream, word, "word")                             \
  X(Fence, phrase, "inton_phr")                       \
  X(Rule, verbs, "destress_verbs")                    \
  X(Rule, adpos, "destress_adpos")                    \
  X(Rule, adv, "destress_adv")                        \
  X(Rule, nps, "destress_nps")                        \
  X(Rule, funct, "upgrade_funct_words")
RVM_USES(FinWordStressUses, FIN_WORD_STRESS_USES);

// Each word goes to the rules in order until one deals with it; a rule
// that moves the word's end past the words it dealt with makes the walk
// go on after them.
bool adjust_fin_word_stress(Rule& r, const FinWordStressUses& u, PtrVar start, PtrVar end) {
  r.fence({u.phrase});
  const PtrVar w = r.ptr_local(), e = r.ptr_local();
  uint32_t word = word_after(r, u.word, start.get());
  for (int n = 0; word != 0 && n < lang_common::phrasing::phrase_words::kMaxWords; ++n) {
    w.set(r, start_of(word));
    e.set(r, end_of(word));
    if (!r.call(u.verbs, w, e) && !r.call(u.adpos, w, e, end)) {
      r.call(u.adv, w, e, end);
      if (!r.call(u.nps, w, e)) r.call(u.funct, w, start, end);
    }
    if (e.get() == end.get() || r.only_marks_between(e.get(), end.get(), u.word)) break;
    word = word_after(r, u.word, e.get(), u.phrase);
  }
  return true;
}

#define DESTRESS_VERBS_USES(X)                            \
  WORD_TESTS_USES(X)                                      \
  X(Fences, fence, "phrase_stress.verb_fence")            \
  X(Value, verb, "word.category=verb")                    \
  X(Value, nounadj_verb, "word.category=nounadj_verb")    \
  X(Value, adv, "word.category=adv")                      \
  X(Value, aux, "word.category=aux")                      \
  X(Value, nounadj, "word.category=nounadj")              \
  X(Value, pro2, "word.category=pro2")                    \
  X(Value, deverbal, "word.subcat=deverbal")
RVM_USES(DestressVerbsUses, DESTRESS_VERBS_USES);

// A stressed verb gives way to what follows it: an adverb that ends the
// stress of the phrase, another verb (unless it opens its stretch, or
// only an unstressed word that is no auxiliary stands before it there),
// an object noun that ends its noun phrase, or a pronoun.
bool destress_verbs(Rule& r, const DestressVerbsUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  r.fence(u.fence);
  const int32_t fence = u.fence.count > 0 ? u.fence.data()[0] : u.phrase;
  const Words<DestressVerbsUses> words{r, u, r.ptr_local(), r.short_local()};
  const uint32_t verb = word_after(r, u.word, start.get());
  if (!(words.is_any(verb, u.verb, u.nounadj_verb) || words.is(verb, u.deverbal)) || words.level(verb) != 1)
    return false;
  auto destress = [&] {
    words.give(verb, 0);
    return true;
  };
  const uint32_t next = word_after(r, u.word, end.get(), fence);
  const uint32_t after_next = next == 0 ? 0 : word_after(r, u.word, end_of(next), fence);
  if (words.is(next, u.adv) && (after_next == 0 || words.level(after_next) <= 0)) return destress();
  if (words.is(next, u.verb) || words.is(next, u.deverbal)) {
    const uint32_t left = r.context(start.get(), u.word, rvm::Dir::left);
    if (left == 0 || r.step(left, u.word, rvm::Dir::left) == 0) return destress();
    if (r.boundary_over_marks(start.get(), u.word, fence, rvm::Dir::left)) return true;
    const uint32_t before = word_before(r, u.word, start.get(), fence);
    if (before != 0 && words.level(before) < 0 && !words.is(before, u.aux) &&
        r.boundary_over_marks(start_of(before), u.word, fence, rvm::Dir::left))
      return true;
    return destress();
  }
  if (words.is(next, u.nounadj) && !words.is(after_next, u.nounadj)) return destress();
  if (words.is(next, u.pro2)) return destress();
  return true;
}

// Adverbs keep their stress here: the rule answers that it dealt with
// none.
bool destress_adv(Rule& r, const rvm::NoUses&, PtrVar, PtrVar, PtrVar) {
  r.clear_fence();
  return false;
}

#define DESTRESS_ADPOS_USES(X)                 \
  WORD_TESTS_USES(X)                           \
  X(Value, pos, "word.subcat=pos")             \
  X(Value, adpos, "word.subcat=adpos")         \
  X(Value, coord, "word.subcat=coord")
RVM_USES(DestressAdposUses, DESTRESS_ADPOS_USES);

// A stressed adposition or possessive inside its phrase loses its stress,
// but next to a conjunction and at the phrase's end.
bool destress_adpos(Rule& r, const DestressAdposUses& u, PtrVar start, PtrVar end, PtrVar phrase_end) {
  r.fence({u.phrase});
  const Words<DestressAdposUses> words{r, u, r.ptr_local(), r.short_local()};
  const uint32_t w = word_after(r, u.word, start.get());
  if (!words.is_any(w, u.pos, u.adpos) || words.level(w) != 1) return false;
  if (words.is(words.before(w), u.coord) || words.is(words.after(w), u.coord)) return true;
  if (end.get() == phrase_end.get() || r.only_marks_between(end.get(), phrase_end.get(), u.word)) return true;
  words.give(w, 0);
  return true;
}

#define DESTRESS_NPS_USES(X)                        \
  WORD_TESTS_USES(X)                                \
  X(Stream, inp, "inp")                             \
  X(Value, nounadj, "word.category=nounadj")        \
  X(Value, verb, "word.category=verb")              \
  X(Value, proper, "word.subcat=proper")            \
  X(Value, deverbal, "word.subcat=deverbal")        \
  X(Text, joined, "phrase_stress.joined")           \
  X(Set, expressions, "phrase_stress.expressions")
RVM_USES(DestressNpsUses, DESTRESS_NPS_USES);

// Inside a noun phrase only its edges keep their stress: a word joined to
// the one before it, the middle words of a run of stressed nouns and
// adjectives, the second word of a listed fixed expression, and a noun
// between a stressed verb and the word that qualifies it are lowered
// (never a proper name, nor a word after a deverbal one); the walk goes
// on after the words dealt with.
bool destress_nps(Rule& r, const DestressNpsUses& u, PtrVar start, PtrVar end) {
  r.fence({u.phrase});
  const Words<DestressNpsUses> words{r, u, r.ptr_local(), r.short_local()};
  const uint32_t w = word_after(r, u.word, start.get());
  if (!words.is(w, u.nounadj) || words.level(w) != 1) return false;
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  Reader read{r, u.inp, u.word, a, b};
  auto stressed_noun = [&](uint32_t x, int least) { return words.is(x, u.nounadj) && words.level(x) >= least; };
  std::vector<uint32_t> span;
  const uint32_t next = words.after(w);
  if (read.ends_before(start_of(w), u.joined)) {
    span.push_back(w);
  } else {
    // The longest run of stressed nouns and adjectives after the word; the
    // word after it closes the noun phrase, or the run gives up its last.
    std::vector<uint32_t> run;
    for (uint32_t x = next; x != 0 && words.is(x, u.nounadj) && words.level(x) == 1 &&
                            run.size() < lang_common::phrasing::phrase_words::kMaxWords;
         x = words.after(x))
      run.push_back(x);
    uint32_t last = 0;
    if (!run.empty()) {
      if (stressed_noun(words.after(run.back()), 1)) {
        last = words.after(run.back());
      } else {
        last = run.back();
        run.pop_back();
      }
    }
    if (!run.empty()) {
      span = run;
      end.set(r, end_of(last));
    } else if (words.is(next, u.nounadj) && read.in_set(u.expressions, start_of(w), end_of(next))) {
      span.push_back(next);
      end.set(r, end_of(next));
    } else if (const uint32_t before = words.before(w);
               words.is(before, u.verb) && words.level(before) == 1 && stressed_noun(next, 1)) {
      span.push_back(w);
      end.set(r, end_of(next));
    } else {
      return true;
    }
  }
  for (uint32_t v : span)
    if (!words.is(v, u.proper) && !words.is(words.before(v), u.deverbal)) words.give(v, 0);
  return true;
}

#define UPGRADE_FUNCT_USES(X)                  \
  WORD_TESTS_USES(X)                           \
  X(Value, pro, "word.category=pro")           \
  X(Value, wh, "word.category=wh")             \
  X(Value, conj, "word.category=conj")         \
  X(Value, adv, "word.category=adv")           \
  X(Value, aux, "word.category=aux")           \
  X(Value, coord, "word.subcat=coord")         \
  X(Value, neg, "word.subcat=neg")
RVM_USES(UpgradeFunctUses, UPGRADE_FUNCT_USES);

// An unstressed word in a strong place: a pronoun before a conjunction,
// a question word that opens its phrase (perhaps after one conjunction),
// and the phrase's last word are raised; a negation is lowered to 0.
bool upgrade_funct_words(Rule& r, const UpgradeFunctUses& u, PtrVar start, PtrVar /*phrase_start*/,
                         PtrVar /*phrase_end*/) {
  r.fence({u.phrase});
  const Words<UpgradeFunctUses> words{r, u, r.ptr_local(), r.short_local()};
  const uint32_t w = word_after(r, u.word, start.get());
  if (w == 0 || words.level(w) >= 1) return false;
  const uint32_t before = words.before(w), next = words.after(w);
  const bool last = next == 0;
  if (words.is(w, u.pro) && words.is(next, u.coord)) {
    words.give(w, 1);
  } else if (words.is(w, u.wh) && (before == 0 || (words.is(before, u.conj) && words.before(before) == 0))) {
    words.give(w, 1);
  } else if (words.is(w, u.adv) && words.is(w, u.neg)) {
    words.give(w, 0);
  } else if (!words.is(w, u.aux) && words.level(w) == -1 && last) {
    words.give(w, 0);
  } else if (words.level(w) == 0 && last) {
    words.give(w, 1);
  }
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(adjust_word_stress, 6);
RVM_SHARED_LOCALS(adjust_fin_word_stress, 4);
RVM_SHARED_LOCALS(destress_verbs, 4);
RVM_SHARED(destress_adv);
RVM_SHARED_LOCALS(destress_adpos, 4);
RVM_SHARED_LOCALS(destress_nps, 6);
RVM_SHARED_LOCALS(upgrade_funct_words, 4);

}  // namespace fifi::phrase_stress
