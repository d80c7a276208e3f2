#pragma once
// The folder picker of the wizard: the engine's picker of a folder to install to (the setup's
// own folder is not offered), owned by the window, titled `caption` with `prompt` above the
// folders, opened at `startFolder`; nothing when the user cancelled.

#include <optional>
#include <string>

class CWnd;

std::optional<std::string> BrowseForFolder(const std::string& caption, const std::string& prompt, const std::string& startFolder, CWnd* owner);
