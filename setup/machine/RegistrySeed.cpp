/*
 * Fills a fresh machine's registry with the keys and values that programs expect of Windows, taken
 * from the machine's profile and environment. SeedMachineHive writes the software keys once per
 * registry view and then the system keys; SeedUsersHive writes the keys below the user's SID. Both
 * build paths with below and write through setText and setNumber, which choose type and byte
 * layout. A reference from create must be used up before the next create.
 */
#include "setup/machine/RegistrySeed.h"

#include "platform/win32/Registry.h"
#include "setup/base/TextReplace.h"
#include "setup/machine/Machine.h"
#include "setup/machine/RegistryData.h"
#include "setup/machine/ShellFolders.h"

#include <optional>
#include <utility>

namespace {

// A percent sign marks text with environment references, so "%SystemRoot%\TEMP" is stored as
// REG_EXPAND_SZ and "C:\" as REG_SZ.
void setText(RegistryNode& key, std::string_view name, std::string_view text)
{
    key.setValue(name, text.find('%') == std::string_view::npos ? REG_SZ : REG_EXPAND_SZ, StringData(text));
}

void setNumber(RegistryNode& key, std::string_view name, DWORD number)
{
    // The bytes go in low end first, as REG_DWORD data are kept: 7 becomes 07 00 00 00.
    key.setValue(name, REG_DWORD, {BYTE(number), BYTE(number >> 8), BYTE(number >> 16), BYTE(number >> 24)});
}

// The base is taken by value, so the caller's path stays as it was and can be extended again.
RegistryPath below(RegistryPath base, std::initializer_list<const char*> names)
{
    base.insert(base.end(), names.begin(), names.end());
    return base;
}

// A value of the machine's environment as the registry keeps it, the Windows folder and
// the profile folder written as references.
std::string unexpanded(const Machine& machine, std::string_view name)
{
    // With "C:\Windows" as SystemRoot, "C:\Windows\system32\cmd.exe" becomes
    // "%SystemRoot%\system32\cmd.exe", which setText then stores as expandable.
    const std::string value = ReplaceAll(machine.environmentValue(name), machine.environmentValue("SystemRoot"), "%SystemRoot%");
    return ReplaceAll(value, machine.environmentValue("USERPROFILE"), "%USERPROFILE%");
}

// "7.5" as 7 and 5; nothing for another text.
std::optional<std::pair<DWORD, DWORD>> versionNumbers(const std::string& text)
{
    const std::size_t dot = text.find('.');
    // Wants exactly one dot with digits on both sides, so "7", "7.", ".5" and "7.5.1" are all
    // refused. This also guarantees that std::stoul gets digits in both halves.
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size() || text.find_first_not_of("0123456789.") != std::string::npos
        || text.find('.', dot + 1) != std::string::npos)
        return std::nullopt;
    return std::pair{static_cast<DWORD>(std::stoul(text.substr(0, dot))), static_cast<DWORD>(std::stoul(text.substr(dot + 1)))};
}

}

void SeedMachineHive(RegistryNode& hive, const Machine& machine)
{
    const SystemProfile& profile = machine.profile();
    const bool wide = profile.isNativeArchitecture64Bit();
    // A 64-bit machine has two views, the native one and the one for 32-bit programs below
    // WOW6432Node. A 32-bit machine has only the first.
    std::vector<RegistryPath> software = {{"SOFTWARE"}};
    if (wide)
        software.push_back({"SOFTWARE", "WOW6432Node"});
    // Every reference is used before the next key is created (which may move it).
    for (const RegistryPath& view : software) {
        // A path of one part is the native view. Only on a 64-bit machine does it take
        // ProgramW6432; the WOW6432Node view and a 32-bit machine take ProgramFiles.
        const std::string programFiles = machine.environmentValue(wide && view.size() == 1 ? "ProgramW6432" : "ProgramFiles");
        RegistryNode& current = hive.create(below(view, {"Microsoft", "Windows", "CurrentVersion"}));
        setText(current, "ProgramFilesDir", programFiles);
        setText(current, "CommonFilesDir", programFiles + "\\Common Files");
        setText(hive.create(below(view, {"Microsoft", "Windows", "CurrentVersion", "Setup"})), "BootDir", "C:\\");
        // Without NT this is the same CurrentVersion key as above, and the owner's values join the
        // folders there.
        RegistryNode& owner = hive.create(below(view, {"Microsoft", profile.isNt() ? "Windows NT" : "Windows", "CurrentVersion"}));
        if (profile.isNt()) {
            if (!profile.buildLabEx.empty())
                setText(owner, "BuildLabEx", profile.buildLabEx);
            setText(owner, "CurrentBuildNumber", std::to_string(profile.build));
        }
        setText(owner, "RegisteredOwner", profile.owner);
        setText(owner, "RegisteredOrganization", profile.organization);
        // Keys the install engine adds values to, so that an uninstall leaves them as it found them.
        hive.create(below(view, {"Microsoft", "Windows", "CurrentVersion", "SharedDlls"}));
        hive.create(below(view, {"Microsoft", "Windows", "CurrentVersion", "RunOnce"}));
        hive.create(below(view, {"ODBC", "ODBCINST.INI", "ODBC Drivers"}));
        hive.create(below(view, {"ODBC", "ODBC.INI", "ODBC Data Sources"}));
        // An empty or malformed version leaves the INetStp key out altogether.
        if (const std::optional<std::pair<DWORD, DWORD>> iis = versionNumbers(profile.iisVersion)) {
            RegistryNode& setup = hive.create(below(view, {"Microsoft", "INetStp"}));
            setNumber(setup, "MajorVersion", iis->first);
            setNumber(setup, "MinorVersion", iis->second);
        }
        if (!profile.dotNetVersions.empty()) {
            // The native view of a 64-bit machine points to Framework64, and other views to
            // Framework. The path ends in a backslash.
            const char* framework = wide && view.size() == 1 ? "Framework64" : "Framework";
            setText(hive.create(below(view, {"Microsoft", ".NETFramework"})), "InstallRoot",
                machine.environmentValue("SystemRoot") + "\\Microsoft.NET\\" + framework + "\\");
            for (const std::string& version : profile.dotNetVersions) {
                RegistryPath policy = below(view, {"Microsoft", ".NETFramework", "Policy"});
                // The version is a std::string built at run time, so it is added apart from the
                // literal names: "4.0" gives the key "v4.0".
                policy.push_back("v" + version);
                hive.create(policy);
            }
        }
    }
    // From here on the keys are made once, not per view.
    hive.create({"SOFTWARE", "Classes"});
    hive.create({"SYSTEM", "CurrentControlSet", "Hardware Profiles", "Current"});
    hive.create({"SYSTEM", "CurrentControlSet", "Services"});
    // This is the last key created in the hive, so the reference stays good for all the writes
    // below.
    RegistryNode& environment = hive.create({"SYSTEM", "CurrentControlSet", "Control", "Session Manager", "Environment"});
    for (const char* name : {"ComSpec", "OS", "Path", "PATHEXT", "NUMBER_OF_PROCESSORS", "windir"})
        setText(environment, name, unexpanded(machine, name));
    // Windows sets PROCESSOR_ARCHITEW6432 only for a 32-bit process on a 64-bit system, where
    // PROCESSOR_ARCHITECTURE names the process's architecture. The machine-wide value must be the
    // native one, so it goes first.
    const std::string native = machine.environmentValue("PROCESSOR_ARCHITEW6432");
    setText(environment, "PROCESSOR_ARCHITECTURE", native.empty() ? machine.environmentValue("PROCESSOR_ARCHITECTURE") : native);
    // The machine's temporary folder is fixed here; the user's own values are written by
    // SeedUsersHive.
    for (const char* name : {"TEMP", "TMP"})
        setText(environment, name, "%SystemRoot%\\TEMP");
}

void SeedUsersHive(RegistryNode& hive, const Machine& machine)
{
    const SystemProfile& profile = machine.profile();
    const RegistryPath user = {profile.userSid};
    RegistryNode& folders = hive.create(below(user, {"Software", "Microsoft", "Windows", "CurrentVersion", "Explorer", "User Shell Folders"}));
    for (const ShellFolder& folder : ShellFolders()) {
        // Folders without a value name have no entry in this key. The others are stored as
        // REG_EXPAND_SZ directly, whether or not their place contains a percent sign.
        if (!folder.userShellFolder.empty())
            folders.setValue(folder.userShellFolder, REG_EXPAND_SZ, StringData(folder.place));
    }
    // The value tells whether the light theme is on, so dark mode is written as 0.
    setNumber(hive.create(below(user, {"Software", "Microsoft", "Windows", "CurrentVersion", "Themes", "Personalize"})), "AppsUseLightTheme",
        profile.displayDarkMode ? 0 : 1);
    hive.create(below(user, {"Software", "Microsoft", "Windows", "CurrentVersion", "RunOnce"}));
    hive.create(below(user, {"Software", "ODBC", "ODBC.INI", "ODBC Data Sources"}));
    RegistryNode& environment = hive.create(below(user, {"Environment"}));
    // A folder below the user's profile is written with %USERPROFILE%, so it follows the profile
    // when expanded.
    for (const char* name : {"TEMP", "TMP"})
        setText(environment, name, unexpanded(machine, name));
}
