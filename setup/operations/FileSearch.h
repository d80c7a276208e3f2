#pragma once
// Listing a folder tree for a file mask ("C:\A\*.txt"): within a folder, its subfolders'
// contents come first (each subfolder's own path after its contents when folders are
// included), then the folder's matching files, in the machine's listing order. A folder that
// cannot be listed gives nothing.

#include <string>
#include <string_view>
#include <vector>

// In a worker: a moving progress bar and the file looked at; a terminate request ends it with
// what it has.
std::vector<std::string> FindAllFiles(std::string_view searchPath, bool recurse, bool includeFolders);
// The same without progress and without the terminate checks.
std::vector<std::string> ListFolderTree(std::string_view searchPath, bool recurse, bool includeFolders);

class CommandRegistry;
// "Find All Files": p1 search path, p2 recurse, p3 include folders, p4 variable ("|"-joined).
void RegisterFileSearchCommands(CommandRegistry& commands);

// Tests: the moving bar starts again from 0.
void ResetFileSearchCounter();
