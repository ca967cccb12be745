// Italian sentences through the sentence loop, read as the category and
// phrasing stages leave them: the words' spellings after the number words
// agree with their nouns, and the phrases with their types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/marked_text.h"

namespace sentences_test {
namespace {

using Italian = program_test::Of<0x50000>;
using frfr61_marked::letters_of;
using frfr61_marked::narrow;

class SentenceReadings : public frfr61_marked::SentenceReader<program_test::ProgramOf<Italian>> {
 protected:
  // The words' letters, blank-separated, and the phrases as "type[words]".
  std::pair<std::string, std::string> read(const std::string& text) {
    std::string words, phrases;
    each_sentence(narrow(text), [&] {
      const size_t before = words.size();
      for (uint32_t w : chart_tokens("word")) words += (words.empty() ? "" : " ") + letters_of(names_over(w, "inp"));
      for (uint32_t p : chart_tokens("inton_phr")) {
        std::string letters;
        for (uint32_t w : tokens_over(p, "word")) letters += (letters.empty() ? "" : " ") + letters_of(names_over(w, "inp"));
        if (!letters.empty()) phrases += token_value(p, "inton_phr", "type") + "[" + letters + "]";
      }
      return words.size() != before;
    });
    return {words, phrases};
  }
  // The sentences' words, blank-separated, the sentences parted by " / ".
  std::string sentences_of(const char* text) {
    std::string said;
    each_sentence(narrow(text), [&] {
      std::string words;
      for (uint32_t w : chart_tokens("word")) words += (words.empty() ? "" : " ") + letters_of(names_over(w, "inp"));
      if (words.empty()) return false;
      said += (said.empty() ? "" : " / ") + words;
      return true;
    });
    return said;
  }
  // The category the sentence loop gives the word spelled `word` in text.
  std::string category_of(const char* text, const std::string& word) {
    std::string reading;
    each_sentence(narrow(text), [&] {
      for (uint32_t w : chart_tokens("word"))
        if (letters_of(names_over(w, "inp")) == word) reading = token_value(w, "word", "category");
      return !reading.empty();
    });
    return reading;
  }
};

// The number one the reader leaves short takes the form its noun asks for
// (uno before s and a consonant, una before a feminine noun), and each
// later word keeps its own spelling.
TEST_F(SentenceReadings, NumberWordsAgreeWithTheNounAfterThem) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"1 studente.", "uno studente"},
      {"Vedo 1 libro e 1 casa.", "vedo un libro e una casa"},
      {"1 studente e una casa.", "uno studente e una casa"},
      // sezione shares its stem with sezionare, but is read as the noun.
      {"Vedi 1 sezione.", "vedi una sezione"},
      // A leaflet's dose and suppository are nouns after the number (uno was said: read as dosare's and supporre's).
      {"Prendere 1 supposta o 1 dose, poi le dosi.", "prendere una supposta o una dose poi le dosi"},
      // A meeting and a rise are nouns after the number too (uno was said: read as the verbs' first singular).
      {"Ho 1 incontro e 1 aumento.", "ho un incontro e un aumento"},
      // A unit after a number read from its leading zero is counted as
      // after any other (the h, the m were their letters' names).
      {"Dura 0,5 h e 1,5 h.", "dura zero virgola cinque ore e uno virgola cinque ore"},
      // Decimals read digit by digit (a pair opening with zero) too (acca,
      // eur were read).
      {"Dura 2,05 h e costa 3,00 EUR.", "dura due virgola zero cinque ore e costa tre euro"},
      {"Misura 0,5 m.", "misura zero virgola cinque metri"},
      // A number whose last decimal is one counts many (due virgola un
      // chilogrammo was read), and that one is the digit, whatever the
      // integer's digits or the noun's gender (it was un after a one-digit
      // integer, and una before a feminine noun).
      {"Pesa 2,1 kg o 0,01 kg.", "pesa due virgola uno chilogrammi o zero virgola zero uno chilogrammi"},
      {"Da 6,1 pollici, 3,1 volte, 10,1 anni.",
       "da sei virgola uno pollici tre virgola uno volte dieci virgola uno anni"},
      // A round million or billion counts its noun through di; a number
      // that goes on, or a word it counts none of, takes none.
      {"Fino a 1.000.000 gradi e 3.000.000.000 persone.", "fino a un milione di gradi e tre miliardi di persone"},
      {"1.500.000 abitanti, 1.000.000 e mezzo, 2.000.000 di voti.",
       "un milione cinquecentomila abitanti un milione e mezzo due milioni di voti"},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text).first, c.words) << c.text;
}

// The degree sign after a number is the temperature's after a minus or a
// forecast's word, before a scale's letter set apart, and after a bare
// number at the end or before a word that numbers nothing (it read
// "meno quinto", "trentesimo all'ombra"); an article or articled
// preposition before the number, or a word after it that it numbers,
// keeps the ordinal, and the º is the ordinal's but after a minus. With
// decimals the sign was named in the singular (virgola cinque grado). (The
// words are their letters: an apostrophe is left out.)
TEST_F(SentenceReadings, ADegreeSignIsTheTemperaturesUnlessAnOrdinalIsAskedFor) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"-5°", "meno cinque gradi"},
      {"Min. -3°, max. 15°.", "minima meno tre gradi massima quindici gradi"},
      {"Temperatura 20°, minima 3°.", "temperatura venti gradi minima tre gradi"},
      {"30° all'ombra", "trenta gradi allombra"},
      {"90°", "novanta gradi"},
      {"Un angolo di 90°.", "un angolo di novanta gradi"},
      {"Oggi 30° e sole.", "oggi trenta gradi e sole"},
      {"Fuori -1°, dentro 21°.", "fuori meno un grado dentro ventuno gradi"},
      {"Sono 2° C o 5° F.", "sono due gradi celsius o cinque gradi fahrenheit"},
      {"-5º", "meno cinque gradi"},
      // With decimals the number is no ordinal, and counts many.
      {"Ha 37,5° di febbre, fuori -0,5°.",
       "ha trentasette virgola cinque gradi di febbre fuori meno zero virgola cinque gradi"},
      {"Il 3° posto.", "il terzo posto"},
      {"Al 2° piano.", "al secondo piano"},
      {"Amb. 3, piano 2°.", "ambulatorio tre piano secondo"},  // a floor after its noun (it was due gradi)
      {"Livello 4\xc2\xb0 del contratto.", "livello quarto del contratto"},  // a contract's grade (quattro gradi)
      {"3° classificato", "terzo classificato"},
      // A ranking after in too (un grado in classifica); a place after in stays the temperature's.
      {"\xc3\x88 1\xc2\xb0 in classifica, 30\xc2\xb0 in citt\xc3\xa0.",
       "\xe8 primo in classifica trenta gradi in citt\xe0"},
      // A book's format after in and a book's word is its ordinal too (otto gradi was said); not after another
      // word.
      {"Stampato in 8\xc2\xb0 con tavole, 2 voll. in 4\xc2\xb0 e scaldato in 8\xc2\xb0 con calma.",
       "stampato in ottavo con tavole due volumi in quarto e scaldato in otto gradi con calma"},
      // After a finisher's verb it is the place reached.
      {"Rossi è arrivato 2°, Bianchi si è classificato 5°.",
       "rossi \xe8 arrivato secondo bianchi si \xe8 classificato quinto"},
      {"Il 1° maggio e l'11° posto.", "il primo maggio e lundicesimo posto"},
      {"1° maggio", "primo maggio"},
      {"Arriva 2º.", "arriva secondo"},
      // Digits written in groups of thousands are no ordinal: the sign
      // after them is the degrees (millesimo, mille duecentesimo were read).
      {"Il forno arriva a 1.000° e la lava supera i 1.200°.",
       "il forno arriva a mille gradi e la lava supera i mille duecento gradi"},
      // Written against a word, the sign is the ordinal's but before a
      // scale (tre grado piano was read); a scale's name, and per after a
      // bare number, ask for the degrees (trentesimo celsius, duecentesimo
      // per).
      {"Al 3°piano fa 2°C.", "al terzo piano fa due gradi celsius"},
      // A water's hardness in German degrees (the degree's name said, the letters spelled).
      {"Durezza 12 °dH, 1 °dH, 8 °dGH e 4 °dKH.",
       "durezza dodici gradi di durezza un grado di durezza otto gradi di durezza totale e quattro gradi di durezza "
       "carbonatica"},
      {"Cuocere a 200° per un'ora, fuori 30° Celsius.",
       "cuocere a duecento gradi per unora fuori trenta gradi celsius"},
      // More finishers' verbs: the place reached.
      {"Ha chiuso 3°, arrivò 2° e si è qualificato 4°.",
       "ha chiuso terzo arriv\xf2 secondo e si \xe8 qualificato quarto"},
      // A ranking's places after names, a list that counts from one; a
      // forecast's towns keep their degrees.
      {"Bagnaia 1°, Martin 2°, Marquez 3°.", "bagnaia primo martin secondo marquez terzo"},
      {"Roma 30°, Milano 25° e Bari 1°.", "roma trenta gradi milano venticinque gradi e bari un grado"},
      // The first of two places joined before a weekday is the ordinal as
      // the second is (it was un grado); temperatures joined stay.
      {"Vetro 1° e 3° ven., carta il 2° e 4° sabato; oggi 20° e 25° domani.",
       "vetro primo e terzo venerd\xec carta il secondo e quarto sabato oggi venti gradi e venticinque gradi "
       "domani"},
      // A position: the degrees' and minutes' leading zeros unsaid (zero cinque was read), latitude and
      // longitude before them, the sign too (their letters were read and their periods cut the sentence).
      {"Lat. -05\xc2\xb0 23' sud, long. 009\xc2\xb0 01' est, 00\xc2\xb0 00'.",
       "latitudine meno cinque gradi ventitr\xe9 minuti sud longitudine nove gradi un minuto est zero gradi zero "
       "minuti"},
      // A coordinate's hemisphere or side after its degrees, minutes or seconds, glued or apart (the letter was
      // named, N before a number numero, a lone degree before it an ordinal); after an article the degree and
      // its letter stay a class's.
      {"A 45\xc2\xb0" "27'N 9\xc2\xb0" "11'E, 23\xc2\xb0 32' 51\" S, 45,5\xc2\xb0 N e 43\xc2\xb0 W; la 3\xc2\xb0 E.",
       "a quarantacinque gradi ventisette minuti nord nove gradi undici minuti est ventitr\xe9 gradi trentadue "
       "minuti cinquantuno secondi sud quarantacinque virgola cinque gradi nord e quarantatr\xe9 gradi ovest la "
       "terzo e"},
      // Minutes after the degrees make an angle after an article too (quarantacinquesimo was read); the place
      // stays.
      {"Al 45\xc2\xb0 27' N e al 3\xc2\xb0 posto.",
       "al quarantacinque gradi ventisette minuti nord e al terzo posto"},
      // The hemisphere's and the side's capital between them (N was numero, the others named, and each
      // period cut the sentence); Lat. before a name stays as written.
      {"Lat. N 45\xc2\xb0 27', long. E 9\xc2\xb0, Lat. S23\xc2\xb0, Long. W 43\xc2\xb0.",
       "latitudine nord quarantacinque gradi ventisette minuti longitudine est nove gradi latitudine sud "
       "ventitr\xe9 gradi longitudine ovest quarantatr\xe9 gradi"},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text).first, c.words) << c.text;
}

// A unit word read from its digit is a number, sei too, whose letters
// spell the verb as well, also further on in a longer reading (after the
// millions, the decimal point, the thousands, a leading zero); the verb
// written out stays the verb, also in the sentence that holds the number
// and after the same words written out or joined by a hyphen, and the
// mark goes no further than the number's own words: not to the word
// after it, nor to the un that opens a longer reading.
TEST_F(SentenceReadings, AUnitReadFromItsDigitIsANumberWhateverItSpells) {
  const struct {
    const char* text;
    const char* word;
    const char* category;
  } cases[] = {
      {"Ho 6 anni.", "sei", "nounadj"},
      {"Costa 5 lire, 6 lire.", "sei", "nounadj"},
      {"Ne ho 5, 6 o 7.", "sei", "nounadj"},
      {"Sei stanco?", "sei", "aux"},
      {"Tu sei qui.", "sei", "aux"},
      {"Ne ho 6, tu sei stanco.", "sei", "aux"},
      {"Ne ho 5, 6 o 7.", "o", "conj"},
      {"Ho 6,5 chili.", "sei", "nounadj"},
      {"Sono 1.000.006 persone.", "un", "det"},
      {"Sono 1.000.006 persone.", "sei", "nounadj"},
      {"Misura 1,6 metri.", "sei", "nounadj"},
      {"Nel 2006 piove.", "sei", "nounadj"},
      {"Chiama lo 06.", "sei", "nounadj"},
      {"Con un milione sei ricco.", "sei", "aux"},
      {"Tu-sei bravo.", "sei", "aux"},
      {"Misura 1,6 metri.", "metri", "nounadj"},
  };
  for (const auto& c : cases) EXPECT_EQ(category_of(c.text, c.word), c.category) << c.text << " / " << c.word;
}

// A currency sign before the amount is read with the amount, the unit
// after the number (after the millions it counts): the dollar sign as
// the euro sign is, with or without a blank after it. A dollar sign with
// no amount is read by its name.
TEST_F(SentenceReadings, ASignBeforeTheAmountGivesItsUnitAfterIt) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"Costa $ 5.", "costa cinque dollari"},
      {"Costa $5.", "costa cinque dollari"},
      {"Costa $ 1.", "costa un dollaro"},
      {"Costa \u20ac 5.", "costa cinque euro"},
      {"Costa $.", "costa dollaro"},
      // In a later sentence the word after the amount has been read by the
      // time the amount is, and the amount counts it.
      {"Il posto. Costa \u20ac 2 milioni.", "il posto costa due milioni di euro"},
      {"Il posto. Costa $ 2,5 miliardi.", "il posto costa due virgola cinque miliardi di dollari"},
      // A sign after the millions or billions is their unit, with di (milioni euro, miliardi dollaro were
      // said); after thousands, and after an amount, as before.
      {"Costa 35 mln \u20ac, 1 mld $ e 5 mila \u20ac.",
       "costa trentacinque milioni di euro un miliardo di dollari e cinque mila euro"},
      {"Vale 2,5 milioni $.", "vale due virgola cinque milioni di dollari"},
      // Millions and billions written short after the amount the sign opens (euro milioni was said).
      {"Il posto. Costa \u20ac 35 mln, $ 1 mld e \u20ac 2,5 mln.",
       "il posto costa trentacinque milioni di euro un miliardo di dollari e due virgola cinque milioni di euro"},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text).first, c.words) << c.text;
}

// After the amount: the currency letter the money reader takes is no
// letter of a word (a soundless word "L" took the phrase's nucleus from
// lire), and the currency codes are the currency's name, before a comma
// or a period as anywhere; without a number before them they are not.
TEST_F(SentenceReadings, ACurrencyLetterOrCodeAfterTheAmountIsItsUnit) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"Costa 5 L, grazie.", "costa cinque lire grazie"},
      {"Costa 5.000 L.", "costa cinquemila lire"},
      // After an appliance's capacity L is the litre; a price in lire keeps its thousands' groups.
      {"Frigorifero 70 L, congelatore combinato 305 L; frigorifero 350.000 L.",
       "frigorifero settanta litri congelatore combinato trecentocinque litri frigorifero trecentocinquantamila lire"},
      {"Costa 5 EUR, grazie.", "costa cinque euro grazie"},
      {"Costa 12,50 EUR, grazie.", "costa dodici euro e cinquanta centesimi grazie"},
      {"Costa 1.250,00 euro e 12,50 Euro.", "costa mille duecentocinquanta euro e dodici euro e cinquanta centesimi"},
      {"Costa 1 EUR e 12 USD.", "costa un euro e dodici dollari"},
      {"Costa 1 USD.", "costa un dollaro"},
      {"Costa 500 CHF, 1 CHF, 20 GBP e 1 GBP; il CHF.",
       "costa cinquecento franchi svizzeri un franco svizzero venti sterline e una sterlina il ci acca effe"},
      {"L'EUR e il USD.", "leur e il u esse di"},
      // The code before the amount (it was spelled and the cents read as decimals); glued to other letters or
      // with no amount after it, it stays the word it was.
      {"Prezzo USD 250,00, EUR 1.250,50 e USD 1.", "prezzo duecentocinquanta dollari mille duecentocinquanta euro e "
       "cinquanta centesimi e un dollaro"},
      {"Il cambio EUR/USD e USDA 5.", "il cambio eur barra obliqua u esse di e usda cinque"},
      // The Swiss franc's code too, its cents centesimi after a comma or a point; with letters glued to it, it
      // is spelled.
      {"Costa CHF 500, CHF 1 e CHF 12,50; CHF 2.05, CHF 2 milioni; CHFX 3.",
       "costa cinquecento franchi svizzeri un franco svizzero e dodici franchi svizzeri e cinquanta centesimi due "
       "franchi svizzeri e cinque centesimi due milioni di franchi svizzeri ci acca effe ics tre"},
      // The dollar's and the franc's codes after the amount take its cents too (they were decimals before the
      // word); glued to letters the code is no currency.
      {"Costa 12,50 CHF, 12.50 CHF, 1,01 USD e 12,50 USD; 3 CHFX.",
       "costa dodici franchi svizzeri e cinquanta centesimi dodici franchi svizzeri e cinquanta centesimi un "
       "dollaro e un centesimo e dodici dollari e cinquanta centesimi tre ci acca effe ics"},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text).first, c.words) << c.text;
  // The unit word, the phrase's last, holds its nuclear stress.
  int level = -9;
  each_sentence(narrow("Costa 5 L, grazie."), [&] {
    for (uint32_t w : chart_tokens("word"))
      if (letters_of(names_over(w, "inp")) == "lire") level = token_field(w, "word", "stress_level");
    return level != -9;
  });
  EXPECT_EQ(level, 2);
}

// Before the amount: the lira's letter with its period, whose reading ends
// past the period's cut, leaves the comma after the amount its break and
// the word after it its category, as without the period. The engine
// writes the blank after a lone initial twice, so the doubled blank is a
// case of its own.
TEST_F(SentenceReadings, AnAmountAfterTheLirasLetterAndPeriodKeepsTheCommasBreak) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"Costa L 5, grazie.", "costa cinque lire grazie"},
      {"Costa L. 5, grazie.", "costa cinque lire grazie"},
      {"Costa L.  5, grazie.", "costa cinque lire grazie"},
      {"Costa L. 5.000, grazie.", "costa cinquemila lire grazie"},
      {"Costa L.  5.000, grazie mille.", "costa cinquemila lire grazie mille"},
  };
  for (const auto& c : cases) {
    const auto [words, phrases] = read(c.text);
    EXPECT_EQ(words, c.words) << c.text;
    // Two phrases, parted at the comma: the amount's, then the thanks.
    const size_t cut = phrases.find("lire]");
    EXPECT_NE(cut, std::string::npos) << c.text << ": " << phrases;
    if (cut != std::string::npos) {
      EXPECT_NE(phrases.find("[grazie", cut), std::string::npos) << c.text << ": " << phrases;
    }
    EXPECT_EQ(category_of(c.text, "grazie"), "nounadj") << c.text;
  }
}

// The agreed form is said as it is spelled: the function words gave un
// its phones before its ending was added, and the letter rules pass over
// a word that has phones.
TEST_F(SentenceReadings, TheAgreedNumberWordIsSaidAsSpelled) {
  const struct {
    const char* text;
    const char* phones;  // the number word's and its noun's, blank-separated
  } cases[] = {
      {"Ho 1 casa.", "u n a k a s a"},
      {"Ho 1 zio.", "u n o d z i o"},
      {"Ho 1 libro.", "u n l i b r o"},
      {"Ho 1 amica.", "u n a m i k a"},
      {"Ne voglio 1.", "v c L o u n o"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> words;
    each_sentence(narrow(c.text), [&] {
      run("init_symbolic_vars");
      run("word_level_rules", ptr_cell(0, ptr("rvm_start")), ptr_cell(1, ptr("inp_end")));
      for (uint32_t w : chart_tokens("word")) words.push_back(names_over(w, "phone"));
      return false;
    });
    ASSERT_GE(words.size(), 2u) << c.text;
    EXPECT_EQ(words[words.size() - 2] + " " + words.back(), c.phones) << c.text;
  }
}

// An alternative question, and a quotation with its reporting clause.
TEST_F(SentenceReadings, PhraseTypesOfQuestionsAndReportedSpeech) {
  EXPECT_EQ(read("Vieni o resti?").second, "alt?[vieni o resti]");
  EXPECT_EQ(read("\xc2\xab" "Arrivo\xc2\xbb, disse Marco.").second, ",[arrivo].[disse marco]");
}

// A question or exclamation mark before a closing guillemet ends the
// quotation's words, and a capital È is the verb: neither is read out by
// its character's name.
TEST_F(SentenceReadings, NoMarkIsNamedBeforeAGuillemetNorACapitalE) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"\xc2\xab" "Dove vai?\xc2\xbb, mi ha chiesto.", "dove vai mi ha chiesto"},
      {"\xc2\xab" "Vieni!\xc2\xbb, disse.", "vieni disse"},
      {"\xc2\xab" "Dove vai?\xc2\xbb", "dove vai"},
      {"\xc3\x88 vero.", "\xc3\xa8 vero"},
      {"Oggi \xc3\x88 festa.", "oggi \xc3\xa8 festa"},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text).first, narrow(c.words)) << c.text;
}

// A token the token dictionary reads keeps its reading inside brackets
// and quotes, and an elided proclitic before it is said with it (the
// words' letters leave the apostrophe out).
TEST_F(SentenceReadings, ATokensReadingKeepsWhatStandsAroundIt) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"La stanza (12 m\xc2\xb2) \xc3\xa8 grande.", "la stanza dodici metri quadrati \xc3\xa8 grande"},
      {"Il limite \xc2\xab" "50 km/h\xc2\xbb vale.", "il limite cinquanta chilometri orari vale"},
      {"Parlo dell'OK.", "parlo dellok\xc3\xa8i"},
      {"Lavoro all'S.p.A. di Roma.", "lavoro allsociet\xc3\xa0 per azioni di roma"},
      // Initials with a small letter among the capitals are spelled (they
      // were read as one word, "fdi", "nacl").
      {"Il CdA di FdI usa NaCl.", "il ci di a di effe di i usa enne a ci elle"},
      // A small word before capitals, and a blood count's letters before their digits (microsd, spo due).
      {"MicroSD e microUSB con iOS; SpO2 e HbA1c.",
       "micro esse di e micro u esse bi con i o esse esse pi o due e acca bi a uno ci"},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text).first, narrow(c.words)) << c.text;
}

// A slash between words, or after a price before its period, is named once
// and the word after it follows: a word put after the name said the slash
// twice ("lui barra obliqua per lei"). A unit of the token dictionary keeps
// its own reading.
TEST_F(SentenceReadings, ASlashBeforeAWordIsNamedOnce) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"Scrivi a lui/lei.", "scrivi a lui barra obliqua lei"},
      // A price per the unit it is reckoned by is read so (al mese); a slash after a price before another word
      // is named once.
      {"Costa 9,99 \xe2\x82\xac/mese.", "costa nove euro e novantanove centesimi al mese"},
      {"Costa 9,99 \xe2\x82\xac/utente.", "costa nove euro e novantanove centesimi barra obliqua utente"},
      // A guest's price and the unit after it (the slashes were named); a count's slash before a word stays.
      {"Tassa 2,50 \xe2\x82\xac/persona/notte, 3 persone/camera.",
       "tassa due euro e cinquanta centesimi a persona a notte tre persone barra obliqua camera"},
      // So a taxi's price for each piece of luggage; after no price the slash stays named.
      {"Bagagli 0,50 \xe2\x82\xac/collo, il peso/collo.",
       "bagagli cinquanta centesimi a collo il peso barra obliqua collo"},
      // A bill's quarter and two months after the price's slash (it was named).
      {"Canone 12,30 \xe2\x82\xac/trim. e 45 \xe2\x82\xac/bim. circa.",
       "canone dodici euro e trenta centesimi al trimestre e quarantacinque euro al bimestre circa"},
      {"Vado a 50 km/h.", "vado a cinquanta chilometri orari"},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text).first, narrow(c.words)) << c.text;
}

// The period after a token the token dictionary reads is the token's own
// where the sentence goes on after it; before a capital, or at the end of
// the text, it ends the sentence. Sentences are parted by " / ".
TEST_F(SentenceReadings, APeriodAfterATokenEndsTheSentenceOnlyWhereItEnds) {
  const struct {
    const char* text;
    const char* sentences;
  } cases[] = {
      {"La Fiat S.p.A. ha sede a Torino.", "la fiat societ\xc3\xa0 per azioni ha sede a torino"},
      {"Nel 50 a.C. fu console.", "nel cinquanta avanti cristo fu console"},
      {"Va a 90 km/h. poi frena.", "va a novanta chilometri orari poi frena"},
      {"La Fiat S.p.A. Ha sede a Torino.", "la fiat societ\xc3\xa0 per azioni / ha sede a torino"},
      {"Lavoro alla Fiat S.p.A. Vivo a Torino.", "lavoro alla fiat societ\xc3\xa0 per azioni / vivo a torino"},
      {"Lavoro alla Fiat S.p.A.", "lavoro alla fiat societ\xc3\xa0 per azioni"},
      // Before a closing bracket the period is the punctuation's.
      {"Lavoro (alla Fiat S.p.A.) Vivo a Torino.", "lavoro alla fiat societ\xc3\xa0 per azioni / vivo a torino"},
      // The last period of capitals each written with its period ends the
      // sentence before a word that opens one, not before a name.
      {"Vado negli U.S.A. Poi torno.", "vado negli u esse a / poi torno"},
      {"Vado negli U.S.A. Roberto resta.", "vado negli u esse a roberto resta"},
      {"Vado negli U.S.A.", "vado negli u esse a"},
      // A lone capital's period before a name is the initial's; before a
      // word that opens sentences, or after a Roman numeral, it ends one.
      {"Ho visto G. Verdi e J. R. R. Tolkien.", "ho visto gi verdi e i lunga erre erre tolkien"},
      {"Il punto B. Poi il punto C.", "il punto bi / poi il punto ci"},
      {"Papa Leone X. Fu eletto.", "papa leone decimo / fu eletto"},
      // After a surname, where a small word or a year in brackets follows, it is a citation's initial (the
      // period cut the sentence); before a word that opens sentences it still ends one.
      {"Rossi M., Bianchi L. (2019) e Verdi G. e altri. Lo scrisse Neri A. Poi basta.",
       "rossi emme bianchi elle duemila diciannove e verdi gi e altri / lo scrisse neri a / poi basta"},
      // A month's abbreviation before the year keeps the date in one
      // sentence; a title's period ends none before the name.
      {"Il 5 feb. 2027 piove.", "il cinque febbraio duemila ventisette piove"},
      {"Il 4 gen. 2027 parla il gen. Rossi.", "il quattro gennaio duemila ventisette parla il generale rossi"},
      // After its day with no year gen. is the month too (it was the
      // general), and so are the others (their letters, the period ending
      // the sentence); the period may end it after the month.
      {"Lun. 4 gen. riunione.", "luned\xc3\xac quattro gennaio riunione"},
      {"Arriva il 4 gen. Poi riparte.", "arriva il quattro gennaio / poi riparte"},
      {"Giov. 7 mar. alle 18 e il 9 dic. piove.", "gioved\xc3\xac sette marzo alle diciotto e il nove dicembre piove"},
      {"Vado al mar. Poi torno.", "vado al mar / poi torno"},
      // Before a day's number mar. is Tuesday; after it, or before a year,
      // March.
      {"Mar. 5 feb. e mar. 2027 riunione.", "marted\xc3\xac cinque febbraio e marzo duemila ventisette riunione"},
      // With no number, after another weekday or before an hour or a part of the day, Tuesday too (its period cut
      // the sentence); the sea keeps its letters.
      // A month with no number before e, o or a is the month still (its period cut the sentence); the sea and
      // the needle keep their letters.
      {"Tra feb. e mar. 2027 o da ott. a nov. 2028 si vota.",
       "tra febbraio e marzo duemila ventisette o da ottobre a novembre duemila ventotto si vota"},
      {"Vado al mar. e poi torno.", "vado al mar / e poi torno"},
      // After e, o or a and another month, written out or short, a month is the month still (da ott. a dic.
      // chiuso: its period cut the sentence), mar. too, where chiuso after it asked for Tuesday; a weekday's
      // comma before mar. hid the weekday (lun., mar. e mer.).
      {"Aperto lun., mar. e mer., da ott. a dic. chiuso, da ottobre a feb. e da feb. a mar. chiuso.",
       "aperto luned\xc3\xac marted\xc3\xac e mercoled\xc3\xac da ottobre a dicembre chiuso da ottobre a febbraio "
       "e da febbraio a marzo chiuso"},
      // So in a list of weekdays and what each holds, after the comma (its period cut the sentence).
      {"Raccolta: lun. umido, mar. plastica, gio. carta; luned\xc3\xac al mar. e poi.",
       "raccolta / luned\xc3\xac umido marted\xc3\xac plastica gioved\xc3\xac carta / luned\xc3\xac al mar / e poi"},
      {"Vieni mar. alle 9, lun. e mar. o da gio. a mar. sera, non al mar.",
       "vieni marted\xc3\xac alle nove luned\xc3\xac e marted\xc3\xac o da gioved\xc3\xac a marted\xc3\xac "
       "sera non al mar"},
      // Before a list's comma the next entry tells: a weekday makes mar. Tuesday, a month March, and so does a
      // month before it (their letters were read and the period cut the sentence).
      {"Riceve mar., gio. e sab.; semina feb., mar. e apr.; fiorisce mar., apr.",
       "riceve marted\xc3\xac gioved\xc3\xac e sabato / semina febbraio marzo e aprile / fiorisce marzo aprile"},
      // Opening a line before e, o or a mar. is Tuesday (the weekday after the small word is not read yet; its
      // period cut the sentence).
      {"Mar. e gio. chiuso. Mar. o ven. riposo.",
       "marted\xc3\xac e gioved\xc3\xac chiuso / marted\xc3\xac o venerd\xc3\xac riposo"},
      // So with its period after the article or a word of opening or receiving (mar was read and its period cut
      // the sentence); without the period after the article it is the sea.
      {"Riceve mar. e gio., chiuso il mar. e il ven., il mar Tirreno.",
       "riceve marted\xc3\xac e gioved\xc3\xac chiuso il marted\xc3\xac e il venerd\xc3\xac il mar tirreno"},
      // The hyphen or the dash between two weekdays, short or written out,
      // is the range's a (nothing was said between the days); between
      // numbers it keeps its reading.
      {"Aperto lun-ven, lun.\xe2\x80\x93sab. e mer-dom, ore 9-17.",
       "aperto luned\xc3\xac a venerd\xc3\xac luned\xc3\xac a sabato e mercoled\xc3\xac a domenica ore nove "
       "trattino diciassette"},
      // So after mar. and its period, which is Tuesday there (mar was read and its period cut the sentence).
      {"Aperta mar.-dom. dalle 10, chiuso mar.\xe2\x80\x93ven.",
       "aperta marted\xc3\xac a domenica dalle dieci chiuso marted\xc3\xac a venerd\xc3\xac"},
      // Two months so are a range of months, read as written out (febbraio-marzo); the first's period cut the
      // sentence and the second was left unread; mar. after a weekday's hyphen stays Tuesday.
      {"Tra feb.-mar. si semina, mag.\xe2\x80\x93giu. fiorisce, da mar.-apr. si pota, chiuso lun.-mar.",
       "tra febbraio marzo si semina maggio giugno fiorisce da marzo aprile si pota chiuso luned\xc3\xac a "
       "marted\xc3\xac"},
      // So January first in a range (the general was read); the general's title stays before a name.
      {"Periodo gen.-feb. 2027, il gen. Bianchi.", "periodo gennaio febbraio duemila ventisette il generale bianchi"},
      // Two dates with the hyphen after the first one's month are a range (the hyphen was the next day's minus).
      {"Mostra dal 5 mar.-10 apr., poi 3 marzo-10 aprile.",
       "mostra dal cinque marzo al dieci aprile poi tre marzo al dieci aprile"},
      // A title's period before a name ends no sentence; before an opener it may.
      {"Il prof. Bianchi parla col prof. Poi esce.", "il professor bianchi parla col prof / poi esce"},
      // A reference's numeral after vol. and the legislative decree keep
      // the sentence (D.Lgs. was spelled, its period ending it).
      {"Vedi vol. II e cap. III del D.Lgs. 50/2016.",
       "vedi volume secondo e capitolo terzo del decreto legislativo cinquanta barra obliqua duemila sedici"},
      {"Leggi il vol. Poi dormi.", "leggi il volume / poi dormi"},
      // sec. after an ordinal is the century (it was secondo).
      {"Nel XVIII sec. e nel 19\xc2\xb0 sec. Poi basta.",
       "nel diciottesimo secolo e nel diciannovesimo secolo / poi basta"},
      {"Dura 5 sec. e basta.", "dura cinque secondi e basta"},
      // A score's points after their number (spelled pi ti before).
      {"L'Inter ha 45 pt e il Napoli 1 pt.", "linter ha quarantacinque punti e il napoli un punto"},
      {"Il Rag. Fantozzi arriva.", "il ragionier fantozzi arriva"},
      {"Vedi pp. 30 e 31.", "vedi pagine trenta e trentuno"},
      // A sign read by its name before an abbreviation is no initial: the
      // period after it ends the sentence before a capital (it ran on).
      {"Pane, uova + ecc. Poi arrivo.", "pane uova pi\xc3\xb9 eccetera / poi arrivo"},
      {"Zucchero +ecc. e basta.", "zucchero pi\xc3\xb9 eccetera e basta"},
      // An energy label's class (its period cut the letter off).
      {"Frigo classe energ. B e Classe Energ. A+ per il forno.",
       "frigo classe energetica bi e classe energetica a pi\xc3\xb9 per il forno"},
  };
  for (const auto& c : cases) EXPECT_EQ(sentences_of(c.text), narrow(c.sentences)) << c.text;
}

// The abbreviations of everyday writing, a sentence for each way they are
// read: plainly, as a title or a place's word whose period ends no
// sentence, as a unit agreeing with the number before it, only after a
// number, and only before one (a word too, or another word's, elsewhere).
TEST_F(SentenceReadings, EverydayAbbreviationsByHowTheyAreRead) {
  const struct {
    const char* text;
    const char* sentences;
  } cases[] = {
      {"Rif. p.v. mese, vedi pp. 5 sgg. e N.d.R. qui.",
       "riferimento prossimo venturo mese vedi pagine cinque seguenti e nota del redattore qui"},
      {"Lun. e ven. sono liberi, costa 5 euro cad.",
       "luned\xc3\xac e venerd\xc3\xac sono liberi costa cinque euro cadauno"},
      {"Abito in P.za Garibaldi, fraz. Rossi. Poi parto.", "abito in piazza garibaldi frazione rossi / poi parto"},
      // So a square's wider kind (its letters and period were read).
      {"Persi in P.le Loreto e p.le Roma.", "persi in piazzale loreto e piazzale roma"},
      // A tax code's digits one by one (a count of billions was read), a panel's thickness before its number
      // (spelled, its period cut the sentence), a legion's numeral (the letter was read) and die after a word's
      // slash (the slash was named).
      {"C.F. 80012345678, codice fiscale 80012345678, MDF sp. 18 mm, la X Legio, 4 somministrazioni/die.",
       "ci effe otto zero zero uno due tre quattro cinque sei sette otto codice fiscale otto zero zero uno due tre "
       "quattro cinque sei sette otto emme di effe spessore diciotto millimetri la decima legio quattro "
       "somministrazioni al giorno"},
      // Two regiments' numbers of three digits (the first was gradi), a prescription's times a day (the slash
      // named, v spelled) and a line's passengers a day (pass. cut the sentence).
      // A division with its period after its number (its letters read and its period cut the sentence); div
      // alone stays.
      {"La 48\xc2\xaa Div. combatt\xc3\xa9 e il tag div no.",
       "la quarantottesima divisione combatt\xc3\xa9 e il tag div no"},
      {"Il 151\xc2\xb0 e 152\xc2\xb0 rgt., 1 cps 2 v/die e 1 v/die, 700.000 pass./giorno.",
       "il centocinquantunesimo e centocinquantaduesimo reggimento una capsula due volte al giorno e una volta al "
       "giorno settecentomila passeggeri al giorno"},
      // A military unit's battalion and regiment (spelled, each period cut the sentence), a parish notice's
      // holy things after S. (the letter was read), a filter's flow (the slash named, h spelled).
      {"Il 1\xc2\xb0 btg. del 9\xc2\xb0 rgt. sbarc\xc3\xb2, la S. Messa del S. Natale, S. Giovanni, 800 l/h.",
       "il primo battaglione del nono reggimento sbarc\xc3\xb2 la santa messa del santo natale san giovanni "
       "ottocento litri allora"},
      // The battalion's period before its name is the title's (it cut the sentence), and the pages' plural
      // before their numbers (pagg. was left unread and its period cut the sentence).
      {"Il Btg. \"Edolo\" fu decorato, vedi le pagg. 12 e 13.",
       "il battaglione edolo fu decorato vedi le pagine dodici e tredici"},
      // A letter's kind attention after alla (corrente anno was read) and an office's head before its name (its
      // letters read, its period cut the sentence); c.a. elsewhere stays the current year.
      {"Alla c.a. del Resp. Ufficio Acquisti, entro il c.a. e il resp. tecnico.",
       "alla cortese attenzione del responsabile ufficio acquisti entro il corrente anno e il responsabile tecnico"},
      {"Nei secc. XIX e XX la Soc. Bianchi cresce.",
       "nei secoli diciannovesimo e ventesimo la societ\xc3\xa0 bianchi cresce"},
      {"Dura 5 gg. e pesa 3 dl e 5 mld.", "dura cinque giorni e pesa tre decilitri e cinque miliardi"},
      // g. with its period after a count before a word that counts days is the day (grammi was said); before di
      // it stays the gram.
      {"Entro 3 g. lavorativi, 1 g. in meno, 100 g. di farina.",
       "entro tre giorni lavorativi un giorno in meno cento grammi di farina"},
      // Without its period before the kind of days alone (grammi was said); before in it stays the gram.
      {"Consegna in 1 g lavorativo o 3 g feriali, 100 g in una ciotola.",
       "consegna in un giorno lavorativo o tre giorni feriali cento grammi in una ciotola"},
      {"Aspetta 10 min. e 1 min. e 5 g e 1 l.", "aspetta dieci minuti e un minuto e cinque grammi e un litro"},
      // The grams written gr, with its period or without (its letters were spelled, the period cut the sentence);
      // alone gr stays its letters.
      {"Unisci 100 gr. di farina e 1 gr di sale.", "unisci cento grammi di farina e un grammo di sale"},
      // A potentiometer's taper after its value (the letters were read as a word, the period cut the sentence);
      // alone each stays as written.
      {"Trimmer 10k lin. e 47k log. nuovo, il log.",
       "trimmer diecimila lineare e quarantasettemila logaritmico nuovo il log"},
      // A label's ounces and fluid ounces after their count (oz was read as a word, fl spelled); fl elsewhere stays
      // its letters.
      {"Versa 12 fl. oz. di latte, 1 fl oz di panna e 8 oz di burro, non il fl.",
       "versa dodici once fluide di latte un oncia fluida di panna e otto once di burro non il effe elle"},
      {"La lettera g e la l, il min e il tot.", "la lettera gi e la elle il min e il tot"},
      // After a half the unit is one half of one: the letter units are
      // units there too, and all take the singular (it was mezzo elle,
      // mezzo chilogrammi).
      {"Servono mezzo l di latte e mezzo kg di farina.", "servono mezzo litro di latte e mezzo chilogrammo di farina"},
      {"Vedi il par. 3, all. 2, tot. 5 e il co. 4.",
       "vedi il paragrafo tre allegato due totale cinque e il comma quattro"},
      {"Come nei par. 2 e 3.", "come nei paragrafi due e tre"},  // after a plural's preposition
      // After a plural's article (paragrafo was read); without its period par is golf's (paragrafo was read).
      {"Vedi i par. 2 e 3; al par 72 ha chiuso con 66 colpi.",
       "vedi i paragrafi due e tre / al par settantadue ha chiuso con sessantasei colpi"},
      {"(v. art. 7)", "vedi articolo sette"},
      {"La par condicio vale un tot.", "la par condicio vale un tot"},
      {"Il 5 lug. 2027 e il 3 sett. 2027.",
       "il cinque luglio duemila ventisette e il tre settembre duemila ventisette"},
      // The hour, the tonne, the quintal and the million after a number,
      // singular after one; alone the letters.
      {"Dura 5 h e 1 h, pesa 3 t e 10 q.", "dura cinque ore e un ora pesa tre tonnellate e dieci quintali"},
      // After a half too, in the singular (mezza ti was read).
      {"Serve mezza t di sabbia e mezzo q di grano.",
       "serve mezza tonnellata di sabbia e mezzo quintale di grano"},
      {"Costa 2 mln di euro, poi 1 mln.", "costa due milioni di euro poi un milione"},
      {"La h e la t.", "la acca e la ti"},
      // The century before its Roman numeral, the second elsewhere.
      {"Nel sec. XX dura 5 sec. e 1 sec.", "nel secolo ventesimo dura cinque secondi e un secondo"},
      {"Spese escl. IVA, tutto incl. nel prezzo.", "spese escluso iva tutto incluso nel prezzo"},
      // With their period only: the least without a number before it, the
      // edition, the clause before its number (the first two ended the
      // sentence, the clause was spelled); without it the word, the
      // conjunction and the letter.
      {"Venerd\xc3\xac min. -3 \xc2\xb0" "C, max. 5 \xc2\xb0" "C.",
       "venerd\xc3\xac minima meno tre gradi celsius massima cinque gradi celsius"},
      {"Torino, ed. Einaudi, 1990.", "torino edizione einaudi mille novecentonovanta"},
      // Capitalised opening a line: the most before its number, the least
      // (each was the word, its period ending the sentence); Max before no
      // number is the name.
      {"Max. 3 persone. Min. 18 anni.", "massimo tre persone / minimo diciotto anni"},
      {"Max è arrivato e ho visto Max. Poi basta.", "max \xc3\xa8 arrivato e ho visto max / poi basta"},
      // Without its period only opening its sentence before a number (the name was read); after a word the name.
      {"Max 8 kg a persona. Ho dato a Max 5 euro.", "massimo otto chilogrammi a persona / ho dato a max cinque euro"},
      // Leaflets, recipes, finance and timetables: tablets after their
      // number, the terms, quanto basta, the expiry, genn. and febbr. as
      // months, and ed. before a building's letter (each was spelled and
      // cut the sentence, or read edizione).
      {"Assumere 1 cpr. al d\xc3\xac, poi 2 cpr. la sera (Scad.) e sale q.b.",
       "assumere una compressa al d\xc3\xac poi due compresse la sera scadenza e sale quanto basta"},
      {"Nel 2\xc2\xb0 quadr. e nel 1\xc2\xb0 trim., a genn. 2026 e il 3 febbr. 2027, ed. B.",
       "nel secondo quadrimestre e nel primo trimestre a gennaio duemila ventisei e il tre febbraio duemila "
       "ventisette edificio bi"},
      // A lone one before a month is the first day (il un febbraio was
      // read), as the numeric date says it; not before a word a month
      // begins.
      {"Dal 1 febbraio e il 1 maggio, 1 maggiorenne.", "dal primo febbraio e il primo maggio un maggiorenne"},
      // The first day of a span of days before their month (uno); the span of a month's days stays counted.
      {"Dal 1 al 5 maggio, dal 1 al 10 del mese.", "dal primo al cinque maggio dal uno al dieci del mese"},
      // So before a month's short form and its period (un ottobre was said); a tennis set's count stays one.
      {"Il 1 ott. si parte. Dal 1 al 5 nov. chiuso, vinto 1 set. a zero.",
       "il primo ottobre si parte / dal primo al cinque novembre chiuso vinto un set / a zero"},
      // Persons after their number, singular after one, and ed. before a
      // school subject its education (each was spelled or the edition).
      {"Dosi per 4 pers. o per 1 pers. e l'ora di ed. fisica.",
       "dosi per quattro persone o per una persona e lora di educazione fisica"},
      // A booking's guests written pax (the word was read as written); alone pax stays the word.
      {"Tavolo per 4 pax, barca per 1 pax, la pax romana.",
       "tavolo per quattro persone barca per una persona la pax romana"},
      // A disc jockey (its letters were read as a word) and a payslip's charges to the employee or the firm (the
      // slash was named).
      {"Suona il dj, poi un DJ set; contributi c/dip. e spese c/azienda.",
       "suona il dig\u00e8i poi un dig\u00e8i set / contributi a carico del dipendente e spese a carico dellazienda"},
      {"Vedi art. 5, c. 3 ed esco, poi 3 min di c.", "vedi articolo cinque comma tre ed esco poi tre minuti di ci"},
      // After a number, before none, c. is its cents (the letter was read); its period may end the sentence.
      {"Costa 15 c. e la busta 1 c. in pi\xc3\xb9. Poi 20 c. Basta.",
       "costa quindici centesimi e la busta un centesimo in pi\xc3\xb9 / poi venti centesimi / basta"},
      // After a telephone's word the digits are dialled, each by its name,
      // with the groups after them (a million was read); a count is not.
      {"Tel. 02 1234567, cell. 333 1234567 o fax 06 7654321.",
       "telefono zero due uno due tre quattro cinque sei sette cellulare tre tre tre uno due tre quattro cinque sei "
       "sette o fax zero sei sette sei cinque quattro tre due uno"},
      {"Ho 2 telefoni da 1234567 euro.",
       "ho due telefoni da un milione duecentotrentaquattromila cinquecentosessantasette euro"},
      // So is a prefix that begins with zero before a group (al n. 02 ...);
      // a zero's number alone is read as before.
      {"Chiamare il n. 02 8765432 dalle 08 alle 10.",
       "chiamare il numero zero due otto sette sei cinque quattro tre due dalle zero otto alle dieci"},
      // Invoices, timetables, school and legal text (each was spelled, or
      // read as a word whose period ended the sentence).
      {"Per Bologna C.le, a.a. 2026/2027, a 30 gg d.f.f.m. e poi basta.",
       "per bologna centrale anno accademico duemila ventisei barra obliqua duemila ventisette a trenta giorni data "
       "fattura fine mese e poi basta"},
      // The school year after an elided article; the capitals stay spelled, a club's.
      {"Per l'a.s. 2026/27 e nell'a.s. in corso tifo A.S. Roma.",
       "per lanno scolastico duemila ventisei ventisette e nellanno scolastico in corso tifo a esse roma"},
      {"Il Reg. UE 2016/679, gli artt. 1341 e 1342 c.c. e l'art. 575 c.p. valgono.",
       "il regolamento u e duemila sedici barra obliqua seicentosettantanove gli articoli mille trecentoquarantuno e "
       "mille trecentoquarantadue codice civile e larticolo cinquecentosettantacinque codice penale valgono"},
      // A form's model, a clinic, an ad's price and a spread's basis points
      // (spelled, or their periods ended the sentence).
      {"Il mod. F24 all'amb. 4, bici 350 € tratt. e spread a 180 p.b. oggi.",
       "il modello effe ventiquattro allambulatorio quattro bici trecentocinquanta euro trattabili e spread a "
       "centoottanta punti base oggi"},
      // A quote after an article or a possessive or opening a line, what is
      // expected after a noun (its period cut the sentence); before a capital
      // the period still ends it, and prev alone stays.
      {"Prev. n. 45, il ns. prev. n. 12, costo prev. 300 euro, arrivo prev. alle 10. Allego il prev. Il prev qui.",
       "preventivo numero quarantacinque il nostro preventivo numero dodici costo previsto trecento euro arrivo "
       "previsto alle dieci / allego il preventivo / il prev qui"},
      // A court's section, ruling and order, a concert's conductor, key and
      // opus (each was read as a word that cut the sentence, or spelled);
      // min. after a note is the minor key, elsewhere the least; Dir. before
      // no name and sent without its period stay.
      {"Sez. III, sez. A, sent. n. 12, ord. n. 5; Dir. Riccardo Muti, in do min. op. 67, il min. e I sent it.",
       "sezione terza sezione a sentenza numero dodici ordinanza numero cinque / direttore riccardo muti in do minore "
       "opus sessantasette il minimo e i sent it"},
      // Before what a phone plan's minutes are, min. is the minutes (the least was read); the page before is
      // precedente (its letters were read, the period cutting the sentence).
      {"Offerta con min. illimitati e 100 SMS, vedi la pag. prec. sopra.",
       "offerta con minuti illimitati e cento esse emme esse vedi la pagina precedente sopra"},
      // A vaccination, a hearing and an agenda (read as words or spelled, the periods cutting the sentence).
      {"Richiamo vacc. trivalente, ud. del 12/03/2027, o.d.g. allegato.",
       "richiamo vaccinazione trivalente udienza del dodici marzo duemila ventisette ordine del giorno allegato"},
      {"Il G.d.P. di Roma, R.G. n. 12, temp. rett. 38 gradi.",
       "il giudice di pace di roma ruolo generale numero dodici temperatura rettale trentotto gradi"},
      // An employee and the work before it, an anthology's authors, the outside and inside temperature and the
      // times before a slash (lavorativi and velocità were read, the letters spelled or read, the periods cutting the
      // sentence); dip and AA alone, and int. before a number, are left as they were.
      {"Il lav. dip. per 5 dip., AA. VV., temp. ext. 12 gradi, temp. int. 20, int. 5, 2 v./anno, un dip, 4 x AA.",
       "il lavoro dipendente per cinque dipendenti autori vari temperatura esterna dodici gradi temperatura interna "
       "venti interno cinque due volte allanno un dip quattro per doppia a"},
      // So is a ship's cabin a few words on; further on int. before a number stays the flat's.
      {"Traghetto, cabina 4 letti int., cabina ext. con oblò, int. 5.",
       "traghetto cabina quattro letti interna cabina esterna con oblò interno cinque"},
      // A cheese's months after its maturing; a height it matures at keeps the metre.
      {"Pecorino, stagionatura min. 24 m., stagionato a 800 m.",
       "pecorino stagionatura minimo ventiquattro mesi stagionato a ottocento metri"},
      // A customs code's kind and its number after cod. stay in its sentence.
      {"Voce cod. HS 8517.12 dichiarata.",
       "voce codice acca esse ottomila cinquecento diciassette punto dodici dichiarata"},
      // A flat's floor with no lift; a book's s.a. is left.
      {"Bilocale al 2° piano s.a., € 750/mese; Roma, s.a.",
       "bilocale al secondo piano senza ascensore settecentocinquanta euro al mese / roma esse a"},
      // A job advert's, a timetable's, a varnish's, a league table's and a charter's words (their letters read, the
      // periods cutting the sentence, the licence's letter and the society's capitals into sentences of their own).
      {"A t.d. o t.i., dipl. e esp. min. 2 anni, pat. B, II sem., congresso naz. SIC, essicc. 4 h, Diff. reti, "
       "skipper inc.",
       "a tempo determinato o tempo indeterminato diploma e esperienza minimo due anni patente bi secondo semestre "
       "congresso nazionale sic essiccazione quattro ore differenza reti skipper incluso"},
      {"Volo AZ 1234 part. 07:05 arr. 08:20.",
       "volo a zeta dodici trentaquattro partenza sette e cinque arrivo otto e venti"},
      // A prescription's sphere and cylinder before their dioptres, a pack and a length with no count, a best
      // before, a model's era, a rear and a receipt's total before the euro (letters read, periods cutting the
      // sentence); a post before no number stays the word.
      {"OD sf. -1,25 cil. -0,50, conf. da 100 pz, lungh. 14 cm, ep. IV, post. 2,1 bar, tot. \xe2\x82\xac 5, il post.",
       "od sfera meno uno virgola venticinque cilindro meno zero virgola cinquanta confezione da cento pezzi lunghezza "
       "quattordici centimetri epoca quarta posteriore due virgola uno bar totale cinque euro il post"},
      {"Da consumarsi pref. entro il 03/2028.", "da consumarsi preferibilmente entro il marzo duemila ventotto"},
      // A drug's group before its Roman numeral (spelled, the period cutting the sentence); after a count the gram.
      {"Farmaci di gr. IV e 100 gr. di farina.", "farmaci di gruppo quarto e cento grammi di farina"},
      // magg. before no name is May after di and a surcharge elsewhere, b. before a name a result's batte (the rank
      // and the letter were read); the rank before its name and a corner's b. stay.
      {"Il 3 di magg., con magg. del 20%, il magg. Rossi; Sinner b. Alcaraz, firma in b. a d.",
       "il tre di maggio con maggiorazione del venti per cento il maggiore rossi / sinner batte alcaraz firma in basso "
       "a destra"},
      // Letters that count only before a number before its n. or nr. too (they were left, the period cutting the
      // sentence).
      {"Vai all'amb. n. 3, int. nr. 5, all. n. 2.",
       "vai allambulatorio numero tre interno numero cinque allegato numero due"},
      // A statement's value date before its day, after an amount too (the set's valori was read); a set's values
      // after their count stay.
      {"Addebito 45,00 \xe2\x82\xac val. 10/01/2027, bonifico val. 12/01/2027, serie di 6 val. nuovi.",
       "addebito quarantacinque euro valuta dieci gennaio duemila ventisette bonifico valuta dodici gennaio duemila "
       "ventisette serie di sei valori nuovi"},
      // A transfer's payer before the name (the order was read and the name cut off); before a number the order.
      {"Bonifico ord. Rossi M. e ord. n. 56.", "bonifico ordinante rossi emme e ordinanza numero cinquantasei"},
      // A sphere after its plus, the times before how often, a class after an ordinal or before its number, January
      // after di, the next, an office's words, a level, cabins, penalties and a watch's atmospheres (the letters
      // read or spelled, vedi, centilitri and generale said, the periods cutting the sentence).
      {"Lente sf. +1,50, 2 v. al giorno, viti cl. 8.8, 1\u00aa cl., 75 cl., la rata di gen., sab. succ., impiegato "
       "amm.vo, liv. 3, 2 cab., 3 rig., 5 ATM.",
       "lente sfera pi\u00f9 uno virgola cinquanta due volte al giorno viti classe otto punto otto prima classe "
       "settantacinque centilitri la rata di gennaio sabato successivo impiegato amministrativo livello tre due cabine "
       "tre rigori cinque atmosfere"},
      // Right after an elided article the letters are a name, whatever number came before (atmosfere was said).
      {"La linea 90 dell'ATM.", "la linea novanta della ti emme"},
      // A varifocal lens's addition and a prescription's capitalised sphere and cylinder before their dioptres
      // (read as a word or spelled, the period cutting the sentence); add. before a region's word stays the tax.
      {"Lenti add. +2,00, Sf. -1,25 Cil. -0,50, add. reg.",
       "lenti addizione pi\u00f9 due virgola zero zero sfera meno uno virgola venticinque cilindro meno zero virgola "
       "cinquanta addizionale regionale"},
      // A bank's fee before no name (the title was read); before a name the title stays.
      {"Comm. prelievo 2 \xe2\x82\xac, 1 \xe2\x82\xac di comm. e il Comm. Rossi.",
       "commissione prelievo due euro un euro di commissione e il commendatore rossi"},
      // A President's decree and a court before its town (spelled, or read as a word that cut the sentence), a
      // find's height and width before their number, and an ampere's amount before con (the letter was said).
      {"Il D.P.R. 445/2000, Trib. Milano; alt. 65 cm, largh. 40 cm, presa da 16 A con cavo.",
       "il decreto del presidente della repubblica quattrocentoquarantacinque barra obliqua duemila tribunale milano / "
       "altezza sessantacinque centimetri larghezza quaranta centimetri presa da sedici ampere con cavo"},
      // So before a length's unit written first (each was read as a word that cut the sentence, prof. as the
      // professor).
      // A stone's carats before or after its weight (spelled, the period cutting the sentence) and a width
      // written larg. (read as a word that cut the sentence); the coach's ct stays spelled.
      {"Brillante ct. 0,50, diamante 1 ct, mobile larg. 80 cm, il ct.",
       "brillante carati zero virgola cinquanta diamante un carato mobile larghezza ottanta centimetri il ci ti"},
      {"Vaso alt. cm 45, largh. cm 30, prof. cm 20, sp. mm 18.",
       "vaso altezza centimetri quarantacinque larghezza centimetri trenta profondit\xc3\xa0 centimetri venti spessore "
       "millimetri diciotto"},
      // A solution's concentration before its figure (its letters were read and the period cut the sentence);
      // before no number conc. keeps its letters.
      {"Soluzione conc. 10%, Conc. 5 g e succo conc.",
       "soluzione concentrazione dieci per cento concentrazione cinque grammi e succo conc"},
      // So a share's change before its figure, signed or not; before no number var. keeps its letters (and its
      // period may end the sentence).
      {"Enel var. +0,42%, Eni Var. -1,2% e una var. locale.",
       "enel variazione pi\xc3\xb9 zero virgola quarantadue per cento eni variazione meno uno virgola due per cento e "
       "una var / locale"},
      // Before a name var. is a seed's variety and Rist. a restaurant, also before the capital preposition or
      // article its name opens with (the letters were read or the reprint said, and the period cut the sentence).
      {"Lattuga var. Gentilina, cena al Rist. Da Mario e al Rist. Bianchi.",
       "lattuga variet\xc3\xa0 gentilina cena al ristorante da mario e al ristorante bianchi"},
      // A garment's size with its period, before its letters or its number (its letters were spelled and the
      // period cut the sentence); the news without it stays spelled.
      {"Maglia tg. M, tg. XL o tg. 42, dopo il tg delle 20.",
       "maglia taglia emme taglia ics elle o taglia quarantadue dopo il ti gi delle venti"},
      // A timetable's afternoon (its letters were read and the period cut the sentence), a gold's carats and a
      // wind's knots (spelled).
      {"Aperto gio. pom. 15-18, anello in oro giallo 18 kt, vento 15 kt.",
       "aperto gioved\xc3\xac pomeriggio quindici trattino diciotto anello in oro giallo diciotto carati vento "
       "quindici nodi"},
      // A meeting's call after its ordinal (its letters were read and the period cut the sentence).
      {"Assemblea in 1\xc2\xaa conv. ore 20 e in 2\xc2\xaa conv. ore 21.",
       "assemblea in prima convocazione ore venti e in seconda convocazione ore ventuno"},
      // A citation's court and section, and a find's diameter (each was read as a word that cut the sentence);
      // without their period cost and pen stay words.
      {"Cass. civ., Sez. III; Cass. pen. n. 5; la Corte cost. con la sent. 242/2019, diam. 14 cm; il cost e la "
       "pen rotta.",
       "cassazione civile sezione terza / cassazione penale numero cinque / la corte costituzionale con la sentenza "
       "duecentoquarantadue barra obliqua duemila diciannove diametro quattordici centimetri / il cost e la pen "
       "rotta"},
      // Basis points without their periods after a number, and a bank account (spelled, c/c its slash's name).
      {"Spread a 145 pb, il pb, e accredito sul c/c.",
       "spread a centoquarantacinque punti base il pi bi e accredito sul conto corrente"},
      // h before a clock's hour is ore (its letter's name was read); the
      // identity document and the formal addressee (the period of doc.
      // ended the sentence, S.V. was spelled).
      {"Il 3 aprile h 15, alle h. 18.30, per 5 h, il doc. d'identit\xc3\xa0 della S.V. oggi.",
       "il tre aprile ore quindici alle ore diciotto e trenta per cinque ore il documento didentit\xc3\xa0 della "
       "signoria vostra oggi"},
      // Horsepower after a number only: alone CV is the curriculum, spelled.
      {"Ha 115 CV e 1 CV, e il CV va inviato.", "ha cento quindici cavalli e un cavallo e il ci vu va inviato"},
      // Astronomical units and a gas bill's standard cubic metres after their number (spelled); alone spelled.
      {"A 0,3 UA, 120 Smc e 1 Smc, la UA.",
       "a zero virgola tre unit\xc3\xa0 astronomiche centoventi standard metri cubi e uno standard metro cubo la u a"},
      // A business letter's yours and ours (Vs. was versus, ns. spelled
      // and its period ended the sentence), the protocol and the VAT
      // number; the small vs is still versus.
      {"Vs. rif. del 12/11, ns. prot. n. 345, P.IVA 123, Juve vs Milan.",
       "vostro riferimento del dodici barra obliqua undici nostro protocollo numero trecentoquarantacinque partita iva "
       "centoventitr\xc3\xa9 juve contro milan"},
      // They agree with the article before them.
      {"La Vs. offerta, le ns. richieste e i Vs. uffici.", "la vostra offerta le nostre richieste e i vostri uffici"},
      // A nun's title and a spare part's front and sides (spelled, and the
      // period cut the sentence).
      {"Sr. Maria e il paraurti ant. dx, lo specchietto sx.",
       "suor maria e il paraurti anteriore destro lo specchietto sinistro"},
      // After a or da the side is the direction (the part's destro, sinistro was said), and ds. a corner's
      // (spelled).
      {"Scorri da sx a dx, firmato in basso a ds.", "scorri da sinistra a destra firmato in basso a destra"},
      // A ticket's presale fee (spelled).
      {"Biglietti da 45 \u20ac + d.p. in cassa.",
       "biglietti da quarantacinque euro pi\xc3\xb9 diritti di prevendita in cassa"},
      // Digits written between letters, a capital after them, are a code's,
      // each by its name (a tax code's groups read as amounts); a model's
      // one letter, a number after a written blank or before no capital
      // keep their numbers.
      {"CF RSSMRA85T10A562S, targa AB123CD, modello X200S, 12GB e l'F35.",
       "ci effe erre esse esse emme erre a otto cinque ti uno zero a cinque sei due esse targa a bi uno due tre ci "
       "di modello ics duecento esse dodici gigabyte e leffe trentacinque"},
      // So does a tyre's width after the x its size is joined by (it was due cinque ci).
      {"Pneumatici 700x25C e 700X28C.", "pneumatici settecento per venticinque ci e settecento per ventotto ci"},
      // Six digits or more ending a code after its split letters are its
      // digits too (a parcel's number read ten billion and more); fewer after
      // split letters are counted.
      {"Collo 1Z999AA10123456784, 3x100 e 12GB500.",
       "collo uno zeta nove nove nove a a uno zero uno due tre quattro cinque sei sette otto quattro tre per cento e "
       "dodici gi bi cinquecento"},
      // One glued to a lone capital no abbreviation reads is plain, the letter a code's or a class's (it
      // agreed with the letter's name: una zeta, un bi); a unit's letter keeps the short one.
      {"Il codice 1Z, la classe 1B e 1W.", "il codice uno zeta la classe uno bi e un watt"},
      // So is a unit's capital between the one and further digits, a diode's code (un enne was said).
      {"Il diodo 1N4007 e 1N.", "il diodo uno enne quattromila sette e un enne"},
      // Letters split from their digits at the text's start have nothing
      // before them to ask of.
      {"Cos5 miliardi.", "cos cinque miliardi"},
      // A fraction written alone is read as after a whole number (the slash
      // was named); after an article it may be a date, and a denominator of
      // one is none.
      {"Aggiungere 1/4 di tazza, 3/4 del totale e 2 1/2 litri, il 3/4 e 5/1.",
       "aggiungere un quarto di tazza tre quarti del totale e due e un mezzo litri il tre barra obliqua quattro e "
       "cinque barra obliqua uno"},
      // A half alone before the word it halves agrees with it (it was un mezzo tazza); after a number or with
      // no word after it the fraction's un mezzo stays.
      {"Aggiungi \u00bd tazza di latte, \u00bd kg di farina e \u00bd cucchiaino; il voto \u00e8 \u00bd.",
       "aggiungi mezza tazza di latte mezzo chilogrammo di farina e mezzo cucchiaino / il voto \u00e8 un mezzo"},
      // So does a half written with a slash (un mezzo tazza was said), and a half before a dose's feminine short
      // form (mezzo compressa was said); after a number it stays un mezzo.
      {"Aggiungi 1/2 tazza e 1/2 cucchiaino, prendi 1/2 cpr e \u00bd cps, poi 2 1/2 litri.",
       "aggiungi mezza tazza e mezzo cucchiaino prendi mezza compressa e mezza capsula poi due e un mezzo litri"},
      // A dog show's grade before its place and its certificate (the letters were spelled, ecc said, CAC read as a
      // word); before no number ECC and ecc. stay.
      {"Rex, ECC 1 CAC, e Fido, Ecc. 2, poi mele, pere ecc. e altro.",
       "rex eccellente uno ci a ci e fido eccellente due poi mele pere eccetera e altro"},
      // A film's age limit before its number (spelled); before none VM stays.
      {"Durata 148', V.M. 14, VM 18 e la VM.",
       "durata centoquarantotto minuti vietato ai minori di quattordici vietato ai minori di diciotto e la vu emme"},
      // A pack's expiry before its date (the word was read); before none Exp stays.
      {"Exp 11/27 e EXP 03/2028, il livello Exp.",
       "scadenza novembre ventisette e scadenza marzo duemila ventotto il livello exp"},
      // Glued to its number too (spelled, vu emme quattordici), and a guest house's sign in English (its
      // sign was named).
      {"Film VM14 e VM18, un B&B in centro.",
       "film vietato ai minori di quattordici e vietato ai minori di diciotto un bed end br\xc3\xa8kfast in centro"},
      // A youth team's age class (the letter was spelled); U before another number stays the letter.
      {"Categoria U17 maschile, la U21, gli U8 e gli U2.",
       "categoria under diciassette maschile la under ventuno gli under otto e gli u due"},
      // The head before a name, direct after a journey's noun, a shop after an article and a test's negative
      // result, the Mozart catalogue's number (each was read as a word whose period cut the sentence, or
      // spelled); dir. elsewhere stays.
      // A timeline's capitalised century, bottles after their number, a clause's letter and the ministerial
      // decree (each cut the sentence or was spelled); a one after the label it numbers is plain (comma una
      // lettera a).
      {"Sec. XV, 3 bott. e 1 bott., art. 2 c. 1 lett. a) del D.M. 12/2020 e il binario 1.",
       "secolo quindicesimo tre bottiglie e una bottiglia articolo due comma uno lettera a del decreto ministeriale "
       "dodici barra obliqua duemila venti e il binario uno"},
      // A one written against letters is the name's, plain (a una chiusa, la effe una); one the writer set
      // apart from its letter, before a unit's or after a sign, agrees.
      {"La A1 chiusa, la F1 2026, Rai1 ora, la A 1 ora e 1W.",
       "la a uno chiusa la effe uno duemila ventisei rai uno ora la a un ora e un watt"},
      // A one after a run of blanks is the writer's, as after one blank (uno casa was read; admission writes
      // a rating's stars as these words between blanks of its own, and a uno stella was said); a road's one
      // stays plain.
      {"Ho  1 casa, voto  1 stella su 3 e A1 chiusa.",
       "ho una casa voto una stella su tre e a uno chiusa"},
      // So it is after a code's letter between digits (uno a una chiusa was read), also opening the text; a
      // size's x and a clock's seconds keep the short one.
      {"1A1 chiusa, aula 2B1 aperta, 2x1 persona, alle 08:00:01.",
       "uno a uno chiusa aula due bi uno aperta due per una persona alle otto e un secondo"},
      {"Bianchi a +1'12\", poi -1 ora.", "bianchi a pi\xc3\xb9 un minuto dodici secondi poi meno un ora"},
      {"Il dir. Rossi, volo dir. per Roma, il neg. in centro, HIV neg. e il K. 467 di Mozart, KV 622. Il dir. Poi.",
       "il direttore rossi volo diretto per roma il negozio in centro hiv negativo e il kochel "
       "quattrocentosessantasette di mozart kochel seicentoventidue / il dir / poi"},
      // The invoice's date and the codes of procedure (spelled).
      {"Scadenza 30 gg d.f., art. 360 c.p.c. e c.p.p.",
       "scadenza trenta giorni data fattura articolo trecentosessanta codice di procedura civile e codice di "
       "procedura penale"},
      // Two numbers joined by the x alone are a size, per (the x was its letter); x after one number stays.
      {"Foto 20x30 cm, viti 4x30, un 4X4, 2,5x3 m e 2x.",
       "foto venti per trenta centimetri viti quattro per trenta un quattro per quattro due virgola cinque per tre "
       "metri e due ics"},
      // The prime after a number is the minutes' (it was passed over);
      // after an articled preposition the match's minute is said bare.
      {"Con 20' di ritardo, dopo 1', al 90' e 10'000.",
       "con venti minuti di ritardo dopo un minuto al novanta e dieci zero zero zero"},
      // After a container's or a boat's word, or da or di after it, the prime is the feet (minuti was said).
      {"Un container 40', uno da 20' e una barca di 32'.",
       "un container quaranta piedi uno da venti minuti e una barca di trentadue piedi"},
      // A race's seconds and hundredths (or a lap's thousandths) about the
      // double prime: the mark was unsaid, the numbers ran together.
      {"In 37\"95, Bolt in 9\"58, pole in 1'29\"345, un 6\" e 9\"5812.",
       "in trentasette secondi e novantacinque centesimi bolt in nove secondi e cinquantotto centesimi pole in un "
       "minuto ventinove secondi e trecentoquarantacinque millesimi un sei pollici e nove cinquemila ottocento "
       "dodici"},
      // A whole number's fraction counts the inches as well.
      {"Un tubo da 1\xc2\xbd\" nuovo.", "un tubo da uno e un mezzo pollici nuovo"},
      // After a finisher's verb the prime is the minutes' (it was unsaid); after an article the match's minute.
      {"Imbarco chiuso 20' prima, \xc3\xa8 arrivato 5' dopo, al 90'.",
       "imbarco chiuso venti minuti prima \xc3\xa8 arrivato cinque minuti dopo al novanta"},
      // Hundredths of zeros go unsaid (zero zero centesimi was read).
      {"Record in 3'26\"00 e in 1\"00, poi 9\"98.",
       "record in tre minuti ventisei secondi e in un secondo poi nove secondi e novantotto centesimi"},
      // With no hundredths the mark is the seconds' after a time's minutes or
      // a rest (it was unsaid); a pace's round minutes drop their zeros and
      // its slash is al (zero zero barra obliqua chilometri); elsewhere the mark is the inch (it was unsaid),
      // decimals and all, and a quotation's closing quote none.
      {"Recupero 90\", riposo 1\", ritmo 5'00\"/km, poi 4'45\"/km e 5'30\" al km, schermo 6\", in 10'00\"95.",
       "recupero novanta secondi riposo un secondo ritmo cinque minuti al chilometro poi quattro minuti "
       "quarantacinque secondi al chilometro e cinque minuti trenta secondi al chilometro schermo sei pollici in dieci "
       "minuti zero zero secondi e novantacinque centesimi"},
      // The seconds' zero before their one digit goes unsaid (zero otto secondi).
      {"Chiude in 4h12'08\", poi 12'01\" e recupero 05\".",
       "chiude in quattro ore e dodici minuti otto secondi poi dodici minuti un secondo e recupero cinque secondi"},
      // So is a drying time's (inches were said).
      {"Asciugatura 60\", poi asciugatura 1\".", "asciugatura sessanta secondi poi asciugatura un secondo"},
      {"Display da 6,5\", un cavo da 1\" e disse \"ho 5\".",
       "display da sei virgola cinque pollici un cavo da un pollice e disse ho cinque"},
      // A time with its tenths after in is the seconds it took (pollici was said); a whole number after in is
      // the inch's still.
      {"Da 0-100 in 8,6\" netti, da 0 a 100 km/h in 3,2\", tv in 55\".",
       "da zero trattino cento in otto virgola sei secondi netti da zero a cento chilometri orari in tre virgola "
       "due secondi tiv\xc3\xb9 in cinquantacinque pollici"},
      // A rating's slash before the stars or after the word for a score is su (barra obliqua); a law's stays.
      {"Hotel 4/5 stelle, 4,5/5 stelle, voto 8/10 e il Reg. UE 2016/679.",
       "hotel quattro su cinque stelle quattro virgola cinque su cinque stelle voto otto su dieci e il regolamento u "
       "e duemila sedici barra obliqua seicentosettantanove"},
      // So an escape room's difficulty (quattro quinti was read).
      {"Sala 2, livello difficolt\xc3\xa0 4/5.", "sala due livello difficolt\xc3\xa0 quattro su cinque"},
      // The word for a score may stand a few words before it (the slash was named); beyond them it asks nothing.
      {"Il voto finale \xc3\xa8 95/100; il voto \xc3\xa8 alto per il 5/6 maggio.",
       "il voto finale \xc3\xa8 novantacinque su cento / il voto \xc3\xa8 alto per il cinque barra obliqua sei maggio"},
      // Not before a day and a month after a date's article (su was said); the date without its year is read as
      // its numbers are.
      {"Il voto del 12/11 fu chiaro, il voto del 9/10 stelle.",
       "il voto del dodici barra obliqua undici fu chiaro il voto del nove su dieci stelle"},
      // So may a review's verb (the slash was named).
      {"Il gioco ottiene un 9/10 e merita un 8/10.", "il gioco ottiene un nove su dieci e merita un otto su dieci"},
      // So may a review site's score, its name before it (the slash was named).
      {"Metacritic di 88/100, un metascore di 75/100.",
       "metacritic di ottantotto su cento un metascore di settantacinque su cento"},
      // A degree's mark out of 110 is su whatever the words about it; other three-digit pairs keep the slash.
      {"Laurea con 110/110 e lode, poi 105/110; linea 110/220 V, codice 120/110.",
       "laurea con cento dieci su cento dieci e lode poi centocinque su cento dieci / linea cento dieci barra obliqua "
       "duecentoventi volt codice centoventi barra obliqua cento dieci"},
      // An exam's mark out of 30 from the pass mark up and a score with decimals are su too (barra obliqua); a
      // span of days before its month and a mark below the pass keep the slash; a school mark between two marks
      // after its subject is the two marks (sei settimi), a fraction elsewhere stays.
      {"Ho preso 27/30 all'esame, 30/30 e lode, 8,5/10 in latino, 12/30 no, dal 27/30 giugno.",
       "ho preso ventisette su trenta allesame trenta su trenta e lode otto virgola cinque su dieci in latino "
       "dodici barra obliqua trenta no dal ventisette barra obliqua trenta giugno"},
      {"In inglese 6/7, in storia 5/8 e 3/4 di torta.",
       "in inglese sei sette in storia cinque ottavi e tre quarti di torta"},
      // So are a bike's chainrings after their word, the big one first (the slash was named); the small one first
      // keeps its reading.
      {"Rapporto 50/34, guarnitura 53/39 e rapporto 34/50.",
       "rapporto cinquanta trentaquattro guarnitura cinquantatr\xc3\xa9 trentanove e rapporto trentaquattro barra "
       "obliqua cinquanta"},
      // A tennis match's sets written with slashes one beside another are each two numbers (fractions were read,
      // the next joined with e as a whole number's); a lone one, or two fractions side by side, stay fractions.
      {"Sinner batte Medvedev 6/3 6/4 7/6, vince 6/4 7/5; pari a 6/4 del totale, misura 1/2 3/4.",
       "sinner batte medvedev sei tre sei quattro sette sei vince sei quattro sette cinque / pari a sei quarti del "
       "totale misura un mezzo tre quarti"},
      // A university with its period, before a name too (its letters were read and the period cut the sentence).
      {"Il prof. Neri (Univ. di Padova) e l'Univ. Bocconi, la univ di Roma.",
       "il professor neri universit\xc3\xa0 di padova e luniversit\xc3\xa0 bocconi la univ di roma"},
      // A stamp's catalogue with its period before the catalogue's name (cat, its period cutting the sentence).
      {"Usato, cat. Sassone n. 11, Cat. Unificato 12 e il cat di casa. Vedi il cat. Poi basta.",
       "usato catalogo sassone numero undici catalogo unificato dodici e il cat di casa / vedi il catalogo / poi "
       "basta"},
      // Before a year c. is circa (comma); a law's comma stays. A prescription's drops and a flow (spelled; the
      // slash was named).
      {"Dipinta c. 1503, art. 3 c. 2; 10 gtt e 1 gtt, 300 m\u00b3/s e 1 m\u00b3/s.",
       "dipinta circa mille cinquecentotr\xc3\xa9 articolo tre comma due / dieci gocce e una goccia trecento metri "
       "cubi al secondo e un metro cubo al secondo"},
      // So a pump's flow an hour (the slash was named).
      {"Portata 0,6 m\u00b3/h e 1 mc/h.", "portata zero virgola sei metri cubi allora e un metro cubo allora"},
      // A knitting pattern's stitches after its verb and their count (metri); m. elsewhere stays the metre.
      {"Avviare 80 m. e diminuire 1 m., poi nuotare 20 m. e correre 5 m.",
       "avviare ottanta maglie e diminuire una maglia poi nuotare venti metri e correre cinque metri"},
      // So after the pattern's word a few words before (metri), and its single crochets and increases after their
      // count (spelled, read as a word).
      {"Giro 3 con 2 m.b. e 3 aum., fino a fine giro (24 m.).",
       "giro tre con due maglie basse e tre aumenti fino a fine giro ventiquattro maglie"},
      // Its rows after their count and the verb, f. with its period (the letter was read), and the rib's stitches
      // after coste (a fraction, due mezzi); elsewhere f. stays the letter, and costa costs.
      {"Lavorare 4 f. a coste 2/2, poi lavorare 1 f. a coste 1/1. Il 4 f. di Rossi costa 1/2 del prezzo.",
       "lavorare quattro ferri a coste due e due poi lavorare un ferro a coste uno e uno / il quattro effe di rossi "
       "costa mezzo del prezzo"},
      // A blood pressure after its word is su too; a law's three digits stay. A prescription's Latin die after the
      // slash is times a day (it was named and die said), once after one, only as a whole word; the x between the
      // dose and its times is per (it was the letter).
      {"La pressione 120/80, pressione arteriosa 135/85, la legge 120/80; 1 compressa 2/die, 3/DIE e 2/dieci.",
       "la pressione centoventi su ottanta pressione arteriosa centotrentacinque su ottantacinque la legge centoventi "
       "barra obliqua ottanta / una compressa due volte al giorno tre volte al giorno e due barra obliqua dieci"},
      // A ski report's open runs and lifts out of all right after their word are su (the slash was named); more
      // open than all keep the slash.
      {"Impianti aperti 12/15, piste aperte 40/35.",
       "impianti aperti dodici su quindici piste aperte quaranta barra obliqua trentacinque"},
      {"Assumere 1 cpr x 3/die e 1 cps 1/die.",
       "assumere una compressa per tre volte al giorno e una capsula una volta al giorno"},
      // A trail's climb, a tide's coefficient, a booking, a tax form and a film's age limit (their letters were
      // read and the period cut the sentence or they were spelled), and a toll-free number (the letter).
      {"Disl. 850 m; Coeff. di marea 95; ritiro su pren. al n. verde 800; Mod. 730; sala 3, v.m. 14.",
       "dislivello ottocentocinquanta metri / coefficiente di marea novantacinque / ritiro su prenotazione al numero "
       "verde otto zero zero / modello settecentotrenta / sala tre vietato ai minori di quattordici"},
      // A cinema's air conditioning after aria (condominiali was read), a payslip's employee number and a match won
      // after extra time (their letters were read or spelled); the building's costs keep condominiali.
      {"Sala con aria cond., spese cond. incluse, matr. 00123, Italia-Francia 2-1 d.t.s.",
       "sala con aria condizionata spese condominiali incluse matricola zero zero uno due tre italia francia due a "
       "uno dopo i tempi supplementari"},
      // A mountain hut after an articled preposition (the reference was read), whose period may end the sentence;
      // before a number, or opening a line, rif. stays the reference.
      {"Acqua al rif., dal rif. si sale; al rif. 12, Rif. pratica 3; arrivo al rif. Poi si scende.",
       "acqua al rifugio dal rifugio si sale / al riferimento dodici riferimento pratica tre / arrivo al rifugio / "
       "poi si scende"},
      // A payslip's overtime, agreeing with the hours before it, and the hours of a week (its letters were read and
      // the period cut the sentence, or the month was read); after a day sett. stays the month.
      {"Ore straord. 12 h, lavoro straord. festivo, 38 h sett. e 40 ore sett., il 4 sett.",
       "ore straordinarie dodici ore lavoro straordinario festivo trentotto ore settimanali e quaranta ore "
       "settimanali il quattro settembre"},
      // A payslip's surcharges and household (their letters were read and the period cut the sentence); reg. and
      // fam. elsewhere are left.
      {"Add. reg. 28 euro, addizionale com. 9 euro, nucleo fam. di 3, la reg. del 5.",
       "addizionale regionale ventotto euro addizionale comunale nove euro nucleo familiare di tre la reg / del "
       "cinque"},
      // A code after cod.: its period ends no sentence before the code's capital (it cut the sentence).
      {"Esenzione cod. E01, il cod. AB123; inserire il cod. Poi premere.",
       "esenzione codice e zero uno il codice a bi centoventitr\xc3\xa9 / inserire il codice / poi premere"},
      // A training's rest before its time (its letters were read and the period cut the sentence).
      {"Ripetute 10 x 400 m rec. 90\", poi 5 x 1000 m rec. 2'.",
       "ripetute dieci per quattrocento metri recupero novanta secondi poi cinque per mille metri recupero due "
       "minuti"},
      // A recipe's sachets and spoons and a shop's packs after their count (their letters were read and the period
      // cut the sentence); with no count conf. is left.
      {"Unire 1 bust. di lievito, 2 cucch. di zucchero e 1 cucch. di olio, per 3 conf. da 6.",
       "unire una bustina di lievito due cucchiai di zucchero e un cucchiaio di olio per tre confezioni da sei"},
      // A recipe's preparation, a listing's original language and subtitles, and a tablet written cp after its
      // count (their letters were read, the period cut the sentence, or they were spelled); alone cp is spelled.
      {"Tempo di prep. 20 min; film in lingua orig. con sott. ita.; 1 cp ogni 12 h, 2 cp al giorno, il cp.",
       "tempo di preparazione venti minuti / film in lingua originale con sottotitoli italiano / una compressa ogni "
       "dodici ore due compresse al giorno il ci pi"},
      // A flat's floor after its ordinal and its lift, and a height's quota before its number (the letters were
      // read); before a number p. stays the page and after one q. the quintals.
      {"Bilocale al 2\xc2\xb0 p. con asc., arrivo a q. 1.980 m, resa 80 q. per ettaro, vedi il secondo p. 12.",
       "bilocale al secondo piano con ascensore arrivo a quota mille novecentoottanta metri resa ottanta quintali "
       "per ettaro vedi il secondo pagina dodici"},
      // A match's half after its minute or del (the letters were spelled); p.t. elsewhere the ground floor, and s.t.
      // elsewhere its letters.
      {"Gol al 23' del p.t. e al 12' s.t., nel p.t. meglio; ufficio al p.t., firma s.t. sul foglio.",
       "gol al ventitr\xc3\xa9 del primo tempo e al dodici secondo tempo nel primo tempo meglio / ufficio al piano "
       "terra firma esse ti sul foglio"},
      // A dose's way in (the letters were spelled); a period after it ends the sentence where a capital follows.
      {"Vaccino, 1 ml s.c., poi 2 ml i.m. e 5 mg e.v. Poi basta.",
       "vaccino un millilitro sottocute poi due millilitri intramuscolo e cinque milligrammi endovena / poi basta"},
      // A cooperative's short forms (spelled, the first period cut the sentence): the short one's period ends no
      // sentence, the long one's may. A label's alcohol by volume (alc. was read, its period cut the sentence).
      {"La S.c. Rossi e la Edilcoop S.c.r.l. di Roma, poi la Agricoop S.c.r.l. Poi basta.",
       "la societ\xc3\xa0 cooperativa rossi e la edilcoop societ\xc3\xa0 cooperativa a responsabilit\xc3\xa0 limitata "
       "di roma poi la agricoop societ\xc3\xa0 cooperativa a responsabilit\xc3\xa0 limitata / poi basta"},
      // The long form with a blank before the liability (c.a was read as corrente anno, r.l. spelled); r.l. after
      // no cooperative's a stays spelled.
      {"Rossi S.c.a r.l. di Roma, la Edilcoop S.c. a r.l. e il r.l.",
       "rossi societ\xc3\xa0 cooperativa a responsabilit\xc3\xa0 limitata di roma la edilcoop societ\xc3\xa0 "
       "cooperativa a responsabilit\xc3\xa0 limitata e il erre elle"},
      // A small m before a distance with its thousands' period is the metres (the letter was read); before another
      // number, or in capitals, the letter stays.
      {"Corsa n. 3, m 1.600; rifugio a m 2.350; la lettera m 5 e il punto M 1.600.",
       "corsa numero tre metri mille seicento / rifugio a metri duemila trecentocinquanta / la lettera emme cinque e "
       "il punto emme mille seicento"},
      // A bet's odds after their word are said with a (the slash was named); below one a share's fraction stays.
      {"Corsa n. 3, quota 5/1, il favorito quotato 11/4; la quota 2/3 del capitale.",
       "corsa numero tre quota cinque a uno il favorito quotato undici a quattro / la quota due terzi del capitale"},
      // A phone's memory and storage before their unit are the two amounts with e (the slash was named); a digit
      // over a digit stays a fraction.
      {"Il telefono ha 8/256 GB, il tablet 12/512 GB; costa 1/2 TB.",
       "il telefono ha otto e duecentocinquantasei gigabyte il tablet dodici e cinquecento dodici gigabyte / costa "
       "mezzo terabyte"},
      // A catalogue's height after its figure before its unit is the unit di altezza (the hours were read); before
      // another word the hours stay.
      {"Tavolo 80 x 40 x 75 h cm, lampada 1 h cm e 300 h mm; lavora 8 h al giorno.",
       "tavolo ottanta per quaranta per settantacinque centimetri di altezza lampada un centimetro di altezza e "
       "trecento millimetri di altezza / lavora otto ore al giorno"},
      // A race's gap after its word or after a rider's name and a is in seconds (inches were said); after a noun or
      // the sentence's first word the inch stays.
      {"Rossi primo, Bianchi a 15\", distacco di 20\", ritardo 8\"; un televisore a 32\". Televisore a 32\".",
       "rossi primo bianchi a quindici secondi distacco di venti secondi ritardo otto secondi / un televisore a "
       "trentadue pollici / televisore a trentadue pollici"},
      // So after a finisher's place and a, the place an ordinal after the finisher's verb in the present too (due
      // gradi a tre pollici were said); a forecast's degree stays.
      {"Rossi chiude 2\xc2\xb0 a 3\" dal vincitore, Verdi arriva 3\xc2\xb0 a 12\"; la minima chiude a 2\xc2\xb0.",
       "rossi chiude secondo a tre secondi dal vincitore verdi arriva terzo a dodici secondi / la minima chiude a due "
       "gradi"},
      // So is it after a standings' plus, opening the sentence too (inches were said).
      {"Bianchi +15\", Rossi +1'20\".", "bianchi pi\xc3\xb9 quindici secondi rossi pi\xc3\xb9 un minuto venti secondi"},
      // The x set apart after a count before a port's or a part's capitals is per (ics was said); before a name or a
      // lone capital it stays the letter.
      {"Servono 2 x USB-C e 3 x M6, non 2 x Alberto n\xc3\xa9 2 x B.",
       "servono due per u esse bi ci e tre per emme sei non due ics alberto n\xc3\xa9 due ics bi"},
      // So before a word in small letters, glued to the count or not (ics was said); before a lone letter it stays.
      {"Nel kit 10x resistenze, 4 x viti e 10x LED, non 2 x y.",
       "nel kit dieci per resistenze quattro per viti e dieci per led non due ics ipsilon"},
      // A climbing grade's letter before its plus or after the grade's word is the grade's (sesta was read); the
      // feminine ordinal's a stays elsewhere.
      {"Una via di grado 6a e 5c, un tiro di 6a+ e uno di 7b+, la 6a edizione.",
       "una via di grado sei a e cinque ci un tiro di sei a pi\xc3\xb9 e uno di sette bi pi\xc3\xb9 la sesta edizione"},
      // So is a further grade after e or o a few words past the grade's word (the second was read sesta); ordinals
      // joined by e with no grade's word before stay ordinals.
      {"Gradi 5c e 6a, grado 6b+ o 7a; la 1a e 2a classe.",
       "gradi cinque ci e sei a grado sei bi pi\xc3\xb9 o sette a / la prima e seconda classe"},
      // A flight's number after its airline's letters is said in pairs (it was a count of thousands); three digits
      // and a year after voli stay counted.
      {"Il volo FR 8821, il volo Ryanair FR 8803, volo AZ 610 e i voli del 2024.",
       "il volo effe erre ottantotto ventuno il volo ryanair effe erre ottantotto zero tre volo a zeta seicento "
       "dieci e i voli del duemila ventiquattro"},
      // A train's category after the train's word before its number, as the station announces it (the letters
      // were spelled, EC read as a word); the flight's FR and a category before no number keep their readings.
      {"Il treno FR 9512, il treno RV 2130, il treno EC 51, il treno IC per Roma e il volo FR 8821.",
       "il treno frecciarossa novemila cinquecento dodici il treno regionale veloce duemila centotrenta il treno "
       "euros\xc3\xacti cinquantuno il treno i ci per roma e il volo effe erre ottantotto ventuno"},
      // A chess player's title after a masculine article before the name (the letters were spelled); General
      // Motors and the title before no name keep their letters.
      {"Il GM Caruana batte il GM Magnus Carlsen, la GM Italia e il GM 5.",
       "il grande maestro caruana batte il grande maestro magnus carlsen la gi emme italia e il gi emme cinque"},
      // A battery's size after its count, the x's per or a battery's word (each letter was said); elsewhere the
      // letters.
      {"Servono 4 x AA, 2 pile AAA e batterie AA; la AA di Roma.",
       "servono quattro per doppia a due pile tripla a e batterie doppia a / la a a di roma"},
      // An earthquake's magnitude before its number after the quake's word (the letters were spelled); after
      // magnitudo the scale's kind alone, elsewhere the letters and the molar concentration stay.
      {"Un terremoto di M 6.1, magnitudo Mw 5.8, la scossa del 2016 di Mw 6.5 e ML 4,2; la linea M 5 e 200 ML.",
       "un terremoto di magnitudo sei punto uno magnitudo momento cinque punto otto la scossa del duemila sedici di "
       "magnitudo momento sei punto cinque e magnitudo locale quattro virgola due / la linea emme cinque e duecento "
       "emme elle"},
      {"Vino 13,5% alc./vol. in bottiglia, birra 5% alc/vol e basta.",
       "vino tredici virgola cinque per cento alcol in volume in bottiglia birra cinque per cento alcol in volume e "
       "basta"},
      // A match's score after the word that tells it is a (tre trattino zero); before a range's word the hyphen
      // stays the range's.
      {"Ha vinto 3-0, \xc3\xa8 finita 1-1, il punteggio \xc3\xa8 2-1; ha vinto 2-3 volte e perso 10-12 kg.",
       "ha vinto tre a zero \xc3\xa8 finita uno a uno il punteggio \xc3\xa8 due a uno / ha vinto due tre volte e perso "
       "dieci dodici chilogrammi"},
      // So is its colon, and a goal count's after its word (due punti was said); a clock's stays after alle.
      {"Reti 52:18, ha vinto 3:1; il risultato alle 10:30.",
       "reti cinquantadue a diciotto ha vinto tre a uno / il risultato alle dieci e trenta"},
      // So is one after the match's two sides, names of capitals about a hyphen (due trattino uno); a stretch's
      // range before its unit and pages' after no names stay.
      {"Pro Vercelli - Novara 2-1, Juventus-Inter 3-0 e Real Madrid - Bayern Monaco 1-1; Milano-Torino 10-12 km, "
       "pagine 10-12.",
       "pro vercelli novara due a uno juventus inter tre a zero e real madrid bayern monaco uno a uno / milano torino "
       "dieci dodici chilometri pagine dieci trattino dodici"},
      // A hotel's stars after their number where the star ends the token (it was named); an operator written
      // close to its operands stays a sign.
      {"Hotel 3* e un 5*, (hotel 1*), poi a 3*-5 b e 2*3.",
       "hotel tre stelle e un cinque stelle hotel una stella poi a tre asterisco meno cinque bi e due asterisco tre"},
      // An hour and its minutes after a colon are a time of day, a span of
      // them read as the spans of time are (the colon was named: quindici
      // due punti trenta); a race's time, a ratio, a score and what is no
      // hour keep the colon's name.
      {"Alle 15:30, ore 9:00, alle 09:05 e 9:00-13:00.",
       "alle quindici e trenta ore nove alle nove e cinque e nove tredici"},
      // After a word that asks for an hour the period joins hour and
      // minutes too (it was read as punto); elsewhere it groups thousands.
      {"Ore 9.30, alle 8.05, dalle ore 24.00, entro le 18.00, le 1.000 copie e alle 25.00.",
       "ore nove e trenta alle otto e cinque dalle ore ventiquattro entro le diciotto le mille copie e alle "
       "venticinque punto zero zero"},
      // So in a list of times after a comma, e or o that a word asking for the hour opened (ventuno punto quindici
      // was read); a count's stays, and so does a number after other words.
      {"Ore 18 e 21.15, alle 9 o 10.30, ha 18 e 21.15 punti.",
       "ore diciotto e ventuno e quindici alle nove o dieci e trenta ha diciotto e ventuno punto quindici punti"},
      {"Spettacoli ore 15, 17.30, 20 e 22.30; alle 9 ho 3 pezzi e 12.50 euro.",
       "spettacoli ore quindici diciassette e trenta venti e ventidue e trenta / alle nove ho tre pezzi e dodici "
       "punto cinquanta euro"},
      // So does a comma, and in a span's end after the hyphen (otto virgola trenta was read, the hyphen named);
      // elsewhere it is the decimals'.
      {"Ore 8,30-12,30, dalle 8,30 alle 12,30, pesa 8,30 kg.",
       "ore otto e trenta dodici e trenta dalle otto e trenta alle dodici e trenta pesa otto virgola trenta "
       "chilogrammi"},
      // A round hour needs no word before it (punto zero zero), nor a span's
      // first hour; a day and month's period, and a span of them, stay.
      {"Ore 18.15 e 21.00, aperto 9.00-13.00, 15.30-19.00 e 9.05-10.00, dal 3.12-5.12.",
       "ore diciotto e quindici e ventuno aperto nove tredici quindici e trenta diciannove e nove e cinque dieci dal "
       "tre punto dodici trattino cinque punto dodici"},
      // A flight's boarding and departure ask for an hour too (punto was read); an arrival's race time stays.
      {"Imbarco 13.50, partenza 14.20; arrivo 2:05:30 per Rossi.",
       "imbarco tredici e cinquanta partenza quattordici e venti / arrivo due ore cinque minuti e trenta secondi per "
       "rossi"},
      // A span's end after a time is a time too (nove punto zero cinque, the hyphen named), and the timetable's
      // orario asks for an hour.
      {"Orario 8.10-9.05, aperto 15.30-19.45.",
       "orario otto e dieci nove e cinque aperto quindici e trenta diciannove e quarantacinque"},
      // So is a span with its dash set apart, and each further time of a cinema's list after a further dash (the
      // periods and the dashes were named); a distance after the list keeps its decimals.
      {"Spettacoli 17.30 - 20.00 - 22.30, orari 9.00-12.30-15.00, aperto 9.00 - 13.00 - 3.5 km.",
       "spettacoli diciassette e trenta venti ventidue e trenta orari nove dodici e trenta quindici aperto nove "
       "tredici trattino tre punto cinque chilometri"},
      // The times listed after the asked one are times too (venti punto trenta); a count after them keeps its
      // thousands.
      {"Ore 18.15, 20.30 e 22.45, alle 9.30 o 10.15, 3.500 persone.",
       "ore diciotto e quindici venti e trenta e ventidue e quarantacinque alle nove e trenta o dieci e quindici "
       "tremila cinquecento persone"},
      // After dalle the span's hyphen is its alle (it said nothing), elided before one o'clock (dalle dodici
      // uno was read); a spaced dash between two times is the same span (it was named trattino), before a bare
      // number it is not.
      {"Dalle 9:00-12:30, dalle 9:00 - 12:30, dalle 9.00-13.00, dalle 12:00-1:00, dalle 9:00 - 12.",
       "dalle nove alle dodici e trenta dalle nove alle dodici e trenta dalle nove alle tredici dalle dodici all una "
       "dalle nove trattino dodici"},
      // One o'clock is una, the article before it elided (alle uno was read); written elided it joins it, and
      // after no article, or as another hour, the number is as it was.
      {"Alle 1:00, dalle 01:30 alle 3:00, le 1.00, all'1:00, ore 1:15, partenza 1:00 e alle 21:00.",
       "all una dall una e trenta alle tre l una alluna ore una e quindici partenza una e alle ventuno"},
      // A label's colon after the time is the sentence's, no race's second colon (venti due punti quaranta).
      {"Canale 5, ore 20:40: Striscia.", "canale cinque ore venti e quaranta / striscia"},
      // Hours and minutes with the hour's h between them: a duration's unit and e (the h was spelled), after a
      // word that asks for an hour the clock's; a code's digits stay.
      {"Durata 1h45, 2h30', 12h05 e 2h00; alle 8h30, codice 1h456.",
       "durata un ora e quarantacinque due ore e trenta minuti dodici ore e cinque e due ore / alle otto e trenta "
       "codice un acca quattrocentocinquantasei"},
      // A log's seconds after a two-digit hour (each colon was named); a race's time and a code stay.
      {"Avvio alle 08:15:30, 08:00:01 e 10:05:00; non 08:15:30Z.",
       "avvio alle otto e quindici e trenta secondi otto e un secondo e dieci e cinque / non zero otto due punti "
       "quindici due punti tre zero zeta"},
      // No clock either: a race's hours, minutes and seconds, and a scale after its word is said with a (the
      // colons were named).
      {"In 2:05:30, scala 1:100, 2:1, alle 25:00.",
       "in due ore cinque minuti e trenta secondi scala uno a cento due due punti uno alle "
       "venticinque due punti zero zero"},
      // sett. after a count that asks for a length of time is weeks (it was
      // September after any number); after a day's article the month.
      // A receipt's capsules, a race's lengths and an engine's cubic centimetres after their number (spelled,
      // lungh.'s period cut the sentence); alone cc is spelled. A journal's issue before its number.
      {"Moment 12 cps e 1 cps, vince di 1 lungh. su Zeus e di 2 lungh. Poi 650 cc, in cc a Mario.",
       "moment dodici capsule e una capsula vince di una lunghezza su zeus e di due lunghezze / poi seicentocinquanta "
       "centimetri cubi in ci ci a mario"},
      {"Vol. 3, fasc. 2, 2021.", "volume tre fascicolo due duemila ventuno"},
      // A reference before its code, a class's category before its letter, an inventory's entry, a laboratory
      // and a version: each period cut the sentence, and inv, lab and vers were read as words. A catalogue's
      // name after cat. stays, and so does the laboratory's period before a capital.
      {"Villa, rif. V-2031, auto cat. C, cat. Sassone n. 11, inv. n. 3452, lab. informatica, vers. 5.4. Il lab. "
       "Poi basta.",
       "villa riferimento vu duemila trentuno auto categoria ci catalogo sassone numero undici inventario numero "
       "tremila quattrocentocinquantadue laboratorio informatica versione cinque punto quattro / il laboratorio / "
       "poi basta"},
      // A version after a feminine article (vedi was read), hurdles and a reduced ticket (spelled, or read as a
      // word whose period cut the sentence); elsewhere v. is see.
      {"Novit\xc3\xa0 della v. 2.3, v. sopra; nei 400 hs, rid. \xe2\x82\xac 6.",
       "novit\xc3\xa0 della versione due punto tre vedi sopra / nei quattrocento ostacoli ridotto sei euro"},
      // After in or a seat's word and before a name it is the street (vedi was read, the letters after a capital).
      {"Abita in v. Garibaldi 12, sede in v. G. Verdi 3, v. sopra.",
       "abita in via garibaldi dodici sede in via gi verdi tre vedi sopra"},
      // Before what it points to with its capital it is see too (the letter was said and the period cut the
      // sentence).
      {"v. Allegato 2 al bando, v. Tab. 3 e v. Garibaldi.",
       "vedi allegato due al bando vedi tabella tre e vu / garibaldi"},
      // A ranking's place and a gun's calibre before their number, a discount's floor and a label's washing
      // (read as words, the periods cutting the sentence); pos and cal with no period or number stay words.
      {"Pos. 3 in classifica, pistola cal. 9, sconto sup. a 49 \u20ac, Lav. a mano, il pos e il cal.",
       "posizione tre in classifica pistola calibro nove sconto superiore a quarantanove euro lavaggio a mano il pos "
       "e il cal"},
      // Capitalised before an employee it is the work, as lav. is (lavaggio was read).
      {"Lav. dip. presso Rossi.", "lavoro dipendente presso rossi"},
      // A law before its number and year (lire and litri were read, the slash named between); the lira's amount
      // and a litre after its number stay.
      {"Vedi la L. 392/1978 e la l. 241/1990; costa L. 5.000 e 2 l. di latte.",
       "vedi la legge trecentonovantadue barra obliqua mille novecentosettantotto e la legge duecentoquarantuno barra "
       "obliqua mille novecentonovanta / costa cinquemila lire e due litri di latte"},
      // The law decree before its number (spelled); before no number DL is left to the letters.
      {"Il DL 3/2020, il D.L. 18/2020 e il d.l. n. 34; un DL di latte.",
       "il decreto legge tre barra obliqua duemila venti il decreto legge diciotto barra obliqua duemila venti e il "
       "decreto legge numero trentaquattro / un di elle di latte"},
      // Listings', bills', letters' and labels' words (read as words or spelled, their periods cut the sentence).
      {"Risc. autonomo, 15 gg. lav., potenza disp. 3 kW, q.ta fissa, compat. con Linux, Dim. 50 x 70 cm, coll. "
       "privata, res. in via Po, \xe2\x82\xac 2 p.p. a notte, 4x100 sl e racc. A/R.",
       "riscaldamento autonomo quindici giorni lavorativi potenza disponibile tre chilowatt quota fissa compatibile "
       "con linux dimensioni cinquanta per settanta centimetri collezione privata residente in via po due euro a "
       "persona a notte quattro per cento stile libero e raccomandata a erre"},
      // A book's series before its name, a reprint, pictures, an appendix and a flat, front pads (their
      // periods cut the sentence, or the front was singular); a collection before a small word stays.
      {"Nella coll. Classici Rizzoli, rist. 2005 con 40 ill. a colori, vedi app. 3. Affittasi app. in centro.",
       "nella collana classici rizzoli ristampa duemila cinque con quaranta illustrazioni a colori vedi appendice "
       "tre / affittasi appartamento in centro"},
      // Elided before the sentence's end it is the phone's app (appartamento was read); before a word the flat.
      {"Ho scaricato l'app. L'app. \u00e8 al secondo piano.",
       "ho scaricato lapp / lappartamento \u00e8 al secondo piano"},
      {"Cambio pastiglie ant. e disco ant., una coll. privata.",
       "cambio pastiglie anteriori e disco anteriore una collezione privata"},
      // A label's height before its measure (ore centoventi was read); before a clock's hour h is ore.
      {"Vaso h 120 cm e h 32,5 cm, apertura h 15.",
       "vaso altezza centoventi centimetri e altezza trentadue virgola cinque centimetri apertura ore quindici"},
      // With its period h stays the clock's but before a measure no clock shows (ore was read: the unit after
      // the number is not read yet).
      {"Vaso h. 120 cm, uomo h. 1,80 m, apre alle h. 18,30.",
       "vaso altezza centoventi centimetri uomo altezza uno virgola ottanta metri apre alle ore diciotto e trenta"},
      // Before a measure's extreme, small or capital, h is the height (acca was said); the capital elsewhere
      // stays the letter.
      {"Vaso H max 40 cm, siepe h min. 20 cm, vitamina H.",
       "vaso altezza massima quaranta centimetri siepe altezza minima venti centimetri vitamina acca"},
      // So before a range of lengths (ore was read); a range of hours after h stays the clock's.
      {"Rosa h 80-100 cm, vaso h 32,5-40 cm, dalle h 8-10.",
       "rosa altezza ottanta cento centimetri vaso altezza trentadue virgola cinque quaranta centimetri dalle ore otto "
       "trattino dieci"},
      // A plant label's flowering, a permit's parcel and unit before their numbers and a course's lessons after
      // their count (read as words, the periods cutting the sentence); sub alone stays the word.
      {"Fiorit. mag.-giu., Foglio 12, mapp. 345, sub. 6, il sub, 8 lez. da 1 h e 1 lez. di prova.",
       "fioritura maggio giugno foglio dodici mappale trecentoquarantacinque subalterno sei il sub otto lezioni da un "
       "ora e una lezione di prova"},
      // A lesson's price after a, per or ogni, and a course's level after its word (the letters were read as a
      // word, int. as the flat's interno); int. before a number stays the flat's, princ. after no per the letters.
      {"Tango 8 \u20ac a lez., salsa livello int., int. 5, yoga per princ., il princ. Carlo.",
       "tango otto euro a lezione salsa livello intermedio interno cinque yoga per principianti il princ / carlo"},
      // So one guest's price after a, and its slash written short (the letters were read as a word, the slash
      // named and the period cut the sentence); a race's medical certificate (read as a word, the period cut it).
      {"Bowling 5,00 \u20ac a pers., escape room 25 \u20ac/pers. per 4 pers., cert. medico obbligatorio.",
       "bowling cinque euro a persona escape room venticinque euro a persona per quattro persone certificato medico "
       "obbligatorio"},
      // So the guests after a count's plus, in the plural (the letters were read as a word).
      {"Camera per 6+ pers. con bagno.", "camera per sei più persone con bagno"},
      // A school list's ruling and squared paper, a timetable's holidays, a form's compulsory item and a
      // cartridge's pages after their count (the letters were read as words, the periods cut the sentence, or
      // the singular was said); a scorer's penalties and a quad bike stay.
      {"Quaderni rig. A e quad. 5 mm, sab. e fest. 10-12, cert. obbl., resa 600 pag., 3 rig., il quad 5 posti.",
       "quaderni rigatura a e quadretti cinque millimetri sabato e festivi dieci trattino dodici certificato "
       "obbligatorio resa seicento pagine tre rigori il quad cinque posti"},
      // A subscription before its period, a club's card or fee before its member's word and an event's committee
      // (the letters were read as a word and the period cut the sentence); elsewhere abb. and ass. are left.
      {"Abb. mensile 40 \u20ac, tessera ass. 10 \u20ac, quota ass. 20 \u20ac, il comitato org. comunica, negozio di "
       "abb. Poi.",
       "abbonamento mensile quaranta euro tessera associativa dieci euro quota associativa venti euro il comitato "
       "organizzatore comunica negozio di abb / poi"},
      // So before its count of entries, which after more than one are plural (ingresso was read).
      {"Piscina: abb. 10 ingr. 55 \u20ac, 1 ingr. 6 \u20ac.",
       "piscina / abbonamento dieci ingressi cinquantacinque euro un ingresso sei euro"},
      // A week after a feminine ordinal (September was read); after the first of the month it stays the month.
      {"Yoga dalla 14\u00aa sett., la 3\u00aa sett. di maggio e il 1\u00b0 sett.",
       "yoga dalla quattordicesima settimana la terza settimana di maggio e il primo settembre"},
      // A wheel's rear after its noun, a replacement, a battery, a text's characters after their count and an
      // entrance fee (read as words, the periods cutting the sentence); post. after another word stays.
      {"Ruota post. 15 \u20ac, sost. pattini, batt. 36 V, testo di 3.000 batt., ingr. 10 \u20ac, il post. Poi.",
       "ruota posteriore quindici euro sostituzione pattini batteria trentasei volt testo di tremila battute ingresso "
       "dieci euro il post / poi"},
      // A course's meetings after their count (incluso was read); after an amount or no number inc. stays incluso.
      {"Corso di 10 inc. da 60 minuti, 50 \u20ac inc. IVA, IVA inc.",
       "corso di dieci incontri da sessanta minuti cinquanta euro incluso iva iva incluso"},
      // One piece after the one (the plural was read), and a fine's notification costs after their word (read as
      // a word, the period cut the sentence); not. after another word stays.
      {"Accendini max 1 pz., conf. 10 pz., spese not. 12,40 \u20ac, il not. Poi.",
       "accendini massimo un pezzo confezione dieci pezzi spese notifica dodici euro e quaranta centesimi il not / "
       "poi"},
      // A travel offer's price per person (its slash was named, p and p spelled).
      {"Costa 300 \xe2\x82\xac p/p in camera doppia.", "costa trecento euro a persona in camera doppia"},
      // The commendatore's title before the name (its period ended the sentence).
      {"Il comm. Rossi e il Comm. Bianchi.", "il commendatore rossi e il commendatore bianchi"},
      // ved. between two names is the widow's (its period cut the surname off); elsewhere see.
      {"Maria Rossi ved. Bianchi, di anni 87. Per i dettagli ved. sopra.",
       "maria rossi vedova bianchi di anni ottantasette / per i dettagli vedi sopra"},
      {"Terapia per 4 sett., ogni 2 sett. o per 1 sett., dal 4 sett. al 10 ott.",
       "terapia per quattro settimane ogni due settimane o per una settimana dal quattro settembre al dieci ottobre"},
      // So after di or da, an age or a length (it was the month); dal keeps the month. A camera's megapixels after
      // their number (spelled); alone MP stays spelled.
      {"Cucciolo di 8 sett., da 3 sett. non mangia, dal 4 sett.; 50 MP e un MP.",
       "cucciolo di otto settimane da tre settimane non mangia dal quattro settembre / cinquanta megapixel e un emme "
       "pi"},
      // A range of weeks (the hyphen was named, sett. read the month); a range of days in September stays.
      {"Ogni 2-3 sett. e tra 12-15 sett., il 2-3 sett.",
       "ogni due tre settimane e tra dodici quindici settimane il due tre settembre"},
      // So after a count written out, one or a range (sett. was left unread and its period cut the sentence).
      {"Per tre sett., ogni due sett. o fra ventidue-venticinque sett. circa.",
       "per tre settimane ogni due settimane o fra ventidue venticinque settimane circa"},
      // One week counted by its article (the letters were left unread); una before the month's day stays.
      {"Per una sett. circa, entro una sett., il 3 sett.",
       "per una settimana circa entro una settimana il tre settembre"},
      // So after a week's place (the letters were left unread).
      {"Nella prima sett. e la prossima sett., fra la scorsa sett. e questa.",
       "nella prima settimana e la prossima settimana fra la scorsa settimana e questa"},
      // An appliance's class (cl. was the centilitre, en. a word that cut the sentence), the floor (the letter
      // p), the general after a plural noun (generale), a corner (the letters, s. the second) and a ticket's
      // return (the slash named); the centilitre after its number, the general's title, the second and the page
      // stay.
      {"Frigo cl. en. F, classe en. B, 20 cl di latte, al p. terra, p. 12.",
       "frigo classe energetica effe classe energetica bi venti centilitri di latte al piano terra pagina dodici"},
      {"Condizioni gen. di vendita del gen. Rossi.", "condizioni generali di vendita del generale rossi"},
      {"Firma in b. a d., foto in alto a s. per 5 s.",
       "firma in basso a destra foto in alto a sinistra per cinque secondi"},
      {"Biglietto A/R per Roma, volo a/r.", "biglietto andata e ritorno per roma volo andata e ritorno"},
      // A platform, a star's magnitude and distance, a crossword's across and down, a month after its part and
      // pages before a Roman numeral (read as written or spelled, their periods cutting the sentence); mag. before
      // a plain number or after a day stays the month.
      {"Dal bin. 4 vedi Giove, mag. -2,5, e Sirio, dist. 8,6 a.l., il 5 mag. 2027 o a mag. 5.",
       "dal binario quattro vedi giove magnitudine meno due virgola cinque e sirio distanza otto virgola sei anni "
       "luce il cinque maggio duemila ventisette o a maggio cinque"},
      // Sunrise and sunset ask for an hour (punto was read), a patient's age after its number, and the PA
      // spelled (read as words).
      {"Alba 7.35, tramonto 16.58, il paziente di 45 aa. e 1 aa. fa, la PA paga.",
       "alba sette e trentacinque tramonto sedici e cinquantotto il paziente di quarantacinque anni e un anno fa la "
       "pi a paga"},
      // A dive's depth before its extreme or its number (the professor was read), air and a price per its unit
      // (the slash named, l spelled, the kilogram plural); the professor before a name stays.
      {"Prof. max 28 m, prof. 12 m, 18 l/min, 1,35 \xe2\x82\xac/kg, il prof. Rossi.",
       "profondit\xc3\xa0 massima ventotto metri profondit\xc3\xa0 dodici metri diciotto litri al minuto un euro e "
       "trentacinque centesimi al chilo il professor rossi"},
      // So after a length's unit and di, its period free to end the sentence (the professor was read).
      {"Vasca 1,20 m di prof. Poi il voto di prof. Rossi.",
       "vasca uno virgola venti metri di profondit\xc3\xa0 / poi il voto di professor rossi"},
      // A price per the unit it is reckoned by, after a currency's sign or word (the slash was named, the unit
      // plural or spelled); a unit's own slash and a slash between words stay as they were.
      {"Luce a 0,25 \xe2\x82\xac/kWh, 22 cent/kWh, gasolio 1,80 euro/litro, in \xe2\x82\xac/l, affitto 12 "
       "\xe2\x82\xac/m\xc2\xb2 e 80 $/notte, dose 10 mg/kg, lui/lei.",
       "luce a venticinque centesimi al chilowattora ventidue centesimi al chilowattora gasolio un euro e ottanta "
       "centesimi al litro in euro al litro affitto dodici euro al metro quadrato e ottanta dollari a notte dose "
       "dieci milligrammi per chilogrammo lui barra obliqua lei"},
      // So a hire's price per kilometre (the slash was named).
      {"Km extra 0,25 \xe2\x82\xac/km.", "chilometri extra venticinque centesimi al chilometro"},
      // A paint's coverage and a car's consumption per litre after their units (the slash was named); a litre
      // after another unit keeps it.
      {"Resa 10 m\xc2\xb2/l, 12 mq/l, consumo 20 km/l, 5 kg/l.",
       "resa dieci metri quadrati al litro dodici metri quadrati al litro consumo venti chilometri al litro cinque "
       "chilogrammi barra obliqua elle"},
      // So with the slash set apart by blanks (it was named and the letter spelled); before another word, or with
      // no price before it, the slash keeps its name.
      {"Costa 3 \xe2\x82\xac / h, 5 euro / litro, 3 \xe2\x82\xac / Marco, il 3 / h.",
       "costa tre euro allora cinque euro al litro tre euro barra obliqua marco il tre barra obliqua acca"},
      // A road's code before its number and the highway code (spelled); before no number SS stays spelled.
      {"Sulla SS 36 e la S.P. 12, art. 186 C.d.S., le SS.",
       "sulla strada statale trentasei e la strada provinciale dodici articolo centoottantasei codice della strada le "
       "esse esse"},
      // A patient's blood pressure and heart rate before their numbers (spelled, the slash named); the PA
      // before other numbers and the club stay spelled.
      {"PA 140/90 mmHg, FC 72 bpm, la PA alta, il FC Barcelona e la PA 2027/28.",
       "pressione arteriosa centoquaranta su novanta millimetri di mercurio frequenza cardiaca settantadue "
       "battiti al minuto la pi a alta il effe ci barcelona e la pi a duemila ventisette ventotto"},
      // A key's flat, a catalogue's edition capitalised, revised and enlarged (their letters read, the periods
      // cutting the sentence), a pace's unit (the slash named, the time read as a clock's); riv. after no
      // edition's word stays.
      {"Notturno in mi bem. magg., Ed. critica, 2a ed. riv. e ampl., passo 6:15 min/km, la riv. Poi basta.",
       "notturno in mi bemolle maggiore edizione critica seconda edizione riveduta e ampliata passo sei minuti "
       "quindici secondi al chilometro la riv / poi basta"},
      // Minutes and seconds before the minutes' unit, round, with a zero, one of each; after alle the clock.
      {"In 3:45 min, poi 5:05 min/km, 6:00 min/km e 1:01 min, alle 6:15 min.",
       "in tre minuti quarantacinque secondi poi cinque minuti cinque secondi al chilometro sei minuti al "
       "chilometro e un minuto un secondo alle sei e quindici minuti"},
      // A race's minutes and seconds with the seconds' decimals (it was read as a clock, the decimals after a virgola).
      // With its hours of one digit, where no word asks for the hour, the seconds' decimals too; a clock's two
      // digits of hours stay its.
      {"Parziale 1:03:12, in 2:05:30,5, finito in 3:01:01, alle 14:32:15.",
       "parziale un ora tre minuti e dodici secondi in due ore cinque minuti e trenta secondi e cinque decimi finito "
       "in tre ore un minuto e un secondo alle quattordici e trentadue e quindici secondi"},
      // After a word that asks for the hour one digit of hours is the clock's too (its colons were named).
      {"Partenza alle 4:32:15, ore 9:05:01, in 4:32:15.",
       "partenza alle quattro e trentadue e quindici secondi ore nove e cinque e un secondo in quattro ore trentadue "
       "minuti e quindici secondi"},
      {"Tempo 1:22,5, poi 2:05,34, 10:01,2 e 1:59,123.",
       "tempo un minuto ventidue secondi e cinque decimi poi due minuti cinque secondi e trentaquattro centesimi dieci "
       "minuti un secondo e due decimi e un minuto cinquantanove secondi e centoventitr\xc3\xa9 millesimi"},
      {"12 orizz. Fiume di Roma; 5 vert. Capitale della Francia.",
       "dodici orizzontale fiume di roma / cinque verticale capitale della francia"},
      {"Semina a fine mar. e raccolta a inizio ott., a met\xc3\xa0 apr. e vol. 2, pp. XII-345.",
       "semina a fine marzo e raccolta a inizio ottobre a met\xc3\xa0 aprile e volume due pagine dodicesimo "
       "trecentoquarantacinque"},
      // A province's code in brackets after a town is the province (mi, co and tivù were read); after a small
      // word, or out of brackets, the code stays as it was.
      {"Nato a Rho (MI), vive a Forl\xc3\xac (FC) e Treviso (TV), guarda la tv (TV) e il modulo (CO).",
       "nato a rho milano vive a forl\xc3\xac forl\xc3\xac cesena e treviso treviso guarda la tiv\xc3\xb9 "
       "tiv\xc3\xb9 e il modulo co"},
      // CH and EN are a country's and a language's labels too: the province only after one of its towns,
      // the label spelled after another (en was read as a word); after a small word the code is spelled too, as
      // no Italian word is written so.
      {"Da Lugano (CH) a Vasto (CH), il Manuale (EN) di Enna (EN), un libro (EN).",
       "da lugano ci acca a vasto chieti il manuale e enne di enna enna un libro e enne"},
      // DE, DA and RO, which are words too, spelled before another code of the list (they were read as words);
      // in a text in capitals they stay words.
      {"Paesi: IT, DE, FR, DA, RO, ES; VIA DE ANDR\xc3\x88, DA ROMA.",
       "paesi / i ti di e effe erre di a erre o e esse / via de andr\xc3\xa8 da roma"},
      // The list's last one too, after a code spelled before it past the comma or the e (ro and de were words).
      {"Paesi: IT, FR, RO. Lingue IT, FR e DE. Canzone di DE ANDR\xc3\x88.",
       "paesi / i ti effe erre erre o / lingue i ti effe erre e di e / canzone di de andr\xc3\xa8"},
      // So are FR, NO, PT, AT, SI, MC and the other codes that label a country (each read the province), the
      // label spelled as FR is (no, at and si were read as words).
      {"Da Nizza (FR) a Cassino (FR), Oslo (NO) e Novara (NO), Vienna (AT) e Nizza Monferrato (AT).",
       "da nizza effe erre a cassino frosinone oslo enne o e novara novara vienna a ti e nizza monferrato asti"},
      {"Lisbona (PT), Pescia (PT), Lubiana (SI), Poggibonsi (SI), Monaco (MC) e Recanati (MC), Sofia (RO).",
       "lisbona pi ti pescia pistoia lubiana esse i poggibonsi siena monaco emme ci e recanati macerata sofia "
       "erre o"},
  };
  for (const auto& c : cases) EXPECT_EQ(sentences_of(c.text), narrow(c.sentences)) << c.text;
}

// Product sheets, software messages, job ads and shop codes: the units of
// power, tension, frequency, pressure, charge, energy and memory after
// their number, one word in both numbers (each was spelled, hPa and mAh
// read as words); alone W, V and k are letters and GB initials, and Carlo
// V the numeral. cod. is the code (it was read as a word and cut the sentence),
// Ctrl the key; cm³ and mm² are read as m³ and cm² are.
TEST_F(SentenceReadings, UnitsOfProductSheetsAndTechTextAfterANumber) {
  const struct {
    const char* text;
    const char* sentences;
  } cases[] = {
      {"Potenza 65 W e 1 W, tensione 3 V.", "potenza sessantacinque watt e un watt tensione tre volt"},
      // A printer's resolution and speeds (dpi read as a word, the others spelled): ppm pages a minute only after a
      // printer's word, and black and white (letters and a slash); a tariff's minute and message after a price's
      // slash (the slash was named).
      {"La stampante fa 30 ppm in b/n a 1200 dpi, lo scanner 20 ipm; la CO2 a 400 ppm.",
       "la stampante fa trenta pagine al minuto in bianco e nero a mille duecento di pi i lo scanner venti immagini "
       "al minuto / la ci o due a quattrocento pi pi emme"},
      {"Tariffa 0,19 \xe2\x82\xac/min e 0,10 \xe2\x82\xac/SMS, poi 0,24 \xe2\x82\xac/GB.",
       "tariffa diciannove centesimi al minuto e dieci centesimi a esse emme esse poi ventiquattro centesimi al "
       "gigabyte"},
      // A time's unit after a counted word or unit right after its number (the slash was named); with no number
      // before the word the slash keeps its name.
      {"Mangia 5 pesci/giorno, fa 3 km/giorno, il cuore a 80 battiti/min; ciclo notte/giorno.",
       "mangia cinque pesci al giorno fa tre chilometri al giorno il cuore a ottanta battiti al minuto / ciclo notte "
       "barra obliqua giorno"},
      {"Corre 2 volte/settimana, 3 giorni/sett. in sede, a 50 \xe2\x82\xac/settimana.",
       "corre due volte a settimana tre giorni a settimana in sede a cinquanta euro a settimana"},
      // So is an energy label's cycle after its unit's count.
      {"Lavastoviglie 9,9 L/ciclo, 0,87 kWh/ciclo; il ciclo/anno.",
       "lavastoviglie nove virgola nove litri per ciclo zero virgola ottantasette chilowattora per ciclo / il "
       "ciclo barra obliqua anno"},
      // A stamp's perforation before its number and a set's values after their count (letters read, periods cut
      // the sentence).
      // A book's pages after their count, its translation, preface and volumes (the letters were spelled or read
      // as a word); a period before a capital still ends the sentence.
      {"Un volume di 320 pp. con foto, trad. di M. Rossi, prefaz. di U. Eco. Ha 96 pp. Poi basta.",
       "un volume di trecentoventi pagine con foto traduzione di emme rossi prefazione di u eco / ha novantasei "
       "pagine / poi basta"},
      {"Opera in 2 voll. illustrati.", "opera in due volumi illustrati"},
      // A bike's gears after their count (vedi was read); away from a bike's word v. is vedi still.
      {"Bici da corsa a 12 v. nuova, cambio a 11 v. e pagina 12 v. sopra.",
       "bici da corsa a dodici velocit\xc3\xa0 nuova cambio a undici velocit\xc3\xa0 e pagina dodici vedi sopra"},
      // So after a chain's word (vedi was read).
      {"Catena 12 v. nuova, catena a 11 v. usata.",
       "catena dodici velocit\xc3\xa0 nuova catena a undici velocit\xc3\xa0 usata"},
      // A lab's count per microlitre (the slash was named); x10 after no number stays the letter (its power after
      // a number is read through the whole text path).
      {"Cellule 500/\xc2\xb5l e il codice x10.", "cellule cinquecento per microlitro e il codice ics dieci"},
      // A count's litre in capitals after its slash; after a size's letter the slash is named (per litro was said).
      {"Cellule 500/L, taglie S/M/L.",
       "cellule cinquecento per litro taglie esse barra obliqua emme barra obliqua elle"},
      // A hormone's international units (the letters were spelled and the slash named).
      {"TSH 2,1 \xc2\xb5UI/mL, vitamina D 1000 UI/L e 5 UI/ml.",
       "ti esse acca due virgola uno microunit\xc3\xa0 internazionali per millilitro vitamina di mille unit\xc3\xa0 "
       "internazionali per litro e cinque unit\xc3\xa0 internazionali per millilitro"},
      // A lab's litres with the capital L (the letters were spelled).
      {"Aggiungere 2,5 mL di HCl, 1 mL di acqua e 2 dL di latte.",
       "aggiungere due virgola cinque millilitri di acca ci elle un millilitro di acqua e due decilitri di latte"},
      {"Il francobollo del 1950, dent. 14, serie (6 val.), 1 val. nuovo.",
       "il francobollo del mille novecentocinquanta dentellatura quattordici serie sei valori un valore nuovo"},
      // Before di or an articled di a valley's, its period inside the name (the period cut the sentence); after a
      // number the values still.
      {"La val. di Susa, la val. della Torre e 6 val. di cui 2 usati.",
       "la valle di susa la valle della torre e sei valori di cui due usati"},
      // A tyre's speed letter against its load index after the rim is the
      // letter; after a lone R the unit still.
      {"Gomme 205/55 R16 91V e 225/45 ZR17 94W, R 5 V.",
       "gomme duecentocinque barra obliqua cinquantacinque erre sedici novantuno vu e duecentoventicinque barra "
       "obliqua quarantacinque zeta erre diciassette novantaquattro doppia vu erre cinque volt"},
      // A size glued before its rim is reached too, its R after the size's
      // number as after a Z; a refrigerant's comma parts its R from the
      // volts after it.
      {"Gomme 205/55R16 91V.", "gomme duecentocinque barra obliqua cinque cinque erre sedici novantuno vu"},
      {"Gomme 225/45ZR17 94W, gas R32, 230 V.", "gomme duecentoventicinque barra obliqua quattro cinque zeta erre "
       "diciassette novantaquattro doppia vu gas erre trentadue duecentotrenta volt"},
      // A motor oil's W before its summer number is the letter; a range of
      // watts keeps its unit.
      {"Olio 5W-30 e lampade 100W-200W.", "olio cinque doppia vu trenta e lampade cento watt duecento watt"},
      // The ampere after a current's word (the letter was said); after a
      // label's word, or with no current's word before, the letter.
      {"Corrente 6 A, fusibile da 10 A e 16 A max, il gruppo 6 A vince, sono 3 A.",
       "corrente sei ampere fusibile da dieci ampere e sedici ampere massimo il gruppo sei a vince sono tre a"},
      {"Piazzola con allaccio elettrico 6 A.", "piazzola con allaccio elettrico sei ampere"},
      // The m after a span's hours is its minutes (metri was said); alone,
      // the metre. A zero before one digit against the letters goes unsaid (zero cinque ore was said).
      {"AR 00h 42m 44s, AR 05h 07m 03s, 1 h 1 m, misura 42m.",
       "ar zero ore quarantadue minuti quarantaquattro secondi ar cinque ore sette minuti tre secondi un ora un "
       "minuto misura quarantadue metri"},
      // So does one set apart from its letter; a code's zero before a lone digit is still said.
      {"Durata 05 h circa, codice 05 e 07.", "durata cinque ore circa codice zero cinque e zero sette"},
      // The alternating current's sign after the volt reads the current, as Vac does (it was vu tilde, then
      // unsaid); alone it keeps its name.
      {"Ingresso 230 V~50 Hz, 12V~ e la V~.",
       "ingresso duecentotrenta volt in corrente alternata cinquanta hertz dodici volt in corrente alternata e la vu "
       "tilde"},
      // So set apart after the volts (tilde was said); after another word it keeps its name.
      {"Ingresso 230 V ~ 50 Hz, il segno ~.",
       "ingresso duecentotrenta volt in corrente alternata cinquanta hertz il segno tilde"},
      // ca and cc after a tension's unit are the currents (circa and the cubic centimetres were read); with its
      // period ca stays circa, and cc after another number the cubic centimetres.
      {"Da 230 V ca, 3 kV cc, 5 volt ca. e 125 cc.",
       "da duecentotrenta volt corrente alternata tre chilovolt corrente continua cinque volt circa e centoventicinque "
       "centimetri cubi"},
      // At the text's end, which is given a period after a letter, ca is the current too (circa was read).
      {"Alimentazione 230 V ca", "alimentazione duecentotrenta volt corrente alternata"},
      // So are AC and DC after it (spelled); elsewhere they stay the letters.
      {"Da 9 V DC e 230 V AC, la DC.",
       "da nove volt corrente continua e duecentotrenta volt corrente alternata la di ci"},
      {"A 3,2 GHz, 50 Hz, 1013 hPa, 5000 mAh e 3 kWh.",
       "a tre virgola due gigahertz cinquanta hertz mille tredici ettopascal cinquemila milliampereora e tre "
       "chilowattora"},
      {"Pesa 4,7 GB, poi 512 MB, 2 TB e 64 kB.",
       "pesa quattro virgola sette gigabyte poi cinquecento dodici megabyte due terabyte e sessantaquattro kilobyte"},
      {"Fa 3 MW, 1 MW e 20 mA, il MW.", "fa tre megawatt un megawatt e venti milliampere il emme doppia vu"},
      {"Da 50 mV, 1 mV, 20 kV e 5 mW, il kV.",
       "da cinquanta millivolt un millivolt venti chilovolt e cinque milliwatt il cappa vu"},
      // A label's energy and a torque (spelled).
      {"Da 1.650 kJ, 395 kcal e 1 kcal, 10 Nm e 1 Nm.",
       "da mille seicentocinquanta chilojoule trecentonovantacinque chilocalorie e una chilocaloria dieci newton "
       "metri e un newton metro"},
      // The joule after its number (its letter was read); alone J is the letter.
      {"Sono 5 J e 1 J, la J di Juventus.", "sono cinque joule e un joule la i lunga di juventus"},
      // A wavelength's nanometres and a pressure's pascals (spelled, read as a word); alone they stay.
      {"Onda di 500 nm e 1 nm, 101.325 Pa e 1 Pa, la Pa e il nm.",
       "onda di cinquecento nanometri e un nanometro centounomila trecentoventicinque pascal e un pascal la pa e il "
       "enne emme"},
      // A diameter's slashed o before its number (o barrata was read); the letter alone stays named.
      {"Reggisella \xc3\x98 27,2 mm, foro \xc3\x98" "8, la lettera \xc3\x98.",
       "reggisella diametro ventisette virgola due millimetri foro diametro otto la lettera o barrata"},
      // A field's hectares after their number (ha was the verb); before a participle it stays the verb.
      {"Ha 2 ha di pascolo e 1 ha irriguo su 50 ha, ma 1 ha vinto.",
       "ha due ettari di pascolo e un ettaro irriguo su cinquanta ettari ma uno ha vinto"},
      {"Risponde in 250 ms e 1 ms.", "risponde in duecentocinquanta millisecondi e un millisecondo"},
      // A lens's dioptres after a signed or decimal number (the letter was read); a class's letter stays.
      {"Lenti +1,50 D, -2 D e +1 D; la 3 D e la vitamina D.",
       "lenti pi\xc3\xb9 uno virgola cinquanta diottrie meno due diottrie e pi\xc3\xb9 una diottria / la tre di e la "
       "vitamina di"},
      // A capacitor's farads (spelled), a laboratory's concentrations per their volume (the slash was named), a
      // hexadecimal code (the x was a size's per) and round the clock and the week (its slash named).
      {"Da 100 nF, 10 uF e 22 pF, 13,8 g/dL, 98 mg/dl, 1 mg/dl, 4,2 mmol/L, errore 0x1F, attivo 24/7.",
       "da cento nanofarad dieci microfarad e ventidue picofarad tredici virgola otto grammi per decilitro "
       "novantotto milligrammi per decilitro un milligrammo per decilitro quattro virgola due millimoli per litro "
       "errore zero ics uno effe attivo ventiquattro su sette"},
      // The electrolytes' milliequivalents and a glycated haemoglobin per mole (the slash was named, the letters
      // read as a word).
      {"Potassio 4,1 mEq/L, 1 mEq/l e 48 mmol/mol.",
       "potassio quattro virgola uno milliequivalenti per litro un milliequivalente per litro e quarantotto "
       "millimoli per mole"},
      // A practical's moles and their concentration, a log's knots and a wind from a point written with W, an
      // eyeglass prescription's sphere and cylinder, a stamp's cents, millibars (each spelled, read as a word
      // or, cent., cutting the sentence), the gust's most agreeing with it (massimo); alone mol, cent and SW stay.
      {"Con 0,5 mol e 1 mol di HCl 2 mol/l, vento da NW a 25 kn, 1 kn, OD -2,25 sf. -0,50 cil., un 50 cent. del "
       "1948 e 1 cent., raffica max 48 km/h a 998 mbar; la mol, i cent e il SW.",
       "con zero virgola cinque moli e una mole di acca ci elle due moli per litro vento da nord ovest a "
       "venticinque nodi un nodo od meno due virgola venticinque sfera meno zero virgola cinquanta cilindro un "
       "cinquanta centesimi del mille novecentoquarantotto e un centesimo raffica massima quarantotto chilometri "
       "orari a novecentonovantotto millibar / la mol i cent e il esse doppia vu"},
      // Written before their powers, signed or not, the sphere and the cylinder too (the letters were spelled
      // or read as a word, the period cutting the sentence); alone sf stays spelled.
      {"Lente sf. -1,25 cil. -0,50, poi sf +0,75 cil 1,00 e la sf.",
       "lente sfera meno uno virgola venticinque cilindro meno zero virgola cinquanta poi sfera pi\xc3\xb9 zero "
       "virgola settantacinque cilindro uno virgola zero zero e la esse effe"},
      // A compass point after a sea's waves or a current too (se and so were read as words).
      {"Onda da SE di 1,5 m, corrente da SO.", "onda da sud est di uno virgola cinque metri corrente da sud ovest"},
      // So is a point of one letter (its name was said, O read as the word o); elsewhere the letters stay.
      {"Vento 30 km/h da NE.", "vento trenta chilometri orari da nord est"},
      {"Vento N-NE, poi vento moderato da O; a 5 km S di Roma la lettera N e la vitamina E.",
       "vento nord nord est poi vento moderato da ovest / a cinque chilometri sud di roma la lettera enne e la "
       "vitamina e"},
      // A sea's miles (spelled), a range of knots (the hyphen was named), a point after a distance (se, no were read
      // as words; after a comma NO stays the word), a breaker's kiloamperes, a beer's Plato degrees and a
      // photograph's exposure in seconds (inches were said), its exposure value and a dig's unit spelled.
      {"Rotta a 12 mn, 1 mn e 3 NM, vento 10-15 kn, 5 km SE di Norcia, 5 km, NO grazie; 4,5 kA, 12 \xc2\xb0P, "
       "esposizione 30\", +0,7 EV, strato US 105.",
       "rotta a dodici miglia nautiche un miglio nautico e tre miglia nautiche vento dieci quindici nodi cinque "
       "chilometri sud est di norcia cinque chilometri no grazie / quattro virgola cinque chiloampere dodici gradi "
       "plato esposizione trenta secondi pi\xc3\xb9 zero virgola sette e vu strato u esse centocinque"},
      // A lens's aperture (the slash was named); before letters the slash keeps its name.
      {"Scatto a f/2.8, con f/11 e il file f/g.",
       "scatto a effe due punto otto con effe undici e il file effe barra obliqua gi"},
      // A shutter's fraction of a second before the second's s (the slash was named); half a second is the half's,
      // agreeing with the second.
      {"Scatto a 1/250 s, 1/1000 s e 1/2 s.",
       "scatto a un duecentocinquantesimo di secondo un millesimo di secondo e mezzo secondo"},
      // A leaflet's dose per the body's weight and per day (the slash was named, die read as a word).
      {"Da 10 mg/kg, 1 mg/kg, 0,5 ml/kg, 3 g/die, 1 g/die e 40 mg/die.",
       "da dieci milligrammi per chilogrammo un milligrammo per chilogrammo zero virgola cinque millilitri per "
       "chilogrammo tre grammi al giorno un grammo al giorno e quaranta milligrammi al giorno"},
      // A speed per second in kilometres, as in metres (barra obliqua esse).
      {"La luce va a 300.000 km/s, il razzo a 1 km/s.",
       "la luce va a trecentomila chilometri al secondo il razzo a un chilometro al secondo"},
      // A car's consumption and emissions (the slash was named).
      {"Consuma 5,2 l/100 km e 1 l/100 km, emette 120 g/km.",
       "consuma cinque virgola due litri per cento chilometri e un litro per cento chilometri emette centoventi "
       "grammi per chilometro"},
      // A building's energy need per its floor area.
      {"APE 25 kWh/m\u00b2 e 1 kWh/mq.", "ape venticinque chilowattora per metro quadrato e un chilowattora per metro "
       "quadrato"},
      // Hours a week and a population's density (the slash named, the
      // period a sentence's end).
      {"Lavora 20 h/sett. o 1 h/sett., con 30 ab./km\u00b2 e 1 ab/kmq.",
       "lavora venti ore settimanali o un ora settimanale con trenta abitanti per chilometro quadrato e un abitante "
       "per chilometro quadrato"},
      // The x set apart between two amounts is per (ics was said); before
      // a number after another word, or alone, it is the letter.
      {"Tavolo 20 x 30 cm, 1,20 m x 0,80 m, 2 h x 40,00 \u20ac e il fattore x 2, x = 3.",
       "tavolo venti per trenta centimetri uno virgola venti metri per zero virgola ottanta metri due ore per quaranta "
       "euro e il fattore ics due ics uguale tre"},
      // A unit of two letters or more after a price's slash (it was spelled), the energy's and the data's per their
      // unit (al chilowattora, al gigabyte: the slash was named); one letter stays the letter.
      {"Prezzo 0,12 \u20ac/kWh, oltre 10 \u20ac/GB, cavo A/V.",
       "prezzo dodici centesimi al chilowattora oltre dieci euro al gigabyte cavo a barra "
       "obliqua vu"},
      // A compass point in capitals after the wind's or an aspect's word
      // (NO was the word no); anywhere else NO and SE are words.
      {"Venti moderati da NE, mare mosso da SSO, casa esposta SE.",
       "venti moderati da nord est mare mosso da sud sud ovest casa esposta sud est"},
      {"Hai detto NO? SE vuoi, vieni.", "hai detto no / se vuoi vieni"},
      // After a comma a point is read only after another point of a list: after another word the capitals are the
      // word they spell (nord ovest was read).
      {"Vento da N, NE. Tira vento oggi, NO?", "vento da nord nord est / tira vento oggi no"},
      // A list's last point after e, its wind's word further back (the last was spelled); after e and a word
      // that is no point the capitals stay the word.
      {"Venti da NO, NE e N. Dice di s\u00ec e NO.", "venti da nord ovest nord est e nord / dice di s\u00ec e no"},
      // A network address, a number at a time (its periods grouped thousands); a billion stays.
      {"Server 192.168.1.1 e 10.0.0.254, non 1.000.000.000 euro.",
       "server centonovantadue punto centosessantotto punto uno punto uno e dieci punto zero punto zero punto "
       "duecentocinquantaquattro non un miliardo di euro"},
      // A first number one is said alone too (it was the short un).
      {"Il DNS 1.1.1.1 e 1.0.0.1.",
       "il di enne esse uno punto uno punto uno punto uno e uno punto zero punto zero punto uno"},
      // A last one before a noun is uno as well: the address counts nothing (it ended un ora).
      {"Il DNS 1.1.1.1 ora e 8.8.4.1 libri.",
       "il di enne esse uno punto uno punto uno punto uno ora e otto punto otto punto quattro punto uno libri"},
      // A one after a number's point is that number's part, plain (it agreed with the noun: un ora); a one after
      // a comma still counts the noun.
      {"Versione 1.1 ora, la 2.1 ore dopo, al punto 1 ora. Arrivo, 1 ora dopo.",
       "versione uno punto uno ora la due punto uno ore dopo al punto uno ora / arrivo un ora dopo"},
      // A pressure's and a pulse's units (spelled).
      {"Pressione 80 mmHg, polso 72 bpm e 1 bpm.",
       "pressione ottanta millimetri di mercurio polso settantadue battiti al minuto e un battito al minuto"},
      {"PSA 1,2 ng/mL, VES 12 mm/h e 1 mm/h.",
       "psa uno virgola due nanogrammi per millilitro ves dodici millimetri allora e un millimetro allora"},
      // A syrup's strength per millilitre (the slash was named).
      {"Sciroppo 5 mg/ml, 1 mg/mL.", "sciroppo cinque milligrammi per millilitro un milligrammo per millilitro"},
      // A report's reference ranges (vu numero, the letters read as a word's and the number's short forms).
      {"Glicemia 95 (v.n. 70-110, v.r. 60-99).",
       "glicemia novantacinque valori normali settanta trattino cento dieci valori di riferimento sessanta "
       "trattino novantanove"},
      // Units written with the micro sign (it was named and the letters spelled) and a supply's current.
      {"Da 5 \u00b5L, 1 \u00b5L, 10 \u00b5F, 50 \u00b5g, 3 \u00b5s e 2 \u00b5m; 12 Vdc e 230 Vac.",
       "da cinque microlitri un microlitro dieci microfarad cinquanta microgrammi tre microsecondi e due micrometri / "
       "dodici volt in corrente continua e duecentotrenta volt in corrente alternata"},
      // Microvolts and microamperes (micron vu was said).
      {"Segnale di 3 \u00b5V, 1 \u00b5V e 2 \u00b5A.", "segnale di tre microvolt un microvolt e due microampere"},
      // A molar M before a chemical formula or in a chemist's sentence (emme
      // was said); elsewhere the letter.
      {"Aggiungere 0,1 M HCl. Una soluzione 0,5 M di NaCl. La lettera M, 5 M IVA.",
       "aggiungere zero virgola uno molare acca ci elle / una soluzione zero virgola cinque molare di enne a ci elle / "
       "la lettera emme cinque emme iva"},
      // A cosmetic's months after opening after its count, glued or apart (the letter was said).
      {"Crema PAO 12M, balsamo PAO 6 M.", "crema pao dodici mesi balsamo pao sei mesi"},
      // A label's alcohol, a price list's supplement and a label's temperature (each cut the sentence); temp
      // alone stays; a toll-free number is dialled digit by digit.
      {"Alc. 5,2% vol., suppl. singola 120 \u20ac, Temp. di conservazione e il temp finito. Numero verde 800 123 456.",
       "alcol cinque virgola due per cento volume supplemento singola centoventi euro temperatura di conservazione "
       "e il temp finito / numero verde otto zero zero uno due tre quattro cinque sei"},
      // The second as the millisecond (it was spelled); after a page's number s. stays, ss. are the pages after.
      {"Da 30 s a 1 s, vedi p. 45 s. e pp. 50 ss. e la s.",
       "da trenta secondi a un secondo vedi pagina quarantacinque esse e pagine cinquanta seguenti e la esse"},
      // So are ss. after the e that follows a page's number (esse esse was read); a unit of one small letter
      // after al is a price's (al elle), its capital and a number after it leave the letter.
      {"Vedi p. 112 e ss. del testo, 1,80 \u20ac al l., 12 \u20ac al m, al L. Rossi, al l 5 e la ss 36.",
       "vedi pagina cento dodici e seguenti del testo un euro e ottanta centesimi al litro dodici euro al metro al "
       "elle rossi al elle cinque e la esse esse trentasei"},
      {"La W e la V, Carlo V, il GB e la k.", "la doppia vu e la vu carlo quinto il gi bi e la cappa"},
      // A salary's thousands written short (k was its letter's name), read
      // as the number written out; one thousand is mille (it was una cappa).
      {"Offriamo una RAL di 35k, poi 3,5k o 40-45k.",
       "offriamo una ral di trentacinquemila poi tremila cinquecento o quaranta quarantacinquemila"},
      {"Costa 1k, 2K \u20ac e un TV 4K.", "costa mille duemila euro e un tivù quattro cappa"},
      // A race's K after its count is its kilometres and a potentiometer's k apart from it the kiloohm (the
      // letter's name was read).
      {"Corsa 5K e camminata di 1K, potenziometro 10 k.",
       "corsa cinque chilometri e camminata di un chilometro potenziometro dieci chiloohm"},
      // A flat's costs, the noise, the litre with its capital and the
      // turns a minute (cond. cut the sentence, dB and L were spelled, min
      // was the least).
      {"Spese cond. 150 euro, 42 dB, 1,8 L e la L, 1.400 giri/min.",
       "spese condominiali centocinquanta euro quarantadue decibel uno virgola otto litri e la elle mille quattrocento "
       "giri al minuto"},
      // Rates, charges and pressures after their number, the height above
      // the sea, and a one-letter century before sec. (it was the article,
      // and sec. the seconds).
      {"A 300 Mbps, 2 Ah, 2 atm, 800 m s.l.m., nel I sec. d.C.",
       "a trecento megabit al secondo due amperora due atmosfere ottocento metri sul livello del mare nel primo secolo "
       "dopo cristo"},
      {"Garanzia di 24 mesi, cod. art. 45.", "garanzia di ventiquattro mesi codice articolo quarantacinque"},
      {"Premi Ctrl+C e poi CTRL+V.", "premi control pi\xc3\xb9 ci e poi control pi\xc3\xb9 vu"},
      // A range before a unit written short, persons or a sign is read
      // as one (the hyphen was named, trattino).
      {"Da 220-240 V, 10-12 kg, 3-5 persone, 10-15% e 20-25 \xc2\xb0" "C.",
       "da duecentoventi duecentoquaranta volt dieci dodici chilogrammi tre cinque persone dieci quindici per cento e "
       "venti venticinque gradi celsius"},
      // So before days written short and a recipe's minutes (trattino was said).
      {"Consegna in 3-5 gg, cuocere 3-4' per lato.",
       "consegna in tre cinque giorni cuocere tre quattro minuti per lato"},
      // And before a month written short, as before one written out (il 3-4 ottobre).
      {"Fiera il 3-4 ott. e dal 12-14 mag. 2027.",
       "fiera il tre quattro ottobre e dal dodici quattordici maggio duemila ventisette"},
      // So is a pair alone in brackets right after a value's unit, its
      // reference range; a score in brackets after a team is none.
      {"Sodio 138 mmol/L (135-145), glucosio 5,2 mmol/L (3,9-5,5), Inter (2-1).",
       "sodio centotrentotto millimoli per litro centotrentacinque centoquarantacinque glucosio cinque virgola due "
       "millimoli per litro tre virgola nove cinque virgola cinque inter due trattino uno"},
      // Also where the second number has groups of thousands (trattino was
      // read: the word after it was looked for inside the number).
      {"Costa 1.000-2.000 euro, per 1.500-2.000 persone.",
       "costa mille duemila euro per mille cinquecento duemila persone"},
      {"Sono 250 cm\xc2\xb3 e 1 cm\xc2\xb3, 2,5 mm\xc2\xb2 e 1 mm\xc2\xb2.",
       "sono duecentocinquanta centimetri cubi e un centimetro cubo due virgola cinque millimetri quadrati e un "
       "millimetro quadrato"},
      // A line's speed with its slash (the slash was named, Gbit read as a word).
      {"Fibra 1 Gbit/s e 100 Mbit/s.", "fibra un gigabit al secondo e cento megabit al secondo"},
      {"Fino a 2,5 Gb/s e 100 Mb/s.", "fino a due virgola cinque gigabit al secondo e cento megabit al secondo"},
      // A plant's yearly output, a panel's peak power, a field's yield, milk a day, blood alcohol, an ascent and
      // an acceleration (the slash was named, the peak's letters and l and g spelled).
      {"Produce 7.800 kWh/anno con 6 kWp, pannelli da 430 Wp, resa 65 q/ha e 1 t/ha, 28 l/giorno.",
       "produce settemila ottocento chilowattora allanno con sei chilowatt picco pannelli da quattrocentotrenta watt "
       "picco resa sessantacinque quintali per ettaro e una tonnellata per ettaro ventotto litri al giorno"},
      {"Tasso 1,2 g/l, risalita a 9 m/min, a = 9,81 m/s\xc2\xb2.",
       "tasso uno virgola due grammi per litro risalita a nove metri al minuto a uguale nove virgola ottantuno metri "
       "al secondo quadrato"},
      // A building's yearly energy per square metre (the a was read as its letter).
      {"Fabbisogno 175 kWh/m\xc2\xb2" "a e 90 kWh/m\xc2\xb2.",
       "fabbisogno centosettantacinque chilowattora per metro quadrato allanno e novanta chilowattora per metro "
       "quadrato"},
      // A density per its volume and a barometer's tendency over three hours (each slash was named).
      {"Pesa 2,7 g/cm\xc2\xb3, 1 g/cm3 e 1000 kg/m\xc2\xb3, la pressione scende di 1,2 hPa/3h e di 1 hPa/3h.",
       "pesa due virgola sette grammi per centimetro cubo un grammo per centimetro cubo e mille chilogrammi per metro "
       "cubo la pressione scende di uno virgola due ettopascal in tre ore e di un ettopascal in tre ore"},
      // Units written as a product or with a bracketed divisor (each mark was named, the letters spelled), and
      // the middle dot between two numbers the product's sign (punto mediano was said); between letters of a
      // word it stays named.
      {"R = 8,314 J/(mol\xc2\xb7K), c = 4186 J/(kg\xc2\xb7K), 0,04 W/(m\xc2\xb7K), 250 N\xc2\xb7m, 60 A\xc2\xb7h, "
       "G in N\xc2\xb7m\xc2\xb2/kg\xc2\xb2, 2\xc2\xb7" "3 e 1,5 \xc2\xb7 4, col\xc2\xb7legi.",
       "erre uguale otto virgola trecento quattordici joule per mole kelvin ci uguale quattromila centoottantasei "
       "joule per chilogrammo kelvin zero virgola zero quattro watt per metro kelvin duecentocinquanta newton metro "
       "sessanta amperora gi in newton metro quadrato per chilogrammo quadrato due per tre e uno virgola cinque per "
       "quattro col punto mediano legi"},
      // A dose or a paper's weight per square metre (the slash was named).
      {"Concimare con 30 g/m\xc2\xb2, carta da 80 g/mq e 1 g/m\xc2\xb2.",
       "concimare con trenta grammi per metro quadrato carta da ottanta grammi per metro quadrato e un grammo per "
       "metro quadrato"},
  };
  for (const auto& c : cases) EXPECT_EQ(sentences_of(c.text), narrow(c.sentences)) << c.text;
}

// Before a temperature a forecast's least and most are the temperature's,
// minima and massima, whatever the number's words (a sign, decimals,
// zeros the reader leaves unsaid); the word written out, a minute or a
// speed keep their reading, and so does a least whose number is not the
// temperature's.
TEST_F(SentenceReadings, AForecastsLeastAndMostBeforeATemperatureAreFeminine) {
  const struct {
    const char* text;
    const char* sentences;
  } cases[] = {
      {"Oggi min. -10,5 \xc2\xb0" "C e max. 20\xc2\xb0" "C.", "oggi minima meno dieci virgola cinque gradi celsius e massima venti gradi celsius"},
      {"Domani max. 1 \xc2\xb0" "F.", "domani massima un grado fahrenheit"},
      // Before a number with the degree sign alone as well.
      {"Oggi max 28\xc2\xb0, min. 8\xc2\xb0 e max. 14\xc2\xb0.",
       "oggi massima ventotto gradi minima otto gradi e massima quattordici gradi"},
      // Before a sign a blank apart too; the most of anything else stays massimo.
      {"Oggi max 28 \xc2\xb0" "C, max 3 persone.", "oggi massima ventotto gradi celsius massimo tre persone"},
      // With decimals after a comma too (massimo and minimo were read).
      {"Dopo la pioggia, max 14,8 \xc2\xb0" "C e min 2,5\xc2\xb0.",
       "dopo la pioggia massima quattordici virgola otto gradi celsius e minima due virgola cinque gradi"},
      {"Il minimo di 3 \xc2\xb0" "C.", "il minimo di tre gradi celsius"},
      // A forecast's pair with no unit, opening its sentence or after a forecast's word (it was min otto massimo
      // quattordici); before a word, or after another, it stays.
      {"Milano: min 8 max 14. Oggi min -2 max 6. Giocatori min 2 max 6. Min 2 max 6 persone.",
       "milano / minima otto massima quattordici / oggi minima meno due massima sei / giocatori min due massimo sei "
       "/ min due massimo sei persone"},
      // At the text's end with no stop, and a player count there stays.
      {"Roma: min 8 max 14", "roma / minima otto massima quattordici"},
      {"Giocatori min 2 max 6", "giocatori min due massimo sei"},
      {"Il min. 3 e 5 \xc2\xb0" "C.", "il minimo tre e cinque gradi celsius"},
      {"Velocit\xc3\xa0 max. 50 km/h.", "velocit\xc3\xa0 massima cinquanta chilometri orari"},
      {"Dura 10 min. e poi 3 \xc2\xb0" "C.", "dura dieci minuti e poi tre gradi celsius"},
      // min without its period is the least as well; alone it stays as written.
      {"Oggi min -2 \xc2\xb0" "C, min 3 \xc2\xb0" "C, il min e basta.",
       "oggi minima meno due gradi celsius minima tre gradi celsius il min e basta"},
      // The degree sign glued to the number (it was min otto gradi), in a forecast's pair as well.
      {"Stanotte min 3\xc2\xb0, domani sole. Oggi min 8\xc2\xb0 max 14\xc2\xb0.",
       "stanotte minima tre gradi domani sole / oggi minima otto gradi massima quattordici gradi"},
  };
  for (const auto& c : cases) EXPECT_EQ(sentences_of(c.text), narrow(c.sentences)) << c.text;
}

// After a feminine measure the most and the least agree with it, with or
// without a number after them, and after a plural one; after a verb in -a
// or a masculine noun they stay massimo and minimo.
TEST_F(SentenceReadings, TheMostAfterAFeminineMeasureAgreesWithIt) {
  const struct {
    const char* text;
    const char* sentences;
  } cases[] = {
      {"Non superare la tensione max.", "non superare la tensione massima"},
      {"Tensione max 230 V, pressione min. 2 bar.", "tensione massima duecentotrenta volt pressione minima due bar"},
      {"Costa max 50 euro.", "costa massimo cinquanta euro"},
      {"Il carico max.", "il carico massimo"},
      // A plural measure takes the plural, feminine or masculine (massimo was said after both).
      {"Le tensioni max 5 V, le temperature min. 2 gradi, i prezzi max 50 euro.",
       "le tensioni massime cinque volt le temperature minime due gradi i prezzi massimi cinquanta euro"},
  };
  for (const auto& c : cases) EXPECT_EQ(sentences_of(c.text), narrow(c.sentences)) << c.text;
}

// Six digits or more after the word for a number are a code, said digit by
// digit (a count of millions was read); a shorter number, or a long one
// after another word, is counted.
TEST_F(SentenceReadings, ALongNumberAfterNumeroIsACodeSaidDigitByDigit) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"Polizza n. 123456789, n. 12.", "polizza numero uno due tre quattro cinque sei sette otto nove numero dodici"},
      // A mobile's prefix and its number after numero (a count and a million were read); with no numero before
      // them they are counted.
      {"Al n. 333 1234567 e 334 1234567 persone.",
       "al numero tre tre tre uno due tre quattro cinque sei sette e trecentotrentaquattro un milione "
       "duecentotrentaquattromila cinquecentosessantasette persone"},
      {"Il numero 1234567 e 1234567 persone.",
       "il numero uno due tre quattro cinque sei sette e un milione duecentotrentaquattromila "
       "cinquecentosessantasette persone"},
      // The digits ending a code of letters and digits after it are the code's too (settemila
      // settecentoventuno was read); after a slash's name, or with no marker, they are counted.
      {"Lotto n. 4B7721, n. FT123, il n. 12/2027 e lotto 4B7721.",
       "lotto numero quattro bi sette sette due uno numero effe ti uno due tre il numero dodici barra obliqua "
       "duemila ventisette e lotto quattro bi settemila settecentoventuno"},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text).first, c.words) << c.text;
}

// Dati is the noun, not da with the enclitic ti read as an unstressed
// preposition.
TEST_F(SentenceReadings, ANounThatEndsLikeAnEncliticIsNoPreposition) {
  std::string reading;
  each_sentence(narrow("I dati sono chiari."), [&] {
    for (uint32_t w : chart_tokens("word"))
      if (letters_of(names_over(w, "inp")) == "dati")
        reading = token_value(w, "word", "category") + " " + std::to_string(token_field(w, "word", "stress_level"));
    return !reading.empty();
  });
  EXPECT_EQ(reading, "nounadj 1");
}

// A title before a name is said unstressed, written out or as its
// abbreviation expands; before no name it keeps its stress.
TEST_F(SentenceReadings, ATitleBeforeANameLosesItsStress) {
  const struct {
    const char* text;
    const char* word;
    int level;
  } cases[] = {
      {"Il Sig. Rossi arriva.", "signor", 0},
      {"Il sen. Rossi arriva.", "senatore", 0},
      {"Ecco il Gen. Bianchi.", "generale", 0},
      {"Il cav. Neri parla.", "cavalier", 0},
      {"Il comm. Rossi parla.", "commendatore", 0},  // its period cut the name off
      {"Il magg. Verdi parla.", "maggiore", 0},
      {"Il pres. Conti parla.", "presidente", 0},
      {"Mons. Conti e l'arch. Verdi.", "monsignor", 0},
      {"La Prof.ssa Neri insegna.", "professoressa", 0},
      {"Il Rag. Fantozzi arriva.", "ragionier", 0},  // its period ends no sentence before the name
      {"La Sig.na Rossi arriva.", "signorina", 0},
      {"Il presidente della Repubblica parla.", "presidente", 1},  // no name after it
      {"Il generale parla.", "generale", 1},
  };
  for (const auto& c : cases) {
    int level = -9;
    each_sentence(narrow(c.text), [&] {
      for (uint32_t w : chart_tokens("word"))
        if (letters_of(names_over(w, "inp")) == c.word) level = token_field(w, "word", "stress_level");
      return level != -9;
    });
    EXPECT_EQ(level, c.level) << c.text;
  }
}

// An elided proclitic written apart from its word before a vowel is one
// word with it, as written joined (all' una was two words, the proclitic
// stressed); before a digit, or a word that is no proclitic (po'), the two
// stay apart.
TEST_F(SentenceReadings, AnElidedProcliticWrittenApartJoinsItsWord) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"Ci vediamo all' una e mezza.", "ci vediamo alluna e mezza"},
      {"L' anno scorso, un' altra volta, c' \xc3\xa8 tempo per quell' uomo.",
       "lanno scorso unaltra volta c\xc3\xa8 tempo per quelluomo"},
      {"Vado all' 1 e un po' ovunque.", "vado all uno e un po ovunque"},
  };
  for (const auto& c : cases) {
    std::string words;
    each_sentence(narrow(c.text), [&] {
      for (uint32_t w : chart_tokens("word")) words += (words.empty() ? "" : " ") + letters_of(names_over(w, "inp"));
      return false;
    });
    EXPECT_EQ(words, narrow(c.words)) << c.text;
  }
}

// A verb form with its enclitics keeps the verb's stress, however many
// syllables the pronouns add: the second singular's imperative
// (pòrtamelo), the second plural's (mangiàtelo), a cut infinitive
// (andàrsene). The stressed syllable is counted from the word's end, after
// the sentence's rules have run.
TEST_F(SentenceReadings, AVerbWithItsEncliticsKeepsTheVerbsStress) {
  const struct {
    const char* text;
    const char* word;
    int from_end;
  } cases[] = {
      {"Portamelo subito.", "portamelo", 4},
      {"Mangiatelo subito.", "mangiatelo", 3},
      {"Raccontamelo adesso.", "raccontamelo", 4},
      {"Voglio andarsene presto.", "andarsene", 3},
      {"Portatelo qui.", "portatelo", 3},
      {"Ha firmato senza leggerlo.", "leggerlo", 3},
  };
  for (const auto& c : cases) {
    int from_end = 0;
    each_sentence(narrow(c.text), [&] {
      run("init_symbolic_vars");
      run("word_level_rules", ptr_cell(0, ptr("rvm_start")), ptr_cell(1, ptr("inp_end")));
      for (uint32_t w : chart_tokens("word")) {
        if (letters_of(names_over(w, "inp")) != c.word) continue;
        const std::vector<uint32_t> syllables = tokens_over(w, "syllable");
        for (std::size_t i = 0; i < syllables.size(); ++i)
          if (token_field(syllables[i], "syllable", "name") == 1) from_end = static_cast<int>(syllables.size() - i);
      }
      return false;
    });
    EXPECT_EQ(from_end, c.from_end) << c.text;
  }
}

// Everyday words read through the word loop: the number words tre,
// dodici and venti with their close vowels (venti is the number far more
// often than the winds), the e the contexts would open (biglietto,
// sveglia, forchetta, pollo, stasera's and spesa's s, pranzare's z) or
// close (esce, tremano, Giuseppe, perde, adesso), and loanwords on their
// first syllable (pullman, bancomat).
TEST_F(SentenceReadings, EverydayWordsTakeTheirPhonesAndStress) {
  const struct {
    const char* text;
    const char* word;
    const char* phones;
    int from_end;
  } cases[] = {
      {"Ci sono 3 camere.", "tre", "t r e", 1},
      {"Abbiamo 12 uova.", "dodici", "d o d i t S i", 3},
      {"Costa 20 euro.", "venti", "v e n t i", 2},
      {"I venti del nord.", "venti", "v e n t i", 2},
      {"Trecento persone.", "trecento", "t r e t S E n t o", 2},
      {"Ho perso il biglietto.", "biglietto", "b i L e t t o", 2},
      {"Suona la sveglia.", "sveglia", "z v e L a", 2},
      {"Lui esce presto.", "esce", "E S e", 2},
      {"Le foglie tremano.", "tremano", "t r E m a n o", 3},
      {"Giuseppe arriva.", "giuseppe", "d Z u z E p p e", 2},
      {"Stasera piove.", "stasera", "s t a s e r a", 2},
      {"Prendo il pullman.", "pullman", "p u l l m a n", 2},
      {"Pago con il bancomat.", "bancomat", "b a G k o m a t", 3},
      {"Mangio il pollo.", "pollo", "p o l l o", 2},
      {"Una forchetta pulita.", "forchetta", "f o r k e t t a", 2},
      {"Adesso basta.", "adesso", "a d E s s o", 2},
      {"Chi perde paga.", "perde", "p E r d e", 2},
      {"Faccio la spesa.", "spesa", "s p e s a", 2},
      {"Vado a pranzare.", "pranzare", "p r a n d z a r e", 2},
      {"Compro una dozzina di uova.", "dozzina", "d o d d z i n a", 2},
      {"Non ho spiccioli.", "spiccioli", "s p i t t S o l i", 3},
  };
  for (const auto& c : cases) {
    std::string phones;
    int from_end = 0;
    each_sentence(narrow(c.text), [&] {
      run("init_symbolic_vars");
      run("word_level_rules", ptr_cell(0, ptr("rvm_start")), ptr_cell(1, ptr("inp_end")));
      for (uint32_t w : chart_tokens("word")) {
        if (letters_of(names_over(w, "inp")) != c.word) continue;
        phones = names_over(w, "phone");
        const std::vector<uint32_t> syllables = tokens_over(w, "syllable");
        for (std::size_t i = 0; i < syllables.size(); ++i)
          if (token_field(syllables[i], "syllable", "name") == 1) from_end = static_cast<int>(syllables.size() - i);
      }
      return false;
    });
    EXPECT_EQ(phones, c.phones) << c.text;
    EXPECT_EQ(from_end, c.from_end) << c.text;
  }
}

// Words that are adverbs and adjectives both: prima is the adverb but
// after an article or a preposition with one; forte, basso and sicuro
// are adjectives after their noun or essere.
TEST_F(SentenceReadings, AdverbsThatAreAdjectivesTooByTheWordBefore) {
  const struct {
    const char* text;
    const char* word;
    const char* category;
  } cases[] = {
      {"Finisco prima di sera.", "prima", "adv"},
      {"Arrivo due giorni prima.", "prima", "adv"},
      {"\xc3\x88 la prima volta.", "prima", "nounadj"},
      {"Leggo sulla prima pagina.", "prima", "nounadj"},
      {"Il vento forte soffia.", "forte", "nounadj"},
      {"Lo stipendio \xc3\xa8 basso.", "basso", "nounadj"},
      {"Sei sicuro?", "sicuro", "nounadj"},
  };
  for (const auto& c : cases) EXPECT_EQ(category_of(c.text, c.word), c.category) << c.text;
}

// An irregular participle whose feminine and plural are a common noun
// (spesa, spese: speso of spendere) is that noun after an article, which
// is then the article, and the verb after an auxiliary, alone or with an
// adverb between.
TEST_F(SentenceReadings, AParticipleThatIsANounTooByTheWordBefore) {
  const struct {
    const char* text;
    const char* word;
    const char* category;
  } cases[] = {
      {"Vado a fare la spesa.", "spesa", "nounadj"},
      {"Vado a fare la spesa.", "la", "det"},
      {"Le spese sono alte.", "spese", "nounadj"},
      {"Ho speso troppo.", "speso", "verb"},
      {"Abbiamo gi\xc3\xa0 speso tutto.", "speso", "verb"},
      // vestito and salato the same way: nouns and adjectives by their
      // stems, verbs after an auxiliary still.
      {"Questo vestito costa troppo.", "vestito", "nounadj"},
      {"Questo vestito costa troppo.", "costa", "verb"},
      {"Si \xc3\xa8 vestito in fretta.", "vestito", "verb"},
      {"La pasta si cuoce in acqua salata.", "salata", "nounadj"},
      {"Ho gi\xc3\xa0 salato la pasta.", "salato", "verb"},
  };
  for (const auto& c : cases) EXPECT_EQ(category_of(c.text, c.word), c.category) << c.text << " / " << c.word;
}

// A noun that is the verb's first singular too (aiuto, controllo,
// bisogno, cancello, tiro, guida, verifica) is a noun after an article, a
// preposition or avere and the verb after a clitic, while the verb's other
// forms stay verbs (aiuta, aiutato, cancellato, tirano, guidano, the
// impersonal bisogna); an infinitive
// after senza, with its pronoun or without, which the infinitive's
// decider does not read, keeps the verb the tagging pass gave it.
TEST_F(SentenceReadings, ANounThatIsAVerbFormTooAndTheInfinitiveAfterSenza) {
  const struct {
    const char* text;
    const char* word;
    const char* category;
  } cases[] = {
      {"Ti ringrazio per il tuo aiuto.", "aiuto", "nounadj"},
      {"Ha bisogno di aiuto.", "aiuto", "nounadj"},
      {"Ti aiuto io.", "aiuto", "verb"},
      {"Lui aiuta la mamma.", "aiuta", "verb"},
      {"Mi ha aiutato molto.", "aiutato", "verb"},
      {"Il controllo dei biglietti si fa sul treno.", "controllo", "nounadj"},
      {"Io controllo la posta.", "controllo", "verb"},
      {"Chiudi il cancello quando esci.", "cancello", "nounadj"},
      {"Io cancello la riunione.", "cancello", "verb"},
      {"Ho cancellato il messaggio.", "cancellato", "verb"},
      {"Il portiere ha parato un tiro difficile.", "tiro", "nounadj"},
      {"Ha tirato la palla.", "tirato", "verb"},
      {"I bambini tirano la corda.", "tirano", "verb"},
      {"Ho comprato una guida della citt\xc3\xa0.", "guida", "nounadj"},
      {"I ragazzi guidano piano.", "guidano", "verb"},
      {"Hai caricato il telefono?", "caricato", "verb"},
      {"Domani abbiamo la verifica di storia.", "verifica", "nounadj"},
      {"Questi guasti si verificano spesso.", "verificano", "verb"},
      {"Il corso di nuoto comincia domani.", "nuoto", "nounadj"},
      {"Ho 1 incontro domani.", "incontro", "nounadj"},
      {"Ti incontro domani.", "incontro", "verb"},
      {"C'\xc3\xa8 1 aumento del prezzo.", "aumento", "nounadj"},
      {"I prezzi aumentano.", "aumentano", "verb"},
      {"Il cambio del motore.", "cambio", "nounadj"},
      {"Ti cambio la ruota.", "cambio", "verb"},
      {"Cambiano idea.", "cambiano", "verb"},
      {"Il lotto 45 parte.", "lotto", "nounadj"},
      {"Loro lottano.", "lottano", "verb"},
      {"Ho bisogno di te.", "bisogno", "nounadj"},
      {"Non bisogna correre.", "bisogna", "verb"},
      {"Esce senza dire niente.", "dire", "verb"},
      {"Senza studiare non passi.", "studiare", "verb"},
      {"Ha firmato senza leggerlo.", "leggerlo", "verb"},
  };
  for (const auto& c : cases) EXPECT_EQ(category_of(c.text, c.word), c.category) << c.text << " / " << c.word;
}

// Everyday words whose reading the sets settle: piano is the floor after
// an ordinal (no adverb set holds it), regalo and pazienti are nouns by
// their stems though a verb shares them, as voglia is while volere's
// present stays among the modal forms (voglio, vogliamo), sporche an
// adjective after essere, and benissimo an adverb the stem tests would
// leave unread; confezione, passeggiata, classifica and voto nouns and
// completo an adjective by their stems, and collegare and girate verbs
// though their stems are ambiguous; the verb's own forms stay verbs
// (regalato, passeggiato, completato; pazientare's are rare).
TEST_F(SentenceReadings, EverydayNounsAdjectivesAndAdverbsByTheirSets) {
  const struct {
    const char* text;
    const char* word;
    const char* category;
  } cases[] = {
      {"Abita al primo piano.", "piano", "nounadj"},
      {"Il piano \xc3\xa8 pronto.", "piano", "nounadj"},
      {"Hanno ricevuto un piccolo regalo.", "regalo", "nounadj"},
      {"Mi ha regalato un libro.", "regalato", "verb"},
      {"Il dottore visita i pazienti.", "pazienti", "nounadj"},
      {"Non ho voglia di uscire.", "voglia", "nounadj"},
      {"Le finestre sono sporche.", "sporche", "nounadj"},
      {"Ha le mani sporche.", "sporche", "nounadj"},
      {"Suona il pianoforte benissimo.", "benissimo", "adv"},
      {"Aprire la confezione e togliere la pellicola.", "confezione", "nounadj"},
      {"Facciamo una passeggiata sulla spiaggia.", "passeggiata", "nounadj"},
      {"Abbiamo passeggiato sulla spiaggia.", "passeggiato", "verb"},
      {"Siamo primi in classifica.", "classifica", "nounadj"},
      {"Ha preso un brutto voto.", "voto", "nounadj"},
      {"Stasera il teatro \xc3\xa8 completo.", "completo", "nounadj"},
      {"Ho completato il lavoro.", "completato", "verb"},
      {"Collegare il cavo alla presa.", "collegare", "verb"},
      {"Girate a destra al semaforo.", "girate", "verb"},
      // A first name that opens the sentence, where the proper-name test
      // does not read a capital, is a noun by its stem; and mezz'ora is
      // a noun, so the preposition after it is read as one.
      {"Marco \xc3\xa8 andato a casa.", "marco", "nounadj"},
      {"Giulia lavora in centro.", "giulia", "nounadj"},
      {"Abbiamo aspettato mezz'ora.", "mezzora", "nounadj"},
      {"Il pullman parte ogni mezz'ora dalla piazza.", "dalla", "prep"},
  };
  for (const auto& c : cases) EXPECT_EQ(category_of(c.text, c.word), c.category) << c.text << " / " << c.word;
  EXPECT_NE(category_of("Io voglio un caff\xc3\xa8.", "voglio"), "nounadj");
  EXPECT_NE(category_of("Noi vogliamo partire presto.", "vogliamo"), "nounadj");
}

// Conversation and the offices' prose: saluta and tieni take their
// pronoun as they stand, as chiama does; the noun stems of firma (its
// verb's stem now left to the context), condizione, sentenza, certificato,
// ricorso, testimone, pratica, imputato and piacere, curioso's adjective
// stem, pure an adverb, respinto and accolto participles; the verbs'
// own forms stay verbs.
TEST_F(SentenceReadings, ImperativesWithPronounsAndTheOfficesNouns) {
  const struct {
    const char* text;
    const char* word;
    const char* category;
  } cases[] = {
      {"Salutami i tuoi genitori.", "salutami", "verb"},
      {"Tienimi la borsa.", "tienimi", "verb"},
      {"Manca la firma del direttore.", "firma", "nounadj"},
      {"I genitori firmano il modulo.", "firmano", "verb"},
      {"Ho firmato il contratto.", "firmato", "verb"},
      {"Leggete bene le condizioni.", "condizioni", "nounadj"},
      {"Il giudice legge la sentenza.", "sentenza", "nounadj"},
      {"Serve un certificato medico.", "certificato", "nounadj"},
      {"Il testimone non ricorda niente.", "testimone", "nounadj"},
      {"Che piacere vederti!", "piacere", "nounadj"},
      {"Ti piacerebbe venire?", "piacerebbe", "verb"},
      {"Il bambino Ã¨ molto curioso.", "curioso", "nounadj"},
      {"Entrate pure.", "pure", "adv"},
      {"La proposta Ã¨ stata respinta.", "respinta", "verb"},
  };
  for (const auto& c : cases) EXPECT_EQ(category_of(c.text, c.word), c.category) << c.text << " / " << c.word;
}

// News, shops, health and travel: the noun stems of danni, disagi,
// riforma, sconto, scontrino, biglietteria, traghetto, inchiostro and
// soccorso, and of uccelli, tasse, marito, premio and allegato (after an
// auxiliary a participle still), the adjective stems of grave and strano,
// nessun and entrambi quantifiers, previsto and dimesso participles after
// essere, ben an adverb, and the infinitives, imperatives and gerunds of
// ambiguous stems that no context reads (an instruction opens with them;
// sciando after a noun).
TEST_F(SentenceReadings, NewsShopsHealthAndTravelWords) {
  const struct {
    const char* text;
    const char* word;
    const char* category;
  } cases[] = {
      {"Il vento ha fatto molti danni.", "danni", "nounadj"},
      {"Il governo prepara la riforma.", "riforma", "nounadj"},
      {"Il governo prepara la riforma.", "la", "det"},
      {"Ci fa uno sconto?", "sconto", "nounadj"},
      {"Conservate lo scontrino.", "lo", "det"},
      {"La biglietteria apre alle sette.", "la", "det"},
      {"Il traghetto arriva tardi.", "traghetto", "nounadj"},
      {"Serve inchiostro nero.", "inchiostro", "nounadj"},
      {"Le sue condizioni sono gravi.", "gravi", "nounadj"},
      {"Non c'è nessun problema.", "nessun", "quant"},
      {"Firmano entrambi i genitori.", "entrambi", "quant"},
      {"Il ministro si è dimesso.", "dimesso", "verb"},
      {"Si è offeso per una battuta.", "offeso", "verb"},
      {"Servire ben caldo.", "ben", "adv"},
      {"Non devi guidare di notte.", "guidare", "verb"},
      {"Pelate le patate.", "pelate", "verb"},
      {"Si è fatto male sciando.", "sciando", "verb"},
      {"Gli uccelli cantano.", "gli", "det"},
      {"Le tasse sono alte.", "le", "det"},
      {"Mio marito cucina bene.", "marito", "nounadj"},
      {"Ha vinto il primo premio.", "premio", "nounadj"},
      {"Ti mando la fattura in allegato.", "allegato", "nounadj"},
      {"Ho allegato la fattura.", "allegato", "verb"},
      {"Ho fatto un sogno strano.", "strano", "nounadj"},
      {"Il volo è previsto alle dieci.", "previsto", "verb"},
  };
  for (const auto& c : cases) EXPECT_EQ(category_of(c.text, c.word), c.category) << c.text << " / " << c.word;
}

// Everyday nouns and adjectives whose verbs are rare beside them are read
// by their stems where no article or preposition comes before them, and
// the verbs' own longer forms stay verbs.
TEST_F(SentenceReadings, EverydayNounsWithoutAnArticle) {
  const struct {
    const char* text;
    const char* word;
    const char* category;
  } cases[] = {
      {"Oggi fa brutto tempo.", "brutto", "nounadj"},
      {"Ascolto musica classica.", "musica", "nounadj"},
      {"Compro pane e latte.", "pane", "nounadj"},
      {"Non sento dolore.", "dolore", "nounadj"},
      {"Il mare era profondo e scuro.", "scuro", "nounadj"},
      {"Un vino secco e un posto tranquillo.", "tranquillo", "nounadj"},
      {"Il letto è comodo.", "comodo", "nounadj"},
      {"Sei libero domani?", "libero", "nounadj"},
      {"Che traffico stamattina!", "traffico", "nounadj"},
      {"Il medico ha medicato la ferita.", "medicato", "verb"},
      {"Hanno negoziato a lungo.", "negoziato", "verb"},
  };
  for (const auto& c : cases) EXPECT_EQ(category_of(c.text, c.word), c.category) << c.text << " / " << c.word;
}

// The adverbs and connectives of set 96 are adverbs wherever they stand,
// whatever their letters look like: inoltre, infine and intanto are no
// prefixed words, circa and altrimenti no nouns.
TEST_F(SentenceReadings, AdverbsAndConnectives) {
  const struct {
    const char* text;
    const char* word;
    const char* category;
  } cases[] = {
      {"Comunque, ti chiamo stasera.", "comunque", "adv"},
      {"La casa è grande e inoltre costa poco.", "inoltre", "adv"},
      {"Infine siamo tornati a casa.", "infine", "adv"},
      {"Intanto io preparo la cena.", "intanto", "adv"},
      {"Il viaggio dura circa tre ore.", "circa", "adv"},
      {"Corri, altrimenti perdi il treno.", "altrimenti", "adv"},
      {"Ha studiato, eppure non ha passato l'esame.", "eppure", "adv"},
      {"Non ho nemmeno un euro.", "nemmeno", "adv"},
  };
  for (const auto& c : cases) EXPECT_EQ(category_of(c.text, c.word), c.category) << c.text << " / " << c.word;
}

// Narrative prose: the strong pasts that no ending test reads (giunse,
// spense, aggiunse, perse), the futures of the short irregular stems
// (faremo, rimarremo, staremo) and the imperfects and gerunds of ambiguous
// stems are whole verb forms; pepe, campane, fitta and capo are read by
// their stems.
TEST_F(SentenceReadings, NarrativePastsAndTheirNouns) {
  const struct {
    const char* text;
    const char* word;
    const char* category;
  } cases[] = {
      {"Il vento spense la candela.", "spense", "verb"},
      {"Quando giunse a casa, dormiva.", "giunse", "verb"},
      {"Poi aggiunse il sale.", "aggiunse", "verb"},
      {"Mentre mangiava leggeva il giornale.", "mangiava", "verb"},
      {"Mentre mangiava leggeva il giornale.", "leggeva", "verb"},
      {"Aggiungere sale e pepe.", "pepe", "nounadj"},
      {"Le campane suonavano.", "le", "det"},
      {"La neve cadeva fitta.", "fitta", "nounadj"},
      {"Domani faremo una gita.", "faremo", "verb"},
      {"Stasera rimarremo a casa.", "rimarremo", "verb"},
      {"Staremo a vedere.", "staremo", "aux"},
      {"Mi dava sempre ragione.", "dava", "verb"},
      {"Portava un cappotto nero.", "portava", "verb"},
      {"Girando a destra si arriva.", "girando", "verb"},
      {"Il treno partiva alle otto.", "partiva", "verb"},
      {"Il capo è severo.", "capo", "nounadj"},
  };
  for (const auto& c : cases) EXPECT_EQ(category_of(c.text, c.word), c.category) << c.text << " / " << c.word;
}

// The less common prepositions, subordinators and indefinite pronouns are
// function words of their class; dici, davi and the nouns a one-syllable
// verb part and a pronoun would spell are no verb with its enclitic, and
// dimmi still is.
TEST_F(SentenceReadings, PrepositionsSubordinatorsAndLookalikeClitics) {
  const struct {
    const char* text;
    const char* word;
    const char* category;
  } cases[] = {
      {"Siamo passati attraverso il parco.", "attraverso", "prep"},
      {"Ho pagato tramite bonifico.", "tramite", "prep"},
      {"Malgrado il freddo, siamo usciti.", "malgrado", "prep"},
      {"Oltre al pane ho comprato il latte.", "oltre", "prep"},
      {"Nonostante piovesse, siamo usciti.", "nonostante", "conj"},
      {"Qualora servisse, chiamami.", "qualora", "conj"},
      {"Chiunque può venire.", "chiunque", "quant"},
      {"Ognuno porta qualcosa.", "ognuno", "quant"},
      {"Che ne dici?", "dici", "verb"},
      {"Mi davi ragione.", "davi", "verb"},
      {"Sono fasi difficili.", "fasi", "nounadj"},
      {"I divi del cinema.", "divi", "nounadj"},
      {"Dimmi la verità.", "dimmi", "verb"},
  };
  for (const auto& c : cases) EXPECT_EQ(category_of(c.text, c.word), c.category) << c.text << " / " << c.word;
}

// A text the fuzzer found: its unstressed syllable before a stressed
// vowel made the phrase-final step test a stream's boundary at a token
// (a read outside the chart). It is spoken through every stage now.
TEST_F(SentenceReadings, AnUnstressedSyllableBeforeAStressedWordIsTimed) {
  std::string text = "' e'i";
  for (int i = 0; i < 23; ++i) text += "\xc2\xb9";
  text += "ott). Bi eacnichc.";
  EXPECT_FALSE(read(text).first.empty());
}

}  // namespace
}  // namespace sentences_test
