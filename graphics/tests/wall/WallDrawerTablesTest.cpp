// The tables the drawer's item hook draws from the default project's results, on the recording
// device: what they show, on the screen and on paper, and that a missing result draws nothing.

#include "graphics/wall/WallDrawer.h"

#include "analysis/results/ResultsCIP.h"
#include "graphics/tests/wall/DefaultProjectDrawingTest.h"
#include "model/units/TzqQuantityManager.h"
#include "platform/gdi/RecordingDC.h"
#include "testsupport/RecordingScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The default project by hand (lb, in, per inch of wall): the backfill's thrust on the heel
// plane Ka gamma 120^2 / 2 = 138.89 at 40 in, overturning 5555.56; the weights of footing
// 118 x 12 (122.92 at 59), stem 10 x 156 (135.42 at 53), backfill 60 x 108 (375 at 88) and toe
// soil 48 x 36 (100 at 24) with the passive 200 at 16 resist 53029.17; friction 256.67 and
// passive 200 against the thrust. Bearing 733.33 with the resultant at
// (49829.17 - 5555.56) / 733.33 = 60.37 in from the toe, e = 1.37 in, pressure 957.4 psf.
constexpr double kOverturning = 5555.56;
constexpr double kResisting = 53029.17;
constexpr double kVertical = 733.33;
constexpr double kResultant = 60.37;

std::string Q(ETTzqQuantity quantity, double value)
{
    return std::string(FormatTzqQuantity(quantity, value));
}

bool Has(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class WallDrawerTablesTest : public DefaultProjectDrawingTest {
protected:
    void SetUp() override
    {
        DefaultProjectDrawingTest::SetUp();
        SetUpDrawer(m_drawer);
    }
    // Every text the item drew.
    std::vector<std::string> Texts(int id, bool printing = false)
    {
        CRecordingDC dc(8, 96, printing);
        m_drawer.Draw(&dc, CRect(0, 0, 720, 960), id, 0);
        std::vector<std::string> texts;
        for (const TDrawCall& call : dc.DrawnTexts())
            texts.emplace_back(call.text);
        for (const TDrawCall& call : dc.CallsOf(EDrawOp::TextOut))
            texts.emplace_back(call.text);
        return texts;
    }

    CRecordingScreen m_screen;
    CWallDrawer m_drawer;
};

} // namespace

TEST_F(WallDrawerTablesTest, TheStabilityChecksOfTheSelectedCombination)
{
    const std::vector<std::string> screen = Texts(18);
    for (const char* title : {"Overturning Check", "Sliding Check", "Bearing Check", "Wall Top Displacement"})
        EXPECT_TRUE(Has(screen, title)) << title;
    EXPECT_TRUE(Has(screen, Q(TQ_OVERTURNING_MOMENT, kOverturning)));
    EXPECT_TRUE(Has(screen, Q(TQ_OVERTURNING_MOMENT, kResisting)));
    EXPECT_TRUE(Has(screen, " 9.545 > 1.50 "));
    EXPECT_TRUE(Has(screen, " 3.288 > 1.50 "));
    EXPECT_TRUE(Has(screen, "Bearing pressure < allowable (" + Q(TQ_SOIL_PRESSURE, 957.4 / 144.0) + " < " +
                                Q(TQ_SOIL_PRESSURE, 3000.0 / 144.0) + ") - OK\nBearing resultant eccentricity < allowable (" +
                                Q(TQ_FORCE_ECCENTRICITY, kResultant - 59.0) + " < " +
                                Q(TQ_FORCE_ECCENTRICITY, 118.0 / 6.0) + ") - OK"));

    const std::vector<std::string> paper = Texts(18, true);
    EXPECT_TRUE(Has(paper, "Bearing Capacity Check"));
    EXPECT_FALSE(Has(paper, "Bearing Check"));

    // The detailed report points the drawer at each of its stability results in turn; a new
    // context forgets that.
    m_drawer.SetDrawingContext(&Inputs(), Results(), 0, 0, -1);
    EXPECT_TRUE(Texts(18).empty());
    m_drawer.SetCurrentStabilityResults(0);
    EXPECT_TRUE(Has(Texts(18), " 9.545 > 1.50 "));
    m_drawer.SetDrawingContext(&Inputs(), Results(), 0, 0, -1);
    EXPECT_TRUE(Texts(18).empty());
}

TEST_F(WallDrawerTablesTest, TheBearingForcesAndTheJointForceTransfer)
{
    const std::vector<std::string> bearing = Texts(91);
    EXPECT_TRUE(Has(bearing, "Bearing Pressure Calculation"));
    for (const auto& [name, weight] : std::vector<std::pair<std::string, double>>{
             {"Footing Weight", 122.92}, {"Stem Weight", 135.42}, {"Backfill Weight", 375.0}, {"Soil over toe Weight", 100.0}}) {
        const auto row = std::find(bearing.begin(), bearing.end(), name);
        ASSERT_NE(row, bearing.end()) << name;
        EXPECT_EQ(row[1], Q(TQ_SOIL_PRESSURE_RESULTANT, -weight)) << name;
    }
    EXPECT_TRUE(Has(bearing, Q(TQ_SOIL_PRESSURE_RESULTANT, -kVertical)));
    EXPECT_TRUE(Has(bearing, " " + Q(TQ_FOOTING_WIDTH, kResultant)));

    // The first strength combination, 1.2D + 1.6H, shears the stem's base by
    // 1.6 Ka gamma 108^2 / 2 = 1.6 x 112.5.
    const std::vector<std::string> screen = Texts(127);
    EXPECT_EQ(screen, (std::vector<std::string>{"Stem Joint Force Transfer", "Location", "Force", "@ stem base",
                                                 Q(TQ_CONCRETE_MASONRY_SHEAR_FORCE, 1.6 * 112.5)}));
    EXPECT_FALSE(Has(Texts(127, true), "Stem Joint Force Transfer"));
}

TEST_F(WallDrawerTablesTest, TheSummaryAndTheNotesTables)
{
    const std::vector<std::string> summary = Texts(17);
    EXPECT_TRUE(Has(summary, "----- Stability Checks -----"));
    EXPECT_TRUE(Has(summary, Q(TQ_SOIL_PRESSURE, 957.4 / 144.0)));

    CStringArray names;
    Results()->GetStrengthCombinationNames(names);
    ASSERT_GT(names.GetSize(), 0);
    const std::vector<std::string> combinations = Texts(44);
    EXPECT_TRUE(Has(combinations, std::string(Criteria().m_ConcreteLoadCombinations.GetName())));
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        EXPECT_TRUE(Has(combinations, std::string(names[i]))) << names[i];

    const std::vector<std::string> assumptions = Texts(45);
    EXPECT_TRUE(Has(assumptions, "Loading Options/Assumptions"));
    CStringArray notes;
    LoadSet().GetPassivePressureNote(notes);
    ASSERT_GT(notes.GetSize(), 0);
    EXPECT_TRUE(Has(assumptions, std::string(notes[0])));
}

TEST_F(WallDrawerTablesTest, MissingResultsDrawNoTable)
{
    m_drawer.SetDrawingContext(&Inputs(), nullptr, 0, 0, 0);
    for (const int id : {17, 18, 44, 91, 127})
        EXPECT_TRUE(Texts(id).empty()) << id;
    EXPECT_FALSE(Texts(45).empty()) << "the load case's own notes";
    Inputs().m_LoadSets.DeleteAll();
    m_drawer.SetDrawingContext(&Inputs(), nullptr, -1, -1, -1);
    EXPECT_TRUE(Texts(45).empty());
}
