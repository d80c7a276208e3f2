#pragma once
// Where the program's help lies and how the desktop is asked to open it. The help is HTML: a
// name ending ".chm" is looked for with ".html" in its place.

#include "platform/mfc/String.h"

// The first existing of folder + name, folder + "Help/" + name and folder + "Document/" + name
// (folder ends with "/"); the first of them when none exists.
CString FindHelpFile(const CString& folder, const CString& name);
// The file URL of an absolute path: "file://" and the path in UTF-8, every byte other than
// letters, digits, "-._~" and "/" written as %XX.
CString FileUrl(const CString& path);
