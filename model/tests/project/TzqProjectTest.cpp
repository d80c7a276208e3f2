/*
 * Tests when a project recalculates, what it tells its observers, and how it is cloned, stored and
 * read from the older layout. The fixture replaces the real results with scripted ones through the
 * results factory; these count their calculations and can fail or edit an input on request. Most
 * tests change a value with EditKh, which notifies as an edit would, and then look at the hint
 * log, the counters and the messages.
 */
#include "model/project/OlderProjectLayout.h"
#include "model/project/TzqProjectCIP.h"
#include "model/tests/project/OlderProjectWriter.h"
#include "model/tests/wall/WallTestSupport.h"

#include "framework/project/LoadingProjects.h"
#include "framework/util/AutoRestoreValue.h"
#include "model/criteria/SizingCriteria.h"
#include "platform/mfc/File.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "testsupport/ArchiveBytes.h"
#include "testsupport/HintLog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace {

using THints = std::vector<std::pair<int, int>>;

// What the scripted results do when they calculate, and what they saw.
struct TResultsScript {
    // Counts the results objects the factory has handed out, apart from how often they calculated.
    int made = 0;
    int calculations = 0;
    bool fail = false;
    // An input the calculation edits, as a calculation that changes the wall would.
    bool editsAnInput = false;
};

// Stands in for the real calculation. It holds a reference to the fixture's script, so a test can
// change the behaviour after the results exist and read the counters at any time.
class CScriptedResults : public CProjectResults {
public:
    explicit CScriptedResults(TResultsScript& script) : m_script(script) {}
    void Calculate(CUserInputsCIP& inputs) override
    {
        // Counted before anything can throw, so a failed calculation counts as well.
        ++m_script.calculations;
        if (m_script.editsAnInput)
            EditField(inputs.m_Wall, inputs.m_Wall.m_ToeLength, inputs.m_Wall.m_ToeLength + 1.0, 7);
        if (m_script.fail)
            throw std::runtime_error("the toe cannot carry its load");
    }

private:
    TResultsScript& m_script;
};

// Installs scripted results for the test and removes them afterwards.
class TzqProjectTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The factory captures the fixture, so TearDown must take it out again before the fixture
        // is destroyed.
        SetProjectResultsFactory([this] {
            ++m_script.made;
            return std::make_unique<CScriptedResults>(m_script);
        });
    }
    void TearDown() override { SetProjectResultsFactory({}); }

    // Edits the first load case with its change notice, the trigger for a calculation in these
    // tests.
    void EditKh(CTzqProjectCIP& project, double kh)
    {
        CLoadSet& loadSet = *project.GetInputs().GetFirstLoadSet();
        EditField(loadSet, loadSet.m_Kh, kh, 40);
    }

    TResultsScript m_script;
    CScopedHeadlessUserInterface m_ui;
};

} // namespace

// An edit first passes on the modified input, then calculates, then announces the new results.
// Observers can rely on that order.
TEST_F(TzqProjectTest, AnEditCalculatesOnceBetweenItsNotifications)
{
    CTzqProjectCIP project;
    CHintLog log;
    project.Attach(&log);
    EXPECT_EQ(project.GetResults(), nullptr) << "no calculation yet";
    EditKh(project, 0.3);
    EXPECT_EQ(log.m_heard, (THints{{HINT_INPUT_MODIFIED, 0}, {HINT_RESULTS_RECALCULATED, 0}}));
    EXPECT_EQ(m_script.calculations, 1);
    EXPECT_NE(project.GetResults(), nullptr);

    m_script.editsAnInput = true;
    EditKh(project, 0.4);
    // The counter goes from 1 to 2 and not to 3, although the calculation itself edited the toe.
    EXPECT_EQ(m_script.calculations, 2) << "the calculation's own edit starts no second one";
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(TzqProjectTest, WithCalculationOffEditsArePassedOnAndNothingIsCalculated)
{
    CTzqProjectCIP project;
    CHintLog log;
    project.Attach(&log);
    {
        // Sets the global flag for this block and puts the old value back at its end, also if the
        // block is left early.
        CAutoRestoreValue<BYTE> loading(g_bLoadingProjects, 1);
        EditKh(project, 0.3);
    }
    EXPECT_EQ(log.m_heard, (THints{{HINT_INPUT_MODIFIED, 0}}));
    // Not even a results object is made while projects are loading.
    EXPECT_EQ(m_script.made, 0);
    EXPECT_EQ(project.GetResults(), nullptr);
}

// After a failure the old results are gone, because they no longer match the inputs, and the
// failure is shown once. The project is not stuck: the next edit calculates again.
TEST_F(TzqProjectTest, AFailedCalculationLeavesNoResultsAndTheNextEditCalculates)
{
    CTzqProjectCIP project;
    project.SetName("North wall");
    EditKh(project, 0.3);
    ASSERT_NE(project.GetResults(), nullptr);

    m_script.fail = true;
    EditKh(project, 0.35);
    EXPECT_EQ(project.GetResults(), nullptr);
    ASSERT_EQ(m_ui.Messages().size(), 1u);
    // Find returns -1 when the text is absent, so the exception's own words must appear in the
    // message.
    EXPECT_NE(m_ui.Messages()[0].text.Find("the toe cannot carry its load"), -1);

    m_script.fail = false;
    EditKh(project, 0.4);
    EXPECT_NE(project.GetResults(), nullptr);
    EXPECT_EQ(m_ui.Messages().size(), 1u);
}

TEST_F(TzqProjectTest, TheNameIsTheTitleAndTheConditionsFollowTheFirstLoadCase)
{
    CTzqProjectCIP project;
    project.SetName("South wall");
    EXPECT_EQ(project.GetInputs().m_ProjectInfo.m_Title, "South wall");
    EXPECT_EQ(project.GetName(), "South wall");

    CTzqConditions* conditions = project.GetConditions();
    EXPECT_EQ(conditions->GetLoadSet(), project.GetInputs().GetFirstLoadSet());
    CUserInputsCIP& inputs = project.GetInputs();
    CLoadSet* second = inputs.AddLoadSet("Second");
    // RemoveAt takes the load case out of the collection without deleting it, so the pointer here
    // takes over ownership.
    const std::unique_ptr<CLoadSet> first(inputs.GetFirstLoadSet());
    inputs.m_LoadSets.RemoveAt(0);
    // Asking again returns the same object but brings it up to date, so it now refers to the load
    // case that moved to the front.
    EXPECT_EQ(project.GetConditions(), conditions);
    EXPECT_EQ(conditions->GetLoadSet(), second);
}

TEST_F(TzqProjectTest, ACloneHasInputsOfItsOwn)
{
    CTzqProjectCIP project;
    project.GetInputs().AddLoadSet("Seismic");
    project.GetInputs().m_Wall.m_ToeLength = 30.0;
    // Building the original may have calculated, so the counter restarts to measure the cloning
    // alone.
    m_script.calculations = 0;
    const std::unique_ptr<CProject> clone = project.Clone();
    auto& copy = dynamic_cast<CTzqProjectCIP&>(*clone);
    CUserInputsCIP& inputs = copy.GetInputs();
    EXPECT_EQ(inputs.m_Wall.m_ToeLength, 30.0);
    // The default load case and the added one.
    ASSERT_EQ(inputs.m_LoadSets.GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        // The copied load cases must point into the clone. Pointers to the original's wall or
        // criteria would tie the two together and dangle once the original is gone.
        EXPECT_EQ(inputs.m_LoadSets[i]->m_Wall, &inputs.m_Wall);
        EXPECT_EQ(inputs.m_LoadSets[i]->m_Criteria, &inputs.m_Criteria);
    }
    EXPECT_EQ(m_script.calculations, 0);
    EditKh(copy, 0.25);
    EXPECT_EQ(m_script.calculations, 1) << "the clone hears its own inputs";
    // The edit gave the clone 0.25; the original still has the 0.2 it started with.
    EXPECT_EQ(project.GetInputs().GetFirstLoadSet()->m_Kh, 0.2);
}

TEST_F(TzqProjectTest, TheRecordIsTheVersionAndTheInputs)
{
    CTzqProjectCIP project;
    project.SetName("Stored");
    Bytes expected;
    AppendBytes(expected, DWORD(1));
    const Bytes inputs = StoreBytes(project.GetInputs());
    expected.insert(expected.end(), inputs.begin(), inputs.end());
    const Bytes stored = StoreBytes(project);
    EXPECT_EQ(stored, expected);

    CTzqProjectCIP read;
    LoadBytes(read, stored);
    EXPECT_EQ(read.GetName(), "Stored");
    // Results are not part of the record, and loading does not calculate them.
    EXPECT_EQ(read.GetResults(), nullptr);
    EXPECT_EQ(StoreBytes(read), stored);

    Bytes version2 = stored;
    // The low byte of the leading version number, so the record claims version 2.
    version2[0] = 2;
    EXPECT_EQ(LoadCause(read, version2), CArchiveException::badSchema);
}

namespace {

// Reads one project the way an older file needs it and hands ownership to the caller. The layout
// flag is global and is restored on return or on an exception, so later reads use the present
// layout.
std::unique_ptr<CTzqProjectCIP> ReadOlderProject(const Bytes& bytes)
{
    CAutoRestoreValue<BYTE> older(g_bOlderProjectLayout, 1);
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    // The stream names the class CProject; the alias makes the archive create a CTzqProjectCIP for
    // that name.
    ar.SetClassAlias("CProject", RUNTIME_CLASS(CTzqProjectCIP));
    return std::unique_ptr<CTzqProjectCIP>(static_cast<CTzqProjectCIP*>(ar.ReadObject(RUNTIME_CLASS(CTzqProjectCIP))));
}

} // namespace

// Each expected value was set by COlderProjectWriter, so a field read in the wrong order or width
// would shift the ones behind it and show up here.
TEST_F(TzqProjectTest, AProjectOfTheOlderLayoutIsReadUnderItsOldName)
{
    const std::unique_ptr<CTzqProjectCIP> project = ReadOlderProject(OlderProjectStream(1));
    ASSERT_NE(project, nullptr);
    CUserInputsCIP& inputs = project->GetInputs();
    EXPECT_EQ(inputs.m_Criteria.m_BuildingCode, BUILDING_CODE_IBC_2009);
    EXPECT_EQ(inputs.m_Wall.m_ToeLength, 42.0);
    EXPECT_EQ(project->GetName(), "Older title");
    ASSERT_EQ(inputs.m_LoadSets.GetCount(), 2);
    EXPECT_EQ(inputs.m_LoadSets[1]->m_Name, "Older second");
    // The second load case is checked because it comes from the file's list and still has to be
    // linked to this project's wall.
    EXPECT_EQ(inputs.m_LoadSets[1]->m_Wall, &inputs.m_Wall);
    EXPECT_EQ(inputs.m_StoredWalls.GetCount(), 0);
    EXPECT_EQ(project->GetResults(), nullptr);
}

// The older layout is known in version 1 alone. Another version gives a bad index, unlike the bad
// schema for a wrong version of the present record.
TEST_F(TzqProjectTest, AnOlderLayoutOfAnotherVersionIsABadIndex)
{
    try {
        ReadOlderProject(OlderProjectStream(2));
        FAIL() << "read a version-2 project of the older layout";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
    }
}
