#pragma once
// A grid window on the null backend filling a 300 x 400 top-level window at the screen's
// origin, so that screen points are the grid's client points, with the small page to show.

#include "testsupport/LogWnd.h"

#include "framework/ui/AutoPropertyCtrl2.h"
#include "framework/ui/tests/SmallPropertyPage.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/NullBackend.h"
#include "platform/wnd/NullUserDriver.h"
#include "platform/wnd/VirtualKeys.h"

#include <gtest/gtest.h>

#include <vector>

class PropertyGridTest : public testing::Test {
protected:
    PropertyGridTest()
    {
        parent.CreateTopLevel(CRect(0, 0, 300, 400));
        grid = new CAutoPropertyCtrl2;
        grid->Create(nullptr, "grid", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 400), &parent, 1);
        grid->Attach(&gridHints);
    }

    void ShowPage()
    {
        grid->SetProvider(&page, TRUE);
        user.RunUntilIdle();
    }
    // A click in the middle of the item's value cell as last painted.
    void ClickValue(const CPropertyItem2& item)
    {
        user.Click(item.GetValueRect().CenterPoint());
        user.RunUntilIdle();
    }
    void Key(UINT key, bool shift = false)
    {
        user.KeyPress(key, shift);
        user.RunUntilIdle();
    }
    CNullWindowPeer& GridPeer() { return *backend.Peer(grid->m_hWnd); }
    CWnd* FocusedEditor() const { return FocusedEditorOf(grid); }

    CScopedHeadlessUserInterface ui;
    TSmallPage page;
    CScopedNullBackend backend;
    CNullUserDriver user{backend};
    TMessageLog log;
    CLogWnd parent{log, "parent"};
    CAutoPropertyCtrl2* grid = nullptr;  // deletes itself with its window
    CHintCounter gridHints;
};
