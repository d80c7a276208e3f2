/*
 * Turns a byte count into grouped digits and a unit word from the UI text table.
 */
#include "setup/engine/FormatSize.h"

#include "setup/engine/UiTextTable.h"

namespace {

std::string grouped(std::uint64_t value)
{
    const std::string digits = std::to_string(value);
    std::string text;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        // A comma goes in where the digits left are a multiple of three: "1234567" gets one with
        // six left and one with three left, giving "1,234,567".
        if (at > 0 && (digits.size() - at) % 3 == 0)
            text += ',';
        text += digits[at];
    }
    return text;
}

}

std::string FormatSize(std::int64_t bytes)
{
    // Negated as unsigned, because the lowest 64-bit value has no positive signed counterpart.
    if (bytes < 0)
        return "-" + grouped(0 - static_cast<std::uint64_t>(bytes)) + " " + UiText(UiTextLine::Bytes);
    if (bytes < 1048576)
        return grouped(static_cast<std::uint64_t>(bytes)) + " " + UiText(UiTextLine::Bytes);
    // 1048576 is the first count shown this way, as "1,024".
    if (bytes < 1073741824)
        return grouped(static_cast<std::uint64_t>(bytes / 1024)) + " " + UiText(UiTextLine::Kilobytes);
    return grouped(static_cast<std::uint64_t>(bytes / 1048576)) + " " + UiText(UiTextLine::Megabytes);
}
