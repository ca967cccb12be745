// The German content-word tests on a small chart: the last word of a
// phrase (its letters lowered as the text stage leaves them, their case
// kept) asked of one test by name, and what the test marks on it.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>

#include "Engine/Languages/dede61/dede61_program.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace {

using German = program_test::Of<0x40000>;

// The case's text as the program reads it: the two-byte letters of UTF-8
// (ä, ö, ü, ß and the capitals) in the program's one-byte code.
std::string one_byte(const char* utf8) {
  std::string out;
  for (const char* p = utf8; *p != '\0'; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (c == 0xC3 && p[1] != '\0') {
      out += static_cast<char>(static_cast<unsigned char>(p[1]) + 0x40);
      ++p;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

class GermanContentWords : public program_test::ProgramOf<German> {
 protected:
  struct Result {
    int32_t rc;
    int category, subcat;
  };
  // The text's last word (after its last blank or hyphen) asked of the
  // rule, the phrase starting with the text's first letter.
  Result ask(const char* rule, const char* utf8) {
    TearDown();
    SetUp();
    const std::string text = one_byte(utf8);
    insert_text(ptr("chart_start"), ptr("input_sentinel"), text.c_str());
    const int length = static_cast<int>(text.size());
    const std::size_t blank = text.find_last_of(" -");
    const int from = blank == std::string::npos ? 0 : static_cast<int>(blank) + 1;
    run("convert_to_lowercase", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", length)));
    const uint32_t start = mark_after("inp", from), end = mark_after("inp", length);
    insert_word(start, end);
    set_ptr("phrase_scan_start", mark_after("inp", 0));
    Result out{};
    if (std::string(rule) == "mark_ger_content_word")
      out.rc = run_quietly(rule, ptr_cell(0, start), ptr_cell(1, start), ptr_cell(2, end), ptr_cell(3, end));
    else
      out.rc = run(rule, ptr_cell(0, start), ptr_cell(1, end));
    const int word = stream("word");
    const rvm_stream_decl& d = streams()[word];
    const uint32_t w = chart_tokens("word").at(0);
    const auto field = [&](const char* name) {
      const int f = rvm::field_number(manifest(), "word", name);
      return static_cast<int>(rvm::read_scalar(rvm::tok_data(w) + d.field_offsets[f], d.fields[f].type));
    };
    out.category = field("category");
    out.subcat = field("subcat");
    return out;
  }
};

// Each test on the words it knows and those it leaves: category ""
// means the test fails and marks nothing; "-" that it succeeds and marks
// nothing.
TEST_F(GermanContentWords, EachTestMarksTheWordsItKnowsAndLeavesTheRest) {
  const struct {
    const char* rule;
    const char* text;  // the word asked about is the last
    const char* category;
    const char* subcat;
  } cases[] = {
      // Nouns: a capital inside the phrase whatever the ending; at the
      // phrase's start only by ending or set, never a word of set 73.
      {"is_noun", "er sah Häuser", "noun", "non"},
      {"is_noun", "er sah Xylk", "noun", "non"},
      {"is_noun", "Regierung", "noun", "non"},
      {"is_noun", "Autos", "noun", "non"},
      {"is_noun", "Zeit", "noun", "non"},
      {"is_noun", "Morgen", "", "non"},
      {"is_noun", "Heute", "", "non"},
      {"is_noun", "Ling", "", "non"},  // the ending alone, too few letters before it
      {"is_noun", "er sah USA", "", "non"},
      {"is_noun", "er sah A", "", "non"},
      {"is_noun", "er sah A4", "", "non"},
      {"is_noun", "er sah haus", "", "non"},
      {"is_noun", "leute", "noun", "non"},  // a listed noun in any case
      // Adverbs.
      {"is_adverb", "morgen", "noun_adv", "non"},
      {"is_adverb", "beweise", "verb", "non"},
      {"is_adverb", "oft", "adv", "non"},
      {"is_adverb", "hinaus", "adv", "motion"},
      {"is_adverb", "niemals", "adv", "neg"},
      {"is_adverb", "kostenlos", "adjadv", "non"},
      {"is_adverb", "hoffnungslos", "adjadv", "non"},
      {"is_adverb", "zweifellos", "adv", "non"},
      {"is_adverb", "rückwärts", "adv", "motion"},
      {"is_adverb", "ebenfalls", "adv", "non"},
      {"is_adverb", "möglicherweise", "adv", "deacc"},
      {"is_adverb", "danach", "", "non"},  // at the phrase's start
      {"is_adverb", "er kam danach", "adv", "deacc"},
      {"is_adverb", "er kam blindlings", "adv", "non"},
      {"is_adverb", "er kam lings", "", "non"},
      {"is_adverb", "sie kamen miteinander", "adv", "einander"},
      {"is_adverb", "sie kamen einander", "adv", "einander"},
      // Attributive adjectives.
      {"is_attributive_adj", "leise", "adjadv", "non"},
      {"is_attributive_adj", "später", "adjadv", "non"},
      {"is_attributive_adj", "feste", "adj", "non"},
      {"is_attributive_adj", "hundertste", "adj", "non"},
      {"is_attributive_adj", "millionste", "adj", "non"},
      // A large number's name: its common piece after a piece that counts.
      {"is_attributive_adj", "trilliardste", "adj", "non"},
      {"is_attributive_adj", "quadrillionste", "adj", "non"},
      {"is_attributive_adj", "oktillionste", "adj", "non"},
      {"is_attributive_adj", "zillionste", "", "non"},
      {"is_attributive_adj", "großartige", "adj", "non"},
      {"is_attributive_adj", "vierte", "adj", "non"},
      {"is_attributive_adj", "ein unbekanntes", "adj", "non"},
      {"is_attributive_adj", "ein schönes", "adj", "non"},
      {"is_attributive_adj", "schönes", "", "non"},  // at the phrase's start
      {"is_attributive_adj", "die schönen", "", "non"},  // -en: verbs end so too
      {"is_attributive_adj", "er kam wieder", "", "non"},
      {"is_attributive_adj", "er kam aber", "", "non"},
      {"is_attributive_adj", "er se", "", "non"},  // one letter before the e
      // Inflected adjectives: the first stem ending that fits decides.
      {"is_inflected_adj", "die ruhige", "adj", "non"},
      {"is_inflected_adj", "ich beruhige", "verb", "non"},
      {"is_inflected_adj", "wir herzeigen", "verb", "non"},
      {"is_inflected_adj", "die freundlichen", "adj", "non"},
      {"is_inflected_adj", "die aktive", "adj", "non"},
      {"is_inflected_adj", "die massiven", "adj", "non"},
      {"is_inflected_adj", "die bekannte", "adj_verb", "non"},
      {"is_inflected_adj", "wir sagen", "verb", "non"},
      {"is_inflected_adj", "ich verändere", "verb", "non"},
      {"is_inflected_adj", "ich teile", "verb", "non"},
      {"is_inflected_adj", "die geile", "adj", "non"},
      {"is_inflected_adj", "ich baue", "verb", "non"},
      {"is_inflected_adj", "die blaue", "adj", "non"},
      {"is_inflected_adj", "ich brenne", "verb", "non"},
      {"is_inflected_adj", "die dünne", "adj", "non"},
      // Strong participles whose stem ending reads like an adjective's (nn,
      // ang): the stems and the letters before the ending make them verbs.
      {"is_inflected_adj", "er hat gewonnen", "verb", "non"},
      {"is_inflected_adj", "er ist gegangen", "verb", "non"},
      {"is_inflected_adj", "es hat angefangen", "verb", "non"},
      // The longer stem endings of the table: -haft, -fremd, -streng and
      // -lang, each a verb only after the letters its row lists.
      {"is_inflected_adj", "die ernsthafte", "adj", "non"},
      {"is_inflected_adj", "sie verhaften", "verb", "non"},
      {"is_inflected_adj", "die weltfremde", "adj", "non"},
      {"is_inflected_adj", "sie entfremden", "verb", "non"},
      {"is_inflected_adj", "die gestrenge", "adj", "non"},
      {"is_inflected_adj", "sie überanstrengen", "verb", "non"},  // a final part of the rest
      {"is_inflected_adj", "die kilometerlangen", "adj", "non"},
      {"is_inflected_adj", "sie verlangen", "verb", "non"},
      {"is_inflected_adj", "ruhige", "", "non"},  // at the phrase's start
      {"is_inflected_adj", "die xe", "", "non"},
      // Predicate adjectives and adverbs.
      {"is_predicate_adj_or_adv", "fest", "adjadv", "non"},
      {"is_predicate_adj_or_adv", "alt", "adjadv", "non"},
      {"is_predicate_adj_or_adv", "freundlich", "", "non"},  // at the phrase's start
      {"is_predicate_adj_or_adv", "es ist freundlich", "adjadv", "non"},
      {"is_predicate_adj_or_adv", "es ist unklug", "adjadv", "non"},
      {"is_predicate_adj_or_adv", "es ist spannend", "adjadv", "non"},
      {"is_predicate_adj_or_adv", "es ist tausend", "", "non"},
      {"is_predicate_adj_or_adv", "es ist zentral", "adjadv", "non"},
      {"is_predicate_adj_or_adv", "es ist national", "adjadv", "non"},
      {"is_predicate_adj_or_adv", "es ist legal", "adjadv", "non"},
      {"is_predicate_adj_or_adv", "das ritual", "", "non"},  // -al after none of its letters
      // -ral but after o and one of its pieces; -dicht but after its
      // pieces of one and three letters; -fest but after ber and one of
      // its two pieces.
      {"is_predicate_adj_or_adv", "die moral", "", "non"},
      {"is_predicate_adj_or_adv", "der choral", "", "non"},
      {"is_predicate_adj_or_adv", "das pastoral", "", "non"},
      {"is_predicate_adj_or_adv", "es ist floral", "adjadv", "non"},
      {"is_predicate_adj_or_adv", "es ist oral", "adjadv", "non"},
      {"is_predicate_adj_or_adv", "es ist luftdicht", "adjadv", "non"},
      {"is_predicate_adj_or_adv", "das liebesgedicht", "", "non"},
      {"is_predicate_adj_or_adv", "ich verdicht", "", "non"},
      {"is_predicate_adj_or_adv", "ich nachdicht", "", "non"},
      {"is_predicate_adj_or_adv", "das oktoberfest", "", "non"},
      {"is_predicate_adj_or_adv", "das novemberfest", "", "non"},
      {"is_predicate_adj_or_adv", "es ist reißfest", "adjadv", "non"},
      {"is_predicate_adj_or_adv", "wir ändern", "", "non"},
      {"is_predicate_adj_or_adv", "es ist aktuell", "adjadv", "non"},
      {"is_predicate_adj_or_adv", "ich bestell", "", "non"},
      {"is_predicate_adj_or_adv", "das modell", "", "non"},
      {"is_predicate_adj_or_adv", "das duell", "", "non"},
      {"is_predicate_adj_or_adv", "es ist generell", "adjadv", "non"},
      {"is_predicate_adj_or_adv", "es ist wasserdicht", "adjadv", "non"},
      {"is_predicate_adj_or_adv", "es ist wetterfest", "adjadv", "non"},
      // Uninflected verbs: a known stem, alone or after a prefix of two
      // letters at least.
      {"is_uninflected_verb", "komm", "verb", "non"},
      {"is_uninflected_verb", "er bekam", "verb", "non"},
      {"is_uninflected_verb", "er verstand", "verb", "non"},
      {"is_uninflected_verb", "komm mitkomm", "verb", "non"},
      {"is_uninflected_verb", "ekam", "", "non"},
      {"is_uninflected_verb", "xykam", "", "non"},
      {"is_uninflected_verb", "komme", "", "non"},
      // Inflected verbs.
      {"is_inflected_verb", "sie sind", "verb", "non"},
      {"is_inflected_verb", "wir tun", "verb", "non"},
      {"is_inflected_verb", "er studiert", "verb", "non"},
      {"is_inflected_verb", "wir wandern", "verb", "non"},
      {"is_inflected_verb", "wir arbeiten", "verb", "non"},
      {"is_inflected_verb", "ich verstehe", "verb", "non"},
      {"is_inflected_verb", "ich xyzstehe", "", "non"},
      {"is_inflected_verb", "wir lieben", "verb", "non"},
      {"is_inflected_verb", "ich liebe", "", "non"},
      {"is_inflected_verb", "ich käme", "verb", "non"},
      {"is_inflected_verb", "er macht", "verb", "non"},
      {"is_inflected_verb", "macht", "", "non"},  // at the phrase's start
      // Past participles: 0 unmarked for a word with neither ending.
      {"is_inflected_past_part", "die gemachte", "adj_verb", "non"},
      {"is_inflected_past_part", "die gerechte", "adj", "non"},
      {"is_inflected_past_part", "die eingekaufte", "adj", "non"},
      {"is_inflected_past_part", "die verletzten", "adj_verb", "non"},
      {"is_inflected_past_part", "die bekannte", "adj_verb", "non"},
      {"is_inflected_past_part", "die studierte", "adj_verb", "non"},
      {"is_inflected_past_part", "die gefangenen", "adj_verb", "non"},
      {"is_inflected_past_part", "das haus", "-", "non"},
      {"is_inflected_past_part", "gemachte", "", "non"},  // at the phrase's start
      // The tests in their order.
      {"mark_ger_content_word", "er hat zwei", "noun_adj", "num"},
      {"mark_ger_content_word", "er sah Häuser", "noun", "non"},
      {"mark_ger_content_word", "sie lief rückwärts", "adv", "motion"},
      {"mark_ger_content_word", "die lange", "adjadv", "non"},
      {"mark_ger_content_word", "die ruhigen", "adj", "non"},
      {"mark_ger_content_word", "sie kommen", "verb", "non"},
      {"mark_ger_content_word", "die gefangenen", "adj_verb", "non"},
      {"mark_ger_content_word", "das xyz", "-", "non"},
  };
  for (const auto& c : cases) {
    const Result got = ask(c.rule, c.text);
    const std::string what = std::string(c.rule) + " on \"" + c.text + "\"";
    const bool fails = *c.category == '\0';
    EXPECT_EQ(got.rc, fails ? pvv::kRuleFailed : pvv::kRuleSucceeded) << what;
    const char* category = fails || *c.category == '-' ? "undef" : c.category;
    EXPECT_EQ(got.category, value("word", "category", category)) << what << ": category";
    EXPECT_EQ(got.subcat, value("word", "subcat", c.subcat)) << what << ": subcat";
  }
}

// The adjective tests' and the adjective-or-verb decider's literals have
// the lengths their steps count letters by (a row's rest starts where its
// ending's letters end): a value of another length shifts every test
// after it. Letters, not bytes: ö and ß are one each.
TEST(GermanAdjectiveLiterals, EachHasTheLengthItsStepCountsOn) {
  const std::map<std::string, int> lengths = {
      // The 24 rows of the inflected forms' stem endings, in order, and the
      // literals of rows 10, 13 and 20.
      {"inflected_adjective.ig", 2}, {"inflected_adjective.er", 2}, {"inflected_adjective.end", 3},
      {"inflected_adjective.eit", 3}, {"inflected_adjective.ld", 2}, {"inflected_adjective.cht", 3},
      {"inflected_adjective.inner", 5}, {"inflected_adjective.eck", 3}, {"inflected_adjective.rt", 2},
      {"inflected_adjective.eil", 3}, {"inflected_adjective.ing", 3}, {"inflected_adjective.eiss", 3},
      {"inflected_adjective.eich", 4}, {"inflected_adjective.ss", 2}, {"inflected_adjective.ck", 2},
      {"inflected_adjective.nn", 2}, {"inflected_adjective.haft", 4}, {"inflected_adjective.halt", 4},
      {"inflected_adjective.ank", 3}, {"inflected_adjective.au", 2}, {"inflected_adjective.fremd", 5},
      {"inflected_adjective.ach", 3}, {"inflected_adjective.streng", 6}, {"inflected_adjective.lang", 4},
      {"inflected_adjective.eil_rest", 1}, {"inflected_adjective.eich_rest", 2}, {"inflected_adjective.au_rest", 1},
      // The predicate forms' -ral, -dicht and -fest with their exclusions.
      {"predicate.ral", 3}, {"predicate.ral.o", 1}, {"predicate.ral.o.h", 1}, {"predicate.ral.o.m", 1},
      {"predicate.ral.o.p", 1}, {"predicate.ral.o.st", 2}, {"predicate.ral.o.lit", 3}, {"predicate.dicht", 5},
      {"predicate.dicht.e", 1}, {"predicate.dicht.ver", 3}, {"predicate.dicht.ach", 3}, {"predicate.fest", 4},
      {"predicate.fest.ber", 3}, {"predicate.fest.ber.to", 2}, {"predicate.fest.ber.em", 2},
      // The adjective-or-verb decider's short words before the word.
      {"adj_verb.after_so", 2}, {"adj_verb.after_s", 2}, {"adj_verb.after_sehr", 3}, {"adj_verb.after_es", 3},
      {"adj_verb.after_er", 3}, {"adj_verb.after_ja", 3}};
  std::map<std::string, int> found;
  for (const char* name : {"categories/adjectives.data", "categories/deciders.data"}) {
    const rvm::EmbeddedFile* f = rvm::find_embedded(dede61_data_files, name);
    ASSERT_NE(f, nullptr) << name;
    std::istringstream text(std::string(f->text, f->size));
    for (std::string line; std::getline(text, line);) {
      std::istringstream row(line);
      std::string kind, literal;
      if (!(row >> kind >> literal) || kind != "letters" || lengths.count(literal) == 0) continue;
      const std::size_t at = line.find(" inp ");
      ASSERT_NE(at, std::string::npos) << line;
      int letters = 0;
      for (std::size_t i = at + 5; i < line.size(); ++i)
        if ((static_cast<unsigned char>(line[i]) & 0xc0) != 0x80) ++letters;
      found[literal] = letters;
    }
  }
  EXPECT_EQ(found, lengths);
}

// A word right after a hyphen is not tested past the noun and function
// words: the rule fails and marks nothing; after a blank it is tested.
TEST_F(GermanContentWords, AWordAfterAHyphenStopsBeforeTheAdverbAndFormTests) {
  const Result hyphen = ask("mark_ger_content_word", "die -lange");
  EXPECT_EQ(hyphen.rc, pvv::kRuleFailed);
  EXPECT_EQ(hyphen.category, value("word", "category", "undef"));
  const Result blank = ask("mark_ger_content_word", "die lange");
  EXPECT_EQ(blank.rc, pvv::kRuleSucceeded);
  EXPECT_EQ(blank.category, value("word", "category", "adjadv"));
}

// A word of thousands of letters is read to its end: its ending decides
// as in a short word.
TEST_F(GermanContentWords, AVeryLongWordIsTestedByItsOwnEnding) {
  const std::string letters(5000, 'a');
  const Result each_other = ask("is_adverb", ("sie kamen " + letters + "einander").c_str());
  EXPECT_EQ(each_other.rc, pvv::kRuleSucceeded);
  EXPECT_EQ(each_other.subcat, value("word", "subcat", "einander"));
  const Result noun = ask("is_noun", ("B" + letters + "ung").c_str());
  EXPECT_EQ(noun.rc, pvv::kRuleSucceeded);
  EXPECT_EQ(noun.category, value("word", "category", "noun"));
  EXPECT_EQ(ask("is_uninflected_verb", ("er " + letters + "x").c_str()).rc, pvv::kRuleFailed);
}

// The stretches that are separable prefixes, from each of the four sets.
TEST_F(GermanContentWords, SeparablePrefixesComeFromTheirFourSets) {
  for (const auto& [word, separable] : {std::pair{"ab", true}, std::pair{"zurück", true}, std::pair{"kennen", true},
                                        std::pair{"fest", true}, std::pair{"ver", false}, std::pair{"haus", false}}) {
    const Result got = ask("is_separable_prefix", word);
    EXPECT_EQ(got.rc, separable ? pvv::kRuleSucceeded : pvv::kRuleFailed) << word;
    EXPECT_EQ(got.category, value("word", "category", "undef")) << word;
  }
}

// The hook runs the German tests while German is in force, and nothing
// in another language.
TEST_F(GermanContentWords, TheHookRunsTheGermanTestsOnlyInGerman) {
  for (const int16_t language : {int16_t{4}, int16_t{1}}) {
    TearDown();
    SetUp();
    const std::string text = one_byte("er sah Häuser");
    insert_text(ptr("chart_start"), ptr("input_sentinel"), text.c_str());
    const int n = static_cast<int>(text.size());
    run("convert_to_lowercase", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", n)));
    const uint32_t start = mark_after("inp", 7), end = mark_after("inp", n);
    insert_word(start, end);
    set_ptr("phrase_scan_start", mark_after("inp", 0));
    set_global("current_language", language);
    run_quietly("mark_content_word", ptr_cell(0, start), ptr_cell(1, start), ptr_cell(2, end), ptr_cell(3, end));
    const int word = stream("word");
    const rvm_stream_decl& d = streams()[word];
    const int f = rvm::field_number(manifest(), "word", "category");
    const uint32_t w = chart_tokens("word").at(0);
    EXPECT_EQ(static_cast<int>(rvm::read_scalar(rvm::tok_data(w) + d.field_offsets[f], d.fields[f].type)),
              value("word", "category", language == 4 ? "noun" : "undef"))
        << language;
  }
}

}  // namespace

