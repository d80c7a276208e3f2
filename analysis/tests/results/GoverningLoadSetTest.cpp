// Three load sets of the metric wall: each table row and each governing check names the load
// set and combination it comes from, in the load sets' order, and the design commands work on
// the load set that governs.

#include "analysis/checks/CheckIds.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/metric/MetricWall.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/csa/CSA04EquationFactory.h"
#include "framework/units/QuantityDisplayOptions.h"
#include "model/units/TzqQuantityManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// By hand in SI per metre (MetricWall.h and MetricWallByHandTest.cpp give the static figures).
// "Seismic" under 1.0D + 1.0H + 0.7E, Mononobe-Okabe with phi 30, delta 25 deg, kh 0.2 (theta
// = atan 0.2): Kae 0.460266 against Coulomb's Ka 0.295927; the increment 0.5 (Kae - Ka) 18 x
// 3.45^2 = 17.6044 kN/m at 0.6 H = 2.07 m, inclined at delta: H 15.9550, V 7.4399.
// - OTM = 41.0636 + 0.7 x 15.955 x 2.07 = 64.1824; ResM = 182.412 + 6.561 = 188.973 (the
//   vertical part does not resist overturning): OFS 2.94431, ratio 1.5 / OFS = 0.509457;
// - SF = 35.7075 + 0.7 x 15.955 = 46.8760; RF = 0.35 (133.38 + 0.7 x 7.4399) + 21.87 = 70.3758:
//   AFS 1.50132, ratio 0.999122;
// - P = 138.588, r = (182.412 + 0.7 x 7.4399 x 2.4 - 64.1824) / P = 0.943290, e = 0.256710
//   (ratio e / (B/6) = 0.641775), q = P / 2.4 (1 + 6 e / 2.4) = 94.8042 kPa.
// "Surcharge" under 1.0D + 1.0L + 1.0H: OFS 3.509, AFS 1.563, e 0.2143, q 94.9449. So Seismic
// governs overturning, sliding and eccentricity, Surcharge the bearing pressure.
// Stem base moment: Surcharge 1.2D + 1.6L + 1.6H 1.6 (27 + 15) = 67.2 kN.m/m; Seismic 1.2D +
// 1.6H + 1.0E 43.2 + 0.5 x 0.164339 x 18 x 3^2 cos 25 x 1.8 = 64.92: Surcharge governs. The
// horizontal bars' spacing and the heel's strut-and-tie spacing check alike under every
// combination: the first, "Load Case 1:  1.2D + 1.6H", governs them.
constexpr double kLbInPerKNmPerM = 224.8;
constexpr double kLbPerInPerKNPerM = 224.8 / 39.37;
constexpr double kPsiPerKPa = 224.8 / (39.37 * 39.37);
constexpr double kInPerM = 39.37;
constexpr double kSeismicOTM = 64.1824;
constexpr double kSeismicResM = 188.973;
constexpr double kSeismicSF = 46.8760;
constexpr double kSeismicRF = 70.3758;
constexpr double kSeismicE = 0.256710;
constexpr double kSeismicQ = 94.8042;
constexpr double kSurchargeQ = 94.9449;

// Where the load sets' results begin: stability 1, 2 and 2 combinations; strength 5, 9 and 9.
constexpr int kSurchargeStability = 1;
constexpr int kSeismicStability = 3;
constexpr int kSurchargeStrength = 5;
constexpr int kSeismicStrength = 14;

class GoverningLoadSetTest : public DefaultProjectTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        RegisterCSA04Equations();
        ResetQuantityDisplayOptions();
        GetTzqQuantityManager()->SwitchSystem(UNITS_METRIC);
        SetBuildingCode(GetParam());
        metricwall::MakeMetricWall(Wall(), LoadSet());
        Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_NONE);
        metricwall::MakeMetricWall(Wall(), *Inputs().AddLoadSet("Surcharge"));
        CLoadSet& seismic = *Inputs().AddLoadSet("Seismic");
        metricwall::MakeMetricWall(Wall(), seismic);
        Edit(seismic, seismic.m_SurchargeType, SURCHARGE_NONE);
        Edit(seismic, seismic.m_HasSeismic, TRUE);
        ASSERT_EQ(seismic.m_Kh, 0.2);
        m_results.Calculate(Inputs());
    }

    // The row's value under the column of that heading.
    static std::string Cell(const CGenericResultsContainer& table, int row, const char* heading)
    {
        for (const TResultColumn& column : table.GetCombinationColumns()) {
            if (column.text == heading) {
                CString text;
                table.GetRows()[static_cast<std::size_t>(row)]->GetDisplayValue(text, column.id);
                return static_cast<const char*>(text);
            }
        }
        ADD_FAILURE() << "no column " << heading;
        return {};
    }

    static std::string RowName(const CGenericResultsContainer& table, int row)
    {
        CString name;
        table.GetRows()[static_cast<std::size_t>(row)]->GetLoadCaseName(name);
        return static_cast<const char*>(name);
    }

    CResultsCIP m_results;
};

} // namespace

TEST_P(GoverningLoadSetTest, RowsAndGoverningChecksNameTheirLoadSetAndTheSeismicRowIsItsOwn)
{
    const CGenericResultsContainer& stability = *m_results.GetStabilityTable();
    const std::vector<std::string> stabilityRows = {"Load Case 1:  1.0D + 1.0H", "Surcharge:  1.0D + 1.0L + 1.0H",
                                                    "Surcharge:  1.0D + 1.0H", "Seismic:  1.0D + 1.0H + 0.7E",
                                                    "Seismic:  1.0D + 1.0H"};
    ASSERT_EQ(stability.GetRows().size(), stabilityRows.size());
    for (std::size_t i = 0; i < stabilityRows.size(); ++i)
        EXPECT_EQ(RowName(stability, static_cast<int>(i)), stabilityRows[i]);

    const CStabilityResults& seismic = *m_results.GetStabilityResults(kSeismicStability);
    EXPECT_NEAR(seismic.OTM / kLbInPerKNmPerM, kSeismicOTM, 1e-5 * kSeismicOTM);
    EXPECT_NEAR(seismic.ResM / kLbInPerKNmPerM, kSeismicResM, 1e-5 * kSeismicResM);
    EXPECT_NEAR(seismic.SF / kLbPerInPerKNPerM, kSeismicSF, 1e-5 * kSeismicSF);
    EXPECT_NEAR(seismic.RF / kLbPerInPerKNPerM, kSeismicRF, 1e-5 * kSeismicRF);
    EXPECT_NEAR(seismic.bearingResultantEccentricity / kInPerM, kSeismicE, 1e-5);
    EXPECT_NEAR(seismic.maxBearingPressure / kPsiPerKPa, kSeismicQ, 1e-5 * kSeismicQ);
    EXPECT_NEAR(m_results.GetStabilityResults(kSurchargeStability)->maxBearingPressure / kPsiPerKPa, kSurchargeQ,
                1e-5 * kSurchargeQ);
    const std::pair<const char*, const char*> shown[] = {
        {"Overturning\nMoment", "64.18"}, {"Resisting\nMoment", "189"},   {"Overturning\nF.S.", "2.944"},
        {"Sliding\nForce", "46.88"},      {"Resisting\nForce", "70.38"},  {"Sliding\nF.S.", "1.501"},
        {"Bearing Pressure\nActual", "94.8"}, {"Bearing Eccentricity\nActual", "0.26"},
    };
    for (const auto& [heading, text] : shown)
        EXPECT_EQ(Cell(stability, kSeismicStability, heading), text) << heading;
    EXPECT_EQ(stability.GetCombinationColumns()[0].unit, "kN\xB7m/m");

    const CGenericResultsContainer& strength = *m_results.GetStrengthTable();
    ASSERT_EQ(strength.GetRows().size(), 23u);
    const char* const loadSets[] = {"Load Case 1:  ", "Surcharge:  ", "Seismic:  "};
    for (int i = 0; i < 23; ++i) {
        const int loadSet = i < kSurchargeStrength ? 0 : i < kSeismicStrength ? 1 : 2;
        EXPECT_EQ(m_results.GetStrengthResults(i)->loadSetIndex, loadSet);
        EXPECT_EQ(RowName(strength, i).rfind(loadSets[loadSet], 0), 0u) << RowName(strength, i);
    }
    EXPECT_EQ(RowName(strength, kSurchargeStrength), "Surcharge:  1.2D + 1.6L + 1.6H");
    EXPECT_EQ(RowName(strength, kSeismicStrength), "Seismic:  1.2D + 1.6H + 1.0E");
    EXPECT_EQ(Cell(strength, kSurchargeStrength, "Stem\nM-applied"), "67.2");
    EXPECT_EQ(Cell(strength, kSeismicStrength, "Stem\nM-applied"), "64.92");

    struct TGoverning {
        int checkId;
        const char* label;
        int combinationIndex;
        double ratio; // by hand; 0 when the case is only about where it comes from
    };
    const TGoverning governing[] = {
        {CHECK_OVERTURNING, "Seismic:  1.0D + 1.0H + 0.7E", kSeismicStability, 0.509457},
        {CHECK_SLIDING, "Seismic:  1.0D + 1.0H + 0.7E", kSeismicStability, 0.999122},
        {CHECK_BEARING_ECCENTRICITY, "Seismic:  1.0D + 1.0H + 0.7E", kSeismicStability, 0.641775},
        {CHECK_BEARING_PRESSURE, "Surcharge:  1.0D + 1.0L + 1.0H", kSurchargeStability, 0.0},
        {CHECK_STEM_MOMENT, "Surcharge:  1.2D + 1.6L + 1.6H", kSurchargeStrength, 0.0},
        {CHECK_HEEL_MOMENT, "Surcharge:  1.2D + 1.6L + 1.6H", kSurchargeStrength, 0.0},
        {CHECK_TOE_MOMENT, "Surcharge:  1.2D + 1.6L + 1.6H", kSurchargeStrength, 0.0},
        {CHECK_STEM_HORZ_BAR_SPACING, "Load Case 1:  1.2D + 1.6H", 0, 0.0},
        {CHECK_HEEL_ST_MAX_SPACING, "Load Case 1:  1.2D + 1.6H", 0, 0.0},
    };
    for (const TGoverning& expected : governing) {
        SCOPED_TRACE(expected.checkId);
        const CExtremeCheck* check = m_results.GetGoverningChecks().FindGoverningCheck(expected.checkId);
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->label, expected.label);
        EXPECT_EQ(check->combinationIndex, expected.combinationIndex);
        if (expected.ratio != 0.0) {
            EXPECT_NEAR(check->ratio, expected.ratio, 1e-5);
        }
    }
}

TEST_P(GoverningLoadSetTest, DesignCommandsWorkOnTheGoverningLoadSetsForces)
{
    const CStrengthResults& governing = *m_results.GetStrengthResults(kSurchargeStrength);
    EXPECT_EQ(m_results.FindGoverningMomentResults(), &governing.GetStemResults());
    // The same combination text in the first load set carries no surcharge: 1.2D + 1.6H.
    const CStrengthResults& unsurcharged = *m_results.GetStrengthResults(0);
    const auto heel = m_results.CalculateHeel(Inputs(), governing);
    const auto toe = m_results.CalculateToe(Inputs(), governing);
    ASSERT_NE(heel, nullptr);
    ASSERT_NE(toe, nullptr);
    EXPECT_DOUBLE_EQ(heel->GetDesignValue(VAR_MU_PER_LENGTH), governing.heel.GetDesignValue(VAR_MU_PER_LENGTH));
    EXPECT_DOUBLE_EQ(toe->GetDesignValue(VAR_MU_PER_LENGTH), governing.toe.GetDesignValue(VAR_MU_PER_LENGTH));
    EXPECT_GT(heel->GetDesignValue(VAR_MU_PER_LENGTH), unsurcharged.heel.GetDesignValue(VAR_MU_PER_LENGTH));
}

INSTANTIATE_TEST_SUITE_P(AciAndCsa, GoverningLoadSetTest,
                         ::testing::Values(BUILDING_CODE_IBC_2015, BUILDING_CODE_CSA_A23_3_04));
