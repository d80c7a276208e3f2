#pragma once
// CTreeViewEx: a tree that keeps no data of its own. It asks its provider for the nodes, shows
// them expanded with a 16 x 16 image strip (white for transparent), and hands clicks, double
// clicks, right clicks and the Delete key back to the provider with the node's two values;
// Ctrl+C copies the text of the selected subtree, indented by tabs.

#include "app/windows/TreeDataProvider.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/TreeCtrl.h"

#include <map>

class CTreeViewEx : public CTreeView {
    DECLARE_DYNCREATE(CTreeViewEx)

public:
    struct TItemData {
        int first = 0;
        int second = 0;
    };

    static constexpr COLORREF kImageMask = RGB(255, 255, 255);
    static constexpr int kImageSize = 16;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Empties the tree and fills it with the provider's nodes; without a provider it stays empty.
    void RebuildTree();
    HTREEITEM InsertNode(const TTreeNode& node, HTREEITEM parent);
    bool HasSelectedItem() const;
    // Deletes the selected item when its provider agrees.
    void DeleteSelectedItem();
    void CopySelectedToClipboard();
    CString GetItemTextTree(HTREEITEM item, const CString& prefix) const;
    // The values of the item, NULL for an item the tree did not fill.
    const TItemData* FindItemData(HTREEITEM item) const;

    CTreeDataProvider* m_provider = nullptr;
    void* m_context = nullptr;
    // 0: no images.
    UINT m_imageListBitmapId = 0;
    bool m_expandAll = true;

protected:
    static constexpr DWORD kTreeStyles = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;

    int OnCreate(LPCREATESTRUCT createStruct) override;
    void OnClick(NMHDR*, LRESULT* result);
    void OnDoubleClick(NMHDR*, LRESULT* result);
    void OnRightClick(NMHDR*, LRESULT* result);
    void OnKeyDown(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()

private:
    // The item under the pointer, selected; NULL when there is none.
    HTREEITEM SelectItemUnderCursor(CPoint* screenPoint);

    CImageList m_images;
    std::map<HTREEITEM, TItemData> m_itemData;
};
