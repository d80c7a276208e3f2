#include "model/criteria/CommonCriteria.h"
#include "model/criteria/Criteria.h"
#include "model/project/TzqProjectCIP.h"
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
        IsolatedRegistryTest::SetUp();
        GetTzqLoadCombinationManager()->StartUp("Software\\ZvTest\\Application");
    }
    void TearDown() override
    {
        ResetTzqLoadCombinationManager();
        IsolatedRegistryTest::TearDown();
    }

    static CTzqLoadCombinationManager& Managers() { return *GetTzqLoadCombinationManager(); }
};

std::vector<CString> CopyNames(const CCriteria& criteria)
{
    return {criteria.m_ConcreteLoadCombinations.GetName(), criteria.m_MasonryLoadCombinations.GetName(),
            criteria.m_StabilityLoadCombinations.GetName()};
}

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
    criteria.GetPropertyPage()->Notify(HINT_PROPERTY_CHANGED, CCriteria::ITEM_CONCRETE_SETS, 0);
    EXPECT_EQ(criteria.m_ConcreteLoadCombSet, 3);
    EXPECT_EQ(criteria.m_ConcreteLoadCombinations.GetName(), "IBC 2012 (Strength)");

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
    EXPECT_EQ(criteria.m_ConcreteLoadCombinations.GetName(), "IBC 2021 (Strength)") << "the common index 0";
    EditField(common, common.m_MasonryLoadCombSet, 2, 3);
    EXPECT_EQ(criteria.m_MasonryLoadCombinations.GetName(), "ASCE 7-10 (ASD)");
}

TEST_F(CriteriaSetsTest, AfterReadingEachPositionNamesTheSetEqualToItsCopy)
{
    CCriteria stored;
    stored.m_UseCommonCriteria = FALSE;
    stored.m_ConcreteLoadCombinations.SetName("Our own combinations");
    stored.m_MasonryLoadCombSet = 0;    // the copy is still "ASCE 7-16 (ASD)", position 1
    stored.m_StabilityLoadCombSet = 3;  // the copy is still the stability set of position 0
    const Bytes record = StoreBytes(stored);
    const int concreteSets = Managers().m_Concrete.GetSetCount();

    CCriteria read;
    LoadBytes(read, record);
    EXPECT_EQ(read.m_ConcreteLoadCombSet, concreteSets) << "added at the end";
    ASSERT_EQ(Managers().m_Concrete.GetSetCount(), concreteSets + 1);
    EXPECT_EQ(Managers().m_Concrete.GetSet(concreteSets)->GetName(), "Our own combinations");
    EXPECT_FALSE(Managers().m_Concrete.GetSet(concreteSets)->IsCodeDefined());
    EXPECT_EQ(read.m_MasonryLoadCombSet, 1);
    EXPECT_EQ(read.m_StabilityLoadCombSet, 0);

    CCriteria again;
    LoadBytes(again, record);
    EXPECT_EQ(again.m_ConcreteLoadCombSet, concreteSets) << "found the second time, not added again";
    EXPECT_EQ(Managers().m_Concrete.GetSetCount(), concreteSets + 1);
}

TEST_F(CriteriaSetsTest, AProjectFetchesItsSetsAgainWhenTheManagersWereEdited)
{
    CTzqProjectCIP project;
    Managers().m_Concrete.GetSet(1)->SetName("IBC 2018, edited");
    EXPECT_EQ(project.GetInputs().m_Criteria.m_ConcreteLoadCombinations.GetName(), "IBC 2018 (Strength)");
    project.OnLoadCombinationsEdited();
    EXPECT_EQ(project.GetInputs().m_Criteria.m_ConcreteLoadCombinations.GetName(), "IBC 2018, edited");
}

TEST_F(CriteriaSetsTest, DefaultsReadFromTheRegistryBringTheirSets)
{
    const CString key("Software\\ZvTest\\Criteria");
    CCriteria saved;
    saved.m_ConcreteLoadCombSet = 3;
    saved.SaveDefaultsTo(HKEY_CURRENT_USER, key);
    CCriteria loaded;
    loaded.LoadDefaultsFrom(HKEY_CURRENT_USER, key);
    EXPECT_EQ(loaded.m_ConcreteLoadCombinations.GetName(), "IBC 2012 (Strength)");
}
