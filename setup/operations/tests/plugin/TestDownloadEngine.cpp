// A download engine for the tests: "RunTimeDownloadW" copies the host file its parameter text
// names to the target and reports twice ("$VESK$", then "copied"); a URL without "good"
// fails with 5.

#include <cstdint>
#include <fstream>
#include <string>

namespace {

std::string narrow(const char16_t* text)
{
    std::string result;
    for (; text && *text; ++text)
        result += static_cast<char>(*text);
    return result;
}

}

extern "C" __attribute__((visibility("default"))) std::int32_t RunTimeDownloadW(std::int32_t, const char16_t* url, const char16_t* target,
    const char16_t*, const char16_t*, const char16_t*, const char16_t*, const char16_t* parameters, std::int32_t,
    std::int32_t (*progress)(std::int32_t, const char16_t*))
{
    if (narrow(url).find("good") == std::string::npos)
        return 5;
    progress(50, u"$VESK$");
    std::ifstream in(narrow(parameters), std::ios::binary);
    std::ofstream out(narrow(target), std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
    return progress(100, u"copied") == 0 ? 4 : 0;
}
