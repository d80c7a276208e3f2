/*
 * Checks the module path functions against the /proc/self/exe link and a temporary folder, so it
 * needs a system with /proc.
 */
#include "app/base/ModulePaths.h"

#include "testsupport/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(ModulePaths, TheProgramsPathAndFolderComeFromTheSystem)
{
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    EXPECT_EQ(GetModuleFilePath(), program.c_str());
    // The + 1 keeps the trailing slash: /opt/app/run gives /opt/app/.
    EXPECT_EQ(GetModuleFolder(), program.substr(0, program.rfind('/') + 1).c_str());
}

TEST(ModulePaths, AFileOrAFolderExistsAndAMissingNameDoesNot)
{
    TemporaryFolder folder;
    std::ofstream(folder.path() / "Zentrova.html") << "help";
    EXPECT_TRUE(FileExists((folder.path() / "Zentrova.html").c_str()));
    EXPECT_TRUE(FileExists(folder.path().c_str()));
    // Help was never created, so a missing parent folder must also read as false.
    EXPECT_FALSE(FileExists((folder.path() / "Help" / "Zentrova.html").c_str()));
}

} // namespace
