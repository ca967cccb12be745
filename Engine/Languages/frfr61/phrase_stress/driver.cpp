// The word stress of a French intonation phrase: the phrase settled by its
// nuclear tone, then the French walk over the inner words (the opening and
// closing words are the edge rules'), each word offered to the
// destressing rules when it is stressed and to the stressing rules when
// it is not; and the stressing rules, which give stress to the function
// words French says stressed in given contexts.
#include "Engine/Languages/common/stress/phrase_walk.h"
#include "Engine/Languages/frfr61/phrase_stress/phrase_stress.h"
#include "Engine/Languages/frfr61/phrase_stress/words.h"

namespace frfr61::phrase_stress {
namespace {

using rvm::PtrVar;
using rvm::Rule;

// ---------------------------------------------------------------------------
// The phrase.

#define WORD_STRESS_USES(X)                          \
  X(Stream, word, "word")                            \
  X(Stream, phrase, "inton_phr")                     \
  X(Field, stress_level, "word.stress_level")        \
  X(Value, none, "inton_phr.nuc_tone=none")          \
  X(Value, none_zero, "inton_phr.nuc_tone=noneZero") \
  X(Short, unstressed, "zero_stress_level")          \
  X(Short, language, "curr_lang")                    \
  X(Short, own_language, "lang_french")              \
  X(Ptr, cur_word_start, "curr_word_start")          \
  X(Ptr, cur_word_end, "curr_word_end")              \
  X(Rule, mark, "mark_word_stress")                  \
  X(Rule, demote, "demote_word")                     \
  X(Rule, own_rules, "adjust_fren_word_stress")
RVM_USES(WordStressUses, WORD_STRESS_USES);

bool adjust_word_stress(Rule& r, const WordStressUses& u, PtrVar phrase_start, PtrVar phrase_end) {
  r.clear_fence();
  return lang_common::stress::phrase_walk::adjust_word_stress_steps(r, u, phrase_start, phrase_end);
}

#define FREN_WALK_USES(X)                            \
  X(Stream, word, "word")                            \
  X(Fence, fence, "inton_phr")                       \
  X(Field, stress_level, "word.stress_level")        \
  X(Ptr, null_ptr, "null_word_ptr")                  \
  X(Rule, init, "fren_phr_init_wd_stress")           \
  X(Rule, final, "fren_phr_final_wd_stress")         \
  X(Rule, number_series, "destress_number_series")   \
  X(Rule, verbs, "destress_verbs")                   \
  X(Rule, nps, "destress_NPs")                       \
  X(Rule, hyphenated, "destress_hyphenated_wds")     \
  X(Rule, fw, "destress_FW")                         \
  X(Rule, adv, "destress_adv")                       \
  X(Rule, titles, "destress_titles")                 \
  X(Rule, pros, "stress_pros")                       \
  X(Rule, relpros, "stress_relpros")                 \
  X(Rule, before_fw, "stress_before_FW")             \
  X(Rule, functed_adv, "stress_functed_adv")         \
  X(Rule, conj, "stress_conj")
RVM_USES(FrenWalkUses, FREN_WALK_USES);

// The first word token at or after the mark, or 0.
uint32_t word_at_or_after(const Rule& r, int32_t word, uint32_t at) {
  return at == 0 ? 0 : r.next_token(r.context(at, word), word);
}

bool adjust_fren_word_stress(Rule& r, const FrenWalkUses& u, PtrVar phrase_start, PtrVar phrase_end) {
  const PtrVar loop_start = r.ptr_local(), loop_end = r.ptr_local();
  r.call(u.init, phrase_start, phrase_end, loop_start);
  r.call(u.final, loop_start, phrase_end, loop_end);
  // An edge rule that found no word leaves its bound unset: the walk then
  // runs from the phrase's own start, or up to its own end, never from an
  // unset mark nor past the phrase.
  const uint32_t null = u.null_ptr.get(r);
  if (loop_start.get() == 0 || loop_start.get() == null) loop_start.set(r, phrase_start.get());
  if (loop_end.get() == 0 || loop_end.get() == null) loop_end.set(r, phrase_end.get());

  const uint32_t stop = word_at_or_after(r, u.word, loop_end.get());
  const uint32_t past_phrase = word_at_or_after(r, u.word, phrase_end.get());
  const PtrVar w = r.ptr_local(), e = r.ptr_local();
  uint32_t token = word_at_or_after(r, u.word, loop_start.get());
  for (int n = 0; n < Rule::kScanSteps && token != 0 && token != stop && token != past_phrase; ++n) {
    w.set(r, rvm::tok_left(token));
    e.set(r, rvm::tok_right(token));
    if (r.field(token, u.stress_level) == 1) {
      static_cast<void>(r.call(u.number_series, w, e) || r.call(u.verbs, w, e) || r.call(u.nps, w, e, phrase_end, loop_end) ||
          r.call(u.hyphenated, phrase_start, w, e) || r.call(u.fw, w, e) || r.call(u.adv, w, e) ||
          r.call(u.titles, w, e));
    } else {
      static_cast<void>(r.call(u.pros, w, e) || r.call(u.relpros, w, e) || r.call(u.before_fw, w, e) || r.call(u.functed_adv, w, e) ||
          r.call(u.conj, w, e));
    }
    // The next word is taken after the chain, from the end it handed back.
    token = word_at_or_after(r, u.word, e.get());
  }
  return true;
}

// ---------------------------------------------------------------------------
// The stressing rules.

#define STRESSING_USES(X)                        \
  PHRASE_STRESS_VALUES(X)                        \
  X(Text, ne_literal, "stress_relpros.importe")  \
  X(Text, before_fw, "stress_before_FW.memes")   \
  X(Text, conj_literal, "stress_conj.ou")
RVM_USES(StressingUses, STRESSING_USES);

// The stressing rules give their word a level and succeed.
struct Stressing : AtWord<StressingUses> {
  Stressing(Rule& rule, const StressingUses& uses, const PtrVar& start) : AtWord(rule, uses, start) {}
  bool give(int16_t value) {
    m.mark(w, value);
    return true;
  }
};

bool stress_pros(Rule& r, const StressingUses& u, PtrVar start, PtrVar) {
  Stressing s(r, u, start);
  const uint32_t w = s.w, p = s.before(0), n = s.after(0);
  if (!s.is(w, u.pro)) return false;
  const bool disj = s.is(w, u.disj);
  // ce + être + [adverb] + [tout + à/de + a word] + the pronoun.
  if (disj) {
    for (int group : {0, 3}) {
      if (group == 3 && !(s.is(s.before(2), u.tout) && (s.is(s.before(1), u.a) || s.is(s.before(1), u.de)) &&
                          s.before(0) != 0))
        continue;
      for (int adverb : {0, 1}) {
        if (adverb == 1 && !s.is(s.before(group), u.adv)) continue;
        const uint32_t be = s.before(group + adverb);
        if (s.is(be, u.verb) && s.is(be, u.be) && s.is(s.before(group + adverb + 1), u.ce)) return s.give(1);
      }
    }
  }
  if (disj && s.is(p, u.que) && s.is(p, u.neg)) return s.give(1);
  if (s.is(p, u.comme) && s.is(w, u.wh)) return s.give(1);
  if (s.is(n, u.coord)) return s.give(1);
  if (disj && s.is(p, u.neg) && (s.is(n, u.relpro) || s.is(n, u.wh))) return s.give(1);
  if (disj && s.is(p, u.prep) && n != 0 && s.level(n) < 1 && !s.is(n, u.obj)) return s.give(1);
  if (disj && s.is(p, u.presen)) return s.give(1);
  // After a preposition, unless an infinitive or a participle follows; the
  // phrase's end holds too.
  if (disj && s.is(p, u.prep) && !s.is(w, u.subj) && !(s.is(n, u.inf) || s.is(n, u.prespart))) return s.give(1);
  if (s.is(p, u.ni)) return s.give(1);
  return false;
}

bool stress_relpros(Rule& r, const StressingUses& u, PtrVar start, PtrVar) {
  Stressing s(r, u, start);
  const uint32_t w = s.w, p = s.before(0), n = s.after(0);
  if (!(s.is(w, u.relpro) || s.is(w, u.wh))) return false;
  // ne + the word joined to the relative (n'importe-qui): the joining
  // character is the one right before the relative.
  if (p != 0 && r.token_named(s.a.char_before(rvm::tok_left(w)), u.joining) && s.a.spelled(p, u.ne_literal) &&
      s.is(s.before(1), u.ne))
    return s.give(1);
  if (s.is(p, u.prep) && !s.is(w, u.que) && (s.is(n, u.prep) || s.is(n, u.det) || s.is(n, u.pro))) return s.give(1);
  return false;
}

bool stress_before_FW(Rule& r, const StressingUses& u, PtrVar start, PtrVar) {
  Stressing s(r, u, start);
  const uint32_t w = s.w, n = s.after(0);
  if (w == 0) return false;
  if (s.a.reads(rvm::tok_right(w), rvm::rightwards, {&u.before_fw}, true)) return s.give(1);
  if (r.token_named(s.a.char_before(rvm::tok_left(w)), u.joining) && s.is(w, u.pro) && s.is(w, u.subj) &&
      !s.is(w, u.encl) && n != 0 && s.level(n) < 0)
    return s.give(1);
  if (s.is(s.before(1), u.y) && s.is(s.before(0), u.en) && s.is(w, u.hav) && n != 0 && s.level(n) < 1)
    return s.give(1);
  // être + ce + que + pronouns + avoir, before a lowered word.
  const auto be_ce_que = [&](int k) {
    return s.is(s.before(k), u.que) && s.is(s.before(k + 1), u.ce) && s.is(s.before(k + 2), u.be);
  };
  if (s.is(w, u.hav) && n != 0 && s.level(n) < 0) {
    for (int k = 0; k < 8; ++k) {
      if (be_ce_que(k)) return s.give(1);
      if (!s.is(s.before(k), u.pro)) break;
    }
  }
  // être + ce + que + the subject + pronouns + avoir or être: the subject
  // stays unstressed.
  if (s.is(w, u.pro) && s.is(w, u.subj) && be_ce_que(0)) {
    for (int k = 0; k < 8; ++k) {
      const uint32_t t = s.after(k);
      if (s.is(t, u.hav) || s.is(t, u.be)) return s.give(0);
      if (!s.is(t, u.pro)) break;
    }
  }
  return false;
}

bool stress_functed_adv(Rule& r, const StressingUses& u, PtrVar start, PtrVar) {
  Stressing s(r, u, start);
  const uint32_t w = s.w, p = s.before(0), n = s.after(0);
  if (!s.is(w, u.adv) || s.level(w) >= 1) return false;
  if (s.is(w, u.neg) && s.is(p, u.verb) && n != 0 && !s.is(n, u.adv)) return s.give(1);
  if (s.is(w, u.vp) && s.is(p, u.verb) && (s.is(n, u.prep) || s.is(n, u.det) || s.is(n, u.nounadj)))
    return s.give(1);
  return false;
}

bool stress_conj(Rule& r, const StressingUses& u, PtrVar start, PtrVar) {
  Stressing s(r, u, start);
  const uint32_t w = s.w, p = s.before(0), n = s.after(0);
  if (!s.is(w, u.conj) || s.level(w) >= 1) return false;
  if (s.a.spelled(w, u.conj_literal) && s.is(p, u.be) &&
      (s.is(n, u.nounadj) || s.is(n, u.adv) || s.is(n, u.undef)))
    return s.give(1);
  return false;
}

}  // namespace

RVM_SHARED_LOCALS(adjust_word_stress, 16);
RVM_SHARED_LOCALS(adjust_fren_word_stress, 16);
RVM_SHARED_LOCALS(stress_pros, 16);
RVM_SHARED_LOCALS(stress_relpros, 16);
RVM_SHARED_LOCALS(stress_before_FW, 16);
RVM_SHARED_LOCALS(stress_functed_adv, 16);
RVM_SHARED_LOCALS(stress_conj, 16);

}  // namespace frfr61::phrase_stress
