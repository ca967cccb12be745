// The word for one a number was read as, before the noun a reader puts
// after it (a unit, an abbreviation's expansion): the number's reader
// could not see the noun, only the letters written after the digits, and
// read "ein" before a capital and the stand-alone "eins" before a small
// letter. Before the noun one agrees with it as before any other noun: "1
// kg" is ein Kilogramm, "1 h" eine Stunde, "1 Std." eine Stunde.
//
// Only where the whole input token before the noun was read as that one
// word: the last digit of a longer number keeps its "eins" (eins Komma
// eins Kilogramm, einhundert eins Kilogramm), and any other form of one
// the text wrote itself (einer, einen) stays. A word no input token
// counted (one a reading inserted) stands for itself.
//
// The view names the streams inp, word and char_count (the input token's
// count mark), the letters of the stem (one_stem: ein), of the stand-alone
// form's ending (one_s: s) and of the feminine form (one_feminine: eine),
// and the blank that may open the input token.
#pragma once

#include <cstdint>

#include "Engine/Languages/dede61/text/chars.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::numbers {

#define GER_ONE_AGREEMENT_USES(X)           \
  X(Stream, word, "word")                   \
  X(Stream, char_count, "char_count")       \
  X(Text, one_stem, "one.stem")             \
  X(Text, one_s, "one.s")                   \
  X(Text, one_feminine, "one.feminine")     \
  X(Text, one_blank, "blank")                \
  X(Text, joined_und, "abbr.joined.und")     \
  X(Text, joined_oder, "abbr.joined.oder")   \
  X(Set, joined_numbers, "number_words")     \
  X(Rule, previous_word, "find_previous_word")

// The prepositions that ask for the dative of the count after them (in 12
// Mon.: Monaten, nach 10 km: Kilometern, bei 1/250 s: einer, unter 1 bar:
// einem), small and at a sentence's start. Innerhalb and außerhalb ask for
// the genitive, whose feminine one is the dative's (innerhalb 1 Woche:
// einer); a count's plural with no article takes the dative there
// (innerhalb 14 Tagen).
#define GER_ABBR_DATIVE_WORDS                                                                              \
  "abbr.dative.in abbr.dative.nach abbr.dative.vor abbr.dative.seit abbr.dative.mit abbr.dative.von "      \
  "abbr.dative.zu abbr.dative.binnen abbr.dative.In abbr.dative.Nach abbr.dative.Vor abbr.dative.Seit "    \
  "abbr.dative.Mit abbr.dative.Zu abbr.dative.bei abbr.dative.Bei abbr.dative.unter abbr.dative.Unter "    \
  "abbr.dative.innerhalb abbr.dative.Innerhalb abbr.dative.ausserhalb"

// With ab, which asks for the dative of a counted abbreviation's or a
// noun's one (ab 1 Std.: ab einer Stunde); a unit's and an age's readers
// take ab apart (ab 18 J., ab 10 km).
#define GER_COUNT_DATIVE_WORDS GER_ABBR_DATIVE_WORDS " abbr.dative.ab abbr.dative.Ab"

// The prepositions that ask for the accusative of the count after them
// (für 1 Mon.: einen Monat), small and at a sentence's start.
#define GER_ABBR_ACCUSATIVE_WORDS                                                                          \
  "abbr.accusative.fuer abbr.accusative.durch abbr.accusative.ohne abbr.accusative.gegen "                \
  "abbr.accusative.um abbr.accusative.Fuer abbr.accusative.Ohne"

// How many blanks may open the input token before the word for one.
constexpr int kMaxBlanksBeforeOne = 100;

// Makes the word for one before the noun at `at` agree with it; answers
// whether the number before the noun was that one alone (the noun is then
// singular). A case's form of one (einem after ab: ab einem Jahr), where
// the caller knows the noun's case, replaces the plain form.
template <class U>
bool agree_one(rvm::Rule& r, const U& u, uint32_t at, bool feminine, const rvm::use::Text* case_form = nullptr) {
  const uint32_t on_word = r.context(at, u.word, rvm::leftwards);
  const uint32_t word = on_word == 0 ? 0 : r.token_before(on_word, u.word);
  if (word == 0) return false;
  const uint32_t token = r.context(rvm::tok_left(word), u.char_count, rvm::leftwards);
  const rvm::PtrVar from = r.ptr_local(token == 0 ? rvm::tok_left(word) : token);
  for (int n = 0; n < kMaxBlanksBeforeOne && r.consume(u.one_blank, from); ++n) {
  }
  const rvm::PtrVar p = r.ptr_local(from.get());
  if (!r.consume(u.one_stem, p)) return false;
  const uint32_t word_end = rvm::tok_right(word);
  const bool bare = r.only_marks_between(p.get(), word_end, u.inp.number);
  if (!bare && !(r.consume(u.one_s, p) && r.only_marks_between(p.get(), word_end, u.inp.number))) return false;
  if (feminine) {
    r.insert(u.one_feminine, from, p);
  } else if (case_form != nullptr) {
    r.insert(*case_form, from, p);
  } else if (!bare) {
    r.consume(u.one_stem, from);
    r.erase(u.inp.number, from, p);
  }
  return true;
}

// The span's letters are the text's; `at` is the caller's scratch pointer
// (a loop over many texts takes no local cell for each).
inline bool span_is(rvm::Rule& r, const rvm::PtrVar& at, const rvm::PtrVar& start, const rvm::PtrVar& end,
                    const rvm::use::Text& t) {
  at.set(r, start.get());
  return r.consume(t, at) && r.same(at, end);
}

// The span is a number word or ends in one: a teen's, a compound's tens
// and its hundreds end in a word of the set (achtzehn, zweiundzwanzig,
// zweihundert). `at` is the caller's scratch pointer.
template <class U>
bool ends_in_number_word(rvm::Rule& r, const U& u, const rvm::PtrVar& at, const rvm::PtrVar& start,
                         const rvm::PtrVar& end) {
  const text::InputChars in(r, u.inp.number, 0);
  for (uint32_t x = end.get(); !r.only_marks_between(start.get(), x, u.inp.number);) {
    x = in.left_of(x, 1);
    if (x == 0) return false;
    at.set(r, x);
    if (r.in_set(u.joined_numbers, u.inp.number, at, end)) return true;
  }
  return false;
}

// A second count joined to a first by und or oder stands in the case the
// word before the first asks for (mit 3 Zi. und 78 m²: mit drei Zimmern und
// achtundsiebzig Quadratmetern). start..end is the word before the second
// count's number; where it joins such a count, whose number is a number
// word or the dative's one, it moves to the word before that number.
template <class U>
bool past_joined_count(rvm::Rule& r, const U& u, const rvm::PtrVar& start, const rvm::PtrVar& end) {
  const rvm::PtrVar at = r.ptr_local();
  if (!span_is(r, at, start, end, u.joined_und) && !span_is(r, at, start, end, u.joined_oder)) return false;
  const rvm::PtrVar word_start = r.ptr_local(), word_end = r.ptr_local(), from = r.ptr_local(start.get());
  if (!r.call(u.previous_word, word_start, word_end, from)) return false;
  from.set(r, word_start.get());
  if (!r.call(u.previous_word, word_start, word_end, from)) return false;
  if (!ends_in_number_word(r, u, at, word_start, word_end) &&
      !span_is(r, at, word_start, word_end, u.one_dative) &&
      !span_is(r, at, word_start, word_end, u.one_dative_feminine))
    return false;
  from.set(r, word_start.get());
  if (!r.call(u.previous_word, word_start, word_end, from)) return false;
  start.set(r, word_start.get());
  end.set(r, word_end.get());
  return true;
}

}  // namespace dede61::numbers
