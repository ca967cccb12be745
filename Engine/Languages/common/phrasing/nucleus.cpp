// The accents around the nucleus of an intonation phrase, for the programs
// whose stress levels run from 1 (stressed) up to the emphases above 2: an
// emphasised nucleus stands out from the words before it, a question's
// nucleus takes the stress of the word before it, no word after it keeps a
// stress the user did not give it (but in Italian), then the language's own
// accent rules, and the nucleus takes its accent from the phrase's nuclear
// tone.
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::phrasing {
namespace {

using phrase_words::phrase_at;
using phrase_words::word_before;
using phrase_words::words_in;
using rvm::PtrVar;
using rvm::use::Value;

// The German form's uses are these less the language's own accent rules.
#define ACCENTS_CORE_USES(X)                               \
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
  X(Rule, demote, "demote_word")
#define ACCENTS_USES(X) \
  ACCENTS_CORE_USES(X)    \
  X(Rule, specific, "adjust_lg_specific_accents")
RVM_USES(AccentsUses, ACCENTS_USES);

// The steps of both forms. A program whose uses name the language's own
// accent rules runs them before the nucleus takes its accent; without a
// nucleus the common form fails and the German one succeeds unchanged.
template <class U>
bool accents_steps(rvm::Rule& r, const U& u, PtrVar start, PtrVar end, PtrVar nuc_start, PtrVar nuc_end,
                   bool no_nucleus_result) {
  const uint32_t p = phrase_at(r, u.phrase, start.get());
  if (u.lang.get(r) != u.french.get(r) && r.token_is_any(p, u.none, u.none_zero)) return false;
  const uint32_t nucleus = nuc_start.get() == 0 ? 0 : r.next_token(nuc_start.get(), u.word);
  if (nucleus == 0) return no_nucleus_result;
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
        // A program whose language lets the run go on past the phrase's
        // start names the sentence's start: the run then reads the words
        // of the sentence before the phrase too, up to its first word.
        int32_t fence = u.phrase;
        uint32_t first = 0;
        if constexpr (requires { u.run_sent_start; }) {
          fence = -1;
          first = u.run_sent_start.get(r) == 0 ? 0 : r.token_after(u.run_sent_start.get(r), u.word);
        }
        auto earlier = [&](uint32_t x) { return x == first ? 0u : word_before(r, u.word, rvm::tok_left(x), fence); };
        uint32_t t = earlier(w);
        bool reached_bound = true;
        for (; t != 0; t = earlier(t)) {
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
  if constexpr (requires { u.specific; }) r.call(u.specific, start, end, nuc_start, nuc_end);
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

bool adjust_accents(rvm::Rule& r, const AccentsUses& u, PtrVar start, PtrVar end, PtrVar nuc_start, PtrVar nuc_end) {
  return accents_steps(r, u, start, end, nuc_start, nuc_end, false);
}

}  // namespace

RVM_SHARED_LOCALS(adjust_accents, 6);

}  // namespace lang_common::phrasing

// The Italian form: the run before a strong emphasis reads the sentence's
// words before the phrase too.
namespace lang_common::phrasing::italian_form {
namespace {

#define ITALIAN_ACCENTS_USES(X) ACCENTS_USES(X) X(Ptr, run_sent_start, "sent_start_ptr")
RVM_USES(ItalianAccentsUses, ITALIAN_ACCENTS_USES);

bool adjust_accents(rvm::Rule& r, const ItalianAccentsUses& u, PtrVar start, PtrVar end, PtrVar nuc_start,
                    PtrVar nuc_end) {
  return accents_steps(r, u, start, end, nuc_start, nuc_end, false);
}

}  // namespace

RVM_SHARED_LOCALS(adjust_accents, 6);

}  // namespace lang_common::phrasing::italian_form

// The German form (the Mandarin program binds the same steps): no
// language rules of its own between the steps, and a phrase whose nucleus
// designates no word passes unchanged.
namespace lang_common::phrasing::german_form {
namespace {

#define GERMAN_ACCENTS_USES(X) ACCENTS_CORE_USES(X)
RVM_USES(GermanAccentsUses, GERMAN_ACCENTS_USES);

bool adjust_accents(rvm::Rule& r, const GermanAccentsUses& u, PtrVar start, PtrVar end, PtrVar nuc_start,
                    PtrVar nuc_end) {
  return accents_steps(r, u, start, end, nuc_start, nuc_end, true);
}

}  // namespace

RVM_SHARED_LOCALS(adjust_accents, 6);

}  // namespace lang_common::phrasing::german_form
