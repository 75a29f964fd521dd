#include "demo_plan.h"

#include "emulator/emulator_facts.h"
#include "standin_run.h"

#include <algorithm>
#include <array>

namespace kolv::demo {
namespace {

constexpr std::array<std::string_view, 5> kVersions = {versions::V05, versions::V09, versions::V10,
                                                       versions::V101, versions::V102};

// A length that is neither the OpenGL nor a Glide length.
constexpr std::uintmax_t kD3dPluginLength = 180224;

std::tm localMoment(int year, int month, int day, int hour)
{
    std::tm moment{};
    moment.tm_year = year - 1900;
    moment.tm_mon = month - 1;
    moment.tm_mday = day;
    moment.tm_hour = hour;
    moment.tm_isdst = -1;
    return moment;
}

constexpr std::string_view kZipEndRecord{"PK\x05\x06\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22};

// The user game list: one game beyond the version's catalogue (the emulator refuses it, which
// shows the front end's error message) and a second line for the catalogue's first game.
std::string gameListText(std::string_view version, std::string_view firstGame)
{
    return std::to_string(standin::catalogueSize(version) + 1) + " Demo Extra Game|demoxtra\r\n"
           + "1 " + std::string(firstGame) + "\r\n";
}

// The catalogue of 0.5 and 0.9 spells some romsets in capitals; the archives follow it.
// TGM.zip stands for TGMJ, whose name ends in "J".
DemoGames earlyGames(std::string_view version)
{
    return {
        {"SFEXJ", "KIKAIOH", "souledge", "tekken", "sr2", "TGM", "demoxtra"},
        {{"SFEXJ", 3},
         {"KIKAIOH", 1},
         {"souledge", 1},
         {"souledgc", 1},
         {"tekken", 3},
         {"TGMJ", 1},
         {"demoxtra", 1}},
        gameListText(version, "Street Fighter EX (gamelist copy)|SFEXJ"),
    };
}

// sfex.zip stands for sfexj as well.
DemoGames laterGames(std::string_view version)
{
    return {
        {"starglad", "sfex", "kikaioh", "souledge", "tekken", "strider2", "mrdrillr", "demoxtra"},
        {{"starglad", 1},
         {"sfex", 3},
         {"kikaioh", 1},
         {"souledge", 1},
         {"tekken", 3},
         {"hvnsgate", 1},
         {"demoxtra", 1}},
        gameListText(version, "Star Gladiator (gamelist copy)|starglad"),
    };
}

}  // namespace

bool isDemoVersion(std::string_view version)
{
    return std::find(kVersions.begin(), kVersions.end(), version) != kVersions.end();
}

std::uintmax_t emulatorLength(std::string_view version, std::uintmax_t standinLength)
{
    if (version == versions::V05)
        return kLengthV05;
    if (version == versions::V102)
        return kLengthV102;
    if (version == versions::V10 || version == versions::V101)
        return kLengthV10x;
    const bool taken =
        standinLength == kLengthV05 || standinLength == kLengthV102 || standinLength == kLengthV10x;
    return taken ? standinLength + 1 : standinLength;
}

std::optional<std::tm> emulatorModified(std::string_view version)
{
    if (version == versions::V10)
        return localMoment(2004, 8, 1, 12);
    if (version == versions::V101)
        return localMoment(2004, 12, 1, 12);
    return std::nullopt;
}

std::vector<PluginFile> pluginFiles()
{
    return {
        {files::D3dPlugin, kD3dPluginLength},
        {files::OglPlugin, kOglRendererLength},
        {files::GlidePlugin, kGlideRendererLengths.front()},
        {files::Renderer, kD3dPluginLength},
    };
}

std::tm controllerModified()
{
    return localMoment(2003, 3, 1, 12);
}

DemoGames demoGames(std::string_view version)
{
    if (version == versions::V05 || version == versions::V09)
        return earlyGames(version);
    return laterGames(version);
}

std::string_view emptyZipArchive()
{
    return kZipEndRecord;
}

}  // namespace kolv::demo
