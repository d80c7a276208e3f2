/*
 * Measures and draws a group of typeset calculation lines with their check marks. SetContentWidth
 * decides for each line whether it must be split to fit the room; MeasureContent and DrawContent
 * both ask SplitsAtEquals for that decision, so the measured height and the drawing agree.
 * PrepareLine applies format, splitting and text to an equation before each use. Measuring works
 * on local equations, while drawing uses the shared ones the lines point to. Sizes are in inches
 * until drawing turns them into device units.
 */
#include "reports/items/CalcGroupReportItem.h"

#include "framework/report/TextFitting.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"
#include "platform/gdi/FontEx.h"
#include "reports/equations/GraphicEquation.h"
#include "reports/equations/GraphicExpressionFormat.h"
#include "reports/items/CalcGroup.h"

#include <algorithm>

namespace {

constexpr double kMarkGap = 0.16;
constexpr double kMarkHeight = 0.2;
constexpr double kPrintedWidthFactor = 1.15;

// The typeset equation of the line, split at its equals signs or not.
CGraphicEquation* PrepareLine(CGraphicEquation& equation, const CCalcEquation& line, CGraphicExpressionFormat* format,
                              bool splitAtEquals)
{
    // Set anew on each use, because one equation object serves several lines when measuring, and a
    // shared one may carry other settings when drawing.
    equation.SetFormat(format);
    equation.m_splitAtEquals = splitAtEquals ? 1 : 0;
    equation.m_splitLongLines = 0;
    equation.SetEquation(line.GetText());
    return &equation;
}

// The width of the line on one line, in the format at the given magnification.
double OneLineWidth(const CCalcEquation& line, const CGraphicExpressionFormat& format, double magnification)
{
    // A copy, so that enlarging the font does not touch the format that other items draw with.
    CGraphicExpressionFormat measured(format);
    measured.m_equationFont.SetHeight(format.m_equationFont.GetHeightInches() * magnification);
    CGraphicEquation equation;
    double width = 0.0;
    double height = 0.0;
    PrepareLine(equation, line, &measured, false)->GetSize(width, height);
    // Brings the result back to normal size: 24 inches measured at eight times the size count as
    // 3.
    return width / magnification;
}

// Whether the line is split in that room. The screen sets small text to whole pixels and a
// printer to finer ones, so the line is measured as it is and at eight times its size, and the
// wider is taken; on a printer its mark stands 15% of its width further right.
bool SplitsInRoom(const CCalcEquation& line, const CGraphicExpressionFormat& format, double room)
{
    // Nothing to measure when the line already asks to be split or no room is given.
    if (line.GetSplitAtEquals() || !(room > 0.0))
        return line.GetSplitAtEquals();
    const double width = OneLineWidth(line, format, 1.0);
    double needed = std::max(width, OneLineWidth(line, format, kFineMagnification));
    // Two gaps: the space before the mark and the mark's own width. A check 5 inches wide needs 5
    // x 1.15 + 0.32 = 6.07, so it is split in a room of 6.
    if (line.GetCheckState() != CCalcEquation::CHECK_NONE)
        needed = std::max(needed, width * kPrintedWidthFactor + 2.0 * kMarkGap);
    return needed > room;
}

} // namespace

CCalcGroupReportItem::CCalcGroupReportItem(const CCalcGroup* group, CGraphicExpressionFormat* format)
    : m_group(group), m_format(format)
{
}

CRect CCalcGroupReportItem::GetMarkBox(const CPoint& topLeft, double width, double height,
                                       const CSize& pixelsPerInch, bool printing)
{
    if (printing)
        width *= kPrintedWidthFactor;
    const int gapX = TruncToDeviceUnits(pixelsPerInch.cx * kMarkGap);
    const int gapY = TruncToDeviceUnits(pixelsPerInch.cy * kMarkGap / 2.0);
    const int lineWidth = TruncToDeviceUnits(pixelsPerInch.cx * width);
    const int lineHeight = TruncToDeviceUnits(pixelsPerInch.cy * height);
    const int middle = topLeft.y + lineHeight / 2;
    return CRect(topLeft.x + lineWidth + gapX, middle - gapY, topLeft.x + lineWidth + 2 * gapX, middle + gapY);
}

void CCalcGroupReportItem::SetContentWidth(double width)
{
    // The room starts at 0, so a first call with 0 leaves the list empty and the lines keep their
    // own setting.
    if (width == m_room)
        return;
    m_room = width;
    m_splitAtEquals.clear();
    for (int i = 0; m_group != nullptr && i < m_group->GetEquationCount(); ++i) {
        const CCalcEquation* line = m_group->GetEquation(i);
        // A missing line still adds an entry, so that positions in the list match the group's
        // indexes.
        m_splitAtEquals.push_back(line != nullptr && SplitsInRoom(*line, *m_format, width));
    }
    // Splitting changes widths and heights, so a size measured for the old room no longer holds.
    ForgetSize();
}

bool CCalcGroupReportItem::SplitsAtEquals(int index, const CCalcEquation& line) const
{
    // Lines past the end of the list, such as those added after the room was set, fall back to
    // their own setting.
    if (index < static_cast<int>(m_splitAtEquals.size()))
        return m_splitAtEquals[static_cast<std::size_t>(index)];
    return line.GetSplitAtEquals();
}

TSizeInches CCalcGroupReportItem::MeasureContent(DWORD)
{
    TSizeInches size;
    if (m_group == nullptr)
        return size;
    CGraphicEquation equation;
    int lines = 0;
    for (int i = 0; i < m_group->GetEquationCount(); ++i) {
        const CCalcEquation* line = m_group->GetEquation(i);
        if (line == nullptr)
            continue;
        double width = 0.0;
        double height = 0.0;
        PrepareLine(equation, *line, m_format, SplitsAtEquals(i, *line))->GetSize(width, height);
        size.width = std::max(size.width, width);
        size.height += height;
        ++lines;
    }
    // Spacing goes between lines only: three lines at 0.15 add 0.30.
    if (lines > 1)
        size.height += (lines - 1) * m_lineSpacing;
    return size;
}

void CCalcGroupReportItem::DrawContent(CDC* dc, CRect rect, DWORD)
{
    if (dc == nullptr || m_group == nullptr)
        return;
    NormalizeRect(&rect);
    const CSize pixelsPerInch = GetPixelsPerInch(dc);
    const int lineGap = TruncToDeviceUnits(pixelsPerInch.cy * m_lineSpacing);
    int top = rect.top;
    for (int i = 0; i < m_group->GetEquationCount(); ++i) {
        const CCalcEquation* line = m_group->GetEquation(i);
        // A line without a typeset equation is skipped and takes no space here.
        if (line == nullptr || line->GetGraphicEquation() == nullptr)
            continue;
        CGraphicEquation* equation = PrepareLine(*line->GetGraphicEquation(), *line, m_format, SplitsAtEquals(i, *line));
        equation->Draw(dc, CRect(rect.left, top, rect.right, rect.bottom));
        double width = 0.0;
        double height = 0.0;
        equation->GetSize(width, height);
        DrawMark(dc, GetMarkBox(CPoint(rect.left, top), width, height, pixelsPerInch, dc->IsPrinting() != FALSE),
                 line->GetCheckState());
        // Height and spacing are truncated separately, so each line starts on a whole device unit.
        top += TruncToDeviceUnits(pixelsPerInch.cy * height) + lineGap;
    }
}

void CCalcGroupReportItem::DrawMark(CDC* dc, const CRect& box, int checkState) const
{
    if (checkState != CCalcEquation::CHECK_SATISFIED && checkState != CCalcEquation::CHECK_VIOLATED)
        return;
    const bool pass = checkState == CCalcEquation::CHECK_SATISFIED;
    CFontEx font;
    font.CreateFontInches(kMarkHeight, "Wingdings", dc, 400);
    // The font is local to this method, so the previous one has to be selected again before it is
    // destroyed; colour and background mode are put back too.
    const CFont previousFont = dc->SelectObject(font);
    const COLORREF previousColor = dc->SetTextColor(pass ? kPassColor : kFailColor);
    const int previousMode = dc->SetBkMode(TRANSPARENT);
    CRect markBox = box;
    dc->DrawText(CString(static_cast<char>(pass ? kPassMark : kFailMark)), markBox, DT_VCENTER | DT_SINGLELINE);
    dc->SetBkMode(previousMode);
    dc->SetTextColor(previousColor);
    dc->SelectObject(previousFont);
}
