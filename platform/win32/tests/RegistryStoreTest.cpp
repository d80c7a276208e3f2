/*
 * Tests the registry's store files through the Win32 functions: a test makes changes and compares
 * the file's text, or plants a file and checks what the calls answer. The cases run from the text
 * form over damaged and unwritable files and write batches to several processes sharing one
 * folder. RegistryState::reset serves as a restart, after which answers come from the file again.
 * Forked children act as the other processes and report through their exit status, zero meaning
 * success.
 */
#include "platform/win32/RegistryStore.h"
#include "platform/win32/RegistryWriteBatch.h"

#include "platform/win32/tests/RegistryFixture.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class RegistryStoreTest : public RegistryFixture {
protected:
    // Stores exactly the bytes of the view, so each test decides about the terminating zero:
    // ("Default", 8) includes it, a plain "abc" does not.
    static LONG setText(HKEY key, const char* name, DWORD type, std::string_view bytes)
    {
        return RegSetValueEx(key, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()));
    }

    static std::string queryBytes(HKEY key, const char* name, DWORD expectedType)
    {
        char data[64];
        DWORD size = sizeof data;
        DWORD type = 0;
        EXPECT_EQ(RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(data), &size), ERROR_SUCCESS) << name;
        EXPECT_EQ(type, expectedType) << name;
        // Built from the size the call answered, so zeros in the data and at its end are kept for
        // the comparison.
        return std::string(data, size);
    }

    // Runs `child` in a forked process; its result becomes the exit status.
    static int inChildProcess(const std::function<int()>& child)
    {
        // The child must leave through _exit: a normal exit would run the exit handlers and flush
        // the output buffers it inherited from the test program, and that output would appear
        // twice.
        const pid_t pid = fork();
        if (pid == 0)
            _exit(child());
        return waitFor(pid);
    }

    static int waitFor(pid_t pid)
    {
        int status = 0;
        if (pid < 0 || waitpid(pid, &status, 0) != pid)
            return -1;
        // A child ended by a signal gives -1, as a failed fork does; no exit status can equal it.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(RegistryStoreTest, WritesTheTextOfARegistryExport)
{
    HKEY app = create("SOFTWARE\\Vendor\\App");
    ASSERT_EQ(setDword(app, "Count", 10), ERROR_SUCCESS);
    ASSERT_EQ(setText(app, nullptr, REG_SZ, std::string_view("Default", 8)), ERROR_SUCCESS);
    // Eleven characters and the zero; the backslashes and quotes in it come out escaped.
    ASSERT_EQ(setText(app, "Path", REG_SZ, std::string_view("C:\\Temp\\\"x\"", 12)), ERROR_SUCCESS);
    // Length 1 takes in the literal's own zero, so this is an empty string and not a value without
    // data.
    ASSERT_EQ(setText(app, "Empty", REG_SZ, std::string_view("", 1)), ERROR_SUCCESS);
    ASSERT_EQ(setText(app, "Name", REG_SZ, "abc"), ERROR_SUCCESS);
    // Bytes above 0x7F count as printable, so the text stays quoted and unchanged.
    ASSERT_EQ(setText(app, "Western", REG_SZ, std::string_view("\xBB 5\xB0", 5)), ERROR_SUCCESS);
    ASSERT_EQ(setBytes(app, "Double", REG_BINARY, {0, 0, 0, 0, 0, 0, 0xF8, 0x3F}), ERROR_SUCCESS);
    ASSERT_EQ(setBytes(app, "Big", REG_QWORD, {1, 0, 0, 0, 0, 0, 0, 0x80}), ERROR_SUCCESS);
    // Two bytes are too few for the dword: form, so the file shows hex(4).
    ASSERT_EQ(setBytes(app, "Short", REG_DWORD, {7, 0}), ERROR_SUCCESS);
    // Four characters and the literal's own zero, which together give the double zero that ends a
    // REG_MULTI_SZ.
    ASSERT_EQ(setText(app, "Several", REG_MULTI_SZ, std::string_view("a\0b\0", 5)), ERROR_SUCCESS);
    ASSERT_EQ(setBytes(app, "None", REG_NONE, {}), ERROR_SUCCESS);
    ASSERT_EQ(setText(app, "Home", REG_EXPAND_SZ, std::string_view("%HOME%", 7)), ERROR_SUCCESS);
    // The lower-case path finds the keys made above, and the file keeps their first spelling; just
    // Sub is new.
    ASSERT_EQ(setDword(create("software\\vendor\\app\\Sub"), "All", 0xFFFFFFFF), ERROR_SUCCESS);
    // A key without values must still appear in the file as a section of its own.
    RegCloseKey(create("SOFTWARE\\Vendor\\Empty"));

    // No batch is open, so the file already holds every change. Values stand in the order they
    // were set, and parent keys have sections though nobody gave them values.
    EXPECT_EQ(readFile(storeFile("HKEY_CURRENT_USER")),
              "Windows Registry Editor Version 5.00\n"
              "\n"
              "[HKEY_CURRENT_USER]\n"
              "\n"
              "[HKEY_CURRENT_USER\\SOFTWARE]\n"
              "\n"
              "[HKEY_CURRENT_USER\\SOFTWARE\\Vendor]\n"
              "\n"
              "[HKEY_CURRENT_USER\\SOFTWARE\\Vendor\\App]\n"
              "\"Count\"=dword:0000000a\n"
              "@=\"Default\"\n"
              "\"Path\"=\"C:\\\\Temp\\\\\\\"x\\\"\"\n"
              "\"Empty\"=\"\"\n"
              "\"Name\"=hex(1):61,62,63\n"
              "\"Western\"=\"\xBB 5\xB0\"\n"
              "\"Double\"=hex:00,00,00,00,00,00,f8,3f\n"
              "\"Big\"=hex(b):01,00,00,00,00,00,00,80\n"
              "\"Short\"=hex(4):07,00\n"
              "\"Several\"=hex(7):61,00,62,00,00\n"
              "\"None\"=hex(0):\n"
              "\"Home\"=hex(2):25,48,4f,4d,45,25,00\n"
              "\n"
              "[HKEY_CURRENT_USER\\SOFTWARE\\Vendor\\App\\Sub]\n"
              "\"All\"=dword:ffffffff\n"
              "\n"
              "[HKEY_CURRENT_USER\\SOFTWARE\\Vendor\\Empty]\n"
              "\n");
}

TEST_F(RegistryStoreTest, ReadsAHandWrittenExport)
{
    // Departs from what the writer produces in several ways: CRLF line ends, an upper-case
    // hexadecimal digit, the root in lower case, a doubled backslash, and a key that is taken up
    // again after another.
    writeFile(storeFile("HKEY_CURRENT_USER"),
              "Windows Registry Editor Version 5.00\r\n"
              "\r\n"
              "[HKEY_CURRENT_USER\\Software\\Tool]\r\n"
              "\"Size\"=dword:0000001F\r\n"
              "\"Title\"=\"Say \\\"hi\\\"\"\r\n"
              "@=hex(1):61,62\r\n"
              "\r\n"
              "[hkey_current_user\\SOFTWARE\\tool\\\\Nested\\Deep]\r\n"
              "\r\n"
              "[HKEY_CURRENT_USER\\Software\\Tool]\r\n"
              "\"Later\"=hex:\r\n");

    HKEY key = nullptr;
    ASSERT_EQ(open("Software\\Tool", key), ERROR_SUCCESS);
    EXPECT_EQ(queryDword(key, "Size"), 31u);
    // Eight characters and the zero that reading a quoted text adds.
    EXPECT_EQ(queryBytes(key, "Title", REG_SZ), std::string("Say \"hi\"", 9));
    // The hex form gets no zero added, so the value stays two bytes long.
    EXPECT_EQ(queryBytes(key, nullptr, REG_SZ), "ab");
    EXPECT_EQ(queryBytes(key, "Later", REG_BINARY), "");
    // Both sections of Tool end up in one key, in the order they were read; the default value is
    // listed under an empty name.
    EXPECT_THAT(valueNames(key), ElementsAre("Size", "Title", "", "Later"));
    HKEY deep = nullptr;
    // Nested has no section of its own and exists just as part of this path.
    EXPECT_EQ(open("Software\\Tool\\Nested\\Deep", deep), ERROR_SUCCESS);
}

TEST_F(RegistryStoreTest, ADamagedFileIsReportedOnceAndKeptAsItIs)
{
    const std::string damaged = "Windows Registry Editor Version 5.00\n"
                                "\n"
                                "[HKEY_CURRENT_USER\\Software]\n"
                                "\"Width\"=dword:12\n";
    const auto file = storeFile("HKEY_CURRENT_USER");
    writeFile(file, damaged);

    HKEY key = nullptr;
    testing::internal::CaptureStderr();
    EXPECT_EQ(open("Software", key), ERROR_BADDB);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_THAT(message, HasSubstr(file.string()));
    EXPECT_THAT(message, HasSubstr("line 4"));

    // The file has not changed since it was reported, so each call still fails but none prints
    // again.
    testing::internal::CaptureStderr();
    EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Other", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr), ERROR_BADDB);
    EXPECT_EQ(setDword(HKEY_CURRENT_USER, "Width", 1), ERROR_BADDB);
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software"), ERROR_BADDB);
    EXPECT_EQ(RegQueryValueEx(HKEY_CURRENT_USER, "Width", nullptr, nullptr, nullptr, nullptr), ERROR_BADDB);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The refused changes must not replace the file, or what its owner could still repair would be
    // lost.
    EXPECT_EQ(readFile(file), damaged);

    // Each root has a store file of its own, so the damage does not spread to HKEY_LOCAL_MACHINE.
    EXPECT_EQ(setDword(create("Software", HKEY_LOCAL_MACHINE), "Width", 1), ERROR_SUCCESS);

    // Repairing the file is enough; the next call reads it again without a restart.
    writeFile(file, "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software]\n\"Width\"=dword:00000012\n");
    ASSERT_EQ(open("Software", key), ERROR_SUCCESS);
    EXPECT_EQ(queryDword(key, "Width"), 0x12u);
}

TEST_F(RegistryStoreTest, AWriteSurvivesARestart)
{
    ASSERT_EQ(setDword(create("Software\\Kept"), "Answer", 42), ERROR_SUCCESS);
    RegCloseKey(create("Software\\Kept\\Empty"));

    // Drops what is in memory, so the checks below can pass only from the file.
    RegistryState::reset();
    HKEY key = nullptr;
    ASSERT_EQ(open("software\\kept", key), ERROR_SUCCESS);
    EXPECT_EQ(queryDword(key, "Answer"), 42u);
    EXPECT_THAT(subkeyNames(key), ElementsAre("Empty"));
    EXPECT_FALSE(std::filesystem::exists(storeFile("HKEY_CURRENT_USER").string() + ".tmp"));
}

// A writer killed between its temporary file and the rename leaves the old version whole and
// the temporary beside it; the next store made on the folder discards it.
TEST_F(RegistryStoreTest, TheTemporaryFileOfAKilledWriterIsDiscarded)
{
    ASSERT_EQ(setDword(create("Software\\Kept"), "Answer", 42), ERROR_SUCCESS);
    const std::string temporary = storeFile("HKEY_CURRENT_USER").string() + ".tmp";
    // The text breaks off inside a key name, as an interrupted write would leave it. Had it been
    // taken for the store, Answer would be gone.
    writeFile(temporary, "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Ha");

    RegistryState::reset();
    HKEY key = nullptr;
    ASSERT_EQ(open("Software\\Kept", key), ERROR_SUCCESS);
    EXPECT_EQ(queryDword(key, "Answer"), 42u);
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

TEST_F(RegistryStoreTest, ANewVersionKeepsThePermissionsOfTheOld)
{
    RegCloseKey(create("Private"));
    const auto file = storeFile("HKEY_CURRENT_USER");
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The second change puts a new file in the old one's place, so the narrowed permissions last
    // only if they are carried over.
    RegCloseKey(create("Private\\More"));
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(RegistryStoreTest, TheFolderComesFromTheEnvironment)
{
    // The values are copied into strings because later setenv calls may invalidate the pointers
    // from getenv.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string savedConfig = config ? config : "";

    EXPECT_EQ(RegistryState::folderFromEnvironment(), RegistryFolder());
    // Set but empty counts as not set, so the choice falls to XDG_CONFIG_HOME and, once that is
    // gone, to .config under HOME.
    setenv("ZV_REGISTRY_DIR", "", 1);
    setenv("XDG_CONFIG_HOME", "/config", 1);
    EXPECT_EQ(RegistryState::folderFromEnvironment(), "/config/zentrova-registry");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(RegistryState::folderFromEnvironment(), "/home/someone/.config/zentrova-registry");

    // The checks above are EXPECT and not ASSERT, so a failed one still lets the test reach this
    // restoring.
    setenv("HOME", home.c_str(), 1);
    if (config)
        setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
}

TEST_F(RegistryStoreTest, ReadingDoesNotCreateTheFolder)
{
    HKEY key = nullptr;
    // A null path opens the root itself, which succeeds even with no file behind it.
    EXPECT_EQ(open(nullptr, key), ERROR_SUCCESS);
    EXPECT_EQ(open("Software", key), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(std::filesystem::exists(RegistryFolder()));

    RegCloseKey(create("Software"));
    EXPECT_TRUE(std::filesystem::exists(storeFile("HKEY_CURRENT_USER")));
}

TEST_F(RegistryStoreTest, AFailedWriteIsReportedAndNotKept)
{
    const std::string stored = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER]\n\"Kept\"=dword:00000001\n\n";
    writeFile(storeFile("HKEY_CURRENT_USER"), stored);
    // A directory under the temporary file's name makes the write fail, since a directory cannot
    // be opened for writing. Unlike removed permissions, this also works when the tests run as
    // root.
    std::filesystem::create_directories(storeFile("HKEY_CURRENT_USER").string() + ".tmp");

    testing::internal::CaptureStderr();
    EXPECT_EQ(setDword(HKEY_CURRENT_USER, "Lost", 1), ERROR_CANTWRITE);
    EXPECT_EQ(setDword(HKEY_CURRENT_USER, "Kept", 2), ERROR_CANTWRITE);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_THAT(message, HasSubstr(storeFile("HKEY_CURRENT_USER").string()));
    // The first line feed is also the last character, so two failed writes printed a single line.
    EXPECT_EQ(message.find('\n'), message.size() - 1) << "reported once";

    // After a failed write memory must agree with the file again: the new value is gone and the
    // changed one is back at 1.
    EXPECT_EQ(RegQueryValueEx(HKEY_CURRENT_USER, "Lost", nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(queryDword(HKEY_CURRENT_USER, "Kept"), 1u);
    EXPECT_EQ(readFile(storeFile("HKEY_CURRENT_USER")), stored);
}

TEST_F(RegistryStoreTest, ABatchThatCannotWriteAnswersItsFailureAtTheEnd)
{
    const std::string stored = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER]\n\"Kept\"=dword:00000001\n\n";
    writeFile(storeFile("HKEY_CURRENT_USER"), stored);
    std::filesystem::create_directories(storeFile("HKEY_CURRENT_USER").string() + ".tmp");

    testing::internal::CaptureStderr();
    RegistryWriteBatch outer;
    {
        // Ends first and must leave the writing to the outer batch, so the blocked temporary file
        // does not show yet.
        RegistryWriteBatch inner;
        EXPECT_EQ(setDword(HKEY_CURRENT_USER, "Lost", 1), ERROR_SUCCESS) << "a change in memory";
        EXPECT_EQ(setDword(HKEY_CURRENT_USER, "Kept", 2), ERROR_SUCCESS);
        EXPECT_EQ(inner.commit(), ERROR_SUCCESS) << "nothing is written before the outermost batch ends";
    }
    // The outermost batch is the one that writes, so the failure of both changes comes out here.
    EXPECT_EQ(outer.commit(), ERROR_CANTWRITE);
    EXPECT_EQ(outer.commit(), ERROR_SUCCESS) << "a batch ends once";
    testing::internal::GetCapturedStderr();

    EXPECT_EQ(RegQueryValueEx(HKEY_CURRENT_USER, "Lost", nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(queryDword(HKEY_CURRENT_USER, "Kept"), 1u);
    EXPECT_EQ(readFile(storeFile("HKEY_CURRENT_USER")), stored);

    // A batch that changed nothing, or wrote its file, answers success.
    std::filesystem::remove(storeFile("HKEY_CURRENT_USER").string() + ".tmp");
    RegistryWriteBatch idle;
    EXPECT_EQ(idle.commit(), ERROR_SUCCESS);
    RegistryWriteBatch written;
    EXPECT_EQ(setDword(HKEY_CURRENT_USER, "Saved", 3), ERROR_SUCCESS);
    EXPECT_EQ(written.commit(), ERROR_SUCCESS);
    EXPECT_THAT(readFile(storeFile("HKEY_CURRENT_USER")), HasSubstr("\"Saved\"=dword:00000003"));
}

TEST_F(RegistryStoreTest, AFolderThatCannotBeMadeRefusesWrites)
{
    // A regular file used as a parent makes it impossible to create the folder below it.
    writeFile(RegistryFolder() / "not-a-folder", "");
    PointRegistryAt(RegistryFolder() / "not-a-folder" / "registry");

    testing::internal::CaptureStderr();
    EXPECT_EQ(setDword(HKEY_CURRENT_USER, "Lost", 1), ERROR_CANTWRITE);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("not-a-folder"));
    // Reading still works as on an empty registry, and the refused value is not kept in memory.
    EXPECT_EQ(RegQueryValueEx(HKEY_CURRENT_USER, "Lost", nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryStoreTest, ProcessesSeeEachOthersWrites)
{
    // Opened before the forks, so each child inherits this handle and uses it as it is.
    HKEY key = create("Shared");
    ASSERT_EQ(setDword(key, "Round", 0), ERROR_SUCCESS);
    // Every round rewrites a file of the same size, which only a changed inode or
    // modification time tells apart from the one already loaded.
    for (DWORD round = 1; round <= 10; ++round) {
        // Proves that the parent sees what the last child wrote. It is an ASSERT because each
        // round builds on the one before.
        ASSERT_EQ(queryDword(key, "Round"), round - 1);
        const int status = inChildProcess([&] {
            DWORD seen = 0;
            DWORD size = sizeof seen;
            // Status 1 means the child read a stale number, 2 that its own write failed.
            if (RegQueryValueEx(key, "Round", nullptr, nullptr, reinterpret_cast<BYTE*>(&seen), &size) != ERROR_SUCCESS
                || seen != round - 1)
                return 1;
            return setDword(key, "Round", round) == ERROR_SUCCESS ? 0 : 2;
        });
        ASSERT_EQ(status, 0) << "round " << round;
    }
    EXPECT_EQ(queryDword(key, "Round"), 10u);
}

TEST_F(RegistryStoreTest, ABatchWritesTheFileOnceWhenItEnds)
{
    HKEY key = create("Batch");
    ASSERT_EQ(setDword(key, "Before", 1), ERROR_SUCCESS);
    const std::string before = readFile(storeFile("HKEY_CURRENT_USER"));
    {
        // The scopes end the batches in turn, inner before outer, through their destructors
        // instead of commit.
        const RegistryWriteBatch outer;
        {
            const RegistryWriteBatch inner;
            for (DWORD i = 0; i < 200; ++i)
                ASSERT_EQ(setDword(key, ("Value" + std::to_string(i)).c_str(), i), ERROR_SUCCESS);
            HKEY child = create("Batch\\Child");
            ASSERT_EQ(setDword(child, "Deep", 7), ERROR_SUCCESS);
        }
        EXPECT_EQ(queryDword(key, "Value199"), 199u) << "the batch reads its own changes";
        EXPECT_EQ(readFile(storeFile("HKEY_CURRENT_USER")), before) << "nothing is written before the last batch ends";
    }
    EXPECT_NE(readFile(storeFile("HKEY_CURRENT_USER")), before);
    const int status = inChildProcess([&] {
        // The child starts with a copy of the parent's memory, which already holds the changes;
        // without the reset it would not have to read the file.
        RegistryState::reset();
        HKEY child = nullptr;
        return open("Batch\\Child", child) == ERROR_SUCCESS && queryDword(child, "Deep") == 7u ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << "another process reads what the batch wrote";
}

TEST_F(RegistryStoreTest, AFileReplacedWithinOneClockTickIsStillSeen)
{
    HKEY key = create("Tick");
    ASSERT_EQ(setDword(key, "Value", 1), ERROR_SUCCESS);
    ASSERT_EQ(queryDword(key, "Value"), 1u);
    const std::string file = storeFile("HKEY_CURRENT_USER").string();
    struct stat loaded {};
    // Taken after the value was read, so these are the times of the version now in the parent's
    // memory.
    ASSERT_EQ(stat(file.c_str(), &loaded), 0);

    // Two replacements of the same size, dated like the loaded file as a coarse clock
    // would; the second may land on the loaded file's freed inode.
    const int status = inChildProcess([&] {
        if (setDword(key, "Value", 2) != ERROR_SUCCESS || setDword(key, "Value", 3) != ERROR_SUCCESS)
            return 1;
        // Gives the replacement the loaded file's times, so neither size nor modification time
        // shows the change.
        const timespec times[] = {loaded.st_atim, loaded.st_mtim};
        return utimensat(AT_FDCWD, file.c_str(), times, 0) == 0 ? 0 : 2;
    });
    ASSERT_EQ(status, 0);
    EXPECT_EQ(queryDword(key, "Value"), 3u);
}

TEST_F(RegistryStoreTest, ConcurrentWritersLoseNothing)
{
    HKEY key = create("Busy");
    constexpr int writers = 4;
    constexpr int valuesEach = 20;
    std::vector<pid_t> children;
    for (int writer = 0; writer < writers; ++writer) {
        // Forks directly because inChildProcess waits for its child, and here the writers have to
        // run at the same time.
        const pid_t pid = fork();
        if (pid == 0) {
            for (int i = 0; i < valuesEach; ++i) {
                // Names such as 2.17 are unique across the writers, so no value replaces another.
                const std::string name = std::to_string(writer) + "." + std::to_string(i);
                if (setDword(key, name.c_str(), i) != ERROR_SUCCESS)
                    _exit(1);
            }
            _exit(0);
        }
        children.push_back(pid);
    }
    // Waits for all the children before counting, so the file is complete by then.
    for (pid_t pid : children)
        EXPECT_EQ(waitFor(pid), 0);
    // Each write stores the whole file, so a writer that started from an outdated copy would erase
    // values of the others and the count would fall below 4 * 20 = 80.
    EXPECT_EQ(valueNames(key).size(), static_cast<std::size_t>(writers * valuesEach));
}

} // namespace
