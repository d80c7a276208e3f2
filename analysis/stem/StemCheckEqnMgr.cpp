#include "analysis/stem/StemCheckEqnMgr.h"

#include "analysis/stem/StemVariables.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/common/groups/ConcreteEquationGroupFactory.h"
#include "equations/common/groups/MasonryEquationGroupFactory.h"

namespace {

constexpr const char* kStemLocationChecks = "MasonryStemLocationChecks";

} // namespace

CStemCheckEqnMgr::CStemCheckEqnMgr(const TGroups& groups, const TCheckVariables& variables)
    : CStemEqnMgr(groups), m_variables(variables)
{
}

void CStemCheckEqnMgr::SetDemandAndCapacity(double demand, double capacity)
{
    m_demand = demand;
    m_capacity = capacity;
}

void CStemCheckEqnMgr::SetConcreteInputs(CSimpleVariableValueCollection& values)
{
    values.SetValue(m_variables.concreteDemand, m_demand);
    values.SetValue(m_variables.concreteCapacity, m_capacity);
}

void CStemCheckEqnMgr::SetMasonryInputs(CSimpleVariableValueCollection& values)
{
    values.SetValue(m_variables.masonryDemand, m_demand);
    values.SetValue(m_variables.masonryCapacity, m_capacity);
}

CStemMomentCheckEqnMgr::CStemMomentCheckEqnMgr()
    : CStemCheckEqnMgr({EGS_MOMENT_CHECK, EGS_MASONRY_MOMENT_CHECK_PER_LENGTH, kStemLocationChecks, 7, 1},
                       {VAR_MU_PER_LENGTH, VAR_PHI_MN_PER_LENGTH, MVAR_M_PER_LENGTH, MVAR_M_ALLOW_PER_LENGTH})
{
}

CStemShearCheckEqnMgr::CStemShearCheckEqnMgr()
    : CStemCheckEqnMgr({EGS_SHEAR_CHECK, EGS_MASONRY_SHEAR_CHECK_PER_LENGTH, kStemLocationChecks, 9, 3},
                       {VAR_VU_PER_LENGTH, VAR_PHI_VN_PER_LENGTH, MVAR_V_PER_LENGTH, MVAR_V_ALLOW_PER_LENGTH})
{
}
