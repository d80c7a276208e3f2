/*
 * Pins down the byte layout of a typed pointer array and what a load makes of it. An array is
 * stored as a 16-bit count, its elements, a second 16-bit count and one 32-bit key per element;
 * loading rebuilds the map that Lookup searches. Most tests store posts, alter or cut the bytes
 * near the end, where the key table lies, and load them again. A table that does not fit the
 * elements makes the load throw and leaves the array empty.
 */
#include "framework/model/TypedObPtrArrayEx.h"

#include "platform/mfc/File.h"
#include "platform/mfc/OwningPtrArray.h"
#include "testsupport/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <memory>

namespace typed_array_test {

class CPost : public CObject {
    DECLARE_SERIAL(CPost)
public:
    LONG m_height = 0;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_height;
        else
            ar >> m_height;
    }
};
IMPLEMENT_SERIAL(CPost, CObject, 0)

class CBeam : public CObject {
    // Has no data; it serves as a class that a stored CPost is not, for the badClass check.
    DECLARE_SERIAL(CBeam)
};
IMPLEMENT_SERIAL(CBeam, CObject, 0)

// Owns what it holds, as the model collections do.
using CPosts = COwningPtrArray<CPost, CTypedObPtrArrayEx<CPost>>;

} // namespace typed_array_test

using namespace typed_array_test;

TEST(TypedObPtrArrayEx, EmptyArrayWritesTwoZeroCounts)
{
    CPosts posts;
    EXPECT_EQ(StoreBytes(posts), (std::vector<BYTE>{0, 0, 0, 0}));
}

TEST(TypedObPtrArrayEx, RoundTripRebuildsTheKeyMap)
{
    CPosts posts;
    for (LONG height : {10, 20, 30}) {
        auto post = std::make_unique<CPost>();
        post->m_height = height;
        posts.Add(std::move(post));
    }
    const std::vector<BYTE> bytes = StoreBytes(posts);
    // Count 3, then keys 1, 2 and 3, low byte first: 2 + 3 * 4 = 14 bytes. Keys are one-based
    // positions, so key 2 finds read[1]. Only the tail is compared, as the class record stands
    // before it.
    const std::vector<BYTE> tail{3, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0};
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.end() - tail.size()));

    CPosts read;
    LoadBytes(read, bytes);
    ASSERT_EQ(read.GetSize(), 3);
    EXPECT_EQ(read[2]->m_height, 30);
    EXPECT_EQ(read.GetAddressMapCount(), 3);
    EXPECT_EQ(read.Lookup(2), read[1]);
    EXPECT_EQ(read.Lookup(9), nullptr);
}

TEST(TypedObPtrArrayEx, OldFilesKeyedByAddressLoad)
{
    CPosts posts;
    posts.Add(std::make_unique<CPost>());
    std::vector<BYTE> bytes = StoreBytes(posts);
    const std::vector<BYTE> address{0x10, 0xF3, 0x5A, 0x02};
    // The last four bytes are the only key. Low byte first they make 0x025AF310, and the loaded
    // post must be found by that value just as by a position.
    std::copy(address.begin(), address.end(), bytes.end() - 4);
    CPosts read;
    LoadBytes(read, bytes);
    EXPECT_EQ(read.Lookup(0x025AF310), read[0]);
}

TEST(TypedObPtrArrayEx, BadTablesAndForeignElements)
{
    CPosts posts;
    posts.Add(std::make_unique<CPost>());
    posts.Add(std::make_unique<CPost>());
    std::vector<BYTE> bytes = StoreBytes(posts);

    std::vector<BYTE> fewerKeys = bytes;
    // Two posts have a key table of 2 + 2 * 4 = 10 bytes; the one put in its place holds count 1
    // and a single key.
    fewerKeys.resize(fewerKeys.size() - 10);
    fewerKeys.insert(fewerKeys.end(), {1, 0, 1, 0, 0, 0});
    CPosts shortTable;
    EXPECT_THROW(LoadBytes(shortTable, fewerKeys), CInvalidArgException);

    std::vector<BYTE> cut = bytes;
    cut.resize(cut.size() - 2);
    CPosts truncated;
    EXPECT_THROW(LoadBytes(truncated, cut), CArchiveException);

    CTypedObPtrArrayEx<CBeam> beams;
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    // Caught by hand because EXPECT_THROW gives no access to m_cause.
    try {
        beams.Serialize(ar);
        FAIL() << "posts read as beams";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badClass);
    }
}

// Three posts store as: count 3, the class record and 4 bytes of the first post, two back
// references to the class with 4 bytes each, count 3, three keys (12 bytes).
TEST(TypedObPtrArrayEx, AFailedLoadLeavesNoHalfList)
{
    CPosts posts;
    for (int i = 0; i < 3; ++i)
        posts.Add(std::make_unique<CPost>());
    const std::vector<BYTE> bytes = StoreBytes(posts);
    const std::size_t keyTable = bytes.size() - 14;
    const auto withKeyTable = [&](std::vector<BYTE> table) {
        std::vector<BYTE> changed(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(keyTable));
        changed.insert(changed.end(), table.begin(), table.end());
        return changed;
    };
    const struct {
        const char* fault;
        std::vector<BYTE> bytes;
    } faults[] = {
        {"cut inside the third post", std::vector<BYTE>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(keyTable - 2))},
        {"no key table", withKeyTable({})},
        {"key table cut short", withKeyTable({3, 0, 1, 0, 0, 0, 2, 0})},
        {"key count 0", withKeyTable({0, 0})},
        {"fewer keys than posts", withKeyTable({2, 0, 1, 0, 0, 0, 2, 0, 0, 0})},
    };
    for (const auto& row : faults) {
        CPosts read;
        // The exception type depends on the fault, so any is accepted; what counts is that neither
        // posts nor keys remain.
        EXPECT_ANY_THROW(LoadBytes(read, row.bytes)) << row.fault;
        EXPECT_EQ(read.GetSize(), 0) << row.fault << ": the sanitizer build also reports posts that leak";
        EXPECT_EQ(read.GetAddressMapCount(), 0) << row.fault;
    }
}
