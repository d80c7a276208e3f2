#include "analysis/checks/CheckIds.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/stem/StemDevLengthCalcs.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/results/MasonryEditions.h"
#include "equations/aci318/aci318_08/ACI08EquationFactory.h"
#include "equations/aci318/aci318_14/ACI14EquationFactory.h"
#include "equations/common/MasonryVariables.h"
#include "model/criteria/BuildingCode.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The default wall (backfill 108 in above the footing, Ka 1/3, 100 pcf) on a stem of two
// sections: 24 in of concrete below and 132 in of fully grouted 8 in block above (7.625 in
// thick, f'm 2000 psi, #6 at 16 in centered, so d = 3.8125 in), by allowable stresses.
//
// Service forces at the joint, 84 in of backfill above it (the masonry combinations take the
// earth at 1.0 or 0.6): V = ½·Ka·γ·84² = ½ × ⅓ × 100/1728 × 7056 = 68.0556 lb/in,
// M = V·84/3 = 1905.56 lb·in/in.
// Section: As = 0.44/16 = 0.0275 in²/in, ρ = As/d = 0.0072131, Em = 900·f'm = 1,800,000 psi,
// n = 29,000,000/Em = 16.1111, ρn = 0.116211, k = √(2ρn + (ρn)²) − ρn = 0.379700,
// j = 1 − k/3 = 0.873433; fb = 2M/(j·k·d²) = 790.61 psi, fs = M/(As·j·d) = 20,809 psi.
// Development of the #6 bars by eqn 2-9: K = the cover 3.8125 − 0.375 = 3.4375 (below 5·db
// 3.75 and the clear spacing 15.25), γ 1.3: ld = 0.13 × 0.75² × 60000 × 1.3/(3.4375·√2000)
// = 37.1025 in.
constexpr double kJointHeight = 24.0;
constexpr double kServiceMoment = 1905.5556;
constexpr double kServiceShear = 68.05556;
constexpr double kJointK = 0.379700;
constexpr double kJointJ = 0.873433;
constexpr double kDevelopment = 37.1025;

struct TMasonryEdition {
    int buildingCode;
    double fb;          // allowable flexural compression
    double fs;          // allowable steel stress
    double mMasonry;    // Fb·k·j·d²/2
    double mSteel;      // As·Fs·j·d
    double vAllow;      // Fv·d
    bool momentPasses;
};

// MSJC 2008: Fb = f'm/3 = 666.67 psi, Fs 24,000 psi; Mm = 666.67 × 0.3797 × 0.873433 × 3.8125²/2
// = 1606.82 and Ms = 0.0275 × 24000 × 0.873433 × 3.8125 = 2197.78, so the masonry governs:
// M/Mallow = 1905.56/1606.82 = 1.18591 = fb/Fb; Fv = √f'm = 44.721 psi (no shear steel, under
// 50 psi), Vallow = 44.721 × 3.8125 = 170.500 lb/in.
// TMS 402-13: Fb = 0.45·f'm = 900 psi, Fs 32,000 psi: Mm = 2169.21, Ms = 2930.37, ratio 0.878455;
// M/(V·dv) = 1905.56/(68.0556 × 7.625) = 3.672 > 1, so Fv = ½ × (4 − 1.75) × √2000 = 50.3115 psi
// (under 2√f'm), Vallow = 50.3115 × 3.8125 = 191.813 lb/in.
const TMasonryEdition kEditions[] = {
    {BUILDING_CODE_IBC_2009, 2000.0 / 3.0, 24000.0, 1606.82, 2197.78, 170.500, false},
    {BUILDING_CODE_IBC_2015, 900.0, 32000.0, 2169.21, 2930.37, 191.813, true},
};

class MasonryStemByHandTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        RegisterMasonryEditions();
        RegisterACI08Equations();
        RegisterACI14Equations();
        EditField(Wall(), Wall().m_StemType, STEM_MULTI_SECTION, CRetWall::ITEM_STEM_TYPE);
        EditField(Wall(), Wall().m_NumberOfStemSections, 1, CRetWall::ITEM_NUMBER_OF_STEM_SECTIONS);
        CStemPiece& bottom = *Wall().m_StemSections[0];
        CStemPiece& top = *Wall().m_StemSections[1];
        bottom.m_Height = kJointHeight;
        top.m_Height = 132.0;
        top.m_Type = STEM_MASONRY;
        top.m_BlockThickness = 1;
        top.m_MasonryFm = 2000.0;
        top.m_BarSize = 3;
        top.m_BarSpacing = 16.0;
        top.m_BarPosition = BARS_CENTERED;
        Wall().InvalidateCachedValues();
    }
};

} // namespace

TEST_F(MasonryStemByHandTest, ServiceForcesAtTheJointAgainstTheAllowableStresses)
{
    for (const TMasonryEdition& edition : kEditions) {
        SCOPED_TRACE(edition.buildingCode);
        SetBuildingCode(edition.buildingCode);
        CResultsCIP results;
        results.Calculate(Inputs());
        ASSERT_GT(results.GetStrengthResultsCount(), 0);
        const double mAllow = std::min(edition.mMasonry, edition.mSteel);
        double largestMomentRatio = 0.0, largestShearRatio = 0.0;
        for (int i = 0; i < results.GetStrengthResultsCount(); ++i) {
            const CStrengthResults& strength = *results.GetStrengthResults(i);
            const double gH = strength.masonryCombination.GetEffectiveFactor(LS_EARTH);
            largestMomentRatio = std::max(largestMomentRatio, gH * kServiceMoment / mAllow);
            largestShearRatio = std::max(largestShearRatio, gH * kServiceShear / edition.vAllow);

            const CStemMomentCapacityCalcs& moments = strength.stem.GetMomentResults().GetCapacity();
            int joints = 0;
            for (int p = 0; p < moments.GetPointCount(); ++p) {
                const CStemEqnMgr& manager = moments.GetPoint(p).GetManager(false);
                if (moments.GetPoint(p).height != kJointHeight || manager.GetMasonryGroup() == nullptr)
                    continue;
                ++joints;
                CSimpleVariableValueCollection& values = MasonryValues(manager);
                EXPECT_DOUBLE_EQ(values.GetValue(MVAR_D), 3.8125);
                EXPECT_DOUBLE_EQ(values.GetValue(MVAR_EM), 1800000.0);
                EXPECT_NEAR(values.GetValue(MVAR_K), kJointK, 1e-6);
                EXPECT_NEAR(values.GetValue(MVAR_J), kJointJ, 1e-6);
                EXPECT_NEAR(values.GetValue(MVAR_FM_ALLOW), edition.fb, 1e-9);
                EXPECT_EQ(values.GetValue(MVAR_FS), edition.fs);
                EXPECT_NEAR(values.GetValue(MVAR_M_COMP_PER_LENGTH), edition.mMasonry, 0.01);
                EXPECT_NEAR(values.GetValue(MVAR_M_TENS_PER_LENGTH), edition.mSteel, 0.01);
                EXPECT_NEAR(values.GetValue(MVAR_M_ALLOW_PER_LENGTH), mAllow, 0.01);
            }
            EXPECT_EQ(joints, 1);

            // The demand is read between the analysis' stations around the joint.
            int checks = 0;
            for (const auto& point : strength.stem.GetMomentResults().GetCheckPoints().GetPoints(false)) {
                if (point->height != kJointHeight)
                    continue;
                ++checks;
                EXPECT_NEAR(point->demand, gH * kServiceMoment, 1e-3 * kServiceMoment);
                EXPECT_NEAR(point->capacity, mAllow, 0.01);
            }
            EXPECT_EQ(checks, 1);

            const CStemShearCapacityCalcs& shears = strength.stem.GetShearResults().GetCapacity();
            int shearJoints = 0;
            for (int p = 0; p < shears.GetPointCount(); ++p) {
                const CStemEqnMgr& manager = shears.GetPoint(p).GetManager(false);
                if (shears.GetPoint(p).height != kJointHeight || manager.GetMasonryGroup() == nullptr)
                    continue;
                ++shearJoints;
                EXPECT_NEAR(MasonryValues(manager).GetValue(MVAR_V_ALLOW_PER_LENGTH), edition.vAllow, 1e-3);
            }
            EXPECT_EQ(shearJoints, 1);
        }
        // The concrete below carries less: 1.6 × 4050 at the base against its φMn, 1.6 × 112.5
        // against φVc; the masonry at the joint governs both checks.
        const CExtremeCheck* moment = results.GetGoverningChecks().FindGoverningCheck(CHECK_STEM_MOMENT);
        ASSERT_NE(moment, nullptr);
        EXPECT_NEAR(moment->ratio, largestMomentRatio, 1e-3 * largestMomentRatio);
        EXPECT_EQ(moment->passed, edition.momentPasses);
        const CExtremeCheck* shear = results.GetGoverningChecks().FindGoverningCheck(CHECK_STEM_SHEAR);
        ASSERT_NE(shear, nullptr);
        EXPECT_NEAR(shear->ratio, largestShearRatio, 1e-3 * largestShearRatio);
        EXPECT_TRUE(shear->passed);

        int masonryBars = 0;
        const CStemDevLengthCalcs& calcs = results.GetStemDevLengthCalcs();
        for (int i = 0; i < calcs.GetCount(); ++i) {
            for (const CStemEqnMgr* manager : {&calcs.GetAt(i)->GetBottomManager(), &calcs.GetAt(i)->GetTopManager()}) {
                if (manager->GetMasonryGroup() == nullptr || MasonryValues(*manager).GetValue(MVAR_DB) != 0.75)
                    continue;
                ++masonryBars;
                EXPECT_NEAR(MasonryValues(*manager).GetValue(MVAR_LD), kDevelopment, 1e-4);
            }
        }
        EXPECT_GT(masonryBars, 0);
    }
}
