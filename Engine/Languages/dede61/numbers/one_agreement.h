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

#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::numbers {

#define GER_ONE_AGREEMENT_USES(X)           \
  X(Stream, word, "word")                   \
  X(Stream, char_count, "char_count")       \
  X(Text, one_stem, "one.stem")             \
  X(Text, one_s, "one.s")                   \
  X(Text, one_feminine, "one.feminine")     \
  X(Text, one_blank, "blank")

// The prepositions that ask for the dative of the count after them (in 12
// Mon.: Monaten, nach 10 km: Kilometern), small and at a sentence's start.
#define GER_ABBR_DATIVE_WORDS                                                                              \
  "abbr.dative.in abbr.dative.nach abbr.dative.vor abbr.dative.seit abbr.dative.mit abbr.dative.von "      \
  "abbr.dative.zu abbr.dative.binnen abbr.dative.In abbr.dative.Nach abbr.dative.Vor abbr.dative.Seit "    \
  "abbr.dative.Mit abbr.dative.Zu"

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

}  // namespace dede61::numbers
