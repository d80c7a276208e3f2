/*
 * Keeps texts by id in two maps, one filled by registration and one fixed, looks an id up in that
 * order, and cuts single parts out of a separated text.
 */
#include "platform/mfc/StringResources.h"

#include <map>

namespace {

// The map is built on the first call, so registrations made by static initialisers in other files
// find it ready whatever order they run in.
std::map<UINT, CString>& RegisteredStrings()
{
    static std::map<UINT, CString> strings;
    return strings;
}

const std::map<UINT, CString>& PlatformStrings()
{
    static const std::map<UINT, CString> strings{{AFX_IDS_IDLEMESSAGE, "Ready"}};
    return strings;
}

} // namespace

bool RegisterStringResource(UINT id, const char* text)
{
    RegisteredStrings()[id] = text;
    return true;
}

const CString* FindStringResource(UINT id)
{
    const std::map<UINT, CString>* tables[] = {&RegisteredStrings(), &PlatformStrings()};
    for (const auto* table : tables) {
        if (const auto found = table->find(id); found != table->end())
            return &found->second;
    }
    return nullptr;
}

BOOL AfxExtractSubString(CString& result, LPCTSTR fullString, int subString, char separator)
{
    result.Empty();
    if (fullString == nullptr || subString < 0)
        return FALSE;
    const CString text(fullString);
    int start = 0;
    // Each round steps past one separator: for "a\nb" and part 1, Find gives 1, start becomes 2
    // and the part is "b".
    for (int part = 0; part < subString; ++part) {
        start = text.Find(separator, start);
        if (start < 0)
            return FALSE;
        ++start;
    }
    const int end = text.Find(separator, start);
    result = end < 0 ? text.Mid(start) : text.Mid(start, end - start);
    return TRUE;
}
