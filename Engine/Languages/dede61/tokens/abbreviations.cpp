// German abbreviations written with periods: a compound whose last part
// is an abbreviation, the user's abbreviations, and the German
// abbreviation dictionary, whose entries expand plainly, with a plural
// ending, only before a number, only where the period does not end the
// sentence, or over several parts ("z. B."); the expansion is lowered,
// its trailing period settled and the token marked as read as an
// abbreviation.
#include <vector>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/dede61/numbers/one_agreement.h"
#include "Engine/Languages/dede61/text/chars.h"
#include "Engine/Languages/dede61/tokens/day_list.h"
#include "Engine/Languages/dede61/tokens/league_counts.h"
#include "Engine/Languages/dede61/tokens/tokens_rules.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::tokens {
namespace {

using lang_common::text::kMaxLetterRun;
using lang_common::text::next_on;
using lang_common::text::pass_all;
using rvm::PtrVar;
using rvm::use::Text;

// The entries that expand one way: the action's name is its literal's
// after "abbr.".
#define ABBR_PLAIN(R, X)                                                                                        \
  R(X, dr) R(X, prof) R(X, str) R(X, bzw) R(X, usw) R(X, ca) R(X, vgl) R(X, evtl) R(X, ggf) R(X, inkl) R(X, zzgl) \
  R(X, bspw) R(X, tel) R(X, abt) R(X, hr) R(X, fa) R(X, etc) R(X, geb) R(X, gest) R(X, joh) R(X, bzgl) \
  R(X, ua) R(X, uvm) R(X, verh) R(X, hcp) R(X, km) R(X, kg) R(X, cm) R(X, mm) R(X, oertl) R(X, ges) \
  R(X, ust) \
  R(X, feb) R(X, maer) R(X, apr) R(X, jun) R(X, jul) R(X, aug) R(X, sep) R(X, okt) R(X, nov) R(X, dez) \
  R(X, mo) R(X, di) \
  R(X, sa) R(X, hbf) R(X, mo_fr) R(X, mo_do) R(X, mo_sa) R(X, mo_so) R(X, di_fr) R(X, di_sa) \
  R(X, mo_mi) R(X, di_do) R(X, mi_fr) R(X, mi_sa) R(X, mi_so) R(X, do_fr) R(X, do_sa) \
  R(X, do_so) R(X, fr_sa) R(X, fr_so) \
  R(X, di_so) R(X, sa_so) R(X, mwst) R(X, insb) R(X, bes) R(X, einschl) R(X, exkl) R(X, zzt) R(X, hrsg) \
  R(X, tsd) R(X, stk) R(X, bhf) R(X, gem) R(X, lt) R(X, ggue) R(X, dipl) R(X, ing) R(X, ugs) \
  R(X, mind) R(X, jg) R(X, zw) R(X, anm) R(X, abb) R(X, bd) R(X, ziff) R(X, bsp) R(X, aufl) R(X, ausg) \
  R(X, whg) R(X, abschn) R(X, ff) R(X, dipl_ing) R(X, dr_ing) R(X, dipl_kfm) R(X, nr) R(X, urt) R(X, az) \
  R(X, abt_ltr) \
  R(X, vj) R(X, tgl) R(X, mtl) R(X, jaehrl) R(X, woechentl) R(X, vierteljaehrl) R(X, halbjaehrl) \
  R(X, ausschl) R(X, abfl) R(X, ank) R(X, mob) R(X, abf) R(X, rueckf) R(X, innerh) R(X, abtropfgew) \
  R(X, pck) R(X, sem) R(X, em) R(X, med) R(X, phil) R(X, jur) R(X, dent) R(X, rer) R(X, nat) R(X, pol)   \
  R(X, habil) R(X, bstg) R(X, co) R(X, zi) R(X, wfl) R(X, bft) R(X, lit) R(X, kto) R(X, schriftl) R(X, muendl) \
  R(X, geb_first) R(X, str_first) R(X, abt_first) R(X, inv_first) R(X, st_first) R(X, vors) R(X, prot) \
  R(X, ebd) R(X, wdh) R(X, geschl) R(X, lkr) R(X, st_after) R(X, erb) R(X, erw) R(X, jugendl) \
  R(X, sprechz) R(X, ct) R(X, blk) R(X, ew) R(X, fam) \
  R(X, anschl) R(X, alc) \
  R(X, fam_first) R(X, moegl) R(X, re) R(X, li) R(X, wdh_verb) R(X, zus) R(X, erm) R(X, neg) R(X, ref) R(X, vol) \
  R(X, gen) R(X, br) \
  R(X, temp_first) R(X, verw) R(X, dtl) R(X, abg) R(X, maennl) R(X, weibl) R(X, gew) R(X, temp) R(X, gg)  \
  R(X, gelegentl) R(X, grdst) R(X, einw) R(X, zyl) R(X, lst) R(X, kist) R(X, mi_nr) R(X, add) R(X, kat) R(X, kueche) \
  R(X, insg) R(X, sign) R(X, dat) R(X, pfr) R(X, rp) R(X, tr) R(X, rgt) R(X, div) R(X, btl) R(X, inf_rgt) \
  R(X, best_first) R(X, art_first) R(X, kat_first) R(X, div_first) R(X, beschl) R(X, dm) R(X, bl) R(X, pf) \
  R(X, gez) R(X, entspr) \
  R(X, dekl) R(X, hob) R(X, signatur) R(X, slg) R(X, vers_first) R(X, versst) R(X, abk) \
  R(X, jgst) R(X, brosch) R(X, kart) R(X, gh) R(X, pers_first) R(X, ri) R(X, kennz) R(X, ltg) R(X, stpl) \
  R(X, enth_small) R(X, kart_first)
// Adjectives: before a capitalised word, their noun, with the weak e that
// the case rule completes (die dt. Regierung, der sog. Experten); bare
// before any other word (dt. und engl.).
#define ABBR_ADJECTIVE(R, X) R(X, dt) R(X, engl) R(X, frz) R(X, allg) R(X, sog) R(X, ehem) R(X, staatl) R(X, bewegl) \
  R(X, reg) R(X, poln) R(X, ital) R(X, span) R(X, russ) R(X, oesterr) R(X, niederl) R(X, amerik) R(X, europ)    \
  R(X, griech) R(X, tschech) R(X, allerg) R(X, westl) R(X, oestl) R(X, noerdl) R(X, suedl) R(X, max) R(X, zul) \
  R(X, gesetzl) R(X, fruehestmoegl) R(X, ueberarb) R(X, durchges) R(X, verb) R(X, erw_edition) R(X, bearb)  \
  R(X, neubearb) R(X, unveraend) R(X, aktual) R(X, voraussichtl) R(X, zusaetzl) R(X, erforderl) \
  R(X, autom) R(X, oeffentl) R(X, gr_small) R(X, ausgew) R(X, eff) R(X, ev) R(X, kath) R(X, vglb)   \
  R(X, angef) R(X, hydr) R(X, hl_holy) R(X, empf) R(X, chem) R(X, tel_small) R(X, opt)
// With a plural ending unless the word for one stands before them.
#define ABBR_PLURAL(R, X) \
  R(X, std) R(X, jh) R(X, min) R(X, sek) R(X, mio) R(X, mrd) R(X, bio) R(X, pers) R(X, msp) R(X, pkt) R(X, pp) \
  R(X, kps) R(X, reb)                                                                                             \
  R(X, lj) R(X, enth) R(X, mon) R(X, tbl) R(X, wo) R(X, buchst) R(X, dek) R(X, tg) R(X, fl) R(X, lm) \
  R(X, filmtbl) R(X, schr)
// Only before a number ("S. 12", "Abs. 2", "Kap. 3"; "Kap", "Art" and
// "Tab" are also words). S. after a number counts pages, as its own step
// below reads it (240 S.).
#define ABBR_NUMBER(R, X) R(X, s) R(X, abs) R(X, kap) R(X, art) R(X, tab) R(X, kl) R(X, heft) R(X, opus) \
  R(X, pages) R(X, gr) R(X, rd) R(X, pos) R(X, bj) R(X, drs) R(X, raum) R(X, pl) R(X, mag) R(X, inv) \
  R(X, inh)
// Also ordinary words: expanded only where the period does not end the
// sentence ("So. 12 Uhr", but "... und so."; "Jan." may end a name).
#define ABBR_AMBIGUOUS(R, X) R(X, so) R(X, do_) R(X, mi) R(X, jan)
// The first part of an abbreviation of several ("z. B.", "u. v. m."):
// its readings, tried in turn, each the marker abbr.alternative, the
// first part's word, then each further part and its word (the list is
// read by place in that shape).
#define ABBR_MULTI(R, X)                                                                                   \
  R(X, z, "abbr.alternative abbr.z abbr.z.1 abbr.z.1.word abbr.alternative abbr.z abbr.z.2 abbr.z.2.word "  \
          "abbr.alternative abbr.z.zu abbr.z.3 abbr.z.3.word")                                             \
  R(X, d, "abbr.alternative abbr.d abbr.d.1 abbr.d.1.word abbr.alternative abbr.d.this abbr.d.2 abbr.d.2.word "  \
          "abbr.alternative abbr.d.this abbr.d.3 abbr.d.3.word abbr.alternative abbr.d.der abbr.d.4 abbr.d.4.word") \
  R(X, u, "abbr.alternative abbr.u abbr.u.1 abbr.u.1.word abbr.alternative abbr.u abbr.u.2 abbr.u.2.word "  \
          "abbr.alternative abbr.u.and abbr.u.3 abbr.u.3.word abbr.u.4 abbr.u.4.word "                      \
          "abbr.alternative abbr.u.and abbr.u.5 abbr.u.5.word abbr.u.6 abbr.u.6.word "                      \
          "abbr.alternative abbr.u.and abbr.u.7 abbr.u.7.word "                                              \
          "abbr.alternative abbr.u.um abbr.u.8 abbr.u.8.word abbr.u.9 abbr.u.9.word abbr.u.10 abbr.u.10.word") \
  R(X, v, "abbr.alternative abbr.v abbr.v.1 abbr.v.1.word abbr.alternative abbr.v abbr.v.2 abbr.v.2.word") \
  R(X, o, "abbr.alternative abbr.o abbr.o.1 abbr.o.1.word abbr.alternative abbr.o.above abbr.o.2 abbr.o.2.word "  \
          "abbr.alternative abbr.o.without abbr.o.3 abbr.o.3.word abbr.alternative abbr.o abbr.o.4 abbr.o.4.word") \
  R(X, siehe, "abbr.alternative abbr.siehe abbr.siehe.1 abbr.siehe.1.word abbr.alternative abbr.siehe "      \
              "abbr.siehe.2 abbr.siehe.2.word abbr.alternative abbr.siehe.sine abbr.siehe.3 abbr.siehe.3.word") \
  R(X, e, "abbr.alternative abbr.e abbr.e.1 abbr.e.1.word")                                                \
  R(X, b, "abbr.alternative abbr.b abbr.b.1 abbr.b.1.word")                                                \
  R(X, a, "abbr.alternative abbr.a abbr.a.1 abbr.a.1.word abbr.alternative abbr.a.out abbr.a.2 abbr.a.2.word " \
          "abbr.alternative abbr.a.am abbr.a.3 abbr.a.3.word")                                             \
  R(X, i, "abbr.alternative abbr.i.in abbr.i.2 abbr.i.3.word abbr.i.4 abbr.i.4.word "                         \
          "abbr.alternative abbr.i.im abbr.i.1 abbr.i.1.word abbr.alternative abbr.i.in abbr.i.2 abbr.i.2.word "  \
          "abbr.alternative abbr.i.in abbr.i.5 abbr.i.5.word abbr.i.6 abbr.i.6.word "                        \
          "abbr.alternative abbr.i.in abbr.i.7 abbr.i.7.word abbr.i.8 abbr.i.8.word "                        \
          "abbr.alternative abbr.i.im abbr.i.9 abbr.i.9.word abbr.i.5 abbr.i.10.word "                       \
          "abbr.alternative abbr.i.im abbr.i.9 abbr.i.9.word abbr.i.8 abbr.i.8.word "                       \
          "abbr.alternative abbr.i.im abbr.i.6 abbr.i.11.word abbr.alternative abbr.i.in abbr.i.12 abbr.i.12.word") \
  R(X, p, "abbr.alternative abbr.p abbr.p.1 abbr.p.1.word abbr.alternative abbr.p abbr.p.2 abbr.p.2.word")  \
  R(X, n, "abbr.alternative abbr.n abbr.n.1 abbr.n.1.word abbr.alternative abbr.n abbr.n.2 abbr.n.2.word "  \
          "abbr.alternative abbr.n abbr.n.3 abbr.n.3.word abbr.alternative abbr.n abbr.n.5 abbr.n.5.word "  \
          "abbr.alternative abbr.n abbr.n.6 abbr.n.4.word")
// n. V. away from a match's score: an office's hours by appointment.
#define ABBR_N_APPOINTMENT                                                                                 \
  "abbr.alternative abbr.n abbr.n.1 abbr.n.1.word abbr.alternative abbr.n abbr.n.2 abbr.n.4.word "          \
  "abbr.alternative abbr.n abbr.n.3 abbr.n.3.word abbr.alternative abbr.n abbr.n.5 abbr.n.5.word "       \
  "abbr.alternative abbr.n abbr.n.6 abbr.n.4.word"

#define ABBR_ROW(X, n) X(Action, a_##n, "abbreviations:" #n) X(Text, n_##n, "abbr." #n)
#define ABBR_PLURAL_ROW(X, n) ABBR_ROW(X, n) X(Text, plural_##n, "abbr." #n ".plural")
#define ABBR_ADJECTIVE_ROW(X, n) ABBR_ROW(X, n) X(Text, noun_##n, "abbr." #n ".before_noun")
#define ABBR_MULTI_ROW(X, n, parts) X(Action, a_##n, "abbreviations:" #n) X(Texts, parts_##n, parts)

#define GER_ABBR_USES(X)                                   \
  X(Stream, inp, "inp")                                    \
  X(Dictionary, abbreviations, "abbreviations")            \
  X(Ptr, action_start, "action_start_ptr")                 \
  X(Ptr, action_end, "action_end_ptr")                     \
  X(Text, period, "period")                                \
  X(Text, separator, "abbr.part_separator")                \
  X(Text, alternative, "abbr.alternative")                 \
  X(Text, small_only, "abbr.d.this")                       \
  X(Value, lower, "inp.letcase=lower")                     \
  X(Rule, plural, "is_plural_abbr")                        \
  X(Set, feminine, "abbr.feminine")                        \
  GER_ONE_AGREEMENT_USES(X)                                \
  X(Rule, before_number, "precedes_number")                \
  X(Rule, before_signed, "abbr_before_num")                \
  X(Rule, ambiguous, "ambig_abbr")                         \
  X(Value, upper, "inp.letcase=upper")                     \
  X(Value, letter, "inp.character_type=letter")            \
  X(Text, blank, "abbr.part_separator")                    \
  X(Texts, clothing_sizes, "abbr.size.xxxl abbr.size.xxl abbr.size.xl abbr.size.xs abbr.size.s abbr.size.m " \
                           "abbr.size.l") \
  X(Texts, day_before, "abbr.fr.after_am abbr.fr.after_ab abbr.fr.after_bis") \
  X(Texts, per_words, "abbr.per.pro abbr.per.je")         \
  X(Texts, track_before, "abbr.gl.after_auf abbr.gl.after_von abbr.gl.after_ab abbr.gl.after_an "   \
                         "abbr.gl.after_statt abbr.gl.after_abfahrt abbr.gl.after_ankunft")      \
  X(Texts, paragraph_words, "abbr.s.after_absatz abbr.s.after_Absatz")                               \
  X(Texts, dative_words, GER_COUNT_DATIVE_WORDS)                                                      \
  X(Text, dative_e, "abbr.dative.e")                                                                  \
  X(Text, dative_n, "abbr.dative.n")                                                                  \
  X(Text, one_dative, "tokens.one.dative")                                                            \
  X(Texts, genitive_links, "tokens.cost_link.zuzueglich tokens.cost_link.inklusive")                 \
  X(Text, statutory_genitive, "abbr.gesetzl.after_genitive")                                          \
  X(Text, one_dative_feminine, "abbr.dative.one_feminine")                                            \
  X(Set, masculine, "abbr.masculine")                                                                 \
  X(Set, weak_nouns, "abbr.weak_nouns")                                                               \
  X(Texts, accusative_words, GER_ABBR_ACCUSATIVE_WORDS)                                               \
  X(Texts, measure_adjectives, "abbr.accusative.lang abbr.accusative.alt")                           \
  X(Text, one_accusative, "abbr.accusative.one_masculine")                                            \
  X(Text, n_sentence, "abbr.s.sentence")                                                              \
  X(Text, n_joh_gospel, "abbr.joh.before_number")                                                     \
  X(Text, bhf_plural, "abbr.bhf.plural_word")                                                         \
  X(Text, bhf_plural_dative, "abbr.bhf.plural_word.dative")                                           \
  X(Action, a_gl, "abbreviations:gl")                      \
  X(Text, n_gl, "abbr.gl")                                 \
  X(Action, a_fr, "abbreviations:fr")                      \
  X(Text, n_fr, "abbr.fr")                                 \
  X(Text, n_fr_day, "abbr.fr.day")                         \
  X(Value, digit, "inp.character_type=digit")              \
  X(Text, length_comma, "money.decimal_comma")             \
  X(Texts, length_units, "abbr.length.cm abbr.length.mm abbr.length.m") \
  X(Text, n_hoehe, "abbr.hoehe")                           \
  X(Texts, seat_words, "abbr.seat.platz abbr.seat.pl")   \
  X(Text, n_raum_row, "abbr.raum.row")                    \
  X(Action, a_breite, "abbreviations:breite")              \
  X(Text, n_breite, "abbr.breite")                         \
  X(Action, a_tiefe, "abbreviations:tiefe")                \
  X(Text, n_tiefe, "abbr.tiefe")                           \
  X(Text, colon, "abbr.colon")                             \
  X(Action, a_max_capital, "abbreviations:max_capital")    \
  X(Short, previous_kind, "previous_token_kind")           \
  X(Short, number_kind, "token_kind_number")               \
  X(Short, slash_kind, "token_kind_slash")                 \
  X(Text, n_v_day, "abbr.v.before_day")                    \
  X(Text, n_v_count, "abbr.v.before_number")               \
  X(Text, n_siehe, "abbr.siehe")                           \
  X(Text, n_o_above, "abbr.o.above")                       \
  X(Action, a_ue, "abbreviations:ue")                      \
  X(Action, a_f_after, "abbreviations:f_after")            \
  X(Text, n_f_after, "abbr.f_after")                       \
  X(Text, n_f_fuer, "abbr.f_fuer")                         \
  X(Action, a_m_mit, "abbreviations:m_mit")                \
  X(Text, n_m_mit, "abbr.m_mit")                           \
  X(Text, n_ue, "abbr.ue")                                 \
  X(Text, ue_nn, "abbr.ue.nn")                             \
  X(Text, ue_nn_word, "abbr.ue.nn.word")                   \
  X(Text, ue_d, "abbr.ue.d")                               \
  X(Text, u_and, "abbr.u.and")                             \
  X(Text, o_or, "abbr.o")                                  \
  X(Text, u_letter, "abbr.u.letter")                       \
  X(Texts, parts_n_appointment, ABBR_N_APPOINTMENT)        \
  X(Text, st_saint, "abbr.st_saint")                       \
  X(Text, ue_m, "abbr.ue.m")                               \
  X(Text, ue_dm_word, "abbr.ue.dm.word")                   \
  X(Text, ue_m_word, "abbr.ue.m.word")                     \
  X(Texts, adjective_endings, "abbr.adjective.e abbr.adjective.en abbr.adjective.er abbr.adjective.es " \
                              "abbr.adjective.em")         \
  X(TokenField, template_reproc, "word_template.reproc")   \
  X(Value, reproc_case, "word.reproc=case")                \
  X(Texts, siehe_refs, SIEHE_REFS)                         \
  X(Action, a_sp, "abbreviations:sp")                      \
  X(Text, n_mi_catalogue, "abbr.mi.catalogue")             \
  X(Text, n_gez_perforated, "abbr.gez.perforated")         \
  X(Text, n_z_teeth, "abbr.z.teeth")                       \
  X(Text, n_z_line, "abbr.z.line")                         \
  X(Text, n_inh_owner, "abbr.inh.owner")                   \
  X(Text, wdh_plural, "abbr.wdh.plural")                   \
  X(Text, rd_plural, "abbr.rd.plural")                     \
  X(Text, n_str_knit, "abbr.str.knit")                     \
  X(Texts, knit_ways, "abbr.str.after.1 abbr.str.after.2 abbr.str.after.3") \
  X(Text, n_geb_bound, "abbr.geb.bound")                   \
  X(Text, n_gem_mixed, "abbr.gem.mixed")                   \
  X(Texts, gem_mixed_after, "abbr.gem.after.1 abbr.gem.after.2 abbr.gem.after.3 abbr.gem.after.4") \
  X(Texts, inv_number, "abbr.inv.number_word")            \
  X(Text, n_inv_before_number_word, "abbr.inv.before_number_word") \
  X(Texts, signed_joins, "abbr.signatur.join.1 abbr.signatur.join.2") \
  X(Texts, geb_bound_after, "abbr.geb.after.1 abbr.geb.after.2 abbr.geb.after.3 abbr.geb.after.4 " \
                            "abbr.geb.after.5 abbr.geb.after.6 abbr.geb.after.7 abbr.geb.after.8") \
  X(Text, n_geb_maiden, "abbr.geb.maiden")                 \
  X(Text, n_geb_fees, "abbr.geb.fees")                     \
  X(Text, ges_fats, "abbr.ges.fats")                       \
  GER_DAY_LIST_USES(X)                                     \
  X(Text, n_enth_end, "abbr.enth_small.at_end")            \
  X(Text, n_btl_bags, "abbr.btl.bags")                     \
  X(Action, a_kart_card, "abbreviations:kart_card")        \
  X(Text, n_kart_card, "abbr.kart_card")                   \
  X(Text, kart_card_number, "abbr.kart_card.number")       \
  X(Text, gr_gram, "abbr.gr_small.gram")                   \
  X(Texts, geb_fees_after, "abbr.geb.fees_after.1 abbr.geb.fees_after.2 abbr.geb.fees_after.3 " \
                           "abbr.geb.fees_after.4")                                            \
  X(Text, pages_plural, "abbr.s.plural")                   \
  X(Action, a_league_n, "abbreviations:league_n")          \
  X(Texts, league, GER_LEAGUE_COUNTS)                      \
  X(Texts, league_plural, GER_LEAGUE_PLURALS)              \
  X(Texts, league_before, GER_LEAGUE_BEFORE)               \
  ABBR_PLAIN(ABBR_ROW, X) ABBR_PLURAL(ABBR_PLURAL_ROW, X) ABBR_NUMBER(ABBR_ROW, X) ABBR_AMBIGUOUS(ABBR_ROW, X) \
  ABBR_ADJECTIVE(ABBR_ADJECTIVE_ROW, X) \
  ABBR_MULTI(ABBR_MULTI_ROW, X)
#define SIEHE_REFS                                                                                          \
  "abbr.siehe.ref.1 abbr.siehe.ref.2 abbr.siehe.ref.3 abbr.siehe.ref.4 abbr.siehe.ref.5 abbr.siehe.ref.6 "      \
  "abbr.siehe.ref.7 abbr.siehe.ref.8 abbr.siehe.ref.9 abbr.siehe.ref.10 abbr.siehe.ref.11 abbr.siehe.ref.12 "   \
  "abbr.siehe.ref.13 abbr.siehe.ref.14 abbr.siehe.ref.15 abbr.siehe.ref.16 abbr.siehe.ref.17 abbr.siehe.ref.18 " \
  "abbr.siehe.ref.19"
RVM_USES(GerAbbrUses, GER_ABBR_USES);

// The further parts of one reading after the first: each after the
// period and one or more separators, and followed by its own period. Each
// part becomes its word, the first and every inner part with its period
// (a period left there would end the sentence), and the end moves to the
// last part's end, before the period the trailing-period rule settles.
constexpr int kMaxFurtherParts = 3;

bool multi_part(rvm::Rule& r, const GerAbbrUses& u, const PtrVar& start, const rvm::use::Texts& readings) {
  const PtrVar at = r.ptr_local(), after_first = r.ptr_local();
  const PtrVar part_start[kMaxFurtherParts] = {r.ptr_local(), r.ptr_local(), r.ptr_local()};
  const PtrVar part_end[kMaxFurtherParts] = {r.ptr_local(), r.ptr_local(), r.ptr_local()};
  const std::vector<Text>& m = readings.member;
  const std::size_t n = m.size();
  const auto is_marker = [&](std::size_t k) { return m[k].symbol == u.alternative.symbol; };
  for (std::size_t i = 0; i + 1 < n && is_marker(i);) {
    const Text& first = m[i + 1];
    std::size_t k = i + 2;
    int parts = 0;
    // Dieses (d. M.) is written small: a capital there is a name's
    // initial (D. M.).
    bool matched = first.symbol != u.small_only.symbol || r.token_is(r.next_token(start.get(), u.inp.number), u.lower);
    at.set(r, u.action_end.get(r));
    if (!r.consume(u.period, at)) return false;
    after_first.set(r, at.get());
    for (; k + 1 < n && !is_marker(k); k += 2) {
      if (!matched) continue;
      matched = parts < kMaxFurtherParts && pass_all(r, u.separator, at) > 0;
      if (matched) part_start[parts].set(r, at.get());
      matched = matched && r.consume(m[k], at);
      if (matched) part_end[parts].set(r, at.get());
      matched = matched && r.consume(u.period, at);
      if (matched) ++parts;
    }
    if (matched && parts > 0) {
      for (int j = parts - 1; j >= 0; --j) {
        const Text& word = m[i + 3 + 2 * static_cast<std::size_t>(j)];
        if (j < parts - 1) r.consume(u.period, part_end[j]);
        if (!r.insert(word, part_start[j], part_end[j])) return false;
      }
      if (!r.insert(first, start, after_first)) return false;
      u.action_end.set(r, part_end[parts - 1].get());
      return true;
    }
    i = k;
  }
  return false;
}

// The word token is an ordinal written in digits, whose period stays after
// its word ("im 19. Jh.", "die 5. Kl."), not a group period before digits.
template <typename U>
bool is_digit_ordinal(rvm::Rule& r, const U& u, uint32_t word) {
  const PtrVar word_end = r.ptr_local(rvm::tok_right(word));
  return r.scan(word_end, u.inp, rvm::rightwards) && r.text(u.period) && !r.is(u.digit);
}

// The word before start is an ordinal written in digits.
bool after_digit_ordinal(rvm::Rule& r, const GerAbbrUses& u, const PtrVar& start) {
  const uint32_t on_word = r.context(start.get(), u.word, rvm::leftwards);
  const uint32_t word = on_word == 0 ? 0 : r.token_before(on_word, u.word);
  return word != 0 && is_digit_ordinal(r, u, word);
}

// The word before start is one of the words (am Fr., bis Fr.; pro Pers.).
bool after_word_of(rvm::Rule& r, const GerAbbrUses& u, const PtrVar& start, const rvm::use::Texts& words) {
  const uint32_t on_word = r.context(start.get(), u.word, rvm::leftwards);
  const uint32_t word = on_word == 0 ? 0 : r.token_before(on_word, u.word);
  if (word == 0) return false;
  const PtrVar p = r.ptr_local(), word_end = r.ptr_local(rvm::tok_right(word));
  for (const Text& t : words) {
    p.set(r, rvm::tok_left(word));
    if (r.consume(t, p) && r.only_marks_between(p.get(), word_end.get(), u.inp)) return true;
  }
  return false;
}

// The word before start is a number, and the word before that one of the
// words (Abs. 3 S. 2: absatz, drei).
bool after_number_of(rvm::Rule& r, const GerAbbrUses& u, const PtrVar& start, const rvm::use::Texts& words) {
  if (u.previous_kind.get(r) != u.number_kind.get(r)) return false;
  const uint32_t on_word = r.context(start.get(), u.word, rvm::leftwards);
  const uint32_t number = on_word == 0 ? 0 : r.token_before(on_word, u.word);
  if (number == 0) return false;
  const PtrVar before_number = r.ptr_local(rvm::tok_left(number));
  if (after_word_of(r, u, before_number, words)) return true;
  // Past a first count joined by und (nach 10 km und 3 Std.).
  const PtrVar word_start = r.ptr_local(), word_end = r.ptr_local(), at = r.ptr_local();
  if (!r.call(u.previous_word, word_start, word_end, before_number) ||
      !numbers::past_joined_count(r, u, word_start, word_end))
    return false;
  for (const Text& t : words)
    if (numbers::span_is(r, at, word_start, word_end, t)) return true;
  return false;
}

// One of words stands at x, with no letter after it.
bool whole_word_at(const dede61::text::InputChars& in, const GerAbbrUses& u, uint32_t x, const rvm::use::Texts& words) {
  for (const Text& w : words) {
    uint32_t y = x;
    if (in.take(y, w) && !in.next_is(y, u.letter)) return true;
  }
  return false;
}

// A garment's size in letters follows the abbreviation's period (Gr. XL,
// Gr. M): the letters alone, up to the word's end.
bool clothing_size_after(rvm::Rule& r, const GerAbbrUses& u) {
  const dede61::text::InputChars in(r, u.inp.number, 0);
  uint32_t x = u.action_end.get(r);
  in.take(x, u.period);
  return in.take(x, u.blank) && whole_word_at(in, u, x, u.clothing_sizes);
}

// A stamp's perforation follows: a number, or one capital before it that
// names the kind (gez. 14, gez. K 14).
bool perforation_after(rvm::Rule& r, const GerAbbrUses& u) {
  const dede61::text::InputChars in(r, u.inp.number, 0);
  uint32_t x = u.action_end.get(r);
  if (!in.take(x, u.period) || !in.take(x, u.blank)) return false;
  if (in.next_is(x, u.upper)) {
    x = rvm::tok_right(in.after(x));
    if (!in.take(x, u.blank)) return false;
  }
  return in.next_is(x, u.digit);
}

// A length follows the number at number: its digits, a decimal comma's
// digits, a blank and a unit of length (84 cm, 1,20 m).
bool length_after(rvm::Rule& r, const GerAbbrUses& u, const PtrVar& number) {
  const dede61::text::InputChars in(r, u.inp.number, 0);
  uint32_t x = number.get();
  if (in.take_values(x, u.digit) == 0) return false;
  uint32_t y = x;
  if (in.take(y, u.length_comma) && in.take_values(y, u.digit) > 0) x = y;
  return in.take(x, u.blank) && whole_word_at(in, u, x, u.length_units);
}

// A seat's word after the number, a comma between or none (R. 14, Platz 7;
// R. 3 Pl. 12).
bool seat_after(rvm::Rule& r, const GerAbbrUses& u, const PtrVar& number) {
  const dede61::text::InputChars in(r, u.inp.number, 0);
  uint32_t x = number.get();
  if (in.take_values(x, u.digit) == 0) return false;
  in.take(x, u.length_comma);
  return in.take(x, u.blank) && whole_word_at(in, u, x, u.seat_words);
}

// A count in the accusative: after a preposition that asks for it (für 1
// Mon.) or before the adjective it measures, a span of time or an age,
// bare or with the ending it takes before a noun (1 Mon. lang, 1 Mon. alt,
// ein 1 Mon. alter Wein).
bool accusative_count(rvm::Rule& r, const GerAbbrUses& u, const PtrVar& start) {
  if (after_number_of(r, u, start, u.accusative_words)) return true;
  const PtrVar at = r.ptr_local(u.action_end.get(r));
  r.consume(u.period, at);
  if (pass_all(r, u.blank, at) == 0) return false;
  const PtrVar adjective_at = r.ptr_local(at.get()), stem_end = r.ptr_local();
  const auto word_ends = [&] {
    const uint32_t next = r.next_token(at.get(), u.inp.number);
    return next == 0 || !r.token_is(next, u.letter);
  };
  for (const Text& adjective : u.measure_adjectives) {
    at.set(r, adjective_at.get());
    if (!r.consume(adjective, at)) continue;
    if (word_ends()) return true;
    stem_end.set(r, at.get());
    for (const Text& ending : u.adjective_endings) {
      at.set(r, stem_end.get());
      if (r.consume(ending, at) && word_ends()) return true;
    }
    return false;
  }
  return false;
}

// The ending written after the reading at end, which moves past it, and
// the action's end with it (Monate, Seiten, Zimmern).
void append_ending(rvm::Rule& r, const GerAbbrUses& u, const PtrVar& end, const Text& ending) {
  r.insert_after(ending, end);
  r.consume(ending, end);
  u.action_end.set(r, end.get());
}

// The one before a counted noun agrees with it, in the dative a
// preposition before the number asks (in 1 Mon.: in einem Monat, mit 1
// Wo.: mit einer Woche), where the nominative was read; a masculine noun's
// one in the accusative is einen (1 Mon. lang: einen Monat lang). A weak
// noun takes its n in either case (mit 1 Buchst.: einem Buchstaben).
void agree_counted_one(rvm::Rule& r, const GerAbbrUses& u, const PtrVar& start, const PtrVar& end) {
  const bool feminine = r.in_set(u.feminine, u.inp.number, u.action_start, end);
  const rvm::use::Text* case_form = nullptr;
  if (after_number_of(r, u, start, u.dative_words))
    case_form = feminine ? &u.one_dative_feminine : &u.one_dative;
  else if (!feminine && r.in_set(u.masculine, u.inp.number, u.action_start, end) && accusative_count(r, u, start))
    case_form = &u.one_accusative;
  if (case_form != nullptr && !feminine && r.in_set(u.weak_nouns, u.inp.number, u.action_start, end)) {
    append_ending(r, u, end, u.dative_n);
  }
  numbers::agree_one(r, u, u.action_start.get(r), feminine && case_form == nullptr, case_form);
}

// The literal's last letter is the other's one letter: a plural in -e,
// which takes the dative's n (Monate: Monaten).
bool ends_in(const Text& t, const Text& letter) {
  return t.count > 0 && letter.count == 1 && t.data()[t.count - 1] == letter.data()[0];
}

// A league table's count after its number (24 Sp. 12 S. 5 U. 7 N.), in the
// plural but after one: Sp. opens the run, S., U. and N. go on it.
bool league_count(rvm::Rule& r, const GerAbbrUses& u, int32_t action, PtrVar start, PtrVar end) {
  const int k = action == u.a_sp ? 0 : action == u.a_s ? 1 : action == u.a_u ? 2 : action == u.a_league_n ? 3 : -1;
  if (k < 0 || u.previous_kind.get(r) != u.number_kind.get(r)) return false;
  if (k > 0 && !after_league_count(r, u, start.get())) return false;
  const auto i = static_cast<std::size_t>(k);
  if (!r.insert(u.league.member[i], start, u.action_end)) return false;
  end.set(r, u.action_end.get(r));
  constexpr int kDraws = 2;
  if (k != kDraws && r.call(u.plural, u.action_start)) {
    const Text& plural = u.league_plural.member[k < kDraws ? i : i - 1];
    append_ending(r, u, end, plural);
    // A plural in -e takes the dative's n after a preposition that asks
    // for it (nach 12 Sp.: Spielen).
    if (ends_in(plural, u.dative_e) && after_number_of(r, u, start, u.dative_words))
      append_ending(r, u, end, u.dative_n);
  } else if (k == 0) {
    // One game's one in the dative a preposition asks (mit 1 Sp.: einem).
    agree_counted_one(r, u, start, end);
  }
  return true;
}

bool ger_abbr(rvm::Rule& r, const GerAbbrUses& u, PtrVar start, PtrVar end) {
  const int32_t action = r.lookup(u.abbreviations, start, end);
  if (action < 0) return false;
  u.action_start.set(r, start.get());
  u.action_end.set(r, end.get());
  if (league_count(r, u, action, start, end)) return true;
  if (day_list(r, u, start)) {
    end.set(r, u.action_end.get(r));
    return true;
  }
  // Sp. and N. are counts of a league's run only.
  if (action == u.a_sp || action == u.a_league_n) return false;
  const Text* name = nullptr;
#define ABBR_CASE(X, n) \
  if (action == u.a_##n) name = &u.n_##n;
  ABBR_PLAIN(ABBR_CASE, X)
#undef ABBR_CASE
  // geb. after a page count or an edition is a book's binding (240 S.,
  // geb.; 2. Aufl., geb.: gebunden), elsewhere born.
  if (action == u.a_geb && after_word_of(r, u, start, u.geb_bound_after)) name = &u.n_geb_bound;
  // After zzgl. or inkl. it is a ticket's fees (zzgl. Geb.: Gebühren).
  if (action == u.a_geb && after_word_of(r, u, start, u.geb_fees_after)) name = &u.n_geb_fees;
  // Between a name and a capitalised one it gives a maiden name (Anna
  // Müller geb. Schmidt, Weber, geb. Krause: geborene), where geboren was
  // read; after a word in small letters it stays (er ist geb. Berliner).
  if (action == u.a_geb && name != &u.n_geb_bound && name != &u.n_geb_fees) {
    const uint32_t on_word = r.context(start.get(), u.word, rvm::leftwards);
    const uint32_t word = on_word == 0 ? 0 : r.token_before(on_word, u.word);
    const PtrVar at = r.ptr_local(u.action_end.get(r));
    if (word != 0 && next_on(r, u.inp.number, r.ptr_local(rvm::tok_left(word)), u.upper) &&
        r.consume(u.period, at) && pass_all(r, u.blank, at) > 0 && next_on(r, u.inp.number, at, u.upper))
      name = &u.n_geb_maiden;
  }
  // ges. is saturated only before a label's fatty acids (davon ges.
  // Fettsäuren: gesättigte).
  if (action == u.a_ges) {
    const PtrVar at = r.ptr_local(u.action_end.get(r));
    if (!r.consume(u.period, at) || pass_all(r, u.blank, at) == 0 || !r.consume(u.ges_fats, at)) return false;
  }
  // enth. with no word or number after it ends a label's allergen line
  // (Kann Spuren von Nüssen enth.: enthalten); before one it is the
  // package's enthält (enth. 20 Stück).
  if (action == u.a_enth_small) {
    const PtrVar at = r.ptr_local(u.action_end.get(r));
    if (!(r.consume(u.period, at) && pass_all(r, u.blank, at) > 0 &&
          (next_on(r, u.inp.number, at, u.letter) || next_on(r, u.inp.number, at, u.digit))))
      name = &u.n_enth_end;
  }
  // Kart. with its capital is a receipt's card only before its number
  // (Kart. Nr. 1234: Karten); elsewhere it stays.
  if (action == u.a_kart_card) {
    const PtrVar at = r.ptr_local(u.action_end.get(r));
    if (!r.consume(u.period, at) || pass_all(r, u.blank, at) == 0 || !r.consume(u.kart_card_number, at)) return false;
    name = &u.n_kart_card;
  }
  // Btl. after a count is a pack's bags (20 Btl. à 1,75 g: Beutel); after
  // an ordinal it stays the battalion (das 2. Btl.).
  if (action == u.a_btl && u.previous_kind.get(r) == u.number_kind.get(r) && !after_digit_ordinal(r, u, start))
    name = &u.n_btl_bags;
  // gem. after minced meat is a butcher's mixed (Hackfleisch gem.:
  // gemischt), elsewhere according to (gem. § 5).
  if (action == u.a_gem && after_word_of(r, u, start, u.gem_mixed_after)) name = &u.n_gem_mixed;
  // Sign. before und or u. is a label's signed with its capital (Sign. u.
  // dat.: signiert), elsewhere a shelf mark.
  if (action == u.a_signatur) {
    const PtrVar at = r.ptr_local(u.action_end.get(r)), p = r.ptr_local();
    if (r.consume(u.period, at) && pass_all(r, u.blank, at) > 0)
      for (const Text& t : u.signed_joins) {
        p.set(r, at.get());
        if (r.consume(t, p) && pass_all(r, u.blank, p) > 0) name = &u.n_sign;
      }
  }
  // str. after a stitch's way is a pattern's knitting (2 M. re. str.:
  // stricken), elsewhere a street.
  if (action == u.a_str && after_word_of(r, u, start, u.knit_ways)) name = &u.n_str_knit;
  const PtrVar number = r.ptr_local();
  // A least or greatest amount may be below zero (min. -8 Grad, Max. -5).
  const auto before_amount = [&] {
    return r.call(u.before_number, u.action_end, number) || r.call(u.before_signed, u.action_end);
  };
  // min. before a number is mindestens (min. 18 Jahre) unless a number or
  // a slash read as pro stands before it, which make it the minute (5
  // min. 30 s, ml/min.).
  if (action == u.a_min) {
    const int16_t previous = u.previous_kind.get(r);
    if (previous != u.number_kind.get(r) && previous != u.slash_kind.get(r) && before_amount()) name = &u.n_mind;
  }
  // A count of stations after its number is plural, whose vowel changes
  // (14 Bf.: Bahnhöfe, in 3 Bhf.: Bahnhöfen), which no ending added to the
  // singular gives; before a name the station stays one (Bf. Köln).
  if (action == u.a_bhf && u.previous_kind.get(r) == u.number_kind.get(r) && r.call(u.plural, u.action_start))
    name = after_number_of(r, u, start, u.dative_words) ? &u.bhf_plural_dative : &u.bhf_plural;
  // S. after a number counts pages (240 S.: Seiten, 1 S.: eine Seite),
  // unless a number follows, whose page it is (S. 12 below).
  if (action == u.a_s && u.previous_kind.get(r) == u.number_kind.get(r) &&
      !r.call(u.before_number, u.action_end, number)) {
    if (!r.insert(u.n_s, start, u.action_end)) return false;
    end.set(r, u.action_end.get(r));
    if (r.call(u.plural, u.action_start)) {
      append_ending(r, u, end, u.pages_plural);
    } else {
      numbers::agree_one(r, u, u.action_start.get(r), true);
    }
    return true;
  }
  // Mon. is a month only after its number (24 Mon.) or a slash read as pro
  // (2 Tage/Mon.); elsewhere it may be a Monday's, and its letters stay. So
  // is Wo. a week, elsewhere the word, Dek. a decade, elsewhere a dean's
  // (Dek. Müller), and Tr. a dose's drops.
  if ((action == u.a_mon || action == u.a_wo || action == u.a_dek || action == u.a_tr) &&
      u.previous_kind.get(r) != u.number_kind.get(r) &&
      u.previous_kind.get(r) != u.slash_kind.get(r))
    return false;
  // Bio. is a count's billions only after its number (1,2 Bio. USD); the
  // word elsewhere is the school's subject or organic food's (Bio-Eier).
  if (action == u.a_bio && u.previous_kind.get(r) != u.number_kind.get(r)) return false;
  // After a slash read as pro, or after pro or je, one is meant (15 €/Std.:
  // Euro pro Stunde; 12 € pro Pers.), whatever number stands before.
  const bool after_per = u.previous_kind.get(r) == u.slash_kind.get(r) || after_word_of(r, u, start, u.per_words);
#define ABBR_PLURAL_CASE(X, n)                                                                          \
  if (action == u.a_##n && name == nullptr) {                                                           \
    if (!r.insert(u.n_##n, start, u.action_end)) return false;                                          \
    end.set(r, u.action_end.get(r));                                                                    \
    if (!after_per && r.call(u.plural, u.action_start)) {                                               \
      r.insert_after(u.plural_##n, end);                                                                \
      r.consume(u.plural_##n, end);                                                                     \
      if (ends_in(u.plural_##n, u.dative_e) && after_number_of(r, u, start, u.dative_words)) {          \
        r.insert_after(u.dative_n, end);                                                                \
        r.consume(u.dative_n, end);                                                                     \
      }                                                                                                 \
      u.action_end.set(r, end.get());                                                                   \
    } else {                                                                                            \
      agree_counted_one(r, u, start, end);                                                              \
    }                                                                                                   \
    return true;                                                                                        \
  }
  ABBR_PLURAL(ABBR_PLURAL_CASE, X)
#undef ABBR_PLURAL_CASE
  if (action == u.a_max_capital) name = before_amount() ? &u.n_max : nullptr;
  // Joh. before a chapter's number is the gospel's (Joh. 3,16), before a
  // name Johann.
  if (action == u.a_joh && r.call(u.before_number, u.action_end, number)) name = &u.n_joh_gospel;
  // f. is the page after the one a number names (S. 12 f.); elsewhere the
  // letter stays but before a noun (below).
  if (action == u.a_f_after) name = u.previous_kind.get(r) == u.number_kind.get(r) ? &u.n_f_after : nullptr;
  // Gl. is a station's track before its number after auf, von, ab or an
  // (auf Gl. 4); elsewhere it may be an equation's and stays spelled.
  if (action == u.a_gl)
    name = r.call(u.before_number, u.action_end, number) && after_word_of(r, u, start, u.track_before) ? &u.n_gl
                                                                                                      : nullptr;
#define ABBR_NUMBER_CASE(X, n) \
  if (action == u.a_##n) name = r.call(u.before_number, u.action_end, number) ? &u.n_##n : nullptr;
  ABBR_NUMBER(ABBR_NUMBER_CASE, X)
#undef ABBR_NUMBER_CASE
  // Rd. after its number counts rounds (1 Rd. fM: eine Runde, 3 Rd.:
  // Runden), where its letters were spelled and the period cut the sentence.
  if (action == u.a_rd && name == nullptr && u.previous_kind.get(r) == u.number_kind.get(r)) {
    if (!r.insert(u.n_rd, start, u.action_end)) return false;
    end.set(r, u.action_end.get(r));
    if (r.call(u.plural, u.action_start)) {
      append_ending(r, u, end, u.rd_plural);
    } else {
      agree_counted_one(r, u, start, end);
    }
    return true;
  }
  // Inv. before a spaced Nr. is the inventory's (Inv. Nr. 2019/45:
  // Inventar Nummer), where its letters were read and the period cut the
  // sentence.
  if (action == u.a_inv && name == nullptr &&
      lang_common::text::word_after_period(r, u, r.ptr_local(u.action_end.get(r)), u.inv_number) != 0)
    name = &u.n_inv_before_number_word;
  // A school's class after its ordinal as well (die 5. Kl.: fünfte Klasse),
  // whose letters were spelled.
  if (action == u.a_kl && name == nullptr && after_digit_ordinal(r, u, start)) name = &u.n_kl;
  // A garment's Gr. before its size's letters (in Gr. XL) is the size too,
  // where the letters were spelled and the period cut the sentence.
  if (action == u.a_gr && name == nullptr && clothing_size_after(r, u)) name = &u.n_gr;
  // gez. is a stamp's perforation before its gauge (gez. K 14: gezähnt),
  // elsewhere a letter's signature (gez. Müller: gezeichnet).
  if (action == u.a_gez && perforation_after(r, u)) name = &u.n_gez_perforated;
  // H. before a length is a work's height on a label (H. 84 cm), where a
  // journal's issue was read; B. and T. there are its width and depth, and
  // elsewhere an initial's letters.
  if (action == u.a_heft && name != nullptr && length_after(r, u, number)) name = &u.n_hoehe;
  // R. before a number and its seat is a ticket's row (R. 14, Platz 7:
  // Reihe), where the room was read.
  if (action == u.a_raum && name != nullptr && r.call(u.before_number, u.action_end, number) &&
      seat_after(r, u, number))
    name = &u.n_raum_row;
  if (action == u.a_breite || action == u.a_tiefe)
    name = r.call(u.before_number, u.action_end, number) && length_after(r, u, number)
               ? (action == u.a_breite ? &u.n_breite : &u.n_tiefe)
               : nullptr;
  // S. after a paragraph's number is its sentence in a citation (Abs. 3 S.
  // 2: Absatz drei Satz zwei), where the page was read.
  if (action == u.a_s && name != nullptr && after_number_of(r, u, start, u.paragraph_words)) name = &u.n_sentence;
#define ABBR_AMBIGUOUS_CASE(X, n) \
  if (action == u.a_##n) name = r.call(u.ambiguous, u.action_end) ? nullptr : &u.n_##n;
  ABBR_AMBIGUOUS(ABBR_AMBIGUOUS_CASE, X)
#undef ABBR_AMBIGUOUS_CASE
  // After a day's ordinal Jan. is the month, also where its period ends
  // the sentence (am 3. und 17. Jan.), where the name's letters were read.
  if (action == u.a_jan && name == nullptr && after_digit_ordinal(r, u, start)) name = &u.n_jan;
  // Mi. before a number of three digits or more is a stamp's in the Michel
  // catalogue (Mi. 210), where the weekday was read: a weekday's hours and
  // dates have one or two (Mi. 14-18 Uhr, Mi. 4.6.), and after am, ab or
  // bis the day is meant.
  if (action == u.a_mi && !after_word_of(r, u, start, u.day_before) &&
      r.call(u.before_number, u.action_end, number)) {
    constexpr int kCatalogueDigits = 3;
    uint32_t x = number.get();
    int digits = 0;
    for (; digits < kMaxLetterRun && r.token_is(r.next_token(x, u.inp.number), u.digit); ++digits)
      x = rvm::tok_right(r.next_token(x, u.inp.number));
    if (digits >= kCatalogueDigits) name = &u.n_mi_catalogue;
  }
  // Fr. is Frau before a name (Fr. Meier) and the weekday elsewhere: after
  // am, ab or bis, before a number or a comma, at the sentence's end.
  if (action == u.a_fr) {
    const PtrVar at = r.ptr_local(u.action_end.get(r));
    const bool name_next = r.consume(u.period, at) && lang_common::text::pass_all(r, u.blank, at) > 0 &&
                           next_on(r, u.inp.number, at, u.letter) && r.is(u.upper);
    name = name_next && !after_word_of(r, u, start, u.day_before) ? &u.n_fr : &u.n_fr_day;
  }
  // St. counts pieces after its number (200 St.) and is a saint before a
  // name (St. Pauli: Sankt); elsewhere its letters stay. Both were
  // spelled, and the period cut the sentence.
  // After a price's slash it is the piece too (9,99 €/St.), where its
  // letters were spelled.
  if (action == u.a_st_after && u.previous_kind.get(r) != u.number_kind.get(r) &&
      u.previous_kind.get(r) != u.slash_kind.get(r)) {
    const PtrVar at = r.ptr_local(u.action_end.get(r));
    if (!r.consume(u.period, at) || lang_common::text::pass_all(r, u.blank, at) == 0 ||
        !next_on(r, u.inp.number, at, u.letter) || !r.is(u.upper))
      return false;
    name = &u.st_saint;
  }
  // v. alone before a number is vom before a day (Urteil v. 15.12.1983,
  // v. 1. Mai) and von before any other (Teil 3 v. 5): it was spelled.
  if (action == u.a_v) {
    if (multi_part(r, u, start, u.parts_v)) {
      end.set(r, u.action_end.get(r));
      return true;
    }
    if (!r.call(u.before_number, u.action_end, number)) return false;
    uint32_t x = number.get();
    for (int n = 0; n < kMaxLetterRun && r.token_is(r.next_token(x, u.inp.number), u.digit); ++n)
      x = rvm::tok_right(r.next_token(x, u.inp.number));
    const PtrVar digits_end = r.ptr_local(x);
    name = r.consume(u.period, digits_end) ? &u.n_v_day : &u.n_v_count;
  }
  // s. alone is siehe before what it points to (s. S. 12, s. Anlage 3).
  if (action == u.a_siehe) {
    if (multi_part(r, u, start, u.parts_siehe)) {
      end.set(r, u.action_end.get(r));
      return true;
    }
    const PtrVar after = r.ptr_local(u.action_end.get(r));
    if (lang_common::text::word_after_period(r, u, after, u.siehe_refs) == 0) return false;
    name = &u.n_siehe;
  }
  // ü. is über only before NN, a height above sea level written spaced
  // (300 m ü. NN), or before d. M., the same height over the sea's level
  // (1.200 m ü. d. M.: it read dieses Monats); NN has no period of its
  // own, and M.'s is left to end the sentence or not; or before M., the
  // Swiss height over the sea (4.478 m ü. M.: über Meer, where the letters
  // were spelled). Elsewhere the letter stays.
  if (action == u.a_ue) {
    const PtrVar at = r.ptr_local(u.action_end.get(r)), after_period = r.ptr_local(), nn_start = r.ptr_local();
    if (!r.consume(u.period, at)) return false;
    after_period.set(r, at.get());
    if (pass_all(r, u.separator, at) == 0) return false;
    nn_start.set(r, at.get());
    const Text* height = &u.ue_nn_word;
    if (!r.consume(u.ue_nn, at) || next_on(r, u.inp.number, at, u.letter)) {
      at.set(r, nn_start.get());
      if (r.consume(u.ue_m, at) && r.consume(u.period, r.ptr_local(at.get()))) {
        height = &u.ue_m_word;
      } else {
        at.set(r, nn_start.get());
        if (!r.consume(u.ue_d, at) || !r.consume(u.period, at) || pass_all(r, u.separator, at) == 0 ||
            !r.consume(u.ue_m, at) || !r.consume(u.period, r.ptr_local(at.get())))
          return false;
        height = &u.ue_dm_word;
      }
    }
    if (!r.insert(*height, nn_start, at) || !r.insert(u.n_ue, start, after_period)) return false;
    u.action_end.set(r, at.get());
    end.set(r, at.get());
    return true;
  }
  // Z. after a number counts a sprocket's or a chainring's teeth (11-34 Z.,
  // 50/34 Z.: Zähne), where the letter was named and the period cut the
  // sentence; before a number or after an ordinal it is a line's (S. 3 Z.
  // 5, die 3. Z.), and the small z. opens a short form of several parts (5
  // z. T.).
  const bool teeth = action == u.a_z && u.previous_kind.get(r) == u.number_kind.get(r) &&
                     r.token_is(r.next_token(start.get(), u.inp.number), u.upper) &&
                     !after_digit_ordinal(r, u, start) && !r.call(u.before_number, u.action_end, number);
  if (teeth) name = &u.n_z_teeth;
  // The capital Z. after an ordinal or before its number is a line's (die
  // 3. Z., S. 3 Z. 5: Zeile).
  const bool line = action == u.a_z && !teeth && r.token_is(r.next_token(start.get(), u.inp.number), u.upper) &&
                    (after_digit_ordinal(r, u, start) || r.call(u.before_number, u.action_end, number));
  if (line) name = &u.n_z_line;
#define ABBR_MULTI_CASE(X, n, parts)                   \
  if (action == u.a_##n && action != u.a_v && action != u.a_siehe && action != u.a_u && action != u.a_o && !teeth && \
      !line) { \
    if (!multi_part(r, u, start, appointment ? u.parts_n_appointment : u.parts_##n)) return false; \
    end.set(r, u.action_end.get(r));                   \
    read_parts = true;                                  \
  }
  bool read_parts = false;
  // n. V. is extra time only after a match's score (2:1 n. V.), as its
  // closed form is; elsewhere it is an office's by appointment
  // (Sprechstunde n. V.: nach Vereinbarung).
  const bool appointment = action == u.a_n && u.previous_kind.get(r) != u.number_kind.get(r);
  // u. alone joins what stands on either side of it (Mo., Mi. u. Fr.;
  // Müller u. Söhne) where its period does not end the sentence: und (its
  // letter was read). A letter and its period after it begin a reading of
  // several parts that was cut short (u. v. x.), which stays unread.
  const auto part_next = [&] {
    const PtrVar at = r.ptr_local(u.action_end.get(r));
    if (!r.consume(u.period, at) || pass_all(r, u.blank, at) == 0 || !next_on(r, u.inp.number, at, u.letter))
      return false;
    at.set(r, rvm::tok_right(r.next_token(at.get(), u.inp.number)));
    // A closed short form after it is one of its own (Termine u. n.V.: und
    // nach Vereinbarung), where the letter was read; so is a spaced one whose
    // second part is a capital with its period (Termine u. n. V.).
    if (!r.consume(u.period, at) || next_on(r, u.inp.number, at, u.letter)) return false;
    if (pass_all(r, u.blank, at) == 0 || !next_on(r, u.inp.number, at, u.upper)) return true;
    at.set(r, rvm::tok_right(r.next_token(at.get(), u.inp.number)));
    return !r.consume(u.period, at);
  };
  // So o. alone sets what stands on either side of it against each other
  // (Fisch o. Fleisch, Bad o. Dusche): oder, where its letter was read.
  if (action == u.a_u || action == u.a_o) {
    const bool joins = action == u.a_u;
    if (multi_part(r, u, start, joins ? u.parts_u : u.parts_o)) {
      end.set(r, u.action_end.get(r));
      read_parts = true;
    } else if (part_next() || r.call(u.ambiguous, u.action_end)) {
      return false;
    } else {
      name = joins ? &u.u_and : &u.o_or;
    }
  }
  ABBR_MULTI(ABBR_MULTI_CASE, X)
#undef ABBR_MULTI_CASE
  if (read_parts) {
    // o. g. takes the case ending its article and noun ask for.
    const PtrVar at = r.ptr_local(start.get());
    if (action == u.a_o && r.consume(u.n_o_above, at)) u.template_reproc.set(r, u.reproc_case.value);
    return true;
  }
  // An adjective before its noun takes the case ending an ordinal takes
  // there (die dt. Regierung: deutsche; der dt. Regierung: deutschen), and
  // so it does before an inflected adjective and its noun (die sog. grüne
  // Welle), whose ending the case rule then reads.
  bool before_noun = false;
  const auto inflected_then_noun = [&](const PtrVar& at) {
    std::vector<uint32_t> ends{at.get()};
    for (int n = 0; n < kMaxLetterRun; ++n) {
      const uint32_t t = r.next_token(ends.back(), u.inp.number);
      if (t == 0 || !r.token_is(t, u.letter) || !r.token_is(t, u.lower)) break;
      ends.push_back(rvm::tok_right(t));
    }
    bool inflected = false;
    const PtrVar p = r.ptr_local();
    for (const Text& e : u.adjective_endings) {
      if (inflected || ends.size() <= static_cast<std::size_t>(e.count) + 1) continue;
      p.set(r, ends[ends.size() - 1 - static_cast<std::size_t>(e.count)]);
      inflected = r.consume(e, p) && p.get() == ends.back();
    }
    p.set(r, ends.back());
    return inflected && pass_all(r, u.blank, p) > 0 && next_on(r, u.inp.number, p, u.upper);
  };
  // So before und or u., a second adjective written short and their noun
  // (2., verb. u. erw. Aufl.: verbesserte), where the bare verbessert was
  // read.
  const auto joined_then_noun = [&](const PtrVar& at) {
    const PtrVar p = r.ptr_local(at.get());
    if (!(r.consume(u.u_letter, p) && r.consume(u.period, p))) {
      p.set(r, at.get());
      if (!r.consume(u.u_and, p)) return false;
    }
    if (pass_all(r, u.blank, p) == 0) return false;
    int letters = 0;
    for (; letters < kMaxLetterRun && next_on(r, u.inp.number, p, u.lower); ++letters)
      p.set(r, rvm::tok_right(r.next_token(p.get(), u.inp.number)));
    return letters > 0 && r.consume(u.period, p) && pass_all(r, u.blank, p) > 0 &&
           next_on(r, u.inp.number, p, u.upper);
  };
  const auto noun_next = [&] {
    const PtrVar at = r.ptr_local(u.action_end.get(r));
    if (!r.consume(u.period, at) || pass_all(r, u.blank, at) == 0) return false;
    return next_on(r, u.inp.number, at, u.upper) || inflected_then_noun(at) || joined_then_noun(at);
  };
#define ABBR_ADJECTIVE_CASE(X, n)          \
  if (action == u.a_##n) {                 \
    before_noun = noun_next();             \
    name = before_noun ? &u.noun_##n : &u.n_##n; \
  }
  ABBR_ADJECTIVE(ABBR_ADJECTIVE_CASE, X)
#undef ABBR_ADJECTIVE_CASE
  // Before a noun, or an adjective and its noun, f. is a label's für
  // (Shampoo f. trockenes Haar, Ermäßigung f. Schüler), where its letter
  // was said.
  if (action == u.a_f_after && name == nullptr && noun_next()) name = &u.n_f_fuer;
  // Inh. before a name is a shop's or a firm's owner (Inh. Max Müller:
  // Inhaber), where its letters were read as a word and the period cut the
  // sentence; before its amount it is the package's contents (above).
  if (action == u.a_inh && name == nullptr && noun_next()) name = &u.n_inh_owner;
  // So is m. a label's or an advert's mit away from a number (Handcreme m.
  // Sheabutter, Zimmer m. Bad), where its letter was said; after a number
  // it is the metre its unit's reader takes.
  if (action == u.a_m_mit && u.previous_kind.get(r) != u.number_kind.get(r) && noun_next()) name = &u.n_m_mit;
  // gr. after a number is the gram a recipe writes so (250 gr. Mehl).
  if (action == u.a_gr_small && u.previous_kind.get(r) == u.number_kind.get(r)) {
    before_noun = false;
    name = &u.gr_gram;
  }
  // With its capital at a sentence's start, before a noun and the number
  // it bounds, Max. is the adjective too (Max. Tagesdosis 4 Tabletten,
  // Max. Zuladung: 500 kg): its letters were read, and the full stop ended
  // the sentence. Elsewhere it may be the name (Das ist Max. Er kommt).
  const auto noun_then_number = [&] {
    const uint32_t on_word = r.context(start.get(), u.word, rvm::leftwards);
    if (on_word != 0 && r.token_before(on_word, u.word) != 0) return false;
    const PtrVar at = r.ptr_local(u.action_end.get(r));
    if (!r.consume(u.period, at) || pass_all(r, u.blank, at) == 0 || !next_on(r, u.inp.number, at, u.upper))
      return false;
    for (int n = 0; n < kMaxLetterRun && next_on(r, u.inp.number, at, u.letter); ++n)
      at.set(r, rvm::tok_right(r.next_token(at.get(), u.inp.number)));
    r.consume(u.colon, at);
    return pass_all(r, u.blank, at) > 0 && next_on(r, u.inp.number, at, u.digit);
  };
  if (action == u.a_max_capital && name == nullptr && noun_then_number()) {
    before_noun = true;
    name = &u.noun_max;
  }
  // The statutory tax after zzgl. or inkl. is in their genitive, with no
  // article (zzgl. gesetzl. MwSt.: gesetzlicher), where the case rule gives
  // the ending an ordinal takes after them.
  bool case_read = before_noun;
  if (action == u.a_gesetzl && before_noun && after_word_of(r, u, start, u.genitive_links)) {
    name = &u.statutory_genitive;
    case_read = false;
  }
  if (name == nullptr || !r.insert(*name, start, u.action_end)) return false;
  end.set(r, u.action_end.get(r));
  if (case_read) u.template_reproc.set(r, u.reproc_case.value);
  // A flat's rooms and an engine's cylinders after their number are
  // counted, in the dative a preposition asks (mit 3 Zi.: drei Zimmern, mit
  // 1 Zi.: einem Zimmer).
  // A training plan's repeats after their number are plural (4 x 12 Wdh.:
  // Wiederholungen; 1 Wdh.: eine); elsewhere a programme's repeat is one.
  if (action == u.a_wdh && u.previous_kind.get(r) == u.number_kind.get(r)) {
    if (r.call(u.plural, u.action_start)) {
      append_ending(r, u, end, u.wdh_plural);
    } else {
      numbers::agree_one(r, u, u.action_start.get(r), true);
    }
  }
  // Members of parliament after their number take the dative's n a
  // preposition asks (mit 3 Abg.: Abgeordneten).
  if (action == u.a_abg && u.previous_kind.get(r) == u.number_kind.get(r) && r.call(u.plural, u.action_start) &&
      after_number_of(r, u, start, u.dative_words)) {
    append_ending(r, u, end, u.dative_n);
  }
  if ((action == u.a_zi || action == u.a_zyl) && u.previous_kind.get(r) == u.number_kind.get(r)) {
    if (!r.call(u.plural, u.action_start)) {
      agree_counted_one(r, u, start, end);
    } else if (after_number_of(r, u, start, u.dative_words)) {
      append_ending(r, u, end, u.dative_n);
    }
  }
  return true;
}

#define ABBR_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "german_language", "ger_abbr")
RVM_USES(AbbrHookUses, ABBR_HOOK_USES);

#define PLURAL_USES(X)                 \
  X(Stream, inp, "inp")                \
  X(Stream, word, "word")              \
  X(Text, period, "period")            \
  X(Value, digit, "inp.character_type=digit") \
  X(Text, stem, "one.stem")            \
  X(Text, one_s, "one.s")              \
  X(Text, decimal_comma, "one.decimal_comma") \
  X(Text, blank, "blank")              \
  X(Texts, endings, "one.e one.r one.n") \
  X(Text, one_dative, "tokens.one.dative")
RVM_USES(PluralUses, PLURAL_USES);

// Singular after the word for one in any of its forms ("1 Std.", "eine
// Std.", the "eins" of a digit before a small letter: "1 min.") and after
// an ordinal written in digits, whose period stays after its word ("im 19.
// Jh.", "die 3. Std."); plural after any other word, after a number whose
// group period is followed by its digits ("1.000 Std."), and at the text's
// start.
bool is_plural_abbr(rvm::Rule& r, const PluralUses& u, PtrVar at) {
  const uint32_t on_word = r.context(at.get(), u.word, rvm::leftwards);
  const uint32_t word = on_word == 0 ? 0 : r.token_before(on_word, u.word);
  if (word == 0) return true;
  if (is_digit_ordinal(r, u, word)) return false;
  const PtrVar p = r.ptr_local(rvm::tok_left(word)), word_end = r.ptr_local(rvm::tok_right(word));
  if (!r.consume(u.stem, p)) return true;
  const PtrVar q = r.ptr_local(p.get());
  if (r.consume(u.one_s, q) && r.only_marks_between(q.get(), word_end.get(), u.inp)) {
    // The last digit of a decimal ("1,1 Mrd.") counts no one thing.
    const uint32_t before = r.token_before(rvm::tok_left(word), u.word);
    const PtrVar b = r.ptr_local(before == 0 ? 0 : rvm::tok_left(before));
    if (before == 0) return false;
    pass_all(r, u.blank, b);
    return r.consume(u.decimal_comma, b) && r.only_marks_between(b.get(), rvm::tok_right(before), u.inp);
  }
  // The dative's one the number reader writes after a preposition that
  // asks for it counts one thing too (in 1 Tg. at the text's end: einem
  // Tag), where the plural's ending was added.
  q.set(r, rvm::tok_left(word));
  if (r.consume(u.one_dative, q) && r.only_marks_between(q.get(), word_end.get(), u.inp)) return false;
  // The endings after the stem, built from the three letters in the order
  // the list gives them: none, the first, the second, the first and the
  // second, the second and the third, all three.
  const int forms[][3] = {{-1, -1, -1}, {0, -1, -1}, {1, -1, -1}, {0, 1, -1}, {1, 2, -1}, {0, 1, 2}};
  for (const auto& form : forms) {
    q.set(r, p.get());
    bool ok = true;
    for (int k = 0; k < 3 && ok && form[k] >= 0; ++k) ok = r.consume(u.endings[form[k]], q);
    if (ok && r.only_marks_between(q.get(), word_end.get(), u.inp)) return false;
  }
  return true;
}

#define COMPOUND_ABBR_USES(X)                              \
  X(Dictionary, finals, "compound_abbreviations")          \
  X(Action, expand, "compound_abbreviations:expand")       \
  X(Action, expand_number, "compound_abbreviations:expand_number") \
  X(Action, expand_hours, "compound_abbreviations:expand_hours") \
  X(Action, expand_square, "compound_abbreviations:expand_square") \
  X(Action, expand_temperature, "compound_abbreviations:expand_temperature") \
  X(Action, expand_class, "compound_abbreviations:expand_class") \
  X(Action, expand_category, "compound_abbreviations:expand_category") \
  X(Action, expand_coefficient, "compound_abbreviations:expand_coefficient") \
  X(Ptr, action_start, "action_start_ptr")                 \
  X(Ptr, action_end, "action_end_ptr")                     \
  X(Text, expansion, "compound_abbr.expansion")            \
  X(Text, number_expansion, "compound_abbr.number")        \
  X(Text, hours_expansion, "compound_abbr.hours")          \
  X(Text, square_expansion, "compound_abbr.square")       \
  X(Text, temperature_expansion, "compound_abbr.temperature") \
  X(Text, class_expansion, "compound_abbr.class")          \
  X(Text, category_expansion, "compound_abbr.category")    \
  X(Text, coefficient_expansion, "compound_abbr.coefficient") \
  X(Stream, inp, "inp")                                    \
  X(Text, period, "period")                                \
  X(Text, blank, "blank")                                  \
  X(Value, digit, "inp.character_type=digit")              \
  X(Value, upper, "inp.letcase=upper")                     \
  X(Value, letter, "inp.character_type=letter")
RVM_USES(CompoundAbbrUses, COMPOUND_ABBR_USES);

// A category's short form names the category after it (Preiskat. B,
// Preiskat. 2, Preiskat. II): a digit, or capitals no small letter follows.
// A word that only ends in -kat (Prädikat., Zertifikat. Das ...) is none.
bool category_named_after(rvm::Rule& r, const CompoundAbbrUses& u, PtrVar end) {
  const PtrVar at = r.ptr_local(end.get());
  if (!r.consume(u.period, at) || pass_all(r, u.blank, at) == 0) return false;
  const uint32_t t = r.next_token(at.get(), u.inp.number);
  if (t == 0) return false;
  if (r.token_is(t, u.digit)) return true;
  if (!r.token_is(t, u.upper)) return false;
  uint32_t x = rvm::tok_right(t);
  for (int n = 0; n < kMaxLetterRun; ++n) {
    const uint32_t next = r.next_token(x, u.inp.number);
    if (next == 0 || !r.token_is(next, u.letter)) return true;
    if (!r.token_is(next, u.upper)) return false;
    x = rvm::tok_right(next);
  }
  return false;
}

// The last part of a compound, when the dictionary of compound-final
// abbreviations has it, expanded: the street of Hauptstr., and the number
// of a customer's, an invoice's or a meter's (Kundennr., Zählernr.), the
// hours of a week's or a school's (Wochenstd., Unterrichtsstd.), the
// square of Schillerpl., the temperature of Wassertemp., a solar module's
// coefficient (Temperaturkoeff.) and the class or the category of
// Energieeffizienzkl., Preiskat.
bool ger_compound_abbr(rvm::Rule& r, const CompoundAbbrUses& u, PtrVar start, PtrVar end) {
  const int32_t action = r.lookup(u.finals, start, end);
  if (action < 0) return false;
  u.action_start.set(r, start.get());
  u.action_end.set(r, end.get());
  if (action == u.expand_number) return r.insert(u.number_expansion, u.action_start, u.action_end);
  if (action == u.expand_hours) return r.insert(u.hours_expansion, u.action_start, u.action_end);
  if (action == u.expand_temperature) return r.insert(u.temperature_expansion, u.action_start, u.action_end);
  if (action == u.expand_coefficient) return r.insert(u.coefficient_expansion, u.action_start, u.action_end);
  // A square's name has a word of four letters or more before it
  // (Marktpl.); a shorter one is another abbreviation's (Dipl.). So has a
  // class's or a category's (Energieeffizienzkl., Preiskat.; inkl., Erkl.
  // are no class).
  if (action == u.expand_category && !category_named_after(r, u, end)) return false;
  if (action == u.expand_square || action == u.expand_class || action == u.expand_category) {
    constexpr int kFirstPartLetters = 4;
    uint32_t x = start.get();
    for (int n = 0; n < kFirstPartLetters; ++n) {
      const uint32_t t = r.token_before(x, u.inp);
      if (t == 0 || !r.token_is(t, u.letter)) return false;
      x = rvm::tok_left(t);
    }
    const rvm::use::Text& expansion = action == u.expand_square  ? u.square_expansion
                                      : action == u.expand_class ? u.class_expansion
                                                                 : u.category_expansion;
    return r.insert(expansion, u.action_start, u.action_end);
  }
  return action == u.expand && r.insert(u.expansion, u.action_start, u.action_end);
}

#define COMPOUND_ABBREV_USES(X)                        \
  X(Stream, inp, "inp")                                \
  X(Value, letter, "inp.character_type=letter")        \
  X(Ptr, null_pointer, "null_pointer")                 \
  X(Short, reading, "letter_reading")                  \
  X(Short, as_abbreviation, "letter_reading_abbreviation") \
  X(Text, period, "period")                            \
  X(Rule, final_part, "ger_compound_abbr")             \
  X(Rule, lowercase, "convert_to_lowercase")           \
  X(Rule, trailing_period, "process_trailing_period")
RVM_USES(CompoundAbbrevUses, COMPOUND_ABBREV_USES);

// A compound whose last part of two letters or more is an abbreviation,
// with two letters or more before it: the shortest last part first.
bool ger_compound_abbrev(rvm::Rule& r, const CompoundAbbrevUses& u, PtrVar start, PtrVar end) {
  const PtrVar probe = r.ptr_local(end.get());
  if (!r.consume(u.period, probe)) return false;
  // The letters from the start to the end, every one of them. The start
  // may stand before marks that the first letter follows (at the text's
  // start, where the walk's pointer and the letter's left side differ): the
  // letters reach it when only marks are left between.
  std::vector<uint32_t> marks;
  uint32_t x = end.get();
  for (int n = 0; n < kMaxLetterRun && r.token_between(start.get(), x, u.inp); ++n) {
    const uint32_t t = r.token_before(x, u.inp);
    if (t == 0 || !r.token_is(t, u.letter)) return false;
    x = rvm::tok_left(t);
    marks.push_back(x);
  }
  if (r.token_between(start.get(), x, u.inp)) return false;
  const PtrVar middle = r.ptr_local();
  const int letters = static_cast<int>(marks.size());
  for (int last = 2; letters - last >= 2; ++last) {
    middle.set(r, marks[static_cast<std::size_t>(last - 1)]);
    if (!r.call(u.final_part, middle, end)) continue;
    r.call(u.lowercase, start, middle);
    const PtrVar none = r.ptr_local(u.null_pointer.get(r));
    r.call(u.trailing_period, start, end, none);
    u.reading.set(r, u.as_abbreviation.get(r));
    return true;
  }
  return false;
}

#define ABBREVIATION_USES(X)                               \
  X(Stream, inp, "inp")                                    \
  X(Value, letter, "inp.character_type=letter")            \
  X(Short, source, "token_source")                         \
  X(Short, from_path, "token_source_path")                 \
  X(Short, char_count, "token_char_count")                 \
  X(Short, dict_error, "user_dict_error_flag")             \
  X(Short, reading, "letter_reading")                      \
  X(Short, as_abbreviation, "letter_reading_abbreviation") \
  X(Text, period, "period")                                \
  X(Text, inner_separator, "abbr.inner_separator")         \
  X(Rule, compound, "ger_compound_abbrev")                 \
  X(Rule, end_of_word, "end_of_word")                      \
  X(Rule, user, "user_abbr_dict")                          \
  X(Rule, dictionary, "abbr")                              \
  X(Rule, lowercase, "convert_to_lowercase")               \
  X(Rule, trailing_period, "process_trailing_period")
RVM_USES(AbbreviationUses, ABBREVIATION_USES);

// Letter groups, each followed by its period, the last period ending the
// word: the user's abbreviations first (without the period, then with
// it), then the German dictionary.
bool abbreviation(rvm::Rule& r, const AbbreviationUses& u, PtrVar start, PtrVar end, PtrVar third) {
  if (u.source.get(r) == u.from_path.get(r)) return false;
  int16_t count = 0;
  for (uint32_t x = start.get(); x != end.get() && count < 32767; ++count) {
    const uint32_t t = r.next_token(x, u.inp);
    if (t == 0) break;
    x = rvm::tok_right(t);
  }
  u.char_count.set(r, count);
  if (r.call(u.compound, start, end)) return true;
  // The groups: letters and a period, again and again; after an inner
  // period one separator may stand.
  const PtrVar at = r.ptr_local(start.get()), letters_end = r.ptr_local(), period_end = r.ptr_local(),
               rest = r.ptr_local();
  bool group = false;
  // The first group's letters and period, and whether a hyphen after that
  // period joins more groups to it (Tel.-Nr., Zi.-Whg.).
  const PtrVar first_letters = r.ptr_local(), first_period = r.ptr_local();
  bool joined = false;
  for (int n = 0; n < kMaxLetterRun; ++n) {
    int letters = 0;
    if (r.scan(at, u.inp, rvm::rightwards))
      while (letters < kMaxLetterRun && r.token_next(u.inp) && r.is(u.letter) && r.over_token()) ++letters;
    if (letters == 0) break;
    const PtrVar& group_end = group ? rest : letters_end;
    r.keep_scan(group_end);
    at.set(r, group_end.get());
    // Letters without their period are no group: the groups end before
    // them, and whether a word ends there decides (an apostrophe, which is
    // a letter here, may close a quotation after the last period: 'usw.').
    if (!r.consume(u.period, at)) {
      if (!group) return false;
      break;
    }
    if (group) letters_end.set(r, rest.get());
    period_end.set(r, at.get());
    if (!group) {
      first_letters.set(r, letters_end.get());
      first_period.set(r, at.get());
    }
    const bool first = !group;
    group = true;
    if (!next_on(r, u.inp, at, u.letter) && r.consume(u.inner_separator, at) && first &&
        next_on(r, u.inp, at, u.letter))
      joined = true;
    if (!next_on(r, u.inp, at, u.letter)) break;
  }
  if (!group) return false;
  // The user's reading without the final period, then with it, then the
  // dictionary's; true when one of them read the span up to end.
  const auto read_span = [&](const PtrVar& stop) {
    if (r.call(u.user, start, end)) return true;
    if (r.call(u.user, start, stop)) {
      end.set(r, stop.get());
      return true;
    }
    return r.call(u.dictionary, start, end, stop);
  };
  // Abbreviations joined by a hyphen that the dictionary does not hold as
  // one (Tel.-Nr., Geb.-Datum): the first is read on its own, in the form
  // a compound's first part takes where the dictionary has one with its
  // hyphen (Geb.- is Geburts-), and the hyphenated word after it is read
  // as the compound's second part.
  const PtrVar hyphen_end = r.ptr_local();
  const auto compound_form = [&] {
    hyphen_end.set(r, first_period.get());
    r.consume(u.inner_separator, hyphen_end);
    end.set(r, hyphen_end.get());
    if (!r.call(u.dictionary, start, end, hyphen_end)) return false;
    // The reading ends in the hyphen, which the compound reader takes.
    const uint32_t hyphen = r.token_before(end.get(), u.inp);
    if (hyphen != 0) end.set(r, rvm::tok_left(hyphen));
    r.call(u.lowercase, start, end);
    u.reading.set(r, u.as_abbreviation.get(r));
    return true;
  };
  // A word without a period after the hyphen leaves the first abbreviation
  // the only group, which the dictionary may also hold alone (Abt.): its
  // compound form, with the linking s, goes first (Abt.-Leiter).
  const bool first_only = joined && letters_end.get() == first_letters.get();
  if (first_only && compound_form()) return true;
  end.set(r, letters_end.get());
  if (!r.call(u.end_of_word, period_end) || !read_span(period_end)) {
    if (!joined) return false;
    if (!first_only && compound_form()) return true;
    end.set(r, first_letters.get());
    if (!read_span(first_period)) return false;
  }
  if (joined && end.get() == first_letters.get()) {
    // A period before a hyphen ends no sentence: it goes with the first
    // part. Left in, the punctuation cut the sentence at it.
    r.call(u.lowercase, start, end);
    const PtrVar stop = r.ptr_local(end.get());
    if (r.consume(u.period, stop)) r.erase(u.inp, end, stop);
    u.reading.set(r, u.as_abbreviation.get(r));
    return true;
  }
  r.call(u.lowercase, start, end);
  r.call(u.trailing_period, start, end, third);
  u.reading.set(r, u.as_abbreviation.get(r));
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(abbreviation, 10);
// The program's hook for the dictionary: the German one while German is
// in force (its third pointer is the caller's, passed over).
RVM_SHARED_AS(abbr, (lang_common::frame::language_test_hook<AbbrHookUses, rvm::PtrVar>));
RVM_SHARED_LOCALS(is_plural_abbr, 5);
RVM_SHARED(ger_compound_abbr);
RVM_SHARED_LOCALS(ger_compound_abbrev, 3);
RVM_SHARED_LOCALS(ger_abbr, 32);

}  // namespace dede61::tokens
