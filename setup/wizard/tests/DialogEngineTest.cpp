/*
 * Loads dialogs from files written to the test drive, shows them and checks what the user and the
 * engine would see: window places, answers, the wizard window, freed dialogs and log lines. A
 * dialog is loaded under a string key, and the same key then shows it, fetches it or gives its
 * load failure. The dialog file is built from DialogText and Child, and an action file with the
 * added extension .zubf lies beside it. Tests that show a dialog first make the dialog host, and
 * tests that read the log set its path before loading, so that the messages land in that file.
 */
#include "setup/wizard/tests/DialogText.h"
#include "setup/wizard/tests/WizardFixture.h"

#include "platform/gdi/RecordingDC.h"
#include "platform/wnd/Messages.h"
#include "setup/base/SetupErrors.h"
#include "setup/base/Utf8.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/VariableManager.h"
#include "testsupport/HeapBytes.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

class DialogEngineTest : public WizardFixture {
protected:
    // Returns the outer rectangle in screen coordinates, frame and caption included, so it is
    // larger than the client size written in the dialog text. Returning by value lets a test
    // compare it in one expression.
    static CRect windowRect(TPoolTemplate& dialog)
    {
        CRect rect;
        dialog.GetWindowRect(&rect);
        return rect;
    }

    // The button the dialogs here share. Clicking it ends a waiting showDialog with the answer 6.
    const std::string next = Child("Next1", "TButton", "    Tag = 1\n    Left = 10\n    Top = 10\n    Width = 75\n    Height = 25\n    OnClick = Button1Click\n");
};

} // namespace

TEST_F(DialogEngineTest, TheFirstDialogIsCentredAndOneOfTheSameSizeOpensWhereItWasLeft)
{
    DialogEngine& engine = TheDialogEngine();
    engine.createDialogHost("C:\\Temp\\Setup");
    // Dialogs 3 and 5 take the default client size of 497 x 360, so their windows are equally
    // large; dialog 8 differs, which decides below whether the old place is kept.
    ASSERT_NE(engine.loadDialog("3", writeDialog("first", DialogText(next))), -1);
    ASSERT_NE(engine.loadDialog("5", writeDialog("second", DialogText(next))), -1);
    ASSERT_NE(engine.loadDialog("8", writeDialog("small", DialogText(next, 400, 300))), -1);

    TPoolTemplate& first = *engine.getDialog("3", true);
    // The dialog frame takes 3 pixels a side and the caption 23: 503 x 389, centred in the work
    // area of the screen, 1920 x 1040 above the taskbar: (1920 - 503) / 2 = 708,
    // (1040 - 389) / 2 = 325.
    backend.QueueUserAction([&] {
        // This runs while showDialog is waiting for an answer, so it has to be queued before that
        // call. Without the click at its end nothing would answer the dialog.
        EXPECT_EQ(windowRect(first), CRect(708, 325, 708 + 503, 325 + 389));
        // SWP_NOSIZE makes the two zeros count for nothing: the window moves to (40, 30) and keeps
        // its 503 x 389.
        first.SetWindowPos(nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        clickOn(*first.component("Next1"));
    });
    std::string resultText;
    EXPECT_EQ(engine.showDialog("3", resultText, true), 6);

    // With false as the last argument the call returns without an answer from the user, so the
    // window can be measured while it is up.
    EXPECT_NE(engine.showDialog("5", resultText, false), 0);
    EXPECT_EQ(windowRect(*engine.getDialog("5", true)).TopLeft(), CPoint(40, 30));
    EXPECT_FALSE(first.IsWindowVisible());

    // 406 x 329: (1920 - 406) / 2 = 757, (1040 - 329) / 2 = 355.
    engine.showDialog("8", resultText, false);
    // The size differs from the dialog before, so the window is centred again instead of opening
    // at (40, 30).
    EXPECT_EQ(windowRect(*engine.getDialog("8", true)), CRect(757, 355, 757 + 406, 355 + 329));
    EXPECT_EQ(TheEngineState().wizardWindow, engine.getDialog("8", true)->GetSafeHwnd());

    // No dialog was loaded under "temp", yet the one on display is hidden and the wizard window is
    // cleared.
    engine.hideDialog("temp");
    EXPECT_FALSE(engine.getDialog("8", true)->IsWindowVisible());
    EXPECT_EQ(TheEngineState().wizardWindow, nullptr);
}

TEST_F(DialogEngineTest, ADialogsPictureGoesWithTheDialog)
{
    // A dialog file whose image holds a PNG of 30 KB.
    std::ifstream in(std::string(ZV_SOURCE_DIR) + "/fuzz/corpus/wizard_dialog/picture_30k.dfm", std::ios::binary);
    writeHostFile(drive() / "Temp" / "Setup" / "picture.dfm", std::string(std::istreambuf_iterator<char>(in), {}));
    // The empty action file is needed: a dialog file without one makes loadDialog throw.
    writeHostFile(drive() / "Temp" / "Setup" / "picture.dfm.zubf", "");
    DialogEngine& engine = TheDialogEngine();
    // An ASSERT macro returns from the enclosing function, so the lambda must return void. Loading
    // again under key "1" replaces the dialog that was there.
    const auto load = [&](int times) {
        for (int i = 0; i < times; ++i)
            ASSERT_NE(engine.loadDialog("1", "C:\\Temp\\Setup\\picture.dfm"), -1);
    };
    // Ten loads come before the first measurement, so that memory taken once and then kept is
    // already part of the baseline.
    load(10);
    CRecordingDC dc;
    engine.getDialog("1", false)->component("Image1")->draw(dc);
    // One bitmap drawn proves that the picture was really read; without it the memory check would
    // pass for a dialog with no image.
    ASSERT_EQ(dc.Calls().size(), 1U);
    EXPECT_EQ(dc.Calls()[0].op, EDrawOp::DrawBitmap);
    const std::size_t afterTen = HeapBytesInUse();

    load(790);
    // If each of the 790 replaced dialogs left its 30 KB picture behind, the heap would grow by
    // about 23 MB, far over the 2 MB allowed here.
    EXPECT_LT(HeapBytesInUse(), afterTen + 2 * 1024 * 1024);
}

TEST_F(DialogEngineTest, DialogsThatCannotBeMadeAreNotLoadedAndTheLogSaysWhy)
{
    SetSetupLogPath("C:\\setup.log");
    DialogEngine& engine = TheDialogEngine();
    engine.createDialogHost("C:\\Temp\\Setup");
    EXPECT_EQ(engine.loadDialog("1", writeDialog("unknown", DialogText(Child("X1", "TNoSuchControl", "")))), -1);
    writeHostFile(drive() / "Temp" / "Setup" / "garbage.dfm", "not a form");
    // With the action file in place, the failure can come only from the content of the dialog
    // file.
    writeHostFile(drive() / "Temp" / "Setup" / "garbage.dfm.zubf", "");
    EXPECT_EQ(engine.loadDialog("2", "C:\\Temp\\Setup\\garbage.dfm"), -1);
    // Neither file exists here, and the missing dialog file gives -1 rather than the exception for
    // a missing action file.
    EXPECT_EQ(engine.loadDialog("3", "C:\\Temp\\Setup\\missing.dfm"), -1);
    std::string resultText;
    // A key whose load failed can still be passed to showDialog, which answers -1 instead of
    // waiting.
    EXPECT_EQ(engine.showDialog("1", resultText, true), -1);
    const struct {
        const char* key;
        const char* path;
        const char* reason;
    } failures[] = {
        {"1", "C:\\Temp\\Setup\\unknown.dfm", "Class TNoSuchControl not found"},
        {"2", "C:\\Temp\\Setup\\garbage.dfm", "Invalid stream format"},
        {"3", "C:\\Temp\\Setup\\missing.dfm", "Cannot open file \"C:\\Temp\\Setup\\missing.dfm\""},
    };
    const std::string log = readHostFile(drive() / "setup.log");
    for (const auto& failure : failures) {
        // The reason is kept for each key, so later failures do not overwrite earlier ones.
        EXPECT_EQ(engine.loadFailureOf(failure.key), failure.reason) << failure.key;
        const std::string line = std::string("        < Dialog ") + failure.path + " could not be loaded: " + failure.reason + " >";
        // The log holds UTF-16 little-endian text, so the line is converted to those bytes before
        // the search.
        EXPECT_NE(log.find(Utf16LeBytes(line)), std::string::npos) << line;
    }
    ResetSetupLog();

    // An action file that cannot be read is the caller's error.
    writeHostFile(drive() / "Temp" / "Setup" / "lonely.dfm", WriteDialogFile(ReadFormText(DialogText(next))));
    // The dialog itself is valid and only its .zubf file is absent, which is reported by an
    // exception and not by -1.
    EXPECT_THROW(engine.loadDialog("4", "C:\\Temp\\Setup\\lonely.dfm"), InputOutputError);
}

// A line of the action file that is no action changes nothing; the log names it and its line.
TEST_F(DialogEngineTest, TheLogNamesAnActionLineThatIsNoAction)
{
    SetSetupLogPath("C:\\setup.log");
    DialogEngine& engine = TheDialogEngine();
    engine.createDialogHost("C:\\Temp\\Setup");
    const std::string good = "IF (Next1.Caption = x)  THEN  Next1.Enabled := False;";
    ASSERT_NE(engine.loadDialog("1", writeDialog("acts", DialogText(next), good + "\r\n\r\nIF (Next1.Caption = x) Next1.Enabled := False\r\n")), -1);
    const std::string log = readHostFile(drive() / "setup.log");
    EXPECT_NE(log.find(Utf16LeBytes("        < C:\\Temp\\Setup\\acts.dfm.zubf, line 3: \"IF (Next1.Caption = x) Next1.Enabled := False\" is no dialog action >")),
        std::string::npos);
    EXPECT_EQ(log.find(Utf16LeBytes("line 1")), std::string::npos);
    ResetSetupLog();
}

TEST_F(DialogEngineTest, ShowingAFreedDialogFreesTwoOthersButNeverTheWizardWindow)
{
    DialogEngine& engine = TheDialogEngine();
    engine.createDialogHost("C:\\Temp\\Setup");
    for (const char* key : {"0", "1", "2", "3"})
        ASSERT_NE(engine.loadDialog(key, writeDialog(std::string("page") + key, DialogText(next))), -1);
    // Page 4 fails to load until its file is mended.
    const std::string broken = writeDialog("page4", DialogText(Child("X1", "TNoSuchControl", "")));
    // The failed load still leaves an entry for key "4", which the show below uses to try the file
    // again.
    EXPECT_EQ(engine.loadDialog("4", broken), -1);
    std::string resultText;
    // Dialog 0 becomes the wizard window, which protects it when others are freed.
    engine.showDialog("0", resultText, false);
    // Written under the same name, so the path remembered for key "4" now leads to a valid dialog.
    writeDialog("page4", DialogText(next));

    EXPECT_NE(engine.showDialog("4", resultText, false), -1);
    std::vector<bool> loaded;
    for (const DialogEngine::Entry& entry : engine.dialogList())
        loaded.push_back(entry.dialog != nullptr);
    // An entry outlives its dialog with a null pointer, so there are five flags for the keys 0 to
    // 4. Page 0 is on display and is skipped, 1 and 2 are the two freed, 3 stays, and 4 has just
    // been loaded.
    EXPECT_THAT(loaded, testing::ElementsAre(true, false, false, true, true));
}

TEST_F(DialogEngineTest, ASilentRunShowsNothingAndAnswersNext)
{
    DialogEngine& engine = TheDialogEngine();
    engine.createDialogHost("C:\\Temp\\Setup");
    ASSERT_NE(engine.loadDialog("0", writeDialog("page", DialogText(next))), -1);
    TheEngineState().silentRun = true;
    std::string resultText;
    // No user action is queued, yet the waiting form of showDialog returns 6, the same answer as a
    // click on Next1.
    EXPECT_EQ(engine.showDialog("0", resultText, true), 6);
    EXPECT_FALSE(engine.getDialog("0", true)->IsWindowVisible());
}
