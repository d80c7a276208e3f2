#include "analysis/checks/CheckIds.h"
#include "analysis/tests/footing/FootingPair.h"
#include "analysis/tests/results/Aci19Project.h"
#include "analysis/tests/results/AciSectionByHand.h"
#include "analysis/tests/results/Csa04Project.h"
#include "analysis/tests/stem/StemWallTest.h"
#include "equations/common/ConcreteVariables.h"
#include "model/loads/LoadSetEnumerations.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

// Keyed footings of the default wall (see DefaultProject.h) by hand per inch of wall. The key
// (15 deep, 14 wide, 14 x 15 x 150/1728 = 18.2292) weighs on the soil and, with "Use Toe Passive
// Pressure for Bearing", the passive pressure down to its bottom (Rankine, Kp = 3, 48 + 15 =
// 63 high: 0.5 x 3 g 63^2 = 344.531 toward the heel at y = 6) turns the footing against the
// backfill; in strength that passive pressure counts at 0.9, what a resisting earth load takes at
// the most. Each bearing contribution takes the factor of its own load source:
// P = sum f V, r = (sum f V x - sum f H y) / P from the toe corner, e = r - 59, and inside the
// middle third q = P/118 (1 -+ 6e/118) at the toe and heel ends. The toe (to the stem's face at
// x = 48) and the heel (from its back at x = 58) are cantilevers under that bearing, their own
// concrete, the soil over them and the part of the key that hangs under each, 15 x 150/1728 =
// 1.30208 per inch of its width. The toe's shear is read at the analysis station nearest to d
// from the face, k x 48/99.

namespace keyedfooting {

using footingpair::Calculate;
using footingpair::Close;
using footingpair::TPair;

struct TKeyedFootingByHand {
    double toePressure; // of the factored bearing, at the toe end
    double heelPressure;
    double toeMoment;
    double toeSumFy;
    double toeShear;
    double signedHeelMoment; // positive when the heel bends the usual way
    double heelShear;
    double stemBaseMoment;
};

// CSA A23.3-04 in SI (f'c 20.685 MPa, fy 413.7 MPa): alpha1 = 0.85 - 0.0015 f'c = 0.81897,
// phi_c 0.65, phi_s 0.85, a = phi_s As fy / (alpha1 phi_c f'c), Mr = phi_s As fy (d - a/2).
double Csa04Mr(double as, double d)
{
    const double alpha1 = 0.85 - 0.0015 * 3000.0 * 0.006895;
    const double a = 0.85 * as * 60000.0 / (alpha1 * 0.65 * 3000.0);
    return 0.85 * as * 60000.0 * (d - a / 2.0);
}

// Vr = phi_c beta sqrt(f'c) dv with beta = 230 / (1000 + dv), dv = max(0.9 d, 0.72 h) in mm
// (11.3.6.3), N/mm back to lb/in by 0.1751.
double Csa04Vr(double d, double h)
{
    const double dv = std::max(0.9 * d, 0.72 * h) * 25.4;
    return 0.65 * 230.0 / (1000.0 + dv) * std::sqrt(3000.0 * 0.006895) * dv / 0.1751;
}

void ExpectFooting(const TPair& pair, const CAppliedLoadCombination& combination, const TKeyedFootingByHand& hand,
                   double relative)
{
    const TBearingDistribution bearing = pair.forces.bearing.GetFactoredDistribution(combination, false, 118.0);
    EXPECT_TRUE(Close(bearing.toeSidePressure, hand.toePressure, relative)) << "bearing at the toe end";
    EXPECT_TRUE(Close(bearing.heelSidePressure, hand.heelPressure, relative)) << "bearing at the heel end";
    const CToeForces& toe = pair.toe.GetForces();
    const CHeelForces& heel = pair.heel.GetForces();
    EXPECT_TRUE(Close(toe.GetValue(CToeForces::VALUE_MOMENT), hand.toeMoment, relative)) << "toe moment";
    EXPECT_TRUE(Close(toe.GetValue(CToeForces::VALUE_SUM_FY), hand.toeSumFy, relative)) << "toe sum Fy";
    EXPECT_TRUE(Close(toe.GetValue(CToeForces::VALUE_SHEAR), hand.toeShear, relative)) << "toe shear";
    EXPECT_TRUE(Close(heel.GetValue(CHeelForces::VALUE_SIGNED_MOMENT), hand.signedHeelMoment, relative)) << "heel";
    EXPECT_TRUE(Close(heel.GetValue(CHeelForces::VALUE_SHEAR), hand.heelShear, relative)) << "heel shear";
    EXPECT_TRUE(Close(pair.heel.GetMiscCalcs().GetValue(CHeelToeMiscCalcs::VALUE_STEM_BASE_MOMENT),
                      hand.stemBaseMoment, relative))
        << "stem base";
    EXPECT_TRUE(Close(pair.heel.GetDesignValue(VAR_MU_PER_LENGTH),
                      std::min(hand.signedHeelMoment, hand.stemBaseMoment), relative));
    EXPECT_TRUE(Close(pair.toe.GetDesignValue(VAR_MU_PER_LENGTH), hand.toeMoment, relative));
}

struct TKeyedFootingCase {
    double gammaD;
    TKeyedFootingByHand hand;
};

// Each case under gD x Dead + gH x Earth against its hand figures, then the case's own checks
// of its toe and heel.
template <std::size_t N, class Checks>
void ExpectCases(CUserInputsCIP& inputs, double gammaH, const TKeyedFootingCase (&cases)[N], Checks checks)
{
    for (const TKeyedFootingCase& c : cases) {
        SCOPED_TRACE(c.gammaD);
        const CAppliedLoadCombination combination = Combination({{LS_DEAD, c.gammaD}, {LS_EARTH, gammaH}});
        const auto pair = Calculate(inputs, combination);
        ExpectFooting(*pair, combination, c.hand, 1e-7);
        checks(*pair, c.hand);
    }
}

class AciKeyedFootingByHandTest : public StemWallTest {};
class Aci19KeyedFootingByHandTest : public Aci19ProjectTest {};
class CsaKeyedFootingByHandTest : public Csa04ProjectTest {};

TEST_F(AciKeyedFootingByHandTest, KeyUnderTheStemWhosePassivePressureBears)
{
    // The key under the stem, x = 46 to 60, its weight at 53; the heel bears. Weights: stem
    // 135.417 at 53, footing 122.917 at 59, key 18.2292 at 53, soil over the toe 100 at 24,
    // backfill over the heel 375 at 88: 751.563 with 50795.3 about the toe corner. Rankine's
    // backfill on the heel plane, 120 high: 138.889 at y = 40.
    Edit(Wall(), Wall().m_HasKey, TRUE);
    Edit(Criteria(), Criteria().m_UseToePassiveForBearing, TRUE);
    Edit(Criteria(), Criteria().m_NeglectBearingAtHeel, FALSE);

    const TKeyedFootingCase cases[] = {
        // 1.2 x 751.563 = 901.875 at r = (1.2 x 50795.3 - 1.6 x 138.889 x 40 + 0.9 x 344.531 x 6)
        // / 901.875 = 59.7932. Toe: q 48^2/2 + s 48^3/6 less 1.2 (12 x 150 + 36 x 100)/1728 x
        // 48^2/2, s = (qh - qt)/118; heel: 1.2 (12 x 150 + 108 x 100)/1728 x 60^2/2 = 15750 down
        // against q(58) 60^2/2 + s 60^3/3 up. The key's 2 in under each, 1.2 x 2.60417 at 1 from
        // the stem, takes 3.125 off the toe's moment and sum and adds as much to the heel's.
        // Stem: 1.6 Ka g 108^3/6.
        {1.2, {7.33476521, 7.95125174, 4222.82181, 174.962311, 144.812474, 1628.95251, 60.4539276, 6480.0}},
        // 676.406 at r = 57.1955, e to the toe: the heel bent more, the toe less; the key's
        // parts 2.34375.
        {0.9, {6.25822920, 5.20628352, 3802.81880, 152.781409, 128.448330, 2122.60084, 67.6701100, 6480.0}},
    };
    ExpectCases(Inputs(), 1.6, cases, [](const TPair& pair, const TKeyedFootingByHand& hand) {
        // #5 at 12 under 3 in (toe, d 8.6875) and 2 in (heel, d 9.6875) of the 12 in footing.
        using namespace acihand;
        const double as = 0.31 / 12.0;
        EXPECT_TRUE(Close(pair.toe.GetCheckRatio(CHECK_TOE_MOMENT), hand.toeMoment / PhiMn(as, 8.6875), 1e-7));
        EXPECT_TRUE(Close(pair.toe.GetCheckRatio(CHECK_TOE_SHEAR), hand.toeShear / PhiVc(8.6875), 1e-7));
        EXPECT_TRUE(Close(pair.heel.GetCheckRatio(CHECK_HEEL_MOMENT), hand.signedHeelMoment / PhiMn(as, 9.6875), 1e-7));
        EXPECT_TRUE(Close(pair.heel.GetCheckRatio(CHECK_HEEL_SHEAR), hand.heelShear / PhiVc(9.6875), 1e-7));
        // phi Mn above 4/3 Mu waives the least steel; 16.4317 x Mu / phi Mn is below the 12 in
        // least length, against 118 - 48 - 3 = 67 and 58 - 2 = 56 in.
        EXPECT_EQ(pair.toe.GetCheckRatio(CHECK_TOE_MIN_STEEL), MinSteelRatio(hand.toeMoment, as, 8.6875));
        EXPECT_EQ(pair.heel.GetCheckRatio(CHECK_HEEL_MIN_STEEL), 0.0);
        EXPECT_TRUE(Close(pair.toe.GetCheckRatio(CHECK_TOE_DEVELOPMENT), 12.0 / 67.0, 1e-9));
        EXPECT_TRUE(Close(pair.heel.GetCheckRatio(CHECK_HEEL_DEVELOPMENT), 12.0 / 56.0, 1e-9));
    });
}

TEST_F(AciKeyedFootingByHandTest, ThickFootingKeyedAtTheHeelEndUnderASurchargeCarriedToTheKeyBottom)
{
    // An 18 in footing keyed at the heel end (x = 104 to 118), the pressures on the heel plane
    // carried to the key bottom, 400 psf of surcharge that bears, the heel bearing; heel bars #4
    // at 18. The backfill stands 72 + 48 = 120 above the footing bottom, 102 above its top, so
    // the soil over the toe is 48 x 30 x 100/1728 = 83.3333 at 24 and the backfill over the heel
    // 60 x 102 x 100/1728 = 354.167 at 88; footing 118 x 18 x 150/1728 = 184.375 at 59, key
    // 18.2292 at 111, stem 135.417 at 53: 775.521 with 53245.3. On the heel plane, 135 from the
    // key bottom: Rankine's Ka g 135^2/2 = 175.781 at y = 30, the surcharge's Ka q 135 = 125 at
    // y = 52.5; the surcharge's 400/144 x 60 = 166.667 down at x = 88 (Live).
    Edit(Wall(), Wall().m_HasKey, TRUE);
    Edit(Wall(), Wall().m_KeyPosition, KEY_HEEL_END);
    Edit(Wall(), Wall().m_FootingThickness, 18.0);
    Edit(Wall(), Wall().m_HeelBarSize, 1);
    Edit(Wall(), Wall().m_HeelBarSpacing, 18.0);
    Edit(Criteria(), Criteria().m_ExtendBackfillPressureToKeyBottom, TRUE);
    Edit(Criteria(), Criteria().m_NeglectBearingAtHeel, FALSE);
    Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_PRESSURE);
    Edit(LoadSet(), LoadSet().m_SurchargePressure, 400.0 / 144.0);
    const CAppliedLoadCombination combination = Combination({{LS_DEAD, 1.2}, {LS_LIVE, 1.6}, {LS_EARTH, 1.6}});
    const auto pair = Calculate(Inputs(), combination);
    EXPECT_TRUE(Close(pair->forces.surcharge.heelPlane.resultant.forceX, -125.0, 1e-9));
    EXPECT_TRUE(Close(pair->forces.surcharge.heelPlane.resultant.location.y, 52.5, 1e-9));

    // 1.2 x 775.521 + 1.6 x 166.667 = 1197.29 at r = (1.2 x 53245.3 + 1.6 (166.667 x 88 -
    // 175.781 x 30 - 125 x 52.5)) / 1197.29 = 57.1486. Toe: less 1.2 (18 x 150 + 30 x 100)/1728
    // per inch, its shear at 69 x 48/99 = 33.4545, nearest to 48 - 14.6875. Heel: 1.2 (18 x 150
    // + 102 x 100)/1728 + 1.6 x 400/144 per inch down, and the key at its end, 1.2 x 18.2292 =
    // 21.875 at 53 from the stem's back (1159.375). Stem: 1.6 (Ka g 102^3/6 + Ka q 102^2/2).
    const TKeyedFootingByHand hand{11.1017248, 9.19135426, 7930.78065, 324.232395,
                                   229.919173, 8157.11241, 245.419165, 13165.5556};
    ExpectFooting(*pair, combination, hand, 1e-7);

    // Toe #5 at 12, d = 18 - 3 - 0.3125 = 14.6875: phi Mn 20065.09, phi Vc 1206.70. Heel #4 at
    // 18 (0.011111), d = 18 - 2 - 0.25 = 15.75: phi Mn 9371.57, phi Vc 1293.99.
    using namespace acihand;
    const double toeAs = 0.31 / 12.0;
    const double heelAs = 0.20 / 18.0;
    EXPECT_TRUE(Close(pair->toe.GetCheckRatio(CHECK_TOE_MOMENT), hand.toeMoment / PhiMn(toeAs, 14.6875), 1e-7));
    EXPECT_TRUE(Close(pair->toe.GetCheckRatio(CHECK_TOE_SHEAR), hand.toeShear / PhiVc(14.6875), 1e-7));
    EXPECT_TRUE(Close(pair->heel.GetCheckRatio(CHECK_HEEL_MOMENT), hand.signedHeelMoment / PhiMn(heelAs, 15.75), 1e-7));
    EXPECT_TRUE(Close(pair->heel.GetCheckRatio(CHECK_HEEL_SHEAR), hand.heelShear / PhiVc(15.75), 1e-7));
    // The heel's phi Mn 9371.57 is below 4/3 x 8157.11 = 10876.1: it wants the least steel,
    // 200/fy d = 0.0525 in^2/in, that the toe is spared.
    EXPECT_EQ(pair->toe.GetCheckRatio(CHECK_TOE_MIN_STEEL), 0.0);
    EXPECT_TRUE(Close(pair->heel.GetCheckRatio(CHECK_HEEL_MIN_STEEL),
                      MinSteelRatio(hand.signedHeelMoment, heelAs, 15.75), 1e-9));
    EXPECT_FALSE(pair->heel.GetChecks().IsCheckPassed(CHECK_HEEL_MIN_STEEL));
    // The 0.004 least strain of a slab against eps_t = 0.003 (d/c - 1), c = a / 0.85.
    EXPECT_TRUE(Close(pair->heel.GetCheckRatio(CHECK_HEEL_MIN_STRAIN), 0.004 / StrainT(heelAs, 15.75), 1e-7));
    // The heel bars have 18 - 2 - 0.5 = 15.5 in of concrete below them, over 12 in: psi_t 1.3,
    // 17.0889 in reduced by Mu / phi Mn to 14.8747 of the 56 in past the stem's back; the toe's
    // 16.4317 x 7930.78 / 20065.09 = 6.49 rises to 12 of its 67.
    EXPECT_TRUE(Close(pair->heel.GetCheckRatio(CHECK_HEEL_DEVELOPMENT),
                      StraightLd(0.5, 1.3) * hand.signedHeelMoment / PhiMn(heelAs, 15.75) / 56.0, 1e-7));
    EXPECT_TRUE(Close(pair->toe.GetCheckRatio(CHECK_TOE_DEVELOPMENT), 12.0 / 67.0, 1e-9));
}

TEST_F(CsaKeyedFootingByHandTest, ThickFootingKeyedAtTheToeEndWhosePassivePressureBears)
{
    // The 18 in footing keyed at the toe end (x = 0 to 14, its weight at 7), the passive
    // pressure bearing, the heel bearing, heel bars #6 at 10. Weights as in the test above with
    // the key at 7: 775.521 with 51349.5 about the toe corner. Rankine's backfill on the heel
    // plane, 120 high, 138.889 at y = 40.
    Edit(Wall(), Wall().m_HasKey, TRUE);
    Edit(Wall(), Wall().m_KeyPosition, KEY_TOE_END);
    Edit(Wall(), Wall().m_FootingThickness, 18.0);
    Edit(Wall(), Wall().m_HeelBarSize, 3);
    Edit(Wall(), Wall().m_HeelBarSpacing, 10.0);
    Edit(Criteria(), Criteria().m_UseToePassiveForBearing, TRUE);
    Edit(Criteria(), Criteria().m_NeglectBearingAtHeel, FALSE);
    const CAppliedLoadCombination combination = Combination({{LS_DEAD, 1.25}, {LS_EARTH, 1.5}});
    const auto pair = Calculate(Inputs(), combination);

    // 1.25 x 775.521 = 969.401 at r = (1.25 x 51349.5 - 1.5 x 138.889 x 40 + 0.9 x 344.531 x 6)
    // / 969.401 = 59.5357. Toe less 1.25 (18 x 150 + 30 x 100)/1728 per inch and the key hanging
    // from it, 1.25 x 18.2292 = 22.7865 at 41 from the stem (934.245); its shear read at dv =
    // max(0.9 x 14.6875, 0.72 x 18) = 13.2188 from the face (11.3.2), 34.7813 from the toe's end,
    // by the station nearest there, 72 x 48/99 = 34.9091 (at d it would be 33.4545, 108.7455);
    // heel under 1.25 (18 x 150 + 102 x 100)/1728. Stem: 1.5 Ka g 102^3/6.
    const TKeyedFootingByHand hand{7.99148129, 8.43904484, 3591.85260, 167.257411,
                                   114.560600, 1743.13909, 60.3803834, 5117.70833};
    ExpectFooting(*pair, combination, hand, 1e-7);

    // Toe (#5 at 12, d 14.6875): Mr 18807.32; heel (#6 at 10, 0.044, d 15.625) 33485.94. Toe
    // dv 335.76 mm, Vr 976.067; heel 357.19 mm, 1021.972.
    const double toeMr = Csa04Mr(0.31 / 12.0, 14.6875);
    const double heelMr = Csa04Mr(0.044, 15.625);
    EXPECT_TRUE(Close(pair->toe.GetDesignValue(VAR_PHI_MN_PER_LENGTH), toeMr, 1e-9));
    EXPECT_TRUE(Close(pair->heel.GetDesignValue(VAR_PHI_MN_PER_LENGTH), heelMr, 1e-9));
    EXPECT_TRUE(Close(pair->toe.GetCheckRatio(CHECK_TOE_MOMENT), hand.toeMoment / toeMr, 1e-7));
    EXPECT_TRUE(Close(pair->heel.GetCheckRatio(CHECK_HEEL_MOMENT), hand.signedHeelMoment / heelMr, 1e-7));
    EXPECT_TRUE(Close(pair->toe.GetCheckRatio(CHECK_TOE_SHEAR), hand.toeShear / Csa04Vr(14.6875, 18.0), 1e-6));
    EXPECT_TRUE(Close(pair->heel.GetCheckRatio(CHECK_HEEL_SHEAR), hand.heelShear / Csa04Vr(15.625, 18.0), 1e-6));
    // The footing's least steel 0.002 x 18 = 0.036 in^2/in (7.8.1), though Mr is above 4/3 Mf
    // (the waiver of 10.5.1.3 reaches 10.5.1.2 only): the toe's 0.025833 fails it at 1.39355, the
    // heel's 0.044 passes at 0.81818.
    EXPECT_TRUE(Close(pair->toe.GetCheckRatio(CHECK_TOE_MIN_STEEL), 0.036 / (0.31 / 12.0), 1e-9));
    EXPECT_FALSE(pair->toe.GetChecks().IsCheckPassed(CHECK_TOE_MIN_STEEL));
    EXPECT_TRUE(Close(pair->heel.GetCheckRatio(CHECK_HEEL_MIN_STEEL), 0.036 / 0.044, 1e-9));
    // Straight bars (12.2.2, dcs + Ktr held at 2.5 db, k4 0.8): ld = 1.15 k1 k4 / (2.5 db) x
    // fy/sqrt(f'c) x Ab: the toe's #5 16.6030 in of 67; the heel's #6 with 18 - 2 - 0.75 =
    // 15.25 in (387 mm, over 300) of concrete below them, k1 1.3: 25.5294 in of 56.
    const auto ld = [](double k1, double db, double ab) {
        return 1.15 * k1 * 0.8 / (2.5 * db * 25.4) * (413.69 / std::sqrt(20.684)) * ab * 645.16 / 25.4;
    };
    EXPECT_TRUE(Close(pair->toe.GetCheckRatio(CHECK_TOE_DEVELOPMENT), ld(1.0, 0.625, 0.31) / 67.0, 1e-4));
    EXPECT_TRUE(Close(pair->heel.GetCheckRatio(CHECK_HEEL_DEVELOPMENT), ld(1.3, 0.75, 0.44) / 56.0, 1e-4));
    // The transverse #5 at 12 of toe and heel against 0.002 Ag = 0.036 in^2/in (7.8.1) at a spacing
    // of at most 500 mm.
    EXPECT_TRUE(Close(pair->toe.GetCheckRatio(CHECK_TOE_ST_MIN_STEEL), 0.036 / (2.0 * 0.31 / 12.0), 1e-9));
    EXPECT_TRUE(Close(pair->heel.GetCheckRatio(CHECK_HEEL_ST_MAX_SPACING), 12.0 / (500.0 / 25.4), 1e-9));
}

TEST_F(CsaKeyedFootingByHandTest, KeyUnderTheHeelHangsFromItsCantilever)
{
    // The 12 in footing keyed under the heel at x = 80 to 94, the passive pressure on the key
    // alone bearing, the heel bearing. Weights: stem 135.417 at 53, footing 122.917 at 59, key
    // 18.2292 at 87, soil over the toe 100 at 24, backfill over the heel 375 at 88: 751.563
    // with 51415.1 about the toe corner. Rankine's backfill 138.889 at y = 40; the passive
    // pressure on the key's face 144.531 at y = -7.83784 (see the test below), at 0.9.
    Edit(Wall(), Wall().m_HasKey, TRUE);
    Edit(Wall(), Wall().m_KeyPosition, KEY_SPECIFIED);
    Edit(Wall(), Wall().m_KeyLocation, 80.0);
    Edit(LoadSet(), LoadSet().m_PassiveOnKeyOnly, TRUE);
    Edit(Criteria(), Criteria().m_UseToePassiveForBearing, TRUE);
    Edit(Criteria(), Criteria().m_NeglectBearingAtHeel, FALSE);

    // P = gD 751.563 at r = (gD 51415.1 - 1.5 x 5555.56 - 0.9 x 1132.81) / P. Toe: q 48^2/2 +
    // s 48^3/6 less gD (12 x 150 + 36 x 100)/1728 x 48^2/2; its shear at 81 x 48/99 = 39.2727,
    // nearest to 48 - 8.6875. Heel: gD (12 x 150 + 108 x 100)/1728 x 60^2/2 down, and the key
    // hanging from it, gD 18.2292 at 29 from the stem's back (gD 528.646), against q(58) 60^2/2
    // + s 60^3/3 up. Stem: 1.5 Ka g 108^3/6.
    const TKeyedFootingCase cases[] = {
        // 1052.19 at r = 59.5220: the heel 2783.20 and 96.0307, where without the key's weight
        // it would read 2043.09 and 70.5098.
        {1.4, {8.68017901, 9.15350743, 5033.50172, 211.269561, 172.169497, 2783.19607, 96.0306510, 6075.0}},
        // 676.406 at r = 54.5837.
        {0.9, {7.01948973, 4.44502298, 4444.31174, 176.801730, 148.394870, 3501.80935, 104.183344, 6075.0}},
    };
    ExpectCases(Inputs(), 1.5, cases, [](const TPair& pair, const TKeyedFootingByHand& hand) {
        // #5 at 12 under 2 in: d 9.6875, Mr 12219.82, dv 8.71875 in, Vr 704.033.
        EXPECT_TRUE(Close(pair.heel.GetCheckRatio(CHECK_HEEL_MOMENT),
                          hand.signedHeelMoment / Csa04Mr(0.31 / 12.0, 9.6875), 1e-7));
        EXPECT_TRUE(Close(pair.heel.GetCheckRatio(CHECK_HEEL_SHEAR), hand.heelShear / Csa04Vr(9.6875, 12.0), 1e-6));
    });
}

TEST_F(Aci19KeyedFootingByHandTest, KeyUnderTheHeelWithThePassivePressureOnItAloneBearing)
{
    // A 15 in footing keyed under the heel at x = 80 to 94 (its weight at 87), toe bars #6 at
    // 12, the passive pressure on the key alone bearing, the heel bearing. Weights: stem 135.417
    // at 53, footing 118 x 15 x 150/1728 = 153.646 at 59, key 18.2292 at 87, soil over the toe
    // 48 x 33 x 100/1728 = 91.6667 at 24, backfill over the heel 60 x 105 x 100/1728 = 364.583
    // at 88: 763.542 with 52111.5. Rankine's backfill, 120 high, 138.889 at y = 40. The passive
    // pressure on the key's face from Kp g 48 = 8.33333 at its top to Kp g 63 = 10.9375 at its
    // bottom: 144.531 toward the heel at y = -15 + 15 (10.9375 + 2 x 8.33333) / (3 x 19.2708) =
    // -7.83784, below the footing bottom, so that it turns the footing toward the toe.
    Edit(Wall(), Wall().m_HasKey, TRUE);
    Edit(Wall(), Wall().m_KeyPosition, KEY_SPECIFIED);
    Edit(Wall(), Wall().m_KeyLocation, 80.0);
    Edit(Wall(), Wall().m_FootingThickness, 15.0);
    Edit(Wall(), Wall().m_ToeBarSize, 3);
    Edit(LoadSet(), LoadSet().m_PassiveOnKeyOnly, TRUE);
    Edit(Criteria(), Criteria().m_UseToePassiveForBearing, TRUE);
    Edit(Criteria(), Criteria().m_NeglectBearingAtHeel, FALSE);
    const CAppliedLoadCombination combination = Combination({{LS_DEAD, 1.2}, {LS_EARTH, 1.6}});
    const auto pair = Calculate(Inputs(), combination);

    // 1.2 x 763.542 = 916.25 at r = (1.2 x 52111.5 - 1.6 x 138.889 x 40 - 0.9 x 144.531 x
    // 7.83784) / 916.25 = 57.4356. Toe less 1.2 (15 x 150 + 33 x 100)/1728 per inch, its shear
    // at 75 x 48/99 = 36.3636, nearest to 48 - 11.625; heel under 1.2 (15 x 150 + 105 x
    // 100)/1728 and the key hanging from it, 1.2 x 18.2292 = 21.875 at 29 from the stem's back
    // (634.375). Stem: 1.6 Ka g 105^3/6.
    const TKeyedFootingByHand hand{8.38250652, 7.14715449, 5023.68134, 205.299927,
                                   157.745195, 3330.10985, 105.451377, 5954.86111};
    ExpectFooting(*pair, combination, hand, 1e-7);

    // Toe #6 at 12 (0.036667, d = 15 - 3 - 0.375 = 11.625), heel #5 at 12 (0.025833, d = 15 - 2
    // - 0.3125 = 12.6875). One-way shear without shear steel (22.5.5.1, Table 22.5.5.1(c)):
    // phi Vc = 0.75 x 8 lambda_s (As/d)^(1/3) sqrt(f'c) d, lambda_s 1.0 in a footing (13.2.6.2).
    using namespace acihand;
    const double toeAs = 0.44 / 12.0;
    const double heelAs = 0.31 / 12.0;
    const auto phiVc = [](double as, double d) { return 0.75 * 8.0 * std::cbrt(as / d) * kSqrtFc * d; };
    EXPECT_TRUE(Close(pair->toe.GetCheckRatio(CHECK_TOE_MOMENT), hand.toeMoment / PhiMn(toeAs, 11.625), 1e-7));
    EXPECT_TRUE(Close(pair->toe.GetCheckRatio(CHECK_TOE_SHEAR), hand.toeShear / phiVc(toeAs, 11.625), 1e-6));
    EXPECT_TRUE(Close(pair->heel.GetCheckRatio(CHECK_HEEL_MOMENT), hand.signedHeelMoment / PhiMn(heelAs, 12.6875), 1e-7));
    EXPECT_TRUE(Close(pair->heel.GetCheckRatio(CHECK_HEEL_SHEAR), hand.heelShear / phiVc(heelAs, 12.6875), 1e-6));
    // The one-way slab's 0.0018 Ag = 0.027 in^2/in (7.6.1.1), with no waiver: the toe's #6 at
    // 12 holds it, the heel's #5 at 12 falls short. The least strain eps_ty + 0.003 = 0.0050690.
    EXPECT_TRUE(Close(pair->toe.GetCheckRatio(CHECK_TOE_MIN_STEEL), 0.027 / toeAs, 1e-9));
    EXPECT_TRUE(Close(pair->heel.GetCheckRatio(CHECK_HEEL_MIN_STEEL), 0.027 / heelAs, 1e-9));
    EXPECT_FALSE(pair->heel.GetChecks().IsCheckPassed(CHECK_HEEL_MIN_STEEL));
    EXPECT_TRUE(Close(pair->toe.GetCheckRatio(CHECK_TOE_MIN_STRAIN),
                      (60000.0 / 29.0e6 + 0.003) / StrainT(toeAs, 11.625), 1e-6));
}

} // namespace keyedfooting
