#pragma once
// Shortcut files of the machine: UTF-8 text at the ".lnk" path, CR LF lines, first
// "ZubstubShortcut=1", then Target, Arguments, WorkingFolder, Description, IconFile,
// IconIndex and ShowCommand as NAME=VALUE lines, always all eight. A line break inside a
// field (CR LF, CR or LF) becomes one blank.

#include <string>
#include <string_view>

struct ShellLink {
    std::string target;
    std::string workingFolder;
    std::string arguments;
    std::string description;
    std::string iconFile;
    int showCommand = 1;
    int iconIndex = 0;
};

std::string ShortcutFileText(const ShellLink& link);
// Writes the shortcut through the machine; FALSE with the system's text of the failure.
bool CreateShellLinkFile(const ShellLink& link, std::string_view linkFile, std::string& errorText);
