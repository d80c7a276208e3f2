/*
 * Shows a print view's pages by driving its printing callbacks on preview devices. SetPrintView
 * must come first: it prepares the job and measures the paper. A zero numerator in the first
 * page's scale ratio is the shared signal for a new layout: resizing, zooming and switching the
 * page count set it, and the next OnDraw then calls PositionPages before it prints the pages. Page
 * rectangles are kept in content coordinates, so drawing and hit testing convert them by the
 * scroll position.
 */
#include "platform/wnd/PreviewView.h"

#include "platform/gdi/SysColors.h"
#include "platform/mfc/StringResources.h"
#include "platform/ui/WindowStyles.h"
#include "platform/win32/MulDiv.h"
#include "platform/wnd/CmdUI.h"
#include "platform/wnd/DialogTemplate.h"
#include "platform/wnd/FrameWnd.h"
#include "platform/wnd/MessageMap.h"
#include "platform/wnd/PrintInfo.h"
#include "platform/wnd/StatusBar.h"
#include "platform/wnd/VirtualKeys.h"
#include "platform/wnd/WindowSystem.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CPreviewView, CScrollView)

BEGIN_MESSAGE_MAP(CPreviewView, CScrollView)
    CommandEntry(AFX_ID_PREVIEW_CLOSE, &CPreviewView::OnPreviewClose),
    CommandEntry(AFX_ID_PREVIEW_ZOOMIN, &CPreviewView::OnZoomIn),
    CommandEntry(AFX_ID_PREVIEW_ZOOMOUT, &CPreviewView::OnZoomOut),
    CommandEntry(AFX_ID_PREVIEW_NEXT, &CPreviewView::OnNextPage),
    CommandEntry(AFX_ID_PREVIEW_PREV, &CPreviewView::OnPrevPage),
    CommandEntry(AFX_ID_PREVIEW_NUMPAGE, &CPreviewView::OnNumPageChange),
    CommandEntry(AFX_ID_PREVIEW_PRINT, &CPreviewView::OnPreviewPrint),
    UpdateCommandUIEntry(AFX_ID_PREVIEW_ZOOMIN, &CPreviewView::OnUpdateZoomIn),
    UpdateCommandUIEntry(AFX_ID_PREVIEW_ZOOMOUT, &CPreviewView::OnUpdateZoomOut),
    UpdateCommandUIEntry(AFX_ID_PREVIEW_NEXT, &CPreviewView::OnUpdateNextPage),
    UpdateCommandUIEntry(AFX_ID_PREVIEW_PREV, &CPreviewView::OnUpdatePrevPage),
    UpdateCommandUIEntry(AFX_ID_PREVIEW_NUMPAGE, &CPreviewView::OnUpdateNumPageChange),
END_MESSAGE_MAP()

namespace {

constexpr DWORD kPreviewButton = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// Initialising this constant is what registers the preview bar's template and the failure text,
// before any preview asks for them by id.
const bool kPreviewResourcesRegistered =
    RegisterDialogResource(AFX_IDD_PREVIEW_TOOLBAR, {"", WS_CHILD | DS_SETFONT, "MS Shell Dlg", 8, 382, 18,
                                                     {{"Button", "&Print...", AFX_ID_PREVIEW_PRINT, 4, 2, 50, 14, kPreviewButton},
                                                      {"Button", "&Next Page", AFX_ID_PREVIEW_NEXT, 58, 2, 50, 14, kPreviewButton},
                                                      {"Button", "Pre&v Page", AFX_ID_PREVIEW_PREV, 112, 2, 50, 14, kPreviewButton},
                                                      {"Button", "&Two Pages", AFX_ID_PREVIEW_NUMPAGE, 166, 2, 50, 14, kPreviewButton},
                                                      {"Button", "Zoom &In", AFX_ID_PREVIEW_ZOOMIN, 220, 2, 50, 14, kPreviewButton},
                                                      {"Button", "Zoom &Out", AFX_ID_PREVIEW_ZOOMOUT, 274, 2, 50, 14, kPreviewButton},
                                                      {"Button", "&Close", AFX_ID_PREVIEW_CLOSE, 328, 2, 50, 14, kPreviewButton}}}) &&
    RegisterStringResource(AFX_IDP_COMMAND_FAILURE, "The command could not be carried out.");

} // namespace

CPreviewView::CPreviewView() = default;

CPreviewView::~CPreviewView()
{
    delete m_pPreviewState;
}

UINT CPreviewView::GetPagesShown() const
{
    // m_nPages keeps its value while zoomed in, so zooming out again brings two pages back if they
    // were chosen.
    return m_nZoomState == ZOOM_OUT ? m_nPages : 1;
}

UINT CPreviewView::LastPage() const
{
    return m_pPreviewInfo != nullptr ? m_pPreviewInfo->GetMaxPage() : 0;
}

CSize CPreviewView::CalcScaleRatio(CSize windowSize, CSize actualSize)
{
    // Letter paper is 816 x 1056 at 96 pixels per inch. In a 1000 x 528 window its width at full
    // height is 408, which fits, so the whole-page ratio is 528/1056. In a window 300 wide it does
    // not fit, and the ratio becomes 300/816.
    if (m_nZoomState == ZOOM_IN)
        return CSize(1, 1);
    CSize whole(windowSize.cy, actualSize.cy);
    if (MulDiv(actualSize.cx, windowSize.cy, actualSize.cy) > windowSize.cx)
        whole = CSize(windowSize.cx, actualSize.cx);
    // The mean of the ratio a/b and 1 is (a + b)/2b: 528/1056 gives 1584/2112, or 75 percent.
    return m_nZoomState == ZOOM_MIDDLE ? CSize(whole.cx + whole.cy, 2 * whole.cy) : whole;
}

BOOL CPreviewView::SetPrintView(CView* printView)
{
    m_pPrintView = printView;
    m_pPreviewInfo = std::make_unique<CPrintInfo>();
    m_pPreviewInfo->m_bPreview = TRUE;
    if (!printView->OnPreparePrinting(m_pPreviewInfo.get()))
        return FALSE;
    const TPrinterSettings& printer = m_pPreviewInfo->m_pPD->GetPrinter();
    // Device units become pixels at 96 per inch: 5100 units at 600 dpi give 816.
    m_pPageInfo[0].sizeUnscaled = CSize(MulDiv(PrinterDeviceCaps(printer, PHYSICALWIDTH), 96, printer.resolution),
                                        MulDiv(PrinterDeviceCaps(printer, PHYSICALHEIGHT), 96, printer.resolution));
    m_pPageInfo[1].sizeUnscaled = m_pPageInfo[0].sizeUnscaled;
    // A job whose first page is 0 still starts at page 1.
    m_nCurrentPage = std::max(1U, m_pPreviewInfo->GetMinPage());
    const std::unique_ptr<CDC> screen = WindowSystem().Find(m_hWnd)->peer->GetDC();
    // This device serves only OnBeginPrinting; OnDraw makes a new one for each page.
    const std::unique_ptr<CDC> device = PreviewDevice(*screen, CRect());
    printView->OnBeginPrinting(device.get(), m_pPreviewInfo.get());
    return TRUE;
}

std::unique_ptr<CDC> CPreviewView::PreviewDevice(CDC& screen, const CRect& page) const
{
    return WindowSystem().Backend().CreatePreviewDC(screen, m_pPreviewInfo->m_pPD->GetPrinter(), page);
}

void CPreviewView::PositionPages()
{
    // Changing the scroll sizes can resize the client and bring OnSize back in here. The flag
    // keeps OnSize from clearing the ratio that is being worked out, and restoring the earlier
    // value keeps nested calls right.
    const bool wasPositioning = m_positioning;
    m_positioning = true;
    // The ratio is the whole client's, without the bars of the last layout.
    SetScrollSizes(MM_TEXT, CSize(0, 0));
    CRect client;
    GetClientRect(&client);
    const int shown = static_cast<int>(GetPagesShown());
    PAGE_INFO& first = m_pPageInfo[0];
    // Each page gets an equal share of the width, so two pages in a client 1000 wide are each
    // fitted into 500.
    if (first.sizeScaleRatio.cx == 0)
        first.sizeScaleRatio = CalcScaleRatio(CSize(client.Width() / shown, client.Height()), first.sizeUnscaled);
    const CSize ratio = first.sizeScaleRatio;
    const CSize page(MulDiv(first.sizeUnscaled.cx, ratio.cx, ratio.cy), MulDiv(first.sizeUnscaled.cy, ratio.cx, ratio.cy));
    const CSize total(page.cx * shown, page.cy);
    if (total.cx > client.Width() || total.cy > client.Height())
        SetScrollSizes(MM_TEXT, total);
    // Scroll bars may have taken room, so the client is measured again before centring.
    GetClientRect(&client);
    // A page 816 wide in a client 1000 wide starts at 92; one 1200 wide would start at -100 and is
    // held at 0, where scrolling can reach its left edge.
    const int left = std::max(0, (client.Width() - total.cx) / 2);
    const int top = std::max(0, (client.Height() - total.cy) / 2);
    for (int i = 0; i < shown; ++i) {
        m_pPageInfo[i].sizeScaleRatio = ratio;
        m_pPageInfo[i].rectScreen = CRect(CPoint(left + i * page.cx, top), page);
    }
    m_positioning = wasPositioning;
}

void CPreviewView::OnDraw(CDC* dc)
{
    if (m_pPrintView == nullptr)
        return;
    if (m_pPageInfo[0].sizeScaleRatio.cx == 0)
        PositionPages();
    const CPoint scroll = GetDeviceScrollPosition();
    CRect shown;
    GetClientRect(&shown);
    // Moves the client rectangle into content coordinates, so the background covers just the part
    // in view.
    shown.OffsetRect(scroll.x, scroll.y);
    dc->FillSolidRect(shown, GetSysColor(COLOR_APPWORKSPACE));
    UINT drawn = 0;
    // Stops at the job's last page, so two-page mode draws a single page when the current one is
    // the last.
    for (UINT i = 0; i < GetPagesShown() && m_nCurrentPage + i <= LastPage(); ++i, ++drawn) {
        const CRect& page = m_pPageInfo[i].rectScreen;
        dc->FillSolidRect(page, RGB(255, 255, 255));
        CRect onScreen = page;
        // The preview device wants the page's place in the client, hence the scroll position is
        // taken off again.
        onScreen.OffsetRect(-scroll.x, -scroll.y);
        const std::unique_ptr<CDC> device = PreviewDevice(*dc, onScreen);
        // Set before the callbacks, which learn from it which page to prepare and print.
        m_pPreviewInfo->m_nCurPage = m_nCurrentPage + i;
        m_pPrintView->OnPrepareDC(device.get(), m_pPreviewInfo.get());
        m_pPreviewInfo->m_rectDraw.SetRect(0, 0, device->GetDeviceCaps(HORZRES), device->GetDeviceCaps(VERTRES));
        m_pPrintView->OnPrint(device.get(), m_pPreviewInfo.get());
    }
    // Two pages drawn from page 3 on read "Pages 3-4".
    if (drawn > 1)
        m_pagesText.Format("Pages %u-%u", m_nCurrentPage, m_nCurrentPage + drawn - 1);
    else
        m_pagesText.Format("Page %u", m_nCurrentPage);
    ShowPagesText();
}

void CPreviewView::ShowPagesText()
{
    CFrameWnd* frame = GetParentFrame();
    auto* bar = frame != nullptr ? dynamic_cast<CMFCStatusBar*>(frame->GetMessageBar()) : nullptr;
    // The text is set only when it differs, since this runs on every draw and command update.
    if (bar != nullptr && !m_pagesText.IsEmpty() && bar->GetPaneText(0) != m_pagesText)
        bar->SetPaneText(0, m_pagesText);
}

void CPreviewView::OnSize(UINT type, int cx, int cy)
{
    CScrollView::OnSize(type, cx, cy);
    // Only marks the layout as stale; the next OnDraw works it out for the new size.
    if (!m_positioning)
        m_pPageInfo[0].sizeScaleRatio.cx = 0;
}

void CPreviewView::SetZoomState(UINT state)
{
    m_nZoomState = state;
    m_pPageInfo[0].sizeScaleRatio.cx = 0;
    // The old scroll offset belongs to a page of another size, so the view returns to the
    // top-left.
    ScrollToPosition(CPoint(0, 0));
    Invalidate();
}

void CPreviewView::OnLButtonDown(UINT flags, CPoint point)
{
    CScrollView::OnLButtonDown(flags, point);
    const CPoint scroll = GetDeviceScrollPosition();
    // The click is in client coordinates, the page rectangles in content coordinates.
    point.Offset(scroll.x, scroll.y);
    for (UINT i = 0; i < GetPagesShown(); ++i) {
        if (m_pPageInfo[i].rectScreen.PtInRect(point)) {
            // The states go 0, 1, 2 and back to 0. The loop must end here, because the new state
            // can change the number of pages shown.
            SetZoomState((m_nZoomState + 1) % 3);
            return;
        }
    }
}

void CPreviewView::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (key == VK_ESCAPE)
        OnPreviewClose();
    else
        CScrollView::OnKeyDown(key, repeat, flags);
}

void CPreviewView::OnPreviewClose()
{
    const std::unique_ptr<CDC> screen = WindowSystem().Find(m_hWnd)->peer->GetDC();
    const std::unique_ptr<CDC> device = PreviewDevice(*screen, CRect());
    // The print view ends the preview; this view is gone after it.
    m_pPrintView->OnEndPrintPreview(device.get(), m_pPreviewInfo.get(), CPoint(), this);
}

void CPreviewView::OnPreviewPrint()
{
    // Taken into a local because OnPreviewClose destroys this view; no member may be read after
    // it.
    CView* printView = m_pPrintView;
    OnPreviewClose();
    printView->OnFilePrint();
}

void CPreviewView::OnZoomIn()
{
    if (m_nZoomState < ZOOM_IN)
        SetZoomState(m_nZoomState + 1);
}

void CPreviewView::OnZoomOut()
{
    if (m_nZoomState > ZOOM_OUT)
        SetZoomState(m_nZoomState - 1);
}

void CPreviewView::OnNextPage()
{
    // Moves on by one page even when two are shown, and stops once the last page is in view: with
    // 5 pages, two at a time, pages 3-4 lead to 4-5 and no further.
    if (m_nCurrentPage + GetPagesShown() <= LastPage()) {
        ++m_nCurrentPage;
        Invalidate();
    }
}

void CPreviewView::OnPrevPage()
{
    if (m_nCurrentPage > m_pPreviewInfo->GetMinPage()) {
        --m_nCurrentPage;
        Invalidate();
    }
}

void CPreviewView::OnNumPageChange()
{
    // Swaps 1 and 2.
    m_nPages = 3 - m_nPages;
    m_pPageInfo[0].sizeScaleRatio.cx = 0;
    Invalidate();
}

void CPreviewView::OnUpdateZoomIn(CCmdUI* ui)
{
    ui->Enable(m_nZoomState < ZOOM_IN);
}

void CPreviewView::OnUpdateZoomOut(CCmdUI* ui)
{
    ui->Enable(m_nZoomState > ZOOM_OUT);
}

void CPreviewView::OnUpdateNextPage(CCmdUI* ui)
{
    // Without a job LastPage is 0, and as at least one page counts as shown, the command is
    // disabled.
    ui->Enable(m_nCurrentPage + GetPagesShown() <= LastPage());
}

void CPreviewView::OnUpdatePrevPage(CCmdUI* ui)
{
    ui->Enable(m_pPreviewInfo != nullptr && m_nCurrentPage > m_pPreviewInfo->GetMinPage());
}

void CPreviewView::OnUpdateNumPageChange(CCmdUI* ui)
{
    // The label names the mode the command switches to, not the current one.
    ui->SetText(m_nPages == 1 ? "&Two Pages" : "&One Page");
    ui->Enable(m_nZoomState == ZOOM_OUT);
    // The frame shows its idle message after a menu or a prompt: the pages come back.
    ShowPagesText();
}
