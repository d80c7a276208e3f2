/*
 * Lays the items out on pages in inches and draws them in device units. Paginate walks the items
 * once, lets FitPiece cut each to the free height and records on every page which piece of which
 * item it shows; PrintPage then draws from those records, so it needs a pagination first. Drawing
 * on the screen bypasses the pages and asks each item for piece 0, the whole.
 */
#include "framework/report/Report.h"

#include "framework/core/Hints.h"
#include "framework/report/ReportItem.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"
#include "platform/wnd/Wnd.h"

CReport::CReport() : m_commonFormat(std::make_unique<CReportCommonFormat>()) {}

CReport::~CReport() = default;

void CReport::Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second)
{
    if (hint == HINT_REPORT_ITEM_CHANGED && m_window != nullptr)
        m_window->Invalidate(TRUE);
}

void CReport::PlaceItem(CReportItem* item)
{
    // The list keeps the bare pointer, so the item has to stay alive for as long as it is listed.
    m_items.Add(item);
    item->Attach(this);
}

void CReport::SetItemTitle(CReportItemImpl* item, const CString& title, int style)
{
    // For a style other than these two the font stays null, and SetTitle then keeps the item's
    // present font.
    const CLogFont* font = nullptr;
    if (style == CReportItemImpl::TITLE_UNDERLINED)
        font = &GetCommonFormat()->GetFont(CReportCommonFormat::fontUnderlinedTitle);
    else if (style == CReportItemImpl::TITLE_GROUP_BOX)
        font = &GetCommonFormat()->GetFont(CReportCommonFormat::fontGroupBoxTitle);
    item->SetTitle(title, font, style, 0, RGB(0x64, 0x64, 0x64));
}

bool CReport::Paginate(int& pageCount)
{
    // Old pages go first because they refer to items that Rebuild may replace. Sizes are forgotten
    // for every living item, not just this report's, so the layout below measures afresh.
    ClearPages();
    m_pageCount = 0;
    CReportItemImpl::ForgetAllSizes();
    Rebuild();
    m_beginDrawingPending = TRUE;
    const double width = kContentWidth;
    const double height = GetContentHeight();
    // Written as a negation so that a height that is not a number is refused as well.
    if (!(width > 0.0) || !(height > 0.0))
        return false;

    int pages = 0;
    double used = 0.0;
    int placed = 0;
    AddPage();
    for (INT_PTR i = 0; i < m_items.GetSize();) {
        CReportItem& item = *m_items[i];
        // The width has to be set before FitPiece, since an item's height can depend on it through
        // wrapping.
        item.SetWidth(width - 2.0 * item.GetHorizontalGap());
        const double verticalGap = item.GetVerticalGap();
        DWORD piece = 0;
        // Goes in as the free height and comes back as the piece's own, negative when the item
        // continues past this page. With 8.75 in of content height, 3 in used and gaps of 0.1 in,
        // 5.55 in go in.
        double pieceHeight = height - used - 2.0 * verticalGap;
        const BOOL fits = item.FitPiece(piece, pieceHeight);
        // Tested only when the page already holds something. An item too tall for an empty page is
        // therefore placed there anyway, and the retry below cannot repeat without end.
        if (placed > 0 && (!fits || item.StartsNewPage())) {
            // The same item again, on a new page.
            ++pages;
            AddPage();
            used = 0.0;
            placed = 0;
            continue;
        }
        m_pages.back()->AddItem(&item, piece);
        if (pieceHeight >= 0.0) {
            // What the page draws: a piece's fitted height leaves out its title and padding.
            used += PieceHeight(item, piece, width) + 2.0 * verticalGap;
            ++placed;
        } else {
            // Earlier pages are full, so just the height used on the last one counts. That page
            // holds a piece, hence placed is 1 and the next item may still ask for a new page.
            used = ContinueOnNewPages(item, piece, width, height, pages) + 2.0 * verticalGap;
            placed = 1;
        }
        ++i;
    }
    pageCount = m_pageCount = pages + 1;
    return true;
}

double CReport::GetContentHeight() const
{
    // With a header of 1 in and a footer of 0.25 in, 11 - 0.5 - 0.5 - 1 - 0.25 leaves 8.75 in.
    double height = kPageHeight - kTopMargin - kBottomMargin;
    for (CReportItem* frame : {static_cast<CReportItem*>(m_header), static_cast<CReportItem*>(m_footer)}) {
        if (frame != nullptr)
            height -= frame->GetSize(0).height;
    }
    return height;
}

double CReport::ContinueOnNewPages(CReportItem& item, DWORD piece, double pageWidth, double pageHeight, int& pages)
{
    // Starts negative so that at least one new page is made.
    double pieceHeight = -1.0;
    while (pieceHeight < 0.0) {
        ++pages;
        const DWORD previous = piece;
        pieceHeight = pageHeight;
        item.FitPiece(piece, pieceHeight);
        AddPage()->AddItem(&item, piece);
        // An item that does not move on fills its page rather than the rest of the report.
        if (piece == previous)
            return pageHeight;
    }
    return PieceHeight(item, piece, pageWidth);
}

bool CReport::PrintPage(CDC* dc, int page)
{
    if (dc == nullptr || page < 1 || page > static_cast<int>(m_pages.size()))
        return false;
    if (m_beginDrawingPending) {
        BeginDrawing(dc);
        m_beginDrawingPending = FALSE;
    }
    PreparePage(page);
    const CSize pixelsPerInch = GetPixelsPerInch(dc);
    // Device coordinates start at the corner of the printable area, not of the paper, so the
    // offsets are taken off to measure margins from the paper's edge. At 600 pixels per inch with
    // an offset of 150, the left edge is 300 - 150 = 150.
    const int offsetX = dc->GetDeviceCaps(PHYSICALOFFSETX);
    const int offsetY = dc->GetDeviceCaps(PHYSICALOFFSETY);
    const int side = TruncToDeviceUnits(pixelsPerInch.cx * kSideMargin);
    const CRect rect(side - offsetX, TruncToDeviceUnits(pixelsPerInch.cy * kTopMargin) - offsetY,
                     dc->GetDeviceCaps(PHYSICALWIDTH) - offsetX - side,
                     dc->GetDeviceCaps(PHYSICALHEIGHT) - offsetY - TruncToDeviceUnits(pixelsPerInch.cy * kBottomMargin));
    m_pages[page - 1]->Draw(dc, rect);
    return true;
}

CReportPage* CReport::AddPage()
{
    m_pages.push_back(std::make_unique<CReportPage>(m_header, m_footer));
    return m_pages.back().get();
}

void CReport::ClearPages()
{
    while (!m_pages.empty())
        m_pages.pop_back();
}

void CReport::DrawOnScreen(CDC* dc, const CRect& client)
{
    BeginDrawing(dc);
    const CSize pixelsPerInch = GetPixelsPerInch(dc);
    if (pixelsPerInch.cx <= 0 || pixelsPerInch.cy <= 0)
        return;
    int y = client.top;
    for (INT_PTR i = 0; i < m_items.GetSize(); ++i) {
        CReportItem& item = *m_items[i];
        const int gap = TruncToDeviceUnits(pixelsPerInch.cx * item.GetHorizontalGap());
        // Set before GetSize below so that the height belongs to this width: 800 pixels at 100 per
        // inch with gaps of 0.25 in give 7.5 in.
        item.SetWidth(static_cast<double>(client.Width()) / pixelsPerInch.cx - 2.0 * item.GetHorizontalGap());
        const CRect band(client.left + gap, y, client.right - gap,
                         y + TruncToDeviceUnits(pixelsPerInch.cy * item.GetSize(0).height) +
                             2 * TruncToDeviceUnits(pixelsPerInch.cy * item.GetVerticalGap()));
        item.Draw(dc, band, 0);
        y = band.bottom;
    }
}

// Sets no widths itself, so sizes are those for the width each item was last given.
CSize CReport::GetTotalSize(CDC* dc)
{
    const CSize pixelsPerInch = GetPixelsPerInch(dc);
    CSize total(0, 0);
    for (INT_PTR i = 0; i < m_items.GetSize(); ++i) {
        CReportItem& item = *m_items[i];
        const TSizeInches size = item.GetSize(0);
        total.cy += TruncToDeviceUnits(pixelsPerInch.cy * size.height) +
                    TruncToDeviceUnits(pixelsPerInch.cy * 2.0 * item.GetVerticalGap());
        if (pixelsPerInch.cx * size.width > total.cx)
            total.cx = TruncToDeviceUnits(pixelsPerInch.cx * size.width) +
                       TruncToDeviceUnits(pixelsPerInch.cx * 2.0 * item.GetHorizontalGap());
    }
    return total;
}
