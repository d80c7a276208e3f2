#pragma once
// Report items of fixed content sizes for the report tests: each remembers how often it was
// measured and where it was drawn, and may write its name into its rectangle; and a report of
// such items with or without the page header and footer.

#include "framework/drawing/DeviceGeometry.h"
#include "framework/report/Report.h"
#include "framework/report/ReportFooter.h"
#include "framework/report/ReportHeader.h"
#include "framework/report/ReportItemContainer.h"
#include "platform/gdi/DC.h"

#include <memory>
#include <vector>

// The units first to last.
inline DWORD Piece(int first, int last)
{
    return MakeWordPair(static_cast<WORD>(first), static_cast<WORD>(last));
}

class CFixedItem : public CReportItemImpl {
public:
    struct TDrawn {
        CRect rect;
        DWORD piece;
    };

    CFixedItem(double width, double height, const CString& name = "") : m_size{width, height}, m_name(name) {}

    TSizeInches MeasureContent(DWORD piece) override
    {
        ++m_measured;
        return m_size;
    }
    void SetContentWidth(double width) override { m_contentWidth = width; }
    void DrawContent(CDC* dc, CRect rect, DWORD piece) override
    {
        m_drawn.push_back({rect, piece});
        if (!m_name.IsEmpty())
            dc->DrawText(m_name, rect, DT_LEFT | DT_TOP | DT_NOPREFIX | DT_NOCLIP);
    }

    TSizeInches m_size;
    CString m_name;
    int m_measured = 0;
    double m_contentWidth = 0.0;
    std::vector<TDrawn> m_drawn;
};

// A vertical container of children of the given heights, each 1.0 wide.
inline std::unique_ptr<CReportItemContainer> MakeColumn(int children, double childHeight)
{
    auto column = std::make_unique<CReportItemContainer>();
    for (int i = 0; i < children; ++i)
        column->AddItem(std::make_unique<CFixedItem>(1.0, childHeight));
    return column;
}

// A report of borrowed items; with the page header and footer the pages are 7.5 x 8.75 in.
class CTestReport : public CReport {
public:
    explicit CTestReport(bool framed = true)
    {
        if (framed) {
            SetHeader(&m_header);
            SetFooter(&m_footer);
        }
    }

    void Rebuild() override { ++m_rebuilds; }
    void BeginDrawing(CDC*) override { ++m_beginDrawings; }
    void PreparePage(int page) override { m_preparedPages.push_back(page); }
    void UseHeader(CReportItemImpl* header) { SetHeader(header); }
    void UseFooter(CReportItemImpl* footer) { SetFooter(footer); }

    CReportHeader m_header;
    CReportFooter m_footer;
    int m_rebuilds = 0;
    int m_beginDrawings = 0;
    std::vector<int> m_preparedPages;
};
