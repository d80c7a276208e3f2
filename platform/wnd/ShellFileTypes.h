#pragma once
// Registers a document template's file type with the desktop, as freedesktop.org's shared MIME
// and desktop-entry standards describe it, in the user's data folder
// (${XDG_DATA_HOME:-~/.local/share}):
//   mime/packages/<id>.xml         the type "application/x-<id>" for the glob "*<extension>",
//                                  with the filter name's words as its comment;
//   applications/<id>.desktop      the program (Exec=<its path> %f) for that type;
//   icons/hicolor/48x48/apps/<id>.png  the template's icon, when one is registered;
// where <id> is the template's file-type id in lower case with "." as "-". Then the desktop's
// own tools (update-mime-database, update-desktop-database) refresh their caches when they are
// installed. Each file is written whole or not at all.

#include "platform/mfc/String.h"

#include <string>

class CDocTemplate;

// TRUE when done (or when the template names no file type); FALSE, with nothing written, when
// a folder cannot be made, and when a file cannot be written.
bool RegisterShellFileType(const CDocTemplate& docTemplate);
// The template's file-type id as the desktop's files name it: "ZentrovaApplication.Document"
// becomes "zentrovaapplication-document".
CString DesktopFileTypeId(const CString& fileTypeId);
// One argument of a desktop entry's Exec line: quoted when it holds a reserved character, then
// escaped as the entry's string values are ("\\" for a backslash, "%%" for a percent sign).
std::string DesktopExecArgument(const std::string& argument);
