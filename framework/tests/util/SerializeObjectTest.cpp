/*
 * Round-trips a small object through an in-memory file to pin that just the fields' own bytes are
 * stored.
 */
#include "framework/util/SerializeObject.h"

#include "platform/mfc/File.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CPair : public CObject {
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << first << second;
        else
            ar >> first >> second;
    }

    WORD first = 0;
    BYTE second = 0;
};

} // namespace

TEST(SerializeObject, WritesTheObjectsOwnRecordWithoutAClassRecord)
{
    CMemFile file;
    CPair stored;
    stored.first = 0x0102;
    stored.second = 0x03;
    {
        CArchive ar(&file, CArchive::store);
        SerializeObject(ar, stored);
    }
    // The archive is gone by now, so buffered bytes have reached the file. The WORD comes low byte
    // first: 0x0102 gives 02 01, then 03.
    EXPECT_EQ(file.GetData(), (std::vector<BYTE>{0x02, 0x01, 0x03}));

    file.SeekToBegin();
    CPair loaded;
    CArchive ar(&file, CArchive::load);
    SerializeObject(ar, loaded);
    EXPECT_EQ(loaded.first, 0x0102);
    EXPECT_EQ(loaded.second, 0x03);
}
