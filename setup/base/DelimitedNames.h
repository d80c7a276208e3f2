#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// One left-to-right pass over `text` that replaces references written between two
// `delimiter`s: at a delimiter the next one closes the name; when `lookup` knows the name
// its value is emitted and the scan goes on after the closing delimiter, else the text up
// to the closing delimiter is emitted and the scan goes on from it (it may open a
// reference). Emitted values are never scanned again.
std::string ReplaceDelimitedNames(std::string_view text, char delimiter,
    const std::function<std::optional<std::string>(std::string_view name)>& lookup);
// The same, or nullopt as soon as the result grows past `limit` bytes.
std::optional<std::string> ReplaceDelimitedNamesWithin(std::string_view text, char delimiter,
    const std::function<std::optional<std::string>(std::string_view name)>& lookup, std::size_t limit);
