#pragma once
// The default project under IBC 2021, whose calculations switch the process-wide ACI 318-19
// mode on; it is on from the start, for parts calculated apart from the project, and switched
// off again after each test.

#include "analysis/tests/DefaultProject.h"
#include "equations/common/ACI19Mode.h"

class Aci19ProjectTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        SetBuildingCode(BUILDING_CODE_IBC_2021);
        SetACI19ModeForACI14(true);
    }
    void TearDown() override
    {
        ResetACI19ModeForACI14();
        DefaultProjectTest::TearDown();
    }
};
