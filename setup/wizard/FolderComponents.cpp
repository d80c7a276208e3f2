/*
 * Connects dialog components of the folder classes with the list, tree and combo windows that show
 * the machine's folders. CreateFolderWindow picks the window from the component's class name.
 * After that FillFolderComponent and ShowFolderValue push a folder into the window through
 * PointAtFolder, FolderComponentSlot turns a notification code into an event slot, and
 * FolderComponentValue reads back what the user chose. Places are checked for existence before
 * PointAtFolder is called.
 */
#include "setup/wizard/FolderComponents.h"

#include "platform/ui/WindowStyles.h"
#include "platform/wnd/FolderLists.h"
#include "platform/wnd/Messages.h"
#include "platform/wnd/ShellFolders.h"
#include "setup/base/PathText.h"
#include "setup/base/TextCase.h"
#include "setup/wizard/FormComponent.h"
#include "setup/wizard/MachineFolderSource.h"
#include "setup/wizard/WindowText.h"

namespace {

bool IsClass(const FormComponent& component, std::string_view className)
{
    return SameText(component.className(), className);
}

bool IsExistingFolderPath(const std::string& path)
{
    // The empty path is refused here, which also lets PointAtFolder read the first character for a
    // drive combo box.
    return !path.empty() && MachineFolderSource().IsFolder(ToWindowText(path));
}

template <class Control>
Control* WindowAs(const FormComponent& component)
{
    return dynamic_cast<Control*>(component.window());
}

// The component's window pointed at the folder, as its class takes one.
void PointAtFolder(FormComponent& component, const std::string& folder)
{
    // The type of the window decides which call is made. A component without a window, or one with
    // a filter combo box, matches no branch and stays as it is.
    const CString path = ToWindowText(folder);
    if (auto* files = WindowAs<CFileListBox>(component))
        files->SetDirectory(path);
    else if (auto* directories = WindowAs<CDirectoryListBox>(component))
        directories->SetDirectory(path);
    else if (auto* tree = WindowAs<CShellTree>(component))
        tree->SetFolder(path);
    else if (auto* list = WindowAs<CShellList>(component))
        list->SetFolder(path);
    else if (auto* combo = WindowAs<CShellCombo>(component))
        combo->SetFolder(path);
    else if (auto* drives = WindowAs<CDriveComboBox>(component))
        drives->SetDrive(folder[0]);
}

} // namespace

std::unique_ptr<CWnd> CreateFolderWindow(const FormComponent& component, DWORD style, const CRect& rect, CWnd& parent, unsigned id)
{
    // Comes before the controls are made, so that they have the machine's folders as their source
    // from the start.
    UseMachineFolderSource();
    style |= WS_BORDER | WS_VSCROLL;
    if (IsClass(component, "TFileListBox")) {
        auto files = std::make_unique<CFileListBox>();
        files->Create(style, rect, &parent, id);
        files->SetMask(ToWindowText(component.property("Mask").value_or("*.*")));
        return files;
    }
    if (IsClass(component, "TDirectoryListBox")) {
        auto directories = std::make_unique<CDirectoryListBox>();
        directories->Create(style, rect, &parent, id);
        return directories;
    }
    if (IsClass(component, "TDriveComboBox")) {
        auto drives = std::make_unique<CDriveComboBox>();
        // The combo boxes here take the shared style without WS_BORDER; the lists keep it.
        drives->Create(style & ~WS_BORDER, rect, &parent, id);
        return drives;
    }
    if (IsClass(component, "TFilterComboBox")) {
        auto filters = std::make_unique<CFilterComboBox>();
        filters->Create(style & ~WS_BORDER, rect, &parent, id);
        if (const std::optional<std::string> filter = component.property("Filter"))
            filters->SetFilter(ToWindowText(*filter));
        return filters;
    }
    if (IsClass(component, "TPTShellTree")) {
        auto tree = std::make_unique<CShellTree>();
        // TVS_SHOWSELALWAYS keeps the selected folder marked while another control has the focus.
        tree->Create((style & ~WS_VSCROLL) | TVS_SHOWSELALWAYS, rect, &parent, id);
        return tree;
    }
    if (IsClass(component, "TPTShellList")) {
        auto list = std::make_unique<CShellList>();
        list->Create(style, rect, &parent, id);
        return list;
    }
    // Reached by TPTShellCombo and by any class name not matched above, so a new folder class
    // needs its own branch before this one.
    auto combo = std::make_unique<CShellCombo>();
    combo->Create(style & ~WS_BORDER, rect, &parent, id);
    return combo;
}

void FillFolderComponent(FormComponent& component, const std::string& bound, bool isBound, const std::string& targetFolder)
{
    if (isBound) {
        const bool byFolderPart = IsClass(component, "TFileListBox") || IsClass(component, "TPTShellList");
        // A file list bound to C:\Docs\a.txt is pointed at C:\Docs\, a drive combo bound to
        // D:\Data at D:\, and the other classes at the bound value itself.
        const std::string place = byFolderPart                            ? ExtractFilePath(bound)
                                  : IsClass(component, "TDriveComboBox") ? (bound.empty() ? "" : bound.substr(0, 1) + ":\\")
                                                                          : bound;
        if (IsExistingFolderPath(place))
            PointAtFolder(component, place);
    }
    // Runs after the bound value was applied, so with Tag 1 an existing target folder replaces the
    // place just shown. When the target folder does not exist, the bound place remains.
    if (component.tag() == 1 && IsExistingFolderPath(targetFolder))
        PointAtFolder(component, targetFolder);
}

void ShowFolderValue(FormComponent& component, const std::string& value)
{
    // A file list takes the value as a file name, without the check for an existing folder that
    // the other classes get.
    if (auto* files = WindowAs<CFileListBox>(component)) {
        files->SetFileName(ToWindowText(value));
        return;
    }
    const std::string place = IsClass(component, "TDriveComboBox") && !value.empty() ? value.substr(0, 1) + ":\\" : value;
    if (IsExistingFolderPath(place))
        PointAtFolder(component, place);
}

std::optional<std::string> FolderComponentValue(const FormComponent& component, bool folderChanged)
{
    CString value;
    if (const auto* files = WindowAs<CFileListBox>(component))
        value = files->GetFileName();
    else if (const auto* directories = WindowAs<CDirectoryListBox>(component))
        value = directories->GetDirectory();
    else if (const auto* drives = WindowAs<CDriveComboBox>(component))
        value = drives->GetDrive() != '\0' ? CString(drives->GetDrive()) + ":\\" : CString();
    else if (const auto* tree = WindowAs<CShellTree>(component))
        value = tree->GetFolder();
    else if (const auto* combo = WindowAs<CShellCombo>(component))
        value = combo->GetFolder();
    else if (const auto* list = WindowAs<CShellList>(component)) {
        // The shell list reports two things: the folder it shows after a folder change, and the
        // selected entry otherwise. Selecting a subfolder yields nothing, so the caller gets no
        // folder where a file is expected.
        value = folderChanged ? list->GetFolder() : list->GetSelectedPath();
        if (!folderChanged && IsExistingFolderPath(FromWindowText(value)))
            return std::nullopt;
    }
    if (value.IsEmpty())
        return std::nullopt;
    return FromWindowText(value);
}

std::optional<std::string_view> FolderComponentSlot(const FormComponent& component, unsigned code)
{
    // A shell list has two slots: moving to another folder raises this one, and selecting an entry
    // raises OnChange below.
    if (IsClass(component, "TPTShellList") && code == FCN_FOLDERCHANGED)
        return "OnFolderChanged";
    // A code is only compared with the one that belongs to the component's class, since list
    // boxes, combo boxes and trees number their notifications separately. A filter combo box
    // raises no slot.
    const bool changed = IsClass(component, "TDirectoryListBox")                                          ? code == FCN_FOLDERCHANGED
                         : IsClass(component, "TFileListBox") || IsClass(component, "TPTShellList")       ? code == LBN_SELCHANGE
                         : IsClass(component, "TPTShellTree")                                            ? code == TVN_SELCHANGED
                         : IsClass(component, "TDriveComboBox") || IsClass(component, "TPTShellCombo") ? code == CBN_SELCHANGE
                                                                                                        : false;
    if (changed)
        return "OnChange";
    return std::nullopt;
}
