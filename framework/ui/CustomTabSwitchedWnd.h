#pragma once
// CCustomTabSwitchedWnd: an owner-drawn tab strip on any side of a window switcher; tab i shows
// the switcher's window under key i. Tabs carry images from a magenta-keyed strip and titles of
// one or two lines ("X-Section\nView"); an optional band above the windows shows the current
// one's title. The whole window paints through one memory bitmap. A click on a tab activates it
// (hints 29 before and 30 after, with the tab's index); a click on the current tab gives the
// strip the keyboard focus, and then Tab and Shift+Tab walk the tabs round.
//
// Tabs that do not fit the strip scroll, as a tab control's do: two arrows at the strip's far
// end show the tabs before and after those in view, and a tab made current scrolls into view.

#include "framework/core/Subject.h"
#include "framework/ui/TabImages.h"
#include "framework/ui/WindowSwitcher.h"
#include "platform/gdi/ImageList.h"

#include <vector>

class CCustomTabSwitchedWnd : public CWnd, public CSubject {
public:
    enum ETabPosition { tabsTop = 0, tabsBottom = 1, tabsLeft = 2, tabsRight = 3 };

    struct TTabInfo {
        CString title;
        int selectedImage = 0;  // shown while the tab is current or under the mouse
        int normalImage = 0;
        CRect rect;             // as last laid out
    };

    static constexpr UINT kSwitcherId = 9875;

    CCustomTabSwitchedWnd();

    BOOL Create(CWnd* parent, UINT id);
    // An image index below 0 stands for the tab's own index. The window goes under the tab's
    // index and shows at once.
    BOOL AddTab(CWnd* window, BOOL owns, const CString& tabTitle, const CString& windowTitle, BOOL create,
                int selectedImage = -1, int normalImage = -1);
    // Shows the tab's window and makes it current, telling nobody; FALSE for an invalid index.
    BOOL SetActiveTab(int index);
    // As the user does: hint 29, the tab current and its window shown, hint 30.
    BOOL ActivateTab(int index);
    CWindowSwitcher* GetWindowSwitcher() { return &m_switcher; }

    int GetCurrentTab() const { return m_currentTab; }
    int GetHoverTab() const { return m_hoverTab; }
    BOOL HasFocusFlag() const { return m_focusFlag; }
    const std::vector<TTabInfo>& GetTabs() const { return m_tabs; }
    // The strip and the area inside the frame, as laid out now.
    CRect GetStripRect() const;
    CRect GetSwitcherRect() const;
    // While the tabs do not fit: the arrow that shows the tabs before (forward false) or after
    // those in view; empty otherwise. A tab out of view has an empty rectangle.
    CRect GetScrollArrowRect(bool forward) const;
    int GetFirstShownTab() const { return m_firstShownTab; }

    // Settings, lengths in inches; set them before the window is made.
    UINT m_bitmapId = 0;  // 0: kTabImagesBitmap
    int m_imageSize = 16;
    double m_tabMargin = 0.05;
    double m_stripWidth = 0.5;
    double m_tabLength = 0.75;
    double m_firstTabOffset = 0.0;
    double m_inset = 0.05;
    int m_tabPosition = tabsTop;
    BOOL m_titleBand = FALSE;
    int m_colorScheme = 0;

    COLORREF m_frameBackground = RGB(220, 220, 220);
    COLORREF m_borderColor = RGB(150, 150, 150);
    COLORREF m_frameShading = RGB(220, 220, 220);
    COLORREF m_titleBandColor = RGB(51, 102, 153);
    COLORREF m_selectedStart = RGB(230, 230, 255);
    COLORREF m_selectedEnd = RGB(220, 220, 220);
    COLORREF m_otherStart = RGB(220, 220, 220);
    COLORREF m_otherEnd = RGB(190, 190, 190);
    COLORREF m_rowEnd = RGB(210, 210, 210);
    COLORREF m_rowStart = RGB(220, 220, 220);
    BOOL m_fillBehindTabs = TRUE;

protected:
    int OnCreate(LPCREATESTRUCT createStruct) override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnPaint() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override { OnLButtonDown(flags, point); }
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeatCount, UINT flags) override;
    void OnKillFocus(CWnd* newWindow) override;

private:
    bool IsHorizontal() const { return m_tabPosition == tabsTop || m_tabPosition == tabsBottom; }
    CSize PixelsPerInch() const;
    int TabMarginPixels() const;
    int TitleBandHeight() const;
    // The tabs' rectangles, the switcher's place.
    void LayOut();
    CRect TitleBandRect() const;
    int TabAt(CPoint point) const;
    void InvalidateTab(int index);
    // The strip less the arrows, where the tabs show.
    CRect TabArea() const;
    // Along the strip: a tab's length.
    int TabLength(CDC* dc, const TTabInfo& tab) const;
    int FirstTabOffset() const;
    // The greatest first shown tab: from it on the last tab is in view.
    int LastFirstTab() const;
    // The first shown tab moved so that the tab lies wholly in view.
    void ScrollTabIntoView(int index);
    bool CanScroll(bool forward) const;
    void DrawScrollArrow(CDC* dc, bool forward);
    void DrawFrame(CDC* dc, const CRect& content);
    void DrawTitleBand(CDC* dc);
    void DrawTab(CDC* dc, int index);

    std::vector<TTabInfo> m_tabs;
    CWindowSwitcher m_switcher;
    CImageList m_images;
    CFont m_normalFont;
    CFont m_titleFont;
    int m_currentTab = 0;
    int m_hoverTab = -1;
    int m_firstShownTab = 0;
    bool m_overflow = false;
    // The tab lengths of the last layout.
    std::vector<int> m_lengths;
    BOOL m_focusFlag = FALSE;
};
