/*
 * Checks how preferences are stored, loaded and applied. The miscellaneous preferences are
 * compared with hand-built archive records, read from registry keys the tests write, and copied
 * into the shared quantity display options. The manager tests then cover the order of the pages,
 * the saving of the drawing preferences and the layout of the combined record. Tests that touch
 * the registry derive from IsolatedRegistryTest, and objects must be given their registry location
 * before they load or save.
 */
#include "model/preferences/TzqPreferencesManager.h"

#include "framework/core/RegistryKey.h"
#include "framework/properties/PropertyCollection.h"
#include "framework/units/QuantityDisplayOptions.h"
#include "testsupport/ArchiveBytes.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Used both for keys the tests write themselves and for the objects' locations, so that the two
// meet at the same place.
const char* const kMiscKey = "SOFTWARE\\ZvTest\\Preferences\\Misc";

// The miscellaneous record by hand: version, the screen size as a word, three switches as words.
Bytes MiscRecord(DWORD version, WORD screenSize, WORD feetAndInches, WORD quoteMarks, WORD addressDialog)
{
    Bytes bytes;
    AppendBytes(bytes, version);
    // The loop variable is a WORD so that each value takes two bytes: 4 for the version plus 4
    // times 2 makes the twelve bytes of the record.
    for (WORD value : {screenSize, feetAndInches, quoteMarks, addressDialog})
        AppendBytes(bytes, value);
    return bytes;
}

class MiscPreferencesTest : public IsolatedRegistryTest {
protected:
    void TearDown() override
    {
        // The display options are shared by the whole process, so a test that changes them would
        // otherwise affect the ones after it.
        ResetQuantityDisplayOptions();
        IsolatedRegistryTest::TearDown();
    }

    CString ShownScreenSize(const CMiscPreferences& preferences)
    {
        return preferences.GetPropertyPage()->GetFieldItem(CMiscPreferences::ITEM_STARTUP_SCREEN_SIZE)->GetValueText();
    }
};

TEST_F(MiscPreferencesTest, TheRecordIsTwelveBytes)
{
    CMiscPreferences preferences;
    // The defaults in record order: screen size 0, both feet switches off, address dialog on.
    EXPECT_EQ(StoreBytes(preferences), MiscRecord(1, 0, 0, 0, 1));

    CMiscPreferences read;
    // Screen size, feet and inches, and address dialog all differ from their defaults, so a field
    // that was not read would show.
    LoadBytes(read, MiscRecord(1, 5, 1, 0, 0));
    EXPECT_EQ(read.m_StartupScreenSize, 5);
    EXPECT_TRUE(read.m_DisplayFeetAsFeetAndInches);
    EXPECT_FALSE(read.m_UseQuoteMarksForFeetAndInches);
    EXPECT_FALSE(read.m_AddressDialogAtStart);
    EXPECT_EQ(ShownScreenSize(read), "Maximized");

    // Only the version differs from a valid record, so the refusal comes from the version alone.
    EXPECT_EQ(LoadCause(read, MiscRecord(2, 0, 0, 0, 1)), CArchiveException::badSchema);
}

TEST_F(MiscPreferencesTest, AScreenSizeThatIsNoChoiceReadsAsRestoreLastPosition)
{
    CMiscPreferences fromFile;
    // For the archive only the shown text is checked; for the registry below, the stored number
    // must become 0 as well.
    LoadBytes(fromFile, MiscRecord(1, 9, 0, 0, 1));
    EXPECT_EQ(ShownScreenSize(fromFile), "Restore Last Position");

    CRegistryKey key;
    ASSERT_EQ(key.Create(kMiscKey, HKEY_CURRENT_USER), ERROR_SUCCESS);
    key.SetInt("Startup Screen Size", 9);
    key.Close();
    CMiscPreferences fromRegistry;
    // Starting from 3 proves that Load itself sets the 0 expected below, rather than leaving the
    // default in place.
    fromRegistry.m_StartupScreenSize = 3;
    fromRegistry.SetRegistryLocation(HKEY_CURRENT_USER, kMiscKey);
    fromRegistry.Load();
    EXPECT_EQ(fromRegistry.m_StartupScreenSize, 0);
    EXPECT_EQ(ShownScreenSize(fromRegistry), "Restore Last Position");
}

TEST_F(MiscPreferencesTest, AKeyWithOnlyTheAddressDialogChangesOnlyThat)
{
    CRegistryKey key;
    ASSERT_EQ(key.Create(kMiscKey, HKEY_CURRENT_USER), ERROR_SUCCESS);
    // The default is true, so false shows that the value was read. The values absent from the key
    // must not disturb the other members.
    key.SetBool("Address Dialog @ Start", false);
    key.Close();

    CMiscPreferences preferences;
    preferences.SetRegistryLocation(HKEY_CURRENT_USER, kMiscKey);
    preferences.Load();
    EXPECT_FALSE(preferences.m_AddressDialogAtStart);
    EXPECT_EQ(preferences.m_StartupScreenSize, 0);
    EXPECT_FALSE(preferences.m_DisplayFeetAsFeetAndInches);
    EXPECT_FALSE(preferences.m_UseQuoteMarksForFeetAndInches);
}

TEST_F(MiscPreferencesTest, TheFeetSwitchesOverwriteTheQuantityDisplay)
{
    // Both options start on, so the preferences, whose switches default to off, have something to
    // overwrite.
    GetQuantityDisplayOptions().feetAndInches = true;
    GetQuantityDisplayOptions().footInchMarks = true;
    CMiscPreferences preferences;
    // The result tells whether an option changed: true here, false for the repeated call.
    EXPECT_TRUE(preferences.ApplyQuantityDisplayOptions());
    EXPECT_FALSE(GetQuantityDisplayOptions().feetAndInches);
    EXPECT_FALSE(GetQuantityDisplayOptions().footInchMarks);
    EXPECT_FALSE(preferences.ApplyQuantityDisplayOptions()) << "nothing changed the second time";
    // The quote marks are copied on their own, even though feet and inches stays off.
    preferences.m_UseQuoteMarksForFeetAndInches = TRUE;
    EXPECT_TRUE(preferences.ApplyQuantityDisplayOptions());
    EXPECT_TRUE(GetQuantityDisplayOptions().footInchMarks);
}

// A drawing preferences object that records its saves in a shared log.
class CLoggedPreferences : public CPreferencesObject {
public:
    // Keeps a reference to the log, so the vector must outlive this object. Both instances write
    // to one log, which is what makes their relative order visible.
    CLoggedPreferences(std::vector<CString>& log, const char* name) : m_log(log), m_name(name) {}
    void Save() override { m_log.push_back(m_name); }
    void Load() override {}
    void SetRegistryLocation(HKEY, const CString&) override {}

private:
    std::vector<CString>& m_log;
    CString m_name;
};

class TzqPreferencesManagerTest : public IsolatedRegistryTest {};

TEST_F(TzqPreferencesManagerTest, FourPagesInOrderAndSavedInThatOrder)
{
    std::vector<CString> log;
    CLoggedPreferences screen(log, "Screen");
    CLoggedPreferences printer(log, "Printer");
    CPropertyCollection screenPage;
    CPropertyCollection printerPage;
    CTzqPreferencesManager manager;
    // Each pair joins an object to save with the page to show for it. The manager gets pointers to
    // locals, which are declared before it and so are destroyed after it.
    manager.SetDrawingPreferences({&screen, &screenPage}, {&printer, &printerPage});

    std::vector<TPreferencePage> pages;
    manager.GetPreferencePages(pages);
    // Stops the test on a wrong count, because the loop below indexes pages up to 3.
    ASSERT_EQ(pages.size(), 4u);
    // Pages are compared by address. The two drawing pages sit between the manager's own User and
    // Misc pages.
    const std::vector<std::pair<CPropertyProvider2*, CString>> expected = {
        {manager.m_UserPreferences.GetPropertyPage(), "User"},
        {&screenPage, "Screen"},
        {&printerPage, "Printer"},
        {manager.m_MiscPreferences.GetPropertyPage(), "Misc"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(pages[i].page, expected[i].first) << i;
        EXPECT_EQ(pages[i].name, expected[i].second) << i;
    }

    // SaveAll also saves the manager's own two objects, so both are pointed at test keys first.
    manager.m_UserPreferences.SetRegistryLocation(HKEY_CURRENT_USER, "SOFTWARE\\ZvTest\\Preferences\\User");
    manager.m_MiscPreferences.SetRegistryLocation(HKEY_CURRENT_USER, kMiscKey);
    manager.m_MiscPreferences.m_StartupScreenSize = 4;
    manager.SaveAll();
    // The log hears only the two drawing objects. That the miscellaneous preferences were saved
    // too is shown by reading the 4 back through a separate object.
    EXPECT_EQ(log, (std::vector<CString>{"Screen", "Printer"}));
    CMiscPreferences read;
    read.SetRegistryLocation(HKEY_CURRENT_USER, kMiscKey);
    read.Load();
    EXPECT_EQ(read.m_StartupScreenSize, 4);
}

TEST(TzqPreferencesManager, TheRecordHoldsTheUserThenTheMiscellaneousRecord)
{
    CTzqPreferencesManager manager;
    manager.m_MiscPreferences.m_StartupScreenSize = 2;
    // The user record is taken from the object itself, so this test fixes its place in the
    // combined record, not its contents.
    const Bytes user = StoreBytes(manager.m_UserPreferences);
    Bytes expected;
    // The manager writes a version of its own ahead of the two records, each of which follows
    // whole; the miscellaneous one keeps its own version.
    AppendBytes(expected, DWORD(1));
    expected.insert(expected.end(), user.begin(), user.end());
    const Bytes misc = MiscRecord(1, 2, 0, 0, 1);
    expected.insert(expected.end(), misc.begin(), misc.end());
    EXPECT_EQ(StoreBytes(manager), expected);

    CTzqPreferencesManager read;
    LoadBytes(read, expected);
    EXPECT_EQ(read.m_MiscPreferences.m_StartupScreenSize, 2);

    // The version is stored low byte first, so changing byte 0 turns the manager's version from 1
    // into 2 and leaves the inner records valid.
    expected[0] = 2;
    EXPECT_EQ(LoadCause(read, expected), CArchiveException::badSchema);
}

} // namespace
