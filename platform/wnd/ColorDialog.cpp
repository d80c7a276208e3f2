/*
 * Runs the backend's colour dialog on a request filled from m_cc and copies the chosen colour
 * back, leaving m_cc unchanged on cancel.
 */
#include "platform/wnd/ColorDialog.h"

#include "platform/ui/UserInterface.h"
#include "platform/wnd/ModalScope.h"
#include "platform/wnd/StandardDialogs.h"
#include "platform/wnd/WindowSystem.h"
#include "platform/wnd/Wnd.h"

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd* parent) : m_parent(parent)
{
    m_cc.rgbResult = initial;
    m_cc.Flags = flags | CC_RGBINIT;
}

INT_PTR CColorDialog::DoModal()
{
    TColorDialogRequest request;
    request.color = m_cc.rgbResult;
    request.fullOpen = (m_cc.Flags & CC_FULLOPEN) != 0;
    // Lives until DoModal returns, so the owner stays disabled while the dialog runs.
    const CModalScope scope(nullptr, ModalOwnerOf(m_parent));
    if (!WindowSystem().Backend().RunColorDialog(request))
        return IDCANCEL;
    m_cc.rgbResult = request.color;
    return IDOK;
}
