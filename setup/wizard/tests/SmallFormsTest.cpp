/*
 * Checks the wizard's small windows: the questions that answer themselves after a minute, the
 * proxy question, the preparing window, the splash picture with its progress bar, and the language
 * choice. SetUp puts the queue on its manual clock and joins the window loop, so a modal form's
 * minute passes without real waiting. Clicks are posted, either before ShowModal or from an event
 * on the queue, and take effect inside the form's own loop. TearDown leaves that loop first, then
 * resets the taskbar and the texts that tests may have changed.
 */
#include "setup/wizard/SmallForms.h"

#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Messages.h"
#include "platform/wnd/ProgressCtrl.h"
#include "setup/base/SetupErrors.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/MainQueue.h"
#include "setup/engine/UiTextTable.h"
#include "setup/engine/VariableManager.h"
#include "setup/wizard/SharedWindowLoop.h"
#include "setup/wizard/Taskbar.h"
#include "setup/wizard/tests/WizardFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// An uncompressed 24-bit BMP file of that size, all of one grey.
std::string BmpFile(int width, int height)
{
    // Rows in a BMP file are padded to a multiple of 4 bytes: a width of 1 needs 3 bytes and takes
    // (3 + 3) / 4 * 4 = 4, while 400 needs 1200 and stays there.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    const std::size_t size = 54 + stride * height;
    // Everything starts as 0x80, so the pixels are finished here and the 54 header bytes are
    // overwritten below.
    std::string bytes(size, '\x80');
    // BMP numbers are little-endian: 54 in 4 bytes becomes 36 00 00 00 in hexadecimal.
    const auto put = [&bytes](std::size_t at, std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i)
            bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, static_cast<std::uint32_t>(size), 4);
    put(6, 0, 4);
    // The pixels start behind the 14-byte file header and the 40-byte info header: 14 + 40 = 54.
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<std::uint32_t>(width), 4);
    put(22, static_cast<std::uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    std::fill(bytes.begin() + 30, bytes.begin() + 54, '\0'); // no compression, the rest 0
    return bytes;
}

class SmallFormsTest : public WizardFixture {
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        ResetTaskbar();
        TheMainQueue().useManualClock();
        JoinWindowLoop();
    }

    void TearDown() override
    {
        LeaveWindowLoop();
        ResetTaskbar();
        UiTexts().reset();
        WizardFixture::TearDown();
    }

    // The click of the form's control, queued for its modal wait.
    static void queueClick(TFixedForm& form, std::string_view name)
    {
        // The named control must have a window, as it is dereferenced here. The click is posted
        // rather than sent, because a sent one would be handled before the modal wait has begun.
        CWnd& button = *form.control(name).window();
        form.PostMessage(WM_COMMAND, MAKEWPARAM(button.GetDlgCtrlID(), BN_CLICKED), reinterpret_cast<LPARAM>(button.GetSafeHwnd()));
    }

    static std::string caption(TFixedForm& form, std::string_view name)
    {
        // An empty name asks for the form's own caption.
        CString text;
        if (name.empty())
            form.GetWindowText(text);
        else
            form.control(name).window()->GetWindowText(text);
        return text.str();
    }
};

} // namespace

TEST_F(SmallFormsTest, TheExtractionQuestionLeftAloneForAMinuteDownloadsAgainWhateverWasChosen)
{
    TzubExtract form(nullptr);
    // The opposite of the expected answer is set first, so the checks below show that the timeout
    // itself goes back to Download.
    form.control("Extract").setProperty("Checked", "True");
    form.control("Download").setProperty("Checked", "False");
    const std::int64_t start = TheMainQueue().nowMs();
    EXPECT_EQ(form.ShowModal(), kModalOk);
    EXPECT_EQ(TheMainQueue().nowMs() - start, 60000);
    EXPECT_TRUE(form.checked("Download"));
    EXPECT_FALSE(form.checked("Extract"));
    EXPECT_EQ(caption(form, ""), "Retry Extraction?");
}

TEST_F(SmallFormsTest, TheLightDownloadQuestionKeepsItsChoiceWhenItAnswersItself)
{
    TzubProxyEx form(nullptr);
    form.control("NewCopy").setProperty("Checked", "True");
    form.control("Resume").setProperty("Checked", "False");
    EXPECT_EQ(form.ShowModal(), kModalOk);
    EXPECT_TRUE(form.checked("NewCopy"));
    TzubProxyEx cancelled(nullptr);
    queueClick(cancelled, "BitBtn2");
    EXPECT_EQ(cancelled.ShowModal(), kModalCancel);
    // The clock began at 0 and the first form waited its minute; the queued click ended the second
    // one without any time passing.
    EXPECT_EQ(TheMainQueue().nowMs(), 60000);
}

TEST_F(SmallFormsTest, TheProxyQuestionPausesTheTaskbarProgressOnlyWhileItIsOpenAndMasksThePassword)
{
    const std::unique_ptr<TPoolTemplate> page = std::make_unique<TPoolTemplate>(writeDialog("page", "object P: TPoolTemplate\n  ClientWidth = 100\n  ClientHeight = 100\nend\n"));
    TheEngineState().wizardWindow = page->GetSafeHwnd();
    Variables().SetItem("PROGRESSMODE", "NORMAL");
    CreateTaskbarList()->setProgressState(page->GetSafeHwnd(), TaskbarProgressOfMode("NORMAL"));

    TzubProxy form(page.get());
    EXPECT_NE(form.control("Password").window()->GetStyle() & ES_PASSWORD, 0U);
    std::string modeWhileOpen;
    form.control("Server").setProperty("Text", "proxy.example");
    // This runs inside ShowModal, while the paused mode can be seen, and then queues the click
    // that ends the wait.
    TheMainQueue().post([&] {
        modeWhileOpen = GetVariable("PROGRESSMODE");
        queueClick(form, "BitBtn1");
    });
    EXPECT_EQ(form.ShowModal(), kModalYes);
    EXPECT_EQ(modeWhileOpen, "PAUSE");
    EXPECT_EQ(GetVariable("PROGRESSMODE"), "NORMAL");
    // The variable and the taskbar button hold the state separately, so both have to come back to
    // normal.
    EXPECT_EQ(CreateTaskbarList()->button(page->GetSafeHwnd()).state, TaskbarProgress::Normal);
    EXPECT_EQ(form.text("Server"), "proxy.example");
}

TEST_F(SmallFormsTest, TranslatedTextsReachTheButtonsWhenTheFormIsShown)
{
    UiTextLines lines = UiTextTable::englishDefaults();
    // Texts are numbered from 1 but the lines are indexed from 0, so text 38 is at index 37.
    lines[38 - 1] = "&Ja";
    lines[39 - 1] = "&Abbrechen";
    UiTexts().replace(lines);
    TzubExtract form(nullptr);
    queueClick(form, "BitBtn2");
    EXPECT_EQ(form.ShowModal(), kModalCancel);
    EXPECT_EQ(caption(form, "BitBtn1"), "&Ja");
    EXPECT_EQ(caption(form, "BitBtn2"), "&Abbrechen");
}

TEST_F(SmallFormsTest, ThePreparingWindowStandsBelowAndRightOfTheSplashOrCentred)
{
    struct Case {
        CRect splash;
        CPoint expected;
    };
    const CSize window(369, 89);
    const CSize screen(1920, 1080);
    // Below the first splash means 690 + 25 = 715. An empty splash centres the window: (1920 -
    // 369) / 2 = 775 and (1080 - 89) / 2 = 495, the halves dropped. The last case is held at
    // (1526, 946).
    const Case cases[] = {{CRect(760, 390, 1160, 690), CPoint(1010, 715)}, {CRect(), CPoint(775, 495)},
        // Too far right and down: moved back inside the screen's margins.
        {CRect(1500, 900, 1900, 1000), CPoint(1920 - 25 - 369, 1080 - 45 - 89)}};
    for (const Case& c : cases)
        EXPECT_EQ(PreparingWindowPlace(c.splash, window, screen), c.expected) << c.splash.left;

    TSetupInit preparing;
    CRect rect;
    preparing.GetWindowRect(&rect);
    EXPECT_EQ(rect.Size(), window); // no border on Windows 10
    preparing.ShowModeless();
    EXPECT_EQ(caption(preparing, ""), "");
    EXPECT_EQ(preparing.control("GlowLabel1").property("Caption"), UiText(24));
    EXPECT_EQ(preparing.control("Label1").property("Visible"), "False");
    // The logo stands in for both pictures; the language choice shows the newer one.
    EXPECT_EQ(preparing.control("Image1").property("Visible"), "False");
    EXPECT_EQ(preparing.control("Image2").property("Visible"), "False");
    TSetLanguage language;
    EXPECT_EQ(language.control("Image1").property("Visible"), "True");
    EXPECT_EQ(language.control("Image2").property("Visible"), "False");
    // Double buffered unless the window paints its glass itself; the bar never.
    EXPECT_EQ(preparing.form().property("DoubleBuffered"), "True");
    EXPECT_EQ(preparing.control("ProgressBar").property("DoubleBuffered"), "False");
    // The check after this makes a new form, because the one above was built while composition was
    // on.
    openMachine("Display.Composition=FALSE\n");
    EXPECT_EQ(TSetupInit().form().property("DoubleBuffered"), "False");
}

TEST_F(SmallFormsTest, OnWindows2000ThePreparingWindowShowsItsPlainTextAndNoLogo)
{
    openMachine("Windows.Major=5\nWindows.Minor=0\nWindows.Build=2195\n");
    TSetupInit preparing;
    CRect rect;
    preparing.GetWindowRect(&rect);
    // 369 is the width without a border; the frame of this older system comes on top of it.
    EXPECT_GT(rect.Width(), 369);
    EXPECT_EQ(preparing.control("Label1").property("Visible"), "True");
    EXPECT_EQ(preparing.control("GlowLabel1").property("Visible"), "False");
    EXPECT_EQ(preparing.control("AeroPngImage1").property("Visible"), "False");
    // The picture for older systems, here and in the language choice.
    EXPECT_EQ(preparing.control("Image2").property("Visible"), "True");
    EXPECT_EQ(preparing.control("Image1").property("Visible"), "False");
    TSetLanguage language;
    EXPECT_EQ(language.control("Image2").property("Visible"), "True");
    EXPECT_EQ(language.control("Image1").property("Visible"), "False");
}

TEST_F(SmallFormsTest, TheLogoFileIsWrittenAndAnUnwritablePlaceIsAnError)
{
    std::filesystem::create_directories(drive() / "Temp");
    EXPECT_TRUE(WriteLogoFile("C:\\Temp\\varnoset.png"));
    EXPECT_TRUE(std::filesystem::exists(drive() / "Temp" / "varnoset.png"));
    // The missing folders are not created on the way; the write fails with an exception instead.
    EXPECT_THROW(WriteLogoFile("C:\\Missing\\Folder\\varnoset.png"), InputOutputError);
}

TEST_F(SmallFormsTest, TheStartUpWindowsStandAsTheSplashPictureAsksAndTheBarCountsTheDialogs)
{
    writeHostFile(drive() / "Temp" / "setup.bmp", BmpFile(400, 300));
    // The signature is right but no header follows, which tells an unreadable picture from a
    // missing file.
    writeHostFile(drive() / "Temp" / "broken.bmp", "BM not a picture");
    std::filesystem::create_directories(drive() / "Temp" / "Support");
    {
        StartupWindows windows(3, "C:\\Temp\\setup.bmp", "C:\\Temp\\Support");
        ASSERT_NE(windows.splash(), nullptr);
        CRect splash;
        windows.splash()->GetWindowRect(&splash);
        EXPECT_EQ(splash, CRect(760, 390, 1160, 690));
        CRect preparing;
        windows.preparing().GetWindowRect(&preparing);
        EXPECT_EQ(preparing.TopLeft(), CPoint(1010, 715));
        auto& bar = static_cast<CProgressCtrl&>(*windows.preparing().control("ProgressBar").window());
        // The bar stands at 1 before dialogLoaded has been called, and the call moves it on by
        // one.
        EXPECT_EQ(bar.GetPos(), 1);
        windows.dialogLoaded();
        EXPECT_EQ(bar.GetPos(), 2);
        EXPECT_TRUE(std::filesystem::exists(drive() / "Temp" / "Support" / "varnoset.png"));
    }
    // A missing and a damaged picture end alike: no splash, no exception, and the preparing window
    // centred.
    for (const char* picture : {"C:\\Temp\\missing.bmp", "C:\\Temp\\broken.bmp"}) {
        StartupWindows windows(3, picture, "C:\\Temp\\Support");
        EXPECT_EQ(windows.splash(), nullptr) << picture;
        CRect preparing;
        windows.preparing().GetWindowRect(&preparing);
        EXPECT_EQ(preparing.TopLeft(), CPoint(775, 495)) << picture;
    }
}

TEST_F(SmallFormsTest, TheLanguageChoiceOffersTheNamesWithThePreselectedOneAndCancelChoosesNothing)
{
    // Posted before the choice opens, this runs in its loop, where the form is the active window.
    // If the assertion fails, the lambda returns without a click and the choice ends as Cancel.
    TheMainQueue().post([] {
        // OK, the fifth control of the form.
        CWnd* form = CWnd::GetActiveWindow();
        ASSERT_NE(form, nullptr);
        CString caption;
        form->GetWindowText(caption);
        EXPECT_EQ(caption.str(), "Select Setup Language");
        // The form's control ids count from 100, which makes the fifth one 104.
        form->PostMessage(WM_COMMAND, MAKEWPARAM(104, BN_CLICKED), reinterpret_cast<LPARAM>(form->GetDlgItem(104)->GetSafeHwnd()));
    });
    // The preselected name is matched without regard to case and returned as the list spells it.
    EXPECT_EQ(ChooseSetupLanguage({"English", "Deutsch"}, "deutsch"), "Deutsch");
    // Nobody answers: the window's loop ends as Cancel.
    EXPECT_EQ(ChooseSetupLanguage({"English", "Deutsch"}, "deutsch"), std::nullopt);
}
