/*
 * Checks how a Windows Installer run is steered and watched: its progress records and messages,
 * its command lines, its properties file and its error texts. The message tests send to
 * ExternalUiHandler and ExternalUiRecordHandler, then read the outcome from engine variables,
 * MsiProgress() and the boxes that the fixture installed. Message state outlives a single call, so
 * the fixture resets it before and after a test, and a test chooses its settings before it sends
 * anything. The command line, progress record and error text tests call plain functions and do
 * without the fixture.
 */
#include "platform/win32/MessageBoxCodes.h"
#include "setup/engine/MessageBoxes.h"
#include "setup/engine/VariableManager.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/MachineSecurity.h"
#include "setup/machine/SecurityDescriptor.h"
#include "setup/operations/MsiCommandLine.h"
#include "setup/operations/MsiMessages.h"
#include "setup/operations/tests/OperationsFixture.h"
#include "setup/operations/tests/TestFiles.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Boxes that also note the taskbar's progress mode while they are shown.
class ModeNotingBoxes : public HeadlessMessageBoxes {
public:
    int show(const std::string& text, const std::string& caption, unsigned style) override
    {
        // The mode is read before the base class answers, so it is the one in force while the box
        // is up and not the one put back afterwards.
        modes.push_back(GetVariable("PROGRESSMODE"));
        return HeadlessMessageBoxes::show(text, caption, style);
    }
    // One entry per box, in the order shown, so an index here matches the same index in the base
    // class's list.
    std::vector<std::string> modes;
};

// Installs a ModeNotingBoxes as the program's message boxes and keeps a pointer to it, through
// which a test queues answers and reads what was shown.
class MsiRunTest : public OperationsFixture {
protected:
    void SetUp() override
    {
        OperationsFixture::SetUp();
        ResetMsiMessages();
        auto boxes = std::make_unique<ModeNotingBoxes>();
        // The raw pointer has to be taken before the move, because the unique_ptr gives up the
        // object on the next line.
        boxes_ = boxes.get();
        SetMessageBoxes(std::move(boxes));
        // A TRUE here makes ExternalUiHandler answer IDCANCEL, so a test has to start from FALSE.
        SetVariable("VESK_thCancelled", "FALSE", "test");
    }
    void TearDown() override
    {
        // Swaps the noting boxes out, so nothing may use boxes_ from here on.
        SetMessageBoxes(std::make_unique<HeadlessMessageBoxes>());
        ResetMsiMessages();
        OperationsFixture::TearDown();
    }

    // Not owned, and usable only between SetUp and TearDown.
    ModeNotingBoxes* boxes_ = nullptr;
};

// Fields are filled in the order they come, not by label number: "4: 7 1: 2" gives 7 and 2 in the
// first two places. Reading stops at the first part that does not fit, so "1: 2 2: -5 3: 7" keeps
// the 2 and loses the 7 along with the -5. Places not reached stay 0, and a fifth pair is ignored.
TEST(MsiProgressRecords, FieldsAreReadUntilALabelFails)
{
    using Fields = std::array<std::int64_t, 4>;
    const std::pair<const char*, Fields> cases[] = {
        {"1: 0 2: 100 3: 1", {0, 100, 1, 0}},
        {"1: 3 2: 512", {3, 512, 0, 0}},
        {"1: 2 2: -5 3: 7", {2, 0, 0, 0}},
        {"4: 7 1: 2", {7, 2, 0, 0}},
        {"1: 1 2: 2048 3: 1 4: 9 1: 5", {1, 2048, 1, 9}},
        {"garbage", {0, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
        {"1:0", {0, 0, 0, 0}},
    };
    for (const auto& [text, fields] : cases)
        EXPECT_EQ(ParseProgressRecord(text), fields) << text;
}

TEST_F(MsiRunTest, ProgressArithmeticAndActionTextsReachTheVariables)
{
    SetMsiMessageSettings({true, "Setup"});
    const auto send = [](std::uint32_t kind, const char* text) { return ExternalUiHandler(true, kind, text); };
    // A reset to a maximum of 100 whose third field, 1, makes the count run downwards. The
    // increment of 10 that follows therefore takes the position from 0 to -10.
    EXPECT_EQ(send(MsiMessage::Progress, "1: 0 2: 100 3: 1"), IDOK);
    EXPECT_EQ(send(MsiMessage::Progress, "1: 2 2: 10"), IDOK);
    EXPECT_EQ(GetVariable("VESK_thProgress"), "-10");
    EXPECT_EQ(GetVariable("VESK_thMax"), "100");
    EXPECT_EQ(GetVariable("VESK_thMin"), "0");
    // With a third field of 1, every ActionData message moves the position by 2048. Two of them
    // give -10 + 4096 = 4086, added upwards in spite of the reset's direction.
    send(MsiMessage::Progress, "1: 1 2: 2048 3: 1");
    send(MsiMessage::ActionData, "File: a.txt");
    send(MsiMessage::ActionData, "File: b.txt");
    EXPECT_EQ(MsiProgress().position, -10 + 2 * 2048);
    EXPECT_EQ(GetVariable("VESK_thProgressText"), "File: b.txt");
    // A third field of 0 switches that step off: the next ActionData leaves the position at 4086.
    send(MsiMessage::Progress, "1: 1 2: 2048 3: 0");
    send(MsiMessage::ActionData, "File: c.txt");
    EXPECT_EQ(MsiProgress().position, -10 + 2 * 2048);
    // Kind 3 adds to the maximum: 100 + 512 = 612.
    send(MsiMessage::Progress, "1: 3 2: 512");
    EXPECT_EQ(GetVariable("VESK_thMax"), "612");
    // A reset with a total of 0 keeps the maximum of 612 but still returns the position to 0. The
    // third field 0 is held as direction 1, which counts upwards.
    send(MsiMessage::Progress, "1: 0 2: 0 3: 0");
    EXPECT_EQ(MsiProgress().maximum, 612);
    EXPECT_EQ(MsiProgress().position, 0);
    EXPECT_EQ(MsiProgress().direction, 1);
    // What follows the full stop after the action's name is shown. A text without a full stop is
    // shown whole.
    send(MsiMessage::ActionStart, "Action 12:00:00: InstallFiles. Copying new files");
    EXPECT_EQ(GetVariable("VESK_thProgressText"), "Copying new files");
    send(MsiMessage::ActionStart, "No dot here");
    EXPECT_EQ(GetVariable("VESK_thProgressText"), "No dot here");
}

// In silent mode the answer follows from the message type alone and no box appears, but the text
// is still kept for LastMsiMessageText.
TEST_F(MsiRunTest, SilentAnswersAndCancel)
{
    SetMsiMessageSettings({true, "Setup"});
    // Button bits do not disturb the lookup: Error with MB_OKCANCEL is still answered as an Error.
    const std::pair<std::uint32_t, int> answers[] = {{MsiMessage::FatalExit, 0}, {MsiMessage::Error | MB_OKCANCEL, IDOK}, {MsiMessage::Warning, IDOK},
        {MsiMessage::User, IDOK}, {MsiMessage::FilesInUse, IDOK}, {MsiMessage::ResolveSource, 0}, {MsiMessage::OutOfDiskSpace, IDOK},
        {MsiMessage::RmFilesInUse, IDOK}, {0x0E000000, IDOK}, {0x1F000000, 0}};
    for (const auto& [type, answer] : answers)
        EXPECT_EQ(ExternalUiHandler(true, type, "message"), answer) << std::hex << type;
    EXPECT_TRUE(boxes_->shown.empty());
    ExternalUiHandler(true, MsiMessage::FatalExit, "It broke.");
    EXPECT_EQ(LastMsiMessageText(), "It broke.");

    // The cancel counts only when the handler's first argument is true. The same message with
    // false is answered IDOK.
    SetVariable("VESK_thCancelled", "TRUE", "test");
    EXPECT_EQ(ExternalUiHandler(true, MsiMessage::ActionData, "File: a.txt"), IDCANCEL);
    EXPECT_EQ(ExternalUiHandler(false, MsiMessage::ActionData, "File: a.txt"), IDOK);
}

TEST_F(MsiRunTest, InteractiveBoxesCarryTheirPrefixAndPauseTheTaskbar)
{
    SetMsiMessageSettings({false, "Acme Setup"});
    SetVariable("PROGRESSMODE", "NORMAL", "test");
    // Answers are used up in order, one per box. The handlers translate some of them: IDNO to the
    // RmFilesInUse box comes back as IDIGNORE, and IDYES to the FilesInUse box as IDOK.
    boxes_->answers = {IDRETRY, IDNO, IDYES};
    EXPECT_EQ(ExternalUiHandler(true, MsiMessage::Warning | MB_RETRYCANCEL, "Disk slow"), IDRETRY);
    EXPECT_EQ(ExternalUiHandler(true, MsiMessage::RmFilesInUse, "Close them"), IDIGNORE);
    ASSERT_EQ(boxes_->shown.size(), 2u);
    EXPECT_EQ(boxes_->shown[0].text, "Warning\r\rDisk slow");
    EXPECT_EQ(boxes_->shown[0].caption, "Acme Setup");
    // Buttons sent with the message are kept and the icon is added. RmFilesInUse came without
    // buttons and gets Yes, No and Cancel.
    EXPECT_EQ(boxes_->shown[0].style, MB_RETRYCANCEL | MB_ICONEXCLAMATION);
    EXPECT_EQ(boxes_->shown[1].style, MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    EXPECT_THAT(boxes_->modes, ElementsAre("PAUSE", "PAUSE"));
    EXPECT_EQ(GetVariable("PROGRESSMODE"), "NORMAL");

    // Every second entry of the record is left out of the box, so both 1234 entries vanish and the
    // two names stand on their own lines.
    EXPECT_EQ(ExternalUiRecordHandler(MsiMessage::FilesInUse, "These programs use files:", {"notepad", "1234", "Untitled - Notepad", "1234"}), IDOK);
    EXPECT_EQ(boxes_->shown.back().text, "Files in Use\r\rThese programs use files:\r\rnotepad\rUntitled - Notepad");
    // The record handler does not take a Warning: it returns 0 and shows nothing of its own.
    EXPECT_EQ(ExternalUiRecordHandler(MsiMessage::Warning, "not mine", {}), 0);
}

// The install and removal cases are copies of the first inputs with a change or two, so altering
// those inputs alters the later expectations as well.
TEST(MsiCommandLines, EveryRunKind)
{
    // The media path is the parent of the cache folder without its drive: C:\ProgramData\X\{R}
    // gives \ProgramData\X\.
    const MsiRunFolders machine = DeriveMsiRunFolders("C:\\Setup\\App.msi", "C:\\ProgramData\\X\\{R}", "", false);
    EXPECT_EQ(machine.media, "\\ProgramData\\X\\");
    MsiCommandLineInputs first;
    first.allUsers = true;
    first.targetFolder = "C:\\Program Files\\App";
    first.folders = machine;
    // SOURCELIST names the cache folder first and then the package's own folder, C:\Setup\, cut
    // from the package path.
    EXPECT_EQ(BuildMsiCommandLine(first),
        "ADDLOCAL=ALL ALLUSERS=1 ARPSYSTEMCOMPONENT=1 ARPNOREMOVE=1 ARPNOMODIFY=1 ARPNOREPAIR=1 ARPINSTALLLOCATION=\"C:\\Program Files\\App\" "
        "SRCDIR=C:\\ProgramData\\X\\{R}\\ SOURCELIST=C:\\ProgramData\\X\\{R}\\;C:\\Setup\\ MEDIAPACKAGEPATH=\\ProgramData\\X\\ REBOOT=R ");

    MsiCommandLineInputs installed = first;
    installed.installed = true;
    EXPECT_TRUE(BuildMsiCommandLine(installed).starts_with("REINSTALL=ALL REINSTALLMODE=vomus ALLUSERS=1 "));
    // The advertised flag wins over the installed one: REINSTALL gives way to ADDLOCAL with
    // ADVERTISE.
    installed.installedAdvertised = true;
    EXPECT_TRUE(BuildMsiCommandLine(installed).starts_with("ADDLOCAL=ALL ADVERTISE=\"\" ALLUSERS=1 "));
    MsiCommandLineInputs perUser = first;
    // A per-user run writes ALLUSERS out as an empty value instead of leaving it off.
    perUser.allUsers = false;
    EXPECT_TRUE(BuildMsiCommandLine(perUser).starts_with("ADDLOCAL=ALL ALLUSERS=\"\" ARPSYSTEMCOMPONENT=1 "));

    // This folder already ends in a backslash and gets no second one. Its space puts quotes round
    // each value, and SOURCELIST is quoted once as a whole, not entry by entry.
    MsiCommandLineInputs spaced = first;
    spaced.folders = DeriveMsiRunFolders("C:\\Setup\\App.msi", "C:\\Program Data\\X\\{R}\\", "", false);
    EXPECT_THAT(BuildMsiCommandLine(spaced), testing::EndsWith("SRCDIR=\"C:\\Program Data\\X\\{R}\\\" SOURCELIST=\"C:\\Program Data\\X\\{R}\\;C:\\Setup\\\" "
                                                               "MEDIAPACKAGEPATH=\"\\Program Data\\X\\\" REBOOT=R "));

    // The expected text has ALLUSERS=1 and REMOVE=ALL twice, and the ARP properties are absent
    // although targetFolder is still set.
    MsiCommandLineInputs removal = first;
    removal.kind = MsiRunKind::Remove;
    EXPECT_EQ(BuildMsiCommandLine(removal), "REMOVE=ALL ALLUSERS=1 ALLUSERS=1 REMOVE=ALL SRCDIR=C:\\ProgramData\\X\\{R}\\ "
                                            "SOURCELIST=C:\\ProgramData\\X\\{R}\\;C:\\Setup\\ MEDIAPACKAGEPATH=\\ProgramData\\X\\ REBOOT=R ");

    MsiCommandLineInputs patch;
    patch.kind = MsiRunKind::Patch;
    patch.allUsers = true;
    // The patch folder becomes the source in both SRCDIR and SRCDIREX, and a patch line has no
    // SOURCELIST, MEDIAPACKAGEPATH or REBOOT.
    patch.folders = DeriveMsiRunFolders("C:\\Setup\\App.msp", "C:\\ProgramData\\X\\{R}", "C:\\Patches", true);
    EXPECT_EQ(BuildMsiCommandLine(patch), "ADDLOCAL=ALL ALLUSERS=1 SRCDIR=C:\\Patches\\ SRCDIREX=C:\\Patches\\ ");
}

// The properties file replaces whatever had its name, and only the user and SYSTEM may open it.
TEST_F(MsiRunTest, ThePropertiesFileIsTheUsersAndSystemsOnly)
{
    const std::string path = "C:\\Temp\\{P}";
    // A file already under that name, so that the checks below tell a replaced file from one
    // merely written beside or after it.
    WriteMachineFile(path, "planted");
    ASSERT_TRUE(WriteMsiPropertiesFile(path, "SourceDir\r\nC:\\Data\\\r\n$ex\r\n"));
    EXPECT_EQ(ReadFileContents(path).value(), "SourceDir\r\nC:\\Data\\\r\n$ex\r\n");
    const std::string user = TheMachine().profile().userSid;
    // The comparison is exact, so an inherited or additional entry would fail it. S-1-5-18 is the
    // well-known SID of SYSTEM, and 0x1f01ff is full access to a file.
    EXPECT_EQ(SecurityDescriptorText(SecurityOf(path, SE_FILE_OBJECT).value()),
        "O:" + user + "D:(A;;0x1f01ff;;;" + user + ")(A;;0x1f01ff;;;S-1-5-18)");
}

// Each record is three lines: a name, its value and $ex. The folders come first, then the
// properties, then the variables.
TEST_F(MsiRunTest, ThePropertiesFileLeavesOutReservedNamesAndStandsInForGoneFiles)
{
    SetVariable("TARGETDIR", "C:\\App", "test");
    MsiPropertiesInputs inputs;
    inputs.folders = DeriveMsiRunFolders("C:\\Setup\\App.msi", "C:\\Data\\{R}", "", false);
    // $TARGETDIR$ is expanded and a doubled backslash shrinks to one, except at the start of a
    // value, where a network path needs both.
    inputs.properties = {"INSTALLDIR", "$TARGETDIR$\\\\bin", "SHARE", "\\\\server\\\\share"};
    // ALLUSERS and productcode are reserved and produce no record. The second is in lower case, so
    // the match ignores case.
    inputs.variables = {"TITLE", "Acme", "ALLUSERS", "TRUE", "productcode", "{P}", "TARGETDIR", "C:\\App"};
    EXPECT_EQ(MsiPropertiesFileText(inputs), "SourceDir\r\nC:\\Data\\{R}\\\r\n$ex\r\n"
                                             "MEDIAPACKAGEPATH\r\n\\Data\\\r\n$ex\r\n"
                                             "INSTALLDIR\r\nC:\\App\\bin\r\n$ex\r\n"
                                             "SHARE\r\n\\\\server\\share\r\n$ex\r\n"
                                             "TITLE\r\nAcme\r\n$ex\r\n"
                                             "TARGETDIR\r\nC:\\App\r\n$ex\r\n");

    inputs.removal = true;
    // On removal a path whose file is gone is replaced by the cache folder, as for OLDAPP. KEPT
    // names the file written below and keeps its path, and WORD is no path and passes unchanged.
    inputs.properties = {"OLDAPP", "D:\\Old\\app.exe", "KEPT", "C:\\Setup\\App.msi", "WORD", "plain"};
    WriteMachineFile("C:\\Setup\\App.msi", "package");
    inputs.variables = {};
    EXPECT_EQ(MsiPropertiesFileText(inputs), "SourceDir\r\nC:\\Data\\{R}\\\r\n$ex\r\n"
                                             "MEDIAPACKAGEPATH\r\n\\Data\\\r\n$ex\r\n"
                                             "OLDAPP\r\nC:\\Data\\{R}\\\r\n$ex\r\n"
                                             "KEPT\r\nC:\\Setup\\App.msi\r\n$ex\r\n"
                                             "WORD\r\nplain\r\n$ex\r\n");
    EXPECT_TRUE(IsReservedMsiProperty("sourcedir"));
    // An empty name counts as reserved too.
    EXPECT_TRUE(IsReservedMsiProperty(""));
    EXPECT_FALSE(IsReservedMsiProperty("DB_PASSWORD"));
}

// Only the last full stop is cut: the text for 1618 keeps the one in its middle. An unknown code
// gives an empty text.
TEST(MsiErrorTexts, WithoutTheirFinalPeriod)
{
    EXPECT_EQ(InstallerErrorText(1603), "Fatal error during installation");
    EXPECT_EQ(InstallerErrorText(1618), "Another installation is already in progress. Complete that installation before proceeding with this install");
    EXPECT_EQ(InstallerErrorText(424242), "");
}

}
