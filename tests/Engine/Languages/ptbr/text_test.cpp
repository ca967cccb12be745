// The Portuguese text stage on prepared charts and through the sentence
// loop: the pause annotation cut into pieces the sentence's clock holds,
// the pitch-fluctuation value, the 38 phonetic symbols and the printout in
// the same notation, the token dictionary with its readings that agree
// with a number, the dashes, the closing delimiters, and the 16-bit input
// counts. Texts are written in UTF-8 and laid in the program's
// Windows-1252.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "Engine/Languages/common/speech/pause_clock.h"
#include "Engine/Languages/ptbr/ptbr.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/rules/rvm_real.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/cp1252_text.h"
#include "tests/Engine/Languages/frfr61/text_chart.h"
#include "tools/phones/phones.h"

namespace text_test {
namespace {

using Portuguese = program_test::Of<0x70000>;
using french_test::cp1252;
using french_test::State;

constexpr int32_t kFailed = pvv::kRuleFailed;
constexpr int32_t kDone = pvv::kRuleSucceeded;

class PortugueseText : public french_test::TextChart<program_test::ProgramOf<Portuguese>> {
 protected:
  void SetUp() override {
    french_test::TextChart<program_test::ProgramOf<Portuguese>>::SetUp();
    set_ptr("sent_begin", ptr("chart_begin"));
  }
  // The annotation text laid from the chart's start: its start and the
  // position its tag letter is matched at in cells 0 and 1, its end in 2.
  int32_t pause(const std::string& text) {
    lay(text);
    return run_quietly("pause_anno", ptr_cell(0, after(0)), ptr_cell(1, after(0)),
                       ptr_cell(2, after(static_cast<int>(text.size()))));
  }
  // The phones made, blank-separated.
  std::string phones() const { return phone_text(); }
  // Where the skip moves a position before the text's first character (in
  // characters), or -1 when it failed.
  int moved(const std::string& utf8) { return at("skip_punct_and_delimiters", utf8, 0) == 0 ? chars_before(0) : -1; }
  void another_language() { set_global("current_language", static_cast<int16_t>(global("lang_portuguese") + 1)); }
};

// ---- Annotations ------------------------------------------------------------

// A pause of up to 327670 ms (a longer one is cut there before the speed
// scales it), in pieces of at most 32767 ms and at least 3, each a pause
// phone of its own; what the speed makes of it is cut so that the
// sentence's clock holds it and the words after it (a pause of 400000 ms
// read at 150% would otherwise run the clock out).
TEST_F(PortugueseText, APauseIsCutIntoPiecesThatTheClockHolds) {
  const int32_t room = lang_common::speech::kClockMs - 30000;
  const struct {
    const char* text;
    int speed;  // the duration factor, percent
    std::vector<int32_t> pieces;
  } cases[] = {
      {"p0", 100, {}},
      {"p1", 100, {3}},
      {"p2", 100, {3}},
      {"p200", 150, {300}},
      {"p40000", 100, {32767, 7233}},
      {"p400000", 50, std::vector<int32_t>(5, 32767)},
      {"p400000", 150, {32767, 32767, 32767, 32767, 32767, room - 5 * 32767}},
      {"p400000", 100, {32767, 32767, 32767, 32767, 32767, room - 5 * 32767}},
  };
  for (const auto& c : cases) {
    fresh();
    rvm::set_int(in_, handle("speech_dur_pct"), rvm::Real(c.speed).word());
    ASSERT_EQ(pause(c.text), kDone) << c.text;
    const std::vector<int32_t> ms = names("Ms");
    EXPECT_EQ(ms, c.pieces) << c.text << " at " << c.speed;
    EXPECT_LE(std::accumulate(ms.begin(), ms.end(), 0), room) << c.text;
    std::vector<std::string> manners;
    for (uint32_t t : chart_tokens("phone")) manners.push_back(token_value(t, "phone", "manner_of_artic"));
    EXPECT_EQ(manners, std::vector<std::string>(c.pieces.size(), "AP")) << c.text << ": a pause phone a piece";
  }
}

// The pause letter with no digit after it, or digits that do not reach
// the annotation's end, is read aloud and makes no pause; an annotation
// of another letter is no pause annotation.
TEST_F(PortugueseText, AMalformedPauseIsReadAloudAndAnotherLetterIsNoPause) {
  for (const char* text : {"p", "p12x", "px5"}) {
    fresh();
    EXPECT_EQ(pause(text), kDone) << text;
    EXPECT_TRUE(names("Ms").empty()) << text;
    EXPECT_EQ(phones(), "") << text;
  }
  fresh();
  EXPECT_EQ(pause("s12"), kFailed);
}
// An emphasis marks the word written right after it, and no other: its
// level and the strong mark reach the word the sentence loop builds (they
// once went to the values of the word after that, which this program's
// word builder never reads, so the annotation did nothing).
TEST_F(PortugueseText, AnEmphasisMarksTheWordWrittenAfterIt) {
  const struct {
    const char* text;
    const char* levels;  // stress_level/annot of each word
  } cases[] = {
      {"Ele `4 come bolo.", "0/none 4/str_acc 0/none"},
      {"`2 Ele come bolo.", "2/str 0/none 0/none"},
      {"Ele come `0 bolo.", "-1/none 2/none 0/str"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    read_sentence(c.text);
    EXPECT_EQ(word_levels_and_marks(), c.levels) << c.text;
  }
}


// The pitch fluctuation is the voice's range, as given.
TEST_F(PortugueseText, ThePitchFluctuationIsTheVoicesRange) {
  ASSERT_EQ(run_quietly("apply_pitch_fluct_val", short_cell(0, 45)), kDone);
  EXPECT_EQ(var_field("voice_rec", "klatt", "Rangeval"), 45);
}

// ---- Phonetic blocks and the printout ---------------------------------------

// Each of the 38 forms makes its phone, spanning exactly its characters:
// a form that only begins the span, or a span no form fills, makes
// nothing; in another language the hook makes nothing and succeeds.
TEST_F(PortugueseText, EachFormMakesItsPhone) {
  const std::string singles = "pbtdkgfvszSZCJmnNrRlLyYwWieuoaEc";
  std::vector<std::pair<std::string, std::string>> forms;
  for (char c : singles) forms.emplace_back(std::string(1, c), std::string(1, c));
  for (const char* pair : {"ly", "a~", "e~", "i~", "o~", "u~"}) forms.emplace_back(pair, pair);
  ASSERT_EQ(forms.size(), 38u);
  for (const auto& [form, phone] : forms) {
    fresh();
    ASSERT_EQ(on_range("insert_spr_phone", form, 0, static_cast<int>(form.size())), kDone) << form;
    EXPECT_EQ(phones(), phone) << form;
  }
  for (const char* refused : {"x", "M", "lx", "a~~", "#"}) {
    fresh();
    EXPECT_EQ(on_range("insert_spr_phone", refused, 0, static_cast<int>(std::string(refused).size())), kFailed)
        << refused;
    EXPECT_EQ(phones(), "") << refused;
  }
  fresh();
  another_language();
  EXPECT_EQ(on_range("insert_spr_phone", "a", 0, 1), kDone);
  EXPECT_EQ(phones(), "");
}

// The printout of one phone: the six of two characters quoted, as a
// block reads them back; an affricate's ghost and the two phones after
// it as the affricate's one symbol, the printout going on after them, and
// so the two phones of a written-out affricate, both marked; a
// ghost with fewer than two phones after it by its name; the pause not
// at all; any other phone by its name.
TEST_F(PortugueseText, ThePrintoutWritesEachPhoneInTheBlocksNotation) {
  struct Laid {
    std::string name;
    const char* ghost;  // diaph_ghost, or nullptr
  };
  const struct {
    std::vector<Laid> laid;
    const char* printed;
    int next;  // phones passed
  } cases[] = {
      {{{"a~", nullptr}}, "'a~'", 1},
      {{{"ly", nullptr}, {"a", nullptr}}, "'ly'", 1},
      {{{"t", "+C"}, {"t", nullptr}, {"S", nullptr}, {"i", nullptr}}, "C", 3},
      {{{"d", "+J"}, {"d", nullptr}, {"Z", nullptr}}, "J", 3},
      {{{"t", "+C"}, {"i", nullptr}}, "t", 1},
      // the pair the phrase-level rules write out, then the vowel after it
      {{{"t", "+C"}, {"S", "+C"}, {"i", nullptr}, {"a", nullptr}}, "C", 2},
      {{{"d", "+J"}, {"Z", "+J"}, {"i", nullptr}}, "J", 2},
      {{{"#", nullptr}}, "", 1},
      {{{"E", nullptr}}, "E", 1},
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
        if (l.ghost != nullptr) {
          const rvm_stream_decl& d = streams()[stream("phone")];
          const int f = rvm::field_number(manifest(), "phone", "diaph_ghost");
          rvm::tok_data(t)[d.field_offsets[f]] = static_cast<unsigned char>(value("phone", "diaph_ghost", l.ghost));
        }
        marks.push_back(next);
      }
    }
    ASSERT_EQ(run_quietly("lang_specific_SPR", ptr_cell(0, marks[0]), ptr_cell(1, marks[1])), kDone) << c.printed;
    EXPECT_EQ(sprout(), c.printed);
    EXPECT_EQ(pvv::load<uint32_t>(cells_ + 8, 4), marks[static_cast<std::size_t>(c.next)]) << c.printed;
  }
}

// Every phone but the unnamed one and the pause prints as a symbol the
// IPA mapping knows, and every printed symbol but the nasal glide's (which
// the word stage alone makes) reads back, through a block's form, as the
// phone it was printed from.
TEST_F(PortugueseText, EveryPrintedPhoneHasItsIpaAndReadsBack) {
  pv_phones::PhoneMap map;
  std::string error;
  ASSERT_EQ(pv_phones::program_phone_map("ptbr", "ptbr", &map, &error), pv_phones::MapStatus::found) << error;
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
    if (name == "M") continue;
    fresh();
    const std::string form = printed.size() == 4 && printed.front() == '\'' ? printed.substr(1, 2) : printed;
    ASSERT_EQ(on_range("insert_spr_phone", form, 0, static_cast<int>(form.size())), kDone) << printed;
    EXPECT_EQ(phones(), name) << printed;
  }
}

// A block read whole through the dispatch: its quoted forms, its stress
// digit; a block with a form of no phone is refused whole and read out as
// characters (its digit among them).
TEST_F(PortugueseText, ABlockIsReadWholeOrRefusedWhole) {
  const std::string said = read_sentence("`[ma1'a~'] `[ma1x] `[ka1'ly'a].");
  EXPECT_NE(said.find("`[ma1x]"), std::string::npos) << said;
  std::string made;
  for (int32_t v : names("phone")) {
    const std::string name = streams()[stream("phone")].fields[0].value_names[v];
    if (name != "#") made += (made.empty() ? "" : " ") + name;
  }
  // The refused block's "1x" is a count with its unit against it, whose
  // gender waits for the phrase's agreement pass: no phone of it is made
  // before that pass, only the two blocks' phones.
  EXPECT_EQ(made, "m a a~ k a ly a") << said << "|" << letters() << "|" << phone_text();
  EXPECT_NE(letters().find(" crase abre colchete eme "), std::string::npos) << letters();
}

// ---- Tokens -----------------------------------------------------------------

// A token of the dictionary is replaced by its reading; a unit after the
// number one or an ordinal is singular (km², once pinned plural after one,
// read "um quilômetros quadrados"), after any other number or none plural;
// a sign is read the same after one; a token the dictionary lacks is left
// to the other readers; in another language the hook changes nothing.
TEST_F(PortugueseText, TheTokenDictionaryReadsSignsAndUnits) {
  enum Before { other, one, ordinal };
  const struct {
    const char* text;
    Before before;
    const char* read;  // nullptr: not in the dictionary
  } cases[] = {
      {"km/h", one, "quilômetro por hora"},    {"km/h", other, "quilômetros por hora"},
      {"m/s", one, "metro por segundo"},       {"m/s", other, "metros por segundo"},
      {"km²", one, "quilômetro quadrado"},     {"km²", ordinal, "quilômetro quadrado"},
      {"km²", other, "quilômetros quadrados"}, {"km2", other, "quilômetros quadrados"},
      {"cm3", one, "centímetro cúbico"},       {"kWh", one, "quilowatt-hora"},
      {"°C", other, "graus Celsius"},          {"C++", one, "cê mais mais"},
      {"nº", one, "número"},                   {"kmh", other, nullptr},
      // A network's gigabits, a job ad's hours a week and a torque's newton
      // metre with its dot (their letters were named).
      {"Gbps", one, "gigabit por segundo"},    {"Gbps", other, "gigabits por segundo"},
      // The same rates with the second's slash (their letters were spelled).
      {"Mb/s", other, "megabits por segundo"}, {"kb/s", one, "quilobit por segundo"},
      {"Gb/s", other, "gigabits por segundo"},
      // A plan's megabits written short, and a label's volts of alternating
      // current (their letters were spelled, the tilde named).
      {"Mb", one, "megabit"},                  {"Mb", other, "megabits"},
      {"V~", one, "volt em corrente alternada"}, {"V~", other, "volts em corrente alternada"},
      {"h/sem", one, "hora por semana"},       {"h/sem", other, "horas por semana"},
      // A course's class hours (the slash was named, the a the article).
      {"h/a", one, "hora-aula"},               {"h/a", other, "horas-aula"},
      {"x/sem", one, "vez por semana"},        {"x/sem", other, "vezes por semana"},
      // A solar plant's peak power (its letters were read).
      {"kWp", one, "quilowatt-pico"},          {"kWp", other, "quilowatts-pico"},
      {"Wp", other, "watts-pico"},             {"MWp", other, "megawatts-pico"},
      {"N·m", one, "newton-metro"},            {"N·m", other, "newtons-metro"},
      {"Nm", other, "newtons-metro"},
      // The number sign with the period before its mark ("n.º 5" was
      // spelled ene ordinal masculino).
      {"n.º", one, "número"},                  {"N.º", other, "número"},
      // Its plural (os nºs 1000 e 1500: the s was spelled after the mark).
      {"nºs", other, "números"},               {"n.ºs", other, "números"},
      // The ordinal mark typed for the degree sign ("25ºC" was vinte e
      // cinco ordinal masculino cê).
      {"ºC", other, "graus Celsius"},          {"ºC", one, "grau Celsius"},
      // The short forms with the feminine ordinal mark raised after them
      // ("a Sr.ª Maria" was esse erre ponto ordinal feminino).
      {"Sr.ª", other, "senhora"},              {"srª", other, "senhora"},
      {"D.ª", other, "dona"},                  {"Exª", other, "excelência"},
      {"S.ª", other, "senhoria"},
      {"s/n", other, "sem número"},            {"S/N", other, "sem número"},
      // A form's sex field (M/F was eme barra efe).
      {"M/F", other, "masculino ou feminino"},
      // A statement's current account (C/C was cê barra cê).
      {"C/C", other, "conta corrente"},        {"c/c", other, "conta corrente"},
      // A rate's basis points (50 p.b. was pê bê).
      {"p.b", other, "pontos-base"},           {"p.b", one, "ponto-base"},
      {"a.m", other, "ao mês"},
      // A rate's percentage points (0,5 p.p. was pê pê).
      {"p.p", other, "pontos percentuais"},   {"p.p", one, "ponto percentual"},
      // A battery's charge (5000 mAh was read as the word mah).
      {"mAh", other, "miliamperes-hora"},      {"mAh", one, "miliampere-hora"},
      // A lab result's milli units (mmol and mui were read as words).
      {"mmol", other, "milimols"},             {"mmol", one, "milimol"},
      {"mEq", other, "miliequivalentes"},     {"mEq", one, "miliequivalente"},
      {"mUI", other, "miliunidades internacionais"},
      // An enzyme's units per litre or millilitre (the letter u was said).
      {"U/L", other, "unidades por litro"},    {"U/mL", one, "unidade por mililitro"},
      // An engine's torque in the older unit (its letters were spelled).
      {"kgfm", other, "quilogramas-força metro"}, {"kgf.m", one, "quilograma-força metro"},
      // The Federal Constitution with its year (its letters and barra were
      // read).
      {"CF/88", other, "Constituição Federal de mil novecentos e oitenta e oito"},
  };
  for (const auto& c : cases) {
    fresh();
    const int n = static_cast<int>(cp1252(c.text).size());
    const int32_t rc = on_range("tok_dict", c.text, 0, n,
                                {{"prev_number_is_one", c.before == one ? "1" : "0"},
                                 {"prev_number_is_ordinal", c.before == ordinal ? "1" : "0"}});
    EXPECT_EQ(rc, c.read == nullptr ? kFailed : kDone) << c.text;
    EXPECT_EQ(text(), c.read == nullptr ? std::string(c.text) : std::string(c.read)) << c.text;
  }
  fresh();
  another_language();
  EXPECT_EQ(on_range("tok_dict", "km/h", 0, 4), kDone);
  EXPECT_EQ(text(), "km/h");
}

// A dash run: any run of two or more, the long dash, or a hyphen glued to
// the character that lengthens it reads as a long dash (the run's end
// past that character); a single hyphen takes the short reading (before
// a digit, the minus); a token of no dash is none.
TEST_F(PortugueseText, ARunOfDashesOrTheLongDashIsALongDash) {
  // The dash at place 2, after a word; a comma after the run keeps the
  // long dash from making a phrase end of its own.
  const struct {
    const char* text;
    int32_t rc;
    int end;     // characters before the run's end (-1: the reading by name decides)
    bool minus;  // the short reading took it for a minus
  } cases[] = {
      {"x --, y", kDone, 4, false}, {"x —, y", kDone, 3, false}, {"x –-, y", kDone, 4, false},
      {"x ->, y", kDone, 4, false}, {"x -5", kDone, -1, true},   {"x a-5", kFailed, 2, false},
  };
  for (const auto& c : cases) {
    fresh();
    const int16_t plain = global("number_kind");
    EXPECT_EQ(on_range("hyphen", c.text, 2, 2), c.rc) << c.text;
    if (c.end >= 0) {
      EXPECT_EQ(chars_before(1), c.end) << c.text;
    }
    EXPECT_EQ(global("number_kind") == global("num_minus"), c.minus) << c.text;
    if (!c.minus) {
      EXPECT_EQ(global("number_kind"), plain) << c.text;
    }
  }
}

// The short dash, case by case: before a digit the number's minus unless a
// word's edge is there; between blanks a sentence separator; inside or
// before a word, before an ellipsis, after a word closed by its mark, or
// before the closing parenthesis, left as it stands.
TEST_F(PortugueseText, AShortDashIsAMinusAHyphenOrASeparator) {
  const struct {
    const char* text;
    int dash;  // the dash's place
    bool words;
    bool minus, separator;
  } cases[] = {
      {"x -5", 2, false, true, false}, {"x -5", 2, true, false, false},
      {"x - y", 2, true, false, true}, {"x -y", 2, true, false, false},
      {"x-y", 1, true, false, false},  {"x -...", 2, true, false, false},
      {"x, -) y", 3, true, false, false}, {"pré-, pós-", 3, true, false, false},
  };
  for (const auto& c : cases) {
    fresh();
    const std::string before = cp1252(c.text);
    EXPECT_EQ(on_range("shortdash", c.text, c.dash, c.dash + 1, {{"token_type", "0"}, {"punct_kind", "0"}}, c.words),
              kDone)
        << c.text;
    EXPECT_EQ(global("number_kind") == global("num_minus"), c.minus) << c.text;
    EXPECT_EQ(global("token_type") == global("tok_dash"), c.separator) << c.text;
    EXPECT_EQ(global("punct_kind"), c.separator ? 1 : 0) << c.text;
    if (!c.minus) {
      EXPECT_EQ(text(), c.text) << c.text << ": the dash left for the word rules";
    }
  }
  // A dash closed by a mark with no word before it is a sign of its own,
  // read by its name.
  fresh();
  EXPECT_EQ(on_range("shortdash", "x, -, y", 3, 4, {{"token_type", "0"}, {"punct_kind", "0"}}, true), kDone);
  EXPECT_NE(text(), "x, -, y");
  // At the sentence's start the word's edge is the sentence's own: the
  // dash is the minus there too, not left unread and lost.
  fresh();
  lay("-5 graus", true);
  set_ptr("sent_begin", after(0));
  EXPECT_EQ(run_quietly("shortdash", ptr_cell(0, after(0)), ptr_cell(1, after(1))), kDone);
  EXPECT_EQ(global("number_kind"), global("num_minus"));
  EXPECT_NE(text(), "-5 graus");
}

// The closing delimiters and punctuation are passed over in a run; a
// position before none stays where it is.
TEST_F(PortugueseText, TheSkipPassesPunctuationAndDelimiters) {
  const struct {
    const char* text;
    int to;
  } cases[] = {{".,\")x", 4}, {"!»”]x", 4}, {"'x", 1}, {"x", 0}, {"5.", 0}};
  for (const auto& c : cases) {
    fresh();
    EXPECT_EQ(moved(c.text), c.to) << c.text;
  }
}

// The tokenizer cuts a word longer than a token where the call's count
// reaches the token length (100); the rest is left for the next call.
TEST_F(PortugueseText, ALongWordIsCutIntoTokensOf100) {
  EXPECT_EQ(global("token_length_limit"), 100);
  write_input(std::string(250, 'x').c_str());
  EXPECT_EQ(run_quietly("gettok"), kDone);
  EXPECT_EQ(text(), std::string(100, 'x'));
  EXPECT_EQ(global("token_cut"), 1);
}

// The sentence reset puts the sentence's start mark at the chart's start,
// wherever the sentence before left it.
TEST_F(PortugueseText, TheSentenceResetPutsTheStartMarkAtTheChartsStart) {
  lay("Sim. Banco X");
  set_ptr("sent_begin", after(5));
  ASSERT_NE(ptr("sent_begin"), ptr("chart_begin"));
  EXPECT_EQ(run_quietly("reset_sent_vars"), kDone);
  EXPECT_EQ(ptr("sent_begin"), ptr("chart_begin"));
}

// 40,000 characters in one input: the 16-bit counts of the characters
// read and normalized never wrap round to a negative count, and the text
// is read to its end.
TEST_F(PortugueseText, TheCountsHoldPastSixteenBits) {
  std::string text;
  while (text.size() < 40000) text += "Ab cd. ";
  write_input(text.c_str());
  rvm::LangScope scope(&rvm_lang_ptbr);
  testing::internal::CaptureStderr();
  int16_t lowest = 0, highest = 0;
  for (int call = 0; call < 20000 && global("input_exhausted") == 0; ++call) {
    rvm_lang_ptbr.proc_process_sentences(in_);
    const int16_t read = global("input_char_count"), normalized = global("normalized_char_count");
    lowest = std::min({lowest, read, normalized});
    highest = std::max(highest, read);
  }
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(rvmErrorThrown(in_), 0);
  EXPECT_EQ(global("input_exhausted"), 1);
  EXPECT_GE(lowest, 0);
  EXPECT_GT(highest, 0);
}

}  // namespace
}  // namespace text_test
