// UK English sentence ends at the period of a lone letter: the capital I
// is the pronoun, whose period ends the sentence before any capitalised
// word, but between capitalised names it is an initial, spelled, and its
// period ends the sentence only before a word that opens one.
// The same for the period of an abbreviation: a month after its day, a
// firm's words, and the shorthand of scores, recipes, doses and legal texts.
#include <gtest/gtest.h>

#include <string>

#include "tests/Engine/Languages/engb61/uk_english.h"

namespace {

class SentenceEnds : public engb61_test::ScopedUkEnglish {};

TEST_F(SentenceEnds, AnInitialBetweenNamesKeepsItsSentenceAndThePronounEndsOne) {
  const struct {
    const char* text;
    // The words read for the first sentence; where it ends before the
    // text does, the next one's first word too, read to find the end.
    const char* read;
  } cases[] = {
      {"John I. Smith came.", "john eye smith came"},
      {"Mary A. Jones came.", "mary ay jones came"},
      {"John F. Kennedy came.", "john ef kennedy came"},
      {"I went home. I slept.", "i went home i"},
      {"It was I. Then we left.", "it was i then"},
      // Shaped as an initial, but the word after it opens a sentence.
      {"Ask John I. Then go.", "ask john eye then"},
      // No capitalised name before it: the pronoun.
      {"Tom and I. Smith left.", "tom and i smith"},
  };
  for (const auto& c : cases) {
    std::string said;
    EXPECT_EQ(sentence_words(c.text, &said), c.read) << c.text << said;
  }
}

// The British date writes the day before the month, whose abbreviation
// is then read with the day: its period ends the sentence only where the
// words after it open one.
TEST_F(SentenceEnds, AMonthAbbreviatedAfterItsDayKeepsItsPeriodInTheSentence) {
  const struct {
    const char* text;
    const char* read;
  } cases[] = {
      {"On 25 Dec. 1990 we met.", "on december the twenty fifth nineteen ninety we met"},
      {"Pay by 30 Sept. and not later.", "pay by september the thirtieth and not later"},
      {"It ends on 5 Jan. The play came.", "it ends on january the fifth the"},
  };
  for (const auto& c : cases) {
    std::string said;
    EXPECT_EQ(sentence_words(c.text, &said), c.read) << c.text << said;
  }
}

// A firm's legal form opens no sentence, so the period of the
// abbreviation before it stays in the sentence, also after the firm words
// whose reading closes a company's name (Corp., Inc.).
TEST_F(SentenceEnds, AnAbbreviationBeforeAFirmsLegalFormKeepsItsPeriodInTheSentence) {
  const struct {
    const char* text;
    const char* read;
  } cases[] = {
      {"Acme Corp. Inc. was sold.", "acme corporation incorporated was sold"},
      {"Smith & Co. Ltd. won.", "smith and company limited won"},
      {"Sold to Acme Corp. Then it fell.", "sold to acme corporation then"},
      {"He lives in Dallas Co. Texas now.", "he lives in dallas county texas now"},
  };
  for (const auto& c : cases) {
    std::string said;
    EXPECT_EQ(sentence_words(c.text, &said), c.read) << c.text << said;
  }
}

// Scores, finance, medicine, addresses and legal references: each
// abbreviation read in the context that makes it one, its period kept in
// the sentence; a period the reading leaves ends it before a word that
// opens one.
TEST_F(SentenceEnds, ScoresRatesDosesAndReferencesKeepTheirPeriodInTheSentence) {
  const struct {
    const char* text;
    const char* read;
  } cases[] = {
      // pts in a table is points; pt stays the pint.
      {"Arsenal are top with 45 pts after 19 games.", "arsenal are top with forty five points after nineteen games"},
      {"Add 2 pt of milk.", "add two pints of milk"},
      {"It dates from the 19th c. and was rebuilt.", "it dates from the nineteenth century and was rebuilt"},
      {"It was built in the 19th c. The roof is new.", "it was built in the nineteenth century the"},
      {"He was sent off in the 89th min. for a foul.", "he was sent off in the eighty ninth minute for a foul"},
      {"See s. 12(3) of the Act.", "see section twelve three of the act"},
      {"City won 3-2 a.e.t. after a late equaliser.",
       "city won three to two after extra time after a late equaliser"},
      {"It pays 5.5% p.a. and 25 bps more.",
       "it pays five point five per cent per annum and twenty five basis points more"},
      {"The point was made, ibid. p. 44.", "the point was made ibidem page forty four"},
      {"Cf. the ruling in Sch. 2 to the Act.", "compare the ruling in schedule two to the act"},
      {"In Smith v. Jones the court held.", "in smith versus jones the court held"},
      {"Write the letter v. Then stop.", "write the letter vee then"},
      {"In R v Brown the court held.", "in ar versus brown the court held"},
      {"His pulse was 72 bpm at 90 mmHg.",
       "his pulse was seventy two beats per minute at ninety millimetres of mercury"},
      {"Use it 2x daily and not 3 x 4.", "use it two times daily and not three by four"},
      {"Add 2-3 tbsp. water.", "add two to three tablespoons water"},
      {"United won 2-0 on agg. after a draw.", "united won two to zero on aggregate after a draw"},
      {"Take 1 tab. every 4-6 hrs as needed.", "take one tablet every four to six hours as needed"},
      {"Open a new tab. Then go.", "open a new tab then"},
      {"Whisk in 2 Tbsp. cocoa and 1 qt. stock.", "whisk in two tablespoons cocoa and one quart stock"},
      {"The 10:15 leaves from Plat. 4, max. 40 seats.",
       "the ten fifteen leaves from platform four maximum forty seats"},
      {"Under reg. 4 and Ord. 14, see fn. 3.", "under regulation four and order fourteen see footnote three"},
      {"He went to the max. Then he stopped.", "he went to the max then"},
      {"In the 3rd qtr. it was dep. 06:40, arr. 09:15.",
       "in the third quarter it was departure six forty arrival nine fifteen"},
      {"It uses 120 kWh/yr, a 5000 mAh cell and 96 kPa.",
       "it uses one hundred and twenty kilowatt hours per year a five thousand milliamp hour cell and ninety six "
       "kilopascals"},
      // A data price per gigabyte and a rate per second (the slash was named).
      {"Data is \xa3" "3/GB at 10 MB/s.", "data is three pounds per gigabyte at ten megabytes per second"},
      {"Max. 23\xb0" "C, min. -3\xb0" "C today.",
       "maximum twenty three degrees celsius minimum minus three degrees celsius today"},
      {"Apply min. 3 coats and wait 20 min. now.", "apply minimum three coats and wait twenty minutes now"},
      // The one that ends a larger number makes no unit singular.
      {"It weighs 21 kg, 101 kg, 1.1 kg, 1 kg and 21 ft.",
       "it weighs twenty one kilograms one hundred and one kilograms one point one kilograms one kilogram and twenty "
       "one feet"},
      {"It is 9.81 m/s\xb2 and 1.01 kg.",
       "it is nine point eight one metres per second squared and one point zero one kilograms"},
      {"The error is +/- 3 points.", "the error is plus or minus three points"},
      {"In 4h 12' 33\", 2 hrs 5'01\" and 1h 1' 1\", a 14\" screen.",
       "in four hours twelve minutes thirty three seconds two hours five minutes one second and one hour one minute "
       "one second a fourteen inch screen"},
      // So after an angle's degrees, the seconds' mark may be left out; by
      // a height's word before or after them they are its feet and inches
      // (both were passed over).
      {"Dec +41\xb0 16' 30\", 47\xb0 22' 15\" N and 1\xb0 1' 1\" at 12\xb0 30'.",
       "declination plus forty one degrees sixteen minutes thirty seconds forty seven degrees twenty two minutes "
       "fifteen seconds en and one degree one minute one second at twelve degrees thirty minutes"},
      // Written without blanks, a quarter of the compass against the last
      // mark (the degree was named alone, the marks before a letter passed
      // over, and 51'S read as a plural).
      {"At 1\xb0" "1'1\"N, 47\xb0" "22'15\"N, 33\xb0" "51'S 151\xb0" "12'E now.",
       "at one degree one minute one second en forty seven degrees twenty two minutes fifteen seconds en thirty "
       "three degrees fifty one minutes ess one hundred and fifty one degrees twelve minutes ee now"},
      // After one second the letter is the compass's, not the watt.
      {"At 1\xb0" "1'1\"W, 2\xb0" "1'1\" W, the second km.",
       "at one degree one minute one second double you two degrees one minute one second double you the second "
       "kilometre"},
      {"Height 6' 2\", he stands 5' 1\" and his height 6'.",
       "height six feet two inches he stands five feet one inch and his height six feet"},
      {"Draft 5'6\", beam 12', headroom 6' 2\".",
       "draft five feet six inches beam twelve feet headroom six feet two inches"},
      {"Catamaran 42', 4 cabins, yacht 38'.", "catamaran forty two feet four cabins yacht thirty eight feet"},
      // A permit's setbacks in feet; a lottery's estimated jackpot; a repair's price per wheel or item.
      {"Setbacks front 20', rear 25', est. jackpot $120m, $12/wheel, $45/item.",
       "setbacks front twenty feet rear twenty five feet estimated jackpot one hundred and twenty million dollars "
       "twelve dollars per wheel forty five dollars per item"},
      // A fare's bag, a lane's game; a course's stages and levels between their numbers.
      {"Luggage $1/bag, $5/game, $20/lane, Stage 1-7, levels 2-4.",
       "luggage one dollar per bag five dollars per game twenty dollars per lane stage one to seven levels two to "
       "four"},
      {"It uses 152 kWh/annum, texts 10c/text.",
       "it uses one hundred and fifty two kilowatt hours per annum texts ten cents per text"},
      {"He is 6' 2\" tall, 5'10\" tall and 6' tall.",
       "he is six feet two inches tall five feet ten inches tall and six feet tall"},
      // A length's word after the feet, or a or an before them as a hyphen
      // would write it (a twelve-foot board).
      {"A 12' board, 12' long, 1' wide, a 6' 2\" man, in the 89'.",
       "a twelve foot board twelve feet long one foot wide a six foot two inch man in the eighty nine"},
      {"Torque 300 lb-ft or 40 ft-lbs now.",
       "torque three hundred pound feet or forty foot pounds now"},
      {"Press Ctrl+C, then Cmd+Q.", "press control plus see then command plus cue"},
      // A range before the units of a product sheet is read as one.
      {"Input 220-240 V, 50-60 Hz and 16-32 GB.",
       "input two hundred and twenty to two hundred and forty volts fifty to sixty hertz and sixteen to thirty two "
       "gigabytes"},
      {"It takes 220 V and 65 W, or 1 V.",
       "it takes two hundred and twenty volts and sixty five watts or one volt"},
      {"In chapter V, Henry V wrote V and W.", "in chapter five henry the fifth wrote vee and double you"},
      {"Camp II, a Grade II listed house, Class III.", "camp two a grade two listed house class three"},
      {"Soup \xa3" "4.95 (V), or (220 V) only.",
       "soup four pounds and ninety five pence vee or two hundred and twenty volts only"},
      {"Jane Smith, Sales Mgr., and Mgr Smith met.", "jane smith sales manager and monsignor smith met"},
      {"United won 2-1 on Sat. He sat.", "united won two to one on saturday he"},
      {"Tues 5th March or Sat 1st June, not Sat 5th place.",
       "tuesday fifth march or saturday first june not sat fifth place"},
      {"Attn Ann, Encl. 2, Amt \xa3" "5, Flt 12, Arr. 7:55, 1 kcal and 2 pkt.",
       "attention ann enclosure two amount five pounds flight twelve arrival seven fifty five one kilocalorie and "
       "two packets"},
      {"A 5 \xb5m filter, 1 \xb5m and 300 ppi.",
       "a five micrometre filter one micrometre and three hundred pixels per inch"},
      {"Scan at 600 dpi, 1 dpi, 4800 x 1200 dpi and 300 DPI.",
       "scan at six hundred dots per inch one dot per inch forty eight hundred by twelve hundred dots per inch and "
       "three hundred dots per inch"},
      {"Signal 3 \xb5V, 1 \xb5V, 2 \xb5" "A and 5 mV.",
       "signal three microvolts one microvolt two microamps and five millivolts"},
      {"The first km and the last hr.", "the first kilometre and the last hour"},
      {"A 150 m2 flat and 3 km2.", "a one hundred and fifty square metre flat and three square kilometres"},
      {"The 2024/25 tax year.", "the twenty twenty four to twenty five tax year"},
      {"Apply with 3+ yrs now.", "apply with three plus years now"},
      {"Rent is \xa3" "900 per mo., balance b/f \xa3" "12.",
       "rent is nine hundred pounds per month balance brought forward twelve pounds"},
      {"See you on Sat 9 Jan.", "see you on saturday january the ninth"},
      {"Open 23-24 Nov, 4-7pm.", "open november the twenty third to the twenty fourth four to seven pee em"},
      {"At 1.8-5.5 V and 3.9-5.8.",
       "at one point eight to five point five volts and three point nine dash five point eight"},
      {"Set timeout=30s, wait 1s, in her 30s.", "set timeout equals thirty seconds wait one second in her thirtys"},
      {"Lap 1m 12s, ran 12m 5s.", "lap one minute twelve seconds ran twelve minutes five seconds"},
      {"US Pat. No. 12 and vis. 8 km, a B.Sc. in law.",
       "you ess patent number twelve and visibility eight kilometres a bee ess see in law"},
      {"Net wt. 2 lb of 500 nm light.", "net weight two pounds of five hundred nanometres light"},
      {"A 14\" display and 6\" of snow.", "a fourteen inch display and six inches of snow"},
      {"A 15.6\" laptop and 2.5\" of rain.", "a fifteen point six inch laptop and two point five inches of rain"},
      {"A 1\xbd\" pipe, 2\xbd\" of rain, she wrote \"2\xbd\" on it.",
       "a one and a half inch pipe two and a half inches of rain she wrote two and a half on it"},
      {"A 1 ms response, 20ms lag, 4.5 qts, ms Jones.",
       "a one millisecond response twenty milliseconds lag four point five quarts miz jones"},
      {"After a 2m 30s wait, she was +5s behind.",
       "after a two minute thirty second wait she was plus five seconds behind"},
      {"Pop. 5,000 (2021 est.), 1012 hPa, microchip 98511200456.",
       "population five thousand twenty twenty one estimated one thousand and twelve hectopascals microchip nine eight "
       "five one one two zero zero four five six"},
      {"Open Sat 10-4, wind SW 5-6.", "open sat ten to four wind southwest five to six"},
      {"Pass (Reg. 4.3(b)), said Reg Smith.", "pass regulation four point three bee said reg smith"},
      {"See vol 745, col 123, the col was steep.",
       "see volume seven hundred and forty five column one hundred and twenty three the col was steep"},
      {"Cloud base 1,500-2,000 ft, swell 2-3 m.",
       "cloud base one thousand five hundred to two thousand feet swell two to three metres"},
      {"Torque 8-10 Nm, tanks 60-100 L.", "torque eight to ten newton metres tanks sixty to one hundred litres"},
      {"Glucose 4.2 (ref. 3.9-5.8), ref 3-5, ages 3-5.",
       "glucose four point two reference three point nine to five point eight ref three to five ages three to five"},
      {"Desks 201-215, questions 1-10, seats 3-8.",
       "desks two hundred and one to two hundred and fifteen questions one to ten seats three to eight"},
      // An acidity's spelled pH and a temperature's word before their ranges.
      {"Soil pH 6.5-7.5, temp 18-24.",
       "soil pee aitch six point five to seven point five temp eighteen to twenty four"},
      // A sale's estimate before its range.
      {"Lot 17 (est. 2,000-3,000), estimate 300-500.",
       "lot seventeen estimated two thousand to three thousand estimate three hundred to five hundred"},
      // A dose's times after its range, against it or apart, before how often; a size's x is by.
      {"Take 2-3x daily, 1-2 x a week, a 2m x 3m rug.",
       "take two to three times daily one to two times a week a two metre by three metres rug"},
      // A count of times before what it compares is a range too.
      {"It is 2-3x bigger, 5-10x the price, 2-3 x as fast.",
       "it is two to three times bigger five to ten times the price two to three times as fast"},
      {"Serves 4-6 in a size 8-10, Zones 1-2.", "serves four to six in a size eight to ten zones one to two"},
      {"Tel. +44 20 7946 0018 now.", "telephone plus four four two zero seven nine four six zero zero one eight now"},
      {"See J. Appl. Phys. for it, or Phys. Lett. B 12.",
       "see jay applied physics for it or physics letters bee twelve"},
      {"Tel. +44 (0)20 7946 0018, add 2 + 3 (0)20.",
       "telephone plus four four two zero seven nine four six zero zero one eight add two plus three zero close "
       "bracket twenty"},
      {"Tue, 5 Jan or Sat, 10am, Sun, sea.", "tuesday january the fifth or saturday ten ay em sun sea"},
      {"Jane Smith (Con) asked.", "jane smith conservative asked"},
      {"Balance \xa3" "120.50 CR, the CR late.",
       "balance one hundred and twenty pounds and fifty pence credit the see ar late"},
      {"Smith (Lab) 12,345, Lee (LD) 9,000, the FTSE 100 rose.",
       "smith labour twelve thousand three hundred and forty five lee liberal democrat nine thousand the footsie one "
       "hundred rose"},
      {"Sail at 12 kts with 255 hp now.", "sail at twelve knots with two hundred and fifty five horsepower now"},
      {"Hdg 095, SOG 6.2 kn, 1 kn, the kn.", "heading zero nine five sog six point two knots one knot the kay en"},
      {"In 1999/2000, Copyright \xa9 Acme.", "in nineteen ninety nine to two thousand copyright acme"},
      {"Ref. no. JD-2291 in Rm. B104.",
       "reference number jay dee twenty two ninety one in room bee one hundred and four"},
      {"Kick-off Sat 3 pm, Sun 10:30.", "kick off saturday three pee em sunday ten thirty"},
      {"Open Mon-Fri 9am-5pm, Sat-Sun 10:00-16:00.",
       "open monday to friday nine ay em to five pee em saturday to sunday ten o clock to sixteen hundred hours"},
      // A spaced dash between clock times is their range too (it was named
      // dash), and the section sign doubled its plural, once.
      {"Open 14:00 - 16:30, see \xa7\xa7 3-5.",
       "open fourteen hundred hours to sixteen thirty see sections three to five"},
      {"Open 9:00 am - 1:00 pm, or 9.30 am - 1 pm daily.",
       "open nine ay em to one pee em or nine thirty ay em to one pee em daily"},
      {"Open 11 a.m. - 1 p.m., or 9 A.M. - 12 noon.",
       "open eleven ay em to one pee em or nine ay em to twelve noon"},
      {"Kids 5-15 yr old, chest 34-36 in. wide.",
       "kids five to fifteen years old chest thirty four to thirty six inches wide"},
      {"For 5-15 yr olds, open 9 AM-1 PM, a KO and NaCl.",
       "for five to fifteen year olds open nine ay em to one pee em a kay oh and en ay see el"},
      {"Waist 30-32 in.", "waist thirty to thirty two inches"},
      {"Screen size 15 in.", "screen size fifteen inches"},
      {"Let 3-4 in.", "let three to four in"},
      {"Bill period 14 Nov 2026 - 13 Dec 2026, or Nov 14 - Dec 13.",
       "bill period november the fourteenth twenty twenty six to december the thirteenth twenty twenty six or "
       "november the fourteenth to december the thirteenth"},
      {"Smith, b. 1822, d. 1890, bur. St Mary's churchyard.",
       "smith born eighteen twenty two died eighteen ninety buried saint mary s churchyard"},
      {"A Ford, reg. AB12, Reg. 12 and Reg. No. 5, a 4 kWp array.",
       "a ford registration ay bee twelve regulation twelve and registration number five a four kilowatt peak array"},
      {"Yield 8.2 t/ha, up from 1 t/ha, press t.",
       "yield eight point two tonnes per hectare up from one tonne per hectare press tee"},
      {"Spray 1.5 L/ha, 142.9p/litre.",
       "spray one point five litres per hectare one hundred and forty two point nine pence per litre"},
      {"Ave. temp. 12, the ave. speed on Park Ave. near 5th Ave. in town.",
       "average temperature twelve the average speed on park avenue near fifth avenue in town"},
      {"Ave Maria was sung on Lexington Ave and 5th Ave today.",
       "ave maria was sung on lexington avenue and fifth avenue today"},
      {"A 5 MWh battery, 400 MWp and 3 GWh.",
       "a five megawatt hour battery four hundred megawatts peak and three gigawatt hours"},
      // After a power of ten (as admission writes 10^-19) C is the
      // coulomb; after a sign alone the scale.
      {"A charge of 1.6 \xd7 10 to the power of -19 C, 2 \xd7 10 to the power of 3 C, lows of -19 C.",
       "a charge of one point six times ten to the power of minus nineteen coulombs two times ten to the power of "
       "three coulombs lows of minus nineteen degrees celsius"},
      {"Wm. Jones and Thos. Smith, 6.76 fl. oz., 1 fl oz, the 3rd fl., 350 Wp.",
       "william jones and thomas smith six point seven six fluid ounces one fluid ounce the third floor "
       "three hundred and fifty watts peak"},
      {"Stamp, cat. \xa3" "375, Cat. No. 12, the cat sat.",
       "stamp catalogue three hundred and seventy five pounds catalogue number twelve the cat sat"},
      // A register's inv. and acc. before No. or a number; the letters elsewhere.
      {"See inv. no. 4521, Acc. No. 12, acc. 7, the inv.",
       "see inventory number four thousand five hundred and twenty one accession number twelve accession seven "
       "the inv"},
      // A concentration's ppm, its part in the number's plural.
      {"Lead at 30 ppm, 1 ppm of it.", "lead at thirty parts per million one part per million of it"},
      // After a printer's word near its number the pages per minute.
      {"The copier prints 30 ppm, a printer of up to 20 ppm mono, lead 1 ppm.",
       "the copier prints thirty pages per minute a printer of up to twenty pages per minute mono lead one part per "
       "million"},
      // A tide table's HW and LW before a clock time; their letters elsewhere.
      {"HW 05:12, LW 11:34, LW 198 kHz.",
       "high water five twelve low water eleven thirty four el double you one hundred and ninety eight kilohertz"},
      // A film's RT before its minutes; its letters before other numbers.
      {"RT 120 mins, RT 9 north.", "running time one hundred and twenty minutes ar tee nine north"},
      // A trail's feet before its gain; a form's std. and a calendar's wkly.
      {"Trail 12, 2,100' gain, the std. deduction, waste wkly.",
       "trail twelve two thousand one hundred feet gain the standard deduction waste weekly"},
      // est. before a word an estimate qualifies is estimated; before a year established.
      {"The est. cost is high, est. 1990.", "the estimated cost is high established nineteen ninety"},
      // A data rate's megabits and gigabits in small b; a bottle's centiliters.
      {"Up to 900Mb/s, a 5 Gb/s link, 75cl, the Mb of it.",
       "up to nine hundred megabits per second a five gigabit per second link seventy five centilitres the em bee "
       "of it"},
      // A match's minute after its scorer or its added time's plus, a race's gap after its plus; a
      // board's feet.
      {"Kane 23', Saka 90+3', Froome +1' 12\", a 12' board.",
       "kane twenty three minutes saka ninety plus three minutes froome plus one minute twelve seconds a twelve "
       "foot board"},
      // st doubled is a pattern's stockinette stitch; after a number the stone.
      {"Work in st st for 10 rows, he is 11 st, the st of it.",
       "work in stockinette stitch for ten rows he is eleven stone the ess tee of it"},
      // ch with no period before a count and a crochet word is the chain; the chapter elsewhere.
      {"Work ch 20, turn, then Ch 3, dc in it, see ch. 20, turn the page, in ch 20 we read.",
       "work chain twenty turn then chain three dee see in it see chapter twenty turn the page in chapter twenty "
       "we read"},
      // A stay's night after a slash or a number; the letters elsewhere.
      {"Yoga \xa3" "6/class, \xa3" "40/session, 8 dogs/class.",
       "yoga six pounds per class forty pounds per session eight dogs per class"},
      // A price per unit of area after the slash.
      {"Tiles \xa3" "0.25/sq ft, \xa3" "4/sq m.",
       "tiles twenty five pence per square foot four pounds per square metre"},
      // A freight's cubic metres as their letters after a number; elsewhere spelled.
      {"Load 62 CBM, 1 cbm, the CBM group.", "load sixty two cubic metres one cubic metre the see bee em group"},
      {"From \xa3" "129/nt, 7 nts, 1 nt, the nt version.",
       "from one hundred and twenty nine pounds per night seven nights one night the en tee version"},
      // kt is a knot after a word of the wind or the sea before its number; a gold's kt keeps its letters.
      {"Wind 55 kt, gusts of 40 kt, an 18kt ring.",
       "wind fifty five knots gusts of forty knots an eighteen kay tee ring"},
      // A forecast's visibility before its number and, with its period, before the word that grades it.
      {"Vis 8 km, vis. good, vis. moderate, his vis, my vis.",
       "visibility eight kilometres visibility good visibility moderate his vis my vis"},
      // Between two players' names a result's d. and bt; d. before a year the life's.
      {"Alcaraz d. Sinner, Swiatek bt Gauff, Smith (d. 1901), part d.",
       "alcaraz defeated sinner swiatek beat gauff smith died nineteen o one part dee"},
      {"Nadal def. Federer in five sets.", "nadal defeated federer in five sets"},
      {"Call no. QA76.73 .C153 in the stacks.",
       "call number cue ay seventy six point seven three full stop see one hundred and fifty three in the stacks"},
      {"From 3 Jan - 5 Feb or 3 Sept - 15 Oct.",
       "from january the third to february the fifth or september the third to october the fifteenth"},
      {"Rain from 06:00 Sat to 18:00 Sun, 10am Sat too.",
       "rain from six o clock saturday to eighteen hundred hours sunday ten ay em saturday too"},
      {"The dew pt and boiling pt, 1 pt and 2 pt, my pt.",
       "the dew point and boiling point one pint and two pints my pee tee"},
      {"Saturn at alt. 32\xb0, az. 118\xb0, press alt and F4.",
       "saturn at altitude thirty two degrees azimuth one hundred and eighteen degrees press alt and ef four"},
      {"Take the alt. route at Alt. 32\xb0, Alt. routes too, Pkt contains 20, max. 2 wds.",
       "take the alternative route at altitude thirty two degrees alternative routes too packet contains twenty "
       "maximum two words"},
      {"Allegro (c. 7 min), c. 250 guests, 1 c. flour, section c. 5.",
       "allegro circa seven minutes circa two hundred and fifty guests one cup flour section see five"},
      {"Hardback, 320 pp., beds \x80" "25 p.p.p.n., \xa3" "45 pp, breakfast incl.",
       "hardback three hundred and twenty pages beds twenty five euros per person per night forty five pounds per "
       "person breakfast including"},
      {"Vega is 25 ly away, 1 ly off, the hut 2,450 m a.s.l., quiet hrs from ten.",
       "vega is twenty five light years away one light year off the hut two thousand four hundred and fifty metres "
       "above sea level quiet hours from ten"},
      {"Vase, h. 42 cm, print h 30 cm, 3 h 20 min.",
       "vase height forty two centimetres print height thirty centimetres three hours twenty minutes"},
      {"Cleared to FL 120, then FL 85, flight level 350, Miami, FL 33101, and FL 12.5.",
       "cleared to flight level one two zero then flight level eight five flight level three five zero miami florida "
       "three three one zero one and ef el twelve point five"},
      {"Albuquerque, NM, Las Cruces, NM.", "albuquerque new mexico las cruces new mexico"},
      {"Sailing 12 nm today, we sailed 1 nm, a 5 nm node, 500 nm light.",
       "sailing twelve nautical miles today we sailed one nautical mile a five nanometre node five hundred nanometres "
       "light"},
      {"It was a passage of 40 nm, a crossing of 1 nm, a node of 5 nm.",
       "it was a passage of forty nautical miles a crossing of one nautical mile a node of five nanometres"},
      {"Distance 4.2 NM, then 1 NM more, the NM border.",
       "distance four point two nautical miles then one nautical mile more the en em border"},
      {"Office hrs 9 to 5, opening hrs Mon-Fri, 24 hrs a day, 1 hrs, peak hrs, school hrs.",
       "office hours nine to five opening hours monday to friday twenty four hours a day one hour peak hours school "
       "hours"},
      {"Parked during prescribed hrs, restricted hrs 8am-6pm.",
       "parked during prescribed hours restricted hours eight ay em to six pee em"},
      {"Purchase \xa3" "23.47 DR, refund \xa3" "5.00 CR, Lab Th 2-4 pm, Tu 9 am, the DR Congo.",
       "purchase twenty three pounds and forty seven pence debit refund five pounds credit lab thursday two to "
       "four pee em tuesday nine ay em the dee ar congo"},
      {"Of which sat. fat 2g, sat fat 1 g, she sat there.",
       "of which saturated fat two grams saturated fat one gram she sat there"},
      // Opening the line, capitalised, before its fat; the day elsewhere.
      {"Sat. fat 2g, see you Sat 12 June.", "saturated fat two grams see you saturday june the twelfth"},
      // A league table's headings; the unit after a number stays the points.
      {"Pos Team Pld Pts, Leeds 38 pts.", "position team played points leeds thirty eight points"},
      // Its columns' letters between counts after the played column, its P before them; a unit or a letter elsewhere.
      {"Pld 20 W 12 D 5 L 3 GF 30 GA 12, P 9 W 5 D 1, a 100 W bulb, 2 L of milk, Plan D, P 5 parking.",
       "played twenty won twelve drawn five lost three goals for thirty goals against twelve played nine won five "
       "drawn one a one hundred watt bulb two litres of milk plan dee pee five parking"},
      // A class's level and grade before their number, a listing's repeat.
      {"Salsa Lv. 1 starts soon, Lvl 2, Ballet Gr. 3, the Late Show (rpt Sun 14:00).",
       "salsa level one starts soon level two ballet grade three the late show repeat sunday fourteen hundred hours"},
      // A listing's words cut short keep their period in the sentence; the word itself, or one that ends the
      // sentence, stays.
      {"Fert. in spring, lot cov. 40%, all equip. included, welc. pack.",
       "fertiliser in spring lot coverage forty per cent all equipment included welcome pack"},
      {"We equip them and the cov is set, we will equip.", "we equip them and the cov is set we will equip"},
      // A no. after the record it numbers keeps its period in the sentence before a small letter.
      {"Quote inv. no. on all mail, the policy no. and date.",
       "quote inventory number on all mail the policy number and date"},
      // So after a tax's record, and an est. before of is the estimate, its period in the sentence too.
      {"Quote your VAT no. and date, an est. of 40 people.",
       "quote your vat number and date an estimate of forty people"},
      // A booking's people and a fare's additional mile, its period in the sentence.
      {"Max 6 ppl, each addl. mile $2 extra.", "max six people each additional mile two dollars extra"},
      // A meter's previous and estimated readings, a form's contact no., a parcel's dims before its numbers;
      // the verb stays.
      {"Reading 123.4 m\xb3, prev. 120.1, est. reading.",
       "reading one hundred and twenty three point four cubic metres previous one hundred and twenty point one "
       "estimated reading"},
      {"Contact no. required, dims 40x30cm, the light dims.",
       "contact number required dimensions forty by thirty centimetres the light dims"},
      {"A valid lic., a txn fee, 10 mg vit. C daily and Vit. B12.",
       "a valid licence a transaction fee ten milligrams vitamin see daily and vitamin bee twelve"},
      {"Semester 2, wk 7, WK 8, 3 wks later.", "semester two week seven week eight three weeks later"},
      {"Carpet 25p/sq FT, edging 5 per ft, HT 1-0, FT 2-1.",
       "carpet twenty five pence per square foot edging five per foot half time one nil full time two one"},
      {"Go to Ct. Rm. 3 now.", "go to court room three now"},
      {"Red wine, 14.5% vol., vol 3 of it.", "red wine fourteen point five per cent by volume volume three of it"},
      {"Wind W 4-5, winds N 10 knots, wind S 3, a 100 W bulb, vitamin E.",
       "wind west four to five winds north ten knots wind south three a one hundred watt bulb vitamin ee"},
      // Eng. after a job's field is the engineer; Adv. before a booking the advance.
      {"Sr. Software Eng. wanted, civil eng. dept, Adv. booking, adv. tickets.",
       "senior software engineer wanted civil engineer department advance booking advance tickets"},
      // Before what is taught or set at a higher level, advanced, the capital going on with the
      // sentence.
      {"Adv. Class at 9, Adv. Level 3, adv. settings.",
       "advanced class at nine advanced level three advanced settings"},
      {"With Eng. subs, Int. rate 19.9%, Eng v Aus.",
       "with english subtitles interest rate nineteen point nine per cent eng versus aus"},
      // A film's subs after its English, their period in the sentence; a team's subs elsewhere.
      {"Eng. subs. tonight, the subs bench.", "english subtitles tonight the subs bench"},
      {"Closing bal. \xa3" "987.10, BSc or equiv. required, the balance.",
       "closing balance nine hundred and eighty seven pounds and ten pence bee ess see or equivalent required the "
       "balance"},
      {"Prereq MATH 120, 4 cr. and 1 cr., a 70Ah battery, 18 gls.",
       "prerequisite math one hundred and twenty four credits and one credit a seventy amp hour battery eighteen "
       "goals"},
      {"Rated Cert. 15 and cert 12A, a gift cert too.",
       "rated certificate fifteen and certificate twelve ay a gift cert too"},
      // A stamp's perforation gauge before its number, its period in the sentence.
      {"A 1d black, perf. 14 x 15, Perf 12, unused.",
       "a one dee black perforation fourteen by fifteen perforation twelve unused"},
      {"Drop-off Mar 12, 10:00 or Jan 5, 9:30 am.",
       "drop off march the twelfth ten o clock or january the fifth nine thirty ay em"},
      {"Qty 3 @ $19.99 ea., avail. 1 June.",
       "quantity three at nineteen dollars and ninety nine cents each available june the first"},
      {"Take 1-2 tablets, paid 03 Oct, \xa3" "950/month.",
       "take one to two tablets paid october the third nine hundred and fifty pounds per month"},
      {"Keep it at 1-1.5 bar, 10-15 psi.", "keep it at one to one point five bar ten to fifteen psi"},
      {"A dog of 12-18 mths, a pup of 3-6 mos.", "a dog of twelve to eighteen months a pup of three to six months"},
      // A tariff's month written short after its slash.
      {"Only \xa3" "12/mth for 30GB/mth.", "only twelve pounds per month for thirty gigabytes per month"},
      // A rent's or a wage's period with its first letter and a slash; the letters elsewhere.
      {"Rent \xa3" "650 p/m or 120 p/w, see p/m.",
       "rent six hundred and fifty pounds per month or one hundred and twenty per week see pee slash em"},
      {"Add 1 c. flour and 2 c. milk c. 1850.", "add one cup flour and two cups milk circa eighteen fifty"},
      {"Build #4512 failed in 2024-25.",
       "build number four thousand five hundred and twelve failed in twenty twenty four to twenty five"},
      {"It took 20 min. Then we left.", "it took twenty minutes then"},
      {"Wheels 700c, add 2 c sugar.", "wheels seven hundred see add two cups sugar"},
      // Against its number before a price's each or a slash and what it pays for, a price's cent.
      {"Copies 50c each, calls 30c/min, 1c each, add 2 c sugar, 1 c/240 ml milk.",
       "copies fifty cents each calls thirty cents per minute one cent each add two cups sugar "
       "one cup per two hundred and forty millilitres milk"},
      {"HbA1c 48 mmol/mol, 75 nmol/L, 350 pg/mL, the mol.",
       "aitch bee ay one see forty eight millimoles per mole seventy five nanomoles per litre three hundred and fifty "
       "picograms per millilitre the mol"},
      {"Potassium 4.1 mEq/L, 1 mEq/l.",
       "potassium four point one milliequivalents per litre one milliequivalent per litre"},
      {"Only \xa3" "3.99 P&P.", "only three pounds and ninety nine pence postage and packing"},
      {"Your order #A1234-567 has shipped, item #B12, Invoice #INV-7.",
       "your order number ay one two three four five six seven has shipped item number bee twelve invoice hash eye en "
       "vee seven"},
      {"A 5 mm gap, 50 mM salt, 78 \xb5mol/L, 1 \xb5mol, hbk., pbk.",
       "a five millimetre gap fifty millimolar salt seventy eight micromoles per litre one micromole hardback "
       "paperback"},
      {"Use 1-2 spoonfuls, sow 2-3 seeds, in 3-5 business days.",
       "use one to two spoonfuls sow two to three seeds in three to five business days"},
      // A pair in brackets after a value's unit is its reference range; a
      // score in brackets after a team keeps the hyphen.
      {"Sodium 138 mmol/L (135-145), Leeds (2-1).",
       "sodium one hundred and thirty eight millimoles per litre one hundred and thirty five to one hundred and forty "
       "five leeds two dash one"},
      // So is an age range in brackets after the people it admits.
      {"Juniors (4-16) free, kids (3-12) half price, Leeds (2-1).",
       "juniors four to sixteen free kids three to twelve half price leeds two dash one"},
      {"Child (5-15) half price, junior 5-11 free.", "child five to fifteen half price junior five to eleven free"},
      {"HbA1c 48 mmol/mol (20-42).", "aitch bee ay one see forty eight millimoles per mole twenty to forty two"},
      {"Dec +41\xb0, Dec. -12\xb0, in Dec. 2020, Dec. - Jan.",
       "declination plus forty one degrees declination minus twelve degrees in december twenty twenty december to "
       "january"},
      {"RA 5h 35m 17s, Dec -5\xb0.",
       "right ascension five hours thirty five minutes seventeen seconds declination minus five degrees"},
      {"14/22 lifts open, 35/40 runs.", "fourteen out of twenty two lifts open thirty five out of forty runs"},
      {"TSH 2.1 mIU/L, 5 mIU.", "tee ess aitch two point one em eye you per litre five em eye you"},
      {"It uses 5.8 l/100 km, 6 L/100km, eGFR 90 mL/min/1.73m\xb2.",
       "it uses five point eight litres per one hundred kilometres six litres per one hundred kilometres egfr ninety "
       "millilitres per minute per one point seven three square metres"},
      {"Add 1/2 km and/or 3 km, x/2 m.",
       "add one slash two kilometres and slash or three kilometres ex slash two metres"},
      // A price shared out over an amount of a unit; a fraction's slash before one keeps its name.
      {"Ham \xa3" "2.49/100g, \xa3" "3/100 g, $3.99/100g, 3/100 g.",
       "ham two pounds and forty nine pence per one hundred grams three pounds per one hundred grams three dollars and "
       "ninety nine cents per one hundred grams three slash one hundred grams"},
      {"Yr 9 set 3, after yr 1, a 5 yr deal, 5 yrs, a dbl room.",
       "year nine set three after year one a five year deal five years a double room"},
      {"Oven 200C/180C fan, room 5C/5D.",
       "oven two hundred degrees celsius slash one hundred and eighty degrees celsius fan room five see slash five "
       "dee"},
      {"B&B at \xa3" "95 pn, the pn junction, att. 54,321, K2tog, P2tog.",
       "bee and bee at ninety five pounds per night the pee en junction attendance fifty four thousand three hundred "
       "and twenty one knit two together purl two together"},
      // A rent's week after its amount; the letters elsewhere.
      {"A room at \xa3" "600 pw, the pw is secret.",
       "a room at six hundred pounds per week the pee double you is secret"},
      // A fare's return and a station in small letters.
      {"Adult rtn \xa3" "18, 5 mins to stn.", "adult return eighteen pounds five minutes to station"},
      {"Add a 1.5 cm SA, 10 mm SA, the SA team.",
       "add a one point five centimetre seam allowance ten millimetres seam allowance the sa team"},
      {"Sizes in \xb5m, the \xb5m scale, 5 \xb5m, 5-10 \xb5m, 2-4\xb5g.",
       "sizes in microns the microns scale five micrometres five to ten micrometres two to four micrograms"},
      {"It is 2.5 million ly away, 3 thousand km off, a million km out, a thousand in the bank.",
       "it is two point five million light years away three thousand kilometres off a million kilometres out "
       "a thousand in the bank"},
      {"Take 1 cap. twice daily, give 2 caps PO, bought 2 caps, a cap.",
       "take one capsule twice daily give two capsules pee oh bought two caps a cap"},
      {"The 2nd ed., ed. by A. Brown, repr. 2005, the repr of it.",
       "the second edition edited by ay brown reprinted two thousand and five the repr of it"},
      {"Race of 1m 2f today, over 7f, 5m 3s.",
       "race of one mile two furlongs today over seven ef five minutes three seconds"},
      {"The 2m 110yds chase, a 3m 5y hurdle, 2m 10cm, 200m 10yds.",
       "the two miles one hundred and ten yards chase a three miles five yards hurdle two metres ten centimetres two "
       "hundred metres ten yards"},
      // A span's hours and minutes written short, apart or together.
      {"Runtime 2h15m, RA 5h35m, 1h1m left, took 2h 15m.",
       "runtime two hours fifteen minutes right ascension five hours thirty five minutes one hour one minute left "
       "took two hours fifteen minutes"},
      {"It cost 2s 6d, then \xA3" "1 1s 1d, ran 2s 6 days.",
       "it cost two shillings six pence then one pound one shilling one penny ran twos six days"},
      {"Ch. Oakwood Blue won, see Ch. IV.", "champion oakwood blue won see chapter four"},
      {"Open Oct. 1-Mar. 31 daily.", "open october the first to march the thirty first daily"},
      {"Set in \xb0" "F or \xb0" "C, then 5 \xb0" "C.",
       "set in degrees fahrenheit or degrees celsius then five degrees celsius"},
      {"Odds 7/2 fav, odds 11-4, 11-4 fav, won 11-4, 3/4 of it.",
       "odds seven to two fav odds eleven to four eleven to four fav won eleven to four three slash four of it"},
      {"A M6.4 quake hit.", "a magnitude six point four quake hit"},
      // A British grade before the technical one (E2 5c, VS 4c) is a climb's.
      {"We climbed E2 5c, VS 4c, HVS 5a, add 2 c sugar.",
       "we climbed ee two five see vee ess four see aitch vee ess five a add two cups sugar"},
  };
  for (const auto& c : cases) {
    std::string said;
    EXPECT_EQ(sentence_words(c.text, &said), c.read) << c.text << said;
  }
}

}  // namespace
