// Italian thousands, millions and billions. Each reader splits off its
// leading part (the last three, six or nine digits, each group with the
// group separator before it when one is written), reads it with the
// group readers, puts the unit word after it and hands the rest down:
// billions to millions, millions to thousands, thousands to hundreds.
// A part that reads as one takes the singular word: mille, un milione,
// un miliardo.
#include <cstdint>

#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Languages/itit61/numbers/numbers.h"

namespace itit61::numbers {
namespace {

using rvm::PtrVar;
using namespace ::lang_common::text::numbers;

#define LARGE_DIGIT_USES(X)                        \
  X(Stream, inp, "inp")                            \
  X(Value, digit_type, "inp.character_type=digit") \
  X(Texts, digit, "numbers.digit0..numbers.digit9") \
  X(Text, group, "numbers.group_separator")        \
  X(Short, num_digits, "num_digits")

// The position n characters left of pos, or 0 when fewer precede.
uint32_t advance_left(const rvm::Rule& r, int32_t inp, uint32_t pos, int n) {
  for (int i = 0; i < n && pos != 0; ++i) {
    const uint32_t t = char_before(r, inp, pos);
    pos = t == 0 ? 0u : before(t);
  }
  return pos;
}

// The position left of the last n groups of three digits, each with the
// group separator before it when one is written.
uint32_t leading_part_end(const rvm::Rule& r, int32_t inp, const rvm::use::Text& group, uint32_t end, int n) {
  uint32_t at = end;
  for (int g = 0; g < n && at != 0; ++g) {
    at = advance_left(r, inp, at, 3);
    uint32_t from = 0;
    if (at != 0 && spells_before(r, inp, at, group, &from)) at = from;
  }
  return at;
}

// The digits from start up to end are zeros before a last one (001, 01):
// a part of a longer number that reads as one, as a lone one does.
template <class U>
bool zeros_then_one(const rvm::Rule& r, const U& u, uint32_t start, uint32_t end) {
  int zeros = 0;
  const uint32_t stop = r.next_token(end, u.inp);
  for (uint32_t at = start; at != 0;) {
    const uint32_t t = char_after(r, u.inp, at);
    if (t == 0 || t == stop) return false;
    const int k = digit_value(r, u, t);
    if (k == 1) return zeros > 0 && r.next_token(past(t), u.inp) == stop;
    if (k != 0) return false;
    ++zeros;
    at = past(t);
  }
  return false;
}

// Only zeros (and, when separators count, group separators) lie from
// the position up to end.
template <class U>
bool only_zeros_to(const rvm::Rule& r, const U& u, uint32_t from, uint32_t end, bool separators) {
  const uint32_t stop = r.next_token(end, u.inp);
  for (uint32_t at = from; at != 0;) {
    const uint32_t t = char_after(r, u.inp, at);
    if (t == 0 || t == stop) return true;
    if (digit_value(r, u, t) != 0 && !(separators && r.token_named(t, u.group))) return false;
    at = past(t);
  }
  return true;
}

// A bare million (or billion) before a follower: zeros and separators
// only after the leading one, and F1, F2 or F3 right after the number.
// The one stays a digit there, for the reader of what follows.
template <class U>
bool bare_before_follower(const rvm::Rule& r, const U& u, uint32_t from, uint32_t end) {
  if (!only_zeros_to(r, u, from, end, true)) return false;
  const uint32_t next = char_after(r, u.inp, end);
  return next != 0 && (r.token_named(next, u.follower_1) || r.token_named(next, u.follower_2) ||
                       r.token_named(next, u.follower_3));
}

#define THOUSANDS_USES(X)                                \
  LARGE_DIGIT_USES(X)                                    \
  X(Stream, char_count, "char_count")                    \
  X(Streams, char_count_only, "numbers.char_count_stream") \
  X(Text, silent_group, "numbers.silent_group")          \
  X(Text, thousand, "numbers.mille")                     \
  X(Text, thousands_suffix, "numbers.mila")              \
  X(Rule, single, "convert_ital_single_digit")           \
  X(Rule, two, "convert_ital_double")                    \
  X(Rule, hundreds, "convert_ital_hundreds")             \
  X(Rule, medial_digits, "delete_medial_digits")         \
  X(Rule, drop_right, "delete_inp_from_right")
RVM_USES(ThousandsUses, THOUSANDS_USES);

// Four to six digits: mille for a lone one (also for 001 inside a longer
// number: un milione mille), else the part's words and mila
// (duemila, duecentomila); a part of three zeros says nothing.
bool convert_ital_thousands(rvm::Rule& r, const ThousandsUses& u, PtrVar start, PtrVar end) {
  const PtrVar mid = r.ptr_local(leading_part_end(r, u.inp, u.group, end.get(), 1));
  if (mid.get() == 0) return true;
  const int16_t n = u.num_digits.get(r);
  const bool one = zeros_then_one(r, u, start.get(), mid.get());
  if (!one) {
    if (n == 6) r.call(u.hundreds, start, mid);
    else if (n == 5) r.call(u.two, start, mid);
    else if (digit_at(r, u, start.get()) != 1) r.call(u.single, start, mid);
  }
  if (!((one || digit_at(r, u, start.get()) == 1) && r.insert(u.thousand, start, mid)) &&
      !spells(r, u.inp, start.get(), u.silent_group, nullptr)) {
    r.call(u.medial_digits, mid);
    if (!insert_at(r, u.thousands_suffix, mid)) return false;
  }
  uint32_t after_separator = 0;
  if (spells(r, u.inp, mid.get(), u.group, &after_separator)) {
    const PtrVar last = r.ptr_local(after_separator);
    // A separator where the input was counted stays, so that the count
    // keeps its mark.
    if (r.synced(mid, u.char_count_only)) mid.set(r, last.get());
    else r.call(u.drop_right, mid, last);
  }
  r.call(u.hundreds, mid, end);
  return true;
}

#define MILLIONS_USES(X)                                 \
  LARGE_DIGIT_USES(X)                                    \
  X(Short, lone_one, "lone_one")                         \
  X(Text, silent_group, "numbers.silent_group")          \
  X(Text, short_one, "numbers.short_one")                \
  X(Text, million, "numbers.milione")                    \
  X(Text, millions, "numbers.milioni")                   \
  X(Text, joining, "numbers.joining_word")               \
  X(Text, follower_1, "numbers.follower_1")              \
  X(Text, follower_2, "numbers.follower_2")              \
  X(Text, follower_3, "numbers.follower_3")              \
  X(Rule, single, "convert_ital_single_digit")           \
  X(Rule, two, "convert_ital_double")                    \
  X(Rule, hundreds, "convert_ital_hundreds")             \
  X(Rule, thousands, "convert_ital_thousands")
RVM_USES(MillionsUses, MILLIONS_USES);

// A leading part that is one (1, or 001 in a longer number): the short
// one in its place unless the number is bare before a follower, and the
// singular word due.
template <class U>
void lone_one_part(rvm::Rule& r, const U& u, const PtrVar& start, const PtrVar& mid, const PtrVar& end) {
  u.lone_one.set(r, int16_t{1});
  if (!bare_before_follower(r, u, mid.get(), end.get())) r.insert(u.short_one, start, mid);
}

// Seven to nine digits: the millions part, milione after one (un milione)
// and milioni after any other, then the last six digits after the joining
// word, unless they are all zeros.
bool convert_ital_millions(rvm::Rule& r, const MillionsUses& u, PtrVar start, PtrVar end) {
  const PtrVar mid = r.ptr_local(leading_part_end(r, u.inp, u.group, end.get(), 2));
  if (mid.get() == 0) return true;
  const int16_t n = u.num_digits.get(r);
  if (zeros_then_one(r, u, start.get(), mid.get())) lone_one_part(r, u, start, mid, end);
  else if (n == 9) r.call(u.hundreds, start, mid);
  else if (n == 8) r.call(u.two, start, mid);
  else if (digit_value(r, u, char_before(r, u.inp, mid.get())) == 1) lone_one_part(r, u, start, mid, end);
  else r.call(u.single, start, mid);
  if (u.lone_one.get(r) == 1) {
    if (!insert_at(r, u.million, mid)) return false;
    u.lone_one.set(r, int16_t{0});
  } else if (!spells(r, u.inp, start.get(), u.silent_group, nullptr)) {
    if (!insert_at(r, u.millions, mid)) return false;
  }
  uint32_t after_separator = 0;
  if (spells(r, u.inp, mid.get(), u.group, &after_separator)) mid.set(r, after_separator);
  u.num_digits.set(r, int16_t{6});
  r.call(u.thousands, mid, end);
  if (!only_zeros_to(r, u, mid.get(), end.get(), false) && !insert_at(r, u.joining, mid)) return false;
  return true;
}

#define BILLIONS_USES(X)                                 \
  LARGE_DIGIT_USES(X)                                    \
  X(Short, lone_one, "lone_one")                         \
  X(Text, short_one, "numbers.short_one")                \
  X(Text, billion, "numbers.miliardo")                   \
  X(Text, billions, "numbers.miliardi")                  \
  X(Text, joining, "numbers.joining_word")               \
  X(Text, follower_1, "numbers.follower_1")              \
  X(Text, follower_2, "numbers.follower_2")              \
  X(Text, follower_3, "numbers.follower_3")              \
  X(Rule, two, "convert_ital_double")                    \
  X(Rule, hundreds, "convert_ital_hundreds")             \
  X(Rule, millions, "convert_ital_millions")             \
  X(Rule, char_name, "ital_char_name")
RVM_USES(BillionsUses, BILLIONS_USES);

// Ten to twelve digits: the billions part, miliardo after one and
// miliardi after any other (a lone digit other than one by its name:
// due miliardi), then the last nine digits.
bool convert_ital_billions(rvm::Rule& r, const BillionsUses& u, PtrVar start, PtrVar end) {
  const PtrVar mid = r.ptr_local(leading_part_end(r, u.inp, u.group, end.get(), 3));
  if (mid.get() == 0) return true;
  const int16_t n = u.num_digits.get(r);
  if (n == 12) r.call(u.hundreds, start, mid);
  else if (n == 11) r.call(u.two, start, mid);
  else if (digit_value(r, u, char_before(r, u.inp, mid.get())) == 1) lone_one_part(r, u, start, mid, end);
  else r.call(u.char_name, start, mid);
  if (u.lone_one.get(r) == 1) {
    if (!insert_at(r, u.billion, mid)) return false;
    u.lone_one.set(r, int16_t{0});
  } else if (!insert_at(r, u.billions, mid)) {
    return false;
  }
  uint32_t after_separator = 0;
  if (spells(r, u.inp, mid.get(), u.group, &after_separator)) mid.set(r, after_separator);
  u.num_digits.set(r, int16_t{9});
  r.call(u.millions, mid, end);
  if (!only_zeros_to(r, u, mid.get(), end.get(), true) && !insert_at(r, u.joining, mid)) return false;
  return true;
}

}  // namespace

RVM_SHARED(convert_ital_thousands);
RVM_SHARED(convert_ital_millions);
RVM_SHARED(convert_ital_billions);

}  // namespace itit61::numbers
