// The walk of a phonetic block that every program's block reader shares:
// the closing character found, the block's end tested, its symbols made
// into phones with their stress, its vowels checked and its phones put
// under one root morph. A reader's use-list names what the walk needs
// (streams, literals, the scratch token and number, the rules it calls);
// its own rules answer three questions by overloads found with the
// use-list: the mode of a dictionary's block (block_dictionary_mode), the
// largest stress digit (block_max_stress) and what a block read leaves
// behind (block_read). A reader may also say where a block of the text
// ends a word (block_word_end); by default the program's end_of_word
// rule says; what a separator does (block_separator); by default
// nothing; and whether a lone vowel without a digit takes the primary
// stress (block_lone_vowel_primary); by default it does. A reader whose
// use-list names next_vowel has its stress digits read the phones up to
// the next vowel while its language is in force.
#pragma once

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::phonetic_block {

// Removes the mark from stream s; the items on both sides become
// neighbours.
inline void remove_mark(rvm::Rule& r, int32_t s, uint32_t mark) {
  r.place_left(mark);
  r.native(delete_1pt, s);
}

// When the item left of `at` on the stream is another boundary and the
// run of boundaries there does not reach the chart's start, `at` leaves
// the stream: the boundaries a digit or a separator left close up.
inline void close_gap(rvm::Rule& r, int32_t s, uint32_t at, uint32_t chart_left) {
  if (at == 0 || !r.on_stream(at, s)) return;
  uint32_t x = r.step(at, s, rvm::leftwards);
  if (!rvm::is_mark(x)) return;
  while (rvm::is_mark(x) && x != chart_left) x = r.step(x, s, rvm::leftwards);
  if (rvm::is_token(x)) remove_mark(r, s, at);
}

// What close_gap does at every position from `from` up to `to` (one
// that closes leaves the stream, so the next is found first).
inline void close_gaps(rvm::Rule& r, int32_t s, uint32_t from, uint32_t to, uint32_t chart_left) {
  for (uint32_t at = from, n = 0; at != 0 && at != to && n < 4096; ++n) {
    if (!r.on_stream(at, s)) return;
    const uint32_t after = r.step(at, s);
    close_gap(r, s, at, chart_left);
    at = after;
  }
}

// Whether a stress digit makes the phones up to the next vowel itself
// (the French programs, whose reader names the rule that does it) or
// waits for the next vowel the walk makes.
template <class U>
bool digit_reads_to_vowel(rvm::Rule& r, const U& u) {
  if constexpr (requires { u.next_vowel; }) return u.language.get(r) == u.french.get(r);
  return false;
}

// The stress digit just passed (kept in the scratch token), which ends at
// `after`, read the French way: its stress goes at once to the phones up
// to and with the next vowel, which must come before the block ends (a
// digit with no vowel after it, or another digit next, refuses the
// block); `next` is then where the walk goes on, after that vowel's
// symbol.
template <class U>
bool digit_to_vowel(rvm::Rule& r, const U& u, rvm::PtrVar after, rvm::PtrVar next, rvm::ShortVar pending,
                    rvm::ShortVar primary, rvm::ShortVar spare) {
  if constexpr (requires { u.next_vowel; }) {
    const rvm::PtrVar vowel_end = r.ptr_local();
    next.set(r, after.get());
    if (!r.call(u.next_vowel, next, vowel_end, next)) return false;
    u.vowel_count.set(r, static_cast<int16_t>(u.vowel_count.get(r) + 1));
    r.call(u.token_to_number, u.scratch, u.number);
    if (u.number.get(r) > block_max_stress(r, u)) return false;
    pending.set(r, u.number.get(r));
    r.call(u.mark_syll, after, vowel_end, pending, primary, spare);
    // Where the digit and the quotes made no phone, the marks close up
    // as the walk closes its own.
    close_gaps(r, u.phone, after.get(), vowel_end.get(), u.chart_start.get(r));
    return true;
  } else {
    return false;
  }
}

template <class U>
bool block_word_end(rvm::Rule& r, const U& u, rvm::PtrVar end) {
  return r.call(u.end_of_word, end);
}

// A separator at `at` (the symbol's end at `after`): by default it makes
// nothing; a reader whose separators end syllables says so here, and
// false refuses the block.
template <class U>
bool block_separator(rvm::Rule&, const U&, rvm::PtrVar, rvm::PtrVar) {
  return true;
}

// Whether a block whose (last) syllable holds one vowel and no primary
// stress gives its first vowel the primary stress: by default it does; a
// reader that takes such a block as it stands (Finnish) says no.
template <class U>
bool block_lone_vowel_primary(rvm::Rule&, const U&) {
  return true;
}

// A separator that ends a syllable, for the readers whose separators do
// (German, Finnish): the syllable must hold a vowel, and a syllable
// boundary goes just left of the separator. Right after the block's
// opening (or the reader's other mark that stands for no syllable,
// nosyll) and right before its closing it makes nothing.
template <class U>
bool syllable_end_separator(rvm::Rule& r, const U& u, rvm::PtrVar at, rvm::PtrVar after) {
  if (r.scan(at, u.inp, rvm::leftwards) && r.text(u.nosyll)) return true;
  if (r.scan(after, u.inp, rvm::rightwards) && r.text(u.close)) return true;
  if (u.vowel_count.get(r) == 0) return false;
  // The phone stream's position at or before the separator: the end of
  // the syllable's last phone (a quoted symbol's phone ends before its
  // closing quote).
  const uint32_t end = r.context(at.get(), u.phone, rvm::leftwards);
  if (end == 0) return false;
  r.add_mark(u.syllable, end);
  u.vowel_count.set(r, int16_t{0});
  return true;
}

// read(start, open, end, mode): the block whose first symbol follows
// `open`; a block that breaks a rule leaves no phone and fails.
template <class U>
bool read(rvm::Rule& r, const U& u, rvm::PtrVar start, rvm::PtrVar open, rvm::PtrVar end, rvm::ShortVar mode) {
  const rvm::ShortVar pending = r.short_local(-1), primary = r.short_local(0), spare = r.short_local(0);
  const rvm::PtrVar last = r.ptr_local(), cur = r.ptr_local(), sym_end = r.ptr_local(), next = r.ptr_local(),
                    stop = r.ptr_local();
  u.vowel_count.set(r, int16_t{0});
  // The closing character, after the first symbol position. An empty
  // block is refused as it stands: searching on past its closing character
  // would read the text after it as phones.
  if (r.scan(open, u.inp, rvm::rightwards) && r.text(u.close)) return false;
  if (!(r.scan(open, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(last))) return false;
  while (!(r.scan(last, u.inp, rvm::rightwards) && r.text(u.close) && r.keep_scan(end)))
    if (!(r.scan(last, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(last))) return false;
  // Where the block ends: on a morph mark (a dictionary entry), or at a
  // word end (an annotation); nothing is changed before this test.
  if (mode.get() == block_dictionary_mode(r, u) ? !r.scan(end, u.morph, rvm::rightwards)
                                                : !block_word_end(r, u, end))
    return false;
  // The block's bounds on the phone stream; the symbols' range. A refused
  // block takes back the bounds it made along with its phones: left on
  // the stream they stood inside the text read after it, and the word
  // built there could not be projected onto the later streams.
  const bool start_new = !r.on_stream(start.get(), u.phone), end_new = !r.on_stream(end.get(), u.phone);
  r.add_mark(u.phone, start);
  r.add_mark(u.phone, end);
  r.pointer_over_marks(open, u.inp, rvm::rightwards, cur);
  r.pointer_over_marks(last, u.inp, rvm::rightwards, stop);
  auto invalid = [&] {
    r.call(u.delete_invalid, start, end);
    if (end_new) r.remove_mark(u.phone, end.get());
    if (start_new) r.remove_mark(u.phone, start.get());
    return false;
  };
  while (!r.same(cur, stop)) {
    if (!(r.scan(cur, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(sym_end))) return invalid();
    next.set(r, sym_end.get());
    if (r.scan(cur, u.inp, rvm::rightwards) && r.text(u.separator)) {
      if (!block_separator(r, u, cur, sym_end)) return invalid();
    } else if (r.scan(cur, u.inp, rvm::rightwards) && r.is(u.digit) && digit_reads_to_vowel(r, u)) {
      r.over_token();
      r.keep_token(u.scratch);
      if (!digit_to_vowel(r, u, sym_end, next, pending, primary, spare)) return invalid();
    } else if (r.scan(cur, u.inp, rvm::rightwards) && r.is(u.digit)) {
      // A stress digit belongs to the next vowel.
      r.over_token();
      r.keep_token(u.scratch);
      r.call(u.token_to_number, u.scratch, u.number);
      if (u.number.get(r) > block_max_stress(r, u)) return invalid();
      pending.set(r, u.number.get(r));
    } else {
      if (!r.call(u.quotes, cur, sym_end, next)) return invalid();
      if (!r.call(u.insert_phone, cur, sym_end)) return invalid();
      if (r.scan(cur, u.phone, rvm::rightwards) && r.is(u.vow)) {
        u.vowel_count.set(r, static_cast<int16_t>(u.vowel_count.get(r) + 1));
        r.call(u.mark_syll, cur, sym_end, pending, primary, spare);
      }
    }
    close_gap(r, u.phone, cur.get(), u.chart_start.get(r));
    cur.set(r, next.get());
  }
  // The vowels: one takes primary stress when it has none; more need one
  // with primary stress. A reader whose separators count the vowels of
  // each syllable apart asks this of the last syllable: a primary given
  // in an earlier one is not given twice.
  const int16_t vowels = u.vowel_count.get(r);
  if (vowels == 0) return invalid();
  if (vowels == 1 && primary.get() == 1) {
    // the block has its primary stress
  } else if (vowels == 1 && !block_lone_vowel_primary(r, u)) {
    // the block is taken without a primary stress
  } else if (vowels == 1) {
    r.scan(start, u.phone, rvm::rightwards);
    while (!r.is(u.vow))
      if (!r.over_token()) return invalid();
    r.keep_scan(u.vowel_start);
    r.over_token();
    r.keep_scan(u.vowel_end);
    if (r.scan(u.vowel_start, u.phone, rvm::rightwards) && r.field_eq(u.stress, -1))
      r.mark(u.stress, 1, u.vowel_start, u.vowel_end);
  } else if (primary.get() != 1) {
    return invalid();
  }
  // A valid block: its phones reach its bounds, one root morph over it.
  const uint32_t first = r.step(start.get(), u.phone);
  if (rvm::is_mark(first) && first != end.get()) remove_mark(r, u.phone, first);
  const uint32_t last_mark = r.step(end.get(), u.phone, rvm::leftwards);
  if (rvm::is_mark(last_mark) && last_mark != start.get()) remove_mark(r, u.phone, last_mark);
  if (!r.insert(u.root, start, end)) return false;
  block_read(r, u, start, end, mode);
  return true;
}

}  // namespace lang_common::phonetic_block
