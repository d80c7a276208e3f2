/*
 * Builds download progress texts and takes credentials out of web addresses. The progress text
 * joins grouped digits with lines of the UI text table, and the percentage is worked out
 * separately by the caller's use of DownloadPercent. UrlWithoutCredentials runs the splitter on a
 * copy and drops what it took out.
 */
#include "setup/operations/UrlText.h"

#include "setup/base/TextCase.h"
#include "setup/engine/UiTextTable.h"

#include <algorithm>

namespace {

constexpr int BytesReceivedLine = 22;
constexpr int PercentCompleteLine = 21;

bool startsWithoutCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && SameText(text.substr(0, prefix.size()), prefix);
}

}

std::string FormatThousands(std::uint64_t value, int groupSize)
{
    const std::string digits = std::to_string(value);
    std::string text;
    int inGroup = 0;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        // The comma is put in only when a further digit follows a full group, so 123 gets none and
        // 1234 becomes "1,234".
        if (inGroup == groupSize) {
            text.insert(text.begin(), ',');
            inGroup = 0;
        }
        text.insert(text.begin(), *digit);
        ++inGroup;
    }
    return text;
}

void SplitUrlCredentials(std::string& url, std::string& user, std::string& password)
{
    user.clear();
    password.clear();
    if (!startsWithoutCase(url, "http://") && !startsWithoutCase(url, "https://"))
        return;
    const std::size_t scheme = url.find("://");
    const std::string_view rest = std::string_view(url).substr(scheme + 3);
    const std::size_t at = rest.find('@');
    const std::size_t colon = rest.find(':');
    const std::size_t slash = rest.find('/');
    if (at == std::string_view::npos || colon == std::string_view::npos || slash == std::string_view::npos || colon > at || at > slash)
        return;
    // `rest` looks into `url`, so both parts are copied out before `url` is assigned.
    user = std::string(rest.substr(0, colon));
    password = std::string(rest.substr(colon + 1, at - colon - 1));
    url = url.substr(0, scheme + 3) + std::string(rest.substr(at + 1));
}

std::string UrlWithoutCredentials(std::string_view url)
{
    std::string plain(url);
    std::string user;
    std::string password;
    SplitUrlCredentials(plain, user, password);
    return plain;
}

std::string BytesReceivedText(std::uint64_t received, bool totalKnown, int percent)
{
    std::string text = FormatThousands(received, 3) + " " + UiText(BytesReceivedLine);
    if (totalKnown)
        text += ", " + std::to_string(percent) + UiText(PercentCompleteLine);
    return text;
}

int DownloadPercent(std::uint64_t received, std::uint64_t total)
{
    if (total == 0)
        return 1;
    // 0 of 200 gives 1 and 100 of 200 gives 51; 200 of 200 would give 101, hence the cap. 198 of
    // 200 already shows 100.
    return static_cast<int>(std::min<std::uint64_t>(100, received * 100 / total + 1));
}
