/*
 * Keeps one replaceable function that shows property dialogs, so callers of RunPropertyDialog need
 * not know the dialog class. InstallPropertyDialogRunner puts in ShowPropertyDialog, which turns a
 * request into a CPropertyCtrlDlg2 and runs it.
 */
#include "framework/ui/PropertyDialogRunner.h"

#include "framework/ui/PropertyCtrlDlg2.h"
#include "platform/win32/MessageBoxCodes.h"

#include <utility>

namespace {

TPropertyDialogRunner& InstalledPropertyDialogRunner()
{
    // Made empty on first use, so it is ready however early a runner is installed.
    static TPropertyDialogRunner runner;
    return runner;
}

int ShowPropertyDialog(const TPropertyDialogRequest& request)
{
    CPropertyCtrlDlg2 dialog(request.source, request.drawingOwner, request.drawingItemId, request.extended,
                             request.gridWidthInches);
    // Pages come before SetBackgroundColors, which reaches only grids that already exist.
    for (const TPropertyDialogPage& page : request.pages)
        dialog.AddPage(page.provider, page.caption, page.description);
    dialog.m_tabbed = request.source == nullptr;
    if (request.tabBitmapId != 0 && request.tabImageSize > 0)
        dialog.SetTabImageList(request.tabBitmapId, request.tabImageSize);
    if (request.customBackground)
        dialog.SetBackgroundColors(request.backgroundTop, request.backgroundBottom);
    dialog.SetTitle(request.title);
    dialog.m_width = request.size.cx;
    dialog.m_height = request.size.cy;
    return dialog.DoModal();
}

} // namespace

TPropertyDialogRunner SetPropertyDialogRunner(TPropertyDialogRunner runner)
{
    // Hands back the earlier runner, so a caller can restore it later.
    return std::exchange(InstalledPropertyDialogRunner(), std::move(runner));
}

int RunPropertyDialog(const TPropertyDialogRequest& request)
{
    const TPropertyDialogRunner& runner = InstalledPropertyDialogRunner();
    // An empty std::function throws when called, hence the test.
    return runner ? runner(request) : IDCANCEL;
}

void InstallPropertyDialogRunner()
{
    SetPropertyDialogRunner(ShowPropertyDialog);
}
