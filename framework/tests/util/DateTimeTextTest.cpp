/*
 * Checks the long and numeric date texts and the twelve-hour time text. Fixed times are compared
 * with whole strings; the current time, which no test can know, is only matched against patterns.
 */
#include "framework/util/DateTimeText.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// Takes calendar numbers and shifts them to what std::tm holds: 2026 and 12 become 126 and 11. The
// weekday, 0 for Sunday, is not worked out from the date, so the caller must pass the right one.
std::tm MakeTime(int year, int month, int day, int weekDay, int hour, int minute)
{
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_wday = weekDay;
    time.tm_hour = hour;
    time.tm_min = minute;
    return time;
}

struct DateCase {
    std::tm time;
    const char* longText;
    const char* numericText;
};

// The long text pads the day to two digits and the numeric one pads nothing.
const DateCase kDateCases[] = {
    {MakeTime(2026, 12, 5, 6, 21, 5), "Saturday, December 05, 2026", "12/5/2026"},
    {MakeTime(2026, 1, 5, 1, 0, 0), "Monday, January 05, 2026", "1/5/2026"},
    {MakeTime(2026, 10, 10, 6, 0, 0), "Saturday, October 10, 2026", "10/10/2026"},
    {MakeTime(2026, 1, 10, 6, 0, 0), "Saturday, January 10, 2026", "1/10/2026"},
    {MakeTime(2026, 10, 1, 4, 0, 0), "Thursday, October 01, 2026", "10/1/2026"},
};

struct TimeCase {
    int hour;
    int minute;
    const char* text;
};

// Hours 0 and 12 both read 12, as AM and PM.
const TimeCase kTimeCases[] = {
    {21, 5, "9:05 PM"},   {9, 5, "9:05 AM"},   {0, 0, "12:00 AM"},
    {12, 30, "12:30 PM"}, {10, 0, "10:00 AM"}, {23, 59, "11:59 PM"},
};

} // namespace

TEST(DateTimeText, DateTexts)
{
    for (const DateCase& c : kDateCases) {
        EXPECT_EQ(GetDateText(false, c.time), c.longText);
        EXPECT_EQ(GetDateText(true, c.time), c.numericText);
    }
}

TEST(DateTimeText, TimeTexts)
{
    for (const TimeCase& c : kTimeCases)
        EXPECT_EQ(GetTimeText(MakeTime(2026, 12, 5, 6, c.hour, c.minute)), c.text) << c.hour << ':' << c.minute;
}

TEST(DateTimeText, NowHasTheSameShapes)
{
    EXPECT_TRUE(std::regex_match(GetDateText(true).str(), std::regex(R"([1-9]\d?/[1-9]\d?/\d{4})")));
    EXPECT_TRUE(std::regex_match(GetDateText(false).str(), std::regex(R"([A-Z][a-z]+day, [A-Z][a-z]+ \d\d, \d{4})")));
    EXPECT_TRUE(std::regex_match(GetTimeText().str(), std::regex(R"([1-9]\d?:\d\d [AP]M)")));
}
