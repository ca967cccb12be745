// French cardinal numbers. The readers never compute a number's value:
// they match its digits on the input and replace them group by group by
// the letters of the French words, so that the word rules see ordinary
// letters. Two digits read by their tens word and the units' character
// name (vingt-deux, vingt et un), the tens that count in twenties by a
// tens word and a teen (soixante-dix, quatre-vingt-onze); the hundreds,
// thousands, millions and thousand-millions words stand between the
// groups, and a group of three zeros says nothing. No digit a reader
// passes over stays on the input: a zero that reads as nothing and the
// one before cent or mille are taken out with the group they belong to,
// so that nothing later names them.
#include <algorithm>
#include <cstdint>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/digit_groups.h"
#include "Engine/Languages/common/text/hex_code.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Languages/common/text/scale_ratio.h"
#include "Engine/Languages/common/text/time_letter_zero.h"
#include "Engine/Languages/frfr61/letters/abbr_context.h"
#include "Engine/Languages/frfr61/numbers/numbers.h"

namespace frfr61::numbers {
namespace cardinals {
namespace {

using rvm::PtrVar;
namespace abbr_context = ::frfr61::letters::abbr_context;
using namespace ::lang_common::text::numbers;

// What every group reader looks at: the input, its digits and the groups
// of zeros.
#define FREN_DIGIT_USES(X)                                \
  X(Stream, inp, "inp")                                   \
  X(Value, digit_type, "inp.character_type=digit")        \
  X(Texts, digit, "numbers.digit0..numbers.digit9")       \
  X(Text, double_zero, "numbers.double_zero")             \
  X(Text, triple_zero, "numbers.triple_zero")             \
  X(Text, group, "numbers.group_separator")

// Removes the input characters between two marks: digits that read as
// nothing, which no later reader may name.
void drop(rvm::Rule& r, int32_t inp, const PtrVar& from, const PtrVar& to) {
  if (from.get() != 0 && to.get() != 0 && from.get() != to.get()) r.erase(inp, from, to);
}

// ---------------------------------------------------------------------------
// The language hooks the shared number rules call: each runs its French
// rule while French is in force and succeeds whatever that rule answers.

#define X_FREN_HOOK_convert_lang_digits_to_words(X) LANGUAGE_HOOK_USES(X, "lang_french", "convert_fren_digits_to_words")
#define X_FREN_HOOK_convert_single_digit(X) LANGUAGE_HOOK_USES(X, "lang_french", "convert_fren_single_digit")
#define X_FREN_HOOK_convert_double(X) LANGUAGE_HOOK_USES(X, "lang_french", "convert_fren_double")
#define X_FREN_HOOK_convert_hundreds(X) LANGUAGE_HOOK_USES(X, "lang_french", "convert_fren_hundreds")
#define X_FREN_HOOK_convert_thousands(X) LANGUAGE_HOOK_USES(X, "lang_french", "convert_fren_thousands")
#define X_FREN_HOOK_convert_millions(X) LANGUAGE_HOOK_USES(X, "lang_french", "convert_fren_millions")
#define X_FREN_HOOK_convert_billions(X) LANGUAGE_HOOK_USES(X, "lang_french", "convert_fren_billions")
#define X_FREN_HOOK_add_point_digits(X) LANGUAGE_HOOK_USES(X, "lang_french", "add_fren_point_digits")
#define X_FREN_HOOK_lang_hyphen_between_nums(X) LANGUAGE_HOOK_USES(X, "lang_french", "fren_hyphen_between_nums")
RVM_USES(LangDigitsHookUses, X_FREN_HOOK_convert_lang_digits_to_words);
RVM_USES(SingleDigitHookUses, X_FREN_HOOK_convert_single_digit);
RVM_USES(DoubleHookUses, X_FREN_HOOK_convert_double);
RVM_USES(HundredsHookUses, X_FREN_HOOK_convert_hundreds);
RVM_USES(ThousandsHookUses, X_FREN_HOOK_convert_thousands);
RVM_USES(MillionsHookUses, X_FREN_HOOK_convert_millions);
RVM_USES(BillionsHookUses, X_FREN_HOOK_convert_billions);
RVM_USES(PointDigitsHookUses, X_FREN_HOOK_add_point_digits);
RVM_USES(LangHyphenHookUses, X_FREN_HOOK_lang_hyphen_between_nums);

// ---------------------------------------------------------------------------
// The readings of a digit token, in their order.

#define FREN_DIGITS_USES(X)                             \
  FREN_DIGIT_USES(X)                                    \
  X(Short, number_kind, "number_kind")                  \
  X(Short, num_ordinal, "num_ordinal")                  \
  X(Rule, money, "convert_fren_monetary_exp")           \
  X(Rule, date, "convert_fren_date")                    \
  X(Rule, time, "convert_fren_time")                    \
  X(Rule, phone, "convert_fren_phone_number")           \
  X(Rule, single_chars, "single_chars")                 \
  X(Rule, join_groups, "join_blank_groups")             \
  X(Rule, cardinal, "convert_digits")                   \
  X(Rule, ordinal, "convert_fren_ordinal")              \
  X(Rule, point_digits, "add_fren_point_digits")        \
  X(Rule, fraction, "convert_fren_fraction")            \
  X(Rule, sequences, "separate_number_sequences")       \
  X(Short, count, "digit_count")                        \
  X(Short, singular, "number_singular")                 \
  X(Short, after_ordinal, "number_after_ordinal")      \
  X(Short, token_type, "token_type")                    \
  X(Short, tt_number, "tt_number")                      \
  X(Text, blank, "blank")                               \
  X(Text, address_comma, "numbers.address_comma")       \
  X(Text, hyphen, "number.hyphen")                      \
  X(Text, hyphen_name, "char.hyphen")                   \
  X(Stream, word, "word")                               \
  X(Set, register_words, "numbers.register_words")      \
  X(Text, register_spelled, "numbers.register_spelled") \
  X(Text, isbn_spelled, "numbers.isbn_spelled")         \
  X(Text, isbn_check, "numbers.isbn_check")             \
  X(Text, issn_spelled, "numbers.issn_spelled")         \
  X(Text, country_plus, "numbers.country_plus")         \
  X(Text, dot, "period")                                \
  X(Value, open_bracket, "inp.name=(")                  \
  X(Value, close_bracket, "inp.name=)")                 \
  X(Text, scale_colon, "numbers.scale_colon")           \
  X(Text, scale_to, "numbers.scale_to")                 \
  X(Set, scale_words, "numbers.scale_words")            \
  X(Set, scale_clock_before, "numbers.scale_clock_before") \
  X(Set, code_words, "numbers.code_words")              \
  X(Rule, alphanum, "spell_out_alphanum")               \
  X(Value, letter, "inp.character_type=letter")         \
  X(Value, upper, "inp.letcase=upper")                  \
  X(Value, vowel, "inp.letter_type=vow")                \
  X(Set, capitals_read, "numbers.capitals_read_after_number") \
  X(Rule, end_of_word, "end_of_word")                   \
  X(Rule, spell_sequence, "spell_out_sequence")         \
  X(Short, previous_kind, "prev_token_kind")            \
  X(Short, spelled_kind, "tt_spelled")                  \
  X(Stream, char_count, "char_count")                   \
  X(Text, degree_sign, "numbers.degree_sign")           \
  X(Texts, time_letters, "numbers.hour_mark numbers.minute_letter numbers.second_letter") \
  LANG_HEX_CODE_USES(X, "numbers")
RVM_USES(FrenDigitsUses, FREN_DIGITS_USES);

// A company's register number (RCS Paris 123 456 789, SIRET 123 456 789
// 00012) is an identifier, not an amount: its groups are said digit by
// digit, as a number to dial is, where joined they read as millions. The
// register's word may stand a town and a letter away (RCS Lyon B 123...).
constexpr int kRegisterWordReach = 3;

// RCS is spelled before its number is read, so its words are the letters'
// names by then: the register's word is one of the set's, or the names.
// Only the town and the letter, capitalised, stand between: in "le RCS
// compte 123 456 789 entreprises" the number is a count.
bool after_register_word(rvm::Rule& r, const FrenDigitsUses& u, uint32_t start) {
  const uint32_t word_at = r.context(start, u.word, rvm::leftwards);
  uint32_t word = word_at == 0 ? 0 : r.token_before(word_at, u.word);
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  for (int k = 0; k < kRegisterWordReach && word != 0; ++k) {
    a.set(r, rvm::tok_left(word));
    b.set(r, rvm::tok_right(word));
    if (r.in_set(u.register_words, u.inp, a, b) || spells_before(r, u.inp, b.get(), u.register_spelled)) return true;
    const uint32_t first = char_after(r, u.inp, a.get());
    if (first == 0 || !r.token_is(first, u.upper)) return false;
    word = r.token_before(a.get(), u.word);
  }
  return false;
}

// Groups of four digits, three or more in a row, are an account's or a
// card's number (FR76 3000 4000 0500 0012 3456 789, 4970 1012 3456
// 7890): French sets an amount's thousands apart by threes, so they are no
// amount, and were read as thousands and millions. They are said digit by
// digit, group by group, as a register's number is. Years a table or a
// list sets side by side (2024 2025 2026) stay years: one group at least
// must be none, opening with 0 or 3 to 9.
constexpr int kAccountGroupDigits = 4;
constexpr int kAccountGroupsAtLeast = 3;

bool account_groups(const rvm::Rule& r, const FrenDigitsUses& u, uint32_t start) {
  uint32_t pos = start;
  bool no_year = false;
  for (int k = 0; k < lang_common::text::kMaxInputRun; ++k) {
    uint32_t group_end = 0;
    if (digit_run(r, u, pos, &group_end) != kAccountGroupDigits) return k >= kAccountGroupsAtLeast && no_year;
    const int lead = digit_at(r, u, pos);
    no_year = no_year || lead == 0 || lead > 2;
    const uint32_t next = past_blank_run(r, u, group_end);
    if (next == group_end || !is_digit_at(r, u, next)) return k + 1 >= kAccountGroupsAtLeast && no_year;
    pos = next;
  }
  return false;
}

// A postcode: five digits that open the text or follow an address's
// comma, then a blank and a capital, the town's name (75002 Paris; 12 rue
// X, 75002 Paris); a count before a capitalised noun follows a word (il y
// avait 10000 Parisiens). It is said as its department's number, then
// digit by digit (soixante-quinze zéro zéro deux), not as seventy-five
// thousand; a department with its zero, digit by digit from it.
bool read_postcode(rvm::Rule& r, const FrenDigitsUses& u, PtrVar start, PtrVar end) {
  uint32_t stop = 0, town = 0;
  const uint32_t before = r.token_before(start.get(), u.inp);
  const uint32_t two_before = before == 0 ? 0 : r.token_before(rvm::tok_left(before), u.inp);
  if ((before != 0 && (!r.token_named(before, u.blank) || (two_before != 0 && !r.token_named(two_before,
                                                                                              u.address_comma)))) ||
      digit_run(r, u, start.get(), &stop, 6) != 5 ||
      !spells(r, u.inp, stop, u.blank, &town))
    return false;
  const uint32_t first = r.next_token(town, u.inp);
  if (first == 0 || !r.token_is(first, u.upper)) return false;
  // A department written with its zero (06400 Cannes) is said with it,
  // digit by digit (zéro six quatre zéro zéro): read as a number, its
  // zero was dropped, and after a sentence's end the whole department.
  const bool zero_first = digit_at(r, u, start.get()) == 0;
  const PtrVar mid = r.ptr_local(zero_first ? start.get() : advance(r, u.inp, start.get(), 2)),
               rest_end = r.ptr_local(stop);
  r.call(u.single_chars, mid, rest_end);
  if (!zero_first) r.call(u.cardinal, start, mid);
  end.set(r, rest_end.get());
  u.token_type.set(r, u.tt_number.get(r));
  return true;
}

// Right after numéro (n° is read so) or a file's word, six digits or
// more, or digits run into letters as long, are a reference, not an amount
// (Contrat n° 123456789, colis 6A12345678901, dossier 2027-004512): said
// one character at a time, as a reference is dictated to be copied, where
// the digits read as millions and the letters cut them apart; an odd
// count leaves no pair to say in tens. A hyphen between its parts is
// named. Anything shorter stays a number (n° 12, n° 345, n° 12B).
// So are as many digits or more, letters between them allowed, written
// against the capitals spelled before them (FR123456789, a VAT number;
// 1Z999AA10123456784, a parcel's), which read as millions; fewer stay a
// number (A380, RTX4090).
constexpr int kCodeLength = 6;
constexpr int kFilePartsAtLeast = 3;

bool read_code_after_number_word(rvm::Rule& r, const FrenDigitsUses& u, PtrVar start, PtrVar end) {
  const bool after_word = lang_common::text::word_before_in(r, u, start.get(), u.code_words);
  // The name a chain's hyphen was read as (tirage 3-11-19-27: trois tiret
  // onze) is no capital's: the rest of the chain is no code.
  if (!after_word &&
      (!lang_common::text::against_spelled_capitals(r, u, start, u.letter) ||
       lang_common::text::sign_word_before(r, u, start, u.hyphen_name)))
    return false;
  auto part_char = [&](uint32_t c) { return c != 0 && (r.token_is(c, u.digit_type) || r.token_is(c, u.letter)); };
  // A hyphen at c joins one more part.
  auto joins_part = [&](uint32_t c) {
    return c != 0 && r.token_named(c, u.hyphen) && part_char(char_after(r, u.inp, past(c)));
  };
  // The longest part decides between two parts: parts each shorter than
  // a code are a number's (Tirage n° 2027-001: a year and a serial, said
  // as numbers). Three parts or more are a file's number, dictated as it
  // is written once they are as long as a code together (Dossier
  // 12-345-678: the groups were read as amounts).
  uint32_t pos = start.get();
  int length = 0, digits = 0, longest = 0, total = 0, parts = 1;
  for (int n = 0; n < lang_common::text::kMaxInputRun; ++n) {
    const uint32_t c = char_after(r, u.inp, pos);
    if (c == 0) break;
    if (part_char(c)) {
      ++length;
      if (r.token_is(c, u.digit_type)) ++digits;
      longest = std::max(longest, after_word ? length : digits);
    } else if (joins_part(c)) {
      total += after_word ? length : digits;
      length = digits = 0;
      ++parts;
    } else {
      break;
    }
    pos = past(c);
  }
  total += after_word ? length : digits;
  if (longest < kCodeLength && (parts < kFilePartsAtLeast || total < kCodeLength)) return false;
  // Part by part, each hyphen named between them (deux zéro deux sept
  // tiret zéro zéro...): spelled with its parts, it said nothing.
  const PtrVar from = r.ptr_local(start.get()), to = r.ptr_local(), after = r.ptr_local();
  for (int n = 0; n < lang_common::text::kMaxInputRun; ++n) {
    uint32_t x = from.get();
    for (uint32_t c = char_after(r, u.inp, x); part_char(c); c = char_after(r, u.inp, x)) x = past(c);
    to.set(r, x);
    r.call(u.alphanum, from, to);
    end.set(r, to.get());
    const uint32_t c = char_after(r, u.inp, to.get());
    if (!joins_part(c)) break;
    after.set(r, past(c));
    r.call(u.single_chars, to, after);
    from.set(r, after.get());
  }
  u.token_type.set(r, u.tt_number.get(r));
  return true;
}

// Two or three capitals written against the number's last digit, a vowel
// among them, close the word: a room's or a model's code (7UF, 12AB), its
// letters named one by one, where the acronym test heard a word in them
// (sept uf). The units and ordinal endings a text in capitals writes so
// (4GO, 1ER) are the set's, and stay with their readers.
constexpr int kMaxCodeCapitals = 3;

void spell_code_capitals(rvm::Rule& r, const FrenDigitsUses& u, PtrVar end) {
  uint32_t pos = end.get();
  int capitals = 0;
  bool vowel = false;
  for (uint32_t c = char_after(r, u.inp, pos); c != 0 && r.token_is(c, u.letter); c = char_after(r, u.inp, pos)) {
    if (!r.token_is(c, u.upper) || ++capitals > kMaxCodeCapitals) return;
    vowel = vowel || r.token_is(c, u.vowel);
    pos = past(c);
  }
  if (capitals < 2 || !vowel) return;
  const PtrVar stop = r.ptr_local(pos);
  if (!r.call(u.end_of_word, stop) || r.in_set(u.capitals_read, u.inp, end, stop)) return;
  r.call(u.spell_sequence, end, stop);
  end.set(r, stop.get());
}

// French writes its thousands from a first group of one to three digits
// (1 234 567): after a run of four digits or more a blank parts two
// numbers (1234 567, the code AB1234 567), where the group reader, which
// passes a blank before any three digits, read a million. A second blank
// keeps them apart; the readers pass over a run of blanks as over one.
constexpr int kMaxFirstGroupDigits = 3;
void part_after_long_run(rvm::Rule& r, const FrenDigitsUses& u, const PtrVar& start) {
  uint32_t run_end = 0, after = 0;
  if (digit_run(r, u, start.get(), &run_end) <= kMaxFirstGroupDigits || !spells(r, u.inp, run_end, u.blank, &after) ||
      digit_run(r, u, after, &after) != kMaxFirstGroupDigits)
    return;
  r.insert_before(u.blank, r.ptr_local(run_end));
}

// The zeros a degree's number is written with right before its sign (a
// position's 01°12' N, 001°30' E; 05°, -05 °C) say nothing: read one by
// one, the digits gave zéro un degré. The last digit stays (0°, 00°: zéro).
void drop_degree_zeros(rvm::Rule& r, const FrenDigitsUses& u, const PtrVar& start) {
  uint32_t run_end = 0, sign = 0;
  const int digits = digit_run(r, u, start.get(), &run_end);
  if (digits < 2 || digit_at(r, u, start.get()) != 0) return;
  if (!spells(r, u.inp, run_end, u.blank, &sign)) sign = run_end;
  if (spells(r, u.inp, sign, u.degree_sign, nullptr)) drop_leading_zeros(r, u, start, digits);
}

// A number to dial written in pairs or short groups after its country's
// code and bracketed trunk zero (+33 (0)1 23 45 67 89, +41 (0)44 123 45
// 67) is said as French says it at home: the zero, then each group as its
// own number. The brackets go and every group after the zero is set apart
// by a second blank, which the group reader does not pass: read as they
// stood, the closing bracket was named and 44 123 read as thousands. The
// dialling walk before has taken the numbers with a long group; the
// country's plus and the bracketed zero alone make the shape, as the
// groups may not all be read in yet.
constexpr int kMaxTrunkGroups = 8;
void part_groups_after_trunk_zero(rvm::Rule& r, const FrenDigitsUses& u, const PtrVar& start) {
  uint32_t code_end = 0, zero_end = 0;
  if (digit_run(r, u, start.get(), &code_end) == 0 || !spells_before(r, u.inp, start.get(), u.country_plus)) return;
  const uint32_t open = char_after(r, u.inp, past_blank_run(r, u, code_end));
  if (open == 0 || !r.token_is(open, u.open_bracket) || digit_run(r, u, past(open), &zero_end) != 1 ||
      digit_at(r, u, past(open)) != 0)
    return;
  const uint32_t close = char_after(r, u.inp, zero_end);
  if (close == 0 || !r.token_is(close, u.close_bracket)) return;
  uint32_t groups[kMaxTrunkGroups] = {};
  int count = 0;
  for (uint32_t at = past_blank_run(r, u, past(close)); count < kMaxTrunkGroups && is_digit_at(r, u, at);
       at = past_blank_run(r, u, at)) {
    groups[count++] = at;
    digit_run(r, u, at, &at);
  }
  if (count == 0) return;
  // Right to left, so that each place is still where it was found.
  const PtrVar from = r.ptr_local(), to = r.ptr_local();
  for (int n = count - 1; n >= 0; --n) {
    from.set(r, groups[n]);
    r.insert_before(u.blank, from);
  }
  from.set(r, before(close));
  to.set(r, past(close));
  r.insert(u.blank, from, to);
  from.set(r, before(open));
  to.set(r, past(open));
  r.erase(u.inp, from, to);
}

// A number to dial as French writes it with periods, five pairs from a
// zero (01.23.45.67.89), is said pair by pair as with blanks: its periods
// go blank. Read as they stood, the periods were named and the first
// three pairs taken for a date (06.12.34: le six décembre trente-quatre).
constexpr int kDottedPairs = 5, kPairDigits = 2;
void blank_dotted_pairs(rvm::Rule& r, const FrenDigitsUses& u, const PtrVar& start) {
  if (digit_at(r, u, start.get()) != 0) return;
  uint32_t dots[kDottedPairs - 1] = {};
  uint32_t at = start.get();
  for (int n = 0; n < kDottedPairs; ++n) {
    if (digit_run(r, u, at, &at) != kPairDigits) return;
    if (n == kDottedPairs - 1) break;
    uint32_t after = 0;
    if (!spells(r, u.inp, at, u.dot, &after) || !is_digit_at(r, u, after)) return;
    dots[n] = at;
    at = after;
  }
  if (is_digit_at(r, u, at) || !r.call(u.end_of_word, r.ptr_local(at))) return;
  const PtrVar from = r.ptr_local(), to = r.ptr_local();
  for (int n = kDottedPairs - 2; n >= 0; --n) {
    from.set(r, dots[n]);
    to.set(r, dots[n]);
    r.consume(u.dot, to);
    r.insert(u.blank, from, to);
  }
}

bool convert_fren_digits_to_words(rvm::Rule& r, const FrenDigitsUses& u, PtrVar start, PtrVar end) {
  // A unit after the number reads this mark: whatever read the digits
  // before (1 km and then 3 h 10 min) must not make this one's singular.
  u.singular.set(r, int16_t{0});
  lang_common::text::numbers::join_scale_ratio(
      r, u, start.get(), {u.scale_colon, nullptr, u.scale_words, u.scale_clock_before, u.scale_to});
  // A hexadecimal code is spelled before any reader takes its letters for
  // an ending or a currency (0x1E was premier, 0x1F un franc).
  const lang_common::text::HexCode hex{u.inp, u.digit_type, u.digit[0], u.hex_mark, u.hex_letters, u.end_of_word};
  if (const uint32_t hex_end = lang_common::text::hexadecimal_end(r, hex, start.get())) {
    end.set(r, hex_end);
    r.call(u.alphanum, start, end);
    u.token_type.set(r, u.tt_number.get(r));
    return true;
  }
  if (after_register_word(r, u, start.get()) || account_groups(r, u, start.get())) {
    spell_digit_groups(r, u, u.single_chars, start, end);
    u.token_type.set(r, u.tt_number.get(r));
    return true;
  }
  // A bracketed trunk zero after the country's code (+49 (0)30 1234567)
  // is said with the digits, its brackets unsaid.
  if (const TrunkZeroBrackets trunk_zero{u.open_bracket, u.close_bracket};
      dialled_after_country_plus(r, u, start.get(), u.country_plus, kLongDialledGroup, &trunk_zero)) {
    spell_dialled_groups(r, u, u.single_chars, start, end, &trunk_zero);
    u.token_type.set(r, u.tt_number.get(r));
    return true;
  }
  part_groups_after_trunk_zero(r, u, start);
  blank_dotted_pairs(r, u, start);
  if (spell_isbn_groups(r, u, u.single_chars, u.isbn_spelled, u.isbn_check, u.letter, start, end) ||
      spell_isbn_groups(r, u, u.single_chars, u.issn_spelled, u.isbn_check, u.letter, start, end)) {
    u.token_type.set(r, u.tt_number.get(r));
    return true;
  }
  part_after_long_run(r, u, start);
  const rvm::IntVar currency = r.int_local(0), qualifier = r.int_local(0);
  if (r.call(u.money, start, end, currency, qualifier) || r.call(u.date, start, end) || r.call(u.time, start, end) ||
      r.call(u.phone, start, end) || read_code_after_number_word(r, u, start, end) || read_postcode(r, u, start, end))
    return true;
  // Thousands set apart by a no-break space (25 000 as French typography
  // writes it) are one number to the readers after money, dates, times and
  // telephone numbers, as those set apart by a blank are.
  r.call(u.join_groups, start);
  // French says a unit in the singular below two, decimals and all (un
  // kilogramme, 1,5 kilogramme, 0,5 litre), and after an ordinal (le 2e
  // kilomètre); one whole digit, zero or one, is below two.
  drop_degree_zeros(r, u, start);
  drop_zero_before_time_letter(r, u, start, u.time_letters);
  const int lead = digit_at(r, u, start.get());
  bool below_two = false;
  if (lead == 0) {
    // A leading zero: the digits are read one by one (007). They are
    // still a number to what counts after them: spelled, they left the
    // unit after them unread ("01 min." minimum, "09 s" the letter).
    // Their value is below two when zeros lead to a last zero or one
    // (01 min: une minute).
    uint32_t x = start.get();
    const int digits = digit_run(r, u, x, &x);
    uint32_t last = start.get();
    int zeros = 0;
    while (zeros < digits - 1 && digit_at(r, u, last) == 0) {
      last = past(char_after(r, u.inp, last));
      ++zeros;
    }
    below_two = zeros == digits - 1 && digit_at(r, u, last) <= 1;
    end.set(r, x);
    // Groups of three digits or more after a blank are the same code's
    // (réf. PD 075 112: cent douze was read after zéro sept cinq).
    uint32_t group = 0, group_end = 0;
    if (digits >= kMaxFirstGroupDigits && spells(r, u.inp, x, u.blank, &group) &&
        digit_run(r, u, group, &group_end) >= kMaxFirstGroupDigits)
      spell_digit_groups(r, u, u.single_chars, start, end);
    else
      r.call(u.single_chars, start, end);
    u.token_type.set(r, u.tt_number.get(r));
  } else {
    r.call(u.cardinal, start, end);
    below_two = lead == 1 && u.count.get(r) == 1;
  }
  u.singular.set(r, static_cast<int16_t>(below_two ? 1 : 0));
  if (u.number_kind.get(r) == u.num_ordinal.get(r) || r.call(u.ordinal, end, end)) {
    u.singular.set(r, u.after_ordinal.get(r));
    return true;
  }
  if (!r.call(u.point_digits, end, end)) r.call(u.fraction, end, end);
  r.call(u.sequences, end);
  spell_code_capitals(r, u, end);
  return true;
}

// ---------------------------------------------------------------------------
// One digit, ten to nineteen, two digits.

constexpr char kStems[] =
    "ordinals.stem2 ordinals.stem3 ordinals.stem4 ordinals.stem5 ordinals.stem6 ordinals.stem7 ordinals.stem8 "
    "ordinals.stem9";

#define SINGLE_USES(X)                                  \
  FREN_DIGIT_USES(X)                                    \
  X(Short, count, "digit_count")                        \
  X(Text, first_alone, "ordinals.first_alone")          \
  X(Text, first_in_number, "ordinals.first_in_number")  \
  X(Texts, stems, kStems)                               \
  X(Text, written_eme, "ordinals.written.eme")          \
  X(Text, written_er, "ordinals.written.er")            \
  X(Text, written_ere, "ordinals.written.ere")          \
  X(Short, number_gender, "number_gender")              \
  X(Short, feminine, "gender_feminine")                 \
  X(Rule, gender, "assign_fren_gender_to_number")       \
  X(Rule, ordinal_test, "test_for_fren_ordinal")        \
  X(Rule, char_name, "fren_char_name")
RVM_USES(SingleUses, SINGLE_USES);

// A digit alone: its character name, in the number's gender; before an
// ordinal ending the digit's ordinal stem, the ending taking its place.
bool convert_fren_single_digit(rvm::Rule& r, const SingleUses& u, PtrVar start, PtrVar end) {
  const PtrVar after_ending = r.ptr_local();
  if (!r.call(u.ordinal_test, end, after_ending)) {
    r.call(u.char_name, start, end);
    return true;
  }
  const int k = digit_at(r, u, start.get());
  if (k == 1 && u.count.get(r) == 1) {
    // The first alone has no -ième form: 1e and 1ème are premier, as
    // 1er, or première before a feminine noun (la 1ème fois).
    uint32_t eme_end = 0;
    if (spells(r, u.inp, end.get(), u.written_eme, &eme_end)) {
      r.call(u.gender, after_ending);
      const bool feminine = u.number_gender.get(r) == u.feminine.get(r);
      r.insert(feminine ? u.written_ere : u.written_er, end, r.ptr_local(eme_end));
    }
    r.insert(u.first_alone, start, end);
  } else if (k == 1) {
    r.insert(u.first_in_number, start, end);
  } else if (k >= 2) {
    r.insert(u.stems[k - 2], start, end);
  }
  end.set(r, after_ending.get());
  return true;
}

#define TEENS_USES(X)                                   \
  FREN_DIGIT_USES(X)                                    \
  X(Value, vowel, "inp.letter_type=vow")                \
  X(Texts, teen, "numbers.teen0..numbers.teen8")        \
  X(Text, nineteen, "numbers.nineteen")                 \
  X(Text, nineteen_before_vowel, "numbers.nineteen_before_vowel") \
  X(Text, nineteen_otherwise, "numbers.nineteen_otherwise") \
  X(Text, units_joiner, "numbers.units_joiner")               \
  X(Rule, space, "insert_space")
RVM_USES(TeensUses, TEENS_USES);

// Ten to nineteen; the units digit is the one just before end. Nineteen
// ends as it sounds before a vowel (dix-neuv ans) or elsewhere.
bool convert_fren_teens(rvm::Rule& r, const TeensUses& u, PtrVar start, PtrVar end) {
  const int k = digit_value(r, u, char_before(r, u.inp, end.get()));
  if (k >= 0 && k <= 8) {
    r.insert(u.teen[k], start, end);
  } else if (k == 9) {
    r.insert(u.nineteen, start, end);
    const uint32_t next = char_after(r, u.inp, end.get());
    r.insert_before(next != 0 && r.token_is(next, u.vowel) ? u.nineteen_before_vowel : u.nineteen_otherwise, end);
  }
  // After the hyphen of soixante- or quatre-vingt- the teen joins the
  // tens word.
  if (!spells_before(r, u.inp, start.get(), u.units_joiner)) r.call(u.space, start);
  return true;
}

constexpr char kTens[] = "numbers.tens2 numbers.tens3 numbers.tens4 numbers.tens5 numbers.tens6";

#define DOUBLE_USES(X)                                        \
  FREN_DIGIT_USES(X)                                          \
  X(Texts, tens, kTens)                                       \
  X(Text, seventy, "numbers.tens7")                           \
  X(Text, seventy_before_eleven, "numbers.tens7_before_eleven") \
  X(Text, eighty, "numbers.tens8")                            \
  X(Text, eighty_before_units, "numbers.tens8_before_units")  \
  X(Text, ninety, "numbers.tens9")                            \
  X(Text, connector, "numbers.connector")                     \
  X(Text, units_joiner, "numbers.units_joiner")               \
  X(Rule, single, "convert_fren_single_digit")                \
  X(Rule, teens, "convert_fren_teens")                        \
  X(Rule, char_name, "fren_char_name")                        \
  X(Rule, space, "insert_space")
RVM_USES(DoubleUses, DOUBLE_USES);

// Two digits at start. The tens and the units are joined by a hyphen,
// or by et before a units one (vingt et un, soixante et onze); eighty
// loses its plural s before units (quatre-vingt-deux).
bool convert_fren_double(rvm::Rule& r, const DoubleUses& u, PtrVar start, PtrVar end) {
  const uint32_t first = char_after(r, u.inp, start.get());
  const int tens = digit_value(r, u, first);
  const PtrVar units = r.ptr_local(first == 0 ? 0 : past(first));
  const int unit = digit_at(r, u, units.get());
  if (tens < 0 || unit < 0) return true;
  if (tens == 0) {
    drop(r, u.inp, start, units);
    r.call(u.single, start, end);
    r.call(u.space, start);
    return true;
  }
  if (tens == 1) {
    r.call(u.teens, start, end);
    return true;
  }
  if (tens == 7 || tens == 9) {
    r.insert(tens == 9 ? u.ninety : unit == 1 ? u.seventy_before_eleven : u.seventy, start, units);
    r.call(u.space, start);
    r.call(u.teens, units, end);
    return true;
  }
  if (tens == 8) r.insert(unit == 0 ? u.eighty : u.eighty_before_units, start, units);
  else r.insert(u.tens[tens - 2], start, units);
  if (unit == 0) {
    drop(r, u.inp, units, end);
  } else {
    r.insert_before(unit == 1 && tens != 8 ? u.connector : u.units_joiner, units);
    r.call(u.char_name, units, end);
  }
  r.call(u.space, start);
  return true;
}

// ---------------------------------------------------------------------------
// Hundreds, thousands, millions, thousand millions.

#define HUNDREDS_USES(X)                                   \
  FREN_DIGIT_USES(X)                                       \
  X(Text, hundred, "numbers.hundred")                      \
  X(Text, hundreds, "numbers.hundreds")                    \
  X(Text, hundreds_before_more, "numbers.hundreds_before_more") \
  X(Rule, single, "convert_fren_single_digit")             \
  X(Rule, two, "convert_fren_double")
RVM_USES(HundredsUses, HUNDREDS_USES);

// Up to three digits. Cent takes its plural s only when nothing follows
// in the group (deux cents, deux cent un); the thousands reader takes the
// s off again before mille.
bool convert_fren_hundreds(rvm::Rule& r, const HundredsUses& u, PtrVar start, PtrVar end) {
  uint32_t after = 0;
  if (spells(r, u.inp, start.get(), u.triple_zero, &after)) {
    const PtrVar zeros_end = r.ptr_local(after);
    drop(r, u.inp, start, zeros_end);
    return true;
  }
  if (spells(r, u.inp, start.get(), u.double_zero, &after)) {
    const PtrVar rest = r.ptr_local(after);
    drop(r, u.inp, start, rest);
    r.call(u.single, start, end);
    return true;
  }
  const uint32_t first = char_after(r, u.inp, start.get());
  const int k = digit_value(r, u, first);
  if (k < 0) return true;
  const PtrVar tail = r.ptr_local(past(first));
  if (k == 0) {
    drop(r, u.inp, start, tail);
    r.call(u.two, start, end);
    return true;
  }
  const bool more = !spells(r, u.inp, tail.get(), u.double_zero, nullptr);
  if (k == 1) {
    r.insert(u.hundred, start, tail);
  } else {
    r.call(u.single, start, tail);
    r.insert_before(more ? u.hundreds_before_more : u.hundreds, tail);
  }
  if (!more) {
    const PtrVar zeros_end = r.ptr_local(advance(r, u.inp, tail.get(), 2));
    drop(r, u.inp, tail, zeros_end);
  } else if (digit_at(r, u, tail.get()) == 0) {
    const PtrVar last = r.ptr_local(past(char_after(r, u.inp, tail.get())));
    drop(r, u.inp, tail, last);
    r.call(u.single, tail, end);
  } else {
    r.call(u.two, tail, end);
  }
  return true;
}

// The position left of the last n groups of three digits, each with the
// group separator before it when one is written.
uint32_t groups_start(const rvm::Rule& r, int32_t inp, const rvm::use::Text& group, uint32_t end, int n) {
  uint32_t at = end;
  for (int g = 0; g < n && at != 0; ++g) {
    for (int i = 0; i < 3 && at != 0; ++i) {
      const uint32_t t = char_before(r, inp, at);
      at = t == 0 ? 0 : before(t);
    }
    uint32_t from = 0;
    if (at != 0 && spells_before(r, inp, at, group, &from)) at = from;
  }
  return at;
}

// Cent and quatre-vingts lose their plural s before the word of a
// group (deux cent mille, quatre-vingt millions), as CLDR writes them.
template <class U>
void singular_before_group(rvm::Rule& r, const U& u, const PtrVar& part_end) {
  uint32_t from = 0;
  const PtrVar plural = r.ptr_local();
  if (spells_before(r, u.inp, part_end.get(), u.hundreds, &from)) {
    plural.set(r, from);
    r.insert(u.hundreds_before_more, plural, part_end);
  } else if (spells_before(r, u.inp, part_end.get(), u.eighty, &from)) {
    plural.set(r, from);
    r.insert(u.eighty_before_units, plural, part_end);
  }
}

// The digits from start to end read as one (1, 01, 001): the part's
// word is singular (un million, un milliard).
template <class U>
bool reads_one(const rvm::Rule& r, const U& u, uint32_t start, uint32_t end) {
  int last = -1;
  for (uint32_t at = start; at != 0 && r.next_token(at, u.inp) != r.next_token(end, u.inp);) {
    const uint32_t t = char_after(r, u.inp, at);
    const int k = digit_value(r, u, t);
    if (t == 0 || k < 0 || last > 0) return false;
    last = k;
    at = past(t);
  }
  return last == 1;
}

// The end of a group read as its words: the position after a group
// separator written there.
uint32_t past_separator(const rvm::Rule& r, int32_t inp, const rvm::use::Text& group, uint32_t at) {
  uint32_t after = 0;
  return spells(r, inp, at, group, &after) ? after : at;
}

// The plural words a group's word makes singular.
#define PLURAL_GROUP_USES(X)                                    \
  X(Text, hundreds, "numbers.hundreds")                         \
  X(Text, hundreds_before_more, "numbers.hundreds_before_more") \
  X(Text, eighty, "numbers.tens8")                              \
  X(Text, eighty_before_units, "numbers.tens8_before_units")

#define THOUSANDS_USES(X)                                    \
  FREN_DIGIT_USES(X)                                         \
  X(Short, count, "digit_count")                             \
  X(Text, thousand, "numbers.thousand")                      \
  PLURAL_GROUP_USES(X)                                       \
  X(Rule, single, "convert_fren_single_digit")               \
  X(Rule, two, "convert_fren_double")                        \
  X(Rule, hundreds_rule, "convert_fren_hundreds")
RVM_USES(ThousandsUses, THOUSANDS_USES);

// Four to six digits: the thousands part, mille (never one before it,
// nor the plural of cent: deux cent mille), then the hundreds group.
bool convert_fren_thousands(rvm::Rule& r, const ThousandsUses& u, PtrVar start, PtrVar end) {
  const PtrVar part_end = r.ptr_local(groups_start(r, u.inp, u.group, end.get(), 1));
  const int16_t n = u.count.get(r);
  const bool all_zero = spells(r, u.inp, start.get(), u.triple_zero, nullptr);
  if (all_zero) {
    drop(r, u.inp, start, part_end);
  } else if (n == 6) {
    r.call(u.hundreds_rule, start, part_end);
  } else if (n == 5) {
    r.call(u.two, start, part_end);
  } else if (n == 4) {
    if (digit_at(r, u, start.get()) == 1) drop(r, u.inp, start, part_end);
    else r.call(u.single, start, part_end);
  }
  if (!all_zero) {
    singular_before_group(r, u, part_end);
    r.insert_before(u.thousand, part_end);
  }
  const PtrVar rest = r.ptr_local(past_separator(r, u.inp, u.group, part_end.get()));
  drop(r, u.inp, part_end, rest);
  r.call(u.hundreds_rule, rest, end);
  return true;
}

#define MILLIONS_USES(X)                                     \
  FREN_DIGIT_USES(X)                                         \
  X(Short, count, "digit_count")                             \
  X(Text, million, "numbers.million")                        \
  PLURAL_GROUP_USES(X)                                       \
  X(Text, millions, "numbers.millions")                      \
  X(Rule, single, "convert_fren_single_digit")               \
  X(Rule, two, "convert_fren_double")                        \
  X(Rule, hundreds_rule, "convert_fren_hundreds")            \
  X(Rule, thousands_rule, "convert_fren_thousands")
RVM_USES(MillionsUses, MILLIONS_USES);

// Seven to nine digits: the millions part, million or millions (one
// million alone is singular: un million, vingt et un millions), then the
// last six digits.
bool convert_fren_millions(rvm::Rule& r, const MillionsUses& u, PtrVar start, PtrVar end) {
  const PtrVar part_end = r.ptr_local(groups_start(r, u.inp, u.group, end.get(), 2));
  const int16_t n = u.count.get(r);
  const bool all_zero = spells(r, u.inp, start.get(), u.triple_zero, nullptr);
  const bool one = reads_one(r, u, start.get(), part_end.get());
  if (all_zero) drop(r, u.inp, start, part_end);
  else if (n == 9) r.call(u.hundreds_rule, start, part_end);
  else if (n == 8) r.call(u.two, start, part_end);
  else r.call(u.single, start, part_end);
  if (!all_zero) {
    singular_before_group(r, u, part_end);
    r.insert_before(one ? u.million : u.millions, part_end);
  }
  const PtrVar rest = r.ptr_local(past_separator(r, u.inp, u.group, part_end.get()));
  drop(r, u.inp, part_end, rest);
  u.count.set(r, int16_t{6});
  r.call(u.thousands_rule, rest, end);
  return true;
}

#define BILLIONS_USES(X)                                     \
  FREN_DIGIT_USES(X)                                         \
  X(Short, count, "digit_count")                             \
  X(Text, one, "numbers.one")                                \
  X(Text, billion, "numbers.billion")                        \
  PLURAL_GROUP_USES(X)                                       \
  X(Text, billions, "numbers.billions")                      \
  X(Rule, single, "convert_fren_single_digit")               \
  X(Rule, two, "convert_fren_double")                        \
  X(Rule, hundreds_rule, "convert_fren_hundreds")            \
  X(Rule, millions_rule, "convert_fren_millions")
RVM_USES(BillionsUses, BILLIONS_USES);

// Ten to twelve digits: the thousand-millions part (un milliard, deux
// milliards), then the last nine digits.
bool convert_fren_billions(rvm::Rule& r, const BillionsUses& u, PtrVar start, PtrVar end) {
  const PtrVar part_end = r.ptr_local(groups_start(r, u.inp, u.group, end.get(), 3));
  const int16_t n = u.count.get(r);
  const bool one = n == 10 && digit_at(r, u, start.get()) == 1;
  if (n == 12) r.call(u.hundreds_rule, start, part_end);
  else if (n == 11) r.call(u.two, start, part_end);
  else if (one) r.insert(u.one, start, part_end);
  else r.call(u.single, start, part_end);
  singular_before_group(r, u, part_end);
  r.insert_before(one ? u.billion : u.billions, part_end);
  const PtrVar rest = r.ptr_local(past_separator(r, u.inp, u.group, part_end.get()));
  drop(r, u.inp, part_end, rest);
  u.count.set(r, int16_t{9});
  r.call(u.millions_rule, rest, end);
  return true;
}

// ---------------------------------------------------------------------------
// The gender of a number, a hyphen between two numbers, a number word.

#define GENDER_USES(X)                                   \
  X(Stream, inp, "inp")                                  \
  X(Value, letter, "inp.character_type=letter")          \
  X(Value, micro, "inp.name=\xb5")                       \
  X(Short, gender, "number_gender")                      \
  X(Short, feminine, "gender_feminine")                  \
  X(Short, number_kind, "number_kind")                   \
  X(Short, num_hours, "num_hours")                       \
  X(Text, separator, "blank")                            \
  X(Text, plural, "numbers.plural_letter")               \
  X(Set, feminine_nouns, "numbers.feminine_nouns")       \
  X(Set, same_in_plural, "numbers.same_in_plural")       \
  X(Set, feminine_signs, "numbers.feminine_signs")       \
  X(Short, dialect, "dialect")                           \
  X(Short, canada, "dialect_canada")                     \
  X(Short, count, "digit_count")                         \
  X(Text, seconds_letter, "numbers.seconds_letter")      \
  X(Text, horsepower, "numbers.horsepower")              \
  X(Texts, span_hours, "tokens.heures tokens.heures.one") \
  X(Text, one, "numbers.one")                            \
  X(Text, and_word, "numbers.and_word")                  \
  X(Value, digit, "inp.character_type=digit")            \
  X(Stream, word, "word")                                \
  X(Text, stop, "abbr.context_stop")                     \
  X(Set, car_words, "abbr.ch.car_words")                 \
  X(Text, stitch_letter, "abbr.knit.stitch_letter")      \
  X(Text, knit_right_key, "abbr.knit.right_key")         \
  X(Text, knit_wrong_key, "abbr.knit.wrong_key")         \
  X(Text, knit_together_key, "abbr.knit.together_key")   \
  X(Text, knit_on_key, "abbr.knit.on_key")               \
  X(Set, cast_on_verbs, "abbr.knit.cast_on_verbs")       \
  X(Set, knitted_sides, "abbr.knit.sides")               \
  X(Set, seconds_said, "tokens.seconds_said")            \
  X(Set, seconds_joins, "tokens.seconds_joins")          \
  X(Set, number_words, "numbers.number_words")           \
  X(Text, quote, "tokens.quote")                         \
  X(Text, speed_letter, "abbr.circa.letter")             \
  X(Set, gear_words, "abbr.circa.gear_words")            \
  X(Text, kilotonne_letters, "numbers.kilotonne_letters") \
  X(Set, blast_words, "tokens.blast_words")              \
  TALLY_USES(X)                                          \
  X(Rule, end_of_word, "end_of_word")
RVM_USES(GenderUses, GENDER_USES);

// The number that ends at `at`, its words written by now (un, vingt et
// un), follows a span's hours, already written as their word (2h 1m:
// deux heures un, then the m).
bool after_hours_word(const rvm::Rule& r, const GenderUses& u, uint32_t at) {
  const auto blank_before = [&](uint32_t p) {
    const uint32_t c = char_before(r, u.inp, p);
    return c != 0 && r.token_name(c, u.inp) == u.separator.data()[0] ? before(c) : 0;
  };
  const auto hours_before = [&](uint32_t p) {
    for (const rvm::use::Text& hours : u.span_hours.member)
      if (p != 0 && spells_before(r, u.inp, p, hours)) return true;
    return false;
  };
  uint32_t from = 0;
  if (!spells_before(r, u.inp, at, u.one, &from) || (at = blank_before(from)) == 0) return false;
  if (hours_before(at)) return true;
  // The tens and their et before the one.
  if (!spells_before(r, u.inp, at, u.and_word, &from) || (at = blank_before(from)) == 0) return false;
  for (int n = 0; n < 16; ++n) {
    const uint32_t c = char_before(r, u.inp, at);
    if (c == 0 || !r.token_is(c, u.letter)) break;
    at = before(c);
  }
  return hours_before(blank_before(at));
}

// A number is feminine in a clock time's hours and before a noun of the
// feminine set, also in the plural (une heure, vingt et une pages), and
// before the s of seconds (21 s, 42 min 21 s): the abbreviation reads
// that s only once the number is said, so the number cannot take it from
// the word the s becomes.
bool assign_fren_gender_to_number(rvm::Rule& r, const GenderUses& u, PtrVar at) {
  u.gender.set(r, int16_t{0});
  if (u.number_kind.get(r) == u.num_hours.get(r)) return u.gender.set(r, u.feminine.get(r));
  uint32_t w1 = at.get();
  for (uint32_t after = 0; spells(r, u.inp, w1, u.separator, &after);) w1 = after;
  uint32_t ends[64];
  int n = 0;
  // The micro sign opens a unit's word as a letter would (1 µmol: une
  // micromole), though it is no letter of the input.
  // A period between two letters stays inside the word (1 a.l.: une année
  // lumière), where the run stopped at it and no noun was found.
  for (uint32_t p = w1, c; n < 64 && (c = char_after(r, u.inp, p)) != 0;) {
    if (n > 0 && r.token_named(c, u.stop)) {
      const uint32_t next = char_after(r, u.inp, past(c));
      if (next == 0 || !r.token_is(next, u.letter)) break;
      p = past(c);
      continue;
    }
    if (!r.token_is(c, u.letter) && !(n == 0 && r.token_is(c, u.micro))) break;
    p = past(c);
    ends[n++] = p;
  }
  const PtrVar word_start = r.ptr_local(w1), word_end = r.ptr_local(), stem_end = r.ptr_local();
  // A sign Canada reads as a feminine noun after its number (1 ¢, une
  // cenne); France's cent is masculine.
  if (n == 0 && u.dialect.get(r) == u.canada.get(r)) {
    const uint32_t sign = char_after(r, u.inp, w1);
    word_end.set(r, sign == 0 ? w1 : past(sign));
    if (sign != 0 && r.in_set(u.feminine_signs, u.inp, word_start, word_end))
      return u.gender.set(r, u.feminine.get(r));
  }
  // A double quote after the seconds just read counts seconds (1'21" et
  // 1": une seconde), as the quote's reader reads it once the number is
  // said.
  if (n == 0 && r.token_named(char_after(r, u.inp, w1), u.quote) && abbr_context::after_seconds(r, u, at.get()))
    return u.gender.set(r, u.feminine.get(r));
  for (int k = n - 1; k >= 0; --k) {
    word_end.set(r, ends[k]);
    if (!r.call(u.end_of_word, word_end)) continue;
    if (r.in_set(u.feminine_nouns, u.inp, word_start, word_end)) {
      uint32_t letters_end = 0;
      if (spells(r, u.inp, w1, u.horsepower, &letters_end) && letters_end == ends[k] &&
          abbr_context::horsepower_at(r, u, at.get(), ends[k]))
        return true;
      // A number of several digits counts its noun in the plural (vingt et
      // une pages): a singular after it is no noun it counts but a verb
      // (le TGV 6201 part: une part was read), unless the noun is written
      // the same in the plural (21 fois, 21 min).
      if (u.count.get(r) > 1 && !r.in_set(u.same_in_plural, u.inp, word_start, word_end)) return true;
      return u.gender.set(r, u.feminine.get(r));
    }
    if (k == 0 && abbr_context::spelled_at(r, u, w1, u.seconds_letter)) return u.gender.set(r, u.feminine.get(r));
    // The m after a span's hours is its minutes (2h 1m: une minute), as
    // the token reader reads it once the number is said.
    uint32_t letter_end = 0;
    if (k == 0 && spells(r, u.inp, w1, u.stitch_letter, &letter_end) && letter_end == ends[k] &&
        after_hours_word(r, u, at.get()))
      return u.gender.set(r, u.feminine.get(r));
    // A knitting pattern's stitches (1 m. end.: une maille).
    if (k == 0 && spells(r, u.inp, w1, u.stitch_letter, &letter_end) && letter_end == ends[k] &&
        abbr_context::stitches_before_side(r, u, w1, ends[k]))
      return u.gender.set(r, u.feminine.get(r));
    // A bicycle's speeds (un vélo à 1 v.: une vitesse).
    if (k == 0 && spells(r, u.inp, w1, u.speed_letter, &letter_end) && letter_end == ends[k] &&
        abbr_context::counts_speeds(r, u, at.get()))
      return u.gender.set(r, u.feminine.get(r));
    // A result's tally counts its wins and defeats (1V 0N 1D: une
    // victoire, une défaite), which the token reader reads once the number
    // is said.
    if (k == 0) {
      const int tally = abbr_context::tally_kind(r, u, at.get(), w1, ends[k]);
      if (tally == abbr_context::kTallyWins || tally == abbr_context::kTallyDefeats)
        return u.gender.set(r, u.feminine.get(r));
    }
    // A bomb's power (une bombe de 1 kt: une kilotonne), where the knots'
    // masculine was kept.
    if (spells(r, u.inp, w1, u.kilotonne_letters, &letter_end) && letter_end == ends[k] &&
        abbr_context::counts_blast(r, u, at.get()))
      return u.gender.set(r, u.feminine.get(r));
    uint32_t from = 0;
    if (k > 0 && spells_before(r, u.inp, ends[k], u.plural, &from)) {
      stem_end.set(r, from);
      if (r.in_set(u.feminine_nouns, u.inp, word_start, stem_end)) u.gender.set(r, u.feminine.get(r));
    }
    return true;
  }
  return true;
}

#define FREN_HYPHEN_USES(X)                                \
  X(Stream, inp, "inp")                                    \
  X(Short, count, "digit_count")                           \
  X(Short, reading, "hyphen_reading")                      \
  X(Short, prev_word, "hyphen_prev_word")                  \
  X(Short, next_word, "hyphen_next_word")                  \
  X(Text, years_short, "hyphen.before_years_short")        \
  X(Text, years_long, "hyphen.before_years_long")          \
  X(Text, range_word, "hyphen.before_range")               \
  X(Set, after_pair, "hyphen.after_pair")                  \
  X(Set, months_after_pair, "hyphen.months_after_pair")    \
  X(Set, counts_after_pair, "hyphen.counts_after_pair")    \
  X(Set, signs_after_pair, "hyphen.after_pair_signs")      \
  X(Set, reference_units, "hyphen.reference_units")        \
  X(Value, open_bracket, "inp.name=(")                     \
  X(Value, close_bracket, "inp.name=)")                    \
  X(Text, phrase_end_mark, "phrase_end_mark")              \
  X(Text, blank, "word.separator")                         \
  X(Text, decimal_comma, "decimal.separator")              \
  X(Value, letter, "inp.character_type=letter")            \
  X(Value, digit_type, "inp.character_type=digit")         \
  X(Rule, previous, "find_previous_word")                  \
  X(Rule, next, "find_next_word")
RVM_USES(FrenHyphenUses, FREN_HYPHEN_USES);

// More characters than a sign after a pair of numbers has (Md€).
constexpr int kMaxSignLength = 4;

// The word before a pair of years (en 1914-18) or a range, or the word
// after the pair, decides how the hyphen is said.
bool fren_hyphen_between_nums(rvm::Rule& r, const FrenHyphenUses& u, PtrVar first, PtrVar, PtrVar second,
                              PtrVar second_end) {
  const PtrVar a = r.ptr_local(), b = r.ptr_local(), c = r.ptr_local(), d = r.ptr_local();
  if (r.call(u.previous, a, b, first)) {
    const bool years = u.count.get(r) == 4 && advance(r, u.inp, second.get(), 2) != 0 &&
                       r.next_token(advance(r, u.inp, second.get(), 2), u.inp) == r.next_token(second_end.get(), u.inp);
    uint32_t word_end = 0;
    if (years && (spells(r, u.inp, a.get(), u.years_short, nullptr) || spells(r, u.inp, a.get(), u.years_long, nullptr))) {
      u.reading.set(r, u.prev_word.get(r));
    } else if (spells(r, u.inp, a.get(), u.range_word, &word_end) &&
               r.next_token(word_end, u.inp) == r.next_token(b.get(), u.inp)) {
      u.reading.set(r, u.prev_word.get(r));
    }
  }
  // The second number goes on over its thousands' groups and decimals
  // (45 000-52 000 €, 1,5-2,5 €): the word or sign after the pair
  // follows them, where the next group's digits were taken for it and
  // tiret was said.
  const PtrVar pair_end =
      r.ptr_local(past_groups_and_decimals(r, u, second_end.get(), u.blank, u.decimal_comma));
  if (u.reading.get(r) == 0 && r.call(u.next, pair_end, c, d) &&
      (r.in_set(u.after_pair, u.inp, c, d) || r.in_set(u.months_after_pair, u.inp, c, d) ||
       r.in_set(u.counts_after_pair, u.inp, c, d)))
    u.reading.set(r, u.next_word.get(r));
  // A second number with decimals makes the pair a range with no word
  // after it (a result's reference, 3,9-5,5 or (3,5-5,0): tiret was said);
  // no score or code is written with decimals.
  uint32_t decimals = 0;
  if (u.reading.get(r) == 0 && spells(r, u.inp, second_end.get(), u.decimal_comma, &decimals)) {
    const uint32_t digit = char_after(r, u.inp, decimals);
    if (digit != 0 && r.token_is(digit, u.digit_type)) u.reading.set(r, u.next_word.get(r));
  }
  // So does a pair alone in brackets right after a value's unit, whole
  // numbers too (sodium 138 mmol/L (135-145): tiret was said); a score in
  // brackets after a team (Lyon (2-1)) keeps the hyphen's name.
  if (u.reading.get(r) == 0 &&
      pair_in_brackets_after(r, u, first.get(), pair_end.get(), u.letter, u.reference_units))
    u.reading.set(r, u.next_word.get(r));
  // A sign after the pair is no word the finder takes (20-25 %, 35-40 k€:
  // tiret was said): the characters after the blank, or written against
  // the number (20-25%), are looked up, the sign ending where no letter
  // or digit follows it.
  uint32_t from = pair_end.get();
  spells(r, u.inp, pair_end.get(), u.blank, &from);
  if (u.reading.get(r) == 0) {
    uint32_t to = from;
    for (int k = 0; k < kMaxSignLength && u.reading.get(r) == 0; ++k) {
      const uint32_t t = r.next_token(to, u.inp);
      if (t == 0 || r.token_named(t, u.blank)) break;
      to = rvm::tok_right(t);
      const uint32_t next = r.next_token(to, u.inp);
      c.set(r, from);
      d.set(r, to);
      if ((next == 0 || !(r.token_is(next, u.letter) || r.token_is(next, u.digit_type))) &&
          r.in_set(u.signs_after_pair, u.inp, c, d))
        u.reading.set(r, u.next_word.get(r));
    }
  }
  return true;
}

#define NUMBER_WORD_USES(X)                      \
  X(Stream, inp, "inp")                          \
  X(Fence, phrase, "inton_phr")                  \
  X(Set, number_words, "numbers.number_words")
RVM_USES(NumberWordUses, NUMBER_WORD_USES);

bool is_fren_number(rvm::Rule& r, const NumberWordUses& u, PtrVar start, PtrVar end) {
  return r.in_set(u.number_words, u.inp, start, end);
}

#define SEQUENCES_USES(X)                                  \
  FREN_DIGIT_USES(X)                                       \
  X(Short, forced, "forced_synth")                         \
  X(Text, separator_a, "sequences.separator_a")            \
  X(Text, separator_b, "sequences.separator_b")            \
  X(Text, replacement, "sequences.replacement")
RVM_USES(SequencesUses, SEQUENCES_USES);

// Digit groups that follow a number after a separator (12 34, 1,2,3) are
// numbers of their own: the separator is said as a pause between them.
// After a blank only the next group is taken, since a blank also ends
// the token.
bool separate_number_sequences(rvm::Rule& r, const SequencesUses& u, PtrVar at) {
  if (u.forced.get(r) == 1) return true;
  const rvm::use::Text* separator = nullptr;
  uint32_t after = 0;
  for (const rvm::use::Text* s : {&u.separator_a, &u.separator_b})
    if (separator == nullptr && spells(r, u.inp, at.get(), *s, &after) && is_digit_at(r, u, after)) separator = s;
  if (separator == nullptr) return true;
  const PtrVar from = r.ptr_local(at.get()), to = r.ptr_local();
  for (int guard = 0; guard < 4096; ++guard) {
    if (!spells(r, u.inp, from.get(), *separator, &after) || !is_digit_at(r, u, after)) break;
    uint32_t digits_end = 0;
    digit_run(r, u, after, &digits_end);
    to.set(r, after);
    r.insert(u.replacement, from, to);
    from.set(r, digits_end);
    if (separator == &u.separator_a) break;
  }
  return true;
}

}  // namespace

RVM_SHARED_AS(convert_lang_digits_to_words, (::lang_common::frame::language_hook<LangDigitsHookUses, PtrVar, PtrVar>));
RVM_SHARED_AS(convert_single_digit, (::lang_common::frame::language_hook<SingleDigitHookUses, PtrVar, PtrVar>));
RVM_SHARED_AS(convert_double, (::lang_common::frame::language_hook<DoubleHookUses, PtrVar, PtrVar>));
RVM_SHARED_AS(convert_hundreds, (::lang_common::frame::language_hook<HundredsHookUses, PtrVar, PtrVar>));
RVM_SHARED_AS(convert_thousands, (::lang_common::frame::language_hook<ThousandsHookUses, PtrVar, PtrVar>));
RVM_SHARED_AS(convert_millions, (::lang_common::frame::language_hook<MillionsHookUses, PtrVar, PtrVar>));
RVM_SHARED_AS(convert_billions, (::lang_common::frame::language_hook<BillionsHookUses, PtrVar, PtrVar>));
RVM_SHARED_AS(add_point_digits, (::lang_common::frame::language_hook<PointDigitsHookUses, PtrVar, PtrVar>));
RVM_SHARED_AS(lang_hyphen_between_nums, (::lang_common::frame::language_hook<LangHyphenHookUses, PtrVar, PtrVar, PtrVar, PtrVar>));
RVM_SHARED_LOCALS(convert_fren_digits_to_words, 18);
RVM_SHARED(convert_fren_single_digit);
RVM_SHARED(convert_fren_teens);
RVM_SHARED(convert_fren_double);
RVM_SHARED(convert_fren_hundreds);
RVM_SHARED(convert_fren_thousands);
RVM_SHARED(convert_fren_millions);
RVM_SHARED(convert_fren_billions);
RVM_SHARED(assign_fren_gender_to_number);
RVM_SHARED(fren_hyphen_between_nums);
RVM_SHARED(is_fren_number);
RVM_SHARED(separate_number_sequences);

}  // namespace cardinals
}  // namespace frfr61::numbers
