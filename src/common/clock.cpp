/*
 * Implements the system clocks behind Clock and SteadyClock, and converts broken-down times to
 * text and from their parts, keeping std::tm's offsets (year from 1900, month from 0).
 */
#include "common/clock.h"

#include <cstdio>

namespace kolv {

std::tm SystemClock::now() const
{
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

std::chrono::milliseconds SystemSteadyClock::elapsed() const
{
    // steady_clock's epoch is unspecified, so only differences between two readings mean anything.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

std::string dateTimeText(const std::tm& moment)
{
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", moment.tm_year + 1900,
                  moment.tm_mon + 1, moment.tm_mday, moment.tm_hour, moment.tm_min, moment.tm_sec);
    return text;
}

std::tm makeLocalTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm moment{};
    moment.tm_year = year - 1900;
    moment.tm_mon = month - 1;
    moment.tm_mday = day;
    moment.tm_hour = hour;
    moment.tm_min = minute;
    moment.tm_sec = second;
    // -1 leaves summer time undecided, for std::mktime to work out.
    moment.tm_isdst = -1;
    return moment;
}

}  // namespace kolv
