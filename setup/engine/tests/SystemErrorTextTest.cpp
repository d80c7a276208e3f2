/*
 * Pins the message for Windows error codes: a known code gives the system text without its closing
 * period, and 4242 and -1 give a fallback that carries the number.
 */
#include "setup/engine/SystemErrorText.h"

#include <gtest/gtest.h>

TEST(SystemErrorText, TheWindowsTextsWithoutTheirFinalPeriod)
{
    EXPECT_EQ(SysErrorMessage(5), "Access is denied");
    EXPECT_EQ(SysErrorMessage(1700), "The string binding is invalid");
    EXPECT_EQ(SysErrorMessage(3010), "The requested operation is successful. Changes will not be effective until the system is rebooted");
    EXPECT_EQ(SysErrorMessage(4242), "Unknown error 4242");
    EXPECT_EQ(SysErrorMessage(-1), "Unknown error -1");
}
