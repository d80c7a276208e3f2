#pragma once
// CPropertyCtrl2: the scrolling window that shows property items and runs their edit cycle.
// It lays the items out, paints them through one off-screen bitmap, passes the mouse to the
// item under it, moves the selection with Tab, and commits or cancels the one open editor,
// showing a refused value's message in its error tip. Values are the items' own business.
// It observes the items it shows and tells its own observers (hint 13) after one changed.
// The grid owns none of its items; its owner detaches it from them before either goes.
//
// The boundary between the labels and the values can be dragged (the cursor shows it); a
// label or value that is cut shows its whole text in a tip when the pointer rests on it.

#include "framework/core/Observer.h"
#include "framework/core/Subject.h"
#include "framework/properties/PropertyGrid.h"
#include "framework/ui/GridGlyphs.h"
#include "framework/ui/PropertyGridEditorHost.h"
#include "framework/util/IntArray.h"
#include "platform/gdi/FontEx.h"
#include "platform/gdi/ImageList.h"
#include "platform/wnd/ScrollView.h"
#include "platform/wnd/ToolTipCtrl.h"

#include <vector>

struct TPropertyLayout;

class CPropertyCtrl2 : public CScrollView, public CSubject, public CObserver, public CPropertyGrid {
public:
    CPropertyCtrl2();
    ~CPropertyCtrl2() override;

    // The grid becomes the owner of the item and of its children; NULL is ignored.
    void AddItem(CPropertyItem2* item);
    // Forgets every item and the selection; the grid stays attached to them.
    void RemoveAllItems();
    // RemoveAllItems, and both id lists emptied.
    void RemoveAll();
    void DetachFromItems();
    // 1, 2 or 3; any other scheme keeps the colours as they are.
    void SetColorScheme(int scheme);
    BOOL SetGroupImageList(UINT bitmapId, int iconWidth, COLORREF transparent);

    // TRUE when no edit is pending any more; a refused value keeps its editor open and shows
    // the message in the error tip.
    BOOL CommitEdit();
    void CancelEdit();
    // Tab: to the next visible item (Shift held: the one before), opening its editor.
    void MoveToNextItem();
    // An in-place editor lost the focus to that window: commits unless it went to the grid.
    BOOL OnEditorFocusLost(CWnd* newFocus);

    // Highlights the item (it becomes the selected item) without opening its editor.
    void SelectItem(CPropertyItem2* item);

    const std::vector<CPropertyItem2*>& GetVisibleItems() const { return m_visibleItems; }
    CPropertyItem2* GetSelectedItem() const { return m_selectedItem; }
    CPropertyItem2* GetEditingItem() const { return m_editingItem; }
    BOOL IsErrorTipShown() const { return m_tipShown; }
    CToolTipCtrl& GetErrorTip() { return m_errorTip; }
    // The tip of a cut text under the pointer.
    CToolTipCtrl& GetTextTip() { return m_textTip; }
    const CFont& GetNarrowFont() const { return m_narrowFont; }
    int GetColorScheme() const { return m_colorScheme; }

    const CFont& GetFont() const override { return m_textFont; }
    const CFont& GetGroupFont() const override { return m_titleFont; }
    COLORREF GetGroupColor1() const override { return m_headerColor1; }
    COLORREF GetGroupColor2() const override { return m_headerColor2; }
    COLORREF GetGroupTitleColor() const override { return m_titleTextColor; }
    COLORREF GetGroupBackColor() const override { return m_backgroundTop; }
    BOOL HasHeaderLines() const override { return m_drawHeaderLines; }
    COLORREF GetHeaderLineColor() const override { return m_lineColor; }
    BOOL CanCollapseGroups() const override { return m_showExpandGlyphs; }
    int GetGroupIconSize() const override { return m_groupIcons.IsEmpty() ? 0 : m_groupIconWidth; }
    int GetIndent() const override { return m_indent; }
    int GetRowGap() const override { return m_gap; }
    CPoint GetScrollPosition() const override { return GetDeviceScrollPosition(); }
    using CWnd::GetClientRect;
    CRect GetClientRect() const override;
    void InvalidateItemRect(const CRect& rect) override;
    void Invalidate() override { CWnd::Invalidate(TRUE); }
    void UpdateScrollSizes() override;
    BOOL IsItemHidden(const CPropertyItem2* item) const override;
    void DrawExpandGlyph(CDC* dc, BOOL collapsed, int x, int y) override;
    void DrawGroupIcon(CDC* dc, int index, int x, int y) override;
    void SetIBeamCursor() override;
    CPropertyEditorHost& GetEditorHost() override { return m_editorHost; }

    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;
    void OnDraw(CDC* dc) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    int m_margin = 5;
    int m_gap = 4;
    int m_indent = 15;
    double m_valueColumnRatio = 0.6;
    BOOL m_drawRightBorder = TRUE;
    COLORREF m_backgroundTop = RGB(230, 230, 255);
    COLORREF m_backgroundBottom = RGB(230, 255, 230);
    COLORREF m_headerColor1 = RGB(204, 236, 255);
    COLORREF m_headerColor2 = RGB(204, 236, 255);
    COLORREF m_lineColor = RGB(0, 0, 255);
    COLORREF m_titleTextColor = RGB(0, 0, 128);
    COLORREF m_bandColor = RGB(204, 255, 255);
    BOOL m_drawHeaderLines = FALSE;
    // Set when a caller chose the background colours: the colour scheme leaves them alone.
    BOOL m_customBackground = FALSE;
    BOOL m_showExpandGlyphs = TRUE;
    // Items with these ids are not shown; when the show-only list has ids, only the items
    // with one of them (or with a child that has one) are.
    CIntArray m_hiddenIds;
    CIntArray m_showOnlyIds;

protected:
    int OnCreate(LPCREATESTRUCT createStruct) override;
    BOOL OnEraseBkgnd(CDC* dc) override { return TRUE; }
    void OnSize(UINT type, int cx, int cy) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override { OnLButtonDown(flags, point); }
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message) override;
    void OnTimer(UINT_PTR id) override;
    LRESULT OnMouseLeave(WPARAM, LPARAM);
    void OnChar(UINT ch, UINT repeatCount, UINT flags) override;
    // A dropped list keeps the wheel wherever the pointer is, as a dropped list of the platform does.
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void OnListSelChange();

    DECLARE_MESSAGE_MAP()

private:
    // Lets the first hint 13 through while suppressing, and refuses the others.
    class CNotificationGuard {
    public:
        void Suppress() { m_suppressing = true; }
        void End() { m_suppressing = m_passedOne = false; }
        bool Pass();

    private:
        bool m_suppressing = false;
        bool m_passedOne = false;
    };

    void RebuildVisibleList(bool setOwner);
    void SetOwnerOfAll();
    bool AnyItemDependsOn(const CPropertyItem2* master) const;
    TPropertyLayout LayOut(CDC* dc) const;
    void ApplyColorScheme();
    void LoadGlyphs();
    void Deselect();
    CPropertyItem2* VisibleItemAt(CPoint contentPoint) const;
    void ShowErrorTip(const CString& text);
    void HideErrorTip();
    // Near the boundary of a row's label and value (content coordinates).
    bool IsOnDivider(CPoint content) const;
    // The text under the pointer becomes the one its tip waits for when it is cut; none hides
    // the tip.
    void RestOn(CPoint content);
    void HideTextTip();
    void ForgetRestingText();

    std::vector<CPropertyItem2*> m_topItems;
    std::vector<CPropertyItem2*> m_visibleItems;
    CPropertyItem2* m_editingItem = nullptr;
    CPropertyItem2* m_selectedItem = nullptr;
    CFontEx m_titleFont;
    CFontEx m_textFont;
    CFontEx m_narrowFont;
    int m_colorScheme = 1;
    UINT m_glyphBitmap = kGlyphStripDefault;
    CImageList m_glyphs;
    CImageList m_groupIcons;
    int m_groupIconWidth = 0;
    CToolTipCtrl m_errorTip;
    BOOL m_tipShown = FALSE;
    bool m_draggingDivider = false;
    CToolTipCtrl m_textTip;
    CString m_restingText;
    CRect m_restingRoom;
    CNotificationGuard m_guard;
    CPropertyGridEditorHost m_editorHost{*this};
};
