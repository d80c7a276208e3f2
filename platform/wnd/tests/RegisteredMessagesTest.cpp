/*
 * Checks the numbers RegisterWindowMessage gives: two source files register the same names in
 * opposite orders during static initialisation, and their arrays must agree whichever runs first.
 */
#include "platform/wnd/tests/RegisteredNames.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const std::array<UINT, 12> kNamesFromThisFile = RegisterSharedNames();

TEST(RegisteredMessages, TwoFilesRegisteringAtStartUpGetTheSameDistinctNumbers)
{
    EXPECT_EQ(kNamesFromThisFile, kNamesFromOtherFile);
    // A set drops repeats, so equal sizes mean distinct numbers.
    EXPECT_EQ(std::set<UINT>(kNamesFromThisFile.begin(), kNamesFromThisFile.end()).size(), kNamesFromThisFile.size());
    for (UINT number : kNamesFromThisFile) {
        EXPECT_GE(number, 0xC000U);
        EXPECT_LE(number, 0xFFFFU);
    }
}

TEST(RegisteredMessages, NamesCompareWithoutCase)
{
    EXPECT_EQ(RegisterWindowMessage("wmu_button_pressed"), RegisterWindowMessage("WMU_BUTTON_PRESSED"));
    // A trailing blank makes a different name.
    EXPECT_NE(RegisterWindowMessage("WMU_BUTTON_PRESSED "), RegisterWindowMessage("WMU_BUTTON_PRESSED"));
}

TEST(RegisteredMessages, NoNameGivesZero)
{
    EXPECT_EQ(RegisterWindowMessage(nullptr), 0U);
    EXPECT_EQ(RegisterWindowMessage(""), 0U);
}

} // namespace
