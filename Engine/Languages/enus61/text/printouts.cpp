// The phonetic printout of a sentence on "sprout" (logical file 8): its
// words with their stress marks, their syllables with their stress values
// and their phone symbols, and the silent punctuation and annotation text
// between the words. Whether the printout is made and the gap between two
// words are the common folder's (common/text/printouts.cpp).
#include <string>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/io/rvm_print.h"
#include "Engine/Runtime/kernels/rvm_spr.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

// The nearest position of the stream at or after (or before) an input
// position, found along the input stream.
uint32_t on_stream(rvm::Rule& r, uint32_t mark, int32_t stream, int32_t kInp, bool rightwards) {
  for (uint32_t x = mark, steps = 0; x != 0 && steps < 200000; ++steps) {
    if (r.on_stream(x, stream)) return x;
    if (!r.on_stream(x, kInp)) return 0;
    const uint32_t n = rightwards ? r.step(x, kInp) : r.step(x, kInp, rvm::leftwards);
    x = n == 0 || rvm::is_mark(n) ? n : rightwards ? rvm::tok_right(n) : rvm::tok_left(n);
  }
  return 0;
}

// The token of the stream after (or before) a position, passing marks.
uint32_t token_after(rvm::Rule& r, uint32_t mark, int32_t stream, int32_t inp) {
  return r.next_token(on_stream(r, mark, stream, inp, true), stream);
}
uint32_t token_before(rvm::Rule& r, uint32_t mark, int32_t stream, int32_t inp) {
  return r.next_token(on_stream(r, mark, stream, inp, false), stream, rvm::leftwards);
}

void write(rvm::Rule& r, const std::string& text) { r.print(kFileSprout, text.c_str()); }

#define SPR_USES(X)                              \
  X(Stream, inp, "inp")                          \
  X(Stream, phone, "phone")                      \
  X(Stream, syllable, "syllable")                \
  X(Stream, word, "word")                        \
  X(Stream, phrase, "inton_phr")                 \
  X(Value, boundary, "phone.name=#")             \
  X(Value, vow, "phone.class=vow")               \
  X(Value, reduced, "phone.manner_of_artic=red") \
  X(Field, stress_value, "syllable.name")        \
  X(Ptr, p1, "phone_ptr1")                       \
  X(Ptr, p2, "phone_ptr2")                       \
  X(Ptr, rvm_start, "rvm_start")                 \
  X(Ptr, origin, "sentence_origin")              \
  X(Ptr, stop, "sentence_stop")                  \
  X(Rule, between, "print_between_word_chars")   \
  X(Rule, word_stress, "print_word_stress")      \
  X(Rule, phone_symbol, "lang_specific_SPR")
RVM_USES(SprUses, SPR_USES);

bool print_spr(rvm::Rule& r, const SprUses& u) {
  // No generation driver hands this program a structured phone sequence,
  // so the printout is always the program's own.
  const rvm::PtrVar last = r.ptr_local(), q = r.ptr_local();
  // The next position of the phone stream: over a phone, or over a stretch
  // without one.
  auto step = [&](uint32_t at) -> uint32_t {
    const uint32_t n = at == 0 ? 0 : r.step(at, u.phone);
    return n == 0 ? 0 : rvm::is_mark(n) ? n : rvm::tok_right(n);
  };
  auto phone_at = [&](uint32_t at) -> uint32_t {
    const uint32_t n = at == 0 ? 0 : r.step(at, u.phone);
    return n != 0 && !rvm::is_mark(n) ? n : 0;
  };
  // Where a token of the stream begins among the phone stream's marks from
  // one position up to another: a word or a syllable can begin before the
  // empty span in front of its first phone (the span an h left at the
  // chart's start).
  auto in_gap = [&](uint32_t from, uint32_t to, int32_t stream) -> uint32_t {
    for (uint32_t m = from, guard = 0; m != 0 && guard < 200000; m = r.step(m, u.phone), ++guard) {
      if (!rvm::is_mark(m)) return 0;
      if (r.on_stream(m, stream)) {
        const uint32_t t = r.step(m, stream);
        if (t != 0 && !rvm::is_mark(t)) return m;
      }
      if (m == to) return 0;
    }
    return 0;
  };
  // The first position: right before the chart's first phone, over the
  // marks before it (the first word's start among them).
  if (!(r.scan(u.rvm_start, u.phone, rvm::rightwards, rvm::unfenced) && r.keep_scan(u.p1))) return true;
  uint32_t gap = u.p1.get(r);
  for (uint32_t n = r.step(u.p1.get(r), u.phone); rvm::is_mark(n); n = r.step(n, u.phone))
    u.p1.set(r, n);
  last.set(r, uint32_t{0});
  if (r.scan(u.stop, u.phone, rvm::rightwards, rvm::unfenced) && r.keep_scan(last)) last.set(r, step(last.get()));
  for (int guard = 0; guard < 200000 && u.p1.get(r) != 0 && u.p1.get(r) != last.get(); ++guard) {
    uint32_t phone = phone_at(u.p1.get(r));
    // Boundary phones and stretches without phones are passed over.
    bool passed_last = false;
    while (phone == 0 || r.token_is(phone, u.boundary)) {
      const uint32_t next = step(u.p1.get(r));
      if (next == 0 || u.p1.get(r) == u.stop.get(r)) {
        passed_last = true;
        break;
      }
      if (phone != 0) gap = next;  // over a boundary phone
      u.p1.set(r, next);
      if (next == last.get()) {
        passed_last = true;
        break;
      }
      phone = phone_at(next);
    }
    if (passed_last) break;
    u.p2.set(r, rvm::tok_right(phone));
    const uint32_t p1 = u.p1.get(r);
    if (const uint32_t w = in_gap(gap, p1, u.word); w != 0) {
      if (w == u.origin.get(r)) {
        q.set(r, w);
        r.call(u.between, u.rvm_start, q);
      }
      q.set(r, w);
      r.call(u.word_stress, q);
      write(r, "`[");
    }
    const uint32_t syll_at = in_gap(gap, p1, u.syllable);
    const uint32_t syll = syll_at != 0 ? r.step(syll_at, u.syllable) : 0;
    if (syll != 0 && !rvm::is_mark(syll)) {
      const uint32_t sylend = rvm::tok_right(syll);
      const int32_t value = r.field(syll, u.stress_value);
      bool reduced = false;
      if (value == 1 && r.on_stream(sylend, u.phrase)) {
        uint32_t v = token_before(r, sylend, u.phone, u.inp);
        while (v != 0 && !r.token_is(v, u.vow)) v = token_before(r, rvm::tok_left(v), u.phone, u.inp);
        reduced = v != 0 && r.token_is(v, u.reduced);
      }
      write(r, reduced ? ".0" : "." + std::to_string(value));
    }
    r.call(u.phone_symbol, u.p1, u.p2);
    const uint32_t p2 = u.p2.get(r);
    if (r.on_stream(p2, u.word)) {
      write(r, "]");
      // Up to the end of the next word, or to the next word-stream position
      // when no word follows.
      const uint32_t next = r.step(p2, u.word);
      q.set(r, next == 0 ? p2 : rvm::is_mark(next) ? next : rvm::tok_right(next));
      r.call(u.between, u.p2, q);
    }
    if (p2 == u.stop.get(r)) break;
    u.p1.set(r, p2);
    gap = p2;
  }
  return true;
}

#define WORD_STRESS_USES(X)                   \
  X(Stream, inp, "inp")                       \
  X(Stream, word, "word")                     \
  X(Stream, phrase, "inton_phr")              \
  X(Field, stress_level, "word.stress_level")
RVM_USES(WordStressUses, WORD_STRESS_USES);

bool print_word_stress(rvm::Rule& r, const WordStressUses& u, rvm::PtrVar word) {
  const uint32_t token = token_after(r, word.get(), u.word, u.inp);
  if (token == 0) return true;
  // The phrase's first word: from the phrase boundary at or before the word.
  uint32_t start = rvm::tok_left(token);
  for (int guard = 0; start != 0 && !r.on_stream(start, u.phrase) && guard < 200000; ++guard) {
    const uint32_t before = token_before(r, start, u.word, u.inp);
    if (before == 0) break;
    start = rvm::tok_left(before);
  }
  const uint32_t first = start != 0 ? token_after(r, start, u.word, u.inp) : token;
  if (first != 0 && r.on_stream(rvm::tok_right(first), u.phrase)) return true;  // a phrase of one word
  const int32_t s = r.field(token, u.stress_level);
  if (s == 3 || s == 1) return true;
  if (s < 0) write(r, "`00 ");
  else if (s >= 5 && s <= 7) write(r, "`" + std::to_string(s - 3) + " ");
  else write(r, "`" + std::to_string(s) + " ");
  return true;
}

#define AFTER_WORD_USES(X)                    \
  X(Stream, inp, "inp")                       \
  X(Stream, phone, "phone")                   \
  X(Stream, word, "word")                     \
  X(Field, name, "inp.name")                  \
  X(Value, punct, "inp.character_type=punct") \
  X(Value, digit, "inp.character_type=digit") \
  X(Value, backquote, "inp.name=`")           \
  X(Value, blank, "inp.name= ")               \
  X(Value, v, "inp.name=v")                   \
  X(Value, p, "inp.name=p")                   \
  X(Value, a, "inp.name=a")                   \
  X(Value, A, "inp.name=A")                   \
  X(Value, percent, "inp.name=%")             \
  X(Value, hash, "inp.name=#")
RVM_USES(AfterWordUses, AFTER_WORD_USES);

// The silent punctuation and the annotation text between from and to;
// the walk stops at the next word boundary.
bool print_after_word_chars(rvm::Rule& r, const AfterWordUses& u, rvm::PtrVar from, rvm::PtrVar to) {
  const uint32_t end = to.get();
  uint32_t x = from.get();
  auto next_token = [&](uint32_t at, uint32_t* mark_after) -> uint32_t {
    // The inp token after the position, unless a word boundary or the end
    // comes first.
    for (uint32_t m = at, steps = 0; m != 0 && steps < 200000; ++steps) {
      if (m != at && (m == end || r.on_stream(m, u.word))) return 0;
      const uint32_t n = r.step(m, u.inp);
      if (n == 0) return 0;
      if (rvm::is_mark(n)) {
        m = n;
        continue;
      }
      *mark_after = rvm::tok_right(n);
      return n;
    }
    return 0;
  };
  auto name_is = [&](uint32_t t, const rvm::use::Value& v) { return t != 0 && r.token_is(t, v); };
  for (int guard = 0; x != 0 && x != end && guard < 200000; ++guard) {
    uint32_t after = 0;
    const uint32_t t = next_token(x, &after);
    if (t == 0) break;
    if (name_is(t, u.punct)) {
      // Silent: no phone of its own between the phones around it.
      const uint32_t before_phone = token_before(r, rvm::tok_left(t), u.phone, u.inp);
      const uint32_t after_phone = token_after(r, after, u.phone, u.inp);
      const bool silent = before_phone == 0 || token_after(r, rvm::tok_right(before_phone), u.phone, u.inp) == after_phone;
      if (silent) r.print_tokens(kFileSprout, rvm::tok_left(t), after, u.name);
      x = after;
      continue;
    }
    if (name_is(t, u.backquote)) {
      uint32_t after2 = 0;
      const uint32_t n = next_token(after, &after2);
      bool annotation = name_is(n, u.v) || name_is(n, u.a) || name_is(n, u.A) || name_is(n, u.percent) ||
                        name_is(n, u.hash);
      if (!annotation && name_is(n, u.p)) {
        uint32_t after3 = 0;
        annotation = name_is(next_token(after2, &after3), u.digit);
      }
      if (annotation) {
        uint32_t span_end = after;
        for (uint32_t m = after, k = 0; k < 200000; ++k) {
          uint32_t a2 = 0;
          const uint32_t c = next_token(m, &a2);
          if (c == 0 || name_is(c, u.blank)) break;
          span_end = m = a2;
        }
        write(r, " ");
        r.print_tokens(kFileSprout, rvm::tok_left(t), span_end, u.name);
        x = span_end;
        continue;
      }
    }
    x = after;
  }
  return true;
}

// The phones of a phonetic string in the language's notation; in another
// language nothing is printed.
#define LANG_SPR_USES(X) LANGUAGE_HOOK_USES(X, "lang_english", "print_eng_SPR")
RVM_USES(LangSprUses, LANG_SPR_USES);

#define ENG_SPR_USES(X)              \
  X(Stream, inp, "inp")              \
  X(Stream, phone, "phone")          \
  X(Stream, syllable, "syllable")    \
  X(Field, name, "phone.name")       \
  X(Value, vow, "phone.class=vow")   \
  X(Value, after_h, "phone.after=h") \
  X(Value, epenthetic, "phone.diaph_ghost=epen") \
  X(Short, variety, "dialect")       \
  X(Short, british, "dialect_other")
RVM_USES(EngSprUses, ENG_SPR_USES);

// One phone's symbol: "h" first before aspiration, the pairs that print as
// one symbol within a syllable, the syllabic nasals, else its name.
bool print_eng_SPR(rvm::Rule& r, const EngSprUses& u, rvm::PtrVar p1, rvm::PtrVar p2) {
  const uint32_t at = p1.get(), end = p2.get();
  if (at == 0 || end == 0) return false;
  auto names_between = [&](uint32_t from, uint32_t to) {
    std::string out;
    for (uint32_t m = from, guard = 0; m != to && guard < 200000; ++guard) {
      const uint32_t t = token_after(r, m, u.phone, u.inp);
      if (t == 0) break;
      const char* name = rvm::spr_phone_name(rvm::SprProgram::English, r.field(t, u.name));
      out += name != nullptr ? name : "";
      m = rvm::tok_right(t);
    }
    return out;
  };
  const uint32_t phone = r.on_stream(at, u.phone) ? token_after(r, at, u.phone, u.inp) : 0;
  if (phone == 0) {
    write(r, names_between(at, end));
    return true;
  }
  auto fields = [&](uint32_t t) {
    return rvm::SprPhone{r.field(t, u.name), r.token_is(t, u.vow) ? 1 : 2, r.token_is(t, u.after_h) ? 1 : 0, 0};
  };
  const rvm::SprPhone self = fields(phone);
  const uint32_t after = rvm::tok_right(phone);
  const uint32_t next = token_after(r, after, u.phone, u.inp);
  const rvm::SprPhone second = next != 0 ? fields(next) : rvm::SprPhone{};
  const bool in_syllable = next != 0 && !r.on_stream(after, u.syllable);
  const rvm::SprPiece piece = rvm::spr_piece(rvm::SprProgram::English, self, next != 0 ? &second : nullptr, in_syllable);
  std::string text = piece.h_first ? "h" : "";
  // In British English a phone before an epenthetic one is written alone,
  // and the epenthetic phone is passed over.
  if (u.variety.get(r) == u.british.get(r) && next != 0 && r.token_is(next, u.epenthetic)) {
    p2.set(r, rvm::tok_right(next));
    write(r, text + names_between(at, after));
    return true;
  }
  if (piece.pair) {
    p2.set(r, rvm::tok_right(next));
    write(r, text + piece.symbol);
    return true;
  }
  write(r, text + (piece.symbol.empty() ? names_between(at, end) : piece.symbol));
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(print_spr, 2);
RVM_SHARED(print_word_stress);
RVM_SHARED(print_after_word_chars);
RVM_SHARED_AS(lang_specific_SPR, (lang_common::frame::language_making_hook<LangSprUses>));
RVM_SHARED(print_eng_SPR);

}  // namespace enus61
