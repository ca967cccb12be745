// The number words that agree with the noun after them: the short form un
// the number reader leaves marked becomes uno before a masculine noun that
// begins as lo's nouns do (and where no noun follows), una before a
// feminine noun that begins with a consonant, and stays un otherwise
// (un libro, un'amica). The phrase is built before the letters are read,
// so the letter rules read the changed word; a word whose phones are
// written already takes the ending's phone as well.
#include <cstdint>
#include <vector>

#include "Engine/Languages/itit61/categories/categories.h"
#include "Engine/Languages/itit61/word_stage/word_stage.h"

namespace itit61::categories {
namespace {

using rvm::PtrVar;
using rvm::use::Text;

#define ADJUST_NUMBERS_USES(X)                    \
  X(Fences, fence, "gender.fence")                \
  X(Stream, word, "word")                         \
  X(Field, reproc, "word.reproc")                 \
  X(Value, no, "word.reproc=no")                  \
  X(Short, curr_lang, "current_language")         \
  X(Short, italian, "language_italian")           \
  X(Rule, assign, "assign_gender_to_ital_number")
RVM_USES(AdjustNumbersUses, ADJUST_NUMBERS_USES);

bool adjust_numbers(rvm::Rule& r, const AdjustNumbersUses& u, PtrVar start, PtrVar end) {
  const int32_t fence = u.fence.data()[0];
  const PtrVar run_end = r.ptr_local();
  // The phrase's first word lies after its own boundary; the words after
  // it are fenced in.
  uint32_t token = r.token_after(start.get(), u.word, end.get());
  for (auto walk = r.walk(); token != 0; walk.step()) {
    if (r.token_is(token, u.no)) {
      token = r.token_after(rvm::tok_right(token), u.word, end.get(), fence);
      continue;
    }
    const int32_t kind = r.field(token, u.reproc);
    uint32_t last = token;
    for (uint32_t next = 0;
         (next = r.token_after(rvm::tok_right(last), u.word, end.get(), fence)) != 0 && r.field(next, u.reproc) == kind;
         walk.step())
      last = next;
    run_end.set(r, rvm::tok_right(last));
    if (u.curr_lang.get(r) == u.italian.get(r)) r.call(u.assign, run_end);
    token = r.token_after(rvm::tok_right(last), u.word, end.get(), fence);
  }
  return true;
}

#define DETERMINE_GENDER_USES(X)                  \
  X(Stream, inp, "inp")                           \
  X(Set, masculine_in_a, "nouns.masculine_in_a")  \
  X(Set, feminine_other, "nouns.feminine_other")  \
  X(Text, E1, "gender.E1")                        \
  X(Text, E2, "gender.E2")                        \
  X(Short, noun_gender, "noun_gender")            \
  X(Short, masc, "gender_masc")                   \
  X(Short, fem, "gender_fem")
RVM_USES(DetermineGenderUses, DETERMINE_GENDER_USES);

// The letters from the end spell the literal.
bool ends_with(const rvm::Rule& r, const std::vector<uint32_t>& letters, const Text& t) {
  return spells_at(r, letters, static_cast<int>(letters.size()) - t.count, t);
}

bool determine_ital_gender(rvm::Rule& r, const DetermineGenderUses& u, PtrVar start, PtrVar end) {
  u.noun_gender.set(r, int16_t{0});
  const std::vector<uint32_t> letters = word_stage::tokens_from_to(r, u.inp, start.get(), end.get());
  const bool feminine = r.in_set(u.feminine_other, u.inp, start, end) ||
                        (ends_with(r, letters, u.E1) ? !r.in_set(u.masculine_in_a, u.inp, start, end)
                                                     : ends_with(r, letters, u.E2));
  u.noun_gender.set(r, feminine ? u.fem.get(r) : u.masc.get(r));
  return true;
}

#define ASSIGN_GENDER_USES(X)                     \
  X(Fences, fence, "gender.fence")                \
  X(Stream, inp, "inp")                           \
  X(Stream, word, "word")                         \
  X(Value, nounadj, "word.category=nounadj")      \
  X(Value, undef, "word.category=undef")          \
  X(Value, inf, "word.subcat=inf")                \
  X(Value, pastpart, "word.subcat=pastpart")      \
  X(Value, vowel, "inp.letter_type=vow")          \
  X(Value, consonant, "inp.letter_type=con")      \
  X(Stream, phone, "phone")                       \
  X(Text, A, "gender.A")                          \
  X(Text, B, "gender.B")                          \
  X(Text, A_phone, "gender.A_phone")              \
  X(Text, B_phone, "gender.B_phone")              \
  X(Text, I1, "gender.I1") X(Text, I2, "gender.I2") X(Text, I3, "gender.I3") \
  X(Text, I4, "gender.I4") X(Text, I5, "gender.I5") X(Text, I6, "gender.I6") \
  X(Text, I7, "gender.I7")                        \
  X(Short, noun_gender, "noun_gender")            \
  X(Short, masc, "gender_masc")                   \
  X(Rule, gender, "determine_ital_gender")
RVM_USES(AssignGenderUses, ASSIGN_GENDER_USES);

bool assign_gender_to_ital_number(rvm::Rule& r, const AssignGenderUses& u, PtrVar run_end) {
  // The function words wrote un's phones when the phrase was tagged, and
  // the letter rules pass over a word that has phones: the ending's phone
  // goes in with its letter, or uno and una would still be said un.
  const uint32_t last = r.token_before(run_end.get(), u.word);
  const bool said = last != 0 && r.token_between(r.context(rvm::tok_left(last), u.phone),
                                                 r.context(run_end.get(), u.phone), u.phone);
  auto append = [&](const Text& t) {
    r.insert_before(t, run_end);
    if (said) r.insert_before(&t == &u.A ? u.A_phone : u.B_phone, run_end);
    return true;
  };
  const uint32_t next = r.token_after(run_end.get(), u.word, 0, u.fence.data()[0]);
  if (next == 0) return append(u.A);
  if (!r.token_is_any(next, u.nounadj, u.inf, u.pastpart, u.undef)) return append(u.A);
  const PtrVar next_start = r.ptr_local(rvm::tok_left(next)), next_end = r.ptr_local(rvm::tok_right(next));
  r.call(u.gender, next_start, next_end);
  const std::vector<uint32_t> l = word_stage::tokens_from_to(r, u.inp, rvm::tok_left(next), rvm::tok_right(next));
  auto letter = [&](std::size_t k, const Text& t) { return k < l.size() && r.token_named(l[k], t); };
  auto letter_is = [&](std::size_t k, const rvm::use::Value& v) { return k < l.size() && r.token_is(l[k], v); };
  auto begins = [&](const Text& t) { return spells_at(r, l, 0, t); };
  if (u.noun_gender.get(r) == u.masc.get(r)) {
    const bool lo_noun = letter(0, u.I1) || (letter(0, u.I2) && letter_is(1, u.consonant)) ||
                         (letter(0, u.I3) && (letter(1, u.I2) || letter(1, u.I4))) ||
                         begins(u.I5) ||
                         (letter(0, u.I6) && letter_is(1, u.vowel)) || (letter(0, u.I7) && letter_is(1, u.vowel));
    if (lo_noun) return append(u.A);
    return true;
  }
  if (letter_is(0, u.consonant)) return append(u.B);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(adjust_numbers, 2);
RVM_SHARED_LOCALS(determine_ital_gender, 2);
RVM_SHARED_LOCALS(assign_gender_to_ital_number, 3);

}  // namespace itit61::categories
