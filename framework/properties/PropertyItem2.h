#pragma once
// CPropertyItem2: one row of the property grid (a label with a value, a group of rows or a
// line of text). It measures and draws itself, takes the mouse and keys the grid passes on,
// opens and ends its in-place edit, reads and writes its value as text and number, and tells
// its page (hint 13) when the user changed it; code that sets a value never notifies.
// Every item can be given value limits and visibility dependencies on other items.
//
// Rectangles and mouse points are in the grid's content coordinates.

#include "framework/core/Subject.h"
#include "framework/properties/PropertyItemValueLimit.h"
#include "framework/util/IntArray.h"
#include "platform/mfc/PointSizeRect.h"
#include "platform/mfc/String.h"

class CDC;
class CPropertyGrid;
class CPropertyItem2;

// The item is shown only while the master's integer value is one of the values.
struct TPropItem2Dependency {
    CPropertyItem2* master = nullptr;
    CIntArray values;
};

class CPropertyItem2 : public CSubject {
public:
    CPropertyItem2() = default;
    ~CPropertyItem2() override = default;
    CPropertyItem2(const CPropertyItem2&) = delete;
    CPropertyItem2& operator=(const CPropertyItem2&) = delete;

    // The row height for a row of that width whose value column starts at splitX; 0 without a grid.
    virtual int Measure(CDC* dc, int width, int splitX) = 0;
    virtual void Draw(CDC* dc, const CRect& row, int splitX) = 0;
    // TRUE when the item set the mouse cursor.
    virtual BOOL OnMouseMove(UINT flags, int x, int y) { return FALSE; }
    // TRUE when an in-place edit started.
    virtual BOOL OnLButtonDown(UINT flags, int x, int y) { return FALSE; }
    // TRUE when an in-place editor was opened.
    virtual BOOL BeginEdit() { return FALSE; }
    virtual BOOL EndEdit(BOOL commit, int unused) { return TRUE; }
    virtual int GetChildCount() const { return 0; }
    virtual CPropertyItem2* GetChild(int index) const { return nullptr; }
    virtual BOOL IsExpanded() const { return TRUE; }
    // Repaints the value cell.
    virtual void Invalidate(BOOL selected);
    virtual CString GetLabel() const { return m_label; }
    virtual CString GetHelpText() const { return m_helpText; }
    // The value as the user reads it.
    virtual CString GetValueText() const { return CString(); }
    virtual void SetValueText(const CString& text) {}
    // The number the value limits check.
    virtual double GetDoubleValue() const { return 0.0; }
    // The value in its stored text form.
    virtual CString GetValueString() const { return GetValueText(); }
    virtual void SetValueString(const CString& text) { SetValueText(text); }
    // Checks the text being edited before its number is taken.
    virtual BOOL CheckEditText(CString& message) { return TRUE; }
    // The space bar on the selected row.
    virtual void Toggle() {}
    // TRUE when the Tab moved between fields of the item's own editor.
    virtual BOOL TabWithinEdit(BOOL backward) { return FALSE; }
    // TRUE when the item opened its editor positioned for a Tab arrival.
    virtual BOOL BeginEditFromTab(BOOL backward) { return FALSE; }
    // The value that visibility dependencies compare.
    virtual int GetIntValue() const { return 0; }
    // The first limit that refuses the value answers FALSE with its message; message may be NULL.
    virtual BOOL ValidateValue(double value, CString* message) const;
    // The one-line text the item drew at the point (content coordinates), whole, and the room it
    // was drawn in; FALSE where it drew none. By default the label left of the value cell and
    // the value text inside it.
    virtual BOOL GetShownTextAt(CPoint point, CString& text, CRect& room) const;

    void AddDependency(const TPropItem2Dependency& dependency) { m_dependencies.Add(dependency); }
    // Each call adds a dependency of its own, and all of them must hold.
    void AddDependencyValue(CPropertyItem2* master, int value);
    BOOL DependsOn(const CPropertyItem2* master) const;
    // Hidden by the hidden flag, or by a dependency whose master holds none of its values.
    BOOL IsHiddenByMasters() const;

    void AddValueLimit(double limit, int isMaximum, int mayEqual);
    void AddValueLimitRef(CPropertyItem2* reference, int isMaximum, int mayEqual);
    // The item owns the limit from now on.
    void AddCustomValueLimit(std::unique_ptr<CPropertyItemValueLimit> limit) { m_limits.Add(std::move(limit)); }
    void RemoveValueLimits() { m_limits.RemoveAll(); }

    // Commits the edit as the grid does: the edited text must pass CheckEditText and its number
    // ValidateValue, then EndEdit(TRUE). FALSE with the message leaves the edit open.
    BOOL CommitEdit(CString& message);

    // The value cell as last drawn (empty for items without one).
    const CRect& GetValueRect() const { return m_valueRect; }

    // Set by the grid that shows the item, and by the code that builds its page.
    CPropertyGrid* m_owner = nullptr;
    CRect m_rowRect;            // where a group last drew the item
    BYTE m_selected = 0;
    BYTE m_indented = 0;
    BYTE m_helpSuppressed = 0;
    BYTE m_hidden = 0;
    CString m_helpText = "Helpless!";
    int m_id = -1;
    double m_splitRatio = -1.0; // > 0: a group starts this item's value column at that share of the row

protected:
    explicit CPropertyItem2(const CString& label) : m_label(label) {}

    void NotifyValueChanged();
    // Content coordinates to the grid's client coordinates.
    CRect ToClient(const CRect& rect) const;
    // The height of the text laid out in the grid's font over that width.
    int MeasureInGridFont(CDC* dc, const CString& text, int width, UINT format) const;
    // Rows with a value column: one line of the label; 0 without a grid or with the split outside 0..width.
    int MeasureValueRow(CDC* dc, int width, int splitX) const;
    // Selects the grid's font and transparent text, draws the label left of the split and frames
    // and fills the value cell right of it. FALSE, drawing nothing, without a grid or with the
    // split outside the row.
    BOOL DrawLabelAndCell(CDC* dc, const CRect& row, int splitX, COLORREF frame, COLORREF fill);
    // Frames the value cell with a one-pixel pen and fills it.
    void FrameValueCell(CDC* dc, COLORREF frame, COLORREF fill) const;
    // The value text on one line in the cell, inset 2 pixels, up to the given right edge.
    void DrawCellText(CDC* dc, int right, const CString& text, UINT extraFormat) const;
    // The room DrawCellText draws in.
    CRect CellTextRect(int right) const;
    // GetShownTextAt for a label left of the value cell and a value text up to the right edge.
    BOOL ShownLabelOrValueAt(CPoint point, const CString& value, int valueRight, CString& text, CRect& room) const;

    CString m_label;
    CRect m_valueRect;

private:
    CArray<TPropItem2Dependency> m_dependencies;
    TPropItemValueLimitArray m_limits;
};
