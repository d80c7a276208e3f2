/*
 * Finds the machine's folders from three sources: its environment, its registry and its table of
 * shell folders. GetSpecialFolderPath joins them, trying the user's own registry value first and
 * then a fallback chosen by number. Results that may hold "%NAME%" references from the shell
 * sources go through ExpandEnvironmentText.
 */
#include "setup/operations/SystemFolders.h"

#include "setup/base/PathText.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/RegistryData.h"
#include "setup/machine/ShellFolders.h"
#include "setup/operations/RegistryFunctions.h"
#include "setup/operations/SystemInfo.h"

namespace {

constexpr int ProgramFilesCsidl = 38;
constexpr int CommonFilesCsidl = 43;

// The user's shell folder value, expanded; "" when it is missing, empty or not text.
std::string userShellFolder(std::string_view valueName)
{
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
    // On 64-bit Windows the 64-bit registry view is named outright, so the answer does not depend
    // on the caller's bitness.
    const REGSAM access = KEY_READ | (IsWindows64Bit(false) ? KEY_WOW64_64KEY : 0);
    if (TheMachine().registry().getValue(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders",
            valueName, access, type, data)
            != ERROR_SUCCESS
        || (type != REG_SZ && type != REG_EXPAND_SZ))
        return {};
    const std::string folder = TextOfStringData(data);
    // Expansion goes by the text and not by the registry type, so a REG_SZ value with a "%" is
    // expanded as well.
    return folder.find('%') == std::string::npos ? folder : ExpandEnvironmentText(folder);
}

// The shell's place of the folder (the machine has no short names to fall back on).
std::string shellFolder(int csidl)
{
    const ShellFolder* folder = FindShellFolder(csidl);
    if (!folder)
        return {};
    // The place can differ between 32-bit and 64-bit machines, so the table entry is asked with
    // the native architecture.
    return ExpandEnvironmentText(folder->placeOn(TheMachine().profile().isNativeArchitecture64Bit()));
}

}

std::string GetSystemFolder()
{
    return ExpandEnvironmentText("%SystemRoot%\\system32");
}

std::string GetWindowsFolder()
{
    return ExpandEnvironmentText("%SystemRoot%");
}

std::string GetBootFolder()
{
    std::string folder;
    DWORD error = 0;
    RegReadString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Setup", "BootDir", error, folder);
    return folder;
}

std::string GetSpecialFolderPath(int csidl)
{
    // A user value that is missing, empty or not text does not end the search; the fallback below
    // is tried next.
    if (const ShellFolder* folder = FindShellFolder(csidl); folder && !folder->userShellFolder.empty()) {
        const std::string path = userShellFolder(folder->userShellFolder);
        if (!path.empty())
            return IncludeTrailingBackslash(path);
    }
    std::string path;
    DWORD error = 0;
    // These two numbers are read from the machine's registry values and not from the shell folder
    // table.
    if (csidl == ProgramFilesCsidl || csidl == CommonFilesCsidl)
        RegReadString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", csidl == ProgramFilesCsidl ? "ProgramFilesDir" : "CommonFilesDir", error, path);
    else
        path = shellFolder(csidl);
    return IncludeTrailingBackslash(path);
}

std::string ExpandEnvironmentText(std::string_view text)
{
    return TheMachine().expandEnvironment(text);
}
