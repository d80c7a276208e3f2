/*
 * Hosts a tree of drawing items in one window: painting starts at the root item, and mouse events
 * go to the item that HitTest finds. The items answer with flag words, which the window turns into
 * repaints, mouse capture and a registered message to the owner. Mouse moves record the hot item
 * and its rectangle, and the choice of cursor relies on that record.
 */
#include "app/controls/DrawingItemBaseWnd.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/Gradient.h"
#include "platform/wnd/Cursor.h"
#include "platform/wnd/PaintDC.h"
#include "platform/wnd/RegisteredMessages.h"

UINT DrawingItemWindowNotificationMessage()
{
    static const UINT message = RegisterWindowMessage("WMU_HANDLE_DRAWING_ITEM_WINDOW_NOTIFICATION");
    return message;
}

CDrawingItemBaseWnd::CDrawingItemBaseWnd(CWnd* owner) : m_owner(owner)
{
}

CDrawingItemBaseWnd::~CDrawingItemBaseWnd() = default;

void CDrawingItemBaseWnd::SetRootItem(CDrawingItem* root, bool owns)
{
    // Deletes a former root that the window owned; a root passed without ownership must outlive
    // its use here.
    m_ownedRoot.reset(owns ? root : nullptr);
    m_root = root;
    // The hot item may belong to the former tree, so it must not be used again.
    m_hotItem = nullptr;
}

void CDrawingItemBaseWnd::OnPaint()
{
    CPaintDC dc(this);
    if (m_root == nullptr)
        return;
    CSavedDC saved(dc);
    CRect client;
    GetClientRect(&client);
    if (m_roundedBackground)
        FillHalfRoundedGradient(dc, client, m_backgroundColor, m_backgroundColor, true);
    else if (m_fillBackground)
        dc->FillSolidRect(client, m_backgroundColor);
    m_root->Draw(dc, client);
}

void CDrawingItemBaseWnd::OnMouseMove(UINT flags, CPoint point)
{
    if (m_root == nullptr)
        return;
    // Starts as the whole client area, which remains the repaint area if HitTest doesn't narrow
    // it.
    CRect rect;
    GetClientRect(&rect);
    CDrawingItem* item = m_root->HitTest(point.x, point.y, &rect);
    DWORD answer = 0;
    if (m_hotItem != nullptr && m_hotItem != item) {
        answer = m_hotItem->OnMouseEvent(kItemLeft);
        // The item being left is repainted in the rectangle kept from the earlier move, as rect
        // already describes the new item.
        if ((answer & kAnswerRepaint) != 0)
            InvalidateRect(&m_hotRect, TRUE);
    }
    if (item != nullptr && item != m_hotItem) {
        answer = item->OnMouseEvent(kItemEntered);
        if ((answer & kAnswerRepaint) != 0)
            InvalidateRect(&rect, TRUE);
    }
    m_hotItem = item;
    m_hotRect = rect;
    NotifyOwner(answer);
}

void CDrawingItemBaseWnd::OnLButtonDown(UINT flags, CPoint point)
{
    if (m_root != nullptr) {
        CRect rect;
        GetClientRect(&rect);
        CDrawingItem* item = m_root->HitTest(point.x, point.y, &rect);
        const DWORD answer = item->OnMouseEvent(kItemPressed);
        if ((answer & kAnswerRepaint) != 0)
            InvalidateRect(&rect, TRUE);
        NotifyOwner(answer);
    }
    CWnd::OnLButtonDown(flags, point);
}

BOOL CDrawingItemBaseWnd::OnSetCursor(CWnd* window, UINT hitTest, UINT message)
{
    if (m_hotItem == nullptr || m_hotItem->GetCursorId() != static_cast<int>(IDC_HAND))
        return CWnd::OnSetCursor(window, hitTest, message);
    if (HCURSOR hand = LoadHandCursor(); hand != nullptr)
        SetCursor(hand);
    // TRUE ends the handling, so the default cursor doesn't replace the hand.
    return TRUE;
}

void CDrawingItemBaseWnd::NotifyOwner(DWORD answer)
{
    // An answer without the capture flag gives the capture up, but only if this window holds it.
    if ((answer & kAnswerCapture) != 0)
        SetCapture();
    else if (GetCapture() == this)
        ReleaseCapture();
    // The id travels in the high word: NotifyAnswer(5) is 0x00050004, and the shift sends 5 to the
    // owner.
    if ((answer & kAnswerNotify) != 0 && m_owner != nullptr)
        m_owner->SendMessage(DrawingItemWindowNotificationMessage(), answer >> 16, 0);
}
