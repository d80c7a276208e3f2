// How fast an archive is extracted onto the machine against the 7z command extracting it into
// a host folder: a test set of about 256 MiB (compressible texts, incompressible random files,
// one 64 MiB file) packed by 7zz with level 4's switches, then three alternating extractions of
// each. Prints MB/s (uncompressed bytes per second, the median of each) and their ratio.

#include "setup/machine/CurrentMachine.h"
#include "setup/operations/ArchiveWrapper.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int TextFiles = 300;
constexpr std::size_t TextFileBytes = 400 * 1024;
constexpr int RandomFiles = 7;
constexpr std::size_t RandomFileBytes = 10 * 1024 * 1024;
constexpr std::size_t LargeFileBytes = 64 * 1024 * 1024;
constexpr int Rounds = 3;

void writeFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string randomBytes(std::size_t size, std::mt19937_64& generator)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        const std::uint64_t value = generator();
        std::memcpy(bytes.data() + i, &value, 8);
    }
    return bytes;
}

std::string text(std::size_t size, std::mt19937_64& generator)
{
    static const char* const words[] = {"wall", "stem", "heel", "toe", "pressure", "moment", "shear", "concrete", "steel", "soil",
        "bearing", "sliding", "overturning", "factor", "load", "surcharge"};
    std::string result;
    result.reserve(size + 16);
    while (result.size() < size) {
        result += words[generator() % 16];
        result += generator() % 12 == 0 ? "\r\n" : " ";
    }
    result.resize(size);
    return result;
}

std::uint64_t makeTestSet(const fs::path& folder)
{
    std::mt19937_64 generator(105);
    std::uint64_t bytes = 0;
    for (int i = 0; i < TextFiles; ++i) {
        writeFile(folder / ("texts/part" + std::to_string(i % 10)) / ("file" + std::to_string(i) + ".txt"), text(TextFileBytes, generator));
        bytes += TextFileBytes;
    }
    for (int i = 0; i < RandomFiles; ++i) {
        writeFile(folder / "random" / ("data" + std::to_string(i) + ".bin"), randomBytes(RandomFileBytes, generator));
        bytes += RandomFileBytes;
    }
    std::string large = randomBytes(LargeFileBytes / 2, generator) + text(LargeFileBytes / 2, generator);
    writeFile(folder / "large.bin", large);
    return bytes + LargeFileBytes;
}

double seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}

int main()
{
    const fs::path base = fs::temp_directory_path() / ("zv-archive-bench-" + std::to_string(::getpid()));
    fs::create_directories(base);
    SetTheMachine(Machine::open(base / "machine"));
    const fs::path source = base / "source";
    const std::uint64_t bytes = makeTestSet(source);
    const fs::path archive = TheMachine().locate("C:\\bench.7z")->host;
    const std::string pack = "cd '" + source.string() + "' && 7zz a -bso0 -bsp0 " + GetCompressionSwitches("4", false) + "'" + archive.string()
        + "' texts random large.bin";
    std::printf("packing %.1f MiB with level 4's switches ...\n", static_cast<double>(bytes) / 1048576.0);
    if (std::system(pack.c_str()) != 0) {
        std::fprintf(stderr, "7zz could not pack the test set\n");
        return 1;
    }
    std::vector<double> reference;
    std::vector<double> ours;
    for (int round = 0; round < Rounds; ++round) {
        const fs::path hostTarget = base / "host-out";
        const std::string command = "7z x -y -bso0 -bsp0 -o'" + hostTarget.string() + "' '" + archive.string() + "'";
        reference.push_back(seconds([&] {
            if (std::system(command.c_str()) != 0)
                std::fprintf(stderr, "7z failed\n");
        }));
        fs::remove_all(hostTarget);
        std::string error;
        ours.push_back(seconds([&] {
            if (!ExtractArchiveFiles("C:\\bench.7z", "", "C:\\out", true, true, error, nullptr))
                std::fprintf(stderr, "ExtractArchiveFiles: %s\n", error.c_str());
        }));
        fs::remove_all(TheMachine().locate("C:\\out")->host);
    }
    const double megabytes = static_cast<double>(bytes) / 1e6;
    const double referenceRate = megabytes / median(reference);
    const double ourRate = megabytes / median(ours);
    std::printf("7z x:                %8.1f MB/s\n", referenceRate);
    std::printf("ExtractArchiveFiles: %8.1f MB/s\n", ourRate);
    std::printf("ratio:               %8.3f (target at least 0.90)\n", ourRate / referenceRate);
    SetTheMachine(nullptr);
    fs::remove_all(base);
    return 0;
}
