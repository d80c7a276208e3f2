/*
 * Runs the file, colour, folder and font dialogs without a screen and checks what they ask for and
 * what they return. For the first three, a test queues the user's choice in the backend, calls
 * DoModal, and reads both the result and the request the backend recorded. The font dialog has
 * real controls, so its tests queue an action that works them while DoModal is running. In either
 * case the queueing has to come first, because DoModal returns only when the dialog has closed.
 */
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/ColorDialog.h"
#include "platform/wnd/FileDialog.h"
#include "platform/wnd/FontDialog.h"
#include "platform/wnd/ListBox.h"
#include "platform/wnd/NullUserDriver.h"
#include "platform/wnd/VirtualKeys.h"
#include "testsupport/LogWnd.h"
#include "testsupport/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The filter of the wall's DXF export.
constexpr char kDxfFilter[] = "DXF file format(*.dxf) |*.dxf|All Files (*.*)|*.*||";

class StandardDialogsTest : public testing::Test {
protected:
    StandardDialogsTest() { owner.CreateTopLevel(CRect(100, 100, 900, 700)); }

    std::string PathOf(const char* name) const { return (folder.path() / name).string(); }
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // when the function returns.
    void MakeFile(const char* name) const { std::ofstream(folder.path() / name) << "x"; }

    // The interface, the backend and the driver come before the owner, so they still exist when
    // its window is destroyed.
    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CNullUserDriver user{backend};
    TMessageLog log;
    CLogWnd owner{log, "owner"};
    TemporaryFolder folder;
};

TEST(FileDialogFilter, NamesAndPatternsComeInPairs)
{
    const std::vector<TFileDialogFilter> filters = ParseFileDialogFilter(kDxfFilter);
    ASSERT_EQ(filters.size(), 2U);
    // The blank before the separator is part of the name and is kept.
    EXPECT_EQ(filters[0].name, "DXF file format(*.dxf) ");
    EXPECT_EQ(filters[0].patterns, "*.dxf");
    EXPECT_EQ(filters[1].name, "All Files (*.*)");
    EXPECT_EQ(filters[1].patterns, "*.*");
    // A name without a pattern after it makes no filter, so only the first pair counts.
    EXPECT_EQ(ParseFileDialogFilter("Pictures|*.png;*.bmp|Lone name").size(), 1U);
    EXPECT_TRUE(ParseFileDialogFilter("").empty());
}

TEST_F(StandardDialogsTest, ASaveDialogAddsTheDefaultExtensionAndReplacesWithoutAsking)
{
    // The file exists and the answer below has no extension: "wall" becomes "wall.dxf", which is
    // already there. The flags lack OFN_OVERWRITEPROMPT, so no message may appear.
    MakeFile("wall.dxf");
    CFileDialog dialog(FALSE, "dxf", nullptr, OFN_HIDEREADONLY | OFN_EXPLORER, kDxfFilter, &owner);
    dialog.m_ofn.lpstrTitle = "Save DXF File As";
    backend.QueueFileDialogAnswer(PathOf("wall"));
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), CString(PathOf("wall.dxf")));
    EXPECT_EQ(dialog.GetFileName(), "wall.dxf");
    EXPECT_EQ(dialog.GetFileExt(), "dxf");
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_EQ(backend.ShownFileDialogs().size(), 1U);
    const TFileDialogRequest& shown = backend.ShownFileDialogs()[0];
    EXPECT_FALSE(shown.open);
    EXPECT_EQ(shown.title, "Save DXF File As");
    EXPECT_EQ(shown.filters.size(), 2U);
    // The owner must accept input again once the dialog has closed.
    EXPECT_TRUE(owner.IsWindowEnabled());

    // A name with an extension keeps it.
    backend.QueueFileDialogAnswer(PathOf("wall.txt"));
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetFileName(), "wall.txt");
}

TEST_F(StandardDialogsTest, TheOverwritePromptsNoAndUnwritableNamesKeepTheDialogOpen)
{
    MakeFile("wall.dxf");
    CFileDialog dialog(FALSE, "dxf", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kDxfFilter, &owner);
    // The answers are used in the order of the messages: No to replacing the file, OK to the
    // message about the unusable name, and Yes to replacing at the last attempt.
    ui.QueueAnswer(IDNO);
    ui.QueueAnswer(IDOK);
    ui.QueueAnswer(IDYES);
    // After each refusal the dialog takes the next queued name, so a single DoModal uses up three.
    backend.QueueFileDialogAnswer(PathOf("wall"));
    backend.QueueFileDialogAnswer(PathOf("\xD0\xA1\xD1\x82\xD0\xB5\xD0\xBD\xD0\xB0.dxf"));  // Cyrillic
    backend.QueueFileDialogAnswer(PathOf("wall.dxf"));
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), CString(PathOf("wall.dxf")));
    ASSERT_EQ(ui.Messages().size(), 3U);
    EXPECT_EQ(ui.Messages()[0].text, "wall.dxf already exists.\nDo you want to replace it?");
    // The type also carries bits for the icon and the default button; the mask leaves the set of
    // buttons.
    EXPECT_EQ(ui.Messages()[0].type & MB_TYPEMASK, MB_YESNO);
    EXPECT_NE(ui.Messages()[1].text.Find("contains characters this program cannot use."), -1);
    EXPECT_EQ(ui.Messages()[1].text.Left(10), "The name \"");

    // Cancel: nothing chosen.
    CFileDialog cancelled(FALSE, "dxf", nullptr, OFN_OVERWRITEPROMPT, kDxfFilter, &owner);
    // An empty optional stands for the user's cancelling.
    backend.QueueFileDialogAnswer(std::nullopt);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_TRUE(cancelled.GetPathName().IsEmpty());
}

TEST_F(StandardDialogsTest, AnOpenDialogProposesTheNameInItsFolderAndTakesAnExistingFile)
{
    MakeFile("logo.png");
    // The path given is split: its folder, with a closing slash, is where the dialog opens, and
    // "old.png" is the name it proposes. That file need not exist to be proposed.
    CFileDialog dialog(TRUE, nullptr, CString(PathOf("old.png")), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "Pictures|*.png||", &owner);
    // OFN_FILEMUSTEXIST turns the missing file down with a message and keeps the dialog open, so
    // the second answer is the one that counts.
    backend.QueueFileDialogAnswer(PathOf("missing.png"));
    backend.QueueFileDialogAnswer(PathOf("logo.png"));
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetFileName(), "logo.png");
    ASSERT_EQ(ui.Messages().size(), 1U);
    EXPECT_EQ(ui.Messages()[0].text, "missing.png\nFile not found.\nCheck the file name and try again.");
    const TFileDialogRequest& shown = backend.ShownFileDialogs()[0];
    EXPECT_TRUE(shown.open);
    EXPECT_EQ(shown.title, "Open");
    EXPECT_EQ(shown.folder, folder.path().string() + "/");
    EXPECT_EQ(shown.name, "old.png");

    // A pattern is not a name to propose.
    CFileDialog pattern(TRUE, nullptr, CString(PathOf("*.*")), 0, nullptr, &owner);
    // No answer is queued and the result is not looked at; what matters is the name the dialog was
    // asked to show.
    pattern.DoModal();
    EXPECT_EQ(backend.ShownFileDialogs()[1].name, "");
}

TEST_F(StandardDialogsTest, TheColourAndFolderDialogsAnswerTheChoice)
{
    CColorDialog color(RGB(1, 2, 3), CC_FULLOPEN, &owner);
    backend.QueueColorDialogAnswer(RGB(10, 20, 30));
    ASSERT_EQ(color.DoModal(), IDOK);
    EXPECT_EQ(color.GetColor(), RGB(10, 20, 30));
    // The request holds the colour given to the constructor, not the one chosen afterwards.
    EXPECT_EQ(backend.ShownColorDialogs()[0].color, RGB(1, 2, 3));
    EXPECT_TRUE(backend.ShownColorDialogs()[0].fullOpen);
    // Cancelling leaves the colour of the earlier choice in place.
    backend.QueueColorDialogAnswer(std::nullopt);
    EXPECT_EQ(color.DoModal(), IDCANCEL);
    EXPECT_EQ(color.GetColor(), RGB(10, 20, 30));

    CFolderPickerDialog picker("/tmp", 0, &owner);
    backend.QueueFolderDialogAnswer(folder.path().string());
    ASSERT_EQ(picker.DoModal(), IDOK);
    EXPECT_EQ(picker.GetFolderPath(), CString(folder.path().string()));
    EXPECT_EQ(backend.ShownFolderDialogs()[0].folder, "/tmp");
}

class FontDialogTest : public StandardDialogsTest {
protected:
    static LOGFONT FontOf(const char* face, LONG height, LONG weight = FW_NORMAL)
    {
        LOGFONT font;
        font.SetFaceName(face);
        font.lfHeight = height;
        font.lfWeight = weight;
        return font;
    }
    // The cast is unchecked, so the id must be that of a list box.
    static CListBox& List(CFontDialog& dialog, int id) { return *static_cast<CListBox*>(dialog.GetDlgItem(id)); }
    static CString Chosen(CFontDialog& dialog, int id)
    {
        CString text;
        List(dialog, id).GetText(List(dialog, id).GetCurSel(), text);
        return text;
    }
    // Chooses the entry of that text, as a click on it does.
    void Choose(CFontDialog& dialog, int id, const char* text)
    {
        CListBox& list = List(dialog, id);
        // The list is searched by text, so the tests do not depend on the order of the entries.
        for (int i = 0; i < list.GetCount(); ++i) {
            CString entry;
            list.GetText(i, entry);
            if (entry == text) {
                user.ChooseEntry(&list, i);
                return;
            }
        }
        // A missing entry marks the test as failed but does not stop it, so the action goes on to
        // the key that closes the dialog.
        ADD_FAILURE() << "no entry " << text;
    }
};

TEST_F(FontDialogTest, AChosenFaceStyleAndSizeMakeTheFont)
{
    const LOGFONT given = FontOf("Arial", -15);
    CFontDialog dialog(&given, CF_EFFECTS | CF_SCREENFONTS, nullptr, &owner);
    // The action runs inside DoModal, when the controls exist. It has to end with a key that
    // closes the dialog, or DoModal would not return.
    backend.QueueUserAction([&] {
        // -15 pixels are 11.25 points: the dialog opens at 11.
        EXPECT_EQ(Chosen(dialog, IDC_FONTFACES), "Arial");
        EXPECT_EQ(Chosen(dialog, IDC_FONTSTYLES), "Regular");
        EXPECT_EQ(Chosen(dialog, IDC_FONTSIZES), "11");
        Choose(dialog, IDC_FONTFACES, "Times New Roman");
        Choose(dialog, IDC_FONTSTYLES, "Bold");
        Choose(dialog, IDC_FONTSIZES, "12");
        // The sample shows the font chosen.
        const LOGFONT& sample = dialog.GetDlgItem(IDC_FONTSAMPLE)->GetFont()->GetLogFontRecord();
        EXPECT_STREQ(sample.lfFaceName, "Times New Roman");
        EXPECT_EQ(sample.lfHeight, -16);
        user.KeyPress(VK_RETURN);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    LOGFONT chosen;
    dialog.GetCurrentFont(&chosen);
    EXPECT_STREQ(chosen.lfFaceName, "Times New Roman");
    EXPECT_EQ(chosen.lfHeight, -16);  // -MulDiv(12, 96, 72)
    EXPECT_EQ(chosen.lfWeight, FW_BOLD);
    EXPECT_EQ(chosen.lfItalic, 0);
    // The size is in tenths of a point, so 12 points give 120.
    EXPECT_EQ(dialog.GetSize(), 120);
}

TEST_F(FontDialogTest, WhatTheUserLeavesAloneComesBackAsGiven)
{
    struct TCase {
        const char* what;
        LOGFONT given;
    };
    // At 96 pixels to the inch, 14 pixels are 10.5 points, which is not a whole size. The weight,
    // the underline and the character set are also unusual, so a dialog that rebuilt the font from
    // its controls could not give back the same record.
    LOGFONT underlined = FontOf("Verdana", -14, 600);
    underlined.lfUnderline = 1;
    underlined.lfCharSet = 1;
    const TCase cases[] = {
        {"a face the table lacks", FontOf("Noto Sans", -13)},
        {"a height between two sizes", underlined},
        {"a positive height", FontOf("Tahoma", 20)},
    };
    for (const TCase& c : cases) {
        CFontDialog dialog(&c.given, CF_EFFECTS | CF_SCREENFONTS, nullptr, &owner);
        std::vector<CString> faces;
        // The references captured here stay valid, because the action runs within this round's
        // DoModal.
        backend.QueueUserAction([&] {
            CListBox& list = List(dialog, IDC_FONTFACES);
            for (int i = 0; i < list.GetCount(); ++i) {
                faces.emplace_back();
                list.GetText(i, faces.back());
            }
            user.KeyPress(VK_RETURN);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.what;
        // The whole record is compared, so a height or weight rounded to a list entry would fail
        // even if the face were right.
        EXPECT_TRUE(dialog.m_lf == c.given) << c.what;
        // The given face must be offered even when the dialog's own table lacks it; otherwise the
        // list could not show the current choice.
        EXPECT_NE(std::find(faces.begin(), faces.end(), CString(c.given.lfFaceName)), faces.end()) << c.what;
    }
}

TEST_F(FontDialogTest, EffectsShowOnlyWhenAskedAndCarryTheColour)
{
    const LOGFONT given = FontOf("Arial", -13);
    // Without CF_EFFECTS the underline and colour controls exist but stay hidden, which is why
    // they can be fetched and asked.
    CFontDialog plain(&given, CF_SCREENFONTS, nullptr, &owner);
    backend.QueueUserAction([&] {
        EXPECT_FALSE(plain.GetDlgItem(IDC_FONTUNDERLINE)->IsWindowVisible());
        EXPECT_FALSE(plain.GetDlgItem(IDC_FONTCOLORS)->IsWindowVisible());
        user.KeyPress(VK_ESCAPE);
    });
    EXPECT_EQ(plain.DoModal(), IDCANCEL);
    EXPECT_TRUE(plain.m_lf == given);

    CFontDialog effects(&given, CF_EFFECTS | CF_SCREENFONTS, nullptr, &owner);
    // Set before DoModal, as the dialog's starting colour. It is none of the sixteen, so it is
    // added as a seventeenth entry, "Custom", and selected.
    effects.m_cf.rgbColors = RGB(1, 2, 3);
    backend.QueueUserAction([&] {
        auto* colors = static_cast<CComboBox*>(effects.GetDlgItem(IDC_FONTCOLORS));
        EXPECT_EQ(colors->GetCount(), 17);  // the sixteen and the colour given
        CString custom;
        colors->GetLBText(colors->GetCurSel(), custom);
        EXPECT_EQ(custom, "Custom");
        user.ChooseEntry(colors, 9);  // Red
        // Space works the control that has the focus, so the check box is focused first. Return
        // then closes the dialog with OK, although the focus is still on the box.
        static_cast<CButton*>(effects.GetDlgItem(IDC_FONTUNDERLINE))->SetFocus();
        user.KeyPress(VK_SPACE);
        user.KeyPress(VK_RETURN);
    });
    ASSERT_EQ(effects.DoModal(), IDOK);
    EXPECT_EQ(effects.GetColor(), RGB(255, 0, 0));
    EXPECT_EQ(effects.m_lf.lfUnderline, 1);
    EXPECT_STREQ(effects.m_lf.lfFaceName, "Arial");
}

} // namespace
