/*
 * Builds dialogs from form text and checks what the user's actions do to them. A test writes a
 * page, loads it under key "0" and fills it from the variables. It then either queues user actions
 * and shows the page modally, or works on the page directly by input, handlers and properties.
 * Results are read from the end code and its text, from the variables that the controls' hints
 * name, or from component properties. The dialog, variables and title are global engine state,
 * which the fixture and the tests share.
 */
#include "setup/wizard/tests/DialogText.h"
#include "setup/wizard/tests/WizardFixture.h"

#include "platform/wnd/Button.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/VariableManager.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

class PoolTemplateTest : public WizardFixture {
protected:
    // Loads the dialog as key "0", wired and filled as before a show.
    TPoolTemplate& load(const std::string& formText, const std::string& actions = "")
    {
        EXPECT_NE(TheDialogEngine().loadDialog("0", writeDialog("page", formText, actions)), -1);
        FillDialogFromVariables("0");
        return *TheDialogEngine().getDialog("0", true);
    }

    // Blocks while the dialog is open, so user actions must be queued before the call. If they run
    // out without ending the dialog, the code is -1.
    std::int64_t showModal(std::string& resultText) { return TheDialogEngine().showDialog("0", resultText, true); }
};

// The Tag, not the name or place, decides what a button does: 1 goes on, 2 goes back, 3 cancels,
// and 5 ends the dialog with the component's own name as result text.
const std::string kButtons = Child("Back1", "TButton", "    Tag = 2\n    Left = 10\n    Top = 10\n    Width = 75\n    Height = 25\n")
    + Child("Next1", "TButton", "    Tag = 1\n    Left = 100\n    Top = 10\n    Width = 75\n    Height = 25\n")
    + Child("Custom1", "TButton", "    Tag = 5\n    Left = 190\n    Top = 10\n    Width = 75\n    Height = 25\n")
    + Child("Cancel1", "TButton", "    Tag = 3\n    Left = 280\n    Top = 10\n    Width = 75\n    Height = 25\n");

} // namespace

TEST_F(PoolTemplateTest, ButtonsEndTheDialogByTheirTag)
{
    struct Case {
        const char* button;
        std::int64_t code;
        const char* resultText;
        const char* word;
    };
    for (const Case& expected : {Case{"Next1", 6, "", "NEXT"}, Case{"Back1", 7, "", "BACK"}, Case{"Custom1", 12, "Custom1", "CUSTOM1"}}) {
        TPoolTemplate& dialog = load(DialogText(kButtons));
        backend.QueueUserAction([&] { clickOn(*dialog.component(expected.button)); });
        // Starts out filled, so that the empty text expected for Next1 and Back1 proves that the
        // call clears it.
        std::string resultText = "stale";
        const std::int64_t code = showModal(resultText);
        EXPECT_EQ(code, expected.code) << expected.button;
        EXPECT_EQ(resultText, expected.resultText) << expected.button;
        // Codes 6 and 7 have fixed words, while 12 takes its word from the component's name, in
        // capitals.
        EXPECT_EQ(DialogResultWord(code, resultText), expected.word);
    }
}

TEST_F(PoolTemplateTest, CancelAsksFirstWithNoAsItsDefault)
{
    TheEngineState().title = "Brontile 4";
    TPoolTemplate& dialog = load(DialogText(kButtons));
    // Used up in order, one for each question: the first click gets No, the second Yes.
    boxes().questionAnswers = {Answer::No, Answer::Yes};
    backend.QueueUserAction([&] { clickOn(*dialog.component("Cancel1")); });
    std::string resultText;
    EXPECT_EQ(showModal(resultText), -1); // No: the dialog waits on (here the user does nothing more)
    ASSERT_EQ(boxes().asked.size(), 1U);
    EXPECT_EQ(boxes().asked[0].text, "Are you sure you want to cancel?");
    EXPECT_EQ(boxes().asked[0].caption, "Brontile 4 - Varnoset Wizard");
    EXPECT_THAT(boxes().asked[0].buttons, testing::ElementsAre(Answer::Yes, Answer::No));
    EXPECT_EQ(boxes().asked[0].defaultButton, Answer::No);
    EXPECT_EQ(GetVariable("VESK_IsCancelled"), "FALSE");

    backend.QueueUserAction([&] { clickOn(*dialog.component("Cancel1")); });
    EXPECT_EQ(showModal(resultText), 2);
    EXPECT_EQ(GetVariable("VESK_IsCancelled"), "TRUE");
    EXPECT_FALSE(dialog.component("Cancel1")->window()->IsWindowEnabled());
}

TEST_F(PoolTemplateTest, ValueControlsWriteTheVariablesTheirHintsName)
{
    // A Hint names its variable bare or between dollar signs: 'TARGETDIR' leads to TARGETDIR and
    // '$NOTES$' to NOTES. Check1 has no Hint, which separates writing a variable from running the
    // actions.
    const std::string children = Child("Edit1", "TEdit", "    Hint = 'TARGETDIR'\n    Left = 10\n    Top = 10\n    Width = 200\n    Height = 21\n")
        + Child("Memo1", "TMemo", "    Hint = '$NOTES$'\n    Left = 10\n    Top = 40\n    Width = 200\n    Height = 60\n")
        + Child("Radio1", "TRzRadioButton", "    Hint = 'TYPICAL'\n    Checked = True\n    Left = 10\n    Top = 110\n    Width = 100\n    Height = 17\n")
        + Child("Radio2", "TRzRadioButton", "    Hint = 'CUSTOM'\n    Left = 10\n    Top = 130\n    Width = 100\n    Height = 17\n")
        + Child("Radio3", "TRzRadioButton", "    Left = 10\n    Top = 150\n    Width = 100\n    Height = 17\n")
        + Child("List1", "TListBox", "    Hint = 'CHOSEN'\n    Items.Strings = (\n      'a'\n      'b'\n      'c')\n    Left = 250\n    Top = 10\n    Width = 100\n    Height = 60\n")
        + Child("List2", "TListBox", "    Hint = 'PICKED'\n    MultiSelect = True\n    ExtendedSelect = False\n    Items.Strings = (\n      'a'\n      'b'\n      'c')\n    Left = 360\n    Top = 10\n    Width = 100\n    Height = 60\n")
        + Child("Check1", "TRzCheckBox", "    Left = 250\n    Top = 100\n    Width = 100\n    Height = 17\n")
        + Child("Button1", "TButton", "    Enabled = False\n    Left = 250\n    Top = 130\n    Width = 75\n    Height = 25\n");
    // Button1 starts out disabled and this action alone enables it, so its state later tells
    // whether the actions ran.
    TPoolTemplate& dialog = load(DialogText(children), "IF (Check1.Checked = True)  THEN  Button1.Enabled := True;\r\n");
    std::string resultText;
    TheDialogEngine().showDialog("0", resultText, false);

    // Keys go to the control that has the focus, so the edit must have it before the typing.
    dialog.component("Edit1")->window()->SetFocus();
    user.Type("D:\\App");
    EXPECT_EQ(GetVariable("TARGETDIR"), "D:\\App");

    // The text is set first and the handler then run by name, since the handler works from what
    // the control holds. A line break is stored as the marker $NEWLINE$.
    dialog.component("Memo1")->setProperty("Text", "one\r\ntwo");
    EXPECT_TRUE(dialog.runHandler("Memo1Change", *dialog.component("Memo1")));
    EXPECT_EQ(GetVariable("NOTES"), "one$NEWLINE$two");

    // One click writes two variables: Radio1 started out checked, so TYPICAL turns FALSE as CUSTOM
    // turns TRUE.
    clickOn(*dialog.component("Radio2"));
    EXPECT_EQ(GetVariable("TYPICAL"), "FALSE");
    EXPECT_EQ(GetVariable("CUSTOM"), "TRUE");

    // The marker follows each chosen entry, the last one included, so a single choice also ends
    // with it.
    user.ChooseEntry(dialog.component("List1")->window(), 1);
    EXPECT_EQ(GetVariable("CHOSEN"), "b$NEWLINE$");
    // With MultiSelect on and ExtendedSelect off, a choice adds to the selection instead of
    // replacing it: 0 and then 2 leave both a and c chosen.
    user.ChooseEntry(dialog.component("List2")->window(), 0);
    user.ChooseEntry(dialog.component("List2")->window(), 2);
    EXPECT_EQ(GetVariable("PICKED"), "a$NEWLINE$c$NEWLINE$");

    // Without a Hint nothing is written, but the dialog's actions run.
    const std::size_t variables = Variables().GetPairs().size();
    clickOn(*dialog.component("Check1"));
    EXPECT_EQ(Variables().GetPairs().size(), variables);
    EXPECT_TRUE(dialog.component("Button1")->window()->IsWindowEnabled());

    // The program's own changes while the engine fills write nothing.
    {
        // Filling lasts as long as this object, so both handlers must run inside the block;
        // outside it the edit's handler would write "filled" to TARGETDIR.
        const DialogFillingScope filling;
        dialog.component("Edit1")->setProperty("Text", "filled");
        dialog.runHandler("Edit1Change", *dialog.component("Edit1"));
        dialog.runHandler("RadioButton1Click", *dialog.component("Radio1"));
    }
    EXPECT_EQ(GetVariable("TARGETDIR"), "D:\\App");
    EXPECT_EQ(GetVariable("CUSTOM"), "TRUE");
}

TEST_F(PoolTemplateTest, ActionsCompareTheirConditionAsExactText)
{
    const std::string children = Child("Edit1", "TEdit", "    Text = '1.5'\n    Left = 10\n    Top = 10\n    Width = 100\n    Height = 21\n")
        + Child("Edit2", "TEdit", "    Text = 'x'\n    Left = 10\n    Top = 40\n    Width = 100\n    Height = 21\n")
        + Child("Label1", "TLabel", "    Caption = 'before'\n    Left = 10\n    Top = 70\n    Width = 100\n    Height = 13\n")
        + Child("Label2", "TLabel", "    Caption = 'before'\n    Left = 10\n    Top = 90\n    Width = 100\n    Height = 13\n");
    // Edit1 holds 1.5, so the first condition is true and Label1 receives Edit2's text, "x". The
    // second is false although 1.50 is the same number, because the texts differ. For that same
    // reason the third is true, but it sets a property that Edit2 does not have. The last line is
    // no action and has no effect.
    TPoolTemplate& dialog = load(DialogText(children), "IF (Edit1.Text = 1.5)  THEN  Label1.Caption := Edit2.Text;\r\n"
                                                      "IF (Edit1.Text = 1.50)  THEN  Label2.Caption := matched;\r\n"
                                                      "IF (Edit1.Text <> 1.50)  THEN  Edit2.Unknown := y;\r\n"
                                                      "short line\r\n");
    dialog.applyDialogActions();
    // Component and property names are matched without regard to case.
    EXPECT_EQ(dialog.getComponentPropertyText("label1", "CAPTION"), "x");
    EXPECT_EQ(dialog.getComponentPropertyText("Label2", "Caption"), "before");
    // Reading an unknown property, or one of an unknown component, gives empty text instead of
    // failing.
    EXPECT_EQ(dialog.getComponentPropertyText("Edit2", "Unknown"), "");
    EXPECT_EQ(dialog.getComponentPropertyText("Nobody", "Caption"), "");
}

TEST_F(PoolTemplateTest, BrowsingChangesTheTargetFolderKeepingItsNewTail)
{
    Variables().SetItem("TARGETDIR", "C:\\Program Files\\Vendor\\Product");
    Variables().SetItem("PRODUCT", "Product");
    const std::string children = Child("Edit1", "TEdit", "    Tag = 2\n    Left = 10\n    Top = 10\n    Width = 200\n    Height = 21\n")
        + Child("Browse1", "TButton", "    Tag = 4\n    Hint = 'Where should $PRODUCT$ go?'\n    Left = 10\n    Top = 40\n    Width = 75\n    Height = 25\n")
        + Child("Browse2", "TLabel", "    Tag = 4\n    Caption = 'Browse'\n    Left = 10\n    Top = 70\n    Width = 75\n    Height = 13\n");
    TPoolTemplate& dialog = load(DialogText(children));
    std::string resultText;
    TheDialogEngine().showDialog("0", resultText, false);
    // The tail is the part of the target path that is kept when another parent folder is picked,
    // here all that follows C:\Program Files.
    ASSERT_EQ(TargetFolder().newFolderTail, "Vendor\\Product");

    struct Case {
        const char* handler;
        const char* component;
        const char* picked;
        const char* text;
    };
    // The tail is appended to the picked folder, so D:\Apps becomes D:\Apps\Vendor\Product. An
    // empty pick leaves the edit alone when it comes through the button's handler, but empties it
    // when it comes through the label's.
    for (const Case& expected : {Case{"Button1Click", "Browse1", "D:\\Apps", "D:\\Apps\\Vendor\\Product"},
             Case{"Button1Click", "Browse1", "C:\\Program Files", "C:\\Program Files\\Vendor\\Product"},
             Case{"Button1Click", "Browse1", "", "C:\\Program Files\\Vendor\\Product"},
             Case{"Label1Click", "Browse2", "", ""}}) {
        // Set again on each pass, because an earlier pass may have changed it and one case expects
        // the text to stay as it is.
        dialog.component("Edit1")->setProperty("Text", "C:\\Program Files\\Vendor\\Product");
        boxes().pickedFolders = {expected.picked};
        dialog.runHandler(expected.handler, *dialog.component(expected.component));
        EXPECT_EQ(dialog.getComponentPropertyText("Edit1", "Text"), expected.text) << expected.picked;
    }
    // The picker is titled as the dialog is, asks with the browse control's hint, opens at the
    // target folder and offers no place in the setup's own folder.
    const FolderRequest& request = boxes().pickerRequests.front();
    EXPECT_EQ(request.caption, "Test - Varnoset Wizard");
    // The first request came from Browse1, whose hint holds $PRODUCT$; the variable's value has
    // taken its place.
    EXPECT_EQ(request.prompt, "Where should Product go?");
    EXPECT_EQ(request.startFolder, "C:\\Program Files\\Vendor\\Product");
    EXPECT_TRUE(request.forTarget);
}

TEST_F(PoolTemplateTest, AClickOnALabelAGlowingLabelOrAPictureReachesItsHandler)
{
    const std::string at = "    Width = 80\n    Height = 20\n";
    const std::string children = Child("Link1", "TLabel", "    Tag = 5\n    Caption = 'Read more'\n    Left = 10\n    Top = 10\n" + at)
        + Child("Glow1", "TGlowLabel", "    Tag = 5\n    Caption = 'Glowing'\n    AutoSize = False\n    OnClick = GlowLabel1Click\n    Left = 10\n    Top = 40\n" + at)
        + Child("Glow2", "TGlowLabel", "    Tag = 5\n    Caption = 'No handler'\n    AutoSize = False\n    Left = 10\n    Top = 70\n" + at)
        + Child("Picture1", "TImage", "    Tag = 5\n    Left = 10\n    Top = 100\n" + at)
        + Child("Picture2", "TImage", "    Tag = 5\n    Enabled = False\n    Left = 10\n    Top = 130\n" + at)
        + Child("Panel1", "TPanel", "    Left = 200\n    Top = 100\n    Width = 150\n    Height = 100\n"
                                    "    object Picture3: TImage\n      Tag = 5\n      Left = 20\n      Top = 20\n" + at + "    end\n");
    TPoolTemplate& dialog = load(DialogText(children));
    // The middle of a component on the screen: a window's, or a drawn one's on its parent's window.
    const auto middle = [&dialog](const char* name) {
        const FormComponent& component = *dialog.component(name);
        // Without a window, the bounds count from the client area the component is drawn on.
        // Picture3, at (20, 20) and 80 x 20 in size, has its middle at (60, 30) in Panel1, so the
        // panel's window must do the conversion. For a component with a window, GetWindowRect
        // replaces these bounds with screen coordinates.
        CRect rect = component.bounds();
        CWnd& surface = component.parent() == &dialog.form() ? static_cast<CWnd&>(dialog) : *component.parent()->window();
        if (component.window() != nullptr)
            component.window()->GetWindowRect(&rect);
        else
            surface.ClientToScreen(&rect);
        return rect.CenterPoint();
    };
    struct Case {
        const char* name;
        std::function<void()> act;
        std::int64_t code;
        const char* resultText;
    };
    // The points are worked out when a lambda runs, during the modal show, and not when this table
    // is built. A click that counts gives 12 and the component's name; -1 with empty text means
    // that it ended nothing.
    const Case cases[] = {
        {"a label", [&] { user.Click(middle("Link1")); }, 12, "Link1"},
        {"a glowing label whose file names its handler", [&] { user.Click(middle("Glow1")); }, 12, "Glow1"},
        {"a glowing label without a handler", [&] { user.Click(middle("Glow2")); }, -1, ""},
        {"a picture", [&] { user.Click(middle("Picture1")); }, 12, "Picture1"},
        {"a disabled picture", [&] { user.Click(middle("Picture2")); }, -1, ""},
        {"a picture in a panel", [&] { user.Click(middle("Picture3")); }, 12, "Picture3"},
        {"a press on a picture released off it", [&] { user.Press(middle("Picture1")); user.Release(middle("Link1")); }, -1, ""},
        {"a press on a label released off it", [&] { user.Press(middle("Link1")); user.Release(middle("Picture1")); }, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend.QueueUserAction(c.act);
        std::string resultText;
        EXPECT_EQ(showModal(resultText), c.code);
        EXPECT_EQ(resultText, c.resultText);
        // A press can capture the mouse, and a capture still held here would draw the next case's
        // input to the wrong window.
        EXPECT_EQ(::GetCapture(), nullptr);
    }
}
