#pragma once
// The stem tests' project: the default project of the analysis tests at building code 4
// (IBC 2015, ACI 318-14) with the ACI 318 equation libraries registered and the ACI 318-19
// mode off, as the analysis run sets them. By hand: stem 156 in high and 10 in thick, #7 bars
// at 12 in on the backfill face with 2 in cover (d = 10 - 2 - 0.875/2 = 7.5625, As = 0.60/12 =
// 0.05 in²/in), f'c 3000 psi, fy 60000 psi, bars hooked into the heel.

#include "analysis/tests/DefaultProject.h"

class StemWallTest : public DefaultProjectTest {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    bool m_aci19Mode = false;
};

inline constexpr double kDefaultD = 7.5625;
inline constexpr double kDefaultAs = 0.05;
