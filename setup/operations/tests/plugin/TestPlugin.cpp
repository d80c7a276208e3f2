// A plug-in for the tests. Its parameters choose what it answers: "pairs,<name>,<value>,..."
// the pairs after the first word; "zero" a length of 0 and an empty text; "data" DATA and the
// data cell after adding one; "progress" the progress callback's answer; "seen,<name>,..."
// SEEN, then for each name whether the variables text holds it (TRUE or FALSE, joined by
// blanks); "fill,<length>,<bytes>" the length, and that many bytes written into the buffer.
// Built with ZV_PLUGIN_WIDE it also exports the UTF-16 entry point.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

template <class Char>
std::string narrow(const Char* text)
{
    std::string result;
    for (; text && *text; ++text)
        result += static_cast<char>(*text);
    return result;
}

template <class Char, class Progress>
std::int32_t execute(const Char* variables, const Char* parameters, Progress progress, std::int32_t* data, Char* result)
{
    const std::string asked = narrow(parameters);
    std::string answer;
    if (asked.rfind("pairs,", 0) == 0) {
        answer = asked.substr(6);
    } else if (asked == "data") {
        if (result)
            ++*data;
        answer = "DATA," + std::to_string(*data + (result ? 0 : 1));
    } else if (asked == "progress") {
        const Char message[] = {'h', 'a', 'l', 'f', 0};
        answer = "ANSWER," + std::to_string(progress(50, message));
    } else if (asked.rfind("seen,", 0) == 0) {
        const std::string text = narrow(variables);
        std::string seen;
        for (std::size_t start = 5; start <= asked.size();) {
            const std::size_t end = std::min(asked.find(',', start), asked.size());
            seen += std::string(seen.empty() ? "" : " ") + (text.find(asked.substr(start, end - start)) != std::string::npos ? "TRUE" : "FALSE");
            start = end + 1;
        }
        answer = "SEEN,\"" + seen + "\"";
    } else if (asked.rfind("fill,", 0) == 0) {
        const std::size_t comma = asked.find(',', 5);
        if (result)
            std::memset(static_cast<void*>(result), 'x', std::stoul(asked.substr(comma + 1)));
        return std::stoi(asked.substr(5, comma - 5));
    }
    if (result) {
        for (std::size_t i = 0; i < answer.size(); ++i)
            result[i] = static_cast<Char>(answer[i]);
        result[answer.size()] = 0;
    }
    return static_cast<std::int32_t>(answer.size());
}

}

extern "C" __attribute__((visibility("default"))) std::int32_t RunTimeExecute(std::int32_t, const char* variables, const char* parameters,
    std::int32_t (*progress)(std::int32_t, const char*), std::int32_t* data, char* result)
{
    return execute(variables, parameters, progress, data, result);
}

#ifdef ZV_PLUGIN_WIDE
extern "C" __attribute__((visibility("default"))) std::int32_t RunTimeExecuteW(std::int32_t, const char16_t* variables,
    const char16_t* parameters, std::int32_t (*progress)(std::int32_t, const char16_t*), std::int32_t* data, char16_t* result)
{
    return execute(variables, parameters, progress, data, result);
}
#endif
