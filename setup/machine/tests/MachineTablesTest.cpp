/*
 * Checks that the machine's bookkeeping tables leave no trace once their rows are gone. The first
 * test drives MetaFile alone with small texts; the second takes a service through its whole life
 * and compares the complete contents of the root before and after.
 */
#include "platform/win32/WinError.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/MetaFile.h"
#include "setup/machine/ServiceControlManager.h"
#include "setup/machine/tests/MachineFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

namespace {

namespace fs = std::filesystem;

class MachineTablesTest : public MachineFixture {
protected:
    // Every entry below the root, folders with a trailing "/", with each file's bytes.
    std::set<std::string> machineEntries() const
    {
        std::set<std::string> entries;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root())) {
            // Names are relative to the root, and a file's bytes are part of its entry, so a
            // changed file counts as a difference just as a new one does.
            const std::string name = fs::relative(entry.path(), root()).string();
            if (entry.is_directory())
                entries.insert(name + "/");
            else
                entries.insert(name + ": " + readHostFile(entry.path()));
        }
        return entries;
    }
};

TEST_F(MachineTablesTest, ATableGoesWithItsLastRowUnlessItWasThereEmpty)
{
    struct Case {
        const char* what;
        std::optional<std::string> before; // the file's text; nullopt: no file
        bool keepRow;
        std::optional<std::string> after;
    };
    // An empty text and nullopt are different cases: a file that was there empty stays, while one
    // that loses its last row is removed.
    const Case cases[] = {
        {"no file, nothing left", std::nullopt, false, std::nullopt},
        {"the last row goes", "a,1\n", false, std::nullopt},
        {"an empty file stays", "", false, ""},
        {"a row is kept", "a,1\nb,2\n", true, "a,1\n"},
    };
    for (const Case& c : cases) {
        const fs::path file = scratch() / "table.txt";
        // The cases share one path, so the result of the previous case has to go first; removing a
        // file that is not there is no error.
        fs::remove(file);
        if (c.before)
            writeHostFile(file, *c.before);
        MetaFile(file, [](const MetaFile::Row&) { return true; }).update([&](MetaFile::Rows& rows) {
            // Keeping one of the rows a,1 and b,2 leaves the first, hence "a,1\n".
            rows.resize(c.keepRow ? 1 : 0);
            return true;
        });
        EXPECT_EQ(fs::exists(file), c.after.has_value()) << c.what;
        if (c.after) {
            EXPECT_EQ(readHostFile(file), *c.after) << c.what;
        }
    }
}

TEST_F(MachineTablesTest, AServiceMadeAndDeletedLeavesTheMachineFolderAsItWas)
{
    ASSERT_TRUE(WriteFileContents("C:\\acme.exe", "program"));
    // The first use of the registry seeds the hives, as a new root's first opening does.
    HKEY services = nullptr;
    ASSERT_EQ(TheMachine().registry().openKey(HKEY_LOCAL_MACHINE, ServicesKey, KEY_READ | KEY_WOW64_64KEY, services), ERROR_SUCCESS);
    TheMachine().registry().closeKey(services);
    // Taken after the registry was opened, or the freshly seeded hives would show up as changes
    // made by the service.
    const std::set<std::string> before = machineEntries();
    // The lock file, which is empty, and the staging folder exist beforehand, so they are no trace
    // of the service.
    EXPECT_TRUE(before.contains("meta/services.txt.lock: "));
    EXPECT_TRUE(before.contains("meta/staging/"));

    DWORD error = 0;
    const ServiceControlManager manager = *ServiceControlManager::open("", error);
    ServiceConfig config;
    config.name = "Acme";
    config.imagePath = "C:\\acme.exe";
    ASSERT_EQ(manager.create(config, ""), ERROR_SUCCESS);
    ASSERT_EQ(manager.start("Acme"), ERROR_SUCCESS);
    // Proves that the table did exist in between; without this the final comparison could hold
    // because nothing was ever written.
    EXPECT_TRUE(fs::exists(root() / "meta" / "services.txt"));
    // Stopped before it is removed, because removing a running service only marks it for deletion.
    ASSERT_EQ(manager.stop("Acme"), ERROR_SUCCESS);
    ASSERT_EQ(manager.remove("Acme"), ERROR_SUCCESS);
    const std::set<std::string> after = machineEntries();
    std::vector<std::string> changed;
    // The algorithm needs sorted ranges, which std::set gives. A file with changed bytes would
    // appear twice, once with its old entry and once with its new one.
    std::set_symmetric_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(changed));
    EXPECT_THAT(changed, testing::IsEmpty());
}

}
