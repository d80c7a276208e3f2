#pragma once
// CSimpleMenuWnd: a link menu, one entry a row of an icon and a link, over an optional shaded
// background. A click on an entry's icon or link sends the window to tell the registered
// message "WMU_MENU_LINK_SELECTED" with the entry's index.

#include "app/controls/BackgroundDrawingItem.h"
#include "app/controls/DrawingItemBaseWnd.h"
#include "app/controls/LayoutDrawingItems.h"
#include "app/controls/TextDrawingItem.h"
#include "platform/mfc/String.h"

#include <vector>

UINT MenuLinkSelectedMessage();

class CSimpleMenuWnd : public CDrawingItemBaseWnd {
public:
    struct TMenuItem {
        int index = 0;
        int imageIndex = 0;
        CString text;
    };

    // The icons are 24 pixels wide in the bitmap's strip, magenta for transparent.
    CSimpleMenuWnd(CWnd* tell, int bitmapId, bool showBackground);

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void AddMenuItem(int index, const CString& text, int imageIndex);
    // Makes the rows of the entries added so far; called once.
    void BuildMenu();
    void SetLinksColour(COLORREF colour);

    const std::vector<TMenuItem>& GetMenuItems() const { return m_menuItems; }
    const std::vector<CLinkDrawingItem*>& GetLinks() const { return m_links; }
    CBackgroundDrawingItem& GetBackground() { return m_background; }

    int m_bitmapId;

protected:
    LRESULT OnDrawingItemNotification(WPARAM id, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    std::vector<TMenuItem> m_menuItems;
    CWnd* m_tell;
    std::vector<CLinkDrawingItem*> m_links;
    COverlayDrawingItem m_overlay;
    CSeriesDrawingItem m_entries{true, false};
    CBorderDrawingItem m_border{&m_entries, 0.15, 0.15, false};
    CBackgroundDrawingItem m_background;
};
