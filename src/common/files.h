#pragma once
// File-system helpers shared by the whole core. Paths are byte strings exactly as the emulator
// folder spells them; a folder name always ends with '/'.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace kolv {

// Length of a regular file (symbolic links followed); nothing when it is absent, a folder,
// a dangling link or cannot be examined.
std::optional<std::uintmax_t> fileLength(const std::string& path);

// The emulator's notion of "present": a regular file whose length is greater than zero.
bool FileExists(const std::string& path);

// True when path names a folder (symbolic links followed).
bool isFolder(const std::string& path);

// The whole file as bytes, at most maxBytes of them; empty when the file is not a regular file
// or cannot be read. Never blocks on a FIFO or device. Readers of the emulator folder's files
// use readRegularFile (common/regular_file.h), which refuses a file over its bound instead.
std::string ReadWholeFile(const std::string& path, std::uintmax_t maxBytes = UINTMAX_MAX);

// The temporary file of an atomic write is named prefix, digits, suffix, in the target's folder.
// A write that was killed may leave one behind; no lookup ever takes it for a configuration file.
inline constexpr std::string_view kTemporaryPrefix = ".kolvfe-";
inline constexpr std::string_view kTemporarySuffix = ".tmp";
bool isTemporaryFileName(std::string_view name);

// Replaces (or creates) the file at path with exactly these bytes. The bytes go to a temporary
// file in the same folder that is renamed over the target, so the target is always either the
// old or the new file; an existing target's permissions are kept. When path is a symbolic link
// the file it names is replaced (the temporary file beside that file) and the link stays.
// Returns false, leaving the target as it was and no temporary file behind, when anything
// fails.
bool writeFileAtomic(const std::string& path, std::string_view bytes);

// Copies from over to with the same guarantee as writeFileAtomic, inside the kernel (never
// through memory). False when from is not a regular file of at most maxBytes, or to cannot be
// written.
bool copyFileAtomic(const std::string& from, const std::string& to, std::uintmax_t maxBytes);

// The file's last-write time in local time, whole seconds; nothing when it cannot be read.
std::optional<std::tm> modificationTimeLocal(const std::string& path);

// Deletes a file; an absent file is no error. False only when a present file stays.
bool removeFile(const std::string& path);

// The folder path names when it exists, else its nearest existing parent folder ("/" at the
// last); "" for an empty or relative path, which names no place to start from.
std::string nearestExistingFolder(const std::string& path);

// The folder of path including its final '/', or "" when path holds no '/'.
std::string folderOf(const std::string& path);

// path with a final '/' appended unless it already ends with one.
std::string withTrailingSlash(std::string path);

}  // namespace kolv
