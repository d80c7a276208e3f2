#include "platform/win32/RegistryNode.h"

#include "platform/win32/WinError.h"

#include <algorithm>
#include <utility>

namespace {

// Upper case of a Windows-1252 character.
unsigned char upper(unsigned char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return static_cast<unsigned char>(c - 0x20);
    switch (c) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return c;
    }
}

bool isControl(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

} // namespace

int compareRegistryNames(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int difference = upper(static_cast<unsigned char>(a[i])) - upper(static_cast<unsigned char>(b[i]));
        if (difference != 0)
            return difference;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

bool registryNameLess(std::string_view a, std::string_view b)
{
    return compareRegistryNames(a, b) < 0;
}

bool registryNamesEqual(std::string_view a, std::string_view b)
{
    return compareRegistryNames(a, b) == 0;
}

bool isValidRegistryName(std::string_view name)
{
    return std::none_of(name.begin(), name.end(), isControl);
}

bool isValidRegistryKeyPath(const RegistryPath& path, RegistryNameLength length)
{
    return path.size() <= maxRegistryKeyDepth && std::all_of(path.begin(), path.end(), [&](const std::string& name) {
        return length(name) <= maxRegistryKeyNameLength && isValidRegistryName(name);
    });
}

LONG copyRegistryValue(const RegistryValue& value, DWORD* type, BYTE* data, DWORD* size)
{
    if (type)
        *type = value.type;
    if (!size)
        return ERROR_SUCCESS;
    const DWORD room = *size;
    *size = static_cast<DWORD>(value.data.size());
    if (!data)
        return ERROR_SUCCESS;
    if (room < value.data.size())
        return ERROR_MORE_DATA;
    std::copy(value.data.begin(), value.data.end(), data);
    return ERROR_SUCCESS;
}

RegistryNode::RegistryNode(RegistryNameCompare compare)
    : less_{compare}
{
}

RegistryNode::RegistryNode(std::string name, RegistryNameLess less)
    : name_(std::move(name))
    , less_(less)
{
}

RegistryNode::~RegistryNode()
{
    std::vector<RegistryNode> pending = std::move(subkeys_);
    while (!pending.empty()) {
        RegistryNode last = std::move(pending.back());
        pending.pop_back();
        for (RegistryNode& subkey : last.subkeys_)
            pending.push_back(std::move(subkey));
        last.subkeys_.clear();
    }
}

const RegistryNode* RegistryNode::find(const RegistryPath& path) const
{
    const RegistryNode* node = this;
    for (const std::string& name : path) {
        node = node->child(name);
        if (!node)
            return nullptr;
    }
    return node;
}

RegistryNode* RegistryNode::find(const RegistryPath& path)
{
    return const_cast<RegistryNode*>(std::as_const(*this).find(path));
}

RegistryNode& RegistryNode::create(const RegistryPath& path)
{
    RegistryNode* node = this;
    for (const std::string& name : path) {
        auto at = node->subkeys_.begin() + (node->lowerBound(name) - node->subkeys_.cbegin());
        if (at == node->subkeys_.end() || less_.compare(at->name_, name) != 0)
            at = node->subkeys_.insert(at, RegistryNode(name, less_));
        node = &*at;
    }
    return *node;
}

bool RegistryNode::removeSubkey(std::string_view name)
{
    const auto at = lowerBound(name);
    if (at == subkeys_.cend() || less_.compare(at->name_, name) != 0)
        return false;
    subkeys_.erase(at);
    return true;
}

const RegistryValue* RegistryNode::value(std::string_view name) const
{
    const auto at = valueIndex_.find(name);
    return at == valueIndex_.end() ? nullptr : &values_[at->second];
}

void RegistryNode::setValue(std::string_view name, DWORD type, std::vector<BYTE> data)
{
    const auto [at, added] = valueIndex_.try_emplace(std::string(name), values_.size());
    if (added) {
        values_.push_back({std::string(name), type, std::move(data)});
        return;
    }
    values_[at->second].type = type;
    values_[at->second].data = std::move(data);
}

bool RegistryNode::removeValue(std::string_view name)
{
    const auto at = valueIndex_.find(name);
    if (at == valueIndex_.end())
        return false;
    const std::size_t removed = at->second;
    valueIndex_.erase(at);
    values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(removed));
    for (auto& [valueName, position] : valueIndex_) {
        if (position > removed)
            --position;
    }
    return true;
}

std::vector<RegistryNode>::const_iterator RegistryNode::lowerBound(std::string_view name) const
{
    return std::lower_bound(subkeys_.begin(), subkeys_.end(), name,
                            [this](const RegistryNode& node, std::string_view name) { return less_(node.name_, name); });
}

const RegistryNode* RegistryNode::child(std::string_view name) const
{
    const auto at = lowerBound(name);
    return at != subkeys_.end() && less_.compare(at->name_, name) == 0 ? &*at : nullptr;
}
