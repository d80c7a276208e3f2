#pragma once
// Where the running program lies, for the files that come with it (help, feedback).

#include "platform/mfc/String.h"

// The running program's full path (/proc/self/exe); empty when the system does not say.
CString GetModuleFilePath();
// That path up to and including its last "/"; the whole path when it has none.
CString GetModuleFolder();
// True when a file or folder exists at the path.
bool FileExists(const CString& path);
