#pragma once
// CScrollView: a view larger than its client area, in text mapping mode (device pixels). The
// device is moved by minus the scroll position unless it prints. A scroll bar shows only while
// the total size exceeds the client in its direction (one bar's 17 pixels may make the other
// necessary); the position stays in range when the client grows or the total shrinks.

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

inline constexpr int WHEEL_DELTA = 120;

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

private:
    // Shows the bars the sizes need and keeps the position in range.
    void UpdateBars();
    int Scrolled(int position, UINT code, UINT thumb, int page, int line, int total) const;
    CSize ClientWithoutBars() const;

    CSize m_total;
    CSize m_page;
    CSize m_line;
    CPoint m_position;
    bool m_updatingBars = false;
};
