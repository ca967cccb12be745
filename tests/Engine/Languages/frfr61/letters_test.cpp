// The French readers of letter tokens on prepared charts: the consonant
// clusters at a word's edges, the test that spells a run of capitals, the
// acronym and single-letter readings, the abbreviations with their
// context tests, the letter rewrites and the one-syllable test. Texts are
// written in UTF-8 and laid in the program's Windows-1252.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Languages/frfr61/frfr61_program.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_record.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "Engine/Text/cp1252.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/common/word_lists.h"
#include "tests/Engine/Languages/frfr61/cp1252_text.h"

namespace letters_test {
namespace {

using French = program_test::Of<0x30000>;

using french_test::cp1252;

class FrenchLetters : public program_test::ProgramOf<French> {
 protected:
  // The text (UTF-8) put on the chart before the input sentinel; upper
  // case letters keep the features of their capitals.
  void lay(const std::string& utf8) {
    std::vector<uint8_t> values;
    for (char c : cp1252(utf8)) {
      const int v = value("inp", "name", std::string(1, c).c_str());
      EXPECT_GT(v, 0) << utf8;
      values.push_back(static_cast<uint8_t>(std::max(v, 0)));
    }
    insert("inp", rvm::chart(in_)->start_mark, ptr("input_sentinel"), values);
  }
  uint32_t after(int k) const { return mark_after("inp", k); }
  void fresh() {
    TearDown();
    SetUp();
  }
  // The chart's letters, without the input sentinel after them.
  std::string text() const {
    std::string out = letters();
    if (!out.empty()) out.pop_back();
    return out;
  }
  int32_t inp_field(int k, const char* field) const {
    const int sn = stream("inp");
    const uint32_t t = rvm::right(in_, after(k), sn);
    const rvm_stream_decl& d = streams()[sn];
    const int f = rvm::field_number(manifest(), "inp", field);
    return rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[f], d.fields[f].type);
  }
  // Runs a rule on the span from place a to place b of the laid text.
  int32_t on_span(const char* rule, int a, int b) {
    return run_quietly(rule, ptr_cell(0, after(a)), ptr_cell(1, after(b)));
  }
  static constexpr int32_t kFailed = pvv::kRuleFailed;
};

// ---- Consonant clusters --------------------------------------------------

// The onset test from the word's first letter; the text after the word is
// read as well (a space, the next word).
TEST_F(FrenchLetters, TheOnsetTestAcceptsTheListedOnsetsAndSingleConsonantsBeforeAVowel) {
  const struct {
    const char* text;
    bool legal;
  } cases[] = {
      {"da", true},      {"dya", true},   {"d", false},     {"d a", false},  // one consonant before a vowel or y only
      {"dr", true},      {"drh", false},  {"dça", false},                   // the pair whole; an unnamed consonant
      {"daa", false},    {"dai", true},                                     // two equal characters after it
      {"qua", true},     {"qul", true},   {"qa", false},    {"xa", false},
      {"stra", true},    {"chra", true},  {"strp", false},  {"strpa", false},  // three listed, four never
      {"sna", true},     {"spla", true},  {"pna", false},   {"gnome", false},
      {"ya", true},      {"yy", true},    {"yd", false},    {"a", false},
      {"rha", true},     {"tchao", true}, {"wha", true},    {"lra", false},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    EXPECT_EQ(on_span("fren_legal_initial_cons", 0, 0), c.legal ? 0 : kFailed) << c.text;
  }
}

// The word-end test from the position after the word's last letter; a
// blank stands before the word, as a word has something before it.
TEST_F(FrenchLetters, TheWordEndTestAcceptsOneConsonantListedPairsAndFixedEndings) {
  const struct {
    const char* word;
    bool legal;
  } cases[] = {
      {"d", true},      {"x", true},      {"ç", true},      {"ad", true},    // any single consonant
      {"a", false},     {"ay", false},                                       // a vowel or the glide letter
      {"ads", true},    {"ajs", false},   {"ss", true},                      // a consonant and the plural s
      {"and", true},    {"ands", true},   {"dnds", false},  {"adn", false},  // a pair, with s or not
      {"sndnd", false}, {"anfs", false},
      {"dght", true},   {"ght", true},    {"ghts", false},  {"aps", true},  // fixed endings
      {"aprss", false}, {"apss", false},                                  // no pair, and ps not at the end
      {"asch", true},   {"amp", true},    {"aml", false},   {"arl", true},
  };
  for (const auto& c : cases) {
    fresh();
    const std::string w = std::string(" ") + c.word;
    lay(w);
    const int n = static_cast<int>(cp1252(w).size());
    EXPECT_EQ(on_span("fren_legal_word_final_cons", n, n), c.legal ? 0 : kFailed) << c.word;
  }
}

// The pair test on its own: after three consonants it fails even for a
// listed pair; at the text's start the three are no reason to fail.
TEST_F(FrenchLetters, AFinalPairAfterTwoConsonantsFails) {
  const struct {
    const char* word;
    bool legal;
  } cases[] = {{"and", true}, {"rnd", true}, {"arnd", false}, {"ant", true}, {"adt", false}, {"amb", true}};
  for (const auto& c : cases) {
    fresh();
    lay(c.word);
    const int n = static_cast<int>(std::string(c.word).size());
    EXPECT_EQ(on_span("fren_legal_final_cons_pair", n, n), c.legal ? 0 : kFailed) << c.word;
  }
}

// ---- Runs of capitals ---------------------------------------------------

// Spelled (the test succeeds) or read as a word: the sets first, then
// consonants or three vowels only, seven letters, the ending, the edges.
TEST_F(FrenchLetters, TheAcronymTestSpellsWhatNoFrenchWordCouldBe) {
  const struct {
    const char* run;
    bool spelled;
  } cases[] = {
      {"sncf", true},   {"pme", true},   {"otan", false},  {"onu", true},   {"cnil", false},
      {"ue", true},     {"oua", true},    {"ia", false},    {"ai", false},   {"bnp", true},
      {"unesco", false}, {"xyzabcd", false}, {"xyzabc", true},  {"cnrs", true},  {"abii", true},
      {"edf", true},    {"nato", false},  {"rer", true},   {"psg", true},   {"ratp", true},
      {"us", true},     {"ca", true},     {"cad", true},    {"par", false},  {"taeg", true},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.run);
    const int n = static_cast<int>(std::string(c.run).size());
    EXPECT_EQ(on_span("fren_acrotest", 0, n), c.spelled ? 0 : kFailed) << c.run;
  }
}

// The hooks: French asks the French rules; another language in force
// spells every run and expands nothing.
TEST_F(FrenchLetters, TheHooksAnswerForFrenchAndSucceedElsewhere) {
  lay("otan etc.");
  EXPECT_EQ(on_span("acrotest", 0, 4), kFailed);
  set_global("language", 1);
  EXPECT_EQ(on_span("acrotest", 0, 4), 0);
  const uint32_t end = after(8);
  EXPECT_EQ(run_quietly("abbr", ptr_cell(0, after(5)), ptr_cell(1, end), ptr_cell(2, 0)), 0);
  EXPECT_EQ(text(), "otan etc.");
  EXPECT_EQ(static_cast<uint32_t>(pvv::load<uint32_t>(cells_ + 8, 4)), end);
  set_global("language", global("lang_french"));
  EXPECT_EQ(run_quietly("abbr", ptr_cell(0, after(5)), ptr_cell(1, end), ptr_cell(2, 0)), 0);
  EXPECT_EQ(text(), "otan et cetera.");
}

// ---- Letter tokens -------------------------------------------------------

// The readings in their order: capitals before a digit spelled with it,
// runs of capitals spelled or read, one letter by its name, consonants
// alone spelled, anything else a word with its letters rewritten. (The
// readers of money, abbreviations and Roman numerals decline here.)
TEST_F(FrenchLetters, ALetterTokenTakesTheFirstReadingThatApplies) {
  const struct {
    const char* text;
    const char* letters;  // the token's letters after the reading
    const char* reading;  // how letter_tok_type says it was read ("" none)
    bool spelled;         // said letter by letter (token_kind spelled)
  } cases[] = {
      {"BMX1", "bé ème ixe  1", "", true},
      {"BmX1", "bé ème ixe  1", "", true},
      {"SNCF", "esse ène cé effe", "ltt_acronym", true},
      {"OTAN", "otan", "ltt_word", false},
      {"K", "ka", "ltt_single_letter", true},
      {"pfft", "pé effe effe té", "", true},
      {"Señor", "segnor", "ltt_word", false},
      {"ÑU", "gnu", "ltt_word", false},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    EXPECT_EQ(on_span("letter_sequence", 0, 0), 0) << c.text;
    EXPECT_EQ(text(), cp1252(c.letters)) << c.text;
    EXPECT_EQ(global("letter_tok_type"), *c.reading == 0 ? 0 : global(c.reading)) << c.text;
    EXPECT_EQ(global("token_kind"), global(c.spelled ? "token_kind_spelled" : "token_kind_letters"))
        << c.text;
  }
  // A token that begins with no letter is another reader's.
  fresh();
  lay("1A");
  EXPECT_EQ(on_span("letter_sequence", 0, 0), kFailed);
}

// An acronym needs two capitals or more, every letter a capital.
TEST_F(FrenchLetters, OnlyARunOfCapitalsIsAnAcronym) {
  const struct {
    const char* text;
    bool spelled;
  } cases[] = {{"SNCF", true}, {"SnCF", false}, {"S", false}, {"OTAN", false}, {"PS", true}};
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    const int n = static_cast<int>(std::string(c.text).size());
    run_quietly("convert_to_lowercase", ptr_cell(0, after(0)), ptr_cell(1, after(n)));
    EXPECT_EQ(on_span("acronym", 0, n), c.spelled ? 0 : kFailed) << c.text;
    EXPECT_EQ(global("letter_tok_type"), c.spelled ? global("ltt_acronym") : 0) << c.text;
  }
}

// ---- Abbreviations ------------------------------------------------------

// The dictionary's entries in and out of their contexts: the letters
// before the period are replaced, the period stays for the trailing
// period rule; a title's period ends no sentence, and a unit's read by
// the number or slash before it is marked as a unit's.
TEST_F(FrenchLetters, AnAbbreviationIsExpandedOnlyInItsContext) {
  constexpr const char *kAny = "", *kInside = "abbr_flag_on", *kUnit = "abbr_flag_unit";
  const struct {
    const char* text;
    int letters;         // the abbreviation's letters, from the start
    const char* before;  // the kind of the token before (a global's name), "" none
    const char* expanded;  // "" when not expanded
    const char* mark;      // the mark its period gets (a global's name), "" none
  } cases[] = {
      {"etc.", 3, "", "et cetera.", kAny},
      {"M. Dupont", 1, "", "monsieur. Dupont", kInside},
      {"m. Dupont", 1, "", "", kAny},  // keys keep their case
      {"min.", 3, "tt_number", "minutes.", kUnit},
      {"min.", 3, "", "minimum.", kAny},  // a forecast's, beside max.
      // After a slash a span of time or a count shares the amount out
      // (10 km/min., 35 h/sem.), the s the second (3 m/s.), as after a
      // number.
      {"min.", 3, "tt_slash", "minute.", kUnit},
      {"sem.", 3, "tt_slash", "semaine.", kUnit},
      {"s.", 1, "tt_slash", "seconde.", kUnit},
      {"s.", 1, "tt_number", "secondes.", kUnit},  // after an ordinal the century: the sentence table
      {"sem.", 3, "", "", kAny},  // every entry of a kind, not its first alone
      {"km.", 2, "", "", kAny},
      {"km.", 2, "tt_slash", "kilom\xc3\xa8tre.", kUnit},
      {"h.", 1, "tt_slash", "heure.", kUnit},
      {"h.", 1, "tt_number", "heures.", kUnit},  // after a decimal (2,5 h.: heure was said)
      {"h.", 1, "tt_spelled", "", kAny},
      {"mar.", 3, "tt_number", "mars.", kAny},
      {"mar. 3", 3, "", "mardi. 3", kAny},
      // Before the era's name the period ends no sentence either.
      {"av. J.-C.", 2, "", "avant. J.-C.", kInside},
      {"apr. J.-C.", 3, "", "apr\xc3\xa8s. J.-C.", kInside},
      {"apr. Noel", 3, "", "apr\xc3\xa8s. Noel", kAny},
      {"J.-C.", 4, "", "j\xc3\xa9sus-christ.", kAny},
      {"\xc3\x89.-U.", 4, "", "\xc3\xa9tats-unis.", kAny},
      {"av. Foch", 2, "", "avenue. Foch", kInside},
      {"bd. Saint", 2, "", "boulevard. Saint", kInside},
      {"p. ex.", 1, "", "par. ex.", kAny},
      {"P. ex.", 1, "", "par. ex.", kAny},  // opening its sentence
      {"p. 12", 1, "", "page. 12", kAny},
      {"p. Puis", 1, "", "", kAny},  // the letter, at a sentence's end
      {"p.", 1, "", "", kAny},
      // The article before its number; the word art where its period ends
      // the sentence or the text.
      {"art. 5", 3, "", "article. 5", kAny},
      {"Art. 5", 3, "", "article. 5", kAny},
      {"art. Il", 3, "", "", kAny},
      // Before a code's letter and number too, its period in the sentence
      // (the word art ended it).
      {"art. L. 121", 3, "", "article. L. 121", kInside},
      {"art. L. Il", 3, "", "", kAny},
      {"art.", 3, "", "", kAny},
      {"vs. Lyon", 2, "", "versus. Lyon", kInside},
      {"sept. 2020", 4, "", "septembre. 2020", kAny},
      {"sept...", 4, "", "", kAny},  // the word seven before an ellipsis
      // The sea at a sentence's end, before the next sentence or at the
      // text's end, is no day.
      {"mer. Puis", 3, "", "", kAny},
      {"mer.", 3, "", "", kAny},
      {"mer. 3", 3, "", "mercredi. 3", kAny},
      {"S. Jean", 1, "", "saint. Jean", kInside},
      {"S. de la Salle", 1, "", "saint. de la Salle", kInside},
      {"S. jean", 1, "", "", kAny},
      // The lawyer's and the father's titles: the name lies past the
      // title's own period; the father's only where it opens the text.
      {"Me. Dupont", 2, "", "maitre. Dupont", kInside},
      {"Me. voici", 2, "", "", kAny},
      {"P. Martin", 1, "", "p\xc3\xa8re. Martin", kInside},
      {"P. martin", 1, "", "", kAny},
      {"S.", 1, "", "", kAny},
      // Everyday abbreviations, and the units a small letter or two
      // stands for after a number.
      {"paragr. 2", 6, "", "paragraphe. 2", kAny},
      {"St\xc3\xa9. Martin", 3, "", "soci\xc3\xa9t\xc3\xa9. Martin", kAny},
      {"m.", 1, "tt_number", "m\xc3\xa8tres.", kUnit},
      {"mm.", 2, "tt_number", "millim\xc3\xa8tres.", kUnit},
      {"mg.", 2, "tt_slash", "milligramme.", kUnit},
      {"l.", 1, "", "", kAny},
      {"xyz.", 3, "", "", kAny},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    set_ptr("input_end", ptr("input_sentinel"));
    if (*c.before != 0) set_global("prev_token_kind", global(c.before));
    const bool expanded = *c.expanded != 0;
    EXPECT_EQ(on_span("fren_abbr", 0, c.letters), expanded ? 0 : kFailed) << c.text;
    EXPECT_EQ(text(), cp1252(expanded ? c.expanded : c.text)) << c.text;
    EXPECT_EQ(global("abbr_sent_flag"), *c.mark == 0 ? 0 : global(c.mark)) << c.text;
  }
}

// The saint's initial after a spelled letter and its period is one more
// letter of the spelling ("A. S. Jean" read letter by letter).
TEST_F(FrenchLetters, TheSaintsInitialAfterASpelledLetterIsNoSaint) {
  lay("A. S. Jean");
  set_global("prev_token_kind", global("tt_spelled"));
  EXPECT_EQ(on_span("fren_abbr", 3, 4), kFailed);
  set_global("prev_token_kind", 0);
  EXPECT_EQ(on_span("fren_abbr", 3, 4), 0);
  EXPECT_EQ(text(), "A. saint. Jean");
}

// ---- The letter rewrites ------------------------------------------------

TEST_F(FrenchLetters, LettersFrenchDoesNotWriteBecomeTheOnesItSays) {
  const struct {
    const char* word;
    const char* rewritten;
  } cases[] = {
      {"señor", "segnor"},       {"piñ", "pin"},          {"aujourd'hui", "aujourdhui"},
      {"mcdonald's", "mcdonald's"}, {"d's't", "dst"},      {"straße", "strasse"},
      {"škoda", "skoda"},        {"måla", "mala"},        {"ðá", "da"},
      {"vitæ", "vité"},          {"ìíîý", "iiiy"},        {"òóõöø", "ooooo"},
      {"úü", "uu"},              {"été", "été"},          {"l'", "l"},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.word);
    const int n = static_cast<int>(cp1252(c.word).size());
    EXPECT_EQ(on_span("normalize_fren_letters", 0, n), 0) << c.word;
    EXPECT_EQ(text(), cp1252(c.rewritten)) << c.word;
  }
}

// The rewrite leaves no î in either program (Canada keeps the circumflex
// as the i's accent), so a set member written with it is read by no
// word: every set the stages after the rewrite read spells î as i. The
// text stage's sets and the rewrite's own letters read the text before it.
TEST(FrenchLetterSets, NoSetReadAfterTheRewriteSpellsICircumflex) {
  const rvm::ProgramData data = rvm::read_packed_data(frfr61_data_image, frfr61::kStreams);
  ASSERT_TRUE(data.ok) << data.error;
  const int walked = word_lists::each_set_member(
      data, frfr61::kStreamTable, {""}, [](const std::string& file, const std::string& set, const std::string& member) {
        if (file.rfind("text/", 0) == 0 || file.rfind("letters/", 0) == 0) return;
        EXPECT_EQ(member.find('\xee'), std::string::npos) << file << ": the set " << set << " lists " << member;
      });
  EXPECT_GT(walked, 100);
}

// An apostrophe that closes the span goes, and the walk stops with the
// span: the letter after it is another token's.
TEST_F(FrenchLetters, TheRewritesStopAtTheSpansEnd) {
  lay("l'ñ");
  EXPECT_EQ(on_span("normalize_fren_letters", 0, 2), 0);
  EXPECT_EQ(text(), cp1252("lñ"));
}

// A capital keeps its case over every character put in for it; a lone
// capital a that opens the text is the preposition.
TEST_F(FrenchLetters, ARewrittenCapitalStaysACapital) {
  lay("Ñu");
  const int upper = value("inp", "letcase", "upper");
  set_global("language", global("lang_french"));
  // The letters as the lowering leaves them: small, with their case kept.
  EXPECT_EQ(run_quietly("convert_to_lowercase", ptr_cell(0, after(0)), ptr_cell(1, after(2))), 0);
  EXPECT_EQ(on_span("normalize_fren_letters", 0, 2), 0);
  EXPECT_EQ(text(), "gnu");
  EXPECT_EQ(inp_field(0, "letcase"), upper);
  EXPECT_EQ(inp_field(1, "letcase"), upper);
  EXPECT_NE(inp_field(2, "letcase"), upper);

  fresh();
  lay("A");
  run_quietly("convert_to_lowercase", ptr_cell(0, after(0)), ptr_cell(1, after(1)));
  EXPECT_EQ(on_span("normalize_fren_letters", 0, 1), 0);
  EXPECT_EQ(text(), cp1252("à"));
  EXPECT_EQ(inp_field(0, "letcase"), upper);
}

// ---- One syllable (schwa deletion) ---------------------------------------

TEST_F(FrenchLetters, OneSyllableAllowsAFinalSchwa) {
  const struct {
    std::vector<const char*> phones;
    bool one;
  } cases[] = {
      {{"p", "a", "r"}, true}, {{"a"}, true}, {{"p", "r"}, false}, {{"p", "a", "r", "i"}, false},
      {{"l", "x"}, true}, {{"p", "E", "t", "x"}, true}, {{"p", "E", "t", "x", "s"}, true},
      {{"p", "E", "t", "x", "s", "t"}, false}, {{"x", "a"}, false}, {{"p", "E", "t", "x", "j"}, false},
  };
  for (const auto& c : cases) {
    fresh();
    std::vector<uint8_t> v;
    for (const char* p : c.phones) v.push_back(static_cast<uint8_t>(value("phone", "name", p)));
    const uint32_t start = rvm::chart(in_)->start_mark;
    insert("phone", start, rvm::chart(in_)->end_mark, v);
    EXPECT_EQ(run_quietly("is_one_syll", ptr_cell(0, start), ptr_cell(1, mark_after("phone", static_cast<int>(v.size())))),
              c.one ? 0 : kFailed)
        << c.phones.size();
  }
}

}  // namespace
}  // namespace letters_test
