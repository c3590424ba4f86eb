#include <gtest/gtest.h>

#include <cmath>

#include "output/DIMGNRL.h"

TEST(SafeExp, CapsTheExponentAt75) {
  EXPECT_DOUBLE_EQ(SafeExp(80.0f), std::exp(75.0));
  EXPECT_DOUBLE_EQ(SafeExp(1.0f), std::exp(1.0));
  EXPECT_DOUBLE_EQ(SafeExp(-3.0f), std::exp(-3.0));
}
