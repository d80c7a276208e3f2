#pragma once
// The nodes a tree view was designed with, as its dialog file keeps them in a binary
// property: "Items.NodeData" with UTF-16 texts or the older "Items.Data" with Windows-1252
// texts. The bytes hold the number of root nodes, then every node depth first as a record:
// its size, its image indexes, data and child count, and its text behind a length byte. The
// UTF-16 form comes in three record layouts (the later two behind a version byte); the one
// that reads the bytes exactly, every record's size agreeing with its text, is taken.

#include <string>
#include <string_view>
#include <vector>

class FormComponent;

struct DesignedTreeNode {
    std::string text;
    std::vector<DesignedTreeNode> children;
    bool operator==(const DesignedTreeNode&) const = default;
};

enum class TreeNodeText { Windows1252, Utf16 };

// The nodes; none for bytes that hold no whole tree (nested deeper than 64 levels too).
std::vector<DesignedTreeNode> ReadTreeNodeData(std::string_view bytes, TreeNodeText text);
// The designed nodes of a tree view component.
std::vector<DesignedTreeNode> DesignedTreeNodes(const FormComponent& tree);
