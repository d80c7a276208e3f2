#pragma once

#include <cstdint>
#include <string>
#include <string_view>

std::string Int64ToText(std::int64_t value);
// An optional "-" and decimal digits, nothing else; raises ConversionError naming the text.
std::int64_t ReadDecimalInt64(std::string_view text);
// The same test without raising.
bool IsDecimalInt64(std::string_view text);
