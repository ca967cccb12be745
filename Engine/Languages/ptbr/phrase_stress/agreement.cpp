// The number words the number readers left open, completed once the
// phrase's words have their categories: one, two, the hundreds and half of
// a cardinal take the gender of the noun they count (duzentas pessoas,
// uma casa, meia hora), an ordinal the plural of the noun after it (as
// primeiras vezes), and a Roman numeral read as an ordinal the gender and
// number of its noun (Dom Pedro II, a II Guerra), or a cardinal's one and
// two that gender (século XXI).
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/ptbr/phrase_stress/phrase_stress.h"

namespace ptbr::phrase_stress {
namespace {

using rvm::IntVar;
using rvm::PtrVar;
using rvm::ShortVar;

#define ADJUST_NUMBERS_USES(X)                         \
  X(Stream, inp, "inp")                                \
  X(Stream, word, "word")                              \
  X(Field, reproc, "word.reproc")                      \
  X(Fences, fence, "phrase_stress.agreement_fence")    \
  X(Value, nounadj, "word.category=nounadj")           \
  X(Value, noun_verb, "word.category=noun_verb")       \
  X(Value, upper, "inp.letcase=upper")                 \
  X(Text, half, "text.half_stem")                      \
  X(Text, lead_in, "phrase_stress.moved_half_lead_in") \
  X(Short, masculine, "gender_masc")                   \
  X(Value, no, "word.reproc=no")                       \
  X(Value, gendr, "word.reproc=gendr")                 \
  X(Value, numbr, "word.reproc=numbr")                 \
  X(Value, roman, "word.reproc=roman")                 \
  X(Short, in_force, "current_language")               \
  X(Short, portuguese, "lang_portuguese")              \
  X(Short, spanish, "lang_spanish")                    \
  X(Rule, gender, "assign_gender_to_number")           \
  X(Rule, ordinal, "adjust_num_in_ordinal")            \
  X(Rule, roman_num, "assign_gend_to_roman_num")       \
  X(Rule, insert_gender, "insert_gender")              \
  X(Rule, gender_number, "get_gender_number")
RVM_USES(AdjustNumbersUses, ADJUST_NUMBERS_USES);

// A half read on a copy after its noun (2 ½ horas: duas horas e meia)
// is built as a word of its own once the word template has been reset
// for the noun, so no mark reaches it and it would stay the bare stem,
// which is no word. It is known by its shape: the stem in the small
// letters the fraction reader wrote, right after the "e" it put before
// it (a typed Mei or MEI is a name or an acronym and stays as it is).
bool is_moved_half(rvm::Rule& r, const AdjustNumbersUses& u, uint32_t x) {
  const std::vector<uint32_t> letters = letters_of(r, u.inp, x);
  if (!spelled(r, letters, u.half)) return false;
  for (uint32_t c : letters)
    if (r.token_is(c, u.upper)) return false;
  const uint32_t before = word_before(r, u.word, start_of(x), u.fence.data()[0]);
  return before != 0 && r.token_is(before, u.no) && spelled(r, letters_of(r, u.inp, before), u.lead_in);
}

// The moved half takes the gender of the nearest noun or adjective before
// it within the fence, masculine when there is none.
void complete_moved_half(rvm::Rule& r, const AdjustNumbersUses& u, uint32_t half, const PtrVar& a,
                         const PtrVar& b, const IntVar& gender, const IntVar& number, const ShortVar& g) {
  const int32_t fence = u.fence.data()[0];
  gender.set(r, u.masculine.get(r));
  auto walk = r.walk();
  for (uint32_t x = word_before(r, u.word, start_of(half), fence); x != 0;
       x = word_before(r, u.word, start_of(x), fence)) {
    walk.step();
    if (!r.token_is_any(x, u.nounadj, u.noun_verb)) continue;
    a.set(r, start_of(x));
    b.set(r, end_of(x));
    r.call(u.gender_number, a, b, gender, number);
    break;
  }
  g.set(r, static_cast<int16_t>(gender.get()));
  b.set(r, end_of(half));
  r.call(u.insert_gender, b, g);
}

// Each run of consecutive words with the same reprocessing mark, by its
// mark; words marked no are passed over and join no run.
bool adjust_numbers(rvm::Rule& r, const AdjustNumbersUses& u, PtrVar start, PtrVar end) {
  const std::vector<uint32_t> words = words_in(r, u.word, start.get(), end.get());
  const int16_t language = u.in_force.get(r);
  const bool portuguese = language == u.portuguese.get(r);
  const PtrVar w = r.ptr_local(), e = r.ptr_local();
  const IntVar gender = r.int_local(0), number = r.int_local(0);
  const ShortVar g = r.short_local(0);
  for (std::size_t i = 0; i < words.size();) {
    if (r.token_is(words[i], u.no)) {
      if (portuguese && is_moved_half(r, u, words[i]))
        complete_moved_half(r, u, words[i], w, e, gender, number, g);
      ++i;
      continue;
    }
    const int32_t mark = r.field(words[i], u.reproc);
    std::size_t j = i;
    while (j + 1 < words.size() && r.field(words[j + 1], u.reproc) == mark) ++j;
    w.set(r, start_of(words[i]));
    e.set(r, end_of(words[j]));
    if (portuguese || language == u.spanish.get(r)) {
      if (mark == u.gendr.value) r.call(u.gender, w, e);
      else if (mark == u.numbr.value) r.call(u.ordinal, e);
      else if (portuguese && mark == u.roman.value) r.call(u.roman_num, w, e);
    }
    i = j + 1;
  }
  return true;
}

#define GENDER_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_portuguese", "assign_gender_to_por_number")
RVM_USES(GenderHookUses, GENDER_HOOK_USES);
#define ORDINAL_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_portuguese", "adjust_num_in_por_ordinal")
RVM_USES(OrdinalHookUses, ORDINAL_HOOK_USES);

#define ROMAN_HOOK_USES(X) X(Rule, callee, "assign_gend_to_por_roman_num")
RVM_USES(RomanHookUses, ROMAN_HOOK_USES);

// The Roman numerals are read so in Portuguese alone: no language test.
bool assign_gend_to_roman_num(rvm::Rule& r, const RomanHookUses& u, PtrVar start, PtrVar end) {
  r.call(u.callee, start, end);
  return true;
}

// The open forms a number word may have been left in.
#define OPEN_FORMS_USES(X)                                       \
  X(Stream, inp, "inp")                                          \
  X(Stream, word, "word")                                        \
  X(Text, one, "numbers.digit1")                                 \
  X(Text, two, "numbers.digit2")                                 \
  X(Text, hundreds_end, "phrase_stress.hundreds_stem_end")       \
  X(Text, half, "text.half_stem")                                \
  X(Short, masculine, "gender_masc")                             \
  X(Rule, insert_1_2, "insert_1_2")                              \
  X(Rule, hundreds_ending, "insert_hundreds_ending")             \
  X(Rule, insert_gender, "insert_gender")                        \
  X(Rule, gender_number, "get_gender_number")

// A word that still begins with the digit one or two becomes the word for
// one or two in the gender; false for another word.
template <class U>
bool complete_one_or_two(rvm::Rule& r, const U& u, const std::vector<uint32_t>& letters, const PtrVar& a,
                         const PtrVar& b, const ShortVar& gender, const ShortVar& n) {
  const bool one = begins_with(r, letters, u.one);
  if (!one && !begins_with(r, letters, u.two)) return false;
  n.set(r, one ? 1 : 2);
  r.call(u.insert_1_2, a, b, gender, n);
  return true;
}

#define POR_GENDER_USES(X)                        \
  OPEN_FORMS_USES(X)                              \
  X(Fences, fence, "phrase_stress.agreement_fence") \
  X(Value, nounadj, "word.category=nounadj")      \
  X(Value, noun_verb, "word.category=noun_verb")  \
  X(Value, undef, "word.category=undef")          \
  X(Value, verb, "word.category=verb")            \
  X(Value, aux, "word.category=aux")              \
  X(Value, number_word, "word.subcat=num")        \
  X(Value, coord, "word.category=coord")          \
  X(Set, new_phrase, "phrase_stress.article_contractions") \
  X(Set, other_head, "phrase_stress.other_heads") \
  X(Set, or_word, "phrase_stress.or_words")      \
  X(Set, or_more, "phrase_stress.or_more_words") \
  X(Set, sign_name, "phrase_stress.sign_names")  \
  X(Set, naming, "phrase_stress.naming_words")    \
  X(Set, singular_de, "phrase_stress.singular_de_forms") \
  X(Set, day_part, "phrase_stress.day_parts")     \
  X(Set, score_sign, "phrase_stress.score_signs") \
  X(Short, feminine, "gender_fem")                \
  X(Short, singular_code, "number_sg")               \
  X(Text, million_end_sg, "amounts.million_end_sg")   \
  X(Text, million_end_pl, "amounts.million_end_pl")
RVM_USES(PorGenderUses, POR_GENDER_USES);

// The run holds a word of the hundreds from two hundred and does not end
// in one: a number a singular noun cannot count (duzentas e uma pessoa
// may be written; a chat's 2 pizza still says duas).
bool counts_hundreds(rvm::Rule& r, const PorGenderUses& u, uint32_t start, uint32_t end) {
  bool hundreds = false, ends_in_one = false;
  for (uint32_t x : words_in(r, u.word, start, end)) {
    const std::vector<uint32_t> letters = letters_of(r, u.inp, x);
    hundreds = hundreds || ends_in(r, letters, u.hundreds_end);
    ends_in_one = begins_with(r, letters, u.one);
  }
  return hundreds && !ends_in_one;
}

// The gender of the first noun or adjective after the run, within the
// fence (masculine when there is none), given to the run's open words.
// A verb ends the search: a noun past it belongs to the clause's other
// side, not to the number (Em 1990 houve crise: mil novecentos). Another
// number's words are passed over: they are no noun, and the noun after
// them counts both (duas ou três casas), and so is the name of a sign
// between two numbers (200/300 pessoas). An article joined to a
// preposition ends it too: the noun after it is the article's (o CO2 na
// atmosfera: dois), as does a word that heads a phrase of its own (1
// antes de sexta: um), and so does a coordinator before anything but a
// number or a half (o número 92 e massa 238: noventa e dois; uma e meia
// xícara), or than the more or less that makes the number a count's least
// (duas ou mais casas). A number after a word it names counts nothing, and so keeps
// the masculine (Ag. 1234 C/C: agência mil duzentos, not the account's
// duzentas), and a million word after it ends the search in the
// masculine it is.
bool assign_gender_to_por_number(rvm::Rule& r, const PorGenderUses& u, PtrVar start, PtrVar end) {
  const int32_t fence = u.fence.data()[0];
  const IntVar gender = r.int_local(u.masculine.get(r)), number = r.int_local(0);
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  lang_common::phrasing::phrase_words::Reader in{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  auto walk = r.walk();
  const uint32_t named = word_before(r, u.word, start.get(), fence);
  const bool naming = named != 0 && in.word_in(u.naming, named);
  // A hyphen still named between the run's numbers parts a score's or a
  // code's (venceu por 2-1 a partida: dois, um), where a range reads a:
  // the noun after them is none of theirs.
  bool score = false;
  for (uint32_t x : words_in(r, u.word, start.get(), end.get())) score = score || in.word_in(u.score_sign, x);
  uint32_t first = naming || score ? 0 : word_after(r, u.word, end.get(), fence);
  // A phrase break the phrasing put between the number and the or more or
  // or less after it (São 2 ou mais casas e 2 | ou menos pessoas) parts no
  // count from its noun: the search goes on in the phrase they open.
  if (!naming && first == 0) {
    const uint32_t next = word_after(r, u.word, end.get());
    if (next != 0 && in.word_in(u.or_word, next) && in.word_in(u.or_more, word_after(r, u.word, end_of(next))))
      first = next;
  }
  for (uint32_t x = first; x != 0;
       x = word_after(r, u.word, end_of(x), fence)) {
    walk.step();
    if (r.token_is_any(x, u.verb, u.aux) || in.word_in(u.new_phrase, x) || in.word_in(u.other_head, x)) break;
    // Of one thing (da, do) the number counts none of it (o COP 4,2 da
    // bomba: dois), but of a part of the day it tells the hour (às 2 da
    // tarde: duas); the plural forms are partitive (duas das casas).
    if (in.word_in(u.singular_de, x)) {
      if (in.word_in(u.day_part, word_after(r, u.word, end_of(x), fence))) gender.set(r, u.feminine.get(r));
      break;
    }
    if (r.token_is(x, u.coord)) {
      const uint32_t next = word_after(r, u.word, end_of(x), fence);
      if (!in.is(next, u.number_word) && (next == 0 || !begins_with(r, letters_of(r, u.inp, next), u.half)) &&
          !(in.word_in(u.or_word, x) && in.word_in(u.or_more, next)))
        break;
    }
    // A sign's name between two numbers joins them (CNPJ 12.345.678/0001:
    // barra was the noun, and the hundreds feminine).
    if (in.word_in(u.sign_name, x) && in.is(word_after(r, u.word, end_of(x), fence), u.number_word)) continue;
    // A million word after the number is the noun it counts, and a
    // masculine one (2 milhões de pessoas: dois; 1 bi de pessoas: um); the
    // noun after its de was taken for the number's (duas milhões).
    if (r.token_is(x, u.number_word)) {
      const std::vector<uint32_t> letters = letters_of(r, u.inp, x);
      if (ends_in(r, letters, u.million_end_sg) || ends_in(r, letters, u.million_end_pl)) break;
    }
    // The word right after the number that nothing classified is the noun
    // it counts, as a borrowed noun is (1 notebook para a escola: um),
    // where the noun further on gave its gender (uma).
    const bool unclassified_next = x == first && r.token_is(x, u.undef);
    if (!unclassified_next && (!r.token_is_any(x, u.nounadj, u.noun_verb) || r.token_is(x, u.number_word))) continue;
    a.set(r, start_of(x));
    b.set(r, end_of(x));
    r.call(u.gender_number, a, b, gender, number);
    // A noun in the singular counts no number of hundreds: it is a word
    // of its own (Voo G3 1234 parte às 10h: the verb parte), and the
    // number keeps the masculine.
    if (number.get() == u.singular_code.get(r) && counts_hundreds(r, u, start.get(), end.get()))
      gender.set(r, u.masculine.get(r));
    break;
  }
  const ShortVar g = r.short_local(static_cast<int16_t>(gender.get())), n = r.short_local(1);
  for (uint32_t x : words_in(r, u.word, start.get(), end.get())) {
    const std::vector<uint32_t> letters = letters_of(r, u.inp, x);
    a.set(r, start_of(x));
    b.set(r, end_of(x));
    if (complete_one_or_two(r, u, letters, a, b, g, n)) continue;
    if (ends_in(r, letters, u.hundreds_end)) {
      r.call(u.hundreds_ending, b, g);
    } else if (spelled(r, letters, u.half)) {
      // Half is open while it is the stem alone (½ read by its name): the
      // fraction reader closes the half of 1/2 itself, and a second ending
      // would make it meioo, or meioa before a feminine noun.
      r.call(u.insert_gender, b, g);
    }
  }
  return true;
}

#define POR_ORDINAL_USES(X)                        \
  X(Stream, word, "word")                          \
  X(Fences, fence, "phrase_stress.agreement_fence") \
  X(Value, nounadj, "word.category=nounadj")       \
  X(Value, noun_verb, "word.category=noun_verb")   \
  X(Value, pl, "word.number=pl")                   \
  X(Text, plural, "text.plural")
RVM_USES(PorOrdinalUses, POR_ORDINAL_USES);

// Only the word right after the ordinal counts, and only its number; in
// the ordinal's own phrase, as a cardinal's noun is: past a phrase's edge
// (o 2º, 2 pontos atrás) the next word is no noun of the ordinal's, where
// segundos was said.
bool adjust_num_in_por_ordinal(rvm::Rule& r, const PorOrdinalUses& u, PtrVar end) {
  const uint32_t next = word_after(r, u.word, end.get(), u.fence.data()[0]);
  if (r.token_is_any(next, u.nounadj, u.noun_verb) && r.token_is(next, u.pl)) r.insert_before(u.plural, end);
  return true;
}

#define POR_ROMAN_USES(X)                           \
  OPEN_FORMS_USES(X)                                \
  X(Fences, fence, "phrase_stress.agreement_fence") \
  X(Value, nounadj, "word.category=nounadj")        \
  X(Value, consonant, "inp.letter_type=con")        \
  X(Value, upper, "inp.letcase=upper")              \
  X(Short, plural_code, "number_pl")                \
  X(Short, singular_code, "number_sg")              \
  X(Text, plural, "text.plural")
RVM_USES(PorRomanUses, POR_ROMAN_USES);

// The noun or adjective right before the numeral (Dom Pedro II), else the
// one right after it (a II Guerra); none further away. A name before it
// is one person whatever its last letter: the s of Carlos or Marcos is no
// plural ending (Carlos III: terceiro, not terceiros).
bool assign_gend_to_por_roman_num(rvm::Rule& r, const PorRomanUses& u, PtrVar start, PtrVar end) {
  const int32_t fence = u.fence.data()[0];
  const IntVar gender = r.int_local(u.masculine.get(r)), number = r.int_local(u.singular_code.get(r));
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  uint32_t noun = word_before(r, u.word, start.get(), fence);
  bool name = false;
  if (r.token_is(noun, u.nounadj)) {
    const std::vector<uint32_t> letters = letters_of(r, u.inp, noun);
    name = !letters.empty() && r.token_is(letters.front(), u.upper);
  } else {
    noun = word_after(r, u.word, end.get(), fence);
  }
  if (r.token_is(noun, u.nounadj)) {
    a.set(r, start_of(noun));
    b.set(r, end_of(noun));
    r.call(u.gender_number, a, b, gender, number);
    if (name) number.set(r, u.singular_code.get(r));
  }
  const ShortVar g = r.short_local(static_cast<int16_t>(gender.get())), n = r.short_local(1);
  for (uint32_t x : words_in(r, u.word, start.get(), end.get())) {
    const std::vector<uint32_t> letters = letters_of(r, u.inp, x);
    a.set(r, start_of(x));
    b.set(r, end_of(x));
    if (!letters.empty() && r.token_is(letters.back(), u.consonant)) {
      r.call(u.insert_gender, b, g);
      if (number.get() == u.plural_code.get(r)) r.insert_before(u.plural, b);
    } else {
      complete_one_or_two(r, u, letters, a, b, g, n);
    }
  }
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(adjust_numbers, 5);
RVM_SHARED_AS(assign_gender_to_number, (::lang_common::frame::language_hook<GenderHookUses, PtrVar, PtrVar>));
RVM_SHARED_AS(adjust_num_in_ordinal, (::lang_common::frame::language_hook<OrdinalHookUses, PtrVar>));
RVM_SHARED(assign_gend_to_roman_num);
RVM_SHARED_LOCALS(assign_gender_to_por_number, 8);
RVM_SHARED(adjust_num_in_por_ordinal);
RVM_SHARED_LOCALS(assign_gend_to_por_roman_num, 6);

}  // namespace ptbr::phrase_stress
