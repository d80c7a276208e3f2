/*
 * Checks what callers rely on in the array and map templates: iteration order, replacement of
 * values, range errors and growth. KeysInIterationOrder walks a map by its positions and returns
 * the keys as a vector, so that an order can be compared directly. Two array tests pass in an
 * element of the very array that has to grow.
 */
#include "platform/mfc/Array.h"
#include "platform/mfc/Map.h"
#include "platform/mfc/StringArray.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
std::vector<KEY> KeysInIterationOrder(const CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>& map)
{
    std::vector<KEY> keys;
    KEY key{};
    VALUE value{};
    // The loop has no step of its own: GetNextAssoc moves the position on and sets it to null
    // after the last pair.
    for (POSITION position = map.GetStartPosition(); position != nullptr;) {
        map.GetNextAssoc(position, key, value);
        keys.push_back(key);
    }
    return keys;
}

} // namespace

TEST(Map, IteratesInThePlatformsBucketOrder)
{
    // The order in which the units page lists quantities 0 to 34, added in id order.
    CMap<UINT, UINT, int, int> map;
    for (UINT id = 0; id <= 34; ++id)
        map[id] = static_cast<int>(id) * 10;
    // Keys 17 apart share a bucket and come out newest first, as in 34, 17, 0 and then 31, 14. The
    // buckets do not follow the numerical order of the keys.
    const std::vector<UINT> expected{34, 17, 0,  31, 14, 28, 11, 25, 8,  22, 5,  19, 2,  33, 16, 30, 13, 27,
                                     10, 24, 7,  21, 4,  18, 1,  32, 15, 29, 12, 26, 9,  23, 6,  20, 3};
    EXPECT_EQ(KeysInIterationOrder(map), expected);
}

TEST(Map, LookupReplaceAndRemove)
{
    CMap<int, int, double, double> map;
    double value = 0.0;
    EXPECT_FALSE(map.Lookup(5, value));
    EXPECT_EQ(map.GetStartPosition(), nullptr);
    map.SetAt(5, 1.5);
    map.SetAt(22, 2.5); // same bucket as 5
    map.SetAt(5, 3.5);
    EXPECT_EQ(map.GetCount(), 2);
    ASSERT_TRUE(map.Lookup(5, value));
    EXPECT_EQ(value, 3.5);
    EXPECT_TRUE(map.RemoveKey(22));
    EXPECT_FALSE(map.RemoveKey(22));
    EXPECT_EQ(KeysInIterationOrder(map), std::vector<int>{5});
    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
}

TEST(Map, TextKeys)
{
    CMap<CString, LPCTSTR, int, int> map;
    // Keys are stored as CString but looked up by plain C strings, so they must match by content
    // and not by address; case counts.
    map[CString("Stability Checks")] = 0;
    map["Toe Checks"] = 100;
    int value = -1;
    EXPECT_TRUE(map.Lookup("Toe Checks", value));
    EXPECT_EQ(value, 100);
    EXPECT_FALSE(map.Lookup("toe checks", value));
}

TEST(Array, IndexOutsideIsAnInvalidArgument)
{
    CArray<int, int> numbers;
    numbers.Add(1);
    // With one element, index 1 is already just past the end.
    EXPECT_THROW(numbers.GetAt(1), CInvalidArgException);
    EXPECT_THROW(numbers[-1], CInvalidArgException);
    EXPECT_THROW(numbers.SetAt(3, 0), CInvalidArgException);
    EXPECT_THROW(numbers.RemoveAt(0, 2), CInvalidArgException);
}

TEST(Array, GrowInsertRemove)
{
    CArray<int, int> numbers;
    numbers.SetAtGrow(3, 7);
    EXPECT_EQ(numbers.GetSize(), 4);
    EXPECT_EQ(numbers[0], 0);
    // Two nines go in before index 1 of {0, 0, 0, 7}, which moves the rest up by two.
    numbers.InsertAt(1, 9, 2);
    EXPECT_EQ((std::vector<int>(numbers.begin(), numbers.end())), (std::vector<int>{0, 9, 9, 0, 0, 7}));
    numbers.RemoveAt(0, 3);
    EXPECT_EQ((std::vector<int>(numbers.begin(), numbers.end())), (std::vector<int>{0, 0, 7}));
    EXPECT_EQ(numbers.GetUpperBound(), 2);

    CStringArray texts;
    texts.Add("a");
    texts.InsertAt(0, CString("b"));
    EXPECT_EQ(texts[0], "b");
    EXPECT_EQ(texts[1], "a");
}

TEST(Map, BucketsChangeOnlyWhileEmpty)
{
    CMap<int, int, int, int> map;
    map[1] = 10;
    // The map holds a key, so the call has no effect and the 17 buckets stay.
    map.InitHashTable(101);
    EXPECT_EQ(map.GetHashTableSize(), 17u);
    map.RemoveKey(1);
    // The map is empty now, but a size of zero is refused as well.
    map.InitHashTable(0);
    EXPECT_EQ(map.GetHashTableSize(), 17u);
    map.InitHashTable(101);
    map[50] = 5;
    int value = 0;
    EXPECT_TRUE(map.Lookup(50, value));
    EXPECT_EQ(value, 5);
    EXPECT_EQ(map.GetHashTableSize(), 101u);
}

// An array sized to exactly its elements grows on the next Add: through that growth and the
// doublings after it, each Add of the array's own first element copies it before it moves.
TEST(Array, AddingItsOwnElementSurvivesEveryGrowth)
{
    const CString text = "a text too long to be kept inside the string object";
    CArray<CString, const CString&> texts;
    texts.SetSize(2);
    texts[0] = text;
    texts[1] = text;
    for (int i = 0; i < 20; ++i)
        texts.Add(texts[0]);
    ASSERT_EQ(texts.GetSize(), 22);
    for (const CString& copy : texts)
        EXPECT_EQ(copy, text);
}

TEST(Array, AnElementOfTheArrayItselfCanBeAddedWhileItGrows)
{
    CArray<CString, const CString&> texts;
    texts.Add("first");
    // The argument refers to storage that is replaced as the array grows from 1 to 41 elements, so
    // its value must be kept before the old storage goes.
    texts.SetAtGrow(40, texts[0]);
    texts.InsertAt(41, texts[0], 3);
    EXPECT_EQ(texts[40], "first");
    EXPECT_EQ(texts[43], "first");
}
