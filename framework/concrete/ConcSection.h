#pragma once
// A cut through a reinforced member: its thickness and materials and the bar sets that cross
// it, which it owns. It never points back into the member.

#include "framework/concrete/ConcSectionBarSet.h"

#include <memory>
#include <vector>

namespace NSConcrete {

class CConcSection : public CConcRecord {
    DECLARE_SERIAL(CConcSection)
public:
    const CModelDescription& GetDescription() const override;

    void AddBarSet(std::unique_ptr<CConcSectionBarSet> barSet) { m_barSets.push_back(std::move(barSet)); }
    // NULL out of range.
    CConcSectionBarSet* GetBarSet(int index) const;
    int GetBarSetCount() const { return static_cast<int>(m_barSets.size()); }
    // Deletes the bar set; FALSE when the section does not hold it.
    BOOL RemoveBarSet(const CConcSectionBarSet* barSet);

    // Area per inch of the bar sets not on the compression face, with their lap factor and,
    // withDevelopment, their modification factor.
    double GetTotalBarArea(BOOL withDevelopment) const;
    double GetEffectiveDepth(BOOL withDevelopment) const;
    // Per inch of width.
    double GetSectionModulus() const { return thickness * thickness / 6.0; }
    // From the tension face: the cover, or for a set on the compression face the depth to its
    // far side.
    double GetBarSetDepth(const CConcSectionBarSet& barSet) const;
    // The bar stress weighted by the developed areas.
    double GetWeightedBarStress() const;
    // Merges each bar set into an earlier identical one (the same bars only, ignoring
    // developments), halving its spacing.
    void CombineIdenticalBarSets(BOOL ignoreDevelopments);

    double thickness = 0.0;
    double fc = 0.0;
    double fy = 0.0;
    BYTE option = FALSE;
    int isMasonry = FALSE;
    double masonryStrength = 0.0;

protected:
    void* FieldOwner() override { return this; }

private:
    // The area-weighted mean depth of the tension bars' centres; 0 without area.
    double GetWeightedDepth(BOOL withDevelopment) const;

    std::vector<std::unique_ptr<CConcSectionBarSet>> m_barSets;
};

} // namespace NSConcrete
