/*
 * Checks how CSizingCriteria is written to an archive, kept as registry defaults and shown on its
 * property page. The archive tests compare raw bytes, so they pin the order and width of the
 * fields as well as their values. The registry test reads some values back by label and then loads
 * the whole into a second object. StoreBytes doubles as the equality test there: two criteria with
 * equal records agree in each stored field.
 */
#include "model/criteria/SizingCriteria.h"
#include "model/tests/wall/WallTestSupport.h"

#include "framework/core/RegistryKey.h"

#include "testsupport/ArchiveBytes.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class SizingCriteriaRegistryTest : public IsolatedRegistryTest {};

} // namespace

TEST(SizingCriteria, RecordIsTheVersionAnd40Bytes)
{
    CSizingCriteria criteria;
    criteria.m_BurialDepth = 30.0;
    criteria.m_HasMaxHeelLength = TRUE;
    criteria.m_MaxHeelLength = 72.0;
    criteria.m_StemBarEmbedmentType = 2;

    // After the 4-byte version come 8 + 2 + 8 + 2 + 8 + 5 x 2 + 2 = 40 bytes. The explicit types
    // fix the widths: a flag takes two bytes in the record although the class may hold it
    // differently.
    Bytes expected;
    AppendBytes(expected, DWORD(1));
    AppendBytes(expected, 30.0);
    AppendBytes(expected, WORD(0));
    AppendBytes(expected, 60.0);
    AppendBytes(expected, WORD(1));
    AppendBytes(expected, 72.0);
    for (WORD flag : {1, 0, 0, 1, 0})
        AppendBytes(expected, flag);
    AppendBytes(expected, WORD(2));
    const Bytes bytes = StoreBytes(criteria);
    EXPECT_EQ(bytes.size(), 4u + 40u);
    EXPECT_EQ(bytes, expected);

    CSizingCriteria read;
    LoadBytes(read, bytes);
    EXPECT_EQ(StoreBytes(read), bytes);
    EXPECT_EQ(read.GetMaxHeelLength(), 72.0);
}

TEST(SizingCriteria, VersionTwoFailsTheLoad)
{
    CSizingCriteria criteria;
    Bytes bytes = StoreBytes(criteria);
    // The version is stored low byte first, so changing byte 0 turns version 1 into 2.
    bytes[0] = 2;
    try {
        LoadBytes(criteria, bytes);
        FAIL() << "version 2 was read";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
    }
}

TEST_F(SizingCriteriaRegistryTest, DefaultsByLabelRoundTrip)
{
    const CString key("Software\\ZvTest\\SizingCriteria");
    CSizingCriteria saved;
    saved.m_BurialDepth = 36.0;
    saved.m_HasMaxToeLength = TRUE;
    saved.m_AllowShearKey = FALSE;
    saved.m_StemBarEmbedmentType = 0;
    saved.SaveDefaultsTo(HKEY_CURRENT_USER, key);

    CRegistryKey reader;
    ASSERT_EQ(reader.Open(key, HKEY_CURRENT_USER), ERROR_SUCCESS);
    double burial = 0;
    DWORD hasToe = 0;
    // Starts at 9 because 0 is the value expected; a label that was not written could otherwise
    // pass for a stored 0.
    DWORD embedment = 9;
    EXPECT_EQ(reader.QueryDouble("Burial Depth", burial), ERROR_SUCCESS);
    EXPECT_EQ(reader.QueryDWORD("Has Max Toe Length", hasToe), ERROR_SUCCESS);
    EXPECT_EQ(reader.QueryDWORD("Stem Bar Embedment Type", embedment), ERROR_SUCCESS);
    EXPECT_EQ(burial, 36.0);
    EXPECT_EQ(hasToe, 1u);
    EXPECT_EQ(embedment, 0u);
    reader.Close();

    CSizingCriteria loaded;
    loaded.LoadDefaultsFrom(HKEY_CURRENT_USER, key);
    // This also covers the fields not read by label above, such as m_AllowShearKey.
    EXPECT_EQ(StoreBytes(loaded), StoreBytes(saved));
}

TEST(SizingCriteria, PageShowsTheMaximumsOnlyWhileChecked)
{
    CSizingCriteria criteria;
    CModelPropertyPage& page = *criteria.GetPropertyPage();
    ASSERT_EQ(page.GetFieldItemCount(), 11);
    EXPECT_EQ(page.GetItemCount(), 3);
    EXPECT_EQ(page.GetGroup(1)->GetLabel(), "Footing");
    CSizingCriteria_& base = criteria;
    ExpectNamedItems(base, {{CSizingCriteria::ITEM_HAS_MAX_TOE_LENGTH, &criteria.m_HasMaxToeLength},
                            {CSizingCriteria::ITEM_MAX_TOE_LENGTH, &criteria.m_MaxToeLength},
                            {CSizingCriteria::ITEM_STEM_BAR_EMBEDMENT_TYPE, &criteria.m_StemBarEmbedmentType}});
    CPropertyItem2* maxToe = page.GetFieldItem(CSizingCriteria::ITEM_MAX_TOE_LENGTH);
    EXPECT_EQ(maxToe->GetLabel(), "Max Toe Length");
    EXPECT_TRUE(maxToe->IsHiddenByMasters());
    // Toggling the checkbox item is enough: the same maxToe item reports its new state without the
    // page being fetched again.
    page.GetFieldItem(CSizingCriteria::ITEM_HAS_MAX_TOE_LENGTH)->Toggle();
    EXPECT_FALSE(maxToe->IsHiddenByMasters());
    EXPECT_EQ(page.GetFieldItem(CSizingCriteria::ITEM_STEM_BAR_EMBEDMENT_TYPE)->GetValueText(), "Hook into heel");
}
