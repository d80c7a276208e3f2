/*
 * Runs the design commands on a wall and checks the bars, embedments, laps and cutoffs they leave,
 * the messages they show and what they return. The structural results come from doubles: a test
 * fills m_script, Calculate has the project make results through the installed factory, and the
 * command then reads those results and asks for fresh calculations on the changed wall. The
 * doubles derive capacity from the wall's current bars, so a search sees the effect of its own
 * changes. They also record how often they were asked and whether the project was suppressed at
 * the time.
 */
#include "model/project/DesignCommands.h"

#include "model/preferences/WallDesignPreferences.h"
#include "model/project/TzqProjectCIP.h"
#include "model/tests/wall/WallFixtures.h"
#include "platform/ui/HeadlessUserInterface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

// Capacities of the doubles follow the bars' area per length of wall.
constexpr double kMomentPerArea = 1.0e6;

// These are indices into the bar size table, not bar numbers: #3 is 0, #5 is 2, #6 is 3, and so
// #10 is 7.
constexpr int kNo3 = 0;
constexpr int kNo5 = 2;
constexpr int kNo6 = 3;

// Serves footing results from two maps keyed by id. An unset ratio reads as -1, below any real
// ratio, so a result without one cannot govern, while an unset design value reads as 0, which asks
// for nothing.
class CFootingDouble : public CProjectFootingResults {
public:
    double GetCheckRatio(int checkId) const override
    {
        const auto found = ratios.find(checkId);
        return found != ratios.end() ? found->second : -1.0;
    }
    double GetDesignValue(int variableId) const override
    {
        const auto found = values.find(variableId);
        return found != values.end() ? found->second : 0.0;
    }

    std::map<int, double> ratios;
    std::map<int, double> values;
};

// A stem whose moment falls linearly to 0 at the stem top, M(y) = -momentSlope (top - y), and
// whose shear does the same from shearSlope top at the base.
class CStemDouble : public CProjectStemResults {
public:
    double GetMaximumMoment() const override { return maximumMoment; }
    double GetMomentNearest(double height) const override { return -momentSlope * (top - height); }
    double GetShearNearest(double height) const override { return shearSlope * (top - height); }
    bool FindHeightForMoment(double moment, double* height) const override
    {
        // Without a slope the moment is 0 at every height, and the division below would have no
        // meaning.
        if (momentSlope == 0.0)
            return false;
        // Solves M(y) = moment for y. With a slope of 100, a top of 48 and a moment of -2800, y is
        // 48 - 28 = 20. A height off the stem counts as not found and leaves the output untouched.
        const double y = top + moment / momentSlope;
        if (y < 0.0 || y > top)
            return false;
        *height = y;
        return true;
    }
    // The capacity is the same at every height and for either value of the flag. Its default of
    // 1.0e9 is so large that it does not limit anything until a test lowers it.
    double GetMomentCapacityAt(double, bool) const override { return momentCapacity; }
    double GetShearCapacityAt(double, bool) const override { return shearCapacity; }
    double GetRequiredBaseDevelopment() const override { return requiredBaseDevelopment; }
    int GetSpliceRequirementCount() const override { return static_cast<int>(splices.size()); }
    // There is no range check here, so the index must be below GetSpliceRequirementCount.
    double GetRequiredSpliceLength(int splice) const override { return splices[static_cast<std::size_t>(splice)]; }

    double maximumMoment = 0.0;
    double top = 48.0;
    double momentSlope = 0.0;
    double shearSlope = 0.0;
    double momentCapacity = 1.0e9;
    double shearCapacity = 1.0e9;
    double requiredBaseDevelopment = 0.0;
    std::vector<double> splices;
};

class CStrengthDouble : public CProjectStrengthResults {
public:
    const CProjectStemResults& GetStemResults() const override { return stem; }
    const CProjectFootingResults& GetHeelResults() const override { return heel; }
    const CProjectFootingResults& GetToeResults() const override { return toe; }

    CStemDouble stem;
    CFootingDouble heel;
    CFootingDouble toe;
};

// What a footing needs: a minimum steel area per length and a factored moment.
struct TFootingNeed {
    double minimumSteel = 0.0;
    double moment = 0.0;
};

// The strength results the doubles serve, what the fresh calculations ask of the wall, and
// what the commands did with them.
struct TDesignScript {
    // The results hand out pointers into this vector. Resizing it can move the elements, so the
    // count is set before results are made and read.
    std::vector<CStrengthDouble> strengths;
    // Index into strengths of the result that governs. A value of -1 means none and is served as a
    // null pointer.
    int momentGoverning = -1;
    int minSteelGoverning = -1;
    TFootingNeed heel;
    TFootingNeed toe;
    double stemNegativeMoment = 0.0;
    double stemPositiveMoment = 0.0;
    double stemMinimumSteel = 0.0;
    bool throwOnCalculation = false;

    // Must be set before a fresh calculation is asked for, because Record reads through it
    // unchecked.
    const CEngineeringProject* project = nullptr;
    int made = 0;
    int freshCalculations = 0;
    int unsuppressedCalculations = 0;
    // Takes one entry for each fresh heel or toe calculation, in the order of the calls, so a test
    // can check which result was used and how many passes were made.
    std::vector<const CProjectStrengthResults*> footingsCalculatedFor;
};

// Steel area per inch of wall, the bar's area over its spacing. A #5 at 10 in gives 0.31 / 10 =
// 0.031 in2/in.
double DoubleAreaPerLength(int size, double spacing)
{
    return GetRebarSize(size).GetArea() / spacing;
}

// Answers from the script at the moment of each call instead of computing anything up front, so a
// need changed after the results were made still takes effect. It keeps only a reference, so the
// script must outlive it.
class CResultsDouble : public CProjectResults {
public:
    explicit CResultsDouble(TDesignScript& script) : m_script(script) {}

    void Calculate(CUserInputsCIP&) override {}
    int GetStrengthResultsCount() const override { return static_cast<int>(m_script.strengths.size()); }
    const CProjectStrengthResults* GetStrengthResults(int index) const override
    {
        return index >= 0 && index < GetStrengthResultsCount() ? &m_script.strengths[static_cast<std::size_t>(index)]
                                                               : nullptr;
    }
    const CProjectStemResults* FindGoverningMomentResults() const override { return Stem(m_script.momentGoverning); }
    const CProjectStemResults* FindGoverningMinSteelResults() const override
    {
        return Stem(m_script.minSteelGoverning);
    }
    std::unique_ptr<CProjectFootingResults> CalculateHeel(const CUserInputsCIP& inputs,
                                                          const CProjectStrengthResults& of) const override
    {
        // The steel area comes from the inputs passed in, so it follows the bars the command has
        // just tried on the wall.
        return Footing(of, m_script.heel, inputs.m_Wall.GetValue(CRetWall::VALUE_HEEL_STEEL_AREA));
    }
    std::unique_ptr<CProjectFootingResults> CalculateToe(const CUserInputsCIP& inputs,
                                                         const CProjectStrengthResults& of) const override
    {
        return Footing(of, m_script.toe, inputs.m_Wall.GetValue(CRetWall::VALUE_TOE_STEEL_AREA));
    }
    TStemFlexureDemands CalculateStemFlexure(const CUserInputsCIP& inputs, const CProjectStemResults&) const override
    {
        Record();
        const CRetWall& wall = inputs.m_Wall;
        const double vertical = DoubleAreaPerLength(wall.m_VerticalBarSize, wall.m_VerticalBarSpacing);
        // With two curtains the second layer resists the positive moment. In the other layouts the
        // vertical bars serve both directions, and raising them raises both capacities.
        const double positive = wall.m_ReinforcementLayout == LAYOUT_TWO_CURTAINS
                                    ? DoubleAreaPerLength(wall.m_SecondLayerBarSize, wall.m_SecondLayerBarSpacing)
                                    : vertical;
        return {{m_script.stemNegativeMoment, vertical * kMomentPerArea},
                {m_script.stemPositiveMoment, positive * kMomentPerArea}};
    }
    TDesignDemand CalculateStemMinSteel(const CUserInputsCIP& inputs, const CProjectStemResults&) const override
    {
        Record();
        const CRetWall& wall = inputs.m_Wall;
        return {m_script.stemMinimumSteel, DoubleAreaPerLength(wall.m_VerticalBarSize, wall.m_VerticalBarSpacing)};
    }

private:
    const CProjectStemResults* Stem(int index) const
    {
        return index >= 0 ? &m_script.strengths[static_cast<std::size_t>(index)].stem : nullptr;
    }
    // Called at the start of each fresh calculation. It counts before it may throw, so a failed
    // calculation is counted too.
    void Record() const
    {
        ++m_script.freshCalculations;
        // The state is sampled during the calculation itself, because by the time the command
        // returns the suppression has been lifted and a lapse could no longer be seen.
        if (!m_script.project->IsSuppressed())
            ++m_script.unsuppressedCalculations;
        if (m_script.throwOnCalculation)
            throw std::runtime_error("no calculation");
    }
    std::unique_ptr<CProjectFootingResults> Footing(const CProjectStrengthResults& of, const TFootingNeed& need,
                                                    double provided) const
    {
        Record();
        m_script.footingsCalculatedFor.push_back(&of);
        auto footing = std::make_unique<CFootingDouble>();
        // Values 35 and 36 are the moment provided and needed, 81 and 82 the steel provided and
        // needed. For #5 at 10 in against a steel need of 0.03, the last pair is 0.031 and 0.03,
        // which passes.
        footing->values = {{35, provided * kMomentPerArea}, {36, need.moment}, {81, provided}, {82, need.minimumSteel}};
        return footing;
    }

    TDesignScript& m_script;
};

class DesignCommandsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetWallDesignPreferences();
        m_script.project = &m_project;
        // The factory is shared by all projects, so a second project made inside a test gets its
        // results from the same script. The lambda captures this fixture, which is why TearDown
        // must remove it before the fixture is gone.
        SetProjectResultsFactory([this] {
            ++m_script.made;
            return std::make_unique<CResultsDouble>(m_script);
        });
    }
    void TearDown() override { SetProjectResultsFactory({}); }

    // Strength results, the first of them governing the footing and the stem.
    void AddStrengthResults(int count)
    {
        m_script.strengths.resize(static_cast<std::size_t>(count));
        for (CStrengthDouble& strength : m_script.strengths) {
            // Ratios above 0 are needed for the footing to be sized at all. The heel is ranked by
            // check 201, the toe by check 101.
            strength.heel.ratios[201] = 0.5;
            strength.toe.ratios[101] = 0.5;
            // The height is copied now, so a stem reshaped after this call does not move the top
            // of the double.
            strength.stem.top = Wall().GetStemHeight();
        }
        m_script.momentGoverning = 0;
        m_script.minSteelGoverning = 0;
    }
    // Results made now are the ones the command reads.
    void Calculate() { m_project.Recalculate(); }
    CRetWall& Wall() { return m_project.GetInputs().m_Wall; }
    std::vector<CString> MessageTexts() const
    {
        std::vector<CString> texts;
        for (const auto& message : m_ui.Messages())
            texts.push_back(message.text);
        return texts;
    }
    // Nothing was calculated while unsuppressed, no results were made during the command, and
    // the flag is down again.
    void ExpectSuppressedThroughout(int madeBefore)
    {
        // This counter is not cleared between the cases of a table, so one unsuppressed
        // calculation fails every later check in the same test as well.
        EXPECT_EQ(m_script.unsuppressedCalculations, 0);
        EXPECT_EQ(m_script.made, madeBefore);
        EXPECT_FALSE(m_project.IsSuppressed());
    }

    CScopedHeadlessUserInterface m_ui;
    // Declared ahead of the project, and so destroyed after it, because the results made by the
    // factory refer to the script.
    TDesignScript m_script;
    CTzqProjectCIP m_project;
};

const char* const kFootingNote = "Note:  The heel and/or toe could not be reinforced enough to satisfy flexure. \n"
                                 "This usually means that the footing thickness needs to be increased.";

TEST_F(DesignCommandsTest, FootingBarsEndAtTheLeastPermittedAreaThatPasses)
{
    // Hand search of the default bars (#5-#10 at 3, 4, 6, 8, 9, 10, 12, 15, 18 in), in in2/in:
    // 0.03 -> #5 at 10 (0.0310; #6 at 15 gives 0.0293, #7 at 18 0.0333); 0.02 -> #5 at 15
    // (0.0207; #6 at 18 gives 0.0244); 0.045 -> #6 at 9 (0.0489; #6 at 10 gives 0.0440,
    // #7 at 12 0.0500); nothing reaches 0.5 (#10 at 3 gives 0.4233).
    struct TCase {
        TFootingNeed need;
        int size;
        double spacing;
        bool note;
    } cases[] = {
        {{0.0, 0.0}, kNo3, 18.0, false},
        {{0.03, 0.0}, kNo5, 10.0, false},
        {{0.0, 0.02 * kMomentPerArea}, kNo5, 15.0, false},
        {{0.045, 0.01 * kMomentPerArea}, kNo6, 9.0, false},
        {{0.5, 0.0}, 7, 3.0, true},
    };
    AddStrengthResults(1);
    // The cases share one wall, so each starts from the bars the last one left. Going from #5 at
    // 10 back to #5 at 15 shows that the search begins anew and does not only add steel. In the
    // fourth case the steel need of 0.045 outweighs the moment's 0.01.
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.need.minimumSteel << " in2/in, " << c.need.moment << " lb-in/in");
        m_script.heel = c.need;
        m_script.toe = c.need;
        Calculate();
        // Taken after Calculate, so that only results made by the command itself would change the
        // count.
        const int made = m_script.made;
        m_ui.Clear();
        EXPECT_TRUE(ChooseFootingReinforcement(Wall(), m_project));
        EXPECT_EQ(Wall().m_HeelBarSize, c.size);
        EXPECT_DOUBLE_EQ(Wall().m_HeelBarSpacing, c.spacing);
        EXPECT_EQ(Wall().m_ToeBarSize, c.size);
        EXPECT_DOUBLE_EQ(Wall().m_ToeBarSpacing, c.spacing);
        // Heel and toe both fail in the last case, yet a single note covers them. The command
        // returns true there as well and leaves the heaviest bars, #10 at 3 in, on the wall.
        EXPECT_EQ(MessageTexts(), c.note ? std::vector<CString>{kFootingNote} : std::vector<CString>{});
        ExpectSuppressedThroughout(made);
    }
}

TEST_F(DesignCommandsTest, TheFootingIsSizedUnderTheLargestMomentRatio)
{
    AddStrengthResults(3);
    m_script.strengths[0].heel.ratios[201] = 0.4;
    m_script.strengths[1].heel.ratios[201] = 0.9;
    m_script.strengths[2].heel.ratios[201] = 0.9;
    m_script.strengths[0].toe.ratios[101] = 0.7;
    m_script.strengths[1].toe.ratios[101] = 0.0;
    // With no ratio stored the double answers -1, so the third result cannot govern the toe.
    m_script.strengths[2].toe.ratios.clear();
    Calculate();
    // The needs are 0 here, so the least bars pass at once and each side takes one calculation.
    // That makes the recorded list exactly one heel and one toe entry.
    ChooseFootingReinforcement(Wall(), m_project);
    // The first of equal heel ratios, then the toe's.
    EXPECT_EQ(m_script.footingsCalculatedFor,
              (std::vector<const CProjectStrengthResults*>{&m_script.strengths[1], &m_script.strengths[0]}));

    // No ratio above 0, or no results: the bars are reset and nothing is sized.
    for (CStrengthDouble& strength : m_script.strengths) {
        strength.heel.ratios[201] = 0.0;
        strength.toe.ratios[101] = -1.0;
    }
    // This need would lead to #5 at 10 if the heel were sized, so finding #3 at 18 below proves
    // that the sizing was skipped.
    m_script.heel.minimumSteel = 0.03;
    m_script.footingsCalculatedFor.clear();
    Calculate();
    EXPECT_TRUE(ChooseFootingReinforcement(Wall(), m_project));
    EXPECT_TRUE(m_script.footingsCalculatedFor.empty());
    EXPECT_EQ(Wall().m_HeelBarSize, kNo3);
    EXPECT_DOUBLE_EQ(Wall().m_HeelBarSpacing, 18.0);

    // This project has never been recalculated, so the command finds no results. The #6 set here
    // must still go back to #3.
    CTzqProjectCIP uncalculated;
    uncalculated.GetInputs().m_Wall.m_ToeBarSize = kNo6;
    EXPECT_TRUE(ChooseFootingReinforcement(uncalculated.GetInputs().m_Wall, uncalculated));
    EXPECT_EQ(uncalculated.GetInputs().m_Wall.m_ToeBarSize, kNo3);
}

TEST_F(DesignCommandsTest, AToeOfHookedStemBarsFailsAfterOnePass)
{
    // The toe's steel is the stem's, which the toe sizing never changes.
    AddStrengthResults(1);
    Wall().m_ToeBarEmbedment = TOE_BARS_HOOK_INTO_STEM;
    // The field is written directly, so the wall has to be told of the change, as it would be
    // after an edit on its page.
    Wall().HandlePropertyChange(CRetWall::ITEM_TOE_BAR_EMBEDMENT);
    const int stemBars = Wall().m_VerticalBarSize;
    // More than even #10 at 3 in would give (0.4233), so the toe cannot pass. The heel needs
    // nothing and passes on its first calculation, which leaves the toe as the only possible
    // source of further passes.
    m_script.toe.minimumSteel = 1.0;
    Calculate();
    EXPECT_TRUE(ChooseFootingReinforcement(Wall(), m_project));
    EXPECT_EQ(m_script.footingsCalculatedFor.size(), 2u) << "one heel, one toe";
    EXPECT_EQ(MessageTexts(), std::vector<CString>{kFootingNote});
    EXPECT_EQ(Wall().m_VerticalBarSize, stemBars);
}

TEST_F(DesignCommandsTest, AFailedCalculationStillLiftsTheSuppression)
{
    AddStrengthResults(1);
    // Making the results does not throw, since the double's Calculate is empty. The exception
    // comes from the first fresh calculation, inside the command and while the project is
    // suppressed.
    m_script.throwOnCalculation = true;
    Calculate();
    EXPECT_THROW(ChooseFootingReinforcement(Wall(), m_project), std::runtime_error);
    EXPECT_FALSE(m_project.IsSuppressed());
}

TEST_F(DesignCommandsTest, StemLayoutFollowsThicknessAndReverseBending)
{
    struct TCase {
        double topThickness;
        double maximumMoment;
        int layout;
    } cases[] = {
        {10.0, 0.0, LAYOUT_SINGLE_CURTAIN},
        {10.0, 500.0, LAYOUT_CENTERED_CURTAIN},
        {10.5, 0.0, LAYOUT_TWO_CURTAINS},
    };
    AddStrengthResults(2);
    // A top of exactly 10 in still takes one curtain, and 10.5 in takes two. With one curtain, a
    // positive maximum moment moves the bars to the center.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.topThickness);
        Wall().m_StemTopThickness = c.topThickness;
        // Set to a size the command would not choose here, so that it shows whether the second
        // layer was reset. Only the layout with two curtains touches it.
        Wall().m_SecondLayerBarSize = kNo6;
        // The moment is put on the second result although the first one governs, so the command
        // must look for reverse bending beyond the governing result.
        m_script.strengths[1].stem.maximumMoment = c.maximumMoment;
        Calculate();
        EXPECT_EQ(ChooseStemReinforcement(Wall(), m_project), STEM_DESIGN_DONE);
        EXPECT_EQ(Wall().m_ReinforcementLayout, c.layout);
        EXPECT_EQ(Wall().m_VerticalBarSize, kNo3);
        EXPECT_DOUBLE_EQ(Wall().m_VerticalBarSpacing, 18.0);
        EXPECT_EQ(Wall().m_SecondLayerBarSize, c.layout == LAYOUT_TWO_CURTAINS ? kNo3 : kNo6);
    }
}

TEST_F(DesignCommandsTest, StemBarsAreRaisedForEachFaceAndTheDowelsFollow)
{
    // Two curtains with reverse bending: the negative moment needs 0.03 in2/in of the vertical
    // bars (#5 at 10), the positive 0.02 of the second layer (#5 at 15), by the hand search
    // of the footing test.
    AddStrengthResults(1);
    // Thicker than 10 in, which brings the second curtain. The positive maximum moment set below
    // is what marks reverse bending.
    Wall().m_StemTopThickness = 12.0;
    Wall().m_LapWithDowels = TRUE;
    m_script.strengths[0].stem.maximumMoment = 100.0;
    // A moment of 30,000 against 0.031 * 1.0e6 = 31,000 for #5 at 10 in. The second layer needs
    // 20,000 and gets about 20,700 from #5 at 15.
    m_script.stemNegativeMoment = 0.03 * kMomentPerArea;
    m_script.stemPositiveMoment = 0.02 * kMomentPerArea;
    Calculate();
    const int made = m_script.made;
    EXPECT_EQ(ChooseStemReinforcement(Wall(), m_project), STEM_DESIGN_DONE);
    EXPECT_EQ(Wall().m_VerticalBarSize, kNo5);
    EXPECT_DOUBLE_EQ(Wall().m_VerticalBarSpacing, 10.0);
    EXPECT_EQ(Wall().m_SecondLayerBarSize, kNo5);
    EXPECT_DOUBLE_EQ(Wall().m_SecondLayerBarSpacing, 15.0);
    // The dowels take the size found for the vertical bars, although no demand was scripted for
    // them.
    EXPECT_EQ(Wall().m_DowelBarSize, kNo5);
    EXPECT_TRUE(m_ui.Messages().empty());
    ExpectSuppressedThroughout(made);
}

TEST_F(DesignCommandsTest, StemSizingThatCannotPassSaysWhy)
{
    const CString flexure = "Note:  The stem could not be reinforced enough to satisfy flexure. \n"
                            "This usually means that the stem thickness needs to be increased.";
    const CString minimumSteel = "Note:  The stem could not be reinforced enough to satisfy minimum steel. \n"
                                 "This may mean that the stem thickness needs to be decreased.";
    struct TCase {
        double moment;
        double steel;
        std::vector<CString> messages;
    } cases[] = {
        {1.0e9, 0.0, {flexure}},
        {0.0, 0.5, {minimumSteel}},
        {0.03 * kMomentPerArea, 0.045, {}},
    };
    AddStrengthResults(1);
    // The heaviest bars reach 0.4233 in2/in, or a moment of 423,300, so 1.0e9 fails flexure and
    // 0.5 fails minimum steel. In the third case #5 at 10 satisfies the moment, but its 0.031 is
    // short of 0.045, so the search goes on to #6 at 9 with 0.0489.
    for (const TCase& c : cases) {
        m_script.stemNegativeMoment = c.moment;
        m_script.stemMinimumSteel = c.steel;
        Calculate();
        m_ui.Clear();
        ChooseStemReinforcement(Wall(), m_project);
        EXPECT_EQ(MessageTexts(), c.messages) << c.moment;
    }
    // The last case: minimum steel rules over the moment's #5 at 10.
    EXPECT_EQ(Wall().m_VerticalBarSize, kNo6);
    EXPECT_DOUBLE_EQ(Wall().m_VerticalBarSpacing, 9.0);
}

TEST_F(DesignCommandsTest, AMultiSectionStemIsMadeSingleOnlyWhenTheUserAgrees)
{
    AddStrengthResults(1);
    MakeSectionStem(Wall(), 16.0, 12.0, 8.0);
    Calculate();
    const int made = m_script.made;
    // The answer must be queued before the command runs, because the command asks its question
    // during the call.
    m_ui.QueueAnswer(IDNO);
    EXPECT_EQ(ChooseStemReinforcement(Wall(), m_project), STEM_DESIGN_DECLINED);
    EXPECT_EQ(Wall().m_StemType, STEM_MULTI_SECTION);
    EXPECT_EQ(m_script.made, made) << "nothing recalculated";
    ASSERT_EQ(m_ui.Messages().size(), 1u);
    EXPECT_EQ(m_ui.Messages()[0].type, MB_YESNO);

    m_ui.QueueAnswer(IDYES);
    // Set after the last Calculate and still effective, since the doubles read the script when
    // they are asked.
    m_script.stemNegativeMoment = 0.03 * kMomentPerArea;
    EXPECT_EQ(ChooseStemReinforcement(Wall(), m_project), STEM_DESIGN_DONE);
    EXPECT_EQ(Wall().m_StemType, STEM_SINGLE);
    // Fresh calculations do not go through the factory, so the one added result is the
    // recalculation after the stem became single.
    EXPECT_EQ(m_script.made, made + 1) << "recalculated at the switch, before the sizing";
    EXPECT_EQ(Wall().m_VerticalBarSize, kNo5);
}

TEST_F(DesignCommandsTest, StemEmbedmentIntoTheFootingReachesWholeInches)
{
    // Hooked bars have the footing less the toe cover: 12 - 3 = 9 in; 10.5 needed gives a
    // footing of ceil(12 + 1.5) = 14 in.
    struct TCase {
        int embedment;
        double required;
        double barLd;
        double footingThickness;
        bool changed;
    } cases[] = {
        {STEM_BARS_STRAIGHT, 17.2, 18.0, 12.0, true},
        {STEM_BARS_STRAIGHT, 17.0, 17.0, 12.0, true},
        {STEM_BARS_STRAIGHT, 11.0, 12.0, 12.0, false},
        {STEM_BARS_HOOK_INTO_HEEL, 10.5, 12.0, 14.0, true},
        {STEM_BARS_HOOK_INTO_HEEL, 9.0, 12.0, 12.0, false},
    };
    AddStrengthResults(1);
    // Straight bars are lengthened themselves, from 12 to 18 in for 17.2, while hooked bars get a
    // thicker footing. A need equal to what is there, 9 in for the hook, counts as met and changes
    // nothing.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.required);
        CRetWall& wall = Wall();
        wall.m_VerticalBarEmbedment = c.embedment;
        // The command may alter both lengths, so they are put back to 12 in for each case. The
        // handler runs after all three fields are set.
        wall.m_VerticalBarLd = 12.0;
        wall.m_FootingThickness = 12.0;
        wall.HandlePropertyChange(CRetWall::ITEM_VERTICAL_BAR_EMBEDMENT);
        m_script.strengths[0].stem.requiredBaseDevelopment = c.required;
        Calculate();
        const int made = m_script.made;
        EXPECT_EQ(SetAllEmbedmentLengths(m_project), c.changed);
        EXPECT_DOUBLE_EQ(wall.m_VerticalBarLd, c.barLd);
        EXPECT_DOUBLE_EQ(wall.m_FootingThickness, c.footingThickness);
        ExpectSuppressedThroughout(made);
    }
}

TEST_F(DesignCommandsTest, FootingBarsThatLackDevelopmentTakeTheNextEmbedment)
{
    const CString hookNote = "Note:  Heel bar development is insufficient even with hook.  You must \n"
                             "manually try to achieve development, for example by increasing toe length \n"
                             "or stem base thickness, or by decreasing bar size.";
    struct TCase {
        int heelEmbedment;
        int toeEmbedment;
        int heelAfter;
        int toeAfter;
        std::vector<CString> messages;
    } cases[] = {
        {HEEL_BARS_FOOTING_WIDTH, TOE_BARS_FOOTING_WIDTH, HEEL_BARS_HOOK_DOWN, TOE_BARS_HOOK_INTO_STEM, {}},
        {HEEL_BARS_HOOK_DOWN, TOE_BARS_HOOK_INTO_STEM, HEEL_BARS_HOOK_DOWN, TOE_BARS_FOOTING_WIDTH, {hookNote}},
        {HEEL_BARS_SPECIFIED_LD, TOE_BARS_SPECIFIED_LD, HEEL_BARS_SPECIFIED_LD, TOE_BARS_SPECIFIED_LD, {}},
    };
    AddStrengthResults(1);
    // A heel that falls short gets a hook, and one that already has a hook keeps it and brings the
    // note. The toe switches between footing width and hooking into the stem. Bars with a
    // specified length keep their embedment and are lengthened instead.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.heelEmbedment);
        CRetWall& wall = Wall();
        wall.m_HeelBarEmbedment = c.heelEmbedment;
        wall.HandlePropertyChange(CRetWall::ITEM_HEEL_BAR_EMBEDMENT);
        wall.m_ToeBarEmbedment = c.toeEmbedment;
        wall.HandlePropertyChange(CRetWall::ITEM_TOE_BAR_EMBEDMENT);
        // The need is built on what the wall offers under the embedment just set, so it has to be
        // read after both handlers have run. The heel then lacks 5.2 in and the toe 0.5 in.
        const double heelRequired = wall.GetValue(CRetWall::VALUE_HEEL_AVAILABLE_DEVELOPMENT) + 5.2;
        const double toeRequired = wall.GetValue(CRetWall::VALUE_TOE_AVAILABLE_DEVELOPMENT) + 0.5;
        m_script.strengths[0].heel.values[112] = heelRequired;
        m_script.strengths[0].toe.values[112] = toeRequired;
        Calculate();
        m_ui.Clear();
        // True even where the heel can do no better, because the toe still changes in that case.
        EXPECT_TRUE(SetAllEmbedmentLengths(m_project));
        EXPECT_EQ(wall.m_HeelBarEmbedment, c.heelAfter);
        EXPECT_EQ(wall.m_ToeBarEmbedment, c.toeAfter);
        EXPECT_EQ(MessageTexts(), c.messages);
        if (c.heelEmbedment == HEEL_BARS_SPECIFIED_LD) {
            // Specified lengths are raised to whole inches, as the straight stem bars are.
            EXPECT_DOUBLE_EQ(wall.m_HeelBarLd, std::ceil(heelRequired));
            EXPECT_DOUBLE_EQ(wall.m_ToeBarLd, std::ceil(toeRequired));
        }
    }
}

TEST_F(DesignCommandsTest, EmbedmentsNeedAStrengthResult)
{
    // Results exist after this, but their list of strength results is empty, because
    // AddStrengthResults was not called. Both commands must then leave the wall alone and return
    // false.
    Calculate();
    Wall().m_VerticalBarEmbedment = STEM_BARS_STRAIGHT;
    EXPECT_FALSE(SetAllEmbedmentLengths(m_project));
    EXPECT_FALSE(SetAllLapSpliceLengths(m_project));
    EXPECT_FALSE(Wall().m_LapWithDowels);
    EXPECT_DOUBLE_EQ(Wall().m_VerticalBarLd, 12.0);
}

TEST_F(DesignCommandsTest, ASingleStemGetsDowelsAndTheLapAsRequired)
{
    AddStrengthResults(1);
    Calculate();
    EXPECT_TRUE(SetAllLapSpliceLengths(m_project));
    EXPECT_TRUE(Wall().m_LapWithDowels);
    // With no splice requirement in the results the dowels are still switched on, and the lap
    // becomes 1 in.
    EXPECT_DOUBLE_EQ(Wall().m_LapLength, 1.0);

    m_script.strengths[0].stem.splices = {30.4};
    Calculate();
    const int made = m_script.made;
    EXPECT_TRUE(SetAllLapSpliceLengths(m_project));
    // The lap of a single stem is not rounded up, unlike the joint laps of a stem in sections,
    // where 50.2 becomes 51.
    EXPECT_DOUBLE_EQ(Wall().m_LapLength, 30.4) << "taken as given";
    ExpectSuppressedThroughout(made);
    Calculate();
    EXPECT_FALSE(SetAllLapSpliceLengths(m_project)) << "long enough already";
}

TEST_F(DesignCommandsTest, AJointLapThatWouldLeaveTheWallIsRefused)
{
    // Three 40 in sections 16, 12 and 8 thick with laps 36 below the upper two: both joints lap
    // downward, the lower at 40 in, the upper at 80 in.
    AddStrengthResults(1);
    MakeSectionStem(Wall(), 16.0, 12.0, 8.0);
    // The requirements run from the lower joint up, so the first belongs to piece 1 and the second
    // to piece 2. The lower bars have 40 in beneath them, so 41 is refused and 36 stays. The upper
    // have 80 in, so 50.2 is taken and rounded up to 51.
    m_script.strengths[0].stem.splices = {41.0, 50.2};
    Calculate();
    // One lengthened lap is enough for true, even though the other was refused with a message.
    EXPECT_TRUE(SetAllLapSpliceLengths(m_project));
    EXPECT_DOUBLE_EQ(Wall().GetStemPiece(1)->m_EmbedmentBelow, 36.0) << "41 reaches below the footing top";
    EXPECT_DOUBLE_EQ(Wall().GetStemPiece(2)->m_EmbedmentBelow, 51.0);
    EXPECT_EQ(MessageTexts(), std::vector<CString>{"At least one splice was not lengthened because the required\n"
                                                   "lap distance was so long that the bars would extend out of\n"
                                                   "the wall.  You may need to go to a smaller bar size, since\n"
                                                   "splice length is a function of bar diameter."});

    CTzqProjectCIP oneSection;
    CRetWall& wall = oneSection.GetInputs().m_Wall;
    // This project gets the same scripted results, with their two splice requirements, so false
    // here comes from the wall: a single section has no joint to lap.
    SetStemSections(wall, {{48.0, 12.0}});
    oneSection.Recalculate();
    EXPECT_FALSE(SetAllLapSpliceLengths(oneSection));
}

// The default stem (#7 bars: 12 db = 10.5 in, more than d = 10 - 2 - 0.4375) under a moment
// that reaches the capacity at 20 in: the cut bars must reach 30.5 in, so the cutoff climbs in
// whole inches from 1 to 31; reaching the capacity 8 in below the top, it stops at the top.
TEST_F(DesignCommandsTest, TheCutoffClimbsInWholeInchesUpToTheStemTop)
{
    AddStrengthResults(2);
    const double top = Wall().GetStemHeight();
    // Keeps the first case clear of the stem top, so that its 31 in comes from the climb and not
    // from the limit.
    ASSERT_GT(top, 40.0);
    struct TCase {
        double capacityHeight;
        double cutoff;
    } cases[] = {
        {20.0, 31.0},
        {top - 8.0, top},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.capacityHeight);
        // Switched off again for each case, so that the second does not start from the cutoff the
        // first one left.
        Wall().m_CutOffAlternateBars = FALSE;
        for (CStrengthDouble& strength : m_script.strengths) {
            strength.stem.momentSlope = 100.0;
            // Makes the moment equal the capacity exactly at capacityHeight, since M is 100 times
            // the distance to the top. In the second case top - 8 + 10.5 would lie 2.5 in above
            // the stem, so the cutoff is held at the top.
            strength.stem.momentCapacity = 100.0 * (top - c.capacityHeight);
        }
        // The other result needs less.
        m_script.strengths[1].stem.momentCapacity = 100.0 * (top - 10.0);
        Calculate();
        const int made = m_script.made;
        EXPECT_TRUE(SetBarCutoffLengths(Wall(), m_project));
        EXPECT_TRUE(Wall().m_CutOffAlternateBars);
        EXPECT_DOUBLE_EQ(Wall().m_CutoffLength, c.cutoff);
        ExpectSuppressedThroughout(made);
    }
}

TEST_F(DesignCommandsTest, TheCutoffRisesOutOfHighShear)
{
    // V = 10 (top - y) is at most 2/3 of 300 from 20 in below the top.
    AddStrengthResults(1);
    CStemDouble& stem = m_script.strengths[0].stem;
    // The moment slope stays 0, so no height is found for a moment and shear alone drives the
    // cutoff. Two thirds of 300 is 200, and 10 (top - y) falls to 200 at 20 in below the top.
    stem.shearSlope = 10.0;
    stem.shearCapacity = 300.0;
    Wall().m_CutOffAlternateBars = TRUE;
    Wall().m_CutoffLength = 12.5;
    Calculate();
    EXPECT_TRUE(SetBarCutoffLengths(Wall(), m_project));
    EXPECT_DOUBLE_EQ(Wall().m_CutoffLength, Wall().GetStemHeight() - 20.0);
    Calculate();
    // A second run on the raised cutoff finds nothing left to change.
    EXPECT_FALSE(SetBarCutoffLengths(Wall(), m_project));
}

TEST_F(DesignCommandsTest, AStemOfSectionsWithoutCutoffKeepsIt)
{
    AddStrengthResults(1);
    MakeSectionStem(Wall(), 16.0, 12.0, 8.0);
    // A shear far above this capacity would push the cutoff up if it were checked. The unchanged
    // 36 in shows that a stem in sections with the cutoff off is passed over, while a single stem
    // has its cutoff switched on.
    m_script.strengths[0].stem.shearSlope = 10.0;
    m_script.strengths[0].stem.shearCapacity = 1.0;
    Calculate();
    EXPECT_FALSE(SetBarCutoffLengths(Wall(), m_project));
    EXPECT_FALSE(Wall().m_CutOffAlternateBars);
    EXPECT_DOUBLE_EQ(Wall().m_CutoffLength, 36.0);

    // With the cutoff on, a stem lacking a section makes no member to measure against.
    Wall().m_CutOffAlternateBars = TRUE;
    Wall().m_StemSections.DeleteAt(2);
    Calculate();
    EXPECT_FALSE(SetBarCutoffLengths(Wall(), m_project));
    EXPECT_DOUBLE_EQ(Wall().m_CutoffLength, 36.0);

    // Without any results the command returns false and does not switch the cutoff on.
    CTzqProjectCIP uncalculated;
    EXPECT_FALSE(SetBarCutoffLengths(uncalculated.GetInputs().m_Wall, uncalculated));
    EXPECT_FALSE(uncalculated.GetInputs().m_Wall.m_CutOffAlternateBars);
}

TEST(DesignCommandTable, IdsMenuTextsAndPrompts)
{
    // A fatal check, because the lines below index the table up to entry 5.
    ASSERT_EQ(std::size(kDesignCommands), 6u);
    EXPECT_EQ(kDesignCommands[0].id, 319u);
    EXPECT_STREQ(kDesignCommands[1].menuText, "Choose S&tem Reinforcement");
    // The prompt holds the same text twice, split by a line break, and both halves have to be kept
    // in step when it is reworded.
    EXPECT_STREQ(kDesignCommands[2].prompt, "Position Key to Embed Stem Bars\nPosition Key to Embed Stem Bars");
    EXPECT_EQ(kDesignCommands[5].id, 324u);
    EXPECT_STREQ(kDesignCommands[5].menuText, "Set Bar &Cutoff Lengths");
}

} // namespace
