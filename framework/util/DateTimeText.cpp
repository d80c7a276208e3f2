/*
 * Formats a broken-down local time as date or time text; the overloads without a time argument
 * read the clock first. Numeric fields come out with two digits, and the leading zeros are then
 * cut from the text.
 */
#include "framework/util/DateTimeText.h"

#include "platform/mfc/Exceptions.h"

namespace {

constexpr std::size_t kBufferSize = 128;

std::tm LocalTimeNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr)
        throw CInvalidArgException();
    return local;
}

} // namespace

CString GetDateText(bool numeric)
{
    return GetDateText(numeric, LocalTimeNow());
}

CString GetDateText(bool numeric, const std::tm& localTime)
{
    if (!numeric)
        return FormatTimeInCLocale("%A, %B %d, %Y", localTime, kBufferSize);
    CString text = FormatTimeInCLocale("%m/%d/%Y", localTime, kBufferSize);
    if (text.Left(1) == "0")
        text.Delete(0);
    // Only a zero right after a slash goes, so 10/20/2026 stays whole.
    text.Replace("/0", "/");
    return text;
}

CString GetTimeText()
{
    return GetTimeText(LocalTimeNow());
}

CString GetTimeText(const std::tm& localTime)
{
    CString text = FormatTimeInCLocale("%I:%M %p", localTime, kBufferSize);
    const int colon = text.Find(':');
    if (colon >= 2 && text[colon - 2] == '0')
        text.Delete(colon - 2);
    return text;
}
