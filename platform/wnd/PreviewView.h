#pragma once
// Print preview. CView::DoPrintPreview puts a preview view (of a CPreviewView class) in the
// place of the frame's pane, with a bar of the preview's commands made from a dialog template
// (16658: Print..., Next Page, Prev Page, One Page/Two Pages, Zoom In, Zoom Out, Close); the
// frame's other bars but the status bar, and its pane, are hidden meanwhile and kept in the
// CPrintPreviewState. The preview view shows pages of the print view, each drawn through the
// print view's OnPrepareDC and OnPrint on a preview device: its attribute side is the
// application's printer, its output the page on the screen, scaled by the ratio of the zoom
// state (CalcScaleRatio). The page lies centred in the client where it fits, else from the
// top-left with scroll bars, on the COLOR_APPWORKSPACE background; the status bar's first pane
// names the pages shown. Zoom In and Zoom Out step the zoom state; a left click on a page walks
// it (out, middle, in, out). Close or Esc ends the preview (the print view's OnEndPrintPreview:
// OnEndPrinting, then the frame's bars and pane come back and the preview view goes); Print
// ends it and prints through the print view.

#include "platform/wnd/ScrollView.h"

#include <memory>
#include <vector>

class CControlBar;
class CPrintInfo;

inline constexpr UINT AFX_IDD_PREVIEW_TOOLBAR = 16658;
inline constexpr UINT AFX_ID_PREVIEW_CLOSE = 0xE300;
inline constexpr UINT AFX_ID_PREVIEW_NUMPAGE = 0xE301;
inline constexpr UINT AFX_ID_PREVIEW_NEXT = 0xE302;
inline constexpr UINT AFX_ID_PREVIEW_PREV = 0xE303;
inline constexpr UINT AFX_ID_PREVIEW_PRINT = 0xE304;
inline constexpr UINT AFX_ID_PREVIEW_ZOOMIN = 0xE305;   // 58117
inline constexpr UINT AFX_ID_PREVIEW_ZOOMOUT = 0xE306;  // 58118
// The id the frame's pane has while a preview takes its place, and the preview bar's.
inline constexpr UINT AFX_IDW_PANE_SAVE = 0xEA21;
inline constexpr UINT AFX_IDW_PREVIEW_BAR = 0xE805;
// "The command could not be carried out."
inline constexpr UINT AFX_IDP_COMMAND_FAILURE = 0xF109;  // 61705

// What the preview hid of the frame, to show it again when the preview ends.
struct CPrintPreviewState {
    CView* pViewActiveOld = nullptr;
    HWND hPaneOld = nullptr;
    std::vector<HWND> hiddenBars;
};

class CPreviewView : public CScrollView {
    DECLARE_DYNCREATE(CPreviewView)

public:
    enum { ZOOM_OUT = 0, ZOOM_MIDDLE = 1, ZOOM_IN = 2 };
    struct PAGE_INFO {
        CSize sizeUnscaled;    // the printer's paper at 96 pixels per inch
        CSize sizeScaleRatio;  // numerator, denominator; a numerator of 0 asks CalcScaleRatio again
        CRect rectScreen;      // the page in the view's content
    };

    CPreviewView();
    ~CPreviewView() override;

    void OnDraw(CDC* dc) override;
    UINT GetZoomState() const { return m_nZoomState; }
    UINT GetCurrentPage() const { return m_nCurrentPage; }
    // The pages shown side by side: 1, or 2 when zoomed out on Two Pages.
    UINT GetPagesShown() const;
    const PAGE_INFO& GetPageInfo(int index) const { return m_pPageInfo[index]; }

protected:
    // The ratio (numerator, denominator) of the page on the screen to the paper at 96 pixels per
    // inch, for the zoom state: zoomed out the whole page fits the window, in the middle the
    // scale is halfway to actual size, zoomed in it is actual size.
    virtual CSize CalcScaleRatio(CSize windowSize, CSize actualSize);

    void OnSize(UINT type, int cx, int cy) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnPreviewClose();
    void OnZoomIn();
    void OnZoomOut();
    void OnNextPage();
    void OnPrevPage();
    void OnNumPageChange();
    void OnPreviewPrint();
    void OnUpdateZoomIn(CCmdUI* ui);
    void OnUpdateZoomOut(CCmdUI* ui);
    void OnUpdateNextPage(CCmdUI* ui);
    void OnUpdatePrevPage(CCmdUI* ui);
    void OnUpdateNumPageChange(CCmdUI* ui);

    PAGE_INFO m_pageInfoArray[2];
    PAGE_INFO* m_pPageInfo = m_pageInfoArray;
    UINT m_nZoomState = ZOOM_OUT;
    UINT m_nCurrentPage = 1;
    UINT m_nPages = 1;

private:
    friend class CView;
    // Starts the preview of the print view's job; FALSE when its OnPreparePrinting refused.
    BOOL SetPrintView(CView* printView);
    void SetZoomState(UINT state);
    // The last page the job has, 0xFFFF when the print view did not say.
    UINT LastPage() const;
    // The status bar's first pane names the pages shown.
    void ShowPagesText();
    // Lays the shown pages out at the current ratio.
    void PositionPages();
    // A preview device over the device, for the page at that place on the screen (an empty
    // place for measuring).
    std::unique_ptr<CDC> PreviewDevice(CDC& screen, const CRect& page) const;

    CView* m_pPrintView = nullptr;
    std::unique_ptr<CPrintInfo> m_pPreviewInfo;
    CPrintPreviewState* m_pPreviewState = nullptr;  // owned once the preview has started
    CControlBar* m_pToolBar = nullptr;
    bool m_positioning = false;
    CString m_pagesText;

    DECLARE_MESSAGE_MAP()
};
