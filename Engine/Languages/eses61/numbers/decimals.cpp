// The digits after a decimal separator: the separator read as its word (a
// point after the word of a numbered part as its point), then two decimals
// as a group, three as hundreds, and any other run (one decimal, four or
// more, or one that begins with the null digit) digit by digit.
#include "Engine/Languages/eses61/numbers/readers.h"

#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/number_chart.h"

namespace eses61::numbers {
namespace {

using rvm::PtrVar;

#define DECIMALS_USES(X)                                        \
  X(Stream, inp, "inp")                                         \
  X(Value, digit, "inp.character_type=digit")                   \
  X(Short, num_type, "num_type")                                \
  X(Short, prev_token_type, "prev_token_type")                  \
  X(Texts, digits, "numbers.digit0..numbers.digit9")            \
  X(Text, decimal, "numbers.decimal_separator")                 \
  X(Text, other_decimal, "numbers.other_decimal_separator")     \
  X(Text, point_word, "numbers.point_word")                     \
  X(Stream, word, "word")                                       \
  X(Text, section_point, "numbers.section_point")               \
  X(Text, section_point_word, "numbers.section_point_word")     \
  X(Set, section_words, "numbers.section_words")                \
  X(Set, joiners, "abbr.and_or")                                \
  X(Texts, section_spelled, "numbers.usb_spelled numbers.hdmi_spelled numbers.php_spelled numbers.version_spelled " \
                            "numbers.ieee_spelled numbers.tls_spelled numbers.ssl_spelled "                \
                            "numbers.http_spelled")                                                       \
  X(Rule, two, "convert_span_double")                           \
  X(Rule, hundreds, "convert_span_hundreds")                    \
  X(Rule, spell, "single_chars")
RVM_USES(DecimalsUses, DECIMALS_USES);

bool add_span_point_digits(rvm::Rule& r, const DecimalsUses& u, PtrVar a, PtrVar b) {
  const uint32_t sep = r.next_token(a.get(), u.inp);
  if (sep == 0 || !(r.token_named(sep, u.decimal) || r.token_named(sep, u.other_decimal))) return false;
  const PtrVar c = r.ptr_local(rvm::tok_right(sep)), end = r.ptr_local(c.get());
  int digits = 0;
  bool all_null = true;
  for (uint32_t t = r.next_token(c.get(), u.inp); t != 0 && r.token_is(t, u.digit);
       t = r.next_token(rvm::tok_right(t), u.inp)) {
    ++digits;
    if (digit_value(r, u.digits, t) != 0) all_null = false;
    end.set(r, rvm::tok_right(t));
  }
  if (digits == 0) return false;
  u.num_type.set(r, kDecimal);
  // After the word of a numbered part the point is its numbering's; so it
  // is after a standard's or a language's capitals, spelled by now as
  // their letters' names (USB 3.0, HDMI 2.1, PHP 8.2, TLS 1.3: u ese be).
  // A second number that y or o joins to one after such a word is numbered
  // so too (aulas 1.1 y 1.2: the second was read with coma). Farther back
  // the earlier number's own point tells, past the letters written against
  // it (802.11ax y 802.11n: a equis pushed the standard's word out of
  // reach); a decimal's coma met first ends the look.
  constexpr int kJoinedReach = 4, kChainReach = 8;
  int words = 0;
  bool joined = false, decimal_first = false;
  const bool section =
      r.token_named(sep, u.section_point) &&
      ::lang_common::text::word_earlier_where(r, u, a.get(), kChainReach, [&](const PtrVar& ws, const PtrVar& we) {
        if (++words == 1) joined = r.in_set(u.joiners, u.inp, ws, we);
        else if (!joined) return false;
        if (words > kJoinedReach) {
          // The point words stand with a gap on either side.
          const uint32_t gap = r.next_token(we.get(), u.inp);
          if (gap == 0) return false;
          const uint32_t past = rvm::tok_right(gap);
          if (::lang_common::text::numbers::spells_before(r, u.inp, past, u.section_point_word)) return true;
          decimal_first = ::lang_common::text::numbers::spells_before(r, u.inp, past, u.point_word);
          return decimal_first;
        }
        if (r.in_set(u.section_words, u.inp, ws, we)) return true;
        for (const rvm::use::Text& spelled : u.section_spelled)
          if (::lang_common::text::numbers::spells_before(r, u.inp, we.get(), spelled)) return true;
        return false;
      }) != 0 && !decimal_first;
  if (!r.insert(section ? u.section_point_word : u.point_word, a, c)) return false;
  const bool leads_null = digit_value(r, u.digits, r.next_token(c.get(), u.inp)) == 0;
  if (!all_null && !leads_null && digits == 2) r.call(u.two, c, end);
  else if (!all_null && !leads_null && digits == 3) r.call(u.hundreds, c, end);
  else r.call(u.spell, c, end);
  u.prev_token_type.set(r, kNumberToken);
  return b.set(r, end.get());
}

}  // namespace

RVM_SHARED_LOCALS(add_span_point_digits, 4);

}  // namespace eses61::numbers
