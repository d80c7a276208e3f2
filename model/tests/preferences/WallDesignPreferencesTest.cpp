/*
 * Checks the wall design preferences in three respects: the layout and texts of their property
 * page, the round trip of the values through a registry key, and the undoing of changes by the
 * page's state keeper. The tests work on the object that GetWallDesignPreferences hands out and on
 * shared display options, so the fixture resets both after a test. The expected numbers rest on
 * the defaults, such as 3 for the footing length increment and 2 for the stem thickness increment.
 */
#include "model/preferences/WallDesignPreferences.h"

#include "framework/core/RegistryKey.h"
#include "framework/properties/PropertyItemGroup2.h"
#include "framework/units/QuantityDisplayOptions.h"
#include "framework/units/QuantityPropertyItem2.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <gtest/gtest.h>

namespace {

class WallDesignPreferencesTest : public IsolatedRegistryTest {
protected:
    void TearDown() override
    {
        // Preferences and display options outlive a single test. Without these resets a changed
        // increment or the feet-and-inches setting would leak into the next test, which counts on
        // the defaults.
        ResetWallDesignPreferences();
        ResetQuantityDisplayOptions();
        IsolatedRegistryTest::TearDown();
    }
};

TEST_F(WallDesignPreferencesTest, ThePageShowsThreeIncrementsThenTheReinforcement)
{
    CWallDesignPreferences& preferences = GetWallDesignPreferences();
    auto& page = preferences.GetPropertyPage();
    ASSERT_EQ(page.GetItemCount(), 2);
    auto* dimensions = static_cast<CPropertyItemGroup2*>(page.GetItem(0));
    EXPECT_EQ(dimensions->GetLabel(), "Dimensions");
    ASSERT_EQ(dimensions->GetChildCount(), 3);
    EXPECT_EQ(dimensions->GetChild(0)->GetLabel(), "Heel/Toe Length Increment");
    EXPECT_EQ(dimensions->GetChild(1)->GetLabel(), "Footing Thickness Increment");
    EXPECT_EQ(dimensions->GetChild(2)->GetLabel(), "Stem Thickness Increment");
    // Compares pointers: the page must hold the very group of the bar preferences' own page, not a
    // second group with the same contents.
    EXPECT_EQ(page.GetItem(1), preferences.m_RebarPreferences.GetPropertyPage().GetGroup());

    GetQuantityDisplayOptions().feetAndInches = true;
    GetQuantityDisplayOptions().footInchMarks = false;
    // The options are changed first, so the texts read below are those left after SetQuantities
    // has run under them.
    preferences.SetQuantities();
    EXPECT_EQ(page.m_FootingLengthItem->GetValueText(), "0 ft 3 in") << "a wall height, in feet";
    EXPECT_EQ(page.m_StemThicknessItem->GetValueText(), "2 in");
}

TEST_F(WallDesignPreferencesTest, AFreshObjectReadsBackWhatWasWritten)
{
    const CString key = GetDesignPreferencesKey("SOFTWARE\\ZvTest\\Walls");
    EXPECT_EQ(key, "SOFTWARE\\ZvTest\\Walls\\Preferences\\Design");
    CWallDesignPreferences& written = GetWallDesignPreferences();
    written.m_FootingLengthIncrement = 6.0;
    written.m_FootingThicknessIncrement = 1.0;
    written.m_StemHeightIncrement = 4.0;
    written.m_StemThicknessIncrement = 0.5;
    written.m_RebarPreferences.m_MaximumSpacing = 24.0;
    CRegistryKey writeKey;
    ASSERT_EQ(writeKey.Create(key, HKEY_CURRENT_USER), ERROR_SUCCESS);
    written.WriteToRegistry(writeKey);
    double stored = 0.0;
    // The stem height increment is not among the three items on the page, so its value name is
    // checked directly in the key.
    EXPECT_EQ(writeKey.QueryDouble("Stem Height Increment", stored), ERROR_SUCCESS);
    EXPECT_EQ(stored, 4.0);

    // Drops the written values from memory, so that the values read below can only come from the
    // key. The check for 3.0 proves that the 6.0 is gone before the reading starts.
    ResetWallDesignPreferences();
    CWallDesignPreferences& read = GetWallDesignPreferences();
    EXPECT_EQ(read.m_FootingLengthIncrement, 3.0) << "a fresh object starts from the defaults";
    CRegistryKey readKey;
    ASSERT_EQ(readKey.Open(key, HKEY_CURRENT_USER), ERROR_SUCCESS);
    read.ReadFromRegistry(readKey);
    EXPECT_EQ(read.m_FootingLengthIncrement, 6.0);
    EXPECT_EQ(read.m_FootingThicknessIncrement, 1.0);
    EXPECT_EQ(read.m_StemHeightIncrement, 4.0);
    EXPECT_EQ(read.m_StemThicknessIncrement, 0.5);
    EXPECT_EQ(read.m_RebarPreferences.m_MaximumSpacing, 24.0);
}

TEST_F(WallDesignPreferencesTest, ThePagesKeeperPutsBackTheIncrementsAndTheBarPreferences)
{
    CWallDesignPreferences& preferences = GetWallDesignPreferences();
    CPropertyStateKeeper* keeper = preferences.GetPropertyPage().m_stateKeeper;
    ASSERT_NE(keeper, nullptr);
    // The snapshot has to be taken while the defaults still stand, since these are the values
    // expected after Restore.
    const std::unique_ptr<CPropertySnapshot> snapshot = keeper->MakeSnapshot();
    preferences.m_FootingLengthIncrement = 6.0;
    preferences.m_StemThicknessIncrement = 1.0;
    preferences.m_RebarPreferences.m_SpacingIncrement = 1.5;
    preferences.m_RebarPreferences.m_MaximumSpacing = 24.0;
    // The list of bar sizes is emptied as well, so Restore must refill a collection and not just
    // put back numbers. Only its length is compared.
    const INT_PTR sizes = preferences.m_RebarPreferences.m_BarSizes.GetSize();
    preferences.m_RebarPreferences.m_BarSizes.RemoveAll();
    keeper->Restore(*snapshot);
    EXPECT_EQ(preferences.m_FootingLengthIncrement, 3.0);
    EXPECT_EQ(preferences.m_StemThicknessIncrement, 2.0);
    EXPECT_EQ(preferences.m_RebarPreferences.m_SpacingIncrement, 3.0);
    EXPECT_EQ(preferences.m_RebarPreferences.m_MaximumSpacing, 18.0);
    EXPECT_EQ(preferences.m_RebarPreferences.m_BarSizes.GetSize(), sizes);
}

} // namespace
