#pragma once
// The text of one comment as it is saved and sent: tagged elements, each an opening tag, the
// value and a closing tag on lines of their own; and the clock the texts and file names read,
// which tests set.

#include "platform/mfc/String.h"

#include <ctime>
#include <functional>

struct TFeedbackEntry {
    int kind = 0;
    CString comment;
    // The name and e-mail go in only with the user's leave to contact them.
    bool canContact = false;
    CString name;
    CString email;
    // Left out when empty.
    CString version;
    CString internalVersion;
};

CString BuildFeedbackText(const TFeedbackEntry& entry, const std::tm& now);

// The local time now, from the installed clock.
std::tm FeedbackClockNow();

// Installs a clock for the lifetime of the object, then puts back the one before.
class CScopedFeedbackClock {
public:
    explicit CScopedFeedbackClock(std::function<std::tm()> clock);
    ~CScopedFeedbackClock();
    CScopedFeedbackClock(const CScopedFeedbackClock&) = delete;
    CScopedFeedbackClock& operator=(const CScopedFeedbackClock&) = delete;

private:
    std::function<std::tm()> m_previous;
};
