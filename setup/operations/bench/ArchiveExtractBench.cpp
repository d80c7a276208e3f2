// How fast archives are extracted onto the machine against 7zz extracting them into a host
// folder. Three sets, each packed by 7zz with level 4's switches:
//   large  about 256 MiB in few files (compressible texts, incompressible random files, one of 64 MiB)
//   mixed  3,000 files of 256 bytes to 512 KiB (sizes spread evenly on a log scale, texts and
//          random data) in 320 nested folders
//   flat   10,000 small texts in one folder
// Without arguments: three alternating extractions of each set by 7zz and by the setup's
// "Extract 7Zip Archive" call, the medians printed with their ratio against the targets.
//   ArchiveExtractBench prepare DIR      makes the sets' archives on a machine in DIR
//   ArchiveExtractBench extract DIR SET  one extraction of SET into C:\out (emptied first)
// The last two let a timer of whole processes pair the extraction with "7zz x" of the same
// archive (DIR/machine/drives/C/SET.7z).

#include "setup/machine/CurrentMachine.h"
#include "setup/operations/ArchiveWrapper.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int Rounds = 3;

struct SetFiles {
    std::uint64_t bytes = 0;
    int files = 0;
};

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

void add(SetFiles& set, const fs::path& path, const std::string& bytes)
{
    writeFile(path, bytes);
    set.bytes += bytes.size();
    ++set.files;
}

SetFiles makeLarge(const fs::path& folder)
{
    std::mt19937_64 generator(105);
    SetFiles set;
    for (int i = 0; i < 300; ++i)
        add(set, folder / ("texts/part" + std::to_string(i % 10)) / ("file" + std::to_string(i) + ".txt"), text(400 * 1024, generator));
    for (int i = 0; i < 7; ++i)
        add(set, folder / "random" / ("data" + std::to_string(i) + ".bin"), randomBytes(10 * 1024 * 1024, generator));
    add(set, folder / "large.bin", randomBytes(32 * 1024 * 1024, generator) + text(32 * 1024 * 1024, generator));
    return set;
}

// 8 folders of 40 subfolders; the files go round them, a size drawn from 2^8 .. 2^19 bytes
// evenly on a log scale, every other one random data.
SetFiles makeMixed(const fs::path& folder)
{
    std::mt19937_64 generator(3052);
    std::uniform_real_distribution<double> exponent(8.0, 19.0);
    SetFiles set;
    for (int i = 0; i < 3000; ++i) {
        const int leaf = i % 320;
        const fs::path place = folder / ("part" + std::to_string(leaf / 40)) / ("section" + std::to_string(leaf % 40));
        const auto size = static_cast<std::size_t>(std::pow(2.0, exponent(generator)));
        add(set, place / ("item" + std::to_string(i) + (i % 2 ? ".bin" : ".txt")), i % 2 ? randomBytes(size, generator) : text(size, generator));
    }
    return set;
}

SetFiles makeFlat(const fs::path& folder)
{
    std::mt19937_64 generator(10000);
    SetFiles set;
    for (int i = 0; i < 10000; ++i)
        add(set, folder / "flat" / ("page" + std::to_string(i) + ".htm"), text(256 + generator() % 8000, generator));
    return set;
}

struct TestSet {
    const char* name;
    SetFiles (*make)(const fs::path& folder);
};

constexpr TestSet Sets[] = {{"large", makeLarge}, {"mixed", makeMixed}, {"flat", makeFlat}};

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

std::string quoted(const fs::path& path)
{
    return "'" + path.string() + "'";
}

// The set's files in base/source-<name>, packed into C:\<name>.7z; what the set holds.
SetFiles prepare(const fs::path& base, const TestSet& set)
{
    const fs::path source = base / ("source-" + std::string(set.name));
    fs::remove_all(source);
    const SetFiles files = set.make(source);
    const fs::path archive = TheMachine().locate("C:\\" + std::string(set.name) + ".7z")->host;
    fs::remove(archive);
    const std::string pack = "cd " + quoted(source) + " && 7zz a -bso0 -bsp0 " + GetCompressionSwitches("4", false) + quoted(archive) + " .";
    if (std::system(pack.c_str()) != 0) {
        std::fprintf(stderr, "7zz could not pack the set %s\n", set.name);
        std::exit(1);
    }
    fs::remove_all(source);
    return files;
}

bool extractOnce(const std::string& setName)
{
    std::error_code error;
    if (const auto out = TheMachine().locate("C:\\out"))
        fs::remove_all(out->host, error);
    std::string text;
    if (!ExtractArchiveFiles("C:\\" + setName + ".7z", "", "C:\\out", true, true, text, nullptr)) {
        std::fprintf(stderr, "ExtractArchiveFiles: %s\n", text.c_str());
        return false;
    }
    return true;
}

void compare(const fs::path& base, const TestSet& set)
{
    const SetFiles files = prepare(base, set);
    const fs::path archive = TheMachine().locate("C:\\" + std::string(set.name) + ".7z")->host;
    const fs::path hostTarget = base / "host-out";
    std::vector<double> reference;
    std::vector<double> ours;
    for (int round = 0; round < Rounds; ++round) {
        fs::remove_all(hostTarget);
        const std::string command = "7zz x -y -bso0 -bsp0 -o" + quoted(hostTarget) + " " + quoted(archive);
        reference.push_back(seconds([&] {
            if (std::system(command.c_str()) != 0)
                std::fprintf(stderr, "7zz failed\n");
        }));
        fs::remove_all(hostTarget);
        if (const auto out = TheMachine().locate("C:\\out"))
            fs::remove_all(out->host);
        ours.push_back(seconds([&] { extractOnce(set.name); }));
    }
    if (const auto out = TheMachine().locate("C:\\out"))
        fs::remove_all(out->host);
    fs::remove(archive);
    const double megabytes = static_cast<double>(files.bytes) / 1e6;
    const double referenceTime = median(reference);
    const double ourTime = median(ours);
    std::printf("%-6s %6d files, %7.1f MB: 7zz x %7.3f s (%6.1f MB/s), ExtractArchiveFiles %7.3f s (%6.1f MB/s): throughput %.3f of 7zz's, time %.2f x\n",
        set.name, files.files, megabytes, referenceTime, megabytes / referenceTime, ourTime, megabytes / ourTime, referenceTime / ourTime,
        ourTime / referenceTime);
    std::fflush(stdout);
}

const TestSet* setNamed(const std::string& name)
{
    for (const TestSet& set : Sets) {
        if (name == set.name)
            return &set;
    }
    return nullptr;
}

}

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 2 && arguments[0] == "prepare") {
        SetTheMachine(Machine::open(fs::path(arguments[1]) / "machine"));
        for (const TestSet& set : Sets) {
            const SetFiles files = prepare(arguments[1], set);
            std::printf("%s: %d files, %.1f MB\n", set.name, files.files, static_cast<double>(files.bytes) / 1e6);
        }
        return 0;
    }
    if (arguments.size() == 3 && arguments[0] == "extract" && setNamed(arguments[2])) {
        SetTheMachine(Machine::open(fs::path(arguments[1]) / "machine"));
        return extractOnce(arguments[2]) ? 0 : 1;
    }
    if (!arguments.empty()) {
        std::fprintf(stderr, "usage: ArchiveExtractBench [prepare DIR | extract DIR large|mixed|flat]\n");
        return 2;
    }
    const fs::path base = fs::temp_directory_path() / ("zv-archive-bench-" + std::to_string(::getpid()));
    fs::create_directories(base);
    SetTheMachine(Machine::open(base / "machine"));
    std::printf("targets: large and mixed at least 0.90 of 7zz's throughput; flat within 3 x 7zz's time\n");
    for (const TestSet& set : Sets)
        compare(base, set);
    SetTheMachine(nullptr);
    fs::remove_all(base);
    return 0;
}
