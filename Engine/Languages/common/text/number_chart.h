// The chart walks the number readers share: the input character right of
// a position, the position after it, whether it is a given digit, and the
// run of digits that starts there. They read the chart without moving the
// scan, so a reader can look ahead before it decides to change anything.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Languages/common/text/letter_case.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::text::numbers {

// The input character right of the position (over marks); 0 when none.
inline uint32_t char_after(const rvm::Rule& r, int32_t inp, uint32_t pos) {
  return pos == 0 ? 0u : r.next_token(pos, inp);
}
// The input character left of the position; 0 when none.
inline uint32_t char_before(const rvm::Rule& r, int32_t inp, uint32_t pos) {
  return pos == 0 ? 0u : r.next_token(pos, inp, rvm::Dir::left);
}
// The position after a character.
inline uint32_t past(uint32_t tok) { return rvm::tok_right(tok); }
// The position before a character.
inline uint32_t before(uint32_t tok) { return rvm::tok_left(tok); }

// The position n characters right of pos, or 0 when fewer follow.
inline uint32_t advance(const rvm::Rule& r, int32_t inp, uint32_t pos, int n) {
  for (int i = 0; i < n && pos != 0; ++i) {
    const uint32_t t = char_after(r, inp, pos);
    pos = t == 0 ? 0u : past(t);
  }
  return pos;
}

// A pointer local of the rule holding a mark.
inline rvm::PtrVar at(rvm::Rule& r, uint32_t mark) { return r.ptr_local(mark); }

// The value of a digit character (0-9), -1 for any other character. The
// digits are told apart by the ten digit literals, in their order.
template <class U>
int digit_value(const rvm::Rule& r, const U& u, uint32_t tok) {
  if (tok == 0 || !r.token_is(tok, u.digit_type)) return -1;
  for (int k = 0; k < 10; ++k)
    if (r.token_named(tok, u.digit[k])) return k;
  return -1;
}
template <class U>
int digit_at(const rvm::Rule& r, const U& u, uint32_t pos) {
  return digit_value(r, u, char_after(r, u.inp, pos));
}
// The value of the count digits from pos (an hour, the minutes, a year),
// which the caller has counted.
template <class U>
int digits_value(const rvm::Rule& r, const U& u, uint32_t pos, int count) {
  int v = 0;
  for (int k = 0; k < count; ++k, pos = advance(r, u.inp, pos, 1)) v = v * 10 + digit_at(r, u, pos);
  return v;
}
template <class U>
bool is_digit_at(const rvm::Rule& r, const U& u, uint32_t pos) {
  const uint32_t t = char_after(r, u.inp, pos);
  return t != 0 && r.token_is(t, u.digit_type);
}

// The number of digits from pos up to the first other character (at most
// limit), and the position after them in *end.
template <class U>
int digit_run(const rvm::Rule& r, const U& u, uint32_t pos, uint32_t* end, int limit = 1 << 20) {
  int n = 0;
  while (n < limit && is_digit_at(r, u, pos)) {
    pos = past(char_after(r, u.inp, pos));
    ++n;
  }
  if (end) *end = pos;
  return n;
}

// The walk both spellings share: each character's name matches the
// literal's by same(name, literal's name).
template <class Same>
inline bool spells_as(const rvm::Rule& r, int32_t inp, uint32_t pos, const rvm::use::Text& t, uint32_t* end,
                      Same same) {
  for (int i = 0; i < t.count; ++i) {
    const uint32_t c = char_after(r, inp, pos);
    if (c == 0 || !same(r.token_name(c, inp), t.data()[i])) return false;
    pos = past(c);
  }
  if (end) *end = pos;
  return true;
}

// The characters from pos spell the literal; *end is the position after it.
inline bool spells(const rvm::Rule& r, int32_t inp, uint32_t pos, const rvm::use::Text& t, uint32_t* end) {
  return spells_as(r, inp, pos, t, end, [](int32_t name, int32_t want) { return name == want; });
}

// The characters from pos spell the literal in either case ("Reais",
// "REAIS" for "reais"); *end is the position after them.
inline bool spells_any_case(const rvm::Rule& r, int32_t inp, uint32_t pos, const rvm::use::Text& t, uint32_t* end) {
  return spells_as(r, inp, pos, t, end, [inp](int32_t name, int32_t want) {
    return name == want || small_letter_value(inp, 0, name) == small_letter_value(inp, 0, want);
  });
}

// The input characters from one position to the other spell a member of
// the set as they stand or with their capitals as small letters (Y, De,
// KILOS for y, de, kilos). The capitals are put in small letters only for
// the look-up and given back whole: the reader asks, it does not lower the
// word, whose capitals later rules still read (an acronym, a name).
inline bool in_set_any_case(rvm::Rule& r, const rvm::use::Set& set, int32_t inp, const rvm::PtrVar& from,
                            const rvm::PtrVar& to) {
  if (r.in_set(set, inp, from, to)) return true;
  const rvm_stream_decl* d = rvm::stream_decl(inp);
  if (from.get() == 0 || to.get() == 0 || d->fields[0].type != rvm::kTypeEnum8) return false;
  struct Held {
    unsigned char* name;
    unsigned char was;
  };
  std::vector<Held> held;
  const uint32_t stop = char_after(r, inp, to.get());
  for (uint32_t p = from.get(); held.size() < 64;) {
    const uint32_t c = char_after(r, inp, p);
    if (c == 0 || c == stop) break;
    unsigned char* name = rvm::tok_data(c) + d->field_offsets[0];
    const int32_t small = small_letter_value(inp, 0, *name);
    if (small != *name) {
      held.push_back({name, *name});
      *name = static_cast<unsigned char>(small);
    }
    p = past(c);
  }
  const bool member = !held.empty() && r.in_set(set, inp, from, to);
  for (const Held& h : held) *h.name = h.was;
  return member;
}

// The characters just left of pos spell the literal; *from (when given)
// is the position before them.
template <class Same>
inline bool spells_before_as(const rvm::Rule& r, int32_t inp, uint32_t pos, const rvm::use::Text& t,
                             uint32_t* from, Same same) {
  for (int k = t.count - 1; k >= 0; --k) {
    const uint32_t c = char_before(r, inp, pos);
    if (c == 0 || !same(r.token_name(c, inp), t.data()[k])) return false;
    pos = before(c);
  }
  if (from) *from = pos;
  return true;
}
inline bool spells_before(const rvm::Rule& r, int32_t inp, uint32_t pos, const rvm::use::Text& t,
                          uint32_t* from = nullptr) {
  return spells_before_as(r, inp, pos, t, from, [](int32_t name, int32_t want) { return name == want; });
}
// The same in either case ("MILIONI" ends as "milioni" does).
inline bool spells_before_any_case(const rvm::Rule& r, int32_t inp, uint32_t pos, const rvm::use::Text& t,
                                   uint32_t* from = nullptr) {
  return spells_before_as(r, inp, pos, t, from, [inp](int32_t name, int32_t want) {
    return name == want || small_letter_value(inp, 0, name) == small_letter_value(inp, 0, want);
  });
}

// The count of characters between two positions (at most limit + 1).
inline int chars_between(const rvm::Rule& r, int32_t inp, uint32_t from, uint32_t to, int limit = 64) {
  int n = 0;
  const uint32_t stop = r.next_token(to, inp);
  for (uint32_t p = from; n <= limit; ++n) {
    const uint32_t c = char_after(r, inp, p);
    if (c == 0 || c == stop) break;
    p = past(c);
  }
  return n;
}

// Two positions stand at one place of the input: the same mark, or marks
// with no character between them (marks of other streams may lie
// between), whichever comes first.
inline bool same_place(const rvm::Rule& r, int32_t inp, uint32_t a, uint32_t b) {
  return a != 0 && b != 0 && (a == b || r.only_marks_between(a, b, inp) || r.only_marks_between(b, a, inp));
}

// The joiner right after the position, with a digit after it, becomes its
// words and the position moves past them (3mx4, 9x13: by). A program that
// writes the joiner in capitals too (9X13) gives its capital joiner.
template <class U>
bool join_numbers(rvm::Rule& r, const U& u, rvm::PtrVar pos) {
  uint32_t after_joiner = 0;
  bool joined = spells(r, u.inp, pos.get(), u.joiner, &after_joiner);
  if constexpr (requires { u.joiner_capital; }) {
    if (!joined) joined = spells(r, u.inp, pos.get(), u.joiner_capital, &after_joiner);
  }
  if (!(joined && is_digit_at(r, u, after_joiner))) return false;
  const rvm::PtrVar j = at(r, after_joiner);
  r.insert(u.joiner_words, pos, j);
  pos.set(r, j.get());
  return true;
}

// A letter and a mark against the number after them from beg: a lens's
// aperture (f/2.8, f/11: the slash), a film's age rating (K-16: the
// hyphen). The letter and the mark give way to the letter's reading (its
// name and a blank), so that the number is read after it; the mark was
// named. False, changing nothing, elsewhere. The view names the input
// stream inp and the digit (Value digit_type).
template <class U>
bool letter_before_number(rvm::Rule& r, const U& u, const rvm::PtrVar& beg, const rvm::use::Text& letter,
                          const rvm::use::Text& slash, const rvm::use::Text& reading) {
  const uint32_t f = char_after(r, u.inp, beg.get());
  if (f == 0 || !r.token_named(f, letter)) return false;
  const uint32_t s = char_after(r, u.inp, past(f));
  if (s == 0 || !r.token_named(s, slash) || !is_digit_at(r, u, past(s))) return false;
  const rvm::PtrVar to = r.ptr_local(past(s));
  return r.insert(reading, beg, to);
}

}  // namespace lang_common::text::numbers
