#pragma once
// A process this program started, held by a process descriptor (pidfd) rather than by its
// number: the number of a process that has ended may be given to another one, the descriptor
// keeps naming the one it was opened on, so a signal through it can never reach a stranger.

#include <chrono>

#include <sys/types.h>

namespace kolv {

class ProcessHandle {
public:
    // Holds no process.
    ProcessHandle() = default;
    // The process pid, which must not have been reaped yet (the caller's child or grandchild
    // whose parent is still waiting); holds none when the descriptor cannot be opened.
    static ProcessHandle open(pid_t pid);

    ~ProcessHandle();
    ProcessHandle(ProcessHandle&& other) noexcept;
    ProcessHandle& operator=(ProcessHandle&& other) noexcept;
    ProcessHandle(const ProcessHandle&) = delete;
    ProcessHandle& operator=(const ProcessHandle&) = delete;

    bool holds() const { return m_fd >= 0; }
    // True once the process has ended (also when none is held).
    bool ended() const;
    // Waits at most timeout for the process to end; true when it has.
    bool waitEnded(std::chrono::milliseconds timeout) const;
    // Sends signal to the process; false when none is held or it could not be sent (ended).
    bool signal(int signal) const;

private:
    explicit ProcessHandle(int fd) : m_fd(fd) {}

    int m_fd = -1;
};

}  // namespace kolv
