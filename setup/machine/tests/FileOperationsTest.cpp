/*
 * Runs the Windows-style file and folder calls against a throwaway machine whose drives are plain
 * host folders, and checks each effect twice: through the calls themselves and through
 * std::filesystem on the host side. The fixture opens a fresh machine before each test, so no
 * state passes from one test to the next; a test that needs another drive or architecture calls
 * openMachine again, which replaces the whole root. Within a test the order of calls matters,
 * because attributes, in-use marks and restart requests build up in the machine until a delete, a
 * release or SimulateRestart settles them.
 */
#include "platform/win32/LastError.h"
#include "platform/win32/WinError.h"
#include "setup/base/SetupErrors.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/FolderUtilities.h"
#include "setup/machine/tests/MachineFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <sys/stat.h>

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class FileOperationsTest : public MachineFixture {
protected:
    // The call under test is the argument, so it has already run when the body reads GetLastError.
    // Don't put another machine call between the two, as it could replace the code being checked.
    static void expectFailure(bool succeeded, LONG code)
    {
        EXPECT_FALSE(succeeded);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(code));
    }

    // Builds C:\x with the files x\a.txt, x\b.dat, x\sub\c.txt, x\sub\deep\d.txt, x\zed\e.txt.
    void makeTree()
    {
        // Each file holds its own relative path as its text. The part before the last backslash is
        // the folder to make first: "C:\x\sub\deep\d.txt" gives "C:\x\sub\deep". The function can
        // run again on a partly emptied tree, since making a folder that exists succeeds. A failed
        // ASSERT leaves this helper but not the test that called it.
        for (const char* file : {"x\\a.txt", "x\\b.dat", "x\\sub\\c.txt", "x\\sub\\deep\\d.txt", "x\\zed\\e.txt"}) {
            const std::string path = std::string("C:\\") + file;
            ASSERT_TRUE(CreateDirectoryTree(path.substr(0, path.rfind('\\'))));
            ASSERT_TRUE(WriteFileContents(path, file));
        }
    }
};

TEST_F(FileOperationsTest, CreateDirectoryTreeCreatesFromTheTop)
{
    EXPECT_TRUE(CreateDirectoryTree("C:\\one\\two\\three\\"));
    EXPECT_TRUE(fs::is_directory(drive() / "one" / "two" / "three"));
    // The write time of "two" would move if the repeated call added or remade anything in it, so
    // an equal time shows that the second call changed nothing there.
    const auto before = fs::last_write_time(drive() / "one" / "two");
    EXPECT_TRUE(CreateDirectoryTree("C:\\one\\two"));
    EXPECT_EQ(fs::last_write_time(drive() / "one" / "two"), before);
    // An empty path is reported by an exception carrying code 3 (ERROR_PATH_NOT_FOUND), while a
    // drive that doesn't exist gives a plain false. Callers have to be ready for both.
    try {
        CreateDirectoryTree("");
        ADD_FAILURE();
    } catch (const InputOutputError& error) {
        EXPECT_EQ(error.code(), 3);
        EXPECT_STREQ(error.what(), "Unable to create directory");
    }
    EXPECT_FALSE(CreateDirectoryTree("Q:\\missing\\drive"));
    // Clears the code left by the calls above, so that the one checked next must come from
    // CreateDirectory.
    SetLastError(0);
    expectFailure(CreateDirectory("C:\\one"), ERROR_ALREADY_EXISTS);
    // CreateDirectory makes one level: with "C:\none" absent it fails, where CreateDirectoryTree
    // would make both folders.
    expectFailure(CreateDirectory("C:\\none\\two"), ERROR_PATH_NOT_FOUND);
    EXPECT_TRUE(CreateDirectoryLong("C:\\one\\long"));
}

TEST_F(FileOperationsTest, ShortPathsAreTheLongPathsAndTooSmallBuffersAskForTheSize)
{
    std::string buffer = "untouched";
    // "C:\Program Files" has 16 characters. A buffer of 5 is too small, so the answer is the size
    // needed with the terminator, 17, and the buffer keeps its old text. With exactly 17 the call
    // succeeds and returns the length without the terminator, 16.
    EXPECT_EQ(GetShortPath("C:\\Program Files", buffer, 5), 17u);
    EXPECT_EQ(buffer, "untouched");
    EXPECT_EQ(GetShortPath("C:\\Program Files", buffer, 17), 16u);
    EXPECT_EQ(buffer, "C:\\Program Files");
}

TEST_F(FileOperationsTest, LinkOrCopyLinksOnOneDriveAndCopiesAcrossDrives)
{
    // Replaces the default machine with one that also has a fixed drive D, so it must come before
    // any file is written.
    openMachine("Drive.D=Fixed\n");
    ASSERT_TRUE(WriteFileContents("C:\\source.bin", "payload"));
    EXPECT_TRUE(LinkOrCopyFile("C:\\source.bin", "C:\\linked.bin", false));
    struct stat status {};
    ASSERT_EQ(stat((drive() / "source.bin").c_str(), &status), 0);
    // A link count of 2 shows that both names share one file on the host; a copy would leave the
    // count at 1.
    EXPECT_EQ(status.st_nlink, 2u);

    ASSERT_TRUE(WriteFileContents("C:\\existing.bin", "old"));
    SetLastError(0);
    // With true as the last argument an existing target is refused, and its old contents must
    // survive.
    expectFailure(LinkOrCopyFile("C:\\source.bin", "C:\\existing.bin", true), ERROR_ALREADY_EXISTS);
    EXPECT_EQ(readHostFile(drive() / "existing.bin"), "old");

    EXPECT_TRUE(LinkOrCopyFile("C:\\source.bin", "D:\\copied.bin", false));
    ASSERT_EQ(stat((drive('D') / "copied.bin").c_str(), &status), 0);
    // A hard link can't span drives, so here the fallback is a real copy with a link count of 1.
    // Both drives are folders under one host root, so the refusal of CreateHardLink below has to
    // come from the machine's own drive check.
    EXPECT_EQ(status.st_nlink, 1u);
    EXPECT_EQ(readHostFile(drive('D') / "copied.bin"), "payload");
    expectFailure(CreateHardLink("D:\\link.bin", "C:\\source.bin"), ERROR_NOT_SAME_DEVICE);
}

TEST_F(FileOperationsTest, FileListsPutEachSubfolderTreeBeforeItsFolder)
{
    makeTree();
    // Subfolders are walked by name, each finished before the files of its parent are listed:
    // "deep" before the files of "sub", then "zed", and the files of "x" itself last.
    EXPECT_THAT(FindFiles("C:\\x\\*.txt", true),
        ElementsAre("C:\\x\\sub\\deep\\d.txt", "C:\\x\\sub\\c.txt", "C:\\x\\zed\\e.txt", "C:\\x\\a.txt"));
    EXPECT_THAT(FindFiles("C:\\x\\*.*", false), ElementsAre("C:\\x\\a.txt", "C:\\x\\b.dat"));
    // The folder part of a result keeps the spelling of the request ("c:\X"), while the file name
    // is spelt as it is on disk ("b.dat"). Matching itself ignores case.
    EXPECT_THAT(ListFiles("c:\\X\\?.DAT", false), ElementsAre("c:\\X\\b.dat"));
    // Deeper folders come first, so code that removes folders in this order reaches a folder after
    // its subfolders.
    EXPECT_THAT(ListSubfolders("C:\\x", true), ElementsAre("C:\\x\\sub\\deep", "C:\\x\\sub", "C:\\x\\zed"));
    EXPECT_THAT(ListSubfolders("C:\\x\\", false), ElementsAre("C:\\x\\sub", "C:\\x\\zed"));
    EXPECT_THAT(FindFiles("C:\\missing\\*.*", true), IsEmpty());
    EXPECT_THAT(ListFilesShortNames("C:\\x\\*.dat", false), ElementsAre("C:\\x\\b.dat"));
}

TEST_F(FileOperationsTest, EmptyDirectoryRemovesLinksButNotTheirTargets)
{
    makeTree();
    ASSERT_TRUE(CreateDirectory("C:\\target"));
    ASSERT_TRUE(WriteFileContents("C:\\target\\keep.txt", "keep"));
    // A host link to a folder stands in for a junction. Following it while emptying would delete
    // keep.txt in the target, which is checked below.
    fs::create_directory_symlink(drive() / "target", drive() / "x" / "junction");
    // A read-only file would refuse a plain DeleteFile; emptying the folder has to get past that.
    ASSERT_TRUE(SetFileAttributes("C:\\x\\a.txt", FILE_ATTRIBUTE_READONLY));
    EXPECT_TRUE(EmptyDirectory("C:\\x", true));
    EXPECT_TRUE(fs::is_directory(drive() / "x"));
    EXPECT_TRUE(fs::is_empty(drive() / "x"));
    EXPECT_EQ(readHostFile(drive() / "target" / "keep.txt"), "keep");

    // Builds the tree again, as the first call emptied it. Without recursion just a.txt and b.dat
    // go, and the files in the subfolders stay.
    makeTree();
    EmptyDirectory("C:\\x", false);
    EXPECT_THAT(ListFiles("C:\\x\\*.*", true), ElementsAre("C:\\x\\sub\\deep\\d.txt", "C:\\x\\sub\\c.txt", "C:\\x\\zed\\e.txt"));
}

TEST_F(FileOperationsTest, WholeDrivesAndSharesAreNeverEmptied)
{
    makeTree();
    // The share must exist on the host, or the refusals below could come from a missing folder
    // instead of from the rule about roots.
    fs::create_directories(root() / "unc" / "srv" / "share" / "data");
    // Several spellings of a root: "c:\x\.." becomes one only after ".." is resolved, and
    // "\\?\C:\" is the verbatim form. A check that compared the raw text would miss some of them.
    for (const char* folder : {"C:\\", "C:", "c:\\x\\..", "", "\\\\srv\\share", "\\\\?\\C:\\"}) {
        EXPECT_FALSE(EmptyDirectory(folder, true)) << folder;
        EXPECT_FALSE(EmptyDirectory(folder, false)) << folder;
        // DeleteTreeLong takes a pattern, so "C:" is tried as "C:\*.*" and "C:\" as "C:\\*.*",
        // with a doubled separator. Both still mean the whole drive.
        EXPECT_FALSE(DeleteTreeLong(std::string(folder) + "\\*.*", false)) << folder;
    }
    EXPECT_TRUE(fs::exists(drive() / "x" / "a.txt"));
    EXPECT_TRUE(fs::exists(drive() / "Windows"));
    EXPECT_TRUE(fs::exists(root() / "unc" / "srv" / "share" / "data"));
}

TEST_F(FileOperationsTest, ReadOnlyAndInUseFiles)
{
    ASSERT_TRUE(WriteFileContents("C:\\ro.txt", "x"));
    EXPECT_EQ(GetFileAttributes("C:\\ro.txt"), FILE_ATTRIBUTE_ARCHIVE);
    ASSERT_TRUE(SetFileAttributes("C:\\ro.txt", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
    // The name differs in case from the one the attribute was set on, so the read-only mark must
    // be found by the case rule too.
    expectFailure(DeleteFile("C:\\RO.TXT"), ERROR_ACCESS_DENIED);
    expectFailure(WriteFileContents("C:\\ro.txt", "y"), ERROR_ACCESS_DENIED);
    // Read-only blocks deleting and writing but not renaming, and the attributes move with the
    // file to its new name.
    ASSERT_TRUE(MoveFileEx("C:\\ro.txt", "C:\\renamed.txt", 0));
    EXPECT_EQ(GetFileAttributes("C:\\renamed.txt"), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
    ASSERT_TRUE(SetFileAttributes("C:\\renamed.txt", FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetFileAttributes("C:\\renamed.txt"), FILE_ATTRIBUTE_NORMAL);
    EXPECT_TRUE(DeleteFile("C:\\renamed.txt"));
    // Once the file is gone its row must be gone too, or a later file of the same name would
    // inherit old attributes.
    EXPECT_TRUE(TheMachine().attributesFile().read().empty());

    ASSERT_TRUE(WriteFileContents("C:\\busy.dll", "v1"));
    ASSERT_TRUE(MarkFileInUse("C:\\busy.dll"));
    expectFailure(WriteFileContents("C:\\busy.dll", "v2"), ERROR_SHARING_VIOLATION);
    expectFailure(DeleteFile("C:\\busy.dll"), ERROR_SHARING_VIOLATION);
    ASSERT_TRUE(WriteFileContents("C:\\new.dll", "v2"));
    // Replacing counts as a change to the target: new.dll is free, but busy.dll is in use, so the
    // move is refused.
    expectFailure(MoveFileEx("C:\\new.dll", "C:\\busy.dll", MOVEFILE_REPLACE_EXISTING), ERROR_SHARING_VIOLATION);
    // A file in use may still be renamed, which frees its name for a new version. The in-use mark
    // follows the file to "busy.dll.0" and leaves the old name.
    EXPECT_TRUE(MoveFileEx("C:\\busy.dll", "C:\\busy.dll.0", 0));
    EXPECT_TRUE(IsFileInUse("C:\\busy.dll.0"));
    EXPECT_FALSE(IsFileInUse("C:\\busy.dll"));
    // Success here means the request was accepted. The file stays on disk while it is in use, and
    // the release below is what removes it.
    EXPECT_TRUE(DeleteFileOnClose("C:\\busy.dll.0"));
    EXPECT_TRUE(fs::exists(drive() / "busy.dll.0"));
    EXPECT_TRUE(ReleaseFileInUse("C:\\busy.dll.0"));
    EXPECT_FALSE(fs::exists(drive() / "busy.dll.0"));
}

TEST_F(FileOperationsTest, ALockedImageRefusesRenamingToo)
{
    ASSERT_TRUE(WriteFileContents("C:\\app.exe", "image"));
    ASSERT_TRUE(MarkFileInUse("C:\\app.exe"));
    // The second mark, with true, turns the ordinary in-use mark into a locked one, which refuses
    // the rename that a merely busy file allows.
    ASSERT_TRUE(MarkFileInUse("C:\\app.exe", true));
    EXPECT_FALSE(CanOpenFileExclusively("C:\\app.exe"));
    expectFailure(MoveFileEx("C:\\app.exe", "C:\\app.exe.0", 0), ERROR_SHARING_VIOLATION);
    ASSERT_TRUE(DeleteFileOnClose("C:\\app.exe"));
    // One row carries both states: the file is locked and is to be deleted when its use ends. The
    // restart below ends that use and so carries out the delete.
    EXPECT_EQ(TheMachine().inUseFile().read().front(), (MetaFile::Row{"C:\\app.exe", "locked", "delete-on-close"}));
    SimulateRestart();
    EXPECT_FALSE(fs::exists(drive() / "app.exe"));
}

TEST_F(FileOperationsTest, NothingTheMachineWritesCanBeRunOnTheHost)
{
    const fs::path mounted = scratch() / "mounted";
    fs::create_directories(mounted);
    writeHostFile(mounted / "tool", "#!/bin/sh\n");
    // The source is executable on the host, so a copy or move that kept the host permissions would
    // show up in the check below.
    fs::permissions(mounted / "tool", fs::perms::owner_all);
    TheMachine().mount('S', mounted);
    // The copy has to come first, since the move takes "S:\tool" away.
    ASSERT_TRUE(CopyFile("S:\\tool", "S:\\copy", false));
    ASSERT_TRUE(MoveFileEx("S:\\tool", "S:\\moved", 0));
    ASSERT_TRUE(WriteFileContents("S:\\written", "#!/bin/sh\n"));
    for (const char* name : {"copy", "moved", "written"})
        EXPECT_EQ(fs::status(mounted / name).permissions() & fs::perms::owner_exec, fs::perms::none) << name;
}

TEST_F(FileOperationsTest, EveryDeleteRouteOfAVerbatimNameRemovesThatNameAlone)
{
    // The verbatim form keeps the trailing dot. Read as a plain path the same text would mean
    // "C:\d\a", a different file, which each route below must leave alone.
    const std::string name = "\\\\?\\C:\\d\\a.";
    const std::pair<const char*, std::function<void()>> routes[] = {
        {"delete", [&] { EXPECT_TRUE(DeleteFile(name)); }},
        {"delete on close", [&] { EXPECT_TRUE(DeleteFileOnClose(name)); }},
        {"delete on close while in use, then released", [&] {
            ASSERT_TRUE(MarkFileInUse(name));
            ASSERT_TRUE(DeleteFileOnClose(name));
            EXPECT_TRUE(fs::exists(drive() / "d" / "a."));
            EXPECT_TRUE(ReleaseFileInUse(name));
        }},
        {"delete on close while in use, then a restart", [&] {
            ASSERT_TRUE(MarkFileInUse(name));
            ASSERT_TRUE(DeleteFileOnClose(name));
            SimulateRestart();
        }},
        {"delete at restart", [&] {
            // An empty target together with the delay flag asks for a delete at restart. The
            // queued source must keep its "\\?\" form, or the restart would delete "a" instead.
            ASSERT_TRUE(MoveFileEx(name, "", MOVEFILE_DELAY_UNTIL_REBOOT));
            EXPECT_EQ(PendingRestartOperations().front().source, name);
            SimulateRestart();
        }},
    };
    ASSERT_TRUE(CreateDirectoryTree("C:\\d"));
    for (const auto& [route, deleteIt] : routes) {
        // Both files are written afresh for each route, so a route that lost the dot would fail
        // twice: "a." would remain and "a" would be missing.
        ASSERT_TRUE(WriteFileContents("C:\\d\\a", "plain")) << route;
        ASSERT_TRUE(WriteFileContents(name, "dotted")) << route;
        deleteIt();
        EXPECT_FALSE(fs::exists(drive() / "d" / "a.")) << route;
        EXPECT_EQ(readHostFile(drive() / "d" / "a"), "plain") << route;
    }
    // Bookkeeping of such a name follows a rename of its folder.
    ASSERT_TRUE(WriteFileContents(name, "dotted"));
    ASSERT_TRUE(MarkFileInUse(name));
    ASSERT_TRUE(MoveFileEx("C:\\d", "C:\\e", 0));
    // The mark has moved from "d\a." to "e\a." with the dot kept, so the plain name "e\a" isn't
    // taken for it.
    EXPECT_TRUE(IsFileInUse("\\\\?\\C:\\e\\a."));
    EXPECT_FALSE(IsFileInUse("C:\\e\\a"));
}

TEST_F(FileOperationsTest, RestartRequestsWaitForTheRestartAndApplyInOrder)
{
    ASSERT_TRUE(WriteFileContents("C:\\app.dll", "old"));
    ASSERT_TRUE(WriteFileContents("C:\\move.0", "new"));
    ASSERT_TRUE(WriteFileContents("C:\\side.0", "side"));
    ASSERT_TRUE(MarkFileInUse("C:\\app.dll"));
    // The target is in use, yet the request is accepted, because nothing is touched until the
    // restart.
    ASSERT_TRUE(MoveFileEx("C:\\move.0", "C:\\app.dll", MOVEFILE_DELAY_UNTIL_REBOOT | MOVEFILE_REPLACE_EXISTING));
    DeleteFileOnReboot("C:\\side.0");
    // The source doesn't exist, and the request is queued all the same. At the restart it must
    // change nothing: app.dll keeps the "new" that the first request put there.
    ASSERT_TRUE(MoveFileEx("C:\\gone", "C:\\app.dll", MOVEFILE_DELAY_UNTIL_REBOOT));
    ASSERT_EQ(PendingRestartOperations().size(), 3u);
    EXPECT_EQ(readHostFile(drive() / "app.dll"), "old");
    SimulateRestart();
    EXPECT_EQ(readHostFile(drive() / "app.dll"), "new");
    EXPECT_FALSE(fs::exists(drive() / "move.0"));
    EXPECT_FALSE(fs::exists(drive() / "side.0"));
    EXPECT_TRUE(PendingRestartOperations().empty());
    EXPECT_FALSE(IsFileInUse("C:\\app.dll"));
}

TEST_F(FileOperationsTest, CopiesReportProgressAndACancelLeavesNoTarget)
{
    ASSERT_TRUE(WriteFileContents("C:\\big.bin", std::string(200000, 'b')));
    std::vector<std::uint64_t> reports;
    EXPECT_TRUE(CopyFileEx("C:\\big.bin", "C:\\copy.bin", true, [&](std::uint64_t copied, std::uint64_t total) {
        EXPECT_EQ(total, 200000u);
        reports.push_back(copied);
        return true;
    }));
    // Progress comes after each block of 65536 bytes and once more at the end: three blocks make
    // 196608, and the last 3392 bytes bring it to 200000.
    EXPECT_THAT(reports, ElementsAre(65536, 131072, 196608, 200000));
    expectFailure(CopyFile("C:\\big.bin", "C:\\copy.bin", true), ERROR_FILE_EXISTS);
    // A callback that returns false cancels the copy, and what was written of the target by then
    // has to be removed.
    expectFailure(CopyFileEx("C:\\big.bin", "C:\\cancelled.bin", false, [](std::uint64_t, std::uint64_t) { return false; }),
        ERROR_REQUEST_ABORTED);
    EXPECT_FALSE(fs::exists(drive() / "cancelled.bin"));
    expectFailure(CopyFile("C:\\none.bin", "C:\\x.bin", false), ERROR_FILE_NOT_FOUND);
}

TEST_F(FileOperationsTest, MovesAcrossDrivesCopyAndFoldersRefuse)
{
    openMachine("Drive.D=Removable\nDrive.D.FreeBytes=12345\n");
    ASSERT_TRUE(WriteFileContents("C:\\f.txt", "f"));
    ASSERT_TRUE(CreateDirectory("C:\\folder"));
    EXPECT_TRUE(MoveFileEx("C:\\f.txt", "D:\\f.txt", MOVEFILE_COPY_ALLOWED));
    EXPECT_FALSE(fs::exists(drive() / "f.txt"));
    EXPECT_EQ(readHostFile(drive('D') / "f.txt"), "f");
    // MOVEFILE_COPY_ALLOWED lets a file cross drives by copy and delete, but a folder is still
    // refused.
    expectFailure(MoveFileEx("C:\\folder", "D:\\folder", MOVEFILE_COPY_ALLOWED), ERROR_NOT_SAME_DEVICE);
    expectFailure(MoveFileEx("C:\\folder", "C:\\Windows", 0), ERROR_ALREADY_EXISTS);
    // A change of case alone names the same folder, so it mustn't be refused as an existing
    // target.
    EXPECT_TRUE(MoveFileEx("C:\\folder", "C:\\FOLDER", 0));
    EXPECT_TRUE(fs::exists(drive() / "FOLDER"));
    EXPECT_EQ(GetDriveType("D:\\"), DRIVE_REMOVABLE);
    EXPECT_EQ(GetDriveType("C:\\"), DRIVE_FIXED);
    EXPECT_EQ(GetDriveType("Q:\\"), DRIVE_NO_ROOT_DIR);
    // Free space belongs to the drive: the path after "D:\" needn't exist, and the figure is the
    // one set in the profile.
    EXPECT_EQ(GetFreeDiskSpace("D:\\any\\path"), 12345u);
    EXPECT_GT(GetFreeDiskSpace("C:\\"), 0u);
    EXPECT_EQ(GetFreeDiskSpace("Q:\\"), 0u);
    expectFailure(RemoveDirectory("C:\\Windows"), ERROR_DIR_NOT_EMPTY);
}

TEST_F(FileOperationsTest, SmallQueries)
{
    ASSERT_TRUE(WriteFileContents("C:\\sized.bin", "12345"));
    EXPECT_EQ(GetFileSize64("C:\\sized.bin"), 5u);
    // A missing file reports size 0, just as an empty one would, so the size can't be used to test
    // for existence.
    EXPECT_EQ(GetFileSize64("C:\\missing.bin"), 0u);
    EXPECT_TRUE(IsExistingFileLong("C:\\sized.bin"));
    EXPECT_FALSE(IsExistingFileLong("C:\\Windows"));
    EXPECT_TRUE(SetDeviceCompression("C:\\sized.bin", 2));
    EXPECT_EQ(GetFileAttributes("C:\\sized.bin"), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_COMPRESSED);
    // SetFolderCompression also accepts a file, and reports success as 0, unlike the calls around
    // it that return true.
    EXPECT_EQ(SetFolderCompression("C:\\sized.bin", false), 0);
    EXPECT_EQ(GetFileAttributes("C:\\sized.bin"), FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_FALSE(SetDeviceCompression("C:\\missing.bin", 2));
    EXPECT_EQ(GetSystemWow64Folder(), "C:\\Windows\\SysWOW64");
    EXPECT_EQ(GetCurrentFolder(), "C:\\");
    EXPECT_FALSE(IsVirtualPcGuest());
    openMachine("Machine.Architecture=X86\nMachine.VMware=TRUE\n");
    // A 32-bit machine has no second system folder, so the answer is an empty text and not an
    // error.
    EXPECT_EQ(GetSystemWow64Folder(), "");
    EXPECT_TRUE(IsVMwareGuest());
}

}
