/*
 * Keeps the hooks in the window system under rising ids and runs them for a message from a list of
 * ids taken beforehand.
 */
#include "platform/wnd/MessageHooks.h"

#include "platform/wnd/WindowSystem.h"

#include <vector>

int AddMessageHook(std::function<void(const MSG&)> hook)
{
    CWindowSystem& system = WindowSystem();
    const int id = system.m_nextMessageHook++;
    system.m_messageHooks.emplace(id, std::move(hook));
    return id;
}

void RemoveMessageHook(int id)
{
    WindowSystem().m_messageHooks.erase(id);
}

void CallMessageHooks(const MSG& msg)
{
    CWindowSystem& system = WindowSystem();
    if (system.m_messageHooks.empty())
        return;
    // A hook may change the map while it runs, so the walk goes over ids; one added meanwhile
    // waits for the next message.
    std::vector<int> ids;
    for (const auto& [id, hook] : system.m_messageHooks)
        ids.push_back(id);
    for (int id : ids) {
        // A copy: the hook may remove itself.
        const auto found = system.m_messageHooks.find(id);
        if (found == system.m_messageHooks.end())
            continue;
        const std::function<void(const MSG&)> hook = found->second;
        hook(msg);
    }
}
