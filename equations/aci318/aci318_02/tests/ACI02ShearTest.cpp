#include "equations/aci318/aci318_02/tests/ACI02TestSupport.h"

#include <cmath>

using namespace aci02test;

namespace {

class ACI02OneWayShearTest : public ACI02EquationTest {};
class ACI02ShearPerLengthTest : public ACI02EquationTest {};
class ACI02PunchingShearTest : public ACI02EquationTest {};

// 2·√4000·d at d = 10 in: 1,264.91 lb/in.
const double kVcPerLength = 2.0 * kRootFc * 10.0;

CRecordingProvider Strip(double unreinforced)
{
    return CRecordingProvider{{VAR_UNREINFORCED, unreinforced}, {VAR_SM, 24.0}, {VAR_H, 12.0}, {VAR_CAST_AGAINST_SOIL, 1.0},
                              {VAR_FC, 4000.0}, {VAR_D, 10.0}};
}

} // namespace

TEST_F(ACI02OneWayShearTest, TheConcreteAndSteelStrengthsOfASection)
{
    // 11.3.1.1: φ·2√f'c·bw·d = 0.75·2·63.246·12·10 = 11,384.2 lb; 11.3.1.2 with Nu 12,000 lb on
    // Ag 144 in²: ×(1 + 12000/(2000·144)) = ×1.041667 = 11,858.5 lb; 11.5.6.2: φ·Av·fyv·d/s
    // = 0.75·0.22·60000·10/6 = 16,500 lb.
    CRecordingProvider values{{VAR_PHI_V, 0.75}, {VAR_FC, 4000.0}, {VAR_BW, 12.0}, {VAR_D, 10.0}, {VAR_AG, 144.0},
                              {VAR_AV, 0.22}, {VAR_FYV, kFy}, {VAR_S, 6.0}};
    const std::unique_ptr<CEquation> vc = Calculated(34, values);
    EXPECT_NEAR(vc->GetValue(), 11384.2, 0.05);
    EXPECT_EQ(values.GetWrites(), (std::vector<TWrite>{{VAR_PHI_VC, vc->GetValue()}}));
    EXPECT_EQ(vc->GetFormulaText(), "\xA7" "fV\xBB" "c=\xA7" "f~v*2*\xA5" "F'\xBB" "c*b\xBBw*d = (0.750)*2*\xA5(4000 psi)*(12 in)*(10 in) = 136.6 k/ft");

    EXPECT_NEAR(Calculated(35, values)->GetValue(), vc->GetValue(), 1e-9) << "no axial load";
    values.Give(VAR_NU, 12000.0);
    const std::unique_ptr<CEquation> axial = Calculated(35, values);
    EXPECT_NEAR(axial->GetValue(), 11858.5, 0.05);
    EXPECT_NEAR(axial->GetValue() / vc->GetValue(), 1.041667, 5e-7);

    const std::unique_ptr<CEquation> vs = Calculated(36, values);
    EXPECT_NEAR(vs->GetValue(), 16500.0, 1e-9);
    values.Give(VAR_S, 0.0);
    const std::unique_ptr<CEquation> noSpacing = Calculated(36, values);
    EXPECT_EQ(noSpacing->GetFormulaText().Right(3), "INF");

    CRecordingProvider strip{{VAR_FC, 4000.0}, {VAR_D, 10.0}};
    const std::unique_ptr<CEquation> perLength = Calculated(33, strip);
    EXPECT_NEAR(perLength->GetValue(), 1264.91, 0.005);
    EXPECT_EQ(perLength->GetFormulaText(), "V\xBB" "c~p~l=2*\xA5" "F'\xBB" "c*d = 2*\xA5(4000 psi)*(10 in) = 15.18 k/ft");
}

TEST_F(ACI02OneWayShearTest, RootFcPerLengthIsLimitedTo100Psi)
{
    // 11.1.2: f'c 12,000 psi takes √f'c = 100: Vc = 2·100·10 = 2,000 lb/in.
    ExpectShearRootFcLimited(CreateACI02Equation, 33,
                             Texts({"\xA5" "F'\xBB" "c is limited to 100 psi per 11.1.2 (F'\xBB" "c taken as 10000 psi)",
                                    "V\xBB" "c~p~l=2*\xA5" "F'\xBB" "c*d = 2*\xA5(10000 psi)*(10 in) = 24 k/ft"}));
}

TEST_F(ACI02OneWayShearTest, TheTotalsAndTheFactoredStrengths)
{
    CRecordingProvider values{{VAR_PHI_V, 0.75}, {VAR_VC, 10000.0}, {VAR_VS, 4000.0}, {VAR_PHI_VC, 7500.0},
                              {VAR_PHI_VS, 3000.0}, {VAR_VN, 14000.0}};
    struct Case {
        int id;
        int published;
        double value;
        const char* start;
    };
    const Case cases[] = {
        {27, VAR_PHI_VN, 7500.0, "\xA7" "fV\xBBn=\xA7" "f~v*V\xBB" "c = "},
        {28, VAR_PHI_VC, 7500.0, "\xA7" "fV\xBB" "c=\xA7" "f~v*V\xBB" "c = "},
        {29, VAR_VN, 14000.0, "V\xBBn=V\xBB" "c+V\xBBs = "},
        {30, VAR_PHI_VN, 10500.0, "\xA7" "fV\xBBn=\xA7" "fV\xBB" "c+\xA7" "fV\xBBs = "},
        {31, VAR_PHI_VN, 10500.0, "\xA7" "fV\xBBn=\xA7" "f~v*(V\xBB" "c+V\xBBs) = "},
        {79, VAR_PHI_VN, 10500.0, "\xA7" "fV\xBBn=\xA7" "f~v*V\xBBn = "},
    };
    for (const Case& c : cases) {
        CRecordingProvider written;
        CArray<int, int> ids;
        values.GetVariableIds(ids);
        for (int id : ids)
            written.Give(id, values.GetValue(id));
        const std::unique_ptr<CEquation> equation = Calculated(c.id, written);
        EXPECT_NEAR(equation->GetValue(), c.value, 1e-9) << c.id;
        EXPECT_EQ(written.GetWrittenIds(), (std::vector<int>{c.published})) << c.id;
        EXPECT_EQ(equation->GetFormulaText().Find(c.start), 0) << c.id;
    }

    for (double vu : {10500.0, 10500.5}) {
        CRecordingProvider check{{VAR_PHI_VN, 10500.0}, {VAR_VU, vu}};
        EXPECT_EQ(Calculated(149, check)->IsSatisfied(), vu == 10500.0) << vu;
    }
    CRecordingProvider noDemand{{VAR_PHI_VN, 10500.0}};
    EXPECT_TRUE(Calculated(149, noDemand)->IsViolated()) << "Vu is required";
}

TEST_F(ACI02ShearPerLengthTest, TheReinforcedAndThePlainRoads)
{
    // Reinforced: φ·2√f'c·d = 0.75·1264.91 = 948.68 lb/in (0.60 under both seismic conditions);
    // plain, 12 in cast on soil: (4/3)·√4000·10 = 843.27, ×0.55 = 463.80 lb/in.
    CRecordingProvider reinforced = Strip(0.0);
    const std::unique_ptr<CEquation> capacity = Calculated(242, reinforced);
    EXPECT_NEAR(reinforced.GetValue(VAR_PHI_VN_PER_LENGTH), 0.75 * kVcPerLength, 1e-9);
    EXPECT_NEAR(0.75 * kVcPerLength, 948.68, 0.005);
    EXPECT_EQ(ReportRows(*capacity), Texts({
        "V\xBB" "c~p~l=2*\xA5" "F'\xBB" "c*d = 2*\xA5(4000 psi)*(10 in) = 15.18 k/ft",
        "\xA7" "fV\xBBn~p~l=\xA7" "f~v*V\xBB" "c~p~l = (0.750)*(15.18 k/ft) = 11.38 k/ft",
    }));
    EXPECT_EQ(capacity->GetValue(), 0.0);

    CRecordingProvider seismic = Strip(0.0);
    seismic.Give(VAR_SEISMIC_SHEAR_FIRST, 1.0);
    seismic.Give(VAR_SEISMIC_SHEAR_SECOND, 1.0);
    const std::unique_ptr<CEquation> reduced = Calculated(242, seismic);
    EXPECT_NEAR(seismic.GetValue(VAR_PHI_VN_PER_LENGTH), 0.6 * kVcPerLength, 1e-9);
    EXPECT_EQ(ReportRows(*reduced).back(), "\xA7" "fV\xBBn~p~l=\xA7" "f~v*V\xBB" "c~p~l = (0.60)*(15.18 k/ft) = 9.11 k/ft");

    const double plainVn = 4.0 / 3.0 * kRootFc * 10.0;
    for (int id : {242, 243}) {
        CRecordingProvider plain = Strip(1.0);
        plain.Give(VAR_VU_PER_LENGTH, 100.0);
        const std::unique_ptr<CEquation> shear = Calculated(id, plain);
        EXPECT_NEAR(plain.GetValue(VAR_PHI_VN_PER_LENGTH), 0.55 * plainVn, 1e-9) << id;
        EXPECT_NEAR(0.55 * plainVn, 463.80, 0.005);
        const std::vector<int> written = plain.GetWrittenIds();
        EXPECT_EQ(std::count(written.begin(), written.end(), VAR_PHI_V), id == 243 ? 1 : 0) << "φv on the plain road";
        EXPECT_EQ(ReportRows(*shear).front(), "Unreinforced, use plain concrete provisions:  ACI 22.5.4");
        EXPECT_TRUE(shear->IsCalculable());
    }
}

TEST_F(ACI02ShearPerLengthTest, TheChecksCompareTheStrengthWithTheDemand)
{
    for (double vu : {0.75 * kVcPerLength, 0.75 * kVcPerLength * (1.0 + 1e-9)}) {
        CRecordingProvider values = Strip(0.0);
        values.Give(VAR_VU_PER_LENGTH, vu);
        const std::unique_ptr<CEquation> check = Calculated(243, values);
        const bool passes = vu == 0.75 * kVcPerLength;
        EXPECT_EQ(check->IsSatisfied(), passes);
        EXPECT_EQ(check->GetFormulaText(), passes ? "\xA7" "fV\xBBn~p~l = 11.38 k/ft    \xA7\xB3    V\xBBu~p~l = 11.38 k/ft"
                                                  : "\xA7" "fV\xBBn~p~l = 11.38 k/ft    <    V\xBBu~p~l = 11.38 k/ft");
        EXPECT_EQ(values.GetWrittenIds().back(), VAR_PHI_VN_PER_LENGTH);
    }
    CRecordingProvider noDemand = Strip(0.0);
    EXPECT_TRUE(Calculated(243, noDemand)->IsViolated()) << "a demand never reads 0.0";
    CRecordingProvider outside = Strip(2.0);
    outside.Give(VAR_VU_PER_LENGTH, 1.0);
    EXPECT_TRUE(Calculated(243, outside)->IsViolated()) << "a flag outside 0 and 1";

    CRecordingProvider given{{VAR_PHI_VN_PER_LENGTH, 500.0}, {VAR_VU_PER_LENGTH, 500.0}};
    EXPECT_TRUE(Calculated(244, given)->IsSatisfied());
}

TEST_F(ACI02PunchingShearTest, TheLeastOfTheThreeStrengthsControls)
{
    // √f'c·bo·d = 63.246·80·10 = 50,596.4 lb; interior αs 40: (a) 2 + 4/βc, (b) 40·10/80 + 2 = 7,
    // (c) 4. βc 1: (a) 6, so (c) controls, 202,386 lb; βc 3: (a) 3.3333 controls, 168,655 lb.
    const double unit = kRootFc * 800.0;
    struct Case {
        double betaC;
        double vc;
    };
    for (const Case& c : {Case{1.0, 4.0 * unit}, Case{3.0, (2.0 + 4.0 / 3.0) * unit}}) {
        CRecordingProvider values{{VAR_BO, 80.0}, {VAR_BETA, c.betaC}, {VAR_COLUMN_LOCATION, 0.0}, {VAR_FC, 4000.0}, {VAR_D, 10.0}};
        const std::unique_ptr<CEquation> controlling = Calculated(146, values);
        EXPECT_NEAR(values.GetValue(VAR_VC), c.vc, 1e-6) << c.betaC;
        EXPECT_EQ(values.GetWrittenIds().back(), VAR_VC) << "the controlling value last";
        EXPECT_NEAR(controlling->GetSubEquations()[2]->GetValue(), 7.0 * unit, 1e-6);
        const std::vector<CString> rows = ReportRows(*controlling);
        ASSERT_EQ(rows.size(), 6u);
        EXPECT_EQ(rows[0], "b\xBBo = 80 in    (perimeter of critical section)");
        EXPECT_EQ(rows[2], "\xA7" "a\xBBs = 40.0");
        EXPECT_EQ(controlling->GetDisplayedItems()[4]->GetEquationNumber(), "(b)");
    }
    EXPECT_NEAR(4.0 * unit, 202386.0, 0.5);
    EXPECT_NEAR((2.0 + 4.0 / 3.0) * unit, 168655.0, 0.5);

    CRecordingProvider edge{{VAR_COLUMN_LOCATION, 1.0}};
    const std::unique_ptr<CEquation> location = Calculated(145, edge);
    EXPECT_EQ(edge.GetValue(VAR_ALPHA_S), 30.0);
    EXPECT_EQ(location->GetDisplayedItems()[0]->GetQualifier(), "(edge column)");
    CRecordingProvider outside{{VAR_BO, 80.0}, {VAR_BETA, 1.0}, {VAR_COLUMN_LOCATION, 3.0}, {VAR_FC, 4000.0}, {VAR_D, 10.0}};
    EXPECT_FALSE(Calculated(146, outside)->IsCalculable()) << "a location outside 0, 1 and 2";
}

TEST_F(ACI02PunchingShearTest, TheFactoredStressWithTheMomentsTransferred)
{
    // γv = 1 − 1/(1 + (2/3)·√(b1/b2)): bz 20, bx 10 give 0.485281 about x and 0.320377 about z;
    // vu = 50000/(80·10) + 0.485281·100000·5/20000 = 74.632 psi.
    CRecordingProvider values{{VAR_BZ, 20.0}, {VAR_BX, 10.0}};
    EXPECT_NEAR(Calculated(53, values)->GetValue(), 0.485281, 5e-7);
    EXPECT_NEAR(Calculated(54, values)->GetValue(), 0.320377, 5e-7);

    CRecordingProvider stress{{VAR_VU, 50000.0}, {VAR_BO, 80.0}, {VAR_D, 10.0}, {VAR_GAMMA_VX, 0.485281}, {VAR_MUX, 100000.0},
                              {VAR_EZ, 5.0}, {VAR_JX, 20000.0}, {VAR_GAMMA_VZ, 0.320377}, {VAR_MUZ, 0.0}, {VAR_EX, 5.0},
                              {VAR_JZ, 20000.0}};
    EXPECT_NEAR(Calculated(55, stress)->GetValue(), 74.632, 5e-4);
    stress.Give(VAR_VU, -50000.0);
    stress.Give(VAR_MUX, 0.0);
    EXPECT_NEAR(Calculated(55, stress)->GetValue(), 62.5, 1e-12) << "the magnitude";

    CRecordingProvider capacity{{VAR_PHI_VN, 150000.0}, {VAR_BO, 80.0}, {VAR_D, 10.0}};
    const std::unique_ptr<CEquation> phiVn = Calculated(52, capacity);
    EXPECT_NEAR(phiVn->GetValue(), 187.5, 1e-12);
    for (double vu : {187.5, 187.6}) {
        CRecordingProvider check{{VAR_PHI_VN_STRESS, 187.5}, {VAR_VU_STRESS, vu}};
        const std::unique_ptr<CEquation> verdict = Calculated(245, check);
        EXPECT_EQ(verdict->IsSatisfied(), vu == 187.5);
        if (vu == 187.5) {
            EXPECT_EQ(verdict->GetFormulaText(), "\xA7" "fv\xBBn = 187.5 psi    \xA7\xB3    v\xBBu = 187.5 psi");
        }
    }
    CRecordingProvider j{{VAR_JX, 20000.0}};
    const std::unique_ptr<CEquation> jx = Calculated(147, j);
    EXPECT_EQ(jx->GetFormulaText(), "J\xBBx = 20000 in^4");
    EXPECT_EQ(jx->GetQualifier(), "(calculated from ACI R11.11.7.2)");
}
