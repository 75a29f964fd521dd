#pragma once
// The emulator under Wine: chosen when KolvFE starts, with the prefix made ready in the
// background and a batch runner of ours kept running in it while KolvFE runs, so that Wine's
// server stays up and every launch reaches the emulator in a fraction of a second. Launches
// write KolvFE.bat in its Windows form and start it through the batch runner.

#include "common/run_log.h"
#include "config/emulator_path.h"
#include "launch/emulator_end.h"
#include "platform/emulator_process.h"
#include "wine/drive_map.h"
#include "wine/wine_setup.h"

#include <QByteArray>
#include <QObject>
#include <QProcessEnvironment>
#include <QStringList>

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QProcess;

namespace kolv {

class WineSession final : public QObject {
    Q_OBJECT
public:
    // batchRunners: where kolvfe-batchrun.exe may lie, the first found is used. What the
    // session finds out about Wine goes into the log.
    WineSession(wine::WineSettings settings, std::vector<std::string> batchRunners, RunLog log);
    ~WineSession() override;

    WineSession(const WineSession&) = delete;
    WineSession& operator=(const WineSession&) = delete;

    // Looks at the emulator at start-up and check()s. Returns at once.
    void begin(const std::string& exePath);
    // Works out again whether Wine can run the emulator (Wine found, the 32-bit loader for a
    // 32-bit program, the batch runner present), so that Wine installed while KolvFE runs is
    // found at the next Play; the log gets the answer whenever it changes. Once Wine can run
    // it, starts getting the prefix ready and the server running, once. Returns at once.
    void check();

    bool usesWine() const { return m_setup.useWine; }
    // Why Wine cannot run the emulator, for the player; empty when it can (or is not needed).
    QString problem() const;
    // True while the prefix is being created.
    bool preparing() const { return m_preparing; }
    // True once Wine's server runs in the prefix (or getting it running has failed), so that a
    // launch reaches the emulator well within the two-second check.
    bool ready() const { return m_ready; }

    // Writes KolvFE.bat in its Windows form and starts it through the batch runner. With
    // collectOutput the emulator's output goes into output.txt; a path without a Windows form
    // leaves an "ERROR" line there instead and starts nothing.
    StartOutcome start(const LaunchPlan& plan, bool collectOutput);
    // The Linux path of a Windows one through the prefix's drives; the prefix is known from
    // the settings and the environment before begin().
    std::optional<std::string> linuxPathOf(std::string_view windowsPath) const;

    // How the emulator in appPath names our paths: their Windows form when it runs under Wine
    // (decided from its Kolv.exe now, as begin() will decide), else as they are.
    PathForEmulator pathFormFor(const std::string& appPath) const;

    // A Windows program started through Wine without arguments, in folder (the trainer).
    bool startProgram(const std::string& path, const std::string& folder);

    // The emulator that the kept batch runner started last (the usual launch), asked of the
    // batch runner, which holds its process: whether it still runs, and ending it (its Windows
    // process terminated at once). The batch runner and the Wine server go on running. An
    // emulator started any other way is not known here.
    bool emulatorRunning();
    EmulatorEnd stopEmulator();

Q_SIGNALS:
    void preparingChanged(bool preparing);
    void becameReady();

private:
    void logAnswer(const QString& why);
    void prepare();
    void waitForServerEnd(const std::string& server);
    void prepared();
    void startKeeper();
    void setReady();
    bool askKeeper(const LaunchPlan& plan, const wine::DriveMap& drives, int codePage);
    void readKeeper();
    // Sends a request that has an answer and waits at most timeout for it.
    std::optional<std::string> keeperAnswer(const std::string& request,
                                            std::chrono::milliseconds timeout);
    bool startDirectly(const LaunchPlan& plan, const wine::DriveMap& drives);
    bool startThroughWine(const QStringList& arguments, const std::string& folder);
    QProcessEnvironment environment() const;
    QProcessEnvironment bootEnvironment(bool withoutDisplay) const;

    wine::WineSettings m_settings;
    std::vector<std::string> m_batchRunners;
    RunLog m_log;
    std::string m_prefix;
    std::string m_exePath;
    wine::WineSetup m_setup;
    std::string m_batchRunner;  // the one found at the last check; empty: none
    QString m_logged;           // the answer the log holds
    bool m_prepared = false;    // the prefix and the server have been asked for
    bool m_preparing = false;
    bool m_ready = false;
    std::unique_ptr<QProcess> m_boot;
    std::unique_ptr<QProcess> m_serverWait;
    std::unique_ptr<QProcess> m_keeper;
    QByteArray m_keeperOutput;          // what the keeper said, up to an unfinished line
    std::deque<std::string> m_answers;  // its answers not yet taken
    bool m_keeperStarted = false;       // the keeper started the emulator last
};

}  // namespace kolv
