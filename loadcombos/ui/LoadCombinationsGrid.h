#pragma once
// CLoadCombinationsGrid: one set of stored load combinations as an editable table, a row per
// combination: its name, then a column per load source the set's form shows. Factors show as
// the text form writes them, "0" (dim) for none. With a reference set (the stored set a working
// copy came from) every cell that differs from the combination at the same position there is
// drawn in blue.

#include "framework/ui/SimpleGridBase.h"
#include "loadcombos/LoadSource.h"

#include <map>
#include <vector>

class CPersistedLoadCombination;
class CPersistedLoadCombinationSet;

class CLoadCombinationsGrid : public CSimpleGridBase {
public:
    static constexpr COLORREF kDifferentColor = RGB(0, 0, 255);
    static constexpr double kNameColumnInches = 3.0;

    // Neither set is owned; the reference set may be NULL.
    CLoadCombinationsGrid(CPersistedLoadCombinationSet* set, const CPersistedLoadCombinationSet* reference);

    // The load sources of columns 1 on, for a set of the form.
    static std::vector<ETLoadSource> ColumnSources(int form);

    int HasRowHeaders() override { return 0; }
    int GetRowCount() override;
    int GetColumnCount() override;
    bool GetFixedColumnWidth(int column, double& inches) override;
    void GetRowHeaderText(int row, CString& text) override { text = "Header"; }
    void GetColumnHeaderText(int column, CString& text) override;
    void GetCellText(int row, int column, CString& text) override;
    void GetCellTextColor(int row, int column, COLORREF& color) override;
    bool IsDimmedText(const CString& text) override { return text == "0"; }
    bool SetCellText(int row, int column, const CString& text, CString& message) override;

    // After the set's form changed or combinations were added.
    void RebuildColumns();
    // Nothing before the window is made.
    void Repaint();
    // NULL when no row is selected or the row is gone.
    CPersistedLoadCombination* GetSelectedCombination() const;
    CPersistedLoadCombinationSet* GetSet() const { return m_set; }

private:
    CPersistedLoadCombination* CombinationAt(int row) const;
    // False for column 0 and columns past the map.
    bool SourceOfColumn(int column, ETLoadSource& source) const;
    bool DiffersFromPair(const CPersistedLoadCombination& combination, int column, ETLoadSource source) const;

    CPersistedLoadCombinationSet* m_set;
    const CPersistedLoadCombinationSet* m_reference;
    std::vector<ETLoadSource> m_columns;
    std::map<const CPersistedLoadCombination*, const CPersistedLoadCombination*> m_pairs;
};

// The text a factor cell shows.
CString LoadFactorCellText(double factor);
// A factor typed into a cell: a decimal number, blanks around it allowed, blank text for 0;
// false for anything else, infinities and NaN included.
bool ParseLoadFactorText(const CString& text, double& factor);
