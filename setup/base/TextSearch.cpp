/*
 * Searches text by UTF-16 positions counted from 1 and takes items out of comma lists with the
 * same search. FindTextPos converts both texts, upper-cased first unless case counts, and hands
 * them to the forward or backward search. RemoveListItem turns the position it gets back into a
 * cut.
 */
#include "setup/base/TextSearch.h"

#include "setup/base/TextCase.h"
#include "setup/base/TextSplit.h"
#include "setup/base/Utf8.h"

#include <algorithm>

namespace {

int searchBackward(const std::u16string& text, const std::u16string& subText, int offset)
{
    const int length = static_cast<int>(text.size());
    const int needed = static_cast<int>(subText.size());
    if (needed == 0)
        return 0;
    int position = offset == 0 ? length : offset;
    // Starts no later than the last place where the sub-text fits: "ab" in "abcab" starts at 5 - 2
    // + 1 = 4 and matches there. A sub-text longer than the text gives a start below 1, so the
    // loop does not run.
    for (position = std::min(position, length - needed + 1); position >= 1; --position) {
        if (text.compare(position - 1, needed, subText) == 0)
            return position;
    }
    return 0;
}

int searchForward(const std::u16string& text, const std::u16string& subText, int offset)
{
    if (offset < 1 || subText.empty())
        return 0;
    const std::size_t at = text.find(subText, static_cast<std::size_t>(offset - 1));
    return at == std::u16string::npos ? 0 : static_cast<int>(at) + 1;
}

}

int FindTextPos(std::string_view subText, std::string_view text, bool caseSensitive, bool forward, int offset)
{
    const std::u16string wideText = Utf8ToUtf16(caseSensitive ? std::string(text) : UpperCase(text));
    const std::u16string wideSubText = Utf8ToUtf16(caseSensitive ? std::string(subText) : UpperCase(subText));
    return forward ? searchForward(wideText, wideSubText, offset) : searchBackward(wideText, wideSubText, offset);
}

int FindTextBackward(std::string_view text, std::string_view subText, int offset)
{
    return searchBackward(Utf8ToUtf16(text), Utf8ToUtf16(subText), offset);
}

std::optional<std::string> RemoveListItem(std::string_view list, std::string_view item, bool caseSensitive)
{
    const std::string text(item);
    for (const std::string& pattern : {text + ", ", text + ",", ", " + text, "," + text}) {
        const int position = FindTextPos(pattern, list, caseSensitive, true, 1);
        if (position == 0)
            continue;
        // The position counts UTF-16 units, so the cut is made in UTF-16 too; in the UTF-8 bytes
        // it would miss after a non-ASCII character.
        const std::u16string units = Utf8ToUtf16(list);
        const std::size_t at = static_cast<std::size_t>(position - 1);
        return Utf16ToUtf8(units.substr(0, at) + units.substr(at + Utf8ToUtf16(pattern).size()));
    }
    if (SameText(TrimBlanks(list), item))
        return std::string();
    return std::nullopt;
}
