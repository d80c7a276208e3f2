/*
 * Tests how Windows paths become host paths below the machine's root. Text is parsed into a volume
 * and components, which locate then turns into a host location, following the spelling found on
 * disk, links, redirection of the system folder and mounted drives. Failures return nothing and
 * leave a Windows code as the last error, so tests clear that code before a call whose code they
 * check. Much of the code guards one boundary: no path may reach host files outside the machine or
 * the bookkeeping files beside its volumes.
 */
#include "platform/win32/LastError.h"
#include "platform/win32/WinError.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/FsRedirection.h"
#include "setup/machine/tests/MachineFixture.h"

#include <gmock/gmock.h>

#include <thread>

namespace fs = std::filesystem;

namespace {

class PathResolutionTest : public MachineFixture {
protected:
    // The host path relative to the root, or "error N".
    std::string resolved(const std::string& windowsPath)
    {
        // Cleared so that a failure which sets no code shows as "error 0" and not as the code of
        // an earlier call.
        SetLastError(0);
        const std::optional<Machine::Location> location = TheMachine().locate(windowsPath);
        if (!location)
            return "error " + std::to_string(GetLastError());
        // Works on the text of both paths alone, so the located file need not exist.
        return location->host.lexically_relative(root()).generic_string();
    }
};

TEST_F(PathResolutionTest, WindowsPathFormsMapIntoTheRootOrFail)
{
    // A server is a folder below unc and a share a folder below that. With "lonely" present but
    // without a share, the table can tell a missing share, error 67, from a missing server, error
    // 53.
    fs::create_directories(root() / "unc" / "server" / "share");
    fs::create_directories(root() / "unc" / "lonely");
    struct Row {
        const char* path;
        const char* expected;
    };
    const Row rows[] = {
        {"C:\\a\\..\\..\\b", "drives/C/b"},
        {"\\\\?\\C:\\x", "drives/C/x"},
        {"C:/x", "drives/C/x"},
        {"c:x", "drives/C/x"},
        {"C:\\a\\.\\\\b\\", "drives/C/a/b"},
        {"C:\\dots...\\blank \\f", "drives/C/dots/blank/f"},
        {"\\\\?\\C:\\dots...", "drives/C/dots..."},
        {"\\\\server\\share\\f", "unc/server/share/f"},
        {"\\\\SERVER\\Share\\..\\..\\f", "unc/server/share/f"},
        {"\\\\?\\UNC\\server\\share\\f", "unc/server/share/f"},
        {"\\\\lonely\\share\\f", "error 67"},
        {"\\\\nobody\\share\\f", "error 53"},
        {"\\\\..\\share\\f", "error 123"},
        {"C:\\a\\x?.txt", "error 123"},
        {"C:\\a\\x|y", "error 123"},
        {"C:\\a\\tab\there", "error 123"},
        {"\\\\.\\PhysicalDrive0", "error 123"},
        {"\\\\?\\GLOBALROOT\\x", "error 123"},
        {"Q:\\x", "error 3"},
        {"", "error 3"},
        {"relative\\f", "drives/C/relative/f"},
        {"\\rooted", "drives/C/rooted"},
        {"..\\..\\x.log", "drives/C/x.log"},
        {"\\\\?\\C:\\a/b", "error 123"},
        {"\\\\?\\C:\\Windows/../../../profile.txt", "error 123"},
        {"C:\\CON", "error 123"},
        {"C:\\a\\nul.txt", "error 123"},
        {"C:\\Com1 .log", "error 123"},
        {"\\\\?\\C:\\CON", "drives/C/CON"},
        {"C:\\CONSOLE", "drives/C/CONSOLE"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(resolved(row.path), row.expected) << row.path;
}

TEST_F(PathResolutionTest, NoPathReachesTheMachinesOwnFiles)
{
    // Serves the check after the loop: a link inside the drive that leads to the machine's own
    // folder.
    fs::create_directory_symlink(root() / "meta", drive() / "meta");
    for (const std::string file : {"profile.txt", "registry/HKEY_LOCAL_MACHINE.reg", "meta/pending.txt"}) {
        writeHostFile(root() / file, "kept");
        // Used unchecked on the host, both would arrive at the root. From drives/C/Windows three
        // steps up pass C and drives, and from unc/server/share three steps up pass server and
        // unc.
        for (const std::string& path : {"\\\\?\\C:\\Windows/../../../" + file, "\\\\?\\UNC\\server\\share/../../../" + file}) {
            SetLastError(0);
            EXPECT_FALSE(WriteFileContents(path, "lost")) << path;
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_NAME)) << path;
            EXPECT_FALSE(DeleteFile(path)) << path;
        }
        EXPECT_EQ(readHostFile(root() / file), "kept") << file;
    }
    // A link inside a drive may lead to another volume, never beside the volumes.
    SetLastError(0);
    EXPECT_FALSE(WriteFileContents("C:\\meta\\pending.txt", "lost"));
    // The names in this path are valid, so the refusal comes from where the link leads and has a
    // different code from the loop above.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(readHostFile(root() / "meta" / "pending.txt"), "kept");
    // Names that a caller put together are checked too.
    for (const std::vector<std::string>& names : {std::vector<std::string>{"Windows/../../.."}, {"a", "..", "..", ".."}, {""}}) {
        SetLastError(0);
        EXPECT_FALSE(TheMachine().locate(WindowsPath{'C', {}, {}, names}));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_NAME));
    }
}

TEST_F(PathResolutionTest, TheTextOfAPathParsesBackToItsNames)
{
    struct Row {
        const char* path;
        const char* text;
    };
    // The prefix stays in the text just where plain parsing would change or refuse a name: a
    // trailing dot or blank, or a device name like aux.txt. For \\?\C:\plain\name it is dropped,
    // and the drive letter comes out in upper case.
    const Row rows[] = {
        {"\\\\?\\C:\\a.", "\\\\?\\C:\\a."},
        {"\\\\?\\c:\\d\\a \\b", "\\\\?\\C:\\d\\a \\b"},
        {"\\\\?\\C:\\aux.txt", "\\\\?\\C:\\aux.txt"},
        {"\\\\?\\UNC\\server\\share\\x..", "\\\\?\\UNC\\server\\share\\x.."},
        {"\\\\?\\C:\\plain\\name", "C:\\plain\\name"},
        {"C:\\dots...\\x", "C:\\dots\\x"},
        {"\\\\server\\share\\x", "\\\\server\\share\\x"},
    };
    for (const Row& row : rows) {
        const std::optional<WindowsPath> path = TheMachine().parse(row.path);
        ASSERT_TRUE(path) << row.path;
        EXPECT_EQ(path->text(), row.text);
        // Parsing the text again must give the same components on the same volume, otherwise a
        // stored path could later name another file.
        const std::optional<WindowsPath> again = TheMachine().parse(path->text());
        ASSERT_TRUE(again) << row.path;
        EXPECT_EQ(again->components, path->components) << row.path;
        EXPECT_TRUE(again->sameVolume(*path)) << row.path;
    }
}

TEST_F(PathResolutionTest, NamesAreFoundWithoutRegardToCaseAndKeepTheirSpelling)
{
    ASSERT_TRUE(CreateDirectoryTree("C:\\Program Files\\App"));
    ASSERT_TRUE(WriteFileContents("C:\\Program Files\\App\\x.txt", "data"));
    EXPECT_EQ(ReadFileContents("c:\\PROGRAM FILES\\app\\X.TXT"), "data");
    // The parent is spelled differently from the folder on disk. The new folder must land in the
    // existing one, not in a second "program files" beside it.
    ASSERT_TRUE(CreateDirectory("C:\\program files\\Other"));
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(drive()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(std::count(names.begin(), names.end(), "Program Files"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "program files"), 0);
    EXPECT_TRUE(fs::is_directory(drive() / "Program Files" / "Other"));
    // The located path carries the spelling on disk, not the caller's.
    EXPECT_EQ(TheMachine().locate("c:\\program files\\APP\\x.TXT")->path.text(), "C:\\Program Files\\App\\x.txt");
}

TEST_F(PathResolutionTest, TwinsMadeOutsideTheMachineResolveToTheFirstInListingOrder)
{
    // Two files can exist here only on a host file system that tells case apart. The path spells
    // the lower-case name exactly, yet the upper-case twin is expected, so an exact match gets no
    // preference.
    writeHostFile(drive() / "twin" / "a", "lower");
    writeHostFile(drive() / "twin" / "A", "upper");
    EXPECT_EQ(ReadFileContents("C:\\twin\\a"), "upper");
}

TEST_F(PathResolutionTest, LinksLeadingOutOfTheMachineAreRefused)
{
    const fs::path outside = scratch() / "outside";
    writeHostFile(outside / "secret.txt", "secret");
    fs::create_directory_symlink(outside, drive() / "escape");
    // The counterpart to the link above: its target lies within the drive, so writing through it
    // is allowed.
    fs::create_directory_symlink(drive() / "Windows", drive() / "inside");
    SetLastError(0);
    EXPECT_FALSE(ReadFileContents("C:\\escape\\secret.txt"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_FALSE(WriteFileContents("C:\\escape\\new.txt", "x"));
    // The refusal has to come before anything is created at the link's target.
    EXPECT_FALSE(fs::exists(outside / "new.txt"));
    EXPECT_TRUE(WriteFileContents("C:\\inside\\through.txt", "x"));
    EXPECT_TRUE(fs::exists(drive() / "Windows" / "through.txt"));
    // The link itself may go; its target stays.
    EXPECT_TRUE(RemoveDirectory("C:\\escape"));
    EXPECT_TRUE(fs::exists(outside / "secret.txt"));
}

TEST_F(PathResolutionTest, SystemFolderIsRedirectedPerThreadOnA64BitMachine)
{
    // With redirection on, which is the state a thread starts in, System32 leads to SysWOW64, as
    // for a 32-bit program on 64-bit Windows.
    ASSERT_TRUE(WriteFileContents("C:\\Windows\\System32\\x.dll", "wow"));
    EXPECT_TRUE(fs::exists(drive() / "Windows" / "SysWOW64" / "x.dll"));
    // Turns redirection off for its own thread only. The other thread may run at the same time and
    // must still be redirected.
    std::thread native([] {
        SetThreadFsRedirection(false);
        EXPECT_TRUE(WriteFileContents("C:\\Windows\\System32\\x.dll", "native"));
        SetThreadFsRedirection(true);
    });
    std::thread other([] { EXPECT_TRUE(WriteFileContents("C:\\Windows\\System32\\y.dll", "wow")); });
    // Both threads have to be finished before the host files are examined.
    native.join();
    other.join();
    EXPECT_EQ(readHostFile(drive() / "Windows" / "System32" / "x.dll"), "native");
    EXPECT_TRUE(fs::exists(drive() / "Windows" / "SysWOW64" / "y.dll"));
    EXPECT_FALSE(fs::exists(drive() / "Windows" / "System32" / "y.dll"));

    // A 32-bit machine has no SysWOW64, so both files land in System32 whether redirection is on
    // or off.
    openMachine("Machine.Architecture=X86\n");
    ASSERT_TRUE(WriteFileContents("C:\\Windows\\System32\\x.dll", "32"));
    SetThreadFsRedirection(false);
    ASSERT_TRUE(WriteFileContents("C:\\Windows\\System32\\y.dll", "32"));
    // The switch belongs to the thread that runs the test, so it is set back for whatever that
    // thread does next.
    SetThreadFsRedirection(true);
    EXPECT_TRUE(fs::exists(drive() / "Windows" / "System32" / "x.dll"));
    EXPECT_TRUE(fs::exists(drive() / "Windows" / "System32" / "y.dll"));
    EXPECT_FALSE(fs::exists(drive() / "Windows" / "SysWOW64"));
}

TEST_F(PathResolutionTest, MountsAndTheEnvironmentOfA32BitProgram)
{
    const fs::path media = scratch() / "media";
    writeHostFile(media / "setup.exe", "exe");
    TheMachine().mount('S', media);
    EXPECT_EQ(ReadFileContents("s:\\SETUP.EXE"), "exe");
    // C is the machine's own drive and cannot be mounted over.
    EXPECT_THROW(TheMachine().mount('C', media), std::exception);
    // The pairs follow 64-bit Windows as a 32-bit program sees it: the plain names describe the
    // 32-bit side, the W6432 names the native one. Lookup ignores case.
    EXPECT_EQ(TheMachine().environmentValue("programfiles"), "C:\\Program Files (x86)");
    EXPECT_EQ(TheMachine().environmentValue("ProgramW6432"), "C:\\Program Files");
    EXPECT_EQ(TheMachine().environmentValue("PROCESSOR_ARCHITECTURE"), "x86");
    EXPECT_EQ(TheMachine().environmentValue("PROCESSOR_ARCHITEW6432"), "AMD64");
    const std::string temp = TheMachine().environmentValue("TEMP");
    EXPECT_TRUE(IsExistingDirectory(temp)) << temp;
    // A variable of the host must not show through; an unknown name gives an empty text.
    EXPECT_EQ(TheMachine().environmentValue("HOME"), "");
}

}
