/*
 * Lets the backend edit a request filled from the application's printer, and hands the printer
 * back only after OK.
 */
#include "platform/wnd/PrintDialog.h"

#include "platform/wnd/ModalScope.h"
#include "platform/wnd/WinApp.h"
#include "platform/wnd/WindowSystem.h"

CPrintDialog::CPrintDialog(BOOL printSetupOnly, CWnd* parent) : m_parent(parent)
{
    m_request.setup = printSetupOnly != FALSE;
    if (CWinApp* app = AfxGetApp())
        m_request.printer = app->GetPrinter();
}

INT_PTR CPrintDialog::DoModal()
{
    bool chosen = false;
    {
        // The inner block ends the modal scope before the application's printer is changed.
        const CModalScope scope(nullptr, ModalOwnerOf(m_parent));
        chosen = WindowSystem().Backend().RunPrintDialog(m_request);
    }
    if (!chosen)
        return IDCANCEL;
    if (CWinApp* app = AfxGetApp())
        app->SetPrinter(m_request.printer);
    return IDOK;
}
