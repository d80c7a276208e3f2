/*
 * Checks the setters that edit properties in a link's text file, and the comparison that decides
 * which pins to add or remove. The setters change a file in place, one line for each property. The
 * comparison takes the remembered and the new entries, each written as "path|flags|alternate", and
 * returns the changes without carrying them out.
 */
#include "setup/machine/FileApi.h"
#include "setup/operations/PinChanges.h"
#include "setup/operations/ShortcutFile.h"
#include "setup/operations/ShortcutProperties.h"
#include "setup/operations/tests/OperationsFixture.h"
#include "setup/operations/tests/TestFiles.h"

#include <gtest/gtest.h>

namespace {

class ShortcutPropertiesTest : public OperationsFixture {};

TEST_F(ShortcutPropertiesTest, SettersAddOrReplaceTheirLineAndKeepTheOthers)
{
    ShellLink link;
    link.target = "C:\\App\\app.exe";
    const std::string original = ShortcutFileText(link);
    WriteMachineFile("C:\\Links\\App.lnk", original);
    SetShortcutAppUserModelId("C:\\Links\\App.lnk", "Acme.App");
    SetShortcutNoPinOnInstall("C:\\Links\\App.lnk");
    SetShortcutPreventPinning("C:\\Links\\App.lnk");
    SetShortcutRunAsAdministrator("C:\\Links\\App.lnk");
    SetShortcutExcludeFromNewInstall("C:\\Links\\App.lnk");
    SetShortcutUserPinned("C:\\Links\\App.lnk");
    SetShortcutAppUserModelId("C:\\Links\\App.lnk", "Acme.App.2");
    // Seven calls leave five lines: the second model ID replaces the first in its place, and
    // SetShortcutNoPinOnInstall and SetShortcutUserPinned share the StartPinOption line, where the
    // later call wins.
    EXPECT_EQ(ReadFileContents("C:\\Links\\App.lnk").value(), original + "AppUserModelID=Acme.App.2\r\nStartPinOption=2\r\nPreventPinning=TRUE\r\n"
                                                                          "RunAsUser=TRUE\r\nExcludeFromShowInNewInstall=TRUE\r\n");
    SetShortcutStartPinOption("C:\\Links\\App.lnk", true, true);
    EXPECT_NE(ReadFileContents("C:\\Links\\App.lnk").value().find("StartPinOption=0\r\n"), std::string::npos);
}

TEST_F(ShortcutPropertiesTest, MissingOrForeignFilesAreLeftAlone)
{
    SetShortcutPreventPinning("C:\\Links\\Missing.lnk");
    // A setter does not create the file it is asked to change.
    EXPECT_FALSE(ReadFileContents("C:\\Links\\Missing.lnk"));
    WriteMachineFile("C:\\Links\\Other.lnk", "not a shortcut of ours");
    SetShortcutRunAsAdministrator("C:\\Links\\Other.lnk");
    EXPECT_EQ(ReadFileContents("C:\\Links\\Other.lnk").value(), "not a shortcut of ours");
}

}

namespace {

TEST(PinChanges, OnlyWhatIsNewIsPinnedAndOnlyWhatVanishedIsUnpinned)
{
    struct Expected {
        std::string path;
        std::string flags;
        bool pin;
    };
    const auto check = [](const std::vector<PinChange>& changes, const std::vector<Expected>& expected) {
        // The sizes must agree before the loop indexes both lists; a mismatch leaves only this
        // lambda, so the later checks still run.
        ASSERT_EQ(changes.size(), expected.size());
        for (std::size_t i = 0; i < changes.size(); ++i) {
            EXPECT_EQ(changes[i].path, expected[i].path) << i;
            EXPECT_EQ(changes[i].flags, expected[i].flags) << i;
            EXPECT_EQ(changes[i].pin, expected[i].pin) << i;
        }
    };
    // Paths are compared without regard to case. "7" is in both entries and stays, "X" has
    // vanished and is unpinned.
    check(PinChangesToApply(true, {"C:\\Links\\App.lnk|7X|C:\\App\\app.exe"}, {"c:\\links\\app.lnk|7|C:\\App\\app.exe"}), {{"C:\\Links\\App.lnk", "X", false}});
    check(PinChangesToApply(true, {}, {"C:\\Links\\App.lnk|78|"}), {{"C:\\Links\\App.lnk", "78", true}});
    // Pins come before unpins in the result.
    check(PinChangesToApply(true, {"C:\\Links\\Old.lnk|7|"}, {"C:\\Links\\New.lnk|X|"}), {{"C:\\Links\\New.lnk", "X", true}, {"C:\\Links\\Old.lnk", "7", false}});
    // With false as first argument everything remembered is unpinned, even if it is listed again.
    // The entry without flags gives no change.
    check(PinChangesToApply(false, {"C:\\Links\\App.lnk|7X|", "C:\\Links\\Bare.lnk||"}, {"C:\\Links\\App.lnk|7X|"}), {{"C:\\Links\\App.lnk", "7X", false}});
    const std::vector<PinChange> alternate = PinChangesToApply(true, {}, {"C:\\Links\\App.lnk|7|C:\\App\\app.exe"});
    ASSERT_EQ(alternate.size(), 1u);
    EXPECT_EQ(alternate[0].alternate, "C:\\App\\app.exe");
}

}
