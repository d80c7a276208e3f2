/*
 * Sets single NAME=VALUE lines in existing shortcut files. The public functions choose a property
 * and its value, and all of them end in setLine(), which reads the whole file, changes the line
 * and writes everything back. A link that cannot be read or does not begin with the marker is left
 * as it is.
 */
#include "setup/operations/ShortcutProperties.h"

#include "setup/base/TextSplit.h"
#include "setup/machine/FileApi.h"

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::string_view ShortcutMarker = "ZubstubShortcut=1";

void setLine(std::string_view link, std::string_view name, std::string_view value)
{
    const std::optional<std::string> text = ReadFileContents(link);
    if (!text || !text->starts_with(ShortcutMarker))
        return;
    std::vector<std::string> lines;
    // Line ends are taken off here and added again as CR LF below; dropping empty lines keeps
    // blank ones from piling up over repeated calls.
    for (std::string line : SplitAtEvery(*text, '\n')) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
    }
    // The "=" belongs to the prefix so that a name does not match a longer one that begins with
    // it.
    const std::string prefix = std::string(name) + "=";
    const std::string wanted = prefix + std::string(value);
    bool replaced = false;
    for (std::string& line : lines) {
        if (line.starts_with(prefix)) {
            line = wanted;
            replaced = true;
        }
    }
    if (!replaced)
        lines.push_back(wanted);
    std::string written;
    for (const std::string& line : lines)
        written += line + "\r\n";
    WriteFileContents(link, written);
}

}

void SetShortcutAppUserModelId(std::string_view link, std::string_view id)
{
    setLine(link, "AppUserModelID", id);
}

void SetShortcutExcludeFromNewInstall(std::string_view link)
{
    setLine(link, "ExcludeFromShowInNewInstall", "TRUE");
}

void SetShortcutPreventPinning(std::string_view link)
{
    setLine(link, "PreventPinning", "TRUE");
}

void SetShortcutStartPinOption(std::string_view link, bool userPinned, bool reset)
{
    // reset wins over userPinned. SetShortcutNoPinOnInstall() and SetShortcutUserPinned() write
    // this same property, "1" and "2", so the later call replaces the earlier.
    setLine(link, "StartPinOption", reset ? "0" : userPinned ? "2" : "1");
}

void SetShortcutNoPinOnInstall(std::string_view link)
{
    SetShortcutStartPinOption(link, false, false);
}

void SetShortcutUserPinned(std::string_view link)
{
    SetShortcutStartPinOption(link, true, false);
}

void SetShortcutRunAsAdministrator(std::string_view link)
{
    setLine(link, "RunAsUser", "TRUE");
}
