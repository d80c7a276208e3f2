#pragma once
// The machine's shell as the pin operations meet it. Its string tables are the machine's
// "shell32.dll.mui" files below the system folder, text lines "<id>=<text>"; a machine
// without one has the English table. A file offers, for each place the Windows version has
// (the taskbar from 6.1, the classic Start menu before 6.2, the Start screen from 6.2), the
// pin verb where it is not pinned for the user and the unpin verb where it is; a shortcut
// file marked PreventPinning=TRUE offers none. The machine's explorer.exe carries out the pin
// applet's requests.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ShellString {
inline constexpr int PinToTaskbar = 5386;
inline constexpr int UnpinFromTaskbar = 5387;
inline constexpr int PinToStartMenu = 5381;
inline constexpr int UnpinFromStartMenu = 5382;
inline constexpr int PinToStart = 51201;
inline constexpr int UnpinFromStart = 51394;
}

using ShellStringTable = std::map<int, std::string>;

// One table per "shell32.dll.mui" file of the system folder's tree, in ListFiles order.
std::vector<ShellStringTable> ShellStringTables();
// The verbs the shell offers for the item at `path`, in order.
std::vector<std::string> ShellItemVerbs(std::string_view path);
// Does what the verb says for the item; false for a verb the item does not offer.
bool InvokeShellVerb(std::string_view path, std::string_view verb);
// explorer.exe: each request key of the pin applet under HKEY_CURRENT_USER (named after an
// applet path "<system folder>\vesk<N>.cpl" with "|" for "\") is carried out on its path, or
// on its "Auxiliary" path when the first offers no verbs: the first of its "Verb1".. values
// that the item offers is invoked. The key is deleted.
void RunExplorerPinRequests();
