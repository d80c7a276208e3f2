#include "equations/common/groups/ConcreteEquationGroupFactory.h"

#include "equations/common/groups/ACI11EqnGroups.h"
#include "equations/common/groups/ACI19EqnGroups.h"
#include "equations/common/groups/CSAEqnGroups.h"
#include "equations/common/groups/NewGroup.h"

#include <iterator>

namespace {

// By EConcreteEdition, then by ETConcreteEquationGroup.
constexpr TNewGroup kConcreteGroups[][12] = {
    {NewGroup<CZentrovaACI02_EGS_TOE_HEEL_CHECKS_EqnGroup>, NewGroup<CZentrovaACI02_EGS_MOMENT_CAPACITY_EqnGroup>,
     NewGroup<CZentrovaACI02_EGS_MOMENT_CHECK_EqnGroup>, NewGroup<CZentrovaACI02_EGS_SHEAR_CAPACITY_EqnGroup>,
     NewGroup<CZentrovaACI02_EGS_SHEAR_CHECK_EqnGroup>, NewGroup<CZentrovaACI02_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup>,
     NewGroup<CZentrovaACI02_EGS_MIN_REINF_CHECK_EqnGroup>, NewGroup<CZentrovaACI02_EGS_MAX_REINF_CHECK_EqnGroup>,
     NewGroup<CZentrovaACI02_EGS_DEVELOPMENT_CHECK_EqnGroup>, NewGroup<CZentrovaACI02_EGS_BAR_CUTOFF_CHECKS_EqnGroup>,
     NewGroup<CZentrovaACI02_EGS_LAP_SPLICE_CHECKS_EqnGroup>, NewGroup<CZentrovaACI02_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup>},
    {NewGroup<CZentrovaACI05_EGS_TOE_HEEL_CHECKS_EqnGroup>, NewGroup<CZentrovaACI05_EGS_MOMENT_CAPACITY_EqnGroup>,
     NewGroup<CZentrovaACI05_EGS_MOMENT_CHECK_EqnGroup>, NewGroup<CZentrovaACI05_EGS_SHEAR_CAPACITY_EqnGroup>,
     NewGroup<CZentrovaACI05_EGS_SHEAR_CHECK_EqnGroup>, NewGroup<CZentrovaACI05_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup>,
     NewGroup<CZentrovaACI05_EGS_MIN_REINF_CHECK_EqnGroup>, NewGroup<CZentrovaACI05_EGS_MAX_REINF_CHECK_EqnGroup>,
     NewGroup<CZentrovaACI05_EGS_DEVELOPMENT_CHECK_EqnGroup>, NewGroup<CZentrovaACI05_EGS_BAR_CUTOFF_CHECKS_EqnGroup>,
     NewGroup<CZentrovaACI05_EGS_LAP_SPLICE_CHECKS_EqnGroup>, NewGroup<CZentrovaACI05_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup>},
    {NewGroup<CZentrovaACI08_EGS_TOE_HEEL_CHECKS_EqnGroup>, NewGroup<CZentrovaACI08_EGS_MOMENT_CAPACITY_EqnGroup>,
     NewGroup<CZentrovaACI08_EGS_MOMENT_CHECK_EqnGroup>, NewGroup<CZentrovaACI08_EGS_SHEAR_CAPACITY_EqnGroup>,
     NewGroup<CZentrovaACI08_EGS_SHEAR_CHECK_EqnGroup>, NewGroup<CZentrovaACI08_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup>,
     NewGroup<CZentrovaACI08_EGS_MIN_REINF_CHECK_EqnGroup>, NewGroup<CZentrovaACI08_EGS_MAX_REINF_CHECK_EqnGroup>,
     NewGroup<CZentrovaACI08_EGS_DEVELOPMENT_CHECK_EqnGroup>, NewGroup<CZentrovaACI08_EGS_BAR_CUTOFF_CHECKS_EqnGroup>,
     NewGroup<CZentrovaACI08_EGS_LAP_SPLICE_CHECKS_EqnGroup>, NewGroup<CZentrovaACI08_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup>},
    {NewGroup<CZentrovaACI11_EGS_TOE_HEEL_CHECKS_EqnGroup>, NewGroup<CZentrovaACI11_EGS_MOMENT_CAPACITY_EqnGroup>,
     NewGroup<CZentrovaACI11_EGS_MOMENT_CHECK_EqnGroup>, NewGroup<CZentrovaACI11_EGS_SHEAR_CAPACITY_EqnGroup>,
     NewGroup<CZentrovaACI11_EGS_SHEAR_CHECK_EqnGroup>, NewGroup<CZentrovaACI11_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup>,
     NewGroup<CZentrovaACI11_EGS_MIN_REINF_CHECK_EqnGroup>, NewGroup<CZentrovaACI11_EGS_MAX_REINF_CHECK_EqnGroup>,
     NewGroup<CZentrovaACI11_EGS_DEVELOPMENT_CHECK_EqnGroup>, NewGroup<CZentrovaACI11_EGS_BAR_CUTOFF_CHECKS_EqnGroup>,
     NewGroup<CZentrovaACI11_EGS_LAP_SPLICE_CHECKS_EqnGroup>, NewGroup<CZentrovaACI11_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup>},
    {NewGroup<CZentrovaACI14_EGS_TOE_HEEL_CHECKS_EqnGroup>, NewGroup<CZentrovaACI14_EGS_MOMENT_CAPACITY_EqnGroup>,
     NewGroup<CZentrovaACI14_EGS_MOMENT_CHECK_EqnGroup>, NewGroup<CZentrovaACI14_EGS_SHEAR_CAPACITY_EqnGroup>,
     NewGroup<CZentrovaACI14_EGS_SHEAR_CHECK_EqnGroup>, NewGroup<CZentrovaACI14_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup>,
     NewGroup<CZentrovaACI14_EGS_MIN_REINF_CHECK_EqnGroup>, NewGroup<CZentrovaACI14_EGS_MAX_REINF_CHECK_EqnGroup>,
     NewGroup<CZentrovaACI14_EGS_DEVELOPMENT_CHECK_EqnGroup>, NewGroup<CZentrovaACI14_EGS_BAR_CUTOFF_CHECKS_EqnGroup>,
     NewGroup<CZentrovaACI14_EGS_LAP_SPLICE_CHECKS_EqnGroup>, NewGroup<CZentrovaACI14_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup>},
    {NewGroup<CZentrovaACI19_EGS_TOE_HEEL_CHECKS_EqnGroup>, NewGroup<CZentrovaACI19_EGS_MOMENT_CAPACITY_EqnGroup>,
     NewGroup<CZentrovaACI19_EGS_MOMENT_CHECK_EqnGroup>, NewGroup<CZentrovaACI19_EGS_SHEAR_CAPACITY_EqnGroup>,
     NewGroup<CZentrovaACI19_EGS_SHEAR_CHECK_EqnGroup>, NewGroup<CZentrovaACI19_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup>,
     NewGroup<CZentrovaACI19_EGS_MIN_REINF_CHECK_EqnGroup>, NewGroup<CZentrovaACI19_EGS_MAX_REINF_CHECK_EqnGroup>,
     NewGroup<CZentrovaACI19_EGS_DEVELOPMENT_CHECK_EqnGroup>, NewGroup<CZentrovaACI19_EGS_BAR_CUTOFF_CHECKS_EqnGroup>,
     NewGroup<CZentrovaACI19_EGS_LAP_SPLICE_CHECKS_EqnGroup>, NewGroup<CZentrovaACI19_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup>},
    {NewGroup<CZentrovaCSA94_EGS_TOE_HEEL_CHECKS_EqnGroup>, NewGroup<CZentrovaCSA94_EGS_MOMENT_CAPACITY_EqnGroup>,
     NewGroup<CZentrovaCSA94_EGS_MOMENT_CHECK_EqnGroup>, NewGroup<CZentrovaCSA94_EGS_SHEAR_CAPACITY_EqnGroup>,
     NewGroup<CZentrovaCSA94_EGS_SHEAR_CHECK_EqnGroup>, NewGroup<CZentrovaCSA94_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup>,
     NewGroup<CZentrovaCSA94_EGS_MIN_REINF_CHECK_EqnGroup>, nullptr,
     NewGroup<CZentrovaCSA94_EGS_DEVELOPMENT_CHECK_EqnGroup>, NewGroup<CZentrovaCSA94_EGS_BAR_CUTOFF_CHECKS_EqnGroup>,
     NewGroup<CZentrovaCSA94_EGS_LAP_SPLICE_CHECKS_EqnGroup>, NewGroup<CZentrovaCSA94_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup>},
    {NewGroup<CZentrovaCSA04_EGS_TOE_HEEL_CHECKS_EqnGroup>, NewGroup<CZentrovaCSA04_EGS_MOMENT_CAPACITY_EqnGroup>,
     NewGroup<CZentrovaCSA04_EGS_MOMENT_CHECK_EqnGroup>, NewGroup<CZentrovaCSA04_EGS_SHEAR_CAPACITY_EqnGroup>,
     NewGroup<CZentrovaCSA04_EGS_SHEAR_CHECK_EqnGroup>, NewGroup<CZentrovaCSA04_EGS_DEVELOPMENT_LENGTH_CALC_EqnGroup>,
     NewGroup<CZentrovaCSA04_EGS_MIN_REINF_CHECK_EqnGroup>, nullptr,
     NewGroup<CZentrovaCSA04_EGS_DEVELOPMENT_CHECK_EqnGroup>, NewGroup<CZentrovaCSA04_EGS_BAR_CUTOFF_CHECKS_EqnGroup>,
     NewGroup<CZentrovaCSA04_EGS_LAP_SPLICE_CHECKS_EqnGroup>, NewGroup<CZentrovaCSA04_EGS_WALL_HORZ_REINF_CHECKS_EqnGroup>},
};
static_assert(std::size(kConcreteGroups) == CONCRETE_CSA04 + 1);
static_assert(std::size(kConcreteGroups[0]) == EGS_WALL_HORZ_REINF_CHECKS + 1);

} // namespace

CLogicalEquationGroup* CreateConcreteEquationGroup(int edition, int group)
{
    if (static_cast<unsigned>(edition) >= std::size(kConcreteGroups) || static_cast<unsigned>(group) >= std::size(kConcreteGroups[0]))
        return nullptr;
    const TNewGroup create = kConcreteGroups[edition][group];
    CLogicalEquationGroup* made = create != nullptr ? create() : nullptr;
    // The ACI 318-19 groups calculate ACI 318-14 classes in its mode, the ACI 318-14 groups not.
    if (made != nullptr && (edition == CONCRETE_ACI14 || edition == CONCRETE_ACI19))
        made->GetValues().SetCodeModes({.aci19ForAci14 = edition == CONCRETE_ACI19});
    return made;
}
