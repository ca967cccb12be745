// The Italian morph breaker on prepared charts: a word's letters on the
// input stream with a word token over them, then the breaker, and the
// morphs it made (each with its letters), the phones it inserted and the
// root's edges read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Text/cp1252.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Runtime/dictionaries/user_dict_scope.h"

namespace morphs_test {
namespace {

using Italian = program_test::Of<0x50000>;

class Morphs : public program_test::ProgramOf<Italian> {
 protected:
  // The text's characters on the input stream (UTF-8 in, the program's
  // code on the chart) and one word token over characters from..to
  // (to -1: the whole text).
  void lay(const std::string& utf8, int from = 0, int to = -1) {
    std::string text, error;
    ASSERT_TRUE(pv::text::narrow_to_cp1252(utf8.data(), utf8.size(), "test", &text, &error)) << error;
    std::vector<uint8_t> values;
    for (char c : text) {
      const int v = value("inp", "name", std::string(1, c).c_str());
      ASSERT_GE(v, 0) << utf8;
      values.push_back(static_cast<uint8_t>(v));
    }
    insert("inp", rvm::chart(in_)->start_mark, ptr("inp_end"), values);
    from_ = from;
    to_ = to < 0 ? static_cast<int>(text.size()) : to;
    insert_word(mark_after("inp", from_), mark_after("inp", to_));
  }
  // The breaker over the word: cells 1 and 2 hold the root's edges after.
  int32_t break_word() {
    return run_quietly("break_into_ital_morphs", ptr_cell(0, mark_after("inp", from_)), ptr_cell(1, 0), ptr_cell(2, 0),
                       ptr_cell(3, mark_after("inp", to_)));
  }
  // The morphs, "name:letters" each, blank-separated.
  std::string morphs() const {
    std::string out;
    for (uint32_t m : chart_tokens("morph")) {
      std::string letters;
      for (uint32_t t : tokens_over(m, "inp")) letters += token_value(t, "inp", "name");
      out += (out.empty() ? "" : " ") + token_value(m, "morph", "name") + ":" + letters;
    }
    return out;
  }
  std::string category() const {
    const uint32_t w = chart_tokens("word").at(0);
    return token_value(w, "word", "category") + "/" + token_value(w, "word", "subcat");
  }
  // One word on a fresh instance through the breaker: its morphs, the
  // phones the dictionaries gave it and the root's edges.
  template <class C>
  void expect_broken(const C& c) {
    TearDown();
    SetUp();
    lay(c.word);
    EXPECT_EQ(break_word(), pvv::kRuleSucceeded) << c.word;
    EXPECT_EQ(morphs(), c.morphs) << c.word;
    EXPECT_EQ(phone_text(), c.phones) << c.word;
    EXPECT_EQ(chars_before(1), c.root_start) << c.word;
    EXPECT_EQ(chars_before(2), c.root_end) << c.word;
  }
  int from_ = 0, to_ = 0;
};

// The cases of one word: its morphs, the phones the dictionaries gave it
// and the root's edges (characters before each).
struct Case {
  const char* word;
  const char* morphs;
  const char* phones;
  int root_start, root_end;
};

TEST_F(Morphs, ProcliticsComeOffTheFrontOneAfterTheOther) {
  const Case cases[] = {
      {"dell'amico", "proclit:dell' root:amico", "d e l l", 5, 10},
      {"C'era", "proclit:C' root:era", "C", 2, 5},
      // Two in a row, each with its own phones and morph.
      {"d'l'acqua", "proclit:d' proclit:l' root:acqua", "d l", 4, 9},
      // No vowel anywhere after the mark: nothing is stripped.
      {"quell'd", "root:quell'd", "", 0, 7},
      // The mark first: no character before it.
      {"'ndrangheta", "root:'ndrangheta", "", 0, 11},
      // A stretch before the first mark that is no proclitic stops the
      // stripping, though a later one would be.
      {"xyz'l'amico", "root:xyz'l'amico", "", 0, 11},
      // The proclitic and then a word of the word dictionary.
      {"l'hotel", "proclit:l' root:hotel", "l o t E l", 2, 7},
  };
  for (const Case& c : cases) expect_broken(c);
}

TEST_F(Morphs, TheDictionariesGiveWholeWordsAndRootsTheirPhones) {
  const Case cases[] = {
      {"computer", "root:computer", "k o m p y u t e r", 0, 8},
      {"sport", "root:sport", "s p c r t", 0, 5},
      // A word no dictionary knows and with nothing to strip: one root.
      {"casa", "root:casa", "", 0, 4},
      // A truncated root at the very end of the input: its morph, no
      // phones.
      {"fra", "root:fra", "", 0, 3},
  };
  for (const Case& c : cases) expect_broken(c);
  // Before the apostrophe that marks the truncation it has its phones.
  TearDown();
  SetUp();
  lay("fra'", 0, 3);
  EXPECT_EQ(break_word(), pvv::kRuleSucceeded);
  EXPECT_EQ(morphs(), "root:fra");
  EXPECT_EQ(phone_text(), "f r a");
}

TEST_F(Morphs, APrefixIsSplitOnlyBeforeALegalStem) {
  const Case cases[] = {
      {"autobus", "pre:auto root:bus", "a w t o b u s", 4, 7},
      {"anticorpo", "pre:anti root:corpo", "a n t i", 4, 9},
      // A marked prefix wants a confirming beginning: rifare has one,
      // riposo none.
      {"rifare", "pre:ri root:fare", "r i", 2, 6},
      {"riposo", "root:riposo", "", 0, 6},
      // A beginning that calls for confirmation and has none.
      {"antico", "root:antico", "", 0, 6},
      // dis is voiced before a vowel, voiceless before f.
      {"disonesto", "pre:dis root:onesto", "d i z", 3, 9},
      {"disfare", "pre:dis root:fare", "d i s", 3, 7},
      // sopra and sovra take the first of a doubled consonant: its own
      // sound, or the affricate the second begins.
      {"sopravvivere", "pre:soprav root:vivere", "s o p r a v", 6, 12},
      {"sopracciglio", "pre:soprac root:ciglio", "s o p r a C", 6, 12},
      // Refused: a word of one syllable, nothing after the spelling,
      // only consonants after it, an onset no Italian word begins with,
      // a rest that must stay whole.
      {"pre", "root:pre", "", 0, 3},
      {"contro", "root:contro", "", 0, 6},
      {"antistr", "root:antistr", "", 0, 7},
      {"antimbarco", "root:antimbarco", "", 0, 10},
      {"ultraspesso", "root:ultraspesso", "", 0, 11},
  };
  for (const Case& c : cases) expect_broken(c);
}

// Enclitics on verb forms: a verb of one syllable doubles the
// consonant (but r) before them; after a vowel the te of a pair is the
// second plural's and stays with the verb, a me is the pronoun; the
// longer forms by their patterns. A word that
// is all enclitic, one that only looks like a verb form, and a pattern
// whose stem is no verb keep the whole word one root.
TEST_F(Morphs, EncliticsComeOffTheEndOfVerbForms) {
  const Case cases[] = {
      {"dammelo", "root:dam clit:melo", "m e l o", 0, 3},
      {"dirglielo", "root:dir clit:glielo", "L e l o", 0, 3},
      {"dirlo", "root:dir clit:lo", "l o", 0, 3},
      {"dillo", "root:dil clit:lo", "l o", 0, 3},
      // The pairs with ne are spelled whole (vattene).
      {"vattene", "root:vat clit:tene", "t e n e", 0, 3},
      {"dagliela", "root:da clit:gliela", "L e l a", 0, 2},
      {"damelo", "root:da clit:melo", "m e l o", 0, 2},
      {"datelo", "root:date clit:lo", "l o", 0, 4},
      {"portandolo", "root:portando clit:lo", "l o", 0, 8},
      {"fattosi", "root:fatto clit:si", "s i", 0, 5},
      // A listed imperative takes its pronoun; portale, a noun, is not
      // one of them.
      {"chiamami", "root:chiama clit:mi", "m i", 0, 6},
      {"salutami", "root:saluta clit:mi", "m i", 0, 6},
      {"tienimi", "root:tieni clit:mi", "m i", 0, 5},
      {"portale", "root:portale", "", 0, 7},
      {"salutati", "root:salutati", "", 0, 8},
      {"dimlo", "root:dimlo", "", 0, 5},
      {"lo", "root:lo", "", 0, 2},
      {"quello", "root:quello", "", 0, 6},
      // The me pattern after an imperative's vowel decides alone: its
      // stem is no verb, and the imperative pattern after it is not
      // tried.
      {"prendetemelo", "root:prendete clit:melo", "m e l o", 0, 8},
      // The second plural keeps its te (portàtelo, prendètelo); an
      // imperative of the second singular takes the pair whole
      // (pòrtamelo), and a cut infinitive takes its enclitics after the
      // r (andàrsene, mangiàrlo).
      {"portatelo", "root:portate clit:lo", "l o", 0, 7},
      {"prendetelo", "root:prendete clit:lo", "l o", 0, 8},
      {"portamelo", "root:porta clit:melo", "m e l o", 0, 5},
      {"mangiamelo", "root:mangia clit:melo", "m e l o", 0, 6},
      {"andarsene", "root:andar clit:sene", "s e n e", 0, 5},
      {"mangiarlo", "root:mangiar clit:lo", "l o", 0, 7},
      {"dormirci", "root:dormir clit:ci", "C i", 0, 6},
      // The first plural's imperative (facciàmolo, diciàmoglielo).
      {"facciamolo", "root:facciamo clit:lo", "l o", 0, 8},
      {"diciamoglielo", "root:diciamo clit:glielo", "L e l o", 0, 7},
      {"mangiamolo", "root:mangiamo clit:lo", "l o", 0, 8},
      {"compralo", "root:compra clit:lo", "l o", 0, 6},
      {"scriverle", "root:scriver clit:le", "l e", 0, 7},
      // The -er infinitives are listed whole (a noun may end in -erti).
      {"leggerlo", "root:legger clit:lo", "l o", 0, 6},
      {"esserci", "root:esser clit:ci", "C i", 0, 5},
      // Words a listed imperative begins that are no imperative with a
      // pronoun; and -er before ti is a noun's (concerti).
      {"portali", "root:portali", "", 0, 7},
      {"portati", "root:portati", "", 0, 7},
      {"cercavi", "root:cercavi", "", 0, 7},
      {"concerti", "root:concerti", "", 0, 8},
  };
  for (const Case& c : cases) expect_broken(c);
}

// A compound number word: each component but the last a root, the last
// left to the root lookup, the word a number; sei alone is not taken for
// one, and a component is three letters at least.
TEST_F(Morphs, NumberWordsAreSplitIntoComponents) {
  const struct {
    const char* word;
    const char* morphs;
    const char* category;
  } cases[] = {
      {"duecentotrenta", "root:due root:cento root:trenta", "nounadj/num"},
      {"trentatré", "root:trenta root:tr\xE9", "nounadj/num"},
      {"tre", "root:tre", "nounadj/num"},
      {"sei", "root:sei", "undef/non"},
      {"seicento", "root:sei root:cento", "nounadj/num"},
      {"untre", "root:untre", "undef/non"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    lay(c.word);
    EXPECT_EQ(break_word(), pvv::kRuleSucceeded) << c.word;
    EXPECT_EQ(morphs(), c.morphs) << c.word;
    EXPECT_EQ(category(), c.category) << c.word;
  }
}

// The one-syllable test the enclitics, the letter rules and the stress
// rules ask.
TEST_F(Morphs, OneSyllable) {
  const struct {
    const char* word;
    bool one;
  } cases[] = {{"qui", true},  {"può", true},  {"sprint", true}, {"miei", true},   {"buon", true},
               {"quei", true}, {"casa", false}, {"mio", false},  {"aereo", false}, {"poi", false}};
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    lay(c.word);
    EXPECT_EQ(run_quietly("one_ital_syllable", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", to_))),
              c.one ? pvv::kRuleSucceeded : pvv::kRuleFailed)
        << c.word;
  }
}

// The user's roots stand before the root dictionary (a phonetic entry
// wins over the root's own phones); a spelled entry comes back to the
// built-in dictionaries once, and takes their phones; an entry that is
// no word is reported and the word goes on as written.
TEST_F(Morphs, UserRootEntries) {
  const struct {
    const char* word;
    const char* entry;
    const char* morphs;
    const char* phones;
  } cases[] = {
      {"bai", "bye", "root:bye", "b a y"},
      {"sport", "`[spo1rt]", "", "s p o r t"},
      // The word dictionary asks the user's roots for its own words.
      {"computer", "`[ka1mpyuter]", "", "k a m p y u t e r"},
      {"zzz", "123", "root:zzz", ""},
      // A spelled entry is a word only up to its first vowel: casa goes
      // on after it, and the word is read as written.
      {"zorblat", "casa", "root:zorblat", ""},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    dict_test::UserDictScope dict(in_);
    ASSERT_FALSE(dict.failed());
    ASSERT_EQ(dict.add(global("user_dict_root"), c.word, c.entry), 0);
    set_global("user_dict_switch", 1);
    lay(c.word);
    EXPECT_EQ(break_word(), pvv::kRuleSucceeded) << c.word;
    EXPECT_EQ(morphs().find(c.morphs), 0u) << c.word << ": " << morphs();
    EXPECT_EQ(phone_text().substr(0, std::string(c.phones).size()), c.phones) << c.word;
  }
}

// The category stage's hook: the root's edges come back to its caller,
// and in another language the word is left as it is.
TEST_F(Morphs, TheHookHandsBackTheRootsEdges) {
  lay("dell'amico");
  const auto hook = [&] {
    return run_quietly("strip_clitics", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 0)),
                       ptr_cell(2, mark_after("inp", 10)), ptr_cell(3, mark_after("inp", 10)));
  };
  set_global("current_language", global("language_code_3"));
  EXPECT_EQ(hook(), pvv::kRuleSucceeded);
  EXPECT_EQ(morphs(), "");
  EXPECT_EQ(chars_before(1), 0);
  set_global("current_language", global("language_italian"));
  EXPECT_EQ(hook(), pvv::kRuleSucceeded);
  EXPECT_EQ(morphs(), "proclit:dell' root:amico");
  EXPECT_EQ(chars_before(1), 5);
  EXPECT_EQ(chars_before(2), 10);
}

TEST_F(Morphs, TheInternalLookupServesItalianOnly) {
  lay("computer");
  const auto lookup = [&] {
    return run_quietly("internal_dict_lookup", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 8)));
  };
  set_global("current_language", global("language_code_3"));
  EXPECT_EQ(lookup(), pvv::kRuleFailed);
  EXPECT_EQ(phone_text(), "");
  set_global("current_language", global("language_italian"));
  EXPECT_EQ(lookup(), pvv::kRuleSucceeded);
  EXPECT_EQ(phone_text(), "k o m p y u t e r");
  EXPECT_EQ(morphs(), "root:computer");
}

}  // namespace
}  // namespace morphs_test
