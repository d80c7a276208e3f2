#include "setup/engine/NewShortcuts.h"

#include "setup/engine/MainQueue.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileUtilities.h"

#include <algorithm>
#include <mutex>

namespace {

struct NewShortcutList {
    std::mutex lock;
    std::vector<std::string> paths;
    ShortcutPinWriter pinWriter = nullptr;
};

NewShortcutList& TheNewShortcutList()
{
    static NewShortcutList list;
    return list;
}

bool IsWindows8OrLater()
{
    return TheMachine().profile().isNtAtLeast(6, 2);
}

} // namespace

void AddNewShortcutPath(const std::string& path, ShortcutPinWriter pinWriter)
{
    {
        NewShortcutList& list = TheNewShortcutList();
        const std::lock_guard guard(list.lock);
        list.paths.push_back(path);
        list.pinWriter = pinWriter;
    }
    if (TheMainQueue().hasTimer(kMarechalTimer))
        TheMainQueue().enableTimer(kMarechalTimer);
}

std::vector<std::string> NewShortcutPaths()
{
    NewShortcutList& list = TheNewShortcutList();
    const std::lock_guard guard(list.lock);
    return list.paths;
}

void ClearNewShortcutPaths()
{
    NewShortcutList& list = TheNewShortcutList();
    const std::lock_guard guard(list.lock);
    list.paths.clear();
}

// The lock is held while the list is copied and while handled paths leave it, never while a
// shortcut is written. The timer looks again while shortcuts wait for their files.
void MarechalTimer()
{
    MainQueue& queue = TheMainQueue();
    queue.disableTimer(kMarechalTimer);
    if (!IsWindows8OrLater())
        return;
    NewShortcutList& list = TheNewShortcutList();
    std::vector<std::string> waiting;
    ShortcutPinWriter pinWriter = nullptr;
    {
        const std::lock_guard guard(list.lock);
        waiting = list.paths;
        pinWriter = list.pinWriter;
    }
    std::vector<std::string> handled;
    for (const std::string& path : waiting)
        if (IsExistingFile(path)) {
            pinWriter(path);
            handled.push_back(path);
        }
    bool stillWaiting = false;
    {
        const std::lock_guard guard(list.lock);
        for (const std::string& path : handled)
            if (const auto found = std::find(list.paths.begin(), list.paths.end(), path); found != list.paths.end())
                list.paths.erase(found);
        stillWaiting = !list.paths.empty();
    }
    if (stillWaiting)
        queue.enableTimer(kMarechalTimer);
}
