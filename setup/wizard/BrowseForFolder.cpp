/*
 * Forwards the folder question to the engine's message-box object and returns its answer
 * unchanged.
 */
#include "setup/wizard/BrowseForFolder.h"

#include "setup/engine/MessageBoxes.h"

std::optional<std::string> BrowseForFolder(const std::string& caption, const std::string& prompt, const std::string& startFolder, CWnd*)
{
    return TheMessageBoxes().pickFolder({caption, prompt, startFolder, true});
}
