#pragma once
// What a demo emulator folder holds for each emulator version: the length and date that make
// the front end recognise the version, the plug-in files, the ROM archives, the screenshots
// and the user game list. Data only; the folder is made by demo_folder.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolv::demo {

bool isDemoVersion(std::string_view version);

// The length Kolv.exe must have for the version, given the length of the stand-in it is made
// from: the version's own length, or for "0.9" (which every other length means) the stand-in's
// length, one byte longer when that happens to be a length of another version.
std::uintmax_t emulatorLength(std::string_view version, std::uintmax_t standinLength);

// The local modification time that tells "1.0" from "1.01" (same length); nothing for the
// versions whose length alone decides.
std::optional<std::tm> emulatorModified(std::string_view version);

struct PluginFile {
    std::string_view name;
    std::uintmax_t length;
};

// The renderer plug-ins with lengths that the front end recognises where it should (OpenGL,
// Glide) and that identify nothing for Direct3D; renderer.klv is a copy of the Direct3D one.
std::vector<PluginFile> pluginFiles();

// The controller plug-in's modification time: after both of its date limits, so the front end
// writes the sectioned controller file with the DirectX choice.
std::tm controllerModified();

struct DemoShots {
    std::string name;  // romset, or the name the front end uses in place of it
    int pictures;      // 1: shots/name.jpg; more: a folder shots/name/ with that many pictures
};

struct DemoGames {
    std::vector<std::string> archives;  // romset names; each becomes roms/name.zip
    std::vector<DemoShots> shots;
    std::string gameList;  // the text of gamelist.txt
};

DemoGames demoGames(std::string_view version);

// The smallest valid ZIP archive: an archive with no entries.
std::string_view emptyZipArchive();

}  // namespace kolv::demo
