/*
 * Turns a ShellLink into the text of a shortcut file and writes it through the machine's file
 * functions. ShortcutFileText() joins one shortcutLine() per field; CreateShellLinkFile() writes
 * the result and fetches the error text when that fails.
 */
#include "setup/operations/ShortcutFile.h"

#include "platform/win32/LastError.h"
#include "setup/engine/SystemErrorText.h"
#include "setup/machine/FileApi.h"

namespace {

std::string shortcutLine(std::string_view name, std::string_view value)
{
    std::string line(name);
    line += '=';
    // A line break kept in a value would start a new line of the file and could pass for another
    // field. "a\r\nb" becomes "a b", but "a\n\nb" gets two blanks.
    for (std::size_t i = 0; i < value.size(); ++i) {
        // CR LF is one line break.
        if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n')
            continue;
        line += value[i] == '\r' || value[i] == '\n' ? ' ' : value[i];
    }
    return line + "\r\n";
}

}

std::string ShortcutFileText(const ShellLink& link)
{
    return shortcutLine("ZubstubShortcut", "1") + shortcutLine("Target", link.target) + shortcutLine("Arguments", link.arguments)
        + shortcutLine("WorkingFolder", link.workingFolder) + shortcutLine("Description", link.description)
        + shortcutLine("IconFile", link.iconFile) + shortcutLine("IconIndex", std::to_string(link.iconIndex))
        + shortcutLine("ShowCommand", std::to_string(link.showCommand));
}

bool CreateShellLinkFile(const ShellLink& link, std::string_view linkFile, std::string& errorText)
{
    errorText.clear();
    if (WriteFileContents(linkFile, ShortcutFileText(link)))
        return true;
    errorText = SysErrorMessage(static_cast<long>(GetLastError()));
    return false;
}
