// A number and the letters of the same token as one word: "10-jährig"
// (zehnjährig), "3mal" (dreimal), "5%ige" (fünfprozentige), "80er"
// (achtziger). The blanks and the dash between them go, a final "eins"
// loses its s, a hundred or thousand drops its "ein" (hundertjährig), and
// the sign before an adjective ending becomes its word.
#include <algorithm>
#include <cstdint>

#include "Engine/Languages/dede61/numbers/numbers.h"
#include "Engine/Languages/dede61/text/chars.h"

namespace dede61::numbers {
namespace {

using rvm::PtrVar;
using text::InputChars;

#define COMPOUND_USES(X)                                   \
  X(Stream, inp, "inp")                                    \
  X(Stream, morph, "morph")                                \
  X(Value, letter, "inp.character_type=letter")            \
  X(Value, digit, "inp.character_type=digit")              \
  X(Value, apostrophe, "inp.name='")                       \
  X(Ptr, sentinel, "input_sentinel")                       \
  X(Short, count, "number_digit_count")                    \
  X(Short, token_kind, "token_kind")                       \
  X(Text, joint, "compounds.joint")                        \
  X(Text, inner_a, "compounds.inner_a")                    \
  X(Text, inner_b, "compounds.inner_b")                    \
  X(Text, short_a, "compounds.short_a")                    \
  X(Text, short_b, "compounds.short_b")                    \
  X(Text, sign, "compounds.sign")                          \
  X(Text, sign_word, "compounds.sign_word")                \
  X(Text, mille_sign, "compounds.mille_sign")              \
  X(Text, times, "compounds.times")                        \
  X(Text, times_close, "compounds.times_close")            \
  X(Text, blank, "blank")                                  \
  X(Value, lower, "inp.letcase=lower")                     \
  X(Value, upper, "inp.letcase=upper")                     \
  X(Text, mille_word, "compounds.mille_word")              \
  X(Text, direct_a, "compounds.direct_a")                  \
  X(Text, direct_b, "compounds.direct_b")                  \
  X(Text, direct_dative, "compounds.direct_dative")        \
  X(Text, one_last, "numbers.fix_eins.last")               \
  X(Text, one_stem, "numbers.fix_eins.stem")               \
  X(Rule, lowercase, "convert_to_lowercase")               \
  X(Rule, normalize, "normalize_ger_letters")              \
  X(Rule, delete_left, "delete_inp_from_left")             \
  X(Rule, delete_right, "delete_inp_from_right")
RVM_USES(CompoundUses, COMPOUND_USES);

constexpr int16_t kLettersToken = 1;

// Letters from x on, the apostrophe not among them; the position after.
uint32_t letters_from(const InputChars& in, const CompoundUses& u, uint32_t x, int* count) {
  int n = 0;
  for (uint32_t c = in.after(x); in.is(c, u.letter) && !in.is(c, u.apostrophe) && n < InputChars::kMaxRun;
       c = in.after(x), ++n)
    x = rvm::tok_right(c);
  *count = n;
  return x;
}

bool process_number_compound(rvm::Rule& r, const CompoundUses& u, PtrVar start, PtrVar number_end, PtrVar end) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  uint32_t b = number_end.get(), c = 0, sign_end = 0;
  const rvm::use::Text* sign_word = &u.sign_word;
  bool suffix_start_set = false;
  int n = 0;
  // a. Letters with an inner marker after a letter (jährig, tägige).
  {
    uint32_t x = b;
    const bool joined = in.take(x, u.joint);
    uint32_t y = x;
    int letters = 0;
    for (uint32_t t = in.after(y); in.is(t, u.letter) && !in.is(t, u.apostrophe) && letters < InputChars::kMaxRun;
         t = in.after(y)) {
      y = rvm::tok_right(t);
      ++letters;
      uint32_t z = y;
      if (in.take(z, u.inner_a) || in.take(z, u.inner_b)) {
        c = letters_from(in, u, z, &n);
        if (joined) b = x;
        break;
      }
    }
  }
  // b. A short suffix (3mal).
  if (c == 0) {
    uint32_t x = b;
    const bool joined = in.take(x, u.joint);
    uint32_t y = x;
    if (in.take(y, u.short_a) || in.take(y, u.short_b)) {
      c = y;
      if (joined) b = x;
    } else if (!joined && in.take(y, u.times) && !in.next_is(y, u.letter)) {
      // The x of a count before a word in small letters is mal (3x
      // täglich: dreimal), and so is the x of a product written against
      // the next number (3x4 m: dreimal vier); so is a parts list's count
      // before its noun or its amount (4x Schraube, 2x 500 g: viermal,
      // zweimal). Before a sign or a lone capital it is left to the letters
      // (3x + 2, 3x Y). Before the bracket that closes it, it counts pieces
      // (Teil A (2x): zweimal).
      uint32_t z = y, w = y;
      const bool apart = in.take(z, u.blank);
      const uint32_t second = in.next_is(z, u.letter) ? rvm::tok_right(in.after(z)) : 0;
      const bool noun = in.next_is(z, u.upper) && second != 0 && in.next_is(second, u.lower) &&
                        in.next_is(second, u.letter);
      if (in.next_is(y, u.digit) ||
          (apart && ((in.next_is(z, u.lower) && in.next_is(z, u.letter)) || noun || in.next_is(z, u.digit))) ||
          in.take(w, u.times_close)) {
        c = y;
        sign_end = y;
        sign_word = &u.short_a;
      }
    }
  }
  // c. The sign before an adjective ending (5%ige, 5‰ige).
  if (c == 0) {
    uint32_t x = b;
    const bool mille = !in.take(x, u.sign) && in.take(x, u.mille_sign);
    if (mille) sign_word = &u.mille_word;
    if (x != b) {
      const uint32_t after_sign = x;
      if (in.take(x, u.inner_a) || in.take(x, u.inner_b)) {
        c = letters_from(in, u, x, &n);
        sign_end = after_sign;
      }
    }
  }
  // d. A short suffix right after the digits (80er).
  if (c == 0) {
    uint32_t x = b;
    const bool er = in.take(x, u.direct_a);
    if (er || in.take(x, u.direct_b)) {
      // The -er's dative plural (in den 80ern) is the same suffix; an n
      // left behind was spelled as a letter of its own.
      uint32_t y = x;
      if (er && in.take(y, u.direct_dative) && !in.next_is(y, u.letter)) x = y;
      c = x;
      suffix_start_set = true;
    }
  }
  if (c == 0) return false;
  u.token_kind.set(r, kLettersToken);
  const PtrVar bb = r.ptr_local(b), cc = r.ptr_local(c);
  // The number's words and the suffix touch.
  uint32_t last_letter = b;
  for (int k = 0; k < InputChars::kMaxRun; ++k) {
    const uint32_t t = in.before(last_letter);
    if (t == 0 || in.is(t, u.letter) || last_letter == start.get()) break;
    last_letter = rvm::tok_left(t);
  }
  // The blanks and the dash go with the place they began at, so that the
  // suffix begins where the number's last letter ends: a root left after
  // an empty stretch of input would find no phone to start its letters at
  // (5-jährig, 3-tägige).
  if (last_letter != b) {
    const PtrVar from = r.ptr_local(last_letter);
    r.call(u.delete_left, from, bb);
  }
  if (!suffix_start_set) r.add_mark(u.morph.number, bb);
  // A final "eins" joins as "ein".
  uint32_t x = in.left_of(bb.get(), u.one_stem.count + u.one_last.count);
  if (x != 0 && in.take(x, u.one_stem)) {
    const uint32_t s = x;
    if (in.take(x, u.one_last) && x == bb.get()) {
      const PtrVar a = r.ptr_local(s), e = r.ptr_local(x);
      r.call(u.delete_left, a, e);
    }
  }
  // A hundred or a thousand stands alone before the suffix.
  const int16_t digits = u.count.get(r);
  if (digits == 3 || digits == 4) {
    uint32_t y = start.get();
    for (int k = 0; k < InputChars::kMaxRun; ++k) {
      const uint32_t t = in.after(y);
      if (t == 0 || in.is(t, u.letter)) break;
      y = rvm::tok_right(t);
    }
    const uint32_t word_start = y;
    if (in.take(y, u.one_stem)) {
      const PtrVar a = r.ptr_local(word_start), e = r.ptr_local(y);
      r.call(u.delete_right, a, e);
    }
  }
  if (sign_end != 0) {
    const PtrVar s = r.ptr_local(sign_end);
    r.insert(*sign_word, bb, s);
  }
  r.call(u.lowercase, bb, cc);
  r.call(u.normalize, bb, cc);
  end.set(r, cc.get());
  return true;
}

// The literals a numeral's ending may follow: "Milliarde" and "Billiarde",
// "Million" to "Oktillion".
#define BEFORE_MILLIARD "number_word.before_milliard.m number_word.before_milliard.b number_word.before_milliard.tr"
#define BEFORE_MILLION                                                                                 \
  "number_word.before_million.m number_word.before_million.b number_word.before_million.tr "           \
  "number_word.before_million.quadr number_word.before_million.quint number_word.before_million.sext " \
  "number_word.before_million.sept number_word.before_million.okt"

#define IS_NUMBER_USES(X)                                   \
  X(Stream, inp, "inp")                                     \
  X(Value, upper, "inp.letcase=upper")                      \
  X(Value, lower, "inp.letcase=lower")                      \
  X(Value, noun, "word.category=noun")                      \
  X(Value, noun_adj, "word.category=noun_adj")              \
  X(Value, num, "word.subcat=num")                          \
  X(Ptr, sentinel, "input_sentinel")                        \
  X(Ptr, phrase_scan_start, "phrase_scan_start")            \
  X(Text, milliard, "number_word.milliard")                 \
  X(Text, ending_e, "number_word.ending_e")                 \
  X(Text, ending_n, "number_word.ending_n")                 \
  X(Texts, before_milliard, BEFORE_MILLIARD)                \
  X(Text, million, "number_word.million")                   \
  X(Text, million_ending, "number_word.million_ending")     \
  X(Texts, before_million, BEFORE_MILLION)                  \
  X(Text, hundred, "number_word.hundred")                   \
  X(Text, refused_a, "number_word.refused_a")               \
  X(Text, refused_b, "number_word.refused_b")               \
  X(Text, noun_ending, "number_word.noun_ending")           \
  X(Text, hundredth, "number_word.hundredth")               \
  X(Text, fraction, "number_word.fraction")                 \
  X(Text, eighth_stem, "number_word.eighth_stem")           \
  X(Set, words, "number_words")                             \
  X(Set, other_words, "number_word_forms")                  \
  X(Set, not_numbers, "number_word_lookalikes")             \
  X(Set, fraction_stems, "number_word_fraction_stems")
RVM_USES(IsNumberUses, IS_NUMBER_USES);

// A numeral's endings are looked up from the whole word down to three
// letters; the word before a noun's -er or a hundredth's -stel from the
// whole part down to four, so that a word such as "Helfer" is no "Elfer".
// Past the whole word no ending longer than any number word is tried, so
// that a word of thousands of letters costs no more than a short one.
constexpr int kShortestEnding = 3;
constexpr int kShortestPart = 4;
constexpr int kLongestEnding = 64;

class NumberWord {
 public:
  NumberWord(rvm::Rule& r, const IsNumberUses& u, uint32_t start)
      : r_(r), u_(u), in_(r, u.inp.number, u.sentinel.get(r)), start_(start), a_(r.ptr_local()), b_(r.ptr_local()) {}

  // The position before the literal when it ends at e within the word; 0
  // when it does not.
  uint32_t before(uint32_t e, const rvm::use::Text& t) const {
    uint32_t x = in_.left_of(e, t.count);
    if (x == 0 || length(x) < 0) return 0;
    const uint32_t from = x;
    return in_.take(x, t) && x == e ? from : 0;
  }
  // The characters from the word's start to x; -1 when x is not in the word.
  // Only marks may stand between the start and the first letter: a reader
  // that erased a digit there (40: the 4 goes, vierzig stays) leaves its
  // edges behind.
  int length(uint32_t x) const {
    int n = 0;
    for (uint32_t y = x; !r_.only_marks_between(start_, y, u_.inp.number); ++n) {
      const uint32_t c = in_.before(y);
      if (c == 0 || n >= InputChars::kMaxRun) return -1;
      y = rvm::tok_left(c);
    }
    return n;
  }
  bool in(const rvm::use::Set& set, uint32_t from, uint32_t to) const {
    a_.set(r_, from);
    b_.set(r_, to);
    return r_.in_set(set, u_.inp.number, a_, b_);
  }
  // Some ending of the word up to e, the longest first down to the given
  // length (the whole part at any length), is in the set.
  bool ending_in(const rvm::use::Set& set, uint32_t e, int shortest) const {
    const int whole = length(e);
    if (whole > 0 && in(set, start_, e)) return true;
    for (int k = std::min(whole - 1, kLongestEnding); k >= shortest; --k)
      if (in(set, in_.left_of(e, k), e)) return true;
    return false;
  }
  // Shape a: a milliard's or a million's ending at e.
  bool large_unit(uint32_t e) const {
    const auto follows_one_of = [&](uint32_t x, const rvm::use::Texts& list) {
      for (const rvm::use::Text& t : list)
        if (before(x, t) != 0) return true;
      return false;
    };
    // Milliard, Milliarde, Milliarden; Million, Millionen.
    const uint32_t en = before(e, u_.ending_n);
    for (const uint32_t y : {e, before(e, u_.ending_e), en == 0 ? 0u : before(en, u_.ending_e)})
      if (const uint32_t p = y == 0 ? 0 : before(y, u_.milliard); p != 0 && follows_one_of(p, u_.before_milliard))
        return true;
    for (const uint32_t y : {e, before(e, u_.million_ending)})
      if (const uint32_t p = y == 0 ? 0 : before(y, u_.million); p != 0 && follows_one_of(p, u_.before_million))
        return true;
    return false;
  }

 private:
  rvm::Rule& r_;
  const IsNumberUses& u_;
  const InputChars in_;
  uint32_t start_;
  const PtrVar a_, b_;
};

// A number word written in letters (zwei, einundzwanzig, Millionen,
// Zehner, Drittel) is a numeral: marked a noun when it is written with a
// capital inside the sentence, else a noun or adjective.
bool is_number(rvm::Rule& r, const IsNumberUses& u, PtrVar start, PtrVar end) {
  const NumberWord w(r, u, start.get());
  const uint32_t e = end.get();
  const int length = w.length(e);
  if (length <= 0) return false;
  const auto accepted = [&] {
    if (w.large_unit(e)) return 1;
    if (w.before(e, u.hundred) == start.get()) return 1;
    for (const auto* t : {&u.refused_a, &u.refused_b})
      if (w.before(e, *t) != 0 && length > t->count) return -1;
    if (w.ending_in(u.words, e, kShortestEnding) || w.ending_in(u.other_words, e, kShortestEnding))
      return w.in(u.not_numbers, start.get(), e) ? -1 : 1;
    if (const uint32_t p = w.before(e, u.noun_ending);
        p != 0 && w.length(p) > 0 && (w.ending_in(u.words, p, kShortestPart) || w.ending_in(u.other_words, p, kShortestPart)))
      return 1;
    if (const uint32_t p = w.before(e, u.hundredth);
        p != 0 && w.length(p) > 0 && (w.ending_in(u.other_words, p, kShortestPart) || w.large_unit(p)))
      return 1;
    if (const uint32_t p = w.before(e, u.fraction); p != 0) {
      if (w.length(p) == 0) return -1;
      if (w.before(p, u.eighth_stem) != 0 || w.ending_in(u.fraction_stems, p, kShortestEnding)) return 1;
    }
    return -1;
  };
  if (accepted() != 1) return false;
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  const uint32_t first = in.after(start.get());
  const uint32_t second = first == 0 ? 0 : in.after(rvm::tok_right(first));
  const bool capital = start.get() != u.phrase_scan_start.get(r) && in.is(first, u.upper) && in.is(second, u.lower);
  r.mark(capital ? u.noun : u.noun_adj, start, end);
  r.mark(u.num, start, end);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(process_number_compound, 16);
RVM_SHARED_LOCALS(is_number, 4);

}  // namespace dede61::numbers
