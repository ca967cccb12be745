// The token dictionary (action dictionary 3): a token written with signs
// that has a fixed spoken form is replaced by its reading, whose letters
// the walk then reads like any other input. Each entry names its action;
// an action either replaces the token at once, or first asks that a blank
// follow it (c/ Mayor, but not c/c) or a number follow its letter's slash
// (c/8 h), or reads a letter alone where the
// rest of its abbreviation follows it (p. ej., p. m.). A capital first
// letter is kept, and a period after the token that the sentence goes on
// after goes with it.
#include "Engine/Languages/eses61/text/tokens.h"

#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/masked_digits.h"
#include "Engine/Languages/common/text/minute_mark.h"
#include "Engine/Languages/common/text/roman_month.h"
#include "Engine/Languages/eses61/numbers/plural.h"
#include "Engine/Languages/eses61/numbers/readers.h"
#include "Engine/Languages/eses61/text/punctuation.h"

namespace eses61::text {
namespace {

using rvm::PtrVar;

// Readings that replace the token wherever it stands.
#define TOKEN_PLAIN(R, X)                                                                              \
  R(X, y_o) R(X, s_n) R(X, c_c) R(X, i_d) R(X, i_d_i) R(X, c_plus_plus) R(X, numero) R(X, ok)         \
      R(X, veinticuatro_siete) R(X, a_a) R(X, celsius) R(X, fahrenheit) R(X, am) R(X, pm) R(X, p_ej_joined) \
      R(X, p_k_joined)                                                                                 \
      R(X, a_c_joined) R(X, d_c_joined) R(X, sociedad_anonima) R(X, sociedad_limitada) R(X, capital_variable) \
      R(X, esto_es) R(X, sociedad_anonima_bursatil) R(X, puntos_basicos) R(X, codigo_postal) R(X, square) \
      R(X, cubic) R(X, real_decreto) R(X, lunes_a_viernes) R(X, cuanto_baste_para) \
      R(X, lunes_a_sabado) R(X, lunes_a_domingo) \
      R(X, dia_mes_ano) R(X, volt_alternating) R(X, descanse_en_paz) R(X, denominacion_de_origen) \
      R(X, denominacion_de_origen_calificada) \
      R(X, minimo_comun_multiplo) R(X, maximo_comun_divisor) R(X, temperatura) R(X, sobre_el_nivel_del_mar) \
      R(X, metros_sobre_el_nivel_del_mar) R(X, dona_title) R(X, db_a) R(X, kwh_year) \
      R(X, que_en_paz_descanse) R(X, nacl) R(X, naoh) R(X, hba1c) R(X, paseo_title) R(X, diametro)      \
      R(X, cada_uno) R(X, newton_metro) R(X, newton_metro_cuadrado) R(X, por_persona) R(X, ida_y_vuelta) \
      R(X, mismo_tiempo) R(X, version_original) R(X, version_original_subtitulada) R(X, vose) R(X, tv) \
      R(X, uno_equis_dos)
// Readings that stand for a word before a name: only before a blank.
#define TOKEN_BEFORE_BLANK(R, X) R(X, calle) R(X, cuenta)
#define TOKEN_ROW(X, n) X(Action, a_##n, "token_dictionary:" #n) X(Text, t_##n, "tokens." #n)
// A letter whose abbreviation goes on after its period and a blank: the
// letter alone is read, and the rest is left to the abbreviations (p. ej.:
// ej. is ejemplo; a. m., p. m.: the letter's reading says the whole, and
// the m after it says nothing more; a. C., d. C. alike with their C; T.
// before mÃ¡x. or mÃ­n. the temperature; a. l. the light years, with their
// l as the C). The rest is the token after the point
// the text read so far was cut at, and the text after it is not read yet:
// its period is judged once that text has been read, as every
// abbreviation's is (read with the letter, p. ej. peras ended its sentence
// at ej., and son las 3 p. m. y llueve at m.).
#define TOKEN_LEADING(R, X) \
  R(X, letter_p, p_ej) R(X, letter_p, p_m) R(X, letter_a, a_m) R(X, letter_a, a_c) R(X, letter_d, d_c) \
  R(X, letter_s, s_n_m) R(X, letter_t, t_max) R(X, letter_t, t_min) R(X, letter_a, a_l)
#define LEADING_ROW(X, letter, n) X(Text, rest_##n, "tokens." #n "_rest") X(Text, t_##n, "tokens." #n "_letter")
// Readings counted by the number before them, singular after one: the
// millions of a currency as the economic pages write them after an
// amount (10 Mâ‚¬, 500 mdp, 105 mil MDD, 1 Mâ‚¬), a spread's percentage
// points (0,75 p.p., 1 p.p.: un punto porcentual), and the units written
// with the micro sign, which is no letter (5 Âµg: microgramos; the g
// alone was read, the sign unsaid).
#define TOKEN_COUNTED(R, X) \
  R(X, millones_de_euros, millon_de_euros) R(X, millones_de_pesos, millon_de_pesos) \
  R(X, millones_de_dolares, millon_de_dolares) R(X, microgramos, microgramo) R(X, microlitros, microlitro) \
  R(X, micrometros, micrometro) R(X, microsegundos, microsegundo) R(X, microfaradios, microfaradio) \
  R(X, microamperios, microamperio) R(X, centimetros_cubicos, centimetro_cubico) R(X, microvoltios, microvoltio) \
  R(X, micromoles, micromol) R(X, puntos_porcentuales, punto_porcentual) R(X, kilovatios_hora, kilovatio_hora) \
  R(X, veces_al_dia, vez_al_dia) R(X, veces_por_semana, vez_por_semana) R(X, veces_al_mes, vez_al_mes)
#define COUNTED_ROW(X, n, one) X(Action, a_##n, "token_dictionary:" #n) X(Text, t_##n, "tokens." #n) \
  X(Text, t_##one, "tokens." #one)

// The days of the week in its order, by their letters on a timetable and
// by their names: a span of days is read by place.
constexpr char kWeekLetters[] = "tokens.week.L tokens.week.M tokens.week.X tokens.week.J tokens.week.V tokens.week.S "
                                "tokens.week.D";
constexpr char kWeekDays[] = "tokens.week.lunes tokens.week.martes tokens.week.miercoles tokens.week.jueves "
                             "tokens.week.viernes tokens.week.sabado tokens.week.domingo";

// The months' short names in the year's order, as a date between marks
// writes them: read by place.
constexpr char kMonthNames[] = "tokens.month.ene tokens.month.feb tokens.month.mar tokens.month.abr tokens.month.may "
                               "tokens.month.jun tokens.month.jul tokens.month.ago tokens.month.sep tokens.month.oct "
                               "tokens.month.nov tokens.month.dic";
constexpr char kMonthNamesCapital[] = "tokens.month.Ene tokens.month.Feb tokens.month.Mar tokens.month.Abr "
                                      "tokens.month.May tokens.month.Jun tokens.month.Jul tokens.month.Ago "
                                      "tokens.month.Sep tokens.month.Oct tokens.month.Nov tokens.month.Dic";
constexpr char kMonthNamesUpper[] = "tokens.month.ENE tokens.month.FEB tokens.month.MAR tokens.month.ABR "
                                    "tokens.month.MAY tokens.month.JUN tokens.month.JUL tokens.month.AGO "
                                    "tokens.month.SEP tokens.month.OCT tokens.month.NOV tokens.month.DIC";
constexpr char kMonthNamesFull[] = "tokens.month.enero tokens.month.febrero tokens.month.marzo tokens.month.abril "
                                   "tokens.month.mayo tokens.month.junio tokens.month.julio tokens.month.agosto "
                                   "tokens.month.septiembre tokens.month.octubre tokens.month.noviembre "
                                   "tokens.month.diciembre";
constexpr char kMonthNamesFullCapital[] =
    "tokens.month.Enero tokens.month.Febrero tokens.month.Marzo tokens.month.Abril tokens.month.Mayo "
    "tokens.month.Junio tokens.month.Julio tokens.month.Agosto tokens.month.Septiembre tokens.month.Octubre "
    "tokens.month.Noviembre tokens.month.Diciembre";

#define SPAN_TOK_DICT_USES(X)                  \
  X(Stream, inp, "inp")                        \
  X(Dictionary, table, "token_dictionary")     \
  X(Value, upper, "inp.letcase=upper")         \
  X(Text, blank, "tokens.blank")               \
  X(Text, period, "tokens.period")             \
  X(Text, tilde, "tokens.tilde")               \
  X(Rule, uppercase, "mark_uppercase")         \
  X(Rule, end_of_word, "end_of_word")           \
  X(Rule, trailing_period, "process_trailing_period") \
  X(Short, no_sentence_end, "abbr_no_sentence_end")   \
  X(Action, a_letter_p, "token_dictionary:letter_p")  \
  X(Action, a_letter_a, "token_dictionary:letter_a")  \
  X(Action, a_letter_d, "token_dictionary:letter_d")  \
  X(Action, a_letter_s, "token_dictionary:letter_s")  \
  X(Action, a_letter_t, "token_dictionary:letter_t")  \
  X(Rule, singular, "preceding_span_sing")            \
  X(Value, digit, "inp.character_type=digit")         \
  X(Text, slash, "tokens.slash")                      \
  X(Text, hyphen, "punct.hyphen")                     \
  X(Action, a_cada, "token_dictionary:cada")          \
  X(Action, a_aperture, "token_dictionary:aperture")  \
  X(Text, t_aperture, "tokens.aperture")              \
  X(Action, a_codigo_postal_bare, "token_dictionary:codigo_postal_bare") \
  X(Action, a_real_decreto_bare, "token_dictionary:real_decreto_bare") \
  X(Short, last_token_type, "last_token_type")       \
  X(Short, number_token, "tt_number")                 \
  X(Text, letter_v, "char.v")                         \
  X(Text, volts_before, "tokens.volts_before_number")  \
  X(Text, t_cada, "tokens.cada")                      \
  X(Text, t_con, "tokens.con")                        \
  X(Set, interval_words, "tokens.interval_words")     \
  X(Action, a_star, "token_dictionary:star")          \
  X(Action, a_stars, "token_dictionary:stars")        \
  X(Text, t_star, "tokens.star")                      \
  X(Text, t_stars, "tokens.stars")                    \
  X(Action, a_stars_superior, "token_dictionary:stars_superior") \
  X(Text, t_stars_superior, "tokens.stars_superior")  \
  X(Texts, star_math, "tokens.star_math1..tokens.star_math6") \
  X(Action, a_star_class, "token_dictionary:star_class") \
  X(Texts, star_class, "tokens.star_class2..tokens.star_class5") \
  X(Set, star_places, "tokens.star_places")          \
  X(Stream, word, "word")                             \
  X(Action, a_loading, "token_dictionary:carga_y_descarga") \
  X(Text, t_loading, "tokens.carga_y_descarga")       \
  X(Set, loading_places, "tokens.loading_places")     \
  X(Action, a_social_security, "token_dictionary:seguridad_social") \
  X(Text, t_social_security, "tokens.seguridad_social") \
  X(Set, feminine_article, "abbr.feminine_article")   \
  X(Value, letter, "inp.character_type=letter")       \
  MINUTE_MARK_USES(X)                                 \
  X(Set, boat_words, "tokens.boat_words")             \
  X(Text, foot_after, "tokens.foot_after")            \
  X(Text, feet_after, "tokens.feet_after")            \
  MINUTE_SECOND_USES(X)                               \
  X(Text, second_after, "tokens.second_after")        \
  X(Texts, digits, "numbers.digit0..numbers.digit9")  \
  X(Texts, roman, "roman.I roman.V roman.X")          \
  X(Value, digit_type, "inp.character_type=digit")    \
  X(Texts, month_marks, "punct.hyphen tokens.period tokens.slash") \
  X(Text, date_mark, "tokens.slash")                  \
  X(Texts, match_words, "tokens.match_el tokens.match_al tokens.match_del")   \
  X(Set, shutter_seconds, "tokens.shutter.seconds")   \
  X(Text, shutter_one, "tokens.shutter.one")          \
  X(Texts, shutter_words, "tokens.shutter.ten tokens.shutter.hundred tokens.shutter.thousand tokens.shutter.a") \
  X(Texts, shutter_parts, "tokens.shutter.tenth tokens.shutter.hundredth tokens.shutter.thousandth "           \
                          "tokens.shutter.avo")                                                                \
  X(Rule, digits_reader, "convert_digits")            \
  X(Rule, spell_chars, "single_chars")                \
  X(Texts, tax_code_words, "tokens.tax_rfc tokens.tax_curp") \
  X(Short, spell_mode, "spell_mode")                  \
  X(Short, spell_alnum, "spell_mode_alnum")           \
  X(Short, slash_token, "tt_slash")                   \
  X(Short, after_measure_slash, "after_measure_slash") \
  X(Text, kelvin, "tokens.kelvin")                    \
  X(Text, hours_letter, "tokens.hours_letter")        \
  X(Text, clock_colon, "numbers.colon")               \
  X(Set, opened_words, "tokens.opened_words")         \
  X(Text, opened_month, "tokens.opened_month")        \
  X(Text, t_opened_months, "tokens.opened_months")    \
  X(Text, t_opened_month_one, "tokens.opened_month_one") \
  X(Text, t_of_diameter, "tokens.of_diameter")        \
  X(Set, number_last, "abbr.number_last")             \
  X(Texts, month_names, kMonthNames)                  \
  X(Texts, month_names_capital, kMonthNamesCapital)   \
  X(Texts, month_names_upper, kMonthNamesUpper)       \
  X(Texts, month_names_full, kMonthNamesFull)         \
  X(Texts, month_names_full_capital, kMonthNamesFullCapital) \
  X(Texts, week_letters, kWeekLetters)                \
  X(Texts, week_days, kWeekDays)                      \
  X(Text, week_to, "tokens.week.to")                  \
  X(Text, week_and, "tokens.week.and")                \
  X(Text, week_comma, "tokens.week.comma")            \
  X(Text, week_range, "tokens.week.range")            \
  X(Text, week_from, "tokens.week.from")              \
  X(Set, of, "abbr.of")                               \
  TOKEN_PLAIN(TOKEN_ROW, X) TOKEN_BEFORE_BLANK(TOKEN_ROW, X) TOKEN_LEADING(LEADING_ROW, X) \
  TOKEN_COUNTED(COUNTED_ROW, X) LANG_MASKED_STARS_USES(X)
RVM_USES(SpanTokDictUses, SPAN_TOK_DICT_USES);

// Moves at past the letter's period and the blanks after it; false when
// either is missing. The input step writes the blank after a lone letter's
// period twice ("p.  ej."): looked for as one blank, the rest was never
// found and the letter was read by its name ("pe ejemplo").
bool past_period_and_blanks(rvm::Rule& r, const SpanTokDictUses& u, const PtrVar& at) {
  return ::lang_common::text::past_period_and_blanks(r, u, at) != 0;
}

// A match's minute (gol en el 90'), read by the body the Portuguese
// program binds too.
bool minute_mark(rvm::Rule& r, const SpanTokDictUses& u, const PtrVar& start) {
  return lang_common::text::minute_mark(r, u, start);
}

// The word after the number that starts at the mark, past a blank or
// none (c/20 tabletas, c/12h), is no interval's: its letters are not of
// the interval words. No word after the number tells nothing.
bool counts_no_interval(rvm::Rule& r, const SpanTokDictUses& u, uint32_t mark) {
  uint32_t t = r.next_token(mark, u.inp);
  while (t != 0 && r.token_is(t, u.digit)) t = r.next_token(rvm::tok_right(t), u.inp);
  if (t != 0 && r.token_named(t, u.blank)) t = r.next_token(rvm::tok_right(t), u.inp);
  if (t == 0 || !r.token_is(t, u.letter)) return false;
  uint32_t last = t;
  for (uint32_t n = t; n != 0 && r.token_is(n, u.letter); n = r.next_token(rvm::tok_right(n), u.inp)) last = n;
  const PtrVar a = r.ptr_local(rvm::tok_left(t)), b = r.ptr_local(rvm::tok_right(last));
  return !r.in_set(u.interval_words, u.inp, a, b);
}

// The value of the run of digits from the token t (at most four), the
// token after it in *next; -1 when it is no such run.
int run_value(const rvm::Rule& r, const SpanTokDictUses& u, uint32_t t, uint32_t* next, int* count) {
  int value = 0;
  *count = 0;
  for (int d; t != 0 && (d = numbers::digit_value(r, u.digits, t)) >= 0; t = r.next_token(rvm::tok_right(t), u.inp)) {
    if (++*count > 4) return -1;
    value = value * 10 + d;
  }
  *next = t;
  return *count == 0 ? -1 : value;
}

// A school or sports year written as its two years, the second after the
// first (2025/26, 2024/2025): the slash gives way to a blank, and the two
// are read as the year they name is said (dos mil veinticinco
// veintisÃ©is). Any other numbers keep the slash's name (ley 3/2018).
bool year_span(rvm::Rule& r, const SpanTokDictUses& u, const PtrVar& start) {
  uint32_t slash = 0, next = 0;
  int first_digits = 0, second_digits = 0;
  const int first = run_value(r, u, r.next_token(start.get(), u.inp), &slash, &first_digits);
  if (first < 0 || first_digits != 4 || slash == 0 || !r.token_named(slash, u.slash)) return false;
  const int second = run_value(r, u, r.next_token(rvm::tok_right(slash), u.inp), &next, &second_digits);
  if (second < 0 || !(second_digits == 4 ? second == first + 1 : second_digits == 2 && second == (first + 1) % 100))
    return false;
  const PtrVar from = r.ptr_local(rvm::tok_left(slash)), to = r.ptr_local(rvm::tok_right(slash));
  const PtrVar after = r.ptr_local(next == 0 ? 0 : rvm::tok_left(next));
  if (next != 0 && !r.call(u.end_of_word, after)) return false;
  if (second_digits == 4 || second != 0) return r.insert(u.blank, from, to);
  // A season across a century's turn (1999/00): its second year is the
  // century's first, said whole (dos mil); the 00 alone read "cero".
  const int century = (first + 1) / 100;
  const uint8_t names[] = {u.blank.data()[0], u.digits[century / 10 % 10].data()[0], u.digits[century % 10].data()[0]};
  return r.insert(u.inp, 3, names, from, to);
}

// The digits of an identity number, seven (an NIE's) or eight (a DNI's).
constexpr int kFewestIdDigits = 7, kMostIdDigits = 8;

// The digits from the character t on, a point between two of them
// stepped over (12.345.678); *past is the character after them.
int id_digits(const rvm::Rule& r, const SpanTokDictUses& u, uint32_t t, uint32_t* past) {
  int n = 0;
  for (; t != 0 && n <= kMostIdDigits; t = r.next_token(rvm::tok_right(t), u.inp)) {
    if (r.token_is(t, u.digit)) {
      ++n;
      continue;
    }
    const uint32_t beyond = n == 0 ? 0 : r.next_token(rvm::tok_right(t), u.inp);
    if (!r.token_named(t, u.period) || beyond == 0 || !r.token_is(beyond, u.digit)) break;
  }
  *past = t;
  return n;
}

// The character t is a capital letter that ends the word.
bool capital_ends_word(const rvm::Rule& r, const SpanTokDictUses& u, uint32_t t) {
  if (t == 0 || !r.token_is(t, u.upper)) return false;
  const uint32_t after = r.next_token(rvm::tok_right(t), u.inp);
  return after == 0 || !r.token_is(after, u.letter);
}

// The character t is a hyphen and a capital letter after it ends the
// word; *letter is that letter.
bool hyphen_capital(const rvm::Rule& r, const SpanTokDictUses& u, uint32_t t, uint32_t* letter) {
  if (t == 0 || !r.token_named(t, u.hyphen)) return false;
  *letter = r.next_token(rvm::tok_right(t), u.inp);
  return capital_ends_word(r, u, *letter);
}

// An identity document's number with its letters parted from it by
// hyphens: a DNI's eight digits and its control letter (12.345.678-Z),
// an NIE's opening letter, seven digits and its control letter
// (X-1234567-L). The hyphens go, and the number and its letters are read
// as written together (12345678Z); named, they read "guion zeta", and the
// X a Roman ten.
bool id_number(rvm::Rule& r, const SpanTokDictUses& u, const PtrVar& start) {
  uint32_t t = r.next_token(start.get(), u.inp), opening = 0, letter = 0, past = 0;
  if (t != 0 && r.token_is(t, u.upper) && hyphen_capital(r, u, t, &letter)) return false;
  if (t != 0 && r.token_is(t, u.upper)) {
    opening = r.next_token(rvm::tok_right(t), u.inp);
    if (opening == 0 || !r.token_named(opening, u.hyphen)) return false;
    t = r.next_token(rvm::tok_right(opening), u.inp);
  }
  const int n = id_digits(r, u, t, &past);
  if (n < (opening != 0 ? kFewestIdDigits : kMostIdDigits) || n > kMostIdDigits) return false;
  const bool hyphened = hyphen_capital(r, u, past, &letter);
  // An NIE's control letter may follow its digits with no hyphen
  // (Y-1234567L); the opening hyphen still goes, or the Y read as the word y.
  if (!hyphened && (opening == 0 || !capital_ends_word(r, u, past))) return false;
  if (hyphened && !r.erase_between_marks(u.inp, rvm::tok_left(past), rvm::tok_right(past))) return false;
  if (opening != 0) r.erase_between_marks(u.inp, rvm::tok_left(opening), rvm::tok_right(opening));
  return true;
}

// A tax or a population register's code after its word (RFC
// GODE561231GR8, CURP GODE561231HDFRRN09): its capitals and digits said
// one by one, as its owner spells it out, where its letters were read as
// a word and its digits as a number. The word stands a blank before it,
// as it is read by then (RFC spelled, erre efe ce; CURP a word), in
// either case.
constexpr int kFewestTaxCodeChars = 10, kMostTaxCodeChars = 18;
bool tax_code(rvm::Rule& r, const SpanTokDictUses& u, const PtrVar& start, PtrVar& end) {
  namespace nc = ::lang_common::text::numbers;
  const uint32_t gap = r.token_before(start.get(), u.inp);
  if (gap == 0 || !r.token_named(gap, u.blank)) return false;
  bool after_word = false;
  for (const Text& w : u.tax_code_words) {
    uint32_t from = 0;
    if (!nc::spells_before_any_case(r, u.inp, rvm::tok_left(gap), w, &from)) continue;
    const uint32_t before = r.token_before(from, u.inp);
    after_word = after_word || before == 0 || !r.token_is(before, u.letter);
  }
  if (!after_word) return false;
  int chars = 0, digits = 0;
  uint32_t at = start.get();
  for (uint32_t t = r.next_token(at, u.inp); t != 0 && chars <= kMostTaxCodeChars; t = r.next_token(at, u.inp)) {
    const bool digit = r.token_is(t, u.digit);
    if (!digit && !(r.token_is(t, u.letter) && r.token_is(t, u.upper))) break;
    digits += digit ? 1 : 0;
    ++chars;
    at = rvm::tok_right(t);
  }
  const PtrVar past = r.ptr_local(at);
  if (chars < kFewestTaxCodeChars || chars > kMostTaxCodeChars || digits == 0 || digits == chars ||
      !r.call(u.end_of_word, past))
    return false;
  // Spelled as an alphanumeric string is, so that every letter is named
  // (the vowels and the y were left as letters and ran together: equisy).
  const int16_t mode = u.spell_mode.get(r);
  u.spell_mode.set(r, u.spell_alnum.get(r));
  const bool spelled = r.call(u.spell_chars, start, past);
  u.spell_mode.set(r, mode);
  return spelled && end.set(r, past.get());
}

// A supply's volts of alternating current written against the frequency
// after them (230V~50Hz): the tilde, the current's sign, gives way to a
// blank, and the V after its number and the frequency are read as a sheet
// that spaces them is (230 V~ 50 Hz). Against the digits, the tilde was
// read as the approximation's sign and the V as the letter.
bool volts_against_frequency(rvm::Rule& r, const SpanTokDictUses& u, const PtrVar& start) {
  if (u.last_token_type.get(r) != u.number_token.get(r)) return false;
  const uint32_t volt = r.next_token(start.get(), u.inp);
  if (volt == 0 || !r.token_named(volt, u.t_volt_alternating)) return false;
  const uint32_t tilde = r.next_token(rvm::tok_right(volt), u.inp);
  if (tilde == 0 || !r.token_named(tilde, u.tilde)) return false;
  const uint32_t digit = r.next_token(rvm::tok_right(tilde), u.inp);
  if (digit == 0 || !r.token_is(digit, u.digit)) return false;
  const PtrVar from = r.ptr_local(rvm::tok_left(tilde)), to = r.ptr_local(rvm::tok_right(tilde));
  return r.insert(u.blank, from, to);
}

// A light's colour temperature written against its number (bombilla
// 2700K, 6500K): the K after four or five digits ends the word, and a
// blank goes before it, so that it is read as a sheet that spaces it is
// (2700 K: kelvin), where the letter was named. Fewer digits are a
// screen's (4K) or a thousand's (35K).
constexpr int kFewestKelvinDigits = 4, kMostKelvinDigits = 5;
bool kelvin_against_number(rvm::Rule& r, const SpanTokDictUses& u, const PtrVar& start) {
  uint32_t t = r.next_token(start.get(), u.inp);
  int digits = 0;
  for (; t != 0 && r.token_is(t, u.digit) && digits <= kMostKelvinDigits; t = r.next_token(rvm::tok_right(t), u.inp))
    ++digits;
  if (digits < kFewestKelvinDigits || digits > kMostKelvinDigits || t == 0 || !r.token_named(t, u.kelvin) ||
      !capital_ends_word(r, u, t))
    return false;
  r.insert_before(u.blank, r.ptr_local(rvm::tok_left(t)));
  return true;
}

// A cosmetic's period after opening, the open jar's months written against
// their number after its PAO (PAO 12M: doce meses, PAO 1M: un mes), where
// the letter was named. Elsewhere the M stays what it was (a size, 12M).
constexpr int kMostOpenedMonthDigits = 2;
bool months_after_opening(rvm::Rule& r, const SpanTokDictUses& u, const PtrVar& start) {
  if (!::lang_common::text::word_before_in(r, u, start.get(), u.opened_words)) return false;
  const uint32_t first = r.next_token(start.get(), u.inp);
  uint32_t t = first;
  int digits = 0;
  for (; t != 0 && r.token_is(t, u.digit) && digits <= kMostOpenedMonthDigits;
       t = r.next_token(rvm::tok_right(t), u.inp))
    ++digits;
  if (digits == 0 || digits > kMostOpenedMonthDigits || !r.token_named(t, u.opened_month) ||
      !capital_ends_word(r, u, t))
    return false;
  const bool one = digits == 1 && r.token_named(first, u.digits[1]);
  return r.insert(one ? u.t_opened_month_one : u.t_opened_months, r.ptr_local(rvm::tok_left(t)),
                  r.ptr_local(rvm::tok_right(t)));
}

// The diameter's sign written against its number (tubo Ø50, ø12 mm): the
// sign's reading, then a blank before the digits, which are read as the
// number they are. The token was read whole, the sign as a letter.
bool diameter_against_number(rvm::Rule& r, const SpanTokDictUses& u, const PtrVar& start) {
  const uint32_t sign = r.next_token(start.get(), u.inp);
  const uint32_t digit = sign == 0 ? 0 : r.next_token(rvm::tok_right(sign), u.inp);
  if (digit == 0 || !r.token_is(digit, u.digit)) return false;
  const PtrVar from = r.ptr_local(rvm::tok_left(sign)), to = r.ptr_local(rvm::tok_right(sign));
  if (r.lookup(u.table, from, to) != u.a_diametro || !r.insert(u.t_diametro, from, to)) return false;
  r.insert_before(u.blank, r.ptr_local(rvm::tok_left(digit)));
  return true;
}

// A parish book's or a chronicle's date with its month in Roman numerals
// (12-IV-1801, 5.VI.1850, 3/XII/1790), read by the step the Italian
// program binds too: its marks become slashes and its month digits, so
// that the date is read as any other (el doce de abril de mil ochocientos
// uno), where the numeral was read as an ordinal between the marks' names.
bool roman_month_date(rvm::Rule& r, const SpanTokDictUses& u, const PtrVar& start) {
  return lang_common::text::numbers::roman_month_date(r, u, start.get());
}

// So is a ticket's or a form's date with its month's short name between
// the marks (15/ene/2026, 3-Mar-2025: el quince de enero de dos mil
// veintiséis), where the marks' names were said about the letters (quince
// barra ene barra); the name in small letters, with its capital or in
// capitals (15/ENE/2026), and the whole name too (1/mayo/2024), where the
// slashes' names were said about it.
bool month_name_date(rvm::Rule& r, const SpanTokDictUses& u, const PtrVar& start) {
  const PtrVar at = r.ptr_local();
  return lang_common::text::numbers::month_date_by(r, u, start.get(), [&](uint32_t, uint32_t from, uint32_t* end) {
    for (const rvm::use::Texts* names : {&u.month_names, &u.month_names_capital, &u.month_names_upper,
                                         &u.month_names_full, &u.month_names_full_capital})
      for (std::size_t m = 0; m < names->member.size(); ++m) {
        at.set(r, from);
        if (!r.consume(names->member[m], at)) continue;
        const uint32_t next = lang_common::text::numbers::char_after(r, u.inp, at.get());
        if (next != 0 && r.token_is(next, u.letter)) continue;
        *end = at.get();
        return static_cast<int>(m) + 1;
      }
    return 0;
  });
}

// A numeric date with hyphens between its day, its month and its year
// (vence el 31-12-2026, 5-3-2025), as forms and notices write it: read as
// the same date with slashes is, where the hyphens were named between
// three numbers.
constexpr int kMostMonthDigits = 2, kLastMonth = 12;
bool hyphen_numeric_date(rvm::Rule& r, const SpanTokDictUses& u, const PtrVar& start) {
  namespace n = lang_common::text::numbers;
  return n::month_date_by(r, u, start.get(), [&](uint32_t mark, uint32_t from, uint32_t* end) {
    if (!r.token_named(mark, u.hyphen)) return 0;
    const struct {
      const rvm::use::Stream& inp;
      const rvm::use::Value& digit_type;
      const rvm::use::Texts& digit;
    } d{u.inp, u.digit_type, u.digits};
    const int digits = n::digit_run(r, d, from, end, kMostMonthDigits + 1);
    if (digits < 1 || digits > kMostMonthDigits) return 0;
    const int month = n::digits_value(r, d, from, digits);
    return month >= 1 && month <= kLastMonth ? month : 0;
  });
}

// A shutter's time, one over a number of two to four digits before the
// second's s or word (1/250 s, 1/60 segundo, 1/1000 segundos), is a
// fraction of a second: its denominator is the number's words with the
// partitive's -avo, which takes the place of a ten's last a (un doscientos
// cincuentavo de segundo, un sesentavo), and ten, a hundred and a thousand
// are their ordinals (un décimo, un centésimo, un milésimo). The slash
// was named (uno barra doscientos cincuenta segundos). One digit under the
// bar is the fraction reader's (1/8 s: un octavo de segundo).
bool shutter_time(rvm::Rule& r, const SpanTokDictUses& u, const PtrVar& start, const PtrVar& end) {
  namespace nc = ::lang_common::text::numbers;
  const uint32_t one = nc::char_after(r, u.inp, start.get());
  if (numbers::digit_value(r, u.digits, one) != 1) return false;
  const uint32_t slash = nc::char_after(r, u.inp, nc::past(one));
  if (slash == 0 || !r.token_named(slash, u.slash)) return false;
  const uint32_t first = nc::char_after(r, u.inp, nc::past(slash));
  uint32_t after = 0;
  int count = 0;
  if (run_value(r, u, first, &after, &count) < 0 || count < 2 || numbers::digit_value(r, u.digits, first) == 0)
    return false;
  if (after == 0 || !r.token_named(after, u.blank)) return false;
  // The second's s or its word.
  const PtrVar unit = r.ptr_local(nc::past(after)), tail = r.ptr_local(nc::past(after));
  if (::lang_common::text::over_run(r, u, tail, u.letter) == 0 || !r.in_set(u.shutter_seconds, u.inp, unit, tail))
    return false;
  const uint32_t unit_end = tail.get();
  if (!r.call(u.end_of_word, tail)) return false;
  tail.set(r, unit_end);
  // Read as a number after its slash is: masculine, its gender settled
  // here (doscientos), where the agreement pass took the words after it
  // for its noun (una doscient cincuentavo).
  const PtrVar from = r.ptr_local(nc::past(slash)), to = r.ptr_local(nc::before(after));
  const int16_t last = u.last_token_type.get(r);
  u.last_token_type.set(r, u.slash_token.get(r));
  r.call(u.digits_reader, from, to);
  u.last_token_type.set(r, last);
  to.set(r, nc::before(after));
  // What of the words gives way to the part's ending: diez, cien or mil
  // as a word of its own, else a ten's last a; any other word keeps its
  // letters before -avo (quinceavo, quinientosavo).
  const PtrVar cut = r.ptr_local(to.get());
  const std::size_t words = u.shutter_words.member.size();
  std::size_t k = 0;
  for (; k < words; ++k) {
    const uint32_t at = numbers::ends_with(r, u.inp, from.get(), to.get(), u.shutter_words.member[k]);
    const bool whole = k + 1 < words;
    if (at == 0 || (whole && at != from.get() && !r.token_named(nc::char_before(r, u.inp, at), u.blank))) continue;
    cut.set(r, at);
    break;
  }
  if (!r.insert(u.shutter_parts.member[k < words ? k : words - 1], cut, tail)) return false;
  const PtrVar head = r.ptr_local(start.get()), bar = r.ptr_local(nc::past(slash));
  if (!r.insert(u.shutter_one, head, bar)) return false;
  // The reading takes the second's s too: the token ends after it.
  return end.set(r, tail.get());
}

// The place in the week of the day letter t, a capital that is a word of
// its own; -1 when it is none.
int week_letter(const rvm::Rule& r, const SpanTokDictUses& u, uint32_t t) {
  if (!capital_ends_word(r, u, t)) return -1;
  for (std::size_t k = 0; k < u.week_letters.member.size(); ++k)
    if (r.token_named(t, u.week_letters.member[k])) return static_cast<int>(k);
  return -1;
}

// The digits from the character t on, at most most of them: their count,
// and *past the character after them.
int digit_run(const rvm::Rule& r, const SpanTokDictUses& u, uint32_t t, int most, uint32_t* past) {
  int n = 0;
  for (; t != 0 && r.token_is(t, u.digit) && n <= most; t = r.next_token(rvm::tok_right(t), u.inp)) ++n;
  *past = t;
  return n;
}

// A timetable's lone day letter before its range of hours (V 9-15 h, S
// 9-14h, S 9:00-14:00): the day's name (viernes, sábado), where the V
// was read as a Roman fifth and the S named. Without the hours after it,
// their h or their minutes, a lone letter keeps its reading (talla S).
constexpr int kMostHourDigits = 2, kMinuteDigits = 2;

// An hour of one or two digits from the token t on, with its minutes
// after a colon or none: false when there is none; *next := the token
// after it (0 at the input's end), *clock := whether the minutes were
// there.
bool past_hour(rvm::Rule& r, const SpanTokDictUses& u, uint32_t t, uint32_t* next, bool* clock) {
  const int n = digit_run(r, u, t, kMostHourDigits, next);
  *clock = false;
  if (n == 0 || n > kMostHourDigits) return false;
  if (*next == 0 || !r.token_named(*next, u.clock_colon)) return true;
  if (digit_run(r, u, r.next_token(rvm::tok_right(*next), u.inp), kMinuteDigits, next) != kMinuteDigits) return false;
  *clock = true;
  return true;
}

bool day_letter_before_hours(rvm::Rule& r, const SpanTokDictUses& u, const PtrVar& start, PtrVar& end) {
  namespace nc = ::lang_common::text::numbers;
  const uint32_t letter = nc::char_after(r, u.inp, start.get());
  const int place = week_letter(r, u, letter);
  if (place < 0) return false;
  uint32_t t = r.next_token(rvm::tok_right(letter), u.inp);
  if (t == 0 || !r.token_named(t, u.blank)) return false;
  bool opening_clock = false, closing_clock = false;
  if (!past_hour(r, u, r.next_token(rvm::tok_right(t), u.inp), &t, &opening_clock) || t == 0 ||
      !r.token_named(t, u.hyphen) ||
      !past_hour(r, u, r.next_token(rvm::tok_right(t), u.inp), &t, &closing_clock))
    return false;
  // Clock times need no h after them (S 9:00-14:00).
  if (!(opening_clock && closing_clock)) {
    if (t != 0 && r.token_named(t, u.blank)) t = r.next_token(rvm::tok_right(t), u.inp);
    if (t == 0 || !r.token_named(t, u.hours_letter)) return false;
    const uint32_t after = r.next_token(rvm::tok_right(t), u.inp);
    if (after != 0 && r.token_is(after, u.letter)) return false;
  }
  const PtrVar from = r.ptr_local(nc::before(letter)), to = r.ptr_local(nc::past(letter));
  if (!r.insert(u.week_days.member[static_cast<std::size_t>(place)], from, to)) return false;
  return end.set(r, to.get());
}

// A timetable's days written as their letters with a between them or
// listed with commas and y (de L a V, de M a D, L, J y V): the days'
// names (de lunes a viernes, lunes, jueves y viernes), as the joined L-V
// is read; the letters were named and the V read as a Roman five (ele a
// quinta). Only days in the week's order, the list ending in a or y, are
// days (tallas de S a M, S, M y L keep their letters).
constexpr int kMostWeekLetters = 7;
bool week_letters_span(rvm::Rule& r, const SpanTokDictUses& u, const PtrVar& start, PtrVar& end) {
  namespace nc = ::lang_common::text::numbers;
  uint32_t letters[kMostWeekLetters];
  int places[kMostWeekLetters];
  letters[0] = nc::char_after(r, u.inp, start.get());
  places[0] = week_letter(r, u, letters[0]);
  if (places[0] < 0) return false;
  int n = 1;
  bool closed = false;
  bool joined = false;
  uint32_t hyphen = 0;
  while (n < kMostWeekLetters && !closed) {
    // A comma and a blank, or a blank, a or y and a blank, then the next
    // letter; or a hyphen between two letters alone.
    uint32_t t = nc::char_after(r, u.inp, nc::past(letters[n - 1]));
    if (n == 1 && t != 0 && r.token_named(t, u.hyphen)) {
      joined = closed = true;
      hyphen = t;
    } else if (t != 0 && r.token_named(t, u.week_comma)) {
      t = nc::char_after(r, u.inp, nc::past(t));
      if (t == 0 || !r.token_named(t, u.blank)) break;
    } else {
      if (t == 0 || !r.token_named(t, u.blank)) break;
      t = nc::char_after(r, u.inp, nc::past(t));
      if (t == 0 || !(r.token_named(t, u.week_to) || r.token_named(t, u.week_and))) break;
      closed = true;
      t = nc::char_after(r, u.inp, nc::past(t));
      if (t == 0 || !r.token_named(t, u.blank)) break;
    }
    letters[n] = nc::char_after(r, u.inp, nc::past(t));
    places[n] = week_letter(r, u, letters[n]);
    if (places[n] <= places[n - 1]) return false;
    ++n;
  }
  if (!closed || n < 2 || places[n - 1] < 0) return false;
  // Joined by a hyphen the span says its de, as the table's L-V does,
  // unless the text has it (de L-V: de de lunes was said); the table reads
  // the spans it holds where the de is not written.
  const bool after_of = ::lang_common::text::word_before_in(r, u, start.get(), u.of);
  if (joined && !after_of) {
    const PtrVar whole = r.ptr_local(nc::past(letters[1]));
    if (r.lookup(u.table, start, whole) >= 0) return false;
  }
  const PtrVar from = r.ptr_local(), to = r.ptr_local();
  uint32_t last_end = 0;
  for (int k = n - 1; k >= 0; --k) {
    from.set(r, nc::before(letters[k]));
    to.set(r, nc::past(letters[k]));
    // The de goes inside the token's reading, which is read again.
    const bool with_of = k == 0 && joined && !after_of;
    if (!r.insert(with_of ? u.week_from : u.week_days.member[places[k]], from, to)) return false;
    if (with_of) r.insert_before(u.week_days.member[places[k]], to);
    if (k == n - 1) last_end = to.get();
    // The hyphen is said as the span's a.
    if (k == 1 && joined) {
      from.set(r, nc::before(hyphen));
      to.set(r, nc::past(hyphen));
      if (!r.insert(u.week_range, from, to)) return false;
    }
  }
  return end.set(r, last_end);
}

bool span_tok_dict(rvm::Rule& r, const SpanTokDictUses& u, PtrVar start, PtrVar end) {
  if (week_letters_span(r, u, start, end) || day_letter_before_hours(r, u, start, end) || id_number(r, u, start) ||
      tax_code(r, u, start, end) ||
      ::lang_common::text::boat_feet(r, u, start) || minute_mark(r, u, start) || year_span(r, u, start) ||
      shutter_time(r, u, start, end) || roman_month_date(r, u, start) || hyphen_numeric_date(r, u, start) ||
      month_name_date(r, u, start) || volts_against_frequency(r, u, start) || diameter_against_number(r, u, start) ||
      kelvin_against_number(r, u, start) || months_after_opening(r, u, start))
    return true;
  const int32_t action = r.lookup(u.table, start, end);
  if (action < 0) return false;
  const uint32_t first = r.next_token(start.get(), u.inp);
  const rvm::ShortVar capital = r.short_local(first != 0 && r.token_is(first, u.upper) ? 1 : 0);
  const rvm::use::Text* reading = nullptr;
  bool needs_blank = false;
#define TOKEN_CASE(X, n) \
  if (action == u.a_##n) {  \
    reading = &u.t_##n;     \
    needs_blank = blank;    \
  }
  {
    bool blank = false;
    TOKEN_PLAIN(TOKEN_CASE, X)
    blank = true;
    TOKEN_BEFORE_BLANK(TOKEN_CASE, X)
  }
#undef TOKEN_CASE
  // After a unit's slash the unit is one (250.000/µL: por microlitro).
#define COUNTED_CASE(X, n, one)                                                                   \
  if (action == u.a_##n) {                                                                        \
    const PtrVar at = r.ptr_local(start.get());                                                   \
    reading = u.after_measure_slash.get(r) == 1 || r.call(u.singular, at) ? &u.t_##one : &u.t_##n; \
  }
  TOKEN_COUNTED(COUNTED_CASE, X)
#undef COUNTED_CASE
  const PtrVar rest = r.ptr_local();
  bool leading = false;
#define LEADING_CASE(X, letter, n)                                                           \
  if (reading == nullptr && action == u.a_##letter) {                                        \
    rest.set(r, end.get());                                                                  \
    if (past_period_and_blanks(r, u, rest) && r.consume(u.rest_##n, rest) &&                 \
        r.call(u.end_of_word, rest)) {                                                       \
      reading = &u.t_##n;                                                                    \
      leading = true;                                                                        \
    }                                                                                        \
  }
  TOKEN_LEADING(LEADING_CASE, X)
#undef LEADING_CASE
  // c/ against a number is "cada" (c/8 h, cada ocho horas: a dose's
  // interval); its slash goes for a blank, so the number is read apart.
  // Before a word that measures no interval it is "con": a pack's count
  // (caja c/20 tabletas, con veinte), which read cada veinte.
  const PtrVar slash_end = r.ptr_local();
  if (action == u.a_cada) {
    if (!::lang_common::text::slash_before_digit(r, u, end, slash_end)) return false;
    reading = counts_no_interval(r, u, slash_end.get()) ? &u.t_con : &u.t_cada;
  }
  // So is a lens's f/ (f/2.8: efe dos coma ocho); elsewhere the letter.
  if (action == u.a_aperture) {
    if (!::lang_common::text::slash_before_digit(r, u, end, slash_end)) return false;
    reading = &u.t_aperture;
  }
  // A hotel's class written with the asterisk against its digit (4*): the
  // asterisk gives way to the stars it stands for, and the number is read
  // again before them, agreeing (cuatro estrellas, una estrella). Followed
  // by more of the word or by a sum's sign (4*5, 3*-5), it is no class.
  if (action == u.a_star || action == u.a_stars || action == u.a_stars_superior) {
    if (!r.call(u.end_of_word, end)) return false;
    const uint32_t next = r.next_token(end.get(), u.inp);
    if (next != 0 && r.token_is(next, u.digit)) return false;
    for (const rvm::use::Text& sign : u.star_math)
      if (next != 0 && r.token_named(next, sign)) return false;
    // The asterisk, and the class's S after it (4*S: superior).
    uint32_t star = r.token_before(end.get(), u.inp);
    if (star != 0 && action == u.a_stars_superior) star = r.token_before(rvm::tok_left(star), u.inp);
    if (star == 0) return false;
    const PtrVar from = r.ptr_local(rvm::tok_left(star));
    const rvm::use::Text& stars = action == u.a_star ? u.t_star : action == u.a_stars ? u.t_stars : u.t_stars_superior;
    return r.insert(stars, from, end);
  }
  // A street's C/D after the word of its bay or its hours (zona de C/D,
  // horario de C/D) is carga y descarga, where the letters and the slash
  // were named; elsewhere (grupo C/D) they stay.
  if (action == u.a_loading) {
    constexpr int kLoadingReach = 2;
    if (!::lang_common::text::word_earlier_in(r, u, start.get(), u.loading_places, kLoadingReach)) return false;
    reading = &u.t_loading;
    capital.set(r, int16_t{0});
  }
  // A payslip's S.S. after la is the Seguridad Social (alta en la S.S.),
  // where its letters were spelled; elsewhere they stay.
  if (action == u.a_social_security) {
    if (!::lang_common::text::word_before_in(r, u, start.get(), u.feminine_article)) return false;
    reading = &u.t_social_security;
    capital.set(r, int16_t{0});
  }
  // A hotel's class written as its asterisks alone, after its word or its
  // capitalised name of a few words (Hotel Sol***, Hotel Gran Via ****,
  // hostal **): the stars counted (tres estrellas), where each asterisk's
  // name was said; elsewhere (a line of them, a footnote's) the names stay.
  if (action == u.a_star_class) {
    if (!r.call(u.end_of_word, end)) return false;
    int count = 0;
    for (uint32_t t = r.next_token(start.get(), u.inp); t != 0 && rvm::tok_left(t) != end.get();
         t = r.next_token(rvm::tok_right(t), u.inp))
      ++count;
    if (count < 2 || count > 5) return false;
    constexpr int kNameWords = 3;
    uint32_t at = start.get();
    bool placed = ::lang_common::text::word_before_in(r, u, at, u.star_places);
    for (int k = 0; k < kNameWords && !placed; ++k) {
      const uint32_t word_at = r.context(at, u.word, rvm::leftwards);
      const uint32_t name = word_at == 0 ? 0 : r.token_before(word_at, u.word);
      const uint32_t first = name == 0 ? 0 : r.next_token(rvm::tok_left(name), u.inp);
      if (first == 0 || !r.token_is(first, u.upper)) break;
      at = rvm::tok_left(name);
      placed = ::lang_common::text::word_before_in(r, u, at, u.star_places);
    }
    // Elsewhere those hiding a card's or an account's digits (Tarjeta ****
    // 1234, **** **** 5678) say nothing, where each asterisk's name was said.
    if (!placed && ::lang_common::text::masked_stars_end(r, ::lang_common::text::masked_stars(u), start.get()) != 0)
      return r.erase(u.inp, start, end);
    return placed && r.insert(u.star_class[count], start, end);
  }
  // A postcode's capitals without their points (CP 28013) are cÃ³digo
  // postal as C.P. is, but only before its number: elsewhere they are the
  // letters (el CP de la tabla). So is a decree's RD (RD 1/2007: real
  // decreto, as R.D.; la RD de Congo stays spelled).
  if (action == u.a_codigo_postal_bare || action == u.a_real_decreto_bare) {
    const uint32_t blank = r.next_token(end.get(), u.inp);
    const uint32_t digit = blank == 0 ? 0 : r.next_token(rvm::tok_right(blank), u.inp);
    if (blank == 0 || !r.token_named(blank, u.blank) || digit == 0 || !r.token_is(digit, u.digit)) return false;
    reading = action == u.a_codigo_postal_bare ? &u.t_codigo_postal : &u.t_real_decreto;
  }
  // The tilde marks the volts of alternating current only where a number
  // counts them (230V~, 220-240 V~); elsewhere the V is the letter (la
  // V~), which read alone is a Roman numeral (quinto). Before its number,
  // as a sheet's heading writes it (Tensión: V~ 230), it names the unit
  // the number counts: voltios.
  if (action == u.a_volt_alternating && u.last_token_type.get(r) != u.number_token.get(r)) {
    const uint32_t blank = r.next_token(end.get(), u.inp);
    const uint32_t digit = blank == 0 ? 0 : r.next_token(rvm::tok_right(blank), u.inp);
    const bool before_number = blank != 0 && r.token_named(blank, u.blank) && digit != 0 && r.token_is(digit, u.digit);
    reading = before_number ? &u.volts_before : &u.letter_v;
  }
  // An engine's cc counts cubic centimetres only after its number (1.998
  // cc); elsewhere (con cc a Juan) its letters are read.
  if (action == u.a_centimetros_cubicos && u.last_token_type.get(r) != u.number_token.get(r)) reading = nullptr;
  // So do the times of a dose or a watering (3 v/dÃ­a: veces al dÃ­a).
  if ((action == u.a_veces_al_dia || action == u.a_veces_por_semana || action == u.a_veces_al_mes) &&
      u.last_token_type.get(r) != u.number_token.get(r))
    reading = nullptr;
  // The diameter's sign only before its number (a screw's, before 3,5 mm);
  // elsewhere it is the letter.
  // After a number and its unit it says what the number measures (maceta de
  // 13 cm Ø: de diámetro), where the letter's o was said.
  if (action == u.a_diametro) {
    uint32_t next = r.next_token(end.get(), u.inp);
    if (next != 0 && r.token_named(next, u.blank)) next = r.next_token(rvm::tok_right(next), u.inp);
    if (next == 0 || !r.token_is(next, u.digit))
      reading = ::lang_common::text::second_word_before_in(r, u, start.get(), u.number_last) ? &u.t_of_diameter
                                                                                             : nullptr;
  }
  if (reading == nullptr) return false;
  if (needs_blank) {
    const uint32_t next = r.next_token(end.get(), u.inp);
    if (next == 0 || !r.token_named(next, u.blank)) return false;
  }
  if (!r.insert(*reading, start, end)) return false;
  if (slash_end.get() != 0) r.insert(u.blank, end, slash_end);
  r.call(u.uppercase, start, capital);
  // A period after the token is its own, as an abbreviation's is, where
  // the sentence goes on after it (el nÃºm. 5, p. ej. peras).
  // The letter's own period is inside its abbreviation, whose rest is
  // there: it ends no sentence, even before the capital of a. C.
  if (leading) u.no_sentence_end.set(r, int16_t{1});
  // A wine's D.O. names the region after it (D.O. Rioja), as a title names
  // its name: its period ends no sentence before the blank and the name;
  // so does the qualified one's D.O.Ca.
  if (action == u.a_denominacion_de_origen || action == u.a_denominacion_de_origen_calificada) {
    const uint32_t period = r.next_token(end.get(), u.inp);
    const uint32_t blank = period == 0 ? 0 : r.next_token(rvm::tok_right(period), u.inp);
    const uint32_t name = blank == 0 ? 0 : r.next_token(rvm::tok_right(blank), u.inp);
    if (period != 0 && r.token_named(period, u.period) && blank != 0 && r.token_named(blank, u.blank) && name != 0 &&
        r.token_is(name, u.upper))
      u.no_sentence_end.set(r, int16_t{1});
  }
  const PtrVar result = r.ptr_local(end.get());
  r.call(u.trailing_period, start, end, result);
  return true;
}

#define TOK_DICT_USES(X)         \
  X(Short, lang, "cur_lang")     \
  X(Short, spanish, "span_lang") \
  X(Rule, callee, "span_tok_dict")
RVM_USES(TokDictUses, TOK_DICT_USES);

// The language hook the shared token lookup calls: the Castilian table,
// and no entry of its own for another language in force.
bool tok_dict(rvm::Rule& r, const TokDictUses& u, PtrVar start, PtrVar end) {
  if (u.lang.get(r) != u.spanish.get(r)) return true;
  return r.call(u.callee, start, end);
}

}  // namespace

RVM_SHARED_LOCALS(span_tok_dict, 20);
RVM_SHARED(tok_dict);

}  // namespace eses61::text
