// A fraction after a Portuguese number: a fraction character (½) or a
// one-digit numerator, the slash and a one-digit denominator of two to
// nine (3/4), the denominator read as its ordinal (três quartos, um
// meio). Before a noun the fraction is read after the noun, on a copy
// of its characters (2 1/2 xícaras: duas xícaras e um meio, the noun
// right after the whole number), the digits left where they were; before
// the words of set 54 and at the end it is read in place, after e. A
// fraction standing alone is read in place, with no e.
#include <cstdint>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/text/minute_mark.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Languages/ptbr/numbers/numbers.h"

namespace ptbr::numbers {
namespace {

using rvm::PtrVar;
using namespace ::lang_common::text::numbers;

#define FRACTION_SHAPE_USES(X)                             \
  X(Stream, inp, "inp")                                    \
  X(Value, digit_type, "inp.character_type=digit")         \
  X(Value, fraction_type, "inp.character_type=fraction")   \
  X(Texts, digit, "numbers.digit0..numbers.digit9")        \
  X(Text, slash, "fractions.slash")

// The fraction's shape from the position: its end, or 0 when there is
// none there.
template <class U>
uint32_t fraction_shape(const rvm::Rule& r, const U& u, uint32_t at) {
  const uint32_t c = char_after(r, u.inp, at);
  if (c == 0) return 0;
  if (r.token_is(c, u.fraction_type)) return past(c);
  if (!r.token_is(c, u.digit_type)) return 0;
  uint32_t after_slash = 0;
  if (!spells(r, u.inp, past(c), u.slash, &after_slash)) return 0;
  const uint32_t d = char_after(r, u.inp, after_slash);
  return digit_value(r, u, d) >= 2 ? past(d) : 0;
}

#define PROCESS_FRACTION_USES(X)                         \
  FRACTION_SHAPE_USES(X)                                 \
  X(Value, letter_type, "inp.character_type=letter")     \
  X(Text, blank, "fractions.blank")                      \
  X(Text, lead_in, "fractions.lead_in")                  \
  X(Text, word_end, "numbers.word_end")                  \
  X(Short, mode, "number_kind")                          \
  X(Short, mode_fraction, "num_fraction")                \
  X(Short, gender, "number_gender")                      \
  X(Set, in_place_before, "fractions.read_in_place_before") \
  X(Set, part_of, "fractions.part_of")                   \
  X(Text, of, "fractions.of")                            \
  X(Text, half, "text.half_stem")                        \
  X(Token, word, "cur_word")                             \
  X(Field, reproc, "word.reproc")                        \
  X(Value, gendr, "word.reproc=gendr")                   \
  X(Text, inch_mark, "numbers.inch_after")               \
  X(Text, quote_space, "punct.space")                    \
  X(Text, half_inch, "char.half_inch")                   \
  X(Text, whole_inches, "numbers.whole_inches")          \
  X(Short, whole_is_one, "number_is_one")                \
  X(Rule, end_of_word, "end_of_word")                    \
  X(Rule, next_word, "find_next_word")                   \
  X(Rule, copy_string, "copy_string")                    \
  X(Rule, convert, "convert_por_fraction")
RVM_USES(ProcessFractionUses, PROCESS_FRACTION_USES);

// Called with one variable for both positions: the number's end in, the
// fraction's end out.
bool process_por_fraction(rvm::Rule& r, const ProcessFractionUses& u, PtrVar first, PtrVar last) {
  // A whole number's words (or digits) end where the fraction's search
  // starts: the fraction is that number's (dois e um meio). With none, it
  // stands alone, and is read where it stands with no e before it: carried
  // past the word after it, the word was read as its whole (1/2 xícara:
  // xícara e um meio).
  const uint32_t before = r.token_before(first.get(), u.inp);
  const bool whole = before != 0 && (r.token_is(before, u.letter_type) || r.token_is(before, u.digit_type));
  uint32_t at = first.get();
  for (uint32_t c; (c = char_after(r, u.inp, at)) != 0 && r.token_named(c, u.blank);) at = past(c);
  const uint32_t shape_end = fraction_shape(r, u, at);
  if (shape_end == 0) return false;
  const PtrVar f = r.ptr_local(at), end = r.ptr_local(shape_end);
  if (!r.call(u.end_of_word, end)) return false;
  u.mode.set(r, u.mode_fraction.get(r));
  // A whole number's part before the inch's mark (2 1/2", 1 ½") follows
  // the inch's word, the mark read as that word, as a noun's part follows
  // the noun (duas polegadas e um meio, uma polegada e meia), where dois e
  // um meio polegadas was said.
  if (whole && lang_common::text::inch_quote_at(r, u.inp, u.inch_mark, u.quote_space, true, end.get())) {
    const PtrVar mark = r.ptr_local(end.get());
    const PtrVar past_mark = r.ptr_local(past(char_after(r, u.inp, end.get())));
    r.insert(u.whole_is_one.get(r) != 0 ? u.half_inch : u.whole_inches, mark, past_mark);
  }
  const PtrVar word_start = r.ptr_local(), word_end = r.ptr_local();
  if (whole && r.call(u.next_word, end, word_start, word_end) &&
      !r.in_set(u.in_place_before, u.inp, word_start, word_end)) {
    const PtrVar s = r.ptr_local(), x = r.ptr_local(word_end.get());
    r.call(u.copy_string, f, end, s, x);
    r.insert_before(u.word_end, s);
    if (r.call(u.convert, s, x)) r.insert_after(u.lead_in, s);
  } else {
    // Alone before a measure's noun the fraction is a part of it (1/4
    // colher: um quarto de colher); the half is the noun's own word (meia
    // xícara). The characters alone (¼) are read by their names.
    const bool half = digit_value(r, u, char_before(r, u.inp, shape_end)) == 2;
    const bool of_noun = !whole && !half && r.call(u.next_word, end, word_start, word_end) &&
                         r.in_set(u.part_of, u.inp, word_start, word_end);
    // So is one half written with digits before the word it halves (1/2
    // comprimido, 1/2 xícara: meio comprimido, meia xícara), as the sign ½
    // is read and agreeing as it does, where um meio was said; alone, or
    // before a word the fraction is read in place before, it is um meio.
    const bool one_half = !whole && half && digit_value(r, u, char_after(r, u.inp, at)) == 1;
    // Before the inch's mark it is half an inch, as ½" is (1/2": meia
    // polegada, the half taking the inch's gender), where um meio de
    // polegada was said; a quotation's closing quote ("1/2") is no inch.
    const bool half_inch =
        one_half && lang_common::text::inch_quote_at(r, u.inp, u.inch_mark, u.quote_space, true, end.get());
    const bool half_of_word = one_half && !half_inch && r.call(u.next_word, end, word_start, word_end) &&
                              !r.in_set(u.in_place_before, u.inp, word_start, word_end);
    if (half_of_word || half_inch) {
      const PtrVar mark = r.ptr_local(end.get());
      const PtrVar past_mark = r.ptr_local(past(char_after(r, u.inp, end.get())));
      // The inch's word is a word of its own after the half, whose gender
      // the half then takes.
      if (half_inch) r.insert(u.half_inch, mark, past_mark);
      r.insert(u.half, f, end);
      lang_common::set_field(r, u.word, u.reproc, rvm::kTypeShort, u.gendr.value);
    } else if (r.call(u.convert, f, end)) {
      if (whole) r.insert_after(u.lead_in, f);
      else if (of_noun) r.insert_before(u.of, end);
    }
  }
  u.gender.set(r, int16_t{0});
  last.set(r, end.get());
  return true;
}

#define CONVERT_FRACTION_USES(X)                           \
  FRACTION_SHAPE_USES(X)                                   \
  X(Text, blank, "fractions.blank")                        \
  X(Text, half, "text.half_stem")                     \
  X(Text, third, "fractions.third_stem")                   \
  X(Text, masculine, "text.masculine")                     \
  X(Text, plural, "text.plural")                           \
  X(Rule, char_name, "por_char_name")                      \
  X(Rule, ordinal_stem, "insert_ordinal_stem")
RVM_USES(ConvertFractionUses, CONVERT_FRACTION_USES);

bool convert_por_fraction(rvm::Rule& r, const ConvertFractionUses& u, PtrVar first, PtrVar last) {
  const uint32_t c = char_after(r, u.inp, first.get());
  if (c == 0) return false;
  if (r.token_is(c, u.fraction_type)) {
    // A fraction character, read by its name.
    const PtrVar end = r.ptr_local(past(c));
    r.call(u.char_name, first, end);
  } else {
    if (!r.token_is(c, u.digit_type)) return false;
    uint32_t after_slash = 0;
    if (!spells(r, u.inp, past(c), u.slash, &after_slash) || !is_digit_at(r, u, after_slash)) return false;
    const PtrVar n = r.ptr_local(past(c)), m = r.ptr_local(after_slash);
    const int denominator = digit_at(r, u, after_slash);
    if (denominator == 2) r.insert(u.half, m, last);
    else if (denominator == 3) r.insert(u.third, m, last);
    else r.call(u.ordinal_stem, m, last);
    r.insert_before(u.masculine, last);
    const bool one = digit_value(r, u, c) == 1;
    r.call(u.char_name, first, n);
    if (!one) r.insert_before(u.plural, last);
    r.insert(u.blank, n, m);
  }
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(process_por_fraction, 10);
RVM_SHARED(convert_por_fraction);

}  // namespace ptbr::numbers
