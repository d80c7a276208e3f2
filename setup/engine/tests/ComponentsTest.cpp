#include "setup/engine/Components.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/VariableManager.h"
#include "setup/machine/tests/MachineFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class ComponentsTest : public MachineFixture {
protected:
    void SetUp() override
    {
        MachineFixture::SetUp();
        ResetEngineState();
        Variables().reset();
    }
    void TearDown() override
    {
        ResetEngineState();
        Variables().reset();
        MachineFixture::TearDown();
    }
};

TEST_F(ComponentsTest, DefiningSettingAndReading)
{
    // Defined twice, first selected then not: stays selected with the second description.
    DefineComponent("App", "first", true);
    DefineComponent("app", "second", false);
    EXPECT_TRUE(GetComponentState("APP"));
    EXPECT_EQ(GetComponentDescription("App"), "second");
    // A deleted component reads FALSE and comes back with its state when defined again.
    DeleteComponent("App");
    EXPECT_FALSE(GetComponentState("App"));
    DefineComponent("App", "third", false);
    EXPECT_TRUE(GetComponentState("App"));
    // An unknown component is not defined by setting it.
    SetComponentState("Ghost", true);
    EXPECT_FALSE(GetComponentState("Ghost"));
    EXPECT_THAT(TheEngineState().components.names, ElementsAre("App"));
    // Hidden components report their state.
    SetComponentHidden("App", true);
    EXPECT_TRUE(GetComponentState("App"));
    // After clearing, a component keeps the size the sizes list still holds.
    TheEngineState().components.sizes = {"App", "2048"};
    ClearComponents();
    DefineComponent("App", "", true);
    DefineComponent("New", "", true);
    EXPECT_EQ(ComponentSize("App"), 2048);
    EXPECT_THAT(TheEngineState().components.sizes, ElementsAre("App", "2048", "New", "0"));
}

TEST_F(ComponentsTest, SizesAreFoundAmongTheNameLinesOnly)
{
    TheEngineState().components.sizes = {"Program", "1024", "1024", "512"};
    DefineComponent("1024", "", true);
    EXPECT_EQ(ComponentSize("1024"), 512);
    DefineComponent("0", "", true);
    EXPECT_EQ(ComponentSize("0"), 0);
    EXPECT_THAT(TheEngineState().components.sizes, ElementsAre("Program", "1024", "1024", "512", "0", "0"));
}

TEST_F(ComponentsTest, CheckListItemsSetTheirComponentAndItsChildrenOnly)
{
    for (const char* name : {"App", "App\\Help", "Application", "Locked\\Part"})
        DefineComponent(name, "", false);
    SetComponentLocked("Locked", true);
    ReadComponentCheckList({{"App", true}, {"Locked", true}});
    EXPECT_TRUE(GetComponentState("App"));
    EXPECT_TRUE(GetComponentState("App\\Help"));
    EXPECT_FALSE(GetComponentState("Application"));
    EXPECT_FALSE(GetComponentState("Locked\\Part"));
    EXPECT_TRUE(IsComponentOrParentLocked("locked\\part\\deeper"));
    SetComponentStateAt(99, true);
    SetComponentStateAt(-1, true);
    SetComponentStateAt(2, true);
    EXPECT_TRUE(GetComponentState("Application"));
}

TEST_F(ComponentsTest, TreeHangsChildrenUnderTheirNearestShownAncestor)
{
    DefineComponent(PredefinedComponent, "", true);
    DefineComponent("A", "", true);
    DefineComponent("A\\B", "", false);
    DefineComponent("C", "", true);
    DefineComponent("C\\D", "", true);
    DefineComponent("E", "", true);
    SetComponentHidden("C", true);
    DeleteComponent("E");
    const std::vector<ComponentNode> tree = FillComponentTree();
    ASSERT_EQ(tree.size(), 2u);
    EXPECT_EQ(tree[0].text, "A");
    EXPECT_EQ(tree[0].data, 2);
    EXPECT_EQ(tree[0].image, 1);
    ASSERT_EQ(tree[0].children.size(), 1u);
    EXPECT_EQ(tree[0].children[0].text, "B");
    EXPECT_EQ(tree[0].children[0].image, 0);
    EXPECT_EQ(tree[1].text, "C\\D");
    EXPECT_EQ(tree[1].data, 5);
    const std::vector<ComponentCheckItem> items = FillComponentCheckList();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].text, "A\\B");
    EXPECT_FALSE(items[1].checked);
}

TEST_F(ComponentsTest, SpaceTextsByHand)
{
    TheEngineState().components.sizes = {"Big", "1048576", "Small", "20480", "Off", "999999"};
    DefineComponent("Big", "", true);
    DefineComponent("Small", "", true);
    DefineComponent("Off", "", false);
    DefineComponent("Gone", "", true);
    DeleteComponent("Off");
    EXPECT_EQ(RequiredSpaceText(), "1,044 KB"); // 1,069,056 / 1024 = 1,044
    EXPECT_EQ(ComponentSizeText("Small"), "20,480 bytes");
    EXPECT_EQ(TargetFreeSpaceText(), "0 bytes");
    EXPECT_EQ(RemainingSpaceText(), "-1,069,056 bytes");
    openMachine("Drive.D.FreeBytes=5000000000\n");
    SetVariable("TARGETDIR", "D:\\Program Files\\Acme", "test");
    EXPECT_EQ(TargetFreeSpaceText(), "4,768 MB");
    EXPECT_EQ(RemainingSpaceText(), "4,767 MB"); // 4,998,930,944 / 1,048,576 = 4,767.3
}

}
