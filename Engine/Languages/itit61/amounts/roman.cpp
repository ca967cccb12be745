// Italian Roman numerals, read as ordinals in the gender of the words
// around them (Luigi XIV: quattordicesimo; la II guerra: seconda). Only I,
// V and X make a numeral; one that could be a word or a lone letter (I, V,
// X, VI) needs a name or a word of its own sets next to it.
#include <cstdint>

#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/itit61/amounts/amounts.h"

namespace itit61::amounts {
namespace roman {

using rvm::PtrVar;
using Text = rvm::use::Text;
using namespace ::lang_common::text::numbers;

#define ROMAN_USES(X)                                          \
  X(Stream, inp, "inp")                                        \
  X(Value, upper, "inp.letcase=upper")                         \
  X(Ptr, sent_start, "sent_start")                             \
  X(Value, blank, "inp.name= ")                                \
  X(Text, introducer, "anno.introducer")                       \
  X(Text, open, "spr.open")                                    \
  X(Texts, letters, "roman.I roman.V roman.X")                 \
  X(Text, one, "roman.I")                                      \
  X(Text, short_pair, "roman.VI")                              \
  X(Set, around, "roman.around")                               \
  X(Set, after_number, "numbers.after_number")                   \
  X(Set, after, "roman.after")                                 \
  X(Rule, previous, "find_previous_word")                      \
  X(Rule, next, "find_next_word")                              \
  X(Rule, proper_name, "is_proper_name")                       \
  X(Rule, to_digits, "convert_roman_nums")                     \
  X(Rule, to_ordinal, "convert_roman_num_to_ordinal")
RVM_USES(RomanUses, ROMAN_USES);

// Capitals of I, V and X only; a short one read only where the words
// around it license it. Nothing changes before the numeral is accepted.
bool convert_ital_roman_num(rvm::Rule& r, const RomanUses& u, PtrVar seq_beg, PtrVar seq_end) {
  const Spelling s = spelling(r, u.inp, seq_beg.get(), seq_end.get());
  if (s.n == 0) return false;
  for (uint32_t t = r.token_after(seq_beg.get(), u.inp), k = 0; k < static_cast<uint32_t>(s.n); ++k) {
    if (!r.token_is(t, u.upper)) return false;
    bool roman = false;
    for (const Text& l : u.letters) roman = roman || r.token_named(t, l);
    if (!roman) return false;
    t = r.token_after(past(t), u.inp);
  }
  if (s.n == 1 || spells_exactly(s, {&u.short_pair})) {
    const PtrVar ps = r.ptr_local(), pe = r.ptr_local(), ns = r.ptr_local(), ne = r.ptr_local();
    bool licensed = false;
    if (r.call(u.previous, ps, pe, seq_beg)) licensed = r.call(u.proper_name, ps) || r.in_set(u.around, u.inp, ps, pe);
    if (!licensed) {
      // A lone I opening the sentence is the article.
      const uint32_t start = u.sent_start.get(r);
      const bool at_start = ::lang_common::text::opens_sentence_at(r, u, start, seq_beg.get());
      if (at_start && spells_exactly(s, {&u.one})) return false;
      if (!r.call(u.next, seq_end, ns, ne)) return false;
      if (!r.in_set(u.after_number, u.inp, ns, ne) && !r.in_set(u.after, u.inp, ns, ne) &&
          !r.in_set(u.around, u.inp, ns, ne))
        return false;
    }
  }
  if (!r.call(u.to_digits, seq_beg, seq_end)) return false;
  r.call(u.to_ordinal, seq_beg, seq_end);
  return true;
}

#define TO_ORDINAL_USES(X)                                \
  X(Short, gender, "gender")                              \
  X(Short, gender_2, "gender_2")                          \
  X(Short, num_kind, "num_kind")                          \
  X(Short, kind_ordinal, "kind_ordinal")                  \
  X(Text, mark_masculine, "roman.mark_masculine")         \
  X(Text, mark_feminine, "roman.mark_feminine")           \
  X(Rule, assign, "assign_gend_to_ital_roman_num")        \
  X(Rule, digits, "convert_digits")                       \
  X(Rule, ordinal, "convert_ital_ordinal")
RVM_USES(ToOrdinalUses, TO_ORDINAL_USES);

// The digits the numeral became, with the gender's mark after them, are
// read as an ordinal.
bool convert_roman_num_to_ordinal(rvm::Rule& r, const ToOrdinalUses& u, PtrVar seq_beg, PtrVar seq_end) {
  r.call(u.assign, seq_beg, seq_end);
  r.insert_before(u.gender.get(r) == u.gender_2.get(r) ? u.mark_feminine : u.mark_masculine, seq_end);
  // The position between the digits and the mark.
  const PtrVar words_end = r.ptr_local(), mark_end = r.ptr_local(seq_end.get());
  r.keep_left(words_end);
  r.call(u.digits, seq_beg, words_end);
  if (u.num_kind.get(r) != u.kind_ordinal.get(r)) r.call(u.ordinal, words_end, mark_end);
  return true;
}

#define ASSIGN_USES(X)                                    \
  X(Stream, inp, "inp")                                   \
  X(Short, gender, "gender")                              \
  X(Short, gender_1, "gender_1")                          \
  X(Short, gender_2, "gender_2")                          \
  X(Short, noun_gender, "noun_gender")                    \
  X(Text, i, "roman.I")                                   \
  X(Text, l, "roman.gender.l")                            \
  X(Text, de, "roman.gender.de")                          \
  X(Text, la, "roman.gender.la")                          \
  X(Text, del, "roman.gender.del")                        \
  X(Text, passes_on, "roman.gender.verso")                \
  X(Rule, previous, "find_previous_word")                 \
  X(Rule, next, "find_next_word")                         \
  X(Rule, gender_of, "determine_ital_gender")
RVM_USES(AssignUses, ASSIGN_USES);

// The gender from the article before the numeral (il, del; la, della),
// else from the word before it, or from the word after it when there is
// none before or the one before says nothing of it.
bool assign_gend_to_ital_roman_num(rvm::Rule& r, const AssignUses& u, PtrVar seq_beg, PtrVar seq_end) {
  u.gender.set(r, int16_t{0});
  const PtrVar ws = r.ptr_local(), we = r.ptr_local(), ns = r.ptr_local(), ne = r.ptr_local();
  // The noun's gender test writes its own variable; the ordinal's mark is
  // chosen from this rule's, so the answer is carried over (la parte II is
  // seconda, not secondo).
  auto gender_of = [&](const PtrVar& b, const PtrVar& e) {
    r.call(u.gender_of, b, e);
    u.gender.set(r, u.noun_gender.get(r));
  };
  auto from_next = [&] {
    if (r.call(u.next, seq_end, ns, ne)) gender_of(ns, ne);
    return true;
  };
  if (!r.call(u.previous, ws, we, seq_beg)) return from_next();
  const Spelling w = spelling(r, u.inp, ws.get(), we.get());
  if (spells_exactly(w, {&u.i, &u.l}) || spells_exactly(w, {&u.de, &u.l})) {
    u.gender.set(r, u.gender_1.get(r));
  } else if (spells_exactly(w, {&u.la}) || spells_exactly(w, {&u.del, &u.la})) {
    u.gender.set(r, u.gender_2.get(r));
  } else if (spells_exactly(w, {&u.passes_on})) {
    return from_next();
  } else {
    gender_of(ws, we);
  }
  return true;
}

}  // namespace roman

using roman::assign_gend_to_ital_roman_num;
using roman::convert_ital_roman_num;
using roman::convert_roman_num_to_ordinal;
RVM_SHARED_LOCALS(convert_ital_roman_num, 4);
RVM_SHARED_LOCALS(convert_roman_num_to_ordinal, 2);
RVM_SHARED_LOCALS(assign_gend_to_ital_roman_num, 4);

}  // namespace itit61::amounts
