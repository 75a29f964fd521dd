#pragma once
// One front end per user: an exclusive lock on a file in the user's runtime folder. The kernel
// holds the lock for the process and lets it go when the process ends, however it ends, so
// the file's content never decides anything: a lock left behind, one of another host, one
// full of junk, or something that is not a regular file at all cannot keep the program out.

#include <QString>

#include <string>
#include <vector>

namespace kolv {

class SingleInstance {
public:
    // The user's lock ($XDG_RUNTIME_DIR, else the temporary folder).
    SingleInstance();
    // A lock at the given path (tests).
    explicit SingleInstance(const QString& lockPath);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this process is the only instance; holds the lock until destroyed. Never waits.
    bool acquire();
    // The lock names acquire passed over because something that is not a regular file stands
    // there, for the log.
    const std::vector<std::string>& passedOver() const { return m_passedOver; }

private:
    QString m_path;
    std::vector<std::string> m_passedOver;
    int m_fd = -1;  // open for the life of the process: the lock is the open file
};

}  // namespace kolv
