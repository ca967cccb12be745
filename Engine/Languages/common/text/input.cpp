// The sentence input stage, the tokenizer and the normalization
// dispatcher: the text handed to the program is read character by
// character into the input stream, cut into sentences, normalized token by
// token through the chain of token handlers, built into words, and each
// complete sentence is handed to the stage driver.
#include <algorithm>
#include <cstring>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/text/text_rules.h"
#include "Engine/Languages/elgr61/elgr61_hooks.h"
#include "Engine/Runtime/acoustic/rvm_acoustic.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/hooks/rvm_rule_hooks.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/io/rvm_print.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "Engine/Text/spr_notation.h"

namespace lang_common::text {
namespace {

// ---------------------------------------------------------------------------
// Text positions.

#define INDICES_USES(X)               \
  X(Stream, char_count, "char_count") \
  X(Field, count, "char_count.name")
RVM_USES(IndicesUses, INDICES_USES);

bool get_indices(rvm::Rule& r, const IndicesUses& u, rvm::PtrVar p, rvm::ShortVar delta, rvm::ShortVar last,
                 rvm::ShortVar, rvm::ShortVar) {
  if (!r.scan(p, u.char_count, rvm::leftwards, rvm::unfenced)) return true;
  const uint32_t token = r.token_at_scan(u.char_count);
  if (token == 0) return true;
  const int32_t x = r.field(token, u.count);
  delta.set(r, static_cast<int32_t>(x - last.get()));
  last.set(r, x);
  return true;
}

#define TEXT_INDEX_USES(X)                  \
  X(Stream, char_count, "char_count")       \
  X(Short, reported, "reported_char_count") \
  X(Ptr, cut, "sentence_cut")               \
  X(Rule, indices, "get_indices")
RVM_USES(TextIndexUses, TEXT_INDEX_USES);

// Whether the characters counted up to the count token reach the end of
// the sentence: walking the counts on from it, the sentence's cut (or the
// counts' end) comes before another count. The count of a word the reading
// only looked at past the cut lies beyond it.
bool reaches_sentence_end(rvm::Rule& r, const TextIndexUses& u, uint32_t count) {
  if (count == 0) return true;
  const uint32_t cut = u.cut.get(r);
  for (uint32_t x = rvm::tok_right(count), g = 0; x != 0 && g < 4096; ++g) {
    if (x == cut) return true;
    const uint32_t t = r.step(x, u.char_count);
    if (t == 0) return true;
    if (!rvm::is_mark(t)) return false;
    x = t;
  }
  return true;
}

// Tells the engine how many input characters were spoken since the last
// report, and whether they reach the end of the sentence (a period inside
// it, as after "z." or "Dr.", closes a word the rules read on past).
bool text_index(rvm::Rule& r, const TextIndexUses& u, rvm::PtrVar p) {
  const rvm::ShortVar delta = r.short_local(0), a = r.short_local(0), b = r.short_local(0);
  r.call(u.indices, p, delta, u.reported, a, b);
  const uint32_t count = r.scan(p, u.char_count, rvm::leftwards, rvm::unfenced) ? r.token_at_scan(u.char_count) : 0;
  r.native(kavro61_report_ends_sentence, static_cast<int32_t>(reaches_sentence_end(r, u, count) ? 1 : 0));
  r.native(synthesizingWord, delta.cell());
  return true;
}

// ---------------------------------------------------------------------------
// The tokenizer.

#define GETTOK_USES(X)                             \
  X(Stream, inp, "inp")                            \
  X(Stream, char_count, "char_count")              \
  X(Token, input_char, "input_char")               \
  X(Field, inp_name, "inp.name")                   \
  X(Field, letter_type, "inp.letter_type")         \
  X(Value, end_value, "inp.name=^")                \
  X(Value, blank_value, "inp.name= ")              \
  X(Value, escape, "inp.name=\\")                  \
  X(Value, acute, "inp.name=\xb4")                 \
  X(Value, apostrophe, "inp.name='")               \
  X(Value, acute_acc, "inp.letter_type=acute_acc") \
  X(Value, dash, "inp.name=-")                     \
  X(Value, period, "inp.name=.")                   \
  X(Value, colon, "inp.name=:")                    \
  X(Value, exclamation, "inp.name=!")              \
  X(Value, question, "inp.name=?")                 \
  X(Value, backquote, "inp.name=`")                \
  X(Value, block_open, "inp.name=[")               \
  X(Value, block_close, "inp.name=]")              \
  X(Short, chars, "input_char_count")              \
  X(Short, exhausted, "input_exhausted")           \
  X(Short, end_hits, "input_end_hits")             \
  X(Short, pending, "token_pending")               \
  X(Short, continues, "token_continues")           \
  X(Short, cut, "token_cut")                       \
  X(Short, max_chars, "max_token_chars")           \
  X(Short, char_pending, "char_pending")           \
  X(Short, reported, "reported_char_count")        \
  X(Ptr, token_start, "token_start")               \
  X(Ptr, token_end, "token_end")                   \
  X(Ptr, input_end, "input_end")                   \
  X(Ptr, chart_start, "chart_start")               \
  X(Ptr, rvm_start, "rvm_start")                   \
  X(Ptr, sentence_end, "sentence_end")             \
  X(Ptr, span_mark, "span_mark")                   \
  X(Text, separator, "blank")                      \
  X(Text, double_blank, "blank_run")               \
  X(Field, count_name, "char_count.name")         \
  X(Rule, text_index, "text_index")
RVM_USES(GettokUses, GETTOK_USES);
// The Italian form: a backslash makes only a backslash or the end mark
// after it a plain character (a blank after it still ends the token, an
// acute accent is still the apostrophe), and the character it escapes is
// marked as coming after it, so that an escaped annotation is read as the
// characters it is written with.
#define ITALIAN_GETTOK_USES(X) \
  GETTOK_USES(X)               \
  X(Value, afterslash, "inp.afterslash=yes")
RVM_USES(ItalianGettokUses, ITALIAN_GETTOK_USES);

template <class U>
bool gettok(rvm::Rule& r, const U& u) {
  constexpr bool kItalian = requires { u.afterslash; };
  void* ch = u.input_char.cell(r);
  const bool after_cut = u.cut.get(r) == 1;
  u.cut.set(r, int16_t{0});
  u.continues.set(r, int16_t{0});
  u.token_end.set(r, u.input_end.get(r));
  auto name = [&] { return field_word(ch, u.inp_name); };
  // The count of characters read is 16-bit: past 32767 between flushes it
  // holds there rather than wrapping to a negative position, so the
  // token's length is counted here too (a token of 32767 characters and
  // more into the text was never cut: it read on until the room for undoing
  // its writes ran out, and the text failed). The blanks of a run are
  // counted once the run ends: the reader runs inside a test, where every
  // write of the count is kept to be undone, and a write per blank of a
  // long run would fill that room too (about 75,000 blanks failed the whole
  // text).
  int32_t blanks = 0, taken = 0;
  auto counted = [&](int delta) { return std::clamp<int32_t>(u.chars.get(r) + blanks + delta, INT16_MIN, INT16_MAX); };
  auto count = [&](int delta) {
    u.chars.set(r, static_cast<int16_t>(counted(delta)));
    taken += blanks + delta;
    blanks = 0;
  };
  auto read = [&] {
    const bool after_end = name() == u.end_value.value;
    if (r.read_token(kFileWordsin, ch)) return;
    set_field(r, ch, u.inp_name, rvm::kTypeShort, u.end_value.value);
    // The engine's piece of text ends here. Where it ended without a
    // blank, the blank just counted is the reader's: the engine leaves it
    // out of its place in the caller's text when the reports pass it.
    if (!after_end && rvm::input_blank_added(r.instance(), kFileWordsin))
      kavro61_piece_blank(r.instance(), counted(0) - u.reported.get(r));
  };
  // Puts the separator before the input's end; the left pointer is left
  // before it.
  auto insert_separator = [&] {
    r.insert_before(u.separator, u.input_end);
  };
  auto project_count = [&](uint32_t from) {
    if (from == 0 || r.on_stream(from, u.char_count)) return;
    const uint32_t end = u.input_end.get(r);
    if (r.on_stream(end, u.char_count)) r.add_mark_before(u.char_count, from, end);
  };
  bool escaped = false, started = true;
  // A phonetic block is read whole: cut at the token's length, its halves
  // were each no block, so the reader skipped the first and read the
  // second as letters and marks (Greek text, where every word is a block,
  // lost a word of any run of hyphened words longer than the cut).
  // `opening`: the last character was a backquote that may open a block.
  bool opening = false, in_block = false;
  constexpr int32_t kBlockRoom = pv::text::kBlockRoom;  // the most a block reads past the cut
  int32_t previous = 0;
  [[maybe_unused]] rvm::PtrVar escaped_at;
  for (int guard = 0; guard < 100000; ++guard) {
    previous = name();
    const bool held = u.char_pending.get(r) == 1;
    if (!held) read();
    count(1);
    u.char_pending.set(r, int16_t{0});
    int32_t c = name();
    if (c == u.escape.value && !escaped) {
      escaped = true;
      continue;
    }
    if (c == u.end_value.value && !escaped) {
      u.exhausted.set(r, int16_t{1});
      u.end_hits.set(r, static_cast<int16_t>(u.end_hits.get(r) + 1));
      count(-1);
      if (u.pending.get(r) != 0) return true;
      if (!r.token_between(u.chart_start.get(r), u.input_end.get(r), u.inp)) r.call(u.text_index, u.input_end);
      return false;
    }
    // Only a backslash or the end mark is taken literally after a backslash
    // in the Italian form; every other character is what it always is.
    const bool literal = escaped && !kItalian;
    if (c == u.blank_value.value && !literal) {
      if (!started) {
        u.char_pending.set(r, int16_t{1});
        count(-1);
        return true;
      }
      // The blank held over from the last call ended the piece of text the
      // engine handed over before, and the next piece is here already: the
      // reading stopped short of that piece's end to wait for what follows
      // (German reads on past ; : ! ? and past a period before it cuts).
      // That end is met now as it would have been had the reading gone on
      // then: the blank counts with the word before it, the piece's end is
      // registered, and the next piece is read from its own start. Read on
      // into it, the blank was counted with the next word, and an index
      // queued between the pieces came a word late.
      if (held && rvm::input_piece_passed(r.instance(), kFileWordsin)) {
        kavro61_piece_blank(r.instance(), counted(0) - u.reported.get(r));
        set_field(r, ch, u.inp_name, rvm::kTypeShort, u.end_value.value);
        u.continues.set(r, int16_t{1});
        if (!r.token_between(u.chart_start.get(r), u.input_end.get(r), u.inp)) u.token_start.set(r, u.rvm_start.get(r));
        return true;
      }
      // A piece that begins with a blank after one the reader ended with a
      // blank of its own (an index stands at a word's end, so the piece
      // before it ends in none): the text's blank takes the place of the
      // reader's, which no byte of the text stands for. Counted both, the
      // characters read ran one ahead of the same text without the index
      // from the piece's end on, and the programs that count the pending
      // sentence by what was read cut it a word early there (a Castilian
      // text of about a thousand characters with a mark near its end). The
      // reader's blank comes out of the count, out of the count the piece's
      // last word was given (the text's blank counts with the word it
      // begins, as without the index), and out of what the engine holds
      // pending for it, so that the index still comes where that word ends.
      if (!held && previous == u.end_value.value) {
        const uint32_t last = r.next_token(u.input_end.get(r), u.char_count, rvm::Dir::left);
        if (last != 0 && r.field(last, u.count_name) == counted(-1) &&
            kavro61_piece_blank_taken_back(r.instance(), counted(-1) - u.reported.get(r)) != 0) {
          count(-1);
          const auto before = static_cast<int16_t>(counted(-1));
          rvm::stream_decl(u.char_count.number)->setters[u.count_name.field](rvm::tok_data(last), &before);
          rvm::chart_touched(r.instance());
        }
      }
      int run = 1;
      for (;;) {
        read();
        if (name() != u.blank_value.value) break;
        ++blanks;
        ++run;
      }
      count(0);
      if (name() == u.end_value.value) {
        u.exhausted.set(r, int16_t{1});
        u.continues.set(r, int16_t{1});
        u.end_hits.set(r, static_cast<int16_t>(u.end_hits.get(r) + 1));
        u.char_pending.set(r, int16_t{0});
        if (!r.token_between(u.chart_start.get(r), u.input_end.get(r), u.inp)) u.token_start.set(r, u.rvm_start.get(r));
        return true;
      }
      u.char_pending.set(r, int16_t{1});
      const bool had_tokens = r.token_between(u.chart_start.get(r), u.input_end.get(r), u.inp);
      insert_separator();
      r.keep_left(u.token_start);
      if (had_tokens) project_count(u.token_start.get(r));
      if (run >= 2) {
        r.insert_before(u.double_blank, u.input_end);
      }
      u.continues.set(r, int16_t{1});
      return true;
    }
    if (c == u.acute.value && !literal) {
      // The apostrophe with the features its name gives it, then marked as
      // written with the accent. Renamed alone it kept the accent's
      // features: in Italian the apostrophe is a letter of its word and the
      // accent none, so l´amico was read elle amico and perche´ lost its
      // final accent.
      const uint8_t apostrophe = static_cast<uint8_t>(u.apostrophe.value);
      vinitflds(u.inp.number, rvm::var_data(ch), &apostrophe);
      set_field(r, ch, u.letter_type, rvm::kTypeShort, u.acute_acc.value);
      c = u.apostrophe.value;
    }
    // An ordinary character.
    const bool after_backslash = escaped;
    escaped = false;
    u.end_hits.set(r, int16_t{0});
    if (started) {
      // A token not preceded by blanks is still separated from the last one.
      const uint32_t before = r.step(u.input_end.get(r), u.inp, rvm::leftwards);
      if (before != 0 && !rvm::is_mark(before) && r.field(before, u.inp_name) != u.blank_value.value) {
        insert_separator();
        const rvm::PtrVar at = r.ptr_local();
        r.keep_left(at);
        project_count(at.get());
        // The text handed over before ended here (the engine hands the text
        // over in pieces, cut at every index and control): the token counts
        // from its separator on, as it would after a blank, and does not
        // swallow the count of the piece's last word, which the speech
        // stage reports when that word has been spoken.
        if (previous == u.end_value.value || after_cut) u.token_start.set(r, at.get());
      }
      started = false;
    }
    r.load_right(u.input_end);
    const uint32_t args[4] = {r.instance_ref(), static_cast<uint32_t>(u.inp.number), u.input_char.offset(r), 0};
    call_link(r, "insert_lv", args, 4);
    const uint32_t token = r.step(u.input_end.get(r), u.inp, rvm::leftwards);
    if constexpr (kItalian) {
      if (after_backslash && token != 0 && !rvm::is_mark(token)) {
        // One cell for every escaped character of the call: a cell taken
        // per character ran out of the rule's three cells within a few
        // escaped characters of one token, and the process ended.
        if (escaped_at.at == nullptr) escaped_at = r.ptr_local();
        escaped_at.set(r, rvm::tok_left(token));
        r.mark(u.afterslash, escaped_at, u.input_end);
      }
    }
    // A start character followed by the dash marks a sentence end between them.
    if (c == u.dash.value && (previous == u.period.value || previous == u.colon.value ||
                              previous == u.exclamation.value || previous == u.question.value))
      if (token != 0 && !rvm::is_mark(token)) u.sentence_end.set(r, rvm::tok_left(token));
    if (c == u.block_open.value && opening) in_block = true;
    else if (c == u.block_close.value) in_block = false;
    opening = c == u.backquote.value && !after_backslash;
    u.pending.set(r, int16_t{1});
    if (u.span_mark.get(r) == u.input_end.get(r)) {
      uint32_t x = token != 0 && !rvm::is_mark(token) ? rvm::tok_left(token) : u.input_end.get(r);
      for (uint32_t n = r.step(x, u.inp, rvm::leftwards); n != 0 && !rvm::is_mark(n) &&
                                                 r.field(n, u.inp_name) == u.blank_value.value;
           n = r.step(x, u.inp, rvm::leftwards))
        x = rvm::tok_left(n);
      u.span_mark.set(r, x);
    }
    if (taken >= u.max_chars.get(r) && !((opening || in_block) && taken < u.max_chars.get(r) + kBlockRoom)) {
      u.cut.set(r, int16_t{1});
      return true;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// Reading tokens.

#define CHAR_COUNT_USES(X)                 \
  X(Stream, inp, "inp")                    \
  X(Stream, char_count, "char_count")      \
  X(Token, count_var, "char_count_var")    \
  X(Field, count, "char_count.name")       \
  X(Ptr, token_start, "token_start")       \
  X(Ptr, token_end, "token_end")           \
  X(Ptr, sentence_start, "sentence_start") \
  X(Ptr, input_end, "input_end")           \
  X(Short, chars, "input_char_count")
RVM_USES(CharCountUses, CHAR_COUNT_USES);

bool insert_char_count(rvm::Rule& r, const CharCountUses& u) {
  const rvm::PtrVar left = r.ptr_local();
  const bool empty = !r.token_between(u.sentence_start.get(r), u.input_end.get(r), u.inp);
  if (u.token_start.get(r) == 0 || empty) {
    // The start of the last count token before the token's end.
    if (r.scan(u.token_end, u.char_count, rvm::leftwards, rvm::unfenced)) {
      const uint32_t token = r.token_at_scan(u.char_count);
      if (token != 0) left.set(r, rvm::tok_left(token));
    }
  } else {
    left.set(r, u.token_start.get(r));
  }
  if (left.get() == 0) return false;
  set_field(r, u.count_var, u.count, rvm::kTypeShort, u.chars.get(r));
  return r.insert_token(u.char_count, u.count_var.cell(r), left, u.token_end);
}

#define SEPARATOR_RUN_USES(X)   \
  X(Stream, inp, "inp")         \
  X(Value, blank, "inp.name= ")
RVM_USES(SeparatorRunUses, SEPARATOR_RUN_USES);

// The position before the run of separators the current token begins
// with (token_start lies before its separator), or 0 when the token has
// none; blanks left of it belong to the run too.
uint32_t before_separators(rvm::Rule& r, uint32_t p, int32_t inp, int32_t blank) {
  if (p == 0) return 0;
  const rvm_stream_decl* d = rvm::stream_decl(inp);
  auto is_blank = [&](uint32_t t) {
    return t != 0 && !rvm::is_mark(t) &&
           rvm::read_scalar(rvm::tok_data(t) + d->field_offsets[0], d->fields[0].type) == blank;
  };
  if (!is_blank(r.next_token(p, inp))) return 0;
  uint32_t x = p;
  for (int guard = 0; guard < 200000; ++guard) {
    const uint32_t n = r.next_token(x, inp, rvm::leftwards);
    if (!is_blank(n)) break;
    x = rvm::tok_left(n);
  }
  return x;
}

#define GET_TOK_USES(X)                  \
  X(Stream, inp, "inp")                  \
  X(Value, blank, "inp.name= ")          \
  X(Short, exhausted, "input_exhausted") \
  X(Short, continues, "token_continues") \
  X(Short, pending, "token_pending")     \
  X(Ptr, chart_start, "chart_start")     \
  X(Ptr, input_end, "input_end")         \
  X(Ptr, token_start, "token_start")     \
  X(Ptr, token_end, "token_end")         \
  X(Ptr, cut, "sentence_cut")            \
  X(Rule, gettok, "gettok")              \
  X(Rule, count, "insert_char_count")    \
  X(Rule, text_index, "text_index")
RVM_USES(GetTokUses, GET_TOK_USES);

bool get_tok(rvm::Rule& r, const GetTokUses& u) {
  if (u.exhausted.get(r) == 1) return false;
  if (!r.call(u.gettok)) return false;
  r.call(u.count);
  if (u.continues.get(r) == 1) {
    if (u.exhausted.get(r) != 1) {
      if (!r.call(u.gettok)) return false;
      r.call(u.count);
    } else {
      if (u.pending.get(r) == 0 && !r.token_between(u.chart_start.get(r), u.input_end.get(r), u.inp))
        r.call(u.text_index, u.token_end);
      return false;
    }
  }
  const uint32_t before = before_separators(r, u.token_start.get(r), u.inp, u.blank.value);
  if (before != 0) u.cut.set(r, before);
  return true;
}

// The closing characters that may trail a sentence's final character, and
// the final characters.
constexpr char kTrailingChars[] =
    "sentence_end.trailing.quote sentence_end.trailing.apostrophe sentence_end.trailing.close_paren "
    "sentence_end.trailing.close_bracket sentence_end.trailing.right_quote";
constexpr char kFinalChars[] =
    "sentence_end.end.exclamation sentence_end.end.question sentence_end.end.colon sentence_end.end.semicolon "
    "sentence_end.end.period";

#define SENT_END_USES(X)                   \
  X(Stream, inp, "inp")                    \
  X(Text, a, "sentence_end.final")         \
  X(Text, b, "sentence_end.not_after")     \
  X(Texts, trailing_chars, kTrailingChars) \
  X(Texts, final_chars, kFinalChars)       \
  X(Ptr, sentence_end, "sentence_end")     \
  X(Text, open, "spr.open")                \
  X(Text, close, "spr.close")              \
  X(Text, introducer, "anno.introducer")
RVM_USES(SentEndUses, SENT_END_USES);

bool potential_sent_end(rvm::Rule& r, const SentEndUses& u, rvm::PtrVar p) {
  // A final character followed by these two is no sentence end.
  const bool a_before = r.scan(p, u.inp, rvm::leftwards, rvm::unfenced) && r.text(u.a);
  if (a_before && r.scan(p, u.inp, rvm::rightwards, rvm::unfenced) && r.text(u.b)) return false;
  // Leftwards: trailing characters (as many as there are), then a final one.
  if (!r.scan(p, u.inp, rvm::leftwards, rvm::unfenced)) return false;
  // One cell for the walk: each step only moves it (a cell taken per step
  // ran out of the rule's cells at the second trailing character).
  const rvm::PtrVar here = r.ptr_local();
  for (int guard = 0; guard < 200000; ++guard) {
    bool final_char = false;
    r.keep_scan(here);
    for (int k = 0; k < 5 && !final_char; ++k)
      final_char = r.scan(here, u.inp, rvm::leftwards, rvm::unfenced) && r.text(u.final_chars[k]);
    if (final_char) {
      if (inside_phonetic_block(r, u.inp, u.open, u.close, u.introducer, here)) return false;
      u.sentence_end.set(r, p.get());
      return true;
    }
    bool trailing = false;
    for (int k = 0; k < 5 && !trailing; ++k)
      trailing = r.scan(here, u.inp, rvm::leftwards, rvm::unfenced) && r.text(u.trailing_chars[k]);
    if (!trailing) return false;
  }
  return false;
}

#define NO_READIN_USES(X)                   \
  X(Stream, inp, "inp")                     \
  X(Stream, char_count, "char_count")       \
  X(Value, blank, "inp.name= ")             \
  X(Short, max_chars, "max_sentence_chars") \
  X(Short, token_cut, "token_cut")          \
  X(Ptr, sentence_start, "sentence_start")  \
  X(Ptr, input_end, "input_end")            \
  X(Ptr, token_start, "token_start")        \
  X(Ptr, token_end, "token_end")            \
  X(Ptr, cut, "sentence_cut")               \
  X(Ptr, sentence_end, "sentence_end")
RVM_USES(NoReadinUses, NO_READIN_USES);

// How many tokens of the stream lie from `from` rightwards to `to`, or -1
// when `to` is not met before the input's end (it lies left of `from`, or
// is gone).
int tokens_up_to(rvm::Rule& r, uint32_t from, uint32_t to, int32_t stream, uint32_t end) {
  int tokens = 0;
  for (uint32_t x = from, g = 0; x != 0 && g < 200000; ++g) {
    if (x == to) return tokens;
    if (x == end) return -1;
    const uint32_t t = r.step(x, stream);
    if (t == 0) return -1;
    if (!rvm::is_mark(t)) ++tokens;
    x = rvm::is_mark(t) ? t : rvm::tok_right(t);
  }
  return -1;
}

bool no_readin(rvm::Rule& r, const NoReadinUses& u, rvm::ShortVar n) {
  if (n.get() < u.max_chars.get(r)) return false;
  const uint32_t start = u.sentence_start.get(r), end = u.input_end.get(r);
  if (!r.token_between(start, end, u.inp)) return false;
  // A token cut at its length limit lets the sentence be cut without
  // reading while that token is still to be normalized. Once the walk has
  // passed it, a cut would hand the walk nothing new (only the boundary
  // that closes the input read so far), and the sentence never grew to
  // the length at which it is made: the reading has to go on.
  if (u.token_cut.get(r) != 1 || tokens_up_to(r, start, u.token_start.get(r), u.inp, end) < 0) {
    int tokens = 0;
    for (uint32_t x = u.sentence_start.get(r), g = 0; x != 0 && tokens < 5 && g < 200000; ++g) {
      const uint32_t t = r.step(x, u.char_count);
      if (t == 0) break;
      if (!rvm::is_mark(t)) ++tokens;
      x = rvm::is_mark(t) ? t : rvm::tok_right(t);
    }
    if (tokens < 5) return false;
  }
  const uint32_t before = before_separators(r, u.token_start.get(r), u.inp, u.blank.value);
  if (before != 0) u.cut.set(r, before);
  // A cut at or left of the sentence's start (the separators before a
  // token already normalized) leaves the sentence empty too.
  if (tokens_up_to(r, start, u.cut.get(r), u.inp, end) <= 0) u.cut.set(r, u.token_end.get(r));
  u.sentence_end.set(r, u.cut.get(r));
  return true;
}

#define GET_INPUT_USES(X)                      \
  X(Stream, inp, "inp")                        \
  X(Ptr, sentence_start, "sentence_start")     \
  X(Short, chars, "input_char_count")          \
  X(Short, exhausted, "input_exhausted")       \
  X(Short, max_chars, "max_sentence_chars")    \
  X(Ptr, cut, "sentence_cut")                  \
  X(Ptr, input_end, "input_end")               \
  X(Ptr, sentence_end, "sentence_end")         \
  X(Rule, count_input, "count_input")          \
  X(Rule, no_readin, "no_readin")              \
  X(Rule, get_tok, "get_tok")                  \
  X(Rule, potential_end, "potential_sent_end")
RVM_USES(GetInputUses, GET_INPUT_USES);

bool get_input(rvm::Rule& r, const GetInputUses& u) {
  const rvm::ShortVar n = r.short_local(0);
  r.call(u.count_input, n);
  // Text handed over in pieces (an index between every few words) ends
  // each reading at a piece's end, before the limit below is looked at,
  // and the count above holds nothing of a sentence not yet normalized:
  // the sentence was never cut, grew with every piece, and a long text
  // marked at each word ran past the sentence clock or the rules' step
  // bounds and was lost. The characters already pending count too, so
  // that the cut before reading applies to them.
  if (n.get() < u.max_chars.get(r)) {
    const uint32_t end = u.input_end.get(r);
    const int pending = tokens_up_to(r, u.sentence_start.get(r), end, u.inp, end);
    if (pending > n.get()) n.set(r, static_cast<int32_t>(std::min<int>(pending, INT16_MAX)));
  }
  int16_t c = u.chars.get(r);
  if (r.call(u.no_readin, n)) return true;
  for (int guard = 0; guard < 100000; ++guard) {
    r.call(u.get_tok);
    n.set(r, static_cast<int32_t>(n.get() + (u.chars.get(r) - c)));
    c = u.chars.get(r);
    if (u.exhausted.get(r) == 1) {
      u.cut.set(r, u.input_end.get(r));
      break;
    }
    if (u.sentence_end.get(r) != 0) {
      r.call(u.get_tok);
      break;
    }
    if (n.get() >= u.max_chars.get(r)) {
      u.sentence_end.set(r, u.cut.get(r));
      break;
    }
    if (r.call(u.potential_end, u.cut)) break;
  }
  return true;
}

// ---------------------------------------------------------------------------
// The sentence loop and its resets.

#define OUTPUT_NUMBER_USES(X) X(Short, number, "output_file_number")
RVM_USES(OutputNumberUses, OUTPUT_NUMBER_USES);

// Counts sentences up to 999 (from 1) or 1999 (from 1001).
bool increment_output_file_number(rvm::Rule& r, const OutputNumberUses& u) {
  const int16_t v = u.number.get(r);
  if ((v >= 1 && v <= 998) || (v >= 1001 && v <= 1998) || v < 0) u.number.set(r, static_cast<int16_t>(v + 1));
  return true;
}

#define RESET_SENT_USES(X)                               \
  X(Ptr, origin, "sentence_origin")                      \
  X(Ptr, chart_start, "chart_start")                     \
  X(Ptr, sentence_start, "sentence_start")               \
  X(Ptr, count_mark, "count_mark")                       \
  X(Ptr, sentence_end, "sentence_end")                   \
  X(Ptr, cut, "sentence_cut")                            \
  X(Ptr, span_mark, "span_mark")                         \
  X(Short, pending, "token_pending")                     \
  X(Short, pause_only, "pause_only")                     \
  X(Short, forced, "forced_syn_request")                 \
  X(Short, counted, "counted_chars")                     \
  X(Short, complete, "sentence_complete")                \
  X(Token, word, "word_template")                        \
  X(Token, word_start, "word_start_template")            \
  X(Field, name, "word.name")                            \
  X(Rule, phrase_vars, "reset_phrase_vars")              \
  X(Rule, output_number, "increment_output_file_number") \
  X(Ptr, nuc_syll_end, "nuc_syll_end_ptr")               \
  X(Ptr, time_ref_ptr, "time_ref_ptr")                   \
  X(Ptr, sentence_final, "sentence_final_ptr")           \
  X(Ptr, phrase_ptr, "phrase_ptr")                       \
  X(Real, prev_time_ref, "prev_time_ref")                \
  X(Real, seg_start_time, "seg_start_time")              \
  X(Real, time_ref, "time_ref")                          \
  X(Real, trans_end_time, "seg_trans_end_time")          \
  X(Real, syll_start_time, "syll_start_time")            \
  X(Real, syll_end_time, "syll_end_time")                \
  X(Real, last_f0_time, "last_f0_time")                  \
  X(Real, range_tail, "range_tail")                      \
  X(Short, hiatus, "vowel_hiatus_carry")                 \
  X(Ptr, input_end, "input_end")                         \
  X(Ptr, block_end, "block_end_ptr")
RVM_USES(ResetSentUses, RESET_SENT_USES);
// The English programs' form: their intonation keeps a preset phrase tone
// waiting for its syllable, a place on the chart, which the sentence's
// last phrase may leave standing; the next sentence's chart has no such
// place, and a test of it read a chart that is gone.
#define ENGLISH_RESET_SENT_USES(X) RESET_SENT_USES(X) X(Ptr, preset_tone, "preset_tone_ptr")
RVM_USES(EnglishResetSentUses, ENGLISH_RESET_SENT_USES);
// The Spanish programs' form: the mark where the sentence's first word
// begins names a place of the sentence before; cleared, it stays unset
// until this sentence's first word is built.
#define SPANISH_RESET_SENT_USES(X) RESET_SENT_USES(X) X(Ptr, first_word, "word_start_mark")
RVM_USES(SpanishResetSentUses, SPANISH_RESET_SENT_USES);

template <class U>
bool english_reset_sent_vars(rvm::Rule& r, const U& u) {
  u.origin.set(r, u.chart_start.get(r));
  u.sentence_start.set(r, u.chart_start.get(r));
  u.count_mark.set(r, u.chart_start.get(r));
  u.sentence_end.set(r, uint32_t{0});
  // The request of a sentence cut at the length limit is that sentence's:
  // left standing, every token after it would be cut as a sentence of its
  // own.
  for (const auto* g : {&u.pending, &u.pause_only, &u.counted, &u.complete, &u.forced}) g->set(r, int16_t{0});
  u.cut.set(r, u.chart_start.get(r));
  const rvm_stream_decl* d = rvm::stream_decl(u.word.stream);
  std::memcpy(static_cast<unsigned char*>(u.word.cell(r)) + 4, static_cast<unsigned char*>(u.word_start.cell(r)) + 4,
              static_cast<std::size_t>(d->data_length));
  // The sentence's words are numbered from 1, and the speech-stage switch
  // reads 1 as "no word of this sentence yet": started at the template's
  // 0, a switch given ahead of the first word was refused and one given
  // after it taken.
  set_field(r, u.word, u.name, rvm::kTypeShort, 1);
  // The speech and acoustic stages start the sentence's time axis at 0,
  // with nothing pending from the sentence before; synthesis keeps going
  // between the ranges it is handed (the range tail).
  // The sentence ends where the input read so far does: the range that
  // reaches it reports the sentence's end to a phoneme listener.
  for (const auto* p : {&u.nuc_syll_end, &u.phrase_ptr}) p->set(r, uint32_t{0});
  u.time_ref_ptr.set(r, u.chart_start.get(r));
  u.block_end.set(r, u.input_end.get(r));
  u.sentence_final.set(r, u.input_end.get(r));
  for (const auto* t : {&u.prev_time_ref, &u.seg_start_time, &u.time_ref, &u.trans_end_time, &u.syll_start_time,
                        &u.syll_end_time, &u.last_f0_time})
    t->set(r, rvm::Real());
  u.range_tail.set(r, rvm::Real(10000));
  u.hiatus.set(r, int16_t{0});
  u.span_mark.set(r, u.origin.get(r));
  if constexpr (requires { u.preset_tone; }) u.preset_tone.set(r, uint32_t{0});
  if constexpr (requires { u.first_word; }) u.first_word.set(r, uint32_t{0});
  r.call(u.phrase_vars);
  r.call(u.output_number);
  return true;
}

bool reset_sent_vars(rvm::Rule& r, const ResetSentUses& u) { return english_reset_sent_vars(r, u); }

// The German program's form of the sentence state: the input sentinel
// ends the sentence's input, the cut is cleared (not put at the chart's
// start), the token kinds and the word numbers start again, and the
// language's own reset runs before the phrase variables'. The English form
// above resets the speech stage's time references instead. The shared
// sentence loop's own flags start again as in the English form: a piece of
// text that held no word (the engine hands its settings over as a piece of
// annotations alone) left "pause_only" standing, and every sentence after
// it was taken for pauses alone and cleared unspoken. The sentence end
// found for the sentence before is cleared too: the shared loop reads a
// sentence up to the first end it finds, and with the old one standing the
// next sentence was read a token or two at a time, so a reader that looks
// past its token found nothing there yet (Il posto. Costa € 2 milioni. read
// the unit before the millions).
#define GERMAN_RESET_SENT_USES_OF(X, prev_seg_end_name)  \
  X(Stream, inp, "inp")                                  \
  X(Ptr, chart_start, "chart_start")                     \
  X(Ptr, sentence_start, "sentence_start")               \
  X(Ptr, sentence_input_end, "sentence_input_end")       \
  X(Ptr, sentinel, "input_sentinel")                     \
  X(Ptr, count_start, "char_count_start")                \
  X(Ptr, count_origin, "normalized_count_origin")        \
  X(Ptr, cut, "sentence_cut")                            \
  X(Ptr, null, "null_pointer")                           \
  X(Ptr, read_position, "input_read_position")           \
  X(Ptr, word_start, "cur_word_start")                   \
  X(Ptr, unfunct_anchor, "unfunct_anchor")               \
  X(Ptr, acoustic_origin, "acoustic_origin")             \
  X(Ptr, root_origin, "root_scan_origin")                \
  X(Ptr, inflection_origin, "inflection_scan_origin")    \
  X(Ptr, input_start, "input_start")                     \
  X(Ptr, phrase_scan_start, "phrase_scan_start")         \
  X(Ptr, origin, "sentence_origin")                      \
  X(Ptr, sentence_end, "sentence_end")                   \
  X(Short, pending, "token_pending")                     \
  X(Short, pause_only, "pause_only")                     \
  X(Short, gettok_state, "gettok_state")                 \
  X(Short, words_state, "chart_words_state")             \
  X(Short, counted, "normalized_char_count")             \
  X(Short, forced, "forced_single_chars")                \
  X(Short, delimited, "sentence_delimited")              \
  X(Short, prev_kind, "previous_token_kind")             \
  X(Short, kind, "token_kind")                           \
  X(Short, formants, "num_formants")                     \
  X(Short, nucleus_state, "acoustic_nucleus_state")      \
  X(Token, word, "word_template")                        \
  X(Token, defaults, "default_word_record")              \
  X(Field, name, "word.name")                            \
  X(Real, seg_start, "seg_start")                        \
  X(Real, seg_end, "seg_end")                            \
  X(Real, next_seg_end, "next_seg_end")                  \
  X(Real, prev_seg_end, prev_seg_end_name)               \
  X(Real, last_f0_time, "last_f0_time")                  \
  X(Ptr, preset_tone, "preset_tone_ptr")                 \
  X(Real, syll_start, "syll_start")                      \
  X(Real, syll_end, "syll_end")                          \
  X(Real, pause_limit, "pause_limit")                    \
  X(Rule, lang_reset, "reset_lang_sent_vars")            \
  X(Rule, phrase_vars, "reset_phrase_vars")              \
  X(Rule, output_number, "increment_output_file_number")
#define GERMAN_RESET_SENT_USES(X) GERMAN_RESET_SENT_USES_OF(X, "prev_seg_end")
RVM_USES(GermanResetSentUses, GERMAN_RESET_SENT_USES);
// The Portuguese program's prev_seg_end is the pause handler's position;
// the time of the previous segment's end is prev_seg_end_time.
// Its reset moves the sentence's start mark (sent_begin) to the start of
// the sentence too, where the rules that ask whether a word opens the
// sentence look for it: left where a sentence before put it, it names a
// place of a chart that is gone.
#define PORTUGUESE_RESET_SENT_USES(X) \
  GERMAN_RESET_SENT_USES_OF(X, "prev_seg_end_time") X(Ptr, sent_begin, "sent_begin")
RVM_USES(PortugueseResetSentUses, PORTUGUESE_RESET_SENT_USES);

template <class U>
bool german_reset_sent_vars(rvm::Rule& r, const U& u) {
  // The walk moves sentence_start over the tokens it reads; the origin
  // stays where the sentence began, for the rules that ask whether a word
  // opens it (the proper-name test).
  u.origin.set(r, u.chart_start.get(r));
  if constexpr (requires { u.sent_begin; }) u.sent_begin.set(r, u.chart_start.get(r));
  u.sentence_start.set(r, u.chart_start.get(r));
  u.sentence_input_end.set(r, u.sentinel.get(r));
  u.count_start.set(r, u.chart_start.get(r));
  u.count_origin.set(r, u.chart_start.get(r));
  u.cut.set(r, u.null.get(r));
  u.sentence_end.set(r, u.null.get(r));
  // A preset phrase tone the sentence before left waiting names a place on
  // a chart that is gone.
  u.preset_tone.set(r, u.null.get(r));
  for (const auto* g : {&u.pending, &u.pause_only, &u.gettok_state, &u.words_state, &u.counted, &u.forced,
                        &u.delimited, &u.prev_kind, &u.kind})
    g->set(r, int16_t{0});
  // Where reading starts: the scan's place past the first input token
  // (left as the scan leaves it when there is none).
  if (r.scan(u.chart_start, u.inp, rvm::rightwards) && r.over_token()) r.keep_scan(u.read_position);
  // The sentence's words are numbered from 1.
  const rvm_stream_decl* d = rvm::stream_decl(u.word.stream);
  std::memcpy(static_cast<unsigned char*>(u.word.cell(r)) + 4, static_cast<unsigned char*>(u.defaults.cell(r)) + 4,
              static_cast<std::size_t>(d->data_length));
  set_field(r, u.word, u.name, rvm::kTypeShort, 1);
  u.word_start.set(r, u.null.get(r));
  u.unfunct_anchor.set(r, u.null.get(r));
  for (const auto* t : {&u.seg_start, &u.seg_end, &u.next_seg_end, &u.prev_seg_end, &u.last_f0_time, &u.syll_start,
                        &u.syll_end})
    t->set(r, rvm::Real());
  u.acoustic_origin.set(r, u.chart_start.get(r));
  u.root_origin.set(r, u.chart_start.get(r));
  u.formants.set(r, int16_t{0});
  u.nucleus_state.set(r, int16_t{0});
  u.pause_limit.set(r, rvm::Real(10000));
  u.inflection_origin.set(r, u.input_start.get(r));
  r.call(u.lang_reset);
  u.phrase_scan_start.set(r, u.sentence_start.get(r));
  r.call(u.phrase_vars);
  r.call(u.output_number);
  return true;
}

#define CLEAR_RVM_USES(X)            \
  X(Stream, inp, "inp")              \
  X(Ptr, chart_start, "chart_start") \
  X(Ptr, input_end, "input_end")     \
  X(Ptr, token_start, "token_start") \
  X(Ptr, null_ptr, "null_ptr")       \
  X(Rule, more, "delete_2_more")
RVM_USES(ClearRvmUses, CLEAR_RVM_USES);

bool clear_rvm(rvm::Rule& r, const ClearRvmUses& u) {
  r.call(u.more);
  if (!r.erase(u.inp, u.chart_start, u.input_end)) return false;
  // Every mark between the chart's start and the input's end is gone now,
  // and the tokenizer's start of the current word is kept from one call to
  // the next: left naming a freed mark, the next word's count token was
  // put on freed memory (a sentence of punctuation alone after another
  // sentence broke the chart). It is cleared as the reset between
  // sentences clears it, so the next count token starts after the last.
  const uint32_t start = u.token_start.get(r);
  if (start != u.chart_start.get(r) && start != u.input_end.get(r)) u.token_start.set(r, u.null_ptr.get(r));
  return true;
}

#define NO_WORDS_USES(X)                    \
  X(Stream, phone, "phone")                 \
  X(Short, pause_only, "pause_only")        \
  X(Short, reported, "reported_char_count") \
  X(Short, chars, "input_char_count")       \
  X(Ptr, rvm_start, "rvm_start")            \
  X(Ptr, input_end, "input_end")            \
  X(Rule, text_index, "text_index")         \
  X(Rule, pause, "handle_pause")            \
  X(Rule, clear, "clear_rvm")
RVM_USES(NoWordsUses, NO_WORDS_USES);

bool no_words_in_rvm(rvm::Rule& r, const NoWordsUses& u) {
  if (u.pause_only.get(r) != 1) return false;
  const rvm::PtrVar first = r.ptr_local();
  first.set(r, u.rvm_start.get(r));
  if (r.scan(u.rvm_start, u.phone, rvm::rightwards, rvm::unfenced) && r.over_token()) r.keep_scan(first);
  r.call(u.text_index, first);
  if (r.token_between(u.rvm_start.get(r), u.input_end.get(r), u.phone)) {
    r.call(u.pause, u.rvm_start);
    const uint32_t self[1] = {r.instance_ref()};
    call_link(r, "resetStreamArrayC", self, 1);
  }
  r.call(u.clear);
  // No word reports the characters of this piece: the generation's place
  // in the text moves on over them all the same.
  kavro61_text_consumed(r.instance(), u.chars.get(r) - u.reported.get(r));
  u.reported.set(r, int16_t{0});
  u.chars.set(r, int16_t{0});
  return true;
}

#define PROCESS_INPUT_USES(X)              \
  X(Stream, inp, "inp")                    \
  X(Short, exhausted, "input_exhausted")   \
  X(Short, end_hits, "input_end_hits")     \
  X(Short, complete, "sentence_complete")  \
  X(Ptr, chart_start, "chart_start")       \
  X(Ptr, input_end, "input_end")           \
  X(Ptr, sentence_start, "sentence_start") \
  X(Ptr, cut, "sentence_cut")              \
  X(Ptr, sentence_end, "sentence_end")     \
  X(Rule, reset, "reset_sent_vars")        \
  X(Rule, get_tok, "get_tok")              \
  X(Rule, get_input, "get_input")          \
  X(Rule, normalize, "normalize_text")     \
  X(Rule, no_words, "no_words_in_rvm")     \
  X(Rule, apply, "apply_rules")
RVM_USES(ProcessInputUses, PROCESS_INPUT_USES);

bool process_input(rvm::Rule& r, const ProcessInputUses& u, rvm::ShortVar mode) {
  u.exhausted.set(r, int16_t{0});
  auto pending = [&] { return r.token_between(u.chart_start.get(r), u.input_end.get(r), u.inp); };
  // A sentence starting with nothing pending begins with one token read.
  auto first_token = [&] {
    r.call(u.reset);
    if (!r.call(u.get_tok)) return false;
    return !(mode.get() == 3 && u.end_hits.get(r) == 1);
  };
  if (!pending() && !first_token()) return true;
  u.end_hits.set(r, int16_t{0});
  for (int guard = 0; guard < 100000; ++guard) {
    r.call(u.get_input);
    if (mode.get() == 3 && u.sentence_end.get(r) == 0) return true;
    r.call(u.normalize, u.sentence_start, u.cut);
    if (r.call(u.no_words)) return true;
    if (u.complete.get(r) == 0) {
      u.sentence_end.set(r, uint32_t{0});
      continue;
    }
    r.call(u.apply);
    // The sentence's printout is whole: a caller that reads the printout
    // sentence by sentence is shown where it ends.
    if (kavro61_sentence_ends_marked(r.instance()) != 0) r.print(kFileSprout, "\n");
    if (pending()) {
      r.call(u.reset);
      continue;
    }
    // A sentence cut where the reading stopped (a long token cut at its
    // length limit) leaves nothing pending while the text handed over goes
    // on: the engine hands the next piece over in its place, so the rest
    // is read now or never.
    if (u.exhausted.get(r) == 1 || !first_token()) return true;
    u.end_hits.set(r, int16_t{0});
  }
  return true;
}

// ---------------------------------------------------------------------------
// The normalization dispatcher.

#define TOKEN_VARS_USES(X)                             \
  X(Short, mark, "lone_digit_mark")                    \
  X(Short, carried, "lone_digit_pending")              \
  X(Short, kind, "token_kind")                         \
  X(Short, prev_kind, "prev_token_kind")               \
  X(Short, cleared_1, "singular_amount")               \
  X(Short, cleared_2, "letters_done")                  \
  X(Short, cleared_3, "abbr_mode")                     \
  X(Short, cleared_4, "digit_count")                   \
  X(Short, cleared_5, "number_kind")                   \
  X(Short, cleared_6, "phrase_end_class")              \
  X(Short, cleared_7, "hyphen_reading")                \
  X(Short, cleared_8, "user_dict_error_seen")          \
  X(Short, cleared_9, "slash_before_measure_seen")
RVM_USES(TokenVarsUses, TOKEN_VARS_USES);
// The Spanish programs keep, for the token after a slash, whether that
// slash stood before a unit: the unit after "por" is read singular
// (kilómetros por hora), and a unit letter after it is a unit at all.
#define SPANISH_TOKEN_VARS_USES(X)                     \
  TOKEN_VARS_USES(X)                                   \
  X(Short, measure_slash, "slash_before_measure_seen") \
  X(Short, after_measure_slash, "after_measure_slash")
RVM_USES(SpanishTokenVarsUses, SPANISH_TOKEN_VARS_USES);
// The German program's names of the same roles: the mark a digit sign
// leaves, the flag it carries to the next token, and the normalizers'
// token state.
#define GERMAN_TOKEN_VARS_USES(X)                      \
  X(Short, mark, "digit_sign_flag")                    \
  X(Short, carried, "token_carry_flag")                \
  X(Short, kind, "token_kind")                         \
  X(Short, prev_kind, "previous_token_kind")           \
  X(Short, cleared_1, "letter_reading")                \
  X(Short, cleared_2, "number_digit_count")            \
  X(Short, cleared_3, "ordinal_form")                  \
  X(Short, cleared_4, "phrase_final_punctuation")      \
  X(Short, cleared_5, "hyphen_between_numbers")        \
  X(Short, cleared_6, "user_dict_error_flag")          \
  X(Short, cleared_7, "token_char_count")              \
  X(Short, cleared_8, "slash_before_measure")          \
  X(Short, cleared_9, "in_email_address")
RVM_USES(GermanTokenVarsUses, GERMAN_TOKEN_VARS_USES);
// The Portuguese program's: no digit sign carried over, seven roles of the
// token state (whether a slash stood before a unit among them: left
// standing, every later slash of the sentence read "por", e/ou too), and
// whether the number just read was one, which the tokens
// after it read as the previous number's (a unit after "1" is singular),
// and so whether it was an ordinal (o 1º km counts no kilometres).
#define PORTUGUESE_TOKEN_VARS_USES(X)                  \
  X(Short, kind, "token_type")                         \
  X(Short, prev_kind, "prev_tok_type")                 \
  X(Short, cleared_1, "number_kind")                   \
  X(Short, cleared_2, "amount_is_one")                 \
  X(Short, cleared_3, "digit_count")                   \
  X(Short, cleared_4, "range_hyphen")                  \
  X(Short, cleared_5, "cat_char_flag")                 \
  X(Short, cleared_6, "punct_kind")                    \
  X(Short, cleared_7, "slash_before_measure_seen")     \
  X(Short, number_is_one, "number_is_one")             \
  X(Short, prev_number_is_one, "prev_number_is_one")   \
  X(Short, number_kind, "number_kind")                 \
  X(Short, ordinal_kind, "num_ordinal")                \
  X(Short, prev_number_is_ordinal, "prev_number_is_ordinal")
RVM_USES(PortugueseTokenVarsUses, PORTUGUESE_TOKEN_VARS_USES);
// The Italian program's: no digit sign carried over, nine roles of the
// token state (a lone one's unit word due among them), and whether the
// number just read was an ordinal, which counts nothing (il 1º km: il
// primo chilometro); then, in Italian, the elided proclitic's end.
#define ITALIAN_TOKEN_VARS_USES(X)                           \
  X(Short, kind, "tok_type")                                 \
  X(Short, prev_kind, "prev_tok_type")                       \
  X(Short, cleared_1, "tok_reading")                         \
  X(Short, cleared_2, "abbr_mark")                           \
  X(Short, cleared_3, "num_digits")                          \
  X(Short, cleared_4, "num_kind")                            \
  X(Short, cleared_5, "punct_kind")                          \
  X(Short, cleared_6, "hyphen_num_accepted")                 \
  X(Short, cleared_7, "user_dict_err")                       \
  X(Short, cleared_8, "abbr_len")                            \
  X(Short, cleared_9, "lone_one")                            \
  X(Short, number_kind, "num_kind")                          \
  X(Short, ordinal_kind, "kind_ordinal")                     \
  X(Short, prev_number_is_ordinal, "prev_number_is_ordinal") \
  X(Short, in_force, "curr_lang")                            \
  X(Short, italian, "italian")                               \
  X(Ptr, proclitic_end, "proclitic_end")                     \
  X(Ptr, null_ptr, "null_ptr")
RVM_USES(ItalianTokenVarsUses, ITALIAN_TOKEN_VARS_USES);

// Between tokens: the carried flag is set by the mark and survives a token
// of no kind; the last kind is kept; the mark, the kind and the token state
// are cleared. Where the program keeps whether the number just read was
// one, that is kept with the last kind: the blank between "1" and "km" is
// a token of no kind, and the unit that follows it, which counts as after
// a number by the kept kind, must see the same number's one. Whether it
// was an ordinal is kept the same way.
template <class U>
bool reset_token_vars(rvm::Rule& r, const U& u, rvm::PtrVar) {
  auto clear = [&](const rvm::use::Short& g) { g.set(r, int16_t{0}); };
  if constexpr (requires { u.mark; }) {
    const bool carry = u.mark.get(r) == 1 || (u.carried.get(r) == 1 && u.kind.get(r) == 0);
    u.carried.set(r, static_cast<int16_t>(carry ? 1 : 0));
    clear(u.mark);
  }
  if constexpr (requires { u.number_is_one; }) {
    if (u.kind.get(r) != 0 || u.number_is_one.get(r) != 0) u.prev_number_is_one.set(r, u.number_is_one.get(r));
    clear(u.number_is_one);
  }
  if constexpr (requires { u.prev_number_is_ordinal; }) {
    const bool ordinal = u.number_kind.get(r) == u.ordinal_kind.get(r);
    if (u.kind.get(r) != 0 || ordinal) u.prev_number_is_ordinal.set(r, static_cast<int16_t>(ordinal ? 1 : 0));
  }
  if (u.kind.get(r) != 0) {
    u.prev_kind.set(r, u.kind.get(r));
    // Kept as the kind is: a token of no kind between leaves it standing.
    if constexpr (requires { u.after_measure_slash; })
      u.after_measure_slash.set(r, u.measure_slash.get(r));
  }
  for (const auto* g : {&u.kind, &u.cleared_1, &u.cleared_2, &u.cleared_3, &u.cleared_4, &u.cleared_5, &u.cleared_6})
    clear(*g);
  if constexpr (requires { u.cleared_7; }) clear(u.cleared_7);
  if constexpr (requires { u.cleared_9; })
    for (const auto* g : {&u.cleared_8, &u.cleared_9}) clear(*g);
  return true;
}

// The Finnish program's: the German roles under the Finnish names, the
// number words inserted cleared too, and then, in Finnish, the text
// normalization's own reset of the token's position.
#define FINNISH_TOKEN_VARS_USES(X)                     \
  X(Short, mark, "digits_token")                       \
  X(Short, carried, "digits_carry")                    \
  X(Short, kind, "token_kind")                         \
  X(Short, prev_kind, "previous_token_kind")           \
  X(Short, cleared_1, "token_spelling")                \
  X(Short, cleared_2, "abbr_kind")                     \
  X(Short, cleared_3, "digit_count")                   \
  X(Short, cleared_4, "number_type")                   \
  X(Short, cleared_5, "phrase_punct")                  \
  X(Short, cleared_6, "user_dict_error_seen")          \
  X(Short, cleared_7, "token_char_count")              \
  X(Short, words_inserted, "number_words_inserted")    \
  X(Short, in_force, "current_language")               \
  X(Short, finnish, "finnish_language")                \
  X(Rule, textnorm, "init_fin_textnorm_vars")
RVM_USES(FinnishTokenVarsUses, FINNISH_TOKEN_VARS_USES);

bool finnish_reset_token_vars(rvm::Rule& r, const FinnishTokenVarsUses& u, rvm::PtrVar p) {
  u.words_inserted.set(r, int16_t{0});
  reset_token_vars(r, u, p);
  if (u.in_force.get(r) == u.finnish.get(r)) r.call(u.textnorm, p);
  return true;
}

// The Italian token state; a proclitic found in the token before is
// forgotten while Italian is in force.
bool italian_reset_token_vars(rvm::Rule& r, const ItalianTokenVarsUses& u, rvm::PtrVar p) {
  reset_token_vars(r, u, p);
  if (u.in_force.get(r) == u.italian.get(r)) u.proclitic_end.set(r, u.null_ptr.get(r));
  return true;
}

#define MERGE_SPACES_USES(X)          \
  X(Stream, inp, "inp")               \
  X(Stream, char_count, "char_count") \
  X(Text, space, "blank")
RVM_USES(MergeSpacesUses, MERGE_SPACES_USES);

bool merge_adjacent_spaces(rvm::Rule& r, const MergeSpacesUses& u, rvm::PtrVar t) {
  const rvm::PtrVar two = r.ptr_local(), one = r.ptr_local();
  if (!(r.scan(t, u.inp, rvm::leftwards, rvm::unfenced) && r.text(u.space) && r.keep_scan(one) &&
        r.text(u.space) && r.keep_scan(two)))
    return true;
  if (r.on_stream(one.get(), u.char_count)) return true;
  // The first space goes and the mark between them stays: a place kept
  // there (the start of the next phrase, set after the space that followed
  // a closing bracket) would otherwise name a mark no longer in the chart.
  r.erase(u.inp, two, one);
  return true;
}

#define REPROC_END_USES(X)                 \
  X(Stream, inp, "inp")                    \
  X(Ptr, reproc_end, "reproc_end")         \
  X(Short, reproc_active, "reproc_active") \
  X(Short, letters, "letters_done")
RVM_USES(ReprocEndUses, REPROC_END_USES);

// Ends the re-processing once the walk has passed the rewritten text.
bool init_ptr_End_reproc_string(rvm::Rule& r, const ReprocEndUses& u, rvm::PtrVar t, rvm::PtrVar e) {
  const uint32_t end = u.reproc_end.get(r);
  if (end == 0) return false;
  // Within the token just handled: from E back to T.
  for (uint32_t x = e.get(), g = 0; x != 0 && g < 200000; ++g) {
    if (x == end) {
      u.reproc_end.set(r, uint32_t{0});
      u.reproc_active.set(r, int16_t{0});
      if (u.letters.get(r) == 1) u.letters.set(r, int16_t{0});
      break;
    }
    if (x == t.get()) break;
    const uint32_t n = r.step(x, u.inp, rvm::leftwards);
    x = n == 0 || rvm::is_mark(n) ? n : rvm::tok_left(n);
  }
  return true;
}

#define FORCED_USES(X)                        \
  X(Stream, inp, "inp")                       \
  X(Stream, char_count, "char_count")         \
  X(Value, punct, "inp.character_type=punct") \
  X(Short, request, "forced_syn_request")     \
  X(Short, end_class, "phrase_end_class")     \
  X(Short, sentence_min, "pe_sentence_min")   \
  X(Short, reached, "reached_input_end")      \
  X(Short, exhausted, "input_exhausted")      \
  X(Short, kind, "token_kind")                \
  X(Short, letters, "letters_done")           \
  X(Short, total, "sentence_char_total")      \
  X(Short, forced, "forced_sentence_chars")   \
  X(Rule, create, "create_sentence")          \
  X(Rule, count_input, "count_input")
RVM_USES(ForcedUses, FORCED_USES);

bool forced_synthesis(rvm::Rule& r, const ForcedUses& u, rvm::PtrVar e) {
  if (u.request.get(r) == 1) {
    r.call(u.create, e);
    return true;
  }
  if (u.end_class.get(r) >= u.sentence_min.get(r)) return false;
  if (u.reached.get(r) == 1 && u.exhausted.get(r) == 1) return false;
  if (!r.on_stream(e.get(), u.char_count)) return false;
  const uint32_t next = r.next_token(e.get(), u.inp);
  if (r.token_is(next, u.punct)) return false;
  const int16_t kind = u.kind.get(r);
  if (kind >= 1 && kind <= 9 && u.letters.get(r) != 1) r.call(u.count_input, u.total);
  if (u.total.get(r) < u.forced.get(r)) return false;
  r.call(u.create, e);
  return true;
}

#define NORMALIZE_USES(X)                              \
  X(Stream, inp, "inp")                                \
  X(Short, exhausted, "input_exhausted")               \
  X(Short, reached, "reached_input_end")               \
  X(Short, total, "sentence_char_total")               \
  X(Short, kind, "token_kind")                         \
  X(Short, end_class, "phrase_end_class")              \
  X(Short, complete, "sentence_complete")              \
  X(Ptr, input_end, "input_end")                       \
  X(Ptr, sentence_start, "sentence_start")             \
  X(Rule, end_of_rvm, "handle_end_of_rvm")             \
  X(Rule, count_input, "count_input")                  \
  X(Rule, reset_token, "reset_token_vars")             \
  X(Rule, merge, "merge_adjacent_spaces")              \
  X(Rule, space, "space")                              \
  X(Rule, annotation, "process_annotation")            \
  X(Rule, ellipsis, "ellipsis")                        \
  X(Rule, extension, "three_letter_extension")         \
  X(Rule, single_modes, "interpret_single_char_modes") \
  X(Rule, tok_lookup, "tok_lookup")                    \
  X(Rule, punctuation, "punctuation")                  \
  X(Rule, parenthesis, "parenthesis")                  \
  X(Rule, apostrophe, "apostrophe")                    \
  X(Rule, email, "email_address")                      \
  X(Rule, url, "URL")                                  \
  X(Rule, pathname, "is_pathname")                     \
  X(Rule, letters, "letter_sequence")                  \
  X(Rule, digits, "convert_digits_to_words")           \
  X(Rule, hyphen, "hyphen")                            \
  X(Rule, slash, "slash")                              \
  X(Rule, quote, "quote_mark")                         \
  X(Rule, inverted, "span_inverted_punct")             \
  X(Rule, bracket, "bracket")                          \
  X(Rule, misc, "misc_chars")                          \
  X(Rule, reproc_end, "init_ptr_End_reproc_string")    \
  X(Rule, build_words, "build_words")                  \
  X(Rule, forced, "forced_synthesis")                  \
  X(Rule, build_phrases, "build_phrases")              \
  X(Rule, final_sync, "create_final_sync")
RVM_USES(NormalizeUses, NORMALIZE_USES);
// The programs whose input counters end their count at a pointer of its
// own (char_count_start) rather than at sentence_start: the walk moves it
// with sentence_start over each token it has normalized. Left at the
// chart's start it counted no character of the sentence, so a text with
// no sentence end was never cut at the length limit and grew into one
// sentence until its times and the rules' stacks ran out.
#define COUNTED_NORMALIZE_USES(X) NORMALIZE_USES(X) X(Ptr, count_start, "char_count_start")
RVM_USES(CountedNormalizeUses, COUNTED_NORMALIZE_USES);
// The French programs try a proclitic (the clitics a hyphen joins to the
// verb) after the single-character modes, while French is in force.
#define FRENCH_NORMALIZE_USES(X)           \
  COUNTED_NORMALIZE_USES(X)                \
  X(Short, language, "current_language")   \
  X(Short, french, "lang_french")          \
  X(Rule, proclitic, "proclitic")
RVM_USES(FrenchNormalizeUses, FRENCH_NORMALIZE_USES);
// The Castilian programs, which speak Greek too: the characters that open
// a phonetic block.
#define SPANISH_NORMALIZE_USES(X)              \
  NORMALIZE_USES(X)                            \
  X(Text, introducer, "anno.introducer")       \
  X(Text, block_open, "spr.open")
RVM_USES(SpanishNormalizeUses, SPANISH_NORMALIZE_USES);

// Greek names a character in phonetic blocks (the Greek hook of the
// character-name rule), which a handler puts in place of the character
// while the walk is past the annotation reader: read on as letters, their
// syllable marks parted the name into words and its Castilian phone
// letters were lost (δίεση, θαυμαστικό, ανοιχτή αγκύλη). True when a block
// stands in the token just handled, which the walk then reads again, so
// that each block is read as the blocks of the text are.
template <class U>
bool greek_names_to_read(rvm::Rule& r, const U& u, const rvm::PtrVar& t, const rvm::PtrVar& e,
                         const rvm::PtrVar& at) {
  if (!elgr61::greek_in_force()) return false;
  uint32_t x = t.get();
  for (int guard = 0; guard < 100000 && x != 0 && x != e.get() && r.token_between(x, e.get(), u.inp); ++guard) {
    at.set(r, x);
    if (r.scan(at, u.inp, rvm::rightwards) && r.text(u.introducer) && r.text(u.block_open)) return true;
    const uint32_t n = r.next_token(x, u.inp);
    if (n == 0) return false;
    x = rvm::tok_right(n);
  }
  return false;
}

template <class U>
bool normalize_walk(rvm::Rule& r, const U& u, rvm::PtrVar p1, rvm::PtrVar p2, const rvm::PtrVar& t,
                    const rvm::PtrVar& e) {
  // The text ended with nothing left to read: the sentence ends at the
  // block's end. The span's end is not set yet here; asked at it, the end
  // rule would find no word and clear the sentence as pauses alone.
  if (u.exhausted.get(r) == 1 && !r.token_between(p1.get(), p2.get(), u.inp)) {
    r.call(u.end_of_rvm, p2);
    return true;
  }
  u.reached.set(r, int16_t{0});
  r.call(u.count_input, u.total);
  t.set(r, p1.get());
  // The Castilian form's scan of a token for Greek names (its third local).
  constexpr bool spanish = requires { u.block_open; };
  const rvm::PtrVar at = spanish ? r.ptr_local() : t;
  int name_rereads = 0;
  for (int guard = 0; guard < 200000; ++guard) {
    // The walk ends at the cut, also when a handler deleted the characters
    // before it (the period of an initial) so that the walk stands before
    // the cut with only marks between: going on, it would read the token
    // after the cut, whose right context has not been read yet (J. R. Smith
    // was cut at R. as if the input ended there).
    if (t.get() == 0 || !r.token_between(t.get(), p2.get(), u.inp)) return true;
    if (r.next_token(t.get(), u.inp) == 0) return true;
    r.call(u.reset_token, t);
    r.call(u.merge, t);
    // A phonetic block of the text, which the annotation reader has read
    // already: its own characters are never read again.
    bool block = false;
    if constexpr (spanish) {
      at.set(r, t.get());
      block = r.scan(at, u.inp, rvm::rightwards) && r.text(u.introducer) && r.text(u.block_open);
    }
    // The chain: the first handler that takes the token ends it.
    const rvm::use::Rule* const with_end[] = {&u.space, &u.annotation, &u.ellipsis};
    bool taken = false, reprocess = false, annotation = false;
    for (const auto* h : with_end)
      if (!taken && r.call(*h, t, e)) {
        taken = true;
        annotation = h == &u.annotation;
      }
    if (!taken && r.call(u.extension, t)) taken = reprocess = true;
    if (!taken && r.call(u.single_modes, t, e)) taken = true;
    if constexpr (requires { u.proclitic; }) {
      if (!taken && u.language.get(r) == u.french.get(r) && r.call(u.proclitic, t, e)) taken = true;
    }
    if (!taken && r.call(u.tok_lookup, t)) taken = reprocess = true;
    const rvm::use::Rule* const middle[] = {&u.punctuation, &u.parenthesis, &u.apostrophe};
    for (const auto* h : middle)
      if (!taken && r.call(*h, t, e)) taken = true;
    const rvm::use::Rule* const rewriting[] = {&u.email, &u.url, &u.pathname};
    for (const auto* h : rewriting)
      if (!taken && r.call(*h, t)) taken = reprocess = true;
    const rvm::use::Rule* const rest[] = {&u.letters, &u.digits, &u.hyphen, &u.slash, &u.quote, &u.inverted, &u.bracket};
    for (const auto* h : rest)
      if (!taken && r.call(*h, t, e)) taken = true;
    if (!taken) r.call(u.misc, t, e);
    if constexpr (spanish) {
      // A handler's own names are read once more at most a few times: the
      // blocks they are made of are then read by the annotation reader. An
      // annotation the reader refused is read by the names of its
      // characters, and those are read again too: the backquote's name
      // (βαρεία) lost its first consonant when its block was read as
      // letters. A block the annotation reader took (its token kind 1) is
      // the text's own; one it refused now stands as those names.
      if (!reprocess && !(annotation && block && u.kind.get(r) == 1) && name_rereads < 8 &&
          greek_names_to_read(r, u, t, e, at)) {
        ++name_rereads;
        reprocess = true;
      }
    }
    if (reprocess) continue;  // the rewritten text is offered to the chain again
    // Nothing took the token: the walk steps over one character.
    if (e.get() == 0 || e.get() == t.get()) {
      const uint32_t n = r.next_token(t.get(), u.inp);
      e.set(r, rvm::tok_right(n));
    }
    r.call(u.reproc_end, t, e);
    const int16_t kind = u.kind.get(r);
    if (kind >= 1 && kind <= 9) r.call(u.build_words, t, e);
    u.sentence_start.set(r, e.get());
    if constexpr (requires { u.count_start; }) u.count_start.set(r, e.get());
    if (e.get() == u.input_end.get(r)) u.reached.set(r, int16_t{1});
    if (r.call(u.forced, e)) return true;
    if (u.end_class.get(r) != 0) r.call(u.build_phrases, t, e);
    if (u.reached.get(r) == 1) {
      if (u.exhausted.get(r) == 0)
        r.call(u.final_sync, u.sentence_start, e);
      else if (u.complete.get(r) == 0)
        r.call(u.end_of_rvm, e);
      return true;
    }
    if (u.complete.get(r) == 1) return true;
    // A reader that looks past its token may end it beyond the cut, in
    // the token the reading read ahead (L. 5.000, grazie: the amount after
    // the lira's letter, cut after its period). The walk stops there as at
    // the cut: going on, it read the comma after the amount before the
    // blank after it was in, the next word came after two blanks, the
    // comma went with the next phrase and that word lost its category.
    if (e.get() != p2.get() && tokens_up_to(r, p2.get(), e.get(), u.inp, u.input_end.get(r)) >= 0) return true;
    t.set(r, e.get());
    e.set(r, uint32_t{0});
    name_rereads = 0;
  }
  return true;
}

// The walk moves sentence_start over each token it has normalized, and a
// cut at the input's end leaves it at the final boundary. The caller passes
// sentence_start itself as the walk's start, and a rule's arguments take
// their values back when it returns: the start keeps in step with the walk,
// so the next pass (more input, or the end of the text) goes on from there
// instead of normalizing the same tokens and building their words again.
template <class U>
bool normalize_text(rvm::Rule& r, const U& u, rvm::PtrVar p1, rvm::PtrVar p2) {
  const rvm::PtrVar t = r.ptr_local(), e = r.ptr_local();
  const bool done = normalize_walk(r, u, p1, p2, t, e);
  if (u.sentence_start.get(r) != 0) p1.set(r, u.sentence_start.get(r));
  return done;
}

}  // namespace

RVM_SHARED(get_indices);
RVM_SHARED(text_index);
RVM_SHARED_DECL(gettok);
constexpr ::rvm::SharedRule gettok_rule = ::rvm::shared_rule<gettok<GettokUses>, 2>("gettok");
namespace italian_form {
RVM_SHARED_DECL(gettok);
constexpr ::rvm::SharedRule gettok_rule = ::rvm::shared_rule<gettok<ItalianGettokUses>, 3>("gettok");
}  // namespace italian_form
RVM_SHARED_LOCALS(insert_char_count, 2);
RVM_SHARED(get_tok);
RVM_SHARED_LOCALS(potential_sent_end, 2);
RVM_SHARED(no_readin);
RVM_SHARED(get_input);
RVM_SHARED(increment_output_file_number);
RVM_SHARED(reset_sent_vars);
namespace english_form {
RVM_SHARED_AS(reset_sent_vars, english_reset_sent_vars<EnglishResetSentUses>);
}  // namespace english_form
RVM_SHARED(clear_rvm);
RVM_SHARED(no_words_in_rvm);
RVM_SHARED(process_input);
RVM_SHARED_AS(reset_token_vars, reset_token_vars<TokenVarsUses>);
namespace spanish_form {
RVM_SHARED_AS(reset_token_vars, reset_token_vars<SpanishTokenVarsUses>);
RVM_SHARED_AS(reset_sent_vars, english_reset_sent_vars<SpanishResetSentUses>);
}  // namespace spanish_form
namespace german_form {
RVM_SHARED_AS(reset_sent_vars, german_reset_sent_vars<GermanResetSentUses>);
RVM_SHARED_AS(reset_token_vars, reset_token_vars<GermanTokenVarsUses>);
}  // namespace german_form
namespace finnish_form {
RVM_SHARED_AS(reset_token_vars, finnish_reset_token_vars);
}  // namespace finnish_form
namespace italian_form {
RVM_SHARED_AS(reset_token_vars, italian_reset_token_vars);
}  // namespace italian_form
namespace portuguese_form {
RVM_SHARED_AS(reset_sent_vars, german_reset_sent_vars<PortugueseResetSentUses>);
RVM_SHARED_AS(reset_token_vars, reset_token_vars<PortugueseTokenVarsUses>);
}  // namespace portuguese_form
RVM_SHARED_LOCALS(merge_adjacent_spaces, 2);
RVM_SHARED(init_ptr_End_reproc_string);
RVM_SHARED(forced_synthesis);
RVM_SHARED_DECL(normalize_text);
constexpr ::rvm::SharedRule normalize_text_rule = ::rvm::shared_rule<normalize_text<NormalizeUses>, 2>("normalize_text");
namespace counted_form {
RVM_SHARED_DECL(normalize_text);
constexpr ::rvm::SharedRule normalize_text_rule =
    ::rvm::shared_rule<normalize_text<CountedNormalizeUses>, 2>("normalize_text");
}  // namespace counted_form
namespace french_form {
RVM_SHARED_DECL(normalize_text);
constexpr ::rvm::SharedRule normalize_text_rule =
    ::rvm::shared_rule<normalize_text<FrenchNormalizeUses>, 2>("normalize_text");
}  // namespace french_form
namespace spanish_form {
RVM_SHARED_DECL(normalize_text);
constexpr ::rvm::SharedRule normalize_text_rule =
    ::rvm::shared_rule<normalize_text<SpanishNormalizeUses>, 3>("normalize_text");
}  // namespace spanish_form

}  // namespace lang_common::text
