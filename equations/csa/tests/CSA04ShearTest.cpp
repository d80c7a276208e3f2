/*
 * Holds the CSA A23.3-04 shear equations to figures worked by hand, from a strip's resistance per
 * length, through the checks against demand, to a section's Vr and the terms that feed it. A test
 * fills a CRecordingProvider with inputs, passes it with an equation number to CalculateCSA04,
 * then reads the state and report rows from the returned equation and the results from the
 * provider. The provider is thus both input and output, and the order of its writes is part of
 * what is compared.
 */
#include "equations/csa/tests/CSA04TestSupport.h"

#include <cmath>
#include <string>

using namespace csa04test;

namespace {

class CSA04ShearTest : public CSA04EquationTest {};

// By hand, dv 400 mm: β = 230/1400 = 0.164286; Vc,pl = 0.65 × 1.0 × β × √25 × 400 = 213.571 N/mm
// (kN/m) = 213.571/0.1751 = 1219.71 lb/in.
constexpr double kBeta400 = 230.0 / 1400.0;
// Kept unrounded, so the converted values can be held to 1e-9; the rounded 1219.71 allows no more
// than 0.005. The factors are φc 0.65, β, √25 = 5 and dv 400 mm, with λ 1.0 left out.
const double kVcPerLengthSI = 0.65 * kBeta400 * 5.0 * 400.0;
const double kVcPerLength = kVcPerLengthSI * kLbPerInPerNPerMmByHand;

} // namespace

TEST_F(CSA04ShearTest, TheReinforcedStripTakesBetaOfEqn11_9AndVcOfEqn11_6)
{
    CRecordingProvider values{{VAR_DV_MM, 400.0}, {VAR_FC_MPA, 25.0}};
    const std::unique_ptr<CEquation> strip = CalculateCSA04(6060, values);
    EXPECT_TRUE(strip->IsCalculable());
    EXPECT_NEAR(strip->GetValue(), 1219.71, 0.005);
    EXPECT_NEAR(values.GetValue(VAR_BETA_SHEAR), 0.164286, 5e-7);
    EXPECT_NEAR(values.GetValue(VAR_VC_PER_LENGTH), 213.5714, 5e-5);
    EXPECT_NEAR(values.GetValue(VAR_VC_PER_LENGTH_LB), kVcPerLength, 1e-9);
    EXPECT_NEAR(values.GetValue(VAR_PHI_VN_PER_LENGTH), kVcPerLength, 1e-9);
    // Pins the order of the writes as well as their ids. λ and φc, which the test does not give,
    // precede β, and Vr in lb/in comes before Vc's own lb/in value, so moving a step fails here
    // even when the numbers stay right.
    EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{VAR_LAMBDA_DENSITY, VAR_PHI_CONCRETE, VAR_BETA_SHEAR, VAR_VC_PER_LENGTH,
                                                        VAR_PHI_VN_PER_LENGTH, VAR_VC_PER_LENGTH_LB}));
    EXPECT_EQ(ReportRows(*strip),
              Texts({"\xA7" "b=230\xF7(1000+d\xBBv~m~m) = 230\xF7[1000+(400.0 mm)] = 0.1643",
                     "V\xBB" "c~k~N~_~m~p~l=\xA7" "f\xBB" "c*\xA7l*\xA7" "b*sqrt(f'\xBB" "c~M~P~a)*d\xBBv~m~m = "
                     "(0.650)*(1.0)*(0.1643)*\xA5((25.0 MPa))*(400.0 mm) = 213.5714 kN/m",
                     "V\xBBr~p~l=V\xBB" "c~p~l = (14.64 k/ft) = 14.64 k/ft"}));

    CRecordingProvider noConcrete{{VAR_DV_MM, 400.0}};
    EXPECT_FALSE(CalculateCSA04(6060, noConcrete)->IsCalculable());
}

TEST_F(CSA04ShearTest, TheCapacityTakesDvThenTheReinforcedOrThePlainRoad)
{
    // d 20, h 15.748 in (400 mm): dv = max(18, 11.34) = 18 in = 457.2 mm; β = 230/1457.2.
    CRecordingProvider reinforced{{VAR_UNREINFORCED, 0.0}, {VAR_D, 20.0}, {VAR_H_OVERALL, 400.0 / 25.4}, {VAR_FC_MPA, 25.0}};
    const std::unique_ptr<CEquation> capacity = CalculateCSA04(6059, reinforced);
    EXPECT_TRUE(capacity->IsCalculable());
    const double vr = 0.65 * (230.0 / 1457.2) * 5.0 * 457.2 * kLbPerInPerNPerMmByHand;
    EXPECT_NEAR(reinforced.GetValue(VAR_PHI_VN_PER_LENGTH), vr, 1e-9);
    EXPECT_NEAR(reinforced.GetValue(VAR_DV), 18.0, 1e-12);
    ASSERT_EQ(capacity->GetDisplayedItems().GetSize(), 2) << "dv and the reinforced strip, no note";

    // Plain: (2/3)·0.18·0.65·√25·300 = 117.0 N/mm = 668.19 lb/in.
    CRecordingProvider plain{{VAR_UNREINFORCED, 1.0}, {VAR_D, 9.0}, {VAR_H_OVERALL, 300.0 / 25.4}, {VAR_FC_MPA, 25.0}};
    // The flag at 1 sends the same equation down the plain road, whose expected value rests on h =
    // 300 mm; d 9 in does not enter the 117.0.
    const std::unique_ptr<CEquation> plainCapacity = CalculateCSA04(6059, plain);
    EXPECT_TRUE(plainCapacity->IsCalculable());
    EXPECT_NEAR(plain.GetValue(VAR_VR_PER_LENGTH_SI), 117.0, 1e-9);
    EXPECT_NEAR(plain.GetValue(VAR_PHI_VN_PER_LENGTH), 117.0 * kLbPerInPerNPerMmByHand, 1e-9);
    EXPECT_NEAR(plain.GetValue(VAR_PHI_VN_PER_LENGTH), 668.19, 0.005);
    const std::vector<CString> rows = ReportRows(*plainCapacity);
    // Stops the test before rows.size() - 2 could index outside the vector. The last row is
    // compared by its beginning: rfind from position 0 returns 0 when the text starts with the
    // prefix.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[rows.size() - 2], "Unreinforced, use plain concrete provisions:  CSA-04 22.6.6.1.2");
    EXPECT_EQ(std::string(rows.back().GetString()).rfind("V\xBBr~k~N~_~m~p~l=", 0), 0u) << rows.back();

    CRecordingProvider noDepth{{VAR_UNREINFORCED, 0.0}, {VAR_H_OVERALL, 12.0}, {VAR_FC_MPA, 25.0}};
    EXPECT_FALSE(CalculateCSA04(6059, noDepth)->IsCalculable());
    CRecordingProvider halfReinforced{{VAR_UNREINFORCED, 0.5}, {VAR_D, 9.0}, {VAR_H_OVERALL, 12.0}, {VAR_FC_MPA, 25.0}};
    EXPECT_FALSE(CalculateCSA04(6059, halfReinforced)->IsCalculable());
}

TEST_F(CSA04ShearTest, TheChecksPassAtEqualityAndFailWithoutTheirDemand)
{
    // 6061 works Vr,pl from d and h: dv = 0.9 × 20 = 18 in, as above.
    const double vr = 0.65 * (230.0 / 1457.2) * 5.0 * 457.2 * kLbPerInPerNPerMmByHand;
    struct Case {
        int id;
        std::vector<TWrite> given;
        bool satisfied;
    };
    // 6062 compares a given Vr, so exact equality and 0.01 more can be tried. 6061 computes Vr, so
    // its cases stand 0.01 lb/in to either side, far above the 1e-9 allowed for rounding
    // elsewhere; it passes without VAR_UNREINFORCED.
    const Case cases[] = {
        {6062, {{VAR_PHI_VN_PER_LENGTH, 1219.71}, {VAR_VU_PER_LENGTH, 1219.71}}, true},
        {6062, {{VAR_PHI_VN_PER_LENGTH, 1219.71}, {VAR_VU_PER_LENGTH, 1219.72}}, false},
        {6062, {{VAR_PHI_VN_PER_LENGTH, 1219.71}}, false},
        {6061, {{VAR_VU_PER_LENGTH, vr - 0.01}, {VAR_D, 20.0}, {VAR_H_OVERALL, 400.0 / 25.4}, {VAR_FC_MPA, 25.0}}, true},
        {6061, {{VAR_VU_PER_LENGTH, vr + 0.01}, {VAR_D, 20.0}, {VAR_H_OVERALL, 400.0 / 25.4}, {VAR_FC_MPA, 25.0}}, false},
        {6061, {{VAR_D, 20.0}, {VAR_H_OVERALL, 400.0 / 25.4}, {VAR_FC_MPA, 25.0}}, false},
    };
    for (const Case& c : cases) {
        CRecordingProvider values;
        for (const auto& [id, value] : c.given)
            values.Give(id, value);
        const std::unique_ptr<CEquation> check = CalculateCSA04(c.id, values);
        EXPECT_EQ(check->IsSatisfied(), c.satisfied) << c.id;
        // Asserted apart from IsSatisfied because a missing demand has to count as violated, not
        // as a third state in which both flags are false.
        EXPECT_NE(check->IsViolated(), c.satisfied) << c.id;
    }
    CRecordingProvider equal{{VAR_PHI_VN_PER_LENGTH, 1000.0}, {VAR_VU_PER_LENGTH, 1000.0}};
    EXPECT_EQ(CalculateCSA04(6062, equal)->GetFormulaText(), "V\xBBr~p~l = 12 k/ft    \xA7\xB3    V\xBB" "f~p~l = 12 k/ft");
}

TEST_F(CSA04ShearTest, ASectionsVrIsTheLesserOfVcPlusVsAndItsLimit)
{
    // bw 12 in, dv 10 in, f'c 4000 psi (27.58 MPa): Vr,max = 0.25·0.65·4000·12·10 = 78,000 lb;
    // β = 230/(1000 + 254) and Vc = 0.65·β·√27.58·304.8·254 N / 4.448.
    const double beta = 230.0 / 1254.0;
    // Worked in newtons from mm and MPa: bw 12 in = 304.8 mm, dv 10 in = 254 mm. The result is
    // about 48,472 N, or 10,897 lb at 4.448 N per lb.
    const double vcNewtons = 0.65 * beta * std::sqrt(4000.0 * kMPaPerPsiByHand) * 304.8 * 254.0;
    const double vc = vcNewtons / 4.448;
    // Vs is chosen as 100,000 − Vc, which makes the sum 100,000 lb whatever Vc is, well above the
    // 78,000 lb limit that must then govern.
    CRecordingProvider values{{VAR_PHI_CONCRETE, 0.65}, {VAR_LAMBDA_DENSITY, 1.0}, {VAR_FC, 4000.0}, {VAR_BW, 12.0},
                              {VAR_DV, 10.0},          {VAR_PHI_VS, 100000.0 - vc}};
    const std::unique_ptr<CEquation> vr = CalculateCSA04(6063, values);
    EXPECT_TRUE(vr->IsCalculable());
    EXPECT_NEAR(values.GetValue(VAR_VC_N), vcNewtons, 1e-6);
    EXPECT_NEAR(values.GetValue(VAR_PHI_VC), vc, 1e-6);
    EXPECT_NEAR(values.GetValue(VAR_VR_LIMIT), 78000.0, 1e-9);
    EXPECT_NEAR(values.GetValue(VAR_PHI_VN), 78000.0, 1e-9);
    EXPECT_EQ(values.GetWrittenIds().back(), VAR_PHI_VN) << "Vr last, after Vc + Vs";
    EXPECT_EQ(vr->GetQualifier(), "(lesser value controls)");

    // With Vs 50,000 lb the sum is about 60,897 lb, under the limit, so the sum governs. The
    // returned equation is dropped at once; its writes remain in the provider.
    CRecordingProvider lesserSum{{VAR_PHI_CONCRETE, 0.65}, {VAR_LAMBDA_DENSITY, 1.0}, {VAR_FC, 4000.0}, {VAR_BW, 12.0},
                                 {VAR_DV, 10.0},          {VAR_PHI_VS, 50000.0}};
    CalculateCSA04(6063, lesserSum);
    EXPECT_NEAR(lesserSum.GetValue(VAR_PHI_VN), vc + 50000.0, 1e-6);
}

TEST_F(CSA04ShearTest, TheFixedAnglesAndTheSteelTerm)
{
    // Neither angle needs an input, so the providers start empty. The values are radians: 42·π/180
    // = 0.73304 and 35·π/180 = 0.61087.
    CRecordingProvider fortyTwo;
    CalculateCSA04(6066, fortyTwo);
    EXPECT_EQ(fortyTwo.GetWrittenIds(), std::vector<int>{VAR_THETA}) << "no β";
    EXPECT_DOUBLE_EQ(fortyTwo.GetValue(VAR_THETA), 0.7330382858376184);
    CRecordingProvider thirtyFive;
    CalculateCSA04(6067, thirtyFive);
    EXPECT_DOUBLE_EQ(thirtyFive.GetValue(VAR_THETA), 0.6108652381980153);

    // Vs = 0.85·0.4·60000·10·cot 35°/8 = 204,000 × 1.4281480/8 = 36,417.8 lb.
    CRecordingProvider steel{{VAR_PHI_STEEL, 0.85}, {VAR_AV, 0.4}, {VAR_FY, 60000.0}, {VAR_DV, 10.0},
                             {VAR_THETA, 0.6108652381980153}, {VAR_S, 8.0}};
    const std::unique_ptr<CEquation> vs = CalculateCSA04(6012, steel);
    EXPECT_NEAR(vs->GetValue(), 204000.0 * 1.4281480067421146 / 8.0, 1e-6);
    EXPECT_TRUE(vs->IsCalculable());
    // cot 0 has no finite value, so the equation is not calculable although the same six inputs
    // are given.
    CRecordingProvider flat{{VAR_PHI_STEEL, 0.85}, {VAR_AV, 0.4}, {VAR_FY, 60000.0}, {VAR_DV, 10.0}, {VAR_THETA, 0.0}, {VAR_S, 8.0}};
    EXPECT_FALSE(CalculateCSA04(6012, flat)->IsCalculable()) << "θ 0";

    CRecordingProvider converted{{VAR_VC_PER_LENGTH, 175.1}};
    CalculateCSA04(6065, converted);
    EXPECT_NEAR(converted.GetValue(VAR_VC_PER_LENGTH_LB), 1000.0, 1e-9);
    CRecordingProvider nothing;
    EXPECT_FALSE(CalculateCSA04(6065, nothing)->IsCalculable());
}
