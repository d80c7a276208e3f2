#include "setup/engine/CommandLine.h"
#include "setup/engine/EngineStateFile.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(EngineStateFile, WrittenThenReadAndDamagedFilesRefused)
{
    SavedEngineState state;
    state.components = {{"Docs", "FALSE", ""}, {"App, Core", "TRUE", "The \"main\" part"}};
    state.deleted = {"Old"};
    state.hidden = {"Secret"};
    state.locked = {"App, Core"};
    state.pins = {"C:\\a.lnk|1|"};
    const std::string text = WriteEngineState(state);
    EXPECT_TRUE(text.starts_with("zubstub-engine-state,1\r\ncomponent,Docs,FALSE,\r\n")) << text;
    const std::optional<SavedEngineState> back = ParseEngineState(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->components[1].name, "App, Core");
    EXPECT_EQ(back->components[1].description, "The \"main\" part");
    EXPECT_THAT(back->locked, ElementsAre("App, Core"));
    EXPECT_THAT(back->pins, ElementsAre("C:\\a.lnk|1|"));
    for (const char* damaged : {"", "zubstub-engine-state,2\r\n", "zubstub-engine-state,1\r\nfavourite,x\r\n",
             "zubstub-engine-state,1\r\ncomponent,a,TRUE\r\n", "zubstub-engine-state,1\r\n\r\nhidden,x\r\n"})
        EXPECT_FALSE(ParseEngineState(damaged)) << damaged;
}

TEST(SetupCommandLine, WordsInAnyOrderAndCase)
{
    const SetupCommandLine line = ParseSetupCommandLine({"MODE=cli", "QN", "/L=C:\\setup.log", "/m=D:\\media", "/g=x", "Update", "A=1=2", "mode=two"});
    EXPECT_TRUE(line.silent);
    EXPECT_EQ(line.logPath, "C:\\setup.log");
    EXPECT_EQ(line.deferredMediaPath, "D:\\media");
    EXPECT_EQ(line.flags.g, "x");
    EXPECT_TRUE(line.flags.update);
    ASSERT_EQ(line.presets.size(), 3u);
    EXPECT_EQ(line.presets[1].second, "1=2");
    EXPECT_EQ(line.presets[2].first, "mode");
    for (const char* bad : {"/x=1", "=value", "/NAME=v", "silent"})
        EXPECT_THROW(ParseSetupCommandLine({bad}), CommandLineError) << bad;
}
