/*
 * Resolves paths whose letter case may be wrong. findPathIgnoringCase walks a path one component
 * at a time. It keeps each component that exists as spelled, and otherwise lists the component's
 * folder with FolderListing, whose case-folding index finds names that differ only in ASCII case.
 * FolderListingCache keeps listings keyed by folder and modification time. FolderLookup resolves
 * its folder once, lists it on the first miss (through the cache when one is given), and answers
 * later names from that listing.
 */
#include "common/case_insensitive.h"

#include "common/files.h"
#include "common/path_name.h"
#include "common/text.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace kolv {
namespace fs = std::filesystem;

namespace {

unsigned char foldAscii(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // Only A to Z fold; bytes above 127 pass unchanged. This keeps the hash consistent with
    // CaseInsensitiveEqual, so names that differ only in case land in the same bucket.
    return (byte >= 'A' && byte <= 'Z') ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

bool pathExists(const std::string& path)
{
    std::error_code error;
    return canNameAFile(path) && fs::exists(path, error);
}

bool folderExists(const std::string& path)
{
    std::error_code error;
    return canNameAFile(path) && fs::is_directory(path, error);
}

FolderEntry entryOf(const fs::directory_entry& entry)
{
    std::error_code error;
    FolderEntry result;
    // The name is the text after the last '/' of the entry's path; path::filename() would
    // parse the whole path again for every entry of a large folder.
    const std::string& full = entry.path().native();
    // With no '/', rfind gives npos, and npos + 1 wraps to 0, so the whole text is the name.
    result.name = full.substr(full.rfind('/') + 1);
    result.isFolder = entry.is_directory(error);
    // The regular-file test runs only for non-folders, and an error in either test leaves the flag
    // false.
    result.isRegularFile = !result.isFolder && entry.is_regular_file(error);
    return result;
}

// A better candidate: the exact name first, then byte order.
bool preferred(const FolderEntry& candidate, const FolderEntry* best, std::string_view wanted)
{
    if (best == nullptr)
        return true;
    if (best->name == wanted)
        return false;
    // Once the exact name is best, nothing replaces it. Otherwise the smaller byte string wins:
    // for "Rom.zip", the candidate "ROM.zip" beats "rom.zip".
    return candidate.name == wanted || candidate.name < best->name;
}

std::vector<std::string_view> componentsOf(std::string_view path)
{
    std::vector<std::string_view> components;
    std::size_t start = 0;
    // Empty pieces from a leading, doubled or final '/' are skipped: "/a//b/" gives "a" and "b".
    while (start <= path.size()) {
        const auto slash = std::min(path.find('/', start), path.size());
        if (slash > start)
            components.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return components;
}

}  // namespace

std::size_t CaseInsensitiveHash::operator()(std::string_view text) const noexcept
{
    // FNV-1a over the folded bytes.
    std::size_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash ^= foldAscii(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

bool CaseInsensitiveEqual::operator()(std::string_view a, std::string_view b) const noexcept
{
    return equalsIgnoreCase(a, b);
}

FolderListing::FolderListing(const std::string& folder)
{
    std::error_code error;
    fs::directory_iterator it(folder.empty() ? std::string(".") : folder, error);
    // An unopenable folder leaves m_readable false and the listing empty.
    if (error)
        return;
    m_readable = true;
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        m_entries.push_back(entryOf(*it));
    }
    // The index is built only after m_entries stops growing. Views into names that a reallocation
    // moved could dangle, since a short string's bytes move with it.
    m_index.reserve(m_entries.size());
    for (std::uint32_t i = 0; i < m_entries.size(); ++i)
        m_index.emplace(m_entries[i].name, i);
}

const FolderEntry* FolderListing::match(std::string_view name, bool foldersOnly) const
{
    const FolderEntry* best = nullptr;
    // equal_range yields every entry whose name differs from name only in ASCII case.
    const auto [first, last] = m_index.equal_range(name);
    for (auto it = first; it != last; ++it) {
        const FolderEntry& candidate = m_entries[it->second];
        if (foldersOnly && !candidate.isFolder)
            continue;
        if (preferred(candidate, best, name))
            best = &candidate;
    }
    return best;
}

std::vector<std::string> FolderListing::filesEndingWith(std::string_view suffix) const
{
    std::vector<std::string> names;
    for (const FolderEntry& entry : m_entries) {
        const std::string_view name = entry.name;
        // The length check comes first so that substr never starts before the name.
        if (entry.isRegularFile && !name.starts_with('.') && name.size() >= suffix.size()
            && equalsIgnoreCase(name.substr(name.size() - suffix.size()), suffix))
            names.push_back(entry.name);
    }
    return names;
}

std::optional<std::string> findPathIgnoringCase(const std::string& path)
{
    // An existing path is returned exactly as given, final '/' included.
    if (pathExists(path))
        return path;
    if (!canNameAFile(path))
        return std::nullopt;
    const auto components = componentsOf(path);
    // A relative path resolves from "", which FolderListing lists as the current folder.
    std::string resolved = path.front() == '/' ? "/" : "";
    for (std::size_t i = 0; i < components.size(); ++i) {
        const std::string_view component = components[i];
        const bool last = i + 1 == components.size();
        const std::string exact = resolved + std::string(component);
        // Every component but the last must exist as a folder to be taken as spelled. Otherwise it
        // is looked up among folders only.
        if (component == "." || component == ".."
            || (last ? pathExists(exact) : folderExists(exact))) {
            resolved = exact;
        } else {
            const FolderListing listing(resolved);
            const FolderEntry* entry = listing.match(component, !last);
            if (entry == nullptr)
                return std::nullopt;
            resolved += entry->name;
        }
        if (!last)
            resolved += '/';
    }
    // "Roms/" resolved as "roms" gets its '/' back here.
    if (path.back() == '/' && !resolved.ends_with('/'))
        resolved += '/';
    return resolved;
}

std::shared_ptr<const FolderListing> FolderListingCache::listing(const std::string& folder)
{
    // A change later than this long after the listing was read shows in the modification time.
    constexpr auto Settled = std::chrono::seconds(2);
    using Clock = fs::file_time_type::clock;

    std::error_code error;
    // A folder whose time cannot be read gets a fresh listing that is not kept.
    const auto modified = fs::last_write_time(folder, error);
    if (error)
        return std::make_shared<const FolderListing>(folder);
    auto kept = std::find_if(m_kept.begin(), m_kept.end(),
                             [&folder](const Kept& k) { return k.folder == folder; });
    if (kept != m_kept.end() && kept->modified == modified)
        return kept->listing;

    const auto listedAt = Clock::now();
    auto listing = std::make_shared<const FolderListing>(folder);
    // listedAt is taken before the listing is read. A folder modified 1 s before that is not
    // settled, so any kept listing for it is dropped and the new one is not kept.
    const bool settled = listedAt - modified >= Settled;
    if (kept != m_kept.end() && !settled)
        m_kept.erase(kept);
    else if (kept != m_kept.end())
        *kept = Kept{folder, modified, listing};
    else if (settled)
        m_kept.push_back(Kept{folder, modified, listing});
    return listing;
}

FolderLookup::FolderLookup(std::string folder, FolderListingCache* cache)
    : m_folder(withTrailingSlash(std::move(folder))), m_cache(cache)
{
}

const FolderListing* FolderLookup::listing()
{
    // The flag is set first, so a folder that fails to resolve is not tried again; m_listing then
    // stays null and every look-up answers nothing.
    if (!m_listed) {
        m_listed = true;
        m_resolvedFolder = findPathIgnoringCase(m_folder);
        if (m_resolvedFolder) {
            *m_resolvedFolder = withTrailingSlash(*m_resolvedFolder);
            m_listing = m_cache ? m_cache->listing(*m_resolvedFolder)
                                : std::make_shared<const FolderListing>(*m_resolvedFolder);
        }
    }
    return m_listing.get();
}

std::optional<std::string> FolderLookup::find(std::string_view name)
{
    if (name.empty())
        return std::nullopt;
    if (name.find('/') != std::string_view::npos)
        return findPathIgnoringCase(m_folder + std::string(name));
    // Before the folder is listed a single existence test is cheaper than a listing; once it is
    // listed, the listing answers, exact name first.
    if (!m_listed) {
        std::string exact = m_folder + std::string(name);
        if (pathExists(exact))
            return exact;
    }
    const FolderListing* names = listing();
    const FolderEntry* entry = names ? names->match(name) : nullptr;
    if (entry == nullptr)
        return std::nullopt;
    // An entry exists only when the folder resolved, so m_resolvedFolder holds a value here.
    return *m_resolvedFolder + entry->name;
}

bool FolderLookup::fileExists(std::string_view name)
{
    const auto found = find(name);
    // FileExists accepts only a regular file with at least one byte, so an empty file or a folder
    // gives false.
    return found && FileExists(*found);
}

}  // namespace kolv
