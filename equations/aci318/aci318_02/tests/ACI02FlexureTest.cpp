#include "equations/aci318/aci318_02/tests/ACI02TestSupport.h"

#include <cmath>

using namespace aci02test;

namespace {

class ACI02StressBlockTest : public ACI02EquationTest {};
class ACI02PlainConcreteTest : public ACI02EquationTest {};
class ACI02MomentStrengthTest : public ACI02EquationTest {};

// A wall strip per inch of Grade 60 at d = 10 in in 4000 psi concrete, 12 in thick.
CRecordingProvider ReinforcedStrip(double asPerLength, double mu)
{
    return CRecordingProvider{{VAR_MU_PER_LENGTH, mu}, {VAR_UNREINFORCED, 0.0}, {VAR_FC, 4000.0},
                              {VAR_AS_PER_LENGTH, asPerLength}, {VAR_FY, kFy}, {VAR_D, 10.0},
                              {VAR_H, 12.0}, {VAR_SM, 24.0}};
}

// The same strip without reinforcement, cast against soil.
CRecordingProvider PlainStrip(double mu)
{
    return CRecordingProvider{{VAR_MU_PER_LENGTH, mu}, {VAR_UNREINFORCED, 1.0}, {VAR_FC, 4000.0},
                              {VAR_H, 12.0}, {VAR_SM, 24.0}, {VAR_CAST_AGAINST_SOIL, 1.0}};
}

// 22-2 on the reduced section of PlainStrip: 5·√4000·(10²/6) = 5,270.46 lb·in/in.
const double kPlainMn = 5.0 * kRootFc * 100.0 / 6.0;

} // namespace

TEST_F(ACI02StressBlockTest, Beta1TakesTheRangeOfItsConcreteStrength)
{
    // ACI 318-02 10.2.7.3: 0.85 up to 4000 psi, less 0.05 per 1000 psi, at least 0.65.
    struct Case {
        double fc;
        double beta1;
        const char* row;
        const char* qualifier;
    };
    const Case cases[] = {
        {4000.0, 0.85, "\xA7" "b\xBB" "1 = 0.850", "(F'\xBB" "c \xA7\xA3 4000 psi)"},
        {6000.0, 0.75, "\xA7" "b\xBB" "1=0.85-0.05*({F'\xBB" "c-4000}\xF7" "1000) = 0.85-0.05*[{(6000 psi)-4000}\xF7" "1000] = 0.750", ""},
        {7999.0, 0.65005, nullptr, ""},
        {8000.0, 0.65, "\xA7" "b\xBB" "1 = 0.650", "(F'\xBB" "c \xA7\xB3 8000 psi)"},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_FC, c.fc}};
        const std::unique_ptr<CEquation> beta1 = Calculated(125, values);
        EXPECT_EQ(beta1->GetValue(), 0.0) << "β1 travels only as its variable";
        EXPECT_NEAR(values.GetValue(VAR_BETA1), c.beta1, 1e-12) << c.fc;
        EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{VAR_BETA1, VAR_BETA1})) << "the chosen range's, then its own";
        ASSERT_EQ(beta1->GetDisplayedItems().GetSize(), 1) << c.fc;
        const CEquation& shown = *beta1->GetDisplayedItems()[0];
        if (c.row) {
            EXPECT_EQ(shown.GetFormulaText(), c.row);
        }
        EXPECT_EQ(shown.GetQualifier(), c.qualifier) << c.fc;
        EXPECT_EQ(beta1->GetFormulaText(), "");
    }

    CRecordingProvider low{{VAR_FC, 3000.0}};
    const std::unique_ptr<CEquation> medium = Calculated(14, low);
    EXPECT_NEAR(medium->GetValue(), 0.90, 1e-12) << "only the chooser limits β1";
}

TEST_F(ACI02StressBlockTest, AStripsStressBlockMomentStrengthAndStrain)
{
    // a = As·fy/(0.85·f'c) = 0.0125·60000/3400 = 0.2206 in; φMn = 0.9·As·fy·(d − a/2)
    // = 675·(10 − 0.1103) = 6,675.55 lb·in/in.
    CRecordingProvider values{{VAR_AS_PER_LENGTH, 0.0125}, {VAR_FY, kFy}, {VAR_FC, 4000.0}, {VAR_D, 10.0}, {VAR_PHI_M, 0.9}};
    const std::unique_ptr<CEquation> a = Calculated(26, values);
    EXPECT_NEAR(values.GetValue(VAR_A_BLOCK), 0.220588, 1e-6);
    EXPECT_EQ(a->GetFormulaText(),
              "a={{A\xBBs~p~l*f\xBBy}\xF7{0.85*F'\xBB" "c}} = {{(0.01 in\xB2/in)*(60000 psi)}\xF7{0.85*(4000 psi)}} = 0.22 in");
    for (int id : {10, 11}) {
        const std::unique_ptr<CEquation> phiMn = Calculated(id, values);
        EXPECT_NEAR(phiMn->GetValue(), 6675.55, 0.005) << id;
        EXPECT_EQ(phiMn->GetFormulaText(), "\xA7" "fM\xBBn~p~l=\xA7" "f~m*A\xBBs~p~l*f\xBBy*(d-a/2) = "
                                           "(0.90)*(0.01 in\xB2/in)*(60000 psi)*[(10 in)-(0.22 in)/2] = 6.68 ft\xB7k/ft");
    }

    // εt = 0.003·(d/(a/β1) − 1) = 0.003·(10/2 − 1) = 0.012 at a = 1.7 in, β1 = 0.85.
    CRecordingProvider strain{{VAR_D, 10.0}, {VAR_A_BLOCK, 1.7}, {VAR_BETA1, 0.85}};
    const std::unique_ptr<CEquation> epsilon = Calculated(24, strain);
    EXPECT_NEAR(epsilon->GetValue(), 0.012, 1e-12);
    EXPECT_EQ(epsilon->GetFormulaText(),
              "\xA7" "e\xBBt=0.003*({d\xF7{a/\xA7" "b\xBB" "1}}-1) = 0.003*[{(10 in)\xF7{(1.7 in)/(0.850)}}-1] = 0.0120");
    const std::unique_ptr<CEquation> x = Calculated(3, strain);
    EXPECT_NEAR(strain.GetValue(VAR_X), 2.0, 1e-12);
    const std::unique_ptr<CEquation> steel = Calculated(12, strain);
    EXPECT_NEAR(steel->GetValue(), 0.012, 1e-12);
}

TEST_F(ACI02StressBlockTest, ASectionsStressBlockAndMoment)
{
    // bw 12 in, As 0.6 in²: a = 0.6·60000/(0.85·4000·12) = 0.8824 in;
    // φMn = 0.9·0.6·60000·(10 − 0.4412) = 309,705.9 lb·in.
    CRecordingProvider values{{VAR_AS, 0.6}, {VAR_FY, kFy}, {VAR_FC, 4000.0}, {VAR_BW, 12.0}, {VAR_D, 10.0}, {VAR_PHI_M, 0.9}};
    Calculated(25, values);
    EXPECT_NEAR(values.GetValue(VAR_A_BLOCK), 0.882353, 1e-6);
    EXPECT_NEAR(Calculated(9, values)->GetValue(), 309705.9, 0.05);

    CRecordingProvider noWidth{{VAR_AS, 0.6}, {VAR_FY, kFy}, {VAR_FC, 4000.0}, {VAR_BW, 0.0}};
    const std::unique_ptr<CEquation> infinite = Calculated(25, noWidth);
    EXPECT_EQ(infinite->GetFormulaText(),
              "a={{A\xBBs*f\xBBy}\xF7{0.85*F'\xBB" "c*b\xBBw}} = {{(0.6 in\xB2)*(60000 psi)}\xF7{0.85*(4000 psi)*(0 in)}} = INF");

    CRecordingProvider diagram;
    const std::unique_ptr<CEquation> fromDiagram = Calculated(17, diagram);
    EXPECT_FALSE(fromDiagram->IsCalculable()) << "no moment from an interaction diagram was given";
    EXPECT_EQ(fromDiagram->GetQualifier(), "(M at given P; from interaction diagram)");
}

TEST_F(ACI02PlainConcreteTest, EquationsTwentyTwoTwoAndThreeWithoutReduction)
{
    // 22-2: 5·√4000·24 = 7,589.47; 22-3: 0.85·4000·24 = 81,600 lb·in/in; tension controls.
    CRecordingProvider values{{VAR_FC, 4000.0}, {VAR_H, 12.0}, {VAR_SM, 24.0}};
    const std::unique_ptr<CEquation> mn = Calculated(234, values);
    const double tension = 5.0 * kRootFc * 24.0;
    EXPECT_NEAR(tension, 7589.47, 0.005);
    EXPECT_EQ(values.GetWrites(), (std::vector<TWrite>{{VAR_H_PLAIN, 12.0}, {VAR_SM_PLAIN_PER_LENGTH, 24.0},
                                                       {VAR_MN_PER_LENGTH, tension}, {VAR_MN_PER_LENGTH, 81600.0},
                                                       {VAR_MN_PER_LENGTH, tension}}));
    EXPECT_EQ(ReportRows(*mn), Texts({
        "M\xBBn~p~l=5*sqrt(F'\xBB" "c)*S~m~o~d~p~l = 5*\xA5((4000 psi))*(288 in\xB3/ft) = 7.59 ft\xB7k/ft",
        "M\xBBn~p~l=0.85*F'\xBB" "c*S~m~o~d~p~l = 0.85*(4000 psi)*(288 in\xB3/ft) = 81.6 ft\xB7k/ft",
        "Tension controls",
    }));
    EXPECT_EQ(mn->GetDisplayedItems()[1]->GetQualifier(), "(as limited by tension)");
    EXPECT_EQ(mn->GetDisplayedItems()[2]->GetQualifier(), "(as limited by compression)");
    EXPECT_EQ(mn->GetValue(), 0.0);
}

TEST_F(ACI02PlainConcreteTest, EqualOrUndefinedStrengthsAreReportedAsCompressionControlled)
{
    // f'c = 0 makes both equations 0; a negative f'c makes 22-2 not a number.
    for (double fc : {0.0, -4000.0}) {
        CRecordingProvider values{{VAR_FC, fc}, {VAR_H, 12.0}, {VAR_SM, 24.0}};
        const std::unique_ptr<CEquation> mn = Calculated(234, values);
        EXPECT_EQ(mn->GetFormulaText(), "Compression controls") << fc;
    }
    CRecordingProvider negative{{VAR_FC, -4000.0}, {VAR_H, 12.0}, {VAR_SM, 24.0}};
    const std::unique_ptr<CEquation> mn = Calculated(234, negative);
    EXPECT_EQ(ReportRows(*mn).front(),
              "M\xBBn~p~l=5*sqrt(F'\xBB" "c)*S~m~o~d~p~l = 5*\xA5((-4000 psi))*(288 in\xB3/ft) = INF");
    EXPECT_FALSE(mn->IsCalculable());
}

TEST_F(ACI02PlainConcreteTest, AStripCastOnSoilLosesTwoInches)
{
    // h 12 − 2 = 10 in, S = 10²/6 = 16.667 in³/in; Mn = 5·√4000·S = 5,270.46, φMn = 0.55·Mn
    // = 2,898.75 lb·in/in; Vn = (4/3)·√4000·10 = 843.27, φVn = 0.55·Vn = 463.80 lb/in.
    CRecordingProvider values = PlainStrip(0.0);
    const std::unique_ptr<CEquation> mn = Calculated(234, values);
    EXPECT_NEAR(values.GetValue(VAR_H_PLAIN), 10.0, 1e-12);
    EXPECT_NEAR(values.GetValue(VAR_SM_PLAIN_PER_LENGTH), 16.6667, 1e-4);
    EXPECT_NEAR(values.GetValue(VAR_MN_PER_LENGTH), 5270.46, 0.005);
    EXPECT_EQ(ReportRows(*mn).front(), "Note:  Effective thickness reduced by 2 inches for concrete cast on soil (ACI 22.4.8)");
    values.Give(VAR_PHI_U, 0.55);
    EXPECT_NEAR(Calculated(91, values)->GetValue(), 2898.75, 0.005);

    const std::unique_ptr<CEquation> vn = Calculated(235, values);
    EXPECT_EQ(vn->GetValue(), 0.0);
    EXPECT_NEAR(values.GetValue(VAR_VN_PER_LENGTH), 843.27, 0.005);
    EXPECT_EQ(ReportRows(*vn), Texts({
        "Note:  Effective thickness reduced by 2 inches for concrete cast on soil (ACI 22.4.8)",
        "V\xBBn~p~l={4\xF7" "3}*sqrt(F'\xBB" "c)*h~m~o~d = {4\xF7" "3}*\xA5((4000 psi))*(10 in) = 10.12 k/ft",
    }));
    const std::unique_ptr<CEquation> phiVn = Calculated(93, values);
    EXPECT_NEAR(phiVn->GetValue(), 463.80, 0.005);
    EXPECT_EQ(phiVn->GetFormulaText(), "\xA7" "fV\xBBn~p~l=\xA7" "f~u*V\xBBn~p~l = (0.550)*(10.12 k/ft) = 5.57 k/ft");

    CRecordingProvider notCast{{VAR_H, 12.0}, {VAR_SM, 24.0}};
    const std::unique_ptr<CEquation> thickness = Calculated(233, notCast);
    EXPECT_EQ(notCast.GetWrites(), (std::vector<TWrite>{{VAR_H_PLAIN, 12.0}, {VAR_SM_PLAIN_PER_LENGTH, 24.0}}))
        << "a missing flag reduces nothing";
    EXPECT_EQ(thickness->GetFormulaText(), "");
}

TEST_F(ACI02MomentStrengthTest, TheFullCalculationTakesTheRoadOfTheReinforcementFlag)
{
    const double phiMn = 0.9 * 0.0125 * kFy * (10.0 - 0.0125 * kFy / 3400.0 / 2.0);
    CRecordingProvider reinforced = ReinforcedStrip(0.0125, 0.0);
    const std::unique_ptr<CEquation> capacity = Calculated(239, reinforced);
    EXPECT_EQ(capacity->GetValue(), 0.0);
    EXPECT_NEAR(reinforced.GetValue(VAR_PHI_MN_PER_LENGTH), phiMn, 1e-9);
    EXPECT_EQ(reinforced.GetWrittenIds().back(), VAR_PHI_MN_PER_LENGTH);
    EXPECT_EQ(ReportRows(*capacity), Texts({
        "a={{A\xBBs~p~l*f\xBBy}\xF7{0.85*F'\xBB" "c}} = {{(0.01 in\xB2/in)*(60000 psi)}\xF7{0.85*(4000 psi)}} = 0.22 in",
        "\xA7" "fM\xBBn~p~l=\xA7" "f~m*A\xBBs~p~l*f\xBBy*(d-a/2) = (0.90)*(0.01 in\xB2/in)*(60000 psi)*[(10 in)-(0.22 in)/2] = 6.68 ft\xB7k/ft",
    }));
    EXPECT_TRUE(capacity->IsCalculable());

    CRecordingProvider plain = PlainStrip(0.0);
    const std::unique_ptr<CEquation> plainCapacity = Calculated(239, plain);
    EXPECT_NEAR(plain.GetValue(VAR_PHI_MN_PER_LENGTH), 0.55 * kPlainMn, 1e-9);
    const std::vector<CString> rows = ReportRows(*plainCapacity);
    ASSERT_EQ(rows.size(), 7u) << "the note, the thickness note, 22-2, 22-3, the control, φ and φMn";
    EXPECT_EQ(rows[0], "Unreinforced, use plain concrete provisions:  ACI 22.5.1");
    EXPECT_EQ(rows[4], "Tension controls");
    EXPECT_EQ(rows[5], "\xA7" "f~u = 0.550");
    EXPECT_EQ(rows[6], "\xA7" "fM\xBBn~p~l=\xA7" "f~u*M\xBBn~p~l = (0.550)*(5.27 ft\xB7k/ft) = 2.9 ft\xB7k/ft");
    EXPECT_EQ(plainCapacity->GetDisplayedItems().GetSize(), 4) << "the note and three lines";

    for (double flag : {-1.0, 2.0}) {
        CRecordingProvider outside = ReinforcedStrip(0.0125, 0.0);
        outside.Give(VAR_UNREINFORCED, flag);
        EXPECT_FALSE(Calculated(239, outside)->IsCalculable()) << flag;
        EXPECT_FALSE(Calculated(240, outside)->IsCalculable()) << flag;
    }
}

TEST_F(ACI02MomentStrengthTest, ASectionShortOfTensionControlledTakesPhiFromItsStrain)
{
    // As 0.20 in²/in: a = 3.5294 in, c = a/0.85 = 4.1522 in, εt = 0.003(d/c − 1) = 0.0042250,
    // between εty = 60000/29e6 and 0.005, so φ = 0.65 + 0.25(εt − εty)/(0.005 − εty) = 0.83390
    // (9.3.2.2); As 0.0125 in²/in is tension-controlled, 0.90.
    struct Case {
        double asPerLength;
        double phi;
    };
    for (const Case& c : {Case{0.20, 0.83390}, Case{0.0125, 0.90}}) {
        const double a = c.asPerLength * kFy / 3400.0;
        for (int id : {239, 240}) {
            CRecordingProvider values = ReinforcedStrip(c.asPerLength, 0.0);
            Calculated(id, values);
            EXPECT_NEAR(values.GetValue(VAR_PHI_MN_PER_LENGTH), c.phi * c.asPerLength * kFy * (10.0 - a / 2.0),
                        2e-5 * c.asPerLength * kFy * 10.0)
                << c.asPerLength << " " << id;
        }
    }
}

TEST_F(ACI02MomentStrengthTest, TheMomentCheckComparesTheStrengthItWorkedOut)
{
    const double phiMn = 0.9 * 0.0125 * kFy * (10.0 - 0.0125 * kFy / 3400.0 / 2.0);
    CRecordingProvider equal = ReinforcedStrip(0.0125, phiMn);
    const std::unique_ptr<CEquation> check = Calculated(240, equal);
    EXPECT_TRUE(check->IsSatisfied());
    EXPECT_EQ(check->GetFormulaText(), "\xA7" "fM\xBBn~p~l = 6.68 ft\xB7k/ft    \xA7\xB3    M\xBBu~p~l = 6.68 ft\xB7k/ft");
    EXPECT_EQ(ReportRows(*check).size(), 3u) << "stress block, φMn, the comparison";
    EXPECT_EQ(equal.GetWrittenIds().back(), VAR_PHI_MN_PER_LENGTH);

    CRecordingProvider over = ReinforcedStrip(0.0125, phiMn * (1.0 + 1e-9));
    EXPECT_TRUE(Calculated(240, over)->IsViolated());

    CRecordingProvider plain = PlainStrip(0.55 * kPlainMn);
    const std::unique_ptr<CEquation> plainCheck = Calculated(240, plain);
    EXPECT_TRUE(plainCheck->IsSatisfied());
    EXPECT_EQ(ReportRows(*plainCheck).front(), "Unreinforced, use plain concrete provisions:  ACI 22.5.1");

    CRecordingProvider noDemand{{VAR_UNREINFORCED, 0.0}, {VAR_FC, 4000.0}, {VAR_AS_PER_LENGTH, 0.0125}, {VAR_FY, kFy}, {VAR_D, 10.0}};
    const std::unique_ptr<CEquation> withoutDemand = Calculated(240, noDemand);
    EXPECT_TRUE(withoutDemand->IsViolated()) << "a demand never reads 0.0";
    EXPECT_EQ(ReportRows(*withoutDemand)[2], "Not calculable: M\xBBu~p~l");
}

TEST_F(ACI02MomentStrengthTest, TheSimpleChecksCompareTheGivenValues)
{
    struct Case {
        int id;
        std::vector<TWrite> values;
        bool passes;
        const char* line;
    };
    const Case cases[] = {
        {241, {{VAR_PHI_MN_PER_LENGTH, 1000.0}, {VAR_MU_PER_LENGTH, 1000.0}}, true,
         "\xA7" "fM\xBBn~p~l = 1 ft\xB7k/ft    \xA7\xB3    M\xBBu~p~l = 1 ft\xB7k/ft"},
        {241, {{VAR_PHI_MN_PER_LENGTH, 999.0}, {VAR_MU_PER_LENGTH, 1000.0}}, false,
         "\xA7" "fM\xBBn~p~l = 1 ft\xB7k/ft    <    M\xBBu~p~l = 1 ft\xB7k/ft"},
        {121, {{VAR_PHI_MN, 120000.0}, {VAR_MU, 60000.0}}, true, "\xA7" "fM\xBBn = 120 ft\xB7k/ft    \xA7\xB3    M\xBBu = 60 ft\xB7k/ft"},
    };
    for (const Case& c : cases) {
        CRecordingProvider values;
        for (const auto& [id, value] : c.values)
            values.Give(id, value);
        const std::unique_ptr<CEquation> check = Calculated(c.id, values);
        EXPECT_EQ(check->IsSatisfied(), c.passes) << c.line;
        EXPECT_EQ(check->IsViolated(), !c.passes) << c.line;
        EXPECT_EQ(check->GetFormulaText(), c.line);
        EXPECT_TRUE(values.GetWrites().empty()) << "a check publishes nothing";
    }
}
