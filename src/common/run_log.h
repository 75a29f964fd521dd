#pragma once
// The program's own log, one file per run: what it found at start-up, each launch's command,
// every file it treated as unreadable and why. The last few runs are kept and each run's file
// is bounded, so the log can never fill the disk. The file is opened for each line and closed
// again; a log that cannot be written is no error.

#include "common/regular_file.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kolv {

class RunLog {
public:
    // Runs kept: the current one and the ones before it, as path, path.1, path.2.
    static constexpr int kRunsKept = 3;
    static constexpr std::uintmax_t kMostBytes = 1024 * 1024;

    // A log that writes nothing (tests, a run without a state folder).
    RunLog() = default;
    explicit RunLog(std::string path);

    // Starts this run's file: the earlier runs' files move one place down, the oldest goes.
    void startRun() const;
    // Appends one line (a time stamp first); lines past the run's bound are dropped.
    void line(std::string_view text) const;
    // A file that stands where the program looks but was read as absent: "unreadable <path>:
    // <reason>". An absent file or one that was read is ordinary and writes nothing.
    void unreadable(const std::string& path, ReadRefusal refusal, std::uintmax_t limit) const;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

}  // namespace kolv
