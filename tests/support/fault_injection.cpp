/*
 * Sets up failing writes for tests in forked children, so that limits and mounts never touch the
 * test process itself. runFaulted calls prepare, pictures the folder, calls act and pictures it
 * again, all inside the child. The child's result travels to the parent through a pipe as
 * length-prefixed text, and the parent decodes it back into pictures. killDuring forks as well,
 * but ends its child with SIGKILL part-way through work that would otherwise run on. The mount
 * helpers rely on enterPrivateMounts having run first in the same child.
 */
#include "fault_injection.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kolv::test {
namespace {

// A picture as text and back, to pass it out of a child process.
std::string encodePicture(const FolderPicture& picture)
{
    // Every name and content is written as its length, a colon and its bytes; e.g. name "a" with
    // content "xy" gives "1:a2:xy", so colons inside the bytes cause no harm.
    std::string text;
    for (const auto& [name, bytes] : picture) {
        for (const std::string* part : {&name, &bytes})
            text += std::to_string(part->size()) + ":" + *part;
    }
    return text;
}

FolderPicture decodePicture(std::string_view text)
{
    FolderPicture picture;
    // Reads one length-prefixed part and drops it from the front of text; parts always come in
    // name/content pairs, as encodePicture wrote them.
    const auto part = [&text]() {
        const auto colon = text.find(':');
        const std::size_t length = std::stoul(std::string(text.substr(0, colon)));
        std::string bytes(text.substr(colon + 1, length));
        text.remove_prefix(colon + 1 + length);
        return bytes;
    };
    while (!text.empty()) {
        std::string name = part();
        picture[name] = part();
    }
    return picture;
}

// Runs body in a forked child and returns the text it returned; nothing when the child threw,
// was killed or could not be started. The child ends with _exit, so it never returns into the
// test framework and runs no exit handlers.
std::optional<std::string> runInChild(const std::function<std::string()>& body)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return std::nullopt;
    }
    // In the child, exit status 2 means body threw and 3 means the pipe write failed, and the
    // parent treats any non-zero status as failure.
    if (child == 0) {
        ::close(channel[0]);
        int status = 0;
        try {
            const std::string text = body();
            // The loop repeats because a pipe write may take only part of a large text.
            for (std::size_t done = 0; done < text.size();) {
                const ssize_t put = ::write(channel[1], text.data() + done, text.size() - done);
                if (put <= 0) {
                    status = 3;
                    break;
                }
                done += static_cast<std::size_t>(put);
            }
        } catch (...) {
            status = 2;
        }
        ::_exit(status);
    }
    ::close(channel[1]);
    std::string text;
    char buffer[65536];
    // Reads until end-of-file, which comes once the child has exited and closed its end; EINTR is
    // retried and any other error stops the read.
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}

}  // namespace

std::string contentText(const std::string& bytes)
{
    // Content of up to 200 bytes stays as it is; e.g. 5000 bytes become "<5000 bytes, digest N>",
    // with N being std::hash of the bytes.
    if (bytes.size() <= 200)
        return bytes;
    return "<" + std::to_string(bytes.size()) + " bytes, digest "
           + std::to_string(std::hash<std::string>{}(bytes)) + ">";
}

FolderPicture pictureOf(const std::string& folder)
{
    namespace fs = std::filesystem;
    FolderPicture picture;
    std::error_code error;
    // The error_code form stops the walk at the first error instead of throwing, leaving a partial
    // picture.
    for (auto it = fs::recursive_directory_iterator(folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const std::string name = fs::relative(it->path(), folder).string();
        // Links are checked first, because is_directory follows a link and would picture a link to
        // a folder as a folder.
        if (it->is_symlink()) {
            picture[name] = "<link> " + fs::read_symlink(it->path()).string();
        } else if (it->is_directory()) {
            picture[name] = "<folder>";
        } else {
            std::string bytes;
            // A file that cannot be opened is pictured with empty content.
            if (const int fd = ::open(it->path().c_str(), O_RDONLY); fd >= 0) {
                char buffer[65536];
                for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
                    bytes.append(buffer, static_cast<std::size_t>(got));
                ::close(fd);
            }
            picture[name] = contentText(bytes);
        }
    }
    return picture;
}

// SIGXFSZ is ignored before the limit is set, so a write past the limit fails with EFBIG instead
// of ending the process.
FileSizeLimit::FileSizeLimit(rlim_t maxBytes)
{
    ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &m_previous);
    rlimit limited = m_previous;
    // Only the soft limit changes, and the saved previous limits are put back by the destructor.
    limited.rlim_cur = maxBytes;
    m_applied = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &m_previous);
}

std::string enterPrivateMounts()
{
    if (::unshare(CLONE_NEWNS) != 0)
        return std::string("no mount namespace: ") + std::strerror(errno);
    // Marking every mount private stops later mounts from spreading back into the parent's mount
    // table.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("mounts stay shared: ") + std::strerror(errno);
    return {};
}

std::string mountSmallFileSystem(const std::string& folder, std::size_t bytes)
{
    const std::string options = "size=" + std::to_string(bytes);
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0)
        return std::string("cannot mount a small file system: ") + std::strerror(errno);
    return {};
}

std::string makeReadOnly(const std::string& folder)
{
    // A bind mount takes the read-only flag only on a remount, so the folder is first bound onto
    // itself and then remounted read-only.
    if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0
        || ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr)
               != 0)
        return std::string("cannot make the folder read-only: ") + std::strerror(errno);
    return {};
}

void fillUp(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    const std::string block(4096, 'f');
    // On each failed write the block size is halved, down to single bytes, so the last few free
    // bytes get used; the loop ends when even a one-byte write fails.
    for (std::size_t length = block.size(); length > 0;) {
        if (::write(fd, block.data(), length) <= 0)
            length /= 2;
    }
    ::close(fd);
}

bool killDuring(const std::function<void(long round)>& body, std::chrono::microseconds delay)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return false;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        return false;
    }
    if (child == 0) {
        ::close(ready[0]);
        // The byte tells the parent that the child is running, so that the delay is counted from
        // the start of work and not from the fork.
        const char started = 's';
        const bool told = ::write(ready[1], &started, 1) == 1;
        ::close(ready[1]);
        if (!told)
            ::_exit(3);
        try {
            // If body finishes all rounds or throws before the kill, the child exits by itself and
            // the result is false.
            for (long round = 0; round < 10'000'000; ++round)
                body(round);
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    char started = 0;
    ssize_t got = 0;
    while ((got = ::read(ready[0], &started, 1)) < 0 && errno == EINTR) {
    }
    ::close(ready[0]);
    if (got == 1)
        std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // True only when the start byte arrived and the child died from the SIGKILL sent here.
    return got == 1 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

std::optional<FaultRun> runFaulted(const std::string& folder,
                                   const std::function<std::string()>& prepare,
                                   const std::function<bool()>& act)
{
    const auto text = runInChild([&]() -> std::string {
        if (std::string why = prepare(); !why.empty())
            return "S" + why;
        const FolderPicture before = pictureOf(folder);
        const bool reported = act();
        const std::string encodedBefore = encodePicture(before);
        // The result text is laid out as "1" or "0" for act's result, then the length of the
        // encoded before picture, a colon, that picture, and the encoded after picture filling the
        // rest; "S" followed by a reason marks a skipped setup.
        return std::string(reported ? "1" : "0") + std::to_string(encodedBefore.size()) + ":"
               + encodedBefore + encodePicture(pictureOf(folder));
    });
    if (!text || text->empty())
        return std::nullopt;
    FaultRun run;
    if ((*text)[0] == 'S') {
        run.skipped = text->substr(1);
        return run;
    }
    run.reported = (*text)[0] == '1';
    const auto colon = text->find(':');
    // The length lies between the first character and the first colon, which always precedes the
    // encoded pictures.
    const std::size_t length = std::stoul(text->substr(1, colon - 1));
    run.before = decodePicture(std::string_view(*text).substr(colon + 1, length));
    run.after = decodePicture(std::string_view(*text).substr(colon + 1 + length));
    return run;
}

}  // namespace kolv::test
