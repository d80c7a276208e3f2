/*
 * Owns the calculation groups and turns them into report items that share one expression format.
 * The items point to the groups and to that format, so the manager and its groups must outlast
 * them.
 */
#include "reports/items/CalcManager.h"

#include "reports/items/CalcGroupReportItem.h"

CCalcGroup* CCalcManager::AddGroup(std::unique_ptr<CCalcGroup> group)
{
    m_groups.push_back(std::move(group));
    // The caller gets a plain pointer, valid until the groups are removed.
    return m_groups.back().get();
}

CCalcGroup* CCalcManager::GetGroup(int index) const
{
    return index >= 0 && index < GetGroupCount() ? m_groups[static_cast<std::size_t>(index)].get() : nullptr;
}

void CCalcManager::RemoveAllGroups()
{
    while (!m_groups.empty())
        m_groups.pop_back();
}

std::vector<std::unique_ptr<CCalcGroupReportItem>> CCalcManager::CreateGroupItems()
{
    std::vector<std::unique_ptr<CCalcGroupReportItem>> items;
    // One assignment colours the equations of all items, including those made earlier, since they
    // share this format.
    m_format.m_color = m_equationColor;
    for (const std::unique_ptr<CCalcGroup>& group : m_groups) {
        if (group == nullptr)
            continue;
        auto item = std::make_unique<CCalcGroupReportItem>(group.get(), &m_format);
        item->SetTitleColor(m_groupTitleColor);
        if (!group->GetTitle().IsEmpty())
            item->SetTitle(group->GetTitle(), m_titleFont, CReportItemImpl::TITLE_ABOVE, 0, kTitleFrameColor);
        item->SetLineSpacing(m_lineSpacing);
        item->SetPadding(kItemPadding, kItemPadding);
        items.push_back(std::move(item));
    }
    return items;
}
