/*
 * Checks that engineering criteria switch their dependent items to read-only according to a
 * condition tied to one property of a watched page. The fixture is itself the criteria object, so
 * the tests call its members directly and its Update override collects the hints that arrive. A
 * test sets the condition, sends hints from m_page, and then counts evaluations or reads the
 * items' flags.
 */
#include "framework/core/Hints.h"
#include "framework/project/EngineeringCriteria.h"
#include "framework/properties/CheckboxPropertyItem2.h"
#include "framework/properties/ColorPropertyItem2.h"
#include "framework/properties/DropListPropertyItem2.h"
#include "framework/units/QuantityPropertyItem2.h"

#include "../properties/PropertyTestSupport.h"

#include <gtest/gtest.h>

namespace {

constexpr int kWatchedProperty = 3;

// Criteria whose edit, drop-list and check-box items follow "use the common criteria"
// (property 3 of the page); a colour item has no read-only state and is listed to show that
// it is passed over.
class EngineeringCriteriaTest : public CEngineeringCriteria, public testing::Test {
protected:
    EngineeringCriteriaTest()
    {
        // The items are members of the fixture, so their addresses can be registered only here,
        // once they have been constructed.
        for (CPropertyItem2* item : std::initializer_list<CPropertyItem2*>{&m_code, &m_useAsd, &m_height, &m_color})
            AddDependentItem(item);
    }
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override
    {
        m_heard.push_back(hint);
    }

    // Adds up the flags of the three items that have one: 0 means none is read-only and 3 means
    // each of them is.
    BYTE ReadOnlyFlags() const { return m_code.m_readOnly + m_useAsd.m_readOnly + m_height.m_readOnly; }

    bool m_useCommon = true;
    int m_evaluations = 0;
    CSubject m_page;
    CDropListPropertyItem2 m_code{"Building Code"};
    CCheckboxPropertyItem2 m_useAsd{"Use ASD for Masonry"};
    CQuantityPropertyItem2 m_height{"Wall Height"};
    CColorPropertyItem2 m_color{"Colour"};
    std::vector<int> m_heard;
};

} // namespace

TEST_F(EngineeringCriteriaTest, TheConditionIsEvaluatedAtOnceAndAfterEachChangeOfItsProperty)
{
    UpdateReadOnlyState();
    EXPECT_EQ(ReadOnlyFlags(), 0) << "no condition yet";

    SetReadOnlyCondition(m_page, kWatchedProperty, [this] {
        ++m_evaluations;
        return m_useCommon;
    });
    EXPECT_EQ(m_evaluations, 1);
    EXPECT_EQ(ReadOnlyFlags(), 3);

    struct TCase {
        int hint;
        int property;
        int evaluationsAfter;
    };
    // Changing the variable alone tells the criteria nothing; the flags follow at the next
    // evaluation, which a hint has to trigger.
    m_useCommon = false;
    // The counts are cumulative, starting from the one evaluation made when the condition was set,
    // so the order of the rows matters. Another property or another hint leaves the count at 1,
    // and the last two rows raise it to 2 and 3.
    const TCase cases[] = {
        {HINT_PROPERTY_CHANGED, 4, 1},
        {HINT_INPUT_MODIFIED, kWatchedProperty, 1},
        {HINT_PROPERTY_CHANGED, kWatchedProperty, 2},
        {HINT_ITEM_VALUE_CHANGED, kWatchedProperty, 3},
    };
    for (const TCase& c : cases) {
        m_page.Notify(c.hint, c.property, 0);
        EXPECT_EQ(m_evaluations, c.evaluationsAfter) << "hint " << c.hint << " of property " << c.property;
    }
    EXPECT_EQ(ReadOnlyFlags(), 0);
}

TEST_F(EngineeringCriteriaTest, TheCriteriaHearTheWatchedPageThroughTheRelay)
{
    SetReadOnlyCondition(m_page, kWatchedProperty, [] { return true; });
    // Property 5 is not the watched one, yet its hint must still reach Update, and exactly once.
    m_page.Notify(HINT_PROPERTY_CHANGED, 5, 0);
    EXPECT_EQ(m_heard, (std::vector<int>{HINT_PROPERTY_CHANGED}));
}
