#include "analysis/tests/DefaultProject.h"

#include "equations/aci318/aci318_14/ACI14EquationFactory.h"
#include "equations/aci318/aci318_19/ACI19EquationFactory.h"
#include "equations/common/ACI19Mode.h"
#include "equations/common/groups/EquationLibraries.h"
#include "equations/common/retwall/RetainingWallEquationFactory.h"
#include "equations/testkit/EquationTestKit.h"
#include "loadcombos/TzqLoadCombinationManager.h"

void DefaultProjectTest::SetUp()
{
    IsolatedRegistryTest::SetUp();
    UseNewEnglishUnits();
    ResetEquationLibraries();
    // As a new process has it, whatever an earlier test calculated.
    ResetACI19ModeForACI14();
    RegisterRetainingWallEquations();
    RegisterACI14Equations();
    RegisterACI19Equations();
    GetTzqLoadCombinationManager()->StartUp("Software\\ZvTest\\Application");
    m_project = std::make_unique<CTzqProjectCIP>();
}

void DefaultProjectTest::TearDown()
{
    m_project.reset();
    ResetTzqLoadCombinationManager();
    ResetEquationLibraries();
    RestoreUnitDisplay();
    IsolatedRegistryTest::TearDown();
}
