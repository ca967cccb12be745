// Alone in its program: the key counter starts fresh with the process.
#include <gtest/gtest.h>

#include "Engine/Services/ral.h"

namespace {

TEST(RalTable, FirstBinarySemaphoreOfTheProcessGetsKeyTwo) {
  ral_param first{0, 0};
  ASSERT_EQ(ralBinarySemaphoreCreate(&first), RAL_OK);
  EXPECT_EQ(first.key, 2u);
  ralBinarySemaphoreDelete(&first);
}

}  // namespace
