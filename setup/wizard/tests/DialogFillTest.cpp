#include "setup/wizard/tests/DialogText.h"
#include "setup/wizard/tests/WizardFixture.h"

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
    void SetUp() override
    {
        WizardFixture::SetUp();
        TheDialogEngine().createDialogHost("C:\\Temp\\Setup");
    }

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

    static std::vector<std::string> items(TPoolTemplate& dialog, const char* name)
    {
        auto* list = dynamic_cast<CListItemsWnd*>(dialog.component(name)->window());
        std::vector<std::string> texts;
        for (int index = 0; index < list->GetCount(); ++index)
            texts.push_back(std::string(ListItems::Item(list->GetSafeHwnd(), index)->text));
        return texts;
    }
};

std::string Place(int top)
{
    return "    Left = 10\n    Top = " + std::to_string(top) + "\n    Width = 200\n    Height = 21\n";
}

TEST_F(DialogFillTest, CaptionsEditsAndListsFollowTheVariablesAtEveryFill)
{
    Variables().SetItem("TARGETDIR", "C:\\Program Files\\Brontile");
    Variables().SetItem("FRUIT", "pear");
    Variables().SetItem("CHOSEN", "b$NEWLINE$c$NEWLINE$x");
    Variables().SetItem("EMPTY", "");
    TPoolTemplate& dialog = load(Child("Label1", "TLabel", "    Caption = 'Into $TARGETDIR$'\n" + Place(10))
        + Child("Edit1", "TEdit", "    Tag = 2\n" + Place(40))
        + Child("Edit2", "TEdit", "    Hint = 'TARGETDIR'\n    Text = 'design'\n" + Place(70))
        + Child("Combo1", "TComboBox", "    Hint = 'FRUIT'\n    Style = csDropDownList\n    ItemIndex = 1\n    Items.Strings = (\n      'apple'\n      'plum')\n" + Place(100))
        + Child("List1", "TListBox", "    Hint = 'CHOSEN'\n    MultiSelect = True\n    Items.Strings = (\n      'a'\n      '$EMPTY$'\n      'b'\n      'c')\n" + Place(130))
        + Child("Checks1", "TCheckListBox", "    Hint = '$CHOSEN$'\n    Items.Strings = (\n      'a'\n      'b'\n      'c')\n" + Place(160)));

    EXPECT_EQ(text(dialog, "Label1", "Caption"), "Into C:\\Program Files\\Brontile");
    EXPECT_EQ(text(dialog, "Edit1"), "C:\\Program Files\\Brontile");
    EXPECT_EQ(text(dialog, "Edit2"), "C:\\Program Files\\Brontile");
    // No item matches "pear": the designed selection stays.
    EXPECT_EQ(ListItems::Selection(dialog.component("Combo1")->window()->GetSafeHwnd()), 1);
    EXPECT_EQ(items(dialog, "List1"), (std::vector<std::string>{"a", "b", "c"}));
    const HWND list = dialog.component("List1")->window()->GetSafeHwnd();
    EXPECT_EQ((std::vector<bool>{ListItems::IsSelected(list, 0), ListItems::IsSelected(list, 1), ListItems::IsSelected(list, 2)}),
        (std::vector<bool>{false, true, true}));
    const HWND checks = dialog.component("Checks1")->window()->GetSafeHwnd();
    EXPECT_EQ((std::vector<bool>{ListItems::Item(checks, 0)->checked, ListItems::Item(checks, 1)->checked, ListItems::Item(checks, 2)->checked}),
        (std::vector<bool>{false, true, true}));

    // A second fill takes the texts from the design again, with the new values.
    Variables().SetItem("TARGETDIR", "D:\\Apps\\\\Brontile");
    Variables().SetItem("FRUIT", "APPLE");
    Variables().SetItem("EMPTY", "e");
    FillDialogFromVariables("1");
    EXPECT_EQ(text(dialog, "Label1", "Caption"), "Into D:\\Apps\\\\Brontile");
    EXPECT_EQ(text(dialog, "Edit2"), "D:\\Apps\\Brontile");
    EXPECT_EQ(ListItems::Selection(dialog.component("Combo1")->window()->GetSafeHwnd()), 0);
    EXPECT_EQ(items(dialog, "List1"), (std::vector<std::string>{"a", "e", "b", "c"}));
}

TEST_F(DialogFillTest, ReadmeAndLicenceMemosShowTheirFileByLanguageOrAHint)
{
    TheEngineState().languageName = "German";
    Variables().SetItem("NOTES", "one$NEWLINE$two");
    const std::string children = Child("Licence1", "TMemo", "    Tag = 2\n" + Place(10)) + Child("Readme1", "TMemo", "    Tag = 1\n" + Place(80))
        + Child("Notes1", "TMemo", "    Hint = 'NOTES'\n" + Place(150)) + Child("Fixed1", "TMemo", "    Lines.Strings = (\n      '$LANGUAGE_X$')\n" + Place(220));
    writeHostFile(drive() / "Temp" / "Setup" / "readme.txt", "Read me");
    TPoolTemplate& dialog = load(children);
    EXPECT_EQ(text(dialog, "Licence1"),
        "Add a license.German.txt or license.txt file to your project as a support file/creative to display it here.");
    EXPECT_EQ(text(dialog, "Readme1"), "Read me");
    EXPECT_EQ(text(dialog, "Licence1", "MaxLength"), "1048576");
    EXPECT_EQ(text(dialog, "Notes1"), "one\r\ntwo");
    EXPECT_EQ(text(dialog, "Notes1", "ReadOnly"), "False");
    EXPECT_EQ(text(dialog, "Fixed1", "ReadOnly"), "True");

    writeHostFile(drive() / "Temp" / "Setup" / "license.German.txt", "Lizenz");
    writeHostFile(drive() / "Temp" / "Setup" / "license.txt", "Licence");
    FillDialogFromVariables("1");
    EXPECT_EQ(text(dialog, "Licence1"), "Lizenz");
}

TEST_F(DialogFillTest, ProgressBarsAndGaugesShowTheProgressVariableAsAPercentage)
{
    TPoolTemplate& dialog = load(Child("Bar1", "TProgressBar", "    Tag = 1\n" + Place(10)) + Child("Gauge1", "TGauge", "    Tag = 1\n" + Place(40))
        + Child("Bar2", "TProgressBar", "    Position = 5\n" + Place(70)));
    auto& bar = static_cast<CProgressCtrl&>(*dialog.component("Bar1")->window());
    struct Case {
        const char* progress;
        int shown;
    };
    for (const Case& expected : {Case{"37", 37}, Case{"150", 100}, Case{"-3", 0}, Case{"abc", 100}}) {
        Variables().SetItem("PROGRESS", expected.progress);
        FillDialogFromVariables("1");
        EXPECT_EQ(bar.GetPos(), expected.shown) << expected.progress;
        EXPECT_EQ(text(dialog, "Gauge1", "Progress"), std::to_string(expected.shown)) << expected.progress;
    }
    EXPECT_EQ(static_cast<CProgressCtrl&>(*dialog.component("Bar2")->window()).GetPos(), 5);
}

TEST_F(DialogFillTest, APasswordEditMasksAndItsVariableStaysInside)
{
    TPoolTemplate& dialog = load(Child("Secret1", "TEdit", "    Hint = 'DBSECRET'\n    PasswordChar = '*'\n" + Place(10))
        + Child("Plain1", "TEdit", "    Hint = 'DBUSER'\n    PasswordChar = #0\n" + Place(40)));
    EXPECT_TRUE(dialog.component("Secret1")->window()->GetStyle() & ES_PASSWORD);
    EXPECT_FALSE(dialog.component("Plain1")->window()->GetStyle() & ES_PASSWORD);
    dialog.component("Secret1")->window()->SetFocus();
    user.Type("s3cret");
    EXPECT_EQ(GetVariable("DBSECRET"), "s3cret");
    EXPECT_TRUE(IsHiddenVariable("DBSECRET"));
    EXPECT_FALSE(IsHiddenVariable("DBUSER"));
    const std::vector<std::string> visible = VisibleVariablePairs();
    EXPECT_EQ(std::find(visible.begin(), visible.end(), "s3cret"), visible.end());
}

} // namespace
