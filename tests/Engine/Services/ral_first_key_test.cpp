// The key counter starts with the process and never goes back, so the
// case runs in a process of its own.
#include <gtest/gtest.h>

#include "Engine/Services/ral.h"
#include "tests/own_process.h"

namespace {

TEST(RalTable, FirstBinarySemaphoreOfTheProcessGetsKeyTwo) {
  pvtest::in_own_process([] {
    ral_param first{0, 0};
    ASSERT_EQ(ralBinarySemaphoreCreate(&first), RAL_OK);
    EXPECT_EQ(first.key, 2u);
    ralBinarySemaphoreDelete(&first);
  });
}

}  // namespace
