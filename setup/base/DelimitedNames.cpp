/*
 * Expands delimited names through a caller's lookup in one pass. The unlimited form calls the
 * limited one with the largest possible limit, which no result can exceed, so its dereference
 * always has a value.
 */
#include "setup/base/DelimitedNames.h"

std::string ReplaceDelimitedNames(std::string_view text, char delimiter,
    const std::function<std::optional<std::string>(std::string_view name)>& lookup)
{
    return *ReplaceDelimitedNamesWithin(text, delimiter, lookup, std::string::npos);
}

std::optional<std::string> ReplaceDelimitedNamesWithin(std::string_view text, char delimiter,
    const std::function<std::optional<std::string>(std::string_view name)>& lookup, std::size_t limit)
{
    std::string result;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find(delimiter, at);
        if (open == std::string_view::npos) {
            result.append(text.substr(at));
            break;
        }
        result.append(text.substr(at, open - at));
        const std::size_t close = text.find(delimiter, open + 1);
        if (close == std::string_view::npos) {
            result.append(text.substr(open));
            break;
        }
        if (const std::optional<std::string> value = lookup(text.substr(open + 1, close - open - 1))) {
            // Checked before appending, so an oversized value is never copied; literal text after
            // the last value is checked at the end.
            if (result.size() + value->size() > limit)
                return std::nullopt;
            result.append(*value);
            at = close + 1;
        } else {
            // The closing delimiter is left unread: in "%a%b%" with only "b" known, "%a" is
            // emitted and the second "%" then opens "b".
            result.append(text.substr(open, close - open));
            at = close;
        }
    }
    if (result.size() > limit)
        return std::nullopt;
    return result;
}
