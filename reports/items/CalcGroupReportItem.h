#pragma once
// CCalcGroupReportItem: a group of calculation lines on the page, one typeset equation below
// the other, a green tick or a red cross behind each check. Placed whole. A line that with its
// mark would run past the width the item is given is split at its equals signs.

#include "framework/report/ReportItem.h"

#include <vector>

class CCalcEquation;
class CCalcGroup;
class CGraphicExpressionFormat;

class CCalcGroupReportItem : public CReportItemImpl {
public:
    static constexpr COLORREF kPassColor = RGB(0, 128, 0);
    static constexpr COLORREF kFailColor = RGB(255, 0, 0);
    static constexpr BYTE kPassMark = 0xFC;
    static constexpr BYTE kFailMark = 0xFB;

    // Neither is owned.
    CCalcGroupReportItem(const CCalcGroup* group, CGraphicExpressionFormat* format);

    void SetLineSpacing(double inches) { m_lineSpacing = inches; }
    double GetLineSpacing() const { return m_lineSpacing; }

    // The widest line; the lines' heights with the spacing between them. The marks are not
    // counted.
    TSizeInches MeasureContent(DWORD piece) override;
    void DrawContent(CDC* dc, CRect rect, DWORD piece) override;
    // The room of the lines; 0 (the default) leaves each line as it asks to be split.
    void SetContentWidth(double width) override;

    // The box of a line's mark: a square of 0.16 in, 0.16 in right of the line of that size
    // (inches) whose top-left corner is given, centred on it; on a printer the line counts
    // 15% wider.
    static CRect GetMarkBox(const CPoint& topLeft, double width, double height, const CSize& pixelsPerInch,
                            bool printing);

private:
    // Whether the line of that index is split at its equals signs.
    bool SplitsAtEquals(int index, const CCalcEquation& line) const;
    void DrawMark(CDC* dc, const CRect& box, int checkState) const;

    const CCalcGroup* m_group;
    CGraphicExpressionFormat* m_format;
    double m_lineSpacing = 0.15;
    double m_room = 0.0;
    // Whether each line is split in the room, by index; empty: as the lines ask.
    std::vector<bool> m_splitAtEquals;
};
