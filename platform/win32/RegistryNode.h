#pragma once
// The in-memory tree of one registry root: keys with their values in creation order
// and their subkeys in case-insensitive name order.

#include "platform/win32/WinTypes.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

using RegistryPath = std::vector<std::string>;

// The limits Windows sets: deeper paths and longer key names are refused.
inline constexpr std::size_t maxRegistryKeyDepth = 512;
inline constexpr std::size_t maxRegistryKeyNameLength = 255;

// Key and value names compare without regard to case, keeping the case they were created
// with. The design program's rule (the default) compares Windows-1252 letters; a store may
// be given another rule (see RegistryConventions.h).
int compareRegistryNames(std::string_view a, std::string_view b);
bool registryNameLess(std::string_view a, std::string_view b);
bool registryNamesEqual(std::string_view a, std::string_view b);
// A name may hold any byte but a control character.
bool isValidRegistryName(std::string_view name);

// Negative, zero or positive, as `a` orders before, with or after `b`.
using RegistryNameCompare = int (*)(std::string_view a, std::string_view b);
// The characters of a name, as the length limit counts them.
using RegistryNameLength = std::size_t (*)(std::string_view name);
inline std::size_t registryNameBytes(std::string_view name) { return name.size(); }

// Valid names, none longer than the limit, no deeper than the limit.
bool isValidRegistryKeyPath(const RegistryPath& path, RegistryNameLength length = registryNameBytes);

struct RegistryNameLess {
    using is_transparent = void;
    RegistryNameCompare compare = compareRegistryNames;
    bool operator()(std::string_view a, std::string_view b) const { return compare(a, b) < 0; }
};

struct RegistryValue {
    std::string name;
    DWORD type = 0;
    std::vector<BYTE> data;
};

// A value's type and data as RegQueryValueEx hands them out: each out-parameter only when
// given; without `data` only the size; a size too small gives ERROR_MORE_DATA and the size
// needed.
LONG copyRegistryValue(const RegistryValue& value, DWORD* type, BYTE* data, DWORD* size);

class RegistryNode {
public:
    RegistryNode() = default;
    // A root whose names compare by `compare`; every key created below it does the same.
    explicit RegistryNode(RegistryNameCompare compare);
    // Frees the subtree level by level, so that no depth can exhaust the stack.
    ~RegistryNode();
    RegistryNode(RegistryNode&&) noexcept = default;
    RegistryNode& operator=(RegistryNode&&) noexcept = default;
    RegistryNode(const RegistryNode&) = delete;
    RegistryNode& operator=(const RegistryNode&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<RegistryValue>& values() const { return values_; }
    const std::vector<RegistryNode>& subkeys() const { return subkeys_; }

    const RegistryNode* find(const RegistryPath& path) const;
    RegistryNode* find(const RegistryPath& path);
    // Finds the key at `path`, creating whatever is missing on the way.
    RegistryNode& create(const RegistryPath& path);
    bool removeSubkey(std::string_view name);

    const RegistryValue* value(std::string_view name) const;
    // Replaces an existing value in its place, or appends a new one.
    void setValue(std::string_view name, DWORD type, std::vector<BYTE> data);
    bool removeValue(std::string_view name);

    RegistryNameCompare nameCompare() const { return less_.compare; }

private:
    RegistryNode(std::string name, RegistryNameLess less);

    std::vector<RegistryNode>::const_iterator lowerBound(std::string_view name) const;
    const RegistryNode* child(std::string_view name) const;

    std::string name_;
    RegistryNameLess less_;
    std::vector<RegistryValue> values_;
    std::map<std::string, std::size_t, RegistryNameLess> valueIndex_{less_}; // name -> position in values_
    std::vector<RegistryNode> subkeys_;
};
