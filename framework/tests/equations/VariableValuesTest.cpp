/*
 * Checks the cell that holds one number with a set flag, and the two stores that map integer
 * identifiers to values. CVariableValuePtrCollection writes through to cells bound from outside
 * and makes its own cell for an identifier that has none; CSimpleVariableValueCollection keeps
 * plain values, each with a trust mark, and can merge another store into itself. The typed test
 * holds both stores to one contract, and the later tests cover what is particular to each,
 * including identifiers chosen to collide in a hashed lookup.
 */
#include "framework/equations/GuardedDouble.h"
#include "framework/equations/SimpleVariableValueCollection.h"
#include "framework/equations/VariableValuePtrCollection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <vector>

namespace {

// Sorts the identifiers so that a comparison does not depend on the order in which a store lists
// them; the test that does care about order calls GetVariableIds itself.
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

    // The first call sets the cell, so the second finds it set and 9.0 is dropped.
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
    // Assignment from an unset cell does nothing at all: it neither copies the zero nor clears the
    // set flag. Code that wants to reset a cell cannot do it this way.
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
// Runs each TYPED_TEST of the suite once per store type, with TypeParam as the store; a further
// store that must keep the contract joins the type list.
TYPED_TEST_SUITE(VariableValueStoreTest, TStores);

TYPED_TEST(VariableValueStoreTest, AbsentIdentifierAndOverwrite)
{
    TypeParam store;
    // 6.0 is a value the store could not produce here, so finding it afterwards shows that the
    // failed lookup did not write to the output.
    double value = 6.0;
    EXPECT_FALSE(store.TryGetValue(12, &value));
    EXPECT_EQ(value, 6.0);
    EXPECT_EQ(store.GetValue(12), -DBL_MAX);

    store.SetValue(12, 8.0);
    store.SetValue(12, 9.0);
    EXPECT_TRUE(store.TryGetValue(12, &value));
    EXPECT_EQ(value, 9.0);
    EXPECT_EQ(store.GetValue(12), 9.0);
    // Two writes to 12 must leave one entry, not two.
    EXPECT_EQ(SortedIds(store), std::vector<int>{12});
}

TEST(VariableValuePtrCollection, SetValueWritesTheBoundMemberCellAndSetsIt)
{
    // The collection works on the address of this cell. Declared first, the cell is destroyed last
    // and so outlives the collection.
    CGuardedDouble member;
    CVariableValuePtrCollection variables;
    variables.Bind(7, &member);

    // Starting from -5.0 shows that the 0.0 read below was written by the lookup.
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
    // ASSERT ends the test on a null pointer, before the lines below dereference it.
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
    // The second Bind of 3 redirects the identifier to another cell: reads give 2.0 instead of
    // 1.0, and 3 is still listed once.
    variables.Bind(3, &second);

    EXPECT_EQ(SortedIds(variables), (std::vector<int>{3, 40}));
    EXPECT_EQ(variables.GetValue(3), 2.0);
}

// A dozen identifiers 64 apart: each keeps its own cell, and one never bound is not found
// however many share its remainder.
TEST(VariableValuePtrCollection, IdentifiersSixtyFourApartStayApart)
{
    CGuardedDouble cells[12];
    CVariableValuePtrCollection variables;
    for (int i = 0; i < 12; ++i) {
        cells[i] = static_cast<double>(i);
        // Identifiers run 3, 67, 131 up to 707, all with remainder 3 when divided by 64.
        variables.Bind(3 + 64 * i, &cells[i]);
    }
    CGuardedDouble replacement;
    replacement = -5.0;
    // Rebinds 323, in the middle of the colliding identifiers, so the replacement must hit that
    // entry and leave its neighbours alone.
    variables.Bind(3 + 64 * 5, &replacement);

    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(variables.GetValue(3 + 64 * i), i == 5 ? -5.0 : static_cast<double>(i)) << i;
    // 771 and -61 have the same remainder as the bound ones, 4 has a different one; none may be
    // mistaken for a bound identifier.
    EXPECT_EQ(variables.FindCell(3 + 64 * 12), nullptr);
    EXPECT_EQ(variables.FindCell(-61), nullptr);
    EXPECT_EQ(variables.FindCell(4), nullptr);
    CArray<int, int> ids;
    variables.GetVariableIds(ids);
    // Still 12, since rebinding 323 replaced an entry and added none.
    EXPECT_EQ(ids.GetSize(), 12);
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
    // A null source is accepted and changes nothing.
    values.CopyValuesFrom(nullptr);

    EXPECT_EQ(SortedIds(values), (std::vector<int>{2, 5, 9}));
    EXPECT_EQ(values.GetValue(2), 0.0) << "an unset bound cell still copies its value";
    EXPECT_EQ(values.GetValue(5), 50.0);
    EXPECT_EQ(values.GetValue(9), 90.0);
}

// Another store's values join in one pass: the source's value and trust win for the
// identifiers both hold; the others keep theirs; every value is found again afterwards.
TEST(SimpleVariableValueCollection, CopyValuesFromAnotherStoreMergesValuesAndTrust)
{
    // Identifiers go in out of numeric order, and the merge must cope with that.
    CSimpleVariableValueCollection source;
    source.SetValue(9, 91.0);
    source.SetUntrustedValue(4, 41.0);
    source.SetValue(1, 11.0);
    source.SetValue(5, 51.0);
    source.SetUntrustedValue(0, 1.0);

    CSimpleVariableValueCollection values;
    // 1 and 4 are held by both stores with opposite trust, so the merge has to turn the mark in
    // both directions; 7 and 12 are held here alone and must keep value and mark.
    values.SetUntrustedValue(1, 10.0);
    values.SetValue(4, 40.0);
    values.SetUntrustedValue(7, 70.0);
    values.SetValue(12, 120.0);
    values.CopyValuesFrom(&source);

    struct TExpected {
        int id;
        double value;
        bool untrusted;
    };
    const TExpected expected[] = {{0, 1.0, true},   {1, 11.0, false}, {4, 41.0, true},    {5, 51.0, false},
                                  {7, 70.0, true},  {9, 91.0, false}, {12, 120.0, false}};
    EXPECT_EQ(SortedIds(values), (std::vector<int>{0, 1, 4, 5, 7, 9, 12}));
    for (const TExpected& e : expected) {
        SCOPED_TRACE(e.id);
        double value = 0.0;
        EXPECT_TRUE(values.TryGetValue(e.id, &value));
        EXPECT_EQ(value, e.value);
        EXPECT_EQ(values.HoldsUntrustedValue(e.id), e.untrusted);
    }

    // Copying into an empty store has nothing to merge with, yet must carry over the trust marks
    // as well as the values.
    CSimpleVariableValueCollection empty;
    empty.CopyValuesFrom(&source);
    EXPECT_EQ(SortedIds(empty), (std::vector<int>{0, 1, 4, 5, 9}));
    EXPECT_TRUE(empty.HoldsUntrustedValue(4));
    EXPECT_FALSE(empty.HoldsUntrustedValue(9));
    EXPECT_EQ(empty.GetValue(5), 51.0);
}

// A group's values go back into the store it copied them from: the store ends as the group's,
// in the group's order and with its trust, whatever it held before, and is searched and grown
// as before.
TEST(SimpleVariableValueCollection, CopyValuesFromAStoreThatBeganAsThisOneTakesItsValuesInItsOrder)
{
    CSimpleVariableValueCollection given;
    given.SetValue(3, 30.0);
    given.SetUntrustedValue(8, 80.0);
    CSimpleVariableValueCollection group;
    // The group starts as a copy of the given store, so both begin with 3 and 8 in the same order.
    group.CopyValuesFrom(&given);
    // A plain SetValue over an untrusted value makes it trusted; 3 goes the other way below.
    group.SetValue(8, 81.0);
    for (int id = 100; id < 140; ++id)
        group.SetValue(id, id + 0.5);
    group.SetUntrustedValue(3, 31.0);

    given.CopyValuesFrom(&group);
    CArray<int, int> ids;
    given.GetVariableIds(ids);
    // 2 identifiers from the start plus 40 from 100 to 139. ASSERT guards the indexing that
    // follows.
    ASSERT_EQ(ids.GetSize(), 42);
    EXPECT_EQ(ids[0], 3);
    EXPECT_EQ(ids[1], 8);
    EXPECT_EQ(ids[41], 139);
    EXPECT_EQ(given.GetValue(3), 31.0);
    EXPECT_TRUE(given.HoldsUntrustedValue(3));
    EXPECT_EQ(given.GetValue(8), 81.0);
    EXPECT_FALSE(given.HoldsUntrustedValue(8));
    EXPECT_EQ(given.GetValue(120), 120.5);
    // A hundred more identifiers after the copy show that the store still grows and finds old and
    // new values: 42 + 100 = 142.
    for (int id = 200; id < 300; ++id)
        given.SetValue(id, -id);
    EXPECT_EQ(given.GetValue(139), 139.5);
    EXPECT_EQ(given.GetValue(299), -299.0);
    EXPECT_EQ(given.GetCount(), 142);
}

// Identifiers of every kind, many more than the first table holds, and ones that share their
// low bits: each keeps its own value, overwrites land, and emptying leaves none behind.
TEST(SimpleVariableValueCollection, ManyIdentifiersKeepTheirOwnValues)
{
    std::vector<int> ids;
    for (int id = -40; id < 260; ++id)
        ids.push_back(id);
    // These run from 14024 to 74440 in steps of 1024, so all 60 agree in their low ten bits. They
    // do not overlap the 300 identifiers above, which the count check below relies on.
    for (int k = 1; k <= 60; ++k)
        ids.push_back(13000 + 1024 * k);
    CSimpleVariableValueCollection values;
    for (const int id : ids)
        values.SetValue(id, 0.5 * id);
    for (const int id : ids) {
        // Picks zero and the negative multiples too, as -7 % 7 is 0.
        if (id % 7 == 0)
            values.SetValue(id, -1.0);
    }
    ASSERT_EQ(values.GetCount(), static_cast<int>(ids.size()));
    for (const int id : ids) {
        double value = 0.0;
        ASSERT_TRUE(values.TryGetValue(id, &value)) << id;
        EXPECT_EQ(value, id % 7 == 0 ? -1.0 : 0.5 * id) << id;
    }
    // Near misses: one step outside the dense range at either end, one step of 1024 outside the
    // sparse one, and 14088, which shares its low six bits with the stored 14024.
    for (const int absent : {-41, 260, 13000, 13000 + 1024 * 61, 14024 + 64})
        EXPECT_EQ(values.GetValue(absent), -DBL_MAX) << absent;

    values.RemoveAll();
    EXPECT_EQ(values.GetCount(), 0);
    EXPECT_EQ(values.GetValue(5), -DBL_MAX);
    // An emptied store must take and find values again.
    values.SetValue(5, 2.0);
    EXPECT_EQ(values.GetValue(5), 2.0);
}
