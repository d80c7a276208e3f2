#pragma once
// CMFCStatusBar: the bar at the bottom of a frame: a row of panes, each with a command id,
// a style, a text width and a text. Pane 0 of id 0 is the message pane (no borders,
// stretching), where the frame shows prompts and "Ready". The bar is as high as the menu
// font's cell plus the edges and its top and bottom borders; a pane is its text width plus
// 3 SM_CXEDGE wide, 2 pixels apart from the left border on, the first stretching pane taking
// the width left over; under a sizable frame the bar's right end is a 17-pixel size grip that
// no pane covers. At idle time the panes of non-zero id are updated through enable queries
// (their text, and SBPS_DISABLED, which hides it).

#include "platform/ui/WindowStyles.h"
#include "platform/wnd/ControlBar.h"

#include <vector>

inline constexpr UINT SBPS_NORMAL = 0x0000;
inline constexpr UINT SBPS_NOBORDERS = 0x0100;
inline constexpr UINT SBPS_POPOUT = 0x0200;
inline constexpr UINT SBPS_DISABLED = 0x04000000;
inline constexpr UINT SBPS_STRETCH = 0x08000000;

// One pane.
struct CMFCStatusBarPaneInfo {
    UINT nID = 0;
    UINT nStyle = SBPS_NORMAL;
    int cxText = 0;  // the width of its text area in pixels
    LPCTSTR lpszText = nullptr;  // the bar's copy of the text, valid until it changes
};

class CMFCStatusBar : public CControlBar {
public:
    virtual BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT id = AFX_IDW_STATUS_BAR);

    // One pane per id: id 0 an empty pane (the first of them the message pane), any other id
    // its string resource's text, as wide as that text.
    BOOL SetIndicators(const UINT* ids, int count);
    int GetCount() const { return static_cast<int>(m_panes.size()); }
    // The pane of the command id; -1 for none.
    int CommandToIndex(UINT id) const;
    UINT GetItemID(int index) const;
    void GetItemRect(int index, LPRECT rect) const;

    void GetPaneInfo(int index, UINT& id, UINT& style, int& width) const;
    void SetPaneInfo(int index, UINT id, UINT style, int width);
    BOOL GetPaneInfo(int index, CMFCStatusBarPaneInfo& info) const;
    UINT GetPaneStyle(int index) const;
    void SetPaneStyle(int index, UINT style);
    using CControlBar::GetPaneStyle;
    using CControlBar::SetPaneStyle;
    CString GetPaneText(int index) const;
    BOOL SetPaneText(int index, LPCTSTR text, BOOL update = TRUE);
    // Whether the bar ends in a size grip (under a sizable frame).
    BOOL HasSizeGrip() const { return m_sizeGrip; }
    // The borders around the panes: left, top, right, bottom (0, 2, 0, 2 at first).
    void SetBorders(int left, int top, int right, int bottom);

    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;

protected:
    void OnPaint() override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    struct TPane {
        UINT id = 0;
        UINT style = SBPS_NORMAL;
        int width = 0;
        CString text;
    };

    bool IsValid(int index) const { return index >= 0 && index < GetCount(); }
    // The pane rectangles across this client width.
    std::vector<CRect> PaneRects(int clientWidth, int clientHeight) const;
    int FontHeight() const;
    int TextWidth(const CString& text) const;

    std::vector<TPane> m_panes;
    CRect m_borders{0, 2, 0, 2};
    bool m_sizeGrip = false;
};
