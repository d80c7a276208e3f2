#pragma once
// A grid window on the null backend filling a 300 x 400 top-level window at the screen's
// origin, so that screen points are the grid's client points, and a small page: a group of two
// numbers (the first refuses zero and less), a group with a check box whose number shows only
// while it is checked and a drop list, and a loose text line.

#include "testsupport/LogWnd.h"

#include "framework/core/Hints.h"
#include "framework/properties/CheckboxPropertyItem2.h"
#include "framework/properties/DoublePropertyItem2.h"
#include "framework/properties/DropListPropertyItem2.h"
#include "framework/properties/PropertyCollection.h"
#include "framework/properties/PropertyItemGroup2.h"
#include "framework/properties/TextPropertyItem2.h"
#include "framework/ui/AutoPropertyCtrl2.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/NullBackend.h"
#include "platform/wnd/NullUserDriver.h"
#include "platform/wnd/VirtualKeys.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

inline void PrintTo(const CRect& rect, std::ostream* out)
{
    *out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

// Every notification a subject sent, by hint.
class CHintCounter : public CObserver {
public:
    void Update(int, CSubject*, int hint, DWORD_PTR, DWORD_PTR) override { m_hints.push_back(hint); }
    int Count(int hint) const { return static_cast<int>(std::count(m_hints.begin(), m_hints.end(), hint)); }
    void Clear() { m_hints.clear(); }

private:
    std::vector<int> m_hints;
};

struct TSmallPage : CPropertyCollection {
    TSmallPage()
    {
        size.m_id = 100;
        width.m_id = 1;
        depth.m_id = 2;
        options.m_id = 101;
        hasLip.m_id = 3;
        lipHeight.m_id = 4;
        shape.m_id = 5;
        note.m_id = 6;
        width.SetValue(12.0);
        depth.SetValue(8.0);
        lipHeight.SetValue(2.0);
        width.AddValueLimit(0.0, 0, 0);
        lipHeight.AddDependencyValue(&hasLip, 1);
        for (const char* entry : {"Square", "Round", "Oval", "Star"})
            shape.AddString(entry);
        shape.SetCurSel(0);
        size.AddItem(&width);
        size.AddItem(&depth);
        options.AddItem(&hasLip);
        options.AddItem(&lipHeight);
        options.AddItem(&shape);
        AddItem(&size);
        AddItem(&options);
        AddItem(&note);
    }

    CPropertyItemGroup2 size{"Size"};
    CDoublePropertyItem2 width{"Width"};
    CDoublePropertyItem2 depth{"Depth"};
    CPropertyItemGroup2 options{"Options"};
    CCheckboxPropertyItem2 hasLip{"Has Lip"};
    CDoublePropertyItem2 lipHeight{"Lip Height"};
    CDropListPropertyItem2 shape{"Shape"};
    CTextPropertyItem2 note;
};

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
        if (shift)
            user.KeyDown(VK_SHIFT);
        user.KeyPress(key);
        if (shift)
            user.KeyUp(VK_SHIFT);
        user.RunUntilIdle();
    }
    CNullWindowPeer& GridPeer() { return *backend.Peer(grid->m_hWnd); }
    CWnd* FocusedEditor() const
    {
        CWnd* focus = CWnd::GetFocus();
        return focus != nullptr && focus->GetParent() == grid && focus->IsWindowVisible() ? focus : nullptr;
    }

    CScopedHeadlessUserInterface ui;
    TSmallPage page;
    CScopedNullBackend backend;
    CNullUserDriver user{backend};
    TMessageLog log;
    CLogWnd parent{log, "parent"};
    CAutoPropertyCtrl2* grid = nullptr;  // deletes itself with its window
    CHintCounter gridHints;
};
