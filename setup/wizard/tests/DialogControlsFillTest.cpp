/*
 * Checks what filling a dialog from the setup variables does to its controls, and that user input
 * flows back into those variables. Most tests write a form as text, load it under key "1", fill it
 * and then inspect both the designed properties and the live windows. Variables, engine state,
 * language tables and the simulated machine are shared state that the fill reads, so they are set
 * up before it. Several tests fill twice, because a second fill must neither repeat a change nor
 * lose the design text. Tests that switch the machine create the dialog host again before loading.
 */
#include "setup/wizard/tests/DialogText.h"
#include "setup/wizard/tests/AviClipBytes.h"
#include "setup/wizard/tests/WizardFixture.h"

#include "platform/ui/WindowStyles.h"
#include "platform/wnd/ComboBox.h"
#include "platform/wnd/ControlColors.h"
#include "platform/wnd/ListCtrl.h"
#include "platform/wnd/SliderCtrl.h"
#include "platform/wnd/SpinButtonCtrl.h"
#include "platform/wnd/TabCtrl.h"
#include "platform/wnd/TreeCtrl.h"
#include "setup/base/SetupErrors.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/VariableManager.h"
#include "setup/wizard/AnimationPlayer.h"
#include "setup/wizard/RecordedTextTable.h"

#include <gtest/gtest.h>

namespace {

class DialogControlsFillTest : public WizardFixture {
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        // Loading needs a dialog host, so tests that later call openMachine or resetWizard repeat
        // this call.
        TheDialogEngine().createDialogHost("C:\\Temp\\Setup");
    }

    // Loads the dialog of the form lines and children under key "1" and fills it.
    TPoolTemplate& load(const std::string& children, const std::string& caption = "Test")
    {
        std::string text = DialogText(children);
        // Swaps the form's default caption; the 6 is the length of 'Test' with its quotes. The
        // first match is taken, and replace would throw if the text were not there.
        text.replace(text.find("'Test'"), 6, "'" + caption + "'");
        // EXPECT is used because a gtest ASSERT cannot return from a function with a result. A
        // failed load is reported as -1.
        EXPECT_NE(TheDialogEngine().loadDialog("1", writeDialog("page", text)), -1);
        FillDialogFromVariables("1");
        return *TheDialogEngine().getDialog("1", true);
    }

    // The cast to a reference also checks the window class: a control created with another class
    // throws std::bad_cast instead of being misread.
    template <class TWindow>
    static TWindow& window(TPoolTemplate& dialog, const char* name)
    {
        return dynamic_cast<TWindow&>(*dialog.component(name)->window());
    }
};

// Placement lines for a control. Left and width are fixed, so callers stack controls by passing
// increasing tops.
std::string At(int top, int height = 21)
{
    return "    Left = 10\n    Top = " + std::to_string(top) + "\n    Width = 200\n    Height = " + std::to_string(height) + "\n";
}

TEST_F(DialogControlsFillTest, ATrackBarShowsItsVariableAndWritesTheUsersPosition)
{
    // The variable is set before the load because load() fills at once. Here the Hint names it as
    // $VOLUME$, while the next test binds with the bare name. Spin1 has no Hint and keeps its
    // designed position of 4.
    Variables().SetItem("VOLUME", "7");
    TPoolTemplate& dialog = load(Child("Track1", "TTrackBar", "    Hint = '$VOLUME$'\n    Max = 20\n" + At(10, 30))
        + Child("Spin1", "TUpDown", "    Min = 1\n    Max = 9\n    Position = 4\n" + At(50)));
    auto& track = window<CSliderCtrl>(dialog, "Track1");
    EXPECT_EQ(track.GetPos(), 7);
    EXPECT_EQ(track.GetRangeMax(), 20);
    EXPECT_EQ(window<CSpinButtonCtrl>(dialog, "Spin1").GetPos32(), 4);

    // Moving the slider writes the new position straight back to the variable, with no further
    // fill.
    UserMoveSlider(track.GetSafeHwnd(), 12);
    EXPECT_EQ(GetVariable("VOLUME"), "12");
}

TEST_F(DialogControlsFillTest, ABoundTrackBarWhoseValueIsNoIntegerStopsTheFill)
{
    Variables().SetItem("VOLUME", "loud");
    Variables().SetItem("TARGETDIR", "C:\\Brontile");
    // The order matters: Edit1 comes after the track bar, so its empty text shows that the fill
    // stopped there.
    const std::string children = Child("Label1", "TLabel", "    Caption = 'before'\n" + At(10))
        + Child("Track1", "TTrackBar", "    Hint = 'VOLUME'\n" + At(40, 30)) + Child("Edit1", "TEdit", "    Tag = 2\n" + At(80));
    ASSERT_NE(TheDialogEngine().loadDialog("1", writeDialog("page", DialogText(children))), -1);
    EXPECT_THROW(FillDialogFromVariables("1"), ConversionError);
    // The filling flag must be cleared when the fill is left by an exception too, otherwise the
    // dialog would still count as being filled.
    EXPECT_FALSE(DialogFillingFlag());
    TPoolTemplate& dialog = *TheDialogEngine().getDialog("1", true);
    EXPECT_EQ(dialog.getComponentPropertyText("Edit1", "Text"), "");  // never reached

    // The first value is too large for a 32-bit integer, the second has a fraction and the third
    // is empty. None is replaced by a default.
    for (const char* value : {"99999999999", "4.5", ""}) {
        Variables().SetItem("VOLUME", value);
        EXPECT_THROW(FillDialogFromVariables("1"), ConversionError) << value;
    }
    // -3 is a valid integer, so this fill runs to the end: the position is held at 0 and Edit1,
    // which has Tag 2, now receives TARGETDIR.
    Variables().SetItem("VOLUME", "-3");
    FillDialogFromVariables("1");
    EXPECT_EQ(window<CSliderCtrl>(dialog, "Track1").GetPos(), 0);  // kept inside its range
    EXPECT_EQ(dialog.getComponentPropertyText("Edit1", "Text"), "C:\\Brontile");
}

// A tree designed with nodes shows them with their texts expanded from the design at every
// fill, and a choice writes the node's text.
TEST_F(DialogControlsFillTest, ATreesDesignedNodesShowTheirTextsExpandedAtEveryFill)
{
    // "$A$" holding "B", as UTF-16 node records.
    const std::string nodes = "    Items.NodeData = {\n"
                              "      01000000 1F000000 00000000 00000000 FFFFFFFF FFFFFFFF 00000000 01000000 03 240041002400\n"
                              "      1B000000 00000000 00000000 FFFFFFFF FFFFFFFF 00000000 00000000 01 4200}\n";
    Variables().SetItem("A", "one");
    TPoolTemplate& dialog = load(Child("Tree1", "TTreeView", "    Hint = 'PICKED'\n" + nodes + At(10, 100)));
    auto& tree = window<CTreeCtrl>(dialog, "Tree1");
    const HTREEITEM root = tree.GetRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(tree.GetItemText(root), "one");
    EXPECT_EQ(tree.GetItemText(tree.GetChildItem(root)), "B");
    EXPECT_EQ(tree.GetNextSiblingItem(root), nullptr);

    // The second fill has to start from the designed $A$. Expanding the shown text "one" again
    // would find no variable and leave the node unchanged.
    Variables().SetItem("A", "two");
    FillDialogFromVariables("1");
    EXPECT_EQ(tree.GetItemText(root), "two");
    UserSelectTreeItem(tree.GetSafeHwnd(), tree.GetChildItem(root));
    EXPECT_EQ(GetVariable("PICKED"), "B");
}

TEST_F(DialogControlsFillTest, APageControlShowsTheSheetOfItsChosenTab)
{
    Variables().SetItem("PRODUCT", "Brontile");
    TPoolTemplate& dialog = load(Child("Pages1", "TPageControl",
        "    ActivePage = Sheet2\n" + At(10, 200)
            + "    object Sheet1: TTabSheet\n      Caption = '$PRODUCT$ files'\n"
              "      object Check1: TRzCheckBox\n        Hint = 'SHORTCUTS'\n        Caption = 'Shortcuts'\n"
              "        Left = 8\n        Top = 8\n        Width = 120\n        Height = 17\n      end\n    end\n"
              "    object Sheet2: TTabSheet\n      Caption = 'Options'\n    end\n"));
    auto& tabs = window<CTabCtrl>(dialog, "Pages1");
    // A wrong tab count ends the test here, before the texts are read by index.
    ASSERT_EQ(tabs.GetItemCount(), 2);
    EXPECT_EQ(tabs.GetItemText(0), "Brontile files");
    // ActivePage names Sheet2, which is tab index 1, so the designed page wins over the first one.
    EXPECT_EQ(tabs.GetCurSel(), 1);
    CWnd& first = *dialog.component("Sheet1")->window();
    CWnd& second = *dialog.component("Sheet2")->window();
    // Reads the sheet's own style bit. IsWindowVisible would also depend on the parents, and the
    // dialog is not shown until later in this test.
    const auto shown = [](const CWnd& sheet) { return (sheet.GetStyle() & WS_VISIBLE) != 0; };
    EXPECT_FALSE(shown(first));
    EXPECT_TRUE(shown(second));
    // The sheets cover the tabs' display area, in the dialog.
    CRect place;
    first.GetWindowRect(&place);
    dialog.ScreenToClient(&place);
    // The control spans 10 to 210 both ways. Two pixels come off each side, giving 12 and 208, and
    // the top also gives up the tab strip.
    EXPECT_EQ(place, CRect(12, 10 + kTabStripHeight + 2, 208, 208));

    UserSelectTab(tabs.GetSafeHwnd(), 0);
    EXPECT_TRUE(shown(first));
    EXPECT_FALSE(shown(second));
    // The dialog is shown before the click on Check1, which sits on the sheet just brought
    // forward.
    dialog.ShowWindow(SW_SHOW);
    // A control on a sheet reaches the dialog's handlers.
    clickOn(*dialog.component("Check1"));
    EXPECT_EQ(GetVariable("SHORTCUTS"), "TRUE");
}

TEST_F(DialogControlsFillTest, AnEditableComboTakesItsValueAsTextAndWritesWhatIsTyped)
{
    Variables().SetItem("FLAVOUR", "Vanilla extra");
    Variables().SetItem("FRUIT", "Vanilla extra");
    // Both combos get a value missing from their entries. Combo1 has no Style line and is
    // editable, so it takes the value as text in spite of ItemIndex 0; Combo2 is a fixed list and
    // cannot show it.
    TPoolTemplate& dialog = load(Child("Combo1", "TComboBox", "    Hint = 'FLAVOUR'\n    ItemIndex = 0\n    Items.Strings = (\n      'Vanilla'\n      'Mint')\n" + At(10))
        + Child("Combo2", "TComboBox", "    Hint = 'FRUIT'\n    Style = csDropDownList\n    ItemIndex = 1\n    Items.Strings = (\n      'Vanilla'\n      'Mint')\n" + At(40)));
    EXPECT_EQ(dialog.getComponentPropertyText("Combo1", "Text"), "Vanilla extra");
    EXPECT_EQ(dialog.getComponentPropertyText("Combo2", "Text"), "Mint");  // no match: the selection stays

    UserEditComboText(window<CComboBox>(dialog, "Combo1").GetSafeHwnd(), "Chocolate");
    EXPECT_EQ(GetVariable("FLAVOUR"), "Chocolate");
    // A drop-down list writes the entry chosen, not its design text.
    UserChooseDropDownEntry(window<CComboBox>(dialog, "Combo2").GetSafeHwnd(), 0);
    EXPECT_EQ(GetVariable("FRUIT"), "Vanilla");
}

TEST_F(DialogControlsFillTest, DoubleBufferingFollowsGlassAndTheCompilerSwitchByClass)
{
    // One control for each class whose buffering is checked, plus a label that must never receive
    // the property.
    const std::string children = Child("Edit1", "TEdit", At(10)) + Child("Mask1", "TMaskEdit", At(40)) + Child("Bar1", "TProgressBar", At(70))
        + Child("Combo1", "TComboBox", At(100)) + Child("View1", "TListView", At(130, 60)) + Child("Label1", "TLabel", At(200));
    const std::string glass = "  GlassFrame.Enabled = True\n  GlassFrame.Top = 20\n";
    struct Case {
        const char* name;
        const char* profile;
        std::string form;
        bool forced;
        // Edit1, Mask1, Bar1, Combo1, View1
        std::vector<std::string> buffered;
    };
    // The expected values differ by class. The edit follows glass or the switch, the mask edit
    // just glass, and the progress bar just the switch. The combo follows either, except under
    // glass on Windows 11. The list view is buffered in every case but Windows XP, where the
    // property stays unset.
    const std::vector<Case> cases = {
        {"plain", "", "", false, {"False", "False", "False", "False", "True"}},
        {"forced", "", "", true, {"True", "False", "True", "True", "True"}},
        {"glass", "", glass, false, {"True", "True", "False", "True", "True"}},
        {"glass on Windows 11", "Windows.Build=22631\n", glass, false, {"True", "True", "False", "False", "True"}},
        {"Windows XP", "Windows.Major=5\nWindows.Minor=1\n", "", false, {"False", "False", "False", "False", ""}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Each case starts from a clean wizard, so that no dialog, variable or switch from the
        // previous case carries over. The machine must be in place before the host and the dialog
        // are created.
        resetWizard();
        openMachine(std::string(each.profile));
        TheDialogEngine().createDialogHost("C:\\Temp\\Setup");
        // The list holds a name followed by its value. The lower-case "true" must count as on, and
        // "False" must count as off although the name is present.
        TheEngineState().script.compilerVariables = {"FORCE_DOUBLEBUFFER", each.forced ? "true" : "False"};
        TPoolTemplate& dialog = load(each.form + children);
        // load() has already filled the dialog once; filling again checks that the outcome is
        // stable.
        FillDialogFromVariables("1");
        std::vector<std::string> buffered;
        for (const char* name : {"Edit1", "Mask1", "Bar1", "Combo1", "View1"})
            buffered.push_back(dialog.getComponentPropertyText(name, "DoubleBuffered"));
        EXPECT_EQ(buffered, each.buffered);
        // The property is just text, so the list view's real extended style is compared with it.
        EXPECT_EQ((window<CListCtrl>(dialog, "View1").GetExtendedStyle() & LVS_EX_DOUBLEBUFFER) != 0, each.buffered[4] == "True");
        EXPECT_EQ(dialog.getComponentPropertyText("Label1", "DoubleBuffered"), "");
    }
}

TEST_F(DialogControlsFillTest, TheTitleSuffixIsThereOnceAndGoesWithTheLogoSwitch)
{
    TPoolTemplate& dialog = load("", "Acme Setup");
    // This is the second fill after the one in load(), so a suffix added blindly would now appear
    // twice.
    FillDialogFromVariables("1");
    EXPECT_EQ(dialog.form().property("Caption"), "Acme Setup - Varnoset Wizard");
    CString shown;
    dialog.GetWindowText(shown);
    EXPECT_EQ(shown, "Acme Setup - Varnoset Wizard");
    // Turning the switch on makes the next fill take the suffix off again, which leaves the
    // designed caption.
    TheEngineState().logo = true;
    FillDialogFromVariables("1");
    EXPECT_EQ(dialog.form().property("Caption"), "Acme Setup");
}

// A glowing label turns bold in the classic look and white on Windows 10 glass that asks for
// it; a black check box turns transparent in the classic look.
TEST_F(DialogControlsFillTest, GlowingLabelsAndCheckBoxesFollowTheLookOfTheSystem)
{
    // Two kinds of glass: the whole client area as one sheet, or a top margin of 20.
    const std::string sheet = "  GlassFrame.Enabled = True\n  GlassFrame.SheetOfGlass = True\n";
    const std::string margins = "  GlassFrame.Enabled = True\n  GlassFrame.Top = 20\n";
    // The profile describes the machine, while dark and mica become the variables DARK and MICA.
    // The three flags are the expected results: bold and white for the glowing label, transparent
    // for the black check box.
    struct Case {
        const char* name;
        const char* profile;
        std::string form;
        const char* dark;
        const char* mica;
        bool bold;
        bool white;
        bool transparent;
    };
    // Bold and transparent have different triggers: without visual styles just the label changes,
    // without composition just the check box, and on Windows XP both do. White needs DARK to be
    // true in either letter case, on Windows 11 under mica as well; MICA alone does not bring it.
    const std::vector<Case> cases = {
        // A sheet of glass alone keeps the text dark on the light glass painted here.
        {"Windows 10 sheet", "", sheet, "", "", false, false, false},
        {"Windows 10 sheet, dark", "", sheet, "TRUE", "", false, true, false},
        {"Windows 10 margins", "", margins, "", "", false, false, false},
        {"Windows 10 margins, dark", "", margins, "true", "", false, true, false},
        {"Windows 11 sheet under mica", "Windows.Build=22631\n", sheet, "", "TRUE", false, false, false},
        {"Windows 11 sheet under mica, dark", "Windows.Build=22631\n", sheet, "TRUE", "TRUE", false, true, false},
        {"Windows 10 sheet, mica", "", sheet, "", "TRUE", false, false, false},
        {"Windows 7 sheet", "Windows.Major=6\nWindows.Minor=1\nWindows.Build=7601\n", sheet, "", "", false, false, false},
        {"no visual styles", "Display.VisualStyles=FALSE\n", "", "", "", true, false, false},
        {"no composition", "Display.Composition=FALSE\n", sheet, "", "", false, false, true},
        {"Windows XP", "Windows.Major=5\nWindows.Minor=1\nWindows.Build=2600\n", "", "", "", true, false, true},
    };
    // Navy1 and Check2 are the controls for comparison. Navy1 has a font colour of its own and
    // Check2 is not black, so neither may change in any case.
    const std::string children = Child("Glow1", "TGlowLabel", "    Caption = 'Welcome'\n    Glow = True\n" + At(10))
        + Child("Navy1", "TGlowLabel", "    Caption = 'Navy'\n    ParentFont = False\n    Font.Color = clNavy\n    Font.Name = 'Tahoma'\n" + At(40))
        + Child("Check1", "TRzCheckBox", "    Caption = 'Black'\n    Color = clBlack\n" + At(70))
        + Child("Check2", "TRzCheckBox", "    Caption = 'Face'\n" + At(100));
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        resetWizard();
        openMachine(std::string(each.profile));
        TheDialogEngine().createDialogHost("C:\\Temp\\Setup");
        Variables().SetItem("DARK", each.dark);
        Variables().SetItem("MICA", each.mica);
        TPoolTemplate& dialog = load(each.form + children);
        FillDialogFromVariables("1");
        const TControlColors glow = QueryControlColors(dialog.component("Glow1")->window()->GetSafeHwnd());
        // 700 is the Windows font weight for bold and 400 the one for normal text.
        EXPECT_EQ(glow.font.GetLogFontRecord().lfWeight, each.bold ? 700 : 400);
        EXPECT_EQ(glow.text, each.white ? RGB(255, 255, 255) : RGB(0, 0, 0));
        EXPECT_EQ(QueryControlColors(dialog.component("Navy1")->window()->GetSafeHwnd()).text, RGB(0, 0, 128));
        EXPECT_EQ(dialog.getComponentPropertyText("Check1", "Transparent"), each.transparent ? "True" : "");
        EXPECT_EQ(dialog.getComponentPropertyText("Check2", "Transparent"), "");
    }
}

TEST_F(DialogControlsFillTest, AnAnimationPlaysItsClipFileAndOneWithoutAReadableClipStaysEmpty)
{
    const std::string clip = TestRle8Clip();
    // The clips must exist before load(), since the fill opens them. The second file is the same
    // clip cut to half its length, so it exists but cannot be read as a whole.
    writeHostFile(drive() / "Temp" / "Setup" / "clip.avi", clip);
    writeHostFile(drive() / "Temp" / "Setup" / "cut.avi", clip.substr(0, clip.size() / 2));
    TPoolTemplate& dialog = load(Child("Anim1", "TAnimate", "    FileName = 'C:\\Temp\\Setup\\clip.avi'\n" + At(10, 50))
        + Child("Anim2", "TAnimate", "    CommonAVI = aviCopyFiles\n" + At(70, 50))
        + Child("Anim3", "TAnimate", "    FileName = 'C:\\Temp\\Setup\\cut.avi'\n" + At(130, 50))
        + Child("Anim4", "TAnimate", "    FileName = 'C:\\Temp\\Setup\\missing.avi'\n" + At(190, 50)));
    auto& playing = window<TAnimateWnd>(dialog, "Anim1");
    EXPECT_TRUE(playing.IsPlaying());
    EXPECT_EQ(playing.currentFrame(), 0);
    EXPECT_EQ(playing.GetFrame().GetSize(), CSize(16, 8));
    // Three ways to have no usable clip: a built-in clip named without a file, a truncated file
    // and a missing one. Each leaves the control still, with an empty frame and -1 as the current
    // frame.
    for (const char* still : {"Anim2", "Anim3", "Anim4"}) {
        EXPECT_FALSE(window<TAnimateWnd>(dialog, still).IsPlaying()) << still;
        EXPECT_TRUE(window<TAnimateWnd>(dialog, still).GetFrame().IsEmpty()) << still;
        EXPECT_EQ(window<TAnimateWnd>(dialog, still).currentFrame(), -1) << still;
    }
}

TEST_F(DialogControlsFillTest, GlassPaintedByTheDialogGetsASizeableBorderScaledMarginsAndOneSeparator)
{
    // Composition is off but visual styles stay on, so the dialog paints the glass itself. 144 dpi
    // is one and a half times the usual 96, the factor behind the margins below.
    openMachine(std::string("Display.Composition=FALSE\nDisplay.Dpi=144\n"));
    TheDialogEngine().createDialogHost("C:\\Temp\\Setup");
    const std::string form = "  BorderStyle = bsSingle\n  Color = clWhite\n  GlassFrame.Enabled = True\n  GlassFrame.Top = 20\n  GlassFrame.Left = 3\n";
    // load() is not used here, because the window must be measured after loading but before the
    // first fill.
    ASSERT_NE(TheDialogEngine().loadDialog("1", writeDialog("page", DialogText(form))), -1);
    TPoolTemplate& dialog = *TheDialogEngine().getDialog("1", true);
    CRect before;
    dialog.GetWindowRect(&before);
    FillDialogFromVariables("1");
    FillDialogFromVariables("1");
    CRect after;
    dialog.GetWindowRect(&after);
    // The sizeable border adds 10 pixels each way, and just once although the dialog was filled
    // twice.
    EXPECT_EQ(after.Size(), CSize(before.Width() + 10, before.Height() + 10));
    // 20 at 144 dpi becomes 20 * 1.5 = 30, and the left margin 3 becomes 4.5. A second scaling
    // would have turned 30 into 45.
    EXPECT_EQ(dialog.glassFrame.top, 30);
    EXPECT_EQ(dialog.glassFrame.left, 4);  // 4.5 rounds to even
    EXPECT_EQ(dialog.form().property("BorderStyle"), "bsSizeable");
    EXPECT_EQ(dialog.form().eventHandler("OnCanResize"), "FormCanResize");
    EXPECT_TRUE(dialog.GetStyle() & WS_THICKFRAME);
    EXPECT_EQ(dialog.form().property("Color"), "clWhite");  // visual styles on
    std::vector<FormComponent*> shapes;
    // Collects every component of that name, since a lookup by name could not reveal a second
    // separator added by the second fill.
    for (FormComponent* component : AllComponents(dialog.form()))
        if (component->name() == "VeskSmartShape")
            shapes.push_back(component);
    ASSERT_EQ(shapes.size(), 1U);
    CRect client;
    dialog.GetClientRect(&client);
    // The separator is one pixel high, starts at the scaled top margin of 30 and spans the client
    // width.
    EXPECT_EQ(shapes[0]->bounds(), CRect(0, 30, client.Width(), 31));
    EXPECT_EQ(shapes[0]->property("Pen.Color"), "$00D6BFA9");
    EXPECT_EQ(shapes[0]->property("Brush.Color"), "$00D6BFA9");
}

TEST_F(DialogControlsFillTest, WithoutVisualStylesAWhiteGlassDialogTurnsButtonFaceWithAGreySeparator)
{
    // The same 144 dpi as in the test before, but without visual styles: the border stays single
    // and the top margin stays at 20 unscaled, so the separator sits at 20 too.
    openMachine(std::string("Display.VisualStyles=FALSE\nDisplay.Dpi=144\n"));
    TheDialogEngine().createDialogHost("C:\\Temp\\Setup");
    TPoolTemplate& dialog = load("  BorderStyle = bsSingle\n  Color = clWhite\n  GlassFrame.Enabled = True\n  GlassFrame.Top = 20\n");
    EXPECT_EQ(dialog.form().property("Color"), "clBtnFace");
    EXPECT_EQ(dialog.form().property("BorderStyle"), "bsSingle");
    EXPECT_EQ(dialog.glassFrame.top, 20);
    const FormComponent* shape = dialog.component("VeskSmartShape");
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->property("Pen.Color"), "$00DFDFDF");
    EXPECT_EQ(shape->bounds().top, 20);

    // Glass that is not enabled is left alone.
    resetWizard();
    // The reset calls for a new host. From here on just the new dialog is used, not the one loaded
    // above or its separator.
    TheDialogEngine().createDialogHost("C:\\Temp\\Setup");
    TPoolTemplate& plain = load("  Color = clWhite\n  GlassFrame.Top = 20\n");
    EXPECT_EQ(plain.form().property("Color"), "clWhite");
    EXPECT_EQ(plain.component("VeskSmartShape"), nullptr);
}

TEST_F(DialogControlsFillTest, AMemoGetsTheScrollBarsItsTextNeedsAndKeepsItsOwn)
{
    // Sixteen lines outgrow a memo 100 pixels high; one line and a wrapped line fit.
    std::string many;
    // In a height of 100 pixels, sixteen lines would fit only if each took at most 6 pixels.
    for (int line = 0; line < 16; ++line)
        many += "      'line'\n";
    // Sixty wide letters on one line outgrow the width of 200. Wide1 and Wrapped1 share this text,
    // so their different results come from WordWrap alone.
    const std::string wide = "      '" + std::string(60, 'W') + "'\n";
    TPoolTemplate& dialog = load(Child("Tall1", "TMemo", "    Lines.Strings = (\n" + many + "    )\n" + At(10, 100))
        + Child("Short1", "TMemo", "    Lines.Strings = (\n      'one')\n" + At(120, 100))
        + Child("Wide1", "TMemo", "    WordWrap = False\n    Lines.Strings = (\n" + wide + "    )\n" + At(230, 60))
        + Child("Wrapped1", "TMemo", "    Lines.Strings = (\n" + wide + "    )\n" + At(300, 60))
        + Child("Own1", "TMemo", "    ScrollBars = ssHorizontal\n    Lines.Strings = (\n      'one')\n" + At(370, 60)));
    struct Case {
        const char* name;
        DWORD bars;
        const char* scrollBars;
    };
    for (const Case& each : {Case{"Tall1", WS_VSCROLL, "ssVertical"}, Case{"Short1", 0, ""}, Case{"Wide1", WS_HSCROLL, "ssHorizontal"},
             Case{"Wrapped1", 0, ""}, Case{"Own1", WS_HSCROLL, "ssHorizontal"}}) {
        // Both scroll bar bits are masked together, so an extra bar fails the test as surely as a
        // missing one.
        EXPECT_EQ(dialog.component(each.name)->window()->GetStyle() & (WS_HSCROLL | WS_VSCROLL), each.bars) << each.name;
        EXPECT_EQ(dialog.getComponentPropertyText(each.name, "ScrollBars"), each.scrollBars) << each.name;
    }
}

TEST_F(DialogControlsFillTest, RecordedTextsTakeTheFirstTranslationAndAreForgottenWithTheDialogs)
{
    // The language and its tables are set before load(), because the fill looks the texts up.
    TheEngineState().languageName = "German";
    LanguageTables& tables = TheEngineState().languageTables;
    // The three lists are read in parallel, one row per index. Rows 0 and 1 both name Label1 of
    // this page, the first in capitals, so the match ignores case and the first row wins. Row 3
    // names Label3, but in another dialog, and must not apply here.
    tables.dialogKeys = {"PAGE.DFM", "page.dfm", "page.dfm", "other.dfm"};
    tables.controlNames = {"LABEL1", "Label1", "Label2", "Label3"};
    tables.texts = {"Willkommen", "Zweite", "", "Anderswo"};
    Variables().SetItem("PRODUCT", "Brontile");
    TPoolTemplate& dialog = load(Child("Label1", "TLabel", "    Caption = 'Welcome'\n" + At(10))
        + Child("Label2", "TLabel", "    Caption = 'Into $PRODUCT$'\n" + At(40)) + Child("Label3", "TLabel", "    Caption = 'Done'\n" + At(70)));
    EXPECT_EQ(dialog.getComponentPropertyText("Label1", "Caption"), "Willkommen");
    EXPECT_EQ(dialog.getComponentPropertyText("Label2", "Caption"), "");  // its row says empty
    EXPECT_EQ(dialog.getComponentPropertyText("Label3", "Caption"), "Done");  // no row: the design text
    RecordedTextTable& recorded = TheRecordedTextTable();
    EXPECT_EQ(recorded.GetRecordedText("page.dfm", "label1"), "Willkommen");
    // The record keeps text as it was before variables are expanded. For Label2, whose translation
    // is empty, it holds the design text even though the label itself shows nothing.
    EXPECT_EQ(recorded.GetRecordedText("page.dfm", "Label2"), "Into $PRODUCT$");
    // A text already recorded is not replaced, so "Done" from the fill outlasts "Later".
    recorded.RecordDefaultText("page.dfm", "Label3", "Later");
    EXPECT_EQ(recorded.GetRecordedText("page.dfm", "Label3"), "Done");

    // Freeing the dialogs empties the record as well, and a text that is not recorded reads as an
    // empty string.
    TheDialogEngine().freeDialogs();
    EXPECT_EQ(recorded.GetRecordedText("page.dfm", "Label1"), "");
}

} // namespace
