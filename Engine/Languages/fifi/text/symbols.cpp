// Slashes, the signs Finnish reads as words with a case ending, the other
// signs, and the hyphen before the digits of a second number. A sign read
// as a word ("%", "°", "§") is replaced by its word, which then takes the
// case of a written ending after it ("5 %:ssa": prosentissa) or, after a
// number, the measure word's case ("5 %": prosenttia); a word that ends in
// e doubles it before an ending that opens with a consonant ("°:ssa":
// asteessa), and loses it to an ending that brings the stem's e itself
// ("°:eessa").
#include <utility>
#include <vector>

#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/masked_digits.h"
#include "Engine/Languages/fifi/text/text.h"

namespace fifi::text {
namespace {

using lang_common::text::kMaxInputRun;
using lang_common::text::next_is;
using lang_common::text::past_one;
using rvm::PtrVar;
using rvm::ShortVar;

// ---------------------------------------------------------------------------
// The slash.

#define FIN_SLASH_USES(X)                       \
  X(Stream, inp, "inp")                         \
  X(Stream, word, "word")                       \
  X(Value, letter, "inp.character_type=letter") \
  X(Text, slash, "slash.slash")                 \
  X(Text, before_word, "slash.before_word")     \
  X(Text, ending_separator, "ending.separator") \
  X(Texts, per_forms, "slash.per_form1..slash.per_form68") \
  X(Texts, per_words, "slash.per_word1..slash.per_word68") \
  X(Texts, density_forms, "slash.density_form1..slash.density_form2") \
  X(Text, density_word, "slash.density_word")   \
  X(Set, mass_words, "slash.mass_words")        \
  X(Texts, price_forms, "slash.price_form1..slash.price_form16") \
  X(Texts, price_words, "slash.price_word1..slash.price_word16") \
  X(Set, money_words, "slash.money_words")      \
  X(Set, priced_counts, "slash.priced_counts")  \
  X(Text, euro, "misc.currency")                \
  X(Text, price_ending, "slash.price_ending")   \
  X(Set, priced_spans, "slash.priced_spans")    \
  X(Text, span_ending, "slash.span_ending")     \
  X(Value, digit, "inp.character_type=digit")   \
  X(Short, token_context, "token_context")      \
  X(Short, path_context, "path_context")        \
  X(Short, token_kind, "token_kind")            \
  X(Short, slash_kind, "slash_token_kind")      \
  X(Short, letter_sequence_kind, "letter_sequence_kind") \
  X(Short, stress_1, "stress_value_1")          \
  X(Ptr, sign_name_end, "sign_name_end")        \
  X(Rule, end_of_word, "end_of_word")           \
  X(Rule, char_name, "char_name")               \
  X(Rule, separate, "separate_tokens")          \
  X(Rule, mark_stress, "mark_word_stress")      \
  X(Rule, mark_annot, "mark_word_str_annot")
RVM_USES(FinSlashUses, FIN_SLASH_USES);

// slash(before, end): the slash after `before` read by its name; end moves
// after it. Letters after it that end a word ("ja/tai") are set apart as a
// word of their own, outside a path or a host name; the word before the
// slash is stressed against the one after it.
bool slash(rvm::Rule& r, const FinSlashUses& u, PtrVar before, PtrVar end) {
  if (!(r.scan(before, u.inp, rvm::rightwards) && r.text(u.slash) && r.keep_scan(end))) return false;
  if (u.token_context.get(r) != u.path_context.get(r)) {
    // A rate's period or person (25 €/kk: euroa kuukaudessa) takes the
    // slash's place in its own case; the slash is not named.
    // A second rate may follow straight on (25 €/hlö/kk: euroa henkilöltä
    // kuukaudessa); its slash is then read the same way as a token of its own.
    const PtrVar form_end = r.ptr_local(), next = r.ptr_local();
    // Set apart by a blank on each side (5 € / kk, 29,90 € / kpl), the
    // slash reads the same, the blank after it with it, where it was named;
    // a number after it is another amount's (30 000 km / 24 kk).
    namespace nc = lang_common::text::numbers;
    const PtrVar rate_start = r.ptr_local(end.get());
    const uint32_t blank_before = nc::char_before(r, u.inp, before.get());
    if (blank_before == 0 || !r.token_named(blank_before, u.before_word) || !r.consume(u.before_word, rate_start))
      rate_start.set(r, end.get());
    // A mass by the cubic metre is a density (7 850 kg/m³: kuutiometrissä),
    // tried first; the per words' ablative is a price's.
    std::vector<std::pair<const rvm::use::Text*, const rvm::use::Text*>> rates;
    if (lang_common::text::word_before_in(r, u, before.get(), u.mass_words))
      for (const auto& density : u.density_forms) rates.emplace_back(&density, &u.density_word);
    // A price by the litre, the bag or what a course or a let counts (12,90
    // €/l, 5 €/pss, 120 €/koira) is the ablative's, litralta, pussilta,
    // koiralta, where a laboratory's value's or a count's inessive litrassa,
    // pussissa was said or the slash named. The forms and their words are
    // pairs, read by place.
    if (lang_common::text::word_before_in(r, u, before.get(), u.money_words))
      for (std::size_t i = 0; i < u.price_forms.member.size() && i < u.price_words.member.size(); ++i)
        rates.emplace_back(&u.price_forms.member[i], &u.price_words.member[i]);
    for (std::size_t i = 0; i < u.per_forms.member.size(); ++i)
      rates.emplace_back(&u.per_forms.member[i], &u.per_words.member[i]);
    for (const auto& [form, per_word] : rates) {
      form_end.set(r, rate_start.get());
      if (!r.consume(*form, form_end)) continue;
      next.set(r, form_end.get());
      if (!r.call(u.end_of_word, form_end) &&
          !(r.scan(next, u.inp, rvm::rightwards) && r.text(u.slash)))
        continue;
      // A case written after the rate (6,5 l/100 km:n kulutus) is the whole
      // measure's, whose amount is read already; the rate keeps its own case
      // and the ending goes with it, where the colon and the n were named.
      next.set(r, form_end.get());
      if (r.consume(u.ending_separator, next) && next_is(r, u, next, u.letter)) {
        while (next_is(r, u, next, u.letter) && past_one(r, u, next, next)) {
        }
        form_end.set(r, next.get());
      }
      if (!r.insert(*per_word, before, form_end)) break;
      end.set(r, form_end.get());
      u.token_kind.set(r, u.letter_sequence_kind.get(r));
      r.call(u.separate, end);
      return true;
    }
    // The two price readings below both give the slash's place to a blank
    // and read what follows it as a run of letters; each counts the digits
    // after the slash first.
    const auto slash_gives_way = [&] {
      if (!r.insert(u.before_word, before, end)) return false;
      u.token_kind.set(r, u.letter_sequence_kind.get(r));
      r.call(u.separate, end);
      return true;
    };
    const auto pass_digits = [&](const PtrVar& x) {
      int digits = 0;
      while (digits < kMaxInputRun && next_is(r, u, x, u.digit) && past_one(r, u, x, x)) ++digits;
      return digits;
    };
    // A count's price after the slash (6 kpl/5 €, 10 krt/95 €): the count
    // for that amount, said in the adessive its written ending asks
    // (kuusi kappaletta viidellä eurolla), where the slash was named. A
    // whole amount only; the slash gives way to a blank.
    if (lang_common::text::word_before_in(r, u, before.get(), u.priced_counts)) {
      const PtrVar x = r.ptr_local(rate_start.get());
      const int digits = pass_digits(x);
      // (Written against the sign, 25€, the amount reader takes no ending
      // on the number.)
      const bool sign = digits > 0 && r.consume(u.before_word, x) && r.consume(u.euro, x);
      form_end.set(r, x.get());
      if (sign && !next_is(r, u, x, u.letter) && !next_is(r, u, x, u.digit) &&
          !r.consume(u.ending_separator, form_end)) {
        r.insert_before(u.price_ending, x);
        if (slash_gives_way()) return true;
      }
    }
    // A price for so many of a span or a count after the slash (0,50 €/15
    // min, 95 € / 8 krt): the amount for them, said in the ablative its
    // written ending asks (viideltätoista minuutilta, kahdeksalta
    // kerralta), where the slash was named. The slash gives way to a blank.
    if (lang_common::text::word_before_in(r, u, before.get(), u.money_words)) {
      const PtrVar x = r.ptr_local(rate_start.get());
      const int digits = pass_digits(x);
      // Set apart by a blank: written against the digits (15min) the unit
      // is read with the number before the ending could reach it.
      const bool blank = r.consume(u.before_word, x);
      const PtrVar unit_start = r.ptr_local(x.get());
      int letters = 0;
      while (letters < kMaxInputRun && next_is(r, u, x, u.letter) && past_one(r, u, x, x)) ++letters;
      form_end.set(r, x.get());
      if (digits > 0 && blank && letters > 0 && r.call(u.end_of_word, form_end) &&
          r.in_set(u.priced_spans, u.inp, unit_start, x) && !r.consume(u.ending_separator, form_end)) {
        r.insert_before(u.span_ending, x);
        if (slash_gives_way()) return true;
      }
    }
    // The letters after the slash, the longest run first.
    std::vector<uint32_t> ends;
    const PtrVar x = r.ptr_local();
    x.set(r, end.get());
    while (static_cast<int>(ends.size()) < kMaxInputRun && next_is(r, u, x, u.letter) && past_one(r, u, x, x))
      ends.push_back(x.get());
    for (auto k = ends.size(); k > 0; --k) {
      x.set(r, ends[k - 1]);
      if (r.call(u.end_of_word, x)) {
        r.insert_after(u.before_word, end);
        break;
      }
    }
  }
  r.call(u.char_name, before, end);
  r.call(u.separate, end);
  u.token_kind.set(r, u.slash_kind.get(r));
  // A dash right after the slash's name is the minus of the number after
  // it (5/-10: kauttaviiva miinus kymmenen).
  u.sign_name_end.set(r, end.get());
  const PtrVar w = r.ptr_local();
  if (r.on_stream(before.get(), u.word) && r.scan(before, u.word, rvm::leftwards) && r.token_next(u.word) &&
      r.over_token() && r.keep_scan(w)) {
    const ShortVar level = r.short_local(u.stress_1.get(r));
    if (r.call(u.mark_stress, w, level)) r.call(u.mark_annot, w, before);
  }
  return true;
}

#define FIN_PATHNAME_USES(X)                                 \
  X(Stream, inp, "inp")                                      \
  X(Text, slash, "slash.slash")                              \
  X(Texts, per_forms, "slash.per_form1..slash.per_form68")   \
  X(Rule, end_of_word, "end_of_word")                        \
  X(Rule, plain, "plain_is_pathname")
RVM_USES(FinPathnameUses, FIN_PATHNAME_USES);

// is_pathname(tok): the shared path reader, except for a rate after an
// amount whose currency sign the money reader has set apart (25 €/hlö/kk):
// its slash, a rate's person or period and a second slash are read by the
// slash above (euroa henkilöltä kuukaudessa), where the path reader named
// both slashes and spelled kk.
bool is_pathname(rvm::Rule& r, const FinPathnameUses& u, PtrVar tok) {
  const PtrVar form_end = r.ptr_local(), next = r.ptr_local();
  for (std::size_t i = 0; i < u.per_forms.member.size(); ++i) {
    form_end.set(r, tok.get());
    if (!(r.scan(form_end, u.inp, rvm::rightwards) && r.text(u.slash) && r.keep_scan(form_end))) break;
    if (!r.consume(u.per_forms.member[i], form_end)) continue;
    next.set(r, form_end.get());
    if (r.scan(next, u.inp, rvm::rightwards) && r.text(u.slash)) return false;
  }
  return r.call(u.plain, tok);
}

// ---------------------------------------------------------------------------
// Signs read as words.

#define FIN_SYMBOLS_USES(X)                              \
  X(Stream, inp, "inp")                                  \
  X(Value, letter, "inp.character_type=letter")          \
  X(Value, vow, "inp.letter_type=vow")                   \
  X(Value, digit, "inp.character_type=digit")            \
  X(Dictionary, table, "symbol_dictionary")              \
  X(Action, percent, "symbol_dictionary:percent")        \
  X(Action, per_mille, "symbol_dictionary:per_mille")    \
  X(Action, plus_minus, "symbol_dictionary:plus_minus")  \
  X(Action, dot, "symbol_dictionary:dot")                \
  X(Action, section, "symbol_dictionary:section")        \
  X(Action, micro, "symbol_dictionary:micro")            \
  X(Action, degree, "symbol_dictionary:degree")          \
  X(Action, fraction, "symbol_dictionary:fraction")      \
  X(Text, percent_word, "symbols.percent")               \
  X(Text, per_mille_word, "symbols.per_mille")           \
  X(Text, plus_minus_word, "symbols.plus_minus")         \
  X(Text, dot_word, "symbols.dot")                       \
  X(Text, section_word, "symbols.section")               \
  X(Text, section_attach, "symbols.section_attach")      \
  X(Text, sections_word, "symbols.sections")             \
  X(Text, micro_word, "symbols.micro")                   \
  X(Text, degree_word, "symbols.degree")                 \
  X(Text, celsius_attach, "symbols.celsius_attach")      \
  X(Text, celsius_word, "symbols.celsius")               \
  X(Text, fahrenheit_attach, "symbols.fahrenheit_attach") \
  X(Text, fahrenheit_word, "symbols.fahrenheit")         \
  X(Text, hardness_attach, "symbols.hardness_attach")   \
  X(Text, hardness_word, "symbols.hardness")             \
  X(Text, e, "symbols.ending_e")                         \
  X(Text, joining, "symbols.joining")                    \
  X(Text, joining_long, "symbols.joining_long")          \
  X(Text, partitive_pair, "symbols.partitive_pair")      \
  X(Text, partitive_filler, "symbols.partitive_filler")  \
  X(Text, filler, "symbols.filler")                      \
  X(Text, short_illative, "symbols.short_illative")      \
  X(Text, illative_filler, "symbols.illative_filler")    \
  X(Text, hyphen, "symbols.compound_hyphen")             \
  X(Text, blank, "blank")                                \
  X(Short, token_kind, "token_kind")                     \
  X(Short, letter_sequence_kind, "letter_sequence_kind") \
  X(Short, previous_kind, "previous_token_kind")         \
  X(Short, number_kind, "number_token_kind")             \
  X(Short, harmony_1, "harmony_class_1")                 \
  X(Short, harmony_2, "harmony_class_2")                 \
  X(Short, number_case, "number_case")                   \
  X(Short, partitive, "partitive_case")                  \
  X(Short, illative, "illative_case")                    \
  X(Rule, has_case_ending, "has_case_ending")            \
  X(Rule, measure, "add_case_to_measure_abbr")           \
  X(Rule, separate, "separate_tokens")                   \
  X(Rule, delete_left, "delete_inp_from_left")           \
  X(Rule, gradation, "apply_cons_gradation")             \
  X(Rule, fraction_char, "convert_fin_fraction_char")
RVM_USES(FinSymbolsUses, FIN_SYMBOLS_USES);

// fin_symbols(start, end): the sign between the two points as its word;
// end moves over a sign joined to it and over a case ending read after
// it. False for a sign the dictionary lacks, or when its word cannot be
// put in its place. An entry that would look the sign up again is none:
// its action is no action here, and binding refuses the data.
bool fin_symbols(rvm::Rule& r, const FinSymbolsUses& u, PtrVar start, PtrVar end) {
  const int32_t action = r.lookup(u.table, start, end);
  if (action < 0) return false;
  const ShortVar harmony = r.short_local(0);
  bool gradation = false;
  // Whether the word's final e is a stem's, doubled or given the
  // partitive's tt (astetta, asteessa); a loanword's e is its own
  // (promillea, promillessa).
  bool e_stem = true;
  // Plus or minus stands between two amounts (5 ± 0,5) or before one
  // (±5): it counts nothing, so a number before it gives it no
  // partitive's vowel (plusmiinusa is no Finnish form); a written ending
  // still joins it.
  bool counted = true;
  // Nor does a word the sign is joined to by a hyphen, as a compound's
  // last part (Vero-%: vero prosentti, where prosenttia was said).
  // The hyphen's reader leaves a blank after it.
  uint32_t hyphen = r.next_token(start.get(), u.inp, rvm::leftwards);
  while (r.token_named(hyphen, u.blank)) hyphen = r.next_token(rvm::tok_left(hyphen), u.inp, rvm::leftwards);
  if (r.token_named(hyphen, u.hyphen) &&
      r.token_is(r.next_token(rvm::tok_left(hyphen), u.inp, rvm::leftwards), u.letter))
    counted = false;
  // Or the first part, joined by a hyphen to the word after it (0,6
  // %-yksikköä: prosentti yksikköä, where prosenttia yksikköä was said).
  if (const uint32_t after = r.next_token(end.get(), u.inp);
      r.token_named(after, u.hyphen) && r.token_is(r.next_token(rvm::tok_right(after), u.inp), u.letter))
    counted = false;
  u.token_kind.set(r, u.letter_sequence_kind.get(r));
  // A sign joined to this one ("§§", "°C") is read with it.
  auto attached = [&](const rvm::use::Text& t) {
    const PtrVar x = r.ptr_local();
    x.set(r, end.get());
    if (!r.consume(t, x)) return false;
    end.set(r, x.get());
    return true;
  };
  const rvm::use::Text* word = nullptr;
  int16_t cls = 0;
  if (action == u.percent) {
    word = &u.percent_word, cls = u.harmony_2.get(r), gradation = true;
  } else if (action == u.per_mille) {
    word = &u.per_mille_word, cls = u.harmony_2.get(r), e_stem = false;
  } else if (action == u.plus_minus) {
    word = &u.plus_minus_word, cls = u.harmony_2.get(r), counted = false;
  } else if (action == u.dot) {
    word = &u.dot_word, cls = u.harmony_1.get(r);
  } else if (action == u.section) {
    const bool doubled = attached(u.section_attach);
    word = &u.section_word, cls = u.harmony_1.get(r);
    // Before its number with none before it the sign names the section
    // (§ 4: pykälä neljä, §§ 5-7: pykälät) and counts nothing, where
    // pykälää was said; after its number (5 §) it counts as before.
    const PtrVar at = r.ptr_local(end.get());
    for (int k = 0; k < 2 && r.consume(u.blank, at); ++k) {
    }
    if (u.previous_kind.get(r) != u.number_kind.get(r) && next_is(r, u, at, u.digit)) {
      counted = false;
      if (doubled) word = &u.sections_word;
    }
  } else if (action == u.micro) {
    word = &u.micro_word, cls = u.harmony_2.get(r);
  } else if (action == u.degree) {
    // The C or the F only as the scale's letter, a word written out after
    // the degree sign (°Celsius, °Fahrenheit) left whole; so a water's
    // hardness in its German degrees (8 °dH: kahdeksan kovuusastetta).
    auto scale = [&](const rvm::use::Text& t) {
      const PtrVar x = r.ptr_local();
      x.set(r, end.get());
      if (!r.consume(t, x) || next_is(r, u, x, u.letter)) return false;
      end.set(r, x.get());
      return true;
    };
    if (scale(u.celsius_attach)) {
      word = &u.celsius_word;
    } else if (scale(u.fahrenheit_attach)) {
      word = &u.fahrenheit_word;
    } else if (scale(u.hardness_attach)) {
      word = &u.hardness_word;
    } else {
      word = &u.degree_word;
    }
    cls = u.harmony_2.get(r);
  } else if (action == u.fraction) {
    r.call(u.fraction_char, start, end);
    r.call(u.separate, end);
    return true;
  } else {
    return false;
  }
  if (!r.insert(*word, start, end)) return false;
  harmony.set(r, cls);
  // The case ending written after the word.
  const PtrVar case_end = r.ptr_local();
  const ShortVar after_sign = r.short_local(1);
  if (!r.call(u.has_case_ending, end, case_end, after_sign, u.number_case)) {
    const bool in_e = e_stem && r.scan(end, u.inp, rvm::leftwards) && r.text(u.e);
    const uint32_t last = r.next_token(end.get(), u.inp, rvm::leftwards);
    if (counted) r.call(u.measure, end, harmony);
    // A word in e takes the partitive's tt before the vowel the count
    // gives it (kaksikymmentä astetta), as before a written partitive
    // ending; astea is no Finnish form.
    const uint32_t vowel = r.next_token(end.get(), u.inp, rvm::leftwards);
    if (in_e && vowel != 0 && vowel != last) {
      const PtrVar at_vowel = r.ptr_local(rvm::tok_left(vowel));
      r.insert_before(u.partitive_pair, at_vowel);
    }
    r.call(u.separate, end);
    return true;
  }
  // A word that ends in e: its run of e, unless it is the whole word.
  const PtrVar run = r.ptr_local();
  run.set(r, end.get());
  int es = 0;
  while (es < kMaxInputRun && r.scan(run, u.inp, rvm::leftwards) && r.text(u.e) && r.keep_scan(run)) ++es;
  const bool word_before = r.scan(run, u.inp, rvm::leftwards) && r.token_next(u.inp) && r.is(u.letter);
  if (e_stem && es > 0 && word_before) {
    const PtrVar x = r.ptr_local();
    x.set(r, end.get());
    const bool joined = r.consume(u.joining, x);
    const PtrVar y = r.ptr_local();
    y.set(r, x.get());
    // The illative written short, as a number's is (°C:een after
    // kahteenkymmeneenviiteen), brings no stem: the word's e stands and
    // the stem's ese goes in before what is left of the ending once joined
    // (celsiusasteeseen; celsiusasteen, the genitive, was said).
    const PtrVar z = r.ptr_local(end.get());
    const bool short_illative = u.number_case.get(r) == u.illative.get(r) && r.consume(u.short_illative, z) &&
                                !next_is(r, u, z, u.letter);
    if (short_illative) {
      r.insert_before(u.illative_filler, end);
    } else if (joined && (r.consume(u.e, y) || r.consume(u.joining_long, x))) {
      // The ending brings the stem's e: the word's own goes.
      r.call(u.delete_left, run, end);
    } else if (u.number_case.get(r) == u.partitive.get(r)) {
      x.set(r, end.get());
      if (!r.consume(u.partitive_pair, x)) r.insert_before(u.partitive_filler, end);
    } else if (!next_is(r, u, end, u.vow)) {
      // The stem's e doubles before a consonant only: after the vowel of
      // an ending that opens with one ("°:issa") a second e was one too
      // many.
      r.insert_before(u.filler, end);
    }
  }
  if (gradation) r.call(u.gradation, end, case_end);
  end.set(r, case_end.get());
  return true;
}

// ---------------------------------------------------------------------------
// Other signs.

#define FIN_MISC_CHARS_USES(X)               \
  X(Stream, inp, "inp")                      \
  X(Stream, word, "word")                    \
  X(Set, large_counts, "misc.large_counts")  \
  X(Text, skip, "misc.skip")                 \
  X(Text, name_1, "misc.name_1")             \
  X(Text, name_2, "misc.name_2")             \
  X(Text, currency, "misc.currency")         \
  X(Texts, counted, "misc.counted_dollar misc.counted_pound") \
  X(Short, currency_type, "currency_type_b") \
  X(Short, previous_kind, "previous_token_kind") \
  X(Short, number_kind, "number_token_kind") \
  X(Short, back, "harmony_class_2")          \
  X(Short, number_case, "number_case")       \
  X(Rule, has_case_ending, "has_case_ending") \
  X(Rule, gradation, "apply_cons_gradation") \
  X(Text, times_sign, "misc.times_sign")     \
  X(Text, times_word, "abbr.kertaa")         \
  X(Text, division_sign, "misc.division_sign") \
  X(Text, unit_slash, "slash.slash")          \
  X(Text, division_word, "misc.division_word") \
  X(Text, divisor_ending, "misc.divisor_ending") \
  X(Text, decimal_comma, "numbers.decimal_separator") \
  X(Value, letter, "inp.character_type=letter") \
  X(Texts, micro_units, "misc.micro_unit1..misc.micro_unit7") \
  X(Texts, micro_words, "misc.micro_word1..misc.micro_word7") \
  X(Short, front, "harmony_class_1")         \
  X(Texts, by_volume_forms, "misc.by_volume1..misc.by_volume4") \
  X(Text, by_volume_word, "misc.by_volume")  \
  X(Rule, end_of_word, "end_of_word")        \
  X(Rule, sentence_end, "end_of_sentence")   \
  X(Text, blank, "numbers.group_blank")      \
  X(Value, digit, "inp.character_type=digit") \
  X(Short, token_kind, "token_kind")         \
  X(Short, letter_sequence_kind, "letter_sequence_kind") \
  X(Rule, separate, "separate_tokens")       \
  X(Rule, symbols, "fin_symbols")            \
  X(Rule, money, "convert_monetary_exp")     \
  X(Rule, single_chars, "single_chars")      \
  X(Rule, measure, "add_case_to_measure_abbr") \
  LANG_MASKED_STARS_USES(X)
RVM_USES(FinMiscCharsUses, FIN_MISC_CHARS_USES);

// misc_chars(before, end): the sign after `before`, read as a word or by
// its name; end moves after what was read.
bool misc_chars(rvm::Rule& r, const FinMiscCharsUses& u, PtrVar before, PtrVar end) {
  const PtrVar x = r.ptr_local();
  x.set(r, before.get());
  if (r.consume(u.skip, x)) return end.set(r, x.get());
  // A masked card or account number's stars (**** 1234, **** **** 5678)
  // stand for digits not shown: nothing is said for them, where each
  // star's name was read; a footnote's or a hotel's stars keep their names.
  const lang_common::text::MaskedStars mask = lang_common::text::masked_stars(u);
  if (const uint32_t mask_end = lang_common::text::masked_stars_end(r, mask, before.get())) return end.set(r, mask_end);
  // The product's sign between two numbers (5 × 5) is said kertaa, as the
  // x there is; by its name it was kertolaskumerkki. So is the sign set
  // apart by blanks between a counted noun and the next count (3 sarjaa ×
  // 12 toistoa: kolme sarjaa kertaa kaksitoista toistoa).
  namespace nc = lang_common::text::numbers;
  const uint32_t blank_before = nc::char_before(r, u.inp, before.get());
  const uint32_t word_before = blank_before != 0 && r.token_named(blank_before, u.blank)
                                   ? nc::char_before(r, u.inp, nc::before(blank_before))
                                   : 0;
  const bool after_number = u.previous_kind.get(r) == u.number_kind.get(r);
  const bool after_word = word_before != 0 && r.token_is(word_before, u.letter);
  x.set(r, before.get());
  if ((after_word || after_number) && r.consume(u.times_sign, x)) {
    const PtrVar after = r.ptr_local(x.get());
    int blanks = 0;
    for (; blanks < kMaxInputRun && r.consume(u.blank, after); ++blanks) {
    }
    if ((after_number || blanks > 0) && next_is(r, u, after, u.digit) && r.insert(u.times_word, before, x)) {
      end.set(r, x.get());
      u.token_kind.set(r, u.letter_sequence_kind.get(r));
      r.call(u.separate, end);
      return true;
    }
  }
  // The division sign between two whole numbers is said jaettuna, the
  // divisor in the adessive (12 ÷ 4: kaksitoista jaettuna neljällä), where
  // its name jakolaskumerkki was said: the divisor's ending goes after its
  // digits as a written one, which the number's reader then says in the
  // number's own harmony (kolmella).
  x.set(r, before.get());
  if (u.previous_kind.get(r) == u.number_kind.get(r) && r.consume(u.division_sign, x)) {
    const PtrVar divisor_end = r.ptr_local(x.get());
    for (int n = 0; n < kMaxInputRun && r.consume(u.blank, divisor_end); ++n) {
    }
    int digits = 0;
    while (digits < kMaxInputRun && next_is(r, u, divisor_end, u.digit) && past_one(r, u, divisor_end, divisor_end))
      ++digits;
    // Its decimals are the divisor's (12 ÷ 4,5: jaettuna neljällä pilkku
    // viidellä), where the sign's name was said.
    if (const PtrVar decimals = r.ptr_local(divisor_end.get());
        digits > 0 && r.consume(u.decimal_comma, decimals) && next_is(r, u, decimals, u.digit)) {
      for (int n = 0; n < kMaxInputRun && next_is(r, u, decimals, u.digit) && past_one(r, u, decimals, decimals); ++n) {
      }
      divisor_end.set(r, decimals.get());
    }
    // Only a divisor nothing is joined to: a letter, a written ending or
    // a part after it is read as it stands.
    const PtrVar probe = r.ptr_local(divisor_end.get());
    const bool joined = next_is(r, u, probe, u.letter) || next_is(r, u, probe, u.digit) ||
                        (!r.consume(u.blank, probe) && past_one(r, u, probe, probe) &&
                         (next_is(r, u, probe, u.digit) || next_is(r, u, probe, u.letter)));
    if (digits > 0 && !joined && r.insert(u.division_word, before, x)) {
      r.insert_before(u.divisor_ending, divisor_end);
      end.set(r, x.get());
      u.token_kind.set(r, u.letter_sequence_kind.get(r));
      r.call(u.separate, end);
      return true;
    }
  }
  // The micro sign before a unit's letter is a unit of its own (5 µl:
  // viisi mikrolitraa, 5 µm: viisi mikrometriä), counted as a measure word
  // of its vowels is, the last of the units the one of front vowels; read
  // as the sign's word, the letter was spelled after it. So is a drink's
  // per cent by volume (13 % vol.: tilavuusprosenttia), whose vol was a
  // word of its own and its period the sentence's end. The forms with the
  // period come first and take it, unless it ends the sentence (13 % vol.
  // Hinta): then the form without it is read and the period left to end it.
  const std::size_t units = u.micro_units.member.size();
  const std::size_t with_period = u.by_volume_forms.member.size() / 2;
  for (std::size_t i = 0; i < units + u.by_volume_forms.member.size(); ++i) {
    x.set(r, before.get());
    if (!r.consume(i < units ? u.micro_units.member[i] : u.by_volume_forms.member[i - units], x)) continue;
    if (i >= units && i - units < with_period) {
      const PtrVar stop = r.ptr_local(before.get());
      if (r.consume(u.by_volume_forms.member[i - units + with_period], stop) && r.call(u.sentence_end, stop)) continue;
    }
    const PtrVar probe = r.ptr_local(x.get());
    if (!r.call(u.end_of_word, probe) || !r.insert(i < units ? u.micro_words.member[i] : u.by_volume_word, before, x))
      break;
    end.set(r, x.get());
    u.token_kind.set(r, u.letter_sequence_kind.get(r));
    // A case ending written after the unit joins its word, in the weak
    // grade a closed ending asks for (5 µm:n: viiden mikrometrin, 5 µs:n:
    // mikrosekunnin), as after the units written out; counted instead, the
    // colon and the ending were read by their names.
    const PtrVar case_end = r.ptr_local();
    const ShortVar join = r.short_local(1);
    if (i < units && r.call(u.has_case_ending, end, case_end, join, u.number_case)) {
      r.call(u.gradation, end, case_end);
      return end.set(r, case_end.get());
    }
    r.call(u.measure, end, i + 1 == units ? u.front : u.back);
    return true;
  }
  x.set(r, before.get());
  if (past_one(r, u, before, x)) {
    const PtrVar sign_end = r.ptr_local();
    sign_end.set(r, x.get());
    if (r.call(u.symbols, before, sign_end)) return end.set(r, sign_end.get());
  }
  for (const rvm::use::Text* name : {&u.name_1, &u.currency, &u.name_2}) {
    x.set(r, before.get());
    if (!r.consume(*name, x)) continue;
    end.set(r, x.get());
    if (name == &u.currency) {
      // The amount reader starts and ends after the sign.
      const ShortVar flag = r.short_local(0);
      if (!r.call(u.money, end, end, u.currency_type, flag)) {
        r.call(u.single_chars, before, end);
        // A case ending written after the sign joins its name, as after a
        // sign read as its word (5 €:n: viiden euron); the amount reader
        // leaves such a sign to this one.
        const PtrVar case_end = r.ptr_local();
        const ShortVar join = r.short_local(1);
        if (r.call(u.has_case_ending, end, case_end, join, u.number_case)) {
          end.set(r, case_end.get());
          return true;
        }
        // After a number that is no amount of its own (5-10 €, 5€) the
        // sign's name counts it as a measure word does: in the partitive
        // after a nominative (kymmenen euroa, not euro).
        // So after a count's word of millions or thousands (45 milj. €:
        // miljoonaa euroa), where euro was said.
        if (u.previous_kind.get(r) == u.number_kind.get(r) ||
            lang_common::text::word_before_in(r, u, before.get(), u.large_counts)) {
          r.call(u.measure, end, u.back);
        } else if (const PtrVar probe = r.ptr_local(end.get()); r.consume(u.unit_slash, probe)) {
          // So does a unit's label with no amount before it (€/kk, €/GB:
          // euroa kuukaudessa), where euro was said.
          r.call(u.measure, end, u.back);
        }
      }
    } else {
      r.call(u.single_chars, before, end);
    }
    return true;
  }
  // The other currency signs are read by their names, which take a case
  // ending written after them and after a number count it as the euro's
  // does: in the partitive after a nominative (viisi dollaria, not
  // dollari).
  bool counted = false;
  for (const rvm::use::Text& sign : u.counted.member) {
    x.set(r, before.get());
    if (r.consume(sign, x)) counted = true;
  }
  x.set(r, before.get());
  if (past_one(r, u, before, x)) end.set(r, x.get());
  r.call(u.single_chars, before, end);
  if (!counted) return true;
  const PtrVar case_end = r.ptr_local();
  const ShortVar join = r.short_local(1);
  if (r.call(u.has_case_ending, end, case_end, join, u.number_case)) return end.set(r, case_end.get());
  if (u.previous_kind.get(r) == u.number_kind.get(r)) r.call(u.measure, end, u.back);
  return true;
}

// ---------------------------------------------------------------------------
// The hyphen before a number.

#define FIN_HYPHEN_BETWEEN_USES(X)                     \
  X(Stream, inp, "inp")                                \
  X(Value, digit, "inp.character_type=digit")          \
  X(Text, hyphen, "numbers.hyphen")                    \
  X(Text, token_separator, "numbers.hyphen_separator") \
  X(Rule, single_chars, "single_chars")
RVM_USES(FinHyphenBetweenUses, FIN_HYPHEN_BETWEEN_USES);

// hyphen_between_nums(token, at): the hyphen after `at` and the digits
// right after it: the hyphen is read by its name and the digits become a
// number of their own; `at` moves to their start.
bool hyphen_between_nums(rvm::Rule& r, const FinHyphenBetweenUses& u, PtrVar, PtrVar at) {
  const PtrVar before = r.ptr_local(), digits = r.ptr_local();
  before.set(r, at.get());
  digits.set(r, at.get());
  if (!r.consume(u.hyphen, digits)) return false;
  if (!next_is(r, u, digits, u.digit)) return false;
  r.call(u.single_chars, before, digits);
  r.insert_before(u.token_separator, digits);
  return at.set(r, digits.get());
}

}  // namespace

RVM_SHARED_LOCALS(slash, 20);
RVM_SHARED_LOCALS(is_pathname, 2);
RVM_SHARED_LOCALS(fin_symbols, 12);
RVM_SHARED_LOCALS(misc_chars, 15);
RVM_SHARED(hyphen_between_nums);

}  // namespace fifi::text
