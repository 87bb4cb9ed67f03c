#include "effects/EffectTypeTable.h"

#include <gtest/gtest.h>

using namespace klv;

TEST(EffectTypeTable, NamesAndOutOfRange) {
    EXPECT_EQ(typeName(0, 0), "HALL");
    EXPECT_EQ(typeName(2, 5), "CHO+REV");
    EXPECT_EQ(typeName(3, 5), "DIMENSION");
    EXPECT_EQ(typeName(6, 7), "CUSTOM FINAL");
    EXPECT_EQ(typeName(7, 0), "N/A");
    EXPECT_EQ(typeName(0, 8), "N/A");
    EXPECT_EQ(typeName(255, 255), "N/A");
    EXPECT_EQ(bankName(4), "RE-MIX");
    EXPECT_EQ(bankName(7), "");
}
