// The UK English pronouncing dictionaries on a started instance: a word
// laid on the chart and looked up by a dictionary rule as the morphology
// looks it up, while tagging (a hit only answers) and after it (the
// entry's phones and stress pattern given), with the British entries the
// program's lexicon holds.
#include <string>

#include "Engine/Languages/engb61/engb61.h"
#include "Engine/Languages/engb61/engb61_program.h"
#include "Engine/Languages/enus61/lexicon/lexicons.h"
#include "tests/Engine/Languages/engb61/uk_english.h"

namespace {

class Dictionaries : public program_test::ProgramOf<engb61_test::UkEnglish> {
 protected:
  void SetUp() override {
    Program::SetUp();
    rvm::new_run(in_);
  }
  // The word's letters and a blank on the input, a word token over them.
  void lay(const std::string& w) {
    insert_text(ptr("chart_start"), ptr("input_end"), (w + " ").c_str());
    length_ = static_cast<int>(w.size());
    insert_word(at(0), at(length_));
  }
  uint32_t at(int k) const { return mark_after("inp", k); }
  int32_t look_up(const char* rule, bool tagging) {
    set_global("lookup_only", tagging ? 1 : 0);
    rvm::set_int(in_, handle("stress_pattern"), 0);
    return run(rule, ptr_cell(0, at(0)), ptr_cell(1, at(length_)));
  }

  int length_ = 0;
};

TEST_F(Dictionaries, TheProgramBindsItsLexicon) {
  const enus61::LexiconSet* set = enus61::lexicons_of(&rvm_lang_engb61);
  ASSERT_NE(set, nullptr);
  ASSERT_NE(set, enus61::lexicons_of(&rvm_lang_enus61));
  for (int number : {11, 14, 16, 23, 24, 25}) EXPECT_NE(set->by_number(number), nullptr) << number;
  // US English's own root dictionary has no place in the UK program.
  EXPECT_EQ(set->by_number(24)->name(), "UKroots1");
  EXPECT_EQ(set->by_number(25)->name(), "UKroots2");
}

struct Case {
  const char* rule;
  const char* word;
  const char* phones;  // "" for a miss
  int32_t pattern;
};

TEST_F(Dictionaries, EachRuleGivesItsEntriesBritishPhonesAndStress) {
  const Case cases[] = {
      {"UKroots1", "tomato", "t x m a t o", 10},
      {"UKroots1", "scarecrow", "s k E r k r o", 12},  // SQUARE, not the source's TRAP
      {"UKroots2", "garage", "g A r a Z", 10},
      {"UKroots2", "controversy", "k @ n t r x v R r s i", 1000},
      {"roots1b", "dance", "d Aa n s", 1},        // BATH
      {"roots1b", "caught", "k c t", 1},         // THOUGHT
      {"roots1b", "dog", "d @ g", 1},            // LOT
      {"roots1b", "car", "k a r", 1},            // START, its r kept for the r rules
      {"roots3", "library", "l Y b r x r i", 100},  // -ary reduced
      {"roots3", "new", "n y u", 1},             // the yod
      {"eng_words", "advances", "x d v Aa n s X z", 10},  // BATH, and the weak vowel of -es
      // A regular plural is left out for its singular.
      {"eng_words", "classes", "", 0},
      {"pnames", "adolphus", "x d @ l f x s", 10},
      // The whole span only: a key's prefix or extension is a miss.
      {"UKroots2", "garag", "", 0},
      {"UKroots2", "garages", "", 0},
      // A US English entry of the word is no entry of the UK dictionary.
      {"UKroots1", "garage", "", 0},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rule) + " " + c.word);
    if (!first) {  // a fresh instance for each word
      TearDown();
      SetUp();
    }
    first = false;
    lay(c.word);
    const bool hit = c.phones[0] != '\0';
    EXPECT_EQ(look_up(c.rule, true), hit ? 0 : 94);
    EXPECT_EQ(phone_text(), "");  // a hit while tagging only answers
    EXPECT_EQ(look_up(c.rule, false), hit ? 0 : 94);
    EXPECT_EQ(phone_text(), c.phones);
    EXPECT_EQ(word("stress_pattern"), c.pattern);
  }
}

}  // namespace
