/*
 * Feeds capacities and demands to a check manager and reads back the ratio, the verdict and the
 * two texts of the check it makes. The ratio is demand over capacity, with rules of its own for
 * zero, negative, infinite and NaN input. Input that cannot become a check leaves none behind, and
 * queries for it then answer as absent. The remaining tests cover lookup by id, the sharing of
 * checks with a collection, and the table that gives each check id its group, name and display.
 */
#include "analysis/checks/CheckIds.h"
#include "analysis/checks/DesignCheck.h"
#include "analysis/tests/DefaultProject.h"
#include "model/units/TzqQuantityManager.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// No inputs are given to this manager in these tests; the override makes it answer that it has
// them.
class CTestChecks : public CDesignCheckManager {
public:
    bool HasInputs() const override { return true; }
};

// The manager takes ownership of the group, and m_group is a plain pointer kept to reach it. The
// quantity manager must be set before a check that is displayed as a quantity can be added.
class DesignCheckTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        m_checks.quantityManager = GetTzqQuantityManager();
        m_group = m_checks.AddGroup(std::make_unique<CDesignCheckGroup>());
        m_group->groupId = CHECK_GROUP_STEM;
    }
    // Whether AddCheck refused is read from the group's count: unchanged means nullptr, otherwise
    // the new check is the last one. The combination index 4 and the label "1.0D" are fixed here
    // and expected again by the ratio test.
    const CDesignCheck* Add(double capacity, double required, int display, bool swap = false, int id = 7)
    {
        const int before = m_group->GetCheckCount();
        m_checks.AddCheck(m_group, id, "Check", capacity, required, display, 4, "1.0D", swap, CString());
        return m_group->GetCheckCount() > before ? m_group->GetCheck(m_group->GetCheckCount() - 1) : nullptr;
    }

    CTestChecks m_checks;
    CDesignCheckGroup* m_group = nullptr;
};

} // namespace

TEST_F(DesignCheckTest, RatioTextsAndPassByTheRules)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct TCase {
        const char* name;
        double capacity;
        double required;
        int display;
        bool swap;
        double ratio;
        bool passed;
        const char* capacityText;
        const char* requiredText;
    };
    // A negative display is a number of decimals: -2 writes 10.00 and -4 writes 0.0025. A positive
    // one names a quantity and brings its unit, as in "10 in". Swapping exchanges the two texts
    // and leaves the ratio alone: capacity 12 and requirement 10 still give 10/12. DBL_MAX reads
    // as infinite when it is the capacity and as not calculable when it is the requirement, and
    // NaN on either side ends as not calculable.
    const TCase cases[] = {
        {"equal", 10.0, 10.0, -2, false, 1.0, true, "10.00", "10.00"},
        {"nothing against nothing", 0.0, 0.0, -2, false, 0.0, true, "0.00", "0.00"},
        {"something against nothing", 0.0, 5.0, -2, false, inf, false, "0.00", "5.00"},
        {"negative requirement counts as 0", 5.0, -3.0, -2, false, 0.0, true, "5.00", "0.00"},
        {"infinite capacity", DBL_MAX, 2.0, -2, false, 2.0 / DBL_MAX, true, "Infinite", "2.00"},
        {"requirement not calculable", 3.0, DBL_MAX, -2, false, DBL_MAX, false, "3.00", "Can't calc"},
        {"not calculable and swapped", 3.0, DBL_MAX, -2, true, DBL_MAX, false, "Can't calc", "3.00"},
        {"NaN demand", 3.0, nan, -2, false, DBL_MAX, false, "3.00", "Can't calc"},
        {"NaN capacity", nan, 2.0, -2, false, DBL_MAX, false, "Infinite", "Can't calc"},
        {"two decimals", 1.5, 1.0, -2, false, 1.0 / 1.5, true, "1.50", "1.00"},
        {"four decimals", 0.0025, 0.001, -4, false, 0.4, true, "0.0025", "0.0010"},
        {"bar spacing swapped", 12.0, 10.0, TQ_BAR_SPACING, true, 10.0 / 12.0, true, "10 in", "12 in"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases pile up in one group under the same id, so the check is taken from the end of
        // the group and not looked up by id.
        const CDesignCheck* check = Add(c.capacity, c.required, c.display, c.swap);
        ASSERT_NE(check, nullptr);
        EXPECT_DOUBLE_EQ(check->ratio, c.ratio);
        EXPECT_EQ(check->passed, c.passed);
        EXPECT_EQ(check->capacityDescription, c.capacityText);
        EXPECT_EQ(check->requiredDescription, c.requiredText);
        EXPECT_EQ(check->groupId, CHECK_GROUP_STEM);
        EXPECT_EQ(check->combinationIndex, 4);
        EXPECT_EQ(check->label, "1.0D");
    }
}

TEST_F(DesignCheckTest, ChecksThatCannotBeAddedAreAbsent)
{
    EXPECT_EQ(Add(-1.0, 2.0, -2, false, 230), nullptr) << "a stabilising moment";
    EXPECT_EQ(Add(1.0, 2.0, 999, false, 231), nullptr) << "no such quantity";
    // Cleared only after the first two cases, so that their refusals come from the negative
    // capacity and the unknown quantity.
    m_checks.quantityManager = nullptr;
    EXPECT_EQ(Add(1.0, 2.0, TQ_SOIL_PRESSURE, false, 232), nullptr) << "no quantity manager";
    // An absent check counts as not passed, and its ratio reads -1.0, which cannot be mistaken for
    // the 0.0 of a check without demand.
    for (int id : {230, 231, 232}) {
        EXPECT_FALSE(m_checks.HasCheck(id));
        EXPECT_FALSE(m_checks.IsCheckPassed(id));
        EXPECT_EQ(m_checks.GetCheckRatio(id), -1.0);
    }
}

// The two checks with id 230 have ratios 5/10 = 0.5 and 20/10 = 2.0. The lookup must give 0.5, so
// it goes by order of adding and does not pick the worse one.
TEST_F(DesignCheckTest, FirstOfAnIdIsFoundAndAllAreShared)
{
    Add(10.0, 5.0, -2, false, 230);
    Add(10.0, 20.0, -2, false, 230);
    Add(10.0, 1.0, -2, false, 231);
    EXPECT_EQ(m_checks.GetCheckRatio(230), 0.5);
    EXPECT_TRUE(m_checks.IsCheckPassed(230));
    CDesignCheckCollection all;
    m_checks.AppendChecksTo(all);
    ASSERT_EQ(all.GetSize(), 3);
    EXPECT_EQ(all[0], m_group->GetCheck(0)) << "shared, not copied";

    CArray<TVerifiableValue, const TVerifiableValue&> values;
    m_checks.GetVerifiableValues(values);
    ASSERT_EQ(values.GetSize(), 3);
    EXPECT_EQ(values[0].key, "Check");
    // The ratio is written with six decimals, while required and capacity repeat the check's own
    // texts.
    EXPECT_EQ(values[0].text, "0.500000   (Required = 5.00, Capacity = 10.00)");
}

// Display and swap have the form of the AddCheck arguments: -2 and -4 are decimals, positive
// numbers are quantities.
TEST_F(DesignCheckTest, TableOfCheckIds)
{
    struct TCase {
        int id;
        int group;
        const char* name;
        int display;
        bool swap;
    };
    for (const TCase& c : {TCase{0, 0, "Overturning", -2, false}, TCase{3, 0, "Bearing Eccentricity", 31, true},
                           TCase{105, 100, "S&T Max Spacing", 11, true}, TCase{207, 200, "S&T Min Steel", 15, false},
                           TCase{231, 230, "c/d Limit", -4, true}, TCase{242, 230, "Horz Bar Spacing", 11, true}}) {
        const TCheckIdInfo* info = FindCheckIdInfo(c.id);
        ASSERT_NE(info, nullptr) << c.id;
        EXPECT_EQ(info->group, c.group);
        EXPECT_STREQ(info->name, c.name);
        EXPECT_EQ(info->display, c.display);
        EXPECT_EQ(info->swap, c.swap);
    }
    // Ids outside the table give null: 4 follows the last id of the first group and 243 follows
    // 242.
    EXPECT_EQ(FindCheckIdInfo(4), nullptr);
    EXPECT_EQ(FindCheckIdInfo(243), nullptr);
}
