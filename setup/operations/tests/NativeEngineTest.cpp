/*
 * Runs whole scripts through the native engine on a test machine and checks what they leave
 * behind: registry values, INI files, folders, log lines, question boxes and the records of
 * changes. A test lists its statements, passes them to runNative and then reads the machine and
 * the engine variables. Actions take effect at once unless the script sets
 * DELAYUNTIL_APPLYCHANGES, which holds them back for the pass that Apply Changes runs. Where one
 * test makes several runs, openMachine comes between them so that nothing carries over.
 * NativeRegistryWriteFault lets a test make a registry write fail: the hook returns an error code,
 * and 0 lets the write go ahead.
 */
#include "setup/base/CommaText.h"
#include "setup/base/TextSplit.h"
#include "setup/engine/tests/ScriptText.h"
#include "setup/operations/tests/NativeRunFixture.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/IniFile.h"
#include "setup/operations/NativeConfigurationActions.h"
#include "setup/operations/OperationCommands.h"
#include "setup/operations/RegistryCommands.h"
#include "setup/operations/RegistryFunctions.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class NativeEngineTest : public NativeRunFixture {
protected:
    // Fills the seven parameters of Write Registry. STRING is asked for by TRUE in the sixth
    // place, and any other type by FALSE there and the type's name in the seventh.
    static TestStatement writeRegistry(const std::string& root, const std::string& key, const std::string& value, const std::string& data,
        const std::string& type)
    {
        const bool text = type == "STRING";
        return {"Write Registry", {"", root, key, value, data, text ? "TRUE" : "FALSE", text ? "FALSE" : type}};
    }

    // Returns the raw bytes from the 32-bit view, so that a test can see terminators and padding
    // that a text reader would hide.
    static std::vector<BYTE> valueBytes(HKEY root, const char* key, const char* value)
    {
        DWORD type = REG_NONE;
        std::vector<BYTE> data;
        TheMachine().registry().getValue(root, key, value, KEY_WOW64_32KEY | KEY_READ, type, data);
        return data;
    }

    // A file of the native log set that "Apply Changes" flushed to.
    std::vector<std::string> flushedLog(const char* ending, const std::string& cacheRoot = "") const
    {
        // Defaults to the user's own folder. A run for all users keeps its logs elsewhere, and the
        // caller has to pass that folder.
        const std::string root = cacheRoot.empty() ? "C:\\Users\\" + TheMachine().profile().userName + "\\AppData\\Local" : cacheRoot;
        const std::string base = root + "\\R1\\P1";
        // A file that cannot be read counts as empty text, so the caller's own check reports the
        // failure.
        return SplitLines(ReadFileContents(base + ending).value_or(""));
    }
};

// The data 12a is no integer, so the write fails before anything is stored. The test follows that
// one failure through the question, the log, the variable and the error output.
TEST_F(NativeEngineTest, AFailedWriteAsksAndLogsItsError)
{
    // No means do not try again: the action is given up and the script goes on.
    questionAnswers = {Answer::No};
    // The failure was ignored: the run goes on to its end and says so.
    ASSERT_EQ(runNative({writeRegistry("2", "SOFTWARE\\Acme", "Count", "12a", "INTEGER")}, {}, {}), SetupExit::ChangesIncomplete) << errors;
    EXPECT_EQ(errors, "Not every change was made: 1 failed: The string binding is invalid: HKEY_LOCAL_MACHINE\\SOFTWARE\\Acme\\Count\\12a.\n");
    // The double \r parts the error from its subject. The log turns it into two spaces and the
    // error output into a colon.
    const std::string message = "The string binding is invalid\r\rHKEY_LOCAL_MACHINE\\SOFTWARE\\Acme\\Count\\12a";
    ASSERT_EQ(boxes().asked.size(), 1u);
    EXPECT_EQ(boxes().asked[0].text, message + "\r\rWould you like to try again?");
    EXPECT_EQ(boxes().asked[0].caption, "Error");
    EXPECT_THAT(boxes().asked[0].buttons, ElementsAre(Answer::Yes, Answer::No, Answer::Cancel, Answer::NoToAll, Answer::YesToAll));
    EXPECT_EQ(boxes().asked[0].defaultButton, Answer::Yes);
    EXPECT_THAT(nativeLogLines(), ElementsAre("      <NATIVE INSTALL>", "        <Write Registry>", "        <NATIVE ERROR>",
                                      "          < The string binding is invalid  HKEY_LOCAL_MACHINE\\SOFTWARE\\Acme\\Count\\12a >",
                                      "        </NATIVE ERROR>", "        </Write Registry>", "      </NATIVE INSTALL>"));
    EXPECT_EQ(GetVariable("LASTERROR"), message);
    // A failed write must not leave an empty key behind, and it leaves no record either.
    EXPECT_FALSE(RegKeyExistsEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Acme", ""));
    EXPECT_TRUE(recorded().empty());
}

// Runs one script under different settings and answers, to pin how NATIVE_ERROR, ABORTONERROR, the
// question's answer and the silent switch together decide what a failed action does to the run.
TEST_F(NativeEngineTest, TheErrorProtocol)
{
    struct Case {
        std::string name;
        std::vector<std::string> arguments;
        std::string nativeError;
        std::string abortOnError;
        // How many write attempts fail in a row before one succeeds.
        int faults;
        std::string type;
        std::vector<Answer> answers;
        // 0 is a complete run, 4 one that reached its end with changes missing, and 1 one that
        // stopped at the failure.
        int exit;
        // Calls of the fault hook, so a retried write counts again.
        int attempts;
        std::size_t questions;
        bool written;
        std::string nativeErrorAfter;
        std::string cancelled;
        std::size_t cancelBoxes;
    };
    // RETRY with two faults takes three attempts and asks nothing. The two "to all" answers store
    // RETRY or IGNORE in NATIVE_ERROR, which settles later failures without a question. A cancel
    // lets the script go on unless ABORTONERROR is TRUE, and ABORT acts like a cancel that nobody
    // was asked about. In "code 0" the type FALSE writes nothing, but with error code 0 that is
    // not treated as a failure.
    const std::vector<Case> cases = {
        {"code 0", {}, "", "", 0, "FALSE", {}, 0, 1, 0, false, "", "", 0},
        {"retry", {}, "RETRY", "", 2, "STRING", {}, 0, 3, 0, true, "RETRY", "", 0},
        {"yes to all", {}, "", "", 1, "STRING", {Answer::YesToAll}, 0, 2, 1, true, "RETRY", "", 0},
        {"no to all", {}, "", "", 1, "STRING", {Answer::NoToAll}, 4, 1, 1, false, "IGNORE", "", 0},
        {"cancel", {}, "", "", 1, "STRING", {Answer::Cancel}, 4, 1, 1, false, "", "TRUE", 1},
        {"cancel ends the script", {}, "", "TRUE", 1, "STRING", {Answer::Cancel}, 1, 1, 1, false, "", "TRUE", 1},
        {"abort", {}, "ABORT", "", 1, "STRING", {}, 4, 1, 0, false, "ABORT", "TRUE", 1},
        {"silent", {"s"}, "", "", 1, "STRING", {}, 4, 1, 0, false, "", "", 0},
    };
    for (const Case& c : cases) {
        int attempts = 0;
        int faults = c.faults;
        // Fails the first c.faults calls with code 5, access denied, and lets the later ones
        // through.
        NativeRegistryWriteFault() = [&] {
            ++attempts;
            return faults-- > 0 ? 5L : 0L;
        };
        questionAnswers.assign(c.answers.begin(), c.answers.end());
        openMachine();
        // The last statement leaves a mark that shows whether the script went on past the failing
        // write.
        const std::vector<TestStatement> script = {{"Set Variable", {"NATIVE_ERROR", c.nativeError}}, {"Set Variable", {"ABORTONERROR", c.abortOnError}},
            writeRegistry("1", "Software\\Acme", "V", "x", c.type), {"Set Variable", {"AFTER", "ran"}}};
        EXPECT_EQ(runNative(script, {}, c.arguments), c.exit) << c.name << errors;
        EXPECT_EQ(attempts, c.attempts) << c.name;
        EXPECT_EQ(boxes().asked.size(), c.questions) << c.name;
        EXPECT_EQ(RegValueExistsEx(HKEY_CURRENT_USER, "Software\\Acme", "V", ""), c.written) << c.name;
        EXPECT_EQ(GetVariable("NATIVE_ERROR"), c.nativeErrorAfter) << c.name;
        EXPECT_EQ(GetVariable("VESK_IsCancelled"), c.cancelled) << c.name;
        const std::size_t cancelBoxes = std::count_if(boxes().shown.begin(), boxes().shown.end(), [](const auto& box) { return box.text == "Setup cancelled"; });
        EXPECT_EQ(cancelBoxes, c.cancelBoxes) << c.name;
        EXPECT_EQ(GetVariable("AFTER"), c.exit != SetupExit::Stopped ? "ran" : "") << c.name;
        // Set only when the script carries on after a cancel. A run that stops at the cancel
        // leaves it empty.
        EXPECT_EQ(GetVariable("ABORTEDONERROR"), c.cancelled == "TRUE" && c.exit != SetupExit::Stopped ? "TRUE" : "") << c.name;
        if (c.name == "silent") {
            EXPECT_EQ(GetVariable("LASTERROR"), "Access is denied\r\rHKEY_CURRENT_USER\\Software\\Acme\\V\\x");
        }
    }
}

// Two runs of one script: the first goes through and shows the progress as the writes see it, the
// second is cancelled halfway.
TEST_F(NativeEngineTest, TheDelayedPassCountsItsProgressAndStopsAtACancel)
{
    std::vector<std::string> progress;
    std::vector<std::string> maximum;
    // Used here as a probe. It returns 0, so the writes succeed, but it notes the progress
    // variables at the moment of each write.
    NativeRegistryWriteFault() = [&] {
        progress.push_back(Variables().GetItem("PROGRESS"));
        maximum.push_back(Variables().GetItem("VESK_thMax"));
        return 0L;
    };
    // The five actions between the first and last statements are only collected. Apply Changes
    // runs them, so the maximum is known before the first write and stays the same through all
    // three.
    const std::vector<TestStatement> script = {
        {"Set Variable", {"DELAYUNTIL_APPLYCHANGES", "TRUE"}},
        writeRegistry("1", "Software\\Acme", "A", "1", "STRING"),
        writeRegistry("1", "Software\\Acme", "B", "2", "STRING"),
        writeRegistry("1", "Software\\Acme", "C", "3", "STRING"),
        {"Edit INI File", {"C:\\", "acme.ini", "0", "Main", "Mode", "fast"}},
        {"Set Environment", {"ACME", "1", "0", "2", "TRUE", "FALSE"}},
        {"Apply Changes", {"progress", "RESULT", "TRUE", "FALSE"}},
    };
    ASSERT_EQ(runNative(script), SetupExit::Completed) << errors;
    EXPECT_EQ(GetVariable("RESULT"), "COMPLETE");
    // The first write already sees 4, so the progress moves before an action does its work, not
    // after it.
    EXPECT_THAT(progress, ElementsAre("4", "8", "12"));
    EXPECT_THAT(maximum, ElementsAre("12800", "12800", "12800"));
    EXPECT_EQ(GetVariable("PROGRESS"), "100");
    EXPECT_EQ(TheEngineState().nativeProgressMax, 0);
    EXPECT_EQ(GetPrivateProfileString("Main", "Mode", "", "C:\\acme.ini", 100), "fast");

    // Cancelled at the second action: the pass ends there, without its closing line.
    NativeRegistryWriteFault() = [n = 0]() mutable { return ++n == 2 ? 5L : 0L; };
    // The hook fails the second call only: A is written, B brings up the question that this answer
    // cancels, and C is not reached.
    questionAnswers = {Answer::Cancel};
    // Without a new machine the values and the INI file from the first run would still be there
    // and upset the checks below.
    openMachine();
    // ABORTONERROR is not set, so the cancel ends the pass but not the script, and the run
    // finishes with its changes incomplete.
    ASSERT_EQ(runNative(script, {}, {}), SetupExit::ChangesIncomplete) << errors;
    EXPECT_THAT(errors, HasSubstr("Setup was cancelled at \"Write Registry\" (test.txt, line "));
    EXPECT_THAT(errors, HasSubstr("): the changes made before it stay; a removal takes them away.\n"));
    EXPECT_EQ(GetVariable("RESULT"), "CANCEL");
    EXPECT_EQ(GetVariable("LASTERROR"), "Setup cancelled");
    // Nothing is rolled back: A stays, while C and the INI edit queued behind B were not started.
    EXPECT_TRUE(RegValueExistsEx(HKEY_CURRENT_USER, "Software\\Acme", "A", ""));
    EXPECT_FALSE(RegValueExistsEx(HKEY_CURRENT_USER, "Software\\Acme", "C", ""));
    EXPECT_FALSE(IsExistingFile("C:\\acme.ini"));
    const std::vector<std::string> lines = nativeLogLines();
    // The log stops inside the cancelled action. Its last three lines are the error block, so the
    // closing line of Write Registry is missing as well as that of the pass.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "      </NATIVE DELAYEDINSTALL>"), 0);
    EXPECT_THAT(std::vector<std::string>(lines.end() - 3, lines.end()),
        ElementsAre("        <NATIVE ERROR>", "          < Access is denied  HKEY_CURRENT_USER\\Software\\Acme\\B\\2 >", "        </NATIVE ERROR>"));
}

// One DELAYEDINSTALL frame encloses the whole pass, where an action run at once stands in a NATIVE
// INSTALL frame. A successful action logs what it wrote between its own two lines.
TEST_F(NativeEngineTest, APassIsFramedInTheLog)
{
    const std::vector<TestStatement> script = {
        {"Set Variable", {"DELAYUNTIL_APPLYCHANGES", "TRUE"}},
        writeRegistry("2", "SOFTWARE\\Acme", "Path", "C:\\Acme", "STRING"),
        {"Edit INI File", {"C:\\", "acme.ini", "0", "Main", "Mode", "fast"}},
        {"Apply Changes", {"progress", "RESULT", "TRUE", "FALSE"}},
    };
    ASSERT_EQ(runNative(script), SetupExit::Completed) << errors;
    EXPECT_THAT(nativeLogLines(), ElementsAre("      <NATIVE DELAYEDINSTALL>", "        <Write Registry>",
                                      "        < HKEY_LOCAL_MACHINE\\SOFTWARE\\Acme\\Path\\C:\\Acme >", "        </Write Registry>",
                                      "        <Edit INI File>", "        < C:\\acme.ini: [Main] Mode=fast >", "        </Edit INI File>",
                                      "      </NATIVE DELAYEDINSTALL>"));
}

TEST_F(NativeEngineTest, RegistryWrites)
{
    // Sets up a machine named SRV for the remote write below.
    std::filesystem::create_directories(root() / "remote" / "SRV");
    DWORD error = 0;
    // The length is given because the zero between the two items would otherwise end the string
    // after "a".
    ASSERT_TRUE(RegWriteMultiString(HKEY_CURRENT_USER, "Software\\Acme", "Items", "", error, std::string("a\0b", 3)));
    ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, "Software\\Acme", "Text", "", error, "old"));
    // APPEND adds to a list or starts one if the value is missing. PREPEND to Text finds a plain
    // string and replaces it with a one-item list. For root 1 the server name has no effect and
    // the value lands on the local machine, while root 2 goes to SRV alone. Root 7 is invalid and
    // is the one write that fails.
    const std::vector<TestStatement> script = {
        writeRegistry("1", "Software\\Acme", "Items", "c", "APPEND"),
        writeRegistry("1", "Software\\Acme", "New", "c", "APPEND"),
        writeRegistry("1", "Software\\Acme", "Text", "first", "PREPEND"),
        writeRegistry("1|SRV", "Software\\Acme", "Local", "here", "STRING"),
        writeRegistry("2|SRV", "SOFTWARE\\Acme", "Remote", "there", "STRING"),
        writeRegistry("1", "Software\\Acme", "Bytes", "0aZZ11", "BINARY"),
        {"Write Registry", {"10", "1", "Software\\Acme", "Quiet", "1", "TRUE"}},
        writeRegistry("7", "Software\\Acme", "Odd", "1", "STRING"),
    };
    ASSERT_EQ(runNative(script), SetupExit::ChangesIncomplete) << errors;
    // Characters take two bytes, each item ends in a zero character and the list in one more: a, b
    // and c make seven characters, fourteen bytes.
    EXPECT_THAT(valueBytes(HKEY_CURRENT_USER, "Software\\Acme", "Items"), ElementsAre(0x61, 0, 0, 0, 0x62, 0, 0, 0, 0x63, 0, 0, 0, 0, 0));
    EXPECT_THAT(valueBytes(HKEY_CURRENT_USER, "Software\\Acme", "New"), ElementsAre(0x63, 0, 0, 0, 0, 0));
    EXPECT_THAT(valueBytes(HKEY_CURRENT_USER, "Software\\Acme", "Text"), ElementsAre(0x66, 0, 0x69, 0, 0x72, 0, 0x73, 0, 0x74, 0, 0, 0, 0, 0));
    // Three pairs of digits give three bytes. Conversion stops at ZZ, so only the first is filled,
    // and the valid 11 after it stays 0 as well.
    EXPECT_THAT(valueBytes(HKEY_CURRENT_USER, "Software\\Acme", "Bytes"), ElementsAre(0x0A, 0, 0));
    EXPECT_EQ(ReadRegistryText("HKCU", "Software\\Acme", "Local", ""), "here");
    EXPECT_EQ(ReadRegistryText("HKLM", "SOFTWARE\\Acme", "Remote", "SRV"), "there");
    EXPECT_EQ(ReadRegistryText("HKLM", "SOFTWARE\\Acme", "Remote", ""), "");
    EXPECT_EQ(ReadRegistryText("HKCU", "Software\\Acme", "Quiet", ""), "1");
    EXPECT_THAT(GetVariable("LASTERROR"), HasSubstr("The parameter is incorrect\r\r"));
    // Records for every write but the quiet one and the one that failed.
    EXPECT_EQ(recorded().lists[NativeLogSet::Data].size(), 6u);
    // Index 4 is the fifth write, the remote one. -2147483646 is HKEY_LOCAL_MACHINE, 0x80000002,
    // as a signed 32-bit number, and the server's name follows it after the bar. The keys at the
    // end run from the deeper to the higher.
    EXPECT_EQ(recorded().lists[NativeLogSet::Data][4], "-2147483646|\\\\SRV,SOFTWARE\\Acme,Remote,SOFTWARE\\Acme,SOFTWARE");
}

TEST_F(NativeEngineTest, AFileTypeWritesItsTwelveValues)
{
    // The last parameter is comma text inside comma text: the inner call packs the five parts of
    // one shell command, the outer one the list of commands, here just one.
    const std::vector<TestStatement> script = {
        {"Create File Type", {"AcmeDoc|TRUE", "C:\\Acme\\acme.exe|TRUE", "Acme Document", "C:\\Acme\\acme.exe", "1", ".acd,.acx",
                                 WriteCommaText({WriteCommaText({"open", "\"%1\"", "[open(\"%1\")]", "Acme", "System"})})}},
        {"Apply Changes", {"progress", "RESULT", "TRUE", "FALSE"}},
    };
    // For all users the classes go under HKEY_LOCAL_MACHINE and the logs under C:\ProgramData,
    // which is why flushedLog is given that folder below.
    SetVariable("ALLUSERS", "TRUE", "test");
    ASSERT_EQ(runNative(script, {}, {"s", "ALLUSERS=TRUE"}), SetupExit::Completed) << errors;
    // The hive text escapes backslashes and quotes inside data, so the expected strings carry one
    // more layer of escapes than the values themselves.
    const std::string hiveText = hive();
    for (const char* expected : {"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\AcmeDoc]\n@=\"Acme Document\"", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\AcmeDoc\\DefaultIcon]\n@=\"C:\\\\Acme\\\\acme.exe,1\"",
             "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\.acd]\n@=\"AcmeDoc\"", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\.acx\\OpenWithProgIDs]\n\"AcmeDoc\"=\"\"",
             "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\.acx\\UserChoice]\n\"ProgID\"=\"AcmeDoc\"", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\AcmeDoc\\Shell\\open\\Command]\n@=\"\\\"C:\\\\Acme\\\\acme.exe\\\" \\\"%1\\\"\"",
             "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\AcmeDoc\\Shell\\open\\ddeexec\\topic]\n@=\"System\""})
        EXPECT_THAT(hiveText, HasSubstr(expected));
    // The flushed log has one Delete Registry line for each value written, twelve in all.
    const std::vector<std::string> kinds = flushedLog(".native.elements.log", "C:\\ProgramData");
    EXPECT_EQ(kinds.size(), 12u);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "Delete Registry"), 12);
    // One notice covers the whole file type, though it has two extensions.
    EXPECT_THAT(TheEngineState().shellNotifications, ElementsAre("SHCNE_ASSOCCHANGED"));
}

TEST_F(NativeEngineTest, EnvironmentVariables)
{
    DWORD error = 0;
    const char* systemKey = "System\\CurrentControlSet\\Control\\Session Manager\\Environment";
    ASSERT_TRUE(RegWriteExpandString(HKEY_LOCAL_MACHINE, systemKey, "Path", "", error, "C:\\A"));
    ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, "Environment", "KEEP", "", error, "old"));
    // A third parameter of 0 sets the variable, 1 leaves an existing one alone, so KEEP stays
    // "old", and 3 is invalid and fails. The fourth parameter 1 appends the text exactly as given,
    // so the script itself must supply the semicolon. A sixth parameter of TRUE selects the
    // machine's variables, as for Path, and FALSE the user's.
    const std::vector<TestStatement> script = {
        {"Set Environment", {"Path", ";C:\\B", "0", "1", "TRUE", "TRUE"}},
        {"Set Environment", {"KEEP", "new", "1", "2", "TRUE", "FALSE"}},
        {"Set Environment", {"FRONT", "x", "0", "0", "FALSE", "FALSE"}},
        {"Set Environment", {"BAD", "x", "3", "0", "TRUE", "FALSE"}},
    };
    ASSERT_EQ(runNative(script), SetupExit::ChangesIncomplete) << errors;
    std::string path;
    ASSERT_TRUE(RegReadExpandString(HKEY_LOCAL_MACHINE, systemKey, "Path", error, path));
    EXPECT_EQ(path, "C:\\A;C:\\B");
    EXPECT_EQ(ReadRegistryText("HKCU", "Environment", "KEEP", ""), "old");
    EXPECT_EQ(ReadRegistryText("HKCU", "Environment", "FRONT", ""), "x");
    // Two broadcasts for four statements: Path and FRONT changed something, KEEP and BAD did not.
    EXPECT_THAT(TheEngineState().shellNotifications, ElementsAre("WM_WININICHANGE Environment", "WM_WININICHANGE Environment"));
    // The record holds the added piece, ;C:\B, and not the joined value. FRONT was changed too,
    // but its fifth parameter is FALSE and it leaves no record.
    EXPECT_THAT(recorded().lists[NativeLogSet::Data],
        ElementsAre("\"-2147483646,\"\"System\\CurrentControlSet\\Control\\Session Manager\\Environment\"\",Path,;C:\\B,2,FALSE\""));
    EXPECT_THAT(GetVariable("LASTERROR"), HasSubstr("The parameter is incorrect\r\rBAD=x"));
}

TEST_F(NativeEngineTest, IniEdits)
{
    struct Case {
        std::string operation;
        std::string before; // "" when the key is missing
        std::string value;
        std::string after;  // "<none>" when the key is gone
        bool recorded;
    };
    // 0 writes the key, 1 writes it only if it is missing, 2 deletes it, 3 puts the value at the
    // front of a list and 4 takes it out of one, where taking the last item deletes the key. A
    // record is kept only when a value was put in: deletions, edits that change nothing and the
    // failing 5 leave none.
    const std::vector<Case> cases = {
        {"4", "a, b, c", "b", "a, c", false},
        {"4", "a,b,c", "c", "a,b", false},
        {"4", "a", "a", "<none>", false},
        {"4", "a, b", "x", "a, b", false},
        {"3", "a", "x", "x, a", true},
        {"3", "", "x", "x", true},
        {"1", "a", "x", "a", false},
        {"1", "", "x", "x", true},
        {"0", "a", "x", "x", true},
        {"2", "a", "", "<none>", false},
        {"5", "a", "x", "a", false},
    };
    for (const Case& c : cases) {
        // A new machine for each case, so the key holds only what the case puts there and the
        // record count belongs to one edit.
        openMachine();
        // An empty text skips the write, so such a case begins without the INI file at all.
        if (!c.before.empty()) {
            ASSERT_TRUE(WritePrivateProfileString("Main", "Key", c.before, "C:\\acme.ini"));
        }
        // An operation outside the table fails, and the run says so.
        const int exit = c.operation == "5" ? SetupExit::ChangesIncomplete : SetupExit::Completed;
        ASSERT_EQ(runNative({{"Edit INI File", {"C:\\", "acme.ini", c.operation, "Main", "Key", c.value}}}), exit) << errors;
        EXPECT_EQ(GetPrivateProfileString("Main", "Key", "<none>", "C:\\acme.ini", 100), c.after) << c.operation << " " << c.before;
        EXPECT_EQ(recorded().lists[NativeLogSet::Data].size(), c.recorded ? 1u : 0u) << c.operation << " " << c.before;
    }
    // This reads the outcome of the last case in the table, so operation 5 has to stay at its end.
    EXPECT_THAT(GetVariable("LASTERROR"), HasSubstr("The parameter is incorrect"));

    // The file is written in the machine's ANSI code page: in 1252 the UTF-8 pair C3 A9 becomes
    // the single byte E9. Reading the host file shows the bytes without any conversion back.
    openMachine("CodePage.Ansi=1252\n");
    ASSERT_EQ(runNative({{"Edit INI File", {"C:\\", "acme.ini", "0", "Main", "Name", "caf\xC3\xA9"}}}), SetupExit::Completed) << errors;
    EXPECT_EQ(readHostFile(drive() / "acme.ini"), "[Main]\r\nName=caf\xE9\r\n");
}

TEST_F(NativeEngineTest, FoldersAreCreatedAndFilesDeleted)
{
    ASSERT_TRUE(CreateDirectoryTree("C:\\A"));
    ASSERT_TRUE(CreateDirectoryTree("C:\\Old\\sub"));
    for (const char* file : {"C:\\Old\\a.txt", "C:\\Old\\b.log", "C:\\Old\\sub\\c.txt", "C:\\keep.txt"})
        ASSERT_TRUE(WriteFileContents(file, "x"));
    // A read-only file must be deleted as well, although Windows refuses to delete one while the
    // attribute is set.
    ASSERT_TRUE(SetFileAttributes("C:\\Old\\a.txt", FILE_ATTRIBUTE_READONLY));
    // C:\A exists beforehand, so the second statement makes nothing and leaves no record, and the
    // first records only the two folders it made, deepest first. Delete Files stays in the named
    // folder: sub\c.txt matches the pattern but survives. A drive's root and an empty folder are
    // refused.
    const std::vector<TestStatement> script = {
        {"Create Folder", {"C:\\A\\B\\C"}},
        {"Create Folder", {"C:\\A"}},
        {"Delete Files", {"C:\\Old", "*.txt"}},
        {"Delete Files", {"C:\\", "*.*"}},
        {"Delete Files", {"", "*.*"}},
    };
    // A refusal does not count as a failure. The run completes, and only the setup log tells of
    // it.
    ASSERT_EQ(runNative(script), SetupExit::Completed) << errors;
    EXPECT_TRUE(IsExistingDirectory("C:\\A\\B\\C"));
    EXPECT_THAT(recorded().lists[NativeLogSet::Data], ElementsAre("C:\\A\\B\\C,C:\\A\\B"));
    EXPECT_FALSE(IsExistingFile("C:\\Old\\a.txt"));
    EXPECT_TRUE(IsExistingFile("C:\\Old\\b.log"));
    EXPECT_TRUE(IsExistingFile("C:\\Old\\sub\\c.txt"));
    EXPECT_TRUE(IsExistingFile("C:\\keep.txt"));
    const std::vector<std::string> lines = setupLogLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "        < Delete Files refused: C:\\*.* >"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "        < Delete Files refused: *.* >"), 1);
}

TEST_F(NativeEngineTest, WithoutTheNativeEngineTheCommandsAreTheInstallersAffair)
{
    const std::vector<TestStatement> script = {writeRegistry("1", "Software\\Acme", "V", "x", "STRING"), {"Apply Changes", {"", "R", "TRUE", ""}}};
    // Started with run and not runNative, so the statements are meant for an installer package.
    // This setup has none, and the run stops without writing the key.
    ASSERT_EQ(run(makeSetup(ScriptText(script)), {"s", "/l=C:\\setup.log"}), SetupExit::Stopped);
    EXPECT_THAT(errors, HasSubstr("no installer package"));
    EXPECT_FALSE(RegKeyExistsEx(HKEY_CURRENT_USER, "Software\\Acme", ""));
    const std::vector<std::string> lines = setupLogLines();
    // Even then the log says who was to do the work, once for the one registry statement.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "        < Write Registry left to the installer package >"), 1);
}

}
