// The German token dictionary (action dictionary 13): whole tokens
// written with signs that have a fixed spoken form ("i.A.", "24/7", "C++")
// are replaced by the words they are read as; the walk then reads those
// like any other letters. A capitalised token at a sentence's start keeps
// its capital where its reading begins with the designated letter
// ("U.a." reads "Unter anderem"). And the input reader the number rules
// look ahead with.
#include <algorithm>
#include <cstdint>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Languages/dede61/dede61_program.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/minute_mark.h"
#include "Engine/Languages/dede61/numbers/one_agreement.h"
#include "Engine/Languages/dede61/text/chars.h"
#include "Engine/Languages/dede61/tokens/day_list.h"
#include "Engine/Languages/dede61/tokens/league_counts.h"
#include "Engine/Languages/dede61/text/text.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"

namespace dede61::text {
namespace {

#define TOK_DICT_USES(X)                          \
  X(Short, language, "current_language")          \
  X(Short, german, "german_language")             \
  X(Rule, german_tok_dict, "ger_tok_dict")
RVM_USES(TokDictUses, TOK_DICT_USES);

bool tok_dict(rvm::Rule& r, const TokDictUses& u, rvm::PtrVar left, rvm::PtrVar right) {
  r.clear_fence();
  if (u.language.get(r) != u.german.get(r)) return true;
  return r.call(u.german_tok_dict, left, right);
}

// The dictionary's actions: each inserts its one reading (tokens.<name>).
#define GER_TOKENS(R, X)                                                                                  \
  R(X, c_plus_plus) R(X, c_sharp) R(X, rund_um_die_uhr) R(X, im_auftrag) R(X, in_vertretung)              \
      R(X, unter_umstaenden) R(X, zu_haenden) R(X, oder_aehnliches) R(X, und_aehnliches) R(X, siehe_oben) \
      R(X, siehe_unten) R(X, unter_anderem) R(X, vor_allem) R(X, eingetragener_verein) R(X, und_oder)     \
      R(X, ohne_befund)                                                                                     \
      R(X, ohne_gewaehr) R(X, care_of) R(X, okay) R(X, plus_minus) R(X, weiblich_maennlich_divers)  \
      R(X, maennlich_weiblich_divers) R(X, steuerung) R(X, schwarzweiss) R(X, dpi) \
      R(X, zum_beispiel) R(X, das_heisst) R(X, dieses_monats) R(X, dieses_jahres) R(X, in_der_regel)          \
      R(X, in_der_fassung) R(X, in_verbindung_mit)                                                        \
      R(X, in_hoehe_von) R(X, im_sinne_des) R(X, im_sinne_von) R(X, pro_jahr) R(X, cum_tempore)                  \
      R(X, sine_tempore) GER_UNIT_TOKENS(R, X) GER_LETTER_UNIT_TOKENS(R, X) R(X, euro) R(X, us_dollar) \
      R(X, franken) R(X, email) \
      R(X, usa) R(X, cdu_csu) R(X, mdax) R(X, sdax) R(X, tecdax) R(X, ueber_normalnull) R(X, liebe_gruesse)       \
      R(X, stars_2) R(X, stars_3) R(X, stars_4) R(X, stars_5)                                                     \
      R(X, day_mo) R(X, day_di) R(X, day_mi) R(X, day_do) R(X, day_fr) R(X, day_sa) R(X, day_so)               \
      R(X, tagesordnungspunkt) R(X, erstzulassung) R(X, halbpension) R(X, doppelzimmer)                           \
      R(X, grad_celsius) R(X, grad_fahrenheit) R(X, grad_deutscher_haerte) R(X, grad_plato) R(X, volumen) \
      R(X, volumenprozent) R(X, koerpergewicht) \
      R(X, paragrafen) R(X, hauptbahnhof) R(X, mez) R(X, mesz) \
      R(X, ostbahnhof) R(X, westbahnhof) R(X, nordbahnhof) R(X, suedbahnhof) \
      R(X, s_und_u) R(X, hu_und_au) R(X, ober_unter)                \
      R(X, obergeschoss) R(X, celsius) R(X, fahrenheit) R(X, original_mit_untertiteln)                          \
      R(X, original_mit_deutschen_untertiteln)                                                                    \
      R(X, intravenoes) R(X, intramuskulaer) R(X, subkutan) R(X, per_os)R(X, nach_verlaengerung)              \
      R(X, nach_elfmeterschiessen) R(X, sommersemester) R(X, wintersemester) R(X, msc) R(X, bsc)  \
      R(X, ma) R(X, ba) R(X, nach_christus) R(X, vor_christus) R(X, mal) R(X, zu_je) R(X, nacl) R(X, flugflaeche) \
      R(X, zimmer_kueche_bad) GER_LISTING_COST_TOKENS(R, X) R(X, vhb) R(X, mo_fr) R(X, mo_do) R(X, mo_sa) R(X, mo_so) \
      R(X, mo_mi) R(X, di_do) R(X, mi_fr) R(X, mi_sa) R(X, mi_so) R(X, do_fr) R(X, do_sa) \
      R(X, do_so) R(X, fr_sa) R(X, fr_so) \
      R(X, di_fr) R(X, di_sa) R(X, di_so) R(X, sa_so) R(X, sa_und_so) R(X, fr_und_sa) R(X, di_und_do) R(X, solz) \
      R(X, eust) R(X, mwst) R(X, ust_idnr) R(X, idnr) R(X, tierschutzgesetz) R(X, bauordnung) \
      R(X, bayerische_bauordnung) R(X, superzahl) R(X, zusatzzahl) R(X, eau_de_parfum) R(X, eau_de_toilette) \
      R(X, normalnull) R(X, hw_nw) R(X, tag_monat_jahr) R(X, vollzeit) R(X, teilzeit) \
      R(X, dachgeschoss) R(X, untergeschoss) R(X, hemisphere_sued) R(X, hemisphere_ost) R(X, jahresarbeitszahl) \
      R(X, cop) R(X, ibu) R(X, wlan) R(X, ac) R(X, millimolar) R(X, zul_gesamtgewicht) R(X, kalenderwoche) \
      R(X, erdgeschoss) R(X, feste_maschen) R(X, v_max) R(X, t_max) R(X, p_max) R(X, hf_max) \
      R(X, voc) R(X, isc) R(X, impp) R(X, iec) \
      R(X, weiblich_kurz) R(X, anschlussstelle) R(X, autobahndreieck) \
      R(X, autobahnkreuz) \
      R(X, nordwest) R(X, nordost) R(X, suedwest) R(X, suedost) R(X, veroeffentlichung) GER_COMPASS_POINTS(R, X) \
      R(X, hoehe) R(X, breite) R(X, tiefe) R(X, sphaere) R(X, zylinder) R(X, hauswirtschaftsraum) \
      R(X, um_antwort_wird_gebeten) R(X, auf_anfrage) R(X, ausser_dienst) R(X, am_main) \
      R(X, geschuetzte_angabe) R(X, geschuetzte_ursprung)
// The sixteen points' three capitals (Wind aus WSW).
#define GER_COMPASS_POINTS(R, X) R(X, nordnordwest) R(X, nordnordost) R(X, ostnordost) R(X, ostsuedost) \
  R(X, suedsuedost) R(X, suedsuedwest) R(X, westsuedwest) R(X, westnordwest)
// A listing's costs and price, read only before an amount in euros.
#define GER_LISTING_COST_TOKENS(R, X) R(X, nebenkosten) R(X, kaltmiete) R(X, warmmiete) R(X, kaufpreis) \
  R(X, verhandlungsbasis) R(X, selbstbeteiligung)
// The units written in small letters, nouns after a number like any other:
// the stand-alone one before them is "ein" (ein Kilogramm), as before a
// capitalised word, where the digit's reader had only small letters to go
// by.
#define GER_UNIT_TOKENS(R, X)                                                                     \
  R(X, kilogramm) R(X, kilometer) R(X, zentimeter) R(X, millimeter) R(X, milliliter) R(X, quadratmeter) \
      R(X, kubikmeter) R(X, kilometer_pro_stunde) R(X, hertz) R(X, milligramm) R(X, essloeffel) R(X, teeloeffel) \
      R(X, mikrogramm) R(X, quadratkilometer) R(X, cent) R(X, deziliter) R(X, mikroliter) R(X, nanogramm) \
      R(X, millimol) R(X, mikrometer) R(X, quadratmeter_jahr) R(X, milliaequivalent)
// The units a single letter writes: alone, or after a word, the letter is
// most often meant ("Vitamin A", "Typ A"); after a number, or after a
// slash read as "pro" before them (m/s), the unit. Those whose name takes
// a plural ending have it after any number but one (fünf Stunden, eine
// Stunde); after "pro" one is meant (Meter pro Sekunde).
#define GER_LETTER_UNIT_TOKENS(R, X)                                                                     \
  R(X, meter) R(X, gramm) R(X, liter) R(X, volt) R(X, volt_wechselspannung) R(X, watt) \
      R(X, ampere) R(X, kelvin) R(X, newton) R(X, joule) R(X, hoehenmeter) \
      R(X, kilowatt) R(X, gigabyte) R(X, megabyte) R(X, terabyte) R(X, kilobyte) R(X, megabit) R(X, gigahertz)    \
      R(X, kilobit) R(X, gigabit)                                                                               \
      R(X, megahertz) R(X, kilohertz) R(X, megawatt) R(X, milliampere) R(X, hektopascal) R(X, dezibel)             \
      R(X, quadratzentimeter) R(X, kubikzentimeter) R(X, mikroampere) R(X, mikrovolt) R(X, millivolt)           \
      R(X, quadratmillimeter) R(X, quadratsekunde) R(X, tausend) R(X, kilojoule) R(X, schlaege_pro_minute)           \
      R(X, quecksilbersaeule) R(X, newtonmeter) R(X, megapixel) R(X, knoten) R(X, parsec) R(X, kilowatt_peak) \
      R(X, watt_peak) R(X, nanofarad) R(X, pikofarad) R(X, mikrofarad) R(X, kilovoltampere) R(X, voltampere) \
      R(X, hektoliter) \
      R(X, jahr_per) R(X, hektar) R(X, nanometer) R(X, elektronvolt) R(X, beaufort) R(X, kilovolt) R(X, bar) \
      R(X, lumen) R(X, teilnehmer) \
      GER_LETTER_UNIT_PLURAL_TOKENS(R, X)
#define GER_LETTER_UNIT_PLURAL_TOKENS(R, X) \
  R(X, sekunde) R(X, stunde) R(X, tonne) R(X, minute) R(X, kilowattstunde) R(X, milliamperestunde) R(X, kilokalorie) \
  R(X, astronomische_einheit) R(X, masche) R(X, reihe) R(X, seemeile) R(X, umdrehung_pro_minute) \
  R(X, dioptrie) R(X, unze) R(X, groessenklasse) R(X, dezitonne) R(X, wattstunde) R(X, monatsmiete) \
  R(X, uebernachtung) R(X, amperestunde) R(X, wohneinheit)
#define GER_TOKEN_ROW(X, n) X(Action, a_##n, "ger_token_dictionary:" #n) X(Text, t_##n, "tokens." #n)
#define GER_UNIT_PLURAL_ROW(X, n) X(Text, plural_##n, "tokens." #n ".plural")

// The nouns of a term before its number (Laufzeit 10 J., Garantie 24 M.), as
// their readers leave them.
#define GER_TERM_NOUNS                                                                                  \
  "tokens.term.laufzeit tokens.term.garantie tokens.term.gewaehrleistung tokens.term.dauer tokens.term.frist " \
  "tokens.term.alter tokens.term.zinsbindung tokens.term.probezeit tokens.term.mindestlaufzeit"
#define GER_TOK_DICT_USES(X)                         \
  X(Stream, inp, "inp")                              \
  X(Dictionary, table, "ger_token_dictionary")       \
  X(Value, upper, "inp.letcase=upper")               \
  X(Text, capital_initial, "tokens.capital_initial") \
  X(Ptr, action_start, "action_start_ptr")           \
  X(Ptr, action_end, "action_end_ptr")               \
  X(Rule, trailing_period, "process_trailing_period") \
  X(Short, previous_kind, "previous_token_kind")     \
  X(Short, number_kind, "token_kind_number")         \
  X(Short, slash_kind, "token_kind_slash")           \
  X(Short, spelled_kind, "token_kind_spelled")       \
  X(Short, year_shaped, "year_shaped_letters")       \
  X(Value, apostrophe, "inp.name='")                 \
  X(Text, blank, "blank")                            \
  X(Text, day_comma, "tokens.day_comma")             \
  X(Text, day_article, "tokens.day_article")         \
  X(Text, decimal_word, "one.decimal_comma")         \
  X(Value, lower, "inp.letcase=lower")               \
  X(Text, molar, "tokens.molar")                     \
  X(Set, measure_units, "measure_units")             \
  X(Rule, before_number, "precedes_number")          \
  X(Set, feminine, "abbr.feminine")                  \
  X(Set, feminine_tokens, "tokens.feminine_units")   \
  X(Text, period, "period")                          \
  X(Text, ellipsis_rest, "ellipsis.two")             \
  X(Rule, end_of_sentence, "end_of_sentence")        \
  X(Text, year, "tokens.jahr")                       \
  X(Text, years, "tokens.jahr.plural")               \
  X(Text, years_dative, "tokens.jahr.dative")        \
  X(Text, one_dative, "tokens.one.dative")           \
  X(Texts, age_words, "tokens.age.ab tokens.age.unter tokens.age.ueber") \
  X(Texts, cost_links, "tokens.cost_link.zuzueglich tokens.cost_link.inklusive") \
  X(Texts, hours_links, "tokens.hours_link.in")       \
  X(Texts, hours_choices, "tokens.hours_link.oder tokens.hours_link.und") \
  X(Texts, hours_words, "tokens.hours_word.vollzeit tokens.hours_word.teilzeit") \
  X(Texts, floor_links, "tokens.floor_link.im tokens.floor_link.ins") \
  X(Texts, term_words, GER_TERM_NOUNS " tokens.term.in tokens.term.nach tokens.term.seit tokens.term.alle") \
  X(Texts, term_nouns, GER_TERM_NOUNS)               \
  X(Text, month, "tokens.monat")                     \
  X(Text, months, "tokens.monat.plural")             \
  X(Texts, dative_words, GER_ABBR_DATIVE_WORDS)      \
  X(Texts, one_dative_words, GER_COUNT_DATIVE_WORDS) \
  X(Set, day_words, "ranges.day_words")              \
  X(Texts, span_hours, "tokens.span_hour tokens.span_hours tokens.span_hour.joined tokens.span_hours.joined") \
  X(Text, span_bis, "tokens.day_hours.bis")          \
  X(Text, span_ab, "tokens.day_hours.ab")            \
  X(Texts, day_joints, "tokens.day_joint.u tokens.day_joint.und") \
  X(Texts, day_closed, "tokens.day_closed.1 tokens.day_closed.2") \
  X(Texts, floor_before, "tokens.floor_before.1 tokens.floor_before.2 tokens.floor_before.3 " \
                         "tokens.floor_before.4") \
  X(Text, clock_uhr, "tokens.day_hours.uhr")         \
  X(Text, dative_n, "abbr.dative.n")                 \
  X(Text, dative_er, "tokens.dative.er")             \
  X(Text, one_dative_feminine, "abbr.dative.one_feminine") \
  X(Rule, plural_after, "is_plural_abbr")            \
  X(Set, star_words, "tokens.star_words")            \
  X(Set, wrench_words, "tokens.wrench_words")        \
  X(Text, schluesselweite, "tokens.schluesselweite") \
  X(Set, stay_words, "tokens.stay_words")            \
  X(Set, stay_links, "tokens.stay_links")            \
  X(Texts, dimension_units, "abbr.length.cm abbr.length.mm abbr.length.m tokens.dimension.times") \
  X(Texts, shelf_mark_words, "tokens.shelf_mark.1 tokens.shelf_mark.2 tokens.shelf_mark.3 tokens.shelf_mark.4") \
  X(Texts, price_openers, "tokens.price_opener.ab tokens.price_opener.fuer tokens.price_opener.je") \
  X(Text, einzelzimmer, "tokens.einzelzimmer")       \
  X(Text, hours_hyphen, "tokens.hours_hyphen")       \
  X(Text, hours_colon, "tokens.hours_colon")         \
  X(Text, hours_word, "tokens.hours_word")           \
  X(Text, clock_mark, "times.rewrite_mark")          \
  X(Text, wochenende, "tokens.wochenende")           \
  X(Texts, weekend_links, "tokens.weekend_link.am tokens.weekend_link.uebers tokens.weekend_link.jedes " \
                          "tokens.weekend_link.naechstes tokens.weekend_link.letztes tokens.weekend_link.dieses " \
                          "tokens.weekend_link.schoenes") \
  X(Value, letter, "inp.character_type=letter")      \
  X(Value, digit, "inp.character_type=digit")        \
  X(Value, fraction, "inp.character_type=fraction")  \
  X(Text, thousands, "money.thousands")              \
  X(Text, decimal_comma, "money.decimal_comma")      \
  X(Text, euro_sign, "money.sign")                   \
  X(Text, euro_code, "tokens.euro_code")             \
  X(Text, euro_word, "tokens.euro_word")             \
  X(Text, grad_word, "tokens.after_grad")            \
  X(Texts, degree_words, "tokens.after_grad")        \
  X(Texts, arc_minutes, "tokens.after_bogenminute tokens.after_bogenminute.plural") \
  X(Texts, arc_words, "tokens.after_grad tokens.after_bogenminute tokens.after_bogenminute.plural " \
                      "tokens.after_bogensekunde tokens.after_bogensekunde.plural") \
  X(Text, hemisphere_nord, "tokens.hemisphere_nord") \
  X(Text, minute_prime, "tokens.minute_prime")       \
  X(Text, second_prime, "in_quotes.double")          \
  X(Text, one_digit, "numbers.digit.1")             \
  X(Texts, arc_units, "tokens.bogenminute tokens.bogenminute.plural tokens.bogensekunde " \
                      "tokens.bogensekunde.plural")  \
  X(Texts, length_units, "tokens.fuss tokens.zoll")  \
  X(Texts, gap_plus, "tokens.gap_plus")              \
  X(Rule, end_of_word, "end_of_word")                \
  X(Text, maennlich_kurz, "tokens.maennlich_kurz")   \
  X(Texts, motorway_letter, "tokens.motorway_letter") \
  X(Rule, previous_word_comma, "find_prev_word_optional_comma") \
  X(Texts, compass_words, "tokens.compass.wind tokens.compass.wind_small tokens.compass.aus tokens.compass.Aus " \
                          "tokens.compass.nach tokens.compass.Nach tokens.compass.richtung "                   \
                          "tokens.compass.richtung_small")                                                     \
  X(Texts, motorway_words, "tokens.motorway_word tokens.motorway_word.small") \
  X(Texts, later_words, "tokens.compass.spaeter tokens.compass.Spaeter")      \
  X(Texts, percent_words, "tokens.after_prozent tokens.after_prozent.capital") \
  X(Texts, kilogram_words, "tokens.after_kilogramm tokens.after_kilogramm.capital") \
  X(Texts, junction_places, "tokens.junction.zwischen tokens.junction.Zwischen") \
  X(Texts, junction_and, "tokens.junction.und") \
  X(Texts, junction_words, "tokens.junction.anschlussstelle tokens.junction.autobahndreieck " \
                           "tokens.junction.autobahnkreuz") \
  X(Texts, junction_letters, "tokens.junction.AS tokens.junction.AD tokens.junction.AK") \
  X(Text, sex_open, "tokens.sex_open")               \
  X(Text, sex_close, "tokens.sex_close")             \
  X(Text, magnitude, "tokens.magnitude")             \
  X(Text, magnitude_comma, "tokens.magnitude_comma") \
  X(Texts, sex_links, "tokens.sex_comma tokens.sex_slash") \
  X(Texts, scale_words, "tokens.scale.million tokens.scale.millionen tokens.scale.milliarde " \
                        "tokens.scale.milliarden tokens.scale.billion tokens.scale.billionen tokens.scale.tausend") \
  X(Text, hemisphere_west, "tokens.hemisphere_west") \
  X(Text, rim_letter, "char.r")                      \
  X(Text, rim_zed, "char.z")                         \
  X(Value, rim_blank, "inp.name= ")                  \
  X(Value, rim_word_letter, "inp.character_type=letter") \
  X(Text, rim_slash, "char.slash")                       \
  X(Text, altersklasse, "tokens.altersklasse")       \
  X(Texts, age_class_letters, "tokens.age_class.m tokens.age_class.w tokens.age_class.u") \
  X(Text, age_class_hyphen, "tokens.age_class.hyphen") \
  OIL_GRADE_USES(X)                                  \
  X(Text, ueber_word, "tokens.before_normalnull")    \
  X(Text, item_colon, "tokens.item_colon")           \
  X(Text, month_slash, "tokens.month_slash")         \
  X(Texts, league_before, GER_LEAGUE_BEFORE)         \
  X(Text, nach_vereinbarung, "tokens.nach_vereinbarung") \
  GER_DAY_LIST_USES(X)                               \
  GER_ONE_AGREEMENT_USES(X)                          \
  GER_LETTER_UNIT_PLURAL_TOKENS(GER_UNIT_PLURAL_ROW, X) \
  GER_TOKENS(GER_TOKEN_ROW, X)
RVM_USES(GerTokDictUses, GER_TOK_DICT_USES);

// A star's magnitude: after a decimal (4,5 mag), or with no word after it
// (bis 6 mag.); a whole number before a word leaves the verb (die 5 mag
// ich).
bool magnitude_context(rvm::Rule& r, const GerTokDictUses& u, const rvm::PtrVar& left,
                       const rvm::PtrVar& right) {
  const InputChars in(r, u.inp.number, 0);
  uint32_t x = right.get();
  while (in.take(x, u.blank)) {
  }
  if (!in.next_is(x, u.letter)) return true;
  // The number was read before: its comma's word among its last words.
  constexpr int kMostDecimalWords = 3;
  const rvm::PtrVar word_start = r.ptr_local(), word_end = r.ptr_local(), from = r.ptr_local(left.get());
  const rvm::PtrVar at = r.ptr_local();
  for (int n = 0; n <= kMostDecimalWords && r.call(u.previous_word, word_start, word_end, from); ++n) {
    if (n > 0 && numbers::span_is(r, at, word_start, word_end, u.decimal_word)) return true;
    from.set(r, word_start.get());
  }
  return false;
}

// The word before the number before left is one of words: one that opens
// an age (ab 6, unter 12, über 18) or asks for the dative (nach 10 km).
// A preposition's case reaches past a first count joined by und (mit 3
// Zi. und 78 m²); an age's opening word does not (ab 1 J. und 1 J. alt).
bool after_word_before_number(rvm::Rule& r, const GerTokDictUses& u, const rvm::PtrVar& left,
                              const rvm::use::Texts& words, bool past_joined = false) {
  const rvm::PtrVar word_start = r.ptr_local(), word_end = r.ptr_local(), from = r.ptr_local(left.get());
  if (!r.call(u.previous_word, word_start, word_end, from)) return false;
  from.set(r, word_start.get());
  if (!r.call(u.previous_word, word_start, word_end, from)) return false;
  const rvm::PtrVar at = r.ptr_local();
  const auto one_of_words = [&] {
    for (const rvm::use::Text& t : words)
      if (numbers::span_is(r, at, word_start, word_end, t)) return true;
    return false;
  };
  return one_of_words() || (past_joined && numbers::past_joined_count(r, u, word_start, word_end) && one_of_words());
}

// Where a unit a single letter writes stands as the unit: after a number,
// or after a slash that was read as "pro" before it (the slash reader
// found it among the units of measure). After a number not where an
// apostrophe stands between (5's), nor the s written against a year or a
// decade (1990s, 80s), which is the plural of the English way of writing,
// nor a tyre's speed letter after its rim and load index (205/55 R16 94W),
// nor a motor oil's W (5W-30).
bool letter_unit_context(rvm::Rule& r, const GerTokDictUses& u, int32_t action, rvm::PtrVar left, rvm::PtrVar right) {
  const int16_t previous = u.previous_kind.get(r);
  if (previous == u.number_kind.get(r)) {
    if (action == u.a_jahr_per) return false;
    // A library's shelf mark numbers its shelf with letters (Sign. 4 A 123),
    // and a court's file number its chamber (Az. 3 K 1234/26), where the
    // ampere and the kelvin were read.
    if (after_word_before_number(r, u, left, u.shelf_mark_words)) return false;
    if (r.token_is(r.token_before(left.get(), u.inp.number), u.apostrophe)) return false;
    if (lang_common::text::after_tyre_rim(r, u, left, u.previous_word)) return false;
    if (action == u.a_watt && lang_common::text::oil_grade_at(r, u, left.get(), right.get())) return false;
    if (action == u.a_groessenklasse) return magnitude_context(r, u, left, right);
    return !(action == u.a_sekunde && u.year_shaped.get(r) == 1);
  }
  // A forecast's Beaufort before its force (Bft 8-9, Wind Bft 6), as its
  // abbreviation's with a full stop reads there.
  if (action == u.a_beaufort) {
    const rvm::PtrVar number = r.ptr_local();
    if (r.call(u.before_number, right, number)) return true;
  }
  return previous == u.slash_kind.get(r) && r.in_set(u.measure_units, u.inp.number, left, right);
}

// An amount in euros follows the token: its digits, with the points of
// its thousands and its decimal comma, then the sign or the code, a blank
// before either (NK 200 €, WM 1.100,50 EUR).
bool euro_amount_next(const rvm::Rule& r, const GerTokDictUses& u, uint32_t x) {
  const InputChars in(r, u.inp.number, 0);
  while (in.take(x, u.blank)) {
  }
  int digits = 0;
  for (int n = 0; n < InputChars::kMaxRun; ++n) {
    if (in.next_is(x, u.digit)) {
      x = rvm::tok_right(in.after(x));
      ++digits;
    } else if (uint32_t y = x;
               digits > 0 && in.take_any(y, {&u.thousands, &u.decimal_comma}) && in.next_is(y, u.digit)) {
      x = y;
    } else {
      // A comma no digit follows ends the amount (EUR 1, EUR 10 VB).
      break;
    }
  }
  if (digits == 0) return false;
  while (in.take(x, u.blank)) {
  }
  return in.take_any(x, {&u.euro_sign, &u.euro_code});
}

// EUR before an amount that names no currency after it (EUR 23,40, EUR
// 1.200): the code stands for the sign written there, and the amount
// reads as an amount in euros does, where its cents were said digit by
// digit after a komma. A rate's second code after the amount, three
// capitals (EUR 1,08 USD), keeps the code's word. The amount is of the
// money reader's shapes: its groups of three after points, and two
// decimals or a dash after its comma if any (EUR 12,5 is none).
constexpr int kGroupDigits = 3, kCentDigits = 2;
bool euro_code_before_amount(rvm::Rule& r, const GerTokDictUses& u, const rvm::PtrVar& right) {
  const InputChars in(r, u.inp.number, 0);
  uint32_t end = right.get();
  if (!in.take(end, u.blank) || euro_amount_next(r, u, right.get())) return false;
  while (in.take(end, u.blank)) {
  }
  if (in.take_values(end, u.digit) == 0) return false;
  for (int n = 0; n < InputChars::kMaxRun; ++n) {
    uint32_t y = end;
    if (!in.take(y, u.thousands) || in.take_values(y, u.digit, kGroupDigits + 1) != kGroupDigits) break;
    end = y;
  }
  if (uint32_t y = end; in.take(y, u.decimal_comma)) {
    if (in.take(y, u.hours_hyphen)) {
      in.take(y, u.hours_hyphen);
      end = y;
    } else if (const int cents = in.take_values(y, u.digit, kCentDigits + 1); cents == kCentDigits) {
      end = y;
    } else if (cents > 0) {
      return false;
    }
  }
  uint32_t x = end;
  while (in.take(x, u.blank)) {
  }
  constexpr int kCodeLetters = 3;
  int capitals = 0;
  for (uint32_t t = in.after(x); capitals < kCodeLetters && t != 0 && r.token_is(t, u.upper) && r.token_is(t, u.letter);
       t = in.after(rvm::tok_right(t)))
    ++capitals;
  if (capitals == kCodeLetters) return false;
  return r.call(u.end_of_word, r.ptr_local(end));
}

// A comma, a blank and an ordinal's or a date's digits with their period
// follow a weekday (Mo, 5. Mai; Fr, 12.01.; Di, 3. Std.), the date's den
// may stand before them (Mi, den 4. Juni). So and Do are words as well (So,
// 3. Mal): before them only a date's month in digits.
constexpr int kMostDayDigits = 2;
bool day_then_date(const rvm::Rule& r, const GerTokDictUses& u, uint32_t x, bool also_a_word) {
  const InputChars in(r, u.inp.number, 0);
  if (!in.take(x, u.day_comma) || !in.take(x, u.blank)) return false;
  while (in.take(x, u.blank)) {
  }
  if (!also_a_word && in.take(x, u.day_article)) {
    if (!in.take(x, u.blank)) return false;
    while (in.take(x, u.blank)) {
    }
  }
  const int digits = in.take_values(x, u.digit, kMostDayDigits + 1);
  if (digits == 0 || digits > kMostDayDigits || !in.take(x, u.period)) return false;
  return !also_a_word || in.next_is(x, u.digit);
}

// A weekday before the hour it is open until or from or before its closing
// (Do bis 20 Uhr, Do ab 18 Uhr, Mo geschlossen, Mo Ruhetag): bis or ab and
// a number, or the word. So is not asked: it begins too many sentences (So
// geschlossen war es nie).
bool day_then_until_or_closed(const rvm::Rule& r, const GerTokDictUses& u, uint32_t x) {
  const InputChars in(r, u.inp.number, 0);
  if (!in.take(x, u.blank)) return false;
  for (const rvm::use::Text* t : {&u.span_bis, &u.span_ab})
    if (uint32_t y = x; in.take(y, *t) && in.take(y, u.blank) && in.next_is(y, u.digit)) return true;
  for (const rvm::use::Text& t : u.day_closed)
    if (uint32_t y = x; in.take(y, t) && !in.next_is(y, u.letter)) return true;
  return false;
}

// A weekday joined by u. or und to another day before that one's hours
// (Di u. Do ab 6 Uhr, Sa und So 10-18 Uhr): the other's two letters, its
// period if it has one, then what a day's hours begin with.
bool day_then_joined_day(const rvm::Rule& r, const GerTokDictUses& u, uint32_t x) {
  const InputChars in(r, u.inp.number, 0);
  if (!in.take(x, u.blank)) return false;
  bool joined = false, day = false;
  for (const rvm::use::Text& t : u.day_joints)
    if (uint32_t y = x; !joined && in.take(y, t)) {
      x = y;
      joined = true;
    }
  if (!joined || !in.take(x, u.blank)) return false;
  for (const rvm::use::Text& t : u.list_day_letters)
    if (uint32_t y = x; !day && in.take(y, t) && !in.next_is(y, u.letter)) {
      x = y;
      day = true;
    }
  if (!day) return false;
  in.take(x, u.period);
  if (day_then_until_or_closed(r, u, x)) return true;
  return in.take(x, u.blank) && in.next_is(x, u.digit);
}

// An agenda's item stands before its number and a colon (TOP 3: Haushalt;
// TOP 10 Filme is a chart's); a first registration before a month and its
// year or a year alone (EZ 03/2021, EZ 2019).
bool item_or_registration_next(const rvm::Rule& r, const GerTokDictUses& u, uint32_t x, bool item) {
  const InputChars in(r, u.inp.number, 0);
  while (in.take(x, u.blank)) {
  }
  const int digits = in.take_values(x, u.digit);
  if (digits == 0) return false;
  if (item) return in.take(x, u.item_colon);
  return in.take(x, u.month_slash) || (digits == 4 && !in.next_is(x, u.digit));
}

// The x stands apart between two capitals, a measure's letters (B x H x
// T: Breite mal Höhe mal Tiefe): the one before it spelled (its letters
// are its name's by now), the one after it alone, with no letter after it.
bool between_capitals(const rvm::Rule& r, const GerTokDictUses& u, uint32_t right) {
  if (u.previous_kind.get(r) != u.spelled_kind.get(r)) return false;
  const text::InputChars in(r, u.inp.number, 0);
  uint32_t x = right;
  if (!in.take(x, u.blank)) return false;
  const uint32_t capital = in.after(x);
  if (capital == 0 || !in.is(capital, u.upper)) return false;
  const uint32_t next = in.after(rvm::tok_right(capital));
  return next == 0 || !in.is(next, u.letter);
}

// The number before left ends a span of hours after a weekday (Mo-Fr
// 7-19: freitag sieben bis neunzehn), each end one word, as hours are.
bool day_hours_span(rvm::Rule& r, const GerTokDictUses& u, const rvm::PtrVar& left) {
  if (u.previous_kind.get(r) != u.number_kind.get(r)) return false;
  const rvm::PtrVar word_start = r.ptr_local(), word_end = r.ptr_local(), from = r.ptr_local(left.get());
  const auto previous = [&] {
    if (!r.call(u.previous_word, word_start, word_end, from)) return false;
    from.set(r, word_start.get());
    return true;
  };
  const rvm::PtrVar at = r.ptr_local();
  return previous() && previous() && numbers::span_is(r, at, word_start, word_end, u.span_bis) && previous() &&
         previous() && r.in_set(u.day_words, u.inp.number, word_start, word_end);
}

bool after_age_word(rvm::Rule& r, const GerTokDictUses& u, const rvm::PtrVar& left) {
  return after_word_before_number(r, u, left, u.age_words);
}

// The word before the number before left is a term's noun (Laufzeit 10 J.).
bool after_term_word(rvm::Rule& r, const GerTokDictUses& u, const rvm::PtrVar& left) {
  return after_word_before_number(r, u, left, u.term_words);
}

// The word before left is one of words, in the small letters a word read
// before is kept in: zuzüglich or inklusive as the abbreviations' reader
// left them (zzgl. NK), in before a job's hours (in VZ).
bool after_one_of(rvm::Rule& r, const GerTokDictUses& u, const rvm::PtrVar& left, const rvm::use::Texts& words) {
  const rvm::PtrVar word_start = r.ptr_local(), word_end = r.ptr_local(), from = r.ptr_local(left.get());
  if (!r.call(u.previous_word, word_start, word_end, from)) return false;
  const rvm::PtrVar at = r.ptr_local();
  for (const rvm::use::Text& t : words)
    if (numbers::span_is(r, at, word_start, word_end, t)) return true;
  return false;
}

// A job's hours after in, or after oder or und that follow the other
// hours (in TZ oder VZ: the second was spelled).
bool after_hours_link(rvm::Rule& r, const GerTokDictUses& u, const rvm::PtrVar& left) {
  if (after_one_of(r, u, left, u.hours_links)) return true;
  const rvm::PtrVar word_start = r.ptr_local(), word_end = r.ptr_local(), from = r.ptr_local(left.get());
  if (!r.call(u.previous_word, word_start, word_end, from)) return false;
  const rvm::PtrVar at = r.ptr_local();
  bool choice = false;
  for (const rvm::use::Text& t : u.hours_choices) choice = choice || numbers::span_is(r, at, word_start, word_end, t);
  if (!choice) return false;
  from.set(r, word_start.get());
  if (!r.call(u.previous_word, word_start, word_end, from)) return false;
  for (const rvm::use::Text& t : u.hours_words)
    if (numbers::span_is(r, at, word_start, word_end, t)) return true;
  return false;
}

// The reading ends in -er (Kilometer, Liter), a plural the same as the one,
// which takes the dative's n (nach 10 km: Kilometern).
bool ends_in_er(const rvm::use::Text& t, const rvm::use::Text& er) {
  return t.count >= er.count && std::equal(er.data(), er.data() + er.count, t.data() + (t.count - er.count));
}

// The word before left is the euro an amount's reader has left there (450
// € VB), in the small letters a word read before is kept in: a price's
// haggling basis written after its amount.
bool after_euro_word(rvm::Rule& r, const GerTokDictUses& u, const rvm::PtrVar& left) {
  const rvm::PtrVar word_start = r.ptr_local(), word_end = r.ptr_local(), from = r.ptr_local(left.get());
  if (!r.call(u.previous_word, word_start, word_end, from)) return false;
  const rvm::PtrVar at = r.ptr_local(word_start.get());
  return r.consume(u.euro_word, at) && r.same(at, word_end);
}

// A stay's board and rooms (DZ, EZ, HP) stand before or after a price
// (DZ 89 €, 89 € DZ) or after a room's or a stay's word (Zimmer mit HP,
// pro Person im DZ), a link such as im or mit between; elsewhere the
// capitals are a firm's or another name's (ein Drucker von HP).
bool stay_context(rvm::Rule& r, const GerTokDictUses& u, const rvm::PtrVar& left, const rvm::PtrVar& right) {
  if (euro_amount_next(r, u, right.get()) || after_euro_word(r, u, left)) return true;
  // The price's opening word may stand between (DZ ab 89 €, EZ für 59 €).
  const InputChars in(r, u.inp.number, 0);
  if (uint32_t x = right.get(); in.take(x, u.blank))
    for (const rvm::use::Text& opener : u.price_openers)
      if (uint32_t y = x; in.take(y, opener) && in.take(y, u.blank) && euro_amount_next(r, u, y)) return true;
  const rvm::PtrVar word_start = r.ptr_local(), word_end = r.ptr_local(), from = r.ptr_local(left.get());
  if (!r.call(u.previous_word, word_start, word_end, from)) return false;
  if (r.in_set(u.stay_words, u.inp.number, word_start, word_end)) return true;
  if (!r.in_set(u.stay_links, u.inp.number, word_start, word_end)) return false;
  from.set(r, word_start.get());
  if (after_euro_word(r, u, from)) return true;
  return r.call(u.previous_word, word_start, word_end, from) &&
         r.in_set(u.stay_words, u.inp.number, word_start, word_end);
}

// A measure's height, width or depth written as its capital before its
// number (H 45 cm, B 120 x T 60 x H 75 cm): a unit of length or the times
// sign of the next measure follows the number. Elsewhere the capital is a
// letter (Hörsaal B 2.014).
bool dimension_context(rvm::Rule& r, const GerTokDictUses& u, const rvm::PtrVar& right) {
  const rvm::PtrVar number = r.ptr_local();
  if (!r.call(u.before_number, right, number)) return false;
  const InputChars in(r, u.inp.number, 0);
  uint32_t x = number.get();
  if (in.take_values(x, u.digit) == 0) return false;
  if (uint32_t y = x; in.take(y, u.decimal_comma) && in.take_values(y, u.digit) > 0) x = y;
  if (!in.take(x, u.blank)) return false;
  for (const rvm::use::Text& unit : u.dimension_units)
    if (uint32_t z = x; in.take(z, unit) && !in.next_is(z, u.letter)) return true;
  return false;
}

// A degree's minutes and seconds of arc (47° 22' 15"): one to three
// digits at the token's start with the prime against them, the apostrophe
// after a number read with Grad before it, the double quote after one read
// with such minutes before it, and no quotation open. The prime becomes
// the unit's word, read again with the number (zweiundzwanzig Minuten,
// eine Minute); elsewhere the marks are read as before. A height or a
// length in feet and inches has the same marks with no degree before
// (6' 2": sechs Fuß zwei Zoll): the apostrophe with the inches after it,
// the double quote after a number with no degree's minutes before it.
constexpr int kMostArcDigits = 3, kMostFeetDigits = 2;

// Inches follow the apostrophe at x, after its blank or against it: their
// digits with the double quote against them, which ends the word.
bool inches_follow(const InputChars& in, const GerTokDictUses& u, uint32_t x, bool apart) {
  if (apart && !in.take(x, u.blank)) return false;
  const int digits = in.take_values(x, u.digit, kMostFeetDigits + 1);
  if (digits == 0 || digits > kMostFeetDigits || !in.take(x, u.second_prime)) return false;
  const uint32_t c = in.after(x);
  return c == 0 || (!in.is(c, u.letter) && !in.is(c, u.digit));
}

bool arc_prime(rvm::Rule& r, const GerTokDictUses& u, const rvm::PtrVar& left, const rvm::PtrVar& right) {
  const InputChars in(r, u.inp.number, 0);
  uint32_t x = left.get();
  const uint32_t first = in.after(x);
  const int digits = in.take_values(x, u.digit, kMostArcDigits + 1);
  if (digits == 0 || digits > kMostArcDigits) return false;
  // Minutes or inches may have decimals (10,5' N, ein 6,7"-Display).
  uint32_t y = x;
  const bool decimals = in.take(y, u.decimal_comma) && in.take_values(y, u.digit) > 0;
  if (decimals) x = y;
  // A whole number's fraction counts the inches too (ein 1½" Rohr).
  y = x;
  const bool fraction = !decimals && in.take_values(y, u.fraction, 1) == 1;
  if (fraction) x = y;
  const rvm::PtrVar mark = r.ptr_local(x);
  const bool minutes = in.take(x, u.minute_prime);
  if (!minutes && !in.take(x, u.second_prime)) return false;
  const rvm::PtrVar past = r.ptr_local(x);
  // A race's gap after its plus (+1' 12", +1'23"): its minutes, the seconds
  // after them read as a time's seconds are, where feet and inches were
  // said. Its seconds may stand against the mark.
  const bool gap = minutes && !decimals && !fraction && digits <= kMostFeetDigits &&
                   after_one_of(r, u, left, u.gap_plus);
  // So may an angle's seconds against its minutes after the degrees
  // (47°22'15": Minuten, Sekunden), where the seconds were inches.
  const bool arc_minutes = minutes && !decimals && !fraction && after_one_of(r, u, left, u.degree_words);
  uint32_t z = x;
  const bool seconds_against = (gap || arc_minutes) && in.take_values(z, u.digit, kMostFeetDigits + 1) > 0 &&
                               in.take(z, u.second_prime);
  // A height's inches may stand against its feet too (32'1": Fuß, ein
  // Zoll), where the feet went unsaid.
  const bool inches_against = minutes && !gap && !arc_minutes && !decimals && !fraction &&
                              digits <= kMostFeetDigits && inches_follow(in, u, x, false);
  if (!(seconds_against || inches_against || r.call(u.end_of_word, past)) ||
      !lang_common::text::quotes_paired_before(r, u.inp, minutes ? u.minute_prime : u.second_prime, mark.get()))
    return false;
  const bool arc = gap || arc_minutes || after_one_of(r, u, left, minutes ? u.degree_words : u.arc_minutes);
  // A screen's or a wheel's inches stand alone too (6,7" Display, 27"
  // Monitor), the double quote closing no quotation.
  const bool feet = !arc && digits <= kMostFeetDigits &&
                    (minutes ? !decimals && (inches_against || inches_follow(in, u, past.get(), true)) : true);
  if (!arc && !feet) return false;
  const rvm::PtrVar at = r.ptr_local(first == 0 ? 0 : rvm::tok_left(first));
  const bool one = digits == 1 && !decimals && r.consume(u.one_digit, at);
  const rvm::use::Text& unit =
      feet ? u.length_units.member[minutes ? 0 : 1] : u.arc_units.member[(minutes ? 0 : 2) + (one ? 0 : 1)];
  // The inches' mark against them becomes their word at once, so that
  // their one reads as before the word (ein Zoll), where eins was said.
  if (feet && inches_against) {
    uint32_t q = past.get();
    in.take_values(q, u.digit);
    const rvm::PtrVar inch = r.ptr_local(q), inch_end = r.ptr_local(q);
    uint32_t e = q;
    in.take(e, u.second_prime);
    inch_end.set(r, e);
    if (!r.insert(u.length_units.member[1], inch, inch_end)) return false;
  }
  if (!r.insert(unit, mark, past)) return false;
  if (seconds_against || inches_against) r.insert_before(u.blank, past);
  right.set(r, past.get());
  return true;
}

// The token at left stands straight after an opening bracket.
bool after_open_bracket(const rvm::Rule& r, const GerTokDictUses& u, const rvm::PtrVar& left) {
  // The bracket's reader leaves its pause's sign after it.
  constexpr int kMostSignsAfterBracket = 3;
  uint32_t open = r.token_before(left.get(), u.inp.number);
  for (int n = 0; n < kMostSignsAfterBracket && open != 0 && !r.token_named(open, u.sex_open) &&
                  !r.token_is(open, u.letter) && !r.token_is(open, u.digit) && !r.token_named(open, u.blank);
       ++n)
    open = r.token_before(rvm::tok_left(open), u.inp.number);
  return open != 0 && r.token_named(open, u.sex_open);
}

// An earthquake's magnitude in brackets (M 5,4): the M straight after the
// opening bracket, a decimal of one digit and the closing bracket.
bool magnitude_in_brackets(const rvm::Rule& r, const GerTokDictUses& u, const rvm::PtrVar& left,
                           const rvm::PtrVar& right) {
  if (!after_open_bracket(r, u, left)) return false;
  const InputChars in(r, u.inp.number, 0);
  uint32_t x = right.get();
  return in.take(x, u.blank) && in.take_values(x, u.digit) > 0 && in.take(x, u.magnitude_comma) &&
         in.take_values(x, u.digit) == 1 && in.take(x, u.sex_close);
}

// A person's sex and age in a police report's brackets (m, 67; w/45): the
// letter straight after the opening bracket, then a comma or a slash, the
// age's digits and the closing bracket.
bool sex_and_age(const rvm::Rule& r, const GerTokDictUses& u, const rvm::PtrVar& left, const rvm::PtrVar& right) {
  if (!after_open_bracket(r, u, left)) return false;
  const InputChars in(r, u.inp.number, 0);
  uint32_t x = right.get();
  bool linked = false;
  for (const rvm::use::Text& link : u.sex_links) linked = linked || in.take(x, link);
  if (!linked) return false;
  while (in.take(x, u.blank)) {
  }
  return in.take_values(x, u.digit) > 0 && in.take(x, u.sex_close);
}

// After the junction ending at x: its place's word, und and another
// junction's capitals (AS Haar und AS Ost).
bool second_junction_ahead(const rvm::Rule& r, const GerTokDictUses& u, uint32_t x) {
  const InputChars in(r, u.inp.number, 0);
  if (!in.take(x, u.blank) || !in.next_is(x, u.upper)) return false;
  for (int n = 0; n < InputChars::kMaxRun && (in.next_is(x, u.letter) || in.take(x, u.hours_hyphen)); ++n)
    x = in.next_is(x, u.letter) ? rvm::tok_right(in.after(x)) : x;
  if (!in.take(x, u.blank) || !in.take(x, u.junction_and.member[0]) || !in.take(x, u.blank)) return false;
  for (const rvm::use::Text& t : u.junction_letters) {
    uint32_t y = x;
    if (in.take(y, t) && !in.next_is(y, u.letter)) return true;
  }
  return false;
}

// A motorway's junction stands after the motorway's word (Autobahn AS
// Nord) or after its letter and number as they were read (A8, AS
// Holzkirchen: ah acht), a comma may stand between; a numbered junction before its
// number as well (AS 12), where AD is a year's (AD 2000).
// An age class's years follow right: its sex's letter and its years, or a
// range of years (AK M40, AK 35-39). A bare number after AK may be another's
// (AK 47).
bool age_class_after(rvm::Rule& r, const GerTokDictUses& u, const rvm::PtrVar& right) {
  const InputChars in(r, u.inp.number, 0);
  uint32_t x = right.get();
  if (!in.take(x, u.blank)) return false;
  bool letter = false;
  for (const rvm::use::Text& t : u.age_class_letters) letter = letter || in.take(x, t);
  if (in.take_values(x, u.digit) == 0) return false;
  if (letter) return !in.next_is(x, u.letter);
  return in.take(x, u.age_class_hyphen) && in.take_values(x, u.digit) > 0 && !in.next_is(x, u.letter);
}

bool motorway_junction(rvm::Rule& r, const GerTokDictUses& u, const rvm::PtrVar& left, const rvm::PtrVar& right,
                       bool numbered) {
  const rvm::PtrVar number = r.ptr_local();
  if (r.call(u.before_number, right, number)) return numbered;
  const rvm::PtrVar word_start = r.ptr_local(), word_end = r.ptr_local(), from = r.ptr_local(left.get());
  const rvm::PtrVar at = r.ptr_local();
  if (!r.call(u.previous_word_comma, word_start, word_end, from)) return false;
  for (const rvm::use::Text& t : u.motorway_words)
    if (numbers::span_is(r, at, word_start, word_end, t)) return true;
  if (after_one_of(r, u, word_start, u.motorway_letter)) return true;
  // Between two junctions, the first after zwischen with the second after
  // its place and und (zwischen AS Haar und AS Ost): the stretch's ends,
  // where the capitals were spelled; the second stands after und, the
  // first's place and its word, as read by then. A club's capitals stay
  // (zwischen AS Rom und Inter).
  for (const rvm::use::Text& t : u.junction_places)
    if (numbers::span_is(r, at, word_start, word_end, t)) return second_junction_ahead(r, u, right.get());
  if (!numbers::span_is(r, at, word_start, word_end, u.junction_and.member[0])) return false;
  for (int n = 0; n < 2; ++n) {
    from.set(r, word_start.get());
    if (!r.call(u.previous_word_comma, word_start, word_end, from)) return false;
  }
  for (const rvm::use::Text& t : u.junction_words)
    if (numbers::span_is(r, at, word_start, word_end, t)) return true;
  return false;
}

bool ger_tok_dict(rvm::Rule& r, const GerTokDictUses& u, rvm::PtrVar left, rvm::PtrVar right) {
  r.clear_fence();
  if (arc_prime(r, u, left, right)) return true;
  const int32_t action = r.lookup(u.table, left, right);
  if (action < 0) return false;
  u.action_start.set(r, left.get());
  u.action_end.set(r, right.get());
  if (tokens::day_list(r, u, left)) {
    right.set(r, u.action_end.get(r));
    return true;
  }
  const uint32_t first = r.on_stream(left.get(), u.inp.number) ? r.next_token(left.get(), u.inp.number) : 0;
  const bool capitalised = first != 0 && r.token_is(first, u.upper);
  const rvm::use::Text* reading = nullptr;
#define GER_TOKEN_CASE(X, n) \
  if (action == u.a_##n) reading = &u.t_##n;
  GER_TOKENS(GER_TOKEN_CASE, X)
#undef GER_TOKEN_CASE
  if (reading == nullptr) return false;
  // n.V. is extra time only after a match's score (2:1 n.V.); elsewhere it
  // is an office's by appointment (Sprechstunde n.V.: nach Vereinbarung).
  if (action == u.a_nach_verlaengerung && u.previous_kind.get(r) != u.number_kind.get(r))
    reading = &u.nach_vereinbarung;
  if (action == u.a_euro && euro_code_before_amount(r, u, right)) reading = &u.euro_sign;
  bool letter_unit = false;
#define GER_LETTER_UNIT_CASE(X, n) letter_unit = letter_unit || action == u.a_##n;
  GER_LETTER_UNIT_TOKENS(GER_LETTER_UNIT_CASE, X)
#undef GER_LETTER_UNIT_CASE
  // A coordinate's quarter of the compass after its degree, minutes or
  // seconds (47° 22' N, 8° 30" W); elsewhere N and W are units after a
  // number, and S, O and E stay letters.
  const bool quarter = action == u.a_newton || action == u.a_watt || action == u.a_hemisphere_sued ||
                       action == u.a_hemisphere_ost;
  // So the wind's quarter after its word or aus (Wind W 4-5, aus O 3), or
  // after später but the south's S, a city railway's line too (später W
  // 4; später S 5), before the force's number; the letter was read.
  const auto wind_quarter = [&] {
    const rvm::PtrVar number = r.ptr_local();
    return (after_one_of(r, u, left, u.compass_words) ||
            (action != u.a_hemisphere_sued && after_one_of(r, u, left, u.later_words))) &&
           r.call(u.before_number, right, number);
  };
  if (quarter && (after_one_of(r, u, left, u.arc_words) || wind_quarter())) {
    if (action == u.a_newton) reading = &u.hemisphere_nord;
    if (action == u.a_watt) reading = &u.hemisphere_west;
    letter_unit = false;
  } else if (action == u.a_hemisphere_sued || action == u.a_hemisphere_ost) {
    return false;
  }
  // After a count's scale read from its short form the unit counts the
  // number before it (2,5 Mio. t: Millionen Tonnen), for the units such
  // counts are made in; other letters there may be an abbreviation's (2
  // Mio. dt. Soldaten: deutsche).
  const bool scaled_unit = action == u.a_tonne || action == u.a_kilowattstunde || action == u.a_liter;
  const bool after_scale = scaled_unit && u.previous_kind.get(r) != u.number_kind.get(r) &&
                           after_one_of(r, u, left, u.scale_words);
  if ((action == u.a_anschlussstelle || action == u.a_autobahndreieck || action == u.a_autobahnkreuz) &&
      !motorway_junction(r, u, left, right, action == u.a_anschlussstelle)) {
    if (action != u.a_autobahnkreuz || !age_class_after(r, u, right)) return false;
    reading = &u.altersklasse;
  }
  // The m after a span's hours is its minutes (2h 15m, RA 5h 35m 17s:
  // Meter was said).
  const bool span_minutes =
      action == u.a_meter && lang_common::text::after_span_hours(r, u, left, u.previous_word, u.span_hours);
  if (span_minutes) {
    reading = &u.plural_minute;
    letter_unit = false;
  }
  // KW before a number is the calendar's week (ab KW 18); after a number
  // the letters stay (a power written 150 KW).
  if (action == u.a_kalenderwoche && u.previous_kind.get(r) == u.number_kind.get(r)) return false;
  // vol is a volume's only after a percent (12,5 % vol); elsewhere the
  // letters are read as they were.
  if (action == u.a_volumen && !after_one_of(r, u, left, u.percent_words)) return false;
  // KG is the body weight only after the kilogram (5 mg/kg KG).
  if (action == u.a_koerpergewicht && !after_one_of(r, u, left, u.kilogram_words)) return false;
  // A direction of two capitals after the words that name one, or before
  // the wind's force (aus NW, NW 3-4).
  bool compass_point = action == u.a_nordwest || action == u.a_nordost || action == u.a_suedwest ||
                       action == u.a_suedost;
#define GER_COMPASS_CASE(X, n) compass_point = compass_point || action == u.a_##n;
  GER_COMPASS_POINTS(GER_COMPASS_CASE, X)
#undef GER_COMPASS_CASE
  if (compass_point) {
    const rvm::PtrVar number = r.ptr_local();
    if (!after_one_of(r, u, left, u.compass_words) && !r.call(u.before_number, right, number)) return false;
    // SW after a tool or a screw's part, before its number, is the width
    // across flats (Ringschlüssel SW 13), where the compass point was read.
    const rvm::PtrVar word_start = r.ptr_local(), word_end = r.ptr_local(), from = r.ptr_local(left.get());
    if (action == u.a_suedwest && r.call(u.before_number, right, number) &&
        r.call(u.previous_word, word_start, word_end, from) &&
        r.in_set(u.wrench_words, u.inp.number, word_start, word_end))
      reading = &u.schluesselweite;
  }
  const bool sex = (action == u.a_meter || action == u.a_weiblich_kurz) && sex_and_age(r, u, left, right);
  if (action == u.a_weiblich_kurz && !sex) return false;
  if (sex) {
    if (action == u.a_meter) reading = &u.maennlich_kurz;
    letter_unit = false;
    // A slash between the sex and the age joins them as the comma does
    // (w/45): a blank in its place, where its name was read.
    const rvm::PtrVar past_slash = r.ptr_local(right.get());
    if (r.consume(u.sex_links.member[1], past_slash)) r.insert(u.blank, right, past_slash);
  }
  // A quake's magnitude in brackets (Beben (M 5,4)): the letter was named.
  const bool magnitude = action == u.a_masche && magnitude_in_brackets(r, u, left, right);
  if (magnitude) {
    reading = &u.magnitude;
    letter_unit = false;
  }
  // WE after the words that name a weekend is one (am WE, schönes WE:
  // Wochenende); after a number it counts a house's flats.
  if (action == u.a_wohneinheit && after_one_of(r, u, left, u.weekend_links)) {
    reading = &u.wochenende;
    letter_unit = false;
  }
  if (letter_unit && !after_scale && !letter_unit_context(r, u, action, left, right)) return false;
  // An h after a weekday's span of hours is the clock's (Mo-Fr 7-19 h, Sa
  // 8-13 h: Uhr), where the hours were counted.
  if (action == u.a_stunde && letter_unit && day_hours_span(r, u, left)) {
    reading = &u.clock_uhr;
    letter_unit = false;
  }
  // A knitting pattern's stitches and rows (22 M. x 30 R., 2 M. re.) are a
  // capital with a full stop of its own after their number, before a small
  // letter, a sign or a number; before a capital the letter is an initial
  // (um 5 M. Müller).
  // A molar concentration's M after its number before a chemical formula
  // (0,1 M HCl: molar), where the letter was named. Before a noun the
  // adjective would take the case's ending from the article before the
  // number, which the case rule does not reach, so the letter stays there.
  const bool molar = action == u.a_masche && !magnitude && u.previous_kind.get(r) == u.number_kind.get(r) &&
                     lang_common::text::formula_follows(r, u, right.get());
  if (molar) reading = &u.molar;
  // M. after a term's noun and its number is its months (Laufzeit 12 M.,
  // Garantie 1 M.), at a sentence's end too: Maschen was read, or the
  // letter named.
  const rvm::PtrVar after_m = r.ptr_local(right.get());
  const bool months = action == u.a_masche && !magnitude && !molar &&
                      u.previous_kind.get(r) == u.number_kind.get(r) && r.consume(u.period, after_m) &&
                      after_word_before_number(r, u, left, u.term_nouns);
  if (months) reading = &u.month;
  if ((action == u.a_masche || action == u.a_reihe) && !molar && !magnitude && !months) {
    const rvm::PtrVar past = r.ptr_local();
    if (!lang_common::text::period_is_words_own(r, u, right, past)) return false;
    const text::InputChars in(r, u.inp.number, 0);
    uint32_t x = past.get();
    while (in.take(x, u.blank)) {
    }
    if (in.next_is(x, u.upper)) return false;
  }
  // In a league table's run the N after a number is its losses, which the
  // abbreviation reader reads (5 U. 7 N.).
  if (action == u.a_newton && tokens::after_league_count(r, u, left.get())) return false;
  // The x of a count is mal only apart from the number before it; the x
  // written against the number is the compounds' to read (3x täglich) or
  // the letter (3x + 2). Between two measures it is mal as well, with a
  // unit before it and a number after (2,20 m x 0,90 m); elsewhere the
  // letter is meant.
  // A count before it with no number after is how often (1 x täglich).
  bool times_count = false;
  if (action == u.a_mal) {
    const uint32_t before = r.token_before(left.get(), u.inp.number);
    if (before == 0 || !r.token_named(before, u.blank)) return false;
    const rvm::PtrVar number = r.ptr_local();
    const bool number_after = r.call(u.before_number, right, number);
    if (u.previous_kind.get(r) != u.number_kind.get(r) && !number_after && !between_capitals(r, u, right.get()))
      return false;
    times_count = u.previous_kind.get(r) == u.number_kind.get(r) && !number_after;
  }
  // The à of a price each stands before its number; elsewhere it is the
  // French word (à la carte), which the letters read. A flight level's
  // letters likewise stand before theirs (FL 350); alone they are spelled.
  if (action == u.a_zu_je || action == u.a_flugflaeche) {
    const rvm::PtrVar number = r.ptr_local();
    if (!r.call(u.before_number, right, number)) return false;
  }
  // Elsewhere the capitals of an agenda's item and a registration are
  // another word's (die TOP 10, die EZ).
  // EZ is a hotel's single room where a stay's words or a price stand by.
  // A lottery's bonus numbers before their number or after the plus that
  // adds them to the numbers drawn (SZ 3, 5 Richtige + ZZ): elsewhere the
  // letters stay (laut SZ).
  if (action == u.a_superzahl || action == u.a_zusatzzahl) {
    const rvm::PtrVar number = r.ptr_local();
    if (!r.call(u.before_number, right, number) && !after_one_of(r, u, left, u.gap_plus)) return false;
  }
  if ((action == u.a_tagesordnungspunkt || action == u.a_erstzulassung) &&
      !item_or_registration_next(r, u, right.get(), action == u.a_tagesordnungspunkt)) {
    if (action == u.a_tagesordnungspunkt || !stay_context(r, u, left, right)) return false;
    reading = &u.einzelzimmer;
  }
  if ((action == u.a_halbpension || action == u.a_doppelzimmer) && !stay_context(r, u, left, right)) return false;
  if ((action == u.a_hoehe || action == u.a_breite || action == u.a_tiefe) && !dimension_context(r, u, right))
    return false;
  // A weekday without its period before hours: a span of them, a clock, or
  // a number and Uhr (Sa 9-13 Uhr, Mo 9:00, So 10 Uhr); or before a comma
  // and a date or an ordinal (Mo, 5. Mai; Di, 3. Std.).
  if ((action == u.a_day_mo || action == u.a_day_di || action == u.a_day_mi || action == u.a_day_do ||
       action == u.a_day_fr || action == u.a_day_sa || action == u.a_day_so) &&
      !day_then_date(r, u, right.get(), action == u.a_day_so || action == u.a_day_do) &&
      (action == u.a_day_so ||
       (!day_then_until_or_closed(r, u, right.get()) && !day_then_joined_day(r, u, right.get())))) {
    const rvm::PtrVar number = r.ptr_local();
    if (!r.call(u.before_number, right, number)) return false;
    const text::InputChars in(r, u.inp.number, 0);
    uint32_t x = number.get();
    if (in.take_values(x, u.digit) == 0) return false;
    uint32_t y = x;
    const bool joined = (in.take(y, u.hours_hyphen) || in.take(y, u.hours_colon)) && in.next_is(y, u.digit);
    // The clock rewrite's mark may stand before the Uhr (Mo 19:30 Film:
    // 19 `00 Uhr 30).
    y = text::past_clock_mark(in, x, u.blank, u.clock_mark);
    const bool uhr = in.take(y, u.blank) && in.take(y, u.hours_word) && !in.next_is(y, u.letter);
    if (!joined && !uhr) return false;
  }
  // EG after im, ins, vom or ab and before a comma or the sentence's end
  // is a listing's ground floor (Frühstück im EG, Sauna im 1. OG:
  // Erdgeschoss); elsewhere it may be the European Community's or a
  // faculty's (Im EG gilt die PO).
  if (action == u.a_erdgeschoss) {
    const rvm::PtrVar word_start = r.ptr_local(), word_end = r.ptr_local(), at = r.ptr_local();
    if (uint32_t x = right.get(); InputChars(r, u.inp.number, 0).take(x, u.blank)) return false;
    if (!r.call(u.previous_word, word_start, word_end, left)) return false;
    bool floor = false;
    for (const rvm::use::Text& t : u.floor_before) floor = floor || numbers::span_is(r, at, word_start, word_end, t);
    if (!floor) return false;
  }
  // Stars after a hotel's or a restaurant's word are its class, and so
  // after its capitalised name (Hotel Adler****); elsewhere (a line of
  // them, a footnote's) their names are read.
  if (action == u.a_stars_2 || action == u.a_stars_3 || action == u.a_stars_4 || action == u.a_stars_5) {
    const rvm::PtrVar word_start = r.ptr_local(), word_end = r.ptr_local(), from = r.ptr_local();
    if (!r.call(u.previous_word, word_start, word_end, left)) return false;
    if (!r.in_set(u.star_words, u.inp.number, word_start, word_end)) {
      const uint32_t name = r.on_stream(word_start.get(), u.inp.number)
                                ? r.next_token(word_start.get(), u.inp.number) : 0;
      from.set(r, word_start.get());
      if (name == 0 || !r.token_is(name, u.upper) || !r.call(u.previous_word, word_start, word_end, from) ||
          !r.in_set(u.star_words, u.inp.number, word_start, word_end))
        return false;
    }
  }
  // C and F are the scale only after the degree read as Grad (37,5° C);
  // elsewhere the letter.
  if (action == u.a_celsius || action == u.a_fahrenheit) {
    const rvm::PtrVar word_start = r.ptr_local(), word_end = r.ptr_local();
    if (!r.call(u.previous_word, word_start, word_end, left)) return false;
    const rvm::PtrVar at = r.ptr_local(word_start.get());
    if (!r.consume(u.grad_word, at) || !r.same(at, word_end)) return false;
  }
  // NN after über written out is the sea level (500 m über NN), as after
  // its abbreviation; elsewhere it is spelled (a name not known yet).
  if (action == u.a_normalnull) {
    const rvm::PtrVar word_start = r.ptr_local(), word_end = r.ptr_local();
    if (!r.call(u.previous_word, word_start, word_end, left)) return false;
    const rvm::PtrVar at = r.ptr_local(word_start.get());
    if (!r.consume(u.ueber_word, at) || !r.same(at, word_end)) return false;
  }
  // lg before a number is the logarithm (lg 100), whose letters are named.
  if (action == u.a_liebe_gruesse) {
    const rvm::PtrVar number = r.ptr_local();
    if (r.call(u.before_number, right, number)) return false;
  }
  // A listing's rooms follow their number; a cost or a price stands before
  // its amount. Elsewhere the capitals are another name's, which the
  // letters spell.
  if (action == u.a_zimmer_kueche_bad && u.previous_kind.get(r) != u.number_kind.get(r)) return false;
  bool listing_cost = false;
#define GER_LISTING_COST_CASE(X, n) listing_cost = listing_cost || action == u.a_##n;
  GER_LISTING_COST_TOKENS(GER_LISTING_COST_CASE, X)
#undef GER_LISTING_COST_CASE
  if (listing_cost && !euro_amount_next(r, u, right.get()) &&
      !(action == u.a_verhandlungsbasis && after_euro_word(r, u, left)) &&
      !(action == u.a_nebenkosten && after_one_of(r, u, left, u.cost_links)))
    return false;
  // A job's full or part time after in (eine Stelle in VZ, in TZ oder VZ);
  // elsewhere the capitals are another name's, which the letters spell.
  if ((action == u.a_vollzeit || action == u.a_teilzeit) && !after_hours_link(r, u, left)) return false;
  if ((action == u.a_dachgeschoss || action == u.a_untergeschoss) &&
      !after_one_of(r, u, left, u.floor_links))
    return false;
  // A J after a number with a full stop of its own is the years of an age
  // (Kinder ab 6 J.), as in a leaflet; the joule is written without one.
  const rvm::PtrVar past_period = r.ptr_local();
  // At a sentence's end its full stop may be the sentence's as well: after
  // an age's opening word or a term's noun the years are meant there too
  // (Kinder ab 6 J., Laufzeit 10 J.), and so is a price's year after its
  // slash (Beitrag 120 €/J.), where the joule was read.
  const rvm::PtrVar stop = r.ptr_local(right.get());
  const bool years = action == u.a_joule && (lang_common::text::period_is_words_own(r, u, right, past_period) ||
                                             (u.previous_kind.get(r) == u.number_kind.get(r) &&
                                              r.consume(u.period, stop) &&
                                              (after_age_word(r, u, left) || after_term_word(r, u, left))) ||
                                             (u.previous_kind.get(r) == u.slash_kind.get(r) &&
                                              r.consume(u.period, r.ptr_local(right.get()))));
  if (years) reading = &u.year;
  const bool after_number = u.previous_kind.get(r) == u.number_kind.get(r) || after_scale;
  const rvm::PtrVar from = r.ptr_local(u.action_start.get(r)), to = r.ptr_local(u.action_end.get(r));
  // A full stop after the token that does not end the sentence is the
  // abbreviation's own, as the abbreviation reader takes it: the reading
  // replaces it too, or the punctuation would end the sentence there
  // ("Da waren u.a. 20 Leute.", "Er lief 5 km. weiter").
  const rvm::PtrVar none = r.ptr_local();
  r.call(u.trailing_period, none, to, none);
  // A unit whose reading is several words is known as feminine by its
  // letters (1 AE: eine Astronomische Einheit).
  const bool feminine_letters = r.in_set(u.feminine_tokens, u.inp.number, from, to);
  if (!r.insert(*reading, from, to)) return false;
  // One minute is eine Minute (1h 1m).
  if (span_minutes && numbers::agree_one(r, u, u.action_start.get(r), true) && !r.insert(u.t_minute, from, to))
    return false;
  bool unit = letter_unit && !molar;
#define GER_UNIT_CASE(X, n) unit = unit || action == u.a_##n;
  GER_UNIT_TOKENS(GER_UNIT_CASE, X)
#undef GER_UNIT_CASE
  if (unit) {
    // After ab, unter or über an age's years are in the dative (ab 18
    // Jahren, ab einem Jahr), which they ask for, and so they are after a
    // preposition that asks for it (in 3 J.: Jahren).
    const bool dative_years = years && after_number && (after_age_word(r, u, left) ||
                                                        after_word_before_number(r, u, left, u.dative_words, true));
    // After a preposition that asks for the dative the count is in it (nach
    // 10 km: Kilometern, in 1 h: einer Stunde, mit 1 l: einem Liter).
    const bool dative = !years && after_number && after_word_before_number(r, u, left, u.dative_words, true);
    // Ab asks for the dative of the one (ab 1 h: ab einer Stunde), where a
    // plural after it keeps its nominative (ab 10 km: Kilometer).
    const bool one_dative =
        dative || (!years && after_number && after_word_before_number(r, u, left, u.one_dative_words, true));
    const bool feminine = feminine_letters || r.in_set(u.feminine, u.inp.number, from, to);
    const rvm::use::Text* one_case = dative_years || (one_dative && !feminine) ? &u.one_dative
                                     : one_dative                             ? &u.one_dative_feminine
                                                                              : nullptr;
    const bool one = numbers::agree_one(r, u, u.action_start.get(r), feminine && one_case != &u.one_dative_feminine,
                                        one_case);
    // A knitting row or stitch after an ordinal is one (die 1. R.: erste
    // Reihe), as the abbreviations' counted nouns are.
    const rvm::PtrVar at = r.ptr_local(u.action_start.get(r));
    const bool counted_one = one || ((action == u.a_masche || action == u.a_reihe) && !r.call(u.plural_after, at));
#define GER_UNIT_PLURAL_CASE(X, n) \
  if (action == u.a_##n && !months && after_number && !counted_one && !r.insert(u.plural_##n, from, to)) return false;
    GER_LETTER_UNIT_PLURAL_TOKENS(GER_UNIT_PLURAL_CASE, X)
#undef GER_UNIT_PLURAL_CASE
    if (years && after_number && !one && !r.insert(dative_years ? u.years_dative : u.years, from, to)) return false;
    if (months && !one && !r.insert(u.months, from, to)) return false;
    // A plural in -er takes the dative's n, as the abbreviations' counts do.
    if (dative && !counted_one && ends_in_er(*reading, u.dative_er)) {
      r.insert_after(u.dative_n, to);
      r.consume(u.dative_n, to);
    }
  }
  // One time is ein Mal, where the stand-alone eins was read (1 x
  // täglich); one times a number (1 x 2 m) stays eins.
  if (times_count) numbers::agree_one(r, u, u.action_start.get(r), false);
  // The caller marks the end of what is read again at the token's end:
  // past the full stop the reading replaced, whose place is gone from the
  // chart. Left before it, the mark was never passed, and no later token
  // of the sentence was looked up ("z.B. hier und z.B. dort" spelled the
  // second).
  right.set(r, to.get());
  if (capitalised) {
    const uint32_t start = u.action_start.get(r);
    const uint32_t c = r.on_stream(start, u.inp.number) ? r.next_token(start, u.inp.number) : 0;
    if (c != 0 && r.token_named(c, u.capital_initial)) {
      const rvm::PtrVar c_left = r.ptr_local(rvm::tok_left(c)), c_right = r.ptr_local(rvm::tok_right(c));
      r.mark(u.upper, c_left, c_right);
    }
  }
  return true;
}

}  // namespace

RVM_SHARED(tok_dict);
RVM_SHARED_LOCALS(ger_tok_dict, 48);

int32_t input_next(void* instance, uint32_t& position) {
  if (instance == nullptr || position == 0 || !rvm::in_stream(instance, position, kInp)) return -1;
  // Marks of every stream may stand between two characters (a word's end,
  // a phrase's): all of them are crossed.
  for (uint32_t x = position, steps = 0; steps < 200000; ++steps) {
    const uint32_t n = rvm::right(instance, x, kInp);
    if (n == 0) return -1;
    if (rvm::is_mark(n)) {
      x = n;
      continue;
    }
    position = rvm::tok_right(n);
    const rvm_stream_decl& d = kStreamTable[kInp];
    const int32_t code = rvm::read_scalar(rvm::tok_data(n) + d.field_offsets[0], d.fields[0].type);
    return code == 0 ? 0 : rvm::input_character(instance, code);
  }
  return -1;
}

}  // namespace dede61::text
