#pragma once
// The stem tests' wall: the default project's wall and criteria at building code 4 (IBC 2015,
// ACI 318-14), its own registry, and the ACI 318 equation libraries registered. By hand: stem
// 156 in high and 10 in thick, #7 bars
// at 12 in on the backfill face with 2 in cover (d = 10 - 2 - 0.875/2 = 7.5625, As = 0.60/12 =
// 0.05 in²/in), f'c 3000 psi, fy 60000 psi, bars hooked into the heel.

#include "model/project/TzqProjectCIP.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <memory>

class StemWallTest : public IsolatedRegistryTest {
protected:
    void SetUp() override;
    void TearDown() override;

    CUserInputsCIP& Inputs() { return m_project->GetInputs(); }
    CRetWall& Wall() { return Inputs().m_Wall; }
    CCriteria& Criteria() { return Inputs().m_Criteria; }

private:
    std::unique_ptr<CTzqProjectCIP> m_project;
    bool m_aci19Mode = false;
};

inline constexpr double kDefaultD = 7.5625;
inline constexpr double kDefaultAs = 0.05;
