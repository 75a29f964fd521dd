/*
 * Tells emulator versions and renderer kinds apart by file length, and uses the modification time
 * to split the one length two versions share. It also reports which plug-ins and helper programs
 * are in the emulator folder. versionFor holds the length rule that detectVersion applies to a
 * real file.
 */
#include "emulator/detection.h"

#include "common/files.h"
#include "emulator/emulator_facts.h"

#include <algorithm>
#include <tuple>

namespace kolv {
namespace {

// Ties the fields from year down to second, so tuple comparison orders times field by field;
// weekday, day of year and the daylight flag take no part.
auto fields(const std::tm& t)
{
    return std::tie(t.tm_year, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

// Builds of 1.0 and 1.01 have the same length; 1.01 was released after this moment.
const std::tm kRelease101Threshold = [] {
    // Value-initialised, so the seconds and every field not set below are zero.
    std::tm moment{};
    moment.tm_year = 2004 - 1900;
    moment.tm_mon = 9;  // October
    moment.tm_mday = 24;
    moment.tm_hour = 7;
    moment.tm_min = 19;
    return moment;
}();

}  // namespace

bool isEarlier(const std::tm& a, const std::tm& b)
{
    // Equal times give false, so the ordering is strict.
    return fields(a) < fields(b);
}

std::string versionFor(std::uintmax_t length, const std::optional<std::tm>& modified)
{
    if (length == kLengthV05)
        return std::string(versions::V05);
    if (length == kLengthV102)
        return std::string(versions::V102);
    if (length == kLengthV10x)
        return std::string(modified && isEarlier(kRelease101Threshold, *modified) ? versions::V101
                                                                                  : versions::V10);
    return std::string(versions::V09);
}

std::string detectVersion(const std::string& exePath)
{
    // A missing program reads as 0.9 without being measured.
    if (!FileExists(exePath))
        return std::string(versions::V09);
    return versionFor(*fileLength(exePath), modificationTimeLocal(exePath));
}

bool IsGlideRenderer(const std::string& path)
{
    const auto length = fileLength(path);
    // An unreadable length gives false; otherwise the length must match one of the listed Glide
    // lengths.
    return length
           && std::find(kGlideRendererLengths.begin(), kGlideRendererLengths.end(), *length)
                  != kGlideRendererLengths.end();
}

bool IsOglRenderer(const std::string& path)
{
    // An optional compared with a value is false when no length was read.
    return fileLength(path) == kOglRendererLength;
}

std::optional<std::tm> controllerPluginDate(const std::string& appPath)
{
    const std::string path = appPath + std::string(files::ControllerPlugin);
    // Presence is judged by whether a length can be read, yet the date may still come back empty.
    if (!fileLength(path))
        return std::nullopt;
    return modificationTimeLocal(path);
}

bool kailleraClientPresent(const std::string& appPath)
{
    return FileExists(appPath + std::string(files::KailleraClient));
}

bool trainerOffered(const std::string& appPath, std::string_view kolvVer)
{
    // Only the exact text "0.9" qualifies, so no 1.0-family version offers the trainer.
    return kolvVer == versions::V09 && FileExists(appPath + std::string(files::Trainer));
}

}  // namespace kolv
