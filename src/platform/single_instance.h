#pragma once
// One front end per user: a lock file in the user's runtime folder. A lock left by a process
// that was killed is taken over.

#include <QLockFile>
#include <QString>

#include <memory>

namespace kolv {

class SingleInstance {
public:
    // The user's lock ($XDG_RUNTIME_DIR, else the temporary folder).
    SingleInstance();
    // A lock at the given path (tests).
    explicit SingleInstance(const QString& lockPath);

    // True when this process is the only instance; holds the lock until destroyed.
    bool acquire();

private:
    std::unique_ptr<QLockFile> m_lock;
};

}  // namespace kolv
