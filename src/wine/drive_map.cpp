/*
 * Builds the drive table once from the prefix's dosdevices links, then converts paths both ways
 * without changing it. toWindows walks up a normalised Linux path, comparing each ancestor with
 * the drive folders by file identity. toLinux starts from the drive's folder, works out "." and
 * ".." itself, and matches the names without regard to letter case.
 */
#include "wine/drive_map.h"

#include "common/case_insensitive.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace kolv::wine {
namespace fs = std::filesystem;
namespace {

// ASCII letters only, whatever the locale.
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char lowerLetter(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameFolder(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    // A missing or unreadable path counts as a different folder instead of throwing.
    return fs::equivalent(a, b, error) && !error;
}

// The names of path below its root, in order.
std::vector<std::string> namesOf(const fs::path& path)
{
    std::vector<std::string> names;
    // relative_path drops the root; a trailing slash gives an empty last part, skipped here.
    for (const auto& part : path.relative_path()) {
        if (!part.empty())
            names.push_back(part.string());
    }
    return names;
}

// The names of a Windows path after "X:", split at '\\' and '/'; "." dropped and ".." taking
// the name before it away, never above the drive's folder.
std::vector<std::string> windowsNames(std::string_view rest)
{
    std::vector<std::string> names;
    std::string name;
    const auto take = [&names](std::string&& n) {
        // A ".." at the top is dropped, so "C:\..\x" stays on C: with the names {x}.
        if (n == "..") {
            if (!names.empty())
                names.pop_back();
        } else if (!n.empty() && n != ".") {
            names.push_back(std::move(n));
        }
    };
    for (const char c : rest) {
        if (c == '\\' || c == '/') {
            take(std::move(name));
            name.clear();
        } else {
            name += c;
        }
    }
    take(std::move(name));
    return names;
}

}  // namespace

bool isWindowsPath(std::string_view path)
{
    // "C:" alone is accepted too.
    return path.size() >= 2 && isLetter(path[0]) && path[1] == ':'
           && (path.size() == 2 || path[2] == '\\' || path[2] == '/');
}

DriveMap::DriveMap(const std::string& prefix)
{
    const fs::path devices = fs::path(prefix) / "dosdevices";
    std::error_code error;
    if (!fs::exists(devices, error)) {
        // The drives a new prefix gets, so paths can be mapped before Wine has made the prefix.
        m_drives = {{'c', (fs::path(prefix) / "drive_c").lexically_normal().string()}, {'z', "/"}};
        return;
    }
    // A read error ends the loop, keeping the drives read so far.
    for (fs::directory_iterator it(devices, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Only entries named like "d:"; any other name is skipped.
        if (name.size() != 2 || !isLetter(name[0]) || name[1] != ':')
            continue;
        std::error_code linkError;
        const fs::path target = fs::read_symlink(it->path(), linkError);
        if (linkError)
            continue;
        // A relative target is taken from dosdevices: "../drive_c" becomes prefix/drive_c once
        // normalised.
        const fs::path folder = target.is_absolute() ? target : devices / target;
        m_drives.push_back({lowerLetter(name[0]), folder.lexically_normal().string()});
    }
    // Sorted so that find_if meets the lowest letter first when drives share a folder.
    std::sort(m_drives.begin(), m_drives.end(),
              [](const Drive& a, const Drive& b) { return a.letter < b.letter; });
}

std::optional<std::string> DriveMap::toWindows(const std::string& linuxPath) const
{
    if (linuxPath.empty() || linuxPath.front() != '/')
        return std::nullopt;
    const bool folderForm = linuxPath.back() == '/';
    const std::vector<std::string> names = namesOf(fs::path(linuxPath).lexically_normal());
    // From the path itself up to the root: the deepest drive folder wins.
    for (std::size_t depth = names.size() + 1; depth-- > 0;) {
        fs::path ancestor("/");
        for (std::size_t i = 0; i < depth; ++i)
            ancestor /= names[i];
        const auto drive = std::find_if(m_drives.begin(), m_drives.end(), [&](const Drive& d) {
            return sameFolder(ancestor, d.folder);
        });
        if (drive == m_drives.end())
            continue;
        // The stored letter is lower case; Windows forms use upper case.
        std::string windows{static_cast<char>(drive->letter - 'a' + 'A'), ':'};
        for (std::size_t i = depth; i < names.size(); ++i)
            windows += '\\' + names[i];
        // The drive folder itself gets a trailing backslash, so "/" becomes "Z:\".
        if (folderForm || depth == names.size())
            windows += '\\';
        return windows;
    }
    return std::nullopt;
}

std::optional<std::string> DriveMap::toLinux(std::string_view windowsPath) const
{
    if (!isWindowsPath(windowsPath))
        return std::nullopt;
    const char letter = lowerLetter(windowsPath[0]);
    const auto drive = std::find_if(m_drives.begin(), m_drives.end(),
                                    [letter](const Drive& d) { return d.letter == letter; });
    if (drive == m_drives.end())
        return std::nullopt;
    std::string linuxPath = drive->folder;
    for (const auto& name : windowsNames(windowsPath.substr(2))) {
        // Avoids a double slash when the drive folder is "/".
        if (linuxPath.back() != '/')
            linuxPath += '/';
        linuxPath += name;
    }
    const char last = windowsPath.back();
    // "C:" alone or a trailing separator gives a trailing '/'.
    if ((last == '\\' || last == '/' || last == ':') && linuxPath.back() != '/')
        linuxPath += '/';
    // The case-insensitive lookup decides the result, giving nothing when a name does not exist.
    return findPathIgnoringCase(linuxPath);
}

}  // namespace kolv::wine
