// Text read as a reader would read it aloud, through the sentence loop of
// each Spanish program: abbreviations and the signs of numbers said as
// their words, the number a written shape stands for, the article a clock
// time already has.
#include <string>

#include "Engine/Languages/esmx61/esmx61_program.h"
#include "tests/Engine/Languages/eses61/text_road.h"

namespace {

using eses61_test::TextRoad;

class MexicanRoad : public TextRoad {
 protected:
  MexicanRoad() : TextRoad(esmx61::kDialect) {}
};

// Each text (Windows-1252) is read into its sentences' words.
TEST_F(TextRoad, CastilianReadsAbbreviationsAndSignsAsWords) {
  expect_sentences({
      {"Vivo en el n.\xba 5.", "[vivo en el n\xfamero cinco]"},
      // A token's period is its own where the sentence goes on after it.
      {"Vive en el n\xfam. 5 de la calle.", "[vive en el n\xfamero cinco de la calle]"},
      // An abbreviation of two parts: the text read so far ends at its
      // first period, so its last part's period is judged only once the
      // words after it are read; it ends the sentence before a capital and
      // at the text's end, and nothing is lost after it.
      {"Hay frutas, p. ej. peras.", "[hay frutas por ejemplo peras]"},
      {"Paga p. ej. por eso.", "[paga por ejemplo por eso]"},
      {"P. ej. 5 euros, p.ej. 3.", "[por ejemplo cinco euros por ejemplo tres]"},
      {"Es esto, p. ej. Luego vino.", "[es esto por ejemplo][luego vino]"},
      {"Es esto, p. ej.", "[es esto por ejemplo]"},
      {"Vea el ej. 3 ahora.", "[vea el ejemplo tres ahora]"},
      // Abbreviations read mid-sentence; vs. goes before a name as a
      // title does, and its period ends nothing.
      {"Gire a la dcha. y siga.", "[gire a la derecha y siga]"},
      {"Es el m\xe1x. de la C\xed" "a. hoy.", "[es el m\xe1ximo de la compa\xf1\xed" "a hoy]"},
      {"Fue Madrid vs. Barcelona.", "[fue madrid versus barcelona]"},
      // The period stays the abbreviation's where brackets or quotes close
      // round it before the words go on.
      {"Compr\xf3 pan (y leche, etc.) ayer.", "[compr\xf3 pan y leche etc\xe9tera ayer]"},
      {"Lo dijo \xabp. ej.\xbb ayer; (etc.) Luego.", "[lo dijo por ejemplo ayer][etc\xe9tera][luego]"},
      // And where the words after the blank open with a sign: a small
      // letter after it goes on with the sentence, a capital ends it.
      {"Dijo con Ud. \xa1ven! y calla.", "[dijo con usted ven y calla]"},
      {"Dijo p. ej. \xab\xbfy t\xfa?\xbb sin mirar.", "[dijo por ejemplo y t\xfa sin mirar]"},
      {"Vino con Ud. \xbfVienes?", "[vino con usted][vienes]"},
      // A dash after an abbreviation's period and its blank: the text read
      // so far ends at the dash, so the period ends its sentence, and the
      // words after the dash open the next, nothing lost.
      {"Dijo etc. \x97 \xbfpor qu\xe9? y se fue.", "[dijo etc\xe9tera][por qu\xe9 y se fue]"},
      {"Hace 35 \xb0" "C.", "[hace treinta y cinco grados celsius]"},
      {"Hace 1 \xba" "C.", "[hace un grado celsius]"},
      // The indicator written for the degree sign after a or hasta (it read
      // doscent\xe9simo vig\xe9simo); a place keeps its ordinal.
      {"Hornea a 220\xba, gira hasta 90\xba y pasa a 2\xba; el 150\xba aniversario, rumbo 270\xba.",
       "[hornea a doscientos veinte grados gira hasta noventa grados y pasa a segundo][el cent\xe9simo "
       "quincuag\xe9simo aniversario rumbo doscientos setenta grados]"},
      // So after a prescription's axis or de (cent\xe9simo octog\xe9simo, nonag\xe9simo were said).
      {"Lente con eje 180\xba y escuadra de 90\xba.",
       "[lente con eje ciento ochenta grados y escuadra de noventa grados]"},
      // Before an angle's minutes it is a degree's after any number (an ordinal
      // was read, and the zero's sign went unsaid); a place's minutes keep it.
      {"Cumbre: 42\xba 38' 15\", 0\xba 2' 30\" y 42\xba" "38'; fue 5\xba, a 2' del primero.",
       "[cumbre][cuarenta y dos grados treinta y ocho minutos quince segundos cero grados dos minutos treinta "
       "segundos y cuarenta y dos grados treinta y ocho minutos][fue quinto a dos minutos del primero]"},
      // A compass letter after an angle's minutes or seconds is its point (ene and o were said).
      {"Est\xe1 a 42\xb0 38' 15\" N y 3\xba 42' O.",
       "[est\xe1 a cuarenta y dos grados treinta y ocho minutos quince segundos norte y tres grados cuarenta "
       "y dos minutos oeste]"},
      // And before a coordinate's degrees; a place's ordinal keeps the letter.
      {"Sale de N 42\xba 38' / O 0\xba 2' y de W 3\xb0 42'; fila N 12\xba.",
       "[sale de norte cuarenta y dos grados treinta y ocho minutos barra oeste cero grados dos minutos y de "
       "oeste tres grados cuarenta y dos minutos][fila ene duod\xe9" "cimo]"},
      // The points between the compass's (their letters were spelled), and a
      // church before its saint (its period cut the sentence).
      {"Viento NNE 12 km/h, rachas del OSO; boda en la Igl. de San Juan.",
       "[viento nornoreste doce kil\xf3metros por hora rachas del oestesuroeste][boda en la iglesia de san juan]"},
      // A council before its town and a label's vitamin before its letter
      // (their periods cut the sentence).
      {"Edicto: el Ayto. de Soria expone el plan.", "[edicto][el ayuntamiento de soria expone el plan]"},
      {"Lleva vit. D y Vit. C hoy.", "[lleva vitamina de y vitamina ce hoy]"},
      // A log's knots after a number (ka ene was spelled).
      {"Navega a 12 kn, luego a 1 kn.", "[navega a doce nudos luego a un nudo]"},
      // A print run's copies after a number (ejemplo was said); an example elsewhere.
      {"Tirada 10.000 ej. y 1 ej. suelto; ver ej. 3.",
       "[tirada diez mil ejemplares y un ejemplar suelto][ver ejemplo tres]"},
      // A forecast's gust and a route's gradient are feminine (m\xe1ximo was said), and an optician's
      // sphere is read (its period cut the sentence); the right eye is spelled.
      {"Racha m\xe1x. 65 km/h, pendiente m\xe1x. 12 %; OD -2,25 esf. -0,50 cil.",
       "[racha m\xe1xima sesenta y cinco kil\xf3metros por hora pendiente m\xe1xima doce por ciento][o de menos dos "
       "coma veinticinco esfera menos cero coma cincuenta cilindros]"},
      // Written before its power, the cylinder is the one the power is of
      // (cilindros was said after the sphere's number, the letters before
      // none); an engine's after their count are its cylinders.
      {"Esf. +0,75 Cil. -1,00; lente cil. -0,50; motor de 4 cil.",
       "[esfera m\xe1s cero coma setenta y cinco cilindro menos uno coma cero cero][lente cilindro menos cero coma "
       "cincuenta][motor de cuatro cilindros]"},
      // The other scale, and the title written with its ordinal indicator
      // (the letters were read: efe, de punto).
      {"Hornea a 350 \xba" "F; la Sra. D.\xaa Ana.",
       "[hornea a trescientos cincuenta grados fahrenheit][la se\xf1ora do\xf1" "a ana]"},
      // The obituary's Q.E.P.D. (its letters were spelled).
      {"Falleci\xf3 Juan, Q.E.P.D. Lo lloran.", "[falleci\xf3 juan que en paz descanse][lo lloran]"},
      // Fahrenheit's as Celsius's (grados efe was read).
      {"Hace 68 \xb0" "F o 1 \xba" "F.", "[hace sesenta y ocho grados fahrenheit o un grado fahrenheit]"},
      {"Gire a la izq.", "[gire a la izquierda]"},
      {"Aprox. la mitad vino.", "[aproximadamente la mitad vino]"},
      {"Lea el cap. 3.", "[lea el cap\xedtulo tres]"},
      {"V\xe9" "anse las p\xe1gs. 10 y 11.", "[v\xe9" "anse las p\xe1ginas diez y once]"},
      {"Abre el vie. 3 de oct. de 2024.", "[abre el viernes tres de octubre de dos mil veinticuatro]"},
      // A minus before a number is said, after a time-zone code too.
      {"Hace -5 grados.", "[hace menos cinco grados]"},
      {"Es UTC-6 y GMT-3.", "[es u te ce menos seis y ge eme te menos tres]"},
      // After an ordinal the next number is a cardinal again.
      {"El 1.\xba de mayo llegaron 1.500 personas.", "[el primero de mayo llegaron mil quinientas personas]"},
      {"Vive en el 3.\xba, a 5 min.", "[vive en el tercero a cinco minutos]"},
      // A share keeps its decimals before the percent sign; a weight its thousands.
      {"Sac\xf3 el 3,679% y el 2,5 %; pesa 3,679 kg.",
       "[sac\xf3 el tres coma seiscientos setenta y nueve por ciento y el dos coma cinco por ciento]"
       "[pesa tres mil seiscientos setenta y nueve kilos]"},
      // An NIE's control letter against its digits: its opening Y is the letter, not the word y.
      {"NIE Y-1234567L.", "[nie i griega un mill\xf3n doscientos treinta y cuatro mil quinientos sesenta y siete ele]"},
      // A middle dot between two numbers is the product's (punto medio was
      // said), and a lone J or C after a power of ten the physicist's unit
      // (jota, ce); elsewhere the dot, the letters and the era's C stay.
      {"Son 2,4\xb7" "10\xb3 J y 1,6\xd7" "10 elevado a -19 C; 3\xb7" "4 = 12.",
       "[son dos coma cuatro por diez al cubo julios y uno coma seis por diez elevado a menos diecinueve culombios]"
       "[tres por cuatro igual a doce]"},
      {"Fila 5 C, portal J, P\xe9rez\xb7G\xf3mez, a\xf1o 50 a. C.",
       "[fila cinco ce portal jota p\xe9rez punto medio g\xf3mez a\xf1o cincuenta antes de cristo]"},
      // The text's own elevado raises no base (culombios was said).
      {"Elevado a 3 C.", "[elevado a tres ce]"},
      {"Veo la TV.", "[veo la te uve]"},
  });
}

TEST_F(MexicanRoad, MexicanReadsAbbreviationsNumbersAndTimesAsWords) {
  expect_sentences({
      {"Vive en la Av. Reforma.", "[vive en la avenida reforma]"},
      {"Vive en la Col. Roma.", "[vive en la colonia roma]"},
      {"Compr\xf3 pan (y leche, etc.) ayer.", "[compr\xf3 pan y leche etc\xe9tera ayer]"},
      {"Dijo con Ud. (\xbfpor qu\xe9?) sin mirar.", "[dijo con usted por qu\xe9 sin mirar]"},
      // The cabbage is no colonia.
      {"Compr\xe9 una col y pan.", "[compr\xe9 una col y pan]"},
      {"Abre el lun. 3 de nov.", "[abre el lunes tres de noviembre]"},
      {"Abre a las 9 hrs.", "[abre a las nueve horas]"},
      // The indicator of primer and tercer.
      {"Es el 3.er piso.", "[es el tercer piso]"},
      // Whatever follows them (primero was read before y).
      {"Recogida el 1.er y 3.er martes.", "[recogida el primer y tercer martes]"},
      // A code's zero is kept past the hyphen Mexican names (e guion cuatro
      // was read); a number's hyphen leads no code.
      {"Error E-04 en la p\xe1g. 5-05.", "[error e guion cero cuatro en la p\xe1gina cinco guion cinco]"},
      // And of the ordinal word's last two letters.
      {"Qued\xf3 en 2do lugar por 1ra vez.", "[qued\xf3 en segundo lugar por primera vez]"},
      // Mexico writes the decimals after a point, and says it, and the
      // thousands after a comma; money keeps its cents.
      {"Son 3.5 millones.", "[son tres punto cinco millones]"},
      {"Cuesta $3.75 hoy.", "[cuesta tres pesos con setenta y cinco centavos hoy]"},
      // Two decimals after the point are no clock time, which Mexico
      // writes with the colon; a blank parts thousands too.
      {"Mide 1.75 m y sube 2.45 %.",
       "[mide uno punto setenta y cinco metros y sube dos punto cuarenta y cinco por ciento]"},
      // Its point before three digits and the percent sign too; the comma still parts thousands.
      {"Sac\xf3 el 3.679% y 3,679 %.",
       "[sac\xf3 el tres punto seiscientos setenta y nueve por ciento y tres mil seiscientos setenta y nueve "
       "por ciento]"},
      {"NIE Y-1234567L.", "[nie ye un mill\xf3n doscientos treinta y cuatro mil quinientos sesenta y siete ele]"},
      {"Son 3 000 pesos.", "[son tres mil pesos]"},
      // The $ of a dollar's code is no peso.
      {"Cuesta US$ 100 o USD 90.", "[cuesta cien d\xf3lares o noventa d\xf3lares]"},
      {"Cuesta 10 US$ y no 10 $.", "[cuesta diez d\xf3lares y no diez pesos]"},
      {"Hace 35 \xb0" "C.", "[hace treinta y cinco grados celsius]"},
      {"Llega a las 5 p.m.", "[llega a las cinco de la tarde]"},
      // The article the text gives a clock time is its only one.
      {"Llega a la 1:45.", "[llega a la una y cuarenta y cinco]"},
      {"Hace -5 grados.", "[hace menos cinco grados]"},
      // A time-zone code's offset keeps its minus (it was guion).
      {"Es UTC-6 y GMT-3.", "[es u te ce menos seis y ge eme te menos tres]"},
      {"El 1.\xba de mayo llegaron 1.500 personas.", "[el primero de mayo llegaron mil quinientas personas]"},
      {"Vive en el 3.\xba, a 5 min.", "[vive en el tercero a cinco minutos]"},
      // A television's TV (te ve chica was its v's spelling name).
      {"Veo la TV.", "[veo la te ve]"},
  });
}

// The dollar's letter forms: its code before the amount or after it, and
// the $US that tells the dollar from a local $ (it was once read dolar us,
// or peso us in Mexico, before the number; after it, 10 US$ was us pesos
// and 10 USD u ese de).
#define DOLLAR_CODE_READINGS                                                                   \
  {"Cuesta $US 50.", "[cuesta cincuenta d\xf3lares]"},                                         \
  {"Cuesta $US. 1,50.", "[cuesta un d\xf3lar con cincuenta centavos]"},                        \
  {"Cuesta $US50 y USD 5.", "[cuesta cincuenta d\xf3lares y cinco d\xf3lares]"},               \
  {"Cuesta 10 US$ hoy y 1 USD.", "[cuesta diez d\xf3lares hoy y un d\xf3lar]"},                \
  {"Cuesta 10USD, no 10 US.", "[cuesta diez d\xf3lares no diez u ese]"},                      \
  /* The euro's and the peso's codes after the amount (they were read as a decimal before euros). */ \
  {"Debe -34 EUR y 150 MXN.", "[debe menos treinta y cuatro euros y ciento cincuenta pesos]"}, \
  /* After a size's word US is its scale, spelled (siete d\xf3lares was said). */                  \
  {"Talla US 9 y EU 42; cuesta US 50.", "[talla u ese nueve y e u cuarenta y dos][cuesta cincuenta d\xf3lares]"}, \
  /* A bill's M.N. names the peso once, its last point ending no sentence before a small letter. */   \
  {"Pago $1,250.00 M.N. en efectivo y $5 M.N. Gracias.",                                          \
   "[pago mil doscientos cincuenta pesos con cero centavos en efectivo y cinco pesos][gracias]"}

TEST_F(TextRoad, CastilianReadsTheDollarsLetterForms) {
  expect_sentences({DOLLAR_CODE_READINGS,
                    {"Cargo de -34,99 EUR.",
                     "[cargo de menos treinta y cuatro euros con noventa y nueve c\xe9ntimos]"},
                    // The peso's code after the $ names the peso (d\xf3lares ... pesos was said).
                    {"Cobra $12,500.50 MXN y $100 MXN.",
                     "[cobra doce mil quinientos pesos con cincuenta centavos y cien pesos]"},
                    // So does its moneda nacional's MN (millas n\xe1uticas was said after the cents).
                    {"Cobra $450.00 MN.", "[cobra cuatrocientos cincuenta pesos con cero centavos]"}});
}

TEST_F(MexicanRoad, MexicanReadsTheDollarsLetterForms) {
  expect_sentences({DOLLAR_CODE_READINGS,
                    {"Son 150.50 MXN.", "[son ciento cincuenta pesos con cincuenta centavos]"}});
}

// An amount with a scale word after it counts the scale word: the unit
// follows it with de (it was read dos euros millones), in the plural and
// with the scale word's masculine (doscientos millones de libras); a
// currency the text names after it is said once; a word between them
// leaves the unit after the digits.
#define SCALE_AMOUNT_READINGS                                                                  \
  {"Son \x80" "2 millones.", "[son dos millones de euros]"},                                   \
  {"Son \xa3" "200 millones y \xa3" "1 mill\xf3n.",                                            \
   "[son doscientos millones de libras y un mill\xf3n de libras]"},                            \
  {"Son \x80" "3 mil millones.", "[son tres mil millones de euros]"},                          \
  {"Son \x80" "2 millones de euros.", "[son dos millones de euros]"},                          \
  {"Son \x80" "2 en millones.", "[son dos euros en millones]"}

// Decimals before the scale word are read with either separator, and two
// of them are no cents (they read un dólar punto cinco millones, un peso
// con veinticinco centavos millones, and in Mexico euro's comma nothing).
TEST_F(TextRoad, CastilianReadsTheUnitOfAnAmountAfterItsScaleWord) {
  expect_sentences({SCALE_AMOUNT_READINGS,
                    {"Son \x80" "1,5 millones.", "[son uno coma cinco millones de euros]"},
                    {"Son $1.5 millones y $1,25 millones.",
                     "[son uno coma cinco millones de d\xf3lares y uno coma veinticinco millones de d\xf3lares]"}});
}

TEST_F(MexicanRoad, MexicanReadsTheUnitOfAnAmountAfterItsScaleWord) {
  expect_sentences({SCALE_AMOUNT_READINGS,
                    {"Cost\xf3 $2 millones y $1.5 millones.",
                     "[cost\xf3 dos millones de pesos y uno punto cinco millones de pesos]"},
                    {"Son \x80" "1,5 millones y $1.25 millones.",
                     "[son uno punto cinco millones de euros y uno punto veinticinco millones de pesos]"}});
}

// A thousand's k against the number is read as the amount written out
// (it was treinta y cinco ka, and $25k dólares veinticinco ka), in
// money with its currency after it, and with either decimal separator; a
// capital K away from a currency (a screen's 4K), a k apart from its number
// or before more letters keeps its reading.
#define THOUSAND_K_READINGS                                                                  \
  {"Cobra 35k al a\xf1o, 1k o 25K \x80.",                                                     \
   "[cobra treinta y cinco mil al a\xf1o mil o veinticinco mil euros]"},                      \
  {"Pide 3,5k o 2.5k.", "[pide tres mil quinientos o dos mil quinientos]"},                  \
  /* Set apart, with its currency's sign against it (it was ka euros). */                   \
  {"Pide 40 k\x80 y 5 k.", "[pide cuarenta mil euros y cinco ka]"},                           \
  {"Un televisor 4K, el K2, 5 k y 5km.", "[un televisor cuatro ka el ka dos cinco ka y cinco kil\xf3metros]"}

TEST_F(TextRoad, CastilianReadsAThousandsKAsTheAmount) {
  expect_sentences({THOUSAND_K_READINGS, {"Gana $25k.", "[gana veinticinco mil d\xf3lares]"}});
}

TEST_F(MexicanRoad, MexicanReadsAThousandsKAsTheAmount) {
  expect_sentences({THOUSAND_K_READINGS, {"Gana $25k.", "[gana veinticinco mil pesos]"}});
}

// A number whose reading ends in a million's word counts the noun after it
// through de (it was un millón habitantes), and so the unit a sign after it
// names (it was un millón euros in Mexico, un millón libras in both); more
// digits after the millions, a word the million does not count, a de
// already written, a sign that names no unit or the end of the sentence
// take none.
#define ROUND_MILLION_READINGS                                                                 \
  {"Cuesta 1.000.000 \x80.", "[cuesta un mill\xf3n de euros]"},                               \
  {"Cuesta 3.000.000\x80 y 2.500.000 \x80.",                                                  \
   "[cuesta tres millones de euros y dos millones quinientos mil euros]"},                     \
  {"Cuesta 1.000.000 \xa3 y 1.200.000 \xa3.",                                                 \
   "[cuesta un mill\xf3n de libras y un mill\xf3n doscientas mil libras]"},                    \
  {"Lleg\xf3 a 2 millones \xb0" "C.", "[lleg\xf3 a dos millones de grados celsius]"},         \
  {"Hay 1.000.000 habitantes.", "[hay un mill\xf3n de habitantes]"},                           \
  {"Son 2.000.000 personas.", "[son dos millones de personas]"},                               \
  {"Hay 3.000.000.000 estrellas.", "[hay tres mil millones de estrellas]"},                     \
  {"Hay 1.200.000 habitantes.", "[hay un mill\xf3n doscientos mil habitantes]"},              \
  {"Hay 1000000 de personas.", "[hay un mill\xf3n de personas]"},                              \
  {"Tiene 1.000.000 en el banco.", "[tiene un mill\xf3n en el banco]"},                        \
  {"Gan\xf3 1.000.000.", "[gan\xf3 un mill\xf3n]"},                                          \
  {"Subi\xf3 1.000.000% hoy.", "[subi\xf3 un mill\xf3n por ciento hoy]"},                   \
  {"Subi\xf3 1,000,000% hoy.", "[subi\xf3 un mill\xf3n por ciento hoy]"}

TEST_F(TextRoad, CastilianARoundMillionCountsItsNounThroughDe) { expect_sentences({ROUND_MILLION_READINGS}); }

TEST_F(MexicanRoad, MexicanARoundMillionCountsItsNounThroughDe) { expect_sentences({ROUND_MILLION_READINGS}); }

// After a sign the amount's thousands may be parted the other way round,
// as its number is read without the sign: the decimal separator before
// exactly three digits (Mexico's $1.500, Spain's $1,500) was read as the
// decimals' word after the unit (un peso punto quinientos). Two digits
// after it are still cents, and so are two after the group separator that
// follows such thousands (they read un d\xf3lar coma doscientos cincuenta
// coma cincuenta).
TEST_F(TextRoad, CastilianAnAmountAfterASignReadsThousandsPartedTheOtherWay) {
  expect_sentences({
      {"Cuesta $1,500 o \x80" "2,000,000.", "[cuesta mil quinientos d\xf3lares o dos millones de euros]"},
      {"Cuesta 1,000,000 \x80.", "[cuesta un mill\xf3n de euros]"},
      {"Cuesta $1,50.", "[cuesta un d\xf3lar con cincuenta centavos]"},
      {"Cuesta $1,250.50.", "[cuesta mil doscientos cincuenta d\xf3lares con cincuenta centavos]"},
  });
}

// Before the euro's sign after the amount, the comma before three digits
// begins a price's decimals (it read mil seiscientos cincuenta y nueve
// euros); before a power of ten's multiplication too. Mexico's point
// before three digits and the euro's sign parts thousands, as Spain writes
// a euro amount; with no sign the comma parts them in Spain.
TEST_F(TextRoad, CastilianThreeDecimalsBeforeTheEurosSignStayDecimals) {
  expect_sentences({
      {"Cuesta 1,659 \x80/l y 1,659\x80.",
       "[cuesta uno coma seiscientos cincuenta y nueve euros por litro y uno coma seiscientos cincuenta y nueve "
       "euros]"},
      {"Son 6,626 \xd7 10 y 1,000.", "[son seis coma seiscientos veintis\xe9is por diez y mil]"},
  });
}

TEST_F(MexicanRoad, MexicanThreeDecimalsBeforeAPowerOfTenStayDecimals) {
  expect_sentences({
      {"Son 6.626 \xd7 10 y 1.500 \x80.", "[son seis punto seiscientos veintis\xe9is por diez y mil quinientos euros]"},
  });
}

TEST_F(MexicanRoad, MexicanAnAmountAfterASignReadsThousandsPartedTheOtherWay) {
  expect_sentences({
      {"Cuesta $1.500 o US$ 2.000.000.", "[cuesta mil quinientos pesos o dos millones de d\xf3lares]"},
      {"Cuesta $1.000.000.", "[cuesta un mill\xf3n de pesos]"},
      {"Cuesta 2.000.000 US$.", "[cuesta dos millones de d\xf3lares]"},
      {"Cuesta $1.50.", "[cuesta un peso con cincuenta centavos]"},
      {"Cuesta $1.250,50.", "[cuesta mil doscientos cincuenta pesos con cincuenta centavos]"},
  });
}

// A currency the text names after the amount as well as its sign is said
// once (it was cinco pesos pesos), with the de a million's reading says
// itself; another word after the unit stays.
#define NAMED_CURRENCY_READINGS                                                                \
  {"Son 5 \x80 euros y US$ 3 d\xf3lares.", "[son cinco euros y tres d\xf3lares]"},               \
  {"Son 2.000.000 \x80 de euros.", "[son dos millones de euros]"},                               \
  /* Its code too. */                                                                            \
  {"Son 100 \x80 EUR y 5 \x80.", "[son cien euros y cinco euros]"}

TEST_F(TextRoad, CastilianSaysACurrencyTheTextNamesOnce) { expect_sentences({NAMED_CURRENCY_READINGS}); }

TEST_F(MexicanRoad, MexicanSaysACurrencyTheTextNamesOnce) {
  expect_sentences({
      NAMED_CURRENCY_READINGS,
      {"Cerr\xf3 en $17.25 pesos.", "[cerr\xf3 en diecisiete pesos con veinticinco centavos]"},
      {"Son $1 peso y $1,000,000 de pesos.", "[son un peso y un mill\xf3n de pesos]"},
      {"Su saldo es de $15,320.45 MXN.",
       "[su saldo es de quince mil trescientos veinte pesos con cuarenta y cinco centavos]"},
      {"Alineaci\xf3n: $450.50 MN.", "[alineaci\xf3n][cuatrocientos cincuenta pesos con cincuenta centavos]"},
      // The dollar's code after the $ names the dollar.
      {"Cuesta $1.50 USD o $3 USD.", "[cuesta un d\xf3lar con cincuenta centavos o tres d\xf3lares]"},
      {"Son $5 pesos mexicanos.", "[son cinco pesos mexicanos]"},
  });
}

// The parts of the day after an hour, written as the academies write them
// (p. m.), with points, or without: the sentence goes on after them, and
// ends at their period before a capital or at the text's end; a lone m is
// still a metre after a number and a letter elsewhere, and pm a letter
// string away from a number.
#define DAY_PART_READINGS                                                                      \
  {"Son las 3 p. m. y llueve.", "[son las tres de la tarde y llueve]"},                        \
  {"Son las 3 a. m. y llueve.", "[son las tres de la ma\xf1" "ana y llueve]"},                 \
  {"Son las 3 p.m. y llueve.", "[son las tres de la tarde y llueve]"},                          \
  {"Son las 3 pm y llueve.", "[son las tres de la tarde y llueve]"},                          \
  {"A las 10 am no.", "[a las diez de la ma\xf1" "ana no]"},                                    \
  {"Llega a las 5 p. m. Luego se fue.", "[llega a las cinco de la tarde][luego se fue]"},       \
  {"Llega a las 5 p. m.", "[llega a las cinco de la tarde]"},                                   \
  {"Paga p. ej. 5 m. y la m. sola.", "[paga por ejemplo cinco metros y la eme sola]"},          \
  {"El pm dijo.", "[el pe eme dijo]"}

TEST_F(TextRoad, CastilianReadsThePartsOfTheDay) { expect_sentences({DAY_PART_READINGS}); }

TEST_F(MexicanRoad, MexicanReadsThePartsOfTheDay) { expect_sentences({DAY_PART_READINGS}); }

// The small ud. and uds. count units after a number and are usted and
// ustedes elsewhere, as Ud. and Uds. are (3 uds. was read uds, and its
// period ended the sentence).
#define UNIT_READINGS                                                                          \
  {"Compra 3 uds. y sale.", "[compra tres unidades y sale]"},                                   \
  /* A panel's peak power, pascals, cents and a yield per hectare (their letters were read). */ \
  {"Son 5 kWp, 1 kWp y 450 Wp a 1013 Pa; sube 3 cts. y 1 ct. y da 3200 kg/ha.",                    \
   "[son cinco kilovatios pico un kilovatio pico y cuatrocientos cincuenta vatios pico a mil trece " \
   "pascales][sube tres c\xe9ntimos y un c\xe9ntimo y da tres mil doscientos kilos por hect\xe1rea]"}, \
  {"Compra 1 ud. y sale.", "[compra una unidad y sale]"},                                       \
  {"Vinieron uds. ayer con Ud.", "[vinieron ustedes ayer con usted]"},                          \
  {"Compra 3 uds. Luego sale.", "[compra tres unidades][luego sale]"},                          \
  /* One before a masculine unit takes its short form, the second's as */ \
  /* the minute's: an ordinal's letters after the number are the noun */  \
  /* it counts, not one of its words. */                                   \
  {"Dura 1 seg., 1 min. y 21 seg. m\xe1s.", "[dura un segundo un minuto y veintiun segundos m\xe1s]"}, \
  {"Tengo 1 cuarto y el 2.\xba d\xed" "a.", "[tengo un cuarto y el segundo d\xed" "a]"},      \
  /* A unit no number counts is one unit: after an article or por, and */ \
  /* before the number it marks. */                                        \
  {"Cuesta 5 euros el kg.", "[cuesta cinco euros el kilo]"},                                    \
  {"Da 2 ml por kg de peso.", "[da dos mililitros por kilo de peso]"},                          \
  {"Marc\xf3 en el min. 85.", "[marc\xf3 en el minuto ochenta y cinco]"},                      \
  {"Cuenta los km.", "[cuenta los kil\xf3metros]"},                                            \
  /* A recipe's spoons, a tablet, a season: their period ends no sentence. */ \
  {"A\xf1" "ada 2 cdas. de az\xfa" "car y 1 cdta. de sal.",                                   \
   "[a\xf1" "ada dos cucharadas de az\xfa" "car y una cucharadita de sal]"},                   \
  {"Toma 1 comp. cada 8 h en la temp. de lluvias.",                                            \
   "[toma un comprimido cada ocho horas en la temporada de lluvias]"},                         \
  /* The spoon after its number and before the de of its kind; UI after */ \
  /* a number; pta. the peseta after one, an address's door elsewhere. */  \
  {"A\xf1" "ade 1 c. de sopa y 2 c. de postre.",                                               \
   "[a\xf1" "ade una cuchara de sopa y dos cucharas de postre]"},                               \
  {"La letra c. de casa.", "[la letra ce de casa]"},                                            \
  {"Toma 1000 UI o 1 UI al d\xed" "a.",                                                        \
   "[toma mil unidades internacionales o una unidad internacional al d\xed" "a]"},             \
  {"La UI del programa.", "[la u i del programa]"},                                             \
  {"Cuesta 25 ptas. y vive en la pta. 4.", "[cuesta veinticinco pesetas y vive en la puerta cuatro]"}, \
  /* c/ against a number is cada; before a blank it is still calle. */     \
  {"Toma 1 comp. c/8 h y otro c/12h.",                                                          \
   "[toma un comprimido cada ocho horas y otro cada doce horas]"},                               \
  {"C/8 h en la c/ Mayor.", "[cada ocho horas en la calle mayor]"},                             \
  /* Before a word that measures no interval it is a pack's count. */       \
  {"Caja c/20 tabletas, revisi\xf3n c/15000 km y c/2 d\xed" "as.",                                \
   "[caja con veinte tabletas revisi\xf3n cada quince mil kil\xf3metros y cada dos d\xed" "as]"},      \
  /* hab. counts the rooms of a dwelling named before it, a town's */     \
  /* people elsewhere; rec. after a number is a bedroom. */               \
  {"Piso de 3 hab. y casa con 1 hab. al lado.",                                                  \
   "[piso de tres habitaciones y casa con una habitaci\xf3n al lado]"},                          \
  {"La villa tiene 3000 hab. y un r\xedo.", "[la villa tiene tres mil habitantes y un r\xedo]"},  \
  /* With no number, or one, a room; after a scale word's de, people. */  \
  {"Hab. doble o 1 hab. para 2 millones de hab.",                                               \
   "[habitaci\xf3n doble o una habitaci\xf3n para dos millones de habitantes]"},                 \
  {"Casa con 3 habs. y 3 dorm.", "[casa con tres habitaciones y tres dormitorios]"},             \
  {"Casa de 2 rec. y 1 rec. libre.", "[casa de dos rec\xe1maras y una rec\xe1mara libre]"},    \
  /* A measure's letter after en names its units (it spelled ge). */      \
  {"Dosis en g o ml; la g es letra.", "[dosis en gramos o mililitros][la ge es letra]"},         \
  /* mar. is marzo after a day's number, martes before one or after an */ \
  /* ordinal, and the sea with neither. */                                \
  {"El mar. 12 abre y el 5 mar. cierra.", "[el martes doce abre y el cinco de marzo cierra]"},     \
  {"Recogida el 1.er y 3.er mar. del mes.", "[recogida el primer y tercer martes del mes]"},       \
  /* After the days' plural article too (los mar was said and the sentence cut). */                    \
  {"Yoga los mar. y jue. a las 9:00.", "[yoga los martes y jueves a las nueve]"},                      \
  {"Vi el mar. Luego fui.", "[vi el mar][luego fui]"},                                            \
  /* ene. and may. after a day's number are months too, and a month's */   \
  /* word is no noun the day counts (it was treinta y un enero). */         \
  /* After a day's number a month takes the date's de, and a year after it its own (they were */ \
  /* left out). */                                                                                \
  {"Del 1 jun. al 31 ene. y del 3 may. al 21 dic. abre.",                                         \
   "[del uno de junio al treinta y uno de enero y del tres de mayo al veintiuno de diciembre abre]"}, \
  /* A day and its month with no year after del or al (un sexto was said, or barra); before a */     \
  /* fraction's de it stays a fraction. */                                                          \
  {"Abierto del 1/6 al 30/09; vot\xf3 el 3/5 del 1/3 de la sala.",                                     \
   "[abierto del primero de junio al treinta de septiembre][vot\xf3 el tres quintos del un tercio de la sala]"}, \
  /* After el a day or a month of two digits says the date; a fraction's single digits stay. */    \
  {"Cierra el 25/12 y vence el 03/1; vot\xf3 el 2/3.",                                                \
   "[cierra el veinticinco de diciembre y vence el tres de enero][vot\xf3 el dos tercios]"},            \
  /* So after a bank statement's fecha or valor. */                                                   \
  {"Fecha valor 02/01 y fecha 15/03.", "[fecha valor dos de enero y fecha quince de marzo]"},             \
  /* A shipment's arrival and a trip's departure (quince barra cuatro was said); one of a group stays. */ \
  {"ETA 15/04, llegada 02/05 y salida 30/09; la salida 1/2.",                                            \
   "[eta quince de abril llegada dos de mayo y salida treinta de septiembre][la salida un medio]"},          \
  /* Two days and months a hyphen joins are a period's dates, its hyphen their range after periodo */   \
  /* (the second was read veintiocho barra dos); fractions a hyphen joins stay so. */                     \
  {"Periodo 01/01-28/02, cerrado 15/06-15/09; marcador 2/3-4/5.",                                        \
   "[periodo primero de enero a veintiocho de febrero cerrado quince de junio guion quince de septiembre]" \
   "[marcador dos tercios guion cuatro quintos]"},                                                        \
  /* So are they at a range's or a list's end after a month's word (may was read). */             \
  {"Temporada nov.-may., de oct. a ene. y en abr. y may.",                                          \
   "[temporada noviembre a mayo de octubre a enero y en abril y mayo]"},                               \
  /* Before a hyphen and a month too (may was said and the sentence cut). */                           \
  {"Floraci\xf3n may.-sep., siembra ene.-mar.", "[floraci\xf3n mayo a septiembre siembra enero a marzo]"},  \
  {"Llega el 12 ago. 2026 y el 5 mar. 2025 sale.",                                                  \
   "[llega el doce de agosto de dos mil veintis\xe9is y el cinco de marzo de dos mil veinticinco sale]"}, \
  /* And after a preposition that names a month, at the sentence's end */ \
  /* too; after an article ene. is the letter. */                          \
  {"Abre desde ene. hasta may. Llega en may.", "[abre desde enero hasta mayo][llega en mayo]"},      \
  {"Se escribe con la ene. Luego sigue.", "[se escribe con la ene][luego sigue]"},                  \
  /* A period with a hyphen against it ends no sentence; mar. joined to a */ \
  /* month's or a day's word is the month or the day; the hyphen (the */ \
  /* en dash reaches it as one) between two days or two months is the */ \
  /* range's a (nothing was said); between other words it stays unsaid. */ \
  {"De feb.-mar. hay ofertas y abre lun.-mar. o lun.-vie. por la tarde.",                          \
   "[de febrero a marzo hay ofertas y abre lunes a martes o lunes a viernes por la tarde]"},       \
  {"Abre mar.-dom. y cierra de mar.-abr.", "[abre martes a domingo y cierra de marzo a abril]"},   \
  /* So is one before a dash set apart, whose range reads a (the sentence was cut at the period). */ \
  {"Abre lun. - vie. y s\xe1" "b. - dom. y de ene. - mar. Cierra el lun. - Abre el mar. 5.",        \
   "[abre lunes a viernes y s\xe1" "bado a domingo y de enero a marzo][cierra el lunes abre el martes cinco]"}, \
  /* After a preposition that names a month but de, mar. is the month (it was read and cut). */ \
  {"Sembrar en mar. y hasta mar. Es agua de mar. Luego sigue.",                                     \
   "[sembrar en marzo y hasta marzo][es agua de mar][luego sigue]"},                                \
  {"Abre lun-vie y Lun-S\xe1" "b; es hispano-\xe1rabe y mar-oc\xe9" "ano.",                         \
   "[abre lunes a viernes y lunes a s\xe1" "bado][es hispano \xe1rabe y mar oc\xe9" "ano]"},              \
  /* So is a single dash between blanks (a pause elsewhere, which said nothing between them). */    \
  {"Abre lun - vie, de enero - marzo; el lunes - y se fue - y lun -- vie.",                          \
   "[abre lunes a viernes de enero a marzo][el lunes y se fue y lunes viernes]"},                       \
  /* An x set apart between numbers is por, the letter elsewhere; a */   \
  /* size's bytes after a number, the letters elsewhere. */               \
  {"Mide 45 x 30 x 20 cm; pon una x.", \
   "[mide cuarenta y cinco por treinta por veinte cent\xedmetros][pon una equis]"}, \
  {"Usa 2 GB de RAM o 1 TB y va a GB.", "[usa dos gigabytes de ram o un terabyte y va a ge be]"}, \
  /* Written against the number too; other capitals there are spelled. */ \
  {"Con 4GB, 2TB, 60W y 240V, no 3D.",                                    \
   "[con cuatro gigabytes dos terabytes sesenta vatios y doscientos cuarenta voltios no tres de]"}, \
  {"Con 1GB y 1V, es 1D.", "[con un gigabyte y un voltio es uno de]"},                           \
  /* The amperio's A is the unit where what it rates is named before the */ \
  /* number, past de, or after it; a seat's or a row's letter elsewhere. */  \
  {"Un fusible de 16A, un cargador de 1A y otro cargador de 21A; "                                   \
   "toma 10A, 31A m\xe1x.; asiento 16A y fila 1A.",                                                  \
   "[un fusible de diecis\xe9is amperios un cargador de un amperio y otro cargador de veintiun amperios]" \
   "[toma diez amperios treinta y un amperios m\xe1ximo][asiento diecis\xe9is a y fila uno a]"},            \
  /* A watering's or a dose's times written short (dos uve por semana was said). */ \
  {"Riego 2 v/sem.; tomar 1 v/d\xed" "a.", "[riego dos veces por semana][tomar una vez al d\xed" "a]"},     \
  /* A light's colour temperature against its number (ka was said); a screen's 4K keeps its letter. */ \
  {"Bombilla 2700K y pantalla 4K.", "[bombilla dos mil setecientos kelvin y pantalla cuatro ka]"},       \
  /* A cosmetic's months after opening (doce eme was said); a screen's size keeps its letter. */   \
  {"Crema PAO 12M, gel PAO 1M y pantalla 12M.",                                                       \
   "[crema pao doce meses gel pao un mes y pantalla doce eme]"},                                       \
  /* A perfume's ounces (its letters were read as a word). */              \
  {"Frasco de 1 oz o de 16 oz.", "[frasco de una onza o de diecis\xe9is onzas]"},                      \
  /* A car battery's starting current (cuarenta a was said). */             \
  {"Bater\xed" "a 540A.", "[bater\xed" "a quinientos cuarenta amperios]"},                            \
  /* Opening the text too: a unit's capitals make no name of it. */       \
  {"1 GB de RAM y 1 W.", "[un gigabyte de ram y un vatio]"},                                      \
  /* An engine's horsepower, a gearbox's speeds, astronomical units and */ \
  /* nautical miles. */                                                     \
  {"Motor de 190CV y 1 CV, cambio de 7 vel.",                              \
   "[motor de ciento noventa caballos y un caballo cambio de siete velocidades]"},                  \
  {"A 5 UA y luego a 1 UA.", "[a cinco unidades astron\xf3micas y luego a una unidad astron\xf3mica]"},     \
  {"A 10 NM de la costa y a 1 NM del puerto; la NM.",                                                  \
   "[a diez millas n\xe1uticas de la costa y a una milla n\xe1utica del puerto][la ene eme]"},              \
  {"Con 3MW a 5 GHz y 1 kHz, 20 mA.",                                     \
   "[con tres megavatios a cinco gigahercios y un kilohercio veinte miliamperios]"},                 \
  /* The micro sign's units (the sign was unsaid: cinco ge), nano- and */   \
  /* picofarads (spelled). */                                             \
  {"Son 5 \xb5g, 1 \xb5" "F, 20 \xb5L, 3 \xb5m, 100 nF y 1 pF.",                                 \
   "[son cinco microgramos un microfaradio veinte microlitros tres micr\xf3metros cien nanofaradios " \
   "y un picofaradio]"},                                                  \
  /* Microvolts (the V was read as a roman five: tres quinto). */         \
  {"Son 3 \xb5V y 1 \xb5V.", "[son tres microvoltios y un microvoltio]"},                              \
  /* Millivolts (the letters were named). */                               \
  {"Son 5 mV y 1 mV.", "[son cinco milivoltios y un milivoltio]"},                                   \
  /* A molar M before a chemical formula or in a chemist's sentence (eme */ \
  /* was said); elsewhere the letter. */                                     \
  {"A\xf1" "ada 1 M HCl. Una soluci\xf3n 2 M de NaCl. Hay 3 M de coches.",                          \
   "[a\xf1" "ada un molar hache ce ele][una soluci\xf3n dos molar de ene a ce ele]"                    \
   "[hay tres eme de coches]"},                                                                   \
  /* So after a molar read before it, and a buffer's mM is millimolar (its letters were spelled). */ \
  /* A blood test's glycated haemoglobin, spelled (hba was read as a word). */                            \
  {"La HbA1c baj\xf3.", "[la hache be a uno ce baj\xf3]"},                                                \
  {"Tamp\xf3n Tris 50 mM, HCl 1 M y NaOH 2 M. El mM es raro.",                                          \
   "[tamp\xf3n tris cincuenta milimolar hache ce ele un molar y ene a o hache dos molar][el eme eme es raro]"}, \
  /* The trade mark sign named as the registered one (it was unsaid). */ \
  {"Acme\x99 y Acme\xae.", "[acme marca comercial y acme marca registrada]"},                         \
  {"No voy xq llueve.", "[no voy porque llueve]"},                                                \
  {"Tb voy yo, tmb ma\xf1" "ana; y 2 Tb.", "[tambi\xe9n voy yo tambi\xe9n ma\xf1" "ana][y dos te be]"},         \
  {"Dice q s\xed; la q y una q.", "[dice que s\xed][la cu y una cu]"},                                  \
  /* A hotel's class above its stars. */                                  \
  {"Hotel 4*S o de 3 estrellas sup. en C\xe1" "diz.",                                             \
   "[hotel cuatro estrellas superior o de tres estrellas superior en c\xe1" "diz]"}

TEST_F(TextRoad, CastilianReadsUnitsAfterANumber) { expect_sentences({UNIT_READINGS}); }

TEST_F(MexicanRoad, MexicanReadsUnitsAfterANumber) { expect_sentences({UNIT_READINGS}); }

// A tyre's speed letter against its load index after the rim is the letter
// by its name in each dialect (voltios and vatios were said).
TEST_F(TextRoad, CastilianSpellsATyresSpeedLetter) {
  expect_sentences({{"Ruedas 205/55 R16 88V y 225/45 R17 94W.",
                     "[ruedas doscientos cinco barra cincuenta y cinco erre diecis\xe9is ochenta y ocho uve y "
                     "doscientos veinticinco barra cuarenta y cinco erre diecisiete noventa y cuatro uve doble]"},
                    {"Ruedas 205/55 R16 88 V y R17 94 W, a 12 V.",
                     "[ruedas doscientos cinco barra cincuenta y cinco erre diecis\xe9is ochenta y ocho uve y erre "
                     "diecisiete noventa y cuatro uve doble a doce voltios]"},
                    // An index ending in one counts nothing: the one is said whole (un was said).
                    {"Ruedas 205/55 R16 91V y R15 81 H, a 1 V.",
                     "[ruedas doscientos cinco barra cincuenta y cinco erre diecis\xe9is noventa y uno uve y erre "
                     "quince ochenta y uno hache a un voltio]"},
                    // A button cell's code is no rim: only a Z stands before a rim's R.
                    {"Pila CR2032 3V.", "[pila ce erre dos mil treinta y dos tres voltios]"},
                    // A size glued before its rim is reached too, its R after the size's number
                    // as after a Z; a refrigerant's comma parts its R from the volts after it.
                    {"Ruedas 205/55R16 91V.",
                     "[ruedas doscientos cinco barra cincuenta y cinco erre diecis\xe9is noventa y uno uve]"},
                    {"Ruedas 225/45ZR17 94W y gas R32, 220 V.",
                     "[ruedas doscientos veinticinco barra cuarenta y cinco zeta erre diecisiete noventa y "
                     "cuatro uve doble y gas erre treinta y dos doscientos veinte voltios]"}});
}

// The m after a span's hours is its minutes (metros was said); alone, the
// metre. The s after them is the seconds (its letter was said).
TEST_F(TextRoad, CastilianReadsASpansMinutesAfterItsHours) {
  expect_sentences({{"AR 00h 42m 44s y 1 h 1 m.",
                     "[ar cero horas cuarenta y dos minutos cuarenta y cuatro segundos y una hora un minuto]"},
                    {"Mide 42m.", "[mide cuarenta y dos metros]"}});
}

// The ampere after a current's word (the letter was said); after a
// label's word, or with no current's word before, the letter.
TEST_F(TextRoad, CastilianReadsTheAmpereAfterACurrentsWord) {
  expect_sentences({{"La corriente de 6 A, un fusible de 10 A y el grupo 6 A.",
                     "[la corriente de seis amperios un fusible de diez amperios y el grupo seis a]"},
                    {"Son 3 A.", "[son tres a]"},
                    // A switchboard's breakers by their initials (the letter was said).
                    {"Un IGA de 40 A y cada PIA de 16 A.",
                     "[un iga de cuarenta amperios y cada pia de diecis\xe9is amperios]"},
                    // A cable's cross-section is a current's (the letter was said); a section's label keeps it.
                    {"Secci\xf3n de 6 mm\xb2 con 25 A.",
                     "[secci\xf3n de seis mil\xedmetros cuadrados con veinticinco amperios]"},
                    {"La secci\xf3n 2 A.", "[la secci\xf3n dos a]"},
                    // A camping pitch's power hook-up (the letter was said).
                    {"Parcela con electricidad 6 A: 7 \x80.",
                     "[parcela con electricidad seis amperios][siete euros]"}});
}

TEST_F(MexicanRoad, MexicanSpellsATyresSpeedLetter) {
  expect_sentences({{"Ruedas 205/55 R16 88V y 225/45 R17 94W.",
                     "[ruedas doscientos cinco barra cincuenta y cinco erre diecis\xe9is ochenta y ocho ve chica y "
                     "doscientos veinticinco barra cuarenta y cinco erre diecisiete noventa y cuatro doble ve]"},
                    {"Ruedas 205/55 R16 91V.",
                     "[ruedas doscientos cinco barra cincuenta y cinco erre diecis\xe9is noventa y uno ve chica]"}});
}

// Units of product sheets, data sheets and forecasts, an ad's and a poll's
// abbreviations, and the control key: a unit of two words counts its
// first, a rate its plural or feminine word whatever the number; one
// capital after a number is the volt and after a key's plus the key, no
// Roman numeral (it was quinto).
#define SHEET_READINGS                                                                               \
  /* After a game's word pts are a table's points; alone, the peseta. An */ \
  /* x after a quantity's unit or counted noun is por before a number. */   \
  {"El l\xed" "der suma 45 pts. y gana.", "[el l\xed" "der suma cuarenta y cinco puntos y gana]"},            \
  {"En la liga suma 45 pts y 12 partidos.", "[en la liga suma cuarenta y cinco puntos y doce partidos]"}, \
  /* After a league table's word too (pesetas were said). */                                            \
  {"Tabla general Am\xe9rica 32 pts., Toluca 30 pts.",                                                   \
   "[tabla general am\xe9rica treinta y dos puntos toluca treinta puntos]"},                              \
  {"En la ronda final el jugador suma 40 pts. y gana.", "[en la ronda final el jugador suma cuarenta puntos y gana]"}, \
  /* A mark out of five after its rating's word (tres quintos was said); a rating's stars stay de. */     \
  {"Riesgo de aludes 3/5; nota 4/5; valoraci\xf3n 4/5 estrellas; a\xf1" "ade 3/5 de harina.",             \
   "[riesgo de aludes tres sobre cinco][nota cuatro sobre cinco][valoraci\xf3n cuatro de cinco estrellas]"     \
   "[a\xf1" "ade tres quintos de harina]"},                                                               \
  /* A side's adding up, the game's words after the period not read yet (pesetas were said). */        \
  {"El Betis suma 45 pts. en 20 jornadas.", "[el betis suma cuarenta y cinco puntos en veinte jornadas]"}, \
  /* A stock market index's points (pesetas was said). */                                                \
  {"El Dow Jones gan\xf3 120 pts. y el Ibex perdi\xf3 35 pts. hoy.",                                       \
   "[el dow jones gan\xf3 ciento veinte puntos y el ibex perdi\xf3 treinta y cinco puntos hoy]"},            \
  {"Costaba 200 pts hoy y 1 pts. m\xe1s IVA.", "[costaba doscientas pesetas hoy y una peseta m\xe1s iva]"}, \
  /* A whole number and a half are points (dos pesetas y medio was read). */ \
  {"Suma 2\xbd pts. Luego 7\xbd pts y gana.", "[suma dos puntos y medio][luego siete puntos y medio y gana]"}, \
  /* So are a results table's after a rank and a name, and a knitting pattern's stitches (pesetas */ \
  /* were said); its aum. after a number counts increases (aumentada), a round's Vta. its vuelta. */  \
  {"Montar 84 pts. con agujas de 4 mm. Vta. 5: 1 aum. y 3 aum.; ed. corr. y aum.",                     \
   "[montar ochenta y cuatro puntos con agujas de cuatro mil\xedmetros][vuelta cinco][un aumento y tres " \
   "aumentos][edici\xf3n corregida y aumentada]"}, \
  /* Its p. after a number are stitches too, a book's pages elsewhere; an inventory's Inv. in a capital. */ \
  {"Tejer 2 p. juntos y 1 p. m\xe1s. El libro tiene 350 p. Inv. n.\xba 45, \xf3leo.",                        \
   "[tejer dos puntos juntos y un punto m\xe1s][el libro tiene trescientas cincuenta p\xe1ginas][inventario "   \
   "n\xfamero cuarenta y cinco \xf3leo]"}, \
  {"1\xba Ruiz 9 pts., 2\xba Gil 6 pts. y 3.\xaa Sanz 4 pts. Cuesta 500 pts. m\xe1s.",                    \
   "[primero ruiz nueve puntos segundo gil seis puntos y tercera sanz cuatro puntos][cuesta quinientas "    \
   "pesetas m\xe1s]"}, \
  {"Gasta 4 kW x 31 d\xed" "as y 3 d\xed" "as x 30 min.",                                                     \
   "[gasta cuatro kilovatios por treinta y un d\xed" "as y tres d\xed" "as por treinta minutos]"},             \
  {"El factor x 3 sube.", "[el factor equis tres sube]"},                                              \
  /* And before an amount with its sign first (it was equis). */                                     \
  {"Son 3 men\xfas x \x80" "12.", "[son tres men\xfas por doce euros]"},                                   \
  /* V~ before its number names the volts, as a sheet's heading has it. */  \
  {"Tensi\xf3n V~ 230 y 50 Hz.", "[tensi\xf3n voltios doscientos treinta y cincuenta hercios]"},           \
  /* A price's unit after its slash is one unit, as after a number. */     \
  {"SMS a 0,10 \x80/ud. y 3 uds. para Ud.", "[ese eme ese a diez c\xe9ntimos por unidad y tres unidades para usted]"}, \
  /* A food label's energy; a work's opus before its number. */              \
  {"Da 250 kcal/100 g o 1046 kJ y 1 kcal; es la op. 67.",                                               \
   "[da doscientas cincuenta kilocalor\xed" "as a los cien gramos o mil cuarenta y seis kilojulios y una "  \
   "kilocalor\xed" "a][es la opus sesenta y siete]"},                                                     \
  /* Before cit. it is the work cited, and neither period ends the sentence. */ \
  {"V\xe9" "ase op. cit., p\xe1g. 4, y Op. cit. en la nota.",                                        \
   "[v\xe9" "ase obra citada p\xe1gina cuatro y obra citada en la nota]"},                               \
  /* A footnote's ib�d. and y ss. (ib�d ended the sentence, ss. was spelled). */            \
  {"Ib\xed" "d., pp. 33 y ss. del texto.", "[ib\xed" "dem p\xe1ginas treinta y tres y siguientes del texto]"}, \
  /* A pace before min/km is its minutes and seconds, no clock. */          \
  {"Corre a 5:30 min/km o 1:05 min/km a las 5:30.",                                                    \
   "[corre a cinco minutos treinta por kil\xf3metro o un minuto cinco por kil\xf3metro a las cinco y media]"}, \
  /* A rating's slash before what it is out of is sobre, a consumption's */ \
  /* before 100 and its unit a los; a law's number keeps barra. */          \
  {"Su nota es 9/10, gasta 15 kWh/100 km y cita la Ley 3/2018.",                                       \
   "[su nota es nueve sobre diez gasta quince kilovatios hora a los cien kil\xf3metros y cita la ley "   \
   "tres barra dos mil dieciocho]"},                                                                   \
  /* So with the unit against the hundred (the slash was named). */                               \
  {"Gasta 5 l/100km.", "[gasta cinco litros a los cien kil\xf3metros]"},                               \
  /* Between two times or frequencies of the unit after them the slash is */ \
  /* unsaid; a price per adult or child is por. */                            \
  {"Va a 50/60 Hz; son 45 \x80/adulto y 20 \x80/ni\xf1o.",                                               \
   "[va a cincuenta sesenta hercios][son cuarenta y cinco euros por adulto y veinte euros por ni\xf1o]"},     \
  {"Env\xedo en 24/48 h, o en 24/48h; el 24/48 no.",                                                  \
   "[env\xedo en veinticuatro cuarenta y ocho horas o en veinticuatro cuarenta y ocho horas][el "     \
   "veinticuatro barra cuarenta y ocho no]"},                                                          \
  /* A laboratory's decilitre and millilitre, and a guidebook's altitude */ \
  /* before its number (Alt. cut the sentence); the key's Alt stays. */       \
  {"Glucosa 98 mg/dl, hemoglobina 13 g/dL y 2 UI/mL; 5 dL de agua.",                                   \
   "[glucosa noventa y ocho miligramos por decilitro hemoglobina trece gramos por decilitro y dos "    \
   "unidades internacionales por mililitro][cinco decilitros de agua]"},                               \
  {"Alt. 2350 m; pulse Alt.", "[altitud dos mil trescientos cincuenta metros][pulse alt]"},            \
  {"Vitamina D 25 ng/ml y 1 ng hoy.", "[vitamina de veinticinco nanogramos por mililitro y un nanogramo hoy]"}, \
  /* A strength's slash before the amount it is in (it was named); between words it stays. */      \
  {"Jarabe 250 mg/5 ml, crema 40 mg/2 g y la bolsa/5 kg.",                                          \
   "[jarabe doscientos cincuenta miligramos por cinco mililitros crema cuarenta miligramos por dos "    \
   "gramos y la bolsa barra cinco kilos]"},                                                          \
  {"TSH 2 mUI/L y 1 mUI/L.", "[te ese hache dos miliunidades internacionales por litro y una miliunidad "    \
   "internacional por litro]"},                                                                          \
  {"Vitamina B12 450 pg/mL y 1 pg; la pg 4.",                                                      \
   "[vitamina be doce cuatrocientos cincuenta picogramos por mililitro y un picogramo][la pe ge cuatro]"}, \
  /* A laboratory's litre in a capital after the slash, its moles, and a data sheet's kilo- and */ \
  /* megapascals (the letters were said, the slash named). */                                      \
  {"Potasio 4 mmol/L, urea 5 g/L, 1 mol/L, 2 mol y 5 \xb5mol/L; 250 kPa, 700 MPa y 1 MPa.",            \
   "[potasio cuatro milimoles por litro urea cinco gramos por litro un mol por litro dos moles " \
   "y cinco micromoles por litro][doscientos cincuenta kilopascales setecientos megapascales y un "     \
   "megapascal]"},                                                                                    \
  /* The electrolytes' milliequivalents (the letters were read as a word) and a glycated */         \
  /* haemoglobin per mole (the slash was named). */                                                  \
  {"Potasio 4 mEq/L, 1 mEq/l; glicada 48 mmol/mol.",                                                 \
   "[potasio cuatro miliequivalentes por litro un miliequivalente por litro][glicada "                  \
   "cuarenta y ocho milimoles por mol]"},                                                             \
  /* A gauge's bars (the word was said as it stands), and a bar elsewhere. */                        \
  {"La caldera a 3 bar, el neum\xe1tico a 2 bar, 1 bar o 1013 mbar; el bar cierra.",                   \
   "[la caldera a tres bares el neum\xe1tico a dos bares un bar o mil trece milibares][el bar cierra]"}, \
  /* A data sheet's typical value, which cut the sentence, agrees as m\xe1x. does. */ \
  {"Consumo t\xedp. 12 mA y potencia t\xedp. 3 W.",                                                       \
   "[consumo t\xedpico doce miliamperios y potencia t\xedpica tres vatios]"},                              \
  /* So does a forecast's relative value; its visibility with its period */ \
  /* (both cut the sentence), the word of vis a vis left. */                   \
  {"Vis. 10 km, humedad rel. 80 % y densidad rel. 2; se ven vis a vis.",                                  \
   "[visibilidad diez kil\xf3metros humedad relativa ochenta por ciento y densidad relativa dos]"         \
   "[se ven vis a vis]"},                                                                                     \
  /* A law's articles in the plural with their period (arts was read); the word without it. */     \
  {"Arts. 33 y 34 del ET y el Fine Arts Museum.",                                                       \
   "[art\xed" "culos treinta y tres y treinta y cuatro del et y el fine arts museum]"},                     \
  /* A bill's tariffs per kilowatt hour and per kilowatt day (barra was */  \
  /* said), and a price per barrel. */                                        \
  {"Paga 0,15 \x80/kWh, 4 \x80/kW d\xed" "a y 78 \x80/barril.",                                        \
   "[paga quince c\xe9ntimos por kilovatio hora cuatro euros por kilovatio d\xed" "a y setenta y ocho euros " \
   "por barril]"},                                                                                        \
  /* A data price per gigabyte and a rate per second (barra was said). */    \
  {"Cuesta 3 \x80/GB a 10 MB/s.", "[cuesta tres euros por gigabyte a diez megabytes por segundo]"},          \
  /* The numbers after a doubled section sign are the sections' range, */  \
  /* as after p\xe1rrafos (guion was said). */                               \
  {"Ver \xa7\xa7 7-9 y \xa7 4.", "[ver p\xe1rrafos siete a nueve y p\xe1rrafo cuatro]"},                      \
  /* A pair alone in brackets right after a value's unit is its */         \
  /* reference range (guion was said); a score after a team keeps it. */     \
  {"Glucosa 98 mg/dL (70-100), Betis (2-1).",                                                               \
   "[glucosa noventa y ocho miligramos por decilitro setenta a cien betis dos guion uno]"},                  \
  /* A torque's newton metre after its number, the letters elsewhere; a */   \
  /* price per dozen. */                                                       \
  {"Da 40 Nm y 1 Nm; el Nm cuesta 12 \x80/docena.",                                                        \
   "[da cuarenta newton metro y un newton metro][el ene eme cuesta doce euros por docena]"},                \
  /* A colour temperature's kelvin after its number (tres mil ka was read), */ \
  /* the letter elsewhere and against a number; a circuit's laps. */          \
  {"Luz de 3000 K, un televisor 4K y la vitamina K.",                                                      \
   "[luz de tres mil kelvin un televisor cuatro ka y la vitamina ka]"},                                    \
  {"Dio 3 vtas. al circuito y 1 vta. m\xe1s.", "[dio tres vueltas al circuito y una vuelta m\xe1s]"},        \
  /* A millisecond after its number (eme ese was spelled), the letters elsewhere. */                  \
  {"Responde en 1 ms o 5 ms; la ms.", "[responde en un milisegundo o cinco milisegundos][la eme ese]"},        \
  /* A car's and a camera's sheet: cylinders (cil. cut the sentence), horsepower, litres in a */    \
  /* capital and frames per second after a number (each was spelled); the letters elsewhere. */      \
  {"Motor de 5 L, 4 cil. y 158 hp; graba a 1 fps o 60 fps; la L y el HP.",                                \
   "[motor de cinco litros cuatro cilindros y ciento cincuenta y ocho caballos de fuerza][graba a un "     \
   "fotograma por segundo o sesenta fotogramas por segundo][la ele y el hache pe]"},                      \
  /* A battery's ampere-hours after a number (ah was read), the interjection elsewhere; a */        \
  /* dishwasher's litres per cycle (barra was said). */                                              \
  {"Bater\xed" "a de 60 Ah y 1 Ah; gasta 9 l/ciclo. Ah, vale.",                                           \
   "[bater\xed" "a de sesenta amperios hora y un amperio hora][gasta nueve litros por ciclo]"               \
   "[ah vale]"},                                                                                         \
  /* A camera's megapixels after a number (eme pe, with doscientas), the initials elsewhere. */       \
  {"C\xe1mara de 200 MP y 1 MP; el MP investiga.",                                                        \
   "[c\xe1mara de doscientos megap\xed" "xeles y un megap\xed" "xel][el eme pe investiga]"},               \
  /* A screen's pixels after a number (pe equis was said). */                                       \
  {"Resoluci\xf3n de 2532 x 1170 px y un borde de 1 px.",                                              \
   "[resoluci\xf3n de dos mil quinientos treinta y dos por mil ciento setenta p\xed" "xeles y un borde de un " \
   "p\xed" "xel]"},                                                                                     \
  /* A lens's aperture against its f and slash (barra was said); the letter elsewhere. */         \
  {"Dispara a f/8 o f/11 con la f.", "[dispara a efe ocho o efe once con la efe]"},                   \
  /* Nautical miles as Spanish logs write them (eme ene was said). */                                \
  {"Naveg\xf3 120 MN y luego 1 mn.", "[naveg\xf3 ciento veinte millas n\xe1uticas y luego una milla n\xe1utica]"}, \
  /* An engine's cc after its number (ce ce was spelled), the letters elsewhere. */                    \
  {"Moto de 125 cc y 1 cc; con cc a Ana.",                                                               \
   "[moto de ciento veinticinco cent\xedmetros c\xfa" "bicos y un cent\xedmetro c\xfa" "bico][con ce ce a ana]"}, \
  /* A drink label's alc. vol. (alc cut the sentence). */                      \
  {"Cerveza 5% alc. vol., 33 cl.", "[cerveza cinco por ciento alcohol volumen treinta y tres centilitros]"}, \
  /* A price per person and a room for persons (barra pers was read). */   \
  {"Son 25 \x80/pers. y 2 pers. hoy.", "[son veinticinco euros por persona y dos personas hoy]"},        \
  /* An escape room's players after their count (jug was read and its period cut the sentence). */      \
  {"Sala para 2-6 jug. y 1 jug. extra.", "[sala para dos a seis jugadores y un jugador extra]"},        \
  /* A discount after its percentage or amount (dto was read and its period cut the sentence). */      \
  {"Hijo 50% dto., 10 % desc. y 5 \x80 dto. hoy.",                                                          \
   "[hijo cincuenta por ciento descuento diez por ciento descuento y cinco euros descuento hoy]"},          \
  /* A form's nac. after its fecha or its lugar de is the birth, elsewhere nacional (nac was read */    \
  /* and its period cut the sentence). */                                                               \
  {"Fecha nac., lugar de nac. y Loter\xed" "a Nac. hoy.",                                               \
   "[fecha nacimiento lugar de nacimiento y loter\xed" "a nacional hoy]"},                              \
  /* A sign's Est. before its year, a station's before de or its name, and a screen's Selecc. before */ \
  /* what it asks for (their letters were read and the period cut the sentence). */                     \
  {"Gil, Est. 1990, en la Est. de Atocha y la Est. Sur.",                                                  \
   "[gil establecido mil novecientos noventa en la estaci\xf3n de atocha y la estaci\xf3n sur]"},          \
  {"Selecc. producto; la Selecc. espa\xf1ola.", "[seleccione producto][la selecci\xf3n espa\xf1ola]"},      \
  /* A pack's count after a plural noun is a factor (the letter's name equis was said); after a */  \
  /* singular noun it stays the letter. */                                                                 \
  {"Yogures x 4 y vasos x 6; el tipo x 4.", "[yogures por cuatro y vasos por seis][el tipo equis cuatro]"}, \
  /* A delivery's pieces after their count (pzas. was left); pza. alone the square. */              \
  {"Van 3 pzas. y 1 pzas. a la Pza. Mayor.", "[van tres piezas y una pieza a la plaza mayor]"},          \
  /* A unit a plural participle follows names more than one, at a sentence's start too (it was */ \
  /* kil\xf3metro ilimitados); a capital Km or Kg is the unit (ka eme was spelled). */                \
  {"Km ilimitados y kg incluidos; 1 km recorrido.",                                                    \
   "[kil\xf3metros ilimitados y kilos incluidos][un kil\xf3metro recorrido]"},                           \
  /* A size's slash before the whole it is part of is de; a rate's por. */  \
  {"Ocupa 3 GB/5 GB y 300 MB/2TB; baja a 10 MB/s.",                                                   \
   "[ocupa tres gigabytes de cinco gigabytes y trescientos megabytes de dos terabytes]"                 \
   "[baja a diez megabytes por segundo]"},                                                             \
  /* An equals sign between terms is igual a; alone it is named. */          \
  {"Con n=250 y x = 3, pulsa =.", "[con ene igual a doscientos cincuenta y equis igual a tres pulsa igual]"}, \
  /* A tilde against the number after it is the approximation's sign; */     \
  /* set apart between terms or alone it is named. */                          \
  {"Pesa ~50 kg y tarda (~5 min) con 230 V ~ 50 Hz, el ~ solo.",                                      \
   "[pesa aproximadamente cincuenta kilos y tarda aproximadamente cinco minutos con doscientos "       \
   "treinta voltios virgulilla cincuenta hercios el virgulilla solo]"},                                 \
  /* Against the volts and the frequency it is the current's sign, unsaid */ \
  /* (it read uve aproximadamente). */                                       \
  {"Entrada 230V~50Hz o 230 V~50 Hz.",                                                                   \
   "[entrada doscientos treinta voltios cincuenta hercios o doscientos treinta voltios cincuenta hercios]"}, \
  /* A spaced hyphen before a number in an equation is its minus; a score's */ \
  /* or an aside's spaced hyphen stays a pause. */                             \
  {"Calcula 5 - 3 = 2 y x\xb2 - 5x + 6 = 0; gan\xf3 5 - 3.",                                            \
   "[calcula cinco menos tres igual a dos y equis al cuadrado menos cinco equis m\xe1s seis igual a cero]" \
   "[gan\xf3 cinco tres]"},                                                                             \
  /* A clock's colon is no end of the stretch the equals sign is looked for in. */ \
  {"Calcula 14:00 - 12:30 = 1:30.",                                                                     \
   "[calcula las catorce menos las doce y media igual a la una y media]"},                              \
  /* Between two clock times elsewhere the spaced hyphen is their span. */    \
  {"Abre de 9:00 - 14:00 y de 17:00 - 20:30.",                                                          \
   "[abre de las nueve a las catorce y de las diecisiete a las veinte y media]"},                       \
  {"Marca 1013 hPa y 42 dB a 50 Hz.",                                                                \
   "[marca mil trece hectopascales y cuarenta y dos decibelios a cincuenta hercios]"},               \
  {"Lleva 5000 mAh y gasta 3 kWh o 1 kWh.",                                                          \
   "[lleva cinco mil miliamperios hora y gasta tres kilovatios hora o un kilovatio hora]"},          \
  {"Va a 300 Mbps y 1400 rpm con 420 ppm.",                                                          \
   "[va a trescientos megabits por segundo y mil cuatrocientas revoluciones por minuto con "         \
   "cuatrocientas veinte partes por mill\xf3n]"},                                                    \
  /* A line's gigabits and kilobits, and one of each rate (uno megabits, ge be pe ese were said). */  \
  {"Va a 1 Gbps, 1 Mbps o 128 kbps.",                                                                   \
   "[va a un gigabit por segundo un megabit por segundo o ciento veintiocho kilobits por segundo]"},     \
  /* A fibre line's Gb (ge be was said). */                                                              \
  {"Fibra de 1 Gb y 10 Gb.", "[fibra de un gigabit y diez gigabits]"},                                   \
  /* A label's Alc. and Vol. (the capital cut the sentence) and weekdays after los (they stayed one). */  \
  {"Tiene 45% Alc. Vol.; abre los s\xe1" "b. y los dom.",                                                  \
   "[tiene cuarenta y cinco por ciento alcohol volumen][abre los s\xe1" "bados y los domingos]"},          \
  {"Pide exp. de 3 a\xf1os y la ref. 45.", "[pide experiencia de tres a\xf1os y la referencia cuarenta y cinco]"}, \
  /* A sound level weighted A (the parenthesis was named). */                                            \
  {"Mide 44 dB(A) y 1 dB(A).", "[mide cuarenta y cuatro decibelios a y un decibelio a]"},                 \
  /* An energy label's yearly use (barra a was said). */                                                \
  {"Gasta 100 kWh/a y 1 kWh/a.", "[gasta cien kilovatios hora por a\xf1o y un kilovatio hora por a\xf1o]"},     \
  /* Units a middle dot joins (punto medio was said between the letters). */                            \
  {"Da 40 N\xb7m, 5 N\xb7m\xb2, 3 kW\xb7h y 1 kW\xb7h.",                                                      \
   "[da cuarenta newton metro cinco newton metro cuadrado tres kilovatios hora y un kilovatio hora]"},        \
  /* Before a file's number with its code, the file (it was experiencia). */                             \
  {"Ver exp. 45-B y el Exp. 123/2026; exp. 3 a\xf1os.",                                                       \
   "[ver expediente cuarenta y cinco guion be y el expediente ciento veintitr\xe9s barra dos mil "           \
   "veintis\xe9is][experiencia tres a\xf1os]"},                                                           \
  {"Usa 230 V y 60 W.", "[usa doscientos treinta voltios y sesenta vatios]"},                        \
  /* temp. before m\xe1x. is the temperature, a season elsewhere; m\xe1x. */  \
  /* and m\xedn. agree with a feminine noun or article before them. */       \
  {"Temp. m\xe1x. 35 hoy en la temp. 2022.",                                                         \
   "[temperatura m\xe1xima treinta y cinco hoy en la temporada dos mil veintid\xf3s]"},               \
  /* So is it before its degrees (a season was read). */                    \
  {"Gato de 4 kg, temp. 38\xba" "C hoy.", "[gato de cuatro kilos temperatura treinta y ocho grados celsius hoy]"}, \
  /* And after a setting's a, alone or with its level (a season was read); a hotel's stays one. */      \
  {"Lavar a baja temp., secar a temp. baja; hotel en baja temp.",                                       \
   "[lavar a baja temperatura secar a temperatura baja][hotel en baja temporada]"},                     \
  {"La m\xedn. ser\xe1 de 3 y el m\xe1x. de 9.", "[la m\xednima ser\xe1 de tres y el m\xe1ximo de nueve]"},    \
  /* So is T. there (te m\xe1ximo); elsewhere it is the letter. */             \
  {"T. m\xe1x. 30 y T. m\xedn. 12 con T. P\xe9rez.",                                                   \
   "[temperatura m\xe1xima treinta y temperatura m\xednima doce con te p\xe9rez]"},                       \
  {"Pide exp. m\xedn. de 2 a\xf1os.", "[pide experiencia m\xednima de dos a\xf1os]"},                      \
  {"Temp. m\xedn. 12 y m\xe1x. 28, m\xedn. 9; compra la casa y m\xe1x. 3.",                                   \
   "[temperatura m\xednima doce y m\xe1xima veintiocho m\xednima nueve][compra la casa y m\xe1ximo tres]"},     \
  /* A listing's m2 is m\xb2; with its power the unit letter after por or */   \
  /* an article is one unit. */                                              \
  {"Jard\xedn de 120 m2, a 5 \x80 el m2 y 9 \x80 por m\xb2.",                                          \
   "[jard\xedn de ciento veinte metros cuadrados a cinco euros el metro cuadrado y nueve euros por metro cuadrado]"}

// After a whole number pts is the money reader's peseta (2 pts.); the
// poll's points follow a decimal. V~ with no number before it is the
// letter, no numeral.
TEST_F(TextRoad, CastilianReadsTheUnitsAndAbbreviationsOfProductSheets) {
  expect_sentences({SHEET_READINGS,
                    {"Baja 1,5 pts. hoy.", "[baja uno coma cinco puntos hoy]"},
                    {"Ocupa 2,5 GB/5 GB.", "[ocupa dos coma cinco gigabytes de cinco gigabytes]"},
                    {"Saca 4,5/5 y gasta 4,5 l/100 km.",
                     "[saca cuatro coma cinco sobre cinco y gasta cuatro coma cinco litros a los cien kil\xf3metros]"},
                    // A coffee's strength out of ten (barra was said).
                    {"Caf\xe9 molido, intensidad 8/10.", "[caf\xe9 molido intensidad ocho sobre diez]"},
                    {"Pulse Ctrl+V y lea el cap. V.", "[pulse control m\xe1s uve y lea el cap\xedtulo quinto]"},
                    {"La toma V~ de 230V~.", "[la toma uve de doscientos treinta voltios]"},
                    {"Abre de 9.00 - 14.00 hoy.", "[abre de las nueve a las catorce hoy]"}});
}

TEST_F(MexicanRoad, MexicanReadsTheUnitsAndAbbreviationsOfProductSheets) {
  expect_sentences({SHEET_READINGS,
                    {"Baja 1.5 pts. hoy.", "[baja uno punto cinco puntos hoy]"},
                    {"Saca 4.5/5 y gasta 4.5 l/100 km.",
                     "[saca cuatro punto cinco sobre cinco y gasta cuatro punto cinco litros a los cien "
                     "kil\xf3metros]"},
                    {"Pulse Ctrl+V y lea el cap. V.", "[pulse control m\xe1s ve chica y lea el cap\xedtulo quinto]"},
                    {"La toma V~ de 230V~.", "[la toma ve chica de doscientos treinta voltios]"}});
}

// A unit written against its number (5km) agrees with it as one after a
// gap does: the number's words are no words yet while the unit is read,
// so the plural took the word before the number (de 5km) or none (5km,
// 1,5km: singular), and one stood whole before it (uno kilómetro).
#define GLUED_UNIT_READINGS                                                                     \
  {"Anda 5km hoy.", "[anda cinco kil\xf3metros hoy]"},                                           \
  {"Anda 1km hoy.", "[anda un kil\xf3metro hoy]"},                                               \
  {"Anda 21km y 31km.", "[anda veintiun kil\xf3metros y treinta y un kil\xf3metros]"},            \
  {"Tarda 1h y pesa 1kg.", "[tarda una hora y pesa un kilo]"},                                   \
  {"Anda 1 km hoy.", "[anda un kil\xf3metro hoy]"},                                               \
  /* A no-break space parts the number from its unit as a blank does. */  \
  {"Pesa 1\xa0kg y 21\xa0kg y hay 1\xa0" "casa.", "[pesa un kilo y veintiun kilos y hay una casa]"}, \
  /* The inch's quotation mark against its number; a quotation's closing */ \
  /* mark after a number says nothing. */                                  \
  {"Mide 1\" y 27\" y dijo \"tengo 1\" ayer.",                                                   \
   "[mide una pulgada y veintisiete pulgadas y dijo tengo uno ayer]"},                                 \
  /* A part of an inch counts it through de (tres cuartos pulgadas was said), one written with the */ \
  /* half's sign too (its inch went unsaid); a half is media pulgada, and a whole number's part */   \
  /* follows the inches (uno y medio pulgadas was said). */                                          \
  {"Junta de 3/4\", rosca de 1/8\" y llave de \xbd\".",                                                \
   "[junta de tres cuartos de pulgada rosca de un octavo de pulgada y llave de media pulgada]"},       \
  {"Tubo de 1 1/2\", de 2 1/2\" y de 1\xbd\"; llave de 1/2\" o de 1 3/4\".",                            \
   "[tubo de una pulgada y media de dos pulgadas y media y de una pulgada y media]"                  \
   "[llave de media pulgada o de una pulgada y tres cuartos]"}

TEST_F(TextRoad, CastilianUnitsWrittenAgainstTheNumberAgree) {
  expect_sentences({GLUED_UNIT_READINGS, {"Anda 1,5km hoy.", "[anda uno coma cinco kil\xf3metros hoy]"},
                    {"Es de 6,1\".", "[es de seis coma uno pulgadas]"},
                    // The hundreds before decimals agree with the noun after them.
                    {"Pesa 200,5 g o 2.500,00 toneladas.",
                     "[pesa doscientos coma cinco gramos o dos mil quinientas coma cero cero toneladas]"},
                    // The euro's code after an amount is its sign's reading.
                    {"Son 2.500,00 EUR.", "[son dos mil quinientos euros con cero c\xe9ntimos]"}});
}

TEST_F(MexicanRoad, MexicanUnitsWrittenAgainstTheNumberAgree) {
  expect_sentences({GLUED_UNIT_READINGS, {"Anda 1.5km hoy.", "[anda uno punto cinco kil\xf3metros hoy]"},
                    {"Es de 6.1\".", "[es de seis punto uno pulgadas]"},
                    {"Pesa 200.5 g o 200.5 toneladas.",
                     "[pesa doscientos punto cinco gramos o doscientas punto cinco toneladas]"},
                    {"Son 2,500.00 toneladas.", "[son dos mil quinientas punto cero cero toneladas]"}});
}

// The hour's sign after a clock time says nothing, the time having said
// its hour, and its period is its own where the sentence goes on; after a
// plain number it is the unit.
#define HOUR_SIGN_READINGS                                                                     \
  {"Llega a las 8:30 h y sale.", "[llega a las ocho y media y sale]"},                          \
  {"Llega a las 20:15 hrs. y sale.", "[llega a las veinte y quince y sale]"},                   \
  {"Llega a las 8:30 h. Luego sale.", "[llega a las ocho y media][luego sale]"},                \
  {"Tarda 8 h y llega a las 8:30 pm.", "[tarda ocho horas y llega a las ocho y media de la tarde]"}, \
  /* A second colon's seconds are said with con (the colon was named). */  \
  {"Fall\xf3 a las 03:12:45 y a las 12:00:01.",                                                \
   "[fall\xf3 a las tres y doce con cuarenta y cinco segundos y a las doce con un segundo]"}, \
  /* Minutes and seconds count minutos and segundos (veintiuna was read). */                 \
  {"Lleg\xf3 a las 14:21 y a la 1:21:31.",                                                     \
   "[lleg\xf3 a las catorce y veintiuno y a la una y veintiuno con treinta y un segundos]"}

TEST_F(TextRoad, CastilianClockTimesSayTheHourOnce) { expect_sentences({HOUR_SIGN_READINGS}); }

TEST_F(MexicanRoad, MexicanClockTimesSayTheHourOnce) { expect_sentences({HOUR_SIGN_READINGS}); }

// Castilian parts a clock's hours by a point as well as its thousands, but
// an amount of a currency or a unit is no clock time: the point before its
// word, or after the name the pound's sign was read by, parts decimals (it
// was las tres y cincuenta euros, libra las tres y cincuenta).
TEST_F(TextRoad, CastilianReadsAPointBeforeAnAmountsWordAsDecimals) {
  expect_sentences({
      {"Cuesta 3.50 euros hoy.", "[cuesta tres coma cincuenta euros hoy]"},
      {"Pesa 2.45 kg hoy.", "[pesa dos coma cuarenta y cinco kilos hoy]"},
      {"Cuesta \xa3" "3.50 hoy.", "[cuesta libras tres coma cincuenta hoy]"},
      {"Llega a las 3.50 hoy.", "[llega a las tres y cincuenta hoy]"},
      // So does it before a share's sign or words (las diez y ochenta y ocho was said).
      {"Retiene 10.88 % y 22.30 por ciento.", "[retiene diez coma ochenta y ocho por ciento y veintid\xf3s coma "
                                               "treinta por ciento]"},
  });
}

// Mexican parts decimals by a point, but a time the article or the hour's
// sign marks as a clock's is one (a las 9.15: nueve punto quince was said),
// and so is each time of a list whose last alone carries the sign.
TEST_F(MexicanRoad, MexicanReadsAPointAsAClocksWhereTheTimeIsMarked) {
  expect_sentences({
      {"Abre a las 9.15 y cierra a las 22.30 h.", "[abre a las nueve y quince y cierra a las veintid\xf3s y media]"},
      {"Cita: 16.30 h. Luego sale.", "[cita][las diecis\xe9is y media][luego sale]"},
      {"Salidas a las 16.00, 18.15 y 20.30 h.",
       "[salidas a las diecis\xe9is las dieciocho y quince y las veinte y media]"},
      {"Mide 1.75 m y la tasa es 22.30 hoy.",
       "[mide uno punto setenta y cinco metros y la tasa es veintid\xf3s punto treinta hoy]"},
  });
}

// The abbreviations of everyday writing by how they are read: plainly,
// as a word before a name or capitals whose period ends no sentence, as
// a unit plural after a number, and as a unit letter after a number only
// (ha, the verb elsewhere); the company forms and i.e. as their words.
// Calz., Ilmo. and a capital Etc. were spelled as words (the title's
// period ended the sentence), S.A.B. read sociedad anónima punto be, M€
// eme euros; the period of cap. before a Roman numeral ended the sentence.
#define EVERYDAY_ABBREVIATION_READINGS                                                                       \
  /* A road's kilometre point (pe punto ka was read). */                                        \
  {"Choque en el p.k. 45 de la autov\xed" "a.",                                                \
   "[choque en el punto kilom\xe9trico cuarenta y cinco de la autov\xed" "a]"},                \
  {"Ver fig. 3, tab. 2, p\xe1rr. 4 y pp. 5-6.",                                                              \
   "[ver figura tres tabla dos p\xe1rrafo cuatro y p\xe1ginas cinco a seis]"},                               \
  {"El doc. 3, cf. 4, ed. 2 y la calle ppal.", \
   "[el documento tres comp\xe1rese cuatro edici\xf3n dos y la calle principal]"}, \
  /* A library entry's reprint (reimpr was left), and an edition's ordinal before a comma, */    \
  /* which agrees with no word after it (segundas in Mexico). */                                \
  /* A catalogue's corrected and enlarged edition and a book's prologue (cut at their periods). */ \
  {"Es la 2.\xaa ed. corr. y aum. con pr\xf3l. de M. Ruiz.",                                             \
   "[es la segunda edici\xf3n corregida y aumentada con pr\xf3logo de eme ruiz]"},                        \
  {"Es la ed. 2.\xaa, 2005; 3.\xaa reimpr., 432 p\xe1gs.",                                          \
   "[es la edici\xf3n segunda dos mil cinco][tercera reimpresi\xf3n cuatrocientas treinta y dos p\xe1ginas]"}, \
  /* The edition in a capital, and a catalogue's illustrations, with their periods (ed and il were */ \
  /* said and the sentence cut); Ed alone a name. */                                                 \
  {"Ed. de Francisco Rico con il. y mapas; canta Ed Sheeran.",                                      \
   "[edici\xf3n de francisco rico con ilustraciones y mapas][canta ed sheeran]"},                     \
  /* A book's pages after their count (pe was said) and a programme's dur. (it cut the sentence). */ \
  /* A heart's rate in ppm counts beats (partes por mill\xf3n was said); a gas's parts. */     \
  {"Pulso de 70 ppm. Hay 400 ppm de CO2.",                                                        \
   "[pulso de setenta pulsaciones por minuto][hay cuatrocientas partes por mill\xf3n de ce o dos]"},   \
  /* A sharp against a note's name is the key's (it was named: do almohadilla). */             \
  {"Sonata en do# menor y Fa# mayor.", "[sonata en do sostenido menor y fa sostenido mayor]"},      \
  /* A key's M and m after its note are its mode (re eme was said); la M stays the letter. */  \
  {"Sonata en re M, fa# m y Sol M; la M es una letra.",                                            \
   "[sonata en re mayor fa sostenido menor y sol mayor][la eme es una letra]"},                  \
  {"Tiene 350 p., 1 p. y dur. aprox. 70 min.",                                                  \
   "[tiene trescientas cincuenta p\xe1ginas una p\xe1gina y duraci\xf3n aproximadamente setenta minutos]"}, \
  /* A call number's sign. with its period (it cut the sentence); the letters without it. */   \
  {"Pide la sign. 25 del sign de hoy.", "[pide la signatura veinticinco del sign de hoy]"},           \
  /* A work's mov. is its movement, before a telephone's number the m\xf3vil (mov was left). */    \
  {"El 3.er mov. y el mov. 2; mov. 600.", "[el tercer movimiento y el movimiento dos][m\xf3vil seiscientos]"}, \
  {"Cuesta 5 euros incl. IVA, fdo. Luis.", "[cuesta cinco euros incluido iva firmado luis]"},               \
  /* A reference's period before its code ends no sentence (it cut before */                   \
  /* the capitals); before a word's capital it does. */                                        \
  {"Cite la ref. AB12 hoy; es la ref. Luego vino.",                                             \
   "[cite la referencia a be doce hoy][es la referencia][luego vino]"},                           \
  /* A museum label's year after h., its inventory number and a vessel's */                    \
  /* diameter (inv. and di\xe1m. cut the sentence); the letter before a short number. */           \
  {"\xd3leo, h. 1905 (inv. n.\xba 3452), di\xe1m. 32 cm; la h. 5.",                                  \
   "[\xf3leo hacia mil novecientos cinco inventario n\xfamero tres mil cuatrocientos cincuenta y dos " \
   "di\xe1metro treinta y dos cent\xedmetros][la hache cinco]"},                                   \
  {"Reza a Ntra. Sra. con el Cnel. Ruiz.", "[reza a nuestra se\xf1ora con el coronel ruiz]"},               \
  {"Vive en la Calz. de Tlalpan.", "[vive en la calzada de tlalpan]"},                                      \
  {"Vea el cap. IV, el vol. II. Lea el cap. Luego vino.",                                                     \
   "[vea el cap\xedtulo cuarto el volumen segundo][lea el cap\xedtulo][luego vino]"},                           \
  {"Vino el Ilmo. Sr. Rector con la Ilma. Sra. Ruiz.",                                                     \
   "[vino el ilustr\xedsimo se\xf1or rector con la ilustr\xedsima se\xf1ora ruiz]"},                       \
  {"Etc., etc.", "[etc\xe9tera etc\xe9tera]"},                                                               \
  {"Son 5 cl, 3 kW y 2 ha.", "[son cinco centilitros tres kilovatios y dos hect\xe1reas]"},                  \
  /* A league's points, and a port's name. */                                                             \
  {"Suma 1 pto. y 58 ptos. en el Pto. de Sagunto.",                                                        \
   "[suma un punto y cincuenta y ocho puntos en el puerto de sagunto]"},                                     \
  /* Stainless steel's inox, with its period or without (its letters were read as a word). */       \
  {"Fregadero de acero inox y tornilleria inox. de 5 mm.",                                               \
   "[fregadero de acero inoxidable y tornilleria inoxidable de cinco mil\xedmetros]"},                   \
  /* A telephone's extension, a mobile's Cel. and an address's Nte. and Ote. (their letters were */ \
  /* read and the period cut the sentence). */                                                    \
  {"Ext. 204; Cel. 5512. Col. Roma Nte. y Av. Ju\xe1rez Ote. 15.",                                       \
   "[extensi\xf3n doscientos cuatro][celular cinco mil quinientos doce]"                                 \
   "[colonia roma norte y avenida ju\xe1rez oriente quince]"},                                        \
  /* A degree's field after en or de (ingeniero was said); before a name the engineer. */            \
  {"Grado en Ing. Inform\xe1tica; firma el Ing. P\xe9rez.",                                           \
   "[grado en ingenier\xed" "a inform\xe1tica][firma el ingeniero p\xe9rez]"},                          \
  /* A list's point before its number (its letters were read and the period cut the sentence). */      \
  {"Ver pto. 3 del acta.", "[ver punto tres del acta]"},                                                   \
  {"Ella ha dicho que no.", "[ella ha dicho que no]"},                                                      \
  /* Before a participle ha after a number is the verb. */                                                  \
  {"El lote 5 ha llegado y el 3 ha hecho 20 ha.",                                                           \
   "[el lote cinco ha llegado y el tres ha hecho veinte hect\xe1reas]"},                                    \
  {"Es Pemex S.A. de C.V. y S.L. o i.e. nada.",                                                              \
   "[es pemex sociedad an\xf3nima de capital variable y sociedad limitada o esto es nada]"},                 \
  {"Bimbo, S.A.B. de C.V. gana.", "[bimbo sociedad an\xf3nima burs\xe1til de capital variable gana]"},         \
  {"Cobran 10 M\x80 al a\xf1o y 1 M\x80 al mes.",                                                         \
   "[cobran diez millones de euros al a\xf1o y un mill\xf3n de euros al mes]"},                           \
  {"Gan\xf3 500 mdp y debe 1 MDD.", "[gan\xf3 quinientos millones de pesos y debe un mill\xf3n de d\xf3lares]"}, \
  {"Sube 25 p.b. en el C.P. 06600.",                                                                      \
   "[sube veinticinco puntos b\xe1sicos en el c\xf3" "digo postal cero seis seis cero cero]"},          \
  /* A spread's percentage points, one after one (pe punto pe was said). */                              \
  {"Sube 2 p.p. y 1 p.p. m\xe1s.", "[sube dos puntos porcentuales y un punto porcentual m\xe1s]"},          \
  /* The compass points in capitals after del or al; NO is the word */                                    \
  /* elsewhere, and S. before a Roman numeral the century. */                                              \
  {"Viento del NO y del N, al SE y del S; NO del S. XX.",                                                  \
   "[viento del noroeste y del norte al sureste y del sur][no del siglo veinte]"},                           \
  /* And after a forecast's wind or its quarter; the wind's no stays the word. */                        \
  {"Viento NE fuerza 6, de componente SO; el viento no cesa.",                                             \
   "[viento noreste fuerza seis de componente suroeste][el viento no cesa]"},                             \
  {"Abre L-V seg\xfan el R.D. 5/2020.",                                                                   \
   "[abre de lunes a viernes seg\xfan el real decreto cinco barra dos mil veinte]"},                        \
  {"L\xf3pez (eds.), 2.\xaa ed.; emite el mi\xe9r.",                  \
   "[l\xf3pez editores][segunda edici\xf3n][emite el mi\xe9rcoles]"}, \
  {"Abre L-S y L-D; haz 3 series de 15 rep. y 1 rep. lenta.",                                              \
   "[abre de lunes a s\xe1" "bado y de lunes a domingo]"                                                     \
   "[haz tres series de quince repeticiones y una repetici\xf3n lenta]"},                                      \
  /* A radio's band is spelled beside its FM (am was read as a word). */                                \
  {"Radio 1320 AM o FM.", "[radio mil trescientos veinte a eme o efe eme]"},                               \
  /* incl. after what it takes in agrees with it (incluido was said); before it, its own form. */      \
  {"Men\xfa 12 \x80, bebidas incl., caf\xe9 incl.; precio incl. IVA.",                                    \
   "[men\xfa doce euros bebidas incluidas caf\xe9 incluido][precio incluido iva]"},                          \
  /* So after the IVA, a masculine noun in -a (incluida was said). */                                   \
  {"Precios IVA incl.", "[precios iva incluido]"},                                                      \
  /* A file's expte. before its number (expte was said and the sentence cut). */                         \
  {"Obra en planta 1.\xaa, expte. 45/2026.", "[obra en planta primera expediente cuarenta y cinco barra dos mil " \
   "veintis\xe9is]"},                                                                                     \
  /* The same days written apart (the V was a Roman five, quinta); sizes keep their letters. */           \
  {"Abre de L a V y de M a D; tallas de S a M.",                                                          \
   "[abre de lunes a viernes y de martes a domingo][tallas de ese a eme]"},                                 \
  {"Danza L, X y V; tallas S, M y L.", "[danza lunes mi\xe9rcoles y viernes][tallas ese eme y ele]"},          \
  /* A lone day before its hours (quinto, ese were said), and a day's name, opens their range (guion */ \
  /* was said); a size before a number keeps its letter. */                                              \
  {"Abre V 9-15 h; S 9-14h; talla S 2.",                                                                  \
   "[abre viernes nueve a quince horas][s\xe1" "bado nueve a catorce horas][talla ese dos]"},               \
  {"Horario: L-V 9:00-18:00, S 9:00-14:00.",                                                              \
   "[horario][de lunes a viernes las nueve a las dieciocho s\xe1" "bado las nueve a las catorce]"},          \
  {"Horario: lunes 10-12, s\xe1" "b. 10-13 h; gan\xf3 2-1.",                                                 \
   "[horario][lunes diez a doce s\xe1" "bado diez a trece horas][gan\xf3 dos guion uno]"},                  \
  /* An ordinal written with its word's last letter alone before a word (uno a was said); a flat's */  \
  /* letter after its number stays the letter. */                                                        \
  {"Es la 1a hora y el 3o lugar; piso 3a.", "[es la primera hora y el tercer lugar][piso tres a]"},        \
  /* Joined by a hyphen, with their de said once (de de lunes was said, L-J ele jota). */               \
  {"Abre de L-V; L-J y de X-S.", "[abre de lunes a viernes][de lunes a jueves y de mi\xe9rcoles a s\xe1" "bado]"}, \
  /* The point of a numbered part's numbering. */                                                         \
  {"Vea el art. 5.2 y el apdo. 2.3.4.",                                                                     \
   "[vea el art\xed" "culo cinco punto dos y el apartado dos punto tres punto cuatro]"},                   \
  /* So is a version's after its system's name, and neither is a clock. */ \
  {"Tiene Android 8.0 y ve el art. 3.12.",                                                                  \
   "[tiene android ocho punto cero y ve el art\xed" "culo tres punto doce]"},                                \
  /* So after a wireless standard's names (coma once was said). */                                     \
  {"Usa IEEE 802.11 y el est\xe1ndar 802.11 de wifi 802.11.",                                              \
   "[usa i e e e ochocientos dos punto once y el est\xe1ndar ochocientos dos punto once de wifi "            \
   "ochocientos dos punto once]"},                                                                         \
  /* And after a router's, the letters against the number spelled (ac was read as a word). */             \
  {"Un router 802.11ac y wifi 802.11ax.",                                                                   \
   "[un router ochocientos dos punto once a ce y wifi ochocientos dos punto once a equis]"},                \
  /* A number joined to one with letters against it keeps its punto (coma was said). */                  \
  {"Wifi 802.11ax y 802.11n.", "[wifi ochocientos dos punto once a equis y ochocientos dos punto once ene]"}, \
  /* A room's number after its word is no clock either. */                 \
  {"Examen en el aula 2.14 y la sala 0.12.",                                                               \
   "[examen en el aula dos punto catorce y la sala cero punto doce]"},                                     \
  /* And after a standard's or a language's spelled capitals. */                                          \
  {"Con USB 3.0, HDMI 2.1 y PHP 8.2.",                                                                     \
   "[con u ese be tres punto cero hache de eme i dos punto uno y pe hache pe ocho punto dos]"},              \
  /* A secure link's and the web's protocols, and a bus's word (uno coma tres was said). */            \
  {"Con TLS 1.3, SSL 3.0, HTTP 1.1 y PCIe 4.0.",                                                           \
   "[con te ele ese uno punto tres ese ese ele tres punto cero hache te te pe uno punto uno y pcie cuatro "   \
   "punto cero]"},                                                                                          \
  /* A room's number after its word (it was dos coma tres). */                                            \
  {"Examen en el aula 2.3 y la sala 1.14.", "[examen en el aula dos punto tres y la sala uno punto catorce]"},   \
  /* And the second one y joins (it was uno coma dos); a chart's W is the west. */                       \
  {"Vamos a las aulas 1.1 y 1.2 con viento W.", "[vamos a las aulas uno punto uno y uno punto dos con viento oeste]"}, \
  /* A standard's year after its colon (dos puntos was said); a colon */                                  \
  /* after another word stays named. */                                                                   \
  {"Cumple la ISO 9001:2015 y la UNE 157001:2014; son 5:2015.",                                             \
   "[cumple la iso nueve mil uno de dos mil quince y la une ciento cincuenta y siete mil uno de dos mil catorce]" \
   "[son cinco dos puntos dos mil quince]"},                                                               \
  {"Parche 1.4.2 y la p. 112; la p. sola.",                                                                \
   "[parche uno punto cuatro punto dos y la p\xe1gina ciento doce][la pe sola]"},                         \
  /* A director's title, don after se\xf1or (an initial elsewhere), an */                                 \
  /* obituary's D.E.P. */                                                                                 \
  {"El Sr. D. Luis, Dtor. Gral., y J. D. Ruiz. D.E.P.",                                                    \
   "[el se\xf1or don luis director general y jota de ruiz][descanse en paz]"},                              \
  /* and don before a man's given name (it was de), an initial before a surname. */                      \
  {"Vino D. Antonio Ruiz y firm\xf3 D. Garc\xed" "a.", "[vino don antonio ruiz y firm\xf3 de garc\xed" "a]"},        \
  /* A saint's S. before his given name (ese was said, and its period cut the sentence); */               \
  /* before a surname it stays the letter. */                                                             \
  {"Iglesia de S. Juan, colegio S. Tom\xe1s y S. Ruiz.", "[iglesia de san juan colegio santo tom\xe1s y ese ruiz]"}, \
  /* A pool's Prof. before its extreme or its measure is its depth (profesor was said). */                \
  {"Prof. m\xe1x. 2 m, prof. 1 m y el Prof. Gil.",                                                          \
   "[profundidad m\xe1xima dos metros profundidad un metro y el profesor gil]"},                          \
  {"Siembra a 1 cm de prof. y regar; clase de prof. Gil.",                                                \
   "[siembra a un cent\xedmetro de profundidad y regar][clase de profesor gil]"},                         \
  /* A prescription's c.b.p. (it was spelled ce punto be punto pe), and */                                 \
  /* a maths exercise's m.c.m. and m.c.d. */                                                               \
  {"Agua c.b.p. 100 ml.", "[agua cuanto baste para cien mililitros]"},                                     \
  {"Halla el m.c.m. de 12 y 18 y el m.c.d. de 4 y 6.",                                                      \
   "[halla el m\xednimo com\xfan m\xfaltiplo de doce y dieciocho y el m\xe1ximo com\xfan divisor de cuatro y seis]"}, \
  /* A wine label's D.O. (de o was read), and before its region's name, */                                \
  /* which its period was taken to open a sentence with. */                                               \
  {"Un vino D.O. de la zona.", "[un vino denominaci\xf3n de origen de la zona]"},                          \
  {"Un tinto D.O. Rioja. Luego otro.", "[un tinto denominaci\xf3n de origen rioja][luego otro]"},            \
  /* The qualified one's D.O.Ca. (punto ca was read, and cut). */                                        \
  {"Un tinto D.O.Ca. Rioja. Luego otro.",                                                                  \
   "[un tinto denominaci\xf3n de origen calificada rioja][luego otro]"},                                    \
  /* A street's C/D after its bay's or its hours' word (ce barra de was said); a group's stays. */       \
  {"Zona de C/D y horario de C/D; grupo C/D.", "[zona de carga y descarga y horario de carga y descarga]"    \
   "[grupo ce barra de]"},                                                                                \
  /* A payslip's S.S. after la and a tax form's mod. before its number (ese ese, and mod cut). */           \
  {"Alta en la S.S. y mod. 303; dijo S.S. el papa.",                                                       \
   "[alta en la seguridad social y modelo trescientos tres][dijo ese ese el papa]"},                        \
  /* A walk's or a ticket's i/v (i barra uve was said). */                                                \
  {"Ruta de 6 h i/v y billete i/v.", "[ruta de seis horas ida y vuelta y billete ida y vuelta]"},            \
  /* A stage's m.t. and a film's V.O. and V.O.S.E. (their letters were spelled). */                        \
  {"2.\xba Gil m.t.; la V.O. y la V.O.S.E. a las 20 h.",                                                     \
   "[segundo gil mismo tiempo][la versi\xf3n original y la versi\xf3n original subtitulada en espa\xf1ol a las " \
   "veinte horas]"},                                                                                       \
  /* A unit's period against the slash of its rate ends no sentence (it */                                 \
  /* was cut before por); a tablet is counted (dos comprimido), a pulse */                                 \
  /* is latidos por minuto. */                                                                            \
  {"Hay 94 hab./km\xb2 y 2 comp./d\xed" "a a 72 lpm.",                                                    \
   "[hay noventa y cuatro habitantes por kil\xf3metro cuadrado y dos comprimidos por d\xed" "a a setenta y dos " \
   "latidos por minuto]"},                                                                                \
  /* A record's temperature and a product's expiry written short (te */                                   \
  /* punto was said; cad was a word). */                                                                  \
  {"T.\xaa 38 \xb0" "C; fecha de cad. 12/2030.",                                                            \
   "[temperatura treinta y ocho grados celsius][fecha de caducidad diciembre de dos mil treinta]"},        \
  /* A pressure's mmHg (spelled) and a university's Univ. (its period cut */                              \
  /* the sentence). */                                                                                    \
  {"Tiene 80 mmHg y 1 mmHg; Lic. por la Univ. de Salamanca.",                                               \
   "[tiene ochenta mil\xedmetros de mercurio y un mil\xedmetro de mercurio][licenciado por la universidad de " \
   "salamanca]"},                                                                                         \
  /* A blood pressure's slash and a label's count or price per a thing (barra was said). */              \
  {"Tiene 120/80 mmHg; vienen 5 uds./caja a 3 \x80/caja o 12 \x80/hora.",                                   \
   "[tiene ciento veinte sobre ochenta mil\xedmetros de mercurio][vienen cinco unidades por caja a tres " \
   "euros por caja o doce euros por hora]"},                                                               \
  /* The same words between two words keep the slash's name (they were por). */                          \
  {"La bolsa/caja, el precio adulto/ni\xf1o y el modo d\xed" "a/noche; 2 veces/semana, 152 kWh/a\xf1o.",      \
   "[la bolsa barra caja el precio adulto barra ni\xf1o y el modo d\xed" "a barra noche][dos veces por "     \
   "semana ciento cincuenta y dos kilovatios hora por a\xf1o]"},                                          \
  /* A list of letters is no unit (be por gramo was said); a unit after an amount keeps its por. */     \
  {"Un router b/g/n y 5 m/s.", "[un router be barra ge barra ene y cinco metros por segundo]"},            \
  /* A height's s. n. m., spaced, joined or with its metres (each letter was spelled); */               \
  /* the n elsewhere is the letter. */                                                                  \
  {"Est\xe1 a 650 m s. n. m. y a 700 msnm. Luego a 80 m s.n.m. La n. sola.",                               \
   "[est\xe1 a seiscientos cincuenta metros sobre el nivel del mar y a setecientos metros sobre el nivel " \
   "del mar][luego a ochenta metros sobre el nivel del mar][la ene sola]"},                               \
  /* An amount's mill. (a word, and its period cut the sentence) and a line's Mb after a number; */      \
  /* elsewhere the letters. */                                                                          \
  {"Ficha por 80 mill. de euros y 1 mill. m\xe1s; 100 Mb/s y 1 Mb, el Mb.",                                 \
   "[ficha por ochenta millones de euros y un mill\xf3n m\xe1s][cien megabits por segundo y un megabit el eme be]"}, \
  /* A journal's name as a reference writes it and a text's cont. (each period cut the sentence). */    \
  {"V\xe9" "ase Rev. Esp. Cardiol. 2020; sigue en cont. Luego m\xe1s.",                                    \
   "[v\xe9" "ase revista espa\xf1ola cardiolog\xed" "a dos mil veinte][sigue en continuaci\xf3n][luego m\xe1s]"}, \
  /* Before its amount a label's contents (continuaci\xf3n was said). */                                 \
  {"Bote cont. 25 L.", "[bote contenido veinticinco litros]"},                                            \
  /* A folio's back (vto. was read as a word and cut the sentence), fol. before its number, a due */    \
  /* date's vto., a bicycle's speeds after a word of its gears (uve was said); v. elsewhere the letter. */ \
  {"Ver folio 45 vto. y fol. 46 v. del libro; fecha de vto. hoy.",                                          \
   "[ver folio cuarenta y cinco vuelto y folio cuarenta y seis vuelto del libro][fecha de vencimiento hoy]"}, \
  {"Una bicicleta de 11 v. y un cambio de 21 v. nuevo.",                                                    \
   "[una bicicleta de once velocidades y un cambio de veintiuna velocidades nuevo]"},                        \
  /* A road's letters with its numeral are its number (ene segundo was said); a king's is his ordinal. */ \
  {"Por la N-II y la A-IV hasta Felipe II.", "[por la ene dos y la a cuatro hasta felipe segundo]"},   \
  {"Son de los siglos V-VI, tomos I-III.", "[son de los siglos quinto sexto tomos primero tercero]"},   \
  /* A name's own letter is no numeral (rayos diez cuatro was said). */                             \
  {"Rayos X 4 y la generaci\xf3n X.", "[rayos equis cuatro y la generaci\xf3n equis]"},               \
  /* A heart rate's FC before its unit (its letters were read, and ppm partes por mill\xf3n), a */     \
  /* category's cat. (cut at its period); the club's FC keeps its letters. */                        \
  {"La FC media fue de 132 ppm y FC 72 lpm; el FC Barcelona es de la cat. B y la cat. juvenil.",         \
   "[la frecuencia cardiaca media fue de ciento treinta y dos pulsaciones por minuto y frecuencia cardiaca " \
   "setenta y dos latidos por minuto][el efe ce barcelona es de la categor\xed" "a be y la categor\xed" "a juvenil]"}, \
  /* FC before a heart rate's own word, whose period hid the unit (efe ce and partes por mill\xf3n were said). */ \
  {"La FC m\xe1x. fue de 180 ppm y la FC basal 60 lpm.",                                                   \
   "[la frecuencia cardiaca m\xe1xima fue de ciento ochenta pulsaciones por minuto y la frecuencia cardiaca " \
   "basal sesenta latidos por minuto]"},                                                                  \
  /* A library classification's groups after its word (the points parted thousands and a decimal). */ \
  {"Signatura 821.134.2-31, CDU 821.134.2; hay 1.500 signaturas.",                                       \
   "[signatura ochocientos veintiuno punto ciento treinta y cuatro punto dos guion treinta y uno ce de u " \
   "ochocientos veintiuno punto ciento treinta y cuatro punto dos][hay mil quinientas signaturas]"}, \
  /* A code's one after its letter counts nothing (te un mide: the verb was taken for its noun). */ \
  {"La l\xednea T1 mide 14 km y el modelo X1 llega con 1 casa.",                                  \
   "[la l\xednea te uno mide catorce kil\xf3metros y el modelo equis uno llega con una casa]"},        \
  /* A scale's ratio after its word (the colon made a clock: la una y setenta y dos; the slash was named). */ \
  {"Maqueta a escala 1:72 y kit a escala 1/35; a las 1:30 sale.",                                       \
   "[maqueta a escala uno a setenta y dos y kit a escala uno a treinta y cinco][a las una y media sale]"}, \
  /* A bet's odds after their word, so too (the slash was named, and 7/2 was siete medios). */        \
  {"La cuota 5/1 paga m\xe1s que la cuota 7/2 y tome 1/2 cuota.",                                         \
   "[la cuota cinco a uno paga m\xe1s que la cuota siete a dos y tome media cuota]"},                     \
  /* So is a dilution's or a mixture's ratio (1:10 was a clock). */                                  \
  {"Diluir 1:10, en proporci\xf3n 1:3; llega a las 1:10.",                                            \
   "[diluir uno a diez en proporci\xf3n uno a tres][llega a las una y diez]"},                          \
  /* So is a score's or a goal count's after its word (its colon was named). */                       \
  {"Goles 52:18; ganaron 3:1; el resultado a las 10:30.",                                             \
   "[goles cincuenta y dos a dieciocho][ganaron tres a uno][el resultado a las diez y media]"},         \
  /* A time taken after a word of duration (it was a clock, and 48:35 named its colon). */            \
  {"El disco dura 48:35, el tema dura 1:01 y la misa dura 1:02:30; llega a las 3:45.",                  \
   "[el disco dura cuarenta y ocho minutos y treinta y cinco segundos el tema dura un minuto y un segundo " \
   "y la misa dura una hora dos minutos y treinta segundos][llega a las tres y cuarenta y cinco]"},  \
  /* Its first parts of zeros are unsaid (cero minutos was said), and its last unit is said at the */ \
  /* text's end (un minuto y uno). */                                                                  \
  {"Dur\xf3 0:45 y el v\xed" "deo dura 0:00:30; el tema dura 1:01",                                         \
   "[dur\xf3 cuarenta y cinco segundos y el v\xed" "deo dura treinta segundos][el tema dura un minuto y un segundo]"}, \
  /* Hours, minutes and seconds after en are a time taken too, before the sentence's point, and */ \
  /* so are minutes past any hour's (a clock was read); other hours after en stay a clock. */       \
  {"Acab\xf3 en 2:58:34, corri\xf3 en 27:45 y pas\xf3 la media en 1:28:10.",                                \
   "[acab\xf3 en dos horas cincuenta y ocho minutos y treinta y cuatro segundos corri\xf3 en veintisiete " \
   "minutos y cuarenta y cinco segundos y pas\xf3 la media en una hora veintiocho minutos y diez segundos]"}, \
  {"Nos vemos en 10:30.", "[nos vemos en las diez y media]"},                                          \
  /* An excavation's c. before its year is circa (ce was said); after a number, a spoon. */           \
  {"Restos del Neol\xedtico, c. 5000 a. C., y 1 c. de sopa.",                                             \
   "[restos del neol\xedtico hacia cinco mil antes de cristo y una cuchara de sopa]"},                    \
  /* An astronomer's light years written short (a ele was said). */                                  \
  {"Est\xe1 a 4 a. l. de aqu\xed y pesa 3 l de agua.",                                                    \
   "[est\xe1 a cuatro a\xf1os luz de aqu\xed y pesa tres litros de agua]"},                              \
  /* Its unit after it names its first part's (the unit was said again after the parts). */        \
  {"La pel\xed" "cula dura 2:30 h y el tema dura 3:45 min.",                                            \
   "[la pel\xed" "cula dura dos horas y treinta minutos y el tema dura tres minutos y cuarenta y cinco segundos]"}, \
  /* A count's small x against its number (equis was said); the capital of a model stays its letter. */ \
  {"Pieza B (x2) y pack x6 del modelo X1.", "[pieza be por dos y pack por seis del modelo equis uno]"},   \
  /* After a word that names a letter the small x is the letter (por was said). */                 \
  {"Despeja la x2 de la ecuaci\xf3n.", "[despeja la equis dos de la ecuaci\xf3n]"},                       \
  /* A parts list's x between a count and its thing is unsaid (uno equis tablero); a size's is por. */ \
  {"Trae 1 x tablero y 16 x tornillos de 45 x 30 mm.", "[trae un tablero y diecis\xe9is tornillos de cuarenta y " \
   "cinco por treinta mil\xedmetros]"},                                                                \
  /* So is a data sheet's between a count and its port (dos equis u ese be was said). */            \
  {"Tiene 2 x USB y 1 x HDMI.", "[tiene dos u ese be y un hache de eme i]"},                           \
  /* Before a centrifuge's g it is por (it went unsaid, as a count's). */                             \
  {"Centrifugar a 10.000 x g durante 5 min.", "[centrifugar a diez mil por ge durante cinco minutos]"},   \
  /* Set apart where a bracket opens, alone or after a lone letter, it is a factor's (equis was said). */ \
  {"Pack (x 3) y medidas (A x 4); el eje (x) es 3.",                                                    \
   "[pack por tres y medidas a por cuatro el eje equis es tres]"},                                      \
  /* Against its number before a word in capitals too; before one in lower case it is a term's x, */ \
  /* which was lost (the minus before a letter comes from the input step as its word). */           \
  {"Con 2x USB o 3x entonces.", "[con dos u ese be o tres equis entonces]"},                         \
  /* After a zoom's or a lens's word it is the magnification (the letter was said). */              \
  {"Zoom \xf3ptico 10x y 2x USB, prism\xe1ticos 1x y lupa de 5x.",                                      \
   "[zoom \xf3ptico diez aumentos y dos u ese be prism\xe1ticos un aumento y lupa de cinco aumentos]"},   \
  {"Si y = 2x menos b entonces.", "[si y igual a dos equis menos be entonces]"},                   \
  /* A printer's pages per minute and a scanner's dots per inch (partes por mill\xf3n, pe pe pe were */ \
  /* said); ppm elsewhere keeps its parts. */                                                        \
  {"Imprime 30 ppm a 4800 x 1200 ppp; el CO2, 420 ppm.", "[imprime treinta p\xe1ginas por minuto a cuatro mil " \
   "ochocientos por mil doscientos puntos por pulgada][el ce o dos cuatrocientas veinte partes por mill\xf3n]"}, \
  {"Un esc\xe1ner de 30 ppm.", "[un esc\xe1ner de treinta p\xe1ginas por minuto]"},                           \
  /* mar. after a day's number and de is the month (the word mar was read); a tariff per gigabyte */ \
  /* (barra ge be was said). */                                                                      \
  {"Veda del 1 de oct. al 15 de mar.; a 1,21 \x80/GB.", "[veda del uno de octubre al quince de marzo][a un " \
   "euro con veintiun c\xe9ntimos por gigabyte]"},                                                       \
  /* m\xedn. and m\xe1x. after a fish's size and a catch (m\xednimo, m\xe1ximo were said). */                  \
  {"Talla m\xedn. de 19 cm y la captura m\xe1x. de 3 piezas.",                                          \
   "[talla m\xednima de diecinueve cent\xedmetros y la captura m\xe1xima de tres piezas]"},                \
  /* A prescription's capsule (cut at its period) and a dose's interval after a slash (barra was */   \
  /* said); a rate's slash stays por. */                                                              \
  {"Tome 1 c\xe1ps. al d\xed" "a, 1 comp./8 h y 1 sobre/12 horas; no superar 4 g/d\xed" "a.",             \
   "[tome una c\xe1psula al d\xed" "a un comprimido cada ocho horas y un sobre cada doce horas][no superar " \
   "cuatro gramos por d\xed" "a]"},                                                                 \
  /* A dose per weight and per dose (barra was said before dosis). */                               \
  {"Son 15 mg/kg/dosis y 20 mg/dosis.", "[son quince miligramos por kilo por dosis y veinte miligramos por dosis]"}, \
  /* A kit's scale (a clock was read), and an ordinal before a capitalised noun (tercero). */       \
  {"Kit de montaje 1:48; el 3.er Regimiento y el 1.er Congreso.",                                      \
   "[kit de montaje uno a cuarenta y ocho][el tercer regimiento y el primer congreso]"},               \
  /* A ranking's ordinal before a surname keeps its full form (tercer was said). */                  \
  {"El 3.\xba Gil y el 2.\xba P\xe9rez.", "[el tercero gil y el segundo p\xe9rez]"},                   \
  /* A gauge's name or de between the scale's word and one to its number (a clock was read or the */ \
  /* slash named); after a clock's article the time stays. */                                       \
  {"Kit de 1:24, escala HO 1/87 y escala N, 1:160; el kit a las 10:30.",                                \
   "[kit de uno a veinticuatro escala ho uno a ochenta y siete y escala ene uno a ciento sesenta]"      \
   "[el kit a las diez y media]"},                                                                     \
  /* A model's scale too, and centuries after a plural determiner (los siglo was said). */          \
  {"El modelo 1:700 es de entre los s. XIII y XV, del s. XIV.",                                         \
   "[el modelo uno a setecientos es de entre los siglos trece y quince del siglo catorce]"},           \
  /* The diameter's sign before its number (the letter's o was said); elsewhere the letter. */      \
  {"Tubo de \xd8 35 mm; la \xd8 es una letra.",                                                          \
   "[tubo de di\xe1metro treinta y cinco mil\xedmetros][la o es una letra]"},                            \
  /* So it is against its number (the letter was said and the digits read after it). */             \
  {"Tubo \xd8" "50 y \xf8" "12 mm.", "[tubo di\xe1metro cincuenta y di\xe1metro doce mil\xedmetros]"},          \
  /* After a number and its unit it says what the number measures (o was said). */                        \
  {"Maceta de 13 cm \xd8, exterior.", "[maceta de trece cent\xedmetros de di\xe1metro exterior]"},              \
  /* The number sign against a number after a blank (almohadilla was said); a note's is its sharp. */ \
  {"El pedido #1234 en do#5.", "[el pedido n\xfamero mil doscientos treinta y cuatro en do sostenido cinco]"}, \
  /* Each one's c/u (ce barra u was said). */                                                      \
  {"Son 2 brigadas de 4.000 hombres c/u.", "[son dos brigadas de cuatro mil hombres cada uno]"},      \
  /* An envelope's paseo and postal code (the code agreed with the town: cuarenta y una mil una). */ \
  {"Remite: P\xba de Gracia, 101, 41001 Sevilla.",                                                       \
   "[remite][paseo de gracia ciento uno cuatro uno cero cero uno sevilla]"},                           \
  /* mar. after a month or a day a few words before (it was read and cut); the sea keeps its word. */ \
  {"Abre de oct. a mar. y el lun. y el mar. por la tarde. Vimos el mar. Luego.",                        \
   "[abre de octubre a marzo y el lunes y el martes por la tarde][vimos el mar][luego]"},           \
  /* mar. before a day or a month a list goes on with after its comma (the sea's word was said). */ \
  {"Abre mar., jue. y s\xe1" "b. y cierra feb., mar., abr.",                                             \
   "[abre martes jueves y s\xe1" "bado y cierra febrero marzo abril]"},                                   \
  /* A part's front and rear agree with the noun before them (del and tras were read, and cut). */ \
  {"Neum\xe1ticos del./tras. nuevos, suspensi\xf3n del. y tras. y faro tras.; viene del pueblo.",         \
   "[neum\xe1ticos delanteros barra traseros nuevos suspensi\xf3n delantera y trasera y faro trasero]"       \
   "[viene del pueblo]"}, \
  /* A price's ud. after la or cada, a crochet pattern's cad., a size's alt. after de, ss. before */     \
  /* centuries, a policy's resp. civil and a price's p/p (usted, caducidad, siguientes and their */        \
  /* letters were said, and alt. and resp. cut the sentence). */                                            \
  {"Bollo 0,95 \x80 la ud. y 2 \x80 cada ud.; Ud. paga. Con 20 cad. y 1 pb en cada cad.; fecha de cad. 2028.", \
   "[bollo noventa y cinco c\xe9ntimos la unidad y dos euros cada unidad][usted paga][con veinte cadenetas y " \
   "un punto bajo en cada cadeneta][fecha de caducidad dos mil veintiocho]"},                                  \
  /* A crochet pattern's pb, pa and pd after their count, and der. and rev. after a stitch (the letters */ \
  /* were spelled, der. cut the sentence and rev. was revista); a payslip's Seg. Social (segundo, cut). */  \
  {"Tejer 3 p. der. y 1 p. rev.; 3 pb, 2 pa y 1 pd. Seg. Social 6 % y seg. social; tarda 5 seg.",           \
   "[tejer tres puntos derechos y un punto rev\xe9s][tres puntos bajos dos puntos altos y un punto "          \
   "deslizado][seguridad social seis por ciento y seguridad social][tarda cinco segundos]"},                  \
  {"Pieza de 35 cm de alt., de los ss. XVI y XVII; ver p\xe1g. 5 y ss. Resp. civil de 45 \x80 p/p.",           \
   "[pieza de treinta y cinco cent\xedmetros de altura de los siglos diecis\xe9is y diecisiete][ver p\xe1gina " \
   "cinco y siguientes][responsabilidad civil de cuarenta y cinco euros por persona]"}

// A version's v against its number (it was uve dos coma tres, and a
// version that could be a clock was one: uve las veinte y once); Mexican
// names the letter otherwise.
TEST_F(TextRoad, CastilianReadsEverydayAbbreviations) {
  expect_sentences({EVERYDAY_ABBREVIATION_READINGS,
                    {"Baje la v2.3.1 o la v3.5.", "[baje la uve dos punto tres punto uno o la uve tres punto cinco]"},
                    {"Usa la v20.11 a las 20.11.", "[usa la uve veinte punto once a las veinte y once]"},
                    {"Es la v. de Juan.", "[es la uve de juan]"},
                    // A duration's point before the unit of its first part parts it as
                    // the colon does; with no unit after a word of duration the point is
                    // a decimal's (las nueve y cincuenta y ocho was said); a clock keeps it.
                    {"Con un tiempo de 9.58 gan\xf3; la prueba dura 2.30 h y llega a las 9.58.",
                     "[con un tiempo de nueve coma cincuenta y ocho gan\xf3][la prueba dura dos horas y treinta "
                     "minutos y llega a las nueve y cincuenta y ocho]"},
                    // A decimal's coma joined before a number stops the look for a numbered part.
                    {"Wifi 3,5 y 2.5 m.", "[wifi tres coma cinco y dos coma cinco metros]"},
                    // A product's x between numbers makes the point a measure's (a clock was read).
                    {"Cubierta 29 x 2.25; a las 2.25.", "[cubierta veintinueve por dos coma veinticinco][a las dos y "
                     "veinticinco]"}});
}

TEST_F(MexicanRoad, MexicanReadsEverydayAbbreviations) {
  expect_sentences({EVERYDAY_ABBREVIATION_READINGS,
                    {"Cubierta 29 x 2.25.", "[cubierta veintinueve por dos punto veinticinco]"}});
}

// The two numbers of a range agree alike with the noun after the second,
// past the hyphen's name between them: a after a word that opens a range,
// guion elsewhere; and past an o or a u between them.
#define RANGE_READINGS                                                                         \
  {"Vinieron de 200-300 personas.", "[vinieron de doscientas a trescientas personas]"},        \
  {"Vinieron 200-300 personas.", "[vinieron doscientas guion trescientas personas]"},          \
  {"Pesa 200-300 kilos.", "[pesa doscientos guion trescientos kilos]"},                      \
  /* The second amount read as money carries no mark of its own: the */                    \
  /* first agreed with it (trescientas guion quinientos euros). */                           \
  {"Cuesta 300-500 \x80 al mes, de 300-500 \xa3.",                                            \
   "[cuesta trescientos guion quinientos euros al mes de trescientas a quinientas libras]"},  \
  /* Nor do its thousands: the run ended at their first word and agreed with the mil after it. */ \
  {"De 12.450 a 20.200 \x80 se paga el 24 %.",                                                 \
   "[de doce mil cuatrocientos cincuenta a veinte mil doscientos euros se paga el veinticuatro por ciento]"}, \
  {"Son de 1 a 5 casas.", "[son de una a cinco casas]"},                                        \
  {"Riegue cada 2-3 d\xed" "as.", "[riegue cada dos a tres d\xed" "as]"},                          \
  /* A time's, an amount's or a serving's span after durante, unos or para (the hyphen was named); */ \
  /* a score after other words keeps it. */                                                        \
  {"Cocer durante 20-25 minutos, unos 3-5 d\xed" "as, unas 2-3 horas para 4-6 personas; gan\xf3 2-1.",  \
   "[cocer durante veinte a veinticinco minutos unos tres a cinco d\xed" "as unas dos a tres horas "    \
   "para cuatro a seis personas][gan\xf3 dos guion uno]"},                                            \
  /* A timetable's hours after horario, its school year too (guion was said). */                    \
  {"Horario 9:00-14:00; el horario 2020-2021.",                                                       \
   "[horario las nueve a las catorce][el horario dos mil veinte a dos mil veintiuno]"},                 \
  /* A data sheet's range, a season's years and a row's seats (guion was said). */                   \
  {"Rango 80-550 V; temporada 2025-2026; butacas 1-12 y asientos 5-8.",                                \
   "[rango ochenta a quinientos cincuenta voltios][temporada dos mil veinticinco a dos mil veintis\xe9is]" \
   "[butacas uno a doce y asientos cinco a ocho]"},                                                      \
  {"Subasta de los lotes 1-250; estimaci\xf3n 300-500 \x80.",                                               \
   "[subasta de los lotes uno a doscientos cincuenta][estimaci\xf3n trescientos a quinientos euros]"},      \
  /* A ward's beds (guion was said). */                                                                  \
  {"Sala B, camas 12-20.", "[sala be camas doce a veinte]"},                                              \
  /* A lot's number before its price is the amount (uno cinco cero was said); alone its digits. */   \
  {"El 1.\xba lote 150 \x80 y el lote 1234.",                                                            \
   "[el primer lote ciento cincuenta euros y el lote uno dos tres cuatro]"},                              \
  /* The pages of a citation, the word written whole or short, and its */                    \
  /* articles (the hyphen was named); one article keeps it. */                               \
  {"Lea p\xe1ginas 10-12 y pp. 20-25.", "[lea p\xe1ginas diez a doce y p\xe1ginas veinte a veinticinco]"}, \
  {"Ver art\xed" "culos 3-5 y art. 7-2.", "[ver art\xed" "culos tres a cinco y art\xed" "culo siete guion dos]"}, \
  /* So do two numbers parted by o or u. */                                                   \
  {"Vinieron 200 o 300 personas y 700 u 800 mujeres.",                                        \
   "[vinieron doscientas o trescientas personas y setecientas u ochocientas mujeres]"},        \
  {"Vi el 1 o el 2.", "[vi el uno o el dos]"},                                                \
  /* A one before the range's a is said whole but for a feminine noun (de un a cinco was said). */ \
  {"De 1 a 5 kg, de 21 a 25 kilos y de 1 a 5 casas.",                                         \
   "[de uno a cinco kilos de veintiuno a veinticinco kilos y de una a cinco casas]"},         \
  {"Del 1 al 5 de mayo, 1 a 0.", "[del uno al cinco de mayo uno a cero]"},                    \
  /* A noun after a comma is counted by none (a house number before the */                   \
  /* colonia was mil doscientas in Mexico). */                                                \
  {"Vive en Insurgentes 1234, colonia Roma; hay 200 casas.",                                  \
   "[vive en insurgentes mil doscientos treinta y cuatro colonia roma][hay doscientas casas]"}, \
  /* Nor does a code's capital written against the number (it agreed */                       \
  /* with zeta: trescientas). */                                                              \
  {"DNI 12345678Z y 200 personas.",                                                           \
   "[de ene i doce millones trescientos cuarenta y cinco mil seiscientos setenta y ocho zeta " \
   "y doscientas personas]"},                                                                 \
  /* Nor after a hyphen, written with its thousands' points: the hyphen */                    \
  /* unsaid (it read guion zeta), an NIE's opening X no Roman ten. */                          \
  {"DNI 12.345.678-Z y 200 personas.",                                                        \
   "[de ene i doce millones trescientos cuarenta y cinco mil seiscientos setenta y ocho " \
   "zeta y doscientas personas]"},                                                            \
  {"NIE X-1234567-L y 200 personas.",                                                         \
   "[nie equis un mill\xf3n doscientos treinta y cuatro mil quinientos sesenta y siete ele " \
   "y doscientas personas]"},                                                                 \
  /* A booking's capitals after the hyphen are its code too (it agreed */                     \
  /* with ka: cuatrocientas). */                                                              \
  {"Reserva 8472-KLM de 2 noches.",                                                           \
   "[reserva ocho mil cuatrocientos setenta y dos guion ka ele eme de dos noches]"},           \
  /* So are a plate's capitals after the blank (ka made it doscientas), */                    \
  /* and a ship's TEU, spelled, counts no feminine either. */                                 \
  {"Matr\xed" "cula 1234 KLM y 200 casas.",                                                   \
   "[matr\xed" "cula mil doscientos treinta y cuatro ka ele eme y doscientas casas]"},        \
  {"Capacidad 1.200 TEU.", "[capacidad mil doscientos te e u]"},                              \
  /* A feminine acronym's count is feminine (doscientos o ene ge was said, and veintiuno). */     \
  {"Hay 200 ONG, 21 ONG y 1 UCI.", "[hay doscientas o ene ge veintiuna o ene ge y una uci]"},          \
  /* A masculine acronym's one is the short form (uno de ene i was said). */                     \
  {"Traiga 1 DNI y 21 PC.", "[traiga un de ene i y veintiun pe ce]"},                        \
  /* A code's check digit after its digits' names counts nothing (una took llega). */          \
  {"El contenedor TGHU 765432 1 llega hoy.",                                                  \
   "[el contenedor te ge hache u siete seis cinco cuatro tres dos uno llega hoy]"},           \
  /* A shorter number keeps its hyphen's name. */                                             \
  {"Ref 123-A.", "[referencia ciento veintitr\xe9s guion a]"}

TEST_F(TextRoad, CastilianRangeNumbersAgreeWithTheirNoun) { expect_sentences({RANGE_READINGS}); }

TEST_F(MexicanRoad, MexicanRangeNumbersAgreeWithTheirNoun) { expect_sentences({RANGE_READINGS}); }

// An account's groups after its word are said digit by digit, the number
// after them as a number again.
#define ACCOUNT_READINGS                                                                      \
  {"IBAN ES12 3456 7890 y 20 casas.",                                                         \
   "[iban e ese uno dos tres cuatro cinco seis siete ocho nueve cero y veinte casas]"},        \
  /* So are a book's, spelled before its number is read. */                                 \
  {"ISBN 978-84-206-1 y 20 casas.",                                                          \
   "[i ese be ene nueve siete ocho ocho cuatro dos cero seis uno y veinte casas]"},          \
  /* And a customs form's tariff code (cero nueve cero uno coma veintiuno). */ \
  {"Partida HS 0901.21 y 20 casas.", "[partida hache ese cero nueve cero uno punto veintiuno y veinte casas]"}, \
  /* A parcel's tracking number of eight digits or more after its word; */ \
  /* a short one, or one further on, stays a number. */                      \
  {"Su env\xedo n.\xba 12345678 y el pedido 25 de 12345678 euros.",                              \
   "[su env\xedo n\xfamero uno dos tres cuatro cinco seis siete ocho y el pedido veinticinco de doce " \
   "millones trescientos cuarenta y cinco mil seiscientos setenta y ocho euros]"},                \
  /* So in groups a hyphen joins (they were read as millions with guion); a short pair stays. */ \
  {"Pedido 405-1234567-8901234 y el pedido 25-30 hoy.",                                          \
   "[pedido cuatro cero cinco uno dos tres cuatro cinco seis siete ocho nueve cero uno dos tres cuatro " \
   "y el pedido veinticinco guion treinta hoy]"},                                                  \
  {"La p\xf3liza n.\xba 45-678912 vence hoy.",                                                    \
   "[la p\xf3liza n\xfamero cuatro cinco seis siete ocho nueve uno dos vence hoy]"},             \
  /* A customs entry's four groups (its serial was read as millions); one further on stays. */          \
  {"El pedimento n.\xba 24 47 3456 4001234 ampara 150 cajas.",                                          \
   "[el pedimento n\xfamero dos cuatro cuatro siete tres cuatro cinco seis cuatro cero cero uno dos tres " \
   "cuatro ampara ciento cincuenta cajas]"},                                                            \
  /* Written against its letters too (the letters' names stood for the word), and after a */   \
  /* courier's guide's word (gu\xeda). */                                                            \
  {"Su env\xedo ES123456789, gu\xed" "a 12345678, y la casa AB12345678.",                             \
   "[su env\xedo e ese uno dos tres cuatro cinco seis siete ocho nueve gu\xed" "a uno dos tres cuatro cinco " \
   "seis siete ocho y la casa a be doce millones "                                                  \
   "trescientos cuarenta y cinco mil seiscientos setenta y ocho]"},                                \
  /* A flight's number after its word and its airline's letters (tres mil */                 \
  /* cuatrocientos was said); past a word of the sentence it is a number. */                 \
  {"El vuelo IB3456 y el vuelo 612, a las 1200 horas el vuelo de las 1200 horas.",               \
   "[el vuelo i be tres cuatro cinco seis y el vuelo seis uno dos a las mil doscientas horas el vuelo de las " \
   "mil doscientas horas]"},                                                                     \
  /* The airline's code apart from its number is spelled (it was ib). */                        \
  {"Localizador ABC123 del vuelo IB 3456 de 150 pasajeros.",                                     \
   "[localizador a be ce uno dos tres del vuelo i be tres cuatro cinco seis de ciento cincuenta pasajeros]"}, \
  /* A letter's name that is a word of the sentence too is the code's before */                   \
  /* another letter's name (mil uno was said). */                                               \
  {"El vuelo AF 1001 sale; el vuelo a 1200 metros.",                                             \
   "[el vuelo a efe uno cero cero uno sale][el vuelo a mil doscientos metros]"},                 \
  /* So is a label's lot after its word (dos mil trescientos was said); a sale's short one is counted. */ \
  {"Lote L2345 y lote 678; el lote 12.", "[lote ele dos tres cuatro cinco y lote seis siete ocho][el lote doce]"}, \
  /* A national number to dial with a group of four (cincuenta y cinco mil doscientos... was said); */   \
  /* groups of three alone stay numbers, and more groups are no such number. */                          \
  {"Tel. 55 1234 5678; cel. 222 123 4567; tel. 912 345 678.",                                      \
   "[tel\xe9" "fono cinco cinco uno dos tres cuatro cinco seis siete ocho][celular dos dos dos uno dos tres " \
   "cuatro cinco seis siete][tel\xe9" "fono novecientos doce trescientos cuarenta y cinco seiscientos setenta y " \
   "ocho]"},                                                                                        \
  /* Its groups joined by hyphens, or after its area code's brackets. */                              \
  {"Tel. (55) 1234-5678 o 33-3615-2000.",                                                           \
   "[tel\xe9" "fono cinco cinco uno dos tres cuatro cinco seis siete ocho o tres tres tres seis uno cinco dos cero " \
   "cero cero]"},                                                                                    \
  /* A code's letters and six digits or more after its word (cinco millones was said). */             \
  {"Instale el parche KB5034441 con la clave ABC123456.",                                          \
   "[instale el parche ka be cinco cero tres cuatro cuatro cuatro uno con la clave a be ce uno dos tres " \
   "cuatro cinco seis]"},                                                                          \
  /* A tax or a register's code after its word is spelled (gode and millions were said). */           \
  {"Su RFC GODE561231GR8 y su CURP GODE561231HDFRRN09.",                                           \
   "[su erre efe ce ge o de e cinco seis uno dos tres uno ge erre ocho y su curp ge o de e cinco seis uno " \
   "dos tres uno hache de efe erre erre ene cero nueve]"},                                          \
  /* A study's confidence interval is spelled, and so is a prescription's */                     \
  /* right eye (it was od). */                                                                  \
  {"El IC 95% es amplio.", "[el i ce noventa y cinco por ciento es amplio]"},                     \
  {"Grad\xfa" "ese el OD con -2 y el OI con -1.",                                                  \
   "[grad\xfa" "ese el o de con menos dos y el o i con menos uno]"}

// A code's letter whose name is two words (ocho mil doce was said).
TEST_F(TextRoad, CastilianSaysAnAccountsGroupsDigitByDigit) {
  expect_sentences({ACCOUNT_READINGS, {"Vuelo VY 8012.", "[vuelo uve i griega ocho cero uno dos]"}});
}

TEST_F(MexicanRoad, MexicanSaysAnAccountsGroupsDigitByDigit) {
  expect_sentences({ACCOUNT_READINGS, {"Vuelo VY 8012.", "[vuelo ve chica ye ocho cero uno dos]"}});
}

// A form's blanks and a menu's path are pauses (each underscore was named
// guion bajo, the path's sign mayor que); one or two underscores join a
// name, and the sign of a comparison keeps its name. A postcode's bare
// capitals before its number are c�digo postal, an account's CCC reaches
// the account's test though spelled, and a supply's V~ is its volts.
#define FORM_READINGS                                                                          \
  {"Firma ______ y fecha ____.", "[firma y fecha]"},                                           \
  {"Abre Ajustes > General > Pantalla.", "[abre ajustes general pantalla]"},                   \
  /* However many blanks, or none between capitalised steps. */            \
  {"Abre Inicio>Ajustes  >  General.", "[abre inicio ajustes general]"},                       \
  {"Si precio>coste, gana.", "[si precio mayor que coste gana]"},                              \
  {"Sale 5 > 3 y x > y.", "[sale cinco mayor que tres y equis mayor que y]"},                  \
  {"Abre mi_archivo.", "[abre mi guion bajo archivo]"},                                        \
  {"CP 28013, Madrid.", "[c\xf3" "digo postal veintiocho mil trece madrid]"},                  \
  {"El CP de hoy.", "[el ce pe de hoy]"},                                                      \
  /* So is a decree's RD before its number (it was spelled). */              \
  {"Seg\xfan el RD 463/2020 y la RD de hoy.",                                                    \
   "[seg\xfan el real decreto cuatrocientos sesenta y tres barra dos mil veinte y la erre de de hoy]"}, \
  {"CCC 1234 5678.", "[ce ce ce uno dos tres cuatro cinco seis siete ocho]"},                  \
  /* A meter's reading, spelled, still counts its unit; its one is uno. */ \
  {"Lectura 04321 m\xb3 y 0111 kg.",                                                           \
   "[lectura cero cuatro tres dos uno metros c\xfa" "bicos y cero uno uno uno kilos]"},        \
  {"Usa 220-240 V~ y 230V~.",                                                                 \
   "[usa doscientos veinte guion doscientos cuarenta voltios y doscientos treinta voltios]"}

TEST_F(TextRoad, CastilianReadsFormBlanksMenuPathsAndCodes) { expect_sentences({FORM_READINGS}); }

TEST_F(MexicanRoad, MexicanReadsFormBlanksMenuPathsAndCodes) { expect_sentences({FORM_READINGS}); }

// A hotel's class in asterisks against its digit is its stars, the number
// agreeing with them; an asterisk between numbers or after a longer one
// keeps its name.
#define STAR_READINGS                                                                          \
  {"Hotel de 4* y hostal 1*.", "[hotel de cuatro estrellas y hostal una estrella]"},          \
  {"Calcula 4*5 o 14*.", "[calcula cuatro asterisco cinco o catorce asterisco]"}, \
  /* A rating's stars out of their total (cuatro quintos de estrellas was said). */     \
  {"Le doy 4/5 estrellas y 3/5 Estrellas; come 3/4 de pizza.",                            \
   "[le doy cuatro de cinco estrellas y tres de cinco estrellas][come tres cuartos de pizza]"}, \
  /* One star out of five agrees with them (uno de cinco was said). */                  \
  {"Solo 1/5 estrellas.", "[solo una de cinco estrellas]"},                                \
  /* So are a score's points (un quinto de puntos was said). */                            \
  {"Obtuvo 4/5 puntos y 1/5 puntos.", "[obtuvo cuatro de cinco puntos y uno de cinco puntos]"}, \
  /* A count out of a total before what it counts (barra was said, or cuatro quintos de). */        \
  {"Gan\xf3 8/11 partidos y 4/5 partidos; hay 18/24 operativos.",                                       \
   "[gan\xf3 ocho de once partidos y cuatro de cinco partidos][hay dieciocho de veinticuatro operativos]"}, \
  /* Its asterisks alone after its word or its name are counted (each was named). */    \
  {"Hotel Sol***, hostal ** y Hotel Gran V\xed" "a ****; ese Sol***.",                      \
   "[hotel sol tres estrellas hostal dos estrellas y hotel gran v\xed" "a cuatro estrellas]" \
   "[ese sol asterisco asterisco asterisco]"},                                                 \
  /* Four of them before a card's digits hide them and say nothing (each was named). */          \
  {"Tarjeta **** 1234; cuenta **** **** 5678; Hotel Sol**** 4 noches.",                          \
   "[tarjeta mil doscientos treinta y cuatro][cuenta cinco mil seiscientos setenta y ocho][hotel sol cuatro " \
   "estrellas cuatro noches]"}

TEST_F(TextRoad, CastilianReadsAHotelsStars) { expect_sentences({STAR_READINGS}); }

TEST_F(MexicanRoad, MexicanReadsAHotelsStars) { expect_sentences({STAR_READINGS}); }

// A match's minute mark against its number (it was dropped): the minute
// of the match after el, al or del, the minutes counted elsewhere, and a
// quotation's closing quote no mark.
#define MINUTE_READINGS                                                                          \
  {"Gol en el 90' y otro al 23'.", "[gol en el minuto noventa y otro al minuto veintitr\xe9s]"}, \
  /* So is a report's Min. in a capital before its number (min was read and cut). */              \
  {"Min. 23: gol de Ruiz.", "[minuto veintitr\xe9s][gol de ruiz]"},                                \
  {"En el minuto 45' marc\xf3.", "[en el minuto cuarenta y cinco marc\xf3]"},                    \
  {"Jug\xf3 90' y 1'.", "[jug\xf3 noventa minutos y un minuto]"},                                \
  {"Dijo 'hola 5'.", "[dijo hola cinco]"},                                                      \
  /* A boat's length after its word, as sailors write feet (minutos was said); a match's keeps its minutes. */ \
  {"Un velero de 38' de eslora y una lancha de 1'; jug\xf3 38'.",                                 \
   "[un velero de treinta y ocho pies de eslora y una lancha de un pie][jug\xf3 treinta y ocho minutos]"}, \
  /* So are a freight container's. */                                                            \
  {"Carga 2 contenedores de 20'.", "[carga dos contenedores de veinte pies]"},                      \
  /* A second written with its zero: one in the singular (un segundos was said). */           \
  {"Jug\xf3 3'01\" y 05'.", "[jug\xf3 tres minutos un segundo y cinco minutos]"},              \
  /* Seconds and hundredths about the seconds' mark (they were inches). */                      \
  {"Nad\xf3 en 52\"30.", "[nad\xf3 en cincuenta y dos segundos treinta]"},                       \
  /* Minutes and seconds with their marks (the seconds were inches). */  \
  {"Ritmo de 4'30\"/km y 1'05\" m\xe1s.", "[ritmo de cuatro minutos treinta segundos por kil\xf3metro y un " \
   "minuto cinco segundos m\xe1s]"},                                                           \
  /* An angle's seconds a blank after its minutes (they were inches). */                        \
  {"Est\xe1 a 40\xb0 25' 30\" de latitud.",                                                       \
   "[est\xe1 a cuarenta grados veinticinco minutos treinta segundos de latitud]"},                \
  /* A race's gap after a rider's name and a, or after its word (they were inches); a pipe's */   \
  /* or a screen's number keeps its inches. */                                                   \
  {"Gan\xf3 Pogacar; 2.\xba Gil a 35\", con ventaja de 12\"; un tubo a 3\" y una tele de 55\".",    \
   "[gan\xf3 pogacar][segundo gil a treinta y cinco segundos con ventaja de doce segundos][un tubo a "  \
   "tres pulgadas y una tele de cincuenta y cinco pulgadas]"}

TEST_F(TextRoad, CastilianReadsAMatchsMinute) { expect_sentences({MINUTE_READINGS}); }

TEST_F(MexicanRoad, MexicanReadsAMatchsMinute) { expect_sentences({MINUTE_READINGS}); }

// A school year written as its two years, the second after the first, is
// said as the two years; other numbers keep the slash's name.
#define YEAR_SPAN_READINGS                                                                       \
  {"El curso 2025/26 y la temporada 2024/2025.",                                                  \
   "[el curso dos mil veinticinco veintis\xe9is y la temporada dos mil veinticuatro dos mil veinticinco]"}, \
  {"La Ley 3/2018 y el 2025/27.",                                                                 \
   "[la ley tres barra dos mil dieciocho y el dos mil veinticinco barra veintisiete]"},            \
  /* Across a century's turn the second year is said whole (its 00 read cero). */                 \
  {"La temporada 1999/00.", "[la temporada mil novecientos noventa y nueve dos mil]"},             \
  /* A ticket's month by its short name between the marks (quince barra ene barra was said). */       \
  {"Sorteo del 15/ene/2026; vence el 3-Mar-2025.",                                                    \
   "[sorteo del quince de enero de dos mil veintis\xe9is][vence el tres de marzo de dos mil veinticinco]"}, \
  {"Boleto del 2/ENE/2026.", "[boleto del dos de enero de dos mil veintis\xe9is]"},                      \
  {"Nacido el 1/mayo/2024; desde el 15/Septiembre/2025.",                                              \
   "[nacido el primero de mayo de dos mil veinticuatro][desde el quince de septiembre de dos mil veinticinco]"}, \
  /* A numeric date with hyphens (guion was said between its numbers); no thirteenth month. */        \
  {"Vence el 31-12-2026 o el 5-03-2025; lote 12-13-2025.",                                             \
   "[vence el treinta y uno de diciembre de dos mil veintis\xe9is o el cinco de marzo de dos mil "       \
   "veinticinco][lote doce guion trece guion dos mil veinticinco]"},                                  \
  /* A parish book's month in Roman numerals is the date's (cuarto was read between guiones). */ \
  {"Naci\xf3 el 12-IV-1801, muri\xf3 el 5.VI.1850 y Felipe IV en 1621.",                             \
   "[naci\xf3 el doce de abril de mil ochocientos uno muri\xf3 el cinco de junio de mil ochocientos " \
   "cincuenta y felipe cuarto en mil seiscientos veintiuno]"}

TEST_F(TextRoad, CastilianReadsASchoolYear) { expect_sentences({YEAR_SPAN_READINGS}); }

TEST_F(MexicanRoad, MexicanReadsASchoolYear) { expect_sentences({YEAR_SPAN_READINGS}); }

// Capitals written with their periods: an initialism is spelled, its
// periods no words and its I no numeral; a name's initials keep the
// sentence open; a lone capital before a word that opens sentences, at
// the text's end, and a king's numeral end it as before.
// clang-format off
#define INITIALS_READINGS                                                                      \
  {"Trabaja en I.B.M. desde 2010.", "[trabaja en i be eme desde dos mil diez]"},              \
  {"La O.N.U. decide.", "[la o ene u decide]"},                                               \
  {"Fue a EE.UU. ayer.", "[fue a estados unidos ayer]"},                                      \
  {"J. R. R. Tolkien escribi\xf3.", "[jota erre erre tolkien escribi\xf3]"},                  \
  {"J.R.R. Tolkien escribi\xf3.", "[jota erre erre tolkien escribi\xf3]"},                    \
  {"Trabaja en I.B.M. Luego se fue.", "[trabaja en i be eme][luego se fue]"},                 \
  {"Vi la letra A. Luego la B.", "[vi la letra a][luego la be]"},                             \
  {"Vi la letra A.", "[vi la letra a]"},                                                      \
  {"Isabel I. Rein\xf3.", "[isabel primera][rein\xf3]"},                                      \
  {"Isabel I.", "[isabel primera]"}

TEST_F(TextRoad, CastilianReadsInitialsAsLetters) { expect_sentences({INITIALS_READINGS}); }

TEST_F(MexicanRoad, MexicanReadsInitialsAsLetters) { expect_sentences({INITIALS_READINGS}); }

// A period directly followed by a comma closes an abbreviation, an
// initialism or a word and the sentence goes on through the comma; a
// period before a blank and a capital still ends it.
#define PERIOD_COMMA_READINGS                                                                  \
  {"EE.UU., dijo.", "[estados unidos dijo]"},                                                  \
  {"n\xfam., dijo.", "[n\xfamero dijo]"},                                                      \
  {"I.B.M., dijo.", "[i be eme dijo]"},                                                        \
  {"Vino., luego se fue.", "[vino luego se fue]"},                                             \
  {"Vino. Luego se fue.", "[vino][luego se fue]"}

TEST_F(TextRoad, CastilianPeriodBeforeCommaKeepsTheSentence) { expect_sentences({PERIOD_COMMA_READINGS}); }

TEST_F(MexicanRoad, MexicanPeriodBeforeCommaKeepsTheSentence) { expect_sentences({PERIOD_COMMA_READINGS}); }

// A slash before a unit, or a word of time a rate is given per, is said
// "por" and the unit after it is singular,
// a unit letter (h, s) included; one the sentence ends with keeps the
// period the sentence's. A slash between words or numbers keeps its
// reading, and a unit letter anywhere else is its letter.
#define MEASURE_SLASH_READINGS                                                                 \
  {"Va a 20 km/h.", "[va a veinte kil\xf3metros por hora]"},                                  \
  /* After an amount's gross or net too (barra was said); between two words it keeps its name. */ \
  {"Cobra 1.450 \x80 brutos/mes; 2 entradas adulto/ni\xf1o.",                                   \
   "[cobra mil cuatrocientos cincuenta euros brutos por mes][dos entradas adulto barra ni\xf1o]"},  \
  {"Cae a 10 m/s.", "[cae a diez metros por segundo]"},                                        \
  {"Iba a 5 km/h. Luego par\xf3.", "[iba a cinco kil\xf3metros por hora][luego par\xf3]"},    \
  {"Va a 100 km/h y sube 30 m/s.",                                                            \
   "[va a cien kil\xf3metros por hora y sube treinta metros por segundo]"},                    \
  {"Va a 1 km/h.", "[va a un kil\xf3metro por hora]"},                                        \
  {"Corre a 3 min/km.", "[corre a tres minutos por kil\xf3metro]"},                           \
  {"Cuesta 3 \x80/kg.", "[cuesta tres euros por kilo]"},                                      \
  {"Pesa 2 g/cm y toma 5 mg/ml.", "[pesa dos gramos por cent\xedmetro y toma cinco miligramos por mililitro]"}, \
  /* A rate per a word of time or per person is read so too. */                              \
  {"Gana 1.500 \x80/mes y 20 \x80/d\xed" "a.", "[gana mil quinientos euros por mes y veinte euros por d\xed" "a]"}, \
  {"Com\xed 1/2.", "[com\xed un medio]"},                                                    \
  {"Ven y/o llama.", "[ven y o llama]"},                                                      \
  /* A form's date field names its parts (it read de de por mil\xedmetro). */                \
  {"Fecha (dd/mm/aaaa) o (DD/MM/AA).", "[fecha d\xed" "a mes a\xf1o o d\xed" "a mes a\xf1o]"},  \
  {"Ida/vuelta.", "[ida barra vuelta]"},                                                      \
  {"La h es muda y la l no.", "[la hache es muda y la ele no]"},                              \
  /* A decade's s unsaid; the second's against its number elsewhere (the letter was said). */    \
  {"Los 80s, los a\xf1os 90s y tard\xf3 30s o 1h 20m 15s.",                                        \
   "[los ochenta los a\xf1os noventa y tard\xf3 treinta segundos o una hora veinte minutos quince segundos]"}, \
  {"Tarda 1 s o 5 s.", "[tarda un segundo o cinco segundos]"},                                 \
  /* A job ad's week. */                                                                        \
  {"Son 20 h/sem. y 3 sem. libres.", "[son veinte horas por semana y tres semanas libres]"}, \
  /* A fee's quarter (barra trim was said). */                                                    \
  {"Paga 10 \x80/trim. y 3 trim. al a\xf1o.", "[paga diez euros por trimestre y tres trimestres al a\xf1o]"}, \
  /* A blood count's microlitre after the slash is one (barra microlitros was said). */       \
  {"Plaquetas 250.000/\xb5L, 5 mg/\xb5l y 3 \xb5L.",                                                \
   "[plaquetas doscientos cincuenta mil por microlitro cinco miligramos por microlitro y tres microlitros]"}

TEST_F(TextRoad, CastilianReadsASlashBeforeAUnitAsPor) { expect_sentences({MEASURE_SLASH_READINGS}); }

TEST_F(MexicanRoad, MexicanReadsASlashBeforeAUnitAsPor) { expect_sentences({MEASURE_SLASH_READINGS}); }

// A fraction before a conjunction, a preposition or the plus of a sum is
// read where it stands, with no de before that word; the y was once taken
// for the noun the fraction counts and said twice (come y y un medio de
// bebe), and del or al for the noun it counts (del y dos tercios vaso).
// One read after its noun takes no de before what follows it, and
// a de of the text's own is said once.
#define FRACTION_READINGS                                                                      \
  {"Come 1/2 y bebe.", "[come un medio y bebe]"},                                              \
  {"Suma 1/2 y 1/4.", "[suma un medio y un cuarto]"},                                          \
  {"Quiero 1/2 o 1/3 pero no 1/4 que sobra.", "[quiero un medio o un tercio pero no un cuarto que sobra]"}, \
  {"Pon 1/2 en el vaso y 1/4 con hielo.", "[pon un medio en el vaso y un cuarto con hielo]"}, \
  {"Son 1/2 m\xe1s 1/4.", "[son un medio m\xe1s un cuarto]"},                               \
  /* Standing alone it counts its noun through de; carried past it, the */                      \
  /* noun was read as its whole (come pizza y una media: a pizza and a half). */                \
  /* A half before its noun is medio or media (un medio de pizza was read). */                  \
  {"Come 1/2 pizza hoy.", "[come media pizza hoy]"},                                           \
  {"Compra 1/4 pizza y bebe.", "[compra un cuarto de pizza y bebe]"},                          \
  {"Bebe 1/2 vaso de agua.", "[bebe medio vaso de agua]"},                                      \
  {"Come 2 1/2 pizzas hoy.", "[come dos pizzas y media hoy]"},                                  \
  {"Compr\xe9 1/2 kilo.", "[compr\xe9 medio kilo]"},                                          \
  {"Toma 3/4 de taza.", "[toma tres cuartos de taza]"},                                        \
  {"Bebi\xf3 2/3 del vaso y 1/2 al d\xed" "a.", "[bebi\xf3 dos tercios del vaso y un medio al d\xed" "a]"}, \
  {"Bebe 1/2.", "[bebe un medio]"},                                                            \
  /* Nor is an adverb or a verb: son hoy y un medio, es y un medio. */                          \
  {"Son 1/2 hoy.", "[son un medio hoy]"},                                                      \
  {"1/2 es poco.", "[un medio es poco]"},                                                      \
  /* The word after it in capitals is the same word (it was once taken */                     \
  /* for a noun: y y un medio un cuarto, de y tres cuartos kilo). */                          \
  {"1/2 Y 1/4", "[un medio y un cuarto]"},                                                     \
  {"3/4 DE KILO", "[tres cuartos de kilo]"},                                                   \
  {"Toma 3/4 De taza.", "[toma tres cuartos de taza]"},                                        \
  {"Compr\xe9 1/2 KILOS.", "[compr\xe9 medio kilos]"}

TEST_F(TextRoad, CastilianReadsAFractionBeforeAFunctionWordInPlace) { expect_sentences({FRACTION_READINGS}); }

TEST_F(MexicanRoad, MexicanReadsAFractionBeforeAFunctionWordInPlace) { expect_sentences({FRACTION_READINGS}); }

// A dash that closes a reporting clause before punctuation, glued or after
// a blank, is passed over: it was once named (dijo ella guion), and the
// period after it ended no sentence. The dialogue dash reaches the
// program as a hyphen.
#define CLOSING_DASH_READINGS                                                                  \
  {"-Ven aqu\xed -dijo ella-. Y se fue.", "[ven aqu\xed dijo ella][y se fue]"},                  \
  {"Ven -dijo ella -. Y se fue.", "[ven dijo ella][y se fue]"},                                \
  {"Ven -dijo ella-, y se fue.", "[ven dijo ella y se fue]"},                                  \
  {"Ven -dijo ella -; se fue.", "[ven dijo ella][se fue]"},                                    \
  {"\xbfLo dijo ella-?", "[lo dijo ella]"},                                                    \
  /* A dialogue dash glued after the mark that ends the line, or between */                    \
  /* a blank and an inverted mark, is not said either. */                                      \
  {"\xa1No s\xe9!-grit\xf3 \xe9l.", "[no s\xe9 grit\xf3 \xe9l]"},                              \
  {"\xa1No!!-grit\xf3.", "[no grit\xf3]"},                                                     \
  {"\xbfVienes?-pregunt\xf3.", "[vienes pregunt\xf3]"},                                        \
  {"Bien,-dijo.", "[bien dijo]"},                                                              \
  {"Ven -\xa1" "ahora!", "[ven ahora]"},                                                       \
  {"Ven -\xbf" "ahora?", "[ven ahora]"},                                                       \
  /* Nor one that closes an aside after its mark, a blank or a comma */                        \
  /* after it (the Mexican program named it: vino s\xed guion ayer). */                         \
  {"Vino -\xbfs\xed?- ayer.", "[vino s\xed ayer]"},                                              \
  {"Vino \x97\xa1" "ay!\x97, ayer.", "[vino ay ayer]"},                                           \
  {"Ven -dijo.- Luego.", "[ven dijo][luego]"},                                                 \
  /* A dash and a blank before the inverted mark a line opens with. */                        \
  {"- \xbfVienes? -pregunt\xf3.", "[vienes][pregunt\xf3]"},                                      \
  {"- \xab\xa1" "Ay!\xbb, dijo.", "[ay dijo]"},                                                    \
  /* Glued to the inverted mark, at the text's start, after a stop or */                      \
  /* in quotes alike: the Mexican program once named it (ven guion ahora). */                  \
  {"Ven-\xa1" "ahora!", "[ven ahora]"},                                                        \
  {"Ven-\xbf" "ahora?", "[ven ahora]"},                                                        \
  {"-\xa1Hola! -dijo.", "[hola][dijo]"},                                                       \
  {"Ven.-\xa1Ya!", "[ven][ya]"},                                                                \
  {"\"Ven-\xa1" "ahora!\"", "[ven ahora]"},                                                    \
  /* The hyphen of numbers and of a minus is still read. */                                    \
  {"\xa1No!-5 grados.", "[no menos cinco grados]"},                                            \
  {"Ida-vuelta 1-2.", "[ida vuelta uno guion dos]"}

TEST_F(TextRoad, CastilianPassesOverADashClosingAClauseBeforePunctuation) { expect_sentences({CLOSING_DASH_READINGS}); }

TEST_F(MexicanRoad, MexicanPassesOverADashClosingAClauseBeforePunctuation) { expect_sentences({CLOSING_DASH_READINGS}); }

// Castilian takes the closing dash to the dash's own rules with blanks
// before the mark as well (the Mexican program pauses at it as at a dash
// that ends a word).
TEST_F(TextRoad, CastilianPassesOverAClosingDashAndTheBlanksBeforeAStop) {
  expect_sentences({{"Ven -dijo ella- . Y se fue.", "[ven dijo ella][y se fue]"}});
}

// An ordinal glued to an apostrophe is its word alone: the apostrophe was
// once taken into the ordinal's word (primero'), every later word of the
// sentence lost its category, and the sentence's end could not be placed
// after two breaks in a row (a rule error); a feminine one was no ordinal
// (s egundo) or broke off the text.
#define ORDINAL_APOSTROPHE_READINGS                                                            \
  {"Es el 1\xba' de la lista.", "[es el primero de la lista]"},                                \
  {"Es la 2\xaa' vez.", "[es la segunda vez]"},                                                \
  {"Es la 21\xaa' vez.", "[es la vig\xe9sima primera vez]"},                                   \
  {"1\xba' \xa1" "a. Y", "[primero a][y]"},                                                     \
  {"2\xaa' \xa1" "a! Y", "[segunda a][y]"},                                                    \
  {"1\xba' -\xa1" "a. Y", "[primero a][y]"},                                                   \
  {"1.\xba' -\xa1" "a. Y", "[primero a][y]"},                                                  \
  {"1er' -\xa1" "a. Y", "[primer a][y]"},                                                      \
  {"2\xaa' -\xa1" "a. Y", "[segunda a][y]"}

TEST_F(TextRoad, CastilianReadsAnOrdinalBeforeAnApostropheAsItsWord) {
  expect_sentences({ORDINAL_APOSTROPHE_READINGS});
}

TEST_F(MexicanRoad, MexicanReadsAnOrdinalBeforeAnApostropheAsItsWord) {
  expect_sentences({ORDINAL_APOSTROPHE_READINGS});
}
// clang-format on

// Mexican Spanish leaves a comma inside the text to the phrase builder's
// comma rules: one after a closing quotation mark whose opening mark
// starts the sentence closes the quotation with a short pause and
// announces the reporting clause, which has no nucleus of its own.
TEST_F(MexicanRoad, ACommaAfterAQuotationIsItsOwnPhraseBreak) {
  const struct {
    const char* text;  // Windows-1252
    const char* intonation;
    const char* pauses;
  } cases[] = {
      {"\xabYa voy\xbb, dijo Ana.", "{, H l lb: ya voy*}{. none l lb: dijo ana}", "50 400"},
      {"\"Ya voy\", dijo Ana.", "{, H l lb: ya voy*}{. none l lb: dijo ana}", "50 400"},
      {"Pues \xabya voy\xbb, y se fue.", "{, H l lb: pues ya voy*}{. H l lb: y se fue*}", "150 400"},
  };
  for (const auto& c : cases) {
    const Sentence s = fresh_sentence(c.text);
    EXPECT_EQ(s.intonation, c.intonation) << c.text << " fields " << s.fields;
    EXPECT_EQ(s.pauses, c.pauses) << c.text;
  }
}

}  // namespace
