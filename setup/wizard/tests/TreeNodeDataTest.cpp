#include "setup/wizard/TreeNodeData.h"

#include <gtest/gtest.h>

namespace {

std::string Bytes(std::string_view hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

using Nodes = std::vector<DesignedTreeNode>;

// Trees as the designers' files hold them, each record's fields written out by hand.
TEST(TreeNodeData, EachLayoutReadsItsTreeDepthFirst)
{
    struct Case {
        const char* name;
        TreeNodeText text;
        std::string hex;
        Nodes nodes;
    };
    const std::vector<Case> cases = {
        // Older files: Windows-1252 texts after a length byte, records of 25 bytes and the text.
        {"narrow", TreeNodeText::Windows1252,
            "01000000"
            "1D000000" "00000000" "00000000" "FFFFFFFF" "FFFFFFFF" "00000000" "01000000" "04" "436166E9"
            "1C000000" "00000000" "00000000" "FFFFFFFF" "FFFFFFFF" "00000000" "00000000" "03" "245824",
            {{"Caf\u00e9", {{"$X$", {}}}}}},
        // UTF-16 texts, the same 25 bytes before them.
        {"wide", TreeNodeText::Utf16,
            "01000000" "1D000000" "00000000" "00000000" "FFFFFFFF" "FFFFFFFF" "00000000" "00000000" "02" "41006200",
            {{"Ab", {}}}},
        // A version byte, then records with the expanded image and the enabled flag: a tree of
        // 1 (11 (111), 12) and 2 as a 32-bit designer wrote it.
        {"version 32-bit", TreeNodeText::Utf16,
            "0302000000200000000000000000000000FFFFFFFFFFFFFFFF00000000000000"
            "000200000001013100220000000000000000000000FFFFFFFFFFFFFFFF000000"
            "000000000001000000010231003100240000000000000000000000FFFFFFFFFF"
            "FFFFFF0000000000000000000000000103310031003100220000000000000000"
            "000000FFFFFFFFFFFFFFFF000000000000000000000000010231003200200000"
            "000000000000000000FFFFFFFFFFFFFFFF000000000000000000000000010132"
            "00",
            {{"1", {{"11", {{"111", {}}}}, {"12", {}}}}, {"2", {}}}},
        // The same with 64-bit data.
        {"version 64-bit", TreeNodeText::Utf16,
            "03" "01000000" "26000000" "00000000" "00000000" "FFFFFFFF" "FFFFFFFF" "00000000" "0000000000000000" "00000000" "01" "02"
            "41006200",
            {{"Ab", {}}}},
        {"no nodes", TreeNodeText::Utf16, "00000000", {}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(ReadTreeNodeData(Bytes(each.hex), each.text), each.nodes) << each.name;
}

TEST(TreeNodeData, BytesThatHoldNoWholeTreeGiveNoNodes)
{
    const std::string node = "1D000000" "00000000" "00000000" "FFFFFFFF" "FFFFFFFF" "00000000" "00000000" "04" "436166E9";
    // A chain of nodes each holding the next, `depth` of them.
    const auto chain = [](int depth) {
        std::string hex = "01000000";
        for (int level = 0; level < depth; ++level)
            hex += std::string("1A000000") + "00000000" "00000000" "FFFFFFFF" "FFFFFFFF" "00000000" + (level + 1 < depth ? "01000000" : "00000000") + "01" "41";
        return hex;
    };
    ASSERT_EQ(ReadTreeNodeData(Bytes(chain(64)), TreeNodeText::Windows1252).size(), 1U);
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"a root count only half there", "0100"},
        {"a missing root", "02000000" + node},
        {"bytes after the tree", "01000000" + node + "00"},
        {"a size that disagrees with the text", "01000000" "1E000000" "00000000" "00000000" "FFFFFFFF" "FFFFFFFF" "00000000" "00000000" "04" "436166E9" "00"},
        {"a size beyond the bytes", "01000000" "FF000000" "00000000"},
        {"a negative child count", "01000000" "1D000000" "00000000" "00000000" "FFFFFFFF" "FFFFFFFF" "00000000" "FFFFFFFF" "04" "436166E9"},
        {"a negative root count", "FFFFFFFF"},
        {"nested 65 deep", chain(65)},
    };
    for (const auto& [name, hex] : cases)
        EXPECT_EQ(ReadTreeNodeData(Bytes(hex), TreeNodeText::Windows1252), Nodes()) << name;
}

} // namespace
