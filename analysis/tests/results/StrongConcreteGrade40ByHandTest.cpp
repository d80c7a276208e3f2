#include "analysis/checks/CheckIds.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/footing/FootingHand.h"
#include "analysis/tests/results/Aci19Project.h"
#include "analysis/tests/results/AciDefaultWallByHand.h"
#include "analysis/tests/results/Csa04Project.h"
#include "analysis/tests/results/HandRatios.h"
#include "equations/aci318/aci318_02/ACI02EquationFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The default wall of f'c 5000 psi concrete with Grade 40 bars (fy 40000 psi) throughout: toe #7 at
// 8 in under 3 in of cover (As 0.075 in²/in, d 8.5625), heel #7 at 9 in under 2 in (As 0.066667,
// d 9.5625), the stem's #7 at 12 in (As 0.05, d 7.5625). The demands are the default wall's
// (FootingHand.h): stem base 4050·gH and 112.5·gH, heel min(13125·gD, 4050·gH) and 437.5·gD.
constexpr double kFc = 5000.0;
constexpr double kFy = 40000.0;
constexpr double kToeAs = 0.60 / 8.0;
constexpr double kHeelAs = 0.60 / 9.0;
constexpr double kStemAs = 0.60 / 12.0;
constexpr double kToeD = 12.0 - 3.0 - 0.4375;
constexpr double kHeelD = 12.0 - 2.0 - 0.4375;
constexpr double kStemD = 10.0 - 2.0 - 0.4375;

// ACI 318: a = As·fy/(0.85·f'c), φMn = 0.9·As·fy·(d − a/2) (the sections are tension-controlled),
// εt = 0.003·(d/c − 1) with c = a/β1, β1 = 0.85 − 0.05·(5000 − 4000)/1000 = 0.80:
//   toe a 0.70588, φMn 22165.8, εt 0.026113; heel a 0.62745, φMn 22197.1, εt 0.033577;
//   stem a 0.47059, φMn 13189.0, εt 0.035569.
double AciA(double as) { return as * kFy / (0.85 * kFc); }
double AciPhiMn(double as, double d) { return 0.9 * as * kFy * (d - AciA(as) / 2.0); }
double AciStrain(double as, double d) { return 0.003 * (d * 0.80 / AciA(as) - 1.0); }

double HeelMoment(double gD, double gH) { return std::min(13125.0 * gD, 4050.0 * gH); }

void ExpectToeAndHeelMoments(const CResultsCIP& results, double toePhiMn, double heelPhiMn, double stemPhiMn)
{
    const THandCheck moments[] = {
        {CHECK_TOE_MOMENT, [=](double gD, double gH) { return hand::Bearing(gD, gH).ToeMoment() / toePhiMn; }, true},
        {CHECK_HEEL_MOMENT, [=](double gD, double gH) { return HeelMoment(gD, gH) / heelPhiMn; }, true},
        {CHECK_STEM_MOMENT, [=](double, double gH) { return 4050.0 * gH / stemPhiMn; }, true},
    };
    ExpectGoverningRatios(results, moments);
}

// The rows of the toe's display group with that title.
std::vector<std::string> ToeRows(const CResultsCIP& results, const std::string& title)
{
    const CDisplayGroupedEquationCollection& toe = results.GetStrengthResults(0)->GetToeResults().GetDisplayCollection();
    for (int g = 0; g < toe.GetGroupCount(); ++g) {
        if (title == toe.GetGroup(g)->GetTitle().GetString())
            return DisplayRows(*toe.GetGroup(g));
    }
    ADD_FAILURE() << "no group " << title;
    return {};
}

bool HasRow(const std::vector<std::string>& rows, const std::string& row)
{
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

class StrongConcreteGrade40Wall {
protected:
    static void Make(CRetWall& wall)
    {
        Edit(wall, wall.m_FootingFc, kFc);
        Edit(wall, wall.m_StemFc, kFc);
        Edit(wall, wall.m_FootingFy, kFy);
        Edit(wall, wall.m_StemFy, kFy);
        Edit(wall, wall.m_ToeBarSize, 4); // #7
        Edit(wall, wall.m_ToeBarSpacing, 8.0);
        Edit(wall, wall.m_HeelBarSize, 4);
        Edit(wall, wall.m_HeelBarSpacing, 9.0);
    }
};

class StrongConcreteGrade40Aci02Test : public DefaultProjectTest, protected StrongConcreteGrade40Wall {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        RegisterACI02Equations();
        SetBuildingCode(BUILDING_CODE_IBC_2003);
        Make(Wall());
    }
};

class StrongConcreteGrade40Aci19Test : public Aci19ProjectTest, protected StrongConcreteGrade40Wall {
protected:
    void SetUp() override
    {
        Aci19ProjectTest::SetUp();
        Make(Wall());
    }
};

class StrongConcreteGrade40Csa04Test : public Csa04ProjectTest, protected StrongConcreteGrade40Wall {
protected:
    void SetUp() override
    {
        Csa04ProjectTest::SetUp();
        Make(Wall());
    }
};

} // namespace

// ACI 318-02 besides the moments:
// - one-way shear (11.3.1.1): φVc = 0.75·2·√5000·d = 1014.26 (heel), 802.12 lb/in (stem);
// - εt against 0.004 (10.3.5);
// - Grade 40 shrinkage steel 0.0020 (7.12.2.1(a)) against the two mats of #5 at 12, 0.62/144;
// - the toe's and heel's least flexural steel that of 7.12.2.1 (10.5.4), whatever φMn is:
//   0.0020·b·h = 0.0020 × 12 = 0.024 in²/in against 0.075 (toe) and 0.066667 (heel);
// - the #7 bars straight in the footing (12.2.3, γ 1.0 for #7 and larger, (c + Ktr)/db above 2.5):
//   ld = 3/40·40000/√5000·(1/2.5)·0.875 = 14.849 in, times Mu/φMn (12.2.5) falls under 12 in, so
//   12 in governs against 67 in (toe) and 56 in (heel);
// - the stem's #7 hooked into the footing (12.5.2, 12.5.3(a) and (d)): 0.02·40000/√5000·0.875
//   = 9.8995, × 0.7 × 6480/13189.0 = 3.40 in, so 8·db = 7 in governs against 9 in.
TEST_F(StrongConcreteGrade40Aci02Test, GoverningRatiosAndTheStressBlockFactorByHand)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    ASSERT_GT(results.GetStrengthResultsCount(), 1);
    ExpectToeAndHeelMoments(results, AciPhiMn(kToeAs, kToeD), AciPhiMn(kHeelAs, kHeelD), AciPhiMn(kStemAs, kStemD));
    const double heelPhiVc = 0.75 * 2.0 * std::sqrt(kFc) * kHeelD;
    const double stemPhiVc = 0.75 * 2.0 * std::sqrt(kFc) * kStemD;
    const THandCheck checks[] = {
        {CHECK_HEEL_SHEAR, [=](double gD, double) { return 437.5 * gD / heelPhiVc; }, true},
        {CHECK_STEM_SHEAR, [=](double, double gH) { return 112.5 * gH / stemPhiVc; }, true},
        {CHECK_TOE_MIN_STRAIN, [](double, double) { return 0.004 / AciStrain(kToeAs, kToeD); }, true},
        {CHECK_HEEL_MIN_STRAIN, [](double, double) { return 0.004 / AciStrain(kHeelAs, kHeelD); }, true},
        {CHECK_STEM_MAX_STEEL, [](double, double) { return 0.004 / AciStrain(kStemAs, kStemD); }, true},
        {CHECK_TOE_ST_MIN_RHO, [](double, double) { return 0.0020 / (0.62 / 144.0); }, true},
        {CHECK_TOE_MIN_STEEL, [](double, double) { return 0.0020 * 12.0 / kToeAs; }, true},
        {CHECK_HEEL_MIN_STEEL, [](double, double) { return 0.0020 * 12.0 / kHeelAs; }, true},
        {CHECK_TOE_DEVELOPMENT, [](double, double) { return 12.0 / 67.0; }, true},
        {CHECK_HEEL_DEVELOPMENT, [](double, double) { return 12.0 / 56.0; }, true},
        {CHECK_STEM_BASE_DEVELOPMENT, [](double, double) { return 7.0 / 9.0; }, true},
    };
    ExpectGoverningRatios(results, checks);

    const std::vector<std::string> strain = ToeRows(results, "Minimum Strain Check (ACI 318-02 10.3.5)");
    EXPECT_TRUE(HasRow(strain, "\xA7" "b\xBB" "1=0.85-0.05*({F'\xBB" "c-4000}\xF7" "1000) = "
                               "0.85-0.05*[{(5000 psi)-4000}\xF7" "1000] = 0.80"));
    const std::vector<std::string> minimum = ToeRows(results, "Minimum Steel Check (ACI 318-02 10.5.4, 7.12.2.1)");
    EXPECT_EQ(minimum, (std::vector<std::string>{
                           "Footing of uniform thickness: A\xBBs\xBB_\xBBm\xBBi\xBBn of 7.12.2.1 (10.5.4), not waived by 10.5.3",
                           "\xA7r\xBBS\xBBT\xBB_\xBBm\xBBi\xBBn = 0.0020",
                           "A\xBBs\xBB_\xBBm\xBBi\xBBn~p~l=\xA7r\xBBS\xBBT\xBB_\xBBm\xBBi\xBBn*h = (0.0020)*(12 in) = 0.02 in\xB2/in",
                           "A\xBBs~p~l = 0.07 in\xB2/in    \xA7\xB3    A\xBBs\xBB_\xBBm\xBBi\xBBn~p~l = 0.02 in\xB2/in"}));
    const std::vector<std::string> development = ToeRows(results, "Development Check (ACI 318-02 12.12, 12.2.3)");
    EXPECT_TRUE(HasRow(development, "\xA7g = 1.0")) << "#7 bars";
}

// ACI 318-19 besides the moments (the sections are tension-controlled, φ 0.90):
// - one-way shear, Table 22.5.5.1(c): φVc = 0.75·8·λs·ρw^(1/3)·√f'c·d, λs 1.0 (13.2.6.2 in the
//   footing, held at 1.0 for d under 10 in in the stem): heel ρw 0.0069717, 775.03 lb/in; stem
//   ρw 0.0066116, 602.19 lb/in;
// - εt against εty + 0.003 = 40000/29e6 + 0.003 = 0.0043793 (21.2.2);
// - least slab steel 0.0018·Ag = 0.0216 in²/in (7.6.1.1);
// - the stem's #7 hooked into the footing (25.4.3.1): ψc = 5000/15000 + 0.6 = 0.93333, no reduction
//   for excess steel: 40000·0.93333/(55·√5000)·0.875^1.5 = 7.8571 in against 9 in.
TEST_F(StrongConcreteGrade40Aci19Test, GoverningRatiosByHand)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    ExpectToeAndHeelMoments(results, AciPhiMn(kToeAs, kToeD), AciPhiMn(kHeelAs, kHeelD), AciPhiMn(kStemAs, kStemD));
    const auto phiVc = [](double as, double d) { return 0.75 * 8.0 * std::cbrt(as / d) * std::sqrt(kFc) * d; };
    const double heelPhiVc = phiVc(kHeelAs, kHeelD);
    const double stemPhiVc = phiVc(kStemAs, kStemD);
    const double strainLimit = kFy / 29.0e6 + 0.003;
    const THandCheck checks[] = {
        {CHECK_HEEL_SHEAR, [=](double gD, double) { return 437.5 * gD / heelPhiVc; }, true},
        {CHECK_STEM_SHEAR, [=](double, double gH) { return 112.5 * gH / stemPhiVc; }, true},
        {CHECK_TOE_MIN_STRAIN, [=](double, double) { return strainLimit / AciStrain(kToeAs, kToeD); }, true},
        {CHECK_STEM_MAX_STEEL, [=](double, double) { return strainLimit / AciStrain(kStemAs, kStemD); }, true},
        {CHECK_TOE_MIN_STEEL, [](double, double) { return 0.0018 * 12.0 / kToeAs; }, true},
        {CHECK_STEM_BASE_DEVELOPMENT, [](double, double) { return 7.8570797 / 9.0; }, true},
    };
    ExpectGoverningRatios(results, checks);
}

// CSA A23.3-04 (f'c 34.475 MPa, fy 275.8 MPa, φc 0.65, φs 0.85): α1 = 0.85 − 0.0015·34.475 = 0.79829;
// a = φs·fy·As/(φc·f'c·α1), Mr = As·φs·fy·(d − a/2) (10.1; the bars yield, c/d under 700/(700 + fy)):
//   toe a 0.98287, Mr 20581.2; heel a 0.87367, Mr 20684.8; stem a 0.65525, Mr 12299.3;
// - Vc = φc·λ·β·√f'c·dv (11.3.4), β = 230/(1000 + dv), dv the larger of 0.9·d and 0.72·h: footing
//   dv 0.72 × 12 in = 219.456 mm, β 0.188609, 157.970 N/mm = 902.17 lb/in; stem dv 182.88 mm, β 0.194441,
//   135.712 N/mm = 775.06 lb/in;
// - the #7 bars straight in the footing (12.2.2, k4 1.0 above 20M, dcs + Ktr above 2.5·db):
//   1.15·(1/(2.5 × 22.225 mm))·(275.8/√34.475)·387.1 mm² = 376.34 mm = 14.816 in against 67 and 56 in;
// - the stem's #7 hooked into the footing (12.5.2, 12.5.3(a), (b), (d)): 100·22.225/√34.475 = 378.52 mm,
//   × 275.8/400 × 0.7 × 6480/12299.3 = 96.3 mm, so 8·db = 7 in governs against 9 in.
TEST_F(StrongConcreteGrade40Csa04Test, GoverningRatiosByHand)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    const double fcMPa = kFc * 0.006895;
    const double fyMPa = kFy * 0.006895;
    const double alpha1 = 0.85 - 0.0015 * fcMPa;
    const auto mr = [=](double as, double d) {
        const double a = 0.85 * kFy * as / (0.65 * kFc * alpha1);
        return as * 0.85 * kFy * (d - a / 2.0);
    };
    ExpectToeAndHeelMoments(results, mr(kToeAs, kToeD), mr(kHeelAs, kHeelD), mr(kStemAs, kStemD));
    const auto vr = [=](double h) {
        const double dvMM = 0.72 * h * 25.4;
        return 0.65 * 230.0 / (1000.0 + dvMM) * std::sqrt(fcMPa) * dvMM / 0.1751;
    };
    const double heelVr = vr(12.0);
    const double stemVr = vr(10.0);
    const double ld = 1.15 / (2.5 * 0.875) * (fyMPa / std::sqrt(fcMPa)) * 0.60;
    const THandCheck checks[] = {
        {CHECK_HEEL_SHEAR, [=](double gD, double) { return 437.5 * gD / heelVr; }, true},
        {CHECK_STEM_SHEAR, [=](double, double gH) { return 112.5 * gH / stemVr; }, true},
        {CHECK_TOE_DEVELOPMENT, [=](double, double) { return ld / 67.0; }, true},
        {CHECK_HEEL_DEVELOPMENT, [=](double, double) { return ld / 56.0; }, true},
        {CHECK_STEM_BASE_DEVELOPMENT, [](double, double) { return 7.0 / 9.0; }, true},
    };
    ExpectGoverningRatios(results, checks);
}
