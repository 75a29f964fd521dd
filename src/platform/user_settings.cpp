/*
 * Chooses the store for a run by checking the INI file with setAsideUnusable before QSettings
 * reads it: a usable file is opened directly, an unusable one is moved aside and the same path
 * opened, and one that cannot be moved gives a memory-only store with a note for the log.
 */
#include "platform/user_settings.h"

#include "common/regular_file.h"
#include "common/set_aside.h"
#include "platform/qt_settings_store.h"
#include "qt_text/qt_text.h"

#include <QDateTime>
#include <QStandardPaths>

namespace kolv {

QString userSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/KolvFE/KolvFE.ini");
}

UserSettings openUserSettings(const QString& iniFile)
{
    const std::string path = fileNameBytes(iniFile);
    const std::string date =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString();
    const auto aside = setAsideUnusable(path, kConfigFileLimit, date);
    // No result means nothing needed setting aside, so the file is opened as it is.
    if (!aside)
        return {std::make_unique<QtSettingsStore>(iniFile), {}};
    // An empty movedTo means the unusable file is still in place, so QSettings never reads it.
    if (aside->movedTo.empty())
        return {std::make_unique<MemorySettingsStore>(),
                "settings file " + path + " is " + aside->reason
                    + " and cannot be moved aside: this run keeps its settings in memory"};
    return {std::make_unique<QtSettingsStore>(iniFile),
            "settings file " + path + " is " + aside->reason + ": moved aside as " + aside->movedTo
                + "; starting on the defaults"};
}

}  // namespace kolv
