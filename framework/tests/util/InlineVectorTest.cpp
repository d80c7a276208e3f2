#include "framework/util/InlineVector.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TRecord {
    int key;
    double value;
};

} // namespace

// Below, at and past the inline room: every record stays, in order, across the move to the heap.
TEST(InlineVector, KeepsEveryRecordInOrderAcrossTheMoveToTheHeap)
{
    for (const std::size_t count : {0u, 1u, 3u, 4u, 5u, 9u, 40u}) {
        SCOPED_TRACE(count);
        CInlineVector<TRecord, 4> records;
        for (std::size_t i = 0; i < count; ++i)
            records.push_back({static_cast<int>(i), 0.5 * static_cast<double>(i)});

        ASSERT_EQ(records.size(), count);
        EXPECT_EQ(records.empty(), count == 0);
        std::vector<int> keys;
        for (const TRecord& record : records)
            keys.push_back(record.key);
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(keys[i], static_cast<int>(i));
            EXPECT_EQ(records[i].value, 0.5 * static_cast<double>(i));
        }
    }
}

// A record written through the index stays written after the list grows past its room.
TEST(InlineVector, AChangedRecordSurvivesTheMoveToTheHeap)
{
    CInlineVector<TRecord, 2> records;
    records.push_back({1, 1.0});
    records.push_back({2, 2.0});
    records[1].value = 7.0;
    records.push_back({3, 3.0});
    EXPECT_EQ(records[1].value, 7.0);
    EXPECT_EQ(records[2].key, 3);
}

// Appending one of its own records when full: the copy is taken before the records move.
TEST(InlineVector, AppendsItsOwnRecordWhileGrowing)
{
    CInlineVector<TRecord, 2> records;
    records.push_back({1, 1.0});
    records.push_back({2, 2.0});
    records.push_back(records[0]);
    records.push_back(records[1]);
    records.push_back(records[2]);
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[2].key, 1);
    EXPECT_EQ(records[3].key, 2);
    EXPECT_EQ(records[4].key, 1);
}
