// The Portuguese token dictionary: a whole token written with signs or as
// a short form (km/h, C++, S.A., nº) is replaced by the words it is read
// as, which the walk reads again like any other input (a reading with
// digits reaches the number readers). A unit read after a number agrees
// with it: "1 km²" is one square kilometre, "3 km²" three of them.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/minute_mark.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Languages/ptbr/letters/letters.h"
#include "Engine/Languages/ptbr/text/text.h"

namespace ptbr::text {
namespace {

using rvm::PtrVar;

// The readings that replace their token whatever stands before it: the
// action's reading is the literal tokens.<action>.
#define POR_TOKENS(R, X)                                                                                   \
  R(X, c_plus_plus) R(X, c_sharp) R(X, plus_minus) R(X, numero) R(X, sa) R(X, ltda) R(X, por_exemplo)     \
  R(X, antes_de_cristo) R(X, depois_de_cristo) R(X, versus) R(X, tv) R(X, ok) R(X, vinte_e_quatro_horas) \
  R(X, todo_dia) R(X, com) R(X, sem) R(X, sem_numero) R(X, conta_corrente) R(X, para) R(X, aos_cuidados)  \
  R(X, isto_e) R(X, ph) R(X, diametro)                                                                      \
  R(X, senhora) R(X, dona) R(X, excelencia) R(X, senhoria) R(X, doutora) R(X, professora) R(X, ao_ano) R(X, ao_mes) \
  R(X, dia_mes_ano) R(X, numeros) R(X, nivel_de_voo) R(X, molar) R(X, constituicao_88) \
  R(X, milimolar) R(X, fuel_etanol) R(X, fuel_gasolina) R(X, primeiro_tempo) R(X, segundo_tempo) \
  R(X, masculino_ou_feminino)
// The units, whose readings agree with the number before them: the
// singular tokens.<action>.one after the number one, an ordinal (o 1º
// km², which counts nothing) or a slash, the plural tokens.<action> after
// any other number or none.
#define POR_AGREEING_TOKENS(R, X)                                                                          \
  R(X, km2) R(X, m2) R(X, m3) R(X, cm2) R(X, cm3) R(X, mm2) R(X, mm3) R(X, km_h) R(X, m_s) R(X, kwh) R(X, km_l)     \
  R(X, mah) R(X, rpm) R(X, celsius) R(X, fahrenheit) R(X, kg_m3) R(X, m_s2) R(X, mbps) R(X, kbps) R(X, pb) \
  R(X, pp) R(X, microfarad) R(X, nanofarad) R(X, picofarad)    \
  R(X, micrograma) R(X, microunidade) R(X, microlitro) R(X, h_sem) R(X, h_a) R(X, x_sem) R(X, gbps) \
  R(X, micrometro) R(X, microvolt) R(X, microampere) R(X, milivolt) R(X, kwp) R(X, wp) R(X, mwp) \
  R(X, newton_metro) R(X, milimol) R(X, miliunidade) R(X, kgfm) R(X, volt_ca) R(X, mb) R(X, miliequivalente) \
  R(X, u_l) R(X, u_ml)
// The letters of c/, s/ and p/ written against a number (c/2 quartos,
// p/4 pessoas): the reading of the short form with its slash, the slash
// read as a blank.
#define POR_SLASH_LETTERS(R, X) R(X, com) R(X, sem) R(X, para)
#define POR_SLASH_LETTER_ROW(X, n) X(Action, a_##n##_letter, "token_dictionary:" #n "_letter")
#define POR_TOKEN_ROW(X, n) X(Action, a_##n, "token_dictionary:" #n) X(Text, t_##n, "tokens." #n)
#define POR_AGREEING_ROW(X, n) POR_TOKEN_ROW(X, n) X(Text, one_##n, "tokens." #n ".one")

#define POR_TOK_DICT_USES(X)                                 \
  X(Stream, inp, "inp")                                      \
  X(Stream, char_count, "char_count")                        \
  X(Dictionary, table, "token_dictionary")                   \
  X(Short, prev_number_is_one, "prev_number_is_one")         \
  X(Short, prev_number_is_ordinal, "prev_number_is_ordinal") \
  X(Short, no_val, "no_val")                                 \
  X(Short, prev_token_kind, "prev_token_kind")               \
  X(Short, slash_kind, "token_kind_slash")                   \
  X(Short, number_kind, "token_kind_number")                 \
  X(Value, upper, "inp.letcase=upper")                       \
  X(Value, lower, "inp.letcase=lower")                       \
  X(Set, chemist_words, "tokens.chemist_words")              \
  X(Set, one_unit_before, "abbr.one_unit_before")            \
  X(Ptr, input_end, "input_end")                             \
  X(Ptr, sentence_origin, "sentence_origin")                 \
  X(Text, blank, "blank")                                    \
  X(Text, period, "period")                                  \
  X(Rule, trailing_period, "process_trailing_period")        \
  X(Value, digit, "inp.character_type=digit")                \
  X(Value, digit_type, "inp.character_type=digit")           \
  X(Text, slash, "tokens.slash")                          \
  X(Action, a_aperture_letter, "token_dictionary:aperture_letter") \
  X(Text, aperture, "tokens.aperture")                       \
  X(Action, a_zone, "token_dictionary:zone")                 \
  X(Text, zone_dash, "tokens.zone_dash")                     \
  X(Text, zone_minus, "tokens.zone_minus")                   \
  X(Rule, end_of_word, "end_of_word")                        \
  X(Value, letter, "inp.character_type=letter")              \
  MINUTE_MARK_USES(X)                                        \
  MINUTE_SECOND_USES(X)                                      \
  X(Texts, match_words, "tokens.match_no")                   \
  X(Stream, word, "word")                                    \
  X(Text, second_after, "tokens.second_after")              \
  X(Set, race_verbs, "tokens.race_verbs")                    \
  X(Set, race_at, "tokens.race_at")                          \
  X(Set, angle_words, "tokens.angle_words")                  \
  X(Set, boat_words, "tokens.boat_words")                    \
  X(Text, feet_after, "tokens.feet_after")                   \
  X(Text, foot_after, "tokens.foot_after")                   \
  X(Set, workout_words, "tokens.workout_words")              \
  X(Text, arcseconds_after, "tokens.arcseconds_after")       \
  X(Text, arcsecond_after, "tokens.arcsecond_after")         \
  X(Text, seconds_letter, "tokens.seconds_letter")          \
  X(Text, minutes_letters, "tokens.minutes_letters")        \
  X(Text, hour_letter, "tokens.hour_letter")                \
  X(Text, hours_after, "tokens.hours_after")                \
  X(Text, hour_after, "tokens.hour_after")                  \
  X(Text, care_contracted, "tokens.aos_cuidados_contracted") \
  X(Set, care_contractions, "tokens.care_contractions")     \
  X(Set, fuel_after, "tokens.fuel_after")                   \
  X(Set, art_media, "tokens.art_media")                     \
  X(Text, sobre, "tokens.sobre")                            \
  X(Set, price_words, "abbr.price_before")                  \
  X(Text, por, "tokens.por")                                \
  X(Text, point_before_digits, "tokens.point_before_digits") \
  X(Value, close_paren, "inp.name=)")                        \
  POR_SLASH_LETTERS(POR_SLASH_LETTER_ROW, X)                 \
  POR_TOKENS(POR_TOKEN_ROW, X)                               \
  POR_AGREEING_TOKENS(POR_AGREEING_ROW, X)
RVM_USES(PorTokDictUses, POR_TOK_DICT_USES);

// More digits than a race's gap in seconds has.
constexpr int kMaxGapDigits = 2;
// The most words back an angle's word stands from its seconds (diâmetro
// aparente de 49": de, then aparente).
constexpr int kAngleWordReach = 3;

// A race's gap in seconds (chegou a 15" do líder): one or two digits at
// start, the seconds' mark against them at the word's end, after a verb
// of where the rider came in and its a. The mark is read as the seconds
// counted, one second after 1, where it was the inch; so are an angle's
// seconds of arc after its word, two or fewer digits too, and a workout's.
bool race_seconds(rvm::Rule& r, const PorTokDictUses& u, const PtrVar& start) {
  const PtrVar mark = r.ptr_local(), after = r.ptr_local();
  uint32_t first = 0;
  int digits = 0;
  if (!lang_common::text::mark_ending_number(r, u, start.get(), kMaxGapDigits, u.seconds_mark, mark, after, &first,
                                             &digits) ||
      !lang_common::text::quotes_paired_before(r, u.inp, u.seconds_mark, mark.get()))
    return false;
  const bool one = digits == 1 && r.token_named(first, u.one);
  // After an angle's word (diâmetro aparente de 49", paralaxe de 1") the
  // mark is the arc's seconds, where the inch was said.
  if (lang_common::text::word_earlier_in(r, u, start.get(), u.angle_words, kAngleWordReach))
    return r.insert(one ? u.arcsecond_after : u.arcseconds_after, mark, after);
  // So is a workout's rest or effort (intervalo 60", tiros de 30").
  if (!lang_common::text::words_before_in(r, u, start.get(), u.race_verbs, u.race_at) &&
      !lang_common::text::word_earlier_in(r, u, start.get(), u.workout_words, kAngleWordReach))
    return false;
  return r.insert(one ? u.second_after : u.seconds_after, mark, after);
}

// A caliber written with its point before the digits and nothing against
// it before (calibre .22, uma .38): the point is said, ponto vinte e dois,
// where the period ended the sentence before the number.
bool point_before_digits(rvm::Rule& r, const PorTokDictUses& u, const PtrVar& start) {
  const uint32_t point = r.next_token(start.get(), u.inp);
  if (point == 0 || !r.token_named(point, u.period)) return false;
  const uint32_t before = r.token_before(start.get(), u.inp);
  const uint32_t digit = r.next_token(rvm::tok_right(point), u.inp);
  if ((before != 0 && !r.token_named(before, u.blank)) || digit == 0 || !r.token_is(digit, u.digit)) return false;
  const PtrVar at = r.ptr_local(rvm::tok_left(point)), past = r.ptr_local(rvm::tok_right(point));
  return r.insert(u.point_before_digits, at, past);
}

// A race's time with its units' letters between the numbers and the
// hundredths after the seconds (10s21, 57s89, 1min55s32): the minutes and
// the seconds counted, the hundredths said after them, as with the marks
// (52"30), where the letter s was named (dez esse vinte e um). Whole
// seconds after the minutes (32min15s) are left to the seconds'
// abbreviation after its number, the minutes' letters read before them,
// where min was said. hours says hours stand before the minutes, which
// then must be there.
bool race_time_at(rvm::Rule& r, const PorTokDictUses& u, uint32_t at, bool hours) {
  namespace nc = lang_common::text::numbers;
  constexpr int kMost = lang_common::text::kMaxHundredthsSeconds;
  const uint32_t first = r.next_token(at, u.inp);
  uint32_t digits_end = 0;
  const int leading = nc::digit_run(r, u, at, &digits_end, kMost + 1);
  uint32_t t = r.next_token(digits_end, u.inp);
  if (leading == 0 || leading > kMost || t == 0) return false;
  uint32_t seconds = first, minutes_at = 0, minutes_past = 0;
  int seconds_digits = leading;
  if (hours || !r.token_named(t, u.seconds_letter)) {
    const PtrVar past = r.ptr_local(digits_end);
    if (!r.consume(u.minutes_letters, past)) return false;
    minutes_at = digits_end;
    minutes_past = past.get();
    seconds = r.next_token(minutes_past, u.inp);
    seconds_digits = nc::digit_run(r, u, minutes_past, &digits_end, kMost + 1);
    t = r.next_token(digits_end, u.inp);
    if (seconds_digits == 0 || seconds_digits > kMost || t == 0 || !r.token_named(t, u.seconds_letter)) return false;
  }
  const bool hundredths = lang_common::text::hundredths_after(r, u, t);
  if (!hundredths && minutes_at == 0) return false;
  // Whole seconds of two digits say no zero either (2h11min08s: oito
  // segundos), where zero oito was said.
  if (!hundredths) lang_common::text::drop_leading_zero(r, u, seconds, seconds_digits);
  if (hundredths) {
    // The seconds first, so that the minutes' points before them hold.
    const PtrVar mark = r.ptr_local(rvm::tok_left(t)), past_mark = r.ptr_local(rvm::tok_right(t));
    const uint32_t second_value = lang_common::text::past_leading_zero(r, u, seconds, seconds_digits);
    const bool one_second = (seconds_digits == 1 || second_value != seconds) && r.token_named(second_value, u.one);
    if (!r.insert(one_second ? u.second_after : u.seconds_after, mark, past_mark)) return false;
    r.insert_before(u.blank, past_mark);
    lang_common::text::drop_leading_zero(r, u, seconds, seconds_digits);
  }
  if (minutes_at == 0) return true;
  const PtrVar letters = r.ptr_local(minutes_at), letters_past = r.ptr_local(minutes_past);
  const uint32_t minute_value = lang_common::text::past_leading_zero(r, u, first, leading);
  const bool one_minute = (leading == 1 || minute_value != first) && r.token_named(minute_value, u.one);
  if (!r.insert(one_minute ? u.minute_after : u.minutes_after, letters, letters_past)) return false;
  r.insert_before(u.blank, letters_past);
  lang_common::text::drop_leading_zero(r, u, first, leading);
  return true;
}

// The hours' letter before such minutes (2h05min30s, 1h20min30s: duas
// horas cinco minutos trinta segundos), read as the hours counted, where
// its letter was said; the clock's 1h20min is read before.
bool race_time_letters(rvm::Rule& r, const PorTokDictUses& u, const PtrVar& start) {
  constexpr int kHourDigits = 2;
  uint32_t hours_end = 0;
  const int hours = lang_common::text::numbers::digit_run(r, u, start.get(), &hours_end, kHourDigits + 1);
  const uint32_t h = hours_end == 0 ? 0 : r.next_token(hours_end, u.inp);
  if (hours == 0 || hours > kHourDigits || h == 0 || !r.token_named(h, u.hour_letter))
    return race_time_at(r, u, start.get(), false);
  if (!race_time_at(r, u, rvm::tok_right(h), true)) return false;
  const uint32_t first = r.next_token(start.get(), u.inp);
  const PtrVar mark = r.ptr_local(rvm::tok_left(h)), past_mark = r.ptr_local(rvm::tok_right(h));
  const bool one_hour = hours == 1 && r.token_named(first, u.one);
  if (!r.insert(one_hour ? u.hour_after : u.hours_after, mark, past_mark)) return false;
  r.insert_before(u.blank, past_mark);
  return true;
}

// The most letters of the contraction after a/c.
constexpr int kContractionLetters = 3;

// The word after the blanks past end is one of the set's.
bool word_after_in(rvm::Rule& r, const PorTokDictUses& u, const PtrVar& end, const rvm::use::Set& set) {
  uint32_t from = end.get();
  for (uint32_t t; (t = r.next_token(from, u.inp)) != 0 && r.token_named(t, u.blank);) from = rvm::tok_right(t);
  if (from == end.get()) return false;
  uint32_t to = from;
  for (int k = 0; k <= kContractionLetters; ++k) {
    const uint32_t t = r.next_token(to, u.inp);
    if (t == 0 || !r.token_is(t, u.letter)) break;
    to = rvm::tok_right(t);
  }
  const PtrVar a = r.ptr_local(from), b = r.ptr_local(to);
  return to != from && r.in_set(set, u.inp, a, b);
}

// por_tok_dict(start, end): the token between the two points replaced by
// its reading; false for a token the dictionary lacks, or when the
// reading cannot be put in its place.
bool por_tok_dict(rvm::Rule& r, const PorTokDictUses& u, PtrVar start, PtrVar end) {
  // A boat's feet (veleiro 40'), then a match's minute (gol aos 12'): the
  // mark read as what it counts.
  // A boat's or a container's length (veleiro 40', contêiner de 40'): feet, where minutes were said.
  if (lang_common::text::boat_feet(r, u, start)) return true;
  if (point_before_digits(r, u, start)) return true;
  if (lang_common::text::minute_mark(r, u, start)) return true;
  if (race_seconds(r, u, start)) return true;
  if (race_time_letters(r, u, start)) return true;
  const int32_t action = r.lookup(u.table, start, end);
  if (action < 0) return false;
  // The S.A of U.S.A. is no firm's.
  if (action == u.a_sa && letters::continues_initials(r, u, start.get())) return false;
  // A unit after a slash counts nothing either: it is the one unit a rate
  // is reckoned by (75 g/m²: por metro quadrado); nor does one after an
  // article or a contraction with no number between (valor do m², a R$ 4
  // o m³: metro quadrado), where the plural was said.
  const bool after_article = u.prev_token_kind.get(r) != u.number_kind.get(r) &&
                             lang_common::text::word_before_in(r, u, start.get(), u.one_unit_before);
  const bool after_one = u.prev_number_is_one.get(r) != u.no_val.get(r) ||
                         u.prev_number_is_ordinal.get(r) != u.no_val.get(r) ||
                         u.prev_token_kind.get(r) == u.slash_kind.get(r) || after_article;
  const rvm::use::Text* reading = nullptr;
#define POR_TOKEN_CASE(X, n) \
  if (action == u.a_##n) reading = &u.t_##n;
#define POR_AGREEING_CASE(X, n) \
  if (action == u.a_##n) reading = after_one ? &u.one_##n : &u.t_##n;
  POR_TOKENS(POR_TOKEN_CASE, X)
  POR_AGREEING_TOKENS(POR_AGREEING_CASE, X)
#undef POR_TOKEN_CASE
#undef POR_AGREEING_CASE
  if (action == u.a_aos_cuidados && word_after_in(r, u, end, u.care_contractions)) reading = &u.care_contracted;
  // After a work's medium s/ is what it is laid on (óleo s/ tela: sobre).
  if (action == u.a_sem && lang_common::text::word_before_in(r, u, start.get(), u.art_media)) reading = &u.sobre;
  // After a price p/ is what it is asked by (R$ 79 p/ pessoa, R$ 50 p/
  // hora: por), where para was said.
  if (action == u.a_para && lang_common::text::word_before_in(r, u, start.get(), u.price_words)) reading = &u.por;
  // In capitals it is the care only before a name or a title (A/C Sr.
  // João); a car ad's A/C (com A/C e D/H) is its air conditioning.
  if (action == u.a_aos_cuidados && r.token_is(r.next_token(start.get(), u.inp), u.upper)) {
    uint32_t at = end.get();
    for (uint32_t t; (t = r.next_token(at, u.inp)) != 0 && r.token_named(t, u.blank);) at = rvm::tok_right(t);
    if (at == end.get() || !lang_common::text::name_capital_at(r, u.inp, u.upper, u.letter, at)) return false;
  }
  const PtrVar slash_end = r.ptr_local();
  // Written against a number's digits the letter is that number's (a
  // screen's 1440p/60 fps), no short form: para was said.
  const bool against_number =
      u.prev_token_kind.get(r) == u.number_kind.get(r) && !lang_common::text::text_blank_before(r, u, start, slash_end);
#define POR_SLASH_LETTER_CASE(X, n)                                                             \
  if (action == u.a_##n##_letter) {                                                             \
    if (against_number || !lang_common::text::slash_before_digit(r, u, end, slash_end)) return false; \
    reading = &u.t_##n;                                                                         \
  }
  POR_SLASH_LETTERS(POR_SLASH_LETTER_CASE, X)
#undef POR_SLASH_LETTER_CASE
  // A lens's aperture (f/1.8): the letter's name, its slash a blank.
  if (action == u.a_aperture_letter) {
    if (!lang_common::text::slash_before_digit(r, u, end, slash_end)) return false;
    reading = &u.aperture;
  }
  // A time zone's name before its offset (GMT-3): the dash, at the name's
  // edge, is no minus to the number reader, and was lost. The name stays to
  // be read again by the letter readers, which find no entry then.
  if (action == u.a_zone) {
    const PtrVar dash_end = r.ptr_local();
    if (!lang_common::text::mark_before_digit(r, u, u.zone_dash, end, dash_end)) return false;
    return r.insert(u.zone_minus, end, dash_end);
  }
  // A flight level's letters stand before its number (FL 350); alone they
  // are spelled.
  // M after its number before a chemical formula or in a chemist's
  // sentence (0,1 M HCl) is the molar concentration; elsewhere the letter.
  if (action == u.a_molar && (u.prev_token_kind.get(r) != u.number_kind.get(r) ||
                              !lang_common::text::molar_concentration(r, u, start, end, u.chemist_words)))
    return false;
  if (action == u.a_milimolar && u.prev_token_kind.get(r) != u.number_kind.get(r)) return false;
  // A fuel's capital in brackets after a car's power (120 cv (E)): the
  // fuel's word; elsewhere the letter is read as it was. The opening
  // bracket is marked by now; the closing one still stands.
  if (action == u.a_fuel_etanol || action == u.a_fuel_gasolina) {
    const uint32_t close = r.next_token(end.get(), u.inp);
    if (close == 0 || !r.token_is(close, u.close_paren) ||
        !lang_common::text::word_before_in(r, u, start.get(), u.fuel_after))
      return false;
  }
  const PtrVar blank_end = r.ptr_local();
  if (action == u.a_nivel_de_voo && !lang_common::text::mark_before_digit(r, u, u.blank, end, blank_end))
    return false;
  if (reading == nullptr || !r.insert(*reading, start, end)) return false;
  if (slash_end.get() != 0) r.insert(u.blank, end, slash_end);
  // A period after the token that the sentence goes on after is the
  // token's, as an abbreviation's is (Nº. 5): it goes, so that the
  // reading read again is not cut there. The last period of the text
  // read stays.
  const PtrVar reading_end = r.ptr_local(end.get()), period_end = r.ptr_local(end.get());
  const PtrVar result = r.ptr_local(end.get());
  r.call(u.trailing_period, start, period_end, result);
  const PtrVar after = r.ptr_local(period_end.get());
  const bool last = r.scan(after, u.inp, rvm::rightwards) && r.at(u.input_end);
  if (period_end.get() != reading_end.get() && !last) r.erase(u.inp, reading_end, period_end);
  return true;
}

// In another language the hook lets the lookup go on as if it had found
// the token.
#define TOK_DICT_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_portuguese", "por_tok_dict")
RVM_USES(TokDictHookUses, TOK_DICT_HOOK_USES);

}  // namespace

RVM_SHARED_LOCALS(por_tok_dict, 28);
RVM_SHARED_AS(tok_dict, (lang_common::frame::language_making_hook<TokDictHookUses>));

}  // namespace ptbr::text
