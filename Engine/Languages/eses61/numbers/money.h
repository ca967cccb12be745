// Money: an amount with its currency read with the unit and subunit
// words, in the currency's gender and number.
#pragma once

#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::numbers {

extern const rvm::SharedRule convert_span_monetary_exp_rule, convert_monetary_exp_rule, monetary_exp_rule,
    span_monetary_exp_rule, assign_gender_to_currency_rule, add_span_currency_units_rule, add_span_subunits_rule;

// A game's table counts points where pesetas were once written alike (45
// pts.): a word of the game (clasificación, jornada, partidos) among the
// words before the amount or the rest of its sentence makes pts the
// points, which the abbreviation reads; elsewhere it stays the peseta.
// The sentence's rest is its input up to a mark that ends it, past the
// symbol's own period. The view names the input stream inp, the word stream
// word, the letter (Value letter), the game's words (Set score_words) and
// the marks (Texts score_stops).
template <class U>
bool league_points(rvm::Rule& r, const U& u, uint32_t at, uint32_t symbol_end) {
  constexpr int kReach = 12;
  if (::lang_common::text::word_earlier_in(r, u, at, u.score_words, kReach)) return true;
  const rvm::PtrVar a = r.ptr_local(), b = r.ptr_local();
  int words = 0;
  uint32_t run = 0, last = 0;
  for (uint32_t t = r.next_token(symbol_end, u.inp); t != 0 && words < kReach;
       t = r.next_token(rvm::tok_right(t), u.inp)) {
    if (r.token_is(t, u.letter)) {
      if (run == 0) run = t;
      last = t;
      continue;
    }
    if (run != 0) {
      a.set(r, rvm::tok_left(run));
      b.set(r, rvm::tok_right(last));
      if (r.in_set(u.score_words, u.inp, a, b)) return true;
      run = 0;
      ++words;
    }
    bool stop = false;
    for (const rvm::use::Text& m : u.score_stops) stop = stop || r.token_named(t, m);
    if (stop && rvm::tok_left(t) != symbol_end) return false;
  }
  if (run == 0) return false;
  a.set(r, rvm::tok_left(run));
  b.set(r, rvm::tok_right(last));
  return r.in_set(u.score_words, u.inp, a, b);
}

}  // namespace eses61::numbers
