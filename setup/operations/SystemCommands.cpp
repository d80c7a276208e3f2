#include "setup/operations/SystemCommands.h"

#include "setup/base/DecimalText.h"
#include "setup/base/Guid.h"
#include "setup/base/PathText.h"
#include "setup/base/SetupErrors.h"
#include "setup/base/TextCase.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/VariableManager.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/operations/FileVersion.h"
#include "setup/operations/SystemInfo.h"

namespace {

void store(const StatementCall& call, int variableParam, const std::string& value)
{
    SetVariable(WithoutEnclosingDollars(ExpandVariables(call.param(variableParam))), value, call.command());
}

std::string word(const StatementCall& call, int n, std::initializer_list<std::string_view> allowed)
{
    const std::string text = ExpandVariables(call.param(n));
    for (std::string_view candidate : allowed) {
        if (SameText(text, candidate))
            return UpperCase(text);
    }
    throw ConversionError("'" + text + "' is not a valid choice");
}

std::string systemSetting(const std::string& text)
{
    const std::int64_t setting = ReadDecimalInt64(text);
    // The IIS user and the solid-state test come with their own operations.
    if (setting == 59 || setting == 96)
        throw SetupError("setting " + text + " is not available");
    if (setting < 0 || setting > 1000)
        throw ConversionError("setting " + text + " is not supported");
    return GetSystemSetting(static_cast<int>(setting));
}

}

std::string GetLongPathText(std::string_view given)
{
    const std::string path = StripPathQuotes(given);
    const std::string parent = ExcludeTrailingBackslash(ExtractFilePath(path));
    if (parent.empty() || parent == path)
        return path;
    const std::optional<std::vector<FindData>> found = FindEntries(path);
    if (!found || found->size() != 1)
        return path;
    return GetLongPathText(parent) + "\\" + found->front().name;
}

void RegisterSystemCommands(CommandRegistry& commands)
{
    commands.add("Get System Settings", [](const StatementCall& call) { store(call, 2, systemSetting(ExpandVariables(call.param(1)))); });
    commands.add("Get OS or SP Level", [](const StatementCall& call) {
        const bool os = word(call, 1, {"OS", "SP"}) == "OS";
        store(call, 2, os ? GetOsLevelName() : std::to_string(GetWindowsVersionInfo().servicePack));
    });
    commands.add("Convert Path", [](const StatementCall& call) {
        const std::string path = ExpandPathVariables(call.param(1));
        const bool shortForm = word(call, 2, {"SHORT", "LONG"}) == "SHORT";
        store(call, 3, shortForm ? ShortPathOf(path) : GetLongPathText(path));
    });
    commands.add("Generate GUID", [](const StatementCall& call) { store(call, 1, NewGuidString()); });
    commands.add("Get File Version", [](const StatementCall& call) {
        FileVersionNumbers version;
        GetFileVersionNumbers(ExpandPathVariables(call.param(1)), version);
        store(call, 2, std::to_string(version.major) + "." + std::to_string(version.minor) + "." + std::to_string(version.release) + "."
                + std::to_string(version.build));
    });
    // Their work comes with the machine's registry, special folders and process table.
    for (const char* name : {"Read Registry", "Get Folder Location", "Check Process", "Terminate Process"})
        commands.declare(name);
}
