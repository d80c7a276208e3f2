#include "framework/equations/EquationDisplayGroup.h"

const CString& CEquationDisplayGroup::GetTitle() const
{
    if (m_literalTitle != nullptr) {
        m_title = m_literalTitle;
        m_literalTitle = nullptr;
    }
    return m_title;
}

void RewriteTitle(CEquationDisplayGroup* group, std::span<const TTitleReplacement> replacements)
{
    if (group == nullptr)
        return;
    CString title = group->GetTitle();
    for (const TTitleReplacement& replacement : replacements)
        title.Replace(replacement.from, replacement.to);
    group->SetTitle(title);
}
