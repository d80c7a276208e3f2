#pragma once
// The script's archive file list: one block per installing statement, each a header
// identifier, "NEWHEADER", then pairs of lines (the member's path below the source folder,
// and what its command makes of it: for "Install Files" the destination subfolder).
// Identifiers stand at even positions; a block ends at the next identifier (an even
// position followed by "NEWHEADER") or at the end of the list.

#include <string>
#include <string_view>
#include <vector>

struct ArchiveMember {
    std::string path;
    std::string second;
};

// The members of the block of `headerIdentifier`; none when the list has no such block.
std::vector<ArchiveMember> ArchiveFileBlock(const std::vector<std::string>& list, std::string_view headerIdentifier);
