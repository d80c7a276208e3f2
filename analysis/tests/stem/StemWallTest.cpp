#include "analysis/tests/stem/StemWallTest.h"

#include "equations/aci318/ACI14EquationFactory.h"
#include "equations/aci318/ACI19EquationFactory.h"
#include "equations/common/ACI19Mode.h"
#include "equations/common/groups/EquationLibraries.h"
#include "model/criteria/BuildingCode.h"

void StemWallTest::SetUp()
{
    IsolatedRegistryTest::SetUp();
    ResetEquationLibraries();
    RegisterACI14Equations();
    RegisterACI19Equations();
    // As the analysis run sets it for a code other than ACI 318-19.
    m_aci19Mode = IsACI19ModeForACI14();
    SetACI19ModeForACI14(false);
    m_project = std::make_unique<CTzqProjectCIP>();
    Criteria().m_BuildingCode = BUILDING_CODE_IBC_2015;
}

void StemWallTest::TearDown()
{
    m_project.reset();
    ResetEquationLibraries();
    SetACI19ModeForACI14(m_aci19Mode);
    IsolatedRegistryTest::TearDown();
}
