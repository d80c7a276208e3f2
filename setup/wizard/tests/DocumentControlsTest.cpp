#include "setup/wizard/tests/DialogText.h"
#include "setup/wizard/tests/WizardFixture.h"

#include "platform/ui/WindowStyles.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/VariableManager.h"

#include <gtest/gtest.h>

namespace {

class DocumentControlsTest : public WizardFixture {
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

    void writeSupportFile(const std::string& name, const std::string& bytes) { writeHostFile(drive() / "Temp" / "Setup" / name, bytes); }
};

std::string Placed(int top)
{
    return "    Left = 10\n    Top = " + std::to_string(top) + "\n    Width = 300\n    Height = 60\n";
}

TEST_F(DocumentControlsTest, AReadmeRichEditTakesRichTextBeforePlainTextAndTheLanguagesFileFirst)
{
    TheEngineState().languageName = "German";
    TPoolTemplate& dialog = load(Child("Readme1", "TRichEdit", "    Tag = 1\n" + Placed(10)));
    FormComponent& readme = *dialog.component("Readme1");
    EXPECT_EQ(readme.property("Text"),
        "Add a readme.German.rtf or readme.rtf, or readme.German.txt or readme.txt file to your project as a support file/creative to "
        "display it here.");
    EXPECT_EQ(readme.property("ReadOnly"), "True");
    EXPECT_NE(readme.window()->GetStyle() & WS_VSCROLL, 0U);
    EXPECT_EQ(readme.property("MaxLength"), "1048576");

    // Each file added comes before the ones before it.
    struct Step {
        const char* file;
        const char* bytes;
        const char* shown;
    };
    const Step steps[] = {
        {"readme.txt", "plain", "plain"},
        {"readme.German.txt", "Klartext", "Klartext"},
        {"readme.rtf", R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}Rich\par text})", "Rich\r\ntext"},
        {"readme.German.rtf", R"({\rtf1\ansi Gr\'fc\'dfe})", "Gr\xC3\xBC\xC3\x9F" "e"},
    };
    for (const Step& step : steps) {
        writeSupportFile(step.file, step.bytes);
        FillDialogFromVariables("1");
        EXPECT_EQ(readme.property("Text"), step.shown) << step.file;
    }
}

TEST_F(DocumentControlsTest, ABoundRichEditIsEditableAndWritesItsLinesEachEndedByTheMarker)
{
    Variables().SetItem("NOTES", "one$NEWLINE$two");
    TPoolTemplate& dialog = load(Child("Notes1", "TRichEdit", "    Hint = 'NOTES'\n" + Placed(10))
        + Child("Licence1", "TRichEdit", "    Tag = 2\n" + Placed(80)));
    FormComponent& notes = *dialog.component("Notes1");
    EXPECT_EQ(notes.property("Text"), "one\r\ntwo");
    EXPECT_EQ(notes.property("ReadOnly"), "False");
    EXPECT_EQ(dialog.component("Licence1")->property("Text"),
        "Add a license..rtf or license.rtf, or license..txt or license.txt file to your project as a support file/creative to display it here.");

    notes.setProperty("Text", "");
    notes.window()->SetFocus();
    user.Type("first\rsecond");
    EXPECT_EQ(GetVariable("NOTES"), "first$NEWLINE$second$NEWLINE$");
}

} // namespace
