// The German phonetic print-out of a sentence on "sprout" (logical file 8):
// every word as a phonetic block of the German notation, so that a
// printed word reads back as phonetic input (a backquote and "[", the
// syllables as "." and their stress values, the phone symbols, "]"),
// with its word-stress annotation before it. The walk passes over the
// pauses between words to the sentence's end, and feeds the capture hooks
// (capture.h).
#include <string>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/sprout_text.h"
#include "Engine/Languages/dede61/printouts/capture.h"
#include "Engine/Languages/dede61/printouts/printouts_rules.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/kernels/rvm_spr.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::printouts {
namespace {

constexpr int kMaxPrintWalk = 200000;

using lang_common::sprout::begins;
using lang_common::sprout::spelled;
using lang_common::sprout::write;

#define GER_PRINT_SPR_USES(X)                         \
  X(Stream, phone, "phone")                           \
  X(Stream, syllable, "syllable")                     \
  X(Stream, word, "word")                             \
  X(Value, pause, "phone.name=#")                     \
  X(Field, stress_value, "syllable.name")             \
  X(Ptr, phone_ptr, "phone_ptr")                      \
  X(Ptr, phone_end, "phone_end_ptr")                  \
  X(Ptr, input_start, "input_start")                  \
  X(Ptr, sentence_start, "sentence_start")            \
  X(Ptr, sentence_end, "sentence_input_end")          \
  X(Short, language, "current_language")              \
  X(Short, language_3, "language_code_3")             \
  X(Text, word_open, "print.word_open")               \
  X(Text, syllable_mark, "print.syllable")            \
  X(Text, word_close, "print.word_close")             \
  X(Rule, between, "print_between_word_chars")        \
  X(Rule, word_stress, "print_word_stress")           \
  X(Rule, phone_symbol, "lang_specific_SPR")
RVM_USES(GerPrintSprUses, GER_PRINT_SPR_USES);

bool print_spr(rvm::Rule& r, const GerPrintSprUses& u) {
  const rvm::PtrVar end = r.ptr_local(), q = r.ptr_local(), word_mark = r.ptr_local();
  if (!(r.scan(u.input_start, u.phone, rvm::rightwards, rvm::unfenced) && r.keep_scan(u.phone_ptr))) return true;
  if (!(r.scan(u.sentence_end, u.phone, rvm::rightwards, rvm::unfenced) && r.keep_scan(end))) return true;
  uint32_t word_at = 0, syllable_at = 0;
  for (int guard = 0; guard < kMaxPrintWalk && u.phone_ptr.get(r) != 0; ++guard) {
    // The marks up to the next phone: a word or a syllable begins at one.
    uint32_t m = u.phone_ptr.get(r), phone = 0;
    for (int marks = 0; marks < kMaxPrintWalk; ++marks) {
      if (word_at == 0 && begins(r, m, u.word)) word_at = m;
      if (begins(r, m, u.syllable)) syllable_at = m;
      if (m == end.get()) break;
      const uint32_t n = r.step(m, u.phone);
      if (n == 0) break;
      // A pause between words (the comma's, a pause annotation's) is no
      // phone of a word: the walk passes over it to the words after it.
      if (!rvm::is_mark(n) && !r.token_is(n, u.pause)) {
        phone = n;
        break;
      }
      m = rvm::is_mark(n) ? n : rvm::tok_right(n);
    }
    if (phone == 0) break;
    u.phone_end.set(r, rvm::tok_right(phone));
    if (word_at != 0) {
      if (u.phone_ptr.get(r) == u.sentence_start.get(r)) {
        q.set(r, u.phone_ptr.get(r));
        r.call(u.between, u.input_start, q);
      }
      word_mark.set(r, word_at);
      r.call(u.word_stress, word_mark);
      kavro61_german_word_begin(r.instance(), word_mark.offset());
      write(r, u.word_open);
    }
    if (syllable_at != 0) {
      kavro61_german_syllable_begin();
      write(r, u.syllable_mark);
      if (u.language.get(r) != u.language_3.get(r))
        write(r, std::to_string(r.field(r.step(syllable_at, u.syllable), u.stress_value)));
    }
    word_at = syllable_at = 0;
    u.phone_ptr.set(r, m);
    r.call(u.phone_symbol, u.phone_ptr, u.phone_end);
    const uint32_t after = u.phone_end.get(r);
    if (r.on_stream(after, u.word)) {
      write(r, u.word_close);
      // Up to the next phone of a word.
      uint32_t next = r.next_token(after, u.phone);
      for (int pauses = 0; next != 0 && r.token_is(next, u.pause) && pauses < kMaxPrintWalk; ++pauses)
        next = r.next_token(rvm::tok_right(next), u.phone);
      q.set(r, next == 0 ? after : rvm::tok_left(next));
      r.call(u.between, u.phone_end, q);
    }
    if (after == end.get()) break;
    u.phone_ptr.set(r, after);
  }
  return true;
}

#define GER_WORD_STRESS_USES(X)               \
  X(Stream, word, "word")                     \
  X(Stream, phrase, "inton_phr")              \
  X(Field, stress_level, "word.stress_level") \
  X(Short, default_stress, "default_stress")  \
  X(Token, word_template, "word_template")    \
  X(Text, stress4, "print.stress4")           \
  X(Text, reduced, "print.reduced")           \
  X(Text, stress2, "print.stress2")           \
  X(Text, stress3, "print.stress3")           \
  X(Text, level_open, "print.level_open")     \
  X(Text, level_close, "print.level_close")
RVM_USES(GerWordStressUses, GER_WORD_STRESS_USES);

// The word's stress as the emphasis annotation that gives it, before the
// word's block; nothing for the only word of its phrase and for the plain
// level.
bool print_word_stress(rvm::Rule& r, const GerWordStressUses& u, rvm::PtrVar at) {
  // The phrase's first word ends at the phrase's end: it is the only one.
  const uint32_t start = r.context(at.get(), u.phrase, rvm::leftwards);
  const uint32_t first = start == 0 ? 0 : r.token_after(start, u.word);
  if (first != 0 && r.on_stream(rvm::tok_right(first), u.phrase)) return true;
  const uint32_t w = r.token_after(at.get(), u.word);
  if (w == 0) return true;
  const int32_t s = r.field(w, u.stress_level);
  if (s == u.default_stress.get(r)) return true;
  if (s < 0) write(r, u.reduced);
  else if (s == 2) write(r, u.stress2);
  else if (s == 3) write(r, u.stress3);
  else if (s == 4) write(r, u.stress4);
  else {
    // The word's record becomes the template, as the annotation read back
    // leaves it.
    const rvm::PtrVar from = r.ptr_local(rvm::tok_left(w));
    if (r.scan(from, u.word, rvm::rightwards, rvm::unfenced) && r.over_token()) r.keep_token(u.word_template);
    write(r, spelled(u.level_open) + std::to_string(s) + spelled(u.level_close));
  }
  return true;
}

#define GER_LANG_SPR_USES(X) LANGUAGE_HOOK_USES(X, "german_language", "print_ger_SPR")
RVM_USES(GerLangSprUses, GER_LANG_SPR_USES);

#define GER_PHONE_SPR_USES(X)             \
  X(Stream, phone, "phone")               \
  X(Stream, ms, "Ms")                     \
  X(Field, name, "phone.name")            \
  X(Field, ghost, "phone.diaph_ghost")    \
  X(Value, vow, "phone.class=vow")        \
  X(Value, con, "phone.class=con")        \
  X(Value, after_h, "phone.after=h")      \
  X(Value, after_glot, "phone.after=glot") \
  X(Value, f, "phone.name=f")             \
  X(Value, i, "phone.name=i")             \
  X(Value, r, "phone.name=r")             \
  X(Value, R, "phone.name=R")             \
  X(Value, U, "phone.name=U")             \
  X(Value, n, "phone.name=n")             \
  X(Value, t, "phone.name=t")             \
  X(Text, aspiration, "print.aspiration") \
  X(Text, linking_r, "print.linking_r")
RVM_USES(GerPhoneSprUses, GER_PHONE_SPR_USES);

// One phone's symbol: "h" before an aspirated phone, a diphthong or
// affricate ghost with the phone after it as one symbol, the long, nasal
// and rounded vowels quoted, a consonantal R as r; the r of "vier" before
// "und" moves to the U as "rU"; any other phone prints its name.
bool print_ger_SPR(rvm::Rule& r, const GerPhoneSprUses& u, rvm::PtrVar from, rvm::PtrVar to) {
  const uint32_t p = from.get();
  const uint32_t phone = p == 0 ? 0 : r.next_token(p, u.phone);
  // A stretch that is not a timed phone prints as it stands, but for the
  // h its phone took over: the h is said, and the phone's name alone would
  // lose it. With speech off only word boundaries are timed, and not the
  // start of a later sentence's first word.
  if (p == 0 || !r.on_stream(p, u.ms) || phone == 0) {
    if (phone != 0 && r.token_is(phone, u.after_h)) write(r, u.aspiration);
    r.native(kavro61_spr_write, p, to.offset(), nullptr, 0u);
    return true;
  }
  NumberLiaison& liaison = number_liaison();
  if (kavro61_german_capture* c = capture(); c != nullptr && r.token_is(phone, u.after_glot) && c->word_count > 0 &&
                                              c->overflow == 0) {
    kavro61_german_capture_word& w = c->words[c->word_count - 1];
    if (w.syllables > 0) w.glottal_onsets |= uint64_t{1} << (w.syllables - 1);
  }
  // The phone after it: a diphthong's or affricate's two halves print as
  // one symbol across the transition between them.
  const uint32_t next = r.next_token(rvm::tok_right(phone), u.phone);
  auto fields = [&](uint32_t t) {
    return rvm::SprPhone{r.field(t, u.name), r.token_is(t, u.vow) ? 1 : r.token_is(t, u.con) ? 2 : 0,
                         r.token_is(t, u.after_h) ? 1 : 0, r.field(t, u.ghost)};
  };
  const rvm::SprPhone self = fields(phone), second = next != 0 ? fields(next) : rvm::SprPhone{};
  const rvm::SprPiece piece = rvm::spr_piece(rvm::SprProgram::German, self, next != 0 ? &second : nullptr, true);
  if (piece.h_first) write(r, u.aspiration);
  bool has_text = !piece.symbol.empty();
  std::string text = piece.symbol;
  uint32_t new_end = piece.pair ? rvm::tok_right(next) : 0;
  if (phone == liaison.pending) {
    liaison.pending = 0;
    text = spelled(u.linking_r);
    has_text = true;
  } else if (r.token_is_any(phone, u.r, u.R) && liaison.last == u.i.value && liaison.before == u.f.value) {
    const uint32_t n2 = next == 0 ? 0 : r.next_token(rvm::tok_right(next), u.phone);
    const uint32_t n3 = n2 == 0 ? 0 : r.next_token(rvm::tok_right(n2), u.phone);
    if (r.token_is(next, u.U) && r.token_is(n2, u.n) && r.token_is(n3, u.t)) {
      liaison.pending = next;
      text.clear();
      has_text = true;
    }
  }
  liaison.before = liaison.last;
  liaison.last = self.name;
  r.native(kavro61_spr_write, p, to.offset(), has_text ? text.c_str() : nullptr, new_end);
  return true;
}

}  // namespace

RVM_SHARED(print_spr);
RVM_SHARED(print_word_stress);
RVM_SHARED_AS(lang_specific_SPR, (lang_common::frame::language_making_hook<GerLangSprUses>));
RVM_SHARED(print_ger_SPR);

}  // namespace dede61::printouts
