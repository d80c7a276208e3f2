/*
 * Checks how criteria objects take private copies of the load combination sets held by three
 * application-wide managers for concrete, masonry and stability. A criteria object holds a
 * position in each manager and a copy of the set found there. Choosing a set, following the common
 * criteria, loading defaults or a project's refresh goes from position to copy; reading a stored
 * record goes the other way, from copy to position, and may add a set to a manager. The fixture
 * starts the managers before a test body and resets them afterwards, since sets added or renamed
 * stay in them until then.
 */
#include "model/criteria/CommonCriteria.h"
#include "model/criteria/Criteria.h"
#include "model/project/TzqProjectCIP.h"
#include "model/tests/criteria/CriteriaRecords.h"
#include "model/tests/wall/WallTestSupport.h"

#include "framework/properties/DropListPropertyItem2.h"
#include "loadcombos/TzqLoadCombinationManager.h"
#include "testsupport/ArchiveBytes.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <gtest/gtest.h>

namespace {

// The application's managers as a first run fills them: concrete "IBC 2021 (Strength)",
// "IBC 2018 (Strength)", "IBC 2015 (Strength)", "IBC 2012 (Strength)", ...; masonry
// "MSJC 02/05 (ASD)", "ASCE 7-16 (ASD)", ...; stability "IBC Retaining Wall Stability",
// "ASCE 7-16 (ASD)", ...
class CriteriaSetsTest : public IsolatedRegistryTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the managers start from a registry path; TearDown
        // undoes the two steps in reverse order.
        IsolatedRegistryTest::SetUp();
        GetTzqLoadCombinationManager()->StartUp("Software\\ZvTest\\Application");
    }
    void TearDown() override
    {
        ResetTzqLoadCombinationManager();
        IsolatedRegistryTest::TearDown();
    }

    // Hands out the shared managers themselves, so a rename or an added set made through it is
    // seen by every later lookup in the same test.
    static CTzqLoadCombinationManager& Managers() { return *GetTzqLoadCombinationManager(); }
};

// Names are listed as concrete, masonry, stability, the order the expected lists follow.
std::vector<CString> CopyNames(const CCriteria& criteria)
{
    return {criteria.m_ConcreteLoadCombinations.GetName(), criteria.m_MasonryLoadCombinations.GetName(),
            criteria.m_StabilityLoadCombinations.GetName()};
}

// Reads the text through the property page, so it tests what the item shows rather than the stored
// position.
CString ItemText(const CModelInputObject& object, int item)
{
    return object.GetPropertyPage()->GetFieldItem(item)->GetValueText();
}

} // namespace

TEST_F(CriteriaSetsTest, ANewCriteriaObjectCopiesTheSetsItChooses)
{
    CCriteria criteria;
    EXPECT_EQ(CopyNames(criteria), (std::vector<CString>{"IBC 2018 (Strength)", "ASCE 7-16 (ASD)",
                                                        "IBC Retaining Wall Stability"}));
    // Positions count from 0: the default concrete position 1 is the second set, "IBC 2018
    // (Strength)". The common criteria below start at position 0 and so show "IBC 2021
    // (Strength)".
    EXPECT_TRUE(criteria.m_ConcreteLoadCombinations.IsEqual(*Managers().m_Concrete.GetSet(1)));
    EXPECT_EQ(ItemText(criteria, CCriteria::ITEM_CONCRETE_SETS), "IBC 2018 (Strength)");
    EXPECT_EQ(ItemText(criteria, CCriteria::ITEM_STABILITY_SETS), "IBC Retaining Wall Stability");

    CCommonCriteria common;
    EXPECT_EQ(ItemText(common, CCommonCriteria::ITEM_CONCRETE_SETS), "IBC 2021 (Strength)");
}

TEST_F(CriteriaSetsTest, ChoosingASetCopiesItAndAMissingSetStopsTheCopies)
{
    CCriteria criteria;
    criteria.m_UseCommonCriteria = FALSE;
    auto* concrete = static_cast<CDropListPropertyItem2*>(criteria.GetPropertyPage()->GetFieldItem(CCriteria::ITEM_CONCRETE_SETS));
    concrete->SetCurSel(3);
    // The test announces the selection through the page itself; afterwards both the position and
    // the copy must have moved to 3.
    criteria.GetPropertyPage()->Notify(HINT_PROPERTY_CHANGED, CCriteria::ITEM_CONCRETE_SETS, 0);
    EXPECT_EQ(criteria.m_ConcreteLoadCombSet, 3);
    EXPECT_EQ(criteria.m_ConcreteLoadCombinations.GetName(), "IBC 2012 (Strength)");

    // Concrete 0 exists, masonry 99 does not, and stability 1 does. Stability would become "ASCE
    // 7-16 (ASD)" if the refresh went on, so its unchanged name shows that the refresh runs in
    // this order and stops at the first missing set.
    criteria.m_ConcreteLoadCombSet = 0;
    criteria.m_MasonryLoadCombSet = 99;
    criteria.m_StabilityLoadCombSet = 1;
    criteria.RefreshLoadCombinationSets();
    EXPECT_EQ(CopyNames(criteria), (std::vector<CString>{"IBC 2021 (Strength)", "ASCE 7-16 (ASD)",
                                                        "IBC Retaining Wall Stability"}))
        << "no masonry set 99: the masonry and stability copies stay";
}

TEST_F(CriteriaSetsTest, FollowingTheCommonCriteriaRefreshesTheCopies)
{
    CCommonCriteria common;
    CCriteria criteria;
    criteria.SetCommonCriteria(&common);
    // Linking alone moves the concrete copy from the object's own default, position 1, to the
    // common position 0.
    EXPECT_EQ(criteria.m_ConcreteLoadCombinations.GetName(), "IBC 2021 (Strength)") << "the common index 0";
    EditField(common, common.m_MasonryLoadCombSet, 2, 3);
    EXPECT_EQ(criteria.m_MasonryLoadCombinations.GetName(), "ASCE 7-10 (ASD)");
}

TEST_F(CriteriaSetsTest, AfterReadingEachPositionNamesTheSetEqualToItsCopy)
{
    CCriteria stored;
    stored.m_UseCommonCriteria = FALSE;
    // The new name makes this copy differ from the sets in the manager, so reading has to add it.
    stored.m_ConcreteLoadCombinations.SetName("Our own combinations");
    stored.m_MasonryLoadCombSet = 0;    // the copy is still "ASCE 7-16 (ASD)", position 1
    stored.m_StabilityLoadCombSet = 3;  // the copy is still the stability set of position 0
    const Bytes record = StoreBytes(stored);
    // Counted before reading: positions start at 0, so the old count is the position an appended
    // set gets.
    const int concreteSets = Managers().m_Concrete.GetSetCount();

    CCriteria read;
    LoadBytes(read, record);
    EXPECT_EQ(read.m_ConcreteLoadCombSet, concreteSets) << "added at the end";
    ASSERT_EQ(Managers().m_Concrete.GetSetCount(), concreteSets + 1);
    EXPECT_EQ(Managers().m_Concrete.GetSet(concreteSets)->GetName(), "Our own combinations");
    EXPECT_FALSE(Managers().m_Concrete.GetSet(concreteSets)->IsCodeDefined());
    EXPECT_EQ(read.m_MasonryLoadCombSet, 1);
    EXPECT_EQ(read.m_StabilityLoadCombSet, 0);

    // The managers keep the set added by the first read, so a second object reading the same bytes
    // must find it there.
    CCriteria again;
    LoadBytes(again, record);
    EXPECT_EQ(again.m_ConcreteLoadCombSet, concreteSets) << "found the second time, not added again";
    EXPECT_EQ(Managers().m_Concrete.GetSetCount(), concreteSets + 1);
}

// The oldest records held a single stability combination: it joins the stability set the
// criteria held, and every copy is then found in (or added to) its manager.
TEST_F(CriteriaSetsTest, TheOldestRecordsBringTheirCombinationsToTheManagers)
{
    struct TCase {
        DWORD version;
        int form;
        double earthHorizontal;     // of the stability combination: Hh, or the single Earth
    };
    // The records give position p the factor p / 10, so 0.3 means the horizontal earth factor was
    // read from position 3 in version 2, and 0.4 from position 4 in version 3.
    const TCase cases[] = {{2, LCF_NORMAL, 0.3}, {3, LCF_AASHTO, 0.4}};
    for (const TCase& c : cases) {
        // Position 0 is the default stability choice, which the new object below holds before it
        // reads. The set is copied and the count taken anew in each pass, because the previous
        // pass has already added to the manager.
        const CPersistedLoadCombinationSet chosenStability = *Managers().m_Stability.GetSet(0);
        const int stabilitySets = Managers().m_Stability.GetSetCount();

        CCriteria read;
        LoadBytes(read, OldestRecord(c.version, TStoredCriteria()));
        const CPersistedLoadCombinationSet& stability = read.m_StabilityLoadCombinations;
        ASSERT_EQ(stability.GetCombinationCount(), chosenStability.GetCombinationCount() + 1);
        // The combination from the record is appended, so it is the last one.
        const CPersistedLoadCombination& old = *stability.GetCombination(stability.GetCombinationCount() - 1);
        EXPECT_EQ(old.GetName(), "Old Stability");
        EXPECT_EQ(old.GetFactor(LS_DEAD), 0.1);
        EXPECT_EQ(old.GetFactor(LS_EARTH_HORIZONTAL), c.earthHorizontal) << "version " << c.version;
        EXPECT_EQ(stability.GetForm(), c.form) << "version " << c.version;
        // The whole set takes the form of the record, including the combinations it held before
        // the old one joined.
        for (int i = 0; i < stability.GetCombinationCount(); ++i)
            EXPECT_EQ(stability.GetCombination(i)->GetForm(), c.form) << "version " << c.version << ", " << i;

        EXPECT_EQ(read.m_StabilityLoadCombSet, stabilitySets) << "added at the end";
        EXPECT_EQ(Managers().m_Stability.GetSetCount(), stabilitySets + 1);
        EXPECT_TRUE(Managers().m_Stability.GetSet(read.m_StabilityLoadCombSet)->IsEqual(stability));
        EXPECT_EQ(Managers().m_Stability.GetSet(read.m_StabilityLoadCombSet)->GetForm(), c.form);
        EXPECT_EQ(Managers().m_Concrete.GetSet(read.m_ConcreteLoadCombSet)->GetName(), "Old Concrete");
        EXPECT_EQ(Managers().m_Masonry.GetSet(read.m_MasonryLoadCombSet)->GetName(), "Old Masonry");
        EXPECT_EQ(read.m_ConcreteLoadCombinations.GetForm(), c.form);
    }
}

TEST_F(CriteriaSetsTest, AProjectFetchesItsSetsAgainWhenTheManagersWereEdited)
{
    CTzqProjectCIP project;
    Managers().m_Concrete.GetSet(1)->SetName("IBC 2018, edited");
    // The project still has its own copy under the old name; only the call below fetches it again.
    EXPECT_EQ(project.GetInputs().m_Criteria.m_ConcreteLoadCombinations.GetName(), "IBC 2018 (Strength)");
    project.OnLoadCombinationsEdited();
    EXPECT_EQ(project.GetInputs().m_Criteria.m_ConcreteLoadCombinations.GetName(), "IBC 2018, edited");
}

TEST_F(CriteriaSetsTest, DefaultsReadFromTheRegistryBringTheirSets)
{
    const CString key("Software\\ZvTest\\Criteria");
    CCriteria saved;
    // Only the position is changed; the copy in this object is still that of position 1. The name
    // expected after loading therefore shows that defaults are resolved by position, unlike stored
    // records.
    saved.m_ConcreteLoadCombSet = 3;
    saved.SaveDefaultsTo(HKEY_CURRENT_USER, key);
    CCriteria loaded;
    loaded.LoadDefaultsFrom(HKEY_CURRENT_USER, key);
    EXPECT_EQ(loaded.m_ConcreteLoadCombinations.GetName(), "IBC 2012 (Strength)");
}
