/*
 * Runs the archive wrapper against a real 7zz on a simulated machine whose drives are host
 * folders. A test packs host files into an archive at a machine path, calls the wrapper with
 * machine paths, and then compares the host side: extracted bytes, leftover staging entries and
 * lines of the setup log. Two hooks steer the 7-Zip runs: the fault hook can answer a run with an
 * exit code in place of running it, and the child hook is told the process id of a started child.
 * Both outlive a test body, so the fixture clears them in its teardown. The later tests cover the
 * job file that hands an extraction to a worker process, and the progress text.
 */
#include "setup/engine/EngineState.h"
#include "setup/engine/tests/SetupLogLines.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/operations/ArchiveCommands.h"
#include "setup/operations/ArchiveJob.h"
#include "setup/operations/ArchiveWrapper.h"
#include "setup/operations/SevenZipProcess.h"
#include "setup/operations/tests/OperationsFixture.h"
#include "setup/operations/tests/ShellQuoting.h"
#include "testsupport/CommandOutput.h"

#include <gmock/gmock.h>

#include <fstream>
#include <random>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The built setup program (ZUBSTUB_PROGRAM).
extern const char* const zvZubstubProgram;

namespace {

namespace fs = std::filesystem;

// Codec switches expected for level 4, compared as whole text, so the order of the words and the
// trailing space matter. The level 3 case reuses the tail from "-m1mf" on, because the two levels
// differ in the dictionary switch: -m1d=26 here, -m1d=25 there.
const std::string Level4Base = "-ms=on -mhc=on -m0=BCJ2 -m1=LZMA2 -m1d=26 -m1mf=bt4 -m1fb=64 -m2=LZMA2 -m2d=20 -m2mf=bt4 -m2fb=64 "
                               "-m3=LZMA2 -m3d=20 -m3mf=bt4 -m3fb=64 -mb0:1 -mb0s1:2 -mb0s2:3 ";

// A sha256sum output line starts with the digest as 64 hex digits, followed by the file name.
// Cutting the name off lets files in different folders be compared.
std::string sha256Of(const fs::path& file)
{
    return CommandOutput("sha256sum " + ShellQuoted(file)).substr(0, 64);
}

// Every file below a host folder, relative, sorted.
std::vector<std::string> filesBelow(const fs::path& folder)
{
    std::vector<std::string> files;
    std::error_code error;
    // The error_code forms do not throw: a missing folder gives the end iterator at once and so an
    // empty list. Folders are listed as well as files, so an empty result also proves that no
    // empty folder was left behind.
    for (auto it = fs::recursive_directory_iterator(folder, error); it != fs::recursive_directory_iterator(); it.increment(error))
        files.push_back(fs::relative(it->path(), folder).generic_string());
    // Directory iteration has no defined order, and the ElementsAre checks need a fixed one.
    std::sort(files.begin(), files.end());
    return files;
}

// The same size and seed give the same bytes on each call, since the mt19937 sequence is fixed by
// the C++ standard. The damaged data test relies on this to find the content of data.bin again
// inside an archive.
std::string randomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(generator() & 0xFF);
    return bytes;
}

class ArchiveWrapperTest : public NativeWorkerFixture {
protected:

    void TearDown() override
    {
        // Hooks set by the tests capture locals of the test body by reference. They must be gone
        // before another test runs 7-Zip, or they would write to variables that no longer exist.
        SetSevenZipFaultHook({});
        SetSevenZipChildHook({});
        SetArchiveWorkerProcess(false);
        NativeWorkerFixture::TearDown();
    }

    // The file need not exist yet, as packWith7zz asks for the place of an archive it is about to
    // make. The result of locate is dereferenced unchecked, so the path must be one the machine
    // can place.
    fs::path host(const std::string& machinePath) const { return TheMachine().locate(machinePath)->host; }

    // Host files to pack: two texts in "docs" and a random file, in scratch()/source.
    fs::path writeSource() const
    {
        // Calling this again writes the same contents, so a test may call it after packing to get
        // the folder back. The repeated letter compresses well and the random bytes hardly at all;
        // both kinds of data pass through the archive.
        const fs::path source = scratch() / "source";
        writeHostFile(source / "docs" / "readme.txt", "read me\r\n");
        writeHostFile(source / "docs" / "notes.txt", std::string(50000, 'n'));
        writeHostFile(source / "data.bin", randomBytes(100000, 7));
        return source;
    }

    // An archive made by 7zz from the source folder's contents, at a machine path.
    void packWith7zz(const std::string& machinePath, const std::string& switches) const
    {
        // 7zz runs inside the source folder so that the members are named "docs/readme.txt",
        // "docs/notes.txt" and "data.bin", without a host path in front.
        const fs::path source = writeSource();
        fs::create_directories(host(machinePath).parent_path());
        const std::string output = CommandOutput("cd " + ShellQuoted(source) + " && 7zz a -bso0 -bsp0 " + switches + " " + ShellQuoted(host(machinePath))
            + " docs data.bin 2>&1");
        // A failed ASSERT leaves this helper but not the test that called it; the test goes on and
        // fails at its own checks. The output of 7zz is shown as the cause.
        ASSERT_TRUE(fs::exists(host(machinePath))) << output;
    }

    // Host folder where an extraction keeps its intermediate files. The tests expect it to be
    // empty after success and after failure alike.
    std::vector<std::string> staging() const { return filesBelow(root() / "meta" / "staging"); }

    // The lines of the setup log C:\setup.log that the tests asking for it write.
    std::vector<std::string> logLines() const { return SetupLogLinesOf(readHostFile(drive() / "setup.log")); }
};

// The thread count depends on both level and processors: with 8 processors level 1 gets -mmt=8,
// level 3 gets 3 and level 4 gets 2, while level 0 turns threading off.
TEST_F(ArchiveWrapperTest, CompressionSwitchesByLevelAndProcessors)
{
    struct Case {
        int processors;
        const char* level;
        bool encrypted;
        std::string switches;
    };
    const Case cases[] = {
        {1, "0", false, "-ssw -mhe=off -mmt=off -ms=off -mhc=off -m0=None -m0=Copy "},
        {8, "4", true, "-ssw -mhe=on -mmt=2 " + Level4Base},
        {2, "3", false, "-ssw -mhe=off -mmt=2 -ms=on -mhc=on -m0=BCJ2 -m1=LZMA2 -m1d=25 " + Level4Base.substr(Level4Base.find("-m1mf"))},
        {8, "1", false, "-ssw -mhe=off -mmt=8 -ms=on -mhc=on -m0=BCJ2 -m1=LZMA2 -m1d=23 -m1mf=hc4 -m1fb=64 "},
    };
    for (const Case& c : cases) {
        // GetCompressionSwitches takes no processor count; it comes from the machine, so the
        // machine is opened anew for each case.
        openMachine("Machine.Processors=" + std::to_string(c.processors) + "\n");
        EXPECT_EQ(GetCompressionSwitches(c.level, c.encrypted), c.switches) << c.level;
    }
    openMachine("Machine.Processors=8\n");
    // The table has level 3 on two processors with -mmt=2; on eight it stops at 3.
    EXPECT_THAT(GetCompressionSwitches("3", false), HasSubstr("-mmt=3 "));
    // An unknown level and an empty one both act as level 4.
    EXPECT_EQ(GetCompressionSwitches("9", true), GetCompressionSwitches("4", true));
    EXPECT_EQ(GetCompressionSwitches("", false), GetCompressionSwitches("4", false));
}

// The hook fails each attempt, so the recorded calls show the whole chain of retries instead of
// ending at the first success.
TEST_F(ArchiveWrapperTest, AnOutOfMemoryCreationRetriesWithWeakerSwitches)
{
    std::vector<std::string> calls;
    // The arguments arrive as separate words. The compression words are joined again, each with a
    // space after it, because that is the form GetCompressionSwitches returns and the comparison
    // below needs.
    SetSevenZipFaultHook([&](const std::vector<std::string>& arguments) -> std::optional<int> {
        std::string switches;
        for (const std::string& word : arguments) {
            if (word.starts_with("-ss") || word.starts_with("-m"))
                switches += word + " ";
        }
        // The encrypted and the plain form are both tried, since a case may start from either; the
        // level is recorded once whichever of them matches.
        for (const char* level : {"0", "1", "2", "3", "4"}) {
            if (switches == GetCompressionSwitches(level, true) || switches == GetCompressionSwitches(level, false))
                calls.push_back(level);
        }
        if (switches == "-mx=9 ")
            calls.push_back("other");
        // Exit code 8 is how 7-Zip reports that it ran out of memory.
        return 8;
    });
    // There are at most three retries. Level 4 steps down to 3, 2 and 1. Level 2 goes to 1 and 0
    // and then tries 1 once more. Switches that match no level, such as "-mx=9 ", have no weaker
    // form and are run once.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {GetCompressionSwitches("4", true), {"4", "3", "2", "1"}},
        {GetCompressionSwitches("2", false), {"2", "1", "0", "1"}},
        {"-mx=9 ", {"other"}},
    };
    for (const auto& [switches, levels] : cases) {
        // The hook holds a reference to this list, so it is emptied in place before the next case.
        calls.clear();
        std::string error;
        std::vector<std::string> none;
        EXPECT_FALSE(CreateArchiveFiles("C:\\a.7z", "", switches, 0, 0, error, &none, &none));
        EXPECT_EQ(error, "#1018");
        EXPECT_EQ(calls, levels) << switches;
    }
}

TEST_F(ArchiveWrapperTest, DuplicateNamesKeepTheirLastSpelling)
{
    // The first and the third name differ in case alone and count as one file. The later one
    // stays, at its own position, which is why "x" comes first in the result.
    std::vector<std::string> names = {"C:\\a\\B.txt", "x", "c:\\A\\b.TXT"};
    DropDuplicateFileNames(&names);
    EXPECT_THAT(names, ElementsAre("x", "c:\\A\\b.TXT"));
    // A null list is accepted and does nothing.
    DropDuplicateFileNames(nullptr);
}

TEST_F(ArchiveWrapperTest, AnEncryptedArchiveIsExtractedByteForByteAndAWrongPasswordWritesNothing)
{
    // With -mhe=on the headers are encrypted too, so a wrong password already fails at opening the
    // archive, before a member name can be read.
    packWith7zz("C:\\media\\setup.7z", "-psecret -mhe=on");
    const fs::path source = scratch() / "source";
    // Starts with text in it to show that a successful extraction clears the error.
    std::string error = "stale";
    ASSERT_TRUE(ExtractArchiveFiles("C:\\media\\setup.7z", "secret", "C:\\out", true, true, error, nullptr)) << error;
    EXPECT_EQ(error, "");
    for (const char* file : {"docs/readme.txt", "docs/notes.txt", "data.bin"})
        EXPECT_EQ(sha256Of(host("C:\\out") / file), sha256Of(source / file)) << file;
    // Machine paths ignore case, although the host files below them were written with lower case
    // names.
    EXPECT_EQ(ReadFileContents("C:\\OUT\\DOCS\\README.TXT"), "read me\r\n");

    EXPECT_FALSE(ExtractArchiveFiles("C:\\media\\setup.7z", "wrong", "C:\\wrong", true, true, error, nullptr));
    EXPECT_EQ(error, ArchiveCannotBeOpened);
    // Not even the destination folder is created for an archive that cannot be opened.
    EXPECT_FALSE(IsExistingDirectory("C:\\wrong"));
    EXPECT_THAT(staging(), ElementsAre());
}

TEST_F(ArchiveWrapperTest, ArchivesThatCannotBeOpenedWriteNothing)
{
    packWith7zz("C:\\media\\good.7z", "");
    packWith7zz("C:\\media\\hidden.7z", "-psecret -mhe=on");
    const std::string good = ReadFileContents("C:\\media\\good.7z").value();
    // A 7z archive keeps its member headers at the end, and the start of the file points to them.
    // Half of the file therefore has no headers to read, unlike the damage in the next test.
    WriteFileContents("C:\\media\\truncated.7z", good.substr(0, good.size() / 2));
    WriteFileContents("C:\\media\\text.7z", "this is no archive\r\n");
    for (const char* archive : {"C:\\media\\missing.7z", "C:\\media\\truncated.7z", "C:\\media\\text.7z", "C:\\media\\hidden.7z"}) {
        std::string error;
        EXPECT_FALSE(ExtractArchiveFiles(archive, "", "C:\\out", true, true, error, nullptr)) << archive;
        EXPECT_EQ(error, ArchiveCannotBeOpened) << archive;
        EXPECT_FALSE(IsExistingDirectory("C:\\out")) << archive;
        EXPECT_THAT(staging(), ElementsAre()) << archive;
    }
    // The stale entry shows that a failed listing empties the list it was given. The other output
    // lists may be null.
    std::vector<std::string> names = {"stale"};
    std::string error;
    EXPECT_FALSE(ListArchiveFiles("C:\\media\\hidden.7z", "", error, &names, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(error, ArchiveCannotBeOpened);
    EXPECT_THAT(names, ElementsAre());
}

// Headers that read well over damaged data: one member fails its check, or the compressed
// stream ends early. The extraction fails and none of the members, good ones included, is
// written.
TEST_F(ArchiveWrapperTest, DamagedMemberDataFailsTheExtractionAndWritesNothing)
{
    // Stored without compression, the bytes of data.bin appear unchanged in the archive and can be
    // searched for.
    packWith7zz("C:\\media\\stored.7z", "-mx=0");
    std::string flipped = ReadFileContents("C:\\media\\stored.7z").value();
    // Sixteen bytes from the middle of data.bin are enough to find its data, well away from the
    // headers.
    const std::size_t inData = flipped.find(randomBytes(100000, 7).substr(50000, 16));
    ASSERT_NE(inData, std::string::npos);
    // XOR with a nonzero value is certain to change the byte. The headers stay intact, so the
    // archive opens and the fault shows up at the member's CRC.
    flipped[inData] = static_cast<char>(flipped[inData] ^ 0x5A);
    WriteFileContents("C:\\media\\flipped.7z", flipped);
    const fs::path source = writeSource();
    CommandOutput("tar -C " + ShellQuoted(source) + " -czf " + ShellQuoted(host("C:\\media") / "whole.tgz") + " docs data.bin");
    const std::string whole = ReadFileContents("C:\\media\\whole.tgz").value();
    // Three quarters of the gzip stream still unpack in part, so the run has produced data by the
    // time the early end is noticed.
    WriteFileContents("C:\\media\\short.tgz", whole.substr(0, whole.size() * 3 / 4));
    SetSetupLogPath("C:\\setup.log");
    // For the flipped archive the whole message is expected; for the short one it is enough that a
    // line names the archive by its machine path.
    const struct {
        const char* archive;
        const char* said;
    } cases[] = {
        {"C:\\media\\flipped.7z", "C:\\media\\flipped.7z: ERROR: CRC Failed : data.bin"},
        {"C:\\media\\short.tgz", "C:\\media\\short.tgz: "},
    };
    for (const auto& each : cases) {
        std::string error;
        EXPECT_FALSE(ExtractArchiveFiles(each.archive, "", "C:\\out", true, true, error, nullptr)) << each.archive;
        EXPECT_NE(error, "") << each.archive;
        EXPECT_FALSE(IsExistingDirectory("C:\\out")) << each.archive;
        EXPECT_THAT(staging(), ElementsAre()) << each.archive;
        // The log says what 7-Zip found wrong, without host paths.
        EXPECT_THAT(logLines(), Contains(testing::AllOf(HasSubstr(each.said), Not(HasSubstr(root().string()))))) << each.archive;
    }
}

TEST_F(ArchiveWrapperTest, MembersThatWouldLeaveTheDestinationRefuseTheArchiveAndAreNamed)
{
    fs::create_directories(host("C:\\media"));
    SetSetupLogPath("C:\\setup.log");
    // Creates the log file before the loop takes its first listing of the drives. Otherwise the
    // log itself would appear as a new file and break the comparison.
    WriteSetupLog("start");
    const struct {
        const char* member;
        const char* reason;
    } cases[] = {
        {"../evil.txt", "it climbs out of its destination"},
        {"/abs.txt", "its path is absolute or names a share"},
        {"c:/drive.txt", "its path names a drive"},
        {"docs/CON.txt", "it names the device CON.txt"},
    };
    for (const auto& each : cases) {
        const fs::path zip = host("C:\\media") / "evil.zip";
        // The harmless good.txt is packed first, so an extraction that wrote members until it met
        // the bad one would leave it behind. Mode 'w' replaces the archive of the previous case.
        const std::string made = CommandOutput("python3 -c \"import zipfile,sys; z=zipfile.ZipFile(sys.argv[1],'w'); z.writestr('good.txt','g'); "
                                               "z.writestr(sys.argv[2],'x'); z.close()\" "
            + ShellQuoted(zip) + " '" + each.member + "' 2>&1");
        ASSERT_EQ(made, "");
        // Listing the drives before and after shows that neither good.txt nor the folders of
        // C:\dest\inner were created.
        const std::vector<std::string> drives = filesBelow(root() / "drives");
        std::string error;
        EXPECT_FALSE(ExtractArchiveFiles("C:\\media\\evil.zip", "", "C:\\dest\\inner", true, true, error, nullptr)) << each.member;
        EXPECT_EQ(error, "#1020") << each.member;
        EXPECT_EQ(filesBelow(root() / "drives"), drives) << each.member;
        EXPECT_FALSE(fs::exists(root() / "evil.txt"));
        EXPECT_THAT(staging(), ElementsAre());
        EXPECT_THAT(logLines(), Contains(std::string("        < C:\\media\\evil.zip: the member \"") + each.member + "\" is refused: " + each.reason + " >"));
    }
    // A link is refused as well.
    const fs::path links = scratch() / "links";
    writeHostFile(links / "target.txt", "t");
    // The target is a sibling packed in the same archive, so the member is refused for being a
    // link and not for where it leads.
    fs::create_symlink("target.txt", links / "link");
    CommandOutput("tar cf " + ShellQuoted(host("C:\\media") / "link.tar") + " -C " + ShellQuoted(links) + " link target.txt");
    std::string error;
    EXPECT_FALSE(ExtractArchiveFiles("C:\\media\\link.tar", "", "C:\\dest", true, true, error, nullptr));
    EXPECT_EQ(error, "#1020");
    EXPECT_THAT(logLines(), Contains("        < C:\\media\\link.tar: the member \"link\" is refused: it is a link >"));
}

TEST_F(ArchiveWrapperTest, ExistingFilesFollowTheOverwriteAnswerAndTheMachineRules)
{
    packWith7zz("C:\\media\\setup.7z", "");
    CreateDirectoryTree("C:\\out\\docs");
    WriteFileContents("C:\\out\\docs\\readme.txt", "mine");
    std::string error;
    // The fifth argument is the overwrite answer. With false the existing file keeps its text and
    // the extraction still counts as a success.
    EXPECT_TRUE(ExtractArchiveFiles("C:\\media\\setup.7z", "", "C:\\out", true, false, error, nullptr)) << error;
    EXPECT_EQ(ReadFileContents("C:\\out\\docs\\readme.txt"), "mine");
    EXPECT_TRUE(ExtractArchiveFiles("C:\\media\\setup.7z", "", "C:\\out", true, true, error, nullptr)) << error;
    EXPECT_EQ(ReadFileContents("C:\\out\\docs\\readme.txt"), "read me\r\n");

    // The overwrite answer does not lift the read-only attribute: replacing the file fails with
    // the Windows code 5, access denied.
    SetFileAttributes("C:\\out\\docs\\readme.txt", FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(ExtractArchiveFiles("C:\\media\\setup.7z", "", "C:\\out", true, true, error, nullptr));
    EXPECT_EQ(error, "#5");

    // Without paths every member lands in the destination by its name; only the items asked for.
    const std::vector<std::string> items = {"docs/readme.txt", "data.bin"};
    EXPECT_TRUE(ExtractArchiveFiles("C:\\media\\setup.7z", "", "C:\\flat", false, true, error, &items)) << error;
    EXPECT_THAT(filesBelow(host("C:\\flat")), ElementsAre("data.bin", "readme.txt"));
    EXPECT_THAT(staging(), ElementsAre());
}

TEST_F(ArchiveWrapperTest, ThePasswordNeverAppearsOnACommandLineOrInAFile)
{
    packWith7zz("C:\\media\\setup.7z", "-pTopSecret42 -mhe=on");
    std::vector<std::string> commandLines;
    SetSevenZipChildHook([&](int processId) {
        // Linux separates the arguments in cmdline with null characters; they become spaces so
        // that the line reads as text.
        std::ifstream in("/proc/" + std::to_string(processId) + "/cmdline", std::ios::binary);
        std::string text(std::istreambuf_iterator<char>(in), {});
        std::replace(text.begin(), text.end(), '\0', ' ');
        commandLines.push_back(text);
    });
    // Both attempts run out of memory: the extraction goes to a worker process.
    SetSevenZipFaultHook([](const std::vector<std::string>& arguments) -> std::optional<int> {
        // Only the extract command "x" is answered here. An empty result lets other commands, such
        // as a listing, run for real.
        return arguments.front() == "x" ? std::optional<int>(8) : std::nullopt;
    });
    // The worker is started from programPath, which is a machine path, so the folder of the built
    // program is mounted as a drive. The fault hook lives in this process and does not reach the
    // worker, where the extraction can therefore succeed.
    TheMachine().mount('S', fs::path(zvZubstubProgram).parent_path());
    TheEngineState().programPath = "S:\\" + fs::path(zvZubstubProgram).filename().string();
    std::string error;
    EXPECT_TRUE(ExtractArchiveFiles("C:\\media\\setup.7z", "TopSecret42", "C:\\out", true, true, error, nullptr)) << error;
    EXPECT_EQ(sha256Of(host("C:\\out") / "data.bin"), sha256Of(scratch() / "source" / "data.bin"));
    // Without a recorded command line the loop below would check nothing and pass.
    ASSERT_FALSE(commandLines.empty());
    for (const std::string& line : commandLines) {
        EXPECT_THAT(line, HasSubstr("setup.7z"));
        EXPECT_THAT(line, Not(HasSubstr("TopSecret42")));
    }
    // grep -l prints the names of matching files, so empty output means that no file below the
    // machine's root holds the password. The empty TEMP folder shows that the job files were
    // removed too.
    EXPECT_EQ(CommandOutput("grep -rl TopSecret42 " + ShellQuoted(root())), "");
    EXPECT_THAT(filesBelow(host(TheMachine().environmentValue("TEMP"))), ElementsAre());
}

TEST_F(ArchiveWrapperTest, TheJobFileAndTheWorkersAnswers)
{
    // The job holds five lines after a byte order mark: the archive, an empty line, the
    // destination with a backslash added, and the two answers. The wanted items go to a second
    // file, named like the job with "items" appended.
    const std::string job = WriteExtractionJob("C:\\media\\setup.7z", "C:\\out", true, true, {"a.txt", "b\\c.txt"});
    const std::string text = ReadFileContents(job).value();
    EXPECT_EQ(text, "\xEF\xBB\xBF" "C:\\media\\setup.7z\r\n\r\nC:\\out\\\r\nTRUE\r\nTRUE\r\n");
    EXPECT_EQ(ReadFileContents(job + "items"), "a.txt\r\nb\\c.txt\r\n");
    // The archive has not been made yet. The worker reports that through its exit code and leaves
    // the job as it was.
    EXPECT_EQ(RunExtractionWorker(job, ""), ExtractionWorkerExit::NoArchive);
    EXPECT_EQ(ReadFileContents(job), text);

    EXPECT_EQ(RunExtractionWorker("C:\\missing-job", ""), ExtractionWorkerExit::NoJob);
    // An empty file, a lone byte order mark and a job with four of its five lines are refused, and
    // the file is not written to.
    for (const char* damaged : {"", "\xEF\xBB\xBF", "C:\\media\\setup.7z\r\n\r\nC:\\out\\\r\nTRUE\r\n"}) {
        WriteFileContents("C:\\job", damaged);
        EXPECT_EQ(RunExtractionWorker("C:\\job", ""), ExtractionWorkerExit::NoJob);
        EXPECT_EQ(ReadFileContents("C:\\job"), damaged);
    }

    // Inside the worker two out-of-memory answers end the job; no further worker starts.
    packWith7zz("C:\\media\\setup.7z", "");
    SetSevenZipFaultHook([](const std::vector<std::string>& arguments) -> std::optional<int> {
        return arguments.front() == "x" ? std::optional<int>(8) : std::nullopt;
    });
    // No program exists at this path, so a further worker could not be started from here.
    TheEngineState().programPath = "C:\\no-such-program.exe";
    WriteFileContents("C:\\job", "C:\\media\\setup.7z\r\n\r\nC:\\out\\\r\nTRUE\r\nTRUE\r\n");
    // Done means that the job was carried out, not that the extraction succeeded. The outcome
    // replaces the text of the job file, here the out-of-memory error. The job was also accepted
    // without a byte order mark.
    EXPECT_EQ(RunExtractionWorker("C:\\job", ""), ExtractionWorkerExit::Done);
    EXPECT_EQ(ReadFileContents("C:\\job"), "\xEF\xBB\xBF#1018\r\n");
}

TEST(ArchiveProgressText, PercentsOfBytes)
{
    // The percentage is rounded down, raised by one and held at 100: 500 of 2000 is 25 and shows
    // 26, 999 of 1000 is 99 and shows 100, and 1000 of 1000 stays at 100. The name is shown
    // without its folder, and only when the last argument asks for it.
    const std::tuple<std::uint64_t, std::uint64_t, std::string> cases[] = {
        {0, 1000, "data.bin, 1% complete"},
        {500, 2000, "data.bin, 26% complete"},
        {999, 1000, "data.bin, 100% complete"},
        {1000, 1000, "data.bin, 100% complete"},
    };
    for (const auto& [done, total, text] : cases)
        EXPECT_EQ(ArchiveProgressText("media/data.bin", done, total, true), text);
    EXPECT_EQ(ArchiveProgressText("data.bin", 500, 2000, false), "26% complete");
}

}
