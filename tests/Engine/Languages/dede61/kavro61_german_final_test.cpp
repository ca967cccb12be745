// The thread's word-final -a set: pairs recorded for one instance, found
// again only for it, each pair once, and the table grows as it fills.
#include <gtest/gtest.h>

#include "Engine/Languages/dede61/dede61_final.h"

namespace {

class GermanFinal : public ::testing::Test {
 protected:
  void SetUp() override { previous_ = kavro61_german_final_scope(&set_); }
  void TearDown() override {
    kavro61_german_final_scope(previous_);
    kavro61_german_final_dispose(&set_);
  }
  kavro61_german_final set_{};
  kavro61_german_final* previous_ = nullptr;
  int a_ = 0, b_ = 0;  // two instances
};

TEST_F(GermanFinal, PairsAreFoundOnlyForTheirInstance) {
  EXPECT_EQ(kavro61_german_final_matches(&a_, 40, 48), 0);  // nothing recorded yet
  kavro61_german_final_record(&a_, 40, 48);
  kavro61_german_final_record(&a_, 40, 48);
  EXPECT_EQ(set_.count, 1u);
  EXPECT_EQ(set_.capacity, 16u);
  EXPECT_EQ(kavro61_german_final_matches(&a_, 40, 48), 1);
  EXPECT_EQ(kavro61_german_final_matches(&a_, 48, 40), 0);
  EXPECT_EQ(kavro61_german_final_matches(&a_, 0, 48), 0);
  EXPECT_EQ(kavro61_german_final_matches(&b_, 40, 48), 0);
  // Another instance starts the set again.
  kavro61_german_final_record(&b_, 7, 9);
  EXPECT_EQ(set_.count, 1u);
  EXPECT_EQ(kavro61_german_final_matches(&b_, 7, 9), 1);
  EXPECT_EQ(kavro61_german_final_matches(&a_, 40, 48), 0);
}

TEST_F(GermanFinal, TableDoublesAtHalfFullAndKeepsEveryPair) {
  // Pairs whose hashes collide (start ^ end alike) probe past each other.
  for (uint32_t i = 1; i <= 100; ++i) kavro61_german_final_record(&a_, i, i + 1000 * (i % 3));
  EXPECT_EQ(set_.count, 100u);
  EXPECT_EQ(set_.capacity, 256u);
  for (uint32_t i = 1; i <= 100; ++i) ASSERT_EQ(kavro61_german_final_matches(&a_, i, i + 1000 * (i % 3)), 1) << i;
  EXPECT_EQ(kavro61_german_final_matches(&a_, 101, 101), 0);
}

TEST_F(GermanFinal, DisabledSetRecordsNothingMoreAndNoSetIgnoresRecords) {
  kavro61_german_final_record(&a_, 5, 6);
  set_.disabled = 1;
  kavro61_german_final_record(&a_, 8, 9);
  EXPECT_EQ(kavro61_german_final_matches(&a_, 5, 6), 1);
  EXPECT_EQ(kavro61_german_final_matches(&a_, 8, 9), 0);
  kavro61_german_final* mine = kavro61_german_final_scope(nullptr);
  EXPECT_EQ(mine, &set_);
  kavro61_german_final_record(&a_, 1, 2);  // no set: nothing happens
  EXPECT_EQ(kavro61_german_final_matches(&a_, 5, 6), 0);
  kavro61_german_final_scope(mine);
}

}  // namespace
