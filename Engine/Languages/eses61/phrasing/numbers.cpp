// The agreement of number words and ordinals with the noun after them, once
// the phrase is known: the number reader wrote "un" and the hundreds
// without their ending where the noun was still to come, and an ordinal in
// its full form; here "un" becomes uno or una, the hundreds take -os or
// -as (doscientas casas), and an ordinal takes the plural or its short form
// (las primeras veces, el primer día).
#include "Engine/Languages/eses61/phrasing/phrasing.h"

namespace eses61::phrasing {
namespace {

using rvm::PtrVar;

#define ADJUST_NUMBERS_USES(X)                  \
  X(Stream, inp, "inp")                         \
  X(Stream, word, "word")                       \
  X(Value, gendr, "word.reproc=gendr")          \
  X(Value, numbr, "word.reproc=numbr")          \
  X(Value, num, "word.subcat=num")              \
  X(Value, ord, "word.subcat=ord")              \
  X(Text, one, "phrasing.agree_un")             \
  X(Text, hundreds, "phrasing.agree_hundreds")  \
  X(Text, one_in_full, "phrasing.agree_o")      \
  X(Texts, joiners,                                                                 \
    "phrasing.between_numbers char.hyphen_range char.hyphen phrasing.numbers_or phrasing.numbers_or_before_o " \
    "plural.decimal_comma plural.decimal_point")                                     \
  X(Set, ordinal_stems, "adjectives.ordinal_stems")                          \
  X(Texts, digit_names,                                                           \
    "char.zero char.two char.three char.four char.five char.six char.seven char.eight char.nine") \
  X(Texts, ordinal_endings, "disambiguation.ending_o disambiguation.ending_a") \
  X(Text, plural_ending, "disambiguation.ending_s")                          \
  X(Rule, gender, "assign_gender_to_number")    \
  X(Rule, ordinal, "adjust_num_in_ordinal")
RVM_USES(AdjustNumbersUses, ADJUST_NUMBERS_USES);

// Each run of words the number reader left to agree, by its kind. A new
// word takes the word before's reprocessing state within the span it is
// built from, and word building clears it after the span, so only the
// number's own words carry it: a run is those words (number words, the
// forms left open, the y between them), and the noun after it is the word
// it agrees with. The text's own un after a number (Nació en 1547 y fue un
// novelista) took the state too, and agreed with the noun's -a (una).
bool adjust_numbers(rvm::Rule& r, const AdjustNumbersUses& u, PtrVar start, PtrVar end) {
  const std::vector<uint32_t> words = words_in(r, u.word, start.get(), end.get());
  // An ordinal's letters (segundo, cuartos): after a number left to agree
  // it is the noun the number counts (un segundo, tres cuartos), not one
  // of its words; taken into the run, it left the one to agree with the
  // word after it, and "1 seg. más" was read uno segundo. An ordinal left
  // to take its own form (numbr) is the run's word as before.
  const PtrVar from = r.ptr_local(), to = r.ptr_local();
  auto ordinal = [&](const std::vector<uint32_t>& letters) {
    std::size_t n = letters.size();
    if (n > 0 && ends_in(r, letters, u.plural_ending)) --n;
    const std::vector<uint32_t> singular(letters.begin(), letters.begin() + static_cast<std::ptrdiff_t>(n));
    bool ends = false;
    for (const rvm::use::Text& e : u.ordinal_endings) ends = ends || ends_in(r, singular, e);
    if (!ends || n < 2) return false;
    from.set(r, rvm::tok_left(letters[0]));
    to.set(r, rvm::tok_left(letters[n - 1]));
    return r.in_set(u.ordinal_stems, u.inp, from, to);
  };
  auto number_itself = [&](std::size_t k) {
    const std::vector<uint32_t> letters = letters_of(r, u.inp, words[k]);
    if (r.token_is(words[k], u.gendr) && ordinal(letters)) return false;
    if (r.token_is_any(words[k], u.num, u.ord) || ends_in(r, letters, u.one) || ends_in(r, letters, u.hundreds))
      return true;
    // A decimal read digit by digit (2.500,00: coma cero cero) is the
    // number's too.
    for (const rvm::use::Text& d : u.digit_names)
      if (spelled(r, letters, d)) return true;
    return false;
  };
  // The y between number words is one of them (treinta y una casas), and
  // so is the hyphen's name between the two numbers of a range, which
  // agree alike with the noun after the second (de 200-300 personas: de
  // doscientas a trescientas; the first agreed with the name and was
  // doscientos a, or doscientas guion before kilos); a y after a number
  // before other words is not (el 1 y el 2: the run took the y, and the
  // article after it gave the number its gender, el un). An o or u
  // between two numbers joins them as the y does (200 o 300 personas), and
  // the decimal comma or point joins a number's decimals, so that the noun
  // after them is the one it agrees with (it agreed with the comma's own
  // word: doscientas coma cinco gramos). An ordinal's run holds ordinal
  // words only: a number read after it (la 2.ª con 7 pts.) keeps the state
  // it took from the word before, and was made plural (sietes).
  auto joins = [&](std::size_t k) {
    const std::vector<uint32_t> letters = letters_of(r, u.inp, words[k]);
    bool joiner = false;
    for (const rvm::use::Text& j : u.joiners) joiner = joiner || spelled(r, letters, j);
    return joiner && k + 1 < words.size() && number_itself(k + 1);
  };
  auto number_word = [&](std::size_t k, const rvm::use::Value* kind) {
    if (kind == &u.numbr) return ordinal(letters_of(r, u.inp, words[k]));
    return number_itself(k) || joins(k);
  };
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  for (std::size_t i = 0; i < words.size();) {
    const rvm::use::Value* kind = r.token_is(words[i], u.gendr)   ? &u.gendr
                                  : r.token_is(words[i], u.numbr) ? &u.numbr
                                                                  : nullptr;
    if (kind == nullptr) {
      ++i;
      continue;
    }
    if (!number_word(i, kind)) {
      ++i;
      continue;
    }
    // The mark stays on the words of the span the number reader wrote (word
    // building clears it after each span), so a joiner the text wrote
    // between two numbers (200 o 300 personas, de 1 a 5 casas) carries
    // none: it joins the run when a number follows it, marked or not (cinco
    // has no form to agree).
    // A joiner takes the number after it with it, marked or not: the
    // money reader's own words carry no mark, and a run that ended at the
    // joiner's name (300-500 €) agreed with the amount after it
    // (trescientas guion quinientos euros).
    // And the rest of that amount's words (de 12.450 a 20.200 €: veinte mil
    // doscientos euros), where the run ended at its first and agreed with
    // the mil after it (doce mil cuatrocientas cincuenta).
    std::size_t j = i;
    while (j + 1 < words.size()) {
      if (kind == &u.gendr && joins(j + 1)) {
        for (j += 2; j + 1 < words.size() && !r.token_is(words[j + 1], *kind) && number_itself(j + 1);) ++j;
      } else if (r.token_is(words[j + 1], *kind) && number_word(j + 1, kind)) ++j;
      else break;
    }
    a.set(r, rvm::tok_left(words[i]));
    b.set(r, rvm::tok_right(words[j]));
    if (kind == &u.gendr) {
      r.call(u.gender, a, b);
      // A one the noun agreed with but that stands before the joiner, not
      // the noun, is said whole where no feminine took it (de 1 a 5 kg: de
      // uno a cinco, where de un a cinco was said; de una a cinco casas).
      for (std::size_t k = i; k < j; ++k)
        if (ends_in(r, letters_of(r, u.inp, words[k]), u.one) && joins(k + 1)) {
          a.set(r, rvm::tok_right(words[k]));
          r.insert_before(u.one_in_full, a);
        }
    } else {
      r.call(u.ordinal, b);
    }
    i = j + 1;
  }
  return true;
}

#define GENDER_HOOK_USES(X)        \
  X(Short, lang, "cur_lang")       \
  X(Short, spanish, "span_lang")   \
  X(Rule, span, "assign_gender_to_span_number")
RVM_USES(GenderHookUses, GENDER_HOOK_USES);

bool assign_gender_to_number(rvm::Rule& r, const GenderHookUses& u, PtrVar start, PtrVar end) {
  if (u.lang.get(r) == u.spanish.get(r)) r.call(u.span, start, end);
  return true;
}

#define ORDINAL_HOOK_USES(X)       \
  X(Short, lang, "cur_lang")       \
  X(Short, spanish, "span_lang")   \
  X(Rule, span, "adjust_num_in_span_ordinal")
RVM_USES(OrdinalHookUses, ORDINAL_HOOK_USES);

bool adjust_num_in_ordinal(rvm::Rule& r, const OrdinalHookUses& u, PtrVar end) {
  if (u.lang.get(r) == u.spanish.get(r)) r.call(u.span, end);
  return true;
}

#define SPAN_GENDER_USES(X)                      \
  X(Stream, inp, "inp")                          \
  X(Stream, word, "word")                        \
  X(Fence, phrase, "inton_phr")                  \
  X(Value, masc, "word.gender=masc")             \
  X(Value, fem, "word.gender=fem")               \
  X(Value, upper, "inp.letcase=upper")           \
  X(Value, prep, "word.category=prep")           \
  X(Ptr, text_start, "text_start_mark")          \
  X(Text, comma, "phrase.comma")                 \
  X(Set, months, "abbr.months")                  \
  X(Short, gn_masc, "gn_masc")                   \
  X(Short, gn_fem, "gn_fem")                     \
  X(Rule, insert, "insert_span_gender")
RVM_USES(SpanGenderUses, SPAN_GENDER_USES);

// The gender of the word after the run; a capitalised word opening the
// text after a number that opens it tells nothing (a name, or the next
// sentence's start), and nor does a preposition: the article it holds is
// no noun the number counts (del 1 al 5 read del un al cinco). Nor does a
// word after a comma: "Insurgentes Sur 1234, colonia Roma" read mil
// doscientas in Mexico, where no decimal comma ends the number's reading.
bool assign_gender_to_span_number(rvm::Rule& r, const SpanGenderUses& u, PtrVar start, PtrVar end) {
  int16_t code = 0;
  const uint32_t next = word_after(r, u.word, end.get());
  bool apart = false;
  if (next != 0)
    for (const uint32_t t : tokens_between(r, u.inp, end.get(), rvm::tok_left(next)))
      apart = apart || r.token_named(t, u.comma);
  bool capital = false;
  if (r.context(start.get(), u.word) == r.context(u.text_start.get(r), u.word) && next != 0) {
    const std::vector<uint32_t> letters = letters_of(r, u.inp, next);
    capital = !letters.empty() && r.token_is(letters[0], u.upper) &&
              (letters.size() < 2 || !r.token_is(letters[1], u.upper));
  }
  // Nor does a month's word after a day's number (del 1 jun. al 31 dic.:
  // uno, treinta y uno; it was un junio): the day is no count of months.
  bool month = false;
  if (next != 0) {
    const PtrVar ms = r.ptr_local(rvm::tok_left(next)), me = r.ptr_local(rvm::tok_right(next));
    month = r.in_set(u.months, u.inp, ms, me);
  }
  if (!capital && !apart && !month && !r.token_is(next, u.prep)) {
    if (r.token_is(next, u.masc)) code = u.gn_masc.get(r);
    else if (r.token_is(next, u.fem)) code = u.gn_fem.get(r);
  }
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  const rvm::IntVar gender = r.int_local(code);
  for (uint32_t w : words_in(r, u.word, start.get(), end.get())) {
    a.set(r, rvm::tok_left(w));
    b.set(r, rvm::tok_right(w));
    r.call(u.insert, a, b, gender);
  }
  return true;
}

#define INSERT_GENDER_USES(X)                         \
  X(Stream, inp, "inp")                               \
  X(Stream, word, "word")                             \
  X(Short, gn_fem, "gn_fem")                          \
  X(Text, one, "phrasing.agree_un")                   \
  X(Text, hundreds, "phrasing.agree_hundreds")        \
  X(Text, masc_ending, "phrasing.agree_o")            \
  X(Text, fem_ending, "phrasing.agree_a")             \
  X(Text, hundreds_fem, "phrasing.agree_hundreds_fem") \
  X(Text, hundreds_masc, "phrasing.agree_hundreds_masc") \
  X(Texts, counted_by_one, "numbers.thousand numbers.million numbers.millions")
RVM_USES(InsertGenderUses, INSERT_GENDER_USES);

// un: uno with no noun to agree with, una before a feminine one; the
// hundreds: -as before a feminine noun, else -os. A un the thousand or the
// millions follow counts them, not the noun: with no noun after the
// number it stays short (noventa y un mil, not noventa y uno mil).
bool insert_span_gender(rvm::Rule& r, const InsertGenderUses& u, PtrVar start, PtrVar end, rvm::IntVar gender) {
  const uint32_t w = word_after(r, u.word, start.get());
  const std::vector<uint32_t> letters = letters_of(r, u.inp, w);
  const bool fem = gender.get() == u.gn_fem.get(r);
  if (ends_in(r, letters, u.one)) {
    const std::vector<uint32_t> next = letters_of(r, u.inp, word_after(r, u.word, end.get()));
    bool counts = false;
    for (const rvm::use::Text& t : u.counted_by_one) counts = counts || spelled(r, next, t);
    if (gender.get() == 0 && !counts) r.insert_before(u.masc_ending, end);
    else if (fem) r.insert_before(u.fem_ending, end);
  } else if (ends_in(r, letters, u.hundreds)) {
    r.insert_before(fem ? u.hundreds_fem : u.hundreds_masc, end);
  }
  return true;
}

#define SPAN_ORDINAL_USES(X)                            \
  X(Stream, inp, "inp")                                 \
  X(Stream, word, "word")                               \
  X(Value, noun, "word.category=noun")                  \
  X(Value, adj, "word.category=adj")                    \
  X(Value, noun_adj, "word.category=noun_adj")          \
  X(Value, pl, "word.number=pl")                        \
  X(Value, fem, "word.gender=fem")                      \
  X(Text, plural, "phrasing.ordinal_plural")            \
  X(Text, dropped, "phrasing.ordinal_dropped")          \
  X(Text, before_dropped, "phrasing.ordinal_before_dropped") \
  X(Text, prim, "phrasing.ordinal_prim")                \
  X(Text, terc, "phrasing.ordinal_terc")                \
  X(Text, comma, "phrase.comma")                        \
  X(Set, same_plural, "phrasing.same_plural")           \
  X(Rule, delete_inp, "delete_inp_from_left")
RVM_USES(SpanOrdinalUses, SPAN_ORDINAL_USES);

// Before a plural noun the ordinal takes the plural; before another noun
// primero and tercero lose their last vowel (el primer día), but not
// before a feminine one: the short form is the masculine's, and a
// masculine ordinal written so before one counts something unsaid (el
// 3.º izda.: the floor, tercero izquierda, where it read tercer). A word
// after a comma is no noun it goes with, as for a number's gender (ed.
// 2.ª, 2005 read segundas in Mexico).
bool adjust_num_in_span_ordinal(rvm::Rule& r, const SpanOrdinalUses& u, PtrVar end) {
  const uint32_t next = word_after(r, u.word, end.get());
  // A capitalised word, taken for a name, is none: a ranking's 3.º Gil is
  // tercero (tercer was said); a written 3.er Regimiento says the short form
  // by its letters already.
  if (!r.token_is_any(next, u.noun, u.adj, u.noun_adj)) return true;
  for (const uint32_t t : tokens_between(r, u.inp, end.get(), rvm::tok_left(next)))
    if (r.token_named(t, u.comma)) return true;
  // A noun whose singular ends as its plural does (la 1.ª dosis) counts
  // one: the ordinal was made plural (primeras).
  const bool same_plural =
      r.in_set(u.same_plural, u.inp, r.ptr_local(rvm::tok_left(next)), r.ptr_local(rvm::tok_right(next)));
  if (r.token_is(next, u.pl) && !same_plural) {
    r.insert_before(u.plural, end);
    return true;
  }
  if (r.token_is(next, u.fem)) return true;
  const uint32_t ordinal = word_before(r, u.word, end.get());
  const std::vector<uint32_t> letters = letters_of(r, u.inp, ordinal);
  const std::size_t n = letters.size(), k = static_cast<std::size_t>(u.dropped.count),
                    v = static_cast<std::size_t>(u.before_dropped.count);
  if (n < k + v || !ends_in(r, letters, u.dropped) || !spells_at(r, letters, n - k - v, u.before_dropped)) return true;
  const std::vector<uint32_t> stem(letters.begin(), letters.end() - static_cast<std::ptrdiff_t>(k + v));
  if (!ends_in(r, stem, u.prim) && !ends_in(r, stem, u.terc)) return true;
  const PtrVar from = r.ptr_local(rvm::tok_left(letters[n - k])), to = r.ptr_local(rvm::tok_right(letters[n - 1]));
  r.call(u.delete_inp, from, to);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(adjust_numbers, 4);
RVM_SHARED(assign_gender_to_number);
RVM_SHARED(adjust_num_in_ordinal);
RVM_SHARED_LOCALS(assign_gender_to_span_number, 5);
RVM_SHARED(insert_span_gender);
RVM_SHARED_LOCALS(adjust_num_in_span_ordinal, 4);

}  // namespace eses61::phrasing
