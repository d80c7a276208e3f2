/*
 * Checks the water pressure, friction, heel moment and toe moment equations of a retaining wall
 * through their writes, shown items and texts. Each equation is created by its number and
 * calculated on a recording provider, which both supplies the inputs and logs the results. The
 * heel tests cover the limit set by the stem moment and the ways out of it; the toe tests show
 * that no such limit applies there.
 */
#include "equations/common/retwall/RetainingWallVariables.h"
#include "equations/common/tests/retwall/RetainingWallTestSupport.h"

#include <cmath>

using namespace retwalltest;

namespace {

using TWrite = CRecordingProvider::TWrite;

class WaterFrictionAndMomentTest : public EnglishUnitsTest {};

// A moment per foot of wall in ft·k/ft, held in lb·in/in.
double KipFeet(double kipFeet)
{
    // One ft·k/ft is 12000 lb·in on 12 in of wall, so the lengths cancel and only the 1000 lb in a
    // kip remains.
    return kipFeet * 1000.0;
}

const char kHeelHeading[] = "Design moment M\xBBu for heel need not exceed moment at stem base:";

} // namespace

TEST_F(WaterFrictionAndMomentTest, WaterAndFrictionAreProducts)
{
    // Bare numbers go in here, so the result is the plain product 62.4·6 = 374.4. The tolerance is
    // for rounding, as 62.4 has no exact binary form.
    CRecordingProvider water{{RWV_GAMMA_W, 62.4}, {RWV_H_WATER, 6.0}};
    Create(13036)->Calculate(&water);
    ASSERT_EQ(water.GetWrittenIds(), std::vector<int>{RWV_SIGMA_W});
    EXPECT_NEAR(water.GetWrites()[0].second, 374.4, 1e-12);

    CRecordingProvider friction{{RWV_MU_FRICTION, 0.5}, {RWV_R, 12000.0}};
    const std::unique_ptr<CEquation> force = Create(13040);
    force->Calculate(&friction);
    EXPECT_EQ(friction.GetWrites(), (std::vector<TWrite>{{RWV_F, 6000.0}}));
    EXPECT_EQ(force->GetFormulaText(), "F=\xA7m*R = (0.50)*(12000 lb/in) = 6000 lb/in");

    CRecordingProvider shown{{RWV_GAMMA_W, Pcf(62.4)}, {RWV_H_WATER, Feet(6.0)}};
    const std::unique_ptr<CEquation> pressure = Create(13036);
    pressure->Calculate(&shown);
    EXPECT_EQ(pressure->GetFormulaText(), "\xA7s\xBBw=\xA7g\xBBw*H\xBBw = (62.4 lb/ft\xB3)*(6 ft) = 374.4 psf");
}

TEST_F(WaterFrictionAndMomentTest, TheHeelMomentNeedNotExceedTheStemMoment)
{
    struct Case {
        double pinned, heel, stem;
        double design;
        std::vector<CString> shown;
    };
    // Heel against stem in ft·k/ft: 50 over 40 is cut to 40, a tie at 40 counts as stem
    // controlled, a stem of −10 is taken as 0, and 30 under 40 stands. With a pinned base there is
    // no limit and 80 stays 80.
    const Case cases[] = {
        {0.0, 50.0, 40.0, 40.0,
         Texts({kHeelHeading, "M\xBBh\xBB" "e\xBB" "e\xBBl~p~l = 50 ft\xB7k/ft    \xA7\xB3    M\xBBs\xBBt\xBB" "e\xBBm~p~l = 40 ft\xB7k/ft",
                "M\xBBu~p~l = 40 ft\xB7k/ft   (stem base moment controls)"})},
        {0.0, 40.0, 40.0, 40.0,
         Texts({kHeelHeading, "M\xBBh\xBB" "e\xBB" "e\xBBl~p~l = 40 ft\xB7k/ft    \xA7\xB3    M\xBBs\xBBt\xBB" "e\xBBm~p~l = 40 ft\xB7k/ft",
                "M\xBBu~p~l = 40 ft\xB7k/ft   (stem base moment controls)"})},
        {0.0, 50.0, -10.0, 0.0,
         Texts({kHeelHeading, "M\xBBh\xBB" "e\xBB" "e\xBBl~p~l = 50 ft\xB7k/ft    \xA7\xB3    M\xBBs\xBBt\xBB" "e\xBBm~p~l = -10 ft\xB7k/ft",
                "M\xBBu~p~l = 0 ft\xB7k/ft   (stem base moment controls, take negative moment as zero)"})},
        {0.0, 30.0, 40.0, 30.0,
         Texts({kHeelHeading, "M\xBBh\xBB" "e\xBB" "e\xBBl~p~l = 30 ft\xB7k/ft    <    M\xBBs\xBBt\xBB" "e\xBBm~p~l = 40 ft\xB7k/ft",
                "M\xBBu~p~l = 30 ft\xB7k/ft   (stem moment does not control)"})},
        {1.0, 80.0, 40.0, 80.0,
         Texts({"Note:  Design heel moment is not limited to stem moment because stem base is pinned",
                "M\xBBh\xBB" "e\xBB" "e\xBBl~p~l = 80 ft\xB7k/ft"})},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{RWV_M_HEEL, KipFeet(c.heel)}, {RWV_M_STEM, KipFeet(c.stem)}, {RWV_STEM_BASE_PINNED, c.pinned}};
        const std::unique_ptr<CEquation> heel = Create(13050);
        heel->Calculate(&values);
        EXPECT_EQ(ShownItems(*heel), c.shown) << c.heel << " / " << c.stem;
        // The design moment goes out twice, first under the heel's own id and then under the
        // general RWV_MU, which the toe equation writes as well.
        EXPECT_EQ(values.GetWrites(), (std::vector<TWrite>{{RWV_MU_HEEL, KipFeet(c.design)}, {RWV_MU, KipFeet(c.design)}}));
        EXPECT_FALSE(heel->IsViolated());
        // The comparison is told by the shown items, so the equation's own formula text stays
        // empty.
        EXPECT_EQ(heel->GetFormulaText(), "");
    }
}

TEST_F(WaterFrictionAndMomentTest, AHeelBentUpwardsIsRefusedAndFreesTheToe)
{
    CRecordingProvider values{{RWV_M_HEEL, KipFeet(-5.0)}, {RWV_M_STEM, KipFeet(40.0)}, {RWV_M_TOE, KipFeet(50.0)}};
    const std::unique_ptr<CEquation> heel = Create(13050);
    heel->Calculate(&values);
    EXPECT_TRUE(heel->IsViolated());
    EXPECT_FALSE(heel->IsSatisfied());
    EXPECT_EQ(heel->GetFormulaText(), "\xA7\xA8\xA7\xA8\xA7\xA8 Heel is bent 'upwards'    Zentrova does not handle this "
                                      "configuration.  Check heel manually.");
    EXPECT_EQ(ReportRows(*heel).front(), "M\xBBh\xBBg\xBBo\xBBv~p~l = INF");
    // A refused heel publishes infinity under both ids, not −5 or 0, so its result can't pass for
    // an ordinary design moment.
    EXPECT_EQ(values.GetWrites(), (std::vector<TWrite>{{RWV_MU_HEEL, kInf}, {RWV_MU, kInf}}));

    const std::unique_ptr<CEquation> toe = Create(13051);
    // The provider is the one the heel has just written to. The toe's RWV_MU of 50 therefore
    // follows the infinite one in the log, and only the last write is compared.
    toe->Calculate(&values);
    EXPECT_EQ(ShownItems(*toe), Texts({"Note:  Design toe moment is not limited to stem moment because heel is bent 'upwards'",
                                       "M\xBBt\xBBo\xBB" "e~p~l = 50 ft\xB7k/ft"}));
    EXPECT_EQ(values.GetWrites().back(), (TWrite{RWV_MU, KipFeet(50.0)}));
    EXPECT_FALSE(toe->IsViolated());
}

TEST_F(WaterFrictionAndMomentTest, TheToeMomentIsItsOwnWhateverTheStemMoment)
{
    // A toe under a stem load with no earth pressure: the stem base moment is 0, the toe's 50.
    for (const double stem : {40.0, 0.0, -10.0}) {
        // If the stem limited the toe as it does the heel, these stems would give 40, 0 and 0; the
        // toe must give 50 each time.
        CRecordingProvider values{{RWV_M_TOE, KipFeet(50.0)}, {RWV_M_STEM, KipFeet(stem)}, {RWV_M_HEEL, KipFeet(10.0)}};
        const std::unique_ptr<CEquation> toe = Create(13051);
        toe->Calculate(&values);
        EXPECT_EQ(ShownItems(*toe),
                  Texts({"Note:  Design toe moment is not limited to stem moment: the toe's own loads make it",
                         "M\xBBt\xBBo\xBB" "e~p~l = 50 ft\xB7k/ft"}))
            << stem;
        EXPECT_EQ(values.GetWrites(), (std::vector<TWrite>{{RWV_MU_TOE, KipFeet(50.0)}, {RWV_MU, KipFeet(50.0)}}));
        EXPECT_TRUE(toe->IsCalculable());
    }
}

TEST_F(WaterFrictionAndMomentTest, MissingMomentsAreNamedWhereThePathNeedsThem)
{
    struct Case {
        int id;
        std::vector<TWrite> inputs;
        std::vector<CString> notCalculable;
    };
    // The heel needs the stem moment only while the base is not pinned; the toe does not ask for
    // it in either of its cases. An empty list means that nothing was missing.
    const Case cases[] = {
        {13050, {{RWV_M_HEEL, 10.0}}, Texts({"M\xBBs\xBBt\xBB" "e\xBBm"})},
        {13050, {{RWV_M_HEEL, 10.0}, {RWV_STEM_BASE_PINNED, 1.0}}, {}},
        {13050, {{RWV_M_STEM, 10.0}}, Texts({"M\xBBh\xBB" "e\xBB" "e\xBBl"})},
        {13051, {{RWV_M_HEEL, 10.0}}, Texts({"M\xBBt\xBBo\xBB" "e"})},
        {13051, {{RWV_M_TOE, 10.0}, {RWV_STEM_BASE_PINNED, 1.0}}, {}},
        {13040, {{RWV_R, 12000.0}}, Texts({"\xA7m"})},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty provider, so an input left out of its list is really
        // absent and not merely 0.
        CRecordingProvider values;
        for (const auto& [id, value] : c.inputs)
            values.Give(id, value);
        const std::unique_ptr<CEquation> equation = Create(c.id);
        equation->Calculate(&values);
        EXPECT_EQ(equation->GetNotCalculableVariables(), c.notCalculable) << c.id;
    }
}
