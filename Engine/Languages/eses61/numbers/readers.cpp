// The readers of cardinal numbers. Each replaces the digits between its
// marks on the input by the words they read as; the marks stay around the
// words. While an ordinal is read (num_type of the ordinal kind) each
// reader puts the ordinal words in place of the cardinal ones.
#include "Engine/Languages/eses61/numbers/readers.h"

#include "Engine/Languages/common/text/doubled_sign.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/masked_digits.h"
#include "Engine/Languages/common/text/number_chart.h"

#include "Engine/Languages/elgr61/elgr61_hooks.h"
#include "Engine/Languages/eses61/frame/hooks.h"
#include "Engine/Languages/eses61/numbers/plural.h"
#include "Engine/Languages/eses61/text/punctuation.h"

namespace eses61::numbers {
namespace {

using rvm::PtrVar;
using Text = rvm::use::Text;

#define DIGIT_NAMES "numbers.digit0..numbers.digit9"
#define READERS_USES(X)                                    \
  X(Stream, inp, "inp")                                    \
  X(Value, fraction, "inp.character_type=fraction")        \
  X(Value, letter, "inp.character_type=letter")            \
  X(Value, upper, "inp.letcase=upper")                     \
  X(Set, capital_units, "number.capital_units")            \
  X(Set, plate_words, "number.plate_words")                \
  X(Set, feminine_acronyms, "number.feminine_acronyms")    \
  X(Set, masculine_acronyms, "number.masculine_acronyms")  \
  X(Stream, word, "word")                                  \
  X(Dictionary, abbreviations, "abbreviations")            \
  X(Rule, end_of_word, "end_of_word")                      \
  X(Value, gendr, "word.reproc=gendr")                     \
  X(TokenField, reproc, "cur_word.reproc")                 \
  X(Short, num_type, "num_type")                           \
  X(Short, num_gender, "num_gender")                       \
  X(Short, count, "digit_count")                           \
  X(Short, last_token, "last_token_type")                  \
  X(Short, slash_token, "tt_slash")                        \
  X(Short, masc, "gn_masc")                                \
  X(Short, fem, "gn_fem")                                  \
  X(Texts, digit, DIGIT_NAMES)                             \
  X(Texts, spelled_digit,                                  \
    "char.zero char.two char.three char.four char.five char.six char.seven char.eight char.nine") \
  X(Texts, teen, "numbers.teen0..numbers.teen9")           \
  X(Texts, combining, "numbers.unit_combining2..numbers.unit_combining9") \
  X(Texts, tens, "numbers.tens3..numbers.tens9")           \
  X(Text, blank, "blank")                                  \
  X(Text, no_break, "numbers.group_no_break")              \
  X(Text, counted_sign, "numbers.counted_sign")            \
  X(Text, inch_sign, "in_quotes.double")                   \
  X(Text, group, "numbers.group_separator")                \
  X(Text, hyphen, "punct.hyphen")                          \
  X(Text, colon, "numbers.colon")                          \
  X(Text, slash, "numbers.slash")                          \
  X(Text, twenty, "numbers.twenty")                        \
  X(Text, twenty_combining, "numbers.twenty_combining")    \
  X(Text, joiner, "numbers.joiner")                        \
  X(Text, conjunction, "numbers.conjunction")              \
  X(Text, one_short, "numbers.one_short")                  \
  X(Text, one_masculine, "numbers.one_masculine")          \
  X(Text, one_feminine, "numbers.one_feminine")            \
  X(Text, one_in_full, "numbers.one_in_full")              \
  X(Set, one_in_full_before, "numbers.one_in_full_before") \
  X(Text, hundred, "numbers.hundred")                      \
  X(Text, hundred_and, "numbers.hundred_and")              \
  X(Text, hundreds5, "numbers.hundreds5")                  \
  X(Text, hundreds7, "numbers.hundreds7")                  \
  X(Text, hundreds9, "numbers.hundreds9")                  \
  X(Text, hundreds_suffix, "numbers.hundreds_suffix")      \
  X(Text, masculine, "numbers.masculine")                  \
  X(Text, feminine, "numbers.feminine")                    \
  X(Text, thousand, "numbers.thousand")                    \
  X(Text, million, "numbers.million")                      \
  X(Text, millions, "numbers.millions")                    \
  X(Ptr, text_start, "text_start_mark")                    \
  X(Rule, space, "insert_space")                           \
  X(Rule, char_name, "span_char_name")                     \
  X(Rule, single, "convert_span_single_digit")             \
  X(Rule, teens, "convert_span_teens")                     \
  X(Rule, twenties, "convert_span_twenties")               \
  X(Rule, one, "span_1")                                   \
  X(Rule, two, "convert_span_double")                      \
  X(Rule, hundreds, "convert_span_hundreds")               \
  X(Rule, gender, "add_gender_to_hundreds")                \
  X(Rule, ending, "insert_hundreds_ending")                \
  X(Rule, thousands, "convert_span_thousands")             \
  X(Rule, roman_gender, "add_gend_to_span_roman_num")   \
  X(Texts, ordinal, "ordinals.unit1..ordinals.unit9")     \
  X(Texts, ordinal_teen, "ordinals.teen0..ordinals.teen2") \
  X(Text, ordinal_ten, "ordinals.ten_before")             \
  X(Texts, ordinal_tens, "ordinals.tens2..ordinals.tens9") \
  X(Text, ordinal_tens_ending, "ordinals.tens_ending")    \
  X(Text, ordinal_hundred, "ordinals.hundred")            \
  X(Text, ordinal_hundreds5, "ordinals.hundreds5")        \
  X(Text, ordinal_hundreds_suffix, "ordinals.hundreds_suffix") \
  X(Text, ordinal_thousand, "ordinals.thousand")          \
  X(Text, ordinal_million, "ordinals.million")            \
  X(Stream, char_count, "char_count")                     \
  X(Texts, letter_names, kLetterNames)                    \
  X(Value, rim_blank, "inp.name= ")                       \
  X(Value, rim_word_letter, "inp.character_type=letter")  \
  X(Text, rim_slash, "char.slash")                        \
  X(Text, rim_letter, "char.r")                           \
  X(Text, rim_zed, "char.z")
RVM_USES(ReadersUses, READERS_USES);

#define READER(name, ...) bool name(rvm::Rule& r, const ReadersUses& u, __VA_ARGS__)

int value_of(const rvm::Rule& r, const ReadersUses& u, uint32_t token) { return digit_value(r, u.digit, token); }
bool ordinal(const rvm::Rule& r, const ReadersUses& u) { return u.num_type.get(r) == kOrdinal; }
uint32_t token_after(const rvm::Rule& r, const ReadersUses& u, uint32_t mark) { return r.next_token(mark, u.inp); }
// The token after the token t.
uint32_t following(const rvm::Rule& r, const ReadersUses& u, uint32_t t) {
  return t == 0 ? 0 : r.next_token(rvm::tok_right(t), u.inp);
}
// Removes the input's tokens between two marks (digits that read as
// nothing, a group separator read past): none of them may be read later.
void drop(rvm::Rule& r, const ReadersUses& u, uint32_t from, uint32_t to) {
  if (from == 0 || to == 0 || from == to) return;
  const PtrVar a = r.ptr_local(from), b = r.ptr_local(to);
  r.erase(u.inp, a, b);
}

READER(convert_span_single_digit, PtrVar start, PtrVar end) {
  if (ordinal(r, u)) {
    // The null digit says nothing in an ordinal (vigÃ©simo, centÃ©simo).
    const int k = value_of(r, u, token_after(r, u, start.get()));
    if (k == 0) drop(r, u, start.get(), end.get());
    else if (k > 0) r.insert(u.ordinal[k], start, end);
    return true;
  }
  r.call(u.char_name, start, end);
  return true;
}

READER(convert_span_teens, PtrVar tens, PtrVar end) {
  const int k = value_of(r, u, r.token_before(end.get(), u.inp));
  if (k < 0) return false;
  if (!ordinal(r, u)) {
    r.insert(u.teen[k], tens, end);
  } else if (k <= 2) {
    // dÃ©cimo, undÃ©cimo, duodÃ©cimo
    r.insert(u.ordinal_teen[k], tens, end);
  } else {
    // dÃ©cimo tercero
    r.insert(u.ordinal[k], tens, end);
    r.insert_after(u.ordinal_ten, tens);
  }
  r.call(u.space, tens);
  return true;
}

READER(convert_span_twenties, PtrVar tens, PtrVar unit, PtrVar end) {
  const int k = value_of(r, u, token_after(r, u, unit.get()));
  if (k < 0) return false;
  if (k == 0) {
    r.insert(u.twenty, tens, end);
  } else {
    r.insert(u.twenty_combining, tens, unit);
    if (k == 1) r.call(u.one, unit, end);
    else r.insert(u.combining[k], unit, end);
  }
  r.call(u.space, tens);
  return true;
}

// Whether at least n digits of the number follow a mark (the group
// separators among them skipped). A separator before other than three
// digits parts no thousands: it begins the decimals the other way round
// (1.0845 kilos in Spain, 1,0845 in Mexico), and the one before it was
// taken for veintiún mil's (un coma cero ocho).
// The digits of a thousands group.
constexpr int kGroupDigits = 3;

bool digits_follow(const rvm::Rule& r, const ReadersUses& u, uint32_t mark, int n) {
  int digits = 0;
  for (uint32_t t = token_after(r, u, mark); t != 0 && digits < n; t = following(r, u, t)) {
    if (value_of(r, u, t) >= 0) {
      ++digits;
      continue;
    }
    if (!r.token_named(t, u.group)) break;
    int group = 0;
    for (uint32_t g = following(r, u, t); g != 0 && value_of(r, u, g) >= 0 && group <= kGroupDigits;
         g = following(r, u, g))
      ++group;
    if (group != kGroupDigits) break;
  }
  return digits >= n;
}

// An abbreviation written against the number (1km, 21kg): the letters
// after end, to the word's end, that the abbreviation table holds. Letters
// all in capitals are spelled after a number, so they are not one.
bool abbreviation_against(rvm::Rule& r, const ReadersUses& u, uint32_t end) {
  uint32_t last = 0;
  bool all_upper = true;
  for (uint32_t t = token_after(r, u, end); t != 0 && r.token_is(t, u.letter); t = following(r, u, t)) {
    last = t;
    all_upper = all_upper && r.token_is(t, u.upper);
  }
  if (last == 0) return false;
  const PtrVar a = r.ptr_local(end), b = r.ptr_local(rvm::tok_right(last));
  // Capitals are spelled, but for a unit's (1GB: un gigabyte).
  if (all_upper && !r.in_set(u.capital_units, u.inp, a, b)) return false;
  return r.call(u.end_of_word, b) && r.lookup(u.abbreviations, a, b) >= 0;
}

// A lone digit whose input token opens with a letter's name (T1, F1), past
// the blank the reader wrote first, and holds nothing more before the
// digit: a code's, its letters said by now as their names (a number read
// before it in the token, 3'01", names no letter).
template <class U>
bool code_letters_before(rvm::Rule& r, const U& u, uint32_t at) {
  if (u.count.get(r) != 1) return false;
  const uint32_t token = r.context(at, u.char_count, rvm::leftwards);
  uint32_t first = token == 0 ? 0 : r.next_token(token, u.inp);
  for (int k = 0; k < 64 && first != 0 && r.token_named(first, u.blank); ++k)
    first = r.next_token(rvm::tok_right(first), u.inp);
  if (first == 0 || first == r.next_token(at, u.inp) || !r.token_is(first, u.letter)) return false;
  uint32_t name_end = at;
  for (uint32_t t; (t = r.token_before(name_end, u.inp)) != 0 && r.token_named(t, u.blank);)
    name_end = rvm::tok_left(t);
  uint32_t from = 0;
  return letter_name_before(r, u, name_end, &from) && from == rvm::tok_left(first);
}

// A lone digit after the blanks that follow a code's digits said one by
// one, each by its name (TGHU 765432 1: ... tres dos, then its check digit):
// the code's last digit, which counts nothing; it took the gender of the
// word after it (una llega). Two names in a row tell a spelled run from a
// number's last word (treinta y dos 1).
bool spelled_digits_before(const rvm::Rule& r, const ReadersUses& u, uint32_t at) {
  if (u.count.get(r) != 1) return false;
  for (int names = 0; names < 2; ++names) {
    const uint32_t word_end = at;
    for (uint32_t t; (t = r.token_before(at, u.inp)) != 0 && r.token_named(t, u.blank);) at = rvm::tok_left(t);
    if (at == word_end) return false;
    bool named = false;
    for (const Text& name : u.spelled_digit) {
      uint32_t from = 0;
      if (!::lang_common::text::numbers::spells_before(r, u.inp, at, name, &from)) continue;
      const uint32_t c = r.token_before(from, u.inp);
      if (c != 0 && r.token_is(c, u.letter)) continue;
      at = from;
      named = true;
      break;
    }
    if (!named) return false;
  }
  return true;
}

// The acronym past the blank after the number is one of the data's set
// named by the gender of the noun it stands for (200 ONG: organizaciones;
// 1 DNI: un documento), which the letters' names spelled after it cannot
// tell; doscientos and uno were said.
bool acronym_after(rvm::Rule& r, const ReadersUses& u, const rvm::use::Set& acronyms, uint32_t mark) {
  uint32_t t = token_after(r, u, mark);
  while (t != 0 && (value_of(r, u, t) >= 0 || r.token_named(t, u.group))) t = following(r, u, t);
  if (t == 0 || !r.token_named(t, u.blank)) return false;
  const uint32_t start = rvm::tok_right(t);
  uint32_t at = start;
  for (uint32_t x = r.next_token(at, u.inp); x != 0 && r.token_is(x, u.letter) && r.token_is(x, u.upper);
       x = r.next_token(at, u.inp))
    at = rvm::tok_right(x);
  return at != start && r.in_set(acronyms, u.inp, r.ptr_local(start), r.ptr_local(at));
}

// One: the short form, completed by what the number counts.
READER(span_1, PtrVar start, PtrVar end) {
  if (!r.insert(u.one_short, start, end)) return false;
  const int16_t kind = u.num_type.get(r);
  int16_t gender = 0;
  if (kind == kMoney) {
    gender = u.num_gender.get(r);
  } else if (kind == kTime) {
    gender = u.fem.get(r);
  } else if (kind == kClockSeconds) {
    gender = u.masc.get(r);
  } else if (kind == kDate || kind == kDecimal || kind == kClockMinutes) {
    gender = 0;
  } else if (u.count.get(r) >= 7 && u.count.get(r) <= 12) {
    // Inside the millions the short form stands (un millÃ³n, veintiÃºn
    // millones); a longer number is spelled, and its ones are said whole.
    return true;
  } else if (u.count.get(r) >= 1 && u.count.get(r) <= 12 && digits_follow(r, u, end.get(), 3)) {
    // A one that ends the thousands or the millions part (veintiÃºn mil,
    // ciento un mil, mil un millones): the word of the group after it is
    // what it counts. The millions reader hands its millions part on with
    // a smaller count, so the count alone does not show it.
    return true;
  } else if (kind == kRoman) {
    r.call(u.roman_gender, end);
    return true;
  } else if (::lang_common::text::tyre_index_at(r, u, r.context(start.get(), u.char_count, rvm::leftwards))) {
    // A tyre's load index counts nothing: its speed letter after it is no
    // unit (R16 91V: noventa y uno uve, where un was said).
    gender = 0;
  } else if (code_letters_before(r, u, start.get())) {
    // Nor does a code's digit after its letters (la línea T1 mide: te uno,
    // where un took the verb after it for its noun).
    gender = 0;
  } else if (spelled_digits_before(r, u, start.get())) {
    gender = 0;
  } else {
    const uint32_t next = token_after(r, u, end.get());
    // A sign whose name is the noun it counts (1Â°) waits for that noun as
    // the word after a gap does.
    if (r.token_named(next, u.counted_sign)) return u.reproc.set(r, u.gendr.value);
    // So does the inch's quotation mark (1": una pulgada).
    if (r.token_named(next, u.inch_sign) && text::quotes_paired_before(r, u.inp, u.inch_sign, rvm::tok_left(next)))
      return u.reproc.set(r, u.gendr.value);
    // A unit written against the number counts as the word after a gap
    // does (1km: un kilÃ³metro, 1h: una hora; it was uno kilÃ³metro).
    if (r.token_is(next, u.letter) && u.last_token.get(r) != u.slash_token.get(r) &&
        abbreviation_against(r, u, end.get()))
      return u.reproc.set(r, u.gendr.value);
    // A no-break space parts the number from its noun as the blank does
    // (1 kg or one ohm set with it: un kilo, where it read uno).
    if (r.token_named(next, u.blank) || r.token_named(next, u.no_break) || r.token_is(next, u.fraction)) {
      if (u.last_token.get(r) != u.slash_token.get(r)) {
        // The next word: its letters after the gap.
        uint32_t last = 0;
        for (uint32_t t = following(r, u, next); t != 0 && r.token_is(t, u.letter); t = following(r, u, t)) last = t;
        const PtrVar ws = r.ptr_local(rvm::tok_right(next)), we = r.ptr_local(last == 0 ? 0 : rvm::tok_right(last));
        if (last != 0 && r.in_set(u.one_in_full_before, u.inp, ws, we)) return r.insert(u.one_in_full, start, end);
        // The word it counts comes later: the agreement pass decides; but
        // an acronym's letters cannot (1 ONG: una; 1 DNI: un, where uno was
        // said).
        if (acronym_after(r, u, u.feminine_acronyms, end.get())) {
          gender = u.fem.get(r);
        } else if (acronym_after(r, u, u.masculine_acronyms, end.get())) {
          gender = u.masc.get(r);
        } else {
          return u.reproc.set(r, u.gendr.value);
        }
      } else {
        gender = 0;
      }
    }
  }
  if (gender == 0) r.insert_before(u.one_masculine, end);
  else if (gender == u.fem.get(r)) r.insert_before(u.one_feminine, end);
  return true;
}

// Two digits: a leading null digit reads the second alone, the teens and
// twenties have words of their own, the other tens take the unit after
// the conjunction.
READER(convert_span_double, PtrVar a, PtrVar b) {
  const uint32_t first = token_after(r, u, a.get()), second = following(r, u, first);
  const int k = value_of(r, u, first), unit = value_of(r, u, second);
  if (k < 0 || unit < 0) return false;
  const PtrVar c = r.ptr_local(rvm::tok_right(first));
  if (k == 0) {
    drop(r, u, a.get(), c.get());
    r.call(u.single, a, b);
    r.call(u.space, a);
    return true;
  }
  if (k == 1) return r.call(u.teens, a, b), true;
  if (ordinal(r, u)) {
    // vigÃ©simo, trigÃ©simo ...: the stem and the common ending.
    if (!r.insert(u.ordinal_tens[k], a, c)) return false;
    r.insert_before(u.ordinal_tens_ending, c);
  } else {
    if (k == 2) return r.call(u.twenties, a, c, b), true;
    if (!r.insert(u.tens[k], a, c)) return false;
  }
  if (unit == 0) {
    drop(r, u, c.get(), b.get());
  } else {
    r.insert_before(u.joiner, c);
    if (!ordinal(r, u)) r.insert_before(u.conjunction, c);
    r.call(u.single, c, b);
  }
  r.call(u.space, a);
  return true;
}

// The ending names only what it reads, so that the Portuguese program,
// whose hundreds take the same two endings, binds it too.
#define HUNDREDS_ENDING_USES(X)                  \
  X(Short, masc, "gn_masc")                      \
  X(Text, masculine, "numbers.masculine")        \
  X(Text, feminine, "numbers.feminine")
RVM_USES(HundredsEndingUses, HUNDREDS_ENDING_USES);

bool insert_hundreds_ending(rvm::Rule& r, const HundredsEndingUses& u, PtrVar units, rvm::ShortVar gender) {
  r.insert_before(gender.get() == u.masc.get(r) ? u.masculine : u.feminine, units);
  return true;
}

// Six or more digits still to read after a mark (group separators
// between them skipped): the hundreds before it count millions. The
// millions reader hands a ten- to twelve-digit number's millions part to
// the thousands reader with a count of four to six, so the count alone
// cannot tell them from the lower six digits.
bool counts_millions(const rvm::Rule& r, const ReadersUses& u, uint32_t end) { return digits_follow(r, u, end, 6); }

// Capitals written against the end of the number that a mark is in
// (12345678Z, 345B), or capitals alone after a hyphen (12.345.678-Z, a
// booking's 8472-KLM): a code's letters, spelled after it, and no noun the
// number counts. Agreeing with the letter's name (zeta, ka) made it
// feminine.
bool code_letters_against(rvm::Rule& r, const ReadersUses& u, uint32_t mark) {
  uint32_t t = token_after(r, u, mark);
  while (t != 0 && (value_of(r, u, t) >= 0 || r.token_named(t, u.group))) t = following(r, u, t);
  bool hyphen = t != 0 && r.token_named(t, u.hyphen);
  // After a plate's word the capitals past the blank are the plate's
  // letters (matrícula 1234 KLM: mil doscientos, where the ka made it
  // doscientas).
  if (!hyphen && t != 0 && r.token_named(t, u.blank) && lang_common::text::word_before_in(r, u, mark, u.plate_words))
    hyphen = true;
  if (hyphen) t = following(r, u, t);
  if (t == 0 || !r.token_is(t, u.letter) || !r.token_is(t, u.upper)) return false;
  if (!hyphen) return true;
  while (t != 0 && r.token_is(t, u.letter) && r.token_is(t, u.upper)) t = following(r, u, t);
  return t == 0 || !r.token_is(t, u.letter);
}

// A hundreds word's ending: the gender of money, the masculine of a date,
// a clock, a large number (the millions: their noun is masculine), a
// slash reading or a code's number; else the agreement pass decides it.
READER(add_gender_to_hundreds, PtrVar units, PtrVar end, rvm::ShortVar gender) {
  if (u.num_type.get(r) == kMoney) return r.call(u.ending, units, gender), true;
  const uint32_t at_end = token_after(r, u, end.get());
  if (u.count.get(r) > 6 || counts_millions(r, u, end.get()) || u.num_type.get(r) == kDate || r.token_named(at_end, u.colon) ||
      r.token_named(at_end, u.slash) || u.last_token.get(r) == u.slash_token.get(r) ||
      code_letters_against(r, u, end.get())) {
    const rvm::ShortVar masc = r.short_local(u.masc.get(r));
    r.call(u.ending, units, masc);
    return true;
  }
  if (acronym_after(r, u, u.feminine_acronyms, end.get())) {
    const rvm::ShortVar fem = r.short_local(u.fem.get(r));
    r.call(u.ending, units, fem);
    return true;
  }
  return u.reproc.set(r, u.gendr.value);
}

READER(convert_span_hundreds, PtrVar start, PtrVar end) {
  const uint32_t d1 = token_after(r, u, start.get()), d2 = following(r, u, d1), d3 = following(r, u, d2);
  const int h = value_of(r, u, d1), t = value_of(r, u, d2), n = value_of(r, u, d3);
  if (h < 0 || t < 0 || n < 0) return false;
  const PtrVar units = r.ptr_local(rvm::tok_right(d1));
  if (h == 0 && t == 0 && n == 0) return drop(r, u, start.get(), end.get()), true;
  if (h == 0) {
    drop(r, u, start.get(), units.get());
    r.call(u.two, start, end);
    return true;
  }
  const bool ord = ordinal(r, u);
  if (h == 1 && t == 0 && n == 0 && !ord) {
    r.insert(u.hundred, start, end);
  } else {
    if (h == 1) {
      r.insert(ord ? u.ordinal_hundred : u.hundred_and, start, units);
    } else {
      if (h == 5) {
        r.insert(ord ? u.ordinal_hundreds5 : u.hundreds5, start, units);
      } else {
        if (h == 7) r.insert(u.hundreds7, start, units);
        else if (h == 9) r.insert(u.hundreds9, start, units);
        else r.call(u.char_name, start, units);
        r.insert_before(ord ? u.ordinal_hundreds_suffix : u.hundreds_suffix, units);
      }
      // An ordinal's gender is settled on its last word.
      if (!ord) {
        const rvm::ShortVar gender = r.short_local(u.num_gender.get(r));
        r.call(u.gender, units, end, gender);
      }
    }
    if (t == 0 && n == 0) {
      drop(r, u, units.get(), end.get());
    } else {
      r.insert_before(u.joiner, units);
      r.call(u.two, units, end);
    }
  }
  // A word gap before the hundreds, once their words are in place.
  r.call(u.space, start);
  return true;
}

// The mark n digits (and the group separators among them) left of end.
uint32_t digits_back(const rvm::Rule& r, const ReadersUses& u, uint32_t end, int groups) {
  uint32_t at = end;
  for (int g = 0; g < groups; ++g) {
    if (g > 0) {
      const uint32_t sep = r.token_before(at, u.inp);
      if (r.token_named(sep, u.group)) at = rvm::tok_left(sep);
    }
    for (int k = 0; k < 3; ++k) {
      const uint32_t t = r.token_before(at, u.inp);
      if (t == 0) return 0;
      at = rvm::tok_left(t);
    }
  }
  return at;
}
// A word of the number put just left of a mark, with a word gap before it
// unless the text starts there or a gap is there already.
void put_word(rvm::Rule& r, const ReadersUses& u, const Text& word, const PtrVar& at) {
  r.insert_before(word, at);
  uint32_t m = at.get();
  for (int k = 0; k < word.count && m != 0; ++k) {
    const uint32_t t = r.token_before(m, u.inp);
    m = t == 0 ? 0 : rvm::tok_left(t);
  }
  if (m == 0 || r.only_marks_between(u.text_start.get(r), m, u.inp)) return;
  const PtrVar before = r.ptr_local(m);
  r.call(u.space, before);
}
// The group separator at a mark is read past: removed.
void past_separator(rvm::Rule& r, const ReadersUses& u, uint32_t at) {
  const uint32_t sep = token_after(r, u, at);
  if (r.token_named(sep, u.group)) drop(r, u, at, rvm::tok_right(sep));
}
// The number begins with three null digits.
bool leading_zeros(const rvm::Rule& r, const ReadersUses& u, uint32_t start) {
  uint32_t t = token_after(r, u, start);
  for (int k = 0; k < 3; ++k, t = following(r, u, t))
    if (value_of(r, u, t) != 0) return false;
  return true;
}

// The digits between two marks are null digits and a last one-digit.
bool reads_one(const rvm::Rule& r, const ReadersUses& u, uint32_t from, uint32_t to) {
  int last = -1;
  const uint32_t stop = token_after(r, u, to);
  for (uint32_t t = token_after(r, u, from); t != 0 && t != stop; t = following(r, u, t)) {
    if (last > 0) return false;
    last = value_of(r, u, t);
    if (last < 0) return false;
  }
  return last == 1;
}

// The digits between two marks are all null digits.
bool reads_nothing(const rvm::Rule& r, const ReadersUses& u, uint32_t from, uint32_t to) {
  const uint32_t stop = token_after(r, u, to);
  for (uint32_t t = token_after(r, u, from); t != 0 && t != stop; t = following(r, u, t))
    if (value_of(r, u, t) != 0) return false;
  return true;
}

READER(convert_span_thousands, PtrVar start, PtrVar end) {
  const uint32_t g = digits_back(r, u, end.get(), 1);
  if (g == 0) return false;
  const uint32_t sep = r.token_before(g, u.inp);
  const PtrVar group = r.ptr_local(r.token_named(sep, u.group) ? rvm::tok_left(sep) : g);
  const int16_t n = u.count.get(r);
  // Null digits before the last three are no thousands: 0123 and 00123
  // were read "cero mil ciento veintitrÃ©s", as the digits 012 read doce.
  const bool zeros = leading_zeros(r, u, start.get()) ||
                     (n >= 4 && n <= 6 && reads_nothing(r, u, start.get(), group.get()));
  // One thousand is mil alone, also after the millions (dos millones mil).
  if (n >= 4 && n <= 6 && (zeros || reads_one(r, u, start.get(), group.get()))) drop(r, u, start.get(), group.get());
  else if (n == 6) r.call(u.hundreds, start, group);
  else if (n == 5) r.call(u.two, start, group);
  else if (n == 4) r.call(u.char_name, start, group);
  if (!zeros) put_word(r, u, ordinal(r, u) ? u.ordinal_thousand : u.thousand, group);
  past_separator(r, u, group.get());
  r.call(u.hundreds, group, end);
  return true;
}

READER(convert_span_millions, PtrVar start, PtrVar end) {
  const uint32_t g = digits_back(r, u, end.get(), 2);
  if (g == 0) return false;
  const uint32_t sep = r.token_before(g, u.inp);
  const PtrVar mgroup = r.ptr_local(r.token_named(sep, u.group) ? rvm::tok_left(sep) : g);
  const bool zeros = leading_zeros(r, u, start.get());
  const int16_t n = u.count.get(r);
  // The singular only for a single one of millions: a one that ends more
  // (treinta y un, ciento un) counts many, and un millÃ³n was said of them.
  bool one = false;
  if (n > 9) {
    u.count.set(r, static_cast<int16_t>(n - 6));
    r.call(u.thousands, start, mgroup);
    u.count.set(r, static_cast<int16_t>(u.count.get(r) + 6));
  } else if (n == 9) {
    r.call(u.hundreds, start, mgroup);
  } else if (n == 8) {
    r.call(u.two, start, mgroup);
  } else if (value_of(r, u, token_after(r, u, start.get())) == 1) {
    // One million reads un millÃ³n; an ordinal says only millonÃ©simo.
    one = true;
    if (ordinal(r, u)) drop(r, u, start.get(), mgroup.get());
    else r.insert(u.one_short, start, mgroup);
  } else {
    r.call(u.char_name, start, mgroup);
  }
  if (!zeros) {
    put_word(r, u, ordinal(r, u) ? u.ordinal_million : one ? u.million : u.millions, mgroup);
  }
  past_separator(r, u, mgroup.get());
  u.count.set(r, int16_t{6});
  r.call(u.thousands, mgroup, end);
  return true;
}

#define CN_ROW(X, n) X(Action, a_##n, "char_names:" #n) X(Text, n_##n, "char." #n)
#define CN_NAMES(R, X)                                                                                              \
  R(X, zero) R(X, two) R(X, three) R(X, four) R(X, five) R(X, six) R(X, seven) R(X, eight) R(X, nine) R(X, a)       \
  R(X, b) R(X, c) R(X, d) R(X, e) R(X, f) R(X, g) R(X, h) R(X, i) R(X, j) R(X, k) R(X, l) R(X, m) R(X, n) R(X, enye) \
  R(X, o) R(X, p) R(X, q) R(X, r) R(X, s) R(X, t) R(X, u) R(X, v) R(X, w) R(X, x) R(X, z)                           \
  R(X, a_acute) R(X, e_acute) R(X, i_acute) R(X, o_acute) R(X, u_acute) R(X, u_diaeresis) R(X, at) R(X, hash)       \
  R(X, percent) R(X, per_mille)                                                                                    \
  R(X, dagger) R(X, double_dagger) R(X, ampersand) R(X, plus) R(X, equals) R(X, asterisk) R(X, period) R(X, comma) \
  R(X, colon)                                                                                                       \
  R(X, semicolon) R(X, question) R(X, question_open) R(X, exclamation) R(X, exclamation_open) R(X, paren_open)     \
  R(X, paren_close) R(X, bracket_open) R(X, bracket_close) R(X, brace_open) R(X, brace_close) R(X, quote)           \
  R(X, underscore) R(X, backslash) R(X, less) R(X, greater) R(X, bar) R(X, tilde) R(X, caret) R(X, angle_open)     \
  R(X, angle_close) R(X, section) R(X, copyright) R(X, registered) R(X, times) R(X, divided) R(X, plus_minus)       \
  R(X, trade_mark) R(X, middle_dot) R(X, half) R(X, quarter) R(X, three_quarters) R(X, yen) R(X, cent)       \
  R(X, superscript_one) R(X, squared) R(X, cubed)
// Names said only while a string is spelled: in a text these marks are
// read otherwise or not at all, and y alone is the conjunction.
#define CN_SPELLED(R, X) R(X, apostrophe) R(X, ordinal_masculine) R(X, ordinal_feminine) R(X, grave) R(X, y)
// Names that count: after a number other than one they take the plural.
#define CN_COUNTED(R, X) R(X, euro) R(X, dollar) R(X, pound) R(X, degree)
#define CHAR_NAME_USES(X)                           \
  X(Stream, inp, "inp")                             \
  X(Dictionary, names, "char_names")                \
  X(Value, letter, "inp.character_type=letter")     \
  X(Value, lower, "inp.letcase=lower")              \
  X(Value, digit, "inp.character_type=digit")       \
  X(Value, digit_type, "inp.character_type=digit")  \
  X(Value, fraction, "inp.character_type=fraction") \
  X(Short, spell_mode, "spell_mode")                \
  X(Short, slash_before_measure, "slash_before_measure") \
  X(Short, range_hyphen, "num_range_hyphen")        \
  X(Short, num_type, "num_type")                    \
  X(Action, a_one, "char_names:one")                \
  X(Action, a_slash, "char_names:slash")            \
  X(Text, n_slash, "char.slash")                    \
  X(Text, n_slash_measure, "char.slash_measure")    \
  X(Text, n_slash_out_of, "char.slash_out_of")      \
  X(Text, n_slash_per_hundred, "char.slash_per_hundred") \
  X(Texts, out_of, "char.out_of5 char.out_of10 char.out_of20 char.out_of100") \
  X(Text, per_hundred, "char.out_of100")            \
  X(Set, rating_words, "char.rating_words")         \
  X(Set, decimal_words, "char.decimal_words")       \
  X(Stream, word, "word")                           \
  X(Set, slash_either_units, "char.slash_either_units") \
  X(Set, slash_every_units, "char.slash_every_units") \
  X(Text, n_number_sign, "char.number_sign")        \
  X(Text, n_slash_every, "char.slash_every")        \
  X(Value, period_name, "inp.name=.")               \
  X(Set, slash_over_units, "char.slash_over_units") \
  X(Set, slash_amount_units, "char.slash_amount_units") \
  X(Set, slash_micro_units, "char.slash_micro_units") \
  X(Short, measure_seen, "slash_before_measure_seen") \
  X(Set, slash_counted_things, "char.slash_counted_things") \
  X(Set, slash_out_of_things, "char.slash_out_of_things") \
  X(Set, number_last, "abbr.number_last")           \
  X(Set, letter_before, "abbr.letter_before")       \
  X(Stream, char_count, "char_count")               \
  X(Set, rate_before, "char.slash_rate_before")     \
  X(Set, amount_qualifiers, "char.slash_amount_qualifiers") \
  X(Set, size_words, "char.size_words")             \
  X(Set, size_units, "char.size_units")             \
  X(Text, n_slash_of, "char.slash_of")              \
  X(Texts, decimal_marks, "char.decimal_comma char.decimal_point") \
  X(Value, blank_value, "inp.name= ")               \
  X(Short, last_token_type, "last_token_type")      \
  X(Short, number_token, "tt_number")               \
  X(Action, a_hyphen, "char_names:hyphen")          \
  X(Text, n_hyphen, "char.hyphen")                  \
  X(Text, n_hyphen_range, "char.hyphen_range")      \
  X(Text, n_hyphen_dash, "char.hyphen_dash")        \
  X(Text, n_equals_between, "char.equals_between")  \
  X(Text, n_tilde_about, "char.tilde_about")        \
  X(Text, n_sharp, "char.sharp")                    \
  X(Set, note_names, "char.note_names")             \
  X(Rule, space, "insert_space")                    \
  X(Rule, one, "span_1")                            \
  X(Rule, plural, "add_span_plural")                \
  X(Rule, fraction_reader, "process_span_fraction") \
  X(Text, blank, "blank")                           \
  X(Text, million_stem, "money.million_stem")       \
  X(Text, million_one, "money.million_one")         \
  X(Text, million_many, "money.million_many")       \
  X(Text, million_link, "money.million_link")       \
  X(Text, n_sections, "char.sections")              \
  DOUBLED_SIGN_USES(X)                              \
  LANG_MASKED_STARS_USES(X)                         \
  CN_NAMES(CN_ROW, X) CN_SPELLED(CN_ROW, X) CN_COUNTED(CN_ROW, X)
RVM_USES(CharNameUses, CHAR_NAME_USES);

// The digits right after the slash spell one of the texts, and no digit
// or separator goes on after them; the position after them, else 0.
uint32_t whole_after(rvm::Rule& r, const CharNameUses& u, uint32_t at, const rvm::use::Text& digits) {
  at = past_text(r, u.inp, at, digits);
  if (at == 0) return 0;
  const uint32_t next = r.next_token(at, u.inp);
  if (next != 0 && (r.token_is(next, u.digit) || r.token_is(next, u.letter))) return 0;
  if (next != 0 && !r.token_is(next, u.blank_value)) {
    const uint32_t after = r.next_token(rvm::tok_right(next), u.inp);
    if (after != 0 && r.token_is(after, u.digit)) return 0;
  }
  return at;
}

constexpr int kMaxSizeDigits = 6;

// The letters after the slash, past the blank its handler put before a
// word, are a whole word of the counted things.
bool counted_thing_after(rvm::Rule& r, const CharNameUses& u, uint32_t at) {
  if (const uint32_t gap = r.next_token(at, u.inp); gap != 0 && r.token_is(gap, u.blank_value))
    at = rvm::tok_right(gap);
  uint32_t last = 0;
  for (uint32_t t = r.next_token(at, u.inp); t != 0 && r.token_is(t, u.letter);
       t = r.next_token(rvm::tok_right(t), u.inp))
    last = t;
  const PtrVar a = r.ptr_local(at), b = r.ptr_local(last == 0 ? 0 : rvm::tok_right(last));
  return last != 0 && r.in_set(u.slash_counted_things, u.inp, a, b);
}

// The letters before the slash are a size's word (gigabytes) and a number
// after it, whole or with its decimals, counts a size's unit (5 GB, 1,5TB).
bool size_of_size(rvm::Rule& r, const CharNameUses& u, const PtrVar& left, const PtrVar& right) {
  uint32_t first = 0;
  for (uint32_t t = r.token_before(left.get(), u.inp); t != 0 && r.token_is(t, u.letter);
       t = r.token_before(rvm::tok_left(t), u.inp))
    first = t;
  const PtrVar a = r.ptr_local(first == 0 ? 0 : rvm::tok_left(first)), b = r.ptr_local(left.get());
  if (first == 0 || !r.in_set(u.size_words, u.inp, a, b)) return false;
  namespace num = ::lang_common::text::numbers;
  uint32_t e = 0;
  if (num::digit_run(r, u, right.get(), &e, kMaxSizeDigits) == 0) return false;
  for (const Text& mark : u.decimal_marks)
    if (const uint32_t d = past_text(r, u.inp, e, mark); d != 0) num::digit_run(r, u, d, &e, kMaxSizeDigits);
  if (const uint32_t gap = r.next_token(e, u.inp); gap != 0 && r.token_is(gap, u.blank_value)) e = rvm::tok_right(gap);
  uint32_t last = 0;
  for (uint32_t t = r.next_token(e, u.inp); t != 0 && r.token_is(t, u.letter);
       t = r.next_token(rvm::tok_right(t), u.inp))
    last = t;
  a.set(r, e);
  b.set(r, last == 0 ? 0 : rvm::tok_right(last));
  return last != 0 && r.in_set(u.size_units, u.inp, a, b);
}

// A slash between a mark and what it is out of (Nota: 4,5/5, una
// puntuación de 8/10: sobre): after a decimal (its comma's or point's word
// among the number's last words), or after a number where a word of a
// rating comes a few words before, and before 5, 10, 20 or 100 alone. A
// consumption's slash before 100 and its unit (4,5 l/100 km) reads a los:
// litros a los cien kilómetros.
constexpr int kDecimalReach = 4, kMaxTimeDigits = 3;

const Text* slash_reading(rvm::Rule& r, const CharNameUses& u, PtrVar left, PtrVar right) {
  const bool after_number = u.last_token_type.get(r) == u.number_token.get(r);
  if (after_number &&
      (::lang_common::text::word_earlier_in(r, u, left.get(), u.decimal_words, kDecimalReach) ||
       ::lang_common::text::word_earlier_in(r, u, left.get(), u.rating_words, kRatingReach)))
    for (const Text& t : u.out_of)
      if (whole_after(r, u, right.get(), t) != 0) return &u.n_slash_out_of;
  // Between two whole numbers of a time or a frequency the unit after names
  // (envío en 24/48 h, 50/60 Hz) the slash is unsaid: either of them, as a
  // shop's notice or a label reads it.
  // A dose's slash between what is taken, its abbreviation's period or its
  // word, and the interval's number and unit (1 comp./8 h: un comprimido
  // cada ocho horas), where it was named.
  const uint32_t ahead = r.token_before(left.get(), u.inp);
  const bool after_word = ahead != 0 && (r.token_is(ahead, u.letter) || r.token_is(ahead, u.period_name));
  if (after_number || after_word) {
    uint32_t e = right.get(), n = 0;
    for (uint32_t t; (t = r.next_token(e, u.inp)) != 0 && r.token_is(t, u.digit) && n < kMaxTimeDigits; ++n)
      e = rvm::tok_right(t);
    // The unit a blank away or against the digits (24/48h).
    const uint32_t gap = n == 0 ? 0 : r.next_token(e, u.inp);
    if (gap != 0 && r.token_is(gap, u.blank_value)) e = rvm::tok_right(gap);
    uint32_t last = 0;
    for (uint32_t t = n == 0 ? 0 : r.next_token(e, u.inp); t != 0 && r.token_is(t, u.letter);
         t = r.next_token(rvm::tok_right(t), u.inp))
      last = t;
    const PtrVar a = r.ptr_local(e), b = r.ptr_local(last == 0 ? 0 : rvm::tok_right(last));
    if (!after_number && last != 0 && r.in_set(u.slash_every_units, u.inp, a, b)) return &u.n_slash_every;
    if (after_number && last != 0 && r.in_set(u.slash_either_units, u.inp, a, b)) return &u.blank;
    // A count out of a total before what it counts (8/11 partidos: ocho de
    // once partidos), where the slash was named.
    if (after_number && last != 0 && r.in_set(u.slash_out_of_things, u.inp, a, b)) return &u.n_slash_of;
    // A blood pressure's two numbers (120/80 mmHg: ciento veinte sobre
    // ochenta), where the slash was named.
    if (after_number && last != 0 && r.in_set(u.slash_over_units, u.inp, a, b)) return &u.n_slash_out_of;
    // A strength's slash between a counted unit and the amount it is in
    // (250 mg/5 ml: doscientos cincuenta miligramos por cinco mililitros),
    // where it was named; a hundred's is a los (250 kcal/100 g).
    if (!after_number && last != 0 && r.in_set(u.slash_amount_units, u.inp, a, b) &&
        whole_after(r, u, right.get(), u.per_hundred) == 0 &&
        ::lang_common::text::second_word_before_in(r, u, left.get(), u.number_last))
      return &u.n_slash_measure;
  }
  // A blood count's cells per microlitre (250.000/µL): por, and the unit
  // after it is one, as after a unit in letters, where the slash was named
  // and microlitros said; so after a unit's letters and their number (5
  // mg/µL). The micro sign is no letter, so the shared test of a unit's
  // letters passed it over.
  if (after_number || ::lang_common::text::second_word_before_in(r, u, left.get(), u.number_last)) {
    uint32_t last = 0;
    const uint32_t sign = r.next_token(right.get(), u.inp);
    for (uint32_t t = sign == 0 ? 0 : r.next_token(rvm::tok_right(sign), u.inp); t != 0 && r.token_is(t, u.letter);
         t = r.next_token(rvm::tok_right(t), u.inp))
      last = t;
    const PtrVar a = r.ptr_local(right.get()), b = r.ptr_local(last == 0 ? 0 : rvm::tok_right(last));
    if (last != 0 && !r.token_is(sign, u.letter) && r.in_set(u.slash_micro_units, u.inp, a, b)) {
      u.measure_seen.set(r, int16_t{1});
      return &u.n_slash_measure;
    }
  }
  // A count or a price per a thing or a span of time (12 euros/hora, 5
  // uds./caja, 2 veces/semana, 152 kWh/año): por, where a number came
  // before the slash or before the input token that holds it, or the rate
  // goes on after a slash read so (25 euros/persona/mes); between two words
  // (bolsa/caja) the slash keeps its name.
  const uint32_t token = r.context(left.get(), u.char_count, rvm::leftwards);
  // So after an amount's gross or net, its word before the slash (1.450
  // euros brutos/mes: brutos por mes), where the slash was named.
  uint32_t word = token == 0 ? 0 : r.next_token(token, u.inp);
  for (int k = 0; k < 64 && word != 0 && r.token_is(word, u.blank_value); ++k)
    word = r.next_token(rvm::tok_right(word), u.inp);
  const bool qualified = word != 0 && ::lang_common::text::second_word_before_in(r, u, token, u.number_last) &&
                         r.in_set(u.amount_qualifiers, u.inp, r.ptr_local(rvm::tok_left(word)), left);
  if ((after_number || (token != 0 && ::lang_common::text::word_before_in(r, u, token, u.number_last)) || qualified ||
       ::lang_common::text::second_word_before_in(r, u, left.get(), u.rate_before)) &&
      counted_thing_after(r, u, right.get()))
    return &u.n_slash_measure;
  // A size's slash before the whole it is part of, in the size's unit
  // (2,5 GB/5 GB: dos coma cinco gigabytes de cinco gigabytes).
  if (!after_number && r.token_is(r.token_before(left.get(), u.inp), u.letter) && size_of_size(r, u, left, right))
    return &u.n_slash_of;
  if (!after_number && r.token_is(r.token_before(left.get(), u.inp), u.letter)) {
    if (const uint32_t e = whole_after(r, u, right.get(), u.per_hundred); e != 0) {
      const uint32_t gap = r.next_token(e, u.inp);
      const uint32_t unit = gap == 0 ? 0 : r.next_token(rvm::tok_right(gap), u.inp);
      if (r.token_is(gap, u.blank_value) && unit != 0 && r.token_is(unit, u.letter)) return &u.n_slash_per_hundred;
    }
    // So with the unit written against the hundred (4,9 l/100km), where
    // the slash was named.
    const uint32_t e = past_text(r, u.inp, right.get(), u.per_hundred);
    const uint32_t unit = e == 0 ? 0 : r.next_token(e, u.inp);
    if (unit != 0 && r.token_is(unit, u.letter)) return &u.n_slash_per_hundred;
  }
  return nullptr;
}

// The character between the marks by its name; the digit one by the word
// for one in its gender. A character without a name is not named, nor,
// while an alphanumeric string is spelled, one that is no letter, digit
// or fraction.
constexpr int32_t kGreekName = 512;

// The letters against the mark on its left, past the blanks the reader
// wrote between them and no blank of the text, are a note's name (do#).
bool note_before(rvm::Rule& r, const CharNameUses& u, const PtrVar& left) {
  const PtrVar b = r.ptr_local();
  if (::lang_common::text::text_blank_before(r, u, left, b)) return false;
  uint32_t from = b.get();
  for (uint32_t t, k = 0; k < 4 && (t = r.token_before(from, u.inp)) != 0 && r.token_is(t, u.letter); ++k)
    from = rvm::tok_left(t);
  if (from == b.get()) return false;
  const PtrVar a = r.ptr_local(from);
  return r.in_set(u.note_names, u.inp, a, b);
}

bool span_char_name(rvm::Rule& r, const CharNameUses& u, PtrVar left, PtrVar right) {
  const int32_t action = r.lookup(u.names, left, right);
  if (action < 0) return false;
  if (u.spell_mode.get(r) == 1) {
    const uint32_t t = r.next_token(left.get(), u.inp);
    if (!r.token_is(t, u.letter) && !r.token_is(t, u.digit) && !r.token_is(t, u.fraction)) return false;
  }
  // A long run of stars hiding a card's digits (************1234) says
  // nothing, as a short one does (the token readings take those).
  if (action == u.a_asterisk && u.spell_mode.get(r) == 0 &&
      lang_common::text::masked_stars_end(r, lang_common::text::masked_stars(u), left.get()) != 0)
    return true;
  // Greek, which this program speaks, names the character in Greek.
  uint8_t greek[kGreekName];
  if (const int32_t n = kavro_elgr61_greek_name(r.instance(), left.get(), right.get(), greek, kGreekName); n > 0) {
    if (!r.insert(u.inp.number, n, greek, left, right)) return false;
    r.call(u.space, left);
    return true;
  }
  // A part written as one sign and standing alone (½ vaso, ¾ taza) is read
  // as the part written with its bar is: medio vaso, tres cuartos de taza,
  // where its name was said before the noun (un medio vaso). A sign against
  // a whole number is the number reader's; spelled, it keeps its name.
  if (u.spell_mode.get(r) == 0 && r.token_is(r.next_token(left.get(), u.inp), u.fraction)) {
    const uint32_t before = r.token_before(left.get(), u.inp);
    const bool alone = before == 0 || (!r.token_is(before, u.letter) && !r.token_is(before, u.digit));
    if (alone && r.call(u.fraction_reader, left, right)) return true;
  }
  // One is named by what it counts; spelled among other names it needs its
  // word gap as they do ("uno cuatro uno seis").
  if (action == u.a_one) {
    if (!r.call(u.one, left, right)) return false;
    r.call(u.space, left);
    return true;
  }
  const Text* name = nullptr;
  bool counted = false;
#define CN_CASE(X, n) \
  if (action == u.a_##n) name = &u.n_##n;
  CN_NAMES(CN_CASE, X)
  if (u.spell_mode.get(r) != 0) {
    CN_SPELLED(CN_CASE, X)
  }
#undef CN_CASE
#define CN_COUNTED_CASE(X, n)  \
  if (action == u.a_##n) {     \
    name = &u.n_##n;           \
    counted = true;            \
  }
  CN_COUNTED(CN_COUNTED_CASE, X)
#undef CN_COUNTED_CASE
  // The section sign doubled (7-9 after it) is its plural, said once: the
  // first says nothing, the second the plural (the singular was said twice).
  if (action == u.a_section && u.spell_mode.get(r) == 0) {
    if (lang_common::text::section_sign_beside(r, u, left, right, rvm::Dir::right)) return true;
    if (lang_common::text::section_sign_beside(r, u, left, right, rvm::Dir::left)) name = &u.n_sections;
  }
  // A slash before a unit reads por (km/h); a hyphen between numbers a
  // (1-5), in a short-dash construct menos.
  if (action == u.a_slash) {
    name = u.slash_before_measure.get(r) == 1 ? &u.n_slash_measure : &u.n_slash;
    if (const Text* reading = slash_reading(r, u, left, right); reading != nullptr) name = reading;
  }
  // An equals sign between two terms says what the first is equal to
  // (n = 250: ene igual a doscientos cincuenta); alone it is named.
  if (action == u.a_equals && u.spell_mode.get(r) == 0) {
    auto term = [&](uint32_t t, bool leftwards) {
      while (t != 0 && r.token_is(t, u.blank_value))
        t = leftwards ? r.token_before(rvm::tok_left(t), u.inp) : r.next_token(rvm::tok_right(t), u.inp);
      return t != 0 && (r.token_is(t, u.letter) || r.token_is(t, u.digit));
    };
    if (term(r.token_before(left.get(), u.inp), true) && term(r.next_token(right.get(), u.inp), false))
      name = &u.n_equals_between;
  }
  // A tilde against the number after it, and against nothing before it,
  // is the approximation's sign (pesa ~50 kg: aproximadamente cincuenta);
  // set apart between two terms (230 V ~ 50 Hz, 5 ~ 6), after a number or
  // against a word it stays named.
  if (action == u.a_tilde && u.spell_mode.get(r) == 0 && u.last_token_type.get(r) != u.number_token.get(r)) {
    const uint32_t against = r.token_before(left.get(), u.inp), after = r.next_token(right.get(), u.inp);
    const bool term_against = against != 0 && (r.token_is(against, u.letter) || r.token_is(against, u.digit));
    if (after != 0 && r.token_is(after, u.digit) && !term_against) name = &u.n_tilde_about;
  }
  // A small x that opens its run against the digits after it is a count's
  // times (pieza B (x2), pack x6: por dos), where its letter was said.
  // After a word that names a letter it is the letter still (la x2 de la
  // ecuación: equis dos).
  if (action == u.a_x && r.token_is(r.next_token(left.get(), u.inp), u.lower) &&
      r.token_is(r.next_token(right.get(), u.inp), u.digit) &&
      !::lang_common::text::word_before_in(r, u, left.get(), u.letter_before)) {
    const uint32_t before = r.token_before(left.get(), u.inp);
    if (before == 0 || (!r.token_is(before, u.letter) && !r.token_is(before, u.digit))) name = &u.n_times;
  }
  // A middle dot between a number and the digits after it is a product's
  // (6,67 x 10 to the -11 written with the dot: por), where its name was said.
  if (action == u.a_middle_dot && u.spell_mode.get(r) == 0 && u.last_token_type.get(r) == u.number_token.get(r) &&
      r.token_is(r.next_token(right.get(), u.inp), u.digit))
    name = &u.n_times;
  // A sharp against a note's name is the note's (do# menor: do sostenido
  // menor); elsewhere the sign is named.
  if (action == u.a_hash && u.spell_mode.get(r) == 0 && note_before(r, u, left)) name = &u.n_sharp;
  // Against the number after it, a blank of the text before it, it is the
  // number's sign (sesión #53, pedido #1234: número), where it was named;
  // against a code's signs or a note (*#06#, do#5) it keeps its reading.
  if (action == u.a_hash && u.spell_mode.get(r) == 0 && r.token_is(r.next_token(right.get(), u.inp), u.digit)) {
    const PtrVar b = r.ptr_local();
    if (r.token_before(left.get(), u.inp) == 0 || ::lang_common::text::text_blank_before(r, u, left, b))
      name = &u.n_number_sign;
  }
  if (action == u.a_hyphen) {
    name = u.range_hyphen.get(r) == 1 ? &u.n_hyphen_range : u.num_type.get(r) == kShortDash ? &u.n_hyphen_dash
                                                                                         : &u.n_hyphen;
  }
  // A million counts the unit a sign names as it counts a written noun (un
  // millÃ³n de euros, dos millones de grados); the sign only a blank away
  // from the million word.
  bool counted_by_million = false;
  if (counted) {
    uint32_t at = left.get();
    for (uint32_t t; (t = r.token_before(at, u.inp)) != 0 && r.token_named(t, u.blank);) at = rvm::tok_left(t);
    counted_by_million = after_million_word(r, u.inp, u.letter, at, u.million_stem, u.million_one, u.million_many);
  }
  if (name == nullptr || !r.insert(*name, left, right)) return false;
  if (counted) r.call(u.plural, left, right);
  // Inside the name's span (the link's gap first, then a blank before the
  // name): before the span the word reader never reads it.
  if (counted_by_million) {
    r.insert_after(u.blank, left);
    r.insert_after(u.million_link, left);
  }
  r.call(u.space, left);
  return true;
}

#define CHAR_NAME_HOOK_USES(X) SPANISH_HOOK_USES(X, "span_char_name")
RVM_USES(CharNameHookUses, CHAR_NAME_HOOK_USES);


#define SINGLE_LETTER_USES(X)                   \
  X(Stream, inp, "inp")                         \
  X(Rule, spell, "single_chars")                \
  X(Rule, trailing_period, "process_trailing_period")
RVM_USES(SingleLetterUses, SINGLE_LETTER_USES);
// Italian keeps how the token was read: as a single letter.
#define READ_SINGLE_LETTER_USES(X)                 \
  SINGLE_LETTER_USES(X)                            \
  X(Short, reading, "letter_reading")              \
  X(Short, read_as_letter, "read_as_letter")
RVM_USES(ReadSingleLetterUses, READ_SINGLE_LETTER_USES);
// The Portuguese program reads it as Italian does and takes a lone
// capital with its period before a name (J. Silva) for the name's
// initial, whose period ends no sentence.
#define INITIAL_SINGLE_LETTER_USES(X) READ_SINGLE_LETTER_USES(X) X(Rule, initial_period, "initial_period")
RVM_USES(InitialSingleLetterUses, INITIAL_SINGLE_LETTER_USES);

// A token of one character is read as that character, with a period
// after it as its own; any other span is left to the other readings.
template <class U>
bool single_letter(rvm::Rule& r, const U& u, PtrVar left, PtrVar right) {
  const uint32_t t = r.next_token(left.get(), u.inp);
  if (t == 0 || !r.only_marks_between(rvm::tok_right(t), right.get(), u.inp)) return false;
  if constexpr (requires { u.reading; }) u.reading.set(r, u.read_as_letter.get(r));
  if constexpr (requires { u.initial_period; }) {
    // Portuguese judges the letter's period before the letter is read by
    // name, as a word's: the sentence test asks the type of the token being
    // read, and a letter read by name would keep every sentence open
    // after it (a letra A. O resto...).
    r.call(u.initial_period, left, right);
    const PtrVar letter_end = r.ptr_local(right.get()), result = r.ptr_local(right.get());
    r.call(u.trailing_period, left, right, result);
    r.call(u.spell, left, letter_end);
    return true;
  }
  r.call(u.spell, left, right);
  const PtrVar result = r.ptr_local(right.get());
  r.call(u.trailing_period, left, right, result);
  return true;
}

}  // namespace

int digit_value(const rvm::Rule& r, const rvm::use::Texts& digits, uint32_t token) {
  for (int k = 0; k <= 9; ++k)
    if (r.token_named(token, digits[k])) return k;
  return -1;
}

RVM_SHARED_LOCALS(convert_span_single_digit, 2);
RVM_SHARED_LOCALS(convert_span_teens, 2);
RVM_SHARED_LOCALS(convert_span_twenties, 2);
RVM_SHARED_LOCALS(span_1, 9);
RVM_SHARED_LOCALS(convert_span_double, 8);
RVM_SHARED_LOCALS(convert_span_hundreds, 10);
RVM_SHARED_LOCALS(add_gender_to_hundreds, 7);
RVM_SHARED(insert_hundreds_ending);
RVM_SHARED_LOCALS(convert_span_thousands, 10);
RVM_SHARED_LOCALS(convert_span_millions, 12);
RVM_SHARED_LOCALS(span_char_name, 16);
RVM_SHARED_DECL(single_letter);
constexpr ::rvm::SharedRule single_letter_rule =
    ::rvm::shared_rule<single_letter<SingleLetterUses>, 1>("single_letter");
RVM_SHARED_DECL(single_letter_read_as_letter);
constexpr ::rvm::SharedRule single_letter_read_as_letter_rule =
    ::rvm::shared_rule<single_letter<ReadSingleLetterUses>, 1>("single_letter");
RVM_SHARED_DECL(single_letter_with_initial);
constexpr ::rvm::SharedRule single_letter_with_initial_rule =
    ::rvm::shared_rule<single_letter<InitialSingleLetterUses>, 2>("single_letter");
// The test hook of the shared text rules: for Castilian the name or the
// failure; for another language nothing.
RVM_SHARED_AS(char_name, (frame::spanish_test_hook<CharNameHookUses>));

}  // namespace eses61::numbers
