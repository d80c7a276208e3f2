#include "app/commands/FeedbackWnd.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"
#include "platform/wnd/PaintDC.h"

#include <utility>

CFeedbackWnd::CFeedbackWnd(CString subkey, CString productName) : m_subkey(std::move(subkey)), m_productName(std::move(productName))
{
}

void CFeedbackWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
}
