#include "setup/machine/FileApi.h"
#include "setup/operations/tests/NativeRunFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class NativeProgressTest : public NativeRunFixture { };

// A delayed install of 1,000 files of 1,000 bytes each. The targets of files 250, 500 and
// 750 are there already and older, so the overwrite question stops the pass before each:
// 249, 499 and 749 files are done then. The bar runs from 1 to the pass's 1,000,000 bytes,
// so its percentage is done x 100 / 999,999, truncated: 249,000 bytes give 24.9 -> 24.
TEST_F(NativeProgressTest, TheBarOfADelayedInstallFollowsTheFilesDone)
{
    std::vector<std::string> members;
    for (int i = 1; i <= 1000; ++i) {
        const std::string name = "file" + std::to_string(i) + ".txt";
        writeData("f\\" + name, std::string(1000, 'x'));
        members.insert(members.end(), {"f\\" + name, ""});
    }
    for (const int existing : {250, 500, 750}) {
        const std::string target = "C:\\Acme\\file" + std::to_string(existing) + ".txt";
        WriteMachineFile(target, "old");
        ASSERT_TRUE(SetFileTime(target, (1000000000LL + 11644473600LL) * 10000000LL));
    }
    std::vector<std::string> progress;
    whenAsked = [&] { progress.push_back(Variables().GetItem("PROGRESS")); };
    questionAnswers = {Answer::Yes, Answer::Yes, Answer::Yes};
    const int code = runNative(
        {
            {"Set Variable", {"DELAYUNTIL_APPLYCHANGES", "TRUE"}},
            installFiles("C:\\Acme"),
            {"Apply Changes", {"progress", "RESULT", "TRUE", "FALSE"}},
        },
        {{2, "H1", members}}, {});
    ASSERT_EQ(code, SetupExit::Completed) << errors;
    EXPECT_EQ(GetVariable("RESULT"), "COMPLETE");
    EXPECT_THAT(progress, ElementsAre("24", "49", "74"));
    EXPECT_EQ(GetVariable("PROGRESS"), "100");
    EXPECT_EQ(ReadFileContents("C:\\Acme\\file750.txt"), std::string(1000, 'x'));
}

}
