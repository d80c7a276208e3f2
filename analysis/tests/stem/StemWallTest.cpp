/*
 * Puts the ACI 318 settings in place before each stem test and restores the design mode
 * afterwards.
 */
#include "analysis/tests/stem/StemWallTest.h"

#include "equations/aci318/aci318_14/ACI14EquationFactory.h"
#include "equations/aci318/aci318_19/ACI19EquationFactory.h"
#include "equations/common/ACI19Mode.h"
#include "model/criteria/BuildingCode.h"

void StemWallTest::SetUp()
{
    DefaultProjectTest::SetUp();
    RegisterACI14Equations();
    RegisterACI19Equations();
    // Read before it is overwritten, so that TearDown can put the earlier mode back.
    m_aci19Mode = IsACI19ModeForACI14();
    SetACI19ModeForACI14(false);
    SetBuildingCode(BUILDING_CODE_IBC_2015);
}

void StemWallTest::TearDown()
{
    SetACI19ModeForACI14(m_aci19Mode);
    DefaultProjectTest::TearDown();
}
