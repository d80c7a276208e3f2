/*
 * Checks how recorded changes are undone, from the bare undo pass up to whole runs with rollback,
 * cancel and maintenance. A log set consists of parallel files, one line per record in each, plus
 * a seal over them; the pass checks the set before it touches the machine and then works from the
 * last record back to the first. NativeUndoStepHook is a global callback run for each record,
 * which the tests use to watch the order or to cancel midway. Most tests write a sealed set by
 * hand, while others let an install run make the records.
 */
#include "platform/win32/Registry.h"
#include "setup/base/CommaText.h"
#include "setup/engine/MainQueue.h"
#include "setup/engine/Workers.h"
#include "setup/machine/IniFile.h"
#include "setup/operations/NativeLogFiles.h"
#include "setup/operations/NativeThread.h"
#include "setup/operations/NativeUninstall.h"
#include "setup/operations/RegistryFunctions.h"
#include "setup/operations/tests/NativeLogSets.h"
#include "setup/operations/tests/NativeRunFixture.h"
#include "setup/operations/tests/OperationsFixture.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

// The common path start of the log set: endings such as .native.data.log and .native.seal are
// added to it.
constexpr const char* Base = "C:\\logs\\acme";

// The undo pass run straight on the engine's worker.
class NativeUndoPassTest : public NativeWorkerFixture {
protected:
    void SetUp() override
    {
        NativeWorkerFixture::SetUp();
        // This variable points the pass at the hand-written set instead of the default place in
        // the user's profile.
        SetVariable("NATIVE_LOGGING", Base, "test");
        NativeUndoStepHook() = {};
    }

    void TearDown() override
    {
        // The hook may hold references to a test's local variables, so it must not outlive the
        // test.
        NativeUndoStepHook() = {};
        NativeWorkerFixture::TearDown();
    }

    int runPass(const std::string& job)
    {
        InstallScript script;
        // The pass runs on a worker like in a real setup, and RunWorker is done before the result
        // is read. A result of 1 means undone and -1 refused.
        RunWorker(WorkerKind::NativeThread, [&](WorkerContext& worker) { TNativeThread(worker, job, script, 0, "").Execute(); });
        return TheEngineState().nativePassResult;
    }

    // A folder, a file in it and a registry value below a key the write created.
    static std::vector<LogRecord> threeRecords()
    {
        // The files and values are really made, so that undoing the records has something to take
        // away.
        WriteMachineFile("C:\\P\\F\\f.txt", "f");
        DWORD error = 0;
        RegWriteString(HKEY_CURRENT_USER, "Software\\Acme\\Sub", "V", "", error, "v");
        // The records stand in the order in which an install would make them. The registry record
        // lists root, key and value, then the keys the write had created, the deepest first; that
        // order lets Sub go before its parent.
        return {{"Delete Folder", "C:\\P\\F", "1024"}, {"Delete File", "C:\\P\\F\\f.txt", "1024"},
            {"Delete Registry", WriteCommaText({"-2147483647|", "Software\\Acme\\Sub", "V", "Software\\Acme\\Sub", "Software\\Acme"}), "1536"}};
    }
};

TEST_F(NativeUndoPassTest, ProgressRunsForwardsForUninstallAndBackwardsForRollback)
{
    for (const std::string job : {"UNINSTALL", "ROLLBACK"}) {
        // The set and what it describes are made anew for each job, as the pass before removed
        // them.
        writeSealedSet(Base, threeRecords());
        std::vector<std::string> progress;
        NativeUndoStepHook() = [&](std::string_view) { progress.push_back(Variables().GetItem("PROGRESS")); };
        Variables().SetItem("NATIVE_PROGRESS", "77");
        EXPECT_EQ(runPass(job), 1) << job;
        progress.push_back(Variables().GetItem("PROGRESS"));
        // The weights add up to 1024 + 1024 + 1536 = 3584, and the registry record goes first.
        // After it 1536 / 3584 gives 42, after the file 2560 / 3584 gives 71, then 100. A rollback
        // counts down by the same shares: 57, 28 and 0, each cut to a whole number.
        const std::vector<std::string> expected = job == "UNINSTALL" ? std::vector<std::string>{"42", "71", "100"}
                                                                     : std::vector<std::string>{"57", "28", "0"};
        // The hook runs before its record is undone, so the first reading belongs to no step and
        // is skipped. The reading taken after the pass supplies the last number.
        EXPECT_EQ(std::vector<std::string>(progress.begin() + 1, progress.end()), expected) << job;
        // The script's own progress variable must come through the pass untouched.
        EXPECT_EQ(Variables().GetItem("NATIVE_PROGRESS"), "77");
        EXPECT_FALSE(IsExistingDirectory("C:\\P\\F"));
        // The parent folder has no record, so it stays although it is empty now.
        EXPECT_TRUE(IsExistingDirectory("C:\\P"));
        EXPECT_FALSE(RegKeyExistsEx(HKEY_CURRENT_USER, "Software\\Acme", ""));
    }
}

TEST_F(NativeUndoPassTest, OnlyTheEnginesOwnSetIsUndone)
{
    const auto editFile = [](const char* ending, const std::string& from, const std::string& to) {
        const std::string path = std::string(Base) + ending;
        std::string bytes = ReadFileContents(path).value_or("");
        // The text to replace must occur in the file: replace throws when find has no position to
        // give.
        bytes.replace(bytes.find(from), from.size(), to);
        ASSERT_TRUE(WriteFileContents(path, bytes));
    };
    struct Case {
        // A case damages a good set with spoil; where is the file and line that the refusal has to
        // name.
        std::string name;
        std::function<void()> spoil;
        std::string where;
    };
    const std::string seal = std::string(Base) + ".native.seal, line 1";
    // The first two cases break the seal itself. The others write a set whose seal fits, so that
    // the check of the contents is reached: kind, weight, bitness, path, registry root and the
    // number of fields. The relative path stands in the second record, which shows that the line
    // number follows the record.
    const std::vector<Case> cases = {
        {"an edited data line", [&] { editFile(".native.data.log", "C:\\P\\F\\f.txt", "C:\\P\\F\\g.txt"); }, seal},
        {"no seal", [&] { DeleteFile(std::string(Base) + ".native.seal"); }, seal},
        {"an unknown kind", [] { writeSealedSet(Base, {{"Delete Everything", "C:\\", "1"}}); }, std::string(Base) + ".native.elements.log, line 1"},
        {"a weight that is no number", [] { writeSealedSet(Base, {{"Delete File", "C:\\x", "12a"}}); }, std::string(Base) + ".native.weight.log, line 1"},
        {"a bitness", [] { writeSealedSet(Base, {{"Delete File", "C:\\x", "1", "ARM"}}); }, std::string(Base) + ".native.bitness.log, line 1"},
        {"a relative path", [] { writeSealedSet(Base, {{"Delete File", "C:\\x", "1"}, {"Delete Folder", "..\\..", "1"}}); },
            std::string(Base) + ".native.data.log, line 2"},
        {"a root", [] { writeSealedSet(Base, {{"Delete Registry", "12|,Software,V", "1"}}); }, std::string(Base) + ".native.data.log, line 1"},
        {"fields of a nested kind", [] { writeSealedSet(Base, {{"Remove INI Entry", "\"C:\\a.ini,Main\"", "1"}}); },
            std::string(Base) + ".native.data.log, line 1"},
    };
    for (const Case& c : cases) {
        // Starts each case from a good set and from files and values that are there again.
        writeSealedSet(Base, threeRecords());
        c.spoil();
        EXPECT_EQ(runPass("UNINSTALL"), -1) << c.name;
        EXPECT_EQ(TheEngineState().nativePassErrorText, "The native log cannot be undone: " + c.where) << c.name;
        // A set is refused as a whole: nothing may be undone before the complaint.
        EXPECT_TRUE(IsExistingFile("C:\\P\\F\\f.txt")) << c.name;
        EXPECT_TRUE(RegValueExistsEx(HKEY_CURRENT_USER, "Software\\Acme\\Sub", "V", "")) << c.name;
    }

    // Bytes after the sealed lengths (a flush cut short before its seal) are cut back.
    writeSealedSet(Base, threeRecords());
    // Together these lines would make a record to delete keep.txt, but the seal does not cover
    // them.
    ASSERT_TRUE(AppendFileContents(std::string(Base) + ".native.elements.log", "Delete File\r\n"));
    ASSERT_TRUE(AppendFileContents(std::string(Base) + ".native.data.log", "C:\\keep.txt\r\n"));
    WriteMachineFile("C:\\keep.txt", "keep");
    EXPECT_EQ(runPass("UNINSTALL"), 1);
    EXPECT_TRUE(IsExistingFile("C:\\keep.txt"));
    EXPECT_FALSE(IsExistingFile("C:\\P\\F\\f.txt"));
    // Once the extra bytes are cut off, files and seal fit together again.
    EXPECT_EQ(CheckNativeLogSeal(Base), NativeLogSeal::Matches);
}

TEST_F(NativeUndoPassTest, AnEmptySetIsDoneAndAMissingOneCannotBeRead)
{
    // A set without records is valid, and there is simply nothing to undo, unlike a set that is
    // missing.
    writeSealedSet(Base, {});
    EXPECT_EQ(runPass("UNINSTALL"), 1);
    DeleteFile(std::string(Base) + ".native.data.log");
    DeleteFile(std::string(Base) + ".native.seal");
    SetVariable("NATIVE_LOGGING", "", "test");
    EXPECT_EQ(runPass("UNINSTALL"), -1);
    // With the variable empty, the default place in the profile is used. The name between the last
    // two backslashes is empty here, which leaves them side by side.
    const std::string base = "C:\\Users\\" + TheMachine().profile().userName + "\\AppData\\Local\\\\";
    EXPECT_EQ(TheEngineState().nativePassErrorText, "General setup failure: Cannot read the native log files at \"" + base + "\"");
}

class NativeUninstallTest : public NativeRunFixture {
protected:
    void TearDown() override
    {
        // Clears the hook before the base fixture is taken down, since it may refer to variables
        // of the finished test.
        NativeUndoStepHook() = {};
        NativeRunFixture::TearDown();
    }

    int uninstall(const std::vector<LogRecord>& records, std::vector<std::string> arguments = {"s"})
    {
        writeSealedSet(Base, records);
        // The variable has to be set before Apply Changes, whose last field TRUE asks for the
        // removal.
        return runNative({{"Set Variable", {"NATIVE_LOGGING", Base}}, {"Apply Changes", {"", "RESULT", "", "TRUE"}}}, {}, std::move(arguments));
    }
};

TEST_F(NativeUninstallTest, WhatEachKindGivesBack)
{
    const std::string shared = "C:\\Program Files\\Acme\\shared.dll";
    WriteMachineFile(shared, "shared");
    WriteMachineFile("C:\\acme.ini", "[Main]\r\nItems=a, b, c\r\n");
    DWORD error = 0;
    TheEngineState().registryViewFlag = KEY_WOW64_32KEY;
    // Three users are counted for shared.dll; other.dll gets no count at all.
    ASSERT_TRUE(RegWriteDword(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDlls", shared, "", error, 3));
    ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, "Software\\Acme\\Sub", "V", "", error, "v"));
    // A value that was not there at install time keeps the parent key from being empty.
    ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, "Software\\Acme", "Other", "", error, "added since"));
    // The variable no longer contains the part the install had added.
    ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, "Environment", "ACME_PATH", "", error, "C:\\Here"));
    std::vector<std::string> kinds;
    NativeUndoStepHook() = [&](std::string_view kind) { kinds.emplace_back(kind); };
    // INI and environment records hold comma text within comma text, which is why WriteCommaText
    // is applied twice there.
    const int code = uninstall({
        {"Unshare File", WriteCommaText({shared}), "512"},
        {"Unshare File", WriteCommaText({"C:\\Program Files\\Acme\\other.dll"}), "512"},
        {"Remove INI Entry", WriteCommaText({WriteCommaText({"C:\\acme.ini", "Main", "Items", "b"})}), "10240"},
        {"Delete Registry", WriteCommaText({"-2147483647|", "Software\\Acme\\Sub", "V", "Software\\Acme\\Sub", "Software\\Acme"}), "1536"},
        {"Delete Environment", WriteCommaText({WriteCommaText({"-2147483647", "Environment", "ACME_PATH", ";C:\\Gone", "1", "FALSE"})}), "1024"},
    });
    ASSERT_EQ(code, SetupExit::Completed) << errors;
    EXPECT_EQ(GetVariable("RESULT"), "COMPLETE");
    // The exact reverse of the list above. The environment record is visited too, even though it
    // changes nothing.
    EXPECT_THAT(kinds, ElementsAre("Delete Environment", "Delete Registry", "Remove INI Entry", "Unshare File", "Unshare File"));
    DWORD count = 0;
    EXPECT_TRUE(RegReadDword(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDlls", shared, error, count));
    // One user fewer, from 3 to 2. As others still need the file, it stays.
    EXPECT_EQ(count, 2u);
    EXPECT_TRUE(IsExistingFile(shared));
    // Only the recorded item b is taken out of the list, and the rest of the entry stays.
    EXPECT_EQ(GetPrivateProfileString("Main", "Items", "", "C:\\acme.ini", 100), "a, c");
    EXPECT_FALSE(RegKeyExistsEx(HKEY_CURRENT_USER, "Software\\Acme\\Sub", ""));
    // The record names Software\Acme as created, but a key that still holds something is not
    // deleted.
    EXPECT_TRUE(RegValueExistsEx(HKEY_CURRENT_USER, "Software\\Acme", "Other", ""));
    std::string environment;
    EXPECT_TRUE(RegReadString(HKEY_CURRENT_USER, "Environment", "ACME_PATH", error, environment));
    // The recorded part is not in the value, so the value is left as the user has it.
    EXPECT_EQ(environment, "C:\\Here");
    const std::vector<std::string> lines = nativeLogLines();
    EXPECT_THAT(lines, Contains("        < C:\\Program Files\\Acme\\shared.dll >"));
    // Without a count there was nothing to lower, and no line is logged.
    EXPECT_THAT(lines, Not(Contains("        < C:\\Program Files\\Acme\\other.dll >")));
    EXPECT_THAT(lines, Contains("        < C:\\acme.ini: [Main] Items=a, c >"));
    EXPECT_THAT(lines, Contains("          < HKEY_CURRENT_USER\\Software\\Acme\\Sub\\V >"));
    EXPECT_THAT(lines, Contains("          < HKEY_CURRENT_USER\\Software\\Acme\\Sub >"));
    EXPECT_THAT(lines, Not(Contains("          < HKEY_CURRENT_USER\\Software\\Acme >")));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("ACME_PATH="))));
    // The environment record made no progress step: the bar ends at its weight short of full.
    EXPECT_EQ(GetVariable("PROGRESS"), "92");
}

TEST_F(NativeUninstallTest, ARefusedSetAnswersError)
{
    WriteMachineFile("C:\\a.txt", "a");
    writeSealedSet(Base, {{"Delete File", "C:\\a.txt", "1024"}});
    // One extra character is enough for the seal not to be accepted.
    ASSERT_TRUE(AppendFileContents(std::string(Base) + ".native.seal", "x"));
    // Nothing was changed, so the run ends as not applied, which is a different code from the
    // incomplete one of a removal that was cut short.
    ASSERT_EQ(runNative({{"Set Variable", {"NATIVE_LOGGING", Base}}, {"Apply Changes", {"", "RESULT", "", "TRUE"}}}), SetupExit::ChangesNotApplied) << errors;
    EXPECT_EQ(GetVariable("RESULT"), "ERROR");
    EXPECT_EQ(GetVariable("LASTERROR"), "The native log cannot be undone: C:\\logs\\acme.native.seal, line 1");
    EXPECT_TRUE(IsExistingFile("C:\\a.txt"));
}

// The first three actions of a script; the fourth writes a file in use.
std::vector<TestStatement> installThenFail()
{
    // A test that wants the failure has to mark locked.ini as in use. AFTER shows whether the
    // script got past it. The number of good actions before the failure matters, as one test cuts
    // the list after the third.
    return {
        {"Create Folder", {"C:\\Acme\\Data"}},
        {"Write Registry", {"", "1", "Software\\Acme", "V", "v", "TRUE", "FALSE"}},
        {"Edit INI File", {"C:\\", "acme.ini", "0", "Main", "Mode", "fast"}},
        {"Edit INI File", {"C:\\", "locked.ini", "0", "Main", "Mode", "fast"}},
        {"Set Variable", {"AFTER", "ran"}},
    };
}

TEST_F(NativeUninstallTest, AnAbortedInstallIsRolledBackLastFirstAndACancelDoesNotStopIt)
{
    for (const bool cancelDuringRollback : {false, true}) {
        openMachine();
        WriteMachineFile("C:\\locked.ini", "[Main]\r\n");
        ASSERT_TRUE(MarkFileInUse("C:\\locked.ini"));
        if (cancelDuringRollback) {
            // Cancels at each record. The empty synchronise calls hand over to the main thread and
            // wait for it, so the cancel has a chance to take effect before the record is undone.
            NativeUndoStepHook() = [](std::string_view) {
                SetVariable("VESK_IsCancelled", "TRUE", "test");
                CurrentWorker()->synchronise([] {});
                CurrentWorker()->synchronise([] {});
            };
        }
        std::vector<TestStatement> script = installThenFail();
        // The two variables turn the failed fourth action into the end of the run, which is what
        // starts the rollback.
        script.insert(script.begin(), {{"Set Variable", {"NATIVE_ERROR", "ABORT"}}, {"Set Variable", {"ABORTONERROR", "TRUE"}}});
        ASSERT_EQ(runNative(script, {}, {}), SetupExit::Stopped) << errors;
        EXPECT_THAT(errors, HasSubstr("Setup cancelled"));
        // The statement after the failed one must not have run.
        EXPECT_EQ(GetVariable("AFTER"), "");
        // Folder, key and INI entry are all gone again, with and without the cancel.
        EXPECT_FALSE(IsExistingDirectory("C:\\Acme"));
        EXPECT_FALSE(RegKeyExistsEx(HKEY_CURRENT_USER, "Software\\Acme", ""));
        EXPECT_EQ(GetPrivateProfileString("Main", "Mode", "none", "C:\\acme.ini", 100), "none");
        std::vector<std::string> undone;
        for (const std::string& line : nativeLogLines()) {
            // Picks out the opening lines of the undo steps, since the install's own actions are
            // in the same log.
            if (line == "        <Delete Folder>" || line == "        <Delete Registry>" || line == "        <Remove INI Entry>")
                undone.push_back(line);
        }
        EXPECT_THAT(undone, ElementsAre("        <Remove INI Entry>", "        <Delete Registry>", "        <Delete Folder>"));
        NativeUndoStepHook() = {};
    }
}

TEST_F(NativeUninstallTest, ACancelledUninstallStopsAtItsNextProgressStep)
{
    std::vector<TestStatement> install = installThenFail();
    // Drops the failing edit and what follows it, leaving three good actions for Apply Changes to
    // carry out and record.
    install.erase(install.begin() + 3, install.end());
    install.push_back({"Apply Changes", {"", "RESULT"}});
    ASSERT_EQ(runNative(install), SetupExit::Completed) << errors;
    ASSERT_EQ(GetPrivateProfileString("Main", "Mode", "none", "C:\\acme.ini", 100), "fast");
    int records = 0;
    NativeUndoStepHook() = [&](std::string_view) {
        // Lets the first record pass and cancels at the second.
        if (++records != 2)
            return;
        SetVariable("VESK_IsCancelled", "TRUE", "test");
        CurrentWorker()->synchronise([] {});
        CurrentWorker()->synchronise([] {});
    };
    // Part of the product is gone: the run says that the rest stays.
    ASSERT_EQ(runNative({{"Apply Changes", {"", "RESULT", "", "TRUE"}}}, {}, {}), SetupExit::ChangesIncomplete) << errors;
    EXPECT_EQ(errors, "The removal did not end: Setup cancelled; what it did not remove stays, and a removal run takes it away.\n");
    EXPECT_EQ(GetVariable("RESULT"), "CANCEL");
    // The cancel came while the registry record was in hand. That record is still undone, and the
    // pass stops at its next progress step, so the hook never sees the folder record.
    EXPECT_EQ(records, 2);
    EXPECT_EQ(GetPrivateProfileString("Main", "Mode", "none", "C:\\acme.ini", 100), "none");
    EXPECT_FALSE(RegKeyExistsEx(HKEY_CURRENT_USER, "Software\\Acme", ""));
    // The folder's record was last in line, so the folder is still there.
    EXPECT_TRUE(IsExistingDirectory("C:\\Acme\\Data"));
}

TEST_F(NativeUninstallTest, TheSourcesOfAMaintenanceRun)
{
    const std::vector<TestStatement> install = {
        installFiles("C:\\Acme"),
    };
    const std::vector<Block> blocks = {{1, "H1", {"a.txt", ""}}};
    // A silent run cannot ask for a folder, so missing sources stop it at once.
    ASSERT_EQ(runNative(install, blocks, {"s", "MAINTENANCE=TRUE"}), SetupExit::Stopped);
    EXPECT_THAT(errors, HasSubstr("Original setup sources required to complete operation, sources not found"));
    EXPECT_EQ(GetVariable("LASTERROR"), "Original setup sources required to complete operation, sources not found");

    // A file named after the product marks a data folder as its sources. Elsewhere has none, so
    // that folder is turned down.
    WriteMachineFile("C:\\Media\\data\\P1", "");
    WriteMachineFile("C:\\Media\\data\\a.txt", "from the media");
    WriteMachineFile("C:\\Elsewhere\\b.txt", "");
    // The first pick is the wrong folder, so the question has to come twice.
    pickedFolders = {"C:\\Elsewhere", "C:\\Media"};
    ASSERT_EQ(runNative(install, blocks, {"MAINTENANCE=TRUE"}), SetupExit::Completed) << errors;
    EXPECT_EQ(ReadFileContents("C:\\Acme\\a.txt"), "from the media");
    // The variable points to the data folder below the picked one, with a backslash at the end.
    EXPECT_EQ(GetVariable("DATADIR"), "C:\\Media\\data\\");
    std::vector<std::string> captions;
    for (const FolderRequest& request : boxes().pickerRequests)
        captions.push_back(request.caption);
    EXPECT_THAT(captions, ElementsAre("Please locate your original setup sources to continue operation",
                              "Please locate your original setup sources to continue operation"));

    // Sources where they were installed from: nobody is asked.
    writeData("P1", "");
    writeData("a.txt", "beside the setup");
    ASSERT_EQ(runNative(install, blocks, {"MAINTENANCE=TRUE"}), SetupExit::Completed) << errors;
    EXPECT_TRUE(boxes().pickerRequests.empty());
}


TEST_F(NativeUninstallTest, OnlyTheProductsOwnCacheFolderIsDeleted)
{
    const std::string local = "C:\\Users\\" + TheMachine().profile().userName + "\\AppData\\Local\\";
    // Put behind the profile folder, these revisions would lead out of it or to the folder itself.
    // Deleting such a path could take away the data of other programs.
    for (const std::string revision : {"..", "a\\..\\..", ". .", ""}) {
        WriteMachineFile(local + "keep.txt", "keep");
        writeSealedSet(Base, {});
        ASSERT_EQ(runNative({{"Set Variable", {"NATIVE_LOGGING", Base}}, {"Set Variable", {"REVISIONCODE", revision}},
                      {"Apply Changes", {"", "RESULT", "", "TRUE"}}}),
            SetupExit::Completed)
            << errors;
        // The refusal costs only a log line: the removal still counts as complete.
        EXPECT_EQ(GetVariable("RESULT"), "COMPLETE") << revision;
        EXPECT_TRUE(IsExistingFile(local + "keep.txt")) << revision;
        EXPECT_THAT(nativeLogLines(), Contains("        < cache folder not removed: " + revision + " >")) << revision;
    }
    // With an ordinary revision the cache folder is the product's own and goes with all that is in
    // it.
    WriteMachineFile(local + "R2\\P1.engine.state", "state");
    writeSealedSet(Base, {});
    ASSERT_EQ(runNative({{"Set Variable", {"NATIVE_LOGGING", Base}}, {"Set Variable", {"REVISIONCODE", "R2"}}, {"Apply Changes", {"", "RESULT", "", "TRUE"}}}),
        SetupExit::Completed)
        << errors;
    EXPECT_FALSE(IsExistingDirectory(local + "R2"));
    EXPECT_TRUE(IsExistingFile(local + "keep.txt"));
    // NATIVE_LOGGING names the set: it stays.
    EXPECT_TRUE(NativeLogFilesExist(Base));
}

}
