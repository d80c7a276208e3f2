/*
 * Checks composite 13044, which computes the pressure of one soil layer under a chosen earth
 * pressure theory and adds the effect of the soil above it. Layer supplies the inputs of a
 * standard layer, a test overrides some with Give, and Calculated runs the equation. Two results
 * are then compared: the rows, which vary with theory, pass and layer, and the values kept from
 * the provider, which must be right even where the matching row is hidden. Overrides have to come
 * before Calculated, since the inputs are read during that call.
 */
#include "equations/common/retwall/RetainingWallVariables.h"
#include "equations/common/tests/retwall/RetainingWallTestSupport.h"

#include <cmath>
#include <map>

using namespace retwalltest;

namespace {

using TWrite = CRecordingProvider::TWrite;

class SoilLayerPressureTest : public EnglishUnitsTest {};

// A layer of φ 30°, γ 120 pcf, 10 ft deep, no cohesion, vertical smooth back, level fill.
CRecordingProvider Layer(double theory, double pass)
{
    // The theory codes used below are 0 Rankine active, 1 Rankine passive, 2 Coulomb active, 4 at
    // rest and 5 equivalent fluid; 7 stands for a code outside the list. Pass 0 is the first pass,
    // and layer 1 the top layer. No height or weight of soil above is given, which means no
    // overburden.
    return CRecordingProvider{{RWV_PHI, Degrees(30.0)}, {RWV_BELOW_WATER, 0.0}, {RWV_PASS, pass},   {RWV_LAYER, 1.0},
                              {RWV_THEORY, theory},     {RWV_ALPHA, 0.0},       {RWV_NO_TENSION_CRACK, 0.0},
                              {RWV_GAMMA_FLUID, Pcf(35.0)}, {RWV_H, Feet(10.0)}, {RWV_C, 0.0},
                              {RWV_BETA, Degrees(90.0)}, {RWV_DELTA, 0.0},      {RWV_GAMMA, Pcf(120.0)}};
}

std::unique_ptr<CEquation> Calculated(CRecordingProvider& values)
{
    // The provider is taken by reference because Calculate also writes its results there; callers
    // read the rows from the returned equation and the numbers from the provider.
    std::unique_ptr<CEquation> layer = Create(13044);
    layer->Calculate(&values);
    return layer;
}

// These identifiers close the list of writes in this order, including those for theories that were
// not chosen.
const std::vector<int> kLayerResults = {RWV_ZC,      RWV_GAMMA_DRY, RWV_KA,        RWV_KP, RWV_SIGMA_P,
                                      RWV_PA,      RWV_KO,        RWV_SIGMA_H,   RWV_ALPHA_P,
                                      RWV_SIGMA_TOP, RWV_K,       RWV_SIGMA_BOTTOM, RWV_SIGMA_A};

} // namespace

TEST_F(SoilLayerPressureTest, ATopLayerShowsItsTheoryOnTheFirstPassAndOnlyWhatChangesAfter)
{
    struct Case {
        double pass;
        double noTensionCrack;
        std::vector<CString> shown;
    };
    // The second case shows that a later pass leaves out the theory note and the Ka row, the third
    // that RWV_NO_TENSION_CRACK removes the zc row. The values checked in the loop are the same
    // for the three cases.
    const Case cases[] = {
        {0.0, 0.0,
         Texts({"Rankine Active Earth Pressure Theory", "Rankine Ka No Slope", "Rankine Sigma_a", "Rankine zc",
                "Rankine Pa Resultant Angle"})},
        {1.0, 0.0, Texts({"Rankine Sigma_a", "Rankine zc", "Rankine Pa Resultant Angle"})},
        {0.0, 1.0, Texts({"Rankine Active Earth Pressure Theory", "Rankine Ka No Slope", "Rankine Sigma_a",
                          "Rankine Pa Resultant Angle"})},
    };
    for (const Case& c : cases) {
        CRecordingProvider values = Layer(0.0, c.pass);
        values.Give(RWV_NO_TENSION_CRACK, c.noTensionCrack);
        const std::unique_ptr<CEquation> layer = Calculated(values);
        EXPECT_EQ(ShownItems(*layer), c.shown) << c.pass << " " << c.noTensionCrack;
        const std::vector<int> written = values.GetWrittenIds();
        // The 13 is the length of kLayerResults and must change with it. Earlier writes are left
        // out of the comparison.
        EXPECT_EQ(std::vector<int>(written.end() - 13, written.end()), kLayerResults);
        const std::map<int, double> kept = Kept(values);
        // The layer's own pressure is published as RWV_SIGMA_H even when the theory calls it σa or
        // σp.
        EXPECT_NEAR(kept.at(RWV_SIGMA_H), Psf(400.0), 1e-12) << "σa = 120·10/3";
        EXPECT_EQ(kept.at(RWV_SIGMA_BOTTOM), kept.at(RWV_SIGMA_H));
        EXPECT_EQ(kept.at(RWV_SIGMA_TOP), 0.0);
        EXPECT_EQ(kept.at(RWV_ZC), 0.0);
        // K is the factor for the overburden, so it stays 0 here although Ka is 1/3.
        EXPECT_EQ(kept.at(RWV_K), 0.0) << "no overburden";
        EXPECT_TRUE(layer->IsCalculable());
    }
}

TEST_F(SoilLayerPressureTest, TheOverburdenAddsKTimesItsPressureTopAndBottom)
{
    // At rest, Ko = 1 − sin 30° = 0.5, under 3 ft of 120 pcf soil: qob = 360 psf, K·qob = 180 psf,
    // σh = 0.5·120·10 = 600 psf at the bottom.
    CRecordingProvider values = Layer(4.0, 0.0);
    // The height and weight of the soil above create the overburden: 3 ft · 120 pcf = 360 psf.
    values.Give(RWV_H_ABOVE, Feet(3.0));
    values.Give(RWV_GAMMA_ABOVE, Pcf(120.0));
    // A second layer opens with rows that tie φ and γ to their symbols with subscript 2.
    values.Give(RWV_LAYER, 2.0);
    const std::unique_ptr<CEquation> layer = Calculated(values);

    const std::map<int, double> kept = Kept(values);
    EXPECT_NEAR(kept.at(RWV_Q_OVERBURDEN), Psf(360.0), 1e-12);
    EXPECT_NEAR(kept.at(RWV_SIGMA_TOP), Psf(180.0), 1e-12);
    EXPECT_NEAR(kept.at(RWV_SIGMA_BOTTOM), Psf(600.0 + 180.0), 1e-12);
    EXPECT_NEAR(kept.at(RWV_K), 0.5, 1e-15);
    EXPECT_EQ(ShownItems(*layer),
              Texts({"\xA7" "f = \xA7" "f\xBB" "2", "\xA7g = \xA7g\xBB" "2", "At-Rest Earth Pressure Theory",
                     "At Rest Ko Normally Consolidated Soil", "At Rest Sigma_h", "Overburden Pressure",
                     "K*q\xBBo\xBB" "b = (0.50)*(360 psf) = 180 psf", "\xA7s\xBBt\xBBo\xBBp = 180 psf",
                     "\xA7s\xBB" "b\xBBo\xBBt\xBBt\xBBo\xBBm = 780 psf"}));
}

TEST_F(SoilLayerPressureTest, ASubmergedLayerTakesPhiSatAndGammaEffective)
{
    // φsat 28°, γeff = 125 − 62.4 = 62.6 pcf, Coulomb with δ 0 on a vertical back under a level
    // fill: Ka = tan²(45° − 14°); the 3 ft of 120 pcf soil above gives qob 360 psf.
    CRecordingProvider values = Layer(2.0, 0.0);
    // RWV_LAYER stays 1, so the overburden here comes from the height and weight above and not
    // from the layer number.
    for (const TWrite& input : std::vector<TWrite>{{RWV_BELOW_WATER, 1.0},
                                                   {RWV_PHI_SAT, Degrees(28.0)},
                                                   {RWV_GAMMA_SAT, Pcf(125.0)},
                                                   {RWV_GAMMA_W, Pcf(62.4)},
                                                   {RWV_H_ABOVE, Feet(3.0)},
                                                   {RWV_GAMMA_ABOVE, Pcf(120.0)}})
        values.Give(input.first, input.second);
    const std::unique_ptr<CEquation> layer = Calculated(values);

    // tan²31° = 0.3610, so the layer adds 626·0.3610 = 226 psf and the overburden 360·0.3610 = 130
    // psf, together 356 psf at the bottom.
    const double ka = std::pow(std::tan(Degrees(31.0)), 2);
    const std::map<int, double> kept = Kept(values);
    EXPECT_NEAR(kept.at(RWV_KA), ka, 1e-12);
    EXPECT_NEAR(kept.at(RWV_SIGMA_A), Psf(62.6 * 10.0 * ka), 1e-12);
    EXPECT_NEAR(kept.at(RWV_SIGMA_TOP), Psf(360.0 * ka), 1e-12);
    EXPECT_NEAR(kept.at(RWV_SIGMA_BOTTOM), Psf(62.6 * 10.0 * ka + 360.0 * ka), 1e-12);
    // The dry weight keeps the γ from the input, while RWV_GAMMA is overwritten with the effective
    // weight. Readers after this layer therefore find 62.6 pcf under RWV_GAMMA.
    EXPECT_NEAR(kept.at(RWV_GAMMA_DRY), Pcf(120.0), 1e-15) << "the γ given";
    EXPECT_NEAR(kept.at(RWV_GAMMA), Pcf(62.6), 1e-15);
    EXPECT_EQ(ShownItems(*layer),
              Texts({"@EQN_NAME@", "\xA7" "f = 28\xB0(\xA7" "f\xBBs\xBB" "a\xBBt)", "\xA7g = 62.6 lb/ft\xB3(\xA7g\xBB" "e\xBB" "f\xBB" "f)",
                     "Coulomb Active Earth Pressure Theory", "Coulomb Ka", "Coulomb Sigma_a", "Coulomb Pa",
                     "Coulomb Pa Resultant Angle", "Overburden Pressure", "K*q\xBBo\xBB" "b = (0.3610)*(360 psf) = 130 psf",
                     "\xA7s\xBBt\xBBo\xBBp = 130 psf", "\xA7s\xBB" "b\xBBo\xBBt\xBBt\xBBo\xBBm = 356 psf"}));
    // ShownItems lists the nested γ composite by its placeholder title only; ReportRows gives the
    // formula line inside it.
    EXPECT_EQ(ReportRows(*layer).front(),
              "\xA7g\xBB" "e\xBB" "f\xBB" "f=\xA7g\xBBs\xBB" "a\xBBt-\xA7g\xBBw = (125 lb/ft\xB3)-(62.4 lb/ft\xB3) = 62.6 lb/ft\xB3");
}

TEST_F(SoilLayerPressureTest, ARepeatedPassiveLayerUsesItsCoefficientThoughItDoesNotShowIt)
{
    CRecordingProvider values = Layer(1.0, 1.0);
    const std::unique_ptr<CEquation> layer = Calculated(values);
    // On a later pass the theory note and the Kp row are dropped, but Kp = 3 must still be
    // computed, or σp would come out as 0.
    EXPECT_EQ(ShownItems(*layer), Texts({"Rankine Sigma_p"}));
    EXPECT_NEAR(Kept(values).at(RWV_SIGMA_H), Psf(3600.0), 1e-9) << "σp = 120·10·3, not with Kp 0";
}

TEST_F(SoilLayerPressureTest, TheEquivalentFluidsCoefficientCountsOnlyUnderAnOverburden)
{
    struct Case {
        bool overburden;
        double gamma;
        double k;
    };
    // K is γfluid/γ = 35/120 = 0.2917 under an overburden and 0 without one. For γ 0 the layer
    // uses 1 where the division would be infinite.
    const Case cases[] = {{false, Pcf(120.0), 0.0}, {true, Pcf(120.0), 35.0 / 120.0}, {true, 0.0, 1.0}};
    for (const Case& c : cases) {
        CRecordingProvider values = Layer(5.0, 0.0);
        values.Give(RWV_GAMMA, c.gamma);
        if (c.overburden) {
            values.Give(RWV_H_ABOVE, Feet(3.0));
            values.Give(RWV_GAMMA_ABOVE, Pcf(120.0));
        }
        // The returned equation is dropped at once, as this test needs only the values left in the
        // provider.
        Calculated(values);
        const std::map<int, double> kept = Kept(values);
        EXPECT_NEAR(kept.at(RWV_K), c.k, 1e-15) << c.overburden << " " << c.gamma;
        EXPECT_NEAR(kept.at(RWV_SIGMA_H), Psf(350.0), 1e-12) << "σh = 10·35 psf";
    }
}

TEST_F(SoilLayerPressureTest, ATheoryOutsideTheListShowsNoPressureAndAddsNoOverburden)
{
    // An overburden is given on purpose: its 360 psf is still shown, but with no theory there is
    // no K to carry it into the top and bottom pressures.
    CRecordingProvider values = Layer(7.0, 0.0);
    values.Give(RWV_H_ABOVE, Feet(3.0));
    values.Give(RWV_GAMMA_ABOVE, Pcf(120.0));
    const std::unique_ptr<CEquation> layer = Calculated(values);
    const std::map<int, double> kept = Kept(values);
    EXPECT_EQ(kept.at(RWV_SIGMA_H), 0.0);
    EXPECT_EQ(kept.at(RWV_SIGMA_TOP), 0.0);
    EXPECT_EQ(kept.at(RWV_SIGMA_BOTTOM), 0.0);
    EXPECT_EQ(ShownItems(*layer).front(), "Overburden Pressure") << "no theory note";
    // The unknown code is reported by name, which is how a caller can tell these zeros from real
    // results.
    EXPECT_EQ(layer->GetNotCalculableVariables(), Texts({"theory"}));
}
