/*
 * Checks reading and writing of INI files through the profile-string calls, with files planted and
 * read back as raw host bytes, so that line ends and encodings are compared exactly. Reads show
 * which of several matching entries wins and what a short buffer does; writes show what is kept,
 * added or removed. The last test covers how text is stored in ANSI and UTF-16 files.
 */
#include "setup/machine/FileApi.h"
#include "setup/machine/IniFile.h"
#include "setup/machine/tests/MachineFixture.h"

#include <gmock/gmock.h>

namespace {

class IniFileTest : public MachineFixture {
protected:
    static std::string read(const char* section, const char* key, std::size_t buffer = 266240)
    {
        return GetPrivateProfileString(section, key, "<none>", "C:\\a.ini", buffer);
    }
};

TEST_F(IniFileTest, ReadsByTheCaseRuleAndTheFirstTwin)
{
    writeHostFile(drive() / "a.ini", "top=1\r\n[Main]\r\n Mode = \"fast\" \r\nmode=slow\r\nnoequals\r\n\r\n[main]\r\nOther=x\r\n[Next]\r\nMode=next");
    struct Case {
        const char* section;
        const char* key;
        std::string value;
    };
    // "Other" sits under a second [main], which isn't searched once the first [Main] has matched.
    const std::vector<Case> cases = {{"MAIN", "MODE", "fast"}, {"Main", "Other", "<none>"}, {"Main", "noequals", "<none>"},
        {"Next", "mode", "next"}, {"", "top", "<none>"}, {"Missing", "Mode", "<none>"}};
    for (const Case& c : cases)
        EXPECT_EQ(read(c.section, c.key), c.value) << c.section << " " << c.key;
    // A buffer of 3 holds two characters and the terminator, so "fast" is cut to "fa".
    EXPECT_EQ(read("Main", "Mode", 3), "fa");
    EXPECT_EQ(GetPrivateProfileString("Main", "Mode", "none", "C:\\missing.ini", 10), "none");
}

TEST_F(IniFileTest, WritesKeepTheRestOfTheFile)
{
    writeHostFile(drive() / "a.ini", "; note\n[Main]\nMODE=slow\n\n[Next]\nx=1");
    ASSERT_TRUE(WritePrivateProfileString("main", "mode", std::string("fast"), "C:\\a.ini"));
    ASSERT_TRUE(WritePrivateProfileString("Main", "Size", std::string("2"), "C:\\a.ini"));
    ASSERT_TRUE(WritePrivateProfileString("Next", "x", std::nullopt, "C:\\a.ini"));
    ASSERT_TRUE(WritePrivateProfileString("New", "k", std::string("v"), "C:\\a.ini"));
    ASSERT_TRUE(WritePrivateProfileString("Gone", "k", std::nullopt, "C:\\a.ini"));
    // Existing names keep their spelling, "Size" goes in before the blank line, and all line ends
    // become CR LF. Deleting from the absent [Gone] succeeds without creating it.
    EXPECT_EQ(readHostFile(drive() / "a.ini"), "; note\r\n[Main]\r\nMODE=fast\r\nSize=2\r\n\r\n[Next]\r\n[New]\r\nk=v\r\n");
}

TEST_F(IniFileTest, EncodingFollowsTheFile)
{
    ASSERT_TRUE(WritePrivateProfileString("Main", "Name", std::string("caf\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD"), "C:\\ansi.ini"));
    EXPECT_EQ(readHostFile(drive() / "ansi.ini"), "[Main]\r\nName=caf\xE9 \x80 ?\r\n");
    // The explicit lengths are needed because the text holds zero bytes: a two-byte mark and five
    // UTF-16 units make 12.
    writeHostFile(drive() / "wide.ini", std::string("\xFF\xFE[\0M\0]\0\r\0\n\0", 12));
    ASSERT_TRUE(WritePrivateProfileString("M", "k", std::string("\xE4\xB8\xAD"), "C:\\wide.ini"));
    EXPECT_EQ(readHostFile(drive() / "wide.ini"), std::string("\xFF\xFE[\0M\0]\0\r\0\n\0k\0=\0\x2D\x4E\r\0\n\0", 22));
    EXPECT_EQ(GetPrivateProfileString("M", "K", "", "C:\\wide.ini", 100), "\xE4\xB8\xAD");
    writeHostFile(drive() / "binary.ini", std::string("\0\x01\xFF\n[x]\n=\n", 10));
    EXPECT_EQ(GetPrivateProfileString("x", "", "<none>", "C:\\binary.ini", 100), "");
    EXPECT_FALSE(WritePrivateProfileString("M", "k", std::string("v"), "C:\\missing\\a.ini"));
}

}
