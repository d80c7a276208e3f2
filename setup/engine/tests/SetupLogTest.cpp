/*
 * Checks the bytes of the setup log: encoding, line ends, truncation, run headers, whole lines
 * under concurrent writers, and the indentation of stages. The log's path and state belong to the
 * process, so the fixture resets them around each test, and a test sets a path before it expects
 * any output. Results are read from the host's disk and compared as raw bytes, which shows
 * encoding mistakes that a decoded comparison could hide.
 */
#include "setup/engine/SetupLog.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/tests/MachineFixture.h"

#include <gmock/gmock.h>

#include <set>
#include <thread>

namespace {

// The UTF-16LE bytes of an ASCII text, widened by hand.
std::string wide(const std::string& ascii)
{
    std::string bytes;
    for (char c : ascii) {
        // UTF-16LE puts the low byte first, and the high byte is zero only for characters that fit
        // in one byte, hence the limit to ASCII.
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

class SetupLogTest : public MachineFixture {
protected:
    void SetUp() override
    {
        MachineFixture::SetUp();
        ResetSetupLog();
    }
    void TearDown() override
    {
        // The log is reset before the machine goes away, so that no log state still refers to a
        // drive of the finished test.
        ResetSetupLog();
        MachineFixture::TearDown();
    }
    std::string logBytes(const std::string& name = "setup.log") { return readHostFile(drive() / name); }
};

TEST_F(SetupLogTest, LinesAreUtf16WithoutAByteOrderMarkAndTheFirstWriteTruncates)
{
    ASSERT_TRUE(WriteFileContents("C:\\setup.log", "an earlier run"));
    WriteSetupLog("ignored: no path yet");
    SetSetupLogPath("C:\\setup.log");
    WriteSetupLog("<Varnoset>");
    WriteSetupLog("\xC3\xA9\xF0\x9D\x84\x9E"); // é and the G clef
    // U+00E9 becomes E9 00. The clef, U+1D11E, needs the surrogate pair D834 DD1E, which is 34 D8
    // 1E DD in little-endian order. The length 10 is given because the literal holds zero bytes
    // that would otherwise end it.
    EXPECT_EQ(logBytes(), wide("<Varnoset>\r\n") + std::string("\xE9\x00\x34\xD8\x1E\xDD\r\x00\n\x00", 10));

    // Each item of a run header is followed by a blank line, and line breaks inside an item stay
    // as they are. The header is appended: only the first write to the path truncated the file.
    WriteSetupLogRunHeader({"=== Acme: Applying Changes @2024-05-01 10:00:00 ===", "*** GUID ***\r\n{X}"});
    WriteSetupLog("between");
    WriteSetupLogRunHeader({"second"});
    const std::string after = wide("<Varnoset>\r\n") + std::string("\xE9\x00\x34\xD8\x1E\xDD\r\x00\n\x00", 10)
        + wide("=== Acme: Applying Changes @2024-05-01 10:00:00 ===\r\n\r\n*** GUID ***\r\n{X}\r\n\r\nbetween\r\nsecond\r\n\r\n");
    EXPECT_EQ(logBytes(), after);

    // A log in a missing folder loses its lines; the run header makes the folder.
    SetSetupLogPath("C:\\logs\\deep\\setup.log");
    WriteSetupLog("lost");
    EXPECT_FALSE(std::filesystem::exists(drive() / "logs"));
    WriteSetupLogRunHeader({"made"});
    EXPECT_EQ(logBytes("logs/deep/setup.log"), wide("made\r\n\r\n"));
    // Nothing is compared for these paths; the calls only have to return without an exception.
    for (const char* odd : {"Q:\\setup.log", "C:\\Windows", "C:\\bad|name.log", ""}) {
        SetSetupLogPath(odd);
        WriteSetupLog("lost");
    }
}

TEST_F(SetupLogTest, A9xMachineWritesTheAnsiCodePageAndAUtf8RunHeader)
{
    openMachine("Windows.Platform=9x\nWindows.Major=4\nWindows.Minor=10\nCodePage.Ansi=1252\n");
    SetSetupLogPath("C:\\setup.log");
    WriteSetupLog("\xC3\xA9\xE4\xB8\xAD");
    WriteSetupLogRunHeader({"\xC3\xA9"});
    // Code page 1252 has E9 for the first character and no place for the second, which becomes a
    // question mark. The header keeps its UTF-8 bytes and ends with three line ends, where the NT
    // header above has two per item.
    EXPECT_EQ(logBytes(), "\xE9?\r\n\xC3\xA9\r\n\r\n\r\n");
}

TEST_F(SetupLogTest, LinesFromManyThreadsArriveWhole)
{
    SetSetupLogPath("C:\\setup.log");
    std::vector<std::thread> threads;
    for (int writer = 0; writer < 4; ++writer) {
        threads.emplace_back([writer] {
            for (int line = 0; line < 200; ++line)
                WriteSetupLog("writer " + std::to_string(writer) + " line " + std::to_string(line) + std::string(40, 'x'));
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    const std::string bytes = logBytes();
    std::set<std::string> lines;
    std::string line;
    // Steps through two-byte units. A write torn by another thread would give a nonzero high byte
    // or a line with the wrong ending.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        ASSERT_EQ(bytes[i + 1], '\0');
        if (bytes[i] == '\n') {
            EXPECT_TRUE(line.ends_with(std::string(40, 'x') + "\r")) << line;
            lines.insert(line);
            line.clear();
        } else {
            line += bytes[i];
        }
    }
    // Four writers with 200 different lines each make 800. The set drops duplicates, so a lost
    // line cannot be hidden by a repeated one.
    EXPECT_EQ(lines.size(), 800u);
}

TEST_F(SetupLogTest, StagesIndentTheirItemsOneLevelDeeper)
{
    SetSetupLogPath("C:\\setup.log");
    SetupLogStages stages;
    stages.open("Varnoset", 0);
    stages.open("vesk", 4);
    stages.message("first\r\nsecond\nthird");
    // Closes stages until one is left open, so the next message belongs to Varnoset. Messages
    // stand two columns deeper than their stage: 6 under vesk, opened at 4, and 2 under Varnoset,
    // opened at 0. Line breaks inside a message become single spaces.
    stages.closeDownTo(1);
    stages.message("outer");
    stages.close();
    EXPECT_EQ(logBytes(), wide("<Varnoset>\r\n    <vesk>\r\n      < first second third >\r\n    </vesk>\r\n  < outer >\r\n</Varnoset>\r\n"));
}

}
