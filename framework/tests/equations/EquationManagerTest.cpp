/*
 * Runs an equation manager end to end on a small retaining wall example. Setting a code and
 * calculating makes the manager ask its overrides to create a group, copy the soil values into it
 * and then calculate; results and display lines are read back from the group data. Groups must be
 * created before their inputs are set, because the second override writes through the pointer the
 * first one stores. Other tests settle when groups are replaced, kept or borrowed, and which
 * display collection deletes a display group.
 */
#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "framework/equations/EquationGroupFactory.h"
#include "framework/equations/EquationManager.h"
#include "framework/equations/FactoryTable.h"
#include "framework/equations/NewEquationGroupBase.h"
#include "framework/tests/equations/TestEquations.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>

using namespace testeqn;

namespace {

// The soil as an input object serves it: 1 φ, 2 γ, 3 H, 4 c; 30°, 120 pcf, 10 ft, no cohesion.
class CTestSoil : public CEquationInputProvider {
public:
    double GetValue(int id) const override
    {
        switch (id) {
        case 1: return std::numbers::pi / 6;
        // Unit weight per cubic inch, to match a height in inches.
        case 2: return 120.0 / 1728.0;
        case 3: return m_height;
        // Cohesion, identifier 4, has no case of its own and gets its zero here, as does any
        // unknown identifier.
        default: return 0.0;
        }
    }

    // Can be changed by a test between two calculations to see whether the inputs are read again.
    double m_height = 120.0;
};

class CTestEarthPressureGroup : public NewEquationGroupBase {
public:
    CTestEarthPressureGroup()
    {
        ++s_live;
        AddDisplayGroup(0, "Lateral Earth Pressure (Rankine)", {ID_KA, ID_SIGMA_A});
    }
    ~CTestEarthPressureGroup() override { --s_live; }
    CEquation* CreateEquation(int equationId) override { return CreateEquationThrough(equationId, CreateTestEquation); }

    // Constructions less destructions, so it shows both leaked groups and groups deleted too
    // early.
    static inline int s_live = 0;
};

const TFactoryRow<CLogicalEquationGroup> kRetainingWallGroups[] = {
    {0, NewOf<CLogicalEquationGroup, CTestEarthPressureGroup>},
};

class CTestGroupFactory : public CEquationGroupFactory {
public:
    CLogicalEquationGroup* CreateRetainingWallEquationGroup(int code, int groupId) override
    {
        // Only code 0 has a table. Another code, or a group number without a row such as 11, ends
        // in no group.
        return code == 0 ? CreateFromTable(kRetainingWallGroups, groupId) : nullptr;
    }
    CLogicalEquationGroup* CreateConcreteEquationGroup(int edition, int groupId) override { return nullptr; }
    CLogicalEquationGroup* CreateMasonryEquationGroup(int masonryCode, int groupId) override { return nullptr; }
};

struct TInputCopy {
    int groupId;
    int soilId;
};

// The soil numbers its values 1 to 4 independently of the group's VAR_ identifiers, so each pair
// names the target first and the source second.
const TInputCopy kSoilInputs[] = {{VAR_PHI, 1}, {VAR_GAMMA, 2}, {VAR_H, 3}, {VAR_C, 4}};

// A manager whose answers the tests steer through its public members: the group number, the kind,
// whether it may calculate, and a group to share. It keeps references to the factory and the soil,
// so both must outlive it.
class CTestEarthPressureEqnMgr : public CEquationManager {
public:
    CTestEarthPressureEqnMgr(CEquationGroupFactory& factory, CEquationInputProvider& soil)
        : m_factory(factory), m_soil(soil)
    {
    }

    CLogicalEquationGroup* CreateEquationGroup(int codeId, int groupId, const CString& kind) override
    {
        // Any non-empty kind is refused, whatever the code and group number.
        return kind.IsEmpty() ? m_factory.CreateRetainingWallEquationGroup(codeId, groupId) : nullptr;
    }
    // The stored pointer is refreshed at each creation, because the groups from the previous
    // calculation are replaced.
    void CreateEquationGroups() override { m_data = AddEquationGroup(m_groupId, m_kind); }
    void SetGroupInputs() override
    {
        // Without a group there are no values to copy into.
        if (m_data == nullptr)
            return;
        for (const TInputCopy& input : kSoilInputs)
            CopyVariableValue(&m_data->GetValues(), input.groupId, &m_soil, input.soilId);
    }
    bool CanCalculate() override { return m_canCalculate; }
    // Null, the default, makes the manager create its own group; otherwise this one is used in its
    // place.
    CLogicalEquationGroup* GetSharedEquationGroup(int codeId, int groupId) override { return m_shared; }

    CEquationGroupData* m_data = nullptr;
    int m_groupId = 0;
    CString m_kind;
    bool m_canCalculate = true;
    CLogicalEquationGroup* m_shared = nullptr;

private:
    CEquationGroupFactory& m_factory;
    CEquationInputProvider& m_soil;
};

class EquationManagerTest : public testing::Test {
protected:
    CTestGroupFactory m_factory;
    CTestSoil m_soil;
    // Must stay below the factory and the soil: members are constructed in declaration order and
    // destroyed in reverse, and the manager refers to both.
    CTestEarthPressureEqnMgr m_manager{m_factory, m_soil};
};

} // namespace

TEST_F(EquationManagerTest, CalculatesAndShowsAGroupWhoseSecondEquationReadsTheFirst)
{
    m_manager.SetCodeAndCalculate(0);
    ASSERT_EQ(m_manager.GetGroupCount(), 1);
    CEquationManager::CEquationGroupData* data = m_manager.GetGroupData(0);
    EXPECT_NEAR(data->GetValues().GetValue(VAR_KA), 1.0 / 3.0, 1e-12);
    EXPECT_NEAR(data->GetValues().GetValue(VAR_SIGMA_A), 400.0 / 144.0, 1e-9);
    EXPECT_EQ(data->GetValues().GetValue(VAR_H), 120.0);

    CDisplayGroupedEquationCollection display;
    // The last argument is appended to the row's title, which is how one set of equations can be
    // shown for a particular part of the wall.
    ASSERT_TRUE(CEquationManager::CreateDisplayGroup(&display, data->GetGroup(), 0, " (stem only)"));
    ASSERT_EQ(display.GetGroupCount(), 1);
    const CEquationDisplayGroup* shown = display.GetGroup(0);
    EXPECT_EQ(shown->GetTitle(), "Lateral Earth Pressure (Rankine) (stem only)");
    ASSERT_EQ(shown->GetEquationCount(), 2);
    // The literals are split because a \x escape takes in every hex digit that follows: unsplit,
    // the a after \xBB and the f after \xA7 would become part of the escape. Adjacent literals are
    // joined only after escapes are read.
    EXPECT_EQ(shown->GetEquation(0)->GetFormulaText(),
              "K\xBB" "a=tan2(45\xB0-{\xA7" "f\xF7" "2}) = tan\xB2 [45\xB0-{(30.0 \xB0)\xF7" "2}] = 0.3333");
    // The line shows converted units: 120 in appears as 10.0 ft, and the result of about 2.78 psi
    // as 400.0 psf.
    EXPECT_EQ(shown->GetEquation(1)->GetFormulaText(),
              "\xA7s\xBB" "a=\xA7g*H*K\xBB" "a-2*c*\xA5(K\xBB" "a) = (120.0 pcf)*(10.0 ft)*(0.3333)-2*(0.0 psf)*"
              "\xA5((0.3333)) = 400.0 psf");
}

TEST_F(EquationManagerTest, NoGroupWithoutACodeOrForAnUnknownGroup)
{
    m_manager.Calculate();
    EXPECT_EQ(m_manager.GetGroupCount(), 0) << "no code set";

    m_manager.m_groupId = 11;
    m_manager.SetCodeAndCalculate(0);
    EXPECT_EQ(m_manager.GetGroupCount(), 0);

    // The group number is valid again and code 0 is still set, so only the kind can prevent the
    // group now.
    m_manager.m_groupId = 0;
    m_manager.m_kind = "MasonryLapSpliceChecks";
    m_manager.Calculate();
    EXPECT_EQ(m_manager.GetGroupCount(), 0);
    EXPECT_EQ(m_manager.GetGroupData(0), nullptr);
}

TEST_F(EquationManagerTest, EachCalculationReplacesTheGroupsUnlessItMayNotCalculate)
{
    // Resetting is correct only while no such group exists; the fixture's own manager has not
    // calculated at this point.
    CTestEarthPressureGroup::s_live = 0;
    {
        CTestEarthPressureEqnMgr manager(m_factory, m_soil);
        manager.SetCodeAndCalculate(0);
        // A second group is made and the first deleted, so one is alive and not two.
        manager.Calculate();
        EXPECT_EQ(CTestEarthPressureGroup::s_live, 1);

        CLogicalEquationGroup* kept = manager.GetGroupData(0)->GetGroup();
        manager.m_canCalculate = false;
        // The new code is recorded although calculating is barred. Had the groups been rebuilt,
        // code 1 would have produced none and the count below would be 0.
        manager.SetCodeAndCalculate(1);
        EXPECT_EQ(manager.GetCodeId(), 1);
        ASSERT_EQ(manager.GetGroupCount(), 1);
        EXPECT_EQ(manager.GetGroupData(0)->GetGroup(), kept);
    }
    // Leaving the inner scope destroyed the manager, and its last group must have gone with it.
    EXPECT_EQ(CTestEarthPressureGroup::s_live, 0);
}

TEST_F(EquationManagerTest, ASharedGroupIsUsedButNotDeleted)
{
    // Lives on the stack, so a manager that deleted it would corrupt memory; reading it after
    // RemoveAllGroups shows it is intact.
    CTestEarthPressureGroup shared;
    m_manager.m_shared = &shared;
    m_manager.SetCodeAndCalculate(0);
    ASSERT_EQ(m_manager.GetGroupCount(), 1);
    EXPECT_EQ(m_manager.GetGroupData(0)->GetGroup(), &shared);
    m_manager.RemoveAllGroups();
    EXPECT_NEAR(shared.GetValue(VAR_KA), 1.0 / 3.0, 1e-12);
}

TEST_F(EquationManagerTest, ASharedGroupCalculatesAfreshEachTime)
{
    CTestEarthPressureGroup shared;
    m_manager.m_shared = &shared;
    m_manager.SetCodeAndCalculate(0);
    EXPECT_NEAR(m_manager.GetGroupData(0)->GetValues().GetValue(VAR_SIGMA_A), 400.0 / 144.0, 1e-9);

    // 20 ft of soil: 120 pcf x 20 ft / 3 = 800 psf.
    m_soil.m_height = 240.0;
    // An equation ignores a second Calculate of its own, so the manager has to make the shared
    // group start over. Otherwise the pressure would stay at 400 psf despite the new height.
    m_manager.Calculate();
    EXPECT_NEAR(m_manager.GetGroupData(0)->GetValues().GetValue(VAR_SIGMA_A), 800.0 / 144.0, 1e-9);
    EXPECT_NEAR(shared.GetValue(VAR_SIGMA_A), 800.0 / 144.0, 1e-9);
}

TEST_F(EquationManagerTest, CreateDisplayGroupAppendsNothingForADisplayGroupTheGroupLacks)
{
    m_manager.SetCodeAndCalculate(0);
    CDisplayGroupedEquationCollection display;
    // Display group 3 has no row, and the next call has no equation group at all; both must return
    // false without leaving an empty entry behind.
    EXPECT_FALSE(CEquationManager::CreateDisplayGroup(&display, m_manager.GetGroupData(0)->GetGroup(), 3));
    EXPECT_FALSE(CEquationManager::CreateDisplayGroup(&display, nullptr, 0));
    EXPECT_EQ(display.GetGroupCount(), 0);
}

TEST(EquationManager, ResetDisplayCollectionLeavesANewEmptyOneThatOwnsNoGroups)
{
    auto* collection = new CDisplayGroupedEquationCollection;
    collection->AddGroup(new CEquationDisplayGroup);
    // Takes the pointer's address because it puts a different collection there; the test takes
    // ownership only of that new one.
    CEquationManager::ResetDisplayCollection(&collection);
    const std::unique_ptr<CDisplayGroupedEquationCollection> owned(collection);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->GetGroupCount(), 0);
    EXPECT_FALSE(owned->OwnsGroups());
}

TEST_F(EquationManagerTest, AResetCollectionOwnsTheGroupsCreatedInItButNotThoseItGathers)
{
    m_manager.SetCodeAndCalculate(0);
    CDisplayGroupedEquationCollection* own = nullptr;
    // A null pointer is a valid start as well: the call still leaves a new collection in it.
    CEquationManager::ResetDisplayCollection(&own);
    const std::unique_ptr<CDisplayGroupedEquationCollection> ownOwned(own);
    // Reset leaves ownership off, and creating a display group turns it on, since the new group
    // has no other owner.
    ASSERT_TRUE(CEquationManager::CreateDisplayGroup(own, m_manager.GetGroupData(0)->GetGroup(), 0, " (stem)"));
    EXPECT_TRUE(own->OwnsGroups()) << "the new group is deleted with the collection";

    CDisplayGroupedEquationCollection* gathered = nullptr;
    CEquationManager::ResetDisplayCollection(&gathered);
    const std::unique_ptr<CDisplayGroupedEquationCollection> gatheredOwned(gathered);
    // Adding an existing group must leave ownership off. Both collections now point to the same
    // group, and if both owned it, it would be deleted twice.
    gathered->AddGroup(own->GetGroup(0));
    EXPECT_FALSE(gathered->OwnsGroups()) << "the group belongs to the other collection";
}
