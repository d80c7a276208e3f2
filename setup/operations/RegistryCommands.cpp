/*
 * Reads a registry value of any type as text for the script command "Read Registry". The value's
 * type is asked for first, because the reading functions each demand the type they expect; the
 * matching reader then gives the text. What no earlier branch has answered ends in the
 * multi-string read, whose failure yields the fixed unknown-type text.
 */
#include "setup/operations/RegistryCommands.h"

#include "setup/base/SetupErrors.h"
#include "setup/base/TextCase.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/Expansion.h"
#include "setup/machine/RegistryData.h"
#include "setup/operations/CommandResults.h"
#include "setup/operations/RegistryFunctions.h"

#include <array>

namespace {

HKEY rootOf(std::string_view text)
{
    struct Root {
        std::string_view name;
        std::string_view shortName;
        HKEY key;
    };
    const std::array<Root, 5> roots = {{{"HKEY_LOCAL_MACHINE", "HKLM", HKEY_LOCAL_MACHINE}, {"HKEY_CURRENT_USER", "HKCU", HKEY_CURRENT_USER},
        {"HKEY_CLASSES_ROOT", "HKCR", HKEY_CLASSES_ROOT}, {"HKEY_USERS", "HKU", HKEY_USERS}, {"HKEY_CURRENT_CONFIG", "HKCC", HKEY_CURRENT_CONFIG}}};
    for (const Root& root : roots) {
        if (SameText(text, root.name) || SameText(text, root.shortName))
            return root.key;
    }
    // A wrong root raises an error, unlike a missing key or value, which reads as empty text.
    throw ConversionError("'" + std::string(text) + "' is not a registry root");
}

// NUL-separated items (the last one followed by its NUL) joined by "[~]".
std::string joinedItems(std::string items)
{
    // Only the closing NUL is dropped, so no "[~]" follows the last item: "a", NUL, "b", NUL gives
    // "a[~]b".
    if (!items.empty() && items.back() == '\0')
        items.pop_back();
    std::string joined;
    for (char c : items)
        joined += c == '\0' ? std::string("[~]") : std::string(1, c);
    return joined;
}

}

std::string ReadRegistryText(std::string_view rootName, std::string_view key, std::string_view value, std::string_view computer)
{
    const HKEY root = rootOf(rootName);
    DWORD type = REG_NONE;
    if (!RegGetValueType(root, key, value, computer, type))
        return {};
    DWORD error = 0;
    std::vector<BYTE> data;
    if ((type == REG_SZ || type == REG_EXPAND_SZ) && RegReadKeyValueRaw(root, key, value, computer, error, data, type))
        return TextOfStringData(data);
    // The bytes are joined lowest first and read as signed, so FF FF FF FF gives "-1". A DWORD
    // value whose size is not 4 falls through and ends as "UNKNOWN$TYPE".
    if (type == REG_DWORD && RegReadKeyValueRaw(root, key, value, computer, error, data, type) && data.size() == 4)
        return std::to_string(static_cast<LONG>(data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<DWORD>(data[3]) << 24)));
    // The binary and multi-string readers take key and value as one path. An empty value name
    // leaves a trailing backslash, which they split back into the default value.
    const std::string valuePath = std::string(key) + "\\" + std::string(value);
    const std::string remote = computer.empty() ? std::string() : "\\\\" + std::string(computer);
    std::string text;
    if (type == REG_BINARY && RegReadBinary(root, valuePath, text, remote))
        return text;
    return RegReadMultiString(root, valuePath, text, remote) ? joinedItems(text) : "UNKNOWN$TYPE";
}

void RegisterRegistryCommands(CommandRegistry& commands)
{
    commands.add("Read Registry", [](const StatementCall& call) {
        // Parameter 4 is skipped here because it names the variable that takes the result.
        const std::string text = ReadRegistryText(ExpandVariables(call.param(1)), ExpandVariables(call.param(2)), ExpandVariables(call.param(3)),
            ExpandVariables(call.param(5)));
        StoreCommandResult(call, 4, text);
    });
}
