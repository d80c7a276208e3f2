#pragma once
// Where a grid puts its items: the shown top-level items one below the other inside the client
// less the margin on every side, each as wide as that inner area less its indent, with the row
// gap below each. The painting grid and its scroll extent both take it from here, so the
// extent always matches what is painted.

#include "framework/properties/PropertyGrid.h"

#include <span>
#include <vector>

struct TPropertyRow {
    CPropertyItem2* item = nullptr;
    CRect rect;  // content coordinates
};

struct TPropertyLayout {
    int splitX = 0;         // where value columns start: the client width times the split ratio
    int contentHeight = 0;  // twice the margin less one gap, plus each row and its gap
    std::vector<TPropertyRow> rows;
};

// Shown unless a master or the grid's id lists hide it; NULL is never shown.
bool IsPropertyItemShown(const CPropertyItem2* item, const CPropertyGrid& grid);

TPropertyLayout LayOutPropertyItems(CDC* dc, std::span<CPropertyItem2* const> items, const CPropertyGrid& grid,
                                    const CRect& client, int margin, double splitRatio);
