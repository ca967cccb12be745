// The French token dictionary: a whole token written with signs, or a
// short form written without a period (Mme, n°, C++), is replaced by the
// words it is read as, which the walk then reads again like any other
// input (an expansion with digits reaches the number readers). The short
// forms of a saint's name stand for the word only before a hyphen and a
// capital (St-Denis, Ste-Anne); anywhere else they are left to the letter
// readers. The lawyer's title Me is the pronoun too ("Me voici"): it is
// the title only before a blank and a capitalised name (Me Tremblay). A title written with its period ("Dr. Dupont") is left to the
// abbreviation dictionary, whose titles keep the sentence open after the
// period: read here, the period would reach the punctuation as an
// ordinary one and end the sentence before the name. The hook the shared
// token lookup calls looks French tokens up only while French is in
// force.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/minute_mark.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Languages/frfr61/letters/abbr_context.h"
#include "Engine/Languages/frfr61/text/text_rules.h"

namespace frfr61::text::tokens {
namespace {

using rvm::PtrVar;
namespace abbr_context = ::frfr61::letters::abbr_context;

// The readings that replace their token wherever it stands: the action's
// reading is the literal tokens.<action>.
#define FREN_TOKENS_PLAIN(R, X)                                                                         \
  R(X, veuve) R(X, compagnie) R(X, limitee) R(X, quebec) R(X, numero) R(X, c_plus_plus) R(X, c_sharp) \
  R(X, rpima) R(X, chppil) R(X, dpi) R(X, mise_a_jour) R(X, aller_retour)                            \
  R(X, s_il_vous_plait) R(X, in_quarto) R(X, in_octavo)                                                \
  R(X, quelqu_un) R(X, quelque_chose) R(X, plus_ou_moins) R(X, vingt_quatre_sur_vingt_quatre)           \
  R(X, six_quarante_neuf)                                                                                \
  R(X, sept_jours_sur_sept) R(X, kilometres_heure) R(X, kilometres) R(X, kilogrammes) R(X, centimetres) \
  R(X, millimetres) R(X, micrometres) R(X, millilitres) R(X, milligrammes) R(X, centilitres)            \
  R(X, metres_carres)                                                                                    \
  R(X, kilometres_carres) R(X, centimetres_carres) R(X, millimetres_carres) R(X, metres_cubes) R(X, secondes_carrees) \
  R(X, folio) R(X, verso) R(X, recto)                                                                   \
  R(X, ok) R(X, wc) R(X, degres_celsius) R(X, degres_fahrenheit) R(X, rendez_vous) R(X, quatre_quatre) \
  R(X, salle_de_bains) R(X, salut) R(X, bonjour) R(X, desole) R(X, s_il_te_plait) R(X, tres_bon_etat) \
  R(X, diametre) R(X, toutes) R(X, tous) R(X, taux) R(X, pendant) \
  R(X, vends) R(X, dbl) R(X, temperature) R(X, jour_mois_annee) R(X, heures_pleines_creuses)                 \
  R(X, appartement) R(X, homme_ou_femme)                                                                  \
  R(X, femme_ou_homme) R(X, pleine_mer_basse_mer) R(X, basse_mer_pleine_mer) R(X, second) R(X, seconde)         \
  R(X, seconds) R(X, secondes_rang) R(X, mouvement) R(X, mouvements) R(X, quantite)
// The readings of a sign only after a number: M, a million in amounts
// (20M, 1,5 M), is a letter or monsieur's initial anywhere else; so are
// the units written as one letter (100 m, 0,3 l).
// A score's points after theirs (45 pts, 1 pt), spelled before, and a
// knitting pattern's rows after theirs (10 rgs), spelled too.
// The millions and thousand millions of euros and dollars as finance
// writes them (850 M€, 3,2 Md€, 1,8 G$), and a salary's thousands of
// euros (45 k€), spelled before. A rent's charges included or not
// after its amount (850 € CC, 650 € HC), spelled before. The degree sign
// after its number counts degrees (25 °: degré was said whatever the
// count). An astronomer's light years (4,24 al, 8,6 al.) were read as
// a word, and astronomical units (0,3 UA) spelled; no units, so their
// period is theirs.
#define FREN_TOKENS_AFTER_NUMBER(R, X)                                                                        \
  R(X, millions) R(X, milliards) R(X, points) R(X, point) R(X, rangs) R(X, millions_euros)                \
  R(X, milliards_euros)                                                                                     \
  R(X, millions_dollars) R(X, milliards_dollars) R(X, milliers_euros) R(X, charges_comprises)               \
  R(X, hors_charges) R(X, cents) R(X, degres) R(X, annees_lumiere) R(X, unites_astronomiques)                \
      FREN_TOKENS_UNIT_AFTER_NUMBER(R, X)
// Of those, the units: written with their period, they are the
// abbreviation dictionary's, whose units' periods end no sentence ("5 m.
// de long").
#define FREN_TOKENS_UNIT_AFTER_NUMBER(R, X)                                                                   \
  R(X, metres) R(X, litres) R(X, grammes) R(X, minutes) R(X, livres) R(X, pieds) R(X, pouces)                \
      R(X, pieds_cubes) FREN_TOKENS_SPANS(R, X)                                                               \
      FREN_TOKENS_SHEET_UNITS(R, X)
// The spans of time and the counts written short without their period
// (5 s, 3 m/s, 35 h/sem, 80 €/j, 50 €/pers, a baker's 0,95 €/pce, a price
// list's 5 €/u); the hours where the clock reader has not taken them,
// after a decimal (37,5 h: ache was said).
#define FREN_TOKENS_SPANS(R, X) \
  R(X, secondes) R(X, semaines) R(X, jours) R(X, personnes) R(X, heures) R(X, pieces) R(X, unites_u)
// The units of product sheets and computers (4,7 Go, 1,5 kW, 230 V, 230 V~, 125 cc),
// the hectares of land (200 ha), and a car's horsepower, torque and engine
// speed, a meter's power and a heart's rate (100 ch, 230 Nm, 1750
// tr/min, 6 kVA, 190 bpm), which were spelled, and a car's consumption
// (4,8 L/100 km: the slash was named), a camera's megapixels (24 Mpx),
// and a laboratory's; a solar panel's peak watts (400 Wc, 6 kWc) and a
// farm's tonnes, quintals and hectolitres (7,5 t/ha, 75 q/ha, 45 hl/ha),
// which were spelled; a water's hardness in French and German degrees (15
// °f, 8 °dGH), spelled too; a capacitor's farads (100 nF, 470 µF).
#define FREN_TOKENS_SHEET_UNITS(R, X)                                                                         \
  R(X, watts_crete) R(X, kilowatts_crete) R(X, megawatts_crete) R(X, tonnes) R(X, quintaux) R(X, hectolitres) \
  R(X, octets) R(X, kilooctets) R(X, megaoctets) R(X, gigaoctets) R(X, teraoctets) R(X, hertz)              \
  R(X, kilohertz) R(X, megahertz) R(X, gigahertz) R(X, watts) R(X, kilowatts) R(X, kilowattheures)          \
  R(X, wattheures)                                                                                          \
  R(X, megawatts) R(X, milliamperes) R(X, amperes) R(X, millivolts) R(X, microvolts) R(X, microamperes)     \
  R(X, picofarads) R(X, nanofarads) R(X, microfarads)                                                     \
  R(X, volts) R(X, volts_alternatifs) R(X, decibels) R(X, milliamperes_heures) R(X, hectopascals)            \
  R(X, amperes_heures) R(X, onces) R(X, gallons) R(X, mots_minute)                                          \
  R(X, centimetres_cubes) R(X, hectares) R(X, chevaux) R(X, newtons_metres) R(X, tours_minute)             \
  R(X, kilovoltamperes) R(X, battements_minute) R(X, litres_aux_cent) R(X, beaufort) R(X, noeuds)                 \
      R(X, milles_nautiques)                                                                                  \
      R(X, pieds_ft) R(X, kilocalories) R(X, kilojoules) R(X, joules_secondes) R(X, decilitres) R(X, megapixels) \
      R(X, comprimes) R(X, gouttes) R(X, images_seconde) R(X, degres_francais) R(X, degres_allemands)         \
      R(X, megabits_seconde) R(X, gigabits_seconde) R(X, points_pouce)                                        \
      FREN_TOKENS_LAB_UNITS(R, X)
// A laboratory's results (45 ng/mL, 78 µmol/L, 3 µl, 5,2 mmol/L, 2,1 mUI/L,
// 1000 UI, 0,5 mol/L, 4,1 mEq/L, a blood count's 250 G/L), which were
// spelled or read as words.
#define FREN_TOKENS_LAB_UNITS(R, X)                                                                           \
  R(X, nanogrammes) R(X, microgrammes) R(X, micromoles) R(X, millimoles) R(X, moles) R(X, milliunites)         \
  R(X, unites) R(X, giga_litre) R(X, tera_litre) R(X, microlitres) R(X, milliequivalents)
// The titles, and versus between two names: read here where no period
// closes them (Mme Dupont, Paris vs Lyon); with it, they are the
// abbreviation dictionary's, whose period ends no sentence (Paris vs.
// Lyon).
#define FREN_TOKENS_TITLE(R, X)                                                                       \
  R(X, madame) R(X, mesdames) R(X, mademoiselle) R(X, mesdemoiselles) R(X, docteur) R(X, docteurs) \
  R(X, docteure) R(X, docteures) R(X, professeur) R(X, monseigneur) R(X, versus)
// The readings that stand for their word only before a hyphen and a
// capital.
#define FREN_TOKENS_BEFORE_NAME(R, X) R(X, saint) R(X, sainte)
// The titles that are words too: read only before a blank and a
// capitalised name; so is the boulevard without its period (15 bd
// Voltaire: bé dé was said), a comic after a feminine determiner (une bd
// Astérix).
#define FREN_TOKENS_TITLE_BEFORE_NAME(R, X) R(X, maitre) R(X, boulevard)
// A currency's sign after a scale word written out (2 millions €, 3
// milliards $): the unit counted through de (deux millions euro was
// read); anywhere else the sign is named.
#define FREN_TOKENS_AFTER_SCALE(R, X) R(X, scale_euros) R(X, scale_dollars)
// The compass points written in capitals after the wind or a flat's
// aspect (vent de NO, exposé SO): read as words (no, so were said); any
// other NO or SE is left to the letter readers.
// The points between them, in three capitals (vent de SSO, exposé ONO: the
// letters were spelled), likewise.
#define FREN_TOKENS_COMPASS(R, X)                                                                     \
  R(X, nord_ouest) R(X, nord_est) R(X, sud_ouest) R(X, sud_est) R(X, nord_nord_est) R(X, est_nord_est) \
  R(X, est_sud_est) R(X, sud_sud_est) R(X, sud_sud_ouest) R(X, ouest_sud_ouest) R(X, ouest_nord_ouest)  \
  R(X, nord_nord_ouest)
// A cardinal point's one capital where the wind or the swell comes from
// (vent d'O, houle de N): the point's word (the letter was named). After
// a sector or a flat's aspect a lone capital may be a label (secteur E),
// so only the wind's words take it, and an angle's last word, the point
// of a latitude or a longitude (47°12' N: ène was said).
#define FREN_TOKENS_WIND_POINT(R, X) R(X, nord) R(X, sud) R(X, est) R(X, ouest)
// The kind of current a supply's volts are (12 V DC, 230 V AC): read as
// words after them (the letters were named); anywhere else the letters.
#define FREN_TOKENS_CURRENT(R, X) R(X, courant_continu) R(X, courant_alternatif)
// The side of a car's part after its word (plaquettes AV, pneus AR:
// avant, arrière, where av and ar were read); anywhere else the letters.
#define FREN_TOKENS_CAR_SIDE(R, X) R(X, avant) R(X, arriere)
// The x between two numbers or after a count (30 x 40 cm, 1024x768, 3 x
// par jour, 2x par semaine): fois, as the sign × is read (ixe was said).
#define FREN_TOKENS_TIMES(R, X) R(X, fois)
// A cup's round written as its fraction before finale or de finale (1/8
// de finale, les 1/4 de finale, 1/2 finale), and a quarter before d'heure
// (tous les 1/4 d'heure): the round's word, in the plural after a plural
// determiner (un barre oblique huit was said).
#define FREN_TOKENS_ROUND(R, X) R(X, seiziemes_finale) R(X, huitiemes_finale) R(X, quarts_finale) R(X, demi_finale)
// A wine's or a beer's strength after its percent (12 % vol: the word vol
// was read, the flight or the theft); anywhere else the word.
#define FREN_TOKENS_AFTER_PERCENT(R, X) R(X, volume_alcool) R(X, matieres_grasses)
// A swimming race's stroke after its distance (le 100 m NL: ène elle was
// said); anywhere else the letters.
#define FREN_TOKENS_AFTER_DISTANCE(R, X) R(X, nage_libre)
// A dose's route after its amount's unit (2 ml/10 kg SC, 1 mg IM: the
// letters were spelled); anywhere else the letters.
#define FREN_TOKENS_AFTER_DOSE(R, X) R(X, sous_cutane) R(X, intramusculaire)
// A printer's speed after its number (imprimante 30 ppm: the letters were
// spelled; 20 ipm: read as a word); elsewhere ppm are a measure's parts per
// million, spelled.
#define FREN_TOKENS_AFTER_PRINTER(R, X) R(X, pages_minute) R(X, images_minute)
// A day's short form without its period at either end of a days' range
// (lun-ven: lundi à vendredi, where lun and ven were read as words): the
// abbreviation reader takes only the form with its period.
#define FREN_TOKENS_DAY_RANGE(R, X)                                                                 \
  R(X, range_lundi) R(X, range_mardi) R(X, range_mercredi) R(X, range_jeudi) R(X, range_vendredi) \
  R(X, range_samedi) R(X, range_dimanche)
// A flight level's letters before its number (FL 350: niveau de vol
// trois cent cinquante, where effe elle was said), and a hike's climb
// (D+ 410 m: dé plus was said), and a tide table's high and low water
// before their hour (PM 08h47, BM 15h02: the letters were spelled), a
// glasses prescription's powers written without their periods (sph -1,25),
// the number's no with no period (contravention no 123456: no was read),
// and a perfume's kind before its bottle's size (EDT 100 ml); elsewhere
// the letters.
#define FREN_TOKENS_BEFORE_NUMBER(R, X)                                                                      \
  R(X, niveau_de_vol) R(X, denivele_positif) R(X, ascension_droite) R(X, pleine_mer) R(X, basse_mer) R(X, sphere) \
  R(X, cylindre) R(X, numero_no) R(X, eau_de_toilette) R(X, eau_de_parfum)
#define FREN_TOKEN_ROUND_ONE_ROW(X, n) X(Text, one_##n, "tokens." #n ".one")
// The European Union's letters in English (l'EU, taille EU 42), spelled
// (the participle eu was read); in a text in capitals the participle (IL
// A EU PEUR).
#define FREN_TOKENS_OUTSIDE_CAPITALS(R, X) R(X, eu_letters)
// A countdown's letter before a hyphen and a number (J-3, T-10 min), and
// a hike's descent (D- 410 m, D-410 m: dé, its hyphen unsaid, was read).
#define FREN_TOKENS_COUNTDOWN(R, X) R(X, countdown_j) R(X, countdown_t) R(X, denivele_negatif)
#define FREN_TOKEN_ROW(X, n) X(Action, a_##n, "token_dictionary:" #n) X(Text, t_##n, "tokens." #n)
// The units and magnitudes whose reading is a plural, with the singular
// (tokens.<name>.one) said after a number below two or an ordinal, or a
// slash: un kilomètre, 1,5 million, le 2e km.
#define FREN_TOKENS_COUNTED(R, X)                                                                              \
  R(X, kilometres_heure) R(X, kilometres) R(X, kilogrammes) R(X, centimetres) R(X, millimetres)              \
  R(X, micrometres)                                                                                          \
  R(X, millilitres) R(X, milligrammes) R(X, centilitres) R(X, metres_carres) R(X, kilometres_carres)         \
  R(X, centimetres_carres) R(X, millimetres_carres) R(X, metres_cubes) R(X, secondes_carrees)            \
  R(X, degres_celsius)                                                                                       \
  R(X, degres_fahrenheit) R(X, millions) R(X, milliards)                                                     \
  R(X, millions_euros) R(X, milliards_euros) R(X, millions_dollars) R(X, milliards_dollars) R(X, metres)     \
  R(X, litres) R(X, grammes) R(X, minutes) R(X, livres) R(X, pieds) R(X, pouces) R(X, pieds_cubes)          \
      R(X, cents) R(X, degres) R(X, annees_lumiere) R(X, unites_astronomiques)                                \
      FREN_TOKENS_SPANS(R, X)                                                                                 \
      FREN_TOKENS_SHEET_UNITS(R, X) FREN_TOKENS_LETTER_UNITS(R, X)
#define FREN_TOKEN_ONE_ROW(X, n) X(Text, one_##n, "tokens." #n ".one")
// A physicist's units written as their one capital (273,15 K, 9 J, 12 N,
// 1,6 × 10^-19 C), where the letter was read. K and C are theirs alone;
// J is a countdown's day first (J-3) and N a wind's or an angle's north
// first (vent de N, 47°12' N).
#define FREN_TOKENS_LETTER_UNITS(R, X) R(X, kelvins) R(X, coulombs) R(X, joules) R(X, newtons)
#define FREN_TOKEN_TEXT_ROW(X, n) X(Text, t_##n, "tokens." #n)

#define FREN_TOK_DICT_USES(X)                            \
  X(Stream, inp, "inp")                                  \
  X(Stream, word, "word")                                \
  X(Stream, char_count, "char_count")                    \
  X(Rule, previous_word, "find_previous_word")           \
  X(Text, rim_letter, "char.r")                          \
  X(Text, rim_zed, "char.z")                             \
  X(Value, rim_blank, "inp.name= ")                      \
  X(Value, rim_word_letter, "inp.character_type=letter") \
  X(Text, rim_slash, "char.slash")                       \
  OIL_GRADE_USES(X)                                      \
  X(Value, plus_char, "inp.name=+")                      \
  X(Texts, span_hours, "tokens.heures tokens.heures.one") \
  X(Set, scale_words, "tokens.scale_words")              \
  X(Set, rent_spans, "tokens.rent_spans")                \
  X(Dictionary, table, "token_dictionary")               \
  X(Dictionary, abbreviations, "abbreviations")          \
  X(Value, upper, "inp.letcase=upper")                   \
  X(Value, lower, "inp.letcase=lower")                   \
  X(Text, blank, "tokens.blank")                         \
  X(Text, slash_sign, "tokens.slash")                    \
  X(Value, letter, "inp.character_type=letter")          \
  X(Value, punct, "inp.character_type=punct")            \
  X(Text, before_name, "tokens.before_name")             \
  X(Text, metre_letter, "tokens.metre_letter")           \
  X(Text, hour_letter, "times.separator.small")          \
  X(Text, period, "period")                              \
  X(Short, abbr_enabled, "abbr_enabled")                 \
  X(Short, off, "bool_false")                            \
  X(Rule, end_of_word, "end_of_word")                    \
  X(Short, prev_token_type, "prev_token_type")           \
  X(Short, number, "tt_number")                          \
  X(Short, slash, "tt_slash")                            \
  X(Rule, inside_typed_word, "inside_orig_inp_token")    \
  X(Short, number_singular, "number_singular")           \
  X(Short, dialect, "dialect")                           \
  X(Short, canada, "dialect_canada")                     \
  FREN_TOKENS_COUNTED(FREN_TOKEN_ONE_ROW, X)             \
  FREN_TOKENS_LETTER_UNITS(FREN_TOKEN_TEXT_ROW, X)  \
  X(Action, a_kelvins, "token_dictionary:kelvins")      \
  X(Action, a_coulombs, "token_dictionary:coulombs")    \
  X(Set, power_words, "tokens.power_words")              \
  X(Set, resolution_words, "tokens.resolution_words")    \
  FREN_TOKENS_AFTER_NUMBER(FREN_TOKEN_ROW, X)            \
  FREN_TOKENS_AFTER_SCALE(FREN_TOKEN_ROW, X)             \
  FREN_TOKENS_COMPASS(FREN_TOKEN_ROW, X)                 \
  X(Set, aspect_words, "tokens.aspect_words")            \
  FREN_TOKENS_WIND_POINT(FREN_TOKEN_ROW, X)              \
  X(Set, wind_words, "tokens.wind_words")                \
  X(Set, point_words, "tokens.point_words")              \
  X(Text, tous_before, "tokens.tous.before")             \
  X(Set, tide_heights, "tokens.tide_heights")            \
  X(Set, tide_moments, "tokens.tide_moments")            \
  X(Set, tide_article, "tokens.tide_article")            \
  X(Set, tide_water, "tokens.tide_water")                \
  X(Set, tide_masculine, "tokens.tide_masculine")        \
  X(Set, angle_words, "tokens.angle_words")              \
  FREN_TOKENS_CURRENT(FREN_TOKEN_ROW, X)                 \
  FREN_TOKENS_CAR_SIDE(FREN_TOKEN_ROW, X)                \
  X(Set, car_part_words, "tokens.car_part_words")        \
  X(Set, car_side_words, "tokens.car_side_words")        \
  X(Set, car_side_joins, "tokens.car_side_joins")        \
  X(Text, accuse_reception, "tokens.accuse_reception")    \
  X(Set, receipt_words, "tokens.receipt_words")          \
  X(Set, volt_words, "tokens.volt_words")                \
  X(Text, standard_mark, "tokens.standard_mark")         \
  X(Text, standard_iso, "tokens.standard_iso")           \
  X(Action, a_en_letters, "token_dictionary:en_letters") \
  X(Text, t_en_letters, "tokens.en_letters")             \
  X(Set, ampere_words_after, "tokens.ampere_words_after") \
  X(Text, ampere_of, "tokens.ampere_of")                  \
  X(Set, taxes_after, "tokens.taxes_after")              \
  X(Text, taxes, "tokens.taxes")                         \
  X(Set, canadian_after, "tokens.canadian_after")        \
  X(Set, canadian_after_one, "tokens.canadian_after_one") \
  X(Text, canadians, "tokens.canadiens")                 \
  X(Text, canadian, "tokens.canadien")                   \
  X(Text, canadian_key, "tokens.canadian_key")           \
  X(Set, ampere_current_after, "tokens.ampere_current_after") \
  X(Set, current_words, "tokens.current_words")          \
  X(Set, ampere_label_words, "tokens.ampere_label_words") \
  X(Set, length_units, "tokens.length_units")            \
  X(Set, zoom_words, "tokens.zoom_words")                \
  X(Set, number_words, "numbers.number_words")           \
  X(Set, denivele_words, "tokens.denivele_words")        \
  X(Text, climb_after_word, "tokens.denivele_positif.after_word") \
  X(Text, descent_after_word, "tokens.denivele_negatif.after_word") \
  X(Set, unit_once_after, "tokens.unit_once_after")      \
  FREN_TOKENS_TIMES(FREN_TOKEN_ROW, X)                   \
  X(Text, by, "tokens.par")                              \
  X(Set, letter_names, "tokens.letter_names")            \
  FREN_TOKENS_ROUND(FREN_TOKEN_ROW, X)                   \
  FREN_TOKENS_BEFORE_NUMBER(FREN_TOKEN_ROW, X)           \
  FREN_TOKENS_AFTER_PERCENT(FREN_TOKEN_ROW, X)           \
  FREN_TOKENS_AFTER_DISTANCE(FREN_TOKEN_ROW, X)          \
  FREN_TOKENS_AFTER_DOSE(FREN_TOKEN_ROW, X)              \
  FREN_TOKENS_AFTER_PRINTER(FREN_TOKEN_ROW, X)           \
  FREN_TOKENS_DAY_RANGE(FREN_TOKEN_ROW, X)               \
  X(Set, range_days_from, "day_range_from")              \
  X(Set, range_days_to, "day_range_to")                  \
  X(Set, range_words, "day_range_words")                 \
  X(Set, printer_words, "tokens.printer_words")          \
  X(Set, dose_units, "tokens.dose_units")                \
  X(Set, race_distances, "tokens.race_distances")        \
  X(Set, percent_first, "tokens.percent_first")          \
  X(Set, percent_second, "tokens.percent_second")        \
  X(Set, molar_words, "tokens.molar_words")              \
  X(Text, molaire, "tokens.molaire")                     \
  X(Set, quake_words, "tokens.quake_words")              \
  X(Text, magnitude, "tokens.magnitude")                 \
  X(Set, blast_words, "tokens.blast_words")              \
  X(Text, kilotonnes, "tokens.kilotonnes")               \
  X(Text, kilotonne, "tokens.kilotonne")                 \
  X(Set, opened_words, "tokens.opened_words")            \
  X(Set, rank_words, "tokens.rank_words")                \
  X(Set, spectral_classes, "tokens.spectral_classes")    \
  X(Text, decimal_word, "char.comma")                    \
  X(Text, months, "tokens.mois")                         \
  X(Set, coin_words, "tokens.coin_words")                \
  X(Text, very_fine, "tokens.tres_beau")                 \
  X(Texts, record_speeds, "tokens.record_speed.33 tokens.record_speed.45 tokens.record_speed.78") \
  X(Set, record_words, "tokens.record_words")            \
  X(Text, record_turns, "tokens.tours")                  \
  FREN_TOKENS_ROUND(FREN_TOKEN_ROUND_ONE_ROW, X)         \
  X(Texts, round_after, "tokens.round_after.de tokens.round_after.plain tokens.round_after.hour") \
  X(Set, plural_determiners, "tokens.plural_determiners") \
  FREN_TOKENS_COUNTDOWN(FREN_TOKEN_ROW, X)               \
  FREN_TOKENS_OUTSIDE_CAPITALS(FREN_TOKEN_ROW, X)        \
  X(Value, digit, "inp.character_type=digit")            \
  X(Text, very_good_key, "tokens.tres_bien.key")         \
  X(Text, very_good, "tokens.tres_bien")                 \
  X(Text, bathrooms, "tokens.salles_de_bains")           \
  X(Set, pdt_not_after, "tokens.pdt_not_after")         \
  MINUTE_MARK_USES(X) MINUTE_SECOND_USES(X)               \
  X(Text, second_after, "tokens.second_after")           \
  X(Set, arc_words, "arc_seconds.words")                 \
  X(Text, zero_counted_once, "tokens.zero")              \
  X(Text, minute_decimal, "decimal.separator")           \
  X(Text, arc_seconds_after, "arc_seconds.after")        \
  X(Text, arc_second_after, "arc_seconds.after_one")     \
  X(Set, boat_words, "tokens.boat_words")                \
  X(Text, feet_after, "tokens.feet_after")               \
  X(Text, foot_after, "tokens.foot_after")               \
  X(Texts, match_words, "tokens.match_la")               \
  X(Texts, tally, "tokens.victoires tokens.nuls tokens.defaites") \
  X(Texts, tally_one, "tokens.victoires.one tokens.nuls.one tokens.defaites.one") \
  TALLY_USES(X)                                          \
  X(Action, a_onces_liquides, "token_dictionary:onces_liquides") \
  X(Texts, fluid_ounces, "tokens.onces_liquides tokens.onces_liquides.one") \
  X(Text, ounce_letters, "tokens.ounce_letters")         \
  COMIC_USES(X)                                          \
  FREN_TOKENS_PLAIN(FREN_TOKEN_ROW, X) FREN_TOKENS_TITLE(FREN_TOKEN_ROW, X) FREN_TOKENS_BEFORE_NAME(FREN_TOKEN_ROW, X) \
      FREN_TOKENS_TITLE_BEFORE_NAME(FREN_TOKEN_ROW, X)
RVM_USES(FrenTokDictUses, FREN_TOK_DICT_USES);

// The title's period ends the word right after the token, where the
// abbreviation reader takes the title with its period ("Dr. Dupont",
// "le Dr."; not "Dr.Dupont"), while that reader is on and its dictionary
// holds the letters: a unit it does not know is read here, period and
// all (2 L., in France 2 lb., were spelled as initials).
bool abbreviation_reads(rvm::Rule& r, const FrenTokDictUses& u, PtrVar left, PtrVar right) {
  if (u.abbr_enabled.get(r) == u.off.get(r)) return false;
  if (r.lookup(u.abbreviations, left, right) < 0) return false;
  const uint32_t stop = r.next_token(right.get(), u.inp);
  if (stop == 0 || !r.token_named(stop, u.period)) return false;
  const PtrVar after = r.ptr_local(rvm::tok_right(stop));
  return r.call(u.end_of_word, after);
}

// The character after the token's one separator (the blank before a name,
// the hyphen of St-Denis), or 0 where the token is not followed so.
uint32_t past_separator(const rvm::Rule& r, const FrenTokDictUses& u, PtrVar right, const rvm::use::Text& separator) {
  const uint32_t sign = r.next_token(right.get(), u.inp);
  if (sign == 0 || !r.token_named(sign, separator)) return 0;
  return r.next_token(rvm::tok_right(sign), u.inp);
}

// The period, a blank and a capital after the token: a title's before
// its name, even after a number (le 3 M. Dupont).
bool before_title_name(const rvm::Rule& r, const FrenTokDictUses& u, PtrVar right) {
  const uint32_t stop = r.next_token(right.get(), u.inp);
  if (stop == 0 || !r.token_named(stop, u.period)) return false;
  // The blanks after a lone letter's period may be doubled.
  uint32_t name = r.next_token(rvm::tok_right(stop), u.inp);
  int blanks = 0;
  for (; name != 0 && blanks < 8 && r.token_named(name, u.blank); ++blanks)
    name = r.next_token(rvm::tok_right(name), u.inp);
  return blanks > 0 && name != 0 && r.token_is(name, u.upper);
}

// A day's short form opens a days' range before the hyphen and a day's
// short form or name (lun-ven), and closes one after a day and the range's
// word that reader left (lundi à ven) where no period of its own follows,
// which the abbreviation reader takes.
bool day_in_range(rvm::Rule& r, const FrenTokDictUses& u, PtrVar left, PtrVar right) {
  const uint32_t after = r.next_token(right.get(), u.inp);
  if (after != 0 && r.token_named(after, u.period)) return false;
  if (lang_common::text::words_before_in(r, u, left.get(), u.range_days_from, u.range_words)) return true;
  const uint32_t first = past_separator(r, u, right, u.before_name);
  if (first == 0 || !r.token_is(first, u.letter)) return false;
  uint32_t end = rvm::tok_right(first);
  for (int n = 0; n < lang_common::text::kMaxLetterRun; ++n) {
    const uint32_t next = r.next_token(end, u.inp);
    if (next == 0 || !r.token_is(next, u.letter)) break;
    end = rvm::tok_right(next);
  }
  return r.in_set(u.range_days_to, u.inp, r.ptr_local(rvm::tok_left(first)), r.ptr_local(end));
}

// The x after a number is a count's or a product's where a number
// follows it, a blank and a word (3 x par jour) or a slash and a word
// (2x/j); before a sign or at
// the end (3x + 2, 3x = 6) it is the letter. Between two lengths, each
// with its unit (1,20 m x 0,80 m), or after a weight or a volume before
// its count (500 mg x 16, 33 cl x 6), it is the product's too (ixe was
// said). So it is between a count of things and their price or number
// (3 nuits x 89 €: the count's last word, then the counted noun).
// The words back from a magnification's x to its word: its number's
// (up to three) and two between (un zoom optique de 10x, un grossissement
// de 250x).
constexpr int kZoomReach = 6;

bool times_after_number(rvm::Rule& r, const FrenTokDictUses& u, PtrVar left, PtrVar right) {
  const uint32_t next = r.next_token(right.get(), u.inp);
  // A magnification's x after its number at the text's end or before a
  // punctuation mark (zoom 3x, un grossissement de 250x.): fois, where the
  // letter was named. Before a sign (3x = 6) it stays the letter.
  if ((next == 0 || r.token_is(next, u.punct)) &&
      u.prev_token_type.get(r) == u.number.get(r) &&
      lang_common::text::word_earlier_in(r, u, left.get(), u.zoom_words, kZoomReach))
    return true;
  if (next == 0) return false;
  if (u.prev_token_type.get(r) != u.number.get(r)) {
    const uint32_t number = r.token_named(next, u.blank) ? r.next_token(rvm::tok_right(next), u.inp) : 0;
    return number != 0 && r.token_is(number, u.digit) &&
           (lang_common::text::word_before_in(r, u, left.get(), u.length_units) ||
            lang_common::text::second_word_before_in(r, u, left.get(), u.number_words));
  }
  if (r.token_is(next, u.digit)) return true;
  // Before a slash and what it is counted by (2x/j, 3x/semaine: ixe was
  // said); before a number the slash divides (3x/2) and x is the letter.
  if (r.token_named(next, u.slash_sign)) return r.token_is(r.next_token(rvm::tok_right(next), u.inp), u.letter);
  if (!r.token_named(next, u.blank)) return false;
  const uint32_t word = r.next_token(rvm::tok_right(next), u.inp);
  return word != 0 && (r.token_is(word, u.digit) || r.token_is(word, u.letter));
}

// The character at c is a lone letter, set apart from what stands before
// it and after it (the p of l x p): no letter or digit against it on
// either side.
bool lone_letter(const rvm::Rule& r, const FrenTokDictUses& u, uint32_t c) {
  if (c == 0 || !r.token_is(c, u.letter)) return false;
  const uint32_t before = r.token_before(rvm::tok_left(c), u.inp), after = r.next_token(rvm::tok_right(c), u.inp);
  return (before == 0 || (!r.token_is(before, u.letter) && !r.token_is(before, u.digit))) &&
         (after == 0 || (!r.token_is(after, u.letter) && !r.token_is(after, u.digit)));
}

// The x set apart between two lone letters is a size's par (l x p x h:
// largeur par profondeur par hauteur), between a lone letter and a number
// a product's fois (F x 4); ixe was said. The letter before is read by now:
// its name is the word built before.
rvm::use::Text const* times_after_letter(rvm::Rule& r, const FrenTokDictUses& u, PtrVar left, PtrVar right) {
  const uint32_t gap_before = r.token_before(left.get(), u.inp), gap_after = r.next_token(right.get(), u.inp);
  if (gap_before == 0 || gap_after == 0 || !r.token_named(gap_before, u.blank) || !r.token_named(gap_after, u.blank) ||
      !lang_common::text::word_before_in(r, u, left.get(), u.letter_names))
    return nullptr;
  const uint32_t second = r.next_token(rvm::tok_right(gap_after), u.inp);
  if (second != 0 && r.token_is(second, u.digit)) return &u.t_fois;
  return lone_letter(r, u, second) ? &u.by : nullptr;
}

// The letters of a word after the blank right of at, up to its end: its
// first token, else 0.
uint32_t word_after_blank(const rvm::Rule& r, const FrenTokDictUses& u, uint32_t at, uint32_t& end) {
  const uint32_t gap = r.next_token(at, u.inp);
  const uint32_t first = gap == 0 || !r.token_named(gap, u.blank) ? 0 : r.next_token(rvm::tok_right(gap), u.inp);
  if (first == 0 || !r.token_is(first, u.letter)) return 0;
  end = rvm::tok_right(first);
  for (uint32_t t = r.next_token(end, u.inp); t != 0 && r.token_is(t, u.letter); t = r.next_token(end, u.inp))
    end = rvm::tok_right(t);
  return first;
}

// The lone A set apart from its number names the current it measures
// after its de (750 A de démarrage: the battery's cold start, 40 A de
// crête), where its current's word stands too far back or not at all.
bool ampere_of_named_current(rvm::Rule& r, const FrenTokDictUses& u, const PtrVar& left, const PtrVar& right) {
  if (!r.token_named(r.token_before(left.get(), u.inp), u.blank)) return false;
  uint32_t of_end = 0, current_end = 0;
  const uint32_t of = word_after_blank(r, u, right.get(), of_end);
  const PtrVar a = r.ptr_local(of == 0 ? 0 : rvm::tok_left(of));
  if (of == 0 || !r.consume(u.ampere_of, a) || a.get() != of_end) return false;
  const uint32_t current = word_after_blank(r, u, of_end, current_end);
  if (current == 0) return false;
  a.set(r, rvm::tok_left(current));
  const PtrVar b = r.ptr_local(current_end);
  return r.in_set(u.ampere_current_after, u.inp, a, b);
}

// The capital A after a number is the ampere only where the shared test
// places it, or before the current it names, and not inside a word as it
// was typed.
bool ampere_placed(rvm::Rule& r, const FrenTokDictUses& u, PtrVar left, PtrVar right) {
  return !r.call(u.inside_typed_word, left) &&
         (lang_common::text::ampere_placed(r, u, left, right) || ampere_of_named_current(r, u, left, right));
}

// A unit's reading in the number before it: its singular where it is
// counted once (un kilomètre, 1,5 million) or named once with no number,
// as a price is reckoned by it (12 € le kg, prix au kg, 3 € par kg: the
// plural was read), else as it is.
const rvm::use::Text& counted(rvm::Rule& r, const FrenTokDictUses& u, const rvm::use::Text& reading,
                              const PtrVar& left) {
  const bool once = abbr_context::counted_once(r, u) ||
                    (u.prev_token_type.get(r) != u.number.get(r) &&
                     lang_common::text::word_before_in(r, u, left.get(), u.unit_once_after));
  if (!once) return reading;
#define FREN_TOKEN_ONE_CASE(X, n) \
  if (&reading == &u.t_##n) return u.one_##n;
  FREN_TOKENS_COUNTED(FREN_TOKEN_ONE_CASE, X)
#undef FREN_TOKEN_ONE_CASE
  return reading;
}

// The most characters between the token and the nearest word's letter (a
// blank, an apostrophe, a bracket).
constexpr int kMarksBetween = 3;

// The nearest letter before the token, past at most kMarksBetween other
// characters, else what stands there.
uint32_t letter_before(const rvm::Rule& r, const FrenTokDictUses& u, const PtrVar& left) {
  uint32_t c = r.token_before(left.get(), u.inp);
  for (int n = 0; c != 0 && n < kMarksBetween && !r.token_is(c, u.letter); ++n)
    c = r.token_before(rvm::tok_left(c), u.inp);
  return c;
}

// The token stands outside a text in capitals: the nearest letter before
// it or after it is small (taille EU, L'EU a voté), or a number follows it
// with no capital before (EU 42; J'AI EU 20 ANS is the participle).
bool outside_capitals(const rvm::Rule& r, const FrenTokDictUses& u, PtrVar left, PtrVar right) {
  uint32_t c = letter_before(r, u, left);
  if (r.token_is(c, u.lower)) return true;
  const bool capital_before = r.token_is(c, u.letter);
  c = r.next_token(right.get(), u.inp);
  for (int n = 0; c != 0 && n < kMarksBetween && !r.token_is(c, u.letter) && !r.token_is(c, u.digit); ++n)
    c = r.next_token(rvm::tok_right(c), u.inp);
  return r.token_is(c, u.lower) || (!capital_before && r.token_is(c, u.digit));
}

// More tokens than minutes and seconds with their marks hold.
constexpr int kMaxSpanTokens = 16;

// A French standard's mark and a blank stand before the token, as a word
// of its own (NF EN 1090).
bool after_standard_mark(const rvm::Rule& r, const FrenTokDictUses& u, const PtrVar& left) {
  const uint32_t gap = r.token_before(left.get(), u.inp);
  uint32_t from = 0;
  if (gap == 0 || !r.token_named(gap, u.blank) ||
      !lang_common::text::numbers::spells_before(r, u.inp, rvm::tok_left(gap), u.standard_mark, &from))
    return false;
  const uint32_t c = r.token_before(from, u.inp);
  return c == 0 || !r.token_is(c, u.letter);
}

// A European standard's EN (norme EN 1090, NF EN ISO 9001: the
// preposition en was read): its number or ISO after a blank, and a small
// letter before it or the French standard's NF. A text in capitals or a
// sentence opening with it keeps the preposition (EN 2027, PAYEZ EN LIGNE).
bool european_standard(const rvm::Rule& r, const FrenTokDictUses& u, const PtrVar& left, const PtrVar& right) {
  if (!r.token_is(letter_before(r, u, left), u.lower) && !after_standard_mark(r, u, left)) return false;
  const uint32_t gap = r.next_token(right.get(), u.inp);
  if (gap == 0 || !r.token_named(gap, u.blank)) return false;
  const uint32_t next = r.next_token(rvm::tok_right(gap), u.inp);
  uint32_t end = 0;
  return r.token_is(next, u.digit) ||
         lang_common::text::numbers::spells(r, u.inp, rvm::tok_right(gap), u.standard_iso, &end);
}

// The wind's or the aspect's word stands at most a de before the point.
constexpr int kAspectReach = 2;
// The words a tide's other water stands back at most (PM 4,65 m, BM: the
// height's words between them).
constexpr int kTideReach = 8;

// The most words between a coin's word and its grade, as many as between a
// chemist's word and a molar M.
constexpr int kGradeReach = lang_common::text::kMolarReach;

// The words back from a cosmetic's months to its PAO, itself included:
// the number's at most two (PAO 24M: vingt, quatre).
constexpr int kOpenedReach = 3;

// The words back from a quake's magnitude letter to its word (séisme de
// M 5,1: de, séisme).
constexpr int kQuakeReach = 3;

// The point joined by a hyphen to a cardinal point read before it (vent
// de N-NO, houle d'O-SO): the wind's word stands too far back for the
// second point, whose letters were read as a word (no, so).
bool point_after_hyphen(rvm::Rule& r, const FrenTokDictUses& u, const PtrVar& left) {
  const uint32_t hyphen = r.token_before(left.get(), u.inp);
  return hyphen != 0 && r.token_named(hyphen, u.before_name) &&
         lang_common::text::word_before_in(r, u, left.get(), u.point_words);
}

// The span offered runs past a slash (the dictionary offers 4'30"/km up
// to its blank before 4'30"): the minutes and seconds are read from the
// span that ends at their marks, since the re-read of a reading runs to
// the span's end, and the unit after the slash, re-read with them, was
// spelled (par ka ème).
bool span_past_slash(const rvm::Rule& r, const FrenTokDictUses& u, const PtrVar& left, const PtrVar& right) {
  uint32_t t = r.next_token(left.get(), u.inp);
  for (int n = 0; n < kMaxSpanTokens && t != 0; ++n, t = r.next_token(rvm::tok_right(t), u.inp)) {
    if (r.token_named(t, u.slash_sign)) return true;
    if (rvm::tok_right(t) == right.get()) return false;
  }
  return false;
}

// The digits of a group of thousands, set apart from the ones before by
// a blank (1 100 m).
constexpr int kThousandsDigits = 3;

// The number at first_digit counts what the letter stands for (metres,
// hours): its digits, its groups of thousands each after a blank (D- 1
// 100 m: the descent's letter was said), at most one blank, then the
// letter ending the word.
bool letter_unit_after(rvm::Rule& r, const FrenTokDictUses& u, uint32_t first_digit, const rvm::use::Text& letter) {
  uint32_t t = first_digit;
  for (int n = 0; n < kMaxSpanTokens && t != 0 && r.token_is(t, u.digit); ++n) {
    t = r.next_token(rvm::tok_right(t), u.inp);
    if (t == 0 || !r.token_named(t, u.blank)) continue;
    // A blank, then a group's three digits and no fourth: the number goes on.
    uint32_t g = r.next_token(rvm::tok_right(t), u.inp);
    int digits = 0;
    for (; g != 0 && r.token_is(g, u.digit) && digits <= kThousandsDigits; g = r.next_token(rvm::tok_right(g), u.inp))
      ++digits;
    if (digits == kThousandsDigits) t = r.next_token(rvm::tok_right(t), u.inp);
  }
  if (t != 0 && r.token_named(t, u.blank)) t = r.next_token(rvm::tok_right(t), u.inp);
  if (t == 0 || !r.token_named(t, letter)) return false;
  const PtrVar end = r.ptr_local(rvm::tok_right(t));
  return r.call(u.end_of_word, end);
}

// The digits of a clock's hour at most.
constexpr int kHourDigits = 2;

// The number at first_digit is a clock's hour: one or two digits, then
// the hour's letter (08h47, 9h).
bool hour_after(const rvm::Rule& r, const FrenTokDictUses& u, uint32_t first_digit) {
  uint32_t t = first_digit;
  int digits = 0;
  for (; t != 0 && r.token_is(t, u.digit) && digits <= kHourDigits; t = r.next_token(rvm::tok_right(t), u.inp))
    ++digits;
  return digits > 0 && digits <= kHourDigits && t != 0 && r.token_named(t, u.hour_letter);
}

// A hike's climb or descent right after the word dénivelé says only its
// sense (Dénivelé D+ 850 m: positif), the word not said twice; any other
// reading stays as it is.
const rvm::use::Text& hike_reading(rvm::Rule& r, const FrenTokDictUses& u, const rvm::use::Text& reading,
                                   const PtrVar& left) {
  const bool climb = &reading == &u.t_denivele_positif, descent = &reading == &u.t_denivele_negatif;
  if ((!climb && !descent) || !lang_common::text::word_before_in(r, u, left.get(), u.denivele_words)) return reading;
  return climb ? u.climb_after_word : u.descent_after_word;
}

// The second of a car's two sides, after the first and a slash, et or ou
// (feux AV/AR, pneus AV et AR): the first was read as its side, the second
// was read as a word.
constexpr int kCarSideReach = 3;
bool second_car_side(rvm::Rule& r, const FrenTokDictUses& u, const PtrVar& left) {
  return lang_common::text::word_before_in(r, u, left.get(), u.car_side_joins) &&
         lang_common::text::word_earlier_in(r, u, left.get(), u.car_side_words, kCarSideReach);
}

// The words back from a unit to a power of ten's puissance, itself
// included: its minus and at most four words of its exponent (10^-19 C:
// neuf, dix, moins, puissance; 10^-99: quatre vingt dix neuf).
constexpr int kPowerReach = 6;
// The words back from a K to a screen's or a video's word: its number's
// and one between (un écran de 4 K).
constexpr int kResolutionReach = 3;
// The words back from the second of two resolutions joined by et or ou
// (un moniteur 5 K et 8 K) to the screen's word: its number's, the join,
// the first K and its number's.
constexpr int kSecondResolutionReach = 5;

// The words back from a printer's speed to its word (imprimante laser
// couleur 30 ppm: trente, couleur, laser, imprimante).
constexpr int kPrinterReach = 5;

// A record's t after its speed (un 45 t, vinyle 33 t) counts its turns a
// minute, where tonnes were read: the speed's words, already written for
// its digits, stand after a record's word or the article un (du sable, 45
// t: still the weight).
bool record_speed(rvm::Rule& r, const FrenTokDictUses& u, const PtrVar& left) {
  const uint32_t gap = r.token_before(left.get(), u.inp);
  if (gap == 0 || !r.token_named(gap, u.blank)) return false;
  for (const rvm::use::Text& speed : u.record_speeds.member) {
    uint32_t from = 0;
    if (lang_common::text::numbers::spells_before(r, u.inp, rvm::tok_left(gap), speed, &from))
      return lang_common::text::word_before_in(r, u, from, u.record_words);
  }
  return false;
}

// A physicist's unit written as its one capital counts the number before
// it, set apart from it by a blank (273,15 K, 12 N): against its number
// the letter is a label's or a screen's (12A, 4K). A lone C may be any
// label's after a number (bâtiment 12 C), so it is the coulomb only after
// a power of ten (1,6 × 10^-19 C).
bool letter_unit(rvm::Rule& r, const FrenTokDictUses& u, const PtrVar& left, const PtrVar& right,
                 const rvm::use::Text& reading) {
  if (u.prev_token_type.get(r) != u.number.get(r) || r.call(u.inside_typed_word, left) ||
      !r.token_named(r.token_before(left.get(), u.inp), u.blank) || before_title_name(r, u, right))
    return false;
  if (&reading == &u.t_coulombs &&
      !lang_common::text::word_earlier_in(r, u, left.get(), u.power_words, kPowerReach))
    return false;
  // After a screen's or a video's word the K is its resolution, said as
  // its letter (un écran 4 K, une vidéo 8 K), where kelvins were said.
  if (&reading == &u.t_kelvins &&
      lang_common::text::word_earlier_in(r, u, left.get(), u.resolution_words, kResolutionReach))
    return false;
  // So is the second of two joined by et or ou (un moniteur 5 K et 8 K),
  // which stands out of the screen's word's reach.
  if (&reading == &u.t_kelvins && lang_common::text::second_word_before_in(r, u, left.get(), u.car_side_joins) &&
      lang_common::text::word_earlier_in(r, u, left.get(), u.resolution_words, kSecondResolutionReach))
    return false;
  return r.insert(counted(r, u, reading, left), left, right);
}

// A result's wins, draws and defeats each written against its count
// ((11V 2N 3D)): victoires, nuls, défaites, where volts were read and the
// N and the D spelled. Null for anything else.
const rvm::use::Text* tally_reading(rvm::Rule& r, const FrenTokDictUses& u, const PtrVar& left, const PtrVar& right) {
  if (u.prev_token_type.get(r) != u.number.get(r) || !r.call(u.inside_typed_word, left)) return nullptr;
  const int kind = abbr_context::tally_kind(r, u, left.get(), left.get(), right.get());
  if (kind < 0) return nullptr;
  return abbr_context::counted_once(r, u) ? &u.tally_one.member[kind] : &u.tally.member[kind];
}

// A fluid ounce after its number written as its two short forms (3,4 fl.
// oz., 1 fl oz): onces liquides in the place of both, where effe elle was
// spelled, the period cut the sentence and the oz was read as a word; fl
// before anything else is left to the letters.
bool fluid_ounces(rvm::Rule& r, const FrenTokDictUses& u, const PtrVar& left, const PtrVar& right) {
  if (u.prev_token_type.get(r) != u.number.get(r)) return false;
  const PtrVar end = r.ptr_local(right.get());
  r.consume(u.period, end);
  if (!r.consume(u.blank, end) || !r.consume(u.ounce_letters, end) || !r.call(u.end_of_word, end)) return false;
  // The second form's period before a small letter goes with it (8 fl oz.
  // pour 20 €): left on its own, it cut the sentence. Before a capital or
  // at the text's end it stays to end the sentence. After the first form's
  // period (8 fl. oz. pour) the words after are not read in yet.
  if (const PtrVar past = r.ptr_local(end.get()); r.consume(u.period, past)) {
    const PtrVar after = r.ptr_local(past.get());
    const uint32_t next = r.consume(u.blank, after) ? r.next_token(after.get(), u.inp) : 0;
    if (next != 0 && r.token_is(next, u.lower)) end.set(r, past.get());
  }
  // The second short form gives way to a blank, as the token's reading
  // takes only the first one's place.
  const PtrVar second = r.ptr_local(right.get());
  return r.insert(u.blank, second, end) &&
         r.insert(u.fluid_ounces.member[abbr_context::counted_once(r, u) ? 1 : 0], left, right);
}

// The most words a spectral type's subclass is said in (neuf virgule cinq).
constexpr int kMaxSubclassWords = 4;

// A V written against a number that follows one capital of a star's
// class in the same input token (une étoile A0V, G2V, B9.5V) is its
// luminosity class, the letter, where volts were said. The capital and
// the number are written in their words by now (a, gé; zéro, deux), so
// the walk goes back over the number's words to the capital's name.
bool spectral_type(rvm::Rule& r, const FrenTokDictUses& u, const PtrVar& left) {
  uint32_t at = left.get();
  const PtrVar from = r.ptr_local(), to = r.ptr_local();
  for (int n = 0; n <= kMaxSubclassWords; ++n) {
    const uint32_t gap = r.token_before(at, u.inp);
    if (gap == 0 || !r.token_named(gap, u.blank)) return false;
    const uint32_t end = rvm::tok_left(gap);
    uint32_t start = end, letters = 0;
    for (uint32_t t = r.token_before(start, u.inp); t != 0 && r.token_is(t, u.letter) && letters < kMaxSpanTokens;
         t = r.token_before(start, u.inp), ++letters)
      start = rvm::tok_left(t);
    if (letters == 0) return false;
    from.set(r, start);
    to.set(r, end);
    if (n > 0 && r.in_set(u.spectral_classes, u.inp, from, to))
      return r.context(start, u.char_count, rvm::leftwards) == r.context(left.get(), u.char_count, rvm::leftwards);
    uint32_t word_end = 0;
    if (!r.in_set(u.number_words, u.inp, from, to) &&
        !(lang_common::text::numbers::spells(r, u.inp, start, u.decimal_word, &word_end) && word_end == end))
      return false;
    at = start;
  }
  return false;
}

// The words back from an angle's seconds to an apparent diameter's or a
// parallax's word (diamètre apparent 44").
constexpr int kArcWordReach = 6;

// An angle's seconds, their double quote against the number a few words
// after an apparent diameter's or a parallax's word (diamètre apparent
// 1"): the seconds of arc are put in the mark's place before the number
// is said, so that it agrees with them (une seconde d'arc, vingt et une
// secondes d'arc), where un was said; a zero before one digit goes.
bool arc_seconds_mark(rvm::Rule& r, const FrenTokDictUses& u, const PtrVar& start) {
  namespace tx = lang_common::text;
  uint32_t first = 0;
  int digits = 0;
  const PtrVar mark = r.ptr_local(), after = r.ptr_local();
  if (!tx::mark_ending_number(r, u, start.get(), tx::kMaxMinuteDigits, u.seconds_mark, mark, after, &first,
                              &digits) ||
      !tx::quotes_paired_before(r, u.inp, u.seconds_mark, mark.get()) ||
      !tx::word_earlier_in(r, u, start.get(), u.arc_words, kArcWordReach))
    return false;
  const uint32_t value = tx::past_leading_zero(r, u, first, digits);
  const bool one = (digits == 1 || value != first) && tx::counts_once(r, u, value);
  if (!r.insert(one ? u.arc_second_after : u.arc_seconds_after, mark, after)) return false;
  tx::drop_leading_zero(r, u, first, digits);
  return true;
}

// The Canadian dollar's CA after the amount's dollars (40 $ CA:
// quarante dollars canadiens), where its letters were spelled; the
// singular after one dollar.
bool canadian_dollars(rvm::Rule& r, const FrenTokDictUses& u, const PtrVar& left, const PtrVar& right) {
  const PtrVar at = r.ptr_local(left.get());
  if (!r.consume(u.canadian_key, at) || !r.same(at, right) ||
      !lang_common::text::word_before_in(r, u, left.get(), u.canadian_after))
    return false;
  const bool one = lang_common::text::word_before_in(r, u, left.get(), u.canadian_after_one);
  return r.insert(one ? u.canadian : u.canadians, left, right);
}

bool fren_tok_dict(rvm::Rule& r, const FrenTokDictUses& u, PtrVar left, PtrVar right) {
  // A boat's or a container's length (voilier 36', conteneur frigorifique 40'): feet, where minutes were said.
  if (lang_common::text::boat_feet(r, u, left)) return true;
  if (canadian_dollars(r, u, left, right)) return true;
  if (!span_past_slash(r, u, left, right) && lang_common::text::minute_mark(r, u, left)) return true;
  if (arc_seconds_mark(r, u, left)) return true;
  const int32_t action = r.lookup(u.table, left, right);
  if (action < 0) return false;
  if (const rvm::use::Text* tally = tally_reading(r, u, left, right); tally != nullptr)
    return r.insert(*tally, left, right);
  if (action == u.a_onces_liquides) return fluid_ounces(r, u, left, right);
  // A price's plus before it: the taxes added (180 $ + tx), not a rate.
  if (action == u.a_taux && lang_common::text::word_before_in(r, u, left.get(), u.taxes_after))
    return r.insert(u.taxes, left, right);
  const rvm::use::Text* reading = nullptr;
#define FREN_TOKEN_CASE(X, n) \
  if (action == u.a_##n) reading = &u.t_##n;
  FREN_TOKENS_AFTER_SCALE(FREN_TOKEN_CASE, X)
  if (reading != nullptr)
    return lang_common::text::word_before_in(r, u, left.get(), u.scale_words) && r.insert(*reading, left, right);
  FREN_TOKENS_COMPASS(FREN_TOKEN_CASE, X)
  if (reading != nullptr)
    return (lang_common::text::word_earlier_in(r, u, left.get(), u.aspect_words, kAspectReach) ||
            point_after_hyphen(r, u, left)) &&
           r.insert(*reading, left, right);
  if (action == u.a_kelvins) return letter_unit(r, u, left, right, u.t_kelvins);
  if (action == u.a_coulombs) return letter_unit(r, u, left, right, u.t_coulombs);
  FREN_TOKENS_WIND_POINT(FREN_TOKEN_CASE, X)
  if (reading != nullptr) {
    if (lang_common::text::word_earlier_in(r, u, left.get(), u.wind_words, kAspectReach) ||
        lang_common::text::word_before_in(r, u, left.get(), u.angle_words))
      return r.insert(*reading, left, right);
    return action == u.a_nord && letter_unit(r, u, left, right, u.t_newtons);
  }
  // After an angle's degrees or minutes the W of a position is the west,
  // as charts write it (004°30,2' W: double vé was said); after a number
  // the watts.
  if (action == u.a_watts && lang_common::text::word_before_in(r, u, left.get(), u.angle_words))
    return r.insert(u.t_ouest, left, right);
  FREN_TOKENS_AFTER_DISTANCE(FREN_TOKEN_CASE, X)
  if (reading != nullptr)
    return lang_common::text::word_before_in(r, u, left.get(), u.race_distances) && r.insert(*reading, left, right);
  FREN_TOKENS_AFTER_DOSE(FREN_TOKEN_CASE, X)
  if (reading != nullptr)
    return lang_common::text::word_before_in(r, u, left.get(), u.dose_units) && r.insert(*reading, left, right);
  FREN_TOKENS_AFTER_PRINTER(FREN_TOKEN_CASE, X)
  if (reading != nullptr)
    return u.prev_token_type.get(r) == u.number.get(r) &&
           lang_common::text::word_earlier_in(r, u, left.get(), u.printer_words, kPrinterReach) &&
           r.insert(*reading, left, right);
  FREN_TOKENS_DAY_RANGE(FREN_TOKEN_CASE, X)
  if (reading != nullptr) return day_in_range(r, u, left, right) && r.insert(*reading, left, right);
  // With its period it is the abbreviation dictionary's (13 % vol. et),
  // whose period ends no sentence.
  FREN_TOKENS_AFTER_PERCENT(FREN_TOKEN_CASE, X)
  if (reading != nullptr)
    return lang_common::text::words_before_in(r, u, left.get(), u.percent_first, u.percent_second) &&
           !abbreviation_reads(r, u, left, right) && r.insert(*reading, left, right);
  FREN_TOKENS_CURRENT(FREN_TOKEN_CASE, X)
  if (reading != nullptr)
    return lang_common::text::word_before_in(r, u, left.get(), u.volt_words) && r.insert(*reading, left, right);
  // AR after a letter or a parcel's word is its acknowledgement of
  // receipt (une lettre AR, recommandé avec AR), not a car's rear side.
  if (action == u.a_arriere && lang_common::text::word_before_in(r, u, left.get(), u.receipt_words))
    return r.insert(u.accuse_reception, left, right);
  FREN_TOKENS_CAR_SIDE(FREN_TOKEN_CASE, X)
  if (reading != nullptr)
    return (lang_common::text::word_before_in(r, u, left.get(), u.car_part_words) || second_car_side(r, u, left)) &&
           r.insert(*reading, left, right);
  if (action == u.a_fois) {
    if (times_after_number(r, u, left, right)) return r.insert(u.t_fois, left, right);
    const rvm::use::Text* const between_letters = times_after_letter(r, u, left, right);
    return between_letters != nullptr && r.insert(*between_letters, left, right);
  }
  FREN_TOKENS_BEFORE_NUMBER(FREN_TOKEN_CASE, X)
  if (reading != nullptr) {
    // The tide's waters after a height's word or a moment's la (hauteur
    // PM 4,65 m, avant la PM), or a few words after the other one (PM 4,65
    // m, BM 0,90 m) but for a masculine name's (le PM), their hour not
    // written.
    if ((reading == &u.t_pleine_mer || reading == &u.t_basse_mer) &&
        (lang_common::text::word_before_in(r, u, left.get(), u.tide_heights) ||
         lang_common::text::words_before_in(r, u, left.get(), u.tide_moments, u.tide_article) ||
         (lang_common::text::word_earlier_in(r, u, left.get(), u.tide_water, kTideReach) &&
          !lang_common::text::word_before_in(r, u, left.get(), u.tide_masculine))))
      return r.insert(*reading, left, right);
    uint32_t first_digit = past_separator(r, u, right, u.blank);
    // A glasses prescription's powers are signed (sph -1,25 cyl +0,50).
    if ((reading == &u.t_sphere || reading == &u.t_cylindre) && first_digit != 0 &&
        (r.token_is(first_digit, u.grade_hyphen) || r.token_is(first_digit, u.plus_char)))
      first_digit = r.next_token(rvm::tok_right(first_digit), u.inp);
    if (first_digit == 0 || !r.token_is(first_digit, u.digit)) return false;
    // A star's right ascension only before its hours (AD 05h 34m): any
    // other AD is left to the letters.
    if (reading == &u.t_ascension_droite && !letter_unit_after(r, u, first_digit, u.hour_letter)) return false;
    // The tide's waters only before their hour, its minutes against it.
    if ((reading == &u.t_pleine_mer || reading == &u.t_basse_mer) && !hour_after(r, u, first_digit)) return false;
    return r.insert(hike_reading(r, u, *reading, left), left, right);
  }
  FREN_TOKENS_ROUND(FREN_TOKEN_CASE, X)
  if (reading != nullptr) {
    const PtrVar after = r.ptr_local();
    bool round = false;
    for (const rvm::use::Text& t : u.round_after.member) {
      after.set(r, right.get());
      if ((round = r.consume(t, after))) break;
    }
    if (!round) return false;
    const bool many = lang_common::text::word_before_in(r, u, left.get(), u.plural_determiners);
#define FREN_TOKEN_ROUND_ONE(X, n) \
  if (reading == &u.t_##n && !many) reading = &u.one_##n;
    FREN_TOKENS_ROUND(FREN_TOKEN_ROUND_ONE, X)
#undef FREN_TOKEN_ROUND_ONE
    return r.insert(*reading, left, right);
  }
  FREN_TOKENS_OUTSIDE_CAPITALS(FREN_TOKEN_CASE, X)
  if (reading != nullptr) return outside_capitals(r, u, left, right) && r.insert(*reading, left, right);
  if (action == u.a_en_letters) return european_standard(r, u, left, right) && r.insert(u.t_en_letters, left, right);
  if (action == u.a_countdown_j && letter_unit(r, u, left, right, u.t_joules)) return true;
  FREN_TOKENS_COUNTDOWN(FREN_TOKEN_CASE, X)
  if (reading != nullptr) {
    // The letter opens the word as it was typed (AT&T-5 is a name's); the
    // hyphen goes with it: its word is the reading's moins. The descent
    // counts metres (D-410 m); its minus may stand a blank from the number
    // (D- 410 m), which the input step writes against it. A road's D-4
    // stays the letter.
    if (r.call(u.inside_typed_word, left)) return false;
    uint32_t first_digit = past_separator(r, u, right, u.before_name);
    const bool descent = reading == &u.t_denivele_negatif;
    if (descent && first_digit != 0 && r.token_named(first_digit, u.blank))
      first_digit = r.next_token(rvm::tok_right(first_digit), u.inp);
    if (first_digit == 0 || !r.token_is(first_digit, u.digit)) return false;
    if (descent && !letter_unit_after(r, u, first_digit, u.metre_letter)) return false;
    const PtrVar hyphen = r.ptr_local(right.get()), past_hyphen = r.ptr_local(rvm::tok_left(first_digit));
    return r.insert(u.blank, hyphen, past_hyphen) && r.insert(hike_reading(r, u, *reading, left), left, right);
  }
  FREN_TOKENS_AFTER_NUMBER(FREN_TOKEN_CASE, X)
  if (reading != nullptr) {
    const rvm::use::Text* const after_number = reading;
    reading = nullptr;
    FREN_TOKENS_UNIT_AFTER_NUMBER(FREN_TOKEN_CASE, X)
    const bool unit = reading != nullptr;
    // Points, light years and astronomical units are no initial: their
    // period may end the sentence before a capital (Il a 45 pts. Puis, à 1
    // al. Puis, à 1 UA. Puis).
    const bool points = after_number == &u.t_points || after_number == &u.t_point ||
                        after_number == &u.t_annees_lumiere || after_number == &u.t_unites_astronomiques;
    // A unit follows its number or the slash of what it is shared out
    // over (10 €/Go, 3 m/s: par esse was said).
    const int16_t before = u.prev_token_type.get(r);
    // A rent's charges follow its amount or the month it is paid by (950
    // €/mois HC: ache cé was said).
    const bool charges = after_number == &u.t_charges_comprises || after_number == &u.t_hors_charges;
    if (after_number == &u.t_amperes && !ampere_placed(r, u, left, right)) return false;
    if ((after_number == &u.t_pieds || after_number == &u.t_pouces || after_number == &u.t_pieds_cubes) &&
        u.dialect.get(r) != u.canada.get(r))
      return false;
    // A tyre's speed letter after its rim and load index is no unit (205/55
    // R16 91V: volts were said), nor a motor oil's W (5W-30). The speed is
    // one letter: a memory's R before its size is no rim (DDR5 32 Go: the
    // word go was read).
    const bool tyre = unit && before == u.number.get(r) &&
                      lang_common::text::numbers::chars_between(r, u.inp, left.get(), right.get(), 2) == 1 &&
                      (lang_common::text::after_tyre_rim(r, u, left, u.previous_word) ||
                       (after_number == &u.t_watts && lang_common::text::oil_grade_at(r, u, left.get(), right.get())));
    // A rank's word may stand between the count and its unit (les 40
    // premiers kWh: the letters were spelled).
    const bool ranked = unit && lang_common::text::word_before_in(r, u, left.get(), u.rank_words) &&
                        lang_common::text::second_word_before_in(r, u, left.get(), u.number_words);
    const bool star = after_number == &u.t_volts && spectral_type(r, u, left);
    const bool placed = (before == u.number.get(r) && !tyre && !star) || (unit && before == u.slash.get(r)) || ranked ||
                        (charges && lang_common::text::word_before_in(r, u, left.get(), u.rent_spans));
    // TB after a coin's year in a coin's sentence (5 francs Semeuse 1960
    // TB) is its grade, très beau, where terabytes were read.
    if (placed && after_number == &u.t_teraoctets &&
        lang_common::text::word_earlier_in(r, u, left.get(), u.coin_words, kGradeReach))
      return r.insert(u.very_fine, left, right);
    if (placed && after_number == &u.t_tonnes && record_speed(r, u, left)) return r.insert(u.record_turns, left, right);
    // M after its number in a chemist's sentence (une solution de HCl 0,1
    // M) or before a formula (0,1 M HCl) is the molar concentration,
    // molaire, where million was read.
    if (placed && after_number == &u.t_millions &&
        lang_common::text::molar_concentration(r, u, left, right, u.molar_words))
      return r.insert(u.molaire, left, right);
    // M after a cosmetic's period after opening counts its months (PAO
    // 12M), where millions were read.
    if (placed && after_number == &u.t_millions &&
        lang_common::text::word_earlier_in(r, u, left.get(), u.opened_words, kOpenedReach))
      return r.insert(u.months, left, right);
    // The knots' kt after a bomb's or a blast's word counts its power in
    // kilotonnes (une bombe de 15 kt: nœuds was said).
    if (placed && after_number == &u.t_noeuds &&
        abbr_context::counts_blast(r, u, left.get()))
      return r.insert(abbr_context::counted_once(r, u) ? u.kilotonne : u.kilotonnes, left, right);
    // M before a number after a quake's word is its magnitude (séisme de M
    // 5,1: ème was said).
    if (before != u.number.get(r) && after_number == &u.t_millions &&
        lang_common::text::word_earlier_in(r, u, left.get(), u.quake_words, kQuakeReach)) {
      const uint32_t first_digit = past_separator(r, u, right, u.blank);
      if (first_digit != 0 && r.token_is(first_digit, u.digit)) return r.insert(u.magnitude, left, right);
    }
    // TB with no number before it is a report card's or an ad's très bien
    // (Mention TB, état TB: té bé was said); after one the terabytes.
    uint32_t key_end = 0;
    if (!placed && after_number == &u.t_teraoctets &&
        lang_common::text::numbers::spells(r, u.inp, left.get(), u.very_good_key, &key_end) && key_end == right.get())
      return r.insert(u.very_good, left, right);
    // The m after a span's hours is its minutes (2h 15m, AR 00h 42m 44s:
    // mètres was said), its period before the next sentence too (2h 15m.
    // Puis: the abbreviation reader said mètres).
    const bool minutes = after_number == &u.t_metres && before == u.number.get(r) &&
                         lang_common::text::after_span_hours(r, u, left, u.previous_word, u.span_hours);
    // Only a lone letter may be an initial before its name (le 3 M.
    // Dupont); a unit of more letters before the period and the next
    // sentence's capital stays the unit (5000 mAh. Il part, 70 Ah. Puis:
    // the letters were read).
    const bool initial = lang_common::text::numbers::chars_between(r, u.inp, left.get(), right.get(), 2) == 1;
    return placed && (points || !initial || !before_title_name(r, u, right)) &&
           !(unit && !minutes && abbreviation_reads(r, u, left, right)) &&
           r.insert(counted(r, u, minutes ? u.t_minutes : *after_number, left), left, right);
  }
  FREN_TOKENS_PLAIN(FREN_TOKEN_CASE, X)
  const rvm::use::Text* const plain = reading;
  FREN_TOKENS_TITLE(FREN_TOKEN_CASE, X)
  const bool title = reading != plain;
  FREN_TOKENS_BEFORE_NAME(FREN_TOKEN_CASE, X)
  const rvm::use::Text* const before_name = reading;
  FREN_TOKENS_TITLE_BEFORE_NAME(FREN_TOKEN_CASE, X)
#undef FREN_TOKEN_CASE
  if (reading == nullptr) return false;
  if (const rvm::use::Text* comic = abbr_context::comic_after_determiner(r, u, reading == &u.t_boulevard, left.get());
      comic != nullptr)
    return r.insert(*comic, left, right);
  if (reading != before_name) {
    // The blank, then a capital and a small letter; with its period the
    // title is the abbreviation dictionary's.
    const uint32_t first = past_separator(r, u, right, u.blank);
    const uint32_t second = first == 0 ? 0 : r.next_token(rvm::tok_right(first), u.inp);
    if (second == 0 || !r.token_is(first, u.upper) || !r.token_is(second, u.lower)) return false;
    return r.insert(*reading, left, right);
  }
  if (title) {
    // A title written in capitals (MLLE DUPONT, DR MARTIN) is the title
    // only before a blank and a capital: in capitals it may be an acronym
    // of its own, and it was spelled letter by letter.
    const uint32_t second_letter = r.next_token(rvm::tok_right(r.next_token(left.get(), u.inp)), u.inp);
    if (r.token_is(second_letter, u.upper)) {
      const uint32_t name = past_separator(r, u, right, u.blank);
      if (name == 0 || !r.token_is(name, u.letter) || !r.token_is(name, u.upper)) return false;
      return r.insert(*reading, left, right);
    }
    if (abbreviation_reads(r, u, left, right)) return false;
    return r.insert(*reading, left, right);
  }
  // ts is tous only before les (vermifuge ts les 3 mois); elsewhere the
  // letters.
  if (reading == &u.t_tous) {
    const uint32_t next = past_separator(r, u, right, u.blank);
    uint32_t end = 0;
    if (next == 0 || !lang_common::text::numbers::spells(r, u.inp, rvm::tok_left(next), u.tous_before, &end) ||
        !r.call(u.end_of_word, r.ptr_local(end)))
      return false;
  }
  // After a number or de, pdt is a recipe's potatoes (1 kg de pdt).
  if (reading == &u.t_pendant && (u.prev_token_type.get(r) == u.number.get(r) ||
                                  lang_common::text::word_before_in(r, u, left.get(), u.pdt_not_after)))
    return false;
  // A listing's bathrooms after their count above one (2 sdb, 3 SdB).
  if (reading == &u.t_salle_de_bains && u.prev_token_type.get(r) == u.number.get(r) &&
      !abbr_context::counted_once(r, u))
    return r.insert(u.bathrooms, left, right);
  if (plain == nullptr) {
    // The hyphen, then the capital that begins the name.
    const uint32_t name = past_separator(r, u, right, u.before_name);
    if (name == 0 || !r.token_is(name, u.letter) || !r.token_is(name, u.upper)) return false;
  }
  // A unit after its number or a slash, with its period (5 kg. de farine,
  // 20 ml. de lait, 10 €/kg.), is the abbreviation dictionary's, whose
  // unit's period goes on with the sentence: read here, the period cut it.
  if (const int16_t before = u.prev_token_type.get(r);
      (before == u.number.get(r) || before == u.slash.get(r)) && abbreviation_reads(r, u, left, right))
    return false;
  // A road's marker before its number and after none (km 12, Km 12 at the
  // sentence's start) counts one kilometre, as au km 12 does: kilomètres
  // was said.
  if (reading == &u.t_kilometres && u.prev_token_type.get(r) != u.number.get(r))
    if (const uint32_t digit = past_separator(r, u, right, u.blank); digit != 0 && r.token_is(digit, u.digit))
      return r.insert(u.one_kilometres, left, right);
  return r.insert(counted(r, u, *reading, left), left, right);
}

#define FREN_QUOTE_MARK_USES(X)                   \
  X(Stream, inp, "inp")                           \
  X(Text, quote, "tokens.quote")                  \
  X(Text, blank, "tokens.blank")                  \
  X(Text, inches, "tokens.pouces")                \
  X(Text, inch, "tokens.pouces.one")              \
  X(Short, prev_token_type, "prev_token_type")    \
  X(Short, number, "tt_number")                   \
  X(Short, number_singular, "number_singular")    \
  X(Short, kind, "token_kind")                    \
  X(Short, named_kind, "tk_single_char")          \
  X(Stream, word, "word")                         \
  X(Set, parts, "part_inch.parts")                \
  X(Set, parts_of, "part_inch.parts_of")          \
  X(Text, inch_of, "part_inch.of_inch")           \
  X(Set, arc_words, "arc_seconds.words")          \
  X(Text, arc_seconds, "arc_seconds.many")        \
  X(Text, arc_second, "arc_seconds.one")          \
  SECONDS_AFTER_USES(X)                           \
  X(Text, seconds, "tokens.secondes")             \
  X(Text, second, "tokens.secondes.one")          \
  X(Rule, insert_space, "insert_space")           \
  X(Rule, unspoken, "unspoken_quote_mark")
RVM_USES(FrenQuoteMarkUses, FREN_QUOTE_MARK_USES);

// A double quote against a number is the inch, counted as a unit is, in
// the singular below two (un écran de 6,1": six virgule un pouces; the
// mark went unsaid); any other quotation mark is never spoken. After a
// vulgar fraction's sign standing alone, named by now (un tuyau de ½": un
// demi pouce; ¾": trois quarts de pouce), it is the inch too, one inch's
// part, where it went unsaid. A few words after an apparent diameter's
// or a parallax's word it counts the angle's seconds, and a few after the
// seconds of a time or an angle just read (à 1'21" et 44": pouces was
// said) it counts seconds too.
bool fren_quote_mark(rvm::Rule& r, const FrenQuoteMarkUses& u, PtrVar tok, PtrVar next) {
  namespace tx = lang_common::text;
  const bool after_number = u.prev_token_type.get(r) == u.number.get(r);
  const bool half = !after_number && tx::word_before_in(r, u, tok.get(), u.parts);
  const bool part_of = !after_number && !half && tx::word_before_in(r, u, tok.get(), u.parts_of);
  if (!tx::inch_quote_at(r, u.inp, u.quote, u.blank, after_number || half || part_of, tok.get()))
    return r.call(u.unspoken, tok, next);
  const PtrVar end = r.ptr_local(rvm::tok_right(r.next_token(tok.get(), u.inp)));
  const bool singular = half || u.number_singular.get(r) != 0;
  const bool arc = after_number && tx::word_earlier_in(r, u, tok.get(), u.arc_words, kArcWordReach);
  const bool seconds = after_number && !arc && abbr_context::after_seconds(r, u, tok.get());
  const rvm::use::Text& unit = arc       ? (singular ? u.arc_second : u.arc_seconds)
                               : seconds ? (singular ? u.second : u.seconds)
                               : part_of ? u.inch_of
                               : singular ? u.inch
                                          : u.inches;
  if (!r.insert(unit, tok, end)) return false;
  r.call(u.insert_space, tok);
  // Built into words as a character's name is.
  u.kind.set(r, u.named_kind.get(r));
  next.set(r, end.get());
  return true;
}

#define TOK_DICT_USES(X) LANGUAGE_HOOK_USES(X, "lang_french", "fren_tok_dict")
RVM_USES(TokDictUses, TOK_DICT_USES);

}  // namespace

RVM_SHARED_LOCALS(fren_tok_dict, 24);
RVM_SHARED(fren_quote_mark);
// In another language the token is left as it is and the lookup goes on.
RVM_SHARED_AS(tok_dict, (lang_common::frame::language_making_hook<TokDictUses>));

}  // namespace frfr61::text::tokens
