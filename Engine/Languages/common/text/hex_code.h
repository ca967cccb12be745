// A number written in hexadecimal: a zero and the mark (x) before at least
// two hexadecimal digits up to the word's end (0x80070005, 0xFF, 0x1E).
// Such a code is spelled as a programmer says it; read by the number
// readers, the x was a product's sign and the digits after it a cardinal,
// an ordinal (0x1E: premier) or an amount (0x1F: un franc). The programs
// name the literals differently, so the reader is handed them.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/number_chart.h"

namespace lang_common::text {

struct HexCode {
  int32_t inp;
  const rvm::use::Value& digit_type;
  const rvm::use::Text& zero;
  const rvm::use::Text& mark;
  const rvm::use::Texts& letters;  // a to f in either case
  const rvm::use::Rule& end_of_word;
};

// The code's mark and the names a program's data gives its letters, a to
// f in either case, under the section its number readers use: one uses
// list for every program, as the reader takes the letters in this order.
#define LANG_HEX_LETTER_KEYS(section)                                                                   \
  section ".hex.a " section ".hex.b " section ".hex.c " section ".hex.d " section ".hex.e " section     \
      ".hex.f " section ".hex.A " section ".hex.B " section ".hex.C " section ".hex.D " section ".hex.E " \
      section ".hex.F"
#define LANG_HEX_CODE_USES(X, section) \
  X(Text, hex_mark, section ".hex_mark")   \
  X(Texts, hex_letters, LANG_HEX_LETTER_KEYS(section))

inline constexpr int kHexDigitsAtLeast = 2;

// Where the code that starts at the position ends; 0 when none does.
inline uint32_t hexadecimal_end(rvm::Rule& r, const HexCode& h, uint32_t start) {
  uint32_t x = 0;
  if (!numbers::spells(r, h.inp, start, h.zero, &x) || !numbers::spells(r, h.inp, x, h.mark, &x)) return 0;
  int n = 0;
  for (; n < kMaxInputRun; ++n) {
    const uint32_t c = numbers::char_after(r, h.inp, x);
    if (c != 0 && r.token_is(c, h.digit_type)) {
      x = numbers::past(c);
      continue;
    }
    bool letter = false;
    for (const rvm::use::Text& t : h.letters) letter = letter || numbers::spells(r, h.inp, x, t, &x);
    if (!letter) break;
  }
  if (n < kHexDigitsAtLeast) return 0;
  const rvm::PtrVar at = r.ptr_local(x);
  return r.call(h.end_of_word, at) ? x : 0;
}

}  // namespace lang_common::text
