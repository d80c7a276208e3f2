#pragma once
// What the setup asks of the Windows it runs on, answered from the machine's profile and
// registry as a 32-bit program on it would see them.

#include <cstdint>
#include <string>

struct WindowsVersionInfo {
    bool isNt = true;
    int major = 0;
    int minor = 0;
    int servicePack = 0;
};

// A 9x profile of 4.10 with a build above 2221 reports minor 11 (98 SE); the service pack is
// the highest n from 10 down to 1 whose digits occur in the service-pack text.
WindowsVersionInfo GetWindowsVersionInfo();
// The build number GetVersionExW reports (on 9x major << 24 | minor << 16 | build).
std::uint32_t GetVersionBuildNumber();
bool IsWindows11();
std::string IsWindows11Text();
bool IsArm64Host(bool requireWindows11);
bool IsWindows64Bit(bool wow64Only);
// The local date and time now, "YYYY-MM-DD HH:MM:SS".
std::string CurrentDateTimeText();
bool IsServerOs();
// "X86", "IA64", "AMD64", "ARM64" or "UNKNOWN".
std::string GetProcessorArchitecture();
// The AMD64 flag: GetNativeSystemInfo reports an AMD64 processor (9).
bool IsAmd64Processor();
bool IsDwmCompositionEnabled();

bool IsProcessElevated();
// Membership of S-1-5-32-<rid>; deny-only groups count too.
bool IsBuiltinGroupMember(int rid);
bool IsAdminGroupMember();
bool IsUsersGroupMember();
bool IsPowerUsersGroupMember();
bool IsGuestsGroupMember();
bool IsAdministrator();
std::string GetComputerNameText();
std::string GetCurrentUserName(bool nameNotDomain);

struct RegisteredOwner {
    std::string owner;
    std::string organization;
};
// From the registry (the NT or the 9x key, in the engine's view); a missing value is "".
RegisteredOwner GetRegisteredOwner();
struct OsLanguage {
    std::string name;
    int id = 0;
};
OsLanguage GetOsLanguage();
// "TRUE" when the user's apps use the dark theme (AppsUseLightTheme is the number 0).
std::string GetAppsDarkModeText();

struct MemoryStatus {
    std::uint64_t physical = 0;
    std::uint64_t pageFile = 0;
    std::uint64_t virtualMemory = 0;
};
// The 32-bit fields: a figure above 4,294,967,295 bytes reads as that.
MemoryStatus GetMemoryStatus(bool total);
int GetDisplaySettings();
struct ScreenSize {
    int width = 0;
    int height = 0;
};
ScreenSize GetSystemMetricPair();
int GetScreenDpi();
// "E:\" of the first CD-ROM drive, "" when there is none.
std::string GetFirstCdRomDrive();

// The release tests: 0 the registry's BuildLabEx revision above 17030 (FALSE without it); 1.. the build at least 10586,
// 14393, 15063, 16299, 17134, 17763, 18362, 18363, 19041, 19042, 19043, 19044, 20348, 22000.
bool WindowsReleaseTest(int test);
// "Get OS or SP Level" with "OS": the name of the Windows ("SEVEN", "TENTWO", ...).
std::string GetOsLevelName();
// "Get System Settings": the answer for a setting number; ConversionError for a number no
// one answers.
std::string GetSystemSetting(int setting);
