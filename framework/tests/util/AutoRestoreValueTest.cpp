/*
 * Checks that the guard sets a variable for one scope and puts the old value back, both at a
 * normal end and when an exception leaves it.
 */
#include "framework/util/AutoRestoreValue.h"

#include "platform/win32/WinTypes.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(AutoRestoreValue, TheOldValueComesBackHoweverTheScopeEnds)
{
    DWORD value = 7;
    {
        CAutoRestoreValue<DWORD> guard(value, 1);
        EXPECT_EQ(value, 1u);
    }
    EXPECT_EQ(value, 7u);

    try {
        CAutoRestoreValue<DWORD> guard(value, 2);
        throw std::runtime_error("load failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(value, 7u);
}
