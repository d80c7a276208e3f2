#pragma once
// The shell's special folders of the machine, by CSIDL number, in the Vista and later places.
// Places are written with the machine's environment references ("%USERPROFILE%\Documents").

#include <span>
#include <string_view>

struct ShellFolder {
    int csidl;
    // Its value under the user's "...\Explorer\User Shell Folders", empty when it has none.
    std::string_view userShellFolder;
    std::string_view place;
    // The place on a 64-bit profile, when it differs.
    std::string_view place64 = {};

    std::string_view placeOn(bool profile64Bit) const { return profile64Bit && !place64.empty() ? place64 : place; }
};

std::span<const ShellFolder> ShellFolders();
// The folder's entry, null for a number the shell does not know.
const ShellFolder* FindShellFolder(int csidl);
