/*
 * Converts between the string form of an owner and access list and the SecurityDescriptor
 * structure. Parsing cuts the text at its markers and hands each parenthesised entry to
 * accessEntry, which checks flags, mask and SID with the small helpers; the first part that does
 * not fit makes the whole parse return nothing. Writing uses the same flag table, so a parsed text
 * can come back with its flags in table order and its mask in lower-case hexadecimal.
 */
#include "setup/machine/SecurityDescriptor.h"

#include "setup/base/TextSplit.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

struct AceFlagName {
    std::string_view name;
    std::uint8_t flag;
};

constexpr std::array<AceFlagName, 5> AceFlagNames = {{{"OI", OBJECT_INHERIT_ACE}, {"CI", CONTAINER_INHERIT_ACE}, {"IO", INHERIT_ONLY_ACE},
    {"NP", NO_PROPAGATE_INHERIT_ACE}, {"ID", INHERITED_ACE}}};

bool allDigits(std::string_view text)
{
    if (text.empty() || text.size() > 10)
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

std::optional<std::uint8_t> aceFlags(std::string_view text)
{
    std::uint8_t flags = 0;
    while (!text.empty()) {
        bool known = false;
        for (const AceFlagName& name : AceFlagNames) {
            // Each code is two letters and may occur once: OICI gives 0x1 | 0x2 = 0x3, while OIOI
            // is refused. An empty text gives 0.
            if (text.starts_with(name.name) && !(flags & name.flag)) {
                flags |= name.flag;
                text.remove_prefix(2);
                known = true;
                break;
            }
        }
        if (!known)
            return std::nullopt;
    }
    return flags;
}

std::optional<std::uint32_t> hexMask(std::string_view text)
{
    // At most eight digits follow 0x, so the mask cannot overflow 32 bits; 0x1F becomes 1 * 16 +
    // 15 = 31.
    if (!text.starts_with("0x") || text.size() < 3 || text.size() > 10)
        return std::nullopt;
    std::uint32_t mask = 0;
    for (char c : text.substr(2)) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0)
            return std::nullopt;
        mask = mask * 16 + static_cast<std::uint32_t>(digit);
    }
    return mask;
}

// "<A|D>;<flags>;0x<mask>;;;<sid>"
std::optional<AccessEntry> accessEntry(std::string_view text)
{
    const std::vector<std::string> parts = SplitAtEvery(text, ';');
    // Five semicolons make six parts; the two between mask and SID have to be empty.
    if (parts.size() != 6 || (parts[0] != "A" && parts[0] != "D") || !parts[3].empty() || !parts[4].empty() || !IsSidText(parts[5]))
        return std::nullopt;
    const std::optional<std::uint8_t> flags = aceFlags(parts[1]);
    const std::optional<std::uint32_t> mask = hexMask(parts[2]);
    if (!flags || !mask)
        return std::nullopt;
    return AccessEntry{parts[0] == "A", *flags, *mask, std::string(parts[5])};
}

}

bool IsSidText(std::string_view text)
{
    if (!text.starts_with("S-1-"))
        return false;
    const std::vector<std::string> parts = SplitAtEvery(text.substr(4), '-');
    // S-1-5-18 leaves 5 and 18 to check; the limit of 16 covers the authority and 15 further
    // numbers.
    return parts.size() <= 16 && std::all_of(parts.begin(), parts.end(), [](const std::string& part) { return allDigits(part); });
}

std::optional<SecurityDescriptor> ParseSecurityDescriptor(std::string_view text)
{
    if (!text.starts_with("O:"))
        return std::nullopt;
    const std::size_t daclAt = text.find("D:");
    if (daclAt == std::string_view::npos)
        return std::nullopt;
    SecurityDescriptor descriptor;
    // The text starts with O:, so D: is found at index 2 or later and this length cannot wrap
    // around.
    descriptor.owner = std::string(text.substr(2, daclAt - 2));
    if (!IsSidText(descriptor.owner))
        return std::nullopt;
    std::string_view entries = text.substr(daclAt + 2);
    if (entries == "NO_ACCESS_CONTROL")
        return descriptor;
    // From here on the list exists even without entries: a bare D: grants nobody access, unlike
    // the absent list returned above.
    descriptor.dacl.emplace();
    while (!entries.empty()) {
        const std::size_t close = entries.find(')');
        if (!entries.starts_with('(') || close == std::string_view::npos)
            return std::nullopt;
        const std::optional<AccessEntry> entry = accessEntry(entries.substr(1, close - 1));
        if (!entry)
            return std::nullopt;
        descriptor.dacl->push_back(*entry);
        entries.remove_prefix(close + 1);
    }
    return descriptor;
}

std::string SecurityDescriptorText(const SecurityDescriptor& descriptor)
{
    std::string text = "O:" + descriptor.owner + "D:";
    if (!descriptor.dacl)
        return text + "NO_ACCESS_CONTROL";
    for (const AccessEntry& entry : *descriptor.dacl) {
        std::string flags;
        for (const AceFlagName& name : AceFlagNames) {
            if (entry.flags & name.flag)
                flags += name.name;
        }
        char mask[16];
        std::snprintf(mask, sizeof mask, "0x%x", entry.mask);
        text += std::string("(") + (entry.allow ? "A" : "D") + ";" + flags + ";" + mask + ";;;" + entry.sid + ")";
    }
    return text;
}
