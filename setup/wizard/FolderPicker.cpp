/*
 * Shows a modal tree of drives and folders and hands back the folder picked. RunFolderPicker
 * creates the window, centres it, disables the owner and runs the modal loop until OnCommand or
 * OnClose ends it. The tree is filled lazily: fill reads an item's subfolders once, as the
 * selection or the start folder comes near it. Clicks and keys post a private message, so the
 * filling runs after the tree has moved its selection.
 */
#include "setup/wizard/FolderPicker.h"

#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Messages.h"
#include "setup/base/PathText.h"
#include "setup/base/TextCase.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/engine/WizardTitle.h"
#include "setup/machine/FolderUtilities.h"
#include "setup/wizard/ScreenPlacement.h"
#include "setup/wizard/WindowText.h"

namespace {

constexpr UINT kFillMessage = WM_APP + 1;
constexpr UINT kTreeId = 100;
// Kept as the item data of a tree item whose subfolders have been read.
constexpr DWORD_PTR kFilled = 1;

} // namespace

bool FolderPickerWnd::create(const FolderRequest& request, HWND owner)
{
    constexpr DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    const std::string caption = request.caption.empty() ? GetWizardTitle() : request.caption;
    if (!CreateEx(0, nullptr, ToWindowText(caption), style, CRect(0, 0, 326, 389), CWnd::FromHandle(owner), 0))
        return false;
    // Without a prompt the tree starts 36 pixels higher; its bottom edge stays at 310, so it grows
    // by that much.
    const int treeTop = request.prompt.empty() ? 10 : 46;
    if (!request.prompt.empty())
        prompt_.Create(ToWindowText(request.prompt), WS_CHILD | WS_VISIBLE, CRect(10, 10, 310, 40), this);
    tree_.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, CRect(10, treeTop, 310, 310), this, kTreeId);
    ok_.Create("OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, CRect(150, 322, 225, 347), this, IDOK);
    cancel_.Create("Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, CRect(235, 322, 310, 347), this, IDCANCEL);
    const SystemProfile& profile = TheMachine().profile();
    for (const auto& [letter, settings] : profile.drives) {
        // Nothing is installed into the setup's own folder.
        if (request.forTarget && letter == profile.setupDrive)
            continue;
        fill(tree_.InsertItem(ToWindowText(std::string(1, letter) + ":")));
    }
    selectFolder(request.startFolder);
    // selectFolder leaves the selection alone when the start folder cannot be parsed, is a share
    // or lies on a drive that is not listed. The first drive is then taken.
    if (tree_.GetSelectedItem() == nullptr)
        tree_.SelectItem(tree_.GetRootItem());
    return true;
}

void FolderPickerWnd::selectFolder(const std::string& folder)
{
    const std::optional<WindowsPath> path = TheMachine().parse(folder);
    if (!path || path->isShare())
        return;
    HTREEITEM at = nullptr;
    for (HTREEITEM drive = tree_.GetRootItem(); drive != nullptr; drive = tree_.GetNextSiblingItem(drive)) {
        if (SameText(FromWindowText(tree_.GetItemText(drive)), std::string(1, path->drive) + ":"))
            at = drive;
    }
    if (at == nullptr)
        return;
    // Goes down one name at a time. For C:\Apps\Old\Bin with no Old in C:\Apps, the loop breaks
    // with at on C:\Apps, and that item is selected.
    for (const std::string& name : path->components) {
        // The children must be read before they are searched, because an item gets them only
        // through fill.
        fill(at);
        HTREEITEM next = nullptr;
        for (HTREEITEM child = tree_.GetChildItem(at); child != nullptr && next == nullptr; child = tree_.GetNextSiblingItem(child)) {
            if (SameText(FromWindowText(tree_.GetItemText(child)), name))
                next = child;
        }
        if (next == nullptr)
            break;
        tree_.Expand(at, TVE_EXPAND);
        at = next;
    }
    tree_.SelectItem(at);
    fillAroundSelection();
}

std::string FolderPickerWnd::folderOf(HTREEITEM item) const
{
    std::string path;
    // Builds the path from the item upwards: Bin, then Apps\Bin, then C:\Apps\Bin.
    for (HTREEITEM at = item; at != nullptr; at = tree_.GetParentItem(at))
        path = FromWindowText(tree_.GetItemText(at)) + (path.empty() ? "" : "\\" + path);
    // A drive item reads "C:", which in Windows means the current folder of that drive; the
    // backslash makes it the root.
    return tree_.GetParentItem(item) == nullptr ? IncludeTrailingBackslash(path) : path;
}

void FolderPickerWnd::fill(HTREEITEM item)
{
    if (tree_.GetItemData(item) == kFilled)
        return;
    // Marked even when the folder turns out to be empty, so it is not listed again. Folders
    // created later do not appear under an item already filled.
    tree_.SetItemData(item, kFilled);
    for (const std::string& folder : ListSubfolders(folderOf(item), false))
        tree_.InsertItem(ToWindowText(ExtractFileName(folder)), item);
}

void FolderPickerWnd::fillAroundSelection()
{
    const HTREEITEM selected = tree_.GetSelectedItem();
    if (selected == nullptr)
        return;
    fill(selected);
    for (HTREEITEM child = tree_.GetChildItem(selected); child != nullptr; child = tree_.GetNextSiblingItem(child))
        fill(child);
}

BOOL FolderPickerWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDOK:
        // With nothing selected, chosen stays empty and OK gives the same result as Cancel.
        if (const HTREEITEM selected = tree_.GetSelectedItem())
            chosen = folderOf(selected);
        EndModalLoop(IDOK);
        return TRUE;
    case IDCANCEL:
        EndModalLoop(IDCANCEL);
        return TRUE;
    default:
        return CWnd::OnCommand(wParam, lParam);
    }
}

BOOL FolderPickerWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->idFrom == kTreeId && (header->code == NM_CLICK || header->code == NM_DBLCLK || header->code == TVN_KEYDOWN))
        PostMessage(kFillMessage); // the tree selects after it told of the click or key
    return CWnd::OnNotify(wParam, lParam, result);
}

LRESULT FolderPickerWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Handles the message posted by OnNotify; by now the tree's selection is the new one.
    if (message == kFillMessage) {
        fillAroundSelection();
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

std::optional<std::string> RunFolderPicker(const FolderRequest& request, HWND owner)
{
    FolderPickerWnd picker;
    if (!picker.create(request, owner))
        return std::nullopt;
    CRect rect;
    picker.GetWindowRect(&rect);
    const CPoint corner = CentredInWorkArea(rect, owner);
    picker.SetWindowPos(nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    CWnd* ownerWindow = owner != nullptr ? CWnd::FromHandle(owner) : nullptr;
    // The owner is enabled again only if it was enabled before, so an owner that was already
    // disabled by something else stays so.
    const bool ownerEnabled = ownerWindow != nullptr && ownerWindow->IsWindowEnabled();
    if (ownerEnabled)
        ownerWindow->EnableWindow(FALSE);
    picker.ShowWindow(SW_SHOW);
    picker.GetDlgItem(kTreeId)->SetFocus();
    picker.RunModalLoop();
    // The owner may have been destroyed during the loop. It is enabled before the picker goes,
    // because Windows would otherwise activate some other window.
    if (ownerEnabled && ::IsWindow(owner))
        ownerWindow->EnableWindow(TRUE);
    std::optional<std::string> chosen = picker.chosen;
    picker.DestroyWindow();
    return chosen;
}
