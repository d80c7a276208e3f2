/*
 * Steps the wizard's taskbar timers by hand and inspects a simulated taskbar. Showing a page
 * starts a timer, the queue is worked until that timer ends, and the button recorded for the
 * page's window is then read. A click on the thumbnail button runs through the same queue and
 * opens a headless box, during which the progress mode is noted. The tests share the global engine
 * state and variables, so the taskbar is reset before and after each one.
 */
#include "setup/wizard/tests/DialogText.h"
#include "setup/wizard/tests/WizardFixture.h"

#include "platform/wnd/MessageLoop.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/MainQueue.h"
#include "setup/engine/VariableManager.h"
#include "setup/wizard/HiddenMainForm.h"
#include "setup/wizard/Taskbar.h"

#include <gtest/gtest.h>

namespace {

// Headless boxes that note the progress mode while each box is open.
class ModeNotingBoxes : public HeadlessMessageBoxes {
public:
    int show(const std::string& text, const std::string& caption, unsigned style) override
    {
        // The mode is read before the base answers the box, because it may be put back as soon as
        // the box returns.
        modes.push_back(GetVariable("PROGRESSMODE"));
        return HeadlessMessageBoxes::show(text, caption, style);
    }
    std::vector<std::string> modes;
};

class HiddenMainFormTest : public WizardFixture {
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        ResetTaskbar();
        // Timers follow this clock and not real time, which lets a test expect an exact time for
        // the end of a timer.
        TheMainQueue().useManualClock();
        InstallHiddenFormTimers();
    }

    void TearDown() override
    {
        ResetTaskbar();
        WizardFixture::TearDown();
    }

    HWND showPage()
    {
        EXPECT_NE(TheDialogEngine().loadDialog("1", writeDialog("page", DialogText(""))), -1);
        std::string resultText;
        TheEngineState().wizardWindow = reinterpret_cast<HWND>(TheDialogEngine().showDialog("1", resultText, false));
        return TheEngineState().wizardWindow;
    }
};

TEST_F(HiddenMainFormTest, TheWizardWindowGetsItsThumbnailButtonWhoseClickShowsTheAboutBoxWithTheProgressPaused)
{
    Variables().SetItem("PROGRESSMODE", "MARQUEE");
    const HWND window = showPage();
    while (TheMainQueue().timerEnabled("TimerWin7"))
        TheMainQueue().handleOne();
    EXPECT_EQ(TheMainQueue().nowMs(), 314);
    const TaskbarButton button = CreateTaskbarList()->button(window);
    ASSERT_EQ(button.thumbnailButtons.size(), 1U);
    EXPECT_EQ(button.thumbnailButtons[0].tooltip, "About Varnoset");
    // Its picture is the first of the form's 24 x 24 thumbnail pictures.
    EXPECT_EQ(button.thumbnailButtons[0].image, 0);
    EXPECT_EQ(button.thumbnailImages.GetImageSize(), CSize(24, 24));
    EXPECT_GE(button.thumbnailImages.GetImageCount(), 1);

    auto noting = std::make_unique<ModeNotingBoxes>();
    // Moving the pointer hands the object over but does not relocate it, so this reference, taken
    // beforehand, still reaches it.
    ModeNotingBoxes& shownBoxes = *noting;
    SetMessageBoxes(std::move(noting));
    CreateTaskbarList()->clickThumbnailButton(window, 0);
    RunUntilIdle();
    ASSERT_EQ(shownBoxes.shown.size(), 1U);
    EXPECT_EQ(shownBoxes.shown[0].caption, "Varnoset Wizard");
    EXPECT_EQ(shownBoxes.shown[0].text.rfind("Varnoset Wizard", 0), 0U);
    EXPECT_EQ(shownBoxes.modes, (std::vector<std::string>{"PAUSE"}));
    EXPECT_EQ(GetVariable("PROGRESSMODE"), "MARQUEE");
    EXPECT_EQ(CreateTaskbarList()->button(window).state, TaskbarProgress::Indeterminate);

    // A second show adds no second button.
    std::string resultText;
    TheDialogEngine().showDialog("1", resultText, false);
    while (TheMainQueue().timerEnabled("TimerWin7"))
        TheMainQueue().handleOne();
    EXPECT_EQ(CreateTaskbarList()->button(window).thumbnailButtons.size(), 1U);
}

TEST_F(HiddenMainFormTest, BeforeWindows7NoTimerRunsAndWin7TimerResumesTheProgress)
{
    SetTaskbarProgressState(true, false, false);
    EXPECT_EQ(GetVariable("PROGRESSMODE"), "PAUSE");
    TheMainQueue().enableTimer("Win7Timer");
    TheMainQueue().handleOne();
    // No mode was set before the interruption, so resuming puts back the empty text and not some
    // default mode.
    EXPECT_EQ(GetVariable("PROGRESSMODE"), "");
    EXPECT_FALSE(TheMainQueue().timerEnabled("Win7Timer"));

    // Windows 7 reports itself as 6.1, so 6.0 is the version just below the limit.
    openMachine("Windows.Major=6\nWindows.Minor=0\n");
    ResetTaskbar();
    showPage();
    EXPECT_FALSE(TheMainQueue().timerEnabled("TimerWin7"));
}

} // namespace
