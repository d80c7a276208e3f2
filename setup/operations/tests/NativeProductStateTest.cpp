/*
 * Runs whole setups on the test machine and checks what a logged install leaves for later runs.
 * Two extra script commands append a record and flush the pending ones. A completed install with
 * records registers its cache folder and copies zub.lib there, and a later setup with the same
 * codes then starts with MAINTENANCE set to TRUE. The last tests follow script changes of
 * NATIVE_LOGGING, which prepare a new log base and decide where pending records go.
 */
#include "setup/base/TextSplit.h"
#include "setup/engine/tests/ScriptText.h"
#include "setup/engine/tests/SetupRunFixture.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/FolderUtilities.h"
#include "setup/operations/NativeLogs.h"
#include "setup/operations/OperationCommands.h"
#include "setup/operations/RegistryCommands.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Passed to both setups of a test, because the second can find the first only through the same
// codes: the revision names the cache folder, and the product code names the registry key and the
// log files.
const std::map<int, std::vector<std::string>> Product = {{5, {"RevisionCode", "R1", "ProductCode", "{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}"}}};

class NativeProductStateTest : public SetupRunFixture {
protected:
    void SetUp() override
    {
        SetupRunFixture::SetUp();
        RegisterOperationCommands(commands);
        // Stand-ins for the spooler: one record made, and the records flushed.
        commands.add("Test Native Record", [](const StatementCall& call) { AppendNativeLogRecord("Create File", call.param(1)); });
        // The base is worked out at the time of the call, so a script must set ALLUSERS and
        // NATIVE_LOGGING before it flushes.
        commands.add("Test Native Flush", [](const StatementCall&) { FlushNativeLogRecords(GetNativeLogBase()); });
    }

    // The folder for a per-user install. It ends in a backslash because the registry value is
    // compared with it as it stands.
    std::string cacheFolder() const { return "C:\\Users\\" + TheMachine().profile().userName + "\\AppData\\Local\\R1\\"; }
};

TEST_F(NativeProductStateTest, ALoggedInstallIsFoundByTheNextRun)
{
    const std::filesystem::path first = makeSetup(ScriptText({{"Set Variable", {"NATIVE_LOGGING", ""}}, {"Test Native Record", {"C:\\a.txt"}},
                                                      {"Test Native Flush"}}, Product), "first");
    // Has to lie beside the setup before the run, which copies it into the cache folder.
    std::filesystem::copy_file("/usr/bin/true", first.parent_path() / "zub.lib");
    ASSERT_EQ(run(first, {"s"}), SetupExit::Completed) << errors;
    EXPECT_EQ(ReadRegistryText("HKCU", "SOFTWARE\\Tolvaren\\Varnoset\\Ident.Cache\\{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}", "", ""), cacheFolder());
    EXPECT_TRUE(IsExistingFile(cacheFolder() + "zub.lib"));
    EXPECT_THAT(SplitLines(ReadFileContents(cacheFolder() + "{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}.native.data.log").value_or("")), ElementsAre("C:\\a.txt"));

    // An empty first parameter asks about the setup's own product, and {OTHER} about one that was
    // never installed. The native install must not count as an MSI one.
    const std::filesystem::path second = makeSetup(ScriptText({{"Is Native Setup Installed", {"", "NATIVE"}}, {"Is MSI Setup Installed", {"", "MSI"}},
                                                       {"Is Native Setup Installed", {"{OTHER}", "OTHER"}}}, Product), "second");
    ASSERT_EQ(run(second, {"s"}), SetupExit::Completed) << errors;
    EXPECT_EQ(GetVariable("MAINTENANCE"), "TRUE");
    EXPECT_EQ(GetVariable("NATIVE"), "TRUE");
    EXPECT_EQ(GetVariable("MSI"), "FALSE");
    EXPECT_EQ(GetVariable("OTHER"), "FALSE");

    // The registry entry and the logs are still there, but without zub.lib in the cache folder the
    // product no longer counts as installed.
    ASSERT_TRUE(DeleteFile(cacheFolder() + "zub.lib"));
    ASSERT_EQ(run(second, {"s"}), SetupExit::Completed) << errors;
    EXPECT_EQ(GetVariable("MAINTENANCE"), "");
}

// A second run started without switches finds the product whichever scope it was installed
// for, and takes that scope; ALLUSERS pinned on the command line of a silent run keeps its own.
TEST_F(NativeProductStateTest, TheNextRunFindsTheProductInstalledForEitherScope)
{
    const struct {
        const char* installedFor;
        std::vector<std::string> arguments;
        const char* maintenance;
        const char* allUsers;
    } cases[] = {
        {"TRUE", {"s"}, "TRUE", "TRUE"},
        {"TRUE", {}, "TRUE", "TRUE"},
        {"TRUE", {"s", "ALLUSERS=FALSE"}, "", "FALSE"},
        {"FALSE", {"ALLUSERS=TRUE"}, "TRUE", "FALSE"},
        {"FALSE", {"s", "ALLUSERS=TRUE"}, "", "TRUE"},
    };
    for (const auto& each : cases) {
        // A new machine for each case, or the install of the case before could be found in the
        // other scope.
        openMachine();
        const std::filesystem::path first = makeSetup(ScriptText({{"Set Variable", {"ALLUSERS", each.installedFor}}, {"Set Variable", {"NATIVE_LOGGING", ""}},
                                                          {"Test Native Record", {"C:\\a.txt"}}, {"Test Native Flush"}}, Product), "first");
        // The folder "first" serves every case, and copy_file throws on an existing target without
        // this option.
        std::filesystem::copy_file("/usr/bin/true", first.parent_path() / "zub.lib", std::filesystem::copy_options::overwrite_existing);
        ASSERT_EQ(run(first, {"s"}), SetupExit::Completed) << errors;
        // This script leaves ALLUSERS alone, so the value checked comes from the command line or
        // from the product found.
        const std::filesystem::path second = makeSetup(ScriptText({{"Set Variable", {"SEEN", "TRUE"}}}, Product), "second");
        ASSERT_EQ(run(second, each.arguments), SetupExit::Completed) << errors;
        EXPECT_EQ(GetVariable("MAINTENANCE"), each.maintenance) << each.installedFor << " " << each.arguments.size();
        EXPECT_EQ(GetVariable("ALLUSERS"), each.allUsers) << each.installedFor << " " << each.arguments.size();
    }
}

TEST_F(NativeProductStateTest, SettingNativeLoggingPreparesTheNewBase)
{
    ASSERT_TRUE(CreateDirectoryTree("C:\\logs"));
    ASSERT_TRUE(WriteFileContents("C:\\logs\\half.native.elements.log", ""));
    struct Case {
        std::string value;
        std::string stored;
    };
    // A path whose set cannot be prepared is stored as an empty value: an absent folder, a set
    // with only some of its files, or a relative path. The word false is no path and is kept as
    // written.
    const std::vector<Case> cases = {
        {"C:\\logs\\acme", "C:\\logs\\acme"},
        {"Q:\\logs\\acme", ""},
        {"C:\\logs\\half", ""},
        {"acme", ""},
        {"false", "false"},
        {"", ""},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(run(makeSetup(ScriptText({{"Set Variable", {"NATIVE_LOGGING", c.value}}})), {"s"}), SetupExit::Completed) << errors;
        EXPECT_EQ(GetVariable("NATIVE_LOGGING"), c.stored) << c.value;
    }
    // The half set was neither completed nor removed.
    EXPECT_THAT(FindFiles("C:\\logs\\*", false), ElementsAre("C:\\logs\\acme.native.bitness.log", "C:\\logs\\acme.native.data.log",
                                                     "C:\\logs\\acme.native.elements.log", "C:\\logs\\acme.native.seal", "C:\\logs\\acme.native.weight.log",
                                                     "C:\\logs\\half.native.elements.log"));
}

TEST_F(NativeProductStateTest, RecordsGoToTheBaseTheyWereMadeFor)
{
    ASSERT_TRUE(CreateDirectoryTree("C:\\logs"));
    // Nothing here flushes explicitly. Changing from one path to another writes the pending a.txt
    // to the old base first, while switching to FALSE leaves b.txt pending.
    const std::vector<TestStatement> script = {
        {"Set Variable", {"NATIVE_LOGGING", "C:\\logs\\one"}},
        {"Test Native Record", {"C:\\a.txt"}},
        {"Set Variable", {"NATIVE_LOGGING", "C:\\logs\\two"}},
        {"Test Native Record", {"C:\\b.txt"}},
        {"Set Variable", {"NATIVE_LOGGING", "FALSE"}},
    };
    ASSERT_EQ(run(makeSetup(ScriptText(script)), {"s"}), SetupExit::Completed) << errors;
    EXPECT_EQ(ReadFileContents("C:\\logs\\one.native.data.log"), "C:\\a.txt\r\n");
    // The file exists because setting the path prepared the set, and it is empty because no flush
    // went to that base.
    EXPECT_EQ(ReadFileContents("C:\\logs\\two.native.data.log"), "");
    EXPECT_THAT(TheEngineState().nativeLogPending.lists[NativeLogSet::Data], ElementsAre("C:\\b.txt"));
}

}
