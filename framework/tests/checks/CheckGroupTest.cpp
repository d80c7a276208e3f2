#include "framework/checks/CheckGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> TextsOf(const CCheckGroup& group)
{
    std::vector<std::string> texts;
    for (int i = 0; i < group.GetCheckDescriptorCount(); ++i)
        texts.emplace_back(group.GetCheckDescriptor(i)->text);
    return texts;
}

TEST(CheckGroup, DescriptorsStayInAscendingKeyOrderEqualKeysAsAdded)
{
    CCheckGroup group(3, "Stability Checks");
    group.AddCheckDescriptor("300", 300, TRUE);
    group.AddCheckDescriptor("100", 100, TRUE);
    group.AddCheckDescriptor("200", 200, FALSE);
    group.AddCheckDescriptor("200 again", 200, TRUE);
    EXPECT_EQ(TextsOf(group), (std::vector<std::string>{"100", "200", "200 again", "300"}));
    EXPECT_FALSE(group.GetCheckDescriptor(1)->passed);
    EXPECT_EQ(group.GetCheckDescriptor(4), nullptr);
    EXPECT_EQ(group.GetCheckDescriptor(-1), nullptr);
}

} // namespace
