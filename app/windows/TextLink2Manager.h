#pragma once
// CTextLink2Manager: a list of named groups, each a title row over rows of text links with an
// optional mark in front, drawn into a rectangle of its owner window, whose paint, size and
// mouse messages the owner passes on. A link lights up under the mouse (holding the owner's
// capture, with the hand cursor) and reports a click as hint 28 with its id; the icon at the
// right of a title row folds or opens the group; groups fold one by one, the first first,
// while the list does not fit the owner's height, and those folded to fit open again when it
// grows. Groups are measured as they are drawn, each text in the font it is drawn with.

#include "framework/core/Subject.h"
#include "framework/util/IntArray.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/ImageList.h"

#include <memory>
#include <optional>
#include <vector>

class CDC;
class CWnd;

// The collapse icons: two 12 x 12 images on magenta, 0 for an open group and 1 for a folded one.
inline constexpr UINT kCollapseIconsBitmap = 1038;
// The colour of a mark's ground, drawn transparent.
inline constexpr COLORREF kMarkGround = RGB(254, 254, 254);

struct CTextLink2 {
    CString text;
    CRect rect;                // where it was last drawn
    CBitmap* mark = nullptr;   // not owned
    bool hovered = false;
    bool titleEntry = false;   // stands for its group's title: measured, never drawn as a row or clicked
    int group = 0;
    int id = 0;                // reported when clicked
};

class CTextLink2Manager : public CSubject {
public:
    enum ETCollapseState {
        expanded = 0,
        expandedByUser = 1,
        collapsedToFit = 2,
        collapsedByUser = 3,
    };

    struct TGroup {
        CString title;
        int column = 0;
    };

    explicit CTextLink2Manager(CWnd* owner);
    ~CTextLink2Manager() override;

    int AddGroup(const CString& title, int column);
    void AddLink(int group, const CString& text, int id, CBitmap* mark, bool titleEntry);
    // Every link, group and collapse state goes, and the order of the user's openings with them.
    void RemoveAll();
    // NULL: the list draws nothing.
    void SetFont(const CFont* font);
    void Draw(CDC* dc, const CRect& rect);
    // Folds groups until the list fits its owner's client height or none is left to fold.
    void FitToWindow();
    // Folds the first group never touched, else the one the user opened longest ago; false when
    // there is none.
    bool CollapseOneMore();
    int MeasureGroup(CDC* dc, int group);
    int GetTotalHeight();
    void OnLButtonDown(UINT flags, int x, int y);
    void OnMouseMove(UINT flags, int x, int y);

    int GetGroupCount() const { return static_cast<int>(m_groups.size()); }
    int GetLinkCount() const { return static_cast<int>(m_links.size()); }
    const CTextLink2& GetLink(int index) const { return *m_links[static_cast<std::size_t>(index)]; }
    ETCollapseState GetCollapseState(int group) const { return m_collapseStates[static_cast<std::size_t>(group)]; }
    // The collapse icons of the last draw, one per group.
    const std::vector<CRect>& GetHeaderRects() const { return m_headerRects; }
    const CTextLink2* GetHoveredLink() const { return m_hovered; }

    COLORREF m_linkColor = RGB(0, 0, 0);
    COLORREF m_hoverColor = RGB(0, 0, 255);
    COLORREF m_rowColor = RGB(230, 230, 230);
    COLORREF m_titleRowColor = RGB(200, 200, 200);
    COLORREF m_separatorColor = RGB(200, 200, 200);
    int m_separatorHeight = 1;
    // The owner draws the list this far inside its client area on every side.
    int m_ownerMargin = 0;

private:
    bool IsCollapsed(int group) const { return GetCollapseState(group) >= collapsedToFit; }
    void CreateFonts();
    void SelectLinkFont(CDC* dc, const CTextLink2& link);
    int TitleRowHeight() const;
    // A row as DrawLinkRow draws it, in the link's own font.
    int RowHeight(CDC* dc, const CTextLink2& link);
    void DrawLinkRow(CDC* dc, CTextLink2& link, int& ry, int x, int w);
    CTextLink2* HitTestLink(CPoint point) const;
    void RedrawLink(const CTextLink2* link);

    std::vector<std::unique_ptr<CTextLink2>> m_links;
    std::vector<TGroup> m_groups;
    CTextLink2* m_hovered = nullptr;
    CWnd* m_owner;
    std::optional<CFont> m_baseFont;
    CFont m_hoverFont;
    CFont m_boldFont;
    CFont m_boldUnderlinedFont;
    bool m_fontsMade = false;
    CImageList m_icons;
    std::vector<ETCollapseState> m_collapseStates;
    std::vector<CRect> m_headerRects;
    // Groups the user opened, the latest first.
    CIntArray m_expansionOrder;
};
