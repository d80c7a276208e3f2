#include "setup/wizard/BrowseForFolder.h"

#include "setup/engine/MessageBoxes.h"

std::optional<std::string> BrowseForFolder(const std::string& caption, const std::string&, CWnd*)
{
    return TheMessageBoxes().pickFolder(caption);
}
