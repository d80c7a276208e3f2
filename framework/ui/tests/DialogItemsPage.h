#pragma once
// A page of the items whose values are chosen in dialogs: a colour, a font, a file path and a
// paragraph, each bound to a field of the page; and the point of each item's "..." as last
// painted (the colour's value cell).

#include "framework/properties/ColorPropertyItem2.h"
#include "framework/properties/FilePathPropertyItem2.h"
#include "framework/properties/FontPropertyItem2.h"
#include "framework/properties/ParagraphPropertyItem2.h"
#include "framework/properties/PropertyCollection.h"

struct TDialogItemsPage : CPropertyCollection {
    TDialogItemsPage()
    {
        colour.BindValue(&colourValue);
        font.BindValue(&fontValue);
        logo.BindValue(&logoValue);
        notes.BindValue(&notesValue);
        AddItem(&colour);
        AddItem(&font);
        AddItem(&logo);
        AddItem(&notes);
    }

    template <class TItem>
    static CPoint ButtonOf(const TItem& item)
    {
        return item.GetButtonRect().CenterPoint();
    }
    CPoint ColourCell() const { return colour.GetValueRect().CenterPoint(); }

    COLORREF colourValue = RGB(1, 2, 3);
    CLogFont fontValue;
    CString logoValue = "/nowhere/old.png";
    CString notesValue = "First";
    CColorPropertyItem2 colour{"Line Colour"};
    CFontPropertyItem2 font{"Title Font"};
    CFilePathPropertyItem2 logo{"Logo"};
    CParagraphPropertyItem2 notes{"Notes"};
};
