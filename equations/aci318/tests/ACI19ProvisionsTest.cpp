#include "equations/aci318/ACI19Provisions.h"
#include "equations/testkit/EquationTestKit.h"
#include "model/units/TzqQuantityManager.h"

TEST(ACI19Provisions, Beta1FollowsTable22_2_2_4_3)
{
    struct Case {
        double fc, beta1;
    };
    const Case cases[] = {{2500.0, 0.85},   {4000.0, 0.85}, {4000.5, 0.849975}, {5000.0, 0.80},
                          {7999.0, 0.65005}, {8000.0, 0.65}, {10000.0, 0.65}};
    for (const Case& c : cases)
        EXPECT_NEAR(Beta1ForConcreteStrength(c.fc), c.beta1, 1e-12) << c.fc;
}

TEST(ACI19Provisions, PhiFollowsTable21_2_2ForGrade60)
{
    // εty = 60000 / 29,000,000 ≈ 0.00207; tension-controlled from εty + 0.003.
    EXPECT_NEAR(YieldStrainFromFy(60000.0), 0.0020689655, 1e-10);
    struct Case {
        double netTensileStrain, phi;
    };
    const Case cases[] = {{0.001, 0.65}, {0.00207, 0.65}, {0.00357, 0.775}, {0.00507, 0.90}, {0.02, 0.90}};
    for (const Case& c : cases)
        EXPECT_NEAR(PhiFromNetTensileStrain(0.00207, c.netTensileStrain), c.phi, 1e-9) << c.netTensileStrain;
}

TEST(ACI19Provisions, PhiOfASectionComesFromItsNetTensileStrain)
{
    // f'c 4000 psi (β1 0.85), fy 60000 psi, d 10 in.
    struct Case {
        double asPerLength, phi;
        const char* derivation;
    };
    const Case cases[] = {
        {0.0333, 0.90, "a = 0.588 in, c = 0.691 in, εt = 0.0404: tension-controlled"},
        {1.0, 0.65, "a = 17.6 in, c = 20.8 in, εt = -0.0016: compression-controlled"},
        {0.219939, 0.7750865, "a = 3.881 in, c = 4.566 in, εt = 0.00357: 0.65 + 0.25 (0.00357 - 0.00207) / 0.003"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PhiFromSectionStrain(60000.0, 4000.0, 10.0, c.asPerLength), c.phi, 1e-6) << c.derivation;
}

TEST(ACI19Provisions, BarFactorsFollowTheDevelopmentTables)
{
    // Table 25.4.2.5: Grade 40 and 60 1.0, Grade 80 1.15, Grade 100 1.3.
    struct Grade {
        double fy;
        int gradeClass;
        double psiG;
    };
    const Grade grades[] = {{40000.0, 0, 1.0},  {60000.0, 1, 1.0},  {60000.5, 1, 1.0},
                            {60001.0, 2, 1.15}, {80000.0, 2, 1.15}, {100000.0, 3, 1.3}};
    for (const Grade& g : grades) {
        EXPECT_EQ(BarGradeClass(g.fy), g.gradeClass) << g.fy;
        EXPECT_EQ(PsiGradeFactor(g.fy), g.psiG) << g.fy;
    }
    // Table 25.4.3.2: ψc = f'c/15000 + 0.6 below 6000 psi; ψr 1.0 for #11 and smaller at
    // s ≥ 6 db; ψo 1.25 above #11.
    EXPECT_NEAR(HookConcreteStrengthFactor(4000.0), 0.8666667, 1e-7);
    EXPECT_EQ(HookConcreteStrengthFactor(6000.0), 1.0);
    EXPECT_EQ(HookConfinementFactor(1.41, 8.46), 1.0);
    EXPECT_EQ(HookConfinementFactor(1.41, 8.45), 1.6);
    EXPECT_EQ(HookConfinementFactor(1.693, 20.0), 1.6);
    EXPECT_EQ(HookLocationFactor(1.41), 1.0);
    EXPECT_EQ(HookLocationFactor(1.693), 1.25);
}

class BoundarySpacingTest : public EnglishUnitsTest {};

TEST_F(BoundarySpacingTest, TheLesserOfTheBarMultipleAndTheFixedLimitGoverns)
{
    const CQuantity& diameter = *GetConcDesnVarDefsQuantities()->GetBarDiameterQuantity();
    struct Case {
        double fy, db;
        bool nearBase;
        double limit;
        const char* text;
    };
    const Case cases[] = {
        {60000.0, 0.75, true, 4.5,
         "{6}d\xBB" "b = {6}(0.75 in) = 4.5 in   ...vert. spacing maximum from Table 18.10.6.5b, governs over 6 in. limit"},
        {60000.0, 1.128, true, 6.0,
         "{6}d\xBB" "b = {6}(1.13 in) = 6.77 in   ...vert. spacing maximum from Table 18.10.6.5b;  6 in. limit governs"},
        {60000.0, 0.75, false, 6.0,
         "{8}d\xBB" "b = {8}(0.75 in) = 6 in   ...vert. spacing maximum from Table 18.10.6.5b, governs over 8 in. limit"},
        {80000.0, 1.0, true, 5.0,
         "{5}d\xBB" "b = {5}(1 in) = 5 in   ...vert. spacing maximum from Table 18.10.6.5b, governs over 6 in. limit"},
        {100000.0, 1.0, false, 6.0,
         "{6}d\xBB" "b = {6}(1 in) = 6 in   ...vert. spacing maximum from Table 18.10.6.5b;  6 in. limit governs"},
    };
    for (const Case& c : cases) {
        const TSpacingLimit limit = BoundaryTransverseSpacingLimit(c.fy, c.db, diameter, c.nearBase);
        EXPECT_NEAR(limit.limit, c.limit, 1e-12) << c.fy << " " << c.db;
        EXPECT_EQ(limit.text, c.text);
    }
}

TEST(ACI19Provisions, TheWallHeightIsNamedByTheMode)
{
    EXPECT_EQ(GetWallHeightSymbol(true), "h\xBBw\xBB" "c\xBBs");
    EXPECT_EQ(GetWallHeightSymbol(false), "h\xBBw");
}
