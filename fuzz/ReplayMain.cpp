// Runs a harness over committed inputs without the fuzzing engine, so that the tests keep
// every seed and every fixture of a fault found passing.
//   fuzz_replay HARNESS INPUT...     (each input a file or a folder of files)
// A failed check aborts.

#include "replay/Harnesses.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char** argv)
{
    const THarness* harness = nullptr;
    for (const THarness& candidate : kHarnesses) {
        if (argc > 1 && std::strcmp(candidate.name, argv[1]) == 0)
            harness = &candidate;
    }
    if (harness == nullptr) {
        std::fprintf(stderr, "usage: fuzz_replay HARNESS INPUT...; the harnesses:");
        for (const THarness& candidate : kHarnesses)
            std::fprintf(stderr, " %s", candidate.name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::vector<std::filesystem::path> inputs;
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path argument = argv[i];
        if (!std::filesystem::is_directory(argument)) {
            inputs.push_back(argument);
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(argument)) {
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
        }
    }
    std::sort(inputs.begin(), inputs.end());
    for (const auto& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "cannot read %s\n", input.c_str());
            return 1;
        }
        const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        harness->testOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs replayed\n", inputs.size());
    return inputs.empty() ? 1 : 0;
}
