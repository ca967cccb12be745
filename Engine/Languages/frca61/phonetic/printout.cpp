// The phones of one word on "sprout" in the Canadian notation, unit by
// unit: the stress value of its syllable before a vowel; a stop with an
// affricate ghost and the phone after it as one affricate symbol (T, D,
// C, J); the phones of a quoted symbol quoted; the unnamed phone and a
// pause not at all; any other phone by its name; and "_" after a liaison consonant
// that ends its word. A word printed so reads back as the phonetic block
// of its phones (their lengths aside).
#include "Engine/Languages/frca61/phonetic/phonetic.h"

#include <string>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/text/sprout_text.h"
#include "Engine/Languages/frfr61/printouts/printouts.h"
#include "Engine/Runtime/chart/rvm_chart.h"

namespace frca61::phonetic {
namespace {

using lang_common::sprout::write;

// More phones than a word ever holds.
constexpr int kMaxUnits = 4096;

#define CA_PHONE_SPR_USES(X)                      \
  X(Stream, phone, "phone")                       \
  X(Stream, syllable, "syllable")                 \
  X(Stream, word, "word")                         \
  X(Field, name, "phone.name")                    \
  X(Field, stress_value, "syllable.name")         \
  X(Value, vow, "phone.class=vow")                \
  X(Value, ghost_T, "phone.diaph_ghost=+T")       \
  X(Value, ghost_D, "phone.diaph_ghost=+D")       \
  X(Value, ghost_C, "phone.diaph_ghost=+C")       \
  X(Value, ghost_J, "phone.diaph_ghost=+J")       \
  X(Value, liaison, "phone.special=liaison")      \
  X(Value, pause, "phone.name=#")                 \
  FREN_QUOTED_PHONE_USES(X)                       \
  X(Text, T_symbol, "canada_print.ghost_T")       \
  X(Text, D_symbol, "canada_print.ghost_D")       \
  X(Text, C_symbol, "print.ghost_C")              \
  X(Text, J_symbol, "print.ghost_J")              \
  X(Text, liaison_mark, "print.liaison")          \
  X(Text, unprinted, "canada_print.unprinted")
RVM_USES(CaPhoneSprUses, CA_PHONE_SPR_USES);

// The walk over the phone stream from a mark: the phone right after the
// marks there, 0 when the word's end or the stream's end comes first.
uint32_t phone_after(const rvm::Rule& r, const CaPhoneSprUses& u, uint32_t at, uint32_t stop) {
  for (int n = 0; at != 0 && at != stop && n < kMaxUnits; ++n) {
    const uint32_t x = r.step(at, u.phone);
    if (x == 0 || !rvm::is_mark(x)) return x;
    at = x;
  }
  return 0;
}

// One unit from its first phone; answers where the unit ends (past the
// fricative of an affricate, which may lie past the end the caller gave
// but never past the word's, else right after the phone), and whether the
// unit reached the caller's end.
uint32_t print_unit(rvm::Rule& r, const CaPhoneSprUses& u, uint32_t p, uint32_t stop, bool* at_stop) {
  uint32_t unit_end = rvm::tok_right(p);
  *at_stop = unit_end == stop;
  // A pause is no sound of the word (the sentence's last one can fall
  // inside a word that ends the text with nothing after it): no unit.
  if (r.token_is(p, u.pause)) return unit_end;
  if (r.token_is(p, u.vow)) {
    const uint32_t s = r.context(rvm::tok_left(p), u.syllable, rvm::leftwards);
    const uint32_t syllable = s == 0 ? 0 : r.step(s, u.syllable);
    if (syllable != 0 && !rvm::is_mark(syllable)) write(r, std::to_string(r.field(syllable, u.stress_value)));
  }
  // An affricate: the stop and the phone after it, as one symbol.
  const auto affricate = [&](const rvm::use::Value& ghost, const rvm::use::Text& symbol) {
    if (!r.token_is(p, ghost) || r.boundary_over_marks(unit_end, u.phone, u.word)) return false;
    const uint32_t second = phone_after(r, u, unit_end, 0);
    if (second == 0) return false;
    // The caller's end before the fricative, or right after it: the unit
    // reaches it.
    if (phone_after(r, u, unit_end, stop) == 0) *at_stop = true;
    write(r, symbol);
    unit_end = rvm::tok_right(second);
    if (unit_end == stop) *at_stop = true;
    return true;
  };
  const bool written = r.token_named(p, u.unprinted) || affricate(u.ghost_T, u.T_symbol) ||
                       affricate(u.ghost_D, u.D_symbol) || frfr61::printouts::write_quoted(r, u, p) ||
                       affricate(u.ghost_C, u.C_symbol) || affricate(u.ghost_J, u.J_symbol);
  if (!written) r.print_tokens(lang_common::kFileSprout, rvm::tok_left(p), unit_end, u.name);
  // A liaison consonant ending its word.
  if (r.token_is(p, u.liaison) && r.boundary_over_marks(rvm::tok_right(p), u.phone, u.word))
    write(r, u.liaison_mark);
  return unit_end;
}

// print_fren_SPR(from, to): the units of the word's phones from `from` up
// to `to`, which receives the end of the last unit printed. A word off
// the phone stream (no phones yet) prints nothing.
bool print_fren_SPR(rvm::Rule& r, const CaPhoneSprUses& u, rvm::PtrVar from, rvm::PtrVar to) {
  const uint32_t stop = to.get();
  if (!r.on_stream(from.get(), u.phone) || !r.on_stream(stop, u.phone)) return true;
  uint32_t at = from.get(), printed = 0;
  for (int n = 0; n < kMaxUnits; ++n) {
    const uint32_t p = phone_after(r, u, at, stop);
    if (p == 0) break;
    bool at_stop = false;
    printed = at = print_unit(r, u, p, stop, &at_stop);
    if (at_stop) break;
  }
  if (printed != 0) to.set(r, printed);
  return true;
}

}  // namespace

RVM_SHARED(print_fren_SPR);

}  // namespace frca61::phonetic
