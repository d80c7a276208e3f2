#include "framework/concrete/ConcSection.h"

#include <algorithm>

namespace NSConcrete {

IMPLEMENT_SERIAL(CConcSection, CObject, 0)

namespace {

// The area per inch a bar set adds to the section's total.
double CountedArea(const CConcSectionBarSet& barSet, BOOL withDevelopment)
{
    const double area = barSet.GetAreaPerWidth() * barSet.lapFactor1;
    return withDevelopment ? area * barSet.modificationFactor1 : area;
}

} // namespace

const CModelDescription& CConcSection::GetDescription() const
{
    using C = CConcSection;
    static const CModelDescription description = CDescriptionBuilder<C>()
        .Double<&C::thickness>("Thickness").NoItem().NoRegistry()
        .Double<&C::fc>("Concrete f'c").NoItem().NoRegistry()
        .Double<&C::fy>("Rebar Fy").NoItem().NoRegistry()
        .Bool<&C::option>("Option").Archive(ETArchiveForm::BoolIsOne16).NoItem().NoRegistry()
        .Build();
    return description;
}

CConcSectionBarSet* CConcSection::GetBarSet(int index) const
{
    if (index < 0 || index >= GetBarSetCount())
        return nullptr;
    return m_barSets[static_cast<std::size_t>(index)].get();
}

BOOL CConcSection::RemoveBarSet(const CConcSectionBarSet* barSet)
{
    const auto at = std::find_if(m_barSets.begin(), m_barSets.end(), [&](const auto& held) { return held.get() == barSet; });
    if (at == m_barSets.end())
        return FALSE;
    m_barSets.erase(at);
    return TRUE;
}

double CConcSection::GetTotalBarArea(BOOL withDevelopment) const
{
    double total = 0.0;
    for (const auto& barSet : m_barSets) {
        if (!barSet->onCompressionFace)
            total += CountedArea(*barSet, withDevelopment);
    }
    return total;
}

double CConcSection::GetWeightedDepth(BOOL withDevelopment) const
{
    const double total = GetTotalBarArea(withDevelopment);
    if (total == 0.0)
        return 0.0;
    double moment = 0.0;
    for (const auto& barSet : m_barSets) {
        if (!barSet->onCompressionFace)
            moment += CountedArea(*barSet, withDevelopment) * (thickness - barSet->cover - barSet->GetBar().GetDiameter() / 2.0);
    }
    return moment / total;
}

double CConcSection::GetEffectiveDepth(BOOL withDevelopment) const
{
    if (m_barSets.empty())
        return thickness;
    double depth = GetWeightedDepth(withDevelopment);
    if (depth == 0.0 && withDevelopment)
        depth = GetWeightedDepth(FALSE);
    if (depth != 0.0)
        return depth;
    double tensionDepth = 0.0;
    double compressionDepth = 0.0;
    for (const auto& barSet : m_barSets) {
        const double halfBar = barSet->GetBar().GetDiameter() / 2.0;
        if (barSet->onCompressionFace)
            compressionDepth = std::max(compressionDepth, barSet->cover - halfBar);
        else
            tensionDepth = std::max(tensionDepth, thickness - barSet->cover - halfBar);
    }
    if (tensionDepth > 0.0)
        return tensionDepth;
    return compressionDepth > 0.0 ? compressionDepth : thickness;
}

double CConcSection::GetBarSetDepth(const CConcSectionBarSet& barSet) const
{
    if (!barSet.onCompressionFace)
        return barSet.cover;
    return thickness - barSet.cover - barSet.GetBar().GetDiameter();
}

double CConcSection::GetWeightedBarStress() const
{
    if (m_barSets.empty())
        return 0.0;
    double total = 0.0;
    double weighted = 0.0;
    for (const auto& barSet : m_barSets) {
        const double area = CountedArea(*barSet, TRUE);
        total += area;
        weighted += area * barSet->barStress;
    }
    return total > 0.0 ? weighted / total : m_barSets.front()->barStress;
}

void CConcSection::CombineIdenticalBarSets(BOOL ignoreDevelopments)
{
    while (m_barSets.size() >= 2) {
        CConcSectionBarSet& last = *m_barSets.back();
        const auto earlier = std::find_if(m_barSets.rbegin() + 1, m_barSets.rend(), [&](const auto& barSet) {
            return ignoreDevelopments ? last.IsSameBars(*barSet) : last.IsIdentical(*barSet);
        });
        if (earlier == m_barSets.rend())
            return;
        last.spacing /= 2.0;
        m_barSets.erase(std::next(earlier).base());
    }
}

} // namespace NSConcrete
