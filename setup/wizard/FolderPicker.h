#pragma once
// The wizard's folder picker: a modal window of the layer over the machine's drives and
// folders (the request's prompt, a tree, OK and Cancel), owned by a window and centred on
// its screen, opened at the request's start folder (the nearest folder above it that exists);
// the chosen folder, nothing when the user cancelled. A picker of a target leaves out the
// setup's own drive.

#include "platform/wnd/Button.h"
#include "platform/wnd/TreeCtrl.h"
#include "platform/wnd/Wnd.h"
#include "setup/engine/MessageBoxes.h"

#include <optional>
#include <string>

std::optional<std::string> RunFolderPicker(const FolderRequest& request, HWND owner);

class FolderPickerWnd : public CWnd {
public:
    bool create(const FolderRequest& request, HWND owner);
    std::optional<std::string> chosen;
    // The folder of a tree item ("C:\", "C:\Program Files").
    std::string folderOf(HTREEITEM item) const;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnClose() override { EndModalLoop(IDCANCEL); }

private:
    // Adds the item's subfolders once.
    void fill(HTREEITEM item);
    // Fills the children of the selected item, so that they show whether they hold folders.
    void fillAroundSelection();
    // Selects the deepest item on the way to the folder, each one on the way filled.
    void selectFolder(const std::string& folder);

    CStatic prompt_;
    CTreeCtrl tree_;
    CButton ok_;
    CButton cancel_;
};
