#include "setup/engine/EngineCache.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/VariableManager.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/RegistryData.h"
#include "setup/machine/tests/MachineFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* Product = "{11111111-2222-3333-4444-555555555555}";

class EngineCacheTest : public MachineFixture {
protected:
    void SetUp() override
    {
        MachineFixture::SetUp();
        ResetEngineState();
        Variables().reset();
        TheEngineState().productCode = Product;
        TheEngineState().revisionCode = "R1";
    }

    void TearDown() override
    {
        Variables().reset();
        ResetEngineState();
        MachineFixture::TearDown();
    }

    static void registerCacheFolder(HKEY root, const std::string& folder)
    {
        HKEY key = nullptr;
        const std::string path = std::string("SOFTWARE\\Tolvaren\\Varnoset\\Ident.Cache\\") + Product;
        ASSERT_EQ(TheMachine().registry().createKey(root, path, KEY_WRITE, key), ERROR_SUCCESS);
        const std::vector<BYTE> data = StringData(folder);
        ASSERT_EQ(TheMachine().registry().setValue(key, "", REG_SZ, data.data(), static_cast<DWORD>(data.size())), ERROR_SUCCESS);
    }
};

TEST_F(EngineCacheTest, TheRegisteredCacheFolderAndTheCacheRoot)
{
    const std::string localAppData = TheMachine().environmentValue("LOCALAPPDATA") + "\\";
    EXPECT_EQ(GetIdentCacheFolder(Product), "");
    EXPECT_EQ(GetEngineCacheRoot(false), localAppData);

    registerCacheFolder(HKEY_CURRENT_USER, "C:\\cache\\R1\\");
    EXPECT_EQ(GetIdentCacheFolder(Product), "");
    EXPECT_EQ(GetEngineCacheRoot(false), localAppData);
    ASSERT_TRUE(CreateDirectoryTree("C:\\cache\\R1"));
    EXPECT_EQ(GetIdentCacheFolder(Product), std::string("C:\\cache\\R1\\") + Product);
    EXPECT_EQ(GetEngineCacheRoot(false), "C:\\cache\\");
    EXPECT_EQ(GetEngineCacheRoot(true), "C:\\ProgramData\\");

    registerCacheFolder(HKEY_LOCAL_MACHINE, "C:\\shared\\R1\\");
    ASSERT_TRUE(CreateDirectoryTree("C:\\shared\\R1"));
    EXPECT_EQ(GetEngineCacheRoot(true), "C:\\shared\\");

    SetVariable("OVERRIDECACHE", "D:\\over", "test");
    EXPECT_EQ(GetEngineCacheRoot(false), "D:\\over\\");
    EXPECT_EQ(GetEngineCacheRoot(true), "D:\\over\\");
}

TEST_F(EngineCacheTest, APerUserCacheCountsUnlessTheSetupRunsFromACompleteCacheFolder)
{
    const std::filesystem::path media = scratch() / "media";
    std::filesystem::create_directories(media);
    TheMachine().mount('S', media);
    EXPECT_TRUE(CacheIsMachineWide("setup.exe"));

    const std::string perUser = TheMachine().environmentValue("LOCALAPPDATA") + "\\R1\\";
    ASSERT_TRUE(CreateDirectoryTree(perUser));
    ASSERT_TRUE(WriteFileContents(perUser + "setup.exe", "x"));
    EXPECT_FALSE(CacheIsMachineWide("setup.exe"));

    for (std::string_view ending : NativeLogEndings)
        ASSERT_TRUE(WriteFileContents("S:\\" + std::string(Product) + std::string(ending), ""));
    EXPECT_FALSE(CacheIsMachineWide("setup.exe"));
    ASSERT_TRUE(WriteFileContents("S:\\zub.lib", ""));
    EXPECT_TRUE(CacheIsMachineWide("setup.exe"));
}

}
