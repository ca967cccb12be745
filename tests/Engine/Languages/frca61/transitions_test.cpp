// The Canadian transitions: the rule after a vowel block by block on small
// phone charts, the Canadian rows of the shared rules after the nasal
// glide and of the release marks beside the French readings.
#include <gtest/gtest.h>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "tests/Engine/Languages/frfr61/transition_chart.h"

namespace transitions_test {
namespace {

using Canadian = program_test::Of<0x30001>;
using French = program_test::Of<0x30000>;
using transition_chart::Case;
using CanadianTransitions = transition_chart::TransitionChart<Canadian>;
using FrenchTransitions = transition_chart::TransitionChart<French>;

// The top of the list: a glottal onset and a nasalized glide decide
// before the phone literals; nothing after the vowel leaves the start.
TEST_F(CanadianTransitions, AfterAVowelTheNextPhoneChoosesTheBlock) {
  expect({
      {"^a b!glot", 70},
      {"^a r!glot", 70},   // glottal even before r
      {"^a N t", 10},      // a before the nasal glide and a consonant
      {"^a N a", 30},
      {"^o N t", 30},
      {"^a", 30},          // no phone after it
      {"^a | #", 60},      // the pause, in a statement, not high
      {"^i #", 150},       // a high vowel before the pause in a statement
      {"^i | ? #", 60},    // ... in a question
  });
}

// Before r, j, w and H.
TEST_F(CanadianTransitions, AfterAVowelBeforeAGlideOrR) {
  expect({
      {"^E r", 50}, {"^c=0 r", 20}, {"^c=1 r", 60}, {"^eu r", 30}, {"^i r", 40}, {"^A r", 70},
      {"^A . r", 60}, {"^o~ r", 70},
      {"^i=0 j", 45}, {"^u:=1 j", 35}, {"^u=1 j", 65}, {"^o j", 65}, {"^a j", 65}, {"^a . j", 35},
      {"^e j", 30},
      {"^a~ w", 60}, {"^u w", 20}, {"^y w", 20}, {"^oe w", 20}, {"^x w", 50}, {"^e w", 20},
      {"^x H", 50}, {"^o~ H", 55}, {"^o~ . H", 30}, {"^x . H", 30}, {"^i H", 30}, {"^E H", 85},
      {"^I H", 85},
  });
}

// Two vowels in a row: by the first one's height when it ends its word,
// by the pair otherwise; they never reach the consonant block.
TEST_F(CanadianTransitions, TwoVowelsInARow) {
  expect({
      // Word-final and high.
      {"^i / u", 80}, {"^u / i", 80}, {"^i / o", 70}, {"^u / a", 90}, {"^i / a", 80}, {"^i / e", 30},
      // Word-final and mid.
      {"^o / i", 70}, {"^e / o", 60}, {"^e / u", 60}, {"^o / e", 60}, {"^o~ / e", 60}, {"^o / a", 50},
      {"^o / o", 30},
      // Word-final and low.
      {"^a / u", 90}, {"^a / i", 80}, {"^a / e", 80}, {"^a / o", 50}, {"^a / a", 30},
      // Inside the word.
      {"^a i", 90}, {"^a e", 90}, {"^A x", 90}, {"^x A", 70}, {"^x o", 60}, {"^x i", 70}, {"^x u", 40},
      {"^x a~", 40}, {"^o x", 50}, {"^i u", 80}, {"^e o", 80}, {"^A o", 70}, {"^o A", 70}, {"^E c", 70},
      {"^E~ x", 80}, {"^u a", 40}, {"^a~ a~", 40}, {"^i a~", 80},
  });
}

// Before a consonant: the long stressed mid vowel, the places, the front
// mid vowel before a velar with and without a syllable edge after it.
TEST_F(CanadianTransitions, AfterAVowelBeforeAConsonant) {
  expect({
      {"^E:=1 t", 70}, {"^E=1 t", 10}, {"^a~ m", 40}, {"^eu p", 30}, {"^a p", 20}, {"^i t", 10},
      {"^a m", 15}, {"^a n", 15}, {"^A Z", 40},
      {"^A nj", 60}, {"^o nj", 50}, {"^E nj", 45}, {"^i nj", 42}, {"^a nj", 40},
      {"^u s", 40}, {"^u S", 45}, {"^i f", 40}, {"^i s", 20}, {"^e k", 15}, {"^e Z", 25},
      {"^u k", 30}, {"^u . k", 20}, {"^E k", 50}, {"^E . k", 25}, {"^i k", 25}, {"^x g", 30},
      {"^u v", 30}, {"^i ng", 30}, {"^x Z", 50}, {"^x s", 50}, {"^x h", 30},
  });
}

// After a stop: the closures (a voiceless one released into a dropped
// vowel adds its 30), the clusters in w, r and H, the pause, then the
// vowel by the stop's place; with nothing after it, its sub-list's last.
TEST_F(CanadianTransitions, AfterAStop) {
  expect({
      {"a ^p t a", 1}, {"a ^p m a", 1}, {"a ^p s a", 1}, {"a ^t s+0 a", 31}, {"a ^d s+0 a", 1},
      {"a ^t i+0", 65}, {"a ^t i", 35},
      {"a ^p r a", 12}, {"^b r a", 1},
      {"a ^k w e / a", 15}, {"a ^k w a", 20}, {"a ^p w / a", 22}, {"a ^p w e / a", 22}, {"a ^p w a", 30},
      {"a / ^t + w a", 40}, {"a ^t w a", 30}, {"a ^g w / a", 60}, {"a ^g w a", 20}, {"a ^p . w a", 45},
      {"^p H i", 30}, {"^t H i", 45}, {"^d H i", 35}, {"^k H i", 10}, {"^b H i", 30},
      {"a ^p #", 130}, {"a ^b #", 80}, {"a ^t #", 130}, {"a ^d #", 80}, {"a ^k #", 130}, {"a ^g #", 30},
      {"^p u", 45}, {"^p i", 30}, {"^p E", 40}, {"^p oe", 40}, {"^p x", 50}, {"^p e", 50}, {"^p o~", 40},
      {"^p o", 25}, {"^p a", 20}, {"a ^b", 20},
      {"^t A", 60}, {"^t a~", 60}, {"^t o", 35}, {"^t a", 45}, {"^t u", 55}, {"^t j a", 20}, {"^t e", 30},
      {"a ^d", 30},
      {"a . ^k A", 40}, {"a . ^k i", 40}, {"a . ^k u", 20}, {"a . ^k oe", 15}, {"a . ^k x", 30},
      {"a . ^k e", 25}, {"a ^k A", 25}, {"a ^g", 25},
  });
}

// After a fricative: an affricate's fricative half before j, the
// clusters, then the fricative's pair.
TEST_F(CanadianTransitions, AfterAFricative) {
  expect({
      {"a ^s+T j a", 20}, {"a ^z+D j a", 30}, {"a ^s j a", 10}, {"a ^f j a", 20},
      {"a ^s t a", 1}, {"a ^Z f a", 10}, {"a ^v m a", 25}, {"a ^s r a", 10}, {"a ^s . r a", 10},  // r is a fricative: the cluster row
      {"a ^z H i", 10}, {"a ^s w a", 10}, {"a ^s u", 15}, {"a ^s a", 30}, {"a ^s e", 35}, {"a ^s #", 100},
      {"a ^z", 30},
      {"a ^S l a", 20}, {"a ^S u", 40}, {"a ^Z i", 20}, {"a ^S #", 100}, {"a ^Z a", 30},
      {"a ^f i", 20}, {"a ^v u", 35}, {"a ^v a", 25}, {"a ^f a", 30}, {"a ^v #", 30}, {"a ^v w a", 35},
  });
}

// After r: the pause, r across a word edge, the clusters, the consonant
// before r, then the phone after it.
TEST_F(CanadianTransitions, AfterR) {
  expect({
      {"a ^r #", 100}, {"a ^r / r a", 5}, {"a ^r r a", 50}, {"a ^r w a", 30}, {"a ^r Z a", 40},
      {"a ^r z a", 10}, {"a ^r t r a", 25}, {"a ^r t a", 15},
      {"p ^r i", 40}, {"b ^r e", 25}, {"b ^r a", 55}, {"p ^r a", 45},
      {"a ^r u", 40}, {"a ^r j a", 35}, {"a ^r y", 35}, {"a ^r nj a", 50}, {"a ^r S a", 15}, {"a ^r m a", 25},
      {"a ^r k a", 25}, {"a ^r oe", 15}, {"a ^r H i", 15}, {"a ^r e", 15}, {"a ^r E", 35}, {"a ^r o", 35},
      {"a ^r a", 20}, {"a ^r c", 35}, {"a ^r h a", 30}, {"a ^r", 30},
  });
}

// After a glide, by the glide; two pauses in a row.
TEST_F(CanadianTransitions, AfterASonorant) {
  expect({
      {"a ^H b!glot a", 50}, {"a ^j b!glot a", 50},
      {"a ^H m a", 20}, {"a ^H u", 35}, {"a ^H oe", 50}, {"a ^H x", 80}, {"a ^H o~", 80}, {"a ^H p a", 20},
      {"a ^H t a", 50}, {"a ^H i", 50}, {"a ^H", 50},
      {"a ^j A", 65}, {"a ^j o", 65}, {"a ^j i", 65}, {"a ^j a", 65}, {"a ^j u", 40}, {"a ^j e", 50},
      {"a ^j w a", 40},  // w is back {"a ^j s a", 35}, {"a ^j r a", 35}, {"a ^j t a", 20}, {"a ^j", 30},
      {"a ^w A", 60}, {"a ^w x", 60}, {"a ^w a", 50}, {"a ^w u", 45}, {"a ^w e=1", 55}, {"a ^w e", 40},
      {"a ^w t a", 30},
  });
  expect({{"a ^# #", 0}, {"a ^# a", 30}}, "get_fren_son_trans_dur");
}

// After a nasal consonant: by the nasal, then by the phone after it; the
// pause by nasal; the list's end is 20 after n, 30 after the others.
TEST_F(CanadianTransitions, AfterANasal) {
  expect({
      {"a ^m n a", 1}, {"a ^m b!glot a", 50}, {"a ^m A", 65}, {"a ^m i", 65}, {"a ^m o", 65}, {"a ^m u", 10},
      {"a ^n u", 20}, {"a ^n oe", 20}, {"a ^n j a", 20}, {"a ^n t r x", 10}, {"a ^nj a", 75}, {"a ^n H", 10},
      {"a ^n e", 35}, {"a ^n a", 35}, {"a ^m c", 35}, {"a ^n o", 20}, {"a ^m x", 20},
      {"a ^nj H", 75}, {"a ^nj w", 45}, {"a ^ng a", 45}, {"a ^ng e", 30},
      {"a ^m #", 80}, {"a ^n #", 50}, {"a ^nj #", 80}, {"a ^ng #", 30},
      {"a ^ng t a", 30}, {"a ^m t a", 10}, {"a ^m r a", 30}, {"a ^m s a", 10}, {"a ^m S a", 30},
      {"a ^n S a", 20}, {"a ^m h a", 30}, {"a ^n h a", 20}, {"a ^m", 30}, {"a ^n", 20},
  });
}

// After l: its own start of 25 when nothing holds; a velar stop takes the
// closure row, not the velar one; an edge before l shortens it before a
// sonorant.
TEST_F(CanadianTransitions, AfterL) {
  expect({
      {"a ^l b!glot a", 50}, {"a ^l j a", 35}, {"a ^l i", 30}, {"a ^l r a", 35}, {"a ^l k a", 25},
      {"a ^l H i", 40}, {"a ^l e", 20}, {"a ^l x", 20}, {"a ^l E", 20}, {"a ^l c", 25}, {"a ^l #", 75},
      {"a ^l u", 50}, {"a ^l o", 50}, {"a ^l a~", 32}, {"a ^l w a", 32}, {"a ^l a", 25},
      {"a . ^l N", 20}, {"a / ^l N", 20}, {"a ^l N", 65}, {"a ^l l a", 25}, {"a ^l h a", 25}, {"a ^l", 25},
  });
}

// The nasal glide: the Canadian unstressed syllable's glide before a stop.
TEST_F(CanadianTransitions, AfterTheNasalGlide) {
  expect({
      {"o~ ^N j a", 75}, {"E~ ^N t a", 20}, {"a~ ^N p a", 20}, {"a~ ^N #", 80}, {"a~ ^N a", 30},
  });
  for (const int16_t stress : {0, 1}) {
    TearDown();
    SetUp();
    lay("a~ ^N k a");
    set_global("syll_stress", stress);
    EXPECT_EQ(run_on_int("get_fren_trans_dur", 0), stress == 1 ? 30 : 5) << stress;
  }
}

TEST_F(FrenchTransitions, TheNasalGlideRowIsCanadas) {
  lay("a~ ^N k a");
  set_global("syll_stress", 0);
  EXPECT_EQ(run_on_int("get_fren_trans_dur", 0), 30);
}

// A voiceless stop released into a dropped vowel is aspirated in Canada,
// with its aspiration; France marks it voiced.
struct MarkCase {
  const char* line;
  const char* canada;
  const char* france;
  int16_t asp_ms;  // Canada's aspiration after the rule
};
constexpr MarkCase kDroppedVowelMarks[] = {
    {"a ^t i+0", "asp", "tvoic", 55},
    {"a ^d i+0", "tvoic", "tvoic", 0},
    {"a ^t i", "tvoic", "tvoic", 0},
    {"a ^p #", "asp", "asp", 0},  // before the pause: France's row, no aspiration set
};

TEST_F(CanadianTransitions, AStopBeforeADroppedVowelIsAspirated) {
  for (const MarkCase& c : kDroppedVowelMarks) {
    TearDown();
    SetUp();
    set_global("asp_dur", int16_t{0});
    lay(c.line);
    run_quietly("fren_trans_features");
    EXPECT_EQ(mark_of(rvm::right(in_, cur_, stream("phone"))), c.canada) << c.line;
    EXPECT_EQ(global("asp_dur"), c.asp_ms) << c.line;
  }
}

TEST_F(FrenchTransitions, AStopBeforeADroppedVowelKeepsFrancesMark) {
  for (const MarkCase& c : kDroppedVowelMarks) {
    TearDown();
    SetUp();
    lay(c.line);
    run_quietly("fren_trans_features");
    EXPECT_EQ(mark_of(rvm::right(in_, cur_, stream("phone"))), c.france) << c.line;
  }
}

}  // namespace
}  // namespace transitions_test
