#pragma once
// Finding files the way the emulator's world expects on a file system that tells letter case
// apart: the exact name is tried first, then a name that differs only in ASCII letter case, in
// the same folder, one path component at a time. When several names of one folder differ only
// in case, the exact name wins, otherwise the first in byte order, so the choice never depends
// on the order in which the folder happens to be listed.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kolv {

// ASCII letters compared without regard to case; bytes above 127 compare as they are.
struct CaseInsensitiveHash {
    std::size_t operator()(std::string_view text) const noexcept;
};
struct CaseInsensitiveEqual {
    bool operator()(std::string_view a, std::string_view b) const noexcept;
};

struct FolderEntry {
    std::string name;
    bool isFolder = false;       // symbolic links followed
    bool isRegularFile = false;  // symbolic links followed
};

// The entries of one folder, read from the file system once, when the object is made.
class FolderListing {
public:
    // folder may end with '/' or not; "" lists the current folder. An absent or unreadable
    // folder gives an empty listing.
    explicit FolderListing(const std::string& folder);

    FolderListing(const FolderListing&) = delete;
    FolderListing& operator=(const FolderListing&) = delete;

    bool readable() const { return m_readable; }
    // In the order the file system returned them; "." and ".." are not listed.
    const std::vector<FolderEntry>& entries() const { return m_entries; }

    // The entry named name, or else the one whose name differs only in letter case (see the
    // top of this file for the choice among several). foldersOnly skips everything that is
    // not a folder.
    const FolderEntry* match(std::string_view name, bool foldersOnly = false) const;

    // Names of the regular files whose names end with suffix, letter case aside, in listing
    // order. Hidden names (beginning with '.') are left out, as a wildcard such as "*.jpg"
    // would not show hidden files.
    std::vector<std::string> filesEndingWith(std::string_view suffix) const;

private:
    std::vector<FolderEntry> m_entries;
    // Views into m_entries' names, which no longer change once the listing is read.
    std::unordered_multimap<std::string_view, std::uint32_t, CaseInsensitiveHash,
                            CaseInsensitiveEqual>
        m_index;
    bool m_readable = false;
};

// The path of an existing file or folder that path names when letter case is ignored in every
// component: path itself when it exists, else each component taken as it is or matched in its
// folder. Components "." and ".." are kept as they are. A final '/' is kept. Nothing when no
// such file or folder exists.
std::optional<std::string> findPathIgnoringCase(const std::string& path);

// Listings kept from one use to the next. A folder is listed again when its modification time
// has changed (adding, removing or renaming an entry changes it). A listing read while the
// folder's modification time was still recent is not kept: a change within the same tick of
// the file system's clock would leave that time unchanged.
class FolderListingCache {
public:
    // The listing of folder (a folder that exists, named as the file system spells it).
    std::shared_ptr<const FolderListing> listing(const std::string& folder);

private:
    struct Kept {
        std::string folder;
        std::filesystem::file_time_type modified;
        std::shared_ptr<const FolderListing> listing;
    };
    std::vector<Kept> m_kept;
};

// Many look-ups in one folder: the folder is resolved and listed at most once, on the first
// look-up whose exact name is not there; later look-ups use that listing.
class FolderLookup {
public:
    // folder ends with '/' (one is added otherwise); its own letter case may be wrong. With a
    // cache, an unchanged folder is not even listed once.
    explicit FolderLookup(std::string folder, FolderListingCache* cache = nullptr);

    // The full path of name in the folder, or nothing. A name holding '/' is looked up
    // component by component through findPathIgnoringCase.
    std::optional<std::string> find(std::string_view name);
    // FileExists of what find gives.
    bool fileExists(std::string_view name);

private:
    const FolderListing* listing();

    std::string m_folder;
    FolderListingCache* m_cache;
    std::optional<std::string> m_resolvedFolder;
    std::shared_ptr<const FolderListing> m_listing;
    bool m_listed = false;
};

}  // namespace kolv
