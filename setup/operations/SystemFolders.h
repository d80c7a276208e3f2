#pragma once
// The system and special folders of the machine and the expansion of environment references.

#include <string>
#include <string_view>

// "C:\Windows\system32", as GetSystemDirectoryW answers (the file system redirects it).
std::string GetSystemFolder();
// "C:\Windows", as GetWindowsDirectoryW answers.
std::string GetWindowsFolder();
// BootDir of HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Setup; "" without it.
std::string GetBootFolder();
// The folder of a CSIDL number with a trailing "\": the user's shell folder value from the
// registry (expanded), ProgramFilesDir or CommonFilesDir for 38 and 43, else the machine's
// shell folder; "" for a number with none.
std::string GetSpecialFolderPath(int csidl);
// "%NAME%" references to the machine's environment replaced, as a whole (no buffer limit).
std::string ExpandEnvironmentText(std::string_view text);
