// A phonetic block read into phones under one root morph, and one phone
// symbol of it made into its phone. A symbol is
// one character or the two letters of ng; it must span exactly the
// characters it is given, so that a stray letter after a symbol is refused
// rather than dropped. T and Y are Castilian phones: another dialect reads
// no symbol for them, and a block that uses one is refused whole.
#include "Engine/Languages/eses61/phonetic/phonetic.h"

#include "Engine/Runtime/chart/rvm_scan.h"

namespace eses61::phonetic {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;

#define SPAN_SPR_USES(X)                         \
  X(Stream, inp, "inp")                          \
  X(Stream, phone, "phone")                      \
  X(Text, symbols, "spr.symbols")                \
  X(Text, phones, "spr.phones")                  \
  X(Text, castilian_only, "spr.castilian_only")  \
  X(Text, ng, "spr.ng")                          \
  X(Text, phone_ng, "spr.phone_ng")              \
  X(Short, dialect, "cur_dialect")               \
  X(Short, castilian, "castilian_dialect")
RVM_USES(SpanSprUses, SPAN_SPR_USES);

bool insert_span_spr_phone(Rule& r, const SpanSprUses& u, PtrVar from, PtrVar to) {
  const PtrVar after = r.ptr_local();
  // The symbol's characters from `from`, and nothing more before `to`.
  auto spans = [&](const uint8_t* symbol, int32_t count) {
    return r.scan(from, u.inp, rvm::rightwards) && r.native(test_string_s, u.inp, count, symbol) == 0 &&
           r.keep_scan(after) && r.only_marks_to(u.inp, after, to, rvm::rightwards);
  };
  const bool castilian = u.dialect.get(r) == u.castilian.get(r);
  for (int k = 0; k < u.symbols.count && k < u.phones.count; ++k) {
    if (u.castilian_only.data()[k] != 0 && !castilian) continue;
    if (spans(u.symbols.data() + k, 1)) return r.insert(u.phone, 1, u.phones.data() + k, from, to);
  }
  if (spans(u.ng.data(), u.ng.count)) return r.insert(u.phone, 1, u.phone_ng.data(), from, to);
  return false;
}

#define SPR_HOOK_USES(X)                  \
  X(Short, lang, "cur_lang")              \
  X(Short, spanish, "span_lang")          \
  X(Rule, callee, "insert_span_spr_phone")
RVM_USES(SprHookUses, SPR_HOOK_USES);

// While another language is in force no phone is made (and a block read
// then has no vowel, so it is refused).
bool insert_spr_phone(Rule& r, const SprHookUses& u, PtrVar from, PtrVar to) {
  if (u.lang.get(r) != u.spanish.get(r)) return true;
  return r.call(u.callee, from, to);
}

// When the item left of `at` on the phone stream is another boundary and
// the run of boundaries there does not reach the chart's start, `at`
// leaves the stream: the boundaries a digit or a skipped character left
// close up.
void close_up(Rule& r, int32_t phone, uint32_t at, uint32_t chart_start) {
  if (at == 0 || !r.on_stream(at, phone)) return;
  uint32_t x = r.step(at, phone, rvm::leftwards);
  if (!rvm::is_mark(x)) return;
  while (rvm::is_mark(x) && x != chart_start) x = r.step(x, phone, rvm::leftwards);
  if (rvm::is_token(x)) r.remove_mark(phone, at);
}

#define HANDLE_SPR_USES(X)                      \
  X(Stream, inp, "inp")                         \
  X(Stream, phone, "phone")                     \
  X(Stream, morph, "morph")                     \
  X(Text, close, "spr.close")                   \
  X(Text, skip, "spr.skip")                     \
  X(Text, root, "spr.root")                     \
  X(Value, digit, "inp.character_type=digit")   \
  X(Value, vow, "phone.class=vow")              \
  X(Field, stress, "phone.stress")              \
  X(Short, max_stress, "spr_max_stress")        \
  X(Short, from_dictionary, "spr_from_dictionary") \
  X(Short, vowel_count, "spr_vowel_count")      \
  X(Short, word_pending, "spr_word_pending")    \
  X(Short, number, "anno_number")               \
  X(Token, digit_token, "anno_token")           \
  X(Ptr, vowel_start, "tmp_ptr1")               \
  X(Ptr, vowel_end, "tmp_ptr2")                 \
  X(Ptr, chart_start, "chart_start")            \
  X(Rule, end_of_word, "end_of_word")           \
  X(Rule, token_to_number, "token_to_number")   \
  X(Rule, quotes, "find_pair_of_single_quotes") \
  X(Rule, insert_phone, "insert_spr_phone")     \
  X(Rule, mark_syll, "mark_spr_syll_vals")      \
  X(Rule, delete_invalid, "delete_invalid_SPR")
RVM_USES(HandleSprUses, HANDLE_SPR_USES);

// handle_SPR(start, open, end, mode): the block whose first symbol follows
// `open`. A block that breaks a rule leaves no phone and fails, so that its
// caller reads the text as it stands.
bool handle_SPR(Rule& r, const HandleSprUses& u, PtrVar start, PtrVar open, PtrVar end, ShortVar mode) {
  const ShortVar pending = r.short_local(-1), primary = r.short_local(0), spare = r.short_local(0);
  const PtrVar last = r.ptr_local(), cur = r.ptr_local(), sym_end = r.ptr_local(), next = r.ptr_local(),
               stop = r.ptr_local();
  // The closing character, after at least one character. An empty block
  // is refused as it stands: searching on past its closing character would
  // read the text after it as phones.
  if (r.scan(open, u.inp, rvm::rightwards) && r.text(u.close)) return false;
  if (!(r.scan(open, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(last))) return false;
  while (!(r.scan(last, u.inp, rvm::rightwards) && r.text(u.close) && r.keep_scan(end)))
    if (!(r.scan(last, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(last))) return false;
  // A dictionary's block ends on a morph boundary, the text's at a word
  // end; nothing is changed before this test.
  if (mode.get() == u.from_dictionary.get(r) ? !r.scan(end, u.morph, rvm::rightwards) : !r.call(u.end_of_word, end))
    return false;
  r.add_mark(u.phone, start);
  r.add_mark(u.phone, end);
  pending.set(r, -1);
  primary.set(r, 0);
  u.vowel_count.set(r, int16_t{0});
  r.pointer_over_marks(open, u.inp, rvm::rightwards, cur);
  r.pointer_over_marks(last, u.inp, rvm::rightwards, stop);
  auto invalid = [&] {
    r.call(u.delete_invalid, start, end);
    return false;
  };
  while (!r.same(cur, stop)) {
    if (!(r.scan(cur, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(sym_end))) return invalid();
    next.set(r, sym_end.get());
    if (r.scan(cur, u.inp, rvm::rightwards) && r.text(u.skip)) {
      // makes nothing
    } else if (r.scan(cur, u.inp, rvm::rightwards) && r.is(u.digit)) {
      // A stress digit belongs to the next vowel; Spanish marks primary
      // stress only.
      r.over_token();
      r.keep_token(u.digit_token);
      r.call(u.token_to_number, u.digit_token, u.number);
      if (u.number.get(r) > u.max_stress.get(r)) return invalid();
      pending.set(r, u.number.get(r));
    } else {
      if (!r.call(u.quotes, cur, sym_end, next)) return invalid();
      if (!r.call(u.insert_phone, cur, sym_end)) return invalid();
      if (r.scan(cur, u.phone, rvm::rightwards) && r.is(u.vow)) {
        u.vowel_count.set(r, static_cast<int16_t>(u.vowel_count.get(r) + 1));
        r.call(u.mark_syll, cur, sym_end, pending, primary, spare);
      }
    }
    close_up(r, u.phone, cur.get(), u.chart_start.get(r));
    cur.set(r, next.get());
  }
  // One vowel takes the primary stress when it has none; several need one
  // that has it.
  const int16_t vowels = u.vowel_count.get(r);
  if (vowels == 0) return invalid();
  if (vowels == 1) {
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
  // The block's phones reach its bounds, under one root morph.
  const uint32_t first = r.step(start.get(), u.phone);
  if (rvm::is_mark(first) && first != end.get()) r.remove_mark(u.phone, first);
  const uint32_t before_end = r.step(end.get(), u.phone, rvm::leftwards);
  if (rvm::is_mark(before_end) && before_end != start.get()) r.remove_mark(u.phone, before_end);
  if (!r.insert(u.root, start, end)) return false;
  u.word_pending.set(r, int16_t{1});
  return true;
}

}  // namespace

RVM_SHARED(handle_SPR);
RVM_SHARED(insert_span_spr_phone);
RVM_SHARED(insert_spr_phone);

}  // namespace eses61::phonetic
