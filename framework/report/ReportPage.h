#pragma once
// One page of a report's pagination: the pieces placed on it in order, framed by the report's
// header and footer. A page that holds more than the room between them is drawn with its
// pieces compressed; header and footer keep their size.

#include "platform/mfc/PointSizeRect.h"
#include "platform/win32/WinTypes.h"

#include <vector>

class CDC;
class CReportItem;

// What a piece takes down a page that wide, gaps not counted: the item's own height when it
// has one, else the piece's size with its title and padding.
double PieceHeight(CReportItem& item, DWORD piece, double width);

// One piece on a page; the item is the report's.
struct CPageItem {
    CReportItem* item = nullptr;
    DWORD piece = 0;
};

class CReportPage {
public:
    // Neither is owned; either may be NULL.
    CReportPage(CReportItem* header, CReportItem* footer) : m_header(header), m_footer(footer) {}

    void AddItem(CReportItem* item, DWORD piece) { m_items.push_back({item, piece}); }
    const std::vector<CPageItem>& GetItems() const { return m_items; }

    // The page into the rectangle: the header at its top, the pieces below, the footer at its
    // bottom.
    void Draw(CDC* dc, const CRect& rect);
    // The piece in the band below the cursor, its height at the given pixels per inch and its
    // gaps at the device's; the cursor becomes the band, less the horizontal gaps.
    void DrawItem(CDC* dc, CReportItem& item, DWORD piece, CRect& cursor, double pixelsPerInch);

private:
    std::vector<CPageItem> m_items;
    CReportItem* m_header;
    CReportItem* m_footer;
};
