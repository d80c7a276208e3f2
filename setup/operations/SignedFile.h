#pragma once
// The layout of a signed file: its content, then its certificate entries (each a 4-byte
// little-endian length and a DER PKCS #7 detached signature over the content), then a footer:
// the entry count (4 bytes), the length of all entries with their length fields (4 bytes) and
// the magic "ZUBSIGN1".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SignedFileParts {
    std::string_view content;
    std::vector<std::string_view> entries;
};

// The parts of a signed file; nullopt when the footer is missing or damaged, an entry reaches
// outside the file, or there are no entries. The views point into `bytes`.
std::optional<SignedFileParts> SplitSignedFile(std::string_view bytes);
