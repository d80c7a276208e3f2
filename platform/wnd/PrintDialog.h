#pragma once
// The print and print-setup dialogs, shown by the backend as the toolkit's own, modal over the
// program's windows and started from the application's printer (CWinApp). The print dialog
// chooses the printer (or the PDF printer and its file), all pages or a range, and the copies;
// the setup dialog the printer, its paper and its orientation. After OK the choice becomes
// the application's printer.

#include "platform/wnd/Printer.h"

class CWnd;

struct TPrintDialogRequest {
    bool setup = false;
    // What the dialog starts from; after OK, what the user chose.
    TPrinterSettings printer;
    // The document's pages, which a range is chosen within.
    UINT minPage = 1;
    UINT maxPage = 0xFFFF;
    bool allPages = true;
    UINT fromPage = 1;
    UINT toPage = 0xFFFF;
};

class CPrintDialog {
public:
    explicit CPrintDialog(BOOL printSetupOnly, CWnd* parent = nullptr);
    virtual ~CPrintDialog() = default;

    // IDOK or IDCANCEL.
    virtual INT_PTR DoModal();
    BOOL PrintAll() const { return m_request.allPages ? TRUE : FALSE; }
    BOOL PrintRange() const { return m_request.allPages ? FALSE : TRUE; }
    int GetFromPage() const { return static_cast<int>(m_request.fromPage); }
    int GetToPage() const { return static_cast<int>(m_request.toPage); }
    int GetCopies() const { return m_request.printer.copies; }
    CString GetDeviceName() const { return m_request.printer.name; }
    const TPrinterSettings& GetPrinter() const { return m_request.printer; }

    TPrintDialogRequest m_request;

private:
    CWnd* m_parent;
};
