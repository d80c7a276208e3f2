#include "setup/wizard/MachineFolderSource.h"

#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"

std::vector<char> MachineFolderSource::Drives() const
{
    std::vector<char> letters;
    for (const auto& [letter, settings] : TheMachine().profile().drives)
        letters.push_back(letter);
    return letters;
}

std::vector<TFolderEntry> MachineFolderSource::Entries(const CString& folder) const
{
    std::vector<TFolderEntry> entries;
    if (!IsFolder(folder))
        return entries;
    for (const FindData& found : FindEntries(JoinFolderPath(folder, "*").str()).value_or(std::vector<FindData>()))
        if ((found.attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0)
            entries.push_back({CString(found.name), (found.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    return entries;
}

bool MachineFolderSource::IsFolder(const CString& path) const
{
    const DWORD attributes = GetFileAttributes(path.str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool MachineFolderSource::IsFile(const CString& path) const
{
    const DWORD attributes = GetFileAttributes(path.str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

void UseMachineFolderSource()
{
    static const MachineFolderSource source;
    SetFolderSource(&source);
}
