/*
 * Runs a view's print job from the command to the finished document. OnFilePrint settles printer
 * and options through OnPreparePrinting, creates the device and lets PrintDocument send the pages
 * between OnBeginPrinting and OnEndPrinting. PrintDocument handles input after each page so that
 * Cancel in the modeless box can stop the job. A cancelled job counts as no failure; only a device
 * that fails leads to the error message.
 */
#include "platform/wnd/View.h"

#include "platform/gdi/DC.h"
#include "platform/mfc/Windows1252.h"
#include "platform/ui/UserInterface.h"
#include "platform/wnd/CommandIds.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Dialog.h"
#include "platform/wnd/DialogTemplate.h"
#include "platform/wnd/Document.h"
#include "platform/wnd/FileDialog.h"
#include "platform/wnd/MessageLoop.h"
#include "platform/wnd/PrintInfo.h"
#include "platform/wnd/WinApp.h"
#include "platform/wnd/WindowSystem.h"

#include <algorithm>

namespace {

constexpr UINT IDD_PRINTING_BOX = 0x7801;
constexpr int IDC_PRINTING_PAGE = 0x7802;

// The constant exists for its initialiser, which registers the template at start-up so that
// PrintDocument can create the box by its id.
const bool kPrintingBoxRegistered = RegisterDialogResource(
    IDD_PRINTING_BOX, {"Printing", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, "MS Shell Dlg", 8, 133, 60,
                       {{"Static", "", IDC_PRINTING_PAGE, 7, 10, 119, 10, WS_VISIBLE | SS_CENTER},
                        {"Button", "Cancel", IDCANCEL, 42, 35, 50, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON}}});

// The modeless box that shows the page being printed; its Cancel stops the job after that page.
class CPrintingBox : public CDialog {
public:
    bool Cancelled() const { return m_cancelled; }

protected:
    // Does not call the base class, so the box stays open; PrintDocument reads the flag and
    // destroys the box itself.
    void OnCancel() override { m_cancelled = true; }

private:
    bool m_cancelled = false;
};

// The command being carried out, 0 outside one.
UINT CurrentCommandId()
{
    const std::vector<MSG>& current = WindowSystem().m_currentMessages;
    // Searched from the back, so the most recently added WM_COMMAND counts when several messages
    // are being handled.
    const auto command = std::find_if(current.rbegin(), current.rend(), [](const MSG& msg) { return msg.message == WM_COMMAND; });
    return command != current.rend() ? LOWORD(command->wParam) : 0;
}

// Asks for the PDF printer's file when none was chosen yet; false when cancelled.
bool ChoosePdfFile(TPrinterSettings& printer, const CString& title)
{
    if (!printer.IsPdf() || !printer.pdfPath.empty())
        return true;
    CFileDialog dialog(FALSE, "pdf", title.IsEmpty() ? CString("Untitled.pdf") : title + ".pdf", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "PDF Files (*.pdf)|*.pdf||");
    if (dialog.DoModal() != IDOK)
        return false;
    // The path is kept as UTF-8, while the dialog gives Windows-1252; OnFilePrint converts it back
    // for its message.
    printer.pdfPath = Windows1252ToUtf8(dialog.GetPathName().str());
    return true;
}

} // namespace

// With GetMaxPage at 0xFFFF, page 1 sets the flag and page 2 clears it, so one page comes out.
// With a last page of 3 the flag stays set and the range ends the job. An override that wants more
// pages must set the flag after calling this.
void CView::OnPrepareDC(CDC*, CPrintInfo* info)
{
    // Without a last page a view prints one page unless it keeps asking for more.
    if (info != nullptr)
        info->m_bContinuePrinting = info->GetMaxPage() != 0xFFFF || info->m_nCurPage == 1;
}

BOOL CView::OnPreparePrinting(CPrintInfo* info)
{
    return DoPreparePrinting(info);
}

void CView::OnPrint(CDC* dc, CPrintInfo*)
{
    OnDraw(dc);
}

CString CView::PrintTitle() const
{
    if (m_pDocument != nullptr)
        return m_pDocument->GetTitle();
    CString title;
    GetTopLevelParent()->GetWindowText(title);
    return title;
}

BOOL CView::DoPreparePrinting(CPrintInfo* info)
{
    CPrintDialog& dialog = *info->m_pPD;
    // Done ahead of the preview test, so a preview also works with the application's current
    // printer.
    if (CWinApp* app = AfxGetApp()) {
        app->UpdatePrinterSelection();
        dialog.m_request.printer = app->GetPrinter();
    }
    if (info->m_bPreview)
        return TRUE;
    if (!info->m_bDirect)
        return dialog.DoModal() == IDOK ? TRUE : FALSE;
    if (!ChoosePdfFile(dialog.m_request.printer, PrintTitle()))
        return FALSE;
    // Gives the application the settings back with the file just chosen.
    if (CWinApp* app = AfxGetApp())
        app->SetPrinter(dialog.m_request.printer);
    return TRUE;
}

void CView::OnFilePrint()
{
    CPrintInfo info;
    if (CurrentCommandId() == ID_FILE_PRINT_DIRECT)
        info.m_bDirect = TRUE;
    if (!OnPreparePrinting(&info))
        return;
    const TPrinterSettings printer = info.m_pPD->GetPrinter();
    const std::unique_ptr<CDC> dc = WindowSystem().Backend().CreatePrinterDC(printer);
    // Comes before PrintDocument reads the page range, so an override can still set the last page
    // here. OnEndPrinting follows even when printing fails, which makes it the place to release
    // what was set up here.
    OnBeginPrinting(dc.get(), &info);
    const bool printed = PrintDocument(*dc, info);
    OnEndPrinting(dc.get(), &info);
    if (!printed) {
        CString message;
        message.Format("Printing failed: \"%s\" could not be written.",
                       printer.IsPdf() ? Utf8ToWindows1252(printer.pdfPath).c_str() : printer.name.GetString());
        AfxMessageBox(message, MB_OK | MB_ICONERROR);
    }
}

bool CView::PrintDocument(CDC& dc, CPrintInfo& info)
{
    // With pages 1 to 3, a request for 2 to 9 becomes 2 to 3. The inner maximum keeps the upper
    // bound from falling below the lower one, for which std::clamp is undefined.
    const UINT first = std::clamp(info.GetFromPage(), info.GetMinPage(), std::max(info.GetMinPage(), info.GetMaxPage()));
    const UINT last = std::clamp(info.GetToPage(), info.GetMinPage(), std::max(info.GetMinPage(), info.GetMaxPage()));
    // A reversed range such as 3 to 2 prints nothing and is no failure; no document has been
    // started yet.
    if (first > last)
        return true;
    if (dc.StartDoc(PrintTitle()) <= 0)
        return false;

    CWnd* owner = AfxGetMainWnd();
    // Remembered so that an owner that was already disabled is not enabled afterwards.
    const bool ownerWasEnabled = owner != nullptr && owner->IsWindowEnabled();
    CPrintingBox box;
    box.Create(IDD_PRINTING_BOX, owner);
    box.ShowWindow(SW_SHOW);
    // Messages are pumped between pages, and a disabled owner keeps the user from starting another
    // command in it meanwhile.
    if (ownerWasEnabled)
        owner->EnableWindow(FALSE);

    bool failed = false;
    UINT printed = 0;
    for (info.m_nCurPage = first; info.m_nCurPage <= last && !box.Cancelled(); ++info.m_nCurPage) {
        OnPrepareDC(&dc, &info);
        if (!info.m_bContinuePrinting)
            break;
        CString page;
        page.Format("Printing page %u", info.m_nCurPage);
        box.SetDlgItemText(IDC_PRINTING_PAGE, page);
        info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        if (!dc.StartPage()) {
            failed = true;
            break;
        }
        OnPrint(&dc, &info);
        if (!dc.EndPage()) {
            failed = true;
            break;
        }
        ++printed;
        // The box's Cancel.
        WindowSystem().Backend().ProcessPendingInput();
        // Empties the queue, so a click on Cancel reaches the box before the loop condition looks
        // at the flag.
        while (PumpMessage()) {
        }
    }

    // Enabled before the box goes, so that activation can return to it. The pumped messages may
    // have destroyed it, hence the check.
    if (ownerWasEnabled && IsWindow(owner->GetSafeHwnd()))
        owner->EnableWindow(TRUE);
    box.DestroyWindow();
    // Cancelling during the last page still discards the whole job. Cancelled and empty jobs
    // return true, which keeps OnFilePrint from reporting an error.
    if (failed || box.Cancelled() || printed == 0) {
        dc.AbortDoc();
        return !failed;
    }
    return dc.EndDoc() != FALSE;
}
