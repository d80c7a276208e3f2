/*
 * Holds a fixed table of shell folders and finds entries in it by number. The table is constant
 * data, so the span and the pointers handed out stay valid for the whole run, and callers neither
 * free nor change them. Environment references in the places are passed on unexpanded.
 */
#include "setup/machine/ShellFolders.h"

#include <algorithm>
#include <array>

namespace {

// The declared size must match the number of rows: one row too many does not compile, and one too
// few leaves a zeroed entry that ShellFolders() would also hand out. Number 41 alone has a second
// place, so placeOn gives SysWOW64 for it on a 64-bit profile and System32 otherwise.
constexpr std::array<ShellFolder, 32> Folders = {{
    {0, "Desktop", "%USERPROFILE%\\Desktop"},
    {2, "Programs", "%APPDATA%\\Microsoft\\Windows\\Start Menu\\Programs"},
    {5, "Personal", "%USERPROFILE%\\Documents"},
    {6, "Favorites", "%USERPROFILE%\\Favorites"},
    {7, "Startup", "%APPDATA%\\Microsoft\\Windows\\Start Menu\\Programs\\Startup"},
    {8, "Recent", "%APPDATA%\\Microsoft\\Windows\\Recent"},
    {9, "SendTo", "%APPDATA%\\Microsoft\\Windows\\SendTo"},
    {11, "Start Menu", "%APPDATA%\\Microsoft\\Windows\\Start Menu"},
    {13, "My Music", "%USERPROFILE%\\Music"},
    {14, "My Video", "%USERPROFILE%\\Videos"},
    {16, "", "%USERPROFILE%\\Desktop"},
    {19, "NetHood", "%APPDATA%\\Microsoft\\Windows\\Network Shortcuts"},
    {20, "", "%windir%\\Fonts"},
    {21, "Templates", "%APPDATA%\\Microsoft\\Windows\\Templates"},
    {22, "", "%ProgramData%\\Microsoft\\Windows\\Start Menu"},
    {23, "", "%ProgramData%\\Microsoft\\Windows\\Start Menu\\Programs"},
    {24, "", "%ProgramData%\\Microsoft\\Windows\\Start Menu\\Programs\\Startup"},
    {25, "", "%PUBLIC%\\Desktop"},
    {26, "AppData", "%USERPROFILE%\\AppData\\Roaming"},
    {27, "PrintHood", "%APPDATA%\\Microsoft\\Windows\\Printer Shortcuts"},
    {28, "Local AppData", "%USERPROFILE%\\AppData\\Local"},
    {32, "Cache", "%USERPROFILE%\\AppData\\Local\\Microsoft\\Windows\\INetCache"},
    {33, "Cookies", "%USERPROFILE%\\AppData\\Local\\Microsoft\\Windows\\INetCookies"},
    {35, "", "%ProgramData%"},
    {36, "", "%windir%"},
    {37, "", "%windir%\\System32"},
    {39, "My Pictures", "%USERPROFILE%\\Pictures"},
    {40, "", "%USERPROFILE%"},
    {41, "", "%windir%\\System32", "%windir%\\SysWOW64"},
    {42, "", "%ProgramFiles%"},
    {44, "", "%CommonProgramFiles%"},
    {46, "", "%PUBLIC%\\Documents"},
}};

}

std::span<const ShellFolder> ShellFolders()
{
    return Folders;
}

const ShellFolder* FindShellFolder(int csidl)
{
    // A linear search, so the rows need no order; were a number listed twice, the first row would
    // win.
    const auto found = std::find_if(Folders.begin(), Folders.end(), [csidl](const ShellFolder& folder) { return folder.csidl == csidl; });
    return found == Folders.end() ? nullptr : &*found;
}
