// How long compiler-variable expansion takes in a large list: 1,000 references among 4,000
// variables, once all missing (the text "#" repeated 2,000 times, as the fuzzing input that
// showed the cost) and once all found ("#V<n>#" spread over the list). Prints the median of
// the runs of each against the target.

#include "setup/engine/Expansion.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int Variables = 4000;
constexpr int References = 1000;
constexpr int Runs = 21;
constexpr double TargetMilliseconds = 50.0;

double medianMilliseconds(const std::string& text, const CompilerVariableList& list, std::size_t& expandedSize)
{
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        expandedSize = ExpandCompilerVariables(text, list).size();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}

int main()
{
    CompilerVariableList list;
    for (int i = 0; i < Variables; ++i) {
        list.push_back("V" + std::to_string(i));
        list.push_back("x");
    }
    std::string found;
    for (int i = 0; i < References; ++i)
        found += "#v" + std::to_string(i * (Variables / References) + 3) + "#";
    const std::string missing(2 * References, '#');

    int status = 0;
    for (const auto& [name, text] : {std::pair<const char*, const std::string&>{"missing", missing}, {"found", found}}) {
        std::size_t size = 0;
        const double milliseconds = medianMilliseconds(text, list, size);
        std::printf("%d references among %d variables, %s: %.2f ms (median of %d; target under %.0f ms), %zu bytes\n", References,
            Variables, name, milliseconds, Runs, TargetMilliseconds, size);
        if (milliseconds >= TargetMilliseconds)
            status = 1;
    }
    return status;
}
