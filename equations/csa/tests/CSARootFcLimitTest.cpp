#include "equations/csa/tests/CSA04TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

class CSARootFcLimitTest : public EnglishUnitsTest {};

// Both editions take √f'c at most 8 MPa in the development lengths (12.1.2); CSA A23.3-04 in Vc
// too (11.3.4). By hand with √f'c = 8, db 1 in (25.4 mm), Ab 0.79 in², fy 400 MPa, every k 1.0:
// - ld = 1.15·k1·k2·k3·k4/divisor·(fy/√f'c)·Ab (12.2.2): 2.5·db = 2.5 in gives 0.46 × 50 × 0.79
//   = 18.17 in, dcs + Ktr = 2 in gives 22.7125 in;
// - lhb = 100·db/√f'c (12.5.2): 317.5 mm (and 12.5 in where the length is taken in inches);
// - ldc = 0.24·db·fy/√f'c (12.3.2): 12 in;
// - Vc = φc·λ·β·√f'c·bw·dv (11.3.4), φc 0.65, β 0.2, dv 400 mm: 416 N/mm, 416,000 N over 1000 mm.
// A length goes as 1/√f'c and Vc as √f'c, so f'c 49 MPa (√ = 7) gives 8/7 or 7/8 of them, and
// 80 MPa the same as 64.
struct TRootCase {
    int id;
    bool csa04;
    double atRootOf8;
    int powerOfRoot;
};

const TRootCase kRootCases[] = {
    {5033, false, 18.17, -1},   {5034, false, 22.7125, -1}, {5043, false, 317.5, -1}, {5037, false, 12.0, -1},
    {6014, true, 18.17, -1},    {6015, true, 22.7125, -1},  {6016, true, 12.5, -1},   {6010, true, 416000.0, 1},
    {6011, true, 416.0, 1},
};

} // namespace

TEST_F(CSARootFcLimitTest, DevelopmentAndShearTakeRootFcAtMost8MPa)
{
    for (const TRootCase& c : kRootCases) {
        for (const double fcMPa : {49.0, 64.0, 80.0}) {
            SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(fcMPa) + " MPa");
            CRecordingProvider values{{VAR_DB, 1.0},          {VAR_DB_MM, 25.4},      {VAR_AB, 0.79},
                                      {VAR_PSI_T, 1.0},       {VAR_PSI_E, 1.0},       {VAR_LAMBDA, 1.0},
                                      {VAR_PSI_S, 1.0},       {VAR_DCS, 2.0},         {VAR_KTR, 0.0},
                                      {VAR_FY_MPA, 400.0},    {VAR_FC_MPA, fcMPa},    {VAR_PHI_CONCRETE, 0.65},
                                      {VAR_LAMBDA_DENSITY, 1.0}, {VAR_BETA_SHEAR, 0.2}, {VAR_BW_MM, 1000.0},
                                      {VAR_DV_MM, 400.0}};
            const std::unique_ptr<CEquation> equation =
                c.csa04 ? csa04test::CalculateCSA04(c.id, values) : csa94test::Calculated(c.id, values);
            const double root = std::min(std::sqrt(fcMPa), 8.0);
            const double expected = c.atRootOf8 * std::pow(root / 8.0, c.powerOfRoot);
            EXPECT_NEAR(equation->GetValue(), expected, 1e-9 * expected);
            // The line shows the f'c it takes.
            const std::string line(equation->GetFormulaText());
            EXPECT_NE(line.find(fcMPa > 64.0 ? "(64.0" : "MPa"), std::string::npos) << line;
            EXPECT_EQ(line.find("(80.0"), std::string::npos) << line;
        }
    }
}
