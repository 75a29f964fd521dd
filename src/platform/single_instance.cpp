#include "platform/single_instance.h"

#include "qt_text/qt_text.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kolv {
namespace {

QString defaultLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/kolvfe.lock");
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Where the lock may be: the path, then numbered names beside it. What stands at a name and is
// not a regular file (a FIFO, a folder, a link, a socket) is passed over, never moved, so that
// every start walks the same names in the same order and meets the others on the first
// usable one; nothing is renamed that another start could be locking at the same moment.
constexpr int kLockNames = 8;

std::string lockName(const std::string& path, int index)
{
    return index == 0 ? path : path + "." + std::to_string(index);
}

// Opens the lock file without following a link and without waiting; -1 when what is there is
// not a regular file we can open.
int openLockFile(const std::string& path)
{
    const int fd = ::open(path.c_str(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0)
        return -1;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// After the lock is held the path must still name the locked file; a file that someone
// replaced in between is a lock nobody else will look at.
bool stillAtPath(int fd, const std::string& path)
{
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && sameFile(held, named);
}

// The file names this process, for a person looking at it; nothing reads it back.
void writeOwner(int fd)
{
    if (::ftruncate(fd, 0) != 0)
        return;
    const std::string owner = std::to_string(::getpid()) + "\nkolvfe\n";
    [[maybe_unused]] const auto written = ::pwrite(fd, owner.data(), owner.size(), 0);
}

}  // namespace

SingleInstance::SingleInstance() : SingleInstance(defaultLockPath())
{
}

SingleInstance::SingleInstance(const QString& lockPath) : m_path(lockPath)
{
}

SingleInstance::~SingleInstance()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool SingleInstance::acquire()
{
    if (m_fd >= 0)
        return true;
    const std::string base = fileNameBytes(m_path);
    for (int index = 0; index < kLockNames; ++index) {
        const std::string path = lockName(base, index);
        const int fd = openLockFile(path);
        if (fd < 0) {
            m_passedOver.push_back(path);
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool held = errno == EWOULDBLOCK;
            ::close(fd);
            if (held)
                return false;  // another instance holds it
            return true;       // a file system without locks must not keep the program from running
        }
        if (stillAtPath(fd, path)) {
            writeOwner(fd);
            m_fd = fd;
            return true;
        }
        ::close(fd);
    }
    // Every name is taken by something that cannot be a lock: that must not keep the user out.
    return true;
}

}  // namespace kolv
