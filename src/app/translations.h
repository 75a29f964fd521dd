#pragma once
// The program's texts and Qt's own (standard buttons, the folder chooser) in the language of
// a locale, installed for as long as the object lives. A language the program has no
// translation for leaves every text English, Qt's included, so that no window mixes two.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace kolv::app {

// The languages the program is translated into, as their translation files name them.
QStringList translatedLanguages();

class Translations {
public:
    explicit Translations(const QLocale& locale);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language in use ("de", "pt_BR"), or empty for English.
    QString language() const { return m_language; }

private:
    QTranslator m_own;
    QTranslator m_qt;
    QString m_language;
};

}  // namespace kolv::app
