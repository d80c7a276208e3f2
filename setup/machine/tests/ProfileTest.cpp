#include "setup/machine/Machine.h"
#include "setup/machine/MachineError.h"
#include "testsupport/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

class ProfileTest : public testing::Test {
protected:
    TemporaryFolder temporary_{"zv-profile"};
    const fs::path& folder_ = temporary_.path();
};

TEST_F(ProfileTest, SettingsOverTheDefaultsAndWrittenBackAlike)
{
    const SystemProfile profile = ParseSystemProfile(
        "\xEF\xBB\xBF# Windows 7\r\n\r\nWindows.Major=6\r\nwindows.minor=1\nWindows.ServicePack=Service Pack 1\n"
        "Machine.Architecture=x86\nUser.Name=Ann\nUser.Groups=545\nUser.Elevated=false\nDrive.E=CdRom\n"
        "Drive.D.FreeBytes=1024\nLanguage.PreferredUI=1031,1033\n",
        "profile.txt");
    EXPECT_EQ(profile.major, 6);
    EXPECT_EQ(profile.minor, 1);
    EXPECT_EQ(profile.servicePack, "Service Pack 1");
    EXPECT_EQ(profile.architecture, ProcessorArchitecture::X86);
    EXPECT_FALSE(profile.userElevated);
    EXPECT_EQ(profile.owner, "Ann");
    EXPECT_EQ(profile.userGroups, std::vector<int>{545});
    EXPECT_EQ(profile.languagePreferredUI, (std::vector<int>{1031, 1033}));
    EXPECT_EQ(profile.drives.at('E').kind, DriveKind::CdRom);
    EXPECT_EQ(profile.drives.at('D').freeBytes, 1024u);
    EXPECT_EQ(WriteSystemProfile(ParseSystemProfile(WriteSystemProfile(profile), "again")), WriteSystemProfile(profile));
}

TEST_F(ProfileTest, ADamagedProfileNamesItsLineAndTheRootStaysAsItWas)
{
    struct Row {
        const char* text;
        const char* message;
    };
    const Row rows[] = {
        {"Windows.Major=6\nWindows.Flavour=Home\n", "line 2: unknown setting \"Windows.Flavour\""},
        {"Machine.Processors=four\n", "line 1: \"four\" is not a valid value of Machine.Processors"},
        {"Machine.Processors=0\n", "line 1"},
        {"Windows.Platform=OS2\n", "line 1"},
        {"\n\nMount.M=/no/such/folder\n", "line 3"},
        {"Drive.1=Fixed\n", "line 1"},
        {"just text\n", "line 1: \"just text\" is not a NAME=VALUE line"},
    };
    for (const Row& row : rows) {
        const fs::path root = folder_ / "root";
        fs::create_directories(root);
        std::ofstream(root / "profile.txt") << row.text;
        try {
            Machine::open(root);
            ADD_FAILURE() << row.text;
        } catch (const MachineError& error) {
            EXPECT_THAT(error.what(), HasSubstr("profile.txt, line"));
            EXPECT_THAT(error.what(), HasSubstr(row.message));
        }
        std::vector<std::string> left;
        for (const fs::directory_entry& entry : fs::directory_iterator(root))
            left.push_back(entry.path().filename().string());
        EXPECT_EQ(left, std::vector<std::string>{"profile.txt"}) << row.text;
        fs::remove_all(root);
    }
}

TEST_F(ProfileTest, ADamagedBookkeepingFileKeepsTheMachineClosed)
{
    const fs::path root = folder_ / "root";
    Machine::open(root);
    std::ofstream(root / "meta" / "attributes.txt") << "\"C:\\x\",21\n\"C:\\y\",notanumber\n";
    try {
        Machine::open(root);
        ADD_FAILURE();
    } catch (const MachineError& error) {
        EXPECT_THAT(error.what(), HasSubstr("attributes.txt, line 2"));
    }
}

}
