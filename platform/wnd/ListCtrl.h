#pragma once
// The list view in its report style: columns with a heading and a width, rows of texts (the
// item's text and its subitems' below the later columns), and the extended
// styles the owner sets (kept as set; the layer draws every list view double-buffered anyway).

#include "platform/wnd/Controls.h"
#include "platform/wnd/Wnd.h"

#include <vector>

inline constexpr DWORD LVS_REPORT = 0x0001;
inline constexpr DWORD LVS_EX_GRIDLINES = 0x00000001;
inline constexpr DWORD LVS_EX_FULLROWSELECT = 0x00000020;
inline constexpr DWORD LVS_EX_DOUBLEBUFFER = 0x00010000;

struct TListViewColumn {
    CString heading;
    int width = 0;
};

struct TListViewState : CControlState {
    std::vector<TListViewColumn> columns;
    std::vector<std::vector<CString>> rows;  // each as long as the columns, at least one
    DWORD extendedStyle = 0;
};

class CListCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Each answers the new index, or -1 for an index beyond the columns or rows.
    int InsertColumn(int column, LPCTSTR heading, int width);
    int InsertItem(int item, LPCTSTR text);
    int GetColumnCount() const;
    CString GetColumnHeading(int column) const;
    BOOL SetItemText(int item, int subItem, LPCTSTR text);
    CString GetItemText(int item, int subItem) const;
    int GetItemCount() const;
    BOOL DeleteAllItems();
    DWORD GetExtendedStyle() const;
    // Answers the previous extended styles.
    DWORD SetExtendedStyle(DWORD styles);
};
