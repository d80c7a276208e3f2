#pragma once
// Printing on Qt: the system's printers through Qt's print support (CUPS when present), and
// Qt's own print and page-setup dialogs, which always offer the PDF printer. Internal to the
// Qt backend.

#include "platform/wnd/PrintDialog.h"

#include <QPageLayout>

#include <optional>

// The printer's paper, orientation and unprintable margins as Qt lays a page out.
QPageLayout QtPageLayoutOf(const TPrinterSettings& printer);
std::optional<TPrinterSettings> QtDefaultPrinter();
bool QtHasPrinter(const CString& name);
bool ExecQtPrintDialog(TPrintDialogRequest& request);
