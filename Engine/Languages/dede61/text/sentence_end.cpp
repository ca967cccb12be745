// Where German input may be cut into sentences and whether punctuation
// ends one. A full stop is the hard case: after an abbreviation the
// sentence usually goes on, so a stop that ends a run of letters is no cut
// point until four such tokens have been refused in a row (a word or a
// number between them starts the count again); and a stop
// followed by one blank and a capital ends the sentence only before a
// word that opens sentences (set 1), since every German noun is written
// with a capital.
#include <cstdint>

#include "Engine/Languages/dede61/text/chars.h"
#include "Engine/Languages/dede61/text/text.h"

namespace dede61::text {
namespace {

// The characters the three rules name, by role.
#define SENTENCE_CHAR_USES(X)                          \
  X(Stream, inp, "inp")                                \
  X(Value, letter, "inp.character_type=letter")        \
  X(Value, lower, "inp.letcase=lower")                 \
  X(Value, upper, "inp.letcase=upper")                 \
  X(Ptr, sentinel, "input_sentinel")                   \
  X(Text, sep, "sentence.sep")                         \
  X(Text, stop, "sentence.stop")                       \
  X(Text, mark_a, "sentence.mark_a")                   \
  X(Text, mark_b, "sentence.mark_b")                   \
  X(Text, mark_c, "sentence.mark_c")                   \
  X(Text, mark_d, "sentence.mark_d")                   \
  X(Text, close_a, "sentence.close_a")                 \
  X(Text, close_b, "sentence.close_b")                 \
  X(Text, open, "sentence.open")                       \
  X(Text, quote_a, "sentence.quote_a")                 \
  X(Text, quote_b, "sentence.quote_b")                 \
  X(Text, quote_open, "sentence.quote_open")           \
  X(Text, quote_close, "sentence.quote_close")

#define END_OF_SENTENCE_USES(X)                        \
  SENTENCE_CHAR_USES(X)                                \
  X(Text, break_pair, "sentence.break_pair")           \
  X(Text, break_one, "sentence.break_one")             \
  X(Text, start_pair, "sentence.start_pair")           \
  X(Set, starters, "sentence_starters")                \
  X(Rule, end_of_word, "end_of_word")
RVM_USES(GerEndOfSentenceUses, END_OF_SENTENCE_USES);

bool end_of_sentence(rvm::Rule& r, const GerEndOfSentenceUses& u, rvm::PtrVar p) {
  r.clear_fence();
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  const auto marks = {&u.mark_a, &u.mark_b};
  const auto brackets = {&u.close_a, &u.close_b};
  const auto closers = {&u.close_a, &u.quote_a, &u.quote_b, &u.quote_close};
  const auto openers = {&u.quote_a, &u.quote_b, &u.quote_open, &u.open};
  const auto final_quotes = {&u.quote_a, &u.quote_b, &u.quote_close};
  // 1. A question or exclamation mark, what closes after it, a blank and
  // what opens the next words: a small letter there goes on with the
  // sentence ("Wie bitte? sagte sie").
  uint32_t x = p.get();
  if (in.take_run(x, marks) > 0) {
    in.take_run(x, closers);
    if (in.take(x, u.sep)) {
      in.take_run(x, openers);
      return !in.next_is(x, u.lower);
    }
  }
  // 2. Brackets, the marks, a closing bracket and a full stop.
  x = p.get();
  in.take_run(x, brackets);
  if (in.take_run(x, marks) > 0 && in.take_run(x, {&u.close_a}) > 0 && in.take(x, u.stop)) return true;
  // 3. Brackets, the sentence's mark, closing quotation marks, then a
  // blank or the end of the input.
  auto final_mark = [&](uint32_t& y) {
    return in.take(y, u.stop) || in.take(y, u.mark_d) || in.take(y, u.mark_c) || in.take_run(y, marks) > 0;
  };
  x = p.get();
  in.take_run(x, brackets);
  if (final_mark(x) && in.take_run(x, final_quotes) > 0 && (in.take(x, u.sep) || in.at_sentinel(x))) return true;
  // 4. Brackets, the mark, brackets, then the end of the input, or the
  // pair that announces a new sentence and what may open it.
  x = p.get();
  in.take_run(x, brackets);
  if (final_mark(x)) {
    in.take_run(x, brackets);
    if (in.at_sentinel(x)) return true;
    if (in.take(x, u.break_pair)) {
      uint32_t y = x;
      if (in.take(y, u.break_one)) return true;
      in.take_any(x, openers);
      const uint32_t c = in.after(x);
      if (c != 0 && (!in.is(c, u.letter) || in.is(c, u.upper))) return true;
    }
  }
  // 5. A full stop and a blank before a capitalised word: a sentence end
  // only before a word that opens sentences.
  x = p.get();
  if (!in.take(x, u.start_pair)) return false;
  in.take_any(x, openers);
  const rvm::PtrVar b = r.ptr_local(x), c = r.ptr_local();
  const uint32_t first = in.after(x);
  if (!in.is(first, u.upper)) return false;
  uint32_t y = rvm::tok_right(first);
  int letters = 0;
  for (uint32_t t = in.after(y); in.is(t, u.letter) && letters < InputChars::kMaxRun; t = in.after(y), ++letters)
    y = rvm::tok_right(t);
  if (letters == 0) return false;
  c.set(r, y);
  if (!r.call(u.end_of_word, c)) return false;
  return r.in_set(u.starters, u.inp.number, b, c);
}

#define POTENTIAL_SENT_END_USES(X)                     \
  SENTENCE_CHAR_USES(X)                                \
  X(Value, digit, "inp.character_type=digit")        \
  X(Text, cut_block, "sentence.cut_block")             \
  X(Short, refused, "potential_sentence_end_state")    \
  X(Ptr, cut, "sentence_cut")
RVM_USES(GerPotentialSentEndUses, POTENTIAL_SENT_END_USES);

// P is where the tokenizer's reading stands: after the token it has just
// read, before the separator it put after it.
bool potential_sent_end(rvm::Rule& r, const GerPotentialSentEndUses& u, rvm::PtrVar p) {
  r.clear_fence();
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  auto cut = [&] {
    u.refused.set(r, int16_t{0});
    u.cut.set(r, p.get());
    return true;
  };
  uint32_t x = p.get();
  // 1. A spaced ellipsis (". ." read so far) goes on.
  if (in.take_left(x, u.stop)) {
    uint32_t y = p.get();
    if (in.take(y, u.cut_block)) return false;
  }
  // 2. Closing brackets and quotation marks, then the sentence's mark.
  x = p.get();
  in.take_run_left(x, {&u.close_a, &u.close_b, &u.quote_a, &u.quote_b, &u.quote_close});
  // 3. The four marks cut.
  if (in.take_left_any(x, {&u.mark_c, &u.mark_d, &u.mark_b, &u.mark_a})) return cut();
  if (!in.take_left(x, u.stop)) {
    // A word or a number between two abbreviations ends their run: the
    // refusals count only abbreviations in a row, so that two spaced ones
    // a few words apart ("u. v. m. für alle und u. v. m. 50 €") are not
    // taken for one long run and cut in the middle of the second.
    const uint32_t last = in.before(p.get());
    if (in.is(last, u.letter) || in.is(last, u.digit)) u.refused.set(r, int16_t{0});
    return false;
  }
  // 4. A full stop: after a letter, a token of letters and that stop (an
  // abbreviation, most often) is refused four times in a row.
  const uint32_t before = in.before(x);
  if (u.refused.get(r) > 3 || !in.is(before, u.letter)) return cut();
  // The token the tokenizer has just read ends at P: when it is one or
  // more letters and this stop, from a separator or the text's start on,
  // it may be an abbreviation. Opening brackets and quotation marks in
  // front of the letters belong to the same blank-free token, so they
  // must not hide one: "(v. a. man" reads on just as "v. a. man" does.
  uint32_t y = x;
  int letters = 0;
  for (uint32_t t = in.before(y); in.is(t, u.letter) && letters < InputChars::kMaxRun; t = in.before(y), ++letters)
    y = rvm::tok_left(t);
  in.take_run_left(y, {&u.open, &u.quote_open, &u.quote_a, &u.quote_b});
  const uint32_t first = in.before(y);
  if (first == 0 || r.token_named(first, u.sep)) {
    u.refused.set(r, static_cast<int16_t>(u.refused.get(r) + 1));
    return false;
  }
  // 5. Any other full stop cuts.
  return cut();
}

#define TRAILING_PERIOD_USES(X)                \
  SENTENCE_CHAR_USES(X)                        \
  X(Text, stop_tail, "sentence.stop_tail")     \
  X(Rule, end_of_sentence, "end_of_sentence")
RVM_USES(GerTrailingPeriodUses, TRAILING_PERIOD_USES);

// A full stop after an abbreviation or a single letter: the token's own
// (P moves past it) unless an ellipsis follows or the stop ends the
// sentence, where the punctuation reads it.
bool process_trailing_period(rvm::Rule& r, const GerTrailingPeriodUses& u, rvm::PtrVar, rvm::PtrVar p, rvm::PtrVar) {
  r.clear_fence();
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  uint32_t y = p.get();
  if (!in.take(y, u.stop)) return false;
  uint32_t tail = y;
  if (in.take(tail, u.stop_tail)) return true;
  if (r.call(u.end_of_sentence, p)) return true;
  p.set(r, y);
  return true;
}

}  // namespace

RVM_SHARED(end_of_sentence);
RVM_SHARED(potential_sent_end);
RVM_SHARED(process_trailing_period);

}  // namespace dede61::text
