#pragma once
// What the container windows' tests share: a top-level window at the screen's origin on the
// null backend (so that screen points are its client points), and an observer that records
// the hints it hears.

#include "testsupport/LogWnd.h"
#include "testsupport/WindowPlace.h"

#include "framework/core/Observer.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/NullBackend.h"
#include "platform/wnd/NullUserDriver.h"

#include <gtest/gtest.h>

#include <vector>

class CHintRecorder : public CObserver {
public:
    struct THeard {
        CSubject* sender;
        int hint;
        DWORD_PTR first;
        DWORD_PTR second;
        bool operator==(const THeard&) const = default;
    };

    void Update(int, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override
    {
        heard.push_back({sender, hint, first, second});
    }

    std::vector<THeard> heard;
};

// A plain child window that counts its deletions.
class CCountedWnd : public CWnd {
public:
    explicit CCountedWnd(int* deleted = nullptr) : m_deleted(deleted) {}
    ~CCountedWnd() override
    {
        if (m_deleted != nullptr)
            ++*m_deleted;
    }

private:
    int* m_deleted;
};

class ContainerTest : public testing::Test {
protected:
    ContainerTest() { parent.CreateTopLevel(CRect(0, 0, 1000, 700)); }

    void Click(CPoint point)
    {
        user.Click(point);
        user.RunUntilIdle();
    }

    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CNullUserDriver user{backend};
    TMessageLog log;
    CLogWnd parent{log, "parent"};
};
