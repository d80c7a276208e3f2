/*
 * Hosts custom content inside a balloon as a child window that answers clicks without taking
 * activation. The balloon creates the form and calls initialise, which resets the settings, lets
 * setupClient choose them, and reports the results through addPopupButton and setClickCloses
 * before the form shows. From then on the form leans on its balloon: it paints the balloon's
 * background shifted to its own place, and sends Escape and clicks on static controls to the
 * balloon's closing methods.
 */
#include "setup/wizard/BalloonClientForm.h"

#include "platform/gdi/DC.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Controls.h"
#include "platform/wnd/PaintDC.h"
#include "platform/wnd/VirtualKeys.h"
#include "platform/wnd/WindowClass.h"
#include "platform/wnd/WindowTree.h"
#include "setup/base/SetupErrors.h"
#include "setup/wizard/BalloonWindow.h"
#include "setup/wizard/PopupMenu.h"

#include <algorithm>

namespace {

// A null owner fails the cast too and so throws as well. The constructor calls this in its
// initialiser list, before a window exists.
TSxBalloonForm& BalloonOwner(CWnd* owner, const std::string& className)
{
    auto* balloon = dynamic_cast<TSxBalloonForm*>(owner);
    if (balloon == nullptr)
        throw SetupError("Incorrect Owner for " + className);
    return *balloon;
}

// The controls of the form stand for the platform's windowed controls, except static texts and
// pictures, which stand for the drawn ones.
bool IsDrawnControl(HWND window)
{
    return IsWindowOfClass(window, WC_STATIC);
}

} // namespace

int TSxBalloonCustomForm::OnMouseActivate(CWnd*, UINT, UINT)
{
    return MA_NOACTIVATE;
}

const TSxBalloonClientFormClass& DefaultBalloonClientFormClass()
{
    static const TSxBalloonClientFormClass plain{"TSxBalloonClientForm",
        [](CWnd* owner) { return std::make_unique<TSxBalloonClientForm>(owner, "TSxBalloonClientForm"); }};
    return plain;
}

TSxBalloonClientForm::TSxBalloonClientForm(CWnd* owner, const std::string& className) : balloon_(BalloonOwner(owner, className))
{
    CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_CLIPSIBLINGS, CRect(kBalloonTextLeft, 0, kBalloonTextLeft, 0), owner, 0);
}

void TSxBalloonClientForm::initialise()
{
    movable = false;
    interactive = false;
    clickCloses = true;
    popupMenu = nullptr;
    menuUsed_ = false;
    centred = false;
    anchorWindow = nullptr;
    setupClient();
    // Taken before a popup menu clears clickCloses below, so static texts keep the choice made in
    // setupClient.
    staticsClose_ = clickCloses;
    prepareControls();
    if (popupMenu != nullptr) {
        clickCloses = false;
        balloon_.addPopupButton();
    }
    if (!clickCloses)
        balloon_.setClickCloses(false);
    if (autoSize)
        sizeToControls();
    ShowWindow(SW_SHOWNA);
}

// Without interaction the keyboard must not reach the windowed controls by tabbing, so they lose
// WS_TABSTOP.
void TSxBalloonClientForm::prepareControls()
{
    if (interactive)
        return;
    for (HWND control : Subtree(GetSafeHwnd()))
        if (control != GetSafeHwnd() && !IsDrawnControl(control))
            CWnd::FromHandle(control)->ModifyStyle(WS_TABSTOP, 0);
}

// Only right and bottom edges count, so left and top margins stay: controls ending at (110, 40)
// and (90, 70) give a form of 110 by 70.
void TSxBalloonClientForm::sizeToControls()
{
    CSize extent;
    for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
        CRect rect;
        child->GetWindowRect(&rect);
        ScreenToClient(&rect);
        extent.cx = std::max<LONG>(extent.cx, rect.right);
        extent.cy = std::max<LONG>(extent.cy, rect.bottom);
    }
    SetWindowPos(nullptr, 0, 0, extent.cx, extent.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool TSxBalloonClientForm::getRegion(CRgn&)
{
    return false;
}

void TSxBalloonClientForm::showClientMenu(CPoint point)
{
    menuUsed_ = false;
    balloon_.beginClientMenu();
    try {
        popupMenu->popup(point, balloon_);
    } catch (const std::exception&) {
        // A failing menu leaves the balloon as it was.
    }
    // Set before endClientMenu can restart the auto-hide timer, since autoHide reads it to leave
    // the balloon open.
    menuUsed_ = true;
    balloon_.endClientMenu();
}

void TSxBalloonClientForm::OnPaint()
{
    CPaintDC paint(this);
    CRect place;
    GetWindowRect(&place);
    balloon_.ScreenToClient(&place);
    // A form standing at (12, 60) in the balloon passes (-12, -60), so background and outline line
    // up with the balloon's own painting.
    balloon_.paintBalloon(*paint.GetDC(), -place.left, -place.top);
}

BOOL TSxBalloonClientForm::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

HBRUSH TSxBalloonClientForm::OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor)
{
    // Static texts in the balloon's text colour over the balloon's background.
    if (ctlColor != CTLCOLOR_STATIC)
        return CWnd::OnCtlColor(dc, window, ctlColor);
    dc->SetTextColor(balloon_.textColour());
    dc->SetBkMode(TRANSPARENT);
    return GetStockBrush(HOLLOW_BRUSH);
}

BOOL TSxBalloonClientForm::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
        // Hidden first, because requestClose runs beforeClose before it hides the window.
        balloon_.ShowWindow(SW_HIDE);
        balloon_.requestClose();
        return TRUE;
    }
    if (msg->message == WM_LBUTTONUP && staticsClose_ && msg->hwnd != GetSafeHwnd() && IsDrawnControl(msg->hwnd))
        balloon_.formClick();
    return FALSE;
}
