#pragma once
// A window that writes every message it receives into a shared log, for tests of the order
// and the arguments of messages.

#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Wnd.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include <string>
#include <vector>

struct TLoggedMessage {
    std::string window;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

using TMessageLog = std::vector<TLoggedMessage>;

class CLogWnd : public CWnd {
public:
    CLogWnd(TMessageLog& log, std::string name) : m_log(log), m_name(std::move(name)) {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        m_log.push_back({m_name, message, wParam, lParam});
        return CWnd::WindowProc(message, wParam, lParam);
    }

    // A child window of this one at a rectangle of its client area.
    BOOL CreateChild(CWnd& parent, const CRect& rect, UINT id, DWORD style = 0)
    {
        return Create(nullptr, m_name.c_str(), WS_CHILD | WS_VISIBLE | style, rect, &parent, id);
    }
    BOOL CreateTopLevel(const CRect& rect, DWORD style = 0)
    {
        return CreateEx(0, nullptr, m_name.c_str(), WS_POPUP | WS_VISIBLE | style, rect, nullptr, 0);
    }

private:
    TMessageLog& m_log;
    std::string m_name;
};

// The entries of the log for these messages, as "window:message" texts in order.
inline std::vector<std::string> Filtered(const TMessageLog& log, std::initializer_list<UINT> messages,
                                         std::initializer_list<const char*> names)
{
    std::vector<std::string> entries;
    for (const TLoggedMessage& entry : log) {
        const auto* message = std::find(messages.begin(), messages.end(), entry.message);
        if (message != messages.end())
            entries.push_back(entry.window + ":" + *(names.begin() + (message - messages.begin())));
    }
    return entries;
}

// The entries of the log for one message, in order.
inline std::vector<TLoggedMessage> SentOf(const TMessageLog& log, UINT message)
{
    std::vector<TLoggedMessage> sent;
    std::copy_if(log.begin(), log.end(), std::back_inserter(sent), [message](const TLoggedMessage& m) { return m.message == message; });
    return sent;
}
