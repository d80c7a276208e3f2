/*
 * Runs the built setup program, its machine tool and scripts/make-setup from the shell and judges
 * them by exit status, standard error and the files they leave. A test usually turns a script from
 * a tests/data folder into a setup with makeSetup(), starts it with run(), and looks into the
 * machine folder, where drive C is drives/C and the registry is text below registry. run() and
 * makeSetupFrom() both overwrite `errors` and the status file, so `errors` has to be read before
 * the next call. A machine folder persists between the runs of one test, and later steps build on
 * what earlier ones left.
 */
#include "setup/engine/AppendedData.h"
#include "setup/operations/tests/SevenZipArchives.h"
#include "setup/operations/tests/TestCertificates.h"
#include "testsupport/LoopbackHttpServer.h"
#include "testsupport/CommandOutput.h"
#include "testsupport/TemporaryFolder.h"
#include "testsupport/TestPaths.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;
using testing::HasSubstr;

// The built programs (ZUBSTUB_PROGRAM and ZUBMACHINE_PROGRAM).
extern const char* const zvZubstubProgram;
extern const char* const zvZubmachineProgram;

namespace {

// Reads the decimal number behind a label of `readelf -h`: "Size of section headers:  64 (bytes)"
// gives 64. Answers -1 when the label is absent or no digits follow it. The label goes into the
// pattern unescaped, so it has to be free of characters with a meaning there.
long long readelfField(const std::string& header, const std::string& label)
{
    std::smatch match;
    if (!std::regex_search(header, match, std::regex(label + R"(:\s+(\d+))")))
        return -1;
    return std::stoll(match[1]);
}

// Keeps one temporary folder per test for the setups, the status file and the machine folders.
// makeSetup() puts its setups directly into it, so whatever a test adds there, such as data or
// tool.zp, lies beside the setup.
class ProgramTest : public testing::Test {
protected:
    // A setup made from a script of `data` (a tests/data folder below setup/).
    fs::path makeSetup(const std::string& data, const std::string& script)
    {
        const fs::path setup = folder_ / script;
        const std::string command = std::string("'") + ZV_SOURCE_DIR + "/scripts/make-setup' '" + ZUBSTUB_PROGRAM + "' '" + ZV_SOURCE_DIR
            + "/setup/" + data + "/tests/data/" + script + "' '" + setup.string() + "'";
        // ASSERT_EQ returns without a value and cannot stand in a method that answers a path, so a
        // failed make-setup is recorded here and the test goes on.
        EXPECT_EQ(std::system(command.c_str()), 0);
        return setup;
    }

    // Runs a program on this test's machine (or another); its standard error goes to `errors`.
    int run(const std::string& program, const std::string& arguments, const std::string& machine = "machine")
    {
        const fs::path status = folder_ / "status";
        // The order of the redirections counts: standard error goes to the pipe first and only
        // then is standard output thrown away; turned round, both would be lost. The arguments
        // reach the shell as they are, so a caller quotes those with backslashes, as in
        // '/l=C:\setup.log'.
        errors = CommandOutput("ZUBSTUB_MACHINE='" + (folder_ / machine).string() + "' '" + program + "' " + arguments
            + " 2>&1 >/dev/null; echo $? > '" + status.string() + "'");
        std::ifstream in(status);
        int code = -1;
        in >> code;
        return code;
    }

    // Runs scripts/make-setup; its standard error goes to `errors`.
    int makeSetupFrom(const std::string& program, const std::string& data, const std::string& output)
    {
        const fs::path status = folder_ / "status";
        // The three names are each put between single quotes, which lets a test pass a fourth
        // argument by closing and reopening them inside `output`.
        errors = CommandOutput(std::string("'") + ZV_SOURCE_DIR + "/scripts/make-setup' '" + program + "' '" + data + "' '" + output
            + "' 2>&1 >/dev/null; echo $? > '" + status.string() + "'");
        std::ifstream in(status);
        int code = -1;
        in >> code;
        return code;
    }

    std::vector<std::string> folderEntries(const fs::path& folder) const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Has to stay above folder_, which refers to its path: members are initialised in the order of
    // their declaration.
    TemporaryFolder temporary_{"zv-zubstub", TemporaryFolder::memoryFolder()};
    const fs::path& folder_ = temporary_.path();
    std::string errors;
};

TEST_F(ProgramTest, RunsTheScriptAppendedToIt)
{
    const fs::path setup = makeSetup("engine", "demo.txt");
    EXPECT_EQ(run(setup.string(), "s MODE=cli"), 0) << errors;
    EXPECT_EQ(run(setup.string(), "MODE=cli"), 1);
    EXPECT_EQ(errors, "Runtime error in setup script:\nDelete Media Center is not available\ndemo.txt, line 17\n");
    EXPECT_EQ(run(ZUBSTUB_PROGRAM, "s"), 2);
    EXPECT_EQ(errors, "Runtime error in install: Setup resource not found\n");
    EXPECT_EQ(run(setup.string(), "s bogus"), 2);
    EXPECT_THAT(errors, HasSubstr("usage: zubstub"));
}

TEST_F(ProgramTest, WritesItsLogAsUtf16)
{
    const fs::path setup = makeSetup("engine", "demo.txt");
    EXPECT_EQ(run(setup.string(), "s MODE=cli '/l=C:\\setup.log'"), 0) << errors;
    const std::string log = (folder_ / "machine" / "drives" / "C" / "setup.log").string();
    // The first four bytes are "<V" in little-endian UTF-16, 3c 00 and 56 00, with no byte order
    // mark before them; that is also why iconv is told UTF-16LE.
    EXPECT_EQ(CommandOutput("od -An -tx1 -N4 '" + log + "'"), " 3c 00 56 00\n");
    const std::string decoded = CommandOutput("iconv -f UTF-16LE -t UTF-8 '" + log + "'");
    EXPECT_TRUE(decoded.starts_with("<Varnoset>\r\n    <SupportDir>\r\n")) << decoded;
    EXPECT_TRUE(decoded.ends_with("  </RunScript>\r\n  <Free>\r\n  </Free>\r\n</Varnoset>\r\n")) << decoded;
}

TEST_F(ProgramTest, ALogPathCannotReachTheMachinesOwnFiles)
{
    const fs::path setup = makeSetup("engine", "demo.txt");
    ASSERT_EQ(run(setup.string(), "s MODE=cli"), 0) << errors;
    const fs::path machine = folder_ / "machine";
    const std::string profile = CommandOutput("cat '" + (machine / "profile.txt").string() + "'");
    const std::string hive = CommandOutput("cat '" + (machine / "registry" / "HKEY_LOCAL_MACHINE.reg").string() + "'");
    // From drives/C/Windows the three steps up lead to drives/C, drives and then the machine
    // folder, so the first path would name machine/profile.txt. The setup still exits with 0; the
    // log just must not appear there, neither over an existing file nor as a new pending.txt.
    for (const char* file : {"profile.txt", "registry/HKEY_LOCAL_MACHINE.reg", "meta/pending.txt"})
        EXPECT_EQ(run(setup.string(), std::string("s MODE=cli 'LOGGED=\\\\?\\C:\\Windows/../../../") + file + "'"), 0) << errors;
    EXPECT_EQ(CommandOutput("cat '" + (machine / "profile.txt").string() + "'"), profile);
    EXPECT_EQ(CommandOutput("cat '" + (machine / "registry" / "HKEY_LOCAL_MACHINE.reg").string() + "'"), hive);
    EXPECT_FALSE(fs::exists(machine / "meta" / "pending.txt"));
    EXPECT_EQ(run(setup.string(), "s MODE=cli"), 0) << errors;
}

TEST_F(ProgramTest, TheBuiltProgramEndsWithItsSectionHeaders)
{
    const std::string header = CommandOutput(std::string("readelf -h '") + ZUBSTUB_PROGRAM + "'");
    const long long start = readelfField(header, "Start of section headers");
    const long long count = readelfField(header, "Number of section headers");
    const long long size = readelfField(header, "Size of section headers");
    ASSERT_GT(start, 0) << header;
    // The section header table has to be the last thing in the file, so that its end, computed
    // from the header, is the file size: a table at 1000 with 30 entries of 64 bytes ends at 2920.
    // A finished setup has its script behind that point; the bare program has nothing there.
    EXPECT_EQ(start + count * size, static_cast<long long>(fs::file_size(ZUBSTUB_PROGRAM)));
    EXPECT_EQ(ReadAppendedData(ZUBSTUB_PROGRAM), "");
}

TEST_F(ProgramTest, SleepsInAWorker)
{
    const fs::path sleep = makeSetup("operations", "sleep.txt");
    EXPECT_EQ(run(sleep.string(), "s"), 0) << errors;
    EXPECT_EQ(run(sleep.string(), ""), 0) << errors;
    EXPECT_EQ(run(makeSetup("operations", "sleep-negative.txt").string(), "s"), 1);
    EXPECT_THAT(errors, HasSubstr("Runtime error in setup script:\n'-1' is not a number of milliseconds"));
    EXPECT_THAT(errors, HasSubstr("sleep-negative.txt, line 2"));
}

TEST_F(ProgramTest, AnswersFromTheMachinesRegistryAndProfileOnTwoWindows)
{
    const std::string machine = (folder_ / "machine").string();
    ASSERT_EQ(std::system((std::string("'") + ZUBMACHINE_PROGRAM + "' init '" + machine + "'").c_str()), 0);
    EXPECT_THAT(CommandOutput("grep -A4 'Windows NT\\\\CurrentVersion\\]' '" + machine + "/registry/HKEY_LOCAL_MACHINE.reg'"),
        testing::AllOf(HasSubstr("\"BuildLabEx\"=\"19041.1.amd64fre.vb_release.191206-1406\""), HasSubstr("\"RegisteredOwner\"=\"")));
    EXPECT_EQ(run(makeSetup("operations", "sysinfo.txt").string(), "s"), 0) << errors;

    const std::string windows7 = (folder_ / "windows7").string();
    ASSERT_EQ(std::system((std::string("'") + ZUBMACHINE_PROGRAM + "' init '" + windows7 + "' '" + ZV_SOURCE_DIR + "/setup/operations/tests/data/windows7-profile.txt'").c_str()), 0);
    const fs::path probe = makeSetup("operations", "sysinfo-windows7.txt");
    EXPECT_EQ(run(probe.string(), "s", "windows7"), 0) << errors;
    // The probe that passes on the windows7 machine has to fail on the default one; otherwise its
    // answers would not depend on the machine folder.
    EXPECT_EQ(run(probe.string(), "s"), 1);
}

TEST_F(ProgramTest, MakeSetupRefusesBadInputsAndLeavesTheOldOutputAlone)
{
    const std::string script = std::string(ZV_SOURCE_DIR) + "/setup/samples/demo.txt";
    const fs::path output = folder_ / "out" / "setup";
    fs::create_directories(output.parent_path());
    { std::ofstream(output) << "old"; }
    fs::create_directory(folder_ / "out" / "folder");
    const struct {
        std::string program;
        std::string data;
        std::string output;
        std::string message;
    } cases[] = {
        {ZUBSTUB_PROGRAM, (folder_ / "missing.txt").string(), output.string(), "cannot read the data file " + (folder_ / "missing.txt").string()},
        {(folder_ / "missing").string(), script, output.string(), "cannot read the program " + (folder_ / "missing").string()},
        {script, ZUBSTUB_PROGRAM, output.string(), script + " is not an ELF program"},
        {ZUBSTUB_PROGRAM, script, (folder_ / "out" / "folder").string(), (folder_ / "out" / "folder").string() + " is a folder"},
        {ZUBSTUB_PROGRAM, script, (folder_ / "nowhere" / "setup").string(), "no folder " + (folder_ / "nowhere").string()},
    };
    // Each case spoils one thing: a missing data file, a missing program, the two swapped, a
    // folder as output, and an output in a folder that does not exist. The message is compared
    // whole, so nothing else may be written to standard error.
    for (const auto& c : cases) {
        EXPECT_EQ(makeSetupFrom(c.program, c.data, c.output), 1) << c.message;
        EXPECT_EQ(errors, "make-setup: " + c.message + "\n");
    }
    EXPECT_THAT(folderEntries(folder_ / "out"), testing::ElementsAre("folder", "setup"));
    EXPECT_TRUE(fs::is_empty(folder_ / "out" / "folder"));
    std::ifstream old(output);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "old");
    EXPECT_FALSE(fs::exists(folder_ / "nowhere"));
}

TEST_F(ProgramTest, MakeSetupWritesARunnableSetupFromAProgramWithoutItsExecuteBits)
{
    const fs::path program = folder_ / "out" / "zubstub";
    fs::create_directory(program.parent_path());
    fs::copy_file(ZUBSTUB_PROGRAM, program);
    // No execute bit for anyone, so the copy could not be started itself; make-setup has to set
    // the bit on what it writes, even over an older file without one.
    fs::permissions(program, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    const fs::path setup = folder_ / "out" / "setup";
    { std::ofstream(setup) << "an older setup"; }
    ASSERT_EQ(makeSetupFrom(program.string(), std::string(ZV_SOURCE_DIR) + "/setup/samples/demo.txt", setup.string()), 0) << errors;
    EXPECT_NE(fs::status(setup).permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_THAT(folderEntries(folder_ / "out"), testing::ElementsAre("setup", "zubstub"));
    EXPECT_EQ(run(setup.string(), "s '/l=C:\\setup.log'"), 0) << errors;
    const std::string log = (folder_ / "machine" / "drives" / "C" / "setup.log").string();
    EXPECT_THAT(CommandOutput("iconv -f UTF-16LE -t UTF-8 '" + log + "'"), HasSubstr("    <vesk>\r\n    </vesk>\r\n"));
}

TEST_F(ProgramTest, NativeLoggingPreparesItsSetOnlyWhereItCan)
{
    const std::string machine = (folder_ / "machine").string();
    ASSERT_EQ(std::system((std::string("'") + ZUBMACHINE_PROGRAM + "' init '" + machine + "'").c_str()), 0);
    ASSERT_EQ(std::system(("mkdir -p '" + machine + "/drives/C/logs'").c_str()), 0);
    const fs::path setup = makeSetup("operations", "native-logging.txt");
    EXPECT_EQ(run(setup.string(), "s 'LOGS=C:\\logs\\acme'"), 0) << errors;
    EXPECT_EQ(CommandOutput("ls '" + machine + "/drives/C/logs'"),
        "acme.native.bitness.log\nacme.native.data.log\nacme.native.elements.log\nacme.native.seal\nacme.native.weight.log\n");
    EXPECT_EQ(CommandOutput("cat '" + machine + "/drives/C/logs/acme.native.elements.log' | wc -c"), "0\n");
    EXPECT_EQ(run(setup.string(), "s 'LOGS=Q:\\logs\\acme'"), 1);
    EXPECT_THAT(errors, HasSubstr("Delete Media Center is not available\nnative-logging.txt, line 3"));
}

TEST_F(ProgramTest, ANativeSetupChangesTheMachineAtApplyChanges)
{
    const fs::path setup = makeSetup("operations", "native-config.txt");
    // S: is the folder the setup lies in, so this log ends up beside it in folder_ and not on the
    // machine's drive C.
    ASSERT_EQ(run(setup.string(), "s '/l=S:\\setup.log'"), 0) << errors;
    const std::string machine = (folder_ / "machine").string();
    EXPECT_THAT(CommandOutput("grep -A3 'WOW6432Node\\\\Acme\\]' '" + machine + "/registry/HKEY_LOCAL_MACHINE.reg'"),
        testing::AllOf(HasSubstr("\"Path\"=\"C:\\\\Acme\"\n"), HasSubstr("\"Name\"=\"Acme Tools\"\n"), HasSubstr("\"Count\"=dword:00000003\n")));
    EXPECT_EQ(CommandOutput("iconv -f CP1252 -t UTF-8 '" + machine + "/drives/C/acme.ini'"), "[Main]\r\nMode=caf\xC3\xA9\r\n");
    EXPECT_EQ(CommandOutput("iconv -f UTF-16LE -t UTF-8 '" + (folder_ / "setup.log").string() + "' | grep NATIVE"),
        "      <NATIVE DELAYEDINSTALL>\r\n      </NATIVE DELAYEDINSTALL>\r\n");
    // The log names removals, not the writes that were made: three Delete Registry, for instance,
    // beside the three values checked above. The name of the user's folder is left to the shell's
    // wildcard.
    EXPECT_EQ(CommandOutput("cat '" + machine + "'/drives/C/Users/*/AppData/Local/R1/*.native.elements.log"),
        "Delete Registry\r\nDelete Registry\r\nDelete Registry\r\nRemove INI Entry\r\nDelete Environment\r\n");
}

TEST_F(ProgramTest, AFolderOnlySystemMayUseIsOpenedToTheUserBySetAccessControl)
{
    const std::string machine = (folder_ / "machine").string();
    const std::string tool = std::string("'") + ZUBMACHINE_PROGRAM + "' ";
    ASSERT_EQ(std::system((tool + "init '" + machine + "'").c_str()), 0);
    ASSERT_EQ(std::system(("mkdir -p '" + machine + "/drives/C/Locked'").c_str()), 0);
    const std::string user = "S-1-5-21-1000000000-2000000000-3000000000-1001";
    // The user owns the folder, but its one entry allows S-1-5-18, the System account, alone. In
    // Windows an owner may change the access list even when no entry names him, so the second
    // setup has a right to open the folder.
    ASSERT_EQ(std::system((tool + "security '" + machine + "' FILE 'C:\\Locked' 'O:" + user + "D:(A;OICI;0x10000000;;;S-1-5-18)'").c_str()), 0);
    // The refused write is counted and reported at the end with exit status 4 rather than 1, and
    // it must not leave even an empty a.txt.
    EXPECT_EQ(run(makeSetup("operations", "locked-write.txt").string(), "s '/l=C:\\setup.log'"), 4) << errors;
    EXPECT_EQ(errors, "Not every change was made: 1 failed: Access is denied: C:\\Locked\\a.txt: [Main] Mode=fast.\n");
    EXPECT_THAT(CommandOutput("iconv -f UTF-16LE -t UTF-8 '" + machine + "/drives/C/setup.log'"),
        HasSubstr("          < Access is denied  C:\\Locked\\a.txt: [Main] Mode=fast >"));
    EXPECT_FALSE(fs::exists(folder_ / "machine" / "drives" / "C" / "Locked" / "a.txt"));
    EXPECT_EQ(run(makeSetup("operations", "locked-grant.txt").string(), "s"), 0) << errors;
    EXPECT_EQ(CommandOutput("cat '" + machine + "/drives/C/Locked/a.txt'"), "[Main]\r\nMode=fast\r\n");
    EXPECT_EQ(CommandOutput(tool + "security '" + machine + "' FILE 'C:\\Locked'"),
        "O:" + user + "D:(A;OICI;0x10000000;;;S-1-5-18)(A;OICI;0x10000000;;;" + user + ")\n");
}


TEST_F(ProgramTest, InstallsFilesFromTheDataFolderBesideIt)
{
    const fs::path setup = makeSetup("operations", "install-files.txt");
    fs::copy(std::string(ZV_SOURCE_DIR) + "/setup/operations/tests/data/install-files-data", folder_ / "data", fs::copy_options::recursive);
    ASSERT_EQ(run(setup.string(), "s"), 0) << errors;
    const std::string drive = (folder_ / "machine" / "drives" / "C").string();
    EXPECT_EQ(CommandOutput("cd '" + drive + "/Program Files/Acme' && ls -R"), ".:\nbin\ndocs\n\n./bin:\nacme.exe\n\n./docs:\nlicence.txt\nreadme.txt\n");
    EXPECT_EQ(CommandOutput("cat '" + drive + "/Program Files/Common Files/Acme/acme-common.dll'"), "Common library\r\n");
    EXPECT_EQ(CommandOutput("cat '" + drive + "/ProgramData/Microsoft/Windows/Start Menu/Programs/Acme/Acme.lnk'"),
        "ZubstubShortcut=1\r\nTarget=C:\\Program Files\\Acme\\bin\\acme.exe\r\nArguments=\r\nWorkingFolder=C:\\Program Files\\Acme\\\r\n"
        "Description=Acme tools\r\nIconFile=\r\nIconIndex=0\r\nShowCommand=1\r\n");
    EXPECT_THAT(CommandOutput("grep -A1 'SharedDlls]' '" + (folder_ / "machine" / "registry" / "HKEY_LOCAL_MACHINE.reg").string() + "'"),
        HasSubstr("acme-common.dll\"=dword:00000001"));
}


TEST_F(ProgramTest, AnUninstallLeavesTheMachineAsTheInstallFoundIt)
{
    const std::string demo = std::string(ZV_SOURCE_DIR) + "/setup/operations/tests/data/uninstall-demo.sh";
    // The whole check lies in the shell script, which gets both programs and a folder to work in;
    // with standard error joined to its output, any message besides this one line fails the test.
    EXPECT_EQ(CommandOutput("'" + demo + "' '" + ZUBSTUB_PROGRAM + "' '" + ZUBMACHINE_PROGRAM + "' '" + (folder_ / "demo").string() + "' 2>&1"),
        "machine unchanged\n");
}

}

TEST_F(ProgramTest, ASetupFindsTheSupportFilesOfItsArchiveAndLeavesNoneBehind)
{
    const fs::path support = folder_ / "support";
    fs::create_directories(support);
    std::ofstream(support / "readme.txt") << "the readme\r\n";
    std::ofstream(support / "license.txt") << "the license\r\n";
    const fs::path archive = folder_ / "support.7z";
    ASSERT_EQ(CommandOutput("cd '" + support.string() + "' && 7zz a -bso0 -bsp0 '" + archive.string() + "' readme.txt license.txt 2>&1"), "");
    const fs::path setup = folder_ / "setup";
    // The quotes inside the third argument close and reopen those makeSetupFrom() puts round it,
    // so make-setup gets two arguments from it: the output and the archive that goes into the
    // setup.
    ASSERT_EQ(makeSetupFrom(ZUBSTUB_PROGRAM, std::string(ZV_SOURCE_DIR) + "/setup/operations/tests/data/support-probe.txt",
                  setup.string() + "' '" + archive.string()),
        0)
        << errors;
    ASSERT_EQ(run(setup.string(), "s '/l=C:\\setup.log'"), 0) << errors;
    const fs::path machine = folder_ / "machine";
    EXPECT_EQ(CommandOutput("7zz e -so '" + (machine / "drives/C/out/probe.7z").string() + "' license.txt"), "the license\r\n");
    const std::string log = CommandOutput("iconv -f UTF-16LE -t UTF-8 '" + (machine / "drives/C/setup.log").string() + "'");
    EXPECT_THAT(log, HasSubstr("    </GlobalLists>\r\n    <ResourcePath>\r\n    </ResourcePath>\r\n    <ExtractArchive>\r\n    </ExtractArchive>\r\n"));
    // Prints whatever lies below a Temp folder or is called DIRAD; an empty answer means the run
    // took its temporary folders away.
    EXPECT_EQ(CommandOutput("cd '" + (machine / "drives/C/Users").string() + "' && find . -path '*Temp/*' -o -name DIRAD"), "");
}

// A setup whose archive is damaged (a member that fails its check, or an archive cut short)
// stops before its script with exit 2 and leaves no support or engine folder behind.
TEST_F(ProgramTest, ASetupWithADamagedArchiveStopsBeforeItsScriptAndLeavesNothing)
{
    const fs::path support = folder_ / "support";
    fs::create_directories(support);
    std::ofstream(support / "readme.txt") << "the readme\r\n";
    std::ofstream(support / "license.txt") << "the license\r\n";
    const fs::path archive = folder_ / "support.7z";
    // Level 0 stores the members uncompressed, so the text of license.txt can be found and changed
    // in the bytes of the finished setup.
    ASSERT_EQ(CommandOutput("cd '" + support.string() + "' && 7zz a -bso0 -bsp0 -mx=0 '" + archive.string() + "' readme.txt license.txt 2>&1"), "");
    const fs::path setup = folder_ / "setup";
    ASSERT_EQ(makeSetupFrom(ZUBSTUB_PROGRAM, std::string(ZV_SOURCE_DIR) + "/setup/operations/tests/data/support-probe.txt",
                  setup.string() + "' '" + archive.string()),
        0)
        << errors;
    std::string whole;
    {
        std::ifstream in(setup, std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t license = whole.find("the license");
    ASSERT_NE(license, std::string::npos);
    std::string flipped = whole;
    // Same length, other content: the archive's structure stays readable and just the checksum of
    // this member is wrong.
    flipped[license] = 'T';
    std::string cut = whole.substr(0, whole.size() - 20);
    for (const std::string* damaged : {&flipped, &cut}) {
        // Truncating the file in place keeps its execute bits, so the damaged setup can still be
        // started.
        std::ofstream(setup, std::ios::binary | std::ios::trunc) << *damaged;
        EXPECT_EQ(run(setup.string(), "s '/l=C:\\setup.log'"), 2) << errors;
        EXPECT_THAT(errors, HasSubstr("the setup archive cannot be extracted"));
        const fs::path machine = folder_ / "machine";
        EXPECT_FALSE(fs::exists(machine / "drives/C/out/probe.7z"));
        EXPECT_EQ(CommandOutput("cd '" + (machine / "drives/C/Users").string() + "' && find . -path '*Temp/*' -o -name DIRAD"), "");
        EXPECT_TRUE(fs::is_empty(machine / "meta" / "staging"));
    }
}

TEST_F(ProgramTest, TheExtractionWorkerAnswersWithoutAJobOrAnArchive)
{
    // Three stages of the worker: no job named and a job file that does not exist both end in 1,
    // while a job that is there but names a missing archive ends in 2.
    EXPECT_EQ(run(ZUBSTUB_PROGRAM, "OutOfProcessExtract"), 1);
    EXPECT_EQ(run(ZUBSTUB_PROGRAM, "OutOfProcessExtract 'C:\\no-job'"), 1);
    const fs::path job = folder_ / "machine" / "drives" / "C" / "job";
    fs::create_directories(job.parent_path());
    std::ofstream(job) << "C:\\missing.7z\r\n\r\nC:\\out\\\r\nTRUE\r\nTRUE\r\n";
    EXPECT_EQ(run(ZUBSTUB_PROGRAM, "OutOfProcessExtract 'C:\\job'"), 2);
}

TEST_F(ProgramTest, RunsAProgramBesideItAndProbesItsExitCode)
{
    const fs::path setup = makeSetup("operations", "run-tool.txt");
    // The tool is a text file whose first line marks it as a program and whose exit line sets the
    // status. The script passes with 5 and the same script fails with 4, which shows that the
    // status is really read.
    std::ofstream(folder_ / "tool.zp", std::ios::binary) << "#zubprogram\r\nexit 5\r\n";
    EXPECT_EQ(run(setup.string(), "s"), 0) << errors;
    std::ofstream(folder_ / "tool.zp", std::ios::binary) << "#zubprogram\r\nexit 4\r\n";
    EXPECT_EQ(run(setup.string(), "s"), 1);
}

TEST_F(ProgramTest, AWebMediaBlockIsDownloadedOverTlsCheckedAndInstalled)
{
    LoopbackHttpServer::Options options;
    options.certificate = TestCertificates() / "server.pem";
    options.key = TestCertificates() / "server.key";
    LoopbackHttpServer server(options);
    const std::string archive = SevenZipArchive({{"docs/ra.txt", "read me"}});
    server.serve("/docs.7zip", SignedBytes(archive, {"acme"}));
    const fs::path setup = makeSetup("operations", "web-media.txt");
    // The machine folder is given the test root as trusted before the setup runs, since no machine
    // knows a test certificate by itself.
    const std::string trust = "trust '" + (folder_ / "machine").string() + "' '" + (TestCertificates() / "root.pem").string() + "'";
    ASSERT_EQ(run(zvZubmachineProgram, trust), 0) << errors;
    EXPECT_EQ(run(setup.string(), "s 'URL=" + server.url("/docs.7zip") + "'"), 0) << errors;
    std::vector<fs::path> found;
    // Searched over all drives, because the test does not fix where the download is unpacked, just
    // that there is one copy and that it keeps its docs folder below the one named by the GUID.
    for (const auto& entry : fs::recursive_directory_iterator(folder_ / "machine" / "drives")) {
        if (entry.path().filename() == "ra.txt")
            found.push_back(entry.path());
    }
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].parent_path().filename(), "docs");
    EXPECT_EQ(found[0].parent_path().parent_path().filename(), "{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}");

    // Same address, now without the signature. The second machine gets the same trust but nothing
    // from the first download, so the missing signature is the difference that makes the run fail.
    server.serve("/docs.7zip", archive);
    const std::string trustAgain = "trust '" + (folder_ / "unsigned").string() + "' '" + (TestCertificates() / "root.pem").string() + "'";
    ASSERT_EQ(run(zvZubmachineProgram, trustAgain, "unsigned"), 0) << errors;
    EXPECT_EQ(run(setup.string(), "s 'URL=" + server.url("/docs.7zip") + "'", "unsigned"), 1);
    EXPECT_THAT(errors, HasSubstr("Unable to download installation data from the web"));
}

TEST_F(ProgramTest, AnInstallerPackageInstallsAndASecondSetupRemovesIt)
{
    fs::create_directories(folder_ / "data");
    const std::string build = "cd '" + std::string(ZV_SOURCE_DIR) + "/setup/operations/tests/data/msi' && wixl -o '" + (folder_ / "data" / "App.msi").string()
        + "' app.wxs";
    ASSERT_EQ(std::system(build.c_str()), 0);
    const std::string hive = (folder_ / "machine" / "registry" / "HKEY_LOCAL_MACHINE.reg").string();
    const std::string uninstallEntry = "Uninstall\\{11111111-2222-3333-4444-555555555555}]";
    EXPECT_EQ(run(makeSetup("operations", "msi-install.txt").string(), "s"), 0) << errors;
    EXPECT_THAT(CommandOutput("grep -F '" + uninstallEntry + "' '" + hive + "'"), HasSubstr(uninstallEntry));
    // Runs on the same machine, so it finds what the first setup registered; the key then has to
    // be gone from the hive.
    EXPECT_EQ(run(makeSetup("operations", "msi-remove.txt").string(), "s"), 0) << errors;
    EXPECT_EQ(CommandOutput("grep -F '" + uninstallEntry + "' '" + hive + "'"), "");
}
