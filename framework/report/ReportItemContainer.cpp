#include "framework/report/ReportItemContainer.h"

void CReportItemContainer::AddItem(std::unique_ptr<CReportItem> item, int flags, int option)
{
    m_children.push_back(TChild{std::move(item), flags, option});
}
