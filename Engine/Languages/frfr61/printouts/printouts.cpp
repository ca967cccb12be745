// The French phonetic print-out of a sentence on "sprout" (logical file 8):
// word by word, the characters before the word, its stress mark, then its
// phones as a phonetic block ("`[" ... "]") with a stress digit before
// each vowel, so that a printed word reads back as phonetic input. The
// walk and the stress mark serve both French programs; the phones are the
// French program's notation.
#include "Engine/Languages/frfr61/printouts/printouts.h"

#include <string>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/text/sprout_text.h"
#include "Engine/Runtime/chart/rvm_chart.h"

namespace frfr61::printouts {
namespace {

constexpr int kMaxPrintWalk = 200000;

using lang_common::sprout::spelled;
using lang_common::sprout::write;

#define FREN_PRINT_SPR_USES(X)                 \
  X(Stream, word, "word")                      \
  X(Ptr, chart_start, "chart_start")           \
  X(Ptr, input_end, "input_end")               \
  X(Ptr, stop, "sentence_stop")                \
  X(Text, word_open, "print.word_open")        \
  X(Text, word_close, "print.word_close")      \
  X(Rule, between, "print_between_word_chars") \
  X(Rule, word_stress, "print_word_stress")    \
  X(Rule, phones, "lang_specific_SPR")
RVM_USES(FrenPrintSprUses, FREN_PRINT_SPR_USES);

// Every word of the word stream from the chart's start, in order; then
// what follows the last word up to the sentence's end (the input's end
// while no sentence end is known). A sentence without words prints only
// its characters.
bool print_spr(rvm::Rule& r, const FrenPrintSprUses& u) {
  const rvm::PtrVar before = r.ptr_local(), start = r.ptr_local(), end = r.ptr_local(), last = r.ptr_local();
  const uint32_t input_end = u.input_end.get(r);
  before.set(r, u.chart_start.get(r));
  uint32_t x = r.context(u.chart_start.get(r), u.word);
  for (int guard = 0; guard < kMaxPrintWalk && x != 0 && x != input_end; ++guard) {
    const uint32_t n = r.step(x, u.word);
    if (n == 0) break;
    if (rvm::is_mark(n)) {
      x = n;
      continue;
    }
    start.set(r, rvm::tok_left(n));
    end.set(r, rvm::tok_right(n));
    r.call(u.between, before, start);
    r.call(u.word_stress, start);
    write(r, u.word_open);
    r.call(u.phones, start, end);
    write(r, u.word_close);
    before.set(r, rvm::tok_right(n));
    x = rvm::tok_right(n);
  }
  last.set(r, u.stop.get(r) != 0 ? u.stop.get(r) : input_end);
  r.call(u.between, before, last);
  return true;
}

#define PLAIN_WORD_STRESS_USES(X)               \
  X(Stream, word, "word")                       \
  X(Field, stress_level, "word.stress_level")   \
  X(Text, stress2, "print.stress2")             \
  X(Text, stress1, "print.stress1")             \
  X(Text, reduced, "print.reduced")             \
  X(Text, stress4, "print.stress4")             \
  X(Text, stress3, "print.stress3")             \
  X(Text, level_open, "print.level_open")       \
  X(Text, level_close, "print.level_close")
RVM_USES(PlainWordStressUses, PLAIN_WORD_STRESS_USES);
// French words mark their proclitics, which lean on the word after them.
#define FREN_WORD_STRESS_USES(X) PLAIN_WORD_STRESS_USES(X) X(Value, proclitic, "word.clitic=procl")
RVM_USES(FrenWordStressUses, FREN_WORD_STRESS_USES);

// The word's stress mark, and its level after it. A proclitic with a word
// after it is said with that word, whose mark stands for both: it has none
// of its own. A level no mark names (0, above 4) prints nothing. The
// level printed is the word's own: the values waiting for the next word
// to be inserted say nothing of the word printed.
// A program whose words mark no proclitic (Italian) gives every word its
// mark.
template <class U>
bool print_word_stress(rvm::Rule& r, const U& u, rvm::PtrVar at) {
  const uint32_t w = r.token_after(at.get(), u.word);
  if (w == 0) return true;
  if constexpr (requires { u.proclitic; }) {
    if (r.token_is(w, u.proclitic) && r.next_token(rvm::tok_right(w), u.word) != 0) return true;
  }
  const int32_t s = r.field(w, u.stress_level);
  const rvm::use::Text* mark = s == 2   ? &u.stress2
                               : s == 1 ? &u.stress1
                               : s < 0  ? &u.reduced
                               : s == 4 ? &u.stress4
                               : s == 3 ? &u.stress3
                                        : nullptr;
  if (mark == nullptr) return true;
  write(r, spelled(*mark) + spelled(u.level_open) + std::to_string(s) + spelled(u.level_close));
  return true;
}

#define FREN_PHONE_SPR_USES(X)                   \
  X(Stream, phone, "phone")                      \
  X(Stream, syllable, "syllable")                \
  X(Field, name, "phone.name")                   \
  X(Field, stress_value, "syllable.name")        \
  X(Value, vow, "phone.class=vow")               \
  X(Value, ghost_J, "phone.diaph_ghost=+J")      \
  X(Value, ghost_C, "phone.diaph_ghost=+C")      \
  X(Value, liaison, "phone.special=liaison")     \
  X(Value, N, "phone.name=N")                    \
  X(Value, pause, "phone.name=#")                \
  FREN_QUOTED_PHONE_USES(X)                      \
  X(Text, N_symbol, "print.N")                   \
  X(Text, J_symbol, "print.ghost_J")             \
  X(Text, C_symbol, "print.ghost_C")             \
  X(Text, liaison_mark, "print.liaison")
RVM_USES(FrenPhoneSprUses, FREN_PHONE_SPR_USES);

// The phones of one word, from `from` to `to` on the phone stream: before
// a vowel the stress value of the syllable it lies in; the nine phones of
// two characters or no block symbol by their own symbols; a stop with an
// affricate ghost and the phone after it as one symbol; any other phone by
// its name; a liaison consonant followed by the liaison mark. A pause is
// no sound of the word: the sentence's last pause can fall inside a word
// that ends the text with nothing after it (an elided "l'" cut off), and
// it is left out of the block. A word off the phone stream (no phones
// yet) prints nothing.
bool print_fren_SPR(rvm::Rule& r, const FrenPhoneSprUses& u, rvm::PtrVar from, rvm::PtrVar to) {
  const uint32_t a = from.get(), b = to.get();
  if (!r.on_stream(a, u.phone) || !r.on_stream(b, u.phone)) return true;
  // The phone right after a mark, before the word's end; 0 when none.
  auto phone_after = [&](uint32_t m) -> uint32_t {
    for (int guard = 0; m != 0 && m != b && guard < kMaxPrintWalk; ++guard) {
      const uint32_t n = r.step(m, u.phone);
      if (n == 0 || !rvm::is_mark(n)) return n;
      m = n;
    }
    return 0;
  };
  uint32_t x = a;
  for (int guard = 0; guard < kMaxPrintWalk; ++guard) {
    const uint32_t phone = phone_after(x);
    if (phone == 0) break;
    uint32_t after = rvm::tok_right(phone);
    if (r.token_is(phone, u.pause)) {
      if (after == b) break;
      x = after;
      continue;
    }
    if (r.token_is(phone, u.vow)) {
      // The syllable the vowel lies in: the token right of the nearest
      // syllable position at or before the vowel.
      const uint32_t s = r.context(rvm::tok_left(phone), u.syllable, rvm::leftwards);
      const uint32_t syllable = s == 0 ? 0 : r.step(s, u.syllable);
      if (syllable != 0 && !rvm::is_mark(syllable)) write(r, std::to_string(r.field(syllable, u.stress_value)));
    }
    // The nasal glide, then the quoted phones, by their own symbols.
    bool written = r.token_is(phone, u.N);
    if (written) write(r, u.N_symbol);
    written = written || write_quoted(r, u, phone);
    if (!written && r.token_is_any(phone, u.ghost_J, u.ghost_C)) {
      if (const uint32_t second = phone_after(after); second != 0) {
        write(r, r.token_is(phone, u.ghost_J) ? u.J_symbol : u.C_symbol);
        after = rvm::tok_right(second);
        written = true;
      }
    }
    if (!written) r.print_tokens(lang_common::kFileSprout, rvm::tok_left(phone), rvm::tok_right(phone), u.name);
    if (r.token_is(phone, u.liaison)) write(r, u.liaison_mark);
    if (after == b) break;
    x = after;
  }
  return true;
}

}  // namespace

RVM_SHARED(print_spr);
RVM_SHARED_AS(print_word_stress, print_word_stress<FrenWordStressUses>);
RVM_SHARED(print_fren_SPR);
namespace plain_form {
RVM_SHARED_DECL(print_word_stress);
constexpr ::rvm::SharedRule print_word_stress_rule =
    ::rvm::shared_rule<print_word_stress<PlainWordStressUses>>("print_word_stress");
}  // namespace plain_form

}  // namespace frfr61::printouts
