#pragma once
// One table of the user's changes to controls, run on either backend: each case acts, then the
// parent must have heard exactly the notifications expected (the control's id and code, so many
// times) and the control must read back the user's state.

#include "testsupport/LogWnd.h"

#include <gtest/gtest.h>

#include <functional>

struct TUserChangeCase {
    const char* name;
    std::function<void()> act;
    UINT id;
    UINT code;
    int count;
    std::function<bool()> stateIsTheUsers;
};

// The WM_COMMAND notifications in the log, as (id, code).
inline std::vector<std::pair<UINT, UINT>> CommandNotifications(const TMessageLog& log)
{
    std::vector<std::pair<UINT, UINT>> heard;
    for (const TLoggedMessage& m : SentOf(log, WM_COMMAND))
        heard.emplace_back(LOWORD(m.wParam), HIWORD(m.wParam));
    return heard;
}

inline void ExpectOneNotificationPerChange(const std::vector<TUserChangeCase>& cases, TMessageLog& log)
{
    for (const TUserChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        c.act();
        EXPECT_EQ(CommandNotifications(log), (std::vector<std::pair<UINT, UINT>>(static_cast<std::size_t>(c.count), {c.id, c.code})));
        EXPECT_TRUE(c.stateIsTheUsers());
    }
}
