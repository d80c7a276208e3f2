/*
 * Checks the static earth pressure equations one at a time against values worked out by hand, then
 * their printed lines, their handling of unsound input and the factory that creates them. Most
 * tests are tables: each row gives an equation number and its inputs, and the loop fills a new
 * CRecordingProvider, calls Calculate and compares. A single equation computes nothing it depends
 * on, so a coefficient such as Ka is given as an input wherever a pressure needs it. Expected
 * numbers pass through the unit helpers because the equations work in inches, pounds and radians.
 */
#include "equations/common/retwall/RetainingWallEquationsBase.h"
#include "equations/common/retwall/RetainingWallVariables.h"
#include "equations/common/tests/retwall/RetainingWallTestSupport.h"

#include <cmath>

using namespace retwalltest;

namespace {

using TWrite = CRecordingProvider::TWrite;

class StaticEarthPressureTest : public EnglishUnitsTest {};

// Soil of the examples: φ 30°, γ 120 pcf, H 10 ft.
const double kPhi = Degrees(30.0);
// 120/1728 = 0.0694 lb/in³; with H as 120 in, γ·H comes to 8.33 psi, which is 1200 psf.
const double kGamma = Pcf(120.0);
const double kH = Feet(10.0);

} // namespace

TEST_F(StaticEarthPressureTest, EachClassComputesThePublishedFormula)
{
    // The derivation doubles as the failure message. The expected value is in internal units, and
    // so is the tolerance, which therefore means something different for an angle, a pressure and
    // a force.
    struct Case {
        const char* derivation;
        int id;
        std::vector<TWrite> inputs;
        int resultId;
        double expected;
        double tolerance;
    };
    // √(1/3) is 1/√3, so the cohesion term 2·100·√Ka becomes 200/√3 = 115.47 psf, leaving 400 −
    // 115.47 = 284.53 psf.
    const double root3 = std::sqrt(3.0);
    // Tolerances follow the source of the expected number: near rounding level where it is
    // computed here, 1e-6 or 5e-5 where it is quoted to six or four decimals, and 0 for αP = α,
    // which must pass through unchanged.
    const Case cases[] = {
        {"Rankine Ka = tan²(45° − 15°) = 1/3", 13007, {{RWV_PHI, kPhi}}, RWV_KA, 1.0 / 3.0, 1e-12},
        {"Rankine Kp = tan²(45° + 15°) = 3", 13012, {{RWV_PHI, kPhi}}, RWV_KP, 3.0, 1e-12},
        {"φ 0 gives Ka 1", 13007, {{RWV_PHI, 0.0}}, RWV_KA, 1.0, 1e-12},
        {"φ 0 gives Kp 1", 13012, {{RWV_PHI, 0.0}}, RWV_KP, 1.0, 1e-12},
        {"a level backfill gives the level value", 13008, {{RWV_ALPHA, 0.0}, {RWV_PHI, kPhi}}, RWV_KA, 1.0 / 3.0, 1e-12},
        {"Rankine Ka for a 10° slope and φ 30°: 0.3495 (tables of Rankine's coefficient)", 13008,
         {{RWV_ALPHA, Degrees(10.0)}, {RWV_PHI, kPhi}}, RWV_KA, 0.3495, 5e-5},
        {"σa = 120·10/3 = 400 psf without cohesion", 13009,
         {{RWV_GAMMA, kGamma}, {RWV_H, kH}, {RWV_C, 0.0}, {RWV_KA, 1.0 / 3.0}}, RWV_SIGMA_A, Psf(400.0), 1e-12},
        {"σa = 400 − 2·100·√(1/3) = 284.53 psf with c 100 psf", 13009,
         {{RWV_GAMMA, kGamma}, {RWV_H, kH}, {RWV_C, Psf(100.0)}, {RWV_KA, 1.0 / 3.0}}, RWV_SIGMA_A,
         Psf(400.0 - 200.0 / root3), 1e-12},
        {"σp = 120·10·3 + 2·100·√3 = 3946.41 psf", 13013,
         {{RWV_GAMMA, kGamma}, {RWV_H, kH}, {RWV_C, Psf(100.0)}, {RWV_KP, 3.0}}, RWV_SIGMA_P, Psf(3600.0 + 200.0 * root3), 1e-9},
        {"zc = 2·100/(120·√(1/3)) = 2.887 ft", 13011, {{RWV_C, Psf(100.0)}, {RWV_GAMMA, kGamma}, {RWV_KA, 1.0 / 3.0}},
         RWV_ZC, Feet(200.0 / (120.0 / root3)), 1e-9},
        {"Rankine αP = α", 13010, {{RWV_ALPHA, 0.2}}, RWV_ALPHA_P, 0.2, 0.0},
        {"Coulomb Ka of a vertical smooth back under a level fill is Rankine's", 13015,
         {{RWV_PHI, kPhi}, {RWV_DELTA, 0.0}, {RWV_ALPHA, 0.0}, {RWV_BETA, Degrees(90.0)}}, RWV_KA, 1.0 / 3.0, 1e-12},
        {"Coulomb Kp likewise", 13019, {{RWV_PHI, kPhi}, {RWV_DELTA, 0.0}, {RWV_BETA, Degrees(90.0)}, {RWV_ALPHA, 0.0}},
         RWV_KP, 3.0, 1e-12},
        {"Coulomb Ka, δ 20°: cos²φ/(cos δ·(1 + √(sin(φ+δ)·sin φ/cos δ))²) = 0.75/(0.939693·2.684481) = 0.297314", 13015,
         {{RWV_PHI, kPhi}, {RWV_DELTA, Degrees(20.0)}, {RWV_ALPHA, 0.0}, {RWV_BETA, Degrees(90.0)}}, RWV_KA, 0.297314, 1e-6},
        {"Coulomb Kp, δ 20°: cos²φ/(cos δ·(1 − √(sin(φ+δ)·sin φ/cos δ))²) = 6.1054", 13019,
         {{RWV_PHI, kPhi}, {RWV_DELTA, Degrees(20.0)}, {RWV_BETA, Degrees(90.0)}, {RWV_ALPHA, 0.0}}, RWV_KP, 6.1054, 5e-5},
        {"Pa = ½·0.297308·120·10² = 1783.85 lb/ft", 13016, {{RWV_KA, 0.297308}, {RWV_GAMMA, kGamma}, {RWV_H, kH}},
         RWV_PA, PoundsPerFoot(1783.848), 1e-9},
        {"Pp = ½·120·10²·6.1054 = 36632.4 lb/ft", 13020, {{RWV_GAMMA, kGamma}, {RWV_H, kH}, {RWV_KP, 6.1054}}, RWV_PP,
         PoundsPerFoot(36632.4), 1e-9},
        {"Coulomb σa = 120·10·0.297308 = 356.77 psf", 13017, {{RWV_GAMMA, kGamma}, {RWV_H, kH}, {RWV_KA, 0.297308}},
         RWV_SIGMA_A, Psf(356.7696), 1e-12},
        {"Coulomb σp = 120·10·3 = 3600 psf", 13021, {{RWV_GAMMA, kGamma}, {RWV_H, kH}, {RWV_KP, 3.0}}, RWV_SIGMA_P,
         Psf(3600.0), 1e-12},
        {"αP = 90° − 90° + 20°", 13018, {{RWV_BETA, Degrees(90.0)}, {RWV_DELTA, Degrees(20.0)}}, RWV_ALPHA_P, Degrees(20.0), 1e-15},
        {"αP = 90° − 90° − 20°", 13022, {{RWV_BETA, Degrees(90.0)}, {RWV_DELTA, Degrees(20.0)}}, RWV_ALPHA_P, Degrees(-20.0), 1e-15},
        {"Jaky: Ko = 1 − sin 30° = 0.5", 13003, {{RWV_PHI, kPhi}}, RWV_KO, 0.5, 1e-15},
        {"clay: Ko = 0.95 − sin 30° = 0.45", 13004, {{RWV_PHI, kPhi}}, RWV_KO, 0.45, 1e-15},
        {"σh = 0.5·120·10 = 600 psf", 13005, {{RWV_KO, 0.5}, {RWV_GAMMA, kGamma}, {RWV_H, kH}}, RWV_SIGMA_H, Psf(600.0), 1e-12},
        {"EFP σh = 10·35 = 350 psf", 13024, {{RWV_H, kH}, {RWV_GAMMA_FLUID, Pcf(35.0)}}, RWV_SIGMA_H, Psf(350.0), 1e-12},
        {"EFP below water: 10·35·62.6/120 = 182.58 psf", 13025,
         {{RWV_H, kH}, {RWV_GAMMA_FLUID, Pcf(35.0)}, {RWV_GAMMA_EFF, Pcf(62.6)}, {RWV_GAMMA_DRY, kGamma}}, RWV_SIGMA_H,
         Psf(350.0 * 62.6 / 120.0), 1e-12},
        {"K = 35/120", 13026, {{RWV_GAMMA_FLUID, Pcf(35.0)}, {RWV_GAMMA, kGamma}}, RWV_K, 35.0 / 120.0, 1e-15},
        {"γeff = 125 − 62.4 = 62.6 pcf", 13001, {{RWV_GAMMA_SAT, Pcf(125.0)}, {RWV_GAMMA_W, Pcf(62.4)}}, RWV_GAMMA_EFF,
         Pcf(62.6), 1e-15},
        {"qob = 3·120 = 360 psf", 13000, {{RWV_H_ABOVE, Feet(3.0)}, {RWV_GAMMA_ABOVE, kGamma}}, RWV_Q_OVERBURDEN, Psf(360.0), 1e-12},
    };
    for (const Case& c : cases) {
        // A new provider for each case keeps inputs and writes of the previous one out of the
        // comparison.
        CRecordingProvider values;
        for (const auto& [id, value] : c.inputs)
            values.Give(id, value);
        const std::unique_ptr<CEquation> equation = Create(c.id);
        // An unknown number yields a null pointer, so the test has to stop here before the call to
        // Calculate.
        ASSERT_NE(equation, nullptr) << c.id;
        equation->Calculate(&values);
        // A single equation publishes its result and nothing else. Asserting this also makes the
        // index 0 below valid.
        ASSERT_EQ(values.GetWrittenIds(), std::vector<int>{c.resultId}) << c.derivation;
        EXPECT_NEAR(values.GetWrites()[0].second, c.expected, c.tolerance) << c.derivation;
        // Exact equality, because the value kept in the equation and the one published must be the
        // same number.
        EXPECT_EQ(equation->GetValue(), values.GetWrites()[0].second) << c.derivation;
        EXPECT_TRUE(equation->IsCalculable()) << c.derivation;
    }
}

TEST_F(StaticEarthPressureTest, LinesShowTheValuesInTheirQuantities)
{
    // The line is the whole printed text: the symbols, the same formula with values and units,
    // then the result. The qualifier is held apart from it and is empty for most of these
    // equations.
    struct Case {
        int id;
        std::vector<TWrite> inputs;
        const char* line;
        const char* qualifier;
    };
    // The expected texts also fix units and rounding. Pa is printed per inch, 1783.85/12 = 148.7
    // lb/in, while pressures appear in psf. The two Ko equations differ in decimals, 0.50 and
    // 0.450. In the last row γ is 0, and the quotient prints as INF. Literals are split wherever a
    // hex digit follows an escape.
    const Case cases[] = {
        {13007, {{RWV_PHI, kPhi}}, "K\xBB" "a=tan2(45\xB0-{\xA7" "f\xF7" "2}) = tan\xB2 [45\xB0-{(30\xB0)\xF7" "2}] = 0.3333", ""},
        {13012, {{RWV_PHI, kPhi}}, "K\xBBp=tan2(45\xB0+{\xA7" "f\xF7" "2}) = tan\xB2 [45\xB0+{(30\xB0)\xF7" "2}] = 3.0", ""},
        {13009, {{RWV_GAMMA, kGamma}, {RWV_H, kH}, {RWV_C, Psf(100.0)}, {RWV_KA, 1.0 / 3.0}},
         "\xA7s\xBB" "a=\xA7g*H*K\xBB" "a-2*c*\xA5(K\xBB" "a) = (120 lb/ft\xB3)*(10 ft)*(0.3333)-2*(100 psf)*\xA5((0.3333)) = 284.5 psf", ""},
        {13018, {{RWV_BETA, Degrees(90.0)}, {RWV_DELTA, Degrees(20.0)}},
         "\xA7" "a\xBBP=90\xB0-\xA7" "b+\xA7" "d = 90\xB0-(90\xB0)+(20\xB0) = 20\xB0", "(resultant force angle with horizontal)"},
        {13016, {{RWV_KA, 0.297308}, {RWV_GAMMA, kGamma}, {RWV_H, kH}},
         "P\xBB" "a={1\xF7" "2}*K\xBB" "a*\xA7g*H^2 = {1\xF7" "2}*(0.2973)*(120 lb/ft\xB3)*(10 ft)^2 = 148.7 lb/in", ""},
        {13003, {{RWV_PHI, kPhi}}, "K\xBBo=1-sin(\xA7" "f) = 1-sin ((30\xB0)) = 0.50", ""},
        {13004, {{RWV_PHI, kPhi}}, "K\xBBo=0.95-sin(\xA7" "f) = 0.95-sin ((30\xB0)) = 0.450", ""},
        {13025, {{RWV_H, kH}, {RWV_GAMMA_FLUID, Pcf(35.0)}, {RWV_GAMMA_EFF, Pcf(62.6)}, {RWV_GAMMA_DRY, kGamma}},
         "\xA7s\xBBh=H*\xA7g\xBB" "f\xBBl\xBBu\xBBi\xBB" "d*{\xA7g\xBB" "e\xBB" "f\xBB" "f\xF7\xA7g\xBB" "d\xBBr\xBBy} = "
         "(10 ft)*(35 lb/ft\xB3)*{(62.6 lb/ft\xB3)\xF7(120 lb/ft\xB3)} = 182.6 psf", ""},
        {13000, {{RWV_H_ABOVE, Feet(3.0)}, {RWV_GAMMA_ABOVE, kGamma}},
         "q\xBBo\xBB" "b=H\xBB" "a\xBB" "b\xBBo\xBBv\xBB" "e*\xA7g\xBB" "a\xBB" "b\xBBo\xBBv\xBB" "e = (3 ft)*(120 lb/ft\xB3) = 360 psf",
         "(overburden pressure from layer above)"},
        {13026, {{RWV_GAMMA_FLUID, Pcf(35.0)}, {RWV_GAMMA, 0.0}},
         "K={\xA7g\xBB" "f\xBBl\xBBu\xBBi\xBB" "d\xF7\xA7g} = {(35 lb/ft\xB3)\xF7(0 lb/ft\xB3)} = INF", ""},
    };
    for (const Case& c : cases) {
        CRecordingProvider values;
        for (const auto& [id, value] : c.inputs)
            values.Give(id, value);
        const std::unique_ptr<CEquation> equation = Create(c.id);
        equation->Calculate(&values);
        EXPECT_EQ(equation->GetFormulaText(), c.line) << c.id;
        EXPECT_EQ(equation->GetQualifier(), c.qualifier) << c.id;
        // The two layout answers are checked together: these lines are not long formulas and fit
        // on one line, unlike the Coulomb coefficients below.
        EXPECT_FALSE(equation->IsLongFormula()) << c.id;
        EXPECT_TRUE(equation->FitsOnOneLine()) << c.id;
    }
}

TEST_F(StaticEarthPressureTest, CoulombCoefficientsAreLongFormulas)
{
    // The same soil and 20° wall friction as in the table above, so the printed 0.2973 is the
    // 0.297314 derived there, rounded.
    CRecordingProvider values{{RWV_PHI, kPhi}, {RWV_DELTA, Degrees(20.0)}, {RWV_ALPHA, 0.0}, {RWV_BETA, Degrees(90.0)}};
    const std::unique_ptr<CEquation> ka = Create(13015);
    ka->Calculate(&values);
    EXPECT_TRUE(ka->IsLongFormula());
    EXPECT_FALSE(ka->FitsOnOneLine());
    // The full text matters because of the nested brackets: the fill angle and the wall friction
    // must each appear in the right sine of the root, with the values in the same places as the
    // symbols.
    EXPECT_EQ(ka->GetFormulaText(),
              "K\xBB" "a={{sin2(\xA7" "b+\xA7" "f)}\xF7{sin2(\xA7" "b)*sin(\xA7" "b-\xA7" "d)*[1+\xA5[{sin(\xA7" "f+\xA7" "d)*"
              "sin(\xA7" "f-\xA7" "a)}\xF7{sin(\xA7" "b-\xA7" "d)*sin(\xA7" "a+\xA7" "b)}]]^2}} = {{sin\xB2 [(90\xB0)+(30\xB0)]}\xF7"
              "{sin\xB2 ((90\xB0))*sin [(90\xB0)-(20\xB0)]*[1+\xA5[{sin [(30\xB0)+(20\xB0)]*sin [(30\xB0)-(0\xB0)]}\xF7"
              "{sin [(90\xB0)-(20\xB0)]*sin [(0\xB0)+(90\xB0)]}]]^2}} = 0.2973");
    // Calculate is not called for this one, so the layout answers must be right before there are
    // any values.
    const std::unique_ptr<CEquation> kp = Create(13019);
    EXPECT_TRUE(kp->IsLongFormula());
    EXPECT_FALSE(kp->FitsOnOneLine());
}

TEST_F(StaticEarthPressureTest, UnsoundInputsAreShownAndNamed)
{
    struct Case {
        const char* what;
        int id;
        std::vector<TWrite> inputs;
        const char* resultText; // the line's last operand
        // The names are the printed symbols, in the order the equation reports them. An empty list
        // means that nothing is named, even if the result is INF.
        std::vector<CString> notCalculable;
    };
    // Three kinds of trouble are told apart. A missing input counts as 0 and is named: without φ,
    // Ka is tan²45° = 1. A negative square root names the result itself: with α 35° and φ 30°,
    // cos²α − cos²φ = 0.671 − 0.75, and sin(φ − α) is negative too. A division by a given zero
    // prints INF but names nothing.
    const Case cases[] = {
        {"φ missing: Ka = tan²45° = 1.0", 13007, {}, "= 1.0", Texts({"\xA7" "f"})},
        {"a fill steeper than φ has no Rankine Ka", 13008, {{RWV_ALPHA, Degrees(35.0)}, {RWV_PHI, kPhi}}, "= INF",
         Texts({"K\xBB" "a"})},
        {"nor a Coulomb Ka", 13015, {{RWV_PHI, kPhi}, {RWV_ALPHA, Degrees(35.0)}, {RWV_BETA, Degrees(90.0)}}, "= INF",
         Texts({"K\xBB" "a"})},
        {"γ = 0 in zc divides by zero", 13011, {{RWV_C, Psf(100.0)}, {RWV_GAMMA, 0.0}, {RWV_KA, 1.0 / 3.0}}, "= INF", {}},
        {"Ka = 0 in zc likewise", 13011, {{RWV_C, Psf(100.0)}, {RWV_GAMMA, kGamma}, {RWV_KA, 0.0}}, "= INF", {}},
        {"γ and H missing", 13005, {{RWV_KO, 0.5}}, "= 0 psf", Texts({"\xA7g", "H"})},
    };
    for (const Case& c : cases) {
        CRecordingProvider values;
        for (const auto& [id, value] : c.inputs)
            values.Give(id, value);
        const std::unique_ptr<CEquation> equation = Create(c.id);
        equation->Calculate(&values);
        // The tail of the line is cut to the length of the expected text, so each case states only
        // the result and not the formula before it.
        EXPECT_TRUE(equation->GetFormulaText().Right(static_cast<int>(strlen(c.resultText))) == c.resultText)
            << c.what << ": " << equation->GetFormulaText();
        EXPECT_EQ(equation->GetNotCalculableVariables(), c.notCalculable) << c.what;
    }
    CRecordingProvider noPhi;
    Create(13007)->Calculate(&noPhi);
    // A result based on a missing input still reaches the provider, so later equations will read
    // it; the list of names is the sign that it is unsound.
    ASSERT_EQ(noPhi.GetWrittenIds(), std::vector<int>{RWV_KA}) << "published all the same";
    EXPECT_NEAR(noPhi.GetWrites()[0].second, 1.0, 1e-15);
}

TEST_F(StaticEarthPressureTest, GammaOfASubmergedLayerIsItsEffectiveUnitWeight)
{
    // The plain γ is not given, so the published one can only come from γsat − γw = 125 − 62.4.
    CRecordingProvider below{{RWV_BELOW_WATER, 1.0}, {RWV_GAMMA_SAT, Pcf(125.0)}, {RWV_GAMMA_W, Pcf(62.4)}};
    const std::unique_ptr<CEquation> submerged = Create(13041);
    submerged->Calculate(&below);
    // The effective weight is written first, then the same value as the layer's γ; the index 1
    // below relies on this order.
    ASSERT_EQ(below.GetWrittenIds(), (std::vector<int>{RWV_GAMMA_EFF, RWV_GAMMA}));
    EXPECT_NEAR(below.GetWrites()[1].second, Pcf(62.6), 1e-15);
    EXPECT_EQ(ReportRows(*submerged),
              Texts({"\xA7g\xBB" "e\xBB" "f\xBB" "f=\xA7g\xBBs\xBB" "a\xBBt-\xA7g\xBBw = (125 lb/ft\xB3)-(62.4 lb/ft\xB3) = 62.6 lb/ft\xB3"}));
    EXPECT_EQ(submerged->GetTitle(), "@EQN_NAME@");

    // Above water γsat must not be used. As no plain γ is given, the published one is 0, and γeff
    // is not written.
    CRecordingProvider above{{RWV_BELOW_WATER, 0.0}, {RWV_GAMMA_SAT, Pcf(125.0)}};
    const std::unique_ptr<CEquation> dry = Create(13041);
    dry->Calculate(&above);
    EXPECT_EQ(above.GetWrites(), (std::vector<TWrite>{{RWV_GAMMA, 0.0}}));
    // Without the submerged case there is no formula to show, so the composite adds no row to the
    // report.
    EXPECT_TRUE(ReportRows(*dry).empty());
}

TEST_F(StaticEarthPressureTest, TheFactoryMakesEveryClassOfTheLibrarysBlock)
{
    // Every number from 13000 to 13051 must be filled, with no gaps, and each equation must report
    // the number it was created by.
    for (int id = 13000; id <= 13051; ++id) {
        const std::unique_ptr<CEquation> equation = Create(id);
        ASSERT_NE(equation, nullptr) << id;
        EXPECT_EQ(equation->GetId(), id);
        // The pointer form of dynamic_cast gives null for a wrong type, so a class outside the
        // family fails the check without an exception.
        EXPECT_NE(dynamic_cast<CRetainingWallEquationsBase*>(equation.get()), nullptr) << id;
        // One comparison covers both directions: from 13041 on the title must be the placeholder,
        // and below that it must not be.
        EXPECT_EQ(equation->GetTitle() == "@EQN_NAME@", id >= 13041) << id << ": composites have no title of their own";
    }
    // The numbers just outside both ends give null, which catches a range that is off by one.
    EXPECT_EQ(Create(12999), nullptr);
    EXPECT_EQ(Create(13052), nullptr);
    // Two titles are checked by number, since a swap of neighbouring classes would pass the loop
    // if each took its number from the caller.
    EXPECT_EQ(Create(13004)->GetTitle(), "At Rest Ko Normally Consolidated Clay");
    EXPECT_EQ(Create(13029)->GetTitle(), "Seismic Mononobe Okabe Kae Sqrt Operand");
    // The range test is separate from the factory and has to agree with it at both ends, so
    // extending the block means changing both.
    EXPECT_TRUE(IsRetainingWallEquationId(13000));
    EXPECT_TRUE(IsRetainingWallEquationId(13051));
    EXPECT_FALSE(IsRetainingWallEquationId(12999));
    EXPECT_FALSE(IsRetainingWallEquationId(13052));
}
