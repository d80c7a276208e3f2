#include "setup/base/SetupErrors.h"
#include "setup/operations/SystemCommands.h"
#include "setup/operations/SystemInfo.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/tests/MachineFixture.h"

#include <gtest/gtest.h>

namespace {

class SystemInfoTest : public MachineFixture { };

TEST_F(SystemInfoTest, ThreeWindowsWorkedByHand)
{
    struct Row {
        const char* name;
        const char* profile;
        const char* osLevel;
        int servicePack;
        const char* architecture;
        bool windows64;
        bool administrator;
        // Settings 17, 18, 69, 79, 87, 92, 98, 112, 114, 121, 122.
        std::array<const char*, 11> settings;
    };
    const std::array<int, 11> numbers = {17, 18, 69, 79, 87, 92, 98, 112, 114, 121, 122};
    const Row rows[] = {
        {"Windows 7 SP1, 32-bit, not elevated",
            "Windows.Major=6\nWindows.Minor=1\nWindows.Build=7601\nWindows.ServicePack=Service Pack 1\nMachine.Architecture=X86\nUser.Elevated=FALSE\n",
            "SEVEN", 1, "X86", false, false,
            {"FALSE", "TRUE", "TRUE", "TRUE", "FALSE", "FALSE", "FALSE", "FALSE", "FALSE", "FALSE", "FALSE"}},
        {"Windows Server 2019", "Windows.Build=17763\nWindows.ProductType=Server\n", "SERVERELEVEN", 0, "AMD64", true, true,
            {"FALSE", "TRUE", "TRUE", "TRUE", "TRUE", "TRUE", "TRUE", "TRUE", "TRUE", "FALSE", "FALSE"}},
        {"Windows 11 ARM64", "Windows.Build=22621\nMachine.Architecture=ARM64\n", "ELEVEN", 0, "ARM64", true, true,
            {"FALSE", "TRUE", "TRUE", "TRUE", "TRUE", "TRUE", "TRUE", "TRUE", "FALSE", "FALSE", "TRUE"}},
    };
    for (const Row& row : rows) {
        openMachine(std::string(row.profile));
        EXPECT_EQ(GetOsLevelName(), row.osLevel) << row.name;
        EXPECT_EQ(GetWindowsVersionInfo().servicePack, row.servicePack) << row.name;
        EXPECT_EQ(GetProcessorArchitecture(), row.architecture) << row.name;
        EXPECT_EQ(IsWindows64Bit(false), row.windows64) << row.name;
        EXPECT_EQ(IsAdministrator(), row.administrator) << row.name;
        EXPECT_EQ(GetSystemSetting(0), "TRUE") << row.name;
        EXPECT_EQ(GetSystemSetting(63), "ADMIN") << row.name;
        for (std::size_t i = 0; i < numbers.size(); ++i)
            EXPECT_EQ(GetSystemSetting(numbers[i]), row.settings[i]) << row.name << " setting " << numbers[i];
    }
}

TEST_F(SystemInfoTest, MemoryScreenAndVersionEdges)
{
    struct Row {
        const char* profile;
        int setting;
        const char* answer;
    };
    const Row rows[] = {
        {"Machine.MemoryMB=2046\n", 7, "TRUE"},
        {"Machine.MemoryMB=2045\n", 7, "FALSE"},
        {"Display.Width=768\nDisplay.Height=1366\n", 9, "TRUE"},
        {"Display.Width=768\nDisplay.Height=1366\n", 10, "FALSE"},
        {"Display.ColorDepth=16\n", 14, "TRUE"},
        {"Display.ColorDepth=16\n", 15, "FALSE"},
        {"Windows.Platform=9x\nWindows.Major=4\nWindows.Minor=10\nWindows.Build=2222\n", 21, "TRUE"},
        {"Windows.Platform=9x\nWindows.Major=4\nWindows.Minor=10\nWindows.Build=2222\n", 17, "TRUE"},
        {"Windows.Major=5\nWindows.Minor=2\n", 26, "FALSE"},
        {"Windows.Major=5\nWindows.Minor=2\nWindows.ProductType=Server\n", 26, "TRUE"},
        {"Windows.ServicePack=Service Pack 10\n", 32, "TRUE"},
        {"Windows.Major=6\nWindows.Minor=3\nWindows.BuildLabEx=9600.17031.amd64fre.winblue_gdr.140221-1952\n", 95, "TRUE"},
        {"Windows.Major=6\nWindows.Minor=3\nWindows.BuildLabEx=9600.17030.amd64fre.winblue_gdr.140221-1952\n", 95, "FALSE"},
        {"Windows.Build=19044\n", 124, "TRUE"},
        {"Windows.Build=19044\n", 121, "FALSE"},
        {"Display.Width=1366\n", 82, "1366"},
    };
    for (const Row& row : rows) {
        openMachine(std::string(row.profile));
        EXPECT_EQ(GetSystemSetting(row.setting), row.answer) << row.profile << " setting " << row.setting;
    }
    openMachine("Windows.ServicePack=Service Pack 10\n");
    EXPECT_EQ(GetWindowsVersionInfo().servicePack, 10);
    EXPECT_THROW(GetSystemSetting(58), ConversionError);
    openMachine("Windows.Platform=9x\nWindows.Major=4\nWindows.Minor=10\nWindows.Build=2222\n");
    EXPECT_EQ(GetOsLevelName(), "98SE");
    openMachine("Windows.Major=6\nWindows.Minor=3\nWindows.BuildLabEx=9600.17031.x\n");
    EXPECT_EQ(GetOsLevelName(), "METROR2U1");
    EXPECT_TRUE(WindowsReleaseTest(0));
    openMachine("Windows.Build=19044\n");
    EXPECT_TRUE(WindowsReleaseTest(12));
    EXPECT_FALSE(WindowsReleaseTest(13));
    EXPECT_FALSE(WindowsReleaseTest(14));
    EXPECT_EQ(GetOsLevelName(), "TENTHIRTEEN");
    EXPECT_EQ(GetFirstCdRomDrive(), "");
    openMachine("Drive.E=CdRom\n");
    EXPECT_EQ(GetFirstCdRomDrive(), "E:\\");
}

TEST_F(SystemInfoTest, LongPathsTakeTheSpellingOnDisk)
{
    EXPECT_EQ(GetLongPathText("\"c:\\program files\\\""), "c:\\Program Files");
    EXPECT_EQ(GetLongPathText("c:\\WINDOWS\\system32"), "c:\\Windows\\System32");
    EXPECT_EQ(GetLongPathText("c:\\missing\\part"), "c:\\missing\\part");
    EXPECT_EQ(GetLongPathText("c:"), "c:");
}

}
