#include "platform/emulator_process.h"

#include "common/files.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

namespace kolv {
namespace {

QString fromBytes(const std::string& bytes)
{
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

}  // namespace

StartOutcome startEmulator(const LaunchPlan& plan, bool collectOutput)
{
    QProcess process;
    process.setProgram(fromBytes(plan.exePath));
    QStringList arguments;
    for (const auto& argument : plan.arguments)
        arguments << fromBytes(argument);
    process.setArguments(arguments);
    process.setWorkingDirectory(fromBytes(plan.workingFolder));
    process.setStandardInputFile(QProcess::nullDevice());
    if (collectOutput)
        process.setStandardOutputFile(fromBytes(plan.outputPath), QIODevice::Truncate);
    else
        process.setStandardOutputFile(QProcess::nullDevice());

    StartOutcome outcome;
    outcome.started = process.startDetached();
    if (!outcome.started) {
        outcome.error = process.errorString();
        if (collectOutput) {
            const std::string line = "ERROR: cannot start " + plan.exePath + ": "
                                     + outcome.error.toStdString() + "\r\n";
            writeFileAtomic(plan.outputPath, line);
        }
    }
    return outcome;
}

}  // namespace kolv
