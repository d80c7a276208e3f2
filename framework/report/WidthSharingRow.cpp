#include "framework/report/WidthSharingRow.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"

double CWidthSharingRow::OthersWidth()
{
    double width = (GetItemCount() + 1) * GetSpacing();
    for (int i = 1; i < GetItemCount(); ++i)
        width += GetItem(i)->GetSize(0).width + 2.0 * GetItem(i)->GetHorizontalGap();
    return width;
}

void CWidthSharingRow::SetContentWidth(double width)
{
    CReportItemContainer::SetContentWidth(width);
    if (GetItemCount() == 0)
        return;
    CReportItem& first = *GetItem(0);
    first.SetWidth(width - OthersWidth() - 2.0 * first.GetHorizontalGap());
    ForgetSize();
}

void CWidthSharingRow::DrawContent(CDC* dc, CRect rect, DWORD piece)
{
    const CSize pixelsPerInch = dc != nullptr ? GetPixelsPerInch(dc) : CSize(0, 0);
    CReportItem* first = GetItemCount() >= 2 ? GetItem(0) : nullptr;
    const double rest = first != nullptr && pixelsPerInch.cx > 0 && pixelsPerInch.cy > 0
                            ? static_cast<double>(rect.Width()) / pixelsPerInch.cx - OthersWidth() -
                                  2.0 * first->GetHorizontalGap()
                            : 0.0;
    if (!(rest > 0.0)) {
        CReportItemContainer::DrawContent(dc, rect, piece);
        return;
    }
    first->SetWidth(rest);
    const int spacing = TruncToDeviceUnits(pixelsPerInch.cx * GetSpacing());
    const int top = rect.top + TruncToDeviceUnits(pixelsPerInch.cy * GetSpacing());
    const int bottom = rect.bottom - TruncToDeviceUnits(pixelsPerInch.cy * GetSpacing());
    int left = rect.left;
    for (int i = 0; i < GetItemCount(); ++i) {
        CReportItem& item = *GetItem(i);
        const double width = i == 0 ? rest + 2.0 * item.GetHorizontalGap()
                                    : item.GetSize(0).width + 2.0 * item.GetHorizontalGap();
        left += spacing;
        const CRect band(left, top, left + TruncToDeviceUnits(pixelsPerInch.cx * width), bottom);
        item.Draw(dc, band, 0);
        left = band.right;
    }
}
