// Runs of the built setup program killed with SIGKILL while they change the machine: the next
// run finds what the killed one left and puts the machine back, so that a removal leaves the
// machine folder as it was before any run and an install installs the whole product.

#include "setup/zubstub/tests/WidgetProduct.h"

#include <gmock/gmock.h>

#include <map>
#include <poll.h>
#include <sys/inotify.h>

using testing::HasSubstr;

namespace {

constexpr int ProductFiles = 100;
constexpr int ProductValues = 500;

// What a kill waits for: the setup opening a source file of the product (copying), saving the
// machine's HKEY_LOCAL_MACHINE hive (the registry), or deleting an installed file.
enum class Event { SourceOpened, HiveSaved, TargetDeleted };

struct KillPoint {
    Event event;
    int count;
};

std::string pointName(KillPoint point)
{
    const char* events[] = {"source opened", "hive saved", "target deleted"};
    return std::string(events[static_cast<int>(point.event)]) + " #" + std::to_string(point.count);
}

class KillRecoveryTest : public WidgetProductTest {
protected:
    void SetUp() override
    {
        std::vector<ProductFile> files;
        for (int n = 1; n <= ProductFiles; ++n) {
            char name[32];
            std::snprintf(name, sizeof name, "part%03d.dat", n);
            std::string contents;
            for (int line = 0; line < 20; ++line)
                contents += "part " + std::to_string(n) + " line " + std::to_string(line) + "\n";
            files.push_back({name, contents});
        }
        makeProduct(files, ProductValues);
    }

    // Runs the setup and kills it once the event has happened `count` times; FALSE when the
    // run ended before.
    bool runAndKill(const std::vector<std::string>& arguments, KillPoint point)
    {
        const int watcher = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        const std::map<Event, std::pair<std::filesystem::path, std::uint32_t>> watches = {
            {Event::SourceOpened, {folder_ / "media" / "data" / "parts", IN_OPEN}},
            {Event::HiveSaved, {machine_ / "registry", IN_MOVED_TO}},
            {Event::TargetDeleted, {installedParts(), IN_DELETE}},
        };
        const auto& [path, mask] = watches.at(point.event);
        if (inotify_add_watch(watcher, path.c_str(), mask) < 0) {
            close(watcher);
            return false;
        }
        const pid_t pid = start(arguments);
        int seen = 0;
        int status = 0;
        bool killed = false;
        alignas(inotify_event) char buffer[16384];
        while (waitpid(pid, &status, WNOHANG) == 0) {
            pollfd ready{watcher, POLLIN, 0};
            poll(&ready, 1, 50);
            for (ssize_t length; (length = read(watcher, buffer, sizeof buffer)) > 0;) {
                for (char* at = buffer; at < buffer + length;) {
                    const auto* event = reinterpret_cast<const inotify_event*>(at);
                    at += sizeof(inotify_event) + event->len;
                    const bool counts = !(event->mask & IN_ISDIR)
                        && (point.event != Event::HiveSaved || std::string_view(event->name) == "HKEY_LOCAL_MACHINE.reg");
                    if (counts && ++seen == point.count && !killed) {
                        kill(pid, SIGKILL);
                        killed = true;
                    }
                }
            }
        }
        close(watcher);
        return killed && WIFSIGNALED(status);
    }

    // Kills an install at each point; then a removal leaves the machine folder as it was. An
    // install after the last point makes the whole product (after the others it would start
    // from the same machine folder, byte for byte).
    void killInstalls(const std::vector<std::string>& arguments, const std::vector<KillPoint>& points)
    {
        for (const KillPoint& point : points) {
            const std::string name = pointName(point);
            restoreFreshMachine();
            ASSERT_TRUE(runAndKill(arguments, point)) << name;
            EXPECT_EQ(run({"REMOVE=TRUE"}), 0) << name << errors;
            EXPECT_THAT(errors, HasSubstr("An interrupted install of this product was rolled back.")) << name;
            EXPECT_EQ(machineDifferences(), "") << name;
        }
        EXPECT_EQ(run(arguments), 0) << errors;
        EXPECT_EQ(productFound(), wholeProduct());
    }
};

TEST_F(KillRecoveryTest, AnInstallKilledInItsDelayedPassIsRolledBackByTheNextRun)
{
    killInstalls({}, {{Event::SourceOpened, 10}, {Event::SourceOpened, 55}, {Event::SourceOpened, 95}, {Event::HiveSaved, 250},
                         {Event::HiveSaved, 480}});
}

TEST_F(KillRecoveryTest, AnInstallKilledBetweenItsActionsAtOnceIsRolledBackByTheNextRun)
{
    killInstalls({"DELAYUNTIL_APPLYCHANGES=FALSE"}, {{Event::SourceOpened, 30}, {Event::SourceOpened, 80}, {Event::HiveSaved, 5},
                                                        {Event::HiveSaved, 120}, {Event::HiveSaved, 490}});
}

// A removal killed half way, in its registry values and in its files: the next removal takes
// the rest away, and the product can be installed again.
TEST_F(KillRecoveryTest, ARemovalKilledHalfWayIsFinishedByTheNextRemoval)
{
    for (const KillPoint point : {KillPoint{Event::HiveSaved, 250}, KillPoint{Event::TargetDeleted, 50}}) {
        const std::string name = pointName(point);
        restoreFreshMachine();
        ASSERT_EQ(run(), 0) << errors;
        ASSERT_TRUE(runAndKill({"REMOVE=TRUE"}, point)) << name;
        EXPECT_EQ(run({"REMOVE=TRUE"}), 0) << name << errors;
        EXPECT_THAT(errors, HasSubstr("An interrupted removal of this product was finished.")) << name;
        EXPECT_EQ(machineDifferences(), "") << name;
    }
    EXPECT_EQ(run(), 0) << errors;
    EXPECT_EQ(productFound(), wholeProduct());
}

}
