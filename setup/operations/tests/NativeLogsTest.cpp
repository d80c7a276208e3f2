/*
 * Checks how engine actions become undo records and how these reach the disk.
 * AppendNativeLogRecord turns an action into its inverse and adds it to the pending set in the
 * engine state, and WithdrawNativeLogRecord takes the last one back. FlushNativeLogRecords moves
 * the pending records into the four log files of a base path and seals them. Further tests cover
 * reading and repairing damaged sets, preparing empty ones, choosing the base, and restoring a set
 * whose folder was deleted. Files are compared as raw bytes on the host, so byte order marks and
 * line ends count.
 */
#include "setup/base/CommaText.h"
#include "setup/base/Utf8.h"
#include "setup/engine/SetupLog.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/FolderUtilities.h"
#include "setup/operations/NativeLogFiles.h"
#include "setup/operations/NativeLogs.h"
#include "setup/operations/tests/OperationsFixture.h"
#include "testsupport/CommandOutput.h"

#include <gmock/gmock.h>

#include <array>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class NativeLogsTest : public OperationsFixture {
protected:
    // A reference into the engine state, so each call shows what the last append, withdrawal or
    // flush left there.
    static const NativeLogSet& pending() { return TheEngineState().nativeLogPending; }

    // The four files of a set under drive C, as bytes on the host.
    std::array<std::string, 4> hostFiles(const std::string& base) const
    {
        std::array<std::string, 4> files;
        // The order is fixed: kinds, data, weights, bitness. The lists of a NativeLogSet and the
        // lengths in the seal follow it too, so the expectations below depend on it.
        const char* endings[] = {".native.elements.log", ".native.data.log", ".native.weight.log", ".native.bitness.log"};
        for (std::size_t i = 0; i < 4; ++i)
            files[i] = readHostFile(drive() / (base + endings[i]));
        return files;
    }
};

TEST_F(NativeLogsTest, ARegistryWriteRecordsTheKeysItCreatesInTheEnginesView)
{
    // Present only in the 64-bit view: the setup's 32-bit view does not see it.
    HKEY key = nullptr;
    ASSERT_EQ(TheMachine().registry().createKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\Acme", KEY_WOW64_64KEY | KEY_WRITE, key), ERROR_SUCCESS);
    TheMachine().registry().closeKey(key);

    AppendNativeLogRecord("Write Registry", WriteCommaText({"-2147483646|", "SOFTWARE\\Acme\\Tools", "Version"}));
    // The result names the folder the flush had to make. It is empty when the folder was there
    // already or when there was nothing to flush.
    EXPECT_EQ(FlushNativeLogRecords("C:\\logs\\new\\acme"), "C:\\logs\\new\\");
    // Acme counts as created although the other view has it. The weight is 512 for the value and
    // 512 for each of the two keys: 3 x 512 = 1536. A first flush writes no byte order mark.
    EXPECT_THAT(hostFiles("logs/new/acme"), ElementsAre("Delete Registry\r\n", "-2147483646|,SOFTWARE\\Acme\\Tools,Version,SOFTWARE\\Acme\\Tools,SOFTWARE\\Acme\r\n",
                                                "1536\r\n", "Win32\r\n"));
    EXPECT_TRUE(pending().empty());
}

TEST_F(NativeLogsTest, RecordsOfEachKind)
{
    ASSERT_TRUE(CreateDirectoryTree("C:\\A"));
    struct Case {
        std::string action;
        std::string data;
        std::string kind; // "" when nothing is recorded
        std::string line;
        std::string weight;
    };
    // Registry weights are 512 plus 512 for each key that is missing: One, Two and Three give 4 x
    // 512 = 2048. The record for \\SRV loses the machine name and lists the keys, while the one
    // for \\NOWHERE keeps the name, lists no keys and stays at 512. Folders weigh 1024 each, and
    // only missing ones are listed, so C:\A alone records nothing. Keys and folders stand deepest
    // first, which lets an undo remove a child before its parent.
    const std::vector<Case> cases = {
        {"Write Registry", WriteCommaText({"-2147483647|", "Software\\One\\Two\\Three", ""}), "Delete Registry",
            "-2147483647|,Software\\One\\Two\\Three,,Software\\One\\Two\\Three,Software\\One\\Two,Software\\One", "2048"},
        {"Write Registry", WriteCommaText({"-2147483647|\\\\SRV", "Software\\One\\Two\\Three\\", "V"}), "Delete Registry",
            "-2147483647|,Software\\One\\Two\\Three\\,V,Software\\One\\Two\\Three,Software\\One\\Two,Software\\One", "2048"},
        {"Write Registry", WriteCommaText({"-2147483646|\\\\NOWHERE", "SOFTWARE\\Acme", "V"}), "Delete Registry",
            "-2147483646|\\\\NOWHERE,SOFTWARE\\Acme,V", "512"},
        {"Create Folder", "C:\\A\\B\\C", "Delete Folder", "C:\\A\\B\\C,C:\\A\\B", "2048"},
        {"Create Folder", "C:\\A\\", "", "", ""},
        {"Create File", "C:\\Program Files\\a,b.txt", "Delete File", "\"C:\\Program Files\\a,b.txt\"", "1024"},
        {"Register File", "C:\\x.dll", "Unregister File", "C:\\x.dll", "102400"},
        {"Share Self Registering File", "C:\\x.dll", "Unshare Self Registering File", "C:\\x.dll", "102912"},
        {"Set Environment", WriteCommaText({"-2147483647", "Environment", "PATH", ";C:\\B", "1", "FALSE"}), "Delete Environment",
            "\"-2147483647,Environment,PATH,;C:\\B,1,FALSE\"", "1024"},
    };
    for (const Case& c : cases) {
        ResetEngineState();
        // Has to follow the reset, which would otherwise undo it. The reset also empties the
        // pending set, so each case sees its own record only.
        TheEngineState().registryViewFlag = KEY_WOW64_32KEY;
        AppendNativeLogRecord(c.action, c.data);
        if (c.kind.empty()) {
            EXPECT_TRUE(pending().empty()) << c.action << " " << c.data;
            continue;
        }
        EXPECT_THAT(pending().lists, ElementsAre(ElementsAre(c.kind), ElementsAre(c.line), ElementsAre(c.weight), ElementsAre("Win32")))
            << c.action << " " << c.data;
    }
    // A path with a comma is quoted once and read back by ReadCommaText. The environment data is a
    // comma text already and becomes a single quoted field, so it takes ReadNestedCommaText to get
    // at its six parts.
    EXPECT_THAT(ReadCommaText("\"C:\\Program Files\\a,b.txt\""), ElementsAre("C:\\Program Files\\a,b.txt"));
    EXPECT_THAT(ReadNestedCommaText("\"-2147483647,Environment,PATH,;C:\\B,1,FALSE\""), ElementsAre("-2147483647", "Environment", "PATH", ";C:\\B", "1", "FALSE"));
}

TEST_F(NativeLogsTest, LoggingSwitchedOffRecordsAndWithdrawsNothing)
{
    TheEngineState().scriptBitness = "x64";
    AppendNativeLogRecord("Create File", "C:\\a.txt");
    SetVariable("NATIVE_LOGGING", "false", "test");
    AppendNativeLogRecord("Create File", "C:\\b.txt");
    // While logging is off the failed change has no record of its own, so a withdrawal here must
    // not take the record of a.txt, which belongs to an earlier change.
    WithdrawNativeLogRecord();
    EXPECT_THAT(pending().lists, ElementsAre(ElementsAre("Delete File"), ElementsAre("C:\\a.txt"), ElementsAre("1024"), ElementsAre("x64")));
    // An empty value switches logging on again, and the same withdrawal now removes the record.
    SetVariable("NATIVE_LOGGING", "", "test");
    WithdrawNativeLogRecord();
    EXPECT_TRUE(pending().empty());
}

TEST_F(NativeLogsTest, AFlushRepairsACutSetAndSealsIt)
{
    logToMachine();
    AppendNativeLogRecord("Create File", "C:\\a.txt");
    AppendNativeLogRecord("Create File", "C:\\b.txt");
    ASSERT_TRUE(CreateDirectoryTree("C:\\logs"));
    EXPECT_EQ(FlushNativeLogRecords("C:\\logs\\acme"), "");
    // A crash between two appends: the data file lost its last line.
    writeHostFile(drive() / "logs/acme.native.data.log", "C:\\a.txt\r\n");

    // Nothing is pending this time, yet the flush still checks the set on the disk. The data file
    // has one line and the others two, so all four are cut to the shortest, one record. The
    // rewritten files begin with a byte order mark.
    FlushNativeLogRecords("C:\\logs\\acme");
    const std::array<std::string, 4> files = hostFiles("logs/acme");
    const std::string bom = "\xEF\xBB\xBF";
    EXPECT_THAT(files, ElementsAre(bom + "Delete File\r\n", bom + "C:\\a.txt\r\n", bom + "1024\r\n", bom + "Win32\r\n"));
    EXPECT_THAT(setupLog(), testing::HasSubstr("        < native log repaired: C:\\logs\\acme, 1 records dropped >\r\n"));

    // The seal, worked out by another SHA-256: each file's length as 8 bytes little-endian,
    // then its bytes.
    std::string sealed;
    // With the mark and line end counted, the files are 16, 13, 9 and 10 bytes long, so the seal
    // ends in " 16 13 9 10". The length of the first goes into the hash as the byte 0x10 and seven
    // zero bytes.
    std::string lengths;
    for (const std::string& file : files) {
        for (int i = 0; i < 8; ++i)
            sealed += static_cast<char>((file.size() >> (8 * i)) & 0xFF);
        sealed += file;
        lengths += " " + std::to_string(file.size());
    }
    writeHostFile(scratch() / "sealed", sealed);
    // sha256sum prints the file name after the digest, so only the 64 hex digits are kept.
    const std::string digest = CommandOutput("sha256sum '" + (scratch() / "sealed").string() + "'").substr(0, 64);
    EXPECT_EQ(readHostFile(drive() / "logs/acme.native.seal"), "sha256 " + digest + lengths + "\r\n");
}

TEST_F(NativeLogsTest, FlushingNothingMakesNothing)
{
    EXPECT_EQ(FlushNativeLogRecords("C:\\missing\\acme"), "");
    EXPECT_FALSE(IsExistingDirectory("C:\\missing"));
    ASSERT_TRUE(CreateDirectoryTree("C:\\logs"));
    EXPECT_EQ(FlushNativeLogRecords("C:\\logs\\acme"), "");
    // Not even a seal is written when there are no records and no set.
    EXPECT_THAT(FindFiles("C:\\logs\\*", false), IsEmpty());
}

TEST_F(NativeLogsTest, OddFilesReadWithoutHarm)
{
    writeHostFile(drive() / "logs/odd.native.elements.log", "\xEF\xBB\xBF" "Delete File\r\nDelete Folder");
    writeHostFile(drive() / "logs/odd.native.data.log", "C:\\a\nC:\\b\n");
    writeHostFile(drive() / "logs/odd.native.weight.log", "1024\r\n\xFF\xFE\r\n7\r\n");
    const NativeLogSet set = ReadNativeLogFiles("C:\\logs\\odd");
    // The mark is dropped, a bare line feed ends a line as well, and a last line without an end
    // still counts. Each invalid byte turns into one U+FFFD, and the absent bitness file reads as
    // an empty list.
    EXPECT_THAT(set.lists, ElementsAre(ElementsAre("Delete File", "Delete Folder"), ElementsAre("C:\\a", "C:\\b"),
                               ElementsAre("1024", "\uFFFD\uFFFD", "7"), IsEmpty()));

    writeHostFile(drive() / "logs/keep.txt", "mine");
    RepairNativeLogFiles("C:\\logs\\odd");
    // The lists have 2, 2, 3 and 0 entries. Cutting to the shortest leaves no record at all, but
    // the repair does make the absent bitness file and the seal.
    EXPECT_THAT(ReadNativeLogFiles("C:\\logs\\odd").lists, ElementsAre(IsEmpty(), IsEmpty(), IsEmpty(), IsEmpty()));
    EXPECT_THAT(FindFiles("C:\\logs\\*", false), ElementsAre("C:\\logs\\keep.txt", "C:\\logs\\odd.native.bitness.log", "C:\\logs\\odd.native.data.log",
                                                     "C:\\logs\\odd.native.elements.log", "C:\\logs\\odd.native.seal", "C:\\logs\\odd.native.weight.log"));
    EXPECT_EQ(readHostFile(drive() / "logs/keep.txt"), "mine");
}

TEST_F(NativeLogsTest, PreparingASetMakesAllFourOrNothing)
{
    ASSERT_TRUE(CreateDirectoryTree("C:\\logs"));
    writeHostFile(drive() / "logs/half.native.elements.log", "");
    struct Case {
        std::string base;
        bool create;
        bool prepared;
    };
    // The order matters, because the last three cases share a base: it is refused while absent and
    // not to be created, then made, then accepted as it stands. A relative path, an absent folder
    // and a set with only some of its files are refused even when creating is allowed.
    const std::vector<Case> cases = {
        {"acme", true, false},
        {"Q:\\logs\\acme", true, false},
        {"C:\\missing\\acme", true, false},
        {"C:\\logs\\half", true, false},
        {"C:\\logs\\acme", false, false},
        {"C:\\logs\\acme", true, true},
        {"C:\\logs\\acme", false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrepareNativeLogs(c.base, c.create), c.prepared) << c.base << " " << c.create;
    EXPECT_THAT(FindFiles("C:\\logs\\*", false), ElementsAre("C:\\logs\\acme.native.bitness.log", "C:\\logs\\acme.native.data.log",
                                                     "C:\\logs\\acme.native.elements.log", "C:\\logs\\acme.native.seal", "C:\\logs\\acme.native.weight.log",
                                                     "C:\\logs\\half.native.elements.log"));
    EXPECT_EQ(readHostFile(drive() / "logs/acme.native.data.log"), "");
    EXPECT_FALSE(IsExistingDirectory("C:\\missing"));
}

TEST_F(NativeLogsTest, TheBaseFollowsNativeLogging)
{
    SetVariable("REVISIONCODE", "R1", "test");
    SetVariable("PRODUCTCODE", "{P}", "test");
    const std::string defaultBase = "C:\\Users\\" + TheMachine().profile().userName + "\\AppData\\Local\\R1\\{P}";
    EXPECT_EQ(GetNativeLogBase(), defaultBase);
    SetVariable("ALLUSERS", "TRUE", "test");
    EXPECT_EQ(GetNativeLogBase(), "C:\\ProgramData\\R1\\{P}");
    ASSERT_TRUE(CreateDirectoryTree("C:\\logs"));
    SetVariable("NATIVE_LOGGING", "C:\\logs\\acme", "test");
    // The path is set but has no set of files yet, so the default base still holds until
    // PrepareNativeLogs has made them.
    EXPECT_EQ(GetNativeLogBase(), "C:\\ProgramData\\R1\\{P}");
    ASSERT_TRUE(PrepareNativeLogs("C:\\logs\\acme", true));
    EXPECT_EQ(GetNativeLogBase(), "C:\\logs\\acme");
    SetVariable("NATIVE_LOGGING", "FALSE", "test");
    EXPECT_EQ(GetNativeLogBase(), "C:\\ProgramData\\R1\\{P}");
}

TEST_F(NativeLogsTest, AKeptSetComesBackAfterItsFolderWent)
{
    ASSERT_TRUE(CreateDirectoryTree("C:\\logs"));
    ASSERT_TRUE(PrepareNativeLogs("C:\\logs\\acme", true));
    SetVariable("NATIVE_LOGGING", "C:\\logs\\acme", "test");
    AppendNativeLogRecord("Create File", "C:\\a.txt");
    FlushNativeLogRecords(GetNativeLogBase());
    // Has to come after the flush and before the deletion: the set is kept from here on, and
    // SaveNativeLogs writes it back, folder included, then clears nativeLogKept. The byte order
    // marks below show that whole files were written rather than lines appended.
    BeginNativeLogs();
    ASSERT_TRUE(DeleteTreeLong("C:\\logs\\*.*", false));
    ASSERT_FALSE(IsExistingDirectory("C:\\logs"));
    SaveNativeLogs();
    EXPECT_THAT(hostFiles("logs/acme"), ElementsAre("\xEF\xBB\xBF" "Delete File\r\n", "\xEF\xBB\xBF" "C:\\a.txt\r\n", "\xEF\xBB\xBF" "1024\r\n",
                                            "\xEF\xBB\xBF" "Win32\r\n"));
    EXPECT_EQ(readHostFile(drive() / "logs/acme.native.seal").substr(0, 7), "sha256 ");
    EXPECT_FALSE(TheEngineState().nativeLogKept);
}

}
