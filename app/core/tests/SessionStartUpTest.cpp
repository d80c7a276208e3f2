/*
 * Runs the session's start-up against the fixture's registry and checks where settings come from
 * and go to. The first test follows the singletons to their key paths, then saves the preferences
 * and reads them back through separately opened keys. The second goes the other way: it stores
 * values first, starts the session and looks for them in the display options and the session's
 * getters.
 */
#include "ProgramFixture.h"

#include "framework/core/RegistryKey.h"
#include "loadcombos/BuiltInLoadCombinations.h"
#include "model/preferences/TzqPreferencesManager.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Nothing is put between the two parts, so the subkey has to bring its own leading backslash.
CString Key(const char* subkey)
{
    return CString(kProductKey) + subkey;
}

TEST_F(ProgramTest, StartUpPointsEverySingletonAtItsKeyAndWritesNothing)
{
    CTzqSessionManager& session = program->session;
    EXPECT_EQ(CZvtSessionInfo::GetInstance(), &session);
    EXPECT_TRUE(session.StartUp());
    // Has to stay ahead of SaveAll below, which does write to the registry.
    EXPECT_FALSE(std::filesystem::exists(RegistryFolder()));

    // The cast is unchecked: it relies on the session's preferences manager being of exactly this
    // type or one derived from it.
    auto& preferences = static_cast<CTzqPreferencesManager&>(*session.GetPreferencesManager());
    EXPECT_EQ(preferences.m_UserPreferences.GetDefaultsKey(), Key("\\Preferences\\User"));
    EXPECT_EQ(preferences.m_MiscPreferences.GetDefaultsKey(), Key("\\Preferences\\Misc"));
    EXPECT_EQ(preferences.m_UserPreferences.GetDefaultsRoot(), HKEY_CURRENT_USER);
    CQuantityManager& units = *session.GetQuantityManager();
    EXPECT_EQ(units.GetEnglishKey(), Key("\\Units (English)"));
    EXPECT_EQ(units.GetMetricKey(), Key("\\Units (Metric)"));
    CTzqLoadCombinationManager& combinations = *GetTzqLoadCombinationManager();
    EXPECT_EQ(session.GetLoadCombinationManager(), &combinations);
    EXPECT_EQ(combinations.m_Concrete.GetRegistryPath(), Key("\\Load Combinations\\Concrete"));
    EXPECT_EQ(combinations.m_Masonry.GetRegistryPath(), Key("\\Load Combinations\\Masonry"));
    EXPECT_EQ(combinations.m_Stability.GetRegistryPath(), Key("\\Load Combinations\\Stability"));
    // The built-in sets: concrete bits 12, 16, 19, 22, 25, 37, 39, 41, 43, 44; masonry 32, 38,
    // 40, 42; stability 15, 38, 40, 42.
    EXPECT_EQ(kConcreteBuiltInSets, 0x00001AA002491000ULL);
    // The upper half is 0x541, with bits 0, 6, 8 and 10 set; 32 higher, these are sets 32, 38, 40
    // and 42.
    EXPECT_EQ(kMasonryBuiltInSets, 0x0000054100000000ULL);
    EXPECT_EQ(kStabilityBuiltInSets, 0x0000054000008000ULL);
    EXPECT_GT(combinations.m_Concrete.GetSetCount(), 0);
    EXPECT_GT(combinations.m_Masonry.GetSetCount(), 0);
    EXPECT_GT(combinations.m_Stability.GetSetCount(), 0);

    // Saved afterwards, the preferences land under their keys.
    preferences.m_UserPreferences.m_EngineersName = "A. Engineer";
    preferences.m_MiscPreferences.m_StartupScreenSize = 4;
    preferences.SaveAll();
    CRegistryKey misc;
    // Starts at a value other than the saved 4, so a read that leaves it alone cannot pass.
    int screenSize = 0;
    ASSERT_EQ(misc.Open(Key("\\Preferences\\Misc"), HKEY_CURRENT_USER), ERROR_SUCCESS);
    EXPECT_EQ(misc.QueryInt("Startup Screen Size", screenSize), ERROR_SUCCESS);
    EXPECT_EQ(screenSize, 4);
    CRegistryKey user;
    CString engineer;
    ASSERT_EQ(user.Open(Key("\\Preferences\\User"), HKEY_CURRENT_USER), ERROR_SUCCESS);
    EXPECT_EQ(user.QueryString("Engineer's Name", engineer), ERROR_SUCCESS);
    EXPECT_EQ(engineer, "A. Engineer");
}

TEST_F(ProgramTest, StoredMiscValuesReachTheFeetDisplayAndTheScreenChoice)
{
    CRegistryKey misc;
    ASSERT_EQ(misc.Create(Key("\\Preferences\\Misc"), HKEY_CURRENT_USER), ERROR_SUCCESS);
    misc.SetInt("Startup Screen Size", 3);
    misc.SetInt("Display feet as feet-and-inches", 0);
    misc.SetInt("Use quote marks for feet and inches", 1);
    // Both flags start as the opposite of the stored 0 and 1, so the checks below hold only if
    // start-up carried the registry values over.
    GetQuantityDisplayOptions() = TQuantityDisplayOptions{true, false};

    program->session.StartUp();

    EXPECT_EQ(program->session.GetStartupScreenSize(), 3);
    EXPECT_FALSE(GetQuantityDisplayOptions().feetAndInches);
    EXPECT_TRUE(GetQuantityDisplayOptions().footInchMarks);
    // Again the opposite of what is expected, to show that GetFeetDisplayFlags fills in both.
    bool feet = true;
    bool quotes = false;
    program->session.GetFeetDisplayFlags(feet, quotes);
    EXPECT_FALSE(feet);
    EXPECT_TRUE(quotes);
    EXPECT_EQ(program->session.GetIdentificationText4(), "5.0");
    EXPECT_EQ(program->session.GetVersionText(), "1.5.106.2269");
    EXPECT_TRUE(program->session.GetIdentificationText1().IsEmpty());
}

} // namespace
