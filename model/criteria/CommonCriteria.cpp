#include "model/criteria/CommonCriteria.h"

#include "model/criteria/ApplicationSetManagers.h"
#include "model/criteria/BasicCriteriaDescription.h"
#include "model/units/TzqQuantityManager.h"

#include <climits>

IMPLEMENT_SERIAL(CCommonCriteria, CObject, 0)

namespace {

// The index one set further on; one as large as an index can be names no set either way.
void StepPastAnEarlierSet(int& index)
{
    if (index < INT_MAX)
        ++index;
}

} // namespace

CCommonCriteria_::CCommonCriteria_()
{
    BuildPropertyPage(GetTzqQuantityManager());
}

const CModelDescription& CCommonCriteria_::GetDescription() const
{
    static const CModelDescription description = [] {
        CDescriptionBuilder<CCommonCriteria_> builder;
        return DescribeBasicCriteria(builder).Build();
    }();
    return description;
}

CCommonCriteria::CCommonCriteria()
{
    ShowApplicationSetLists(*GetPropertyPage(), ITEM_CONCRETE_SETS);
}

void CCommonCriteria::AfterLoad(int version)
{
    if (version >= GetVersion())
        return;
    // Version 1 listed one concrete and one masonry set fewer before the chosen ones. Its
    // building code 7 was the later CSA edition, as version 2's 7 is: both take the common step.
    if (version == 1) {
        StepPastAnEarlierSet(m_ConcreteLoadCombSet);
        StepPastAnEarlierSet(m_MasonryLoadCombSet);
    }
    // Versions before 3 had no IBC 2021: their 6 and 7 were the CSA editions.
    if (m_BuildingCode >= BUILDING_CODE_IBC_2021)
        ++m_BuildingCode;
    StepPastAnEarlierSet(m_ConcreteLoadCombSet);
}
