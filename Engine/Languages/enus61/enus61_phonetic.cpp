// Phonetic input blocks: a pronunciation given as phone symbols in the
// input becomes phone tokens with their stress under one root morph; the
// symbol table turns one symbol character into its phone.
#include <cstdint>

#include "Engine/Languages/enus61/enus61_bodies.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;

// The symbol table: the symbol characters, the phone of each entry and its
// flags (1 syllabic, 2 only in the program's own variety of English), in
// test order.
#define SYMBOLS_USES(X)                   \
  X(Stream, inp, "inp")                   \
  X(Stream, phone, "phone")               \
  X(Text, symbols, "spr.symbols")         \
  X(Text, phones, "spr.phones")           \
  X(Text, flags, "spr.flags")             \
  X(Value, son, "phone.sonority=son")     \
  X(Value, vow, "phone.class=vow")        \
  X(Short, dialect, "dialect")            \
  X(Short, own, "own_variety")
RVM_USES(SymbolsUses, SYMBOLS_USES);

bool insert_eng_spr_phone(Rule& r, const SymbolsUses& u, PtrVar from, PtrVar to) {
  const bool own_dialect = u.dialect.get(r) == u.own.get(r);
  for (int k = 0; k < u.symbols.count && k < u.phones.count; ++k) {
    const uint8_t flags = u.flags.data()[k];
    if ((flags & 2) != 0 && !own_dialect) continue;
    // Only the one character after from is compared.
    if (!(r.scan(from, u.inp, rvm::rightwards) && r.native(test_string_s, u.inp, 1, u.symbols.data() + k) == 0)) continue;
    if (!r.insert(u.phone, 1, u.phones.data() + k, from, to)) continue;  // refused: the next entry
    if ((flags & 1) != 0) {
      // A syllabic nasal: sonorant, and a syllable nucleus.
      r.mark(u.son, from, to);
      r.mark(u.vow, from, to);
    }
    return true;
  }
  return false;
}

bool breakup_spr_phones(Rule&, const rvm::NoUses&, PtrVar, PtrVar) { return true; }

#define INSERT_SPR_USES(X)                    \
  X(Short, language, "current_language")      \
  X(Short, english, "lang_english")           \
  X(Rule, insert_eng, "insert_eng_spr_phone")
RVM_USES(InsertSprUses, INSERT_SPR_USES);

bool insert_spr_phone(Rule& r, const InsertSprUses& u, PtrVar from, PtrVar to) {
  if (u.language.get(r) != u.english.get(r)) return true;
  return r.call(u.insert_eng, from, to);
}

// find_pair_of_single_quotes(from, last, behind): the bounds of a quoted
// symbol, when one starts after from.
#define QUOTES_USES(X)        \
  X(Stream, inp, "inp")       \
  X(Text, quote, "spr.quote")
RVM_USES(QuotesUses, QUOTES_USES);

bool find_pair_of_single_quotes(Rule& r, const QuotesUses& u, PtrVar from, PtrVar last, PtrVar behind) {
  const PtrVar inside = r.ptr_local();
  const PtrVar at = r.ptr_local();
  if (!(r.scan(from, u.inp, rvm::rightwards) && r.text(u.quote) && r.keep_scan(inside))) return true;
  // The closing quote comes at least one character later.
  if (!(r.scan(inside, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(at))) return false;
  for (;;) {
    if (r.scan(at, u.inp, rvm::rightwards) && r.text(u.quote)) {
      last.set(r, at.get());
      r.keep_scan(behind);
      return from.set(r, inside.get());
    }
    if (!(r.scan(at, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(at))) return false;
  }
}

// mark_spr_syll_vals(from, to, stress, primary_seen, spare): the phones of
// one symbol take the pending stress.
#define MARK_SYLL_USES(X)          \
  X(Stream, phone, "phone")        \
  X(Field, stress, "phone.stress")
RVM_USES(MarkSyllUses, MARK_SYLL_USES);

bool mark_spr_syll_vals(Rule& r, const MarkSyllUses& u, PtrVar from, PtrVar to, ShortVar stress,
                        ShortVar primary_seen, ShortVar) {
  if (r.same(from, to)) return false;
  if (!r.mark(u.stress, stress.get(), from, to)) return false;
  if (stress.get() == 1) primary_seen.set(r, 1);
  return stress.set(r, -1);
}

#define DELETE_INVALID_USES(X) X(Stream, phone, "phone")
RVM_USES(DeleteInvalidUses, DELETE_INVALID_USES);

bool delete_invalid_SPR(Rule& r, const DeleteInvalidUses& u, PtrVar from, PtrVar to) {
  return r.erase(u.phone, from, to);
}

// Removes the mark from stream s; the items on both sides become
// neighbours.
void remove_mark(rvm::Rule& r, int32_t s, uint32_t mark) {
  r.place_left(mark);
  r.native(delete_1pt, s);
}

// When the item left of at on stream s is a mark and a token lies further
// left before the chart's left mark, at leaves the stream.
void close_gap(rvm::Rule& r, int32_t s, uint32_t at, uint32_t chart_left) {
  if (at == 0 || !r.on_stream(at, s)) return;
  uint32_t x = r.step(at, s, rvm::leftwards);
  if (!rvm::is_mark(x)) return;
  while (rvm::is_mark(x) && x != chart_left) x = r.step(x, s, rvm::leftwards);
  if (rvm::is_token(x)) remove_mark(r, s, at);
}

// handle_SPR(start, open, end, mode): one phonetic block.
#define HANDLE_SPR_USES(X)                      \
  X(Stream, inp, "inp")                         \
  X(Stream, phone, "phone")                     \
  X(Stream, morph, "morph")                     \
  X(Text, close, "spr.close")                   \
  X(Text, separator, "spr.separator")           \
  X(Text, root, "spr.root")                     \
  X(Value, digit, "inp.character_type=digit")   \
  X(Value, vow, "phone.class=vow")              \
  X(Field, stress, "phone.stress")              \
  X(Value, spr, "morph.phonesAssigned=spr")     \
  X(Short, vowel_count, "spr_vowel_count")      \
  X(Short, phonetic_input, "phonetic_input")    \
  X(Ptr, vowel_start, "spr_vowel_start")        \
  X(Ptr, vowel_end, "spr_vowel_end")            \
  X(Token, scratch, "inp_var")                  \
  X(Short, number, "scratch_number")            \
  X(Short, language, "current_language")        \
  X(Short, english, "lang_english")             \
  X(Rule, end_of_word, "end_of_word")           \
  X(Rule, token_to_number, "token_to_number")   \
  X(Rule, quotes, "find_pair_of_single_quotes") \
  X(Rule, insert_phone, "insert_spr_phone")     \
  X(Rule, mark_syll, "mark_spr_syll_vals")      \
  X(Rule, delete_invalid, "delete_invalid_SPR") \
  X(Ptr, chart_start, "chart_start")            \
  X(Short, spr_pending, "spr_pending")
RVM_USES(HandleSprUses, HANDLE_SPR_USES);

bool handle_SPR(Rule& r, const HandleSprUses& u, PtrVar start, PtrVar open, PtrVar end, ShortVar mode) {
  const ShortVar pending = r.short_local(-1);
  const ShortVar primary = r.short_local(0);
  const ShortVar spare = r.short_local(0);
  const PtrVar last = r.ptr_local(), cur = r.ptr_local(), sym_end = r.ptr_local(), next = r.ptr_local(),
               stop = r.ptr_local();
  u.vowel_count.set(r, 0);
  // 2. The closing character, after the first symbol position. An empty
  // block is refused as it stands: searching on past its closing character
  // would read the text after it as phones.
  if (r.scan(open, u.inp, rvm::rightwards) && r.text(u.close)) return false;
  if (!(r.scan(open, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(last))) return false;
  while (!(r.scan(last, u.inp, rvm::rightwards) && r.text(u.close) && r.keep_scan(end)))
    if (!(r.scan(last, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(last))) return false;
  // 3. Where the block ends: on a morph mark (a dictionary entry), or at a
  // word end (an annotation).
  if (mode.get() == 1 ? !r.scan(end, u.morph, rvm::rightwards) : !r.call(u.end_of_word, end)) return false;
  // 4. The block's bounds on the phone stream; the symbols' range.
  r.add_mark(u.phone, start);
  r.add_mark(u.phone, end);
  r.pointer_over_marks(open, u.inp, rvm::rightwards, cur);
  r.pointer_over_marks(last, u.inp, rvm::rightwards, stop);
  auto invalid = [&] {
    r.call(u.delete_invalid, start, end);
    return false;
  };
  // 5. The symbols.
  while (!r.same(cur, stop)) {
    if (!(r.scan(cur, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(sym_end))) return invalid();
    next.set(r, sym_end.get());
    if (r.scan(cur, u.inp, rvm::rightwards) && r.text(u.separator)) {
      // a separator makes nothing
    } else if (r.scan(cur, u.inp, rvm::rightwards) && r.is(u.digit)) {
      r.over_token();
      r.keep_token(u.scratch);
      r.call(u.token_to_number, u.scratch, u.number);
      if (u.number.get(r) > 2) return invalid();
      pending.set(r, u.number.get(r));
    } else {
      if (!r.call(u.quotes, cur, sym_end, next)) return invalid();
      if (!r.call(u.insert_phone, cur, sym_end)) return invalid();
      if (r.scan(cur, u.phone, rvm::rightwards) && r.is(u.vow)) {
        u.vowel_count.set(r, u.vowel_count.get(r) + 1);
        r.call(u.mark_syll, cur, sym_end, pending, primary, spare);
      }
    }
    // Tidy the phone stream: an empty span left of the symbol (after a
    // digit or a separator) closes up onto the phone before it.
    close_gap(r, u.phone, cur.get(), u.chart_start.get(r));
    cur.set(r, next.get());
  }
  // 6. The vowels: one takes primary stress when it has none; more need
  // one with primary stress.
  const int16_t vowels = u.vowel_count.get(r);
  if (vowels == 0) return invalid();
  if (vowels == 1) {
    r.scan(start, u.phone, rvm::rightwards);
    while (!r.is(u.vow))
      if (!r.over_token()) return invalid();
    r.keep_scan(u.vowel_start);
    r.over_token();
    r.keep_scan(u.vowel_end);
    if (r.scan(u.vowel_start, u.phone, rvm::rightwards) && r.field_eq(u.stress, -1)) {
      r.mark(u.stress, 1, u.vowel_start, u.vowel_end);
    }
  } else if (primary.get() != 1) {
    return invalid();
  }
  // 8. A valid block: its phones reach its bounds, one root morph over
  // it, its phones given.
  const uint32_t first = r.step(start.get(), u.phone);
  if (rvm::is_mark(first) && first != end.get()) remove_mark(r, u.phone, first);
  const uint32_t last_mark = r.step(end.get(), u.phone, rvm::leftwards);
  if (rvm::is_mark(last_mark) && last_mark != start.get()) remove_mark(r, u.phone, last_mark);
  if (!r.insert(u.root, start, end)) return false;
  u.phonetic_input.set(r, 1);
  // Inline phonetic text: word building makes one word of these phones.
  if (mode.get() == 0) u.spr_pending.set(r, int16_t{1});
  if (u.language.get(r) == u.english.get(r)) {
    r.mark(u.spr, start, end);
  }
  return true;
}

}  // namespace

extern const rvm::SharedRule insert_eng_spr_phone_rule = rvm::shared_rule<insert_eng_spr_phone>("insert_eng_spr_phone");
extern const rvm::SharedRule breakup_spr_phones_rule = rvm::shared_rule<breakup_spr_phones>("breakup_spr_phones");
extern const rvm::SharedRule insert_spr_phone_rule = rvm::shared_rule<insert_spr_phone>("insert_spr_phone");
extern const rvm::SharedRule find_pair_of_single_quotes_rule =
    rvm::shared_rule<find_pair_of_single_quotes>("find_pair_of_single_quotes");
extern const rvm::SharedRule mark_spr_syll_vals_rule = rvm::shared_rule<mark_spr_syll_vals>("mark_spr_syll_vals");
extern const rvm::SharedRule delete_invalid_SPR_rule = rvm::shared_rule<delete_invalid_SPR>("delete_invalid_SPR");
extern const rvm::SharedRule handle_SPR_rule = rvm::shared_rule<handle_SPR>("handle_SPR");

}  // namespace enus61
