/*
 * Answers questions about the simulated machine: Windows version, processor, user rights, memory,
 * screen and installed releases. Most answers come straight from the machine's profile, others
 * from its registry or a file version, and they are worked out anew on each call.
 * GetWindowsVersionInfo and GetVersionBuildNumber put the profile's version into the form that the
 * later tests compare. GetSystemSetting sits on top and maps setting numbers to these functions,
 * returning text in every case.
 */
#include "setup/operations/SystemInfo.h"

#include "setup/base/BooleanText.h"
#include "setup/base/DecimalText.h"
#include "setup/base/SetupErrors.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/operations/FileVersion.h"
#include "setup/operations/RegistryFunctions.h"
#include "setup/operations/SystemFolders.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <limits>

namespace {

// WindowsReleaseTest finds these by position, test 1 being 10586 and test 14 being 22000, so a new
// build belongs at the end.
constexpr std::array<int, 14> ReleaseBuilds = {10586, 14393, 15063, 16299, 17134, 17763, 18362, 18363, 19041, 19042, 19043, 19044, 20348, 22000};
constexpr std::uint64_t Megabyte = 1048576;
// Memory sizes are held to what an unsigned 32-bit field can store.
constexpr std::uint64_t LargestField = std::numeric_limits<std::uint32_t>::max();

const SystemProfile& profile()
{
    return TheMachine().profile();
}

bool atLeast(int major, int minor)
{
    const WindowsVersionInfo version = GetWindowsVersionInfo();
    // A higher major version passes whatever its minor is, so 10.0 counts as at least 6.4.
    return version.major > major || (version.major == major && version.minor >= minor);
}

bool isServer()
{
    return IsServerOs();
}

// Windows 10 generation (6.4 and later) with at least `build`.
bool generationWithBuild(int build)
{
    // The version test comes first because build numbers below NT are packed differently and would
    // compare as huge values.
    return atLeast(6, 4) && static_cast<int>(GetVersionBuildNumber()) >= build;
}

std::string flag(bool value)
{
    return BoolToText(value);
}

bool screenAtLeast(int width, int height)
{
    const ScreenSize screen = GetSystemMetricPair();
    // Either orientation counts: a 1024 by 1280 portrait screen meets 1280 by 1024.
    return (screen.width >= width && screen.height >= height) || (screen.width >= height && screen.height >= width);
}

std::uint64_t capped(std::uint64_t bytes)
{
    // For example 8192 MB, or 8589934592 bytes, becomes 4294967295.
    return std::min(bytes, LargestField);
}

using VersionParts = std::array<std::uint16_t, 4>;

// The Internet Explorer releases of the settings 37 to 52, by the version of "shdocvw.dll".
constexpr std::array<VersionParts, 16> InternetExplorerVersions = {{{6, 0, 2800, 1106}, {6, 0, 2600, 0}, {5, 5, 4807, 2300},
    {5, 5, 4522, 1800}, {5, 5, 4134, 100}, {5, 0, 3502, 5400}, {5, 0, 3314, 2100}, {5, 0, 2919, 6307}, {5, 0, 2014, 213},
    {4, 72, 3612, 1707}, {4, 72, 3110, 3}, {4, 72, 2106, 7}, {4, 71, 1712, 5}, {4, 70, 1300, 0}, {4, 70, 1215, 0}, {4, 70, 1155, 0}}};

bool internetExplorerAtLeast(const VersionParts& release)
{
    FileVersionNumbers version;
    GetFileVersionNumbers(GetSystemFolder() + "\\shdocvw.dll", version);
    // Arrays compare from the left, so 6.0.2900.0 is above 6.0.2800.1106: the third number decides
    // and the fourth no longer matters.
    return VersionParts{version.major, version.minor, version.release, version.build} >= release;
}

}

// Copies the version from the profile with two adjustments: the second edition of Windows 98 gets
// a minor number of its own, and the service pack text becomes a number.
WindowsVersionInfo GetWindowsVersionInfo()
{
    WindowsVersionInfo info;
    info.isNt = profile().isNt();
    info.major = profile().major;
    info.minor = profile().minor;
    // Version 4.10 from build 2222 on is reported as 4.11. GetOsLevelName and setting 21 rely on
    // this to tell "98SE" from "98".
    if (!info.isNt && info.major == 4 && info.minor == 10 && profile().build > 2221)
        info.minor = 11;
    // Counts down so that "Service Pack 10" gives 10; counting up would stop at the "1" in it.
    for (int n = 10; n >= 1; --n) {
        if (profile().servicePack.find(std::to_string(n)) != std::string::npos) {
            info.servicePack = n;
            break;
        }
    }
    return info;
}

std::uint32_t GetVersionBuildNumber()
{
    const auto build = static_cast<std::uint32_t>(profile().build);
    if (profile().isNt())
        return build;
    // Outside NT the version is packed above the low 16 bits of the build: 4.10 with build 2222
    // gives 0x040A08AE. The minor here is the profile's own, not the adjusted 11.
    return (static_cast<std::uint32_t>(profile().major) << 24) | (static_cast<std::uint32_t>(profile().minor) << 16) | (build & 0xFFFF);
}

bool IsWindows11()
{
    // Goes by the build alone: 22000 is the first that passes.
    return profile().isNt() && GetVersionBuildNumber() > 21999;
}

std::string IsWindows11Text()
{
    return flag(IsWindows11());
}

// With `requireWindows11` the machine must also have a Windows 11 build; an ARM64 profile with
// build 19041 passes only without it.
bool IsArm64Host(bool requireWindows11)
{
    // IsWow64Process2 exists from build 10586 on.
    const bool hasWow64Process2 = profile().isNt() && GetVersionBuildNumber() >= 10586;
    if (!hasWow64Process2 || profile().architecture != ProcessorArchitecture::ARM64)
        return false;
    return !requireWindows11 || IsWindows11();
}

bool IsWindows64Bit(bool wow64Only)
{
    if (profile().isNativeArchitecture64Bit())
        return true;
    // `wow64Only` leaves out the ARM64 test, so the answer then rests on the profile's native
    // architecture alone.
    return !wow64Only && IsArm64Host(false);
}

bool IsServerOs()
{
    return profile().isNt() && profile().productType != ProductType::Workstation;
}

std::string GetProcessorArchitecture()
{
    // GetNativeSystemInfo as a 32-bit program sees it: an x86 program on ARM64 sees x86.
    switch (profile().architecture) {
    case ProcessorArchitecture::X86:
    case ProcessorArchitecture::ARM64:
        // An ARM64 profile with a build below 10586 answers "X86", because IsArm64Host does not
        // recognise it before then.
        return IsArm64Host(false) ? "ARM64" : "X86";
    case ProcessorArchitecture::AMD64:
        return IsArm64Host(true) ? "ARM64" : "AMD64";
    case ProcessorArchitecture::IA64:
        return "IA64";
    }
    return "UNKNOWN";
}

bool IsAmd64Processor()
{
    return profile().architecture == ProcessorArchitecture::AMD64;
}

bool IsDwmCompositionEnabled()
{
    // Needs all three: NT, version 6 or later, and composition switched on in the profile.
    return profile().isNt() && profile().major >= 6 && profile().displayComposition;
}

bool IsProcessElevated()
{
    return profile().isNt() && profile().userElevated;
}

bool IsBuiltinGroupMember(int rid)
{
    // Without NT there are no groups, and every question is answered with yes. The wrappers for
    // users, power users and guests therefore test for NT themselves, while the administrators'
    // one lets this answer through.
    if (!profile().isNt())
        return true;
    const std::vector<int>& groups = profile().userGroups;
    return std::find(groups.begin(), groups.end(), rid) != groups.end();
}

bool IsAdminGroupMember()
{
    return IsBuiltinGroupMember(544);
}

bool IsUsersGroupMember()
{
    return profile().isNt() && IsBuiltinGroupMember(545);
}

bool IsPowerUsersGroupMember()
{
    return profile().isNt() && IsBuiltinGroupMember(547);
}

bool IsGuestsGroupMember()
{
    return profile().isNt() && IsBuiltinGroupMember(546);
}

// Membership is enough up to version 5. From version 6 on, a member must also be elevated, so an
// administrator running without elevation gets false.
bool IsAdministrator()
{
    if (!profile().isNt())
        return true;
    const bool member = IsAdminGroupMember();
    return member && profile().major > 5 ? IsProcessElevated() : member;
}

std::string GetComputerNameText()
{
    // Longer names are cut to 16 characters.
    return profile().machineName.substr(0, 16);
}

std::string GetCurrentUserName(bool nameNotDomain)
{
    if (nameNotDomain)
        return profile().userName;
    // There is no domain to report without NT, so the text is empty.
    return profile().isNt() ? profile().userDomain : std::string();
}

RegisteredOwner GetRegisteredOwner()
{
    // The owner is kept under a different key on NT than on the older Windows line.
    const char* key = profile().isNt() ? "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\" : "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\";
    RegisteredOwner registered;
    DWORD error = 0;
    RegReadString(HKEY_LOCAL_MACHINE, key, "RegisteredOwner", error, registered.owner);
    RegReadString(HKEY_LOCAL_MACHINE, key, "RegisteredOrganization", error, registered.organization);
    return registered;
}

OsLanguage GetOsLanguage()
{
    return {profile().languageOsName, profile().languageOsId};
}

std::string GetAppsDarkModeText()
{
    DWORD error = 0;
    // Starts as light, and the read must also succeed, so a missing value means no dark mode.
    DWORD lightTheme = 1;
    const bool read = RegReadDword(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize", "AppsUseLightTheme", error, lightTheme);
    return flag(read && lightTheme == 0);
}

// Physical memory is the installed or the available amount, capped to 32 bits. The first two
// figures are the same, and the third is a fixed 2048 MB whatever the profile says.
MemoryStatus GetMemoryStatus(bool total)
{
    const std::uint64_t physical = (total ? profile().memoryMB : profile().memoryAvailableMB) * Megabyte;
    constexpr std::uint64_t Virtual = 2048 * Megabyte;
    return {capped(physical), capped(physical), Virtual};
}

int GetDisplaySettings()
{
    return profile().displayColorDepth;
}

ScreenSize GetSystemMetricPair()
{
    return {profile().displayWidth, profile().displayHeight};
}

int GetScreenDpi()
{
    return profile().displayDpi;
}

std::string GetFirstCdRomDrive()
{
    // Takes the first match in the order the profile holds its drives, giving text such as "D:\",
    // or empty text when there is no CD-ROM drive.
    for (const auto& [letter, drive] : profile().drives) {
        if (drive.kind == DriveKind::CdRom)
            return std::string(1, letter) + ":\\";
    }
    return {};
}

// Test 0 looks at the revision of the installed build; tests 1 to 14 compare the build with
// ReleaseBuilds. Any other number makes `at` throw std::out_of_range.
bool WindowsReleaseTest(int test)
{
    if (test == 0) {
        // The revision between the first and the second dot of BuildLabEx.
        std::string label;
        DWORD error = 0;
        if (!RegReadString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", "BuildLabEx", error, label))
            return false;
        const std::size_t first = label.find('.');
        // Searches for the second dot only when there is a first, because adding 1 to npos would
        // wrap to 0 and start over.
        const std::size_t second = first == std::string::npos ? first : label.find('.', first + 1);
        const std::string revision = second == std::string::npos ? std::string() : label.substr(first + 1, second - first - 1);
        // From a label starting "9600.17031." the revision is 17031, which passes, while 17030
        // does not. Text that is not a number counts as a failed test.
        return IsDecimalInt64(revision) && ReadDecimalInt64(revision) > 17030;
    }
    return static_cast<int>(GetVersionBuildNumber()) >= ReleaseBuilds.at(static_cast<std::size_t>(test - 1));
}

// Names the system in the script's own words. The older line is settled by its minor version, NT
// up to 6.3 by major and minor together, and later systems by build, with separate names for
// servers.
std::string GetOsLevelName()
{
    const WindowsVersionInfo version = GetWindowsVersionInfo();
    const bool server = isServer();
    if (!version.isNt) {
        if (version.major != 4)
            return "UNKNOWN";
        switch (version.minor) {
        case 0:
            return "95";
        case 10:
            return "98";
        case 11:
            return "98SE";
        case 90:
            return "ME";
        default:
            return "UNKNOWN";
        }
    }
    // Joins the version into one number: 6.1 becomes 61. Version 10.0 becomes 100, matches no case
    // and is sorted out by build after the switch.
    const int level = version.major * 10 + version.minor;
    switch (level) {
    case 40:
        return "NT4";
    case 50:
        return "2000";
    case 51:
        return "XP";
    case 52:
        return server ? "2003" : "XP";
    case 60:
        return server ? "2008" : "VISTA";
    case 61:
        return server ? "2008R2" : "SEVEN";
    case 62:
        return server ? "SERVER8" : "METRO";
    case 63:
        // The same version carries two names, depending on the revision test.
        if (WindowsReleaseTest(0))
            return server ? "SERVER8R2U1" : "METROR2U1";
        return server ? "SERVER8R2" : "METROR2";
    default:
        break;
    }
    if (level != 64 && version.major != 10)
        return "UNKNOWN";
    const int build = static_cast<int>(GetVersionBuildNumber());
    // Highest threshold first: 20348 gives "SERVERTHIRTEEN", 17763 up to 20347 "SERVERELEVEN", and
    // lower builds "SERVERTEN".
    if (server)
        return build >= 20348 ? "SERVERTHIRTEEN" : (build >= 17763 ? "SERVERELEVEN" : "SERVERTEN");
    if (build >= 22000)
        return "ELEVEN";
    // Must stay in falling order, because the first minimum reached wins. Build 18363 gives
    // "TENNINE", 19045 gives "TENTHIRTEEN", and 10240 reaches none and ends as "TEN". In rising
    // order every build from 10586 on would be "TENTWO".
    static constexpr std::array<std::pair<int, const char*>, 12> Releases = {{{19044, "TENTHIRTEEN"}, {19043, "TENTWELVE"},
        {19042, "TENELEVEN"}, {19041, "TENTEN"}, {18363, "TENNINE"}, {18362, "TENEIGHT"}, {17763, "TENSEVEN"}, {17134, "TENSIX"},
        {16299, "TENFIVE"}, {15063, "TENFOUR"}, {14393, "TENTHREE"}, {10586, "TENTWO"}}};
    for (const auto& [minimum, name] : Releases) {
        if (build >= minimum)
            return name;
    }
    return "TEN";
}

// Tries the setting number against one range or group after another and returns at the first
// match, as a flag, a number or a name. The tables below are indexed by the distance from the
// first number of their range, so their order is part of the meaning. Settings 59 and 96 are
// unknown here and raise the error at the end.
std::string GetSystemSetting(int setting)
{
    static constexpr std::array<int, 7> MemoryMB = {32, 64, 128, 256, 512, 1024, 2048};
    static constexpr std::array<ScreenSize, 5> Screens = {{{800, 600}, {1024, 768}, {1280, 1024}, {1600, 1200}, {1920, 1440}}};
    static constexpr std::array<std::pair<int, int>, 8> Versions = {{{4, 0}, {4, 10}, {4, 11}, {4, 90}, {4, 0}, {5, 0}, {5, 1}, {5, 2}}};
    // The settings 100 to 124 in the order they are listed, with the builds in theirs.
    static constexpr std::array<std::pair<int, int>, 13> GenerationBuilds = {{{100, 10586}, {101, 14393}, {102, 15063}, {103, 16299},
        {110, 17134}, {112, 17763}, {113, 18362}, {115, 18363}, {116, 19041}, {119, 19042}, {120, 19043}, {124, 19044}, {122, 22000}}};
    const WindowsVersionInfo version = GetWindowsVersionInfo();
    if (setting == 0)
        return flag(IsAdminGroupMember());
    // Allows 2 MB less than the nominal size: setting 5 asks for 512 MB and passes from 510 MB, or
    // 534773760 bytes. The largest limit, 2046 MB, stays below the cap on the physical size.
    if (setting >= 1 && setting <= 7)
        return flag(GetMemoryStatus(true).physical >= (static_cast<std::uint64_t>(MemoryMB[static_cast<std::size_t>(setting - 1)]) - 2) * Megabyte);
    if (setting >= 8 && setting <= 12) {
        const ScreenSize screen = Screens[static_cast<std::size_t>(setting - 8)];
        return flag(screenAtLeast(screen.width, screen.height));
    }
    // The numbers 13 to 16 stand for at least 8, 16, 24 and 32 bits of colour.
    if (setting >= 13 && setting <= 16)
        return flag(GetDisplaySettings() >= 8 * (setting - 12));
    // One comparison serves both: 18 is true on NT, 17 on anything else.
    if (setting == 17 || setting == 18)
        return flag(version.isNt == (setting == 18));
    if (setting >= 19 && setting <= 26) {
        const auto [major, minor] = Versions[static_cast<std::size_t>(setting - 19)];
        // These are plain minimums that do not ask for NT, so version 10.0 passes 19 to 25.
        // Setting 26 needs a server as well.
        return flag(atLeast(major, minor) && (setting != 26 || isServer()));
    }
    if (setting >= 27 && setting <= 32)
        return flag(version.servicePack >= setting - 26);
    if (setting == 33 || setting == 34)
        return setting == 33 ? std::to_string(GetOsLanguage().id) : GetOsLanguage().name;
    if (setting == 35 || setting == 36)
        return setting == 35 ? GetRegisteredOwner().owner : GetRegisteredOwner().organization;
    // Setting 37 is the newest release in the table and 52 the oldest.
    if (setting >= 37 && setting <= 52)
        return flag(internetExplorerAtLeast(InternetExplorerVersions[static_cast<std::size_t>(setting - 37)]));
    if (setting == 60 || setting == 62)
        return GetCurrentUserName(setting == 60);
    if (setting == 61)
        return GetComputerNameText();
    // Asked from the strongest group down, so an administrator who is also a user is "ADMIN".
    // Without NT the first test already passes.
    if (setting == 63) {
        if (IsAdminGroupMember())
            return "ADMIN";
        if (IsPowerUsersGroupMember())
            return "POWER";
        if (IsUsersGroupMember())
            return "USER";
        return IsGuestsGroupMember() ? "GUEST" : "ERROR";
    }
    if (setting == 64)
        return std::to_string(GetScreenDpi());
    for (const auto& [number, major, minor] : {std::tuple{69, 6, 0}, {79, 6, 1}, {87, 6, 2}, {92, 6, 3}}) {
        if (setting == number)
            return flag(atLeast(major, minor));
    }
    if (setting == 76)
        return flag(isServer() && atLeast(6, 0) && (version.major > 6 || version.minor > 0 || version.servicePack >= 1));
    for (const auto& [number, major, minor] : {std::tuple{81, 6, 1}, {88, 6, 2}, {93, 6, 3}}) {
        if (setting == number)
            return flag(isServer() && atLeast(major, minor));
    }
    if (setting == 77)
        return flag(IsProcessElevated());
    if (setting == 82 || setting == 83)
        return std::to_string(setting == 82 ? GetSystemMetricPair().width : GetSystemMetricPair().height);
    // Passes for 6.3 with a revision above 17030 or for anything from 6.4 on; 97 wants a server as
    // well.
    if (setting == 95 || setting == 97)
        return flag(((version.major == 6 && version.minor == 3 && WindowsReleaseTest(0)) || atLeast(6, 4)) && (setting == 95 || isServer()));
    if (setting == 98 || setting == 99)
        return flag(atLeast(6, 4) && (setting == 98 || isServer()));
    // Found by number, so the place of 122 after 124 does no harm. A number missing from the
    // table, such as 105, goes on to the error below.
    for (const auto& [number, build] : GenerationBuilds) {
        if (setting == number)
            return flag(generationWithBuild(build));
    }
    if (setting == 114 || setting == 121)
        return flag(isServer() && generationWithBuild(setting == 114 ? 17763 : 20348));
    throw ConversionError("setting " + std::to_string(setting) + " is not supported");
}

std::string CurrentDateTimeText()
{
    const std::time_t now = std::time(nullptr);
    // localtime_r fills this local structure, so threads do not share a result buffer.
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[40];
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 print as "2024-01". With a
    // four-digit year the text is 19 characters, well within the buffer.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
        parts.tm_min, parts.tm_sec);
    return text;
}
