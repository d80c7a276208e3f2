#pragma once
// The wizard's folder picker: a modal window of the layer over the machine's drives and
// folders (a tree, OK and Cancel), owned by a window; the chosen folder, nothing when the
// user cancelled.

#include "platform/wnd/Button.h"
#include "platform/wnd/TreeCtrl.h"
#include "platform/wnd/Wnd.h"

#include <optional>
#include <string>

std::optional<std::string> RunFolderPicker(const std::string& caption, const std::string& startFolder, HWND owner);

class FolderPickerWnd : public CWnd {
public:
    bool create(const std::string& caption, const std::string& startFolder, HWND owner);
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

    CTreeCtrl tree_;
    CButton ok_;
    CButton cancel_;
};
