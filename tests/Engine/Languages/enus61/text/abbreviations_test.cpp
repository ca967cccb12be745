// US English letter tokens read aloud: abbreviations in and out of a
// sentence's end, initialisms and acronyms, single letters, hyphenated
// words, states and zip codes, the names of characters by their context,
// the user's abbreviations, and long runs of initials.
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Runtime/dictionaries/rvm_dict_chart.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "tests/Engine/Languages/enus61/us_english.h"

namespace {

class Abbreviations : public enus61_test::Program {
 protected:
  // The letters of each word of the chart, blank-separated.
  std::string spoken() const {
    const rvm_stream_decl& d = enus61::kStreamTable[stream("inp")];
    std::string out;
    for (uint32_t w : chart_tokens("word")) {
      std::string letters;
      for (uint32_t x = rvm::tok_left(w); x != 0 && x != rvm::tok_right(w);) {
        const uint32_t n = rvm::right(in_, x, stream("inp"));
        if (n == 0) break;
        if (!rvm::is_mark(n)) letters += d.fields[0].value_names[rvm::tok_data(n)[d.field_offsets[0]]];
        x = rvm::is_mark(n) ? n : rvm::tok_right(n);
      }
      out += (out.empty() ? "" : " ") + letters;
    }
    return out;
  }
  // A user dictionary set for the instance while the test runs, with the
  // abbreviation volume's entries given.
  void user_abbreviations(const std::vector<std::pair<const char*, const char*>>& entries) {
    rvm_dict_install_chart_services();
    ds_ctor(&set_, in_);
    ASSERT_EQ(ds_failed(&set_), 0);
    setCurrentUserDict(in_, &set_);
    with_set_ = true;
    pvv_tls.main_text_analyzed = 0;
    pvv_tls.word_scope = nullptr;
    for (const auto& [key, text] : entries) ASSERT_EQ(ds_updateEntry(&set_, global("user_abbr_volume"), key, text), 0);
  }
  void TearDown() override {
    if (with_set_) {
      setCurrentUserDict(in_, nullptr);
      ds_dtor(&set_);
      rvm_dict_use_services(nullptr);
    }
    Program::TearDown();
  }
  rvm_dict_set set_{};
  bool with_set_ = false;
  // The text alone on the chart, and the variables of a token reset.
  void chart(const char* text) {
    rvm::LangScope scope(&rvm_lang_enus61);
    vdel_2pt(in_, stream("inp"), ptr("chart_start"), ptr("input_end"));
    insert_text(ptr("chart_start"), ptr("input_end"), text);
    for (const char* g : {"spell_mode", "hyphen_use", "slash_use", "digit_string_kind", "token_kind"}) set_global(g, 0);
  }
};

TEST_F(Abbreviations, LetterTokensAreReadAsTheirWordsInOneSentence) {
  struct Case {
    const char* text;
    const char* words;
  } cases[] = {
      // Titles and street words, with periods that end no sentence; a
      // capitalised name before the abbreviation makes it the street word.
      {"Dr. Smith lives on Elm St. near the U.S. border.",
       "doctor smith lives on elm street near the you ess border"},
      {"St. Louis is big.", "saint louis is big"},
      {"Pres. Lincoln met Supt. Jones, Maj. Reno and Messrs. Smith and Lee.",
       "president lincoln met superintendent jones major reno and messers smith and lee"},
      // Mr and Mrs are titles whatever follows them, so their period
      // ends no sentence before a small word and ends the text's last.
      {"Mr. and Mrs. Smith came.", "mister and missus smith came"},
      {"I met mrs. and mr. Smith.", "i met missus and mister smith"},
      {"I met Mr.", "i met mister"},
      {"They live on Oak Dr. now.", "they live on oak drive now"},
      // A book's edition where its period ends no sentence (its letters
      // were read as a word and the period ended it); at the end the
      // letters, which may be a name.
      {"See the 2nd ed. of the book.", "see the second edition of the book"},
      // Before by the editor's; a reprint before its year.
      {"The 2nd ed., ed. by A. Brown, repr. 2005, the repr of it.",
       "the second edition edited by ay brown reprinted two thousand five the repr of it"},
      // Dr is the title unless its context names a street: a small word
      // or nothing before it, or its enclitic, leaves it the title.
      {"Dr.'s office and the Dr's car.", "doctor's office and the doctor's car"},
      {"The Dr said so. Ask Dr Who.", "the doctor said so"},
      {"He lives on Park Dr, at 5 Elm Dr.'s end or Mulholland Dr.",
       "he lives on park drive at five elm drive's end or mulholland drive"},
      // vs., e.g. and i.e. introduce what follows: a name after their
      // period goes on with the sentence, a word that opens sentences
      // ends it.
      {"Yale vs. Harvard and cats vs. dogs met.", "yale versus harvard and cats versus dogs met"},
      {"Towns, e.g. Paris, i.e. Rome, are old.", "towns for example paris that is rome are old"},
      {"We played vs. The Jets won.", "we played versus"},
      {"The U.S. Senate met the U.N. Security Council.", "the you ess senate met the you en security council"},
      {"He left the U.S. Then he came.", "he left the you ess"},
      {"Smith, a.k.a. Johnny, had an a.k.a. too.", "smith also known as johnny had an also known as too"},
      // A period between an abbreviation or an initial and its enclitic
      // goes, and the word takes the enclitic as it would without it.
      {"The U.S.'s and J.'s cars came.", "the you ess's and jay's cars came"},
      {"The Co.'s e.g.'s x.'s came.", "the company's for example's ex's came"},
      // A lone letter's period that a file-name extension or a last host
      // label follows is their dot, said as such, while an initial's
      // goes.
      {"Mail b.com or x.zip, not a.b.c. here.", "mail bee dot com or ex dot zip not ay bee see here"},
      {"See john @ b.com now.", "see john at bee dot com now"},  // an address as the text pass spaces it
      // A closing quote after the period is no letter group of the
      // abbreviation.
      {"He said 'Ph.D.'", "he said pee aitch dee"},
      {"He said 'e.g.'", "he said for example"},
      // The al of et al. is the abbreviation's after et alone.
      {"Smith et al. found it.", "smith et al found it"},
      {"We saw al. and left.", "we saw al"},
      {"It was on Mon. and Tue.", "it was on monday and tuesday"},
      // Sat and Sun, words too, are days where they close a range of days,
      // whose hyphen reads as its word.
      {"Open Mon-Sat and Fri-Sun but we sat.", "open monday to saturday and friday to sunday but we sat"},
      // A month abbreviated after its day is read with the day, never by
      // the abbreviation reader: its period is still the abbreviation's
      // where no sentence ends, and the sentence's end where one does.
      {"On 25 Dec. 1990 we met.", "on december twenty fifth nineteen ninety we met"},
      {"It ran from 5 Jan. to the end.", "it ran from january fifth to the end"},
      {"It ends on 5 Jan. The play came.", "it ends on january fifth"},
      {"It ends on 5 Jan... then more.", "it ends on january fifth then more"},
      {"It ends on 5 January. then more.", "it ends on january fifth"},
      // A firm's legal form opens no sentence: the period before it is the
      // abbreviation's, and Co. there is the company.
      {"The firm Brown Bros. Ltd. closed.", "the firm brown brothers limited closed"},
      {"Smith & Co. Ltd. won.", "smith and company limited won"},
      {"Sold to Acme Corp. Then it fell.", "sold to acme corporation"},
      // Before a state Co. is the county, and its period goes on with the
      // sentence; before a word that may open one it stays the company's.
      {"He lives in Dallas Co. Texas and Cook Co., IL now.", "he lives in dallas county texas and cook county il now"},
      {"I joined Acme Co. New staff came.", "i joined acme co"},
      // A journal's title written short goes on with the sentence (it was cut
      // at each period); a word that opens sentences still ends it.
      {"See J. Appl. Phys. for it, or Phys. Lett. B 12.",
       "see jay applied physics for it or physics letters bee twelve"},
      {"He read Phys. Then he slept.", "he read physics"},
      // A word that numbers parts takes a Roman numeral as it takes a
      // number, and its period goes on with the sentence.
      {"See Vol. II of the set and Ch. XIV.", "see volume two of the set and chapter fourteen"},
      {"Turn onto Rt. 66 and Rte 1 now.", "turn onto route sixty six and route one now"},
      // Before a code (capitals and digits) as before a number, and before a
      // word that numbers with its period; no such word, no reading.
      {"Ref. no. JD-2291 is open.", "reference number jay dee twenty two ninety one is open"},
      {"Go to Rm. B104 now.", "go to room bee one hundred four now"},
      {"We need ref. No one came.", "we need ref"},
      {"Ref. No. 5 and Acct. No. 1234 are due.", "reference number five and account number one thousand two hundred "
       "thirty four are due"},
      // Five digits or more, or groups, after an account's or a policy's word
      // are said digit by digit; an amount the account holds is a number.
      {"Policy No. AB123456, acct 12345678, account 1234 5678.",
       "policy number ay bee one two three four five six account one two three four five six seven eight account "
       "one two three four five six seven eight"},
      // A tyre's width written against the second number of its size keeps
      // its letter; apart after a number the recipe's cup.
      {"Tyres 700x28c, 700 x 25c, 3 x 2 c. milk, 1 c sugar.",
       "tyres seven hundred by twenty eight see seven hundred by twenty five see three by two cups milk one cup sugar"},
      // A climb's technical grade by its climbing word is the letter.
      {"We climbed 4c, a 5c move, the route is graded 5a, add 2 c sugar.",
       "we climbed four see a five see move the route is graded five a add two cups sugar"},
      // A British grade before the technical one (E2 5c, VS 4c) is a climb's.
      {"We climbed E2 5c, VS 4c, HVS 5a, E1 5b, add 2 c sugar.",
       "we climbed ee two five see vee ess four see aitch vee ess five a ee one five bee add two cups sugar"},
      // A wheel's size after a wheel's word is the letter too.
      {"Wheels 700c, add 2 c sugar.", "wheels seven hundred see add two cups sugar"},
      // Against its number before a price's each or a slash and what it pays for, a price's cent.
      {"Copies 50c each, calls 30c/min, 1c each, add 2 c sugar, 1 c/240 ml milk.",
       "copies fifty cents each calls thirty cents per minute one cent each add two cups sugar "
       "one cup per two hundred forty milliliters milk"},
      {"Section 230(c)(1) applies, see 5(c), add (2 c) sugar.",
       "section two hundred thirty see one applies see five see add two cups sugar"},
      // Ch. a few words after watching or broadcasting is the channel.
      {"Watch it on Ch. 4 tonight, see Ch. 4 of the book, tune in to Ch. 5.",
       "watch it on channel four tonight see chapter four of the book tune in to channel five"},
      // With no number, before a capitalised name, a show's champion.
      {"Ch. Oakwood Blue won, see Ch. IV.", "champion oakwood blue won see chapter four"},
      // A unit after a fraction's word is what the fraction measures out; a
      // half with no whole is one of it.
      {"Allow a half hr, a half kg and one and a half hrs.",
       "allow a half hour a half kilogram and one and a half hours"},
      // Shares with no whole before them are of one unit; after a whole
      // they count the units.
      {"Add \xbe lb of flour, \xbc lb butter, 2\xbe lbs, \xbe in. and \xbe hr.",
       "add three quarters of a pound of flour one quarter pound butter two and three quarters pounds three quarters "
       "of an inch and three quarters of an hour"},
      // An army's units after their ordinal; Bn after another number the
      // billion, alone its letters.
      {"The Revd J. Smith, 51st Div., the 2nd Bn, 3rd Bde and 1st Regt, 3Bn people, the Bn.",
       "the reverend jay smith fifty first division the second battalion third brigade and first regiment three "
       "billion people the bee en"},
      // A version's any release after its point is the point's x.
      {"Version 1.9.x, Node 18.x and 3.X, see 1.9.3, a 2.xlsx file.",
       "version one point nine point ex node eighteen point ex and three point ex see one point nine point three a "
       "two dot ex el ess ex file"},
      {"Use part no. 10432 and Kit No. 35216, part 2 of 3, a kit of 20000 parts.",
       "use part number one zero four three two and kit number three five two one six part two of three a kit of "
       "twenty thousand parts"},
      {"Reg. No. 4471823, order #4471823, an order of 50000.",
       "registration number four four seven one eight two three order number four four seven one eight two three "
       "an order of fifty thousand"},
      {"The dog (microchip 985112004567890) is neutered.",
       "the dog microchip nine eight five one one two zero zero four five six seven eight nine zero is neutered"},
      {"The account has 50000 dollars, scores of 12 34 56.", "the account has fifty thousand dollars scores of "
       "twelve thirty four fifty six"},
      // A ticket's number with its sign and letter; a short one stays a number.
      {"Ticket #A-20391, ticket 12.", "ticket number ay two zero three nine one ticket twelve"},
      // A hexadecimal code character by character; a zero by a number stays.
      {"Error 0x80070005, 0x1E and 0x5.",
       "error zero ex eight zero zero seven zero zero zero five zero ex one ee and zero by five"},
      // Three groups or more right after the numbering word, whatever it
      // numbers.
      {"NHS no. 485 777 3456.", "en aitch ess number four eight five seven seven seven three four five six"},
      // A code's capitals joined by hyphens to its groups; a year's range and a form's year stay.
      {"Fixes CVE-2024-3094, 1990-1995, Form W-2 2025.",
       "fixes see vee ee two zero two four three zero nine four nineteen ninety to nineteen ninety five form double "
       "you two twenty twenty five"},
      {"Two items req. for entry.", "two items required for entry"},
      // Initialisms spelled (a plural s joins the last name), a word of
      // capitals read as a word, an enclitic kept after the letters.
      {"FBI and NASA sold CDs to IBM's staff.", "ef bee eye and nasa sold see dees to eye bee em's staff"},
      // The country, the nations' body and the card are spelled in
      // capitals, though they could be read; in small letters the words.
      {"The US and the UN want an ID.", "the you ess and the you en want an eye dee"},
      {"Let us undo the id.", "let us undo the id"},
      // So are the era, an airline and the time zones with a vowel.
      {"In AD 800 and at 9 EST, BA 287 left at 3 CET.",
       "in ay dee eight hundred and at nine ee ess tee bee ay two hundred eighty seven left at three see ee tee"},
      {"I saw an ad at best.", "i saw an ad at best"},
      // The apostrophe of a plural possessive joins the plural s.
      {"The MPs' votes and the CDs' covers came.", "the em pees' votes and the see dees' covers came"},
      // A city, a state and its zip code read digit by digit.
      {"Springfield, IL 62704.", "springfield illinoy six two seven oh four"},
      // A state after a city: of its own set (IN is a word too, so only
      // its own cities count), or shaped like a city's name; a name of
      // neither kind leaves the letters spelled.
      {"He is in Gary, IN.", "he is in gary indiana"},
      {"He lives in Brookville, PA.", "he lives in brookville pennsylvania"},
      {"He lives in Paris, TX.", "he lives in paris tee ex"},
      // A county's name before the state stands where a city's would (its
      // letters were spelled or read as a word).
      {"It is in Cook Co., IL.", "it is in cook county illinoy"},
      {"He lives in Dallas County, TX.", "he lives in dallas county texas"},
      // GA and MA, no city before them, are states where the characters
      // around them show no initials: a comma and a letter after, or a
      // comma before and a comma after.
      {"Send it to GA, USA.", "send it to georgia you ess ay"},
      {"They met at the lake, MA, and left.", "they met at the lake massachusetts and left"},
      // A direction before a house number's ordinal, before a token and a
      // street word written capitalised or in capitals, or after a street
      // word; without such a neighbour the letters are spelled.
      {"Turn at 100 NE 5th Street.", "turn at one hundred northeast fifth street"},
      {"We live at 12 SW Oak Road.", "we live at twelve southwest oak road"},
      {"GO TO 12 NW ELM STREET.", "go to twelve northwest elm street"},
      {"Meet at 5 Main Street NE today.", "meet at five main street northeast today"},
      // St before a direction is the street, after a name or opening the
      // text; before another capitalised word it stays the title.
      {"Main St NE and Elm St. SW meet St Paul.", "main street northeast and elm street southwest meet saint paul"},
      {"He went SW yesterday.", "he went ess double you yesterday"},
      // After a forecast's wind word, the quarter it blows from.
      {"Wind NW 15-20 knots, winds SE later.", "wind northwest fifteen to twenty knots winds southeast later"},
      {"From the NE at 10 knots, veering SW, moved to NE in May.",
       "from the northeast at ten knots veering southwest moved to ne in may"},
      // A distance or a speed before it, a comma between or none.
      {"It is 35 km SW of the city, 5 miles NE of Leeds, 12 kts, SW, born in NE of course.",
       "it is thirty five kilometers southwest of the city five miles northeast of leeds twelve knots southwest "
       "born in ne of course"},
      // The street or wind word right after the quarter confirms it too.
      {"NE winds, then turn onto SW Street.", "northeast winds then turn onto southwest street"},
      // A Roman numeral is a number after a word that numbers parts, an
      // ordinal after a ruler's name, and no numeral after other words.
      {"Read chapter IV of Henry VIII and World War II.",
       "read chapter four of henry the eighth and world war two"},
      {"We need an IV drip for Malcolm X.", "we need an iv drip for malcolm ex"},
      // Article, page and table before a number, with their period: art.
      // and tab. are words too, so elsewhere they stay words; a unit or a
      // count after a number takes the number's plural.
      {"See art. 5 on p. 3 and tab. 2 here.", "see article five on page three and table two here"},
      {"It is art. We left.", "it is art"},
      {"It took 3 wks. and 1 yr. and 5 mins. and 2 doz. eggs.",
       "it took three weeks and one year and five minutes and two dozen eggs"},
      {"It cost ca. 1900 dollars incl. tax.", "it cost circa nineteen hundred dollars including tax"},
      // Days and months where the context says so.
      {"It was on Sun. We left.", "it was on sunday"},
      // Sunday and Saturday, and any day opening the sentence, need a word
      // after them that confirms them, past a day number, as the text
      // writes it (a month capitalised); the sun is no day.
      {"See you Sat 12 June.", "see you saturday june twelfth"},
      {"Wed Jan 5 was cold.", "wednesday january fifth was cold"},
      {"Sun morning was cold.", "sunday morning was cold"},
      {"Sun was hot.", "sun was hot"},
      {"They wed in Mar. and left our Mar house.", "they wed in march and left our mar house"},
      // Dec before a signed number is a star's declination.
      {"Dec +41\xb0, Dec. -12\xb0, in Dec. 2020, Dec. - Jan.",
       "declination plus forty one degrees declination minus twelve degrees in december twenty twenty december to "
       "january"},
      // RA before its hours is the star's right ascension.
      {"RA 5h 35m 17s, Dec -5\xb0.",
       "right ascension five hours thirty five minutes seventeen seconds declination minus five degrees"},
      // One-letter words, a lone letter, and a capital A after a word.
      {"A cat and I saw plan B and grade A.", "a cat and i saw plan bee and grade ay"},
      // A capital A opening the sentence is the letter before a mark or a
      // letter of its own.
      {"A, B and C.", "ay bee and see"},
      {"A. B. Smith came.", "ay bee smith came"},
      // A capital against its digit is a code after the article.
      {"A M6.4 quake hit.", "a magnitude six point four quake hit"},
      {"A B2 visa, A B C.", "a bee two visa ay bee see"},
      // A number written with its sign keeps the article, and the money
      // reader the unit singular before its noun; a sign alone does not.
      {"A $5 bill came.", "a five dollar bill came"},
      {"A \xa3" "5 note came.", "a five pound note came"},
      {"A #5 pick came.", "a number five pick came"},
      {"A $ sign came.", "ay dollar sign came"},
      // The sign against what it follows, before a number or a code's
      // letters (a post's hashtag is said in admission, before the program).
      {"Ran 5k, in C#, Ticket #A-20391, Invoice #INV-7, press # now.",
       "ran five kay in see sharp ticket number ay two zero three nine one invoice pound eye en vee "
       "seven press pound now"},
      // An ellipsis after a lone letter, a one-letter word or an
      // abbreviation keeps its first point: it is read as after any word.
      {"A...B and a...small I...I etc... came.", "ay bee and a small i i et cetera came"},
      // An initial keeps no period that would end the sentence.
      {"He saw J. Smith there.", "he saw jay smith there"},
      // So does a capital I between capitalised names: there it is an
      // initial, not the pronoun, whose period would end the sentence.
      {"John I. Smith came.", "john eye smith came"},
      {"Mary A. Jones came.", "mary ay jones came"},
      // The pronoun's period ends the sentence before the next capital.
      {"I went home. I slept.", "i went home"},
      {"Tom and I. Smith left.", "tom and i"},
      // A period before an enclitic goes and the enclitic stays with the
      // abbreviation or the initial.
      {"The U.S.'s economy and Mr.'s car.", "the you ess's economy and mister's car"},
      {"J.'s dog came.", "jay's dog came"},
      // Hyphenated forms read as one word; an ending in parentheses.
      {"We co-operate by e-mail, a-ha, and friend(s) came.", "we cooperate by email a-ha and friends came"},
      // Scores, finance, medicine, addresses and legal references: each
      // abbreviation in the context that makes it one.
      {"They lead with 45 pts from 19 games.", "they lead with forty five points from nineteen games"},
      // c. is the century after an ordinal, circa before a year, the
      // letter elsewhere.
      {"It dates from the 19th c. and was rebuilt.", "it dates from the nineteenth century and was rebuilt"},
      {"The 21st c. began.", "the twenty first century began"},
      {"It was built c. 1850 and sold.", "it was built circa eighteen fifty and sold"},
      {"Take vitamin c now.", "take vitamin see now"},
      // One unit after an ordinal, a count of them after a cardinal.
      {"He was sent off in the 89th min. for a foul.", "he was sent off in the eighty ninth minute for a foul"},
      {"It took 89 min. to fix.", "it took eighty nine minutes to fix"},
      {"It is on the 3rd fl. near the lift.", "it is on the third floor near the lift"},
      // s. before a number is a section, after one the second.
      {"See s. 12(3) and wait 10 s now.", "see section twelve three and wait ten seconds now"},
      // Written against the number after a word of waiting or an equals
      // sign it is the second too; elsewhere the plural or the decade.
      {"Set timeout=30s, wait 1s, poll every 5s in her 30s.",
       "set timeout equals thirty seconds wait one second poll every five seconds in her thirtys"},
      // A split's minutes and seconds (1m 12s, 2 min 30s); m before a number
      // that is no seconds keeps its metre.
      {"Lap 1m 12s, he ran 2 min 30s and 1h 2m 3s, 3m 20 wide.",
       "lap one minute twelve seconds he ran two minutes thirty seconds and one hour two minutes three seconds "
       "three meters twenty wide"},
      // After a or an the split is one unit before its noun, seconds too;
      // after the split's sign, read as its word, the s is the seconds.
      {"After a 2m 30s wait, 1m 30s passed.",
       "after a two minute thirty second wait one minute thirty seconds passed"},
      {"Split (+36s), then -5s.", "split plus thirty six seconds then minus five seconds"},
      // A patent and a forecast's visibility before their numbers go on
      // with the sentence; the name and the word elsewhere.
      {"See US Pat. No. 5,123,456 and vis. 10 km.",
       "see you ess patent number five million one hundred twenty three thousand four hundred fifty six and "
       "visibility ten kilometers"},
      // Its period before the word that grades it too, and none before the number; a word's vis stays.
      {"Vis 8 km, vis. good, vis. moderate, his vis, my vis.",
       "visibility eight kilometers visibility good visibility moderate his vis my vis"},
      {"Pat. 7,654,321 and Pat Smith.", "patent seven million six hundred fifty four thousand three hundred twenty one "
       "and pat smith"},
      {"She has a B.Sc. in physics and an M.Sc. degree.", "she has a bee ess see in physics and an em ess see degree"},
      // A double quote against a whole number is the inch, one after a or an;
      // a quotation's closing quote and a height's marks are none.
      {"A 14\" display, 6\" of snow, he said \"I have 5\" and left.",
       "a fourteen inch display six inches of snow he said i have five and left"},
      // After a whole number and its fraction's sign too; in quotes the mark
      // closes them.
      {"A 1\xbd\" pipe, 2\xbd\" of rain, she wrote \"2\xbd\" on it.",
       "a one and a half inch pipe two and a half inches of rain she wrote two and a half on it"},
      {"A 15.6\" laptop, a 6.1\" screen with 27.5\" wheels, he said \"3.5\" twice.",
       "a fifteen point six inch laptop a six point one inch screen with twenty seven point five inches wheels he "
       "said three point five twice"},
      // A whole number's fraction counts the inches as well.
      {"A 1\xbd\" hose and 2 1/2\" of snow.", "a one and a half inch hose and two and a half inches of snow"},
      // A small ms after a number is the millisecond; Ms before a name the title.
      {"A 1 ms response, 20ms lag, 4.5 qts, Ms Smith.",
       "a one millisecond response twenty milliseconds lag four point five quarts miz smith"},
      {"Sail at 12 kts in 25kts winds.", "sail at twelve knots in twenty five knots winds"},
      // The knot's kn after a number too, and a log's heading.
      {"Hdg 095, SOG 6.2 kn, 1 kn, the kn.", "heading zero nine five sog six point two knots one knot the kay en"},
      {"It has 255 hp, a 150hp engine and my hp printer.",
       "it has two hundred fifty five horsepower a one hundred fifty horsepower engine and my aitch pee printer"},
      {"Net wt. 2 lb, 500 nm light and a 5 nm node.",
       "net weight two pounds five hundred nanometers light and a five nanometer node"},
      {"At 10 m/s 2 cars passed.", "at ten meters per second two cars passed"},
      {"City won a.e.t. after a late goal.", "city won after extra time after a late goal"},
      {"Rates rose 25 bps to 5.5% p.a. today.",
       "rates rose twenty five basis points to five point five percent per annum today"},
      // Without its points only right after an amount; elsewhere the word.
      {"Earn $30,000 pa, my pa said.", "earn thirty thousand dollars per annum my pa said"},
      {"The point was made, ibid. p. 44.", "the point was made ibidem page forty four"},
      {"Cf. the ruling in Sch. 2 to the Act.", "compare the ruling in schedule two to the act"},
      // v between the parties of a case; the letter after another word.
      {"In Smith v. Jones the court held.", "in smith versus jones the court held"},
      {"Write the letter v now.", "write the letter vee now"},
      // A party of one letter is read by its name, then versus.
      {"In R v Brown the court held.", "in ar versus brown the court held"},
      {"Write x v y now.", "write ex vee why now"},
      {"GDP grew 2.1% y/y.", "gee dee pee grew two point one percent year on year"},
      {"United won on agg. after a draw, see ss. 6 and 7.",
       "united won on aggregate after a draw see sections six and seven"},
      {"It was 5.6 mmol and 2 mg/mL.", "it was five point six millimoles and two milligrams per milliliter"},
      // tab after a number is the tablet, before one with its period the
      // table, and a word elsewhere.
      {"Take 1 tab. every 4-6 hrs or 2 tab at night.",
       "take one tablet every four to six hours or two tablets at night"},
      {"See tab. 2 and press tab 3 times.", "see table two and press tab three times"},
      {"Add 2 Tbsp. cocoa, 1 qt. stock and 1 pt. cream.",
       "add two tablespoons cocoa one quart stock and one pint cream"},
      {"Take it at bedtime, max. 40 mg/day, under reg. 4 and Ord. 14.",
       "take it at bedtime maximum forty milligrams per day under regulation four and order fourteen"},
      {"Pass (Reg. 4.3(b)), said Reg Smith.", "pass regulation four point three bee said reg smith"},
      {"See vol 745, col 123, the col was steep.",
       "see volume seven hundred forty five column one hundred twenty three the col was steep"},
      {"It leaves from Plat. 4, see fn. 3.", "it leaves from platform four see footnote three"},
      {"Costs rose 12% YoY, EPS fell in OT.", "costs rose twelve percent year on year ee pee ess fell in oh tee"},
      {"In the 3rd qtr. it was dep. 06:40, arr. 09:15.",
       "in the third quarter it was departure six forty arrival nine fifteen"},
      {"A pulse of 72 bpm and 90 mmHg.", "a pulse of seventy two beats per minute and ninety millimeters of mercury"},
      // x after a number multiplies, and between numbers it is a dimension.
      {"Use it 2x daily, not 18x.", "use it two times daily not eighteen times"},
      {"A 2 x 4 plank.", "a two by four plank"},
      {"Grease a 9x13 pan and a 3x4x5 box.", "grease a nine by thirteen pan and a three by four by five box"},
      // A range before a unit written short is a range, as before its word.
      {"Cook for 10-12 min. until golden.", "cook for ten to twelve minutes until golden"},
      // Units of product sheets after a number; the hertz is one word for
      // one or more, and a word of its own elsewhere is spelled.
      {"Power 1.5 kW at 50 Hz, 120 kWh/yr and 1 dB.",
       "power one point five kilowatts at fifty hertz one hundred twenty kilowatt hours per year and one decibel"},
      {"A 5000 mAh cell at 96 kPa, 2 GHz and 4 TB.",
       "a five thousand milliamp hour cell at ninety six kilopascals two gigahertz and four terabytes"},
      {"A 20 mA load and 1 mA.", "a twenty milliamp load and one milliamp"},
      // A battery's amp hours after a number only (ah was said); alone the interjection.
      {"A 74 Ah battery, 1 Ah, ah well.", "a seventy four amp hour battery one amp hour ah well"},
      // A glasses prescription's powers and axis before their signed
      // numbers, with a period or none (their letters were said); alone ax
      // is the word.
      {"SPH -1.25 CYL -0.50 AX 180, Sph. +0.75 Cyl -1.00 Ax 90, an ax.",
       "sphere minus one point two five cylinder minus zero point five oh axis one hundred eighty sphere plus zero "
       "point seven five cylinder minus one point oh oh axis ninety an ax"},
      {"The kW is a unit.", "the kay double you is a unit"},
      // min. before a number is the least, max. the most, with a capital
      // too and before a minus; after a number min is the minute.
      {"Max. 23\xb0" "C, min. -3\xb0" "C today.",
       "maximum twenty three degrees celsius minimum minus three degrees celsius today"},
      {"Apply min. 3 coats and wait 20 min. now.", "apply minimum three coats and wait twenty minutes now"},
      // The one that ends a larger number makes no unit singular.
      {"It weighs 21 kg, 101 kg, 1.1 kg, 1 kg and 21 ft.",
       "it weighs twenty one kilograms one hundred one kilograms one point one kilograms one kilogram and twenty one "
       "feet"},
      {"It is 9.81 m/s\xb2 and 1.01 kg.",
       "it is nine point eight one meters per second squared and one point oh one kilograms"},
      // A range before the units of a product sheet is read as one.
      {"Input 220-240 V, 50-60 Hz and 16-32 GB.",
       "input two hundred twenty to two hundred forty volts fifty to sixty hertz and sixteen to thirty two gigabytes"},
      // V and W after a number are the volt and the watt; elsewhere the
      // numeral or the letter, and W before a house number's street the
      // letter still.
      {"It takes 220 V and 65 W, or 1 V.", "it takes two hundred twenty volts and sixty five watts or one volt"},
      // A V before the next amount is the volt still; before a street's
      // name the street's letter (V was said, as a compass letter).
      {"It is 12 V 74 Ah, at 1500 V St.", "it is twelve volts seventy four amp hours at fifteen hundred vee street"},
      // Written against the number, a unit in capitals is the unit still;
      // other capitals there are spelled.
      {"It has 4GB RAM, 2TB, 240V, 1KB and 3MW, not 4WD or 3D.",
       "it has four gigabytes ram two terabytes two hundred forty volts one kilobyte and three megawatts not four "
       "double you dee or three dee"},
      // The litre against a count of up to three digits (a code's 1257L is
      // spelled, below).
      {"A 2L pot, a 1.5L jug and 200L drums.",
       "a two liter pot a one point five liter jug and two hundred liters drums"},
      // A freight's cubic meters as their letters after a number; elsewhere spelled.
      {"Load 62 CBM, 1 cbm, the CBM group.", "load sixty two cubic meters one cubic meter the see bee em group"},
      // A tyre's speed letter against its load index after the rim is the
      // letter; a lone R before them is no rim.
      {"Tires 205/55 R16 91V, 225/45 ZR17 110W, set R 5V.",
       "tires two hundred five slash fifty five ar sixteen ninety one vee two hundred twenty five slash forty five "
       "zee ar seventeen one hundred ten double you set ar five volts"},
      {"Tires 205/55 R16 91 V and R17 94 W.",
       "tires two hundred five slash fifty five ar sixteen ninety one vee and ar seventeen ninety four double you"},
      // A size glued before its rim is reached too, its R after the size's
      // number as after a Z; a refrigerant's R and the comma after its
      // number part it from the volts that follow.
      {"Tires 225/45ZR17 94W, 205/55R16 91V, an R32, 220 V unit.", "tires two hundred twenty five slash forty five "
       "zee ar seventeen ninety four double you two hundred five slash fifty five ar sixteen ninety one vee an ar "
       "thirty two two hundred twenty volts unit"},
      // Only a Z stands before a rim's R: a button cell's code is no rim, its
      // volts are said.
      {"A CR2032 3V cell, two LR44 1.5V.", "a see ar twenty thirty two three volts cell two el ar forty four one "
       "point five volts"},
      // A listing's bedrooms and bathrooms, against the number or apart, the
      // slash between their counts a blank; BA and BR elsewhere keep their letters.
      {"Flat 4BR/3BA, 1BR or 2 BR, 1 BA, flew BA.",
       "flat four bedrooms three bathrooms one bedroom or two bedrooms one bathroom flew bee ay"},
      // An A against its number is the amp before what it rates; elsewhere
      // the letter (Class 5A, draws 2A).
      {"Use a 2A max charger, a 16A fuse, a 13A plug, Class 5A pupils, it draws 2A.",
       "use a two amp max charger a sixteen amp fuse a thirteen amp plug class five ay pupils it draws two ay"},
      {"Fit a 32A Type B MCB, a 6A MCB and a 40A RCD.",
       "fit a thirty two amp type bee em see bee a six amp em see bee and a forty amp ar see dee"},
      {"Install a 16 A radial, a 40 A breaker, the main fuse is 100 A.",
       "install a sixteen amp radial a forty amp breaker the main fuse is one hundred ay"},
      {"In chapter V, Henry V wrote V and W.", "in chapter five henry the fifth wrote vee and double you"},
      {"Camp II, a Grade II building, Type II diabetes and a Mark IV tank.",
       "camp two a grade two building type two diabetes and a mark four tank"},
      {"He lives at 350 W 57th St.", "he lives at three hundred fifty double you fifty seventh street"},
      // A V in brackets marks a dish after its price, no unit; in
      // brackets with its number it is the volt still.
      {"Soup \xa3" "4.95 (V), or 3 (V) and (220 V) only.",
       "soup four pounds and ninety five pence vee or three vee and two hundred twenty volts only"},
      // Mgr before a name is the title, after a word the job.
      {"Jane Smith, Sales Mgr., and Mgr Smith met.", "jane smith sales manager and monsignor smith met"},
      // Letters, bills, menus and boarding passes.
      {"Attn Ann, Encl. 2, Amt $5, Flt 12, Arr. 7:55.",
       "attention ann enclosure two amount five dollars flight twelve arrival seven fifty five"},
      {"A 450 kcal bun, 1 kcal, 1 pkt and 2 pkt yeast.",
       "a four hundred fifty kilocalorie bun one kilocalorie one packet and two packets yeast"},
      {"A 1920 px screen at 300 ppi and 29.92 inHg.",
       "a nineteen twenty pixel screen at three hundred pixels per inch and twenty nine point nine two inches of "
       "mercury"},
      {"Scan at 600 dpi, 1 dpi, 4800 x 1200 dpi and 300 DPI.",
       "scan at six hundred dots per inch one dot per inch forty eight hundred by twelve hundred dots per inch and "
       "three hundred dots per inch"},
      // c after a number is a recipe's cup; before a year circa, after an
      // ordinal the century.
      {"Add 1 c. flour and 2 c. milk.", "add one cup flour and two cups milk"},
      {"Built c. 1850 in the 19th c. by him.", "built circa eighteen fifty in the nineteenth century by him"},
      // A day before its day number of one digit, as of two.
      {"See you on Sat 9 Jan or Sun 19 June.", "see you on saturday january ninth or sunday june nineteenth"},
      {"I sat 9 hours.", "i sat nine hours"},
      // A day number written as an ordinal confirms the day too.
      {"Tues 5th March or Sat 1st June, not Sat 5th place.",
       "tuesday fifth march or saturday first june not sat fifth place"},
      // At a sentence's end Sat is the day after a word that names one.
      {"We play on Sat. He sat.", "we play on saturday"},
      {"He sat. We left.", "he sat"},
      // Before a clock time too; before a count it is the word.
      {"Open house Sat 10am-2pm and Sun 10:30.", "open house saturday ten ay em to two pee em and sunday ten thirty"},
      {"Sat 3 a day.", "sat three a day"},
      // After a clock time the day of that time.
      {"Rain from 06:00 Sat to 18:00 Sun, 10am Sat too.",
       "rain from six o clock saturday to eighteen hundred hours sunday ten ay em saturday too"},
      // A year written short after a month is no day of it.
      {"MOT till Aug '26, then on Aug 26.", "em oh tee till august twenty six then on august twenty sixth"},
      // Months joined by a hyphen are a range, the ones that are words too
      // as well; alone those stay words.
      {"Sow in Feb-Mar, prune Jun-Jul, Mar the day.", "sow in february to march prune june to july mar the day"},
      // Ranges of days, of clock times and of hours with their meridiem,
      // of doses; a day written with its leading zero.
      {"Open Mon-Fri 9am-5pm, Sat-Sun 10:00-16:00.",
       "open monday to friday nine ay em to five pee em saturday to sunday ten o clock to sixteen hundred hours"},
      {"Mon-Sat 4-7 p.m. only.", "monday to saturday four to seven pee em only"},
      // Clock times with a spaced dash between them are the same range (the
      // hyphen was named); a spaced dash before a bare number stays a hyphen.
      {"Open 14:00 - 16:30, or 9:00 - 5:30 daily, 14:00 - 16 at most.",
       "open fourteen hundred hours to sixteen thirty or nine o clock to five thirty daily fourteen hundred hours "
       "hyphen sixteen at most"},
      // So are hours with their am or pm (the dash was a pause and said
      // nothing).
      {"Open 9:00 am - 1:00 pm, or 9am - 1pm daily.",
       "open nine ay em to one pee em or nine ay em to one pee em daily"},
      {"Open 11 am - 12 noon, or 9 pm - 12 midnight.",
       "open eleven ay em to twelve noon or nine pee em to twelve midnight"},
      {"Open 11 a.m. - 1 p.m., or 9 A.M. - 5 P.M. daily.",
       "open eleven ay em to one pee em or nine ay em to five pee em daily"},
      // The meridiem in capitals after its hour is no code before the next
      // hour's digit; capitals with no number before stay one.
      {"Open 9 AM-1 PM, flight AM-1 too.", "open nine ay em to one pee em flight am one too"},
      // The section sign doubled is its plural, once (it said section
      // section), and opens the range as sections does; a single one, or
      // two apart, keep their names.
      {"See \xa7\xa7 3-5 and \xa7 7, not \xa7 \xa7 8.",
       "see sections three to five and section seven not section section eight"},
      // A range of days before its month reads as after it; a range of
      // hours whose meridiem is written against the second.
      {"Open 23-24 Nov, 4-7pm only.", "open november twenty third to twenty fourth four to seven pee em only"},
      // A percent or a degree sign against the second number, or the players
      // or guests counted after it, makes a range; an equation keeps its sign.
      {"Serve at 16-18\xb0" "C, humidity 10-90%, for 2-4 players and 6-8 guests, 5-3 = 2.",
       "serve at sixteen to eighteen degrees celsius humidity ten to ninety percent for two to four players and six "
       "to eight guests five hyphen three equals two"},
      // So is one a blank away.
      {"Serve at 16-18 \xb0" "C or 60-65 \xb0" "F.",
       "serve at sixteen to eighteen degrees celsius or sixty to sixty five degrees fahrenheit"},
      // A year's yr and the inch's in. with its point are units of a range
      // too; in with no point stays the word.
      {"Kids 5-15 yr old, chest 34-36 in. wide, won 3-1 in May.",
       "kids five to fifteen years old chest thirty four to thirty six inches wide won three to one in may"},
      // Before the ones an age counts the unit stays singular, KO and NaCl
      // are spelled.
      {"For 5-15 yr olds, a KO in round 3 and NaCl.",
       "for five to fifteen year olds a kay oh in round three and en ay see el"},
      // A size's in. ends its sentence as the inch; after another word, or
      // with no period, in stays the word.
      {"Waist 30-32 in.", "waist thirty to thirty two inches"},
      {"Screen size 15 in.", "screen size fifteen inches"},
      {"Put 5 in.", "put five in"},
      {"Waist 32 in stock.", "waist thirty two in stock"},
      // CR after an amount is the balance's credit; alone, its letters.
      {"Balance $120.50 CR, the CR late.", "balance one hundred twenty dollars and fifty cents credit the see ar late"},
      // A member's party in brackets, the London share index by its name.
      {"Smith (Lab) 12,345, Lee (LD) 9,000, the FTSE 100 rose.",
       "smith labour twelve thousand three hundred forty five lee liberal democrat nine thousand the footsie one "
       "hundred rose"},
      // A spaced dash between two dates that name their months is their range.
      {"Bill period 14 Nov 2026 - 13 Dec 2026, or Nov 14 - Dec 13.",
       "bill period november fourteenth twenty twenty six to december thirteenth twenty twenty six or november "
       "fourteenth to december thirteenth"},
      {"Smith, b. 1822, d. 1890, bur. St Mary's churchyard.",
       "smith born eighteen twenty two died eighteen ninety buried saint mary's churchyard"},
      // A register's m. opening an entry before a name is married.
      {"John Smith, b. 1820, m. Eliza Brown 1845, ran 5 m, d. 1890.",
       "john smith born eighteen twenty married eliza brown eighteen forty five ran five meters died eighteen ninety"},
      {"A Ford, reg. AB12, Reg. 12 and Reg. No. 5, a 4 kWp array.",
       "a ford registration ay bee twelve regulation twelve and registration number five a four kilowatt peak array"},
      // A data rate's bits take the number's plural before per second.
      {"Speeds of 100 Mbps, 56 kbps and a 1 Gbps link.",
       "speeds of one hundred megabits per second fifty six kilobits per second and a one gigabit per second link"},
      {"Spray 1.5 L/ha, 142.9p/litre.",
       "spray one point five liters per hectare one hundred forty two point nine pee per litre"},
      {"Ave. temp. 12, the ave. speed on Park Ave. near 5th Ave. in town.",
       "average temperature twelve the average speed on park avenue near fifth avenue in town"},
      // With no period and nothing it names, Ave before a capital is a word (Ave Maria).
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
       "three hundred fifty watts peak"},
      {"Stamp, cat. \xa3" "375, Cat. No. 12, the cat sat.",
       "stamp catalog three hundred seventy five pounds catalog number twelve the cat sat"},
      // A register's inv. and acc. before No. or a number; the letters elsewhere.
      {"See inv. no. 4521, Acc. No. 12, acc. 7, the inv.",
       "see inventory number four thousand five hundred twenty one accession number twelve accession seven the inv"},
      // A concentration's ppm, its part in the number's plural.
      {"Lead at 30 ppm, 1 ppm of it.", "lead at thirty parts per million one part per million of it"},
      // After a printer's word near its number the pages per minute.
      {"The copier prints 30 ppm, a printer of up to 20 ppm mono, lead 1 ppm.",
       "the copier prints thirty pages per minute a printer of up to twenty pages per minute mono lead one part per "
       "million"},
      // A tide table's HW and LW before a clock time; their letters elsewhere.
      {"HW 05:12, LW 11:34, LW 198 kHz.",
       "high water five twelve low water eleven thirty four el double you one hundred ninety eight kilohertz"},
      // A film's RT before its minutes; its letters before other numbers.
      {"RT 120 mins, RT 9 north.", "running time one hundred twenty minutes ar tee nine north"},
      // A trail's feet before its gain; a form's std. and a calendar's wkly.
      {"Trail 12, 2,100' gain, the std. deduction, waste wkly.",
       "trail twelve two thousand one hundred feet gain the standard deduction waste weekly"},
      // est. before a word an estimate qualifies is estimated; before a year established.
      {"The est. cost is high, est. 1990.", "the estimated cost is high established nineteen ninety"},
      // A data rate's megabits and gigabits in small b; a bottle's centiliters.
      {"Up to 900Mb/s, a 5 Gb/s link, 75cl, the Mb of it.",
       "up to nine hundred megabits per second a five gigabit per second link seventy five centiliters the em bee "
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
      {"From \xa3" "129/nt, 7 nts, 1 nt, the nt version.",
       "from one hundred twenty nine pounds per night seven nights one night the en tee version"},
      // kt is a knot after a word of the wind or the sea before its number; a gold's kt keeps its letters.
      {"Wind 55 kt, gusts of 40 kt, an 18kt ring.",
       "wind fifty five knots gusts of forty knots an eighteen kay tee ring"},
      // Between two players' names a result's d. and bt; d. before a year the life's.
      {"Alcaraz d. Sinner, Swiatek bt Gauff, Smith (d. 1901), part d.",
       "alcaraz defeated sinner swiatek beat gauff smith died nineteen o one part dee"},
      // def. between names, also as the text's prepass writes it (Def.).
      {"Nadal def. Federer, Alcaraz Def. Sinner.", "nadal defeated federer alcaraz defeated sinner"},
      // hrs after a word that names the hours; with nothing of the kind its letters.
      {"Office hrs 9 to 5, quiet hrs from 11pm, peak hrs, the hrs.",
       "office hours nine to five quiet hours from eleven pee em peak hours the aitch ar ess"},
      {"Parked during prescribed hrs, restricted hrs 8am-6pm.",
       "parked during prescribed hours restricted hours eight ay em to six pee em"},
      // A statement's DR after its amount, a timetable's Tu and Th; the letters elsewhere.
      {"Purchase $23.47 DR, refund $5.00 CR, Lab Th 2-4 pm, Tu 9 am, the DR Congo.",
       "purchase twenty three dollars and forty seven cents debit refund five dollars credit lab thursday two to "
       "four pee em tuesday nine ay em the dee ar congo"},
      // A label's sat. before the fat it qualifies; a verb's sat elsewhere.
      {"Of which sat. fat 2g, sat fat 1 g, she sat there.",
       "of which saturated fat two grams saturated fat one gram she sat there"},
      // Opening the line, capitalised, before its fat; the day elsewhere.
      {"Sat. fat 2g, see you Sat 12 June.", "saturated fat two grams see you saturday june twelfth"},
      // A film's Eng. before its subtitles and a loan's Int. before its rate; their letters elsewhere.
      // A driver's lic., a statement's txn and a label's vit. before its letter, its period in the sentence.
      // A league table's headings; the unit after a number stays the points.
      {"Pos Team Pld Pts, Leeds 38 pts.", "position team played points leeds thirty eight points"},
      // Its columns' letters between counts after the played column, its P before them; a unit, a state or a
      // letter elsewhere.
      {"Pld 20 W 12 D 5 L 3 GF 30 GA 12, P 9 W 5 D 1, a 100 W bulb, 2 L of milk, Plan D, Macon, GA 31201, P 5 parking.",
       "played twenty won twelve drawn five lost three goals for thirty goals against twelve played nine won five "
       "drawn one a one hundred watt bulb two liters of milk plan dee macon georgia three one two oh one "
       "pee five parking"},
      // A class's level and grade before their number, a listing's repeat.
      {"Salsa Lv. 1 starts soon, Lvl 2, Ballet Gr. 3, the Late Show (rpt Sun 14:00).",
       "salsa level one starts soon level two ballet grade three the late show repeat sunday fourteen hundred hours"},
      // A listing's words cut short keep their period in the sentence; the word itself, or one that ends the
      // sentence, stays.
      {"Fert. in spring, lot cov. 40%, all equip. included, welc. pack.",
       "fertilizer in spring lot coverage forty percent all equipment included welcome pack"},
      {"We equip them and the cov is set, we will equip.", "we equip them and the cov is set we will equip"},
      // A no. after the record it numbers keeps its period in the sentence before a small letter; elsewhere the
      // word's period is its own.
      {"Quote inv. no. on all mail, the policy no. and date.",
       "quote inventory number on all mail the policy number and date"},
      // So after a tax's record, and an est. before of is the estimate, its period in the sentence too.
      {"Quote your VAT no. and date, an est. of 40 people.",
       "quote your vat number and date an estimate of forty people"},
      // A booking's people and a fare's additional mile, its period in the sentence.
      {"Max 6 ppl, each addl. mile $2 extra.", "max six people each additional mile two dollars extra"},
      // A meter's previous and estimated readings, a form's contact no., a parcel's dims before its numbers;
      // the verb stays.
      {"Reading 123.4 m\xb3, prev. 120.1, est. reading, contact no. required, dims 40x30cm, the light dims.",
       "reading one hundred twenty three point four cubic meters previous one hundred twenty point one estimated "
       "reading contact number required dimensions forty by thirty centimeters the light dims"},
      {"Just say no. and go.", "just say no"},
      {"A valid lic., a txn fee, 10 mg vit. C daily and Vit. B12.",
       "a valid license a transaction fee ten milligrams vitamin see daily and vitamin bee twelve"},
      // A quarter's letter after a wind's word; the watt after a number, the letters elsewhere.
      // A timetable's week before its number, also as the prepass writes it; after a number the weeks.
      {"Semester 2, wk 7, WK 8, 3 wks later.", "semester two week seven week eight three weeks later"},
      // A price's foot after its area's word, also in the capitals the prepass writes there, and after a
      // count's per; the match's full time before its score.
      {"Carpet $0.25/sq FT, edging 5 per ft, HT 1-0, FT 2-1.",
       "carpet twenty five cents per square foot edging five per foot half time one nothing full time two one"},
      // A court's room before its number goes on with the sentence.
      {"Go to Ct. Rm. 3 now.", "go to court room three now"},
      // A drink's strength after its per cent; a book's volume before its number.
      {"Red wine, 14.5% vol., vol 3 of it.", "red wine fourteen point five percent by volume volume three of it"},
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
       "with english subtitles interest rate nineteen point nine percent eng versus aus"},
      // A film's subs after its English, their period in the sentence; a team's subs elsewhere.
      {"Eng. subs. tonight, the subs bench.", "english subtitles tonight the subs bench"},
      // A statement's bal., a post's equiv., a course's prereq and credits, a
      // battery's amp hours and a scorer's goals.
      {"Closing bal. $987.10, BSc or equiv. required, Prereq MATH 120, 4 cr. and 1 cr., a 70Ah battery, 18 gls, "
       "the balance.",
       "closing balance nine hundred eighty seven dollars and ten cents bee ess see or equivalent required "
       "prerequisite math one hundred twenty four credits and one credit a seventy amp hour battery eighteen goals "
       "the balance"},
      {"Call no. QA76.73 .C153 in the stacks.",
       "call number cue ay seventy six point seven three dot see one hundred fifty three in the stacks"},
      {"From 3 Jan - 5 Feb or 3 Sept - 15 Oct.",
       "from january third to february fifth or september third to october fifteenth"},
      // pt after a word that names a point is that point; after a number the pint.
      {"The dew pt and boiling pt, 1 pt and 2 pt, my pt.",
       "the dew point and boiling point one pint and two pints my pee tee"},
      {"Saturn at alt. 32\xb0, az. 118\xb0, press alt and F4.",
       "saturn at altitude thirty two degrees azimuth one hundred eighteen degrees press alt and ef four"},
      // alt. before a word of the sentence is the alternative; pkt and wds are no words.
      {"Take the alt. route at Alt. 32\xb0, Alt. routes too, Pkt contains 20, max. 2 wds.",
       "take the alternative route at altitude thirty two degrees alternative routes too packet contains twenty "
       "maximum two words"},
      {"Allegro (c. 7 min), c. 250 guests, 1 c. flour, section c. 5.",
       "allegro circa seven minutes circa two hundred fifty guests one cup flour section see five"},
      {"Hardback, 320 pp., beds \x80" "25 p.p.p.n., breakfast incl.",
       "hardback three hundred twenty pages beds twenty five euros per person per night breakfast including"},
      {"Vega is 25 ly away, 1 ly off, the hut 2,450 m a.s.l.",
       "vega is twenty five light years away one light year off the hut two thousand four hundred fifty meters "
       "above sea level"},
      {"Vase, h. 42 cm, print h 30 cm, 3 h 20 min.",
       "vase height forty two centimeters print height thirty centimeters three hours twenty minutes"},
      {"Cleared to FL 120, then FL 85, flight level 350, Miami, FL 33101, and FL 12.5.",
       "cleared to flight level one two zero then flight level eight five flight level three five zero miami florida "
       "three three one oh one and ef el twelve point five"},
      {"Distance 4.2 NM, then 1 NM more, from Santa Fe, NM 87501, the NM border.",
       "distance four point two nautical miles then one nautical mile more from santa fe new mexico eight seven five "
       "oh one the en em border"},
      {"Albuquerque, NM, Las Cruces, NM.", "albuquerque new mexico las cruces new mexico"},
      // After a word of sailing before its number nm is the sea's mile.
      {"Sailing 12 nm today, we sailed 1 nm, a 5 nm node, 500 nm light.",
       "sailing twelve nautical miles today we sailed one nautical mile a five nanometer node five hundred nanometers "
       "light"},
      {"It was a passage of 40 nm, a crossing of 1 nm, a node of 5 nm.",
       "it was a passage of forty nautical miles a crossing of one nautical mile a node of five nanometers"},
      // A film's certificate before its age, with its period in the sentence.
      {"Rated Cert. 15 and cert 12A, a gift cert too.",
       "rated certificate fifteen and certificate twelve ay a gift cert too"},
      // A stamp's perforation gauge before its number, its period in the sentence.
      {"A 1d black, perf. 14 x 15, Perf 12, unused.",
       "a one dee black perforation fourteen by fifteen perforation twelve unused"},
      // A clock time after a month's day is no further day of it.
      {"Drop-off Mar 12, 10:00 or Jan 5, 9:30 am.",
       "drop off march twelfth ten o clock or january fifth nine thirty ay em"},
      // The same after a second number with decimals; without a unit the
      // hyphen is named as between whole numbers.
      {"Run at 1.8-5.5 V, 3.5-5.5%, 2-3.5 hours, 1.5-2.5mm, 3.9-5.8 and 3-5.",
       "run at one point eight to five point five volts three point five to five point five percent two to three "
       "point five hours one point five to two point five millimeters three point nine hyphen five point eight and "
       "three hyphen five"},
      // A word that opens a range before the numbers (a laboratory's reference
      // range, ages): to, with decimals too; two short groups after ref are
      // no reference's digits, five digits in them are.
      {"Glucose 4.2 (ref. 3.9-5.8), ref 3-5, ages 3-5, account 12-345 and code 20-45-77.",
       "glucose four point two reference three point nine to five point eight ref three to five ages three to five "
       "account one two three four five and code two zero four five seven seven"},
      // A comma between a day and its date or time; a word after it keeps the word.
      {"Tue, 5 Jan or Sat, 10am but Sat, he said, and sun, sea.",
       "tuesday january fifth or saturday ten ay em but sat he said and sun sea"},
      // Before a dialling code's plus the label's period goes on with the sentence.
      {"Tel. +44 20 7946 0018 now.", "telephone plus four four two zero seven nine four six zero zero one eight now"},
      // The trunk's zero in brackets after the country code goes unsaid (its
      // bracket was named).
      {"Tel. +44 (0)20 7946 0018 now.",
       "telephone plus four four two zero seven nine four six zero zero one eight now"},
      // A recipe's servings, a home's beds, a garment's size and a fare's zones.
      // The things a list numbers before their range.
      {"Desks 201-215, questions 1-10, seats 3-8.",
       "desks two hundred one to two hundred fifteen questions one to ten seats three to eight"},
      // An acidity's spelled pH and a temperature's word before their ranges.
      {"Soil pH 6.5-7.5, temp 18-24.",
       "soil pee aitch six point five to seven point five temp eighteen to twenty four"},
      // A sale's estimate before its range.
      {"Lot 17 (est. 2,000-3,000), estimate 300-500.",
       "lot seventeen estimated two thousand to three thousand estimate three hundred to five hundred"},
      // A dose's times after its range, against it or apart, before how often; a size's x is by.
      {"Take 2-3x daily, 1-2 x a week, a 2m x 3m rug.",
       "take two to three times daily one to two times a week a two meter by three meters rug"},
      // A count of times before what it compares is a range too.
      {"It is 2-3x bigger, 5-10x the price, 2-3 x as fast.",
       "it is two to three times bigger five to ten times the price two to three times as fast"},
      {"Serves 4-6, sleeps 4-6, a size 8-10 dress, Zone 1-2 fares.",
       "serves four to six sleeps four to six a size eight to ten dress zone one to two fares"},
      // A second number in groups of thousands hides no unit; the metre and
      // the short capsule after a range.
      {"Cloud base 1,500-2,000 ft, swell 2-3 m, 1-2 caps daily.",
       "cloud base one thousand five hundred to two thousand feet swell two to three meters one to two caps daily"},
      // A torque's newton meters and a tank's liters after a range.
      {"Torque 8-10 Nm, tanks 60-100 L.", "torque eight to ten newton meters tanks sixty to one hundred liters"},
      // A shop's day before its hours, a forecast's wind before its forces.
      {"Open Sat 10-4, wind SW 5-6, southwesterly 4-5.",
       "open sat ten to four wind southwest five to six southwesterly four to five"},
      // A hyphen between two dates that each name their month is the range's
      // to, in either order; a year after the hyphen is no second date.
      {"From 5 Jan-2020, 1 Jun-30 Sep and Jun 1-Sep 30.",
       "from january fifth twenty twenty june first to september thirtieth and june first to september thirtieth"},
      // The second month written short with its period (Oct. 1-Mar. 31).
      {"Open Oct. 1-Mar. 31 daily.", "open october first to march thirty first daily"},
      // A range of days after its month: the second day an ordinal too; a
      // year or a clock after the hyphen is no day.
      {"Booked Jan 5-7, Dec 24-26, May 5-2027 and Jan 5-10am.",
       "booked january fifth to seventh december twenty fourth to twenty sixth may fifth to twenty twenty seven and "
       "january fifth to ten ay em"},
      // A month written short that is a word too is the month before its
      // day; before anything else the word or the name.
      {"On Jan 5, Mar 3 and Jul 4 Jan Smith met a Mar.",
       "on january fifth march third and july fourth jan smith met a mar"},
      // A pair of years in full is a span as its short form is; a mark
      // after the word that names it says nothing more.
      {"In 1999/2000 and 1999/2001 rights.", "in nineteen ninety nine to two thousand and nineteen ninety nine slash "
       "two thousand one rights"},
      {"Copyright \xa9 2024 Acme\xae and Registered \xae.",
       "copyright twenty twenty four acme registered and registered"},
      {"Take 1-2 tablets, paid 03 Oct.", "take one to two tablets paid october third"},
      // A pressure after the range: the hyphen reads to.
      {"Keep it at 1-1.5 bar, 10-15 psi.", "keep it at one to one point five bar ten to fifteen psi"},
      {"A dog of 12-18 mths, a pup of 3-6 mos.", "a dog of twelve to eighteen months a pup of three to six months"},
      // An ordinal's ending against the second number makes the hyphen a range's.
      {"In the 7th-6th c. BC, 1st-2nd place, 3-4th grade.",
       "in the seventh to sixth century bee see first to second place three to fourth grade"},
      // The scale's C after a temperature (its sign, a range, a weather
      // word before it) is degrees; after other numbers the letter.
      {"Highs of 12-14C, lows -3C, +5C, temp 2.5C, 1C.",
       "highs of twelve to fourteen degrees celsius lows minus three degrees celsius plus five degrees celsius temp "
       "two point five degrees celsius one see"},
      {"Room 5C, go to 5C, look at 5C.", "room five see go to five see look at five see"},
      // An oven's temperature, with at or to between.
      {"Bake at 180C, heat the oven to 200C.",
       "bake at one hundred eighty degrees celsius heat the oven to two hundred degrees celsius"},
      // A vote's or a match's result is read with to.
      {"They voted 52-48 and won 3-1.", "they voted fifty two to forty eight and won three to one"},
      // A bill's tally after the verb, the reading or the vote, a comma between.
      {"The Bill passed its second reading, 320-210, the motion carried 52-48.",
       "the bill passed its second reading three hundred twenty to two hundred ten the motion carried fifty two to "
       "forty eight"},
      // With the side beaten between (a pronoun); other numbers after a
      // pronoun keep the hyphen.
      {"We beat them 2-0, give them 2-3.", "we beat them two to zero give them two hyphen three"},
      // A result between the sides' names or after the half-time mark is
      // its two numbers, a zero nothing; a unit after them keeps the range.
      {"Leeds 0-0 Burnley, Arsenal 2-1 Chelsea, HT 1-0, cooking time 1-2 hours, room 3-0 Rm.",
       "leeds nothing nothing burnley arsenal two one chelsea half time one nothing cooking time one to two hours "
       "room three hyphen zero ar em"},
      // A title-case line's word before a range is no side's name.
      {"Pages 10-12 Notes, From 9-5 Daily.", "pages ten to twelve notes from nine to five daily"},
      // A mark out of a whole after the word that gives it; other slashes
      // between numbers stay.
      {"I rated it 10/10, she scored 4/5, use 3/4 cup.",
       "i rated it ten out of ten she scored four out of five use three slash four cup"},
      // Or before the marks it is given in.
      {"Clean rooms, 4/5 stars, 3/4 cup.", "clean rooms four out of five stars three slash four cup"},
      {"14/22 lifts open, 35/40 runs.", "fourteen out of twenty two lifts open thirty five out of forty runs"},
      // A bookmaker's price after its word or before the favourite's.
      {"Odds 7/2 fav, odds 11-4, 11-4 fav, won 11-4, 3/4 of it.",
       "odds seven to two fav odds eleven to four eleven to four fav won eleven to four three slash four of it"},
      // One over a model's size before scale is that part of it; a plain
      // fraction and another numerator keep the slash.
      {"A 1/35 scale model, 1/700 scale ships, 1/35 of it, 3/35 scale.",
       "a one thirty fifth scale model one seven hundredth scale ships one slash thirty five of it three slash "
       "thirty five scale"},
      // A map's scale after its word (a clock was read); a time after at stays one.
      {"Map scale 1:50,000, scale 1:72, meet at 1:30.",
       "map scale one to fifty thousand scale one to seventy two meet at one thirty"},
      // So a model railway's after its gauge.
      {"N gauge, 1:148, OO gauge (1:76), a 16 gauge wire.",
       "en gauge one to one hundred forty eight oh oh gauge one to seventy six a sixteen gauge wire"},
      // A span of time written out after an amount and a slash is per it.
      {"Rent $950/month, $50/person, $3,200/year.",
       "rent nine hundred fifty dollars per month fifty dollars per person three thousand two hundred dollars per "
       "year"},
      {"Rooms from $80/night.", "rooms from eighty dollars per night"},
      // So is a class or a session at a class's price, and its count.
      {"Yoga $12/class, $40/session, 8 dogs/class.",
       "yoga twelve dollars per class forty dollars per session eight dogs per class"},
      // So is a unit of area.
      {"Tiles $4/sq m, $2/sq yd.", "tiles four dollars per square meter two dollars per square yard"},
      // est. before a year is when a firm began, before another number what
      // is expected; alone it stays a word.
      {"Est. 1990, delivery est. 3 days, the est was odd, a table est. $200-300.",
       "established nineteen ninety delivery estimated three days the est was odd a table estimated two hundred "
       "dollars to three hundred"},
      // With its period after the figure it qualifies, the figure's estimate.
      {"Population 331.9 million (2021 est.), 5,000 est. in all.",
       "population three hundred thirty one point nine million twenty twenty one estimated five thousand estimated in "
       "all"},
      // Min. heads a row's least as Max. its most, before a word as before a
      // number; susp. goes on with the sentence as the suspension.
      {"Min. size 10, Min. 20 and front susp. travel.",
       "minimum size ten minimum twenty and front suspension travel"},
      // Avg and Approx with their capital head a label as written small.
      {"Avg pace 5:23/km, Approx 5 km.", "average pace five twenty three per kilometer approximately five kilometers"},
      // Written small, min. is the least before a word too, and the minutes
      // after a number or a word that picks one.
      {"Check the min. size, wait 5 min. and every min. counts.",
       "check the minimum size wait five minutes and every minute counts"},
      // A council's member, as Commonwealth news writes the title.
      {"Cllr. Jones spoke.", "councilor jones spoke"},
      // A k before a race is its distance, said by its letter; elsewhere the
      // thousands an amount or a count has.
      {"A 5k run, a 10k race, a 5k salary, $5k and 3k people run.",
       "a five kay run a ten kay race a five thousand salary five thousand dollars and three thousand people run"},
      // After the verb of running too, unless a word other than the run's
      // time or place follows.
      {"I ran 10k in 52 minutes, run 5k daily and ran 25k ads.",
       "i ran ten kay in fifty two minutes run five kay daily and ran twenty five thousand ads"},
      // Before the price of its entry too.
      {"Entry 5k $12, 10k $18.", "entry five kay twelve dollars ten kay eighteen dollars"},
      // A hashtag after it tags the run (admission hands the sign on as its word).
      {"Just ran 10k hashtag running", "just ran ten kay hashtag running"},
      // Before a race's split too.
      {"5k split 20:31, 10k splits.", "five kay split twenty thirty one ten kay splits"},
      // An energy price per kilowatt hour.
      {"Power is 28.6 p/kWh, $0.15/kWh.",
       "power is twenty eight point six pee per kilowatt hour fifteen cents per kilowatt hour"},
      // A data price per gigabyte and a rate per second (the slash was named).
      {"Data is $3/GB at 10 MB/s.", "data is three dollars per gigabyte at ten megabytes per second"},
      {"Enter the month/year.", "enter the month slash year"},
      // Words of invoices and listings written short keep their sentence.
      {"Qty 3 @ $19.99 ea., avail. 1 June.",
       "quantity three at nineteen dollars and ninety nine cents each available june first"},
      // After an ordinal word a unit is the one unit it names.
      {"The first km and the last hr, every mi.", "the first kilometer and the last hour every mile"},
      {"Rent is $2,100 per mo., sold per kg.", "rent is two thousand one hundred dollars per month sold per kilogram"},
      // A unit of area after per or one is one unit; after a larger number more.
      {"Sow 35g per sq m, 1 sq m and 3 sq m.",
       "sow thirty five grams per square meter one square meter and three square meters"},
      // After a or an before its number an amount qualifies the word after
      // it, one unit; elsewhere a count of units.
      {"Drill a 6mm hole, an 8 mm bolt, a 5 kg bag and add 5 kg.",
       "drill a six millimeter hole an eight millimeter bolt a five kilogram bag and add five kilograms"},
      // Words of a listing, a label, a lab report or a parts list written
      // short go on with their sentence; without a period pop and neg stay
      // words.
      {"adm. $12, Alc. 13.5%, Pop. 2.1 million, Elev. 1,234 ft, neg. for it, bapt. 1564.",
       "admission twelve dollars alcohol thirteen point five percent population two point one million "
       "elevation one thousand two hundred thirty four feet negative for it baptized fifteen sixty four"},
      // After a word that counts people, m against the number is million.
      {"Pop. 2.1m, population 3m, area 5m.",
       "population two point one million population three million area five meters"},
      {"Temp. range 5-10 C, the temp was off.", "temperature range five to ten degrees celsius the temp was off"},
      // A life dated in brackets after the name; a list's letters elsewhere.
      {"Marie Curie (b. 1867, d. 1934) won. Answer a. 1990 or b. 2000.",
       "marie curie born eighteen sixty seven died nineteen thirty four won"},
      {"Answer a. 1990 or b. 2000.", "answer a nineteen ninety or bee two thousand"},
      // A river written short after the, before its name; an initial, the
      // letter of a language's name, and one before a sentence stay letters.
      {"Along the R. Severn, J. R. Smith learned the R language.",
       "along the river severn jay ar smith learned the ar language"},
      {"See the R. Then go.", "see the ar"},
      // A knitting pattern's stitches and rounds.
      {"Cast on 120 sts, knit to end of rnd, work 5 rnds.",
       "cast on one hundred twenty stitches knit to end of round work five rounds"},
      // A lab result's ref. range, a book's year, a ruler's dates and saints
      // named together; Ref. No. keeps its number, a list's r. its letter.
      {"Check the ref. range first. Ref. No. 5 is here.", "check the reference range first"},
      {"Ref. No. 5 is here.", "reference number five is here"},
      {"It was publ. in 1900 by Napoleon (r. 1804-1814) and Sts Peter and Paul.",
       "it was published in nineteen hundred by napoleon reigned eighteen o four to eighteen fourteen and saints "
       "peter and paul"},
      {"Turn r. Then go.", "turn ar"},
      // A data sheet's typical value; the word without its period stays.
      {"It is typ. 5 V and the typ is wrong.", "it is typical five volts and the typ is wrong"},
      {"Use 4.7 kOhm, 100 nF, 10 uF and 15 uA, pop music, I neg it.",
       "use four point seven kilohms one hundred nanofarads ten microfarads and fifteen microamps pop music i neg it"},
      // The liter in capitals and the deciliter, after a number or a slash;
      // alone, or against a number as a code writes it, the letter.
      {"Add 1 L, 2 L, 1.5 dL, 10 mg/dL and 5 mmol/L, size L, model 1257L.",
       "add one liter two liters one point five deciliters ten milligrams per deciliter and five millimoles per liter "
       "size el model one thousand two hundred fifty seven el"},
      // A blood test's electrolytes in milliequivalents (its letters were read as a word).
      {"Add 4.1 mEq/L and 1 mEq/L.", "add four point one milliequivalents per liter and one milliequivalent per liter"},
      // Priced per an area, one unit whatever the amount before per.
      {"It costs 5 dollars per sq ft, 5 pounds per sq ft.",
       "it costs five dollars per square foot five pounds per square foot"},
      {"Ages 12+ yrs, a plus km.", "ages twelve plus years a plus kay em"},
      // A statement's balance brought and carried forward.
      {"Balance b/f $1,204 and c/f $987.",
       "balance brought forward one thousand two hundred four dollars and carried forward nine hundred eighty seven "
       "dollars"},
      {"It took 20 min. Then we left.", "it took twenty minutes"},
      // Labels of timetables and letters capitalised at a line's start.
      {"Dep. 08:45, arr. 11:20, Appt. at 10am.",
       "departure eight forty five arrival eleven twenty appointment at ten ay em"},
      // A timetable's label goes on to the place it names; a name after Max
      // has no period, a word of the sentence after Max. is the maximum's.
      {"Dep. Rome 10:45, Arr. London 12:30.", "departure rome ten forty five arrival london twelve thirty"},
      {"Max. load 5 kg, Max. 20 people, Max Weber.", "maximum load five kilograms maximum twenty people max weber"},
      {"I met Max. Then we left.", "i met max"},
      // Exp. expires before a date or a year, experience before a count;
      // a citation's op. cit. as written, in one sentence.
      {"Exp. 05/27, EXP 2027, Exp. 3 years.",
       "expires zero five slash twenty seven expires twenty twenty seven experience three years"},
      // After the years it counts, exp. is the experience and ends no sentence.
      {"Sales rep, 5 yrs exp. required, 2 years exp. preferred.",
       "sales rep five years experience required two years experience preferred"},
      {"See Smith, op. cit. p. 12.", "see smith op cit page twelve"},
      // A billion against its number, an episode before its number, inc.
      // before the rest of its sentence (a firm's Inc. stays incorporated),
      // a book's edition after its ordinal, a sort code's groups.
      {"It is 13.5bn away, Ep. 3, \xa3" "45 inc. fees, Acme Inc. and sort code 20-45-77.",
       "it is thirteen point five billion away episode three forty five pounds including fees acme incorporated and "
       "sort code two zero four five seven seven"},
      {"Smith (2019), 2nd edn. London.", "smith twenty nineteen second edition"},
      // m after a number of hours is the duration's minutes; elsewhere the
      // meter or the million.
      {"Runtime 2h 15m, 1 hr 1 m, 15m long, 1.5m people.",
       "runtime two hours fifteen minutes one hour one minute fifteen meters long one point five million people"},
      // A work's number, a magnitude before its number (the mag alone a
      // word), and units after a number: the astronomical unit, the
      // kilojoule and the newton meter.
      {"Symphony No. 5, Op. 67, a mag. 6.5 quake, the mag was late, at mag. -1.4.",
       "symphony number five opus sixty seven a magnitude six point five quake the mag was late at magnitude minus "
       "one point four"},
      {"Venus is 0.72 AU away, 1046kJ, 5 Nm and 1 Nm.",
       "venus is zero point seven two astronomical units away one thousand forty six kilojoules five newton meters "
       "and one newton meter"},
      // Four digits before a unit written apart are a count, no year; before
      // a word a year.
      {"It gives 1046 kJ, ran 1998 km in 1998.",
       "it gives one thousand forty six kilojoules ran one thousand nine hundred ninety eight kilometers in nineteen "
       "ninety eight"},
      {"Pressure 1012 hPa, 1 hPa.", "pressure one thousand twelve hectopascals one hectopascal"},
      // A platform written small before its number; the plat of a map elsewhere.
      {"It leaves from plat. 4, see the plat of the town.", "it leaves from platform four see the plat of the town"},
      // A form's label before a colon and its number (the colon's pause
      // ends the words read here); the word mob elsewhere.
      {"Tel: 555-1234.", "telephone"},
      {"Mob: 555-9876.", "mobile"},
      {"The mob: 5 men.", "the mob"},
      // pp after an amount is the count it is for; before a number the pages.
      {"Dinner is $30 p.p. or \xa3" "45 pp, see pp. 12-15.",
       "dinner is thirty dollars per person or forty five pounds per person see pages twelve to fifteen"},
  };
  for (const Case& c : cases) {
    SetUp();
    read_sentence(c.text);
    EXPECT_EQ(spoken(), c.words) << c.text;
    EXPECT_EQ(global("sentence_complete"), 1) << c.text;
  }
}

TEST_F(Abbreviations, ShorthandOfNumbersRatiosAndDoses) {
  struct Case {
    const char* text;
    const char* words;
  } cases[] = {
      // k against a number is the thousand, in money in either case; a
      // capital K alone is spelled, as a race is said (a 10K run).
      {"She earns 12k now.", "she earns twelve thousand now"},
      {"A $5k loan and a \xA3" "30K salary.", "a five thousand dollar loan and a thirty thousand pound salary"},
      // The old coinage's shillings and pence written against their numbers.
      {"It cost 2s 6d, then \xA3" "1 1s 1d, ran 2s 6 days.",
       "it cost two shillings six pence then one pound one shilling one penny ran twos six days"},
      // A hormone's milli-international units by their letters.
      {"TSH 2.1 mIU/L, 5 mIU.", "tee ess aitch two point one em eye you per liter five em eye you"},
      // A dose's capsules after their count, its period inside the
      // sentence; a cap of one's own is the word.
      {"Take 1 cap. twice daily, give 2 caps PO, bought 2 caps, a cap.",
       "take one capsule twice daily give two capsules pee oh bought two caps a cap"},
      // A league table's columns before their numbers (their letters were
      // spelled); alone the letters.
      {"Pld 20, GD +15, GD -3, Pts 41, the GD logo.", "played twenty goal difference plus fifteen goal difference "
       "minus three points forty one the gee dee logo"},
      // The slashed O before a number is the diameter's sign (it was read
      // as a word); elsewhere the letter.
      {"An M8 bolt, \xd8 8 mm, fits the \xd8 sign.", "an em eight bolt diameter eight millimeters fits the \xf8 sign"},
      // The micrometre with no number before it names its unit.
      {"Sizes in \xb5m, the \xb5m scale, 5 \xb5m, 5-10 \xb5m, 2-4\xb5g.",
       "sizes in microns the microns scale five micrometers five to ten micrometers two to four micrograms"},
      // A unit after a number, or an article, and its scale's word is counted.
      {"It is 2.5 million ly away, 3 thousand km off, a million km out, a thousand in the bank.",
       "it is two point five million light years away three thousand kilometers off a million kilometers out "
       "a thousand in the bank"},
      // A seam allowance after its length; the letters elsewhere.
      {"Add a 1.5 cm SA, 10 mm SA, the SA team.",
       "add a one point five centimeter seam allowance ten millimeters seam allowance the sa team"},
      // A room's price per night, a match's attendance before its number,
      // a row's decrease at its start in capitals.
      {"B&B at \xa3" "95 pn, the pn junction, att. 54,321, K2tog, P2tog.",
       "bee and bee at ninety five pounds per night the pee en junction attendance fifty four thousand three hundred "
       "twenty one knit two together purl two together"},
      // A rent's week after its amount; the letters elsewhere.
      {"A room at \xa3" "600 pw, the pw is secret.",
       "a room at six hundred pounds per week the pee double you is secret"},
      // An oven's second scale after a slash; a room's letter stays one.
      {"Oven 200C/180C fan, room 5C/5D.",
       "oven two hundred degrees celsius slash one hundred eighty degrees celsius fan room five see slash five dee"},
      // yr before a number is a school's year; a room's dbl is double.
      {"Yr 9 set 3, after yr 1, a 5 yr deal, 5 yrs, a dbl room.",
       "year nine set three after year one a five year deal five years a double room"},
      // A weight in stone after its number, as British text gives it.
      {"He weighs 11st 4lb, she 9 st, the 21st runner.",
       "he weighs eleven stone four pounds she nine stone the twenty first runner"},
      // A unit shared out over an amount of another after the slash; a
      // fraction's slash, one between words and one after a letter spelled
      // alone keep their name.
      {"It uses 5.8 l/100 km, 6 L/100km, eGFR 90 mL/min/1.73m\xb2, 1/2 km and/or 3 km, x/2 m.",
       "it uses five point eight liters per one hundred kilometers six liters per one hundred kilometers egfr ninety "
       "milliliters per minute per one point seven three square meters one slash two kilometers and slash or three "
       "kilometers ex slash two meters"},
      // So is a price over it; a fraction's slash before one keeps its name.
      {"Ham \xa3" "2.49/100g, \xa3" "3/100 g, $3.99/100g, 3/100 g.",
       "ham two pounds and forty nine pence per one hundred grams three pounds per one hundred grams three dollars and "
       "ninety nine cents per one hundred grams three slash one hundred grams"},
      // A lab's millimolar and micromoles, a book's bindings, and counts
      // after a range that are neither units nor times.
      {"A 5 mm gap, 50 mM salt, 78 \xb5mol/L, 1 \xb5mol, hbk., pbk.",
       "a five millimeter gap fifty millimolar salt seventy eight micromoles per liter one micromole hardback "
       "paperback"},
      {"Use 1-2 spoonfuls, sow 2-3 seeds, in 3-5 business days.",
       "use one to two spoonfuls sow two to three seeds in three to five business days"},
      // A pair in brackets after a value's unit is its reference range; a
      // score in brackets after a team keeps the hyphen.
      {"Sodium 138 mmol/L (135-145), TSH 2.1 mIU/L (0.4-4.5), Leeds (2-1).",
       "sodium one hundred thirty eight millimoles per liter one hundred thirty five to one hundred forty five tee "
       "ess aitch two point one em eye you per liter zero point four to four point five leeds two hyphen one"},
      // So is an age range in brackets after the people it admits.
      {"Juniors (4-16) free, kids (3-12) half price, Leeds (2-1).",
       "juniors four to sixteen free kids three to twelve half price leeds two hyphen one"},
      {"Child (5-15) half price, junior 5-11 free.", "child five to fifteen half price junior five to eleven free"},
      // A blood test's smaller units, the mole after a slash, a shop's P&P.
      {"It is 48 mmol/mol, 75 nmol/L, 350 pg/mL, $3.99 P&P, the mol.",
       "it is forty eight millimoles per mole seventy five nanomoles per liter three hundred fifty picograms per "
       "milliliter three dollars and ninety nine cents postage and packing the mol"},
      // A race's miles and furlongs written so; a lone furlong stays its letter.
      {"Race of 1m 2f today, over 7f, 5m 3s.",
       "race of one mile two furlongs today over seven ef five minutes three seconds"},
      // Miles run to two digits: a longer number's m is metres.
      {"The 2m 110yds chase, a 3m 5y hurdle, 2m 10cm, 200m 10yds.",
       "the two miles one hundred ten yards chase a three miles five yards hurdle two meters ten centimeters two "
       "hundred meters ten yards"},
      // A span's hours and minutes written short, apart or together.
      {"Runtime 2h15m, RA 5h35m, 1h1m left, took 2h 15m.",
       "runtime two hours fifteen minutes right ascension five hours thirty five minutes one hour one minute left "
       "took two hours fifteen minutes"},
      {"He ran a 10K race.", "he ran a ten kay race"},
      {"Press k twice.", "press kay twice"},
      // A capital X between two numbers is the dimension, as the small x is.
      {"Grease a 9X13 pan.", "grease a nine by thirteen pan"},
      {"A 4X4 truck.", "a four by four truck"},
      // The price-earnings ratio by its letters; a dose's Latin as what it
      // means, its period inside the sentence no end of it.
      {"The P/E ratio and the p/e gap.", "the pee ee ratio and the pee ee gap"},
      {"Take 1 tab b.i.d. with food.", "take one tablet twice daily with food"},
      {"Take 1 tab PRN for pain, 2 tabs p.r.n. at night, 1 g prn.",
       "take one tablet as needed for pain two tabs as needed at night one gram as needed"},
      // After a dose's unit the route by its letters; the letters elsewhere
      // are left to the letter rules.
      {"Give 1 mg IM, then 2 tabs PO, IM me.", "give one milligram eye em then two tabs pee oh im me"},
      // Its times a day after the route, in capitals as a chart writes them.
      {"Take 1 tab PO BID, 5 mg IM TID, 2 caps QID, oh bid on it.",
       "take one tablet pee oh twice daily five milligrams eye em three times daily two caps four times daily oh bid "
       "on it"},
      // How often a dose is taken after it, and its course written as a
      // share of a week or a year; elsewhere bid is the word.
      {"Take 1 tab bid x 5/7, 500 mg tid x 1/52, 2 puffs qid, 1 tab od x 3/12, a bid, x 5/8.",
       "take one tablet twice daily for five days five hundred milligrams three times daily for one week two puffs "
       "four times daily one tablet once daily for three months a bid ex five slash eight"},
      // A margin's sign written with a slash, as the sign it stands for.
      {"The error is +/- 3 points.", "the error is plus or minus three points"},
      // A torque's units after its number (their letters were spelled).
      // After a split time's hours its marks are the minutes' and the
      // seconds' (they were read as feet and inches); elsewhere the inch's.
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
       "three degrees fifty one minutes ess one hundred fifty one degrees twelve minutes ee now"},
      // After one second the letter is the compass's, not the watt.
      {"At 1\xb0" "1'1\"W, 2\xb0" "1'1\" W, the second km.",
       "at one degree one minute one second double you two degrees one minute one second double you the second "
       "kilometer"},
      {"Height 6' 2\", he stands 5' 1\" and his height 6'.",
       "height six feet two inches he stands five feet one inch and his height six feet"},
      {"Draft 5'6\", beam 12', headroom 6' 2\".",
       "draft five feet six inches beam twelve feet headroom six feet two inches"},
      {"Catamaran 42', 4 cabins, yacht 38'.", "catamaran forty two feet four cabins yacht thirty eight feet"},
      // A permit's setbacks in feet; a lottery's estimated jackpot; a repair's price per wheel or item.
      {"Setbacks front 20', rear 25', est. jackpot $120m, $12/wheel, $45/item.",
       "setbacks front twenty feet rear twenty five feet estimated jackpot one hundred twenty million dollars twelve "
       "dollars per wheel forty five dollars per item"},
      // A fare's bag, a lane's game; a course's stages and levels between their numbers.
      {"Luggage $1/bag, $5/game, $20/lane, Stage 1-7, levels 2-4.",
       "luggage one dollar per bag five dollars per game twenty dollars per lane stage one to seven levels two to "
       "four"},
      {"It uses 152 kWh/annum, texts 10c/text.",
       "it uses one hundred fifty two kilowatt hours per annum texts ten cents per text"},
      {"He is 6' 2\" tall, 5'10\" tall and 6' tall.",
       "he is six feet two inches tall five feet ten inches tall and six feet tall"},
      // A length's word after the feet, or a or an before them as a hyphen
      // would write it (a twelve-foot board).
      {"A 12' board, 12' long, 1' wide, a 6' 2\" man, in the 89'.",
       "a twelve foot board twelve feet long one foot wide a six foot two inch man in the eighty nine"},
      {"Torque 300 lb-ft or 40 ft-lbs now.",
       "torque three hundred pound feet or forty foot pounds now"},
      // Keys written short are said by their names.
      {"Press Ctrl+C, then Cmd+Q.", "press control plus see then command plus cue"},
  };
  for (const Case& c : cases) {
    SetUp();
    read_sentence(c.text);
    EXPECT_EQ(spoken(), c.words) << c.text;
  }
}

TEST_F(Abbreviations, UnitsAndWordsBeforeANumberAreReadInTheirContextOnly) {
  struct Case {
    const char* text;
    const char* before;  // the kind of the token before
    const char* after;   // the input afterwards
  } cases[] = {
      {"kg x", "tk_number", "kilograms x "},
      {"kg x", "ptk_slash", "kilogram x "},  // per kilogram: singular
      {"ft x", "tk_number", "feet x "},
      {"ft x", "ptk_slash", "foot x "},
      {"mph x", "tk_number", "miles per hour x "},  // the first word takes the plural
      {"kph x", "tk_number", "kilometers per hour x "},
      // The hour as one letter: a unit after a number or a slash (10 h,
      // km/h), the letter elsewhere.
      {"h x", "tk_number", "hours x "},
      {"h x", "ptk_slash", "hour x "},
      {"h x", "tk_letters", "aitch x "},
      // The second likewise (10 s, m/s).
      {"s x", "tk_number", "seconds x "},
      {"s x", "ptk_slash", "second x "},
      {"s x", "tk_letters", "ess x "},
      {"kg x", "tk_letters", "kay  gee x "},        // no number before: spelled
      // The meridiem without points: after a number only (I am, the PM).
      {"am x", "tk_number", "ay em x "},
      {"PM x", "tk_number", "pee em x "},
      {"am x", "tk_letters", "am x "},
      // Before a number: with its period only.
      {"No. 5", "tk_letters", "number 5 "},
      {"no 5", "tk_letters", "no 5 "},
      {"art. 5", "tk_letters", "article 5 "},
      {"art 5", "tk_letters", "art 5 "},
      {"m x", "tk_number", "meters x "},
      {"m x", "tk_letters", "em x "},
      // The words of an address or a line before their number, with or
      // without a period; a word of its own elsewhere.
      {"Ext. 12", "tk_letters", "extension 12 "},
      {"Rm 101", "tk_letters", "room 101 "},
      {"Tel. 555", "tk_letters", "telephone 555 "},
      {"ext. x", "tk_letters", "ext. x "},
      {"Tel. x", "tk_letters", "tel. x "},
  };
  for (const Case& c : cases) {
    chart(c.text);
    set_global("prev_token_kind", global(c.before));
    EXPECT_EQ(run_quietly("letter_sequence", ptr_cell(0, ptr("chart_start")), ptr_cell(1, 0)), 0) << c.text;
    EXPECT_EQ(letters(), c.after) << c.text << " after " << c.before;
  }
}

TEST_F(Abbreviations, ACharacterIsNamedByItsContext) {
  struct Case {
    const char* text;
    const char* global;  // set to the value of the second global first
    const char* value;
    const char* after;  // the input afterwards; nullptr: the rule fails
  } cases[] = {
      {"-", nullptr, nullptr, "hyphen "},
      {"-", "hyphen_use", "hyphen_between_numbers", "to "},
      {"-", "digit_string_kind", "dash_kind", "minus "},
      {"/", nullptr, nullptr, "slash "},
      {"/", "slash_use", "slash_use_measure", "per "},
      {"0", nullptr, nullptr, "zero "},
      {"0", "digit_string_kind", "zip_code_kind", "oh "},
      {".", "spell_mode", "spell_mode_three", "period "},
      {",", "spell_mode", "spell_alnum", nullptr},  // only letters and digits then
      {"\xad", nullptr, nullptr, "\xad "},        // the soft hyphen: no name, no space
      {"\x01", nullptr, nullptr, nullptr},        // no entry: not named
  };
  for (const Case& c : cases) {
    chart(c.text);
    if (c.global != nullptr) set_global(c.global, global(c.value));
    const int32_t rc = run_quietly("char_name", ptr_cell(0, ptr("chart_start")), ptr_cell(1, mark_after("inp", 1)));
    EXPECT_EQ(rc, c.after == nullptr ? 94 : 0) << c.text << " " << (c.global ? c.global : "");
    if (c.after != nullptr) {
      EXPECT_EQ(letters(), c.after) << c.text << " " << (c.global ? c.global : "");
    }
  }
  // The number sign: number before a digit, pound joined to what it
  // follows otherwise.
  chart("# 5");
  EXPECT_EQ(run("char_name", ptr_cell(0, ptr("chart_start")), ptr_cell(1, mark_after("inp", 1))), 0);
  EXPECT_EQ(letters(), "number 5 ");
  chart("C#");
  EXPECT_EQ(run("char_name", ptr_cell(0, mark_after("inp", 1)), ptr_cell(1, mark_after("inp", 2))), 0);
  EXPECT_EQ(letters(), "Cpound ");
}

TEST_F(Abbreviations, TheUsersAbbreviationsComeFirstAndAreChecked) {
  // Legal words between blanks and hyphens, spoken in small letters; a
  // translation that is an abbreviation itself or the key itself is read
  // as the words it spells, once; a digit or a word without a vowel is
  // refused and the token read as written.
  user_abbreviations({{"asap", "As Soon as-possible"}, {"sth", "etc"}, {"loop", "loop"}, {"Dr", "Dr"}, {"hq", "head2"}});
  set_global("user_dicts_on", 1);
  log();
  read_sentence("Say asap, sth, loop, Dr. Lee and hq.");
  EXPECT_EQ(spoken(), "say as soon as possible etc loop doctor lee and aitch cue");
  EXPECT_EQ(global("sentence_complete"), 1);
  // Each refusal is named with its reason.
  const std::string seen = log();
  EXPECT_NE(seen.find("enus61: the user abbreviation \"Dr\" is not used: in its translation \"Dr\", \"Dr\" cannot "
                      "be said as a word\n"),
            std::string::npos)
      << seen;
  EXPECT_NE(seen.find("enus61: the user abbreviation \"hq\" is not used: in its translation \"head2\", \"2\" is neither "
                      "a letter, a blank nor a hyphen\n"),
            std::string::npos)
      << seen;
}

TEST_F(Abbreviations, SwitchedOffTheUsersAbbreviationsAreNotAsked) {
  user_abbreviations({{"asap", "as soon as possible"}});
  set_global("user_dicts_on", 0);
  read_sentence("Say asap.");
  EXPECT_EQ(spoken(), "say asap");
}

TEST_F(Abbreviations, TokenEditsAtWordEnds) {
  // Final apostrophes: off the word, unless after an s or in a word
  // written with one; the token's end moves before those it takes off.
  const struct {
    const char* text;
    int end;  // the token's end afterwards
  } apostrophes[] = {{"dogs'", 5}, {"goin'", 5}, {"cat''", 3}, {"cat", 3}};
  for (const auto& c : apostrophes) {
    chart(c.text);
    const int n = static_cast<int>(std::string(c.text).size());
    ASSERT_EQ(run("process_final_apostrophe", ptr_cell(0, ptr("chart_start")), ptr_cell(1, mark_after("inp", n))), 0);
    EXPECT_EQ(chars_before(1), c.end) << c.text;
  }
  // The space sequence between two spoken items, once; none at the
  // chart's start or next to a blank.
  const struct {
    const char* text;
    int at;
    const char* after;
  } spaces[] = {{"ab", 1, "a  b "}, {"ab", 0, "ab "}, {"a b", 1, "a b "}, {"a b", 2, "a b "}};
  for (const auto& c : spaces) {
    chart(c.text);
    const uint32_t at = c.at == 0 ? ptr("chart_start") : mark_after("inp", c.at);
    ASSERT_EQ(run("insert_space", ptr_cell(0, at)), 0);
    EXPECT_EQ(letters(), c.after) << c.text << " at " << c.at;
  }
}

// A long run read whole. A run that does not end is caught by the test's
// time limit; its speed is the benches' to measure (a wall-clock bound
// here failed on a loaded machine).
TEST_F(Abbreviations, ALongRunOfInitialsIsSpokenWhole) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "a.b.c.d.e.f.";
  // The whole sentence loop, with every sentence's phonetic printout
  // collected: the run is cut into sentences at the length limit, and the
  // last of them is spoken when the input ends.
  set_global("spr_output_on", 1);
  write_input(text.c_str());
  testing::internal::CaptureStderr();
  EXPECT_EQ(run("process_input", short_cell(0, 0)), 0);
  testing::internal::GetCapturedStderr();
  std::vector<char> out(1 << 20);
  uint32_t count = 0;
  spkLinkDataToSPK(rvm::linkbuf_of(in_)->link_a, out.data(), static_cast<uint32_t>(out.size() - 1), &count);
  const std::string printout(out.data(), count);
  auto times = [&](const char* block) {
    int n = 0;
    for (size_t p = 0; (p = printout.find(block, p)) != std::string::npos; ++p) ++n;
    return n;
  };
  EXPECT_EQ(times("[.1e]"), 1000) << "every letter is named";
  EXPECT_EQ(times("[.1Ef]"), 1000);
  EXPECT_EQ(times("[.1dat]"), 0) << "the periods of initials are not read";
}

}  // namespace
