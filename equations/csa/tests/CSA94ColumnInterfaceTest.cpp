/*
 * Works the CSA A23.3-94 equations for a column and the footing under it against hand figures:
 * punching shear, bearing, the greatest axial resistance and the dowels across the joint. A case
 * loads a CRecordingProvider, Calculated runs one equation by number against it, and the test
 * reads the values written and the tree of displayed items, whose ids show which branch was taken.
 * The dowel tests follow a chain in which one equation's output is the next one's input: force,
 * steel resistance, their ratio, the required length and the final check. Limits are tried at
 * equality and just beside it.
 */
#include "equations/csa/tests/CSA94TestSupport.h"
#include "framework/equations/FormulaText.h"

#include <cmath>

using namespace csa94test;

namespace {

class CSA94PunchingShearTest : public CSA94EquationTest {};
class CSA94BearingTest : public CSA94EquationTest {};
class CSA94ColumnTest : public CSA94EquationTest {};
class CSA94DowelTest : public CSA94EquationTest {};

// f'c 25 MPa, λ 1, φc 0.6 (λ·φc·√f'c = 3.0 MPa), d 10 in, bo d/ratio.
CRecordingProvider Column(double betaC, double dOverBo, double location)
{
    // bo is derived as d/ratio, so a case states d/bo directly: 0.05 gives 200 in, 0.025 gives 400
    // in. The location selects αs; the expected stresses correspond to αs 4 for location 0, 3 for
    // 1 and 2 for 2.
    return CRecordingProvider{{VAR_BO, 10.0 / dOverBo},  {VAR_BETA, betaC},         {VAR_COLUMN_LOCATION, location},
                              {VAR_LAMBDA_DENSITY, 1.0}, {VAR_PHI_CONCRETE, 0.6},   {VAR_FC_MPA, 25.0},
                              {VAR_D, 10.0}};
}

// φc 0.6, f'c 4000 psi, A1 144 in²: 0.85·φc·f'c·A1 = 293,760 lb.
CRecordingProvider Bearing(double a2)
{
    return CRecordingProvider{{VAR_A2_SUPPORTING, a2}, {VAR_A1, 144.0}, {VAR_PHI_CONCRETE, 0.6}, {VAR_FC, 4000.0}};
}

constexpr double kPlainBearing = 0.85 * 0.6 * 4000.0 * 144.0;

} // namespace

TEST_F(CSA94PunchingShearTest, TheLeastOfTheThreeFormulasTiesGoingToTheLater)
{
    // 13.4.4: (a) 0.2·(1 + 2/βc)·3.0, (b) (αs·d/bo + 0.2)·3.0, (c) 0.4·3.0 = 1.2 MPa; in psi by
    // 0.006895.
    struct Case {
        double betaC;
        double dOverBo;
        double location;
        double vc;
        int controlling;
        const char* locationQualifier;
    };
    // The first case is a tie: with αs 4 and d/bo 0.05, (b) is (0.2 + 0.2)·3.0 = 1.2, the same as
    // (c). Halving d/bo in the second brings (b) down to (0.1 + 0.2)·3.0 = 0.9.
    const Case cases[] = {
        {1.0, 0.05, 0.0, 1.2, 5050, "(interior column)"},  // (a) 1.8, (b) 1.2, (c) 1.2
        {1.0, 0.025, 0.0, 0.9, 5049, "(interior column)"}, // (b) 0.9
        {2.0, 0.05, 1.0, 1.05, 5049, "(edge column)"},     // (a) 1.2, (b) 1.05
        {1.0, 0.05, 2.0, 0.9, 5049, "(corner column)"},    // (b) (0.1 + 0.2)·3
    };
    for (const Case& c : cases) {
        CRecordingProvider values = Column(c.betaC, c.dOverBo, c.location);
        const std::unique_ptr<CEquation> vc = Calculated(5120, values);
        EXPECT_TRUE(vc->IsCalculable());
        EXPECT_NEAR(values.GetValue(VAR_VC_STRESS_MPA), c.vc, 1e-12);
        EXPECT_NEAR(values.GetValue(VAR_PHI_VN_STRESS), c.vc / kMPaPerPsiByHand, 1e-9);
        // VAR_PHI_VN_STRESS, in psi, therefore has to be written before the final MPa value, and
        // whoever reads VAR_VC_STRESS_MPA afterwards gets the least of the three.
        EXPECT_EQ(values.GetWrittenIds().back(), VAR_VC_STRESS_MPA) << "the controlling value last";
        const CEquationList& shown = vc->GetDisplayedItems();
        ASSERT_EQ(shown.GetSize(), 6) << "two notes, the location, (a), (b), (c)";
        // The index relies on the size and order asserted above: the location sits third and wraps
        // the line that carries its qualifier.
        EXPECT_EQ(shown[2]->GetDisplayedItems()[0]->GetQualifier(), c.locationQualifier);
        EXPECT_EQ(vc->GetFormulaText(), "v\xBB" "c~M~P~a = " + FormatOperand(c.vc) + " MPa") << c.controlling;
    }
    EXPECT_NEAR(1.2 / kMPaPerPsiByHand, 174.04, 0.005);
    EXPECT_NEAR(1.0 / kMPaPerPsiByHand, 145.032632342277, 1e-9);

    CRecordingProvider values = Column(1.0, 0.05, 0.0);
    const std::unique_ptr<CEquation> vc = Calculated(5120, values);
    EXPECT_EQ(ReportRows(*vc)[0], "b\xBBo = 200 in    (perimeter of critical section)");
    EXPECT_EQ(vc->GetDisplayedItems()[3]->GetFormulaText(),
              "v\xBB" "c~M~P~a=(1+{2\xF7\xA7" "b\xBB" "c})*0.2*\xA7l*\xA7" "f\xBB" "c*\xA5" "f'\xBB" "c~M~P~a = "
              "[1+{2\xF7(1.0)}]*0.2*(1.0)*(0.60)*\xA5(25.0 MPa) = 1.80 MPa");
    EXPECT_EQ(vc->GetDisplayedItems()[3]->GetEquationNumber(), "(a)");
}

TEST_F(CSA94PunchingShearTest, ALocationOutsideItsListOrAZeroBetaIsNotCalculable)
{
    CRecordingProvider outside = Column(1.0, 0.05, 3.0);
    const std::unique_ptr<CEquation> vc = Calculated(5120, outside);
    EXPECT_FALSE(vc->IsCalculable());
    // The wrapper for the location stays in the list but is empty, so reading its first item, as
    // the cases above do, would be out of range.
    EXPECT_EQ(vc->GetDisplayedItems()[2]->GetDisplayedItems().GetSize(), 0) << "no location line";

    // βc is a divisor in (a), so 0 gives 2/0. 5048, run on its own, keeps the infinity as its
    // value and prints it as INF.
    CRecordingProvider noBeta = Column(0.0, 0.05, 0.0);
    const std::unique_ptr<CEquation> infinite = Calculated(5048, noBeta);
    EXPECT_EQ(infinite->GetValue(), kInf);
    EXPECT_EQ(infinite->GetFormulaText().Right(7), "INF MPa") << infinite->GetFormulaText();
}

TEST_F(CSA94PunchingShearTest, TheTransferredMomentsAndTheFactoredStress)
{
    // 13.4.5.3: bx = bz gives 1 − 1/(1 + 2/3); 13.4.5.5 without moments: 50000/(80·10) = 62.5 psi,
    // with Mfx: + 0.4·100000·10/50000 = 8 psi.
    CRecordingProvider square{{VAR_BX, 20.0}, {VAR_BZ, 20.0}};
    // Exact comparisons: the expected numbers are what double arithmetic yields,
    // 0.3999999999999999 and not 0.4. Rewriting the formula in an algebraically equal form can
    // change the last bits and fail here.
    EXPECT_EQ(Calculated(5051, square)->GetValue(), 1.0 - 1.0 / (1.0 + 2.0 / 3.0));
    EXPECT_EQ(Calculated(5052, square)->GetValue(), 0.3999999999999999);
    // √(bz/bx) = √(40/10) = 2, giving 1 − 1/(1 + 4/3) = 0.5714, more than the 0.4 of a square. The
    // inverted ratio would give 0.5 instead of 2, so this case fixes which side is the numerator.
    CRecordingProvider oblong{{VAR_BX, 10.0}, {VAR_BZ, 40.0}};
    EXPECT_NEAR(Calculated(5051, oblong)->GetValue(), 1.0 - 1.0 / (1.0 + 2.0 / 3.0 * 2.0), 1e-15);

    CRecordingProvider shear{{VAR_VU, 50000.0}, {VAR_BO, 80.0}, {VAR_D, 10.0}};
    // A moment that is not given adds nothing, and the stress is still calculable from Vf, bo and
    // d. That differs from the last case, where a moment is given without its J.
    const std::unique_ptr<CEquation> stress = Calculated(5053, shear);
    EXPECT_TRUE(stress->IsCalculable());
    EXPECT_EQ(stress->GetValue(), 62.5);
    CRecordingProvider moment{{VAR_VU, 50000.0}, {VAR_BO, 80.0}, {VAR_D, 10.0}, {VAR_GAMMA_VX, 0.4},
                              {VAR_MUX, 100000.0}, {VAR_EX, 10.0}, {VAR_JX, 50000.0}};
    EXPECT_NEAR(Calculated(5053, moment)->GetValue(), 70.5, 1e-12);
    CRecordingProvider noJ{{VAR_VU, 50000.0}, {VAR_BO, 80.0}, {VAR_D, 10.0}, {VAR_GAMMA_VX, 0.4}, {VAR_MUX, 100000.0},
                           {VAR_EX, 10.0}};
    EXPECT_FALSE(Calculated(5053, noJ)->IsCalculable()) << "a moment needs its J";
}

TEST_F(CSA94BearingTest, TheConcretesBearingByItsMultiplierUpToTwo)
{
    // 10.8.1: √(A2/A1) at 400/144 = 1.6667 gives 489,600 lb; 576/144 is exactly 2.0 and 1000 more:
    // 2·293,760 = 587,520 lb; 144: 1.0, the simple value; 100: 244,800 lb, below it.
    struct Case {
        double a2;
        int shown;
        double bc;
    };
    // The multipliers are 1.6667, 2.0, 2.6352, 1.0 and 0.8333. 5013 is shown below 2 and 5011 from
    // exactly 2 on, where the bearing stops growing. There is no floor at 1: an A2 smaller than A1
    // lowers the bearing.
    const Case cases[] = {
        {400.0, 5013, kPlainBearing * 5.0 / 3.0},
        {576.0, 5011, 2.0 * kPlainBearing},
        {1000.0, 5011, 2.0 * kPlainBearing},
        {144.0, 5013, kPlainBearing},
        {100.0, 5013, kPlainBearing * std::sqrt(100.0 / 144.0)},
    };
    for (const Case& c : cases) {
        CRecordingProvider values = Bearing(c.a2);
        const std::unique_ptr<CEquation> bearing = Calculated(5075, values);
        ASSERT_EQ(bearing->GetDisplayedItems().GetSize(), 1);
        EXPECT_EQ(bearing->GetDisplayedItems()[0]->GetId(), c.shown) << c.a2;
        EXPECT_NEAR(values.GetValue(VAR_PHI_PNC), c.bc, 1e-6) << c.a2;
        EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{VAR_BEARING_MULTIPLIER, VAR_PHI_PNC}));
    }
    CRecordingProvider simple = Bearing(144.0);
    EXPECT_NEAR(Calculated(5014, simple)->GetValue(), 293760.0, 1e-6);
    EXPECT_NEAR(kPlainBearing * std::sqrt(100.0 / 144.0), 244800.0, 1e-6);

    // Give replaces the 144 of A1 with 0. 100/0 exceeds 2, so the capped 5011 is taken, and the
    // area of 0 makes the bearing 0. With both areas 0 the ratio is 0/0, which is no number, and
    // the equation is not calculable.
    CRecordingProvider noArea = Bearing(100.0);
    noArea.Give(VAR_A1, 0.0);
    const std::unique_ptr<CEquation> infinite = Calculated(5075, noArea);
    EXPECT_EQ(infinite->GetDisplayedItems()[0]->GetId(), 5011) << "an infinite multiplier";
    EXPECT_EQ(noArea.GetValue(VAR_PHI_PNC), 0.0);
    CRecordingProvider noAreas = Bearing(0.0);
    noAreas.Give(VAR_A1, 0.0);
    EXPECT_FALSE(Calculated(5075, noAreas)->IsCalculable());
}

TEST_F(CSA94ColumnTest, TheGreatestAxialResistanceOfTiedAndSpiralColumns)
{
    // 10.10.4: Pro = 0.80863·0.6·4000·(144 − 2.4) + 0.85·60000·2.4 = 274,804.8 + 122,400 =
    // 397,204.8 lb; tied 0.80·Pro = 317,763.9, spiral 0.85·Pro = 337,624.1.
    const double pro = 0.80863 * 0.6 * 4000.0 * (144.0 - 2.4) + 0.85 * 60000.0 * 2.4;
    struct Case {
        double kind;
        double prMax;
        int shown;
    };
    // Kind 0 is the tied column with 0.80, kind 1 the spiral one with 0.85. The other inputs are
    // the same, so the two cases differ by that factor alone.
    for (const Case& c : {Case{0.0, 0.80 * pro, 5016}, Case{1.0, 0.85 * pro, 5015}}) {
        CRecordingProvider values{{VAR_TRANSVERSE_KIND, c.kind}, {VAR_ALPHA1, 0.80863}, {VAR_PHI_CONCRETE, 0.6},
                                  {VAR_FC, 4000.0},               {VAR_AG, 144.0},       {VAR_PHI_STEEL, 0.85},
                                  {VAR_FY, 60000.0},              {VAR_AS, 2.4}};
        const std::unique_ptr<CEquation> column = Calculated(5076, values);
        EXPECT_NEAR(column->GetValue(), c.prMax, 1e-6);
        EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{VAR_PHI_PN_MAX, VAR_PHI_PN_MAX}));
        EXPECT_EQ(column->GetDisplayedItems()[0]->GetId(), c.shown);
    }
    EXPECT_NEAR(pro, 397204.8, 0.05);
    EXPECT_NEAR(0.80 * pro, 317763.9, 0.05);
    EXPECT_NEAR(0.85 * pro, 337624.1, 0.05);
    EXPECT_NEAR(0.85 / 0.80, 1.0625, 1e-15);

    // A kind outside the two must not fall back to tied or spiral: no formula is displayed and
    // there is no result.
    CRecordingProvider otherKind{{VAR_TRANSVERSE_KIND, 2.0}};
    const std::unique_ptr<CEquation> column = Calculated(5076, otherKind);
    EXPECT_FALSE(column->IsCalculable());
    EXPECT_EQ(column->GetDisplayedItems().GetSize(), 0);
}

TEST_F(CSA94ColumnTest, TheChecksAtEqualityAndAPoundShort)
{
    struct Case {
        int id;
        int resistance;
        int force;
        const char* passing;
    };
    // The checks share one shape, so a case names the two ids to fill and the text to expect.
    // 100,000 against 100,000 lb passes and 99,999 fails: no tolerance forgives a pound.
    const Case cases[] = {
        {5126, VAR_PHI_PNB, VAR_PUB, "B\xBBr = 1200 k/ft    \xA7\xB3    B\xBB" "f = 1200 k/ft"},
        {5128, VAR_PHI_PN_MAX, VAR_PU, "P\xBBr\xBBm\xBB" "a\xBBx = 1200 k/ft    \xA7\xB3    P\xBB" "f = 1200 k/ft"},
        {5127, VAR_PHI_PNT, VAR_PUT, "T\xBBr = 1200 k/ft    \xA7\xB3    T\xBB" "f = 1200 k/ft"},
    };
    for (const Case& c : cases) {
        CRecordingProvider equal{{c.resistance, 100000.0}, {c.force, 100000.0}};
        const std::unique_ptr<CEquation> passing = Calculated(c.id, equal);
        EXPECT_TRUE(passing->IsSatisfied());
        EXPECT_EQ(passing->GetFormulaText(), c.passing);
        CRecordingProvider shortBy1{{c.resistance, 99999.0}, {c.force, 100000.0}};
        const std::unique_ptr<CEquation> failing = Calculated(c.id, shortBy1);
        EXPECT_TRUE(failing->IsViolated());
        EXPECT_NE(failing->GetFormulaText().Find("    <    "), -1);
    }
    CRecordingProvider sum{{VAR_PHI_PNC, 80000.0}, {VAR_PHI_PNS, 102000.0}};
    EXPECT_EQ(Calculated(5055, sum)->GetValue(), 182000.0);
}

TEST_F(CSA94DowelTest, TheForceTheDowelsCarry)
{
    // 15.8.1: Bfs = Bf − Bc in compression, 0 where Bc suffices, Tf when Bf is not above 0.
    struct Case {
        std::vector<TWrite> given;
        double bfs;
        int shown;
    };
    // The first three cases give no VAR_PUT: tension is not needed while Bf is above 0. 81,000
    // against 80,000 lies just above the limit and leaves 1,000 lb, while equality counts as
    // sufficient and shows 5110.
    const Case cases[] = {
        {{{VAR_PUB, 100000.0}, {VAR_PHI_PNC, 80000.0}}, 20000.0, 5046},
        {{{VAR_PUB, 81000.0}, {VAR_PHI_PNC, 80000.0}}, 1000.0, 5046},
        {{{VAR_PUB, 80000.0}, {VAR_PHI_PNC, 80000.0}}, 0.0, 5110},
        {{{VAR_PUB, 0.0}, {VAR_PHI_PNC, 80000.0}, {VAR_PUT, 15000.0}}, 15000.0, 5047},
    };
    for (const Case& c : cases) {
        CRecordingProvider values;
        for (const auto& [id, value] : c.given)
            values.Give(id, value);
        const std::unique_ptr<CEquation> force = Calculated(5108, values);
        EXPECT_TRUE(force->IsCalculable());
        EXPECT_EQ(values.GetValue(VAR_PU_DOWEL), c.bfs);
        const CEquation* shown = force->GetDisplayedItems()[0];
        // 5109 is a layer between 5108 and the equation that gave the force. Where it is displayed
        // first, the id to compare is one level further down.
        if (shown->GetId() == 5109)
            shown = shown->GetDisplayedItems()[0];
        EXPECT_EQ(shown->GetId(), c.shown);
    }
    CRecordingProvider sufficient{{VAR_PUB, 80000.0}, {VAR_PHI_PNC, 80000.0}};
    const std::unique_ptr<CEquation> limited = Calculated(5110, sufficient);
    EXPECT_EQ(limited->GetFormulaText(), "B\xBB" "f\xBBs = 0.0");
    EXPECT_EQ(limited->GetQualifier(), "(concrete bearing is sufficient:  B\xBB" "c \xA7\xB3 B\xBB" "f)");
}

TEST_F(CSA94DowelTest, ResistancesRatioAndLeastSteel)
{
    // Bs = Tr = 0.85·2.0·60000 = 102,000 lb; ratio 20,000/102,000 = 0.19608; 0.005·144 = 0.72 in².
    CRecordingProvider values{{VAR_AS, 2.0}, {VAR_PHI_STEEL, 0.85}, {VAR_FY, 60000.0}, {VAR_PU_DOWEL, 20000.0},
                              {VAR_PHI_PNS, 102000.0}, {VAR_A1, 144.0}};
    // The four equations share one provider, so the order of these calls is the order of the ids
    // compared at the end. 5057 also writes VAR_PHI_PNS, the 102,000 lb that 5045 divides by.
    const std::unique_ptr<CEquation> bearing = Calculated(5057, values);
    EXPECT_EQ(bearing->GetValue(), 102000.0);
    EXPECT_EQ(bearing->GetFormulaText(), "B\xBBs=A\xBBs*\xA7" "f\xBBs*f\xBBy = (2 in\xB2)*(0.850)*(60000 psi) = 1224 k/ft");
    EXPECT_EQ(Calculated(5019, values)->GetValue(), 102000.0);
    EXPECT_NEAR(Calculated(5045, values)->GetValue(), 0.19608, 5e-6);
    EXPECT_NEAR(Calculated(5056, values)->GetValue(), 0.72, 1e-15);
    EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{VAR_PHI_PNS, VAR_PHI_PNT, VAR_DOWEL_BEARING_RATIO, VAR_AS_MIN}));

    // 20,000/0: without steel resistance the ratio is infinite, a value that 5111 accepts and
    // answers with the unratioed length.
    CRecordingProvider noBars{{VAR_PU_DOWEL, 20000.0}, {VAR_PHI_PNS, 0.0}};
    EXPECT_EQ(Calculated(5045, noBars)->GetValue(), kInf);
}

TEST_F(CSA94DowelTest, TheLengthToDevelopByTheRatioAndTheKind)
{
    // 0.19608 × 20 in = 3.922 in; a ratio of exactly 1 keeps the ratioed chain, above it the
    // unratioed one, both 20 in; an infinite ratio the unratioed one.
    struct Case {
        double ratio;
        double kind;
        double length;
        int parent;
        int clause;
        const char* qualifier;
    };
    // 1.0000001 stands just past the limit of 1, where 5112 hands over to 5113. The kind picks the
    // clause beneath: 0 names 300 mm, 1 names 150 mm and 2 names 200 mm. For kind 0 the clause
    // also differs between the chains, 5031 against 5032.
    const Case cases[] = {
        {20000.0 / 102000.0, 0.0, 20.0 * 20000.0 / 102000.0, 5112, 5031, "\xA7\xB3 300 mm"},
        {1.0, 1.0, 20.0, 5112, 5041, "\xA7\xB3 150 mm"},
        {1.0000001, 2.0, 20.0, 5113, 5040, "\xA7\xB3 200 mm"},
        {kInf, 0.0, 20.0, 5113, 5032, "\xA7\xB3 300 mm"},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_DOWEL_BEARING_RATIO, c.ratio}, {VAR_DOWEL_CASE, c.kind}, {VAR_LD_REQ, 20.0}};
        const std::unique_ptr<CEquation> length = Calculated(5111, values);
        EXPECT_TRUE(length->IsCalculable());
        EXPECT_NEAR(values.GetValue(VAR_LD_REQ_DOWEL), c.length, 1e-12);
        const CEquation& parent = *length->GetDisplayedItems()[0];
        EXPECT_EQ(parent.GetId(), c.parent);
        EXPECT_EQ(parent.GetDisplayedItems().GetSize(), 0) << "the clause is worked, not shown";
        ASSERT_EQ(parent.GetSubEquations().GetSize(), 1);
        EXPECT_EQ(parent.GetSubEquations()[0]->GetId(), c.clause);
        EXPECT_EQ(parent.GetSubEquations()[0]->GetQualifier(), c.qualifier);
    }
    EXPECT_NEAR(20.0 * 20000.0 / 102000.0, 3.922, 5e-4);

    CRecordingProvider otherKind{{VAR_DOWEL_BEARING_RATIO, 0.5}, {VAR_DOWEL_CASE, 3.0}, {VAR_LD_REQ, 20.0}};
    EXPECT_FALSE(Calculated(5111, otherKind)->IsCalculable()) << "not a length of 0.0 any dowel passes";

    CRecordingProvider equal{{VAR_LD, 3.922}, {VAR_LD_REQ_DOWEL, 3.922}};
    const std::unique_ptr<CEquation> check = Calculated(5131, equal);
    EXPECT_TRUE(check->IsSatisfied());
    EXPECT_EQ(check->GetFormulaText(),
              "l\xBB" "d = 3.92 in    \xA7\xB3    l\xBB" "d\xBBr\xBB" "e\xBBq\xBB_\xBB" "d\xBBo\xBBw = 3.92 in");
}
