#include "platform/emulator_process.h"
#include "qt_text/qt_text.h"

#include "common/files.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

namespace kolv {
namespace {

}  // namespace

StartOutcome startEmulator(const LaunchPlan& plan, bool collectOutput)
{
    QProcess process;
    process.setProgram(fileNameText(plan.exePath));
    QStringList arguments;
    for (const auto& argument : plan.arguments)
        arguments << fileNameText(argument);
    process.setArguments(arguments);
    process.setWorkingDirectory(fileNameText(plan.workingFolder));
    process.setStandardInputFile(QProcess::nullDevice());
    if (collectOutput)
        process.setStandardOutputFile(fileNameText(plan.outputPath), QIODevice::Truncate);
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
