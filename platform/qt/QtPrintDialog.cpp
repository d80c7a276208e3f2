/*
 * Carries printer settings into a QPrinter, lets a Qt dialog change them, and reads them back.
 * Configure does the first step and SettingsOf the last; QtDefaultPrinter uses the same reading
 * for the system's default. Paper sizes and margins are in points in both directions. A cancelled
 * dialog leaves the request untouched.
 */
#include "platform/qt/QtPrintDialog.h"

#include "platform/qt/FontMapping.h"

#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The target is chosen first, so that the layout and copy count are applied to the printer that
// will be used.
void Configure(QPrinter& printer, const TPrinterSettings& settings)
{
    if (settings.IsPdf()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(settings.pdfPath));
    } else {
        printer.setPrinterName(ToQString(settings.name));
    }
    printer.setPageLayout(QtPageLayoutOf(settings));
    printer.setCopyCount(settings.copies);
}

// The printer as the dialog left it; the PDF printer keeps its resolution and has no margins.
TPrinterSettings SettingsOf(QPrinter& printer, const TPrinterSettings& before)
{
    TPrinterSettings settings;
    const QPageLayout layout = printer.pageLayout();
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        settings.pdfPath = printer.outputFileName().toStdString();
        // A PDF resolution survives only from earlier PDF settings. After a switch from a 1200 dpi
        // printer to PDF, the 1200 is dropped and the default of a fresh TPrinterSettings stays.
        settings.resolution = before.IsPdf() ? before.resolution : settings.resolution;
    } else {
        settings.name = FromQString(printer.printerName());
        settings.resolution = printer.resolution();
        const QMarginsF margins = layout.margins(QPageLayout::Point);
        // The order left, top, right, bottom must match the one QtPageLayoutOf passes to
        // QMarginsF.
        settings.margins[0] = margins.left();
        settings.margins[1] = margins.top();
        settings.margins[2] = margins.right();
        settings.margins[3] = margins.bottom();
    }
    settings.copies = printer.copyCount();
    // The page size is not turned with the orientation: A4 in landscape still reads as 595 wide
    // and 842 high, with the landscape flag set beside it.
    const QSizeF paper = layout.pageSize().size(QPageSize::Point);
    settings.paper = {FromQString(layout.pageSize().name()), paper.width(), paper.height()};
    settings.landscape = layout.orientation() == QPageLayout::Landscape;
    return settings;
}

} // namespace

QPageLayout QtPageLayoutOf(const TPrinterSettings& printer)
{
    const TPaper& paper = printer.paper;
    // Qt matches sizes loosely by default, so dimensions a little off a standard paper become that
    // paper.
    const QPageSize size(QSizeF(paper.width, paper.height), QPageSize::Point, ToQString(paper.name));
    const double* m = printer.margins;
    return QPageLayout(size, printer.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(m[0], m[1], m[2], m[3]),
                       QPageLayout::Point);
}

std::optional<TPrinterSettings> QtDefaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // Without a default printer there is nothing to describe, and the caller gets an empty
    // optional.
    if (info.isNull())
        return std::nullopt;
    QPrinter printer(info, QPrinter::HighResolution);
    return SettingsOf(printer, TPrinterSettings());
}

bool QtHasPrinter(const CString& name)
{
    return QPrinterInfo::availablePrinterNames().contains(ToQString(name));
}

bool ExecQtPrintDialog(TPrintDialogRequest& request)
{
    QPrinter printer(QPrinter::HighResolution);
    Configure(printer, request.printer);
    if (request.setup) {
        QPageSetupDialog dialog(&printer);
        if (dialog.exec() != QDialog::Accepted)
            return false;
    } else {
        QPrintDialog dialog(&printer);
        dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange);
        dialog.setMinMax(static_cast<int>(request.minPage), static_cast<int>(request.maxPage));
        if (!request.allPages) {
            // The range is put on the printer before exec, because the dialog takes its starting
            // values from there.
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(static_cast<int>(request.fromPage), static_cast<int>(request.toPage));
        }
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // Whatever is not an explicit page range counts as all pages, and fromPage and toPage then
        // keep their earlier values.
        request.allPages = printer.printRange() != QPrinter::PageRange;
        if (!request.allPages) {
            request.fromPage = static_cast<UINT>(printer.fromPage());
            request.toPage = static_cast<UINT>(printer.toPage());
        }
    }
    // The old settings are passed by reference and overwritten only after SettingsOf has built its
    // result, so it can still read the previous resolution.
    request.printer = SettingsOf(printer, request.printer);
    return true;
}
