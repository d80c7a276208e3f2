#include "setup/base/SetupErrors.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/RegistryData.h"
#include "setup/operations/RegistryFunctions.h"
#include "setup/operations/SystemCommands.h"
#include "setup/operations/SystemFolders.h"
#include "setup/operations/SystemInfo.h"
#include "setup/operations/tests/OperationsFixture.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class SystemInfoTest : public OperationsFixture {
protected:
    // The version fixture with another file version, as `file` of the machine.
    void placeVersionedFile(const std::string& file, std::uint16_t major, std::uint16_t minor, std::uint16_t release, std::uint16_t build)
    {
        std::ifstream in(std::string(ZV_TEST_DATA_DIR) + "/pe/version.dll", std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(in), {});
        const std::size_t fixed = bytes.find("\xBD\x04\xEF\xFE");
        ASSERT_NE(fixed, std::string::npos);
        for (const auto& [offset, part] : {std::pair{10, major}, {8, minor}, {14, release}, {12, build}}) {
            bytes[fixed + offset] = static_cast<char>(part & 0xFF);
            bytes[fixed + offset + 1] = static_cast<char>(part >> 8);
        }
        writeHostFile(file, bytes);
    }
};

TEST_F(SystemInfoTest, ThreeWindowsWorkedByHand)
{
    struct Row {
        const char* name;
        const char* profile;
        const char* osLevel;
        int servicePack;
        const char* architecture;
        bool amd64;
        bool windows64;
        bool administrator;
        // Settings 17, 18, 69, 79, 87, 92, 98, 112, 114, 121, 122.
        std::array<const char*, 11> settings;
    };
    const std::array<int, 11> numbers = {17, 18, 69, 79, 87, 92, 98, 112, 114, 121, 122};
    const Row rows[] = {
        {"Windows 7 SP1, 32-bit, not elevated",
            "Windows.Major=6\nWindows.Minor=1\nWindows.Build=7601\nWindows.ServicePack=Service Pack 1\nMachine.Architecture=X86\nUser.Elevated=FALSE\n",
            "SEVEN", 1, "X86", false, false, false,
            {"FALSE", "TRUE", "TRUE", "TRUE", "FALSE", "FALSE", "FALSE", "FALSE", "FALSE", "FALSE", "FALSE"}},
        {"Windows Server 2019", "Windows.Build=17763\nWindows.ProductType=Server\n", "SERVERELEVEN", 0, "AMD64", true, true, true,
            {"FALSE", "TRUE", "TRUE", "TRUE", "TRUE", "TRUE", "TRUE", "TRUE", "TRUE", "FALSE", "FALSE"}},
        {"Windows 11 ARM64", "Windows.Build=22621\nMachine.Architecture=ARM64\n", "ELEVEN", 0, "ARM64", false, true, true,
            {"FALSE", "TRUE", "TRUE", "TRUE", "TRUE", "TRUE", "TRUE", "TRUE", "FALSE", "FALSE", "TRUE"}},
    };
    for (const Row& row : rows) {
        openMachine(std::string(row.profile));
        EXPECT_EQ(GetOsLevelName(), row.osLevel) << row.name;
        EXPECT_EQ(GetWindowsVersionInfo().servicePack, row.servicePack) << row.name;
        EXPECT_EQ(GetProcessorArchitecture(), row.architecture) << row.name;
        EXPECT_EQ(IsAmd64Processor(), row.amd64) << row.name;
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
    openMachine("Windows.Major=6\nWindows.Minor=3\nWindows.BuildLabEx=\n");
    EXPECT_FALSE(WindowsReleaseTest(0));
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

TEST_F(SystemInfoTest, SpecialFoldersComeFromTheRegistryAndTheShell)
{
    const std::string user = "C:\\Users\\" + TheMachine().profile().userName;
    struct Row {
        int csidl;
        std::string folder;
    };
    const Row rows[] = {
        {5, user + "\\Documents\\"},
        {2, user + "\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\"},
        {16, user + "\\Desktop\\"},
        {23, "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\"},
        {38, "C:\\Program Files (x86)\\"},
        {43, "C:\\Program Files (x86)\\Common Files\\"},
        {41, "C:\\Windows\\SysWOW64\\"},
        {42, "C:\\Program Files (x86)\\"},
        {1, ""},
        {99, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(GetSpecialFolderPath(row.csidl), row.folder) << row.csidl;
    EXPECT_TRUE(IsExistingDirectory(GetSpecialFolderPath(5)));
    EXPECT_EQ(GetBootFolder(), "C:\\");

    DWORD error = 0;
    const char* folders = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
    ASSERT_TRUE(RegWriteExpandString(HKEY_CURRENT_USER, folders, "Personal", "", error, "%HOMEDRIVE%\\Docs"));
    EXPECT_EQ(GetSpecialFolderPath(5), "C:\\Docs\\");
    ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, folders, "Personal", "", error, ""));
    EXPECT_EQ(GetSpecialFolderPath(5), user + "\\Documents\\");

    openMachine("Machine.Architecture=X86\n");
    EXPECT_EQ(GetSpecialFolderPath(41), "C:\\Windows\\System32\\");
    EXPECT_EQ(GetSpecialFolderPath(38), "C:\\Program Files\\");
}

TEST_F(SystemInfoTest, OwnerLanguageThemeAndEnvironment)
{
    openMachine("Machine.Owner=Ann Example\nMachine.Organization=Acme\nLanguage.OsId=1031\nLanguage.OsName=Deutsch (Deutschland)\n"
                "Display.DarkMode=TRUE\n");
    EXPECT_EQ(GetSystemSetting(33), "1031");
    EXPECT_EQ(GetSystemSetting(34), "Deutsch (Deutschland)");
    EXPECT_EQ(GetSystemSetting(35), "Ann Example");
    EXPECT_EQ(GetSystemSetting(36), "Acme");
    EXPECT_EQ(GetAppsDarkModeText(), "TRUE");
    DWORD error = 0;
    ASSERT_TRUE(RegDeleteKeyView(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize", error, ""));
    EXPECT_EQ(GetAppsDarkModeText(), "FALSE");
    openMachine("Windows.Platform=9x\nWindows.Major=4\nWindows.Minor=90\nMachine.Owner=Bo\n");
    EXPECT_EQ(GetRegisteredOwner().owner, "Bo");
    EXPECT_EQ(GetRegisteredOwner().organization, "");
    EXPECT_EQ(GetAppsDarkModeText(), "FALSE");

    openMachine();
    EXPECT_EQ(ExpandEnvironmentText("%windir%%NOSUCH%%% 100% %temp%"),
        "C:\\Windows%NOSUCH%%% 100% " + TheMachine().environmentValue("TEMP"));
    // The environment the registry was seeded with is the machine's own.
    const auto seeded = [](HKEY root, const char* key, const char* name) {
        DWORD type = REG_NONE;
        DWORD error = 0;
        std::vector<BYTE> data;
        EXPECT_TRUE(RegGetValueType(root, key, name, "", type)) << name;
        EXPECT_TRUE(RegReadKeyValueRaw(root, key, name, "", error, data, type)) << name;
        return ExpandEnvironmentText(TextOfStringData(data));
    };
    const char* system = "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";
    for (const char* name : {"ComSpec", "OS", "Path", "PATHEXT", "NUMBER_OF_PROCESSORS", "windir"})
        EXPECT_EQ(seeded(HKEY_LOCAL_MACHINE, system, name), TheMachine().environmentValue(name)) << name;
    EXPECT_EQ(seeded(HKEY_LOCAL_MACHINE, system, "PROCESSOR_ARCHITECTURE"), TheMachine().environmentValue("PROCESSOR_ARCHITEW6432"));
    EXPECT_EQ(seeded(HKEY_LOCAL_MACHINE, system, "TMP"), "C:\\Windows\\TEMP");
    for (const char* name : {"TEMP", "TMP"})
        EXPECT_EQ(seeded(HKEY_CURRENT_USER, "Environment", name), TheMachine().environmentValue(name)) << name;
}

TEST_F(SystemInfoTest, InternetExplorerReleasesByTheVersionOfItsLibrary)
{
    struct Row {
        std::array<std::uint16_t, 4> version;
        int lastTrue; // settings 37 .. 52 up to this one are FALSE, the rest TRUE
    };
    const Row rows[] = {
        {{6, 0, 2800, 1106}, 36},
        {{6, 0, 2800, 1105}, 37},
        {{6, 1, 0, 0}, 36},
        {{4, 70, 1155, 0}, 51},
        {{4, 70, 1154, 9}, 52},
    };
    for (const Row& row : rows) {
        openMachine();
        placeVersionedFile((drive() / "Windows" / "SysWOW64" / "shdocvw.dll").string(), row.version[0], row.version[1], row.version[2], row.version[3]);
        for (int setting = 37; setting <= 52; ++setting)
            EXPECT_EQ(GetSystemSetting(setting), setting <= row.lastTrue ? "FALSE" : "TRUE") << row.version[0] << "." << row.version[1] << " " << setting;
    }
    openMachine();
    EXPECT_EQ(GetSystemSetting(52), "FALSE");
}

}
