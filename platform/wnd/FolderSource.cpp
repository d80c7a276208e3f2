/*
 * Turns Windows path text into the form the folder controls compare and keep, and reads sorted
 * names from the one source installed for the whole program. The path functions work on the text
 * alone and build on NormalizedFolder, so "C:", "C:\" and "C:\\" all count as one folder.
 * SortedEntries is what asks the source, and it gives an empty list while none is installed.
 */
#include "platform/wnd/FolderSource.h"

#include <algorithm>

namespace {

const CFolderSource*& InstalledFolderSource()
{
    static const CFolderSource* source = nullptr;
    return source;
}

bool IsDriveRoot(const std::string& path)
{
    return path.size() == 3 && path[1] == ':' && path[2] == '\\';
}

} // namespace

void SetFolderSource(const CFolderSource* source)
{
    InstalledFolderSource() = source;
}

const CFolderSource* GetFolderSource()
{
    return InstalledFolderSource();
}

CString NormalizedFolder(const CString& folder)
{
    std::string path = folder.str();
    if (path.size() == 2 && path[1] == ':')
        path += '\\';
    while (path.size() > 1 && path.back() == '\\' && !IsDriveRoot(path))
        path.pop_back();
    return CString(path);
}

CString JoinFolderPath(const CString& folder, const CString& name)
{
    const std::string& path = folder.str();
    return CString(path + (!path.empty() && path.back() == '\\' ? "" : "\\") + name.str());
}

CString ParentFolder(const CString& path)
{
    const std::string normal = NormalizedFolder(path).str();
    const std::size_t cut = normal.rfind('\\');
    if (IsDriveRoot(normal) || cut == std::string::npos)
        return CString(normal);
    // The cut keeps the backslash: "C:\A\B" gives "C:\A\" and then "C:\A", while "C:\A" gives
    // "C:\", which normalizing leaves alone.
    return NormalizedFolder(CString(normal.substr(0, cut + 1)));
}

std::vector<CString> FolderChain(const CString& folder)
{
    std::vector<CString> chain{NormalizedFolder(folder)};
    // Ends because ParentFolder returns its argument at the top. "C:\A" collects "C:\A" and "C:\",
    // reversed below.
    for (CString parent = ParentFolder(chain.back()); parent != chain.back(); parent = ParentFolder(chain.back()))
        chain.push_back(parent);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

std::vector<CString> SortedEntries(const CString& folder, bool folders)
{
    std::vector<CString> names;
    if (const CFolderSource* source = GetFolderSource())
        for (const TFolderEntry& entry : source->Entries(folder))
            if (entry.isFolder == folders)
                names.push_back(entry.name);
    std::sort(names.begin(), names.end(), [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
    return names;
}
