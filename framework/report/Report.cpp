#include "framework/report/Report.h"

#include "framework/report/ReportItem.h"

void CReport::PlaceItem(CReportItem* item)
{
    m_items.Add(item);
    item->Attach(this);
}
