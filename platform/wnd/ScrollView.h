#pragma once
// CScrollView: a view larger than its client area, in text mapping mode (device pixels). The
// device is moved by minus the scroll position unless it prints, and the child windows move
// with the contents. A scroll bar shows only while the total size exceeds the client in its
// direction (one bar's 17 pixels may make the other necessary); the position stays in range
// when the client grows or the total shrinks.
//
// A notch of the wheel scrolls three lines (at most a page), a part of a notch its part, up and
// down or, tilted, sideways; a view with nothing to scroll that way leaves the wheel to its
// parent. With the focus, the arrows scroll a line, Page Up and Page Down the height of the
// client area, Home and End to the top and the bottom.

#include "platform/wnd/View.h"

inline constexpr int MM_TEXT = 1;

inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;

inline constexpr UINT SB_LINEUP = 0;
inline constexpr UINT SB_LINEDOWN = 1;
inline constexpr UINT SB_PAGEUP = 2;
inline constexpr UINT SB_PAGEDOWN = 3;
inline constexpr UINT SB_THUMBPOSITION = 4;
inline constexpr UINT SB_THUMBTRACK = 5;
inline constexpr UINT SB_TOP = 6;
inline constexpr UINT SB_BOTTOM = 7;
inline constexpr UINT SB_ENDSCROLL = 8;


class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)

public:
    static const SIZE sizeDefault;

    // A negative total is taken as 0; the page defaults to a tenth of the total and the line
    // to a tenth of the page.
    void SetScrollSizes(int mapMode, SIZE total, const SIZE& page = sizeDefault, const SIZE& line = sizeDefault);
    CSize GetTotalSize() const { return m_total; }
    CPoint GetDeviceScrollPosition() const { return m_position; }
    // Clamped to the range.
    void ScrollToPosition(POINT position);
    void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnVScroll(UINT code, UINT position, CWnd* scrollBar) override;
    void OnHScroll(UINT code, UINT position, CWnd* scrollBar) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void OnMouseHWheel(UINT flags, short delta, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeatCount, UINT flags) override;

private:
    // Shows the bars the sizes need and keeps the position in range.
    void UpdateBars();
    int Scrolled(int position, UINT code, UINT thumb, int page, int line, int total) const;
    CSize ClientWithoutBars() const;
    // The pixels the wheel's delta scrolls along one direction, the part of a pixel kept.
    static int WheelPixels(int delta, int line, int page, int& remainder);
    // The position and the bars' thumbs set, the children moved along, the client repainted.
    void MoveTo(CPoint position);

    CSize m_total;
    CSize m_page;
    CSize m_line;
    CPoint m_position;
    CSize m_wheelRemainder;
    bool m_updatingBars = false;
};
