#pragma once
// The local date and time, behind an interface so that tests can fix it (the configuration
// files carry the date of their writing in their first line).

#include <ctime>
#include <string>

namespace kolv {

class Clock {
public:
    virtual ~Clock() = default;
    // The current local date and time, broken down.
    virtual std::tm now() const = 0;
};

class SystemClock final : public Clock {
public:
    std::tm now() const override;
};

// Always answers the same moment.
class FixedClock final : public Clock {
public:
    explicit FixedClock(const std::tm& moment) : m_moment(moment) {}
    std::tm now() const override { return m_moment; }

private:
    std::tm m_moment;
};

// "YYYY-MM-DD HH:MM:SS": the date text of the configuration files' first line. Readers skip
// that line, so any readable form would do; this one sorts and does not depend on the locale.
std::string dateTimeText(const std::tm& moment);

// A broken-down time from its parts (month 1 to 12).
std::tm makeLocalTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

}  // namespace kolv
