/*
 * Offers the pin and unpin verbs of a file and carries them out in the pin store for the machine's
 * user. Verbs are identified by their menu text, so ShellItemVerbs and InvokeShellVerb must read
 * the same string table. RunExplorerPinRequests takes requests from subkeys of HKEY_CURRENT_USER,
 * passes them through these two functions and deletes the keys.
 */
#include "setup/operations/MachineShell.h"

#include "setup/base/PathText.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextSplit.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/FolderUtilities.h"
#include "setup/machine/PinStore.h"
#include "setup/operations/RegistryFunctions.h"
#include "setup/operations/SystemFolders.h"

#include <optional>

namespace {

// The "&" belongs to the text and is not stripped here, so a verb is compared with it in place.
const ShellStringTable EnglishShellStrings = {
    {ShellString::PinToTaskbar, "Pin to Tas&kbar"},
    {ShellString::UnpinFromTaskbar, "Unpin from Tas&kbar"},
    {ShellString::PinToStartMenu, "Pin to Start Men&u"},
    {ShellString::UnpinFromStartMenu, "Unp&in from Start Menu"},
    {ShellString::PinToStart, "Pin to Start"},
    {ShellString::UnpinFromStart, "Unpin from Start"},
};

ShellStringTable readStringTable(const std::string& text)
{
    ShellStringTable table;
    for (std::string line : SplitAtEvery(text, '\n')) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t equals = line.find('=');
        // Skips lines without "=", with nothing before it or with a non-digit there. For digits
        // alone the search stops exactly at the "=", so "12=a=b" is kept as id 12 with text "a=b".
        if (equals == std::string::npos || equals == 0 || line.find_first_not_of("0123456789") < equals)
            continue;
        table[std::stoi(line.substr(0, equals))] = line.substr(equals + 1);
    }
    return table;
}

struct ShellPlaceVerbs {
    PinPlace place;
    int pin;
    int unpin;
};

// The places the machine's Windows version has, with their verbs.
std::vector<ShellPlaceVerbs> placesOfThisWindows()
{
    // Version 6.1 becomes 601 and has taskbar and start menu; 6.2 becomes 602 and has taskbar and
    // start screen. 5.1 has the start menu alone, 5.0 none.
    const int version = TheMachine().profile().major * 100 + TheMachine().profile().minor;
    std::vector<ShellPlaceVerbs> places;
    if (version >= 601)
        places.push_back({PinPlace::Taskbar, ShellString::PinToTaskbar, ShellString::UnpinFromTaskbar});
    if (version > 500 && version < 602)
        places.push_back({PinPlace::StartMenu, ShellString::PinToStartMenu, ShellString::UnpinFromStartMenu});
    if (version >= 602)
        places.push_back({PinPlace::StartScreen, ShellString::PinToStart, ShellString::UnpinFromStart});
    return places;
}

std::string shellText(int id)
{
    // ShellStringTables returns at least one table, so front() is valid. An id the table lacks
    // gives empty text.
    const ShellStringTable table = ShellStringTables().front();
    const auto found = table.find(id);
    return found == table.end() ? std::string() : found->second;
}

bool offersVerbs(std::string_view path)
{
    const std::optional<std::string> text = ReadFileContents(path);
    // The leading line break means the marker counts only at the start of a line after the first.
    // An unreadable file offers no verbs.
    return text && text->find("\nPreventPinning=TRUE") == std::string::npos;
}

const std::string& user()
{
    return TheMachine().profile().userSid;
}

// A request key's name as the applet path it stands for, when it is one.
bool isPinRequestKey(const std::string& name)
{
    std::string path = name;
    // A registry key name cannot contain a backslash, so "|" takes its place in the request's
    // name.
    std::replace(path.begin(), path.end(), '|', '\\');
    const std::string file = ExtractFileName(path);
    return SameText(ExcludeTrailingBackslash(ExtractFilePath(path)), GetSystemFolder()) && SameText(file.substr(0, 4), "vesk")
        && SameText(ExtractFileExt(file), ".cpl");
}

std::string readText(const std::string& key, std::string_view value)
{
    DWORD error = 0;
    std::string text;
    RegReadString(HKEY_CURRENT_USER, key, value, error, text);
    return text;
}

void carryOut(const std::string& key)
{
    DWORD error = 0;
    DWORD count = 0;
    RegReadDword(HKEY_CURRENT_USER, key, "VerbCount", error, count);
    std::string item = readText(key, "");
    // The auxiliary item steps in when the main one is missing or offers no verbs.
    if (ShellItemVerbs(item).empty())
        item = readText(key, "Auxiliary");
    const std::vector<std::string> offered = ShellItemVerbs(item);
    // The verbs are tried in order and the first one on offer is the only one carried out; later
    // ones are alternatives.
    for (DWORD i = 1; i <= count; ++i) {
        const std::string verb = readText(key, "Verb" + std::to_string(i));
        if (std::find_if(offered.begin(), offered.end(), [&](const std::string& name) { return SameText(name, verb); }) != offered.end()) {
            InvokeShellVerb(item, verb);
            break;
        }
    }
    // Deleted even if no verb matched, so a request is tried once.
    RegDeleteKeyView(HKEY_CURRENT_USER, key, error, "");
}

}

std::vector<ShellStringTable> ShellStringTables()
{
    std::vector<ShellStringTable> tables;
    for (const std::string& file : ListFiles(IncludeTrailingBackslash(GetSystemFolder()) + "shell32.dll.mui", true))
        tables.push_back(readStringTable(ReadFileContents(file).value_or("")));
    // The English texts serve only when no file is found; a file that cannot be read still counts,
    // as an empty table.
    if (tables.empty())
        tables.push_back(EnglishShellStrings);
    return tables;
}

std::vector<std::string> ShellItemVerbs(std::string_view path)
{
    std::vector<std::string> verbs;
    if (path.empty() || !IsExistingFile(path) || !offersVerbs(path))
        return verbs;
    for (const ShellPlaceVerbs& place : placesOfThisWindows())
        verbs.push_back(shellText(IsPinned(user(), place.place, path) ? place.unpin : place.pin));
    return verbs;
}

bool InvokeShellVerb(std::string_view path, std::string_view verb)
{
    // Only a verb on offer at this moment is accepted, so pinning a file that is already pinned
    // returns false.
    for (const std::string& offered : ShellItemVerbs(path)) {
        if (!SameText(offered, verb))
            continue;
        for (const ShellPlaceVerbs& place : placesOfThisWindows()) {
            // Turns the text back into place and direction; pin is true for pinning and is passed
            // on as the new state.
            const bool pin = SameText(shellText(place.pin), verb);
            if (pin || SameText(shellText(place.unpin), verb)) {
                SetPinned(user(), place.place, path, pin);
                return true;
            }
        }
    }
    return false;
}

void RunExplorerPinRequests()
{
    std::string list;
    if (!RegListSubKeyNames(HKEY_CURRENT_USER, "", list, ""))
        return;
    // Works on the names collected beforehand, so deleting keys does not disturb the walk.
    for (const std::string& name : SplitLines(list)) {
        if (isPinRequestKey(name))
            carryOut(name);
    }
}
