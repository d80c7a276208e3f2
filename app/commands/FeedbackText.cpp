/*
 * Builds the tagged text of a comment and supplies the time that goes into it. The caller takes
 * one time from FeedbackClockNow and passes it in, so BuildFeedbackText itself reads no clock. A
 * scoped clock replaces the time source for as long as it lives.
 */
#include "app/commands/FeedbackText.h"

#include "app/commands/FeedbackKinds.h"
#include "framework/util/DateTimeText.h"

#include <utility>

namespace {

// Returned by reference so that the scoped clock can swap it; empty means the system's time.
std::function<std::tm()>& InstalledFeedbackClock()
{
    static std::function<std::tm()> clock;
    return clock;
}

// For kind 0 the type element is "<type>", "IDEA" and "</type>", each ended by CR LF.
CString TaggedElement(const char* tag, const CString& value)
{
    CString element;
    element.Format("<%s>\r\n%s\r\n</%s>\r\n", tag, value.GetString(), tag);
    return element;
}

} // namespace

CString BuildFeedbackText(const TFeedbackEntry& entry, const std::tm& now)
{
    CString text = TaggedElement("date", GetDateText(false, now) + "   " + GetTimeText(now));
    text += TaggedElement("type", FeedbackKindInfo(entry.kind).typeText);
    text += TaggedElement("feedback", entry.comment);
    if (entry.canContact) {
        text += TaggedElement("name", entry.name);
        text += TaggedElement("email", entry.email);
    }
    if (!entry.version.IsEmpty())
        text += TaggedElement("version", entry.version);
    if (!entry.internalVersion.IsEmpty())
        text += TaggedElement("internalVersion", entry.internalVersion);
    return text;
}

std::tm FeedbackClockNow()
{
    if (InstalledFeedbackClock())
        return InstalledFeedbackClock()();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// exchange installs the new clock and keeps the old one in a single step. Nested objects must end
// in reverse order, or an outer clock would be put back too late.
CScopedFeedbackClock::CScopedFeedbackClock(std::function<std::tm()> clock)
    : m_previous(std::exchange(InstalledFeedbackClock(), std::move(clock)))
{
}

CScopedFeedbackClock::~CScopedFeedbackClock()
{
    InstalledFeedbackClock() = std::move(m_previous);
}
