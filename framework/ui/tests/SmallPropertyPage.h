#pragma once
// A small page for the grid tests: a group of two numbers (the first refuses zero and less), a
// group with a check box whose number shows only while it is checked and a drop list, and a
// loose text line; a count of the hints a subject sent; the editor a grid has open.

#include "framework/core/Hints.h"
#include "framework/properties/CheckboxPropertyItem2.h"
#include "framework/properties/DoublePropertyItem2.h"
#include "framework/properties/DropListPropertyItem2.h"
#include "framework/properties/PropertyCollection.h"
#include "framework/properties/PropertyItemGroup2.h"
#include "framework/properties/TextPropertyItem2.h"
#include "platform/wnd/Wnd.h"

#include <algorithm>
#include <ostream>
#include <vector>

// Readable rectangles in failure messages.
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

// The grid's visible child window that has the focus (its open editor), NULL when none has it.
inline CWnd* FocusedEditorOf(const CWnd* grid)
{
    CWnd* focus = CWnd::GetFocus();
    return focus != nullptr && focus->GetParent() == grid && focus->IsWindowVisible() ? focus : nullptr;
}
