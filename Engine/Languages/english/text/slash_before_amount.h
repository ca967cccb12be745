// A slash between a unit and an amount of another unit (5.8 l/100 km, 90
// mL/min/1.73m²) shares the first out over that amount: it is read "per",
// as before a unit alone, where its name was said. Both English programs'
// character namers ask it before they name the slash.
#pragma once

#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"

// The units an amount after the slash may count (the slash's own measures),
// the decimal point and blank between, and the power signs a unit takes;
// each program's character namer lists these uses with its own.
#define ENGLISH_SLASH_BEFORE_AMOUNT_USES(X)          \
  X(Set, amount_units, "measures_after_slash")       \
  X(Set, amount_prices, "price_words_before_slash")  \
  X(Value, amount_point, "inp.name=.")               \
  X(Value, amount_blank, "inp.name= ")               \
  X(Value, amount_squared, "inp.name=\xb2")          \
  X(Value, amount_cubed, "inp.name=\xb3")           \
  X(Short, amount_prev_kind, "prev_token_kind")      \
  X(Short, amount_number, "tk_number")               \
  X(Short, amount_spelled, "tk_single_char")

namespace english_text {

// The slash from start to end stands against the letters of a unit before
// it (a number's words there make a fraction: 1/2 km) or the currency word
// a price was read to (£2.49/100g: pence per one hundred grams), and after
// it come a number (with its decimals), blanks or none, and one of the
// units, ending its word or with its power sign.
template <class U>
bool slash_before_amount(rvm::Rule& r, const U& u, const rvm::PtrVar& start, const rvm::PtrVar& end) {
  using lang_common::text::kMaxInputRun;
  using lang_common::text::next_is;
  using lang_common::text::over_run;
  using lang_common::text::past_one;
  using lang_common::text::prev_is;
  // A letter alone, spelled by its name before the slash (x/2 m), is a
  // quantity over the number, no unit.
  const auto before = u.amount_prev_kind.get(r);
  if (before == u.amount_spelled.get(r)) return false;
  if (before == u.amount_number.get(r)) {
    // The price's reader leaves a blank after the currency word it wrote.
    const rvm::PtrVar word = r.ptr_local(start.get());
    for (int n = 0; n < kMaxInputRun && prev_is(r, u, word, u.amount_blank) && r.over_token() && r.keep_scan(word);
         ++n) {
    }
    const rvm::PtrVar word_end = r.ptr_local(word.get());
    for (int n = 0; n < kMaxInputRun && prev_is(r, u, word, u.letter) && r.over_token() && r.keep_scan(word); ++n) {
    }
    if (!r.in_set(u.amount_prices, u.inp, word, word_end)) return false;
  } else if (!prev_is(r, u, start, u.letter)) {
    return false;
  }
  const rvm::PtrVar p = r.ptr_local(end.get());
  if (over_run(r, u, p, u.digit) == 0) return false;
  if (next_is(r, u, p, u.amount_point)) {
    const rvm::PtrVar decimals = r.ptr_local();
    if (!past_one(r, u, p, decimals) || over_run(r, u, decimals, u.digit) == 0) return false;
    p.set(r, decimals.get());
  }
  over_run(r, u, p, u.amount_blank);
  const rvm::PtrVar unit = r.ptr_local(p.get());
  if (over_run(r, u, p, u.letter) == 0 || next_is(r, u, p, u.digit)) return false;
  if (next_is(r, u, p, u.letter)) return false;
  return r.in_set(u.amount_units, u.inp, unit, p);
}

}  // namespace english_text
