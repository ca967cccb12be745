// The text road of the Castilian program: a text read through the
// sentence loop into its sentences, each with its words and phrases.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Languages/esmx61/esmx61_program.h"
#include "tests/Engine/Languages/eses61/text_road.h"

namespace {

using eses61_test::Sentence;
using eses61_test::TextRoad;

// Sentences end at a period, a question or exclamation, a semicolon and a
// colon; a question followed by a comma, and a comma, go on. Each
// sentence's words are built from its letters, lowered.
TEST_F(TextRoad, TheTextIsCutIntoSentencesOfWords) {
  expect_sentences({
      {"Hola. \xbf" "C\xf3mo est\xe1s? Bien, gracias.", "[hola][c\xf3mo est\xe1s][bien gracias]"},
      {"\xa1Qu\xe9 bien! Ya voy.", "[qu\xe9 bien][ya voy]"},
      {"\xa1\xa1Ya!! \xbfY t\xfa??? Nada.", "[ya][y t\xfa][nada]"},
      {"Uno; dos: tres.", "[uno][dos][tres]"},
      {"\xbfVienes?, pregunt\xf3 Ana.", "[vienes pregunt\xf3 ana]"},
      {"Hola, amigo", "[hola amigo]"},
      // The apostrophe, a letter the normalisation deletes, leaves a span
      // of nothing: the words after it are built when their turn comes
      // (the lone colon and x are read by their names, and so is the sign
      // no other handler takes).
      {"'! e :x%", "[e dos puntos equis por ciento]"},
      // A closing parenthesis before the sentence's mark leaves the end to
      // the mark (the sentence ran on past it); inside, it goes on.
      {"Lleg\xf3 (Mar\xed" "a). Luego vino (ayer)! Ya.", "[lleg\xf3 mar\xed" "a][luego vino ayer][ya]"},
      {"Lleg\xf3 (Mar\xed" "a) tarde, luego (ayer), vino.", "[lleg\xf3 mar\xed" "a tarde luego ayer vino]"},
  });
}

// A question or exclamation ends its sentence unless what follows it
// goes on in small letters: a capital, a number, an opening mark, a
// closing quotation before the blank, or the end of the text end it.
TEST_F(TextRoad, AQuestionGoesOnOnlyBeforeSmallLetters) {
  expect_sentences({
      {"\xbfVienes? dijo Ana.", "[vienes dijo ana]"},
      {"\xa1Hola! grit\xf3 Ana.", "[hola grit\xf3 ana]"},
      {"\xbfVienes? Ana dijo.", "[vienes][ana dijo]"},
      {"\xbfVienes? 3 veces.", "[vienes][tres veces]"},
      {"\xa1Ya!\xbb Nada.", "[ya][nada]"},
      {"\xbfS\xed?! no.", "[s\xed no]"},
      {"\xbfS\xed?", "[s\xed]"},
  });
}

// The switches the engine opens every voice with, and the others of their
// kinds, are read and make no words; a switch whose value is out of range
// is read out as characters.
TEST_F(TextRoad, TheEnginesSwitchesAreReadAndNotSpoken) {
  expect_sentences({
      {"`v1 `ts0 `da0 `ty1 `pp0 Hola.", "[hola]"},
      {"Hola `pp1 amigo.", "[hola amigo]"},
      {"`ty7 Hola.", "[acento grave te i griega siete hola]"},
  });
  read("`ts0 `ty0 `pp1 `da1 `du1 `espr0 Hola.");
  const struct {
    const char* global;
    int16_t value;
  } switches[] = {{"spell_mode", 0},       {"year_mode", 0},        {"phr_prediction", 1},
                  {"abbr_dict_switch", 1}, {"user_dict_switch", 1}, {"spr_output_on", 0}};
  for (const auto& w : switches) EXPECT_EQ(global(w.global), w.value) << w.global;
}

// A comma ends a phrase inside its sentence; the inverted marks open one
// and say nothing (they make no word).
TEST_F(TextRoad, CommasAndInvertedMarksEndPhrasesInsideTheSentence) {
  const std::vector<Sentence> s = read("Bien, gracias. Dijo: \xbfy t\xfa?");
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].phrases.substr(0, 7), "bien|, ") << s[0].phrases;
  EXPECT_EQ(s[2].words, "y t\xfa");
  EXPECT_NE(s[2].phrases.find("\xbf"), std::string::npos) << s[2].phrases;
  EXPECT_EQ(s[2].phrases.find("\xbf" "y"), std::string::npos) << s[2].phrases;
}

// The printout writes each word in the phonetic blocks' notation: its
// stress mark (none for the only word of its phrase), its syllables with
// their stress values, its phones (the affricate as one symbol), then the
// punctuation after it. A content word is stressed (1); the last one of
// its phrase is the nucleus (2).
TEST_F(TextRoad, ThePrintoutWritesEachWordInTheBlocksNotation) {
  const std::vector<Sentence> s = read("Mucho, chico. \xbf" "C\xf3mo est\xe1s?");
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].printout, " `[.1mu.0Co], `[.1Ci.0ko].");
  EXPECT_EQ(s[1].printout, " `1 `[.1ko.0mo] `2 `[.0e.1stas]?");
}

// A spaced dash or a run of dashes is a pause, and so is a parenthesis;
// a hyphen inside a word parts it into words; a parenthesised ending glued
// to a word joins it; a bracketed part loses its brackets and is read (the
// word before it was built already).
TEST_F(TextRoad, DashesParenthesesAndBracketsPauseOrJoin) {
  const struct {
    const char* text;  // Windows-1252
    const char* words;
    const char* phrases;
  } cases[] = {
      {"Uno - dos.", "uno dos", "uno| - |dos|."},
      {"Uno -- dos.", "uno dos", "uno| -- |dos|."},
      // The phrase's end mark stands between the parenthesis and the word.
      {"Vino (ayer) tarde.", "vino ayer tarde", "vino| (\xa7|ayer|) |tarde|."},
      // One glued inside a word, with no word beginning before it and
      // none ending after it, is read by its name.
      {"La f\xf3rmula H(2)O.", "la f\xf3rmula hache abre par\xe9ntesis dos cierra par\xe9ntesis o",
       "la f\xf3rmula hache abre par\xe9ntesis dos cierra par\xe9ntesis o|."},
      {"Un texto hispano-\xe1rabe.", "un texto hispano \xe1rabe", "un texto hispano-\xe1rabe|."},
      // A feminine ending after -o offers the other form (it was amigoa).
      {"Los ni\xf1o(s) y amigo(a).", "los ni\xf1os y amigo o amiga", "los ni\xf1os y amigo o amiga|."},
      {"Los obreros(as).", "los obreros u obreras", "los obreros u obreras|."},
      // So does one after a slash (it read barra a); other slashes keep their name.
      {"Camarero/a y alumnos/as.", "camarero o camarera y alumnos o alumnas",
       "camarero o camarera|   |y alumnos o alumnas|."},
      {"Obreros/as, ida/vuelta.", "obreros u obreras ida barra vuelta", "obreros u obreras|, |ida barra vuelta|."},
      {"Las palabra[s].", "las palabra s", "las palabra s|."},
      {"Las palabra [s].", "las palabra abre corchete ese cierra corchete",
       "las palabra abre corchete ese cierra corchete|."},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    if (HasFatalFailure()) return;
    const std::vector<Sentence> s = read(c.text);
    ASSERT_EQ(s.size(), 1u) << c.text;
    EXPECT_EQ(s[0].words, c.words) << c.text;
    EXPECT_EQ(s[0].phrases, c.phrases) << c.text;
  }
}

// Digit tokens, Roman numerals, currency codes and abbreviations reach
// their readers on the road: the words each sentence is read with.
TEST_F(TextRoad, NumbersNumeralsAndAbbreviationsAreReadInWords) {
  expect_sentences({
      {"Tengo 25 euros y 3 gatos.", "[tengo veinticinco euros y tres gatos]"},
      {"Pi es 3,14.", "[pi es tres coma catorce]"},
      // A zero before three decimals is no thousand ("cero mil ciento...").
      {"Pesa 0,125 kg o 0,001 t.", "[pesa cero coma ciento veinticinco kilos o cero coma cero cero uno toneladas]"},
      // Nor null digits before the last three of a number ("cero mil"):
      // a number led by a zero is a code, its digits said one by one.
      {"Marca 0123 o 00123 o 0012.",
       "[marca cero uno dos tres o cero cero uno dos tres o cero cero uno dos]"},
      // Nor in an amount, whose decimals were lost ("cero euros").
      {"Cuesta 0,500 \x80 o 0.250 \x80.", "[cuesta cero coma quinientos euros o cero coma doscientos cincuenta euros]"},
      // A fraction standing alone is one, not two numbers.
      {"Com\xed 1/2.", "[com\xed un medio]"},
      {"Faltan 3/4 de kilo.", "[faltan tres cuartos de kilo]"},
      // Standing alone it counts its noun through de, at the sentence's
      // start too (the sentence was once lost whole); after a whole number
      // it goes after the noun. Carried past any word, "a 1/3 b" read a be
      // y un tercio.
      {"Espero 1/2 hora.", "[espero media hora]"},
      {"1/2 pastel.", "[medio pastel]"},
      // So does a part written as one sign (un medio vaso, tres cuartos taza
      // were read); spelled out at the end it keeps its numerator.
      {"Bebe \xbd vaso y \xbe taza (\xbc de hora).", "[bebe medio vaso y tres cuartos de taza un cuarto de hora]"},
      {"A\xf1" "ade \xbd.", "[a\xf1" "ade un medio]"},
      // A unit's abbreviation after a half, or after a part's de, is the
      // unit in its word's gender and in the singular (medio horas, un
      // cuarto de hache were read).
      {"Cuece 1/2 h, 1/4 h y 2 1/2 h; toma 1/2 comp.",
       "[cuece media hora un cuarto de hora y dos horas y media][toma medio comprimido]"},
      {"Espero 2 1/2 horas.", "[espero dos horas y media]"},
      // So is a second's s, which the part's words left against its de (de ese).
      {"Expone 1/8 s y luego 1/2 s.", "[expone un octavo de segundo y luego medio segundo]"},
      // A shutter's time under a bar of more digits (uno barra doscientos cincuenta segundos was read): -avo
      // joined to the number's last word, ten, a hundred and a thousand as their ordinals; a law's number keeps
      // the slash.
      {"Dispara a 1/250 s, 1/60 s, 1/1000 s, 1/125 s, 1/10 s o 1/500 s; ley 1/2007.",
       "[dispara a un doscientos cincuentavo de segundo un sesentavo de segundo un mil\xe9simo de segundo un ciento "
       "veinticincoavo de segundo un d\xe9" "cimo de segundo o un quinientosavo de segundo][ley uno barra dos mil "
       "siete]"},
      // The second written out as well (uno barra doscientos cincuenta segundos was read).
      {"Dispara a 1/250 segundos o 1/60 segundo; son 1/25 segmentos.",
       "[dispara a un doscientos cincuentavo de segundo o un sesentavo de segundo][son uno barra veinticinco "
       "segmentos]"},
      // A whole number and a half before a measure: the measure, then y
      // media agreeing with it; alone, y medio (it read unun medio, dosun
      // medio); other parts follow the measure too, masculine, and stand
      // after y alone (it read tres tres cuartos de tazas).
      {"A\xf1" "ade 1\xbd taza.", "[a\xf1" "ade una taza y media]"},
      {"Son 2\xbd tazas y 2\xbd kilos.", "[son dos tazas y media y dos kilos y medio]"},
      {"Tiene 2\xbd, no 1\xbd.", "[tiene dos y medio no uno y medio]"},
      {"Pon 3\xbe tazas.", "[pon tres tazas y tres cuartos]"},
      // One and a part count one of the noun, written in the plural or not
      // (it read un cuerpos y medio); two and a part keep the plural.
      {"A 1\xbd cuerpos, 1\xbd veces m\xe1s, 1\xbe tazas y 2\xbd cuerpos.",
       "[a un cuerpo y medio una vez y media m\xe1s una taza y tres cuartos y dos cuerpos y medio]"},
      // A singular ending in its own s loses the -es (it read un meses y
      // medio); lunes has none to lose, and two keep the plural.
      {"Tard\xf3 1\xbd meses, 1 1/2 meses, 1\xbd lunes y 2\xbd meses.",
       "[tard\xf3 un mes y medio un mes y medio un lunes y medio y dos meses y medio]"},
      // A noun in -e whose gender the noun sets give loses its s alone (una
      // clases y media was read); one they don't give is left as written.
      {"Son 1\xbd clases, 1\xbd noches, 1\xbd hombres y 2\xbd clases.",
       "[son una clase y media una noche y media un hombre y medio y dos clases y media]"},
      // A plural in -es whose singular ends in e after letters no word
      // ends in loses its s (uno tomates y medio was read).
      {"Son 1\xbd tomates, 1\xbd parques y 1\xbd cables.",
       "[son un tomate y medio un parque y medio y un cable y medio]"},
      // Past a unit's period the sentence goes on (it ended after y medio);
      // before a capital it ends there.
      {"Lleva 2\xbd kg. en la bolsa y 2\xbe km. a pie. Compr\xe9 1\xbd kg. Luego sal\xed.",
       "[lleva dos kilos y medio en la bolsa y dos kil\xf3metros y tres cuartos a pie][compr\xe9 un kilo y "
       "medio][luego sal\xed]"},
      // So it does past a lone unit letter's period, with the blanks the
      // input step puts after it.
      {"Tard\xf3 2\xbd h. en llegar y 1\xbd g. Luego sal\xed.",
       "[tard\xf3 dos horas y media en llegar y un gramo y medio][luego sal\xed]"},
      {"Tarda 2\xbe horas, son 3\xbe.", "[tarda dos horas y tres cuartos son tres y tres cuartos]"},
      {"Entre 1/3 y 1/2, a 1/3 b.", "[entre un tercio y un medio a un tercio de be]"},
      {"Mezcla 1/3 de agua.", "[mezcla un tercio de agua]"},
      // A unit after a fraction's de is one unit, whatever the fraction
      // counts; it read "un cuarto de kilos".
      {"Compra 1/4 kg y 3/4 km.", "[compra un cuarto de kilo y tres cuartos de kil\xf3metro]"},
      {"Dos tercios de kg o 2 kg.", "[dos tercios de kilo o dos kilos]"},
      {"El 1.\xba y la 2.\xaa.", "[el primero y la segunda]"},
      {"Fue 12/10/1492 a las 13:45.",
       "[fue el doce de octubre de mil cuatrocientos noventa y dos a las trece y cuarenta y cinco]"},
      // A date after its article, in the text or at the sentence's start,
      // is not given a second one; "el" inside a word is no article.
      {"El 05/03/2024 llueve.", "[el cinco de marzo de dos mil veinticuatro llueve]"},
      {"Hotel 1/1/2001.", "[hotel el primero de enero de dos mil uno]"},
      // Nor after the words that hold it.
      {"Antes del 31/12/1999.", "[antes del treinta y uno de diciembre de mil novecientos noventa y nueve]"},
      // Nor after the day's own word (it read el d\xeda el doce); mediod\xeda is no such word.
      {"Cita el d\xed" "a 12/02/2027 y D\xed" "a 1/1/2020 al mediod\xed" "a 5/3/2021.",
       "[cita el d\xed" "a doce de febrero de dos mil veintisiete y d\xed" "a primero de enero de dos mil veinte al "
       "mediod\xed" "a el cinco de marzo de dos mil veintiuno]"},
      {"Llega a las 10:30.", "[llega a las diez y media]"},
      // Castilian parts a clock time's hours with the point as well.
      {"Sale a las 22.15.", "[sale a las veintid\xf3s y quince]"},
      // Thirteen digits or more are spelled, one as its own name.
      {"Tengo 1234567890123 cosas.",
       "[tengo uno dos tres cuatro cinco seis siete ocho nueve cero uno dos tres cosas]"},
      {"Cuesta 25 \x80 o 1.000.000 \x80.", "[cuesta veinticinco euros o un mill\xf3n de euros]"},
      // Quoted or in brackets, one million is still singular; it was read
      // "un millones".
      {"Vale \"1.000.000\" o (1.000.000) de pesos.", "[vale un mill\xf3n o un mill\xf3n de pesos]"},
      // Thousands parted by blanks, in an amount too; the groups of a
      // telephone number are read one by one.
      {"Cuesta 3 000 \x80 y viven 1\xa0" "500\xa0" "000 personas.",
       "[cuesta tres mil euros y viven un mill\xf3n quinientas mil personas]"},
      {"Llama al 912 345 678.",
       "[llama al novecientos doce trescientos cuarenta y cinco seiscientos setenta y ocho]"},
      // Zeros alone are a code, spelled: the groups' readers said nothing
      // of three.
      {"El PIN es 0000 y el c\xf3" "digo 000.", "[el pin es cero cero cero cero y el c\xf3" "digo cero cero cero]"},
      // So are three digits or more a zero leads (the zero was lost); two
      // (a day's or an hour's 05) and a lone zero before decimals stay numbers.
      {"Tren AVE 02071 al CP 08001, el 05 a las 08 h con 0,125 kg.",
       "[tren ave cero dos cero siete uno al c\xf3" "digo postal cero ocho cero cero uno el cinco a las ocho horas con "
       "cero coma ciento veinticinco kilos]"},
      // Two a zero leads after a code's letter and its hyphen are the
      // code's (e cuatro was read); a spaced dash is no code's.
      {"Error E-04 y c\xf3" "digo B-7; sala A - 04.",
       "[error e cero cuatro y c\xf3" "digo be siete][sala a cuatro]"},
      // And written against the letters (the zero was lost); a number after
      // a word, a hyphen's or a joiner's, is no code's.
      {"Error E04, AB05 y W05; c\xf3" "digo 04, 5-05 y 10x05.",
       "[error e cero cuatro a be cero cinco y uve doble cero cinco][c\xf3" "digo cuatro cinco guion cinco y diez "
       "por cinco]"},
      // And before the hash that closes a keypad code (the zero was lost);
      // a code of two other digits is read as their number.
      {"Marca *#06# o *#21#.", "[marca asterisco almohadilla cero seis almohadilla o asterisco almohadilla veintiuno "
       "almohadilla]"},
      // A currency's code before the amount is read by the letters' money
      // reading.
      {"Son USD 5,25 hoy.", "[son cinco d\xf3lares con veinticinco centavos hoy]"},
      // A code after an amount the money reader leaves is the unit's word
      // (it was spelled "u ese de", or read "eur"); one counts it singular.
      {"Cuesta 0,500 USD, 50 EUR o 1.000 MXN.", "[cuesta cero coma quinientos d\xf3lares cincuenta euros o mil pesos]"},
      {"Dio 1 EUR y la EUR.", "[dio un euro y la eur]"},
      // Capitals that form a numeral: an ordinal after a name or before
      // the noun it numbers, a cardinal from eleven up.
      {"El siglo XXI empez\xf3.", "[el siglo veintiuno empez\xf3]"},
      {"Felipe II y la V edici\xf3n.", "[felipe segundo y la quinta edici\xf3n]"},
      {"Luis XIV fue rey.", "[luis catorce fue rey]"},
      // A queen's name that does not end in -a still makes it feminine.
      {"Isabel II y Leonor I reinaron.", "[isabel segunda y leonor primera reinaron]"},
      {"La ONU y el Sr. Garc\xed" "a pagaron 3,50 $.",
       "[la onu y el se\xf1or garc\xed" "a pagaron tres d\xf3lares con cincuenta centavos]"},
      // A title's period ends no sentence; the period after a name, or
      // after a unit, does.
      {"Vino la Dra. P\xe9rez. Luego se fue.", "[vino la doctora p\xe9rez][luego se fue]"},
      {"Son 5 km. Nada m\xe1s.", "[son cinco kil\xf3metros][nada m\xe1s]"},
      // A power against a unit after a number is its adjective, in the
      // unit's number; it was read "eme al cuadrado".
      {"Mide 5 m\xb2 y 1 m\xb2.", "[mide cinco metros cuadrados y un metro cuadrado]"},
      {"Son 20 km\xb2 y 3 m\xb3.", "[son veinte kil\xf3metros cuadrados y tres metros c\xfa" "bicos]"},
      // And after a unit's slash, in one unit's form (metro al cuadrado).
      {"Llueven 150 l/m\xb2, pesa 5 kg/m\xb3 y acelera a 9 m/s\xb2.",
       "[llueven ciento cincuenta litros por metro cuadrado pesa cinco kilos por metro c\xfa" "bico y acelera a "
       "nueve metros por segundo al cuadrado]"},
      // N\xfam. is n\xfamero; No. only with its period before a number,
      // elsewhere the word.
      {"Gan\xf3 el No. 5 y el N\xfam. 7.", "[gan\xf3 el n\xfamero cinco y el n\xfamero siete]"},
      {"Dijo que no. Luego vino.", "[dijo que no][luego vino]"},
      // The degree sign counts degrees, one as un grado (it said uno).
      {"Hace 10\xb0 y 1\xb0.", "[hace diez grados y un grado]"},
      // Any other abbreviation's period ends the sentence only where a
      // capital follows it.
      {"Vimos la p\xe1g. 5 ayer.", "[vimos la p\xe1gina cinco ayer]"},
      {"Trae pan, leche, etc. y vuelve.", "[trae pan leche etc\xe9tera y vuelve]"},
      {"Trae pan, leche, etc. Luego vuelve.", "[trae pan leche etc\xe9tera][luego vuelve]"},
      // A sign against the number after it is the number's: the sentence
      // went on before 20 and ended before $20.
      {"Cuesta aprox. $20 y pesa aprox. -5 kg.",
       "[cuesta aproximadamente veinte d\xf3lares y pesa aproximadamente menos cinco kilos]"},
      {"Trae pan, etc. $ Luego.", "[trae pan etc\xe9tera][d\xf3lar luego]"},
      // The eras of a year: the letter says the whole and its C nothing;
      // the letter's period, before the capital, ends no sentence. They
      // were read "a" and a sentence "ce".
      {"Naci\xf3 en el 44 a. C. y muri\xf3 en el 20 d.C. Luego vino Roma.",
       "[naci\xf3 en el cuarenta y cuatro antes de cristo y muri\xf3 en el veinte despu\xe9s de cristo][luego vino roma]"},
      {"Vi a C. P\xe9rez.", "[vi a ce p\xe9rez]"},
      // The century before its numeral, a title whose period ends no
      // sentence; it was read "ese" and the sentence ended there.
      {"Es del s. XX y no del S. XIX.", "[es del siglo veinte y no del siglo diecinueve]"},
      {"La s. Luego.", "[la ese][luego]"},
      // A plural abbreviation of doubled letters, with or without the
      // blank: its first half ends no sentence, its second as any other.
      {"Vive en EE. UU. desde 2010.", "[vive en estados unidos desde dos mil diez]"},
      {"Vive en EE.UU. Luego vuelve.", "[vive en estados unidos][luego vuelve]"},
      // Abbreviations of running text, mid-sentence: each was read as a
      // word and its period ended the sentence (el art. 5 said "art").
      {"Lee el art. 5 del vol. 2 y sigue.", "[lee el art\xed" "culo cinco del volumen dos y sigue]"},
      // After a determiner of more than one the noun is plural (it was
      // los art\xedculo); the same abbreviation after el stays one.
      {"Los art. 3 y 4, las fig. 2 y los tel. de la ref.",
       "[los art\xed" "culos tres y cuatro las figuras dos y los tel\xe9" "fonos de la referencia]"},
      {"El Gral. Ruiz y los Sres. P\xe9rez llegan.", "[el general ruiz y los se\xf1ores p\xe9rez llegan]"},
      {"La Excma. Sra. Gil y el Pdte. L\xf3pez.", "[la excelent\xedsima se\xf1ora gil y el presidente l\xf3pez]"},
      {"Habla el Mtro. Ortiz en la Pza. Mayor.", "[habla el maestro ortiz en la plaza mayor]"},
      {"Garc\xed" "a Hnos. vende pan y Cueros Ltda. cuero.",
       "[garc\xed" "a hermanos vende pan y cueros limitada cuero]"},
  });
}

// Letters written against a number: capitals spelled by their names, a
// unit in capitals read as the unit, an
// abbreviation read as its word, other letters read as a token of their
// own; the x between two numbers is the dimension's por (3x4, 2x4x6);
// capitals before digits are a code, spelled too.
TEST_F(TextRoad, LettersAgainstANumberAreReadAfterIt) {
  expect_sentences({
      {"Son 5km hoy.", "[son cinco kil\xf3metros hoy]"},
      {"Pesa 5KB hoy.", "[pesa cinco kilobytes hoy]"},
      {"Es 3D y 4WD.", "[es tres de y cuatro uve doble de]"},
      {"Mide 3x4 metros.", "[mide tres por cuatro metros]"},
      {"Una caja de 2x4x6 cm.", "[una caja de dos por cuatro por seis cent\xedmetros]"},
      {"Es el 3b.", "[es el tres be]"},
      {"Es el AB12.", "[es el a be doce]"},
      // A blank and three digits after a code's digits are no thousands
      // of theirs (dos mil ciento diecinueve was read).
      {"Emite CO2 119 g.", "[emite ce o dos ciento diecinueve gramos]"},
      {"Es el A3 250.", "[es el a tres doscientos cincuenta]"},
      // But the groups after them are one number still (cero cero cero was
      // read for the thousands).
      {"Emite CO2 119 000 t y A3 250 000 km.",
       "[emite ce o dos ciento diecinueve mil toneladas y a tres doscientos cincuenta mil kil\xf3metros]"},
  });
}

// Tokens written with signs reach their handlers on the road and are read
// as Spanish words: the token dictionary's readings, web and e-mail
// addresses and paths by their parts' names, the slash, quotation marks
// (unsaid), the word-final apostrophe, capitals spelled as letters, the
// signs left over by their names, and the ellipsis.
TEST_F(TextRoad, SignsAddressesAndTokensAreReadAsSpanishWords) {
  expect_sentences({
      {"Ven y/o llama.", "[ven y o llama]"},
      // A reading that stands for a word before a name, and one anywhere.
      {"Vive en la c/ Mayor s/n.", "[vive en la calle mayor sin n\xfamero]"},
      // The degree sign written for the ordinal indicator: it was read
      // "ene grados".
      {"Vive en el N\xb0 5 y el n.\xb0 7.", "[vive en el n\xfamero cinco y el n\xfamero siete]"},
      {"Es una c/c nueva.", "[es una cuenta corriente nueva]"},
      {"I+D en C++ es OK.", "[i m\xe1s de en ce m\xe1s m\xe1s es oqu\xe9i]"},
      {"El 24/7 abre.", "[el veinticuatro siete abre]"},
      // A football pool's signs: the X is the draw's letter, not the Roman ten.
      {"Quiniela 1-X-2; la 1X2 de hoy.", "[quiniela uno equis dos][la uno equis dos de hoy]"},
      // A label or name that reads as a word is said, one that does not
      // is spelled.
      {"Mira www.rae.es hoy.", "[mira uve doble uve doble uve doble punto rae punto es hoy]"},
      {"Mira http://www.rae.es/dpd hoy.",
       "[mira hache te te pe dos puntos barra barra uve doble uve doble uve doble punto rae punto es "
       "barra de pe de hoy]"},
      {"Ve a www.bbva.es.", "[ve a uve doble uve doble uve doble punto be be uve a punto es]"},
      {"Escribe a maria@correo.com ya.", "[escribe a maria arroba correo punto com ya]"},
      {"Escribe a jgz@dgt.es.", "[escribe a jota ge zeta arroba de ge te punto es]"},
      {"Abre /usr/local/bin ya.", "[abre barra usr barra local barra bin ya]"},
      {"Ida/vuelta.", "[ida barra vuelta]"},
      {"Lee \"El Quijote\" y \xabLa Celestina\xbb.", "[lee el quijote y la celestina]"},
      {"Pa' casa.", "[pa casa]"},
      {"La BBVA y la ONU.", "[la be be uve a y la onu]"},
      // A sharp the text sets apart from a note's name is the sign's.
      {"Pulse la # ya.", "[pulse la almohadilla ya]"},
      // Capitals before a code's two numbered parts are its letters, spelled
      // (it read sin); one part leaves them to the acronym test.
      {"Expediente SIN-2026-0042 y la COVID-19.",
       "[expediente ese i ene dos mil veintis\xe9is guion cero cero cuatro dos y la covid diecinueve]"},
      // So are a route's two airports (MAD was read as a word).
      {"Vuelo LHR-MAD y la SER-COPE.", "[vuelo ele hache erre eme a de y la ser cope]"},
      // Every code of a chained route (the last MAD was read as a word); a
      // code the word set lists is no airport, so the ONU stays a word.
      {"Vuelo MAD-BCN-MAD y la ONU-OEA.", "[vuelo eme a de be ce ene eme a de y la onu o e a]"},
      // A dangerous goods' UN before its four digits is spelled (the article
      // un was read); before a day it stays the article.
      {"Gasolina UN 1203 y UN 12 de mayo.", "[gasolina u ene mil doscientos tres y un doce de mayo]"},
      {"Sube un 5 %.", "[sube un cinco por ciento]"},
      // A hyphen between numbers is a range after a word that opens one.
      {"Del 1-5 de mayo.", "[del uno a cinco de mayo]"},
      {"Gan\xf3 3-1.", "[gan\xf3 tres guion uno]"},
      // An ellipsis, of points or the one character, ends no sentence.
      {"Dijo... y se fue.", "[dijo y se fue]"},
      {"Espera\x85 ya voy.", "[espera ya voy]"},
  });
  // It ends the phrase it closes.
  const std::vector<Sentence> s = read("Dijo... y se fue.");
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].phrases, "dijo|... |y se fue|.");
}

// Each sentence's intonation phrases with their type and tones, its
// nucleus and the pauses after its phrases (150 ms after a comma, 50
// before a tag, a vocative or a reporting clause and at a strong
// unpunctuated break, 1 at a weaker one, 400 at the sentence's end): a comma phrase, a question by its kind (wh, alternative, yes or
// no), a sentence-initial imperative, a tag, a reporting clause (and the
// fall of the phrase it reports), a comma after a lone interjection that
// makes no break.
TEST_F(TextRoad, PhrasesGetTheirKindTonesAndNucleus) {
  const struct {
    const char* text;  // Windows-1252
    const char* intonation;
    const char* pauses;  // ms, of each pause after a phrase
  } cases[] = {
      {"Los ni\xf1os juegan.", "{. L l lb: los ni\xf1os juegan*}", "400"},
      {"Bien, gracias.", "{, H l lb: bien*}{. H l lb: gracias*}", "150 400"},
      {"\xbf" "D\xf3nde vives?", "{wh? H l lb: d\xf3nde vives*}", "400"},
      {"\xbfVienes o te quedas?", "{alt? L l lb: vienes o te quedas*}", "400"},
      // A yes-no question rises; the stressed word before its nucleus
      // gives way.
      {"\xbfVienes ma\xf1" "ana?", "{? L h hb: vienes ma\xf1" "ana*}", "400"},
      {"Vienes, \xbfverdad?", "{, H l lb: vienes*}{? L l hb: verdad*}", "50 400"},
      // A vocative closing the sentence has no nucleus and rises.
      {"Gracias, se\xf1ora.", "{, H l lb: gracias*}{. none l hb: se\xf1ora}", "50 400"},
      {"Ven, mi amor.", "{, H l lb: ven*}{. none l hb: mi amor}", "50 400"},
      {"Ven, mi casa.", "{, H l lb: ven*}{. L l lb: mi casa*}", "150 400"},
      // A reporting clause has no nucleus of its own, the subject after
      // the verb or before it, a prepositional group after it.
      {"Ya voy, dijo Ana.", "{, H l lb: ya voy*}{. none l lb: dijo ana}", "50 400"},
      {"Ya voy, Ana dijo.", "{, H l lb: ya voy*}{. none l lb: ana dijo}", "50 400"},
      {"Vino, dijo el ni\xf1o a su madre.", "{, H l lb: vino*}{. none l lb: dijo el ni\xf1o a su madre}", "50 400"},
      // The dialogue dash, which reaches the program as a hyphen, pauses
      // where it opens a line or a reporting clause, and where it closes
      // one, with a dash's pause, not the short one a comma keeps there.
      {"-Ya voy -dijo Ana.", "{, H l lb: ya voy*}{. none l lb: dijo ana}", "150 400"},
      {"El ni\xf1o -dijo ella- vino.", "{, H l lb: el ni\xf1o*}{, none l lb: dijo ella}{. H l lb: vino*}", "150 150 400"},
      // After a comma, a clause whose verb is not one of saying: an
      // ordinary comma phrase.
      {"Ya voy, vino Ana.", "{, H l lb: ya voy*}{. L l lb: vino ana*}", "150 400"},
      // Unpunctuated breaks: before a subordinator, before a coordinated
      // clause, before a determiner after a noun.
      {"Los ni\xf1os que juegan en el parque est\xe1n contentos.",
       "{, H l lb: los ni\xf1os*}{. L l lb: que juegan en el parque est\xe1n contentos*}", "50 400"},
      {"El perro de mi vecino come carne y el gato de la vecina bebe leche todos los d\xed" "as del a\xf1o.",
       "{, H l lb: el perro de mi vecino come carne*}{, H l lb: y el gato de la vecina bebe leche*}"
       "{. L l lb: todos los d\xed" "as del a\xf1o*}", "50 1 400"},
  };
  // A statement of more than one word falls on its nucleus (L); a
  // one-word one keeps its tone.
  for (const auto& c : cases) {
    const Sentence s = fresh_sentence(c.text);
    EXPECT_EQ(s.intonation, c.intonation) << c.text << " fields " << s.fields;
    EXPECT_EQ(s.pauses, c.pauses) << c.text;
    EXPECT_TRUE(s.end_at_last_word) << c.text;
  }
}

// A quoted question or exclamation that opens the sentence makes the
// clause after it a reporting clause, whichever quotation marks hold it and
// although the inverted mark stands between the opening one and the first
// word: after a yes-no question it rises and has no stress; after any
// other it is only unaccented. A closing mark inside the quotation, or a
// quotation that does not open the sentence, leaves it ordinary.
TEST_F(TextRoad, AReportingClauseFollowsAQuotedQuestionOrExclamation) {
  const struct {
    const char* text;  // Windows-1252
    const char* intonation;
  } cases[] = {
      {"\xab\xbfVienes ma\xf1" "ana?\xbb pregunt\xf3 Juan.",
       "{? L h hb: vienes ma\xf1" "ana*}{. noneZero h hb: pregunt\xf3 juan}"},
      {"\"\xbfVienes ma\xf1" "ana?\" pregunt\xf3 Juan.",
       "{? L h hb: vienes ma\xf1" "ana*}{. noneZero h hb: pregunt\xf3 juan}"},
      {"'\xbfVienes ma\xf1" "ana?' pregunt\xf3 Juan.",
       "{? L h hb: vienes ma\xf1" "ana*}{. noneZero h hb: pregunt\xf3 juan}"},
      {"\x93\xbfVienes ma\xf1" "ana?\x94 pregunt\xf3 Juan.",
       "{? L h hb: vienes ma\xf1" "ana*}{. noneZero h hb: pregunt\xf3 juan}"},
      {"\xab\xbf" "D\xf3nde vives?\xbb pregunt\xf3 Juan.", "{wh? H l lb: d\xf3nde vives*}{. none l lb: pregunt\xf3 juan}"},
      {"\xab\xa1Qu\xe9 bien!\xbb exclam\xf3 Ana.", "{! LHS l lb: qu\xe9 bien*}{. none l lb: exclam\xf3 ana}"},
      {"\"\xa1Qu\xe9 bien!\" exclam\xf3 Ana.", "{! LHS l lb: qu\xe9 bien*}{. none l lb: exclam\xf3 ana}"},
      // The quotation closed inside the question.
      {"\xab\xbfVienes\xbb ma\xf1" "ana? pregunt\xf3 Juan.",
       "{? L h hb: vienes ma\xf1" "ana*}{. none l lb: pregunt\xf3 juan}"},
  };
  for (const auto& c : cases) {
    const Sentence s = fresh_sentence(c.text);
    EXPECT_EQ(s.intonation, c.intonation) << c.text << " fields " << s.fields;
  }
}

// A bracket closes a phrase of its own kind, on a low nucleus, in both
// dialects, the phrase before the opening bracket too; the words after the
// opening bracket that keep an ordinary stress are said low as well,
// whether the bracket is written against its word or a blank follows it.
// Words set off by dashes keep their accents.
TEST_F(TextRoad, AParenthesisIsSaidLow) {
  const struct {
    int32_t dialect;
    const char* text;
    const char* intonation;
    const char* accents;
  } cases[] = {
      {eses61::kDialect, "Ana (mi prima favorita) come pan.",
       "{) L l lb: ana*}{) L l lb: mi prima favorita*}{. L l lb: come pan*}", "l h l l h l"},
      {eses61::kDialect, "Ana ( mi prima favorita ) come pan.",
       "{) L l lb: ana*}{) L l lb: mi prima favorita*}{. L l lb: come pan*}", "l h l l h l"},
      {esmx61::kDialect, "Ana (mi prima favorita) come pan.",
       "{) L l lb: ana*}{) L l lb: mi prima favorita*}{. H l lb: come pan*}", "l h l l h h"},
      {eses61::kDialect, "Ana -mi prima favorita- come pan.",
       "{, H l lb: ana*}{, H l lb: mi prima favorita*}{. L l lb: come pan*}", "h h h h h l"},
  };
  for (const auto& c : cases) {
    dialect_ = c.dialect;
    const Sentence s = fresh_sentence(c.text);
    EXPECT_EQ(s.intonation, c.intonation) << c.text << " fields " << s.fields;
    EXPECT_EQ(s.accents, c.accents) << c.text;
  }
}

// The phrase's own stress: a negation and verb that open it are stressed;
// the first of two numbers leans on the second; a noun phrase of three
// content words or more keeps only its outer stresses; a function word
// stays unstressed; the first word of a known two-word place name, or of
// one opened by "San", leans on the second; the last stressed word is the
// nucleus.
TEST_F(TextRoad, PhraseStressKeepsTheOuterAccents) {
  const struct {
    const char* text;
    const char* levels;
  } cases[] = {
      {"Tengo 32 a\xf1os.", "1 0 -1 1 2"},
      {"No quiero que vengas.", "1 1 -1 2"},
      {"La casa blanca grande de mi madre.", "-1 1 0 0 -1 -1 2"},
      {"La casa blanca.", "-1 1 2"},
      {"Vivo en Nueva York.", "1 -1 0 2"},
      {"Vivo en Nueva Zelanda.", "1 -1 1 2"},
      {"Vamos a San Sebasti\xe1n.", "1 -1 0 2"},
  };
  for (const auto& c : cases) EXPECT_EQ(fresh_sentence(c.text).levels, c.levels) << c.text;
}

// Where an unpunctuated stretch breaks: not inside two coordinated noun
// phrases nor between two names joined by y; before a coordinated clause,
// a verb after its subject, a determiner after a noun; before a relative
// pronoun with its preposition, and before the verb group after the
// relative clause; never inside one token of the input.
TEST_F(TextRoad, UnpunctuatedStretchesBreakWhereTheDetectorsPutThem) {
  const struct {
    const char* text;  // Windows-1252
    const char* split;
  } cases[] = {
      {"Mi hermano compr\xf3 la casa y el jard\xedn de sus abuelos el verano pasado.",
       "mi hermano compr\xf3 la casa y el jard\xedn de sus abuelos | el verano pasado"},
      {"El ni\xf1o es muy alto y su hermana es muy baja.", "el ni\xf1o es muy alto | y su hermana es muy baja"},
      {"Ayer Juan y Mar\xed" "a vieron la casa grande de la esquina del pueblo.",
       "ayer juan y mar\xed" "a | vieron la casa grande de la esquina del pueblo"},
      {"El hombre con quien habl\xe9 ayer es el nuevo director del colegio.",
       "el hombre | con quien habl\xe9 | ayer es el nuevo director del colegio"},
      // An adverb before a subordinator: after a second adverb the break
      // takes it along; after muy it stays before the subordinator; a
      // lone adverb keeps it from breaking there.
      {"Mi hermano vino ayer solamente cuando quiso comer con nosotros.",
       "mi hermano vino ayer | solamente cuando quiso comer con nosotros"},
      {"Mi hermano lo hace muy bien cuando quiere comer con nosotros.",
       "mi hermano lo hace muy bien | cuando quiere comer con nosotros"},
      {"Mi hermano trabaja siempre cuando quiere comer con nosotros.",
       "mi hermano trabaja siempre cuando | quiere comer con nosotros"},
      // One preposition on both sides of y joins two of a kind; two
      // different ones do not.
      {"Mi madre vino con pan y con queso a la fiesta de ayer.",
       "mi madre vino con pan y con queso a la fiesta de ayer"},
      {"Mi madre vino con pan y sin queso a la fiesta de ayer.",
       "mi madre vino con pan | y sin queso a la fiesta de ayer"},
      // The words that make one subordinator with que go with it: the
      // break falls before them, never before que.
      {"Llegamos a casa mucho antes de que empezara la pel\xed" "cula.",
       "llegamos a casa mucho | antes de que empezara la pel\xed" "cula"},
      {"Fuimos a la playa a pesar de que llov\xed" "a mucho aquella tarde.",
       "fuimos a la playa | a pesar de que llov\xed" "a mucho aquella tarde"},
      {"Te lo explico otra vez para que lo entiendas bien esta vez.",
       "te lo explico | otra vez | para que lo entiendas bien esta vez"},
      // No break between the words a number was read into.
      {"Tengo 241 casas rojas en el pueblo de mis abuelos maternos.",
       "tengo doscientas cuarenta y una casas rojas en el pueblo de mis abuelos maternos"},
  };
  for (const auto& c : cases) EXPECT_EQ(fresh_sentence(c.text).split, c.split) << c.text;
}

// A capital outlives the lowering of its word: away from the sentence's
// first word a capitalised word is a name (so "fuera" after one is the
// verb), a demonstrative so written is left to the passes, and a word in
// capitals is none. The sentence's first word is no name, behind an
// inverted mark or a quotation mark too, so an interrogative opening a
// question keeps its reading and the question its kind; the next
// sentence's first word is not taken for a name either.
TEST_F(TextRoad, ACapitalMakesANameAwayFromTheSentencesFirstWord) {
  const struct {
    const char* text;  // Windows-1252
    const char* categories;
    const char* intonation;  // "" when the case is not about it
  } cases[] = {
      {"Si Juan fuera rico, comprar\xed" "a una casa.",
       "adv/indef pro/prop_name verb/subjunct adj/undefined verb/condit det/undefined noun/undefined", ""},
      {"Ma\xf1" "ana vamos a la playa.", "noun/undefined verb/ir prep/a det/undefined noun/undefined", ""},
      {"Ayer vi a Mar\xed" "a en Madrid.", "adv/undefined verb/indic prep/a pro/prop_name prep/short pro/prop_name",
       ""},
      {"Es de Este a Oeste.", "verb/ser prep/de pro/demonst prep/a pro/prop_name", ""},
      {"Vive en MADRID.", "verb/indic prep/short noun/undefined", ""},
      {"\xbf" "D\xf3nde vives?", "adv/interrog verb/indic", "{wh? H l lb: d\xf3nde vives*}"},
      {"\xbf" "Qui\xe9n es Juan?", "pro/interrog verb/ser pro/prop_name", "{wh? H l lb: qui\xe9n es juan*}"},
      {"\xab" "Ma\xf1" "ana\xbb dijo Ana.", "noun/undefined verb/indic pro/prop_name", ""},
  };
  for (const int32_t dialect : {eses61::kDialect, esmx61::kDialect}) {
    dialect_ = dialect;
    for (const auto& c : cases) {
      const Sentence s = fresh_sentence(c.text);
      EXPECT_EQ(s.categories, c.categories) << c.text << " dialect " << dialect;
      if (*c.intonation != 0) {
        EXPECT_EQ(s.intonation, c.intonation) << c.text << " dialect " << dialect;
      }
    }
  }
  dialect_ = eses61::kDialect;
  TearDown();
  SetUp();
  const std::vector<Sentence> two = read("Vino Juan. Pedro se fue.");
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].categories, "verb/undefined pro/prop_name");
  EXPECT_EQ(two[1].categories, "noun/undefined pro/obj verb/indic");
}

// The share of the word gaps of the hand-marked sentences where the road
// breaks exactly when the table does, and of the table's breaks it makes;
// a test fails when the first falls more than a point below the recorded
// figure.
TEST_F(TextRoad, TheHandMarkedBreaksKeepTheirFigure) {
  std::ifstream table(std::string(PV_ESES61_TEST_DATA) + "/phrase_breaks.tsv");
  ASSERT_TRUE(table) << "phrase_breaks.tsv";
  int gaps = 0, right = 0, breaks = 0, found = 0;
  std::string misses;
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line[0] == '#') continue;
    // The sentence without its marks, in Windows-1252, and each gap's mark.
    std::string text;
    std::vector<bool> gold;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(line[i]);
      if (c == '|') {
        gold.back() = true;
        ++i;
        continue;
      }
      if (c == ' ') gold.push_back(false);
      if (c == 0xc3 && i + 1 < line.size()) {
        text += static_cast<char>(0x40 + static_cast<unsigned char>(line[++i]));
        continue;
      }
      if (c == 0xc2 && i + 1 < line.size()) {  // the inverted marks
        text += line[++i];
        continue;
      }
      text += static_cast<char>(c);
    }
    const Sentence s = fresh_sentence(text);
    std::vector<bool> got;
    std::istringstream split(s.split);
    for (std::string w; split >> w;) {
      if (w == "|") got.back() = true;
      else got.push_back(false);
    }
    if (!got.empty()) got.pop_back();
    ASSERT_EQ(got.size(), gold.size()) << line << " read " << s.split;
    for (std::size_t k = 0; k < gold.size(); ++k) {
      ++gaps;
      if (got[k] == gold[k]) ++right;
      if (gold[k]) ++breaks, found += got[k] ? 1 : 0;
    }
    if (got != gold) misses += "  " + s.split + "\n";
  }
  ASSERT_GT(gaps, 0);
  const double share = 100.0 * right / gaps, recall = 100.0 * found / breaks;
  std::ifstream figures(std::string(PV_ESES61_TEST_DATA) + "/phrase_break_figures.txt");
  double recorded = -1;
  for (std::string key; figures >> key;)
    if (key == "gaps_right") figures >> recorded;
    else std::getline(figures, key);
  std::printf("phrase breaks: gaps right %.2f%% (%d of %d), breaks made %.2f%% (%d of %d); recorded %.2f\n", share,
              right, gaps, recall, found, breaks, recorded);
  if (std::getenv("PV_BREAK_MISSES") != nullptr) std::printf("%s", misses.c_str());
  ASSERT_GE(recorded, 0) << "phrase_break_figures.txt";
  EXPECT_GE(share, recorded - 1.0) << misses;
}

// Ordinary sentences, each word's category and stress level. A sentence of
// one word is one major phrase: an imperative there is the verb, any other
// content word a noun; a one-word phrase after a comma is a noun too (in
// Castilian, where the comma ends the major phrase). Verb forms of each
// conjugation are verbs, whatever their stem spells in another class: the
// -er preterite (comimos), ver (veo), -ir forms on a stem a rare -ar verb
// or an adjective shares (viven, vive), the first conjugation's changed
// stems (juegan is indicative, piensen subjunctive), whose nouns (la
// cuenta) are left to the passes. An article before a participle is the
// determiner of a noun (la comida). The accented si, yes, is the stressed
// adverb.
TEST_F(TextRoad, OrdinarySentencesGetTheirCategoriesAndStress) {
  const struct {
    const char* text;  // Windows-1252
    const char* categories;
    const char* levels;
  } cases[] = {
      {"Gracias.", "noun/undefined", "2"},
      {"Ven.", "verb/imperat", "2"},
      {"D\xe1melo.", "verb/imperat", "2"},
      {"Ven, Ana.", "verb/imperat noun/undefined", "2 2"},
      {"La comida est\xe1 fr\xed" "a.", "det/undefined noun/past_part verb/estar adj/undefined", "-1 1 0 2"},
      {"Yo veo la casa.", "pro/subj verb/indic det/undefined noun/undefined", "1 1 -1 2"},
      {"Ayer vimos el mar.", "adv/undefined verb/indic det/def noun/undefined", "1 1 -1 2"},
      {"Nosotros comimos pan.", "pro/subj verb/indic noun/undefined", "1 1 2"},
      {"Bebimos agua.", "verb/indic noun/undefined", "1 2"},
      {"Vivimos aqu\xed.", "verb/indic adv/undefined", "1 2"},
      {"Ellos viven aqu\xed.", "pro/subj verb/indic adv/undefined", "1 1 2"},
      {"\xc9l vive aqu\xed.", "pro/subj verb/indic adv/undefined", "1 1 2"},
      {"Se queda en casa.", "pro/obj verb/indic prep/short noun/undefined", "-1 1 -1 2"},
      {"T\xfa hablaste con Ana.", "pro/subj verb/indic prep/short pro/prop_name", "1 1 -1 2"},
      {"Ellos comieron pan.", "pro/subj verb/indic noun/undefined", "1 1 2"},
      {"Yo tengo pan.", "pro/subj verb/indic noun/undefined", "1 1 2"},
      {"Yo salgo hoy.", "pro/subj verb/indic adv/undefined", "1 1 2"},
      {"Los ni\xf1os juegan en el parque.", "det/undefined noun/undefined verb/indic prep/short det/def noun/undefined",
       "-1 1 1 -1 -1 2"},
      {"Ella cuenta dinero.", "pro/subj verb/undefined noun/undefined", "1 1 2"},
      {"Pedimos la cuenta.", "verb/indic det/undefined noun/undefined", "1 -1 2"},
      {"Le\xed" "mos un libro.", "verb/indic det/indef noun/undefined", "1 -1 2"},
      {"Creo que s\xed.", "verb/indic conj/subord adv/undefined", "1 -1 2"},
      {"S\xed.", "adv/undefined", "2"},
      // The irregular verbs' forms a noun shares are left to the passes (el
      // vino, la sala); the preterites of pedir and leer, dar, and a
      // subjunctive that only looks like an adjective in -able.
      {"Ella pidi\xf3 pan.", "pro/subj verb/indic noun/undefined", "1 1 2"},
      {"Ellos leyeron mucho.", "pro/subj verb/indic undef/mucho", "1 1 2"},
      {"Me das pan.", "pro/obj verb/indic noun/undefined", "-1 1 2"},
      {"Me pones triste.", "pro/obj verb/indic adj/undefined", "-1 1 2"},
      {"El vino es bueno.", "det/def noun/undefined verb/ser adj/undefined", "-1 1 0 2"},
      {"La sala es grande.", "det/undefined noun/undefined verb/ser adj/undefined", "-1 1 0 2"},
      {"Que hable Ana.", "conj/subord verb/subjunct pro/prop_name", "-1 1 2"},
      {"Que piensen ellos.", "conj/subord verb/subjunct pro/subj", "-1 1 2"},
      // The -es of the first conjugation, like its -e, may end a plural
      // noun (los viajes, los bailes) as well as a subjunctive.
      {"Los viajes son caros.", "det/undefined noun/undefined verb/ser noun/undefined", "-1 1 0 2"},
      {"Quiero que bailes.", "verb/indic conj/subord verb/subjunct", "1 -1 2"},
  };
  for (const auto& c : cases) {
    const Sentence s = fresh_sentence(c.text);
    EXPECT_EQ(s.categories, c.categories) << c.text;
    EXPECT_EQ(s.levels, c.levels) << c.text;
  }
  // The one-word phrase after a comma; in Mexican the comma does not end
  // the major phrase, and the word is read in its sentence.
  EXPECT_EQ(fresh_sentence("Ana, ven.").categories, "noun/undefined noun/undefined");
  dialect_ = esmx61::kDialect;
  EXPECT_EQ(fresh_sentence("Ana, ven.").categories, "noun/undefined verb/indic");
  EXPECT_EQ(fresh_sentence("Gracias.").categories, "noun/undefined");
  EXPECT_EQ(fresh_sentence("Ven.").categories, "verb/imperat");
}

// Words whose letters alone mislead: the forms of ir and ser that share no
// stem, comparatives that are adjectives only, nouns and verb forms that
// an adjective's stem spells (trabajos as in trabajoso, sol as in solo),
// a noun in -al, a verb whose stem the first conjugation would take
// (consumar), and -er forms whose stem an -iar verb's would match once
// the ending's e were taken off (liar); the -iar forms themselves stay.
TEST_F(TextRoad, WordsTheirLettersAloneWouldMisreadGetTheirCategory) {
  const struct {
    const char* text;  // Windows-1252
    const char* categories;
  } cases[] = {
      {"Nosotros fuimos al cine.", "pro/subj verb/indic prep/a noun/undefined"},
      {"Ellos iban a comer.", "pro/subj aux/ir prep/a verb/inf"},
      {"Mi hermano mayor vive aqu\xed.", "det/poss noun/undefined adj/undefined verb/indic adv/undefined"},
      {"Vi la mayor parte.", "verb/indic det/undefined adj/undefined noun/undefined"},
      {"Los trabajos son dif\xed" "ciles.", "det/undefined noun/undefined verb/ser adj/undefined"},
      {"Los precios suben.", "det/undefined noun/undefined verb/indic"},
      {"El sol brilla.", "det/def noun/undefined verb/indic"},
      {"La sal es blanca.", "det/undefined noun/undefined verb/ser adj/undefined"},
      {"El coche consume gasolina.", "det/def noun/undefined verb/indic noun/undefined"},
      {"Ella lee un libro.", "pro/subj verb/indic det/indef noun/undefined"},
      {"Ella env\xed" "a cartas.", "pro/subj verb/indic noun/undefined"},
      {"Que \xe9l estudie m\xe1s.", "conj/subord pro/subj verb/subjunct adv/comparative"},
  };
  for (const auto& c : cases) EXPECT_EQ(fresh_sentence(c.text).categories, c.categories) << c.text;
}

// Number words and ordinals agree with the noun after them.
TEST_F(TextRoad, NumberWordsAndOrdinalsAgreeWithTheirNoun) {
  expect_sentences({
      {"Hay 200 casas.", "[hay doscientas casas]"},
      {"Hay 200 libros.", "[hay doscientos libros]"},
      {"Le\xed 21 p\xe1ginas.", "[le\xed veintiuna p\xe1ginas]"},
      {"Tengo 1 casa.", "[tengo una casa]"},
      {"Las 1.\xaa veces.", "[las primeras veces]"},
      {"El 1.\xba d\xed" "a.", "[el primer d\xed" "a]"},
      {"El 3.\xba piso.", "[el tercer piso]"},
      // A noun whose singular ends in s as its plural does counts one (it read primeras, segundos).
      {"La 1.\xaa dosis y el 2.\xba an\xe1lisis del 1.er lunes.",
       "[la primera dosis y el segundo an\xe1lisis del primer lunes]"},
      {"Tengo 241 casas.", "[tengo doscientas cuarenta y una casas]"},
      // A feminine in -e, whose ending tells nothing: a whole singular of
      // the nouns' lists, and one that could be a verb too (parte).
      {"Vivo en 1 calle.", "[vivo en una calle]"},
      {"Echa 1 parte de cemento.", "[echa una parte de cemento]"},
      // A masculine in -ie, which ends as the feminine serie does (una pie was read).
      {"Mide 1 pie y 1 serie.", "[mide un pie y una serie]"},
      {"Pierde 1 torre y pas\xf3 1 tarde con 1 frase.", "[pierde una torre y pas\xf3 una tarde con una frase]"},
      // A feminine singular in -is, its s no plural's (uno dosis, veintiuno crisis were read).
      {"Tome 1 dosis; hubo 21 crisis.", "[tome una dosis][hubo veintiuna crisis]"},
      // A noun in -te that reads as a verb with te written on it gave the
      // number no gender (uno puente, uno tomate); leche no feminine.
      {"Cruza 1 puente con 1 tomate, 1 juguete y 1 leche.", "[cruza un puente con un tomate un juguete y una leche]"},
      // The short form only before a noun, the plural only before a plural.
      {"Es el 1.\xba.", "[es el primero]"},
      {"El 2.\xba d\xed" "a.", "[el segundo d\xed" "a]"},
      // Nor before a feminine noun: a masculine ordinal there counts an
      // unsaid floor (it read tercer izquierda).
      {"Vive en el 3.\xba izda. y el 1.\xba dcha.", "[vive en el tercero izquierda y el primero derecha]"},
      // A plural whose first letters spell a shorter noun of the other
      // gender (mes, pie, fe, sal, sol) takes the gender of its own stem,
      // and a plural in -ces that of its singular in -z.
      {"Hay 21 mesas.", "[hay veintiuna mesas]"},
      {"Hay 31 piezas.", "[hay treinta y una piezas]"},
      {"Son 21 veces.", "[son veintiuna veces]"},
      {"Hay 21 soluciones.", "[hay veintiuna soluciones]"},
      {"Vi 21 fen\xf3menos.", "[vi veintiun fen\xf3menos]"},
      {"Hay 41 salones.", "[hay cuarenta y un salones]"},
      {"Hay 21 meses.", "[hay veintiun meses]"},
      // The stem as the plural writes it, its accent moved or lost.
      {"Vi 21 im\xe1genes.", "[vi veintiuna im\xe1genes]"},
      {"Hay 21 razones.", "[hay veintiuna razones]"},
      // A noun in -ada or -ida after a number is the noun it counts, no
      // participle (cuarenta y uno jugadas was read).
      {"Gan\xf3 en 41 jugadas y hubo 21 salidas y 1 llamada.",
       "[gan\xf3 en cuarenta y una jugadas y hubo veintiuna salidas y una llamada]"},
      // A masculine noun in -i\xf3n, whose ending would make it feminine.
      {"Hay 200 camiones y 21 aviones.", "[hay doscientos camiones y veintiun aviones]"},
      {"Es un cami\xf3n de 200 guiones.", "[es un cami\xf3n de doscientos guiones]"},
      // A number before a preposition, or before a y and other words than
      // numbers, counts no noun: it is said alone (del un al cinco, el un y
      // el dos were read).
      // A capitalised word after a number that opens the text may be a
      // name or the next sentence: it gives no gender; in capitals it does.
      {"21 Casas.", "[veintiuno casas]"},
      {"21 CASAS.", "[veintiuna casas]"},
      {"21 casas.", "[veintiuna casas]"},
      {"Hay 21 Casas.", "[hay veintiuna casas]"},
      {"Del 1 al 5.", "[del uno al cinco]"},
      {"Del 21 al 30 de enero.", "[del veintiuno al treinta de enero]"},
      {"Es el 1 y el 2.", "[es el uno y el dos]"},
      {"Hay 31 piezas y 21 libros.", "[hay treinta y una piezas y veintiun libros]"},
      // A unit after a larger number ending in one is plural (treinta y un
      // minuto, ciento una hora were read).
      {"Dura 31 min.", "[dura treinta y un minutos]"},
      {"Dura 101 h.", "[dura ciento una horas]"},
      {"Pesa 1 kg y 41 kg.", "[pesa un kilo y cuarenta y un kilos]"},
      // The tonne is a unit letter (uno te was read); alone the letter.
      {"Pesa 1 t y 31 t.", "[pesa una tonelada y treinta y una toneladas]"},
      {"La letra t.", "[la letra te]"},
      // A number whose last decimal is one counts many (dos coma uno kilo
      // was read).
      {"Pesa 2,1 kg o 2,01 kg.", "[pesa dos coma uno kilos o dos coma cero uno kilos]"},
      // The text's own un after a number is no number word: it kept the
      // number's mark and agreed with the noun's -a (una novelista).
      {"Naci\xf3 en 1547 y fue un novelista.", "[naci\xf3 en mil quinientos cuarenta y siete y fue un novelista]"},
      {"Tiene 2 hijos y es un poeta.", "[tiene dos hijos y es un poeta]"},
      {"Hay 1 gata.", "[hay una gata]"},
      {"Con 1 ventana.", "[con una ventana]"},
      {"21 salidas.", "[veintiuna salidas]"},
      // A joiner the text wrote between two numbers joins them.
      {"Tiene 200 o 300 personas.", "[tiene doscientas o trescientas personas]"},
      {"Gan\xf3 1 a 0.", "[gan\xf3 uno a cero]"},
  });
}

}  // namespace
