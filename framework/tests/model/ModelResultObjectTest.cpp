/*
 * Checks how a result object ties its calculated values to its property page, how it is stored,
 * and how collections treat such objects. CTestResult takes values in through Calculate and gives
 * them back through GetValue; an edit on its page empties them until Calculate runs again.
 * CStoredResult is stored to bytes and loaded, first whole and then damaged, to show that a failed
 * read changes no field. The last test asks the same of an array of results, whose old elements
 * stay unless the read succeeds.
 */
#include "framework/model/ModelResultObject.h"

#include "framework/core/Hints.h"
#include "framework/model/ArchivedPtrArray.h"
#include "framework/model/ModelCollection.h"
#include "framework/properties/CheckboxPropertyItem2.h"
#include "testsupport/ArchiveBytes.h"
#include "testsupport/HintLog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

// Two calculated values and a flag on its page that is also served as value 5.
class CTestResult : public CModelResultObject {
public:
    // The page is built in this constructor because virtual calls made while the base is under
    // construction would not reach the GetDescription and FieldOwner overrides below.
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
    // Value 5 comes from the flag, TRUE read as 1.0. Number 2 is past the two calculated values
    // and -1 is below them; both read 0 rather than fail.
    EXPECT_EQ(result.GetValue(5), 1.0);
    EXPECT_EQ(result.GetValue(2), 0.0);
    EXPECT_EQ(result.GetValue(-1), 0.0);

    // The toggle goes through the page item because the edit has to pass through the page to reach
    // the result. Reading value 1 twice shows that a read does not bring the old -2.0 back.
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
    // An element is removed by its page, the pointer that AddNew returned, not by the result
    // itself.
    EXPECT_TRUE(results.Remove(page));
    EXPECT_EQ(results.GetCount(), 0);
    ASSERT_EQ(log.m_heard.size(), 2u);
    EXPECT_EQ(log.m_heard[0].first, HINT_ELEMENT_ADDED);
    EXPECT_EQ(log.m_heard[1].first, HINT_ELEMENT_REMOVED);
}

namespace stored_result_test {

// A result with a stored form: a name and a ratio that may be infinite.
class CStoredResult : public CModelResultObject {
    DECLARE_SERIAL(CStoredResult)
public:
    CStoredResult() : CModelResultObject(0) { BuildPropertyPage(); }

    const CModelDescription& GetDescription() const override
    {
        using C = CStoredResult;
        static const CModelDescription description = CDescriptionBuilder<C>()
            .Text<&C::m_name>("Name")
            .Double<&C::m_ratio>("Ratio").MayBeInfinite()
            .Double<&C::m_size>("Size")
            .Build();
        return description;
    }
    void Serialize(CArchive& ar) override { SerializeWholeRecord(ar); }

    CString m_name = "first";
    double m_ratio = 0.5;
    double m_size = 2.0;

protected:
    void* FieldOwner() override { return this; }
};
IMPLEMENT_SERIAL(CStoredResult, CObject, 0)

} // namespace stored_result_test

using stored_result_test::CStoredResult;

TEST(ModelResultObject, AStoredFormKeepsAnInfiniteResultAndReadsAllOrNothing)
{
    CStoredResult result;
    result.m_ratio = std::numeric_limits<double>::infinity();
    const Bytes bytes = StoreBytes(result);
    CStoredResult read;
    LoadBytes(read, bytes);
    EXPECT_EQ(read.m_name, "first");
    EXPECT_EQ(read.m_ratio, std::numeric_limits<double>::infinity());
    EXPECT_EQ(StoreBytes(read), bytes);

    // A size that is not finite, a record cut short and a foreign version each leave every
    // field as it was.
    Bytes infiniteSize = bytes;
    const double infinity = std::numeric_limits<double>::infinity();
    // m_size is the last field stored, so its eight bytes end the record. Unlike m_ratio it is not
    // marked MayBeInfinite, so infinity is refused here, although the name and ratio before it are
    // good.
    std::memcpy(infiniteSize.data() + infiniteSize.size() - sizeof(double), &infinity, sizeof(double));
    Bytes version2 = bytes;
    version2[0] = 2;
    const Bytes cases[] = {infiniteSize, Bytes(bytes.begin(), bytes.end() - 1), version2};
    for (const Bytes& faulty : cases) {
        CStoredResult kept;
        // These differ from the stored "first" and infinity, so a field copied before the failure
        // would show.
        kept.m_name = "kept";
        kept.m_ratio = 0.25;
        EXPECT_ANY_THROW(LoadBytes(kept, faulty));
        EXPECT_EQ(kept.m_name, "kept");
        EXPECT_EQ(kept.m_ratio, 0.25);
        EXPECT_EQ(kept.m_size, 2.0);
    }
    EXPECT_EQ(LoadCause(read, version2), CArchiveException::badSchema);
}

TEST(ArchivedPtrArray, AnArrayThatFailsToReadKeepsItsElements)
{
    CArchivedPtrArray<CStoredResult> stored;
    stored.Add(std::make_unique<CStoredResult>());
    stored.Add(std::make_unique<CStoredResult>());
    const Bytes bytes = StoreBytes(stored);

    CArchivedPtrArray<CStoredResult> held;
    held.Add(std::make_unique<CStoredResult>());
    held.GetAt(0)->m_name = "held";
    EXPECT_ANY_THROW(LoadBytes(held, Bytes(bytes.begin(), bytes.end() - 2)));
    ASSERT_EQ(held.GetSize(), 1);
    EXPECT_EQ(held.GetAt(0)->m_name, "held");

    // A whole read replaces the old element instead of adding to it, hence 2 elements and not 3.
    LoadBytes(held, bytes);
    ASSERT_EQ(held.GetSize(), 2);
    EXPECT_EQ(held.GetAt(1)->m_name, "first");
}
