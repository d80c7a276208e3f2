/*
 * Converts 64-bit integers to decimal text and back; the raising and the testing reader share one
 * parser, so they accept exactly the same texts.
 */
#include "setup/base/DecimalText.h"

#include "setup/base/SetupErrors.h"

#include <charconv>

namespace {

// An optional "-" and decimal digits; from_chars takes nothing else.
bool parse(std::string_view text, std::int64_t& value)
{
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12a" yields 12 but stops at "a", so it is refused; a number beyond 64 bits sets `error`.
    return error == std::errc() && stop == end;
}

}

std::string Int64ToText(std::int64_t value)
{
    return std::to_string(value);
}

std::int64_t ReadDecimalInt64(std::string_view text)
{
    std::int64_t value = 0;
    if (!parse(text, value))
        throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
    return value;
}

bool IsDecimalInt64(std::string_view text)
{
    std::int64_t value = 0;
    return parse(text, value);
}
