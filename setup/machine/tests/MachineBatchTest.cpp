/*
 * Checks that a MachineBatch, which remembers folder listings and keeps tables in memory for its
 * lifetime, gives the same answers as the machine does without one. Each test prepares its files,
 * creates the batch as a local object and then works through the ordinary calls, so the batch ends
 * with its scope. Changes made through the machine must keep the remembered names right; changes
 * made directly on the host need interruptBatch before they are seen.
 */
#include "platform/win32/LastError.h"
#include "platform/win32/WinError.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/MachineBatch.h"
#include "setup/machine/tests/MachineFixture.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;
using testing::UnorderedElementsAre;

namespace {

class MachineBatchTest : public MachineFixture {
protected:
    // Lists the host folder directly, past the batch, so it shows the spelling that is really on
    // disk. The order is unspecified, so callers compare without regard to it.
    std::vector<std::string> hostNames(const fs::path& folder) const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

// Every change below goes through the machine's calls while the batch knows the folder's
// names: what it finds afterwards is what a fresh listing would find.
TEST_F(MachineBatchTest, WhatABatchLearnsStaysTrueThroughTheMachinesOwnCalls)
{
    ASSERT_TRUE(CreateDirectoryTree("C:\\Folder\\Sub"));
    ASSERT_TRUE(WriteFileContents("C:\\Folder\\Old.txt", "old"));
    const MachineBatch batch;
    // This first lookup makes the batch learn the folder's names, before the calls below start to
    // change them.
    EXPECT_EQ(ReadFileContents("c:\\FOLDER\\old.TXT"), "old");
    ASSERT_TRUE(WriteFileContents("C:\\Folder\\New.txt", "new"));
    EXPECT_EQ(ReadFileContents("c:\\folder\\NEW.TXT"), "new");
    ASSERT_TRUE(CopyFile("C:\\Folder\\New.txt", "C:\\Folder\\Sub\\Copy.txt", true));
    EXPECT_EQ(ReadFileContents("C:\\FOLDER\\SUB\\COPY.TXT"), "new");
    ASSERT_TRUE(DeleteFile("c:\\folder\\new.txt"));
    EXPECT_FALSE(IsExistingFile("C:\\Folder\\New.txt"));
    // Made again in another case, the name is spelt as it was given now.
    ASSERT_TRUE(WriteFileContents("C:\\Folder\\nEW.txt", "again"));
    EXPECT_THAT(hostNames(drive() / "Folder"), UnorderedElementsAre("Old.txt", "nEW.txt", "Sub"));
    ASSERT_TRUE(CreateDirectory("C:\\Folder\\Empty"));
    ASSERT_TRUE(WriteFileContents("C:\\FOLDER\\EMPTY\\In.txt", "in"));
    EXPECT_TRUE(fs::exists(drive() / "Folder" / "Empty" / "In.txt"));
    // Renaming the folder must also move what is known about its subfolders: the next reads go two
    // levels down by the new name, and the old path must stop resolving.
    ASSERT_TRUE(MoveFileEx("C:\\Folder", "C:\\Moved", 0));
    EXPECT_EQ(ReadFileContents("c:\\moved\\sub\\copy.txt"), "new");
    EXPECT_EQ(ReadFileContents("c:\\moved\\empty\\in.txt"), "in");
    EXPECT_EQ(GetFileAttributes("C:\\Folder\\Old.txt"), INVALID_FILE_ATTRIBUTES);
    ASSERT_TRUE(DeleteFile("C:\\Moved\\Empty\\In.txt"));
    ASSERT_TRUE(RemoveDirectory("C:\\MOVED\\EMPTY"));
    EXPECT_FALSE(fs::exists(drive() / "Moved" / "Empty"));
}

TEST_F(MachineBatchTest, TwinsResolveToTheFirstInListingOrderAndTheOtherOnceItGoes)
{
    writeHostFile(drive() / "twin" / "a", "lower");
    writeHostFile(drive() / "twin" / "A", "upper");
    const MachineBatch batch;
    // "A" sorts before "a", so it wins even though the request is spelt "a". The delete resolves
    // the same way and removes "A", after which either spelling reaches the remaining "a".
    EXPECT_EQ(ReadFileContents("C:\\twin\\a"), "upper");
    ASSERT_TRUE(DeleteFile("C:\\twin\\a"));
    EXPECT_EQ(ReadFileContents("C:\\twin\\A"), "lower");
}

TEST_F(MachineBatchTest, LinksOutOfTheMachineAreRefusedInABatchAsOutsideOne)
{
    const fs::path outside = scratch() / "outside";
    writeHostFile(outside / "secret.txt", "secret");
    fs::create_directory_symlink(outside, drive() / "escape");
    fs::create_symlink(outside / "secret.txt", drive() / "leak.txt");
    writeHostFile(drive() / "Windows" / "kept.txt", "kept");
    // This link stays inside the machine, so it has to be followed, unlike the two above that lead
    // out of it.
    fs::create_directory_symlink(drive() / "Windows", drive() / "inside");
    const MachineBatch batch;
    // The second round repeats the lookups when the batch may already know the answers: a refusal
    // must not turn into access, nor the permitted link into a refusal.
    for (int round = 0; round < 2; ++round) {
        SetLastError(0);
        EXPECT_FALSE(ReadFileContents("C:\\escape\\secret.txt"));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
        EXPECT_FALSE(ReadFileContents("C:\\leak.txt"));
        EXPECT_FALSE(WriteFileContents("C:\\escape\\new.txt", "x"));
        EXPECT_EQ(ReadFileContents("C:\\inside\\kept.txt"), "kept");
    }
    EXPECT_FALSE(fs::exists(outside / "new.txt"));
}

// The tables stay in memory for the batch: the file changes once, at its end.
TEST_F(MachineBatchTest, TheTablesGoBackToTheirFilesWhenTheBatchEnds)
{
    const fs::path table = root() / "meta" / "attributes.txt";
    for (const char* name : {"a", "b", "c"})
        ASSERT_TRUE(WriteFileContents(std::string("C:\\") + name, name));
    {
        // The inner block sets the moment at which the batch ends, so that the table can be read
        // both before and after.
        const MachineBatch batch;
        for (const char* name : {"a", "b", "c"})
            ASSERT_TRUE(SetFileAttributes(std::string("C:\\") + name, FILE_ATTRIBUTE_READONLY));
        EXPECT_FALSE(fs::exists(table));
        EXPECT_EQ(GetFileAttributes("C:\\b"), static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
        // The file on disk doesn't have the attribute yet, so the refusal must come from the table
        // in memory.
        EXPECT_FALSE(DeleteFile("C:\\b"));
        ASSERT_TRUE(SetFileAttributes("C:\\b", FILE_ATTRIBUTE_ARCHIVE));
        ASSERT_TRUE(DeleteFile("C:\\b"));
        // Writes the tables out without ending the batch. "b" was deleted and has no row, and the
        // 1 is FILE_ATTRIBUTE_READONLY. The move that follows is again held in memory, so the file
        // still says "C:\c" until the block closes.
        TheMachine().interruptBatch();
        EXPECT_EQ(readHostFile(table), "C:\\a,1\nC:\\c,1\n");
        ASSERT_TRUE(MoveFileEx("C:\\c", "C:\\d", 0));
        EXPECT_EQ(readHostFile(table), "C:\\a,1\nC:\\c,1\n");
    }
    EXPECT_EQ(readHostFile(table), "C:\\a,1\nC:\\d,1\n");
    EXPECT_EQ(GetFileAttributes("c:\\D"), static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
}

// What changes on the host beside the machine's calls is seen once the batch is interrupted
// (a program the setup started may have made it).
TEST_F(MachineBatchTest, AnInterruptedBatchListsItsFoldersAgain)
{
    ASSERT_TRUE(CreateDirectory("C:\\Out"));
    const MachineBatch batch;
    // Asking for a missing file makes the batch learn the folder as empty; without this step the
    // test wouldn't show that old knowledge is dropped.
    EXPECT_FALSE(IsExistingFile("C:\\Out\\made.txt"));
    writeHostFile(drive() / "Out" / "Made.txt", "made");
    TheMachine().interruptBatch();
    EXPECT_EQ(ReadFileContents("C:\\Out\\made.txt"), "made");
}

}
