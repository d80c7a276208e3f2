/*
 * Connects the script's system commands to the functions that answer them. Each handler expands
 * its parameters, calls one query or action and stores the text of the result in the variable
 * named by a later parameter. Settings and folder numbers pass through local helpers that check
 * the range before narrowing to int. Converting to the long path form is done here too, by a
 * recursion from the last part of the path up to the drive.
 */
#include "setup/operations/SystemCommands.h"

#include "setup/base/BooleanText.h"
#include "setup/base/DecimalText.h"
#include "setup/base/Guid.h"
#include "setup/base/PathText.h"
#include "setup/base/SetupErrors.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/VariableManager.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/FolderUtilities.h"
#include "setup/machine/ServiceControlManager.h"
#include "setup/operations/CommandResults.h"
#include "setup/operations/FileVersion.h"
#include "setup/operations/IisAdministration.h"
#include "setup/operations/LibraryRegistration.h"
#include "setup/operations/ProcessFunctions.h"
#include "setup/operations/SolidStateDrive.h"
#include "setup/operations/SystemFolders.h"
#include "setup/operations/SystemInfo.h"

#include <limits>

namespace {

// Answers 59 and 96 here, because they need script variables, and passes the rest on to
// GetSystemSetting. That function raises the same error for numbers within the range that it does
// not know.
std::string systemSetting(const std::string& text)
{
    const std::int64_t setting = ReadDecimalInt64(text);
    if (setting == 59) {
        // The host named by the script is set before the user is asked for.
        SetIisHost(GetVariable("IISHOST"));
        return GetIisAnonymousUser();
    }
    if (setting == 96)
        return BoolToText(IsSolidStateDrive(ExpandVariables("$TARGETDIR$")));
    // Checked on the 64-bit value, so the cast below cannot turn a large number into a valid
    // setting.
    if (setting < 0 || setting > 1000)
        throw ConversionError("setting " + text + " is not supported");
    return GetSystemSetting(static_cast<int>(setting));
}

// A CSIDL number, or BOOT, CDROM or SYSWOW64.
std::string folderLocation(const std::string& text)
{
    // Numbers are tried before the words. A number outside 0 to the largest int gives empty text,
    // not an error; without the check, 4294967334 would typically narrow to 38 and name another
    // folder.
    if (IsDecimalInt64(text)) {
        const std::int64_t csidl = ReadDecimalInt64(text);
        return csidl >= 0 && csidl <= std::numeric_limits<int>::max() ? GetSpecialFolderPath(static_cast<int>(csidl)) : std::string();
    }
    if (TextIsWord(text, "BOOT"))
        return GetBootFolder();
    if (TextIsWord(text, "CDROM"))
        return GetFirstCdRomDrive();
    if (TextIsWord(text, "SYSWOW64"))
        return GetSystemWow64Folder();
    throw ConversionError("'" + text + "' is not a folder number, BOOT, CDROM or SYSWOW64");
}

}

// Looks up the last part under the given spelling, then does the same for the parent and joins the
// two. For "C:\PROGRA~1\app" the entry "app" is looked up first, then "C:\PROGRA~1".
std::string GetLongPathText(std::string_view given)
{
    const std::string path = StripPathQuotes(given);
    const std::string parent = ExcludeTrailingBackslash(ExtractFilePath(path));
    // Ends the recursion: a path without a parent, or one that is its own parent, comes back as
    // given.
    if (parent.empty() || parent == path)
        return path;
    const std::optional<std::vector<FindData>> found = FindEntries(path);
    // No entry, or more than one as a wildcard could give, means there is no single name to use.
    // The path up to this part then stays as given, while parts further right keep the names
    // already found.
    if (!found || found->size() != 1)
        return path;
    return GetLongPathText(parent) + "\\" + found->front().name;
}

void RegisterSystemCommands(CommandRegistry& commands)
{
    commands.add("Get System Settings",
        [](const StatementCall& call) { StoreCommandResult(call, 2, systemSetting(ExpandVariables(call.param(1)))); });
    commands.add("Get OS or SP Level", [](const StatementCall& call) {
        const bool os = CommandChoice(call, 1, {"OS", "SP"}) == "OS";
        // The level is a name such as "XP", the service pack a plain number.
        StoreCommandResult(call, 2, os ? GetOsLevelName() : std::to_string(GetWindowsVersionInfo().servicePack));
    });
    commands.add("Convert Path", [](const StatementCall& call) {
        const std::string path = ExpandPathVariables(call.param(1));
        const bool shortForm = CommandChoice(call, 2, {"SHORT", "LONG"}) == "SHORT";
        StoreCommandResult(call, 3, shortForm ? ShortPathOf(path) : GetLongPathText(path));
    });
    commands.add("Generate GUID", [](const StatementCall& call) { StoreCommandResult(call, 1, NewGuidString()); });
    commands.add("Get File Version", [](const StatementCall& call) {
        FileVersionNumbers version;
        GetFileVersionNumbers(ExpandPathVariables(call.param(1)), version);
        // The four numbers are always written out, without padding, as in "6.0.2800.1106".
        StoreCommandResult(call, 2,
            std::to_string(version.major) + "." + std::to_string(version.minor) + "." + std::to_string(version.release) + "."
                + std::to_string(version.build));
    });
    commands.add("Get Folder Location",
        [](const StatementCall& call) { StoreCommandResult(call, 2, folderLocation(ExpandVariables(call.param(1)))); });
    commands.add("Check Process",
        [](const StatementCall& call) { StoreCommandResult(call, 2, BoolToText(IsProcessRunning(ExpandVariables(call.param(1))))); });
    commands.add("Terminate Process", [](const StatementCall& call) {
        StoreCommandResult(call, 2, BoolToText(TerminateProcessesByName(ExpandVariables(call.param(1)))));
    });
    // p1 the service, p2 the result variable (its state, "-1" when it cannot be read), p3 the computer.
    commands.add("Check Service", [](const StatementCall& call) {
        StoreCommandResult(call, 2, std::to_string(GetServiceState(ExpandVariables(call.param(3)), ExpandVariables(call.param(1)))));
    });
    // p1 the file, p2 register (else unregister), p3 the result variable.
    commands.add("Register Library", [](const StatementCall& call) {
        // Decides the direction: text that does not count as true unregisters the library.
        const bool registering = TextIsTrue(ExpandVariables(call.param(2)));
        StoreCommandResult(call, 3, BoolToText(RegisterLibrary(ExpandPathVariables(call.param(1)), registering)));
    });
}
