/*
 * Checks how filling a dialog carries engine variables and support files into its controls, and
 * how typing carries text back. Variables are set first, then load writes one dialog under key
 * "1", loads it and fills it, and the test reads the controls through their properties or their
 * windows. A control is bound by its Hint, by its Tag, by $NAME$ inside its texts or, for an
 * image, by its own name. Further fills work on the same loaded dialog, so a test can change a
 * variable or add a file and call FillDialogFromVariables again.
 */
#include "setup/wizard/tests/DialogText.h"
#include "setup/wizard/tests/WizardFixture.h"

#include "platform/gdi/RecordingDC.h"
#include "platform/wnd/ComboBox.h"
#include "platform/wnd/ListBox.h"
#include "platform/wnd/ProgressCtrl.h"
#include "platform/ui/WindowStyles.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/HiddenVariables.h"
#include "setup/engine/VariableManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class DialogFillTest : public WizardFixture {
protected:
    // The fixture must be set up first, as the host is created on its test drive; load relies on
    // the host being there.
    void SetUp() override
    {
        WizardFixture::SetUp();
        TheDialogEngine().createDialogHost("C:\\Temp\\Setup");
    }

    // Variables and files the first fill should see must be set before this call, because it fills
    // at once. A failed load is reported with EXPECT, since ASSERT cannot be used in a function
    // that returns a value.
    TPoolTemplate& load(const std::string& children)
    {
        EXPECT_NE(TheDialogEngine().loadDialog("1", writeDialog("page", DialogText(children))), -1);
        FillDialogFromVariables("1");
        return *TheDialogEngine().getDialog("1", true);
    }

    static std::string text(TPoolTemplate& dialog, const char* name, const char* property = "Text")
    {
        return dialog.getComponentPropertyText(name, property);
    }

    // Copies the item texts into strings, so the result stays valid when a later fill rebuilds the
    // list. The name must belong to a component with a list window, as neither the lookup nor the
    // cast is checked.
    static std::vector<std::string> items(TPoolTemplate& dialog, const char* name)
    {
        auto* list = dynamic_cast<CListItemsWnd*>(dialog.component(name)->window());
        std::vector<std::string> texts;
        for (int index = 0; index < list->GetCount(); ++index)
            texts.push_back(std::string(ListItems::Item(list->GetSafeHwnd(), index)->text));
        return texts;
    }
};

// Gives the position lines of a component. They end with a line break, so they can follow other
// properties directly; tops 30 apart keep controls 21 high from overlapping.
std::string Place(int top)
{
    return "    Left = 10\n    Top = " + std::to_string(top) + "\n    Width = 200\n    Height = 21\n";
}

TEST_F(DialogFillTest, CaptionsEditsAndListsFollowTheVariablesAtEveryFill)
{
    Variables().SetItem("TARGETDIR", "C:\\Program Files\\Brontile");
    Variables().SetItem("FRUIT", "pear");
    // The marker separates three values. "b" and "c" are items of the lists below, while "x" is in
    // neither and must select nothing.
    Variables().SetItem("CHOSEN", "b$NEWLINE$c$NEWLINE$x");
    Variables().SetItem("EMPTY", "");
    // Edit1 has no Hint and gets TARGETDIR through Tag = 2 alone. Hint takes a variable name
    // either bare, as in List1, or between dollar signs, as in Checks1.
    TPoolTemplate& dialog = load(Child("Label1", "TLabel", "    Caption = 'Into $TARGETDIR$'\n" + Place(10))
        + Child("Edit1", "TEdit", "    Tag = 2\n" + Place(40))
        + Child("Edit2", "TEdit", "    Hint = 'TARGETDIR'\n    Text = 'design'\n" + Place(70))
        + Child("Combo1", "TComboBox", "    Hint = 'FRUIT'\n    Style = csDropDownList\n    ItemIndex = 1\n    Items.Strings = (\n      'apple'\n      'plum')\n" + Place(100))
        + Child("List1", "TListBox", "    Hint = 'CHOSEN'\n    MultiSelect = True\n    Items.Strings = (\n      'a'\n      '$EMPTY$'\n      'b'\n      'c')\n" + Place(130))
        + Child("Checks1", "TCheckListBox", "    Hint = '$CHOSEN$'\n    Items.Strings = (\n      'a'\n      'b'\n      'c')\n" + Place(160)));

    EXPECT_EQ(text(dialog, "Label1", "Caption"), "Into C:\\Program Files\\Brontile");
    EXPECT_EQ(text(dialog, "Edit1"), "C:\\Program Files\\Brontile");
    // The variable wins over the text 'design' from the dialog file.
    EXPECT_EQ(text(dialog, "Edit2"), "C:\\Program Files\\Brontile");
    // No item matches "pear": the designed selection stays.
    EXPECT_EQ(ListItems::Selection(dialog.component("Combo1")->window()->GetSafeHwnd()), 1);
    // The item '$EMPTY$' expands to nothing and is left out, so "b" and "c" move up to the indexes
    // 1 and 2 that are checked next.
    EXPECT_EQ(items(dialog, "List1"), (std::vector<std::string>{"a", "b", "c"}));
    const HWND list = dialog.component("List1")->window()->GetSafeHwnd();
    EXPECT_EQ((std::vector<bool>{ListItems::IsSelected(list, 0), ListItems::IsSelected(list, 1), ListItems::IsSelected(list, 2)}),
        (std::vector<bool>{false, true, true}));
    const HWND checks = dialog.component("Checks1")->window()->GetSafeHwnd();
    // In a check list the variable sets the check marks, where List1 sets the selection.
    EXPECT_EQ((std::vector<bool>{ListItems::Item(checks, 0)->checked, ListItems::Item(checks, 1)->checked, ListItems::Item(checks, 2)->checked}),
        (std::vector<bool>{false, true, true}));

    // A second fill takes the texts from the design again, with the new values.
    Variables().SetItem("TARGETDIR", "D:\\Apps\\\\Brontile");
    // Items are matched without regard to case: "APPLE" selects 'apple' at index 0.
    Variables().SetItem("FRUIT", "APPLE");
    // The item dropped by the first fill must come back in its designed place, between 'a' and
    // 'b'. That works only if the list is rebuilt from the design and not from its current items.
    Variables().SetItem("EMPTY", "e");
    FillDialogFromVariables("1");
    // The caption keeps the doubled backslash as it is, while the edit bound to the same variable
    // shows it reduced to one.
    EXPECT_EQ(text(dialog, "Label1", "Caption"), "Into D:\\Apps\\\\Brontile");
    EXPECT_EQ(text(dialog, "Edit2"), "D:\\Apps\\Brontile");
    EXPECT_EQ(ListItems::Selection(dialog.component("Combo1")->window()->GetSafeHwnd()), 0);
    EXPECT_EQ(items(dialog, "List1"), (std::vector<std::string>{"a", "e", "b", "c"}));
}

TEST_F(DialogFillTest, ReadmeAndLicenceMemosShowTheirFileByLanguageOrAHint)
{
    // The language name goes into the file name looked for, here license.German.txt.
    TheEngineState().languageName = "German";
    Variables().SetItem("NOTES", "one$NEWLINE$two");
    // Tag 2 asks for the licence and Tag 1 for the readme. Notes1 is bound by its Hint, and Fixed1
    // has neither.
    const std::string children = Child("Licence1", "TMemo", "    Tag = 2\n" + Place(10)) + Child("Readme1", "TMemo", "    Tag = 1\n" + Place(80))
        + Child("Notes1", "TMemo", "    Hint = 'NOTES'\n" + Place(150)) + Child("Fixed1", "TMemo", "    Lines.Strings = (\n      '$LANGUAGE_X$')\n" + Place(220));
    writeHostFile(drive() / "Temp" / "Setup" / "readme.txt", "Read me");
    TPoolTemplate& dialog = load(children);
    // No licence file exists yet, so the memo names the files it looked for.
    EXPECT_EQ(text(dialog, "Licence1"),
        "Add a license.German.txt or license.txt file to your project as a support file/creative to display it here.");
    EXPECT_EQ(text(dialog, "Readme1"), "Read me");
    // 1048576 is 1024 * 1024 characters.
    EXPECT_EQ(text(dialog, "Licence1", "MaxLength"), "1048576");
    // The marker $NEWLINE$ becomes a real line break in the control.
    EXPECT_EQ(text(dialog, "Notes1"), "one\r\ntwo");
    // A memo bound to a variable can be edited; Fixed1, which is bound to nothing, is read-only.
    EXPECT_EQ(text(dialog, "Notes1", "ReadOnly"), "False");
    EXPECT_EQ(text(dialog, "Fixed1", "ReadOnly"), "True");

    writeHostFile(drive() / "Temp" / "Setup" / "license.German.txt", "Lizenz");
    // Both files now exist, so the result shows that the one for the language is preferred.
    writeHostFile(drive() / "Temp" / "Setup" / "license.txt", "Licence");
    FillDialogFromVariables("1");
    EXPECT_EQ(text(dialog, "Licence1"), "Lizenz");
}

TEST_F(DialogFillTest, ProgressBarsAndGaugesShowTheProgressVariableAsAPercentage)
{
    TPoolTemplate& dialog = load(Child("Bar1", "TProgressBar", "    Tag = 1\n" + Place(10)) + Child("Gauge1", "TGauge", "    Tag = 1\n" + Place(40))
        + Child("Bar2", "TProgressBar", "    Position = 5\n" + Place(70)));
    // The reference is kept over several fills, which change the position of this window and do
    // not replace it.
    auto& bar = static_cast<CProgressCtrl&>(*dialog.component("Bar1")->window());
    struct Case {
        const char* progress;
        int shown;
    };
    // Values outside 0 to 100 are brought to the nearer end, so 150 shows 100 and -3 shows 0. Text
    // that is no number shows as 100, not 0.
    for (const Case& expected : {Case{"37", 37}, Case{"150", 100}, Case{"-3", 0}, Case{"abc", 100}}) {
        Variables().SetItem("PROGRESS", expected.progress);
        FillDialogFromVariables("1");
        EXPECT_EQ(bar.GetPos(), expected.shown) << expected.progress;
        EXPECT_EQ(text(dialog, "Gauge1", "Progress"), std::to_string(expected.shown)) << expected.progress;
    }
    // Without a Tag the bar ignores PROGRESS and keeps its designed position through the fills
    // above.
    EXPECT_EQ(static_cast<CProgressCtrl&>(*dialog.component("Bar2")->window()).GetPos(), 5);
}

TEST_F(DialogFillTest, APasswordEditMasksAndItsVariableStaysInside)
{
    // The pair differs in PasswordChar: '*' masks, and the character #0 means no masking.
    TPoolTemplate& dialog = load(Child("Secret1", "TEdit", "    Hint = 'DBSECRET'\n    PasswordChar = '*'\n" + Place(10))
        + Child("Plain1", "TEdit", "    Hint = 'DBUSER'\n    PasswordChar = #0\n" + Place(40)));
    EXPECT_TRUE(dialog.component("Secret1")->window()->GetStyle() & ES_PASSWORD);
    EXPECT_FALSE(dialog.component("Plain1")->window()->GetStyle() & ES_PASSWORD);
    // Typed keys go to the focused control, so the focus has to be set first.
    dialog.component("Secret1")->window()->SetFocus();
    user.Type("s3cret");
    // The text reaches the variable as it is typed, with no further fill.
    EXPECT_EQ(GetVariable("DBSECRET"), "s3cret");
    // The masking edit marks its variable as hidden, while the plain edit leaves DBUSER visible.
    EXPECT_TRUE(IsHiddenVariable("DBSECRET"));
    EXPECT_FALSE(IsHiddenVariable("DBUSER"));
    // Hiding the variable must also keep its value out of the list of visible pairs.
    const std::vector<std::string> visible = VisibleVariablePairs();
    EXPECT_EQ(std::find(visible.begin(), visible.end(), "s3cret"), visible.end());
}

TEST_F(DialogFillTest, TheCharacterSetOverrideAndImagesNamedLikeFiles)
{
    struct Case {
        const char* name;
        bool known;
        int number;
    };
    // Names match without regard to case, as "oem_charset" shows. An unknown or empty name gives
    // 0, which is also the number of ANSI_CHARSET, so HasCharsetOverride is needed to tell the two
    // apart.
    for (const Case& expected : {Case{"RUSSIAN_CHARSET", true, 204}, Case{"oem_charset", true, 255}, Case{"", false, 0}, Case{"KLINGON_CHARSET", false, 0}}) {
        Variables().SetItem("CHARSET_OVERRIDE", expected.name);
        EXPECT_EQ(HasCharsetOverride(), expected.known) << expected.name;
        EXPECT_EQ(GetCharsetOverride(), expected.number) << expected.name;
    }

    Variables().SetItem("CHARSET_OVERRIDE", "GREEK_CHARSET");
    // A red PNG of 2 x 2 pixels.
    writeHostFile(drive() / "Temp" / "logo.png", std::string("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x02\x00\x00\x00\xfd\xd4\x9a\x73\x00\x00\x00\x10\x49\x44\x41\x54\x78\xda\x63\xf8\xcf\xc0\x00\x44\x0c\x10\x0a\x00\x1f\xee\x03\xfd\x63\x5e\xbb\x5b\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82", 73));
    // The image has no picture in its design and no Hint: it takes its file from the variable with
    // its own name.
    Variables().SetItem("Logo1", "C:\\Temp\\logo.png");
    TPoolTemplate& dialog = load(Child("Label1", "TLabel", "    Caption = 'x'\n" + Place(10)) + Child("Next1", "TButton", "    Caption = 'Next'\n" + Place(40))
        + Child("Logo1", "TImage", "    Left = 10\n    Top = 70\n    Width = 32\n    Height = 32\n")
        + Child("Page1", "THtmlViewer", "    Left = 10\n    Top = 110\n    Width = 200\n    Height = 100\n"));
    // The override GREEK_CHARSET is 161. It reaches the label and the form through their fonts and
    // the page viewer through its own CharSet property, while the button is left alone.
    EXPECT_EQ(text(dialog, "Label1", "Font.Charset"), "161");
    EXPECT_EQ(text(dialog, "Next1", "Font.Charset"), "");
    EXPECT_EQ(text(dialog, "Page1", "CharSet"), "161");
    EXPECT_EQ(text(dialog, "Page1", "Font.Charset"), "");
    EXPECT_EQ(dialog.form().property("Font.Charset"), "161");
    CRecordingDC dc;
    dialog.component("Logo1")->draw(dc);
    // The single bitmap drawn shows that the file named by the variable was loaded.
    ASSERT_EQ(dc.Calls().size(), 1U);
    EXPECT_EQ(dc.Calls()[0].op, EDrawOp::DrawBitmap);
}

} // namespace
