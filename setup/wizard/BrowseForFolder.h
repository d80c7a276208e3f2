#pragma once
// The folder picker of the wizard: the engine's picker, owned by the window; nothing when
// the user cancelled.

#include <optional>
#include <string>

class CWnd;

std::optional<std::string> BrowseForFolder(const std::string& caption, const std::string& startFolder, CWnd* owner);
