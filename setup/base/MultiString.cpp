/*
 * Splits the script's item text into plain and added items, then joins both into registry data.
 * Plain items come before added ones in the result, whatever their order in the text.
 */
#include "setup/base/MultiString.h"

#include "setup/base/TextReplace.h"

MultiStringItems SplitMultiStringText(std::string_view text)
{
    // This runs before the split, so "[$NULL$]" separates items just as "[~]" does.
    const std::string items = ReplaceAll(text, "$NULL$", "~");
    MultiStringItems result;
    const auto take = [&](std::string item) {
        // A "+" at any position marks the item: "a+b" is added as "ab".
        const std::size_t plus = item.find('+');
        if (plus == std::string::npos) {
            result.plain.push_back(std::move(item));
        } else {
            item.erase(plus, 1);
            result.added.push_back(std::move(item));
        }
    };
    std::size_t from = 0;
    for (std::size_t at = items.find("[~]"); at != std::string::npos; at = items.find("[~]", from)) {
        take(items.substr(from, at - from));
        from = at + 3;
    }
    // A separator at the end makes no empty item, but two in a row do.
    if (from < items.size())
        take(items.substr(from));
    return result;
}

std::string BuildMultiStringValue(std::string_view text)
{
    const MultiStringItems items = SplitMultiStringText(text);
    std::string result;
    for (std::size_t i = 0; i < items.plain.size(); ++i) {
        if (i > 0)
            result += '\0';
        result += items.plain[i];
    }
    for (std::size_t i = 0; i < items.added.size(); ++i) {
        if (i == 0 && items.plain.empty())
            result += items.added[i];
        else
            result += std::string(1, '\0') + "+" + items.added[i];
    }
    // Built by count, because a literal of NULs would be read as an empty C string.
    result += std::string(2, '\0');
    return result;
}
