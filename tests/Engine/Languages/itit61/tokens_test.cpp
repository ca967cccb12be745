// The Italian text stage's readers of tokens on prepared charts and
// through the sentence loop: the tokenizer, the delimiter skips, the
// legal-word test, the token dictionary with the elided proclitics, the
// slash, the symbols, the hyphen between numbers and the apostrophes that
// stand for an accent. Texts are written in UTF-8 and laid in the
// program's Windows-1252.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Engine/Languages/itit61/itit61.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/cp1252_text.h"
#include "tests/Engine/Languages/frfr61/text_chart.h"

namespace tokens_test {
namespace {

using Italian = program_test::Of<0x50000>;
using french_test::cp1252;
using french_test::State;

constexpr int32_t kFailed = pvv::kRuleFailed;

class ItalianTokens : public french_test::TextChart<program_test::ProgramOf<Italian>> {
 protected:
  // The sentence starts at the chart's start, as the sentence loop sets it
  // before the first token.
  void SetUp() override {
    french_test::TextChart<program_test::ProgramOf<Italian>>::SetUp();
    set_ptr("sent_start", ptr("left_end"));
  }
  // The text handed to the program, read by the tokenizer one call at a
  // time: what the input stream holds after each call.
  std::vector<std::string> calls(const std::string& utf8, int n) {
    write_input(cp1252(utf8).c_str());
    std::vector<std::string> out;
    results_.clear();
    for (int i = 0; i < n; ++i) {
      results_.push_back(run_quietly("gettok"));
      out.push_back(text());
    }
    return out;
  }
  bool has(int k, const char* field, const char* v) const { return inp_field(k, field) == value("inp", field, v); }
  // Runs a rule of one position on the text and answers where the position
  // went (in characters), or -1 when the rule failed.
  int moved(const char* rule, const std::string& utf8, int k, const State& state = {}) {
    return at(rule, utf8, k, state) == 0 ? chars_before(0) : -1;
  }
  std::vector<int32_t> results_;
};

// One call appends one token: the characters up to a blank (which is left
// for the next call), or one boundary for a run of blanks, with a second
// blank for a run of two or more; a long word is cut into tokens of 100.
TEST_F(ItalianTokens, EachCallAppendsOneToken) {
  EXPECT_EQ(calls("ab cd", 3), (std::vector<std::string>{"ab", "ab ", "ab cd"}));
  fresh();
  EXPECT_EQ(calls("a   b", 3), (std::vector<std::string>{"a", "a  ", "a  b"}));
  fresh();
  EXPECT_EQ(calls("a b", 2).back(), "a ");
  EXPECT_EQ(global("after_spaces"), 1);
  fresh();
  // A word longer than a token is cut where the call's count reaches the
  // token length (100), each part after a boundary of its own.
  EXPECT_EQ(global("max_tok_chars"), 100);
  EXPECT_EQ(calls(std::string(250, 'x'), 1)[0], std::string(100, 'x'));
  EXPECT_EQ(global("tok_cut"), 1);
  fresh();
  set_global("max_tok_chars", 10);
  EXPECT_EQ(calls(std::string(25, 'x'), 3), (std::vector<std::string>{std::string(10, 'x'),
                                                                      std::string(10, 'x') + " " + std::string(10, 'x'),
                                                                      std::string(10, 'x') + " " + std::string(10, 'x') +
                                                                          " " + std::string(5, 'x')}));
  EXPECT_EQ(global("tok_cut"), 0);
}

// A phonetic block is never cut at the token's length: the call reads on
// to its closing bracket, and a backquote at the cut waits for the
// character after it. Read in halves, neither half was a block.
TEST_F(ItalianTokens, APhoneticBlockAtTheCutIsReadWhole) {
  set_global("max_tok_chars", 10);
  EXPECT_EQ(calls("ab`[.1ka.0sa]`[.1ka]", 1)[0], "ab`[.1ka.0sa]");
  EXPECT_EQ(global("tok_cut"), 1);
  fresh();
  set_global("max_tok_chars", 10);
  EXPECT_EQ(calls("abcdefghi`[.1ka]xyz", 1)[0], "abcdefghi`[.1ka]");
  fresh();
  // A bracket without its backquote opens nothing.
  set_global("max_tok_chars", 10);
  EXPECT_EQ(calls("abcdefgh[ijklmn]", 1)[0], "abcdefgh[i");
}

// The end of the text, and a ^ in it, end the reading: a call succeeds while
// the sentence holds text, and fails on an empty one; blanks before the end
// are consumed.
TEST_F(ItalianTokens, TheEndOfTheInputEndsTheReading) {
  calls("ab", 2);
  EXPECT_EQ(results_, (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(global("input_ended"), 1);
  EXPECT_EQ(global("end_reads"), 1);
  fresh();
  // A ^ in the text ends the call as the input's end does.
  calls("a^b", 1);
  EXPECT_EQ(results_[0], 0);
  EXPECT_EQ(global("input_ended"), 1);
  fresh();
  calls("ab   ", 2);
  EXPECT_EQ(results_[1], 0);
  EXPECT_EQ(global("after_spaces"), 1);
  fresh();
  calls("", 1);
  EXPECT_EQ(results_[0], kFailed);
}

// A backslash is dropped and marks the character after it as escaped; only
// a backslash or the end mark after it is a plain character (a blank after
// it still ends the token). The acute accent is the apostrophe.
TEST_F(ItalianTokens, ABackslashEscapesTheNextCharacter) {
  // The runtime's reader hands a doubled backslash of the text over as one.
  EXPECT_EQ(calls("\\\\\\\\a", 1)[0], "\\a");
  EXPECT_TRUE(has(0, "afterslash", "yes"));
  EXPECT_TRUE(has(1, "afterslash", "~yes"));
  fresh();
  EXPECT_EQ(calls("\\\\a", 1)[0], "a");
  EXPECT_TRUE(has(0, "afterslash", "yes"));
  fresh();
  EXPECT_EQ(calls("a\\\\ b", 3), (std::vector<std::string>{"a", "a ", "a b"}));
  EXPECT_TRUE(has(2, "afterslash", "~yes"));
  fresh();
  EXPECT_EQ(calls("l\xc2\xb4" "a", 1)[0], "l'a");
  EXPECT_TRUE(has(1, "letter_type", "acute_acc"));
  // The apostrophe's own features otherwise: a letter of its word.
  EXPECT_TRUE(has(1, "character_type", "letter"));
  fresh();
  EXPECT_EQ(calls("\\\\\xc2\xb4", 1)[0], "'");
}

// A hyphen after a final mark is a possible sentence end; between letters
// it is none.
TEST_F(ItalianTokens, AHyphenAfterAFinalMarkMayEndTheSentence) {
  calls("fine.-poi", 1);
  EXPECT_EQ(ptr("poss_sent_end"), after(5));
  fresh();
  calls("fine-poi", 1);
  EXPECT_EQ(ptr("poss_sent_end"), 0u);
}

// 40,000 characters in one input: the 16-bit counts of the characters
// read and normalized never wrap round to a negative count, and the text
// is read to its end. (Each sentence the speech stage speaks gives its
// characters back, so the counts start again with every sentence.)
TEST_F(ItalianTokens, TheCountsHoldPastSixteenBits) {
  std::string text;
  while (text.size() < 40000) text += "Ab cd. ";
  write_input(text.c_str());
  rvm::LangScope scope(&rvm_lang_itit61);
  testing::internal::CaptureStderr();
  int16_t lowest = 0, highest = 0;
  for (int call = 0; call < 20000 && global("input_ended") == 0; ++call) {
    rvm_lang_itit61.proc_process_sentences(in_);
    const int16_t read = global("chars_read"), normalized = global("norm_char_count");
    lowest = std::min({lowest, read, normalized});
    highest = std::max(highest, read);
  }
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(rvmErrorThrown(in_), 0);
  EXPECT_EQ(global("input_ended"), 1);
  EXPECT_GE(lowest, 0);
  EXPECT_GT(highest, 0);
}

// The closing delimiters are passed over in their order, punctuation too
// for the second skip; an apostrophe passed so closes the quotation it
// opened, and a position before no delimiter stays where it is.
TEST_F(ItalianTokens, TheSkipsPassTheClosingDelimiters) {
  const struct {
    const char* rule;
    const char* text;
    int to;
    int16_t apos_open;
  } cases[] = {
      {"skip_delimiters", "\")]x", 3, 1},
      {"skip_delimiters", "\u00bb\u201dx", 2, 1},
      {"skip_delimiters", "')x", 2, 0},
      {"skip_delimiters", ".\")x", 0, 1},
      {"skip_delimiters", "x", 0, 1},
      {"skip_punct_and_delimiters", ".,\")x", 4, 1},
      {"skip_punct_and_delimiters", "!'x", 2, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(moved(c.rule, c.text, 0, {{"apos_open", "1"}}), c.to) << c.rule << " " << c.text;
    EXPECT_EQ(global("apos_open"), c.apos_open) << c.rule << " " << c.text;
    fresh();
  }
}

// A user's entry is a word when it is letters whose first vowel is the
// last of them.
TEST_F(ItalianTokens, ALegalWordEndsAtItsFirstVowel) {
  const struct {
    const char* text;
    int end;
    bool legal;
  } cases[] = {
      {"a", 1, true}, {"stra", 4, true}, {"strada", 6, false}, {"str", 3, false},
      {"s-ta", 4, false}, {"st a", 4, false}, {"", 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(on_range("isLegalWord", c.text, 0, c.end), c.legal ? 0 : kFailed) << c.text;
    fresh();
  }
  EXPECT_EQ(on_range("isLegalWord", "stra", 0, 4, {{"curr_lang", "lang_french"}}), kFailed);
}

// The token dictionary replaces a token whole, without the punctuation
// after it, or a prefix before a character that is no letter or digit; a
// proclitic is split off first and the rest looked up; a closing bracket or
// quote after the token is left out. Nothing is looked up
// while a reading is still to be read again, for a lone delimiter, or for a
// token the dictionary lacks.
TEST_F(ItalianTokens, TheTokenDictionaryReadsTokensWholeOrTheirPrefixes) {
  const struct {
    const char* text;
    State state;
    bool found;
    const char* after;
    int start;
  } cases[] = {
      {"km/h", {}, true, "chilometri orari", 0},
      {"km/h, poi", {}, true, "chilometri orari, poi", 0},
      {"S.p.A.", {}, true, "società per azioni.", 0},
      {"C++", {}, true, "ci più più", 0},
      {"n°", {}, true, "numero", 0},
      {"OK-ciao", {}, true, "okèi-ciao", 0},
      // Read again from the proclitic, which is said with the reading.
      {"dell'OK", {}, true, "dell'okèi", 0},
      {"24/24 - 7 giorni/7", {}, true, "24 ore su 24   7 giorni/7", 0},
      {"24/24 - 8 giorni/8", {}, true, "24 ore su 24 - 8 giorni/8", 0},
      // Before a closing bracket or quote the token is looked up whole
      // first; the stop before one is left out.
      {"m²)", {}, true, "metri quadrati)", 0},
      {"km/h»", {}, true, "chilometri orari»", 0},
      {"S.p.A.)", {}, true, "società per azioni.)", 0},
      {"FdI", {}, true, "effe di i", 0},
      {"NaCl,", {}, true, "enne a ci elle,", 0},
      {"ciao", {}, false, "ciao", 0},
      {"ciao)", {}, false, "ciao)", 0},
      {"'", {}, false, "'", 0},
      {"km/h'", {}, false, "km/h'", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(at("tok_lookup", c.text, 0, c.state), c.found ? 0 : kFailed) << c.text;
    EXPECT_EQ(text(), c.after) << c.text;
    if (c.found) {
      EXPECT_EQ(chars_before(0), c.start) << c.text;
    }
    fresh();
  }
  lay("km/h");
  set_ptr("end_reproc_string", after(4));
  EXPECT_EQ(run_quietly("tok_lookup", ptr_cell(0, after(0))), kFailed);
  EXPECT_EQ(text(), "km/h");
  fresh();
  // Outside Italian the dictionary hook changes nothing and lets the
  // lookup go on.
  EXPECT_EQ(on_range("tok_dict", "km/h", 0, 4, {{"curr_lang", "lang_french"}}), 0);
  EXPECT_EQ(text(), "km/h");
}

// An elided proclitic and its apostrophe start the token: the token's start
// moves past them, where the proclitic's end is kept. One whose apostrophe
// ends the token is recognised but not split; a word that only begins with
// a proclitic's letters is none.
TEST_F(ItalianTokens, AnElidedProcliticIsSplitOffTheToken) {
  const struct {
    const char* text;
    bool found;
    int start, proclitic_end;
  } cases[] = {
      {"l'amico", true, 2, 2},      {"L'Italia", true, 2, 2}, {"dell'arte", true, 5, 5},
      {"un'amica", true, 3, 3},     {"c'è", true, 2, 2},      {"quell'anno", true, 6, 6},
      {"l'", true, 0, 2},           {"l''", true, 0, 2},      {"lampo", false, 0, 0},
      {"dellarte", false, 0, 0},
  };
  for (const auto& c : cases) {
    lay(c.text);
    const int n = static_cast<int>(cp1252(c.text).size());
    const int32_t rc =
        run_quietly("find_ital_proclitic", ptr_cell(0, 0), ptr_cell(1, after(0)), ptr_cell(2, after(n)));
    EXPECT_EQ(rc, c.found ? 0 : kFailed) << c.text;
    EXPECT_EQ(chars_before(1), c.start) << c.text;
    if (c.found) {
      EXPECT_EQ(ptr("proclitic_end"), after(c.proclitic_end)) << c.text;
    }
    if (c.found && c.start > 0) {
      EXPECT_EQ(chars_before(0), 0) << c.text;
    }
    fresh();
  }
  lay("l'amico");
  set_global("curr_lang", global("lang_french"));
  EXPECT_EQ(run_quietly("find_proclitic", ptr_cell(0, 0), ptr_cell(1, after(0)), ptr_cell(2, after(7))), 0);
  EXPECT_EQ(chars_before(1), 0);
}

// A final vowel and apostrophe become the accented vowel; the apostrophe of
// a word that is written with it, of an elided proclitic, or after a
// consonant or an accented vowel stays, no letter of the word. While a
// quotation the sign opened is open, the endings and the word lists decide
// whether it is the accent or the closing mark.
TEST_F(ItalianTokens, AFinalApostropheIsTheAccentItStandsFor) {
  const struct {
    const char* text;
    int16_t open;
    const char* after;
  } cases[] = {
      {"perche'", 0, "perché"},   {"citta'", 0, "città"},      {"caffe'", 0, "caffè"},
      {"piu'", 0, "più"},         {"cosi'", 0, "così"},        {"parlo'", 0, "parlò"},
      {"po'", 0, "po'"},          {"per'", 0, "per'"},         {"perché'", 0, "perché'"},
      {"perche''", 0, "perché'"}, {"Perche'", 0, "perché"},    {"E'", 0, "è"},
      {"citta'", 1, "città"},     {"vita'", 1, "vita'"},       {"parlera'", 1, "parlerà"},
      {"sera'", 1, "sera'"},      {"bella'", 1, "bella'"},     {"parlero'", 1, "parlerò"},
      {"vero'", 1, "vero'"},      {"intero'", 1, "intero'"},   {"contero'", 1, "conterò"},
      {"ministero'", 1, "ministero'"}, {"caro'", 1, "caro'"},  {"pero'", 1, "però"},
      {"perche'", 1, "perché"},   {"e'", 1, "è"},              {"bene'", 1, "bene'"},
      {"lunedi'", 1, "lunedì"},   {"giu'", 1, "giù"},          {"tutu'", 1, "tutu'"},
      {"de'", 0, "de'"},
  };
  for (const auto& c : cases) {
    const int n = static_cast<int>(cp1252(c.text).size());
    EXPECT_EQ(on_range("process_final_apostrophe", c.text, 0, n, {{"apos_open", c.open ? "1" : "0"}}), 0)
        << c.text;
    EXPECT_EQ(text(), c.after) << c.text << " " << c.open;
    fresh();
  }
  // The word is lowered, its capitals still marked as such, the accented
  // one too; the sign left in place is no letter and closes the quotation.
  on_range("process_final_apostrophe", "Perche'", 0, 7);
  EXPECT_TRUE(has(0, "letcase", "upper"));
  EXPECT_TRUE(has(5, "letcase", "lower"));
  fresh();
  on_range("process_final_apostrophe", "E'", 0, 2);
  EXPECT_TRUE(has(0, "letcase", "upper"));
  fresh();
  on_range("process_final_apostrophe", "vita'", 0, 5, {{"apos_open", "1"}});
  EXPECT_TRUE(has(4, "character_type", "undefined"));
  EXPECT_EQ(chars_before(1), 4);
  EXPECT_EQ(global("apos_open"), 0);
  fresh();
  lay("l'");
  set_ptr("proclitic_end", after(2));
  EXPECT_EQ(run_quietly("process_final_apostrophe", ptr_cell(0, after(0)), ptr_cell(1, after(2))), 0);
  EXPECT_EQ(text(), "l'");
  EXPECT_TRUE(has(1, "character_type", "letter"));
}

// A token that starts with the apostrophe: alone it is read by name (a token
// of single characters); before
// an elided word it stays in the word's token; before any other character
// it opens a quotation, and it is no letter.
TEST_F(ItalianTokens, AnApostropheOpensAQuotationOrElidesAWord) {
  const struct {
    const char* text;
    int k;
    int end;
    int16_t apos_open, tok_type;
  } cases[] = {
      {"'sto bene", 0, 4, 0, 1},
      {"'ciao'", 0, 1, 1, 0},
      {"a ' b", 2, 11, 0, 2},  // "apostrofo"
      {"' ciao", 0, 9, 0, 2},
  };
  for (const auto& c : cases) {
    lay(c.text);
    EXPECT_EQ(run_quietly("apostrophe", ptr_cell(0, after(c.k)), ptr_cell(1, 0)), 0) << c.text;
    EXPECT_EQ(chars_before(1), c.end) << c.text;
    EXPECT_EQ(global("apos_open"), c.apos_open) << c.text;
    EXPECT_EQ(global("tok_type"), c.tok_type) << c.text;
    fresh();
  }
  lay("'ciao'");
  run_quietly("apostrophe", ptr_cell(0, after(0)), ptr_cell(1, 0));
  EXPECT_TRUE(has(0, "character_type", "undefined"));
  fresh();
  EXPECT_EQ(at("apostrophe", "ciao", 0), kFailed);
}

// A path needs a drive (a letter and its colon before the first separator)
// or a second separator with a component after it, all separators the same
// character; it starts at the token, not after a letter, and not while a
// path or host name is being read. An accepted path is read as one.
TEST_F(ItalianTokens, APathHasADriveOrTwoSeparators) {
  const struct {
    const char* text;
    int k;
    State state;
    bool path;
  } cases[] = {
      {"/usr/bin", 0, {}, true},         {"\\usr\\bin\\", 0, {}, true}, {"C:\\a", 0, {}, true},
      {"C:\\dati", 0, {}, true},       {"/a", 0, {}, false},          {"/a/", 0, {}, false},
      {"a/b", 0, {}, false},             {"/usr\\bin", 0, {}, false},  {"x/usr/bin", 1, {}, false},
      {"/usr/bin", 0, {{"host_or_path", "2"}}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(at("is_pathname", c.text, c.k, c.state), c.path ? 0 : kFailed) << c.text;
    if (c.path) {
      EXPECT_EQ(global("host_or_path"), 2) << c.text;
    }
    fresh();
  }
}

// A slash before a lone o, a or e that ends the word is left unread ("e/o");
// before a word of letters it is named once and the blank put after it
// parts the word, which the walk reads next (a word put there named the
// slash twice: "lui barra obliqua per lei"); inside a path or a host name,
// and before anything else, it is named alone, parted from what follows.
// The token is a slash.
TEST_F(ItalianTokens, ASlashBeforeAWordOrALetter) {
  const struct {
    const char* text;
    int k;
    State state;
    const char* after;
    int end;
  } cases[] = {
      {"e/o", 1, {}, "e/o", 2},
      {"caro/a", 4, {}, "caro/a", 5},
      {"lui/lei", 3, {}, "lui barra obliqua lei", 17},
      {"lui/lei", 3, {{"host_or_path", "2"}}, "lui barra obliqua lei", 18},
      {"3/4", 1, {}, "3 barra obliqua 4", 16},
      {"km/ora3", 2, {}, "km barra obliqua ora3", 17},
  };
  for (const auto& c : cases) {
    lay(c.text);
    set(c.state);
    EXPECT_EQ(run_quietly("slash", ptr_cell(0, after(c.k)), ptr_cell(1, 0)), 0) << c.text;
    EXPECT_EQ(text(), c.after) << c.text;
    EXPECT_EQ(chars_before(1), c.end) << c.text;
    fresh();
  }
  lay("lui/lei");
  run_quietly("slash", ptr_cell(0, after(3)), ptr_cell(1, 0));
  EXPECT_EQ(global("tok_type"), global("tok_slash"));
  fresh();
  EXPECT_EQ(at("slash", "a", 0), kFailed);
}

// The last reader takes every token: a currency sign with no amount after it
// and any other sign are read by name one character at a time; the
// unassigned sign is passed over.
TEST_F(ItalianTokens, EveryOtherSignIsTakenByTheLastReader) {
  const struct {
    const char* sign;
    int end;  // after its name
  } signs[] = {{"$", 7}, {"\u20ac", 4}, {"\u00a3", 8}, {"\u00a7", 7}};
  for (const auto& [sign, end] : signs) {
    lay(sign);
    EXPECT_EQ(run_quietly("misc_chars", ptr_cell(0, after(0)), ptr_cell(1, 0)), 0) << sign;
    EXPECT_EQ(chars_before(1), end) << sign;
    fresh();
  }
}

// A hyphen between two numbers before a word of time, a noun the number
// agrees with, a unit written short, persons or a percent sign is marked
// for the hyphen's reader; before any other word, or outside Italian, it is
// not. Italian reads no unit after a slash and no bracketed ending.
TEST_F(ItalianTokens, AHyphenBetweenNumbersBeforeAUnit) {
  const struct {
    const char* text;
    State state;
    int16_t marked;
  } cases[] = {
      {"3-4 anni", {}, 1},
      {"2-3 settimana", {}, 1},
      {"1-2 metri", {}, 1},
      {"3-4 case", {}, 0},
      {"3-4", {}, 0},
      {"10-12 kg", {}, 1},
      {"220-240 V", {}, 1},
      {"3-5 persone", {}, 1},
      {"10-15%", {}, 1},
      {"10-15 %", {}, 1},
      {"40-45k", {}, 1},  // letters joined to the number
      {"10-12kg", {}, 1},
      {"3-4case", {}, 0},
      {"3-4 anni", {{"curr_lang", "lang_french"}}, 0},
      // The number after the hyphen goes on over its groups of thousands.
      {"1.000-2.000 euro", {}, 1},
      {"1.000-2.000 case", {}, 0},
      // An hour and its minutes after the hyphen make a span of time.
      {"9:00-13:00", {}, 1},
  };
  for (const auto& c : cases) {
    lay(c.text, true);
    set(c.state);
    // The digit run after the hyphen ends at the first character that is
    // no digit.
    const std::string text = c.text;
    const int n = static_cast<int>(std::min(text.find_first_not_of("0123456789", text.find('-') + 1), text.size()));
    EXPECT_EQ(run_quietly("lang_hyphen_between_nums", ptr_cell(0, after(0)), ptr_cell(1, after(1)),
                          ptr_cell(2, after(2)), ptr_cell(3, after(n))),
              0)
        << c.text;
    EXPECT_EQ(global("hyphen_num_accepted"), c.marked) << c.text;
    fresh();
  }
  // The hyphen's reader asks the Italian test for any pair but a span of
  // years, and parts the number after the hyphen from it.
  lay("3-4 anni", true);
  EXPECT_EQ(run_quietly("hyphen_between_nums", ptr_cell(0, after(0)), ptr_cell(1, after(1))), 0);
  EXPECT_EQ(global("hyphen_num_accepted"), 1);
  EXPECT_EQ(text(), "3 -  4 anni");  // the hyphen unsaid, kept apart as a name would be
  fresh();
  lay("1914-1918 anni", true);
  set_global("last_digit_count", 4);
  EXPECT_EQ(run_quietly("hyphen_between_nums", ptr_cell(0, after(0)), ptr_cell(1, after(4))), 0);
  EXPECT_EQ(global("hyphen_num_accepted"), 0);
  fresh();
  EXPECT_EQ(on_range("slash_before_measure", "km", 0, 2), kFailed);
  EXPECT_EQ(on_range("process_final_parenthetical", "(a)", 0, 3), kFailed);
}

// Through the sentence loop: the token dictionary's reading is what the
// walk reads again. A price's unit written against the sign or the word
// before its slash keeps a blank before it in the text the words are shown
// from (it ran into the word before: "euroal litro").
TEST_F(ItalianTokens, TheSentenceLoopReadsTheTokensReading) {
  read_sentence(cp1252("Vado a 50 km/h.").c_str());
  std::string read = text();
  read.erase(std::remove(read.begin(), read.end(), ' '), read.end());
  EXPECT_NE(read.find("chilometriorari"), std::string::npos) << text();
  EXPECT_EQ(global("sentence_complete"), 1);
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"Costa 1,659 \u20ac/l.", "euro al litro"},
      {"Ne pesca 5 pesci/giorno.", "pesci al giorno"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    read_sentence(cp1252(c.text).c_str());
    EXPECT_NE(text().find(c.shown), std::string::npos) << text();
  }
}

// 1,000 single characters read by name in a sentence force its synthesis:
// the stretch that reaches the limit is cut after its first character (the
// count holds the characters still to come), one short of it is read whole.
// The character is one without a name (a byte Windows-1252 leaves
// unassigned), so that each counts once: a name's letters count too.
TEST_F(ItalianTokens, AThousandSingleCharactersForceTheSynthesis) {
  EXPECT_EQ(global("forced_synthesis_limit"), 1000);
  for (const int n : {999, 1000}) {
    run_quietly("reset_sent_vars");
    insert("inp", rvm::chart(in_)->start_mark, ptr("input_end"),
           std::vector<uint8_t>(static_cast<std::size_t>(n), static_cast<uint8_t>(value("inp", "name", "\x81"))));
    ASSERT_EQ(run_quietly("single_chars", ptr_cell(0, after(0)), ptr_cell(1, ptr("inp_end"))), 0) << n;
    EXPECT_EQ(global("forced_syn"), n == 1000 ? 1 : 0) << n;
    if (n == 1000) {
      EXPECT_EQ(chars_before(1), 1);
    }
    fresh();
  }
}

}  // namespace
}  // namespace tokens_test
