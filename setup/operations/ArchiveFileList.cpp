/*
 * Looks up one header's block in the flat list, moving two lines at a time so that only even
 * positions are tested as identifiers.
 */
#include "setup/operations/ArchiveFileList.h"

namespace {

constexpr std::string_view NewHeader = "NEWHEADER";

bool opensBlock(const std::vector<std::string>& list, std::size_t at)
{
    return at + 1 < list.size() && list[at + 1] == NewHeader;
}

}

std::vector<ArchiveMember> ArchiveFileBlock(const std::vector<std::string>& list, std::string_view headerIdentifier)
{
    std::size_t at = 0;
    while (at < list.size() && !(list[at] == headerIdentifier && opensBlock(list, at)))
        at += 2;
    std::vector<ArchiveMember> members;
    if (at >= list.size())
        return members;
    // Starts past the header pair; a final path without a partner line gets an empty second.
    for (at += 2; at < list.size() && !opensBlock(list, at); at += 2)
        members.push_back({list[at], at + 1 < list.size() ? list[at + 1] : std::string()});
    return members;
}
