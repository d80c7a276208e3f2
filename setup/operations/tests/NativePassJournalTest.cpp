#include "setup/base/CommaText.h"
#include "setup/base/TextSplit.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/operations/NativeConfigurationActions.h"
#include "setup/operations/NativePassJournal.h"
#include "setup/operations/RegistryFunctions.h"
#include "setup/operations/tests/NativeLogSets.h"
#include "setup/operations/tests/NativeRunFixture.h"
#include "testsupport/CommandOutput.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class NativePassJournalTest : public NativeRunFixture {
protected:
    // The per-user cache root of product P1, revision R1.
    static std::string cacheRoot() { return "C:\\Users\\" + TheMachine().profile().userName + "\\AppData\\Local\\"; }
    static std::string journal() { return cacheRoot() + "R1.native.pass"; }
    static std::string base() { return cacheRoot() + "R1\\P1"; }
    static std::string header(const std::string& kind = "INSTALL", const std::string& lengths = "0,0,0,0")
    {
        return "zubstub-native-pass,1," + kind + ",FALSE," + WriteCommaText({base()}) + ",FALSE,FALSE," + lengths;
    }

    static std::vector<std::string> journalLines() { return SplitLines(ReadFileContents(journal()).value_or("")); }

    static TestStatement writeRegistry(const std::string& value)
    {
        return {"Write Registry", {"", "1", "Software\\Acme", value, "x", "TRUE", "FALSE"}};
    }

    static bool valueExists(const std::string& value) { return RegValueExistsEx(HKEY_CURRENT_USER, "Software\\Acme", value, ""); }

    // What a run changed on the machine folder, the setup log aside.
    std::string changedSince(const std::filesystem::path& before) const
    {
        return CommandOutput("diff -r -x setup.log '" + before.string() + "' '" + root().string() + "' 2>&1");
    }

    std::filesystem::path copyOfMachine() const
    {
        const std::filesystem::path copy = scratch() / "before";
        std::filesystem::remove_all(copy);
        std::filesystem::copy(root(), copy, std::filesystem::copy_options::recursive);
        return copy;
    }
};

// The journal on the disk holds each record when its change is made, and a withdrawal when a
// change failed; once "Apply Changes" has the records in the log files the journal goes.
TEST_F(NativePassJournalTest, EveryRecordIsOnTheDiskBeforeItsChange)
{
    std::vector<std::vector<std::string>> seen;
    NativeRegistryWriteFault() = [&] {
        seen.push_back(journalLines());
        return seen.size() == 2 ? 5L : 0L;
    };
    const int code = runNative({
        {"Set Variable", {"DELAYUNTIL_APPLYCHANGES", "TRUE"}},
        writeRegistry("A"),
        writeRegistry("B"),
        writeRegistry("C"),
        {"Apply Changes", {"", "RESULT", "TRUE", "FALSE"}},
    });
    ASSERT_EQ(code, SetupExit::ChangesIncomplete) << errors;
    // The first write also makes the key.
    const auto record = [](const std::string& value) {
        std::vector<std::string> fields = {"-2147483647|", "Software\\Acme", value};
        if (value == "A")
            fields.push_back("Software\\Acme");
        return WriteCommaText({"record", "Delete Registry", WriteCommaText(fields), value == "A" ? "1024" : "512", "Win32"});
    };
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_THAT(seen[0], ElementsAre(header(), record("A")));
    EXPECT_THAT(seen[1], ElementsAre(header(), record("A"), record("B")));
    EXPECT_THAT(seen[2], ElementsAre(header(), record("A"), record("B"), "withdraw", record("C")));
    EXPECT_FALSE(IsExistingFile(journal()));
    EXPECT_THAT(records(), ElementsAre("Delete Registry: -2147483647|,Software\\Acme,A,Software\\Acme (1024)", "Delete Registry: -2147483647|,Software\\Acme,C (512)"));
}

// What a killed run left: the journal as it was when the kill came, and the changes its
// records undo. The next run of the setup undoes what the journal holds and nothing else,
// once, then goes on; a journal the engine cannot have written stops the run before it
// changes anything.
TEST_F(NativePassJournalTest, TheNextRunRollsBackWhatAKilledRunsJournalHolds)
{
    const std::vector<LogRecord> made = {
        {"Delete Folder", "C:\\Acme", "1024"},
        {"Delete File", "C:\\Acme\\a.txt", "1024"},
        {"Delete Registry", WriteCommaText({"-2147483647|", "Software\\Acme", "V", "Software\\Acme"}), "1024"},
    };
    const auto recordLine = [](const LogRecord& record) { return WriteCommaText({"record", record.kind, record.data, record.weight, record.bitness}) + "\r\n"; };
    std::string records;
    for (const LogRecord& record : made)
        records += recordLine(record);
    const std::string value = recordLine(made[2]);
    struct Case {
        const char* name;
        std::string journal;
        // The records a flush appended to the log files before the kill.
        bool flushed;
        int exit;
        bool valueStays;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"killed before a flush", header() + "\r\n" + records, false, SetupExit::Completed, false, ""},
        {"killed in the flush", header() + "\r\n" + records, true, SetupExit::Completed, false, ""},
        {"a record never synced", header() + "\r\n" + records.substr(0, records.size() - 2), false, SetupExit::Completed, true, ""},
        {"a record taken back", header() + "\r\n" + records + "withdraw\r\n", false, SetupExit::Completed, true, ""},
        {"a header of another version", "zubstub-native-pass,9" + header().substr(21) + "\r\n" + records, false, SetupExit::NotStarted, true, "line 1"},
        {"a line of no kind", header() + "\r\n" + records + "record,Delete File\r\n", false, SetupExit::NotStarted, true, "line 5"},
    };
    for (const Case& c : cases) {
        openMachine();
        WriteMachineFile("C:\\Acme\\a.txt", "a");
        DWORD error = 0;
        ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, "Software\\Acme", "V", "", error, "x"));
        ASSERT_TRUE(CreateDirectoryTree(ExtractFilePath(base())));
        WriteMachineFile(journal(), c.journal);
        if (c.flushed) {
            WriteMachineFile(base() + ".native.elements.log", "");
            AppendNativeLogFiles(base(), LogSetOf(made));
        }
        EXPECT_EQ(runNative({}), c.exit) << c.name << errors;
        const bool undone = c.exit == SetupExit::Completed;
        EXPECT_EQ(IsExistingDirectory("C:\\Acme"), !undone) << c.name;
        EXPECT_EQ(valueExists("V"), c.valueStays) << c.name;
        EXPECT_EQ(RegKeyExistsEx(HKEY_CURRENT_USER, "Software\\Acme", ""), c.valueStays) << c.name;
        EXPECT_EQ(IsExistingFile(journal()), !undone) << c.name;
        if (undone) {
            EXPECT_THAT(errors, HasSubstr("An interrupted install of this product was rolled back.")) << c.name;
            EXPECT_THAT(setupLogLines(), testing::Contains("      <NATIVE ROLLBACK>")) << c.name;
            // The set was the killed run's own: it goes with its folder.
            EXPECT_FALSE(IsExistingDirectory(ExtractFilePath(base()))) << c.name;
        } else {
            EXPECT_THAT(errors, HasSubstr("The journal of an interrupted setup is damaged: " + journal() + ", " + c.error + ".")) << c.name;
        }
    }
}

// A removal killed half way: the next run undoes what is left and keeps the product
// registered, so that it is a maintenance run and its removal ends what the killed one began.
TEST_F(NativePassJournalTest, TheNextRunFinishesTheUndoOfAKilledRemoval)
{
    WriteMachineFile("C:\\Acme\\a.txt", "a");
    writeSealedSet(base(), {{"Delete File", "C:\\Acme\\a.txt", "1024"}});
    WriteMachineFile(cacheRoot() + "R1\\zub.lib", "");
    DWORD error = 0;
    ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, "SOFTWARE\\Tolvaren\\Varnoset\\Ident.Cache\\P1", "", "", error, cacheRoot() + "R1\\"));
    const std::string lengths = WriteCommaText({"0", "0", "0", "0"});
    WriteMachineFile(journal(), header("REMOVE", std::to_string(ReadFileContents(base() + ".native.elements.log")->size()) + ","
                                                     + std::to_string(ReadFileContents(base() + ".native.data.log")->size()) + ","
                                                     + std::to_string(ReadFileContents(base() + ".native.weight.log")->size()) + ","
                                                     + std::to_string(ReadFileContents(base() + ".native.bitness.log")->size()))
                                    + "\r\n");
    ASSERT_EQ(runNative({}), SetupExit::Completed) << errors;
    EXPECT_THAT(errors, HasSubstr("An interrupted removal of this product was finished."));
    EXPECT_FALSE(IsExistingFile("C:\\Acme\\a.txt"));
    EXPECT_FALSE(IsExistingFile(journal()));
    EXPECT_EQ(GetVariable("MAINTENANCE"), "TRUE");
}

}
