#include "framework/equations/EquationDisplayGroup.h"

void RewriteTitle(CEquationDisplayGroup* group, std::span<const TTitleReplacement> replacements)
{
    if (group == nullptr)
        return;
    CString title = group->GetTitle();
    for (const TTitleReplacement& replacement : replacements)
        title.Replace(replacement.from, replacement.to);
    group->SetTitle(title);
}
