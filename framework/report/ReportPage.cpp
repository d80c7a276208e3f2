/*
 * Draws one page in two passes: the first gives the pieces their width and adds up their heights,
 * the second draws them downwards at a vertical scale found from that sum. PieceHeight serves both
 * passes, so what is measured is what is drawn. A cursor rectangle carries the position from one
 * DrawItem call to the next.
 */
#include "framework/report/ReportPage.h"

#include "framework/report/ReportItem.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"

#include <algorithm>
#include <cmath>

double PieceHeight(CReportItem& item, DWORD piece, double width)
{
    double height = 0.0;
    // An item with a height of its own has that height for whichever piece is asked for.
    if (!item.GetFixedHeight(width, height))
        height = item.GetSize(piece).height;
    return std::isfinite(height) && height > 0.0 ? height : 0.0;
}

void CReportPage::Draw(CDC* dc, const CRect& rect)
{
    const CSize pixelsPerInch = GetPixelsPerInch(dc);
    // A page without pieces draws nothing, not even its header and footer.
    if (pixelsPerInch.cx <= 0 || pixelsPerInch.cy <= 0 || m_items.empty())
        return;
    const double width = static_cast<double>(rect.Width()) / pixelsPerInch.cx;
    double total = 0.0;
    // Measured across this paper, which may be narrower than the one the report was laid out for.
    for (const CPageItem& pageItem : m_items) {
        // The width has to be set before the height is asked for, since the height may depend on
        // it.
        pageItem.item->SetWidth(width - 2.0 * pageItem.item->GetHorizontalGap());
        total += PieceHeight(*pageItem.item, pageItem.piece, width) + 2.0 * pageItem.item->GetVerticalGap();
    }
    if (!(total > 0.0))
        return;
    double available = static_cast<double>(rect.Height()) / pixelsPerInch.cy;
    for (CReportItem* frame : {m_header, m_footer}) {
        if (frame != nullptr)
            available -= frame->GetSize(0).height;
    }
    double piecesPerInch = pixelsPerInch.cy;
    // With 12 inches of pieces, 9 inches available and 200 pixels per inch, pieces are drawn at
    // 150. The floor of 0 covers a header and footer that leave no room.
    if (total > available)
        piecesPerInch = std::max(TruncToDeviceUnits(available / total * pixelsPerInch.cy), 0);

    CRect cursor(rect.left, rect.top, rect.right, rect.top);
    if (m_header != nullptr)
        DrawItem(dc, *m_header, 0, cursor, pixelsPerInch.cy);
    for (const CPageItem& pageItem : m_items) {
        DrawItem(dc, *pageItem.item, pageItem.piece, cursor, piecesPerInch);
        // DrawItem leaves the cursor narrowed by the item's horizontal gap, so the sides are put
        // back for the next piece.
        cursor.left = rect.left;
        cursor.right = rect.right;
    }
    if (m_footer != nullptr) {
        CRect footer = rect;
        footer.top = rect.bottom - TruncToDeviceUnits(pixelsPerInch.cy * m_footer->GetSize(0).height);
        m_footer->Draw(dc, footer, 0);
    }
}

void CReportPage::DrawItem(CDC* dc, CReportItem& item, DWORD piece, CRect& cursor, double pixelsPerInch)
{
    const CSize resolution = GetPixelsPerInch(dc);
    if (resolution.cx <= 0 || resolution.cy <= 0)
        return;
    const double width = static_cast<double>(cursor.Width()) / resolution.cx;
    item.SetWidth(width - 2.0 * item.GetHorizontalGap());
    const double height = PieceHeight(item, piece, width);
    cursor.top = cursor.bottom;
    // A height of 1.5 at 150 pixels per inch and a gap of 0.1 at 200 give 225 + 2 * 20 = 265.
    cursor.bottom = cursor.top + TruncToDeviceUnits(height * pixelsPerInch) +
                    2 * TruncToDeviceUnits(resolution.cy * item.GetVerticalGap());
    const int gap = TruncToDeviceUnits(resolution.cx * item.GetHorizontalGap());
    cursor.left += gap;
    cursor.right -= gap;
    item.Draw(dc, cursor, piece);
}
