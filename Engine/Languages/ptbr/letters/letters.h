// The Brazilian Portuguese readers of letter tokens: the letters of other
// languages rewritten into the ones the Portuguese letter rules read (and
// the u that glides after q and g), the names of spelled letters,
// abbreviations with their plural after a number, the spoken names of
// characters, and the test that spells a run of capitals or reads it as a
// word.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

// The use-list of a hook that runs its Portuguese rule while the
// program's variant (synth_mode) is Portuguese's and succeeds at once
// otherwise (lang_common::frame::language_making_hook).
#define POR_VARIANT_HOOK_USES(X, callee_name) \
  X(Short, in_force, "synth_mode")            \
  X(Short, language_code, "MODE_7")           \
  X(Rule, callee, callee_name)

namespace ptbr::letters {

// Letter runs (normalize.cpp).
RVM_SHARED_DECL(normalize_letters);
RVM_SHARED_DECL(normalize_por_letters);

// Abbreviations (abbreviations.cpp).
RVM_SHARED_DECL(por_abbr);
RVM_SHARED_DECL(add_por_plural);
RVM_SHARED_DECL(abbr);

// Character names (char_names.cpp).
RVM_SHARED_DECL(por_char_name);
RVM_SHARED_DECL(char_name);

// Letters that continue a run of initials written together (the S.A of
// U.S.A.): a period still stands before them, past the blanks the reading
// of the letter before it put in. An initial's own period that the
// sentence goes on after is gone by the time the next token is read (F.
// S.A., a firm's name), and one that ended the sentence leaves the
// letters at the sentence's origin. The uses name inp, blank, period and
// sentence_origin.
template <class U>
bool continues_initials(const rvm::Rule& r, const U& u, uint32_t start) {
  const uint32_t origin = u.sentence_origin.get(r);
  if (origin != 0 && (origin == start || r.only_marks_between(origin, start, u.inp))) return false;
  uint32_t at = start, t = 0;
  while ((t = r.token_before(at, u.inp)) != 0 && r.token_named(t, u.blank)) at = rvm::tok_left(t);
  return t != 0 && r.token_named(t, u.period);
}

// The longest run of digits or unit letters a size's end is looked for in.
constexpr int kLongestSizePart = 16;

// Moves p over the digits right of it, at most limit of them (the shared
// digit run); how many.
template <class U>
int pass_digits(rvm::Rule& r, const U& u, const rvm::PtrVar& p, int limit) {
  uint32_t after = 0;
  const int n = lang_common::text::numbers::digit_run(r, u, p.get(), &after, limit);
  p.set(r, after);
  return n;
}

// The most numbers after the first x a size is written with (its width
// and depth).
constexpr int kMostSizeDimensions = 2;

// A size's second number and its unit follow its x or its times sign (65
// x 81 cm, 2 x 3,5 m, 2 x 4cm, 2,10 x 0,80 x 0,60 m, 30 × 20 × 10 cm):
// past the blanks, the digits with their decimals and any third number
// after its mark, the blanks if any, then a unit of the set given. A
// number's thousands may be parted by points (2.278 x 1.134 x 35 mm). The
// uses name inp, blank, digit_type, letter, size_comma, size_point and
// size_marks.
template <class U>
bool numbers_and_unit_after(rvm::Rule& r, const U& u, const rvm::PtrVar& end, const rvm::use::Set& units) {
  constexpr int kThousandsDigits = 3;
  const rvm::PtrVar p = r.ptr_local(end.get()), group = r.ptr_local();
  lang_common::text::pass_all(r, u.blank, p);
  // Each number of the size, and the mark and blanks before the next
  // (2,10 x 0,80 x 0,60 m).
  for (int dimension = 0;; ++dimension) {
    if (pass_digits(r, u, p, kLongestSizePart) == 0) return false;
    for (int k = 0; k < kLongestSizePart; ++k) {
      group.set(r, p.get());
      if (!r.consume(u.size_point, group) || pass_digits(r, u, group, kThousandsDigits + 1) != kThousandsDigits)
        break;
      p.set(r, group.get());
    }
    if (r.consume(u.size_comma, p) && pass_digits(r, u, p, kLongestSizePart) == 0) return false;
    const int blanks = lang_common::text::pass_all(r, u.blank, p);
    const rvm::PtrVar mark_end = r.ptr_local(p.get());
    bool marked = false;
    for (const rvm::use::Text& mark : u.size_marks) marked = marked || r.consume(mark, mark_end);
    // The mark is set apart on both sides or written against both numbers
    // (30x20x10 cm).
    if (dimension == kMostSizeDimensions || !marked ||
        (blanks == 0) != (lang_common::text::pass_all(r, u.blank, mark_end) == 0))
      break;
    p.set(r, mark_end.get());
  }
  const rvm::PtrVar unit_end = r.ptr_local(p.get());
  int n = 0;
  for (uint32_t t; n < kLongestSizePart && (t = r.next_token(unit_end.get(), u.inp)) != 0 && r.token_is(t, u.letter);
       ++n)
    unit_end.set(r, rvm::tok_right(t));
  return n > 0 && r.in_set(units, u.inp, p, unit_end);
}

// A size's numbers and one of its units (the uses' size_units).
template <class U>
bool size_after(rvm::Rule& r, const U& u, const rvm::PtrVar& end) {
  return numbers_and_unit_after(r, u, end, u.size_units);
}

// Runs of capitals (acronyms.cpp; the test itself is French's body,
// frfr61/letters/letters_rules.h).
RVM_SHARED_DECL(acrotest);

}  // namespace ptbr::letters
