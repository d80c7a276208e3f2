#pragma once
// The default project under a building code that designs to ACI 318-02, -05, -08 or -11, with
// those editions' equations registered.

#include "analysis/tests/DefaultProject.h"
#include "equations/aci318/aci318_02/ACI02EquationFactory.h"
#include "equations/aci318/aci318_05/ACI05EquationFactory.h"
#include "equations/aci318/aci318_08/ACI08EquationFactory.h"
#include "equations/aci318/aci318_11/ACI11EquationFactory.h"

#include <gtest/gtest.h>

// A building code and the edition that its groups name.
struct TAciEdition {
    ETBuildingCode code;
    const char* name;
};

class AciEditionProjectTest : public DefaultProjectTest, public testing::WithParamInterface<TAciEdition> {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        RegisterACI02Equations();
        RegisterACI05Equations();
        RegisterACI08Equations();
        RegisterACI11Equations();
        SetBuildingCode(GetParam().code);
    }
};
