#pragma once
// The tree control: items with a text, an image for the normal and the selected state and a
// value, under the root or another item, expanded or not; an image list of one strip; a
// background colour. Item handles are unique in the process, so a deleted item's handle or
// another tree's is recognised and refused. The tree tells its parent of clicks (NM_CLICK,
// NM_DBLCLK, NM_RCLICK) and keys (TVN_KEYDOWN) before it acts on them, so a click's
// notification comes while the old item is still selected.

#include "platform/gdi/ImageList.h"
#include "platform/wnd/Controls.h"
#include "platform/wnd/Wnd.h"

#include <map>
#include <vector>

inline const HTREEITEM TVI_ROOT = reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x10000));
inline const HTREEITEM TVI_FIRST = reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x0FFFF));
inline const HTREEITEM TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x0FFFE));

inline constexpr UINT TVE_COLLAPSE = 0x0001;
inline constexpr UINT TVE_EXPAND = 0x0002;
inline constexpr UINT TVE_TOGGLE = 0x0003;
inline constexpr int TVSIL_NORMAL = 0;

inline constexpr UINT TVHT_NOWHERE = 0x0001;
inline constexpr UINT TVHT_ONITEMICON = 0x0002;
inline constexpr UINT TVHT_ONITEMLABEL = 0x0004;
inline constexpr UINT TVHT_ONITEMINDENT = 0x0008;
inline constexpr UINT TVHT_ONITEMRIGHT = 0x0020;
inline constexpr UINT TVHT_ONITEM = TVHT_ONITEMICON | TVHT_ONITEMLABEL | 0x0040;

inline constexpr UINT TVN_SELCHANGED = 0U - 400U - 2U;
inline constexpr UINT TVN_KEYDOWN = 0U - 400U - 12U;
inline constexpr UINT TVN_ITEMEXPANDED = 0U - 400U - 6U;

struct NMTVKEYDOWN {
    NMHDR hdr;
    WORD wVKey = 0;
    UINT flags = 0;
};

// The user expanded (TVE_EXPAND) or collapsed (TVE_COLLAPSE) the item.
struct NMTVEXPANDED {
    NMHDR hdr;
    UINT action = 0;
    HTREEITEM item = nullptr;
};

struct TTreeItem {
    HTREEITEM parent = nullptr;  // NULL at the root
    std::vector<HTREEITEM> children;
    CString text;
    int image = 0;
    int selectedImage = 0;
    DWORD_PTR data = 0;
    bool expanded = false;
};

struct TTreeState : CControlState {
    std::map<HTREEITEM, TTreeItem> items;
    std::vector<HTREEITEM> roots;
    HTREEITEM selected = nullptr;
    CImageList images;
    COLORREF background = CLR_NONE;  // the platform's window colour

    // The item of this tree, NULL for any other handle.
    TTreeItem* Find(HTREEITEM item);
    const std::vector<HTREEITEM>& ChildrenOf(HTREEITEM parent) const;
    // The items a user sees, top to bottom: the roots and the children of expanded items.
    std::vector<HTREEITEM> Shown() const;
    // How deep the item lies (0 at the root).
    int Depth(HTREEITEM item) const;
};

class CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)

public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // After is TVI_LAST, TVI_FIRST or a child of the parent; NULL for a parent of another tree.
    HTREEITEM InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(LPCTSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, LPCTSTR text);
    BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
    BOOL Expand(HTREEITEM item, UINT code);
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    BOOL ItemHasChildren(HTREEITEM item) const;
    UINT GetCount() const;
    BOOL SelectItem(HTREEITEM item);
    HTREEITEM GetSelectedItem() const;
    // The item goes with its children.
    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteAllItems();
    // The item at a point of the client area, with TVHT_ flags telling where on it.
    HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;
    // Answers the previous list (NULL the first time); the tree keeps a copy.
    CImageList* SetImageList(CImageList* images, int which);
    COLORREF SetBkColor(COLORREF color);
};

// A view whose window is a tree; like every view it deletes itself when its window goes.
class CTreeView : public CTreeCtrl {
    DECLARE_DYNAMIC(CTreeView)

public:
    CTreeCtrl& GetTreeCtrl() { return *this; }

protected:
    void PostNcDestroy() override { delete this; }
};

// The user selected, expanded or collapsed an item in the toolkit's tree; a new selection
// tells the parent (TVN_SELCHANGED), a new expansion state too (TVN_ITEMEXPANDED).
void UserSelectTreeItem(HWND tree, HTREEITEM item);
void UserExpandTreeItem(HWND tree, HTREEITEM item, bool expanded);
// The tree's notifications of a mouse or key message, sent before it acts on it.
void TreeInputNotifications(HWND tree, UINT message, WPARAM wParam);
