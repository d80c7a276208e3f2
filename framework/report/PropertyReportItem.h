#pragma once
// The visible properties of a property page as a table of labels and values under a blank
// header row: a group is listed by its visible children (one level deep), a hidden item or group not
// at all. The label column stands to the value column (1 in) as the longest label to the
// longest value. A table given more width spreads the rest evenly over both columns; one
// given less splits it between its columns where its rows take the fewest lines (nearest the
// ratio among equals), each column keeping room for its widest word. A text wider than its
// column is wrapped at its blanks, and its row is as high as its lines.

#include "framework/report/ReportTable.h"
#include "framework/report/TextCellFormat.h"

class CPropertyProvider2;

class CPropertyReportItem : public CReportTable {
public:
    static constexpr double kValueColumnWidth = 1.0;

    CPropertyReportItem();

    // The font, and its height as the format's text height; NULL is ignored.
    void SetTextFont(const CLogFont* font);
    void SetHeaderFont(const CLogFont* font);
    // The page is borrowed; the table is built from it at once.
    void SetPropertyProvider(CPropertyProvider2* provider);
    // The table anew from the page as it is now; empty without a page or a visible item.
    void Rebuild();
    // The width the columns may take at most; the table is built anew for it.
    void SetContentWidth(double width) override;

private:
    // The split of the width with the fewest lines, the cells wrapped to it.
    void SplitWidth(double width);

    CPropertyProvider2* m_provider = nullptr;
    double m_widthLimit = 0.0;  // none
    CTextCellFormat m_textFormat{0};
    CTextCellFormat m_headerFormat{0};
    CCellFormat m_cells{1};
};
