#pragma once
// The local date and time, and the time that passes, behind interfaces so that tests can fix
// them (the configuration files carry the date of their writing in their first line; a pad's
// button is held for a time).

#include <chrono>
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

// Time that only goes forward, from some start: how long a pad's button has been held. Apart
// from the date above, which jumps when the system's clock is set.
class SteadyClock {
public:
    virtual ~SteadyClock() = default;
    virtual std::chrono::milliseconds elapsed() const = 0;
};

class SystemSteadyClock final : public SteadyClock {
public:
    std::chrono::milliseconds elapsed() const override;
};

// Moves only when told, so that a hold of seconds takes no time.
class SteppedClock final : public SteadyClock {
public:
    std::chrono::milliseconds elapsed() const override { return m_elapsed; }
    void advance(std::chrono::milliseconds by) { m_elapsed += by; }

private:
    std::chrono::milliseconds m_elapsed{0};
};

// "YYYY-MM-DD HH:MM:SS": the date text of the configuration files' first line. Readers skip
// that line, so any readable form would do; this one sorts and does not depend on the locale.
std::string dateTimeText(const std::tm& moment);

// A broken-down time from its parts (month 1 to 12).
std::tm makeLocalTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

}  // namespace kolv
