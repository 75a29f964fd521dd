// The languages the program speaks: each loads with Qt's own texts in the same language, any
// other leaves every text English, and every translation file is whole: each message
// translated, its placeholders and its one mnemonic kept.

#include "app/translations.h"
#include "support/built_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace kolv::app {
namespace {

const QStringList kLanguages = {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
                                QStringLiteral("it"), QStringLiteral("ja"), QStringLiteral("pt_BR"),
                                QStringLiteral("ru")};

// A text of Qt's own, as its standard buttons show it.
QString qtsCancel()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

// A text of the program's own.
QString programsStop()
{
    return QCoreApplication::translate("kolv::app::FormMain", "&Stop Emulator");
}

TEST(Translations, EachLanguageLoadsWithQtsOwnTextsInTheSameLanguage)
{
    QStringList embedded = translatedLanguages();
    embedded.sort();
    EXPECT_EQ(embedded, kLanguages);
    for (const QString& language : kLanguages) {
        SCOPED_TRACE(language.toStdString());
        const Translations translations{QLocale(language)};
        EXPECT_EQ(translations.language(), language);
        EXPECT_NE(programsStop(), QStringLiteral("&Stop Emulator"));
        EXPECT_NE(qtsCancel(), QStringLiteral("Cancel"));
    }
    // Gone with the object: English again.
    EXPECT_EQ(programsStop(), QStringLiteral("&Stop Emulator"));
    EXPECT_EQ(qtsCancel(), QStringLiteral("Cancel"));
}

TEST(Translations, AnyOtherLanguageLeavesEveryTextEnglishQtsIncluded)
{
    for (const char* name : {"en_US", "en_GB", "nl_NL", "pt_PT", "C"}) {
        SCOPED_TRACE(name);
        const Translations translations{QLocale(QLatin1String(name))};
        EXPECT_TRUE(translations.language().isEmpty());
        EXPECT_EQ(programsStop(), QStringLiteral("&Stop Emulator"));
        EXPECT_EQ(qtsCancel(), QStringLiteral("Cancel"));
    }
}

TEST(Translations, TheFirstTranslatedLanguageOfTheLocaleWins)
{
    // A desktop set to Swiss German finds the German texts.
    const Translations translations{QLocale(QStringLiteral("de_CH"))};
    EXPECT_EQ(translations.language(), QStringLiteral("de"));
}

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;
};

QList<Message> messagesOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.append({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.last().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// The placeholders %1 to %9 of a text, sorted: each must be kept, each once.
QStringList placeholders(const QString& text)
{
    QStringList found;
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        found << match.next().captured();
    found.sort();
    return found;
}

// How many mnemonics a caption marks: "&&" is an ampersand, not a mark.
qsizetype mnemonics(QString text)
{
    return text.remove(QStringLiteral("&&")).count(QLatin1Char('&'));
}

// Japanese marks a mnemonic as "(&X)" after the word, which some fixed-size controls have no
// room for: there, and only there, a translation may leave it out.
bool keepsMnemonics(const Message& message, const QString& language)
{
    const qsizetype kept = mnemonics(message.translation);
    return kept == mnemonics(message.source) || (language == QLatin1String("ja") && kept == 0);
}

// The windows look a text up under their class ("kolv::ui::FormConfig") or the name a file
// declares for its texts ("EmulatorFolderDialogs"); the core's texts under "kolv". A text
// filed under a namespace ("kolv::wine") was marked where the scan reads the namespace for its
// context, and no window would ever find its translation.
bool foundByTheProgram(const QString& context)
{
    const QString last = context.section(QStringLiteral("::"), -1);
    return context == QLatin1String("kolv") || (!last.isEmpty() && last.front().isUpper());
}

// What is wrong with one message's translation into the language, or "".
std::string fault(const Message& message, const QString& language)
{
    if (!foundByTheProgram(message.context))
        return "is filed where the program never looks it up";
    if (!message.type.isEmpty())
        return "is " + message.type.toStdString();
    if (message.translation.trimmed().isEmpty())
        return "has no translation";
    if (placeholders(message.translation) != placeholders(message.source))
        return "changes the placeholders";
    if (!keepsMnemonics(message, language))
        return "changes the number of mnemonics";
    const auto edge = [](const QString& text) {
        return std::pair{text.size() - text.trimmed().size(), text.endsWith(QLatin1String("..."))};
    };
    if (edge(message.translation) != edge(message.source))
        return "changes the spaces around it or its trailing \"...\"";
    return {};
}

TEST(TranslationFiles, EveryMessageIsTranslatedWithItsPlaceholdersAndMnemonic)
{
    const QDir folder(QFile::decodeName(test::built::kTranslationsDir));
    const QStringList files = folder.entryList({QStringLiteral("kolvfe_*.ts")});
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        const QList<Message> messages = messagesOf(folder.filePath(name));
        EXPECT_FALSE(messages.isEmpty()) << name.toStdString();
        const QString language = name.mid(7).chopped(3);  // kolvfe_<language>.ts
        for (const Message& message : messages) {
            const std::string wrong = fault(message, language);
            EXPECT_EQ(wrong, "") << name.toStdString() << ", " << message.context.toStdString()
                                 << ": \"" << message.source.toStdString() << "\" -> \""
                                 << message.translation.toStdString() << "\"";
        }
    }
}

}  // namespace
}  // namespace kolv::app
