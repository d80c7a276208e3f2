/*
 * Hands out message numbers by name from a map that lives as long as the process. The first
 * request for a name takes the next free number, and later ones find it again under the upper-case
 * key.
 */
#include "platform/wnd/RegisteredMessages.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

namespace {

constexpr UINT kFirstRegisteredMessage = 0xC000;
constexpr UINT kLastRegisteredMessage = 0xFFFF;

// Built on first use, so that registrations from other files' static initialisers are safe.
std::map<std::string, UINT>& RegisteredNames()
{
    static std::map<std::string, UINT> names;
    return names;
}

std::string Folded(LPCTSTR name)
{
    std::string folded(name);
    std::transform(folded.begin(), folded.end(), folded.begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    return folded;
}

} // namespace

UINT RegisterWindowMessage(LPCTSTR name)
{
    if (name == nullptr || *name == '\0')
        return 0;
    auto& names = RegisteredNames();
    const std::string key = Folded(name);
    if (const auto found = names.find(key); found != names.end())
        return found->second;
    // The range holds 0x4000 numbers; once all are taken, a new name gets 0 while known names
    // still resolve.
    if (names.size() > kLastRegisteredMessage - kFirstRegisteredMessage)
        return 0;
    // The map's size serves as the counter, so entries must never be erased or a number would be
    // given twice.
    const UINT message = kFirstRegisteredMessage + static_cast<UINT>(names.size());
    names.emplace(key, message);
    return message;
}
