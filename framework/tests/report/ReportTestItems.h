#pragma once
// Report items of fixed content sizes for the report tests: each remembers how often it was
// measured and where it was drawn, and may write its name into its rectangle; a report of
// such items with or without the page header and footer; a recording printer on paper; and a
// logo reader of white pictures.

#include "framework/drawing/DeviceGeometry.h"
#include "framework/report/Report.h"
#include "framework/report/ReportFooter.h"
#include "framework/report/ReportHeader.h"
#include "framework/report/ReportItemContainer.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/RecordingDC.h"

#include <memory>
#include <utility>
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

// Installs a logo reader that answers a white picture of the given size, and removes it again.
class CScopedLogoReader {
public:
    explicit CScopedLogoReader(CSize pixels)
        : m_previous(CReportHeader::SetLogoReader([this, pixels](const CString& path, CReportHeader::TLogo& logo) {
              m_paths.push_back(path);
              logo.pixels = pixels;
              logo.picture.CreateCompatibleBitmap(nullptr, pixels.cx, pixels.cy);
              return true;
          }))
    {
    }
    ~CScopedLogoReader() { CReportHeader::SetLogoReader(std::move(m_previous)); }
    CScopedLogoReader(const CScopedLogoReader&) = delete;
    CScopedLogoReader& operator=(const CScopedLogoReader&) = delete;

    std::vector<CString> m_paths;

private:
    CReportHeader::TLogoReader m_previous;
};

// A printing device on paper of the given size with the printable area's offsets.
class CPaperDC : public CRecordingDC {
public:
    CPaperDC(int pixelsPerInch, double widthInches, double heightInches, int offsetX = 0, int offsetY = 0)
        : CRecordingDC(8, pixelsPerInch, true), m_width(static_cast<int>(widthInches * pixelsPerInch)),
          m_height(static_cast<int>(heightInches * pixelsPerInch)), m_offsetX(offsetX), m_offsetY(offsetY)
    {
    }
    int GetDeviceCaps(int index) const override
    {
        switch (index) {
        case PHYSICALWIDTH: return m_width;
        case PHYSICALHEIGHT: return m_height;
        case PHYSICALOFFSETX: return m_offsetX;
        case PHYSICALOFFSETY: return m_offsetY;
        default: return CRecordingDC::GetDeviceCaps(index);
        }
    }

private:
    int m_width;
    int m_height;
    int m_offsetX;
    int m_offsetY;
};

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
