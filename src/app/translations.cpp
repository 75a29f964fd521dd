#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

namespace kolv::app {
namespace {

// Where the build embeds the program's translation files (kolvfe_<language>.qm).
const QString kOwnFolder = QStringLiteral(":/i18n");
const QString kOwnPrefix = QStringLiteral("kolvfe_");

}  // namespace

QStringList translatedLanguages()
{
    QStringList languages;
    for (const QString& file : QDir(kOwnFolder).entryList({kOwnPrefix + QStringLiteral("*.qm")}))
        languages << file.mid(kOwnPrefix.size()).chopped(3);
    return languages;
}

Translations::Translations(const QLocale& locale)
{
    // The locale's languages in order of preference: the first one translated wins.
    if (!m_own.load(locale, QStringLiteral("kolvfe"), QStringLiteral("_"), kOwnFolder))
        return;
    // As the file names it ("de", "pt_BR"), not as its translators' tool wrote it ("de_DE").
    m_language = QFileInfo(m_own.filePath()).completeBaseName().mid(kOwnPrefix.size());
    QCoreApplication::installTranslator(&m_own);
    if (m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
}

Translations::~Translations()
{
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_own);
}

}  // namespace kolv::app
