#include "analysis/checks/CheckIds.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/DefaultProject.h"
#include "model/project/DesignCommands.h"
#include "platform/ui/HeadlessUserInterface.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The lap and cutoff commands on the default project, run as the shell runs them: the command,
// then a recalculation whenever it changed the wall, until it changes nothing more.
class DesignLengthsOnResultsTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        InstallAnalysisResultsFactory();
        SetBuildingCode(BUILDING_CODE_IBC_2015);
        Project().Calculate();
    }
    void TearDown() override
    {
        SetProjectResultsFactory(nullptr);
        DefaultProjectTest::TearDown();
    }
    // How often the command changed the wall.
    int RunUntilSettled(const std::function<bool()>& command)
    {
        int changes = 0;
        while (changes < 5 && command()) {
            ++changes;
            Project().Calculate();
        }
        return changes;
    }
    const CExtremeCheck* Governing(int checkId)
    {
        return dynamic_cast<const CResultsCIP&>(*Project().GetResults()).GetGoverningChecks().FindGoverningCheck(checkId);
    }

    CScopedHeadlessUserInterface m_ui;
};

TEST_F(DesignLengthsOnResultsTest, TheDowelLapGrowsToWhatTheSpliceCheckAsks)
{
    ASSERT_FALSE(Wall().m_LapWithDowels);
    EXPECT_GE(RunUntilSettled([this] { return SetAllLapSpliceLengths(Project()); }), 1);
    EXPECT_TRUE(Wall().m_LapWithDowels);
    EXPECT_GT(Wall().m_LapLength, 1.0);
    const CExtremeCheck* lap = Governing(CHECK_STEM_LAP_SPLICE_LENGTH);
    ASSERT_NE(lap, nullptr);
    EXPECT_TRUE(lap->passed) << lap->ratio;
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(DesignLengthsOnResultsTest, TheCutoffRisesUntilItsChecksPass)
{
    // #5 at 12 in: half of them (0.0129 in2/in, phi Mn about 5,300 lb-in/in) cannot carry the
    // factored base moment of about 6,500 lb-in/in (1.6 x 112.5 lb/in x 36 in), so the cut bars
    // must reach past where the moment falls to that.
    Edit(Wall(), Wall().m_VerticalBarSize, 2);
    Project().Calculate();
    ASSERT_FALSE(Wall().m_CutOffAlternateBars);
    EXPECT_GE(RunUntilSettled([this] { return SetBarCutoffLengths(Wall(), Project()); }), 2);
    EXPECT_TRUE(Wall().m_CutOffAlternateBars);
    EXPECT_GT(Wall().m_CutoffLength, 12.0);
    EXPECT_LE(Wall().m_CutoffLength, Wall().GetStemHeight());
    for (const int id : {CHECK_STEM_MOMENT, CHECK_STEM_BAR_CUTOFF_EXTENSION, CHECK_STEM_BAR_CUTOFF_SHEAR}) {
        const CExtremeCheck* check = Governing(id);
        ASSERT_NE(check, nullptr) << id;
        EXPECT_TRUE(check->passed) << id << " " << check->ratio << " at " << Wall().m_CutoffLength;
    }
}

TEST_F(DesignLengthsOnResultsTest, WithoutAStrengthResultOnlyTheCutoffIsTurnedOnAndNothingPasses)
{
    Criteria().m_ConcreteLoadCombinations.RemoveAllCombinations();
    Edit(Wall(), Wall().m_VerticalBarEmbedment, STEM_BARS_STRAIGHT);
    Project().Calculate();
    ASSERT_EQ(dynamic_cast<const CResultsCIP&>(*Project().GetResults()).GetStrengthResultsCount(), 0);
    const double embedment = Wall().m_VerticalBarLd;
    EXPECT_FALSE(SetAllEmbedmentLengths(Project()));
    EXPECT_FALSE(SetAllLapSpliceLengths(Project()));
    EXPECT_EQ(Wall().m_VerticalBarLd, embedment);
    EXPECT_FALSE(Wall().m_LapWithDowels);
    // The cutoff command turns the cutoff on at 1 in and has nothing to raise it by.
    EXPECT_EQ(RunUntilSettled([this] { return SetBarCutoffLengths(Wall(), Project()); }), 1);
    EXPECT_TRUE(Wall().m_CutOffAlternateBars);
    EXPECT_EQ(Wall().m_CutoffLength, 1.0);
    const CExtremeCheck* moment = Governing(CHECK_STEM_MOMENT);
    ASSERT_NE(moment, nullptr);
    EXPECT_FALSE(moment->passed) << "no strength result, no pass";
    EXPECT_EQ(moment->combinationIndex, -1);
    EXPECT_TRUE(m_ui.Messages().empty());
}

} // namespace
