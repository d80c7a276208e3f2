/*
 * Decodes the binary node list of a designed tree view into nested DesignedTreeNode values.
 * DesignedTreeNodes picks the property and with it the text encoding; ReadTreeNodeData then runs a
 * NodeReader over the bytes, trying the candidate layouts until one fits. The reader moves a
 * single position, at_, forward through the records, parents before their children. A mismatch in
 * size, count or depth fails the whole read, so a partly read tree is dropped.
 */
#include "setup/wizard/TreeNodeData.h"

#include "setup/base/CodePage.h"
#include "setup/base/Utf8.h"
#include "setup/wizard/FormComponent.h"

#include <array>
#include <cstdint>
#include <optional>

namespace {

// Bounds the recursion of readNodes, whose depth is set by the data.
constexpr int kDeepestNesting = 64;

struct NodeRecordLayout {
    bool versionByte;         // a byte before the root count
    std::size_t countAt;      // the child count's place in the record
    std::size_t textLengthAt; // the text's length byte; the text follows it
};

// ImageIndex, SelectedIndex, StateIndex, OverlayIndex, Data, Count, text; the later layouts
// add ExpandedIndex and Enabled, one with 32-bit and one with 64-bit Data.
constexpr NodeRecordLayout kNarrowLayout{false, 20, 24};
// Tried in this order. For the text "Root" the three record sizes are 24 + 1 + 8 = 33, 29 + 1 + 8
// = 38 and 33 + 1 + 8 = 42, which helps to tell the layouts apart.
constexpr std::array<NodeRecordLayout, 3> kWideLayouts{{{false, 20, 24}, {true, 24, 29}, {true, 28, 33}}};

std::int32_t Int32At(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    // Lowest byte first: 21 00 00 00 in hex gives 33. The step through unsigned char keeps a byte
    // above 0x7F from spreading its sign. The caller must have checked that four bytes are there.
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return static_cast<std::int32_t>(value);
}

class NodeReader {
public:
    NodeReader(std::string_view bytes, const NodeRecordLayout& layout, TreeNodeText text)
        : bytes_(bytes), layout_(layout), unit_(text == TreeNodeText::Utf16 ? 2 : 1), text_(text)
    {
    }

    std::optional<std::vector<DesignedTreeNode>> readAll()
    {
        at_ = layout_.versionByte ? 1 : 0;
        std::int32_t roots = 0;
        std::vector<DesignedTreeNode> nodes;
        // Leftover bytes count as failure, which rejects a layout that fits just the beginning.
        if (!readInt32(roots) || !readNodes(roots, 0, nodes) || at_ != bytes_.size())
            return std::nullopt;
        return nodes;
    }

private:
    // A value that is not negative.
    bool readInt32(std::int32_t& value)
    {
        if (bytes_.size() < at_ + 4)
            return false;
        value = Int32At(bytes_, at_);
        at_ += 4;
        return value >= 0;
    }

    bool readNodes(std::int32_t count, int depth, std::vector<DesignedTreeNode>& nodes)
    {
        // Roots have depth 0, so nodes may sit at depths 0 to 63; a leaf at 63 still passes
        // because its count is 0.
        if (count > 0 && depth >= kDeepestNesting)
            return false;
        for (std::int32_t i = 0; i < count; ++i) {
            std::int32_t recordSize = 0;
            if (!readInt32(recordSize))
                return false;
            const auto size = static_cast<std::size_t>(recordSize);
            // Ensures that the length byte, and the child count before it, lie inside the record
            // before they are read. at_ is not past the end here, so the subtraction cannot wrap.
            if (size <= layout_.textLengthAt || bytes_.size() - at_ < size)
                return false;
            const std::string_view record = bytes_.substr(at_, size);
            at_ += size;
            const auto length = static_cast<std::size_t>(static_cast<unsigned char>(record[layout_.textLengthAt]));
            const std::int32_t children = Int32At(record, layout_.countAt);
            // The length byte counts characters, not bytes: a UTF-16 text takes two bytes for each
            // unit.
            if (size != layout_.textLengthAt + 1 + length * unit_ || children < 0)
                return false;
            // The reference stays valid through the recursion, which grows node.children and not
            // this vector.
            DesignedTreeNode& node = nodes.emplace_back();
            node.text = textOf(record.substr(layout_.textLengthAt + 1));
            if (!readNodes(children, depth + 1, node.children))
                return false;
        }
        return true;
    }

    std::string textOf(std::string_view bytes) const
    {
        if (text_ == TreeNodeText::Windows1252)
            return CodePageToText(bytes, 1252);
        return Utf16LeBytesToUtf8(bytes);
    }

    std::string_view bytes_;
    NodeRecordLayout layout_;
    std::size_t unit_;
    TreeNodeText text_;
    std::size_t at_ = 0;
};

} // namespace

std::vector<DesignedTreeNode> ReadTreeNodeData(std::string_view bytes, TreeNodeText text)
{
    if (text == TreeNodeText::Windows1252)
        return NodeReader(bytes, kNarrowLayout, text).readAll().value_or(std::vector<DesignedTreeNode>());
    for (const NodeRecordLayout& layout : kWideLayouts)
        if (std::optional<std::vector<DesignedTreeNode>> nodes = NodeReader(bytes, layout, text).readAll())
            return *nodes;
    return {};
}

std::vector<DesignedTreeNode> DesignedTreeNodes(const FormComponent& tree)
{
    // If this property exists it decides alone: bytes that cannot be read give no nodes, and
    // Items.Data is not tried.
    if (const std::optional<std::string> wide = tree.property("Items.NodeData"))
        return ReadTreeNodeData(*wide, TreeNodeText::Utf16);
    return ReadTreeNodeData(tree.property("Items.Data").value_or(""), TreeNodeText::Windows1252);
}
