#pragma once
// CSimpleGridBase: an owner-drawn table of header rows, an optional row-header column and data
// cells, edited one cell at a time in one in-place edit control laid over the cell. The grid
// holds no data: a derived grid gives the counts, texts and colours and stores an edited text
// (SetCellText), and repaints what that changed; the grid itself never repaints after a commit.
// Every paint lays the columns out again and rebuilds the map of cell rectangles that clicks
// and the editor use, in the view's logical coordinates (headers scroll with the data).

#include "framework/ui/SimpleGridEditCtrl.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/wnd/ScrollView.h"

#include <map>
#include <vector>

class CSimpleGridBase : public CScrollView {
public:
    // -1 stands for no cell.
    static constexpr int kNoCell = -1;
    // Rows and columns each fit in 16 bits; a grid shows and edits at most this many of each.
    static constexpr int kMaxCells = 0xFFFF;
    // The text colour a cell has when its grid gives none.
    static constexpr COLORREF kNoColor = static_cast<COLORREF>(-2);
    // The row in the high 16 bits, the column in the low 16.
    static int MakeCellId(int row, int column);
    static void SplitCellId(int id, int& row, int& column);

    CSimpleGridBase();

    virtual int GetHeaderRowCount() { return 1; }
    virtual int HasRowHeaders() { return 1; }
    virtual int GetRowCount() = 0;
    virtual int GetColumnCount() = 0;
    // TRUE when the column has a fixed width, given in inches.
    virtual bool GetFixedColumnWidth(int column, double& inches) { return false; }
    virtual void GetRowHeaderText(int row, CString& text) = 0;
    virtual void GetColumnHeaderText(int column, CString& text) = 0;
    virtual void GetCellText(int row, int column, CString& text) = 0;
    // The colour comes in as kNoColor; a grid may replace it.
    virtual void GetCellTextColor(int row, int column, COLORREF& color) {}
    virtual bool IsDimmedText(const CString& text) { return false; }
    // Validates and stores an edited text; a refusal answers false with the reason in message.
    virtual bool SetCellText(int row, int column, const CString& text, CString& message) { return true; }

    void OnDraw(CDC* dc) override;
    void OnInitialUpdate() override;

    // TRUE when nothing is being edited any more; a refused text keeps the editor open and its
    // reason is shown in a message box.
    bool CommitEdit();
    void CancelEdit();
    // Tab: the next cell, or with Shift held the one before, across row ends.
    void MoveToNextCell();
    // An arrow key: the neighbouring cell, or nothing at all at the table's edge.
    void MoveByArrow(UINT key);
    void BeginEdit(int cellId);
    int HitTestCell(int x, int y) const;

    // The editor is open over the current cell.
    bool IsEditing() const { return m_editing; }
    int GetCurrentCell() const { return m_currentCell; }
    int GetHighlightedRow() const { return m_highlightedRow; }
    int GetHeaderRowHeight() const { return m_headerRowHeight; }
    int GetDataRowHeight() const { return m_dataRowHeight; }
    int GetRowHeaderWidth() const { return m_rowHeaderWidth; }
    const std::map<int, CRect>& GetCellRects() const { return m_cellRects; }
    CSimpleGridEditCtrl& GetEditCtrl() { return m_edit; }

    // The cumulative fraction of the available width at each column's right edge; none when
    // there is no width or the device has no resolution.
    std::vector<double> ComputeColumnFractions(CDC* dc, int availableWidth);

    // Set by the owner after construction: no click opens the editor.
    BOOL m_readOnly = FALSE;

protected:
    int OnCreate(LPCREATESTRUCT createStruct) override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnLButtonDown(UINT flags, CPoint point) override;
    int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message) override;

private:
    void CreateGdiObjects();
    void DrawCell(CDC* dc, const CRect& cell, const CRect& client, const CString& text, CRect* drawn, COLORREF color);
    void InvalidateRow(int row);
    void EndEditing();
    // Counts as the grid can hold them: negative ones as 0, at most kMaxCells.
    int RowCount();
    int ColumnCount();

    COLORREF m_headerFillColor = RGB(225, 225, 225);
    COLORREF m_cellFillColor = RGB(255, 255, 255);
    COLORREF m_highlightFillColor = RGB(240, 240, 255);
    COLORREF m_headerBorderColor = RGB(100, 100, 100);
    COLORREF m_cellBorderColor = RGB(200, 200, 200);
    COLORREF m_dimmedTextColor = RGB(180, 180, 180);
    CFont m_boldFont;
    CFont m_normalFont;
    CBrush m_headerBrush;
    CBrush m_cellBrush;
    CBrush m_highlightBrush;
    CPen m_headerPen;
    CPen m_cellPen;
    int m_headerRowHeight = 0;
    int m_dataRowHeight = 0;
    int m_rowHeaderWidth = 0;
    int m_textInset = 2;
    // Ordered by id, so that the cell a shared border pixel opens is always the same.
    std::map<int, CRect> m_cellRects;
    CSimpleGridEditCtrl m_edit;
    bool m_editing = false;
    int m_currentCell = kNoCell;
    int m_highlightedRow = -1;
    // Set while a refused text's message is shown, so that the focus the box takes does not
    // ask again.
    bool m_showingRefusal = false;
};
