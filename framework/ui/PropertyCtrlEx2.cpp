/*
 * Places a property grid beside a slider with its help view and an optional drawing, and lets the
 * user drag the boundary between them. OnCreate makes the child windows at zero size, and LayOut
 * places them from m_gridWidth whenever the size, the width or the side pane changes. A drag
 * starts in PreTranslateMessage, runs through OnMouseMove under mouse capture and ends in
 * EndBoundaryDrag. The control observes its grid, so edits reach Update, which repaints the
 * drawing.
 */
#include "framework/ui/PropertyCtrlEx2.h"

#include "framework/core/Hints.h"
#include "framework/ui/AutoPropertyCtrl2.h"
#include "framework/ui/PropertyHelpView2.h"
#include "framework/ui/RemoteDrawingWnd.h"
#include "platform/gdi/DC.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/PaintDC.h"
#include "platform/wnd/Cursor.h"
#include "platform/wnd/WinApp.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr double kDefaultGridWidthInches = 2.6;
constexpr int kBoundaryReach = 3;

} // namespace

// The help view is built from m_grid, so m_grid has to stay declared before m_helpView: members
// are initialised in the order of their declaration.
CPropertyCtrlEx2::CPropertyCtrlEx2() : m_grid(new CAutoPropertyCtrl2()), m_helpView(new CPropertyHelpView2(m_grid))
{
    m_grid->Attach(this);
}

CPropertyCtrlEx2::~CPropertyCtrlEx2()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
    // Without windows the views cannot delete themselves. The help view goes first, as it was
    // given the grid.
    if (!m_viewsMade) {
        delete m_helpView;
        delete m_grid;
    }
}

int CPropertyCtrlEx2::PixelsPerInch() const
{
    CClientDC dc(const_cast<CPropertyCtrlEx2*>(this));
    return dc->GetDeviceCaps(LOGPIXELSX);
}

int CPropertyCtrlEx2::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CWnd::OnCreate(createStruct) == -1)
        return -1;
    if (!m_grid->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, gridId))
        return -1;
    m_viewsMade = true;
    if (!m_slider.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, sliderId))
        return -1;
    m_slider.SetView(CTwoViewSliderWnd::firstView, m_helpView, FALSE, TRUE);
    m_helpView->OnInitialUpdate();
    // At 96 dots an inch, 2.6 inches give 249 pixels, replacing the 250 set in the class.
    m_gridWidth = static_cast<int>(PixelsPerInch() * kDefaultGridWidthInches);
    return 0;
}

void CPropertyCtrlEx2::SetProvider(CPropertyProvider2* provider)
{
    // The second argument is true only when the grid already has its window.
    m_grid->SetProvider(provider, m_grid->m_hWnd != nullptr);
    m_helpView->SetProvider(provider);
    if (m_hWnd != nullptr)
        LayOut();
}

void CPropertyCtrlEx2::EnableDrawingPane(int drawingOwner, int itemId)
{
    // Needs the slider's window, so a call before OnCreate has no effect; nor has a second call
    // once a drawing is shown.
    if (m_drawing != nullptr || drawingOwner == 0 || m_slider.m_hWnd == nullptr)
        return;
    auto* drawing = new CRemoteDrawingWnd(AfxGetMainWnd(), itemId);
    if (!m_slider.SetView(CTwoViewSliderWnd::secondView, drawing, FALSE, TRUE)) {
        // Never made, so it cannot delete itself.
        delete drawing;
        return;
    }
    // Set only after the slider has taken the view, so a non-null m_drawing means the pane was
    // made.
    m_drawing = drawing;
    m_slider.SetCaptions("SHOW HELP", "SHOW DRAWING");
}

void CPropertyCtrlEx2::SetGridWidthInches(double inches)
{
    m_gridWidth = static_cast<int>(PixelsPerInch() * inches);
    if (m_hWnd != nullptr)
        LayOut();
}

void CPropertyCtrlEx2::ShowSidePane(bool show)
{
    m_sidePane = show;
    if (m_hWnd != nullptr)
        LayOut();
}

void CPropertyCtrlEx2::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    LayOut();
}

void CPropertyCtrlEx2::LayOut()
{
    CRect client;
    GetClientRect(&client);
    if (!m_sidePane) {
        m_grid->MoveWindow(&client);
        m_slider.ShowWindow(SW_HIDE);
        return;
    }
    // With a client 800 wide and a grid width of 249, the grid takes 0 to 249 and the slider 249
    // to 800.
    const CRect grid(client.left, client.top, client.left + m_gridWidth, client.bottom);
    const CRect slider(grid.right, client.top, client.right, client.bottom);
    m_grid->MoveWindow(&grid);
    m_slider.MoveWindow(&slider);
    m_slider.ShowWindow(SW_SHOW);
}

bool CPropertyCtrlEx2::IsOnBoundary(CPoint point) const
{
    CRect client;
    GetClientRect(&client);
    // The client area starts at 0, so the grid width is also the boundary's x. For 249, a press
    // from 246 to 252 counts.
    return m_sidePane && client.PtInRect(point) && std::abs(point.x - m_gridWidth) <= kBoundaryReach;
}

BOOL CPropertyCtrlEx2::PreTranslateMessage(MSG* msg)
{
    // The boundary lies over child windows, which would get the press themselves; here it is
    // caught before it is dispatched. msg->pt is in screen coordinates, hence the conversion.
    if (msg->message == WM_LBUTTONDOWN && (msg->hwnd == m_hWnd || IsChild(FromHandle(msg->hwnd)))) {
        CPoint point(msg->pt.x, msg->pt.y);
        ScreenToClient(&point);
        if (IsOnBoundary(point)) {
            m_draggingBoundary = true;
            // Capture keeps the mouse moves coming here while the pointer is over the grid or the
            // slider.
            SetCapture();
            return TRUE;
        }
    }
    return CWnd::PreTranslateMessage(msg);
}

BOOL CPropertyCtrlEx2::OnSetCursor(CWnd* window, UINT hitTest, UINT message)
{
    CPoint point;
    GetCursorPos(&point);
    ScreenToClient(&point);
    if (m_draggingBoundary || IsOnBoundary(point)) {
        SetCursor(LoadCursor(nullptr, IDC_SIZEWE));
        return TRUE;
    }
    return CWnd::OnSetCursor(window, hitTest, message);
}

void CPropertyCtrlEx2::OnMouseMove(UINT flags, CPoint point)
{
    // A move without the left button means its release was missed, so the drag ends here instead
    // of following the pointer.
    if (m_draggingBoundary && !(flags & MK_LBUTTON))
        EndBoundaryDrag();
    if (m_draggingBoundary) {
        CRect client;
        GetClientRect(&client);
        const int least = PixelsPerInch();
        // With 96 dots an inch and a client 800 wide, x = 50 gives 96 and x = 760 gives 704. If
        // the client is narrower than two inches, the outer max wins and the grid keeps its inch.
        const int width = std::max(least, std::min<int>(point.x, client.Width() - least));
        if (width != m_gridWidth) {
            m_gridWidth = width;
            LayOut();
        }
    }
    CWnd::OnMouseMove(flags, point);
}

void CPropertyCtrlEx2::OnLButtonUp(UINT flags, CPoint point)
{
    EndBoundaryDrag();
    CWnd::OnLButtonUp(flags, point);
}

void CPropertyCtrlEx2::EndBoundaryDrag()
{
    if (!m_draggingBoundary)
        return;
    m_draggingBoundary = false;
    // The capture may have passed to another window by now, and that one must not lose it.
    if (GetCapture() == this)
        ReleaseCapture();
}

void CPropertyCtrlEx2::Update(int, CSubject* sender, int hint, DWORD_PTR, DWORD_PTR)
{
    // Other senders and hints are ignored, so the drawing is not repainted for changes that leave
    // the values alone.
    if (sender != m_grid || (hint != HINT_PROPERTY_CHANGED && hint != HINT_ITEM_VALUE_CHANGED))
        return;
    if (m_drawing != nullptr && m_drawing->m_hWnd != nullptr)
        m_drawing->Invalidate(TRUE);
}
