// The Italian token dictionary: a whole token written with signs or
// without the period of its short form (km/h, C++, S.p.A., n°) is replaced
// by the words it is read as, which the walk reads again like any other
// input (a reading with digits reaches the number readers). Before the
// lookup an elided proclitic (l', dell', un') is split off the token's
// start, so that the word glued to it is looked up alone; the word readers
// part the two later at the mark the split leaves.
#include <vector>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/digit_groups.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Languages/common/text/roman_month.h"
#include "Engine/Languages/itit61/amounts/amounts.h"
#include "Engine/Languages/itit61/tokens/tokens.h"

namespace itit61::tokens {
namespace {

using amounts::Spelling;
using amounts::spelling;
using amounts::spells_exactly;
using rvm::PtrVar;

// The written forms of the proclitics, longest first (so that dell' is
// not taken for d'), each in small letters and with a capital.
#define ITAL_PROCLITICS(X)                                                                            \
  X(nessun) X(Nessun) X(quell) X(Quell) X(quest) X(Quest) X(dell) X(Dell) X(dall) X(Dall) X(nell)  \
  X(Nell) X(sull) X(Sull) X(coll) X(Coll) X(pell) X(Pell) X(bell) X(Bell) X(sant) X(Sant) X(tutt) \
  X(Tutt) X(all) X(All) X(un) X(Un) X(gl) X(Gl) X(l) X(L) X(d) X(D) X(c) X(C) X(m) X(M) X(t) X(T) \
  X(s) X(S) X(v) X(V) X(n) X(N)
#define ITAL_PROCLITIC_NAME(f) " proclitic." #f

#define FIND_PROCLITIC_USES(X)                            \
  X(Stream, inp, "inp")                                   \
  X(Value, apostrophe, "inp.name='")                      \
  X(Value, letter, "inp.character_type=letter")           \
  X(Texts, forms, ITAL_PROCLITICS(ITAL_PROCLITIC_NAME))   \
  X(Text, after, "proclitic.after")                       \
  X(Ptr, proclitic_end, "proclitic_end")
RVM_USES(FindProcliticUses, FIND_PROCLITIC_USES);

// A proclitic, its apostrophe (a letter of the word) and then the rest of
// the token: the token's start moves past the apostrophe. A proclitic
// whose apostrophe ends the token (or is followed only by more of the
// after-apostrophe sign) is recognised but not split.
bool find_ital_proclitic(rvm::Rule& r, const FindProcliticUses& u, PtrVar proclitic_beg, PtrVar tok_beg,
                         PtrVar tok_end) {
  const PtrVar p = r.ptr_local();
  for (const rvm::use::Text& form : u.forms) {
    p.set(r, tok_beg.get());
    if (!r.consume(form, p)) continue;
    if (!(r.scan(p, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.apostrophe) && r.is(u.letter) &&
          r.over_token() && r.keep_scan(p)))
      continue;
    u.proclitic_end.set(r, p.get());
    const PtrVar rest = r.ptr_local(p.get());
    lang_common::text::pass_all(r, u.after, rest);
    if (r.scan(rest, u.inp, rvm::rightwards) && r.at(tok_end)) return true;
    proclitic_beg.set(r, tok_beg.get());
    tok_beg.set(r, p.get());
    return true;
  }
  return false;
}

// The readings that replace their token wherever it stands: the action's
// reading is the literal tokens.<action>. The units have a singular too,
// tokens.<action>.one, read after the number one.
#define ITAL_UNIT_TOKENS(R, X)                                                                        \
  R(X, km_h) R(X, m_s) R(X, km_q) R(X, m_q) R(X, m_c) R(X, cm_q) R(X, cm_c) R(X, mm_q) R(X, giri_min) \
  R(X, gradi_c) R(X, gradi_f) R(X, mg_dl) R(X, g_dl) R(X, mmol_l) R(X, ng_ml) R(X, mm_h) R(X, micro_l)     \
  R(X, mol_l) R(X, g_cm_c) R(X, kg_m_c) R(X, hpa_3h) R(X, g_m_q) R(X, min_km)                      \
  R(X, micro_g) R(X, micro_m) R(X, micro_f) R(X, micro_s) R(X, volt_dc) R(X, volt_ac) R(X, m_c_s)     \
  R(X, mg_kg) R(X, g_die) R(X, mg_die) R(X, ml_kg) R(X, km_s) R(X, g_km) R(X, l_100) R(X, kwh_m_q)     \
  R(X, ore_sett) R(X, ab_km_q) R(X, micro_v) R(X, micro_a) R(X, kwh_m_q_a) R(X, gbit_s) R(X, mbit_s)     \
  R(X, kwh_anno) R(X, kwp) R(X, wp) R(X, q_ha) R(X, t_ha) R(X, l_giorno) R(X, g_l) R(X, m_min) R(X, m_s_q)        \
  R(X, l_min) R(X, l_ora) R(X, n_m) R(X, n_m_q_kg_q) R(X, j_mol_k) R(X, j_kg_k) R(X, w_m_k) R(X, kwh_dot) R(X, a_h) \
  R(X, volte_al_giorno) R(X, passeggeri_al_giorno) R(X, gradi_dh) R(X, gradi_dgh) R(X, gradi_dkh)  \
  R(X, gradi_plato) R(X, micro_ui_ml) R(X, milli_ui_ml) R(X, ui_ml) R(X, ui_l) R(X, mmol_mol) R(X, meq_l) \
  R(X, mg_ml) R(X, m_c_h)
#define ITAL_TOKENS(R, X)                                                                                       \
  ITAL_UNIT_TOKENS(R, X) R(X, c_plus_plus) R(X, c_sharp) R(X, plus_minus) R(X, numero) R(X, spa) R(X, srl)  \
  R(X, sette_su_sette) R(X, per_esempio) R(X, presso) R(X, wc) R(X, tv) R(X, ok) R(X, dj) R(X, decreto_legge)   \
  R(X, a_carico_del_dipendente) R(X, a_carico_dell_azienda) R(X, a_carico_della_ditta)                       \
  R(X, avanti_cristo) R(X, a_persona) R(X, andata_e_ritorno) R(X, alcol_in_volume) R(X, bianco_e_nero)    \
  R(X, valori_normali) R(X, valori_riferimento)                                                            \
  R(X, ore_su_ore) R(X, dopo_cristo) R(X, contro) R(X, fdi) R(X, pdl) R(X, cda) R(X, cdm) R(X, nacl)    \
  R(X, conto_corrente) R(X, giorno_mese_anno) R(X, vm14) R(X, vm18) R(X, bed_and_breakfast) R(X, eccellente) \
  R(X, grande_maestro) R(X, per_dieci) R(X, per_microlitro) R(X, per_litro) ITAL_TRAIN_TOKENS(R, X) \
  R(X, doppia_a) R(X, tripla_a) R(X, corrente_alternata_segno)                                               \
  R(X, ventiquattro_su_sette) R(X, micro_sd) R(X, mini_sd) R(X, micro_sdhc) R(X, micro_sdxc) R(X, micro_usb)  \
  R(X, mini_usb) R(X, micro_hdmi) R(X, mini_hdmi) R(X, i_os) R(X, mac_os) R(X, spo2) R(X, hba1c) R(X, destro)  \
  R(X, sinistro) R(X, prodotto) R(X, molare) R(X, al_giorno_die) R(X, magnitudo_momento) R(X, magnitudo_locale) \
  ITAL_STAR_TOKENS(R, X) ITAL_COMPASS_TOKENS(R, X) ITAL_PRICE_UNIT_TOKENS(R, X)
// A train's category, read only after the train's word before its number
// (il treno FR 9512): frecciarossa, where the letters were spelled.
#define ITAL_TRAIN_TOKENS(R, X)                                                                         \
  R(X, frecciarossa) R(X, frecciargento) R(X, frecciabianca) R(X, intercity) R(X, intercity_notte)   \
  R(X, eurocity) R(X, euronight) R(X, regionale) R(X, regionale_veloce)
// The unit a price is reckoned by after its slash (1,35 €/kg, €/kWh,
// euro/litro), read only right after a currency's sign or word: al chilo,
// al chilowattora, where the slash was named.
#define ITAL_PRICE_UNIT_TOKENS(R, X)                                                                       \
  R(X, al_chilo) R(X, al_chilowattora) R(X, al_megawattora) R(X, al_litro) R(X, al_metro)                \
  R(X, al_metro_quadrato) R(X, al_metro_cubo) R(X, al_metro_cubo_standard) R(X, al_grammo) R(X, all_etto) \
  R(X, al_quintale) R(X, alla_tonnellata) R(X, al_pezzo) R(X, all_ora) R(X, al_giorno) R(X, al_mese)      \
  R(X, all_anno) R(X, a_notte) R(X, al_minuto) R(X, a_sms) R(X, al_gigabyte) R(X, a_settimana)    \
  R(X, a_persona_prezzo) R(X, al_trimestre) R(X, al_bimestre) R(X, al_chilometro) R(X, a_collo)   \
  R(X, per_ciclo)
// A compass point in capitals, read only after a word of the wind's or
// of an aspect's (vento da NO, esposizione SE), or right after a distance
// with no comma between (5 km SE di Norcia): anywhere else NO, SE, SO and
// NE are words. After a comma only another point of a list comes before
// it (vento da N, NE; not C'è vento oggi, NO?).
#define ITAL_COMPASS_TOKENS(R, X)                                                                     \
  R(X, nord_ovest) R(X, nord_est) R(X, sud_ovest) R(X, sud_est) R(X, nord_nord_est) R(X, est_nord_est) \
  R(X, est_sud_est) R(X, sud_sud_est) R(X, sud_sud_ovest) R(X, ovest_sud_ovest) R(X, ovest_nord_ovest) \
  R(X, nord_nord_ovest) R(X, nord) R(X, sud) R(X, est) R(X, ovest)
// A hotel's stars, read only where the star ends the token.
#define ITAL_STAR_TOKENS(R, X) \
  R(X, una_stella) R(X, due_stelle) R(X, tre_stelle) R(X, quattro_stelle) R(X, cinque_stelle)
#define ITAL_TOKEN_ROW(X, n) X(Action, a_##n, "token_dictionary:" #n) X(Text, t_##n, "tokens." #n)
#define ITAL_UNIT_ROW(X, n) X(Text, one_##n, "tokens." #n ".one")

// The provinces' codes, read in brackets after a town's name.
#define ITAL_PROVINCES(X) \
  X(AG) X(AL) X(AN) X(AO) X(AP) X(AQ) X(AR) X(AT) X(AV) X(BA) X(BG) X(BI) X(BL) X(BN) X(BO) X(BR) \
  X(BS) X(BT) X(BZ) X(CA) X(CB) X(CE) X(CH) X(CL) X(CN) X(CO) X(CR) X(CS) X(CT) X(CZ) X(EN) X(FC) \
  X(FE) X(FG) X(FI) X(FM) X(FR) X(GE) X(GO) X(GR) X(IM) X(IS) X(KR) X(LC) X(LE) X(LI) X(LO) X(LT) \
  X(LU) X(MB) X(MC) X(ME) X(MI) X(MN) X(MO) X(MS) X(MT) X(NA) X(NO) X(NU) X(OR) X(PA) X(PC) X(PD) \
  X(PE) X(PG) X(PI) X(PN) X(PO) X(PR) X(PT) X(PU) X(PV) X(PZ) X(RA) X(RC) X(RE) X(RG) X(RI) X(RM) \
  X(RN) X(RO) X(SA) X(SI) X(SO) X(SP) X(SR) X(SS) X(SU) X(SV) X(TA) X(TE) X(TN) X(TO) X(TP) X(TR) \
  X(TS) X(TV) X(UD) X(VA) X(VB) X(VC) X(VE) X(VI) X(VR) X(VT) X(VV)
#define ITAL_PROVINCE_CODE(c) " tokens.province." #c
#define ITAL_PROVINCE_NAME(c) " tokens.province." #c ".name"

#define ITAL_TOK_DICT_USES(X)                    \
  X(Stream, inp, "inp")                          \
  X(Dictionary, table, "token_dictionary")       \
  X(Text, follow_a, "tokens.follow_a")           \
  X(Text, follow_b, "tokens.follow_b")           \
  X(Text, follow_c, "tokens.follow_c")           \
  X(Ptr, actd_beg, "actd_beg")                   \
  X(Ptr, actd_end, "actd_end")                   \
  X(Rule, singular, "preceding_ital_sing")       \
  X(Rule, trailing_period, "process_trailing_period")                                                   \
  X(Texts, delimiters, "delimiter.l1 delimiter.l2 delimiter.l3 delimiter.l4 delimiter.l5 delimiter.l6") \
  X(Text, period, "period")                                                                             \
  X(Text, blank, "abbr.next_separator")                                                                 \
  X(Texts, extremes, "tokens.temperature.minimo tokens.temperature.massimo")                            \
  X(Texts, temperature_extremes, "tokens.temperature.minima tokens.temperature.massima")                \
  X(Text, least_unwritten, "tokens.temperature.min")                                                   \
  X(Value, digit, "inp.character_type=digit")                                                           \
  X(Set, number_words, "morphs.number_words")                                                           \
  X(Set, temperature_words, "tokens.temperature.words")                                                 \
  X(Rule, previous, "find_previous_word")                                                               \
  X(Value, blank_char, "inp.name= ")                                                                    \
  X(Value, punct, "inp.character_type=punct")                                                           \
  X(Ptr, input_end, "inp_end")                                                                          \
  X(Stream, word, "word")                                                                               \
  X(Short, prev_tok_type, "prev_tok_type")                                                              \
  X(Short, number, "tok_number")                                                                        \
  X(Set, product_units, "tokens.product_units")                                                         \
  X(Set, aspect_words, "tokens.aspect_words")                                                           \
  X(Set, distance_words, "tokens.distance_words")                                                       \
  X(Set, compass_listed, "tokens.compass_listed")                                                       \
  X(Set, compass_joiners, "tokens.compass_joiners")                                                     \
  X(Set, chemist_words, "tokens.chemist_words")                                                         \
  X(Set, quake_words, "tokens.quake_words")                                                             \
  X(Set, magnitude_word, "tokens.magnitude_word")                                                       \
  X(Text, magnitudo, "tokens.magnitudo")                                                                \
  X(Text, momento_kind, "tokens.magnitudo_momento.kind")                                                \
  X(Text, locale_kind, "tokens.magnitudo_locale.kind")                                                  \
  X(Set, registered_before, "tokens.registered_before")                                                 \
  X(Set, side_before, "tokens.side_before") X(Text, destra, "tokens.destra")                              \
  X(Text, sinistra, "tokens.sinistra")                                                                    \
  X(Set, province_labels, "tokens.province.labels")                                                     \
  X(Set, label_province_towns, "tokens.province.label_towns")                                           \
  X(Set, list_codes, "tokens.list_codes")                                                               \
  X(Set, code_letter_names, "tokens.code_letter_names")                                                 \
  X(Rule, previous_past_comma, "find_prev_word_optional_comma")                                         \
  X(Set, train_words, "tokens.train_words")                                                             \
  X(Set, title_articles, "tokens.title_articles")                                                       \
  X(Set, battery_words, "tokens.battery_words")                                                         \
  X(Set, tension_words, "tokens.tension_words")                                                         \
  X(Rule, spell, "spell_out_sequence")                                                                  \
  X(Texts, province_codes, ITAL_PROVINCES(ITAL_PROVINCE_CODE))                                          \
  X(Texts, province_names, ITAL_PROVINCES(ITAL_PROVINCE_NAME))                                          \
  X(Text, open_bracket, "sentence.open")                                                                \
  X(Text, close_bracket, "sentence.close_a")                                                            \
  X(Text, phrase_end, "phrase_end_mark")                                                                \
  X(Value, letter, "inp.character_type=letter")                                                         \
  X(Text, ricevuta_letters, "tokens.ricevuta_letters")                                                  \
  X(Value, upper, "inp.letcase=upper")                                                                  \
  X(Value, lower, "inp.letcase=lower")                                                                  \
  X(Value, digit_type, "inp.character_type=digit")                                                      \
  X(Texts, digits, "numbers.digit0..numbers.digit9")                                                    \
  X(Texts, roman, "abbr.century.I abbr.century.V abbr.century.X")                                       \
  X(Texts, month_marks, "abbr.next_separator " ITAL_AMOUNTS_GROUP_SEPARATOR " dates.separator.slash "      \
                        "dates.separator.dash")                                                         \
  X(Text, date_mark, "dates.separator.slash")                                                           \
  X(Rule, end_of_word, "end_of_word")                                                                   \
  X(Value, dollar, "inp.name=$")                                                                        \
  X(Value, euro, "inp.name=\x80")                                                                       \
  X(Value, pound, "inp.name=\xa3")                                                                      \
  X(Set, price_words, "tokens.price_words")                                                             \
  X(Set, per_litre_before, "tokens.per_litre_before")                                                   \
  X(Set, scale_before, "tokens.scale_before")                                                           \
  X(Set, scale_joiners, "tokens.scale_joiners")                                                         \
  X(Text, comma, "numbers.comma")                                                                       \
  X(Text, degree_sign, "ordinal.mark_degree")                                                           \
  X(Set, ordinal_askers, "numbers.ordinal_askers")                                                      \
  X(Texts, coordinate_marks, "delimiter.l2 delimiter.l1")                                               \
  X(Text, decimal_point, "numbers.decimal_separator")                                                   \
  X(Texts, sides, "abbr.side_n abbr.side_s abbr.side_e abbr.side_o abbr.side_w")                        \
  X(Texts, side_words, "abbr.nord abbr.sud abbr.est abbr.ovest abbr.ovest")                            \
  X(Texts, scale_marks, "tokens.scale_colon dates.separator.slash")                                     \
  X(Text, scale_to, "tokens.scale_to")                                                                  \
  X(Text, f_number_letter, "tokens.f_number.letter")                                                    \
  X(Text, f_number, "tokens.f_number")                                                                  \
  X(Text, age_class_letter, "tokens.age_class.letter") X(Text, age_class, "tokens.age_class")            \
  X(Set, opened_life_words, "tokens.opened_life_words") X(Text, opened_life_months, "tokens.opened_life_months") \
  X(Text, shutter_one, "tokens.shutter.one")                                                            \
  X(Text, shutter_second, "tokens.shutter.second")                                                      \
  X(Text, shutter_of_second, "tokens.shutter.of_second")                                                \
  ITAL_TOKENS(ITAL_TOKEN_ROW, X) ITAL_UNIT_TOKENS(ITAL_UNIT_ROW, X)
RVM_USES(ItalTokDictUses, ITAL_TOK_DICT_USES);

// The number's words a forecast's extreme may stand before its degrees
// ("meno dieci virgola cinque"): no temperature has more.
constexpr int kMaxTemperatureWords = 8;

// The word is one of a number's: a sign, the decimal point or zero, or a
// number word, which ends in one of the components of a compound number.
// from and to are the caller's cells (a rule has few), overwritten.
bool number_word(rvm::Rule& r, const ItalTokDictUses& u, const PtrVar& w_beg, const PtrVar& w_end, const PtrVar& from,
                 const PtrVar& to) {
  const Spelling w = spelling(r, u.inp, w_beg.get(), w_end.get());
  if (w.n == 0) return false;
  // The letters' own edges: a number's word may keep a mark past its last
  // letter (venti of 20).
  from.set(r, rvm::tok_left(w.letters.front()));
  to.set(r, rvm::tok_right(w.letters.back()));
  if (r.in_set(u.temperature_words, u.inp, from, to)) return true;
  return itit61::amounts::number_component_word(r, u.inp, u.number_words, w, from, to);
}

// A temperature's degrees after a forecast's "min." or "max." ("min. -3
// °C, max. 5 °C"): the least and the most, read before the number as
// minimo and massimo, are the temperature's, minima and massima. Left of
// the degrees lie the number's words with blanks between, then the
// abbreviation's word with its period; the period tells it from the word
// written out (il minimo di 3 °C). The abbreviation cannot see the
// degrees when it is read: the text after the number's blank is not read
// yet.
void temperature_extreme(rvm::Rule& r, const ItalTokDictUses& u, const PtrVar& beg) {
  const PtrVar at = r.ptr_local(beg.get()), w_beg = r.ptr_local(), w_end = r.ptr_local(), gap = r.ptr_local();
  for (int words = 0; words <= kMaxTemperatureWords; ++words) {
    if (!r.call(u.previous, w_beg, w_end, at)) return;
    gap.set(r, r.context(w_end.get(), u.inp));
    // The zeros a number reader leaves unsaid after its word (venti of
    // 20), then the abbreviation's period or none, then the blanks.
    for (int n = 0; n < kMaxTemperatureWords && lang_common::text::next_on(r, u.inp, gap, u.digit); ++n)
      gap.set(r, rvm::tok_right(r.next_token(gap.get(), u.inp)));
    const bool period = r.consume(u.period, gap);
    if (lang_common::text::pass_all(r, u.blank, gap) == 0 && words > 0) return;
    if (!r.only_marks_between(gap.get(), at.get(), u.inp)) return;
    if (period) {
      if (words == 0) return;
      const Spelling w = spelling(r, u.inp, w_beg.get(), w_end.get());
      for (std::size_t k = 0; k < u.extremes.member.size(); ++k) {
        if (!spells_exactly(w, {&u.extremes.member[k]})) continue;
        w_beg.set(r, r.context(w_beg.get(), u.inp));
        w_end.set(r, r.context(w_end.get(), u.inp));
        r.insert(u.temperature_extremes.member[k], w_beg, w_end);
      }
      return;
    }
    // A forecast's min without its period (min 3 °C), which the
    // abbreviations leave as written: no word is written so, so it is the
    // least of the temperature too.
    if (words > 0 && spells_exactly(spelling(r, u.inp, w_beg.get(), w_end.get()), {&u.least_unwritten})) {
      w_beg.set(r, r.context(w_beg.get(), u.inp));
      w_end.set(r, r.context(w_end.get(), u.inp));
      r.insert(u.temperature_extremes.member[0], w_beg, w_end);
      return;
    }
    if (!number_word(r, u, w_beg, w_end, gap, at)) return;
    at.set(r, r.context(w_beg.get(), u.inp));
  }
}

// Nothing but punctuation or closing delimiters stands between the
// position and the token's end (a blank or the text's end): "3*," and
// "3*)" end there, "3*-5" goes on.
bool only_punct_to_token_end(rvm::Rule& r, const ItalTokDictUses& u, const PtrVar& from) {
  const PtrVar p = r.ptr_local(from.get()), q = r.ptr_local();
  for (int n = 0; n < lang_common::text::kMaxInputRun && !r.same(p, u.input_end); ++n) {
    if (!(r.scan(p, u.inp, rvm::rightwards) && r.token_next(u.inp)) || r.is(u.blank_char)) return true;
    bool closing = r.is(u.punct);
    for (const rvm::use::Text& d : u.delimiters) {
      q.set(r, p.get());
      closing = closing || (r.scan(q, u.inp, rvm::rightwards) && r.text(d));
    }
    if (!closing) return false;
    if (!(r.scan(p, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(p))) return true;
  }
  return true;
}

// The words a compass point may stand after: the wind's or the aspect's
// word, one word of its force or of the sea's and the preposition (vento
// moderato da NO, mare mosso da SSO), or its speed as read and the
// preposition (vento 30 km/h da NE: trenta chilometri orari da).
constexpr int kAspectReach = 5;
// So for a list's last point after e or o (vento da NO, NE e N), the
// points before it read between.
constexpr int kListReach = 9;

// The words an earthquake's magnitude may stand after: the quake's word,
// a preposition, a year in its words or a place's name (un terremoto di M
// 6.1, la scossa del 2016 di Mw 6.5).
constexpr int kQuakeReach = 6;

// The x set apart between two amounts is a product's or a price's, per
// (20 x 30 cm, 2 h x 40,00 €: ics was said): a blank and a digit after it,
// a number before it or a unit after one (1,20 m x 0,80 m). So is one
// after a count before a part's or a port's capitals (2 x USB-C, 4 x AA,
// 3 x M6): ics was said. So is one after a count before a word in small
// letters (10x resistenze, 4 x viti), as before capitals (10x LED): a
// letter alone there (2 x y) stays the letter. Anywhere else it is the
// letter (il fattore x 2, x = 3).
bool product_between(rvm::Rule& r, const ItalTokDictUses& u, const PtrVar& beg, const PtrVar& end) {
  const uint32_t next = r.next_token(end.get(), u.inp);
  if (next == 0 || !r.token_named(next, u.blank)) return false;
  const uint32_t number = r.next_token(rvm::tok_right(next), u.inp);
  if (number != 0 && u.prev_tok_type.get(r) == u.number.get(r) &&
      (r.token_is(number, u.upper) || r.token_is(number, u.lower))) {
    const uint32_t second = r.next_token(rvm::tok_right(number), u.inp);
    if (r.token_is(number, u.lower)) return second != 0 && r.token_is(second, u.lower);
    return second != 0 && (r.token_is(second, u.upper) || r.token_is(second, u.digit));
  }
  if (number == 0 || !r.token_is(number, u.digit)) return false;
  return u.prev_tok_type.get(r) == u.number.get(r) ||
         lang_common::text::word_before_in(r, u, beg.get(), u.product_units);
}

// A province's code in brackets right after a town's name, which begins
// with a capital (Rho (MI), Sesto Fiorentino (FI)): the province's name,
// where the code was read as a word (mi, co) or spelled. Anywhere else
// the code is left to the dictionary and the letter readers.
bool province_after_town(rvm::Rule& r, const ItalTokDictUses& u, const PtrVar& beg, const PtrVar& end) {
  // The mark a phrase's end puts after the bracket stands between.
  uint32_t open = r.next_token(beg.get(), u.inp, rvm::Dir::left);
  if (open != 0 && r.token_named(open, u.phrase_end)) open = r.next_token(rvm::tok_left(open), u.inp, rvm::Dir::left);
  const uint32_t close = r.next_token(end.get(), u.inp);
  if (open == 0 || close == 0 || !r.token_named(open, u.open_bracket) || !r.token_named(close, u.close_bracket))
    return false;
  const Spelling code = spelling(r, u.inp, beg.get(), end.get());
  if (code.n != 2) return false;
  std::size_t k = 0;
  while (k < u.province_codes.member.size() && !spells_exactly(code, {&u.province_codes.member[k]})) ++k;
  if (k == u.province_codes.member.size()) return false;
  // The town's word: blanks before the bracket, then letters back to the
  // first, a capital.
  uint32_t c = r.next_token(rvm::tok_left(open), u.inp, rvm::Dir::left);
  if (c == 0 || !r.token_is(c, u.blank_char)) return false;
  for (int n = 0; c != 0 && r.token_is(c, u.blank_char) && n < lang_common::text::kMaxInputRun; ++n)
    c = r.next_token(rvm::tok_left(c), u.inp, rvm::Dir::left);
  const uint32_t last = c;
  uint32_t first = 0;
  for (int n = 0; c != 0 && r.token_is(c, u.letter) && n < lang_common::text::kMaxInputRun; ++n) {
    first = c;
    c = r.next_token(rvm::tok_left(c), u.inp, rvm::Dir::left);
  }
  if (first == 0 || !r.token_is(first, u.upper)) return false;
  // A code that is a country's or a language's label too (Lugano (CH),
  // Manuale (EN)) is the province only after one of its own towns; after
  // another it is the label, spelled (Oslo (NO), Vienna (AT)), where the
  // codes that look like words were read as words (no, at).
  if (r.in_set(u.province_labels, u.inp, beg, end)) {
    const PtrVar a = r.ptr_local(rvm::tok_left(first)), b = r.ptr_local(rvm::tok_right(last));
    if (!lang_common::text::numbers::in_set_any_case(r, u.label_province_towns, u.inp, a, b))
      return r.call(u.spell, beg, end);
  }
  return r.insert(u.province_names.member[k], beg, end);
}

// A currency's sign right before the position, or its word just read
// (1,35 €/kg, euro/litro), blanks between or none: a price stands before
// the slash there.
bool after_price(rvm::Rule& r, const ItalTokDictUses& u, const PtrVar& at) {
  const uint32_t sign =
      lang_common::text::numbers::char_before(r, u.inp, lang_common::text::numbers::before_blank_run(r, u, at.get()));
  return r.token_is_any(sign, u.euro, u.dollar, u.pound) ||
         lang_common::text::word_before_in(r, u, at.get(), u.price_words);
}

// A time's unit after its slash (al giorno, all'ora, al minuto, al mese,
// all'anno, a notte, a settimana) also after a counted word or unit right
// after its number (5 pesci/giorno, 3 km/giorno, 80 battiti/min, 2
// volte/settimana), where the slash was named: a number's word stands
// before the word before the slash.
bool after_count(rvm::Rule& r, const ItalTokDictUses& u, const PtrVar& at) {
  const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local(), from = r.ptr_local(), to = r.ptr_local();
  return r.call(u.previous, w_beg, w_end, at) && r.call(u.previous, from, to, w_beg) &&
         number_word(r, u, from, to, w_beg, w_end);
}

// The digits from pos on, at most limit of them; their end in *end.
int digits_from(const rvm::Rule& r, const ItalTokDictUses& u, uint32_t pos, uint32_t* end, int limit) {
  const struct {
    const rvm::use::Stream& inp;
    const rvm::use::Value& digit_type;
  } d{u.inp, u.digit_type};
  return lang_common::text::numbers::digit_run(r, d, pos, end, limit);
}

// How many words before a further scale in a list its scale's word may
// stand (scala 1:87 (H0), 1:160: scala uno a ottantasette acca zero).
constexpr int kScaleListReach = 8;

// A map's or a model's scale after its word (scala 1:72, in scala 1/35,
// kit 1/700, scala 1:25.000 aside): the two numbers are said with a
// between them, where the colon was named (due punti) and the slash too.
// A further scale of a list, after a comma or e, counts the scale's word
// a few words before it, where it is one to its second number, as a
// list's scales are (1:87 (H0), 1:160 (N); scala 1:100, 2:1 stays).
bool scale_ratio(rvm::Rule& r, const ItalTokDictUses& u, const PtrVar& beg) {
  namespace lt = lang_common::text;
  uint32_t first_end = 0, second_end = 0;
  const int first = digits_from(r, u, beg.get(), &first_end, 4);
  if (first == 0) return false;
  if (!lt::word_before_in(r, u, beg.get(), u.scale_before) &&
      !(first == 1 && r.token_named(lt::numbers::char_after(r, u.inp, beg.get()), u.digits.member[1]) &&
        (lt::after_comma(r, u, beg.get()) || lt::word_before_in(r, u, beg.get(), u.scale_joiners)) &&
        lt::word_earlier_in(r, u, beg.get(), u.scale_before, kScaleListReach)))
    return false;
  const uint32_t mark = lang_common::text::numbers::char_after(r, u.inp, first_end);
  bool listed = false;
  for (const rvm::use::Text& m : u.scale_marks.member) listed = listed || r.token_named(mark, m);
  if (!listed || digits_from(r, u, rvm::tok_right(mark), &second_end, 7) == 0) return false;
  const PtrVar from = r.ptr_local(rvm::tok_left(mark)), to = r.ptr_local(second_end);
  if (!r.call(u.end_of_word, to)) return false;
  to.set(r, rvm::tok_right(mark));
  return r.insert(u.scale_to, from, to);
}

// A lens's aperture (f/2.8, f/11): the f's name and the number, the
// slash unsaid, where it was named. The f alone, small, begins the token.
bool aperture(rvm::Rule& r, const ItalTokDictUses& u, const PtrVar& beg) {
  return lang_common::text::numbers::letter_before_number(r, u, beg, u.f_number_letter, u.date_mark, u.f_number);
}

// The ages a youth team's class counts (U8 to U23).
constexpr int kYoungestClass = 8, kOldestClass = 23;

// A youth team's age class, U against one or two digits and nothing after
// them (categoria U17, la U21, gli U8): under and the number, where the
// letter was spelled; U2 and U235 stay as they were.
bool age_class(rvm::Rule& r, const ItalTokDictUses& u, const PtrVar& beg) {
  namespace nc = lang_common::text::numbers;
  const uint32_t letter = nc::char_after(r, u.inp, beg.get());
  if (letter == 0 || !r.token_named(letter, u.age_class_letter)) return false;
  uint32_t digits_end = 0;
  const int digits = digits_from(r, u, nc::past(letter), &digits_end, 3);
  if (digits < 1 || digits > 2) return false;
  const struct {
    const rvm::use::Stream& inp;
    const rvm::use::Value& digit_type;
    const decltype(u.digits.member)& digit;
  } d{u.inp, u.digit_type, u.digits.member};
  const int age = nc::digits_value(r, d, nc::past(letter), digits);
  if (age < kYoungestClass || age > kOldestClass) return false;
  const PtrVar end = r.ptr_local(digits_end), to = r.ptr_local(nc::past(letter));
  return r.call(u.end_of_word, end) && r.insert(u.age_class, beg, to);
}

// A shutter's time, a fraction of a second before the second's s (1/250
// s, 1/1000 s): un duecentocinquantesimo di secondo, the denominator
// written as its ordinal for the ordinal reader, where the slash was
// named (uno barra obliqua duecentocinquanta secondi).
bool shutter_time(rvm::Rule& r, const ItalTokDictUses& u, const PtrVar& beg) {
  namespace nc = lang_common::text::numbers;
  const uint32_t one = nc::char_after(r, u.inp, beg.get());
  if (one == 0 || !r.token_named(one, u.digits.member[1])) return false;
  const uint32_t slash = nc::char_after(r, u.inp, nc::past(one));
  if (slash == 0 || !r.token_named(slash, u.date_mark)) return false;
  uint32_t denominator_end = 0;
  const int digits = digits_from(r, u, nc::past(slash), &denominator_end, 5);
  if (digits < 2 || digits > 4 || r.token_named(nc::char_after(r, u.inp, nc::past(slash)), u.digits.member[0]))
    return false;
  const uint32_t unit = nc::past_blank_run(r, u, denominator_end);
  const uint32_t s = nc::char_after(r, u.inp, unit);
  if (unit == denominator_end || s == 0 || !r.token_named(s, u.shutter_second)) return false;
  const PtrVar a = r.ptr_local(denominator_end), b = r.ptr_local(nc::past(s));
  if (!r.call(u.end_of_word, b)) return false;
  b.set(r, nc::past(s));
  if (!r.insert(u.shutter_of_second, a, b)) return false;
  a.set(r, nc::past(slash));
  return r.insert(u.shutter_one, beg, a);
}

// A coordinate's hemisphere or side after its degrees, its minutes or
// its seconds, glued or a blank apart (45° N, 45°27'N 9°11'E, 23° 32' 51"
// S): the point's word, where the letter was named, N before a number was
// numero and the degree before it an ordinal. The word is written in the
// letter's place, a blank apart from the mark.
void coordinate_side(rvm::Rule& r, const ItalTokDictUses& u, const PtrVar& beg) {
  namespace nc = lang_common::text::numbers;
  uint32_t at = 0, decimals_end = 0;
  const int degree_digits = digits_from(r, u, beg.get(), &at, 4);
  if (degree_digits == 0 || degree_digits > 3) return;
  uint32_t c = nc::char_after(r, u.inp, at);
  // The degrees' own decimals (45,5° N).
  if (r.token_named(c, u.decimal_point) && digits_from(r, u, nc::past(c), &decimals_end, 6) > 0)
    c = nc::char_after(r, u.inp, at = decimals_end);
  if (!r.token_named(c, u.degree_sign)) return;
  at = nc::past(c);
  const uint32_t degree_end = at;
  // The minutes, then the seconds with their decimals, each optional.
  for (const rvm::use::Text& mark : u.coordinate_marks.member) {
    uint32_t p = nc::past_blank_run(r, u, at), e = 0;
    if (digits_from(r, u, p, &e, 3) == 0) continue;
    uint32_t f = 0;
    const uint32_t point = nc::char_after(r, u.inp, e);
    if (r.token_named(point, u.decimal_point) && digits_from(r, u, nc::past(point), &f, 3) > 0) e = f;
    if (!r.token_named(nc::char_after(r, u.inp, e), mark)) continue;
    at = nc::past(nc::char_after(r, u.inp, e));
  }
  const uint32_t letter_at = nc::past_blank_run(r, u, at);
  if (!lang_common::text::lone_capital_at(r, u.inp, u.upper, u.letter, letter_at)) return;
  // A lone degree after an article is a class's or a place's ordinal (il
  // 3° E, al 2° B): its letter is the section's.
  if (at == degree_end && lang_common::text::word_before_in(r, u, beg.get(), u.ordinal_askers)) return;
  const uint32_t letter = nc::char_after(r, u.inp, letter_at);
  for (std::size_t k = 0; k < u.sides.member.size() && k < u.side_words.member.size(); ++k) {
    if (!r.token_named(letter, u.sides.member[k])) continue;
    const PtrVar from = r.ptr_local(letter_at), to = r.ptr_local(nc::past(letter));
    if (r.insert(u.side_words.member[k], from, to) && letter_at == at) r.insert_before(u.blank, from);
    return;
  }
}

// A price's slash set apart by blanks before the unit it is reckoned by
// (3 € / h, 2 euro / kg): the blanks after the slash go, so that the slash
// and its unit are read as written against each other (all'ora, al
// chilo), where the slash was named and the letter spelled. Any other
// word after such a slash keeps its blanks.
void join_spaced_price_slash(rvm::Rule& r, const ItalTokDictUses& u, const PtrVar& beg, PtrVar& end) {
  namespace nc = lang_common::text::numbers;
  const uint32_t slash = nc::char_after(r, u.inp, beg.get());
  if (slash == 0 || !r.token_named(slash, u.date_mark) || end.get() != nc::past(slash) ||
      nc::before_blank_run(r, u, beg.get()) == beg.get() || !after_price(r, u, beg))
    return;
  const uint32_t unit = nc::past_blank_run(r, u, end.get());
  uint32_t unit_end = unit;
  for (int n = 0; n < lang_common::text::kMaxInputRun && r.token_is(nc::char_after(r, u.inp, unit_end), u.letter); ++n)
    unit_end = nc::past(nc::char_after(r, u.inp, unit_end));
  const PtrVar from = r.ptr_local(end.get()), to = r.ptr_local(unit), word_end = r.ptr_local(unit_end);
  if (unit == end.get() || unit_end == unit || !r.call(u.end_of_word, word_end)) return;
  if (!r.erase(u.inp, from, to)) return;
  word_end.set(r, unit_end);
  const int32_t action = r.lookup(u.table, beg, word_end);
  bool price_unit = false;
#define ITAL_PRICE_UNIT_IS(X, n) price_unit = price_unit || action == u.a_##n;
  ITAL_PRICE_UNIT_TOKENS(ITAL_PRICE_UNIT_IS, X)
#undef ITAL_PRICE_UNIT_IS
  if (price_unit)
    end.set(r, unit_end);
  else
    r.insert_after(u.blank, end);
}

// The letters before a number a few words after an earthquake's word are
// its magnitude (terremoto di M 6.1, scossa di Mw 5.8): the letters were
// spelled.
bool quake_magnitude(rvm::Rule& r, const ItalTokDictUses& u, const PtrVar& beg, const PtrVar& end) {
  namespace nc = lang_common::text::numbers;
  uint32_t digits_end = 0;
  return nc::past_blank_run(r, u, end.get()) != end.get() &&
         digits_from(r, u, nc::past_blank_run(r, u, end.get()), &digits_end, 2) > 0 &&
         lang_common::text::word_earlier_in(r, u, beg.get(), u.quake_words, kQuakeReach);
}

// Two capitals and then no letter from the token at on: a code's form.
bool two_capitals_at(rvm::Rule& r, const ItalTokDictUses& u, uint32_t first) {
  if (first == 0 || !r.token_is(first, u.upper)) return false;
  const uint32_t second = r.next_token(rvm::tok_right(first), u.inp);
  if (second == 0 || !r.token_is(second, u.upper)) return false;
  const uint32_t after = r.next_token(rvm::tok_right(second), u.inp);
  return after == 0 || !r.token_is(after, u.letter);
}

// The list's last code (Paesi: IT, FR, RO.): the code before it, past the
// comma or the e, is read by now as two letters' names (effe erre).
bool after_spelled_code(rvm::Rule& r, const ItalTokDictUses& u, const PtrVar& beg) {
  const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local(), v_beg = r.ptr_local(), v_end = r.ptr_local();
  return r.call(u.previous_past_comma, w_beg, w_end, beg) && r.in_set(u.code_letter_names, u.inp, w_beg, w_end) &&
         r.call(u.previous, v_beg, v_end, w_beg) && r.in_set(u.code_letter_names, u.inp, v_beg, v_end);
}

// A country's or a language's code that is an Italian word too (DE, DA,
// RO) in a list of such codes, a comma and then another code of two
// capitals after it (Paesi: IT, DE, FR, DA, RO, ES), or a code spelled
// before it, is spelled, where it was read as a word. In a text in
// capitals (DE ANDRÈ, DA ROMA) the words stay.
bool code_in_list(rvm::Rule& r, const ItalTokDictUses& u, const PtrVar& beg, const PtrVar& end) {
  const Spelling code = spelling(r, u.inp, beg.get(), end.get());
  if (code.n != 2 || !two_capitals_at(r, u, code.letters.front()) || !r.in_set(u.list_codes, u.inp, beg, end))
    return false;
  if (after_spelled_code(r, u, beg)) return r.call(u.spell, beg, end);
  const uint32_t comma = r.next_token(end.get(), u.inp);
  if (comma == 0 || !r.token_named(comma, u.comma)) return false;
  uint32_t c = r.next_token(rvm::tok_right(comma), u.inp);
  if (c == 0 || !r.token_is(c, u.blank_char)) return false;
  for (int n = 0; c != 0 && r.token_is(c, u.blank_char) && n < lang_common::text::kMaxInputRun; ++n)
    c = r.next_token(rvm::tok_right(c), u.inp);
  return two_capitals_at(r, u, c) && r.call(u.spell, beg, end);
}

// A number of at most `most` digits follows the entry, after a blank or
// after its period and a blank, with no letter against it: a dog show's
// grade before its place (ECC 1, Ecc. 2), a train's category before its
// number (FR 9512).
bool number_after(rvm::Rule& r, const ItalTokDictUses& u, const PtrVar& end, int most) {
  namespace nc = lang_common::text::numbers;
  const PtrVar p = r.ptr_local(end.get());
  r.consume(u.period, p);
  const uint32_t place = nc::past_blank_run(r, u, p.get());
  uint32_t digits_end = 0;
  const int digits = place == p.get() ? 0 : digits_from(r, u, place, &digits_end, most + 1);
  return digits > 0 && digits <= most && !r.token_is(nc::char_after(r, u.inp, digits_end), u.letter);
}

// A name follows the entry after blanks: a capital, then a small letter
// (il GM Caruana).
bool name_after(rvm::Rule& r, const ItalTokDictUses& u, const PtrVar& end) {
  namespace nc = lang_common::text::numbers;
  const uint32_t name = nc::past_blank_run(r, u, end.get());
  if (name == end.get()) return false;
  const uint32_t first = nc::char_after(r, u.inp, name);
  if (first == 0 || !r.token_is(first, u.upper)) return false;
  const uint32_t second = nc::char_after(r, u.inp, nc::past(first));
  return second != 0 && r.token_is(second, u.letter) && !r.token_is(second, u.upper);
}

// A compass point in capitals stands where the wind's or the aspect's
// word places it: right after a comma only after another point of a list
// (vento da N, NE; not C'è vento oggi, NO?); after e or o after another
// point, the wind's word further back (vento da NO, NE e N); else a few
// words after the wind's word or right after a distance.
bool compass_placed(rvm::Rule& r, const ItalTokDictUses& u, const PtrVar& beg) {
  namespace t = lang_common::text;
  if (t::after_comma(r, u, beg.get()))
    return t::word_before_in(r, u, beg.get(), u.compass_listed) &&
           t::word_earlier_in(r, u, beg.get(), u.aspect_words, kAspectReach);
  if (t::words_before_in(r, u, beg.get(), u.compass_listed, u.compass_joiners))
    return t::word_earlier_in(r, u, beg.get(), u.aspect_words, kListReach);
  return t::word_earlier_in(r, u, beg.get(), u.aspect_words, kAspectReach) ||
         t::word_before_in(r, u, beg.get(), u.distance_words);
}

// The digits of a place in a show's class, and of a train's number.
constexpr int kPlaceDigits = 2, kTrainDigits = 5, kLawDigits = 4;

bool ital_tok_dict(rvm::Rule& r, const ItalTokDictUses& u, PtrVar beg, PtrVar end) {
  // The side's word goes in and the number is read on as before.
  coordinate_side(r, u, beg);
  join_spaced_price_slash(r, u, beg, end);
  if (province_after_town(r, u, beg, end) || code_in_list(r, u, beg, end) ||
      lang_common::text::numbers::roman_month_date(r, u, beg.get()) || scale_ratio(r, u, beg) ||
      aperture(r, u, beg) || shutter_time(r, u, beg) || age_class(r, u, beg))
    return true;
  const int32_t action = r.lookup(u.table, beg, end);
  if (action < 0) return false;
  const rvm::use::Text* reading = nullptr;
#define ITAL_TOKEN_CASE(X, n) \
  if (action == u.a_##n) reading = &u.t_##n;
  ITAL_TOKENS(ITAL_TOKEN_CASE, X)
#undef ITAL_TOKEN_CASE
  if (reading == nullptr) return false;
  const bool time_unit = action == u.a_al_giorno || action == u.a_all_ora || action == u.a_al_minuto ||
                         action == u.a_al_mese || action == u.a_all_anno || action == u.a_a_notte ||
                         action == u.a_a_settimana || action == u.a_al_trimestre || action == u.a_al_bimestre ||
                         action == u.a_per_ciclo;
  bool price_unit = false;
  // A litre after an area's or a distance's unit is a paint's coverage or
  // a car's consumption (10 m²/l, 20 km/l).
  const bool per_litre =
      action == u.a_al_litro && lang_common::text::word_before_in(r, u, beg.get(), u.per_litre_before);
#define ITAL_PRICE_UNIT_CASE(X, n)                                                                     \
  if (action == u.a_##n && !per_litre && !after_price(r, u, beg) && !(time_unit && after_count(r, u, beg))) \
    return false;                                                                                      \
  price_unit = price_unit || action == u.a_##n;
  ITAL_PRICE_UNIT_TOKENS(ITAL_PRICE_UNIT_CASE, X)
#undef ITAL_PRICE_UNIT_CASE
  if (action == u.a_prodotto && !product_between(r, u, beg, end)) return false;
  // A size's letter before the slash (taglie S/M/L/XL) is no count the
  // litre is reckoned by: per litro was said.
  if (action == u.a_per_litro && lang_common::text::word_before_in(r, u, beg.get(), u.code_letter_names)) return false;
  if (action == u.a_eccellente && !number_after(r, u, end, kPlaceDigits)) return false;
  // The law decree before its number only (il DL 3/2020).
  if (action == u.a_decreto_legge && !number_after(r, u, end, kLawDigits)) return false;
  // The alternating current's sign set apart after the volts (230 V ~) reads the current, as V~ does, where
  // the sign was named tilde; elsewhere it keeps its name.
  if (action == u.a_corrente_alternata_segno && !lang_common::text::word_before_in(r, u, beg.get(), u.tension_words))
    return false;
  if (action == u.a_per_dieci && u.prev_tok_type.get(r) != u.number.get(r)) return false;
  if (action == u.a_grande_maestro &&
      (!name_after(r, u, end) || !lang_common::text::word_before_in(r, u, beg.get(), u.title_articles)))
    return false;
  // A battery's size after its count, the x's per or a battery's word (4 x AA, 2 pile AAA): doppia a and
  // tripla a, where the letters were spelled one by one.
  if ((action == u.a_doppia_a || action == u.a_tripla_a) && u.prev_tok_type.get(r) != u.number.get(r) &&
      !lang_common::text::word_before_in(r, u, beg.get(), u.battery_words))
    return false;
#define ITAL_TRAIN_CASE(X, n)                                                                              \
  if (action == u.a_##n &&                                                                                 \
      (!number_after(r, u, end, kTrainDigits) || !lang_common::text::word_before_in(r, u, beg.get(), u.train_words))) \
    return false;
  ITAL_TRAIN_TOKENS(ITAL_TRAIN_CASE, X)
#undef ITAL_TRAIN_CASE
  if (action == u.a_andata_e_ritorno && lang_common::text::word_before_in(r, u, beg.get(), u.registered_before))
    reading = &u.ricevuta_letters;
  // A side after a or da is the direction (in alto a dx, da sx a dx: a
  // destra, da sinistra), where the part's side was said.
  if ((action == u.a_destro || action == u.a_sinistro) &&
      lang_common::text::word_before_in(r, u, beg.get(), u.side_before))
    reading = action == u.a_destro ? &u.destra : &u.sinistra;
  // M after its number before a chemical formula or in a chemist's
  // sentence (0,1 M HCl) is the molar concentration; elsewhere the letter.
  // Before a number after an earthquake's word it is the magnitude
  // (terremoto di M 6.1); so are Mw and ML, whose scale's kind is said
  // alone right after the word magnitudo (magnitudo Mw 5.8: momento).
  // A cosmetic's life after opening after its count (PAO 12M, PAO 6 M):
  // the months, where the letter was said.
  const bool opened_life = action == u.a_molare && u.prev_tok_type.get(r) == u.number.get(r) &&
                           lang_common::text::second_word_before_in(r, u, beg.get(), u.opened_life_words);
  if (opened_life) reading = &u.opened_life_months;
  if (action == u.a_molare && !opened_life && (u.prev_tok_type.get(r) != u.number.get(r) ||
                               !lang_common::text::molar_concentration(r, u, beg, end, u.chemist_words))) {
    if (!quake_magnitude(r, u, beg, end) || lang_common::text::word_before_in(r, u, beg.get(), u.magnitude_word))
      return false;
    reading = &u.magnitudo;
  }
  if (action == u.a_magnitudo_momento || action == u.a_magnitudo_locale) {
    if (!quake_magnitude(r, u, beg, end)) return false;
    if (lang_common::text::word_before_in(r, u, beg.get(), u.magnitude_word))
      reading = action == u.a_magnitudo_momento ? &u.momento_kind : &u.locale_kind;
  }
#define ITAL_COMPASS_CASE(X, n) \
  if (action == u.a_##n && !compass_placed(r, u, beg)) return false;
  ITAL_COMPASS_TOKENS(ITAL_COMPASS_CASE, X)
#undef ITAL_COMPASS_CASE
#define ITAL_STAR_CASE(X, n) \
  if (action == u.a_##n && !only_punct_to_token_end(r, u, end)) return false;
  ITAL_STAR_TOKENS(ITAL_STAR_CASE, X)
#undef ITAL_STAR_CASE
  // A unit after the number one takes its singular, by the same test the
  // units of the abbreviations take their ending by ("1 m²", "1 km").
  const rvm::use::Text* singular = nullptr;
#define ITAL_UNIT_CASE(X, n) \
  if (action == u.a_##n) singular = &u.one_##n;
  ITAL_UNIT_TOKENS(ITAL_UNIT_CASE, X)
#undef ITAL_UNIT_CASE
  if (singular != nullptr && r.call(u.singular, beg)) reading = singular;
  if (action == u.a_gradi_c || action == u.a_gradi_f) temperature_extreme(r, u, beg);
  u.actd_beg.set(r, beg.get());
  u.actd_end.set(r, end.get());
  // What follows the second form of the round-the-clock reading ("24/24 -
  // 7 giorni/7"): the dash that joins its two halves is a blank, not a
  // minus before the number.
  if (action == u.a_ore_su_ore) {
    const PtrVar a = r.ptr_local(end.get()), b = r.ptr_local(), c = r.ptr_local();
    bool follows = r.consume(u.follow_a, a);
    b.set(r, a.get());
    follows = follows && r.consume(u.follow_b, b);
    c.set(r, b.get());
    if (follows && r.consume(u.follow_c, c)) r.insert(u.follow_a, a, b);
  }
  // The unit's words written against the sign or the word before the
  // slash (1,659 €/l, euro/litro, 10^3/µL, 10^9/L) keep a blank before them, so
  // that the text the words are shown from does not run them together
  // (euroal).
  const uint32_t before = lang_common::text::numbers::char_before(r, u.inp, beg.get());
  const bool count_unit = action == u.a_per_microlitro || action == u.a_per_litro;
  if (r.insert(*reading, beg, end) && (price_unit || count_unit) && before != 0 && !r.token_is(before, u.blank_char))
    r.insert_after(u.blank, beg);
  // A period after the entry is its own, as an abbreviation's is, where
  // the sentence goes on after it (la Fiat S.p.A. ha sede, nel 50 a.C. fu):
  // left to the punctuation it would end the sentence there. Where the
  // sentence ends at it the period stays and ends it. One before a closing
  // bracket or quote stays for the punctuation, which reads it with the
  // sign and what follows: the words after the sign may not be read yet.
  const PtrVar past = r.ptr_local(end.get()), none = r.ptr_local();
  if (r.call(u.trailing_period, beg, past, none) && past.get() != end.get()) {
    bool closing = false;
    for (const rvm::use::Text& d : u.delimiters)
      closing = closing || (r.scan(past, u.inp, rvm::rightwards) && r.text(d));
    if (!closing) r.erase(u.inp, end, past);
  }
  return true;
}

#define TOK_LOOKUP_USES(X)                                                                              \
  X(Stream, inp, "inp")                                                                                 \
  X(Value, blank, "inp.name= ")                                                                         \
  X(Value, apostrophe, "inp.name='")                                                                    \
  X(Value, punct, "inp.character_type=punct")                                                           \
  X(Value, letter, "inp.character_type=letter")                                                         \
  X(Value, digit, "inp.character_type=digit")                                                           \
  X(Texts, delimiters, "delimiter.l5 delimiter.l6 delimiter.l1 delimiter.l2 delimiter.l4 delimiter.l3") \
  X(Ptr, reproc_end, "end_reproc_string")                                                               \
  X(Ptr, input_end, "inp_end")                                                                          \
  X(Rule, proclitic, "find_proclitic")                                                                  \
  X(Rule, end_of_word, "end_of_word")                                                                   \
  X(Rule, entry, "tok_dict_entry")                                                                      \
  X(Rule, thousand, "thousand_k")                                                                      \
  X(Texts, proclitic_forms, ITAL_PROCLITICS(ITAL_PROCLITIC_NAME))                                       \
  X(Value, vowel, "inp.letter_type=vow")                                                                \
  X(Value, middle_dot, "inp.name=\xb7")                                                                  \
  X(Text, times, "tokens.times_dot")                                                                    \
  X(Short, prev_tok_type, "prev_tok_type")                                                              \
  X(Short, number, "tok_number")
RVM_USES(TokLookupUses, TOK_LOOKUP_USES);

// The middle dot between two numbers is the product's sign (1,99 · 10^30,
// 6,67·10^-11): per, where its name was said (punto mediano). Between
// letters it stays named (col·legi); a unit's product is the token
// dictionary's.
bool times_dot(rvm::Rule& r, const TokLookupUses& u, const PtrVar& tok_beg) {
  const uint32_t dot = r.next_token(tok_beg.get(), u.inp);
  if (dot == 0 || !r.token_is(dot, u.middle_dot) || u.prev_tok_type.get(r) != u.number.get(r)) return false;
  uint32_t c = r.next_token(rvm::tok_right(dot), u.inp);
  for (int k = 0; c != 0 && r.token_is(c, u.blank) && k < lang_common::text::kMaxInputRun; ++k)
    c = r.next_token(rvm::tok_right(c), u.inp);
  if (c == 0 || !r.token_is(c, u.digit)) return false;
  const PtrVar to = r.ptr_local(rvm::tok_right(dot));
  return r.insert(u.times, tok_beg, to);
}

// One character of the token: the position after it and what it is.
struct TokenChar {
  uint32_t after;
  bool punct, alnum, delimiter, apostrophe;
};

// The token's characters from the position up to the first blank.
std::vector<TokenChar> token_chars(rvm::Rule& r, const TokLookupUses& u, const PtrVar& from) {
  std::vector<TokenChar> chars;
  const PtrVar p = r.ptr_local(from.get()), q = r.ptr_local();
  for (int n = 0; n < lang_common::text::kMaxInputRun && !r.same(p, u.input_end); ++n) {
    if (!(r.scan(p, u.inp, rvm::rightwards) && r.token_next(u.inp)) || r.is(u.blank)) break;
    TokenChar c{};
    c.punct = r.is(u.punct);
    c.apostrophe = r.is(u.apostrophe);
    c.alnum = (r.is(u.letter) && !c.apostrophe) || r.is(u.digit);
    q.set(r, p.get());
    for (const rvm::use::Text& d : u.delimiters)
      if (!c.delimiter && r.scan(q, u.inp, rvm::rightwards) && r.text(d)) c.delimiter = true;
    if (!(r.scan(p, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(p))) break;
    c.after = p.get();
    chars.push_back(c);
  }
  return chars;
}

// An elided proclitic written apart from its word (all' una, l' anno,
// un' altra): the blanks after its apostrophe go before a vowel, so that
// the two are one token, as written joined (all'una). Left apart, the
// proclitic was a word of its own, stressed. `chars` are the token's
// characters; true when the blanks went, and the token is longer.
bool join_stranded_proclitic(rvm::Rule& r, const TokLookupUses& u, const PtrVar& tok_beg,
                             const std::vector<TokenChar>& chars) {
  const std::size_t n = chars.size();
  if (n < 2 || !chars[n - 1].apostrophe) return false;
  const Spelling form = spelling(r, u.inp, tok_beg.get(), chars[n - 2].after);
  bool proclitic = false;
  for (const rvm::use::Text& f : u.proclitic_forms) proclitic = proclitic || spells_exactly(form, {&f});
  if (!proclitic) return false;
  uint32_t after = chars[n - 1].after, c = r.next_token(after, u.inp);
  for (int k = 0; c != 0 && r.token_is(c, u.blank) && k < lang_common::text::kMaxInputRun; ++k)
    c = r.next_token(rvm::tok_right(c), u.inp);
  if (c == 0 || c == r.next_token(after, u.inp) || !r.token_is(c, u.vowel)) return false;
  const PtrVar a = r.ptr_local(after), b = r.ptr_local(rvm::tok_left(c));
  r.erase(u.inp, a, b);
  return true;
}

// The token is looked up whole, then each prefix that ends before an
// apostrophe or a character that is neither letter nor digit, longest
// first, where a word may end.
bool tok_lookup(rvm::Rule& r, const TokLookupUses& u, PtrVar tok_beg) {
  // A thousand's k against its number (35k, 1k: mille) is written out
  // first, and the number read again.
  if (r.call(u.thousand, tok_beg) || times_dot(r, u, tok_beg)) return true;
  // The token's end: before the punctuation that trails it. Its characters
  // are walked again only where a stranded proclitic joined its word.
  std::vector<TokenChar> chars = token_chars(r, u, tok_beg);
  if (join_stranded_proclitic(r, u, tok_beg, chars)) chars = token_chars(r, u, tok_beg);
  std::size_t e = chars.size();
  while (e > 0 && chars[e - 1].punct) --e;
  chars.resize(e);
  const PtrVar beg = r.ptr_local(tok_beg.get()), tok_end = r.ptr_local(e == 0 ? tok_beg.get() : chars[e - 1].after);
  const PtrVar proclitic_beg = r.ptr_local();
  r.call(u.proclitic, proclitic_beg, beg, tok_end);
  if (u.reproc_end.get(r) != 0) return false;
  // A split proclitic leaves the characters after its apostrophe.
  if (beg.get() != tok_beg.get()) {
    std::size_t k = 0;
    while (k < chars.size() && chars[k].after != beg.get()) ++k;
    if (k == chars.size()) return false;
    chars.erase(chars.begin(), chars.begin() + static_cast<std::ptrdiff_t>(k + 1));
  }
  e = chars.size();
  const PtrVar end = r.ptr_local();
  // The first e characters of the token, where a word may end there. The
  // reading is read again from the token's start, an elided proclitic
  // before it included: read again from the entry, the proclitic would be
  // passed over and never said (dell'OK).
  auto look_up = [&]() {
    end.set(r, chars[e - 1].after);
    return r.call(u.end_of_word, end) && r.call(u.entry, beg, end);
  };
  bool from_delimiter = false;
  // A trailing delimiter: the token alone is none to look up; a longer one
  // goes on without it (and without the character before it, the stop of
  // "S.p.A.)"). What stands right before a closing bracket or quote is
  // looked up first, so that an entry in brackets or quotes ("(2 m²)",
  // «100 km/h») keeps its reading; a final apostrophe is rather an
  // elision or an accent, and gets no such lookup.
  if (e > 0 && chars[e - 1].delimiter) {
    if (e == 1) return false;
    const bool closing = !chars[e - 1].apostrophe;
    --e;
    if (closing && !chars[e - 1].punct && look_up()) return true;
    from_delimiter = true;
  }
  for (int n = 0; n < lang_common::text::kMaxInputRun; ++n) {
    if (!from_delimiter) {
      if (e == 0) return false;
      if (!chars[e - 1].punct && look_up()) return true;
      while (e > 0 && chars[e - 1].alnum) --e;
    }
    from_delimiter = false;
    if (e > 0) --e;
  }
  return false;
}

// In another language the hooks let the lookup go on as if they had
// found nothing to change.
#define TOK_DICT_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "italian", "ital_tok_dict")
RVM_USES(TokDictHookUses, TOK_DICT_HOOK_USES);
#define FIND_PROCLITIC_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "italian", "find_ital_proclitic")
RVM_USES(FindProcliticHookUses, FIND_PROCLITIC_HOOK_USES);

}  // namespace

RVM_SHARED_AS(tok_dict, (lang_common::frame::language_making_hook<TokDictHookUses>));
RVM_SHARED_AS(find_proclitic,
              (lang_common::frame::language_making_rule_hook<FindProcliticHookUses, PtrVar, PtrVar, PtrVar>));
RVM_SHARED_LOCALS(find_ital_proclitic, 3);
RVM_SHARED_LOCALS(ital_tok_dict, 26);
RVM_SHARED_LOCALS(tok_lookup, 13);

}  // namespace itit61::tokens
