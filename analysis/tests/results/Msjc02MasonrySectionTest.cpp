#include "analysis/results/ResultsCIP.h"
#include "analysis/checks/CheckIds.h"
#include "analysis/stem/StemDevLengthCalcs.h"
#include "analysis/stem/StemLapSpliceChecks.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/results/MasonryEditions.h"
#include "equations/common/MasonryVariables.h"
#include "equations/aci318/aci318_02/ACI02EquationFactory.h"
#include "equations/testkit/EquationTestKit.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "model/criteria/BuildingCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The default wall with its stem in sections, the top one of masonry, to IBC 2003 (MSJC 2002)
// by allowable stresses.
class Msjc02MasonrySectionTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        RegisterMasonryEditions();
        RegisterACI02Equations();
        SetBuildingCode(BUILDING_CODE_IBC_2003);
        EditField(Wall(), Wall().m_StemType, STEM_MULTI_SECTION, CRetWall::ITEM_STEM_TYPE);
        Wall().m_StemSections[Wall().m_StemSections.GetCount() - 1]->m_Type = STEM_MASONRY;
        Wall().InvalidateCachedValues();
    }

    // The masonry development groups of the stem's bar ends.
    static std::vector<CStemEqnMgr*> MasonryDevelopments(const CResultsCIP& results)
    {
        std::vector<CStemEqnMgr*> managers;
        const CStemDevLengthCalcs& calcs = results.GetStemDevLengthCalcs();
        for (int i = 0; i < calcs.GetCount(); ++i) {
            for (CStemEqnMgr* manager : {&calcs.GetAt(i)->GetBottomManager(), &calcs.GetAt(i)->GetTopManager()}) {
                if (manager->GetMasonryGroup() != nullptr)
                    managers.push_back(manager);
            }
        }
        return managers;
    }
};

} // namespace

TEST_F(Msjc02MasonrySectionTest, MasonryBarEndsTakeTheirDevelopmentLengthFromTheAllowableStressEquation)
{
    ASSERT_TRUE(Criteria().m_UseAsdForMasonry);
    CResultsCIP results;
    results.Calculate(Inputs());
    const std::vector<CStemEqnMgr*> managers = MasonryDevelopments(results);
    ASSERT_FALSE(managers.empty());
    int masonryBars = 0;
    for (CStemEqnMgr* manager : managers) {
        CSimpleVariableValueCollection& values = manager->GetMasonryGroup()->GetValues();
        const double db = values.GetValue(MVAR_DB), fs = values.GetValue(MVAR_FS);
        if (fs == 24000.0 && db == 0.625)
            ++masonryBars;
        EXPECT_DOUBLE_EQ(values.GetValue(MVAR_LD), 0.0015 * db * fs) << "ld = 0.0015·db·Fs";
        CEquationDisplayGroup* display = manager->BuildDisplayGroup();
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(display->GetTitle(), "Development Length Calculation (MSJC-02 2.1.10.2)");
        ASSERT_EQ(display->GetEquationCount(), 1);
        EXPECT_TRUE(display->GetEquation(0)->IsCalculable());
    }
    // The masonry section's own #5 bars at the stem piece's Fs of 24,000 psi: 0.0015 × 0.625 × 24000 = 22.5 in;
    // bars of the concrete section below develop into the masonry at their fy.
    EXPECT_GT(masonryBars, 0);
}

TEST_F(Msjc02MasonrySectionTest, LaterEditionsDevelopBarsByEqn29)
{
    // ld = 0.13·db²·fy·γ/(K·√f'm), K the least of cover, clear spacing and 5·db, γ 1.0 up to a
    // No. 5 bar, 1.3 up to No. 7, else 1.5; no reduction factor.
    struct Edition {
        int buildingCode;
        const char* title;
    };
    for (const Edition& edition : {Edition{BUILDING_CODE_IBC_2006, "Development Length Calculation (MSJC-05 2.1.10.3)"},
                                   Edition{BUILDING_CODE_IBC_2009, "Development Length Calculation (MSJC-08 2.1.9.3)"}}) {
        SCOPED_TRACE(edition.title);
        SetBuildingCode(edition.buildingCode);
        CResultsCIP results;
        results.Calculate(Inputs());
        const std::vector<CStemEqnMgr*> managers = MasonryDevelopments(results);
        ASSERT_FALSE(managers.empty());
        for (CStemEqnMgr* manager : managers) {
            CSimpleVariableValueCollection& values = manager->GetMasonryGroup()->GetValues();
            const double db = values.GetValue(MVAR_DB), cover = values.GetValue(MVAR_COVER), clear = values.GetValue(MVAR_S_CLEAR);
            const double k = std::min({cover, clear, 5.0 * db});
            const double gamma = db <= 0.625 ? 1.0 : (db <= 0.875 ? 1.3 : 1.5);
            EXPECT_EQ(values.GetValue(MVAR_FPM), 1500.0);
            EXPECT_EQ(values.GetValue(MVAR_FY), 60000.0);
            EXPECT_NEAR(values.GetValue(MVAR_LD), 0.13 * db * db * 60000.0 * gamma / (k * std::sqrt(1500.0)), 1e-9);
            CEquationDisplayGroup* display = manager->BuildDisplayGroup();
            ASSERT_NE(display, nullptr);
            EXPECT_EQ(display->GetTitle(), edition.title);
            ASSERT_EQ(display->GetEquationCount(), 1);
            EXPECT_TRUE(display->GetEquation(0)->IsCalculable());
        }
    }
}

TEST_F(Msjc02MasonrySectionTest, LaterEditionsLapBarsByEqn29AtLeast12Inches)
{
    // Two masonry sections on top, lapped at their joint: llap = ld of eqn 2-9, at least 12 in,
    // K the cover at most 5·db (γ 1.0 up to a No. 5 bar).
    Wall().m_StemSections[Wall().m_StemSections.GetCount() - 2]->m_Type = STEM_MASONRY;
    Wall().InvalidateCachedValues();
    SetBuildingCode(BUILDING_CODE_IBC_2006);
    CResultsCIP results;
    results.Calculate(Inputs());
    ASSERT_GT(results.GetStrengthResultsCount(), 0);
    const CStemLapSpliceChecks& laps = results.GetStrengthResults(0)->stem.GetLapSpliceChecks();
    int masonryLaps = 0;
    for (int i = 0; i < laps.GetPointCount(); ++i) {
        const CStemLapSpliceCheck& lap = laps.GetPoint(i);
        if (!lap.isMasonry)
            continue;
        ++masonryLaps;
        auto& manager = const_cast<CStemBarLapSpliceChecksEqnMgr&>(lap.GetManager());
        CSimpleVariableValueCollection& values = manager.GetMasonryGroup()->GetValues();
        const double db = values.GetValue(MVAR_DB), cover = values.GetValue(MVAR_COVER);
        const double k = std::min(cover, 5.0 * db);
        const double gamma = db <= 0.625 ? 1.0 : (db <= 0.875 ? 1.3 : 1.5);
        const double ld = 0.13 * db * db * 60000.0 * gamma / (k * std::sqrt(1500.0));
        EXPECT_NEAR(lap.requiredLength, std::max(ld, 12.0), 1e-9);
        CEquationDisplayGroup* display = manager.BuildDisplayGroup();
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(display->GetTitle(), "Lap Splice Checks (MSJC-05 2.1.10.7.1.1)");
        EXPECT_TRUE(display->GetEquation(0)->IsCalculable());
    }
    EXPECT_GT(masonryLaps, 0);
}

namespace {

// The masonry groups of the stem's capacity points, each with its manager's display title.
template <class TCapacity>
std::vector<CStemEqnMgr*> MasonryCapacities(const TCapacity& capacity)
{
    std::vector<CStemEqnMgr*> managers;
    for (int i = 0; i < capacity.GetPointCount(); ++i) {
        for (bool positive : {false, true}) {
            auto& manager = const_cast<CStemEqnMgr&>(static_cast<const CStemEqnMgr&>(capacity.GetPoint(i).GetManager(positive)));
            if (manager.GetMasonryGroup() != nullptr)
                managers.push_back(&manager);
        }
    }
    return managers;
}

} // namespace

TEST_F(Msjc02MasonrySectionTest, MasonrySectionCapacitiesByAllowableStresses)
{
    // By hand from each group's store: Fm = f'm/3 = 500 psi, Fs = 24,000 psi, j = 1 − k/3;
    // Mallow,pl = min(Fm·k·j·d²/2, As,pl·Fs·j·d); Vallow,pl = √f'm·d (eqn 2-20, no shear steel).
    struct Edition {
        int buildingCode;
        const char *moment, *shear;
    };
    const Edition editions[] = {{BUILDING_CODE_IBC_2003, "Capacity (MSJC-02 2.3.3)", "Shear Capacity (MSJC-02 2.3.5)"},
                                {BUILDING_CODE_IBC_2006, "Capacity (MSJC-05 2.3.3)", "Shear Capacity (MSJC-05 2.3.5)"},
                                {BUILDING_CODE_IBC_2009, "Capacity (MSJC-08 2.3.3)", "Shear Capacity (MSJC-08 2.3.5)"}};
    for (const Edition& edition : editions) {
        SCOPED_TRACE(edition.moment);
        SetBuildingCode(edition.buildingCode);
        CResultsCIP results;
        results.Calculate(Inputs());
        ASSERT_GT(results.GetStrengthResultsCount(), 0);
        const CStemResults& stem = results.GetStrengthResults(0)->stem;
        const std::vector<CStemEqnMgr*> moments = MasonryCapacities(stem.GetMomentResults().GetCapacity());
        ASSERT_FALSE(moments.empty());
        for (CStemEqnMgr* manager : moments) {
            CSimpleVariableValueCollection& values = manager->GetMasonryGroup()->GetValues();
            const double k = values.GetValue(MVAR_K), d = values.GetValue(MVAR_D), as = values.GetValue(MVAR_AS_PER_LENGTH);
            EXPECT_EQ(values.GetValue(MVAR_FPM), 1500.0);
            EXPECT_EQ(values.GetValue(MVAR_FY), 60000.0);
            const double j = 1.0 - k / 3.0;
            const double expected = std::min(500.0 * k * j * d * d / 2.0, as * 24000.0 * j * d);
            EXPECT_NEAR(values.GetValue(MVAR_M_ALLOW_PER_LENGTH), expected, 1e-9 * expected);
            EXPECT_EQ(values.GetValue(MVAR_EM), 1350000.0);
            CEquationDisplayGroup* display = manager->BuildDisplayGroup();
            ASSERT_NE(display, nullptr);
            EXPECT_EQ(display->GetTitle(), edition.moment);
            EXPECT_TRUE(display->GetEquation(0)->IsCalculable());
        }
        const std::vector<CStemEqnMgr*> shears = MasonryCapacities(stem.GetShearResults().GetCapacity());
        ASSERT_FALSE(shears.empty());
        for (CStemEqnMgr* manager : shears) {
            CSimpleVariableValueCollection& values = manager->GetMasonryGroup()->GetValues();
            EXPECT_DOUBLE_EQ(values.GetValue(MVAR_V_ALLOW_PER_LENGTH), std::sqrt(1500.0) * values.GetValue(MVAR_D));
            CEquationDisplayGroup* display = manager->BuildDisplayGroup();
            ASSERT_NE(display, nullptr);
            EXPECT_EQ(display->GetTitle(), edition.shear);
        }
        if (edition.buildingCode != BUILDING_CODE_IBC_2003)
            continue; // the concrete section's own edition is not built yet
        for (int checkId : {CHECK_STEM_MOMENT, CHECK_STEM_SHEAR}) {
            const CExtremeCheck* check = results.GetGoverningChecks().FindGoverningCheck(checkId);
            ASSERT_NE(check, nullptr);
            EXPECT_TRUE(check->passed) << checkId << ": both sections calculate, " << check->ratio;
            EXPECT_TRUE(std::isfinite(check->ratio)) << checkId;
        }
    }
}

TEST_F(Msjc02MasonrySectionTest, Msjc2011CapacitiesWithItsFmFsAndShearOverTheNetShearArea)
{
    // By hand from each group's store: Fm = 0.45·f'm = 675 psi, Fs = 32,000 psi, j = 1 − k/3;
    // Mallow,pl = min(Fm·k·j·d²/2, As,pl·Fs·j·d). Shear without steel: Fv = Fvm of eqn 2-28,
    // 0.5·(4 − 1.75·M/(V·d))·√f'm + 0.25·P/An with the ratio held to 1.0 above it, at most
    // 3√f'm up to M/(V·d) 0.25, 2√f'm from 1.0 and the straight line between; Vallow,pl = Fv·d.
    // IBC 2015 (MSJC 2013) keeps the moment; its shear is its own (the next test).
    struct Edition {
        int buildingCode;
        const char *moment, *shear;
        bool shearOf2011;
    };
    const Edition editions[] = {{BUILDING_CODE_IBC_2012, "Capacity (MSJC-11 2.3.4)", "Shear Capacity (MSJC-11 2.3.6)", true},
                                {BUILDING_CODE_IBC_2015, "Capacity (TMS 402-13 8.3.4)", "Shear Capacity (TMS 402-13 8.3.5)", false}};
    for (const Edition& edition : editions) {
        SCOPED_TRACE(edition.moment);
        SetBuildingCode(edition.buildingCode);
        CResultsCIP results;
        results.Calculate(Inputs());
        ASSERT_GT(results.GetStrengthResultsCount(), 0);
        const CStemResults& stem = results.GetStrengthResults(0)->stem;
        const std::vector<CStemEqnMgr*> moments = MasonryCapacities(stem.GetMomentResults().GetCapacity());
        ASSERT_FALSE(moments.empty());
        for (CStemEqnMgr* manager : moments) {
            CSimpleVariableValueCollection& values = manager->GetMasonryGroup()->GetValues();
            const double k = values.GetValue(MVAR_K), d = values.GetValue(MVAR_D), as = values.GetValue(MVAR_AS_PER_LENGTH);
            EXPECT_EQ(values.GetValue(MVAR_FPM), 1500.0);
            EXPECT_EQ(values.GetValue(MVAR_FM_ALLOW), 675.0);
            EXPECT_EQ(values.GetValue(MVAR_FS), 32000.0);
            const double j = 1.0 - k / 3.0;
            const double expected = std::min(675.0 * k * j * d * d / 2.0, as * 32000.0 * j * d);
            EXPECT_NEAR(values.GetValue(MVAR_M_ALLOW_PER_LENGTH), expected, 1e-9 * expected);
            CEquationDisplayGroup* display = manager->BuildDisplayGroup();
            ASSERT_NE(display, nullptr);
            EXPECT_EQ(display->GetTitle(), edition.moment);
            EXPECT_TRUE(display->GetEquation(0)->IsCalculable());
        }
        if (!edition.shearOf2011)
            continue;
        const std::vector<CStemEqnMgr*> shears = MasonryCapacities(stem.GetShearResults().GetCapacity());
        ASSERT_FALSE(shears.empty());
        const double rootFpm = std::sqrt(1500.0);
        for (CStemEqnMgr* manager : shears) {
            CSimpleVariableValueCollection& values = manager->GetMasonryGroup()->GetValues();
            CEquationDisplayGroup* display = manager->BuildDisplayGroup();
            ASSERT_NE(display, nullptr);
            EXPECT_EQ(display->GetTitle(), edition.shear);
            const CEquation* member = display->GetEquation(0);
            const double m = values.GetValue(MVAR_M), v = values.GetValue(MVAR_V), d = values.GetValue(MVAR_D);
            const double p = values.GetValue(MVAR_P), an = values.GetValue(MVAR_AN);
            const double r = m / (v * d);
            const double fvm = 0.5 * (4.0 - 1.75 * (std::fabs(r) > 1.0 ? 1.0 : r)) * rootFpm + 0.25 * p / an;
            const double limit = r <= 0.25 ? 3.0 * rootFpm : (r >= 1.0 ? 2.0 * rootFpm : (2.0 + (1.0 - r) / 0.75) * rootFpm);
            EXPECT_EQ(values.GetValue(MVAR_FVS_ALLOW), 0.0);
            EXPECT_NEAR(values.GetValue(MVAR_V_ALLOW_PER_LENGTH), std::min(fvm, limit) * d, 1e-9);
            EXPECT_TRUE(member->IsCalculable());
        }
    }
}

TEST_F(Msjc02MasonrySectionTest, Tms402ShearCapacityOverTheActualDepthAndTheStemShearCheck)
{
    // The whole stem of masonry. By hand from each group's store, TMS 402-13 and -16 8.3.5 without
    // shear steel: r = M/(V·dv) with dv the actual depth (the wall thickness dT), taken positive;
    // Fvm = ½·(4 − 1.75·r)·√f'm + 0.25·P/An with r at most 1.0; Fv = Fvm·γg, γg 1.0 (no shear
    // wall), at most 3√f'm up to r 0.25, 2√f'm from 1.0 and the straight line between;
    // Vallow,pl = Fv·d. The stem's shear check compares the largest shear, at the base, with
    // Vallow,pl there. The titles name TMS 402-16 under IBC 2018 and 2021, which adopt it.
    struct Edition {
        int buildingCode;
        const char* shear;
    };
    const Edition editions[] = {{BUILDING_CODE_IBC_2015, "Shear Capacity (TMS 402-13 8.3.5)"},
                                {BUILDING_CODE_IBC_2018, "Shear Capacity (TMS 402-16 8.3.5)"},
                                {BUILDING_CODE_IBC_2021, "Shear Capacity (TMS 402-16 8.3.5)"}};
    for (int i = 0; i < Wall().m_StemSections.GetCount(); ++i)
        Wall().m_StemSections[i]->m_Type = STEM_MASONRY;
    Wall().InvalidateCachedValues();
    const double rootFpm = std::sqrt(1500.0);
    for (const Edition& edition : editions) {
        SCOPED_TRACE(edition.buildingCode);
        SetBuildingCode(edition.buildingCode);
        CResultsCIP results;
        results.Calculate(Inputs());
        ASSERT_GT(results.GetStrengthResultsCount(), 0);
        const CStemResults& stem = results.GetStrengthResults(0)->stem;
        const std::vector<CStemEqnMgr*> shears = MasonryCapacities(stem.GetShearResults().GetCapacity());
        ASSERT_FALSE(shears.empty());
        double largestShear = 0.0, capacityThere = 0.0;
        for (CStemEqnMgr* manager : shears) {
            CSimpleVariableValueCollection& values = manager->GetMasonryGroup()->GetValues();
            const double m = values.GetValue(MVAR_M), v = values.GetValue(MVAR_V), d = values.GetValue(MVAR_D);
            const double dv = values.GetValue(MVAR_D_TOTAL), p = values.GetValue(MVAR_P), an = values.GetValue(MVAR_AN);
            EXPECT_GT(dv, d) << "the thickness, not the depth of the steel";
            const double r = std::fabs(m / (v * dv));
            const double fvm = 0.5 * (4.0 - 1.75 * std::min(r, 1.0)) * rootFpm + 0.25 * p / an;
            const double limit = r <= 0.25 ? 3.0 * rootFpm : (r >= 1.0 ? 2.0 * rootFpm : (2.0 + (1.0 - r) / 0.75) * rootFpm);
            const double vAllow = std::min(fvm, limit) * d;
            EXPECT_EQ(values.GetValue(MVAR_FVS_ALLOW), 0.0);
            EXPECT_NEAR(values.GetValue(MVAR_V_ALLOW_PER_LENGTH), vAllow, 1e-9);
            if (v > largestShear) {
                largestShear = v;
                capacityThere = vAllow;
            }
            CEquationDisplayGroup* display = manager->BuildDisplayGroup();
            ASSERT_NE(display, nullptr);
            EXPECT_EQ(display->GetTitle(), edition.shear);
            EXPECT_TRUE(display->GetEquation(0)->IsCalculable());
        }
        // At the base M/(V·dv) is above 1.0: Vallow,pl = ½·2.25·√f'm·d.
        ASSERT_GT(largestShear, 1.0);
        const CExtremeCheck* shearCheck = results.GetGoverningChecks().FindGoverningCheck(CHECK_STEM_SHEAR);
        ASSERT_NE(shearCheck, nullptr);
        EXPECT_NE(shearCheck->requiredDescription, "Can't calc");
        EXPECT_NE(shearCheck->capacityDescription, "Can't calc");
        EXPECT_NEAR(shearCheck->ratio, largestShear / capacityThere, 1e-9);
        EXPECT_TRUE(shearCheck->passed) << shearCheck->ratio;
    }
}
