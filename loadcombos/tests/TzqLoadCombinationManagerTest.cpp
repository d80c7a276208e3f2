#include "loadcombos/TzqLoadCombinationManager.h"

#include "loadcombos/tests/LoadCombinationTestSupport.h"
#include "framework/core/RegistryKey.h"
#include "platform/mfc/ObArray.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "testsupport/ArchiveBytes.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace {

const char kApplicationKey[] = "SOFTWARE\\Vantorell\\Zentrova\\5.0";

std::vector<bool> CodeDefined(const CPersistedLoadCombinationManager& manager)
{
    std::vector<bool> marks;
    for (int i = 0; i < manager.GetSetCount(); ++i)
        marks.push_back(manager.GetSet(i)->IsCodeDefined());
    return marks;
}

const std::vector<std::string> kConcreteSets{
    "IBC 2021 (Strength)",  "IBC 2018 (Strength)",  "IBC 2015 (Strength)",  "IBC 2012 (Strength)",
    "IBC 2009 (Strength)",  "IBC 2006 (Strength)",  "IBC 2003 (Strength)",  "ASCE 7-16 (Strength)",
    "ASCE 7-10 (Strength)", "ASCE 7-05 (Strength)", "ASCE 7-02 (Strength)", "Canadian CBC-05",
    "Canadian CBC-95"};
const std::vector<std::string> kMasonrySets{"MSJC 02/05 (ASD)", "ASCE 7-16 (ASD)", "ASCE 7-10 (ASD)",
                                            "ASCE 7-05 (ASD)", "ASCE 7-02 (ASD)"};
const std::vector<std::string> kStabilitySets{"IBC Retaining Wall Stability", "ASCE 7-16 (ASD)", "ASCE 7-10 (ASD)",
                                              "ASCE 7-05 (ASD)", "ASCE 7-02 (ASD)"};

class TzqLoadCombinationManagerTest : public IsolatedRegistryTest {
protected:
    std::filesystem::path CurrentUserStore() const { return RegistryFolder() / "HKEY_CURRENT_USER.reg"; }
    std::string ReadCurrentUserStore() const
    {
        std::ifstream in(CurrentUserStore(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

} // namespace

TEST_F(TzqLoadCombinationManagerTest, FirstRunHoldsTheCodeDefinedSets)
{
    CTzqLoadCombinationManager manager;
    manager.StartUp(kApplicationKey);
    EXPECT_EQ(SetNames(manager.m_Concrete), kConcreteSets);
    EXPECT_EQ(SetNames(manager.m_Masonry), kMasonrySets);
    EXPECT_EQ(SetNames(manager.m_Stability), kStabilitySets);
    for (const CPersistedLoadCombinationManager* each : {&manager.m_Concrete, &manager.m_Masonry, &manager.m_Stability})
        EXPECT_EQ(CodeDefined(*each), std::vector<bool>(each->GetSetCount(), true)) << each->GetName();

    const CPersistedLoadCombinationSet* ibc2015 = manager.m_Concrete.GetSet(2);
    for (int copy : {0, 1}) {
        CPersistedLoadCombinationSet renamed(*manager.m_Concrete.GetSet(copy));
        renamed.SetName(ibc2015->GetName());
        EXPECT_TRUE(renamed.IsEqual(*ibc2015)) << copy;
    }
    EXPECT_EQ(manager.m_Concrete.GetRegistryPath(), CString(kApplicationKey) + "\\Load Combinations\\Concrete");
    EXPECT_EQ(manager.m_Stability.GetRegistryRoot(), HKEY_CURRENT_USER);
}

TEST_F(TzqLoadCombinationManagerTest, SavedSetsComeBackUserDefinedBeforeTheBuiltInOnes)
{
    {
        CTzqLoadCombinationManager first;
        first.StartUp(kApplicationKey);
        first.m_Concrete.m_Sets.InsertAt(0, NewSet("Mine", {{{LS_DEAD, 1.3}}}).release());
        first.SaveManagers();
    }
    CTzqLoadCombinationManager second;
    second.StartUp(kApplicationKey);
    EXPECT_EQ(SetNames(second.m_Concrete),
              (std::vector<std::string>{"Mine", "IBC 2021 (Strength)", "IBC 2018 (Strength)", "IBC 2015 (Strength)",
                                        "IBC 2012 (Strength)", "IBC 2009 (Strength)", "IBC 2006 (Strength)",
                                        "IBC 2003 (Strength)", "ASCE 7-16 (Strength)", "ASCE 7-10 (Strength)",
                                        "ASCE 7-05 (Strength)", "ASCE 7-02 (Strength)", "Canadian CBC-05",
                                        "Canadian CBC-95"}));
    EXPECT_EQ(CodeDefined(second.m_Concrete),
              (std::vector<bool>{false, false, false, true, true, true, true, true, false, true, true, true, true,
                                 true}));
    EXPECT_EQ(SetNames(second.m_Masonry), kMasonrySets);
    EXPECT_EQ(CodeDefined(second.m_Masonry), (std::vector<bool>{true, false, true, true, true}));
    EXPECT_EQ(second.m_Concrete.GetSet(0)->GetCombination(0)->GetFactor(LS_DEAD), 1.3);
}

TEST_F(TzqLoadCombinationManagerTest, AnEditedBuiltInSetIsRebuilt)
{
    CPersistedLoadCombinationManager stored;
    stored.SetRegistryKey(HKEY_CURRENT_USER, CString(kApplicationKey) + "\\Load Combinations\\Concrete");
    stored.m_Sets.Add(NewSet("IBC 2012 (Strength)", {{{LS_DEAD, 9.0}}}).release());
    stored.m_Sets.Add(NewSet("My Own", {{{LS_DEAD, 1.0}}}).release());
    stored.SaveToRegistry();

    CTzqLoadCombinationManager manager;
    manager.StartUp(kApplicationKey);
    ASSERT_EQ(manager.m_Concrete.GetSetCount(), 14);
    EXPECT_EQ(manager.m_Concrete.GetSet(0)->GetName(), "My Own");
    EXPECT_FALSE(manager.m_Concrete.GetSet(0)->IsCodeDefined());
    const CPersistedLoadCombinationSet* rebuilt = manager.m_Concrete.FindSetByName("IBC 2012 (Strength)");
    EXPECT_TRUE(rebuilt->IsCodeDefined());
    EXPECT_EQ(rebuilt->GetCombinationCount(), 49);
    EXPECT_EQ(manager.m_Concrete.FindSetsContaining("IBC 2012").size(), 1u);
}

TEST_F(TzqLoadCombinationManagerTest, ADamagedStoreIsReportedOnceAndKept)
{
    const std::string damaged = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software]\n\"Width\"=dword:12\n";
    std::filesystem::create_directories(RegistryFolder());
    std::ofstream(CurrentUserStore(), std::ios::binary) << damaged;
    CTzqLoadCombinationManager manager;
    testing::internal::CaptureStderr();
    manager.StartUp(kApplicationKey);
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_THAT(messages, testing::HasSubstr("HKEY_CURRENT_USER"));
    EXPECT_EQ(messages.find('\n'), messages.size() - 1) << "one message: " << messages;
    EXPECT_EQ(ReadCurrentUserStore(), damaged);
    EXPECT_EQ(SetNames(manager.m_Concrete), kConcreteSets);
    EXPECT_EQ(SetNames(manager.m_Stability), kStabilitySets);
}

TEST_F(TzqLoadCombinationManagerTest, InterfaceGivesTheThreeManagersInOrder)
{
    CTzqLoadCombinationManager manager;
    CAppLoadCombinationManager& application = manager;
    CObArray managers;
    application.GetManagers(managers);
    ASSERT_EQ(managers.GetSize(), 3);
    EXPECT_EQ(managers[0], &manager.m_Concrete);
    EXPECT_EQ(managers[1], &manager.m_Masonry);
    EXPECT_EQ(managers[2], &manager.m_Stability);
    EXPECT_EQ(manager.m_Masonry.GetName(), "Masonry");
    EXPECT_EQ(application.GetTabImageResourceId(), 310u);
    EXPECT_TRUE(application.OffersAashtoFactors());
}

TEST_F(TzqLoadCombinationManagerTest, ASaveThatCannotBeWrittenIsShownAndTheStoreStaysWhole)
{
    CTzqLoadCombinationManager manager;
    manager.StartUp(kApplicationKey);
    ASSERT_EQ(manager.SaveManagers(), ERROR_SUCCESS);
    const std::string saved = ReadCurrentUserStore();
    std::filesystem::create_directories(CurrentUserStore().string() + ".tmp");
    manager.m_Stability.RemoveSet(manager.m_Stability.GetSet(0));

    CScopedHeadlessUserInterface ui;
    testing::internal::CaptureStderr();
    EXPECT_EQ(manager.SaveManagers(), ERROR_CANTWRITE);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(std::string(ui.Messages()[0].text), "The load combinations were not saved: the settings could not be written "
                                                  "(error 1013). The settings saved before are kept.");
    EXPECT_EQ(ReadCurrentUserStore(), saved);
    CRegistryKey key;
    EXPECT_EQ(key.Open(CString(kApplicationKey) + "\\Load Combinations\\Stability\\IBC Retaining Wall Stability", HKEY_CURRENT_USER),
              ERROR_SUCCESS) << "the old sets read back";
}

TEST_F(TzqLoadCombinationManagerTest, OnlyTheSaveWritesTheRegistry)
{
    CTzqLoadCombinationManager manager;
    manager.StartUp(kApplicationKey);
    EXPECT_FALSE(std::filesystem::exists(CurrentUserStore()));
    manager.SaveManagers();
    CRegistryKey key;
    EXPECT_EQ(key.Open(CString(kApplicationKey) + "\\Load Combinations\\Stability\\ASCE 7-16 (ASD)",
                       HKEY_CURRENT_USER),
              ERROR_SUCCESS);

    manager.SaveToRegistry(HKEY_CURRENT_USER, "Software\\Base");
    ASSERT_EQ(key.Open("Software\\Base", HKEY_CURRENT_USER), ERROR_SUCCESS);
    char name[16];
    DWORD nameSize = sizeof name;
    EXPECT_EQ(RegEnumValue(key.GetHandle(), 0, name, &nameSize, nullptr, nullptr, nullptr, nullptr),
              ERROR_NO_MORE_ITEMS)
        << "the key holds no value";
}

TEST(TzqLoadCombinationManager, RecordIsTheVersionThenTheThreeManagers)
{
    CTzqLoadCombinationManager manager;
    Bytes expected;
    AppendBytes(expected, DWORD(1));
    for (const char* name : {"Concrete", "Masonry", "Stability"}) {
        AppendBytes(expected, DWORD(1));
        AppendShortString(expected, name);
        AppendBytes(expected, WORD(0));
        AppendBytes(expected, WORD(0));
    }
    EXPECT_EQ(StoreBytes(manager), expected);

    manager.m_Masonry.m_Sets.Add(NewSet("Mine", {{{LS_DEAD, 1.0}}}).release());
    CTzqLoadCombinationManager read;
    LoadBytes(read, StoreBytes(manager));
    ASSERT_EQ(read.m_Masonry.GetSetCount(), 1);
    EXPECT_TRUE(read.m_Masonry.GetSet(0)->IsEqual(*manager.m_Masonry.GetSet(0)));

    expected[0] = 2;
    EXPECT_EQ(LoadCause(read, expected), CArchiveException::badSchema);
}

TEST(TzqLoadCombinationManager, OneProcessWideInstanceIsPublished)
{
    ResetTzqLoadCombinationManager();
    EXPECT_EQ(GetAppLoadCombinationManager(), nullptr);
    CTzqLoadCombinationManager* manager = GetTzqLoadCombinationManager();
    EXPECT_EQ(GetTzqLoadCombinationManager(), manager);
    EXPECT_EQ(dynamic_cast<CTzqLoadCombinationManager*>(GetAppLoadCombinationManager()), manager);
    ResetTzqLoadCombinationManager();
    EXPECT_EQ(GetAppLoadCombinationManager(), nullptr);
}
