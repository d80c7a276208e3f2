/*
 * Pins and unpins shortcuts by invoking the shell's localized verbs on them or, depending on the
 * Windows version, by a registry request to explorer or a property in the shortcut file.
 * ApplyShortcutSettings() writes the listed properties and goes on to ApplyPinChanges(), which
 * calls PinShortcut() for each change. That switches to the 64-bit view where needed and leaves
 * the choice of the way to PinShortcutWithVerbs(). The setting lists, the script bitness and the
 * Start menu pins of this session are shared through TheEngineState().
 */
#include "setup/operations/ShortcutPinning.h"

#include "setup/base/PathText.h"
#include "setup/base/TextCase.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/MainQueue.h"
#include "setup/engine/ProgressVariables.h"
#include "setup/engine/Wow64Redirection.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/operations/MachineShell.h"
#include "setup/operations/PinChanges.h"
#include "setup/operations/ProgramStart.h"
#include "setup/operations/RegistryFunctions.h"
#include "setup/operations/ShortcutProperties.h"
#include "setup/operations/SystemFolders.h"
#include "setup/operations/SystemInfo.h"

#include <algorithm>
#include <set>

namespace {

constexpr std::int64_t PinAppletWaitMs = 31414;

// Major and minor version as one number for the comparisons below: 6.1 gives 601, 6.3 gives 603
// and 10.0 gives 1000.
int windowsVersion()
{
    return TheMachine().profile().major * 100 + TheMachine().profile().minor;
}

std::string withoutAmpersands(std::string_view text)
{
    std::string plain(text);
    std::erase(plain, '&');
    return plain;
}

// The second comparison ignores where the access key is marked: "Pin to Tas&kbar" matches "Pin to
// Taskbar".
bool matchesOneOf(const std::string& name, const std::vector<std::string>& wanted)
{
    return std::any_of(wanted.begin(), wanted.end(), [&](const std::string& entry) {
        return SameText(name, entry) || SameText(withoutAmpersands(name), withoutAmpersands(entry));
    });
}

// Both paths are kept in lower case, the form pinnedInThisSession() looks for. Erasing before
// adding avoids duplicates, and for an unpin the erasing is all that happens.
void rememberStartMenuPin(const std::string& path, const std::string& alternate, bool pin)
{
    std::vector<std::string>& session = TheEngineState().sessionPinnedShortcuts;
    for (const std::string& item : {AsciiLowerCase(path), AsciiLowerCase(alternate)}) {
        std::erase(session, item);
        if (pin)
            session.push_back(item);
    }
}

bool pinnedInThisSession(const std::string& path)
{
    const std::vector<std::string>& session = TheEngineState().sessionPinnedShortcuts;
    return std::find(session.begin(), session.end(), AsciiLowerCase(path)) != session.end();
}

// The pinned items' names under the user's pinned folders, for the places flagged.
void renamePinnedItems(const std::string& from, const std::string& to, bool taskbar, bool startMenu)
{
    const std::string root = GetUserPinnedRoot();
    // Only the file names of the two paths matter here: from "C:\A\Tool.lnk" to "C:\B\Other.lnk"
    // renames "Tool.lnk" to "Other.lnk" inside the pinned folder.
    for (const auto& [flagged, folder] : {std::pair{taskbar, "User Pinned\\TaskBar\\"}, std::pair{startMenu, "User Pinned\\StartMenu\\"}}) {
        if (flagged)
            MoveFileEx(root + folder + FileNameWithoutExt(from) + ".lnk", root + folder + FileNameWithoutExt(to) + ".lnk", 0);
    }
}

}

void PinProgressCallback(const std::string& verb, int index, int count)
{
    UpdateProgressVariables(verb, 0, count, index);
    MainQueue& queue = TheMainQueue();
    queue.wake();
    queue.handleOne();
}

std::vector<std::string> CollectPinVerbs(bool pin, bool taskbar)
{
    const int version = windowsVersion();
    // An empty list makes MatchPinVerb() find nothing and RunPinApplet() return at once.
    if (version < 600 && taskbar)
        return {};
    int id = 0;
    // Without taskbar, the version decides between two sets of names: from 603 on those of Start,
    // before that those of the Start menu.
    if (taskbar)
        id = pin ? ShellString::PinToTaskbar : ShellString::UnpinFromTaskbar;
    else if (version >= 603)
        id = pin ? ShellString::PinToStart : ShellString::UnpinFromStart;
    else
        id = pin ? ShellString::PinToStartMenu : ShellString::UnpinFromStartMenu;
    std::set<std::string> names;
    for (const ShellStringTable& table : ShellStringTables()) {
        const auto found = table.find(id);
        if (found != table.end() && !found->second.empty())
            names.insert(found->second);
    }
    return {names.begin(), names.end()};
}

bool MatchPinVerb(const std::string& name, bool pin, bool taskbar, bool& already)
{
    already = false;
    if (matchesOneOf(name, CollectPinVerbs(pin, taskbar)))
        return true;
    // An unpin verb on the item means that it is pinned already. The caller then counts the place
    // as done, and must not invoke the verb when already is set, since that would unpin the item.
    if (pin && matchesOneOf(name, CollectPinVerbs(false, taskbar))) {
        already = true;
        return true;
    }
    return false;
}

std::string GetUserPinnedRoot()
{
    DWORD error = 0;
    std::string appData;
    if (!RegReadString(HKEY_CURRENT_USER, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "AppData", error, appData))
        return {};
    return IncludeTrailingBackslash(appData) + "Microsoft\\Internet Explorer\\Quick Launch\\";
}

std::string WritePinAppletRequest(const std::string& path, const std::string& alternate, const std::vector<std::string>& verbs)
{
    const std::string folder = IncludeTrailingBackslash(GetSystemFolder());
    std::string applet;
    // The empty name only gets the loop started. If "vesk0.cpl" exists, the next round takes
    // "vesk1.cpl".
    for (int n = 0; applet.empty() || IsExistingFile(applet); ++n)
        applet = folder + "vesk" + std::to_string(n) + ".cpl";
    // A backslash separates registry keys, so the path would otherwise become a chain of nested
    // keys instead of a single one.
    std::string key = applet;
    std::replace(key.begin(), key.end(), '\\', '|');
    DWORD error = 0;
    RegWriteString(HKEY_CURRENT_USER, key, "", "", error, path);
    RegWriteString(HKEY_CURRENT_USER, key, "Auxiliary", "", error, alternate);
    RegWriteDword(HKEY_CURRENT_USER, key, "VerbCount", "", error, static_cast<DWORD>(verbs.size()));
    for (std::size_t i = 0; i < verbs.size(); ++i)
        RegWriteString(HKEY_CURRENT_USER, key, "Verb" + std::to_string(i + 1), "", error, verbs[i]);
    return key;
}

void RunPinApplet(const std::string& path, const std::string& alternate, const std::vector<std::string>& verbs)
{
    if (verbs.empty())
        return;
    const std::string key = WritePinAppletRequest(path, alternate, verbs);
    const std::string explorer = IncludeTrailingBackslash(GetWindowsFolder()) + "explorer.exe";
    if (ExecuteProgram(explorer, "/separate /root,::{21ec2020-3aea-1069-a2dd-08002b30309d}", {}, false, false) == -1)
        return;
    // The key's disappearance is the sign that the request was dealt with; the wait ends at that
    // moment or at the time limit.
    const auto requestGone = [&] { return !RegKeyExistsEx(HKEY_CURRENT_USER, key, ""); };
    MainQueue& queue = TheMainQueue();
    if (!requestGone())
        queue.waitUntil(queue.nowMs() + PinAppletWaitMs, requestGone);
    DWORD error = 0;
    if (!requestGone())
        RegDeleteKeyView(HKEY_CURRENT_USER, key, error, "");
}

void PinShortcutWithVerbs(const std::string& path, const std::string& alternate, bool taskbar, std::string& status, const PinProgress& progress,
    bool pin, bool startScreen, bool startMenu)
{
    status = "FILE";
    const bool alternateExists = !alternate.empty() && IsExistingFile(alternate);
    if (!IsExistingFile(path) && !alternateExists)
        return;
    status.clear();
    const int version = windowsVersion();
    // Places not asked for, or not served on this version, start as done. On 601 the taskbar and
    // the Start menu can still be open, but the Start screen is done; on 1000 all three can be
    // open.
    bool taskbarDone = !taskbar || version <= 600;
    bool startMenuDone = !startMenu || version <= 500;
    bool startScreenDone = !startScreen || version < 602;
    // From 10.0 on the taskbar goes through the applet and counts as done whatever comes of it, so
    // neither the verbs below nor the alternate path try it again.
    if (version >= 1000 && !taskbarDone) {
        RunPinApplet(path, alternate, CollectPinVerbs(pin, true));
        taskbarDone = true;
    }
    // From 603 on the applet does the work. On 602 a property in the shortcut file takes its
    // place: user pinned for a pin, reset for an unpin.
    if (!startScreenDone) {
        if (version >= 603)
            RunPinApplet(path, alternate, CollectPinVerbs(pin, false));
        else if (pin)
            SetShortcutUserPinned(path);
        else
            SetShortcutStartPinOption(path, false, true);
        startScreenDone = true;
    }
    // A shortcut this session has already put in the Start menu is not pinned again; an unpin
    // still goes through the verbs.
    if (pin && !startMenuDone && pinnedInThisSession(path))
        startMenuDone = true;
    const std::vector<std::string> verbs = ShellItemVerbs(path);
    const int count = static_cast<int>(verbs.size());
    // Without verbs the loop does not run at all, so the alternate path has to be chosen here.
    bool fallback = count == 0 && alternateExists;
    for (int i = 0; i < count && !(startMenuDone && taskbarDone); ++i) {
        const std::string& name = verbs[i];
        progress(name, i + 1, count);
        bool already = false;
        if (!startMenuDone && !name.empty() && MatchPinVerb(name, pin, false, already) && startMenu) {
            if (!already)
                InvokeShellVerb(path, name);
            startMenuDone = true;
            rememberStartMenuPin(path, alternate, pin);
        }
        if (!taskbarDone && MatchPinVerb(name, pin, true, already) && taskbar) {
            if (!already)
                InvokeShellVerb(path, name);
            taskbarDone = true;
        }
        // Only after the last verb is it certain that a place stays open; a match further down
        // could still have closed it.
        if (i + 1 == count && !(startMenuDone && taskbarDone) && alternateExists)
            fallback = true;
    }
    if (!fallback)
        return;
    // Stays "FAIL" even if the alternate path succeeds, because the status of that second attempt
    // is kept apart in alternateStatus.
    status = "FAIL";
    const bool taskbarLeft = taskbar && !taskbarDone;
    const bool startMenuLeft = startMenu && !startMenuDone;
    const bool startScreenLeft = startScreen && !startScreenDone;
    // The pinned item bears the name of path, while the unpin goes through alternate, so the item
    // must take the alternate's name first. A pin works the other way round: the item is made
    // under the alternate's name and renamed to that of path afterwards.
    if (!pin)
        renamePinnedItems(path, alternate, taskbarLeft, startMenuLeft);
    std::string alternateStatus;
    // The empty alternate ends the recursion: with it the inner call has no fallback of its own.
    // Only the places still open are passed on.
    PinShortcut(alternate, {}, taskbarLeft, alternateStatus, progress, pin, startScreenLeft, startMenuLeft);
    if (pin)
        renamePinnedItems(alternate, path, taskbarLeft, startMenuLeft);
}

void PinShortcut(const std::string& path, const std::string& alternate, bool taskbar, std::string& status, const PinProgress& progress, bool pin,
    bool startScreen, bool startMenu)
{
    if (!IsWindows64Bit(true)) {
        PinShortcutWithVerbs(path, alternate, taskbar, status, progress, pin, startScreen, startMenu);
        return;
    }
    std::string& bitness = TheEngineState().scriptBitness;
    // Saved and put back because the value belongs to the running script. When the fallback calls
    // PinShortcut() again, the inner call saves "x64" and restores "x64", so the outer one still
    // brings back the script's own value.
    const std::string saved = bitness;
    bitness = "x64";
    {
        const ScopedWow64RedirectionOff redirection;
        PinShortcutWithVerbs(path, alternate, taskbar, status, progress, pin, startScreen, startMenu);
    }
    bitness = saved;
}

void RememberPinnedShortcuts(bool removal)
{
    EngineState& state = TheEngineState();
    state.previousPinList = removal ? std::vector<std::string>{} : state.pinRequestList;
}

void ApplyPinChanges(bool merge, const std::vector<std::string>& listA, const std::vector<std::string>& listB)
{
    // The changes are independent: each has its own status, which is not looked at, so a shortcut
    // that could not be pinned does not keep the next ones from being tried. Flags "7X" ask for
    // the taskbar and the Start menu, not for the Start screen.
    for (const PinChange& change : PinChangesToApply(merge, listA, listB)) {
        std::string status;
        PinShortcut(change.path, change.alternate, change.flags.find('7') != std::string::npos, status, PinProgressCallback, change.pin,
            change.flags.find('8') != std::string::npos, change.flags.find('X') != std::string::npos);
    }
}

void ApplyShortcutSettings(bool merge, const std::vector<std::string>& listA, const std::vector<std::string>& listB, bool appIdsFromWindows7)
{
    const ShortcutSettingLists& lists = TheEngineState().shortcutSettings;
    const int version = windowsVersion();
    if (version >= 602) {
        for (const std::string& link : lists.noPinOnInstall)
            SetShortcutNoPinOnInstall(link);
    }
    if (version >= 601) {
        for (const std::string& link : lists.preventPinning)
            SetShortcutPreventPinning(link);
    }
    for (const std::string& link : lists.runAsAdministrator)
        SetShortcutRunAsAdministrator(link);
    // This list applies to 6.1 alone, unlike the two above, which hold from their version upwards.
    if (version == 601) {
        for (const std::string& link : lists.excludeFromNewInstall)
            SetShortcutExcludeFromNewInstall(link);
    }
    if (!appIdsFromWindows7 || version >= 601) {
        for (const auto& [link, id] : lists.appUserModelIds)
            SetShortcutAppUserModelId(link, id);
    }
    // Comes last so that a shortcut already carries its properties when it is pinned.
    ApplyPinChanges(merge, listA, listB);
}
