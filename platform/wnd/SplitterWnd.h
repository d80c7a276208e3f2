#pragma once
// CSplitterWnd: a static splitter. Its client area is cut into rows and columns of cells, each
// cell framed by a border with its pane inside; the program makes each pane as a child of the
// splitter with the id IdFromRowCol gives. Every row but the last takes its ideal size (as
// much of it as is left), the last takes the rest, and split bars lie in the gaps between
// them. The user drags a bar to give the row above (or the column left of) it a new ideal
// size, never below its minimum.

#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Wnd.h"

#include <vector>

class CSplitterWnd : public CWnd {
public:
    enum ESplitType { splitBox, splitBar, splitIntersection, splitBorder };
    static constexpr int kMaxPanes = 16;

    // 1 to 16 rows and columns; the window is a child of the parent with the id.
    BOOL CreateStatic(CWnd* parent, int rows, int columns, DWORD style = WS_CHILD | WS_VISIBLE, UINT id = 0xE900);
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    // The control id of the pane window of a row and column.
    int IdFromRowCol(int row, int column) const;
    CWnd* GetPane(int row, int column) const;

    // An index outside the rows or columns is ignored; negative sizes count as 0.
    void SetRowInfo(int row, int ideal, int minimum);
    // The size the last layout gave the row, and its minimum.
    void GetRowInfo(int row, int& current, int& minimum) const;
    void SetColumnInfo(int column, int ideal, int minimum);
    void GetColumnInfo(int column, int& current, int& minimum) const;

    // Lays the cells out again, moves the panes into them and repaints.
    virtual void RecalcLayout();
    // Draws a split bar, or the border round a cell; the others are not drawn by a static
    // splitter. The rectangle is in client coordinates.
    virtual void OnDrawSplitter(CDC* dc, ESplitType type, const CRect& rect);

    // The thickness of a drawn split bar, how far a bar's handle reaches into the cells beside
    // it, the space between two cells, and the border round each pane inside its cell.
    int m_cxSplitter = 7;
    int m_cySplitter = 7;
    int m_cxBorderShare = 1;
    int m_cyBorderShare = 1;
    int m_cxSplitterGap = 7;
    int m_cySplitterGap = 7;
    int m_cxBorder = 2;
    int m_cyBorder = 2;

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnSize(UINT type, int cx, int cy) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message) override;

private:
    // A row or a column.
    struct TTrack {
        int ideal = 0;
        int minimum = 0;
        int current = 0;
        int start = 0;  // the client coordinate where its cell begins
    };

    // Every track but the last takes its ideal size, as much of it as is left, the last the
    // rest; a gap separates each from the next.
    static void LayOutTracks(std::vector<TTrack>& tracks, int extent, int gap);
    // The bar under the point: the row (or column) above (left of) it, or -1.
    int RowBarAt(CPoint point) const;
    int ColumnBarAt(CPoint point) const;
    CRect CellRect(int row, int column) const;
    CRect RowBarRect(int row, const CRect& client) const;
    CRect ColumnBarRect(int column, const CRect& client) const;

    std::vector<TTrack> m_rows;
    std::vector<TTrack> m_columns;
    // The bar being dragged: a row's or a column's, by the index before it.
    int m_draggedRow = -1;
    int m_draggedColumn = -1;
};
