// The Canadian text stage on prepared charts, beside the French program
// where the two read alike or differ: the pause annotation cut into
// pieces and the pauses the readers and the phrases insert, carried on
// the Canadian phone fields; the character names; the Canadian
// abbreviations; the letter rewrites; the telephone numbers every
// Canadian text reads in the North-American grouping. Texts are written
// in UTF-8 and laid in the programs' Windows-1252.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Text/cp1252.h"
#include "Engine/Text/input_reading.h"
#include "tests/Engine/Languages/common/pause_mode.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/cp1252_text.h"
#include "tests/Engine/Languages/frfr61/text_chart.h"

namespace text_test {
namespace {

constexpr int32_t kFrance = 0x30000, kCanada = 0x30001;
constexpr int32_t kRead = 0, kFailed = pvv::kRuleFailed;

using french_test::cp1252;

using french_test::State;
using Canadian = program_test::ProgramOf<program_test::Of<kCanada>>;

// A started instance of either French program: the Canadian one unless a
// test asks for the other (on()).
class CanadianText : public french_test::TextChart<Canadian> {
 protected:
  void TearDown() override {
    rvm_set_generation_hooks(nullptr);
    TextChart::TearDown();
  }
  // The instance runs as a generation of the engine in the pause mode.
  void pause_mode(int16_t mode) { program_test::run_in_pause_mode(in_, kCanada, mode, request_, context_); }
  kavro61_request request_{};
  kavro61_generation context_{};
  // A fresh instance of the program of that dialect.
  void on(int32_t dialect) {
    TearDown();
    dialect_ = dialect;
    SetUp();
  }
  uint32_t cell_mark(int i) const { return pvv::load<uint32_t>(cells_ + 8 * i, 4); }
  // The words of the text's first sentence, each word token's letters,
  // lower-cased; what the rules said goes to *said.
  std::string first_sentence_words(const std::string& text, std::string* said) {
    *said = read_sentence(text.c_str());
    std::string words;
    for (uint32_t w : chart_tokens("word")) {
      words += words.empty() ? "" : " ";
      for (uint32_t ch : tokens_over(w, "inp")) words += token_value(ch, "inp", "name");
    }
    for (char& ch : words) {
      const auto b = static_cast<unsigned char>(ch);
      if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) ch = static_cast<char>(b + 0x20);
    }
    return words;
  }
  // A text and the words of its first sentence.
  struct Said {
    const char* text;
    const char* words;
  };
  // Both programs read each text's first sentence as its words (and, when
  // asked, read that sentence to its end).
  void both_read(std::initializer_list<Said> cases, bool to_its_end) {
    for (const int32_t dialect : {kFrance, kCanada}) {
      for (const Said& c : cases) {
        on(dialect);
        std::string said;
        EXPECT_EQ(first_sentence_words(cp1252(c.text), &said), cp1252(c.words))
            << std::hex << dialect << ": " << c.text << "\n" << said;
        if (to_its_end) {
          EXPECT_EQ(global("sentence_complete"), 1) << std::hex << dialect << ": " << c.text;
        }
      }
    }
  }
  // The phone stream's tokens with a field's value name each.
  std::vector<std::string> phone_values(const char* field) const {
    std::vector<std::string> out;
    for (uint32_t t : chart_tokens("phone")) out.push_back(token_value(t, "phone", field));
    return out;
  }
  std::vector<int32_t> phone_numbers(const char* field) const {
    std::vector<int32_t> out;
    for (uint32_t t : chart_tokens("phone")) out.push_back(token_field(t, "phone", field));
    return out;
  }
};

// ---- Pauses ---------------------------------------------------------------

// A pause annotation is cut into pieces of at most 32767 ms, a remainder
// below 3 raised to 3, each piece a pause phone of manner AP with its Ms
// token; 0 inserts nothing; the rate scales the length first on 64-bit
// products, so 300000 at rate factor 80 is 240000 and not a wrapped
// product; past 327670 the length is capped.
TEST_F(CanadianText, APauseAnnotationIsScaledAndCutIntoPieces) {
  const struct {
    const char* text;
    int rate;  // percent
    std::vector<int32_t> pieces;
  } cases[] = {
      {"p70000", 100, {32767, 32767, 4466}},
      {"p2", 100, {3}},
      {"p0", 100, {}},
      {"p400", 50, {200}},
      {"p300000", 80, {32767, 32767, 32767, 32767, 32767, 32767, 32767, 10631}},
      {"p400000", 100, std::vector<int32_t>(10, 32767)},
  };
  for (const auto& c : cases) {
    on(kCanada);
    rvm::set_int(in_, handle("rate_dur_factor"), rvm::Real(c.rate).word());
    lay(c.text);
    const uint32_t start = ptr_cell(0, after(0)), letter = ptr_cell(1, after(0));
    const uint32_t end = ptr_cell(2, after(static_cast<int>(std::string(c.text).size())));
    ASSERT_EQ(run_quietly("pause_anno", start, letter, end), kRead) << c.text;
    EXPECT_EQ(names("Ms"), c.pieces) << c.text << " at " << c.rate;
    EXPECT_EQ(phone_values("manner_of_artic"), std::vector<std::string>(c.pieces.size(), "AP")) << c.text;
  }
  on(kCanada);
  lay("x300");
  EXPECT_EQ(run_quietly("pause_anno", ptr_cell(0, after(0)), ptr_cell(1, after(0)), ptr_cell(2, after(4))),
            kFailed)
      << "another letter is another annotation";
}

// The pause between telephone groups: two markers on the input and a
// pause phone between them that carries its length in its duration, a
// field one place further on in the Canadian phone than in the French.
TEST_F(CanadianText, ANonPhrasePauseCarriesItsLengthInTheDuration) {
  for (int32_t dialect : {kFrance, kCanada}) {
    on(dialect);
    lay("ab");
    ASSERT_EQ(run_quietly("insert_non_phrase_pause", ptr_cell(0, after(1)), short_cell(1, 25)), kRead);
    EXPECT_EQ(phone_text(), "#") << std::hex << dialect;
    EXPECT_EQ(phone_numbers("duration"), std::vector<int32_t>{25}) << std::hex << dialect;
    EXPECT_EQ(letters().size(), 5u) << "the two markers between the letters";
  }
}

// A phrase boundary gets the pending phrase pause, which then returns to
// 150; the engine's pause mode 2 shortens it to 1 through the Canadian
// phone's duration field; none right after an annotation's pause, and
// none while the pending pause is 0.
TEST_F(CanadianText, APhrasePauseIsInsertedOnceAndTheDefaultComesBack) {
  for (int16_t mode : {0, 2}) {
    on(kCanada);
    pause_mode(mode);
    lay("ab");
    set_global("phr_pause", 400);
    ASSERT_EQ(run_quietly("insert_phrase_pause", ptr_cell(0, after(1)), ptr_cell(1, after(2))), kRead);
    EXPECT_EQ(phone_numbers("duration"), std::vector<int32_t>{mode == 2 ? 1 : 400}) << "pause mode " << mode;
    EXPECT_EQ(global("phr_pause"), 150);
  }

  on(kCanada);
  lay("p5 ab");
  ASSERT_EQ(run_quietly("pause_anno", ptr_cell(0, after(0)), ptr_cell(1, after(0)), ptr_cell(2, after(2))), kRead);
  set_global("phr_pause", 400);
  ASSERT_EQ(run_quietly("insert_phrase_pause", ptr_cell(0, after(2)), ptr_cell(1, after(3))), kRead);
  EXPECT_EQ(phone_values("manner_of_artic"), std::vector<std::string>{"AP"}) << "no second pause";
  EXPECT_EQ(global("phr_pause"), 150);

  on(kCanada);
  lay("ab");
  set_global("phr_pause", 0);
  ASSERT_EQ(run_quietly("insert_phrase_pause", ptr_cell(0, after(1)), ptr_cell(1, after(2))), kRead);
  EXPECT_EQ(phone_text(), "");
}

// A voice change at the very start of the text makes no pause.
TEST_F(CanadianText, AVoiceChangeAtTheStartMakesNoPause) {
  lay("ab");
  EXPECT_EQ(run_quietly("insert_voice_change_pause", ptr_cell(0, after(0)), ptr_cell(1, after(0))), kFailed);
  EXPECT_EQ(phone_text(), "");
}

// ---- Character names --------------------------------------------------------

// Each character by its name in either program, the Canadian names where
// Canada says them otherwise; a sign is not named while digits are
// spelled; the feminine ending of one goes onto the number word.
TEST_F(CanadianText, CharactersAreNamedTheCanadianWay) {
  const struct {
    const char* text;
    int k;
    State state;
    const char* france;  // "" when not named
    const char* canada;
  } cases[] = {
      {"x#", 1, {}, "x dièse", "x carré"},
      {"x\\", 1, {}, "x antislash", "x barre oblique inversée"},
      {"x@", 1, {{"email_reading", "addr_part"}}, "x arobase", "x a commercial"},
      {"x@", 1, {}, "x à", "x à"},
      {"xb", 1, {}, "x bé", "x bé"},
      {"km/", 2, {}, "km barre oblique", "km barre oblique"},
      {"x,", 1, {{"spell_mode", "1"}}, "", ""},
      // y opening the text before a verb is the pronoun of spoken Canadian
      // French, which says y for il (Y fait beau): no letter to name there.
      {"y fait", 0, {}, "i grec fait", ""},
      {"y a", 0, {}, "", ""},
      {"1", 0, {}, "un", "un"},
      {"1", 0, {{"number_kind", "num_hours"}}, "une", "une"},
      {"5¢", 1, {}, "5 cent", "5 cenne"},
  };
  for (const auto& c : cases)
    for (int32_t dialect : {kFrance, kCanada}) {
      on(dialect);
      const char* want = dialect == kCanada ? c.canada : c.france;
      const bool named = *want != 0;
      EXPECT_EQ(on_range("char_name", c.text, c.k, c.k + 1, c.state), named ? kRead : kFailed) << c.text;
      EXPECT_EQ(text(), named ? want : c.text) << c.text << " in 0x" << std::hex << dialect;
    }
  // A capital's name keeps the capital on its first character.
  on(kCanada);
  ASSERT_EQ(on_range("char_name", "xB", 1, 2), kRead);
  EXPECT_EQ(text(), "x bé");
  EXPECT_EQ(inp_field(2, "letcase"), value("inp", "letcase", "upper"));
}

// ---- Money --------------------------------------------------------------

// The dollar's hundredth is the cenne in Canada, after an amount of cents
// alone and as the name of its sign: the letter rules read the French
// word cents as the plural of the number, and 0,05 $ or 5 ¢ was said as
// five hundred. France keeps its cents; a sub-unit after the dollars has
// no name in either.
TEST_F(CanadianText, TheDollarsHundredthIsSaidAsTheCoinAndNotAsAHundred) {
  const struct {
    const char* text;
    const char* words;  // a cent word is France's, then Canada's
    const char* france;
    const char* canada;
    const char* france_said = nullptr;  // France's printout where its word is not the number's
  } cases[] = {
      {"Il paie 0,05 $ ici.", "il paie cinq %s ici", "cents", "cennes"},
      {"Il paie 0,99 $.", "il paie quatre vingt dix neuf %s", "cents", "cennes"},
      // One cent is counted once, and the cenne is feminine.
      {"Il paie 0,01 $.", "il paie %s", "un cent", "une cenne"},
      {"Il paie 0,21 $.", "il paie %s", "vingt et un cents", "vingt et une cennes"},
      // The sign after its amount counts cennes as the amount does: plural
      // from two, une after one; France counts centimes (its name, cent,
      // made 25 ¢ two thousand five hundred).
      {"Il paie 25 ¢ ici.", "il paie vingt cinq %s ici", "centimes", "cennes", "`[s0'a~'Nt1im]"},
      {"Il paie 1 ¢ ici.", "il paie %s ici", "un centime", "une cenne", "`[s0'a~'Nt1im]"},
      // So do a tariff's cts after their amount (spelled).
      {"Il paie 9 cts/min.", "il paie neuf %s par minute", "centimes", "cennes", "`[s0'a~'Nt1im]"},
      {"Il paie 5,50 $.", "il paie cinq dollars cinquante", "", ""},
  };
  // The word as the printout says it: the number's s a~, the coin's s E n.
  const char* const said_as[] = {"`[s1'a~'", "`[s1En]"};
  for (const auto& c : cases)
    for (int32_t dialect : {kFrance, kCanada}) {
      on(dialect);
      const bool canada = dialect == kCanada;
      std::string want = c.words;
      if (const std::size_t at = want.find("%s"); at != std::string::npos)
        want.replace(at, 2, canada ? c.canada : c.france);
      std::string said;
      EXPECT_EQ(sentence_words(cp1252(c.text).c_str(), &said), want) << std::hex << dialect << ": " << c.text
                                                                      << "\n" << said;
      const std::string printed = printout();
      if (*c.canada == 0) continue;
      const char* const form = canada || c.france_said == nullptr ? said_as[canada ? 1 : 0] : c.france_said;
      EXPECT_NE(printed.find(form), std::string::npos) << c.text << ": " << printed;
      EXPECT_EQ(printed.find(said_as[canada ? 0 : 1]), std::string::npos) << c.text << ": " << printed;
    }
}

// The US dollar's cents alone keep its nationality, agreeing with the
// coin, whether US stands before the sign or after it (0,74 $ US left
// the sign alone and spelled US after it).
TEST_F(CanadianText, TheUSDollarsCentsAloneKeepTheNationality) {
  // The nationality as the printout says it: France's américains, ending
  // in its nasal vowel, Canada's américaines, in E n.
  const char* const nationality[] = {"`[2am0er0ik1'E~'", "`[2am0er0ik1En]"};
  for (const char* text : {"Il paie 0,74 $ US ici.", "Il paie 0,74 $US ici.", "Il paie 0,74 US$ ici."})
    for (int32_t dialect : {kFrance, kCanada}) {
      on(dialect);
      std::string said;
      sentence_words(cp1252(text).c_str(), &said);
      const std::string printed = printout();
      EXPECT_NE(printed.find(nationality[dialect == kCanada ? 1 : 0]), std::string::npos)
          << std::hex << dialect << ": " << text << ": " << printed;
      // The S of US is not spelled.
      EXPECT_EQ(printed.find("Es]"), std::string::npos) << text << ": " << printed;
    }
}

// ---- Abbreviations ------------------------------------------------------

// The Canadian dictionary: the abbreviations of Canadian addresses and
// units, the units only after a number (or a slash), the month or the
// day by the number before, the era or the avenue by the text after, the
// saint before a name. The period stays for the trailing period rule,
// marked as ending no sentence after a title or a street before its name,
// and as a unit's after a unit read by the number or slash before it.
TEST_F(CanadianText, CanadianAbbreviationsExpandInTheirContext) {
  const struct {
    const char* text;
    int letters;           // the abbreviation's letters, from the start
    const char* before;    // the kind of the token before (a global's name), "" none
    const char* expanded;  // "" when not expanded
    bool ends_none = false;  // its period ends no sentence (a title, a street before its name)
    bool unit = false;       // its period is a unit's
  } cases[] = {
      {"boul. Saint-Laurent", 4, "", "boulevard. Saint-Laurent", true},
      {"app. 4", 3, "", "appartement. 4"},
      {"C.P. 6128", 3, "", "case postale. 6128"},
      {"N.-É.", 4, "", "nouvelle-écosse."},
      {"Î.-P.-É.", 7, "", "île-du-prince-édouard."},
      {"téléc.", 5, "", "télécopieur."},
      {"M. Tremblay", 1, "", "monsieur. Tremblay", true},
      {"pi.", 2, "tt_number", "pieds.", false, true},
      {"pi.", 2, "tt_slash", ""},
      {"pi.", 2, "", ""},
      {"h.", 1, "tt_slash", "heure.", false, true},
      {"h.", 1, "tt_spelled", ""},
      {"mar.", 3, "tt_number", "mars."},
      {"mar. 3", 3, "", "mardi. 3"},
      {"av. J.-C.", 2, "", "avant. J.-C.", true},  // the era's name follows in the sentence
      {"apr. J.-C.", 3, "", "après. J.-C.", true},
      {"J.-C.", 4, "", "jésus-christ."},
      {"É.-U.", 4, "", "états-unis."},
      {"av. du Parc", 2, "", "avenue. du Parc", true},
      {"p. ex.", 1, "", "par. ex."},
      {"p. 12", 1, "", "page. 12"},
      {"P. EX.", 1, "", "par. EX."},  // in capitals too (the letter was named)
      {"P. 12", 1, "", "page. 12"},
      {"p.", 1, "", ""},
      {"art. 5", 3, "", "article. 5"},
      {"art.", 3, "", ""},
      {"vs. Lyon", 2, "", "versus. Lyon", true},
      {"sept. 2020", 4, "", "septembre. 2020"},
      {"sept...", 4, "", ""},
      {"mer.", 3, "", ""},  // its period ends the text: the sea
      {"mer. 3", 3, "", "mercredi. 3"},
      {"S. Jean", 1, "", "saint. Jean", true},
      {"S. jean", 1, "", ""},
      {"P. Dupont", 1, "", ""},  // the French father's title
      {"dépt.", 4, "", ""},
      {"succ. Centre-ville", 4, "", "succursale. Centre-ville", true},
      {"Qué.", 3, "", "québec."},
      {"T.N.-O.", 6, "", "territoires du nord-ouest."},
      {"inc.", 3, "", "incorporée."},
      {"Enr.", 3, "", "enregistrée."},
      {"Dre. Lavoie", 3, "", "docteure. Lavoie", true},
      {"Dres. Roy", 4, "", "docteures. Roy", true},
      {"bur. 200", 3, "", "bureau. 200"},
      {"aut. 20", 3, "", "autoroute. 20"},
      // Everyday abbreviations and units the French dictionary has too.
      {"no. 5", 2, "", "numéro. 5"},
      {"no.", 2, "", ""},  // the text's last no, closed by the input's period: the word
      {"op. cit.", 2, "", "opere. cit.", true},
      {"op. Il", 2, "", ""},
      {"éd. Gallimard", 2, "", "édition. Gallimard", true},
      {"s.", 1, "tt_number", "secondes.", false, true},  // after an ordinal the century
      {"m.", 1, "tt_number", "mètres.", false, true},
      {"l.", 1, "", ""},
      // An address written in capitals.
      {"SUCC. CENTRE-VILLE", 4, "", "succursale. CENTRE-VILLE", true},
      {"APP. 5", 3, "", "appartement. 5"},
      {"BOUL. RENÉ-LÉVESQUE", 4, "", "boulevard. RENÉ-LÉVESQUE", true},
  };
  for (const auto& c : cases) {
    on(kCanada);
    lay(c.text);
    if (*c.before != 0) set_global("prev_token_kind", global(c.before));
    const bool expanded = *c.expanded != 0;
    EXPECT_EQ(run_quietly("fren_abbr", ptr_cell(0, after(0)), ptr_cell(1, after(c.letters))),
              expanded ? kRead : kFailed)
        << c.text;
    EXPECT_EQ(text(), expanded ? c.expanded : c.text) << c.text;
    EXPECT_EQ(global("abbr_sent_flag"), c.ends_none ? global("abbr_flag_on") : c.unit ? global("abbr_flag_unit") : 0)
        << c.text;
  }
}

// An address and a business's name through the sentence loop: the post
// office's abbreviation before its name ends no sentence, and the legal
// form and the province are said, not read as words of their letters.
TEST_F(CanadianText, ACanadianAddressIsReadInOneSentence) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"Écrivez à C.P. 6128, succ. Centre-ville, Montréal.",
       "écrivez à case postale six mille cent vingt huit succursale centre ville montréal"},
      {"Dupont inc. ferme.", "dupont incorporée ferme"},
      {"Il vit aux T.N.-O. depuis.", "il vit aux territoires du nord ouest depuis"},
      {"Rome date de 753 av. J.-C. selon lui.",
       "rome date de sept cent cinquante trois avant jésus christ selon lui"},
      {"En 52 apr. J.-C. il part.", "en cinquante deux après jésus christ il part"},
      // The office and the highway of an address, a woman doctor's title
      // and the legal form written without its period.
      {"Au bur. 200 près de l'aut. 20.", "au bureau deux cents près de l autoroute vingt"},
      {"La Dre. Lavoie arrive.", "la docteure lavoie arrive"},
      {"Gagnon ltée ferme.", "gagnon limitée ferme"},
      {"Il vit à l'Î.-P.-É. depuis.", "il vit à l île du prince édouard depuis"},
      {"Laval (QC) H7N 2B3.", "laval québec ache sept ène deux bé trois"},
      {"C.P. 12, SUCC. CENTRE-VILLE, LAVAL.", "case postale douze succursale centre ville laval"},
      // A street's direction after its name (the letter was read); before
      // a capitalised name a letter stays an initial.
      {"Au 1200 boul. René-Lévesque O. à Montréal.",
       "au mille deux cents boulevard rené lévesque ouest à montréal"},
      {"Au 50 rue Sherbrooke E., puis au 10 av. du Parc O.",
       "au cinquante rue sherbrooke est puis au dix avenue du parc ouest"},
      {"Au 8 rue Jean E. Tremblay.", "au huit rue jean e tremblay"},
      // The boulevard without its period before a name (bé dé was said);
      // after a feminine determiner the comic.
      {"Au 15 bd Voltaire, une bd Astérix, cette bd.",
       "au quinze boulevard voltaire une bande dessinée astérix cette bande dessinée"},
      // A folder's name after a backslash (escaped as the voice hands a
      // typed one over) is no apartment (appartement was read); in an
      // address app. stays one.
      {"Ouvrez le dossier \\\\\\\\ App.", "ouvrez le dossier barre oblique inversée app"},
      {"Au 12 rue Main, app. 3.", "au douze rue main appartement trois"},
  };
  for (const auto& c : cases) {
    std::string said;
    EXPECT_EQ(sentence_words(cp1252(c.text).c_str(), &said), cp1252(c.words)) << c.text << "\n" << said;
    EXPECT_EQ(global("sentence_complete"), 1) << c.text;
  }
}

// The lawyer's title before a capitalised name: its i carries the
// circumflex as an accent of the letter in Canada; France writes the
// plain i its letter rewrites leave of an î (an î put in after them was
// read as a letter apart from the a). The plural title is no title where it
// opens an intonation phrase or follows one of its characters.
TEST_F(CanadianText, TheLawyersTitleCarriesItsCircumflexAsAnAccent) {
  const int circ = value("inp", "accent", "circ");
  ASSERT_EQ(on_range("fren_abbr", "Me Roy", 0, 2), kRead);
  EXPECT_EQ(text(), "maitre Roy");
  EXPECT_EQ(inp_field(2, "accent"), circ);
  EXPECT_NE(inp_field(1, "accent"), circ);
  EXPECT_NE(inp_field(3, "accent"), circ);
  on(kFrance);
  ASSERT_EQ(on_range("fren_abbr", "Me Roy", 0, 2), kRead);
  EXPECT_EQ(text(), "maitre Roy");
  EXPECT_NE(inp_field(2, "accent"), circ);

  for (const char* refused : {"Me roy", "Me"}) {
    on(kCanada);
    EXPECT_EQ(on_range("fren_abbr", refused, 0, 2), kFailed) << refused;
    EXPECT_EQ(text(), refused);
  }
  // Mes after a word: a title where no phrase opens; at a phrase's start
  // and after a slash, none.
  const struct {
    const char* text;
    bool phrase_opens;
    bool expanded;
  } plural[] = {
      {"et Mes Roy", false, true},
      {"et Mes Roy", true, false},
      {"et/Mes Roy", false, false},
  };
  for (const auto& c : plural) {
    on(kCanada);
    lay(c.text);
    insert_word(after(0), after(2));
    insert_word(after(3), after(6));
    if (c.phrase_opens) insert_short("inton_phr", after(3), after(10), 1);
    EXPECT_EQ(run_quietly("fren_abbr", ptr_cell(0, after(3)), ptr_cell(1, after(6))), c.expanded ? kRead : kFailed)
        << c.text;
    EXPECT_EQ(text(), c.expanded ? "et maitres Roy" : c.text) << c.text;
  }
  on(kCanada);
  lay("Mes Roy");
  ASSERT_EQ(run_quietly("fren_abbr", ptr_cell(0, after(0)), ptr_cell(1, after(3))), kRead)
      << "with no word before it, the plural title opens the text";
  EXPECT_EQ(text(), "maitres Roy");
  EXPECT_EQ(inp_field(2, "accent"), circ);
}

// Through the sentence loop: the lawyer's title before a name, written
// with its period or without (as Quebec writes it), is said and keeps
// the name in its sentence; its period had hidden the name, so that the
// title was read as the pronoun and its period ended the sentence. Before
// a small letter it stays the pronoun.
TEST_F(CanadianText, TheLawyersTitleIsSaidBeforeANameInRunningText) {
  const struct {
    const char* text;
    const char* words;  // the words of the first sentence
  } cases[] = {
      {"Me. Bouchard plaide.", "maitre bouchard plaide"},
      {"Me Bouchard plaide.", "maitre bouchard plaide"},
      {"Parlez à Me. Roy ce soir.", "parlez à maitre roy ce soir"},
      {"Mes. Roy et Côté plaident.", "maitres roy et côté plaident"},
      {"Me voici.", "me voici"},
  };
  for (const auto& c : cases) {
    std::string said;
    EXPECT_EQ(sentence_words(cp1252(c.text).c_str(), &said), cp1252(c.words)) << c.text << "\n" << said;
    EXPECT_EQ(global("sentence_complete"), 1) << c.text;
  }
}

// A title before a name keeps the name in its sentence, written with its
// period or without, in both programs: the token dictionary reads the
// title without a period and leaves one with its period to the
// abbreviation dictionary, whose titles end no sentence. A title's period
// at the text's end still ends it, and the token dictionary still reads
// a title whose period does not end the word.
TEST_F(CanadianText, ATitleBeforeANameKeepsItInTheSentence) {
  both_read(
      {
      {"Dr. Dupont arrive.", "docteur dupont arrive"},
      {"Dr Dupont arrive.", "docteur dupont arrive"},
      {"Mme. Martin arrive.", "madame martin arrive"},
      {"Mme Martin arrive.", "madame martin arrive"},
      {"Mlle. Roy arrive.", "mademoiselle roy arrive"},
      {"Pr. Durand arrive.", "professeur durand arrive"},
      {"Mgr. Tremblay arrive.", "monseigneur tremblay arrive"},
      {"Mmes. Roy et Côté arrivent.", "mesdames roy et côté arrivent"},
      {"Drs. Roy et Côté arrivent.", "docteurs roy et côté arrivent"},
      {"M. Dupont arrive.", "monsieur dupont arrive"},
      {"St. Jean arrive.", "saint jean arrive"},
      {"Le Dr.Dupont arrive.", "le docteur dupont arrive"},
      {"Je vois le Dr.", "je vois le docteur"},
      {"Je vois Mme.", "je vois madame"},
      {"Il est parti. Elle reste.", "il est parti"},
      },
      true);
}

// A word that can be an abbreviation after a one-letter word is judged by
// the token being read, not the one before: "a" and a lone letter are
// said by name, and the sentence test took "sept." after them for a
// spelled token's period, so it read September and ran on into the next
// sentence. A lone letter's own period still keeps an initial's name in
// its sentence, but not where a word names the letter before it, nor
// before a word that begins no name.
TEST_F(CanadianText, AnAbbreviationAfterAOneLetterWordEndsItsSentence) {
  both_read(
      {
      {"Il a sept. Il part.", "il a sept"},
      {"Il a art. Il part.", "il a art"},
      {"Le b sept. Il part.", "le bé sept"},
      {"Il y a la mer. Il part.", "il y a la mer"},
      {"Il voit J. Dupont.", "il voit ji dupont"},
      {"Il voit J. Le Pen.", "il voit ji le pen"},
      {"Voir M. Le Maire.", "voir monsieur le maire"},
      {"La lettre A. Le reste.", "la lettre a"},
      {"Le plan B. Puis rien.", "le plan bé"},
      {"Il voit un A. Il part.", "il voit un a"},
      {"Le 3 sept. il part.", "le trois septembre il part"},
      },
      false);
}

// A unit read by the number before it ends its sentence with its period
// before a capital, in both programs, the text handed over as the
// engine's input step leaves it: that step doubles the blank after a lone
// letter's period, as after an initial, and the doubled blank kept the
// capital in the sentence ("Il a 5 s. Puis il part." was one sentence,
// Puis said as a name). Before a small letter the unit's sentence goes
// on, and an initial or a title keeps its name in the sentence.
TEST_F(CanadianText, AUnitsPeriodEndsItsSentenceBeforeACapital) {
  const struct {
    const char* text;
    const char* words;  // the words of the first sentence
  } cases[] = {
      {"Il a 5 s. Puis il part.", "il a cinq secondes"},
      {"Il a 5 m. Puis il part.", "il a cinq mètres"},
      // After a span's hours the m. is its minutes, with its period too.
      {"Il a couru 2h 15m. Puis il part.", "il a couru deux heures quinze minutes"},
      {"Il a 5 g. Puis il part.", "il a cinq grammes"},
      {"Il a bu 2 l. Puis il part.", "il a bu deux litres"},
      {"Il a 5 min. Puis il part.", "il a cinq minutes"},
      {"Il a 5 kg. Puis il part.", "il a cinq kilogrammes"},
      {"Au XIXe s. Puis il part.", "au dix neuvième siècle"},
      {"La corde fait 5 m. de long.", "la corde fait cinq mètres de long"},
      {"Au XIXe s. et après.", "au dix neuvième siècle et après"},
      {"Il part 5 min. plus tard.", "il part cinq minutes plus tard"},
      {"Il voit J. Dupont.", "il voit ji dupont"},
      {"Il voit M. Dupont.", "il voit monsieur dupont"},
      {"Le 3 M. Dupont vient.", "le trois monsieur dupont vient"},
      // An author's initial before the work's year (monsieur was read).
      {"Voir Tremblay, M. (2021) ici.", "voir tremblay ème deux mille vingt et un ici"},
      // M after an amount with no name after it is the million (vingt
      // monsieur was read).
      {"Il a 3 M de plus.", "il a trois millions de plus"},
      {"Il a 20M.", "il a vingt millions"},
  };
  for (const int32_t dialect : {kFrance, kCanada}) {
    for (const auto& c : cases) {
      char* handed = nullptr;
      int64_t* offsets = nullptr;
      std::size_t length = 0;
      // French keeps the doubled blank after a lone letter's period.
      ASSERT_EQ(english_input(c.text, std::strlen(c.text), 0, 0, 1, &handed, &offsets, &length), 0) << c.text;
      const std::string text(handed, length);
      std::free(handed);
      std::free(offsets);
      on(dialect);
      std::string said;
      EXPECT_EQ(first_sentence_words(text, &said), cp1252(c.words)) << std::hex << dialect << ": " << c.text << "\n"
                                                                     << said;
      EXPECT_EQ(global("sentence_complete"), 1) << std::hex << dialect << ": " << c.text;
    }
  }
}

// A unit written as one letter is its unit's name after an amount and
// the letter elsewhere; a degree sign joined to its scale's letter names
// the scale, and a power's sign the square or cubic unit ("cent ème",
// "trois elle", "degré cé" and "ème au carré" were read). Both programs
// read them alike.
TEST_F(CanadianText, AOneLetterUnitOrADegreeIsNamedAfterAnAmount) {
  both_read(
      {
      {"Il a couru 100 m hier.", "il a couru cent mètres hier"},
      {"Il a bu 0,3 l de lait.", "il a bu zéro virgule trois litre de lait"},
      {"Il faut 5 g de sel.", "il faut cinq grammes de sel"},
      {"Il fait -5 °C ce soir.", "il fait moins cinq degrés celsius ce soir"},
      // A water's hardness in French and German degrees (the letters were
      // spelled).
      {"Eau à 15 °f, 1 °fH et 8 °dGH.", "eau à quinze degrés français un degré français et huit degrés allemands"},
      {"Il fait 98°F ce soir.", "il fait quatre vingt dix huit degrés fahrenheit ce soir"},
      {"Position 47°12' N.", "position quarante sept degrés douze minutes nord"},
      {"Le m est muet.", "le ème est muet"},
      {"Il a 20 m² et 3 m³.", "il a vingt mètres carrés et trois mètres cubes"},
      },
      false);
}

// Canada's feet and inches written without a period after their number
// (the constant pi was read, po said as a word), one in the singular and the x between two lengths fois;
// France keeps the constant, its x fois after a count, and so does Canada with no number before it.
TEST_F(CanadianText, CanadaCountsFeetWhereFranceKeepsTheConstant) {
  const struct {
    const char* text;
    const char* france;
    const char* canada;
  } cases[] = {
      {"Pièce de 12 pi x 14 pi, 1 pi.", "pièce de douze pi fois quatorze pi un pi",
       "pièce de douze pieds fois quatorze pieds un pied"},
      {"Le nombre pi vaut 3,14.", "le nombre pi vaut trois virgule quatorze",
       "le nombre pi vaut trois virgule quatorze"},
      // Its inches likewise (po was said as a word), and the x between them.
      {"Colis 30 po x 20 po, 1 po.", "colis trente po fois vingt po un po",
       "colis trente pouces fois vingt pouces un pouce"},
      {"Le po est là.", "le po est là", "le po est là"},
      // A fridge's cubic feet (pi au cube was said).
      {"Frigo 18 pi³, 1 pi³.", "frigo dix huit pi au cube un pi au cube", "frigo dix huit pieds cubes un pied cube"},
  };
  for (const auto& c : cases)
    for (int32_t dialect : {kFrance, kCanada}) {
      on(dialect);
      std::string said;
      EXPECT_EQ(first_sentence_words(cp1252(c.text), &said), cp1252(dialect == kCanada ? c.canada : c.france))
          << std::hex << dialect << ": " << c.text << "\n" << said;
    }
}

// The short forms of references, scores and forecasts, in both programs:
// the paragraph of a text of law before its number and the others after
// et (each period ended the sentence, al read as a word), confer with its
// capital (spelled, its period ending the sentence), the pages before
// their numbers (spelled, ending it too), a score's points after their
// number (spelled), and a forecast's minimum and a timetable's minutes
// without a period (min read as a word, min. ending the sentence). Where
// no sentence follows, the period after et al. or the points may end it;
// "al." and "pp." alone stay the letters. The edition before its
// publisher and "op. cit." keep their sentence (each ended it), but a
// subject pronoun after the edition opens the next one; s. after a
// number is the seconds (read as the century; after an ordinal it is
// that), the number before it feminine as seconde; and a lone "no"
// is the word, also with a period, as the input step closes a text's last
// word (it was read numéro).
TEST_F(CanadianText, ReferencesScoresAndForecastsReadTheirShortForms) {
  both_read(
      {
      {"Voir l'art. 5, al. 2 du code.", "voir l' article cinq alinéa deux du code"},
      {"Dupont et al. ont vu.", "dupont et alii ont vu"},
      {"Dupont et al. (2020) ont vu.", "dupont et alii deux mille vingt ont vu"},
      {"Cf. Dupont, p. 3.", "confer dupont page trois"},
      {"Lyon a 45 pts, Lille 1 pt.", "lyon a quarante cinq points lille un point"},
      {"Dupont et al. Il part.", "dupont et alii"},
      {"Il a 45 pts. Puis rien.", "il a quarante cinq points"},
      {"Le mot al. Il part.", "le mot al"},
      {"Voir pp. 12-14 du livre.", "voir pages douze tiret quatorze du livre"},
      {"Voir les pp. Puis rien.", "voir les pé pé"},
      {"Les pts forts.", "les pé té esse forts"},
      {"Vendredi, min. -3 °C, max. 5 °C.", "vendredi minimum moins trois degrés celsius maximum cinq degrés celsius"},
      // With their capital, opening the line before their amount (the
      // name Max was read, its period ending the sentence); before
      // anything else the name.
      {"Max. 3 °C, min. -12 °C.", "maximum trois degrés celsius minimum moins douze degrés celsius"},
      {"Min. -12 °C la nuit.", "minimum moins douze degrés celsius la nuit"},
      {"J'ai vu Max. Il part.", "j' ai vu max"},
      // Before a bracket and a formula's lone capital the period ends no
      // sentence (it was cut there); before a word's capital it does.
      {"Bagage de 158 cm max. (L + l + H) admis.",
       "bagage de cent cinquante huit centimètres maximum elle plus elle plus ache admis"},
      {"Il fait 20 °C max. (Au nord il pleut.)", "il fait vingt degrés celsius maximum"},
      // A job ad's experience before its years (its period ended the
      // sentence), and a chat's appointment (spelled).
      {"Poste à Lyon, exp. 5 ans min.", "poste à lyon expérience cinq ans minimum"},
      // A listing's bedrooms, rooms and cars after their number (spelled,
      // or the Canadian chemin); p. before a number stays the page.
      {"Maison 4 ch., 6 p., 2 voit., selon exp.",
       "maison quatre chambres six pièces deux voitures selon expérience"},
      // After the years and their de too, and with its capital before its
      // years (the letters were read); after a date and its de the expiry
      // (expérience was read).
      {"Bac+2 et 2-3 ans d'exp., Exp. 5 ans, date d'exp. 2027.",
       "bac plus deux et deux à trois ans d' expérience expérience cinq ans date d' expiration deux mille vingt sept"},
      // Before a card's month and its slash the expiry too (expérience was
      // read).
      {"Carte Visa, exp. 09/29.", "carte visa expiration zéro neuf barre oblique vingt neuf"},
      {"Studio 1 p., 1 ch. et 1 voit.", "studio une pièce une chambre et une voiture"},
      {"Villa 21 ch. Libre.", "villa vingt et une chambres"},
      // A hotel's room and its kind with no number before it (the road's
      // chemin was read, dbl spelled).
      {"Réservation ch. dbl avec vue, lit dbl.", "réservation chambre double avec vue lit double"},
      // A court's chamber likewise (the letters were spelled and the period
      // cut the sentence).
      {"Renvoi devant la ch. correctionnelle.", "renvoi devant la chambre correctionnelle"},
      // Before its kind written short too, which then says only the kind
      // (chambre was said twice).
      {"La ch. crim. et la 1re ch. civ. ont jugé.", "la chambre criminelle et la première chambre civile ont jugé"},
      // A ski report's temperature written short (té degré was said).
      {"T° mini -12 °C.", "température mini moins douze degrés celsius"},
      {"Sans exp. ni diplôme.", "sans expérience ni diplôme"},
      // A classified ad's condition and price, a rent's charges after its
      // month, land in hectares, two days' short forms joined by a hyphen
      // (the sentence was cut after lun), a chat's short greetings.
      {"Vélo TBE, 120 € à déb.", "vélo très bon état cent vingt euros à débattre"},
      {"Loue T3, 950 €/mois HC.", "loue té trois neuf cent cinquante euros par mois hors charges"},
      {"Un feu a brûlé 200 ha et 1 ha.", "un feu a brûlé deux cents hectares et un hectare"},
      // A power bill's two rates with the slash between them; HC alone
      // after a rent stays its charges.
      {"Option HP/HC, loyer 800 € HC.", "option heures pleines heures creuses loyer huit cents euros hors charges"},
      // The charges right after the rent's word too, a listing's free date
      // (its letters were read and its period ended the sentence) and a
      // European patent's letters (read as a word).
      {"Loyer HC 720 €, dispo. de suite, brevet EP 12.",
       "loyer hors charges sept cent vingt euros disponible de suite brevet e pé douze"},
      // A menu's supplement and a tide's coefficient (their letters were
      // read and their period ended the sentence), and a garage bill's
      // labour in capitals (read as a word); after a number MO stays the
      // megabytes.
      {"Suppl. fromage, marée (coef. 95), 3 h de MO, DISQUE 2 MO.",
       "supplément fromage marée coefficient quatre vingt quinze trois heures de ème o disque deux mégaoctets"},
      // A rental's extra person or bed agrees with the word before
      // (supplément was read, and pers. spelled with its period ending the
      // sentence).
      {"Chambre 80 $, pers. suppl. 15 $, lit suppl., 2 pers. suppl.",
       "chambre quatre vingts dollars personne supplémentaire quinze dollars lit supplémentaire deux personnes "
       "supplémentaires"},
      // A project's development, small or opening its line (its letters
      // were read and its period ended the sentence).
      {"Projet en dév. depuis mai, Dév. durable.", "projet en développement depuis mai développement durable"},
      // Before its code a reference's period ends no sentence (it did
      // before the capitals); before a word it still may.
      {"Colis (réf. ABC12) en route.", "colis référence a bé cé douze en route"},
      {"Voir la réf. Puis rien.", "voir la référence"},
      // So does a part's lone capital (the sentence was cut before it).
      {"Vis (réf. A) x 16, chevilles (réf. B) x 16.", "vis référence a fois seize chevilles référence bé fois seize"},
      // So do two capitals a blank from its digits, the digits after a
      // leading zero's group said one by one with it (cent douze was read).
      {"Voir réf. PD 075 112.", "voir référence pé dé zéro sept cinq un un deux"},
      {"Voir réf. RH-2027-014.", "voir référence erre ache deux mille vingt sept tiret zéro un quatre"},
      // An article before a code's letter and number, as in France (art was
      // read and its period cut the sentence); before a word it is the art.
      {"Voir l'art. L. 121-1 du code.", "voir l' article elle cent vingt et un tiret un du code"},
      {"Amende (art. R417-10 du code).", "amende article erre quatre cent dix sept tiret dix du code"},
      {"J'aime l'art. Il part.", "j' aime l' art"},
      {"Voir réf. PD. Puis rien.", "voir référence"},
      {"Code 0123 4567, 007 et 01 234.",
       "code zéro un deux trois quatre cinq six sept zéro zéro sept et zéro un deux cent trente quatre"},
      // A car's consumption (its letters were read and its period ended
      // the sentence) and a camera's megapixels (spelled), one in the
      // singular.
      {"Conso. mixte 5,2 l/100 km, la conso. baisse, capteur 24 Mpx et 1 Mpx.",
       "consommation mixte cinq virgule deux litres aux cent kilomètres la consommation baisse capteur vingt quatre "
       "mégapixels et un mégapixel"},
      // A lens's diameter and a battery's ampere-hours, before the next
      // sentence too (the letters were read as words).
      {"Lentille diam. 14,2, pile 70 Ah. Puis rien.",
       "lentille diamètre quatorze virgule deux pile soixante dix ampères heures"},
      {"Tasse de 8 oz, 1 oz, bateau de 150 CV.", "tasse de huit onces une once bateau de cent cinquante chevaux"},
      {"DEC ou Bac +5 min. et 3 min. de pause.", "dec ou bac plus cinq minimum et trois minutes de pause"},
      // An aquarium's gallons (gal was read as a word), a price's each
      // (chambres was read) and a hockey player's assist, feminine (un passe).
      {"Aquarium 20 gal, 1 gal, pneus 189,99 $ ch., Suzuki 1 passe.",
       "aquarium vingt gallons un gallon pneus cent quatre vingt neuf dollars quatre vingt dix neuf chacun suzuki "
       "une passe"},
      // An order's quantity and pieces, an advert's delivery and pay (qté
      // and the letters read as words, the periods ending the sentence).
      {"Qté min. 50 pcs, 1 pcs, livr. offerte, rém. selon profil, Dispo. demain.",
       "quantité minimum cinquante pièces une pièce livraison offerte rémunération selon profil disponible demain"},
      // A course's level, a programme's repeat and a plant's height before
      // its number (the letters were read, the periods ending the
      // sentence); en haut stays the word.
      {"Stage niv. 2, rediff. à 23h, Niv. débutant, haut. 1,5 m, vu d'en haut.",
       "stage niveau deux rediffusion à vingt trois heures niveau débutant hauteur un virgule cinq mètre vu d' en "
       "haut"},
      // A plant label's h. before its number, with nothing before it (ache
      // was said); after its number the hours.
      {"Bambou, h. 3-4 m, ouvert 24 h. 30 personnes.",
       "bambou hauteur trois à quatre mètres ouvert vingt quatre heures"},
      // A repair quote's labour (monsieur o was read).
      {"Garantie pièces et M.O. incluses.", "garantie pièces et main d' œuvre incluses"},
      // A catalogue's edition revised and enlarged (the letters were read
      // and the period ended the sentence); before a capital it ends there.
      {"La 2e éd. rev. et augm., 1998.",
       "la deuxième édition revue et augmentée mille neuf cent quatre vingt dix huit"},
      {"La 2e éd. rev. Elle est bonne.", "la deuxième édition revue"},
      // A catalogue's illustrations (ill was read as a word).
      {"Un livre de 320 p., ill. en couleur.", "un livre de trois cent vingt pages illustrations en couleur"},
      // A refund (remb was read as a word and the period cut the sentence).
      {"Remb. sous 30 j.", "remboursement sous trente jours"},
      // A book's series before its name (the period cut the sentence), its
      // preface before its author and its corrected exercises (the letters
      // were read as words and the period cut the sentence).
      {"Coll. Folio, avec une préf. de Jean Roy, exercices corr. en fin.",
       "collection folio avec une préface de jean roy exercices corrigé en fin"},
      // Before a sentence's opening word the series' period ends it (the
      // two sentences were one).
      {"Un livre de la coll. Puis rien.", "un livre de la collection"},
      // A training plan's repetitions (rép was read as a word and the period
      // cut the sentence), a knitting pattern's stitches knitted together
      // (trois mètres ens was said), a timetable's days before their kind
      // (ji was said) and a baker's pieces (pce was spelled).
      {"4 séries de 12 rép., 1 rép. max, 3 m. ens., sauf dim. et j. fériés, le j. férié, 0,95 €/pce, 1 pce.",
       "quatre séries de douze répétitions une répétition max trois mailles ensemble sauf dimanche et jours fériés "
       "le jour férié quatre vingt quinze centimes par pièce une pièce"},
      // A price list's units after a number or its slash (the letter was
      // said), feminine; the letter alone stays.
      {"Rayon 5 €/u, 12 u, 1 u, 21 u, la lettre u.",
       "rayon cinq euros par unité douze unités une unité vingt et une unités la lettre u"},
      // A book's binding and a journal's title in a citation (the letters
      // were read and each period cut the sentence); after its number fr.
      // is the franc, one in the singular.
      {"In-4, rel. cuir, voir Rev. fr. sociol., 100 fr. et 1 fr.",
       "in quarto reliure cuir voir revue française sociologie cent francs et un franc"},
      // In capitals too, the title's periods inside the sentence (each one
      // cut it and Fr. was spelled); a sentence after the title still
      // begins, and Fr. elsewhere is left to the letters.
      {"Voir Rev. Fr. Sociol. pour plus.", "voir revue française sociologie pour plus"},
      {"Voir Rev. Fr. Sociol. Il pleut.", "voir revue française sociologie"},
      {"Le Fr. Roger.", "le effe erre"},
      // A work's volumes after their number (volume was read); before a
      // number and after a percentage the volume.
      {"En 3 vol., le vol. 2, 1 vol. et 13 % vol.",
       "en trois volumes le volume deux un volume et treize pour cent volume"},
      // Without its period after the percentage too (the word vol was
      // read); elsewhere the word.
      {"Vin à 12 % vol, à 13 % vol. et le vol AF 12.",
       "vin à douze pour cent volume à treize pour cent volume et le vol a effe douze"},
      // A cheese's fat after its percent (the letters were spelled);
      // elsewhere the letters.
      {"Camembert 45 % MG, la MG.", "camembert quarante cinq pour cent matières grasses la ème gé"},
      // A rent's charges included with their periods after its amount
      // (cé cé was spelled); elsewhere the letters stay.
      {"Appt 950 $ c.c., copie c.c. à Paul.",
       "appartement neuf cent cinquante dollars charges comprises copie cé cé à paul"},
      // A swimming race's free style after its distance (spelled); alone
      // the letters.
      {"Le 100 m NL et les NL.", "le cent mètres nage libre et les ène elle"},
      // A minus before an age's years is its under (moins six ans was
      // said); a range's dash and a temperature's minus keep theirs.
      {"Interdit aux -12 ans, les 5 - 6 ans.", "interdit aux moins de douze ans les cinq tiret six ans"},
      {"Il fait -6 degrés.", "il fait moins six degrés"},
      // After a range the minus is no range's à (the range's reading was
      // left standing for the later tokens).
      {"Les 3-5 ans et les -6 ans, 3-5 ans et -6 degrés.",
       "les trois à cinq ans et les moins de six ans trois à cinq ans et moins six degrés"},
      // A printer's and a scanner's units (spelled, or read as a word), a
      // plumber's PER pipe spelled, and a tariff's price per message (the
      // slash was named); ppm elsewhere stays spelled.
      {"Imprimante 30 ppm, 1200 x 1200 ppp, 600 dpi, tuyau PER, 0,05 €/SMS, CO2 à 400 ppm.",
       "imprimante trente pages par minute mille deux cents fois mille deux cents points par pouce six cents dé pé i "
       "tuyau pé e erre cinq centimes par esse ème esse cé o deux à quatre cents pé pé ème"},
      // Its images a minute after its word (read as a word).
      {"Imprimante recto verso 20 ipm.", "imprimante recto verso vingt images par minute"},
      // A stamp's perforation before its gauge (its period cut the
      // sentence) and a film's VO spelled (read as a word); the word dent
      // stays.
      {"Timbre de 1982, dent. 13, en VO et la dent.",
       "timbre de mille neuf cent quatre vingt deux dentelé treize en vé o et la dent"},
      // A draw's complementary number before it (the period cut the
      // sentence).
      {"Tirage 3, 11, compl. 8, fin.", "tirage trois onze complémentaire huit fin"},
      // A camera's exposure values spelled (read as a word).
      {"Correction de 5 EV.", "correction de cinq e vé"},
      // A dose's route after its unit (the letters were spelled).
      {"Dose 2 ml/10 kg SC, 1 mg IM, la SC.",
       "dose deux millilitres par dix kilogrammes sous cutané un milligramme intramusculaire la esse cé"},
      // A regatta's knots in a range and its nautical miles, a phone's
      // megapixels, a trip's return and a seat's or a terminal's F (the
      // letters were spelled, the hyphen named, francs read).
      {"Vent 15-20 nds, 350 NM, 1 NM, 50 MP, 3 h A/R, siège 23F, terminal 2F et 10F.",
       "vent quinze à vingt nœuds trois cent cinquante milles nautiques un mille nautique cinquante mégapixels "
       "trois heures aller retour siège vingt trois effe terminal deux effe et dix francs"},
      // A code's F against its number after its letters is a letter too
      // (francs were read); after a spelled sign or a spaced code, francs.
      {"Vol CDG T2F, X5F, Prix:10F, HT 100F.",
       "vol cé dé gé té deux effe ixe cinq effe prix deux points dix francs ache té cent francs"},
      {"Monnaie du IIIe s. ap. J.-C. trouvée ici.",
       "monnaie du troisième siècle après jésus christ trouvée ici"},
      // A quake's M before its number is its magnitude (ème was said);
      // after a number the millions, elsewhere the letter.
      {"Séisme de M 5,1, 20 M de dégâts, taille M 5.",
       "séisme de magnitude cinq virgule un vingt millions de dégâts taille ème cinq"},
      // A car part's side (av and ar were read as words).
      {"Plaquettes AV, les 2 pneus AR, 2,3 bars AV.",
       "plaquettes avant les deux pneus arrière deux virgule trois bars avant"},
      // The second side after the first and a slash, et or ou (ar was read
      // as a word).
      {"Feux AV/AR, pneus AR et AV, disques AV ou AR.",
       "feux avant barre oblique arrière pneus arrière et avant disques avant ou arrière"},
      // After a letter's word AR is its acknowledgement of receipt (ar was
      // read as a word).
      {"Une lettre AR, en recommandé avec AR.",
       "une lettre accusé de réception en recommandé avec accusé de réception"},
      // A star's magnitude before its number, signed or not (the letters
      // were read and the period cut the sentence).
      {"Jupiter, mag. -2,5, et Mars, mag. 1,2.",
       "jupiter magnitude moins deux virgule cinq et mars magnitude un virgule deux"},
      // An astronomer's light years (al was read as a word), one feminine
      // and its period the sentence's end before a capital.
      {"Proxima est à 4,24 al, Sirius à 21 al.", "proxima est à quatre virgule vingt quatre années lumière sirius à "
       "vingt et une années lumière"},
      {"Elle est à 1 al. Puis rien.", "elle est à une année lumière"},
      // Written with their periods too (the letters were read).
      {"Véga est à 25 a.l., M31 à 2,5 millions d'a.l.",
       "véga est à vingt cinq années lumière ème trente et un à deux virgule cinq millions d' années lumière"},
      // One of them is feminine, the inner period no end of its word (un
      // année lumière was said).
      {"Elle est à 1 a.l., l'autre à 21 a.l.",
       "elle est à une année lumière l' autre à vingt et une années lumière"},
      // A star's right ascension before its hours and its declination
      // before its angle (ad was read as a word, Déc. as its letters, its
      // period cutting the sentence); any other AD stays the letters, and
      // Déc. before a year is December.
      // A star's spectral type spells its luminosity class (volts were
      // said); a battery's volts stay, after a verb's a too.
      {"Véga est A0V, le Soleil G2V, une pile 9V, il a 9V.",
       "véga est a zéro vé le soleil gé deux vé une pile neuf volts il a neuf volts"},
      {"AD 05h 34m, Déc. +22° 01', Déc. 2026, L'AD 2.",
       "ascension droite cinq heures trente quatre minutes déclinaison plus vingt deux degrés une minute décembre "
       "deux mille vingt six l' ad deux"},
      // A zero before a span's minutes or seconds says nothing (zéro cinq
      // was said).
      {"Durée 1h 05m 03s et 05h 00m.",
       "durée une heure cinq minutes trois secondes et cinq heures zéro minute"},
      // So are its astronomical units after their number (the letters were
      // spelled); alone they stay the letters.
      {"Elle passe à 2,5 UA, puis à 1 UA. Puis rien.",
       "elle passe à deux virgule cinq unités astronomiques puis à une unité astronomique"},
      {"L'UA est petite.", "l' u a est petite"},
      // A centrifuge's turns a minute in the English letters (spelled).
      {"Centrifuger à 4 000 rpm.", "centrifuger à quatre mille tours par minute"},
      // A currency after a number with one decimal, no cents, counted as a
      // unit is (euro was said after two and a half).
      {"Il a 2,5 € et 1,5 €, 12,5 $.",
       "il a deux virgule cinq euros et un virgule cinq euro douze virgule cinq dollars"},
      // A lottery named by its numbers, said with nothing for the slash
      // (barre oblique was said).
      {"Le Lotto 6/49 et le loto 5/90 ici.", "le lotto six quarante neuf et le loto cinq quatre vingt dix ici"},
      // The European Union's letters in English beside small letters or
      // before a number (the participle eu was read); in a text in capitals
      // the participle.
      {"L'EU a voté, taille EU 42.", "l' e u a voté taille e u quarante deux"},
      {"IL A EU PEUR, J'AI EU 20 ANS.", "il a eu peur j' ai eu vingt ans"},
      // A European standard's letters before its number or ISO, after a
      // small letter or the French standard's NF (the preposition en was
      // read); in capitals or before a word the preposition.
      {"Norme EN 1090, NF EN ISO 9001, NF EN 71.",
       "norme e ène mille quatre vingt dix ène effe e ène iso neuf mille un ène effe e ène soixante et onze"},
      {"RENDEZ-VOUS EN 2027, payez EN LIGNE.", "rendez vous en deux mille vingt sept payez en ligne"},
      // A size chart's UK (read as a word).
      {"Taille 42 (EU) ou 10 (UK).", "taille quarante deux e u ou dix u ka"},
      // A prescription's ampoules, capsules and a vote's abstentions after
      // their number, feminine (their letters were read and their period
      // ended the sentence); a salary's thousands of euros in a capital (ka
      // euro was read, and the range's hyphen named).
      {"Prendre 1 amp. de 100 000 UI, puis 2 amp. Puis rien.",
       "prendre une ampoule de cent mille unités internationales puis deux ampoules"},
      {"Famille (2 ad. + 1 enf.) 25 €.", "famille deux adultes plus un enfant vingt cinq euros"},
      // A camping's pitches (empl was read as a word and the period cut
      // the sentence).
      {"Camping de 120 empl. et 1 empl. libre.", "camping de cent vingt emplacements et un emplacement libre"},
      // A chemist's equivalents after their number (the letters were read
      // and the period cut the sentence).
      {"Ajouter 2 éq. de base et 1 éq. d'acide.", "ajouter deux équivalents de base et un équivalent d' acide"},
      {"Prendre 1 gél. et 2 gél., 3 abst. et 1 abst., 38-42 K€ brut.",
       "prendre une gélule et deux gélules trois abstentions et une abstention trente huit à quarante deux mille "
       "euros brut"},
      // The points between the compass's in three capitals after the wind
      // (spelled).
      {"Vent de SSO, exposé ONO, vent NNE 20 km/h.",
       "vent de sud sud ouest exposé ouest nord ouest vent nord nord est vingt kilomètres heure"},
      // A point joined by a hyphen to a cardinal point after the wind (its
      // letters were read as a word, no and so).
      {"Vent de N-NO, houle d'O-SO 2 m, vent S-SO.",
       "vent de nord nord ouest houle d' ouest sud ouest deux mètres vent sud sud ouest"},
      // A job advert's either sex (the letters and the slash were named)
      // and the wind's force on its scale (spelled).
      {"Technicien H/F, assistante F/H.", "technicien homme ou femme assistante femme ou homme"},
      // A tide table's heading (the letters and the slash were named).
      {"Horaires PM/BM et BM/PM.", "horaires pleine mer basse mer et basse mer pleine mer"},
      // Each alone before its hour (spelled); elsewhere the letters.
      {"PM 08h47, BM 15h02, le PM.", "pleine mer huit heures quarante sept basse mer quinze heures deux le pé ème"},
      {"Vent de SO 4 à 5 Bft, 1 Bft.", "vent de sud ouest quatre à cinq beaufort un beaufort"},
      {"Rafales 25 nd et 1 nd, 2x/j.", "rafales vingt cinq nœuds et un nœud deux fois par jour"},
      // A log's international knot (its letters were spelled).
      {"Vent 15 kn, rafales 1 kn.", "vent quinze nœuds rafales un nœud"},
      // As a marine forecast writes the knots and the nautical miles (each
      // was spelled).
      {"Vent 15 à 20 kt, visibilité > 5 MN, 1 MN.",
       "vent quinze à vingt nœuds visibilité supérieur à cinq milles nautiques un mille nautique"},
      // A cup's round written as its fraction.
      {"Les 1/8 de finale.", "les huitièmes de finale"},
      {"Tous les 1/4 d'heure, un 1/4 d'heure.", "tous les quarts d' heure un quart d' heure"},
      // A flight level before its number (spelled).
      {"Montée au FL 350.", "montée au niveau de vol trois cent cinquante"},
      // The number's no with no period before its number (no was read);
      // before a word it stays.
      {"Contravention no 123456, permis No 12, il dit no.",
       "contravention numéro un deux trois quatre cinq six permis numéro douze il dit no"},
      // The taxes after a price's currency too (taux was read), and the
      // Canadian dollar's CA after the dollars (spelled); elsewhere the
      // letters.
      {"Cours 210 $ tx incl., bagage 40 $ CA, 1 $ CA, la CA de Lyon.",
       "cours deux cent dix dollars taxes incluses bagage quarante dollars canadiens un dollar canadien la cé a de "
       "lyon"},
      // A perfume's kind before its bottle's size (spelled); after a time
      // the letters.
      {"EDT 100 ml, EDP 50 ml, à 14 h EDT.",
       "eau de toilette cent millilitres eau de parfum cinquante millilitres à quatorze heures e dé té"},
      // The minutes after a count's rank (minimum was read).
      {"Gratuit les 30 premières min., les 5 dernières min.",
       "gratuit les trente premières minutes les cinq dernières minutes"},
      // A molar M in a chemist's sentence (million was read).
      {"Solution 1 M de NaCl.", "solution un molaire de nacl"},
      // And before a chemical formula; before capitals' short form a million.
      {"Ajoutez 0,1 M HCl et 2 M NaOH, 5 M TVA.",
       "ajoutez zéro virgule un molaire ache cé elle et deux molaire naoh cinq millions té vé a"},
      // A cosmetic's months after opening (millions were read); elsewhere
      // the millions stay.
      {"Crème PAO 12M, PAO 24 M, budget 12M.", "crème pao douze mois pao vingt quatre mois budget douze millions"},
      // A coin's grade after its year (téraoctets was read).
      {"Pièce de 5 francs 1960 TB.", "pièce de cinq francs mille neuf cent soixante très beau"},
      // Its feet likewise (spelled).
      {"Vol à 3000 ft.", "vol à trois mille pieds"},
      // A count after a scale word and its de, as after its number (its
      // letters were read, its period ending the sentence).
      {"Population 68,4 millions d'hab. et plus.",
       "population soixante huit virgule quatre millions d' habitants et plus"},
      // With no number, after a plural determiner or a possessive; after
      // the singular's article the letters stay.
      {"Fière de ses hab. et aux hab. du bourg, le hab.", "fière de ses habitants et aux habitants du bourg le hab"},
      // The hyphen between the two days is the range's word, as in full.
      {"Ouvert lun.-ven. 9 h-18 h.", "ouvert lundi à vendredi neuve heures à dix huit heures"},
      {"Ouvert Lundi - Vendredi.", "ouvert lundi à vendredi"},
      // Two times against a hyphen are a range, as between blanks (tiret
      // was read); a bare number after the hyphen is none.
      {"Cours 8h-10h et 9h30-12h, 10:00-12:00, 9h-18.",
       "cours huit heures à dix heures et neuve heures et demie à douze heures dix heures à douze heures neuve "
       "heures tiret dix huit"},
      // A programme's slots, a hyphen or an en dash between blanks (tiret
      // was read, or nothing).
      {"Accueil 9 h 00 – 9 h 30, atelier 14 h 15 - 15 h, puis 18:00 – 19:00.",
       "accueil neuve heures à neuve heures et demie atelier quatorze heures et quart à quinze heures puis dix huit "
       "heures à dix neuf heures"},
      // Whole hours between blanks: the input makes the en dash an em dash
      // and the hyphen a comma (the dash was a pause, the hyphen nothing);
      // a comma the text writes after an hour stays a list's.
      {"Ouvert 9 h – 12 h, 14 h - 18 h, puis 20 h — 22 h.",
       "ouvert neuve heures à douze heures quatorze heures à dix huit heures puis vingt heures à vingt deux heures"},
      {"Passages à 9 h, 12 h et 14 h.", "passages à neuve heures douze heures et quatorze heures"},
      {"Bjr, dsl pour hier, slt.", "bonjour désolé pour hier salut"},
      // An ad's verb written short, a hospital's initials read as words.
      {"Vds vélo TBE.", "vends vélo très bon état"},
      {"Appt 3 1/2 à louer, appt T3 au 2e.", "appartement trois et demi à louer appartement té trois au deuxième"},
      {"Rdv au CHU, service ORL.", "rendez vous au cé ache u service o erre elle"},
      {"Le TER part du 12 ter.", "le té e erre part du douze ter"},
      {"La SAQ ouvre à 10 h.", "la esse a qu ouvre à dix heures"},
      {"Le 152e RI, la 4e DI, ZI des Plaines.",
       "le cent cinquante deuxième erre i la quatrième dé i zède i des plaines"},
      // The Conseil d'État's CE before its ruling's date is spelled (the
      // word ce was read); a headline's CE before a word stays the word.
      {"CE, 12 mai 2010 et CE 3 avril 2019.", "cé e douze mai deux mille dix et cé e trois avril deux mille dix neuf"},
      {"CE QU'IL FAUT SAVOIR.", "ce qu' il faut savoir"},
      // A regiment's RPIMa and RIC spelled, a software's MAJ its update
      // (read as words).
      {"Le 3e RPIMa, le RIC, la MAJ et la MàJ.",
       "le troisième erre pé i ème a le erre i cé la mise à jour et la mise à jour"},
      // A hospital's letters with a small one among them (read as a word).
      {"Le CHPPiL de Lyon.", "le cé ache pé pé i elle de lyon"},
      // A breeders' book read as a word (spelled).
      {"Le LOOF a tranché.", "le loof a tranché"},
      // A record's t after its speed is its turns; a load's stays tonnes.
      {"Un 45 t, un vinyle 33 t, un disque 78 t et du sable, 45 t.",
       "un quarante cinq tours un vinyle trente trois tours un disque soixante dix huit tours et du sable quarante "
       "cinq tonnes"},
      // The alternating current's tilde against the volts, after a number only.
      {"Alimentation 230 V~ 50 Hz, 1 V~.",
       "alimentation deux cent trente volts alternatifs cinquante hertz un volt alternatif"},
      {"Le V~ seul.", "le vé tilde seul"},
      // Set apart from the volts, the sign is still the current's kind.
      {"Alimentation 230 V ~ 50 Hz, 1 V ~.",
       "alimentation deux cent trente volts alternatifs cinquante hertz un volt alternatif"},
      {"Le signe ~ seul.", "le signe tilde seul"},
      // A form's edition after its star; a star elsewhere is named.
      {"Cerfa n° 12345*03 rempli.", "cerfa numéro douze mille trois cent quarante cinq étoile zéro trois rempli"},
      {"Tapez *12*3 puis 3*4.", "tapez astérisque douze astérisque trois puis trois astérisque quatre"},
      // A room's or a model's capitals against its number are its code's
      // letters (sept uf was read); one capital stays the letter.
      {"La salle 7UF, porte 12AB, bus 12A.", "la salle sept u effe porte douze a bé bus douze a"},
      // A blank and three digits after a code's digits are no thousands
      // of theirs (deux mille cent dix-neuf was read).
      {"Elle émet CO2 119 g.", "elle émet cé o deux cent dix neuf grammes"},
      // Nor are they after four digits or more, as French groups its
      // thousands from the first one to three (un million was read).
      {"Code AB1234 567, soit 1234 567 km et 1 234 567 km.",
       "code a bé mille deux cent trente quatre cinq cent soixante sept soit mille deux cent trente quatre cinq cent "
       "soixante sept kilomètres et un million deux cent trente quatre mille cinq cent soixante sept kilomètres"},
      {"DISQUE 2 TO ET 4GO, 1 MO.", "disque deux téraoctets et quatre gigaoctets un mégaoctet"},
      // An ordinal's ending in capitals (un er was read), its plural mark
      // written small.
      {"LE 1ER MAI, LA 1RE FOIS, LES 2EMES ET PARIS 12E.",
       "le premier mai la première fois les deuxièmes et paris douzième"},
      // A lone capital E after a terminal's or a Wi-Fi's number is its
      // name's letter (deuxième was read); elsewhere it stays the ending.
      {"2E étage, terminal 2E, Wi-Fi 6E et le 3E.", "deuxième étage terminal deux e wi fi six e et le troisième"},
      // After the terminal's T spelled too (deuxième was read).
      {"Correspondance à CDG T2E.", "correspondance à cé dé gé té deux e"},
      // The second written with its ending (deux ène dé was read).
      {"Le 2nd tour, la 2nde, les 2ndes.", "le second tour la seconde les secondes"},
      // The second's shorter ending (deux de was said) and a scooter's
      // cubic centimetres with their sign (cé ème au cube was said).
      {"En 2de classe, les 2des, scooter 50 cm³, 1 cm³.",
       "en seconde classe les secondes scooter cinquante centimètres cubes un centimètre cube"},
      // A hexadecimal code is spelled: its last letter is no ordinal's
      // ending (premier was read) and no currency (un franc).
      {"Code 0x1E, 0x1F et 0xFF, le 1E.", "code zéro ixe un e zéro ixe un effe et zéro ixe effe effe le premier"},
      // An account's or a card's groups of four digit by digit (thousands
      // and millions were read); years side by side and two groups stay
      // numbers.
      {"Compte FR76 3000 4000 0500 0012 3456 789 ici.",
       "compte effe erre soixante seize trois zéro zéro zéro quatre zéro zéro zéro zéro cinq zéro zéro zéro zéro un "
       "deux trois quatre cinq six sept huit neuf ici"},
      {"Carte 4970 1012 3456 7890.",
       "carte quatre neuf sept zéro un zéro un deux trois quatre cinq six sept huit neuf zéro"},
      {"Les années 1990 2000 2010 et 3000 4000 km.",
       "les années mille neuf cent quatre vingt dix deux mille deux mille dix et trois mille quatre mille kilomètres"},
      // A museum label's inventory and a guide's episode before their
      // numbers (each period ended the sentence); before a name ép. is
      // the married name's épouse (its period cut the name off).
      {"Huile sur toile (inv. RF 1937-12).",
       "huile sur toile inventaire erre effe mille neuf cent trente sept tiret douze"},
      {"Saison 3, ép. 4 ce soir.", "saison trois épisode quatre ce soir"},
      {"Marie Dupont ép. Martin.", "marie dupont épouse martin"},
      // A ruling's court and chamber and a Köchel number (each period
      // ended the sentence); K. elsewhere stays the letter.
      {"Cass. civ. 1re, 3 mai 2020 et Cass. crim.",
       "cour de cassation chambre civile première trois mai deux mille vingt et cour de cassation chambre "
       "criminelle"},
      {"Cass. soc., 12 mars 2019, req. n° 428712.",
       "cour de cassation chambre sociale douze mars deux mille dix neuf requête numéro quatre deux huit sept un deux"},
      // A law code's C. before its name's short form is the code, and the
      // short form its name (cé chambre civile was read, pén and trav
      // spelled); an initial's C. stays the letter.
      {"Voir C. civ., art. 1240, C. pén. et C. trav. puis C. Dupont.",
       "voir code civil article mille deux cent quarante code pénal et code du travail puis cé dupont"},
      {"Concerto K. 467 en do.", "concerto keuchel quatre cent soixante sept en do"},
      // A questionnaire's question before its number (the letter was
      // read); before a name the initial.
      {"Voir la Q. 12 puis Q. 13, signé Q. Tarantino.",
       "voir la question douze puis question treize signé qu tarantino"},
      // A citation's volume before its number (the letter was read), and
      // an appliance label's water per cycle (barre oblique was said).
      {"Actes, t. 2, p. 12, lave-vaisselle 11 l/cycle.",
       "actes tome deux page douze lave vaisselle onze litres par cycle"},
      // After its number the same t. is a weight's tonnes (the letter
      // was read).
      {"Un camion de 5 t. sur 1 t.", "un camion de cinq tonnes sur une tonne"},
      // After its number ex. counts copies (exemple was read).
      {"Tirage 500 ex. et 1 ex. signé, par ex. ici.",
       "tirage cinq cents exemplaires et un exemplaire signé par exemple ici"},
      // A date's circa, a guide's every day and toutes, a count after par
      // and a collection with its capital (letters were read, each period
      // ending the sentence); v. elsewhere stays the letter.
      {"Jeanne (v. 1412), coll. et Coll. privée, ouvert t.l.j., départ ttes les heures.",
       "jeanne vers mille quatre cent douze collection et collection privée ouvert tous les jours départ toutes les "
       "heures"},
      // And tous before les (the letters were spelled); elsewhere the letters.
      {"Vermifuge ts les 3 mois, Ts les ans, un TS.", "vermifuge tous les trois mois tous les ans un té esse"},
      {"Prévoir 30 € par pers. et par j., taxes incl. en plus.",
       "prévoir trente euros par personne et par jour taxes incluses en plus"},
      // What a price includes agrees with the few feminine nouns a rent or
      // a price list names (inclus was said); elsewhere the masculine.
      {"Loyer charges incl., livraison incl., petit-déjeuner incl.",
       "loyer charges incluses livraison incluse petit déjeuner inclus"},
      // A listing's individual lessons and rooms agree with their noun too.
      {"Deux séances indiv. par mois, chambre indiv., cours indiv., suivi indiv.",
       "deux séances individuelles par mois chambre individuelle cours individuels suivi individuel"},
      // A result's wins, draws and defeats against their counts (volts were
      // read); a battery's volts and a printer's 3D stay.
      {"Bilan (11V 2N 3D), retour 1V 0N 1D, pile 12V, imprimante 3D.",
       "bilan onze victoires deux nuls trois défaites retour une victoire zéro nul une défaite pile douze volts "
       "imprimante trois dé"},
      // An auction lot's estimate before its amount (est was read and the
      // period cut the sentence); after an elided article the east.
      {"Lot 3, est. 800-1 200 €, vent d'est. 5 jours.",
       "lot trois estimation huit cents à mille deux cents euros vent d' est"},
      {"Vent de nord-est. 5 jours.", "vent de nord est"},
      // A fluid ounce's two short forms after its number (effe elle was
      // spelled, the period cut the sentence and oz was read as a word);
      // fl before no number stays the letters.
      {"Flacon 3,4 fl. oz., 1 fl oz et 21 fl oz, le fl. ici.",
       "flacon trois virgule quatre onces liquides une once liquide et vingt et une onces liquides le effe elle"},
      // The second form's period goes on with the sentence before a small
      // word (it cut the sentence); before a capital it ends it.
      {"Flacon 8 fl oz. pour 20 €, 2 fl oz. Puis rien.",
       "flacon huit onces liquides pour vingt euros deux onces liquides"},
      // A unit's period where the sentence goes on (onces, the token's units
      // before de: the period cut the sentence); before a capital it ends it.
      {"Ajoutez 3 oz. de lait, 1 oz. de sucre et 5 kg. de farine, 20 ml. de lait, 2 cm. de plus.",
       "ajoutez trois onces de lait une once de sucre et cinq kilogrammes de farine vingt millilitres de lait deux "
       "centimètres de plus"},
      {"Il boit 8 oz. Puis 5 kg. Puis rien.", "il boit huit onces"},
      // A road's marker before its number and after none counts one
      // kilometre (kilomètres was said, Km spelled).
      {"Km 12 puis km 12, 5 km 12 fois.", "kilomètre douze puis kilomètre douze cinq kilomètres douze fois"},
      // A size's letter after its word with its period is no title
      // (monsieur was read and the sentence went on).
      {"Le pull taille M. Il est bleu.", "le pull taille ème"},
      // A code's letters before its digits (francs belges were read).
      // A number to dial in pairs or short groups after its bracketed trunk
      // zero: the zero, then each group a number (the closing bracket was
      // named and 44 123 read as thousands).
      {"Tél. +33 (0)1 23 45 67 89, +41 (0)44 123 45 67.",
       "téléphone plus trente trois zéro un vingt trois quarante cinq soixante sept quatre vingt neuf plus quarante "
       "et un zéro quarante quatre cent vingt trois quarante cinq soixante sept"},
      // A number to dial with periods between its five pairs: pair by pair
      // (the periods were named and 06.12.34 read as a date); a date keeps
      // its reading.
      {"Taxi au 06.12.34.56.78, le 12.03.2026.",
       "taxi au zéro six douze trente quatre cinquante six soixante dix huit le douze mars deux mille vingt six"},
      {"Code FB 123 4567, prix FB 500.",
       "code effe bé cent vingt trois quatre mille cinq cent soixante sept prix cinq cents francs belges"},
      // And the spans it shares out over (sem was read as a word).
      {"Kiné 2 par sem., 3 fois par h. et 2 par min.", "kiné deux par semaine trois fois par heure et deux par minute"},
      {"Le v. du poème.", "le vé du poème"},
      // After its number and a bicycle's or a gearbox's word, the speeds
      // (vé was read); far from one the letter stays.
      {"Vélo à 12 v., boîte à 1 v., puis il en faut 9 v. ensuite.",
       "vélo à douze vitesses boite à une vitesse puis il en faut neuf vé ensuite"},
      // A museum label's height before its number; an initial stays.
      {"Toile, H. 45 cm, par Victor H. Dupont.", "toile hauteur quarante cinq centimètres par victor ache dupont"},
      {"La vitamine K. Elle aide.", "la vitamine ka"},
      // A car's and a meter's units after their number (spelled), a
      // meeting's AG (read as a word), a book's pages from a hundred, a
      // product of two lengths (ixe).
      {"Moteur 130 ch (96 kW), 230 Nm à 1750 tr/min, 6 kVA.",
       "moteur cent trente chevaux quatre vingt seize kilowatts deux cent trente newtons mètres à mille sept cent "
       "cinquante tours par minute six kilovoltampères"},
      // A panel's peak watts and a farm's tonnes and quintals after their
      // number or a slash (the letters were spelled); a letter alone stays.
      {"Panneaux de 400 Wc, 1 kWc, 1,50 €/Wc, 75 q/ha, 7,5 t/ha et 1 t, le q.",
       "panneaux de quatre cents watts crête un kilowatt crête un euro cinquante par watt crête soixante quinze "
       "quintaux par hectare sept virgule cinq tonnes par hectare et une tonne le qu"},
      {"La vigne donne 45 hl/ha et 1 hL.", "la vigne donne quarante cinq hectolitres par hectare et un hectolitre"},
      // A heat sink's and a panel price's watts after a slash (barre oblique
      // was said); a letter after a letter's slash keeps it.
      {"Dissipateur 1,5 °C/W, 0,80 €/W, 300 €/kW, A/W.",
       "dissipateur un virgule cinq degré celsius par watt quatre vingts centimes par watt trois cents euros par "
       "kilowatt a barre oblique double vé"},
      // A rank's word between the count and its unit (spelled); with no
      // count before the rank the letters stay.
      {"Les 40 premiers kWh, les 25 derniers Go, les premiers kWh.",
       "les quarante premiers kilowattheures les vingt cinq derniers gigaoctets les premiers ka double vé ache"},
      {"Une batterie de 160 Wh, 1 Wh.", "une batterie de cent soixante wattheures un wattheure"},
      // A physicist's one-capital units set apart from their number and
      // the joule second with its middle dot or dot (the letters were read);
      // against the number, a label's C, a countdown's J and an angle's N
      // keep their readings. The coulomb after a power of ten is a
      // punctuation sentence's row (the power sign is read before).
      {"Soit 273,15 K, 9 J, 1 J et 12 N.",
       "soit deux cent soixante treize virgule quinze kelvins neuf joules un joule et douze newtons"},
      {"Soit 6,63 J·s et 1 J.s.", "soit six virgule soixante trois joules secondes et un joule seconde"},
      {"Écran 4K, bâtiment 12 C, J-3, 47°12' N.",
       "écran quatre ka bâtiment douze cé ji moins trois quarante sept degrés douze minutes nord"},
      // Set apart after a screen's or a video's word the K is the
      // resolution's letter (kelvins were said); after a temperature's word
      // or none it stays the kelvin.
      {"Un écran 4 K, une vidéo de 8 K, une température de 50 K et 4 K.",
       "un écran quatre ka une vidéo de huit ka une température de cinquante kelvins et quatre kelvins"},
      // The second of two resolutions joined by et or ou takes the first
      // one's reading (it stood out of the screen's word's reach: kelvins).
      {"Un moniteur 5 K et 8 K, une vidéo 4 K ou 8 K, un gaz à 20 K et 30 K.",
       "un moniteur cinq ka et huit ka une vidéo quatre ka ou huit ka un gaz à vingt kelvins et trente kelvins"},
      // A range before those units and a tyre's bars (tiret was said).
      {"Gonfler à 4,5-6 bars, 70-80 q/ha.",
       "gonfler à quatre virgule cinq à six bars soixante dix à quatre vingts quintaux par hectare"},
      {"Il chute à 25-30 i/s avec 8-16 Go.",
       "il chute à vingt cinq à trente images par seconde avec huit à seize gigaoctets"},
      // A rate's second share over an amount with decimals (barre oblique
      // was said); after a name or a number the slash keeps its name.
      {"DFG > 90 ml/min/1,73 m², trajet Paris/2,5 h, 3/4,5 m.",
       "dé effe gé supérieur à quatre vingt dix millilitres par minute par un virgule soixante treize mètre carré "
       "trajet paris barre oblique deux virgule cinq heures trois barre oblique quatre virgule cinq mètres"},
      // A parish register's baptism and godparents before their names and a
      // dive log's depth before its number (the letters were read and each
      // period cut the sentence); before a capitalised name prof. is the
      // professor's title, elsewhere it is left to the letters.
      {"Né le 2 fév. 1754, bapt. le 3, parr. Pierre, marr. Anne.",
       "né le deux février mille sept cent cinquante quatre baptisé le trois parrain pierre marraine anne"},
      {"Prof. 28 m, prof. max. 35 m, palier à 3 m, avec le Prof. Martin.",
       "profondeur vingt huit mètres profondeur maximum trente cinq mètres palier à trois mètres avec le "
       "professeur martin"},
      {"Une prof. de maths.", "une prof"},
      // A military history's ranks before their names (the letters were
      // read and each period cut the sentence).
      {"La 2e DB du gén. Leclerc, le Lieut. Dupont et le cdt. Charcot.",
       "la deuxième dé bé du général leclerc le lieutenant dupont et le commandant charcot"},
      // An acceleration's square seconds (par esse au carré was said) and
      // a register's leaf and sides (the letter and the degree were named).
      {"Soit 9,81 m/s² et 2 s², acte f° 12 v° et f° 13 r°.",
       "soit neuf virgule quatre vingt un mètres par seconde carrée et deux secondes carrées acte folio douze verso "
       "et folio treize recto"},
      // The torque with its dot or middle dot, a lone slashed O's
      // diameter (letters and o barré were said), and TB alone a mark's
      // très bien (té bé), after a number the terabytes.
      {"Couple 40 N.m et 1 N·m, Ø 12 mm.",
       "couple quarante newtons mètres et un newton mètre diamètre douze millimètres"},
      // The kind of current after a supply's volts (its letters were
      // named); elsewhere the letters.
      {"Alimentation 12 V DC, 230 V AC, Washington DC.",
       "alimentation douze volts courant continu deux cent trente volts courant alternatif washington dé cé"},
      // The ampere as a lone capital set apart from its number after a
      // current's word, where the amount ends (the letter was named);
      // against its number, before another word, after another or alone the
      // letter.
      {"Fusible 10 A et 16 A max, 2 A.", "fusible dix ampères et seize ampères max deux ampères"},
      {"Porte 3A, au 12 A rue Pasteur, plan A.", "porte trois a au douze a rue pasteur plan a"},
      {"Classe 3 A, fusible 20 A, sortie USB 2,4 A.",
       "classe trois a fusible vingt ampères sortie u esse bé deux virgule quatre ampères"},
      // A label's word right before the number keeps the letter after a
      // current's word too (ampères was read).
      {"Fusible 20 A, classe 3 A, bâtiment 12 A.", "fusible vingt ampères classe trois a bâtiment douze a"},
      // Before the current it names after de, with no current's word
      // before it, the ampere too; before another de the letter.
      {"Batterie 12 V, 70 Ah, 750 A de démarrage et 1 A de crête, bâtiment 3 A de la rue.",
       "batterie douze volts soixante dix ampères heures sept cent cinquante ampères de démarrage et un ampère de "
       "crête bâtiment trois a de la rue"},
      // An installation's cable section and its protection (ème ème au
      // carré was said, the ampere's letter named).
      {"Section 2,5 mm² ou 1,5 mm2, protection 16 A.",
       "section deux virgule cinq millimètres carrés ou un virgule cinq millimètre carré protection seize ampères"},
      // A listing's area and a meter's volume with the power's digit (ème
      // deux was said); a capital's line or model stays its letter.
      {"Appartement 45 m2, terrasse 1 m2, conso 128 m3/an, ligne M2.",
       "appartement quarante cinq mètres carrés terrasse un mètre carré conso cent vingt huit mètres cubes par an "
       "ligne ème deux"},
      // A datasheet's package in capitals (read as a word); the word in
      // small letters stays one.
      {"Boîtier SOT-23, il est sot.", "boitier esse o té vingt trois il est sot"},
      // Against its number too (o barré was said); after a code's letter
      // it stays the letter.
      {"Tube Ø12 mm, code AØ12.", "tube diamètre douze millimètres code a o barré douze"},
      {"Mention TB, 2 TB.", "mention très bien deux téraoctets"},
      // A laboratory's units (spelled or read as words), feminine where
      // their noun is, and a programme's university and lecture hall
      // (each period ended the sentence), a wine's AOC, a beer's IBU and a
      // segment's AB (read as words).
      {"Ferritine 45 ng/mL, 78 µmol/L, 21 mmol/L, 1 UI et 2,1 mUI/L.",
       "ferritine quarante cinq nanogrammes par millilitre soixante dix huit micromoles par litre vingt et une "
       "millimoles par litre une unité internationale et deux virgule une milliunités internationales par litre"},
      // The micro sign opens the unit's word, so une is said as for mmol
      // (un micromole); the mole itself after its number or a slash.
      {"Ajoutez 1 µmol et 21 µmol, 1 mol, 0,5 mol/L et 180 g/mol.",
       "ajoutez une micromole et vingt et une micromoles une mole zéro virgule cinq mole par litre et cent quatre "
       "vingts grammes par mole"},
      // The micrometre and the microlitre as the millimetre and millilitre
      // (the letter was named).
      {"Filtre de 5 µm, 1 µm et 3 µL.", "filtre de cinq micromètres un micromètre et trois microlitres"},
      // Without a number as the millimetre (micro ème was read).
      {"Le µm est petit.", "le micromètre est petit"},
      // An instrument's microvolts, millivolts and microamperes (micro vé was
      // said); the letters alone stay.
      {"Signal de 3 µV, 1 µV, 5 mV, 1 mV et 2 µA, sans mV.",
       "signal de trois microvolts un microvolt cinq millivolts un millivolt et deux microampères sans ème vé"},
      // A capacitor's farads (the letters were named, the F before a number
      // read as francs); the letters alone stay.
      {"Condo 22 pF, 1 µF, 470 µF 25 V, 100 nF, le nF.",
       "condo vingt deux picofarads un microfarad quatre cent soixante dix microfarads vingt cinq volts cent "
       "nanofarads le ène effe"},
      // A blood count's cells per litre after their number (the letters and
      // the slash were named); alone they stay the letters.
      {"Plaquettes 250 G/L, hématies 4,5 T/L, un G/L.",
       "plaquettes deux cent cinquante giga par litre hématies quatre virgule cinq téra par litre un gé barre "
       "oblique elle"},
      {"Table ronde (Univ. de Lille), amphi. Gay-Lussac, vin AOC, bière 35 IBU, segment AB.",
       "table ronde université de lille amphithéâtre gay lussac vin a o cé bière trente cinq i bé u segment a bé"},
      // Without the listing's period, or after a car's word, ch is the
      // horsepower, masculine (une chambre was read); a listing's ch.
      // stays the bedroom.
      {"Moteur 1 ch et 90 ch, une voiture de 100 ch.",
       "moteur un cheval et quatre vingt dix chevaux une voiture de cent chevaux"},
      {"La puissance de 1 ch., et la maison a 4 ch. et 1 ch.",
       "la puissance de un cheval et la maison a quatre chambres et une chambre"},
      // An engine's cubic centimetres with the power's digit (cé ème trois
      // was said) make the ch. after them horsepower (chambres was read).
      {"Moto 125 cm3, 15 ch.", "moto cent vingt cinq centimètres cubes quinze chevaux"},
      // A tyre's size says nothing for its slash (barre oblique was said);
      // a date's month and a pair without a rim or a size's word keep the
      // name; a clothing size's pair after its word says nothing too.
      {"Pneus 205/55 R16, arrière 180/55 ZR17.",
       "pneus deux cent cinq cinquante cinq erre seize arrière cent quatre vingts cinquante cinq zède erre dix sept"},
      // A tyre's one speed letter after its load index is no unit; a
      // memory's R is no rim, its size's unit read (go was read), and a
      // port's bit rate is named (the letters read as a word).
      {"Pneu 205/55 R16 91V, RAM DDR5 32 Go, port à 10 Gbit/s et 1 Mbit/s.",
       "pneu deux cent cinq cinquante cinq erre seize quatre vingt onze vé ram dé dé erre cinq trente deux "
       "gigaoctets port à dix gigabits par seconde et un mégabit par seconde"},
      // An eye's acuity in tenths and an estimate's range before its sign.
      {"Acuité 8/10, estimation 800/1 200 $.", "acuité huit dixièmes estimation huit cents à mille deux cents dollars"},
      // A model's scale before its ordinal says nothing for the slash, nor
      // after au or échelle without it; a day and a month after au keep the
      // slash's name.
      {"Maquette au 1/72e ou au 1/35ème, 1/48.", "maquette au un soixante douzième ou au un trente cinquième un barre "
       "oblique quarante huit"},
      {"Kit au 1/350, échelle 1/43, du 15/11 au 1/12.",
       "kit au un trois cent cinquantième échelle un quarante troisième du quinze barre oblique onze au un barre "
       "oblique douze"},
      // After a model railway's gauge too (barre oblique was said).
      {"Voie HO 1/87, aiguillage.", "voie ho un quatre vingt septième aiguillage"},
      // A shutter's speed is the second's fraction (barre oblique was said,
      // the s read as seconds); a half keeps the slash.
      {"Photo à f/2,8, 1/250 s, 1/30 s et 1/2 s.",
       "photo à effe deux virgule huit un deux cent cinquantième de seconde un trentième de seconde et un barre "
       "oblique deux secondes"},
      // After au too, where a model's scale was read and the s said siècle.
      {"Photo au 1/500 s et au 1/1000 s.", "photo au un cinq centième de seconde et au un millième de seconde"},
      // After a shutter's word the speed needs no s (barre oblique was
      // said); a day and month keep the slash.
      {"Vitesse 1/500, obturateur à 1/60, le 1/12.",
       "vitesse un cinq centième obturateur à un soixantième le un barre oblique douze"},
      // A price reckoned by an amount after its sign's slash is pour; by a
      // unit alone par, and a bare number after it keeps the name.
      {"Vin 450 €/1 000 l, 8 $/2 personnes, 3 €/kg, 5 €/3.",
       "vin quatre cent cinquante euros pour mille litres huit dollars pour deux personnes trois euros par "
       "kilogramme cinq euros barre oblique trois"},
      // A price per amount of another price, and what a price buys, a small
      // count before a hundred or more (three to a hundred was read); a
      // small count before two digits is a range's first end; a half
      // before the sign stays the fraction.
      {"Permis 5 $/1000 $ de travaux, cèdres 3/100 $, prix 5/10 €, 1/2 €.",
       "permis cinq dollars pour mille dollars de travaux cèdres trois pour cent dollars prix cinq à dix euros un "
       "barre oblique deux euros"},
      // The lottery named by its numbers (the slash was named).
      {"Gagnant du 6/49.", "gagnant du six quarante neuf"},
      // A measure shared out over a thing counted after the slash; before
      // a capital the slash keeps its name.
      {"Soit 23 kg/bagage, 5 l/personne, 12 m/Paris.",
       "soit vingt trois kilogrammes par bagage cinq litres par personne douze mètres barre oblique paris"},
      // A price shared out so after its sign, a rate's second share after
      // its first and a count of people after its number; two words with
      // no amount keep the slash's name.
      {"Soit 89 $/adulte, 6 prises/jour/pêcheur, tarif adulte/enfant, par lui/elle.",
       "soit quatre vingt neuf dollars par adulte six prises par jour par pêcheur tarif adulte barre oblique "
       "enfant par lui barre oblique elle"},
      // An age group's two ages before their years; a day and month keep
      // the slash.
      {"Enfants 4/6 ans, ados 11/14 ans, le 5/01.",
       "enfants quatre à six ans ados onze à quatorze ans le cinq barre oblique zéro un"},
      {"Soit 6 pers./cours, 4 personnes/chambre, 2 bagages/passager, les personnes/lieux.",
       "soit six personnes par cours quatre personnes par chambre deux bagages par passager les personnes barre "
       "oblique lieux"},
      {"Le 12/05 R16, taille 38/40, rayon 38/40.",
       "le douze barre oblique zéro cinq erre seize taille trente huit quarante rayon trente huit barre oblique "
       "quarante"},
      // A food label's energy, feminine as its noun (spelled before); a
      // cinema's and a study's initials spelled (read as words); an
      // opus before its number (op was read); op. cit. stays.
      {"Portion de 30 g = 120 kcal, 1 kcal, 21 kcal, 502 kJ, 1 kJ.",
       "portion de trente grammes égal cent vingt kilocalories une kilocalorie vingt et une kilocalories cinq cent "
       "deux kilojoules un kilojoule"},
      {"Séance en VOST, IC 95 %.", "séance en vé o esse té i cé quatre vingt quinze pour cent"},
      {"Symphonie n° 5, op. 67, et op. cit., p. 12.",
       "symphonie numéro cinq opus soixante sept et opere citato page douze"},
      // After et, s. is what follows a reference (the letter was said);
      // its period still ends the sentence.
      {"Vu les art. 1240 et s. du Code civil.", "vu les article mille deux cent quarante et suivants du code civil"},
      {"Voir p. 12 et s. Il part.", "voir page douze et suivants"},
      // A code's two capitals before its hyphen and number are spelled
      // (fa was read); a word before its number stays one.
      {"Facture FA-2027-0012, la PAC-2027 et le COVID-19.",
       "facture effe a deux mille vingt sept tiret zéro zéro un deux la pac deux mille vingt sept et le covid dix "
       "neuf"},
      // A double quote against a number is the inch (it went unsaid); a
      // quotation's closing quote is none.
      {"Un écran de 6,1\", une vis de 1\" et il a dit \"5\" hier.",
       "un écran de six virgule un pouces une vis de un pouce et il a dit cinq hier"},
      // After an apparent diameter's or a separation's word it counts an
      // angle's seconds (pouces was said), one of them feminine (un
      // seconde was said).
      {"Diamètre apparent 44\", séparation de 2,5\", écran de 27\".",
       "diamètre apparent quarante quatre secondes d' arc séparation de deux virgule cinq secondes d'arc écran de "
       "vingt sept pouces"},
      {"Diamètre apparent 1\", apparent 21\" et 00'.",
       "diamètre apparent une seconde d' arc apparent vingt et une secondes d' arc et zéro minute"},
      // A chart's position, its minutes with decimals and the west's W
      // (the mark went unsaid, newtons and watts were read).
      {"Zone 48°21,5' N et 004°30,2' W, four de 800 W.",
       "zone quarante huit degrés vingt et un virgule cinq minutes nord et quatre degrés trente virgule deux minutes "
       "ouest four de huit cents watts"},
      // Minutes with their mark against them, and seconds after them with
      // theirs (the mark was dropped, the seconds read as inches); after
      // la the match's minute, one minute in the singular, an angle's
      // minutes too; before a slash the unit it shares them out over, at
      // the text's end or before more words (km was spelled).
      {"Il a joué 90', temps 52'30\" au total, 1', angle 40° 25'.",
       "il a joué quatre vingt dix minutes temps cinquante deux minutes trente secondes au total une minute angle "
       "quarante degrés vingt cinq minutes"},
      {"But à la 90', allure 4'30\"/km.",
       "but à la minute quatre vingt dix allure quatre minutes trente secondes par kilomètre"},
      // After a boat's word the mark counts its length in feet.
      {"Catamaran 40', voilier 1', il a joué 36'.",
       "catamaran quarante pieds voilier un pied il a joué trente six minutes"},
      // A number's double quote just after a time's or an angle's seconds
      // counts seconds too (pouces was said); after another word the inch.
      {"À 1'21\" et 44\", puis 99\", attendre 30 secondes, écran 27\".",
       "à une minute vingt et une secondes et quarante quatre secondes puis quatre vingt dix neuf secondes attendre "
       "trente secondes écran vingt sept pouces"},
      // So after a shipping container's (quarante minutes was said).
      {"Conteneur 40' HC, 2 conteneurs 20'.", "conteneur quarante pieds ache cé deux conteneurs vingt pieds"},
      // After an elided word's apostrophe (l'angle, l'équipe), no quote,
      // the minutes and the seconds are read as they are elsewhere (the
      // minutes went unsaid, the seconds were inches); a quotation's
      // quotes still pair.
      {"L'angle 12° 30' 15\", l'équipe à la 90', il dit 'oui' à la 5'.",
       "l' angle douze degrés trente minutes quinze secondes l' équipe à la minute quatre vingt dix il dit oui à la "
       "minute cinq"},
      {"Allure 4'30\"/km sur 10 km, 5'/km, puis 3'15\"/km et fin.",
       "allure quatre minutes trente secondes par kilomètre sur dix kilomètres cinq minutes par kilomètre puis "
       "trois minutes quinze secondes par kilomètre et fin"},
      // A unit named once with no number, as a price is reckoned by it,
      // is singular (the plural was read); des km stays plural.
      {"Prix au kg 12 €, 3 € par kg, des km de route.",
       "prix au kilogramme douze euros trois euros par kilogramme des kilomètres de route"},
      // A laboratory's litre in capitals and decilitre after the slash
      // (barre oblique was read, the decilitre spelled).
      {"Glycémie 1,10 g/L, 5 mg/dL, 1 dl de lait, 2 dl.",
       "glycémie un virgule dix gramme par litre cinq milligrammes par décilitre un décilitre de lait deux "
       "décilitres"},
      // A report card's average and a square's name with its capital
      // (their letters were read).
      {"Pl. de la République, moy. 12,3 au 1er trim.",
       "place de la république moyenne douze virgule trois au premier trimestre"},
      {"Le PV de l'AG est lu.", "le pé vé de l' a gé est lu"},
      {"Pouls à 190 bpm, le bpm.", "pouls à cent quatre vingt dix battements par minute le bé pé ème"},
      {"Il consomme 6 l/100 km et 1,5 L/100 km.",
       "il consomme six litres aux cent kilomètres et un virgule cinq litre aux cent kilomètres"},
      {"Paris, 2015, 320 p., et 6 p.", "paris deux mille quinze trois cent vingt pages et six pièces"},
      // Fewer pages after a notebook a few words before (a dwelling's rooms
      // were counted), and a carton's cigarettes (the letters were read).
      {"Cahier 24x32 96 p., carnet 48 p., maison 6 p.",
       "cahier vingt quatre fois trente deux quatre vingt seize pages carnet quarante huit pages maison six pièces"},
      {"Cartouche de 200 cig., 1 cig., les cig.", "cartouche de deux cents cigarettes une cigarette les cig"},
      // Against its number the p is a video's lines, even at the end.
      {"Il tourne en 1080p.", "il tourne en mille quatre vingts pé"},
      // A definition at its frame rate (barre oblique was said, fps
      // spelled).
      {"Vidéo 4K/60 i/s, 1080p/50 fps et 4K/60Hz.",
       "vidéo quatre ka à soixante images par seconde mille quatre vingts pé à cinquante images par seconde et "
       "quatre ka à soixante hertz"},
      // A prescription's tablets without their period and a game's frame
      // rate after their number (the letters were read); alone cp stays.
      {"Prendre 1 cp matin et 2 cp le soir, à 120 i/s, le cp.",
       "prendre un comprimé matin et deux comprimés le soir à cent vingt images par seconde le cé pé"},
      {"Au plus 60 gttes/j, 1 gtt par kg.", "au plus soixante gouttes par jour une goutte par kilogramme"},
      {"Il mesure 1,20 m x 0,80 m et le mètre x.",
       "il mesure un virgule vingt mètre fois zéro virgule quatre vingts mètre et le mètre ixe"},
      // A weight or a volume before a pack's count (ixe was said).
      {"Prendre 500 mg x 16 jours, 33 cl x 6 et les grammes x.",
       "prendre cinq cents milligrammes fois seize jours trente trois centilitres fois six et les grammes ixe"},
      // A count of things before their price (ixe was said); a letter
      // after a word with no count before it stays the letter.
      {"Soit 3 nuits x 89 $ et 2 billets x 45 $, le vecteur x 2.",
       "soit trois nuits fois quatre vingt neuf dollars et deux billets fois quarante cinq dollars le vecteur ixe "
       "deux"},
      // Between a size's lone letters the x is par, between a lone letter
      // and a number fois (ixe was said); after a word it stays the letter.
      {"Format l x p x h (F x 4), le point x de plus.",
       "format elle par pé par ache effe fois quatre le point ixe de plus"},
      {"Lot de bougies x12 et de piles (x4).", "lot de bougies fois douze et de piles fois quatre"},
      // February's short form and a guide's capitalised days (each period
      // ended the sentence).
      {"Le 6 fév. 2027, Mar. 21 h 05 et Lun. 20 h.",
       "le six février deux mille vingt sept mardi vingt et une heures cinq et lundi vingt heures"},
      // Before nothing or a capitalised word Mar. and Moy. are names
      // (mardi and moyenne were read), as Max. is.
      {"J'ai vu Mar.", "j' ai vu mar"},
      {"J'ai vu Moy. Il part.", "j' ai vu moy"},
      // The other days with their capital before a number, and the days of
      // a range either side of its hyphen, the period ending the text or
      // not; where a period ends the sentence Sam. stays the name.
      {"Jeu. 20 h 50, Sam. 10 h, Mar.-Ven. et lun.-sam.",
       "jeudi vingt heures cinquante samedi dix heures mardi à vendredi et lundi à samedi"},
      {"J'ai vu Sam. Il part.", "j' ai vu sam"},
      {"Le 3 mar., Mer. 12 mars.", "le trois mars mercredi douze mars"},
      // Two months against a hyphen are a range as two days are.
      {"Soldes janv.-mars, mai-juin.", "soldes janvier à mars mai à juin"},
      // Two dates against a hyphen after the first one's month are a range
      // too (janv. then read moins); a number after a month alone is none.
      {"Du 3 janv.-5 mars, du 3 mars-12 avr.", "du trois janvier au cinq mars du trois mars au douze avril"},
      // The hyphen between two measures, each with its unit (it went unsaid).
      {"Du 20 Hz-20 kHz et 5 km-10 km.", "du vingt hertz à vingt kilohertz et cinq kilomètres à dix kilomètres"},
      // The next measure's number and an amount in groups of three.
      {"Il roule 20 km-30 000 km pour 45 000 $-52 000 $.",
       "il roule vingt kilomètres à trente mille kilomètres pour quarante cinq mille dollars à cinquante deux mille "
       "dollars"},
      // Right before a number the hash is the number's word (carré and
      // dièse were said). After dénivelé only the sense.
      {"Le bug #4821 est clos.", "le bug numéro quatre mille huit cent vingt et un est clos"},
      {"Dénivelé D+ 850 m.", "dénivelé positif huit cent cinquante mètres"},
      {"En mars-2 degrés.", "en mars deux degrés"},
      // Dim. is the day wherever it stands (its period ended the sentence),
      // and a day after a range's au is the day (du lun. au Sam.: sam).
      {"Dim. 5 mai, Dim. et lun.", "dimanche cinq mai dimanche et lundi"},
      // Before a length no day has, a sheet's dimensions.
      {"Dim. 278 x 175 mm, dim. 12 mars.", "dimensions deux cent soixante dix huit fois cent soixante quinze "
                                           "millimètres dimanche douze mars"},
      // Two digits above the 31st are no day either; the 31st stays one.
      {"Dim. 45 x 30 cm, dim. 31 mai.", "dimensions quarante cinq fois trente centimètres dimanche trente et un mai"},
      {"Ouvert du Lun. au Sam.", "ouvert du lundi au samedi"},
      // A compass point in capitals after the wind or an aspect.
      {"Vent de NO, puis vent de S-E.", "vent de nord ouest puis vent de sud est"},
      {"Appartement exposé SO.", "appartement exposé sud ouest"},
      // One capital is a point only where the wind or the swell comes
      // from; after a sector it may be a label.
      {"Vent d'O, houle de N.", "vent d' ouest houle de nord"},
      {"Parking secteur E.", "parking secteur e"},
      {"Le vent E souffle sur la lettre E.", "le vent est souffle sur la lettre e"},
      // A countdown's letter and its hyphen before a number: moins (ji
      // trois was read); other hyphens and a plus stay.
      {"Départ à J-3, lancement à T-10 min, J+1 et le T-shirt.",
       "départ à ji moins trois lancement à té moins dix minutes ji plus un et le té shirt"},
      {"Rdv à 18 h devant le ciné.", "rendez vous à dix huit heures devant le ciné"},
      {"Un train toutes les 10 min le soir.", "un train toutes les dix minutes le soir"},
      {"Le min est bas.", "le min est bas"},
      {"Paru aux éd. Gallimard en 1990.", "paru aux édition gallimard en mille neuf cent quatre vingt dix"},
      {"Parfum Ed. limitée, Éd. collector.", "parfum édition limitée édition collector"},
      {"Voir Dupont, op. cit., p. 3.", "voir dupont opere citato page trois"},
      {"Il court en 42 min 15 s. Puis rien.", "il court en quarante deux minutes quinze secondes"},
      {"Il court en 1 h 42 min. 21 s.", "il court en une heure quarante deux minutes vingt et une secondes"},
      {"Il court en 42 min 21 s.", "il court en quarante deux minutes vingt et une secondes"},
      {"Il court en 3 min 31 s.", "il court en trois minutes trente et une secondes"},
      {"Il a 21 s. de plus.", "il a vingt et une secondes de plus"},
      {"C'est la 2e éd. Elle est bonne.", "c' est la deuxième édition"},
      {"Voir la 3e éd. Ce livre plaît.", "voir la troisième édition"},
      {"Paru aux éd. La Découverte.", "paru aux édition la découverte"},
      {"Il a 42 ans et 5 s. de plus.", "il a quarante deux ans et cinq secondes de plus"},
      {"yes!!!??? no.", "yes no"},
      {"Il dit no.", "il dit no"},
      // Without its period no is no abbreviation; before its number the
      // token dictionary reads it as the notices write it.
      {"Le no. 5 et le no 6.", "le numéro cinq et le numéro six"},
      },
      false);
}

// What recipes, leaflets, finance and timetables write short: the spoon after its
// number and before the à of what it holds, persons and tablets after
// their number, the term and the school subject, the litre as L and the
// pound without their period, and a number feminine before the feminine
// nouns of recipes and leaflets (each was spelled or cut the sentence,
// and un pincée was read), and the first day of a timetable's month. The
// letter c and a lone pers stay as they were.
TEST_F(CanadianText, RecipesLeafletsAndTimetablesReadTheirShortForms) {
  both_read(
      {
      {"Ajoutez 2 c. à soupe de sucre et 1 c. à café de sel.",
       "ajoutez deux cuillères à soupe de sucre et une cuillère à café de sel"},
      // What the spoon holds written short after its à (the letters were
      // said).
      {"Ajoutez 2 c. à s. d'huile et 1 c. à c. de sel.",
       "ajoutez deux cuillères à soupe d' huile et une cuillère à café de sel"},
      {"Pour 4 pers. : 500 g de pâtes.", "pour quatre personnes"},
      {"Prendre 1 à 2 cp. toutes les 6 h.", "prendre un à deux comprimés toutes les six heures"},
      {"Le 2e trim. commence le 6 janv.", "le deuxième trimestre commence le six janvier"},
      {"Le cours d'éduc. est le lundi.", "le cours d' éducation est le lundi"},
      {"Versez 1 L d'eau, 1 lb de bœuf et 1 pincée de sel.",
       "versez un litre d' eau une livre de bœuf et une pincée de sel"},
      {"Prenez 1 gélule et 21 gouttes.", "prenez une gélule et vingt et une gouttes"},
      {"La lettre c. à la fin.", "la lettre cé à la fin"},
      // Days after their number, the oven's thermostat before its number,
      // and a building's letter, which opens no sentence after bât.
      {"Pendant 3 j. au th. 6, salle 4, bât. B, au fond.",
       "pendant trois jours au thermostat six salle quatre bâtiment bé au fond"},
      {"Pendant 3 j. Puis rien.", "pendant trois jours"},
      // With its capital on an envelope's line too.
      {"12 rue des Lilas, Bât. C, au fond.", "douze rue des lilas bâtiment cé au fond"},
      // Finance's millions and thousand millions of euros and dollars
      // after their amount (ème euro and gé dollar were read).
      {"Il perd 850 M€, puis 3,2 Md€ et 1,8 G$.",
       "il perd huit cent cinquante millions d' euros puis trois virgule deux milliards d' euros et un virgule huit "
       "milliard de dollars"},
      // Their thousand millions alone after a number; alone, the letters.
      {"Il cumule 1,5 Md de vues et 3 Mds de fans, le Md.",
       "il cumule un virgule cinq milliard de vues et trois milliards de fans le ème dé"},
      // A lone one before a month is the first day, as the numeric date
      // says it (l'un mai was read).
      {"Du 1 mai au 21 mai, 1 maire.", "du premier mai au vingt et un mai un maire"},
      // A month of more than eight letters too (le un septembre was read).
      {"Le 1 septembre.", "le premier septembre"},
      {"Les pers. Puis rien.", "les pers"},
      // A knitting pattern's stitches and sides (mètres end, mètres
      // environ were read); without a right side before it the wrong
      // side's m. env. stays some metres.
      {"Tricoter 3 m. end. puis 2 m. env. jusqu'au bout.",
       "tricoter trois mailles endroit puis deux mailles envers jusqu' au bout"},
      {"Tricoter 21 m. end. puis 1 m. env., 1 m. de haut.",
       "tricoter vingt et une mailles endroit puis une maille envers un mètre de haut"},
      {"Il fait 3 m. env. de haut.", "il fait trois mètres environ de haut"},
      // Stitches cast on after a casting verb (mètres sur was read); a
      // surface's metres keep theirs.
      {"Monter 86 m. sur aig. n° 4.", "monter quatre vingt six mailles sur aiguilles numéro quatre"},
      {"Monter 1 m. sur aig.", "monter une maille sur aiguilles"},
      // The verb far before the count: its gender and its stitches agree
      // (une mètre was said).
      {"Monter avec le fil double et les deux pelotes ensemble bien serrées 1 m. sur aig.",
       "monter avec le fil double et les deux pelotes ensemble bien serrées une maille sur aiguilles"},
      {"Il fait 3 m. sur 2 m.", "il fait trois mètres sur deux mètres"},
      // Its needles and rows, and a label's alcohol by volume (the letters
      // were read, barre oblique said).
      {"Sur aig. n° 4, tricoter 10 rgs, vin 12,5 % alc./vol.",
       "sur aiguilles numéro quatre tricoter dix rangs vin douze virgule cinq pour cent alcool par volume"},
      },
      false);
}

// ---- Letter rewrites ----------------------------------------------------

// The letters the programs do not write become the ones they say, with
// their capitals; Canada keeps î's circumflex as the accent of its i.
TEST_F(CanadianText, LettersAreRewrittenAndCanadaKeepsTheCircumflex) {
  const int circ = value("inp", "accent", "circ");
  const struct {
    const char* word;
    const char* rewritten;
  } cases[] = {{"señor", "segnor"}, {"aujourd'hui", "aujourdhui"}, {"mcdonald's", "mcdonald's"},
               {"straße", "strasse"}, {"vitæ", "vité"}, {"12,5", "12,5"}, {"", ""}};
  for (const auto& c : cases)
    for (int32_t dialect : {kFrance, kCanada}) {
      on(dialect);
      const int n = static_cast<int>(cp1252(c.word).size());
      EXPECT_EQ(on_range("normalize_fren_letters", c.word, 0, n), kRead) << c.word;
      EXPECT_EQ(text(), c.rewritten) << c.word << " in 0x" << std::hex << dialect;
    }
  for (int32_t dialect : {kFrance, kCanada}) {
    on(dialect);
    ASSERT_EQ(on_range("normalize_fren_letters", "dîne", 0, 4), kRead);
    EXPECT_EQ(text(), "dine");
    EXPECT_EQ(inp_field(1, "accent") == circ, dialect == kCanada) << std::hex << dialect;
  }
  // A capital replaced by two characters keeps its case on both.
  const int upper = value("inp", "letcase", "upper");
  on(kCanada);
  lay("Ñu");
  set_global("language", global("lang_french"));
  run_quietly("convert_to_lowercase", ptr_cell(0, after(0)), ptr_cell(1, after(2)));
  ASSERT_EQ(run_quietly("normalize_fren_letters", ptr_cell(0, after(0)), ptr_cell(1, after(2))), kRead);
  EXPECT_EQ(text(), "gnu");
  EXPECT_EQ(inp_field(0, "letcase"), upper);
  EXPECT_EQ(inp_field(1, "letcase"), upper);
  EXPECT_NE(inp_field(2, "letcase"), upper);
}

// A capital a alone in its range and opening the text is the preposition
// whose accent capitals drop, in both programs; before the t of an
// inversion it is the verb (à is never inverted) and stays. Later in the
// text, or written with its accent, it is left to the other readers.
TEST_F(CanadianText, ALoneOpeningCapitalAIsThePrepositionUnlessInverted) {
  const struct {
    const char* text;
    int a;  // the capital's place
    bool words;
    const char* rewritten;
  } cases[] = {
      {"A Paris", 0, false, "à Paris"},     {"A", 0, false, "à"},
      {"A-côté", 0, false, "à-côté"},       {"A-t-il fini", 0, false, "a-t-il fini"},
      {"A-t-elle", 0, false, "a-t-elle"},   {"A-t-on", 0, false, "a-t-on"},
      {"À Paris", 0, false, "à Paris"},     {"le plan A est", 8, true, "le plan a est"},
  };
  const int upper = value("inp", "letcase", "upper");
  for (const auto& c : cases)
    for (int32_t dialect : {kFrance, kCanada}) {
      on(dialect);
      lay(c.text, c.words);
      set_global("language", global("lang_french"));
      // The letters as the lowering leaves them: small, their case kept.
      run_quietly("convert_to_lowercase", ptr_cell(0, after(c.a)), ptr_cell(1, after(c.a + 1)));
      ASSERT_EQ(run_quietly("normalize_fren_letters", ptr_cell(0, after(c.a)), ptr_cell(1, after(c.a + 1))), kRead)
          << c.text;
      EXPECT_EQ(text(), c.rewritten) << c.text << " in 0x" << std::hex << dialect;
      EXPECT_EQ(inp_field(c.a, "letcase"), upper) << c.text;
    }
}

// ---- Telephone numbers --------------------------------------------------

// Canada reads every telephone number in the North-American grouping,
// with no switch to set: the groups are read with a short pause after
// each, and the end moves behind the number. A number the grouping
// refuses is no telephone number, and the caller's end keeps its value;
// French of France, without its switch, reads none. Letters for the
// local part are left to the word readers: the end stops before them (it
// had moved behind them, and the letters, never read, said nothing).
TEST_F(CanadianText, EveryTelephoneNumberIsReadInTheNorthAmericanGrouping) {
  const struct {
    const char* text;
    int32_t rc;
    int pauses;
    int end_at = -1;  // the characters the reading ends after; -1 the text's end
  } cases[] = {
      {"514-555-1234", kRead, 2},   {"(514) 555-1234", kRead, 2}, {"1-800-555-1234", kRead, 3},
      {"555-1234", kRead, 1},       {"1-800-FLO-WERS", kRead, 2, 6}, {"800-FLO-WERS", kFailed, 0},
      {"555-12345", kFailed, 0},    {"514-555-1234-5", kFailed, 0},
      // The prefix goes with the separator only, and the local part's
      // groups with the separator only: a blank after either is no form.
      {"1 800 555-1234", kFailed, 0}, {"514 555 1234", kFailed, 0},
  };
  for (const auto& c : cases) {
    on(kCanada);
    lay(c.text);
    const int n = static_cast<int>(std::string(c.text).size());
    const uint32_t text_end = after(c.end_at < 0 ? n : c.end_at);
    const uint32_t given = after(1);
    ASSERT_EQ(run_quietly("convert_fren_phone_number", ptr_cell(0, after(0)), ptr_cell(1, given)), c.rc) << c.text;
    EXPECT_EQ(phone_numbers("duration"), std::vector<int32_t>(static_cast<std::size_t>(c.pauses), 25)) << c.text;
    if (c.rc == kRead) {
      EXPECT_EQ(cell_mark(1), text_end) << c.text;
      EXPECT_EQ(global("spell_mode"), global("spell_off")) << c.text;
    } else {
      EXPECT_EQ(cell_mark(1), given) << c.text;
      EXPECT_EQ(text(), c.text) << c.text;
    }
  }
  // Through the sentence loop the letters are read as words: said by
  // their letters' names where no word is made of them.
  for (const auto& [text, words] :
       {std::pair{"Appelez le 1-800-ABC-DEFG maintenant.", "appelez le un huit cents a bé cé dé e effe gé maintenant"},
        std::pair{"Appelez le 1-800-FLO-WERS.", "appelez le un huit cents flo wers"}}) {
    on(kCanada);
    std::string said;
    EXPECT_EQ(sentence_words(cp1252(text).c_str(), &said), cp1252(words)) << text << "\n" << said;
  }
  on(kFrance);
  lay("514-555-1234");
  EXPECT_EQ(run_quietly("convert_fren_phone_number", ptr_cell(0, after(0)), ptr_cell(1, after(1))), kFailed);
}

}  // namespace
}  // namespace text_test
