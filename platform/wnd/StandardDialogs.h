#pragma once
// What the standard dialogs ask of a backend: the file, colour and folder dialogs are the
// toolkit's own, shown until the user answers. A request carries what the dialog shows and the
// check of the user's choice: a choice the check refuses (it told the user why) leaves the
// dialog open. Paths cross as UTF-8, as the toolkit has them.

#include "platform/mfc/String.h"

#include <functional>
#include <string>
#include <vector>

struct TFileDialogFilter {
    CString name;      // "DXF file format(*.dxf)"
    CString patterns;  // "*.dxf", several separated by ";"
};

struct TFileDialogRequest {
    bool open = true;  // else a save dialog
    CString title;
    // The folder it opens in (empty: the toolkit's choice) and the name it proposes.
    std::string folder;
    std::string name;
    std::vector<TFileDialogFilter> filters;
    int filterIndex = 0;
    bool fileMustExist = false;
    // Takes the chosen path or refuses it; the backend's answer is then the path it took.
    std::function<bool(const std::string& path)> accept;
};

struct TColorDialogRequest {
    COLORREF color = 0;
    bool fullOpen = false;
};

struct TFolderDialogRequest {
    CString title;
    std::string folder;
    std::function<bool(const std::string& folder)> accept;
};

// The chosen path as the program holds it (Windows-1252); false, after telling the user, when
// the set lacks one of its characters.
bool TakeChosenPath(const std::string& chosen, CString& path);
