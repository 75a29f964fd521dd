#pragma once
// Linux paths and the Windows paths a program under Wine sees for them, worked out from the
// prefix's dosdevices folder without starting any Wine process. Each "x:" link there is a drive.
// To Windows: the deepest folder of the path that is a drive's folder (the same device and
// inode; the lowest letter when several drives share it), then the rest with backslashes.
// Back: the drive's link, then each name matched without regard to letter case.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolv::wine {

class DriveMap {
public:
    // Reads prefix + "/dosdevices" once. A prefix not made yet gets the drives Wine gives
    // every new prefix: C: its drive_c folder, Z: the root.
    explicit DriveMap(const std::string& prefix);

    // The Windows form of an absolute Linux path; a final '/' gives a final '\'. Nothing when
    // no drive holds it. Names are kept as they are (bytes); whether the emulator's code page
    // can hold them is checked where the path is written (code_page.h).
    std::optional<std::string> toWindows(const std::string& linuxPath) const;

    // The Linux path of a Windows one ("C:\EMU\roms\" or "c:/emu/roms"); nothing when the
    // drive is not mapped or a name along the way does not exist. A final separator is kept
    // as a final '/'.
    std::optional<std::string> toLinux(std::string_view windowsPath) const;

    bool empty() const { return m_drives.empty(); }

private:
    struct Drive {
        char letter;         // lower case
        std::string folder;  // the link's target, absolute
    };
    std::vector<Drive> m_drives;  // by letter
};

// True for "C:\..." and "c:/..." (a drive letter, a colon and a separator or nothing).
bool isWindowsPath(std::string_view path);

}  // namespace kolv::wine
