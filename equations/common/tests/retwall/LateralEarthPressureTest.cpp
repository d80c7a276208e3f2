/*
 * Runs the lateral earth pressure equation 13042 and the additional calculation 13043 on one soil
 * under different theories, and compares what they show, publish and report as not calculable.
 * Soil supplies the inputs with the theory number, and Calculate reads from and writes to that
 * recording provider. The checks then use either the log of writes, where order counts, or the
 * kept values looked up by variable. Special cases add, replace or leave out single inputs before
 * the calculation.
 */
#include "equations/common/retwall/RetainingWallVariables.h"
#include "equations/common/tests/retwall/RetainingWallTestSupport.h"

#include <cmath>
#include <map>

using namespace retwalltest;

namespace {

using TWrite = CRecordingProvider::TWrite;

class LateralEarthPressureTest : public EnglishUnitsTest {};

// φ 30°, γ 120 pcf, H 10 ft, no cohesion, δ 20°, vertical back, level fill, γfluid 35 pcf.
CRecordingProvider Soil(double theory)
{
    // Inputs for all six theories are present whichever is chosen, so the tests can change the
    // theory number alone. Angles are converted to radians and the other quantities to the units
    // the equations work in.
    return CRecordingProvider{{RWV_THEORY, theory}, {RWV_ALPHA, 0.0},          {RWV_PHI, Degrees(30.0)},
                              {RWV_GAMMA, Pcf(120.0)}, {RWV_H, Feet(10.0)},      {RWV_C, 0.0},
                              {RWV_DELTA, Degrees(20.0)}, {RWV_BETA, Degrees(90.0)}, {RWV_GAMMA_FLUID, Pcf(35.0)}};
}

// The ten results equation 13042 writes, in this order, whatever the theory; those that the theory
// does not use are written as 0.
const std::vector<int> kLateralResults = {RWV_K,  RWV_ZC, RWV_KA, RWV_SIGMA_A, RWV_KP,
                                      RWV_SIGMA_P, RWV_PA, RWV_KO, RWV_SIGMA_H, RWV_ALPHA_P};

} // namespace

TEST_F(LateralEarthPressureTest, EachTheoryShowsItsEquationsAndPublishesItsResults)
{
    // Coulomb with δ 20°: Ka 0.297314, Kp 6.105358 (cos²φ/(cos δ·(1 ± √(sin(φ+δ)·sin φ/cos δ))²)).
    const double ka = 0.297314;
    // The plus sign in the formula belongs to Ka and the minus sign to Kp. The root is about
    // 0.638, so Kp = 0.75/(0.940·0.362²), about 6.1.
    const double kp = 6.105358;
    struct Case {
        double theory;
        std::vector<CString> shown;
        std::map<int, double> kept;
        const char* derivation;
    };
    // RWV_SIGMA_H carries the pressure of whichever theory ran: 400 psf for Rankine active, 3600
    // for passive. In the Coulomb rows 1200 is γ·H = 120·10 and 6000 is ½·γ·H² = ½·120·10², both
    // multiplied by the coefficient, so the active pressure is 1200·0.297314, about 357 psf. The
    // passive resultant angle has the opposite sign of the active one.
    const Case cases[] = {
        {0.0, Texts({"Rankine Active Earth Pressure Theory", "Rankine Ka No Slope", "Rankine Sigma_a", "Rankine Pa Resultant Angle"}),
         {{RWV_KA, 1.0 / 3.0}, {RWV_SIGMA_A, Psf(400.0)}, {RWV_SIGMA_H, Psf(400.0)}, {RWV_ALPHA_P, 0.0}, {RWV_KP, 0.0}},
         "σa = 120·10/3 = 400 psf"},
        {1.0, Texts({"Rankine Passive Earth Pressure Theory", "Rankine Kp", "Rankine Sigma_p"}),
         {{RWV_KP, 3.0}, {RWV_SIGMA_P, Psf(3600.0)}, {RWV_SIGMA_H, Psf(3600.0)}, {RWV_KA, 0.0}, {RWV_ALPHA_P, 0.0}},
         "σp = 120·10·3 = 3600 psf"},
        {2.0, Texts({"Coulomb Active Earth Pressure Theory", "Coulomb Ka", "Coulomb Sigma_a", "Coulomb Pa", "Coulomb Pa Resultant Angle"}),
         {{RWV_KA, ka}, {RWV_SIGMA_H, Psf(1200.0 * ka)}, {RWV_PA, PoundsPerFoot(6000.0 * ka)}, {RWV_ALPHA_P, Degrees(20.0)}},
         "σa = 120·10·Ka, Pa = ½·Ka·120·10²"},
        {3.0, Texts({"Coulomb Passive Earth Pressure Theory", "Coulomb Kp", "Coulomb Sigma_p", "Coulomb Pp", "Coulomb Pp Resultant Angle"}),
         {{RWV_KP, kp}, {RWV_SIGMA_H, Psf(1200.0 * kp)}, {RWV_PA, PoundsPerFoot(6000.0 * kp)}, {RWV_PP, PoundsPerFoot(6000.0 * kp)},
          {RWV_ALPHA_P, Degrees(-20.0)}},
         "the passive resultant under 36 and 39"},
        {4.0, Texts({"At-Rest Earth Pressure Theory", "At Rest Ko Normally Consolidated Soil", "At Rest Sigma_h"}),
         {{RWV_KO, 0.5}, {RWV_SIGMA_H, Psf(600.0)}, {RWV_ALPHA_P, 0.0}}, "Ko = 1 − sin 30°, σh = 0.5·120·10"},
        {5.0, Texts({"Equivalent Fluid Pressure", "EFP Sigma_h"}),
         {{RWV_SIGMA_H, Psf(350.0)}, {RWV_KA, 0.0}, {RWV_KP, 0.0}, {RWV_KO, 0.0}, {RWV_K, 0.0}}, "σh = 10·35 psf"},
    };
    for (const Case& c : cases) {
        // A new provider and a new equation for each theory keep writes of one case out of the log
        // of the next.
        CRecordingProvider values = Soil(c.theory);
        const std::unique_ptr<CEquation> pressure = Create(13042);
        pressure->Calculate(&values);

        EXPECT_EQ(ShownItems(*pressure), c.shown) << c.theory;
        const std::vector<int> written = values.GetWrittenIds();
        // Guards the iterator arithmetic below, which steps back ten entries from the end.
        ASSERT_GE(written.size(), kLateralResults.size());
        // The equations it runs write to the same log first, so only the tail is compared with the
        // equation's own results.
        EXPECT_EQ(std::vector<int>(written.end() - 10, written.end()), kLateralResults) << "its own results last, in order";
        const std::map<int, double> kept = Kept(values);
        // The tolerance is absolute up to 1 and relative above it, which suits the expected
        // coefficients rounded to six decimals and the much larger forces derived from them.
        for (const auto& [id, value] : c.kept)
            EXPECT_NEAR(kept.at(id), value, 1e-6 * std::max(1.0, std::fabs(value))) << c.derivation << ", variable " << id;
        EXPECT_TRUE(pressure->IsCalculable()) << c.theory;
        EXPECT_EQ(pressure->GetFormulaText(), "") << "no row of its own";
        EXPECT_EQ(pressure->GetValue(), 0.0);
    }
}

TEST_F(LateralEarthPressureTest, ASlopingFillTakesTheSlopeFormulaAndItsAngle)
{
    CRecordingProvider values = Soil(0.0);
    // Replaces the level fill of Soil with 0.1 rad, well below φ at about 0.52 rad, so the slope
    // formula has a real result.
    values.Give(RWV_ALPHA, 0.1);
    const std::unique_ptr<CEquation> pressure = Create(13042);
    pressure->Calculate(&values);
    EXPECT_EQ(ShownItems(*pressure), Texts({"Rankine Active Earth Pressure Theory", "Rankine Ka With Slope", "Rankine Sigma_a",
                                            "Rankine Pa Resultant Angle"}));
    // Compared exactly, because the resultant angle is the slope angle passed on without
    // arithmetic.
    EXPECT_EQ(Kept(values).at(RWV_ALPHA_P), 0.1);
}

TEST_F(LateralEarthPressureTest, ATheoryOutsideTheListCalculatesNothingAndSaysSo)
{
    // 2.5 lies between two valid numbers and must not be rounded or cut to one of them; 6 and -1
    // lie just outside 0 to 5.
    for (double theory : {2.5, 6.0, -1.0}) {
        CRecordingProvider values = Soil(theory);
        const std::unique_ptr<CEquation> pressure = Create(13042);
        pressure->Calculate(&values);
        EXPECT_TRUE(pressure->GetDisplayedItems().IsEmpty()) << theory;
        // The ten results are still written, as zeros, and no other writes appear in the log.
        EXPECT_EQ(values.GetWrittenIds(), kLateralResults) << theory;
        for (const auto& [id, value] : values.GetWrites())
            EXPECT_EQ(value, 0.0) << theory << ", variable " << id;
        EXPECT_EQ(pressure->GetNotCalculableVariables(), Texts({"theory"})) << theory;
    }
}

TEST_F(LateralEarthPressureTest, OnlyTheChosenTheorysInputsCount)
{
    struct Case {
        double theory;
        std::vector<int> leftOut;
        std::vector<CString> notCalculable;
    };
    // The first row leaves out three inputs and expects no report, because the equivalent fluid
    // pressure uses only γfluid and the height. The last two rows expect more than the missing
    // input: results worked out from it are reported as well.
    const Case cases[] = {
        {5.0, {RWV_PHI, RWV_GAMMA, RWV_BETA}, {}},
        {5.0, {RWV_GAMMA_FLUID}, Texts({"\xA7g\xBB" "f\xBBl\xBBu\xBBi\xBB" "d"})},
        {0.0, {RWV_PHI}, Texts({"\xA7" "f", "K\xBB" "a"})}, // Ka then taken from a value not calculable
        {2.0, {RWV_BETA}, Texts({"\xA7" "b", "K\xBB" "a", "\xA7s\xBB" "a", "P\xBB" "a"})},
    };
    for (const Case& c : cases) {
        const CRecordingProvider full = Soil(c.theory);
        CRecordingProvider values;
        CArray<int, int> ids;
        full.GetVariableIds(ids);
        // Copies the full soil except for the inputs to leave out, so these are absent from the
        // provider and not merely zero.
        for (int id : ids) {
            if (std::find(c.leftOut.begin(), c.leftOut.end(), id) == c.leftOut.end())
                values.Give(id, full.GetValue(id));
        }
        const std::unique_ptr<CEquation> pressure = Create(13042);
        pressure->Calculate(&values);
        EXPECT_EQ(pressure->GetNotCalculableVariables(), c.notCalculable) << c.theory;
    }
}

TEST_F(LateralEarthPressureTest, AFillSteeperThanPhiIsNotCalculable)
{
    CRecordingProvider values = Soil(0.0);
    // Rankine's slope formula takes the root of cos²α − cos²φ. With 35° against 30° that is about
    // 0.671 − 0.750, which is negative, so the result is not a number.
    values.Give(RWV_ALPHA, Degrees(35.0));
    const std::unique_ptr<CEquation> pressure = Create(13042);
    pressure->Calculate(&values);
    // The NaN is published as it is. It has to be tested with isnan, since NaN equals nothing,
    // itself included.
    EXPECT_TRUE(std::isnan(Kept(values).at(RWV_SIGMA_H)));
    EXPECT_FALSE(pressure->IsCalculable());
}

TEST_F(LateralEarthPressureTest, TheAdditionalCalculationWorksWithTheCoefficientGiven)
{
    CRecordingProvider values = Soil(2.0);
    // Chosen to differ from the 0.297314 the equation works out itself, so the pressure shows
    // which was used: 360 psf with the given value, about 357 with the other.
    values.Give(RWV_KA, 0.3);
    const std::unique_ptr<CEquation> additional = Create(13043);
    additional->Calculate(&values);

    EXPECT_EQ(ShownItems(*additional), Texts({"Coulomb Sigma_a", "Coulomb Pa", "Coulomb Pa Resultant Angle"}));
    const std::vector<int> written = values.GetWrittenIds();
    // RWV_ALPHA_P appears twice: once from the line that works it out and once among the results
    // the equation publishes at its end.
    EXPECT_EQ(written, (std::vector<int>{RWV_SIGMA_A, RWV_PA, RWV_ALPHA_P, RWV_KA, RWV_SIGMA_H, RWV_ALPHA_P}))
        << "the coefficient, worked out last, publishes after the lines that used the given one";
    const std::map<int, double> kept = Kept(values);
    EXPECT_NEAR(kept.at(RWV_SIGMA_H), Psf(120.0 * 10.0 * 0.3), 1e-12) << "σa = γ·H·0.3";
    // The kept Ka is the one worked out, not the 0.3 supplied, although the pressure above was
    // based on 0.3.
    EXPECT_NEAR(kept.at(RWV_KA), 0.297314, 1e-6);
    EXPECT_TRUE(additional->IsCalculable());

    CRecordingProvider withoutKa = Soil(2.0);
    const std::unique_ptr<CEquation> noCoefficient = Create(13043);
    noCoefficient->Calculate(&withoutKa);
    // Under Coulomb the coefficient is an input, so leaving it out is reported even though the
    // equation also works one out.
    EXPECT_EQ(noCoefficient->GetNotCalculableVariables(), Texts({"K\xBB" "a"}));

    CRecordingProvider rankine = Soil(0.0);
    const std::unique_ptr<CEquation> active = Create(13043);
    active->Calculate(&rankine);
    EXPECT_EQ(ShownItems(*active), Texts({"Rankine Sigma_a", "Rankine Pa Resultant Angle"}));
    // No Ka is supplied here either, yet the pressure is right: 1/3 of 1200 psf.
    EXPECT_NEAR(Kept(rankine).at(RWV_SIGMA_H), Psf(400.0), 1e-12) << "Rankine works out its Ka first";
}

TEST_F(LateralEarthPressureTest, TheAdditionalCalculationPublishesZerosForAnUnknownTheory)
{
    CRecordingProvider values = Soil(7.0);
    const std::unique_ptr<CEquation> additional = Create(13043);
    additional->Calculate(&values);
    // Only two results are written for an unknown theory, unlike the ten zeros of equation 13042.
    EXPECT_EQ(values.GetWrites(), (std::vector<TWrite>{{RWV_SIGMA_H, 0.0}, {RWV_ALPHA_P, 0.0}}));
    EXPECT_FALSE(additional->IsCalculable());
}
