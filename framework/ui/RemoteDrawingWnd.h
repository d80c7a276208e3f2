#pragma once
// A scroll view that draws nothing itself: to paint, it sends a draw request to its owner (or,
// without one, to its parent, and then tells its observers with hint 4), and the receiver draws
// into the device it is given, registering clickable rectangles on the window as it goes. Left
// clicks, double clicks and drags on those rectangles are sent back as the registered messages
// "WMU_REMOTE_WINDOW_RECT_CLICKED", "..._DOUBLE_CLICKED" (wParam the rectangle's id) and
// "..._MOVED" (wParam a TRectMoveInfo), lParam the click tag -1, to the owner or else the
// parent. Every paint starts with no rectangles, so a click tests those of the last paint.
// A move with the left button up ends a drag, so a button released outside the window does not
// drag on afterwards.

#include "framework/core/Subject.h"
#include "platform/wnd/ScrollView.h"

#include <vector>

class CRemoteDrawingWnd : public CScrollView, public CSubject {
public:
    struct TDrawRequest {
        CRemoteDrawingWnd* window;
        // The memory device on screen, the given device when printing.
        CDC* dc;
        // (0, 0) to the larger of the client and the total size.
        RECT rect;
        int reserved;
    };
    struct TRectMoveInfo {
        int id;
        int dx;
        int dy;
        int x;
        int y;
        int startX;
        int startY;
        // 1 left, 2 top, 3 right, 4 bottom edge (within 3 pixels, tested in that order), 5 inside.
        int edge;
    };
    struct TClickableRectInfo {
        CRect rect;
        int id;
    };

    // owner (may be NULL) gets the draw requests and the clicks.
    CRemoteDrawingWnd(CWnd* owner, int itemId);

    // During a draw request: a rectangle, in the request device's coordinates, that answers
    // clicks with the id.
    void AddClickableRect(int id, CRect rect);
    int GetItemId() const { return m_itemId; }
    const std::vector<TClickableRectInfo>& GetClickableRects() const { return m_rects; }

    void OnDraw(CDC* dc) override;

protected:
    BOOL OnEraseBkgnd(CDC* dc) override { return TRUE; }
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;

private:
    // The first registered rectangle holding the client point (scrolled into drawing
    // coordinates); NULL when none does.
    const TClickableRectInfo* HitTest(CPoint point) const;
    // The client point in drawing coordinates.
    CPoint Scrolled(CPoint client) const;
    CWnd* ClickTarget() const;
    void EndDrag();

    CWnd* m_owner;
    CWnd* m_clickTarget;
    int m_clickTag = -1;
    int m_itemId;
    std::vector<TClickableRectInfo> m_rects;
    int m_pressedId = -1;
    CPoint m_start;
    CPoint m_last;
    int m_edge = 0;
};

// The four messages' numbers.
UINT DrawToRemoteWindowMessage();
UINT RemoteWindowRectClickedMessage();
UINT RemoteWindowRectDoubleClickedMessage();
UINT RemoteWindowRectMovedMessage();
