#include "reports/items/FullPageDrawingReport.h"

#include "framework/report/RemoteDrawReportItem.h"
#include "reports/items/DrawingItemIds.h"

namespace {

constexpr CReportContentOptions::TOption kFullPageDrawingOptions[] = {{"Include Summary Page"}};

} // namespace

CFullPageDrawingReportContent::CFullPageDrawingReportContent() : CReportContentOptions(kFullPageDrawingOptions) {}

CFullPageDrawingReportContent& GetFullPageDrawingReportContent()
{
    static CFullPageDrawingReportContent content;
    return content;
}

void CFullPageDrawingReport::BuildContent()
{
    if (!IsReady() || !GetFullPageDrawingReportContent().Get(CFullPageDrawingReportContent::SUMMARY_PAGE))
        return;
    auto drawing = std::make_unique<CRemoteDrawReportItem>(GetDrawingTarget(), DRAWING_FULL_PAGE_DETAIL, kDrawingWidth,
                                                           kDrawingHeight, CRemoteDrawReportItem::kNoParam);
    CRemoteDrawReportItem* placed = drawing.get();
    AddItem(std::move(drawing));
    SetItemTitle(placed, "Design Detail", CReportItemImpl::TITLE_UNDERLINED);
    placed->m_fill = FALSE;
    PlaceItem(placed);
}
