#pragma once
// An object's owner and discretionary access list, in the security-descriptor string form
// with numeric SIDs and hexadecimal masks:
//   O:<sid>D:(<A|D>;<flags>;0x<mask>;;;<sid>)...
// flags from OI CI IO NP ID; a NULL access list (everyone may do anything) is
// "D:NO_ACCESS_CONTROL", an empty one (nobody may) "D:".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::uint8_t OBJECT_INHERIT_ACE = 0x1;
inline constexpr std::uint8_t CONTAINER_INHERIT_ACE = 0x2;
inline constexpr std::uint8_t NO_PROPAGATE_INHERIT_ACE = 0x4;
inline constexpr std::uint8_t INHERIT_ONLY_ACE = 0x8;
inline constexpr std::uint8_t INHERITED_ACE = 0x10;

struct AccessEntry {
    bool allow = true;
    std::uint8_t flags = 0;
    std::uint32_t mask = 0;
    std::string sid;

    bool operator==(const AccessEntry&) const = default;
};

struct SecurityDescriptor {
    std::string owner;
    // Nothing: a NULL access list.
    std::optional<std::vector<AccessEntry>> dacl;

    bool operator==(const SecurityDescriptor&) const = default;
};

// "S-1-<authority>-<sub>..." with decimal parts.
bool IsSidText(std::string_view text);
// Nothing for a text that is not of the form above (an unknown entry kind or flag included).
std::optional<SecurityDescriptor> ParseSecurityDescriptor(std::string_view text);
std::string SecurityDescriptorText(const SecurityDescriptor& descriptor);
