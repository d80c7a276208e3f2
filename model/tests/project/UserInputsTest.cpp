/*
 * Exercises the inputs of a cast-in-place wall project as one linked object: the wall, the
 * criteria and the load cases. An edit made through EditField notifies the inputs, which then
 * update the backfill record, the stem height and the analysis types, and pass the hint on to
 * their own observers. Plain assignments to a field skip that path, so the tests use them to
 * prepare state. Further tests follow the same data through registry defaults, assignment and the
 * archive, where the links between load cases and wall have to be made anew.
 */
#include "model/project/DefaultsToSetCIP.h"
#include "model/project/UserInputsCIP.h"
#include "model/tests/wall/WallTestSupport.h"

#include "framework/core/RegistryKey.h"
#include "testsupport/ArchiveBytes.h"
#include "testsupport/HintLog.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using THints = std::vector<std::pair<int, int>>;

class UserInputsRegistryTest : public IsolatedRegistryTest {};

// The load case's backfill h above the footing top.
void SetBackfillAboveFootingTop(CLoadSet& loadSet, double h)
{
    // The reference is assigned silently first, so that the one notification from the edit below
    // already sees the depth and its reference together.
    loadSet.m_BackfillDepthMeasuredFrom = BACKFILL_FROM_FOOTING_TOP;
    EditField(loadSet, loadSet.m_BackfillDepth, h, CLoadSet::ITEM_BACKFILL_DEPTH);
}

// Any failure to open counts as missing, not just an absent key.
bool KeyExists(const CString& key)
{
    CRegistryKey registry;
    return registry.Open(key, HKEY_CURRENT_USER) == ERROR_SUCCESS;
}

} // namespace

// The default load case retains 72 above the lower grade, 48 above the footing bottom of a
// footing 12 thick: 72 - 12 + 48 = 108 above the footing top; the default stem stands 48 above
// the backfill, so 156, and the wall 12 + 156 = 168.
TEST(UserInputs, ANewProjectHasOneLinkedLoadCaseAndItsBackfillRecord)
{
    CUserInputsCIP inputs;
    ASSERT_EQ(inputs.m_LoadSets.GetCount(), 1);
    CLoadSet& loadSet = *inputs.GetFirstLoadSet();
    EXPECT_EQ(loadSet.m_Name, "Load Case 1");
    // The links are addresses of members of this very object, so a load case taken from another
    // inputs object cannot keep its old ones.
    EXPECT_EQ(loadSet.m_Wall, &inputs.m_Wall);
    EXPECT_EQ(loadSet.m_Criteria, &inputs.m_Criteria);
    EXPECT_EQ(inputs.m_Wall.m_MaxBackfillHeight, 108.0);
    EXPECT_EQ(inputs.m_Wall.GetStemHeight(), 156.0);
    EXPECT_EQ(inputs.m_Wall.GetTotalHeight(), 168.0);
    EXPECT_EQ(inputs.GetGreatestBackfillHeight(), 108.0);
    EXPECT_EQ(inputs.FindLoadSetWithGreatestBackfillHeight(), &loadSet);
    EXPECT_EQ(inputs.GetFirstLoadSetBackfillSlope(), 0.0);

    CString message;
    CPropertyItem2* depth = loadSet.GetPropertyPage()->GetFieldItem(CLoadSet::ITEM_WATER_TABLE_DEPTH);
    // 156 is exactly the stem height found above, so the upper limit is inclusive.
    EXPECT_TRUE(depth->ValidateValue(156.0, &message));
    EXPECT_FALSE(depth->ValidateValue(157.0, &message)) << "above the stem top";
}

TEST_F(UserInputsRegistryTest, WithoutASelectionSavingDefaultsWritesNothing)
{
    CUserInputsCIP inputs;
    // With a location set, the missing keys can only come from m_DefaultsToSet, which is never
    // assigned here.
    inputs.SetDefaultsLocation(HKEY_CURRENT_USER, "Software\\ZvTest\\Defaults");
    inputs.SaveDefaults();
    EXPECT_FALSE(KeyExists("Software\\ZvTest\\Defaults\\Criteria"));
    EXPECT_FALSE(KeyExists("Software\\ZvTest\\Defaults\\Loads"));
    EXPECT_FALSE(KeyExists("Software\\ZvTest\\Defaults\\Wall"));
}

TEST(UserInputs, TheStemRisesWithTheBackfillAndNeverFalls)
{
    CUserInputsCIP inputs;
    CRetWall& wall = inputs.m_Wall;
    CLoadSet& loadSet = *inputs.GetFirstLoadSet();
    // The default backfill of 108 has to come down first; otherwise the stem height of 100 entered
    // below would be raised to 108.
    SetBackfillAboveFootingTop(loadSet, 60.0);
    // Measured from the footing top, the entered height is the stem height itself, without the
    // footing's 12.
    wall.m_HeightMeasuredFrom = HEIGHT_FROM_FOOTING_TOP;
    EditField(wall, wall.m_Height, 100.0, CRetWall::ITEM_HEIGHT);
    EXPECT_EQ(wall.GetStemHeight(), 100.0);

    // 120 passes the stem of 100 and lifts it. The later drop to 80 changes the record alone.
    SetBackfillAboveFootingTop(loadSet, 120.0);
    EXPECT_EQ(wall.GetStemHeight(), 120.0);
    EXPECT_EQ(wall.m_MaxBackfillHeight, 120.0);
    SetBackfillAboveFootingTop(loadSet, 80.0);
    EXPECT_EQ(wall.GetStemHeight(), 120.0) << "lowering the backfill leaves the stem";
    EXPECT_EQ(wall.m_MaxBackfillHeight, 80.0);

    // The rule also holds from the wall's side: 70 is under the record of 80, so the entry itself
    // is corrected.
    EditField(wall, wall.m_Height, 70.0, CRetWall::ITEM_HEIGHT);
    EXPECT_EQ(wall.GetStemHeight(), 80.0) << "a stem below the backfill is raised to it";
}

// Backfill 72 above the lower grade: with a burial depth of 60, 72 - 12 + 60 = 120 above the
// footing top.
TEST(UserInputs, ABurialDepthMovesOnlyTheRecord)
{
    CUserInputsCIP inputs;
    CRetWall& wall = inputs.m_Wall;
    wall.m_HeightMeasuredFrom = HEIGHT_FROM_FOOTING_TOP;
    // 110 clears the default record of 108 and is kept as entered. The burial depth then puts the
    // record at 120, 10 above the stem, and the stem still does not follow as it would after a
    // backfill edit.
    EditField(wall, wall.m_Height, 110.0, CRetWall::ITEM_HEIGHT);
    EditField(wall, wall.m_BurialDepth, 60.0, CRetWall::ITEM_BURIAL_DEPTH);
    EXPECT_EQ(wall.m_MaxBackfillHeight, 120.0);
    EXPECT_EQ(wall.GetStemHeight(), 110.0);
}

TEST(UserInputs, ARestrainedWallTakesThePressureAtRest)
{
    // The analysis type before the support is switched on, while it is on, and after it is
    // switched off again. At rest does not survive the round trip: it comes back as Rankine, while
    // Coulomb is remembered and equivalent fluid is never touched.
    struct TCase {
        int before;
        int restrained;
        int after;
    };
    const TCase cases[] = {
        {BACKFILL_RANKINE_ACTIVE, BACKFILL_AT_REST, BACKFILL_RANKINE_ACTIVE},
        {BACKFILL_COULOMB_ACTIVE, BACKFILL_AT_REST, BACKFILL_COULOMB_ACTIVE},
        {BACKFILL_AT_REST, BACKFILL_AT_REST, BACKFILL_RANKINE_ACTIVE},
        {BACKFILL_EQUIV_FLUID, BACKFILL_EQUIV_FLUID, BACKFILL_EQUIV_FLUID},
    };
    CUserInputsCIP inputs;
    // Starts at 1 because new inputs already hold one load case, which serves the first row.
    for (std::size_t i = 1; i < std::size(cases); ++i)
        inputs.AddLoadSet("Case");
    for (std::size_t i = 0; i < std::size(cases); ++i)
        inputs.m_LoadSets[static_cast<INT_PTR>(i)]->m_BackfillAnalysisType = cases[i].before;

    CRetWall& wall = inputs.m_Wall;
    // One edit on the wall has to reach all four load cases, which it can do only through the
    // inputs that own both.
    EditField(wall, wall.m_HasLateralSupport, BYTE(TRUE), CRetWall::ITEM_HAS_LATERAL_SUPPORT);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(inputs.m_LoadSets[static_cast<INT_PTR>(i)]->m_BackfillAnalysisType, cases[i].restrained) << i;
    EditField(wall, wall.m_HasLateralSupport, BYTE(FALSE), CRetWall::ITEM_HAS_LATERAL_SUPPORT);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(inputs.m_LoadSets[static_cast<INT_PTR>(i)]->m_BackfillAnalysisType, cases[i].after) << i;

    CUserInputsCIP other;
    other.GetFirstLoadSet()->m_BackfillAnalysisType = BACKFILL_AT_REST;
    EditField(other.m_Wall, other.m_Wall.m_HasLateralSupport, BYTE(FALSE), CRetWall::ITEM_HAS_LATERAL_SUPPORT);
    EXPECT_EQ(other.GetFirstLoadSet()->m_BackfillAnalysisType, BACKFILL_RANKINE_ACTIVE)
        << "a load case that saw no restraint comes back to Rankine";
}

TEST(UserInputs, ChangesArePassedOnAndTheTitleBlockAlsoAsSuch)
{
    CUserInputsCIP inputs;
    CHintLog log;
    // The log listens to the inputs, not to the load case, so whatever it hears has been passed
    // on.
    inputs.Attach(&log);
    CLoadSet& loadSet = *inputs.GetFirstLoadSet();
    EditField(loadSet, loadSet.m_Kh, 0.3, 40);
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_EQ(log.m_heard, (THints{{HINT_INPUT_MODIFIED, 40}}));

    log.m_heard.clear();
    inputs.SetTitle("East wall");
    EXPECT_EQ(inputs.GetTitle(), "East wall");
    // The vectors compare order and count too: the general hint comes first, then the one for the
    // title block.
    EXPECT_EQ(log.m_heard, (THints{{HINT_INPUT_MODIFIED, 0}, {HINT_TITLE_BLOCK_CHANGED, -1}}));

    log.m_heard.clear();
    EditField(loadSet, loadSet.m_BackfillAnalysisType, static_cast<int>(BACKFILL_AT_REST),
              CLoadSet::ITEM_BACKFILL_ANALYSIS_TYPE);
    EXPECT_EQ(log.m_heard, (THints{{HINT_INPUT_MODIFIED, CLoadSet::ITEM_BACKFILL_ANALYSIS_TYPE}}))
        << "the seismic rule's hint 200 stays with the load case";
}

TEST_F(UserInputsRegistryTest, DefaultsGoByGroupAndComeBackIntoTheFirstLoadCase)
{
    const CString key("Software\\ZvTest\\Defaults\\Cantilever");
    CDefaultsToSetCIP choices;
    choices.m_Loads = TRUE;
    choices.m_Wall = TRUE;
    CUserInputsCIP saved;
    // The inputs keep a pointer to the choices; declared earlier, choices is destroyed later than
    // saved.
    saved.m_DefaultsToSet = &choices;
    saved.SetDefaultsLocation(HKEY_CURRENT_USER, key);
    saved.m_Wall.m_ToeLength = 40.0;
    saved.GetFirstLoadSet()->m_BackfillDepth = 96.0;
    // Changed but not selected for saving, so the loaded inputs below must still show the default
    // of 0.35.
    saved.m_Criteria.m_FrictionCoefficient = 0.5;
    saved.SaveDefaults();
    EXPECT_FALSE(KeyExists(key + "\\Criteria"));
    EXPECT_TRUE(KeyExists(key + "\\Loads"));
    EXPECT_TRUE(KeyExists(key + "\\Wall"));

    CUserInputsCIP loaded;
    loaded.SetDefaultsLocation(HKEY_CURRENT_USER, key);
    // Loading needs the location but no selection: m_DefaultsToSet stays unset here, and the
    // groups found are read.
    loaded.LoadDefaults();
    EXPECT_EQ(loaded.m_Wall.m_ToeLength, 40.0);
    EXPECT_EQ(loaded.m_Criteria.m_FrictionCoefficient, 0.35);
    EXPECT_EQ(loaded.GetFirstLoadSet()->m_BackfillDepth, 96.0);
    // New inputs start with a record of 108 and a stem of 156, so both heights have to be brought
    // up to date once the depth of 96 is in.
    EXPECT_EQ(loaded.m_Wall.m_MaxBackfillHeight, 132.0) << "96 - 12 + 48";
    EXPECT_EQ(loaded.m_Wall.GetStemHeight(), 180.0) << "48 above it";
}

TEST(UserInputs, ACopyIsLinkedToItsOwnWallOnceBound)
{
    CUserInputsCIP source;
    source.AddLoadSet("Seismic")->m_HasSeismic = TRUE;
    source.m_StoredWalls.Add(std::make_unique<CRetWall>());
    source.m_StoredWalls[0]->m_Name = "Stored";
    source.m_ProjectInfo.m_JobNumber = "J-7";
    source.m_Criteria.m_BuildingCode = BUILDING_CODE_IBC_2012;

    CUserInputsCIP copy;
    copy = source;
    ASSERT_EQ(copy.m_LoadSets.GetCount(), 2);
    EXPECT_EQ(copy.m_LoadSets[1]->m_HasSeismic, TRUE);
    // Assignment copies the load cases but leaves them without a wall; until BindLoadSets runs,
    // nothing may rely on the link.
    EXPECT_EQ(copy.m_LoadSets[1]->m_Wall, nullptr);
    ASSERT_EQ(copy.m_StoredWalls.GetCount(), 1);
    EXPECT_EQ(copy.m_StoredWalls[0]->m_Name, "Stored");
    // The stored walls are copied as objects, so the two lists never share one.
    EXPECT_NE(copy.m_StoredWalls[0], source.m_StoredWalls[0]);
    EXPECT_EQ(copy.m_ProjectInfo.m_JobNumber, "J-7");
    EXPECT_EQ(copy.m_Criteria.m_BuildingCode, BUILDING_CODE_IBC_2012);

    copy.BindLoadSets();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(copy.m_LoadSets[i]->m_Wall, &copy.m_Wall);
        EXPECT_EQ(copy.m_LoadSets[i]->m_Criteria, &copy.m_Criteria);
    }
    CHintLog log;
    copy.Attach(&log);
    // Hearing exactly one hint shows that binding restores the notification path as well as the
    // pointers.
    EditField(*copy.m_LoadSets[1], copy.m_LoadSets[1]->m_Kv, 0.1, 41);
    EXPECT_EQ(log.m_heard.size(), 1u) << "the copy's inputs hear the copied load case";
}

TEST(UserInputs, TheRecordHoldsTheMembersInOrder)
{
    CUserInputsCIP inputs;
    inputs.AddLoadSet("Second");
    inputs.m_StoredWalls.Add(std::make_unique<CRetWall>());
    inputs.m_ProjectInfo.m_Title = "Record";
    Bytes expected;
    // The record opens with its version number, 1, ahead of the project info, criteria and wall.
    AppendBytes(expected, DWORD(1));
    for (const Bytes& part : {StoreBytes(inputs.m_ProjectInfo), StoreBytes(inputs.m_Criteria),
                              StoreBytes(inputs.m_Wall)})
        expected.insert(expected.end(), part.begin(), part.end());
    const Bytes stored = StoreBytes(inputs);
    // The load cases and stored walls follow this prefix. The check must also come before
    // std::equal, which reads as many bytes from stored as expected holds.
    ASSERT_GT(stored.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), stored.begin()));

    CUserInputsCIP read;
    // Gives the target two load cases beforehand, so a count of 2 after loading means they were
    // replaced, not appended to.
    read.AddLoadSet("Gone");
    LoadBytes(read, stored);
    ASSERT_EQ(read.m_LoadSets.GetCount(), 2);
    EXPECT_EQ(read.m_LoadSets[1]->m_Name, "Second");
    // Unlike assignment, loading links the load cases without a separate call to BindLoadSets.
    EXPECT_EQ(read.m_LoadSets[1]->m_Wall, &read.m_Wall);
    EXPECT_EQ(read.m_StoredWalls.GetCount(), 1);
    EXPECT_EQ(read.m_ProjectInfo.m_Title, "Record");
    // Storing again covers the load cases and stored walls, which the prefix comparison leaves
    // out.
    EXPECT_EQ(StoreBytes(read), stored);

    Bytes version2 = stored;
    // The lowest byte of the little-endian version comes first, so this turns 1 into 2, which the
    // reader must refuse.
    version2[0] = 2;
    EXPECT_EQ(LoadCause(read, version2), CArchiveException::badSchema);
}
