// The phonetic printout of a sentence on "sprout": every word in the
// notation the phonetic blocks are read in (so that a printout can be read
// back), with its stress mark, its syllables with their stress values and
// its phone symbols, and the punctuation between the words.
#include "Engine/Languages/eses61/printouts/printouts.h"

#include <string>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/sprout_text.h"

namespace eses61::printouts {
namespace {

constexpr int kMaxWalk = 200000;

using lang_common::sprout::begins;
using lang_common::sprout::spelled;
using lang_common::sprout::write;

#define SPR_USES(X)                            \
  X(Stream, phone, "phone")                    \
  X(Stream, syllable, "syllable")              \
  X(Stream, word, "word")                      \
  X(Value, pause, "phone.name=#")              \
  X(Field, stress_value, "syllable.name")      \
  X(Ptr, pos, "spr_pos")                       \
  X(Ptr, next, "spr_next")                     \
  X(Ptr, text_start, "sent_text_start")        \
  X(Ptr, stop, "sentence_stop")                \
  X(Text, open, "print.word_open")             \
  X(Text, close, "print.word_close")           \
  X(Text, syllable_mark, "print.syllable")     \
  X(Rule, between, "print_between_word_chars") \
  X(Rule, word_stress, "print_word_stress")    \
  X(Rule, phone_symbol, "lang_specific_SPR")
RVM_USES(SprUses, SPR_USES);
// The Finnish form: a syllable that begins with a consonant marked for
// the h after it, or with any phone marked for a doubled h, is preceded
// by the mark of that h.
#define FINNISH_SPR_USES(X)                     \
  SPR_USES(X)                                   \
  X(Value, con, "phone.class=con")              \
  X(Value, after_h, "phone.after=h")            \
  X(Value, after_hh, "phone.after=hh")          \
  X(Text, after_h_mark, "print.consonant_after_h")
RVM_USES(FinnishSprUses, FINNISH_SPR_USES);

template <class U>
bool print_spr(rvm::Rule& r, const U& u) {
  const rvm::PtrVar end = r.ptr_local(), q = r.ptr_local();
  if (!(r.scan(u.text_start, u.phone, rvm::rightwards, rvm::unfenced) && r.keep_scan(u.pos))) return true;
  if (!(r.scan(u.stop, u.phone, rvm::rightwards, rvm::unfenced) && r.keep_scan(end))) return true;
  bool first_word = true;
  for (int guard = 0; guard < kMaxWalk && u.pos.get(r) != 0 && u.pos.get(r) != end.get(); ++guard) {
    // The marks up to the next phone: a word or a syllable may begin at
    // any of them.
    uint32_t m = u.pos.get(r), word_at = 0, syllable_at = 0, phone = 0;
    for (int marks = 0; marks < kMaxWalk; ++marks) {
      if (word_at == 0 && begins(r, m, u.word)) word_at = m;
      if (syllable_at == 0 && begins(r, m, u.syllable)) syllable_at = m;
      const uint32_t n = r.step(m, u.phone);
      if (n == 0 || m == end.get()) break;
      if (!rvm::is_mark(n)) {
        phone = n;
        break;
      }
      m = n;
    }
    if (phone == 0) break;
    u.pos.set(r, m);
    if (r.token_is(phone, u.pause)) {
      u.pos.set(r, rvm::tok_right(phone));
      continue;
    }
    u.next.set(r, rvm::tok_right(phone));
    if (word_at != 0) {
      // What stands before the sentence's first word is written before it.
      if (first_word) {
        q.set(r, word_at);
        r.call(u.between, u.text_start, q);
      }
      first_word = false;
      q.set(r, word_at);
      r.call(u.word_stress, q);
      write(r, u.open);
    }
    if (syllable_at != 0) {
      if constexpr (requires { u.after_h_mark; }) {
        if ((r.token_is(phone, u.con) && r.token_is(phone, u.after_h)) || r.token_is(phone, u.after_hh))
          write(r, u.after_h_mark);
      }
      write(r, u.syllable_mark);
      write(r, std::to_string(r.field(r.step(syllable_at, u.syllable), u.stress_value)));
    }
    r.call(u.phone_symbol, u.pos, u.next);
    const uint32_t after = u.next.get(r);
    if (r.on_stream(after, u.word)) {
      write(r, u.close);
      // Up to the next word's start, or the next position of the word
      // stream when no word follows.
      const uint32_t n = r.step(after, u.word);
      q.set(r, n == 0 ? after : rvm::is_mark(n) ? n : rvm::tok_left(n));
      u.next.set(r, after);
      r.call(u.between, u.next, q);
    }
    if (after == end.get()) break;
    u.pos.set(r, after);
  }
  return true;
}

#define LANG_SPR_USES(X) LANGUAGE_HOOK_USES(X, "span_lang", "print_span_SPR")
RVM_USES(LangSprUses, LANG_SPR_USES);

#define SPAN_SPR_USES(X)                       \
  X(Stream, phone, "phone")                    \
  X(Field, name, "phone.name")                 \
  X(Value, affricate, "phone.diaph_ghost=+C")  \
  X(Value, assimilated, "phone.diaph_ghost=+n") \
  X(Value, palatal, "phone.diaph_ghost=+L")    \
  X(Value, ng, "phone.name=ng")                \
  X(Value, B, "phone.name=B")                  \
  X(Value, m, "phone.name=m")                  \
  X(Value, G, "phone.name=G")                  \
  X(Value, D, "phone.name=D")                  \
  X(Value, y, "phone.name=y")                  \
  X(Text, affricate_symbol, "print.affricate") \
  X(Text, ng_symbol, "print.ng")               \
  X(Text, B_symbol, "print.B")                 \
  X(Text, m_symbol, "print.nasal_m")           \
  X(Text, G_symbol, "print.G")                 \
  X(Text, D_symbol, "print.D")                 \
  X(Text, palatal_symbol, "print.palatal")
RVM_USES(SpanSprUses, SPAN_SPR_USES);

// The phone unit that begins at from: most phones are written by their
// names; the units below by symbols of their own, the affricate laid out
// as two phones as one.
bool print_span_SPR(rvm::Rule& r, const SpanSprUses& u, rvm::PtrVar from, rvm::PtrVar to) {
  const uint32_t p = r.next_token(from.get(), u.phone);
  if (p == 0) return true;
  to.set(r, rvm::tok_right(p));
  if (r.token_is(p, u.affricate)) {
    if (const uint32_t second = r.next_token(rvm::tok_right(p), u.phone); second != 0) {
      to.set(r, rvm::tok_right(second));
      write(r, u.affricate_symbol);
      return true;
    }
  }
  const struct {
    bool holds;
    const rvm::use::Text& symbol;
  } units[] = {
      {r.token_is(p, u.ng), u.ng_symbol},
      {r.token_is(p, u.B), u.B_symbol},
      {r.token_is(p, u.m) && r.token_is(p, u.assimilated), u.m_symbol},
      {r.token_is(p, u.G), u.G_symbol},
      {r.token_is(p, u.D), u.D_symbol},
      {r.token_is(p, u.y) && r.token_is(p, u.palatal), u.palatal_symbol},
  };
  for (const auto& unit : units)
    if (unit.holds) {
      write(r, unit.symbol);
      return true;
    }
  r.print_tokens(lang_common::kFileSprout, from.get(), to.get(), u.name);
  return true;
}

#define WORD_STRESS_USES(X)                   \
  X(Stream, word, "word")                     \
  X(Stream, phrase, "inton_phr")              \
  X(Field, stress_level, "word.stress_level") \
  X(Text, stress4, "print.stress4")           \
  X(Text, stress1, "print.stress1")           \
  X(Text, reduced, "print.reduced")           \
  X(Text, stress2, "print.stress2")           \
  X(Text, stress3, "print.stress3")           \
  X(Text, level_open, "print.level_open")     \
  X(Text, level_close, "print.level_close")
RVM_USES(WordStressUses, WORD_STRESS_USES);

// The adjacent marks from m (rightwards or leftwards, no token crossed)
// hold a mark of the stream.
bool marks_reach(rvm::Rule& r, uint32_t m, int32_t word, int32_t stream, rvm::Dir d) {
  for (int guard = 0; m != 0 && guard < 64; ++guard) {
    if (r.on_stream(m, stream)) return true;
    const uint32_t n = r.step(m, word, d);
    if (n == 0 || !rvm::is_mark(n)) return false;
    m = n;
  }
  return false;
}

// The only word of its phrase gets no mark; the others the mark of their
// level.
bool print_word_stress(rvm::Rule& r, const WordStressUses& u, rvm::PtrVar at) {
  const uint32_t w = r.next_token(at.get(), u.word);
  if (w == 0) return true;
  if (marks_reach(r, rvm::tok_left(w), u.word, u.phrase, rvm::leftwards) &&
      marks_reach(r, rvm::tok_right(w), u.word, u.phrase, rvm::rightwards))
    return true;
  const int32_t s = r.field(w, u.stress_level);
  if (s == 4) write(r, u.stress4);
  else if (s == 1) write(r, u.stress1);
  else if (s < 0) write(r, u.reduced);
  else if (s == 2) write(r, u.stress2);
  else if (s == 3) write(r, u.stress3);
  else write(r, spelled(u.level_open) + std::to_string(s) + spelled(u.level_close));
  return true;
}

#define AFTER_WORD_USES(X)                    \
  X(Stream, inp, "inp")                       \
  X(Stream, word, "word")                     \
  X(Field, name, "inp.name")                  \
  X(Value, punct, "inp.character_type=punct") \
  X(Value, digit, "inp.character_type=digit") \
  X(Text, separator, "print.between")         \
  X(Text, annotation, "print.annotation")     \
  X(Text, percent, "print.percent")           \
  X(Text, hash, "print.hash")
RVM_USES(AfterWordUses, AFTER_WORD_USES);

// The punctuation between two positions of the input is written as it
// stands; an annotation's text (from its backquote, or from a percent or
// number sign before a digit) is written after a separator up to the next
// blank or the next annotation.
bool print_after_word_chars(rvm::Rule& r, const AfterWordUses& u, rvm::PtrVar from, rvm::PtrVar to) {
  const uint32_t end = to.get();
  uint32_t x = from.get();
  auto opens_annotation = [&](uint32_t t) {
    if (r.token_named(t, u.annotation)) return true;
    if (!r.token_named(t, u.percent) && !r.token_named(t, u.hash)) return false;
    const uint32_t n = r.next_token(rvm::tok_right(t), u.inp);
    return n != 0 && r.token_is(n, u.digit);
  };
  for (int guard = 0; guard < kMaxWalk && x != 0 && x != end; ++guard) {
    const uint32_t n = r.step(x, u.inp);
    if (n == 0) break;
    if (rvm::is_mark(n)) {
      x = n;
      continue;
    }
    if (opens_annotation(n)) {
      write(r, u.separator);
      uint32_t t = n;
      for (int k = 0; k < kMaxWalk && t != 0; ++k) {
        r.print_tokens(lang_common::kFileSprout, rvm::tok_left(t), rvm::tok_right(t), u.name);
        x = rvm::tok_right(t);
        if (x == end) break;
        t = r.next_token(x, u.inp);
        if (t == 0 || r.token_named(t, u.separator) || opens_annotation(t)) break;
      }
      continue;
    }
    if (r.token_is(n, u.punct)) r.print_tokens(lang_common::kFileSprout, rvm::tok_left(n), rvm::tok_right(n), u.name);
    x = rvm::tok_right(n);
  }
  return true;
}

}  // namespace

RVM_SHARED_DECL(print_spr);
constexpr ::rvm::SharedRule print_spr_rule = ::rvm::shared_rule<print_spr<SprUses>, 2>("print_spr");
namespace finnish_form {
RVM_SHARED_DECL(print_spr);
constexpr ::rvm::SharedRule print_spr_rule = ::rvm::shared_rule<print_spr<FinnishSprUses>, 2>("print_spr");
}  // namespace finnish_form
RVM_SHARED_AS(lang_specific_SPR, (lang_common::frame::language_making_hook<LangSprUses>));
RVM_SHARED(print_span_SPR);
RVM_SHARED(print_word_stress);
RVM_SHARED(print_after_word_chars);

}  // namespace eses61::printouts
