// Portuguese Roman numerals. Numerals of I, V and X alone: two to nine
// that begin with I or V are ordinals (Dom Pedro II: segundo); a lone
// letter and VI, which may be a word or an initial, only after a name or
// a word of set 55 or before a word of set 56 (século V, Pedro I, a I
// Guerra); X and everything longer that begins with X is a cardinal
// (século XXI: vinte e um). The ordinal's gender ending is left to the
// phrase's re-reading of the word, which its mark asks for.
#include <cstdint>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/ptbr/amounts/amounts.h"

namespace ptbr::amounts {
namespace roman {

using rvm::PtrVar;
using Text = rvm::use::Text;
using namespace ::lang_common::text::numbers;

#define ROMAN_NUM_HOOK_USES(X)            \
  X(Short, in_force, "synth_mode")        \
  X(Short, language_code, "MODE_7")       \
  X(Rule, callee, "convert_por_roman_num")
RVM_USES(RomanNumHookUses, ROMAN_NUM_HOOK_USES);

#define POR_ROMAN_USES(X)                                 \
  X(Stream, inp, "inp")                                   \
  X(Value, upper, "inp.letcase=upper")                    \
  X(Value, lower, "inp.letcase=lower")                    \
  X(Ptr, sent_begin, "sent_begin")                        \
  X(Value, blank, "inp.name= ")                           \
  X(Text, introducer, "anno.introducer")                  \
  X(Text, open, "spr.open")                               \
  X(Short, number_kind, "number_kind")                    \
  X(Short, num_roman, "num_roman")                        \
  X(Text, one, "roman.I")                                 \
  X(Text, five, "roman.V")                                \
  X(Text, ten, "roman.X")                                 \
  X(Text, one_small, "roman.i")                           \
  X(Text, five_small, "roman.v")                          \
  X(Text, ten_small, "roman.x")                           \
  X(Text, six, "roman.VI")                                \
  X(Text, name_end, "amounts.name_end_mark")                     \
  X(Set, after_word, "amounts.roman_after")                  \
  X(Set, before_word, "amounts.roman_before")                \
  X(Set, firm_forms, "amounts.roman_firm_after")             \
  X(Set, article_words, "amounts.roman_article_before")      \
  X(Set, number_words, "content_words.number_stems")         \
  X(Set, plural_number_words, "content_words.plural_number_words") \
  X(Value, reproc_no, "word.reproc=no")                   \
  X(Value, reproc_roman, "word.reproc=roman")             \
  X(Stream, word, "word")                                 \
  X(Text, comma, "phrase.comma")                          \
  X(Rule, previous, "find_previous_word")                 \
  X(Rule, next, "find_next_word")                         \
  X(Rule, to_digits, "convert_roman_nums")                \
  X(Rule, digits, "convert_digits")                       \
  X(Rule, to_ordinal, "convert_roman_num_to_ordinal")   \
  X(Text, hyphen, "amounts.range_hyphen")                 \
  X(Text, range_word, "amounts.range_word")              \
  X(Text, span_word, "roman.span_word")
RVM_USES(PorRomanUses, POR_ROMAN_USES);

// A hyphen right after a numeral read and before another numeral's
// capitals is a span's (sécs. XVII-XVIII: dezessete a dezoito), read a,
// where it went unsaid inside the word.
void numerals_span(rvm::Rule& r, const PorRomanUses& u, uint32_t end) {
  const uint32_t h = char_after(r, u.inp, end);
  if (h == 0 || !r.token_named(h, u.hyphen)) return;
  const uint32_t c = char_after(r, u.inp, past(h));
  if (c == 0 || !r.token_is(c, u.upper) ||
      !(r.token_named(c, u.one) || r.token_named(c, u.five) || r.token_named(c, u.ten)))
    return;
  const PtrVar from = r.ptr_local(end), to = r.ptr_local(past(h));
  r.insert(u.range_word, from, to);
}

// A word's edges found on the word stream, as input positions, with its
// end moved before a closing period (cap., vol.) unless the period is
// all the word is.
struct WordSpan {
  uint32_t start = 0, end = 0;
};
WordSpan word_span(const rvm::Rule& r, const PorRomanUses& u, uint32_t start, uint32_t end) {
  WordSpan w{r.context(start, u.inp), r.context(end, u.inp, rvm::Dir::left)};
  const uint32_t last = char_before(r, u.inp, w.end);
  if (last != 0 && r.token_named(last, u.name_end) && before(last) != w.start &&
      char_after(r, u.inp, w.start) != last)
    w.end = before(last);
  return w;
}

// The word right before at is a number's: an ordinal's stem its reader
// marked to agree with the noun (3º: terceir), or a cardinal's word.
bool number_word_before(rvm::Rule& r, const PorRomanUses& u, uint32_t at) {
  const uint32_t word_at = r.context(at, u.word, rvm::leftwards);
  const uint32_t near = word_at == 0 ? 0 : r.token_before(word_at, u.word);
  if (near == 0) return false;
  return !r.token_is(near, u.reproc_no) || ::lang_common::text::word_before_in(r, u, at, u.number_words) ||
         ::lang_common::text::word_before_in(r, u, at, u.plural_number_words);
}

// The word right before at is a numeral's ordinal (IV: quart).
bool numeral_word_before(rvm::Rule& r, const PorRomanUses& u, uint32_t at) {
  const uint32_t word_at = r.context(at, u.word, rvm::leftwards);
  const uint32_t near = word_at == 0 ? 0 : r.token_before(word_at, u.word);
  return near != 0 && r.token_is(near, u.reproc_roman);
}

// The short numeral's context makes it an ordinal: a capitalised word
// before it that does not open the sentence, or a word of set 55 before
// it, else a word of set 56 after it. A firm's legal form after the
// letter makes it the firm's name (a Empresa X Ltda. read décima), as no
// monarch's nor series' numeral comes before one.
bool ordinal_in_context(rvm::Rule& r, const PorRomanUses& u, const PtrVar& start, const PtrVar& end) {
  const PtrVar ps = r.ptr_local(), pe = r.ptr_local(), ns = r.ptr_local(), ne = r.ptr_local();
  const bool next = r.call(u.next, end, ns, ne);
  const WordSpan after = next ? word_span(r, u, ns.get(), ne.get()) : WordSpan{};
  const PtrVar from = r.ptr_local(after.start), to = r.ptr_local(after.end);
  if (next && r.in_set(u.firm_forms, u.inp, from, to)) return false;
  if (r.call(u.previous, ps, pe, start)) {
    const WordSpan w = word_span(r, u, ps.get(), pe.get());
    const uint32_t sent = u.sent_begin.get(r);
    const bool opens = sent != 0 && (sent == ps.get() || ::lang_common::text::opens_sentence_at(r, u, sent, w.start));
    const uint32_t first = char_after(r, u.inp, w.start);
    const uint32_t second = first != 0 ? char_after(r, u.inp, past(first)) : 0;
    if (!opens && first != 0 && second != 0 && past(first) != w.end && r.token_is(first, u.upper) &&
        r.token_is(second, u.lower))
      return true;
    const PtrVar before_from = r.ptr_local(w.start), before_to = r.ptr_local(w.end);
    if (r.in_set(u.after_word, u.inp, before_from, before_to)) return true;
    // The second numeral of a span after the first one's reading (capítulos
    // IV-VI: quarto a sexto), where its letters were read.
    if (span_is(r, u.inp, w.start, w.end, u.span_word) && numeral_word_before(r, u, w.start)) return true;
  }
  // A law's item after its article's number and a comma (art. 3º, I:
  // primeiro), where the letter was read. The word before the comma must
  // be the number's (art. dele, I think: the pronoun I).
  uint32_t mark = start.get();
  for (uint32_t c; (c = char_before(r, u.inp, mark)) != 0 && r.token_is(c, u.blank);) mark = before(c);
  const uint32_t comma = char_before(r, u.inp, mark);
  if (comma != 0 && r.token_named(comma, u.comma) &&
      ::lang_common::text::second_word_before_in(r, u, start.get(), u.article_words) &&
      number_word_before(r, u, start.get()))
    return true;
  if (!next) return false;
  from.set(r, after.start);
  to.set(r, after.end);
  return r.in_set(u.before_word, u.inp, from, to);
}

bool convert_por_roman_num(rvm::Rule& r, const PorRomanUses& u, PtrVar start, PtrVar end) {
  // Capitals of I, V and X only, at least one. The sentence loop's letter
  // reading lowers a token before it asks for a numeral, keeping each
  // letter's case mark: a lowered capital counts as the capital, and the
  // numeral is written in capitals again before it is read.
  const struct {
    const Text& capital;
    const Text& small;
  } letters[] = {{u.one, u.one_small}, {u.five, u.five_small}, {u.ten, u.ten_small}};
  int n = 0;
  bool lowered = false;
  for (uint32_t p = start.get(); p != end.get() && n <= kMaxRun; ++n) {
    const uint32_t c = char_after(r, u.inp, p);
    if (c == 0 || !r.token_is(c, u.upper)) return false;
    bool letter = false;
    for (const auto& l : letters) {
      letter = letter || r.token_named(c, l.capital);
      if (r.token_named(c, l.small)) letter = lowered = true;
    }
    if (!letter) return false;
    p = past(c);
  }
  if (n == 0 || n > kMaxRun) return false;
  if (lowered) {
    const PtrVar from = r.ptr_local(start.get()), to = r.ptr_local();
    for (int k = 0; k < n; ++k) {
      const uint32_t c = char_after(r, u.inp, from.get());
      to.set(r, past(c));
      for (const auto& l : letters)
        if (r.token_named(c, l.small) && !r.insert(l.capital, from, to)) return false;
      from.set(r, to.get());
    }
  }
  if (n == 1 || span_is(r, u.inp, start.get(), end.get(), u.six)) {
    if (!ordinal_in_context(r, u, start, end)) return false;
    numerals_span(r, u, end.get());
    r.call(u.to_ordinal, start, end);
    return true;
  }
  const uint32_t first = char_after(r, u.inp, start.get());
  if (r.token_named(first, u.one) || r.token_named(first, u.five)) {
    if (!r.call(u.to_ordinal, start, end)) return false;
    numerals_span(r, u, end.get());
    return true;
  }
  if (!r.call(u.to_digits, start, end)) return false;
  numerals_span(r, u, end.get());
  u.number_kind.set(r, u.num_roman.get(r));
  r.call(u.digits, start, end);
  return true;
}

#define TO_ORDINAL_USES(X)                                                                              \
  X(Stream, inp, "inp")                                                                                 \
  X(Texts, numerals, "roman.I roman.II roman.III roman.IV roman.V roman.VI roman.VII roman.VIII roman.IX roman.X") \
  X(Texts, words,                                                                                       \
    "amounts.ord_word_1 amounts.ord_word_2 amounts.ord_word_3 amounts.ord_stem_4 amounts.ord_stem_5 amounts.ord_stem_6 "        \
    "amounts.ord_stem_7 amounts.ord_stem_8 amounts.ord_stem_9 amounts.ord_word_10")                                     \
  X(TokenField, reproc, "cur_word.reproc")                                                              \
  X(Value, roman_mark, "word.reproc=roman")
RVM_USES(ToOrdinalUses, TO_ORDINAL_USES);

// One of the ten numerals, whole, by its ordinal word's stem.
bool convert_roman_num_to_ordinal(rvm::Rule& r, const ToOrdinalUses& u, PtrVar start, PtrVar end) {
  for (std::size_t k = 0; k < u.numerals.member.size(); ++k) {
    if (!span_is(r, u.inp, start.get(), end.get(), u.numerals.member[k])) continue;
    if (!r.insert(u.words.member[k], start, end)) return false;
    u.reproc.set(r, u.roman_mark.value);
    return true;
  }
  return false;
}

}  // namespace roman

RVM_SHARED_AS(convert_roman_num, (::lang_common::frame::language_making_hook<roman::RomanNumHookUses>));
using roman::convert_por_roman_num;
using roman::convert_roman_num_to_ordinal;
RVM_SHARED_LOCALS(convert_por_roman_num, 16);
RVM_SHARED(convert_roman_num_to_ordinal);

}  // namespace ptbr::amounts
