// The Finnish text stage on prepared charts and through the sentence
// loop: the tokenizer's cut and its 16-bit counts, the token and symbol
// dictionaries, the sentence ends, the slash, the hyphen before a number
// and host names, the pause annotation cut into pieces the sentence's
// clock holds, phonetic blocks accepted and refused, and the printout in
// the blocks' notation. Texts are written in UTF-8 and laid in the
// program's Windows-1252.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "Engine/Languages/common/speech/pause_clock.h"
#include "Engine/Languages/fifi/fifi.h"
#include "Engine/Languages/fifi/fifi_program.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/rules/rvm_real.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/cp1252_text.h"
#include "tests/Engine/Languages/frfr61/text_chart.h"
#include "tools/phones/phones.h"

namespace fifi_text_test {
namespace {

using Finnish = program_test::Of<0x90000>;
using french_test::cp1252;
using french_test::State;

constexpr int32_t kFailed = pvv::kRuleFailed;
constexpr int32_t kDone = pvv::kRuleSucceeded;

class FinnishText : public french_test::TextChart<program_test::ProgramOf<Finnish>> {
 protected:
  void SetUp() override {
    french_test::TextChart<program_test::ProgramOf<Finnish>>::SetUp();
    set_ptr("rvm_start", rvm::chart(in_)->start_mark);
    set_ptr("sentence_start", ptr("chart_start"));
  }
  // The annotation text laid from the chart's start: its start and the
  // position after its backquote in cells 0 and 1, its end in 2.
  int32_t pause(const std::string& text) {
    lay(text);
    return run_quietly("pause_anno", ptr_cell(0, after(0)), ptr_cell(1, after(0)),
                       ptr_cell(2, after(static_cast<int>(text.size()))));
  }
  // A phonetic block laid from the chart's start ("[" first, "]" last) and
  // read: the rule's answer; the block's end in cell 2.
  int32_t block(const std::string& text) {
    lay(text + " x");
    return run_quietly("handle_SPR", ptr_cell(0, after(0)), ptr_cell(1, after(1)), ptr_cell(2, 0),
                       short_cell(3, global("spr_anno_context")));
  }
  // The positions of a stream from the chart's start.
  int marks_on(const char* s) const {
    const int sn = stream(s);
    int n = 0;
    for (uint32_t x = rvm::chart(in_)->start_mark; x != 0 && n < 1000;) {
      const uint32_t next = rvm::right(in_, x, sn);
      if (next == 0) break;
      if (rvm::is_mark(next)) ++n;
      x = rvm::is_mark(next) ? next : rvm::tok_right(next);
    }
    return n;
  }
  // The text handed to the program, read by the tokenizer one call at a
  // time: what the input stream holds after each call.
  std::vector<std::string> calls(const std::string& utf8, int n) {
    write_input(cp1252(utf8).c_str());
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
      run_quietly("gettok");
      out.push_back(text());
    }
    return out;
  }
  void another_language() { set_global("current_language", static_cast<int16_t>(global("finnish_language") + 1)); }
};

// ---- Tokens -----------------------------------------------------------------

// A word longer than a token is cut where the call's count reaches the
// token length; the rest is the next call's, set apart by the separator.
TEST_F(FinnishText, ALongWordIsCutAtTheTokenLength) {
  EXPECT_EQ(global("max_token_chars"), 100);
  EXPECT_EQ(calls(std::string(150, 'x'), 2),
            (std::vector<std::string>{std::string(100, 'x'), std::string(100, 'x') + " " + std::string(50, 'x')}));
  fresh();
  set_global("max_token_chars", 10);
  EXPECT_EQ(calls(std::string(25, 'x'), 3).back(),
            std::string(10, 'x') + " " + std::string(10, 'x') + " " + std::string(5, 'x'));
}

// The tokenizer under the Finnish names: a character after a backslash is
// marked as escaped (the runtime's reader hands a doubled backslash of the
// text over as one), the acute accent is an apostrophe, and a hyphen
// right after a full stop is kept as the place a sentence may end.
TEST_F(FinnishText, TheTokenizerMarksWhatItReads) {
  EXPECT_EQ(calls("\\\\\\\\a", 1)[0], "\\a");
  EXPECT_EQ(inp_field(0, "afterslash"), value("inp", "afterslash", "yes"));
  EXPECT_EQ(inp_field(1, "afterslash"), value("inp", "afterslash", "~yes"));
  fresh();
  EXPECT_EQ(calls("l\xc2\xb4" "a", 1)[0], "l'a");
  EXPECT_EQ(inp_field(1, "letter_type"), value("inp", "letter_type", "acute_acc"));
  fresh();
  calls("loppu.-alku", 1);
  EXPECT_EQ(ptr("dash_after_punct"), after(6));
  // Every character of a token may be escaped (the tokenizer once ran out
  // of its cells after a few, and the process ended).
  fresh();
  std::string escaped;
  for (int i = 0; i < 20; ++i) escaped += "\\\\b";
  EXPECT_EQ(calls(escaped, 1)[0], std::string(20, 'b'));
  for (int k = 0; k < 20; ++k) {
    EXPECT_EQ(inp_field(k, "afterslash"), value("inp", "afterslash", "yes")) << k;
  }
}

// 40,000 characters between flushes: the tokenizer's 16-bit count of the
// characters read holds at its top rather than wrapping round to a
// negative count, and the text is read to its end.
TEST_F(FinnishText, TheCountsHoldPastSixteenBits) {
  std::string text;
  while (text.size() < 40000) text += "Ab cd. ";
  write_input(text.c_str());
  int16_t lowest = 0, highest = 0;
  int calls = 0;
  for (; calls < 30000 && global("input_ended") == 0; ++calls) {
    if (run_quietly("gettok") != kDone) break;
    lowest = std::min(lowest, global("chars_read"));
    highest = std::max(highest, global("chars_read"));
  }
  EXPECT_EQ(global("input_ended"), 1) << calls << " calls";
  EXPECT_GE(lowest, 0);
  EXPECT_EQ(highest, INT16_MAX);
}

// A token of the dictionary is replaced by its reading; a unit of two
// words keeps its second word after the first; a token the dictionary
// lacks is left to the other readers, among them the short forms closed
// by a period (jne., vrt.), whose period the abbreviation reader judges;
// in another language the hook changes nothing.
TEST_F(FinnishText, TheTokenDictionaryReadsShortFormsAndUnits) {
  const struct {
    const char* text;
    const char* read;  // nullptr: not in the dictionary
  } cases[] = {{"n:o", "numero"}, {"N:o", "numero"}, {"jne", nullptr}, {"vrt", nullptr}, {"jnee", nullptr}};
  for (const auto& c : cases) {
    fresh();
    const int n = static_cast<int>(cp1252(c.text).size());
    EXPECT_EQ(on_range("tok_dict", c.text, 0, n), c.read == nullptr ? kFailed : kDone) << c.text;
    EXPECT_EQ(text(), c.read == nullptr ? std::string(c.text) : std::string(c.read)) << c.text;
  }
  fresh();
  EXPECT_EQ(on_range("tok_dict", "km/h", 0, 4), kDone);
  const std::string unit = text();
  EXPECT_EQ(unit.rfind("kilometri", 0), 0u) << unit;
  EXPECT_EQ(unit.substr(unit.size() - 9), " tunnissa") << unit;
  fresh();
  another_language();
  EXPECT_EQ(on_range("tok_dict", "n:o", 0, 3), kDone);
  EXPECT_EQ(text(), "n:o");
}

// Every entry of the token and symbol dictionaries names an action the
// readers carry out: none sends its token round the dictionary again
// (binding refuses an action no rule reads; this names what each
// dictionary holds).
TEST_F(FinnishText, NoDictionaryEntryLooksItsTokenUpAgain) {
  const std::set<std::string> token_actions{"unit_pair",    "per_second",   "word_a",       "square_metre",
                                            "cubic_metre",  "square_kilometre", "kilobit_rate", "megabit_rate",
                                            "gigabit_rate", "kilogram_per_metre", "date_fields",
                                            "cubic_centimetre", "square_centimetre", "square_millimetre"};
  const std::set<std::string> symbol_actions{"percent", "per_mille", "plus_minus", "dot",
                                             "section", "micro",     "degree",     "fraction"};
  std::set<std::string> tokens, symbols;
  for (const rvm::DataNumber& n : fifi::program_data().store.numbers) {
    if (n.kind != rvm::NeedKind::Action) continue;
    const std::string name(n.name);
    const std::size_t colon = name.find(':');
    if (name.substr(0, colon) == "token_dictionary") tokens.insert(name.substr(colon + 1));
    if (name.substr(0, colon) == "symbol_dictionary") symbols.insert(name.substr(colon + 1));
  }
  EXPECT_EQ(tokens, token_actions);
  EXPECT_EQ(symbols, symbol_actions);
}


// ---- Sentence ends, signs, host names ---------------------------------------

// The five patterns of the sentence end, each at the mark after "x": a
// question or exclamation mark before a small letter goes on, and no
// later pattern is asked; a mark with its closing signs before a blank or
// at the text's end ends; two blanks then decide by what follows; a full
// stop ends the sentence at the text's end (a number before it is then no
// ordinal), else only before a capital that begins no run of capitals,
// and never after a spelled token or an abbreviation that keeps the
// sentence open (one that leads into the words after it, or one
// inflected like the word after it). The guillemet closes as the quotes
// do.
TEST_F(FinnishText, TheSentenceEndsByItsFivePatterns) {
  const struct {
    const char* text;
    bool ends;
    State state;
  } cases[] = {
      {"x? hän", false, {}},        {"x? Hän", true, {}},         {"x?) hän", false, {}},
      {"x?” (hän", false, {}},     {"x?” Hän", true, {}},        {"x?)…", true, {}},
      {"x?» hän", false, {}},       {"x?» Hän", true, {}},        {"x!»…", true, {}},
      {"x.»", true, {}},            {"x:» Hän", true, {}},
      {"x… hän", true, {}},         {"x!", true, {}},              {"x: hän", true, {}},
      {"x:)  Hän", true, {}},       {"x:)  hän", false, {}},       {"x;]  -", true, {}},
      {"x;)", true, {}},            {"x. Hän", true, {}},          {"x. hän", false, {}},
      {"x. EU", false, {}},         {"x. (Hän", true, {}},         {"x.", true, {}},
      {"x. Hän", false, {{"token_kind", "single_char_token_kind"}}},
      {"x. Hän", false, {{"abbr_kind", "first_abbr_kind"}}},
      {"x. Hän", false, {{"abbr_kind", "inflected_abbr_kind"}}},
  };
  for (const auto& c : cases) {
    fresh();
    EXPECT_EQ(at("end_of_sentence", c.text, 1, c.state), c.ends ? kDone : kFailed) << c.text;
    EXPECT_EQ(text(), c.text) << c.text << ": nothing changes";
  }
}

// A sign the symbol dictionary lacks is no word; one it has is replaced by
// its word, a sign joined to it read with it (the C or the F of a degree
// only alone: °Celsius or °Fahrenheit written out stays a word; a water's
// German hardness, °dH, where its letters were spelled); a
// fraction goes to the fraction reader.
TEST_F(FinnishText, ASignIsReadAsItsWord) {
  const struct {
    const char* text;
    const char* word;  // nullptr: no entry
    int end;           // characters the sign took
  } cases[] = {{"% x", "prosentti", 1}, {"° x", "aste", 1}, {"°C x", "celsiusaste", 2}, {"§§ x", "pykälä", 2},
               {"µ x", "mikro", 1},      {"· x", "piste", 1}, {"± x", "plusmiinus", 1},  {"‰ x", "promille", 1},
               {"°F x", "fahrenheitaste", 2}, {"°Fahrenheit x", "aste", 1}, {"°Celsius x", "aste", 1},
               {"°dH x", "kovuusaste", 3}, {"# x", nullptr, 0}};
  for (const auto& c : cases) {
    fresh();
    const int32_t rc = on_range("fin_symbols", c.text, 0, 1);
    EXPECT_EQ(rc, c.word == nullptr ? kFailed : kDone) << c.text;
    if (c.word == nullptr) continue;
    EXPECT_EQ(text().rfind(c.word, 0), 0u) << c.text << " read " << text();
    EXPECT_EQ(global("token_kind"), global("letter_sequence_kind")) << c.text;
  }
}

// A written ending after a sign joins its word in the ending's case: the
// per cent weakens its tt, a word in e takes the e an ending that opens
// with a consonant lacks, and an ending that opens with the word's last
// vowel doubled keeps one of the two (prosenttiiin was read for %:iin).
// An ending that brings the stem's e takes the word's own e's place, and
// one that opens with a vowel gets no second e (asteeen was read). The
// illative written short (°:een), as the number before it reads it,
// takes the stem's ese (asteen, the genitive, was read). The per mille's
// e is no stem's: it takes the ending as it is (promillessa, not
// promilleessa).
TEST_F(FinnishText, ASignsWrittenEndingJoinsItsWord) {
  const struct {
    const char* text;
    const char* read;
  } cases[] = {{"%:iin x", "prosenttiin x"}, {"§:ään x", "pykälään x"},    {"%:n x", "prosentin x"},
               {"%:a x", "prosenttia x"},     {"°:seen x", "asteeseen x"}, {"°:ta x", "astetta x"},
               {"°:n x", "asteen x"},         {"°:een x", "asteeseen x"}, {"°:eeseen x", "asteeseen x"},
               {"°:eessa x", "asteessa x"},   {"°:issa x", "asteissa x"},  {"°:eissa x", "asteissa x"},
               {"°C:een x", "celsiusasteeseen x"}, {"‰:ssa x", "promillessa x"}, {"‰:a x", "promillea x"},
               {"‰:n x", "promillen x"}};
  for (const auto& c : cases) {
    fresh();
    EXPECT_EQ(on_range("fin_symbols", c.text, 0, 1), kDone) << c.text;
    EXPECT_EQ(text(), c.read) << c.text;
  }
}

// The hyphen before digits is read by its name and the digits become a
// number of their own; a hyphen before no digit, or no hyphen, is none.
TEST_F(FinnishText, TheHyphenBeforeDigitsStartsANumber) {
  for (const char* text : {"1914-1918", "1914-x", "1914x"}) {
    fresh();
    const bool reads = std::string(text) == "1914-1918";
    EXPECT_EQ(on_range("hyphen_between_nums", text, 0, 4), reads ? kDone : kFailed) << text;
    if (reads) {
      EXPECT_EQ(this->text().substr(this->text().size() - 4), "1918") << this->text();
      EXPECT_NE(this->text().find(" 1918"), std::string::npos) << this->text();
      EXPECT_EQ(chars_before(1), static_cast<int>(this->text().size()) - 4) << "the digits' start";
    }
  }
}

// A slash is read by its name and makes the token a slash token; a token
// that begins with no slash is none.
TEST_F(FinnishText, ASlashIsReadByItsName) {
  EXPECT_EQ(on_range("slash", "ja/tai", 2, 2), kDone);
  EXPECT_GE(chars_before(1), 3) << "past the slash, or past its name";
  EXPECT_EQ(global("token_kind"), global("slash_token_kind"));
  fresh();
  EXPECT_EQ(on_range("slash", "ja-tai", 2, 2), kFailed);
}

// Other signs: the soft hyphen is passed over unread, a sign of the
// symbol dictionary is read as its word (a measure sign with the
// partitive's vowel while the number's case is the nominative, and a
// word in e with the partitive's tt too), and any
// other sign is read by its name; the end moves after what was read.
TEST_F(FinnishText, OtherSignsAreSkippedReadAsWordsOrNamed) {
  const struct {
    const char* text;
    const char* read;
    int end;
  } cases[] = {{"x\xc2\xad y", "x\xc2\xad y", 2},
               {"x% y", "xprosenttia y", 11},
               // A word in e takes the partitive's tt before that vowel
               // (astea was read).
               {"x° y", "xastetta y", 8},
               {"x°C y", "xcelsiusastetta y", 15}};
  for (const auto& c : cases) {
    fresh();
    EXPECT_EQ(on_range("misc_chars", c.text, 1, 1), kDone) << c.text;
    EXPECT_EQ(text(), c.read) << c.text;
    EXPECT_EQ(chars_before(1), c.end) << c.text;
  }
  // What a name is the letters stage's.
  fresh();
  EXPECT_EQ(on_range("misc_chars", "x# y", 1, 1), kDone);
  EXPECT_GT(chars_before(1), 1);
}

// ---- Annotations ------------------------------------------------------------

// A pause of up to 327670 ms (a longer one is cut there before the rate
// scales it), in pieces of at most 32767 ms and at least 3, each a pause
// phone of its own; what the rate makes of it is cut so that the
// sentence's clock holds it and the words after it: 400000 at the usual
// rate runs to the clock's room, at twice the rate it is 163835 ms.
TEST_F(FinnishText, APauseIsCutIntoPiecesThatTheClockHolds) {
  const int32_t room = lang_common::speech::kClockMs - 30000;
  const struct {
    const char* text;
    int rate;  // pause_rate_scale, percent
    std::vector<int32_t> pieces;
  } cases[] = {
      {"p0", 100, {}},
      {"p1", 100, {3}},
      {"p2", 100, {3}},
      {"p200", 150, {300}},
      {"p65535", 100, {32767, 32767, 3}},
      {"p400000", 50, std::vector<int32_t>(5, 32767)},
      {"p400000", 100, {32767, 32767, 32767, 32767, 32767, room - 5 * 32767}},
  };
  for (const auto& c : cases) {
    fresh();
    rvm::set_int(in_, handle("pause_rate_scale"), rvm::Real(c.rate).word());
    ASSERT_EQ(pause(c.text), kDone) << c.text;
    const std::vector<int32_t> ms = names("Ms");
    EXPECT_EQ(ms, c.pieces) << c.text << " at " << c.rate;
    EXPECT_LE(std::accumulate(ms.begin(), ms.end(), 0), room) << c.text;
    std::vector<std::string> manners;
    for (uint32_t t : chart_tokens("phone")) manners.push_back(token_value(t, "phone", "manner_of_artic"));
    EXPECT_EQ(manners, std::vector<std::string>(c.pieces.size(), "AP")) << c.text << ": a pause phone a piece";
  }
}

// The pause letter with no digit after it, or digits that do not reach
// the annotation's end, is read aloud and makes no pause; an annotation
// of another letter is no pause annotation.
TEST_F(FinnishText, AMalformedPauseIsReadAloudAndAnotherLetterIsNoPause) {
  for (const char* text : {"p", "p12x", "px5"}) {
    fresh();
    EXPECT_EQ(pause(text), kDone) << text;
    EXPECT_TRUE(names("Ms").empty()) << text;
    EXPECT_EQ(phone_text(), "") << text;
  }
  fresh();
  EXPECT_EQ(pause("s12"), kFailed);
}
// An emphasis marks the word written right after it, and no other: its
// level and the strong mark reach the word the sentence loop builds (they
// once went to the values of the word after that, which this program's
// word builder never reads, so the annotation did nothing).
TEST_F(FinnishText, AnEmphasisMarksTheWordWrittenAfterIt) {
  const struct {
    const char* text;
    const char* levels;  // stress_level/annot of each word
  } cases[] = {
      {"Kalle `4 ostaa kirjan.", "0/none 4/str 0/none"},
      {"`2 Kalle ostaa kirjan.", "2/str 0/none 0/none"},
      {"Kalle ostaa `0 kirjan.", "2/none 0/none 0/str"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    read_sentence(c.text);
    EXPECT_EQ(word_levels_and_marks(), c.levels) << c.text;
  }
}


// ---- Phonetic blocks and the printout ---------------------------------------

// Blocks accepted, with their phones, and refused, leaving no phone: a
// syllable mark after a syllable without a vowel, a stress digit above 2,
// a last syllable of two vowels without the digit 1, a symbol of no
// phone, a glide that follows no vowel, an unmatched quote. A mark right
// after the opening or before the closing makes no syllable; a long mark
// inside a vowel's quotes makes one long phone.
TEST_F(FinnishText, ABlockIsReadWholeOrRefusedWhole) {
  const struct {
    const char* block;
    const char* phones;  // nullptr: refused
    int syllables;       // syllable boundaries made inside the block
  } cases[] = {
      {"[ta]", "t a", 0},          {"[1ta.lo]", "t a l o", 1},     {"[.ta.]", "t a", 0},
      {"[k1'a:'ta]", "k a t a", 0}, {"[taI]", "t a I", 0},          {"[1'ao'.ta]", "ao t a", 1},
      {"[2ta.1lo]", "t a l o", 1},  {"[t.a]", nullptr, 0},          {"[3ta]", nullptr, 0},
      {"[taka]", nullptr, 0},       {"[tx]", nullptr, 0},           {"[Ia]", nullptr, 0},
      {"['ta]", nullptr, 0},        {"[ta.I]", nullptr, 0},
  };
  for (const auto& c : cases) {
    fresh();
    EXPECT_EQ(block(c.block), c.phones == nullptr ? kFailed : kDone) << c.block;
    EXPECT_EQ(phone_text(), c.phones == nullptr ? "" : c.phones) << c.block;
    if (c.phones == nullptr) continue;
    EXPECT_EQ(global("spr_word"), 1) << c.block;
    const std::vector<uint32_t> morphs = chart_tokens("morph");
    ASSERT_EQ(morphs.size(), 1u) << c.block;
    EXPECT_EQ(token_value(morphs[0], "morph", "phonesAssigned"), "spr") << c.block;
    EXPECT_EQ(marks_on("syllable"), c.syllables + 2) << c.block << ": the block's edges and its syllable ends";
  }
  fresh();
  ASSERT_EQ(block("[k1'a:'ta]"), kDone);
  std::vector<std::string> lengths;
  for (uint32_t t : chart_tokens("phone")) lengths.push_back(token_value(t, "phone", "length"));
  EXPECT_EQ(lengths, (std::vector<std::string>{"~long", "long", "~long", "~long"}));
  // A digit goes to the next vowel only; a last syllable of one vowel
  // needs none and is given none.
  const struct {
    const char* block;
    std::vector<int32_t> stress;  // of the vowels, in order
  } stresses[] = {{"[ta]", {-1}}, {"[ta.lo]", {-1, -1}}, {"[2ta.1lo]", {2, 1}}, {"[1taka]", {1, -1}}};
  for (const auto& c : stresses) {
    fresh();
    ASSERT_EQ(block(c.block), kDone) << c.block;
    std::vector<int32_t> got;
    for (uint32_t t : chart_tokens("phone"))
      if (token_value(t, "phone", "class") == "vow") got.push_back(token_field(t, "phone", "stress"));
    EXPECT_EQ(got, c.stress) << c.block;
  }
}

// Each symbol makes its phone, spanning exactly its characters; a glide
// only after a vowel; a symbol that only begins the span, or a span no
// symbol fills, makes nothing; in another language the hook makes nothing
// and succeeds.
TEST_F(FinnishText, EachSymbolMakesItsPhone) {
  std::vector<std::pair<std::string, std::string>> symbols;
  for (char c : std::string("ptkbdgfvszSZCJhmnGrRljwiyeOAuoa")) symbols.emplace_back(std::string(1, c), std::string(1, c));
  symbols.emplace_back("ä", "A");
  symbols.emplace_back("ö", "O");
  symbols.emplace_back("ao", "ao");
  for (const auto& [symbol, phone] : symbols) {
    fresh();
    const int n = static_cast<int>(cp1252(symbol).size());
    ASSERT_EQ(on_range("insert_spr_phone", symbol, 0, n), kDone) << symbol;
    EXPECT_EQ(phone_text(), phone) << symbol;
  }
  for (const char* refused : {"x", "I", "tx", "a:x", "#"}) {
    fresh();
    EXPECT_EQ(on_range("insert_spr_phone", refused, 0, static_cast<int>(std::string(refused).size())), kFailed)
        << refused;
  }
  fresh();
  another_language();
  EXPECT_EQ(on_range("insert_spr_phone", "a", 0, 1), kDone);
  EXPECT_EQ(phone_text(), "");
}

// The printout of one phone: a long phone quoted with the long mark, ao
// quoted, an affricate's ghost and the phone after it as the affricate's
// symbol (at the sentence's end by its own name), a vowel marked for a
// following h after its mark, the pause not at all, any other phone by its
// name.
TEST_F(FinnishText, ThePrintoutWritesEachPhoneInTheBlocksNotation) {
  struct Laid {
    std::string name;
    const char* field;  // a field set, or nullptr
    const char* value;
  };
  const struct {
    std::vector<Laid> laid;
    const char* printed;
    int next;  // phones passed
  } cases[] = {
      {{{"a", "length", "long"}}, "'a:'", 1},
      {{{"ao", nullptr, nullptr}}, "'ao'", 1},
      {{{"t", "diaph_ghost", "+C"}, {"S", nullptr, nullptr}, {"i", nullptr, nullptr}}, "C", 2},
      {{{"d", "diaph_ghost", "+J"}, {"Z", nullptr, nullptr}}, "J", 2},
      {{{"t", "diaph_ghost", "+C"}}, "t", 1},
      {{{"e", "after", "h"}}, "+e", 1},
      {{{"#", nullptr, nullptr}}, "", 1},
      {{{"A", nullptr, nullptr}}, "A", 1},
  };
  for (const auto& c : cases) {
    fresh();
    sprout();
    std::vector<uint32_t> marks{rvm::chart(in_)->start_mark};
    {
      rvm::LangScope scope(program_->lang);
      for (const Laid& l : c.laid) {
        uint32_t next = 0;
        const uint32_t t = lay_phone(marks.back(), l.name, &next);
        if (l.field != nullptr) {
          const rvm_stream_decl& d = streams()[stream("phone")];
          const int f = rvm::field_number(manifest(), "phone", l.field);
          rvm::tok_data(t)[d.field_offsets[f]] = static_cast<unsigned char>(value("phone", l.field, l.value));
        }
        marks.push_back(next);
      }
    }
    ASSERT_EQ(run_quietly("lang_specific_SPR", ptr_cell(0, marks[0]), ptr_cell(1, marks[1])), kDone) << c.printed;
    EXPECT_EQ(sprout(), c.printed);
    EXPECT_EQ(pvv::load<uint32_t>(cells_ + 8, 4), marks[static_cast<std::size_t>(c.next)]) << c.printed;
  }
}

// The sentence's printout writes each word as a phonetic block, its
// syllables opened by the syllable mark and their stress values; a
// syllable whose first consonant the word stage marks for a following h
// is preceded by that mark. What is printed reads back as the same
// phones.
TEST_F(FinnishText, TheSentencePrintoutWritesBlocksThatReadBack) {
  for (const bool marked : {false, true}) {
    fresh();
    read_sentence("`[1ta.lo] x.");
    const std::vector<uint32_t> ph = chart_tokens("phone");
    // The block's phones, then at most the phrase's pause.
    ASSERT_EQ(phone_text().rfind("t a l o", 0), 0u) << phone_text();
    insert_short("syllable", rvm::tok_left(ph[0]), rvm::tok_right(ph[1]), 1);
    insert_short("syllable", rvm::tok_left(ph[2]), rvm::tok_right(ph[3]), 0);
    if (marked) {
      const rvm_stream_decl& d = streams()[stream("phone")];
      const int f = rvm::field_number(manifest(), "phone", "after");
      rvm::tok_data(ph[2])[d.field_offsets[f]] = static_cast<unsigned char>(value("phone", "after", "h"));
    }
    // The word's stress mark before its block is the word stage's.
    const std::string printed = printout(), block = marked ? "`[.1ta+.0lo]" : "`[.1ta.0lo]";
    EXPECT_NE(printed.find(block), std::string::npos) << printed;
    if (marked) continue;
    fresh();
    read_sentence((block + " x.").c_str());
    EXPECT_EQ(phone_text().rfind("t a l o", 0), 0u) << block << ": " << phone_text();
  }
}

// Every phone but the unnamed one and the pause prints as a symbol the
// IPA mapping knows, and every printed symbol reads back, through a
// block's symbol, as the phone it was printed from.
TEST_F(FinnishText, EveryPrintedPhoneHasItsIpaAndReadsBack) {
  pv_phones::PhoneMap map;
  std::string error;
  ASSERT_EQ(pv_phones::program_phone_map("fifi", "fifi", &map, &error), pv_phones::MapStatus::found) << error;
  const rvm_field_decl& names = streams()[stream("phone")].fields[0];
  for (int v = 0; v < names.value_count; ++v) {
    const std::string name = names.value_names[v];
    if (name == "GAP" || name == "#") continue;
    fresh();
    sprout();
    uint32_t next = 0;
    {
      rvm::LangScope scope(program_->lang);
      lay_phone(rvm::chart(in_)->start_mark, name, &next);
    }
    ASSERT_EQ(run_quietly("lang_specific_SPR", ptr_cell(0, rvm::chart(in_)->start_mark), ptr_cell(1, next)), kDone);
    const std::string printed = sprout();
    EXPECT_NE(map.ipa(printed), nullptr) << name << " prints " << printed;
    // A glide reads back after a vowel only (the blocks' test reads one).
    if (name == "I" || name == "Y" || name == "U") continue;
    fresh();
    const std::string symbol = printed.front() == '\'' ? printed.substr(1, printed.size() - 2) : printed;
    ASSERT_EQ(on_range("insert_spr_phone", symbol, 0, static_cast<int>(symbol.size())), kDone) << printed;
    EXPECT_EQ(phone_text(), name) << printed;
  }
}

}  // namespace
}  // namespace fifi_text_test
