// Italian abbreviations: the token's shape (groups of letters joined by
// periods, the last one closed by a period or not), the user's
// abbreviations first, then the program's dictionary, whose entries
// expand plainly, as titles and street names whose period ends no
// sentence, with the number before them ("5 km"), only in their context
// (after or before a number, capitalised, with a period inside a
// sentence), the second or the century by what follows, or as the
// saint's title chosen by the name after it.
#include <cstdint>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/abbreviation_lookup.h"
#include "Engine/Languages/common/text/before_numeral.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/name_after_period.h"
#include "Engine/Languages/itit61/amounts/amounts.h"
#include "Engine/Languages/itit61/letters/letters.h"
#include "Engine/Languages/itit61/numbers/numbers.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace itit61::letters {
namespace abbreviations {
namespace {

using lang_common::text::kMaxLetterRun;
using lang_common::text::next_on;
using lang_common::text::pass_all;
using rvm::PtrVar;
using rvm::use::Text;

#define ABBREVIATION_USES(X)                                  \
  X(Stream, inp, "inp")                                       \
  X(Value, letter, "inp.character_type=letter")               \
  X(Short, enabled, "abbr_dict_on")                           \
  X(Short, reading_source, "host_or_path")                    \
  X(Short, path_reading, "host_or_path_value")                \
  X(Short, char_count, "abbr_len")                            \
  X(Short, dict_flag, "user_dict_err")                       \
  X(Short, reading, "tok_reading")                            \
  X(Short, as_abbreviation, "letter_reading_abbreviation")    \
  X(Text, separator, "abbr.separator")                        \
  X(Rule, count_chars, "count_chars")                         \
  X(Rule, end_of_word, "end_of_word")                         \
  X(Rule, user, "user_abbr_dict")                             \
  X(Rule, dictionary, "abbr")                                 \
  X(Rule, trailing_period, "process_trailing_period")
RVM_USES(AbbreviationUses, ABBREVIATION_USES);
// Italian's own form also reads the alternating current's sign after the
// volt's letter (the Portuguese program binds the plain form).
#define ITAL_ABBREVIATION_USES(X)                             \
  ABBREVIATION_USES(X)                                        \
  X(Text, volt_letter, "abbr.volt_letter")                    \
  X(Text, alternating, "abbr.alternating")                    \
  X(Text, alternating_words, "abbr.in_corrente_alternata")    \
  X(Value, digit, "inp.character_type=digit")
RVM_USES(ItalAbbreviationUses, ITAL_ABBREVIATION_USES);

// Groups of letters, each but the last followed by one period (those
// before the last may be empty), the last closed by a period or not, at
// the word's end: the user's abbreviations without the period and then
// with it, then the program's dictionary; a period it leaves outside
// belongs to the abbreviation unless it ends the sentence.
template <class U>
bool abbreviation(rvm::Rule& r, const U& u, PtrVar start, PtrVar end, PtrVar period) {
  if (u.enabled.get(r) == 0 || u.reading_source.get(r) == u.path_reading.get(r)) return false;
  r.call(u.count_chars, start, end, u.char_count);
  const PtrVar at = r.ptr_local(start.get()), letters_end = r.ptr_local(), after = r.ptr_local();
  for (int groups = 0; groups < kMaxLetterRun; ++groups) {
    int letters = 0;
    if (r.scan(at, u.inp, rvm::rightwards))
      while (letters < kMaxLetterRun && r.token_next(u.inp) && r.is(u.letter) && r.over_token()) ++letters;
    if (letters > 0) r.keep_scan(at);
    const uint32_t group_end = at.get();
    const bool closed = r.consume(u.separator, at);
    if (closed && next_on(r, u.inp, at, u.letter)) continue;
    if (letters == 0) return false;
    letters_end.set(r, group_end);
    after.set(r, at.get());
    break;
  }
  if (letters_end.get() == 0) return false;
  // A rating plate's alternating current (230 V~, 230 V~50 Hz): the sign
  // after the volt's letter ends the letter's word there and reads the
  // current, as Vac does (volt in corrente alternata). Named, the sign was
  // "tilde" and kept the letter from being read as the unit; dropped, the
  // current went unsaid.
  const PtrVar sign_end = r.ptr_local(after.get());
  bool alternating = false;
  if (!r.call(u.end_of_word, after)) {
    if constexpr (requires { u.alternating; }) {
      const PtrVar v = r.ptr_local(start.get());
      alternating = r.consume(u.volt_letter, v) && v.get() == letters_end.get() && after.get() == letters_end.get() &&
                    r.consume(u.alternating, sign_end) &&
                    (r.call(u.end_of_word, sign_end) || next_on(r, u.inp, sign_end, u.digit));
    }
    if (!alternating) return false;
  }
  end.set(r, letters_end.get());
  if (!lang_common::text::look_up_abbreviation(r, u, start, end, after, period)) return false;
  if constexpr (requires { u.alternating_words; })
    if (alternating) r.insert(u.alternating_words, after, sign_end);
  u.reading.set(r, u.as_abbreviation.get(r));
  return true;
}

// The entries by how they expand; an action's name is its expansion's
// literal after "abbr.".
#define ITAL_ABBR_PLAIN(R, X)                                                                                   \
  R(X, eccetera) R(X, traduzione) R(X, prefazione) R(X, esempio) R(X, telefono) R(X, articolo) R(X, confronta) \
  R(X, capitolo) R(X, certificato) \
  R(X, sezione) R(X, circa) R(X, corrente_anno) R(X, figura) R(X, tabella) R(X, nota_bene) R(X, pagina)      \
  R(X, fuori_testo) R(X, volume) R(X, volumi) R(X, edizione) R(X, seguenti) R(X, citato) R(X, vedi)         \
  R(X, approssimativamente) R(X, prossimo_venturo) R(X, corrente_mese) R(X, ultimo_scorso)         \
  R(X, nota_del_redattore) R(X, sul_livello_del_mare) R(X, cellulare) R(X, giorni) R(X, pezzi)                \
  R(X, cadauno)                                                                                               \
  R(X, provincia) R(X, massimo) R(X, chilowatt) R(X, codice) R(X, condominiali) R(X, control) R(X, lunedi)    \
  R(X, martedi) R(X, mercoledi) R(X, perche) R(X, comunque) R(X, ibidem)                                    \
  R(X, quadrimestre) R(X, trimestre) R(X, quanto_basta) R(X, scadenza)                              \
  R(X, giovedi) R(X, venerdi) R(X, sabato) R(X, domenica) R(X, centrale) R(X, anno_accademico)                 \
  R(X, data_fattura_fine_mese) R(X, codice_civile) R(X, codice_penale) R(X, protocollo) R(X, partita_iva) \
  R(X, data_fattura) R(X, codice_di_procedura_civile) R(X, codice_di_procedura_penale)                     \
  R(X, diritti_di_prevendita)                                                                                \
  R(X, trattabili) R(X, punti_base) R(X, documento) R(X, signoria_vostra) R(X, tempo_indeterminato)         \
  R(X, tempo_determinato) R(X, inventario) R(X, laboratorio) R(X, versione) R(X, riscaldamento)          \
  R(X, lavorativi) R(X, disponibile) R(X, quota) R(X, compatibile) R(X, dimensioni) R(X, collezione)       \
  R(X, residente) R(X, a_persona) R(X, stile_libero) R(X, ridotto) R(X, ostacoli) R(X, ampliata)       \
  R(X, ristampa) R(X, illustrazioni) R(X, codice_della_strada) R(X, internazionale)                    \
  R(X, medaglia_d_oro_al_valor_militare) R(X, medaglia_d_argento_al_valor_militare)                    \
  R(X, medaglia_di_bronzo_al_valor_militare) R(X, sottocute) R(X, intramuscolo) R(X, endovena) \
  R(X, societa_cooperativa_a_rl) R(X, piano_terra) R(X, dislivello) R(X, coefficiente) R(X, prenotazione)   \
  R(X, preparazione) R(X, originale) R(X, sottotitoli) R(X, italiano) R(X, ascensore) R(X, matricola)         \
  R(X, dopo_i_tempi_supplementari) R(X, straordinario) R(X, precedente) R(X, vaccinazione) R(X, udienza)      \
  R(X, ordine_del_giorno) R(X, giudice_di_pace) R(X, ruolo_generale) R(X, rettale) R(X, diploma)        \
  R(X, esperienza) R(X, semestre) R(X, nazionale) R(X, essiccazione) R(X, differenza) R(X, amministrativo)  \
  R(X, amministrativa) R(X, amministrazione) R(X, superiore) R(X, lavaggio) R(X, fioritura) R(X, ingresso)    \
  R(X, batteria) R(X, sostituzione) R(X, anno_scolastico)
// Titles and street names: the period after them ends no sentence. The
// professions', offices' and ranks' titles are among them: before a name
// (l'ing. Bianchi, il sen. Rossi) a period that ended the sentence would
// cut the name off its title. So are included and excluded before what
// they name (escl. IVA), and the legislative decree before its number
// (D.Lgs. 50/2016), a reference before its code (rif. V-2031) and a
// registered letter before its kind (racc. A/R). So are a military
// unit's before its name (il Btg. "Edolo", il 9° Rgt. Alpini) and the
// head of an office (Resp. Ufficio Acquisti), a court before its town
// (Trib. Milano) and a cooperative before its name (La S.c. Rossi).
#define ITAL_ABBR_MARKED(R, X)                                                                               \
  R(X, battaglione) R(X, reggimento) R(X, responsabile)                                                  \
  R(X, viale) R(X, professor) R(X, signora) R(X, onorevole) R(X, dottoressa) R(X, spettabile) R(X, signor) \
  R(X, signori) R(X, dottore) R(X, monsignor) R(X, corso) R(X, ingegner) R(X, avvocato) R(X, architetto)   \
  R(X, geometra) R(X, presidente) R(X, senatore) R(X, cavalier) R(X, maggiore) R(X, commendatore)           \
  R(X, professoressa) R(X, signorina) R(X, ragionier) R(X, egregio) R(X, gentilissimo) R(X, gentilissima) \
  R(X, piazza) R(X, piazzale) R(X, largo) R(X, strada) R(X, frazione) R(X, localita) R(X, societa) R(X, secoli)      \
  R(X, incluso) R(X, escluso) R(X, decreto_legislativo) R(X, decreto_del_presidente_della_repubblica) R(X, tribunale) \
  R(X, societa_cooperativa) R(X, societa_cooperativa_a) \
  R(X, regolamento) R(X, vostro) R(X, nostro) \
  R(X, modello) R(X, supplemento) R(X, decreto_ministeriale) R(X, lettera) R(X, suor) R(X, anteriore)                \
  R(X, decreto_legge)                                                                                                \
  R(X, energetica) R(X, riferimento) R(X, raccomandata) R(X, orizzontale) R(X, verticale) R(X, bemolle)
// Units: the stem, its ending by the number before it.
#define ITAL_ABBR_COUNTED(R, X)                                                                              \
  R(X, chilogramm) R(X, milligramm) R(X, centigramm) R(X, chilometr) R(X, centimetr) R(X, millimetr)       \
  R(X, centilitr) R(X, millilitr) R(X, ettogramm) R(X, second) R(X, decilitr) R(X, ettolitr)  \
  R(X, miliard)
// Units written as one letter, which alone is the letter: after a number
// only ("5 m", "5 g", "2 l").
#define ITAL_ABBR_AFTER_NUMBER(R, X) \
  R(X, metr) R(X, gramm) R(X, litr) R(X, millisecond) R(X, second_after) R(X, centesim) R(X, ettar) R(X, nanometr)
// Units after a number only, one word in the singular and the plural
// (65 W, 1 W, 4,7 GB, 300 Mbps): alone W and V are letters, GB and MB
// initials.
#define ITAL_ABBR_AFTER_NUMBER_SAME(R, X)                                                                  \
  R(X, watt) R(X, volt) R(X, hertz) R(X, chilohertz) R(X, megahertz) R(X, gigahertz) R(X, ettopascal)      \
  R(X, milliampereora) R(X, chilowattora) R(X, decibel) R(X, amperora) R(X, megabit_al_secondo)            \
  R(X, gigabit_al_secondo) R(X, kilobit_al_secondo) R(X, kilobyte) R(X, megabyte) R(X, gigabyte)            \
  R(X, terabyte) R(X, megawatt) R(X, milliampere) R(X, punti_base_after_number) R(X, seguenti_after) \
  R(X, chilojoule) R(X, nanofarad) R(X, microfarad) R(X, picofarad) R(X, millivolt) R(X, chilovolt) R(X, milliwatt) \
  R(X, sfera) R(X, cilindro) R(X, millibar) R(X, joule) R(X, pascal) R(X, ampere) R(X, chiloampere) R(X, megapixel) \
  R(X, dpi) R(X, immagini_al_minuto) R(X, lineare) R(X, logaritmico)
// Read only as written with their period: the minute, which after a
// number is the minute with or without it ("10 min", "10 min."), else the
// least ("min. -3 °C", "il min. indispensabile");
// the edition ("ed. Einaudi"); the clause of an article before its number
// ("art. 5, c. 3"). Without the period they are the word min, the
// conjunction ed and the letter c. Unread, the minimum's and the
// edition's periods ended the sentence and the clause was spelled. The
// edition and the clause expand to the literals of ediz. and co. The
// small v with its period is the see-also ("v. art. 7", "v. sopra"): it
// was the letter's name and its period ended the sentence.
#define ITAL_ABBR_WITH_PERIOD(X)                                                                 \
  ITAL_ABBR_ROW(X, minut) X(Action, a_ed, "abbreviations:ed") X(Action, a_c, "abbreviations:c") \
  X(Action, a_v, "abbreviations:v")
// Units and counts whose plural is no ending on a stem, after a number
// only: the singular after one, the plural else ("1 h", un'ora; "5 h",
// cinque ore; "2 mln", due milioni), the currency codes ("5 EUR",
// "1 USD") and a score's points ("45 pt", spelled before). Alone h, t and
// q are letters.
#define ITAL_ABBR_AFTER_NUMBER_PAIRED(R, X) \
  R(X, ora) R(X, tonnellata) R(X, quintale) R(X, milione) R(X, euro) R(X, dollaro) R(X, punto)                \
  R(X, franco_svizzero) R(X, sterlina) R(X, goccia)                                                         \
  R(X, persona) R(X, compressa) R(X, bottiglia) R(X, battito_al_minuto) R(X, millimetro_di_mercurio)          \
  R(X, atmosfera) R(X, cavallo) R(X, unita_astronomica) R(X, standard_metro_cubo) R(X, chilocaloria)       \
  R(X, newton_metro) R(X, capsula) R(X, lunghezza) R(X, centimetro_cubo) R(X, mole) R(X, nodo) R(X, diottria)     \
  R(X, anno_luce) R(X, anno) R(X, miglio_nautico) R(X, pagina_al_minuto) R(X, valore) R(X, aumento)            \
  R(X, maglia_bassa) R(X, bustina) R(X, cucchiaio) R(X, confezione) R(X, cabina) R(X, rigore) R(X, lezione)    \
  R(X, oncia) R(X, carato)
// Read only as written with their period, before what they name: a
// court's ruling and order (sent. n. 1234, ord. n. 56); sent alone may be
// English. So is a label's temperature (Temp. di conservazione), temp
// alone a word of its own. So is a flat (affittasi app. in centro), app
// alone the program, and a division (la 48ª Div.), div alone a page's.
// So are a citation's court and section (Cass. civ., Corte cost.), cost
// and pen alone words, and a find's diameter (diam. 14 cm), and an
// employee (lav. dip.), dip alone a word, and a timetable's departure and
// arrival (part. 07:05, arr. 08:20) and a driving licence (pat. B), and
// a garment's size (t-shirt tg. M), tg alone the news.
#define ITAL_ABBR_PERIOD_ONLY(R, X)                                                                    \
  R(X, sentenza) R(X, ordinanza) R(X, temperatura) R(X, distanza) R(X, appartamento) R(X, divisione) \
  R(X, cassazione) R(X, civile) R(X, penale) R(X, costituzionale) R(X, diametro) R(X, dipendente)     \
  R(X, partenza) R(X, arrivo) R(X, patente) R(X, successivo) R(X, livello) R(X, pomeriggio) R(X, taglia) \
  R(X, festivi) R(X, obbligatorio)
#define ITAL_ABBR_PAIRED_ROW(X, n) ITAL_ABBR_ROW(X, n) X(Text, p_##n, "abbr." #n ".plural")
// Only before a number ("n. 5", "p. 12").
#define ITAL_ABBR_BEFORE_NUMBER(R, X)                                                                       \
  R(X, numero) R(X, pagina_before_number) R(X, tavola) R(X, pagine) R(X, numeri) R(X, paragrafo) R(X, totale) \
  R(X, allegato) R(X, interno) R(X, comma) R(X, articoli) R(X, ambulatorio) R(X, opus) R(X, vietato_ai_minori_di) \
  R(X, kochel) R(X, alcol) R(X, fascicolo) R(X, binario) R(X, strada_statale) R(X, strada_provinciale) \
  R(X, spessore) R(X, altezza_before_number) R(X, larghezza) R(X, dentellatura) R(X, recupero) R(X, posteriore) \
  R(X, posizione) R(X, calibro) R(X, mappale) R(X, subalterno) R(X, scadenza_before_number) R(X, concentrazione) \
  R(X, variazione) R(X, quadretti)
// The months, before their year or after their day ("mar. 2027", "il 7
// mar."), and before e, o or a (tra feb. e mar. 2027), where the month
// after the joining word is not read yet; elsewhere the letters or a
// word (mar, the sea; ago, the needle, which are no month before e
// either). After the day with no year they were letters, and their
// period ended the sentence.
#define ITAL_ABBR_MONTHS(R, X)                                                                       \
  R(X, febbraio) R(X, marzo) R(X, aprile) R(X, agosto) R(X, ottobre) R(X, novembre) R(X, dicembre) \
  R(X, maggio) R(X, giugno) R(X, luglio) R(X, settembre) R(X, genn)
#define ITAL_ABBR_ROW(X, n) X(Action, a_##n, "abbreviations:" #n) X(Text, e_##n, "abbr." #n)

#define ITAL_ABBR_USES(X)                                                                 \
  X(Stream, inp, "inp")                                                                   \
  X(Stream, char_count, "char_count")                                                     \
  X(Text, rim_letter, "char.r")                                                           \
  X(Text, rim_zed, "char.z")                                                              \
  X(Value, rim_blank, "inp.name= ")                                                       \
  X(Value, rim_word_letter, "inp.character_type=letter")                                  \
  X(Text, rim_slash, "char.slash")                                                        \
  OIL_GRADE_USES(X)                                                                       \
  X(Texts, span_hours, "abbr.ora abbr.ora.plural")                                        \
  X(Stream, word, "word")                                                                 \
  X(Set, current_words, "abbr.current_words")                                             \
  X(Set, ampere_label_words, "abbr.ampere_label_words")                                   \
  X(Set, ampere_words_after, "abbr.ampere_words_after")                                   \
  X(Dictionary, abbreviations, "abbreviations")                                           \
  X(Value, upper, "inp.letcase=upper")                                                    \
  X(Value, letter, "inp.character_type=letter")                                           \
  X(Value, digit, "inp.character_type=digit")                                             \
  X(Value, range_hyphen, "inp.name=-")                                                    \
  X(Value, range_dash, "inp.name=\x96")                                                   \
  X(Set, range_days, "day_range_to")                                                      \
  X(Set, range_months, "date_range_months_after")                                         \
  X(Ptr, actd_beg, "actd_beg")                                                            \
  X(Ptr, actd_end, "actd_end")                                                            \
  X(Short, mark, "abbr_mark")                                                             \
  X(Short, prev_tok_type, "prev_tok_type")                                                \
  X(Short, number, "tok_number")                                                          \
  X(Short, tok_slash, "tok_slash")                                                        \
  X(Short, after_ordinal, "prev_number_is_ordinal") X(Text, feminine_ending, "ordinal.ending_feminine")  \
  X(Set, san, "saint_san")                                                                \
  X(Set, sant, "saint_sant")                                                              \
  X(Set, santo, "saint_santo")                                                            \
  X(Set, santa, "saint_santa")                                                            \
  X(Text, saint_period, "abbr.saint.period")                                              \
  X(Text, saint_blank, "abbr.saint.blank")                                                \
  X(Action, a_capital_viale, "abbreviations:capital_viale")                              \
  X(Action, a_capital_massimo, "abbreviations:capital_massimo")                          \
  X(Action, a_professor_in_sentence, "abbreviations:professor_in_sentence")              \
  X(Action, a_metro_quadrato, "abbreviations:metro_quadrato")                            \
  X(Action, a_gen, "abbreviations:gen")                                                   \
  X(Text, e_gennaio, "abbr.gennaio")                                                      \
  X(Text, e_generale, "abbr.generale")                                                    \
  X(Text, e_metro_quadrato, "abbr.metro_quadrato")                                        \
  X(Text, e_metri_quadrati, "abbr.metri_quadrati")                                        \
  X(Text, e_metri_before, "abbr.metri_before")                                            \
  X(Action, a_saint, "abbreviations:saint")                                               \
  X(Text, e_san, "abbr.saint.san")                                                        \
  X(Text, e_sant, "abbr.saint.sant")                                                      \
  X(Text, e_santo, "abbr.saint.santo")                                                    \
  X(Text, e_santa, "abbr.saint.santa")                                                    \
  X(Rule, ambiguous, "ambig_abbr")                                                        \
  X(Rule, before_number, "precedes_number")                                               \
  X(Rule, singular, "preceding_ital_sing")                                                \
  X(Rule, previous, "find_previous_word")                                                 \
  X(Texts, halves, "singular.mezzo singular.mezza")                                       \
  X(Rule, inflect, "add_ital_num_infl")                                                   \
  X(Rule, end_of_word, "end_of_word")                                                     \
  X(Text, period, "period")                                                               \
  X(Value, name_blank, "inp.name= ")                                                      \
  X(Value, decimal_comma, "inp.name=,")                                                   \
  X(Set, openers, "initials.openers")                                                     \
  X(Text, blank, "abbr.next_separator")                                                   \
  X(Texts, century_numerals, "abbr.century.I abbr.century.V abbr.century.X")              \
  X(Text, e_secolo, "abbr.secolo")                                                        \
  X(Text, e_velocita, "abbr.velocita")                                                    \
  X(Set, gear_words, "abbr.gear_words")                                                   \
  X(Text, e_minimo, "abbr.minimo")                                                        \
  X(Text, e_educazione, "abbr.educazione")                                                \
  X(Text, e_edificio, "abbr.edificio")                                                    \
  X(Set, subjects, "abbr.ed.subjects")                                                    \
  X(Set, tuesday_before, "abbr.tuesday.before")                                           \
  X(Set, tuesday_after, "abbr.tuesday.after")                                             \
  X(Set, tuesday_after_word, "abbr.tuesday.after_word")                                   \
  X(Action, a_fluid_ounce, "abbreviations:fluid_ounce")                                   \
  X(Set, gold_words, "abbr.gold_words")                                                   \
  X(Action, a_carato_stone, "abbreviations:carato_stone")                                 \
  X(Text, e_giorno, "abbr.giorno") X(Set, days_after, "abbr.days_after")                  \
  X(Set, day_kinds_after, "abbr.day_kinds_after")                                         \
  X(Set, depth_of, "abbr.depth_of") X(Set, depth_units, "abbr.depth_units")               \
  X(Texts, digit_names, "numbers.digit0..numbers.digit9")                                 \
  X(Action, a_altezza_before_extreme, "abbreviations:altezza_before_extreme")             \
  X(Set, ounce_letters, "abbr.ounce_letters")                                             \
  X(Set, ounces_fluid, "abbr.ounces.fluid")                                               \
  X(Text, e_fluida, "abbr.fluida") X(Text, p_fluida, "abbr.fluida.plural")                \
  X(Set, tuesday_joins, "abbr.tuesday.joins")                                             \
  X(Set, months_before, "abbr.months.before")                                             \
  X(Rule, previous_past_comma, "find_prev_word_optional_comma")                           \
  X(Text, degree_sign, "ordinal.mark_degree")                                             \
  X(Text, e_massima, "tokens.temperature.massima")                                        \
  X(Text, e_minima, "tokens.temperature.minima")                                          \
  X(Text, minus, "money.minus")                                                           \
  X(Value, lens_plus, "inp.name=+")                                                       \
  X(Set, plural_before, "abbr.plural_before")                                             \
  X(Set, quote_before, "abbr.quote_before")                                               \
  X(Action, a_prev, "abbreviations:prev")                                                 \
  X(Text, e_preventivo, "abbr.preventivo")                                                \
  X(Text, e_previsto, "abbr.previsto")                                                    \
  X(Set, marker_before, "abbr.marker_before")                                             \
  X(Set, rate_before, "abbr.rate_before")                                                 \
  X(Set, pages, "abbr.pages")                                                             \
  X(Set, following_joins, "abbr.following_joins")                                         \
  X(Set, letter_rate_before, "abbr.letter_rate_before")                                   \
  X(Set, weeks_before, "abbr.weeks_before") X(Set, one_week, "abbr.one_week")            \
  X(Set, week_places, "abbr.week_places")                                                 \
  X(Set, tension_units, "abbr.tension_units") X(Text, e_corrente_alternata, "abbr.corrente_alternata") \
  X(Text, e_corrente_continua, "abbr.corrente_continua")                                   \
  X(Action, a_alternating_current, "abbreviations:alternating_current")                   \
  X(Action, a_direct_current, "abbreviations:direct_current")                             \
  X(Set, attention_before, "abbr.attention_before")                                        \
  X(Text, e_cortese_attenzione, "abbr.cortese_attenzione")                                 \
  X(Set, number_words, "morphs.number_words")                                             \
  X(Text, e_vedova, "abbr.vedova")                                                        \
  X(Text, e_settimana, "abbr.settimana") X(Text, e_settimane, "abbr.settimane")           \
  X(Text, ending_singular, "numbers.agreement_a")                                         \
  X(Text, e_paragrafi, "abbr.paragrafi")                                                  \
  X(Set, fem_sing_before, "abbr.feminine_singular_before")                                \
  X(Set, fem_plur_before, "abbr.feminine_plural_before")                                  \
  X(Set, masc_plur_before, "abbr.masculine_plural_before")                                \
  X(Texts, e_vostro_forms, "abbr.vostra abbr.vostre abbr.vostri")                         \
  X(Texts, e_nostro_forms, "abbr.nostra abbr.nostre abbr.nostri")                         \
  ITAL_ABBR_ROW(X, mila)                                                                  \
  ITAL_ABBR_WITH_PERIOD(X)                                                                \
  ITAL_ABBR_AFTER_NUMBER_PAIRED(ITAL_ABBR_PAIRED_ROW, X)                                  \
  ITAL_ABBR_PLAIN(ITAL_ABBR_ROW, X) ITAL_ABBR_MARKED(ITAL_ABBR_ROW, X) ITAL_ABBR_COUNTED(ITAL_ABBR_ROW, X) \
  ITAL_ABBR_BEFORE_NUMBER(ITAL_ABBR_ROW, X) ITAL_ABBR_MONTHS(ITAL_ABBR_ROW, X)                                \
  ITAL_ABBR_AFTER_NUMBER(ITAL_ABBR_ROW, X) ITAL_ABBR_PERIOD_ONLY(ITAL_ABBR_ROW, X)                           \
  ITAL_ABBR_ROW(X, latitudine) ITAL_ABBR_ROW(X, longitudine)                                                \
  X(Texts, latitude_sides, "abbr.side_n abbr.side_s")                                                       \
  X(Texts, latitude_side_words, "abbr.nord abbr.sud")                                                       \
  X(Texts, longitude_sides, "abbr.side_e abbr.side_o abbr.side_w")                                          \
  X(Texts, longitude_side_words, "abbr.est abbr.ovest abbr.ovest")                                          \
  ITAL_ABBR_ROW(X, pressione_arteriosa) ITAL_ABBR_ROW(X, frequenza_cardiaca)                                \
  ITAL_ABBR_ROW(X, direttore_before_name) X(Set, notes, "abbr.notes") X(Text, e_minore, "abbr.minore")         \
  X(Set, minutes_plan, "abbr.minutes_plan") X(Text, e_minuti, "abbr.minuti")                                    \
  ITAL_ABBR_ROW(X, universita) ITAL_ABBR_ROW(X, catalogo) X(Text, e_categoria, "abbr.categoria")             \
  X(Text, e_diretto, "abbr.diretto") X(Set, journeys, "abbr.journeys")                                       \
  ITAL_ABBR_ROW(X, negozio) X(Text, e_negativo, "abbr.negativo") X(Set, shop_before, "abbr.shop_before")     \
  X(Text, forecast_most, "abbr.forecast_most") X(Value, punct, "inp.character_type=punct")                 \
  X(Set, forecast_before, "abbr.forecast_before")                                                           \
  X(Set, feminine_measures, "abbr.feminine_measures")                                                       \
  X(Set, feminine_plural_measures, "abbr.feminine_plural_measures")                                         \
  X(Set, plural_measures, "abbr.plural_measures")                                                           \
  X(Text, code_slash, "abbr.code_slash")                                                                    \
  X(Text, e_massime, "abbr.massime") X(Text, e_minime, "abbr.minime")                                       \
  X(Text, e_massimi, "abbr.massimi") X(Text, e_minimi, "abbr.minimi")                                       \
  X(Set, counted_nouns, "abbr.counted_nouns") X(Text, e_numero_di, "abbr.numero_di")                         \
  X(Text, e_maglia, "abbr.maglia") X(Text, p_maglie, "abbr.maglie") X(Set, knitting_before, "abbr.knitting_before") \
  X(Set, knitting_words, "abbr.knitting_words")                                                           \
  X(Set, maturing_words, "abbr.maturing_words") X(Set, height_joins, "abbr.height_joins")                 \
  X(Text, e_mese, "abbr.mese") X(Text, p_mesi, "abbr.mesi")                                               \
  X(Set, dioptre_before, "abbr.dioptre_before")                                                           \
  X(Set, printer_words, "abbr.printer_words")                                              \
  X(Text, e_altezza, "abbr.altezza") X(Set, height_units, "abbr.height_units")              \
  X(Texts, height_unit_names, "abbr.height_unit.cm abbr.height_unit.mm")                                  \
  X(Text, height_after, "abbr.height_after") X(Text, height_after_unit_mark, "blank")                        \
  X(Text, e_legge, "abbr.legge")                                                           \
  X(Text, e_generali, "abbr.generali") X(Set, general_plural_before, "abbr.general_plural_before")          \
  X(Text, e_classe, "abbr.classe") X(Set, class_after, "abbr.class_after")                                 \
  X(Action, a_energetica_after_class, "abbreviations:energetica_after_class")                              \
  X(Set, class_before, "abbr.class_before")                                                                \
  X(Text, e_piano, "abbr.piano") X(Set, floor_after, "abbr.floor_after")                                   \
  X(Set, floor_ordinals, "abbr.floor_ordinals")                                                            \
  X(Text, e_valle, "abbr.valle") X(Set, valley_after, "abbr.valley_after")                                \
  ITAL_ABBR_ROW(X, basso) ITAL_ABBR_ROW(X, destra) X(Text, e_sinistra, "abbr.sinistra")                   \
  X(Set, corner_before, "abbr.corner_before") X(Set, corner_joins, "abbr.corner_joins")                    \
  X(Set, corner_heights, "abbr.corner_heights")                                                            \
  X(Set, month_parts, "abbr.month_parts") X(Text, e_magnitudine, "abbr.magnitudine")                       \
  ITAL_ABBR_ROW(X, riveduta) X(Set, revised_after, "abbr.revised_after")                                    \
  ITAL_ABBR_PAIRED_ROW(X, ferro)                                                                            \
  X(Set, number_kinds, "abbr.number_kinds")                                                                \
  X(Set, number_signs, "abbr.number_signs")                                                                \
  X(Text, e_condizionata, "abbr.condizionata") X(Set, conditioned_before, "abbr.conditioned_before")      \
  X(Text, e_rifugio, "abbr.rifugio") X(Set, hut_before, "abbr.hut_before")                                  \
  X(Text, e_straordinarie, "abbr.straordinarie") X(Set, overtime_hours, "abbr.overtime_hours")            \
  X(Text, e_settimanali, "abbr.settimanali")                                                               \
  X(Text, e_lavoro, "abbr.lavoro") X(Set, employee_after, "abbr.employee_after")                          \
  X(Text, e_dipendenti, "abbr.dipendenti")                                                                 \
  X(Text, e_commissione, "abbr.commissione")                                                               \
  X(Action, a_preferibilmente, "abbreviations:preferibilmente")                                            \
  X(Text, e_preferibilmente, "abbr.preferibilmente") X(Set, preferably_after, "abbr.preferably_after")     \
  X(Action, a_epoca, "abbreviations:epoca") X(Text, e_epoca, "abbr.epoca")                                 \
  X(Text, e_gruppo, "abbr.gruppo")                                                                          \
  X(Set, race_words, "abbr.race_words") X(Set, resistance_words, "abbr.resistance_words")                   \
  X(Text, e_chilometro_race, "abbr.chilometro_race") X(Text, e_chilometri_race, "abbr.chilometri_race")     \
  X(Text, e_chiloohm, "abbr.chiloohm")                                                                      \
  X(Set, cabin_words, "abbr.cabin_words") X(Text, e_rigatura, "abbr.rigatura")                             \
  X(Action, a_senza_ascensore, "abbreviations:senza_ascensore") X(Set, floor_before, "abbr.floor_before")  \
  X(Text, e_senza_ascensore, "abbr.senza_ascensore") X(Text, e_pagine_counted, "abbr.pagine")              \
  X(Value, euro_sign, "inp.name=\x80")                                                                     \
  X(Text, e_via, "abbr.via") X(Set, street_before, "abbr.street_before")                                   \
  X(Text, e_batte, "abbr.batte") X(Text, e_maggiorazione, "abbr.maggiorazione")                           \
  X(Set, month_of_before, "abbr.month_of_before")                                                              \
  X(Text, e_ordinante, "abbr.ordinante")                                                                   \
  X(Set, times_after, "abbr.times_after")                                                                  \
  X(Value, elision, "inp.name='")                                                                          \
  X(Text, e_valuta, "abbr.valuta") X(Set, amount_words, "abbr.amount_words")                               \
  X(Action, a_autori, "abbreviations:autori") X(Text, e_autori, "abbr.autori")                             \
  X(Set, various_after, "abbr.various_after") X(Action, a_vari, "abbreviations:vari")                      \
  X(Text, e_vari, "abbr.vari") X(Set, authors_before, "abbr.authors_before")                               \
  X(Action, a_esterna, "abbreviations:esterna") X(Text, e_esterna, "abbr.esterna")                         \
  X(Text, e_interna, "abbr.interna") X(Set, temperature_before, "abbr.temperature_before")                 \
  X(Text, e_volte, "abbr.volte") X(Text, e_addizione, "abbr.addizione") X(Set, see_targets, "abbr.see_targets") \
  ITAL_ABBR_ROW(X, addizionale) ITAL_ABBR_ROW(X, regionale) ITAL_ABBR_ROW(X, comunale)                       \
  ITAL_ABBR_ROW(X, familiare) X(Set, surcharge_kinds, "abbr.surcharge_kinds")                                  \
  ITAL_ABBR_ROW(X, convocazione) X(Set, call_ordinals, "abbr.call_ordinals")                                 \
  ITAL_ABBR_ROW(X, responsabilita_limitata) X(Set, liability_joiner, "abbr.liability_joiner")               \
  X(Set, cooperative_words, "abbr.cooperative_words")                                                        \
  X(Set, each_before, "abbr.each_before") X(Set, level_before, "abbr.level_before")                         \
  X(Set, plus_before, "abbr.plus_before")                                                                   \
  X(Text, e_intermedio, "abbr.intermedio") ITAL_ABBR_ROW(X, principianti)                                    \
  X(Set, beginners_before, "abbr.beginners_before")                                                          \
  ITAL_ABBR_ROW(X, abbonamento) X(Set, subscription_after, "abbr.subscription_after")                       \
  ITAL_ABBR_ROW(X, associativa) X(Set, membership_before, "abbr.membership_before")                         \
  ITAL_ABBR_ROW(X, organizzatore) X(Set, organiser_before, "abbr.organiser_before")                         \
  X(Set, rear_parts, "abbr.rear_parts") X(Text, e_ingressi, "abbr.ingressi")                                 \
  X(Text, e_varieta, "abbr.varieta") X(Text, e_ristorante, "abbr.ristorante")                                 \
  X(Set, restaurant_name_openers, "abbr.restaurant_name_openers")                                            \
  X(Text, e_pezzo, "abbr.pezzo") ITAL_ABBR_ROW(X, notifica) X(Set, costs_before, "abbr.costs_before")       \
  X(Text, e_incontro, "abbr.incontro") X(Text, e_incontri, "abbr.incontri") X(Text, e_battute, "abbr.battute") \
  X(Set, surcharge_words, "abbr.surcharge_words") X(Set, household_words, "abbr.household_words")            \
  ITAL_ABBR_ROW(X, secondo_tempo) X(Text, e_primo_tempo, "abbr.primo_tempo")                                 \
  X(Set, match_half_before, "abbr.match_half_before")                                                      \
  X(Text, e_collana, "abbr.collana") X(Text, e_anteriori, "abbr.anteriori")                                 \
  X(Set, front_plural_before, "abbr.front_plural_before")                                                   \
  X(Text, e_appendice, "abbr.appendice") X(Set, appendix_before, "abbr.appendix_before")                    \
  X(Set, hectare_before, "abbr.hectare_before")                                                             \
  X(Text, e_profondita, "abbr.profondita") X(Set, extremes, "abbr.measure_extremes")                           \
  ITAL_ABBR_AFTER_NUMBER_SAME(ITAL_ABBR_ROW, X)
RVM_USES(ItalAbbrUses, ITAL_ABBR_USES);

// The saint's title by the name after "S.": a capital, letters, the word's
// end, and the name in one of the four sets (tried in this order).
const Text* saint_title(rvm::Rule& r, const ItalAbbrUses& u) {
  const PtrVar at = r.ptr_local(u.actd_end.get(r));
  if (!r.consume(u.saint_period, at) || pass_all(r, u.saint_blank, at) == 0) return nullptr;
  const PtrVar name = r.ptr_local(at.get()), name_end = r.ptr_local();
  if (!(next_on(r, u.inp, name, u.upper) && next_on(r, u.inp, name, u.letter))) return nullptr;
  int letters = 0;
  if (r.scan(name, u.inp, rvm::rightwards))
    while (letters < kMaxLetterRun && r.token_next(u.inp) && r.is(u.letter) && r.over_token()) ++letters;
  if (letters < 2 || !r.keep_scan(name_end) || !r.call(u.end_of_word, name_end)) return nullptr;
  if (r.in_set(u.san, u.inp, name, name_end)) return &u.e_san;
  if (r.in_set(u.sant, u.inp, name, name_end)) return &u.e_sant;
  if (r.in_set(u.santo, u.inp, name, name_end)) return &u.e_santo;
  if (r.in_set(u.santa, u.inp, name, name_end)) return &u.e_santa;
  return nullptr;
}

// The word before the letters is a half (mezzo l): the letter is the unit
// there, as after a number (mezzo litro).
bool after_half(rvm::Rule& r, const ItalAbbrUses& u, const PtrVar& at) {
  const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
  if (!r.call(u.previous, w_beg, w_end, at)) return false;
  return itit61::amounts::spells_half(itit61::amounts::spelling(r, u.inp, w_beg.get(), w_end.get()), u.halves);
}

// The digits from pos on, at most limit of them; their end in *end.
int digits_from(const rvm::Rule& r, const ItalAbbrUses& u, uint32_t pos, uint32_t* end, int limit) {
  const struct {
    const rvm::use::Stream& inp;
    const rvm::use::Value& digit_type;
  } digits{u.inp, u.digit};
  return lang_common::text::numbers::digit_run(r, digits, pos, end, limit);
}

// The word before the letters is in the set: a plural's articled
// preposition (ai par. 4.1-4.3), where the paragraph read in the singular
// was wrong, or an article that tells the owned noun's gender and number
// (la Vs. offerta).
bool after_word_in(rvm::Rule& r, const ItalAbbrUses& u, const PtrVar& at, const rvm::use::Set& set) {
  const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
  return r.call(u.previous, w_beg, w_end, at) && r.in_set(set, u.inp, w_beg, w_end);
}

// The same past a list's comma (lun., mar. e mer.), where the comma's
// boundary hid the word before.
bool after_listed_word_in(rvm::Rule& r, const ItalAbbrUses& u, const PtrVar& at, const rvm::use::Set& set) {
  const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
  return r.call(u.previous_past_comma, w_beg, w_end, at) && r.in_set(set, u.inp, w_beg, w_end);
}

// The blanks from `from` on and a word of letters after them: from is
// moved to the word's start, to set to its end.
bool word_after_blanks(rvm::Rule& r, const ItalAbbrUses& u, const PtrVar& from, const PtrVar& to) {
  if (pass_all(r, u.blank, from) == 0) return false;
  to.set(r, from.get());
  int letters = 0;
  while (letters < kMaxLetterRun && next_on(r, u.inp, to, u.letter)) {
    to.set(r, rvm::tok_right(r.next_token(to.get(), u.inp)));
    ++letters;
  }
  return letters > 0;
}

// A word of the set after the letters' period and blanks: a school
// subject (ed. fisica), where ed. is its education, not the edition; an
// hour or a day's part after a weekday (mar. alle 9).
bool before_word_in(rvm::Rule& r, const ItalAbbrUses& u, uint32_t end, const rvm::use::Set& set) {
  const PtrVar from = r.ptr_local(end), to = r.ptr_local();
  return r.consume(u.period, from) && word_after_blanks(r, u, from, to) && r.in_set(set, u.inp, from, to);
}

// Nothing but blanks before the letters in their sentence.
bool opening(rvm::Rule& r, const ItalAbbrUses& u, const PtrVar& beg) {
  uint32_t before = r.token_before(beg.get(), u.inp);
  for (int n = 0; n < kMaxLetterRun && before != 0 && r.token_named(before, u.blank); ++n)
    before = r.token_before(rvm::tok_left(before), u.inp);
  return before == 0;
}

// e, o or a before the letters, and a month before it, written out or
// short (da ott. a dic., da ottobre a dic. chiuso): the month still,
// where its period cut the sentence before the small word after it.
// The word before the letters is of the near set and the one before it of
// the far set.
bool after_words_in(rvm::Rule& r, const ItalAbbrUses& u, const PtrVar& beg, const rvm::use::Set& near,
                    const rvm::use::Set& far) {
  const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
  return r.call(u.previous, w_beg, w_end, beg) && r.in_set(near, u.inp, w_beg, w_end) &&
         after_word_in(r, u, w_beg, far);
}

// The letters' period, a list's comma after it and a word of the set after
// that (mar., gio. e sab.; feb., mar. e apr.): the next entry of the list
// tells a weekday from a month where the word before the letters says
// nothing. Past an e, o or a the next word is not read yet when the
// letters are judged.
bool before_listed_word_in(rvm::Rule& r, const ItalAbbrUses& u, uint32_t end, const rvm::use::Set& set) {
  namespace nc = lang_common::text::numbers;
  const PtrVar from = r.ptr_local(end), to = r.ptr_local();
  if (!r.consume(u.period, from)) return false;
  const uint32_t comma = nc::char_after(r, u.inp, from.get());
  if (comma == 0 || !r.token_is(comma, u.decimal_comma)) return false;
  from.set(r, nc::past(comma));
  return word_after_blanks(r, u, from, to) && r.in_set(set, u.inp, from, to);
}

bool after_joined_month(rvm::Rule& r, const ItalAbbrUses& u, const PtrVar& beg) {
  return after_words_in(r, u, beg, u.tuesday_joins, u.months_before);
}

// Nothing but blanks before the letters in their sentence and a number
// after them: a road's marker opening a line (Km 5), where after a colon
// or a word the distance is counted (Percorso: km 5).
bool opening_before_number(rvm::Rule& r, const ItalAbbrUses& u, const PtrVar& beg, const PtrVar& end) {
  const PtrVar digit = r.ptr_local();
  return opening(r, u, beg) && r.call(u.before_number, end, digit);
}

// After per or a with no number after it, the unit a price is reckoned
// by (3 euro per kg: per chilogrammo); before a number it counts (a km 5
// dall'uscita).
bool rate_unit(rvm::Rule& r, const ItalAbbrUses& u, const PtrVar& beg, const PtrVar& end,
               const rvm::use::Set& before) {
  const PtrVar digit = r.ptr_local();
  return after_word_in(r, u, beg, before) && !r.call(u.before_number, end, digit);
}
bool rate_unit(rvm::Rule& r, const ItalAbbrUses& u, const PtrVar& beg, const PtrVar& end) {
  return rate_unit(r, u, beg, end, u.rate_before);
}

// The letters' period, then a hyphen or a dash written against it and a
// name or an abbreviation of the set: a range of days (mar.-dom.,
// mar.–ven.) or of months (feb.-mar.).
bool before_range_of(rvm::Rule& r, const ItalAbbrUses& u, uint32_t end, const rvm::use::Set& set) {
  namespace nc = lang_common::text::numbers;
  const PtrVar from = r.ptr_local(end), to = r.ptr_local();
  if (!r.consume(u.period, from)) return false;
  const uint32_t dash = nc::char_after(r, u.inp, from.get());
  if (dash == 0 || (!r.token_is(dash, u.range_hyphen) && !r.token_is(dash, u.range_dash))) return false;
  uint32_t p = nc::past(dash);
  from.set(r, p);
  for (uint32_t c = nc::char_after(r, u.inp, p), n = 0; c != 0 && r.token_is(c, u.letter) && n < kMaxLetterRun;
       c = nc::char_after(r, u.inp, p), ++n)
    p = nc::past(c);
  to.set(r, p);
  return p != from.get() && r.in_set(set, u.inp, from, to);
}

// A month's letters in a range of months written with a hyphen or a dash
// (tra feb.-mar., mag.–giu.): the first before the sign, the second after
// it with the first read by now. The first's period cut the sentence, and
// the second was left unread.
bool in_month_range(rvm::Rule& r, const ItalAbbrUses& u, const PtrVar& beg, const PtrVar& end) {
  if (before_range_of(r, u, end.get(), u.range_months)) return true;
  const uint32_t dash = lang_common::text::numbers::char_before(r, u.inp, beg.get());
  return dash != 0 && (r.token_is(dash, u.range_hyphen) || r.token_is(dash, u.range_dash)) &&
         after_word_in(r, u, beg, u.months_before);
}

// A list's entry of a weekday and what it holds before the letters' comma
// (lun. umido, mar. plastica): the weekday, read by now, is the word before
// the one the comma follows.
bool after_day_entry(rvm::Rule& r, const ItalAbbrUses& u, const PtrVar& beg) {
  uint32_t before = r.token_before(beg.get(), u.inp);
  for (int n = 0; n < kMaxLetterRun && before != 0 && r.token_named(before, u.blank); ++n)
    before = r.token_before(rvm::tok_left(before), u.inp);
  if (before == 0 || !r.token_is(before, u.decimal_comma)) return false;
  const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
  return r.call(u.previous_past_comma, w_beg, w_end, beg) && after_word_in(r, u, w_beg, u.tuesday_before);
}

// "mar." with no number beside it, after another weekday and e, o or a
// (lun. e mar., da lun. a mar.), before an hour or a part of the day
// (mar. alle 9, mar. sera), or opening a line before e, o or a (Mar. e
// gio.: the weekday after the small word is not read yet, and a line of
// opening days begins so more often than one of months), or in a list of
// weekdays and what each holds (lun. umido, mar. plastica), is Tuesday:
// left as written its period cut the sentence. So with its period after
// the article or a word of opening or receiving (il mar. e il ven., riceve
// mar. e gio.: the day after the small word is not read yet), where a
// month has its day; without the period it may be the sea (il mar Tirreno).
bool tuesday_without_number(rvm::Rule& r, const ItalAbbrUses& u, const PtrVar& beg, const PtrVar& end) {
  if (r.token_named(r.next_token(end.get(), u.inp), u.period) && after_word_in(r, u, beg, u.tuesday_after_word))
    return true;
  if (after_listed_word_in(r, u, beg, u.tuesday_before) || after_day_entry(r, u, beg) ||
      before_word_in(r, u, end.get(), u.tuesday_after) ||
      (opening(r, u, beg) && before_word_in(r, u, end.get(), u.tuesday_joins)) ||
      before_range_of(r, u, end.get(), u.range_days) || before_listed_word_in(r, u, end.get(), u.tuesday_before))
    return true;
  const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
  return r.call(u.previous, w_beg, w_end, beg) && r.in_set(u.tuesday_joins, u.inp, w_beg, w_end) &&
         after_listed_word_in(r, u, w_beg, u.tuesday_before);
}

// A small word or a number after the letters' period and blanks (v. art.
// 7, v. sopra): the period is inside the sentence. Before a capital or at
// the end it may close one (la lettera v. Poi).
bool before_small_word(rvm::Rule& r, const ItalAbbrUses& u, uint32_t end) {
  const PtrVar at = r.ptr_local(end);
  if (!r.consume(u.period, at) || pass_all(r, u.blank, at) == 0) return false;
  const uint32_t t = r.next_token(at.get(), u.inp);
  return r.token_is(t, u.letter) ? !r.token_is(t, u.upper) : r.token_is(t, u.digit);
}

// A number after the blanks from at, a minus before it or none: at is
// moved past it.
bool number_after_blanks(rvm::Rule& r, const ItalAbbrUses& u, const PtrVar& at) {
  if (pass_all(r, u.blank, at) == 0) return false;
  r.consume(u.minus, at);
  uint32_t digits_end = 0;
  if (digits_from(r, u, at.get(), &digits_end, 3) == 0) return false;
  at.set(r, digits_end);
  return true;
}

// A plus or a minus and a number after the letters' period and blanks
// (var. +0,42%, var. -1,2%): a change's figure, which the number test
// does not see past its sign.
bool before_signed_number(rvm::Rule& r, const ItalAbbrUses& u, uint32_t end) {
  const PtrVar at = r.ptr_local(end);
  if (!r.consume(u.period, at) || pass_all(r, u.blank, at) == 0) return false;
  const uint32_t sign = r.next_token(at.get(), u.inp);
  if (sign == 0 || (!r.token_is(sign, u.lens_plus) && !r.token_named(sign, u.minus))) return false;
  uint32_t digits_end = 0;
  return digits_from(r, u, rvm::tok_right(sign), &digits_end, 3) > 0;
}

// A measure from pos that no clock shows (h. 120 cm, h. 1,80 m): its
// whole part over a day's hours, or decimals past a clock's minutes.
bool no_clock_measure(const rvm::Rule& r, const ItalAbbrUses& u, uint32_t pos) {
  namespace nc = lang_common::text::numbers;
  const struct {
    const rvm::use::Stream& inp;
    const rvm::use::Value& digit_type;
    const rvm::use::Texts& digit;
  } digits{u.inp, u.digit, u.digit_names};
  uint32_t whole_end = 0, decimals_end = 0;
  const int whole = nc::digit_run(r, digits, pos, &whole_end, 4);
  if (whole == 0 || whole > 3) return false;
  if (nc::digits_value(r, digits, pos, whole) > 24) return true;
  const uint32_t comma = r.next_token(whole_end, u.inp);
  if (comma == 0 || !r.token_is(comma, u.decimal_comma)) return false;
  const uint32_t decimals = rvm::tok_right(comma);
  return nc::digit_run(r, digits, decimals, &decimals_end, 3) == 2 && nc::digits_value(r, digits, decimals, 2) > 59;
}

// A measure's figure from pos, its digits and a decimal comma's after
// them or none (120, 32,5): true and its end in *end.
bool measure_from(rvm::Rule& r, const ItalAbbrUses& u, uint32_t pos, uint32_t* end) {
  uint32_t decimals_end = 0;
  if (digits_from(r, u, pos, end, 6) == 0) return false;
  const uint32_t comma = r.next_token(*end, u.inp);
  if (comma != 0 && r.token_is(comma, u.decimal_comma) &&
      digits_from(r, u, rvm::tok_right(comma), &decimals_end, 4) > 0)
    *end = decimals_end;
  return true;
}

// A length's unit after the letters' period (alt. cm 45, prof. cm 20): a
// catalogue's measure written unit first, its number not read yet.
bool before_length_unit(rvm::Rule& r, const ItalAbbrUses& u, uint32_t end) {
  const PtrVar from = r.ptr_local(end), to = r.ptr_local();
  return r.consume(u.period, from) && word_after_blanks(r, u, from, to) && r.in_set(u.height_units, u.inp, from, to);
}

// A count's noun after the letters' period (n. colli 3, N. persone: 2):
// the form's label of how many there are, its number often on the next
// line or after a colon.
bool before_counted_noun(rvm::Rule& r, const ItalAbbrUses& u, uint32_t end) {
  const PtrVar from = r.ptr_local(end), to = r.ptr_local();
  return r.consume(u.period, from) && word_after_blanks(r, u, from, to) && r.in_set(u.counted_nouns, u.inp, from, to);
}

// The capitals of the word after the letters' period and blanks, all its
// letters capitals (else 0); *after is the token that follows them.
int capitals_after_period(rvm::Rule& r, const ItalAbbrUses& u, uint32_t end, uint32_t* after) {
  const PtrVar from = r.ptr_local(end), to = r.ptr_local();
  if (!r.consume(u.period, from) || !word_after_blanks(r, u, from, to)) return 0;
  int capitals = 0;
  for (uint32_t p = from.get(), c; p != to.get() && (c = r.next_token(p, u.inp)) != 0; p = rvm::tok_right(c)) {
    if (!r.token_is(c, u.upper)) return 0;
    ++capitals;
  }
  *after = r.next_token(to.get(), u.inp);
  return capitals;
}

// A code of capitals and digits after the letters' period and blanks (n.
// FT123, n. AB/2027/12): one to four capitals, then a digit or a slash
// glued to them. n. numbers it there; read as a letter before the code,
// it was "enne".
bool before_code(rvm::Rule& r, const ItalAbbrUses& u, uint32_t end) {
  uint32_t after = 0;
  const int capitals = capitals_after_period(r, u, end, &after);
  return capitals > 0 && capitals <= 4 && after != 0 &&
         (r.token_is(after, u.digit) || r.token_named(after, u.code_slash));
}

// A code's kind in capitals after the letters' period and blanks (cod. HS
// 8517.12, cod. ATECO 62.01): two to five capitals, the whole word. Its
// number is not read yet; a word of capitals opens no sentence after cod.
bool before_code_kind(rvm::Rule& r, const ItalAbbrUses& u, uint32_t end) {
  uint32_t after = 0;
  const int capitals = capitals_after_period(r, u, end, &after);
  return capitals >= 2 && capitals <= 5 && (after == 0 || !r.token_is(after, u.letter));
}

// A forecast's pair with no unit after it (Milano: min 8 max 14, oggi min
// -2 max 6), opening its sentence or after a forecast's word: min, its
// number, max and a number that ends the sentence or stands before a
// sign. The least and the most are the temperature's, minima and massima,
// as before degrees; the most's letters, not read yet, are written
// massima here, where its number can still be seen. Before a word (min 2
// max 6 persone) or after another (giocatori min 2 max 6) they stay. Each
// number may carry its degree sign (oggi min 8° max 14°).
bool forecast_pair(rvm::Rule& r, const ItalAbbrUses& u, const PtrVar& beg, uint32_t end) {
  if (!opening(r, u, beg) && !after_word_in(r, u, beg, u.forecast_before)) return false;
  const PtrVar at = r.ptr_local(end);
  r.consume(u.period, at);
  if (!number_after_blanks(r, u, at)) return false;
  r.consume(u.degree_sign, at);
  if (pass_all(r, u.blank, at) == 0) return false;
  const PtrVar most = r.ptr_local(at.get());
  if (!r.consume(u.forecast_most, at) || next_on(r, u.inp, at, u.letter)) return false;
  const PtrVar most_end = r.ptr_local(at.get());
  r.consume(u.period, at);
  if (!number_after_blanks(r, u, at)) return false;
  r.consume(u.degree_sign, at);
  // At the text's end with no stop the input ends in blanks.
  pass_all(r, u.blank, at);
  const uint32_t after = r.next_token(at.get(), u.inp);
  if (after != 0 && !r.token_is(after, u.punct)) return false;
  return r.insert(u.e_massima, most, most_end);
}

// A temperature after the letters (and their period) and blanks: a
// minus, up to four digits, their decimals after a comma, and the degree
// sign, glued or a blank apart (max 28°, min. -3 °C, max 14,8 °C: with
// the decimals it was massimo).
bool degrees_after(rvm::Rule& r, const ItalAbbrUses& u, uint32_t from) {
  const PtrVar digit = r.ptr_local(from);
  uint32_t digits_end = 0;
  r.consume(u.period, digit);
  const bool blanks = pass_all(r, u.blank, digit) > 0;
  if (blanks) r.consume(u.minus, digit);
  if (!blanks || !next_on(r, u.inp, digit, u.digit) || digits_from(r, u, digit.get(), &digits_end, 4) == 0)
    return false;
  const uint32_t comma = lang_common::text::numbers::char_after(r, u.inp, digits_end);
  uint32_t decimals_end = 0;
  if (comma != 0 && r.token_is(comma, u.decimal_comma) &&
      digits_from(r, u, rvm::tok_right(comma), &decimals_end, 4) > 0)
    digits_end = decimals_end;
  const PtrVar sign = r.ptr_local(digits_end);
  return pass_all(r, u.blank, sign) <= 1 &&
         r.token_named(lang_common::text::numbers::char_after(r, u.inp, sign.get()), u.degree_sign);
}

// A building's letter after the letters' period and blanks (ed. B): a
// capital with no letter after it. ed. is the building there, and its
// period ends no sentence.
bool before_building_letter(rvm::Rule& r, const ItalAbbrUses& u, uint32_t end) {
  const PtrVar at = r.ptr_local(end);
  if (!r.consume(u.period, at) || pass_all(r, u.blank, at) == 0) return false;
  return lang_common::text::lone_capital_at(r, u.inp, u.upper, u.letter, at.get());
}

// A corner's side with its period after a and basso or alto (in b. a d.,
// in alto a s.: destra, sinistra), b. being basso by then.
bool corner_side(rvm::Rule& r, const ItalAbbrUses& u, const PtrVar& beg, uint32_t end) {
  return r.token_named(r.next_token(end, u.inp), u.period) &&
         after_words_in(r, u, beg, u.corner_joins, u.corner_heights);
}

// The expansion for the letters, marked or not, in place of the letters.
bool expand(rvm::Rule& r, const ItalAbbrUses& u, const Text& expansion, const PtrVar& beg, const PtrVar& end,
            bool marked) {
  if (!r.insert(expansion, beg, end)) return false;
  if (marked) u.mark.set(r, int16_t{1});
  return true;
}

// The words between a printer's word and its pages a minute: its verb,
// a number's words and a preposition (la stampante stampa fino a 30 ppm).
constexpr int kPrinterReach = 6;
// The most words between a race's or a resistor's word and the count of
// its kilometres or kiloohm (corsa podistica di 5K, trimmer da 10k).
constexpr int kUnitWordReach = 4;
// The most words between a cabin's word and its side (cabina 4 letti int.).
constexpr int kCabinReach = 3;
// The most words between a bike's word and its gears' count (bici da corsa
// a 12 v.).
constexpr int kGearReach = 5;
// The most words between a pattern's word and its stitches' count (fine
// giro (24 m.)).
constexpr int kKnittingReach = 4;
// The most words between a cheese's or a wine's maturing and its months
// (stagionatura min. 24 m.).
constexpr int kMaturingReach = 4;
// The most words between a gold's word and its carats (in oro bianco e
// giallo 18 kt).
constexpr int kGoldReach = 5;

bool ital_abbr(rvm::Rule& r, const ItalAbbrUses& u, PtrVar start, PtrVar end) {
  const int32_t action = r.lookup(u.abbreviations, start, end);
  if (action < 0) return false;
  u.actd_beg.set(r, start.get());
  u.actd_end.set(r, end.get());
  const Text* expansion = nullptr;
  bool marked = false, counted = false;
#define ITAL_ABBR_CASE(X, n) \
  if (action == u.a_##n) expansion = &u.e_##n;
  ITAL_ABBR_PLAIN(ITAL_ABBR_CASE, X)
#undef ITAL_ABBR_CASE
#define ITAL_ABBR_MARKED_CASE(X, n) \
  if (action == u.a_##n) {          \
    expansion = &u.e_##n;           \
    marked = true;                  \
  }
  ITAL_ABBR_MARKED(ITAL_ABBR_MARKED_CASE, X)
#undef ITAL_ABBR_MARKED_CASE
#define ITAL_ABBR_COUNTED_CASE(X, n) \
  if (action == u.a_##n) {           \
    expansion = &u.e_##n;            \
    counted = true;                  \
  }
  ITAL_ABBR_COUNTED(ITAL_ABBR_COUNTED_CASE, X)
#undef ITAL_ABBR_COUNTED_CASE
  const PtrVar actd_beg = r.ptr_local(start.get()), actd_end = r.ptr_local(end.get());
  // c.a. after alla in a letter's address is the kind attention (alla c.a.
  // del Sig. Rossi), its period inside the sentence: corrente anno was read.
  if (action == u.a_corrente_anno && after_word_in(r, u, actd_beg, u.attention_before))
    return expand(r, u, u.e_cortese_attenzione, actd_beg, actd_end, true);
  // ca and cc after a tension's unit are the alternating and the direct
  // current (230 V ca, 3 kV cc): circa and the cubic centimetres were read.
  // With its period inside the sentence ca stays circa (5 V ca. e 3 A); a
  // period that may close it is the current's too (Alimentazione 230 V
  // ca.), as the period the text's end is given after a letter is.
  // So are AC and DC (9 V DC, 230 V AC), which were spelled; elsewhere
  // they stay the letters.
  const bool alternating = action == u.a_circa || action == u.a_alternating_current;
  if (((action == u.a_circa && !before_small_word(r, u, end.get())) ||
       action == u.a_centimetro_cubo || action == u.a_alternating_current || action == u.a_direct_current) &&
      after_word_in(r, u, actd_beg, u.tension_units))
    return expand(r, u, alternating ? u.e_corrente_alternata : u.e_corrente_continua, actd_beg, actd_end, false);
  if (action == u.a_alternating_current || action == u.a_direct_current) return false;
  // cl. before the energy's word is an appliance's class (cl. en. F, cl.
  // energ. A), where the centilitre was read; en. after the class's word
  // is its energy (classe en. B), where it was a word and its period cut
  // the sentence.
  if (action == u.a_centilitr && before_word_in(r, u, end.get(), u.class_after))
    return expand(r, u, u.e_classe, actd_beg, actd_end, true);
  // With its period after an ordinal or no number it is a class too (1ª
  // cl., viti cl. 8.8): a centilitre counts after its number.
  if (action == u.a_centilitr && r.token_named(r.next_token(end.get(), u.inp), u.period) &&
      (u.prev_tok_type.get(r) != u.number.get(r) || u.after_ordinal.get(r) != 0))
    return expand(r, u, u.e_classe, actd_beg, actd_end, true);
  if (action == u.a_energetica_after_class) {
    if (!r.token_named(r.next_token(end.get(), u.inp), u.period) || !after_word_in(r, u, actd_beg, u.class_before))
      return false;
    return expand(r, u, u.e_energetica, actd_beg, actd_end, true);
  }
  // A page's or a picture's corner (firma in b. a d., in alto a s.): b.
  // after in and before a is basso, d. and s. after a and the height are
  // the side; the letters were read, and s. was the second.
  // Before a name with no corner's words about it, a result's b. between
  // two players (Sinner b. Alcaraz): batte, where the letter was read.
  if (action == u.a_basso) {
    if (before_word_in(r, u, end.get(), u.corner_joins) && after_word_in(r, u, actd_beg, u.corner_before))
      return expand(r, u, u.e_basso, actd_beg, actd_end, true);
    if (!::lang_common::text::period_before_name(r, u, end.get())) return false;
    return expand(r, u, u.e_batte, actd_beg, actd_end, true);
  }
  if (action == u.a_destra || action == u.a_second_after) {
    if (corner_side(r, u, actd_beg, end.get()))
      return expand(r, u, action == u.a_destra ? u.e_destra : u.e_sinistra, actd_beg, actd_end, false);
    if (action == u.a_destra) return false;
  }
  if (action == u.a_riveduta) {
    if (!r.token_named(r.next_token(end.get(), u.inp), u.period) || !after_word_in(r, u, actd_beg, u.revised_after))
      return false;
    return expand(r, u, u.e_riveduta, actd_beg, actd_end, false);
  }
  // pp. before a Roman numeral is the pages (pp. XII-345), its period
  // inside the sentence: it was spelled and cut the sentence.
  if (action == u.a_pagine && lang_common::text::before_century_numeral(r, u, end.get()))
    return expand(r, u, u.e_pagine, actd_beg, actd_end, true);
  // After its count pp. is the pages too (un volume di 320 pp.), where its
  // letters were spelled; its period goes as an abbreviation's does.
  if (action == u.a_pagine && u.prev_tok_type.get(r) == u.number.get(r))
    return expand(r, u, u.e_pagine, actd_beg, actd_end, false);
  // p. before a floor's word is the floor (p. terra, p. rialzato: piano),
  // where the letter was read.
  if (action == u.a_pagina_before_number && before_word_in(r, u, end.get(), u.floor_after))
    return expand(r, u, u.e_piano, actd_beg, actd_end, true);
  // So after a floor's ordinal with no number after it (al 2° p. con asc.).
  if (action == u.a_pagina_before_number && r.token_named(r.next_token(end.get(), u.inp), u.period) &&
      after_word_in(r, u, actd_beg, u.floor_ordinals)) {
    const PtrVar digit = r.ptr_local();
    if (!r.call(u.before_number, actd_end, digit)) return expand(r, u, u.e_piano, actd_beg, actd_end, false);
  }
  // q. before a number is a height's quota (arrivo a q. 1.980), where the
  // letter was read; after its number it is the quintals.
  if (action == u.a_quintale && u.prev_tok_type.get(r) != u.number.get(r) &&
      r.token_named(r.next_token(end.get(), u.inp), u.period)) {
    const PtrVar digit = r.ptr_local();
    if (r.call(u.before_number, actd_end, digit)) return expand(r, u, u.e_quota, actd_beg, actd_end, true);
  }
  // val. before di or an articled di, not after a number, is a valley's
  // (la val. di Susa), its period inside the name: the letters were read
  // and the period cut the sentence.
  if (action == u.a_valore && u.prev_tok_type.get(r) != u.number.get(r) &&
      before_word_in(r, u, end.get(), u.valley_after))
    return expand(r, u, u.e_valle, actd_beg, actd_end, true);
  // Before a number, not after one but for an amount's, it is a
  // statement's value date (45,00 € val. 10/01: valuta).
  if (action == u.a_valore &&
      (u.prev_tok_type.get(r) != u.number.get(r) || after_word_in(r, u, actd_beg, u.amount_words)) &&
      r.token_named(r.next_token(end.get(), u.inp), u.period)) {
    const PtrVar digit = r.ptr_local();
    if (r.call(u.before_number, actd_end, digit)) return expand(r, u, u.e_valuta, actd_beg, actd_end, false);
  }
  // ved. between two names is the widow's (Maria Rossi ved. Bianchi), its
  // period inside the sentence: read vedi, its period cut the surname off.
  if (action == u.a_vedi && ::lang_common::text::period_before_name(r, u, end.get())) {
    const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
    if (r.call(u.previous, w_beg, w_end, start) && r.token_is(r.next_token(w_beg.get(), u.inp), u.upper)) {
      expansion = &u.e_vedova;
      marked = true;
    }
  }
  // A volume's or a chapter's numeral after its period ("vol. II", "cap.
  // III") is the reference's, not a sentence's capital.
  if ((action == u.a_volume || action == u.a_capitolo || action == u.a_sezione) &&
      lang_common::text::before_century_numeral(r, u, end.get()))
    marked = true;
  // So is a section's letter (sez. A, a court's or a school's).
  if (action == u.a_sezione && before_building_letter(r, u, end.get())) marked = true;
  // "sec." before a Roman numeral is the century ("il sec. XX"), its
  // period inside the sentence; so is it after an ordinal ("il XVIII
  // sec.", "il 18º sec.": it was secondo), its period judged as any;
  // elsewhere the second.
  if (action == u.a_second) {
    const bool before_numeral = lang_common::text::before_century_numeral(r, u, end.get());
    if (before_numeral || u.after_ordinal.get(r) != 0) {
      expansion = &u.e_secolo;
      counted = false;
      marked = before_numeral;
    }
  }
  // Yours and ours agree with what they own, which the article before
  // them tells (la Vs. offerta, i ns. uffici): vostro was read before any.
  if (action == u.a_vostro || action == u.a_nostro) {
    const auto& forms = action == u.a_vostro ? u.e_vostro_forms : u.e_nostro_forms;
    const rvm::use::Set* sets[] = {&u.fem_sing_before, &u.fem_plur_before, &u.masc_plur_before};
    for (int k = 0; k < 3; ++k)
      if (after_word_in(r, u, actd_beg, *sets[k])) {
        expansion = &forms[k];
        break;
      }
  }
  // "V.le" only as written with its capital: a street name.
  if (action == u.a_capital_viale) {
    if (!r.token_is(r.next_token(start.get(), u.inp), u.upper)) return false;
    expansion = &u.e_viale;
    marked = true;
  }
  // "Max." before its number is the most (Max. 3 persone), and so is Max
  // without its period opening its sentence before a number (Max 8 kg,
  // Max 1 pz.); else, or before no number, it is the name (Max è arrivato,
  // Ho visto Max. Poi, ho dato a Max 5 euro).
  if (action == u.a_capital_massimo) {
    const PtrVar digit = r.ptr_local();
    if ((!r.token_named(r.next_token(end.get(), u.inp), u.period) && !opening(r, u, actd_beg)) ||
        !r.call(u.before_number, actd_end, digit))
      return false;
    expansion = &u.e_massimo;
  }
  // "prof" without its period is the word itself, and so it is where its
  // period may end the sentence, unless a name follows it (il prof.
  // Bianchi): the title's period then goes with it.
  // A dive's depth before its number or its extreme (prof. 28 m, Prof.
  // max 40 m), and a piece's before a length's unit (prof. cm 20), with
  // its period: the professor was read. A name after it is a capital's
  // (Prof. Max Rossi).
  if ((action == u.a_professor_in_sentence || action == u.a_professor) &&
      r.token_named(r.next_token(end.get(), u.inp), u.period)) {
    const PtrVar digit = r.ptr_local();
    if (r.call(u.before_number, actd_end, digit) || before_word_in(r, u, end.get(), u.extremes) ||
        before_length_unit(r, u, end.get()))
      return expand(r, u, u.e_profondita, actd_beg, actd_end, true);
    // So after a length's unit and di (vasca ludica 1,20 m di prof.),
    // where its period may end the sentence.
    if (after_words_in(r, u, actd_beg, u.depth_of, u.depth_units))
      return expand(r, u, u.e_profondita, actd_beg, actd_end, false);
  }
  if (action == u.a_professor_in_sentence) {
    if (r.call(u.ambiguous, actd_end) && !::lang_common::text::period_before_name(r, u, end.get())) return false;
    expansion = &u.e_professor;
    marked = true;
  }
#define ITAL_ABBR_PERIOD_CASE(X, n)                                                   \
  if (action == u.a_##n) {                                                            \
    if (!r.token_named(r.next_token(end.get(), u.inp), u.period)) return false;       \
    expansion = &u.e_##n;                                                             \
  }
  ITAL_ABBR_PERIOD_ONLY(ITAL_ABBR_PERIOD_CASE, X)
#undef ITAL_ABBR_PERIOD_CASE
  // A school list's ruling before its letter (quaderno rig. A) is the
  // rigatura, where its letters were read and the period cut the sentence;
  // after a count it is the penalty (3 rig.).
  if (action == u.a_rigore && u.prev_tok_type.get(r) != u.number.get(r) &&
      before_building_letter(r, u, end.get()))
    return expand(r, u, u.e_rigatura, actd_beg, actd_end, true);
  // Pages after their count but one (resa 600 pag.) are pagine.
  if (action == u.a_pagina && u.prev_tok_type.get(r) == u.number.get(r) && !r.call(u.singular, actd_beg))
    expansion = &u.e_pagine_counted;
  // A licence's class letter after it (pat. B) is no sentence of its own,
  // nor a society's name after a national congress (congresso naz. SIC).
  if (action == u.a_patente && before_building_letter(r, u, end.get())) marked = true;
  // Nor a garment's size letters after its size (tg. M, tg. XL).
  if (action == u.a_taglia && (before_building_letter(r, u, end.get()) ||
                               ::lang_common::text::period_before_name(r, u, end.get())))
    marked = true;
  if (action == u.a_nazionale && ::lang_common::text::period_before_name(r, u, end.get())) marked = true;
  // magg. before no name is May after its day's di (il 3 di magg.) and a
  // surcharge elsewhere (con magg. del 20%): the rank wants its name. After
  // a note it is the key's major (in mi bemolle magg.).
  if (action == u.a_maggiore && !::lang_common::text::period_before_name(r, u, end.get()) &&
      !after_word_in(r, u, actd_beg, u.notes)) {
    expansion = after_word_in(r, u, actd_beg, u.month_of_before) ? &u.e_maggio : &u.e_maggiorazione;
    marked = false;
  }
  // comm. before no name is a fee (1 € di comm.): the title wants its name.
  if (action == u.a_commendatore && !::lang_common::text::period_before_name(r, u, end.get())) {
    expansion = &u.e_commissione;
    marked = false;
  }
  // A label's best before only before entro (pref. entro il 2028), an era
  // only before its Roman numeral (Fs ep. IV).
  if (action == u.a_preferibilmente) {
    if (!before_word_in(r, u, end.get(), u.preferably_after)) return false;
    return expand(r, u, u.e_preferibilmente, actd_beg, actd_end, false);
  }
  if (action == u.a_epoca) {
    if (!lang_common::text::before_century_numeral(r, u, end.get())) return false;
    return expand(r, u, u.e_epoca, actd_beg, actd_end, true);
  }
  // A transfer's payer before a name (ord. Rossi M.): the order wants its
  // number.
  if (action == u.a_ordinanza && ::lang_common::text::period_before_name(r, u, end.get())) {
    expansion = &u.e_ordinante;
    marked = true;
  }
  // Employees after their count but one are many (5 dip.: dipendenti).
  if (action == u.a_dipendente && u.prev_tok_type.get(r) == u.number.get(r) && !r.call(u.singular, actd_beg))
    expansion = &u.e_dipendenti;
  // app. after a word that points to it, or before a Roman numeral, is an
  // appendix (vedi app. 3, app. II); elsewhere a flat (app. 3 locali).
  if (action == u.a_appartamento && (after_word_in(r, u, actd_beg, u.appendix_before) ||
                                     lang_common::text::before_century_numeral(r, u, end.get()))) {
    expansion = &u.e_appendice;
    marked = true;
  }
  // Elided before its period at the sentence's end (ho scaricato l'app.)
  // it is the phone's app: a flat is written so inside an ad's sentence.
  if (action == u.a_appartamento && expansion == &u.e_appartamento && r.call(u.ambiguous, actd_end)) {
    const uint32_t before = lang_common::text::numbers::char_before(r, u.inp, actd_beg.get());
    if (before != 0 && r.token_is(before, u.elision)) return false;
  }
  // A seed's var. before its variety's name (lattuga var. Gentilina) is
  // the variety, and a restaurant's Rist. before its name (il Rist.
  // Bianchi), or before the capital preposition or article a restaurant's
  // name opens with (il Rist. Da Mario, Rist. La Pergola), the restaurant,
  // their periods the title's: their letters were read, or the reprint
  // said, and the period cut the sentence.
  if ((action == u.a_variazione || action == u.a_ristampa) &&
      (::lang_common::text::period_before_name(r, u, end.get()) ||
       (action == u.a_ristampa && before_word_in(r, u, end.get(), u.restaurant_name_openers))))
    return expand(r, u, action == u.a_variazione ? u.e_varieta : u.e_ristorante, actd_beg, actd_end, true);
  // A book's coll. before a series' name is the series (coll. Classici
  // Rizzoli), its period the title's; before a small word the collection.
  if (action == u.a_collezione && ::lang_common::text::period_before_name(r, u, end.get())) {
    expansion = &u.e_collana;
    marked = true;
  }
  // The front after a plural part (pastiglie ant.) is plural.
  if (action == u.a_anteriore && after_word_in(r, u, actd_beg, u.front_plural_before)) expansion = &u.e_anteriori;
  // A university with its period (Univ. di Padova, l'Univ. Bocconi), and
  // a stamp's or a coin's catalogue (cat. Sassone n. 11): its period
  // before the name is the title's, as Dir.'s is.
  if (action == u.a_universita || action == u.a_catalogo) {
    if (!r.token_named(r.next_token(end.get(), u.inp), u.period)) return false;
    expansion = action == u.a_universita ? &u.e_universita : &u.e_catalogo;
    marked = ::lang_common::text::period_before_name(r, u, end.get());
    // Before a class's lone capital (auto cat. C, patente cat. B) cat. is
    // the category: the catalogue's period cut the letter off.
    if (action == u.a_catalogo && before_building_letter(r, u, end.get())) {
      expansion = &u.e_categoria;
      marked = true;
    }
  }
  // "Dir." before a name is the conductor or the head, its period inside
  // the sentence (Dir. Riccardo Muti, il dir. Rossi); with its period
  // after a journey's noun it is direct (volo dir. per Roma); elsewhere it
  // is left as written.
  if (action == u.a_direttore_before_name) {
    if (::lang_common::text::period_before_name(r, u, end.get())) {
      expansion = &u.e_direttore_before_name;
      marked = true;
    } else if (r.token_named(r.next_token(end.get(), u.inp), u.period) && after_word_in(r, u, actd_beg, u.journeys)) {
      expansion = &u.e_diretto;
    } else {
      return false;
    }
  }
  // A shop after an article, a preposition or an advert's verb (il neg.
  // in centro, affittasi neg.), a test's result anywhere else (HIV: neg.).
  if (action == u.a_negozio) expansion = after_word_in(r, u, actd_beg, u.shop_before) ? &u.e_negozio : &u.e_negativo;
  // After a page's number s. is the page that follows (p. 45 s.), no
  // second.
  if (action == u.a_second_after) {
    const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
    if (r.call(u.previous, w_beg, w_end, actd_beg) && after_word_in(r, u, w_beg, u.pages)) return false;
  }
  // The litre, the metre and the gram in small letters after al, with no
  // number after them, are a price's unit (1,80 € al l.): the letter's
  // name was read (al elle).
  const bool rate_letter = (action == u.a_litr || action == u.a_metr || action == u.a_gramm) &&
                           !r.token_is(r.next_token(start.get(), u.inp), u.upper) &&
                           rate_unit(r, u, actd_beg, actd_end, u.letter_rate_before);
  // A small m before a distance written with its thousands' period (corsa
  // n. 3, m 1.600; quota m 2.000) is the metres: the letter's name was
  // read. Before any other number it stays the letter.
  if (action == u.a_metr && u.prev_tok_type.get(r) != u.number.get(r) &&
      !r.token_is(r.next_token(start.get(), u.inp), u.upper)) {
    const PtrVar number = r.ptr_local(end.get());
    uint32_t thousands_end = 0, hundreds_end = 0;
    if (pass_all(r, u.blank, number) > 0 && digits_from(r, u, number.get(), &thousands_end, 3) > 0 &&
        digits_from(r, u, number.get(), &thousands_end, 3) < 3) {
      const uint32_t group = r.next_token(thousands_end, u.inp);
      if (group != 0 && r.token_named(group, u.period) &&
          digits_from(r, u, rvm::tok_right(group), &hundreds_end, 4) == 3)
        return expand(r, u, u.e_metri_before, actd_beg, actd_end, false);
    }
  }
  // L. or l. before a law's number and year (L. 392/1978, l. 241/1990) is
  // the law: the lira read them as an amount and the slash was named.
  if (action == u.a_litr && r.token_named(r.next_token(end.get(), u.inp), u.period)) {
    const PtrVar number = r.ptr_local(end.get());
    r.consume(u.period, number);
    uint32_t digits_end = 0;
    if (pass_all(r, u.blank, number) > 0 && digits_from(r, u, number.get(), &digits_end, 6) > 0) {
      const uint32_t slash = r.next_token(digits_end, u.inp);
      uint32_t year_end = 0;
      if (slash != 0 && r.token_named(slash, u.code_slash) &&
          digits_from(r, u, rvm::tok_right(slash), &year_end, 5) == 4) {
        return expand(r, u, u.e_legge, actd_beg, actd_end, true);
      }
    }
  }
  // A field's hectares after their number (2 ha di pascolo, 50 ha.): ha
  // is the verb as often (1 ha vinto), so only before a word that a
  // measure asks for, or none.
  if (action == u.a_ettar) {
    const PtrVar from = r.ptr_local(end.get()), to = r.ptr_local();
    r.consume(u.period, from);
    if (word_after_blanks(r, u, from, to) && !r.in_set(u.hectare_before, u.inp, from, to)) return false;
  }
  // g. with its period after a count, before a word that counts days (3
  // g. lavorativi, 1 g. in meno), is the day: grammi was said. The gram
  // keeps the rest (100 g. di farina). Without its period g is the day
  // before the kind of days alone (consegna in 1 g lavorativo), where a
  // gram may stand before in or fa.
  if (action == u.a_gramm && u.prev_tok_type.get(r) == u.number.get(r)) {
    const PtrVar from = r.ptr_local(end.get()), to = r.ptr_local();
    if (before_word_in(r, u, end.get(), u.days_after) ||
        (word_after_blanks(r, u, from, to) && r.in_set(u.day_kinds_after, u.inp, from, to)))
      return expand(r, u, r.call(u.singular, actd_beg) ? u.e_giorno : u.e_giorni, actd_beg, actd_end, false);
  }
  // gr. with its period before a Roman numeral and after no count is a
  // group (farmaci gr. II, gr. IV): the letters were spelled and the period
  // cut the sentence before the numeral. The lone g stays the gram.
  if (action == u.a_gramm && u.prev_tok_type.get(r) != u.number.get(r) &&
      rvm::tok_right(r.next_token(start.get(), u.inp)) != end.get() &&
      lang_common::text::before_century_numeral(r, u, end.get()))
    return expand(r, u, u.e_gruppo, actd_beg, actd_end, true);
#define ITAL_ABBR_AFTER_CASE(X, n)                                                              \
  if (action == u.a_##n) {                                                                      \
    if (u.prev_tok_type.get(r) != u.number.get(r) && !after_half(r, u, actd_beg) && !rate_letter) return false; \
    expansion = &u.e_##n;                                           \
    counted = true;                                                 \
  }
  ITAL_ABBR_AFTER_NUMBER(ITAL_ABBR_AFTER_CASE, X)
#undef ITAL_ABBR_AFTER_CASE
  // The m after a span's hours is its minutes (2h 15m, AR 00h 42m 44s:
  // metri was said).
  if (action == u.a_metr && expansion == &u.e_metr && u.prev_tok_type.get(r) == u.number.get(r) &&
      lang_common::text::after_span_hours(r, u, actd_beg, u.previous, u.span_hours))
    expansion = &u.e_minut;
  // A knitting pattern's stitches after their count, written with the
  // period, after the pattern's verb before the number (avviare 80 m.,
  // diminuire 1 m.): maglie, not the metre.
  if (action == u.a_metr && expansion == &u.e_metr && r.token_named(r.next_token(end.get(), u.inp), u.period)) {
    const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
    if ((r.call(u.previous, w_beg, w_end, actd_beg) && after_word_in(r, u, w_beg, u.knitting_before)) ||
        lang_common::text::word_earlier_in(r, u, actd_beg.get(), u.knitting_words, kKnittingReach)) {
      expansion = r.call(u.singular, actd_beg) ? &u.e_maglia : &u.p_maglie;
      counted = false;
    }
  }
  // A cheese's or a ham's months after its maturing (stagionatura min. 24
  // m., stagionato 18 m): metri was said. A height the number stands at
  // keeps the metre (stagionato a 800 m).
  if (action == u.a_metr && expansion == &u.e_metr &&
      lang_common::text::word_earlier_in(r, u, actd_beg.get(), u.maturing_words, kMaturingReach) &&
      !lang_common::text::second_word_before_in(r, u, actd_beg.get(), u.height_joins)) {
    expansion = r.call(u.singular, actd_beg) ? &u.e_mese : &u.p_mesi;
    counted = false;
  }
  // rif. after an articled preposition and before no number is a
  // mountain hut (acqua al rif., dal rif. si sale), where the reference
  // was read; before a number it stays the reference (al rif. 12).
  if (action == u.a_riferimento && after_word_in(r, u, actd_beg, u.hut_before)) {
    const PtrVar digit = r.ptr_local();
    if (!r.call(u.before_number, actd_end, digit)) {
      expansion = &u.e_rifugio;
      marked = false;
    }
  }
  // A payslip's surcharges of a region and a town (add. reg., addizionale
  // com.) and a household (nucleo fam.): their letters were read and the
  // period cut the sentence.
  // A varifocal lens's addition before its dioptres (add. +2,00), as the
  // sphere's before its own.
  if (action == u.a_addizionale) {
    if (before_word_in(r, u, end.get(), u.surcharge_kinds))
      return expand(r, u, u.e_addizionale, actd_beg, actd_end, true);
    if (!lang_common::text::lens_power_after(r, u, end.get(), u.period, u.blank, u.minus)) return false;
    return expand(r, u, u.e_addizione, actd_beg, actd_end, false);
  }
  if (action == u.a_regionale || action == u.a_comunale) {
    if (!after_word_in(r, u, actd_beg, u.surcharge_words)) return false;
    return expand(r, u, action == u.a_regionale ? u.e_regionale : u.e_comunale, actd_beg, actd_end, false);
  }
  // A cooperative's limited liability after its a (S.c.a r.l., S.c. a r.l.).
  if (action == u.a_responsabilita_limitata) {
    if (!after_words_in(r, u, actd_beg, u.liability_joiner, u.cooperative_words)) return false;
    return expand(r, u, u.e_responsabilita_limitata, actd_beg, actd_end, false);
  }
  if (action == u.a_familiare) {
    if (!after_word_in(r, u, actd_beg, u.household_words)) return false;
    return expand(r, u, u.e_familiare, actd_beg, actd_end, false);
  }
  // A meeting's call after its ordinal (in 1ª conv., in seconda conv.);
  // elsewhere conv may be an agreement's (studio conv.).
  if (action == u.a_convocazione) {
    if (!after_word_in(r, u, actd_beg, u.call_ordinals)) return false;
    return expand(r, u, u.e_convocazione, actd_beg, actd_end, false);
  }
  // ingr. after a count of more than one is the entries (abb. 10 ingr.):
  // ingressi, where the singular was read.
  if (action == u.a_ingresso && u.prev_tok_type.get(r) == u.number.get(r) && !r.call(u.singular, actd_beg))
    expansion = &u.e_ingressi;
  // straord. after the hours is their overtime, feminine plural (ore
  // straord.: straordinarie).
  if (action == u.a_straordinario && after_word_in(r, u, actd_beg, u.overtime_hours))
    expansion = &u.e_straordinarie;
  // lav. before an employee is the work (lav. dip.: lavoro dipendente),
  // where the working days' lavorativi was read.
  // So capitalised (Lav. dip. presso ...), which elsewhere is a label's
  // washing (Lav. a mano).
  if ((action == u.a_lavorativi || action == u.a_lavaggio) && before_word_in(r, u, end.get(), u.employee_after))
    expansion = &u.e_lavoro;
  // An anthology's various authors (AA. VV.): AA. before VV., VV. after
  // autori; each alone is left to the letters.
  if (action == u.a_autori) {
    if (!before_word_in(r, u, end.get(), u.various_after)) return false;
    return expand(r, u, u.e_autori, actd_beg, actd_end, true);
  }
  if (action == u.a_vari) {
    if (!r.token_named(r.next_token(end.get(), u.inp), u.period) || !after_word_in(r, u, actd_beg, u.authors_before))
      return false;
    return expand(r, u, u.e_vari, actd_beg, actd_end, false);
  }
  // A flat's floor with no lift (2° piano s.a.): senza ascensore, where the
  // letters were spelled; elsewhere s.a. is left (a book's senza anno).
  if (action == u.a_senza_ascensore) {
    if (!after_word_in(r, u, actd_beg, u.floor_before)) return false;
    return expand(r, u, u.e_senza_ascensore, actd_beg, actd_end, false);
  }
  // The outside temperature after the temperature's word (temp. ext.), and
  // the inside one (temp. int.), where int. was the flat's interno; so is a
  // ship's cabin a few words on (cabina 4 letti int.).
  if (action == u.a_esterna || action == u.a_interno) {
    if (r.token_named(r.next_token(end.get(), u.inp), u.period) &&
        (after_word_in(r, u, actd_beg, u.temperature_before) ||
         lang_common::text::word_earlier_in(r, u, actd_beg.get(), u.cabin_words, kCabinReach)))
      return expand(r, u, action == u.a_esterna ? u.e_esterna : u.e_interna, actd_beg, actd_end, false);
    if (action == u.a_esterna) return false;
  }
  // A course's level after its word (livello int.): intermedio, where
  // int. was the flat's interno.
  if (action == u.a_interno && r.token_named(r.next_token(end.get(), u.inp), u.period) &&
      after_word_in(r, u, actd_beg, u.level_before))
    return expand(r, u, u.e_intermedio, actd_beg, actd_end, false);
  // A parking's or a gym's subscription before its period (abb. mensile):
  // abbonamento, where the letters were read as a word and the period cut
  // the sentence; elsewhere abb. is left.
  // So before the count of the entries it buys (abb. 10 ingr.).
  if (action == u.a_abbonamento) {
    const PtrVar past_period = r.ptr_local(end.get());
    const bool count_after = r.consume(u.period, past_period) && number_after_blanks(r, u, past_period);
    if (!count_after && !before_word_in(r, u, end.get(), u.subscription_after)) return false;
    return expand(r, u, u.e_abbonamento, actd_beg, actd_end, true);
  }
  // A bike's or a car's rear part after its noun (ruota post., freno
  // post.): posteriore, where the letters were read as a word and the
  // period cut the sentence; before a number it is the rear's too.
  if (action == u.a_posteriore && after_word_in(r, u, actd_beg, u.rear_parts))
    return expand(r, u, u.e_posteriore, actd_beg, actd_end, false);
  // After a count inc. counts a course's meetings (10 inc. da 60', 1 inc.
  // di prova): incontri, incontro, where incluso was read. After an
  // amount it is what the price holds (50 € inc. IVA).
  if (action == u.a_incluso && u.prev_tok_type.get(r) == u.number.get(r) &&
      !after_word_in(r, u, actd_beg, u.amount_words))
    return expand(r, u, r.call(u.singular, actd_beg) ? u.e_incontro : u.e_incontri, actd_beg, actd_end, false);
  // After a count batt. counts a text's characters (3.000 batt.): battute.
  if (action == u.a_batteria && u.prev_tok_type.get(r) == u.number.get(r))
    return expand(r, u, u.e_battute, actd_beg, actd_end, false);
  // One piece after the one (max 1 pz.): pezzo, where the plural was read.
  if (action == u.a_pezzi && u.prev_tok_type.get(r) == u.number.get(r) && r.call(u.singular, actd_beg))
    return expand(r, u, u.e_pezzo, actd_beg, actd_end, false);
  // Letters read only after the word that places them, elsewhere left: a
  // fine's notification costs (spese not. € 12,40), an event's committee
  // (il comitato org. comunica), a club's card or fee (tessera ass.) and a
  // course's beginners (per princ.), where the letters were read as a word
  // and the period cut the sentence.
  const struct {
    const rvm::use::Action& action;
    const rvm::use::Set& before;
    const Text& expansion;
  } placed[] = {{u.a_notifica, u.costs_before, u.e_notifica},
                {u.a_organizzatore, u.organiser_before, u.e_organizzatore},
                {u.a_associativa, u.membership_before, u.e_associativa},
                {u.a_principianti, u.beginners_before, u.e_principianti}};
  for (const auto& p : placed)
    if (action == p.action)
      return after_word_in(r, u, actd_beg, p.before) && expand(r, u, p.expansion, actd_beg, actd_end, false);
  // cond. after aria is its conditioning (aria cond.), where the
  // building's condominiali was read.
  if (action == u.a_condominiali && after_word_in(r, u, actd_beg, u.conditioned_before))
    expansion = &u.e_condizionata;
  // A match's half after its minute or del, nel (al 23' del p.t., 12'
  // s.t.): primo and secondo tempo, where the letters were spelled; p.t.
  // elsewhere is a building's ground floor (al p.t.), s.t. left.
  if (action == u.a_piano_terra || action == u.a_secondo_tempo) {
    const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local(), from = r.ptr_local(), to = r.ptr_local();
    const bool half = r.call(u.previous, w_beg, w_end, actd_beg) &&
                      (r.in_set(u.match_half_before, u.inp, w_beg, w_end) ||
                       itit61::amounts::number_component_word(
                           r, u.inp, u.number_words, itit61::amounts::spelling(r, u.inp, w_beg.get(), w_end.get()),
                           from, to));
    if (half) expansion = action == u.a_piano_terra ? &u.e_primo_tempo : &u.e_secondo_tempo;
    else if (action == u.a_secondo_tempo) return false;
  }
  // A knitting pattern's rows after their count, written f. with its
  // period, as its stitches are (lavorare 4 f. a coste 2/2): ferri, where
  // the letter was read; elsewhere the letter stays.
  if (action == u.a_ferro) {
    const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
    if (!r.token_named(r.next_token(end.get(), u.inp), u.period) || u.prev_tok_type.get(r) != u.number.get(r) ||
        !((r.call(u.previous, w_beg, w_end, actd_beg) && after_word_in(r, u, w_beg, u.knitting_before)) ||
          lang_common::text::word_earlier_in(r, u, actd_beg.get(), u.knitting_words, kKnittingReach)))
      return false;
    return expand(r, u, r.call(u.singular, actd_beg) ? u.e_ferro : u.p_ferro, actd_beg, actd_end, false);
  }
  // After a number, before a length's unit, h is a catalogue's height
  // written after its figure (75 h cm): the unit, then di altezza, where
  // the hours were read before the unit.
  if (action == u.a_ora && u.prev_tok_type.get(r) == u.number.get(r)) {
    const PtrVar from = r.ptr_local(actd_end.get()), to = r.ptr_local();
    if (word_after_blanks(r, u, from, to) && r.call(u.end_of_word, to)) {
      const itit61::amounts::Spelling unit = itit61::amounts::spelling(r, u.inp, from.get(), to.get());
      for (std::size_t k = 0; k < u.height_unit_names.member.size(); ++k)
        if (itit61::amounts::spells_exactly(unit, {&u.height_unit_names.member[k]})) {
          // The h gives way to a blank, the words go after the unit.
          r.insert_before(u.height_after, to);
          return expand(r, u, u.height_after_unit_mark, actd_beg, actd_end, false);
        }
    }
  }
  // Before a measure's extreme (H max 40 cm, h min. 20 cm) h is a label's
  // height, small or capital: acca or ore was said.
  if ((action == u.a_ora && u.prev_tok_type.get(r) != u.number.get(r)) || action == u.a_altezza_before_extreme) {
    const PtrVar from = r.ptr_local(end.get()), to = r.ptr_local();
    if (word_after_blanks(r, u, from, to) && r.in_set(u.extremes, u.inp, from, to))
      return expand(r, u, u.e_altezza, actd_beg, actd_end, false);
    if (action == u.a_altezza_before_extreme) return false;
  }
  // Before a clock's hour, with or without its period, h is ore (h 15,
  // alle h. 18.30: its letter's name was read); after a number the unit.
  // Before a length it is a label's height (h 120 cm, h 32,5 cm), or a
  // range of lengths (h 80-100 cm): it was read as the hour. Written with
  // its period it stays the hour (the words after the number are not in
  // the chart yet when h. is read) unless no clock shows the number (h.
  // 120 cm, h. 1,80 m).
  if (action == u.a_ora && u.prev_tok_type.get(r) != u.number.get(r) && !after_half(r, u, actd_beg)) {
    const PtrVar digit = r.ptr_local();
    if (!r.call(u.before_number, actd_end, digit)) return false;
    uint32_t number_end = 0;
    const PtrVar number = r.ptr_local(actd_end.get());
    r.consume(u.period, number);
    pass_all(r, u.blank, number);
    if (measure_from(r, u, number.get(), &number_end)) {
      const uint32_t dash = r.next_token(number_end, u.inp);
      uint32_t range_end = 0;
      if (dash != 0 && r.token_named(dash, u.minus) && measure_from(r, u, rvm::tok_right(dash), &range_end))
        number_end = range_end;
      const PtrVar from = r.ptr_local(number_end), to = r.ptr_local();
      if (word_after_blanks(r, u, from, to) && r.in_set(u.height_units, u.inp, from, to)) {
        return expand(r, u, u.e_altezza, actd_beg, actd_end, true);
      }
    }
    // With its period the unit after the number is not read yet: a
    // measure no clock shows is the height still.
    if (r.token_named(r.next_token(actd_end.get(), u.inp), u.period) && no_clock_measure(r, u, number.get()))
      return expand(r, u, u.e_altezza, actd_beg, actd_end, true);
    return expand(r, u, u.p_ora, actd_beg, actd_end, true);
  }
  // A dioptre's D only after a decimal comma's digits or a sign's number
  // (+1,50 D, -2 D): the word before the number's last is virgola, più or
  // meno.
  if (action == u.a_diottria) {
    const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
    if (!r.call(u.previous, w_beg, w_end, actd_beg) || !after_word_in(r, u, w_beg, u.dioptre_before)) return false;
  }
  // A printer's or a scanner's pages a minute only a few words after its
  // word (la stampante fa 30 ppm): elsewhere ppm are parts per million,
  // left to the letters.
  if (action == u.a_pagina_al_minuto &&
      !lang_common::text::word_earlier_in(r, u, actd_beg.get(), u.printer_words, kPrinterReach))
    return false;
  // A pack and a length with their period and no count before them (conf.
  // da 100 pz, conf. 250 g, lungh. 14 cm): the one, where the letters were
  // read and the period cut the sentence.
  if ((action == u.a_confezione || action == u.a_lunghezza) && u.prev_tok_type.get(r) != u.number.get(r) &&
      !after_half(r, u, actd_beg)) {
    if (!r.token_named(r.next_token(end.get(), u.inp), u.period)) return false;
    return expand(r, u, action == u.a_confezione ? u.e_confezione : u.e_lunghezza, actd_beg, actd_end, false);
  }
  // A course's price for each lesson (8 € a lez., 5 € per lez.) and a
  // booking's for each guest (5,00 € a pers.): one lesson, one person,
  // where their letters were read as a word and the period cut the
  // sentence.
  if ((action == u.a_lezione || action == u.a_persona) && after_word_in(r, u, actd_beg, u.each_before))
    return expand(r, u, action == u.a_lezione ? u.e_lezione : u.e_persona, actd_beg, actd_end, false);
  // A label's fluid ounces after their count (12 fl. oz., 1 fl oz): fl
  // before the ounce's letters is the ounces, in the number the count asks
  // for, and oz after them is fluide; each was spelled or read as a word.
  if (action == u.a_fluid_ounce) {
    const PtrVar from = r.ptr_local(actd_end.get()), to = r.ptr_local();
    r.consume(u.period, from);
    if (u.prev_tok_type.get(r) != u.number.get(r) || !word_after_blanks(r, u, from, to) ||
        !r.in_set(u.ounce_letters, u.inp, from, to))
      return false;
    return expand(r, u, r.call(u.singular, actd_beg) ? u.e_oncia : u.p_oncia, actd_beg, actd_end, false);
  }
  if (action == u.a_oncia && u.prev_tok_type.get(r) != u.number.get(r)) {
    const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
    if (r.call(u.previous, w_beg, w_end, actd_beg) && r.in_set(u.ounces_fluid, u.inp, w_beg, w_end)) {
      const bool one = itit61::amounts::spells_exactly(
          itit61::amounts::spelling(r, u.inp, w_beg.get(), w_end.get()), {&u.e_oncia});
      return expand(r, u, one ? u.e_fluida : u.p_fluida, actd_beg, actd_end, false);
    }
  }
  // After a half too, in the singular the half asks for (mezza t, mezza
  // tonnellata: the letter was read alone). Right after an elided article
  // the letters are a name, whatever number came before (la linea 90
  // dell'ATM: atmosfere was said).
  const uint32_t elided = lang_common::text::numbers::char_before(r, u.inp, actd_beg.get());
  const bool after_elision = elided != 0 && r.token_is(elided, u.elision);
  // With its period after a count's plus (per 6+ pers.) it is the plural
  // the plus's più asks for, where the letters were read as a word.
  const bool after_plus =
      r.token_named(r.next_token(end.get(), u.inp), u.period) && after_word_in(r, u, actd_beg, u.plus_before);
#define ITAL_ABBR_PAIRED_CASE(X, n)                                                                        \
  if (action == u.a_##n) {                                                                                 \
    if ((u.prev_tok_type.get(r) != u.number.get(r) || after_elision) && !after_half(r, u, actd_beg) &&     \
        !after_plus)                                                                                       \
      return false;                                                                                        \
    expansion = !after_plus && r.call(u.singular, actd_beg) ? &u.e_##n : &u.p_##n;                         \
  }
  ITAL_ABBR_AFTER_NUMBER_PAIRED(ITAL_ABBR_PAIRED_CASE, X)
#undef ITAL_ABBR_PAIRED_CASE
  // ct. before a stone's weight (brillante ct. 0,50) is its carats, and
  // after it (0,50 ct) a carat or carats: spelled before, the period
  // cutting the sentence.
  if (action == u.a_carato_stone) {
    const PtrVar digit = r.ptr_local();
    if (u.prev_tok_type.get(r) == u.number.get(r) && !after_elision)
      return expand(r, u, r.call(u.singular, actd_beg) ? u.e_carato : u.p_carato, actd_beg, actd_end, false);
    if (!r.call(u.before_number, actd_end, digit)) return false;
    return expand(r, u, u.p_carato, actd_beg, actd_end, false);
  }
  // kt after a number is a gold's carats a few words after its oro (oro
  // giallo 18 kt), elsewhere a wind's knots (vento 15 kt): its letters were
  // spelled.
  if (action == u.a_carato && !lang_common::text::word_earlier_in(r, u, actd_beg.get(), u.gold_words, kGoldReach))
    expansion = expansion == &u.e_carato ? &u.e_nodo : &u.p_nodo;
  // A unit of two letters or more after a slash is the one a price or a
  // rate is reckoned by (0,12 €/kWh, 0,0024 €/MB): it was spelled; one
  // letter there (A/V) stays the letter.
  const uint32_t first_letter = r.next_token(start.get(), u.inp);
  const bool after_slash = u.prev_tok_type.get(r) == u.tok_slash.get(r) && first_letter != 0 &&
                           rvm::tok_right(first_letter) != end.get();
  // ss. after the e that follows a page's number (p. 112 e ss.) are the
  // pages that follow too: spelled, esse esse.
  const bool following = action == u.a_seguenti_after && r.token_named(r.next_token(end.get(), u.inp), u.period) &&
                         after_word_in(r, u, actd_beg, u.following_joins);
  // A tyre's speed letter after its rim and load index is the letter
  // (205/55 R16 91V, 94W: volt and watt were said), and so is a motor
  // oil's W (5W-30).
  if ((action == u.a_volt || action == u.a_watt) && u.prev_tok_type.get(r) == u.number.get(r) &&
      (lang_common::text::after_tyre_rim(r, u, actd_beg, u.previous) ||
       (action == u.a_watt && lang_common::text::oil_grade_at(r, u, actd_beg.get(), actd_end.get()))))
    return false;
  // A capital A after a number is the ampere only where a current's word
  // places it (corrente 6 A, fusibile da 10 A); elsewhere the letter
  // (gruppo 6 A, il 3 A vince).
  if (action == u.a_ampere && (u.prev_tok_type.get(r) != u.number.get(r) ||
                               !lang_common::text::ampere_placed(r, u, actd_beg, actd_end)))
    return false;
  // A glasses prescription's sphere and cylinder before their powers too
  // (sf. -1,25 cil. -0,50), where the letters were spelled or read as a
  // word and the period cut the sentence.
  const bool lens_power = (action == u.a_sfera || action == u.a_cilindro) &&
                          lang_common::text::lens_power_after(r, u, actd_end.get(), u.period, u.blank, u.minus);
#define ITAL_ABBR_SAME_CASE(X, n)                                                                             \
  if (action == u.a_##n) {                                                                                   \
    if (u.prev_tok_type.get(r) != u.number.get(r) && !after_slash && !following && !lens_power) return false; \
    expansion = &u.e_##n;                                                                                    \
  }
  ITAL_ABBR_AFTER_NUMBER_SAME(ITAL_ABBR_SAME_CASE, X)
#undef ITAL_ABBR_SAME_CASE
  // Only with its period before a small word or a number: "la lettera v."
  // is the letter.
  // After a feminine article it is the version before its number (della
  // v. 2.3: vedi was read).
  // After a number a few words after a bike's word it is the gears'
  // count (bici a 12 v.): velocità, where vedi was read.
  // After a number and before a slash it counts the times (2 v./anno:
  // volte), where velocità or vedi was read.
  if (action == u.a_v && u.prev_tok_type.get(r) == u.number.get(r)) {
    const PtrVar past_period = r.ptr_local(end.get());
    if (r.consume(u.period, past_period) && r.token_named(r.next_token(past_period.get(), u.inp), u.code_slash))
      return expand(r, u, u.e_volte, actd_beg, actd_end, false);
  }
  if (action == u.a_v && u.prev_tok_type.get(r) == u.number.get(r) &&
      lang_common::text::word_earlier_in(r, u, actd_beg.get(), u.gear_words, kGearReach))
    return expand(r, u, u.e_velocita, actd_beg, actd_end, false);
  // So before a word of how often (2 v. al giorno).
  if (action == u.a_v && u.prev_tok_type.get(r) == u.number.get(r) && before_word_in(r, u, end.get(), u.times_after))
    return expand(r, u, u.e_volte, actd_beg, actd_end, false);
  // After in or a residence's word and before a name it is the street (in
  // v. Garibaldi): via, its period inside the sentence.
  if (action == u.a_v && after_word_in(r, u, actd_beg, u.street_before) &&
      ::lang_common::text::period_before_name(r, u, end.get()))
    return expand(r, u, u.e_via, actd_beg, actd_end, true);
  // Before what it points to with its capital (v. Allegato 2) it is the
  // see-also as before a small word.
  if (action == u.a_v) {
    if (!before_small_word(r, u, end.get()) && !before_word_in(r, u, end.get(), u.see_targets)) return false;
    expansion = after_word_in(r, u, actd_beg, u.fem_sing_before) ? &u.e_versione : &u.e_vedi;
    marked = true;
  }
  if (action == u.a_minut && u.prev_tok_type.get(r) != u.number.get(r) && forecast_pair(r, u, actd_beg, end.get())) {
    return r.insert(u.e_minima, actd_beg, actd_end);
  }
  if (action == u.a_minut || action == u.a_ed || action == u.a_c) {
    const bool minute = action == u.a_minut && u.prev_tok_type.get(r) == u.number.get(r);
    // min without its period before degrees is the least too (oggi min 8°).
    const bool least = action == u.a_minut && !minute && degrees_after(r, u, end.get());
    if (!minute && !least && !r.token_named(r.next_token(end.get(), u.inp), u.period)) return false;
    const PtrVar digit = r.ptr_local();
    // After a number, before none, c. is its cents (costa 15 c.): the
    // letter was read.
    const bool clause = action == u.a_c && r.call(u.before_number, actd_end, digit);
    const bool cents = action == u.a_c && !clause && u.prev_tok_type.get(r) == u.number.get(r);
    if (action == u.a_c && !clause && !cents) return false;
    expansion = action == u.a_c ? &u.e_comma : action == u.a_ed ? &u.e_edizione : minute ? &u.e_minut : &u.e_minimo;
    // Before a year of four digits c. is circa (dipinta c. 1503): no law
    // has a comma so high.
    if (clause && digits_from(r, u, digit.get(), nullptr, 5) == 4) expansion = &u.e_circa;
    // After a note's name the key is minor (in do min.), no least.
    if (action == u.a_minut && !minute && after_word_in(r, u, actd_beg, u.notes)) expansion = &u.e_minore;
    // Before what a phone plan's minutes are (min. illimitati) they are
    // the minutes, no least.
    if (action == u.a_minut && !minute && before_word_in(r, u, end.get(), u.minutes_plan)) expansion = &u.e_minuti;
    counted = minute || cents;
    if (cents) expansion = &u.e_centesim;
    // Before the publisher's name the edition's period ends no sentence.
    marked = action == u.a_ed;
    if (action == u.a_ed && before_word_in(r, u, end.get(), u.subjects)) expansion = &u.e_educazione;
    if (action == u.a_ed && before_building_letter(r, u, end.get())) expansion = &u.e_edificio;
  }
  // prev. only with its period: the quote after an article, a preposition
  // or a possessive, or opening a line (il ns. prev. n. 12, Prev. n. 45);
  // after a noun what is expected (arrivo prev. alle 10). Its period ends
  // no sentence but before a capital (Allego il prev. Grazie.): read as a
  // word, it cut the sentence before whatever followed.
  if (action == u.a_prev) {
    if (!r.token_named(r.next_token(end.get(), u.inp), u.period)) return false;
    const bool quote =
        r.token_is(r.next_token(start.get(), u.inp), u.upper) || after_word_in(r, u, actd_beg, u.quote_before);
    expansion = quote ? &u.e_preventivo : &u.e_previsto;
    const PtrVar next = r.ptr_local(end.get());
    r.consume(u.period, next);
    marked = pass_all(r, u.blank, next) == 0 || !r.token_is(r.next_token(next.get(), u.inp), u.upper);
  }
  // The least and the most before a number of degrees (max 28°, min. -3°)
  // are the temperature's, minima and massima; after a feminine measure
  // (la tensione max., velocità max 130 km/h) they agree with it, and
  // with a plural one (le tensioni max, i valori min); else minimo and
  // massimo.
  if (expansion == &u.e_massimo || expansion == &u.e_minimo) {
    const bool most = expansion == &u.e_massimo;
    if (after_word_in(r, u, actd_beg, u.feminine_measures))
      expansion = most ? &u.e_massima : &u.e_minima;
    else if (after_word_in(r, u, actd_beg, u.feminine_plural_measures))
      expansion = most ? &u.e_massime : &u.e_minime;
    else if (after_word_in(r, u, actd_beg, u.plural_measures))
      expansion = most ? &u.e_massimi : &u.e_minimi;
  }
  if ((expansion == &u.e_massimo || expansion == &u.e_minimo) && degrees_after(r, u, actd_end.get()))
    expansion = expansion == &u.e_massimo ? &u.e_massima : &u.e_minima;
  // A race's K or k after its count (corsa 5K, la 10k di Roma) is its
  // kilometres, and a resistor's or a potentiometer's after its count
  // (potenziometro 10k) the kiloohm: the letter's name or mila was read.
  if ((action == u.a_kochel || action == u.a_mila) && u.prev_tok_type.get(r) == u.number.get(r)) {
    if (lang_common::text::word_earlier_in(r, u, actd_beg.get(), u.race_words, kUnitWordReach))
      return expand(r, u, r.call(u.singular, actd_beg) ? u.e_chilometro_race : u.e_chilometri_race, actd_beg,
                    actd_end, false);
    if (lang_common::text::word_earlier_in(r, u, actd_beg.get(), u.resistance_words, kUnitWordReach))
      return expand(r, u, u.e_chiloohm, actd_beg, actd_end, false);
  }
  // A salary's thousands after their number (RAL 35k, trentacinque
  // mila); after one the letter stays, as un mille is no reading.
  if (action == u.a_mila) {
    if (u.prev_tok_type.get(r) != u.number.get(r) || r.call(u.singular, actd_beg)) return false;
    expansion = &u.e_mila;
  }
  if (action == u.a_metro_quadrato)
    expansion = r.call(u.singular, actd_beg) ? &u.e_metro_quadrato : &u.e_metri_quadrati;
  // n. before a count's noun is the number of them (n. colli 3, numero
  // di colli tre); it was read only before a number, else the letter.
  // Before a code of capitals it numbers the code; its period ends no
  // sentence before the capitals (n. FT123).
  const bool count_of = action == u.a_numero && before_counted_noun(r, u, end.get());
  // Before verde it is a toll-free number (al n. verde 800 123 456),
  // where the letter was read.
  const bool code_of = action == u.a_numero && !count_of &&
                       (before_code(r, u, end.get()) || before_word_in(r, u, end.get(), u.number_kinds));
  if (count_of) expansion = &u.e_numero_di;
  if (code_of) {
    expansion = &u.e_numero;
    marked = true;
  }
  // So does cod.'s before a code (esenzione cod. E01), where the period
  // cut the sentence before the code's capital.
  if (action == u.a_codice && (before_code(r, u, end.get()) || before_code_kind(r, u, end.get()))) marked = true;
  // Without its period par is a hole's or a course's par (al par 72, un
  // par 3), as a golf report writes it: the paragraph was read.
  if (action == u.a_paragrafo && !r.token_named(r.next_token(end.get(), u.inp), u.period)) return false;
  // A receipt's total before its amount's sign (tot. € 12,40).
  if (action == u.a_totale) {
    const PtrVar at = r.ptr_local(end.get());
    if (r.consume(u.period, at) && pass_all(r, u.blank, at) > 0 &&
        r.token_is(r.next_token(at.get(), u.inp), u.euro_sign))
      return expand(r, u, u.e_totale, actd_beg, actd_end, false);
  }
  // Before a number's own word too (all'amb. n. 3, int. nr. 5).
#define ITAL_ABBR_BEFORE_CASE(X, n)                                                                         \
  if (action == u.a_##n && !count_of && !code_of) {                                                         \
    const PtrVar digit = r.ptr_local();                                                                     \
    const bool measure = action == u.a_altezza_before_number || action == u.a_larghezza ||                 \
                         action == u.a_spessore;                                                            \
    if (!r.call(u.before_number, actd_end, digit) && (action == u.a_numero || action == u.a_numeri ||       \
                                                      !before_word_in(r, u, end.get(), u.number_signs)) &&  \
        !(measure && before_length_unit(r, u, end.get())) &&                                                \
        !(action == u.a_variazione && before_signed_number(r, u, end.get())))                               \
      return false;                                                                                         \
    expansion = &u.e_##n;                                                                                   \
  }
  // Squared paper only with its period (quad. 5 mm): a quad bike's seats
  // may follow the word (il quad 5 posti).
  if (action == u.a_quadretti && !r.token_named(r.next_token(end.get(), u.inp), u.period)) return false;
  ITAL_ABBR_BEFORE_NUMBER(ITAL_ABBR_BEFORE_CASE, X)
#undef ITAL_ABBR_BEFORE_CASE
  if (action == u.a_paragrafo && after_word_in(r, u, actd_beg, u.plural_before)) expansion = &u.e_paragrafi;
  // A position's latitude and longitude before their degrees, south and
  // west with their sign (Lat. -05° 23', long. 9° 11'); the sign hid the
  // number from the before-a-number test.
  // The hemisphere's or the side's lone capital may stand between them
  // (Lat. N 45°, long. E 9°): its word, where N was read numero and the
  // other letters were named, and the period cut the sentence. A capital
  // after a period is as far as the sentence is read then, so the
  // capital alone tells.
  if (action == u.a_latitudine || action == u.a_longitudine) {
    const PtrVar number = r.ptr_local(end.get());
    r.consume(u.period, number);
    if (pass_all(r, u.blank, number) == 0) return false;
    const Text* side = nullptr;
    const PtrVar side_end = r.ptr_local(number.get());
    const auto& letters = action == u.a_latitudine ? u.latitude_sides : u.longitude_sides;
    const auto& words = action == u.a_latitudine ? u.latitude_side_words : u.longitude_side_words;
    if (lang_common::text::lone_capital_at(r, u.inp, u.upper, u.letter, number.get()))
      for (std::size_t k = 0; k < letters.member.size() && k < words.member.size() && side == nullptr; ++k)
        if (r.consume(letters.member[k], side_end)) side = &words.member[k];
    if (side == nullptr) {
      r.consume(u.minus, number);
      if (digits_from(r, u, number.get(), nullptr, 3) == 0) return false;
    } else if (!r.insert(*side, number, side_end)) {
      // The side first, while the letters' ends still bound it.
      return false;
    }
    return expand(r, u, action == u.a_latitudine ? u.e_latitudine : u.e_longitudine, actd_beg, actd_end, true);
  }
  // A blood pressure's two numbers after PA (PA 140/90) and a heart's
  // beats after FC (FC 72): each of two or three digits.
  if (action == u.a_pressione_arteriosa || action == u.a_frequenza_cardiaca) {
    const PtrVar number = r.ptr_local(end.get());
    uint32_t digits_end = 0;
    if (pass_all(r, u.blank, number) == 0) return false;
    const int digits = digits_from(r, u, number.get(), &digits_end, 4);
    if (digits < 2 || digits > 3) return false;
    if (action == u.a_pressione_arteriosa) {
      const uint32_t slash = r.next_token(digits_end, u.inp);
      const int second = slash != 0 && r.token_named(slash, u.code_slash)
                             ? digits_from(r, u, rvm::tok_right(slash), nullptr, 4) : 0;
      if (second < 2 || second > 3) return false;
    }
    const Text& reading = action == u.a_pressione_arteriosa ? u.e_pressione_arteriosa : u.e_frequenza_cardiaca;
    return expand(r, u, reading, actd_beg, actd_end, false);
  }
  // Before a number with its sign or its decimals, mag. is a star's
  // magnitude (Giove ha mag. -2,5, mag. 4,2): no day or year is written
  // so. It was left as written and its period cut the sentence.
  if (action == u.a_maggio && r.token_named(r.next_token(end.get(), u.inp), u.period)) {
    const PtrVar number = r.ptr_local(end.get());
    r.consume(u.period, number);
    uint32_t digits_end = 0;
    if (pass_all(r, u.blank, number) > 0) {
      const bool sign = r.consume(u.minus, number);
      const bool digits = digits_from(r, u, number.get(), &digits_end, 3) > 0;
      const uint32_t comma = digits ? r.next_token(digits_end, u.inp) : 0;
      if (digits && (sign || (comma != 0 && r.token_is(comma, u.decimal_comma) &&
                              digits_from(r, u, rvm::tok_right(comma), nullptr, 3) > 0)))
        return expand(r, u, u.e_magnitudine, actd_beg, actd_end, true);
    }
  }
  // After a count that a length of time asks for, sett. is weeks (per 4
  // sett., ogni 2 sett.); after a day's article it is the month (il 4
  // sett.), which the months' test below reads. It was September after
  // any number.
  // So after a count written out (per tre sett., tra ventidue-venticinque
  // sett.), which left sett. unread and its period cut the sentence.
  if (action == u.a_settembre) {
    const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
    // After the hours it is their week's (38 h sett., 40 ore sett.):
    // settimanali, where the month was read or the letters left.
    if (after_word_in(r, u, actd_beg, u.overtime_hours))
      return expand(r, u, u.e_settimanali, actd_beg, actd_end, false);
    // After a feminine ordinal it is the week it counts (dalla 14ª sett.,
    // la 3ª sett. di maggio): settimana, where September was read; after
    // the first of the month (il 1° sett.) it stays the month.
    if (u.prev_tok_type.get(r) == u.number.get(r) && u.after_ordinal.get(r) != 0 &&
        r.call(u.previous, w_beg, w_end, actd_beg) &&
        itit61::amounts::ends_with(itit61::amounts::spelling(r, u.inp, w_beg.get(), w_end.get()),
                                   {&u.feminine_ending}))
      return expand(r, u, u.e_settimana, actd_beg, actd_end, false);
    // A range's two counts (ogni 2-3 sett.): the asking word stands before
    // the first.
    const PtrVar f_beg = r.ptr_local(), f_end = r.ptr_local(), from = r.ptr_local(), to = r.ptr_local();
    const auto written_count = [&](const PtrVar& beg, const PtrVar& end) {
      return itit61::amounts::number_component_word(
          r, u.inp, u.number_words, itit61::amounts::spelling(r, u.inp, beg.get(), end.get()), from, to);
    };
    // The one week's article counts it too (per una sett.), where the
    // letters were left unread.
    if (r.call(u.previous, w_beg, w_end, actd_beg) && r.in_set(u.one_week, u.inp, w_beg, w_end)) {
      if (after_word_in(r, u, w_beg, u.weeks_before)) expansion = &u.e_settimana;
    } else if (r.call(u.previous, w_beg, w_end, actd_beg) && r.in_set(u.week_places, u.inp, w_beg, w_end)) {
      // A week's place (nella prima sett., la prossima sett.): one week,
      // where the letters were left unread.
      expansion = &u.e_settimana;
    } else if (r.call(u.previous, w_beg, w_end, actd_beg) &&
               (u.prev_tok_type.get(r) == u.number.get(r) || written_count(w_beg, w_end))) {
      if (after_word_in(r, u, w_beg, u.weeks_before))
        expansion = r.call(u.singular, actd_beg) ? &u.e_settimana : &u.e_settimane;
      else if (r.call(u.previous, f_beg, f_end, w_beg) && written_count(f_beg, f_end) &&
               after_word_in(r, u, f_beg, u.weeks_before))
        expansion = &u.e_settimane;
    }
  }
#define ITAL_ABBR_MONTH_CASE(X, n)                                                                      \
  if (action == u.a_##n && expansion == nullptr) {                                                      \
    const PtrVar digit = r.ptr_local();                                                                 \
    if (u.prev_tok_type.get(r) != u.number.get(r) && !r.call(u.before_number, actd_end, digit)) {       \
      const bool joined = after_joined_month(r, u, actd_beg) ||                                         \
                          after_word_in(r, u, actd_beg, u.month_parts) ||                               \
                          in_month_range(r, u, actd_beg, actd_end) ||                                   \
                          before_listed_word_in(r, u, actd_end.get(), u.range_months) ||                \
                          after_listed_word_in(r, u, actd_beg, u.months_before);                        \
      if (action == u.a_marzo && !joined && tuesday_without_number(r, u, actd_beg, actd_end))           \
        expansion = &u.e_martedi;                                                                       \
      else if (joined || (action != u.a_marzo && action != u.a_agosto &&                               \
                          before_word_in(r, u, actd_end.get(), u.tuesday_joins)))                       \
        expansion = &u.e_##n;                                                                           \
      else                                                                                              \
        return false;                                                                                   \
    } else {                                                                                            \
      expansion = &u.e_##n;                                                                             \
    }                                                                                                   \
  }
  ITAL_ABBR_MONTHS(ITAL_ABBR_MONTH_CASE, X)
#undef ITAL_ABBR_MONTH_CASE
  // "mar." before a day's number, with none before it, is Tuesday (mar. 5
  // feb.); after its day or before a year it stays March (il 5 mar., mar.
  // 2027).
  if (action == u.a_marzo && u.prev_tok_type.get(r) != u.number.get(r)) {
    const PtrVar digit = r.ptr_local();
    if (r.call(u.before_number, actd_end, digit) &&
        digits_from(r, u, digit.get(), nullptr, 3) <= 2)
      expansion = &u.e_martedi;
  }
  // "gen." is the month after its day or before its year ("il 4 gen.",
  // "gen. 2027") and the general's title anywhere else ("il gen.
  // Bianchi"). After the day with no year it was read as the general.
  if (action == u.a_gen) {
    const PtrVar digit = r.ptr_local();
    // So before a range's second month (gen.-feb. 2027), where the
    // general was read.
    const bool month = u.prev_tok_type.get(r) == u.number.get(r) || r.call(u.before_number, actd_end, digit) ||
                       after_word_in(r, u, actd_beg, u.month_of_before) ||
                       before_range_of(r, u, end.get(), u.range_months);
    expansion = month ? &u.e_gennaio : &u.e_generale;
    marked = !month;
    // After a plural noun it is the adjective's plural (Condizioni gen.
    // di vendita: generali), its period judged as any.
    if (!month && after_word_in(r, u, actd_beg, u.general_plural_before)) {
      expansion = &u.e_generali;
      marked = false;
    }
  }
  if (action == u.a_saint) {
    expansion = saint_title(r, u);
    if (expansion == nullptr) return false;
    marked = true;
  }
  if (expansion == nullptr || !expand(r, u, *expansion, actd_beg, actd_end, marked)) return false;
  if (!counted) return true;
  // With no number before it, a unit after a singular article or
  // articled preposition is one: a road's marker (al km 345: al
  // chilometro) or a rate's unit (0,20 euro al km, 3 euro per kg). Opening its sentence
  // before a number it is the marker too (Km 5: chilometro cinque), and
  // after a price's slash the unit it is reckoned by (1,35 €/kg). The
  // plural's ending was given there.
  if (u.prev_tok_type.get(r) != u.number.get(r) &&
      (after_word_in(r, u, actd_beg, u.marker_before) || rate_unit(r, u, actd_beg, actd_end) ||
       u.prev_tok_type.get(r) == u.tok_slash.get(r) ||
       (action == u.a_chilometr && opening_before_number(r, u, actd_beg, actd_end))))
    return itit61::numbers::insert_at(r, u.ending_singular, actd_end);
  r.call(u.inflect, actd_beg, actd_end);
  return true;
}

#define ABBR_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "italian", "ital_abbr")
RVM_USES(AbbrHookUses, ABBR_HOOK_USES);

}  // namespace
}  // namespace abbreviations

RVM_SHARED_AS(abbreviation, abbreviations::abbreviation<abbreviations::AbbreviationUses>);
RVM_SHARED_DECL(ital_abbreviation);
constexpr ::rvm::SharedRule ital_abbreviation_rule =
    ::rvm::shared_rule<abbreviations::abbreviation<abbreviations::ItalAbbreviationUses>>("abbreviation");
// The Tuesday and school-subject tests' words take cells beyond the eight.
RVM_SHARED_DECL(ital_abbr);
constexpr ::rvm::SharedRule ital_abbr_rule = ::rvm::shared_rule<abbreviations::ital_abbr, 69>("ital_abbr");
// The hooks answer the Italian rule while Italian is in force and succeed
// having done nothing in another language; the abbreviation's third
// pointer is passed over.
RVM_SHARED_AS(abbr, (lang_common::frame::language_making_hook<abbreviations::AbbrHookUses, rvm::PtrVar>));

}  // namespace itit61::letters
