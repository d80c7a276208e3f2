/*
 * Tests reading a machine's profile and opening a machine with it. A profile is lines of
 * NAME=VALUE laid over defaults; an error is thrown as a MachineError that names the file and
 * line. Opening is expected to check the whole profile before it creates anything, and to check
 * the existing bookkeeping tables before it hands out a machine.
 */
#include "setup/machine/Machine.h"
#include "setup/machine/MachineError.h"
#include "testsupport/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

class ProfileTest : public testing::Test {
protected:
    // Declared before folder_, which refers to the path inside it; members are initialised in the
    // order of their declaration.
    TemporaryFolder temporary_{"zv-profile", TemporaryFolder::memoryFolder()};
    const fs::path& folder_ = temporary_.path();
};

TEST_F(ProfileTest, SettingsOverTheDefaultsAndWrittenBackAlike)
{
    // The text mixes a byte order mark, both kinds of line end, a comment, a blank line and
    // settings in differing case, all of which must be accepted.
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
    // No owner is set in the text, so it comes from User.Name.
    EXPECT_EQ(profile.owner, "Ann");
    EXPECT_EQ(profile.userGroups, std::vector<int>{545});
    EXPECT_EQ(profile.languagePreferredUI, (std::vector<int>{1031, 1033}));
    EXPECT_EQ(profile.drives.at('E').kind, DriveKind::CdRom);
    EXPECT_EQ(profile.drives.at('D').freeBytes, 1024u);
    // Compares the written forms: what was written, once parsed and written again, must be the
    // same text.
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
        {"User.Sid=S-1-5\\21\n", "line 1: \"S-1-5\\21\" is not a valid value of User.Sid"},
    };
    for (const Row& row : rows) {
        const fs::path root = folder_ / "root";
        fs::create_directories(root);
        // The temporary stream is destroyed at the end of this statement, which closes the file
        // before the machine reads it.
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
        // Nothing but the profile may be left, so the refusal must come before the first folder is
        // made. The folder is then removed because the next row uses the same root.
        EXPECT_EQ(left, std::vector<std::string>{"profile.txt"}) << row.text;
        fs::remove_all(root);
    }
}

TEST_F(ProfileTest, AUserNameThatIsNoFolderNameIsRefusedAndNothingIsMadeOutsideTheRoot)
{
    // Nested so that an escape stays in view. From root/drives/C/Users, four steps up pass C,
    // drives and root and end in c, so the first name would make a/b/c/x, which everything() would
    // list.
    const fs::path root = folder_ / "a" / "b" / "c" / "root";
    const auto everything = [this] {
        std::vector<std::string> paths;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_))
            paths.push_back(entry.path().string());
        std::sort(paths.begin(), paths.end());
        return paths;
    };
    // Makes the parent only. As the root is not in the list taken next, a refused open must not
    // even create it.
    fs::create_directories(root.parent_path());
    const std::vector<std::string> before = everything();
    for (const char* name : {"..\\..\\..\\..\\x", "a\\b", "a/b", ".", "..", "", "a:b"}) {
        // The name stands on the second line, which the expected message repeats.
        const std::string profile = std::string("Windows.Major=10\nUser.Name=") + name + "\n";
        try {
            Machine::open(root, profile);
            ADD_FAILURE() << name;
        } catch (const MachineError& error) {
            EXPECT_THAT(error.what(), HasSubstr("line 2: \"" + std::string(name) + "\" is not a valid value of User.Name"));
        }
        EXPECT_EQ(everything(), before) << name;
    }
    // A dot within a name is allowed, unlike the names "." and "..".
    const std::unique_ptr<Machine> machine = Machine::open(root, "User.Name=Ann.Lee\n");
    EXPECT_TRUE(fs::is_directory(root / "drives" / "C" / "Users" / "Ann.Lee" / "Documents"));
    EXPECT_TRUE(fs::is_directory(root / "drives" / "C" / "Windows" / "System32"));
}

TEST_F(ProfileTest, ADamagedBookkeepingFileKeepsTheMachineClosed)
{
    struct Row {
        const char* file;
        const char* text;
        const char* message;
    };
    // The bad values are a word for a number, a first column of 0, an unknown word in the last
    // column, 4294967296, which is one more than 32 bits hold, and a row of three columns: the
    // fourth must be there even when empty.
    const Row rows[] = {
        {"attributes.txt", "\"C:\\x\",21\n\"C:\\y\",notanumber\n", "attributes.txt, line 2"},
        {"processes.txt", "12,C:\\Windows\\notepad.exe,ann,\n0,C:\\x.exe,ann,\n", "processes.txt, line 2"},
        {"processes.txt", "12,C:\\Windows\\notepad.exe,ann,hidden\n", "processes.txt, line 1"},
        {"processes.txt", "4294967296,C:\\x.exe,ann,\n", "processes.txt, line 1"},
        {"processes.txt", "12,C:\\x.exe,ann\n", "processes.txt, line 1"},
    };
    for (const Row& row : rows) {
        const fs::path root = folder_ / "root";
        // Creates the machine with its meta folder; the returned owner is dropped at once, so the
        // machine is closed before its table is overwritten.
        Machine::open(root);
        std::ofstream(root / "meta" / row.file) << row.text;
        try {
            Machine::open(root);
            ADD_FAILURE() << row.text;
        } catch (const MachineError& error) {
            EXPECT_THAT(error.what(), HasSubstr(row.message));
        }
        fs::remove_all(root);
    }
}

}
