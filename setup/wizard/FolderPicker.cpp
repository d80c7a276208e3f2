#include "setup/wizard/FolderPicker.h"

#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Messages.h"
#include "setup/base/PathText.h"
#include "setup/base/TextCase.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FolderUtilities.h"
#include "setup/wizard/WindowText.h"

namespace {

constexpr UINT kFillMessage = WM_APP + 1;
constexpr UINT kTreeId = 100;
constexpr DWORD_PTR kFilled = 1;

} // namespace

bool FolderPickerWnd::create(const std::string& caption, const std::string& startFolder, HWND owner)
{
    constexpr DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    if (!CreateEx(0, nullptr, ToWindowText(caption), style, CRect(0, 0, 326, 389), CWnd::FromHandle(owner), 0))
        return false;
    tree_.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, CRect(10, 10, 310, 310), this, kTreeId);
    ok_.Create("OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, CRect(150, 322, 225, 347), this, IDOK);
    cancel_.Create("Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, CRect(235, 322, 310, 347), this, IDCANCEL);
    for (const auto& [letter, settings] : TheMachine().profile().drives) {
        const HTREEITEM drive = tree_.InsertItem(ToWindowText(std::string(1, letter) + ":"));
        fill(drive);
        if (!startFolder.empty() && SameText(startFolder.substr(0, 1), std::string(1, letter)))
            tree_.SelectItem(drive);
    }
    if (tree_.GetSelectedItem() == nullptr)
        tree_.SelectItem(tree_.GetRootItem());
    return true;
}

std::string FolderPickerWnd::folderOf(HTREEITEM item) const
{
    std::string path;
    for (HTREEITEM at = item; at != nullptr; at = tree_.GetParentItem(at))
        path = FromWindowText(tree_.GetItemText(at)) + (path.empty() ? "" : "\\" + path);
    return tree_.GetParentItem(item) == nullptr ? IncludeTrailingBackslash(path) : path;
}

void FolderPickerWnd::fill(HTREEITEM item)
{
    if (tree_.GetItemData(item) == kFilled)
        return;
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
    if (message == kFillMessage) {
        fillAroundSelection();
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

std::optional<std::string> RunFolderPicker(const std::string& caption, const std::string& startFolder, HWND owner)
{
    FolderPickerWnd picker;
    if (!picker.create(caption, startFolder, owner))
        return std::nullopt;
    CRect rect;
    picker.GetWindowRect(&rect);
    const SystemProfile& profile = TheMachine().profile();
    picker.SetWindowPos(nullptr, (profile.displayWidth - rect.Width()) / 2, (profile.displayHeight - rect.Height()) / 2, 0, 0,
        SWP_NOSIZE | SWP_NOZORDER);
    CWnd* ownerWindow = owner != nullptr ? CWnd::FromHandle(owner) : nullptr;
    const bool ownerEnabled = ownerWindow != nullptr && ownerWindow->IsWindowEnabled();
    if (ownerEnabled)
        ownerWindow->EnableWindow(FALSE);
    picker.ShowWindow(SW_SHOW);
    picker.GetDlgItem(kTreeId)->SetFocus();
    picker.RunModalLoop();
    if (ownerEnabled && ::IsWindow(owner))
        ownerWindow->EnableWindow(TRUE);
    std::optional<std::string> chosen = picker.chosen;
    picker.DestroyWindow();
    return chosen;
}
