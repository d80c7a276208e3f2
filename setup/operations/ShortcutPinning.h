#pragma once
// Pinning shortcuts to the taskbar ("7"), the Start screen ("8") and the classic Start menu
// ("X"), and the shortcut settings a run applies before and after its work. Main thread only.

#include <functional>
#include <string>
#include <vector>

// The verb being tried, its 1-based index and the item's verb count.
using PinProgress = std::function<void(const std::string& verb, int index, int count)>;

// Shows the verb as progress (0 to the count) and handles one round of events.
void PinProgressCallback(const std::string& verb, int index, int count);

// The localized names of the pin (or unpin) verbs for the taskbar or the Start menu, sorted,
// without duplicates, from every string table of the machine's shell.
std::vector<std::string> CollectPinVerbs(bool pin, bool taskbar);
// Whether `name` is one of the wanted verbs, also with every "&" left out; for a pin, a
// match among the unpin verbs answers true with `already` set.
bool MatchPinVerb(const std::string& name, bool pin, bool taskbar, bool& already);
// The user's AppData + "Microsoft\Internet Explorer\Quick Launch\"; "" without AppData.
std::string GetUserPinnedRoot();

// The request key of the pin applet: named after the first free "<system folder>\vesk<N>.cpl"
// with "|" for "\", holding the path, "Auxiliary", "VerbCount" and "Verb1"...; its name.
std::string WritePinAppletRequest(const std::string& path, const std::string& alternate, const std::vector<std::string>& verbs);
// Writes the request and starts the machine's explorer, which carries it out; a request
// still there after 31,414 ms on the engine clock is deleted. No applet is copied.
void RunPinApplet(const std::string& path, const std::string& alternate, const std::vector<std::string>& verbs);

// Pins (or unpins) the shortcut at the places flagged; `status` "FILE" when neither path
// exists, "FAIL" when the alternate path had to stand in, else "".
void PinShortcutWithVerbs(const std::string& path, const std::string& alternate, bool taskbar, std::string& status, const PinProgress& progress,
    bool pin, bool startScreen, bool startMenu);
// The same with the 64-bit view of a 64-bit machine.
void PinShortcut(const std::string& path, const std::string& alternate, bool taskbar, std::string& status, const PinProgress& progress, bool pin,
    bool startScreen, bool startMenu);

// After a run that applied its changes: what a removal leaves pinned is nothing, what an
// install leaves is what it asked for; the engine state file keeps it for the next run.
void RememberPinnedShortcuts(bool removal);

// Carries out PinChangesToApply(merge, listA, listB).
void ApplyPinChanges(bool merge, const std::vector<std::string>& listA, const std::vector<std::string>& listB);
// The five shortcut setting lists of the run, by Windows version (the AppUserModel IDs on
// every version, or from Windows 7 with `appIdsFromWindows7`), then ApplyPinChanges.
void ApplyShortcutSettings(bool merge, const std::vector<std::string>& listA, const std::vector<std::string>& listB, bool appIdsFromWindows7);
