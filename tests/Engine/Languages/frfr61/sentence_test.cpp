// Written French through the sentence loop: the words the first sentence
// of a text is made into, as the trace tool's --words shows them (each
// word token's characters; a hyphen parts two words).
#include <gtest/gtest.h>

#include <string>

#include "tests/Engine/Languages/common/program_fixture.h"

namespace sentence_test {
namespace {

using French = program_test::Of<0x30000>;

template <class Voice>
class SentencesOf : public program_test::ProgramOf<Voice> {
 public:
  // The words of the text's first sentence, blank-separated, and whether
  // the loop found its end.
  std::string words_of(const char* text) {
    this->TearDown();
    this->SetUp();
    said_ = this->read_sentence(text);
    complete_ = this->global("sentence_complete") == 1;
    const rvm_stream_decl& d = this->streams()[this->stream("inp")];
    std::string out;
    for (uint32_t w : this->chart_tokens("word")) {
      std::string word;
      for (uint32_t y = rvm::tok_left(w); y != 0 && y != rvm::tok_right(w);) {
        const uint32_t n = rvm::right(this->in_, y, this->stream("inp"));
        if (n == 0) break;
        if (rvm::is_mark(n)) {
          y = n;
          continue;
        }
        word += d.fields[0].value_names[rvm::read_scalar(rvm::tok_data(n) + d.field_offsets[0], d.fields[0].type)];
        y = rvm::tok_right(n);
      }
      out += (out.empty() ? "" : " ") + word;
    }
    return out;
  }
  std::string said_;
  bool complete_ = false;
};

using FrenchSentences = SentencesOf<French>;
using CanadianSentences = SentencesOf<program_test::Of<0x30001>>;

// Windows-1252 spellings.
#define SENTENCE_TEST_E_ACUTE "\xe9"
#define SENTENCE_TEST_E_GRAVE "\xe8"
#define SENTENCE_TEST_EURO "\x80"
#define SENTENCE_TEST_NBSP "\xa0"
#define SENTENCE_TEST_A_GRAVE "\xe0"
#define SENTENCE_TEST_DEGREE "\xb0"
#define SENTENCE_TEST_C_CEDILLA "\xe7"

TEST_F(FrenchSentences, WrittenFormsBecomeTheWordsSaid) {
  const struct {
    const char* text;
    const char* words;
  } rows[] = {
      {"Il a 71 ans.", "il a soixante et onze ans"},
      {"80.", "quatre vingts"},
      {"81.", "quatre vingt un"},
      {"91.", "quatre vingt onze"},
      {"200.", "deux cents"},
      {"201.", "deux cent un"},
      {"1000.", "mille"},
      {"2 000 000.", "deux millions"},
      {"1 000 000 000.", "un milliard"},
      {"007.", "z" SENTENCE_TEST_E_ACUTE "ro z" SENTENCE_TEST_E_ACUTE "ro sept"},
      // Thousands after a blank (U+202F reaches the program as one) or
      // after the no-break space French typography writes there: one
      // number (the group after a no-break space was read digit by digit).
      {"Pour 1 000 ans.", "pour mille ans"},
      {"Pour 1" SENTENCE_TEST_NBSP "000 ans.", "pour mille ans"},
      {"Le 1er.", "le premier"},
      // A lone letter the character names leave as it is (the text
      // stage counts its characters through the input layout).
      {"Il est " SENTENCE_TEST_A_GRAVE " Paris.", "il est " SENTENCE_TEST_A_GRAVE " paris"},
      // The pronoun y is no letter after a subject pronoun, an elided
      // clitic or a hyphen; the letter keeps its name elsewhere.
      {"Il y a un chat.", "il y a un chat"},
      {"On y va.", "on y va"},
      // after the other subjects too: Ã§a y est, qui y va.
      {"\xc7" "a y est.", "\xe7" "a y est"},
      {"Qui y va ?", "qui y va"},
      {"Il n'y a rien.", "il n' y a rien"},
      {"Allez-y vite.", "allez y vite"},
      {"On peut y aller.", "on peut y aller"},
      {"Il faut y penser.", "il faut y penser"},
      {"\xc7" "a y est.", "\xe7" "a y est"},
      {"La lettre y est rare.", "la lettre i grec est rare"},
      // After a noun subject before its verb, and in y compris, the
      // pronoun (i grec was said); after et, a variable's word or an
      // article the letter.
      {"Les hommes y sont morts.", "les hommes y sont morts"},
      {"Mon p" SENTENCE_TEST_E_GRAVE "re y travaille, y compris lui.",
       "mon p" SENTENCE_TEST_E_GRAVE "re y travaille y compris lui"},
      {"Si x et y sont nuls, le y est rare.", "si ixe et i grec sont nuls le i grec est rare"},
      // Opening the sentence before a form of avoir, the pronoun of il y
      // a said without its il.
      {"Y a-t-il un probl" SENTENCE_TEST_E_GRAVE "me ?", "y a t il un probl" SENTENCE_TEST_E_GRAVE "me"},
      {"Y en a-t-il ?", "y en a t il"},
      {"Y est une lettre.", "i grec est une lettre"},
      // A capital A opening the text is the preposition, its accent
      // dropped; before the t of an inversion it is the question's verb.
      {"A Paris.", SENTENCE_TEST_A_GRAVE " paris"},
      {"A bient\xf4t.", SENTENCE_TEST_A_GRAVE " bient\xf4t"},
      {"A la maison.", SENTENCE_TEST_A_GRAVE " la maison"},
      {"A-t-il fini ?", "a t il fini"},
      {"A-t-elle mang" SENTENCE_TEST_E_ACUTE " ?", "a t elle mang" SENTENCE_TEST_E_ACUTE},
      {"A-t-on fini ?", "a t on fini"},
      {"Le plan A est pr\xeat.", "le plan a est pr\xeat"},
      // After a day's number sept. is the month, also ending the text
      // (the number was read); without a number before it, the number.
      {"Le 3 sept.", "le trois septembre"},
      {"Ils sont sept.", "ils sont sept"},
      // The sea at the text's end is no day's abbreviation.
      {"Il regarde la mer.", "il regarde la mer"},
      {"Le 2e.", "le deuxi" SENTENCE_TEST_E_GRAVE "me"},
      {"Le XIXe si" SENTENCE_TEST_E_GRAVE "cle.", "le dix neuvi" SENTENCE_TEST_E_GRAVE "me si" SENTENCE_TEST_E_GRAVE "cle"},
      {"Pi vaut 3,14.", "pi vaut trois virgule quatorze"},
      // The percent sign is said as its two words (one word, its -ent
      // was a verb's silent ending).
      {"Il a 3 % de plus.", "il a trois pour cent de plus"},
      {"Il a 3,5 %.", "il a trois virgule cinq pour cent"},
      {"Le 14/07/1789.", "le quatorze juillet mille sept cent quatre vingt neuf"},
      {"Le 1.1.1999.", "le premier janvier mille neuf cent quatre vingt dix neuf"},
      // A map's scale after its word (a clock was read); a time after à stays one.
      {"Carte \xe0 l'\xe9" "chelle 1:25 000, \xe0 1:30.",
       "carte \xe0 l' \xe9" "chelle un \xe0 vingt cinq mille \xe0 une heure et demie"},
      // A date written year first (its hyphens were named); no thirteenth month makes one.
      {"Le 2026-03-14, pas 2026-13-45.",
       "le quatorze mars deux mille vingt six pas deux mille vingt six tiret treize tiret quarante cinq"},
      {"Vers 14h30.", "vers quatorze heures et demie"},
      {"Vers 1h.", "vers une heure"},
      {"Vers 21h.", "vers vingt et une heures"},
      {"Il faut 1 min. et 21 sec.", "il faut une minute et vingt et une secondes"},
      // After its number t. is a weight's tonnes (the letter was read),
      // before it a citation's volume.
      {"Un pont limit\xe9 \xe0 1 t., 21 t. et 3,5 t. vu au t. 2.",
       "un pont limit" SENTENCE_TEST_E_ACUTE " " SENTENCE_TEST_A_GRAVE
       " une tonne vingt et une tonnes et trois virgule cinq tonnes vu au tome deux"},
      // After its number ex. counts copies (exemple was read).
      {"Tirage 1 500 000 ex. et 1 ex., par ex. ici.",
       "tirage un million cinq cent mille exemplaires et un exemplaire par exemple ici"},
      // s. after a number is the seconds (si\xe8cle was read), after an
      // ordinal the century.
      {"Il court le 100 m en 9,58 s.",
       "il court le cent m" SENTENCE_TEST_E_GRAVE "tres en neuf virgule cinquante huit secondes"},
      {"Il faut 21 s.", "il faut vingt et une secondes"},
      {"Au XVe s. il part.", "au quinzi" SENTENCE_TEST_E_GRAVE "me si" SENTENCE_TEST_E_GRAVE "cle il part"},
      {"Au 5e s. il part.", "au cinqui" SENTENCE_TEST_E_GRAVE "me si" SENTENCE_TEST_E_GRAVE "cle il part"},
      // After a number of several digits a feminine noun is counted in the
      // plural; a singular is a verb (une part was read), unless the noun
      // is written the same in the plural.
      {"Le TGV 6201 part " SENTENCE_TEST_A_GRAVE " 8 h.",
       "le t" SENTENCE_TEST_E_ACUTE " g" SENTENCE_TEST_E_ACUTE " v" SENTENCE_TEST_E_ACUTE
       " six mille deux cent un part " SENTENCE_TEST_A_GRAVE " huit heures"},
      {"Il reste 1 part et 21 pages.", "il reste une part et vingt et une pages"},
      // A prize list's and a race card's nouns (un was read).
      {"Il gagne 1 coupe, 1 m" SENTENCE_TEST_E_ACUTE "daille et 21 courses.",
       "il gagne une coupe une m" SENTENCE_TEST_E_ACUTE "daille et vingt et une courses"},
      {"1 valise, 1 grille, 1 roue et 21 valises.", "une valise une grille une roue et vingt et une valises"},
      {"1 calculatrice, 1 trousse, 1 paire et 21 pochettes.",
       "une calculatrice une trousse une paire et vingt et une pochettes"},
      // A half alone agrees with its noun as the one does (un demi tasse
      // was read); before a masculine noun it stays un demi.
      {"Ajoutez \xbd tasse et \xbd litre.", "ajoutez une demi tasse et un demi litre"},
      // After a whole number the half follows a feminine noun and agrees
      // with it (un et demi tasse was said), the one too; before another
      // word it stays after the number.
      {"Ajoutez 1\xbd tasse, 21 \xbd pages et 2\xbd litres.",
       "ajoutez une tasse et demie vingt et une pages et demie et deux et demi litres"},
      // So does the hour's h (un et demi heure was said).
      {"Cuire 1\xbd h puis 2 \xbd h.", "cuire une heure et demie puis deux heures et demie"},
      // A tariff's hundredths written short after their amount (spelled);
      // with no amount the letters stay.
      {"Appel " SENTENCE_TEST_A_GRAVE " 9 cts/min, 1 cts, les cts.",
       "appel " SENTENCE_TEST_A_GRAVE " neuf centimes par minute un centime les c" SENTENCE_TEST_E_ACUTE
       " t" SENTENCE_TEST_E_ACUTE " esse"},
      // After a noun it labels the number is un, whatever follows it (une
      // part was read): a line's, a page's.
      {"Ligne 1 part " SENTENCE_TEST_A_GRAVE " 8 h.", "ligne un part " SENTENCE_TEST_A_GRAVE " huit heures"},
      {"Voir page 1 ligne 3.", "voir page un ligne trois"},
      // A postcode before its town opening the text or after the street's
      // comma: the department's number, then digit by digit (soixante-quinze
      // mille deux was read); a count before a capitalised noun stays one.
      {"75002 Paris.", "soixante quinze z" SENTENCE_TEST_E_ACUTE "ro z" SENTENCE_TEST_E_ACUTE "ro deux paris"},
      // A department with its zero is said with it, digit by digit (six
      // was read, and after a sentence's end nothing).
      {"Le lot, 06400 Cannes.", "le lot z" SENTENCE_TEST_E_ACUTE "ro six quatre z" SENTENCE_TEST_E_ACUTE "ro z"
       SENTENCE_TEST_E_ACUTE "ro cannes"},
      {"Au 12 rue Lepic, 75018 Paris.",
       "au douze rue lepic soixante quinze z" SENTENCE_TEST_E_ACUTE "ro un huit paris"},
      {"Il a vu 10000 Parisiens.", "il a vu dix mille parisiens"},
      // A company's register number is said digit by digit, group by group
      // (millions were read); a count after the register's word stays one.
      {"RCS Paris 123 456 789.",
       "erre c" SENTENCE_TEST_E_ACUTE " esse paris un deux trois quatre cinq six sept huit neuf"},
      {"RCS Lyon B 123 456 789.", "erre c" SENTENCE_TEST_E_ACUTE " esse lyon b" SENTENCE_TEST_E_ACUTE
       " un deux trois quatre cinq six sept huit neuf"},
      {"SIRET 123 456 789 00012.", "siret un deux trois quatre cinq six sept huit neuf z" SENTENCE_TEST_E_ACUTE
       "ro z" SENTENCE_TEST_E_ACUTE "ro z" SENTENCE_TEST_E_ACUTE "ro un deux"},
      // A number to dial in pairs or short groups after its bracketed trunk
      // zero: the zero, then each group a number (the closing bracket was
      // named and 44 123 read as thousands).
      {"T" SENTENCE_TEST_E_ACUTE "l. +33 (0)1 23 45 67 89.",
       "t" SENTENCE_TEST_E_ACUTE "l" SENTENCE_TEST_E_ACUTE "phone plus trente trois z" SENTENCE_TEST_E_ACUTE
       "ro un vingt trois quarante cinq soixante sept quatre vingt neuf"},
      {"Ou +41 (0)44 123 45 67.",
       "ou plus quarante et un z" SENTENCE_TEST_E_ACUTE
       "ro quarante quatre cent vingt trois quarante cinq soixante sept"},
      // A number to dial with periods between its five pairs: pair by pair
      // (the periods were named and 06.12.34 read as a date); a date keeps
      // its reading.
      {"Taxi au 06.12.34.56.78, le 12.03.2026.",
       "taxi au z" SENTENCE_TEST_E_ACUTE "ro six douze trente quatre cinquante six soixante dix huit le douze mars "
       "deux mille vingt six"},
      {"Le RCS compte 123 456 789 entreprises.",
       "le erre c" SENTENCE_TEST_E_ACUTE " esse compte cent vingt trois millions quatre cent cinquante six mille sept "
       "cent quatre vingt neuf entreprises"},
      // A long reference after n° is said one character at a time, its
      // hyphens named (millions were read, the letter cut the digits); a
      // short one stays a number.
      {"Contrat n" SENTENCE_TEST_DEGREE " 123456789.",
       "contrat num" SENTENCE_TEST_E_ACUTE "ro un deux trois quatre cinq six sept huit neuf"},
      {"Colis n" SENTENCE_TEST_DEGREE " 6A1234567.",
       "colis num" SENTENCE_TEST_E_ACUTE "ro six a un deux trois quatre cinq six sept"},
      {"Dossier n" SENTENCE_TEST_DEGREE " 2027-004512.", "dossier num" SENTENCE_TEST_E_ACUTE
       "ro deux z" SENTENCE_TEST_E_ACUTE "ro deux sept tiret z" SENTENCE_TEST_E_ACUTE "ro z" SENTENCE_TEST_E_ACUTE
       "ro quatre cinq un deux"},
      {"Le dossier 123456 est clos.", "le dossier un deux trois quatre cinq six est clos"},
      // Parts each shorter than a code are numbers, a year and a serial
      // (each digit was said).
      {"Tirage n" SENTENCE_TEST_DEGREE " 2027-001.", "tirage num" SENTENCE_TEST_E_ACUTE
       "ro deux mille vingt sept tiret z" SENTENCE_TEST_E_ACUTE "ro z" SENTENCE_TEST_E_ACUTE "ro un"},
      // Three parts or more, as long as a code together, are a file's
      // number dictated as written (the groups were read as amounts);
      // fewer stay numbers.
      {"Dossier 12-345-678 en cours.", "dossier un deux tiret trois quatre cinq tiret six sept huit en cours"},
      {"Contrat 1-23-4.", "contrat un tiret vingt trois tiret quatre"},
      // With no word before it a chain of four groups or more stays numbers
      // (from the second group on each digit was said, as a code's).
      {"Tirage 3-11-19-27-33-42.",
       "tirage trois tiret onze tiret dix neuf tiret vingt sept tiret trente trois tiret quarante deux"},
      {"Appel 01-23-45-67-89.",
       "appel z" SENTENCE_TEST_E_ACUTE "ro un tiret vingt trois tiret quarante cinq tiret soixante sept tiret "
       "quatre vingt neuf"},
      // Six digits or more against spelled capitals, letters between them
      // allowed, are a code too, with no word before it (millions were
      // read, and neuf before a letter took its liaison form); fewer stay
      // a number.
      {"TVA FR123456789.", "t" SENTENCE_TEST_E_ACUTE " v" SENTENCE_TEST_E_ACUTE
       " a effe erre un deux trois quatre cinq six sept huit neuf"},
      {"Suivi 1Z999AA10123456784.",
       "suivi un z" SENTENCE_TEST_E_GRAVE "de neuf neuf neuf a a un z" SENTENCE_TEST_E_ACUTE
       "ro un deux trois quatre cinq six sept huit quatre"},
      {"Un A380 et une RTX4090.",
       "un a trois cent quatre vingts et une erre t" SENTENCE_TEST_E_ACUTE " ixe quatre mille quatre vingt dix"},
      {"Le dossier de 2027 et 150000 colis.",
       "le dossier de deux mille vingt sept et cent cinquante mille colis"},
      {"Salle n" SENTENCE_TEST_DEGREE " 345 et n" SENTENCE_TEST_DEGREE " 12B.",
       "salle num" SENTENCE_TEST_E_ACUTE "ro trois cent quarante cinq et num" SENTENCE_TEST_E_ACUTE "ro douze b"
       SENTENCE_TEST_E_ACUTE},
      {"Il le fait 21 fois.", "il le fait vingt et une fois"},
      {"Pour 1 \xa3, 101 \xa3 ou 21 000 \xa3.",
       "pour une livre sterling cent une livres sterling ou vingt et un mille livres sterling"},
      {"La route fait 5 km de long.", "la route fait cinq kilom" SENTENCE_TEST_E_GRAVE "tres de long"},
      {"Il a couru 10 km. Puis il rentre.", "il a couru dix kilom" SENTENCE_TEST_E_GRAVE "tres"},
      {"De 9 h " SENTENCE_TEST_A_GRAVE " 17 h 30 ici.",
       "de neuve heures " SENTENCE_TEST_A_GRAVE " dix sept heures et demie ici"},
      {"Pour 25 " SENTENCE_TEST_EURO ".", "pour vingt cinq euros"},
      {"Pour 12,50 " SENTENCE_TEST_EURO ".", "pour douze euros cinquante"},
      // A dollar sign before its amount, with or without a blank: the
      // amount, then the unit (the sign's currency is the start's).
      {"Pour $ 5.", "pour cinq dollars"},
      {"Pour $5.", "pour cinq dollars"},
      // Two apostrophes typed for a double quote: the closing pair after
      // the period is no file extension, the period no word.
      {"Il dit ''oui.''", "il dit oui"},
      // The inclusive ending: the bracketed feminine and the plural after
      // it join the word; no bracket is named.
      {"Cher(e)s ami(e)s, venez.", "cheres amies venez"},
      {"Les " SENTENCE_TEST_E_ACUTE "tudiant(e)s partent.", "les " SENTENCE_TEST_E_ACUTE "tudiantes partent"},
      // A longer feminine in brackets is said as both forms (its letters
      // were read as a word of their own); a capitalised word in brackets
      // is no ending.
      {"Un acteur(trice) sportif(ve) et heureux(se).",
       "un acteur ou actrice sportif ou sportive et heureux ou heureuse"},
      {"Le premier(" SENTENCE_TEST_E_GRAVE "re) inscrit(es).",
       "le premier ou premi" SENTENCE_TEST_E_GRAVE "re inscrit ou inscrites"},
      {"Paris(France) vote.", "paris france vote"},
      {"M. Dupont paie.", "monsieur dupont paie"},
      // An author's initial before the work's year (monsieur was read).
      {"Voir Tremblay, M. (2021) puis Bonjour, M. Roy.",
       "voir tremblay " SENTENCE_TEST_E_GRAVE "me deux mille vingt et un puis bonjour monsieur roy"},
      // The boulevard's period stays in the address, as the avenue's.
      {"Il habite 12 bd. Saint-Michel.", "il habite douze boulevard saint michel"},
      // Without its period before a name too (b\xe9 d\xe9 was said); after a
      // feminine determiner the comic, whose period ends the sentence.
      // A part's lone capital after a reference's period opens no sentence
      // (it was cut there).
      {"Vis (r\xe9" "f. A) x 16, chevilles (r\xe9" "f. B) x 16.",
       "vis r" SENTENCE_TEST_E_ACUTE "f" SENTENCE_TEST_E_ACUTE "rence a fois seize chevilles r" SENTENCE_TEST_E_ACUTE
       "f" SENTENCE_TEST_E_ACUTE "rence b" SENTENCE_TEST_E_ACUTE " fois seize"},
      {"Au 15 bd Voltaire, une bd Ast\xe9rix, cette bd.",
       "au quinze boulevard voltaire une bande dessin" SENTENCE_TEST_E_ACUTE "e ast" SENTENCE_TEST_E_ACUTE "rix cette "
       "bande dessin" SENTENCE_TEST_E_ACUTE "e"},
      {"Il habite 12 boul. Haussmann.", "il habite douze boulevard haussmann"},
      // A book's format in Latin (in huit degrés was read); those said as
      // numbers stay numbers.
      {"Un in-8" SENTENCE_TEST_DEGREE ", un In-4 et un in-12.", "un in octavo un in quarto et un in douze"},
      // A book's binding and a journal's title in a citation (the letters
      // were read and each period cut the sentence); after its number fr.
      // is the franc.
      {"In-4, rel. cuir, voir Rev. fr. sociol., 100 fr.",
       "in quarto reliure cuir voir revue fran" SENTENCE_TEST_C_CEDILLA "aise sociologie cent francs"},
      // In capitals too (each period cut the title and Fr. was spelled).
      {"Voir Rev. Fr. Sociol. pour plus.", "voir revue fran" SENTENCE_TEST_C_CEDILLA "aise sociologie pour plus"},
      // A light year written with its periods is feminine, the inner period
      // no end of its word (un année lumière was said).
      {"Elle est " SENTENCE_TEST_A_GRAVE " 1 a.l., l'autre " SENTENCE_TEST_A_GRAVE " 21 a.l.",
       "elle est " SENTENCE_TEST_A_GRAVE " une ann" SENTENCE_TEST_E_ACUTE "e lumi" SENTENCE_TEST_E_GRAVE
       "re l' autre " SENTENCE_TEST_A_GRAVE " vingt et une ann" SENTENCE_TEST_E_ACUTE "es lumi" SENTENCE_TEST_E_GRAVE
       "re"},
      // A star's spectral type spells its luminosity class (volts were
      // said); a battery's volts stay, after a verb's a too.
      {"V" SENTENCE_TEST_E_ACUTE "ga est A0V, le Soleil G2V, une pile 9V, il a 9V.",
       "v" SENTENCE_TEST_E_ACUTE "ga est a z" SENTENCE_TEST_E_ACUTE "ro v" SENTENCE_TEST_E_ACUTE " le soleil g"
       SENTENCE_TEST_E_ACUTE " deux v" SENTENCE_TEST_E_ACUTE " une pile neuf volts il a neuf volts"},
      // A star's right ascension before its hours and its declination
      // before its angle (ad was read as a word, Déc. as its letters, its
      // period cutting the sentence); any other AD stays the letters, and
      // Déc. before a year is December.
      {"AD 05h 34m, D" SENTENCE_TEST_E_ACUTE "c. +22" SENTENCE_TEST_DEGREE " 01', D" SENTENCE_TEST_E_ACUTE
       "c. 2026, L'AD 2.",
       "ascension droite cinq heures trente quatre minutes d" SENTENCE_TEST_E_ACUTE "clinaison plus vingt deux degr"
       SENTENCE_TEST_E_ACUTE "s une minute d" SENTENCE_TEST_E_ACUTE "cembre deux mille vingt six l' ad deux"},
      // A concert programme's movements written short (the letters were
      // spelled).
      {"Le 3e mvt, les 4 mvts.", "le troisi" SENTENCE_TEST_E_GRAVE "me mouvement les quatre mouvements"},
      // A catalogue's illustrations (ill was read as a word).
      {"Un livre de 320 p., ill. en couleur.", "un livre de trois cent vingt pages illustrations en couleur"},
      // Fewer pages after a notebook a few words before (a dwelling's
      // rooms were counted), and a carton's cigarettes (the letters were
      // read); a listing's rooms and cig alone stay.
      {"Cahier 24x32 96 p., carnet 48 p., maison 6 p.",
       "cahier vingt quatre fois trente deux quatre vingt seize pages carnet quarante huit pages maison six pi"
       SENTENCE_TEST_E_GRAVE "ces"},
      {"Cartouche de 200 cig., 1 cig., les cig.", "cartouche de deux cents cigarettes une cigarette les cig"},
      // A refund (remb was read as a word and the period cut the sentence).
      {"Remb. sous 30 j.", "remboursement sous trente jours"},
      // A glasses prescription's sphere and cylinder, a lens's diameter, a
      // care sheet's temperature and a loan's property (the letters were read
      // as words and each period cut the sentence).
      {"Verre sph. -2,25 cyl. -0,75, diam. 14,2.",
       "verre sph" SENTENCE_TEST_E_GRAVE "re moins deux virgule vingt cinq cylindre moins z" SENTENCE_TEST_E_ACUTE
       "ro virgule soixante quinze diam" SENTENCE_TEST_E_GRAVE "tre quatorze virgule deux"},
      {"Bac 120 l, temp. 24-26 " SENTENCE_TEST_DEGREE "C, cr" SENTENCE_TEST_E_ACUTE "dit immo. de 20 ans.",
       "bac cent vingt litres temp" SENTENCE_TEST_E_ACUTE "rature vingt quatre " SENTENCE_TEST_A_GRAVE
       " vingt six degr" SENTENCE_TEST_E_ACUTE "s celsius cr" SENTENCE_TEST_E_ACUTE "dit immobilier de vingt ans"},
      // A count shared out over a span after par (sem was read as a word).
      {"Kin\xe9 2 par sem.", "kin" SENTENCE_TEST_E_ACUTE " deux par semaine"},
      // After chaque the one of them (sem was read as a word).
      {"Changer l'eau chaque sem. et 1 ticket chaque pers.",
       "changer l' eau chaque semaine et un ticket chaque personne"},
      // A book's series before its name (the period cut the sentence), its
      // preface before its author and its corrected exercises (the letters
      // were read as words and the period cut the sentence).
      {"Coll. Folio, avec une pr" SENTENCE_TEST_E_ACUTE "f. de Jean Roy, exercices corr. en fin.",
       "collection folio avec une pr" SENTENCE_TEST_E_ACUTE "face de jean roy exercices corrig" SENTENCE_TEST_E_ACUTE
       " en fin"},
      // Before a sentence's opening word the series' period ends it (the
      // two sentences were one).
      {"Un livre de la coll. Puis rien.", "un livre de la collection"},
      // A training plan's repetitions (rép was read as a word and the period
      // cut the sentence), a knitting pattern's stitches knitted together
      // (trois mètres ens was said), a timetable's days before their kind
      // (ji was said) and a baker's pieces (pce was spelled).
      {"4 s" SENTENCE_TEST_E_ACUTE "ries de 12 r" SENTENCE_TEST_E_ACUTE "p., 1 r" SENTENCE_TEST_E_ACUTE
       "p. max, 3 m. ens., sauf dim. et j. f" SENTENCE_TEST_E_ACUTE "ri" SENTENCE_TEST_E_ACUTE "s, le j. f"
       SENTENCE_TEST_E_ACUTE "ri" SENTENCE_TEST_E_ACUTE ", 0,95 " SENTENCE_TEST_EURO "/pce, 1 pce.",
       "quatre s" SENTENCE_TEST_E_ACUTE "ries de douze r" SENTENCE_TEST_E_ACUTE "p" SENTENCE_TEST_E_ACUTE
       "titions une r" SENTENCE_TEST_E_ACUTE "p" SENTENCE_TEST_E_ACUTE "tition max trois mailles ensemble sauf "
       "dimanche et jours f" SENTENCE_TEST_E_ACUTE "ri" SENTENCE_TEST_E_ACUTE "s le jour f" SENTENCE_TEST_E_ACUTE "ri"
       SENTENCE_TEST_E_ACUTE " quatre vingt quinze centimes par pi" SENTENCE_TEST_E_GRAVE "ce une pi"
       SENTENCE_TEST_E_GRAVE "ce"},
      // Stitches cast on after a casting verb (mètres sur was read).
      {"Monter 86 m. sur aig. n" SENTENCE_TEST_DEGREE " 4.",
       "monter quatre vingt six mailles sur aiguilles num" SENTENCE_TEST_E_ACUTE "ro quatre"},
      {"Montez 1 m. sur aig.", "montez une maille sur aiguilles"},
      // A recipe's spoons and what they hold written short (the letters
      // were said).
      {"Ajouter 2 c. " SENTENCE_TEST_A_GRAVE " s. d'huile et 1 c. " SENTENCE_TEST_A_GRAVE " c. de sel.",
       "ajouter deux cuill" SENTENCE_TEST_E_GRAVE "res " SENTENCE_TEST_A_GRAVE " soupe d' huile et une cuill"
       SENTENCE_TEST_E_GRAVE "re " SENTENCE_TEST_A_GRAVE " caf" SENTENCE_TEST_E_ACUTE " de sel"},
      // After a letter's word AR is its acknowledgement of receipt (ar was
      // read as a word); after a car part's word the rear.
      {"Une lettre AR, les pneus AR.",
       "une lettre accus" SENTENCE_TEST_E_ACUTE " de r" SENTENCE_TEST_E_ACUTE "ception les pneus arri"
       SENTENCE_TEST_E_GRAVE "re"},
      // Two days joined by a hyphen are a range; a word the hyphen joins to
      // a day's short form is none.
      {"Ouvert lun.-ven., lundi-dimanche.",
       "ouvert lundi " SENTENCE_TEST_A_GRAVE " vendredi lundi " SENTENCE_TEST_A_GRAVE " dimanche"},
      // Without their periods too, at either end (lun and ven were read as
      // words); a period of its own leaves the last to the abbreviations.
      {"Ouvert lun-ven 9 h, Lun-Sam, lundi-ven et lun-ven.",
       "ouvert lundi " SENTENCE_TEST_A_GRAVE " vendredi neuve heures lundi " SENTENCE_TEST_A_GRAVE " samedi lundi "
       SENTENCE_TEST_A_GRAVE " vendredi et lundi " SENTENCE_TEST_A_GRAVE " vendredi"},
      {"Un jeu-concours.", "un jeu concours"},
      // The other days too, with their capital before a number and either
      // side of a range's hyphen, the period ending the text or not; a
      // period that ends the sentence leaves the name, and the month stays
      // after a day's number.
      {"Jeu. 20 h, Mar.-Ven. et lun.-sam.",
       "jeudi vingt heures mardi " SENTENCE_TEST_A_GRAVE " vendredi et lundi " SENTENCE_TEST_A_GRAVE " samedi"},
      {"J'ai vu Sam.", "j' ai vu sam"},
      {"Le 3 mar., Mer. 12 mars.", "le trois mars mercredi douze mars"},
      // A blood count's cells per litre after their number (the letters and
      // the slash were named).
      {"Plaquettes 250 G/L.", "plaquettes deux cent cinquante giga par litre"},
      // Two months against a hyphen are a range as two days are.
      {"Ferm" SENTENCE_TEST_E_ACUTE " d" SENTENCE_TEST_E_ACUTE "c.-f" SENTENCE_TEST_E_ACUTE "vr., mai-juin.",
       "ferm" SENTENCE_TEST_E_ACUTE " d" SENTENCE_TEST_E_ACUTE "cembre " SENTENCE_TEST_A_GRAVE
       " f" SENTENCE_TEST_E_ACUTE "vrier mai " SENTENCE_TEST_A_GRAVE " juin"},
      // Two dates against a hyphen after the first one's month are a range
      // too (janv. then read moins); a number after a month alone is none.
      {"Du 3 janv.-5 mars, du 3 mars-12 avr.", "du trois janvier au cinq mars du trois mars au douze avril"},
      // The hyphen between two measures, each with its unit (it went unsaid).
      {"Du 20 Hz-20 kHz et 5 km-10 km.",
       "du vingt hertz " SENTENCE_TEST_A_GRAVE " vingt kilohertz et cinq kilom" SENTENCE_TEST_E_GRAVE "tres "
       SENTENCE_TEST_A_GRAVE " dix kilom" SENTENCE_TEST_E_GRAVE "tres"},
      // The next measure's number in groups of three (the hyphen went unsaid).
      {"Il roule 20 km-30 000 km.",
       "il roule vingt kilom" SENTENCE_TEST_E_GRAVE "tres " SENTENCE_TEST_A_GRAVE " trente mille kilom"
       SENTENCE_TEST_E_GRAVE "tres"},
      {"En mars-2 degr" SENTENCE_TEST_E_ACUTE "s.", "en mars deux degr" SENTENCE_TEST_E_ACUTE "s"},
      // Dim. is the day wherever it stands (its period ended the sentence),
      // and a day after a range's au is the day (du lun. au Sam.: sam).
      {"Dim. 5 mai, Dim. et lun.", "dimanche cinq mai dimanche et lundi"},
      {"Ouvert du Lun. au Sam.", "ouvert du lundi au samedi"},
      // Before a length no day has, a sheet's dimensions (dimanche was
      // read); the 31st stays a day.
      {"Dim. 45 x 30 cm, dim. 278 x 175 mm, dim. 31 mai.",
       "dimensions quarante cinq fois trente centim" SENTENCE_TEST_E_GRAVE "tres dimensions deux cent soixante dix "
       "huit fois cent soixante quinze millim" SENTENCE_TEST_E_GRAVE "tres dimanche trente et un mai"},
      // The lawyer's title with its period or without: said as the
      // letters the walk reads for it (its i without the circumflex
      // French of France drops), and the name stays in the sentence.
      {"Me. Dupont plaide.", "maitre dupont plaide"},
      {"Me Dupont plaide.", "maitre dupont plaide"},
      // The father's title where it opens the text (it was read as the
      // letter P).
      {"P. Martin prie.", "p" SENTENCE_TEST_E_GRAVE "re martin prie"},
      // A title in capitals before a name in capitals is said, not spelled.
      {"MLLE DUPONT et DR MARTIN viennent.", "mademoiselle dupont et docteur martin viennent"},
      {"Des pommes, etc. et plus.", "des pommes et cetera et plus"},
      {"Des fruits, p. ex. des pommes.", "des fruits par exemple des pommes"},
      // In capitals too (its letters were named and the period of P. ended
      // the sentence).
      {"Des fruits, P. EX. des pommes.", "des fruits par exemple des pommes"},
      // Opening its sentence with its capital (it was the letter P and the
      // word exemple).
      {"P. ex. des pommes.", "par exemple des pommes"},
      // A page and an article before their numbers, versus between two
      // names and the century after a numeral: said, and their periods
      // end no sentence.
      {"Voir p. 3 du livre.", "voir page trois du livre"},
      {"Voir art. 5 du code.", "voir article cinq du code"},
      {"Voir l'art. L. 121-1 du code.", "voir l' article elle cent vingt et un tiret un du code"},
      {"J'aime l'art. Il part.", "j' aime l' art"},
      {"Paris vs. Lyon joue.", "paris versus lyon joue"},
      {"Au XIXe s. on lisait.", "au dix neuvi" SENTENCE_TEST_E_GRAVE "me si" SENTENCE_TEST_E_GRAVE "cle on lisait"},
      // A listing's short forms (each was spelled or read as letters, the
      // floor's period ending the sentence); CC only after an amount.
      {"Au 3e \xe9t. sans asc., 120 m\xb2 hab. et sdb.",
       "au troisi" SENTENCE_TEST_E_GRAVE "me " SENTENCE_TEST_E_ACUTE "tage sans ascenseur cent vingt m"
       SENTENCE_TEST_E_GRAVE "tres carr" SENTENCE_TEST_E_ACUTE "s habitables et salle de bains"},
      {"F3 de 3 p. au 2e \xe9t.", "effe trois de trois pi" SENTENCE_TEST_E_GRAVE "ces au deuxi" SENTENCE_TEST_E_GRAVE
       "me " SENTENCE_TEST_E_ACUTE "tage"},
      {"Il a 4 ch. Puis il part.", "il a quatre chambres"},
      // After a price's sign the ch. is what each one costs (chambres was
      // read).
      {"Chaises 12 " SENTENCE_TEST_EURO " ch. et 4 ch. ici.",
       "chaises douze euros chacun et quatre chambres ici"},
      // A hotel's room and its kind with no number before it (spelled, the
      // period cutting the sentence); two of them keep their plural.
      {"R\xe9servation ch. dbl avec vue, 2 ch. double, lit dble.",
       "r" SENTENCE_TEST_E_ACUTE "servation chambre double avec vue deux chambres double lit double"},
      // A ward's room before its number likewise.
      {"Aile B, ch. 312, lit 2.", "aile b" SENTENCE_TEST_E_ACUTE " chambre trois cent douze lit deux"},
      // A court's chamber likewise, and a decree's pr\xe9f. the prefect's
      // (pr\xe9face was read).
      {"Renvoi devant la ch. correctionnelle, arr\xeat\xe9 pr\xe9" "f. n\xb0 12, pr\xe9" "f. de Jean Dupont.",
       "renvoi devant la chambre correctionnelle arr\xeat" SENTENCE_TEST_E_ACUTE " pr" SENTENCE_TEST_E_ACUTE
       "fectoral num" SENTENCE_TEST_E_ACUTE "ro douze pr" SENTENCE_TEST_E_ACUTE "face de jean dupont"},
      // With its capital, opening a ruling's reference (spelled, the period
      // cutting the sentence); before a name it stays its letters.
      {"Cass., Ch. civile, 12 mai.", "cour de cassation chambre civile douze mai"},
      {"Ch. Baudelaire.", "c" SENTENCE_TEST_E_ACUTE " ache"},
      // A ski report's temperature written short (t\xe9 degr\xe9 was said).
      {"T\xb0 mini -12 \xb0" "C.", "temp" SENTENCE_TEST_E_ACUTE "rature mini moins douze degr" SENTENCE_TEST_E_ACUTE
       "s celsius"},
      // A hotel's breakfast and a menu's lunch written short (the letters
      // were read and the period ended the sentence).
      {"Petit-d\xe9j. inclus, d\xe9j. offert.", "petit d" SENTENCE_TEST_E_ACUTE "jeuner inclus d" SENTENCE_TEST_E_ACUTE
       "jeuner offert"},
      // A course's or a hotel's individual lessons and rooms, agreeing with
      // the noun before (the letters were read and the period ended the
      // sentence).
      {"Deux s\xe9" "ances indiv. par mois, chambre indiv., cours indiv., suivi indiv.",
       "deux s" SENTENCE_TEST_E_ACUTE "ances individuelles par mois chambre individuelle cours individuels suivi "
       "individuel"},
      // A note's taux and pendant written short, a software guide's ABI
      // (each was spelled or read as a word); a recipe's pdt after de
      // stays as it was.
      {"Le tx de 3 %, pdt la nuit, ABI valid\xe9, 1 kg de pdt.",
       "le taux de trois pour cent pendant la nuit a b" SENTENCE_TEST_E_ACUTE " i valid" SENTENCE_TEST_E_ACUTE
       " un kilogramme de p" SENTENCE_TEST_E_ACUTE " d" SENTENCE_TEST_E_ACUTE " t" SENTENCE_TEST_E_ACUTE},
      // After a price's plus the taxes (taux was read).
      {"Prix 180 $ + tx, 50 $ plus tx.", "prix cent quatre vingts dollars plus taxes cinquante dollars plus taxes"},
      // Bathrooms after their count: the plural from two (the singular was
      // read), one feminine.
      {"T3 avec 2 sdb et 1 SdB.", "t" SENTENCE_TEST_E_ACUTE " trois avec deux salles de bains et une salle de bains"},
      {"Loyer 850 " SENTENCE_TEST_EURO " CC ou 650 " SENTENCE_TEST_EURO " HC.",
       "loyer huit cent cinquante euros charges comprises ou six cent cinquante euros hors charges"},
      // Written with its periods after the amount (cé cé was spelled);
      // elsewhere the letters stay.
      {"Appt 950 " SENTENCE_TEST_EURO " c.c., parking, copie c.c. " SENTENCE_TEST_A_GRAVE " Paul.",
       "appartement neuf cent cinquante euros charges comprises parking copie c" SENTENCE_TEST_E_ACUTE " c"
       SENTENCE_TEST_E_ACUTE " " SENTENCE_TEST_A_GRAVE " paul"},
      // A rental's extra person or bed agrees with the word before
      // (supplément was read, and pers. spelled with its period ending the
      // sentence); a menu's supplement stays.
      {"Chambre 80 " SENTENCE_TEST_EURO ", pers. suppl. 15 " SENTENCE_TEST_EURO ", 2 lits suppl., suppl. fromage.",
       "chambre quatre vingts euros personne suppl" SENTENCE_TEST_E_ACUTE "mentaire quinze euros deux lits suppl"
       SENTENCE_TEST_E_ACUTE "mentaires suppl" SENTENCE_TEST_E_ACUTE "ment fromage"},
      {"Le CC de la ville a 2 000 hab.", "le c" SENTENCE_TEST_E_ACUTE " c" SENTENCE_TEST_E_ACUTE
       " de la ville a deux mille habitants"},
      // After a scale word and its de too (its letters were read, its
      // period ending the sentence); alone they stay the letters.
      {"Population 68,4 millions d'hab. et 2 millions de hab.",
       "population soixante huit virgule quatre millions d' habitants et deux millions de habitants"},
      // The milli- units after a number, written without a period.
      {"Il mesure 5 mm et 3 ml.", "il mesure cinq millim" SENTENCE_TEST_E_GRAVE "tres et trois millilitres"},
      // The elided ce of c.-à-d. is a word of its own, as typed (read
      // with the rest as one word, it was said k E s t).
      {"Des fruits, c.-\xe0-d. des pommes.", "des fruits c' est \xe0 dire des pommes"},
      {"Il vit aux \xc9.-U. depuis.", "il vit aux \xe9tats unis depuis"},
      // The period before the era's name ends no sentence.
      {"Rome date de 753 av. J.-C. selon lui.",
       "rome date de sept cent cinquante trois avant j" SENTENCE_TEST_E_ACUTE "sus christ selon lui"},
      {"En 52 apr. J.-C. il part.",
       "en cinquante deux apr" SENTENCE_TEST_E_GRAVE "s j" SENTENCE_TEST_E_ACUTE "sus christ il part"},
      {"La SNCF.", "la esse " SENTENCE_TEST_E_GRAVE "ne c" SENTENCE_TEST_E_ACUTE " effe"},
      {"L'OTAN.", "l' otan"},
      // Runs the letter tests would read as words (taeg, sas, af, om, rer).
      {"Le TAEG de la SAS, le vol AF 12 et l'OM.",
       "le t" SENTENCE_TEST_E_ACUTE " a e g" SENTENCE_TEST_E_ACUTE " de la esse a esse le vol a effe douze et l' o "
       SENTENCE_TEST_E_GRAVE "me"},
      {"Le RER B.", "le erre e erre b" SENTENCE_TEST_E_ACUTE},
      // A battery's size, two vowels the test would read as one word.
      {"Deux piles AA.", "deux piles a a"},
      // Short forms opening a line with their capital (read as letters,
      // their period ending the sentence).
      {"R" SENTENCE_TEST_E_ACUTE "f. client et Env. 20 min.",
       "r" SENTENCE_TEST_E_ACUTE "f" SENTENCE_TEST_E_ACUTE "rence client et environ vingt minutes"},
      {"Le 14/07/1789 " "\xe0" " 14h30.",
       "le quatorze juillet mille sept cent quatre vingt neuf " "\xe0" " quatorze heures et demie"},
      // The dots of an address are said and end no sentence.
      {"\xc9" "crivez " "\xe0" " jean.dupont@exemple.fr demain.",
       "\xe9" "crivez " "\xe0" " jean point dupont arobase exemple point effe erre demain"},
      // A path, its backslashes as the engine hands them over (escaped,
      // each with a blank after it), and with slashes; the drive's colon
      // is named once, not cut at its hyphen.
      {"Ouvrez C:\\\\\\\\ dossier\\\\\\\\ lettre.txt maintenant.",
       "ouvrez c" SENTENCE_TEST_E_ACUTE " deux points antislash dossier antislash lettre point t" SENTENCE_TEST_E_ACUTE
       " ixe t" SENTENCE_TEST_E_ACUTE " maintenant"},
      {"Ouvrez C:/dossier/lettre.txt maintenant.",
       "ouvrez c" SENTENCE_TEST_E_ACUTE " deux points barre oblique dossier barre oblique lettre point t" SENTENCE_TEST_E_ACUTE
       " ixe t" SENTENCE_TEST_E_ACUTE " maintenant"},
      // A drive with too little path to be one: its colon is read with
      // the letter; after a disk word it is silent. Neither ends the
      // sentence.
      {"Ouvrez C:\\\\\\\\  maintenant.", "ouvrez c" SENTENCE_TEST_E_ACUTE " deux points antislash maintenant"},
      {"Sur le disque C: il reste.", "sur le disque c" SENTENCE_TEST_E_ACUTE " il reste"},
      // Thousands of an amount after a blank, U+202F (a blank when it
      // reaches the program) or a no-break space: one number, every group said.
      {"Il paie 25 000 " SENTENCE_TEST_EURO " ici.", "il paie vingt cinq mille euros ici"},
      {"Il paie 25" SENTENCE_TEST_NBSP "000 " SENTENCE_TEST_EURO " ici.", "il paie vingt cinq mille euros ici"},
      {"Il paie 1" SENTENCE_TEST_NBSP "500,50 " SENTENCE_TEST_EURO " ici.",
       "il paie mille cinq cents euros cinquante ici"},
      {"Pour 25" SENTENCE_TEST_NBSP "000 ans.", "pour vingt cinq mille ans"},
      // A job advert's either sex (the letters and the slash were named);
      // the hash sign after a letter keeps its name (a post's hashtag is
      // said in admission, before the program); right before a number it
      // is the number's word (di\xe8se was said).
      {"Technicien H/F, assistante F/H.", "technicien homme ou femme assistante femme ou homme"},
      // A tide table's heading (the letters and the slash were named).
      {"Horaires PM/BM et BM/PM.", "horaires pleine mer basse mer et basse mer pleine mer"},
      // Each alone before its hour (spelled); elsewhere the letters.
      {"PM 08h47, BM 15h02, le PM.",
       "pleine mer huit heures quarante sept basse mer quinze heures deux le p" SENTENCE_TEST_E_ACUTE " \xe8me"},
      // And after a height's word, a moment's la or a few words after the
      // other water, their hour not written (spelled).
      {"Hauteur PM 4,65 m, BM 1,20 m, avant la PM et \xe0 la BM.",
       "hauteur pleine mer quatre virgule soixante cinq m" SENTENCE_TEST_E_GRAVE "tres basse mer un virgule vingt m"
       SENTENCE_TEST_E_GRAVE "tre avant la pleine mer et \xe0 la basse mer"},
      {"Le #1, C#.", "le num" SENTENCE_TEST_E_ACUTE "ro un c" SENTENCE_TEST_E_ACUTE " di" SENTENCE_TEST_E_GRAVE "se"},
      {"Le bug #4821, tapez #.",
       "le bug num" SENTENCE_TEST_E_ACUTE "ro quatre mille huit cent vingt et un tapez di" SENTENCE_TEST_E_GRAVE "se"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(words_of(row.text), row.words) << row.text << "\n" << said_;
    EXPECT_TRUE(complete_) << row.text;
  }
}

// A period and a capital end the sentence; an ellipsis before a small
// letter does not.
// A unit is said in the singular below two, decimals and all, after an
// ordinal and after a slash; from two on, and after a number that only
// ends in un, in the plural. Written with or without its period, and
// whatever read a number earlier in the sentence.
TEST_F(FrenchSentences, AUnitTakesTheNumberOfItsAmount) {
  const struct {
    const char* text;
    const char* words;
  } rows[] = {
      {"Il faut 1 min.", "il faut une minute"},
      {"Il faut 1 min de plus.", "il faut une minute de plus"},
      {"Il faut 2 min de plus.", "il faut deux minutes de plus"},
      {"Il a 1 h de retard.", "il a une heure de retard"},
      {"Il court 1 km.", "il court un kilom" SENTENCE_TEST_E_GRAVE "tre"},
      {"Il court 21 km.", "il court vingt et un kilom" SENTENCE_TEST_E_GRAVE "tres"},
      {"Il court 1 000 km.", "il court mille kilom" SENTENCE_TEST_E_GRAVE "tres"},
      {"Il p" SENTENCE_TEST_E_GRAVE "se 1 kg.", "il p" SENTENCE_TEST_E_GRAVE "se un kilogramme"},
      {"Il p" SENTENCE_TEST_E_GRAVE "se 1,5 kg.", "il p" SENTENCE_TEST_E_GRAVE "se un virgule cinq kilogramme"},
      {"Il p" SENTENCE_TEST_E_GRAVE "se 0,5 kg.",
       "il p" SENTENCE_TEST_E_GRAVE "se z" SENTENCE_TEST_E_ACUTE "ro virgule cinq kilogramme"},
      {"Il p" SENTENCE_TEST_E_GRAVE "se 2,5 kg.", "il p" SENTENCE_TEST_E_GRAVE "se deux virgule cinq kilogrammes"},
      {"Il boit 1 l d'eau.", "il boit un litre d' eau"},
      {"Il fait 1 " SENTENCE_TEST_DEGREE "C.", "il fait un degr" SENTENCE_TEST_E_ACUTE " celsius"},
      // The degree sign alone after its number counts (degr\xe9 was said
      // whatever the count).
      {"Il fait 25 " SENTENCE_TEST_DEGREE ".", "il fait vingt cinq degr" SENTENCE_TEST_E_ACUTE "s"},
      {"Un angle de 90" SENTENCE_TEST_DEGREE " ici.",
       "un angle de quatre vingt dix degr" SENTENCE_TEST_E_ACUTE "s ici"},
      {"Il fait 1 " SENTENCE_TEST_DEGREE ".", "il fait un degr" SENTENCE_TEST_E_ACUTE},
      {"Le signe " SENTENCE_TEST_DEGREE " ici.", "le signe degr" SENTENCE_TEST_E_ACUTE " ici"},
      // An angle's minutes after its degrees: the degrees counted as alone,
      // and a lone capital after them the point (degr\xe9 and \xe8ne were said).
      {"Au 47" SENTENCE_TEST_DEGREE "12' N, 1" SENTENCE_TEST_DEGREE "30' E.",
       "au quarante sept degr" SENTENCE_TEST_E_ACUTE "s douze minutes nord un degr" SENTENCE_TEST_E_ACUTE
       " trente minutes est"},
      // The zeros written before the degrees say nothing (z\xe9ro un was
      // said); a lone zero stays, and so does a code's zero.
      {"Au 01" SENTENCE_TEST_DEGREE "12' N, 001" SENTENCE_TEST_DEGREE "30' E.",
       "au un degr" SENTENCE_TEST_E_ACUTE " douze minutes nord un degr" SENTENCE_TEST_E_ACUTE " trente minutes est"},
      {"Il fait -05 " SENTENCE_TEST_DEGREE "C, 0" SENTENCE_TEST_DEGREE " et code 05.",
       "il fait moins cinq degr" SENTENCE_TEST_E_ACUTE "s celsius z" SENTENCE_TEST_E_ACUTE "ro degr"
       SENTENCE_TEST_E_ACUTE " et code z" SENTENCE_TEST_E_ACUTE "ro cinq"},
      {"Au 2e km il tombe.", "au deuxi" SENTENCE_TEST_E_GRAVE "me kilom" SENTENCE_TEST_E_GRAVE "tre il tombe"},
      // A road's marker before its number and after none counts one
      // kilometre (kilom\xe8tres was said, Km spelled); after its count it
      // keeps the plural.
      {"Km 12 puis km 12, au km 12, 5 km 12 fois.",
       "kilom" SENTENCE_TEST_E_GRAVE "tre douze puis kilom" SENTENCE_TEST_E_GRAVE "tre douze au kilom"
       SENTENCE_TEST_E_GRAVE "tre douze cinq kilom" SENTENCE_TEST_E_GRAVE "tres douze fois"},
      {"Il perd 1 M" SENTENCE_TEST_EURO ".", "il perd un million d' euros"},
      // A currency's sign after a scale word written out is counted
      // through de (deux millions euro was read).
      {"Il perd 2 millions " SENTENCE_TEST_EURO " et 3 milliards $.",
       "il perd deux millions d' euros et trois milliards de dollars"},
      {"Le signe " SENTENCE_TEST_EURO " ici.", "le signe euro ici"},
      // The x between two numbers or after a count is fois, apart or
      // against its numbers (ixe was said); before a sign, or alone, the
      // letter; the car is its name.
      {"Un format 30 x 40 cm.", "un format trente fois quarante centim" SENTENCE_TEST_E_GRAVE "tres"},
      {"Un 2x4x6 ici.", "un deux fois quatre fois six ici"},
      {"Prendre 3 x par jour.", "prendre trois fois par jour"},
      {"Si 3x + 2 = 8.", "si trois ixe plus deux " SENTENCE_TEST_E_ACUTE "gal huit"},
      // Before a slash and what it is counted by too (ixe was said); before
      // a slash and a number it divides and x is the letter.
      {"Soit 2x/j, 3x/semaine, 3x/2.", "soit deux fois par jour trois fois par semaine trois ixe barre oblique deux"},
      // A pack's count with the x against its number after a word or a
      // bracket (ixe was said); a processor's x64 and an equation's unknown
      // keep the letter.
      {"Des bougies x4, des pneus (x2), Windows x64, soit x2.",
       "des bougies fois quatre des pneus fois deux windows ixe soixante quatre soit ixe deux"},
      // A magnification's x at a phrase's end after its word (ixe was
      // said); before a sign, or with no such word, the letter.
      {"Un zoom optique de 10x, un grossissement de 250x et 3x = 6, soit 3x.",
       "un zoom optique de dix fois un grossissement de deux cent cinquante fois et trois ixe " SENTENCE_TEST_E_ACUTE
       "gal six soit trois ixe"},
      // A hyphen set apart between numbers before an equals sign is the
      // minus (tiret was said); without the sign it keeps its name.
      {"Calculez 12 - 2 x 3 = 6 et 12 - 5.",
       "calculez douze moins deux fois trois " SENTENCE_TEST_E_ACUTE "gal six et douze tiret cinq"},
      {"Le x et 3 x.", "le ixe et trois ixe"},
      {"Un 4x4 rouge.", "un quatre quatre rouge"},
      {"Pour 1 pers.", "pour une personne"},
      // The hours after a decimal, which the clock reader leaves (ache
      // and a singular heure were said).
      {"Il fait 37,5 h/sem.", "il fait trente sept virgule cinq heures par semaine"},
      {"Il dort 2,5 h.", "il dort deux virgule cinq heures"},
      // Seconds, days and persons written short without their period.
      {"Il attend 5 s et part.", "il attend cinq secondes et part"},
      {"Pour 1 pers et 3 j de plus.", "pour une personne et trois jours de plus"},
      // The litre as SI writes it and the pound before a period: the
      // units, not the initials (un elle, deux elle b\xe9 were read), and
      // the litre's period may end the sentence.
      {"Il boit 1 L.", "il boit un litre"},
      {"Il boit 2 L. Puis il part.", "il boit deux litres"},
      {"Il p" SENTENCE_TEST_E_GRAVE "se 2 lb.", "il p" SENTENCE_TEST_E_GRAVE "se deux livres"},
      // The units of product sheets and computers after their number,
      // said by name (gé ache zède, ka double vé, go were read).
      {"Il reste 4,7 Go.", "il reste quatre virgule sept gigaoctets"},
      {"Il fait 3 MW, 1 MW et 20 mA, le MW.", "il fait trois m" SENTENCE_TEST_E_ACUTE "gawatts un m"
       SENTENCE_TEST_E_ACUTE "gawatt et vingt milliamp" SENTENCE_TEST_E_GRAVE "res le " SENTENCE_TEST_E_GRAVE
       "me double v" SENTENCE_TEST_E_ACUTE},
      {"Il a 4GB et 1 TB, pas 4WD.",
       "il a quatre gigaoctets et un t" SENTENCE_TEST_E_ACUTE "raoctet pas quatre double v"
       SENTENCE_TEST_E_ACUTE " d" SENTENCE_TEST_E_ACUTE},
      {"Il fait 350 Mo et 2 To.",
       "il fait trois cent cinquante m" SENTENCE_TEST_E_ACUTE "gaoctets et deux t" SENTENCE_TEST_E_ACUTE "raoctets"},
      {"Il tourne " SENTENCE_TEST_A_GRAVE " 3,6 GHz.",
       "il tourne " SENTENCE_TEST_A_GRAVE " trois virgule six gigahertz"},
      {"Il fait 1,5 kW sous 230 V et 50 Hz.",
       "il fait un virgule cinq kilowatt sous deux cent trente volts et cinquante hertz"},
      {"Il fait 65 W et 45 dB.", "il fait soixante cinq watts et quarante cinq d" SENTENCE_TEST_E_ACUTE "cibels"},
      // A tyre's speed letter against its load index after the rim is the
      // letter (volts and watts were said); after a lone R the unit still.
      {"Pneus 205/55 R16 91V et 225/45 ZR17 94W, R 5 V.",
       "pneus deux cent cinq cinquante cinq erre seize quatre vingt onze v" SENTENCE_TEST_E_ACUTE " et deux cent "
       "vingt cinq quarante cinq z" SENTENCE_TEST_E_GRAVE "de erre dix sept quatre vingt quatorze double v"
       SENTENCE_TEST_E_ACUTE " erre cinq volts"},
      // A size glued before its rim is reached too, its R after the size's
      // number as after a Z; a refrigerant's comma parts its R from the
      // volts after it.
      {"Pneus 205/55R16 91V.", "pneus deux cent cinq barre oblique cinquante cinq erre seize quatre vingt onze v"
       SENTENCE_TEST_E_ACUTE},
      {"Pneus 225/45ZR17 94W, gaz R32, 230 V.",
       "pneus deux cent vingt cinq barre oblique quarante cinq z" SENTENCE_TEST_E_GRAVE "de erre dix sept quatre "
       "vingt quatorze double v" SENTENCE_TEST_E_ACUTE " gaz erre trente deux deux cent trente volts"},
      // A motor oil's W before its summer number is the letter; a range of
      // watts keeps its unit.
      {"Huile 5W-30 et lampes 100W-200W.",
       "huile cinq double v" SENTENCE_TEST_E_ACUTE " trente et lampes cent watts deux cents watts"},
      // The m after a span's hours is its minutes (metres were said); alone,
      // the metre.
      {"AR 00h 42m 44s et 2h 15m ici, 42m ici.",
       "ar z" SENTENCE_TEST_E_ACUTE "ro heure quarante deux minutes quarante quatre secondes et deux heures "
       "quinze minutes ici quarante deux m" SENTENCE_TEST_E_GRAVE "tres ici"},
      // With its period before the next sentence too (the abbreviation reader
      // said metres), and at the end of the text.
      {"Il a couru 2h 15m. Puis il rentre.", "il a couru deux heures quinze minutes"},
      {"Il a couru 2h 15m", "il a couru deux heures quinze minutes"},
      // A zero before the span's minutes or seconds says nothing (zero cinq
      // was said); zero minutes alone stay zero.
      {"Il a couru 1h 05m 03s et 05h 00m.",
       "il a couru une heure cinq minutes trois secondes et cinq heures z" SENTENCE_TEST_E_ACUTE "ro minute"},
      // Those minutes are feminine ending in one (un minute was said); a
      // metre after other words keeps the masculine.
      {"Il a couru 2h 1m, 2h 41m et 1 m.",
       "il a couru deux heures une minute deux heures quarante et une minutes et un m" SENTENCE_TEST_E_GRAVE "tre"},
      {"Il tient 5000 mAh.", "il tient cinq mille milliamp" SENTENCE_TEST_E_GRAVE "res heures"},
      // A battery's ampere-hours (ah was read as a word), and a unit of more
      // than one letter before the period and the next sentence's capital,
      // which no initial is (the letters were read); a lone letter there may
      // be an initial before its name.
      {"Batterie 12 V 70 Ah, 1 Ah.",
       "batterie douze volts soixante dix amp" SENTENCE_TEST_E_GRAVE "res heures un amp" SENTENCE_TEST_E_GRAVE
       "re heure"},
      {"Il tient 5000 mAh. Il part.", "il tient cinq mille milliamp" SENTENCE_TEST_E_GRAVE "res heures"},
      {"Pile de 70 Ah. Puis rien.", "pile de soixante dix amp" SENTENCE_TEST_E_GRAVE "res heures"},
      {"Le 3 M. Dupont part.", "le trois monsieur dupont part"},
      // A boat's horsepower in its capitals and a cup's ounces, feminine
      // (spelled, or read as a word); with no number before it CV stays its
      // letters.
      {"Moteur 150 CV, 1 CV, tasse de 8 oz, 1 oz, envoyer CV.",
       "moteur cent cinquante chevaux un cheval tasse de huit onces une once envoyer c" SENTENCE_TEST_E_ACUTE " v"
       SENTENCE_TEST_E_ACUTE},
      // A card's expiry before its month and the slash (exp\xe9rience was
      // read); before a count of years the experience.
      {"CB exp. 09/29, exp. 5 ans.", "c" SENTENCE_TEST_E_ACUTE " b" SENTENCE_TEST_E_ACUTE " expiration z"
       SENTENCE_TEST_E_ACUTE "ro neuf barre oblique vingt neuf exp" SENTENCE_TEST_E_ACUTE "rience cinq ans"},
      // After a diploma's years of study min. is the minimum (minutes were
      // read); after another number the minutes.
      {"Bac+3 min. et 3 min. de pause.", "bac plus trois minimum et trois minutes de pause"},
      // A typist's words a minute in a CV (the letters were spelled).
      {"Dactylo 60 mpm, 1 mpm.", "dactylo soixante mots par minute un mot par minute"},
      // A progressive lens's near addition (add was read as a word and the
      // period cut the sentence).
      {"Verres OD +1,50 add. 2,25.", "verres od plus un virgule cinquante addition deux virgule vingt cinq"},
      // An order's quantity and pieces (qt\xe9 was read as a word, pcs
      // spelled).
      {"qt\xe9 min. 50 pcs, 1 pcs.", "quantit" SENTENCE_TEST_E_ACUTE " minimum cinquante pi" SENTENCE_TEST_E_GRAVE
       "ces une pi" SENTENCE_TEST_E_GRAVE "ce"},
      // A glasses prescription's sphere and cylinder before their powers
      // (their letters were said and the period cut the sentence).
      {"Verres sph. -1,25 cyl. -0,50.", "verres sph" SENTENCE_TEST_E_GRAVE "re moins un virgule vingt cinq cylindre "
       "moins z" SENTENCE_TEST_E_ACUTE "ro virgule cinquante"},
      {"Verres sph -1,25 cyl +0,50, le cyl.", "verres sph" SENTENCE_TEST_E_GRAVE "re moins un virgule vingt cinq "
       "cylindre plus z" SENTENCE_TEST_E_ACUTE "ro virgule cinquante le cyl"},
      // The ampere as a lone capital set apart from its number after a
      // current's word, where the amount ends (the letter was named);
      // against its number, before another word, after another or alone the
      // letter.
      {"Fusible 10 A et 16 A max, 2 A.",
       "fusible dix amp" SENTENCE_TEST_E_GRAVE "res et seize amp" SENTENCE_TEST_E_GRAVE "res max deux amp"
       SENTENCE_TEST_E_GRAVE "res"},
      {"Porte 3A, au 12 A rue Pasteur, plan A.", "porte trois a au douze a rue pasteur plan a"},
      {"Classe 3 A, fusible 20 A, sortie USB 2,4 A.",
       "classe trois a fusible vingt amp" SENTENCE_TEST_E_GRAVE "res sortie u esse b" SENTENCE_TEST_E_ACUTE
       " deux virgule quatre amp" SENTENCE_TEST_E_GRAVE "res"},
      // A label's word right before the number keeps the letter after a
      // current's word too (ampères was read).
      {"Fusible 20 A, classe 3 A.", "fusible vingt amp" SENTENCE_TEST_E_GRAVE "res classe trois a"},
      // A seat's letter against its number (francs were read); a price in
      // francs elsewhere stays one.
      {"Si\xe8ge 23F, il co\xfbtait 100F.",
       "si" SENTENCE_TEST_E_GRAVE "ge vingt trois effe il co\xfbtait cent francs"},
      // A capacitor's farads (the letters were named, the F before a number
      // read as francs); the letters alone stay.
      {"Condo 22 pF, 1 \xb5" "F, 470 \xb5" "F 25 V, 100 nF, le nF.",
       "condo vingt deux picofarads un microfarad quatre cent soixante dix microfarads vingt cinq volts cent "
       "nanofarads le " SENTENCE_TEST_E_GRAVE "ne effe"},
      // A result's wins, draws and defeats against their counts (volts were
      // read, the N and the D spelled); a battery's volts and a printer's 3D
      // stay as they were.
      {"Bilan (11V 2N 3D), retour 1V 0N 1D, pile 12V, imprimante 3D.",
       "bilan onze victoires deux nuls trois d" SENTENCE_TEST_E_ACUTE
       "faites retour une victoire z" SENTENCE_TEST_E_ACUTE
       "ro nul une d" SENTENCE_TEST_E_ACUTE "faite pile douze volts imprimante trois d" SENTENCE_TEST_E_ACUTE},
      // An auction lot's estimate before its amount (est was read and the
      // period cut the sentence); after an elided article or a hyphen the
      // east; a container's length in feet (minutes were said).
      {"Lot 3, est. 800-1 200 \x80, conteneur 40' HC, vent d'est. 5 jours.",
       "lot trois estimation huit cents " SENTENCE_TEST_A_GRAVE " mille deux cents euros conteneur quarante pieds "
       "ache c" SENTENCE_TEST_E_ACUTE " vent d' est"},
      {"Vent de nord-est. 5 jours.", "vent de nord est"},
      // So is a container's a few words after its word, and a boat's one foot.
      {"Conteneur frigorifique 40', voilier 1'.", "conteneur frigorifique quarante pieds voilier un pied"},
      // A fluid ounce's two short forms after its number (effe elle was
      // spelled, the period cut the sentence and oz was read as a word);
      // fl before no number stays the letters.
      {"Flacon 3,4 fl. oz., 1 fl oz et 21 fl oz, le fl. ici.",
       "flacon trois virgule quatre onces liquides une once liquide et vingt et une onces liquides le effe elle"},
      // The second form's period goes on with the sentence before a small
      // word (it cut the sentence); before a capital it ends it.
      {"Flacon 8 fl oz. pour 20 " SENTENCE_TEST_EURO ", 2 fl oz. Puis rien.",
       "flacon huit onces liquides pour vingt euros deux onces liquides"},
      // A cheese's fat after its percent (the letters were spelled);
      // elsewhere the letters.
      {"Camembert 45 % MG, la MG.", "camembert quarante cinq pour cent mati" SENTENCE_TEST_E_GRAVE "res grasses la "
       SENTENCE_TEST_E_GRAVE "me g" SENTENCE_TEST_E_ACUTE},
      // A unit's period where the sentence goes on (onces, the token's units
      // before de: the period cut the sentence); before a capital it ends it.
      {"Ajoutez 3 oz. de lait, 1 oz. de sucre et 5 kg. de farine, 20 ml. de lait, 2 cm. de plus.",
       "ajoutez trois onces de lait une once de sucre et cinq kilogrammes de farine vingt millilitres de lait deux "
       "centim" SENTENCE_TEST_E_GRAVE "tres de plus"},
      {"Il boit 8 oz. Puis 5 kg. Puis rien.", "il boit huit onces"},
      // A number's double quote just after a time's or an angle's seconds
      // counts seconds too, one of them feminine (pouces was said); after
      // another word the inch.
      {"Angle 40\xb0 25' 21\" et 44\", puis 1\", attendre 30 secondes, \xe9" "cran 27\".",
       "angle quarante degr" SENTENCE_TEST_E_ACUTE "s vingt cinq minutes vingt et une secondes et quarante quatre "
       "secondes puis une seconde attendre trente secondes " SENTENCE_TEST_E_ACUTE "cran vingt sept pouces"},
      // A size's letter after its word with its period is no title
      // (monsieur was read and the sentence went on).
      {"Le pull taille M. Il est bleu.", "le pull taille " SENTENCE_TEST_E_GRAVE "me"},
      // A code's letters before its digits (francs belges were read about
      // them); a price in Belgian francs stays one.
      {"Code FB 123 4567, prix FB 500.",
       "code effe b" SENTENCE_TEST_E_ACUTE " cent vingt trois quatre mille cinq cent soixante sept prix cinq cents "
       "francs belges"},
      // The knots of the wind after their number (spelled), and the
      // second written with its ending (deux ène dé was read).
      {"Rafales 25 nd, 30 nds et 1 nd.", "rafales vingt cinq n\x9cuds trente n\x9cuds et un n\x9cud"},
      {"Vent 20 kt, 5 MN.", "vent vingt n\x9cuds cinq milles nautiques"},
      // After a bomb's word the kt is its power's kilotonnes (knots were
      // read).
      {"Vent 15 kt et bombe atomique de 16 kt.", "vent quinze n\x9cuds et bombe atomique de seize kilotonnes"},
      // One of them is feminine, as the kilotonne is (un kilotonne was
      // read), and so is a number of them ending in one.
      {"Une bombe de 1 kt, une explosion de 21 kt et 1 kt de vent.",
       "une bombe de une kilotonne une explosion de vingt et une kilotonnes et un n\x9cud de vent"},
      // A cup's round written as its fraction (un barre oblique huit was
      // said), in the plural after a plural determiner; a half elsewhere
      // stays as it was.
      {"En 1/8 de finale, les 1/4 de finale et la 1/2 finale.",
       "en huiti" SENTENCE_TEST_E_GRAVE "me de finale les quarts de finale et la demi finale"},
      // A flight level's letters before its number (spelled); alone they
      // stay letters.
      {"Mont" SENTENCE_TEST_E_ACUTE "e au FL 350, le FL est fix" SENTENCE_TEST_E_ACUTE ".",
       "mont" SENTENCE_TEST_E_ACUTE "e au niveau de vol trois cent cinquante le effe elle est fix"
       SENTENCE_TEST_E_ACUTE},
      // A molar M after its number in a chemist's sentence (million was
      // read); a million elsewhere stays one.
      {"Une solution de HCl 0,1 M, il perd 2 M d'euros.",
       "une solution de ache c" SENTENCE_TEST_E_ACUTE " elle z" SENTENCE_TEST_E_ACUTE
       "ro virgule un molaire il perd deux millions d' euros"},
      // A coin's grade after its year (t\xe9raoctets was read); a disk's
      // terabytes stay.
      {"Pi" SENTENCE_TEST_E_GRAVE "ce de 2 " SENTENCE_TEST_EURO " 2002 TB, disque de 2 TB.",
       "pi" SENTENCE_TEST_E_GRAVE "ce de deux euros deux mille deux tr" SENTENCE_TEST_E_GRAVE
       "s beau disque de deux t" SENTENCE_TEST_E_ACUTE "raoctets"},
      // A hike's climb before its number (d\xe9 plus was said).
      {"Rando D+ 410 m.", "rando d" SENTENCE_TEST_E_ACUTE "nivel" SENTENCE_TEST_E_ACUTE
       " positif quatre cent dix m" SENTENCE_TEST_E_GRAVE "tres"},
      // Its descent, the minus against the letter, blank or none before the
      // metres (d\xe9 and a pause were said); a road's D-4 keeps the letter.
      {"Rando D- 410 m, D-300m, la D-4.", "rando d" SENTENCE_TEST_E_ACUTE "nivel" SENTENCE_TEST_E_ACUTE
       " n" SENTENCE_TEST_E_ACUTE "gatif quatre cent dix m" SENTENCE_TEST_E_GRAVE "tres d" SENTENCE_TEST_E_ACUTE
       "nivel" SENTENCE_TEST_E_ACUTE " n" SENTENCE_TEST_E_ACUTE "gatif trois cents m" SENTENCE_TEST_E_GRAVE
       "tres la d" SENTENCE_TEST_E_ACUTE " quatre"},
      // Metres counted in thousands, their group after a blank (d\xe9 was said).
      {"Rando D- 1 100 m.", "rando d" SENTENCE_TEST_E_ACUTE "nivel" SENTENCE_TEST_E_ACUTE " n" SENTENCE_TEST_E_ACUTE
       "gatif mille cent m" SENTENCE_TEST_E_GRAVE "tres"},
      // After the word itself only the sense is said (d\xe9nivel\xe9 was said twice).
      {"D" SENTENCE_TEST_E_ACUTE "nivel" SENTENCE_TEST_E_ACUTE " D+ 850 m, d" SENTENCE_TEST_E_ACUTE "nivel"
       SENTENCE_TEST_E_ACUTE " D- 410 m.",
       "d" SENTENCE_TEST_E_ACUTE "nivel" SENTENCE_TEST_E_ACUTE " positif huit cent cinquante m" SENTENCE_TEST_E_GRAVE
       "tres d" SENTENCE_TEST_E_ACUTE "nivel" SENTENCE_TEST_E_ACUTE " n" SENTENCE_TEST_E_ACUTE "gatif quatre cent dix m"
       SENTENCE_TEST_E_GRAVE "tres"},
      // A flying log's feet after their number (spelled).
      {"Vol " SENTENCE_TEST_A_GRAVE " 3000 ft, puis 1 ft.",
       "vol " SENTENCE_TEST_A_GRAVE " trois mille pieds puis un pied"},
      {"Le 2nd tour, la 2nde, en 2NDE.", "le second tour la seconde en seconde"},
      // The wind's force on its scale after its number (spelled).
      {"Vent de SO 4 " SENTENCE_TEST_A_GRAVE " 5 Bft, 1 Bft.",
       "vent de sud ouest quatre " SENTENCE_TEST_A_GRAVE " cinq beaufort un beaufort"},
      {"Il boit 100 mL.", "il boit cent millilitres"},
      {"Il lit 1013 hPa.", "il lit mille treize hectopascals"},
      {"Sa moto fait 125 cc.", "sa moto fait cent vingt cinq centim" SENTENCE_TEST_E_GRAVE "tres cubes"},
      {"Il injecte 1 cc.", "il injecte un centim" SENTENCE_TEST_E_GRAVE "tre cube"},
      // A salary's thousands of euros, joined or not (ka euro was read).
      {"Il gagne 45 k" SENTENCE_TEST_EURO " par an.", "il gagne quarante cinq mille euros par an"},
      {"Il gagne 28k" SENTENCE_TEST_EURO ".", "il gagne vingt huit mille euros"},
      // A thousand's k against its number is its zeros, before a sign or
      // not, capital beside a sign (trente cinq ka was said); a screen's 4K,
      // a k apart and a unit keep their readings.
      {"Il gagne 35k par an.", "il gagne trente cinq mille par an"},
      {"Il gagne 35k" SENTENCE_TEST_EURO ".", "il gagne trente cinq mille euros"},
      {"Il gagne 12K $.", "il gagne douze mille dollars"},
      {"Un " SENTENCE_TEST_E_ACUTE "cran 4K.", "un " SENTENCE_TEST_E_ACUTE "cran quatre ka"},
      {"Il court 5 k.", "il court cinq ka"},
      {"Le F 4K ici.", "le effe quatre ka ici"},
      {"Il a 12K US$.", "il a douze mille dollars am" SENTENCE_TEST_E_ACUTE "ricains"},
      {"Il court 5km.", "il court cinq kilom" SENTENCE_TEST_E_GRAVE "tres"},
      // An amount written without its thousands blank counts its unit as
      // the grouped one does (trois mille cinq cents euro was read).
      {"Il a 3500 " SENTENCE_TEST_EURO ".", "il a trois mille cinq cents euros"},
      {"Il a 35000" SENTENCE_TEST_EURO ".", "il a trente cinq mille euros"},
      {"Il a 12000 $.", "il a douze mille dollars"},
      // Elsewhere a capital alone is the letter.
      {"Il voit V et W.", "il voit v" SENTENCE_TEST_E_ACUTE " et double v" SENTENCE_TEST_E_ACUTE},
      // A range before a unit or a count written short is read as one, its
      // hyphen the range's word (tiret was said, and au before ans).
      {"Il a 10-12 ans.", "il a dix \xe0 douze ans"},
      {"Il dure 25-30 min.", "il dure vingt cinq \xe0 trente minutes"},
      {"Il faut 220-240 V.", "il faut deux cent vingt \xe0 deux cent quarante volts"},
      {"Il court 10-12 km.", "il court dix \xe0 douze kilom" SENTENCE_TEST_E_GRAVE "tres"},
      {"Pour 2-4 pers.", "pour deux \xe0 quatre personnes"},
      // A reference range with decimals and no unit after it; a score's
      // pair keeps the hyphen's name.
      {"Potassium (3,5-5,0), score 3-0.",
       "potassium trois virgule cinq \xe0 cinq virgule z\xe9ro score trois tiret z\xe9ro"},
      // Whole numbers alone in brackets after a value's unit are its
      // reference range too; a score in brackets after a team is none.
      {"Sodium 138 mmol/L (135-145), Lyon (2-1).",
       "sodium cent trente huit millimoles par litre cent trente cinq \xe0 cent quarante cinq lyon deux tiret un"},
      // A blood test's ranges before their units, the micro sign's too.
      {"Glyc\xe9mie 3,9-5,5 mmol/L, 30-100 ng/mL, 60-110 \xb5mol/L.",
       "glyc\xe9mie trois virgule neuf \xe0 cinq virgule cinq millimoles par litre trente \xe0 cent nanogrammes par "
       "millilitre soixante \xe0 cent dix micromoles par litre"},
      // The electrolytes in milliequivalents (the letters were read as a word).
      {"Potassium 4,1 mEq/L, 1 mEq/L.",
       "potassium quatre virgule un milli\xe9quivalents par litre un milli\xe9quivalent par litre"},
      // A seed packet's days and weeks written short (tiret was said).
      {"Germination en 7-14 j, 2-3 sem.", "germination en sept \xe0 quatorze jours deux \xe0 trois semaines"},
      // A game's players and a booking's people after their range (tiret
      // was said).
      {"Jeu 2-5 joueurs, salle pour 4-6 personnes.",
       "jeu deux \xe0 cinq joueurs salle pour quatre \xe0 six personnes"},
      // Two days before their month, written out or short (tiret was said).
      {"Semis du 5-12 mai, ferm" SENTENCE_TEST_E_ACUTE " 24-26 d" SENTENCE_TEST_E_ACUTE "c.",
       "semis du cinq \xe0 douze mai ferm" SENTENCE_TEST_E_ACUTE " vingt quatre \xe0 vingt six d" SENTENCE_TEST_E_ACUTE
       "cembre"},
      // And before a sign (20-25 %, 35-40 k\x80: tiret was said).
      {"Il gagne 35-40 k" SENTENCE_TEST_EURO " ou 2-3 M" SENTENCE_TEST_EURO ".",
       "il gagne trente cinq \xe0 quarante mille euros ou deux \xe0 trois millions d' euros"},
      {"Il a 20-25 % et 20-25 " SENTENCE_TEST_DEGREE "C.",
       "il a vingt \xe0 vingt cinq pour cent et vingt \xe0 vingt cinq degr" SENTENCE_TEST_E_ACUTE "s celsius"},
      // Written against the number too (20-25%, 10-15\x80).
      {"Il a 20-25% et 10-15" SENTENCE_TEST_EURO ".", "il a vingt \xe0 vingt cinq pour cent et dix \xe0 quinze euros"},
      // The second number's thousands' groups and decimals stand before
      // the sign or the word (tiret was said): after an amount's sign too.
      {"Il gagne 45 000-52 000 " SENTENCE_TEST_EURO " ou 45 000 " SENTENCE_TEST_EURO "-52 000 " SENTENCE_TEST_EURO ".",
       "il gagne quarante cinq mille \xe0 cinquante deux mille euros ou quarante cinq mille euros \xe0 cinquante deux "
       "mille euros"},
      {"Il a 1,5-2,5 % et 1 200-1 500 ans.",
       "il a un virgule cinq \xe0 deux virgule cinq pour cent et mille deux cents \xe0 mille cinq cents ans"},
      // The clock time before the minutes leaves no singular of the
      // kilometre's number behind.
      {"Apr" SENTENCE_TEST_E_GRAVE "s 1 km et 3 h 10 min.",
       "apr" SENTENCE_TEST_E_GRAVE "s un kilom" SENTENCE_TEST_E_GRAVE "tre et trois heures dix minutes"},
      // A number with a leading zero, spelled, is still a number to the
      // unit after it (minimum and the letter esse were said), and one
      // minute after the hours is in the singular. Before a span's letter
      // the zero says nothing.
      {"Il faut 01 min.", "il faut z" SENTENCE_TEST_E_ACUTE "ro une minute"},
      {"Il faut 09 s de plus.", "il faut neuf secondes de plus"},
      {"Il a mis 2 h 01 min.", "il a mis deux heures une minute"},
      // Minutes before their unit are counted, never a clock's quarter or
      // half (et demie minutes was said), and 00 is said; a clock keeps both.
      {"Dur" SENTENCE_TEST_E_ACUTE "e 1 h 30 min, 2 h 15 minutes, 2 h 00 min 35 s, " SENTENCE_TEST_A_GRAVE " 9 h 30.",
       "dur" SENTENCE_TEST_E_ACUTE "e une heure trente minutes deux heures quinze minutes deux heures z"
       SENTENCE_TEST_E_ACUTE "ro minute trente cinq secondes " SENTENCE_TEST_A_GRAVE " neuve heures et demie"},
      {"Il a mis 2 h 05 min.", "il a mis deux heures cinq minutes"},
  };
  for (const auto& row : rows) EXPECT_EQ(words_of(row.text), row.words) << row.text << "\n" << said_;
}

// A slash before a unit or a span of time is read "par", the unit after it
// in the singular, in both voices (barre oblique was said); before any
// other word it keeps its name.
template <class Fixture>
void slash_reads_par_before_a_unit(Fixture& f) {
  const struct {
    const char* text;
    const char* words;
  } rows[] = {
      {"Il vend 10 " SENTENCE_TEST_EURO "/kg.", "il vend dix euros par kilogramme"},
      {"Il p" SENTENCE_TEST_E_GRAVE "se 1,2 kg/m" "\xb3" ".",
       "il p" SENTENCE_TEST_E_GRAVE "se un virgule deux kilogramme par m" SENTENCE_TEST_E_GRAVE "tre cube"},
      {"Il gagne 950 " SENTENCE_TEST_EURO "/mois.", "il gagne neuf cent cinquante euros par mois"},
      // A span of time or a count written short, with its period or
      // without (par esse, par sem were said), and units of sheets.
      {"Il roule " SENTENCE_TEST_A_GRAVE " 3 m/s.",
       "il roule " SENTENCE_TEST_A_GRAVE " trois m" SENTENCE_TEST_E_GRAVE "tres par seconde"},
      {"Il roule " SENTENCE_TEST_A_GRAVE " 3 m/s et plus.",
       "il roule " SENTENCE_TEST_A_GRAVE " trois m" SENTENCE_TEST_E_GRAVE "tres par seconde et plus"},
      {"Il fait 35 h/sem.", "il fait trente cinq heures par semaine"},
      {"Il fait 35 h/sem et plus.", "il fait trente cinq heures par semaine et plus"},
      {"Mixez 30 s/coup.", "mixez trente secondes par coup"},
      {"Il paie 100 " SENTENCE_TEST_EURO "/j et 50 " SENTENCE_TEST_EURO "/pers.",
       "il paie cent euros par jour et cinquante euros par personne"},
      {"Il vend 10 " SENTENCE_TEST_EURO "/Go.", "il vend dix euros par gigaoctet"},
      // A storage price in the English letters (barre oblique was said).
      {"Il vend 10 " SENTENCE_TEST_EURO "/TB et 5 " SENTENCE_TEST_EURO "/GB.",
       "il vend dix euros par t" SENTENCE_TEST_E_ACUTE "raoctet et cinq euros par gigaoctet"},
      {"Il contient 50 mg/comprim" SENTENCE_TEST_E_ACUTE ".",
       "il contient cinquante milligrammes par comprim" SENTENCE_TEST_E_ACUTE},
      // A rate over a span counted after the slash (barre oblique was
      // said); after a number the slash keeps its name.
      {"Max. 3 g/24 h, 2 g" SENTENCE_TEST_E_ACUTE "lules/12 h, 1/2 h.",
       "maximum trois grammes par vingt quatre heures deux g" SENTENCE_TEST_E_ACUTE
       "lules par douze heures un barre oblique deux heures"},
      {"Prendre 1 cp./8 h.", "prendre un comprim" SENTENCE_TEST_E_ACUTE " par huit heures"},
      // A rate's second share over an amount with decimals (barre oblique
      // was said); after a name or a number the slash keeps its name.
      {"DFG > 90 ml/min/1,73 m" "\xb2" ", trajet Paris/2,5 h, 3/4,5 m.",
       "d" SENTENCE_TEST_E_ACUTE " effe g" SENTENCE_TEST_E_ACUTE " sup" SENTENCE_TEST_E_ACUTE "rieur "
       SENTENCE_TEST_A_GRAVE " quatre vingt dix millilitres par minute par un virgule soixante treize m"
       SENTENCE_TEST_E_GRAVE "tre carr" SENTENCE_TEST_E_ACUTE " trajet paris barre oblique deux virgule cinq heures "
       "trois barre oblique quatre virgule cinq m" SENTENCE_TEST_E_GRAVE "tres"},
      // Tablets written co. (the letters were read, the period ended the
      // sentence); a name before the slash counts nothing (par was said).
      {"Prendre 8 co./24 h, trajet Paris/2 h.",
       "prendre huit comprim" SENTENCE_TEST_E_ACUTE "s par vingt quatre heures trajet paris barre oblique deux heures"},
      {"Lui et/ou moi.", "lui et barre oblique ou moi"},
      // A size's capitals on both sides are no unit (the letter M, par
      // and litre were said); a litre after a unit's letters stays one.
      {"Taille S/M/L ou XS/S, 3 mg/L.",
       "taille esse barre oblique " SENTENCE_TEST_E_GRAVE "me barre oblique elle ou ixe esse barre oblique esse trois "
       "milligrammes par litre"},
      // A list of letters is no unit (b par gramme was said); a unit
      // after an amount keeps its reading.
      {"Wi-Fi 802.11 b/g/n, a/b/c, 5 m/s.",
       "wi fi huit cent deux point onze b" SENTENCE_TEST_E_ACUTE " barre oblique g" SENTENCE_TEST_E_ACUTE
       " barre oblique " SENTENCE_TEST_E_GRAVE "ne a barre oblique b" SENTENCE_TEST_E_ACUTE " barre oblique c"
       SENTENCE_TEST_E_ACUTE " cinq m" SENTENCE_TEST_E_GRAVE "tres par seconde"},
  };
  for (const auto& row : rows) EXPECT_EQ(f.words_of(row.text), row.words) << row.text << "\n" << f.said_;
}
TEST_F(FrenchSentences, ASlashReadsParBeforeAUnit) { slash_reads_par_before_a_unit(*this); }
TEST_F(CanadianSentences, ASlashReadsParBeforeAUnit) { slash_reads_par_before_a_unit(*this); }

// A mark out of ten or twenty after its word or a decimal is read "sur",
// and a hotel's or a camping's star after its number étoiles (barre
// oblique and astérisque were said); elsewhere both keep their names.
template <class Fixture>
void marks_and_stars(Fixture& f) {
  const struct {
    const char* text;
    const char* words;
  } rows[] = {
      {"Il a eu 14,5/20.", "il a eu quatorze virgule cinq sur vingt"},
      {"Moyenne 8,7/10.", "moyenne huit virgule sept sur dix"},
      // With its capital the average's short form opens the line (its
      // letters were read and its period ended the sentence).
      {"Moy. 12,5/20 en maths.", "moyenne douze virgule cinq sur vingt en maths"},
      {"Une note de 15/20 en maths.", "une note de quinze sur vingt en maths"},
      {"Un jeu not\xe9 9/10.", "un jeu not\xe9 neuf sur dix"},
      // Out of a hundred after a mark's word; after another word the slash.
      {"Un score de 85/100.", "un score de quatre vingt cinq sur cent"},
      {"Il a obtenu 92/100.", "il a obtenu quatre vingt douze sur cent"},
      // A school report's sport read as its word (barre oblique was said).
      {"EPS 17/20.", "eps dix sept sur vingt"},
      // Out of twenty after a subject spelled as letters (barre oblique was
      // said); after a lone letter the slash stays.
      {"SVT 15/20, HG 14,5/20.", "esse v" SENTENCE_TEST_E_ACUTE " t" SENTENCE_TEST_E_ACUTE " quinze sur vingt ache g"
       SENTENCE_TEST_E_ACUTE " quatorze virgule cinq sur vingt"},
      {"Voie B 15/20.", "voie b" SENTENCE_TEST_E_ACUTE " quinze barre oblique vingt"},
      {"Il a eu 78/100.", "il a eu soixante dix huit barre oblique cent"},
      {"Il a 14/20.", "il a quatorze barre oblique vingt"},
      {"Une note de 15/30.", "une note de quinze sur trente"},
      // Out of five after a review's decimal or a horoscope's word (barre
      // oblique was said); after a mark's word another total is one too.
      {"Chance 4/5, avis 4,5/5, note 7/50.",
       "chance quatre sur cinq avis quatre virgule cinq sur cinq note sept sur cinquante"},
      {"Risque d'avalanche 3/5.", "risque d' avalanche trois sur cinq"},
      {"Parfum intensit\xe9 4/5, caf\xe9 intensit\xe9 8/10.",
       "parfum intensit\xe9 quatre sur cinq caf\xe9 intensit\xe9 huit sur dix"},
      // An escape room's level and difficulty out of five (barre oblique
      // was said).
      {"Salle niveau 4/5, difficult" SENTENCE_TEST_E_ACUTE " 3/5.",
       "salle niveau quatre sur cinq difficult" SENTENCE_TEST_E_ACUTE " trois sur cinq"},
      // A mark opening its sentence, with no word before it to name it
      // (barre oblique was said); a date's day stays as it was.
      {"5/5 pour ce film.", "cinq sur cinq pour ce film"},
      {"4,5/5 !", "quatre virgule cinq sur cinq"},
      {"17/20 pour lui.", "dix sept sur vingt pour lui"},
      // After a mark's word any total of two digits is one (barre oblique
      // was said); a one-digit total may be a part and keeps the slash.
      {"Note 32/40, il a obtenu 20/27, note 3/4.",
       "note trente deux sur quarante il a obtenu vingt sur vingt sept note trois barre oblique quatre"},
      // After a decimal a one-digit total is one too: a decimal is no part.
      {"Il gagne avec 7,5/9.", "il gagne avec sept virgule cinq sur neuf"},
      {"8/10 !", "huit sur dix"},
      // A number above the total is no mark with no word to name it: a
      // day and a month, read as after le.
      {"12/10 : r\xe9union.", "douze barre oblique dix"},
      {"21/20 !", "vingt et un barre oblique vingt"},
      // A size's or a setting's pair and a bet's odds after their word
      // (barre oblique was said); a number after a comma is no pair's.
      {"Taille 38/40, pointure 42/43, thermostat 5/6, cote 3/1.",
       "taille trente huit quarante pointure quarante deux quarante trois thermostat cinq six cote trois contre un"},
      // The thermostat written short, its period against it (the slash was
      // named).
      {"Four th. 7/8.", "four thermostat sept huit"},
      {"En taille 3, 1/2 des gens.", "en taille trois un barre oblique deux des gens"},
      {"Tube \xd8 14/16, plateaux 50/34.", "tube diam" SENTENCE_TEST_E_GRAVE "tre quatorze seize plateaux cinquante "
       "trente quatre"},
      {"Olivier, tronc 8/10 cm.", "olivier tronc huit dix centim" SENTENCE_TEST_E_GRAVE "tres"},
      // Odds with a decimal, and a second odds after et or ou (barre
      // oblique was said); a contre of the text's own makes no odds.
      {"Cote 3,5/1, cote 12/1 et 3,5/1 ou 5/2.",
       "cote trois virgule cinq contre un cote douze contre un et trois virgule cinq contre un ou cinq contre deux"},
      {"Il lutte contre un et 3/4 des autres.", "il lutte contre un et trois barre oblique quatre des autres"},
      // Two counts of hours before their h, and a lens's aperture, say
      // nothing for the slash (barre oblique was said); a half hour keeps it.
      {"Livraison 24/48 h ou 48/72h, pendant 1/2 h.",
       "livraison vingt quatre quarante huit heures ou quarante huit soixante douze heures pendant un barre oblique "
       "deux heures"},
      {"Objectif 50 mm f/1.8 ou f/2.", "objectif cinquante millim" SENTENCE_TEST_E_GRAVE
       "tres effe un point huit ou effe deux"},
      // An eye's acuity in tenths, and an estimate's range before its
      // currency's sign (barre oblique was said); a half before the sign
      // keeps the slash's name.
      {"Acuit\xe9 8/10, acuit\xe9 1/10.",
       "acuit\xe9 huit dixi" SENTENCE_TEST_E_GRAVE "mes acuit\xe9 un dixi" SENTENCE_TEST_E_GRAVE "me"},
      {"Estimation 800/1 200 " SENTENCE_TEST_EURO ", 80/120 $ ou 1/2 " SENTENCE_TEST_EURO ".",
       "estimation huit cents " SENTENCE_TEST_A_GRAVE " mille deux cents euros quatre vingts " SENTENCE_TEST_A_GRAVE
       " cent vingt dollars ou un barre oblique deux euros"},
      {"Le 5/5 " SENTENCE_TEST_A_GRAVE " midi.", "le cinq barre oblique cinq " SENTENCE_TEST_A_GRAVE " midi"},
      {"H" "\xf4" "tel 4* en ville.", "h" "\xf4" "tel quatre " SENTENCE_TEST_E_ACUTE "toiles en ville"},
      {"Un camping 3* au bord.", "un camping trois " SENTENCE_TEST_E_ACUTE "toiles au bord"},
      {"H" "\xf4" "tel 1* en ville.", "h" "\xf4" "tel une " SENTENCE_TEST_E_ACUTE "toile en ville"},
      {"Tapez 3*4.", "tapez trois ast" SENTENCE_TEST_E_ACUTE "risque quatre"},
      // The stars alone after their place's word, counted (each star was
      // named); a note's star and a run too long for a rating keep their name.
      {"Un h" "\xf4" "tel ** en ville, camping *.",
       "un h" "\xf4" "tel deux " SENTENCE_TEST_E_ACUTE "toiles en ville camping une " SENTENCE_TEST_E_ACUTE "toile"},
      // Or a word or two of its name or what it is like after that word;
      // a run further on keeps its name.
      {"Un h" "\xf4" "tel neuf ** ou H" "\xf4" "tel du Lac ***.",
       "un h" "\xf4" "tel neuf deux " SENTENCE_TEST_E_ACUTE "toiles ou h" "\xf4" "tel du lac trois "
       SENTENCE_TEST_E_ACUTE "toiles"},
      {"Le restaurant nous a dit ** merci.",
       "le restaurant nous a dit ast" SENTENCE_TEST_E_ACUTE "risque ast" SENTENCE_TEST_E_ACUTE "risque merci"},
      {"Voir la note *, h" "\xf4" "tel ******.",
       "voir la note ast" SENTENCE_TEST_E_ACUTE "risque h" "\xf4" "tel ast" SENTENCE_TEST_E_ACUTE "risque ast"
       SENTENCE_TEST_E_ACUTE "risque ast" SENTENCE_TEST_E_ACUTE "risque ast" SENTENCE_TEST_E_ACUTE "risque ast"
       SENTENCE_TEST_E_ACUTE "risque ast" SENTENCE_TEST_E_ACUTE "risque"},
  };
  for (const auto& row : rows) EXPECT_EQ(f.words_of(row.text), row.words) << row.text << "\n" << f.said_;
}
TEST_F(FrenchSentences, MarksAndStars) { marks_and_stars(*this); }
TEST_F(CanadianSentences, MarksAndStars) { marks_and_stars(*this); }

TEST_F(FrenchSentences, SentenceEnds) {
  EXPECT_EQ(words_of("Il est parti. Elle reste."), "il est parti");
  EXPECT_TRUE(complete_);
  EXPECT_EQ(words_of("Il est parti... et revenu."), "il est parti et revenu");
  EXPECT_TRUE(complete_);
  EXPECT_EQ(words_of("Il dit oui.'' Puis il part."), "il dit oui");
  EXPECT_TRUE(complete_);
}

// Annotations in running text take effect and are not read out: a pause
// becomes the pause phone, a phonetic block one word of its phones (the
// function words' phones are the category dictionary's; the other words
// have none yet). The sentence's last phrase ends in its own pause.
TEST_F(FrenchSentences, AnnotationsTakeEffect) {
  EXPECT_EQ(words_of("Le `p500 chat."), "le chat") << said_;
  EXPECT_EQ(phone_text(), "l x # #");
  EXPECT_EQ(words_of("Il `[ba1to] vient."), "il `[ba1to] vient") << said_;
  EXPECT_EQ(phone_text(), "i l b a t o #");
  EXPECT_TRUE(complete_);
}

}  // namespace
}  // namespace sentence_test
