// Designed tree nodes: any bytes read as either text form give valid UTF-8 texts, at most one
// node for every 25 bytes (the smallest record).

#include "fuzz/FuzzSupport.h"
#include "setup/base/Utf8.h"
#include "setup/wizard/TreeNodeData.h"

namespace {

std::size_t CheckedTreeNodes(const std::vector<DesignedTreeNode>& nodes)
{
    std::size_t count = 0;
    for (const DesignedTreeNode& node : nodes) {
        FUZZ_CHECK(SanitizeUtf8(node.text) == node.text);
        count += 1 + CheckedTreeNodes(node.children);
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const TreeNodeText text : {TreeNodeText::Windows1252, TreeNodeText::Utf16})
        FUZZ_CHECK(CheckedTreeNodes(ReadTreeNodeData(bytes, text)) <= size / 25);
    return 0;
}
