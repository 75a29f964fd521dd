#include "platform/wine_session.h"

#include "common/files.h"
#include "emulator/emulator_facts.h"
#include "emulator/emulator_program.h"
#include "qt_text/qt_text.h"
#include "wine/batch_runner_protocol.h"
#include "wine/drive_map.h"
#include "wine/windows_batch.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstdlib>

namespace kolv {
namespace {

// How long the batch runner kept as the server's holder gets to end when KolvFE ends.
constexpr int kKeeperEndMs = 2000;

// How long an answer of the kept batch runner may take beyond the time its work takes.
constexpr std::chrono::milliseconds kKeeperAnswerMs{1000};

// Wine's .NET and HTML engines, switched off while the prefix is made.
constexpr const char* kNoEngines = "mscoree,mshtml=";

std::optional<std::string> environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !*value)
        return std::nullopt;
    return std::string(value);
}

bool isExecutable(const std::string& path)
{
    const QFileInfo info(fileNameText(path));
    return info.isFile() && info.isExecutable();
}

// Wine's own messages go nowhere, and never into a pipe: Wine's service processes inherit
// its standard error and would hold a pipe open for as long as they run.
void quietOutput(QProcess& process)
{
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
}

// What the player is told, in the language in use; the commands and paths as they are.
QString shownProblem(const std::vector<wine::WineProblemParagraph>& paragraphs)
{
    QStringList shown;
    for (const wine::WineProblemParagraph& paragraph : paragraphs) {
        QString text = shownText(paragraph.text);
        if (!paragraph.argument.empty())
            text = text.arg(fileNameText(paragraph.argument));
        for (const std::string_view command : paragraph.commands)
            text += QStringLiteral("\n    ")
                    + QString::fromUtf8(command.data(), static_cast<qsizetype>(command.size()));
        shown << text;
    }
    return shown.join(QStringLiteral("\n\n"));
}

}  // namespace

WineSession::WineSession(wine::WineSettings settings, std::vector<std::string> batchRunners,
                         RunLog log)
    : m_settings(std::move(settings)),
      m_batchRunners(std::move(batchRunners)),
      m_log(std::move(log)),
      m_prefix(wine::prefixFor(m_settings, environmentValue))
{
}

WineSession::~WineSession()
{
    if (m_keeper && m_keeper->state() != QProcess::NotRunning) {
        // The end of its standard input is the keeper's signal to end.
        m_keeper->closeWriteChannel();
        if (!m_keeper->waitForFinished(kKeeperEndMs))
            m_keeper->kill();
        m_keeper->waitForFinished(kKeeperEndMs);
    }
    for (QProcess* process : {m_boot.get(), m_serverWait.get()}) {
        if (process && process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(kKeeperEndMs);
        }
    }
}

void WineSession::begin(const std::string& exePath)
{
    m_exePath = exePath;
    check();
}

void WineSession::check()
{
    m_setup = wine::wineSetupFor(wine::peMachineOfFile(m_exePath), m_settings, environmentValue,
                                 isExecutable);
    m_batchRunner.clear();
    for (const std::string& candidate : m_batchRunners) {
        if (QFileInfo(fileNameText(candidate)).isFile()) {
            m_batchRunner = candidate;
            break;
        }
    }
    const QString why = problem();
    logAnswer(why);
    if (!m_setup.useWine || !why.isEmpty()) {
        // Nothing to wait for: Play either needs no Wine or says why Wine cannot run it.
        setReady();
        return;
    }
    if (!m_prepared)
        prepare();
}

void WineSession::logAnswer(const QString& why)
{
    const QString answer =
        !m_setup.useWine ? QStringLiteral("Kolv.exe runs without Wine")
        : why.isEmpty()  ? QStringLiteral("Kolv.exe is a Windows program: it runs through Wine")
                         : why;
    if (answer == m_logged)
        return;
    m_logged = answer;
    m_log.line(fileNameBytes(answer));
}

void WineSession::prepare()
{
    m_prepared = true;
    m_ready = false;
    if (FileExists(m_setup.prefix + "/system.reg")) {
        startKeeper();
        return;
    }
    // Made without a display, Wine's "configuration is being updated" window has nowhere to
    // show. That Wine session must end before the keeper starts one with the display, or the
    // emulator's windows would stay without one too; without a server to wait for, the prefix
    // is made with the display.
    const auto server = wine::wineServerFor(m_setup.loader, environmentValue, isExecutable);
    m_boot = std::make_unique<QProcess>();
    quietOutput(*m_boot);
    m_boot->setProcessEnvironment(bootEnvironment(server.has_value()));
    m_boot->setProgram(fileNameText(m_setup.loader));
    m_boot->setArguments({QStringLiteral("wineboot"), QStringLiteral("--init")});
    connect(m_boot.get(), &QProcess::finished, this, [this, server] {
        if (server)
            waitForServerEnd(*server);
        else
            prepared();
    });
    connect(m_boot.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        m_preparing = false;
        Q_EMIT preparingChanged(false);
        setReady();
    });
    m_preparing = true;
    m_boot->start();
    Q_EMIT preparingChanged(true);
}

void WineSession::waitForServerEnd(const std::string& server)
{
    m_serverWait = std::make_unique<QProcess>();
    quietOutput(*m_serverWait);
    m_serverWait->setProcessEnvironment(environment());
    m_serverWait->setProgram(fileNameText(server));
    m_serverWait->setArguments({QStringLiteral("-w")});
    // Whether it waited or could not start, the keeper comes next.
    connect(m_serverWait.get(), &QProcess::finished, this, &WineSession::prepared);
    connect(m_serverWait.get(), &QProcess::errorOccurred, this,
            [this](QProcess::ProcessError error) {
                if (error == QProcess::FailedToStart)
                    prepared();
            });
    m_serverWait->start();
}

void WineSession::prepared()
{
    m_preparing = false;
    startKeeper();
    Q_EMIT preparingChanged(false);
}

QString WineSession::problem() const
{
    if (!m_setup.useWine)
        return {};
    if (!m_setup.problemParagraphs.empty())
        return shownProblem(m_setup.problemParagraphs);
    if (m_batchRunner.empty()) {
        QStringList places;
        for (const std::string& candidate : m_batchRunners)
            places << QStringLiteral("    ") + fileNameText(candidate);
        return tr("Kolv.exe is a Windows program, and KolvFE's Wine batch runner is missing. It "
                  "was looked for at:\n%1\n\nInstall the kolvfe package again; a KolvFE built "
                  "from its source needs the Debian package g++-mingw-w64-x86-64.")
            .arg(places.join(QLatin1Char('\n')));
    }
    return {};
}

QProcessEnvironment WineSession::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WINEPREFIX"), fileNameText(m_setup.prefix));
    environment.insert(QStringLiteral("WINEDEBUG"), fileNameText(m_setup.debug));
    return environment;
}

QProcessEnvironment WineSession::bootEnvironment(bool withoutDisplay) const
{
    QProcessEnvironment boot = environment();
    if (withoutDisplay) {
        boot.remove(QStringLiteral("DISPLAY"));
        boot.remove(QStringLiteral("WAYLAND_DISPLAY"));
    }
    // Without the .NET and HTML engines Wine asks no question about installing them; the
    // emulator needs neither. The player's own overrides come after ours and win.
    const QString own = boot.value(QStringLiteral("WINEDLLOVERRIDES"));
    boot.insert(QStringLiteral("WINEDLLOVERRIDES"),
                QLatin1String(kNoEngines) + (own.isEmpty() ? QString() : QLatin1Char(';') + own));
    return boot;
}

void WineSession::setReady()
{
    if (m_ready)
        return;
    m_ready = true;
    Q_EMIT becameReady();
}

void WineSession::startKeeper()
{
    m_keeper = std::make_unique<QProcess>();
    // Its standard input stays a pipe of ours: it ends when KolvFE ends, however it ends. Its
    // standard output says "ready" once it runs, then answers requests, never its end.
    m_keeper->setStandardErrorFile(QProcess::nullDevice());
    m_keeperOutput.clear();
    m_answers.clear();
    m_keeperStarted = false;
    connect(m_keeper.get(), &QProcess::readyReadStandardOutput, this, &WineSession::readKeeper);
    // A keeper that cannot start or ends early leaves each launch to start Wine itself.
    connect(m_keeper.get(), &QProcess::errorOccurred, this, [this] { setReady(); });
    connect(m_keeper.get(), &QProcess::finished, this, [this] { setReady(); });
    m_keeper->setProcessEnvironment(environment());
    m_keeper->setProgram(fileNameText(m_setup.loader));
    m_keeper->setArguments({fileNameText(m_batchRunner), QStringLiteral("--keep-alive")});
    m_keeper->start(QIODevice::ReadWrite);
}

PathForEmulator WineSession::pathFormFor(const std::string& appPath) const
{
    const auto setup = wine::wineSetupFor(wine::peMachineOfFile(emulatorProgramIn(appPath)),
                                          m_settings, environmentValue, isExecutable);
    if (!setup.useWine)
        return {};
    return wine::windowsPathForm(
        wine::DriveMap(m_prefix),
        wine::ansiCodePageForLocale(wine::localeFromEnvironment(environmentValue)));
}

std::optional<std::string> WineSession::linuxPathOf(std::string_view windowsPath) const
{
    return wine::DriveMap(m_prefix).toLinux(windowsPath);
}

StartOutcome WineSession::start(const LaunchPlan& plan, bool collectOutput)
{
    m_keeperStarted = false;
    const wine::DriveMap drives(m_setup.prefix);
    const int codePage = wine::ansiCodePageForLocale(wine::localeFromEnvironment(environmentValue));
    const wine::WindowsBatch batch = wine::windowsBatch(plan, drives, codePage);
    StartOutcome outcome;
    if (!batch.error.empty()) {
        // The batch line of Linux paths would mislead: no line is better than a wrong one.
        removeFile(plan.batchPath);
        if (collectOutput)
            writeFileAtomic(plan.outputPath, batch.error);
        outcome.error = fileNameText(batch.error);
        return outcome;
    }
    if (!collectOutput || !writeFileAtomic(plan.batchPath, batch.bytes)) {
        // Without a batch file the emulator is started directly, its output not collected.
        outcome.started = startDirectly(plan, drives);
        return outcome;
    }
    // The kept batch runner starts it at once; without one, a batch runner of its own.
    m_keeperStarted = askKeeper(plan, drives, codePage);
    if (m_keeperStarted) {
        outcome.started = true;
        return outcome;
    }
    QProcess process;
    quietOutput(process);
    process.setProcessEnvironment(environment());
    process.setProgram(fileNameText(m_setup.loader));
    process.setArguments(
        {fileNameText(m_batchRunner), fileNameText(std::string(files::BatchFile))});
    process.setWorkingDirectory(fileNameText(plan.workingFolder));
    outcome.started = process.startDetached();
    if (!outcome.started) {
        outcome.error = process.errorString();
        writeFileAtomic(plan.outputPath, "ERROR: cannot start Wine (" + m_setup.loader
                                             + "): " + outcome.error.toStdString() + "\r\n");
    }
    return outcome;
}

bool WineSession::askKeeper(const LaunchPlan& plan, const wine::DriveMap& drives, int codePage)
{
    if (!m_ready || !m_keeper || m_keeper->state() != QProcess::Running)
        return false;
    const wine::WindowsPath folder =
        wine::windowsPathInCodePage(drives, plan.workingFolder, codePage);
    if (!folder.problem.empty())
        return false;
    const QByteArray request =
        QByteArray::fromStdString(std::string(wine::batchrun::Run) + folder.bytes) + '\n';
    if (m_keeper->write(request) != request.size())
        return false;
    // Out now, not on the next turn of the event loop.
    m_keeper->waitForBytesWritten(kKeeperEndMs);
    return true;
}

void WineSession::readKeeper()
{
    m_keeperOutput += m_keeper->readAllStandardOutput();
    for (auto end = m_keeperOutput.indexOf('\n'); end >= 0; end = m_keeperOutput.indexOf('\n')) {
        std::string line = m_keeperOutput.left(end).trimmed().toStdString();
        m_keeperOutput.remove(0, end + 1);
        if (line == wine::batchrun::Ready)
            setReady();
        else
            m_answers.push_back(std::move(line));
    }
}

std::optional<std::string> WineSession::keeperAnswer(const std::string& request,
                                                     std::chrono::milliseconds timeout)
{
    if (!m_keeper || m_keeper->state() != QProcess::Running)
        return std::nullopt;
    m_answers.clear();  // a late answer to an earlier request is no answer to this one
    const QByteArray line = QByteArray::fromStdString(request) + '\n';
    if (m_keeper->write(line) != line.size())
        return std::nullopt;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + timeout;
    while (m_answers.empty()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // The answer is read by readKeeper, which waiting for it runs.
        if (left.count() <= 0 || !m_keeper->waitForReadyRead(static_cast<int>(left.count())))
            break;
    }
    if (m_answers.empty())
        return std::nullopt;
    std::string answer = std::move(m_answers.front());
    m_answers.pop_front();
    return answer;
}

bool WineSession::emulatorRunning()
{
    if (!m_keeperStarted)
        return false;
    return keeperAnswer(std::string(wine::batchrun::Status), kKeeperAnswerMs)
           == std::string(wine::batchrun::Running);
}

EmulatorEnd WineSession::stopEmulator()
{
    namespace protocol = wine::batchrun;
    if (!m_keeperStarted)
        return EmulatorEnd::AlreadyEnded;
    // The batch runner waits up to a second for the process to be gone.
    const auto answer = keeperAnswer(std::string(protocol::Stop), 2 * kKeeperAnswerMs);
    if (answer == std::string(protocol::StoppedTerminated))
        return EmulatorEnd::Terminated;
    if (answer == std::string(protocol::StoppedAlready))
        return EmulatorEnd::AlreadyEnded;
    return EmulatorEnd::NotEnded;
}

bool WineSession::startDirectly(const LaunchPlan& plan, const wine::DriveMap& drives)
{
    // Wine quotes each argument again, so this is a fallback, not the batch line's exact text.
    QStringList arguments{fileNameText(plan.exePath), fileNameText(plan.gameNumber)};
    const auto option = [&](std::string_view name, const std::optional<std::string>& path) {
        if (const auto windows = path ? drives.toWindows(*path) : std::nullopt)
            arguments << fileNameText(std::string(name) + *windows);
    };
    option(options::CoreFile, plan.coreFile);
    option(options::RendererFile, plan.rendererFile);
    return startThroughWine(arguments, plan.workingFolder);
}

bool WineSession::startProgram(const std::string& path, const std::string& folder)
{
    return startThroughWine({fileNameText(path)}, folder);
}

bool WineSession::startThroughWine(const QStringList& arguments, const std::string& folder)
{
    QProcess process;
    quietOutput(process);
    process.setProcessEnvironment(environment());
    process.setProgram(fileNameText(m_setup.loader));
    process.setArguments(arguments);
    process.setWorkingDirectory(fileNameText(folder));
    return process.startDetached();
}

}  // namespace kolv
