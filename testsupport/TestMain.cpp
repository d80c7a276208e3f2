// Test programs start here: the registry store is pointed at a fresh temporary
// folder, so no test ever touches the user's own settings.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    std::string folder = (std::filesystem::temp_directory_path() / "zv-test-registry-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        perror("mkdtemp");
        return 2;
    }
    setenv("ZV_REGISTRY_DIR", folder.c_str(), 1);

    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();

    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}
