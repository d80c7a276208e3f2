/*
 * Sets a list window into a modal frame with an OK button. The list object exists from the
 * constructor on, so that it can be set up before its window is made in OnCreate. Its selection is
 * saved on the way out, because the list goes with its window.
 */
#include "framework/ui/PropertyListDlg.h"

#include "framework/ui/PropertyListWnd.h"
#include "platform/gdi/DC.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/PaintDC.h"

namespace {

const UINT kListDialogButtonPressed = ButtonPressedMessage();

} // namespace

BEGIN_MESSAGE_MAP(CPropertyListDlg, CModalWnd)
    RegisteredMessageEntry(kListDialogButtonPressed, &CPropertyListDlg::OnButtonPressed),
END_MESSAGE_MAP()

CPropertyListDlg::CPropertyListDlg(CPropertyProviderCollection* source) : m_list(new CPropertyListWnd())
{
    m_list->SetSource(source);
    GetButtonManager().m_shadedFace = true;
}

// Until its window is made the list belongs to the dialog; afterwards it goes with that window,
// and deleting it here would free it twice.
CPropertyListDlg::~CPropertyListDlg()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
    if (!m_listMade)
        delete m_list;
}

int CPropertyListDlg::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CModalWnd::OnCreate(createStruct) == -1)
        return -1;
    CRect client;
    GetClientRect(&client);
    // A client area of 400 by 300 with a button height of 25 gives (10, 10, 390, 255), and (12,
    // 12, 388, 253) after the frame's two pixels.
    m_listRect = CRect(client.left + m_marginX, client.top + m_marginY, client.right - m_marginX,
                       client.bottom - 2 * m_marginY - m_buttonHeight);
    m_listRect.DeflateRect(2, 2);
    if (!m_list->Create(nullptr, "", WS_CHILD | WS_VISIBLE, m_listRect, this, 1))
        return -1;
    m_listMade = true;
    CreateButtons(buttonOK);
    return 0;
}

void CPropertyListDlg::OnDestroy()
{
    // Must come first, while the list can still be asked.
    m_selectedIndex = m_list->GetSelectedIndex();
    CModalWnd::OnDestroy();
}

void CPropertyListDlg::OnPaint()
{
    CPaintDC paint(this);
    CDC* dc = paint.GetDC();
    // Two nested one-pixel frames fill the two pixels left free around the list.
    CRect frame = m_listRect;
    frame.InflateRect(2, 2);
    dc->Draw3dRect(frame, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
    frame.DeflateRect(1, 1);
    dc->Draw3dRect(frame, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
    GetButtonManager().DrawButtons(dc);
}

LRESULT CPropertyListDlg::OnButtonPressed(WPARAM, LPARAM id)
{
    if (id == resultOK || id == resultCancel)
        EndModalLoop(static_cast<int>(id));
    return 0;
}
