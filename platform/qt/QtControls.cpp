/*
 * Picks the Qt peer for a control window by testing its class against the native control classes
 * in turn and calling the factory of the first that matches. The caller owns the new peer. A
 * handle without a window record and a class outside the chain both give null, so the result has
 * to be tested before use.
 */
#include "platform/qt/QtControls.h"

#include "platform/qt/QtControlPeer.h"
#include "platform/wnd/Controls.h"
#include "platform/wnd/WindowSystem.h"

std::unique_ptr<CQtPeer> MakeQtControlPeer(HWND window)
{
    if (WindowSystem().Find(window) == nullptr)
        return nullptr;
    // One class can lead to two widgets here, since the edit factory chooses again by the window's
    // style.
    if (IsWindowOfClass(window, WC_EDIT))
        return MakeQtEditPeer(window);
    if (IsWindowOfClass(window, WC_BUTTON))
        return MakeQtButtonPeer(window);
    if (IsWindowOfClass(window, WC_STATIC))
        return MakeQtStaticPeer(window);
    if (IsWindowOfClass(window, WC_LISTBOX))
        return MakeQtListBoxPeer(window);
    if (IsWindowOfClass(window, WC_COMBOBOX))
        return MakeQtComboPeer(window);
    if (IsWindowOfClass(window, PROGRESS_CLASS))
        return MakeQtProgressPeer(window);
    if (IsWindowOfClass(window, WC_TREEVIEW))
        return MakeQtTreePeer(window);
    if (IsWindowOfClass(window, TRACKBAR_CLASS))
        return MakeQtSliderPeer(window);
    if (IsWindowOfClass(window, UPDOWN_CLASS))
        return MakeQtSpinPeer(window);
    if (IsWindowOfClass(window, WC_TABCONTROL))
        return MakeQtTabPeer(window);
    if (IsWindowOfClass(window, ANIMATE_CLASS))
        return MakeQtAnimatePeer(window);
    if (IsWindowOfClass(window, WC_LISTVIEW))
        return MakeQtListViewPeer(window);
    if (IsWindowOfClass(window, TOOLTIPS_CLASS))
        return MakeQtToolTipPeer(window);
    return nullptr;
}
