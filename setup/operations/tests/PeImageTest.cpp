/*
 * Cuts two real libraries at every shorter length and checks that the export lookup neither throws
 * nor still reports DllRegisterServer once that name is no longer whole.
 */
#include "setup/operations/PeImage.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

std::string libraryBytes(const std::string& name)
{
    std::ifstream in(std::string(ZV_TEST_DATA_DIR) + "/pe/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A file cut short keeps sections whose bytes it no longer holds: names there are no names.
TEST(PeImage, ALibraryCutAnywhereExportsOnlyWhatItStillHolds)
{
    for (const char* name : {"register-x86.dll", "register-x64.dll"}) {
        const std::string whole = libraryBytes(name);
        ASSERT_TRUE(PeImage(whole).exportsFunction("DllRegisterServer")) << name;
        const std::size_t nameAt = whole.find("DllRegisterServer");
        for (std::size_t cut = 0; cut < whole.size(); ++cut) {
            const std::string part = whole.substr(0, cut);
            // Starts as true, so a throw at a cut inside or before the name fails the second check
            // as well.
            bool exported = true;
            EXPECT_NO_THROW({ exported = PeImage(part).exportsFunction("DllRegisterServer"); }) << name << " cut at " << cut;
            // The name has 17 letters and sizeof counts its closing zero too, so the limit is
            // nameAt + 17; from there on either answer passes.
            if (cut < nameAt + sizeof("DllRegisterServer") - 1) {
                EXPECT_FALSE(exported) << name << " cut at " << cut;
            }
        }
    }
}

} // namespace
