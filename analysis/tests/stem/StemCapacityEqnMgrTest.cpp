#include "analysis/stem/StemCodes.h"
#include "analysis/stem/StemMomentCapacityEqnMgr.h"
#include "analysis/stem/StemShearCapacityEqnMgr.h"
#include "analysis/stem/StemVariables.h"
#include "analysis/tests/stem/StemWallTest.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/common/groups/ConcreteEquationGroupFactory.h"
#include "framework/concrete/ConcMember.h"
#include "model/criteria/BuildingCode.h"

#include <cmath>

using namespace NSConcrete;

namespace {

class StemCapacityEqnMgrTest : public StemWallTest {
protected:
    std::unique_ptr<CConcSection> SectionAt(double height, bool negativeBending)
    {
        m_member = Wall().CreateStemConcreteMember();
        return m_member->CreateSectionAt(height, negativeBending, JOINT_UPPER_PIECE, nullptr, nullptr);
    }

    double Value(const CStemEqnMgr& manager, int id)
    {
        double value = 0.0;
        EXPECT_TRUE(manager.GetConcreteGroup()->GetValues().TryGetValue(id, &value)) << id;
        return value;
    }

private:
    std::unique_ptr<CConcMember> m_member;
};

// ACI 318-14 22.2 and 22.3 per inch of wall: a = As·fy/(0.85·f'c·b), φMn = φ·As·fy·(d - a/2),
// φ = 0.9 while εt = 0.003(d - c)/c >= 0.005 with c = a/β1.
double PhiMn(double as, double fy, double fc, double d)
{
    const double a = as * fy / (0.85 * fc);
    return 0.9 * as * fy * (d - a / 2.0);
}

} // namespace

TEST_F(StemCapacityEqnMgrTest, DefaultStemMomentCapacityIsTheRectangularStressBlockCapacity)
{
    const std::unique_ptr<CConcSection> section = SectionAt(50.0, true);
    CStemMomentCapacityEqnMgr manager;
    manager.SetSection(section.get());
    manager.SetCodeAndCalculate(CONCRETE_ACI14);
    manager.SetSection(nullptr);

    EXPECT_NEAR(PhiMn(kDefaultAs, 60000.0, 3000.0, kDefaultD), 18830.5, 0.05);
    EXPECT_NEAR(manager.GetCapacity(), PhiMn(kDefaultAs, 60000.0, 3000.0, kDefaultD), 0.05);
    EXPECT_EQ(Value(manager, VAR_D), kDefaultD);
    EXPECT_NEAR(Value(manager, VAR_AS_PER_LENGTH), kDefaultAs, 1e-12);
    EXPECT_EQ(Value(manager, VAR_UNREINFORCED), 0.0);
    // The ACI editions take no strain-compatibility step.
    EXPECT_EQ(Value(manager, VAR_MR_SC_PER_LENGTH), 0.0);
    EXPECT_EQ(Value(manager, VAR_C_SC), 0.0);
    for (const int id : CStemEqnMgr::TIds{VAR_SEISMIC_SHEAR_SECOND, VAR_LC, VAR_CAST_AGAINST_SOIL, VAR_SEISMIC_SHEAR_FIRST,
                         VAR_HORIZONTAL_BARS})
        EXPECT_EQ(Value(manager, id), 0.0) << id;
}

TEST_F(StemCapacityEqnMgrTest, AnUnreinforcedSectionIsMarkedAndASectionOfTheOtherFamilyGetsNoGroup)
{
    Wall().m_ReinforcementLayout = LAYOUT_UNREINFORCED;
    Wall().InvalidateCachedValues();
    const std::unique_ptr<CConcSection> plain = SectionAt(50.0, true);
    CStemMomentCapacityEqnMgr manager;
    manager.SetSection(plain.get());
    manager.SetCodeAndCalculate(CONCRETE_ACI14);
    EXPECT_EQ(Value(manager, VAR_UNREINFORCED), 1.0);
    EXPECT_EQ(Value(manager, VAR_MR_SC_PER_LENGTH), 0.0);

    // A concrete section under a masonry code: the concrete factory has nothing for it and
    // the masonry factory would need a masonry section.
    manager.SetCodeAndCalculate(MASONRY_CODE_MSJC_2013 + 100);
    EXPECT_FALSE(manager.HasGroup());
    EXPECT_EQ(manager.GetCapacity(), 0.0);
    manager.SetCodeAndCalculate(-1);
    EXPECT_FALSE(manager.HasGroup());
    EXPECT_EQ(manager.GetCapacity(), 0.0);
}

TEST(CsaStressBlockTest, FactorsFollowFcInMegapascalsAndAreHeldAtTheirFloor)
{
    struct Case {
        double fcPsi;
        double alpha1;
        double beta1;
    };
    // f'c = 4000 psi = 27.58 MPa: α1 = 0.85 - 0.0015·27.58, β1 = 0.97 - 0.0025·27.58.
    const Case cases[] = {{4000.0, 0.80863, 0.90105}, {20000.0, 0.67, 0.67}, {0.0, 0.85, 0.97}};
    for (const Case& c : cases) {
        const TCsaStressBlock block = GetCsaStressBlock(c.fcPsi);
        EXPECT_NEAR(block.alpha1, c.alpha1, 1e-5) << c.fcPsi;
        EXPECT_NEAR(block.beta1, c.beta1, 1e-5) << c.fcPsi;
    }
}

TEST_F(StemCapacityEqnMgrTest, CsaSectionsTakeTheStrainCompatibilityMoment)
{
    const std::unique_ptr<CConcSection> section = SectionAt(50.0, true);
    CStemMomentCapacityEqnMgr manager;
    manager.SetSection(section.get());
    manager.SetCodeAndCalculate(CONCRETE_CSA04);
    // Equilibrium by hand for f'c 3000 psi (20.685 MPa): α1 = 0.818973, β1 = 0.918288; the
    // steel stress Es·0.0035·(d - c)/c balances α1·φc·f'c·β1·c against φs·As·fs.
    const double c = Value(manager, VAR_C_SC);
    const double alpha1 = 0.85 - 0.0015 * 3000.0 * 0.006895;
    const double beta1 = 0.97 - 0.0025 * 3000.0 * 0.006895;
    const double fs = 29000000.0 * 0.0035 * (kDefaultD - c) / c;
    ASSERT_GT(c, 0.0);
    EXPECT_NEAR(alpha1 * 0.65 * 3000.0 * beta1 * c, 0.85 * kDefaultAs * fs, 1e-3 * 0.85 * kDefaultAs * fs);
    EXPECT_NEAR(Value(manager, VAR_MR_SC_PER_LENGTH), 0.85 * kDefaultAs * fs * (kDefaultD - beta1 * c / 2.0), 1.0);
    EXPECT_EQ(Value(manager, VAR_X), c);
}

TEST_F(StemCapacityEqnMgrTest, DefaultStemShearCapacityIsTwoRootFcBd)
{
    const std::unique_ptr<CConcSection> section = SectionAt(0.0, true);
    CStemShearCapacityEqnMgr manager;
    manager.SetSection(section.get());
    manager.SetForces(0.0, 500.0, 4000.0);
    manager.SetCodeAndCalculate(CONCRETE_ACI14);
    manager.SetSection(nullptr);
    // ACI 318-14 22.5.5.1: φVc = 0.75·2·λ·√f'c·b·d per inch of wall.
    const double phiVc = 0.75 * 2.0 * std::sqrt(3000.0) * kDefaultD;
    EXPECT_NEAR(phiVc, 621.3, 0.05);
    double capacity = 0.0;
    ASSERT_TRUE(manager.ReadResult(VAR_PHI_VN_PER_LENGTH, MVAR_V_ALLOW_PER_LENGTH, capacity));
    EXPECT_NEAR(capacity, phiVc, 0.05);
    EXPECT_EQ(Value(manager, VAR_VU), 500.0);
    EXPECT_NEAR(Value(manager, VAR_RHO), kDefaultAs / kDefaultD, 1e-12);
    EXPECT_EQ(Value(manager, VAR_FOOTING_SECTION), 0.0);
}

TEST_F(StemCapacityEqnMgrTest, AnUnreinforcedSingleCsaStemTakesTheLaterCsaGroups)
{
    struct Case {
        int buildingCode;
        int layout;
        int stemType;
        int concreteCode;
    };
    const Case cases[] = {
        {BUILDING_CODE_CSA_A23_3_94, LAYOUT_UNREINFORCED, STEM_SINGLE, CONCRETE_CSA04},
        {BUILDING_CODE_CSA_A23_3_94, LAYOUT_SINGLE_CURTAIN, STEM_SINGLE, CONCRETE_CSA94},
        {BUILDING_CODE_CSA_A23_3_04, LAYOUT_UNREINFORCED, STEM_SINGLE, CONCRETE_CSA04},
        {BUILDING_CODE_IBC_2015, LAYOUT_UNREINFORCED, STEM_SINGLE, CONCRETE_ACI14},
        // The layout belongs to a single stem only.
        {BUILDING_CODE_CSA_A23_3_94, LAYOUT_UNREINFORCED, STEM_MULTI_SECTION, CONCRETE_CSA94},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.buildingCode << " " << c.layout << " " << c.stemType);
        SetBuildingCode(c.buildingCode);
        Wall().m_ReinforcementLayout = c.layout;
        Wall().m_StemType = c.stemType;
        Wall().InvalidateCachedValues();
        const TStemCodes codes = GetStemCodes(Wall(), Criteria());
        EXPECT_EQ(codes.concrete, c.concreteCode);
        EXPECT_EQ(codes.masonry, Criteria().GetMasonryCode());
    }
}
