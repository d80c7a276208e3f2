#include "platform/win32/RegistryNode.h"

#include <gtest/gtest.h>

#include <memory>

// A tree as deep as memory allows is freed without one stack frame per level.
TEST(RegistryNode, AVeryDeepTreeIsFreed)
{
    auto root = std::make_unique<RegistryNode>();
    root->create(RegistryPath(1000000, "a"));
    EXPECT_NE(root->find(RegistryPath(1000000, "A")), nullptr);
    root.reset();
}
