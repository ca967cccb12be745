// What an abbreviation's context tests read around its letters, for the
// French and the Canadian abbreviation dictionaries alike: the tokens
// after its end (a literal, a capitalised word, a spelled literal) and the
// saint's initial, said only before a name and not after a spelled
// token's initial. A use list names the stream (inp), the letter cases
// (upper, lower) and the two characters (stop: the period; separator: the
// blank before the next word).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::letters::abbr_context {

// The four word beginnings that may follow the saint's initial in place
// of a capitalised word.
inline constexpr char kSaintFollows[] = "abbr.s_name.de abbr.s_name.du abbr.s_name.la abbr.s_name.le";

// The entries both dictionaries read alike, by their kind: units after a
// number or a slash ("km/h."), and abbreviations that are ordinary words
// too, said as words where ambig_abbr says so. An entry's action names
// its expansion, the literal after "abbr.".
#define FREN_ABBR_AFTER_SLASH(R, X)                                                                   \
  R(X, h) R(X, km) R(X, kg) R(X, cm) R(X, metre) R(X, millim) R(X, g) R(X, mg) R(X, l) R(X, ml) R(X, cl) \
  R(X, ha) R(X, mn) R(X, oz)
// Everyday abbreviations both dictionaries expand wherever they stand.
#define FREN_ABBR_EVERYDAY(R, X)                                                                          \
  R(X, paragr) R(X, ann) R(X, tab) R(X, suiv) R(X, ibid) R(X, dir) R(X, adj) R(X, soc) R(X, pl)   \
  R(X, corr) R(X, trad) R(X, notamm) R(X, ref) R(X, bat) R(X, rte) R(X, fbg) R(X, ets) R(X, cit)   \
  R(X, trim) R(X, educ) R(X, etage) R(X, asc) R(X, deb) R(X, moy) R(X, tlj) R(X, incl) R(X, indiv) R(X, aig) R(X, alc) \
  R(X, dispo) R(X, suppl) R(X, coef) R(X, dej) R(X, dev) R(X, conso) R(X, rev) R(X, augm)  \
  R(X, rel) R(X, fr) R(X, sociol) R(X, ill) R(X, remb) R(X, diam) R(X, temp) R(X, immo)  \
  R(X, add) R(X, livr) R(X, rem) R(X, niv) R(X, rediff) R(X, main_oeuvre)
// Counts both dictionaries read only after their number, as recipes,
// leaflets and votes write them (4 pers., 2 cp., 1 gél., 3 abst.), and a
// camping's pitches (120 empl.) and a carton's cigarettes (200 cig.):
// alone they are letters.
#define FREN_ABBR_COUNTS(R, X)                                                                     \
  R(X, pers) R(X, comp) R(X, j) R(X, gel) R(X, abst) R(X, amp) R(X, ad) R(X, enf) R(X, eq) R(X, annees_lumiere) \
  R(X, rep) R(X, empl) R(X, cig)
// The number's abbreviation, an oven's thermostat (th. 6) and a job
// ad's experience (exp. 5 ans), a television guide's episode (ép. 4;
// before a name, a notice's épouse; else a sheet's épaisseur, perhaps)
// a Mozart work's Köchel number (K. 467), a questionnaire's question (Q.
// 12), a citation's volume (t. 2), a date's circa (v. 1412), a star's
// magnitude (mag. -2,5), a museum label's height (H. 45 cm), a dive
// log's depth (prof. 28 m), a stamp's perforation (dent. 13), a
// glasses prescription's sphere and cylinder (sph. -1,25 cyl. -0,50) and a
// lottery draw's complementary number (compl. 8) and an auction lot's
// estimate (est. 800-1 200 €), only before its number
// ("no. 5"): the input step closes the text with a period, so a last "no"
// of a text came as "no." and was read numéro.
#define FREN_ABBR_BEFORE_NUMBER(R, X) \
  R(X, no) R(X, th) R(X, exp) R(X, ep) R(X, kochel) R(X, circa) R(X, height) R(X, question) R(X, tome) R(X, mag) \
  R(X, prof) R(X, dent) R(X, sph) R(X, cyl) R(X, compl) R(X, est)
// The article before its number ("art. 5") is the word art where its
// period ends the sentence ("l'art. Il").
#define FREN_ABBR_AMBIGUOUS(R, X) R(X, sept) R(X, mer) R(X, jeu) R(X, sam) R(X, art)
// A ruling's court and its chamber in a reference (Cass. civ. 1re, Cass.
// crim., Cass. soc.), and an administrative court's claim before its
// number (req. n° 428712), titles in both dictionaries: each period ended
// the sentence.
#define FREN_ABBR_COURT(R, X) \
  R(X, cass) R(X, civ) R(X, crim) R(X, soc_chamber) R(X, req) FREN_ABBR_CAMPUS(R, X) FREN_ABBR_PARISH(R, X)
// A conference programme's university and lecture hall before their
// names (Univ. de Lille, amphi. Gay-Lussac), titles too: each period
// ended the sentence and the letters were read.
#define FREN_ABBR_CAMPUS(R, X) R(X, univ) R(X, amphi)
// A parish register's baptism and its godparents before their names
// (bapt. le lendemain, parr. Pierre, marr. Anne), titles too: the letters
// were read and each period ended the sentence.
#define FREN_ABBR_PARISH(R, X) R(X, bapt) R(X, parr) R(X, marr) FREN_ABBR_RANKS(R, X)
// A military history's ranks before their names (du gén. Leclerc, le
// lieut. Dupont), titles too: the letters were read and each period
// ended the sentence.
#define FREN_ABBR_RANKS(R, X) R(X, gen) R(X, lieut) R(X, cdt) FREN_ABBR_BOOK(R, X)
// A book's series and its preface before their names in a citation (Coll.
// Folio, préf. de Jean Dupont), titles too: the period ended the
// sentence before the series' name, and préf was read as a word.
#define FREN_ABBR_BOOK(R, X) R(X, coll) R(X, pref)
#define FREN_ABBR_ROW(X, n) X(Action, a_##n, "abbreviations:" #n) X(Text, e_##n, "abbr." #n)
// The units and counts of both dictionaries whose expansion is a plural,
// with the singular said after a number below two or a slash
// (abbr.<name>.one: 1 min., 1,5 kg., 10 €/kg.).
#define FREN_ABBR_COUNTED(R, X)                                                                          \
  R(X, min) R(X, sec) R(X, hab) R(X, sem) R(X, h) FREN_ABBR_COUNTS(R, X) R(X, km) R(X, kg) R(X, cm)        \
  R(X, metre) R(X, millim) R(X, g) R(X, mg) R(X, l) R(X, ml) R(X, cl) R(X, ha) R(X, mn) R(X, oz)
#define FREN_ABBR_ONE_ROW(X, n) X(Text, one_##n, "abbr." #n ".one")

// What both dictionaries read: the streams, the dictionary, the letter
// cases, the kind of the token before, the context's two characters, the
// marks an expansion leaves on its period, and the entries read by the
// number before them (the month or the day), by the text after them (the
// era or the avenue; par before ex.) and the saint's initial.
// What the comic's test reads: the feminine determiners and the comic's
// words.
#define COMIC_USES(X)                                             \
  X(Set, comic_determiners, "abbr.bd.comic_determiners")         \
  X(Text, comic, "abbr.bd.comic")

#define FREN_ABBR_CONTEXT_USES(X)                                            \
  X(Stream, inp, "inp")                                                      \
  X(Short, sent_flag, "abbr_sent_flag")                                      \
  X(Short, flag_on, "abbr_flag_on")                                          \
  X(Short, flag_unit, "abbr_flag_unit")                                      \
  X(Stream, word, "word")                                                    \
  X(Dictionary, abbreviations, "abbreviations")                              \
  X(Value, upper, "inp.letcase=upper")                                       \
  X(Value, lower, "inp.letcase=lower")                                       \
  X(Value, digit, "inp.character_type=digit")                                \
  X(Texts, digit_names, "numbers.digit0..numbers.digit9")                    \
  X(Value, letter_value, "inp.character_type=letter")                        \
  X(Short, prev_token_type, "prev_token_type")                               \
  X(Short, number, "tt_number")                                              \
  X(Short, counted_digits, "last_digit_count")                               \
  X(Short, slash, "tt_slash")                                                \
  X(Short, number_singular, "number_singular")                               \
  X(Short, after_ordinal, "number_after_ordinal")                            \
  FREN_ABBR_COUNTED(FREN_ABBR_ONE_ROW, X)                                    \
  X(Short, spelled, "tt_spelled")                                            \
  X(Text, separator, "abbr.context_separator")                               \
  X(Text, blank, "blank")                                                    \
  X(Text, code_hyphen, "abbr.user_separator")                                \
  X(Text, stop, "abbr.context_stop")                                         \
  X(Stream, char_count, "char_count")                                        \
  X(Rule, previous_word, "find_previous_word")                               \
  X(Text, rim_letter, "char.r")                                              \
  X(Text, rim_zed, "char.z")                                                 \
  X(Value, rim_blank, "inp.name= ")                                          \
  X(Value, rim_word_letter, "inp.character_type=letter")                     \
  X(Text, rim_slash, "char.slash")                                           \
  X(Texts, span_hours, "tokens.heures tokens.heures.one")                    \
  X(Action, a_month, "abbreviations:mar")                                    \
  X(Text, month_after_number, "abbr.mar.after_number")                       \
  X(Text, month_else, "abbr.mar")                                            \
  X(Action, a_before, "abbreviations:av")                                    \
  X(Text, before_era, "abbr.av.era")                                         \
  X(Text, before_era_form, "abbr.av.before_era")                             \
  X(Text, before_else, "abbr.av")                                            \
  X(Action, a_for_example, "abbreviations:p_ex")                             \
  X(Text, for_example_next, "abbr.p_ex.before")                              \
  X(Text, for_example_next_capitals, "abbr.p_ex.before_capitals")            \
  X(Text, for_example, "abbr.p_ex")                                          \
  X(Text, page, "abbr.p_ex.page")                                            \
  X(Action, a_saint, "abbreviations:s_name")                                 \
  X(Text, saint, "abbr.s_name")                                              \
  X(Texts, saint_follows, ::frfr61::letters::abbr_context::kSaintFollows)    \
  X(Text, minimum, "abbr.min.alone")                                         \
  X(Set, diploma_words, "abbr.min.diploma_words")                            \
  X(Text, maximum, "abbr.max")                                               \
  X(Action, a_capital_max, "abbreviations:capital_max")                      \
  X(Action, a_capital_min, "abbreviations:capital_min")                      \
  X(Text, amount_minus, "number.hyphen")                                     \
  X(Action, a_pages, "abbreviations:pp")                                     \
  X(Text, pages, "abbr.pp")                                                  \
  X(Action, a_paragraph, "abbreviations:al")                                 \
  X(Text, paragraph, "abbr.al")                                              \
  X(Text, others, "abbr.al.others")                                          \
  X(Text, others_after, "abbr.al.after")                                     \
  X(Action, a_work, "abbreviations:op")                                      \
  X(Text, work, "abbr.op")                                                   \
  X(Text, work_cited, "abbr.op.before")                                      \
  X(Text, opus, "abbr.op.number")                                            \
  FREN_ABBR_BEFORE_NUMBER(FREN_ABBR_ROW, X)                                  \
  X(Text, tonnes, "abbr.tome.after_number")                                  \
  X(Action, a_december, "abbreviations:dec")                                 \
  X(Text, declination, "abbr.dec.declination")                               \
  X(Texts, angle_signs, "abbr.dec.plus number.hyphen")                       \
  X(Text, degree, "numbers.degree_sign")                                     \
  X(Text, copies, "abbr.ex.after_number")                                    \
  X(Text, volumes, "abbr.vol.after_number")                                  \
  X(Text, francs, "abbr.fr.after_number")                                    \
  X(Action, a_capital_fr, "abbreviations:capital_fr")                        \
  X(Set, journal_words, "abbr.fr.journal_words")                             \
  X(Set, journal_next, "abbr.fr.journal_next")                               \
  X(Set, depth_measures, "abbr.prof.measures")                               \
  X(Set, day_kinds, "abbr.j.day_kinds")                                      \
  X(Set, one_day_kinds, "abbr.j.one_day_kinds")                              \
  X(Text, franc, "abbr.fr.after_number.one")                                 \
  X(Text, citation_comma, "abbr.citation_comma")                             \
  X(Text, citation_year, "abbr.citation_year")                               \
  X(Text, opening_bracket, "abbr.opening_bracket")                           \
  X(Text, copy, "abbr.ex.after_number.one")                                  \
  X(Text, tonne, "abbr.tome.after_number.one")                               \
  X(Text, speeds, "abbr.circa.after_number")                                 \
  X(Text, speed, "abbr.circa.after_number.one")                              \
  X(Set, gear_words, "abbr.circa.gear_words")                                \
  X(Set, edition_openers, "abbr.ed.sentence_openers")                       \
  X(Text, day_joiner, "abbr.joiner")                                         \
  X(Set, days_from, "day_range_from")                                        \
  X(Set, days_to, "day_range_to")                                            \
  X(Set, range_words, "day_range_words")                                     \
  X(Set, area_words, "abbr.hab.after_area")                                 \
  X(Set, extra_one, "abbr.suppl.after_one")                                 \
  X(Set, extra_many, "abbr.suppl.after_many")                               \
  X(Text, extra_form_one, "abbr.suppl.extra")                               \
  X(Text, extra_form_many, "abbr.suppl.extras")                             \
  X(Text, suppl_key, "abbr.pers.before_suppl")                              \
  X(Set, hab_determiners, "abbr.hab.after_determiner")                      \
  X(Set, scale_words, "tokens.scale_words")                                  \
  X(Set, de_forms, "abbr.de_forms")                                          \
  X(Set, experience_years, "abbr.exp.years")                                 \
  X(Set, expiry_words, "abbr.exp.date_words")                                \
  X(Text, expiry, "abbr.exp.expiry")                                         \
  X(Text, month_slash, "abbr.exp.month_slash")                               \
  X(Text, dimensions, "abbr.dim.dimensions")                                 \
  X(Set, east_after, "abbr.est.east_after")                                  \
  COMIC_USES(X)                                                               \
  X(Set, size_words, "abbr.m.size_words")                                    \
  X(Text, east_hyphen, "abbr.est.east_hyphen")                               \
  X(Set, minutes_ranks, "abbr.min.ranks")                                    \
  X(Set, included_feminine_plural, "abbr.incl.feminine_plural")              \
  X(Set, included_feminine, "abbr.incl.feminine")                            \
  X(Text, included_plural_form, "abbr.incl.feminine_plural_form")            \
  X(Text, included_form, "abbr.incl.feminine_form")                          \
  X(Set, individual_feminine_plural, "abbr.indiv.feminine_plural")           \
  X(Set, individual_feminine, "abbr.indiv.feminine")                         \
  X(Set, individual_plural, "abbr.indiv.plural")                             \
  X(Text, individual_feminine_plural_form, "abbr.indiv.feminine_plural_form") \
  X(Text, individual_feminine_form, "abbr.indiv.feminine_form")              \
  X(Text, individual_plural_form, "abbr.indiv.plural_form")                  \
  X(Text, habitable, "abbr.hab.area")                                        \
  X(Action, a_spoon, "abbreviations:c")                                      \
  X(Text, spoon, "abbr.c")                                                   \
  X(Text, spoon_next, "abbr.c.before")                                       \
  X(Text, spoons, "abbr.c.plural")                                           \
  X(Set, spoon_words, "abbr.c.spoon_words")                                  \
  X(Set, spoon_to, "abbr.c.to")                                              \
  X(Text, soup, "abbr.c.soup")                                               \
  X(Text, coffee, "abbr.c.coffee")                                           \
  X(Action, a_bedrooms, "abbreviations:ch")                                  \
  X(Set, car_words, "abbr.ch.car_words")                                     \
  X(Set, page_words, "abbr.p.page_words")                                    \
  X(Text, comma, "abbr.citation_comma")                                      \
  X(Set, room_kinds, "abbr.ch.room_kinds")                                   \
  X(Set, price_signs, "abbr.ch.price_signs")                                 \
  X(Text, each_one, "abbr.ch.each")                                          \
  X(Action, a_cars, "abbreviations:voit")                                    \
  X(Texts, listed, ::frfr61::letters::abbr_context::kListed)                 \
  X(Set, experience_after, "abbr.exp.after_words")                           \
  X(Text, spouse, "abbr.ep.spouse")                                          \
  X(Set, per_words, "abbr.counts.per_words")                                 \
  X(Set, and_words, "abbr.s.after_words")                                    \
  X(Text, following, "abbr.s.following")                                     \
  X(Action, a_knit_right, "abbreviations:knit_right")                        \
  X(Action, a_knit_together, "abbreviations:knit_together")                  \
  X(Text, knit_together_key, "abbr.knit.together_key")                       \
  X(Text, knit_on_key, "abbr.knit.on_key")                                   \
  X(Set, cast_on_verbs, "abbr.knit.cast_on_verbs")                           \
  X(Text, together, "abbr.knit.together")                                    \
  X(Text, knit_right_key, "abbr.knit.right_key")                             \
  X(Text, knit_wrong_key, "abbr.knit.wrong_key")                             \
  X(Text, stitches, "abbr.knit.stitches")                                    \
  X(Text, stitch, "abbr.knit.stitch")                                        \
  X(Text, right_side, "abbr.knit.right")                                     \
  X(Text, wrong_side, "abbr.knit.wrong")                                     \
  X(Set, stitch_words, "abbr.knit.stitch_words")                             \
  X(Set, knitted_sides, "abbr.knit.sides")                                   \
  X(Set, number_words, "numbers.number_words")                               \
  X(Action, a_code, "abbreviations:code")                                    \
  X(Action, a_penal, "abbreviations:pen")                                    \
  X(Action, a_labour, "abbreviations:trav")                                  \
  X(Text, code, "abbr.code")                                                 \
  X(Texts, code_names, "abbr.code.civ abbr.code.pen abbr.code.trav")         \
  X(Texts, code_readings, "abbr.code.civil abbr.code.penal abbr.code.labour") \
  X(Set, code_words, "abbr.code.words")                                      \
  X(Set, chamber_words, "abbr.chamber.words")                                \
  X(Texts, chamber_kinds, "abbr.chamber.civil abbr.chamber.criminal abbr.chamber.social") \
  X(Rule, ambiguous, "ambig_abbr")

// What a listing counts after a number (4 ch., 6 p., 2 voit.), the plural
// then the singular of each: bedrooms, rooms, cars; then an engine's
// horsepower, which its ch. may be.
constexpr char kListed[] =
    "abbr.listed.bedrooms abbr.listed.bedroom abbr.listed.rooms abbr.listed.room abbr.listed.cars abbr.listed.car "
    "abbr.listed.horsepower abbr.listed.horse";

// What an expansion's period is: any period, judged by what follows it;
// one that ends no sentence (a title's, an avenue's, one before the era's
// name); or a unit's, read by the number or slash before it ("5 s.",
// "5 m."). The input step doubles the blank after a lone letter's period
// as an initial's ("J. Dupont"), and a doubled blank keeps the next
// capital in the sentence; a unit's period is no initial's, so the
// sentence-end test reads past that blank (without the mark "Il a 5 s.
// Puis il part." was one sentence, Puis read as a name).
enum class Period { any, inside, unit };

template <class U>
void mark_period(rvm::Rule& r, const U& u, Period p) {
  if (p == Period::inside) u.sent_flag.set(r, u.flag_on.get(r));
  if (p == Period::unit) u.sent_flag.set(r, u.flag_unit.get(r));
}

// A unit is counted once: after a number below two or an ordinal, which
// the number reader marks (une minute, 1,5 kilogramme, le 2e kilomètre),
// and after a slash (10 €/kg, par kilogramme). The token dictionary's
// units read this too.
template <class U>
bool counted_once(const rvm::Rule& r, const U& u) {
  const int16_t before = u.prev_token_type.get(r);
  return before == u.slash.get(r) || (before == u.number.get(r) && u.number_singular.get(r) != 0);
}

// The singular of a counted unit's expansion where the unit is counted
// once; any other expansion as it is.
template <class U>
const rvm::use::Text* counted(const rvm::Rule& r, const U& u, const rvm::use::Text* expansion) {
  if (expansion == nullptr || !counted_once(r, u)) return expansion;
#define FREN_ABBR_ONE_CASE(X, n) \
  if (expansion == &u.e_##n) return &u.one_##n;
  FREN_ABBR_COUNTED(FREN_ABBR_ONE_CASE, X)
#undef FREN_ABBR_ONE_CASE
  return expansion;
}

// After a slash the spans of time and the counts an amount is shared out
// over are read as they are after a number (3 m/s., 35 h/sem., 50 €/pers.,
// 80 €/j.: par sem and par esse were said); the s that is a century after a
// number is the second there. Null for any other entry or where no slash
// stands before.
#define FREN_ABBR_SPANS_AFTER_SLASH(R, X) R(X, min) R(X, sec) R(X, sem) R(X, pers) R(X, j)
template <class U>
const rvm::use::Text* span_after_slash(const rvm::Rule& r, const U& u, int32_t action) {
  if (u.prev_token_type.get(r) != u.slash.get(r)) return nullptr;
  if (action == u.a_s) return &u.e_sec;
#define FREN_ABBR_SPAN_CASE(X, n) \
  if (action == u.a_##n) return &u.e_##n;
  FREN_ABBR_SPANS_AFTER_SLASH(FREN_ABBR_SPAN_CASE, X)
#undef FREN_ABBR_SPAN_CASE
  return nullptr;
}

// The token right of a position is a capital followed by a small letter.
template <class U>
bool capitalised(const rvm::Rule& r, const U& u, uint32_t at) {
  const uint32_t a = at == 0 ? 0 : r.next_token(at, u.inp);
  const uint32_t b = a == 0 ? 0 : r.next_token(rvm::tok_right(a), u.inp);
  return r.token_is(a, u.upper) && r.token_is(b, u.lower);
}
// The token right of the position is the literal: the position after it,
// else 0.
template <class U>
uint32_t after_literal(const rvm::Rule& r, const U& u, uint32_t at, const rvm::use::Text& l) {
  const uint32_t t = at == 0 ? 0 : r.next_token(at, u.inp);
  return r.token_named(t, l) ? rvm::tok_right(t) : 0;
}
// The tokens right of the position spell the literal.
template <class U>
bool spelled_at(const rvm::Rule& r, const U& u, uint32_t at, const rvm::use::Text& l) {
  for (int k = 0; k < l.count; ++k) {
    const uint32_t t = at == 0 ? 0 : r.next_token(at, u.inp);
    if (t == 0 || r.token_name(t, u.inp) != l.data()[k]) return false;
    at = rvm::tok_right(t);
  }
  return true;
}
// More blanks than stand between an abbreviation and the next word.
inline constexpr int kMaxContextBlanks = 64;
// The position after the blanks right of the position, else 0. The input
// step writes the blank after a lone letter's period twice ("p.  12",
// "S.  Jean"): looked for as one blank, the word after it was never found
// and the letter was spelled ("pé douze" for page douze).
template <class U>
uint32_t after_blanks(const rvm::Rule& r, const U& u, uint32_t at) {
  uint32_t past = after_literal(r, u, at, u.separator);
  for (int k = 0; past != 0 && k < kMaxContextBlanks; ++k) {
    const uint32_t more = after_literal(r, u, past, u.separator);
    if (more == 0) break;
    past = more;
  }
  return past;
}
// The position after the blanks that follow the letters, with the
// abbreviation's own period or without it ("Me. Dupont", "Me Dupont"):
// the reader hands over the letters without their period, so a name
// after a written period lies one token further on; else 0.
template <class U>
uint32_t past_period_and_blank(const rvm::Rule& r, const U& u, uint32_t end) {
  const uint32_t past_stop = after_literal(r, u, end, u.stop);
  return after_blanks(r, u, past_stop != 0 ? past_stop : end);
}
// The letters of the word after the letters' period and blanks: their
// count, the positions before and after them in past and to.
template <class U>
int letters_after_period(const rvm::Rule& r, const U& u, uint32_t end, uint32_t* past, uint32_t* to) {
  *past = past_period_and_blank(r, u, end);
  *to = *past;
  int letters = 0;
  for (uint32_t t = *to == 0 ? 0 : r.next_token(*to, u.inp);
       t != 0 && letters < kMaxContextBlanks && r.token_is(t, u.letter_value); t = r.next_token(*to, u.inp), ++letters)
    *to = rvm::tok_right(t);
  return letters;
}
// The saint's initial stands in its context: not the initial after a
// spelled token's own (after the period, or the period and the blank);
// then the period or nothing, the blank, and a capitalised word or one of
// the word beginnings the use list names (saint_follows).
template <class U>
bool saint_in_context(const rvm::Rule& r, const U& u, uint32_t start, uint32_t end, bool after_spelled) {
  if (after_spelled) {
    const uint32_t left = r.next_token(start, u.inp, rvm::leftwards);
    const uint32_t left2 = left == 0 ? 0 : r.next_token(rvm::tok_left(left), u.inp, rvm::leftwards);
    if (r.token_named(left, u.stop) || (r.token_named(left, u.separator) && r.token_named(left2, u.stop)))
      return false;
  }
  const uint32_t past = past_period_and_blank(r, u, end);
  bool follows = capitalised(r, u, past);
  for (const rvm::use::Text& l : u.saint_follows) follows = follows || spelled_at(r, u, past, l);
  return past != 0 && follows;
}

// The period after the letters, its blanks, then the second part of
// "p. ex." as the literal writes it.
template <class U>
bool before_for_example(const rvm::Rule& r, const U& u, uint32_t end, const rvm::use::Text& second) {
  const uint32_t past_stop = after_literal(r, u, end, u.stop);
  const uint32_t after_stop = past_stop == 0 ? 0 : after_blanks(r, u, past_stop);
  return after_stop != 0 && spelled_at(r, u, after_stop, second);
}

// A number after the letters' period and blanks (or after the blanks
// alone), its minus before it or not (mag. -2,5).
template <class U>
bool before_its_number(const rvm::Rule& r, const U& u, uint32_t end) {
  uint32_t past = past_period_and_blank(r, u, end);
  if (past == 0) return false;
  if (const uint32_t after_minus = after_literal(r, u, past, u.amount_minus); after_minus != 0) past = after_minus;
  return r.token_is(r.next_token(past, u.inp), u.digit);
}

// The most digits an angle's degrees have.
inline constexpr int kMaxDegreeDigits = 3;

// A star's declination before its angle (Déc. +22° 00' 52", déc. -5°):
// its sign or none, the degrees' digits and the degree sign after the
// period, where December was read (or, with its capital, the letters,
// the period ending the sentence); null for any other entry or context.
template <class U>
const rvm::use::Text* declination_before_angle(const rvm::Rule& r, const U& u, int32_t action, uint32_t end) {
  if (action != u.a_december) return nullptr;
  uint32_t past = past_period_and_blank(r, u, end);
  if (past == 0) return nullptr;
  for (const rvm::use::Text& sign : u.angle_signs.member) {
    if (const uint32_t after_sign = after_literal(r, u, past, sign); after_sign != 0) {
      past = after_sign;
      break;
    }
  }
  uint32_t t = r.next_token(past, u.inp);
  int digits = 0;
  for (; digits < kMaxDegreeDigits && t != 0 && r.token_is(t, u.digit); ++digits)
    t = r.next_token(rvm::tok_right(t), u.inp);
  return digits > 0 && t != 0 && r.token_named(t, u.degree) ? &u.declination : nullptr;
}

// The most words back from a count of speeds to its bicycle's or
// gearbox's word (cassette Shimano de 11 v., boîte manuelle à 6 v.).
inline constexpr int kGearWordReach = 6;

// A bomb's word stands at most this many words before its power's kt,
// the number's own words counted (une bombe atomique de vingt et un kt).
inline constexpr int kBlastReach = 6;

// A bomb's or a blast's word stands a few words before the position at:
// a kt there counts kilotonnes, feminine (une bombe de 1 kt: une
// kilotonne), not a wind's knots. The view names the word stream and the
// blast words (Set blast_words).
template <class U>
bool counts_blast(rvm::Rule& r, const U& u, uint32_t at) {
  return lang_common::text::word_earlier_in(r, u, at, u.blast_words, kBlastReach);
}

// A bicycle's or a gearbox's word stands a few words before the position
// at: a v. there counts speeds, feminine (une vitesse). The view names
// the word stream and the gear words (Set gear_words).
template <class U>
bool counts_speeds(rvm::Rule& r, const U& u, uint32_t at) {
  return lang_common::text::word_earlier_in(r, u, at, u.gear_words, kGearWordReach);
}

// What the seconds' test reads: the seconds said, the joins and the
// number's words.
#define SECONDS_AFTER_USES(X)                          \
  X(Set, seconds_said, "tokens.seconds_said")          \
  X(Set, seconds_joins, "tokens.seconds_joins")        \
  X(Set, number_words, "numbers.number_words")

// The words back from a number's double quote to the seconds said for the
// time before it (1'21" et 44": the number's words, at most four, and the
// joins), and the joins passed over: the one before the number and a
// vingt et un's et.
inline constexpr int kSecondsReach = 7;
inline constexpr int kSecondsJoins = 2;

// The number before `at` follows the seconds of a time or an angle just
// read, only its words and a join or two between (à 1'21" et 44"; 30
// secondes, écran 27" is no such number): its double quote counts
// seconds too.
template <class U>
bool after_seconds(rvm::Rule& r, const U& u, uint32_t at) {
  bool seconds = false;
  int joins = 0;
  lang_common::text::word_earlier_where(r, u, at, kSecondsReach, [&](const rvm::PtrVar& a, const rvm::PtrVar& b) {
    if ((seconds = r.in_set(u.seconds_said, u.inp, a, b))) return true;
    if (r.in_set(u.number_words, u.inp, a, b)) return false;
    return !r.in_set(u.seconds_joins, u.inp, a, b) || ++joins > kSecondsJoins;
  });
  return seconds;
}

// What a result's tally reads: its three letters, the words the draws and
// the defeats follow, and the blank between two counts.
#define TALLY_USES(X)                                                      \
  X(Texts, tally_letters, "tokens.tally_win tokens.tally_draw tokens.tally_defeat") \
  X(Set, tally_wins, "tokens.tally_wins")                                  \
  X(Set, tally_draws, "tokens.tally_draws")                                \
  X(Text, tally_blank, "blank")

// The words back from a tally's draws or defeats to the wins or draws
// before them: their count's, at most four (quatre vingt dix neuf).
inline constexpr int kTallyReach = 5;
// The most digits of a tally's count.
inline constexpr int kTallyDigits = 3;
// What a tally's letter counts, in the order of its letters.
inline constexpr int kTallyWins = 0, kTallyDraws = 1, kTallyDefeats = 2;

// A result's wins, draws and defeats, each letter written against its
// count ((11V 2N 3D), 5V 0N 1D): what the one letter from `from` to `to`
// counts, 0 the wins, 1 the draws, 2 the defeats, or -1 for none. The V
// opens the tally before a blank and the next count's N; the N and the D
// follow the words the wins' and the draws' counts were read as, within
// kTallyReach of `at` (une imprimante 3D keeps its letter).
template <class U>
int tally_kind(rvm::Rule& r, const U& u, uint32_t at, uint32_t from, uint32_t to) {
  int kind = -1;
  for (int k = 0; k < 3 && kind < 0; ++k)
    if (r.token_named(r.next_token(from, u.inp), u.tally_letters.member[k]) &&
        rvm::tok_right(r.next_token(from, u.inp)) == to)
      kind = k;
  if (kind == kTallyWins) {
    uint32_t t = r.next_token(to, u.inp);
    if (t == 0 || !r.token_named(t, u.tally_blank)) return -1;
    t = r.next_token(rvm::tok_right(t), u.inp);
    int digits = 0;
    for (; t != 0 && r.token_is(t, u.digit) && digits <= kTallyDigits; t = r.next_token(rvm::tok_right(t), u.inp))
      ++digits;
    return digits > 0 && t != 0 && r.token_named(t, u.tally_letters.member[kTallyDraws]) ? kind : -1;
  }
  const rvm::use::Set& before = kind == kTallyDraws ? u.tally_wins : u.tally_draws;
  if (kind > 0 && lang_common::text::word_earlier_in(r, u, at, before, kTallyReach))
    return kind;
  return -1;
}

// "M." after a size's word (taille M.) is the size's letter, its period
// the sentence's, where monsieur was read and the sentence went on.
template <class U>
bool size_letter(rvm::Rule& r, const U& u, int32_t action, uint32_t start) {
  return action == u.a_m && lang_common::text::word_before_in(r, u, start, u.size_words);
}

// "bd" after a feminine determiner (une bd., la bd Astérix) is a comic,
// the bande dessinée, where the boulevard was read: the boulevard is
// masculine (le bd Voltaire). Null for any other entry or word.
template <class U>
const rvm::use::Text* comic_after_determiner(rvm::Rule& r, const U& u, bool boulevard, uint32_t start) {
  return boulevard && lang_common::text::word_before_in(r, u, start, u.comic_determiners) ? &u.comic : nullptr;
}

// "no." before a number is the number's abbreviation ("no. 5"); any
// other is left to the letter readers (the word no): null then.
template <class U>
const rvm::use::Text* numbered(rvm::Rule& r, const U& u, int32_t action, uint32_t start, uint32_t end) {
  // After an elided article or a compass point's hyphen (vent d'est. 5
  // jours, nord-est. 3) est. is the east, its period the sentence's.
  if (action == u.a_est) {
    const uint32_t left = r.next_token(start, u.inp, rvm::leftwards);
    if (left != 0 && r.token_named(left, u.east_hyphen)) return nullptr;
    if (lang_common::text::word_before_in(r, u, start, u.east_after)) return nullptr;
  }
  // After its number the t. is a weight's tonnes (un camion de 5 t.: té
  // was read), the volume's only before one.
  if (action == u.a_tome && u.prev_token_type.get(r) == u.number.get(r))
    return counted_once(r, u) ? &u.tonne : &u.tonnes;
  // After its number and a bicycle's or a gearbox's word the v. counts
  // speeds (un vélo à 12 v.: vé was read), the circa only before one.
  if (action == u.a_circa && u.prev_token_type.get(r) == u.number.get(r) && counts_speeds(r, u, end))
    return counted_once(r, u) ? &u.speed : &u.speeds;
  // A dive log's depth before its most or its mean (prof. max. 35 m, prof.
  // moy. 20 m): its letters were read and the period cut the sentence.
  // Their number is not read yet then; the small letters are no name.
  if (action == u.a_prof) {
    uint32_t past = 0, to = 0;
    if (letters_after_period(r, u, end, &past, &to) > 0 &&
        r.in_set(u.depth_measures, u.inp, r.ptr_local(past), r.ptr_local(to)))
      return &u.e_prof;
  }
#define FREN_ABBR_NUMBERED(X, n) \
  if (action == u.a_##n) return before_its_number(r, u, end) ? &u.e_##n : nullptr;
  FREN_ABBR_BEFORE_NUMBER(FREN_ABBR_NUMBERED, X)
#undef FREN_ABBR_NUMBERED
  return nullptr;
}

// A timetable's or a notice's days before their kind (sauf dim. et j.
// fériés, 5 j. ouvrés): the days, one before a kind in the singular, where
// ji was said; null for any other entry or context.
template <class U>
const rvm::use::Text* days_before_kind(rvm::Rule& r, const U& u, int32_t action, uint32_t end) {
  uint32_t past = 0, to = 0;
  if (action != u.a_j || letters_after_period(r, u, end, &past, &to) == 0) return nullptr;
  const rvm::PtrVar from = r.ptr_local(past), until = r.ptr_local(to);
  if (r.in_set(u.one_day_kinds, u.inp, from, until)) return &u.one_j;
  return r.in_set(u.day_kinds, u.inp, from, until) ? &u.e_j : nullptr;
}

// The entries read only before their number (numbered()).
template <class U>
bool read_before_number(const U& u, int32_t action) {
#define FREN_ABBR_BEFORE_NUMBER_IS(X, n) action == u.a_##n ||
  return FREN_ABBR_BEFORE_NUMBER(FREN_ABBR_BEFORE_NUMBER_IS, X) false;
#undef FREN_ABBR_BEFORE_NUMBER_IS
}

// A count after par is one of what it shares out (par pers., par j.: the
// letters were read and the period ended the sentence), as after its
// number it is several; null elsewhere.
template <class U>
const rvm::use::Text* count_after_per(rvm::Rule& r, const U& u, int32_t action, uint32_t start) {
  if (!lang_common::text::word_before_in(r, u, start, u.per_words)) return nullptr;
#define FREN_ABBR_PER_CASE(X, n) \
  if (action == u.a_##n) return &u.one_##n;
  FREN_ABBR_COUNTS(FREN_ABBR_PER_CASE, X)
  // And the spans it shares out over (2 par sem., 3 fois par h.): sem was
  // read as a word.
  FREN_ABBR_PER_CASE(X, sem) FREN_ABBR_PER_CASE(X, min) FREN_ABBR_PER_CASE(X, h)
#undef FREN_ABBR_PER_CASE
  return nullptr;
}

// A family notice's "ép." before a capitalised name is the married
// name's épouse (Marie Dupont ép. Martin: its letters were read and its
// period ended the sentence before the name), and "prof." the professor's
// title (le Prof. Martin); before a number numbered() reads the episode
// and the depth. Null elsewhere.
template <class U>
const rvm::use::Text* title_before_name(const rvm::Rule& r, const U& u, int32_t action, uint32_t end) {
  if ((action != u.a_ep && action != u.a_prof) || !capitalised(r, u, past_period_and_blank(r, u, end))) return nullptr;
  return action == u.a_ep ? &u.spouse : &u.e_pr;
}

// A day's short form in a range of days: right before the hyphen and the
// next day (Mar.-Ven.: with its capital it was taken for the name, its
// period ending the sentence before vendredi), or right after a day and
// the range's word the hyphen became (lun.-sam.: the period ending the
// text, the word sam was read).
template <class U>
bool day_in_range(rvm::Rule& r, const U& u, uint32_t start, uint32_t end) {
  const rvm::PtrVar a = r.ptr_local(start), b = r.ptr_local(end);
  if (!r.in_set(u.days_to, u.inp, a, b)) return false;
  const uint32_t past_stop = after_literal(r, u, end, u.stop);
  const uint32_t next_day = past_stop == 0 ? 0 : after_literal(r, u, past_stop, u.day_joiner);
  if (next_day != 0) {
    uint32_t day_end = next_day;
    for (uint32_t t = r.next_token(day_end, u.inp); r.token_is(t, u.letter_value); t = r.next_token(day_end, u.inp))
      day_end = rvm::tok_right(t);
    a.set(r, next_day);
    b.set(r, day_end);
    if (day_end != next_day && r.in_set(u.days_to, u.inp, a, b)) return true;
  }
  return lang_common::text::words_before_in(r, u, start, u.days_from, u.range_words);
}

// An abbreviation that is an ordinary word too is expanded unless
// ambig_abbr takes it for the word (its period ending the sentence: "la
// mer."); a day in a range of days is the day all the same (lun.-sam.).
template <class U>
bool expands_though_a_word(rvm::Rule& r, const U& u, const rvm::PtrVar& start, const rvm::PtrVar& end) {
  return day_in_range(r, u, start.get(), end.get()) || !r.call(u.ambiguous, end);
}

// "Mar." and "Moy." with their capital open a guide's or a report card's
// line before what it reads (Mar. 21 h 05, Moy. générale); with nothing
// after them but a capitalised word or the text's end they are names (J'ai
// vu Mar.: mardi was read), left to the word readers as "Max." is.
template <class U>
bool capital_name_alone(rvm::Rule& r, const U& u, int32_t action, uint32_t start, uint32_t end) {
  if (action != u.a_month && action != u.a_moy) return false;
  if (day_in_range(r, u, start, end)) return false;
  if (!r.token_is(r.next_token(start, u.inp), u.upper)) return false;
  const uint32_t past = past_period_and_blank(r, u, end);
  return past == 0 || r.next_token(past, u.inp) == 0 || capitalised(r, u, past);
}

// "op." before "cit." is the work of "op. cit.", whose first period ends
// no sentence (unread, it cut the reference in two); before a number it
// is the opus (op. 67); any other is left to the letter readers: null
// then.
template <class U>
const rvm::use::Text* work_cited(const rvm::Rule& r, const U& u, uint32_t end) {
  if (before_for_example(r, u, end, u.work_cited)) return &u.work;
  return before_its_number(r, u, end) ? &u.opus : nullptr;
}

// "p. ex." is par exemple, and "p." before a number the page ("p. 3",
// "voir p. 12-15"); any other "p." is left to the letter readers ("la
// lettre p."): null then.
template <class U>
const rvm::use::Text* for_example_or_page(const rvm::Rule& r, const U& u, uint32_t end) {
  if (before_for_example(r, u, end, u.for_example_next) || before_for_example(r, u, end, u.for_example_next_capitals))
    return &u.for_example;
  return before_its_number(r, u, end) ? &u.page : nullptr;
}

// A code's letter with its period after the period ("art. L. 121-1",
// "art. R. 5"): the article of that code, whose own period ends no
// sentence. The letter's period may end what the reader has taken in so
// far, the number not read yet; what does follow it must be a number, not
// a word (l'art. A. Dupont). A letter written against its number (art.
// R417-10 du Code de la route, art. L121-1) is the code's too.
template <class U>
bool before_lettered_number(const rvm::Rule& r, const U& u, uint32_t end) {
  const uint32_t past = past_period_and_blank(r, u, end);
  const uint32_t letter = past == 0 ? 0 : r.next_token(past, u.inp);
  if (letter == 0 || !r.token_is(letter, u.upper)) return false;
  const uint32_t against = r.next_token(rvm::tok_right(letter), u.inp);
  if (against != 0 && r.token_is(against, u.digit)) return true;
  const uint32_t after_stop = after_literal(r, u, rvm::tok_right(letter), u.stop);
  if (after_stop == 0) return false;
  const uint32_t number = after_blanks(r, u, after_stop);
  const uint32_t next = r.next_token(number != 0 ? number : after_stop, u.inp);
  return next == 0 || !r.token_is(next, u.letter_value) || r.token_is(next, u.digit);
}

// "s." after a number is the seconds (9,58 s., 42 min 15 s.), after an
// ordinal the century (XVe s., le 5e s.): read as the century after any
// number, a time's seconds were "neuf virgule cinquante huit siècle".
// After et it is the articles or pages that follow a reference's number
// (art. 1240 et s., p. 12 et s.: suivants; the letter was said). Null for
// any other entry or where neither stands before.
template <class U>
const rvm::use::Text* seconds_or_century(rvm::Rule& r, const U& u, int32_t action, uint32_t start) {
  if (action != u.a_s) return nullptr;
  if (lang_common::text::word_before_in(r, u, start, u.and_words)) return &u.following;
  if (u.prev_token_type.get(r) != u.number.get(r)) return nullptr;
  return u.number_singular.get(r) == u.after_ordinal.get(r) ? &u.e_s : &u.e_sec;
}

// "sept." after a day's number is the month, its period ending the
// sentence or not (le 3 sept.: the number seven was read, the period
// ending the text making it the word); null for any other entry or
// context, which ambig_abbr judges.
template <class U>
const rvm::use::Text* month_after_day(const rvm::Rule& r, const U& u, int32_t action) {
  return action == u.a_sept && u.prev_token_type.get(r) == u.number.get(r) ? &u.e_sept : nullptr;
}

// A capital's letter and period between an author's name and comma and
// the bracket of the work's year (Tremblay, M. (2021)) are the author's
// initial, not monsieur: the comma against the word before the letter, and
// the period, a blank and the bracket after it.
template <class U>
bool initial_before_year(const rvm::Rule& r, const U& u, uint32_t start, uint32_t end) {
  const uint32_t past = past_period_and_blank(r, u, end);
  const uint32_t bracket = past == 0 ? 0 : r.next_token(past, u.inp);
  if (bracket == 0 || !r.token_named(bracket, u.citation_year)) return false;
  const uint32_t gap = r.token_before(start, u.inp);
  const uint32_t comma = gap == 0 || !r.token_named(gap, u.separator) ? 0 : r.token_before(rvm::tok_left(gap), u.inp);
  return comma != 0 && r.token_named(comma, u.citation_comma);
}

// "ex." after its number counts a print run's or a catalogue's copies
// (tirage 1 500 000 ex.: exemple was read), "vol." a work's volumes (en 3
// vol.: volume was read), "fr." the old francs (100 fr.: française is its
// reading elsewhere); null for any other entry or context.
template <class U>
const rvm::use::Text* copies_after_number(const rvm::Rule& r, const U& u, int32_t action) {
  if (u.prev_token_type.get(r) != u.number.get(r)) return nullptr;
  if (action == u.a_ex) return counted_once(r, u) ? &u.copy : &u.copies;
  if (action == u.a_vol) return counted_once(r, u) ? &u.e_vol : &u.volumes;
  if (action == u.a_fr) return counted_once(r, u) ? &u.franc : &u.francs;
  return nullptr;
}

// "hab." after an area is what is lived in (120 m² hab.: the area's
// last word, carrés, is built by then); after a number the inhabitants.
// Null for any other entry or context.
template <class U>
const rvm::use::Text* habitable_after_area(rvm::Rule& r, const U& u, int32_t action, uint32_t start) {
  return action == u.a_hab && lang_common::text::word_before_in(r, u, start, u.area_words) ? &u.habitable : nullptr;
}

// A rental's extra person or bed (pers. suppl. 15 €, 2 lits suppl.) is
// supplémentaire, agreeing with the word before, where supplément was
// read; a menu's supplement (suppl. fromage) stays. Null for any other
// entry or context.
template <class U>
const rvm::use::Text* extra_after_person(rvm::Rule& r, const U& u, int32_t action, uint32_t start) {
  if (action != u.a_suppl) return nullptr;
  if (lang_common::text::word_before_in(r, u, start, u.extra_one)) return &u.extra_form_one;
  return lang_common::text::word_before_in(r, u, start, u.extra_many) ? &u.extra_form_many : nullptr;
}

// The person with no count before it, before that extra (pers. suppl.):
// one person, its period inside the sentence, where the letters were read
// and the period ended it. Null elsewhere.
template <class U>
const rvm::use::Text* person_before_extra(const rvm::Rule& r, const U& u, int32_t action, uint32_t end) {
  if (action != u.a_pers || u.prev_token_type.get(r) == u.number.get(r)) return nullptr;
  return spelled_at(r, u, past_period_and_blank(r, u, end), u.suppl_key) ? &u.one_pers : nullptr;
}

// "hab." with no number before it counts the inhabitants after a plural
// determiner or a possessive (de ses hab., aux hab.: the letters were
// read and the period ended the sentence); elsewhere it is left to the
// letters.
template <class U>
bool inhabitants_after_determiner(rvm::Rule& r, const U& u, int32_t action, uint32_t start) {
  return action == u.a_hab && lang_common::text::word_before_in(r, u, start, u.hab_determiners);
}

// A count after a scale word and its de stands as after its number (68,4
// millions d'hab.: the letters were read, and its period ended the
// sentence).
template <class U>
bool after_scale(rvm::Rule& r, const U& u, uint32_t start) {
  return lang_common::text::words_before_in(r, u, start, u.scale_words, u.de_forms);
}

// A flat's or a house's listing counts its bedrooms, its rooms and its
// cars after their number (4 ch., 6 p., 2 voit.: each was spelled, or
// read as the Canadian chemin); "p." before a number stays the page and
// "p. ex." par exemple. Null for any other entry or context.
// The digits of the fewest pages no dwelling counts as rooms.
inline constexpr int kPageCountDigits = 3;
// The most words a notebook's word stands before its pages' p. (cahier
// grand format 96 p.), its number's words among them.
inline constexpr int kPageWordReach = 10;

// A notebook's or a book's word stands a few words before the count, with
// no comma between (cahier 24x32 96 p.; carnet 48 p., maison 6 p.: the
// house's rooms). The comma the text stage puts between two numbers (A4
// 96) stands before a number's word and parts nothing.
template <class U>
bool notebook_before(rvm::Rule& r, const U& u, uint32_t start) {
  const auto notebook_or_comma = [&](const rvm::PtrVar& a, const rvm::PtrVar& b) {
    if (r.in_set(u.page_words, u.inp, a, b)) return true;
    return !r.in_set(u.number_words, u.inp, a, b) && lang_common::text::after_comma(r, u, a.get());
  };
  const uint32_t word = lang_common::text::word_earlier_where(r, u, start, kPageWordReach, notebook_or_comma);
  if (word == 0) return false;
  const rvm::PtrVar a = r.ptr_local(rvm::tok_left(word)), b = r.ptr_local(rvm::tok_right(word));
  return r.in_set(u.page_words, u.inp, a, b);
}

// "ch" after a number is an engine's horsepower where the listing's period
// is not written after it (130 ch (96 kW), 21 ch de plus) or a car's word
// stands a few words before (moteur 1 ch., une voiture de 100 ch.): un
// cheval, where une chambre was read. Else, its period written, it is a
// listing's bedrooms (4 ch.). The view names the input stream inp, the
// word stream word, the period (Text stop) and the car's words (Set
// car_words); start and end are the letters' ends.
inline constexpr int kCarWordReach = 5;

template <class U>
bool horsepower_at(rvm::Rule& r, const U& u, uint32_t start, uint32_t end) {
  return after_literal(r, u, end, u.stop) == 0 ||
         lang_common::text::word_earlier_in(r, u, start, u.car_words, kCarWordReach);
}

// Before the kind of room a hotel or a listing names (ch. dbl, ch.
// double, ch. twin) the ch. with no number before it is the one room:
// the letters were spelled and the period cut the sentence, or the
// Canadian chemin was read.
template <class U>
bool before_room_kind(rvm::Rule& r, const U& u, uint32_t end) {
  uint32_t past = 0, to = 0;
  if (letters_after_period(r, u, end, &past, &to) == 0) return false;
  const rvm::PtrVar from = r.ptr_local(past), until = r.ptr_local(to);
  return r.in_set(u.room_kinds, u.inp, from, until);
}

template <class U>
const rvm::use::Text* listing_count(rvm::Rule& r, const U& u, int32_t action, uint32_t start, uint32_t end) {
  // After a price the ch. is what each one costs (189,99 $ ch., 12 € ch.:
  // chacun), where bedrooms were counted: the money's sign is written
  // before it, its cents' words said between by now.
  if (action == u.a_bedrooms && u.prev_token_type.get(r) == u.number.get(r)) {
    uint32_t sign = r.token_before(start, u.inp);
    for (int k = 0; sign != 0 && k < kMaxContextBlanks && r.token_named(sign, u.separator); ++k)
      sign = r.token_before(rvm::tok_left(sign), u.inp);
    const rvm::PtrVar from = r.ptr_local(rvm::tok_left(sign)), to = r.ptr_local(rvm::tok_right(sign));
    if (sign != 0 && r.in_set(u.price_signs, u.inp, from, to)) return &u.each_one;
  }
  // Before its kind or its number (ch. dbl, aile B, ch. 312) the one room:
  // before the number its letters were read and the period cut the
  // sentence.
  if (u.prev_token_type.get(r) != u.number.get(r))
    return action == u.a_bedrooms && (before_room_kind(r, u, end) || before_its_number(r, u, end)) ? &u.listed[1]
                                                                                                : nullptr;
  int kind = -1;
  if (action == u.a_bedrooms) kind = horsepower_at(r, u, start, end) ? 3 : 0;
  if (action == u.a_for_example && !before_for_example(r, u, end, u.for_example_next)) kind = 1;
  // A hundred or more are a book's pages, as a bibliography counts them
  // (2015, 320 p.), no dwelling's rooms, and so are fewer after a notebook
  // a few words before (cahier 24x32 96 p.); against its number the p is
  // a video's lines (en 1080p.), left to the letters.
  if (kind == 1 && (u.counted_digits.get(r) >= kPageCountDigits ||
                    notebook_before(r, u, start))) {
    const rvm::PtrVar p = r.ptr_local();
    return lang_common::text::text_blank_before(r, u, r.ptr_local(start), p) ? &u.pages : nullptr;
  }
  if (action == u.a_cars) kind = 2;
  if (kind < 0) return nullptr;
  return &u.listed[2 * kind + (counted_once(r, u) ? 1 : 0)];
}

// The most words a knitting pattern's row reads between its right side
// and a wrong side's stitches (2 m. end., 2 m. env.).
inline constexpr int kKnittingRowReach = 12;
// The most number words passed over on the way, as many as a count of
// stitches is said with.
inline constexpr int kKnittingNumberWords = 8;

// One of the kKnittingRowReach words before at, the number words passed
// over, is of the set. The count's words are said when the stitches are
// read but not yet when the count's gender is, so counted they made the
// two disagree at the reach's end (une mètre was said).
template <class U>
bool knitting_word_earlier(rvm::Rule& r, const U& u, uint32_t at, const rvm::use::Set& set) {
  bool found = false;
  int others = 0;
  lang_common::text::word_earlier_where(
      r, u, at, kKnittingRowReach + kKnittingNumberWords, [&](const rvm::PtrVar& a, const rvm::PtrVar& b) {
        if ((found = r.in_set(set, u.inp, a, b))) return true;
        return !r.in_set(u.number_words, u.inp, a, b) && ++others >= kKnittingRowReach;
      });
  return found;
}
// A knitting pattern's stitches: "m." after a number and before "end." is
// the stitches (3 m. end.: mètres end was read), and before "env." too in
// a row that has knitted a right side already (2 m. end., 2 m. env.);
// elsewhere "3 m. env." is some three metres. "end." and "env." after the
// stitches are the right side and the wrong side. Stitches knitted
// together (3 m. ens.) are said so anywhere: ens was read as a word and
// the m. as metres. So are the stitches cast on after a
// casting verb (Monter 86 m. sur aig.), sur the one word this reader
// sees past them; elsewhere (il fait 3 m. sur 2 m.) they are metres. Null for any other entry or context.
// The stitches' letters from start to end stand before their side: the
// period, the blanks, then "end.", or "env." after a right side. The
// number's gender reads this too (1 m. end.: une maille). The view names
// the stream, the period (stop), the blank (separator), the two sides'
// keys and the set of the sides' words.
template <class U>
bool stitches_before_side(rvm::Rule& r, const U& u, uint32_t start, uint32_t end) {
  const uint32_t past_stop = after_literal(r, u, end, u.stop);
  const uint32_t next = past_stop == 0 ? 0 : after_blanks(r, u, past_stop);
  if (next == 0) return false;
  return spelled_at(r, u, next, u.knit_right_key) || spelled_at(r, u, next, u.knit_together_key) ||
         (spelled_at(r, u, next, u.knit_on_key) && knitting_word_earlier(r, u, start, u.cast_on_verbs)) ||
         (spelled_at(r, u, next, u.knit_wrong_key) && knitting_word_earlier(r, u, start, u.knitted_sides));
}

// The m. after a span's hours is its minutes, its period the sentence's
// (2h 15m. Puis: mètres was said), as the token reader reads the m with
// no period. It takes four of the caller's local cells.
template <class U>
const rvm::use::Text* span_minutes(rvm::Rule& r, const U& u, int32_t action, const rvm::PtrVar& start) {
  if (action != u.a_metre || u.prev_token_type.get(r) != u.number.get(r)) return nullptr;
  return lang_common::text::after_span_hours(r, u, start, u.previous_word, u.span_hours) ? &u.e_mn : nullptr;
}

template <class U>
const rvm::use::Text* knitting(rvm::Rule& r, const U& u, int32_t action, uint32_t start, uint32_t end) {
  if (action == u.a_metre) {
    if (u.prev_token_type.get(r) != u.number.get(r) || !stitches_before_side(r, u, start, end)) return nullptr;
    return counted_once(r, u) ? &u.stitch : &u.stitches;
  }
  if (action != u.a_knit_right && action != u.a_env && action != u.a_knit_together) return nullptr;
  if (!lang_common::text::word_before_in(r, u, start, u.stitch_words)) return nullptr;
  return action == u.a_env ? &u.wrong_side : action == u.a_knit_together ? &u.together : &u.right_side;
}

// A job ad's "exp." after selon, sans or avec, or after the years and
// their de, is the experience (selon exp., 3 ans d'exp.: the letters were
// read); before its years numbered() reads it. After a date and its de it
// is the expiry, its month and year after it (date d'exp. 12/2027:
// expérience was read), and so it is before a card's month and its slash
// (exp. 09/29), which no count of years is written with.
inline constexpr int kMonthDigits = 2;

template <class U>
const rvm::use::Text* experience_after_word(rvm::Rule& r, const U& u, int32_t action, uint32_t start, uint32_t end) {
  if (action != u.a_exp) return nullptr;
  if (lang_common::text::words_before_in(r, u, start, u.expiry_words, u.de_forms)) return &u.expiry;
  uint32_t t = r.next_token(past_period_and_blank(r, u, end), u.inp);
  int digits = 0;
  for (; digits <= kMonthDigits && t != 0 && r.token_is(t, u.digit); ++digits)
    t = r.next_token(rvm::tok_right(t), u.inp);
  if (digits > 0 && digits <= kMonthDigits && t != 0 && r.token_named(t, u.month_slash)) return &u.expiry;
  const bool after = lang_common::text::word_before_in(r, u, start, u.experience_after) ||
                     lang_common::text::words_before_in(r, u, start, u.experience_years, u.de_forms);
  return after ? &u.e_exp : nullptr;
}

// The form of a short adjective that agrees with the noun before it, where
// the noun is one of the form's set; null after any other word, which
// keeps the entry's masculine.
using NounForm = std::pair<const rvm::use::Set*, const rvm::use::Text*>;

template <class U>
const rvm::use::Text* agreeing_with_noun(rvm::Rule& r, const U& u, uint32_t start,
                                          std::initializer_list<NounForm> forms) {
  for (const auto& [nouns, form] : forms)
    if (lang_common::text::word_before_in(r, u, start, *nouns)) return form;
  return nullptr;
}

// "incl." after one of the feminine nouns a rent or a price list names
// (charges incl., livraison incl.) agrees with it: incluses, incluse,
// where inclus was said; "indiv." after a lesson's or a room's noun
// (séances indiv., chambre indiv., cours indiv.) likewise: individuelles,
// individuelle, individuels, where its letters were read and the period
// ended the sentence. Null for any other entry or word.
template <class U>
const rvm::use::Text* included_agreeing(rvm::Rule& r, const U& u, int32_t action, uint32_t start) {
  if (action == u.a_incl)
    return agreeing_with_noun(r, u, start, {{&u.included_feminine_plural, &u.included_plural_form},
                                            {&u.included_feminine, &u.included_form}});
  if (action == u.a_indiv)
    return agreeing_with_noun(r, u, start, {{&u.individual_feminine_plural, &u.individual_feminine_plural_form},
                                            {&u.individual_feminine, &u.individual_feminine_form},
                                            {&u.individual_plural, &u.individual_plural_form}});
  return nullptr;
}

// "h." with no number or slash before it and a number after it is a plant
// label's or a sheet's height (bambou, h. 3-4 m), as "H." is: ache was
// said. After its number it stays the hours.
template <class U>
const rvm::use::Text* height_before_number(rvm::Rule& r, const U& u, int32_t action, uint32_t end) {
  if (action != u.a_h) return nullptr;
  const int16_t before = u.prev_token_type.get(r);
  if (before == u.number.get(r) || before == u.slash.get(r) || !before_its_number(r, u, end)) return nullptr;
  return &u.e_height;
}

// "dim." before a length no day of the month is written with, three
// digits or more or two above the 31st (dim. 278 x 175 x 190 mm, Dim. 45
// x 30 cm), is a sheet's dimensions, where dimanche was read; before a
// day's number (dim. 12 mars) it stays the day. Only the number after it
// is read by then: a length a day could be (dim. 25 x 30 cm) is left to
// the day.
inline constexpr int kDayDigits = 2;
inline constexpr int kLastDay = 31;

template <class U>
const rvm::use::Text* dimensions_before_size(const rvm::Rule& r, const U& u, int32_t action, uint32_t end) {
  if (action != u.a_dim) return nullptr;
  const uint32_t at = past_period_and_blank(r, u, end);
  uint32_t t = at == 0 ? 0 : r.next_token(at, u.inp);
  int digits = 0, value = 0;
  for (; digits <= kDayDigits && t != 0 && r.token_is(t, u.digit); ++digits) {
    for (int k = 0; k < 10; ++k)
      if (r.token_named(t, u.digit_names[k])) value = value * 10 + k;
    t = r.next_token(rvm::tok_right(t), u.inp);
  }
  return digits > kDayDigits || value > kLastDay ? &u.dimensions : nullptr;
}

// "min." after a number is the minutes (3 min.), with neither a number
// nor a slash before it the minimum, as a forecast writes it beside max.
// ("min. -3 °C"): unread, its period ended the sentence. After a
// diploma's years of study it is the minimum too (Bac+3 min.: minutes
// were read). The view's min action is the minutes'.
inline constexpr int kDiplomaReach = 3;

template <class U>
const rvm::use::Text* minimum_alone(rvm::Rule& r, const U& u, int32_t action, uint32_t start) {
  if (action != u.a_min) return nullptr;
  // A count's rank between its number and the minutes (les 30 premières
  // min.: minimum was read) leaves them minutes.
  if (lang_common::text::word_before_in(r, u, start, u.minutes_ranks) &&
      lang_common::text::second_word_before_in(r, u, start, u.number_words))
    return &u.e_min;
  const int16_t before = u.prev_token_type.get(r);
  if (before == u.number.get(r))
    return lang_common::text::word_earlier_in(r, u, start, u.diploma_words, kDiplomaReach) ? &u.minimum : nullptr;
  return before != u.slash.get(r) ? &u.minimum : nullptr;
}

// "Max." and "Min." with their capital, as a forecast's or a sheet's
// line opens with them, are the most and the least before their amount
// (Max. 3 °C, Min. -12 °C): read as the name, the period ended the
// sentence. Before anything else the capital's word is the name (J'ai vu
// Max. Il part.) and the letters are left to the word readers: null then,
// as for any other action.
template <class U>
const rvm::use::Text* extreme_before_amount(const rvm::Rule& r, const U& u, int32_t action, uint32_t end) {
  if (action != u.a_capital_max && action != u.a_capital_min) return nullptr;
  uint32_t at = past_period_and_blank(r, u, end);
  if (at == 0) return nullptr;
  if (const uint32_t past_minus = after_literal(r, u, at, u.amount_minus); past_minus != 0) at = past_minus;
  if (!r.token_is(r.next_token(at, u.inp), u.digit)) return nullptr;
  return action == u.a_capital_max ? &u.maximum : &u.minimum;
}

// The edition's period ("éd.") stands inside the sentence before the
// publisher's name ("éd. Gallimard", "éd. du Seuil"), as a title's does;
// before a subject pronoun or ce it may end the sentence as any period
// may ("C'est la 2e éd. Elle est bonne.": read as a title's, it made the
// two sentences one).
template <class U>
Period edition_period(rvm::Rule& r, const U& u, uint32_t end) {
  uint32_t past = 0, to = 0;
  if (letters_after_period(r, u, end, &past, &to) == 0) return Period::inside;
  return r.in_set(u.edition_openers, u.inp, r.ptr_local(past), r.ptr_local(to)) ? Period::any : Period::inside;
}

// The most capitals a reference's code opens with (FR, LX, ABC).
inline constexpr int kCodeCapitals = 4;

// A code after the letters' period and blanks ("réf. FR123456789", "réf.
// PD 075 112", "réf. RH-2027-014"): capitals, then a digit, which open no
// sentence there. Two capitals or more may stand a blank or a hyphen from
// the code's digits, which are not read yet when the period is: after it
// a digit or nothing.
template <class U>
bool before_code(const rvm::Rule& r, const U& u, uint32_t end) {
  const uint32_t at = past_period_and_blank(r, u, end);
  uint32_t t = at == 0 ? 0 : r.next_token(at, u.inp);
  int capitals = 0;
  for (; t != 0 && capitals <= kCodeCapitals && r.token_is(t, u.upper); t = r.next_token(rvm::tok_right(t), u.inp))
    ++capitals;
  if (capitals == 0 || capitals > kCodeCapitals) return false;
  if (r.token_is(t, u.digit)) return true;
  uint32_t past_blank = capitals < 2 || t == 0 ? 0 : after_literal(r, u, rvm::tok_left(t), u.separator);
  if (capitals >= 2 && t != 0 && past_blank == 0) past_blank = after_literal(r, u, rvm::tok_left(t), u.code_hyphen);
  if (past_blank == 0) return false;
  const uint32_t next = r.next_token(past_blank, u.inp);
  return next == 0 || r.token_is(next, u.digit);
}

// "Fr." with its capital after a journal's word is its title's française,
// as a citation in capitals writes it (Rev. Fr. Sociol.); anywhere else
// it may be a brother's title (le Fr. Roger) and is left to the letters:
// null then, as for any other action.
template <class U>
const rvm::use::Text* journal_title_capital(rvm::Rule& r, const U& u, int32_t action, uint32_t start) {
  if (action != u.a_capital_fr || !lang_common::text::word_before_in(r, u, start, u.journal_words)) return nullptr;
  return &u.e_fr;
}

// A journal title's short form before another one with its capital and
// period (Rev. Fr. Sociol.): its period ends no sentence there, where the
// capital after it cut the title at each word.
template <class U>
bool before_journal_word(rvm::Rule& r, const U& u, int32_t action, uint32_t end) {
  if (action != u.a_rev && action != u.a_fr && action != u.a_capital_fr && action != u.a_sociol) return false;
  uint32_t past = 0, to = 0;
  return letters_after_period(r, u, end, &past, &to) > 0 && after_literal(r, u, to, u.stop) != 0 &&
         r.in_set(u.journal_next, u.inp, r.ptr_local(past), r.ptr_local(to));
}

// A building's letter after the letters' period and blanks ("bât. B"): a
// capital with no letter after it, which opens no sentence there.
template <class U>
bool before_lone_capital(const rvm::Rule& r, const U& u, uint32_t end) {
  return lang_common::text::lone_capital_at(r, u.inp, u.upper, u.letter_value, past_period_and_blank(r, u, end));
}

// A bracket and a lone capital after the period and blank (158 cm max. (L
// + l + H)): a formula's letter, which opens no sentence there; a word's
// capital after the bracket still may (max. (Au nord…)).
template <class U>
bool before_bracketed_lone_capital(const rvm::Rule& r, const U& u, uint32_t end) {
  return lang_common::text::lone_capital_at(r, u.inp, u.upper, u.letter_value,
                                            after_literal(r, u, past_period_and_blank(r, u, end), u.opening_bracket));
}

// "c." after a number and before the à of what it holds is the spoon of
// a recipe ("2 c. à soupe", "1 c. à café": spelled, it was the letter
// cé), in the plural after a number above one (trois cuillère was
// said); else null. Only the word after the period is read by then, so
// the à decides.
template <class U>
const rvm::use::Text* spoon_before(const rvm::Rule& r, const U& u, uint32_t end) {
  if (u.prev_token_type.get(r) != u.number.get(r) || !before_for_example(r, u, end, u.spoon_next)) return nullptr;
  return counted_once(r, u) ? &u.spoon : &u.spoons;
}

// What a recipe's spoon holds, written short after its à (2 c. à s., 1
// c. à c.): soupe and café, where the letters esse and cé were said; null
// for any other entry or context.
template <class U>
const rvm::use::Text* spoon_kind(rvm::Rule& r, const U& u, int32_t action, uint32_t start) {
  if (action != u.a_s && action != u.a_spoon) return nullptr;
  if (!lang_common::text::words_before_in(r, u, start, u.spoon_words, u.spoon_to)) return nullptr;
  return action == u.a_s ? &u.soup : &u.coffee;
}

// A law code's C. before its name's short form (C. civ., C. pén., C.
// trav.) is the code, whose period ends no sentence, and that short form
// after the code's word is its name (code civil, code pénal, code du
// travail: cé chambre civile was read, pén and trav spelled). Null
// elsewhere: civ. keeps its chamber (Cass. civ.), and C., pén. and trav.
// are left to the letter readers (only_in_law_code says which).
template <class U>
const rvm::use::Text* law_code(rvm::Rule& r, const U& u, int32_t action, uint32_t start, uint32_t end,
                               Period* period) {
  if (action == u.a_code) {
    for (const rvm::use::Text& name : u.code_names)
      if (before_for_example(r, u, end, name)) {
        *period = Period::inside;
        return &u.code;
      }
    return nullptr;
  }
  const int32_t names[] = {u.a_civ, u.a_penal, u.a_labour};
  for (int k = 0; k < 3; ++k)
    if (action == names[k] && lang_common::text::word_before_in(r, u, start, u.code_words))
      return &u.code_readings.member[static_cast<std::size_t>(k)];
  // After the chamber's word, read by now (1re ch. civ.: chambre), only
  // the chamber's kind, where chambre was said twice.
  const int32_t chambers[] = {u.a_civ, u.a_crim, u.a_soc_chamber};
  for (int k = 0; k < 3; ++k)
    if (action == chambers[k] && lang_common::text::word_before_in(r, u, start, u.chamber_words))
      return &u.chamber_kinds.member[static_cast<std::size_t>(k)];
  return nullptr;
}
template <class U>
bool only_in_law_code(const U& u, int32_t action) {
  return action == u.a_code || action == u.a_penal || action == u.a_labour;
}

// "pp." before a number is the pages ("pp. 12-14"), its period in the
// sentence; any other is left to the letter readers (spelled, its period
// ended the sentence before the number).
template <class U>
const rvm::use::Text* pages_before_number(const rvm::Rule& r, const U& u, uint32_t end, Period* period) {
  if (!before_its_number(r, u, end)) return nullptr;
  *period = Period::inside;
  return &u.pages;
}

// "al." before a number is the paragraph of a text of law ("art. 5, al.
// 2": alinéa) and after et the others of a list of authors ("Dupont et
// al. (2020)": et alii). Neither period ends the sentence, but one before
// a capitalised word after et al. may. Any other "al." is left to the
// letter readers: null then. (Unread, the period of either ended the
// sentence inside its reference.)
template <class U>
const rvm::use::Text* paragraph_or_others(const rvm::Rule& r, const U& u, uint32_t start, uint32_t end,
                                          Period* period) {
  const uint32_t past = past_period_and_blank(r, u, end);
  if (before_its_number(r, u, end)) {
    *period = Period::inside;
    return &u.paragraph;
  }
  // The word before: the blank, then et, with no letter before it.
  const uint32_t blank = start == 0 ? 0 : r.next_token(start, u.inp, rvm::leftwards);
  if (blank == 0 || !r.token_named(blank, u.separator)) return nullptr;
  uint32_t at = rvm::tok_left(blank);
  for (int k = 0; k < u.others_after.count && at != 0; ++k) {
    const uint32_t t = r.next_token(at, u.inp, rvm::leftwards);
    at = t == 0 ? 0 : rvm::tok_left(t);
  }
  if (at == 0 || !spelled_at(r, u, at, u.others_after)) return nullptr;
  const uint32_t before = r.next_token(at, u.inp, rvm::leftwards);
  if (before != 0 && r.token_is(before, u.letter_value)) return nullptr;
  if (!capitalised(r, u, past)) *period = Period::inside;
  return &u.others;
}

}  // namespace frfr61::letters::abbr_context
