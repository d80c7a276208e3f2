#pragma once
// The dialog components of the folder classes (file list, directory list, drive and filter
// combo boxes, shell tree, list and combo box): their windows over the machine's drives and
// folders, how the fill and the bound-control refresh point them at a folder, and the value
// each one's change handler writes.

#include "platform/mfc/PointSizeRect.h"
#include "platform/win32/WinTypes.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class CWnd;
class FormComponent;

// The component's window, its design's Mask or Filter applied; the machine's folders become
// the controls' source.
std::unique_ptr<CWnd> CreateFolderWindow(const FormComponent& component, DWORD style, const CRect& rect, CWnd& parent, unsigned id);
// The fill: a bound value that names an existing place (the folder part of a file list's or a
// shell list's value, the drive of a drive combo's), else with Tag 1 the nearest existing target
// folder (a shell combo shows that folder too).
void FillFolderComponent(FormComponent& component, const std::string& bound, bool isBound, const std::string& targetFolder);
// A Tag-100 control shows the variable's value when it names an existing place.
void ShowFolderValue(FormComponent& component, const std::string& value);
// The value the component's change handler writes: the file list's file, the directory, the
// drive letter with ":\", the folder of a shell tree, shell combo or (for its folder change) a
// shell list; a shell list's selected entry only when it is no folder. Nothing when there is
// none to write.
std::optional<std::string> FolderComponentValue(const FormComponent& component, bool folderChanged);
// The slot (OnChange, OnFolderChanged) a notification of the component's window raises.
std::optional<std::string_view> FolderComponentSlot(const FormComponent& component, unsigned code);
