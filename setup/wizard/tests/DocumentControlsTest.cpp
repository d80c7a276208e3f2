/*
 * Checks the controls that show documents: rich edits with a readme, a licence or a variable, and
 * page viewers with an index page. Support files are written into the dialog folder, and a fill
 * then picks the best one present or shows a hint naming the files wanted. Page viewers are also
 * driven through link clicks and timed refreshes, which may load pages of the dialog folder but
 * must not leave it. The last test calls the two path helpers behind the refresh directly, without
 * a dialog.
 */
#include "setup/wizard/tests/DialogText.h"
#include "setup/wizard/tests/WizardFixture.h"

#include "platform/ui/WindowStyles.h"
#include "platform/wnd/HtmlViewer.h"
#include "setup/base/Utf8.h"
#include "setup/engine/SetupLog.h"
#include "setup/wizard/HtmlPages.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/VariableManager.h"

#include <gtest/gtest.h>

namespace {

class DocumentControlsTest : public WizardFixture {
protected:
    // The host's folder is the one writeSupportFile writes to, so the files added by a test are
    // found by the fills.
    void SetUp() override
    {
        WizardFixture::SetUp();
        TheDialogEngine().createDialogHost("C:\\Temp\\Setup");
    }

    // The first fill happens in here, so files and variables meant for it must be in place before
    // the call. Later ones need another FillDialogFromVariables.
    TPoolTemplate& load(const std::string& children)
    {
        EXPECT_NE(TheDialogEngine().loadDialog("1", writeDialog("page", DialogText(children))), -1);
        FillDialogFromVariables("1");
        return *TheDialogEngine().getDialog("1", true);
    }

    void writeSupportFile(const std::string& name, const std::string& bytes) { writeHostFile(drive() / "Temp" / "Setup" / name, bytes); }
};

// Position lines for a component 60 high; callers place the next one 70 lower, so they do not
// overlap.
std::string Placed(int top)
{
    return "    Left = 10\n    Top = " + std::to_string(top) + "\n    Width = 300\n    Height = 60\n";
}

TEST_F(DocumentControlsTest, AReadmeRichEditTakesRichTextBeforePlainTextAndTheLanguagesFileFirst)
{
    TheEngineState().languageName = "German";
    TPoolTemplate& dialog = load(Child("Readme1", "TRichEdit", "    Tag = 1\n" + Placed(10)));
    FormComponent& readme = *dialog.component("Readme1");
    // With no file present the hint lists the candidates, rich text before plain text and, within
    // each, the language's file first.
    EXPECT_EQ(readme.property("Text"),
        "Add a readme.German.rtf or readme.rtf, or readme.German.txt or readme.txt file to your project as a support file/creative to "
        "display it here.");
    EXPECT_EQ(readme.property("ReadOnly"), "True");
    // The design asks for no scroll bar; the style is there because the control shows a document.
    EXPECT_NE(readme.window()->GetStyle() & WS_VSCROLL, 0U);
    EXPECT_EQ(readme.property("MaxLength"), "1048576");

    // Each file added comes before the ones before it.
    struct Step {
        const char* file;
        const char* bytes;
        const char* shown;
    };
    // Files are added and not removed, so each row must outrank the rows before it: readme.rtf
    // beats even readme.German.txt. In the last row \'fc and \'df are read as the letters whose
    // UTF-8 bytes are expected. That literal is split before "e", which would otherwise be taken
    // as part of the hex escape.
    const Step steps[] = {
        {"readme.txt", "plain", "plain"},
        {"readme.German.txt", "Klartext", "Klartext"},
        {"readme.rtf", R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}Rich\par text})", "Rich\r\ntext"},
        {"readme.German.rtf", R"({\rtf1\ansi Gr\'fc\'dfe})", "Gr\xC3\xBC\xC3\x9F" "e"},
    };
    for (const Step& step : steps) {
        writeSupportFile(step.file, step.bytes);
        // A new file shows up only after another fill.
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
    // A Hint makes the rich edit editable, unlike the read-only readme above.
    EXPECT_EQ(notes.property("ReadOnly"), "False");
    // No language is set in this test, so the two dots around its name meet and the hint says
    // "license..rtf".
    EXPECT_EQ(dialog.component("Licence1")->property("Text"),
        "Add a license..rtf or license.rtf, or license..txt or license.txt file to your project as a support file/creative to display it here.");

    // Clears the text taken from the variable, so that the result below holds just what is typed.
    notes.setProperty("Text", "");
    notes.window()->SetFocus();
    user.Type("first\rsecond");
    // The last line gets its marker too, though no Enter was typed after it. Two lines therefore
    // give two markers, where the value the test started with had one.
    EXPECT_EQ(GetVariable("NOTES"), "first$NEWLINE$second$NEWLINE$");
}

TEST_F(DocumentControlsTest, ATag1PageViewerShowsTheLanguagesIndexBeforeIndexAndElseTheHint)
{
    TheEngineState().languageName = "German";
    TPoolTemplate& dialog = load(Child("Page1", "THtmlViewer", "    Tag = 1\n" + Placed(10)) + Child("Page2", "THtmlViewer", Placed(80)));
    // The reference is used after later fills, which load new content into the same window.
    const auto& page = static_cast<CHtmlViewer&>(*dialog.component("Page1")->window());
    // Without an index page the viewer holds the hint as HTML and has no file name, which is how
    // the two states are told apart.
    EXPECT_EQ(std::string(page.GetHtml()),
        "Add an index.htm file to your project to display it here, along with any other additional support/linked files.");
    EXPECT_EQ(std::string(page.GetFileName()), "");

    writeSupportFile("index.htm", "<html><title>Index</title></html>");
    FillDialogFromVariables("1");
    EXPECT_EQ(std::string(page.GetFileName()), "C:\\Temp\\Setup\\index.htm");
    // The two links use single and double quotes, and one has its scheme in capitals, to check how
    // the page is parsed.
    writeSupportFile("index.German.htm", "<html><title>Start</title><a href='setup.exe?x'>Run</a> <a href=\"HTTPS://example.com\">Web</a></html>");
    FillDialogFromVariables("1");
    EXPECT_EQ(std::string(page.GetFileName()), "C:\\Temp\\Setup\\index.German.htm");
    EXPECT_EQ(std::string(page.GetTitle()), "Start");
    // Links are listed in the order of the page and exactly as written, with query and capitals
    // kept.
    EXPECT_EQ(page.GetLinks(), (std::vector<CString>{"setup.exe?x", "HTTPS://example.com"}));
    // Only Tag 1 shows the index.
    EXPECT_EQ(std::string(static_cast<CHtmlViewer&>(*dialog.component("Page2")->window()).GetHtml()), "");
}

TEST_F(DocumentControlsTest, APagesLinksStartNoProgramPlayNoSoundAndSendAddressesToTheLinkHandler)
{
    SetSetupLogPath("C:\\setup.log");
    writeSupportFile("index.htm", "<title>Index</title>");
    writeSupportFile("page2.htm", "<title>Two</title>");
    writeHostFile(drive() / "Temp" / "Setup" / "sub" / "page3.htm", "<title>Three</title>");
    // This page really exists, one folder above the dialog's, so that a viewer staying on the
    // index means the link was refused and not that the file was missing.
    writeHostFile(drive() / "Temp" / "secret.htm", "<title>Secret</title>");
    TPoolTemplate& dialog = load(Child("Page1", "THtmlViewer", "    Tag = 1\n" + Placed(10)));
    const HWND page = dialog.component("Page1")->window()->GetSafeHwnd();
    const auto& viewer = static_cast<CHtmlViewer&>(*dialog.component("Page1")->window());

    struct Click {
        const char* url;
        const char* shownAfter; // the page the viewer shows after the click
    };
    // The rows build on each other, as one viewer takes all the clicks: each starts from the page
    // the row before it left. After sub/page3.htm is opened, "../page2.htm" leaves the viewer
    // there although Setup\page2.htm exists, while the full file address of the same page is
    // followed.
    const Click clicks[] = {
        {"setup.exe?x", "C:\\Temp\\Setup\\index.htm"},
        {"chime.wav", "C:\\Temp\\Setup\\index.htm"},
        {"https://example.com", "C:\\Temp\\Setup\\index.htm"},
        {"MAILTO:help@example.com", "C:\\Temp\\Setup\\index.htm"},
        {"Http://example.com/a b", "C:\\Temp\\Setup\\index.htm"},
        {"javascript:alert('http:')", "C:\\Temp\\Setup\\index.htm"},
        // Pages outside the dialog folder are not read; its own pages are followed.
        {"../secret.htm", "C:\\Temp\\Setup\\index.htm"},
        {"file:///C:/Temp/secret.htm", "C:\\Temp\\Setup\\index.htm"},
        {"sub/page3.htm", "C:\\Temp\\Setup\\sub\\page3.htm"},
        {"../page2.htm", "C:\\Temp\\Setup\\sub\\page3.htm"},
        {"file:///C:/Temp/Setup/page2.htm", "C:\\Temp\\Setup\\page2.htm"},
    };
    for (const Click& click : clicks) {
        UserClickedHtmlLink(page, click.url);
        EXPECT_EQ(std::string(viewer.GetFileName()), click.shownAfter) << click.url;
    }
    // Schemes are recognised without regard to case, and addresses are handed over unchanged, even
    // with a space. The javascript link contains "http:" but does not begin with it, so it is not
    // among them.
    EXPECT_EQ(backend.OpenedLinks(), (std::vector<CString>{"https://example.com", "MAILTO:help@example.com", "Http://example.com/a b"}));
    const std::string log = readHostFile(drive() / "setup.log");
    // The link "setup.exe?x" is logged as the full path of the program and, after a space, the
    // part behind the question mark.
    EXPECT_NE(log.find(Utf16LeBytes("< A page's link to a program was not run: C:\\Temp\\Setup\\setup.exe x >")), std::string::npos);
    // The link to a sound is dropped without a log line.
    EXPECT_EQ(log.find(Utf16LeBytes("chime")), std::string::npos);
    ResetSetupLog();
}

TEST_F(DocumentControlsTest, AMetaRefreshLoadsAPageOfTheDialogFolderAfterItsDelayAndTitlesTheDialog)
{
    // The escape %32 is the digit 2, so the target is page2.htm, due after 2 seconds.
    writeSupportFile("index.htm", "<meta http-equiv=\"Refresh\" content=\"2; URL=file:///page%32.htm\"><title>Index</title>");
    writeSupportFile("page2.htm", "<html><head><title>Second  page</title></head></html>");
    // This file lies in the dialog folder, so the targets below that name it there are refused for
    // their form and not because it is missing.
    writeSupportFile("x.htm", "<title>Not here</title>");
    TPoolTemplate& dialog = load(Child("Page1", "THtmlViewer", "    Tag = 1\n" + Placed(10)));
    const auto& viewer = static_cast<CHtmlViewer&>(*dialog.component("Page1")->window());
    // One millisecond before the 2000 are over the index must still be shown; the single step
    // below completes them.
    user.Advance(1999);
    user.RunUntilIdle();
    EXPECT_EQ(std::string(viewer.GetFileName()), "C:\\Temp\\Setup\\index.htm");
    user.Advance(1);
    user.RunUntilIdle();
    EXPECT_EQ(std::string(viewer.GetFileName()), "C:\\Temp\\Setup\\page2.htm");
    CString caption;
    dialog.GetWindowText(caption);
    // The title of the page becomes the caption, with its two spaces reduced to one. The window
    // and the form property must agree.
    EXPECT_EQ(std::string(caption), "Second page");
    EXPECT_EQ(dialog.form().property("Caption"), "Second page");
    // The next fill shows the page the refresh reached.
    FillDialogFromVariables("1");
    EXPECT_EQ(std::string(viewer.GetFileName()), "C:\\Temp\\Setup\\page2.htm");

    // Targets outside the dialog folder, and missing ones, are ignored.
    for (const char* url : {"../x.htm", "..%2Fx.htm", "file:///C|/Temp/Setup/x.htm", "\\x.htm", "missing.htm"}) {
        writeSupportFile("index.htm", "<meta http-equiv=refresh content='0;url=" + std::string(url) + "'>");
        // Loaded directly, because a fill would show the page the earlier refresh reached instead
        // of the rewritten index.
        static_cast<CHtmlViewer&>(*dialog.component("Page1")->window()).LoadFromFile("C:\\Temp\\Setup\\index.htm");
        // The delay is 0, so one second is ample for a refresh to happen if it were going to.
        user.Advance(1000);
        user.RunUntilIdle();
        EXPECT_EQ(std::string(viewer.GetFileName()), "C:\\Temp\\Setup\\index.htm") << url;
    }
}

TEST(HtmlPages, PercentEscapesAndRefreshPaths)
{
    EXPECT_EQ(DecodePercentEscapes("a%20b%41"), "a bA");
    EXPECT_EQ(DecodePercentEscapes("%41b"), "%41b");    // a leading "%" stops the decoding
    EXPECT_EQ(DecodePercentEscapes("a%4"), "a%4");      // too short
    EXPECT_EQ(DecodePercentEscapes("a%zz%41"), "a%zz%41"); // stops at the first bad pair
    // %25 gives "%", which joins the following "41" to form %41, and the second pass turns that
    // into "A".
    EXPECT_EQ(DecodePercentEscapes("a%2541"), "aA");    // decoded again from the first "%"
    // The file prefix is removed and slashes become backslashes, leaving a path relative to the
    // dialog folder. The prefix is accepted in capitals and with two slashes as well as three.
    EXPECT_EQ(MetaRefreshPath("file:///docs/page.htm"), "docs\\page.htm");
    EXPECT_EQ(MetaRefreshPath("FILE://page.htm"), "page.htm");
    // A path with a drive, or with ".." anywhere in it, yields no value, so the refresh has
    // nothing to load.
    EXPECT_EQ(MetaRefreshPath("file:///C|/page.htm"), std::nullopt);
    EXPECT_EQ(MetaRefreshPath("sub/../../page.htm"), std::nullopt);
}

} // namespace
