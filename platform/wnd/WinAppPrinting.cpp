/*
 * Keeps the chosen printer in an optional that GetPrinter fills on first use, from the system's
 * default or else default settings. The setup dialog opens only after UpdatePrinterSelection has
 * replaced a vanished printer.
 */
#include "platform/wnd/WinApp.h"

#include "platform/ui/UserInterface.h"
#include "platform/wnd/PrintDialog.h"
#include "platform/wnd/WindowSystem.h"

const TPrinterSettings& CWinApp::GetPrinter()
{
    if (!m_printer)
        m_printer = WindowSystem().Backend().GetDefaultPrinter().value_or(TPrinterSettings());
    return *m_printer;
}

BOOL CWinApp::GetPrinterDeviceDefaults(TPrinterSettings* printer)
{
    *printer = GetPrinter();
    return TRUE;
}

void CWinApp::UpdatePrinterSelection()
{
    // A copy, because m_printer is overwritten below while the message still needs the old name.
    const TPrinterSettings chosen = GetPrinter();
    CWindowBackend& backend = WindowSystem().Backend();
    if (chosen.IsPdf() || backend.HasPrinter(chosen.name))
        return;
    m_printer = backend.GetDefaultPrinter().value_or(TPrinterSettings());
    CString message;
    message.Format("The printer \"%s\" is no longer available. Printing goes to \"%s\".", chosen.name.GetString(), m_printer->name.GetString());
    AfxMessageBox(message, MB_OK | MB_ICONWARNING);
}

void CWinApp::OnFilePrintSetup()
{
    UpdatePrinterSelection();
    CPrintDialog setup(TRUE);
    setup.DoModal();
}
