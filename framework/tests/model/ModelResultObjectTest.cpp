#include "framework/model/ModelResultObject.h"

#include "framework/core/Hints.h"
#include "framework/model/ModelCollection.h"
#include "framework/properties/CheckboxPropertyItem2.h"
#include "testsupport/HintLog.h"

#include <gtest/gtest.h>

namespace {

// Two calculated values and a flag on its page that is also served as value 5.
class CTestResult : public CModelResultObject {
public:
    CTestResult() : CModelResultObject(2) { BuildPropertyPage(); }

    const CModelDescription& GetDescription() const override
    {
        using C = CTestResult;
        static const CModelDescription description = CDescriptionBuilder<C>().Bool<&C::m_flag>("Flag").ValueId(5).Build();
        return description;
    }
    void Calculate(double first, double second)
    {
        StoreValue(0, first);
        StoreValue(1, second);
    }

    BYTE m_flag = TRUE;

protected:
    void* FieldOwner() override { return this; }
};

} // namespace

TEST(ModelResultObject, AnEditOnItsPageLeavesTheValuesReadingZeroUntilTheNextCalculation)
{
    CTestResult result;
    EXPECT_EQ(result.GetValue(0), 0.0);
    result.Calculate(3.5, -2.0);
    EXPECT_EQ(result.GetValue(0), 3.5);
    EXPECT_EQ(result.GetValue(1), -2.0);
    EXPECT_EQ(result.GetValue(5), 1.0);
    EXPECT_EQ(result.GetValue(2), 0.0);
    EXPECT_EQ(result.GetValue(-1), 0.0);

    result.GetPropertyPage()->GetFieldItem(0)->Toggle();
    EXPECT_EQ(result.m_flag, FALSE);
    EXPECT_EQ(result.GetValue(1), 0.0);
    EXPECT_EQ(result.GetValue(1), 0.0);
    EXPECT_EQ(result.GetValue(0), 0.0);

    result.Calculate(7.0, 8.0);
    EXPECT_EQ(result.GetValue(0), 7.0);
    // Other hints of the page change nothing.
    result.GetPropertyPage()->Notify(HINT_ITEM_VALUE_CHANGED, 0, 0);
    EXPECT_EQ(result.GetValue(1), 8.0);
}

TEST(ModelResultObject, ACollectionOfResultsShowsTheirPages)
{
    CModelCollection<CTestResult> results;
    CHintLog log;
    results.Attach(&log);
    CPropertyProvider2* page = results.AddNew();
    ASSERT_EQ(results.GetCount(), 1);
    EXPECT_EQ(page, results.GetAt(0)->GetPropertyPage());
    EXPECT_EQ(results.GetProvider(0), page);
    EXPECT_EQ(results.GetProvider(1), nullptr);
    EXPECT_EQ(results.GetProvider(-1), nullptr);
    EXPECT_TRUE(results.Remove(page));
    EXPECT_EQ(results.GetCount(), 0);
    ASSERT_EQ(log.m_heard.size(), 2u);
    EXPECT_EQ(log.m_heard[0].first, HINT_ELEMENT_ADDED);
    EXPECT_EQ(log.m_heard[1].first, HINT_ELEMENT_REMOVED);
}
