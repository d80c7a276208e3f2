#pragma once
// CDrawingItemBaseWnd: a child window that draws one tree of drawn items over a plain or
// half-rounded background, turns mouse moves and presses into item events (entered, left,
// pressed), shows the hand over clickable items and tells its owner of the items' ids by the
// registered message "WMU_HANDLE_DRAWING_ITEM_WINDOW_NOTIFICATION" (wParam the id).

#include "app/controls/DrawingItem.h"
#include "platform/wnd/Wnd.h"

#include <memory>

UINT DrawingItemWindowNotificationMessage();

class CDrawingItemBaseWnd : public CWnd {
public:
    // The owner may be NULL: nobody is told.
    explicit CDrawingItemBaseWnd(CWnd* owner);
    ~CDrawingItemBaseWnd() override;

    void SetRootItem(CDrawingItem* root, bool owns);
    CDrawingItem* GetRootItem() const { return m_root; }
    CDrawingItem* GetHotItem() const { return m_hotItem; }
    // Takes or releases the capture by the answer's flags and sends the owner its id.
    void NotifyOwner(DWORD answer);

    bool m_fillBackground = true;
    bool m_roundedBackground = false;
    COLORREF m_backgroundColor = RGB(255, 255, 255);

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message) override;

private:
    CWnd* m_owner;
    CDrawingItem* m_root = nullptr;
    std::unique_ptr<CDrawingItem> m_ownedRoot;
    CDrawingItem* m_hotItem = nullptr;
    CRect m_hotRect;
};
