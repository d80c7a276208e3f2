/*
 * Starts programs and registers libraries on the test machine, then compares exit codes, last
 * errors, recorded registrations and written files. Fixture libraries are examined and recorded,
 * and command files that begin with #zubprogram are carried out line by line, while host programs
 * placed on S: really run. The thread's file system redirection decides whether regsvr32 acts as
 * the 32-bit or the 64-bit one, so a test that switches it must mind the calls that follow.
 */
#include "platform/win32/LastError.h"
#include "platform/win32/WinError.h"
#include "setup/engine/EngineState.h"
#include "setup/base/PathText.h"
#include "setup/base/TextSplit.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/FsRedirection.h"
#include "setup/operations/LibraryRegistration.h"
#include "setup/operations/ProgramStart.h"
#include "setup/operations/RunProgramAs.h"
#include "setup/operations/tests/OperationsFixture.h"
#include "setup/operations/tests/TestFiles.h"
#include "testsupport/TestPaths.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

using testing::ElementsAre;
using namespace std::string_literals;

// The built setup program (ZUBSTUB_PROGRAM).
extern const char* const zvZubstubProgram;

namespace {

class ProgramStartTest : public OperationsFixture {
protected:
    void SetUp() override
    {
        OperationsFixture::SetUp();
        std::filesystem::create_directories(media());
        TheMachine().mount('S', media());
    }

    void TearDown() override
    {
        // The regsvr32 test ends with redirection off, and the setting belongs to the thread,
        // which goes on to run other tests.
        SetThreadFsRedirection(true);
        OperationsFixture::TearDown();
    }

    static void placeFixture(const std::string& name, const std::string& machinePath) { WriteMachineFile(machinePath, PeFixture(name)); }

    // One row per record, as path,bitness,kind; the tests compare the order of the rows too.
    static std::vector<std::string> registrations()
    {
        std::vector<std::string> rows;
        for (const LibraryRegistration& registration : RegisteredLibraries())
            rows.push_back(registration.path + "," + registration.bitness + "," + registration.kind);
        return rows;
    }

    // ExecuteProgram's answer and last error.
    static std::pair<int, DWORD> execute(const std::string& program, const std::string& parameters = "", const std::string& folder = "")
    {
        // Clears the error first, so that what is returned beside the code cannot be left over
        // from an earlier call.
        SetLastError(0);
        const int code = ExecuteProgram(program, parameters, folder, false, true);
        return {code, GetLastError()};
    }

    std::filesystem::path media() const { return scratch() / "media"; }
};

TEST_F(ProgramStartTest, TheBitnessOfImages)
{
    std::string pointingPast = PeFixture("register-x64.dll");
    // The four bytes at 0x3C of a PE file give the position of its PE header, low byte first. F0
    // FF in the lower two makes it at least 0xFFF0, or 65520, a place past the end of the file.
    pointingPast[0x3C] = '\xF0';
    pointingPast[0x3D] = '\xFF';
    // Keeps only the first 144 bytes, so the file starts like a program but its headers are not
    // whole.
    const std::string shortHeaders = PeFixture("register-x64.dll").substr(0, 0x90);
    const std::pair<std::string, std::string> files[] = {
        {"C:\\x86.dll", PeFixture("register-x86.dll")},
        {"C:\\x64.dll", PeFixture("register-x64.dll")},
        {"C:\\past.dll", pointingPast},
        {"C:\\short.dll", shortHeaders},
        {"C:\\text.dll", "not a program\r\n"},
        {"C:\\empty.dll", ""},
    };
    for (const auto& [path, bytes] : files)
        WriteMachineFile(path, bytes);
    EXPECT_FALSE(IsImage64Bit("C:\\x86.dll"));
    EXPECT_TRUE(IsImage64Bit("C:\\x64.dll"));
    // Damaged, empty and missing files all answer FALSE, the same as a 32-bit image, so FALSE
    // alone does not prove that a file is one.
    for (const char* damaged : {"C:\\past.dll", "C:\\short.dll", "C:\\text.dll", "C:\\empty.dll", "C:\\missing.dll"})
        EXPECT_FALSE(IsImage64Bit(damaged)) << damaged;
}

TEST_F(ProgramStartTest, WindowsArgumentSplitting)
{
    // Backslashes count as escapes only before a quote: a\\b keeps both, \" gives a plain quote,
    // and in "a\\" the pair gives one backslash while the quote closes the argument. A doubled
    // quote inside quotes gives one quote, "" on its own is an empty argument, and quotes in the
    // middle of a word join its parts, as in xy zw.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {R"(  a  b	c )", {"a", "b", "c"}},
        {R"("C:\Program Files\Acme\a.dll" /s)", {R"(C:\Program Files\Acme\a.dll)", "/s"}},
        {R"(a\\b c\"d)", {R"(a\\b)", R"(c"d)"}},
        {R"("a\\" b)", {R"(a\)", "b"}},
        {R"("a""b" "")", {R"(a"b)", ""}},
        {R"(x"y z"w)", {"xy zw"}},
        {"", {}},
    };
    for (const auto& [line, arguments] : cases)
        EXPECT_EQ(SplitWindowsArguments(line), arguments) << line;
}

TEST_F(ProgramStartTest, Regsvr32RecordsWhatTheLibrariesWouldRegister)
{
    placeFixture("register-x86.dll", "C:\\Acme\\x86.dll");
    placeFixture("register-x64.dll", "C:\\Acme\\x64.dll");
    placeFixture("no-entry.dll", "C:\\Acme\\none.dll");
    placeFixture("program.exe", "C:\\Acme\\program.exe");
    WriteMachineFile("C:\\Acme\\text.dll", "text");
    const std::string native = "C:\\Windows\\System32\\regsvr32.exe";
    struct Case {
        bool redirected;
        std::string parameters;
        int code;
    };
    // The codes tell the failures apart: 1 for arguments it cannot use, 3 for a file it cannot
    // load, 4 for a library without the entry point. With redirection on the System32 path leads
    // to the 32-bit regsvr32, so x64.dll gives 3 there and 0 without it. The bare x86.dll is found
    // through the working folder C:\Acme.
    const Case cases[] = {
        {false, "/s \"C:\\Acme\\x64.dll\"", 0},
        {true, "\"C:\\Acme\\x64.dll\" /s", 3},
        {true, "x86.dll /s", 0},
        {false, "/s C:\\Acme\\none.dll", 4},
        {false, "/s C:\\Acme\\missing.dll", 3},
        {false, "/s C:\\Acme\\text.dll", 3},
        {false, "/s C:\\Acme\\program.exe", 3},
        {false, "/s /x C:\\Acme\\x64.dll", 1},
        {false, "/s", 1},
    };
    for (const Case& c : cases) {
        SetThreadFsRedirection(c.redirected);
        EXPECT_EQ(execute(native, c.parameters, "C:\\Acme").first, c.code) << c.parameters << (c.redirected ? " (32-bit)" : "");
    }
    SetThreadFsRedirection(true);
    // Only the two cases that answered 0 left a record, in the order they ran.
    EXPECT_THAT(registrations(), ElementsAre("C:\\Acme\\x64.dll,x64,dll", "C:\\Acme\\x86.dll,Win32,dll"));
    // Unregistering has to load the library as well, so the 32-bit regsvr32 fails on x64.dll; the
    // 64-bit one then removes its record and no other.
    EXPECT_EQ(execute("regsvr32.exe", "/u /s C:\\Acme\\x64.dll").first, 3);
    SetThreadFsRedirection(false);
    EXPECT_EQ(execute("regsvr32.exe", "/u /s C:\\Acme\\x64.dll").first, 0);
    EXPECT_THAT(registrations(), ElementsAre("C:\\Acme\\x86.dll,Win32,dll"));
}

TEST_F(ProgramStartTest, RegisterLibraryChecksAndRecordsWithoutLoadingCode)
{
    placeFixture("register-x86.dll", "C:\\Acme\\x86.dll");
    placeFixture("register-x64.dll", "C:\\Acme\\x64.dll");
    placeFixture("program.exe", "C:\\Acme\\server.exe");
    WriteMachineFile("C:\\Acme\\types.tlb", "MSFT and the rest of a type library");
    // The real one begins with MSFT and this one does not: the extension alone does not make a
    // type library.
    WriteMachineFile("C:\\Acme\\fake.tlb", "not one");
    EXPECT_TRUE(RegisterLibrary("C:\\Acme\\x86.dll", true));
    EXPECT_TRUE(RegisterLibrary("C:\\Acme\\server.exe", true));
    EXPECT_TRUE(RegisterLibrary("C:\\Acme\\types.tlb", true));
    // The setup is a 32-bit program: it cannot load a 64-bit library.
    EXPECT_FALSE(RegisterLibrary("C:\\Acme\\x64.dll", true));
    EXPECT_FALSE(RegisterLibrary("C:\\Acme\\fake.tlb", true));
    EXPECT_FALSE(RegisterLibrary("C:\\Acme\\missing.exe", true));
    // The three refused files leave no record, and the kind follows the file: dll, server or
    // typelib.
    EXPECT_THAT(registrations(),
        ElementsAre("C:\\Acme\\x86.dll,Win32,dll", "C:\\Acme\\server.exe,Win32,server", "C:\\Acme\\types.tlb,Win32,typelib"));
    // False as the second argument takes the record back, here the middle one, and the others keep
    // their order.
    EXPECT_TRUE(RegisterLibrary("C:\\Acme\\server.exe", false));
    EXPECT_THAT(registrations(), ElementsAre("C:\\Acme\\x86.dll,Win32,dll", "C:\\Acme\\types.tlb,Win32,typelib"));
    // Registering must leave the current folder as it was.
    EXPECT_EQ(TheMachine().currentFolder().text(), "C:\\");
}

TEST_F(ProgramStartTest, WhatStartsAndWhatDoesNot)
{
    // Copied on the host, which carries the execute permission along; the copies made below
    // through the machine's CopyFile are refused with ERROR_ACCESS_DENIED.
    std::filesystem::copy_file(ZUBSTUB_PROGRAM, media() / "zubstub");
    placeFixture("program.exe", "C:\\Acme\\program.exe");
    // The second exit must never be reached: the expected code is 7, not 8.
    WriteMachineFile("C:\\Acme\\seven.cmd", "#zubprogram\r\nexit 7\r\nexit 8\r\n");
    WriteMachineFile("C:\\Acme\\writer.cmd", "#zubprogram\r\nwrite C:\\Acme\\out.txt hello there\r\n");
    // An unknown line ends the program with code 1, so exit 5 is not reached, but the write before
    // it has already happened.
    WriteMachineFile("C:\\Acme\\odd.cmd", "#zubprogram\r\nwrite C:\\Acme\\odd.txt x\r\nshout\r\nexit 5\r\n");
    // Written by the machine, the copy of a program is no program.
    ASSERT_TRUE(CopyFile("S:\\zubstub", "S:\\copied", false));
    ASSERT_TRUE(CopyFile("S:\\zubstub", "C:\\Acme\\zubstub", false));
    struct Case {
        std::string program;
        std::string parameters;
        int code;
        DWORD error;
    };
    // A code of -1 means that the program did not start, and only then is the last error compared.
    // The other rows started, and their code is the program's own.
    const Case cases[] = {
        {"C:\\Windows\\system32\\regsvr32.exe", "/s C:\\Acme\\missing.dll", 3, 0},
        {"C:\\Acme\\seven.cmd", "", 7, 0},
        {"C:\\Acme\\writer.cmd", "", 0, 0},
        {"C:\\Acme\\odd.cmd", "", 1, 0},
        {"S:\\zubstub", "", 2, 0},
        {"S:\\copied", "", -1, ERROR_ACCESS_DENIED},
        {"C:\\Acme\\zubstub", "", -1, ERROR_ACCESS_DENIED},
        {"C:\\Acme\\program.exe", "", -1, ERROR_BAD_EXE_FORMAT},
        {"C:\\Acme\\missing.exe", "", -1, ERROR_FILE_NOT_FOUND},
    };
    for (const Case& c : cases) {
        const auto [code, error] = execute(c.program, c.parameters);
        EXPECT_EQ(code, c.code) << c.program;
        if (c.code == -1) {
            EXPECT_EQ(error, static_cast<DWORD>(c.error)) << c.program;
        }
    }
    EXPECT_EQ(ReadFileContents("C:\\Acme\\out.txt"), "hello there");
    EXPECT_TRUE(IsExistingFile("C:\\Acme\\odd.txt"));
    // Without a path, the program is found in the working folder that is passed along.
    EXPECT_EQ(execute("seven.cmd", "", "C:\\Acme").first, 7);
}

TEST_F(ProgramStartTest, AMachineProgramIsListedWhileItRuns)
{
    WriteMachineFile("C:\\Acme\\slow.cmd", "#zubprogram\r\nsleep 300\r\nexit 4\r\n");
    int code = 0;
    // The start waits for the program to end, so it needs a thread of its own while this one
    // watches the list.
    std::thread program([&] { code = ExecuteProgram("C:\\Acme\\slow.cmd", "", "", false, true); });
    bool listed = false;
    // Looks every 5 ms for at least a second if need be, well beyond the 300 ms the program
    // sleeps, and stops at the first sighting.
    for (int i = 0; i < 200 && !listed; ++i) {
        for (const ProcessEntry& process : TheMachine().processes().list())
            listed = listed || process.image == "C:\\Acme\\slow.cmd";
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Has to come before code is read, since the other thread writes it, and before the thread
    // object goes out of scope.
    program.join();
    EXPECT_TRUE(listed);
    EXPECT_EQ(code, 4);
    // The setup itself is the one process left, so the program's entry went away with its end.
    EXPECT_EQ(TheMachine().processes().list().size(), 1u);
}

TEST_F(ProgramStartTest, RunAsGivesAHostProgramItsEnvironmentText)
{
    const std::u16string block = EnvironmentBlock("A=1\r\nB=2");
    const std::string bytes(reinterpret_cast<const char*>(block.data()), block.size() * sizeof(char16_t));
    // Each line becomes UTF-16LE text with a closing zero, 8 bytes apiece, and one more zero unit
    // ends the block: 8 + 8 + 2 = 18. The length is passed because the text contains zeros, and
    // the literal is split so that \0 and the digit after it are not read as one octal escape.
    EXPECT_EQ(bytes, std::string("A\0=\0" "1\0\0\0" "B\0=\0" "2\0\0\0\0\0", 18));
    // Blank lines are left out; an empty entry in the middle would look like the end of the block.
    EXPECT_EQ(EnvironmentBlock("A=1\r\n\r\nB=2\r\n"), u"A=1\0B=2\0\0"s);
    EXPECT_EQ(EnvironmentBlock("\r\n"), u"");

    // A host shell writes what it was given into the working folder.
    std::filesystem::copy_file("/bin/sh", media() / "sh");
    // Marks this process's own environment, so the output shows whether a program inherited it or
    // got a new one.
    ASSERT_EQ(::setenv("ZV_SETUP_PROBE", "inherited", 1), 0);
    const auto environmentOf = [&](const std::string& user, const std::string& text) {
        // Removes the previous output, so that a start that writes nothing is not taken for a good
        // one.
        DeleteFile("S:\\env.txt");
        RunAsRequest request;
        request.program = "S:\\sh";
        request.workingFolder = "S:\\";
        request.parameters = "-c \"/usr/bin/env > env.txt\"";
        request.user = user;
        request.wait = true;
        request.environment = text;
        EXPECT_EQ(RunProgramAs(request), 0) << user;
        std::vector<std::string> lines = SplitLines(ReadFileContents("S:\\env.txt").value_or(""));
        // PWD is set by the shell itself and was not handed over. Sorting makes the order in which
        // env prints the lines irrelevant.
        std::erase_if(lines, [](const std::string& line) { return line.empty() || line.starts_with("PWD="); });
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    // The variable that names the machine's folder is added even when the request brings its own
    // text.
    const std::string link = "ZUBSTUB_MACHINE=" + std::filesystem::absolute(TheMachine().root()).string();
    const std::string user = TheMachine().profile().userName;
    // ElementsAre compares the whole list, so nothing of the setup's own environment, the probe
    // included, may come through.
    EXPECT_THAT(environmentOf(user, "A=1\r\nB=2"), ElementsAre("A=1", "B=2", link));
    EXPECT_THAT(environmentOf("$VESK_UAC$", "GREETING=Grüße"), ElementsAre("GREETING=Grüße", link));
    // Without lines, and for the elevated start, the program inherits this setup's environment.
    for (const auto& [name, text] : {std::pair<std::string, std::string>{user, ""}, {"$VESK_UACEX$", "A=1"}}) {
        // Finding the probe shows that the environment was inherited; the missing A=1 shows that
        // the text given for the elevated start was not used.
        const std::vector<std::string> inherited = environmentOf(name, text);
        EXPECT_THAT(inherited, testing::Contains("ZV_SETUP_PROBE=inherited")) << name;
        EXPECT_THAT(inherited, testing::Not(testing::Contains("A=1"))) << name;
    }
    ::unsetenv("ZV_SETUP_PROBE");
}

}
