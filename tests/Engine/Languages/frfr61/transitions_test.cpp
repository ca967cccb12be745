// The French transitions: each duration rule's cases on small phone
// charts through the dispatcher, the release marks, the hook outside
// French, and the stretch insert_transitions walks in a syllable.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/transition_chart.h"

namespace transitions_test {
namespace {

using French = program_test::Of<0x30000>;

using Case = transition_chart::Case;
using FrenchTransitions = transition_chart::TransitionChart<French>;

// The dispatcher's classes, and the value a class without a rule keeps.
TEST_F(FrenchTransitions, TheDispatcherChoosesByCurrentPhone) {
  expect({
      {"^h a", 30},       // no row holds: the start value
      {"a ^# #", 1},      // the pause: the pause rule
      {"a ^r #", 100},    // r before the pause, not the fricative rule
      {"a ^s #", 100},    // a fricative of the first subgroup before the pause
      {"a ^l j a", 35},   // l before j
      {"a ^m n a", 1},    // a nasal before a nasal
  });
}

// After a stop: the closures, the clusters inside a syllable, the pause by
// stop, then the vowel qualities by place.
TEST_F(FrenchTransitions, AfterAStop) {
  expect({
      {"a ^p #", 130}, {"a ^b #", 80}, {"a ^t #", 130}, {"a ^d #", 80}, {"a ^k #", 130}, {"a ^g #", 30},
      {"a ^p t a", 1},         // before a stop
      {"a ^p m a", 1},         // before a nasal
      {"a ^p s a", 1},         // before a fricative other than r
      {"^b r a", 1},           // voiced before R1
      {"^p r a", 12},          // voiceless before R1
      {"a ^p l / a", 22},      // K1 R2, a word ending after R2
      {"a ^p l x / a", 22},    // K1 R2 R9, a word ending after R9
      {"a ^p l a", 30},        // K1 R2 otherwise
      {"a ^g l / a", 60},      // K6 R2 at a word's end
      {"a ^g l a", 20},        // K6 R2 otherwise
      {"a ^k l x / a", 15},    // K5 R2 R9 at a word's end
      {"a ^k l / a", 20},      // K5: a word ending after R2 alone does not count
      {"a / ^t + l a", 40},    // K3 a word by itself, no syllable boundary after it
      {"a ^t l a", 30},        // K3 R2 otherwise
      {"a ^p . l a", 20},      // a syllable boundary after the stop: the quality rows
      {"^p j a", 30},          // K1 before G1
      {"^t j a", 45}, {"^d j a", 35}, {"^k j a", 10},
      {"^p u", 45}, {"^p i", 30}, {"^p o", 40}, {"^b eu", 50}, {"^p e", 50}, {"^p c", 25}, {"^b x", 20},
      {"^t E", 60}, {"^d c", 35}, {"^t e", 45}, {"^t u", 55}, {"^t w a", 55}, {"^d x", 30},
      {"a . ^k u", 45},        // a velar opening its syllable before R6
      {"a ^k u", 25},          // ... not opening one
      {"^g e", 35}, {"^k a", 25},
  });
}

// The velars' cases are France's: in the other dialect a velar before a
// vowel takes the last row.
TEST_F(FrenchTransitions, TheVelarCasesAreFrancesAlone) {
  lay("a ^k e");
  EXPECT_EQ(run_on_int("get_fren_stop_trans_dur", 0), 35);
  set_global("dialect_id", global("dialect_canada"));
  EXPECT_EQ(run_on_int("get_fren_stop_trans_dur", 0), 30);
}

// After a vowel: the next phone's group, then its cases.
TEST_F(FrenchTransitions, AfterAVowel) {
  expect({
      {"^i #", 150},            // a high vowel before the pause in a statement
      {"^i | ? #", 60},         // ... in a question
      {"^a #", 60},             // another vowel before the pause
      {"^a", 30},               // nothing after it
      {"^a b!glot", 70},        // a glottal onset after it
      {"^a N", 30},             // the nasal glide
      {"^E r", 50},             // R1: phone literal 5
      {"^c=0 r", 20}, {"^c=1 r", 35},
      {"^eu r", 30}, {"^e r", 40}, {"^i r", 40},
      {"^A r", 70}, {"^A . r", 35},
      {"^i=0 j", 45}, {"^i=1 j", 65}, {"^A . j", 65}, {"^a . j", 35}, {"^e j", 30},
      {"^a~ w", 60}, {"^u w", 20}, {"^x w a=0", 15}, {"^x w a=1", 40}, {"^e w", 20},
      {"^x H", 50}, {"^x . H", 30}, {"^o H", 30}, {"^i H", 30}, {"^E H", 85},
      {"^a i", 90}, {"^a e", 90}, {"^A x", 90}, {"^x A", 70}, {"^x o", 60}, {"^x i", 70}, {"^x u", 40},
      {"^o x", 50}, {"^i u", 80}, {"^e o", 80}, {"^A o", 70}, {"^o A", 70}, {"^E c", 70}, {"^E~ x", 80},
      {"^u a", 40},
      {"^a~ a~", 40}, {"^i a~", 80}, {"^o~ a~", 70},
      {"^u t", 40}, {"^u S", 45}, {"^i p", 40}, {"^i t", 20}, {"^a g", 30}, {"^e k", 15},
      {"^e m", 40}, {"^e v", 40}, {"^e Z", 25}, {"^u k", 30}, {"^x k", 30}, {"^o s", 40},
      {"^y n", 20}, {"^x n", 50}, {"^a h", 45}, {"^a~ Z", 45}, {"^c d", 40}, {"^o b", 20}, {"^o m", 30},
  });
}

// After a fricative and after r.
TEST_F(FrenchTransitions, AfterAFricativeOrR) {
  expect({
      {"a ^s t a", 1}, {"a ^Z f a", 10}, {"a ^v m a", 25},
      {"a ^s r a", 10},
      {"a ^S j a", 10}, {"a ^f j a", 20},
      {"a ^z H i", 10}, {"a ^s w a", 10}, {"a ^s u", 15}, {"a ^s a", 15}, {"a ^s #", 100}, {"a ^z", 30},
      {"a ^S l a", 20}, {"a ^S u", 40}, {"a ^Z i", 20}, {"a ^S #", 100}, {"a ^Z a", 30},
      {"a ^f i", 20}, {"a ^v u", 35}, {"a ^v a", 25}, {"a ^f a", 30}, {"a ^v #", 30}, {"a ^f #", 30},
      {"a ^r #", 100},
      {"a / ^r a", 60},        // a word boundary before r, a vowel on each side
      {"a ^r / r a", 5}, {"a ^r r a", 50},
      {"a ^r l a", 30}, {"a ^r Z a", 40}, {"a ^r z a", 10}, {"a ^r / w a", 30},
      {"a ^r t r a", 25}, {"a ^r t a", 15},
      {"p ^r i", 40},
      {"b ^r e", 25}, {"b ^r y", 45}, {"b ^r E", 55}, {"b ^r o", 30},
      {"p ^r a", 50}, {"p ^r u", 20},
      {"a ^r u", 20}, {"a ^r j a", 35}, {"a ^r y", 35}, {"a ^r a", 50}, {"a ^r S a", 15},
      {"a ^r m a", 25}, {"a ^r k a", 25}, {"a ^r f a", 25}, {"a ^r e", 15}, {"a ^r o", 35}, {"a ^r w a", 20},
      {"a ^r", 30},
  });
}

// After l, a nasal, a glide and the nasal glide.
TEST_F(FrenchTransitions, AfterASonorant) {
  expect({
      {"a ^l b!glot a", 50}, {"a ^l i", 30}, {"a ^l r a", 35}, {"a ^l t a", 25}, {"a ^l x", 20},
      {"a ^l y", 25}, {"a ^l u", 32}, {"a ^l a", 20}, {"a ^l H i", 25},
      {"a ^l w a", 32}, {"a . ^l N", 20}, {"a / ^l N", 20}, {"a ^l N", 65}, {"a ^l l a", 25}, {"a ^l h a", 25},
      {"a ^m E", 65}, {"a ^m u", 10}, {"a ^m o", 35}, {"a ^m i", 20}, {"a ^m #", 80},
      {"a ^n u", 50}, {"a ^n j a", 10}, {"a ^n e", 35}, {"a ^n o", 20}, {"a ^n #", 50},
      {"a ^nj x", 75}, {"a ^nj i", 60}, {"a ^nj #", 80},
      {"a ^ng a", 45}, {"a ^ng i", 30}, {"a ^ng t a", 30},
      {"a ^m t a", 10}, {"a ^m r a", 30}, {"a ^n s a", 10}, {"a ^n S a", 20}, {"a ^m l a", 30},
      {"a ^n h a", 20}, {"a ^m h a", 30},   // the list's end: 20 after M2, 30 after the others
      {"a ^j m a", 20}, {"a ^j u", 35}, {"a ^j a", 50}, {"a ^j eu", 55}, {"a ^j t a", 50}, {"a ^j p a", 20},
      {"a ^j i", 50},
      {"a ^w E", 65}, {"a ^w u", 40}, {"a ^w i", 50}, {"a ^w l a", 30}, {"a ^w r a", 35}, {"a ^w t a", 20},
      {"a ^H E", 60}, {"a ^H a", 50}, {"a ^H o", 45}, {"a ^H i", 40}, {"a ^H t a", 30},
      {"a ^j b!glot a", 50},
      {"E~ ^N t a", 20}, {"a~ ^N f a", 20}, {"o~ ^N p a", 20}, {"a~ ^N #", 80}, {"o~ ^N j a", 75},
      {"a~ ^N a", 30},
  });
  // The pause rows of the sonorant rule, which the dispatcher sends the
  // pause past.
  expect({{"a ^# #", 0}, {"a ^# a", 30}}, "get_fren_son_trans_dur");
}

// The release mark: aspirated before the pause, kept between voiceless
// phones and between closures, voiced otherwise.
TEST_F(FrenchTransitions, ReleaseMarks) {
  const struct {
    const char* line;
    const char* mark;
  } cases[] = {
      {"a ^p #", "asp"},        {"a ^b a", "tvoic"}, {"a ^p s a", "undefined"}, {"a ^b d a", "undefined"},
      {"a ^m #", "undefined"},  {"^a", "tvoic"},     {"a ^b r a", "tvoic"},     {"a ^s t a", "undefined"},
      {"a ^z m a", "undefined"}, {"a ^# a", "undefined"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    lay(c.line);
    run_quietly("fren_trans_features");
    EXPECT_EQ(mark_of(rvm::right(in_, cur_, stream("phone"))), c.mark) << c.line;
  }
}

// Outside French the hook hands back what it was given.
TEST_F(FrenchTransitions, TheHookLeavesOtherLanguagesAlone) {
  lay("a ^p #");
  EXPECT_EQ(run_on_int("get_trans_dur", 77), 130);
  set_global("lang_id", global("lang_spanish"));
  EXPECT_EQ(run_on_int("get_trans_dur", 77), 77);
}

// The stretch of a syllable: in the sentence's first syllable the phones
// before it too; the span after its last phone is a syllable boundary;
// the next syllable's phones are left to it.
TEST_F(FrenchTransitions, InsertTransitionsWalksTheSyllable) {
  for (const bool first : {true, false}) {
    TearDown();
    SetUp();
    lay("l . b a . t a");
    walk_syllable(1, first ? syllables_[1] : rvm::chart(in_)->start_mark);
    EXPECT_EQ(run_quietly("insert_transitions"), 0);
    EXPECT_EQ(mark_of(phones_[0]), first ? "tvoic" : "undefined") << first;
    EXPECT_EQ(mark_of(phones_[1]), "tvoic");
    EXPECT_EQ(mark_of(phones_[2]), "tvoic");
    EXPECT_EQ(mark_of(phones_[3]), "undefined");
    // The span after a: a new mark, on the syllable stream too.
    const uint32_t span_end = ptr("trans_right");
    EXPECT_EQ(ptr("cur_phone_right"), rvm::tok_right(phones_[2]));
    EXPECT_NE(span_end, rvm::tok_right(phones_[2]));
    EXPECT_TRUE(rvm::in_stream(in_, span_end, stream("syllable")));
  }
}

// A stretch no syllable holds (the pause after a word) is walked with the
// syllable before it: its phone gets a span of its own, the next
// syllable's first phone does not.
TEST_F(FrenchTransitions, InsertTransitionsTakesTheStretchAfterTheSyllable) {
  lay("b a . # _ t a");
  walk_syllable(0, syllables_[0]);
  const int ph = stream("phone");
  ASSERT_FALSE(rvm::is_mark(rvm::right(in_, rvm::tok_right(phones_[2]), ph)));
  EXPECT_EQ(run_quietly("insert_transitions"), 0);
  EXPECT_TRUE(rvm::is_mark(rvm::right(in_, rvm::tok_right(phones_[2]), ph)));  // after the pause
  EXPECT_EQ(ptr("cur_phone_right"), rvm::tok_right(phones_[2]));
  EXPECT_EQ(mark_of(phones_[3]), "undefined");
  EXPECT_FALSE(rvm::is_mark(rvm::right(in_, rvm::tok_right(phones_[3]), ph)));  // t not walked
}

// The next syllable opens with two empty spans (the one after the stretch
// no syllable holds, and the one a silent h leaves): the walk still ends
// where that syllable's first phone starts, and leaves its phones, and
// the words after them, to their own syllables.
TEST_F(FrenchTransitions, InsertTransitionsEndsBeforeEmptySpansThatOpenTheNextSyllable) {
  lay("u . ~ _ ~ o t a");
  walk_syllable(0, syllables_[0]);
  const int ph = stream("phone");
  EXPECT_EQ(run_quietly("insert_transitions"), 0);
  EXPECT_EQ(ptr("cur_phone_right"), rvm::tok_right(phones_[0]));
  // o and t, each followed by the next phone: no span was made after them.
  for (std::size_t k : {1u, 2u})
    EXPECT_FALSE(rvm::is_mark(rvm::right(in_, rvm::tok_right(phones_[k]), ph))) << "phone " << k << " walked";
}

}  // namespace
}  // namespace transitions_test
