// Starts the design program offscreen eleven times, each with a registry of its own, and times
// each start from just before the program is executed to its "first paint" line; the first run
// warms the caches and is not counted. Prints the minimum, median and maximum in milliseconds.
// Target: a median below 500 ms in a Release build.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRuns = 11;

// Milliseconds to the line, or a negative number when the program did not print it.
double TimeOneStart(const std::filesystem::path& registry)
{
    int output[2];
    if (pipe(output) != 0)
        return -1.0;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        close(output[0]);
        close(output[1]);
        setenv("ZV_REGISTRY_DIR", registry.c_str(), 1);
        setenv("XDG_DATA_HOME", registry.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("ZV_QUIT_AFTER_FIRST_PAINT", "1", 1);
        execl(ZV_PROGRAM_PATH, ZV_PROGRAM_PATH, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(output[1]);
    std::string line;
    char c = 0;
    while (read(output[0], &c, 1) == 1 && c != '\n')
        line += c;
    const auto painted = std::chrono::steady_clock::now();
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (line != "first paint")
        return -1.0;
    return std::chrono::duration<double, std::milli>(painted - start).count();
}

} // namespace

int main()
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        char pattern[] = "/tmp/zv-startup-XXXXXX";
        if (mkdtemp(pattern) == nullptr)
            return 1;
        const double milliseconds = TimeOneStart(pattern);
        std::filesystem::remove_all(pattern);
        if (milliseconds < 0) {
            std::fprintf(stderr, "%s did not report its first paint\n", ZV_PROGRAM_PATH);
            return 1;
        }
        if (run > 0)
            times.push_back(milliseconds);
    }
    std::sort(times.begin(), times.end());
    std::printf("Start to first paint over %zu runs (after one warm-up): min %.0f ms, median %.0f ms, max %.0f ms\n", times.size(),
                times.front(), times[times.size() / 2], times.back());
    return 0;
}
