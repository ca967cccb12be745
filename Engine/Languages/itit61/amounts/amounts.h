// The Italian readers of ordinals (1º, 2ª), Roman numerals (Luigi XIV),
// numeric dates (1/5/2024) and money (25,50 €), and the chart walks they
// share. The cardinal words between their own come from the number
// readers, which they call by name.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace itit61::amounts {

// The digit literals, zero to nine, and the separator of digit groups:
// the number readers' own, which these readers tell digits apart by.
#define ITAL_AMOUNTS_DIGITS "numbers.digit0..numbers.digit9"
#define ITAL_AMOUNTS_GROUP_SEPARATOR "numbers.group_separator"
// The spacer the number readers test after a number (a blank).
#define ITAL_AMOUNTS_SPACER "numbers.spacer"

// The money reader's walks over the gaps after a number and over its
// digit groups go at most this far.
inline constexpr int kMaxWordChars = 64;

// The input letters between two positions, in order. A word's edges
// found on another stream are read through the input's positions there.
struct Spelling {
  const rvm::Rule& r;
  std::vector<uint32_t> letters;
  int n = 0;
};
inline Spelling spelling(const rvm::Rule& r, int32_t inp, uint32_t from, uint32_t to) {
  if (from == 0 || to == 0) return {r, {}, 0};
  std::vector<uint32_t> letters =
      lang_common::phrasing::phrase_words::tokens_between(r, inp, r.context(from, inp), r.context(to, inp));
  const int n = static_cast<int>(letters.size());
  return {r, std::move(letters), n};
}

// The spelling from place k on is exactly the literal's letters
// (its end at place end).
inline bool spells_at(const Spelling& s, int k, const rvm::use::Text& t, int* end = nullptr) {
  if (k < 0 || !lang_common::phrasing::phrase_words::spells_at(s.r, s.letters, static_cast<std::size_t>(k), t))
    return false;
  if (end != nullptr) *end = k + t.count;
  return true;
}
// The spelling is exactly the literals one after the other.
inline bool spells_exactly(const Spelling& s, std::initializer_list<const rvm::use::Text*> parts) {
  int k = 0;
  for (const rvm::use::Text* t : parts)
    if (!spells_at(s, k, *t, &k)) return false;
  return k == s.n;
}
// The spelling is a half (mezzo, mezza): the unit after it is one half
// of one (mezzo litro, mezza tonnellata), read as after one.
inline bool spells_half(const Spelling& s, const rvm::use::Texts& halves) {
  for (const rvm::use::Text& t : halves.member)
    if (spells_exactly(s, {&t})) return true;
  return false;
}
// The spelling ends in the literals one after the other.
inline bool ends_with(const Spelling& s, std::initializer_list<const rvm::use::Text*> parts) {
  int length = 0;
  for (const rvm::use::Text* t : parts) length += t->count;
  int k = s.n - length;
  if (k < 0) return false;
  for (const rvm::use::Text* t : parts)
    if (!spells_at(s, k, *t, &k)) return false;
  return true;
}

// The word spelled is a number's word written out: it ends or begins in
// one of the components of a compound number in the set (ventitré,
// duemila, ottanta). from and to are the caller's cells (a rule has
// few), overwritten.
inline bool number_component_word(rvm::Rule& r, int32_t inp, const rvm::use::Set& parts, const Spelling& w,
                                  const rvm::PtrVar& from, const rvm::PtrVar& to) {
  if (w.n == 0) return false;
  to.set(r, rvm::tok_right(w.letters.back()));
  for (const uint32_t letter : w.letters) {
    from.set(r, rvm::tok_left(letter));
    if (r.in_set(parts, inp, from, to)) return true;
  }
  from.set(r, rvm::tok_left(w.letters.front()));
  for (const uint32_t letter : w.letters) {
    to.set(r, rvm::tok_right(letter));
    if (r.in_set(parts, inp, from, to)) return true;
  }
  return false;
}

// hooks.cpp
RVM_SHARED_DECL(monetary_exp);
RVM_SHARED_DECL(convert_monetary_exp);
RVM_SHARED_DECL(convert_roman_num);
// ordinals.cpp
RVM_SHARED_DECL(test_for_ital_ordinal);
RVM_SHARED_DECL(add_ital_gender_to_ordinal);
RVM_SHARED_DECL(convert_ital_ordinal);
RVM_SHARED_DECL(preceding_ital_sing);
// roman.cpp
RVM_SHARED_DECL(convert_ital_roman_num);
RVM_SHARED_DECL(convert_roman_num_to_ordinal);
RVM_SHARED_DECL(assign_gend_to_ital_roman_num);
// dates.cpp
RVM_SHARED_DECL(convert_ital_date);
// money.cpp
RVM_SHARED_DECL(convert_ital_monetary_exp);
RVM_SHARED_DECL(ital_monetary_exp);
RVM_SHARED_DECL(add_ital_currency_units);
RVM_SHARED_DECL(add_ital_subunits);

// The pieces of the magnitude words ends_in_magnitude reads (and the of
// after them), which a view that calls it lists among its own.
#define ITAL_MAGNITUDE_USES(X)           \
  X(Text, mil, "money.magnitude.mil")    \
  X(Text, ion, "money.magnitude.ion")    \
  X(Text, iard, "money.magnitude.iard")  \
  X(Text, e, "money.magnitude.e")        \
  X(Text, o, "money.magnitude.o")        \
  X(Text, i, "money.magnitude.i")        \
  X(Text, of, "money.of")

// A number's words end in milione, milioni, miliardo or miliardi, in
// either case (the counted word after an amount is as it was written);
// the literals are those words' pieces (mil, ion, iard, e, o, i). The
// zeros no reader replaced stand after them: the test reads the last
// letters before the end.
template <class U>
bool ends_in_magnitude(const rvm::Rule& r, const U& u, uint32_t end) {
  using namespace ::lang_common::text::numbers;
  uint32_t p = end;
  for (uint32_t c; (c = char_before(r, u.inp, p)) != 0 && !r.token_is(c, u.letter);) p = before(c);
  auto ends = [&](std::initializer_list<const rvm::use::Text*> parts) {
    uint32_t q = p;
    for (auto it = std::rbegin(parts); it != std::rend(parts); ++it)
      if (!spells_before_any_case(r, u.inp, q, **it, &q)) return false;
    return true;
  };
  return ends({&u.mil, &u.ion, &u.e}) || ends({&u.mil, &u.ion, &u.i}) || ends({&u.mil, &u.iard, &u.o}) ||
         ends({&u.mil, &u.iard, &u.i});
}

// The words a half alone takes before the word it halves (mezzo, mezza),
// the blank before that word, the ending that tells it feminine and the
// feminine short forms of a dose (cpr, cps), which a view that calls
// half_before_word lists among its own.
#define ITAL_HALF_USES(X)                            \
  X(Text, half_blank, "char_names.blank")            \
  X(Text, half_m, "char.half_before_m")              \
  X(Text, half_f, "char.half_before_f")              \
  X(Text, half_feminine_end, "char_names.feminine_end")   \
  X(Set, half_feminine_short, "char_names.feminine_short")

// A half alone right before a word agrees with it (½ tazza, 1/2 tazza:
// mezza tazza; ½ kg: mezzo chilogrammo): the word for the half after end,
// or none when no word follows a blank there. The view names inp and the
// letter (Value letter) besides ITAL_HALF_USES.
template <class U>
const rvm::use::Text* half_before_word(rvm::Rule& r, const U& u, uint32_t end) {
  const uint32_t next = r.next_token(end, u.inp);
  if (next == 0 || !r.token_named(next, u.half_blank)) return nullptr;
  uint32_t last = 0;
  uint32_t c = r.next_token(rvm::tok_right(next), u.inp);
  for (int n = 0; c != 0 && r.token_is(c, u.letter) && n < kMaxWordChars; ++n) {
    last = c;
    c = r.next_token(rvm::tok_right(c), u.inp);
  }
  if (last == 0) return nullptr;
  if (r.token_named(last, u.half_feminine_end)) return &u.half_f;
  // A dose's short form is read later, so its gender is told by its form.
  const rvm::PtrVar from = r.ptr_local(rvm::tok_right(next)), to = r.ptr_local(rvm::tok_right(last));
  return r.in_set(u.half_feminine_short, u.inp, from, to) ? &u.half_f : &u.half_m;
}

}  // namespace itit61::amounts
