// US English symbols, addresses, paths and the token dictionary: the words
// a written form becomes, what the handlers leave on the input stream,
// and the edits they make there.
#include <regex>
#include <string>
#include <vector>

#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Runtime/dictionaries/rvm_dict_chart.h"
#include "tests/Engine/Languages/enus61/us_english.h"

namespace {

class Symbols : public enus61_test::Program {
 protected:
  void TearDown() override {
    if (dict_ != nullptr) {
      ds_dtor(dict_);
      delete dict_;
      dict_ = nullptr;
      rvm_dict_use_services(nullptr);
    }
    Program::TearDown();
  }
  void fresh() {
    TearDown();
    SetUp();
  }
  // The chart holds the text (and a blank after it); the globals the
  // handlers set are cleared.
  void chart(const char* text) {
    fresh();
    insert_text(ptr("chart_start"), ptr("input_end"), text);
    for (const char* g : {"phrase_end_class", "token_kind", "spellout_mode", "number_kind", "reproc_active",
                          "prev_token_kind", "slash_before_measure_seen"})
      set_global(g, 0);
    set_ptr("reproc_end", 0);
  }
  // Runs a handler of (tok, next) with tok after the first k characters:
  // the characters before next, or -1 when next is no such position.
  int run_at(const char* rule, int k, int32_t* result = nullptr) {
    const uint32_t tok = ptr_cell(0, mark_after("inp", k)), next = ptr_cell(1, 0);
    const int32_t rc = run_quietly(rule, tok, next);
    if (result != nullptr) *result = rc;
    const uint32_t at = pvv::load<uint32_t>(pvv::at(next), 4);
    for (int j = 0; j <= static_cast<int>(letters().size()); ++j)
      if (at != 0 && mark_after("inp", j) == at) return j;
    return -1;
  }
  // A rewriting handler of tok alone, at the first k characters.
  int32_t rewrite_at(const char* rule, int k) { return run_quietly(rule, ptr_cell(0, mark_after("inp", k))); }
  // The words of the first sentence of the text, each as the letters it
  // spans, blank-separated.
  std::string words(const char* text) {
    fresh();
    read_sentence(text);
    const int ws = stream("word"), is = stream("inp");
    std::string out;
    for (uint32_t x = rvm::chart(in_)->start_mark; x != 0;) {
      const uint32_t w = rvm::right(in_, x, ws);
      if (w == 0) break;
      if (rvm::is_mark(w)) {
        x = w;
        continue;
      }
      const uint32_t end = rvm::tok_right(w);
      std::string word;
      for (uint32_t y = x; y != 0 && y != end;) {
        const uint32_t c = rvm::right(in_, y, is);
        if (c == 0) break;
        if (rvm::is_mark(c)) {
          y = c;
          continue;
        }
        const int32_t v = rvm::read_scalar(rvm::tok_data(c) + enus61::kStreamTable[is].field_offsets[0],
                                           enus61::kStreamTable[is].fields[0].type);
        const std::string name = enus61::kStreamTable[is].fields[0].value_names[v];
        if (name != " ") word += name;
        y = rvm::tok_right(c);
      }
      if (!word.empty()) out += (out.empty() ? "" : " ") + word;
      x = end;
    }
    return out;
  }
  // Whether the input stream reads as expected: blanks do not count, and
  // "<x>" stands for a sign or letters that are still x or have become
  // the words of their names or spelling (the character names and the
  // spelling rules do that).
  bool reads_as(const std::string& expected) const {
    std::string actual;
    for (char c : letters())
      if (c != ' ') actual += c;
    std::string pattern;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const char c = expected[i];
      if (c == ' ') continue;
      if (c == '<') {
        const std::size_t close = expected.find('>', i + 1);
        std::string sign;
        for (char s : expected.substr(i + 1, close - i - 1))
          sign += std::isalnum(static_cast<unsigned char>(s)) ? std::string(1, s) : std::string("\\") + s;
        pattern += "(?:" + sign + "|[A-Za-z]+)";
        i = close;
        continue;
      }
      pattern += std::isalnum(static_cast<unsigned char>(c)) ? std::string(1, c) : std::string("\\") + c;
    }
    return std::regex_match(actual, std::regex(pattern));
  }
  void user_entry(const char* key, const char* translation) {
    if (dict_ == nullptr) {
      rvm_dict_install_chart_services();
      ASSERT_EQ(setUserDictInputStream(in_, "inp"), 0);
      dict_ = new rvm_dict_set{};
      ds_ctor(dict_, in_);
      ASSERT_EQ(ds_failed(dict_), 0);
      setCurrentUserDict(in_, dict_);
    }
    ASSERT_EQ(ds_updateEntry(dict_, 0, key, translation), 0);
    set_global("user_dicts_on", 1);
  }

  rvm_dict_set* dict_ = nullptr;
};

TEST_F(Symbols, WrittenFormsBecomeTheseWords) {
  struct Case {
    const char* text;
    const char* words;
  } cases[] = {
      {"It was rock-and-roll.", "it was rock and roll"},
      {"A--B.", "ay bee"},
      {"AT&T called.", "ay tee and tee called"},
      {"I like C++ now.", "i like see plus plus now"},
      // Fixed forms of the token dictionary; a number pair with a slash is
      // one only as the whole token.
      {"Call 911 now.", "call nine one one now"},
      // A retirement plan: its tax code section said as a code, the letter by name.
      {"Put it in my 401(k) now, or a 403(b).", "put it in my four oh one kay now or a four oh three bee"},
      // A video's lines with its scan's letter, as the trade says them.
      {"Stream 1080p, 720p or 2160p, not 1080i, a 1080px image.",
       "stream ten eighty pee seven twenty pee or twenty one sixty pee not ten eighty eye a one thousand eighty pixel "
       "image"},
      {"Hmm, I see.", "hum i see"},
      {"On 9/11/2001 we met.", "on nine eleven two thousand one we met"},
      {"Bring it w/ cheese.", "bring it with cheese"},
      // A lens's f-number after its slash; before a word the slash is said.
      {"Shot at f/2.8 and f/8, an f/stop.", "shot at ef two point eight and ef eight an ef slash stop"},
      // A shutter's time before the second's unit; a half second keeps the slash.
      {"Shoot 1/250 s at f/8, 1/1000 sec, 1/32 s, 1/13 second, 1/2 s, 1/250.",
       "shoot one two hundred fiftieth of a second at ef eight one one thousandth of a second one thirty second of a "
       "second one thirteenth of a second one slash two seconds one slash two hundred fifty"},
      // An earthquake's M before a number with one decimal; before a whole
      // number (a road, a bolt) the letter.
      {"Then a M6.4 quake, a M 6.1 and M5.0 shocks, the M6 north, M6x30 bolts, M6.40.",
       "then a magnitude six point four quake a magnitude six point one and magnitude five point oh shocks the em six "
       "north em six by thirty bolts em six point four oh"},
      // Its size on the moment scale after the number.
      {"A 7.8 Mw quake on the Mw scale.", "a seven point eight moment magnitude quake on the em double you scale"},
      // A knitting pattern's stitch counts; a page's or a point's keep their
      // letters.
      {"Work k2, p2 rib, then p1 k1 p1, see p2, let p1, p2 be primes.",
       "work knit two purl two rib then purl one knit one purl one see pee two let pee one pee two be primes"},
      // Its decreases: the stitches worked together.
      {"Work k2tog to end, then p2tog.", "work knit two together to end then purl two together"},
      // An x in brackets before the count it closes is times.
      {"Bolts (x2), screws (x12), a Model x2 phone.", "bolts times two screws times twelve a model ex two phone"},
      // So is an x after a count and the things it counts, before a number.
      {"20 bags x 2g, 3 sets x 10 reps, a Model x 2.",
       "twenty bags times two grams three sets times ten reps a model ex two"},
      // After a length's unit the x is a dimension's.
      {"Size 180 cm x 80 cm, a 6 ft x 4 ft shed.",
       "size one hundred eighty centimeters by eighty centimeters a six foot by four feet shed"},
      // So after a dimension's capital naming the second length; a number after a number is a dimension's
      // too, unless it counts a unit that measures no length.
      {"H 180 cm x W 80 cm, a 2 x 4 stud, a 3 x 4m rug, 1 x 23kg bag, 10 x 1k resistors, 2 x 1.5L.",
       "aitch one hundred eighty centimeters by double you eighty centimeters a two by four stud a three by four "
       "meters rug one times twenty three kilograms bag ten times one thousand resistors two times one point five "
       "liters"},
      // A dose's interval as a prescription writes it.
      {"Give 1 tablet q12h and 2 mg/kg q24h.",
       "give one tablet every twelve hours and two milligrams per kilogram every twenty four hours"},
      {"'Twas night.", "it was night"},
      // Short forms of ads and messages; ono inside a word stays the word's.
      {"Flat $1,200 pcm ono, T&Cs apply, see you tmrw.",
       "flat one thousand two hundred dollars per calendar month or near offer terms and conditions apply see you "
       "tomorrow"},
      {"An onomatopoeia.", "an onomatopoeia"},
      // A rent's or a wage's period after its amount; the letters and slash elsewhere.
      {"Rent $650 p/m or 120 p/w, see p/m.",
       "rent six hundred fifty dollars per month or one hundred twenty per week see pee slash em"},
      {"Cant make it 2nite, c u l8r.", "cant make it tonight see you later"},
      // A notice's words cut short at an apostrophe; the pronoun's 'd stays its own.
      {"Deposit req'd, parcel rec'd, Int'l shipping, gov't offices, he'd go.",
       "deposit required parcel received international shipping government offices he'd go"},
      // A class's days run together by their letters.
      {"Yoga MWF 6pm, Pilates TTh 7:30.",
       "yoga monday wednesday friday six pee em pilates tuesday thursday seven thirty"},
      // A notice's within and a course's week commencing, written with a slash.
      {"Paid w/in 14 days, starts w/c 3 Feb.", "paid within fourteen days starts week commencing february third"},
      // A car's air conditioning in capitals; the small a/c is left to the slash.
      {"Group C, 5 seats, A/C, a/c no. 5.", "group see five seats air conditioning a slash see number five"},
      // An eye prescription's eyes by their letters; a dose's OD alone is once daily.
      {"Drops OD/OS twice daily, 1 tab OD.", "drops oh dee oh ess twice daily one tablet once daily"},
      // The tilde against a number is about; on its own it is named.
      {"~15% of ~200 people, not ~ alone.", "about fifteen percent of about two hundred people not tilde alone"},
      {"It costs ~$5 or ~\xa3" "20.", "it costs about five dollars or about twenty pounds"},
      // The degree sign after a number, with the scale it carries: the
      // unit in the number's singular or plural, then the scale.
      {"It fell to -5\xb0" "F, 1\xb0" "C and 350 \xb0" "F, turned 90\xb0.",
       "it fell to minus five degrees fahrenheit one degree celsius and three hundred fifty degrees fahrenheit "
       "turned ninety degrees"},
      {"The \xb0 sign and F.", "the degree sign and ef"},
      // With its scale and no number before it, the scale's degrees.
      {"Set in \xb0" "F or \xb0" "C, then 5 \xb0" "C.",
       "set in degrees fahrenheit or degrees celsius then five degrees celsius"},
      // The micro sign has a name of its own: it was left unsaid. Before a
      // unit's letter after a number it is the unit's micro.
      {"It is 5 \xb5m.", "it is five micrometers"},
      {"It is 1 \xb5m, 50 \xb5g and 10 um.", "it is one micrometer fifty micrograms and ten micrometers"},
      // Microvolts, microamps and millivolts (three micro vee was read).
      {"Signal 3 \xb5V, 1 \xb5V, 2 \xb5" "A and 5 mV.",
       "signal three microvolts one microvolt two microamps and five millivolts"},
      {"Add 3 \xb5l, 1 \xb5L and 5 uL.", "add three microliters one microliter and five microliters"},
      // A unit the sign has no reading before is said after the sign's name.
      {"The \xb5 sign, 5 \xb5mol and 5 \xb5" "cd.", "the micro sign five micromoles and five micro see dee"},
      // A power written as a digit after a number's unit is the power sign;
      // after a, the amount qualifies the flat, one unit.
      {"A 150 m2 flat, 1 m2 and 2 m3 but m2.",
       "a one hundred fifty square meter flat one square meter and two cubic meters but em two"},
      {"She said \"hello\" to (my) friend.", "she said hello to my friend"},
      {"She said \x93hello\x94 and \xab" "bye\xbb.", "she said hello and bye"},
      // A full stop or question mark before the closing guillemet ends the
      // sentence unheard (the stop was read "dot").
      {"\xab" "Yes.\xbb", "yes"},
      {"He asked \xab" "why?\xbb", "he asked why"},
      {"He said (hello to me.", "he said hello to me"},
      {"He said hello) to me.", "he said hello to me"},
      {"\"Unclosed quote.", "unclosed quote"},
      {"Unopened quote\" here.", "unopened quote here"},
      {"[x]y z.", "xy zee"},
      {"Give the word(s) now.", "give the words now"},  // the ending joined to its word
      {"It is {not} [yet] done.", "it is not yet done"},
      {"A - B.", "ay bee"},
      {"Good \x97 bad.", "good bad"},
  };
  for (const Case& c : cases) EXPECT_EQ(words(c.text), c.words) << c.text;
}

// The superscript digits are said after what they raise: a unit with an
// exponent keeps it, where it used to be dropped without a word. After a
// number a unit with its sign is an area or a volume; a unit that has no
// such reading is read alone, its sign after it.
TEST_F(Symbols, SuperscriptDigitsAreSaid) {
  struct Case {
    const char* text;
    const char* words;
  } cases[] = {
      {"It is 20 m\xb2.", "it is twenty square meters"},
      {"It is 5 m\xb3.", "it is five cubic meters"},
      {"It is 3 km\xb2.", "it is three square kilometers"},
      {"It is 10 cm\xb3.", "it is ten cubic centimeters"},
      {"It is 1 m\xb2.", "it is one square meter"},
      {"It is 4 mm\xb2.", "it is four millimeters squared"},
      {"It falls at 9.8 m/s\xb2.", "it falls at nine point eight meters per second squared"},
      {"Press m\xb2 now.", "press em squared now"},  // no number before: letters
      {"Take x\xb2 now.", "take ex squared now"},
      {"Note 4\xb9 here.", "note four superscript one here"},
  };
  for (const Case& c : cases) EXPECT_EQ(words(c.text), c.words) << c.text;
}

TEST_F(Symbols, AddressesAndPathsAreRewrittenForReadingAgain) {
  struct Case {
    const char* text;
    const char* rule;
    int at;
    const char* reads;  // blanks left out; <x>: x, or what it is named or spelled
  } cases[] = {
      {"www.example.org x", "URL", 0, "<www> <.> example <.> org x"},
      {"https://www.example.org/docs/intro.html x", "URL", 0,
       "https colon slash slash <www> <.> example <.> org/docs/intro.html x"},
      {"ftp://files.bbc.co.uk x", "URL", 0, "ftp colon slash slash files <.> <bbc> <.> <co> <.> <uk> x"},
      {"http://www.myHome.net/ x", "URL", 0, "http colon slash slash <www> <.> <my> Home <.> net x"},
      {"jane.doe@example.com x", "email_address", 0, "jane <.> <doe> <@> example <.> com x"},
      {"JaneSmith@mail.co.uk x", "email_address", 0, "<JaneSmith> <@> mail <.> <co> <.> <uk> x"},
      {"/home/my-docs/ x", "is_pathname", 0, "/home/my<-> docs x"},
      {"~/docs/report.txt x", "is_pathname", 1, "~/docs/report.txt x"},  // the tilde is named before it
      {"C:\\Temp\\notes.txt x", "is_pathname", 0, "C<:>\\Temp\\notes.txt x"},
      // The engine hands a blank over after every backslash: one blank
      // there goes on with the path; a blank of the text comes with it,
      // as a run, and ends the path.
      {"C:\\Temp\\   x", "is_pathname", 0, "C<:>\\Temp x"},
      {"C:\\ Temp\\ notes.txt x", "is_pathname", 0, "C<:>\\Temp\\notes.txt x"},
      {"\\\\server\\share x", "is_pathname", 0, "\\\\server\\share x"},
      {"report.txt x", "three_letter_extension", 6, "report dot <t> <xt> x"},
      {"backup.zip x", "three_letter_extension", 6, "backup dot zip x"},
      {"a.js x", "three_letter_extension", 1, "a dot <js> x"},
      {"*.* x", "three_letter_extension", 1, "* dot star x"},
  };
  for (const Case& c : cases) {
    chart(c.text);
    EXPECT_EQ(rewrite_at(c.rule, c.at), 0) << c.text;
    EXPECT_TRUE(reads_as(c.reads)) << c.text << " -> " << letters();
    EXPECT_EQ(global("reproc_active"), 2) << c.text << ": the walk reads it again";
    EXPECT_NE(ptr("reproc_end"), 0u) << c.text;
  }
}

TEST_F(Symbols, WhatIsNoAddressOrPathIsLeftAlone) {
  struct Case {
    const char* text;
    const char* rule;
    int at;
  } cases[] = {
      {"http://localhost x", "URL", 0},         // no dot in the host
      {"httpx://a.com x", "URL", 0},            // only an s may follow the scheme
      {"bob@example.info x", "email_address", 0},  // a final label of four letters
      {"bob@localhost x", "email_address", 0},
      {"/usr x", "is_pathname", 0},             // one segment without a drive
      {"C:\\a x", "is_pathname", 0},            // a drive and one character
      {"x/a/b x", "is_pathname", 1},            // right after a letter
      {"a.html x", "three_letter_extension", 1},
      {"a.mp3 x", "three_letter_extension", 1},
  };
  for (const Case& c : cases) {
    chart(c.text);
    const std::string before = letters();
    EXPECT_EQ(rewrite_at(c.rule, c.at), 94) << c.text;
    EXPECT_EQ(letters(), before) << c.text;
    EXPECT_EQ(global("reproc_active"), 0) << c.text;
  }
  // While an address is read again, none of them looks at it.
  chart("www.example.org x");
  set_global("reproc_active", 2);
  EXPECT_EQ(rewrite_at("URL", 0), 94);
  EXPECT_EQ(rewrite_at("is_pathname", 4), 94);
  // The extension is not taken while text is spelled.
  chart("a.txt x");
  set_global("spellout_mode", 1);
  EXPECT_EQ(rewrite_at("three_letter_extension", 1), 94);
}

TEST_F(Symbols, APathEndsWhereItsSeparatorChanges) {
  chart("/a/b\\c x");
  EXPECT_EQ(rewrite_at("is_pathname", 0), 0);
  EXPECT_EQ(ptr("reproc_end"), mark_after("inp", 4)) << "the backslash is left to the other rules";
}

TEST_F(Symbols, AVeryLongAddressIsReadWithEverythingAroundIt) {
  // The address handler over one token of n letters (longer than the input
  // stage ever hands over): read, nothing lost around it, at two lengths.
  // How the time grows with the length is a benchmark's figure.
  auto read = [&](int n) {
    const std::string text = "go www." + std::string(n, 'a') + ".org now";
    chart(text.c_str());
    EXPECT_EQ(rewrite_at("URL", 3), 0);
    std::string all;
    const int is = stream("inp");
    for (uint32_t x = rvm::chart(in_)->start_mark; x != 0;) {
      const uint32_t c = rvm::right(in_, x, is);
      if (c == 0) break;
      if (!rvm::is_mark(c)) {
        const int32_t v = rvm::read_scalar(rvm::tok_data(c) + enus61::kStreamTable[is].field_offsets[0],
                                           enus61::kStreamTable[is].fields[0].type);
        all += enus61::kStreamTable[is].fields[0].value_names[v];
        x = rvm::tok_right(c);
      } else {
        x = c;
      }
    }
    std::string plain;
    for (char c : all)
      if (c != ' ') plain += c;
    // The host's letters are spelled, its points named.
    EXPECT_TRUE(plain.starts_with("godoubleyoudoubleyoudoubleyoudotaaaa")) << plain.substr(0, 40);
    EXPECT_TRUE(plain.ends_with("aaaadotorgnow")) << plain.substr(plain.size() - 20);
    const std::size_t named = 3 * (std::strlen("doubleyou") - 1) + 2 * (std::strlen("dot") - 1);
    EXPECT_EQ(plain.size(), text.size() - 2 + named) << "no character lost, nothing added but names and blanks";
    EXPECT_EQ(rvmErrorThrown(in_), 0);
  };
  read(5000);
  read(10000);
}

TEST_F(Symbols, BracketsAreDroppedNamedOrJoined) {
  struct Case {
    const char* text;
    int at;
    int next;
    const char* left;  // the input stream afterwards
  } cases[] = {
      {"[b]ook x", 0, 1, "[book x "},  // the closing bracket goes
      {"] x", 0, 1, "] x "},
      {"{ x", 0, 1, "{ x "},
      {"a << b", 2, 4, "a << b "},     // a run of openers is dropped
      {"<i>word x", 0, 1, "<iword x "},  // a tag's closer goes
      {"<b>x</b> y", 0, 1, "<bx</b> y "},  // its own closer, not a later tag's
      {"<a x", 0, 1, "<a x "},
      {"a >> b", 2, 4, "a >> b "},
  };
  for (const Case& c : cases) {
    chart(c.text);
    int32_t rc = -1;
    EXPECT_EQ(run_at("bracket", c.at, &rc), c.next) << c.text;
    EXPECT_EQ(rc, 0) << c.text;
    EXPECT_EQ(letters(), c.left) << c.text;
    EXPECT_EQ(global("token_kind"), 0) << c.text << ": nothing is read by name";
  }
  // A lone "<" or ">" and a "<" between numbers are read by name; the walk
  // goes on after the name.
  const struct {
    const char* text;
    const char* named;
  } lone[] = {{"a < b", "a less than b "}, {"a > b", "a greater than b "}};
  for (const auto& c : lone) {
    chart(c.text);
    EXPECT_EQ(run_at("bracket", 2), static_cast<int>(std::string(c.named).find(" b"))) << c.text;
    EXPECT_EQ(letters(), c.named);
    EXPECT_EQ(global("token_kind"), 2) << c.text;
  }
  // A "<" before a digit is the comparison, after a number or not: no tag
  // opens with a digit.
  for (const char* text : {"3 <4", "x <10 b", "<10"}) {
    chart(text);
    set_global("token_kind", 0);
    run_at("bracket", static_cast<int>(std::string(text).find('<')));
    EXPECT_EQ(global("token_kind"), 2) << text;
  }
  chart("a b");
  int32_t rc = 0;
  EXPECT_EQ(run_at("bracket", 0, &rc), -1);
  EXPECT_EQ(rc, 94);
}

TEST_F(Symbols, AClosingParenthesisEndsARemarkInsideTheSentence) {
  struct Case {
    const char* text;
    int at;
    int16_t end_class;
    int16_t kind;
    int next;
  } cases[] = {
      {"a (b) c", 4, 1, 0, 5},   // mid-sentence: a comma-like phrase end
      {"a (b). c", 4, 0, 0, 5},  // punctuation follows: it makes the end
      {"a (b)", 4, 0, 0, 5},     // the end of what was read
      // Inside a word: read by name and split from it ("a (b  close paren  c").
      {"a (b)c", 4, 0, 2, static_cast<int>(std::string("a (b  close paren  ").size())},
  };
  for (const Case& c : cases) {
    chart(c.text);
    int32_t rc = -1;
    EXPECT_EQ(run_at("parenthesis", c.at, &rc), c.next) << c.text;
    EXPECT_EQ(rc, 0) << c.text;
    EXPECT_EQ(global("phrase_end_class"), c.end_class) << c.text;
    EXPECT_EQ(global("token_kind"), c.kind) << c.text;
  }
  // An opening run is passed whole, a phrase end marked after it.
  chart("a ((b) c");
  EXPECT_EQ(run_at("parenthesis", 2), 5) << "behind the marker";
  EXPECT_EQ(letters(), "a ((\xa7" "b) c ");
}

// The two-character literal after an opening parenthesis is dropped where
// a word closes on it ("item(s)"); at the text's start no word closes, and
// a remark that opens with its letter keeps that letter ("(see" read "ee").
TEST_F(Symbols, AnOpeningParenthesisDropsItsLiteralOnlyAfterAWord) {
  chart("item(s) x");
  insert_word(mark_after("inp", 0), mark_after("inp", 4));
  EXPECT_EQ(run_at("parenthesis", 4), 6) << "item(s)";
  EXPECT_EQ(letters(), "item(s) x ");
  // Read on past the parenthesis alone, the remark's phrase end after it.
  chart("(see x");
  EXPECT_EQ(run_at("parenthesis", 0), 2) << "(see";
  EXPECT_EQ(letters(), "(\xa7" "see x ");
  // Only where the word closes on this bracket: after "a(s)" the word's
  // place lies before the literal read first, and reading on from there
  // went back to it, over and over ("a(s) (s" never ended).
  chart("a(s) (s x");
  insert_word(mark_after("inp", 0), mark_after("inp", 1));
  EXPECT_GT(run_at("parenthesis", 5), 5) << "a(s) (s";
}

TEST_F(Symbols, WhatADashDoes) {
  struct Case {
    const char* text;
    int word;  // the characters of a word before the dash, or 0
    int at, next;  // the phrase-end marker before next counts
    int16_t end_class, kind, number_kind;
  } cases[] = {
      {"a--b", 1, 1, 4, 1, 13, 0},        // a long dash: a phrase end, never spoken
      {"a\x97" "b", 1, 1, 3, 1, 13, 0},   // the em dash
      {"a--, b", 1, 1, 3, 0, 0, 0},       // punctuation after it makes the end
      {"a - b", 1, 2, 3, 1, 13, 0},       // spaced: a comma-like break
      {"a -", 1, 2, 3, 1, 13, 0},         // at the end of what was read
      {"rock-and", 4, 4, 5, 0, 0, 0},     // in a compound: dropped
      {"x-5", 0, 1, 10, 0, 2, 6},         // in a number: named with its number name, split from it ("x  minus  5")
      {"x -5", 2, 2, 3, 0, 0, 0},         // a sign right where a word ends: left to the number
      {"-5", 0, 0, 7, 0, 2, 6},           // opening the sentence, no word before: the number's minus
      {"a - 5", 1, 2, 8, 0, 2, 0},        // before a spaced number: named ("a hyphen 5")
      {"a -\"", 1, 2, 3, 1, 13, 0},       // before a quote: a break
      {"a - b", 0, 2, 3, 0, 0, 0},        // before the sentence's first word: dropped
  };
  for (const Case& c : cases) {
    chart(c.text);
    if (c.word > 0) insert_word(mark_after("inp", 0), mark_after("inp", c.word));
    int32_t rc = -1;
    EXPECT_EQ(run_at("hyphen", c.at, &rc), c.next) << c.text;
    EXPECT_EQ(rc, 0) << c.text;
    EXPECT_EQ(global("phrase_end_class"), c.end_class) << c.text;
    EXPECT_EQ(global("token_kind"), c.kind) << c.text;
    EXPECT_EQ(global("number_kind"), c.number_kind) << c.text;
  }
  chart("ab");
  int32_t rc = 0;
  EXPECT_EQ(run_at("hyphen", 0, &rc), -1);
  EXPECT_EQ(rc, 94);
}

TEST_F(Symbols, SlashesQuotesApostrophesAndOtherSigns) {
  // A slash before a word gets a blank after it; before a unit, the
  // measure flag instead.
  chart("and/or x");
  EXPECT_EQ(run_at("slash", 3), 10);
  EXPECT_EQ(letters().substr(0, 13), "and  slash or");
  EXPECT_EQ(global("token_kind"), 4);
  EXPECT_EQ(global("slash_before_measure_seen"), 0);
  chart("km/h x");
  run_at("slash", 2);
  EXPECT_EQ(global("slash_before_measure_seen"), 1);
  EXPECT_EQ(letters().substr(0, 9), "km  per  ") << "split from the unit, and said per";
  // In an address read again it is only named.
  chart("a/b x");
  run_at("slash", 1);
  const std::string between_words = letters();
  chart("a/b x");
  set_global("reproc_active", 2);
  run_at("slash", 1);
  EXPECT_NE(letters(), between_words) << "no blank after it";
  // Quotation marks of every kind are dropped.
  for (const char* q : {"\"", "\x93", "\x94", "`", "\xab", "\xbb"}) {
    chart((std::string(q) + "a").c_str());
    EXPECT_EQ(run_at("quote_mark", 0), 1) << q;
    EXPECT_EQ(global("token_kind"), 0) << q;
  }
  // An apostrophe on its own is named; an ending after it is the word's.
  chart("a ' b");
  EXPECT_EQ(run_at("apostrophe", 2), 12);
  EXPECT_EQ(letters(), "a apostrophe b ");
  EXPECT_EQ(global("token_kind"), 2);
  chart("JOHN'S x");
  EXPECT_EQ(run_at("apostrophe", 4), 5);
  EXPECT_EQ(letters(), "JOHN's x ");
  EXPECT_EQ(global("token_kind"), 1);
  chart("O'Neil x");
  EXPECT_EQ(run_at("apostrophe", 1), 2);
  EXPECT_EQ(global("token_kind"), 0) << "left in the name";
  // Signs no other handler takes are named; a currency sign without an
  // amount too (before a number it is the money readers').
  for (const char* s : {"%", "#", "&", "@", "~"}) {
    chart((std::string(s) + "1").c_str());
    const int next = run_at("misc_chars", 0);
    EXPECT_EQ(next, static_cast<int>(letters().find('1'))) << s << ": named and split from the digit";
    EXPECT_GT(next, 2) << s << ": " << letters();
    EXPECT_EQ(global("token_kind"), 2) << s;
  }
  for (const char* s : {"$", "\x80", "\xa3"}) {
    chart((std::string(s) + " a").c_str());
    const int next = run_at("misc_chars", 0);
    EXPECT_EQ(next, static_cast<int>(letters().find(" a"))) << s << ": named, nothing to split";
    EXPECT_GT(next, 2) << s << ": " << letters();
    EXPECT_EQ(global("token_kind"), 2) << s;
  }
  chart("\x81" "a");
  EXPECT_EQ(run_at("misc_chars", 0), 1);
  EXPECT_EQ(global("token_kind"), 0) << "the unassigned code is dropped";
  chart("\xbf" "a");
  EXPECT_EQ(run_at("span_inverted_punct", 0), 3);
  EXPECT_EQ(global("token_kind"), 2);
}

TEST_F(Symbols, SpellingModesAndThePauseThatIsNoBreak) {
  chart("abc, d");
  EXPECT_EQ(run_at("interpret_single_char_modes", 0), -1) << "off: other handlers run";
  set_global("spellout_mode", 1);
  int next = run_at("interpret_single_char_modes", 0);
  EXPECT_EQ(next, static_cast<int>(letters().find(','))) << "spelled up to the comma";
  EXPECT_EQ(letters(), "ay  bee  see, d ");
  EXPECT_EQ(global("token_kind"), 2);
  set_global("spellout_mode", 3);
  int32_t rc = 0;
  EXPECT_EQ(run_at("interpret_single_char_modes", 3, &rc), -1) << "the comma is punctuation's";
  EXPECT_EQ(rc, 94);
  chart("a,b c");
  set_global("spellout_mode", 2);
  next = run_at("interpret_single_char_modes", 0);
  EXPECT_EQ(next, static_cast<int>(letters().rfind(" c"))) << "the whole token spelled, comma and all";
  EXPECT_EQ(letters(), "ay  comma  bee c ");

  chart("12 34");
  const uint32_t p = ptr_cell(0, mark_after("inp", 3));
  ASSERT_EQ(run("insert_non_phrase_pause", p, short_cell(1, 40)), 0);
  EXPECT_EQ(letters(), "12 \xa7\xa7" "34 ");
  EXPECT_EQ(phone_text(), "#");
  std::vector<int32_t> duration;
  const int ps = stream("phone");
  const int f = rvm::field_number(enus61::manifest(), "phone", "duration");
  for (uint32_t t : chart_tokens("phone"))
    duration.push_back(rvm::read_scalar(rvm::tok_data(t) + enus61::kStreamTable[ps].field_offsets[f],
                                        enus61::kStreamTable[ps].fields[f].type));
  EXPECT_EQ(duration, std::vector<int32_t>{40});
}

TEST_F(Symbols, TheTokenDictionaryRewritesWholeTokensOrTheirLeadingParts) {
  struct Case {
    const char* text;
    int16_t prev_kind;
    int32_t rc;
    const char* left;
  } cases[] = {
      {"AT&T. x", 0, 0, "ay tee and tee. x "},  // trailing punctuation stays
      {"w/o x", 0, 0, "without x "},
      {"d/o x", 0, 0, "daughter of x "},  // a parent named on a form
      {"S/O x", 0, 0, "son of x "},
      {"y/o. x", 0, 0, "years old. x "},  // an age on a profile
      {"y/o man", 0, 0, "year old man "},  // before its noun
      {"y/o and x", 0, 0, "years old and x "},  // the clause goes on
      {"(Con) x", 0, 0, "(conservative) x "},  // a member's party after the name
      {"(con) x", 0, 94, "(con) x "},
      {"WWII x", 0, 0, "world war two x "},  // the world wars written short
      {"WW1 x", 0, 0, "world war one x "},
      {"DOB x", 0, 0, "date of birth x "},  // a record's date of birth
      {"w/ x", 0, 0, "with x "},
      {"w/milk x", 0, 0, "with milk x "},  // the part before a slash
      {"x 4", 3, 0, "by 4 "},              // after a number
      {"x 4", 0, 94, "x 4 "},
      {"x + 5", 3, 94, "x + 5 "},  // the unknown of a sum, left to be named
      {"x = 9", 3, 94, "x = 9 "},
      {"x daily", 3, 0, "times daily "},
      {"x 7 days", 0, 0, "for 7 days "},  // a prescription's course
      {"x 7 kg", 0, 94, "x 7 kg "},
      {"'tis x", 0, 0, "it is x "},
      {")] x", 0, 94, ")] x "},  // closers only: never looked up
      {"ATT x", 0, 94, "ATT x "},
  };
  for (const Case& c : cases) {
    chart(c.text);
    set_global("prev_token_kind", c.prev_kind);
    EXPECT_EQ(rewrite_at("tok_lookup", 0), c.rc) << c.text;
    EXPECT_EQ(letters(), c.left) << c.text;
    EXPECT_EQ(global("reproc_active"), c.rc == 0 ? 1 : 0) << c.text;
  }
  // Inside a token after punctuation a word-start entry does not apply.
  chart("a,'tis x");
  EXPECT_EQ(rewrite_at("tok_lookup", 2), 94);
  // Nothing is looked up while a rewrite is read again.
  chart("AT&T x");
  set_ptr("reproc_end", mark_after("inp", 4));
  EXPECT_EQ(rewrite_at("tok_lookup", 0), 94);
}

TEST_F(Symbols, AUserTranslationWinsAndCarriesNoCommands) {
  chart("AT&T x");
  user_entry("AT&T", "at and t");
  EXPECT_EQ(run_quietly("tok_dict_entry", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 4))), 0);
  EXPECT_EQ(letters(), "at and t x ");
  // A command in a translation is read as its text; a phonetic block stays.
  chart("zork x");
  user_entry("zork", "`v3 zork `[bEt]");
  EXPECT_EQ(run_quietly("tok_dict_entry", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 4))), 0);
  EXPECT_EQ(letters(), " v3 zork `[bEt] x ");
  EXPECT_EQ(global("reproc_active"), 1);
}

TEST_F(Symbols, ADeepPathWithTheEnginesBlanksIsReadWholeLikeTheSamePathWithout) {
  // The engine's blank after each backslash is stepped over once per
  // segment: a deep path takes no more of the rule than a shallow one.
  const std::string segments = "Users\\ me\\ docs\\ work\\ old\\ 2020\\ jan\\ a\\ b\\ c\\ d\\ notes.txt";
  std::string plain = segments;
  for (std::size_t at; (at = plain.find("\\ ")) != std::string::npos;) plain.erase(at + 1, 1);
  for (const std::string& path : {"C:\\" + plain, "C:\\ " + segments}) {
    chart((path + " x").c_str());
    ASSERT_EQ(rewrite_at("is_pathname", 0), 0) << path;
    EXPECT_TRUE(reads_as("C<:>\\" + plain + " x")) << path << " -> " << letters();
  }
}

}  // namespace
