#pragma once
// The default project designed under CSA A23.3-94.

#include "analysis/tests/DefaultProject.h"
#include "equations/csa/CSA94EquationFactory.h"

class Csa94ProjectTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        RegisterCSA94Equations();
        SetBuildingCode(BUILDING_CODE_CSA_A23_3_94);
    }
};
