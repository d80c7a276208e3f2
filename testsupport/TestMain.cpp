// Test programs start here, with the registry store in a fresh temporary folder.

#include "testsupport/TemporaryRegistry.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const CTemporaryRegistry registry;
    if (!registry.IsReady())
        return 2;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
