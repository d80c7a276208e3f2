/*
 * Checks how user preferences are kept in an archive record and in the registry, and how the logo
 * switch governs the logo path. The archive test compares a stored default object with bytes built
 * by hand, then loads altered bytes to see the switch and the version check at work. The registry
 * round trip saves through one object and reads through a raw key and a second object, so a value
 * merely left in memory cannot pass for a stored one.
 */
#include "framework/preferences/UserPreferences.h"

#include "framework/core/RegistryKey.h"
#include "testsupport/ArchiveBytes.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <gtest/gtest.h>

namespace {

const char* const kUserKey = "SOFTWARE\\ZvTest\\Preferences\\User";

// The record of the defaults, written field by field: version 1, five strings, the logo
// switch as a word and the path.
Bytes DefaultUserRecord(DWORD version)
{
    Bytes bytes;
    AppendBytes(bytes, version);
    AppendShortString(bytes, "Joe Engineer");
    AppendShortString(bytes, "ABC Engineering");
    for (int line = 3; line <= 5; ++line)
        AppendShortString(bytes, "");
    AppendBytes(bytes, WORD(0));
    AppendShortString(bytes, "");
    return bytes;
}

class UserPreferencesTest : public IsolatedRegistryTest {};

TEST(UserPreferences, TheLogoPathIsOnlyGivenWhileTheLogoIsDisplayed)
{
    CUserPreferences preferences;
    // The path is set while the switch is still off. The getter hides it but the member keeps its
    // text, so turning the switch on is enough to bring it back.
    preferences.m_LogoFilePath = "/logos/company.png";
    EXPECT_EQ(preferences.GetLogoFilePath(), "");
    preferences.m_DisplayCompanyLogo = TRUE;
    EXPECT_EQ(preferences.GetLogoFilePath(), "/logos/company.png");
}

TEST(UserPreferences, TheRecordHoldsTheStringsTheSwitchAsAWordAndThePath)
{
    CUserPreferences preferences;
    EXPECT_EQ(StoreBytes(preferences), DefaultUserRecord(1));

    Bytes record = DefaultUserRecord(1);
    // Counted from the end, the last byte is the length of the empty path and the two before it
    // are the WORD, low byte first, hence size - 3.
    record[record.size() - 3] = 1;   // the switch's low byte
    CUserPreferences read;
    LoadBytes(read, record);
    EXPECT_TRUE(read.m_DisplayCompanyLogo);

    EXPECT_EQ(LoadCause(read, DefaultUserRecord(2)), CArchiveException::badSchema);
}

TEST(UserPreferences, ThePathItemIsIndentedAndShownOnlyWithTheSwitch)
{
    CUserPreferences preferences;
    CPropertyItem2* path = preferences.GetPropertyPage()->GetFieldItem(CUserPreferences::ITEM_LOGO_FILE_PATH);
    EXPECT_EQ(path->GetLabel(), "Logo File Path");
    EXPECT_TRUE(path->m_indented);
    EXPECT_TRUE(path->IsHiddenByMasters());
    // The member is assigned directly and nothing refreshes the item, so IsHiddenByMasters has to
    // follow the switch's current value.
    preferences.m_DisplayCompanyLogo = TRUE;
    EXPECT_FALSE(path->IsHiddenByMasters());
}

TEST_F(UserPreferencesTest, WithoutALocationNothingIsWrittenOrRead)
{
    CUserPreferences preferences;
    preferences.m_EngineersName = "A. Builder";
    preferences.Save();
    // The location is given only after Save, so Load looks in the very key that Save would have
    // filled had it known it.
    preferences.SetRegistryLocation(HKEY_CURRENT_USER, kUserKey);
    preferences.Load();
    EXPECT_EQ(preferences.m_EngineersName, "A. Builder") << "nothing was stored";
    CRegistryKey key;
    EXPECT_NE(key.Open(kUserKey, HKEY_CURRENT_USER), ERROR_SUCCESS);
}

TEST_F(UserPreferencesTest, AFreshObjectReadsWhatWasSavedUnderTheLabels)
{
    CUserPreferences saved;
    saved.SetRegistryLocation(HKEY_CURRENT_USER, kUserKey);
    saved.m_CompanyName = "Ridge & Sons";
    saved.m_HeadingLine4 = "Line four";
    saved.m_DisplayCompanyLogo = TRUE;
    saved.m_LogoFilePath = "/logo.bmp";
    saved.Save();

    CRegistryKey key;
    ASSERT_EQ(key.Open(kUserKey, HKEY_CURRENT_USER), ERROR_SUCCESS);
    DWORD flag = 0;
    EXPECT_EQ(key.QueryDWORD("Display Company Logo In Report Header", flag), ERROR_SUCCESS);
    EXPECT_EQ(flag, 1u);
    CString name;
    // This field was never assigned, so finding its default here shows that Save also writes
    // untouched fields, each under its label.
    EXPECT_EQ(key.QueryString("Engineer's Name", name), ERROR_SUCCESS);
    EXPECT_EQ(name, "Joe Engineer");

    CUserPreferences read;
    read.SetRegistryLocation(HKEY_CURRENT_USER, kUserKey);
    read.Load();
    EXPECT_EQ(read.m_CompanyName, "Ridge & Sons");
    EXPECT_EQ(read.m_HeadingLine4, "Line four");
    // The getter gives the path only with the switch on, so this one check covers both stored
    // values.
    EXPECT_EQ(read.GetLogoFilePath(), "/logo.bmp");
}

} // namespace
