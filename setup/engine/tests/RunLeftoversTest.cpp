#include "setup/base/CommaText.h"
#include "setup/base/PathText.h"
#include "setup/engine/RunLeftovers.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/tests/MachineFixture.h"

#include <gtest/gtest.h>

namespace {

class RunLeftoversTest : public MachineFixture {
protected:
    std::string temp() const { return IncludeTrailingBackslash(TheMachine().environmentValue("TEMP")); }
    std::string engineFolder() const { return IncludeTrailingBackslash(TheMachine().environmentValue("LOCALAPPDATA")) + "DIRAD\\"; }

    // What a killed run left: its support folder with a file in it, and its mark naming the
    // folder, the revision and the engine folder.
    void leaveKilledRun(const std::string& name, const std::string& revision, const std::string& support, const std::string& dirad = {}) const
    {
        ASSERT_TRUE(CreateDirectoryTree(temp() + name));
        ASSERT_TRUE(WriteFileContents(temp() + name + "\\dialog.dfm", "x"));
        std::string text = WriteCommaText({"zubstub-run", "1"}) + "\r\n" + WriteCommaText({"support", support}) + "\r\n";
        if (!revision.empty())
            text += WriteCommaText({"revision", revision}) + "\r\n";
        if (!dirad.empty())
            text += WriteCommaText({"dirad", dirad}) + "\r\n";
        ASSERT_TRUE(WriteFileContents(temp() + name + ".zubstub-run", text));
    }
};

// A run removes what killed runs of its setup left, and nothing of a run that still lasts, of
// another setup, or outside the places a run makes.
TEST_F(RunLeftoversTest, WhatKilledRunsOfTheSetupLeftGoes)
{
    ASSERT_TRUE(CreateDirectoryTree(engineFolder()));
    ASSERT_TRUE(CreateDirectoryTree("C:\\Other\\DIRAD"));
    leaveKilledRun("{K1}", "R1", temp() + "{K1}", engineFolder());
    leaveKilledRun("{K2}", "", temp() + "{K2}");
    leaveKilledRun("{OTHER}", "R2", temp() + "{OTHER}");
    leaveKilledRun("{ASIDE}", "R1", "C:\\Windows", "C:\\Other\\DIRAD");
    leaveKilledRun("{LIVE}", "R1", temp() + "{LIVE}");
    const std::optional<RunMarker> live = RunMarker::hold(temp() + "{LIVE}.zubstub-run", *ReadFileContents(temp() + "{LIVE}.zubstub-run"));
    ASSERT_TRUE(live);

    RunLeftovers leftovers;
    ASSERT_TRUE(leftovers.markSupportFolder(temp() + "{OWN}"));
    leftovers.setRevision("R1");
    leftovers.removeAbandoned();
    for (const char* gone : {"{K1}", "{K2}"}) {
        EXPECT_FALSE(IsExistingDirectory(temp() + gone)) << gone;
        EXPECT_FALSE(IsExistingFile(temp() + gone + ".zubstub-run")) << gone;
    }
    EXPECT_FALSE(IsExistingDirectory(engineFolder()));
    EXPECT_TRUE(IsExistingDirectory(temp() + "{OTHER}"));
    EXPECT_TRUE(IsExistingFile(temp() + "{OTHER}.zubstub-run"));
    EXPECT_TRUE(IsExistingDirectory("C:\\Windows\\System32"));
    EXPECT_TRUE(IsExistingDirectory("C:\\Other\\DIRAD"));
    EXPECT_FALSE(IsExistingFile(temp() + "{ASIDE}.zubstub-run"));
    EXPECT_TRUE(IsExistingDirectory(temp() + "{LIVE}"));

    // The run's own mark names its folder and revision, and goes at its end.
    leftovers.setEngineFolder(engineFolder());
    const MarkedRun own = ReadRunMark(*ReadFileContents(temp() + "{OWN}.zubstub-run"));
    EXPECT_EQ(own.supportFolder, temp() + "{OWN}");
    EXPECT_EQ(own.revision, "R1");
    EXPECT_EQ(own.engineFolder, engineFolder());
    leftovers.unmark();
    EXPECT_FALSE(IsExistingFile(temp() + "{OWN}.zubstub-run"));
}

}
