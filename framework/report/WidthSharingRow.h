#pragma once
// A row of report items side by side in which the first takes the width the others leave: they
// keep their own widths on any paper, and the first is measured and drawn in what remains, so
// that a list beside drawings of a fixed size narrows rather than all of them shrinking alike.

#include "framework/report/ReportItemContainer.h"

class CWidthSharingRow : public CReportItemContainer {
public:
    CWidthSharingRow() { sideBySide = true; }

    void SetContentWidth(double width) override;
    // The first child and the others in a rectangle wide enough for the others; in a narrower
    // one all of them shrink alike, as in any row.
    void DrawContent(CDC* dc, CRect rect, DWORD piece) override;

private:
    // Inches the children after the first take, with their gaps and the spacing of the row.
    double OthersWidth();
};
