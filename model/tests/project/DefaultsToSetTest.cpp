/*
 * Checks the three choices of which defaults to set, in their archive form, on their property page
 * and in the registry. The archive tests compare and load raw bytes, so they pin the stored layout
 * itself and not just that writing and reading agree. The registry test saves with one object and
 * loads with another, under the isolated registry fixture.
 */
#include "model/project/DefaultsToSetCIP.h"

#include "framework/core/RegistryKey.h"
#include "framework/properties/CheckboxPropertyItem2.h"
#include "testsupport/ArchiveBytes.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <gtest/gtest.h>

namespace {

class DefaultsToSetRegistryTest : public IsolatedRegistryTest {};

} // namespace

TEST(DefaultsToSet, ThreeChoicesOffAtFirstEachOneByte)
{
    CDefaultsToSetCIP choices;
    Bytes expected;
    // The stored form is a four-byte version of 1 and then one byte for each choice, seven bytes
    // in all.
    AppendBytes(expected, DWORD(1));
    expected.insert(expected.end(), {0, 0, 0});
    EXPECT_EQ(StoreBytes(choices), expected);

    CModelPropertyPage& page = *choices.GetPropertyPage();
    ASSERT_EQ(page.GetFieldItemCount(), 3);
    const char* const labels[] = {"Criteria", "Loads", "Wall"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(page.GetFieldItem(i)->GetLabel(), labels[i]);
        EXPECT_NE(dynamic_cast<CCheckboxPropertyItem2*>(page.GetFieldItem(i)), nullptr);
    }
    page.GetFieldItem(1)->Toggle();
    EXPECT_EQ(choices.m_Loads, TRUE);

    // The first four bytes are the version, low byte first, here 2, which must be refused as a bad
    // schema. With the first byte set to 1 the same bytes load, and 1, 7, 0 become TRUE, TRUE,
    // FALSE.
    const Bytes stored = {2, 0, 0, 0, 1, 7, 0};
    CDefaultsToSetCIP read;
    EXPECT_EQ(LoadCause(read, stored), CArchiveException::badSchema);
    Bytes version1 = stored;
    version1[0] = 1;
    LoadBytes(read, version1);
    EXPECT_EQ(read.m_Criteria, TRUE);
    EXPECT_EQ(read.m_Loads, TRUE) << "any byte but 0";
    EXPECT_EQ(read.m_Wall, FALSE);
}

TEST_F(DefaultsToSetRegistryTest, TheChoicesAreBoolValues)
{
    const CString key("Software\\ZvTest\\DefaultsToSet");
    CDefaultsToSetCIP saved;
    saved.m_Wall = TRUE;
    saved.SaveDefaultsTo(HKEY_CURRENT_USER, key);
    CRegistryKey registry;
    ASSERT_EQ(registry.Open(key, HKEY_CURRENT_USER), ERROR_SUCCESS);
    DWORD wall = 0;
    EXPECT_EQ(registry.QueryDWORD("Wall", wall), ERROR_SUCCESS);
    EXPECT_EQ(wall, 1u);

    // A second object does the loading, so the TRUE for the wall can only come from the key.
    CDefaultsToSetCIP loaded;
    loaded.LoadDefaultsFrom(HKEY_CURRENT_USER, key);
    EXPECT_EQ(loaded.m_Wall, TRUE);
    EXPECT_EQ(loaded.m_Criteria, FALSE);
}
