/*
 * Runs the "Apply Changes" statement against real MSI packages and checks what an install or
 * removal leaves in variables, registry, pins and log. Packages are built with wixl and msibuild,
 * and extra rows or a result property in them steer the simulated installer. The fixture sets the
 * engine state that names the package and the product; a test writes a package to that place and
 * then runs statements. Later tests call the product queries and source list functions directly.
 */
#include "platform/win32/MessageBoxCodes.h"
#include "setup/base/Guid.h"
#include "setup/base/PathText.h"
#include "setup/base/SetupErrors.h"
#include "setup/base/TextCase.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/MainQueue.h"
#include "setup/engine/MessageBoxes.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/VariableManager.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileUtilities.h"
#include "setup/operations/MsiCommandLine.h"
#include "setup/operations/MsiProductQueries.h"
#include "setup/operations/MsiRunThread.h"
#include "setup/operations/RegistryFunctions.h"
#include "setup/operations/WindowsInstallerEngine.h"
#include "setup/operations/tests/OperationsFixture.h"
#include "setup/operations/tests/StatementRunner.h"
#include "setup/operations/tests/TestFiles.h"
#include "testsupport/CommandOutput.h"
#include "testsupport/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using testing::Contains;
using testing::Not;

namespace {

constexpr const char* ProductCode = "{11111111-2222-3333-4444-555555555555}";

// The fixture package made by wixl, with the stand-in's script rows and result added by
// msibuild.
std::string scriptedPackage(const std::vector<std::string>& rows, const std::string& result)
{
    // The folder belongs to this call, so the package is read into memory before returning.
    const TemporaryFolder work("zv-msi-run");
    const std::string package = (work.path() / "app.msi").string();
    // The steps are joined with && so that a failure in one gives a nonzero status for the whole
    // command. Each row is pasted in as a ready list of SQL values, such as 1, 'READPROPERTIES',
    // '', '', so the caller does the quoting.
    std::string command = "cd '" + std::string(ZV_TEST_DATA_DIR) + "/msi' && wixl -o '" + package + "' app.wxs && msibuild '" + package
        + "' -q \"CREATE TABLE ZubstubScript (Sequence SHORT NOT NULL, Kind CHAR(32), Text CHAR(255), Fields CHAR(255) PRIMARY KEY Sequence)\"";
    for (const std::string& row : rows)
        command += " -q \"INSERT INTO ZubstubScript (Sequence, Kind, Text, Fields) VALUES (" + row + ")\"";
    // With an empty result the property is left out, and the run ends as a plain success.
    if (!result.empty())
        command += " -q \"INSERT INTO Property (Property, Value) VALUES ('ZubstubResult', '" + result + "')\"";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(package, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Prepares a silent, per-machine run for one product. The data folder and the script's package
// name together give the path where the run looks for the package.
class MsiPackageRunTest : public NativeWorkerFixture {
protected:
    void SetUp() override
    {
        NativeWorkerFixture::SetUp();
        EngineState& state = TheEngineState();
        state.silentRun = true;
        state.dataFolder = "C:\\ProgramData\\Acme\\{R}\\";
        state.script.package = "App.msi";
        state.script.productCode = ProductCode;
        SetVariable("NATIVE_ENGINE", "FALSE", "test");
        SetVariable("ALLUSERS", "TRUE", "test");
        SetVariable("TARGETDIR", "C:\\Program Files\\Acme", "test");
        SetVariable("TITLE", "Acme Setup", "test");
        SetVariable("SILENT", "TRUE", "test");
    }

    // Replaces the package at the path the engine state gives, so a test can change the outcome
    // between two runs by calling it again.
    void package(const std::vector<std::string>& rows = {}, const std::string& result = {})
    {
        WriteMachineFile(TheEngineState().dataFolder + "App.msi", scriptedPackage(rows, result));
    }

    // Reads the name that the installed programs list would show. It stays empty when the key or
    // value is missing, which is how a removal is recognised.
    static std::string uninstallName()
    {
        DWORD error = 0;
        std::string name;
        RegReadString(HKEY_LOCAL_MACHINE, std::string("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\") + ProductCode, "DisplayName", error, name);
        return name;
    }
};

TEST_F(MsiPackageRunTest, AnInstallRegistersTheProductAndARemovalTakesItAway)
{
    package();
    RunStatements({{"Apply Changes", {"", "RESULT", "TRUE", ""}}});
    EXPECT_EQ(GetVariable("RESULT"), "COMPLETE");
    // 5 is INSTALLSTATE_DEFAULT, the product being installed; 2, after the removal below, is
    // INSTALLSTATE_ABSENT.
    EXPECT_EQ(MsiQueryProductState(ProductCode), 5);
    EXPECT_EQ(uninstallName(), "Acme App");
    RunStatements({{"Is MSI Setup Installed", {ProductCode, "MSI"}}});
    EXPECT_EQ(GetVariable("MSI"), "TRUE");

    // The third argument asked for the install; here the fourth asks for the removal instead.
    RunStatements({{"Apply Changes", {"", "RESULT", "", "TRUE"}}});
    EXPECT_EQ(GetVariable("RESULT"), "COMPLETE");
    EXPECT_EQ(MsiQueryProductState(ProductCode), 2);
    EXPECT_EQ(uninstallName(), "");
}

TEST_F(MsiPackageRunTest, ResultCodesBecomeTheCommandsResults)
{
    struct Case {
        const char* code;
        const char* result;
        const char* lastError;
    };
    // 3010 is a success that needs a restart, so it leaves no error text. 77 has no text of its
    // own here and falls back to the general one.
    const Case cases[] = {
        {"1603", "ERROR", "Fatal error during installation"},
        {"3010", "REBOOT", ""},
        {"77", "ERROR", "General setup failure"},
    };
    for (const Case& c : cases) {
        package({}, c.code);
        // Both variables are cleared because the rows share one machine, and a value left by the
        // row before could hide a missing one.
        SetVariable("LASTERROR", "", "test");
        SetVariable("REBOOTCOMPUTER", "", "test");
        RunStatements({{"Apply Changes", {"", "RESULT", "TRUE", ""}}});
        EXPECT_EQ(GetVariable("RESULT"), c.result) << c.code;
        EXPECT_EQ(GetVariable("LASTERROR"), c.lastError) << c.code;
        EXPECT_EQ(GetVariable("REBOOTCOMPUTER"), std::string(c.result) == "REBOOT" ? "TRUE" : "") << c.code;
    }
    // A file that is no database ends in the ERROR result and does not throw.
    WriteMachineFile(TheEngineState().dataFolder + "App.msi", "not a database");
    RunStatements({{"Apply Changes", {"", "RESULT", "TRUE", ""}}});
    EXPECT_EQ(GetVariable("RESULT"), "ERROR");
}

// The shortcuts asked for are pinned after a run that succeeded; a removal unpins the previous
// pins first and pins them again when it fails.
TEST_F(MsiPackageRunTest, PinsFollowTheRunsThatSucceeded)
{
    WriteMachineFile("C:\\Links\\App.lnk", "ZubstubShortcut=1\r\n");
    const std::vector<TestStatement> shortcut = {{"Create Shortcut", {"C:\\App\\app.exe", "App", "C:\\Links", "", "", "", "", "", "", "7", "", "", ""}}};
    RunStatements(shortcut);
    struct Case {
        const char* code;
        bool remove;
        bool pinned;
    };
    // The rows build on one another. The pin is asked for once, before the loop, and must outlast
    // the failed install to be made by the second run. The failed removal then has to end with the
    // pin back in place, and the last row takes it away for good.
    const Case cases[] = {{"1603", false, false}, {"0", false, true}, {"1603", true, true}, {"0", true, false}};
    for (const Case& c : cases) {
        package({}, c.code);
        RunStatements({{"Apply Changes", {"", "RESULT", c.remove ? "" : "TRUE", c.remove ? "TRUE" : ""}}});
        const std::string name = std::string(c.code) + (c.remove ? " removal" : " install");
        // The pinned path is recorded in lower case, unlike the path the link was created with.
        EXPECT_EQ(MachinePinRows(), c.pinned ? std::vector<std::string>{"TASKBAR c:\\links\\app.lnk"} : std::vector<std::string>{}) << name;
        EXPECT_EQ(TheEngineState().previousPinList.size(), c.pinned ? 1u : 0u) << name;
    }
}

// The header's blocks in order, then the installer's own lines, in UTF-16LE; no secret.
TEST_F(MsiPackageRunTest, TheRunHeaderAndTheInstallersLinesGoIntoTheSetupLog)
{
    package();
    SetVariable("LOGGED", "C:\\logs\\setup.log", "test");
    SetSetupLogPath("C:\\logs\\setup.log");
    TheEngineState().title = "Acme";
    TheEngineState().logo = true;
    SetVariable("DB_PASSWORD", "s3cret", "test");
    RunStatements({{"Apply Changes", {"", "RESULT", "TRUE", ""}}});
    ASSERT_EQ(GetVariable("RESULT"), "COMPLETE");
    // The log is converted by an outside tool, so the path on the real disk is needed.
    const std::string host = TheMachine().locate("C:\\logs\\setup.log")->host.string();
    const std::string text = CommandOutput("iconv -f UTF-16LE -t UTF-8 '" + host + "'");
    EXPECT_EQ(text.find("s3cret"), std::string::npos);
    // The variable is still listed by name, with its value masked.
    EXPECT_NE(text.find("DB_PASSWORD=**********"), std::string::npos);
    EXPECT_TRUE(text.starts_with("=== Acme: Applying Changes @")) << text.substr(0, 80);
    // Each search starts behind the previous match, so the blocks must appear in this order; a
    // block that comes too early is not found.
    std::size_t at = 0;
    for (const std::string& expected : {std::string("\r\n\r\n*** Variables ***\r\n"), std::string("\r\n\r\n*** Properties ***\r\n"),
             std::string("\r\n\r\n*** MSI Database ***\r\nC:\\ProgramData\\Acme\\{R}\\App.msi\r\n\r\n"),
             std::string("*** GUID ***\r\n") + ProductCode + "\r\n\r\n",
             std::string("*** Data Directory ***\r\nC:\\ProgramData\\Acme\\{R}\\\r\n\r\n"),
             std::string("*** Media Directory ***\r\n\\ProgramData\\Acme\\\r\n\r\n"),
             std::string("*** MSI Directory ***\r\nC:\\ProgramData\\Acme\\{R}\\\r\n\r\n=== Logging started: "),
             std::string("Property(S): ALLUSERS = 1\r\n"), std::string("MSI (s): Installation completed successfully.\r\n=== Logging stopped: ")}) {
        const std::size_t found = text.find(expected, at);
        ASSERT_NE(found, std::string::npos) << expected;
        at = found + expected.size();
    }
    // A second run appends its header after the first run's lines.
    RunStatements({{"Apply Changes", {"", "RESULT", "TRUE", ""}}});
    const std::string both = CommandOutput("iconv -f UTF-16LE -t UTF-8 '" + host + "'");
    EXPECT_TRUE(both.starts_with(text));
    // Searching from the old length on keeps the first run's header from satisfying this.
    EXPECT_NE(both.find("=== Acme: Applying Changes @", text.size()), std::string::npos);
}

// 1618 while the installer is busy: retried every 3,141 ms with a growing row of dots, until
// the installer is free or the user cancels.
TEST_F(MsiPackageRunTest, ABusyInstallerIsRetriedUntilItIsFreeOrTheRunIsCancelled)
{
    package();
    TheEngineState().silentRun = false;
    // The times in the rows below are measured with the queue's nowMs, not with real time.
    TheMainQueue().useManualClock();
    // The installer counts as busy while this file exists.
    const std::filesystem::path busy = root() / "meta" / "installer-busy";
    // Times are in milliseconds from the start of the row, and 0 means that the event does not
    // happen.
    struct Case {
        std::int64_t freeAt;
        std::int64_t cancelAt;
        const char* result;
        std::vector<std::string> texts;
    };
    // Attempts fall at about 0, 3141, 6282 and 9423 ms. Freed at 8000, the installer has refused
    // three times, which gives up to three dots, and the fourth attempt succeeds. Cancelled at
    // 5000, it has refused twice.
    const std::vector<Case> cases = {
        {8000, 0, "COMPLETE", {"Windows Installer.", "Windows Installer..", "Windows Installer..."}},
        {0, 5000, "CANCEL", {"Windows Installer.", "Windows Installer.."}},
    };
    for (const Case& c : cases) {
        std::ofstream(busy).put('x');
        std::vector<std::string> texts;
        const std::int64_t start = TheMainQueue().nowMs();
        // Plays the outside world during the run: it notes the progress text and frees the
        // installer or cancels when the time comes. At 100 ms it ticks far more often than the
        // retries, so no row of dots is missed.
        TheMainQueue().addTimer("watch", 100, [&] {
            const std::string text = GetVariable("PROGRESSTEXT");
            // A text is stored when it differs from the last one stored, so repeated ticks add
            // nothing.
            if (text.starts_with("Windows Installer.") && (texts.empty() || texts.back() != text))
                texts.push_back(text);
            const std::int64_t now = TheMainQueue().nowMs() - start;
            if (c.freeAt && now >= c.freeAt)
                std::filesystem::remove(busy);
            if (c.cancelAt && now >= c.cancelAt)
                SetVariable("VESK_thCancelled", "TRUE", "test");
        });
        TheMainQueue().enableTimer("watch");
        RunStatements({{"Apply Changes", {"", "RESULT", "TRUE", ""}}});
        // The callback holds references to this round's locals, so it must be stopped before they
        // go out of scope.
        TheMainQueue().disableTimer("watch");
        EXPECT_EQ(GetVariable("RESULT"), c.result);
        EXPECT_EQ(texts, c.texts);
        if (c.cancelAt) {
            // The cancelled run still reports why it was waiting.
            EXPECT_EQ(GetVariable("LASTERROR"), InstallerErrorText(1618));
        }
        // The cancelled row leaves the file in place. Removing a file that is already gone is no
        // error, so the other row is fine too.
        std::filesystem::remove(busy);
    }
}

TEST_F(MsiPackageRunTest, PackageCodesSourcesAndThe9xRemoval)
{
    package();
    RunStatements({{"Apply Changes", {"", "RESULT", "TRUE", ""}}});
    const std::string packageCode = MsiGetProductInfo(ProductCode, "PackageCode");
    ASSERT_FALSE(packageCode.empty());
    // Lower case on one side shows that the comparison ignores case.
    EXPECT_TRUE(InstalledPackageCodeMatches(ProductCode, AsciiLowerCase(packageCode)));
    EXPECT_FALSE(InstalledPackageCodeMatches(ProductCode, "{00000000-0000-0000-0000-000000000000}"));
    // With no code to compare, the answer is yes even for an unknown product.
    EXPECT_TRUE(InstalledPackageCodeMatches("{99999999-0000-0000-0000-000000000000}", ""));

    // A patch's source joins the product's network sources once; an unknown product has none.
    EXPECT_EQ(MsiSourceListAddSource(ProductCode, "", "D:\\Patches\\"), 0u);
    EXPECT_EQ(MsiSourceListAddSource(ProductCode, "", "d:\\patches\\"), 0u);
    std::string names;
    // Windows Installer names its product keys by the packed form of the GUID.
    const std::string net = "Installer\\Products\\" + CompressGuid(ProductCode) + "\\SourceList\\Net";
    RegListValueNames(HKEY_CLASSES_ROOT, net, names, "");
    // Value 1 is there from the install and 2 is the patch folder. The second call, differing in
    // case alone, added no third.
    EXPECT_EQ(names, "1\r\n2");
    EXPECT_EQ(MsiSourceListAddSource("{99999999-0000-0000-0000-000000000000}", "", "D:\\Patches\\"), 1605u);
    // The product was installed for the machine, so under a user's account it is unknown, and 1605
    // is ERROR_UNKNOWN_PRODUCT.
    EXPECT_EQ(MsiSourceListAddSource(ProductCode, GetCurrentUserAccount(), "D:\\Patches\\"), 1605u);

    // On the 9x family the removal runs as a session; a restart it asks for is REBOOT.
    openMachine("Windows.Platform=9x\nWindows.Major=4\nWindows.Minor=10\n");
    package();
    RunStatements({{"Apply Changes", {"", "RESULT", "TRUE", ""}}});
    // Opening another machine dropped the earlier install, so the product had to be put there
    // again before it can be removed.
    ASSERT_EQ(MsiQueryProductState(ProductCode), 5);
    package({}, "3010");
    RunStatements({{"Apply Changes", {"", "RESULT", "", "TRUE"}}});
    EXPECT_EQ(GetVariable("RESULT"), "REBOOT");
    // Asking for a restart does not undo the removal.
    EXPECT_EQ(MsiQueryProductState(ProductCode), 2);
}

TEST_F(MsiPackageRunTest, ThePackagesCustomActionFindsThePropertiesFileWithoutSecrets)
{
    package({"1, 'READPROPERTIES', '', ''"});
    SetVariable("DB_PASSWORD", "secret", "test");
    RunStatements({{"Apply Changes", {"", "RESULT", "TRUE", ""}}});
    EXPECT_EQ(GetVariable("RESULT"), "COMPLETE");
    // The script row in the package makes its custom action read the properties file during the
    // run, and this returns the names it found there.
    const std::vector<std::string> names = MsiLastReadPropertyNames();
    EXPECT_THAT(names, Contains("SourceDir"));
    EXPECT_THAT(names, Contains("TITLE"));
    EXPECT_THAT(names, Contains("TARGETDIR"));
    EXPECT_THAT(names, Not(Contains("ALLUSERS")));
    EXPECT_THAT(names, Not(Contains("DB_PASSWORD")));
    // The file lies in TEMP under the bare product code and must be gone once the run is over.
    EXPECT_FALSE(IsExistingFile(IncludeTrailingBackslash(TheMachine().environmentValue("TEMP")) + ProductCode));
}

TEST_F(MsiPackageRunTest, CancellingAFilesInUseBoxEndsTheRunWithNothingRegistered)
{
    SetVariable("SILENT", "FALSE", "test");
    auto boxes = std::make_unique<HeadlessMessageBoxes>();
    // The answers are set before the object is handed over, as the pointer is empty afterwards.
    boxes->answers = {IDCANCEL};
    SetMessageBoxes(std::move(boxes));
    package({"1, '0x05000000', 'These programs use files:', 'notepad,1234'"});
    RunStatements({{"Apply Changes", {"", "RESULT", "TRUE", ""}}});
    // Cancelling inside the installer counts as ERROR with its own text, whereas cancelling the
    // wait for a busy installer gives CANCEL.
    EXPECT_EQ(GetVariable("RESULT"), "ERROR");
    EXPECT_EQ(GetVariable("LASTERROR"), "User cancelled installation");
    EXPECT_EQ(MsiQueryProductState(ProductCode), 2);
}

TEST_F(MsiPackageRunTest, WithoutAPackageNameApplyChangesIsAStatementError)
{
    // A missing package name stops the statement with an exception, unlike a damaged package,
    // which sets the result variable.
    TheEngineState().script.package.clear();
    EXPECT_THROW(RunStatements({{"Apply Changes", {"", "RESULT", "TRUE", ""}}}), SetupError);
}

TEST_F(MsiPackageRunTest, SourceListsPointAtThisSetupAndStaleTempPackagesGo)
{
    const std::string products = "Installer\\Products\\" + CompressGuid(ProductCode) + "\\SourceList";
    DWORD error = 0;
    // The value holds the source type, its index and the path. Just the path is exchanged, so
    // "n;1;" must survive.
    RegWriteExpandString(HKEY_CLASSES_ROOT, products, "LastUsedSource", "", error, "n;1;D:\\Old\\");
    RegWriteExpandString(HKEY_CLASSES_ROOT, products + "\\Media", "MediaPackage", "", error, "\\Old\\");
    RegWriteExpandString(HKEY_CLASSES_ROOT, products + "\\Net", "1", "", error, "D:\\Old\\");
    // Leaves a gap at 2. New sources are numbered after the highest existing value, so they become
    // 4 and 5 and do not fill the gap.
    RegWriteExpandString(HKEY_CLASSES_ROOT, products + "\\Net", "3", "", error, "E:\\Older\\");
    RedirectSourceLists(ProductCode, "C:\\Setup\\", "C:\\Data\\{R}\\", "\\Data\\");
    std::string text;
    RegReadExpandString(HKEY_CLASSES_ROOT, products, "LastUsedSource", error, text);
    EXPECT_EQ(text, "n;1;C:\\Setup\\");
    RegReadExpandString(HKEY_CLASSES_ROOT, products + "\\Media", "MediaPackage", error, text);
    EXPECT_EQ(text, "\\Data\\");
    RegReadExpandString(HKEY_CLASSES_ROOT, products + "\\Net", "4", error, text);
    EXPECT_EQ(text, "C:\\Setup\\");
    RegReadExpandString(HKEY_CLASSES_ROOT, products + "\\Net", "5", error, text);
    EXPECT_EQ(text, "C:\\Data\\{R}\\");

    const std::string temp = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Installer\\TempPackages";
    RegWriteString(HKEY_LOCAL_MACHINE, temp, std::string("C:\\Temp\\") + ProductCode + ".msi", "", error, "x");
    RegWriteString(HKEY_LOCAL_MACHINE, temp, "C:\\Temp\\{99999999-2222-3333-4444-555555555555}.msi", "", error, "y");
    // Entries are matched by the product code within the value's name, so the other product's
    // package stays listed.
    PurgeTempPackages("{11111111-2222-3333-4444-555555555555}");
    EXPECT_FALSE(RegValueExistsEx(HKEY_LOCAL_MACHINE, temp, std::string("C:\\Temp\\") + ProductCode + ".msi", ""));
    EXPECT_TRUE(RegValueExistsEx(HKEY_LOCAL_MACHINE, temp, "C:\\Temp\\{99999999-2222-3333-4444-555555555555}.msi", ""));
}

}
