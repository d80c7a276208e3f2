/*
 * Reduces a run of design checks to the governing one per check id and tests what the manager
 * derives from the result. Rebuild picks the largest ratio for each id, sorts the winners into
 * named groups with a descriptor each, and sends one hint to the observers. The mode given to a
 * governing check afterwards decides whether its combination is listed for stability or for
 * strength. Group names must be set before the rebuild, and observers attached before it to hear
 * the hint.
 */
#include "analysis/checks/ExtremeCheckManager.h"
#include "framework/core/Hints.h"
#include "framework/core/Observer.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Keeps just the hint numbers in the order they arrive, so a test can compare the whole sequence.
class CHintRecorder : public CObserver {
public:
    void Update(int, CSubject*, int hint, DWORD_PTR, DWORD_PTR) override { hints.push_back(hint); }
    std::vector<int> hints;
};

// The collection holds bare pointers to checks that m_owned keeps alive. m_owned is declared first
// and is therefore destroyed last.
class ExtremeCheckManagerTest : public testing::Test {
protected:
    void Add(int id, int group, const char* name, double ratio, int combination, bool passed = true)
    {
        auto check = std::make_unique<CDesignCheck>();
        check->checkId = id;
        check->groupId = group;
        check->name = name;
        check->ratio = ratio;
        check->combinationIndex = combination;
        check->passed = passed;
        m_checks.Add(check.get());
        m_owned.push_back(std::move(check));
    }

    std::vector<std::unique_ptr<CDesignCheck>> m_owned;
    CDesignCheckCollection m_checks;
};

} // namespace

TEST_F(ExtremeCheckManagerTest, LargestRatioGovernsTheFirstOfEquals)
{
    const double inf = std::numeric_limits<double>::infinity();
    // For id 230 the ratios 0.4, 0.9 and 0.9 come from combinations 0, 1 and 2. Combination 1 must
    // win, so a later equal ratio does not replace an earlier one.
    Add(230, 230, "Moment", 0.4, 0);
    Add(230, 230, "Moment", 0.9, 1);
    Add(230, 230, "Moment", 0.9, 2);
    Add(2, 0, "Bearing Pressure", DBL_MAX, 3, false);
    Add(2, 0, "Bearing Pressure", inf, 4, false);
    Add(0, 0, "Overturning", 0.8567, 3);
    Add(101, 100, "Moment", 0.2, 5);
    // A null entry is passed over by the rebuild; the counts below are those of the real checks.
    m_checks.Add(nullptr);
    CExtremeCheckManager manager;
    manager.groupNames = {{0, "Stability Checks"}, {100, "Toe Checks"}, {230, "Stem Checks"}};
    CHintRecorder recorder;
    manager.Attach(&recorder);
    manager.Rebuild(m_checks);
    EXPECT_EQ(recorder.hints, std::vector<int>{HINT_GOVERNING_CHECKS_REBUILT});

    EXPECT_EQ(manager.FindGoverningCheck(230)->combinationIndex, 1);
    EXPECT_EQ(manager.FindGoverningCheck(2)->combinationIndex, 4) << "infinite beats not calculable";
    // Seven checks with four different ids leave four governing checks, ordered by id: 0, 2, 101,
    // 230, although 230 was added first.
    ASSERT_EQ(manager.GetGoverningCheckCount(), 4);
    EXPECT_EQ(manager.GetGoverningCheck(0)->checkId, 0);
    EXPECT_EQ(manager.GetGoverningCheck(3)->checkId, 230);

    ASSERT_EQ(manager.GetCheckGroupCount(), 3);
    const CCheckGroup& stability = *manager.GetCheckGroup(0);
    EXPECT_EQ(stability.name, "Stability Checks");
    EXPECT_EQ(manager.GetCheckGroup(1)->name, "Toe Checks");
    EXPECT_EQ(manager.GetCheckGroup(2)->name, "Stem Checks");
    EXPECT_EQ(manager.GetCheckGroup(3), nullptr);
    // By combination, then check id: the overturning of combination 3 before the bearing of 4.
    ASSERT_EQ(stability.GetCheckDescriptorCount(), 2);
    EXPECT_EQ(stability.GetCheckDescriptor(0)->text, "0.857 - Overturning");
    // The key packs the combination above bit 16, the check id above bit 8 and the group in the
    // low byte, so sorting by key sorts by combination first. Combination 1 with id and group 230
    // gives 65536 + 58880 + 230 = 124646.
    EXPECT_EQ(stability.GetCheckDescriptor(0)->key, (3u << 16) | (0u << 8) | 0u);
    EXPECT_EQ(stability.GetCheckDescriptor(1)->text, "INF - Bearing Pressure");
    EXPECT_EQ(stability.GetCheckDescriptor(1)->key, (4u << 16) | (2u << 8) | 0u);
    EXPECT_FALSE(stability.GetCheckDescriptor(1)->passed);
    EXPECT_EQ(manager.GetCheckGroup(2)->GetCheckDescriptor(0)->key, (1u << 16) | (230u << 8) | 230u);

    // Ids 1 and 3 have no governing check here. Setting their mode changes nothing and returns
    // false, as the next line shows for 1.
    for (int id : {0, 1, 2, 3})
        manager.SetCheckMode(id, CExtremeCheck::MODE_STABILITY);
    EXPECT_FALSE(manager.SetCheckMode(1, CExtremeCheck::MODE_STABILITY)) << "no sliding check";
    for (int id : {230, 101})
        EXPECT_TRUE(manager.SetCheckMode(id, CExtremeCheck::MODE_STRENGTH));
    CIntArray stabilityCombinations;
    manager.GetGoverningStabilityCombinations(stabilityCombinations);
    ASSERT_EQ(stabilityCombinations.GetSize(), 2);
    EXPECT_EQ(stabilityCombinations[0], 3);
    EXPECT_EQ(stabilityCombinations[1], 4);
    CIntArray strengthCombinations;
    // The list already holds 5. The strength checks are governed by combinations 5 (id 101) and 1
    // (id 230), so 5 is not repeated and only 1 is appended.
    strengthCombinations.Add(5);
    manager.GetGoverningStrengthCombinations(strengthCombinations);
    ASSERT_EQ(strengthCombinations.GetSize(), 2) << "appends, once each";
    EXPECT_EQ(strengthCombinations[1], 1);
}

// A check whose combination index is -1 still gets its group and descriptor, but -1 must not reach
// the list of combinations. No group names are set, so the name stays empty.
TEST_F(ExtremeCheckManagerTest, NoCalcIsShownAndLeftOutOfTheCombinations)
{
    Add(2, 0, "Bearing Pressure", DBL_MAX, -1, false);
    CExtremeCheckManager manager;
    manager.Rebuild(m_checks);
    ASSERT_EQ(manager.GetCheckGroupCount(), 1);
    EXPECT_EQ(manager.GetCheckGroup(0)->name, "") << "a group without a name";
    EXPECT_EQ(manager.GetCheckGroup(0)->GetCheckDescriptor(0)->text, "NO CALC - Bearing Pressure");
    manager.SetCheckMode(2, CExtremeCheck::MODE_STABILITY);
    CIntArray combinations;
    manager.GetGoverningStabilityCombinations(combinations);
    EXPECT_EQ(combinations.GetSize(), 0);
}

// Attaching the same observer twice counts once, so the hint arrives once. It is sent even though
// there was nothing to rebuild from.
TEST_F(ExtremeCheckManagerTest, EmptyRebuildStillTellsAndObserversAttachOnce)
{
    CExtremeCheckManager manager;
    CHintRecorder recorder;
    manager.Attach(&recorder);
    manager.Attach(&recorder);
    EXPECT_EQ(manager.GetObserverCount(), 1);
    manager.Rebuild(CDesignCheckCollection());
    EXPECT_EQ(recorder.hints, std::vector<int>{HINT_GOVERNING_CHECKS_REBUILT});
    EXPECT_EQ(manager.GetCheckGroupCount(), 0);
    // Attaching null empties the observer list: the count drops from 1 to 0.
    manager.Attach(nullptr);
    EXPECT_EQ(manager.GetObserverCount(), 0);
}
