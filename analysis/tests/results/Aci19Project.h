#pragma once
// The default project under IBC 2021, whose calculations switch the process-wide ACI 318-19
// mode on; the mode is switched off again after each test.

#include "analysis/tests/DefaultProject.h"
#include "equations/common/ACI19Mode.h"

class Aci19ProjectTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        SetBuildingCode(BUILDING_CODE_IBC_2021);
    }
    void TearDown() override
    {
        ResetACI19ModeForACI14();
        DefaultProjectTest::TearDown();
    }
};
