/*
 * Builds a menu of clickable rows out of drawing items and passes clicks on to another window. The
 * entries are first collected by AddMenuItem, then BuildMenu turns them into items. The window is
 * its own owner in the base class: an item's id comes back to it as a registered message, and the
 * handler sends it on to m_tell under a second message. The position in m_menuItems is the id all
 * the way through.
 */
#include "app/controls/SimpleMenuWnd.h"

#include "app/controls/ImageListDrawingItem.h"
#include "platform/wnd/RegisteredMessages.h"

namespace {

const UINT kMenuItemNotification = DrawingItemWindowNotificationMessage();

constexpr int kMenuIconWidth = 24;
constexpr COLORREF kMenuIconMask = RGB(255, 0, 255);
constexpr double kIconHorizontalMargin = 0.1;
constexpr double kIconVerticalMargin = 0.05;
constexpr double kLinkHeight = 0.2;
constexpr COLORREF kMenuLinkColor = RGB(0, 0, 128);

} // namespace

// RegisterWindowMessage gives the same number for the same string, so sender and receiver agree on
// it without a shared constant.
UINT MenuLinkSelectedMessage()
{
    static const UINT message = RegisterWindowMessage("WMU_MENU_LINK_SELECTED");
    return message;
}

// The number is known only at run time, so the entry takes a variable instead of a constant
// message.
BEGIN_MESSAGE_MAP(CSimpleMenuWnd, CDrawingItemBaseWnd)
    RegisteredMessageEntry(kMenuItemNotification, &CSimpleMenuWnd::OnDrawingItemNotification),
END_MESSAGE_MAP()

CSimpleMenuWnd::CSimpleMenuWnd(CWnd* tell, int bitmapId, bool showBackground)
    : CDrawingItemBaseWnd(this), m_bitmapId(bitmapId), m_tell(tell),
      m_background(CBackgroundDrawingItem::kRectangle, RGB(230, 230, 255), RGB(200, 200, 200), 0.0)
{
    // The overlay, border and background are members of this window, hence not owned by their
    // holders. The border goes in last because the overlay passes hit tests to its last child;
    // below the background it would get no mouse events.
    SetRootItem(&m_overlay, false);
    if (showBackground)
        m_overlay.AddItem(&m_background, false);
    m_overlay.AddItem(&m_border, false);
}

BOOL CSimpleMenuWnd::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(nullptr, nullptr, style, rect, parent, id);
}

// The index is merely stored with the entry. Clicks are told by position in the list.
void CSimpleMenuWnd::AddMenuItem(int index, const CString& text, int imageIndex)
{
    m_menuItems.push_back({index, imageIndex, text});
}

// Each new item is owned by its holder, up to m_entries, while m_links borrows the links for
// recolouring. A second call would append the same rows again.
void CSimpleMenuWnd::BuildMenu()
{
    for (size_t i = 0; i < m_menuItems.size(); ++i) {
        const int entry = static_cast<int>(i);
        auto* row = new CSeriesDrawingItem(false, true);
        m_entries.AddItem(new CBorderDrawingItem(row, 0.0, 0.0, true), true);

        auto* icon = new CImageListDrawingItem(m_bitmapId, kMenuIconWidth, kMenuIconMask, false);
        icon->m_imageIndexes.push_back(m_menuItems[i].imageIndex);
        // Icon and link share one id, so a click on either tells the same entry.
        icon->SetClickId(entry);
        row->AddItem(new CBorderDrawingItem(icon, kIconHorizontalMargin, kIconVerticalMargin, true), true);

        auto* link = new CLinkDrawingItem(entry, m_menuItems[i].text, kLinkHeight, "Arial", kMenuLinkColor);
        row->AddItem(link, true);
        m_links.push_back(link);
    }
}

// Reaches the links made so far; before BuildMenu there are none.
void CSimpleMenuWnd::SetLinksColour(COLORREF colour)
{
    for (CLinkDrawingItem* link : m_links)
        link->SetColor(colour);
}

LRESULT CSimpleMenuWnd::OnDrawingItemNotification(WPARAM id, LPARAM)
{
    // Ids that are no position in the list are dropped.
    if (id < m_menuItems.size() && m_tell != nullptr)
        m_tell->SendMessage(MenuLinkSelectedMessage(), id, 0);
    return 0;
}
