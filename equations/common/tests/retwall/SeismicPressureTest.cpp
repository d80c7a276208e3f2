/*
 * Checks the Mononobe-Okabe earthquake pressure on a retaining wall, from the angle θ′ through Kae
 * and the net force to the pressures at top and bottom. Seismic supplies one standard wall, a test
 * changes single inputs, and the results are read from the provider's writes after Calculate.
 * Composite 13047 runs the whole chain, with the static Coulomb force subtracted. Composite 13046
 * covers only the choice of the Kae form, which depends on the sign of the square root's operand.
 * The remaining equations are run singly, so their inputs must be given by the test.
 */
#include "equations/common/retwall/RetainingWallVariables.h"
#include "equations/common/tests/retwall/RetainingWallTestSupport.h"

#include <cmath>
#include <map>

using namespace retwalltest;

namespace {

class SeismicPressureTest : public EnglishUnitsTest {};

// φ 30°, δ 0, vertical back, 10 ft of 120 pcf soil.
CRecordingProvider Seismic(double alpha, double kh, double kv)
{
    // RWV_BETA is the inclination of the back from the horizontal, so 90° is a vertical wall.
    // Angles go in as radians, lengths in inches and weights per cubic inch; kh and kv are plain
    // ratios.
    return CRecordingProvider{{RWV_PHI, Degrees(30.0)}, {RWV_DELTA, 0.0}, {RWV_ALPHA, alpha}, {RWV_BETA, Degrees(90.0)},
                              {RWV_KH, kh},             {RWV_KV, kv},     {RWV_GAMMA, Pcf(120.0)}, {RWV_H, Feet(10.0)}};
}

const char kZeroTermNote[] = "     (note:  square root operand was \xA7\xA3 0, so term was set to zero)";

} // namespace

// Checked against the published Mononobe-Okabe coefficient for a wall batter ψ from the vertical
// and a backfill slope i (the textbook form, not ours):
// Kae = cos²(φ − θ − ψ)/(cos θ·cos²ψ·cos(δ + ψ + θ)·(1 + √(sin(φ + δ)·sin(φ − θ − i)/(cos(δ + ψ + θ)·cos(i − ψ))))²).
TEST_F(SeismicPressureTest, KaeByThePublishedFormula)
{
    // θ = atan(0.2) = 11.3099°; S = 0.5·sin 18.69°/cos 11.31° = 0.163397; Kae = 0.473265.
    CRecordingProvider values = Seismic(0.0, 0.2, 0.0);
    const std::unique_ptr<CEquation> force = Create(13047);
    force->Calculate(&values);

    // RWV_KAE is written twice in a run. Kept returns the last write, which is the coefficient.
    const std::map<int, double> kept = Kept(values);
    EXPECT_NEAR(kept.at(RWV_THETA_PRIME), Degrees(11.309932), 1e-8);
    EXPECT_NEAR(kept.at(RWV_KAE), 0.473265, 1e-6);
    // With δ 0, a vertical back and a level fill, Coulomb's Ka is Rankine's tan²(45° − 15°) = 1/3.
    EXPECT_NEAR(kept.at(RWV_KA), 1.0 / 3.0, 1e-12);
    // Pae = ½·0.473265·120·10² = 2839.59 lb/ft; Pa = ½·(1/3)·120·10² = 2000 lb/ft.
    EXPECT_NEAR(kept.at(RWV_PAE), PoundsPerFoot(2839.5874), 1e-3);
    EXPECT_NEAR(kept.at(RWV_DELTA_PAE), PoundsPerFoot(839.5874), 1e-3);
    // The ends are 1.6 and 0.4 times ΔPae/H: 839.59/10 = 83.96 psf gives about 134.3 psf at the
    // top and 33.6 psf at the bottom.
    EXPECT_NEAR(kept.at(RWV_SIGMA_E_TOP), Psf(1.6 * 839.5874 / 10.0), 1e-5);
    EXPECT_NEAR(kept.at(RWV_SIGMA_E_BOTTOM), Psf(0.4 * 839.5874 / 10.0), 1e-5);
    EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{RWV_THETA_PRIME, RWV_KAE, RWV_KAE, RWV_PAE, RWV_KA, RWV_PA,
                                                        RWV_DELTA_PAE, RWV_ALPHA_P, RWV_SIGMA_E_TOP, RWV_SIGMA_E_BOTTOM}));
    // The composite that chooses the Kae form has no title of its own, so it appears here as the
    // single item @EQN_NAME@.
    EXPECT_EQ(ShownItems(*force),
              Texts({"Dynamic+static force (Mononobe-Okabe equation)", "@EQN_NAME@", "Seismic Mononobe Okabe Pae",
                     "Static-only force (Coulomb equation)", "Coulomb Ka", "Coulomb Pa", "Net dynamic force",
                     "Seismic Mononobe Okabe Net Dynamic Force", "Coulomb Pa Resultant Angle",
                     "To arrive at the pressure distribution illustrated above (used to determine stem moments),",
                     "apply inverted triangular pressure plus a uniform portion to bring resultant to 0.6H",
                     "Seismic Mononobe Okabe Top Pressure", "Seismic Mononobe Okabe Bottom Pressure"}));
    EXPECT_TRUE(force->IsCalculable());
}

TEST_F(SeismicPressureTest, ARootOperandNotPositiveTakesTheZeroTermForm)
{
    struct Case {
        const char* what;
        double alpha;
        double kae;
    };
    // The second case needs φ − θ − α to be exactly 0. Its α is therefore built from the same
    // arctangent that kh 0.2 and kv 0 lead to; a rounded angle could fall on either side of the
    // limit.
    const double theta = std::atan(0.2);
    // Both cases expect the same Kae, (cos 18.69°/cos 11.31°)² = 0.933205, because α drops out of
    // the zero-term form when the back is vertical and δ is 0.
    const Case cases[] = {
        // α 25°: S = 0.5·sin(30° − 11.31° − 25°)/(cos 25°·cos 11.31°) = -0.061835;
        // Kae = cos²(φ − θ)/cos²θ = 0.933205 with the root term zero.
        {"a steep fill", Degrees(25.0), 0.933205},
        {"S exactly 0", Degrees(30.0) - theta, std::pow(std::cos(Degrees(30.0) - theta) / std::cos(theta), 2)},
    };
    for (const Case& c : cases) {
        CRecordingProvider values = Seismic(c.alpha, 0.2, 0.0);
        const std::unique_ptr<CEquation> governing = Create(13046);
        governing->Calculate(&values);
        const std::vector<CString> shown = ShownItems(*governing);
        // The size is asserted, not just expected, because the next lines index the four items.
        ASSERT_EQ(shown.size(), 4u) << c.what;
        EXPECT_EQ(shown[0], "Seismic Theta Prime");
        EXPECT_EQ(shown[1].Left(4), "{{si") << "the operand's line";
        EXPECT_EQ(shown[2], "Seismic Mononobe Okabe Kae Zero Sqrt Operand");
        EXPECT_EQ(shown[3], kZeroTermNote);
        EXPECT_NEAR(Kept(values).at(RWV_KAE), c.kae, 1e-6) << c.what;
        EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{RWV_THETA_PRIME, RWV_KAE, RWV_KAE})) << "the full Kae never runs";
        EXPECT_TRUE(governing->IsCalculable()) << c.what;
    }
    CRecordingProvider steep = Seismic(Degrees(25.0), 0.2, 0.0);
    const std::unique_ptr<CEquation> governing = Create(13046);
    governing->Calculate(&steep);
    // The complete operand line, of which the loop checks only the beginning. Its values are
    // 0.5·sin(−6.31°)/(sin 78.69°·sin 115°) = −0.0618.
    EXPECT_EQ(ShownItems(*governing)[1],
              "{{sin(\xA7" "f+\xA7" "d)*sin(\xA7" "f-\xA7q'-\xA7" "a)}\xF7{sin(\xA7" "b-\xA7" "d-\xA7q')*sin(\xA7" "a+\xA7" "b)}} = "
              "{{sin [(30\xB0)+(0\xB0)]*sin [(30\xB0)-(11.31\xB0)-(25\xB0)]}\xF7{sin [(90\xB0)-(0\xB0)-(11.31\xB0)]*sin [(25\xB0)+(90\xB0)]}} = -0.0618");

    CRecordingProvider alone = Seismic(Degrees(25.0), 0.2, 0.0);
    // Equation 13030 runs without the composite here, so θ′ has to be supplied. The operand is
    // negative, and its square root is NaN.
    alone.Give(RWV_THETA_PRIME, std::atan(0.2));
    const std::unique_ptr<CEquation> fullKae = Create(13030);
    fullKae->Calculate(&alone);
    EXPECT_TRUE(std::isnan(fullKae->GetValue())) << "the full form by itself has no value";
    EXPECT_FALSE(fullKae->IsCalculable());
    EXPECT_TRUE(fullKae->IsLongFormula());
}

TEST_F(SeismicPressureTest, WithoutAccelerationKaeIsCoulombsKaAndNothingIsAdded)
{
    CRecordingProvider values = Seismic(0.0, 0.0, 0.0);
    // This replaces the δ of 0 that Seismic set, so that the agreement with Coulomb is tested with
    // wall friction as well.
    values.Give(RWV_DELTA, Degrees(20.0));
    Create(13047)->Calculate(&values);
    const std::map<int, double> kept = Kept(values);
    // Exact comparison works because atan(0/(1 − 0)) is exactly 0.
    EXPECT_EQ(kept.at(RWV_THETA_PRIME), 0.0);
    EXPECT_NEAR(kept.at(RWV_KAE), 0.297314, 1e-6) << "Coulomb's Ka with δ 20°";
    EXPECT_NEAR(kept.at(RWV_KAE), kept.at(RWV_KA), 1e-12);
    EXPECT_NEAR(kept.at(RWV_DELTA_PAE), 0.0, 1e-9);
    EXPECT_NEAR(kept.at(RWV_SIGMA_E_TOP), 0.0, 1e-9);
    EXPECT_NEAR(kept.at(RWV_SIGMA_E_BOTTOM), 0.0, 1e-9);
}

TEST_F(SeismicPressureTest, TheTrapezoidCarriesTheNetForceAtSixTenthsOfTheHeight)
{
    // Plain numbers suffice, since the result is just force over height: 1.6·1000/10 = 160 and
    // 0.4·1000/10 = 40.
    CRecordingProvider values{{RWV_DELTA_PAE, 1000.0}, {RWV_H, 10.0}};
    const std::unique_ptr<CEquation> top = Create(13034);
    const std::unique_ptr<CEquation> bottom = Create(13035);
    top->Calculate(&values);
    bottom->Calculate(&values);
    EXPECT_DOUBLE_EQ(top->GetValue(), 160.0);
    EXPECT_DOUBLE_EQ(bottom->GetValue(), 40.0);
    // By statics: the area is the force, the centroid stands (2·top + bottom)/(3·(top + bottom))·H
    // above the base.
    const double sum = top->GetValue() + bottom->GetValue();
    EXPECT_DOUBLE_EQ(sum / 2 * 10.0, 1000.0);
    EXPECT_DOUBLE_EQ((2 * top->GetValue() + bottom->GetValue()) / (3 * sum) * 10.0, 6.0);

    // A zero height makes the quotient infinite, and the row shows this instead of a number.
    CRecordingProvider noHeight{{RWV_DELTA_PAE, 1000.0}, {RWV_H, 0.0}};
    const std::unique_ptr<CEquation> infinite = Create(13034);
    infinite->Calculate(&noHeight);
    EXPECT_TRUE(infinite->GetFormulaText().Right(5) == "= INF");

    // With kv 1 the quotient kh/(1 − kv) is 0.2/0, which is infinite, but its arctangent is still
    // finite: 90°.
    CRecordingProvider vertical{{RWV_KH, 0.2}, {RWV_KV, 1.0}};
    const std::unique_ptr<CEquation> theta = Create(13028);
    theta->Calculate(&vertical);
    EXPECT_DOUBLE_EQ(theta->GetValue(), std::numbers::pi / 2);
}
