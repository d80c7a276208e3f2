/*
 * Exercises the choice of a bar size and spacing for a required steel area per inch, and the three
 * places the preferences go: the archive record, the property page and the registry.
 * SelectBarSizeAndSpacing combines the chosen sizes with either the listed spacings or the
 * multiples of an increment, depending on m_SpacingType, and takes the least area that still
 * suffices. The tests set the public fields directly where the defaults do not serve. The archive
 * record carries only the spacing type and increment, whereas the registry also carries the sizes,
 * the maximum and the spacing list.
 */
#include "framework/preferences/RebarDesignPreferences.h"

#include "framework/core/RegistryKey.h"
#include "framework/properties/PropertyItemGroup2.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "testsupport/ArchiveBytes.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

namespace {

// Sizes are positions in the size table, not bar numbers: #5 is 2 and #6 is 3. Position 0 is a
// size too, so the tests use -1 for no size.
constexpr ETRebarSize kNo5 = 2;
constexpr ETRebarSize kNo6 = 3;
const char* const kDesignKey = "SOFTWARE\\ZvTest\\Preferences\\Design";

void Choose(CRebarDesignPreferences& preferences, std::vector<ETRebarSize> sizes, std::vector<double> spacings)
{
    // Both lists must be cleared first, as a new object already holds six sizes and nine spacings.
    preferences.m_BarSizes.RemoveAll();
    for (ETRebarSize size : sizes)
        preferences.m_BarSizes.Add(size);
    preferences.m_SpecificSpacings.RemoveAll();
    for (double spacing : spacings)
        preferences.m_SpecificSpacings.Add(spacing);
}

TEST(RebarDesignPreferences, TheLeastAreaNotBelowTheRequirementWins)
{
    // Areas by hand: #5 0.31 in2, #6 0.44 in2; #5 at 12 in = 0.02583, #6 at 18 in = 0.02444,
    // #6 at 12 in = 0.03667, #5 at 18 in = 0.01722 in2/in.
    struct TCase {
        double required;
        BOOL found;
        ETRebarSize size;
        double spacing;
    };
    // For 0.025 the closest area, #6 at 18 in with 0.02444, is too small, so #5 at 12 in with
    // 0.02583 wins. A requirement of 0.2 exceeds the largest area, 0.03667; the search then
    // returns FALSE and leaves both outputs at the -1 they came in with.
    const TCase cases[] = {
        {0.2, FALSE, -1, -1.0},
        {0.02, TRUE, kNo6, 18.0},
        {0.025, TRUE, kNo5, 12.0},
        {0.03, TRUE, kNo6, 12.0},
        {0.01722, TRUE, kNo5, 18.0},
    };
    CRebarDesignPreferences preferences;
    Choose(preferences, {kNo5, kNo6}, {12.0, 18.0});
    for (const TCase& c : cases) {
        ETRebarSize size = -1;
        double spacing = -1.0;
        EXPECT_EQ(preferences.SelectBarSizeAndSpacing(c.required, size, spacing), c.found) << c.required;
        EXPECT_EQ(size, c.size) << c.required;
        EXPECT_EQ(spacing, c.spacing) << c.required;
    }
}

TEST(RebarDesignPreferences, TheDefaultsFindNumberFiveAtTenForThreeHundredthsPerInch)
{
    // By hand over #5-#10 and 3-18 in: #5 at 10 in gives 0.0310, the least not below 0.03
    // (#5 at 12 = 0.0258 is too little; #6 at 12 = 0.0367; #7 at 18 = 0.0333; #8 at 18 = 0.0439).
    CRebarDesignPreferences preferences;
    ETRebarSize size = -1;
    double spacing = 0.0;
    ASSERT_TRUE(preferences.SelectBarSizeAndSpacing(0.03, size, spacing));
    EXPECT_EQ(size, kNo5);
    EXPECT_EQ(spacing, 10.0);
}

TEST(RebarDesignPreferences, IncrementsStepUpToTheMaximum)
{
    // One #5 bar (0.31 in2); a requirement of 0.31 / w in2/in is met by any spacing up to w.
    // Increment 5 up to 18 tries 5, 10, 15, 18; increment 3 tries 3, 6, ..., 18 once.
    struct TCase {
        double increment;
        double maximum;
        double widestMeeting;
        double spacing;
    };
    // A result of 0 means that no spacing suffices. With increment 5, width 14.99 rules out 15 and
    // gives 10, and width 4.9 rules out even 5. The maximum of 18 is tried although it is no
    // multiple of 5, but not when the increment is 20, above the maximum, or 0.
    const TCase cases[] = {
        {5.0, 18.0, 4.9, 0.0},   {5.0, 18.0, 5.0, 5.0},   {5.0, 18.0, 14.99, 10.0},
        {5.0, 18.0, 17.0, 15.0}, {5.0, 18.0, 18.0, 18.0}, {5.0, 18.0, 100.0, 18.0},
        {3.0, 18.0, 17.9, 15.0}, {3.0, 18.0, 18.0, 18.0}, {20.0, 18.0, 100.0, 0.0},
        {0.0, 18.0, 100.0, 0.0},
    };
    CRebarDesignPreferences preferences;
    preferences.m_SpacingType = CRebarDesignPreferences::SPACING_SET_INCREMENT;
    for (const TCase& c : cases) {
        preferences.m_SpacingIncrement = c.increment;
        preferences.m_MaximumSpacing = c.maximum;
        EXPECT_EQ(preferences.GetWidestSpacingProviding(0.31, 0.31 / c.widestMeeting), c.spacing)
            << c.increment << " " << c.widestMeeting;
    }
}

TEST(RebarDesignPreferences, AnIncrementFarBelowTheMaximumStillEndsTheSearch)
{
    // Listing every multiple of 1e-9 in up to 1e300 in would never end; the widest multiple
    // that meets 0.031 in2/in with #5 bars is 10 in (0.31 / 0.031), to within one increment.
    CRebarDesignPreferences preferences;
    preferences.m_SpacingType = CRebarDesignPreferences::SPACING_SET_INCREMENT;
    preferences.m_SpacingIncrement = 1e-9;
    preferences.m_MaximumSpacing = 1e300;
    // The 12 in entry cannot give the answer, as 0.31 / 12 = 0.0258 is below 0.031, yet the list
    // has to hold something: the search fails on an empty one even in increment mode.
    Choose(preferences, {kNo5}, {12.0});
    ETRebarSize size = -1;
    double spacing = 0.0;
    ASSERT_TRUE(preferences.SelectBarSizeAndSpacing(0.031, size, spacing));
    EXPECT_EQ(size, kNo5);
    EXPECT_NEAR(spacing, 10.0, 1e-9);
    // The tolerance above allows either side of 10 in; this rules out a spacing that falls short
    // of the requirement.
    EXPECT_GE(0.31 / spacing, 0.031);

    // The widest spacing that meets 1e-300 is about 3.1e299 in, where neighbouring doubles lie
    // much further apart than 1. So the check is only that the requirement is met.
    preferences.m_SpacingIncrement = 1.0;
    ASSERT_TRUE(preferences.SelectBarSizeAndSpacing(1e-300, size, spacing));
    EXPECT_GE(0.31 / spacing, 1e-300);
}

TEST(RebarDesignPreferences, AnEmptyListMakesTheSearchFail)
{
    CRebarDesignPreferences preferences;
    preferences.m_SpacingType = CRebarDesignPreferences::SPACING_SET_INCREMENT;
    Choose(preferences, {kNo5}, {});
    ETRebarSize size = kNo6;
    double spacing = 7.0;
    // Even #5 at 18 in, 0.0172, would meet this requirement, so only the empty list can cause the
    // failure.
    EXPECT_FALSE(preferences.SelectBarSizeAndSpacing(0.001, size, spacing));
    EXPECT_EQ(size, kNo6);
    EXPECT_EQ(spacing, 7.0);
    Choose(preferences, {}, {12.0});
    EXPECT_FALSE(preferences.SelectBarSizeAndSpacing(0.001, size, spacing));
}

TEST(RebarDesignPreferences, TheRecordHoldsTheSpacingTypeAndIncrement)
{
    CRebarDesignPreferences preferences;
    preferences.m_SpacingType = CRebarDesignPreferences::SPACING_SET_INCREMENT;
    preferences.m_SpacingIncrement = 4.5;
    Bytes expected;
    // Version 1, spacing type 0 and the increment make 16 bytes. Byte 0 is the low byte of the
    // version, so setting it to 2 below gives a version the class does not know.
    AppendBytes(expected, DWORD(1));
    AppendBytes(expected, DWORD(0));
    AppendBytes(expected, 4.5);
    EXPECT_EQ(StoreBytes(preferences), expected);

    CScopedHeadlessUserInterface ui;
    CRebarDesignPreferences read;
    LoadBytes(read, expected);
    EXPECT_EQ(read.m_SpacingType, CRebarDesignPreferences::SPACING_SET_INCREMENT);
    EXPECT_EQ(read.m_SpacingIncrement, 4.5);
    EXPECT_TRUE(ui.Messages().empty());

    expected[0] = 2;
    EXPECT_EQ(LoadCause(read, expected), CArchiveException::badSchema);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "Warning:  Unknown version of CRebarDesignPreferences encountered in file");
}

TEST(RebarDesignPreferences, ThePageShowsTheSpacingItemsOfTheChosenType)
{
    CRebarDesignPreferences preferences;
    auto& page = preferences.GetPropertyPage();
    EXPECT_EQ(page.GetGroup()->GetLabel(), "Reinforcement");
    const std::vector<CString> labels = {"Bar Sizes", "Bar Spacing Type", "Bar Spacing Increment",
                                         "Maximum Bar Spacing", "Bar Spacings"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(page.GetGroupItem(i)->GetLabel(), labels[static_cast<std::size_t>(i)]);
    EXPECT_EQ(page.GetGroupItem(CRebarDesignPreferences::ITEM_BAR_SIZES)->GetValueText(), "#5, #6, #7, #8, #9, #10");
    auto hidden = [&page](int item) { return page.GetGroupItem(item)->IsHiddenByMasters() != FALSE; };
    EXPECT_TRUE(hidden(CRebarDesignPreferences::ITEM_SPACING_INCREMENT));
    EXPECT_TRUE(hidden(CRebarDesignPreferences::ITEM_MAXIMUM_SPACING));
    EXPECT_FALSE(hidden(CRebarDesignPreferences::ITEM_SPACINGS));
    // The field is set without telling the page, so the checks below hold only if visibility is
    // worked out from the field whenever it is asked for.
    preferences.m_SpacingType = CRebarDesignPreferences::SPACING_SET_INCREMENT;
    EXPECT_FALSE(hidden(CRebarDesignPreferences::ITEM_SPACING_INCREMENT));
    EXPECT_FALSE(hidden(CRebarDesignPreferences::ITEM_MAXIMUM_SPACING));
    EXPECT_TRUE(hidden(CRebarDesignPreferences::ITEM_SPACINGS));
}

// These tests write under HKEY_CURRENT_USER and so run on the registry fixture. GoogleTest does
// not allow TEST and TEST_F in one suite, hence a suite name apart from the one above.
class RebarDesignPreferencesTest : public IsolatedRegistryTest {};

TEST_F(RebarDesignPreferencesTest, TheRegistryHoldsEverySizeSwitchAndTheSpacings)
{
    CRebarDesignPreferences written;
    Choose(written, {kNo6, kNo5}, {6.0, 9.0});
    written.m_SpacingType = CRebarDesignPreferences::SPACING_SET_INCREMENT;
    written.m_SpacingIncrement = 2.5;
    written.m_MaximumSpacing = 16.0;
    CRegistryKey key;
    ASSERT_EQ(key.Create(kDesignKey, HKEY_CURRENT_USER), ERROR_SUCCESS);
    written.WriteToRegistry(key);

    CRegistryKey sizes;
    ASSERT_EQ(sizes.Open("Bar Sizes", key.GetHandle()), ERROR_SUCCESS);
    DWORD count = 0;
    EXPECT_EQ(sizes.QueryDefaultDWORD(count), ERROR_SUCCESS);
    EXPECT_EQ(count, 2u);
    int switches = 0;
    for (ETRebarSize size = 0; size < REBAR_SIZE_COUNT; ++size) {
        // Starts at 7 so that a switch that was never written cannot pass for 0 or 1.
        DWORD chosen = 7;
        EXPECT_EQ(sizes.QueryDWORD(GetRebarSize(size).GetName(), chosen), ERROR_SUCCESS) << size;
        EXPECT_EQ(chosen, (size == kNo5 || size == kNo6) ? 1u : 0u) << size;
        ++switches;
    }
    // The loop follows REBAR_SIZE_COUNT by itself; the literal makes a change in the number of
    // sizes show up here.
    EXPECT_EQ(switches, 35);
    std::vector<BYTE> spacings;
    ASSERT_EQ(key.QueryBinary("Specified Bar Spacings", spacings), ERROR_SUCCESS);
    ASSERT_EQ(spacings.size(), 16u);
    double second = 0.0;
    std::memcpy(&second, spacings.data() + 8, sizeof second);
    EXPECT_EQ(second, 9.0);

    CRebarDesignPreferences read;
    read.ReadFromRegistry(key);
    EXPECT_EQ(read.m_BarSizes.GetSize(), 2);
    EXPECT_EQ(read.m_SpacingType, CRebarDesignPreferences::SPACING_SET_INCREMENT);
    EXPECT_EQ(read.m_SpacingIncrement, 2.5);
    EXPECT_EQ(read.m_MaximumSpacing, 16.0);
    ASSERT_EQ(read.m_SpecificSpacings.GetSize(), 2);
    EXPECT_EQ(read.m_SpecificSpacings[1], 9.0);
}

TEST_F(RebarDesignPreferencesTest, AnEmptyListLeavesNoSpacingsValue)
{
    CRebarDesignPreferences written;
    Choose(written, {kNo5}, {});
    CRegistryKey key;
    ASSERT_EQ(key.Create(kDesignKey, HKEY_CURRENT_USER), ERROR_SUCCESS);
    written.WriteToRegistry(key);
    std::vector<BYTE> spacings;
    // An empty list writes no value, and a missing value leaves the list alone on reading, so an
    // emptied list comes back as the nine defaults.
    EXPECT_NE(key.QueryBinary("Specified Bar Spacings", spacings), ERROR_SUCCESS);
    CRebarDesignPreferences read;
    read.ReadFromRegistry(key);
    EXPECT_EQ(read.m_SpecificSpacings.GetSize(), 9) << "the defaults stay";
}

TEST_F(RebarDesignPreferencesTest, UnusableValuesKeepTheDefaults)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double spacings[] = {6.0, nan};
    CRegistryKey key;
    ASSERT_EQ(key.Create(kDesignKey, HKEY_CURRENT_USER), ERROR_SUCCESS);
    key.SetInt("Bar Spacing Type", 7);
    key.SetDouble("Bar Spacing Increment", nan);
    key.SetDouble("Max Bar Spacing", std::numeric_limits<double>::infinity());
    // One NaN rejects the whole list, including the usable 6.0 before it.
    key.SetBinary("Specified Bar Spacings", reinterpret_cast<const BYTE*>(spacings), sizeof spacings);
    CRebarDesignPreferences read;
    read.ReadFromRegistry(key);
    EXPECT_EQ(read.m_SpacingType, CRebarDesignPreferences::SPACING_SPECIFIC_VALUES);
    EXPECT_EQ(read.m_SpacingIncrement, 3.0);
    EXPECT_EQ(read.m_MaximumSpacing, 18.0);
    EXPECT_EQ(read.m_SpecificSpacings.GetSize(), 9);

    key.SetBinary("Specified Bar Spacings", reinterpret_cast<const BYTE*>(spacings), 12);
    read.ReadFromRegistry(key);
    EXPECT_EQ(read.m_SpecificSpacings.GetSize(), 9) << "not a whole number of doubles";
}

} // namespace
