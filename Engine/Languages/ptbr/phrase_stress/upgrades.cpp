// The words the phrase raises: the question word that opens a question of
// its kind (or the copula or negation that carries its focus), and the
// unstressed words that carry stress in their constructions: a negation
// by its verb, a noun before its verb, a possessive after its noun, a
// subject pronoun after the copula, estar and ser between reduced words.
#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/ptbr/phrase_stress/phrase_stress.h"

namespace ptbr::phrase_stress {
namespace {

using rvm::IntVar;
using rvm::PtrVar;

// The phone tokens of a word, from its first edge to its last.
std::vector<uint32_t> phones_of(const rvm::Rule& r, int32_t phone, uint32_t word) {
  const uint32_t from = r.context(start_of(word), phone), to = r.context(end_of(word), phone);
  if (from == 0 || to == 0) return {};
  return lang_common::phrasing::phrase_words::tokens_between(r, phone, from, to);
}

#define UPGRADE_WH_USES(X)                                   \
  X(Stream, word, "word")                                    \
  X(Stream, phone, "phone")                                  \
  X(Stream, phrase, "inton_phr")                             \
  X(Value, wh_question, "inton_phr.type=wh?")                \
  X(Value, interrog, "word.subcat=interrog")                 \
  X(Value, ser, "word.subcat=ser")                           \
  X(Value, inflect, "word.cat2=inflect")                     \
  X(Value, sg, "word.number=sg")                             \
  X(Value, prep, "word.category=prep")                       \
  X(Value, neg, "word.category=neg")                         \
  X(Ptr, major_start, "major_phrase_start")                  \
  X(Ptr, major_end, "major_phrase_end")                      \
  X(Text, first_phone, "phrase_stress.wh_phone_1")           \
  X(Text, second_phone, "phrase_stress.wh_phone_2")          \
  X(Text, stressed_vowel, "phrase_stress.wh_stressed_vowel") \
  X(Rule, is_wh, "isit_por_WH")                              \
  X(Rule, mark, "mark_word_stress")
RVM_USES(UpgradeWhUses, UPGRADE_WH_USES);

// Once a phrase: the question word of the major phrase's first phrase,
// when the major phrase ends as a question of that kind.
bool upgrade_wh_word(rvm::Rule& r, const UpgradeWhUses& u, PtrVar w, PtrVar e, PtrVar phrase_start,
                     rvm::ShortVar wh_flag) {
  // No phrase found at the major phrase's end passes the test.
  const uint32_t end_mark = u.major_end.get(r);
  const uint32_t at_end = end_mark == 0 ? 0 : r.context(end_mark, u.phrase, rvm::Dir::left);
  const uint32_t last_phrase = at_end == 0 ? 0 : r.next_token(at_end, u.phrase, rvm::Dir::left);
  if (last_phrase != 0 && !r.token_is(last_phrase, u.wh_question)) return false;
  if (wh_flag.get() > 0) return false;
  if (!same_place(r, u.word, phrase_start.get(), u.major_start.get(r))) return false;
  const uint32_t word = word_after(r, u.word, w.get());
  if (!r.token_is(word, u.interrog)) return false;
  if (!r.call(u.is_wh, phrase_start)) return false;

  const uint32_t next = word_after(r, u.word, end_of(word));
  const uint32_t after_next = next == 0 ? 0 : word_after(r, u.word, end_of(next));
  const uint32_t before = word_before(r, u.word, start_of(word));
  uint32_t target = word;
  if (r.token_is(next, u.ser) && r.token_is(next, u.inflect) && r.token_is(next, u.sg) &&
      r.token_is(after_next, u.interrog)) {
    target = next;  // Qual é o quê?: the copula
  } else if (r.token_is(before, u.prep) && r.token_is(next, u.neg)) {
    target = next;  // Por que não?: the negation
  } else {
    // The unstressed two-phone form of the commonest question word takes
    // its stressed vowel.
    const std::vector<uint32_t> phones = phones_of(r, u.phone, word);
    if (phones.size() == 2 && r.token_named(phones[0], u.first_phone) && r.token_named(phones[1], u.second_phone)) {
      const PtrVar from = r.ptr_local(rvm::tok_right(phones[0])), to = r.ptr_local(r.context(end_of(word), u.phone));
      r.insert(u.stressed_vowel, from, to);
    }
  }
  const PtrVar at = r.ptr_local(start_of(target));
  const IntVar level = r.int_local(1);
  r.call(u.mark, at, level);
  wh_flag.set(r, 1);
  e.set(r, end_of(target));
  return true;
}

#define UPGRADE_MISC_USES(X)                          \
  X(Stream, word, "word")                             \
  X(Fences, boundary, "phrase_stress.boundary")       \
  X(Field, level, "word.stress_level")                \
  X(Value, verb, "word.category=verb")                \
  X(Value, noun_verb, "word.category=noun_verb")      \
  X(Value, neg, "word.category=neg")                  \
  X(Value, nounadj, "word.category=nounadj")          \
  X(Value, adv, "word.category=adv")                  \
  X(Value, aux, "word.category=aux")                  \
  X(Value, prep, "word.category=prep")                \
  X(Value, inf, "word.cat2=inf")                      \
  X(Value, det, "word.cat2=det")                      \
  X(Value, pro, "word.cat2=pro")                      \
  X(Value, obj, "word.subcat=obj")                    \
  X(Value, timex, "word.subcat=timex")                \
  X(Value, subj, "word.subcat=subj")                  \
  X(Value, estar, "word.subcat=estar")                \
  X(Value, ser, "word.subcat=ser")                    \
  X(Value, poss, "word.subcat=poss")                  \
  X(Value, degree, "word.subcat=degree")              \
  X(Value, so, "word.subcat=so")                      \
  X(Value, haver, "word.subcat=haver")                \
  X(Rule, mark, "mark_word_stress")
RVM_USES(UpgradeMiscUses, UPGRADE_MISC_USES);

bool upgrade_misc(rvm::Rule& r, const UpgradeMiscUses& u, PtrVar w, PtrVar) {
  const int32_t fence = u.boundary.data()[0];
  const uint32_t word = word_after(r, u.word, w.get());
  if (word == 0) return false;
  auto level = [&](uint32_t x) { return static_cast<int16_t>(r.field(x, u.level)); };
  auto next = [&](uint32_t x) { return x == 0 ? 0u : word_after(r, u.word, end_of(x), fence); };
  const uint32_t before = word_before(r, u.word, start_of(word), fence);
  const uint32_t after = next(word);
  const int16_t own = level(word);
  if (own > 0) return false;
  auto raise = [&](int32_t to) {
    const PtrVar at = r.ptr_local(start_of(word));
    const IntVar l = r.int_local(to);
    r.call(u.mark, at, l);
    return true;
  };
  // The verb group after the word: an object clitic, an adverb and another
  // object clitic, each optional, then the word the case names.
  auto verb_group_ends = [&](auto&& last) {
    for (int first_obj = 0; first_obj < 2; ++first_obj) {
      uint32_t x = after;
      if (first_obj == 1) {
        if (!r.token_is(x, u.obj)) continue;
        x = next(x);
      }
      for (int adverb = 0; adverb < 2; ++adverb) {
        uint32_t y = x;
        if (adverb == 1) {
          if (!r.token_is(y, u.adv)) continue;
          y = next(y);
        }
        for (int second_obj = 0; second_obj < 2; ++second_obj) {
          uint32_t z = y;
          if (second_obj == 1) {
            if (!r.token_is(z, u.obj)) continue;
            z = next(z);
          }
          if (z != 0 && last(z)) return true;
        }
      }
    }
    return false;
  };
  auto verbal = [&](uint32_t x) { return r.token_is_any(x, u.verb, u.noun_verb, u.inf); };
  const bool unstressed_negation = r.token_is(word, u.neg) && own == 0;
  const bool at_boundary = r.boundary_over_marks(r.context(start_of(word), u.word, rvm::Dir::left), u.word, fence,
                                                 rvm::Dir::left);
  if (unstressed_negation && verbal(before)) return raise(1);
  if (unstressed_negation && verb_group_ends(verbal)) return raise(1);
  if (r.token_is(word, u.nounadj) && own < 1 && verb_group_ends([&](uint32_t x) { return r.token_is(x, u.verb); }))
    return raise(1);
  if (at_boundary && unstressed_negation) return raise(1);
  if (r.token_is(word, u.timex) && own < 1 && after != 0 && level(after) < 0) return raise(1);
  // estar and ser between two reduced words.
  const bool between_reduced = before != 0 && level(before) == -1 && !r.token_is(before, u.subj) && after != 0 &&
                               level(after) == -1 && !r.token_is(after, u.subj) && !r.token_is(after, u.prep);
  if (between_reduced && r.token_is(word, u.estar)) return raise(1);
  if (between_reduced && r.token_is(word, u.ser)) return raise(1);
  if (r.token_is_any(before, u.nounadj, u.det) &&
      (r.token_is(word, u.poss) || (r.token_is(word, u.pro) && r.token_is(word, u.degree))) &&
      ((after != 0 && level(after) == -1) ||
       verb_group_ends([&](uint32_t x) { return r.token_is_any(x, u.aux, u.verb); })))
    return raise(1);
  if (r.token_is(before, u.ser) && r.token_is(word, u.subj) && r.token_is(word, u.pro)) return raise(1);
  if (r.token_is(before, u.det) && r.token_is(word, u.so) && r.token_is_any(after, u.nounadj, u.noun_verb))
    return raise(1);
  if (r.token_is(word, u.haver) && own == -1 && !r.token_is(after, u.verb)) return raise(0);
  return false;
}

}  // namespace

RVM_SHARED_LOCALS(upgrade_wh_word, 4);
RVM_SHARED_LOCALS(upgrade_misc, 2);

}  // namespace ptbr::phrase_stress
