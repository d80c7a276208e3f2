/*
 * Takes an origin text apart at its first star: the text before it gives the source name, the text
 * after it the line.
 */
#include "setup/base/StatementOrigin.h"

#include "setup/base/DecimalText.h"
#include "setup/base/PathText.h"

#include <limits>

std::string StatementSourceName(std::string_view origin, bool keepWhole)
{
    const std::size_t star = origin.find('*');
    if (star == std::string_view::npos)
        return {};
    const std::string_view source = origin.substr(0, star);
    return keepWhole ? std::string(source) : FileNameWithoutExt(source);
}

int StatementSourceLine(std::string_view origin)
{
    const std::size_t star = origin.find('*');
    // The check comes first because the reader throws on non-numbers; "a*b*3" leaves "b*3" and
    // gives 0.
    if (star == std::string_view::npos || !IsDecimalInt64(origin.substr(star + 1)))
        return 0;
    const std::int64_t line = ReadDecimalInt64(origin.substr(star + 1));
    if (line < std::numeric_limits<int>::min() || line > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(line);
}
