// How the UK program says held-out words may not get worse: the figures
// recorded here are the ones measured when the rules or the lexicon last
// changed, and a change that makes either worse by more than a point
// fails. Improve the rules, then record the new figures. The words are
// measured as the program says them (text stage, word stage, phrase-level
// pass) and by the letter rules alone, so that a letter fault the word
// stage hides is still seen.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/Engine/Languages/engb61/letters/letter_accuracy.h"

namespace {

// Measured on the checked-in hold-out words, dictionaries off.
constexpr double kPoint = 0.01;

TEST(LetterAccuracy, HeldOutWordsAreNoWorseThanRecorded) {
  struct Case {
    const char* rules;
    enus61_accuracy::Figures (*measure)(const char*, std::vector<std::string>*, bool);
    double phone_error_rate, word_accuracy;
  };
  for (const Case& c : {Case{"UK program", engb61_accuracy::measure, 0.0965, 0.5963},
                        Case{"UK letter rules alone", engb61_accuracy::measure_letters, 0.2808, 0.1615}}) {
    const enus61_accuracy::Figures f = c.measure(PV_HOLDOUT_FILE, nullptr, false);
    ASSERT_TRUE(f.error.empty()) << f.error;
    ASSERT_GE(f.words, 2000) << "the hold-out list is complete";
    std::printf("%s", enus61_accuracy::summary(c.rules, f).c_str());
    EXPECT_LE(f.phone_error_rate(), c.phone_error_rate + kPoint) << c.rules;
    EXPECT_GE(f.word_accuracy(), c.word_accuracy - kPoint) << c.rules;
  }
}

// Both sides are compared in the notation the UK word stage and r rules
// leave: what a dictionary may write either way is one form, the vowels
// British speech keeps apart stay apart.
TEST(LetterAccuracy, TheNotationMergesOnlyWhatIsSaidAlike) {
  struct Case {
    const char *got, *want;
    bool same;
  };
  const auto split = enus61_accuracy::phones_of;
  for (const Case& c : {
           // BATH written as the composite or as the vowel it is said with
           Case{"b Aa T", "b a T", true},
           // tense and lax before r: near, care, cure, north
           Case{"n i r", "n I r", true}, Case{"k e r", "k E r", true}, Case{"k y u r", "k y U r", true},
           Case{"n o r T", "n c r T", true},
           // the diphthongs and affricates as the breakdown splits them
           Case{"f Y r", "f a y r", true}, Case{"C H J", "t S H d Z", true},
           // said alone: an r before no vowel and the glide the r rules put
           // there (care, fire, caring), the syllabic l
           Case{"k E x", "k E r", true}, Case{"f a y x", "f Y r", true}, Case{"k E x r I G", "k E r I G", true},
           Case{"b @ t L", "b @ t x l", true},
           // apart: BATH and TRAP, LOT and THOUGHT, LOT and DRESS, NURSE and
           // lettER, schwa and the reduced high vowel, tense and lax
           // elsewhere
           Case{"b Aa T", "b A T", false}, Case{"h @ t", "h c t", false}, Case{"h @ t", "h E t", false},
           Case{"h R r", "h x r", false}, Case{"x b", "X b", false}, Case{"b i t", "b I t", false},
           // a schwa after a consonant y is no glide (william), nor an r
           // before a vowel silent (very)
           Case{"w I l y x m", "w I l y m", false}, Case{"v E r i", "v E i", false}}) {
    const bool same = enus61_accuracy::edit_distance(engb61_accuracy::projected(split(c.got)),
                                                     engb61_accuracy::projected(split(c.want))) == 0;
    EXPECT_EQ(same, c.same) << c.got << " / " << c.want;
  }
}

// Made-up words, dictionaries off, as the program says them (in the
// notation of the comparison): -ation and -ality cut whole take their
// stressed vowels; the -er prefixes end in schwa, their r linked before a
// vowel; poly- has the o of hot; ew has the glide after n; -ular ends
// in schwa.
TEST(LetterAccuracy, UnknownWordsTakeTheBritishReadingsOfEndingsAndPrefixes) {
  enus61_accuracy::RunnerOf<engb61_accuracy::UkProgram> run(false);
  ASSERT_TRUE(run.ready());
  struct Case {
    const char *word, *phones;
  };
  for (const Case& c : {Case{"glumtation", "g l H m t e S x n"}, Case{"brindality", "b r I n d A l X t i"},
                        Case{"overglump", "o v x g l H m p"}, Case{"overamble", "o v x r A m b x l"},
                        Case{"polyflonk", "p @ l i f l @ G k"}, Case{"snew", "s n y u"},
                        Case{"flonkular", "f l @ G k y x l x"}}) {
    std::string got;
    for (const std::string& p : engb61_accuracy::projected(run.pronounce(c.word))) got += (got.empty() ? "" : " ") + p;
    EXPECT_EQ(got, c.phones) << c.word;
  }
}

}  // namespace
