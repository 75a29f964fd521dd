#include "platform/process_handle.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace kolv {
namespace {

// The C library of the oldest supported systems has no wrappers for these two calls.
int openDescriptor(pid_t pid)
{
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}

int sendSignal(int fd, int signal)
{
    return static_cast<int>(::syscall(SYS_pidfd_send_signal, fd, signal, nullptr, 0));
}

}  // namespace

ProcessHandle ProcessHandle::open(pid_t pid)
{
    if (pid <= 0)
        return {};
    const int fd = openDescriptor(pid);
    if (fd < 0)
        return {};
    return ProcessHandle(fd);
}

ProcessHandle::~ProcessHandle()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

ProcessHandle::ProcessHandle(ProcessHandle&& other) noexcept : m_fd(std::exchange(other.m_fd, -1))
{
}

ProcessHandle& ProcessHandle::operator=(ProcessHandle&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

bool ProcessHandle::ended() const
{
    return waitEnded(std::chrono::milliseconds(0));
}

bool ProcessHandle::waitEnded(std::chrono::milliseconds timeout) const
{
    if (m_fd < 0)
        return true;
    // The descriptor becomes readable when the process ends.
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        pollfd watch{m_fd, POLLIN, 0};
        // Rounded up: poll counts whole milliseconds, and a wait cut short by the rounding
        // would end a grace before its time.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        const int ready = ::poll(&watch, 1, static_cast<int>(std::max<long long>(0, left.count())));
        if (ready > 0)
            return true;
        if (ready == 0) {
            if (Clock::now() >= deadline)
                return false;
        } else if (errno != EINTR) {
            return false;
        }
    }
}

bool ProcessHandle::signal(int signal) const
{
    return m_fd >= 0 && sendSignal(m_fd, signal) == 0;
}

}  // namespace kolv
