#include "demo_folder.h"

#include "common/files.h"
#include "demo_pictures.h"
#include "demo_plan.h"
#include "emulator/detection.h"
#include "emulator/emulator_facts.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>

namespace kolv::demo {
namespace {

namespace fs = std::filesystem;

constexpr int kStripTimeoutMs = 60000;
// The controller plug-in file is padded with zero bytes to this length.
constexpr std::uintmax_t kControllerPluginLength = 65536;
constexpr std::string_view kStripTemporary = ".kolv-demo-strip.tmp";

QString local8(const std::string& path)
{
    return QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size()));
}

// A readable first line, then zero bytes up to the length; a length shorter than that line cuts
// the line off.
std::string pluginBytes(std::string_view name, std::uintmax_t length)
{
    std::string bytes = "Kolv demo plug-in " + std::string(name) + "\n";
    bytes.resize(static_cast<std::size_t>(length), '\0');
    return bytes;
}

// mktime reads the moment as local time and returns -1 when it cannot represent it.
bool setModified(const std::string& path, std::tm moment)
{
    const std::time_t seconds = std::mktime(&moment);
    if (seconds == static_cast<std::time_t>(-1))
        return false;
    std::error_code error;
    fs::last_write_time(
        path, std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(seconds)),
        error);
    return !error;
}

class FolderMaker {
public:
    explicit FolderMaker(const DemoRequest& request)
        : m_request(request), m_root(withTrailingSlash(request.folder))
    {
    }

    DemoOutcome make()
    {
        // checkVersion comes last because detection reads the finished Kolv.exe, with its length
        // and date already set.
        const bool made = makeRoot() && makeEmulator() && makePlugins() && makeGames()
                          && makeFolder("cfg/") && checkVersion();
        if (made)
            note("cfg/: empty");
        return {made, m_lines, m_problem};
    }

private:
    bool fail(std::string problem)
    {
        m_problem = std::move(problem);
        return false;
    }

    void note(std::string line) { m_lines.push_back(std::move(line)); }

    bool makeRoot()
    {
        std::error_code error;
        fs::create_directories(m_root, error);
        // The error from create_directories is not looked at; the folder test decides, so a folder
        // that already exists passes.
        if (!fs::is_directory(m_root, error))
            return fail("cannot make the folder " + m_root);
        return true;
    }

    // A folder below the root that is a real folder, not a link leading elsewhere.
    bool makeFolder(const std::string& relative)
    {
        const std::string path = m_root + relative;
        // Without its final '/' the name is the link itself, not the folder it leads to.
        const fs::path entry = fs::path(path).parent_path();
        std::error_code error;
        const auto status = fs::symlink_status(entry, error);
        // symlink_status does not follow links, so a link leading to a folder is refused as well;
        // a name that does not exist goes on to be made.
        if (fs::exists(status) && !fs::is_directory(status))
            return fail(path + " exists and is not a folder of its own");
        // An existing folder is not an error here, so a second run over the same folder passes.
        fs::create_directory(entry, error);
        return !error || fail("cannot make the folder " + path);
    }

    // A demo never writes outside its folder: a link in a file's place is removed first (the
    // program's own writes go through links, as an editor's do; the demo maker's must not).
    bool writeFile(const std::string& relative, std::string_view bytes)
    {
        std::error_code error;
        if (fs::is_symlink(fs::symlink_status(m_root + relative, error)))
            removeFile(m_root + relative);
        return writeFileAtomic(m_root + relative, bytes)
               || fail("cannot write " + m_root + relative);
    }

    // The stand-in's bytes, stripped of symbols when they are longer than the version allows.
    bool standinBytes(std::string& bytes, bool& stripped)
    {
        bytes = ReadWholeFile(m_request.standin);
        if (bytes.empty())
            return fail("cannot read the stand-in " + m_request.standin);
        stripped = false;
        if (bytes.size() <= emulatorLength(m_request.version, bytes.size()))
            return true;
        // In a folder of its own: strip is handed its paths as text, and the demo folder's name
        // may hold bytes that are no text.
        const QTemporaryDir scratch;
        // The scratch folder, and strip's output with it, is removed when scratch goes out of
        // scope, after the bytes have been read.
        const std::string temporary =
            scratch.path().toLocal8Bit().toStdString() + "/" + std::string(kStripTemporary);
        const int status =
            QProcess::execute(QStringLiteral("strip"),
                              {QStringLiteral("-o"), local8(temporary), local8(m_request.standin)});
        bytes = ReadWholeFile(temporary);
        // QProcess::execute returns -2 when strip cannot start and -1 when it crashes; any status
        // other than 0, and an empty output, count as failure.
        if (status != 0 || bytes.empty())
            return fail("the stand-in " + m_request.standin + " is longer than version "
                        + m_request.version + " allows and 'strip' could not shorten it");
        stripped = true;
        return true;
    }

    bool makeEmulator()
    {
        std::string bytes;
        bool stripped = false;
        if (!standinBytes(bytes, stripped))
            return false;
        // Worked out again from the size after any stripping.
        const std::uintmax_t length = emulatorLength(m_request.version, bytes.size());
        if (bytes.size() > length)
            return fail("the stand-in is " + std::to_string(bytes.size())
                        + " bytes even when stripped, but Kolv.exe of version " + m_request.version
                        + " must be " + std::to_string(length)
                        + " bytes; build kolv-standin smaller (for instance without sanitizers)");
        bytes.resize(static_cast<std::size_t>(length), '\0');
        const std::string name(files::Emulator);
        if (!writeFile(name, bytes))
            return false;
        std::error_code error;
        // The execute bits are added to the existing permissions, so read and write stay as they
        // were.
        fs::permissions(m_root + name,
                        fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                        fs::perm_options::add, error);
        if (error)
            return fail("cannot make " + m_root + name + " executable");
        // Only versions with a known moment get a date, and a failure to set it stops the build.
        if (const auto moment = emulatorModified(m_request.version);
            moment && !setModified(m_root + name, *moment))
            return fail("cannot set the date of " + m_root + name);
        note(name + ": " + std::to_string(length) + " bytes, version " + m_request.version + " ("
             + (stripped ? "stripped copy of " : "copy of ") + m_request.standin + ")");
        return true;
    }

    bool makePlugins()
    {
        for (const PluginFile& plugin : pluginFiles()) {
            // The renderer's file carries the D3D plug-in's name in its first line instead of its
            // own.
            const std::string_view identity =
                plugin.name == files::Renderer ? files::D3dPlugin : plugin.name;
            if (!writeFile(std::string(plugin.name), pluginBytes(identity, plugin.length)))
                return false;
            note(std::string(plugin.name) + ": " + std::to_string(plugin.length) + " bytes");
        }
        const std::string controller(files::ControllerPlugin);
        if (!writeFile(controller, pluginBytes(controller, kControllerPluginLength)))
            return false;
        if (!setModified(m_root + controller, controllerModified()))
            return fail("cannot set the date of " + m_root + controller);
        note(controller + ": dated 2003-03-01");
        const std::string client(files::KailleraClient);
        if (!writeFile(client, "Kolv demo network-play client\n"))
            return false;
        note(client);
        return true;
    }

    bool makeShot(const std::string& relative, const std::string& name, int index, int count)
    {
        const QByteArray jpeg =
            jpegBytes(drawScreenshot(QString::fromStdString(name), index, count));
        // An empty result means the encoding failed.
        if (jpeg.isEmpty())
            return fail("cannot encode a JPEG picture (is Qt's JPEG plug-in installed?)");
        return writeFile(relative,
                         std::string_view(jpeg.constData(), static_cast<std::size_t>(jpeg.size())));
    }

    bool makeShots(const DemoShots& shots)
    {
        // One picture is the single file shots/NAME.jpg; three pictures go into shots/NAME/ as
        // NAME-1.jpg to NAME-3.jpg.
        if (shots.pictures == 1)
            return makeShot("shots/" + shots.name + ".jpg", shots.name, 1, 1);
        const std::string folder = "shots/" + shots.name + "/";
        if (!makeFolder(folder))
            return false;
        for (int index = 1; index <= shots.pictures; ++index) {
            if (!makeShot(folder + shots.name + "-" + std::to_string(index) + ".jpg", shots.name,
                          index, shots.pictures))
                return false;
        }
        return true;
    }

    bool makeGames()
    {
        const DemoGames games = demoGames(m_request.version);
        if (!makeFolder("roms/"))
            return false;
        for (const std::string& archive : games.archives) {
            if (!writeFile("roms/" + archive + ".zip", emptyZipArchive()))
                return false;
        }
        note("roms/: " + std::to_string(games.archives.size()) + " archives");
        if (!makeFolder("shots/"))
            return false;
        for (const DemoShots& shots : games.shots) {
            if (!makeShots(shots))
                return false;
        }
        note("shots/: pictures for " + std::to_string(games.shots.size()) + " games");
        if (!writeFile(std::string(files::GameList), games.gameList))
            return false;
        note(std::string(files::GameList));
        return true;
    }

    // The front end must see the version asked for; a file system that cannot keep the date
    // would make a 1.0 folder look like 1.01 or the other way round.
    bool checkVersion()
    {
        // Detection reads the written file, so a date or a length the file system did not keep
        // shows up here.
        const std::string found = detectVersion(m_root + std::string(files::Emulator));
        if (found != m_request.version)
            return fail("Kolv.exe was made for version " + m_request.version
                        + " but is detected as " + found);
        return true;
    }

    const DemoRequest& m_request;
    std::string m_root;
    std::vector<std::string> m_lines;
    std::string m_problem;
};

}  // namespace

// Each call uses a fresh maker, so lines and problems never carry over from an earlier folder.
DemoOutcome makeDemoFolder(const DemoRequest& request)
{
    return FolderMaker(request).make();
}

}  // namespace kolv::demo
