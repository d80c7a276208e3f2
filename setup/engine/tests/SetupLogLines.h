#pragma once
// The lines of a setup log as the engine writes it on NT: UTF-16LE, CR LF.

#include "setup/base/TextSplit.h"
#include "setup/base/Utf8.h"

#include <string>
#include <vector>

inline std::vector<std::string> SetupLogLinesOf(const std::string& bytes)
{
    std::u16string units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
    return SplitLines(Utf16ToUtf8(units));
}
