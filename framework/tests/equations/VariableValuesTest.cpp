#include "framework/equations/GuardedDouble.h"
#include "framework/equations/SimpleVariableValueCollection.h"
#include "framework/equations/VariableValuePtrCollection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <vector>

namespace {

std::vector<int> SortedIds(const CVariableValueProvider& provider)
{
    CArray<int, int> ids;
    provider.GetVariableIds(ids);
    std::vector<int> sorted(ids.begin(), ids.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

} // namespace

TEST(GuardedDouble, StartsUnsetAtZeroAndReadsItsValueSetOrNot)
{
    CGuardedDouble cell;
    EXPECT_FALSE(cell.IsSet());
    EXPECT_EQ(static_cast<double>(cell), 0.0);

    cell.SetIfUnset(4.5);
    cell.SetIfUnset(9.0);
    EXPECT_TRUE(cell.IsSet());
    EXPECT_EQ(static_cast<double>(cell), 4.5);
}

TEST(GuardedDouble, AssigningAnUnsetCellLeavesTheTargetAsItWas)
{
    CGuardedDouble target;
    target = 2.0;
    const CGuardedDouble unset;
    target = unset;
    EXPECT_TRUE(target.IsSet());
    EXPECT_EQ(static_cast<double>(target), 2.0);

    CGuardedDouble source;
    source = -1.0;
    CGuardedDouble fresh;
    fresh = source;
    EXPECT_TRUE(fresh.IsSet());
    EXPECT_EQ(static_cast<double>(fresh), -1.0);
}

// The contract both stores keep: an identifier not held is answered false, its output left
// alone, and reads as minus the largest double; a value set twice keeps the second.
template <class TStore>
class VariableValueStoreTest : public testing::Test {};

using TStores = testing::Types<CVariableValuePtrCollection, CSimpleVariableValueCollection>;
TYPED_TEST_SUITE(VariableValueStoreTest, TStores);

TYPED_TEST(VariableValueStoreTest, AbsentIdentifierAndOverwrite)
{
    TypeParam store;
    double value = 6.0;
    EXPECT_FALSE(store.TryGetValue(12, &value));
    EXPECT_EQ(value, 6.0);
    EXPECT_EQ(store.GetValue(12), -DBL_MAX);

    store.SetValue(12, 8.0);
    store.SetValue(12, 9.0);
    EXPECT_TRUE(store.TryGetValue(12, &value));
    EXPECT_EQ(value, 9.0);
    EXPECT_EQ(store.GetValue(12), 9.0);
    EXPECT_EQ(SortedIds(store), std::vector<int>{12});
}

TEST(VariableValuePtrCollection, SetValueWritesTheBoundMemberCellAndSetsIt)
{
    CGuardedDouble member;
    CVariableValuePtrCollection variables;
    variables.Bind(7, &member);

    double value = -5.0;
    EXPECT_TRUE(variables.TryGetValue(7, &value)) << "a bound cell answers even when unset";
    EXPECT_EQ(value, 0.0);

    variables.SetValue(7, 3.25);
    EXPECT_TRUE(member.IsSet());
    EXPECT_EQ(static_cast<double>(member), 3.25);
}

TEST(VariableValuePtrCollection, UnboundIdentifierGetsAnOwnedCellThatIsSet)
{
    CVariableValuePtrCollection variables;
    variables.SetValue(12, 8.0);
    ASSERT_NE(variables.FindCell(12), nullptr);
    EXPECT_TRUE(variables.FindCell(12)->IsSet());
    EXPECT_EQ(*variables.FindCell(12), 8.0);
}

TEST(VariableValuePtrCollection, ListsBoundAndOwnedIdentifiersAndRebindingReplaces)
{
    CGuardedDouble first, second;
    first = 1.0;
    second = 2.0;
    CVariableValuePtrCollection variables;
    variables.Bind(3, &first);
    variables.SetValue(40, 5.0);
    variables.Bind(3, &second);

    EXPECT_EQ(SortedIds(variables), (std::vector<int>{3, 40}));
    EXPECT_EQ(variables.GetValue(3), 2.0);
}

TEST(SimpleVariableValueCollection, CopyValuesFromOverwritesAndRemovesNothing)
{
    CGuardedDouble unsetMember;
    CVariableValuePtrCollection source;
    source.Bind(2, &unsetMember);
    source.SetValue(5, 50.0);

    CSimpleVariableValueCollection values;
    values.SetValue(5, -1.0);
    values.SetValue(9, 90.0);
    values.CopyValuesFrom(&source);
    values.CopyValuesFrom(nullptr);

    EXPECT_EQ(SortedIds(values), (std::vector<int>{2, 5, 9}));
    EXPECT_EQ(values.GetValue(2), 0.0) << "an unset bound cell still copies its value";
    EXPECT_EQ(values.GetValue(5), 50.0);
    EXPECT_EQ(values.GetValue(9), 90.0);
}
