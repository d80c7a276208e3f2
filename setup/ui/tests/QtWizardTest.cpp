/*
 * Checks the wizard's dialogs, message boxes and page transitions on the Qt backend. Most tests
 * turn form text into a dialog with makeDialog(), show it, let the user object settle or wait
 * until the dialog is active, and then read pixels, properties or results. Message box tests
 * register their reaction before they ask, because asking blocks until the box is answered. The
 * transition test composes one frame in memory and shows no window.
 */
#include "setup/engine/MainQueue.h"
#include "setup/machine/tests/MachineFixture.h"
#include "setup/wizard/DialogEngine.h"
#include "setup/wizard/FormStreamWriter.h"
#include "setup/wizard/FormTextReader.h"
#include "setup/wizard/PoolTemplate.h"
#include "setup/wizard/SharedWindowLoop.h"
#include "setup/wizard/SmallForms.h"
#include "setup/wizard/Transition.h"
#include "setup/wizard/WindowedMessageBoxes.h"

#include "platform/mfc/WindowTextCodePage.h"
#include "platform/qt/QtUserInterface.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/wnd/Messages.h"
#include "testsupport/TestPaths.h"
#include "testsupport/qt/GoldenImage.h"
#include "testsupport/qt/QtUser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <fstream>
#include <iterator>

// Declared outside the unnamed namespace on purpose: inside it the name would mean a separate
// variable local to this file, and linking would fail.
extern const char* const zvWizardDataDir;

namespace {

class QtWizardTest : public MachineFixture {
protected:
    void SetUp() override
    {
        MachineFixture::SetUp();
        SetWindowTextCodePage(EWindowTextCodePage::Utf8);
    }
    void TearDown() override
    {
        SetWindowTextCodePage(EWindowTextCodePage::Windows1252);
        MachineFixture::TearDown();
    }

    // The dialog of the text form, made as the engine makes it.
    std::unique_ptr<TPoolTemplate> makeDialog(const std::string& formText, const std::string& actions = "")
    {
        // Each call overwrites the same two files, so a second dialog in a test replaces the files
        // of the first.
        writeHostFile(drive() / "Temp" / "page.dfm", WriteDialogFile(ReadFormText(formText)));
        // Written even when there are no actions, so those of an earlier dialog do not carry over.
        writeHostFile(drive() / "Temp" / "page.dfm.zubf", actions);
        return std::make_unique<TPoolTemplate>("C:\\Temp\\page.dfm");
    }

    static std::string wizardData(const std::string& name)
    {
        // Binary mode keeps line ends as they are. A file that cannot be opened gives an empty
        // string and no failure here.
        std::ifstream in(std::string(zvWizardDataDir) + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Built before SetUp and destroyed in reverse order after TearDown. A test's dialogs are
    // locals of its body and are gone by then.
    CScopedQtBackend backend;
    CScopedQtUserInterface ui;
    CQtUser user;
};

QRgb Pixel(const QImage& image, int x, int y)
{
    // Clears the alpha byte, which qRgb() sets to 255; expected colours are masked in the same
    // way.
    return image.pixel(x, y) & 0xFFFFFF;
}

} // namespace

TEST_F(QtWizardTest, TheWelcomeDialogShowsItsBannerControlsAndShape)
{
    const std::unique_ptr<TPoolTemplate> dialog = makeDialog(wizardData("welcome.txt"));
    dialog->SetWindowPos(nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    dialog->ShowWindow(SW_SHOW);
    user.Settle();
    const QImage image = user.Grab(dialog.get());
    CRect client;
    dialog->GetClientRect(&client);
    // The grab covers the client area alone, so the coordinates below count from the client's
    // corner.
    ASSERT_EQ(image.width(), client.Width());
    // One probe for each part: the page's face below the banner, the white banner, and two
    // coloured patches further right in it.
    EXPECT_EQ(Pixel(image, 5, 100), qRgb(240, 240, 240) & 0xFFFFFF);
    EXPECT_EQ(Pixel(image, 5, 5), qRgb(255, 255, 255) & 0xFFFFFF);
    EXPECT_EQ(Pixel(image, 458, 30), qRgb(255, 0, 0) & 0xFFFFFF);
    EXPECT_EQ(Pixel(image, 408, 30), qRgb(0, 0, 255) & 0xFFFFFF); // the PNG picture
    EXPECT_TRUE(MatchesGolden(image, std::string(ZV_TEST_DATA_DIR) + "/welcome.png", ZV_TEST_OUTPUT_DIR));
}

TEST_F(QtWizardTest, TranslatedTextsReachTheControlsWhole)
{
    // Cyrillic letters and the check mark used later do not exist in Windows-1252, so they arrive
    // whole only because SetUp switched the window texts to UTF-8.
    const std::string children = "  object Label1: TLabel\n    Caption = 'Выберите папку'\n    Left = 10\n    Top = 10\n    Width = 200\n"
                                 "    Height = 13\n  end\n";
    const std::unique_ptr<TPoolTemplate> dialog = makeDialog("object F: TPoolTemplate\n  ClientWidth = 300\n  ClientHeight = 100\n" + children + "end\n");
    FormComponent& label = *dialog->component("Label1");
    CString text;
    label.window()->GetWindowText(text);
    EXPECT_EQ(text.str(), "Выберите папку");
    label.setProperty("Caption", "Готово ✓");
    EXPECT_EQ(label.property("Caption"), "Готово ✓");
    bool found = false;
    // The property could give back a stored string without the control having changed, so the new
    // caption is also looked for among the labels Qt itself holds.
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* qlabel = qobject_cast<QLabel*>(widget); qlabel != nullptr && qlabel->text() == QString::fromUtf8("Готово ✓"))
            found = true;
    EXPECT_TRUE(found);
}

TEST_F(QtWizardTest, TheFiveButtonQuestionShowsItsButtonsInItsOwnOrder)
{
    WindowedMessageBoxes boxes;
    std::vector<QString> order;
    // Registered before ask() is called, as that call does not return until this handler has
    // clicked a button.
    user.OnNextMessageBox([&](QMessageBox& box) {
        std::vector<QAbstractButton*> buttons;
        for (QAbstractButton* button : box.buttons())
            buttons.push_back(button);
        // Qt does not promise that buttons() lists them as they stand on screen, so they are
        // sorted by their global x position, from left to right.
        std::sort(buttons.begin(), buttons.end(), [](QAbstractButton* a, QAbstractButton* b) {
            return a->mapToGlobal(QPoint(0, 0)).x() < b->mapToGlobal(QPoint(0, 0)).x();
        });
        for (QAbstractButton* button : buttons)
            order.push_back(button->text());
        // No is the default answer and the second one asked for, so it should stand at index 1.
        EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()), buttons[1]);
        // The rightmost button, Yes to All. The click closes the box and lets ask() return that
        // answer.
        buttons[4]->click();
    });
    const Answer answer = boxes.ask("Overwrite?", "Brontile 4", QuestionIcon::Confirmation,
        {Answer::Yes, Answer::No, Answer::Cancel, Answer::NoToAll, Answer::YesToAll}, Answer::No);
    EXPECT_EQ(answer, Answer::YesToAll);
    // The ampersand marks the access key. The two "to All" buttons use other letters than Yes and
    // No, so no key is taken twice.
    EXPECT_THAT(order, testing::ElementsAre("&Yes", "&No", "Cancel", "N&o to All", "Yes to &All"));
}

TEST_F(QtWizardTest, ASlideToTheLeftAtHalfWayShowsTheOldPageMovedByHalfAndTheNewOneFromTheMiddle)
{
    const std::unique_ptr<TPoolTemplate> target = makeDialog("object F: TPoolTemplate\n  ClientWidth = 500\n  ClientHeight = 100\nend\n");
    // Makes a plain page with a band 20 pixels wide over its full height, so that one pixel tells
    // how far the page has moved.
    const auto banded = [](COLORREF page, COLORREF band, int bandLeft) {
        TTransparentCanvas canvas(500, 100);
        canvas.FillRect(CRect(0, 0, 500, 100), page, 255);
        canvas.FillRect(CRect(bandLeft, 0, bandLeft + 20, 100), band, 255);
        return canvas;
    };
    // The old page comes first, then the new one. The Hermite curve 3t^2 - 2t^3 gives 0.5 at 0.5,
    // so the easing does not shift the half-way frame.
    TTransitionWork work(*target, banded(RGB(255, 255, 255), RGB(255, 0, 0), 340), banded(RGB(0, 0, 0), RGB(0, 255, 0), 40), 1000,
        kTransitionSlideLeft, kEaseHermite, CRect(), true);
    work.ComposeFrame(0.5F);
    const TTransparentCanvas& frame = work.FrameBuffer();
    // This QImage only refers to the frame's memory, at four bytes per pixel and without padding
    // between rows; copy() gives the picture pixels of its own.
    const QImage image = QImage(reinterpret_cast<const uchar*>(frame.Pixels().data()), frame.Width(), frame.Height(), frame.Width() * 4,
        QImage::Format_ARGB32_Premultiplied)
                             .copy();
    // Half of 500 is 250. The old band moves from 340 to 90, so it covers x = 100. The new page
    // starts at 250 and its band at 250 + 40 = 290, so it covers x = 300. The points 200 and 400
    // show the plain old and new page.
    EXPECT_EQ(Pixel(image, 100, 50), qRgb(255, 0, 0) & 0xFFFFFF);
    EXPECT_EQ(Pixel(image, 200, 50), qRgb(255, 255, 255) & 0xFFFFFF);
    EXPECT_EQ(Pixel(image, 300, 50), qRgb(0, 255, 0) & 0xFFFFFF);
    EXPECT_EQ(Pixel(image, 400, 50), 0U);
    EXPECT_TRUE(MatchesGolden(image, std::string(ZV_TEST_DATA_DIR) + "/slide-left-half.png", ZV_TEST_OUTPUT_DIR));
}

TEST_F(QtWizardTest, ControlsOnTheGlassStandOnItAndAGlowingLabelGlows)
{
    // Glass over the top 60 pixels; a bevel line below it.
    const std::unique_ptr<TPoolTemplate> dialog = makeDialog(
        "object F: TPoolTemplate\n  ClientWidth = 300\n  ClientHeight = 100\n  GlassFrame.Enabled = True\n  GlassFrame.Top = 60\n"
        "  object Label1: TLabel\n    Left = 10\n    Top = 10\n    Width = 100\n    Height = 16\n    Caption = 'On glass'\n    Transparent = True\n  end\n"
        "  object GlowLabel1: TGlowLabel\n    Left = 120\n    Top = 4\n    Width = 120\n    Height = 30\n    AutoSize = False\n"
        "    Caption = 'Glowing'\n    Transparent = True\n    Glow = True\n    GlowSize = 10\n  end\n"
        "  object Back: TAeroBackButton\n    Left = 250\n    Top = 10\n    Width = 34\n    Height = 34\n  end\n"
        "  object Bevel1: TBevel\n    Left = 10\n    Top = 80\n    Width = 280\n    Height = 2\n    Shape = bsTopLine\n  end\n"
        "end\n");
    dialog->SetWindowPos(nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    dialog->ShowWindow(SW_SHOW);
    // Sent by hand, so the test does not depend on the desktop activating the window.
    dialog->SendMessage(WM_ACTIVATE, WA_ACTIVE);
    user.Settle();
    const QImage image = user.Grab(dialog.get());
    const QRgb glass = qRgb(185, 209, 234) & 0xFFFFFF;
    // The label's background and the back button's corner are the glass behind them.
    EXPECT_EQ(Pixel(image, 100, 12), glass);
    // One pixel in from the button's corner at (250, 10), where its round shape leaves the
    // background free.
    EXPECT_EQ(Pixel(image, 251, 11), glass);
    // The lowered bevel: its shadow line, then its light one.
    EXPECT_EQ(Pixel(image, 100, 80), qRgb(160, 160, 160) & 0xFFFFFF);
    EXPECT_EQ(Pixel(image, 100, 81), qRgb(255, 255, 255) & 0xFFFFFF);
    // The text stands 6 pixels in from the label's corner (at 126, 10) with a light haze around
    // it: just above the letters the glass is lighter than elsewhere.
    int lightest = 0;
    // Takes the greatest gain in red along row 11. The glass has red 185 and white 255, so 70 is
    // the most there can be, and more than 25 means over a third of the way to white.
    for (int x = 126; x < 170; ++x)
        lightest = std::max(lightest, qRed(image.pixel(x, 11)) - qRed(glass));
    EXPECT_GT(lightest, 25);
    // The glowing label ends at row 33 and the glass at row 59. Row 40 lies between them, so it
    // shows that the haze does not spread that far.
    EXPECT_EQ(Pixel(image, 122, 40), glass);
    EXPECT_TRUE(MatchesGolden(image, std::string(ZV_TEST_DATA_DIR) + "/glass-page.png", ZV_TEST_OUTPUT_DIR));
}

TEST_F(QtWizardTest, AClickOnALabelAGlowingLabelOrAPictureEndsTheDialogWithItsName)
{
    const std::string place = "    Width = 100\n    Height = 20\n    Tag = 5\n";
    // The handler names differ from the component names, Label1Click on Link1 for example, so the
    // expected texts can only come from the components.
    const std::unique_ptr<TPoolTemplate> dialog = makeDialog(
        "object F: TPoolTemplate\n  ClientWidth = 300\n  ClientHeight = 120\n"
        "  object Link1: TLabel\n    Left = 10\n    Top = 10\n" + place + "    Caption = 'Read more'\n    OnClick = Label1Click\n  end\n"
        "  object Glow1: TGlowLabel\n    Left = 10\n    Top = 40\n" + place + "    AutoSize = False\n    Caption = 'Glowing'\n"
        "    OnClick = GlowLabel1Click\n  end\n"
        "  object Picture1: TImage\n    Left = 150\n    Top = 10\n" + place + "    OnClick = Image1Click\n  end\n"
        "end\n");
    dialog->ShowWindow(SW_SHOW);
    // The clicks go to the dialog as a user's would, so it has to be active first.
    ASSERT_TRUE(user.WaitActive(dialog.get()));
    // The point counts from the corner of the window clicked. The labels have windows of their
    // own; the picture is clicked through the dialog, where (200, 20) lies inside its area from
    // (150, 10) to (249, 29).
    struct Case {
        CWnd* window;
        CPoint point;
        const char* name;
    };
    for (const Case& c : {Case{dialog->component("Link1")->window(), CPoint(20, 8), "Link1"},
             Case{dialog->component("Glow1")->window(), CPoint(20, 8), "Glow1"}, Case{dialog.get(), CPoint(200, 20), "Picture1"}}) {
        // Cleared before each click, so the result of the case before cannot pass for this one.
        dialog->resultCode = -1;
        dialog->resultText.clear();
        user.Click(c.window, c.point);
        EXPECT_EQ(dialog->resultCode, 12) << c.name;
        EXPECT_EQ(dialog->resultText, c.name);
    }
}

TEST_F(QtWizardTest, PicturesThatDoNotDecodeShowNothing)
{
    // A PNG header of 2 x 2 pixels followed by data that is no image.
    const std::string broken = "89504E470D0A1A0A0000000D49484452000000020000000208020000"
                               "00FDD49A730000000449444154DEADBEEF00000000";
    // The same broken data goes to a picture and to a button, since both take a PNG from the form.
    const std::unique_ptr<TPoolTemplate> dialog = makeDialog(
        "object F: TPoolTemplate\n  ClientWidth = 100\n  ClientHeight = 40\n"
        "  object Image1: TImage\n    Left = 10\n    Top = 10\n    Width = 16\n    Height = 16\n    Picture.Data = {0954506E67496D616765" + broken + "}\n  end\n"
        "  object Png1: TAeroPngButton\n    Left = 40\n    Top = 4\n    Width = 30\n    Height = 30\n    PngImage.Data = {" + broken + "}\n  end\n"
        "end\n");
    dialog->ShowWindow(SW_SHOW);
    user.Settle();
    const QImage image = user.Grab(dialog.get());
    const QRgb face = qRgb(240, 240, 240) & 0xFFFFFF;
    // Two points near opposite corners of the picture, which covers 10 to 25 both ways, and the
    // middle of the button at (40 + 15, 4 + 15). All of them should show the bare page.
    for (const QPoint point : {QPoint(11, 11), QPoint(18, 18), QPoint(55, 19)})
        EXPECT_EQ(Pixel(image, point.x(), point.y()), face) << point.x() << "," << point.y();
}

TEST_F(QtWizardTest, TheSnapshotOfADialogHoldsItsNativeControlsAsTheToolkitDrawsThem)
{
    const std::unique_ptr<TPoolTemplate> dialog = makeDialog(
        "object F: TPoolTemplate\n  ClientWidth = 200\n  ClientHeight = 60\n  object Edit1: TEdit\n    Left = 10\n    Top = 10\n"
        "    Width = 120\n    Height = 21\n    Text = 'abc'\n  end\nend\n");
    dialog->ShowWindow(SW_SHOW);
    user.Settle();
    // As large as the form's client area, so form and canvas coordinates agree.
    TTransparentCanvas canvas(200, 60);
    SnapshotForm(*dialog, canvas, {});
    EXPECT_EQ(canvas.Pixel(5, 5), 0U); // the form's own surface is not part of the picture
    // The top byte is alpha. The point lies inside the edit, which has to be fully opaque in the
    // snapshot.
    EXPECT_EQ(canvas.Pixel(60, 20) >> 24, 0xFFU);
    bool dark = false; // some pixel of the edit's text
    // Row 20 runs through the middle of the edit, and the low byte is blue. A pixel nothing was
    // drawn on is 0 and would count as dark as well, so the opacity check above belongs to this
    // one.
    for (int x = 12; x < 60; ++x)
        dark = dark || (canvas.Pixel(x, 20) & 0xFF) < 128;
    EXPECT_TRUE(dark);

    // Without visual styles the picture is the whole client, the form's surface too.
    openMachine("Display.VisualStyles=FALSE\n");
    const std::unique_ptr<TPoolTemplate> classic = makeDialog(
        "object F: TPoolTemplate\n  ClientWidth = 200\n  ClientHeight = 60\n  Color = clYellow\nend\n");
    classic->ShowWindow(SW_SHOW);
    user.Settle();
    TTransparentCanvas whole(200, 60);
    SnapshotForm(*classic, whole, {});
    // Alpha, red and green are full and blue is zero: opaque yellow, the form's own colour.
    EXPECT_EQ(whole.Pixel(5, 5), 0xFFFFFF00U);
}

TEST_F(QtWizardTest, TheRetryQuestionsAndThePreparingWindowLookAsDesigned)
{
    // A point of the grabbed form and the colour it must have.
    struct Probe {
        QPoint point;
        QRgb colour;
    };
    // make is a function and not a finished form, so each form is built only when its turn comes
    // and is gone before the next one is shown.
    struct Case {
        std::function<std::unique_ptr<TFixedForm>()> make;
        const char* golden;
        std::vector<Probe> probes;
        // Where the form's text must show in that colour (a pixel within 48 of it at least).
        QRect text;
        // Ignored when the text rectangle is empty, as in the first case.
        QRgb textColour;
    };
    const Case cases[] = {
        // The radio buttons stand on the form's white, beside and below their captions.
        {[] { return std::make_unique<TzubExtract>(nullptr); }, "retry-extraction.png",
            {{QPoint(200, 195), qRgb(255, 255, 255)}, {QPoint(330, 72), qRgb(255, 255, 255)}, {QPoint(330, 88), qRgb(255, 255, 255)}},
            QRect(), 0},
        // The group box's frame runs down its left edge; its caption stands on the top line.
        {[] {
             // The fields are filled inside the factory, so the texts are in place before the form
             // is shown and grabbed.
             auto form = std::make_unique<TzubProxy>(nullptr);
             form->control("Server").setProperty("Text", "proxy.example");
             form->control("Password").setProperty("Text", "secret");
             return form;
         },
            "retry-download.png", {{QPoint(300, 285), qRgb(255, 255, 255)}, {QPoint(16, 120), qRgb(220, 220, 220)}, {QPoint(288, 120), qRgb(220, 220, 220)}},
            QRect(24, 64, 130, 13), qRgb(0, 0, 0)},
        // Dark text, with its light glow, on the light glass.
        {[] { return std::make_unique<TSetupInit>(); }, "preparing.png", {{QPoint(360, 5), qRgb(185, 209, 234)}}, QRect(50, 10, 309, 45),
            qRgb(0, 0, 0)},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<TFixedForm> form = c.make();
        form->SetWindowPos(nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        form->ShowModeless();
        user.Settle();
        const QImage image = user.Grab(form.get());
        for (const Probe& probe : c.probes)
            EXPECT_EQ(Pixel(image, probe.point.x(), probe.point.y()), probe.colour & 0xFFFFFF) << c.golden << " " << probe.point.x() << "," << probe.point.y();
        // An empty QRect skips the search for text.
        if (!c.text.isEmpty()) {
            bool shown = false;
            // QRect's bottom() and right() are the last row and column inside, hence the <=. One
            // close pixel is enough, and 48 per channel leaves room for smoothed letter edges,
            // which seldom reach the full text colour.
            for (int y = c.text.top(); y <= c.text.bottom(); ++y)
                for (int x = c.text.left(); x <= c.text.right(); ++x)
                    shown = shown || (std::abs(qRed(image.pixel(x, y)) - qRed(c.textColour)) <= 48 &&
                                         std::abs(qGreen(image.pixel(x, y)) - qGreen(c.textColour)) <= 48 &&
                                         std::abs(qBlue(image.pixel(x, y)) - qBlue(c.textColour)) <= 48);
            EXPECT_TRUE(shown) << c.golden;
        }
        EXPECT_TRUE(MatchesGolden(image, std::string(ZV_TEST_DATA_DIR) + "/" + c.golden, ZV_TEST_OUTPUT_DIR)) << c.golden;
    }
}

TEST_F(QtWizardTest, TheEnginesEventsAndTimersRunWhileAMessageBoxIsOpen)
{
    // Starts from an empty queue, so only the event and the timer added below run.
    TheMainQueue().reset();
    JoinWindowLoop();
    bool postedRanUnderTheBox = false;
    int ticksUnderTheBox = 0;
    // True only while a message box is the active modal widget, so work done before or after the
    // box does not count.
    const auto boxOpen = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; };
    // This event and the timer capture locals by reference, so neither may stay in the queue once
    // the test returns.
    TheMainQueue().post([&] { postedRanUnderTheBox = boxOpen(); });
    TheMainQueue().addTimer("tick", 5, [&] { ticksUnderTheBox += boxOpen() ? 1 : 0; });
    // Nothing has handled the queue up to here; the loop that runs while the box is open has to do
    // it.
    TheMainQueue().enableTimer("tick");
    user.OnNextMessageBox([](QMessageBox& box) { CQtUser::Press(box, QMessageBox::Retry); });
    const Answer answer = WindowedMessageBoxes().ask("Unable to reach the server", "Acme Notes 1.0", QuestionIcon::Warning,
        {Answer::Retry, Answer::Cancel}, Answer::Retry);
    LeaveWindowLoop();
    // Drops the timer before the locals it refers to go out of scope.
    TheMainQueue().reset();
    EXPECT_EQ(answer, Answer::Retry);
    EXPECT_TRUE(postedRanUnderTheBox);
    // Only some tick is required, as the time the box stays open varies from run to run.
    EXPECT_GT(ticksUnderTheBox, 0);
}

TEST_F(QtWizardTest, AReadOnlyMemoIsMarkedReadOnceItsLastLineWasInView)
{
    // Builds a page with a read-only memo of the given number of lines and a disabled check box.
    // Its action enables the box once the memo's MaxLength reads 2147483647, the value that marks
    // the text as read.
    const auto licencePage = [this](int lines) {
        std::string text;
        for (int line = 1; line <= lines; ++line)
            text += " 'Clause " + std::to_string(line) + "'";
        return makeDialog("object F: TPoolTemplate\n  ClientWidth = 300\n  ClientHeight = 200\n"
                          "  object Memo1: TMemo\n    Left = 10\n    Top = 10\n    Width = 280\n    Height = 120\n    ReadOnly = True\n"
                          "    ScrollBars = ssVertical\n    Lines.Strings = (" + text + ")\n  end\n"
                          "  object CheckBox1: TRzCheckBox\n    Left = 10\n    Top = 150\n    Width = 200\n    Height = 17\n"
                          "    Caption = 'I accept'\n    Enabled = False\n  end\nend\n",
            "IF (Memo1.MaxLength = 2147483647)  THEN  CheckBox1.Enabled := True;\r\n");
    };
    // The memo is 120 pixels high and can show only a small part of 60 lines, so the text does not
    // count as read when it opens.
    const std::unique_ptr<TPoolTemplate> longText = licencePage(60);
    longText->ShowWindow(SW_SHOW);
    ASSERT_TRUE(user.WaitActive(longText.get()));
    FormComponent& memo = *longText->component("Memo1");
    EXPECT_NE(memo.property("MaxLength"), "2147483647");
    EXPECT_FALSE(longText->component("CheckBox1")->window()->IsWindowEnabled());
    // The click gives the memo the keyboard focus; without it the keys below would not reach it.
    user.Click(memo.window(), CPoint(20, 20));
    user.KeyClick(Qt::Key_PageDown);
    EXPECT_NE(memo.property("MaxLength"), "2147483647"); // a page down is not the end
    user.KeyClick(Qt::Key_End); // a read-only text scrolls to its end
    EXPECT_EQ(memo.property("MaxLength"), "2147483647");
    // The new MaxLength must have made the page's action run as well, since nothing else enables
    // the box.
    EXPECT_TRUE(longText->component("CheckBox1")->window()->IsWindowEnabled());
    // Hidden before the second page is shown, so only one of the two is on screen.
    longText->ShowWindow(SW_HIDE);

    // A text that fits is read as soon as it shows.
    const std::unique_ptr<TPoolTemplate> shortText = licencePage(2);
    shortText->ShowWindow(SW_SHOW);
    // No click or key follows: two lines fit into the memo, so the last one is in view from the
    // start.
    user.Settle();
    EXPECT_EQ(shortText->component("Memo1")->property("MaxLength"), "2147483647");
}
