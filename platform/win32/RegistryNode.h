#pragma once
// The in-memory tree of one registry root: keys with their values in creation order
// and their subkeys in case-insensitive name order.

#include "platform/win32/WinTypes.h"

#include <string>
#include <string_view>
#include <vector>

using RegistryPath = std::vector<std::string>;

// Key and value names compare without regard to case (Windows-1252 letters), keeping
// the case they were created with.
int compareRegistryNames(std::string_view a, std::string_view b);
bool registryNameLess(std::string_view a, std::string_view b);
bool registryNamesEqual(std::string_view a, std::string_view b);
// A name may hold any byte but a control character.
bool isValidRegistryName(std::string_view name);

struct RegistryValue {
    std::string name;
    DWORD type = 0;
    std::vector<BYTE> data;
};

class RegistryNode {
public:
    RegistryNode() = default;
    explicit RegistryNode(std::string name);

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

private:
    std::vector<RegistryNode>::const_iterator lowerBound(std::string_view name) const;
    const RegistryNode* child(std::string_view name) const;

    std::string name_;
    std::vector<RegistryValue> values_;
    std::vector<RegistryNode> subkeys_;
};
