// The word stress inside a Portuguese phrase, before its nucleus is
// chosen: a phrase said without a nucleus is levelled, and in any other
// phrase of two words or more each word goes through the chain of
// Portuguese cases (question words and other words raised; postnuclear
// expressions, adverbs, verbs, proper names, numbers and compound
// elements lowered; noun phrases levelled inside), the first case that
// deals with a word ending its chain; the phrase's last word keeps a
// stress unless it is the second element of a hyphenated compound or an
// expression said after the nucleus.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/common/stress/phrase_walk.h"
#include "Engine/Languages/ptbr/accents/accents.h"

namespace ptbr::accents {
namespace {

using lang_common::phrasing::phrase_words::end_of;
using lang_common::phrasing::phrase_words::start_of;
using lang_common::phrasing::phrase_words::word_after;
using lang_common::phrasing::phrase_words::word_before;
using rvm::PtrVar;
using rvm::Rule;

#define WORD_STRESS_USES(X)                           \
  X(Stream, word, "word")                             \
  X(Stream, phrase, "inton_phr")                      \
  X(Field, stress_level, "word.stress_level")         \
  X(Value, none, "inton_phr.nuc_tone=none")           \
  X(Value, none_zero, "inton_phr.nuc_tone=noneZero")  \
  X(Short, unstressed, "stress_zero")                 \
  X(Short, language, "current_language")              \
  X(Short, own_language, "lang_portuguese")           \
  X(Ptr, cur_word_start, "cur_word_start")            \
  X(Ptr, cur_word_end, "cur_word_end")                \
  X(Rule, mark, "mark_word_stress")                   \
  X(Rule, demote, "demote_word")                      \
  X(Rule, own_rules, "adjust_por_word_stress")
RVM_USES(WordStressUses, WORD_STRESS_USES);

// The shared steps (a one-word phrase, a phrase without a nucleus), then
// the Portuguese pass.
bool adjust_word_stress(Rule& r, const WordStressUses& u, PtrVar start, PtrVar end) {
  return lang_common::stress::phrase_walk::adjust_word_stress_steps(r, u, start, end);
}

#define POR_WORD_STRESS_USES(X)                                 \
  X(Stream, word, "word")                                       \
  X(Stream, phrase, "inton_phr")                                \
  X(Field, stress_level, "word.stress_level")                   \
  X(Value, placex, "word.subcat=placex")                        \
  X(Rule, upgrade_wh_word, "upgrade_wh_word")                   \
  X(Rule, upgrade_misc, "upgrade_misc")                         \
  X(Rule, postnuclear_expr, "destress_postnuclear_expr")        \
  X(Rule, adverbs, "destress_adverbs")                          \
  X(Rule, verbs, "destress_verbs")                              \
  X(Rule, proper_names, "destress_proper_names")                \
  X(Rule, numbers, "destress_numbers")                          \
  X(Rule, compounds, "destress_compounds")                      \
  X(Rule, nps, "destress_nps")                                  \
  X(Rule, followed_by_hyphen, "followed_by_hyphen")             \
  X(Rule, is_postnuclear, "is_postnuclear_expr")                \
  X(Rule, mark, "mark_word_stress")
RVM_USES(PorWordStressUses, POR_WORD_STRESS_USES);

bool adjust_por_word_stress(Rule& r, const PorWordStressUses& u, PtrVar start, PtrVar end) {
  // At most one question word of the phrase is raised.
  const rvm::ShortVar wh_flag = r.short_local(0);
  const PtrVar w = r.ptr_local(), e = r.ptr_local();
  uint32_t at = start.get();
  for (int n = 0; n < rvm::Rule::kScanSteps && at != 0; ++n) {
    const uint32_t t = r.token_after(at, u.word, end.get());
    if (!rvm::is_token(t)) break;
    w.set(r, start_of(t));
    e.set(r, end_of(t));
    // The first case that deals with the word ends its chain; the noun
    // phrases come last and are not looked at.
    if (!r.call(u.upgrade_wh_word, w, e, start, wh_flag) && !r.call(u.upgrade_misc, w, e) &&
        !r.call(u.postnuclear_expr, w, e) && !r.call(u.adverbs, w, e) && !r.call(u.verbs, w, e) &&
        !r.call(u.proper_names, w, e) && !r.call(u.numbers, w, e) && !r.call(u.compounds, w, e))
      r.call(u.nps, w, e);
    // On from the end of the last word a case covered (never backwards).
    at = e.get();
    if (at == 0 || r.token_after(at, u.word) == t) at = end_of(t);
  }
  // The phrase's last word is stressed, unless it is the second element
  // of a hyphenated compound or an expression said after the nucleus (a
  // place word among them goes lower still).
  const uint32_t last = word_before(r, u.word, end.get());
  const uint32_t before = last == 0 ? 0 : word_before(r, u.word, start_of(last), u.phrase);
  if (before == 0 || static_cast<int16_t>(r.field(last, u.stress_level)) >= 1) return true;
  const PtrVar b_start = r.ptr_local(start_of(before)), b_end = r.ptr_local(end_of(before));
  if (r.call(u.followed_by_hyphen, b_start, b_end)) return true;
  const PtrVar l_start = r.ptr_local(start_of(last));
  if (r.call(u.is_postnuclear, l_start, end)) {
    if (r.token_is(last, u.placex)) r.call(u.mark, l_start, r.int_local(-1));
    return true;
  }
  r.call(u.mark, l_start, r.int_local(1));
  return true;
}

#define NPS_USES(X)                              \
  X(Stream, word, "word")                        \
  X(Fence, phrase, "inton_phr")                  \
  X(Field, stress_level, "word.stress_level")    \
  X(Field, number, "word.number")                \
  X(Value, nounadj, "word.category=nounadj")     \
  X(Value, prep, "word.category=prep")           \
  X(Value, det, "word.cat2=det")                 \
  X(Value, pro, "word.cat2=pro")                 \
  X(Value, inf, "word.cat2=inf")                 \
  X(Value, prop_name, "word.subcat=prop_name")   \
  X(Value, num, "word.subcat=num")               \
  X(Value, dem, "word.subcat=dem")               \
  X(Value, leftnp, "word.subcat=leftnp")         \
  X(Value, mais, "word.subcat=mais")             \
  X(Rule, mark, "mark_word_stress")              \
  X(Rule, nsylls, "estimate_por_nsylls")
RVM_USES(NpsUses, NPS_USES);

// A noun phrase starting at the word: a determiner perhaps, its head, up
// to three nouns or adjectives agreeing in number with the word after
// the head, up to two groups of a bare preposition and a noun. A long
// phrase keeps stress on its first and last stressable words only; a
// short one lowers a short head before a preposition and its noun, a
// noun after a demonstrative, a noun before a closing pronoun, or a
// numeral or prenominal word after a determiner. The pass goes on after
// the phrase.
bool destress_nps(Rule& r, const NpsUses& u, PtrVar word_start, PtrVar word_end) {
  auto level = [&](uint32_t t) { return static_cast<int16_t>(r.field(t, u.stress_level)); };
  auto is = [&](uint32_t t, const rvm::use::Value& v) { return t != 0 && r.token_is(t, v); };
  auto after = [&](uint32_t t) { return t == 0 ? 0 : word_after(r, u.word, end_of(t), u.phrase); };
  auto before = [&](uint32_t t) { return t == 0 ? 0 : word_before(r, u.word, start_of(t), u.phrase); };
  const uint32_t w = word_after(r, u.word, word_start.get());
  if (w == 0) return false;
  auto can_head = [&](uint32_t h) {
    return h != 0 && !is(h, u.inf) && !is(h, u.prop_name) && (is(h, u.nounadj) || is(h, u.pro)) && level(h) >= 0 &&
           after(h) != 0;
  };
  uint32_t head = 0;
  if (is(w, u.det) && can_head(after(w)))
    head = after(w);
  else if (can_head(w))
    head = w;
  if (head == 0) return false;
  const int32_t reference = static_cast<int32_t>(r.field(after(head), u.number));
  int taken = 0, groups = 0;
  uint32_t last = head;
  for (uint32_t next = after(last); taken <= 2 && is(next, u.nounadj) && !is(next, u.inf) &&
                                    !is(next, u.prop_name) &&
                                    static_cast<int32_t>(r.field(next, u.number)) == reference;
       next = after(last)) {
    last = next;
    ++taken;
  }
  for (uint32_t prep = after(last); groups <= 1 && is(prep, u.prep) && !is(prep, u.det) && level(prep) < 0;
       prep = after(last)) {
    const uint32_t noun = after(prep);
    if (!is(noun, u.nounadj) || is(noun, u.inf)) break;
    last = noun;
    ++groups;
    ++taken;
  }
  const uint32_t phrase_end = end_of(last);
  const PtrVar at = r.ptr_local();
  const rvm::IntVar zero = r.int_local(0);
  auto lower = [&](uint32_t t) {
    at.set(r, start_of(t));
    r.call(u.mark, at, zero);
  };
  // The phrase's words, from W to its last.
  std::vector<uint32_t> words{w};
  for (uint32_t t = after(w); words.back() != last && t != 0 && words.size() < 16; t = after(t)) words.push_back(t);
  if (taken >= 2) {
    // The first and the last stressable words keep their stress (with two
    // groups, the first stressable word after the first too).
    auto stressable_from = [&](std::size_t i) {
      while (i < words.size() && level(words[i]) < 0) ++i;
      return i;
    };
    std::size_t first = stressable_from(0);
    if (groups == 2 && first < words.size()) {
      const std::size_t second = stressable_from(first + 1);
      if (second < words.size()) first = second;
    }
    std::size_t final = words.size() - 1;
    while (final > first && level(words[final]) < 0) --final;
    for (std::size_t i = first + 1; i < final; ++i)
      if (level(words[i]) >= 0) lower(words[i]);
  } else {
    const uint32_t z = last, p = before(z), y = before(p);
    if (!is(z, u.num) && level(z) > 0 && is(p, u.prep) && y != 0 && level(y) > 0 && !is(after(z), u.nounadj)) {
      const rvm::ShortVar count = r.short_local(0);
      const PtrVar y_start = r.ptr_local(start_of(y)), p_start = r.ptr_local(start_of(p));
      r.call(u.nsylls, count, y_start, p_start);
      if (count.get() <= 3) lower(y);
    } else if (is(z, u.nounadj) && is(p, u.dem)) {
      lower(z);
    } else if (is(z, u.pro) && is(p, u.nounadj)) {
      lower(p);
    } else if (is(w, u.det) && is(z, u.nounadj) && !is(z, u.mais) && (is(p, u.leftnp) || is(p, u.num)) &&
               std::find(words.begin() + 1, words.end(), p) != words.end()) {
      // The word before the last lies after the determiner.
      lower(p);
    }
  }
  word_end.set(r, phrase_end);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(adjust_word_stress, 6);
RVM_SHARED_LOCALS(adjust_por_word_stress, 12);
RVM_SHARED_LOCALS(destress_nps, 8);

}  // namespace ptbr::accents
