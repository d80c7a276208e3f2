#include "equations/msjc/MSJC11EquationsBase.h"
#include "equations/msjc/MSJC11CheckEqns.h"
#include "equations/msjc/tests/MSJC02TestSupport.h"

#include <cmath>

using namespace msjc02test;

namespace {

class MSJC11LibraryTest : public MSJC02EquationTest {};

const double kRoot1500 = std::sqrt(1500.0);

} // namespace

TEST_F(MSJC11LibraryTest, TheFactoryMakesEveryClassOfItsBlockAndNoOther)
{
    for (int id = 10000; id <= 10029; ++id) {
        const std::unique_ptr<CEquation> equation = Create11(id);
        ASSERT_NE(equation, nullptr) << id;
        EXPECT_EQ(equation->GetId(), id);
        EXPECT_NE(dynamic_cast<CMSJC11EquationsBase*>(equation.get()), nullptr) << id;
        const bool longFormula = (id >= 10006 && id <= 10009) || id == 10011 || id == 10012;
        EXPECT_EQ(equation->IsLongFormula(), longFormula) << id;
        EXPECT_EQ(equation->FitsOnOneLine(), !longFormula) << id;
    }
    for (int id : {9999, 10030})
        EXPECT_EQ(Create11(id), nullptr) << id;
    EXPECT_FALSE(IsMSJC11EquationId(9999));
    EXPECT_TRUE(IsMSJC11EquationId(10000));
    EXPECT_TRUE(IsMSJC11EquationId(10029));
    EXPECT_FALSE(IsMSJC11EquationId(10030));
    EXPECT_NE(dynamic_cast<C3_3_4_1_2and3_1_3ShearCheckEqn_MSJC11*>(Create11(10029).get()), nullptr);
    EXPECT_EQ(Create11(10005)->GetTitle(), "2_3_6_1_2 Fvm Eqn 2_25");
    EXPECT_EQ(Create11(10001)->GetQualifier(), "(area per length of wall)");
    EXPECT_EQ(Create11(10016)->GetTitle(), "@EQN_NAME@");
}

TEST_F(MSJC11LibraryTest, AllowableStressesOfMasonryAndSteel)
{
    CRecordingProvider masonry{{MVAR_FPM, 1500.0}};
    Calculated11(10002, masonry);
    EXPECT_DOUBLE_EQ(masonry.GetValue(MVAR_FM_ALLOW), 675.0) << "0.45 f'm";

    struct Case {
        double fy, fs;
        const char* qualifier;
    };
    for (const Case& c : {Case{60000.0, 32000.0, "(Grade 60 reinf)"}, Case{59999.9, 20000.0, "(Grade 40/50 reinf)"}}) {
        CRecordingProvider steel{{MVAR_FY, c.fy}};
        const std::unique_ptr<CEquation> fs = Calculated11(10016, steel);
        EXPECT_EQ(steel.GetValue(MVAR_FS), c.fs) << c.fy;
        EXPECT_EQ(fs->GetQualifier(), c.qualifier);
        EXPECT_EQ(fs->GetFormulaText().Find("F\xBBs = "), 0);
    }
    CRecordingProvider noGrade;
    EXPECT_FALSE(Calculated11(10016, noGrade)->IsCalculable()) << "fy is required";
}

TEST_F(MSJC11LibraryTest, MasonryShearStressByEqns228And229)
{
    // V 1000, d 10, An 10, f'm 1500: M/(V·d) = M/10,000.
    struct Case {
        int id;
        double m, p, fvm;
    };
    const Case cases[] = {
        {10006, 5000.0, 0.0, 0.5 * (4.0 - 1.75 * 0.5) * kRoot1500},  // 60.52 psi
        {10006, -5000.0, 0.0, 0.5 * (4.0 + 1.75 * 0.5) * kRoot1500}, // the sign raises the first term
        {10006, 5000.0, 2000.0, 0.5 * (4.0 - 1.75 * 0.5) * kRoot1500 + 0.25 * 2000.0 / 10.0},
        {10007, 5000.0, 0.0, 0.5 * 2.25 * kRoot1500},  // 43.57 psi
        {10008, 5000.0, 0.0, 0.25 * (4.0 - 1.75 * 0.5) * kRoot1500},
        {10009, 5000.0, 0.0, 0.25 * 2.25 * kRoot1500}, // 21.79 psi
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{MVAR_M, c.m}, {MVAR_V, 1000.0}, {MVAR_D, 10.0}, {MVAR_FPM, 1500.0}, {MVAR_P, c.p}, {MVAR_AN, 10.0}};
        const std::unique_ptr<CEquation> fvm = Calculated11(c.id, values);
        EXPECT_NEAR(values.GetValue(MVAR_FVM_ALLOW), c.fvm, 1e-12) << c.id << " " << c.m;
        EXPECT_TRUE(fvm->IsCalculable());
    }
    EXPECT_NEAR(0.5 * 3.125 * kRoot1500, 60.52, 0.005);
    EXPECT_NEAR(0.5 * 2.25 * kRoot1500, 43.57, 0.005);
    EXPECT_NEAR(0.25 * 2.25 * kRoot1500, 21.79, 0.005);

    // Fvs = 0.5·Av·Fs·d/(An·s) = 0.5·0.2·32000·10/(10·8) = 400 psi.
    CRecordingProvider steel{{MVAR_AV_PROV, 0.2}, {MVAR_FS, 32000.0}, {MVAR_D, 10.0}, {MVAR_AN, 10.0}, {MVAR_S, 8.0}};
    Calculated11(10010, steel);
    EXPECT_DOUBLE_EQ(steel.GetValue(MVAR_FVS_ALLOW), 400.0);
}

TEST_F(MSJC11LibraryTest, NetShearAreaAndShearStress)
{
    CRecordingProvider section{{MVAR_B, 12.0}, {MVAR_D, 5.0}};
    Calculated11(10000, section);
    EXPECT_EQ(section.GetValue(MVAR_ANV), 60.0);
    CRecordingProvider stress{{MVAR_V, 600.0}, {MVAR_ANV, 60.0}};
    Calculated11(10003, stress);
    EXPECT_EQ(stress.GetValue(MVAR_FV), 10.0);

    CRecordingProvider noDepth;
    const std::unique_ptr<CEquation> area = Calculated11(10001, noDepth);
    EXPECT_FALSE(area->IsCalculable()) << "d is required";
    CRecordingProvider perLength{{MVAR_V_PER_LENGTH, 50.0}, {MVAR_ANV_PER_LENGTH, 0.0}};
    const std::unique_ptr<CEquation> fv = Calculated11(10004, perLength);
    EXPECT_NE(fv->GetFormulaText().Find("= INF"), -1) << fv->GetFormulaText();
}

TEST_F(MSJC11LibraryTest, StrengthDesignVmOverTheNetShearAreaIsNotLimitedByItself)
{
    // Mu/(Vu·dv) = 20,000/(1000·10) = 2.0: (4 − 3.5)·Anv·√f'm + 0.25·Pu.
    CRecordingProvider values{{MVAR_MU, 20000.0}, {MVAR_VU, 1000.0}, {MVAR_DV, 10.0}, {MVAR_ANV, 100.0}, {MVAR_FPM, 2500.0}, {MVAR_PU, 400.0}};
    Calculated11(10011, values);
    EXPECT_DOUBLE_EQ(values.GetValue(MVAR_VM), 0.5 * 100.0 * 50.0 + 100.0);

    CRecordingProvider limited{{MVAR_ANV, 100.0}, {MVAR_FPM, 2500.0}, {MVAR_PU, 400.0}, {MVAR_P, 999.0}};
    Calculated11(10012, limited);
    EXPECT_DOUBLE_EQ(limited.GetValue(MVAR_VM), 2.25 * 100.0 * 50.0 + 100.0) << "Pu, as the full form";
}

TEST_F(MSJC11LibraryTest, KIsTheLeastOfCoverClearSpacingAndNineDb)
{
    struct Case {
        double cover, clear, db, k;
    };
    const Case cases[] = {{2.0, 3.0, 0.5, 2.0}, {2.0, 3.0, 0.2, 1.8}, {1.5, 1.5, 0.5, 1.5}, {3.0, 2.5, 0.5, 2.5}, {6.0, 10.0, 0.625, 5.625}};
    for (const Case& c : cases) {
        CRecordingProvider values{{MVAR_COVER, c.cover}, {MVAR_S_CLEAR, c.clear}, {MVAR_DB, c.db}};
        const std::unique_ptr<CEquation> k = Calculated11(10013, values);
        EXPECT_DOUBLE_EQ(values.GetValue(MVAR_K_DEVELOPMENT), c.k) << c.cover << " " << c.clear << " " << c.db;
        EXPECT_TRUE(k->GetFormulaText().IsEmpty());
    }
}
