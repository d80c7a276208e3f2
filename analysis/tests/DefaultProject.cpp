#include "analysis/tests/DefaultProject.h"

#include "equations/common/groups/EquationLibraries.h"
#include "equations/common/retwall/RetainingWallEquationFactory.h"
#include "equations/testkit/EquationTestKit.h"

void DefaultProjectTest::SetUp()
{
    IsolatedRegistryTest::SetUp();
    UseNewEnglishUnits();
    ResetEquationLibraries();
    RegisterRetainingWallEquations();
    m_project = std::make_unique<CTzqProjectCIP>();
}

void DefaultProjectTest::TearDown()
{
    m_project.reset();
    ResetEquationLibraries();
    RestoreUnitDisplay();
    IsolatedRegistryTest::TearDown();
}
