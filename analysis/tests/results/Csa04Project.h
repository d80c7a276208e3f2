#pragma once
// The default project designed under CSA A23.3-04 (whose library builds on the -94 one's).

#include "analysis/tests/DefaultProject.h"
#include "equations/csa/CSA04EquationFactory.h"
#include "equations/csa/CSA94EquationFactory.h"

class Csa04ProjectTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        RegisterCSA94Equations();
        RegisterCSA04Equations();
        SetBuildingCode(BUILDING_CODE_CSA_A23_3_04);
    }
};
