/*
 * Splits the appended data by walking it line by line to the fifteenth closing "$" and testing the
 * bytes after it for the archive signature.
 */
#include "setup/engine/SetupData.h"

namespace {

constexpr int ScriptSectionCount = 15;
constexpr std::string_view SevenZipSignature = "7z\xBC\xAF\x27\x1C";
constexpr std::string_view ScriptByteOrderMark = "\xEF\xBB\xBF";

}

SetupData SplitSetupData(std::string_view data)
{
    std::size_t at = data.starts_with(ScriptByteOrderMark) ? ScriptByteOrderMark.size() : 0;
    int closed = 0;
    while (at < data.size()) {
        // A last line without a line break is not counted, so data ending in a bare fifteenth "$"
        // comes back whole, with no archive.
        std::size_t end = data.find_first_of("\r\n", at);
        if (end == std::string_view::npos)
            break;
        const std::string_view line = data.substr(at, end - at);
        end += data.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        at = end;
        if (line == "$" && ++closed == ScriptSectionCount) {
            if (data.substr(at).starts_with(SevenZipSignature))
                return {std::string(data.substr(0, at)), std::string(data.substr(at))};
            break;
        }
    }
    return {std::string(data), {}};
}
