/*
 * Checks the controls drawn on or beside a dialog's glass frame: glowing labels, picture buttons,
 * the back button and the glass sheet. Dialogs are built from text by the fixture's dialog(),
 * shown where painting or the mouse matters, and then judged by their bounds, their properties,
 * the pixels of their pictures or the drawing calls the backend recorded. Cases that depend on
 * screen density or composition open a machine with that profile first and build the dialog after
 * it.
 */
#include "setup/wizard/GlassButtons.h"

#include "platform/gdi/RecordingDC.h"
#include "platform/wnd/VirtualKeys.h"
#include "setup/wizard/PoolTemplate.h"
#include "setup/wizard/tests/DialogText.h"
#include "setup/wizard/tests/WizardFixture.h"

#include <gtest/gtest.h>

namespace {

// A picture of one straight colour, opaque.
CBitmap Plain(int width, int height, COLORREF colour)
{
    CBitmap picture;
    // A COLORREF has red in its lowest byte while the pixel has it above green and blue, so the
    // parts are moved one by one. RGB(35, 105, 190) becomes FF2369BE. As alpha is full, straight
    // and premultiplied colours are the same.
    const std::uint32_t pixel = 0xFF000000U | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    picture.CreateFromPixels(CSize(width, height), std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, pixel));
    return picture;
}

// One pixel is enough for the pictures of a single colour used here. The picture must not be
// empty.
std::uint32_t FirstPixel(const CBitmap& picture)
{
    return picture.Pixels()->argb.front();
}

// Adds red, green and blue and leaves alpha out, so the result runs from 0 to 765.
int Brightness(std::uint32_t pixel)
{
    return static_cast<int>(((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF));
}

class GlassWidgetsTest : public WizardFixture {
protected:
    // Builds a form that the caller owns, apart from the dialog engine. It stays hidden until
    // ShowWindow.
    std::unique_ptr<TPoolTemplate> dialog(const std::string& children, const std::string& formProperties = "")
    {
        std::string text = DialogText(children);
        // Form properties have to stand before the children, so they go in ahead of ClientWidth.
        // If the text had no such line, insert would throw std::out_of_range.
        text.insert(text.find("  ClientWidth"), formProperties);
        return std::make_unique<TPoolTemplate>(writeDialog("page", text));
    }
};

} // namespace

TEST(GlassText, StripAccelCharsDropsHotKeyMarkersButKeepsTheLastCharacter)
{
    // A doubled marker leaves one ampersand and a single one is dropped. An ampersand at the very
    // end has no character to mark and stays.
    const std::pair<const char*, const char*> cases[] = {{"A&&B&C", "A&BC"}, {"Save&", "Save&"}, {"&Next", "Next"}, {"", ""}, {"&", "&"}};
    for (const auto& [caption, expected] : cases)
        EXPECT_EQ(StripAccelChars(caption), expected) << caption;
}

TEST_F(GlassWidgetsTest, AGlowingLabelGrowsByItsGlowMarginOnEverySideButNotWhenReadFromAStream)
{
    const std::string place = "    Left = 50\n    Top = 10\n    Width = 100\n    Height = 20\n    AutoSize = False\n    Caption = 'Glow'\n";
    const std::unique_ptr<TPoolTemplate> form =
        dialog(Child("Plain", "TGlowLabel", place) + Child("Zero", "TGlowLabel", place + "    GlowSize = 0\n") +
               Child("Stored", "TGlowLabel", place + "    Glow = True\n    GlowSize = 10\n"));
    // The glow is on in the stored text, so its 100 x 20 counts as having the margin already and
    // is not enlarged.
    EXPECT_EQ(form->component("Stored")->bounds(), CRect(50, 10, 150, 30));

    form->component("Plain")->setProperty("Glow", "True");
    EXPECT_EQ(form->component("Plain")->bounds(), CRect(44, 4, 156, 36)); // 112 x 32: ceil(10 / 2) + 1 = 6 a side
    // A glow of size 0 needs no margin, so switching it on leaves the bounds alone.
    form->component("Zero")->setProperty("Glow", "True");
    EXPECT_EQ(form->component("Zero")->bounds(), CRect(50, 10, 150, 30));
    // The stored label's margin comes off when its glow goes.
    form->component("Stored")->setProperty("GlowSize", "0");
    // Six pixels come off each side: 100 x 20 shrinks to 88 x 8.
    EXPECT_EQ(form->component("Stored")->bounds(), CRect(56, 16, 144, 24));

    // An auto-sized one is its caption measured again (4 characters of 8 pixels, a line of 11
    // on the test device) and the margin around it.
    const std::unique_ptr<TPoolTemplate> sized = dialog(Child("Auto", "TGlowLabel", "    Left = 50\n    Top = 10\n    Width = 100\n    Height = 20\n    Caption = 'Glow'\n"));
    sized->component("Auto")->setProperty("Glow", "True");
    EXPECT_EQ(sized->component("Auto")->bounds(), CRect(44, 4, 50 + 32 + 6, 10 + 11 + 6));
    // Word-wrapped, it breaks within its width: "Glow Glow Glow" (112 pixels) in 100 is two
    // lines, the wider one 72.
    const std::unique_ptr<TPoolTemplate> wrapped = dialog(Child("Auto", "TGlowLabel",
        "    Left = 50\n    Top = 10\n    Width = 100\n    Height = 20\n    WordWrap = True\n    Caption = 'Glow Glow Glow'\n"));
    wrapped->component("Auto")->setProperty("Glow", "True");
    EXPECT_EQ(wrapped->component("Auto")->bounds(), CRect(44, 4, 50 + 72 + 6, 10 + 22 + 6));
}

TEST_F(GlassWidgetsTest, AGlowingLabelGlowsOnlyOnGlassWithItsTextMovedOffTheEdgesItIsAlignedWith)
{
    // 100 x 30 at (20, 10), in the glass of the top 60 pixels unless moved below them; the
    // margin of a glow of 10 is 6.
    const std::string label = "    Left = 20\n    Width = 100\n    Height = 30\n    AutoSize = False\n    Caption = 'Ready'\n";
    const std::string glowing = label + "    Glow = True\n    GlowSize = 10\n";
    // One label and how it should be painted: textAt is the corner of the text's rectangle inside
    // the label, and glows tells whether a halo is drawn behind it.
    struct Case {
        std::string profile;
        std::string properties;
        CPoint textAt;
        bool glows;
    };
    // The text moves by the margin of 6 away from the edge it is aligned with, so it goes right
    // when left-aligned, left when right-aligned and not sideways when centred. The fourth and
    // sixth cases keep the shift though nothing glows: the shift follows from the Glow property,
    // the halo from real glass underneath.
    const Case cases[] = {
        {"", "    Top = 10\n" + glowing, {6, 6}, true},
        {"", "    Top = 10\n    Alignment = taRightJustify\n" + glowing, {-6, 6}, true},
        {"", "    Top = 10\n    Alignment = taCenter\n" + glowing, {0, 6}, true},
        {"", "    Top = 100\n" + glowing, {6, 6}, false},
        {"", "    Top = 10\n" + label, {0, 0}, false},
        {"Display.Composition=FALSE\n", "    Top = 10\n" + glowing, {6, 6}, false},
    };
    for (const Case& c : cases) {
        // The profile has to be in place before the dialog is created, since it decides whether
        // there is composition.
        openMachine(c.profile);
        const std::unique_ptr<TPoolTemplate> form = dialog(Child("Glow1", "TGlowLabel", c.properties), "  GlassFrame.Enabled = True\n  GlassFrame.Top = 60\n");
        form->ShowWindow(SW_SHOW);
        CWnd& window = *form->component("Glow1")->window();
        // Paints at once, so that the recording read next is filled.
        window.UpdateWindow();
        const CRecordingDC& painted = backend.Peer(window.GetSafeHwnd())->PaintDC();
        const std::vector<TDrawCall> texts = painted.CallsOf(EDrawOp::DrawText);
        // Guards the index below, and shows that a normal label draws its text a single time.
        ASSERT_EQ(texts.size(), 1U) << c.properties;
        // The rectangle is shifted but keeps the label's full size of 100 x 30.
        EXPECT_EQ(texts[0].rect, CRect(c.textAt, CSize(100, 30))) << c.properties;
        EXPECT_EQ(texts[0].text.str(), "Ready");
        // The halo is the only bitmap a label draws, so counting bitmaps tells whether it glowed.
        EXPECT_EQ(painted.CallsOf(EDrawOp::DrawBitmap).size(), c.glows ? 1U : 0U) << c.profile << c.properties;
    }

    // A disabled label is embossed: light one pixel down and right, then the shadow in place.
    // A transparent one stands on what the dialog paints there, its glass.
    const std::unique_ptr<TPoolTemplate> form = dialog(
        Child("Glow1", "TGlowLabel", "    Top = 10\n    Enabled = False\n    Transparent = True\n" + glowing), "  GlassFrame.Enabled = True\n  GlassFrame.Top = 60\n");
    form->ShowWindow(SW_SHOW);
    CWnd& window = *form->component("Glow1")->window();
    window.UpdateWindow();
    const CRecordingDC& painted = backend.Peer(window.GetSafeHwnd())->PaintDC();
    const std::vector<TDrawCall> texts = painted.CallsOf(EDrawOp::DrawText);
    ASSERT_EQ(texts.size(), 2U);
    // The light copy lies at 6 + 1 in both directions and comes first, so the shadow drawn at (6,
    // 6) covers it where they overlap.
    EXPECT_EQ(texts[0].rect.TopLeft(), CPoint(7, 7));
    EXPECT_EQ(texts[0].textColor, RGB(255, 255, 255));
    EXPECT_EQ(texts[1].rect.TopLeft(), CPoint(6, 6));
    EXPECT_EQ(texts[1].textColor, RGB(160, 160, 160));
    const std::vector<TDrawCall> fills = painted.CallsOf(EDrawOp::FillSolidRect);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.back().color, RGB(185, 209, 234));
    // The dialog paints into the label's own device with the origin moved back by the label's
    // position, (20, 10), so that its background lines up.
    EXPECT_EQ(fills.back().viewportOrg, CPoint(-20, -10));
}

TEST_F(GlassWidgetsTest, APngButtonWithoutItsOwnPicturesShowsTheNormalOneGreyDarkerOrLighter)
{
    const std::unique_ptr<TPoolTemplate> form = dialog("");
    form->ShowWindow(SW_SHOW);
    // Declared after the form and therefore destroyed before it, child before parent.
    TAeroPngButtonWnd button;
    ASSERT_TRUE(button.CreateButton(*form, CRect(10, 10, 46, 46), 2000));
    const COLORREF blue = RGB(35, 105, 190);
    button.SetImage(TAeroPngButtonWnd::NormalImage, Plain(30, 30, blue));
    CRect rect;
    button.GetWindowRect(&rect);
    // The button takes its size from the picture, 30 pixels plus 2 on each side, and gives up the
    // 36 x 36 it was created with.
    EXPECT_EQ(rect.Size(), CSize(34, 34));
    EXPECT_EQ(FirstPixel(button.CurrentPicture()), FirstPixel(Plain(1, 1, blue)));

    button.EnableWindow(FALSE);
    const std::uint32_t grey = FirstPixel(button.CurrentPicture());
    // Grey means that red, green and blue are equal; how dark it is stays open.
    EXPECT_EQ((grey >> 16) & 0xFF, grey & 0xFF);
    EXPECT_EQ((grey >> 8) & 0xFF, grey & 0xFF);
    // Once a disabled picture is set it is shown as it is, and the grey one is no longer derived.
    button.SetImage(TAeroPngButtonWnd::DisabledImage, Plain(30, 30, RGB(1, 2, 3)));
    EXPECT_EQ(FirstPixel(button.CurrentPicture()), FirstPixel(Plain(1, 1, RGB(1, 2, 3))));
    button.EnableWindow(TRUE);

    CPoint middle(20, 20);
    // The simulated mouse works in screen coordinates.
    button.ClientToScreen(&middle);
    user.Move(middle);
    EXPECT_TRUE(button.Hot());
    const int hot = Brightness(FirstPixel(button.CurrentPicture()));
    user.Press(middle);
    EXPECT_TRUE(button.Pressed());
    const int pressed = Brightness(FirstPixel(button.CurrentPicture()));
    user.Release(middle);
    // The normal picture adds up to 330. The mouse over the button must give more than that,
    // holding it down less.
    EXPECT_GT(hot, 35 + 105 + 190);
    EXPECT_LT(pressed, 35 + 105 + 190);
}

// Alpha and colours are rounded to the nearest whole number: 17.6 gives 18 (12 in hexadecimal),
// 52.7 gives 53 (35) and 95.4 gives 95 (5F), under an alpha of 128 (80).
TEST(GlassPictures, AFadedPictureHasItsAlphaAndItsPremultipliedColoursScaled)
{
    // 35 x 128 / 255 = 17.6, 105 x 128 / 255 = 52.7, 190 x 128 / 255 = 95.4.
    EXPECT_EQ(FirstPixel(FadedPicture(Plain(2, 2, RGB(35, 105, 190)), 128)), 0x8012355FU);
    // 255 is the full scale and leaves the pixel as it was.
    EXPECT_EQ(FirstPixel(FadedPicture(Plain(2, 2, RGB(35, 105, 190)), 255)), 0xFF2369BEU);
    EXPECT_TRUE(FadedPicture(CBitmap(), 128).IsEmpty());
}

TEST_F(GlassWidgetsTest, ReleasingAnyKeyWhileTheMouseHoldsTheButtonClicksItOnce)
{
    const std::unique_ptr<TPoolTemplate> form = dialog(Child("Next", "TAeroPngButton",
        "    Left = 10\n    Top = 10\n    Width = 36\n    Height = 36\n    Tag = 1\n    OnClick = AeroPngButton1Click\n"));
    form->ShowWindow(SW_SHOW);
    CRect rect;
    form->component("Next")->window()->GetWindowRect(&rect);
    user.Press(rect.CenterPoint());
    user.KeyPress('A');
    EXPECT_EQ(form->resultCode, 6);
    // Set back so that a second click, on releasing the mouse, would show up as another 6.
    form->resultCode = -1;
    user.Release(rect.CenterPoint());
    EXPECT_EQ(form->resultCode, -1);
    // Enter clicks at once.
    form->component("Next")->window()->SetFocus();
    // Keys go to the window with the focus. No mouse button is held this time.
    user.KeyPress(VK_RETURN);
    EXPECT_EQ(form->resultCode, 6);
}

TEST_F(GlassWidgetsTest, TheBackButtonTakesThePicturesOfTheScreensDensity)
{
    struct Case {
        const char* profile;
        int side;
    };
    // The 36 x 36 in the dialog text is given up for the size that goes with the density's
    // pictures.
    for (const Case c : {Case{"Display.Dpi=96\n", 34}, Case{"Display.Dpi=144\n", 42}}) {
        openMachine(c.profile);
        const std::unique_ptr<TPoolTemplate> form =
            dialog(Child("Back", "TAeroBackButton", "    Left = 10\n    Top = 10\n    Width = 36\n    Height = 36\n"));
        CRect rect;
        form->component("Back")->window()->GetWindowRect(&rect);
        EXPECT_EQ(rect.Size(), CSize(c.side, c.side)) << c.profile;
        // The component's stored bounds have to follow the window, or the two would disagree about
        // the layout.
        EXPECT_EQ(form->component("Back")->bounds().Width(), c.side);
    }
    // The first argument picks 125 over 100 in the name, the second adds the _8 at the end.
    EXPECT_EQ(BackButtonImageNames(true, true).disabled, "AEROBUTTONS_BACK_125_DISABLED_8");
    EXPECT_EQ(BackButtonImageNames(false, false).hot, "AEROBUTTONS_BACK_100_HOT");
    // Goes through all four combinations with four pictures each, so a name without a picture
    // behind it is found here.
    for (bool high : {false, true})
        for (bool look8 : {false, true}) {
            const BackButtonImages names = BackButtonImageNames(high, look8);
            for (const std::string& name : {names.normal, names.disabled, names.down, names.hot})
                EXPECT_FALSE(BackButtonImage(name).IsEmpty()) << name;
        }
}

TEST_F(GlassWidgetsTest, AButtonIsOnTheGlassMarginWhenACornerLeavesTheGlassFreeRectangle)
{
    const std::unique_ptr<TPoolTemplate> form = dialog("", "  GlassFrame.Enabled = True\n  GlassFrame.Top = 50\n  GlassFrame.Bottom = 40\n");
    CRect client;
    form->GetClientRect(&client);
    EXPECT_TRUE(IsOnGlassMargin(*form, CRect(10, 10, 40, 40)));
    // From 40 to 70 the button crosses the glass edge at 50; its upper corners are enough to count
    // as on the glass.
    EXPECT_TRUE(IsOnGlassMargin(*form, CRect(10, 40, 40, 70)));
    // From 60 to 90 it lies below the top strip and clear of the bottom one.
    EXPECT_FALSE(IsOnGlassMargin(*form, CRect(10, 60, 40, 90)));
    // The glass-free part ends 40 pixels above the bottom edge, and the lower corners are at 20.
    EXPECT_TRUE(IsOnGlassMargin(*form, CRect(10, client.bottom - 50, 40, client.bottom - 20)));
    // A sheet of glass covers the whole form, so the rectangle refused above now counts.
    form->glassFrame.sheetOfGlass = true;
    EXPECT_TRUE(IsOnGlassMargin(*form, CRect(10, 60, 40, 90)));

    // A PNG button is double buffered only off the glass, and glass needs composition.
    struct Case {
        const char* profile;
        const char* top;
        bool onGlass;
    };
    // At 10 the 30-pixel button ends at 40, inside the glass of 50; at 60 it starts below it. The
    // third case has the place of the first but no composition.
    for (const Case c : {Case{"", "10", true}, Case{"", "60", false}, Case{"Display.Composition=FALSE\n", "10", false}}) {
        openMachine(c.profile);
        const std::unique_ptr<TPoolTemplate> page =
            dialog(Child("Png1", "TAeroPngButton", std::string("    Left = 10\n    Top = ") + c.top + "\n    Width = 30\n    Height = 30\n"),
                "  GlassFrame.Enabled = True\n  GlassFrame.Top = 50\n");
        EXPECT_EQ(IsControlOnGlass(*page->component("Png1")->window()), c.onGlass) << c.profile << c.top;
        EXPECT_EQ(page->component("Png1")->property("DoubleBuffered"), c.onGlass ? "False" : "True") << c.profile << c.top;
    }
}

TEST_F(GlassWidgetsTest, AGlassSheetSetsTheFormsGlassUnlessTheFormsTagIsOne)
{
    // The sheet starts switched off, so any glass seen later comes from the properties set after
    // loading.
    const std::string sheet = Child("Glass", "TVistaGlass", "    GlassEnabled = False\n    GlassTop = 0\n");
    const std::string edit = Child("Edit1", "TEdit", "    Left = 10\n    Top = 10\n    Width = 100\n    Height = 21\n");
    const std::unique_ptr<TPoolTemplate> form = dialog(sheet + edit);
    form->setComponentPropertyText("Glass", "GlassEnabled", "True");
    form->setComponentPropertyText("Glass", "GlassTop", "30");
    EXPECT_TRUE(form->glassFrame.enabled);
    EXPECT_EQ(form->glassFrame.top, 30);
    EXPECT_EQ(form->getComponentPropertyText("Glass", "GlassTop"), "30");
    // The edit box was not touched itself: the sheet's change has reached another control of the
    // form.
    EXPECT_EQ(form->component("Edit1")->property("DoubleBuffered"), "True");

    const std::unique_ptr<TPoolTemplate> tagged = dialog(sheet + edit, "  Tag = 1\n");
    tagged->setComponentPropertyText("Glass", "GlassEnabled", "True");
    EXPECT_FALSE(tagged->glassFrame.enabled);
    // The sheet still keeps its own value; with Tag 1 it is just not passed on to the form.
    EXPECT_EQ(tagged->getComponentPropertyText("Glass", "GlassEnabled"), "True");
    // The property was never set here, so there is no value at all, which differs from "False".
    EXPECT_FALSE(tagged->component("Edit1")->property("DoubleBuffered"));
}
