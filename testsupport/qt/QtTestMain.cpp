// Test programs that use Qt start here: the registry store in a fresh temporary folder, the
// Qt application object made before the tests, every substitute font face checked, and the
// screen device on Qt.

#include "platform/qt/FontCheck.h"
#include "platform/qt/ImageDC.h"
#include "testsupport/TemporaryRegistry.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    const CTemporaryRegistry registry;
    if (!registry.IsReady())
        return 2;
    QApplication application(argc, argv);
    const std::vector<std::string> missing = MissingFontProblems();
    for (const std::string& problem : missing)
        std::fprintf(stderr, "%s\n", problem.c_str());
    if (!missing.empty())
        return 3;
    InstallScreenDC();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
