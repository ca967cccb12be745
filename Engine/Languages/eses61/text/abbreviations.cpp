// Abbreviations. The table (action dictionary 1) names an action per
// abbreviation; each action replaces the letters by its expansion and
// ends in one of three ways: plainly, keeping a period after it from
// ending the sentence (titles: Sr., Dra.), or with the plural after a
// number (5 km). Single letters that are units (m, g, l, h) are expanded
// only after a number or after a slash read before a unit (km/h), s only
// after such a slash (after a number it is as often a decade's plural, los
// 80s), and a title that is a word too (col) only before its period. A
// unit after a slash read "por" stays singular (kilÃ³metros por hora). The
// m of a. m. and p. m. follows its letter's reading, which says the whole
// (de la tarde): nothing replaces it; so does the C of a. C. and d. C.
// (antes de Cristo), and no other C is read so. A capital first letter is kept on
// the expansion.
#include "Engine/Languages/eses61/text/abbreviations.h"

#include "Engine/Languages/common/text/before_numeral.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Languages/eses61/numbers/money.h"
#include "Engine/Languages/eses61/numbers/plural.h"

namespace eses61::text {
namespace {

using rvm::PtrVar;
using Text = rvm::use::Text;

#define ABBR_PLAIN(R, X)                                                                                        \
  R(X, ud) R(X, uds) R(X, etc) R(X, aprox) R(X, ej) R(X, pag) R(X, pags) R(X, cap) R(X, izq) R(X, dcha) R(X, tel) \
  R(X, admon) R(X, dpto) R(X, lun) R(X, mie) R(X, jue) R(X, vie) R(X, sab) R(X, dom) R(X, feb) R(X, abr) R(X, jun) \
  R(X, jul) R(X, ago) R(X, sep) R(X, oct) R(X, nov) R(X, dic) R(X, uu) R(X, maximo) R(X, minimo) R(X, tipico) \
  R(X, relativo) R(X, inv) R(X, diam) R(X, inox) \
  R(X, cia) R(X, art) R(X, vol) R(X, ltda) R(X, apdo) R(X, hnos) R(X, cfr) R(X, num) R(X, fig) R(X, tab) R(X, atte)  \
  R(X, sig) R(X, sigs) R(X, parr) R(X, doc) R(X, ppal) R(X, prov) R(X, adj) R(X, ed) R(X, cda) R(X, cdas)    \
  R(X, cdta) R(X, cdtas) R(X, temp) R(X, mbps) R(X, rpm) R(X, ppm) R(X, ppp) R(X, lpm) R(X, exp) R(X, ref)      \
  R(X, pts) R(X, ctrl) R(X, xq) R(X, tb) R(X, q) R(X, eds) R(X, cit) R(X, alc) R(X, cad) R(X, univ) R(X, ibid)  \
  R(X, cont) R(X, esf) R(X, cardiol) R(X, reimpr) R(X, dur) R(X, corr) R(X, aum) R(X, prol) R(X, gbps) R(X, kbps) \
  R(X, nac)
// An abbreviation that is also a word (No, the negation): expanded only
// with its period and a number after it (No. 5).
#define ABBR_BEFORE_NUMBER(R, X) R(X, no_number) R(X, page) R(X, opus) R(X, alt) R(X, fol) R(X, form_model)
// Read by the words before them, only with their period: a folio's back
// (folio 45 vto.), a bicycle's speeds (de 11 v.).
#define ABBR_DOTTED_CONTEXT(R, X) R(X, vto) R(X, v_small)
#define ABBR_TITLE(R, X)                                                                                        \
  R(X, sr) R(X, sra) R(X, srta) R(X, dr) R(X, dra) R(X, dona) R(X, lic) R(X, ing) R(X, prof) R(X, sto) R(X, sta) \
  R(X, avda) R(X, ee) R(X, vs) R(X, sres) R(X, sras) R(X, dres) R(X, excmo) R(X, excma) R(X, ilmo) R(X, ilma)   \
  R(X, gral) R(X, pdte) R(X, mtro) R(X, mtra) R(X, arq) R(X, profa) R(X, ldo) R(X, lda) R(X, pza) R(X, calz)     \
  R(X, ntra) R(X, ntro) R(X, cnel) R(X, tte) R(X, sgto) R(X, mons) R(X, incl) R(X, excl) R(X, trad) R(X, coord)  \
  R(X, fdo) R(X, pto_port) R(X, dtor) R(X, dtora) R(X, rev) R(X, esp) R(X, igl) R(X, ayto) R(X, vit) R(X, expte)
// Titles that are words too (la col): expanded only with their period.
#define ABBR_DOTTED_TITLE(R, X) R(X, col)
// Plain abbreviations that are words too (vis a vis, the English arts, the
// name Ed): expanded only with their period (vis. 10 km: visibilidad; arts.
// 33 y 34; Ed. de Francisco Rico: edición; a catalogue's il.:
// ilustraciones).
#define ABBR_DOTTED_PLAIN(R, X) \
  R(X, vis) R(X, sign) R(X, mov) R(X, cat) R(X, arts) R(X, ed_capital) R(X, il) R(X, ext) R(X, cel) R(X, nte) R(X, ote)
#define ABBR_PLURAL(R, X) \
  R(X, km) R(X, cm) R(X, mm) R(X, kg) R(X, mg) R(X, ml) R(X, min) R(X, seg) R(X, hab) R(X, kmh) R(X, hr) \
  R(X, cl) R(X, kw) R(X, peseta) R(X, hpa) R(X, db) R(X, hz) R(X, khz) R(X, mhz) R(X, ghz) R(X, ma) R(X, mah) \
  R(X, kwh) R(X, sem) R(X, trim) R(X, dorm) R(X, vel) R(X, kcal) R(X, kj) R(X, dl) R(X, ng) R(X, pers) R(X, jug) \
  R(X, vta) R(X, comp) R(X, nf) R(X, pf) R(X, mmhg) R(X, pzas) R(X, kwp) R(X, wp) R(X, caps) R(X, oz)
#define ABBR_AFTER_NUMBER(R, X) R(X, metre) R(X, gram) R(X, litre) R(X, hour) R(X, hectare) R(X, tonne) \
  R(X, volt) R(X, watt) R(X, megawatt) R(X, rec) R(X, pto) R(X, kilobyte) R(X, megabyte) R(X, gigabyte)        \
  R(X, terabyte) R(X, cv) R(X, millisecond) R(X, cylinder) R(X, horsepower) R(X, frames_per_second) \
  R(X, amp_hour) R(X, megapixel) R(X, pixel) R(X, knot) R(X, millivolt) R(X, pascal) R(X, cent) R(X, ampere)         \
  R(X, kilopascal) R(X, megapascal) R(X, millimole) R(X, mole) R(X, pg) R(X, bar_unit) R(X, millibar)           \
  R(X, milliequivalent)
// The compass points in capitals, read so only after del or al (viento del
// NO); S is the second's and the century's entry, and takes its point there.
#define ABBR_COMPASS(R, X) R(X, north) R(X, east) R(X, west) R(X, northwest) R(X, northeast) R(X, southeast) \
  R(X, southwest) R(X, nne) R(X, ene_point) R(X, ese_point) R(X, sse) R(X, sso) R(X, oso) R(X, ono) R(X, nno)
// Currency codes after an amount the money reader left (0,500 USD): the
// unit's word.
#define ABBR_CURRENCY_CODE(R, X) R(X, usd) R(X, eur) R(X, mxn)
#define ABBR_AFTER_SLASH(R, X) R(X, second)
#define ABBR_ROW(X, n) X(Action, a_##n, "abbreviations:" #n) X(Text, e_##n, "abbr." #n)
// The parts of the day written without points after an hour (las 3 pm):
// only after a number, and read as the token dictionary reads p.m. and a.m.
#define ABBR_AFTER_NUMBER_PLAIN(R, X) R(X, pm) R(X, am)
// A torque's newton metre after its number (40 Nm) and a colour
// temperature's kelvin (3000 K), which a listener hears the same after any
// number; the letters elsewhere.
#define ABBR_TORQUE(R, X) R(X, newton_metre) R(X, kelvin)
// Read the same after any number: a wireless standard's letters against
// its number (802.11ac, 802.11ax), spelled, where ac was said as a word,
// and a buffer's millimolar (50 mM), where its letters were spelled.
#define ABBR_INVARIABLE_AFTER_NUMBER(R, X) R(X, wifi_ac) R(X, wifi_ax) R(X, millimolar)
// A physicist's units a lone capital writes, read so only after a power of
// ten (2,4 x 10 cubed J: julios); the coulomb's C is the era's entry.
#define ABBR_AFTER_POWER(R, X) R(X, joule)
#define DAY_PART_ROW(X, n) X(Action, a_##n, "abbreviations:" #n) X(Text, e_##n, "tokens." #n)
// The small ud. and uds.: units after a number (3 uds., unidades), usted
// and ustedes elsewhere, as Ud. and Uds. are.
#define ABBR_UNIT_OR_YOU(R, X) R(X, ud_small, ud) R(X, uds_small, uds)
// A crochet pattern's stitches after their count, one and more (1 pb, 3
// pb: un punto bajo, tres puntos bajos); the letters elsewhere.
#define ABBR_STITCH(R, X) R(X, pb) R(X, pa_stitch) R(X, pd)
// A line's rates, read singular after one.
#define ABBR_RATE(R, X) R(X, mbps) R(X, gbps) R(X, kbps)
#define RATE_ROW(X, n) X(Text, e_##n##_one, "abbr." #n "_one")
#define STITCH_ROW(X, n) X(Action, a_##n, "abbreviations:" #n) X(Text, e_##n, "abbr." #n) \
  X(Text, e_##n##_many, "abbr." #n "_many")
#define UNIT_OR_YOU_ROW(X, n, you) X(Action, a_##n, "abbreviations:" #n)

#define SPAN_ABBR_USES(X)                               \
  X(Stream, inp, "inp")                                 \
  X(Stream, word, "word")                               \
  X(Stream, char_count, "char_count")                   \
  X(Rule, previous_word, "find_previous_word")          \
  X(Text, rim_letter, "char.r")                         \
  X(Text, rim_zed, "char.z")                            \
  X(Value, rim_blank, "inp.name= ")                     \
  X(Value, rim_word_letter, "inp.character_type=letter") \
  X(Text, rim_slash, "char.slash")                       \
  X(Texts, span_hours, "abbr.hour abbr.hours")          \
  X(Set, current_words, "abbr.current_words")           \
  X(Set, ampere_label_words, "abbr.ampere_label_words") \
  X(Set, ampere_words_after, "abbr.ampere_words_after") \
  X(Dictionary, table, "abbreviations")                 \
  X(Set, one_unit_before, "abbr.one_unit_before")       \
  X(Set, fraction_words, "abbr.fraction_words")         \
  X(Set, of, "abbr.of")                                 \
  X(Set, feminine_before, "abbr.feminine_before")       \
  X(Set, feminine_article, "abbr.feminine_article")     \
  X(Set, plural_determiners, "abbr.plural_determiners") \
  X(Text, plural_s, "abbr.plural_s")                    \
  X(Set, and_or, "abbr.and_or")                         \
  X(Text, comma, "abbr.comma")                          \
  X(Set, dwelling, "abbr.dwelling")                     \
  X(Set, compass_before, "abbr.compass_before")         \
  X(Set, participles, "abbr.participles")               \
  X(Texts, participle_endings, "abbr.participle_ado abbr.participle_ido abbr.participle_ido_accent") \
  X(Texts, plural_participle_endings, "abbr.participle_ados abbr.participle_idos abbr.participle_adas "    \
                                      "abbr.participle_idas")                                             \
  X(Value, vowel, "inp.letter_type=vow") X(Text, plural_es, "plural.after_other")                          \
  X(Text, e_room, "abbr.room") X(Text, e_rooms, "abbr.rooms") X(Text, e_south, "abbr.south") \
  X(Text, e_maxima, "abbr.maxima") X(Text, e_minima, "abbr.minima") X(Text, e_tipica, "abbr.tipica") \
  X(Text, e_relativa, "abbr.relativa")                  \
  X(Text, e_ppm_heart, "abbr.ppm_heart") X(Set, heart_words, "abbr.heart_words") \
  X(Text, e_ppm_pages, "abbr.ppm_pages") X(Set, print_words, "abbr.print_words") \
  X(Text, e_mobile, "abbr.mobile")                      \
  X(Text, e_circa, "abbr.circa")                        \
  X(Text, e_contents, "abbr.contents")                  \
  X(Set, vis_word, "abbr.vis_word") X(Set, vis_a, "abbr.vis_a") \
  X(Set, engineering_before, "abbr.engineering_before") X(Text, e_engineering, "abbr.engineering") \
  X(Set, month_joiners, "abbr.month_joiners")                                                         \
  X(Value, upper, "inp.letcase=upper")                  \
  X(Short, last_token_type, "last_token_type")          \
  X(Short, number_token, "tt_number")                   \
  X(Short, after_measure_slash, "after_measure_slash")  \
  X(Short, no_sentence_end, "abbr_no_sentence_end")     \
  X(Text, period, "abbr.inner_period")                  \
  X(Text, blank, "abbr.blank")                          \
  X(Text, open_paren, "punct.open_paren")               \
  X(Texts, day_parts, "tokens.a_m_letter tokens.p_m_letter") \
  X(Texts, light_years, "tokens.a_l_letter")                \
  X(Texts, sea_level, "tokens.s_n_m_letter")                \
  X(Action, a_sea_n, "abbreviations:sea_n")                 \
  X(Texts, eras, "tokens.a_c_letter tokens.d_c_letter")     \
  X(Text, e_century, "abbr.century")                         \
  X(Texts, century_numerals, "roman.I roman.V roman.X")      \
  X(Rule, end_of_word, "end_of_word")                        \
  X(Action, a_era_c, "abbreviations:era_c")                 \
  X(Rule, plural, "add_span_plural")                    \
  X(Rule, uppercase, "mark_uppercase")                  \
  X(Texts, powers, "abbr.power2 abbr.power3")           \
  X(Texts, power_words, "abbr.squared abbr.cubed")      \
  X(Rule, before_number, "precedes_number")             \
  ABBR_BEFORE_NUMBER(ABBR_ROW, X)                       \
  ABBR_PLAIN(ABBR_ROW, X) ABBR_TITLE(ABBR_ROW, X) ABBR_DOTTED_TITLE(ABBR_ROW, X) ABBR_PLURAL(ABBR_ROW, X)   \
  ABBR_DOTTED_PLAIN(ABBR_ROW, X)                                                                         \
  ABBR_AFTER_NUMBER(ABBR_ROW, X) ABBR_COMPASS(ABBR_ROW, X) ABBR_CURRENCY_CODE(ABBR_ROW, X)               \
      ABBR_AFTER_SLASH(ABBR_ROW, X) ABBR_AFTER_NUMBER_PLAIN(DAY_PART_ROW, X) ABBR_TORQUE(ABBR_ROW, X)      \
      ABBR_INVARIABLE_AFTER_NUMBER(ABBR_ROW, X) X(Text, date_of, "abbr.date_of") X(Set, rank_words, "abbr.rank_words") \
      X(Set, stitch_words, "abbr.stitch_words") X(Text, e_increase, "abbr.increase")                  \
      X(Set, unit_before, "abbr.unit_before") X(Set, each_word, "abbr.each") X(Text, e_chain, "abbr.chain")      \
      X(Text, e_height, "abbr.height") X(Action, a_resp, "abbreviations:resp") X(Text, e_resp, "abbr.resp")  \
      X(Texts, resp_after, "abbr.resp_after")                                                            \
      X(Action, a_est, "abbreviations:est") X(Text, e_est, "abbr.est") X(Text, e_station, "abbr.station")  \
      X(Set, station_before, "abbr.station_before") X(Action, a_selecc, "abbreviations:selecc")          \
      X(Action, a_discount, "abbreviations:discount") X(Text, e_discount, "abbr.discount")               \
      X(Set, discount_after, "abbr.discount_after")                                                      \
      X(Text, e_selecc, "abbr.selecc") X(Text, e_select, "abbr.select") X(Set, select_what, "abbr.select_what") \
      ABBR_STITCH(STITCH_ROW, X) ABBR_RATE(RATE_ROW, X)                                                  \
      X(Action, a_knit, "abbreviations:knit") X(Text, e_knit, "abbr.knit")                                \
      X(Text, e_purl, "abbr.purl") X(Set, stitch_nouns, "abbr.stitch_nouns")                             \
      X(Action, a_seg_capital, "abbreviations:seg_capital") X(Text, e_security, "abbr.security")          \
      X(Texts, security_after, "abbr.social abbr.social_small")                                          \
      X(Texts, alc_after, "abbr.vol_capital abbr.vol_small")                                              \
      X(Text, degree_sign, "ordinals.degree_sign") X(Text, degree_indicator, "ordinals.masculine_indicator") \
      X(Text, minute_mark, "tokens.minute_mark")                                                          \
      ABBR_UNIT_OR_YOU(UNIT_OR_YOU_ROW, X) X(Text, e_unit, "abbr.unit")                              \
  ABBR_DOTTED_CONTEXT(ABBR_ROW, X) X(Text, e_due, "abbr.due") X(Set, gear_words, "abbr.gear_words")          \
  X(Set, zoom_words, "abbr.zoom_words") X(Text, e_magnification, "abbr.magnification")                     \
  X(Set, decade_words, "abbr.decade_words")                                                             \
  X(Set, folio_words, "abbr.folio_words") X(Action, a_fc, "abbreviations:fc") X(Text, e_fc, "abbr.fc")       \
  X(Set, heart_units, "abbr.heart_units")                                                                \
  X(Action, a_front, "abbreviations:front") X(Action, a_rear, "abbreviations:rear")                      \
  X(Text, e_front, "abbr.front") X(Text, e_front_f, "abbr.front_f") X(Text, e_rear, "abbr.rear")          \
  X(Text, e_rear_f, "abbr.rear_f") X(Set, part_joiners, "abbr.part_joiners")                             \
  X(Text, e_incl_f, "abbr.incl_f") X(Text, e_excl_f, "abbr.excl_f") X(Ptr, input_end, "input_end")     \
  X(Rule, noun_gender, "determine_span_gender") X(Rule, is_plural, "is_span_plural")                     \
  X(Short, num_gender, "num_gender") X(Short, gn_fem, "gn_fem")                                          \
  ABBR_AFTER_POWER(ABBR_ROW, X) X(Text, e_coulomb, "abbr.coulomb") X(Set, power_raised, "abbr.power_raised") \
  X(Set, power_al, "abbr.power_al") X(Set, power_named, "abbr.power_named")                               \
  X(Value, letter, "inp.character_type=letter")                                                          \
  X(Value, fraction, "inp.character_type=fraction")                                                      \
  X(Action, a_mill, "abbreviations:mill") X(Text, e_mill, "abbr.mill") X(Text, e_mill_one, "abbr.mill_one")   \
  X(Action, a_molar, "abbreviations:molar") X(Text, e_molar, "abbr.molar")                               \
  X(Set, chemist_words, "abbr.chemist_words")                                                            \
  X(Set, key_notes, "abbr.key_notes") X(Text, e_key_major, "abbr.key_major")                             \
  X(Text, e_key_minor, "abbr.key_minor")                                                                 \
  X(Value, lower, "inp.letcase=lower")                                                                   \
  X(Action, a_megabit, "abbreviations:megabit") X(Text, e_megabit, "abbr.megabit")                        \
  X(Text, e_megabits, "abbr.megabits") X(Action, a_gigabit, "abbreviations:gigabit")                     \
  X(Text, e_gigabit, "abbr.gigabit") X(Text, e_gigabits, "abbr.gigabits")                                \
  X(Action, a_pta, "abbreviations:pta") X(Text, e_door, "abbr.door")                                     \
  X(Action, a_ui, "abbreviations:ui") X(Text, e_ui, "abbr.ui") X(Text, e_ui_one, "abbr.ui_one")          \
  X(Action, a_mui, "abbreviations:mui") X(Text, e_mui, "abbr.mui") X(Text, e_mui_one, "abbr.mui_one")   \
  X(Action, a_ua, "abbreviations:ua") X(Text, e_ua, "abbr.ua") X(Text, e_ua_one, "abbr.ua_one")          \
  X(Action, a_nm, "abbreviations:nm") X(Text, e_nm, "abbr.nm") X(Text, e_nm_one, "abbr.nm_one")          \
  X(Action, a_rep, "abbreviations:rep") X(Text, e_rep, "abbr.rep") X(Text, e_rep_one, "abbr.rep_one")      \
  X(Action, a_spoon, "abbreviations:spoon") X(Text, e_spoon, "abbr.spoon") X(Texts, spoon_of, "abbr.spoon_of") \
  X(Set, temperature_at, "abbr.temperature_at") X(Set, temperature_levels, "abbr.temperature_levels")        \
  X(Set, depth_units, "abbr.depth_units") X(Set, de_word, "abbr.de_word")                                 \
  X(Set, birth_before, "abbr.birth_before") X(Text, e_birth, "abbr.birth")                                   \
  X(Text, e_depth, "abbr.depth") X(Text, e_san, "abbr.san") X(Set, santo_names, "abbr.santo_names")      \
  X(Text, e_temperature, "abbr.temperature") X(Texts, extremes, "abbr.extreme_max abbr.extreme_min")         \
  X(Text, e_work, "abbr.work") X(Texts, cited, "abbr.cited abbr.cited_capital")                            \
  X(Rule, singular, "preceding_span_sing")                                                               \
  X(Action, a_mar, "abbreviations:mar") X(Text, e_marzo, "abbr.marzo") X(Text, e_martes, "abbr.martes")     \
  X(Action, a_ene, "abbreviations:ene") X(Text, e_enero, "abbr.enero")                                    \
  X(Action, a_may, "abbreviations:may") X(Text, e_mayo, "abbr.mayo")                                      \
  X(Set, month_before, "abbr.month_before")                                                                \
  X(Set, mar_month_before, "abbr.mar_month_before")                                                        \
  X(Set, ordinal_before, "abbr.ordinal_before")                                                            \
  X(Set, mar_day_before, "abbr.mar_day_before")                                                            \
  X(Action, a_sup, "abbreviations:sup") X(Text, e_sup, "abbr.sup") X(Set, stars, "abbr.stars")            \
  X(Action, a_don, "abbreviations:don") X(Text, e_don, "abbr.don") X(Set, don_after, "abbr.don_after")      \
  X(Set, given_names, "abbr.given_names")                                                                  \
  X(Text, e_file, "abbr.file") X(Text, code_slash, "tokens.slash") X(Text, e_copy, "abbr.copy")           \
  X(Set, in_unit, "abbr.in_unit")                                                                        \
  X(Set, letter_before, "abbr.letter_before")                                                            \
  X(Action, a_times, "abbreviations:times") X(Text, e_times, "abbr.times")                                 \
  X(Text, gravity, "abbr.gravity")                                                                         \
  X(Set, number_last, "abbr.number_last")                                                                \
  X(Set, score_words, "money.score_words") X(Set, decimal_words, "char.decimal_words")                    \
  X(Text, dollar_sign, "money.dollar_symbol") X(Text, euro_sign, "money.euro_symbol")                     \
  X(Value, digit, "inp.character_type=digit")                                                            \
  X(Text, peseta_symbol, "money.peseta_symbol")                                                          \
  X(Texts, score_stops, "money.score_stop_period money.score_stop_exclamation money.score_stop_question")  \
  X(Text, joining_hyphen, "abbr.inner_hyphen") X(Set, months, "abbr.months") X(Set, weekdays, "abbr.weekdays") \
  X(Set, heart_after, "abbr.heart_after") X(Value, lens_plus, "inp.name=+")
RVM_USES(SpanAbbrUses, SPAN_ABBR_USES);

enum class Ending { none, plain, title, plural };

// Where the first blank of an expansion stands, or -1 for one word.
int first_blank(const Text& expansion, const Text& blank) {
  for (int i = 0; i < expansion.count; ++i)
    if (expansion.data()[i] == blank.data()[0]) return i;
  return -1;
}

// Whether the text before the position, past its blanks, ends with one of
// the readings: the letter of a. m. or p. m., or of a. C. or d. C.
bool after_reading(rvm::Rule& r, const SpanAbbrUses& u, uint32_t at, const rvm::use::Texts& readings) {
  uint32_t t = r.token_before(at, u.inp);
  for (int k = 0; k < 64 && r.token_named(t, u.blank); ++k) t = r.token_before(rvm::tok_left(t), u.inp);
  if (t == 0) return false;
  for (const Text& part : readings)
    if (::lang_common::text::numbers::spells_before(r, u.inp, rvm::tok_right(t), part)) return true;
  return false;
}

// The number before the position ends in a power's words: elevado a and
// the power's number (10 to the -19 written in superscript digits reads
// diez elevado a menos diecinueve), or al cuadrado, al cubo. The power's
// elevado follows its base's number: the text's own word (Elevado a 3 C.)
// raises nothing.
constexpr int kPowerReach = 7;

bool after_power(rvm::Rule& r, const SpanAbbrUses& u, uint32_t at) {
  if (::lang_common::text::words_before_in(r, u, at, u.power_al, u.power_named)) return true;
  if (u.last_token_type.get(r) != u.number_token.get(r)) return false;
  const uint32_t raised = ::lang_common::text::word_earlier_at(r, u, at, u.power_raised, kPowerReach);
  return raised != 0 && ::lang_common::text::word_before_in(r, u, rvm::tok_left(raised), u.number_last);
}

// Whether the letters at the position belong to the input token of the
// number before them: no blank parted them ("80s"), so the token the count
// marks begins elsewhere than at them (past its blanks).
bool glued_to_number(rvm::Rule& r, const SpanAbbrUses& u, uint32_t at) {
  const uint32_t token = r.context(at, u.char_count, rvm::leftwards);
  uint32_t t = token == 0 ? 0 : r.next_token(token, u.inp);
  for (int k = 0; k < 64 && r.token_named(t, u.blank); ++k) t = r.next_token(rvm::tok_right(t), u.inp);
  return t != 0 && t != r.next_token(at, u.inp);
}

// The marks the bracket's reader leaves and the blanks, leftwards from
// the token t: the opening bracket among them, or the first letter or
// digit past them (0 for none).
uint32_t past_marks_to_bracket(rvm::Rule& r, const SpanAbbrUses& u, uint32_t t, bool* bracket) {
  constexpr int kMarksReach = 4;
  for (int k = 0; k < kMarksReach && t != 0 && !r.token_is(t, u.letter) && !r.token_is(t, u.digit); ++k) {
    if (r.token_named(t, u.open_paren)) return *bracket = true, 0;
    t = r.token_before(rvm::tok_left(t), u.inp);
  }
  return t;
}

// An x set apart that opens a bracket, alone or after a lone letter, is a
// factor's sign ((x 3), (A x 4): por tres), where the letter was named.
bool factor_in_brackets(rvm::Rule& r, const SpanAbbrUses& u, uint32_t x_start) {
  bool bracket = false;
  const uint32_t t = past_marks_to_bracket(r, u, r.token_before(x_start, u.inp), &bracket);
  if (bracket) return true;
  if (t == 0 || !r.token_is(t, u.letter)) return false;
  const uint32_t before = r.token_before(rvm::tok_left(t), u.inp);
  if (before == 0 || r.token_is(before, u.letter)) return false;
  past_marks_to_bracket(r, u, before, &bracket);
  return bracket;
}

// The word after the letters, past one blank or more: its marks in
// *start and *end; false with no blank or no word.
bool word_after(rvm::Rule& r, const SpanAbbrUses& u, uint32_t at, uint32_t* start, uint32_t* end) {
  uint32_t t = r.next_token(at, u.inp);
  int blanks = 0;
  for (; blanks < 64 && t != 0 && r.token_named(t, u.blank); ++blanks) {
    at = rvm::tok_right(t);
    t = r.next_token(at, u.inp);
  }
  *start = at;
  for (int k = 0; k < 64 && t != 0 && r.token_is(t, u.letter); ++k) {
    at = rvm::tok_right(t);
    t = r.next_token(at, u.inp);
  }
  *end = at;
  return blanks != 0 && at != *start;
}

// The gender and the number of the noun built before the position, past
// the words that join two parts (ruedas del. y tras., del./tras.: y and
// the slash's name), as the noun sets and its ending give them (luces:
// feminine and plural; neumáticos: plural).
constexpr int kJoinedParts = 3;

void agreeing_word_before(rvm::Rule& r, const SpanAbbrUses& u, uint32_t at, bool& feminine, bool& plural) {
  const uint32_t word = ::lang_common::text::word_earlier_where(
      r, u, at, kJoinedParts, [&](const PtrVar& a, const PtrVar& b) { return !r.in_set(u.part_joiners, u.inp, a, b); });
  if (word == 0) return;
  const PtrVar a = r.ptr_local(rvm::tok_left(word)), b = r.ptr_local(rvm::tok_right(word)), stem = r.ptr_local(b.get());
  const int16_t kept = u.num_gender.get(r);
  r.call(u.noun_gender, a, b);
  feminine = u.num_gender.get(r) == u.gn_fem.get(r);
  u.num_gender.set(r, kept);
  plural = r.call(u.is_plural, a, stem);
}

// Digits follow the abbreviation's period past the blanks (prof. 1,40 m).
bool number_after_period(rvm::Rule& r, const SpanAbbrUses& u, const PtrVar& end) {
  const PtrVar p = r.ptr_local(end.get());
  if (::lang_common::text::past_period_and_blanks(r, u, p) == 0) return false;
  const uint32_t t = r.next_token(p.get(), u.inp);
  return t != 0 && r.token_is(t, u.digit);
}

// A temperature follows an abbreviation's period (temp. 39,2 with the
// degree's sign after it, temp. 8 with the sign against it): past the
// blanks, digits with their decimals after a comma or a point, which no
// season's number has, or digits with the degree's sign or its indicator
// against them. The text after the number's word is not read yet here.
bool before_temperature(rvm::Rule& r, const SpanAbbrUses& u, const PtrVar& end) {
  const PtrVar p = r.ptr_local(end.get());
  if (::lang_common::text::past_period_and_blanks(r, u, p) == 0) return false;
  uint32_t t = r.next_token(p.get(), u.inp);
  for (int part = 0; part < 2; ++part) {
    int digits = 0;
    for (; t != 0 && r.token_is(t, u.digit) && digits < 4; ++digits) t = r.next_token(rvm::tok_right(t), u.inp);
    if (digits == 0) return false;
    if (part == 1) return true;
    if (t == 0) return false;
    if (r.token_named(t, u.degree_sign) || r.token_named(t, u.degree_indicator)) return true;
    if (!(r.token_named(t, u.comma) || r.token_named(t, u.period))) return false;
    t = r.next_token(rvm::tok_right(t), u.inp);
  }
  return false;
}

// A coordinate's degrees follow the letters a blank away (N 42º 38', O
// 3° 41'): digits and the degree's sign, or the indicator written for it
// before the minutes (a place's 12º is no angle).
bool before_degrees(const rvm::Rule& r, const SpanAbbrUses& u, uint32_t at) {
  uint32_t t = r.next_token(at, u.inp);
  if (t == 0 || !r.token_named(t, u.blank)) return false;
  int digits = 0;
  for (t = r.next_token(rvm::tok_right(t), u.inp); t != 0 && r.token_is(t, u.digit) && digits < 4; ++digits)
    t = r.next_token(rvm::tok_right(t), u.inp);
  if (digits == 0 || t == 0) return false;
  if (r.token_named(t, u.degree_sign)) return true;
  if (!r.token_named(t, u.degree_indicator)) return false;
  uint32_t m = r.next_token(rvm::tok_right(t), u.inp);
  if (m != 0 && r.token_named(m, u.blank)) m = r.next_token(rvm::tok_right(m), u.inp);
  int minute_digits = 0;
  for (; m != 0 && r.token_is(m, u.digit) && minute_digits < 3; ++minute_digits)
    m = r.next_token(rvm::tok_right(m), u.inp);
  return minute_digits > 0 && m != 0 && r.token_named(m, u.minute_mark);
}

// One of the next `reach` words of the input after the position, past the
// numbers and signs between them, is of the set (FC media 132 ppm: ppm).
constexpr int kAheadTokens = 64;

bool word_ahead_in(rvm::Rule& r, const SpanAbbrUses& u, uint32_t at, const rvm::use::Set& set, int reach) {
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  uint32_t t = r.next_token(at, u.inp);
  for (int k = 0, words = 0; k < kAheadTokens && t != 0 && words < reach; ++k) {
    if (!r.token_is(t, u.letter)) {
      at = rvm::tok_right(t);
      t = r.next_token(at, u.inp);
      continue;
    }
    a.set(r, at);
    for (; k < kAheadTokens && t != 0 && r.token_is(t, u.letter); ++k) {
      at = rvm::tok_right(t);
      t = r.next_token(at, u.inp);
    }
    b.set(r, at);
    if (r.in_set(set, u.inp, a, b)) return true;
    ++words;
  }
  return false;
}

// The word after the letters ends as one of the endings.
bool word_after_ends(rvm::Rule& r, const SpanAbbrUses& u, uint32_t at, const rvm::use::Texts& endings) {
  uint32_t start = 0, end = 0;
  if (!word_after(r, u, at, &start, &end)) return false;
  for (const Text& ending : endings)
    if (numbers::ends_with(r, u.inp, start, end, ending) != 0) return true;
  return false;
}

// A participle after the letters, past the blanks (45 ha llegado, ha
// sido, ha hecho): the word ends as the regular ones do or is one of the
// irregular ones.
bool participle_after(rvm::Rule& r, const SpanAbbrUses& u, uint32_t at) {
  uint32_t start = 0, end = 0;
  if (!word_after(r, u, at, &start, &end)) return false;
  if (word_after_ends(r, u, at, u.participle_endings)) return true;
  const PtrVar a = r.ptr_local(start), b = r.ptr_local(end);
  return r.in_set(u.participles, u.inp, a, b);
}

// The power sign (Â² or Â³) right after a mark: its index, or -1.
template <class U>
int power_at(rvm::Rule& r, const U& u, uint32_t at) {
  const uint32_t t = r.next_token(at, u.inp);
  int k = 0;
  for (const Text& sign : u.powers) {
    if (r.token_named(t, sign)) return k;
    ++k;
  }
  return -1;
}

// A file's number past the period and its blanks: digits, then the hyphen
// or the slash of its code (exp. 45-B, exp. 123/2026).
bool file_number_after(rvm::Rule& r, const SpanAbbrUses& u, const PtrVar& end) {
  const PtrVar p = r.ptr_local(end.get());
  if (::lang_common::text::past_period_and_blanks(r, u, p) == 0) return false;
  uint32_t t = r.next_token(p.get(), u.inp);
  if (t == 0 || !r.token_is(t, u.digit)) return false;
  while (t != 0 && r.token_is(t, u.digit)) t = r.next_token(rvm::tok_right(t), u.inp);
  return t != 0 && (r.token_named(t, u.joining_hyphen) || r.token_named(t, u.code_slash));
}

// The table's action for the letters after a period and a hyphen against
// it (mar.-dom.: dom), else -1.
int32_t action_after_hyphen(rvm::Rule& r, const SpanAbbrUses& u, uint32_t end) {
  const uint32_t period = r.next_token(end, u.inp);
  const uint32_t hyphen = period == 0 ? 0 : r.next_token(rvm::tok_right(period), u.inp);
  if (hyphen == 0 || !r.token_named(period, u.period) || !r.token_named(hyphen, u.joining_hyphen)) return -1;
  uint32_t last = 0;
  for (uint32_t t = r.next_token(rvm::tok_right(hyphen), u.inp); t != 0 && r.token_is(t, u.letter);
       t = r.next_token(rvm::tok_right(t), u.inp))
    last = t;
  if (last == 0) return -1;
  const PtrVar a = r.ptr_local(rvm::tok_right(hyphen)), b = r.ptr_local(rvm::tok_right(last));
  return r.lookup(u.table, a, b);
}
bool day_action(const SpanAbbrUses& u, int32_t action) {
  return action >= 0 && (action == u.a_lun || action == u.a_mie || action == u.a_jue || action == u.a_vie ||
                         action == u.a_sab || action == u.a_dom);
}
bool month_action(const SpanAbbrUses& u, int32_t action) {
  return action >= 0 && (action == u.a_ene || action == u.a_feb || action == u.a_abr || action == u.a_may ||
                         action == u.a_jun || action == u.a_jul || action == u.a_ago || action == u.a_sep ||
                         action == u.a_oct || action == u.a_nov || action == u.a_dic);
}

// A dash set apart by blanks after the period (lun. - vie., ene. - mar.):
// the range a day's or a month's short form opens. Only the token after
// the period is read in when the period is judged, so the day or the month
// after the dash is not seen; where none follows, the dash's own pause
// still parts the two.
constexpr int kMaxRangeBlanks = 4;
bool spaced_dash_after(rvm::Rule& r, const SpanAbbrUses& u, uint32_t end) {
  const PtrVar p = r.ptr_local(end);
  if (!r.consume(u.period, p) || !r.consume(u.blank, p)) return false;
  for (int n = 0; n < kMaxRangeBlanks && r.consume(u.blank, p); ++n) {
  }
  return r.consume(u.joining_hyphen, p) && r.consume(u.blank, p);
}

// The digits of a year, a blank after the month's short form and its
// period (12 ago. 2026): exactly four, no digit after them.
constexpr int kDatedYearDigits = 4;
bool year_after(rvm::Rule& r, const SpanAbbrUses& u, uint32_t end) {
  const PtrVar p = r.ptr_local(end);
  r.consume(u.period, p);
  if (!r.consume(u.blank, p)) return false;
  int digits = 0;
  for (uint32_t t = r.next_token(p.get(), u.inp); t != 0 && r.token_is(t, u.digit) && digits <= kDatedYearDigits;
       t = r.next_token(rvm::tok_right(t), u.inp))
    ++digits;
  return digits == kDatedYearDigits;
}

// The day or the month a list goes on with after a period and a comma
// (mar., jue. y sáb.; mar., abr.): its short form or its word, a day (1) or
// a month (2); else 0. Only the token after the period is read in when the
// period is judged, so a joining word (mar. y jue.) leaves the day unread.
int day_or_month_listed_after(rvm::Rule& r, const SpanAbbrUses& u, uint32_t end) {
  const uint32_t period = r.next_token(end, u.inp);
  if (period == 0 || !r.token_named(period, u.period)) return 0;
  const uint32_t comma = r.next_token(rvm::tok_right(period), u.inp);
  uint32_t start = 0, stop = 0;
  if (comma == 0 || !r.token_named(comma, u.comma) || !word_after(r, u, rvm::tok_right(comma), &start, &stop))
    return 0;
  const PtrVar a = r.ptr_local(start), b = r.ptr_local(stop);
  const int32_t action = r.lookup(u.table, a, b);
  if (day_action(u, action) || r.in_set(u.weekdays, u.inp, a, b)) return 1;
  if (month_action(u, action) || r.in_set(u.months, u.inp, a, b)) return 2;
  return 0;
}

// The nouns of a text's parts and a form's fields, whose expansions take s
// for their plural (artículo, figura, teléfono).
bool counted_noun_action(const SpanAbbrUses& u, int32_t action) {
  return action == u.a_art || action == u.a_cap || action == u.a_fig || action == u.a_tab || action == u.a_num ||
         action == u.a_doc || action == u.a_ref || action == u.a_ej || action == u.a_tel || action == u.a_dpto ||
         action == u.a_apdo || action == u.a_sab || action == u.a_dom;
}

// The characters of a code looked at after a reference's period.
constexpr int kMaxCode = 16;

// After the period and a blank at the mark, a code: capitals first, no
// small letter, and a digit or a hyphen among its characters (ADM-2027,
// AB12).
bool code_after_period(rvm::Rule& r, const SpanAbbrUses& u, uint32_t at) {
  const PtrVar p = r.ptr_local(at);
  if (!r.consume(u.period, p) || !r.consume(u.blank, p)) return false;
  uint32_t t = r.next_token(p.get(), u.inp);
  if (t == 0 || !r.token_is(t, u.letter) || !r.token_is(t, u.upper)) return false;
  bool marked = false;
  for (int n = 0; n < kMaxCode && t != 0 && !r.token_named(t, u.blank);
       ++n, t = r.next_token(rvm::tok_right(t), u.inp)) {
    if (r.token_is(t, u.letter) && !r.token_is(t, u.upper)) return false;
    marked = marked || r.token_is(t, u.digit) || r.token_named(t, u.joining_hyphen);
  }
  return marked;
}

// How many words before a count of speeds or a folio's number the word of
// the gears or the folio may come (una bicicleta de carretera de 11 v.).
constexpr int kGearReach = 6;
// The digits of a year after a label's h.: three or more (h. 1905, h. 950).
constexpr int kYearDigits = 3;
// A sign's founding year (Est. 1990) has all four of its digits.
constexpr int kFoundingYearDigits = 4;
// The digits of a telephone number's first group (600 123 456).
constexpr int kPhoneGroupDigits = 3;

bool span_abbr(rvm::Rule& r, const SpanAbbrUses& u, PtrVar left, PtrVar right) {
  const int32_t action = r.lookup(u.table, left, right);
  if (action < 0) return false;
  if (action == u.a_metre && after_reading(r, u, left.get(), u.day_parts)) return r.erase(u.inp, left, right);
  // The n and the m of s. n. m. after the s's reading (sobre el nivel del
  // mar) say nothing more; elsewhere the n is the letter.
  if ((action == u.a_sea_n || action == u.a_metre) && after_reading(r, u, left.get(), u.sea_level))
    return r.erase(u.inp, left, right);
  if (action == u.a_sea_n) return false;
  // So does the l of a. l. after the a's reading (años luz).
  if (action == u.a_litre && after_reading(r, u, left.get(), u.light_years)) return r.erase(u.inp, left, right);
  // FC is a heart's rate where its unit follows a few words on (FC media 132
  // ppm: frecuencia cardiaca); elsewhere its letters (el FC Barcelona).
  constexpr int kHeartReach = 5;
  if (action == u.a_fc) {
    // So it is before a heart rate's own word (FC máx. 180 ppm, FC basal),
    // whose period hides the unit from the rule.
    uint32_t next = 0, next_end = 0;
    const bool heart_word = word_after(r, u, right.get(), &next, &next_end) &&
                            r.in_set(u.heart_after, u.inp, r.ptr_local(next), r.ptr_local(next_end));
    if ((!heart_word && !word_ahead_in(r, u, right.get(), u.heart_units, kHeartReach)) ||
        !r.insert(u.e_fc, left, right))
      return false;
    r.call(u.uppercase, left, r.short_local(0));
    return true;
  }
  const bool power_before = after_power(r, u, left.get());
  if (action == u.a_era_c && !power_before)
    return after_reading(r, u, left.get(), u.eras) && r.erase(u.inp, left, right);
  const uint32_t first = r.next_token(left.get(), u.inp);
  const rvm::ShortVar capital = r.short_local(first != 0 && r.token_is(first, u.upper) ? 1 : 0);
  const Text* expansion = nullptr;
  Ending ending = Ending::none;
  bool agree_plural = false;
#define ABBR_CASE(X, n)          \
  if (action == u.a_##n) {       \
    expansion = &u.e_##n;        \
    ending = kind;               \
  }
  {
    Ending kind = Ending::plain;
    ABBR_PLAIN(ABBR_CASE, X)
    kind = Ending::title;
    ABBR_TITLE(ABBR_CASE, X)
    // After en or de Ing. is the field a degree or a school is in (Grado en
    // Ing. Informática: ingeniería), where the engineer was said.
    if (action == u.a_ing && ::lang_common::text::word_before_in(r, u, left.get(), u.engineering_before))
      expansion = &u.e_engineering;
    if (r.token_named(r.next_token(right.get(), u.inp), u.period)) {
      ABBR_DOTTED_TITLE(ABBR_CASE, X)
      kind = Ending::plain;
      ABBR_DOTTED_PLAIN(ABBR_CASE, X)
      if (action == u.a_vis && ::lang_common::text::words_before_in(r, u, left.get(), u.vis_word, u.vis_a))
        expansion = nullptr;
      // After its number vto. is a folio's back (folio 45 vto.: vuelto),
      // elsewhere a due date's vencimiento (fecha de vto.); v. after a number
      // counts a bicycle's speeds where a word of its gears comes a few words
      // before (bicicleta de 11 v.: velocidades), after a folio's number its
      // back, and is the letter elsewhere.
      const bool counted = u.last_token_type.get(r) == u.number_token.get(r);
      // A part's front and rear (neumáticos del./tras.: delanteros,
      // traseros) agree with the noun before them, as its ending tells.
      if (action == u.a_front || action == u.a_rear) {
        bool feminine = false;
        agreeing_word_before(r, u, left.get(), feminine, agree_plural);
        expansion = action == u.a_front ? (feminine ? &u.e_front_f : &u.e_front) : (feminine ? &u.e_rear_f : &u.e_rear);
        ending = Ending::plain;
      }
      // incl. and excl. after what they take in, with nothing after their
      // period but the text's end or a mark (bebidas incl., IVA incl.:
      // bebidas incluidas), agree with it, where incluido was said; before
      // what they take in (incl. IVA) they keep their form.
      if (action == u.a_incl || action == u.a_excl) {
        const uint32_t period = r.next_token(right.get(), u.inp);
        const uint32_t after = r.next_token(rvm::tok_right(period), u.inp);
        const uint32_t end = u.input_end.get(r);
        const bool last = after == 0 || rvm::tok_right(period) == end ||
                          (r.token_named(after, u.blank) && rvm::tok_right(after) == end);
        if (last || !(r.token_named(after, u.blank) || r.token_is(after, u.letter))) {
          bool feminine = false;
          agreeing_word_before(r, u, left.get(), feminine, agree_plural);
          if (feminine) expansion = action == u.a_incl ? &u.e_incl_f : &u.e_excl_f;
        }
      }
      if (action == u.a_vto) {
        expansion = counted ? &u.e_vto : &u.e_due;
        ending = Ending::plain;
      }
      if (action == u.a_v_small && counted) {
        if (::lang_common::text::word_earlier_in(r, u, left.get(), u.gear_words, kGearReach)) {
          expansion = &u.e_v_small;
          ending = Ending::plural;
        } else if (::lang_common::text::word_earlier_in(r, u, left.get(), u.folio_words, kGearReach)) {
          expansion = &u.e_vto;
          ending = Ending::plain;
        }
      }
      // After its number, p. counts a book's pages (350 p.), as págs. does;
      // in a knitting pattern, stitches (tejer 2 p. juntos: dos puntos).
      if (action == u.a_page && u.last_token_type.get(r) == u.number_token.get(r)) {
        constexpr int kPatternReach = 8;
        expansion = ::lang_common::text::word_earlier_in(r, u, left.get(), u.stitch_words, kPatternReach)
                        ? &u.e_pto
                        : &u.e_page;
        ending = Ending::plural;
      }
      const PtrVar at = r.ptr_local(right.get()), number = r.ptr_local(right.get());
      if (r.call(u.before_number, at, number)) {
        ABBR_BEFORE_NUMBER(ABBR_CASE, X)
        // A label's h. before its year, where no number counts it, is
        // hacia (h. 1905); after a number it stays the hour, and before a
        // shorter number the letter (la h. 5). So is an excavation's c.
        // (circa: c. 5000 a. C.), which a number before makes a spoon.
        int digits = 0;
        for (uint32_t t = r.next_token(number.get(), u.inp); t != 0 && r.token_is(t, u.digit) && digits < kYearDigits;
             t = r.next_token(rvm::tok_right(t), u.inp))
          ++digits;
        // Before a telephone's number mov. is the móvil (mov. 600 123 456);
        // before a short one the movement (mov. 2).
        if (action == u.a_mov && digits >= kPhoneGroupDigits) expansion = &u.e_mobile;
        // Before its number pto. is a list's or a minute's point (ver pto. 3
        // del acta: punto tres), as after one, where its letters were read.
        if (action == u.a_pto) {
          expansion = &u.e_pto;
          ending = Ending::plain;
        }
        // Before its amount a label's cont. is its contents (cont. 25 L),
        // where continuación was said; elsewhere a text's continuation.
        if (action == u.a_cont) expansion = &u.e_contents;
        if ((action == u.a_hour || action == u.a_spoon) && digits >= kYearDigits &&
            u.last_token_type.get(r) != u.number_token.get(r) &&
            u.after_measure_slash.get(r) != 1) {
          expansion = &u.e_circa;
          ending = Ending::plain;
        }
      }
      kind = Ending::title;
    }
    kind = Ending::plural;
    ABBR_PLURAL(ABBR_CASE, X)
    // A lone unit letter is a unit only after a number or a unit's slash;
    // elsewhere it is the letter (la h, la g). Each group is one block: a
    // case list is several statements, and an unbraced test kept only the
    // first of them.
    const bool unit_slash = u.after_measure_slash.get(r) == 1;
    const bool after_number = u.last_token_type.get(r) == u.number_token.get(r);
    // With its power sign after por or an article it is one unit too (por
    // mÂ², el mÂ²: metro cuadrado).
    const bool one_power = power_at(r, u, right.get()) >= 0 &&
                           ::lang_common::text::word_before_in(r, u, left.get(), u.one_unit_before);
    // A measure named after en (en g o ml) is its units, as ml already is.
    const bool in_unit = (action == u.a_gram || action == u.a_litre || action == u.a_metre) &&
                         ::lang_common::text::word_before_in(r, u, left.get(), u.in_unit);
    // After a fraction's de it is the unit the fraction counts (un cuarto de
    // h: de hora; the letter's name was read).
    const bool part_of = ::lang_common::text::words_before_in(r, u, left.get(), u.fraction_words, u.of);
    if (unit_slash || after_number || one_power || in_unit || part_of || power_before) {
      ABBR_AFTER_NUMBER(ABBR_CASE, X)
      if (action == u.a_hectare && participle_after(r, u, right.get())) expansion = nullptr;
      // A tyre's speed letter after its rim and load index is the letter
      // (205/55 R16 91 V: voltios was said).
      if ((action == u.a_volt || action == u.a_watt) && after_number &&
          ::lang_common::text::after_tyre_rim(r, u, left, u.previous_word))
        expansion = nullptr;
      // A capital A after a number is the ampere only where a current's
      // word places it (corriente de 6 A, fusible de 10 A); elsewhere the
      // letter (grupo 6 A, el 3 A gana).
      if (action == u.a_ampere && !(after_number && ::lang_common::text::ampere_placed(r, u, left, right)))
        expansion = nullptr;
      // The m after a span's hours is its minutes (2h 15m, AR 00h 42m 44s:
      // metros was said).
      if (action == u.a_metre && after_number &&
          ::lang_common::text::after_span_hours(r, u, left, u.previous_word, u.span_hours))
        expansion = &u.e_min;
    }
    // A glasses prescription's cylinder before its power (esf. -1,25 cil.
    // -0,50) is the one cylinder, where cilindros was said after the
    // sphere's number, and the letters before no number.
    if (action == u.a_cylinder &&
        ::lang_common::text::lens_power_after(r, u, right.get(), u.period, u.blank, u.joining_hyphen)) {
      expansion = &u.e_cylinder;
      ending = Ending::plain;
    }
    if (power_before) {
      ABBR_AFTER_POWER(ABBR_CASE, X)
      if (action == u.a_era_c) {
        expansion = &u.e_coulomb;
        ending = kind;
      }
    }
    // s is the second after a number set apart from it (tarda 5 s), and
    // written against it (tarda 30s, 1h 20m 15s), where its letter was
    // said; against a number after los or años it is a decade's plural (los
    // 80s, años 90s), unsaid: los ochenta, where ochenta ese was said.
    // After a fraction's de it is the second the fraction counts (1/8 s: un
    // octavo de segundo), where the fraction's words took its blank.
    constexpr int kDecadeReach = 4;
    if (action == u.a_second && after_number && glued_to_number(r, u, left.get()) &&
        ::lang_common::text::word_earlier_in(r, u, left.get(), u.decade_words, kDecadeReach))
      return r.erase(u.inp, left, right);
    if (action == u.a_second && (after_number || part_of)) {
      expansion = &u.e_second;
      ending = Ending::plural;
    }
    if (after_number) {
      ABBR_CURRENCY_CODE(ABBR_CASE, X)
      // A unit or a code the number counts (1 GB, 5 W, 0,500 USD) is
      // written in capitals as its symbol is: they make no name of its
      // word, nor a sentence's first (1 GB. read uno, as before a name).
      if (ending == Ending::plural && expansion != nullptr) capital.set(r, int16_t{0});
    }
    kind = Ending::plain;
    if (after_number) {
      ABBR_TORQUE(ABBR_CASE, X)
      ABBR_INVARIABLE_AFTER_NUMBER(ABBR_CASE, X)
      ABBR_AFTER_NUMBER_PLAIN(ABBR_CASE, X)
      // After a number tb is a size's terabits, no chat's también; q a
      // quantity's letter, no chat's que.
      if (action == u.a_tb || action == u.a_q) expansion = nullptr;
    }
    if (action == u.a_q && ::lang_common::text::word_before_in(r, u, left.get(), u.letter_before)) expansion = nullptr;
#define UNIT_OR_YOU_CASE(X, n, you)                   \
  if (action == u.a_##n) {                            \
    expansion = after_number || unit_slash ? &u.e_unit : &u.e_##you; \
    ending = after_number ? Ending::plural : Ending::plain; \
  }
    ABBR_UNIT_OR_YOU(UNIT_OR_YOU_CASE, X)
    // A price's ud. after la or cada is the unit it is given for (0,95
    // euros la ud.: la unidad), where usted was said.
    if (action == u.a_ud_small && !after_number && ::lang_common::text::word_before_in(r, u, left.get(), u.unit_before))
      expansion = &u.e_unit;
    // A crochet pattern's cad. after its count are chains (20 cad.:
    // cadenetas), and after cada one chain; elsewhere a product's caducidad.
    if (action == u.a_cad && after_number) {
      expansion = &u.e_chain;
      ending = Ending::plural;
    } else if (action == u.a_cad && ::lang_common::text::word_before_in(r, u, left.get(), u.each_word)) {
      expansion = &u.e_chain;
    }
#undef UNIT_OR_YOU_CASE
#define STITCH_CASE(X, n)                                                         \
  if (action == u.a_##n && after_number) {                                       \
    expansion = r.call(u.singular, left) ? &u.e_##n : &u.e_##n##_many;           \
    ending = Ending::plain;                                                       \
    capital.set(r, int16_t{0});                                                   \
  }
    ABBR_STITCH(STITCH_CASE, X)
#undef STITCH_CASE
    // A line's rate after one is singular (1 Gbps: un gigabit por segundo),
    // where uno gigabits was said.
#define RATE_ONE_CASE(X, n) \
  if (action == u.a_##n && after_number && r.call(u.singular, left)) expansion = &u.e_##n##_one;
    ABBR_RATE(RATE_ONE_CASE, X)
#undef RATE_ONE_CASE
    // After a stitch, der. and rev. are the side it is worked on (2 p. der.:
    // dos puntos derechos; 1 p. rev.: un punto revés), where the sentence
    // was cut at der and revista was said; der. agrees with the stitch.
    if ((action == u.a_knit || action == u.a_rev) &&
        ::lang_common::text::word_before_in(r, u, left.get(), u.stitch_nouns)) {
      bool feminine = false;
      if (action == u.a_knit) agreeing_word_before(r, u, left.get(), feminine, agree_plural);
      expansion = action == u.a_knit ? &u.e_knit : &u.e_purl;
      ending = Ending::plain;
    }
    // A label's Alc. before its Vol. leaves the sentence going on (45% Alc.
    // Vol.), where the capital after it was taken to open the next.
    if (action == u.a_alc && ::lang_common::text::word_after_period(r, u, right, u.alc_after) != 0)
      ending = Ending::title;
    // Seg. before Social is the Seguridad Social of a payslip (Seg. Social
    // 6,35 %), where segundo was said and the sentence cut; a capital Seg.
    // is read so only there.
    if ((action == u.a_seg || action == u.a_seg_capital) &&
        ::lang_common::text::word_after_period(r, u, right, u.security_after) != 0) {
      expansion = &u.e_security;
      ending = Ending::title;
    }
    // pts. after a whole number is the peseta, as pts is to the money
    // reader, which leaves the period to this one (500 pts. más IVA was cut
    // at it); a league table's are points (45 pts. en la clasificación),
    // and so are a poll's after a decimal (1,5 pts.), and a results
    // table's after a rank and a name (2º Gil 6 pts.: segundo Gil seis
    // puntos), and a knitting pattern's stitches (montar 84 pts.).
    constexpr int kDecimalReach = 4, kRankReach = 3, kStitchReach = 8;
    const PtrVar symbol_end = r.ptr_local(left.get());
    // So are they after a whole number and a part (2½ pts.: dos puntos y
    // medio), which no amount of pesetas was written with.
    uint32_t ahead = r.token_before(left.get(), u.inp);
    while (ahead != 0 && r.token_named(ahead, u.blank)) ahead = r.token_before(rvm::tok_left(ahead), u.inp);
    const bool after_part = ahead != 0 && r.token_is(ahead, u.fraction);
    if (action == u.a_pts && after_number && !after_part && r.consume(u.peseta_symbol, symbol_end) &&
        symbol_end.get() == right.get() &&
        !::lang_common::text::word_earlier_in(r, u, left.get(), u.decimal_words, kDecimalReach) &&
        !::lang_common::text::word_earlier_in(r, u, left.get(), u.rank_words, kRankReach) &&
        !::lang_common::text::word_earlier_in(r, u, left.get(), u.stitch_words, kStitchReach) &&
        !numbers::league_points(r, u, left.get(), right.get())) {
      expansion = &u.e_peseta;
      ending = Ending::plural;
    }
    // aum. after a number counts a knitting pattern's increases (1 aum.: un
    // aumento, 3 aum.); elsewhere an edition's aumentada.
    if (action == u.a_aum && after_number) {
      expansion = &u.e_increase;
      ending = Ending::plural;
    }
    // pta. counts pesetas after a number (1 pta., 25 ptas.); elsewhere,
    // written with its period, it is an address's door before its number
    // (2.Âº, pta. 4).
    if (action == u.a_pta && after_number) {
      expansion = &u.e_peseta;
      ending = Ending::plural;
    } else if (action == u.a_pta && r.token_named(r.next_token(right.get(), u.inp), u.period)) {
      expansion = &u.e_door;
      ending = Ending::title;
    }
    // UI counts international units after a number (1000 UI), UA
    // astronomical ones (0,3 UA), rep. a workout's repetitions; elsewhere
    // they are the letters (la UI del programa), and capitals are no name's.
    // mill. counts an amount's millions after a number (80 mill. de euros,
    // 1 mill.: un millón), Mb a line's megabits (100 Mb/s), whose plural
    // the plural ending would misspell (megabites).
    if (action == u.a_mill && after_number) {
      expansion = r.call(u.singular, left) ? &u.e_mill_one : &u.e_mill;
      ending = Ending::plain;
      capital.set(r, int16_t{0});
    }
    // M after its number before a chemical formula or in a chemist's
    // sentence (0,1 M HCl) is the molar concentration; elsewhere the letter.
    if (action == u.a_molar && after_number &&
        ::lang_common::text::molar_concentration(r, u, left, right, u.chemist_words)) {
      expansion = &u.e_molar;
      ending = Ending::plain;
      capital.set(r, int16_t{0});
    }
    // M and m after a key's note are its mode (re M: re mayor; fa# m: fa
    // sostenido menor); elsewhere the molar M, the metre or the letter.
    if ((action == u.a_molar || action == u.a_metre) && !after_number &&
        ::lang_common::text::word_before_in(r, u, left.get(), u.key_notes)) {
      expansion = action == u.a_molar ? &u.e_key_major : &u.e_key_minor;
      ending = Ending::plain;
      capital.set(r, int16_t{0});
    }
    // So does Gb a fibre line's gigabits (1 Gb: un gigabit).
    if (action == u.a_gigabit && after_number) {
      expansion = r.call(u.singular, left) ? &u.e_gigabit : &u.e_gigabits;
      ending = Ending::plain;
      capital.set(r, int16_t{0});
    }
    if (action == u.a_megabit && after_number) {
      expansion = r.call(u.singular, left) ? &u.e_megabit : &u.e_megabits;
      ending = Ending::plain;
      capital.set(r, int16_t{0});
    }
    if ((action == u.a_ui || action == u.a_mui || action == u.a_ua || action == u.a_nm || action == u.a_rep) &&
        after_number) {
      const bool one = r.call(u.singular, left);
      expansion = action == u.a_ui    ? (one ? &u.e_ui_one : &u.e_ui)
                  : action == u.a_mui ? (one ? &u.e_mui_one : &u.e_mui)
                  : action == u.a_ua  ? (one ? &u.e_ua_one : &u.e_ua)
                  : action == u.a_nm  ? (one ? &u.e_nm_one : &u.e_nm)
                                      : (one ? &u.e_rep_one : &u.e_rep);
      ending = Ending::plain;
      capital.set(r, int16_t{0});
    }
    // c. counted by a number before the de of its kind is a spoon (1 c. de
    // sopa, 2 c. de postre); the kind is not read in yet when the period
    // is judged.
    if (action == u.a_spoon && after_number && ::lang_common::text::word_after_period(r, u, right, u.spoon_of) != 0) {
      expansion = &u.e_spoon;
      ending = Ending::plural;
    }
    // resp. before civil is a policy's responsabilidad (resp. civil), where
    // the period cut the sentence; elsewhere its letters.
    if (action == u.a_resp && ::lang_common::text::word_after_period(r, u, right, u.resp_after) != 0) {
      expansion = &u.e_resp;
      ending = Ending::title;
    }
    // Est. before a year is a sign's founding (Est. 1990: establecido), and
    // before de or a name a station (Est. de Atocha, Est. Sur: estacion),
    // where its letters were read and the period cut the sentence.
    if (action == u.a_est) {
      const PtrVar p = r.ptr_local(right.get());
      if (::lang_common::text::past_period_and_blanks(r, u, p) != 0) {
        const uint32_t next = r.next_token(p.get(), u.inp);
        int digits = 0;
        for (uint32_t t = next; t != 0 && r.token_is(t, u.digit) && digits <= kFoundingYearDigits;
             t = r.next_token(rvm::tok_right(t), u.inp))
          ++digits;
        if (digits == kFoundingYearDigits) {
          expansion = &u.e_est;
          ending = Ending::plain;
        } else if (digits == 0 && next != 0 &&
                   (r.token_is(next, u.upper) ||
                    ::lang_common::text::word_after_period_in(r, u, right, u.station_before) != 0)) {
          expansion = &u.e_station;
          ending = Ending::title;
        }
      }
    }
    // dto. and desc. after a percentage or an amount are its discount (50%
    // dto., 10 % desc.), where their letters were read; elsewhere a
    // department's or a description's, left to their letters.
    // The sign is read by then: the word of the percentage or the amount.
    if (action == u.a_discount && (u.last_token_type.get(r) == u.number_token.get(r) ||
                                   ::lang_common::text::word_before_in(r, u, left.get(), u.discount_after))) {
      expansion = &u.e_discount;
      ending = Ending::title;
    }
    // Selecc. before what a machine's screen asks for is its seleccione
    // (Selecc. producto), elsewhere a team's seleccion (la Selecc. espanola);
    // its period cuts no sentence.
    if (action == u.a_selecc && r.token_named(r.next_token(right.get(), u.inp), u.period)) {
      expansion = ::lang_common::text::word_after_period_in(r, u, right, u.select_what) != 0 ? &u.e_select
                                                                                           : &u.e_selecc;
      ending = Ending::title;
    }
    // alt. with its period after de is a size's altura (35 cm de alt.),
    // where alt was read and cut; before a number it is the altitud.
    if (action == u.a_alt && expansion == nullptr && r.token_named(r.next_token(right.get(), u.inp), u.period) &&
        ::lang_common::text::word_before_in(r, u, left.get(), u.of))
      expansion = &u.e_height;
    // mar. with its period is a month after a day's number (el 5 mar.:
    // marzo) and a day before one (mar. 12: martes), and the month or the
    // day that a hyphen joins to a month's or a day's word before it
    // (feb.-mar., lun.-mar.); elsewhere the word it spells (el mar.).
    if (action == u.a_mar && r.token_named(r.next_token(right.get(), u.inp), u.period)) {
      const PtrVar at = r.ptr_local(right.get()), number = r.ptr_local(right.get());
      const bool joined = r.token_named(r.token_before(left.get(), u.inp), u.joining_hyphen);
      // Before the hyphen, the day or the month it joins after it (mar.-dom.:
      // martes domingo; mar.-abr.: marzo abril), as the table reads it.
      const int32_t after_hyphen = action_after_hyphen(r, u, right.get());
      // So does a month or a day a few words before (de oct. a mar.: marzo;
      // el lun. o el mar.: martes), where mar. was read and cut.
      constexpr int kSpanReach = 3;
      // And the day or the month a list goes on with after it (mar., jue. y
      // sáb.: martes; mar., abr.: marzo), where the word was read.
      const int listed_after = day_or_month_listed_after(r, u, right.get());
      // So is it after a day's number and de (del 1 de oct. al 15 de mar.),
      // and after a preposition that names a month but de (trasplantar en
      // mar., hasta mar.: marzo), where mar was read and cut; agua de mar.
      // stays the sea.
      const bool day_of = ::lang_common::text::words_before_in(r, u, left.get(), u.number_last, u.of);
      const bool month_named = ::lang_common::text::word_before_in(r, u, left.get(), u.mar_month_before);
      // After an ordinal it is the day a calendar counts in each month (el
      // 1.er y 3.er mar. del mes: martes), where a day's number made it the
      // month; a month's day is counted by a cardinal.
      const bool monthly = ::lang_common::text::word_before_in(r, u, left.get(), u.ordinal_before);
      // After the plural article, which the days take and no month does
      // (los mar. y jue.: los martes), where mar was read and cut.
      const bool days = ::lang_common::text::word_before_in(r, u, left.get(), u.mar_day_before);
      if (monthly || days)
        expansion = &u.e_martes;
      else if (after_number || day_of || month_named ||
               (joined && ::lang_common::text::word_before_in(r, u, left.get(), u.months)) ||
               month_action(u, after_hyphen) || listed_after == 2 ||
               ::lang_common::text::word_earlier_in(r, u, left.get(), u.months, kSpanReach))
        expansion = &u.e_marzo;
      else if (r.call(u.before_number, at, number) ||
               (joined && ::lang_common::text::word_before_in(r, u, left.get(), u.weekdays)) ||
               day_action(u, after_hyphen) ||
               ::lang_common::text::word_earlier_in(r, u, left.get(), u.weekdays, kSpanReach) || listed_after == 1)
        expansion = &u.e_martes;
      ending = Ending::plain;
    }
    // ene. and may. with their periods are months after a day's number (del
    // 12 oct. al 31 ene.); elsewhere the letter's name and the word they
    // spell.
    // So are they after a preposition that names a month (llega en may.,
    // hasta ene.); after an article ene. stays the letter (la ene.). And a
    // month's word a few words before, past a hyphen or a range's or a
    // list's word, makes them the range's end or the list's (temporada
    // nov.-may., de oct. a ene., abr. y may.), where may was read.
    constexpr int kMonthSpanReach = 3;
    const bool month_joined =
        (r.token_named(r.token_before(left.get(), u.inp), u.joining_hyphen) ||
         ::lang_common::text::word_before_in(r, u, left.get(), u.month_joiners)) &&
        ::lang_common::text::word_earlier_in(r, u, left.get(), u.months, kMonthSpanReach);
    // So are they before a hyphen that joins a month's short form after
    // them (floración may.-sep.), where may was read and the sentence cut.
    const auto before_month = [&] {
      const int32_t after_hyphen = action_after_hyphen(r, u, right.get());
      return month_action(u, after_hyphen) || after_hyphen == u.a_mar;
    };
    if ((action == u.a_ene || action == u.a_may) &&
        (after_number || ::lang_common::text::word_before_in(r, u, left.get(), u.month_before) || month_joined ||
         before_month()) &&
        r.token_named(r.next_token(right.get(), u.inp), u.period)) {
      expansion = action == u.a_ene ? &u.e_enero : &u.e_mayo;
      ending = Ending::plain;
    }
    // An x set apart between two numbers is the por of a size or a count
    // (45 x 30 cm, as 45x30 is), and so is one after a quantity's unit or
    // counted noun (4,6 kW x 31 días, 3 días x 30 min): the word before it
    // follows the last word of a number; elsewhere the letter.
    const bool after_quantity =
        action == u.a_times && ::lang_common::text::second_word_before_in(r, u, left.get(), u.number_last);
    // Against its number a few words after a zoom's or a lens's word, it
    // is the magnification (zoom de 3x: tres aumentos), where the letter
    // was said; before a port in capitals (zoom 10x y 2x USB) it stays a
    // count's.
    uint32_t port_start = 0, port_end = 0;
    const bool before_port = word_after(r, u, right.get(), &port_start, &port_end) &&
                             r.token_is(r.next_token(port_start, u.inp), u.upper);
    // So is a small one after a plural noun, before the count of a pack
    // (yogures x 4: por cuatro), where the letter's name was said.
    const auto after_plural_noun = [&] {
      const uint32_t blank = r.token_before(left.get(), u.inp);
      const uint32_t word =
          blank != 0 && r.token_named(blank, u.blank) ? r.token_before(rvm::tok_left(blank), u.inp) : 0;
      if (word == 0 || !r.token_is(word, u.letter) || !r.token_is(first, u.lower)) return false;
      bool feminine = false, plural = false;
      agreeing_word_before(r, u, left.get(), feminine, plural);
      return plural;
    };
    const bool magnified = action == u.a_times && after_number && !before_port &&
                           glued_to_number(r, u, left.get()) &&
                           ::lang_common::text::word_earlier_in(r, u, left.get(), u.zoom_words, kGearReach);
    if (magnified) {
      expansion = &u.e_magnification;
      ending = Ending::plural;
    } else if (action == u.a_times &&
               (after_number || after_quantity || factor_in_brackets(r, u, left.get()) || after_plural_noun())) {
      const PtrVar at = r.ptr_local(right.get()), number = r.ptr_local(right.get());
      // So is one before an amount written with its sign first (2 cajas x
      // $45.00): the sign, then the number.
      const PtrVar sign = r.ptr_local(right.get());
      const bool amount = r.consume(u.blank, sign) &&
                          (r.consume(u.dollar_sign, sign) || r.consume(u.euro_sign, sign)) &&
                          r.token_is(r.next_token(sign.get(), u.inp), u.digit);
      // And one before the g of a centrifuge's force (10.000 x g: por ge),
      // which no count of things is, where it went unsaid.
      const PtrVar g_end = r.ptr_local(right.get());
      const bool force = r.consume(u.blank, g_end) && r.consume(u.gravity, g_end) && r.call(u.end_of_word, g_end);
      if (amount || force || r.call(u.before_number, at, number)) {
        expansion = &u.e_times;
        ending = Ending::plain;
      } else if (uint32_t ws = 0, we = 0;
                 after_number && word_after(r, u, right.get(), &ws, &we) &&
                 (!glued_to_number(r, u, left.get()) || r.token_is(r.next_token(ws, u.inp), u.upper))) {
        // Between a count and the thing it counts, as a list of parts or a
        // data sheet's ports write it (1 x tablero, 2 x laterales, 2 x USB,
        // 2x USB), it is unsaid: un tablero, where its letter was said
        // between them. Written against its number before a word in lower
        // case it is a term's x (y = 2x - b, 2x entonces), which was lost.
        return r.erase(u.inp, left, right);
      }
    }
    // sup. after a hotel's stars is its class (3 estrellas sup.: superior).
    // D. after señor is don (Sr. D. Antonio López); elsewhere the initial.
    // So it is before a man's given name (D. Antonio Ruiz), which no
    // initial stands before.
    if (action == u.a_don && r.token_named(r.next_token(right.get(), u.inp), u.period) &&
        (::lang_common::text::word_before_in(r, u, left.get(), u.don_after) ||
         ::lang_common::text::word_after_period_in(r, u, right, u.given_names) != 0)) {
      expansion = &u.e_don;
      ending = Ending::title;
    }
    // exp. before a file's number with its code is the file (exp. 45-B:
    // expediente); elsewhere a job's experience (exp. 3 aÃ±os).
    if (action == u.a_exp && file_number_after(r, u, right)) expansion = &u.e_file;
    // ej. after a number counts a print run's copies (tirada de 10.000 ej.:
    // ejemplares); elsewhere it is an example (p. ej., ej. 3).
    if (action == u.a_ej && after_number) {
      expansion = &u.e_copy;
      ending = Ending::plural;
    }
    if (action == u.a_sup && ::lang_common::text::word_before_in(r, u, left.get(), u.stars)) {
      expansion = &u.e_sup;
      ending = Ending::plain;
    }
    // temp. before a forecast's mÃ¡x. or mÃ­n. is the temperature (Temp. mÃ¡x.
    // 35 Â°C), and so is it before its degrees (temp. 39,2 Â°C); elsewhere
    // a league's season (la temp. 2022-23). After a setting's a, alone or
    // with its level, it is the temperature too (lavar a baja temp.).
    if (action == u.a_temp && (::lang_common::text::word_after_period(r, u, right, u.extremes) != 0 ||
                               before_temperature(r, u, right) ||
                               ::lang_common::text::word_before_in(r, u, left.get(), u.temperature_at) ||
                               ::lang_common::text::words_before_in(r, u, left.get(), u.temperature_at,
                                                                    u.temperature_levels)))
      expansion = &u.e_temperature;
    // nac. after a form's fecha, or its fecha de or lugar de, is the birth
    // (fecha nac.: nacimiento); elsewhere nacional.
    if (action == u.a_nac && (::lang_common::text::word_before_in(r, u, left.get(), u.birth_before) ||
                              ::lang_common::text::words_before_in(r, u, left.get(), u.birth_before, u.de_word)))
      expansion = &u.e_birth;
    // Prof. before its extreme or its measure is a pool's depth (Prof. máx.
    // 2,20 m, prof. 1,40 m: profundidad), where the teacher was read; and
    // after a length's de (sembrar a 1 cm de prof.).
    if (action == u.a_prof && (::lang_common::text::word_after_period(r, u, right, u.extremes) != 0 ||
                               number_after_period(r, u, right) ||
                               ::lang_common::text::words_before_in(r, u, left.get(), u.depth_units, u.de_word))) {
      expansion = &u.e_depth;
      ending = Ending::plain;
    }
    // S. before a man's given name is the saint's (Iglesia de S. Juan: san,
    // S. Tomás: santo), where the letter was named.
    if (action == u.a_second && r.token_is(first, u.upper) &&
        r.token_named(r.next_token(right.get(), u.inp), u.period)) {
      const bool santo = ::lang_common::text::word_after_period_in(r, u, right, u.santo_names) != 0;
      if (santo || ::lang_common::text::word_after_period_in(r, u, right, u.given_names) != 0) {
        expansion = santo ? &u.e_sto : &u.e_san;
        ending = Ending::title;
      }
    }
    // op. before cit. is the work already cited (op. cit.: obra citada),
    // whose period ends no sentence; before a number it stays opus.
    if (action == u.a_opus && ::lang_common::text::word_after_period(r, u, right, u.cited) != 0) {
      expansion = &u.e_work;
      ending = Ending::title;
    }
    // In a listing that names the dwelling before them, hab. are its
    // rooms (piso de 3 hab.); a town's hab. are its people (10.000 hab.).
    // With no number before it, or one, it is one room (hab. doble,
    // reserva 1 hab.): no count of people is one; but a scale word's de
    // counts people (3,5 millones de hab.).
    if (action == u.a_hab) {
      const bool one = after_number ? r.call(u.singular, left)
                                    : !::lang_common::text::word_before_in(r, u, left.get(), u.of);
      if (one || ::lang_common::text::word_earlier_in(r, u, left.get(), u.dwelling, 12)) {
        expansion = one ? &u.e_room : &u.e_rooms;
        ending = Ending::plain;
      }
    }
    // mÃ¡x. and mÃ­n. agree with the feminine noun or article before them
    // (temperatura mÃ¡xima, la mÃ­nima), and after y, o or a comma with the
    // noun a few words before (temp. mÃ­n. 12 Â°C y mÃ¡x. 28 Â°C); mÃ¡ximo
    // elsewhere. So does a data sheet's typical value (potencia tip.:
    // tipica), and a relative one (humedad rel.: relativa).
    if ((action == u.a_maximo || action == u.a_minimo || action == u.a_tipico || action == u.a_relativo) &&
        (::lang_common::text::word_before_in(r, u, left.get(), u.feminine_before) ||
         ::lang_common::text::word_before_in(r, u, left.get(), u.feminine_article) ||
         ((::lang_common::text::word_before_in(r, u, left.get(), u.and_or) ||
           ::lang_common::text::after_comma(r, u, left.get())) &&
          ::lang_common::text::word_earlier_in(r, u, left.get(), u.feminine_before, 8))))
      expansion = action == u.a_maximo   ? &u.e_maxima
                  : action == u.a_minimo ? &u.e_minima
                  : action == u.a_tipico ? &u.e_tipica
                                         : &u.e_relativa;
    // A heart's rate counts its beats (pulso de 70 ppm: pulsaciones por
    // minuto); partes por millón was said.
    if (action == u.a_ppm && ::lang_common::text::word_earlier_in(r, u, left.get(), u.heart_words, 8))
      expansion = &u.e_ppm_heart;
    // So does a printer's speed its pages (imprime 30 ppm: páginas por
    // minuto).
    else if (action == u.a_ppm && ::lang_common::text::word_earlier_in(r, u, left.get(), u.print_words, 8))
      expansion = &u.e_ppm_pages;
    if (r.token_is(first, u.upper) && (::lang_common::text::word_before_in(r, u, left.get(), u.compass_before) ||
                                       before_degrees(r, u, right.get()))) {
      ABBR_COMPASS(ABBR_CASE, X)
      if (action == u.a_second && !after_number && !unit_slash) {
        expansion = &u.e_south;
        ending = Ending::plain;
      }
      // A chart's W is the west as O is (viento W); after a number the watt.
      if (action == u.a_watt && !after_number && !unit_slash) {
        expansion = &u.e_west;
        ending = Ending::plain;
      }
    }
    if (unit_slash) {
      ABBR_AFTER_SLASH(ABBR_CASE, X)
    } else if (action == u.a_second && ::lang_common::text::before_century_numeral(r, u, right.get())) {
      expansion = &u.e_century;
      ending = Ending::title;
      // After a determiner of more than one it names centuries (entre los
      // s. XIII y XV: siglos, where siglo was said).
      agree_plural = ::lang_common::text::word_before_in(r, u, left.get(), u.plural_determiners);
    } else if (action == u.a_sigs && ::lang_common::text::before_century_numeral(r, u, right.get())) {
      // So ss. names centuries (los ss. XVI y XVII: siglos), where
      // siguientes was said.
      expansion = &u.e_century;
      ending = Ending::title;
      agree_plural = true;
    }
  }
#undef ABBR_CASE
  // A power sign against the letters: only a unit's, and after a number
  // it is read as the unit's adjective; after a unit's slash a length's
  // too, in the one unit's form, as the area or the volume it is (l/m²:
  // litros por metro cuadrado; it was metro al cuadrado). Any other unit
  // keeps the sign's name after it (m/s²: por segundo al cuadrado).
  const int power = power_at(r, u, right.get());
  const bool counted = ending == Ending::plural && u.after_measure_slash.get(r) != 1;
  const bool slash_unit = u.after_measure_slash.get(r) == 1 && expansion != nullptr;
  const bool length = action == u.a_metre || action == u.a_km || action == u.a_cm || action == u.a_mm;
  const bool per_unit = slash_unit && length;
  if (power >= 0 && !counted && !slash_unit) return false;
  if (expansion == nullptr || !r.insert(*expansion, left, right)) return false;
  // A month's short form after a day's number is a date's month, and a
  // year after it the date's year (el 12 ago. 2026: doce de agosto de dos
  // mil veintiséis), where the de's were left out.
  const bool month = month_action(u, action) || expansion == &u.e_marzo || expansion == &u.e_enero ||
                     expansion == &u.e_mayo;
  const bool dated = month || day_action(u, action) || expansion == &u.e_martes;
  if (month && u.last_token_type.get(r) == u.number_token.get(r)) {
    r.insert_after(u.blank, left);
    r.insert_after(u.date_of, left);
    if (year_after(r, u, right.get())) {
      r.insert_before(u.blank, right);
      r.insert_before(u.date_of, right);
    }
  }
  // A noun's abbreviation after a determiner of more than one (los art. 3 y
  // 4, las fig.) names more than one: artículos, figuras.
  if (ending == Ending::plain && counted_noun_action(u, action) &&
      ::lang_common::text::word_before_in(r, u, left.get(), u.plural_determiners))
    r.insert_before(u.plural_s, right);
  if (agree_plural) r.insert_before(u.plural_s, right);
  // Before a Roman numeral (cap. IV, vol. II) the period is the
  // abbreviation's, as the century's is: the numeral's capital began a new
  // sentence (capÃ­tulo, then cuarto). Not etc.'s, which ends a list, and
  // after it an initial may open the next sentence (etc. V. PÃ©rez).
  if (ending == Ending::plain && action != u.a_etc &&
      ::lang_common::text::before_century_numeral(r, u, right.get()))
    ending = Ending::title;
  // Nor is a reference's period before its code (ref. ADM-2027/03): the
  // code's capitals began a new sentence.
  if (ending == Ending::plain && action == u.a_ref && code_after_period(r, u, right.get())) ending = Ending::title;
  // Nor a category's before its letter (cat. B y juega: the letter's
  // capital began a new sentence).
  if (ending == Ending::plain && action == u.a_cat) {
    const PtrVar p = r.ptr_local(right.get());
    if (code_after_period(r, u, right.get()) ||
        (r.consume(u.period, p) && r.consume(u.blank, p) &&
         ::lang_common::text::lone_capital_at(r, u.inp.number, u.upper, u.letter, p.get())))
      ending = Ending::title;
  }
  // Nor a day's or a month's before a dash set apart, the range's (lun. -
  // vie.: lunes a viernes), where the sentence was cut after lunes; glued
  // (lun.-vie.) no blank follows it.
  if (ending == Ending::plain && dated && spaced_dash_after(r, u, right.get())) ending = Ending::title;
  if (ending == Ending::title) u.no_sentence_end.set(r, int16_t{1});
  // A unit no number counts is one unit: after an article or "por" (el
  // kilo, por kilo), after a fraction's de (un cuarto de kilo, tres cuartos
  // de litro) and before the number it marks (el min. 85: minuto).
  bool one_unit = false;
  if (counted && u.last_token_type.get(r) != u.number_token.get(r)) {
    const PtrVar at = r.ptr_local(right.get()), number = r.ptr_local(right.get());
    one_unit = ::lang_common::text::word_before_in(r, u, left.get(), u.one_unit_before) ||
               ::lang_common::text::words_before_in(r, u, left.get(), u.fraction_words, u.of) ||
               r.call(u.before_number, at, number);
  }
  // So is one a half before it counts (media hora, medio kilo), which the
  // number's own token reads.
  if (counted && !one_unit && ::lang_common::text::word_before_in(r, u, left.get(), u.fraction_words))
    one_unit = true;
  // A unit of two words counts its first (cinco kilovatios hora).
  if (counted && !one_unit) {
    const PtrVar first_end = r.ptr_local(right.get());
    if (const int blank = first_blank(*expansion, u.blank); blank > 0) {
      uint32_t at = left.get();
      for (int k = 0; k < blank && at != 0; ++k) at = rvm::tok_right(r.next_token(at, u.inp));
      if (at != 0) first_end.set(r, at);
    }
    // With no number before it, a unit the text's plural participle
    // follows names more than one (km ilimitados, kilómetros: at a
    // sentence's start, with no word before, it was kilómetro).
    const uint32_t last = r.token_before(first_end.get(), u.inp);
    if (u.last_token_type.get(r) != u.number_token.get(r) && last != 0 &&
        word_after_ends(r, u, right.get(), u.plural_participle_endings))
      r.insert_before(r.token_is(last, u.vowel) ? u.plural_s : u.plural_es, first_end);
    else
      r.call(u.plural, left, first_end);
  }
  if (power >= 0 && (counted || per_unit)) {
    const PtrVar sign = r.ptr_local(right.get());
    const PtrVar after = r.ptr_local(rvm::tok_right(r.next_token(right.get(), u.inp)));
    if (!r.insert(u.power_words.member[static_cast<std::size_t>(power)], sign, after)) return false;
    // In the unit's number: plural unless the number before it is one.
    if (counted && !one_unit) r.call(u.plural, left, after);
    right.set(r, after.get());
  }
  r.call(u.uppercase, left, capital);
  return true;
}

#define ABBR_HOOK_USES(X)        \
  X(Short, lang, "cur_lang")     \
  X(Short, spanish, "span_lang") \
  X(Rule, callee, "span_abbr")
RVM_USES(AbbrHookUses, ABBR_HOOK_USES);

// The language hook: the Castilian table, or nothing for another
// language.
bool abbr(rvm::Rule& r, const AbbrHookUses& u, PtrVar left, PtrVar right, PtrVar) {
  if (u.lang.get(r) != u.spanish.get(r)) return true;
  return r.call(u.callee, left, right);
}

#define ABBREVIATION_USES(X)                               \
  X(Stream, inp, "inp")                                    \
  X(Value, letter, "inp.character_type=letter")            \
  X(Short, expand_on, "abbr_expand_on")                    \
  X(Short, reproc_state, "reproc_state")                   \
  X(Short, reproc_path, "reproc_path")                     \
  X(Short, char_count, "token_char_count")                 \
  X(Short, user_dict_bad, "user_dict_bad")                 \
  X(Short, reading, "letter_seq_reading")                  \
  X(Texts, inner, "abbr.inner_period abbr.inner_hyphen")   \
  X(Texts, powers, "abbr.power2 abbr.power3")              \
  X(Rule, count_chars, "count_chars")                      \
  X(Rule, end_of_word, "end_of_word")                      \
  X(Rule, user_dict, "user_abbr_dict")                     \
  X(Rule, hook, "abbr")                                    \
  X(Rule, trailing_period, "process_trailing_period")
RVM_USES(AbbreviationUses, ABBREVIATION_USES);

// Whether the letter token is an abbreviation, by the user's dictionary
// first and the table second; the candidate end runs on over letters and
// the inner marks of an abbreviation (EE.UU, c-e).
bool abbreviation(rvm::Rule& r, const AbbreviationUses& u, PtrVar left, PtrVar right, PtrVar result) {
  if (u.expand_on.get(r) == 0 || u.reproc_state.get(r) == u.reproc_path.get(r)) return false;
  const rvm::ShortVar count = r.short_local(0);
  r.call(u.count_chars, left, right, count);
  u.char_count.set(r, count.get(r));
  uint32_t at = left.get();
  for (int k = 0; k < 256; ++k) {
    const uint32_t t = r.next_token(at, u.inp);
    bool inner = false;
    for (const Text& l : u.inner) inner = inner || r.token_named(t, l);
    if (t == 0 || !(r.token_is(t, u.letter) || inner)) break;
    at = rvm::tok_right(t);
  }
  const PtrVar candidate = r.ptr_local(at), end = r.ptr_local(right.get());
  if (!r.call(u.end_of_word, candidate)) {
    // A unit's power sign may end the letters (mÂ², kmÂ³); the table's
    // reading decides whether it is one.
    if (power_at(r, u, at) < 0) return false;
    const PtrVar after = r.ptr_local(rvm::tok_right(r.next_token(at, u.inp)));
    if (!r.call(u.end_of_word, after)) return false;
  }
  bool found = r.call(u.user_dict, left, end);
  if (!found && candidate.get() != end.get() && r.call(u.user_dict, left, candidate)) {
    end.set(r, candidate.get());
    found = true;
  }
  if (!found) {
    if (u.user_dict_bad.get(r) == 1) {
      const uint32_t t = r.token_before(candidate.get(), u.inp);
      if (t != 0) end.set(r, rvm::tok_left(t));
    }
    if (!r.call(u.hook, left, end, candidate)) return false;
  }
  r.call(u.trailing_period, left, end, result);
  u.reading.set(r, int16_t{2});
  right.set(r, end.get());
  return true;
}

#define EXTENSION_USES(X)                            \
  X(Stream, inp, "inp")                              \
  X(Value, letter, "inp.character_type=letter")      \
  X(Short, spell_mode, "spell_mode")                 \
  X(Short, reproc_state, "reproc_state")             \
  X(Short, reproc_path, "reproc_path")               \
  X(Ptr, ext_mark, "ext_mark")                       \
  X(Text, dot, "abbr.extension_dot")                 \
  X(Text, never, "abbr.extension_never")             \
  X(Rule, end_of_word, "end_of_word")
RVM_USES(ExtensionUses, EXTENSION_USES);

// A file's extension after its point (informe.pdf): three letters, none
// of them the one no extension holds, and the word's end; the token is a
// path then and no abbreviation.
bool three_letter_extension(rvm::Rule& r, const ExtensionUses& u, PtrVar left, PtrVar) {
  if (u.spell_mode.get(r) != 0) return false;
  const uint32_t dot = r.next_token(left.get(), u.inp);
  if (dot == 0 || !r.token_named(dot, u.dot)) return false;
  uint32_t at = rvm::tok_right(dot);
  for (int k = 0; k < 3; ++k) {
    const uint32_t t = r.next_token(at, u.inp);
    if (t == 0 || !r.token_is(t, u.letter) || r.token_named(t, u.never)) return false;
    at = rvm::tok_right(t);
  }
  const PtrVar end = r.ptr_local(at);
  if (!r.call(u.end_of_word, end)) return false;
  u.ext_mark.set(r, end.get());
  u.reproc_state.set(r, u.reproc_path.get(r));
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(abbreviation, 6);
RVM_SHARED_LOCALS(three_letter_extension, 2);
RVM_SHARED_LOCALS(span_abbr, 28);
RVM_SHARED(abbr);

}  // namespace eses61::text
