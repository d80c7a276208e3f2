#include "equations/aci318/tests/ACI14TestSupport.h"

#include <cmath>
#include <limits>

using namespace aci318test;

namespace {

using TWrite = CRecordingProvider::TWrite;

class StrengthReductionFactorsTest : public ACI318EquationTest {};
class StressBlockTest : public ACI318EquationTest {};
class PlainConcreteTest : public ACI318EquationTest {};
class MomentStrengthTest : public ACI318EquationTest {};

constexpr double kFy = 60000.0;
constexpr double kYieldStrain = kFy / 29.0e6; // εty of Grade 60, 0.0020690

// A wall strip per inch: As 0.05 in²/in of Grade 60 at d = 10 in in 4000 psi concrete.
CRecordingProvider ReinforcedStrip(double asPerLength, double mu)
{
    return CRecordingProvider{{VAR_MU_PER_LENGTH, mu}, {VAR_UNREINFORCED, 0.0}, {VAR_FC, 4000.0},
                              {VAR_AS_PER_LENGTH, asPerLength}, {VAR_FY, kFy}, {VAR_D, 10.0},
                              {VAR_H, 12.0}, {VAR_SM, 24.0}};
}

// An unreinforced footing 12 in thick in 3000 psi concrete, cast against soil.
CRecordingProvider PlainFooting()
{
    return CRecordingProvider{{VAR_MU_PER_LENGTH, 2000.0}, {VAR_UNREINFORCED, 1.0}, {VAR_FC, 3000.0},
                              {VAR_H, 12.0}, {VAR_SM, 24.0}, {VAR_CAST_AGAINST_SOIL, 1.0}};
}

} // namespace

TEST_F(StrengthReductionFactorsTest, TheFactorOfAxialCompressionFollowsTheNetTensileStrainOfEachEdition)
{
    // ACI 318-14 Table 21.2.2: 0.65 + 0.25(εt − εty)/(0.005 − εty); ACI 318-19 Table 21.2.2:
    // 0.65 + 0.25(εt − εty)/0.003, tension-controlled from εty + 0.003.
    struct Case {
        bool aci19;
        double strain;
        double phi;
    };
    const Case cases[] = {
        {false, kYieldStrain, 0.65},
        {false, 0.0035, 0.65 + 0.25 * (0.0035 - kYieldStrain) / (0.005 - kYieldStrain)}, // 0.7721
        {false, 0.005, 0.90},
        {false, 0.001, 0.65},
        {true, 0.0035, 0.65 + 0.25 * (0.0035 - kYieldStrain) / 0.003}, // 0.7693
        {true, 0.005, 0.65 + 0.25 * (0.005 - kYieldStrain) / 0.003},  // 0.8943, still transition
        {true, kYieldStrain + 0.003, 0.90},
    };
    for (const Case& c : cases) {
        const CACI19ModeGuard mode(c.aci19);
        CRecordingProvider values{{VAR_EPSILON_T, c.strain}, {VAR_FY, kFy}};
        const std::unique_ptr<CEquation> phi = Calculated(4156, values);
        EXPECT_NEAR(values.GetValue(VAR_PHI_C), c.phi, 1e-9) << c.aci19 << " " << c.strain;
        EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{VAR_PHI_M, VAR_PHI_V, VAR_PHI_T, VAR_PHI_B, VAR_PHI_U, VAR_PHI_C}));
        EXPECT_EQ(phi->GetFormulaText(), "") << "never shown";
        EXPECT_TRUE(phi->IsCalculable());
    }
    EXPECT_NEAR(0.65 + 0.25 * (0.0035 - kYieldStrain) / (0.005 - kYieldStrain), 0.7721, 5e-5);
}

TEST_F(StrengthReductionFactorsTest, TheSeismicShearFactorIsPublishedAfterTheFixedOne)
{
    struct Case {
        double first, second;
        double phi;
        const char* line;
    };
    const Case cases[] = {
        {1.0, 1.0, 0.60, "\xA7" "f~v = 0.60"},
        {1.0, 0.0, 0.75, "\xA7" "f~v = 0.750"},
        {0.0, 0.0, 0.75, "\xA7" "f~v = 0.750"},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_SEISMIC_SHEAR_FIRST, c.first}, {VAR_SEISMIC_SHEAR_SECOND, c.second}};
        const std::unique_ptr<CEquation> phi = Calculated(4157, values);
        const std::vector<TWrite> expected = {{VAR_PHI_M, 0.90}, {VAR_PHI_V, 0.75}, {VAR_PHI_T, 0.90},
                                              {VAR_PHI_B, 0.65}, {VAR_PHI_U, 0.60}, {VAR_PHI_V, c.phi}};
        EXPECT_EQ(values.GetWrites(), expected) << c.line;
        EXPECT_EQ(phi->GetFormulaText(), c.line);
    }

    CRecordingProvider none;
    Calculated(4155, none);
    EXPECT_EQ(none.GetWrites(), (std::vector<TWrite>{{VAR_PHI_C, 0.65}}));
}

TEST_F(StressBlockTest, Beta1TakesTheCaseOfItsConcreteStrength)
{
    // ACI 318-14 Table 22.2.2.4.3.
    struct Case {
        double fc;
        double beta1;
        const char* row;
        const char* qualifier;
    };
    const Case cases[] = {
        {4000.0, 0.85, "\xA7" "b\xBB" "1 = 0.850", "(F'\xBB" "c \xA7\xA3 4000 psi)"},
        {4000.5, 0.849975, nullptr, ""},
        {5000.0, 0.80, "\xA7" "b\xBB" "1=0.85-0.05*({F'\xBB" "c-4000}\xF7" "1000) = 0.85-0.05*[{(5000 psi)-4000}\xF7" "1000] = 0.80", ""},
        {7999.0, 0.65005, nullptr, ""},
        {8000.0, 0.65, "\xA7" "b\xBB" "1 = 0.650", "(F'\xBB" "c \xA7\xB3 8000 psi)"},
        {12000.0, 0.65, "\xA7" "b\xBB" "1 = 0.650", "(F'\xBB" "c \xA7\xB3 8000 psi)"},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_FC, c.fc}};
        const std::unique_ptr<CEquation> beta1 = Calculated(4161, values);
        EXPECT_NEAR(beta1->GetValue(), c.beta1, 1e-12) << c.fc;
        EXPECT_EQ(values.GetWrites(), (std::vector<TWrite>{{VAR_BETA1, beta1->GetValue()}, {VAR_BETA1, beta1->GetValue()}}))
            << "the chosen case's, then its own";
        ASSERT_EQ(beta1->GetDisplayedItems().GetSize(), 1) << c.fc;
        const CEquation& shown = *beta1->GetDisplayedItems()[0];
        if (c.row) {
            EXPECT_EQ(shown.GetFormulaText(), c.row);
        }
        EXPECT_EQ(shown.GetQualifier(), c.qualifier) << c.fc;
        EXPECT_EQ(beta1->GetFormulaText(), "");
    }
}

TEST_F(StressBlockTest, TheStressBlockAndTheNetTensileStrainOfASection)
{
    // bw 12 in, As 0.6 in², fy 60 ksi, f'c 4000 psi: a = 0.6·60000/(0.85·4000·12) = 0.882 in;
    // d 10 in, β1 0.85: εt = 0.003·(10/(0.882/0.85) − 1) = 0.0259.
    CRecordingProvider values{{VAR_AS, 0.6}, {VAR_FY, kFy}, {VAR_FC, 4000.0}, {VAR_BW, 12.0}, {VAR_D, 10.0}, {VAR_BETA1, 0.85}};
    Calculated(4041, values);
    EXPECT_NEAR(values.GetValue(VAR_A_BLOCK), 0.6 * kFy / (0.85 * 4000.0 * 12.0), 1e-12);
    const std::unique_ptr<CEquation> strain = Calculated(4043, values);
    EXPECT_NEAR(values.GetValue(VAR_EPSILON_T), 0.0259, 1e-12);
    EXPECT_EQ(strain->GetFormulaText(), "\xA7" "e\xBBt=0.003*({d\xF7{a/\xA7" "b\xBB" "1}}-1) = 0.003*[{(10 in)\xF7{(0.88 in)/(0.850)}}-1] = 0.0259");

    const std::unique_ptr<CEquation> stress = Calculated(4039, values);
    EXPECT_EQ(stress->GetFormulaText(), "f\xBB" "c=0.85*F'\xBB" "c = 0.85*(4000 psi) = 3400 psi");

    CRecordingProvider none;
    const std::unique_ptr<CEquation> strainLimit = Calculated(4158, none);
    EXPECT_EQ(strainLimit->GetFormulaText(), "\xA7" "e\xBB" "c = 0.0030");
    EXPECT_EQ(none.GetWrites(), (std::vector<TWrite>{{VAR_EPSILON_C, 0.003}}));
}

TEST_F(PlainConcreteTest, AFootingCastOnSoilLosesTwoInchesAndTensionControls)
{
    // ACI 318-14 14.5.1.7 and 14.5.2.1, f'c 3000 psi, λ 1: h = 12 − 2 = 10 in, Sm = 10²/6;
    // (a) 5λ√f'c·Sm = 4,564.35 lb·in/in, (b) 0.85f'c·Sm = 42,500 lb·in/in.
    CRecordingProvider values = PlainFooting();
    values.Give(VAR_LAMBDA, 1.0);
    const std::unique_ptr<CEquation> mn = Calculated(4114, values);
    const double sm = 100.0 / 6.0;
    const double tension = 5.0 * std::sqrt(3000.0) * sm;
    EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{VAR_H_PLAIN, VAR_SM_PLAIN_PER_LENGTH, VAR_MN_PER_LENGTH,
                                                         VAR_MN_PER_LENGTH, VAR_MN_PER_LENGTH}));
    EXPECT_NEAR(values.GetValue(VAR_H_PLAIN), 10.0, 1e-12);
    EXPECT_NEAR(values.GetValue(VAR_SM_PLAIN_PER_LENGTH), sm, 1e-12);
    EXPECT_NEAR(values.GetValue(VAR_MN_PER_LENGTH), tension, 1e-9);
    EXPECT_NEAR(tension, 4564.35, 0.01);
    EXPECT_EQ(ReportRows(*mn), Texts({
        "Note:  Effective thickness reduced by 2 inches for concrete cast on soil (ACI 22.4.8)",
        "M\xBBn~p~l=5*\xA7l*sqrt(F'\xBB" "c)*S\xBBm~m~o~d~p~l = 5*(1.0)*\xA5((3000 psi))*(200 in\xB3/ft) = 4.56 ft\xB7k/ft",
        "M\xBBn~p~l=0.85*F'\xBB" "c*S\xBBm~m~o~d~p~l = 0.85*(3000 psi)*(200 in\xB3/ft) = 42.5 ft\xB7k/ft",
        "Tension controls",
    }));
    EXPECT_EQ(mn->GetDisplayedItems()[1]->GetQualifier(), "(as limited by tension)");
    EXPECT_EQ(mn->GetDisplayedItems()[2]->GetQualifier(), "(as limited by compression)");
}

TEST_F(PlainConcreteTest, EqualStrengthsAreReportedAsCompressionControlled)
{
    CRecordingProvider values{{VAR_LAMBDA, 1.0}, {VAR_FC, 3000.0}, {VAR_H, 12.0}, {VAR_SM, 0.0}};
    const std::unique_ptr<CEquation> mn = Calculated(4114, values);
    EXPECT_EQ(mn->GetFormulaText(), "Compression controls");
}

TEST_F(PlainConcreteTest, ConcreteNotCastOnSoilKeepsItsThicknessAndSectionModulus)
{
    CRecordingProvider values{{VAR_SM, 24.0}, {VAR_H, 12.0}, {VAR_CAST_AGAINST_SOIL, 0.0}};
    const std::unique_ptr<CEquation> thickness = Calculated(4113, values);
    EXPECT_EQ(values.GetWrites(), (std::vector<TWrite>{{VAR_H_PLAIN, 12.0}, {VAR_SM_PLAIN_PER_LENGTH, 24.0}}));
    EXPECT_EQ(thickness->GetFormulaText(), "");
    EXPECT_TRUE(thickness->IsCalculable());

    CRecordingProvider withoutModulus{{VAR_H, 12.0}};
    EXPECT_FALSE(Calculated(4113, withoutModulus)->IsCalculable()) << "the section modulus is used unreduced";
    CRecordingProvider castWithoutModulus{{VAR_H, 12.0}, {VAR_CAST_AGAINST_SOIL, 1.0}};
    EXPECT_TRUE(Calculated(4113, castWithoutModulus)->IsCalculable()) << "the reduced one is worked out from h";
}

TEST_F(PlainConcreteTest, TheOneWayShearOfAFootingCastOnSoil)
{
    // ACI 318-14 14.5.5.1: Vn = (4/3)λ√f'c·h = (4/3)·√3000·10 = 730.30 lb/in; φVn = 0.6·Vn = 438.18 lb/in.
    CRecordingProvider values = PlainFooting();
    const std::unique_ptr<CEquation> vn = Calculated(4115, values);
    EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{VAR_LAMBDA, VAR_H_PLAIN, VAR_SM_PLAIN_PER_LENGTH, VAR_VN_PER_LENGTH}));
    EXPECT_NEAR(values.GetValue(VAR_VN_PER_LENGTH), 730.30, 0.005);
    EXPECT_EQ(ReportRows(*vn), Texts({
        "Note:  Effective thickness reduced by 2 inches for concrete cast on soil (ACI 22.4.8)",
        "V\xBBn~p~l={4\xF7" "3}*\xA7l*sqrt(F'\xBB" "c)*h~m~o~d = {4\xF7" "3}*(1.0)*\xA5((3000 psi))*(10 in) = 8.76 k/ft",
    }));

    values.Give(VAR_PHI_U, 0.60);
    const std::unique_ptr<CEquation> phiVn = Calculated(4025, values);
    EXPECT_NEAR(values.GetValue(VAR_PHI_VN_PER_LENGTH), 438.18, 0.005);
    EXPECT_EQ(phiVn->GetFormulaText(), "\xA7" "fV\xBBn~p~l=\xA7" "f~u*V\xBBn~p~l = (0.60)*(8.76 k/ft) = 5.26 k/ft");
}

TEST_F(MomentStrengthTest, AReinforcedStripEndToEnd)
{
    // ACI 318-14 22.2 and 22.3 per inch: a = As·fy/(0.85f'c) = 0.05·60000/3400 = 0.8824 in,
    // φMn = 0.9·As·fy·(d − a/2) = 25,808.82 lb·in/in (25.81 ft·k/ft). φMn = Mu passes.
    const double phiMn = 0.9 * 0.05 * kFy * (10.0 - 0.05 * kFy / 3400.0 / 2.0);
    EXPECT_NEAR(phiMn, 25808.82, 0.005);
    CRecordingProvider values = ReinforcedStrip(0.05, phiMn);
    const std::unique_ptr<CEquation> check = Calculated(4163, values);

    EXPECT_EQ(ReportRows(*check), Texts({
        "a={{A\xBBs~p~l*f\xBBy}\xF7{0.85*F'\xBB" "c}} = {{(0.05 in\xB2/in)*(60000 psi)}\xF7{0.85*(4000 psi)}} = 0.88 in",
        "\xA7" "fM\xBBn~p~l=\xA7" "f~m*A\xBBs~p~l*f\xBBy*(d-a/2) = (0.90)*(0.05 in\xB2/in)*(60000 psi)*[(10 in)-(0.88 in)/2] = 25.81 ft\xB7k/ft",
        "\xA7" "fM\xBBn~p~l = 25.81 ft\xB7k/ft    \xA7\xB3    M\xBBu~p~l = 25.81 ft\xB7k/ft",
    }));
    EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{VAR_PHI_M, VAR_PHI_V, VAR_PHI_T, VAR_PHI_B, VAR_PHI_U, VAR_LAMBDA,
                                                         VAR_A_BLOCK, VAR_PHI_MN_PER_LENGTH, VAR_PHI_MN_PER_LENGTH}));
    EXPECT_NEAR(values.GetValue(VAR_PHI_MN_PER_LENGTH), phiMn, 1e-9);
    const CEquation& simple = *check->GetDisplayedItems()[1];
    EXPECT_TRUE(simple.IsSatisfied());
    EXPECT_TRUE(check->IsCalculable());
    EXPECT_EQ(check->GetFormulaText(), "");
    EXPECT_NEAR(check->GetDisplayedItems()[0]->GetValue(), phiMn, 1e-9) << "the full calculation answers φMn";

    CRecordingProvider over = ReinforcedStrip(0.05, phiMn * (1.0 + 1e-9));
    const std::unique_ptr<CEquation> failed = Calculated(4163, over);
    EXPECT_TRUE(failed->GetDisplayedItems()[1]->IsViolated());
    EXPECT_EQ(ReportRows(*failed).back(), "\xA7" "fM\xBBn~p~l = 25.81 ft\xB7k/ft    <    M\xBBu~p~l = 25.81 ft\xB7k/ft");
}

TEST_F(MomentStrengthTest, InACI19ModeAReinforcedStripTakesPhiFromItsStrain)
{
    // As 0.25 in²/in: a = 4.412 in, c = a/0.85, εt = 0.003(d/c − 1) = 0.00278 < εty + 0.003, so
    // φ = 0.65 + 0.25(εt − εty)/0.003 = 0.7093 (ACI 318-19 Table 21.2.2); outside the mode
    // 0.65 + 0.25(εt − εty)/(0.005 − εty) = 0.7106 (ACI 318-14 Table 21.2.2).
    const double a = 0.25 * kFy / 3400.0;
    const double strain = 0.003 * (10.0 / (a / 0.85) - 1.0);
    EXPECT_NEAR(strain, 0.00278, 1e-12);
    const double phi19 = 0.65 + 0.25 * (strain - kYieldStrain) / 0.003;
    EXPECT_NEAR(phi19, 0.7093, 5e-5);
    const double phi14 = 0.65 + 0.25 * (strain - kYieldStrain) / (0.005 - kYieldStrain);
    EXPECT_NEAR(phi14, 0.7106, 5e-5);
    struct Case {
        bool aci19;
        double phi;
        std::vector<int> written;
    };
    const Case cases[] = {
        {true, phi19, {VAR_LAMBDA, VAR_A_BLOCK, VAR_PHI_MN_PER_LENGTH, VAR_PHI_MN_PER_LENGTH}},
        {false, phi14, {VAR_PHI_M, VAR_PHI_V, VAR_PHI_T, VAR_PHI_B, VAR_PHI_U, VAR_LAMBDA, VAR_A_BLOCK,
                       VAR_PHI_MN_PER_LENGTH, VAR_PHI_MN_PER_LENGTH}},
    };
    for (const Case& c : cases) {
        const CACI19ModeGuard mode(c.aci19);
        CRecordingProvider values = ReinforcedStrip(0.25, 1000.0);
        const std::unique_ptr<CEquation> capacity = Calculated(4162, values);
        EXPECT_NEAR(values.GetValue(VAR_PHI_MN_PER_LENGTH), c.phi * 0.25 * kFy * (10.0 - a / 2.0), 1e-6) << c.aci19;
        EXPECT_EQ(values.GetWrittenIds(), c.written) << c.aci19;
        EXPECT_TRUE(capacity->IsCalculable());
    }
}

TEST_F(MomentStrengthTest, AnUnreinforcedStripTakesThePlainConcreteStrengthInBothModes)
{
    // 14.5.2: φMn = φu·Mn(a) = 0.6·4,564.35 = 2,738.61 lb·in/in.
    for (bool aci19 : {false, true}) {
        const CACI19ModeGuard mode(aci19);
        CRecordingProvider values = PlainFooting();
        const std::unique_ptr<CEquation> check = Calculated(4163, values);
        EXPECT_NEAR(values.GetValue(VAR_PHI_MN_PER_LENGTH), 2738.61, 0.005) << aci19;
        EXPECT_EQ(values.GetWrittenIds(),
                  (std::vector<int>{VAR_PHI_M, VAR_PHI_V, VAR_PHI_T, VAR_PHI_B, VAR_PHI_U, VAR_LAMBDA, VAR_H_PLAIN,
                                    VAR_SM_PLAIN_PER_LENGTH, VAR_MN_PER_LENGTH, VAR_MN_PER_LENGTH, VAR_MN_PER_LENGTH,
                                    VAR_PHI_MN_PER_LENGTH, VAR_PHI_MN_PER_LENGTH}));
        const std::vector<CString> rows = ReportRows(*check);
        ASSERT_EQ(rows.size(), 7u);
        EXPECT_EQ(rows[0], "Unreinforced, use plain concrete provisions:  ACI 14.5.2");
        EXPECT_EQ(rows[5], "\xA7" "fM\xBBn~p~l=\xA7" "f~u*M\xBBn~p~l = (0.60)*(4.56 ft\xB7k/ft) = 2.74 ft\xB7k/ft");
        EXPECT_EQ(rows[6], "\xA7" "fM\xBBn~p~l = 2.74 ft\xB7k/ft    \xA7\xB3    M\xBBu~p~l = 2 ft\xB7k/ft");
        EXPECT_TRUE(check->IsCalculable()) << "As is not asked for";
    }
}

TEST_F(MomentStrengthTest, ACheckOnValuesItCannotTrustFailsWithTheNote)
{
    struct Case {
        const char* what;
        int leftOut;
        double unreinforced;
        const char* note;
    };
    const Case cases[] = {
        {"no demand", VAR_MU_PER_LENGTH, 0.0, "Not calculable: M\xBBu~p~l"},
        {"no concrete strength: a and φMn infinite", VAR_FC, 0.0, "Not calculable: \xA7" "fM\xBBn~p~l, value not finite"},
        {"no tension steel on the reinforced path", VAR_AS_PER_LENGTH, 0.0, "Not calculable: \xA7" "fM\xBBn~p~l"},
        {"a flag neither reinforced nor not", -1, 2.0, nullptr},
    };
    for (const Case& c : cases) {
        const CRecordingProvider full = ReinforcedStrip(0.05, 0.0);
        CRecordingProvider values;
        GiveAllBut(values, full, c.leftOut);
        values.Give(VAR_UNREINFORCED, c.unreinforced);
        const std::unique_ptr<CEquation> check = Calculated(4163, values);
        EXPECT_FALSE(check->IsCalculable()) << c.what;
        const CEquation& simple = *check->GetDisplayedItems().GetAt(check->GetDisplayedItems().GetSize() - 1);
        if (c.note == nullptr)
            continue;
        EXPECT_TRUE(simple.IsViolated()) << c.what;
        ASSERT_EQ(simple.GetDisplayedItems().GetSize(), 1) << c.what;
        EXPECT_EQ(simple.GetDisplayedItems()[0]->GetFormulaText(), c.note) << c.what;
    }

    // Without f'c the block is infinite, so εt is taken as -0.003 and φ as 0.65.
    CRecordingProvider infinite = ReinforcedStrip(0.05, 1000.0);
    infinite.Give(VAR_FC, 0.0);
    const std::unique_ptr<CEquation> capacity = Calculated(4162, infinite);
    EXPECT_EQ(ReportRows(*capacity).back(),
              "\xA7" "fM\xBBn~p~l=\xA7" "f~m*A\xBBs~p~l*f\xBBy*(d-a/2) = (0.650)*(0.05 in\xB2/in)*(60000 psi)*[(10 in)-(INF)/2] = INF");
}

TEST_F(MomentStrengthTest, TheChecksPublishNothingAndShowTheirComparison)
{
    CRecordingProvider values{{VAR_PHI_MN, 120000.0}, {VAR_MU, 120000.0}};
    const std::unique_ptr<CEquation> check = Calculated(4165, values);
    EXPECT_TRUE(check->IsSatisfied());
    EXPECT_EQ(check->GetFormulaText(), "\xA7" "fM\xBBn = 120 ft\xB7k/ft    \xA7\xB3    M\xBBu = 120 ft\xB7k/ft");
    EXPECT_TRUE(values.GetWrites().empty());

    // A section: φMn = 0.9·0.6·60000·(10 − 0.882/2) = 309,705.9 lb·in.
    CRecordingProvider section{{VAR_PHI_M, 0.9}, {VAR_AS, 0.6}, {VAR_FY, kFy}, {VAR_D, 10.0}, {VAR_A_BLOCK, 3.0 / 3.4}};
    Calculated(4044, section);
    EXPECT_NEAR(section.GetValue(VAR_PHI_MN), 0.9 * 0.6 * kFy * (10.0 - 1.5 / 3.4), 1e-6);
}
