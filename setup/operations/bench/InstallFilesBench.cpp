// How long a silent setup takes whose "Install Files" puts FILES files of 4 KiB (2,000 unless
// given) into one folder, delayed until "Apply Changes" as setups do, on a fresh machine each
// round: the spool, the delayed pass and the native log. Prints the median of ROUNDS runs (3
// unless given) against the target of 2 s for 2,000 files.
//   InstallFilesBench [FILES [ROUNDS]]

#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineCommands.h"
#include "setup/engine/SetupRun.h"
#include "setup/engine/tests/ScriptText.h"
#include "setup/operations/OperationCommands.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t FileBytes = 4096;

// The setup file in base/media with its data folder: the marker and the files in data/flat.
fs::path makeSetup(const fs::path& base, int files)
{
    const fs::path media = base / "media";
    fs::create_directories(media / "data" / "flat");
    std::ofstream(media / "data" / "{B}");
    std::vector<std::string> archive = {std::to_string(static_cast<std::uint64_t>(files) * FileBytes), "H1", "NEWHEADER"};
    const std::string bytes(FileBytes, 'x');
    for (int i = 0; i < files; ++i) {
        const std::string name = "file" + std::to_string(i) + ".txt";
        std::ofstream(media / "data" / "flat" / name, std::ios::binary) << bytes;
        archive.insert(archive.end(), {"flat\\" + name, "flat\\"});
    }
    const std::vector<TestStatement> statements = {
        {"Set Variable", {"NATIVE_ENGINE", "TRUE"}},
        {"Set Variable", {"DELAYUNTIL_APPLYCHANGES", "TRUE"}},
        {"Install Files", {"", "", "C:\\Bench", "FALSE", "FALSE", "FALSE", "FALSE", "", "FALSE", "FALSE", "FALSE", "FALSE"}},
        {"Apply Changes", {"progress", "RESULT", "TRUE", "FALSE"}},
    };
    const fs::path setup = media / "setup";
    fs::copy_file("/usr/bin/true", setup, fs::copy_options::overwrite_existing);
    std::ofstream(setup, std::ios::binary | std::ios::app)
        << ScriptText(statements, {{5, {"ProductCode", "{B}", "RevisionCode", "R"}}, {12, archive}, {13, {"H1", "3"}}}, "bench.txt");
    return setup;
}

std::size_t installedFiles(const fs::path& machine)
{
    std::error_code error;
    std::size_t count = 0;
    for (fs::directory_iterator it(machine / "drives" / "C" / "Bench" / "flat", error), end; !error && it != end; it.increment(error))
        ++count;
    return count;
}

}

int main(int argc, char** argv)
{
    const int files = argc > 1 ? std::stoi(argv[1]) : 2000;
    const int rounds = argc > 2 ? std::stoi(argv[2]) : 3;
    const fs::path base = fs::temp_directory_path() / ("zv-install-bench-" + std::to_string(::getpid()));
    const fs::path setup = makeSetup(base, files);
    CommandRegistry commands;
    RegisterEngineCommands(commands);
    RegisterOperationCommands(commands);
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        fs::remove_all(base / "machine");
        const auto start = std::chrono::steady_clock::now();
        const int code = RunSetup({setup, {"s"}, base / "machine", &commands});
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        ResetSetupEngine();
        if (code != SetupExit::Completed || installedFiles(base / "machine") != static_cast<std::size_t>(files)) {
            std::fprintf(stderr, "the setup ended with %d and installed %zu of %d files\n", code, installedFiles(base / "machine"), files);
            return 1;
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("Install Files of %d files of %zu bytes into one folder: %.3f s (median of %d; target under 2 s for 2,000)\n", files, FileBytes,
        times[times.size() / 2], rounds);
    fs::remove_all(base);
    return 0;
}
