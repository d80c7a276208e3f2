// The built setup program on a machine that fails it: a disk that fills up, a hive that
// cannot be saved, a hive that cannot be read. The run names the cause, never exits 0, and
// either leaves the machine as it was or says what stays.

#include "setup/zubstub/tests/WidgetProduct.h"

#include <gmock/gmock.h>

#include <sys/mount.h>

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

constexpr std::size_t BigFile = 2 * 1024 * 1024;

class MachineFailureTest : public WidgetProductTest {
protected:
    void TearDown() override
    {
        if (mounted_)
            umount2(machine_.c_str(), MNT_DETACH);
    }

    // The machine on a disk with room for it and a megabyte more: a small tmpfs where the
    // test may mount one; else the runs' files may not grow beyond a megabyte, which fails
    // their writes the same way. Answers the limit the runs take.
    std::optional<rlim_t> diskOfOneMegabyteMore()
    {
        fs::create_directories(machine_);
        mounted_ = mount("tmpfs", machine_.c_str(), "tmpfs", 0, "size=1536k") == 0;
        restoreFreshMachine();
        return mounted_ ? std::nullopt : std::optional<rlim_t>(1024 * 1024);
    }

    std::string setupLog() const { return CommandOutput("iconv -f UTF-16LE -t UTF-8 '" + (folder_ / "media" / "setup.log").string() + "'"); }

    bool mounted_ = false;
};

const std::string BigTarget = "C:\\Program Files (x86)\\Widget Pad\\parts\\big.dat";

// A file the disk has no room for: with NATIVE_ERROR "ABORT" and ABORTONERROR the product is
// rolled back; without them the failure is ignored, as a silent run does, and the run says
// so. Either way the log names the file and the disk's want of space.
TEST_F(MachineFailureTest, AFullDiskIsNamedAndEitherRolledBackOrReported)
{
    makeProduct({{"a.dat", "a"}, {"big.dat", std::string(BigFile, 'b')}, {"c.dat", "c"}}, 2, false);
    const std::optional<rlim_t> limit = diskOfOneMegabyteMore();
    const std::string full = "There is not enough space on the disk";
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int exit;
        std::string closing;
        bool rolledBack;
    };
    const std::vector<Case> cases = {
        {"abort, deferred", {"NATIVE_ERROR=ABORT", "ABORTONERROR=TRUE"}, 3,
            "The changes were not applied: Setup cancelled (" + full + ": " + BigTarget + ")\n", true},
        {"abort, at once", {"NATIVE_ERROR=ABORT", "ABORTONERROR=TRUE", "DELAYUNTIL_APPLYCHANGES=FALSE"}, 1, "Setup cancelled", true},
        {"ignored, deferred", {}, 4, "Not every change was made: 1 failed: " + full + ": " + BigTarget + ".\n", false},
        {"ignored, at once", {"DELAYUNTIL_APPLYCHANGES=FALSE"}, 4, "Not every change was made: 1 failed: " + full + ": " + BigTarget + ".\n", false},
    };
    for (const Case& c : cases) {
        restoreFreshMachine();
        std::vector<std::string> arguments = c.arguments;
        arguments.push_back("/l=S:\\setup.log");
        EXPECT_EQ(run(arguments, limit), c.exit) << c.name << errors;
        EXPECT_THAT(errors, HasSubstr(c.closing)) << c.name;
        EXPECT_THAT(setupLog(), HasSubstr("          < " + full + "  " + BigTarget + " >")) << c.name;
        EXPECT_FALSE(fs::exists(installedParts() / "big.dat")) << c.name;
        if (c.rolledBack) {
            EXPECT_EQ(machineDifferences(), "") << c.name;
            continue;
        }
        EXPECT_EQ(productFound(), std::make_pair(2, 2)) << c.name;
        EXPECT_EQ(run({"REMOVE=TRUE"}, limit), 0) << c.name << errors;
        EXPECT_EQ(machineDifferences(), "") << c.name;
    }
}

// A hive that cannot be saved fails each write with 1013, naming the hive and why, and stays
// whole as it was. The product cannot be registered, so the run stops there, and the next
// run rolls the install back.
TEST_F(MachineFailureTest, AHiveThatCannotBeSavedIsNamed)
{
    makeProduct({{"a.dat", "a"}}, 2, false);
    const fs::path file = machine_ / "registry" / "HKEY_LOCAL_MACHINE.reg";
    const std::string hive = CommandOutput("cat '" + file.string() + "'");
    ASSERT_GT(hive.size(), 4096u);
    EXPECT_EQ(run({}, 4096), 1) << errors;
    EXPECT_THAT(errors, HasSubstr("The product's cache folder C:\\ProgramData\\{1F0B6E3A-8C2D-4E7B-A1F4-5D9C3B2E6A80}\\ cannot be registered: "
                                  "The configuration registry key could not be written: The hive HKEY_LOCAL_MACHINE.reg could not be saved (cannot write "
                                  + file.string() + ": File too large)"));
    EXPECT_EQ(CommandOutput("cat '" + file.string() + "'"), hive);
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
    EXPECT_EQ(run({"REMOVE=TRUE"}), 0) << errors;
    EXPECT_THAT(errors, HasSubstr("An interrupted install of this product was rolled back."));
    EXPECT_EQ(machineDifferences(), "");
}

// A hive damaged by hand: the setup stops before it changes anything, naming the file and
// the line.
TEST_F(MachineFailureTest, ADamagedHiveStopsTheSetupBeforeItsFirstChange)
{
    makeProduct({{"a.dat", "a"}}, 2);
    const fs::path hive = machine_ / "registry" / "HKEY_LOCAL_MACHINE.reg";
    std::vector<std::string> lines;
    {
        std::ifstream in(hive, std::ios::binary);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
    }
    const auto section = std::find_if(lines.begin() + 1, lines.end(), [](const std::string& line) { return line.starts_with("[HKEY_LOCAL_MACHINE\\SOFTWARE"); });
    ASSERT_NE(section, lines.end());
    section->pop_back();
    {
        std::ofstream out(hive, std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines)
            out << line << "\n";
    }
    const std::string damaged = CommandOutput("cat '" + hive.string() + "'");
    fs::remove_all(fresh_);
    fs::copy(machine_, fresh_, fs::copy_options::recursive);
    EXPECT_EQ(run(), 2);
    EXPECT_THAT(errors, HasSubstr("the registry of this machine is damaged: " + hive.string() + ", line " + std::to_string(section - lines.begin() + 1) + ": "));
    EXPECT_THAT(errors, HasSubstr("Nothing was changed."));
    EXPECT_EQ(machineDifferences(), "");
}

}
