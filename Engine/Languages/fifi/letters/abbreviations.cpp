// Finnish abbreviations: the token's shape (groups of letters joined by
// periods, a no-break space allowed after an inner one: "e. Kr."), the
// user's abbreviations first, then the program's dictionary. Its entries
// expand plainly; as measure words, which after a number said in the
// nominative take the partitive's vowel in their harmony ("5 km": viisi
// kilometriä); as words inflected like the word after them ("ns.
// valtiolle": niin sanotulle); with the stem's gradation before a
// written ending ("min:n": minuutin); only after a number or before a
// period inside a sentence ("5 t", "t."); by the period after them
// ("mm" millimetri, "mm." muun muassa); before a number ("s 12": sivu);
// only with a period inside a sentence ("n." noin); or
// by the number before them ("v. 1999": vuonna, "5 v": vuotta; "ml."
// mukaan lukien, "5 ml": millilitraa). A
// capital first letter stays on the expansion. After an entry that leads
// into the words after it ("esim. Espoossa", "tri Virtanen") the period
// keeps the sentence open before a capital; after one that closes a list
// or follows a number the capital may open the next sentence.
#include <cstdint>
#include <initializer_list>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/abbreviation_lookup.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Languages/fifi/letters/chars.h"
#include "Engine/Languages/fifi/letters/letters.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace fifi::letters {
namespace abbreviations {
namespace {

using lang_common::text::kMaxLetterRun;
using lang_common::text::next_on;
using rvm::PtrVar;
using rvm::ShortVar;
using rvm::use::Text;

#define ABBREVIATION_USES(X)                                  \
  X(Stream, inp, "inp")                                       \
  X(Value, letter, "inp.character_type=letter")               \
  X(Short, in_force, "current_language")                      \
  X(Short, finnish, "finnish_language")                       \
  X(Short, enabled, "abbreviation_switch")                    \
  X(Short, off, "dict_switch_off")                            \
  X(Short, context, "token_context")                          \
  X(Short, path, "path_context")                              \
  X(Short, char_count, "token_char_count")                    \
  X(Short, dict_flag, "user_dict_error_seen")                 \
  X(Short, spelling, "token_spelling")                        \
  X(Short, as_abbreviation, "spelling_as_abbreviation")       \
  X(Text, separator, "abbr.separator")                        \
  X(Text, joint, "abbr.joint")                                \
  X(Rule, count_chars, "count_chars")                         \
  X(Rule, end_of_word, "end_of_word")                         \
  X(Rule, user, "user_abbr_dict")                             \
  X(Rule, dictionary, "abbr")                                 \
  X(Rule, trailing_period, "process_trailing_period")
RVM_USES(AbbreviationUses, ABBREVIATION_USES);

// Groups of letters, each followed by a period and perhaps a no-break
// space, then the last letters, closed by a period or not, at the word's
// end: the user's abbreviations without the period and with it, then the
// program's dictionary.
bool abbreviation(rvm::Rule& r, const AbbreviationUses& u, PtrVar start, PtrVar end, PtrVar period) {
  if (u.enabled.get(r) == u.off.get(r) || u.context.get(r) == u.path.get(r)) return false;
  r.call(u.count_chars, start, end, u.char_count);
  const PtrVar at = r.ptr_local(start.get()), letters_end = r.ptr_local(), after = r.ptr_local();
  // One cell for every group's joint: a cell taken per group ran out of
  // the rule's cells after a few groups (l.f.ye.ja.me.), and the process
  // ended.
  const PtrVar joined = r.ptr_local();
  if (u.in_force.get(r) == u.finnish.get(r)) {
    for (int groups = 0; groups < kMaxLetterRun; ++groups) {
      int letters = 0;
      if (r.scan(at, u.inp, rvm::rightwards))
        while (letters < kMaxLetterRun && r.token_next(u.inp) && r.is(u.letter) && r.over_token()) ++letters;
      if (letters == 0) return false;
      r.keep_scan(at);
      letters_end.set(r, at.get());
      const bool closed = r.consume(u.separator, at);
      after.set(r, at.get());
      if (closed) {
        joined.set(r, at.get());
        if (r.consume(u.joint, joined) && next_on(r, u.inp, joined, u.letter)) {
          at.set(r, joined.get());
          continue;
        }
        if (next_on(r, u.inp, at, u.letter)) continue;
      }
      break;
    }
  }
  if (!r.call(u.end_of_word, after)) return false;
  end.set(r, letters_end.get());
  if (!lang_common::text::look_up_abbreviation(r, u, start, end, after, period)) return false;
  u.spelling.set(r, u.as_abbreviation.get(r));
  return true;
}

// The entries by how they expand; an action's name is its expansion's
// literal after "abbr.".
// The weekdays, as calendars and opening hours write them: before a date
// or a time ("ma 5.1.", "ti klo 18"), in a span of days ("ma-pe"), and
// with a period that may close the sentence ("Tapaaminen on ti. Pekka
// tulee."). Read only before a period inside a sentence, they were left
// as letters everywhere else.
#define FIN_ABBR_WEEKDAYS(R, X) \
  R(X, maanantai) R(X, tiistai) R(X, keskiviikko) R(X, torstai) R(X, perjantai) R(X, lauantai) R(X, sunnuntai)
// The months after the day of a date ("5. tammik."), which the date ends.
#define FIN_ABBR_MONTHS(R, X)                                                                                 \
  R(X, tammikuuta) R(X, helmikuuta) R(X, maaliskuuta) R(X, huhtikuuta) R(X, toukokuuta) R(X, kesakuuta)       \
  R(X, heinakuuta) R(X, elokuuta) R(X, syyskuuta) R(X, lokakuuta) R(X, marraskuuta) R(X, joulukuuta)
// Plain entries whose period, a blank and a capital may end the sentence:
// the ones that close a list ("... ja niin edelleen jne. Sitten"), and
// those that follow what they belong to (a number, a date, a name).
#define FIN_ABBR_PLAIN(R, X)                                                                                     \
  R(X, ja_niin_edelleen) R(X, ynna_muuta) R(X, ynna_muuta_sellaista) R(X, tai_muuta_sellaista)                 \
  R(X, osakeyhtio) R(X, rekisteroity_yhdistys) R(X, paivamaara) R(X, alkaen) R(X, ennen_kristusta)              \
  R(X, jalkeen_kristuksen) R(X, kappaletta) R(X, ennen_ajanlaskun_alkua) R(X, yhteensa) R(X, kerros)           \
  R(X, aamupaivalla) R(X, iltapaivalla) R(X, arvonlisavero) R(X, ja_muuta_sellaista) R(X, tai_jotain_sellaista) \
  R(X, arkisin) R(X, puheenjohtaja) R(X, tata_kuuta) FIN_ABBR_WEEKDAYS(R, X) FIN_ABBR_MONTHS(R, X)          \
  R(X, kuukautta) R(X, vuorokautta) R(X, kommandiittiyhtio) R(X, paivana) R(X, tuhatta_kilometria) R(X, a_hinta) \
  R(X, lyontia_minuutissa) R(X, kierrosta_minuutissa) R(X, ruutua_sekunnissa) R(X, pistetta_tuumalle) \
  R(X, sivua_minuutissa) R(X, ruokalusikallista) R(X, teelusikallista) R(X, merenpinnan_ylapuolella) R(X, lentopinta) \
  R(X, sfaari) R(X, sylinteri) R(X, asukasta) R(X, postilokero) R(X, jalkavakirykmentti) R(X, makuuhuonetta) \
  R(X, natriumkloridi) R(X, natriumhydroksidi) R(X, kaliumkloridi) R(X, henkiloa) \
  R(X, akseli) R(X, lisa) R(X, vuodessa) R(X, vakituinen) R(X, viikkoa) R(X, viikon)
// Plain entries that lead into the words after them, a name or a word
// with a capital among them ("esim. Espoossa", "engl. World Bank", "tri
// Virtanen"): their period keeps the sentence open.
#define FIN_ABBR_OPEN(R, X)                                                                                      \
  R(X, esimerkiksi) R(X, vertaa) R(X, katso) R(X, numero) R(X, puhelin) R(X, kello) R(X, tohtori)              \
  R(X, professori) R(X, herra) R(X, rouva) R(X, toisin_sanoen) R(X, huomaa) R(X, vastaan) R(X, osoite)         \
  R(X, mahdollisesti) R(X, erityisesti) R(X, englanniksi) R(X, ruotsiksi) R(X, latinaksi) R(X, dosentti)   \
  R(X, eli) R(X, sivut) R(X, vuosina) R(X, toiminimi) R(X, sisaltaa) R(X, luokka) R(X, yleensa)              \
  R(X, ylimaarainen) R(X, toimittaja) R(X, paatoimittaja) R(X, johtaja) R(X, sihteeri) R(X, katu)           \
  R(X, vuosisata) R(X, kirjoittanut) R(X, suomeksi) R(X, saksaksi) R(X, ranskaksi) R(X, virkaa_tekeva)     \
  R(X, nykyaan) R(X, syntynyt) R(X, omaa_sukua) R(X, diplomi_insinoori) R(X, pois_lukien) R(X, maksimi) R(X, minimi)  \
  R(X, viimeistaan) R(X, vuosimalli) R(X, opus) R(X, keskimaarin) R(X, velaton_hinta) R(X, rakennusvuosi)   \
  R(X, kuollut) R(X, vahintaan) R(X, inventaario) R(X, ilmoittautuminen) R(X, laaketieteen_lisensiaatti)    \
  R(X, hammaslaaketieteen_lisensiaatti) R(X, aikuiset) R(X, toimitusjohtaja) R(X, enintaan) R(X, rekisteri)  \
  R(X, rekisterinumero) R(X, inventaarionumero) R(X, signeerattu) R(X, tuotenumero) R(X, tilausnumero)              \
  R(X, asiakasnumero) R(X, puhelinnumero) R(X, laskunumero)
// Measure words whose vowels are back (their vowel a) or front (ä).
#define FIN_ABBR_MEASURE_BACK(R, X)                                                                               \
  R(X, kilogramma) R(X, milligramma) R(X, desilitra) R(X, senttilitra) R(X, markka)                           \
  R(X, miljoona) R(X, miljardi) R(X, kilokalori) R(X, tabletti) R(X, pussi) R(X, paketti)
#define FIN_ABBR_MEASURE_FRONT(R, X) R(X, kilometri) R(X, senttimetri) R(X, sentti) R(X, paiva) R(X, henkilo)
// Inflected like the word after them.
#define FIN_ABBR_INFLECTED(R, X) \
  R(X, kyseinen) R(X, edella_mainittu) R(X, asianomainen) R(X, niin_sanottu) R(X, edellinen) R(X, niin_kutsuttu) \
  R(X, puheena_oleva)
// Measure words whose stem grades before an ending.
#define FIN_ABBR_GRADED(R, X) R(X, minuutti) R(X, sekunti) R(X, viikko) R(X, kilowatti) R(X, seurakunta)
// ... and those whose vowels are front (a can's tölkki: 6 tlk:n tölkin).
#define FIN_ABBR_GRADED_FRONT(R, X) R(X, tolkki)
// Measure words only after a number or before a period inside a sentence.
#define FIN_ABBR_COUNTED_BACK(R, X) R(X, tonni) R(X, gramma) R(X, litra) R(X, hehtaari) R(X, kerta)
#define FIN_ABBR_COUNTED_FRONT(R, X) R(X, metri)
// Measure words only after a number: a data sheet's units, whose capitals
// are a name's initials elsewhere ("Kaarle V.", "W. Virtanen").
#define FIN_ABBR_UNIT_BACK(R, X) \
  R(X, hevosvoima_unit) R(X, gigatavu) R(X, megatavu) R(X, teratavu) \
  R(X, kilotavu) R(X, milliampeeri) R(X, milliampeeritunti) R(X, hehtopascali) R(X, millimooli) R(X, millisekunti) \
  R(X, milliekvivalentti) R(X, mooli) R(X, solmu) R(X, meripeninkulma) R(X, bofori) R(X, dioptria) \
  R(X, baari) R(X, kilowatti_huipputehoa) R(X, watti_huipputehoa) R(X, kilojoule) R(X, ampeeritunti) \
  R(X, nanofaradi) R(X, pikofaradi)
// ... whose stem grades before an ending (9 V:n yhdeksän voltin, 5 W:n
// viiden watin, where volttin and wattin were said).
#define FIN_ABBR_UNIT_GRADED(R, X) R(X, voltti) R(X, watti) R(X, megawatti) R(X, millivoltti)
#define FIN_ABBR_UNIT_FRONT(R, X) R(X, hertsi) R(X, kilohertsi) R(X, megahertsi) R(X, gigahertsi) \
  R(X, newtonmetri) R(X, elohopeamillimetri) R(X, nanometri) R(X, megapikseli) R(X, henkilo_unit) R(X, desibeli)
// ... whose stem grades before an ending (2 mom. kaksi momenttia, 1
// mom:n yhden momentin; 15 h:n viidentoista tunnin, where tuntin was said).
#define FIN_ABBR_COUNTED_GRADED(R, X) R(X, momentti) R(X, tunti)
// An abbreviation only with a period inside a sentence: noin, which leads
// into the amount or time after it, so that a capital after its period is
// of the same sentence ("n. Kahdeksalta").
#define FIN_ABBR_WITH_PERIOD_OPEN(R, X) R(X, noin) R(X, normaalisti) R(X, uudistettu)
// An abbreviation only with its period, which may close the sentence: an
// election result's Kok. is the party before its share (Kok. 20,8 %) and
// ends what is said of it (Voitti Kok. Sitten...), where read as one that
// leads on it ran the two sentences together. Without its period it is a
// name.
#define FIN_ABBR_WITH_PERIOD_CLOSING(R, X) R(X, kokoomus)
// By the number before them: with a period inside the sentence the
// first expansion, which leads into the words after it, else after a
// number the second, a measure word whose vowels are back (v. 1999
// vuonna, 5 v vuotta; ml. mukaan lukien, 5 ml millilitraa; an ad's hp.
// hintapyyntö, 150 hp hevosvoimaa). With no
// number before them only the first reading is left, so its period
// before a capital is inside the sentence ("ml. Matti").
#define FIN_ABBR_BY_NUMBER(R, X) \
  R(X, vuonna, vuotta) R(X, mukaan_lukien, millilitra) R(X, hintapyynto, hevosvoima)
#define FIN_ABBR_PAIR_ROW(X, n, p) X(Action, a_##n, "abbreviations:" #n) X(Text, e_##n, "abbr." #n) X(Text, e_##p, "abbr." #p)
#define FIN_ABBR_ROW(X, n) X(Action, a_##n, "abbreviations:" #n) X(Text, e_##n, "abbr." #n)

#define FIN_ABBR_USES(X)                                                   \
  X(Stream, inp, "inp")                                                    \
  X(Stream, char_count, "char_count")                                      \
  X(Rule, previous_word, "find_previous_word")                             \
  X(Text, rim_letter, "name.r")                                            \
  X(Text, rim_zed, "name.z")                                               \
  X(Value, rim_blank, "inp.name= ")                                        \
  X(Value, rim_word_letter, "inp.character_type=letter")                   \
  X(Text, rim_slash, "name.slash")                                         \
  X(Texts, span_hours, "abbr.tunti abbr.span_hours")                       \
  OIL_GRADE_USES(X)                                                        \
  X(Dictionary, abbreviations, "abbreviations")                            \
  X(Value, upper, "inp.letcase=upper")                                     \
  X(Value, digit, "inp.character_type=digit")                              \
  X(Value, letter, "inp.character_type=letter")                            \
  X(Text, blank, "blank")                                                  \
  X(Text, point_word, "numbers.point_word")                                \
  X(Texts, day_joint, "abbr.day_hyphen abbr.day_dash")                     \
  X(Text, hyphen, "abbr.day_hyphen")                                       \
  X(Text, clock_short, "abbr.clock_short")                                 \
  X(Ptr, match_left, "dict_match_left")                                    \
  X(Ptr, match_right, "dict_match_right")                                  \
  X(Ptr, ending_end, "case_ending_end")                                    \
  X(Short, abbr_kind, "abbr_kind")                                         \
  X(Short, inflected_kind, "inflected_abbr_kind")                          \
  X(Short, open_kind, "first_abbr_kind")                                   \
  X(Short, previous_kind, "previous_token_kind")                           \
  X(Short, number_kind, "number_token_kind")                               \
  X(Short, front, "harmony_class_1")                                       \
  X(Short, back, "harmony_class_2")                                        \
  X(Text, period, "abbr.separator")                                        \
  X(Text, slash, "slash.slash")                                            \
  X(Text, or_word, "slash.or_word")                                        \
  X(Text, times_sign, "misc.times_sign")                                   \
  X(Text, e_valtatie, "abbr.valtatie")                                     \
  X(Text, e_newtoni, "abbr.newtoni")                                       \
  X(Action, a_ampeeri, "abbreviations:ampeeri")                            \
  X(Text, e_ampeeri, "abbr.ampeeri")                                       \
  X(Action, a_tilavuusprosentti, "abbreviations:tilavuusprosentti")        \
  X(Text, e_tilavuusprosentti, "abbr.tilavuusprosentti")                   \
  X(Text, percent_sign, "abbr.percent_sign")                               \
  X(Set, current_words, "abbr.current_words")                              \
  X(Set, ampere_label_words, "abbr.ampere_label_words")                    \
  X(Set, ampere_words_after, "abbr.ampere_words_after")                    \
  X(Text, peak_power, "abbr.huipputehoa")                                  \
  X(Value, one, "inp.name=1")                                              \
  X(Value, two, "inp.name=2")                                              \
  X(Text, before_number, "abbr.before_number")                                     \
  X(Text, minus, "abbr.minus")                                             \
  X(Text, plus, "abbr.plus")                                               \
  X(Text, compound_joint, "abbr.compound_joint")                           \
  X(Action, a_kilowattitunti, "abbreviations:kilowattitunti")              \
  X(Action, a_megawattitunti, "abbreviations:megawattitunti")              \
  X(Text, e_kilowattitunti, "abbr.kilowattitunti")                         \
  X(Action, a_sivu, "abbreviations:sivu")                                  \
  X(Text, e_sivu, "abbr.sivu")                                             \
  X(Action, a_millimetri, "abbreviations:millimetri")                      \
  X(Action, a_kertaa, "abbreviations:kertaa")                              \
  X(Text, e_kertaa, "abbr.kertaa")                                         \
  X(Text, kerran, "abbr.kerran")                                           \
  X(Text, one_word, "digits.one")                                          \
  X(Text, one_genitive, "abbr.yhden")                                      \
  X(Set, rate_periods, "abbr.rate_periods")                                \
  X(Set, book_words, "abbr.book_words")                                    \
  X(Set, flight_level_words, "abbr.flight_level_words")                    \
  X(Set, edition_before, "abbr.edition_before")                            \
  X(Set, alcohol_before, "abbr.alcohol_before")                            \
  X(Text, e_alkoholia, "abbr.alkoholia")                                   \
  X(Text, e_painos, "abbr.painos")                                         \
  X(Text, pistetta, "abbr.pistetta")                                       \
  X(Text, piste, "abbr.piste")                                             \
  X(Action, a_telephone_p, "abbreviations:puhelin_p")                      \
  X(Text, zero, "abbr.zero")                                               \
  X(Text, kuukausi_stem, "abbr.kuukausi_stem")                             \
  X(Text, vuosi_stem, "abbr.vuosi_stem")                                   \
  X(Text, kuukausi, "abbr.kuukausi")                                       \
  X(Texts, times_periods, "abbr.kuukaudessa abbr.vuorokaudessa abbr.viikossa abbr.paivassa") \
  X(Text, vuorokausi, "abbr.vuorokausi")                                   \
  X(Text, kappale, "abbr.kappale")                                         \
  X(Text, opintopistetta, "abbr.opintopistetta")                           \
  X(Text, opintopiste, "abbr.opintopiste")                                 \
  X(Text, ruutu_sekunnissa, "abbr.ruutu_sekunnissa")                       \
  X(Text, kierros_minuutissa, "abbr.kierros_minuutissa")                   \
  X(Text, lyonti_minuutissa, "abbr.lyonti_minuutissa")                     \
  X(Text, piste_tuumalle, "abbr.piste_tuumalle")                           \
  X(Text, sivu_minuutissa, "abbr.sivu_minuutissa")                         \
  X(Text, sivu_stem, "abbr.sivu_stem")                                     \
  X(Text, makuuhuone, "abbr.makuuhuone")                                   \
  X(Text, ruokalusikallinen, "abbr.ruokalusikallinen")                     \
  X(Text, teelusikallinen, "abbr.teelusikallinen")                         \
  X(Text, makuuhuone_stem, "abbr.makuuhuone_stem")                         \
  X(Set, printer_words, "abbr.printer_words")                              \
  X(Text, vuosi, "abbr.vuosi")                                             \
  X(Stream, word, "word")                                                  \
  X(Ptr, decimal_word, "decimal_number_word")                              \
  X(Text, vuorokausi_stem, "abbr.vuorokausi_stem")                         \
  X(Text, kerros_stem, "abbr.kerros_stem")                                 \
  X(Text, kerta_stem, "abbr.kerta_stem")                                   \
  X(Text, kerrosta, "abbr.kerrosta")                                       \
  X(Text, ending_mark, "abbr.ending_mark")                                 \
  X(Text, ruutu_stem, "abbr.ruutu_stem")                                   \
  X(Text, kierros_stem, "abbr.kierros_stem")                               \
  X(Text, lyonti_stem, "abbr.lyonti_stem")                                 \
  X(Text, a_minute, "abbr.a_minute")                                       \
  X(Text, a_second, "abbr.a_second")                                       \
  X(Text, piste_stem, "abbr.piste_stem")                                   \
  X(Text, an_inch, "abbr.an_inch")                                         \
  X(Text, front_vowels, "abbr.front_vowels")                               \
  X(Text, back_vowels, "abbr.back_vowels")                                 \
  X(Rule, written_ending, "has_case_ending")                               \
  X(Text, e_millimetri, "abbr.millimetri")                                 \
  X(Text, e_muun_muassa, "abbr.muun_muassa")                               \
  X(Text, e_terveisin, "abbr.terveisin")                                   \
  X(Rule, ambiguous, "ambig_abbr")                                         \
  X(Rule, sentence_end, "end_of_sentence")                                 \
  X(Rule, uppercase, "mark_uppercase")                                     \
  X(Rule, measure, "add_case_to_measure_abbr")                             \
  X(Rule, inflect, "add_abbr_case_and_num")                                \
  X(Rule, gradation, "apply_cons_gradation")                               \
  X(Rule, add_case, "add_case")                                            \
  X(Short, singular, "singular_number")                                    \
  X(Short, elative, "elative_case")                                        \
  X(Short, illative, "illative_case")                                      \
  FIN_ABBR_PLAIN(FIN_ABBR_ROW, X) FIN_ABBR_OPEN(FIN_ABBR_ROW, X) FIN_ABBR_MEASURE_BACK(FIN_ABBR_ROW, X)        \
  FIN_ABBR_MEASURE_FRONT(FIN_ABBR_ROW, X) FIN_ABBR_INFLECTED(FIN_ABBR_ROW, X) FIN_ABBR_GRADED(FIN_ABBR_ROW, X)  \
  FIN_ABBR_GRADED_FRONT(FIN_ABBR_ROW, X)                                                                       \
  FIN_ABBR_COUNTED_BACK(FIN_ABBR_ROW, X) FIN_ABBR_COUNTED_FRONT(FIN_ABBR_ROW, X)                               \
  FIN_ABBR_COUNTED_GRADED(FIN_ABBR_ROW, X) FIN_ABBR_UNIT_BACK(FIN_ABBR_ROW, X) FIN_ABBR_UNIT_FRONT(FIN_ABBR_ROW, X) \
  FIN_ABBR_UNIT_GRADED(FIN_ABBR_ROW, X)                                                                        \
  FIN_ABBR_WITH_PERIOD_OPEN(FIN_ABBR_ROW, X) FIN_ABBR_WITH_PERIOD_CLOSING(FIN_ABBR_ROW, X)                 \
  FIN_ABBR_BY_NUMBER(FIN_ABBR_PAIR_ROW, X)
RVM_USES(FinAbbrUses, FIN_ABBR_USES);

// The letters from the mark at to the first other character; false when
// there is none.
bool letters_from(const rvm::Rule& r, const FinAbbrUses& u, uint32_t at, uint32_t* end) {
  namespace nc = lang_common::text::numbers;
  uint32_t b = at;
  for (uint32_t t; (t = nc::char_after(r, u.inp, b)) != 0 && r.token_is(t, u.letter);) b = nc::past(t);
  *end = b;
  return b != at;
}

// A current's word just after the written ending of a capital A (16 A:n
// sulake): the ending makes the letter a unit the word's current is
// measured in, where no current's word came before it.
bool current_word_after_ending(rvm::Rule& r, const FinAbbrUses& u, uint32_t end) {
  namespace nc = lang_common::text::numbers;
  uint32_t ending = 0, ending_end = 0, word_end = 0;
  if (!nc::spells(r, u.inp, end, u.ending_mark, &ending) || !letters_from(r, u, ending, &ending_end)) return false;
  const uint32_t blank = nc::char_after(r, u.inp, ending_end);
  if (blank == 0 || !r.token_named(blank, u.blank) || !letters_from(r, u, nc::past(blank), &word_end)) return false;
  const PtrVar a = r.ptr_local(nc::past(blank)), b = r.ptr_local(word_end);
  return r.in_set(u.current_words, u.inp, a, b);
}

// A written ending put on a stem whose vowels are back takes back vowels
// where it was written with the front ones the abbreviation's letters'
// names ask for (3 kk:llä, 5000 rpm:llä: kuukaudella, kierroksella, where
// kuukaudellä was said).
void back_ending(rvm::Rule& r, const FinAbbrUses& u, uint32_t from, uint32_t to) {
  chars::Run v;
  if (!chars::between(r, u.inp, from, to, v)) return;
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  for (int k = 0; k < v.n; ++k)
    for (int i = 0; i < u.front_vowels.count && i < u.back_vowels.count; ++i) {
      if (r.token_name(v.t[k], u.inp) != u.front_vowels.data()[i]) continue;
      a.set(r, rvm::tok_left(v.t[k]));
      b.set(r, rvm::tok_right(v.t[k]));
      const uint8_t back = static_cast<uint8_t>(u.back_vowels.data()[i]);
      r.insert(u.inp, 1, &back, a, b);
      break;
    }
}

// The entry's action is a weekday's.
bool is_weekday(const FinAbbrUses& u, int32_t action) {
#define FIN_ABBR_WEEKDAY_IS(X, n) || action == u.a_##n
  return false FIN_ABBR_WEEKDAYS(FIN_ABBR_WEEKDAY_IS, X);
#undef FIN_ABBR_WEEKDAY_IS
}

// A weekday written with a capital, as a heading or a sentence opens with
// it ("Ma 4.1.", "Su klo 12", "Ma–Pe 8–16"), is read where a weekday
// stands: before a date or a time, or joined to another weekday by a dash
// (which the first of them leaves as a blank). Elsewhere a capital Ma, La
// or Su is a word or a name ("Ma olen", "La Paz", "Su Li"), which the
// small forms never are.
bool capital_weekday_stands(rvm::Rule& r, const FinAbbrUses& u, const PtrVar& start, const PtrVar& end,
                            bool number_follows) {
  namespace nc = lang_common::text::numbers;
  if (number_follows) return true;
  // klo or kello after it, its period perhaps between.
  const PtrVar at = r.ptr_local(end.get());
  r.consume(u.period, at);
  uint32_t word_end = 0;
  if (lang_common::text::pass_all(r, u.before_number, at) > 0 && letters_from(r, u, at.get(), &word_end)) {
    uint32_t spelled = 0;
    if ((nc::spells_any_case(r, u.inp, at.get(), u.clock_short, &spelled) ||
         nc::spells_any_case(r, u.inp, at.get(), u.e_kello, &spelled)) &&
        spelled == word_end)
      return true;
  }
  // A dash and another weekday after it.
  const uint32_t joint = nc::char_after(r, u.inp, end.get());
  bool joined = false;
  for (const rvm::use::Text& d : u.day_joint) joined = joined || (joint != 0 && r.token_named(joint, d));
  if (joined && letters_from(r, u, nc::past(joint), &word_end)) {
    const PtrVar a = r.ptr_local(nc::past(joint)), b = r.ptr_local(word_end);
    if (is_weekday(u, r.lookup(u.abbreviations, a, b))) return true;
  }
  // A weekday read out before it, a dash or the blank the dash left
  // between them.
  const uint32_t before = nc::char_before(r, u.inp, start.get());
  joined = before != 0 && r.token_named(before, u.blank);
  for (const rvm::use::Text& d : u.day_joint) joined = joined || (before != 0 && r.token_named(before, d));
  if (!joined) return false;
  uint32_t from = nc::before(before);
  for (uint32_t t; (t = nc::char_before(r, u.inp, from)) != 0 && r.token_is(t, u.letter);) from = nc::before(t);
  if (from == nc::before(before)) return false;
  const rvm::use::Text* days[] = {
#define FIN_ABBR_WEEKDAY_TEXT(X, n) &u.e_##n,
      FIN_ABBR_WEEKDAYS(FIN_ABBR_WEEKDAY_TEXT, X)
#undef FIN_ABBR_WEEKDAY_TEXT
  };
  for (const rvm::use::Text* day : days) {
    uint32_t spelled = 0;
    if (nc::spells_any_case(r, u.inp, from, *day, &spelled) && spelled == nc::before(before)) return true;
  }
  return false;
}

// The weekday's expansion, or null where the action is no weekday's.
const rvm::use::Text* weekday_text(const FinAbbrUses& u, int32_t action) {
#define FIN_ABBR_WEEKDAY_TEXT_OF(X, n) \
  if (action == u.a_##n) return &u.e_##n;
  FIN_ABBR_WEEKDAYS(FIN_ABBR_WEEKDAY_TEXT_OF, X)
#undef FIN_ABBR_WEEKDAY_TEXT_OF
  return nullptr;
}

// A span of days joined by a dash (ma-pe, Ma–Pe) is said from the first
// to the second, elative and illative (maanantaista perjantaihin), where
// the two days were said with nothing between them. The first day's
// expansion stands from first to last; the second is read out here too,
// in its case, and is a plain word when its turn comes. False, changing
// nothing, where no weekday follows the dash.
bool read_span_of_days(rvm::Rule& r, const FinAbbrUses& u, const PtrVar& first, const PtrVar& last) {
  namespace nc = lang_common::text::numbers;
  const uint32_t joint = nc::char_after(r, u.inp, last.get());
  bool joined = false;
  for (const rvm::use::Text& d : u.day_joint) joined = joined || (joint != 0 && r.token_named(joint, d));
  uint32_t word_end = 0;
  if (!joined || !letters_from(r, u, nc::past(joint), &word_end)) return false;
  const PtrVar a = r.ptr_local(nc::past(joint)), b = r.ptr_local(word_end);
  const rvm::use::Text* day = weekday_text(u, r.lookup(u.abbreviations, a, b));
  if (day == nullptr) return false;
  const ShortVar capital = r.short_local(r.token_is(r.next_token(a.get(), u.inp), u.upper) ? 1 : 0);
  if (!r.insert(*day, a, b)) return false;
  r.call(u.uppercase, a, capital);
  const PtrVar q = r.ptr_local();
  r.call(u.add_case, a, b, q, u.illative, u.singular);
  // The elative's two consonants close the stem's last syllable
  // (keskiviikosta).
  r.call(u.add_case, first, last, q, u.elative, u.singular);
  r.call(u.gradation, q, last);
  return true;
}

// One of the words stands read out before the token, a blank and perhaps
// the period its abbreviation kept between them (katso before s.).
bool read_before(const rvm::Rule& r, const FinAbbrUses& u, uint32_t start,
                 std::initializer_list<const rvm::use::Text*> words) {
  namespace nc = lang_common::text::numbers;
  const uint32_t blank = nc::char_before(r, u.inp, start);
  if (blank == 0 || !r.token_named(blank, u.blank)) return false;
  uint32_t to = nc::before(blank);
  if (const uint32_t c = nc::char_before(r, u.inp, to); c != 0 && r.token_named(c, u.period)) to = nc::before(c);
  for (const rvm::use::Text* w : words) {
    uint32_t from = 0;
    if (!nc::spells_before_any_case(r, u.inp, to, *w, &from)) continue;
    const uint32_t c = nc::char_before(r, u.inp, from);
    if (c == 0 || !r.token_is(c, u.letter)) return true;
  }
  return false;
}

// A measure written against its number (1km) is read while the number's
// words are no words yet, so the word stream does not show the number
// before it: on the input, only blanks and the expansion's letters stand
// between the number's end and the measure's.
template <typename Uses>
bool only_letters_between(const rvm::Rule& r, const Uses& u, uint32_t from, uint32_t to) {
  if (from == 0 || to == 0 || !r.on_stream(from, u.inp)) return false;
  for (int steps = 0; steps < 256; ++steps) {
    if (from == to || r.only_marks_between(from, to, u.inp)) return true;
    const uint32_t t = r.next_token(from, u.inp);
    if (t == 0 || !(r.token_is(t, u.letter) || r.token_named(t, u.blank))) return false;
    from = rvm::tok_right(t);
  }
  return false;
}

// The number before at is a lone one, which keeps the word after it in
// the nominative singular (1 km: yksi kilometri): the one's reader marks
// its word (decimal_number_word), a decimal number's with all its decimals
// zeros too (1,00 euro).
template <typename Uses>
bool after_lone_one(rvm::Rule& r, const Uses& u, uint32_t at) {
  const uint32_t word_at = r.context(at, u.word, rvm::leftwards);
  const uint32_t decimal = u.decimal_word.get(r);
  const bool on_words = decimal != 0 && word_at != 0 &&
                        (word_at == decimal || r.only_marks_between(word_at, decimal, u.word) ||
                         r.only_marks_between(decimal, word_at, u.word));
  return on_words || only_letters_between(r, u, decimal, at);
}

// The number before at was written as an ordinal: its period stays after
// the ordinal's word (3. krs: kolmas kerros).
bool after_ordinal_mark(const rvm::Rule& r, const FinAbbrUses& u, uint32_t at) {
  namespace nc = lang_common::text::numbers;
  uint32_t c = 0;
  for (int n = 0; n < lang_common::text::kMaxInputRun && (c = nc::char_before(r, u.inp, at)) != 0 &&
                  r.token_named(c, u.blank);
       ++n)
    at = nc::before(c);
  return c != 0 && r.token_named(c, u.period);
}

// A lens's power is written with its decimals (-2,50 D, +0,75 D): the
// point's word stands before one of the last two words of the number read
// before at, whose D a power of none (3D) leaves to the letter.
bool after_decimals(const rvm::Rule& r, const FinAbbrUses& u, uint32_t at) {
  namespace nc = lang_common::text::numbers;
  for (int word = 0; word < 2; ++word) {
    uint32_t c = 0;
    while ((c = nc::char_before(r, u.inp, at)) != 0 && r.token_named(c, u.blank)) at = nc::before(c);
    for (int k = 0; k < lang_common::text::kMaxInputRun; ++k) {
      if ((c = nc::char_before(r, u.inp, at)) == 0 || r.token_named(c, u.blank)) break;
      at = nc::before(c);
    }
    if (nc::spells_before(r, u.inp, at, u.point_word)) return true;
  }
  return false;
}

// A slash set apart by blanks between an amount's measure, read up to at,
// and a second amount (takuu 2 v / 30 000 km, 30 000 km / 24 kk) joins two
// limits, whichever comes first: tai, where the slash was named. The
// product's sign there is a size's or a force's times (20 cm × 30 cm, 5 N
// × 2 m: kertaa), where its name was said.
void read_sign_between_amounts(rvm::Rule& r, const FinAbbrUses& u, uint32_t at) {
  namespace nc = lang_common::text::numbers;
  uint32_t c = nc::char_after(r, u.inp, at);
  for (int n = 0; n < lang_common::text::kMaxInputRun && c != 0 && r.token_is(c, u.letter); ++n)
    c = nc::char_after(r, u.inp, nc::past(c));
  if (c == 0 || !r.token_named(c, u.before_number)) return;
  const uint32_t sign = nc::char_after(r, u.inp, nc::past(c));
  const bool slash = sign != 0 && r.token_named(sign, u.slash);
  if (sign == 0 || !(slash || r.token_named(sign, u.times_sign))) return;
  const uint32_t blank = nc::char_after(r, u.inp, nc::past(sign));
  if (blank == 0 || !r.token_named(blank, u.before_number)) return;
  const uint32_t digit = nc::char_after(r, u.inp, nc::past(blank));
  if (digit == 0 || !r.token_is(digit, u.digit)) return;
  const PtrVar from = r.ptr_local(nc::before(sign)), to = r.ptr_local(nc::past(sign));
  r.insert(slash ? u.or_word : u.e_kertaa, from, to);
}

// What an entry inserts and how it finishes: the harmony of a measure
// word (0 none), the case and number of the next word, the gradation of
// the stem before a written ending, whether its period keeps the
// sentence open.
struct Reading {
  const Text* expansion = nullptr;
  int16_t harmony = 0;
  bool inflected = false;
  bool graded = false;
  bool compound = false;
  bool open = false;
};

bool fin_abbr(rvm::Rule& r, const FinAbbrUses& u, PtrVar start, PtrVar end) {
  const int32_t action = r.lookup(u.abbreviations, start, end);
  if (action < 0) return false;
  u.match_left.set(r, start.get());
  u.match_right.set(r, end.get());
  const uint32_t first = r.next_token(start.get(), u.inp);
  const ShortVar capital = r.short_local(r.token_is(first, u.upper) ? 1 : 0);
  const bool after_number = u.previous_kind.get(r) == u.number_kind.get(r);
  const int16_t front = u.front.get(r), back = u.back.get(r);
  // A tyre's speed letter after its rim and load index is the letter
  // (205/55 R16 91V, 94W: volttia and wattia were said), and so is a motor
  // oil's W (5W-30).
  if ((action == u.a_voltti || action == u.a_watti) && after_number &&
      (lang_common::text::after_tyre_rim(r, u, start, u.previous_word) ||
       (action == u.a_watti && lang_common::text::oil_grade_at(r, u, start.get(), end.get()))))
    return false;
  const uint32_t next = r.next_token(end.get(), u.inp);
  const bool period_follows = r.token_named(next, u.period);
  // Asks a test of the period after the token (the sentence end, or
  // whether the abbreviation is read there); for a reading that leads
  // into the words after it, as the sentence end will judge that period
  // once the reading is made.
  auto asks = [&](const rvm::use::Rule& test, bool open) {
    const int16_t was = u.abbr_kind.get(r);
    if (open) u.abbr_kind.set(r, u.open_kind.get(r));
    const bool held = r.call(test, u.match_right);
    u.abbr_kind.set(r, was);
    return held;
  };
  Reading m;
#define FIN_ABBR_CASE(X, n) \
  if (action == u.a_##n) {  \
    m.expansion = &u.e_##n; \
    m.harmony = harmony;    \
    m.inflected = inflected; \
    m.graded = graded;      \
    m.open = open;          \
  }
  {
    int16_t harmony = 0;
    bool inflected = false, graded = false, open = false;
    FIN_ABBR_PLAIN(FIN_ABBR_CASE, X)
    open = true;
    FIN_ABBR_OPEN(FIN_ABBR_CASE, X)
    open = false;
    harmony = back;
    FIN_ABBR_MEASURE_BACK(FIN_ABBR_CASE, X)
    harmony = front;
    FIN_ABBR_MEASURE_FRONT(FIN_ABBR_CASE, X)
    harmony = 0;
    inflected = true;
    FIN_ABBR_INFLECTED(FIN_ABBR_CASE, X)
    inflected = false;
    harmony = back;
    graded = true;
    FIN_ABBR_GRADED(FIN_ABBR_CASE, X)
    harmony = front;
    FIN_ABBR_GRADED_FRONT(FIN_ABBR_CASE, X)
  }
#undef FIN_ABBR_CASE
  // The m after a span's hours is its minutes (RA 5h 35m, 2 h 15 m:
  // viisitoista minuuttia), where metriä was said.
  if (action == u.a_metri && after_number &&
      lang_common::text::after_span_hours(r, u, start, u.previous_word, u.span_hours)) {
    m.expansion = &u.e_minuutti;
    m.harmony = back;
    m.graded = true;
  }
  // A message's small t. before a name, no number before it, is its
  // greeting (t. Liisa: terveisin Liisa); read as the ton, tonnia was said.
  if (action == u.a_tonni && !after_number && period_follows && capital.get(r) == 0) {
    const PtrVar at = r.ptr_local(end.get());
    r.consume(u.period, at);
    if (lang_common::text::pass_all(r, u.before_number, at) > 0 && next_on(r, u.inp, at, u.upper)) {
      m.expansion = &u.e_terveisin;
      m.open = true;
    }
  }
  // After a number, or where the period after them ends no sentence.
#define FIN_ABBR_COUNTED_CASE(X, n)                                     \
  if (action == u.a_##n && m.expansion == nullptr) {                    \
    if (!after_number && (unit || r.call(u.ambiguous, u.match_right))) return false; \
    m.expansion = &u.e_##n;                                             \
    m.harmony = harmony;                                                \
    m.graded = graded;                                                  \
  }
  {
    int16_t harmony = back;
    bool graded = false, unit = false;
    FIN_ABBR_COUNTED_BACK(FIN_ABBR_COUNTED_CASE, X)
    harmony = front;
    FIN_ABBR_COUNTED_FRONT(FIN_ABBR_COUNTED_CASE, X)
    harmony = back;
    graded = true;
    FIN_ABBR_COUNTED_GRADED(FIN_ABBR_COUNTED_CASE, X)
    graded = false;
    unit = true;
    FIN_ABBR_UNIT_BACK(FIN_ABBR_COUNTED_CASE, X)
    graded = true;
    FIN_ABBR_UNIT_GRADED(FIN_ABBR_COUNTED_CASE, X)
    graded = false;
    harmony = front;
    FIN_ABBR_UNIT_FRONT(FIN_ABBR_COUNTED_CASE, X)
  }
#undef FIN_ABBR_COUNTED_CASE
  // A capital N after a number is the newton (5 N: viisi newtonia), where
  // its letter was said; with a period inside the sentence it is noin.
  if (action == u.a_noin && capital.get(r) == 1 && after_number &&
      (!period_follows || r.call(u.sentence_end, u.match_right))) {
    m.expansion = &u.e_newtoni;
    m.harmony = back;
  }
  // A capital A after a number is the ampere where the placement test
  // finds a current's word before it (sulake 16 A: kuusitoista ampeeria),
  // where its letter was said; a staircase's letter after a street's
  // number stays the letter (Kotikatu 5 A). With its written ending the
  // current's word may come after it (16 A:n sulake: ampeerin), where the
  // letter's name took the ending.
  if (action == u.a_ampeeri) {
    if (!after_number || (!lang_common::text::ampere_placed(r, u, start, end) &&
                          !(r.token_named(r.token_before(start.get(), u.inp), u.blank) &&
                            current_word_after_ending(r, u, end.get()))))
      return false;
    m.expansion = &u.e_ampeeri;
    m.harmony = back;
  }
  // A drink's per cent by volume written with its word's short form before
  // the sign after a number (12 til-%: kaksitoista tilavuusprosenttia),
  // where til was said as a word and the sign's name after it in the
  // nominative: the hyphen and the sign go with the short form.
  const PtrVar sign_end = r.ptr_local();
  if (action == u.a_tilavuusprosentti) {
    const uint32_t sign = r.token_named(next, u.hyphen) ? r.next_token(rvm::tok_right(next), u.inp) : 0;
    if (!after_number || sign == 0 || !r.token_named(sign, u.percent_sign)) return false;
    sign_end.set(r, rvm::tok_right(sign));
    m.expansion = &u.e_tilavuusprosentti;
    m.harmony = back;
  }
  // A drink's alk. after its per cent (12 % alk.) is the alcohol it
  // counts, alkoholia, where alkaen was said.
  if (action == u.a_alkaen && lang_common::text::word_before_in(r, u, start.get(), u.alcohol_before))
    m.expansion = &u.e_alkoholia;
  // A capital N. before a name's capital is an initial (N. Virtanen: än),
  // where noin was said; before a number it stays noin (N. 50 henkeä).
  if (action == u.a_noin && capital.get(r) == 1 && !after_number && m.expansion == nullptr && period_follows) {
    const PtrVar at = r.ptr_local(end.get());
    r.consume(u.period, at);
    if (lang_common::text::pass_all(r, u.before_number, at) > 0 && next_on(r, u.inp, at, u.upper)) return false;
  }
#define FIN_ABBR_WITH_PERIOD_CASE(X, n)                              \
  if (action == u.a_##n && m.expansion == nullptr) {                 \
    if (!period_follows || asks(u.sentence_end, true)) return false; \
    m.expansion = &u.e_##n;                                          \
    m.open = true;                                                   \
  }
  FIN_ABBR_WITH_PERIOD_OPEN(FIN_ABBR_WITH_PERIOD_CASE, X)
#undef FIN_ABBR_WITH_PERIOD_CASE
#define FIN_ABBR_WITH_PERIOD_CLOSING_CASE(X, n) \
  if (action == u.a_##n) {                      \
    if (!period_follows) return false;          \
    m.expansion = &u.e_##n;                     \
  }
  FIN_ABBR_WITH_PERIOD_CLOSING(FIN_ABBR_WITH_PERIOD_CLOSING_CASE, X)
#undef FIN_ABBR_WITH_PERIOD_CLOSING_CASE
  if (action == u.a_kilowattitunti || action == u.a_megawattitunti) {
    m.expansion = action == u.a_kilowattitunti ? &u.e_kilowatti : &u.e_megawatti;
    m.harmony = back;
    m.graded = true;
    m.compound = true;
  }
  if (action == u.a_millimetri) {
    // Without its period a measure word; with it "muun muassa", unless the
    // period ends the sentence after a number.
    const bool measure = !period_follows || (r.call(u.sentence_end, u.match_right) && after_number);
    m.expansion = measure ? &u.e_millimetri : &u.e_muun_muassa;
    m.harmony = measure ? front : 0;
    m.open = !measure;
  }
  // Blanks and a digit after the token, or after its period: a number
  // follows it.
  const auto number_at = [&](bool past_period) {
    const PtrVar at = r.ptr_local(end.get());
    if (past_period) r.consume(u.period, at);
    return lang_common::text::pass_all(r, u.before_number, at) > 0 && next_on(r, u.inp, at, u.digit);
  };
  const bool number_after = number_at(false), number_follows = number_after || number_at(true);
  // A date after the token and its period (s. 12.3.1940): a day and a
  // month, each with its point.
  const auto date_follows = [&] {
    const PtrVar at = r.ptr_local(end.get());
    if (!r.consume(u.period, at) || lang_common::text::pass_all(r, u.before_number, at) == 0) return false;
    for (int part = 0; part < 2; ++part) {
      int digits = 0;
      while (digits < 3 && next_on(r, u.inp, at, u.digit) && lang_common::text::past_one(r, u, at, at)) ++digits;
      if (digits == 0 || digits > 2 || !r.consume(u.period, at)) return false;
    }
    return true;
  };
  // A year after the token and its period (k. 1867): four digits, the
  // first a one or a two.
  const auto year_follows = [&] {
    constexpr int kYearDigits = 4;
    const PtrVar at = r.ptr_local(end.get());
    if (!r.consume(u.period, at) || lang_common::text::pass_all(r, u.before_number, at) == 0) return false;
    const uint32_t first = r.next_token(at.get(), u.inp);
    if (!(r.token_is(first, u.one) || r.token_is(first, u.two))) return false;
    int digits = 0;
    while (digits <= kYearDigits && next_on(r, u.inp, at, u.digit) && lang_common::text::past_one(r, u, at, at))
      ++digits;
    return digits == kYearDigits;
  };
  // An announcement's born and died before their dates (s. 12.3.1940 k.
  // 2.1.2027), where the page was read and the k spelled, and a parish
  // record's died before its year (k. 1867); k is nothing else.
  if (action == u.a_kuollut && !date_follows() && !year_follows()) return false;
  // The price each is said aa before its amount (à 15,90 €); the letter
  // alone keeps its name. A flight level's letters likewise stand before
  // its number (FL 350); alone they are spelled, and so after the flight
  // level's word, which said them already (lentopinnalle FL 120: the word
  // was said twice). So does an infantry regiment's JR (JR 7).
  if ((action == u.a_a_hinta || action == u.a_lentopinta || action == u.a_postilokero ||
       action == u.a_jalkavakirykmentti) &&
      !number_after)
    return false;
  // as. is the inhabitants only after their count; else a word (as).
  if (action == u.a_asukasta && !after_number) return false;
  // So are a flat's bedrooms (2 mh: kaksi makuuhuonetta).
  if (action == u.a_makuuhuonetta && !after_number) return false;
  // vt before a number with no period is a main road's (vt 4:llä: valtatie
  // neljällä), where virkaa tekevä was read.
  if (action == u.a_virkaa_tekeva && !period_follows && number_after) {
    m = Reading{};
    m.expansion = &u.e_valtatie;
  }
  if (action == u.a_lentopinta && lang_common::text::word_before_in(r, u, start.get(), u.flight_level_words))
    return false;
  // A lens's addition before its signed or bare power (ADD +2,00, ADD 1,5):
  // lisä, where its letters were read as a word; elsewhere the disorder's
  // letters stay.
  if (action == u.a_lisa) {
    const PtrVar at = r.ptr_local(end.get());
    if (lang_common::text::pass_all(r, u.before_number, at) > 0 && !r.consume(u.plus, at)) r.consume(u.minus, at);
    if (!next_on(r, u.inp, at, u.digit)) return false;
  }
  // The small min with its period before an amount, no number before it,
  // is a forecast's or a data sheet's lowest (min. 12 °C, min. -3 °C), as
  // its capital is; after a number it stays the minute (15 min.).
  if (action == u.a_minuutti && !after_number && period_follows) {
    const PtrVar at = r.ptr_local(end.get());
    r.consume(u.period, at);
    if (lang_common::text::pass_all(r, u.before_number, at) > 0) r.consume(u.minus, at);
    if (next_on(r, u.inp, at, u.digit)) {
      m = Reading{};
      m.expansion = &u.e_minimi;
      m.open = true;
    }
  }
  // The x between two numbers is the product's or the size's (3 x 12:
  // kolme kertaa kaksitoista), and between a number and a rate's period a
  // dose's (3 x päivässä); elsewhere it is the letter (äks was said). The
  // period may be written short after a slash (1 krt/vko).
  const auto rate_period_after = [&] {
    const PtrVar at = r.ptr_local(end.get());
    uint32_t word_end = 0;
    if ((!r.consume(u.slash, at) && lang_common::text::pass_all(r, u.before_number, at) == 0) ||
        !letters_from(r, u, at.get(), &word_end))
      return false;
    const PtrVar to = r.ptr_local(word_end);
    return r.in_set(u.rate_periods, u.inp, at, to);
  };
  if (action == u.a_kertaa) {
    if (!after_number || !(number_after || rate_period_after())) return false;
    m.expansion = &u.e_kertaa;
  }
  // Once before a rate's period (1 x päivässä, 1 krt viikossa, 1 krt/vko)
  // is yhden kerran, as 1 kerran is read, where yksi kertaa and yksi kerta
  // were said.
  const PtrVar one_from = r.ptr_local(), one_to = r.ptr_local();
  if ((action == u.a_kertaa || action == u.a_kerta) && after_number && !number_after && rate_period_after() &&
      after_lone_one(r, u, start.get())) {
    namespace nc = lang_common::text::numbers;
    const uint32_t blank = nc::char_before(r, u.inp, start.get());
    uint32_t from = 0;
    if (blank != 0 && r.token_named(blank, u.blank) &&
        nc::spells_before_any_case(r, u.inp, nc::before(blank), u.one_word, &from)) {
      one_from.set(r, from);
      one_to.set(r, nc::before(blank));
      m.expansion = &u.kerran;
    }
  }
  if (is_weekday(u, action) && capital.get(r) == 1 && !capital_weekday_stands(r, u, start, end, number_follows))
    return false;
  // An ad's p. is the telephone before a number that opens with zero (p.
  // 040 123 4567), a letter or an initial elsewhere.
  // A p. after an edition's ordinal or its word (2. p., 2. uud. p.) is the
  // edition, painos, where its letter was said.
  if (action == u.a_telephone_p && period_follows &&
      lang_common::text::word_before_in(r, u, start.get(), u.edition_before)) {
    m.expansion = &u.e_painos;
  } else if (action == u.a_telephone_p && after_number && !number_follows &&
             !after_ordinal_mark(r, u, start.get())) {
    // After a count with no number after it a league table's or a test's
    // points (45 p.: neljäkymmentäviisi pistettä), where the letter was said.
    m.expansion = &u.pistetta;
  } else if (action == u.a_telephone_p) {
    const PtrVar at = r.ptr_local(end.get());
    r.consume(u.period, at);
    if (!(lang_common::text::pass_all(r, u.before_number, at) > 0 && r.consume(u.zero, at) &&
          next_on(r, u.inp, at, u.digit)))
      return false;
    m.expansion = &u.e_puhelin;
    m.open = true;
  }
  // After katso or vertaa the s. is the page whatever its number looks
  // like (Ks. s. 12.3.: sivu, where it was read as born on a date).
  if (action == u.a_sivu && date_follows() && !read_before(r, u, start.get(), {&u.e_katso, &u.e_vertaa})) {
    m.expansion = &u.e_syntynyt;
    m.open = true;
  } else if (action == u.a_sivu) {
    // Before a number a page. After one, with none after it, the symbol of
    // the second, which takes no period of its own (5 s, a sentence's
    // period after it: Odota 5 s.); with a period inside the sentence the
    // pages, counted (300 s. kuvia: sivua). Else only before a period
    // inside the sentence.
    // At a sentence's end a book's word a few words before tells the pages
    // (Kirja, nidottu, 88 s.: sivua), where the seconds were said.
    constexpr int kBookReach = 2;
    if (after_number && !number_follows) {
      const bool symbol = !period_follows || (r.call(u.sentence_end, u.match_right) &&
                                              !lang_common::text::word_earlier_in(r, u, start.get(), u.book_words,
                                                                                  kBookReach));
      m.expansion = symbol ? &u.e_sekunti : &u.e_sivu;
      m.harmony = back;
      m.graded = symbol;
    } else {
      if (!number_after && r.call(u.ambiguous, u.match_right)) return false;
      m.expansion = &u.e_sivu;
    }
  }
  // After a number with none after it the second reading, whatever the
  // period after it (30 v. vanha: kolmekymmentä vuotta); before a number
  // or a period inside the sentence the first (v. 1999, ml. Matti).
  // After an age's or a range's number a number that is no year (7-11 v.
  // 10 €) leaves the years counted, where vuonna was said; a year after
  // it (5.3. v. 1990) is still the year's.
  const bool counted_years = action == u.a_vuonna && after_number && number_follows && !year_follows();
#define FIN_ABBR_BY_NUMBER_CASE(X, n, p)           \
  if (action == u.a_##n) {                        \
    if (((number_follows && !counted_years) || !after_number) && !asks(u.ambiguous, !after_number)) { \
      m.expansion = &u.e_##n;                     \
      m.open = true;                              \
    } else {                                      \
      if (!after_number) return false;            \
      m.expansion = &u.e_##p;                     \
      m.harmony = back;                           \
    }                                             \
  }
  FIN_ABBR_BY_NUMBER(FIN_ABBR_BY_NUMBER_CASE, X)
#undef FIN_ABBR_BY_NUMBER_CASE
  // After a number with none after it, op is a course's credits (5 op:
  // viisi opintopistettä), said opus only before a work's number (op. 43).
  if (action == u.a_dioptria && !after_decimals(r, u, start.get())) return false;
  if (action == u.a_opus && after_number && !number_follows) {
    m.expansion = &u.opintopistetta;
    m.open = false;
  }
  // A floor is counted by its ordinal (3. krs: kolmas kerros); after a
  // count the rows of a knitting pattern are in the partitive (20 krs:
  // kaksikymmentä kerrosta), where kerros was said.
  if (action == u.a_kerros && after_number && !after_ordinal_mark(r, u, start.get())) m.expansion = &u.kerrosta;
  // The entries written as a partitive (kuukautta, vuorokautta,
  // kappaletta, the years' vuotta, a rate's first word, a recipe's spoons)
  // are the nominative singular after a lone one (1 kk: yksi kuukausi, 1
  // fps: yksi ruutu sekunnissa, 1 tl: yksi teelusikallinen), where yksi
  // kuukautta was said, and vuott without the vowel a measure word takes
  // after a one.
  if (after_number && after_lone_one(r, u, end.get())) {
    const rvm::use::Text* counted[][2] = {{&u.e_kuukautta, &u.kuukausi},
                                          {&u.e_vuorokautta, &u.vuorokausi},
                                          {&u.e_kappaletta, &u.kappale},
                                          {&u.e_vuotta, &u.vuosi},
                                          {&u.opintopistetta, &u.opintopiste},
                                          {&u.e_ruutua_sekunnissa, &u.ruutu_sekunnissa},
                                          {&u.e_kierrosta_minuutissa, &u.kierros_minuutissa},
                                          {&u.e_lyontia_minuutissa, &u.lyonti_minuutissa},
                                          {&u.e_pistetta_tuumalle, &u.piste_tuumalle},
                                          {&u.e_sivua_minuutissa, &u.sivu_minuutissa},
                                          {&u.e_makuuhuonetta, &u.makuuhuone},
                                          {&u.e_ruokalusikallista, &u.ruokalusikallinen},
                                          {&u.e_teelusikallista, &u.teelusikallinen},
                                          {&u.kerrosta, &u.e_kerros},
                                          {&u.pistetta, &u.piste}};
    for (const auto& [partitive, singular] : counted)
      if (m.expansion == partitive) {
        m.expansion = singular;
        m.harmony = 0;
      }
  }
  // After the times an x counts (2 x kk, 3 x vko: kaksi kertaa kuukaudessa,
  // kolme kertaa viikossa) the period is the rate's, in the inessive, as
  // after a slash (2 krt/kk), where the partitive after a count was said.
  // The periods are read by place in the order of their actions here.
  if (read_before(r, u, start.get(), {&u.e_kertaa, &u.kerran})) {
    const int32_t periods[] = {u.a_kuukautta, u.a_vuorokautta, u.a_viikko, u.a_paiva};
    for (std::size_t k = 0; k < std::size(periods) && k < u.times_periods.member.size(); ++k)
      if (action == periods[k]) {
        m.expansion = &u.times_periods.member[k];
        m.harmony = 0;
      }
  }
  // A case ending after the count of months or days is said on the
  // word's stem (2 kk:n kahden kuukauden): put after the partitive, it
  // said kuukauttan. So is a floor's (3. krs:ssa kolmannessa kerroksessa,
  // where kerrosssa was said).
  const PtrVar written_end = r.ptr_local();
  const bool written = r.call(u.written_ending, end, written_end, r.short_local(0), r.short_local(0));
  if (r.token_named(next, u.ending_mark)) {
    if (action == u.a_kuukautta) m.expansion = &u.kuukausi_stem;
    if (action == u.a_vuorokautta) m.expansion = &u.vuorokausi_stem;
    if (action == u.a_kerros) m.expansion = &u.kerros_stem;
    // ... and a count of times (2 krt:n kahden kerran, 8 krt:lta
    // kahdeksalta kerralta), whose rt the gradation leaves: kertan was said.
    if (action == u.a_kerta) m.expansion = &u.kerta_stem;
    // So is a count of years (2 v:n kokemus: kahden vuoden), where vuottn
    // was said.
    if (action == u.a_vuonna && m.expansion == &u.e_vuotta) m.expansion = &u.vuosi_stem;
  }
  // A resolution is one only after its number (600 dpi); alone the letters.
  if (action == u.a_pistetta_tuumalle && !after_number) return false;
  // Pages a minute only after a number with a printer's word a few words
  // before it (tulostin 20 ppm); else the parts per million's letters.
  constexpr int kPrinterReach = 4;
  if (action == u.a_sivua_minuutissa &&
      !(after_number && lang_common::text::word_earlier_in(r, u, start.get(), u.printer_words, kPrinterReach)))
    return false;
  // A rate's two words take a written ending on the first, which counts,
  // and say the second after it (60 fps:n kuudenkymmenen ruudun
  // sekunnissa, where ruutua sekunnissan was said), as a speed's unit
  // does (50 km/h:n).
  const Text* rate_second = nullptr;
  if (written) {
    if (action == u.a_ruutua_sekunnissa) m.expansion = &u.ruutu_stem;
    if (action == u.a_kierrosta_minuutissa) m.expansion = &u.kierros_stem;
    if (action == u.a_lyontia_minuutissa) m.expansion = &u.lyonti_stem;
    if (action == u.a_pistetta_tuumalle) m.expansion = &u.piste_stem;
    if (action == u.a_sivua_minuutissa) m.expansion = &u.sivu_stem;
    if (action == u.a_makuuhuonetta) m.expansion = &u.makuuhuone_stem;
    if (action == u.a_ruutua_sekunnissa) rate_second = &u.a_second;
    if (action == u.a_kierrosta_minuutissa || action == u.a_lyontia_minuutissa || action == u.a_sivua_minuutissa)
      rate_second = &u.a_minute;
    if (action == u.a_pistetta_tuumalle) rate_second = &u.an_inch;
  }
  const bool back_stem = written && (m.expansion == &u.kuukausi_stem || m.expansion == &u.vuorokausi_stem ||
                                     m.expansion == &u.vuosi_stem ||
                                     m.expansion == &u.kerros_stem || m.expansion == &u.kerta_stem ||
                                     m.expansion == &u.ruutu_stem ||
                                     m.expansion == &u.kierros_stem || m.expansion == &u.sivu_stem);
  // A count of months or days joined by a hyphen to the word after it is
  // that compound's first part, in the nominative (kk-erä: kuukausi erä,
  // 2 pv-sakkoa: päivä sakkoa, where kuukautta erä and päivää sakkoa were
  // said).
  // So is a parish's (srk-talolla: seurakunta talolla), and a taxi's or an
  // allowance's kilometre (km-taksa, km-korvaus: kilometri taksa, where
  // kilometriä taksa was said).
  const bool compound_first = (action == u.a_kuukautta || action == u.a_vuorokautta || action == u.a_paiva ||
                               action == u.a_seurakunta || action == u.a_kilometri) &&
                              r.token_named(next, u.hyphen) &&
                              r.token_is(r.next_token(rvm::tok_right(next), u.inp), u.letter);
  if (compound_first) {
    if (action == u.a_kuukautta || action == u.a_vuorokautta)
      m.expansion = action == u.a_kuukautta ? &u.kuukausi : &u.vuorokausi;
    m.harmony = 0;
  }
  // A refused insertion (no valid range) leaves the token as it was and
  // the rule fails, so the token is read in another way.
  if (m.expansion == nullptr || !r.insert(*m.expansion, u.match_left, u.match_right)) return false;
  if (one_from.get() != 0) r.insert(u.one_genitive, one_from, one_to);
  if (m.compound) {
    // The second part after the first, a blank between them.
    r.insert_before(u.compound_joint, u.match_right);
    r.insert_before(u.e_kilowattitunti, u.match_right);
  }
  if (sign_end.get() != 0) r.erase(u.inp, u.match_right, sign_end);
  if (back_stem) back_ending(r, u, end.get(), written_end.get());
  if (rate_second != nullptr) r.insert_after(*rate_second, written_end);
  r.call(u.uppercase, u.match_left, capital);
  if (is_weekday(u, action)) {
    const PtrVar first = r.ptr_local(u.match_left.get(r)), last = r.ptr_local(u.match_right.get(r));
    read_span_of_days(r, u, first, last);
  }
  // A solar array's peak power is its watts' huipputehoa (5 kWp: viisi
  // kilowattia huipputehoa), where its letters were spelled.
  if (action == u.a_kilowatti_huipputehoa || action == u.a_watti_huipputehoa)
    r.insert_after(u.peak_power, u.match_right);
  if (m.harmony != 0) {
    const ShortVar h = r.short_local(m.harmony);
    r.call(u.measure, u.match_right, h);
  } else if (m.inflected) {
    u.abbr_kind.set(r, u.inflected_kind.get(r));
    r.call(u.inflect, u.match_right);
  }
  if (m.graded) r.call(u.gradation, end, u.ending_end);
  if (after_number) read_sign_between_amounts(r, u, u.match_right.get(r));
  // Read by the sentence end when the period after the token is judged.
  if (m.open) u.abbr_kind.set(r, u.open_kind.get(r));
  return true;
}

#define ADD_CASE_AND_NUM_USES(X) X(Rule, get, "get_abbr_case_and_num") X(Rule, modify, "modify_abbr")
RVM_USES(AddCaseAndNumUses, ADD_CASE_AND_NUM_USES);

// The expansion takes the case and number of the word after it.
bool add_abbr_case_and_num(rvm::Rule& r, const AddCaseAndNumUses& u, PtrVar at) {
  const ShortVar c = r.short_local(0), n = r.short_local(0);
  r.call(u.get, at, c, n);
  r.call(u.modify, at, c, n);
  return true;
}

#define GET_CASE_AND_NUM_USES(X)                   \
  X(Stream, inp, "inp")                            \
  X(Value, letter, "inp.character_type=letter")    \
  X(Value, digit, "inp.character_type=digit")      \
  X(Value, punct, "inp.character_type=punct")      \
  X(Text, blank, "blank")                          \
  X(Short, nominative, "nominative_case")          \
  X(Short, singular, "singular_number")            \
  X(Text, period, "abbr.separator")                \
  X(Rule, next_word, "find_next_word")             \
  X(Rule, case_and_num, "get_case_and_num")
RVM_USES(GetCaseAndNumUses, GET_CASE_AND_NUM_USES);

// The letters of a word that the quotes or brackets opening it part from
// the blanks before it ("ns. ”asiantuntijoita”", "ko. (asiasta)"), which
// the next-word finder, passing blanks only, does not reach.
bool opened_word(const rvm::Rule& r, const GetCaseAndNumUses& u, uint32_t from, uint32_t* start, uint32_t* end) {
  namespace nc = lang_common::text::numbers;
  uint32_t a = from, after = 0;
  int blanks = 0, marks = 0;
  for (; nc::spells(r, u.inp, a, u.blank, &after); a = after) ++blanks;
  for (uint32_t t; marks < kMaxLetterRun && (t = nc::char_after(r, u.inp, a)) != 0 && !r.token_is(t, u.letter) &&
                   !r.token_is(t, u.digit) && !r.token_is(t, u.punct) && !r.token_named(t, u.blank);
       a = nc::past(t))
    ++marks;
  if (blanks == 0 || marks == 0) return false;
  uint32_t b = a;
  for (uint32_t t; (t = nc::char_after(r, u.inp, b)) != 0 && r.token_is(t, u.letter);) b = nc::past(t);
  if (nc::same_place(r, u.inp, a, b)) return false;
  *start = a;
  *end = b;
  return true;
}

// The nominative singular, unless the next word shows another. The
// abbreviation's own period is still after it ("ko. talossa"): the next
// word is the one after that period, and after the quotes or brackets
// that open it.
bool get_abbr_case_and_num(rvm::Rule& r, const GetCaseAndNumUses& u, PtrVar at, ShortVar c, ShortVar n) {
  c.set(r, u.nominative.get(r));
  n.set(r, u.singular.get(r));
  const PtrVar from = r.ptr_local(at.get()), s = r.ptr_local(), t = r.ptr_local();
  r.consume(u.period, from);
  uint32_t a = 0, b = 0;
  if (r.call(u.next_word, from, s, t)) {
    r.call(u.case_and_num, s, t, c, n);
  } else if (opened_word(r, u, from.get(), &a, &b)) {
    s.set(r, a);
    t.set(r, b);
    r.call(u.case_and_num, s, t, c, n);
  }
  return true;
}

// The last words of inflected expansions whose stem before an ending is
// not the word itself; their stems are in the data.
#define FIN_ABBR_STEMS(R, X) R(X, kyseinen) R(X, asianomainen) R(X, edellinen) R(X, oleva)
#define FIN_ABBR_STEM_ROW(X, w)                                                                   \
  X(Action, w_##w, "abbreviation_stems:" #w) X(Text, s_##w, "abbr_stem." #w)                    \
  X(Text, p_##w, "abbr_stem." #w ".partitive") X(Text, pl_##w, "abbr_stem." #w ".plural")       \
  X(Text, gpl_##w, "abbr_stem." #w ".genitive_plural")

#define MODIFY_ABBR_USES(X)                        \
  X(Stream, inp, "inp")                            \
  X(Dictionary, stems, "abbreviation_stems")       \
  X(Value, letter, "inp.character_type=letter")    \
  X(Value, vow, "inp.letter_type=vow")             \
  X(Short, nominative, "nominative_case")          \
  X(Short, genitive, "genitive_case")              \
  X(Short, partitive, "partitive_case")            \
  X(Short, singular, "singular_number")            \
  X(Short, plural, "plural_number")                \
  X(Text, plural_mark, "abbr.plural")              \
  X(Text, plural_between_vowels, "abbr.plural_between_vowels") \
  X(Rule, add_case, "add_case")                    \
  X(Rule, gradation, "apply_cons_gradation")       \
  FIN_ABBR_STEMS(FIN_ABBR_STEM_ROW, X)
RVM_USES(ModifyAbbrUses, MODIFY_ABBR_USES);

// The start of the run of letters that ends at the mark (0 when no letter
// stands before it).
template <class U>
uint32_t letters_start(const rvm::Rule& r, const U& u, uint32_t at) {
  uint32_t start = 0;
  for (int k = 0; k < kMaxLetterRun; ++k) {
    const uint32_t t = r.next_token(at, u.inp, rvm::leftwards);
    if (!r.token_is(t, u.letter)) break;
    at = start = rvm::tok_left(t);
  }
  return start;
}

// The ending of the case and number asked for, after the expansion's
// last word, its stem graded; a plural's mark before the ending. The
// word first gives way to its stem for that ending (kyseinen: kyseisessä,
// kyseistä, kyseisissä). A plural stem that ends in a consonant (kyseis-,
// olev-) takes the plural's i first and then the ending of a stem in -i
// (kyseisiä, kyseisiin, olevien): the ending made for the consonant
// would bring the partitive's t and the plural illative's -hin
// (kyseistiä, kyseisihin). One that ends in a vowel takes the mark
// between its graded stem and the ending, j between two vowels
// (sanotuissa, sanottuja, sanottujen); its own mark, since the
// partitive's moves past the vowel it adds. A stem word's genitive plural
// has a stem of its own that the plural's ending follows directly: the
// -nen words take the t of their consonant stem (kyseisten, edellisten),
// not the plural's i (kyseisien, the rarer form).
bool modify_abbr(rvm::Rule& r, const ModifyAbbrUses& u, PtrVar at, ShortVar c, ShortVar n) {
  const PtrVar w = r.ptr_local(letters_start(r, u, at.get())), q = r.ptr_local(), stem_end = r.ptr_local();
  const bool nominative = c.get() == u.nominative.get(r);
  const bool plural = n.get() == u.plural.get(r) && !nominative;
  if (nominative && n.get() != u.plural.get(r)) return true;
  if (w.get() != 0) {
    const int32_t word = r.lookup(u.stems, w, at);
    const bool partitive = c.get() == u.partitive.get(r);
    if (plural && c.get() == u.genitive.get(r)) {
      bool stem_word = false;
#define FIN_ABBR_STEM_GENITIVE(X, s) \
  if (word == u.w_##s) stem_word = r.insert(u.gpl_##s, w, at);
      FIN_ABBR_STEMS(FIN_ABBR_STEM_GENITIVE, X)
#undef FIN_ABBR_STEM_GENITIVE
      if (stem_word) {
        r.call(u.add_case, w, at, q, c, n);
        return true;
      }
    }
#define FIN_ABBR_STEM_CASE(X, s) \
  if (word == u.w_##s) r.insert(plural ? u.pl_##s : partitive ? u.p_##s : u.s_##s, w, at);
    FIN_ABBR_STEMS(FIN_ABBR_STEM_CASE, X)
#undef FIN_ABBR_STEM_CASE
  }
  const uint32_t last = r.next_token(at.get(), u.inp, rvm::leftwards);
  if (plural && w.get() != 0 && !r.token_is(last, u.vow)) {
    r.insert_before(u.plural_mark, at);
    const ShortVar number = r.short_local(c.get() == u.genitive.get(r) ? u.plural.get(r) : u.singular.get(r));
    r.call(u.add_case, w, at, q, c, number);
    return true;
  }
  r.new_mark_before(u.inp, at, stem_end);
  r.call(u.add_case, w, at, q, c, n);
  r.call(u.gradation, q, at);
  if (plural && q.get() != 0) {
    const bool vowels = r.token_is(r.next_token(stem_end.get(), u.inp, rvm::leftwards), u.vow) &&
                        r.token_is(r.next_token(stem_end.get(), u.inp), u.vow);
    r.insert_before(vowels ? u.plural_between_vowels : u.plural_mark, stem_end);
  }
  return true;
}

#define MEASURE_USES(X)                            \
  X(Stream, inp, "inp")                            \
  X(Stream, word, "word")                          \
  X(Short, number_case, "number_case")             \
  X(Short, nominative, "nominative_case")          \
  X(Ptr, decimal_word, "decimal_number_word")      \
  X(Value, letter, "inp.character_type=letter")    \
  X(Text, blank, "blank")                          \
  X(Rule, vowel, "insert_harmonic_vow")
RVM_USES(MeasureUses, MEASURE_USES);

// After a number said in the nominative a measure word takes the
// partitive's vowel; after a decimal number it does not ("2,5 km").
bool add_case_to_measure_abbr(rvm::Rule& r, const MeasureUses& u, PtrVar at, ShortVar harmony) {
  if (u.number_case.get(r) != u.nominative.get(r)) return true;
  if (!after_lone_one(r, u, at.get())) r.call(u.vowel, at, harmony);
  return true;
}

#define ACRO_ENDING_USES(X)                        \
  X(Stream, inp, "inp")                            \
  X(Value, letter, "inp.character_type=letter")    \
  X(Short, singular, "singular_number")            \
  X(Rule, delete_left, "delete_inp_from_left")     \
  X(Rule, add_case, "add_case")
RVM_USES(AcroEndingUses, ACRO_ENDING_USES);

// A spelled acronym's written ending gives way to the ending its last
// letter's name takes in that case ("EU:n": ee uun).
bool adjust_acro_case_ending(rvm::Rule& r, const AcroEndingUses& u, PtrVar at, PtrVar end, ShortVar c) {
  const PtrVar w = r.ptr_local(letters_start(r, u, at.get())), q = r.ptr_local();
  const ShortVar n = r.short_local(u.singular.get(r));
  r.call(u.delete_left, at, end);
  r.call(u.add_case, w, end, q, c, n);
  return true;
}

#define ABBR_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "finnish_language", "fin_abbr")
RVM_USES(AbbrHookUses, ABBR_HOOK_USES);

}  // namespace
}  // namespace abbreviations

RVM_SHARED_AS(abbreviation, abbreviations::abbreviation);
RVM_SHARED_DECL(fin_abbr);
constexpr ::rvm::SharedRule fin_abbr_rule = ::rvm::shared_rule<abbreviations::fin_abbr, 32>("fin_abbr");
RVM_SHARED_AS(add_abbr_case_and_num, abbreviations::add_abbr_case_and_num);
RVM_SHARED_AS(get_abbr_case_and_num, abbreviations::get_abbr_case_and_num);
RVM_SHARED_AS(modify_abbr, abbreviations::modify_abbr);
RVM_SHARED_AS(add_case_to_measure_abbr, abbreviations::add_case_to_measure_abbr);
RVM_SHARED_AS(adjust_acro_case_ending, abbreviations::adjust_acro_case_ending);
// The abbreviation's third pointer is passed over; in another language
// the hook succeeds having expanded nothing.
RVM_SHARED_AS(abbr, (lang_common::frame::language_making_hook<abbreviations::AbbrHookUses, rvm::PtrVar>));

}  // namespace fifi::letters
