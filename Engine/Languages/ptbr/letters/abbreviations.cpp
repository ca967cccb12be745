// Brazilian Portuguese abbreviations: the program's dictionary of them,
// whose entries expand plainly, with the plural ending (the units after
// any number but one: "5 km"), as titles and street words whose period
// ends no sentence ("Sr.", "Dra.", "Av."), as units only after a number
// or a slash ("5 h", "km/h"), as words that are words too without their
// period ("mar", "dez"), or by what stands left of them; a capital first
// letter stays on the expansion. And the plural ending itself, which the
// character names take too.
#include <cstdint>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/digit_groups.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Languages/ptbr/letters/letters.h"
#include "Engine/Languages/ptbr/text/text.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace ptbr::letters {
namespace abbreviations {
namespace {

using rvm::PtrVar;
using rvm::use::Text;

// The entries by how they expand; an action's name is its expansion's
// literal after "abbr.".
#define POR_ABBR_PLAIN(R, X)                                                                                     \
  R(X, etcetera) R(X, por_exemplo) R(X, telefone) R(X, paginas) R(X, folha) R(X, folhas) \
  R(X, observacao) R(X, apartamento) R(X, departamento) R(X, administracao) R(X, figura) R(X, maximo) \
  R(X, externo) R(X, codigo) R(X, dianteiro) R(X, traseiro)                                                    \
  R(X, minimo) R(X, aproximadamente) R(X, tambem) R(X, voce) R(X, voces) R(X, hoje) R(X, quando) \
  R(X, edicao) R(X, companhia) R(X, limitada) R(X, junior) R(X, nordeste) R(X, nor_nordeste)                \
  R(X, les_nordeste)                                                                                           \
  R(X, sociedade_anonima) R(X, janeiro) R(X, fevereiro) R(X, abril) R(X, junho) R(X, julho) R(X, agosto)      \
  R(X, outubro) R(X, novembro) R(X, segunda_feira) R(X, quarta_feira)         \
  R(X, quinta_feira) R(X, sexta_feira) R(X, sabado) R(X, atenciosamente)         \
  R(X, assinatura) R(X, centimetro_cubico) R(X, quilometro_quadrado) R(X, tabela) R(X, celular)              \
  R(X, pagamento) R(X, vencimento) R(X, valor) R(X, parcela) R(X, leitura) R(X, diagnostico) R(X, tratamento) \
  R(X, equivalente) R(X, diametro) R(X, experiencia)                                                          \
  R(X, inclusive) R(X, exclusive) R(X, quantidade) R(X, documento) R(X, processo) R(X, registro)              \
  R(X, maio) R(X, condominio) R(X, auxiliar) R(X, hertz) R(X, quilohertz) R(X, megahertz) R(X, gigahertz)     \
  R(X, temperatura) R(X, velocidade) R(X, proximo) R(X, ultimo)                                                \
  R(X, milimetro_de_mercurio)                                                                                 \
  R(X, tudo) R(X, valeu) R(X, taxa) R(X, hidraulica) R(X, beijos) R(X, beijo) R(X, abracos) R(X, risos)   \
  R(X, esferico) R(X, cilindrico) R(X, les_sudeste) R(X, sul_sudeste) R(X, sul_sudoeste) R(X, oes_sudoeste)    \
  R(X, oes_noroeste) R(X, nor_noroeste)                                                                        \
  R(X, imunoglobulina_a) R(X, imunoglobulina_e) R(X, imunoglobulina_g) R(X, imunoglobulina_m) R(X, felv) \
  R(X, nvme) R(X, recurso_especial) R(X, superior) R(X, dpi) R(X, ipm) R(X, metros_de_coluna_de_agua)   \
  R(X, classificacao) R(X, responsavel) R(X, liquido) R(X, germinacao) R(X, feriados) \
  R(X, debito) R(X, credito) R(X, previsao)
// Counted: the plural ending after any number but one.
#define POR_ABBR_PLURAL(R, X)                                                                                    \
  R(X, quilometro) R(X, centimetro) R(X, milimetro) R(X, quilograma) R(X, miligrama) R(X, mililitro)           \
  R(X, minuto) R(X, habitante) R(X, polegada) R(X, duzia) R(X, libra) R(X, unidade) R(X, pacote) R(X, caixa) \
  R(X, xicara) R(X, dormitorio) R(X, quilowatt) R(X, quarto) R(X, banheiro) R(X, quilopascal) R(X, miliampere) \
  R(X, hectopascal)                                                                                            \
  R(X, quilocaloria) R(X, quilojoule) R(X, bimestre) R(X, nanograma) R(X, carreira) R(X, quilonewton)
// Titles: the period after them ends no sentence.
#define POR_ABBR_TITLE(R, X)                                                                                      \
  R(X, senhor) R(X, senhora) R(X, senhorita) R(X, doutor) R(X, doutora) R(X, professor) R(X, professora)         \
  R(X, excelentissimo) R(X, excelentissima) R(X, ilustrissimo) R(X, ilustrissima) R(X, santo) R(X, santa)       \
  R(X, padre) R(X, engenheiro) R(X, general) R(X, coronel) R(X, major) R(X, sargento) R(X, excelencia)       \
  R(X, senhoria) R(X, senhores)          \
  R(X, senhoras) R(X, doutores) R(X, doutoras) R(X, professores) R(X, professoras) R(X, presidente)           \
  R(X, governador) R(X, deputado) R(X, senador) R(X, tenente) R(X, falecido) R(X, estrada_de_ferro)             \
  R(X, conforme)                                                                                                 \
  POR_ABBR_NAME_WITH_PERIOD(R, X)
// Of those, an envelope's before a name (Rem. Maria Souza), only with
// their period: rem is a unit's name too.
#define POR_ABBR_NAME_WITH_PERIOD(R, X) R(X, remetente) R(X, destinatario)
// Of those, the ones written as names or words too (Mat Damon, Geo, Val,
// il): only with their period.
#define POR_ABBR_WITH_PERIOD(R, X) R(X, portugues) R(X, matematica) R(X, geografia) R(X, historia) R(X, revisao) \
  R(X, validade) R(X, fabricacao) R(X, ilustracoes) R(X, ampliada) R(X, tiragem) \
  R(X, reimpressao) R(X, legendado) R(X, dublado) R(X, unitario)
// The words of a series before its number (séc. XX, cap. IV): their
// period ends no sentence, though the Roman numeral after it is capitals.
#define POR_ABBR_SERIES(R, X) R(X, seculo) R(X, capitulo) R(X, volume) R(X, volumes) R(X, artigo) R(X, artigos) \
  R(X, bloco) R(X, conjunto) R(X, numero) R(X, inscricao) R(X, agencia) R(X, categoria) R(X, quadra) R(X, lote)  \
  R(X, altura) R(X, opus) R(X, movimento) R(X, tamanho) R(X, desconto) R(X, cadeira) R(X, volume_cited)         \
  R(X, numero_cited) R(X, inventario) R(X, largura) R(X, seculos)                                                \
  POR_ABBR_WITH_PERIOD(R, X)
// Street and place words before a name: their period ends no sentence
// either (na Av. Brasil).
#define POR_ABBR_PLACE(R, X) R(X, avenida) R(X, praca) R(X, rodovia) R(X, travessa) R(X, largo) \
  R(X, alameda) R(X, estrada) R(X, jardim) R(X, parque) R(X, terminal)
// Words as well as abbreviations (mar, dez, set, ex): expanded only where
// their period does not end the sentence.
#define POR_ABBR_AMBIGUOUS(R, X) R(X, marco) R(X, dezembro) R(X, setembro) R(X, exemplo) R(X, numero_ambiguous) \
  R(X, terca_feira) R(X, domingo)
#define POR_ABBR_ROW(X, n) X(Action, a_##n, "abbreviations:" #n) X(Text, e_##n, "abbr." #n)
// The months, whose year may follow after a slash (jan/2027).
#define POR_ABBR_MONTHS(R, X) R(X, janeiro) R(X, fevereiro) R(X, marco) R(X, abril) R(X, maio) R(X, junho) \
  R(X, julho) R(X, agosto) R(X, setembro) R(X, outubro) R(X, novembro) R(X, dezembro)
// The weekdays, whose plural names every such day (aos dom.: aos domingos).
#define POR_ABBR_WEEKDAYS(R, X) R(X, segunda_feira) R(X, terca_feira) R(X, quarta_feira) R(X, quinta_feira) \
  R(X, sexta_feira) R(X, sabado) R(X, domingo)
#define POR_ABBR_WEEKDAY_ROW(X, n) X(Text, every_##n, "abbr." #n "_plural")
// The adjectives that follow their noun and agree with it (temperatura
// mín.: mínima; discos diant.: dianteiros), by gender and number.
#define POR_ABBR_AGREEING(R, X) R(X, maximo) R(X, minimo) R(X, externo) R(X, dianteiro) R(X, traseiro)
#define POR_ABBR_AGREEING_ROW(X, n) \
  X(Text, fem_##n, "abbr." #n "_fem") X(Text, pl_##n, "abbr." #n "_pl") X(Text, fem_pl_##n, "abbr." #n "_fem_pl")

#define POR_ABBR_USES(X)                                              \
  X(Stream, inp, "inp")                                               \
  X(Stream, word, "word")                                             \
  X(Stream, char_count, "char_count")                                 \
  X(Rule, previous_word, "find_previous_word")                        \
  X(Text, rim_letter, "char.r")                                       \
  X(Text, rim_zed, "char.z")                                          \
  X(Texts, span_hours, "abbr.hora abbr.horas")                        \
  X(Value, rim_blank, "inp.name= ")                                   \
  X(Value, rim_word_letter, "inp.character_type=letter")              \
  X(Text, rim_slash, "char.slash")                                    \
  X(Dictionary, abbreviations, "abbreviations")                       \
  X(Value, upper, "inp.letcase=upper")                                \
  X(Short, prev_token_kind, "prev_token_kind")                        \
  X(Short, number_kind, "token_kind_number")                          \
  X(Short, slash_kind, "token_kind_slash")                            \
  X(Short, period_flag, "abbr_period_flag")                           \
  X(Ptr, sentence_origin, "sentence_origin")                          \
  X(Text, blank, "blank")                                             \
  X(Text, period, "period")                                           \
  X(Action, a_grama, "abbreviations:grama")                           \
  X(Text, e_grama, "abbr.grama")                                      \
  X(Action, a_litro, "abbreviations:litro")                           \
  X(Text, e_litro, "abbr.litro")                                      \
  X(Action, a_decilitro, "abbreviations:decilitro")                   \
  X(Text, e_decilitro, "abbr.decilitro")                              \
  X(Action, a_peca, "abbreviations:peca")                             \
  X(Action, a_tarifa_energia, "abbreviations:tarifa_energia")         \
  X(Action, a_estimativa, "abbreviations:estimativa")                 \
  X(Text, e_estimativa, "abbr.estimativa")                            \
  X(Text, e_tarifa_energia, "abbr.tarifa_energia")                    \
  X(Text, luggage_of, "abbr.luggage_of")                              \
  X(Set, luggage_weights, "abbr.luggage_weights")                     \
  X(Action, a_onca, "abbreviations:onca")                             \
  X(Text, e_onca, "abbr.onca")                                        \
  X(Text, e_fluida, "abbr.fluida")                                    \
  X(Text, e_fluidas, "abbr.fluidas")                                  \
  X(Action, a_onca_fluida, "abbreviations:onca_fluida")               \
  X(Text, e_onca_fluida, "abbr.onca_fluida")                          \
  X(Text, e_oncas_fluidas, "abbr.oncas_fluidas")                      \
  X(Text, ounce_letters, "abbr.ounce_letters")                        \
  X(Set, ounce_words, "abbr.ounce_words")                             \
  X(Set, ounces_words, "abbr.ounces_words")                           \
  X(Action, a_fentolitro, "abbreviations:fentolitro")                 \
  X(Text, e_fentolitro, "abbr.fentolitro")                            \
  X(Action, a_picograma, "abbreviations:picograma")                   \
  X(Text, e_picograma, "abbr.picograma")                              \
  X(Action, a_tonelada, "abbreviations:tonelada")                     \
  X(Text, e_tonelada, "abbr.tonelada")                                \
  X(Action, a_dom, "abbreviations:dom")                               \
  X(Text, e_dom, "abbr.dom")                                          \
  X(Text, e_dona, "abbr.dona")                                        \
  X(Text, feminine_end, "abbr.name_feminine_end")                     \
  X(Set, title_before, "abbr.title_before")                           \
  X(Set, lady_titles, "abbr.lady_titles")                             \
  X(Set, leaf_words, "abbr.leaf_words")                               \
  X(Text, e_verso, "abbr.verso")                                      \
  X(Set, lord_titles, "abbr.lord_titles")                             \
  X(Text, e_nossa, "abbr.nossa")                                      \
  X(Text, e_nosso, "abbr.nosso")                                      \
  X(Action, a_joule, "abbreviations:joule")                           \
  X(Action, a_ampere, "abbreviations:ampere")                         \
  X(Text, e_inciso, "abbr.inciso")                                    \
  X(Action, a_centilitro_or_clausula, "abbreviations:centilitro_or_clausula") \
  X(Text, e_centilitro, "abbr.centilitro")                            \
  X(Text, e_clausula, "abbr.clausula")                                \
  X(Texts, roman_letters, "roman.I roman.V roman.X roman.L")          \
  X(Text, e_ampere, "abbr.ampere")                                    \
  X(Set, current_words, "abbr.current_words")                         \
  X(Set, ampere_label_words, "abbr.ampere_label_words")               \
  X(Set, ampere_words_after, "abbr.ampere_words_after")               \
  X(Text, e_joule, "abbr.joule")                                      \
  X(Action, a_saca, "abbreviations:saca")                             \
  X(Text, e_saca, "abbr.saca")                                        \
  X(Action, a_atmosfera, "abbreviations:atmosfera")                   \
  X(Text, e_atmosfera, "abbr.atmosfera")                              \
  X(Action, a_pe, "abbreviations:pe")                                 \
  X(Text, e_pe, "abbr.pe")                                            \
  X(Action, a_no_nautico, "abbreviations:no_nautico")                 \
  X(Text, e_no_nautico, "abbr.no_nautico")                            \
  X(Action, a_volt, "abbreviations:volt")                             \
  X(Text, e_volt, "abbr.volt")                                        \
  X(Text, e_valvula, "abbr.valvula")                                  \
  X(Texts, valve_counts, "abbr.valves_8 abbr.valves_12 abbr.valves_16 abbr.valves_20 abbr.valves_24") \
  X(Texts, digit_words,                                               \
    "char.digit0 text.one_masc abbr.doors_2 char.digit3 char.digit4 char.digit5 char.digit6 char.digit7 " \
    "char.digit8 char.digit9")                                        \
  X(Text, displacement_point, "abbr.displacement_point")              \
  X(Action, a_watt, "abbreviations:watt")                             \
  X(Action, a_ampere_hora, "abbreviations:ampere_hora")               \
  X(Text, e_ampere_hora, "abbr.ampere_hora")                          \
  X(Text, e_amperes_hora, "abbr.amperes_hora")                        \
  X(Action, a_volt_cc, "abbreviations:volt_cc")                       \
  X(Text, e_volt_cc, "abbr.volt_cc")                                  \
  X(Text, e_volts_cc, "abbr.volts_cc")                                \
  X(Action, a_volt_ca, "abbreviations:volt_ca")                       \
  X(Text, e_volt_ca, "abbr.volt_ca")                                  \
  X(Text, e_volts_ca, "abbr.volts_ca")                                \
  X(Action, a_corrente_continua, "abbreviations:corrente_continua")   \
  X(Text, e_corrente_continua, "abbr.corrente_continua")              \
  X(Action, a_corrente_alternada, "abbreviations:corrente_alternada") \
  X(Text, e_corrente_alternada, "abbr.corrente_alternada")            \
  X(Set, volt_words, "abbr.volt_words")                               \
  X(Text, e_watt, "abbr.watt")                                        \
  X(Action, a_quilobyte, "abbreviations:quilobyte")                   \
  X(Text, e_quilobyte, "abbr.quilobyte")                              \
  X(Action, a_megabyte, "abbreviations:megabyte")                     \
  X(Text, e_megabyte, "abbr.megabyte")                                \
  X(Action, a_gigabyte, "abbreviations:gigabyte")                     \
  X(Text, e_gigabyte, "abbr.gigabyte")                                \
  X(Action, a_terabyte, "abbreviations:terabyte")                     \
  X(Action, a_megapixel, "abbreviations:megapixel")                   \
  X(Text, e_megapixel, "abbr.megapixel")                              \
  X(Text, e_terabyte, "abbr.terabyte")                                \
  X(Action, a_megawatt, "abbreviations:megawatt")                     \
  X(Text, e_megawatt, "abbr.megawatt")                                \
  X(Action, a_milissegundo, "abbreviations:milissegundo")             \
  X(Text, e_milissegundo, "abbr.milissegundo")                        \
  X(Action, a_ponto, "abbreviations:ponto")                           \
  X(Text, e_ponto, "abbr.ponto")                                      \
  X(Action, a_cavalo, "abbreviations:cavalo")                         \
  X(Text, e_cavalo, "abbr.cavalo")                                    \
  X(Action, a_comprimido, "abbreviations:comprimido")                 \
  X(Text, e_comprimido, "abbr.comprimido")                            \
  X(Action, a_capsula, "abbreviations:capsula")                       \
  X(Text, e_capsula, "abbr.capsula")                                  \
  X(Action, a_hectare, "abbreviations:hectare")                       \
  X(Text, e_hectare, "abbr.hectare")                                  \
  X(Action, a_hora_any, "abbreviations:hora_any")                     \
  X(Action, a_hora, "abbreviations:hora")                             \
  X(Text, e_hora, "abbr.hora")                                        \
  X(Text, e_hora_alone, "abbr.hora_alone")                            \
  X(Action, a_metro, "abbreviations:metro")                           \
  X(Action, a_segundo, "abbreviations:segundo")                       \
  X(Action, a_segundo_unit, "abbreviations:segundo_unit")             \
  X(Action, a_pagina_counted, "abbreviations:pagina_counted")         \
  X(Text, e_pagina, "abbr.pagina")                                    \
  X(Text, e_segundo, "abbr.segundo")                                  \
  X(Text, e_metro, "abbr.metro")                                      \
  X(Text, e_metro_alone, "abbr.metro_alone")                          \
  X(Action, a_edificio, "abbreviations:edificio")                     \
  X(Text, e_edificio, "abbr.edificio")                                \
  X(Action, a_referencia, "abbreviations:referencia")                 \
  X(Text, e_referencia, "abbr.referencia")                            \
  X(Text, ref_left, "abbr.referencia_left")                           \
  X(Text, ref_colon, "abbr.referencia_colon")                         \
  X(Text, e_estadual, "abbr.estadual")                                \
  X(Action, a_municipal, "abbreviations:municipal")                   \
  X(Text, e_municipal, "abbr.municipal")                              \
  X(Set, registration, "abbr.registration")                           \
  X(Action, a_quilowatt_hora, "abbreviations:quilowatt_hora")         \
  X(Text, e_kwh_unit, "abbr.quilowatt_hora_unit")                     \
  X(Text, e_kwh_joint, "abbr.quilowatt_hora_joint")                   \
  X(Text, e_kwh_first, "abbr.quilowatt_hora_first")                   \
  X(Action, a_rua, "abbreviations:rua")                               \
  X(Text, e_rua, "abbr.rua")                                          \
  X(Set, before_street, "abbr.before_street")                         \
  X(Set, street_name_joints, "abbr.street_name_joints")               \
  X(Set, state_run, "abbr.state_run")                                 \
  X(Text, open_bracket, "sentence.open")                              \
  X(Set, sharp_before, "abbr.sharp_before")                           \
  X(Set, job_titles, "abbr.job_titles")                               \
  X(Text, e_senior, "abbr.senior")                                    \
  X(Action, a_batimentos, "abbreviations:batimentos_por_minuto")      \
  X(Text, e_batimentos, "abbr.batimentos_por_minuto")                 \
  X(Action, a_quadros, "abbreviations:quadros_por_segundo")           \
  X(Text, e_quadros, "abbr.quadros_por_segundo")                      \
  X(Set, one_unit_before, "abbr.one_unit_before")                     \
  X(Set, price_before, "abbr.price_before")                           \
  X(Text, price_article, "abbr.price_article")                        \
  X(Set, price_feminine, "abbr.price_feminine")                       \
  X(Text, price_article_feminine, "abbr.price_article_feminine")      \
  X(Set, every_day_before, "abbr.every_day_before")                   \
  X(Set, before_amount, "abbr.before_amount")                         \
  X(Texts, money, ::ptbr::text::kMoneySigns)                          \
  X(Set, every_day_plural, "abbr.every_day_plural")                   \
  X(Set, every_day_joint, "abbr.every_day_joint")                     \
  X(Set, one_day, "abbr.one_day")                                     \
  X(Set, one_day_joint, "abbr.one_day_joint")                         \
  X(Set, one_month, "abbr.one_month")                                 \
  X(Set, month_joint, "abbr.month_joint")                             \
  X(Set, extremes_joint, "abbr.extremes_joint")                       \
  X(Set, extremes_read, "abbr.extremes_read")                         \
  X(Set, units_before_extremes, "abbr.units_before_extremes")         \
  X(Set, edition_words, "abbr.edition_words")                         \
  X(Text, revised, "abbr.revista")                                    \
  X(Set, feminine_before, "abbr.feminine_before")                     \
  X(Set, feminine_plural_before, "abbr.feminine_plural_before")       \
  X(Set, masculine_plural_before, "abbr.masculine_plural_before")     \
  X(Text, e_proxima, "abbr.proxima")                                  \
  X(Text, e_proximos, "abbr.proximos")                                \
  X(Text, e_proximas, "abbr.proximas")                                \
  X(Text, e_ultima, "abbr.ultima")                                    \
  X(Text, e_ultimos, "abbr.ultimos")                                  \
  X(Text, e_ultimas, "abbr.ultimas")                                  \
  X(Text, plural_end, "text.plural")                                  \
  X(Text, comma, "abbr.comma")                                        \
  X(Text, e_vitoria, "abbr.vitoria")                                  \
  X(Text, draw_letter, "abbr.league_draw_letter")                     \
  X(Text, loss_letter, "abbr.league_loss_letter")                     \
  X(Text, league_joint, "abbr.hemisphere_and")                        \
  X(Text, digit_one, "tokens.one")                                    \
  X(Texts, draws, "abbr.league_draw abbr.league_draws")               \
  X(Texts, losses, "abbr.league_loss abbr.league_losses")             \
  X(Action, a_ano_de_idade, "abbreviations:ano_de_idade")             \
  X(Texts, years_of_age, "abbr.age_year abbr.age_years")              \
  X(Text, month_letter, "abbr.age_month_letter")                      \
  X(Texts, months_of_age, "abbr.age_month abbr.age_months")           \
  X(Short, feminine, "gender_feminine")                               \
  X(Short, plural_number, "number_pl")                                \
  X(Rule, gender_number, "get_gender_number")                         \
  X(Value, digit, "inp.character_type=digit")                         \
  X(Value, digit_type, "inp.character_type=digit")                    \
  X(Value, letter, "inp.character_type=letter")                       \
  X(Texts, firm_forms, "abbr.firm_sa abbr.firm_ltda abbr.firm_ltda_small") \
  X(Text, e_catalogo, "abbr.catalogo")                                \
  X(Texts, number_signs, "abbr.number_sign abbr.number_sign_degree abbr.number_sign_capital") \
  X(Action, a_por_before_ex, "abbreviations:por_before_ex")           \
  X(Action, a_page_or_por, "abbreviations:page_or_por")               \
  X(Text, page_hyphen, "dash.dash_1")                                 \
  X(Text, e_porta, "abbr.porta")                                      \
  X(Action, a_valor_diario, "abbreviations:valor_diario")             \
  X(Text, e_valor_diario, "abbr.valor_diario")                        \
  X(Text, percent_words, "char.percent")                              \
  X(Texts, door_counts,                                               \
    "abbr.doors_2 abbr.doors_2f abbr.doors_2_open abbr.doors_3 abbr.doors_4 abbr.doors_5") \
  X(Texts, screen_lines,                                              \
    "abbr.lines_144 abbr.lines_240 abbr.lines_360 abbr.lines_480 abbr.lines_576 abbr.lines_720 "    \
    "abbr.lines_1080 abbr.lines_1440 abbr.lines_2160 abbr.lines_4320")                              \
  X(Text, e_por_before_ex, "abbr.por_before_ex")                      \
  X(Texts, example, "abbr.example_after_p")                           \
  X(Action, a_colher, "abbreviations:colher")                         \
  X(Text, e_circa, "abbr.circa")                                      \
  X(Text, e_colecao, "abbr.colecao")                                  \
  X(Set, collection_kinds, "abbr.collection_kinds")                   \
  X(Action, a_pleno, "abbreviations:pleno")                           \
  X(Text, e_pleno, "abbr.pleno")                                      \
  X(Texts, spoon_of,                                                   \
    "abbr.spoon_of abbr.spoon_kind_sopa abbr.spoon_kind_cha abbr.spoon_kind_sobremesa abbr.spoon_kind_cafe") \
  X(Text, e_colher, "abbr.colher")                                    \
  X(Text, e_colheres, "abbr.colheres")                                \
  X(Action, a_ui, "abbreviations:ui")                                 \
  X(Text, e_ui, "abbr.ui")                                            \
  X(Text, e_ui_one, "abbr.ui_one")                                    \
  X(Action, a_milha_nautica, "abbreviations:milha_nautica")           \
  X(Text, e_milhas_nauticas, "abbr.milhas_nauticas")                  \
  X(Text, e_milha_nautica, "abbr.milha_nautica")                      \
  X(Action, a_unidade_astronomica, "abbreviations:unidade_astronomica") \
  X(Text, e_unidades_astronomicas, "abbr.unidades_astronomicas")      \
  X(Text, e_unidade_astronomica, "abbr.unidade_astronomica")          \
  X(Action, a_atmosfera_absoluta, "abbreviations:atmosfera_absoluta") \
  X(Text, e_atmosferas_absolutas, "abbr.atmosferas_absolutas")        \
  X(Text, e_atmosfera_absoluta, "abbr.atmosfera_absoluta")            \
  X(Text, e_nascido, "abbr.nascido")                                  \
  X(Text, e_nascida, "abbr.nascida")                                  \
  X(Text, e_falecida, "abbr.falecida")                                \
  X(Set, born_feminine, "abbr.born_feminine")                         \
  X(Set, volume_words, "abbr.volume_words")                           \
  X(Action, a_dente, "abbreviations:dente")                           \
  X(Action, a_pecas, "abbreviations:pecas")                           \
  X(Text, e_peca, "abbr.peca")                                        \
  X(Text, e_pecas, "abbr.pecas")                                      \
  X(Text, e_dente, "abbr.dente")                                      \
  X(Set, sprocket_words, "abbr.sprocket_words")                       \
  X(Action, a_mil, "abbreviations:mil_after_number")                  \
  X(Text, e_mil, "abbr.mil_after_number")                             \
  X(Action, a_milhoes, "abbreviations:milhoes_after_number")          \
  X(Text, e_milhoes, "abbr.milhoes")                                  \
  X(Text, e_milhao, "abbr.milhao")                                    \
  X(Action, a_bilhoes, "abbreviations:bilhoes_after_number")          \
  X(Text, e_bilhoes, "abbr.bilhoes")                                  \
  X(Text, e_bilhao, "abbr.bilhao")                                    \
  X(Text, e_milha, "abbr.milha")                                      \
  X(Action, a_ponto_baixo, "abbreviations:ponto_baixo")               \
  X(Text, e_pontos_baixos, "abbr.pontos_baixos")                      \
  X(Text, e_ponto_baixo, "abbr.ponto_baixo")                          \
  X(Action, a_ponto_alto, "abbreviations:ponto_alto")                 \
  X(Text, e_pontos_altos, "abbr.pontos_altos")                        \
  X(Text, e_ponto_alto, "abbr.ponto_alto")                            \
  X(Action, a_correntinha, "abbreviations:correntinha")               \
  X(Text, e_correntinhas, "abbr.correntinhas")                        \
  X(Text, e_correntinha, "abbr.correntinha")                          \
  X(Set, each_before, "abbr.each_before")                             \
  X(Action, a_atualizada, "abbreviations:atualizada")                 \
  X(Text, e_atualizada, "abbr.atualizada")                            \
  X(Set, updated_after, "abbr.updated_after")                         \
  X(Set, edition_joint, "abbr.edition_joint")                         \
  X(Set, dimension_words, "abbr.dimension_words")                     \
  X(Text, e_profundidade, "abbr.profundidade")                        \
  X(Text, e_counted_of, "abbr.counted_of")                            \
  X(Text, decimal_word, "numbers.decimal_word")                       \
  X(Text, one_word, "text.one_masc")                                  \
  X(Texts, power_words, "char.superscript_two char.superscript_three") \
  X(Text, number_joint, "numbers.conjunction")                        \
  X(Texts, tens_words, "numbers.tens2..numbers.tens9")                \
  X(Text, hundred_more, "numbers.hundred_more")                       \
  X(Texts, hundreds_stems, "numbers.hundreds2..numbers.hundreds9")    \
  X(Text, hundreds_masculine, "numbers.masculine")                    \
  X(Text, hundreds_feminine, "numbers.feminine")                      \
  X(Action, a_trimestre, "abbreviations:trimestre_after_ordinal")     \
  X(Text, month_slash, "abbr.month_slash")                            \
  X(Text, frame_rate_joint, "abbr.frame_rate_joint")                  \
  X(Text, month_period_slash, "abbr.month_period_slash")              \
  X(Text, month_year_joint, "abbr.month_year_joint")                  \
  X(Text, e_trimestre, "abbr.trimestre")                              \
  X(Text, e_tempo_of_match, "abbr.tempo_of_match")                    \
  X(Value, close_paren, "inp.name=)")                                  \
  X(Action, a_airline_la, "abbreviations:airline_la")                 \
  X(Text, e_airline_la, "abbr.airline_la")                            \
  X(Action, a_wind_noroeste, "abbreviations:wind_noroeste")           \
  X(Text, e_wind_noroeste, "abbr.wind_noroeste")                      \
  X(Action, a_wind_sudeste, "abbreviations:wind_sudeste")             \
  X(Text, e_wind_sudeste, "abbr.wind_sudeste")                        \
  X(Action, a_wind_sudoeste, "abbreviations:wind_sudoeste")           \
  X(Text, e_wind_sudoeste, "abbr.wind_sudoeste")                      \
  X(Set, wind_words, "abbr.wind_words")                               \
  X(Set, wind_joints, "abbr.wind_joints")                             \
  X(Text, day_hyphen, "dash.dash_1")                                  \
  X(Text, day_span, "abbr.day_span")                                  \
  X(Action, a_vezes, "abbreviations:vezes")                           \
  X(Text, e_vezes, "abbr.vezes")                                      \
  X(Text, e_vez, "abbr.vez")                                          \
  X(Texts, equation_signs, "abbr.equation_plus abbr.equation_minus abbr.equation_equals") \
  X(Text, glued_minus, "abbr.equation_minus")                          \
  X(Text, minus_word, "char.minus")                                    \
  X(Set, equals_words, "abbr.equals_words")                            \
  X(Texts, equation_words, "char.plus char.minus char.equals_to")  \
  X(Texts, hemisphere_letters, "abbr.hemisphere_n abbr.hemisphere_s abbr.hemisphere_l abbr.hemisphere_o") \
  X(Texts, hemisphere_words, "abbr.norte abbr.sul abbr.leste abbr.oeste") \
  X(Set, coordinate_units, "abbr.coordinate_units")                    \
  X(Action, a_hemisferio, "abbreviations:hemisferio")                 \
  X(Texts, hemisphere_joints, "abbr.hemisphere_and abbr.hemisphere_or abbr.hemisphere_is") \
  X(Set, size_units, "numbers.size_units")                            \
  X(Set, counted_units, "numbers.counted_units")                      \
  X(Set, resolution_words, "numbers.resolution_words")                \
  X(Set, shift_words, "abbr.shift_words")                             \
  X(Set, reps_words, "abbr.reps_words")                               \
  X(Set, paid_things, "abbr.paid_things")                             \
  X(Set, deposited_things, "abbr.deposited_things")                   \
  X(Text, e_deposito, "abbr.deposito")                                \
  X(Set, screen_words, "abbr.screen_words")                           \
  X(Set, fastener_words, "abbr.fastener_words")                       \
  X(Text, code_hyphen, "number.hyphen")                               \
  X(Text, size_comma, "numbers.decimal_separator")                    \
  X(Text, size_point, "numbers.group_separator")                      \
  X(Text, e_size_by, "abbr.size_by")                                  \
  X(Text, e_contents_of, "abbr.contents_of")                          \
  X(Text, e_shares_joint, "abbr.shares_joint")                        \
  X(Text, e_match_against, "abbr.match_against")                      \
  X(Value, percent_sign, "inp.name=%")                                \
  X(Text, air_before, "abbr.air_before")                              \
  X(Action, a_requisito, "abbreviations:requisito")                   \
  X(Text, e_requisito, "abbr.requisito")                              \
  X(Text, pre_before, "abbr.pre_before")                              \
  X(Action, a_autorizacao, "abbreviations:autorizacao")               \
  X(Text, e_autorizacao, "abbr.autorizacao")                          \
  X(Text, e_automatico, "abbr.automatico")                            \
  X(Set, gearbox_words, "abbr.gearbox_words")                         \
  X(Set, gear_words, "abbr.gear_words")                               \
  X(Text, e_matricula, "abbr.matricula")                              \
  X(Text, joining_hyphen, "abbr.joining_hyphen")                      \
  X(Action, a_direcao, "abbreviations:direcao_before_hidr")           \
  X(Text, e_direcao, "abbr.direcao")                                  \
  X(Texts, steering_kind, "abbr.hidr_after_dir")                      \
  X(Texts, chapter_titles,                                            \
    "abbr.chapter_introducao abbr.chapter_conclusao abbr.chapter_prefacio abbr.chapter_apresentacao "   \
    "abbr.chapter_prologo abbr.chapter_epilogo abbr.chapter_apendice abbr.chapter_anexo "               \
    "abbr.chapter_resumo abbr.chapter_bibliografia abbr.chapter_glossario abbr.chapter_final "          \
    "abbr.chapter_unico")                                             \
  X(Text, e_condicionado, "abbr.condicionado")                        \
  X(Texts, size_marks, "abbr.size_mark_small abbr.size_mark_capital abbr.size_mark_times") \
  X(Short, read_singular, "read_singular")                            \
  X(Short, read_ordinal, "read_ordinal")                              \
  X(Short, flag_no, "flag_no")                                        \
  X(Rule, ambiguous, "ambig_abbr")                                    \
  X(Rule, plural, "add_por_plural")                                   \
  X(Rule, uppercase, "mark_uppercase")                                \
  POR_ABBR_PLAIN(POR_ABBR_ROW, X) POR_ABBR_PLURAL(POR_ABBR_ROW, X) POR_ABBR_TITLE(POR_ABBR_ROW, X)        \
  POR_ABBR_SERIES(POR_ABBR_ROW, X) POR_ABBR_PLACE(POR_ABBR_ROW, X) POR_ABBR_AMBIGUOUS(POR_ABBR_ROW, X)      \
  POR_ABBR_WEEKDAYS(POR_ABBR_WEEKDAY_ROW, X) POR_ABBR_AGREEING(POR_ABBR_AGREEING_ROW, X)
RVM_USES(PorAbbrUses, POR_ABBR_USES);

// The most words back a job's title stands from the grade after it and
// its field: Analista Financeiro Pl.
constexpr int kJobTitleReach = 2;

// The two literals stand right before the abbreviation, as a word of
// their own: no letter before them, though the sentence may begin with
// them (Com ref. ao pedido).
bool left_context(rvm::Rule& r, const PorAbbrUses& u, const PtrVar& start) {
  uint32_t at = start.get();
  for (int k = 0; k < u.ref_left.count; ++k) {
    const uint32_t t = r.token_before(at, u.inp);
    if (t == 0) return false;
    at = rvm::tok_left(t);
  }
  const uint32_t before = r.token_before(at, u.inp);
  if (before != 0 && r.token_is(before, u.letter)) return false;
  const PtrVar p = r.ptr_local(at);
  return r.consume(u.ref_left, p) && r.only_marks_between(p.get(), start.get(), u.inp);
}

// The most tokens between an opening bracket and the word after it: the
// blank and the phrase's mark the bracket leaves.
constexpr int kBracketReach = 4;

// Nothing but marks, blanks and an opening bracket stand between the
// sentence's start or that bracket and the position ((R. das Flores)).
bool opens_sentence_or_bracket(rvm::Rule& r, const PorAbbrUses& u, uint32_t at) {
  const uint32_t origin = u.sentence_origin.get(r);
  for (int k = 0; k < kBracketReach; ++k) {
    if (origin != 0 && r.only_marks_between(origin, at, u.inp)) return true;
    const uint32_t t = r.token_before(at, u.inp);
    if (t == 0 || r.token_named(t, u.open_bracket)) return true;
    if (r.token_is(t, u.letter) || r.token_is(t, u.digit)) return false;
    at = rvm::tok_left(t);
  }
  return false;
}

// The most words back an equation's equals sign is read from its
// unknown's x: the number's words and the left side's (y = 12x menos b).
constexpr int kEqualsReach = 8;

// The most words back a resolution's word stands from its x: the
// number's words and a de (resolução de 1920 x 1080).
constexpr int kResolutionReach = 8;
// The most words back a screen's word stands from its resolution's x:
// its size's words and a verb between (monitor de 27" tem 2560 x 1440:
// vinte e sete polegadas tem dois mil quinhentos e sessenta).
constexpr int kScreenReach = 16;
// The fewest digits of a resolution's second number (640 x 480), more
// than a count of instalments or a score has.
constexpr int kResolutionDigits = 3;
// The most words back a work schedule's word stands from its x: the
// number's words before it (escala de doze x, picote onze e meio x).
constexpr int kShiftReach = 4;

// The most words back a leaf's word stands from its v: the number's words
// (fl. 145v: folha cento e quarenta e cinco).
constexpr int kLeafWordReach = 8;
// The most words back a gear's word stands from a bicycle's speeds (the
// make spelled between: cassete KMC 8v).
constexpr int kGearWordReach = 6;

// More letters than a name after a title has.
constexpr int kMaxNameLetters = 32;

// A number follows the abbreviation, after blanks (km 45).
bool number_after(rvm::Rule& r, const PorAbbrUses& u, const PtrVar& end) {
  const PtrVar p = r.ptr_local(end.get());
  lang_common::text::pass_all(r, u.blank, p);
  const uint32_t next = r.next_token(p.get(), u.inp);
  return next != 0 && r.token_is(next, u.digit);
}

// A workout's repetitions follow, after blanks: their number or their
// range (12, 12 a 15, 10-12), then their word (4 x 12 a 15 repetições).
bool reps_after(rvm::Rule& r, const PorAbbrUses& u, const PtrVar& end) {
  const PtrVar p = r.ptr_local(end.get());
  lang_common::text::pass_all(r, u.blank, p);
  if (pass_digits(r, u, p, kLongestSizePart) == 0) return false;
  const PtrVar word_end = r.ptr_local(p.get());
  if ((r.consume(u.day_span, word_end) || r.consume(u.code_hyphen, word_end)) &&
      pass_digits(r, u, word_end, kLongestSizePart) > 0)
    p.set(r, word_end.get());
  lang_common::text::pass_all(r, u.blank, p);
  word_end.set(r, p.get());
  int n = 0;
  for (uint32_t t; n < kLongestSizePart && (t = r.next_token(word_end.get(), u.inp)) != 0 && r.token_is(t, u.letter);
       ++n)
    word_end.set(r, rvm::tok_right(t));
  return n > 0 && r.in_set(u.reps_words, u.inp, p, word_end);
}

// A share with its percent sign follows, after blanks (x 42%, x 41,5%).
bool share_after(rvm::Rule& r, const PorAbbrUses& u, const PtrVar& end) {
  const PtrVar p = r.ptr_local(end.get());
  lang_common::text::pass_all(r, u.blank, p);
  if (pass_digits(r, u, p, kLongestSizePart) == 0) return false;
  if (r.consume(u.size_comma, p) && pass_digits(r, u, p, kLongestSizePart) == 0) return false;
  const uint32_t sign = r.next_token(p.get(), u.inp);
  return sign != 0 && r.token_is(sign, u.percent_sign);
}

// The digits of a year a label dates a work by.
constexpr int kYearDigits = 4;

// The abbreviation's period, blanks and a year of four digits that no
// digit, decimals or letter continues follow (c. 1925).
bool year_after_period(rvm::Rule& r, const PorAbbrUses& u, const PtrVar& end) {
  const PtrVar p = r.ptr_local(end.get());
  if (!r.consume(u.period, p) || lang_common::text::pass_all(r, u.blank, p) == 0) return false;
  const int digits = pass_digits(r, u, p, kYearDigits + 1);
  uint32_t t = r.next_token(p.get(), u.inp);
  if (digits != kYearDigits || (t != 0 && r.token_is(t, u.letter))) return false;
  if (!r.consume(u.size_comma, p)) return true;
  t = r.next_token(p.get(), u.inp);
  return t == 0 || !r.token_is(t, u.digit);
}

// A family record's year after the abbreviation's period, with an opening
// bracket, the sentence's start or a comma before the abbreviation ((n.
// 1850, f. 1920), João, n. 1850): the comma after a word unless any comma
// will do (f. follows the year of birth). A citation's issue follows its
// volume's number (v. 12, n. 3).
bool family_record_year(rvm::Rule& r, const PorAbbrUses& u, const PtrVar& start, const PtrVar& end,
                        bool after_any_comma) {
  if (!year_after_period(r, u, end)) return false;
  if (opens_sentence_or_bracket(r, u, start.get())) return true;
  uint32_t t = r.token_before(start.get(), u.inp);
  for (int k = 0; k < kBracketReach && t != 0 && r.token_named(t, u.blank); ++k)
    t = r.token_before(rvm::tok_left(t), u.inp);
  if (t == 0 || !r.token_named(t, u.comma)) return false;
  if (after_any_comma) return true;
  if (lang_common::text::word_earlier_in(r, u, start.get(), u.volume_words, kLeafWordReach + 1)) return false;
  t = r.token_before(rvm::tok_left(t), u.inp);
  for (int k = 0; k < kBracketReach && t != 0 && r.token_named(t, u.blank); ++k)
    t = r.token_before(rvm::tok_left(t), u.inp);
  return t != 0 && r.token_is(t, u.letter);
}

// A comma or an opening bracket stands before the position, past the
// blanks and the phrase's mark a bracket leaves: that token, else 0.
uint32_t after_comma_or_bracket(rvm::Rule& r, const PorAbbrUses& u, uint32_t at) {
  uint32_t t = r.token_before(at, u.inp);
  for (int k = 0; k < kBracketReach && t != 0; ++k) {
    if (r.token_named(t, u.comma) || r.token_named(t, u.open_bracket)) return t;
    if (r.token_is(t, u.letter) || r.token_is(t, u.digit)) return 0;
    t = r.token_before(rvm::tok_left(t), u.inp);
  }
  return 0;
}

// The most words of a name before a family record's year.
constexpr int kMaxNameWords = 6;

// A name in capitalised words stands before the abbreviation, past the
// comma or the bracket after it, and its first word ends in a: a woman's
// (Maria Souza, n. 1901; Ana Lima (n. 1850)), as D. before one is dona.
bool womans_name_before(rvm::Rule& r, const PorAbbrUses& u, const PtrVar& start) {
  uint32_t t = after_comma_or_bracket(r, u, start.get());
  if (t == 0) return false;
  uint32_t first_last = 0;
  for (int w = 0; w < kMaxNameWords; ++w) {
    t = r.token_before(rvm::tok_left(t), u.inp);
    for (int k = 0; k < kBracketReach && t != 0 && r.token_named(t, u.blank); ++k)
      t = r.token_before(rvm::tok_left(t), u.inp);
    if (t == 0 || !r.token_is(t, u.letter)) break;
    const uint32_t last = t;
    uint32_t first = t;
    for (int n = 0; n < kMaxNameLetters && t != 0 && r.token_is(t, u.letter); ++n) {
      first = t;
      t = r.token_before(rvm::tok_left(t), u.inp);
    }
    if (!r.token_is(first, u.upper)) break;
    first_last = last;
    t = first;
  }
  return first_last != 0 && r.token_named(first_last, u.feminine_end);
}

// The form follows the abbreviation after blanks, as a word of its own
// (10 mi de downloads).
bool word_after(rvm::Rule& r, const PorAbbrUses& u, const PtrVar& end, const Text& form) {
  const PtrVar p = r.ptr_local(end.get());
  if (lang_common::text::pass_all(r, u.blank, p) == 0 || !r.consume(form, p)) return false;
  const uint32_t next = r.next_token(p.get(), u.inp);
  return next == 0 || !r.token_is(next, u.letter);
}

// More characters than the words of a number's decimals hold.
constexpr int kMaxDecimalsReach = 128;

// The number before the abbreviation is one with decimals (1,5 bi): its
// whole part is the one the amount's readers write the scale word after
// in the singular (R$ 1,5 bi: um vírgula cinco bilhão). The number is
// read by then: its decimals' words, the comma's word and a whole um no
// other number word joins (vinte e um vírgula cinco counts many). The
// one alone the number readers flag themselves.
bool one_with_decimals_before(rvm::Rule& r, const PorAbbrUses& u, const PtrVar& start) {
  namespace nc = lang_common::text::numbers;
  uint32_t at = start.get();
  bool comma = false;
  for (int k = 0; k < kMaxDecimalsReach && !comma; ++k) {
    const uint32_t c = nc::char_before(r, u.inp, at);
    if (c == 0 || !(r.token_is(c, u.letter) || r.token_named(c, u.blank))) return false;
    comma = nc::spells_before(r, u.inp, at, u.decimal_word, &at);
    if (!comma) at = nc::before(c);
  }
  if (!comma || !nc::spells_before(r, u.inp, at, u.one_word, &at)) return false;
  const uint32_t c = nc::char_before(r, u.inp, at);
  return c == 0 || (!r.token_is(c, u.letter) && !nc::spells_before(r, u.inp, at, u.number_joint));
}

// The words of a raised two or three, read by then, stand before the
// position past its blanks: a unit after them is counted by the power
// (3,5 × 10³ J, 10² atm), though no number was the last token read.
bool power_before(rvm::Rule& r, const PorAbbrUses& u, const PtrVar& start) {
  namespace nc = lang_common::text::numbers;
  uint32_t at = start.get();
  for (uint32_t c; (c = nc::char_before(r, u.inp, at)) != 0 && r.token_named(c, u.blank);) at = nc::before(c);
  for (const Text& words : u.power_words)
    if (nc::spells_before(r, u.inp, at, words)) return true;
  return false;
}

// The most letters of the name before a match's x looked at.
constexpr int kTeamNameReach = 24;

// A name's word, its capital before small letters, stands set apart before
// the position (Brasil x, Palmeiras x): its letters are still the input's.
bool name_before(rvm::Rule& r, const PorAbbrUses& u, const PtrVar& start) {
  namespace nc = lang_common::text::numbers;
  const uint32_t end = nc::before_blank_run(r, u, start.get());
  if (end == start.get()) return false;
  uint32_t at = end;
  int letters = 0;
  for (uint32_t c; letters < kTeamNameReach && (c = nc::char_before(r, u.inp, at)) != 0 && r.token_is(c, u.letter);
       ++letters)
    at = nc::before(c);
  return letters > 1 && lang_common::text::name_capital_at(r, u.inp, u.upper, u.letter, at);
}

// The ounce's letters follow the position, after a period or not and
// blanks (fl. oz., fl oz), and end their word.
bool ounce_after(rvm::Rule& r, const PorAbbrUses& u, const PtrVar& end) {
  const PtrVar p = r.ptr_local(end.get());
  r.consume(u.period, p);
  uint32_t letters_end = 0;
  if (lang_common::text::pass_all(r, u.blank, p) == 0 ||
      !lang_common::text::numbers::spells(r, u.inp, p.get(), u.ounce_letters, &letters_end))
    return false;
  const uint32_t next = lang_common::text::numbers::char_after(r, u.inp, letters_end);
  return next == 0 || !r.token_is(next, u.letter);
}

// Blanks and then a word in small letters follow the position after an
// abbreviation's period: the sentence goes on.
bool small_word_after(rvm::Rule& r, const PorAbbrUses& u, const PtrVar& after_period) {
  const PtrVar p = r.ptr_local(after_period.get());
  if (lang_common::text::pass_all(r, u.blank, p) == 0) return false;
  const uint32_t next = r.next_token(p.get(), u.inp);
  return next != 0 && r.token_is(next, u.letter) && !r.token_is(next, u.upper);
}

// The most capitals a code opens with before its hyphen or digits.
constexpr int kCodeCapitals = 8;

// Blanks and then a code follow the position after an abbreviation's
// period: capitals, then a hyphen or a digit (ref. ADM-2027/04, ref.
// PD12), which opens no sentence.
bool code_after(rvm::Rule& r, const PorAbbrUses& u, const PtrVar& after_period) {
  const PtrVar p = r.ptr_local(after_period.get());
  if (lang_common::text::pass_all(r, u.blank, p) == 0) return false;
  uint32_t at = p.get();
  int capitals = 0;
  for (uint32_t t; capitals < kCodeCapitals && (t = r.next_token(at, u.inp)) != 0 && r.token_is(t, u.upper);
       ++capitals)
    at = rvm::tok_right(t);
  const uint32_t next = capitals == 0 ? 0 : r.next_token(at, u.inp);
  return next != 0 && (r.token_is(next, u.digit) || r.token_named(next, u.code_hyphen));
}

// Blanks and then a capitalised word follow the position after an
// abbreviation's period: a capital and a small letter, which no Roman
// numeral nor initial is.
bool capitalised_word_after(rvm::Rule& r, const PorAbbrUses& u, const PtrVar& after_period) {
  const PtrVar p = r.ptr_local(after_period.get());
  if (lang_common::text::pass_all(r, u.blank, p) == 0) return false;
  return lang_common::text::name_capital_at(r, u.inp, u.upper, u.letter, p.get());
}

// The abbreviation's period, blanks and a number or a Roman numeral of
// capitals follow (inc. 3, inc. II).
bool numbered_after_period(rvm::Rule& r, const PorAbbrUses& u, const PtrVar& end) {
  const PtrVar p = r.ptr_local(end.get());
  if (!r.consume(u.period, p) || lang_common::text::pass_all(r, u.blank, p) == 0) return false;
  if (number_after(r, u, p)) return true;
  int letters = 0;
  for (uint32_t c = r.next_token(p.get(), u.inp); c != 0 && r.token_is(c, u.letter);
       c = r.next_token(rvm::tok_right(c), u.inp), ++letters) {
    bool roman = false;
    for (const Text& numeral : u.roman_letters) roman = roman || r.token_named(c, numeral);
    if (!roman || letters == kMaxNameLetters) return false;
  }
  return letters > 0;
}

// The word after the abbreviation's period ends in a (1) or in a and
// the plural ending (2), the feminine's endings; else 0.
int noun_ending_after(rvm::Rule& r, const PorAbbrUses& u, const PtrVar& end) {
  const PtrVar p = r.ptr_local(end.get());
  if (!r.consume(u.period, p) || lang_common::text::pass_all(r, u.blank, p) == 0) return 0;
  uint32_t c = r.next_token(p.get(), u.inp), last = 0, before_last = 0;
  for (int n = 0; n < kMaxNameLetters && c != 0 && r.token_is(c, u.letter); ++n) {
    before_last = last;
    last = c;
    c = r.next_token(rvm::tok_right(c), u.inp);
  }
  if (last != 0 && r.token_named(last, u.feminine_end)) return 1;
  const bool plural =
      last != 0 && before_last != 0 && r.token_name(last, u.inp) == u.plural_end.data()[u.plural_end.count - 1];
  return plural && r.token_named(before_last, u.feminine_end) ? 2 : 0;
}

// The conjunction before at joins a number's tens, hundreds or thousands
// to its count (vinte e dois, cento e duas, mil e duas); the text's own e
// between two counts (22p e 4p) follows some other word.
bool number_joint_before(const rvm::Rule& r, const PorAbbrUses& u, uint32_t at) {
  namespace nc = lang_common::text::numbers;
  // The zeros a larger number's reader leaves for later stand before its
  // last count (cento e 0 duas, mil 0 0 duas): that count is no number
  // of its own.
  uint32_t p = nc::before_blank_run(r, u, at);
  const uint32_t zero = nc::char_before(r, u.inp, p);
  if (zero != 0 && r.token_is(zero, u.digit)) return true;
  const uint32_t blank = nc::char_after(r, u.inp, p);
  uint32_t word = 0;
  if (blank == 0 || !r.token_named(blank, u.blank) ||
      !nc::spells_before(r, u.inp, nc::past(blank), u.number_joint, &word))
    return false;
  for (const Text& tens : u.tens_words)
    if (nc::spells_before(r, u.inp, word, tens)) return true;
  if (nc::spells_before(r, u.inp, word, u.hundred_more) || nc::spells_before(r, u.inp, word, u.e_mil)) return true;
  // A hundreds stem may wait for its gender ending (duzent e 2).
  uint32_t stem_end = word;
  for (const Text* ending : {&u.hundreds_masculine, &u.hundreds_feminine})
    if (nc::spells_before(r, u.inp, word, *ending, &stem_end)) break;
  for (const Text& stem : u.hundreds_stems)
    if (nc::spells_before(r, u.inp, stem_end, stem)) return true;
  return false;
}

// A car ad's doors (Gol 4p, Uno 2p): a small p with no period after a
// count of two to five, read by then (quatro; two waits as its digit for
// the gender of what it counts), that no larger number's words join
// (vinte e dois, cento e duas): a car has no more doors, and a larger
// number with p is a screen's lines (1080p) or a count of pages.
bool door_count_before(const rvm::Rule& r, const PorAbbrUses& u, const PtrVar& start) {
  namespace nc = lang_common::text::numbers;
  const uint32_t at = nc::before_blank_run(r, u, start.get());
  for (const Text& count : u.door_counts) {
    uint32_t from = 0;
    if (!nc::spells_before(r, u.inp, at, count, &from)) continue;
    const uint32_t c = nc::char_before(r, u.inp, from);
    if (c != 0 && (r.token_is(c, u.letter) || r.token_is(c, u.digit))) continue;
    return !number_joint_before(r, u, from);
  }
  return false;
}

// The number's words end at pos, each blank of the text standing for the
// run of blanks the number reader leaves between its words (cento e
// quarenta: the conjunction's own blanks and the word's); where they do,
// from is where they begin.
bool number_words_before(const rvm::Rule& r, const PorAbbrUses& u, uint32_t pos, const Text& words, uint32_t* from) {
  namespace nc = lang_common::text::numbers;
  const int32_t blank = u.blank.data()[0];
  for (int k = words.count - 1; k >= 0; --k) {
    if (words.data()[k] == blank) {
      const uint32_t past = nc::before_blank_run(r, u, pos);
      if (past == pos) return false;
      pos = past;
      continue;
    }
    const uint32_t c = nc::char_before(r, u.inp, pos);
    if (c == 0 || r.token_name(c, u.inp) != words.data()[k]) return false;
    pos = nc::before(c);
  }
  *from = pos;
  return true;
}

// One of the texts, as the number reader has its words, ends at pos;
// where it does, from is where it begins.
bool one_before(const rvm::Rule& r, const PorAbbrUses& u, uint32_t pos, const rvm::use::Texts& texts,
                uint32_t* from) {
  for (const Text& t : texts)
    if (number_words_before(r, u, pos, t, from)) return true;
  return false;
}

// A screen's or a video's lines before their p (720p, 1080p), read by
// then, as the whole number's words: the p stays the letter.
bool screen_lines_before(const rvm::Rule& r, const PorAbbrUses& u, const PtrVar& start) {
  namespace nc = lang_common::text::numbers;
  uint32_t from = 0;
  if (!one_before(r, u, nc::before_blank_run(r, u, start.get()), u.screen_lines, &from)) return false;
  const uint32_t c = nc::char_before(r, u.inp, from);
  return c == 0 || !(r.token_is(c, u.letter) || r.token_is(c, u.digit));
}

// The most digits a league table's count has.
constexpr int kLeagueCountDigits = 3;

// A count with its letter after the one before, as a league table's (18
// V, 8 E e 12 D; 11V 5E 4D) or an age's (5a 3m): past blanks and a comma
// or the joint e, one to three digits, the letter against them (glued) or
// also a blank apart, and no letter after it. The letter's place in *at
// and whether the count is one in *one; the point past the letter, or 0
// where no such count follows.
uint32_t count_with_letter_after(rvm::Rule& r, const PorAbbrUses& u, uint32_t from, const Text& letter, bool glued,
                                 uint32_t* at, bool* one) {
  uint32_t pos = from, t = 0;
  const auto pass_blanks = [&] {
    while ((t = r.next_token(pos, u.inp)) != 0 && r.token_named(t, u.blank)) pos = rvm::tok_right(t);
  };
  pass_blanks();
  if (t != 0 && r.token_named(t, u.comma)) {
    pos = rvm::tok_right(t);
    pass_blanks();
  } else if (t != 0 && pos != from && r.token_named(t, u.league_joint)) {
    const uint32_t after = r.next_token(rvm::tok_right(t), u.inp);
    if (after == 0 || !r.token_named(after, u.blank)) return 0;
    pos = rvm::tok_right(t);
    pass_blanks();
  }
  if (pos == from) return 0;
  const uint32_t first = t;
  uint32_t digits_end = 0;
  const int digits = lang_common::text::numbers::digit_run(r, u, pos, &digits_end, kLeagueCountDigits + 1);
  if (digits == 0 || digits > kLeagueCountDigits) return 0;
  pos = digits_end;
  if (glued) t = r.next_token(pos, u.inp);
  else pass_blanks();
  if (t == 0 || !r.token_named(t, letter)) return 0;
  const uint32_t after = r.next_token(rvm::tok_right(t), u.inp);
  if (after != 0 && r.token_is(after, u.letter)) return 0;
  *at = rvm::tok_left(t);
  *one = digits == 1 && r.token_named(first, u.digit_one);
  return rvm::tok_right(t);
}

// An age in years and months written short, each count against its letter
// (5a 3m, 1a 1m): the months' letter is their word, put in its place, and
// true; false where no such months follow the years.
bool months_of_age_after(rvm::Rule& r, const PorAbbrUses& u, const PtrVar& start, const PtrVar& end) {
  // No blank of the text parts the years' letter from its count (de 5 a
  // 10m is a range).
  const PtrVar blank = r.ptr_local();
  if (lang_common::text::text_blank_before(r, u, start, blank)) return false;
  uint32_t months_at = 0;
  bool one_month = false;
  const uint32_t past_months = count_with_letter_after(r, u, end.get(), u.month_letter, true, &months_at, &one_month);
  if (past_months == 0) return false;
  const PtrVar months = r.ptr_local(months_at), months_end = r.ptr_local(past_months);
  return r.insert(u.months_of_age[one_month ? 0 : 1], months, months_end);
}

// A league table's record after its wins' letter: its draws' and its
// losses' letters are the table's words, put in their places (the later
// first, so that the earlier place holds), and the wins' letter is
// vitória; false where the three do not stand together.
bool league_record_after(rvm::Rule& r, const PorAbbrUses& u, const PtrVar& end) {
  uint32_t draws_at = 0, losses_at = 0;
  bool one_draw = false, one_loss = false;
  const uint32_t past_draws = count_with_letter_after(r, u, end.get(), u.draw_letter, false, &draws_at, &one_draw);
  const uint32_t past_losses =
      past_draws == 0 ? 0 : count_with_letter_after(r, u, past_draws, u.loss_letter, false, &losses_at, &one_loss);
  if (past_losses == 0) return false;
  const PtrVar loss = r.ptr_local(losses_at), loss_end = r.ptr_local(past_losses);
  if (!r.insert(u.losses[one_loss ? 0 : 1], loss, loss_end)) return false;
  const PtrVar draw = r.ptr_local(draws_at), draw_end = r.ptr_local(past_draws);
  return r.insert(u.draws[one_draw ? 0 : 1], draw, draw_end);
}

// An engine's valves counted after its displacement (1.6 16V): before
// the count's words, the displacement's digit and its point.
bool valves_after_displacement(const rvm::Rule& r, const PorAbbrUses& u, const PtrVar& start) {
  namespace nc = lang_common::text::numbers;
  uint32_t count = 0, digit = 0, point = 0;
  if (!one_before(r, u, nc::before_blank_run(r, u, start.get()), u.valve_counts, &count)) return false;
  const uint32_t after_digit = nc::before_blank_run(r, u, count);
  if (after_digit == count || !one_before(r, u, after_digit, u.digit_words, &digit)) return false;
  const uint32_t after_point = nc::before_blank_run(r, u, digit);
  return after_point != digit && number_words_before(r, u, after_point, u.displacement_point, &point);
}

// A sign of an equation follows the abbreviation, after blanks (3x + 5 =
// 20): its x is the unknown, named as the letter, where it read vezes. So
// is the minus written against its number, as the input step writes it on
// an equation's right side (y = 2x - 5 reaches here as y = 2x -5). Before
// a lone letter that step writes the minus as its word (y = 2x - b: y = 2x
// menos b): the x is the unknown there where the equals sign's word stands
// a few words before, where vezes was said; elsewhere 2x menos is how many
// times less.
bool equation_sign_after(rvm::Rule& r, const PorAbbrUses& u, const PtrVar& start, const PtrVar& end) {
  const PtrVar p = r.ptr_local(end.get());
  if (lang_common::text::pass_all(r, u.blank, p) == 0) return false;
  const PtrVar q = r.ptr_local();
  for (const Text& sign : u.equation_signs) {
    q.set(r, p.get());
    if (r.consume(sign, q) && lang_common::text::pass_all(r, u.blank, q) > 0) return true;
  }
  q.set(r, p.get());
  if (r.consume(u.glued_minus, q) && r.token_is(r.next_token(q.get(), u.inp), u.digit)) return true;
  q.set(r, p.get());
  if (!r.consume(u.minus_word, q) || lang_common::text::pass_all(r, u.blank, q) == 0) return false;
  const uint32_t letter = r.next_token(q.get(), u.inp);
  if (letter == 0 || !r.token_is(letter, u.letter)) return false;
  const uint32_t after = r.next_token(rvm::tok_right(letter), u.inp);
  return (after == 0 || !r.token_is(after, u.letter)) &&
         lang_common::text::word_earlier_in(r, u, start.get(), u.equals_words, kEqualsReach);
}

// A coordinate's capital of its hemisphere or side after its degrees,
// minutes or seconds (23°32'51" S, 46°38' O): the point's word, where the
// letter was named (or L read litros). The readings of the marks stand
// before it already. A word after it other than e, ou or the verb é
// makes it a word's (3 graus O dia); no article stands before é.
const Text* hemisphere_after_coordinate(rvm::Rule& r, const PorAbbrUses& u, const PtrVar& start, const PtrVar& end) {
  const uint32_t letter = r.next_token(start.get(), u.inp);
  const PtrVar past = r.ptr_local(end.get());
  lang_common::text::pass_all(r, u.blank, past);
  const uint32_t next = r.next_token(past.get(), u.inp);
  bool joint = false;
  for (const Text& w : u.hemisphere_joints) joint = joint || word_after(r, u, end, w);
  if (next != 0 && r.token_is(next, u.letter) && !joint) return nullptr;
  if (letter == 0 || !r.token_is(letter, u.upper) || rvm::tok_right(letter) != end.get() ||
      !lang_common::text::word_before_in(r, u, start.get(), u.coordinate_units))
    return nullptr;
  for (std::size_t k = 0; k < u.hemisphere_letters.member.size() && k < u.hemisphere_words.member.size(); ++k)
    if (r.token_named(letter, u.hemisphere_letters.member[k])) return &u.hemisphere_words.member[k];
  return nullptr;
}

enum class Ending { plain, plural, title };

bool por_abbr(rvm::Rule& r, const PorAbbrUses& u, PtrVar start, PtrVar end) {
  const int32_t action = r.lookup(u.abbreviations, start, end);
  if (action < 0) return false;
  const Text* hemisphere = action == u.a_hemisferio || action == u.a_litro
                               ? hemisphere_after_coordinate(r, u, start, end)
                               : nullptr;
  // N. before the lady's or the lord's title is ours (N. Sra. da
  // Conceição: Nossa Senhora; N. Sr.: Nosso Senhor), as a parish's name
  // writes it, where the letter was named.
  const bool our_lady = action == u.a_hemisferio && hemisphere == nullptr &&
                        lang_common::text::word_after_period_in(r, u, end, u.lady_titles) != 0;
  const bool our_lord = action == u.a_hemisferio && hemisphere == nullptr && !our_lady &&
                        lang_common::text::word_after_period_in(r, u, end, u.lord_titles) != 0;
  if (action == u.a_hemisferio && hemisphere == nullptr && !our_lady && !our_lord) return false;
  // The S.A of U.S.A. is no firm's.
  if (action == u.a_sociedade_anonima && continues_initials(r, u, start.get())) return false;
  const uint32_t first = r.next_token(start.get(), u.inp);
  const rvm::ShortVar capital = r.short_local(first != 0 && r.token_is(first, u.upper) ? 1 : 0);
  const Text* expansion = nullptr;
  Ending ending = Ending::plain;
#define POR_ABBR_CASE(X, n) \
  if (action == u.a_##n) {  \
    expansion = &u.e_##n;   \
    ending = kind;          \
  }
  {
    Ending kind = Ending::plain;
    POR_ABBR_PLAIN(POR_ABBR_CASE, X)
    kind = Ending::plural;
    POR_ABBR_PLURAL(POR_ABBR_CASE, X)
    kind = Ending::title;
    POR_ABBR_TITLE(POR_ABBR_CASE, X)
    POR_ABBR_SERIES(POR_ABBR_CASE, X)
    POR_ABBR_PLACE(POR_ABBR_CASE, X)
  }
#undef POR_ABBR_CASE
  // A measure's label in brackets, its period closing them (20 (prof.) x
  // 30 cm), is the depth, where the teacher was said.
  const uint32_t opening = action == u.a_professor ? after_comma_or_bracket(r, u, start.get()) : 0;
  if (opening != 0 && r.token_named(opening, u.open_bracket)) {
    const PtrVar after = r.ptr_local(end.get());
    if (r.consume(u.period, after) && r.token_is(r.next_token(after.get(), u.inp), u.close_paren)) {
      expansion = &u.e_profundidade;
      ending = Ending::plain;
    }
  }
  // A statement's deposit before what it deposits (Dep. dinheiro, Dep. em
  // cheque): depósito, where the member of parliament was said; before a
  // name the title stays.
  if (action == u.a_deputado && lang_common::text::word_after_period_in(r, u, end, u.deposited_things) != 0)
    expansion = &u.e_deposito;
#define POR_ABBR_PERIOD_CASE(X, n) needs_period = needs_period || action == u.a_##n;
  bool needs_period = false;
  POR_ABBR_WITH_PERIOD(POR_ABBR_PERIOD_CASE, X)
  POR_ABBR_NAME_WITH_PERIOD(POR_ABBR_PERIOD_CASE, X)
#undef POR_ABBR_PERIOD_CASE
  if (needs_period) {
    const PtrVar after = r.ptr_local(end.get());
    if (!r.consume(u.period, after)) return false;
  }
  // A series word's period before a capitalised word, which is no number
  // nor numeral of the series, ends the sentence (12% vol. Consumir, Nota
  // de Port. Depois); they ran on. A movement's name follows its word (1º
  // mov. Allegro), and so does a chapter's title (cap. Introdução); any
  // other capital after cap. opens a sentence (Li o cap. Amanhã leio).
#define POR_ABBR_SERIES_CASE(X, n) series = series || action == u.a_##n;
  bool series = false;
  POR_ABBR_SERIES(POR_ABBR_SERIES_CASE, X)
#undef POR_ABBR_SERIES_CASE
  if (series && action != u.a_movimento) {
    const PtrVar after = r.ptr_local(end.get());
    if (r.consume(u.period, after) && capitalised_word_after(r, u, after) &&
        (action != u.a_capitulo || lang_common::text::word_after_period(r, u, end, u.chapter_titles) == 0))
      ending = Ending::plain;
  }
  // After a job's title Sr. is its senior (Analista Sr.: sênior), and its
  // period ends the sentence before a capital as Jr.'s does.
  if (action == u.a_senhor && lang_common::text::word_before_in(r, u, start.get(), u.job_titles)) {
    expansion = &u.e_senior;
    ending = Ending::plain;
  }
  // Pl. after a job's title, or its field after the title (Analista
  // Financeiro Pl.), is its middle grade: pleno; elsewhere the letters.
  if (action == u.a_pleno) {
    if (!lang_common::text::word_earlier_in(r, u, start.get(), u.job_titles, kJobTitleReach)) return false;
    expansion = &u.e_pleno;
    ending = Ending::plain;
  }
  // "dir." before "hidr." is a car ad's power steering (dir. hidr.:
  // direção hidráulica; dir. cut the sentence); elsewhere (direita,
  // diretor, direito) it stays as written.
  if (action == u.a_direcao) {
    if (lang_common::text::word_after_period(r, u, end, u.steering_kind) == 0) return false;
    expansion = &u.e_direcao;
    ending = Ending::title;
  }
  // A nutrition label's VD after the percent sign (%VD, 10% VD: por
  // cento do valor diário), read by then as its words; elsewhere the
  // letters.
  if (action == u.a_valor_diario) {
    namespace nc = lang_common::text::numbers;
    if (!nc::spells_before(r, u.inp, nc::before_blank_run(r, u, start.get()), u.percent_words))
      return false;
    expansion = &u.e_valor_diario;
  }
  // "cond." joined to "ar" is the air conditioning of a car's or a flat's
  // ad (ar-cond.: ar condicionado), where it read condomínio.
  if (action == u.a_condominio) {
    uint32_t air = 0;
    if (lang_common::text::numbers::spells_before(r, u.inp, start.get(), u.air_before, &air)) {
      const uint32_t c = lang_common::text::numbers::char_before(r, u.inp, air);
      if (c == 0 || !r.token_is(c, u.letter)) expansion = &u.e_condicionado;
    }
  }
  // "req." joined to "pré" is a course's prerequisite (pré-req. Cálculo
  // I: pré-requisito), where the letters were read and the period cut the
  // sentence; elsewhere the letters stay.
  if (action == u.a_requisito) {
    uint32_t pre = 0;
    if (!lang_common::text::numbers::spells_before(r, u.inp, start.get(), u.pre_before, &pre)) return false;
    const uint32_t c = lang_common::text::numbers::char_before(r, u.inp, pre);
    if (c != 0 && r.token_is(c, u.letter)) return false;
    expansion = &u.e_requisito;
    ending = Ending::title;
  }
  // A card slip's authorisation before its code (aut. 098765: autorização)
  // and a car ad's gearbox after its word (câmbio aut.: automático), where
  // the letters were read as a word and the period cut the sentence;
  // elsewhere the letters stay.
  if (action == u.a_autorizacao) {
    if (lang_common::text::word_before_in(r, u, start.get(), u.gearbox_words)) {
      expansion = &u.e_automatico;
      ending = Ending::plain;
    } else {
      if (!numbered_after_period(r, u, end)) return false;
      expansion = &u.e_autorizacao;
      ending = Ending::title;
    }
  }
  // A firm's legal form after "Cia." (Souza & Cia. Ltda., & Cia. S.A.):
  // the period is the abbreviation's, not the sentence's, though the
  // form begins with a capital.
  const uint32_t firm_period_end =
      action == u.a_companhia ? lang_common::text::word_after_period(r, u, end, u.firm_forms) : 0;
  // "p." is "por" only before "ex." (p. ex.: por exemplo); elsewhere the
  // letter.
  // A small p. is "por" before ex. too; before a page's number it is
  // the page (p. 45), the pages before a range of them (p. 45-67: páginas
  // quarenta e cinco a sessenta e sete), and after a number the count of
  // pages (320 p.), as references and bibliographies write it. A screen's
  // lines keep the p written against them before the sentence's period
  // too (em 1080p.), where páginas was said.
  const bool page = action == u.a_page_or_por && lang_common::text::word_after_period(r, u, end, u.example) == 0;
  if (action == u.a_por_before_ex || action == u.a_page_or_por) {
    if (!page && lang_common::text::word_after_period(r, u, end, u.example) == 0) return false;
    expansion = &u.e_por_before_ex;
  }
  if (page) {
    const PtrVar after = r.ptr_local(end.get());
    const bool period = r.consume(u.period, after);
    if (period && number_after(r, u, after)) {
      lang_common::text::pass_all(r, u.blank, after);
      pass_digits(r, u, after, kLongestSizePart);
      expansion = r.consume(u.page_hyphen, after) && number_after(r, u, after) ? &u.e_paginas : &u.e_pagina;
      ending = Ending::title;
    } else if (period && u.prev_token_kind.get(r) == u.number_kind.get(r) &&
               !(!lang_common::text::text_blank_before(r, u, start, r.ptr_local()) &&
                 screen_lines_before(r, u, start))) {
      expansion = &u.e_pagina;
      ending = Ending::plural;
    } else if (!period && u.prev_token_kind.get(r) == u.number_kind.get(r) && door_count_before(r, u, start)) {
      expansion = &u.e_porta;
      ending = Ending::plural;
    } else if (!period && u.prev_token_kind.get(r) == u.number_kind.get(r) && !screen_lines_before(r, u, start)) {
      expansion = &u.e_pagina;
      ending = Ending::plural;
    } else {
      // A video's lines before its frame rate after a slash (1440p/60:
      // pê a sessenta), where the slash was named; the p stays the letter.
      const PtrVar rate_slash_end = r.ptr_local();
      if (!period && u.prev_token_kind.get(r) == u.number_kind.get(r) &&
          lang_common::text::mark_before_digit(r, u, u.month_slash, end, rate_slash_end))
        r.insert(u.frame_rate_joint, end, rate_slash_end);
      return false;
    }
  }
  // A unit letter after a number counts; alone it is a unit only after a
  // slash (km/h), or, for some, not at all.
  const bool after_number = u.prev_token_kind.get(r) == u.number_kind.get(r);
  // A number before that reads neither as one nor as an ordinal counts
  // many: the words whose plural is no added s take it whole.
  const bool many = after_number && u.read_singular.get(r) == u.flag_no.get(r) &&
                    u.read_ordinal.get(r) == u.flag_no.get(r);
  // "c." or "col." counted by a number before the "de" of what kind it is,
  // or before the kind in brackets, is a recipe's or a dose's spoon (1 c.
  // de chá, 2 c. de sopa, 1 col. (sopa)); elsewhere the letter. The kind
  // itself is not read in yet when the period is judged.
  // Before a year of four digits and after no number, it is a label's or
  // a reference's circa (óleo sobre tela, c. 1925: cerca de).
  const bool circa = action == u.a_colher && !after_number && year_after_period(r, u, end);
  if (circa) {
    expansion = &u.e_circa;
    ending = Ending::title;
  } else if (action == u.a_colher && !after_number &&
             lang_common::text::word_after_period_in(r, u, end, u.collection_kinds) != 0) {
    // After no number, before particular or do, a museum label's
    // collection (col. particular: coleção), where the letters were said.
    expansion = &u.e_colecao;
  } else if (action == u.a_colher) {
    if (!after_number || lang_common::text::word_after_period(r, u, end, u.spoon_of) == 0) return false;
    expansion = many ? &u.e_colheres : &u.e_colher;
  }
  // UI counts international units after a number (1000 UI de vitamina
  // D); elsewhere (a UI do aplicativo) it is the letters.
  if (action == u.a_ui) {
    if (!after_number) return false;
    expansion = many ? &u.e_ui : &u.e_ui_one;
  }
  // So are a chart's nautical miles (15 NM), whose two words agree.
  if (action == u.a_milha_nautica) {
    if (!after_number) return false;
    expansion = many ? &u.e_milhas_nauticas : &u.e_milha_nautica;
  }
  // And an astronomer's astronomical units (0,3 UA).
  if (action == u.a_unidade_astronomica) {
    if (!after_number) return false;
    expansion = many ? &u.e_unidades_astronomicas : &u.e_unidade_astronomica;
  }
  // A crochet pattern's stitches after their count (1 pb, 3 corr.: ponto
  // baixo, três correntinhas) or after cada (em cada pb), whose two words
  // agree; elsewhere the letters, and corr the word it was.
  const bool each = lang_common::text::word_before_in(r, u, start.get(), u.each_before);
  const auto stitch = [&](const Text& some, const Text& one) {
    if (!after_number && !each) return false;
    expansion = many ? &some : &one;
    return true;
  };
  if (action == u.a_ponto_baixo && !stitch(u.e_pontos_baixos, u.e_ponto_baixo)) return false;
  if (action == u.a_ponto_alto && !stitch(u.e_pontos_altos, u.e_ponto_alto)) return false;
  if (action == u.a_correntinha && !stitch(u.e_correntinhas, u.e_correntinha)) return false;
  // A kit's pieces after their number (230 pç., 12 pçs): the small pç
  // elsewhere is the square (pç. da Sé).
  if ((action == u.a_praca && after_number && !r.token_is(first, u.upper)) || action == u.a_pecas) {
    if (!after_number) return false;
    expansion = many ? &u.e_pecas : &u.e_peca;
    ending = Ending::plain;
  }
  // A sprocket's teeth after their number (cassete 10-51T: dentes). After
  // an ordinal the capital is a match's half too (aos 12 min do 1º T:
  // primeiro tempo), where the letter was said.
  if (action == u.a_dente && after_number && u.read_ordinal.get(r) != u.flag_no.get(r)) {
    expansion = &u.e_tempo_of_match;
  } else if (action == u.a_dente) {
    if (!after_number ||
        !lang_common::text::word_earlier_in(r, u, start.get(), u.sprocket_words, kLeafWordReach))
      return false;
    expansion = &u.e_dente;
    ending = Ending::plural;
  }
  // And a dive's absolute atmospheres (2,8 ATA).
  if (action == u.a_atmosfera_absoluta) {
    if (!after_number) return false;
    expansion = many ? &u.e_atmosferas_absolutas : &u.e_atmosfera_absoluta;
  }
  // k is thousands after a number only (12k: doze mil).
  if (action == u.a_mil) {
    if (!after_number) return false;
    expansion = &u.e_mil;
  }
  // The news's short million and billion after a number, before the de
  // of what they count (10 mi de downloads, 1,5 bi de pessoas): the
  // words, one after one or after one with decimals, as the amounts say
  // them (1,5 bilhão); elsewhere mi and bi stay as they are (a nota mi).
  // After a pace's slash mi is the mile it is reckoned by (1:01/mi: por
  // milha), where its letters were read.
  if (action == u.a_milhoes && u.prev_token_kind.get(r) == u.slash_kind.get(r)) {
    expansion = &u.e_milha;
  } else if (action == u.a_milhoes || action == u.a_bilhoes) {
    if (!after_number || !word_after(r, u, end, u.e_counted_of)) return false;
    const bool million = action == u.a_milhoes;
    const bool one = u.read_singular.get(r) != u.flag_no.get(r) || one_with_decimals_before(r, u, start);
    expansion = million ? (one ? &u.e_milhao : &u.e_milhoes) : (one ? &u.e_bilhao : &u.e_bilhoes);
  }
  // A quarter's tri and trim. after its ordinal (lucro no 2º tri:
  // segundo trimestre); elsewhere tri stays (tri campeão).
  if (action == u.a_trimestre) {
    if (!after_number || u.read_ordinal.get(r) == u.flag_no.get(r)) return false;
    expansion = &u.e_trimestre;
  }
  // An airline's LA before its flight's number (voo LA 3456: ele á),
  // where the pronoun la was said; elsewhere the word.
  if (action == u.a_airline_la) {
    if (!number_after(r, u, end)) return false;
    expansion = &u.e_airline_la;
  }
  // A forecast's wind from the northwest, the southeast or the southwest,
  // after its word or its word and de (vento NO 40 km/h, ventos de SE):
  // the point's name, where the words no and se were read; elsewhere they
  // are those words or a state's letters. Before a capital they are a
  // headline's words (VENTO NO LITORAL).
  if (action == u.a_wind_noroeste || action == u.a_wind_sudeste || action == u.a_wind_sudoeste) {
    const PtrVar next = r.ptr_local(end.get());
    lang_common::text::pass_all(r, u.blank, next);
    const uint32_t c = r.next_token(next.get(), u.inp);
    if (c != 0 && r.token_is(c, u.letter) && r.token_is(c, u.upper)) return false;
    if (!lang_common::text::word_before_in(r, u, start.get(), u.wind_words) &&
        !lang_common::text::words_before_in(r, u, start.get(), u.wind_words, u.wind_joints))
      return false;
    expansion = action == u.a_wind_noroeste  ? &u.e_wind_noroeste
                : action == u.a_wind_sudeste ? &u.e_wind_sudeste
                                             : &u.e_wind_sudoeste;
  }
  // x after a number is how many times (em 10x sem juros, zoom de 3x:
  // dez vezes), but the unknown before an equation's sign (3x + 5);
  // between a size's numbers before its unit it is "por" (65 x 81 cm);
  // with a number and no unit after it (2 x 1, 10 x 20) it is a score's
  // or a product's, and stays the letter.
  // A small x set apart before a price is how many times it is taken,
  // after a number or its unit (2,5 h x R$ 120, 3 x R$ 49,90: vezes),
  // where after the unit the letter was said.
  const PtrVar price = r.ptr_local(end.get());
  const bool price_after = action == u.a_vezes && capital.get() == 0 &&
                           lang_common::text::pass_all(r, u.blank, price) > 0 &&
                           ::ptbr::text::money_sign_after(r, u, price.get()) != 0;
  // Between two shares (58% x 42%: cinquenta e oito por cento a quarenta
  // e dois por cento), as a poll's or a vote's result sets them against
  // each other, it is a score's a, where the letter was said: the first
  // share's sign is read by then as its words.
  const bool between_shares =
      action == u.a_vezes && capital.get() == 0 && share_after(r, u, end) &&
      lang_common::text::numbers::spells_before(
          r, u.inp, lang_common::text::numbers::before_blank_run(r, u, start.get()), u.percent_words);
  // An electricity bill's energy tariff before its price (TE R$ 0,29), its
  // letters spelled as the distribution tariff's beside it (TUSD) are,
  // where the pronoun te was read; elsewhere (TE AMO) the word.
  if (action == u.a_tarifa_energia) {
    const PtrVar tariff = r.ptr_local(end.get());
    if (lang_common::text::pass_all(r, u.blank, tariff) == 0 ||
        ::ptbr::text::money_sign_after(r, u, tariff.get()) == 0)
      return false;
    expansion = &u.e_tarifa_energia;
  }
  // Set apart between two names it is a match's (Brasil x Argentina,
  // Palmeiras X Santos: contra), where the letter was said.
  const bool between_names = action == u.a_vezes && !after_number && name_before(r, u, start) &&
                             capitalised_word_after(r, u, end);
  if (price_after) {
    expansion = &u.e_vezes;
  } else if (between_names) {
    expansion = &u.e_match_against;
  } else if (between_shares) {
    expansion = &u.e_shares_joint;
  } else if (action == u.a_vezes) {
    // After a measure's label in brackets (45 cm (alt.) x 30 cm, 20 (larg.)
    // x 15 (prof.)) it is por, as between the measures, where the letter
    // was said.
    uint32_t label_close = r.token_before(start.get(), u.inp);
    for (int k = 0; k < kBracketReach && label_close != 0 && r.token_named(label_close, u.blank); ++k)
      label_close = r.token_before(rvm::tok_left(label_close), u.inp);
    const bool after_label = !after_number && number_after(r, u, end) && label_close != 0 &&
                             r.token_is(label_close, u.close_paren) &&
                             lang_common::text::word_before_in(r, u, start.get(), u.dimension_words);
    // Between a pack's things and what each of them holds, a number and its
    // unit (20 sachês x 2 g, 6 latas x 350 ml): de, where the letter was
    // said.
    const uint32_t thing_end = lang_common::text::numbers::before_blank_run(r, u, start.get());
    const uint32_t thing = lang_common::text::numbers::char_before(r, u.inp, thing_end);
    const bool contents = !after_number && !after_label && capital.get() == 0 && thing_end != start.get() &&
                          thing != 0 && r.token_is(thing, u.letter) &&
                          numbers_and_unit_after(r, u, end, u.counted_units);
    if (!contents && !after_label && (!after_number || equation_sign_after(r, u, start, end))) return false;
    // Before a number of a count's units it is how many times (2 x 50 W:
    // dois vezes cinquenta watts). A screen's resolution is a size with no
    // unit written (resolução de 2560 x 1440: por).
    // So is one after a screen's word further back, the second number of
    // three digits or more (monitor de 27" tem 2560 x 1440), where the
    // letter was said.
    const PtrVar lines = r.ptr_local(end.get());
    lang_common::text::pass_all(r, u.blank, lines);
    const bool resolution =
        number_after(r, u, end) &&
        (lang_common::text::word_earlier_in(r, u, start.get(), u.resolution_words, kResolutionReach) ||
         (pass_digits(r, u, lines, kResolutionDigits) == kResolutionDigits &&
          lang_common::text::word_earlier_in(r, u, start.get(), u.screen_words, kScreenReach)));
    // So is a work schedule's (escala 6x1, plantão 12x36: seis por um).
    const bool shift = number_after(r, u, end) &&
                       lang_common::text::word_earlier_in(r, u, start.get(), u.shift_words, kShiftReach);
    // So is a screw's gauge by its length (parafusos 3,5 x 16).
    // A sum's sign beside it keeps the product (pregos e 3 x 4 = 12).
    const bool gauge = number_after(r, u, end) &&
                       lang_common::text::word_earlier_in(r, u, start.get(), u.fastener_words, kResolutionReach) &&
                       !::ptbr::text::operand_sign_beside(r, u, end.get(), true) &&
                       !::ptbr::text::operand_sign_beside(r, u, start.get(), false);
    // So is a workout's sets' by their repetitions (4 x 12 a 15 repetições).
    if (contents) {
      expansion = &u.e_contents_of;
    } else if (after_label || resolution || shift || gauge || size_after(r, u, end) || reps_after(r, u, end)) {
      expansion = &u.e_size_by;
    } else {
      // Beside a sum's or an equation's sign it multiplies (10 x 20 = 200,
      // P1 x 2 + P2 x 3), where the letter was said.
      const bool product = ::ptbr::text::operand_sign_beside(r, u, end.get(), true) ||
                           ::ptbr::text::operand_sign_beside(r, u, start.get(), false);
      if (number_after(r, u, end) && !numbers_and_unit_after(r, u, end, u.counted_units) && !product) return false;
      expansion = many ? &u.e_vezes : &u.e_vez;
    }
  }
  const bool after_slash = u.prev_token_kind.get(r) == u.slash_kind.get(r);
  const bool counted_after = after_number || power_before(r, u, start);
  const auto unit = [&](const Text& counted, const Text* alone, bool alone_after_slash_only) {
    if (counted_after) {
      expansion = &counted;
      ending = Ending::plural;
    } else if (alone != nullptr && (!alone_after_slash_only || after_slash)) {
      expansion = alone;
    }
  };
  // The gram and the litre after a slash are the one unit a rate is
  // reckoned by (R$ 8/l, 10 m²/L, 5 mg/g: por litro, por grama); alone
  // elsewhere the letter. So is a lab result's decilitre (98 mg/dL).
  if (action == u.a_grama) unit(u.e_grama, &u.e_grama, true);
  if (action == u.a_litro) unit(u.e_litro, &u.e_litro, true);
  if (action == u.a_decilitro) unit(u.e_decilitro, &u.e_decilitro, true);
  // A heart's beats are counted by a number only (72 bpm), and so are a
  // video's frames (60 fps).
  if (action == u.a_batimentos || action == u.a_quadros) {
    if (!after_number) return false;
    expansion = action == u.a_batimentos ? &u.e_batimentos : &u.e_quadros;
  }
  // A blood count's femtolitre and picogram (VCM 90 fL, HCM 30 pg):
  // counted after a number; elsewhere (a page's pg) the letters.
  // An airline's checked pieces after their count and before each one's
  // weight (1 PC de 23 kg, 2 PC de 32 kg: uma peça, duas peças), where the
  // letters were spelled; a computer elsewhere keeps them.
  if (action == u.a_peca) {
    const PtrVar p = r.ptr_local(end.get());
    if (!after_number || lang_common::text::pass_all(r, u.blank, p) == 0 || !r.consume(u.luggage_of, p) ||
        !numbers_and_unit_after(r, u, p, u.luggage_weights))
      return false;
    expansion = many ? &u.e_pecas : &u.e_peca;
    ending = Ending::plain;
  }
  // A perfume's or a drink's fluid ounces (3,4 fl. oz., 1 fl oz): fl after
  // a number and before oz is the counted ounce, and oz after it fluida,
  // agreeing (onças fluidas), where folha was said and the letters read
  // as a word; oz after a number alone the ounce (12 oz: doze onças).
  if (action == u.a_folha && after_number && ounce_after(r, u, end)) unit(u.e_onca, nullptr, false);
  if (action == u.a_onca) {
    if (lang_common::text::word_before_in(r, u, start.get(), u.ounces_words)) {
      expansion = &u.e_fluidas;
    } else if (lang_common::text::word_before_in(r, u, start.get(), u.ounce_words)) {
      expansion = &u.e_fluida;
    } else {
      if (!after_number) return false;
      unit(u.e_onca, nullptr, false);
    }
  }
  // So is the two written together (3,4 fl.oz.: onças fluidas); alone the
  // letters.
  if (action == u.a_onca_fluida) {
    if (!after_number) return false;
    expansion = many ? &u.e_oncas_fluidas : &u.e_onca_fluida;
  }
  if (action == u.a_fentolitro) unit(u.e_fentolitro, nullptr, false);
  if (action == u.a_picograma) unit(u.e_picograma, nullptr, false);
  // After an ordinal t is a match's half (aos 41 do 2º t.: segundo tempo),
  // where the tonne was said; after any other number the tonne.
  if (action == u.a_tonelada && after_number && u.read_ordinal.get(r) != u.flag_no.get(r)) {
    expansion = &u.e_tempo_of_match;
  } else if (action == u.a_tonelada) {
    unit(u.e_tonelada, nullptr, false);
  }
  // A harvest's sacks (60 sc/ha, R$ 65/sc) and a diver's atmospheres (4
  // atm), after a number or, the sack, a slash: their letters were read.
  if (action == u.a_saca) unit(u.e_saca, &u.e_saca, true);
  if (action == u.a_atmosfera) unit(u.e_atmosfera, nullptr, false);
  // A physics answer's joules after their number (3,5 × 10³ J); alone J
  // is a name's initial or the letter.
  if (action == u.a_joule) unit(u.e_joule, nullptr, false);
  // A breaker's or a fuse's amperes after their number (disjuntor de 32
  // A.: trinta e dois amperes), where the letter was said; a label's or a
  // mark's capital keeps it.
  // A law's inc. before its number or its Roman numeral is the clause
  // (art. 5º, inc. II: inciso), where inclusive was said; elsewhere (até
  // sexta, inc.) inclusive.
  if (action == u.a_inclusive && numbered_after_period(r, u, end)) {
    expansion = &u.e_inciso;
    ending = Ending::title;
  }
  // A bottle's centilitres after their number (75 cl), a contract's clause
  // before its number with none before it (cl. 7.2: cláusula sete ponto
  // dois), where the letters were said and the period cut the sentence.
  if (action == u.a_centilitro_or_clausula) {
    if (after_number) {
      unit(u.e_centilitro, nullptr, false);
    } else {
      if (!numbered_after_period(r, u, end)) return false;
      expansion = &u.e_clausula;
      ending = Ending::title;
    }
  }
  if (action == u.a_ampere) {
    if (!after_number || !lang_common::text::ampere_placed(r, u, start, end)) return false;
    unit(u.e_ampere, nullptr, false);
  }
  // A battery's ampere-hours after their number (60 Ah), the hour's word
  // unchanged in the plural; alone the interjection.
  if (action == u.a_ampere_hora) {
    if (!after_number) return false;
    expansion = many ? &u.e_amperes_hora : &u.e_ampere_hora;
  }
  // A flight log's feet after their number (3.500 ft); alone the letters.
  if (action == u.a_pe) unit(u.e_pe, nullptr, false);
  if (action == u.a_no_nautico) unit(u.e_no_nautico, nullptr, false);
  // An engine's valves after its displacement (1.6 16V: dezesseis
  // válvulas), where volts were said.
  // A tyre's speed letter after its rim and load index is the letter
  // (205/55 R16 91V, 94W), no volt or watt.
  if ((action == u.a_volt || action == u.a_watt) && after_number &&
      lang_common::text::after_tyre_rim(r, u, start, u.previous_word))
    return false;
  // An age's years before its months, each against its count (5a 3m:
  // cinco anos e três meses), where the letter a and metres were said.
  if (action == u.a_ano_de_idade) {
    if (!after_number || !months_of_age_after(r, u, start, end)) return false;
    expansion = &u.years_of_age[many ? 1 : 0];
    ending = Ending::plain;
  }
  // A league table's wins before its draws and losses (18 V, 8 E e 12 D,
  // 11V 5E 4D: vitórias, empates, derrotas), where volts, e and dê were
  // said; the three letters read together or not at all.
  const bool league = action == u.a_volt && after_number && league_record_after(r, u, end);
  const bool valves = action == u.a_volt && after_number && !league && valves_after_displacement(r, u, start);
  if (action == u.a_volt) unit(league ? u.e_vitoria : valves ? u.e_valvula : u.e_volt, nullptr, false);
  // An engine oil's grade (5W-40) is the letter, where watts were said.
  if (action == u.a_watt) {
    const PtrVar grade_end = r.ptr_local();
    if (lang_common::text::mark_before_digit(r, u, u.code_hyphen, end, grade_end)) return false;
    unit(u.e_watt, nullptr, false);
  }
  // A supply's volts of direct or alternating current (12 Vcc, 127 Vca):
  // the current's words follow the counted volt; alone the letters.
  if (action == u.a_volt_cc || action == u.a_volt_ca) {
    if (!after_number) return false;
    const bool direct = action == u.a_volt_cc;
    expansion = many ? (direct ? &u.e_volts_cc : &u.e_volts_ca) : (direct ? &u.e_volt_cc : &u.e_volt_ca);
  }
  // So are the currents' letters set apart after the volt's word (9 V DC,
  // 220 V AC), where they were spelled.
  if (action == u.a_corrente_continua || action == u.a_corrente_alternada) {
    if (!lang_common::text::word_before_in(r, u, start.get(), u.volt_words)) return false;
    expansion = action == u.a_corrente_continua ? &u.e_corrente_continua : &u.e_corrente_alternada;
  }
  // A memory's bytes (4 GB, 1 TB); alone the letters (GB, MB), but after
  // a price's slash the unit it is reckoned by (R$ 0,99/MB: por megabyte),
  // where the slash was named and the letters spelled.
  if (action == u.a_quilobyte) unit(u.e_quilobyte, &u.e_quilobyte, true);
  if (action == u.a_megabyte) unit(u.e_megabyte, &u.e_megabyte, true);
  if (action == u.a_gigabyte) unit(u.e_gigabyte, &u.e_gigabyte, true);
  if (action == u.a_megapixel) unit(u.e_megapixel, nullptr, false);
  if (action == u.a_terabyte) unit(u.e_terabyte, &u.e_terabyte, true);
  if (action == u.a_megawatt) unit(u.e_megawatt, nullptr, false);
  if (action == u.a_milissegundo) unit(u.e_milissegundo, nullptr, false);
  if (action == u.a_ponto) unit(u.e_ponto, nullptr, false);
  // A clock's "em pt." is sharp (às 8 em pt.: em ponto), where the letters
  // were read; its period ends the sentence only before a capital.
  // So is a crochet pattern's one stitch after cada (em cada pt: ponto).
  if (action == u.a_ponto && each) expansion = &u.e_ponto;
  if (action == u.a_ponto && !after_number && lang_common::text::word_before_in(r, u, start.get(), u.sharp_before)) {
    const PtrVar after = r.ptr_local(end.get());
    expansion = &u.e_ponto;
    if (r.consume(u.period, after) && small_word_after(r, u, after)) ending = Ending::title;
  }
  if (action == u.a_cavalo) unit(u.e_cavalo, nullptr, false);
  if (action == u.a_comprimido) unit(u.e_comprimido, nullptr, false);
  if (action == u.a_capsula) unit(u.e_capsula, nullptr, false);
  // The hectare after a slash is the one a yield is reckoned by (3.500
  // kg/ha: por hectare), where the slash and ha were named.
  if (action == u.a_hectare) unit(u.e_hectare, &u.e_hectare, true);
  if (action == u.a_hora_any) unit(u.e_hora, &u.e_hora_alone, false);
  if (action == u.a_hora) unit(u.e_hora, &u.e_hora_alone, true);
  // The m after a span's hours is its minutes (2h 15m, AR 00h 42m 44s:
  // metros was said).
  if (action == u.a_metro && after_number &&
      lang_common::text::after_span_hours(r, u, start, u.previous_word, u.span_hours))
    unit(u.e_minuto, nullptr, false);
  else if (action == u.a_metro)
    unit(u.e_metro, &u.e_metro_alone, true);
  // "seg" counts seconds after a number and is Monday elsewhere: a bracket
  // or a comma between them parts it from the number (das 9h às 18h (seg.
  // a sex.): segunda-feira), where segundos was said.
  if (action == u.a_segundo) {
    if (after_comma_or_bracket(r, u, start.get()) != 0)
      expansion = &u.e_segunda_feira;
    else
      unit(u.e_segundo, &u.e_segunda_feira, false);
  }
  // After a slash it is the second a rate is reckoned by (7.000 MB/s, 3
  // km/s: por segundo), where the letter was said.
  if (action == u.a_segundo_unit) unit(u.e_segundo, &u.e_segundo, true);
  // A page after a count is counted (20 pág./min: vinte páginas por
  // minuto), where página was said; before its number it is the page.
  // A statement's payment before what it pays, after its line's date too
  // (05/01 Pag. boleto, pag. fatura: pagamento), where página was said.
  if (action == u.a_pagina_counted && lang_common::text::word_after_period_in(r, u, end, u.paid_things) != 0) {
    expansion = &u.e_pagamento;
  } else if (action == u.a_pagina_counted) {
    unit(u.e_pagina, &u.e_pagina, false);
  }
  // A weekday after a plural article or its contraction is every such day
  // (aos dom., às seg.: aos domingos, às segundas-feiras), and so is one
  // joined to such a day (aos sáb. e dom.); there "dom" and "ter" are no
  // words, though the period ends the sentence; nor are they after another
  // day and a joint (sáb. e dom., de seg. a dom.).
  bool weekday = false;
#define POR_ABBR_WEEKDAY_ACTION(X, n) weekday = weekday || action == u.a_##n;
  POR_ABBR_WEEKDAYS(POR_ABBR_WEEKDAY_ACTION, X)
#undef POR_ABBR_WEEKDAY_ACTION
  weekday = weekday || action == u.a_segundo;
  const bool every_day =
      weekday && (lang_common::text::word_before_in(r, u, start.get(), u.every_day_before) ||
                  lang_common::text::words_before_in(r, u, start.get(), u.every_day_plural, u.every_day_joint));
  const bool day_joined =
      weekday && lang_common::text::words_before_in(r, u, start.get(), u.one_day, u.one_day_joint);
  // A month and its year after a slash (jan/2027, set/26) are the month
  // of that year, the word mar, set or dez before a slash no word: the
  // slash reads de, where it was named.
  bool month = false;
#define POR_ABBR_MONTH_ACTION(X, n) month = month || action == u.a_##n;
  POR_ABBR_MONTHS(POR_ABBR_MONTH_ACTION, X)
#undef POR_ABBR_MONTH_ACTION
  // A month's letters joined to the word before by a hyphen are that
  // word's second part (check-out, lay-out), no month: out read outubro.
  if (month) {
    uint32_t hyphen = 0;
    if (lang_common::text::numbers::spells_before(r, u.inp, start.get(), u.joining_hyphen, &hyphen)) {
      const uint32_t c = lang_common::text::numbers::char_before(r, u.inp, hyphen);
      if (c != 0 && r.token_is(c, u.letter)) return false;
    }
  }
  const PtrVar month_slash_end = r.ptr_local();
  const bool year_after =
      month && (lang_common::text::mark_before_digit(r, u, u.month_slash, end, month_slash_end) ||
                lang_common::text::mark_before_digit(r, u, u.month_period_slash, end, month_slash_end));
  // A reference's date with the month abbreviated between its day and its
  // year (acesso em 12 mar. 2023) has "de" on each side of the month, as
  // it is said; it read "doze março dois mil".
  const bool dated = month && after_number && year_after_period(r, u, end);
  // A month closing a span of months (jan-mar: janeiro a março) is the
  // month, though mar, set and dez are words too.
  const bool month_joined =
      month && lang_common::text::words_before_in(r, u, start.get(), u.one_month, u.month_joint);
#define POR_ABBR_AMBIGUOUS_CASE(X, n)                                                  \
  if (action == u.a_##n) {                                                             \
    if (!every_day && !day_joined && !month_joined && !year_after && r.call(u.ambiguous, end)) return false; \
    expansion = &u.e_##n;                                                              \
  }
  POR_ABBR_AMBIGUOUS(POR_ABBR_AMBIGUOUS_CASE, X)
#undef POR_ABBR_AMBIGUOUS_CASE
#define POR_ABBR_WEEKDAY_CASE(X, n) \
  if (expansion == &u.e_##n) expansion = &u.every_##n;
  if (every_day) {
    POR_ABBR_WEEKDAYS(POR_ABBR_WEEKDAY_CASE, X)
  }
#undef POR_ABBR_WEEKDAY_CASE
  // A catalogue's revised edition (2. ed. rev. e ampl.: edição revista),
  // where the revision's noun was said; elsewhere (rev. 3) the revision.
  if (action == u.a_revisao && lang_common::text::word_before_in(r, u, start.get(), u.edition_words))
    expansion = &u.revised;
  // máx. and mín. after their noun agree with it (temperatura mín.,
  // pressões máx.); after an article or a contraction they are the
  // adverb's (no mín. 75%: no mínimo), and with no word before, the
  // masculine (Máx. 3 pessoas). After e, ou or a comma they take the
  // form of the máx. or mín. a few words before, which named the noun
  // (temperatura mín. de 12 °C e máx. de 25 °C: máxima). After a
  // number's unit they are the adverb's too (20 mA máx.: no máximo), as
  // the unit is no noun they describe.
  const bool agreeing = action == u.a_maximo || action == u.a_minimo || action == u.a_externo ||
                        action == u.a_dianteiro || action == u.a_traseiro;
  const uint32_t word_at = agreeing ? r.context(start.get(), u.word, rvm::leftwards) : 0;
  uint32_t noun = word_at == 0 ? 0 : r.token_before(word_at, u.word);
  if (noun != 0 && lang_common::text::word_before_in(r, u, start.get(), u.units_before_extremes)) noun = 0;
  // Opening brackets before a number they are the adverb's, as at the
  // sentence's start (R$ 350/pessoa (mín. 4): mínimo quatro), where they
  // agreed with the noun outside the brackets.
  const PtrVar past_extreme = r.ptr_local(end.get());
  if (noun != 0 && r.consume(u.period, past_extreme) && number_after(r, u, past_extreme)) {
    const uint32_t opening = after_comma_or_bracket(r, u, start.get());
    if (opening != 0 && r.token_named(opening, u.open_bracket)) noun = 0;
  }
  if (noun != 0 && (lang_common::text::word_before_in(r, u, start.get(), u.extremes_joint) ||
                    lang_common::text::after_comma(r, u, start.get()))) {
    const uint32_t earlier = lang_common::text::word_earlier_at(r, u, start.get(), u.extremes_read, 8);
    if (earlier != 0) noun = earlier;
  }
  if (noun != 0 && !lang_common::text::word_before_in(r, u, start.get(), u.one_unit_before)) {
    const rvm::IntVar gender = r.int_local(), number = r.int_local();
    const PtrVar a = r.ptr_local(rvm::tok_left(noun)), b = r.ptr_local(rvm::tok_right(noun));
    bool agreed = false;
#define POR_ABBR_AGREEING_CASE(X, n)                                                      \
    if (action == u.a_##n) {                                                              \
      if (!agreed) r.call(u.gender_number, a, b, gender, number);                         \
      agreed = true;                                                                      \
      const bool fem = gender.get() == u.feminine.get(r);                                 \
      const bool pl = number.get() == u.plural_number.get(r);                             \
      if (fem || pl) expansion = fem ? (pl ? &u.fem_pl_##n : &u.fem_##n) : &u.pl_##n;     \
    }
    POR_ABBR_AGREEING(POR_ABBR_AGREEING_CASE, X)
#undef POR_ABBR_AGREEING_CASE
  }
  // próx. comes before its noun, which is not read yet: the article or
  // the determiner before it tells the gender and number (na próx.
  // estação: próxima, os próx. dias: próximos); without one, próximo.
  // So does últ. (a últ. parcela: última); with no such word before it,
  // the noun after that ends in a or as tells the feminine (Últ. entrada
  // às 17h: última), where the letters were read and the period cut the
  // sentence.
  if (action == u.a_ultimo) {
    const bool fem = lang_common::text::word_before_in(r, u, start.get(), u.feminine_before);
    const bool fem_pl = lang_common::text::word_before_in(r, u, start.get(), u.feminine_plural_before);
    const bool masc_pl = lang_common::text::word_before_in(r, u, start.get(), u.masculine_plural_before);
    const int ending = fem || fem_pl || masc_pl ? 0 : noun_ending_after(r, u, end);
    if (fem || ending == 1) expansion = &u.e_ultima;
    if (fem_pl || ending == 2) expansion = &u.e_ultimas;
    if (masc_pl) expansion = &u.e_ultimos;
  }
  if (action == u.a_proximo) {
    if (lang_common::text::word_before_in(r, u, start.get(), u.feminine_before)) expansion = &u.e_proxima;
    if (lang_common::text::word_before_in(r, u, start.get(), u.feminine_plural_before)) expansion = &u.e_proximas;
    if (lang_common::text::word_before_in(r, u, start.get(), u.masculine_plural_before)) expansion = &u.e_proximos;
  }
  // A name at the sentence's start ("Ed"), the abbreviation elsewhere and
  // where nothing stands left of it.
  if (action == u.a_edificio) {
    // Without its period before a capitalised word it is the name Ed (Ed
    // Motta canta, o cantor Ed Motta), where the building was read.
    if (!r.consume(u.period, r.ptr_local(end.get())) && capitalised_word_after(r, u, end)) return false;
    const uint32_t origin = u.sentence_origin.get(r);
    if (origin != 0 && r.token_before(start.get(), u.inp) != 0 && r.only_marks_between(origin, start.get(), u.inp) &&
        r.call(u.ambiguous, end))
      return false;
    expansion = &u.e_edificio;
    // Before a number it is a work's edition, as a citation writes it
    // (Memórias. Ed. 3), where the building was read; a building is
    // named by a word (Ed. Atlântico).
    const PtrVar after = r.ptr_local(end.get());
    if (r.consume(u.period, after) && number_after(r, u, after)) expansion = &u.e_edicao;
  }
  if (our_lady || our_lord) {
    expansion = our_lady ? &u.e_nossa : &u.e_nosso;
    ending = Ending::title;
  }
  // A capital D with its period before a name is the title of a monarch,
  // a noble or a lady (D. Pedro II, D. João VI: dom; D. Maria, D.
  // Leopoldina: dona, by the name's last a), where the letter was named:
  // opening the sentence, or after an article, a preposition or e (a D.
  // Maria, de D. Pedro). After any other word it is a name's initial or
  // a letter (Ana D. Souza, J. D. Salinger, a letra D. Depois), and so is
  // it where no name follows.
  if (action == u.a_dom) {
    const PtrVar after = r.ptr_local(end.get());
    if (!r.consume(u.period, after) || lang_common::text::pass_all(r, u.blank, after) == 0) return false;
    uint32_t c = r.next_token(after.get(), u.inp), last = 0;
    if (c == 0 || !r.token_is(c, u.upper)) return false;
    for (int n = 0; n < kMaxNameLetters && c != 0 && r.token_is(c, u.letter); ++n) {
      last = c;
      c = r.next_token(rvm::tok_right(c), u.inp);
    }
    const uint32_t word_at = r.context(start.get(), u.word, rvm::leftwards);
    const uint32_t previous = word_at == 0 ? 0 : r.token_before(word_at, u.word);
    if (previous != 0 && !lang_common::text::word_before_in(r, u, start.get(), u.title_before)) return false;
    expansion = last != 0 && r.token_named(last, u.feminine_end) ? &u.e_dona : &u.e_dom;
    ending = Ending::title;
  }
  // A capital R with its period is a name's initial (J. R. Silva) but
  // the street after the word that puts a street's name in a sentence (na
  // R. Augusta, pela R. da Paz), and opening the sentence or a bracket
  // there before the da or das of a street's name ((R. das Flores)), or
  // after a comma, a place's name before its street (Salão Villa Verde, R.
  // das Flores).
  if (action == u.a_rua) {
    const bool opens_street = (opens_sentence_or_bracket(r, u, start.get()) ||
                               lang_common::text::after_comma(r, u, start.get())) &&
                              lang_common::text::word_after_period_in(r, u, end, u.street_name_joints) != 0;
    if (!opens_street && !lang_common::text::word_before_in(r, u, start.get(), u.before_street)) return false;
    expansion = &u.e_rua;
    ending = Ending::title;
  }
  // "Ref." after "com" (com ref. ao pedido), heading a line before its
  // colon (Ref.: pedido 12), or before the number it refers to (a ref. 5)
  // or a word in small letters (ref. conta de luz), whose period ends no
  // sentence, as a series word's does not.
  if (action == u.a_referencia) {
    const PtrVar after = r.ptr_local(end.get());
    const bool period = r.consume(u.period, after);
    const bool numbered = period && number_after(r, u, after);
    const bool heading = period && r.consume(u.ref_colon, after);
    const bool small_after = period && !heading && small_word_after(r, u, after);
    const bool coded = period && !heading && code_after(r, u, after);
    if (!heading && !numbered && !small_after && !coded && !left_context(r, u, start)) return false;
    expansion = &u.e_referencia;
    if (numbered || small_after || coded) ending = Ending::title;
  }
  // A catalogue's updated edition after its edition's or its revised word,
  // or after e and one of them (2. ed. rev. atual. e ampl., ed. rev. e
  // atual.: atualizada), where atual was said and its period cut the
  // sentence; elsewhere the word (o preço atual.).
  if (action == u.a_atualizada) {
    const PtrVar after = r.ptr_local(end.get());
    if (!r.consume(u.period, after) ||
        !(lang_common::text::word_before_in(r, u, start.get(), u.updated_after) ||
          lang_common::text::words_before_in(r, u, start.get(), u.updated_after, u.edition_joint)))
      return false;
    expansion = &u.e_atualizada;
    if (small_word_after(r, u, after)) ending = Ending::title;
  }
  // "cat." and "Ag." only before what they name, a letter or a number
  // (cat. B, Ag. 1234); elsewhere the letters (o cat.). "alt." only before
  // its measure (alt. 1,20 m): the keyboard's Alt stays as written.
  // "tam." as "cat." (tam. M, tam. 42); "desc." only before its amount
  // (desc. 15%), a ticket's seat before its number (cad. 15) and a
  // citation's "v." and "n." before theirs (v. 12, n. 3), as "alt.".
  // A register's leaf number with its v against it (fl. 45v: folha
  // quarenta e cinco verso) is the leaf's back, where the letter was
  // named; with its period after it, v. stays the volume.
  if (action == u.a_volume_cited && after_number &&
      lang_common::text::word_earlier_in(r, u, start.get(), u.leaf_words, kLeafWordReach) &&
      !r.consume(u.period, r.ptr_local(end.get())))
    expansion = &u.e_verso;
  // A staff member's or a student's registration before its number (agente
  // mat. 4521: matrícula), where the subject was read or the period cut
  // the sentence; before a word, and before a report's mark with its
  // decimals (Mat. 7,0), it stays the subject.
  if (action == u.a_matematica) {
    const PtrVar after = r.ptr_local(end.get());
    if (r.consume(u.period, after) && lang_common::text::pass_all(r, u.blank, after) > 0) {
      uint32_t digits_end = 0;
      if (lang_common::text::numbers::digit_run(r, u, after.get(), &digits_end) > 0 &&
          !lang_common::text::numbers::spells(r, u.inp, digits_end, u.comma, nullptr))
        expansion = &u.e_matricula;
    }
  }
  // A bicycle's speeds after their count, a gear's word a few words before
  // (cassete Shimano 11v, câmbio 21v: onze velocidades), where the letter
  // was named.
  if (action == u.a_volume_cited && after_number && expansion != &u.e_verso &&
      lang_common::text::word_earlier_in(r, u, start.get(), u.gear_words, kGearWordReach))
    unit(u.e_velocidade, nullptr, false);
  // After a count v. counts a work's volumes where a catalogue's comma
  // follows its period (2 v., 23 cm: dois volumes), where the letter was
  // named; elsewhere a small v after a number may be a voltage's.
  if (action == u.a_volume_cited && expansion != &u.e_verso && expansion != &u.e_velocidade) {
    const PtrVar after = r.ptr_local(end.get());
    if (r.consume(u.period, after) && r.consume(u.comma, after)) unit(u.e_volume, nullptr, false);
  }
  // Born and died before their years in a family record, in the
  // feminine after a woman's name (Maria Souza, n. 1901: nascida).
  if (action == u.a_falecido && !family_record_year(r, u, start, end, true)) return false;
  if (action == u.a_numero_cited && family_record_year(r, u, start, end, false)) expansion = &u.e_nascido;
  // f. after her year of birth is hers too (Ana Lima (n. 1850, f. 1920)).
  if ((expansion == &u.e_nascido || action == u.a_falecido) &&
      (womans_name_before(r, u, start) ||
       (action == u.a_falecido &&
        lang_common::text::word_earlier_in(r, u, start.get(), u.born_feminine, kLeafWordReach))))
    expansion = expansion == &u.e_nascido ? &u.e_nascida : &u.e_falecida;
  const bool height = expansion != &u.e_verso && expansion != &u.e_volume && expansion != &u.e_velocidade &&
                      (action == u.a_altura || action == u.a_desconto || action == u.a_cadeira ||
                       action == u.a_volume_cited || action == u.a_numero_cited || action == u.a_inventario ||
                       action == u.a_largura);
  if (action == u.a_categoria || action == u.a_agencia || action == u.a_tamanho || height) {
    const PtrVar after = r.ptr_local(end.get());
    if (!r.consume(u.period, after)) return false;
    lang_common::text::pass_all(r, u.blank, after);
    // Before a number's sign cat. is a catalogue's (cat. nº 245: catálogo
    // número), where it cut the sentence.
    bool numbered = false;
    // So is an inventory's (inv. nº 45: inventário número).
    for (const Text& sign : u.number_signs)
      numbered = numbered || ((action == u.a_categoria || action == u.a_inventario) && r.consume(sign, after));
    if (numbered && action == u.a_categoria) expansion = &u.e_catalogo;
    // A measure's label in brackets after it (45 cm (alt.) x 30 cm
    // (larg.): altura, largura), where the period cut the sentence.
    const uint32_t closing = r.next_token(after.get(), u.inp);
    const bool labelled = (action == u.a_altura || action == u.a_largura) && closing != 0 &&
                          r.token_is(closing, u.close_paren);
    if (!numbered && !labelled && !number_after(r, u, after) &&
        (height || !lang_common::text::lone_capital_at(r, u.inp, u.upper, u.letter, after.get())))
      return false;
  }
  // After "Insc." Est. and Mun. name the registration's kind (Insc. Est.:
  // inscrição estadual), and Est. the state's after a school, a road or an
  // office (Escola Est.: escola estadual); elsewhere Est. is the road and
  // Mun. a letter run.
  const bool registration = (action == u.a_estrada || action == u.a_municipal) &&
                            lang_common::text::word_before_in(r, u, start.get(), u.registration);
  if (registration) expansion = action == u.a_estrada ? &u.e_estadual : &u.e_municipal;
  if (action == u.a_estrada && lang_common::text::word_before_in(r, u, start.get(), u.state_run))
    expansion = &u.e_estadual;
  if (action == u.a_municipal && !registration) return false;
  // An auction lot's estimate before its price (est. R$ 2.000, Est. US$
  // 500): estimativa, where the letters were read as a word or the road
  // was said; elsewhere a small est. stands for too many words.
  if (action == u.a_estimativa || action == u.a_estrada) {
    const PtrVar price = r.ptr_local(end.get());
    const bool priced = r.consume(u.period, price) && lang_common::text::pass_all(r, u.blank, price) > 0 &&
                        ::ptbr::text::money_sign_after(r, u, price.get()) != 0;
    if (action == u.a_estimativa && !priced) return false;
    if (priced) expansion = &u.e_estimativa;
  }
  // A value's abbreviation before its amount (cond. R$ 800, aprox. US$
  // 5), and an invoice's count of units before its price (1 un. R$ 350):
  // the capital of the money sign opens no sentence. The amount's digits
  // are not read in yet when the period is judged.
  bool before_amount = false;
  if ((ending == Ending::plain || ending == Ending::plural) && r.in_set(u.before_amount, u.inp, start, end)) {
    const PtrVar after = r.ptr_local(end.get());
    before_amount = r.consume(u.period, after) && lang_common::text::pass_all(r, u.blank, after) > 0 &&
                    ::ptbr::text::money_sign_after(r, u, after.get()) != 0;
  }
  if (hemisphere != nullptr) {
    expansion = hemisphere;
    ending = Ending::plain;
  }
  const PtrVar at = r.ptr_local(start.get()), to = r.ptr_local(end.get());
  if (action == u.a_quilowatt_hora) {
    // The unit of the second part, its joint before it and the first part
    // before that; the plural ending closes the whole.
    if (!r.insert(u.e_kwh_unit, at, to)) return false;
    r.insert_after(u.e_kwh_joint, at);
    r.insert_after(u.e_kwh_first, at);
    ending = Ending::plural;
  } else if (expansion == nullptr || !r.insert(*expansion, at, to)) {
    return false;
  }
  // The period before a firm's form goes with the abbreviation: left in,
  // it would end the sentence there, or make the form's letters the tail
  // of a run of initials.
  if (firm_period_end != 0) {
    const PtrVar period_end = r.ptr_local(firm_period_end);
    r.erase(u.inp, to, period_end);
  }
  if (ending == Ending::title || before_amount) u.period_flag.set(r, int16_t{1});
  // Two weekdays joined by a hyphen are a span of days (seg-sex, seg.-sex.:
  // segunda a sexta); the hyphen said nothing. The first day's period goes
  // with the hyphen. So are two months (a seed packet's out.-dez.: outubro
  // a dezembro).
  if ((weekday && !every_day) || month) {
    const PtrVar from = r.ptr_local(to.get()), next = r.ptr_local(), next_end = r.ptr_local();
    r.consume(u.period, from);
    if (r.consume(u.day_hyphen, from)) {
      next.set(r, from.get());
      next_end.set(r, from.get());
      for (uint32_t c; (c = r.next_token(next_end.get(), u.inp)) != 0 && r.token_is(c, u.letter);)
        next_end.set(r, rvm::tok_right(c));
      const int32_t next_action = next_end.get() == next.get() ? -1 : r.lookup(u.abbreviations, next, next_end);
      bool next_weekday = next_action == u.a_segundo;
#define POR_ABBR_NEXT_WEEKDAY(X, n) next_weekday = next_weekday || next_action == u.a_##n;
      POR_ABBR_WEEKDAYS(POR_ABBR_NEXT_WEEKDAY, X)
#undef POR_ABBR_NEXT_WEEKDAY
      bool next_month = false;
#define POR_ABBR_NEXT_MONTH(X, n) next_month = next_month || next_action == u.a_##n;
      POR_ABBR_MONTHS(POR_ABBR_NEXT_MONTH, X)
#undef POR_ABBR_NEXT_MONTH
      const PtrVar hyphen_at = r.ptr_local(to.get());
      if (weekday ? next_weekday : next_month) r.insert(u.day_span, hyphen_at, next);
    }
  }
  if (dated) {
    r.insert_after(u.month_year_joint, at);
    r.insert_before(u.month_year_joint, to);
    ending = Ending::title;
  }
  // A month and its year after a slash (jan/2027, set/26) are the month
  // of that year: the slash reads de, where it was named.
  if (year_after) {
    const PtrVar slash_at = r.ptr_local(to.get());
    r.insert(u.month_year_joint, slash_at, month_slash_end);
  }
  // A unit after a slash counts nothing: it is the one unit the amount
  // before is reckoned by (R$ 3,99/kg: por quilograma, not quilogramas).
  // Nor does one after an article or "por" (R$ 4 o kg, 3 reais por km),
  // nor one before the number it marks (BR-116, km 45: the milestone),
  // its period between (carr. 2: a pattern's row two, carreiras was said).
  const PtrVar past_period = r.ptr_local(to.get());
  auto one_unit = [&] {
    return lang_common::text::word_before_in(r, u, start.get(), u.one_unit_before) || number_after(r, u, to) ||
           (r.consume(u.period, past_period) && number_after(r, u, past_period));
  };
  // A unit right after a price's words is the one the price is asked for
  // (R$ 12,99 kg: doze reais e noventa e nove centavos o quilograma), as a
  // shelf label writes it, where quilogramas was said.
  const bool per_price = ending == Ending::plural && !after_slash &&
                         lang_common::text::word_before_in(r, u, start.get(), u.price_before);
  if (per_price)
    r.insert_after(r.in_set(u.price_feminine, u.inp, at, to) ? u.price_article_feminine : u.price_article, at);
  else if (ending == Ending::plural && !after_slash && (after_number || !one_unit())) r.call(u.plural, at, to);
  r.call(u.uppercase, at, capital);
  return true;
}

#define ADD_POR_PLURAL_USES(X)              \
  X(Short, singular, "read_singular")       \
  X(Short, ordinal, "read_ordinal")         \
  X(Short, no, "flag_no")                   \
  X(Text, ending, "text.plural")
RVM_USES(AddPorPluralUses, ADD_POR_PLURAL_USES);

// The plural ending right before end, unless the number before reads as
// one or is an ordinal, which counts nothing (o 1º km: the first
// kilometre).
bool add_por_plural(rvm::Rule& r, const AddPorPluralUses& u, PtrVar, PtrVar end) {
  if (u.singular.get(r) == u.no.get(r) && u.ordinal.get(r) == u.no.get(r)) r.insert_before(u.ending, end);
  return true;
}

#define ABBR_HOOK_USES(X) POR_VARIANT_HOOK_USES(X, "por_abbr")
RVM_USES(AbbrHookUses, ABBR_HOOK_USES);

}  // namespace
}  // namespace abbreviations

// The weekday's and the agreeing adjective's tests hold cells of their own,
// and so does each size test's walk over a number's thousands.
RVM_SHARED_DECL(por_abbr);
constexpr ::rvm::SharedRule por_abbr_rule = ::rvm::shared_rule<abbreviations::por_abbr, 38>("por_abbr");
RVM_SHARED_AS(add_por_plural, abbreviations::add_por_plural);
// The abbreviation's third pointer is passed over.
RVM_SHARED_AS(abbr, (lang_common::frame::language_making_hook<abbreviations::AbbrHookUses, rvm::PtrVar>));

}  // namespace ptbr::letters
