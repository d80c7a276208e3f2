#pragma once
// Which Windows an emulated machine is: NAME=VALUE lines, "#" comments and blank lines
// ignored; every name is one of the known ones and every value of its form.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

enum class WindowsPlatform { NT, Win9x };
enum class ProductType { Workstation, DomainController, Server };
enum class ProcessorArchitecture { X86, AMD64, ARM64, IA64 };
enum class DriveKind { Fixed, Removable, CdRom, Remote };
enum class SystemRestoreState { Enabled, Disabled, Missing };
// The screen edge the taskbar sits on, numbered as the shell numbers them.
enum class TaskbarEdge { Left = 0, Top = 1, Right = 2, Bottom = 3 };

struct DriveSettings {
    DriveKind kind = DriveKind::Fixed;
    std::optional<std::uint64_t> freeBytes;
    std::optional<std::filesystem::path> mount;
    // Nothing: the host's drive decides.
    std::optional<bool> solidState;
};

struct SystemProfile {
    WindowsPlatform platform = WindowsPlatform::NT;
    int major = 10;
    int minor = 0;
    int build = 19045;
    std::string servicePack;
    ProductType productType = ProductType::Workstation;
    std::string buildLabEx = "19041.1.amd64fre.vb_release.191206-1406";

    ProcessorArchitecture architecture = ProcessorArchitecture::AMD64;
    std::string machineName;
    int processors = 4;
    std::uint64_t memoryMB = 8192;
    std::uint64_t memoryAvailableMB = 4096;
    std::string owner;
    std::string organization;
    bool virtualPc = false;
    bool wmi = true;
    SystemRestoreState systemRestore = SystemRestoreState::Enabled;
    bool gamesExplorer = true;
    // The IIS version ("7.5", "6.0"); empty: no IIS.
    std::string iisVersion;
    // Whether the URL-moniker download service is there.
    bool urlMoniker = true;
    bool vmware = false;

    int displayWidth = 1920;
    int displayHeight = 1080;
    int displayColorDepth = 32;
    int displayDpi = 96;
    bool displayComposition = true;
    bool displayVisualStyles = true;
    bool displayDarkMode = false;
    // Vertical refresh rate in Hz; 0 or 1 stand for the usual 60.
    int displayRefreshRate = 60;
    TaskbarEdge taskbarEdge = TaskbarEdge::Bottom;
    int taskbarSize = 40;
    // An auto-hidden taskbar shows 2 pixels at its edge until the cursor reaches it.
    bool taskbarAutoHide = false;
    bool taskbarAlwaysOnTop = true;
    // Tool tips fade in and out (the balloons follow it).
    bool toolTipAnimation = true;

    std::string userName;
    std::string userDomain;
    std::string userSid = "S-1-5-21-1000000000-2000000000-3000000000-1001";
    std::vector<int> userGroups = {544, 545};
    bool userElevated = true;

    int languageSystemUI = 1033;
    int languageUserUI = 1033;
    std::vector<int> languagePreferredUI = {1033};
    int languageOsId = 1033;
    std::string languageOsName = "English (United States)";
    int ansiCodePage = 1252;
    int oemCodePage = 437;

    // The .NET Framework versions installed ("1.1", "2.0", "4.0"); none without .NET.
    std::vector<std::string> dotNetVersions = {"4.0"};

    std::map<char, DriveSettings> drives = {{'C', {}}};
    char setupDrive = 'S';

    bool isNativeArchitecture64Bit() const { return architecture != ProcessorArchitecture::X86; }
    bool isNt() const { return platform == WindowsPlatform::NT; }
    // An NT version of at least major.minor.
    bool isNtAtLeast(int atLeastMajor, int atLeastMinor) const
    {
        return isNt() && (major > atLeastMajor || (major == atLeastMajor && minor >= atLeastMinor));
    }
};

// The defaults with the host's machine and user names filled in.
SystemProfile DefaultSystemProfile();
// Reads a profile file over the defaults; raises MachineError naming the file and line.
SystemProfile ReadSystemProfile(const std::filesystem::path& file);
SystemProfile ParseSystemProfile(const std::string& text, const std::string& fileName);
// Every setting as NAME=VALUE lines.
std::string WriteSystemProfile(const SystemProfile& profile);
