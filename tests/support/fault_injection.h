#pragma once
// Ways to make a write fail on purpose, for tests that check that nothing already on disk is
// lost: a child process with a small file size limit, a private mount table with a small or a
// read-only file system, and a picture of a folder's contents to compare before and after.
// Everything that changes limits or mounts runs in a forked child, so the test program itself
// keeps its limits and sees no mount.

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <sys/resource.h>

namespace kolv::test {

// Every entry below a folder by its relative path: a file's content (contentText), "<folder>"
// for a folder, "<link> " and the link's target for a symbolic link.
using FolderPicture = std::map<std::string, std::string>;

// A file's content as a picture holds it: short files as their bytes, longer ones as their
// length and a digest, so that a failed comparison stays readable.
std::string contentText(const std::string& bytes);

// What folder holds now.
FolderPicture pictureOf(const std::string& folder);

// Files written by this process may grow to at most maxBytes while the object lives: a write
// beyond fails with EFBIG (the signal that would end the process is ignored). Only for a child
// process: the limit is the process's own.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t maxBytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool applied() const { return m_applied; }

private:
    rlimit m_previous{};
    bool m_applied = false;
};

// Gives this (child) process a mount table of its own, so that what it mounts is seen by no
// other process and vanishes when it ends. Returns why it could not, or "".
std::string enterPrivateMounts();

// A file system of the given size over folder (private mounts first). Returns why not, or "".
std::string mountSmallFileSystem(const std::string& folder, std::size_t bytes);

// folder, as this (child) process sees it, becomes read-only (private mounts first). Returns
// why not, or "".
std::string makeReadOnly(const std::string& folder);

// Fills the file system of folder with the file name until no byte more fits.
void fillUp(const std::string& path);

// Runs body(0), body(1), ... in a forked child and kills the child with SIGKILL once delay has
// passed after it began. False when the child could not be started or was not killed (it
// failed or ended first).
bool killDuring(const std::function<void(long round)>& body, std::chrono::microseconds delay);

// What runFaulted saw: why the fault could not be set up (then nothing ran), what the action
// returned and the folder before and after it.
struct FaultRun {
    std::string skipped;
    bool reported = false;
    FolderPicture before;
    FolderPicture after;
};

// In a child process: prepare (which may mount file systems and write the starting files, and
// returns why the fault cannot be set up, or ""), a picture of folder, act, a picture again.
// Nothing when the child failed.
std::optional<FaultRun> runFaulted(const std::string& folder,
                                   const std::function<std::string()>& prepare,
                                   const std::function<bool()>& act);

}  // namespace kolv::test
