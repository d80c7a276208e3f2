#include "framework/equations/DisplayGroupedEquationCollection.h"

#include "framework/equations/EquationDisplayGroup.h"

namespace {

// In this order, so that the clause numbers change before the bare edition name.
const TTitleReplacement kTms402_16Replacements[] = {
    {"TMS 402-13 8.1.6.3", "TMS 402-16 6.1.5.1.1"},
    {"TMS 402-13 8.1.6.7.1.1", "TMS 402-16 6.1.6.1.1.1"},
    {"TMS 402-13", "TMS 402-16"},
};

} // namespace

CDisplayGroupedEquationCollection::~CDisplayGroupedEquationCollection()
{
    RemoveAll(m_ownsGroups);
}

void CDisplayGroupedEquationCollection::AddGroup(CEquationDisplayGroup* group)
{
    if (group != nullptr)
        m_groups.Add(group);
}

CEquationDisplayGroup* CDisplayGroupedEquationCollection::GetGroup(int index) const
{
    return index >= 0 && index < GetGroupCount() ? m_groups[index] : nullptr;
}

void CDisplayGroupedEquationCollection::RemoveAll(bool deleteGroups)
{
    m_equations.RemoveAll();
    if (deleteGroups)
        m_groups.DeleteAll();
    else
        m_groups.RemoveAll();
}

void CDisplayGroupedEquationCollection::ReplaceInGroupTitles(const char* from, const char* to)
{
    for (CEquationDisplayGroup* group : m_groups) {
        // Most titles name nothing to replace: they are left as they are, uncopied.
        if (group->GetTitle().Find(from) < 0)
            continue;
        CString title = group->GetTitle();
        title.Replace(from, to);
        group->SetTitle(title);
    }
}

void ApplyTms402_16References(CDisplayGroupedEquationCollection* collection)
{
    if (collection == nullptr)
        return;
    for (const TTitleReplacement& replacement : kTms402_16Replacements)
        collection->ReplaceInGroupTitles(replacement.from, replacement.to);
}
