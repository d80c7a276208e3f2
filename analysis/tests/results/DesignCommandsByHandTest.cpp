#include "analysis/checks/CheckIds.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/results/AciSectionByHand.h"
#include "analysis/tests/results/WallVariantsByHand.h"
#include "equations/common/ACI19Mode.h"
#include "equations/csa/CSA04EquationFactory.h"
#include "equations/csa/CSA94EquationFactory.h"
#include "model/loads/LoadSetEnumerations.h"
#include "model/preferences/WallDesignPreferences.h"
#include "model/project/DesignCommands.h"
#include "model/tests/wall/WallFixtures.h"
#include "platform/ui/HeadlessUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>

// The Design menu's bar, embedment, lap and cutoff commands run as the shell runs them on the
// taller walls, and what they chose worked by hand: each chosen arrangement passes the checks it
// was chosen for, and the permitted arrangement of the next smaller area per length (or the next
// smaller whole inch) fails them. The default bars are #5 to #10 at 3, 4, 6, 8, 9, 10, 12, 15 and
// 18 in, tried in the order of their area per length.

namespace {
namespace byhand {

using namespace acihand;
using wallvariants::tallerstem::Moment;

// Under 1.2D + 1.6L + 1.6H the taller stem's base takes Mu = 24035.6 lb in/in.
const double kBaseMu = Moment(0.0);

// The taller stem battered on the toe side: 16 in at the base, 10 in at the top; d at the base
// with 2 in cover.
double BatteredBaseD(double db) { return 16.0 - 2.0 - db / 2.0; }
// The 10 in stem of the unbattered taller wall.
double StraightStemD(double db) { return 10.0 - 2.0 - db / 2.0; }

// ACI 318-14 phi of a section whose steel yields, from its net tensile strain (21.2.2, with
// eps_ty = fy/Es): 0.65 + 0.25 (eps_t - eps_ty) / (0.005 - eps_ty) between the limits.
double PhiOfStrain(double epsT)
{
    const double epsTy = 60000.0 / 29.0e6;
    return std::clamp(0.65 + 0.25 * (epsT - epsTy) / (0.005 - epsTy), 0.65, 0.9);
}
double Mn(double as, double d) { return PhiMn(as, d) / 0.9; }

// CSA A23.3-04 by hand (10.1.7, 8.4.2, 8.4.3), f'c 3000 psi = 20.685 MPa: alpha1 = 0.85 -
// 0.0015 f'c = 0.81897, phi_c 0.65, phi_s 0.85; a = phi_s As fy / (alpha1 phi_c f'c), Mr =
// phi_s As fy (d - a/2). c/d stays below 700/(700 + fy) = 0.6285 for every section here.
double CsaMr(double as, double d)
{
    const double alpha1 = 0.85 - 0.0015 * 3000.0 * 0.006895;
    const double a = 0.85 * as * 60000.0 / (alpha1 * 0.65 * 3000.0);
    return 0.85 * as * 60000.0 * (d - a / 2.0);
}

} // namespace byhand

struct TBars {
    int size; // 2 is #5 ... 7 is #10
    double spacing;
};

class DesignCommandsByHandTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        RegisterCSA94Equations();
        RegisterCSA04Equations();
        InstallAnalysisResultsFactory();
        m_barSizes.Copy(Preferences().m_BarSizes);
    }
    void TearDown() override
    {
        Preferences().m_BarSizes.Copy(m_barSizes);
        ResetACI19ModeForACI14();
        SetProjectResultsFactory(nullptr);
        DefaultProjectTest::TearDown();
    }
    static CRebarDesignPreferences& Preferences() { return GetWallDesignPreferences().m_RebarPreferences; }

    // The taller wall under that code, its bars not cut off.
    void UseUncutTallerWall(int buildingCode, bool battered)
    {
        SetBuildingCode(buildingCode);
        if (battered)
            wallvariants::MakeTallerBatteredStemWithCutoffBars(Wall(), LoadSet());
        else
            wallvariants::MakeTallerStemWithCutoffBars(Wall(), LoadSet());
        Edit(Wall(), Wall().m_CutOffAlternateBars, FALSE);
    }
    // Specified lengths for the heel and toe bars, which put the stem bars back to hooked into
    // the heel.
    void GiveFootingBarsOneInchLengths()
    {
        Edit(Wall(), Wall().m_HeelBarEmbedment, HEEL_BARS_SPECIFIED_LD);
        Edit(Wall(), Wall().m_HeelBarLd, 1.0);
        Edit(Wall(), Wall().m_ToeBarEmbedment, TOE_BARS_SPECIFIED_LD);
        Edit(Wall(), Wall().m_ToeBarLd, 1.0);
    }
    const CResultsCIP& Results()
    {
        Project().Calculate();
        return dynamic_cast<const CResultsCIP&>(*Project().GetResults());
    }
    const CExtremeCheck& Governing(int checkId)
    {
        const CExtremeCheck* check = Results().GetGoverningChecks().FindGoverningCheck(checkId);
        EXPECT_NE(check, nullptr) << checkId;
        static const CExtremeCheck none{};
        return check != nullptr ? *check : none;
    }
    void ExpectPasses(std::initializer_list<int> checkIds)
    {
        for (const int id : checkIds)
            EXPECT_TRUE(Governing(id).passed) << id << " " << Governing(id).ratio;
    }
    // The stem command as the shell runs it: on the results before it, then once more on the
    // results of its first run.
    void ChooseStemBarsAsTheShellDoes()
    {
        Project().Calculate();
        ASSERT_EQ(ChooseStemReinforcement(Wall(), Project()), STEM_DESIGN_DONE);
        Project().Recalculate();
        ASSERT_EQ(ChooseStemReinforcement(Wall(), Project()), STEM_DESIGN_DONE);
        Project().Recalculate();
    }
    // A length command as the shell runs it: on the results before it, recalculating when it
    // changed the wall.
    bool RunAsTheShellDoes(const std::function<bool()>& command)
    {
        Project().Calculate();
        const bool changed = command();
        if (changed)
            Project().Recalculate();
        return changed;
    }
    bool SetCutoffAsTheShellDoes()
    {
        return RunAsTheShellDoes([this] { return SetBarCutoffLengths(Wall(), Project()); });
    }
    void ExpectStemBars(TBars bars)
    {
        EXPECT_EQ(Wall().m_VerticalBarSize, bars.size);
        EXPECT_EQ(Wall().m_VerticalBarSpacing, bars.spacing);
    }
    void SetStemBars(TBars bars)
    {
        Edit(Wall(), Wall().m_VerticalBarSize, bars.size);
        Edit(Wall(), Wall().m_VerticalBarSpacing, bars.spacing);
    }
    // The negative-bending check point at the stem base under 1.2D + 1.6L + 1.6H, the first
    // strength combination.
    const CStemCheckPoint& BasePoint()
    {
        const CStrengthResults& strength = *Results().GetStrengthResults(0);
        EXPECT_EQ(Factor(strength, LS_LIVE), 1.6);
        EXPECT_EQ(Factor(strength, LS_EARTH), 1.6);
        const TStemCheckPoints& points = strength.stem.GetMomentResults().GetCheckPoints().GetPoints(false);
        EXPECT_FALSE(points.empty());
        EXPECT_EQ(points.front()->height, 0.0);
        return *points.front();
    }

    CScopedHeadlessUserInterface m_ui;

private:
    TETRebarSizeArray m_barSizes;
};

} // namespace

TEST_F(DesignCommandsByHandTest, Aci19BatteredStemUnderASurchargeGetsTheLeastBarsThatCarryTheBase)
{
    using namespace byhand;
    UseUncutTallerWall(BUILDING_CODE_IBC_2021, true);
    ChooseStemBarsAsTheShellDoes();
    // A 10 in top is not above 10 in, and a cantilever does not bend the other way.
    EXPECT_EQ(Wall().m_ReinforcementLayout, LAYOUT_SINGLE_CURTAIN);
    // #5 at 9 (0.034444 in^2/in), d 13.6875: a = 0.81046, phi Mn = 0.9 As fy (d - a/2) = 24705.0
    // >= 24035.6, eps_t 0.0401 (22.2, 21.2.2); the minimum steel of 7.6.1.1 is 0.0018 h = 0.0288
    // in^2/in at the 16 in base.
    ExpectStemBars({2, 9.0});
    EXPECT_NEAR(BasePoint().capacity, 24705.0, 0.1);
    EXPECT_NEAR(BasePoint().demand, kBaseMu, 1e-3 * kBaseMu);
    EXPECT_NEAR(Governing(CHECK_STEM_MOMENT).ratio, kBaseMu / PhiMn(0.31 / 9.0, BatteredBaseD(0.625)), 1e-4);
    EXPECT_NEAR(Governing(CHECK_STEM_MIN_STEEL).ratio, 0.0288 / (0.31 / 9.0), 1e-4);
    // Hooked #5 into the 12 in footing (25.4.3.1): ldh = fy psi_c / (55 sqrt(f'c)) db^1.5 with
    // psi_c = f'c/15000 + 0.6 = 0.8, psi_r 1.0 (s >= 6 db), psi_o 1.0: 7.873 against 12 - 3 = 9.
    EXPECT_NEAR(Governing(CHECK_STEM_BASE_DEVELOPMENT).ratio, 60000.0 * 0.8 / (55.0 * kSqrtFc) * std::pow(0.625, 1.5) / 9.0, 1e-4);
    ExpectPasses({CHECK_STEM_MOMENT, CHECK_STEM_MIN_STEEL, CHECK_STEM_MAX_STEEL, CHECK_STEM_BASE_DEVELOPMENT});
    EXPECT_TRUE(m_ui.Messages().empty());

    // The two trials before it: #7 at 18 (0.033333, d 13.5625) and #5 at 10 (0.031, d 13.6875)
    // carry 23706.6 and 22302.4.
    for (const auto& [bars, capacity] : {std::pair{TBars{4, 18.0}, 23706.6}, std::pair{TBars{2, 10.0}, 22302.4}}) {
        SCOPED_TRACE(bars.size);
        SetStemBars(bars);
        EXPECT_NEAR(BasePoint().capacity, capacity, 0.1);
        EXPECT_FALSE(Governing(CHECK_STEM_MOMENT).passed);
    }
}

TEST_F(DesignCommandsByHandTest, Aci14BatteredStemWithCutoffBarsIsSizedByItsMinimumSteel)
{
    using namespace byhand;
    SetBuildingCode(BUILDING_CODE_IBC_2015);
    wallvariants::MakeTallerBatteredStemWithCutoffBars(Wall(), LoadSet());
    ChooseStemBarsAsTheShellDoes();
    // Flexure alone would take far less; the base's minimum steel, As,min = 200/fy d (9.6.1.2)
    // unless phi Mn >= 4/3 Mu = 32047.4 (9.6.1.3), rules. #6 at 9 (0.048889, d 13.625): a =
    // 1.15033, phi Mn 34451.6, so waived. Above the cutoff at 60 in half of them are left, d
    // 11.482: phi Mn 14776.8 against 4/3 x 6257.8, waived too.
    ExpectStemBars({3, 9.0});
    EXPECT_NEAR(BasePoint().capacity, 34451.6, 0.1);
    EXPECT_NEAR(Governing(CHECK_STEM_MOMENT).ratio, kBaseMu / PhiMn(0.44 / 9.0, BatteredBaseD(0.75)), 1e-4);
    EXPECT_EQ(Governing(CHECK_STEM_MIN_STEEL).ratio, 0.0);
    ExpectPasses({CHECK_STEM_MOMENT, CHECK_STEM_MIN_STEEL, CHECK_STEM_MAX_STEEL, CHECK_STEM_BAR_CUTOFF_EXTENSION,
                  CHECK_STEM_BAR_CUTOFF_SHEAR});
    EXPECT_TRUE(m_ui.Messages().empty());

    // The two trials before it pass flexure but not the minimum: #6 at 10 (0.044, d 13.625)
    // gives phi Mn 31143.1 < 32047.4 and As,min 0.045417; #8 at 18 (0.043889, d 13.5) 30771.3
    // and 0.045.
    for (const TBars bars : {TBars{3, 10.0}, TBars{5, 18.0}}) {
        SCOPED_TRACE(bars.size);
        SetStemBars(bars);
        const double as = GetRebarSize(bars.size).GetArea() / bars.spacing;
        const double d = BatteredBaseD(GetRebarSize(bars.size).GetDiameter());
        EXPECT_LT(PhiMn(as, d), 4.0 / 3.0 * kBaseMu);
        EXPECT_TRUE(Governing(CHECK_STEM_MOMENT).passed);
        EXPECT_NEAR(Governing(CHECK_STEM_MIN_STEEL).ratio, 200.0 / 60000.0 * d / as, 1e-4);
        EXPECT_FALSE(Governing(CHECK_STEM_MIN_STEEL).passed);
    }
}

TEST_F(DesignCommandsByHandTest, Aci14StemBetweenTheStrainLimitsTakesPhiFromItsStrainInTheSearch)
{
    using namespace byhand;
    UseUncutTallerWall(BUILDING_CODE_IBC_2015, false);
    // 340 psf: Mu = 19528.9 + 1.6 Ka q 156^2/2 = 34851.6 at the base of the 10 in stem.
    Edit(LoadSet(), LoadSet().m_SurchargePressure, 340.0 / 144.0);
    const double mu = 1.6 * kKa * (100.0 / 1728.0) * std::pow(156.0, 3) / 6.0 + 1.6 * kKa * (340.0 / 144.0) * 156.0 * 156.0 / 2.0;
    // Bars #6 to #10 only. In the order of area per length: #7 at 6 (0.1, eps_t 0.0052) carries
    // 34484.6 at phi 0.9; #10 at 12 (0.10583, d 7.365, eps_t 0.004542) would carry 0.9 Mn =
    // 34975.2, but phi = 0.8609 leaves 33456; #6 at 4 (0.11, d 7.625, eps_t 0.004512, phi 0.8584)
    // carries 35867 and is the first that passes.
    Preferences().m_BarSizes.RemoveAll();
    for (const int size : {3, 4, 5, 6, 7})
        Preferences().m_BarSizes.Add(size);
    ChooseStemBarsAsTheShellDoes();
    ExpectStemBars({3, 4.0});
    const double as = 0.44 / 4.0;
    const double d = StraightStemD(0.75);
    EXPECT_NEAR(BasePoint().demand, mu, 1e-3 * mu);
    EXPECT_NEAR(BasePoint().capacity, PhiOfStrain(StrainT(as, d)) * Mn(as, d), 1e-4 * mu);
    EXPECT_NEAR(Governing(CHECK_STEM_MAX_STEEL).ratio, 0.004 / StrainT(as, d), 1e-4);
    ExpectPasses({CHECK_STEM_MOMENT, CHECK_STEM_MIN_STEEL, CHECK_STEM_MAX_STEEL});
    EXPECT_TRUE(m_ui.Messages().empty());

    SetStemBars({7, 12.0});
    const double as10 = 1.27 / 12.0;
    const double d10 = StraightStemD(1.27);
    ASSERT_GT(0.9 * Mn(as10, d10), mu);
    EXPECT_NEAR(BasePoint().capacity, PhiOfStrain(StrainT(as10, d10)) * Mn(as10, d10), 1e-4 * mu);
    EXPECT_FALSE(Governing(CHECK_STEM_MOMENT).passed);
}

TEST_F(DesignCommandsByHandTest, Csa04FootingAndStemBarsOfTheTallerWallAreTheLeastThatPass)
{
    using namespace byhand;
    UseUncutTallerWall(BUILDING_CODE_CSA_A23_3_04, false);
    Project().Calculate();
    EXPECT_TRUE(ChooseFootingReinforcement(Wall(), Project()));
    // Mf under 1.2D + 1.6L + 1.6H: the heel's own load (1.2 (12 x 150 + 156 x 100)/1728 + 1.6 x
    // 100/144) 60^2/2 = 23750 (below the stem base's 24035.6); the toe 12092.2 from the
    // trapezoid under P = 1159.17 at e = -12.15 (q 15.893 and 3.754 lb/in^2 at the ends) less
    // the footing and soil over it. Heel #6 at 8 (0.055, d 9.625): a = 1.7564, Mr = 24534.7;
    // the trials before it, #8 at 15 (0.052667, d 9.5) and #5 at 6 (0.051667, d 9.6875), give
    // 23258.2 and 23352.7. Toe #6 at 15 (0.029333, d 8.625 under 3 in): Mr = 12202.3; #5 at 12
    // (0.025833) before it 10902.3. Both clear the 0.002 Ag = 0.024 in^2/in of 7.8.1.
    EXPECT_EQ(Wall().m_HeelBarSize, 3);
    EXPECT_EQ(Wall().m_HeelBarSpacing, 8.0);
    EXPECT_EQ(Wall().m_ToeBarSize, 3);
    EXPECT_EQ(Wall().m_ToeBarSpacing, 15.0);
    EXPECT_NEAR(Governing(CHECK_HEEL_MOMENT).ratio, 23750.0 / CsaMr(0.44 / 8.0, 12.0 - 2.0 - 0.375), 1e-4);
    EXPECT_NEAR(Governing(CHECK_TOE_MOMENT).ratio, 12092.217 / CsaMr(0.44 / 15.0, 12.0 - 3.0 - 0.375), 1e-4);
    EXPECT_NEAR(Governing(CHECK_HEEL_MIN_STEEL).ratio, 0.024 / (0.44 / 8.0), 1e-4);
    EXPECT_NEAR(Governing(CHECK_TOE_MIN_STEEL).ratio, 0.024 / (0.44 / 15.0), 1e-4);
    ExpectPasses({CHECK_HEEL_MOMENT, CHECK_HEEL_MIN_STEEL, CHECK_TOE_MOMENT, CHECK_TOE_MIN_STEEL});
    for (const double mr : {CsaMr(0.79 / 15.0, 9.5), CsaMr(0.31 / 6.0, 9.6875)})
        EXPECT_LT(mr, 23750.0);
    EXPECT_LT(CsaMr(0.31 / 12.0, 8.6875), 12092.217);

    // The stem keeps #6 at 6 (0.073333, d 7.625): a = 2.3419, Mr 24138.2 >= 24035.6; #10 at 18
    // (0.070556, d 7.365) before it gives 22447.9.
    ChooseStemBarsAsTheShellDoes();
    ExpectStemBars({3, 6.0});
    EXPECT_NEAR(BasePoint().capacity, CsaMr(0.44 / 6.0, StraightStemD(0.75)), 0.1);
    ExpectPasses({CHECK_STEM_MOMENT, CHECK_STEM_MIN_STEEL});
    SetStemBars({7, 18.0});
    EXPECT_NEAR(BasePoint().capacity, CsaMr(1.27 / 18.0, StraightStemD(1.27)), 0.1);
    EXPECT_FALSE(Governing(CHECK_STEM_MOMENT).passed);
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(DesignCommandsByHandTest, Aci14CutoffTurnedOnRisesToTheLeastWholeInchOnItsSecondRun)
{
    using namespace byhand;
    UseUncutTallerWall(BUILDING_CODE_IBC_2015, false);

    // The first run turns the cutoff on at 1 in and reads the results of the uncut #6 at 6: no
    // moment reaches their phi Mn, so only the shear rule acts. Vu = 1.6 Ka g z^2/2 + 1.6 Ka q z
    // against 2/3 phi Vc = 2/3 x 0.75 x 2 sqrt(f'c) 7.625 = 417.64 (9.7.3.5): 428.2 at 1 in, 423.0
    // at 2 in, and at 3 in the diagram's nearest station (3.39 in) gives 415.9.
    EXPECT_TRUE(SetCutoffAsTheShellDoes());
    EXPECT_EQ(Wall().m_CutoffLength, 3.0);
    EXPECT_TRUE(Governing(CHECK_STEM_BAR_CUTOFF_SHEAR).passed);
    EXPECT_FALSE(Governing(CHECK_STEM_MOMENT).passed) << "the half left cannot carry the base";

    // The second run reads the half bars' phi Mn above 3 in: #6 at 12, d 7.625, a = 0.86275,
    // 14243.4, which Mu reaches at h0 = 26.610 in; the cut bars reach max(d, 12 db) = 9 in past
    // it (9.7.3.3) from 35.61 in, so the whole inch is 36 (35 gives 9/8.39 = 1.073).
    EXPECT_TRUE(SetCutoffAsTheShellDoes());
    EXPECT_EQ(Wall().m_CutoffLength, 36.0);
    const double halfPhiMn = PhiMn(0.44 / 12.0, StraightStemD(0.75));
    EXPECT_NEAR(halfPhiMn, 14243.4, 0.1);
    EXPECT_NEAR(Moment(26.610137), halfPhiMn, 0.1);
    EXPECT_NEAR(Governing(CHECK_STEM_BAR_CUTOFF_EXTENSION).ratio, 9.0 / (36.0 - 26.610137), 1e-3);
    ExpectPasses({CHECK_STEM_MOMENT, CHECK_STEM_BAR_CUTOFF_EXTENSION, CHECK_STEM_BAR_CUTOFF_SHEAR});
    EXPECT_FALSE(SetCutoffAsTheShellDoes()) << "settled";
    EXPECT_EQ(Wall().m_CutoffLength, 36.0);
}

TEST_F(DesignCommandsByHandTest, Aci19EmbedmentsAndTheDowelLapReachWhatTheirChecksAsk)
{
    using namespace byhand;
    UseUncutTallerWall(BUILDING_CODE_IBC_2021, false);
    GiveFootingBarsOneInchLengths();
    ASSERT_EQ(Wall().GetEffectiveVerticalBarEmbedment(), STEM_BARS_HOOK_INTO_HEEL);

    // Hooked #6 at 6 (25.4.3.1): ldh = fy psi_c / (55 sqrt(f'c)) db^1.5 = 10.349 in (psi_c 0.8,
    // psi_r 1.0 with s >= 6 db, psi_o 1.0; ACI 318-19 takes no excess-steel reduction here)
    // against 12 - 3 = 9, so the footing grows to ceil(12 + 1.349) = 14 in (13 leaves 10).
    // Straight #5 heel and toe bars (25.4.2.4, (cb + Ktr)/db at 2.5, psi_s 0.8, psi_g 1.0 for
    // Grade 60, psi_t 1.0 under 12 in): ld = 3/40 fy/sqrt(f'c) x 0.8/2.5 db = 16.432 in; the
    // heel's 23750 and the toe's 12092.2 both exceed their phi Mn (13090.1, 11695.1), so no
    // reduction: both get 17 in.
    const double hookLength = 60000.0 * 0.8 / (55.0 * kSqrtFc) * std::pow(0.75, 1.5);
    EXPECT_NEAR(hookLength, 10.349, 1e-3);
    EXPECT_TRUE(RunAsTheShellDoes([this] { return SetAllEmbedmentLengths(Project()); }));
    EXPECT_EQ(Wall().m_FootingThickness, 14.0);
    EXPECT_EQ(Wall().m_HeelBarLd, 17.0);
    EXPECT_EQ(Wall().m_ToeBarLd, 17.0);
    EXPECT_NEAR(Governing(CHECK_STEM_BASE_DEVELOPMENT).ratio, hookLength / 11.0, 1e-4);
    EXPECT_NEAR(Governing(CHECK_HEEL_DEVELOPMENT).ratio, StraightLd(0.625, 1.0) / 17.0, 1e-4);
    ExpectPasses({CHECK_STEM_BASE_DEVELOPMENT, CHECK_HEEL_DEVELOPMENT, CHECK_TOE_DEVELOPMENT});
    EXPECT_FALSE(RunAsTheShellDoes([this] { return SetAllEmbedmentLengths(Project()); })) << "settled";

    // The dowel lap: #8 dowels (the default) on #6 bars lap by the larger bar, class B (25.5.2):
    // 1.3 ld, ld = 3/40 fy/sqrt(f'c) x 1.0/2.5 x 1.0 = 32.863 in (psi_t 1.0 for vertical
    // bars, psi_s 1.0 for #7 and larger, no reduction for laps), so 42.722 in, set as it is.
    // The first run turns the dowels on at 1 in and reads results that had no lap to ask of; the
    // second reads the lap's requirement.
    EXPECT_TRUE(RunAsTheShellDoes([this] { return SetAllLapSpliceLengths(Project()); }));
    EXPECT_TRUE(Wall().m_LapWithDowels);
    EXPECT_EQ(Wall().m_LapLength, 1.0);
    EXPECT_FALSE(Governing(CHECK_STEM_LAP_SPLICE_LENGTH).passed);
    EXPECT_TRUE(RunAsTheShellDoes([this] { return SetAllLapSpliceLengths(Project()); }));
    EXPECT_EQ(Wall().m_DowelBarSize, 5);
    const double lap = 1.3 * 3.0 / 40.0 * 60000.0 / kSqrtFc / 2.5 * 1.0;
    EXPECT_NEAR(Wall().m_LapLength, lap, 1e-3);
    EXPECT_NEAR(Governing(CHECK_STEM_LAP_SPLICE_LENGTH).ratio, 1.0, 1e-9);
    ExpectPasses({CHECK_STEM_LAP_SPLICE_LENGTH});
    EXPECT_FALSE(RunAsTheShellDoes([this] { return SetAllLapSpliceLengths(Project()); })) << "settled";
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(DesignCommandsByHandTest, Aci19BatteredStemCutoffRisesOutOfTheShearOfTheBarsLeft)
{
    using namespace byhand;
    UseUncutTallerWall(BUILDING_CODE_IBC_2021, true);
    // The half of #6 at 6 left, #6 at 12 (0.036667), carries even the base (phi Mn 26123.4 at
    // d 13.625 against 24035.6), so no moment reaches their phi Mn and only the shear rule acts
    // (9.7.3.5a): Vu at most 2/3 phi Vc, phi Vc = 0.75 x 8 lambda_s rho_w^(1/3) sqrt(f'c) d
    // without shear steel (22.5.5.1c), lambda_s = sqrt(2/(1 + d/10)), rho_w of the bars left.
    const auto twoThirdsPhiVc = [](double y) {
        const double d = BatteredBaseD(0.75) - 6.0 * y / 168.0;
        const double lambdaS = std::min(1.0, std::sqrt(2.0 / (1.0 + d / 10.0)));
        return 2.0 / 3.0 * 0.75 * 8.0 * lambdaS * std::cbrt(0.44 / 12.0 / d) * kSqrtFc * d;
    };
    const auto vu = [](double y) {
        const double z = 156.0 - y;
        return 1.6 * kKa * kGamma * z * z / 2.0 + 1.6 * kKa * (100.0 / 144.0) * z;
    };
    // The first run turns the cutoff on at 1 in against the results of the uncut bars, whose
    // larger rho_w leaves 2/3 phi Vc near 481 lb/in: nothing to raise.
    EXPECT_TRUE(SetCutoffAsTheShellDoes());
    EXPECT_EQ(Wall().m_CutoffLength, 1.0);
    EXPECT_FALSE(Governing(CHECK_STEM_BAR_CUTOFF_SHEAR).passed);
    // The second reads the bars left above 1 in: at 11 in 378.16 > 377.81, at 12 in (d 13.196,
    // lambda_s 0.92855, rho_w 0.0027785) 373.33 <= 377.42.
    EXPECT_GT(vu(11.0), twoThirdsPhiVc(11.0));
    EXPECT_LE(vu(12.0), twoThirdsPhiVc(12.0));
    EXPECT_TRUE(SetCutoffAsTheShellDoes());
    EXPECT_EQ(Wall().m_CutoffLength, 12.0);
    const CStemBarCutoffChecks& cutoff = Results().GetStrengthResults(0)->stem.GetBarCutoffChecks();
    EXPECT_NEAR(cutoff.GetValue(CStemBarCutoffChecks::VALUE_ALLOWED_SHEAR), twoThirdsPhiVc(12.0), 1e-3);
    // Read at the diagram's station nearest 12 in.
    EXPECT_NEAR(cutoff.GetValue(CStemBarCutoffChecks::VALUE_SHEAR), vu(12.0), 0.01 * vu(12.0));
    EXPECT_EQ(cutoff.GetValue(CStemBarCutoffChecks::VALUE_REQUIRED_EXTENSION), 0.0) << "no extension needed";
    EXPECT_EQ(cutoff.GetValue(CStemBarCutoffChecks::VALUE_PROVIDED_EXTENSION), 12.0);
    ExpectPasses({CHECK_STEM_MOMENT, CHECK_STEM_BAR_CUTOFF_EXTENSION, CHECK_STEM_BAR_CUTOFF_SHEAR});
    EXPECT_FALSE(SetCutoffAsTheShellDoes()) << "settled";
}

TEST_F(DesignCommandsByHandTest, Csa04ThickerFootingForTheHookMakesTheHeelBarsTopBarsForTheNextRun)
{
    using namespace byhand;
    UseUncutTallerWall(BUILDING_CODE_CSA_A23_3_04, false);
    GiveFootingBarsOneInchLengths();
    const auto setEmbedments = [this] { return RunAsTheShellDoes([this] { return SetAllEmbedmentLengths(Project()); }); };
    // In MPa, fy/sqrt(f'c) = 413.69/4.548 = 90.96. Hooked #6 (12.5): lhb = 100 db/sqrt(f'c) =
    // 16.491 in, x fy/400 x 0.7 (side and end cover, 12.5.3) = 11.939, x Mf/Mr 24035.6/24138.2
    // (12.5.3d) = 11.888 against 12 - 3 = 9: the footing grows to ceil(12 + 2.888) = 15 in.
    // Straight #5 (12.2.2, dcs + Ktr at 2.5 db, k4 0.8): ld = 1.15 x 0.8/(2.5 db) x 90.96 Ab =
    // 16.603 in, Mf above Mr on both, so heel and toe get 17 in.
    const double hook = 100.0 * 0.75 / std::sqrt(20.684) * (413.69 / 400.0) * 0.7;
    const double straight = 1.15 * 0.8 / (2.5 * 0.625) * (413.69 / std::sqrt(20.684)) * 0.31;
    EXPECT_NEAR(Results().GetStrengthResults(0)->stem.GetBaseDevelopmentCheck().GetValue(CStemBaseDevelopmentCheck::VALUE_REQUIRED_LENGTH),
                hook * kBaseMu / CsaMr(0.44 / 6.0, StraightStemD(0.75)), 2e-3);
    EXPECT_TRUE(setEmbedments());
    EXPECT_EQ(Wall().m_FootingThickness, 15.0);
    EXPECT_EQ(Wall().m_HeelBarLd, 17.0);
    EXPECT_EQ(Wall().m_ToeBarLd, 17.0);
    EXPECT_TRUE(Governing(CHECK_STEM_BASE_DEVELOPMENT).passed);
    EXPECT_NEAR(Governing(CHECK_TOE_DEVELOPMENT).ratio, straight / 17.0, 1e-3);
    // Under 15 in of footing the heel bars have 15 - 2 - 0.3125 = 12.69 in (322 mm) of concrete
    // below them, more than 300 mm: k1 = 1.3 (12.2.4) asks 21.584 in, which the first run could
    // not know of; the second gives 22 in.
    EXPECT_NEAR(Governing(CHECK_HEEL_DEVELOPMENT).ratio, 1.3 * straight / 17.0, 1e-3);
    EXPECT_FALSE(Governing(CHECK_HEEL_DEVELOPMENT).passed);
    EXPECT_TRUE(setEmbedments());
    EXPECT_EQ(Wall().m_FootingThickness, 15.0);
    EXPECT_EQ(Wall().m_HeelBarLd, 22.0);
    ExpectPasses({CHECK_STEM_BASE_DEVELOPMENT, CHECK_HEEL_DEVELOPMENT, CHECK_TOE_DEVELOPMENT});
    EXPECT_FALSE(setEmbedments()) << "settled";
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(DesignCommandsByHandTest, Aci19StemOfSectionsLengthensItsOwnStraightBarsAndTheKeyEncasesThem)
{
    using namespace byhand;
    // The default wall on two concrete sections, 60 high and 16 thick under 96 high and 10
    // thick, the bottom one's #5 at 12 (inner face, 2 in cover, d = 16 - 2 - 0.3125 = 13.6875)
    // straight only 6 in into the 12 in footing. Mu at the base 1.6 Ka g 108^3/6 = 6480.
    // Straight #5 (25.4.2.4, (cb + Ktr)/db at 2.5, psi_s 0.8, psi_t psi_g 1.0): ld = 16.4317 in.
    // With 6 of it the bars reach 6/16.4317 of fy, so phi Mn at the base = 0.9 As' fy (d - a/2)
    // with As' = 0.025833 x 6/16.4317: 6915.64, and the excess-steel reduction (25.4.10) asks
    // 16.4317 x 6480/6915.64 = 15.3966 in.
    SetStemSections(Wall(), {{60.0, 16.0}, {96.0, 10.0}});
    CStemPiece& bottom = *Wall().GetStemPiece(0);
    bottom.m_BaseEmbedmentType = STEM_BARS_STRAIGHT;
    bottom.m_EmbedmentBelow = 6.0;
    Wall().InvalidateCachedValues();
    const double ld = StraightLd(0.625, 1.0);
    const auto basePhiMn = [](double developed) {
        const double as = 0.31 / 12.0 * std::min(1.0, developed);
        return PhiMn(as, 13.6875);
    };
    const CStemBaseDevelopmentCheck& before = Results().GetStrengthResults(0)->stem.GetBaseDevelopmentCheck();
    EXPECT_NEAR(before.GetValue(CStemBaseDevelopmentCheck::VALUE_AVAILABLE_LENGTH), 6.0, 1e-9);
    EXPECT_NEAR(before.GetValue(CStemBaseDevelopmentCheck::VALUE_REQUIRED_LENGTH), ld * 6480.0 / basePhiMn(6.0 / ld), 1e-3);

    // The sections' own embedment grows to ceil(15.3966) = 16 in; the single stem's length is
    // left alone. The bars now run 4 in out of the footing's bottom, which holds them only 12 -
    // 3 of cover = 9 in deep: 9/16.4317 of fy, phi Mn 10331.06, and 16.4317 x 6480/10331.06 =
    // 10.31 is below the 12 in least length. 12 of 9 fails until a key encases them.
    const auto availableAtBase = [this] {
        return Results().GetStrengthResults(0)->stem.GetBaseDevelopmentCheck().GetValue(
            CStemBaseDevelopmentCheck::VALUE_AVAILABLE_LENGTH);
    };
    const double singleStemLd = Wall().m_VerticalBarLd;
    EXPECT_TRUE(RunAsTheShellDoes([this] { return SetAllEmbedmentLengths(Project()); }));
    EXPECT_EQ(Wall().GetStemPiece(0)->m_EmbedmentBelow, 16.0);
    EXPECT_EQ(Wall().m_VerticalBarLd, singleStemLd);
    EXPECT_LT(ld * 6480.0 / basePhiMn(9.0 / ld), 12.0);
    EXPECT_NEAR(availableAtBase(), 9.0, 1e-9);
    EXPECT_NEAR(Governing(CHECK_STEM_BASE_DEVELOPMENT).ratio, 12.0 / 9.0, 1e-9);
    EXPECT_FALSE(Governing(CHECK_STEM_BASE_DEVELOPMENT).passed);
    EXPECT_FALSE(RunAsTheShellDoes([this] { return SetAllEmbedmentLengths(Project()); })) << "settled";

    // The key is ceil(4 + 3) = 7 deep, max(0.625 + 6, ceil(0.6 x 7)) = 6.625 wide, from 48 +
    // 13.6875 - 0.3125 - 3 = 58.375; around the bars (61.375 to 62.0) concrete now reaches
    // 12 + 7 - 3 = 16 in below the footing top, the whole 16 in: 16/16.4317 of fy, phi Mn
    // 18190.46, and 16.4317 x 6480/18190.46 = 5.85 is below the 12 in least length: 12 of 16
    // passes.
    Wall().PositionKeyToEmbedStemBars();
    EXPECT_EQ(Wall().m_KeyPosition, KEY_SPECIFIED);
    EXPECT_EQ(Wall().m_KeyDepth, 7.0);
    EXPECT_EQ(Wall().m_KeyWidth, 6.625);
    EXPECT_EQ(Wall().m_KeyLocation, 58.375);
    EXPECT_LT(ld * 6480.0 / basePhiMn(16.0 / ld), 12.0);
    EXPECT_NEAR(availableAtBase(), 16.0, 1e-9);
    EXPECT_NEAR(Governing(CHECK_STEM_BASE_DEVELOPMENT).ratio, 12.0 / 16.0, 1e-9);
    ExpectPasses({CHECK_STEM_BASE_DEVELOPMENT});
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(DesignCommandsByHandTest, Aci19StraightStemBarsInMenuOrderOutgrowTheirKeyUntilTheKeyIsPlacedAgain)
{
    using namespace byhand;
    // The default wall's #7 at 12 straight 12 in into the 12 in footing (d = 10 - 2 - 0.4375 =
    // 7.5625), Mu at the base 6480. Straight #7 (psi_s 1.0): ld = 28.7554 in. With 12 of it
    // phi Mn = 8244.41 and the excess-steel reduction asks 28.7554 x 6480/8244.41 = 22.6014;
    // with 23 phi Mn = 15315.83 and it asks 12.1662.
    Edit(Wall(), Wall().m_VerticalBarEmbedment, STEM_BARS_STRAIGHT);
    const double ld = StraightLd(0.875, 1.0);
    const auto basePhiMn = [](double developed) { return PhiMn(0.6 / 12.0 * std::min(1.0, developed), 7.5625); };
    const auto availableAtBase = [this] {
        return Results().GetStrengthResults(0)->stem.GetBaseDevelopmentCheck().GetValue(
            CStemBaseDevelopmentCheck::VALUE_AVAILABLE_LENGTH);
    };
    const auto positionKey = [this] {
        Project().Calculate();
        Wall().PositionKeyToEmbedStemBars();
        Project().Recalculate();
    };
    const auto setEmbedments = [this] { return RunAsTheShellDoes([this] { return SetAllEmbedmentLengths(Project()); }); };

    // The menu's order: the key first, for bars that end at the footing bottom: ceil(0 + 3) = 3
    // deep under the bars at 118 - 60 - 2 - 0.4375 = 55.5625, from 55.5625 - 0.4375 - 3 =
    // 52.125. Concrete holds them 12 - 3 + 3 = 12 in, all of their 12.
    positionKey();
    EXPECT_EQ(Wall().m_KeyDepth, 3.0);
    EXPECT_EQ(Wall().m_KeyLocation, 52.125);
    EXPECT_NEAR(availableAtBase(), 12.0, 1e-9);
    EXPECT_NEAR(Governing(CHECK_STEM_BASE_DEVELOPMENT).ratio, ld * 6480.0 / basePhiMn(12.0 / ld) / 12.0, 1e-3);

    // The embedment command lengthens them to ceil(22.6014) = 23 in, 11 in below the footing,
    // past the 3 in key. Concrete still holds 12 of them, so phi Mn stays 8244.41 and 22.6014
    // asked of the 12 in held fails (1.8835); the command, comparing with the 23 in, is settled.
    EXPECT_TRUE(setEmbedments());
    EXPECT_EQ(Wall().m_VerticalBarLd, 23.0);
    EXPECT_NEAR(availableAtBase(), 12.0, 1e-9);
    EXPECT_NEAR(Governing(CHECK_STEM_BASE_DEVELOPMENT).ratio, ld * 6480.0 / basePhiMn(12.0 / ld) / 12.0, 1e-3);
    EXPECT_FALSE(Governing(CHECK_STEM_BASE_DEVELOPMENT).passed);
    EXPECT_FALSE(setEmbedments()) << "settled";

    // The key placed again: ceil(11 + 3) = 14 deep, max(6.875, ceil(0.6 x 14)) = 9 wide, from
    // 52.125; concrete holds 12 - 3 + 14 = 23 in, the bars' whole length: phi Mn 15315.83 and
    // 12.1662 of 23 passes.
    positionKey();
    EXPECT_EQ(Wall().m_KeyDepth, 14.0);
    EXPECT_EQ(Wall().m_KeyWidth, 9.0);
    EXPECT_EQ(Wall().m_KeyLocation, 52.125);
    EXPECT_NEAR(availableAtBase(), 23.0, 1e-9);
    EXPECT_NEAR(Governing(CHECK_STEM_BASE_DEVELOPMENT).ratio, ld * 6480.0 / basePhiMn(23.0 / ld) / 23.0, 1e-3);
    ExpectPasses({CHECK_STEM_BASE_DEVELOPMENT});
    EXPECT_FALSE(setEmbedments()) << "settled";
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(DesignCommandsByHandTest, Aci14KeyedFootingWhosePassivePressureBearsGetsTheLeastFootingBarsThatPass)
{
    using namespace byhand;
    // The default wall keyed under the stem (14 x 15, 18.2292 at x = 53) under 300 psf of
    // surcharge, the passive pressure to the key bottom (0.5 x 3 g 63^2 = 344.531 at y = 6)
    // bearing at 0.9, the heel's bearing neglected. Under 1.2D + 1.6L + 1.6H: 1.2 x 751.563 +
    // 1.6 x 125 (the surcharge over the heel at x = 88) = 1101.88 at r = (1.2 x 50795.3 + 1.6 (125
    // x 88 - 138.889 x 40 - 83.3333 x 60) + 0.9 x 344.531 x 6) / 1101.88 = 57.6526: q = 9.97768
    // at the toe end, 8.69816 at the heel end; the toe, less 1.2 (12 x 150 + 36 x 100)/1728 per
    // inch and the key's 2 in under it (1.2 x 2.60417 at 1 from the stem), takes 6971.30. The
    // heel's own 1.2 (12 x 150 + 108 x 100)/1728 x 60^2/2 + 1.6 x
    // 300/144 x 60^2/2 = 21750 is held to the stem base's 1.6 (Ka g 108^3/6 + Ka q 108^2/2) =
    // 12960.
    SetBuildingCode(BUILDING_CODE_IBC_2015);
    Edit(Wall(), Wall().m_HasKey, TRUE);
    Edit(Criteria(), Criteria().m_UseToePassiveForBearing, TRUE);
    Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_PRESSURE);
    Edit(LoadSet(), LoadSet().m_SurchargePressure, 300.0 / 144.0);
    const double toeMu = 6971.30145;
    const double heelMu = 12960.0;
    Project().Calculate();
    EXPECT_TRUE(ChooseFootingReinforcement(Wall(), Project()));

    // Heel #7 at 18 (0.033333, d 9.5625): phi Mn 16506.6 >= Mu, below 4/3 Mu = 17280 but As over
    // 200 d/fy = 0.031875; #5 at 10 (0.031, d 9.6875) before it carries 15606.4 yet falls short
    // of its 0.032292. Toe #5 at 15 (0.020667, d 8.6875): phi Mn 9423.91 >= 4/3 Mu = 9295.07
    // waives the least steel; #5 at 18 (0.017222) carries 7890.94 but not 4/3 Mu and falls
    // short of 0.028958.
    EXPECT_EQ(Wall().m_HeelBarSize, 4);
    EXPECT_EQ(Wall().m_HeelBarSpacing, 18.0);
    EXPECT_EQ(Wall().m_ToeBarSize, 2);
    EXPECT_EQ(Wall().m_ToeBarSpacing, 15.0);
    EXPECT_NEAR(Governing(CHECK_HEEL_MOMENT).ratio, heelMu / PhiMn(0.60 / 18.0, 9.5625), 1e-6);
    EXPECT_NEAR(Governing(CHECK_HEEL_MIN_STEEL).ratio, MinSteelRatio(heelMu, 0.60 / 18.0, 9.5625), 1e-9);
    EXPECT_NEAR(Governing(CHECK_TOE_MOMENT).ratio, toeMu / PhiMn(0.31 / 15.0, 8.6875), 1e-6);
    EXPECT_EQ(MinSteelRatio(toeMu, 0.31 / 15.0, 8.6875), 0.0);
    ExpectPasses({CHECK_HEEL_MOMENT, CHECK_HEEL_MIN_STEEL, CHECK_TOE_MOMENT, CHECK_TOE_MIN_STEEL});
    EXPECT_GT(MinSteelRatio(heelMu, 0.031, 9.6875), 1.0);
    EXPECT_GT(MinSteelRatio(toeMu, 0.31 / 18.0, 8.6875), 1.0);
    EXPECT_TRUE(m_ui.Messages().empty());
}
