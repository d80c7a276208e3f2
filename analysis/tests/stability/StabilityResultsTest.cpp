#include "analysis/checks/CheckIds.h"
#include "analysis/forces/ForceCalcs.h"
#include "analysis/results/AppliedLoadCombinationSet.h"
#include "analysis/stability/StabilityResults.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/ForceExpectations.h"
#include "loadcombos/AppliedLoadCombination.h"
#include "model/project/TzqConditions.h"
#include "model/units/TzqQuantityManager.h"

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr double kStabilityInfinity = std::numeric_limits<double>::infinity();

// The default wall by hand, about the toe-bottom corner: backfill 138.889 toward the toe at
// y = 40 overturns 5555.56; the weights resist 122.917 x 59 + 135.417 x 53 + 375 x 88 + 100 x 24
// = 49829.17 and the passive pressure 200 x 16 = 3200; friction 0.35 x 733.333 = 256.667.
constexpr double kStabilityOTM = 138.888889 * 40.0;
constexpr double kStabilityResM = 122.916667 * 59.0 + 135.416667 * 53.0 + 375.0 * 88.0 + 100.0 * 24.0 + 200.0 * 16.0;
constexpr double kStabilitySliding = 138.888889;
constexpr double kStabilityWeights = 733.333333;

class StabilityResultsTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        SetBuildingCode(BUILDING_CODE_IBC_2015);
    }
    // Every stability combination the default set keeps for the load set.
    std::vector<std::unique_ptr<CStabilityResults>> CalculateAll()
    {
        m_forces = std::make_unique<CForceCalcs>();
        m_forces->Calculate(Criteria(), Wall(), LoadSet(), Criteria().m_ConcreteLoadCombinations.GetForm(),
                            Criteria().m_StabilityLoadCombinations.GetForm());
        m_set = std::make_unique<CAppliedLoadCombinationSet>(Criteria().m_StabilityLoadCombinations, false, -1.0);
        PrepareAppliedLoadCombinations(*m_set, LoadSet(), Criteria());
        std::vector<std::unique_ptr<CStabilityResults>> all;
        for (int k = 0; k < m_set->GetCount(); ++k) {
            all.push_back(std::make_unique<CStabilityResults>());
            all.back()->CalculateStabilityForLoadCombination(Inputs(), *m_forces, *m_set->GetCombination(k), k);
        }
        return all;
    }
    double Factor(int k, ETLoadSource source) const { return m_set->GetCombination(k)->GetEffectiveFactor(source); }

    std::unique_ptr<CForceCalcs> m_forces;
    std::unique_ptr<CAppliedLoadCombinationSet> m_set;
};

} // namespace

TEST_F(StabilityResultsTest, DefaultWallStandsInEveryCombination)
{
    const auto all = CalculateAll();
    ASSERT_FALSE(all.empty());
    for (std::size_t k = 0; k < all.size(); ++k) {
        const CStabilityResults& r = *all[k];
        SCOPED_TRACE(static_cast<const char*>(m_set->GetCombination(static_cast<int>(k))->GetText()));
        ASSERT_EQ(Factor(static_cast<int>(k), LS_EARTH), 1.0);
        ASSERT_EQ(Factor(static_cast<int>(k), LS_DEAD), 1.0);
        EXPECT_TRUE(Near(r.OTM, kStabilityOTM));
        EXPECT_TRUE(NearFigure(r.OTM, 5555.56));
        EXPECT_EQ(r.OTMWithSeismic, r.OTM);
        EXPECT_TRUE(Near(r.ResM, kStabilityResM));
        EXPECT_TRUE(NearFigure(r.ResM, 53029.17));
        EXPECT_TRUE(Near(r.OFS, kStabilityResM / kStabilityOTM));
        EXPECT_TRUE(Near(r.SF, kStabilitySliding));
        EXPECT_TRUE(Near(r.RF, 0.35 * kStabilityWeights + 200.0));
        EXPECT_TRUE(Near(r.AFS, (0.35 * kStabilityWeights + 200.0) / kStabilitySliding));
        EXPECT_TRUE(NearFigure(r.maxBearingPressure, 6.64859));
        EXPECT_TRUE(Near(r.allowableBearingPressure, 3000.0 / 144.0));
        EXPECT_TRUE(NearFigure(r.bearingResultantEccentricity, 1.3731));
        EXPECT_TRUE(Near(r.maxBearingResultantEccentricity, 118.0 / 6.0));
        EXPECT_TRUE(r.overturningPasses);
        EXPECT_TRUE(r.slidingPasses);
        EXPECT_EQ(r.GetValue(CStabilityResults::VALUE_OFS), r.OFS);
        EXPECT_EQ(r.GetValue(12), 0.0);

        const CDesignCheck* overturning = r.checks.FindCheck(CHECK_OVERTURNING);
        ASSERT_NE(overturning, nullptr);
        EXPECT_NEAR(overturning->ratio, 1.5 / (kStabilityResM / kStabilityOTM), 1e-9);
        EXPECT_EQ(overturning->capacityDescription, "9.55");
        EXPECT_EQ(overturning->requiredDescription, "1.50");
        EXPECT_EQ(overturning->combinationIndex, static_cast<int>(k));
        EXPECT_NEAR(r.checks.GetCheckRatio(CHECK_SLIDING), 1.5 / 3.288, 0.001);
        EXPECT_NEAR(r.checks.GetCheckRatio(CHECK_BEARING_PRESSURE), 6.64859 / 20.8333, 0.0001);
        const CDesignCheck* eccentricity = r.checks.FindCheck(CHECK_BEARING_ECCENTRICITY);
        ASSERT_NE(eccentricity, nullptr);
        EXPECT_NEAR(eccentricity->ratio, 1.3731 / (118.0 / 6.0), 0.0001);
        EXPECT_EQ(eccentricity->capacityDescription, "1.37 in") << "swapped: the actual value";

        ASSERT_NE(r.wallTopDisplacement, nullptr);
        EXPECT_NEAR(r.wallTopDisplacement->rotation, -0.01147, 0.00001);
        EXPECT_NEAR(r.wallTopDisplacement->flexural, 0.0565, 0.0565 * 0.01);
    }
}

TEST_F(StabilityResultsTest, SurchargeCountsByTheLiveFactor)
{
    Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_PRESSURE);
    Edit(LoadSet(), LoadSet().m_SurchargePressure, 100.0 / 144.0);
    const auto all = CalculateAll();
    ASSERT_FALSE(all.empty());
    for (std::size_t k = 0; k < all.size(); ++k) {
        const double gammaL = Factor(static_cast<int>(k), LS_LIVE);
        SCOPED_TRACE(gammaL);
        const CStabilityResults& r = *all[k];
        // 27.778 toward the toe at y = 60; 41.667 down at x = 88.
        EXPECT_TRUE(Near(r.OTM, kStabilityOTM + 27.777778 * 60.0 * gammaL));
        EXPECT_TRUE(Near(r.ResM, kStabilityResM + 41.666667 * 88.0 * gammaL));
        EXPECT_TRUE(Near(r.SF, kStabilitySliding + 27.777778 * gammaL));
        EXPECT_TRUE(Near(r.RF, 200.0 + 0.35 * (kStabilityWeights + 41.666667 * gammaL)));
    }
}

TEST_F(StabilityResultsTest, CodeAndCriteriaVariants)
{
    // IBC 2009 with a key: sliding from the backfill carried to the key bottom.
    SetBuildingCode(BUILDING_CODE_IBC_2009);
    Edit(Wall(), Wall().m_HasKey, TRUE);
    Edit(Criteria(), Criteria().m_ExtendBackfillPressureToKeyBottom, FALSE);
    {
        const auto all = CalculateAll();
        ASSERT_FALSE(all.empty());
        const CSlidingForce& backfill = *all[0]->slidingForces.GetAt(0);
        EXPECT_EQ(backfill.name, "Backfill pressure (to key bottom per IBC 2009 1807.2.1)");
        EXPECT_TRUE(NearFigure(backfill.force, 175.781 * Factor(0, LS_EARTH)));
    }
    SetBuildingCode(BUILDING_CODE_IBC_2015);
    EXPECT_EQ(CalculateAll()[0]->slidingForces.GetAt(0)->name, "Backfill pressure");
    Edit(Wall(), Wall().m_HasKey, FALSE);

    // USACE: the passive pressure is a negative sliding force, and the sliding total cannot go below 0.
    Edit(Criteria(), Criteria().m_UseUsaceSlidingMethod, TRUE);
    {
        const auto all = CalculateAll();
        const CStabilityResults& r = *all[0];
        EXPECT_TRUE(Near(r.slidingForces.GetAt(1)->force, -200.0));
        EXPECT_EQ(r.SF, 0.0);
        EXPECT_EQ(r.AFS, kStabilityInfinity);
        EXPECT_EQ(r.checks.GetCheckRatio(CHECK_SLIDING), 0.0);
        EXPECT_EQ(r.checks.FindCheck(CHECK_SLIDING)->capacityDescription, "Infinite");
        EXPECT_TRUE(Near(r.RF, 0.35 * kStabilityWeights));
    }
}

TEST_F(StabilityResultsTest, RestrainedWallIsHeldAtItsTop)
{
    Edit(Wall(), Wall().m_HasLateralSupport, TRUE);
    const auto all = CalculateAll();
    ASSERT_FALSE(all.empty());
    const CStabilityResults& r = *all[0];
    EXPECT_FALSE(r.overturningApplies);
    EXPECT_FALSE(r.checks.HasCheck(CHECK_OVERTURNING));
    EXPECT_TRUE(r.overturningPasses) << "absent, so not applicable";
    EXPECT_EQ(r.wallTopDisplacement, nullptr);
    // The prop of the fixed-base stem under the factored backfill: 34.84 K, the backfill at rest
    // behind a restrained wall (K0 = 1 - sin 30 deg = 0.5).
    const CSlidingForce& support = *r.resistingForces.GetAt(r.resistingForces.GetCount() - 1);
    EXPECT_EQ(support.name, "Lateral Support Reaction");
    EXPECT_NEAR(support.force, 34.84 * 0.5 * Factor(0, LS_EARTH), 0.005 * 34.84 * 0.5);
}

TEST_F(StabilityResultsTest, AllowedEccentricityByRequiredBearingLocation)
{
    const double L = 118.0;
    struct TCase {
        int location;
        double allowed;
    };
    // The default resultant lies 1.37 to the heel side of the middle.
    for (const TCase& c : {TCase{BEARING_MIDDLE_THIRD, L / 6.0}, TCase{BEARING_MIDDLE_HALF, L / 4.0},
                           TCase{BEARING_OVER_FOOTING, L / 2.0}, TCase{BEARING_OFF_FOOTING_TOE_SIDE, L / 2.0},
                           TCase{BEARING_OFF_FOOTING_HEEL_SIDE, kStabilityInfinity}, TCase{7, 0.0}}) {
        SCOPED_TRACE(c.location);
        Criteria().m_BearingResultantLocation = c.location;
        const auto all = CalculateAll();
        const CStabilityResults& r = *all[0];
        if (c.allowed == kStabilityInfinity)
            EXPECT_EQ(r.maxBearingResultantEccentricity, kStabilityInfinity);
        else
            EXPECT_TRUE(Near(r.maxBearingResultantEccentricity, c.allowed));
        const double ratio = r.checks.GetCheckRatio(CHECK_BEARING_ECCENTRICITY);
        if (c.allowed == kStabilityInfinity)
            EXPECT_EQ(ratio, 0.0);
        else if (c.allowed == 0.0)
            EXPECT_FALSE(r.checks.IsCheckPassed(CHECK_BEARING_ECCENTRICITY));
        else
            EXPECT_NEAR(ratio, 1.3731 / c.allowed, 0.0001);
    }
    // Toward the toe, the toe-side choice has no limit.
    Edit(LoadSet(), LoadSet().m_HasAxialLoad, TRUE);
    Edit(LoadSet(), LoadSet().m_AxialDeadLoad, 2000.0);
    Criteria().m_BearingResultantLocation = BEARING_OFF_FOOTING_TOE_SIDE;
    const auto all = CalculateAll();
    ASSERT_LT(m_forces->bearing.bearingEccentricity, 0.0);
    EXPECT_EQ(all[0]->maxBearingResultantEccentricity, kStabilityInfinity);
    Criteria().m_BearingResultantLocation = BEARING_OFF_FOOTING_HEEL_SIDE;
    EXPECT_TRUE(Near(CalculateAll()[0]->maxBearingResultantEccentricity, L / 2.0));
}

namespace {

class CValues : public CEquationInputProvider {
public:
    explicit CValues(std::map<int, double> values) : m_values(std::move(values)) {}
    double GetValue(int id) const override
    {
        const auto found = m_values.find(id);
        return found != m_values.end() ? found->second : 0.0;
    }

private:
    std::map<int, double> m_values;
};

} // namespace

TEST_F(StabilityResultsTest, SafetyFactorChecksTakeTheWorseOfStaticAndSeismic)
{
    using R = CStabilityResults;
    using C = CCriteria;
    struct TCase {
        const char* name;
        double ofs;
        double ofsSeismic;
        double required;
        double requiredSeismic;
        double ratio;
        const char* capacityText;
        const char* requiredText;
    };
    const TCase cases[] = {
        {"seismic governs", 2.0, 1.2, 1.5, 1.1, 1.1 / 1.2, "1.20", "1.10"},
        {"the first of equals", 3.0, 2.0, 1.5, 1.0, 0.5, "3.00", "1.50"},
        {"no overturning at all", kStabilityInfinity, kStabilityInfinity, 1.5, 1.1, 0.0, "Infinite", "1.50"},
        {"nothing provided", 0.0, 2.0, 1.5, 1.1, kStabilityInfinity, "0.00", "1.50"},
    };
    CTzqConditions conditions;
    conditions.SetInputs(&Inputs(), &LoadSet());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CValues results({{R::VALUE_OFS, c.ofs}, {R::VALUE_OFS_SEISMIC, c.ofsSeismic}, {R::VALUE_AFS, 1.0}});
        const CValues criteria({{C::VALUE_REQUIRED_FS_OVERTURNING, c.required},
                                {C::VALUE_SEISMIC_FS_OVERTURNING, c.requiredSeismic},
                                {C::VALUE_ALLOWABLE_BEARING_PRESSURE, 0.0}});
        CStabilityChecks checks;
        checks.quantityManager = GetTzqQuantityManager();
        checks.criteria = &criteria;
        checks.results = &results;
        checks.Fill(2, "1.0D", conditions);
        const CDesignCheck* overturning = checks.FindCheck(CHECK_OVERTURNING);
        ASSERT_NE(overturning, nullptr);
        EXPECT_DOUBLE_EQ(overturning->ratio, c.ratio);
        EXPECT_EQ(overturning->capacityDescription, c.capacityText);
        EXPECT_EQ(overturning->requiredDescription, c.requiredText);
        EXPECT_EQ(overturning->label, "1.0D");
        EXPECT_EQ(overturning->combinationIndex, 2);
        EXPECT_TRUE(checks.HasCheck(CHECK_BEARING_PRESSURE)) << "always";
        EXPECT_TRUE(checks.HasCheck(CHECK_BEARING_ECCENTRICITY)) << "always";
    }
    // Without its inputs a fill keeps what there was.
    CStabilityChecks empty;
    empty.Fill(0, "1.0D", conditions);
    EXPECT_EQ(empty.GetGroupCount(), 0);
}
