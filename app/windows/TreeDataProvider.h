#pragma once
// What a CTreeViewEx shows and whom it tells: the provider fills the nodes and hears of clicks,
// double clicks, right clicks and deletions on them, with the two values it gave each node and
// the context the tree was given.

#include "platform/mfc/String.h"

#include <vector>

struct _TREEITEM;
using HTREEITEM = _TREEITEM*;

struct TTreeNode {
    CString text;
    // In the tree's image list, for the normal and the selected state; beyond it, no image.
    int imageIndex = 0;
    int firstValue = 0;
    int secondValue = 0;
    std::vector<TTreeNode> children;
};

class CTreeDataProvider {
public:
    virtual ~CTreeDataProvider() = default;

    virtual void GetTreeNodes(std::vector<TTreeNode>& nodes, void* context) = 0;
    virtual void OnItemDoubleClicked(int first, int second, void* context) {}
    virtual void OnItemClicked(int first, int second, void* context) {}
    virtual void OnItemRightClicked(int first, int second, void* context) {}
    // The point is on the screen.
    virtual void OnItemContextMenu(int first, int second, void* context, HTREEITEM item, int x, int y) {}
    virtual bool CanDeleteItem(int first, int second, void* context) { return false; }
    // After the tree deleted an item the provider agreed to; the tree may be refilled here.
    virtual void OnItemDeleted(void* context) {}
};
